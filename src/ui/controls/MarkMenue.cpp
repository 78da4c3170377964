#include "ui/controls/MarkMenue.h"

#include "ui/controls/MarkMenueEintraege.h"

MarkMenue::MarkMenue(QWidget* parent)
    : QMenu(parent)
{
}

void MarkMenue::KursMarkAnpassen(const APOGost& apo, const QString& kuerzel, const Menge& markierungen, qint64 h,
                                 const FachDaten& fach)
{
    MenueEintraegeAnfuegen(*this, MarkMenueEintraege::KursMarkAnpassen(apo, kuerzel, markierungen, h, fach));
}

void MarkMenue::KursMarkAnpassen(const APOGost& apo, const QString& kuerzel, const Menge& markierungen,
                                 const Menge& halbjahre)
{
    MenueEintraegeAnfuegen(*this, MarkMenueEintraege::KursMarkAnpassen(apo, kuerzel, markierungen, halbjahre));
}

void MarkMenue::FachMarkAnpassen(const APOGost& apo, const QString& kuerzel, const Menge& markierungen,
                                 const FachDaten& fach)
{
    MenueEintraegeAnfuegen(*this, MarkMenueEintraege::FachMarkAnpassen(apo, kuerzel, markierungen, fach));
}

void MarkMenue::BlockMarkAnpassen(qint64 h, bool negiert)
{
    MenueEintraegeAnfuegen(*this, MarkMenueEintraege::BlockMarkAnpassen(h, negiert));
}

void MarkMenue::TabellenMarkAnpassen(const APOGost& apo, const Menge& halbjahre)
{
    MenueEintraegeAnfuegen(*this, MarkMenueEintraege::TabellenMarkAnpassen(apo, halbjahre));
}

void MarkMenue::ExportFachMarkAnpassen(bool negiert)
{
    MenueEintraegeAnfuegen(*this, MarkMenueEintraege::ExportFachMarkAnpassen(negiert));
}

void MarkMenue::AlleMarkAnpassen(qint64 h, bool negiert)
{
    MenueEintraegeAnfuegen(*this, MarkMenueEintraege::AlleMarkAnpassen(h, negiert));
}

#include "ui/settings/VorgabenSeite.h"

#include "ui/settings/VorgabenProgramm.h"

VorgabenSeite::VorgabenSeite(VorgabenProgramm& fenster, QWidget* parent)
    : QWidget(parent)
    , Fenster(fenster)
{
}

void VorgabenSeite::PlatzSetzen(QWidget* steuerelement, const char* name, const QRect& ort)
{
    steuerelement->setObjectName(QLatin1String(name));
    QWidget* eltern = steuerelement->parentWidget();
    const QPoint ursprung = eltern == this ? QPoint() : eltern->mapTo(this, QPoint());
    steuerelement->setGeometry(ort.translated(-ursprung));
}

bool VorgabenSeite::Gesichert(Sicherung ergebnis, const std::function<void()>& fuellen)
{
    if (ergebnis == Sicherung::Abgebrochen)
        return false;
    if (ergebnis == Sicherung::Verworfen && fuellen)
        fuellen();
    Fenster.NichtGeaendert();
    return true;
}

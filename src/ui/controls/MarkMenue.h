#pragma once

#include "core/Menge.h"

#include <QMenu>
#include <QString>
#include <QtGlobal>

class APOGost;
class FachDaten;

// The pop-up menu of the markings that fit a situation: a window creates a
// fresh menu, fills it with exactly one member, pops it up and reads the
// chosen item's caption ("nicht " and the name for a negated choice). What
// each member offers is computed by MarkMenueEintraege.
class MarkMenue : public QMenu
{
    Q_OBJECT

public:
    explicit MarkMenue(QWidget* parent = nullptr);

    void KursMarkAnpassen(const APOGost& apo, const QString& kuerzel, const Menge& markierungen, qint64 h,
                          const FachDaten& fach);
    void KursMarkAnpassen(const APOGost& apo, const QString& kuerzel, const Menge& markierungen,
                          const Menge& halbjahre);
    void FachMarkAnpassen(const APOGost& apo, const QString& kuerzel, const Menge& markierungen, const FachDaten& fach);
    void BlockMarkAnpassen(qint64 h, bool negiert);
    void TabellenMarkAnpassen(const APOGost& apo, const Menge& halbjahre);
    void ExportFachMarkAnpassen(bool negiert);
    void AlleMarkAnpassen(qint64 h, bool negiert);
};

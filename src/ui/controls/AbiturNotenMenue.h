#pragma once

#include <QMenu>
#include <QString>

// The pop-up menu of the Abitur grades: every abbreviation of the grade system
// that rates the Abitur examinations (the one the loaded rule file gives the
// half-year position after its last course half-year), in the grade system's
// order. The entry equal to the field's current grade carries the check mark.
//
// Without a loaded rule file or an Abitur grade system the menu has no
// entries, so popping it up chooses nothing.
class AbiturNotenMenue : public QMenu
{
    Q_OBJECT

public:
    explicit AbiturNotenMenue(const QString& aktuell, QWidget* parent = nullptr);
};

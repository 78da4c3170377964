#pragma once

#include "ui/settings/LeereSeite.h"

class QLabel;
class QLineEdit;

// Page 6 of the settings window: a new password for the document. Its
// controls stand in place, the entry fields masked and disabled until the
// password pane's own steps enable them.
class PasswortSeite : public LeereSeite
{
    Q_OBJECT
public:
    PasswortSeite(VorgabenProgramm& fenster, QWidget* parent);

    QLabel* Label3 = nullptr;
    QLabel* LabelAltesPasswort = nullptr;
    QLineEdit* TextFieldAltesPasswort = nullptr;
    QLabel* LabelFehler1 = nullptr;
    QLabel* LabelNeuesPasswort = nullptr;
    QLineEdit* TextFieldNeuesPasswort = nullptr;
    QLabel* LabelWiederholung = nullptr;
    QLineEdit* TextFieldWiederholung = nullptr;
    QLabel* LabelFehler2 = nullptr;
};

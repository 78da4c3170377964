#pragma once

#include "ui/settings/VorgabenSeite.h"

class QLabel;
class QLineEdit;

// Page 6 of the settings window: a new password for the document. Only who
// types the current password (none: the empty text) may enter a new one,
// twice, exactly alike; saving hands it to the password keeper, and the
// document file takes it with the next save of the document. No password
// text stays in the fields once it has been checked or saved.
class PasswortSeite : public VorgabenSeite
{
    Q_OBJECT
public:
    PasswortSeite(VorgabenProgramm& fenster, QWidget* parent);

    void Init() override;
    bool Speichern(bool fragen) override;

    QLabel* Label3 = nullptr;
    QLabel* LabelAltesPasswort = nullptr;
    QLineEdit* TextFieldAltesPasswort = nullptr;
    QLabel* LabelFehler1 = nullptr;
    QLabel* LabelNeuesPasswort = nullptr;
    QLineEdit* TextFieldNeuesPasswort = nullptr;
    QLabel* LabelWiederholung = nullptr;
    QLineEdit* TextFieldWiederholung = nullptr;
    QLabel* LabelFehler2 = nullptr;
    QLabel* LabelHinweis = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void TextFieldAltesPasswort_FocusLost();
    void TextFieldNeuesPasswort_TextChanged();
    void Wiederholung_Pruefen();
    void FelderLeeren();

    bool zPruefung = false;
};

#pragma once

#include "ui/settings/AllgemeineVorgaben.h"
#include "ui/settings/VorgabenSeite.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// Page 0 of the settings window: the page the student window opens on, the
// deficit display with its two limits, points or grades per phase, and the
// name of the school.
class AllgemeinSeite : public VorgabenSeite
{
    Q_OBJECT
public:
    AllgemeinSeite(VorgabenProgramm& fenster, QWidget* parent);

    void Init() override;
    bool Speichern(bool fragen) override;

    // The working copies of the seven settings.
    AllgemeineVorgaben z;

    QGroupBox* GroupDialoge = nullptr;
    QList<QRadioButton*> RadioDialog;
    QGroupBox* GroupBoxLeistung = nullptr;
    QGroupBox* GroupBoxEinfuehrung = nullptr;
    QList<QRadioButton*> RadioButtonPunkteEPH;
    QGroupBox* GroupBoxQualifikation = nullptr;
    QList<QRadioButton*> RadioButtonPunkteQ;
    QGroupBox* GroupBoxDefizite = nullptr;
    QCheckBox* CheckDefizitAnzeigen = nullptr;
    QLabel* LabelDefizit = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* TextFieldDefizitEPH = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* TextFieldDefizitQ = nullptr;
    QLabel* LabelSchulname = nullptr;
    QLineEdit* TextFieldSchulname = nullptr;

private:
    void RadioDialog_ValueChanged(qint64 index);
    void RadioButtonPunkteEPH_ValueChanged(qint64 index);
    void RadioButtonPunkteQ_ValueChanged(qint64 index);
    void CheckDefizitAnzeigen_ValueChanged();
    void TextFieldDefizitEPH_TextChanged();
    void TextFieldDefizitQ_TextChanged();
    void TextFieldSchulname_TextChanged();
    // A handler's edit counts as the user's unless the window fills the pane.
    void Bearbeitet();
};

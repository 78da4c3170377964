#pragma once

#include <QMainWindow>
#include <QString>
#include <QtGlobal>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class ToolbarVorlage;

// "KUVRAlite vorbereiten": the teacher enters the address that receives the
// students' choice files, confirms three checks of the settings (each with a
// button that opens the settings page concerned), sets the two options of the
// light edition and the regulation version of new students, and writes the
// light edition's input file with "Datei erzeugen". A plain window: it
// registers with nothing, receives no change messages, and exists once.
class SchuelerKUVRAvorbereiten : public QMainWindow
{
    Q_OBJECT

public:
    explicit SchuelerKUVRAvorbereiten(QWidget* parent = nullptr);

    // The message of a refused press, or the empty text when the address is
    // given and every check is confirmed.
    QString Pruefmeldung() const;

    void ToolbarWerkzeuge_Pressed(QAction* item);
    void popAktuelleAPO_SelectionChanged();
    void CheckNeueSchueler_ValueChanged();
    void BevelButtonAPO_Pressed();
    void BevelButtonFachangebot_Pressed();
    void BevelButtonStundenzahl_Pressed();
    // Asks for the file and writes it; closes the window when it was written.
    void KUVRAliteDateiErzeugen();

    // The regulation version chosen for new students; 0 while there is none.
    qint64 standardAPOversion = 0;

    ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    QAction* zToolErzeugen = nullptr;
    QProgressBar* ProgressBalken = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* EditMail = nullptr;
    QLabel* LabelAPO = nullptr;
    QCheckBox* CheckBoxAPO = nullptr;
    QPushButton* BevelButtonAPO = nullptr;
    QLabel* LabelFachangebot = nullptr;
    QCheckBox* CheckBoxFachangebot = nullptr;
    QPushButton* BevelButtonFachangebot = nullptr;
    QLabel* LabelStundenzahl = nullptr;
    QCheckBox* CheckBoxStundenzahl = nullptr;
    QPushButton* BevelButtonStundenzahl = nullptr;
    QLabel* LabelWeitere = nullptr;
    QCheckBox* CheckMehrfachNutzung = nullptr;
    QCheckBox* CheckNeueSchueler = nullptr;
    QLabel* LabelStandardAPO = nullptr;
    QComboBox* popAktuelleAPO = nullptr;

private:
    // One row per regulation version of the loaded rule data, the first chosen;
    // built once, when the window opens.
    void popAktuelleAPO_Opening();
};

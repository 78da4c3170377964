#pragma once

#include "ui/settings/VorgabenDatenSeite.h"

#include <QString>

class Listeninhalt;
class Listenfeld;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The pane "APO-Versionen": every student with the regulation version that
// applies to him or her. The user gives the version chosen in the pop-up to
// the students marked in the list, or chooses a new rule file; nothing
// reaches the students before the pane is saved.
class VorgabenAPOSeite : public VorgabenDatenSeite
{
    Q_OBJECT
public:
    // The version column of a student whose version the shown rule file lacks.
    static constexpr const char* kFehlt = "APO-VERSION fehlt!";

    VorgabenAPOSeite(VorgabenDaten& fenster, QWidget* parent);

    void Init() override;
    bool Speichern(bool fragen) override { return SpeichernAPO(fragen); }

    // Fills the labels, the list and the pop-up from the shown rule file and
    // the students' stored versions; neuGezeigt: the pane has just been shown.
    void UpdateAPOliste(bool neuGezeigt);
    void UpdatePopUpAPO();
    // Some row shows a version the shown rule file lacks.
    bool APOListeFalsch() const;
    bool SpeichernAPO(bool fragen);

    void popAktuelleAPO_SelectionChanged(int zeile);
    void APOListe_SelectionChanged();
    void BevelButtonNeueAPO_Pressed();
    void BevelButtonAPOEintragen_Pressed();

    QComboBox* popAktuelleAPO = nullptr;
    QLabel* StaticTextAPODatei = nullptr;
    Listenfeld* APOListe = nullptr;
    Listeninhalt* Inhalt = nullptr;
    QPushButton* BevelButtonNeueAPO = nullptr;
    QPushButton* BevelButtonAPOEintragen = nullptr;
    QProgressBar* ProgressBalken = nullptr;
    QLabel* StaticTextAPOVersion = nullptr;

    QString aktuelleAPOName;
    qint64 aktuelleAPOversion = 0;

private:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // The document's rule file shown again, the list rebuilt, the pane clean.
    void Verwerfen();
};

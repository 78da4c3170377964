#pragma once

#include "ui/exchange/Kodierungsfrage.h"

#include <QDialog>
#include <QtGlobal>

#include <memory>

class Listeninhalt;
class Listenfeld;
class QLabel;
class QProgressBar;
class QPushButton;
class Schilddaten;
class SchildUebernahme;
class TextCodierer;

// The SchILD import window: lists the year groups of the students that SchILD
// left in the folder "Schild Import" and, for the chosen ones, their students
// in the chosen text encoding; "Importieren" takes every selected student
// into the open document (see SchildUebernahme). A plain modal window: it registers with
// nothing and receives no change messages. The files are read once, when the
// window is built, and released with it.
class SchildImport : public QDialog
{
    Q_OBJECT

public:
    explicit SchildImport(QWidget* parent = nullptr);
    ~SchildImport() override;

    // Rebuilds the student list from the records, the selected year groups
    // and the chosen encoding; no row is selected afterwards.
    void UpdateSchuelerListe();
    // The import of the selected rows (see SchildUebernahme); the window, its
    // lists and their selections stay as they are.
    void butImport_Pressed();
    void listStufen_SelectionChanged();
    void PopupEncoding_Action();
    void butAbbrechen_Pressed();

    // The records read when the window was built.
    const Schilddaten& zSchilddaten() const { return *zDaten; }
    // True while an import runs.
    bool ImportLaeuft() const;

    QPushButton* butImport = nullptr;
    Listenfeld* listStufen = nullptr;
    Listenfeld* listSchueler = nullptr;
    QLabel* StaticStufen = nullptr;
    QLabel* StaticSchueler = nullptr;
    QProgressBar* ImportProgress = nullptr;
    TextCodierer* PopupEncoding = nullptr;
    QPushButton* butAbbrechen = nullptr;
    QLabel* StaticKodierung = nullptr;

    // The rows of the two lists (the student list's first column, hidden,
    // holds the position of the row's basic record).
    Listeninhalt* StufenInhalt = nullptr;
    Listeninhalt* SchuelerInhalt = nullptr;

public slots:
    // Closing waits for a running import.
    void reject() override;

private:
    void ImportBeendet();
    // Enables or disables the buttons, lists and the encoding chooser.
    void Freigeben(bool an);
    // "Importieren" is enabled while students are selected and no run is on.
    void ImportFreigeben();
    // Tests every record line of both files in the chosen encoding
    // (Kodierungsfrage): with anbieten (the window being built) the first
    // encoding of the chooser in which all lines are text is offered, and an
    // accepted one chosen.
    Kodierungsfrage::Antwort KodierungPruefen(bool anbieten);

    std::unique_ptr<Schilddaten> zDaten;
    SchildUebernahme* zLauf = nullptr;
    bool updateLaeuft = false;
    bool zKodierungWaehlen = false;
};

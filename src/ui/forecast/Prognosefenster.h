#pragma once

#include "ui/core/Nachrichtenfenster.h"

#include <QPointer>
#include <QtGlobal>

#include <array>
#include <memory>

class AbiturSeite;
class Drucker;
class LaufbahnTafel;
class PruefFensterEinzel;
class PruefenSeite;
class QAction;
class QPushButton;
class QTabWidget;
class Schueler;
class ToolbarVorlage;

// The forecast window "Prognose": one student of the student list on a deep
// copy that is never written back. The counsellor tries out course-path,
// admission and Abitur changes with the same panels and grid tools as the
// student window and sees at once what follows (hours, course statistics,
// Abitur result, check results). The window has no save command, sends no
// change message and never marks the document changed; closing it, or moving
// to another student, drops the copy without a question. Each opening makes a
// further window, also on a student shown already.
class Prognosefenster : public Nachrichtenfenster
{
    Q_OBJECT
public:
    static constexpr qint64 Seitenzahl = 4;
    // The tabs by their 0-based index.
    enum Seite : qint64 { Laufbahn, Zulassung, Abitur, Pruefen };
    // The grid tools.
    enum Werkzeug : qint64 { Text = 0, Noten = 1, Markieren = 2, Loeschen = 3 };

    // Opens a window on a copy of the student at the position of the student
    // list (from 1). A position outside the list, or a student whose
    // regulation version the loaded rule file lacks (after a message), opens
    // nothing: nullptr then.
    static Prognosefenster* Oeffnen(qint64 position);
    ~Prognosefenster() override;

    static QString Hilfethema(qint64 seite);
    // Whether the tab prints ("Laufbahn", "Zulassung", "Prüfen").
    static bool Druckbar(qint64 seite);
    // Which tool items a tab enables: Text, Noten, Markieren, Löschen, Drucken.
    static std::array<bool, 5> Werkzeugzustand(qint64 seite);

    // The working copy; never the record the student list holds.
    std::shared_ptr<Schueler> derSchueler;
    // The row last pressed in one of the window's lists; 0 when "Prüfen" is shown.
    qint64 activeRow = 0;
    // Set while a tab is filled; change handlers ignore it.
    bool InitLaeuft = false;
    // The position of the shown student in the student list (from 1).
    qint64 zIndex = 0;
    // The tab shown (while a switch runs: the tab being left).
    qint64 aktPanel = Laufbahn;
    qint64 zAktuellesTool = Markieren;
    std::array<qint64, Seitenzahl> zToolAktuell {};
    // The coupled single-student check window, nullptr while none is open.
    QPointer<PruefFensterEinzel> zPrueffenster;

    // The toolbar items.
    QAction* zToolZurueck = nullptr;
    QAction* zToolVor = nullptr;
    QAction* zToolText = nullptr;
    QAction* zToolNoten = nullptr;
    QAction* zToolMarkieren = nullptr;
    QAction* zToolLoeschen = nullptr;
    QAction* zToolDrucken = nullptr;

    QTabWidget* Panel() const { return zPanel; }
    ToolbarVorlage* ToolbarWerkzeuge() const { return zToolbar; }
    LaufbahnTafel* LaufbahnTab() const { return zLaufbahn; }
    LaufbahnTafel* ZulassungTab() const { return zZulassung; }
    AbiturSeite* AbiturTab() const { return zAbitur; }
    PruefenSeite* PruefenTab() const { return zPruefen; }
    QPushButton* SchuelerOK() const { return zSchuelerOK; }

    // "Prognose: " and the copy's name, also in the Window menu.
    void TitelAendern();
    // Replaces the copy by a fresh one of the student at zIndex and shows it;
    // closes the window when zIndex lies outside the list.
    void SchuelerWechseln();
    void ToolAnpassen();
    void ToolSetzen(qint64 werkzeug);
    // The tool items' request; false when the open in-grid entry refuses it.
    bool ToolWechseln(qint64 werkzeug);
    void CursorEinstellen();
    void Voriger();
    void Naechster();
    // The toolbar item and the menu command "Drucken ...": the sheet of the
    // shown tab after the page setup and the print dialog.
    bool Drucken();
    // "Prognose - Prüfergebnisse von ...": the copy's stored check results as
    // flowing text, hints only with "Warnungen zeigen".
    void DruckePruefErgebnisse(Drucker& drucker);

    // Fills the Abitur tab from the copy (its totals current).
    void UpdateAbiturDaten();
    void UpdatePruefungsauswahl();
    void UpdatePruefErgebnisse();

    // The coupled check window: opened beside the window or closed by the
    // button of "Prüfen", re-checking after each change of the copy, taking
    // a new copy, closed with the window.
    void BevelPrueffenster_Pressed(bool gedrueckt);
    void PrueffensterAnpassen();
    void PrueffensterAktualisieren();
    void PrueffensterNeuerSchueler();
    void PrueffensterSchliessen();

    void MSchuelerGeaendert(qint64 alt, qint64 neu) override;
    void MSchuelerLoeschen(const Menge& schueler) override;
    void MSchuelerImportiert(const Menge& schueler) override;
    bool MNotenImportMoeglich() override;
    void MNeueKennungen() override;
    void MSchuelerAPOGeaendert(const Menge& schueler) override;
    void MAPODateiGeaendert() override;
    void MPrueffensterGeschlossen() override;
    // Changes made elsewhere that the copy takes over as well, and changes
    // of the display.
    void MListeFachNoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& note) override;
    void MDarstellungenGeaendert() override;
    void MErlaubteFaecherGeaendert(const Menge& faecher) override;
    void MDefizitAnzeigeGeaendert() override;
    void MNeueHalbjahrBezeichnung() override;
    void MFremdsprachenGeaendert(bool geaendert) override;
    void MStundenzahlGeaendert() override;
    void MErlaubteKurseGeloescht(const Menge& faecher) override;
    void MListeAbiturdatenGeaendert(qint64 schueler, const QString& feld,
                                    const std::shared_ptr<AbiturFach>& fach) override;
    void MListeLernleistungGeaendert(qint64 schueler, const QString& text) override;

protected:
    bool Event_CancelClosing(bool anwendungWirdBeendet) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Prognosefenster(qint64 position, std::shared_ptr<Schueler> kopie);

    // A forecast copy of the student at the position: a deep copy completed
    // by the forecast; nullptr outside the list.
    static std::shared_ptr<Schueler> Kopie(qint64 position);

    void Aufbauen();
    // Places the Abitur page's controls as the forecast layout has them.
    void AbiturEinrichten();
    void ToolbarInit();
    void WerkzeugInit();
    void AddMenuHandlers();
    void Verbinden();
    // Before a click on the tab bar: true swallows it (an entry refused).
    bool Panel_MouseDown();
    void Panel_PanelChanged(int t);
    void ToolbarWerkzeuge_Pressed(QAction* item);
    // Why a tab is filled: the tab was chosen (or the window opened), the
    // copy was replaced by the previous or next student, or a message
    // changed the copy (which also closes the check window on "Prüfen").
    enum class Anlass { Umschalten, NeueKopie, Nachricht };
    void SeiteZeigen(qint64 t, Anlass anlass);
    LaufbahnTafel* Tafel(qint64 t) const;
    // Takes a complete new copy in place of the old one.
    void KopieSetzen(std::shared_ptr<Schueler> kopie);
    // Closes the window from inside a message handler.
    void Schliessen();

    QTabWidget* zPanel = nullptr;
    ToolbarVorlage* zToolbar = nullptr;
    QPushButton* zSchuelerOK = nullptr;
    LaufbahnTafel* zLaufbahn = nullptr;
    LaufbahnTafel* zZulassung = nullptr;
    AbiturSeite* zAbitur = nullptr;
    PruefenSeite* zPruefen = nullptr;
    bool zSchaltetUm = false;
    bool zSchliesst = false;
};

#pragma once

#include "blocking/Blockungen.h"
#include "core/Datenmodul.h"
#include "document/Datei.h"
#include "document/Lehrerliste.h"
#include "document/Schuelerliste.h"
#include "exams/Klausurplanungen.h"
#include "rules/APOHalter.h"
#include "settings/GesamtlisteEinstellungen.h"
#include "settings/PortavoEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "settings/Textdaten.h"
#include "settings/Transfertabellen.h"
#include "settings/WennDannDaten.h"
#include "settings/ZeugnisEinstellungen.h"
#include "settings/ZusatzNoten.h"
#include "student/Dokumentzugang.h"

#include <QString>
#include <QtGlobal>

#include <functional>

#include <memory>

class APODatei;
class Blockung;
class Menge;

// The open document as module-level state: one record of the document's
// records, the loaded rule file under the data module's name, the document
// commands, and the module through which the message centre and the student
// records reach the document. A document is read only after the rule file,
// the kinds of additional grades and the program settings are in place.
namespace KUVRADaten
{
// The open document's records, one field each. A program start holds the
// records below (no program settings, no overall-list default, no kinds of
// additional grades, no individual text modules); Neu() gives those of a new
// document. Every record is reached under its own name, as
// KUVRADaten::alleSchueler.
struct Dokumentdaten
{
    // The file object of the open document; there is always one.
    DateiPtr aktuelleDatei = std::make_shared<Datei>();
    // The document's students.
    SchuelerlistePtr alleSchueler = std::make_shared<Schuelerliste>();
    // The document's blockings.
    BlockungenPtr alleBlockungen = std::make_shared<Blockungen>();
    // The global text modules: one text for all students.
    TextdatenPtr Globaltexte = std::make_shared<Textdaten>();
    // The settings of the school web platform.
    PortavoEinstellungenPtr EinstellungPortavo = std::make_shared<PortavoEinstellungen>();
    // The document's default settings of the overall student list.
    GesamtlisteEinstellungenPtr EinstellungGesamtliste;
    // The report-card defaults.
    ZeugnisEinstellungenPtr EinstellungZeugnis = std::make_shared<ZeugnisEinstellungen>();
    // The document's teachers.
    LehrerlistePtr alleLehrer = std::make_shared<Lehrerliste>();
    // The document's exam plans.
    KlausurplanungenPtr alleKlausurplanungen = std::make_shared<Klausurplanungen>();
    // The transfer tables of the student import, of the general export, and of
    // the SchILD exchange (which lives in memory only).
    TransfertabellenPtr KonverterImport = std::make_shared<Transfertabellen>();
    TransfertabellenPtr KonverterExport = std::make_shared<Transfertabellen>();
    TransfertabellenPtr KonverterSchild = std::make_shared<Transfertabellen>();
    // The if-then text modules.
    WennDannDatenPtr WDBausteine = std::make_shared<WennDannDaten>();
    // The document's kinds of additional grades.
    ZusatzNotenPtr BasisZusatzNoten;
    // The document's program settings.
    ProgrammEinstellungenPtr EinstellungProgramm;
    // The document's individual text modules; every student holds one text of
    // its own per module. Read before the students.
    TextdatenPtr Basistexte;
    // The number of half-years of the document being read, from its half-years
    // section; -1 while not known. Records that store one entry per half-year
    // without a count of their own can only be read when it equals the rule
    // file's number.
    qint64 DokumentHalbjahrMax = -1;

    // The records of a new document: program settings at their defaults, the
    // overall-list default of their current half-year, no kinds of additional
    // grades and no individual text modules yet.
    static Dokumentdaten Neu();
};

// The open document.
extern Dokumentdaten Dokument;

inline DateiPtr& aktuelleDatei = Dokument.aktuelleDatei;
inline SchuelerlistePtr& alleSchueler = Dokument.alleSchueler;
inline BlockungenPtr& alleBlockungen = Dokument.alleBlockungen;
inline TextdatenPtr& Globaltexte = Dokument.Globaltexte;
inline PortavoEinstellungenPtr& EinstellungPortavo = Dokument.EinstellungPortavo;
inline GesamtlisteEinstellungenPtr& EinstellungGesamtliste = Dokument.EinstellungGesamtliste;
inline ZeugnisEinstellungenPtr& EinstellungZeugnis = Dokument.EinstellungZeugnis;
inline LehrerlistePtr& alleLehrer = Dokument.alleLehrer;
inline KlausurplanungenPtr& alleKlausurplanungen = Dokument.alleKlausurplanungen;
inline TransfertabellenPtr& KonverterImport = Dokument.KonverterImport;
inline TransfertabellenPtr& KonverterExport = Dokument.KonverterExport;
inline TransfertabellenPtr& KonverterSchild = Dokument.KonverterSchild;
inline WennDannDatenPtr& WDBausteine = Dokument.WDBausteine;
inline ZusatzNotenPtr& BasisZusatzNoten = Dokument.BasisZusatzNoten;
inline ProgrammEinstellungenPtr& EinstellungProgramm = Dokument.EinstellungProgramm;
inline TextdatenPtr& Basistexte = Dokument.Basistexte;
inline qint64& DokumentHalbjahrMax = Dokument.DokumentHalbjahrMax;

// The loaded rule file; it survives a change of document. The data module's
// name for the one holder of the rules layer.
inline std::shared_ptr<APODatei>& APODaten = APOHalter::APODaten;

// Recreates the document's records empty (a new file object, no students,
// program settings at their defaults, no kinds of additional grades); the rule
// file stays. Installs the module: the message centre hands the model
// messages to it first, and the student records read the document through it.
void Init();
// Back to the state of a program start: no document records, no rule file.
void Zuruecksetzen();

// The document's current half-year (1 without program settings).
qint64 AktuellesHalbjahr();
// The student-window page shown first for an existing student.
qint64 ErsterDialog();

// The document commands. Each first closes the open document (the windows
// may refuse, then the user is asked whether to save it), closes all windows
// and recreates the document globals. A new or opened document that fails
// leaves no document open and fresh, empty globals.
void DateiNeu();
void DateiOeffnen();
// Opens the handed-over file; a file of another type is ignored.
void DateiOeffnen(const QString& pfad);
void DateiSpeichern();
void DateiSpeichernUnter(bool anonym);
// What follows a document that was opened or created: the application shows
// its main window on it. An empty function removes it.
void SetzeNachDemOeffnen(std::function<void()> aktion);
// True when no document is open afterwards.
bool DateiGeschlossen();
// The grade counts as a deficit in half-year h: its value in the half-year's
// grade system lies from 0 to the limit of the program settings (half-years
// 1 and 2, or the qualification phase 3 to 7; 0 for any other half-year).
// The empty grade and a grade the system does not know are no deficit.
bool DefizitNote(const QString& note, qint64 h);
// The grade is marked as a deficit where grades are shown: deficits are to be
// shown (program settings) and the grade is a deficit.
bool DefizitAnzeigen(const QString& note, qint64 h);

// Marks the open document as having unsaved changes.
void DateiGeaendert();
// Identifiers were generated for students while reading.
void DateiIDsGeaendert();

// The data module as the message centre and the student records reach it.
// Its message handlers are the first handlers of the model messages: each
// passes the change on to the collections that must follow it (blockings,
// exam plans, every student) before any window hears the message.
class Modul : public Datenmodul, public Dokumentzugang
{
public:
    // --- Datenmodul ---
    void DateiGeaendert() override;
    void MDatenSchuelerGeaendert(qint64 alt, qint64 neu) override;
    void MDatenSchuelerLoeschen(const Menge& schueler) override;
    void MDatenErlaubteFaecherGeaendert(const Menge& faecher) override;
    void MDatenListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                           qint64 kurs) override;
    void MDatenBasisTexteGeaendert() override;
    void MDatenSchuelerAPOGeaendert(const Menge& schueler) override;
    void MDatenFremdsprachenGeaendert(bool geaendert) override;
    void MDatenLehrergeaendert(const QString& alt, const QString& neu) override;
    void MDatenStundenplanGeaendert(const std::shared_ptr<Blockung>& blockung) override;
    void MDatenAPODateiGeaendert() override;
    void MDatenStundenzahlGeaendert() override;
    void MDatenErlaubteKurseGeloescht(const Menge& faecher) override;
    void MDatenPlanAnders() override;
    void MDatenPlanImport() override;
    void MDatenZusatzdatenGeaendert() override;
    void MDatenSchuelerImportiert(const Menge& schueler) override;
    void MDatenKursgruppenAnAPOAnpassen() override;
    void ListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text) override;
    void NotenWurdenImportiert(const Menge& schueler) override;

    // --- Dokumentzugang ---
    qint64 DokumentHalbjahrMax() const override;
    std::shared_ptr<Textdaten> Basistexte() const override;
    std::shared_ptr<WennDannDaten> WDBausteine() const override;
    std::shared_ptr<ZusatzNoten> BasisZusatzNoten() const override;
    std::shared_ptr<ProgrammEinstellungen> EinstellungProgramm() const override;
    qint64 NeueInterneID() override;
    void IDsGeaendert() override;
    QString Chiffre(const QString& text) const override;
    QString DeChiffre(const QString& text) const override;
};

// The module that Init installed (one for the program's lifetime).
Modul& Instanz();

// The folder "APO" of the rule files, beside the program; a test may point it
// elsewhere (an empty text restores the folder beside the program).
QString APOOrdner();
void SetzeAPOOrdner(const QString& ordner);
// The folder scan: installs, as APODaten, the rule file of format number 10
// with the document's rule-file identifier and the highest release above 0
// (the first one found among equal releases). Damaged files are passed over
// and reported. True when a rule file was installed.
bool APOLaden();
// The rule-file chooser: the rule file the user chose, read but not
// installed, or nothing.
std::shared_ptr<APODatei> APOWaehlen();
// Finds and installs the rule file that a document being read requires, once
// its settings section has set the current rule-file numbers: the folder scan
// for identifiers from 100 on; for the older numbering the question whether
// to choose a new rule file, then the chooser, whose file becomes the current
// one and marks the document changed. True when a rule file is installed;
// gewaehlt tells that it was chosen by hand, so the defaults window opens
// after the document has been read.
bool APOFuerDokumentFinden(bool& gewaehlt);
// The installed rule file has another format number or release than the
// document was saved with: after a folder scan, the students' stored check
// results no longer hold.
bool APOAndersAlsDokument();
} // namespace KUVRADaten

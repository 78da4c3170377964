#pragma once

#include "blocking/Blockungen.h"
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

#include <QString>
#include <QtGlobal>

#include <functional>

#include <memory>

class APODatei;
class Blockung;
class Menge;

// The open document as module-level state. The records of the model read the
// loaded rule file, the kinds of additional grades and the program settings
// from here; a document is read only after these are in place.
namespace KUVRADaten
{
// The file object of the open document; there is always one.
extern DateiPtr aktuelleDatei;
// The document's students.
extern SchuelerlistePtr alleSchueler;
// The document's blockings.
extern BlockungenPtr alleBlockungen;
// The global text modules: one text for all students.
extern TextdatenPtr Globaltexte;
// The settings of the school web platform.
extern PortavoEinstellungenPtr EinstellungPortavo;
// The document's default settings of the overall student list.
extern GesamtlisteEinstellungenPtr EinstellungGesamtliste;
// The report-card defaults.
extern ZeugnisEinstellungenPtr EinstellungZeugnis;
// The document's teachers.
extern LehrerlistePtr alleLehrer;
// The document's exam plans.
extern KlausurplanungenPtr alleKlausurplanungen;
// The transfer tables of the student import, of the general export, and of
// the SchILD exchange (which lives in memory only).
extern TransfertabellenPtr KonverterImport;
extern TransfertabellenPtr KonverterExport;
extern TransfertabellenPtr KonverterSchild;
// The if-then text modules.
extern WennDannDatenPtr WDBausteine;
// The loaded rule file; it survives a change of document. The data module's
// name for the one holder of the rules layer.
inline std::shared_ptr<APODatei>& APODaten = APOHalter::APODaten;
// The document's kinds of additional grades.
extern ZusatzNotenPtr BasisZusatzNoten;
// The document's program settings.
extern ProgrammEinstellungenPtr EinstellungProgramm;
// The document's individual text modules; every student holds one text of
// its own per module. Read before the students.
extern TextdatenPtr Basistexte;
// The number of half-years of the document being read, from its half-years
// section; -1 while not known. Records that store one entry per half-year
// without a count of their own can only be read when it equals the rule
// file's number.
extern qint64 DokumentHalbjahrMax;

// Recreates the document's records empty (a new file object, no students,
// program settings at their defaults, no kinds of additional grades); the rule
// file stays. Lets the message centre hand the model messages to this module
// first.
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

// The first handlers of the model messages: each passes the change on to the
// collections that must follow it (blockings, exam plans, every student)
// before any window hears the message.
void MDatenSchuelerGeaendert(qint64 alt, qint64 neu);
void MDatenSchuelerLoeschen(const Menge& schueler);
void MDatenErlaubteFaecherGeaendert(const Menge& faecher);
void MDatenListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe, qint64 kurs);
void MDatenBasisTexteGeaendert();
void MDatenSchuelerAPOGeaendert(const Menge& schueler);
void MDatenFremdsprachenGeaendert(bool geaendert);
void MDatenLehrergeaendert(const QString& alt, const QString& neu);
void MDatenStundenplanGeaendert(const std::shared_ptr<Blockung>& blockung);
void MDatenAPODateiGeaendert();
void MDatenStundenzahlGeaendert();
void MDatenErlaubteKurseGeloescht(const Menge& faecher);
void MDatenPlanAnders();
void MDatenPlanImport();
void MDatenZusatzdatenGeaendert();
void MDatenSchuelerImportiert(const Menge& schueler);
void MDatenKursgruppenAnAPOAnpassen();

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

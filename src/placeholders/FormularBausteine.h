#pragma once

#include "core/Menge.h"
#include "placeholders/Baustein.h"
#include "placeholders/Rubrik.h"

#include <QList>
#include <QString>

class AbiturFach;
class FachDaten;
class Schueler;
class SprachKurs;

// The descriptor of a condition field: whether it offers a menu of
// comparisons or choices, needs a typed value, which menu item (0-based) is
// chosen by default, the menu item texts in their order, and the kind of
// data the condition belongs to ("PERSON", "PRUEF", "SPRACHE", "LAUFBAHN";
// empty when no condition can be formed on the field).
struct Vergleicher
{
    bool hatMenu = false;
    bool mitWert = false;
    qint64 MenuWert = 0;
    Menge MenuItems;
    QString Typ;
};

// The placeholder catalogue of forms, list templates, exports, the student
// selection and the text modules, and the substitution of placeholders.
//
// A placeholder is "<", a body and ">". The body is a prefix ("P:" check
// results, "T:" text module, "G:" global text module, "W:" if-then module,
// "Z:" additional grade) and a name, or a catalogue name optionally followed
// by "-" and a suffix: half-years 0 (the current one) to 6, possibly several
// joined by ",", the Abitur subjects "A1" to "A4", or the FHR points 4 to 6.
// All comparisons of prefixes and names ignore letter case; a name nothing
// holds yields the empty text, without a message.
//
// The catalogue (122 entries) and its 32 categories are fixed tables. They are
// built on first use and rebuilt whenever a document is created or opened
// (ErzeugeBausteine); between rebuilds callers only read them. Everything runs
// on the main thread.
namespace FormularBausteine
{
// --- Catalogue and categories ---
// Rebuilds the catalogue and then the categories.
void ErzeugeBausteine();
// Replaces the catalogue by its 122 entries in build order.
void ErzeugeDatenbausteine();
// Replaces the categories by the 32 categories, category n at position n - 1.
void ErzeugeRubriken();
// The catalogue's entries in build order.
QList<BausteinPtr> Datenbausteine();
// The first entry of that number; nullptr when none.
BausteinPtr LiefereBaustein(qint64 nr);
// The first entry of that name (letter case ignored; "Vorname" is read as
// "Vornamen"); nullptr when none. The name carries neither brackets nor suffix.
BausteinPtr LiefereBaustein(const QString& name);
// The name of the first entry of that number; empty when none.
QString DatenBezeichnung(qint64 nr);
// The example value of a placeholder given with its brackets ("<Kurs>"): fixed
// texts for "T:", "G:" and "Z:", else the entry's example, the suffix ignored.
QString LiefereDatenbeispiel(const QString& platzhalter);
// Whether a list cell showing the placeholder may be edited: "T:" and "Z:" yes,
// "G:" no, else the entry's flag (false for an unknown name).
bool IstEdierbar(const QString& platzhalter);

// The first category of that number; nullptr when none.
RubrikPtr LiefereRubrik(qint64 nr);
// The heading of that category; empty when none.
QString RubrikUeberschrift(qint64 nr);
// The members of that category as one comma list; empty when none.
QString RubrikInhalte(qint64 nr);
// The number of categories, which is also the highest category number.
qint64 RubrikenMax();

// The descriptor for a content code ("<field>", "<field-h>" for a course
// field of half-year h, "<S:field>" for a language, "<P:list>"): the first
// and the last character are dropped and the rest decides. Never fails; an
// unknown field gets the descriptor without menu and value (of kind
// "LAUFBAHN" when it carries a one-character suffix). The menus of markings
// list the visible markings of the loaded rule file.
Vergleicher ZeigeVergleicher(const QString& code);

// --- Substitution ---
// The value of one placeholder, given with its brackets, for the student:
// routed by its prefix, then "FHR", then to the data replacer, which alone
// sees the running number (the student's position in a print or export run).
// A placeholder that needs a student yields the empty text without one.
QString ErsetzeBaustein(const QString& platzhalter, Schueler* schueler, qint64 laufendeNummer);
// The text with every placeholder replaced for the student, running number 0.
// The scan moves forward only: a value taken from the student's data is
// inserted as it is, while the texts of text modules, global text modules and
// if-then modules have their own placeholders replaced, to a depth of at most
// ModultextTiefe. A "<" without a ">" after it and the rest of the text stay
// as they are.
QString ErsetzeBausteineImText(const QString& text, Schueler* schueler);
constexpr qint64 ModultextTiefe = 16;

// The half-year of a subject-row body ("Note-6" gives 6): the number at the
// start of the text after the last "-", truncated; 0 when it starts with none
// ("A1"); -1 when the body has no "-".
qint64 LiefereTeilSemester(const QString& rumpf);
// The name of a subject-row body: with a "-" anywhere the body without its
// last two characters, else the body.
QString LiefereTeilbaustein(const QString& rumpf);
// The half-year number as text that a half-year abbreviation stands for:
// "akt" stays "akt", the fixed abbreviations of the upper stage ("EPh.1",
// "11.1", ... "13.2") and then those of the loaded rule file; any other text
// comes back unchanged.
QString HalbjahrNummerZuKuerzel(const QString& kuerzel);

// --- Old placeholders ---
// One placeholder, given and returned with its brackets, in its current form:
// the old absence names, half-year abbreviations turned into numbers, and the
// bare digit of an Abitur subject turned into "A" and the digit. "<P:", "<T:"
// and "<G:" come back unchanged. Only for texts of form files of versions 1
// to 5: a current one-digit half-year suffix would be read as an Abitur one.
QString KorrigiereBaustein(const QString& platzhalter);
// The text with each placeholder converted once by KorrigiereBaustein; the
// rest of the text, and a "<" without a ">" after it, unchanged.
QString KorrigiereString(const QString& text);

// --- Replacers ---
// Student data: general values, personal data, special learning achievement,
// deficit sentences, statistics and Abitur totals, status, and the values of a
// half-year; "-A1" to "-A4" go to ErsetzeAbiturfachBaustein. Reads only.
QString ErsetzeDatenBaustein(const QString& rumpf, Schueler* schueler, qint64 laufendeNummer);
// One name of an Abitur subject of the student, without its suffix. Reads only.
QString ErsetzeAbiturfachBaustein(const QString& name, const AbiturFach* fach, const Schueler* schueler);
// An FHR sum or grade; the body's last character (4, 5, 6) chooses the
// points 1 to 3 of the student's FHR statistics, computed afresh.
QString ErsetzeFHRBaustein(const QString& rumpf, Schueler* schueler);
// The texts of the failed checks of the named check list, each without its
// two leading characters and followed by a line end; warnings only with
// mitWarnungen. Runs the list on the student, who records the results, in the
// check slot that all check runs share.
QString ErsetzePruefBaustein(const QString& name, Schueler* schueler, bool mitWarnungen);
// The student's own text for the named text module when it has one (even an
// empty one), else the module's standard text.
QString ErsetzeTextBaustein(const QString& name, const Schueler* schueler);
// The text of the named global text module; the same for every student.
QString ErsetzeGlobalBaustein(const QString& name);

// Rows of form tables and export boxes. The deficit prefix "Defizit:" marks
// a grade that is a deficit when defizitZeigen asks for it; the form table
// removes it and shows the rest as a deficit.
inline const QString DefizitPraefix = QStringLiteral("Defizit:");
// One name of a subject row, without brackets: the subject's names without a
// suffix, the names of its course with a one-character half-year suffix (0
// the current half-year). A course not taken gives "--" for its grades,
// absences, remark and marking character and nothing for its blocking
// names, while its teacher is looked up all the same. Reads only; the empty
// text for an unknown name and where the rule data cannot give a value.
QString ErsetzeFachBaustein(const QString& name, const Schueler* schueler, const FachDaten* fach, bool defizitZeigen);
// One name of a language row ("Sprache", "von(kurz)", "GeR" ...), without
// prefix or suffix.
QString ErsetzeSprachBaustein(const QString& name, const SprachKurs* sprache);
// The additional grade of a subject's course: the name of a kind of the
// document, "-" and a half-year digit (0 the current half-year); the empty
// text without a suffix, for a course not taken or a kind nobody has.
QString ErsetzeZusatzNote(const QString& name, const FachDaten* fach, bool defizitZeigen);
} // namespace FormularBausteine

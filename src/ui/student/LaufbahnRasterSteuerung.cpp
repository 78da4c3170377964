/*
 * Turns presses and typed text in the course-path and admission grids into changes of one
 * student's subjects and courses, without drawing anything itself. Rows reach their subject
 * through a table of positions, and columns reach their half-year through a kind-dependent offset;
 * the tools, the entry and the cell contents all go through these two mappings. A press yields a
 * set of follow-ups that tells the caller what to redraw or recompute, while a typed entry yields
 * stored, unchanged or refused, with a reason kept for some refusals. The position table is built
 * when the student is set and is not updated by deleting or adding a subject, so Neuaufbau has to
 * run after either.
 */
#include "ui/student/LaufbahnRasterSteuerung.h"

#include "core/Dialoge.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Note.h"
#include "rules/Notensystem.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "ui/controls/MarkMenueEintraege.h"
#include "ui/controls/NotenMenue.h"

#include <QLocale>

#include <algorithm>
#include <optional>

namespace
{
// Has to agree with Halbjahr, which maps the admission columns 1 to 4 to these half-years. It
// decides which subjects get an admission row, how Trennzeilen counts them and which half-years
// the marking menu covers.
const QString QualifikationsHalbjahre = QStringLiteral("3,4,5,6");

// The test for emptiness is needed because all_of is true for an empty range. A sign, a blank or a
// decimal separator makes the text no number, so "-1" and "1,5" fail.
bool NurZiffern(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The grade a typed text stands for: where points are shown, a number is
// read as points; an abbreviation of the grade system is taken in either
// form. Nothing when the text is neither.
std::optional<QString> GetippteNote(const Notensystem& system, bool punkte, const QString& text)
{
    // A number without a grade is not refused at once: it falls through to the abbreviation test,
    // so a system whose abbreviations are digits can still take it.
    if (punkte && NurZiffern(text)) {
        const QString note = system.PunkteToNote(text);
        if (!note.trimmed().isEmpty())
            return note;
    }
    if (system.NoteOK(text))
        return text;
    return std::nullopt;
}

} // namespace

LaufbahnRasterSteuerung::LaufbahnRasterSteuerung(Art art)
    : zArt(art)
{
}

QString LaufbahnRasterSteuerung::Ablehnungsgrund(const Notensystem& system, bool punkte, const QString& text,
                                                 const QString& wessen)
{
    return system.Ablehnungsgrund(punkte, text, wessen);
}

// Null is allowed and leaves the grid without subject rows, because Laufbahndaten then returns
// null and Neuaufbau stops after clearing the table.
void LaufbahnRasterSteuerung::SetzeSchueler(Schueler* schueler)
{
    zSchueler = schueler;
    Neuaufbau();
}

// The pointer is borrowed from the student, who keeps the ownership. Null covers both no student
// and a student without course-path data, so callers need one test.
LaufbahnDaten* LaufbahnRasterSteuerung::Laufbahndaten() const
{
    return zSchueler && zSchueler->Laufbahn ? zSchueler->Laufbahn.get() : nullptr;
}

// Fills the table from grid row to position in the course-path data. The course-path grid takes
// every subject; the admission grid skips those that fail the test for the qualification
// half-years. With positions 0, 1 and 2 and the middle one skipped, the table is 0, 2, so row 1
// leads to position 2.
void LaufbahnRasterSteuerung::Neuaufbau()
{
    zPositionen.clear();
    const LaufbahnDaten* laufbahn = Laufbahndaten();
    if (!laufbahn)
        return;
    const Menge qualifikation(QualifikationsHalbjahre);
    // FachdatenMax is the highest position and not a count, hence the inclusive bound.
    for (qint64 i = 0; i <= laufbahn->FachdatenMax(); ++i) {
        if (zArt == Art::Laufbahn || laufbahn->FachdatenZeigen(i)->KursVorhanden(qualifikation))
            zPositionen.push_back(i);
    }
}

// Gives -1 for a row outside the table, which includes the entry row below the subjects. Fach
// turns that into null, so the tools need no range check of their own.
qint64 LaufbahnRasterSteuerung::Position(qint64 zeile) const
{
    return zeile >= 0 && zeile < qint64(zPositionen.size()) ? zPositionen[size_t(zeile)] : -1;
}

FachDatenPtr LaufbahnRasterSteuerung::Fach(qint64 zeile) const
{
    const qint64 position = Position(zeile);
    const LaufbahnDaten* laufbahn = Laufbahndaten();
    return position >= 0 && laufbahn ? laufbahn->FachdatenZeigen(position) : nullptr;
}

// 0 stands for a column without a half-year: the subject column, the sum columns or one outside
// the grid. In the admission grid column 1 is half-year 3 and column 4 is half-year 6; in the
// course-path grid column and half-year are equal.
qint64 LaufbahnRasterSteuerung::Halbjahr(qint64 spalte) const
{
    if (spalte < 1 || spalte > Halbjahrspalten())
        return 0;
    return zArt == Art::Laufbahn ? spalte : spalte + 2;
}

LaufbahnZelle LaufbahnRasterSteuerung::Zelle(qint64 zeile, qint64 spalte) const
{
    const FachDatenPtr fach = Fach(zeile);
    if (!fach)
        return {};
    if (spalte == 0)
        return LaufbahnZelle::FachZelle(*fach);
    if (const qint64 h = Halbjahr(spalte))
        return LaufbahnZelle::KursZelle(*fach, h);
    // The student can be used without a test here, since Fach has found a subject and that needs a
    // student.
    if (zArt == Art::Zulassung && (spalte == 5 || spalte == 6))
        return LaufbahnZelle::SummenZelle(*zSchueler, *fach, zFachSummen, spalte == 5);
    return {};
}

// Gives running totals of the subjects per field, that is, the row after which each of the three
// groups ends. Fields with 5, 3 and 4 subjects give 5, 8 and 12; if the second is absent from the
// rules, the result is 5, 5 and 9. Without a student, data or rules all three stay 0.
std::array<qint64, 3> LaufbahnRasterSteuerung::Trennzeilen() const
{
    std::array<qint64, 3> zeilen {};
    if (!zSchueler || !Laufbahndaten() || !zSchueler->AktuelleAPO())
        return zeilen;
    // The admission grid shows a subset of the subjects, so the count has to run over the same
    // half-years or the lines would fall between the wrong rows.
    const LaufbahnDatenPtr faecher = zArt == Art::Laufbahn
        ? zSchueler->Laufbahn
        : zSchueler->LiefereLaufbahndatenNachHalbjahren(Menge(QualifikationsHalbjahre));
    const auto& felder = zSchueler->AktuelleAPO()->APOAufgabenfeld;
    qint64 summe = 0;
    for (size_t k = 0; k < 3; ++k) {
        // A version without one of the fields adds no rows for it.
        if (felder[k])
            summe += faecher->FachAnzahl(*felder[k]);
        zeilen[k] = summe;
    }
    return zeilen;
}

// --- Tools ---

LaufbahnRasterSteuerung::Folgen LaufbahnRasterSteuerung::Druecken(qint64 zeile, qint64 spalte, qint64 werkzeug,
                                                                  bool option, bool control, Rueckfragen& fragen)
{
    Folgen folgen;
    // Set before any early return, so the pressed row becomes the active one even when no tool
    // acts.
    activeRow = zeile;
    if (!zSchueler)
        return folgen;
    if (control) {
        // No tool acts, and an open entry stays open.
        const FachDatenPtr fach = Fach(zeile);
        const qint64 h = Halbjahr(spalte);
        folgen.Kursinhalt = fach && h > 0 && fach->KursVorhanden(h);
        return folgen;
    }
    switch (werkzeug) {
    case Text: folgen.EingabeWechseln = true; break;
    case Noten: NotenWerkzeug(zeile, spalte, option, fragen, folgen); break;
    case Markieren: MarkierWerkzeug(zeile, spalte, option, fragen, folgen); break;
    case Loeschen: LoeschWerkzeug(zeile, spalte, option, folgen); break;
    default: break;
    }
    return folgen;
}

// With option the grade is cleared without a menu; otherwise the menu chooses it, and leaving the
// menu changes nothing. A grade alters one cell in the course-path grid, but in the admission grid
// the row's sums and the course statistics depend on it too.
void LaufbahnRasterSteuerung::NotenWerkzeug(qint64 zeile, qint64 spalte, bool option, Rueckfragen& fragen,
                                            Folgen& folgen)
{
    const FachDatenPtr fach = Fach(zeile);
    const qint64 h = Halbjahr(spalte);
    if (!fach || h == 0 || !fach->KursVorhanden(h))
        return;
    const KursPtr kurs = fach->KursZeigen(h);
    if (option) {
        kurs->Note.clear();
    } else {
        const std::optional<QString> wahl = fragen.MenueWaehlen(NotenMenue::Eintraege(h, kurs->Note));
        if (!wahl)
            return;
        // The grade already held counts as a change too.
        kurs->Note = *wahl;
    }
    zSchueler->GeaendertLaufbahn(fach->Fachkuerzel);
    if (zArt == Art::Laufbahn) {
        folgen.Zelle = true;
    } else {
        folgen.Zeile = true;
        folgen.Kursstatistik = true;
    }
    folgen.Geaendert = true;
}

void LaufbahnRasterSteuerung::Undo(FachDaten& fach, const FachDaten& kopie)
{
    // The copy was taken before the change, so grades, markings and presence
    // come back exactly; the subject keeps its identity for everything that
    // holds it.
    fach = *kopie.Clone();
}

// Changes the markings first and asks the exam-planning guard afterwards, because the guard judges
// the student as changed. Everything touched therefore needs a copy from before: the subject
// itself and the other subjects that AbiturfachAllein altered.
void LaufbahnRasterSteuerung::MarkierWerkzeug(qint64 zeile, qint64 spalte, bool option, Rueckfragen& fragen,
                                              Folgen& folgen)
{
    const FachDatenPtr fach = Fach(zeile);
    const std::shared_ptr<APOGost> apo = zSchueler->AktuelleAPO();
    if (!fach || !apo)
        return;
    const QString kuerzel = fach->Fachkuerzel;
    const FachDatenPtr kopie = fach->Clone();
    const qint64 h = Halbjahr(spalte);
    QList<std::pair<FachDatenPtr, FachDatenPtr>> abgegeben;
    if (h > 0) {
        if (!fach->KursVorhanden(h))
            return;
        const KursPtr kurs = fach->KursZeigen(h);
        const std::optional<QString> wahl =
            fragen.MenueWaehlen(MarkMenueEintraege::KursMarkAnpassen(*apo, kuerzel, *kurs->Markierung, h, *fach));
        if (!wahl)
            return;
        fach->KursMarkierungSwitchen(h, apo->MarkIDSuchen(*wahl), *apo);
    } else if (spalte == 0) {
        // In the subject column, option offers the course markings for the half-years of the grid,
        // and a plain press offers the subject markings. Either choice is applied through
        // FachmarkierungSwitchen.
        const QList<MenueEintrag> eintraege = option
            ? MarkMenueEintraege::KursMarkAnpassen(
                  *apo, kuerzel, *fach->Fachmarkierung,
                  Menge(zArt == Art::Laufbahn ? QStringLiteral("1,2,3,4,5,6") : QualifikationsHalbjahre))
            : MarkMenueEintraege::FachMarkAnpassen(*apo, kuerzel, *fach->Fachmarkierung, *fach);
        const std::optional<QString> wahl = fragen.MenueWaehlen(eintraege);
        if (!wahl)
            return;
        const qint64 markierung = apo->MarkIDSuchen(*wahl);
        fach->FachmarkierungSwitchen(markierung, *apo);
        // Each pair holds a subject that was changed along with this one and its copy from before.
        // Without them a refusal could restore only the pressed subject.
        abgegeben = zSchueler->Laufbahn->AbiturfachAllein(*fach, markierung, *apo);
    } else {
        return;
    }
    // The row is redrawn with the whole grid, so a subject that gave up its
    // Abitur marking shows that too.
    folgen.Zeile = true;
    if (KlausurplanungPruefen && !KlausurplanungPruefen(*zSchueler)) {
        // The guard has shown its conflict; the press changes nothing.
        Undo(*fach, *kopie);
        for (const auto& [anderes, vorher] : abgegeben)
            Undo(*anderes, *vorher);
        // Runs after all restores, so that the exam participants are renewed from the old markings
        // and not from the refused ones.
        if (KlausurteilnehmerErneuern)
            KlausurteilnehmerErneuern(*zSchueler);
        return;
    }
    zSchueler->BerechneStundenStatistik();
    zSchueler->GeaendertLaufbahn(true);
    if (zArt == Art::Laufbahn)
        folgen.Stundenstatistik = true;
    else
        folgen.Kursstatistik = true;
    folgen.Geaendert = true;
}

// Returns true when the subject may go. A subject without grades and markings is deleted without a
// question; otherwise the text names what would be lost.
bool LaufbahnRasterSteuerung::FachLoeschenBestaetigt(const FachDaten& fach)
{
    qint64 mitNote = 0;
    bool markiert = !fach.Fachmarkierung->Leer();
    for (qint64 h = 1; h <= fach.HalbjahrMax(); ++h) {
        const KursPtr kurs = fach.KursZeigen(h);
        if (!kurs)
            continue;
        if (!kurs->Note.trimmed().isEmpty())
            ++mitNote;
        // "0" is the marking every new course carries.
        const Menge& m = *kurs->Markierung;
        // The initial 0 is left out of the count: {0} gives 1 > 1 and is unmarked, {0, 3} gives 2
        // > 1 and is marked, {3} gives 1 > 0 and is marked too.
        if (m.Anzahl() > (m.Enthalten(qint64(0)) ? 1 : 0))
            markiert = true;
    }
    if (mitNote == 0 && !markiert)
        return true;
    QString name = KUVRADaten::APODaten ? KUVRADaten::APODaten->FachNameVonKuerzel(fach.Fachkuerzel) : QString();
    if (name.isEmpty())
        name = fach.Fachkuerzel;
    const QString noten = mitNote == 1 ? QStringLiteral("Noten in 1 Halbjahr")
                                       : QStringLiteral("Noten in %1 Halbjahren").arg(mitNote);
    QString hat;
    QString mit;
    if (mitNote > 0 && markiert) {
        hat = noten + QStringLiteral(" und Markierungen");
        mit = QStringLiteral("allen Noten und Markierungen");
    } else if (mitNote > 0) {
        hat = noten;
        mit = QStringLiteral("allen Noten");
    } else {
        hat = QStringLiteral("Markierungen");
        mit = QStringLiteral("allen Markierungen");
    }
    // "Nein" is the default: one click must not take a subject's grades.
    return !Modales::NeinJa(QStringLiteral("Fach löschen?"),
                            QStringLiteral("Das Fach %1 hat %2. Soll es mit %3 gelöscht werden?").arg(name, hat, mit),
                            QString());
}

// In the subject column the whole subject is deleted after the confirmation. In a half-year column
// a plain press switches the course off, and option switches it on if the rules allow the subject
// there.
void LaufbahnRasterSteuerung::LoeschWerkzeug(qint64 zeile, qint64 spalte, bool option, Folgen& folgen)
{
    const FachDatenPtr fach = Fach(zeile);
    if (!fach)
        return;
    // A copy, because the code is still needed for the report after the subject has been removed,
    // and because some branches clear it.
    QString kuerzel = fach->Fachkuerzel;
    const qint64 h = Halbjahr(spalte);
    bool geaendert = true;
    if (spalte == 0) {
        if (!FachLoeschenBestaetigt(*fach))
            return;
        Laufbahndaten()->FachdatenLoeschen(Position(zeile));
        zSchueler->BerechneStundenStatistik();
        folgen.Zeilenzahl = true;
        folgen.Linien = true;
        // The admission grid reports the deletion without a subject.
        if (zArt == Art::Zulassung)
            kuerzel.clear();
    } else if (h > 0) {
        if (!option) {
            fach->KursAus(h);
            zSchueler->BerechneStundenStatistik(h);
        } else if (KUVRADaten::APODaten && h <= KUVRADaten::APODaten->HalbjahrMax() &&
                   KUVRADaten::APODaten->FachHalbjahrMoeglich(h, kuerzel)) {
            fach->KursAn(h);
            zSchueler->BerechneStundenStatistik(h);
        } else {
            const QString name = KUVRADaten::APODaten ? KUVRADaten::APODaten->FachNameVonKuerzel(kuerzel) : QString();
            Dialoge::Meldung(QStringLiteral("Das Fach ") + name +
                             QStringLiteral(" kann in diesem Halbjahr nicht gewählt werden."));
            // The course-path grid counts a refusal as no change; the
            // admission grid runs its follow-up all the same.
            geaendert = zArt == Art::Zulassung;
        }
        folgen.Zeile = true;
    } else {
        // The sum columns of the admission grid: only the follow-up.
        kuerzel.clear();
    }
    if (!geaendert)
        return;
    if (KlausurteilnehmerErneuern)
        KlausurteilnehmerErneuern(*zSchueler);
    if (zArt == Art::Laufbahn)
        folgen.Stundenstatistik = true;
    else
        folgen.Kursstatistik = true;
    zSchueler->GeaendertLaufbahn(kuerzel);
    folgen.Geaendert = true;
}

// --- In-grid entry ---

bool LaufbahnRasterSteuerung::Eingabezelle(qint64 zeile, qint64 spalte) const
{
    // The last row is the entry row for a new subject and takes text in column 0 alone. In the
    // rows above it is the other way round: existing courses take a grade, and the subject code
    // cannot be edited.
    if (zeile == Zeilenzahl() - 1)
        return spalte == 0;
    const FachDatenPtr fach = Fach(zeile);
    const qint64 h = Halbjahr(spalte);
    return fach && h > 0 && fach->KursVorhanden(h);
}

std::optional<std::pair<qint64, qint64>> LaufbahnRasterSteuerung::Eingabeort(qint64 zeile, qint64 spalte) const
{
    // A press anywhere in the entry row, or below it, leads to its column 0.
    if (zeile >= Zeilenzahl() - 1)
        return std::pair<qint64, qint64> {Zeilenzahl() - 1, 0};
    if (Eingabezelle(zeile, spalte))
        return std::pair<qint64, qint64> {zeile, spalte};
    return std::nullopt;
}

QString LaufbahnRasterSteuerung::AngezeigteNote(qint64 zeile, qint64 spalte) const
{
    const FachDatenPtr fach = Fach(zeile);
    const qint64 h = Halbjahr(spalte);
    const KursPtr kurs = fach ? fach->KursZeigen(h) : nullptr;
    if (!kurs)
        return QString();
    if (!Kurs::PunkteAngezeigt(h) || kurs->Note.isEmpty())
        return kurs->Note;
    // A stored grade the system lacks has no points: it is shown as stored.
    const auto system = KUVRADaten::APODaten ? KUVRADaten::APODaten->NotensystemVonHalbjahr(h) : nullptr;
    const QString punkte = system ? system->KuerzelToPunkte(kurs->Note) : QString();
    return punkte.isEmpty() ? kurs->Note : punkte;
}

LaufbahnRasterSteuerung::Eingabe LaufbahnRasterSteuerung::NoteEintragen(qint64 zeile, qint64 spalte,
                                                                        const QString& text)
{
    zAblehnung.clear();
    const FachDatenPtr fach = Fach(zeile);
    const qint64 h = Halbjahr(spalte);
    const KursPtr kurs = fach ? fach->KursZeigen(h) : nullptr;
    // Both forms count as unchanged: the text as displayed, perhaps points, and the stored
    // abbreviation in any case. Leaving a field untouched thus neither reports a change nor beeps.
    if (!kurs || text == AngezeigteNote(zeile, spalte) || QString::compare(text, kurs->Note, Qt::CaseInsensitive) == 0)
        return Eingabe::Unveraendert;
    const auto system = KUVRADaten::APODaten ? KUVRADaten::APODaten->NotensystemVonHalbjahr(h) : nullptr;
    const std::optional<QString> note = system ? GetippteNote(*system, Kurs::PunkteAngezeigt(h), text) : std::nullopt;
    if (!note) {
        zAblehnung = system ? Ablehnungsgrund(*system, Kurs::PunkteAngezeigt(h), text, QStringLiteral("dieses Halbjahres"))
                            : QStringLiteral("Das Halbjahr hat in der APO-Datei kein Notensystem.");
        Dialoge::Signalton();
        return Eingabe::Abgelehnt;
    }
    // A text that differs from both forms may still convert to the grade already held, which must
    // not count as a change.
    if (QString::compare(*note, kurs->Note, Qt::CaseInsensitive) == 0)
        return Eingabe::Unveraendert;
    kurs->Note = *note;
    zSchueler->GeaendertLaufbahn(fach->Fachkuerzel);
    return Eingabe::Gespeichert;
}

// Returns the code as given when no rule file is loaded or no subject matches, so callers get a
// usable text in every case.
QString LaufbahnRasterSteuerung::RegelKuerzel(const QString& code)
{
    const auto& apo = KUVRADaten::APODaten;
    if (!apo)
        return code;
    for (qint64 i = 0; i <= apo->FaecherMax(); ++i) {
        const auto fach = apo->FachZeigen(i);
        if (fach && QString::compare(fach->Kuerzel, code, Qt::CaseInsensitive) == 0)
            return fach->Kuerzel;
    }
    return code;
}

LaufbahnRasterSteuerung::Eingabe LaufbahnRasterSteuerung::FachEintragen(const QString& code)
{
    zAblehnung.clear();
    const QString text = code.trimmed();
    if (text.isEmpty())
        return Eingabe::Unveraendert;
    const MengePtr erlaubt = ErlaubteFaecher();
    if (!erlaubt || !erlaubt->Enthalten(text)) {
        // This refusal is told by the message itself and leaves zAblehnung empty. The refusal
        // further down beeps and leaves its text in zAblehnung instead.
        Dialoge::Meldung(QStringLiteral("In der Fächerliste existiert kein Fach mit diesem Kürzel!"));
        return Eingabe::Abgelehnt;
    }
    // Stored in the rule file's spelling, so that "d" becomes "D".
    const QString kuerzel = RegelKuerzel(text);
    if (!NeuesFachEintragen(kuerzel)) {
        zAblehnung = QStringLiteral("Das Fach %1 ist schon in der Laufbahn.").arg(kuerzel);
        Dialoge::Signalton();
        return Eingabe::Abgelehnt;
    }
    zSchueler->GeaendertLaufbahn(kuerzel);
    return Eingabe::Gespeichert;
}

// Moves down the column and on to the top of the next one, skipping cells that take no entry. With
// three subject rows and six half-years, row 2 of column 1 leads to row 0 of column 2; backwards,
// row 0 of column 1 leads to row 2 of column 6. The entry row is the target when it is the start,
// when there are no subjects, or when no cell qualifies.
std::pair<qint64, qint64> LaufbahnRasterSteuerung::Weiter(qint64 zeile, qint64 spalte, bool rueckwaerts) const
{
    const qint64 letzte = Zeilenzahl() - 2;
    if (spalte == 0 || letzte < 0)
        return {letzte + 1, 0};
    const qint64 spalten = Halbjahrspalten();
    qint64 r = zeile;
    qint64 c = spalte;
    // Every cell is visited at most once before the search comes back to the
    // cell it started from.
    for (qint64 schritt = 0; schritt <= (letzte + 1) * spalten; ++schritt) {
        if (!rueckwaerts) {
            if (r < letzte)
                ++r;
            else {
                r = 0;
                c = c == spalten ? 1 : c + 1;
            }
        } else {
            if (r > 0)
                --r;
            else {
                r = letzte;
                c = c == 1 ? spalten : c - 1;
            }
        }
        if (Eingabezelle(r, c))
            return {r, c};
    }
    return {letzte + 1, 0};
}

// --- Subjects ---

MengePtr LaufbahnRasterSteuerung::ErlaubteFaecher() const
{
    const std::shared_ptr<APOGost> apo = zSchueler ? zSchueler->AktuelleAPO() : nullptr;
    // An empty set and not null: without a student or rules no subject is permitted.
    if (!apo)
        return std::make_shared<Menge>();
    return zArt == Art::Laufbahn ? apo->ErlaubteFaecherOberstufe() : apo->ErlaubteFaecherQualphase();
}

QStringList LaufbahnRasterSteuerung::FachMenue() const
{
    QStringList eintraege;
    const auto& apo = KUVRADaten::APODaten;
    const MengePtr erlaubt = ErlaubteFaecher();
    if (!apo || !erlaubt)
        return eintraege;
    for (qint64 i = 0; i <= apo->FaecherMax(); ++i) {
        const auto fach = apo->FachZeigen(i);
        if (fach && erlaubt->Enthalten(fach->Kuerzel))
            eintraege.append(fach->Kuerzel + QStringLiteral(" - ") + fach->Bezeichnung);
    }
    return eintraege;
}

// The reverse of FachMenue: "D - Deutsch" has its separator at 1 and gives "D". The first
// separator counts, so one inside the subject's name does no harm.
QString LaufbahnRasterSteuerung::KuerzelAusMenue(const QString& eintrag)
{
    const qsizetype trenner = eintrag.indexOf(QStringLiteral(" - "));
    return trenner < 0 ? eintrag : eintrag.left(trenner);
}

// Creates a course for every half-year, also for those the rules exclude, which are entered as not
// present. Nothing is reported here: both callers call GeaendertLaufbahn themselves once this
// returns true.
bool LaufbahnRasterSteuerung::NeuesFachEintragen(const QString& code)
{
    LaufbahnDaten* laufbahn = Laufbahndaten();
    const auto& apo = KUVRADaten::APODaten;
    if (!laufbahn || !apo || laufbahn->FachSchonGewaehlt(code))
        return false;
    auto fach = std::make_shared<FachDaten>(code, std::make_shared<Menge>());
    for (qint64 h = 1; h <= apo->HalbjahrMax(); ++h) {
        auto kurs = std::make_shared<Kurs>();
        kurs->vorhanden = apo->FachHalbjahrMoeglich(h, code);
        fach->KursEintragen(h, kurs);
    }
    laufbahn->FachdatenEinfuegen(fach);
    return true;
}

// The elements of a Menge are counted from 1. Codes already in the course path are skipped, and
// the result is true if at least one subject was added.
bool LaufbahnRasterSteuerung::NeueFaecherEintragen(const Menge& codes)
{
    bool hinzu = false;
    for (qint64 i = 1; i <= codes.Anzahl(); ++i) {
        const QString code = codes.Element(i);
        if (NeuesFachEintragen(code)) {
            zSchueler->GeaendertLaufbahn(code);
            hinzu = true;
        }
    }
    return hinzu;
}

QString LaufbahnRasterSteuerung::Stundentext(double stunden)
{
    QLocale locale;
    // Keeps large values free of a thousands separator: in a German locale 1234.5 becomes "1234,5"
    // and not "1.234,5".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // One decimal and always a digit before the separator: "0,0", "0,5".
    return locale.toString(stunden, 'f', 1);
}

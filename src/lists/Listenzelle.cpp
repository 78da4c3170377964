/*
 * Turns a content code into the text and marks of a list cell, and a typed text back into a change
 * of the student record. ZellWert offers the code to one family of codes after the other, and the
 * first that knows it answers; an empty optional means that the next family is to be tried.
 * ZellSchreiben asks ZelleIstEdierbar first and then goes through the writing functions in the
 * same way. After a write to the record the cell text is read back from it, so reading and writing
 * have to agree on the codes they know.
 */
#include "lists/Listenzelle.h"

#include "core/Feldgrenzen.h"
#include "core/Hilfsmittel.h"
#include "core/HilfsmittelDatum.h"
#include "core/MengeText.h"
#include "document/KUVRADaten.h"
#include "placeholders/FormularBausteine.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"
#include "settings/ZeugnisEinstellungen.h"
#include "student/AbiturFach.h"
#include "student/AbiturStatistikDaten.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/Fehlstunden.h"
#include "student/Geschlechter.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "student/SchuelerTextBaustein.h"
#include "student/Zeugnisdaten.h"

#include <algorithm>

namespace Listenzelle
{
namespace
{
// Compares the whole code, so "Ort" does not also take "Geburtsort"; for prefix forms there is
// Beginnt.
bool Ist(const QString& code, const char16_t* name)
{
    return MengeText::Gleich(code, QStringView(name));
}

bool Beginnt(const QString& code, const char* praefix)
{
    return code.startsWith(QLatin1String(praefix), Qt::CaseInsensitive);
}

// A half-year code: exactly one character after the first "-". Gives the
// base and the half-year (0 and a non-digit: the current one).
bool Halbjahrcode(const QString& code, qint64 aktuell, QString& basis, qint64& h)
{
    // For "Bemerkungen-2" the hyphen is at 11 and the size is 13, so the base is "Bemerkungen" and
    // the half-year 2. Only the first hyphen counts: a base with a hyphen of its own is not
    // recognised.
    const qsizetype p = code.indexOf(QLatin1Char('-'));
    if (p < 0 || p != code.size() - 2)
        return false;
    basis = code.left(p);
    const QChar z = code.at(p + 1);
    // The digits 7 to 9 pass through here unchanged; callers that need a real half-year check the
    // result with GueltigesHalbjahr.
    h = z.isDigit() ? z.digitValue() : 0;
    if (h == 0)
        h = aktuell;
    return true;
}

// An Abitur-subject code: exactly one character after the first "-A".
bool Abiturcode(const QString& code, QString& basis, qint64& n)
{
    // "ZwischenPunkte-A2" has "-A" at 14 and the size 17, which gives the base "ZwischenPunkte"
    // and subject 2. Such a code has its hyphen three characters before the end, so Halbjahrcode
    // refuses it, and no code can be both.
    const qsizetype p = code.indexOf(QLatin1String("-A"), 0, Qt::CaseInsensitive);
    if (p < 0 || p != code.size() - 3)
        return false;
    basis = code.left(p);
    const QChar z = code.at(p + 2);
    // A character that is no digit gives 0, which no subject has. The range 1 to 4 is left to the
    // callers.
    n = z.isDigit() ? z.digitValue() : 0;
    return true;
}

bool GueltigesHalbjahr(qint64 h)
{
    return h >= 1 && h <= 6;
}

// A missing grade is no deficit; the test for empty text comes first, so the rule is asked only
// about real entries.
bool Defizit(const QString& note)
{
    return !note.isEmpty() && KUVRADaten::DefizitAnzeigen(note, 6);
}

QString GeschlechtBuchstabe(qint64 wert)
{
    return Geschlechter::ToString(wert).left(1);
}

// The report-card entries of a half-year: reading, storing and the default
// of the report-card settings (head grades stored as grade numbers).
struct Zeugniseintrag
{
    const char16_t* Basis;
    QString (Zeugnisdaten::*Liefern)(qint64) const;
    void (Zeugnisdaten::*Speichern)(const QString&, qint64);
    // A pointer to the member, not a copy of the text: the default is read from the settings when
    // the cell is computed, so a changed setting shows at the next computation.
    QString ZeugnisEinstellungen::*Vorgabe;
    // True where the default is a number that must be turned into its word, and where typed text
    // must pass KopfnoteAusEingabe before it is stored.
    bool Kopfnote;
};

// Reading, writing, the edit check and the byte limit all find their entry here through
// Zeugnisbasis. A new row therefore takes effect in all four at once, though the catalogue must
// also allow editing.
const Zeugniseintrag kZeugnis[] = {
    {u"Unterrichtsveranstaltungen", &Zeugnisdaten::UnterrichtsveranstaltungLiefern,
     &Zeugnisdaten::UnterrichtsveranstaltungSpeichern, &ZeugnisEinstellungen::DefaultUnterricht, false},
    {u"Bemerkungen", &Zeugnisdaten::BemerkungenLiefern, &Zeugnisdaten::BemerkungenSpeichern,
     &ZeugnisEinstellungen::DefaultBemerkungen, false},
    {u"außerunterrichtliches Engagement", &Zeugnisdaten::AusserunterrichtLiefern,
     &Zeugnisdaten::AusserunterrichtSpeichern, &ZeugnisEinstellungen::DefaultEngagement, false},
    {u"Leistungsbereitschaft", &Zeugnisdaten::LeistungLiefern, &Zeugnisdaten::LeistungSpeichern,
     &ZeugnisEinstellungen::DefaultLeistung, true},
    {u"Zuverlässigkeit/Sorgfalt", &Zeugnisdaten::SorgfaltLiefern, &Zeugnisdaten::SorgfaltSpeichern,
     &ZeugnisEinstellungen::DefaultSorgfalt, true},
    {u"Sozialverhalten", &Zeugnisdaten::SozialverhaltenLiefern, &Zeugnisdaten::SozialverhaltenSpeichern,
     &ZeugnisEinstellungen::DefaultSozialverhalten, true},
};

const Zeugniseintrag* Zeugnisbasis(const QString& basis)
{
    for (const auto& e : kZeugnis)
        if (Ist(basis, e.Basis))
            return &e;
    return nullptr;
}

// The long form "mündliche Note" is left out on purpose of the split: it is shown but has no
// writing rule. Abiturfachwert therefore names it separately.
bool IstMuendlich(const QString& basis)
{
    return Ist(basis, u"mündliche Note(kurz)") || Ist(basis, u"mündliche Punkte")
           || Ist(basis, u"mündliche Punkte(kurz)");
}

bool IstSchriftlich(const QString& basis)
{
    return Ist(basis, u"schriftliche Note(kurz)") || Ist(basis, u"schriftliche Punkte")
           || Ist(basis, u"schriftliche Punkte(kurz)");
}

QString Zahl(qint64 v)
{
    return QString::number(v);
}

// A whole number: optional sign and digits only.
std::optional<qint64> AlsGanzzahl(const QString& text)
{
    bool ok = false;
    // An empty text and a number beyond 64 bits fail as well, so the caller gets nothing instead
    // of 0.
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// Leaves Kursiv and Textfeld unset, so the column's own style and kind stay in force for the cell.
Zellwert Text(const QString& text)
{
    Zellwert w;
    w.Text = text;
    return w;
}

} // namespace

// Handles only codes that need neither a half-year nor a subject. The result is nothing for an
// unknown code, but a cell with empty text for a known field that is empty; callers must keep the
// two apart.
std::optional<Zellwert> Personenwert(const Schueler& s, const QString& code, qint64 zeile)
{
    const Basisdaten& b = *s.Basis;
    if (Ist(code, u"lfd. Nr"))
        return Text(Zahl(zeile + 1));
    if (Ist(code, u"Kennung"))
        return Text(s.SchildKennung);
    if (Ist(code, u"Name"))
        return Text(b.Name);
    if (Ist(code, u"Vorname") || Ist(code, u"Vornamen"))
        return Text(b.Vornamen);
    if (Ist(code, u"Rufname"))
        return Text(b.Rufname);
    if (Ist(code, u"Name, Vorname") || Ist(code, u"Name, Rufname"))
        return Text(s.Name());
    // Both spellings give the same text, with the first name taken from Anredename, whichever of
    // the two the code asks for.
    if (Ist(code, u"Vorname Name") || Ist(code, u"Rufname Name"))
        return Text(b.Anredename() + QLatin1Char(' ') + b.Name);
    if (Ist(code, u"Notizen"))
        return Text(b.Merkmal);
    if (Ist(code, u"Postleitzahl"))
        return Text(b.PLZ);
    if (Ist(code, u"Ort"))
        return Text(b.Ort);
    if (Ist(code, u"Straße"))
        return Text(b.Strasse);
    if (Ist(code, u"Geburtsdatum"))
        return Text(b.Geburtstag);
    if (Ist(code, u"Geburtsort"))
        return Text(b.Geburtsort);
    if (Ist(code, u"Konfession"))
        return Text(b.Konfession);
    if (Ist(code, u"Geschlecht"))
        return Text(GeschlechtBuchstabe(b.Geschlecht));
    if (Ist(code, u"EintrittDatum"))
        return Text(b.SekIIEintritt);
    return std::nullopt;
}

namespace
{
// Without a grade system the name and the points stay empty, while the short form can still be
// shown because it is stored as such.
std::optional<Zellwert> Lernleistung(const Schueler& s, const QString& code, const Notensystem* ns)
{
    const Abiturdaten& a = *s.Abitur;
    Zellwert w;
    if (Ist(code, u"Lernleistung Note")) {
        w.Text = ns ? ns->KuerzelToName(a.NoteLernleistung) : QString();
    } else if (Ist(code, u"Lernleistung Note(kurz)")) {
        w.Text = a.NoteLernleistung;
        // Matches ZelleIstEdierbar, which lets this code and the points be edited only while the
        // learning achievement is registered. The long grade name sets no Textfeld, since nothing
        // writes it.
        w.Textfeld = a.mitLernleistung;
    } else if (Ist(code, u"Lernleistung Punkte")) {
        w.Text = ns ? ns->KuerzelToPunkte(a.NoteLernleistung) : QString();
        w.Textfeld = a.mitLernleistung;
    } else if (Ist(code, u"Lernleistung Abiturpunkte")) {
        w.Text = a.mitLernleistung ? Zahl(s.AbiturStatistik->AbiLL) : QStringLiteral("--");
        // Returns before the deficit mark is set: these are Abitur points or "--", not the grade
        // itself.
        return w;
    } else {
        return std::nullopt;
    }
    w.Defizit = Defizit(a.NoteLernleistung);
    return w;
}

// A subject number outside 1 to 4, or a subject the record does not have, gives the default cell
// with its single blank. AbiturSchreiben uses this function too, to read back what it stored.
Zellwert Abiturfachwert(Schueler& s, const QString& basis, qint64 n)
{
    const AbiturFachPtr fach = (n >= 1 && n <= 4) ? s.Abitur->LiefereAbiturfach(n) : nullptr;
    if (!fach)
        return Zellwert {};
    const AbiturStatistikDaten& st = *s.AbiturStatistik;
    // The statistics arrays are indexed by the subject number itself, so subject 1 is at index 1
    // and not at 0.
    if (Ist(basis, u"ZwischenPunkte"))
        return Text(Zahl(st.AbiZwischen[static_cast<size_t>(n)]));
    if (Ist(basis, u"AbiturPunkte"))
        return Text(Zahl(st.AbiGesamt[static_cast<size_t>(n)]));
    Zellwert w;
    const QString wert = FormularBausteine::ErsetzeAbiturfachBaustein(basis, fach.get(), &s);
    const bool muendlich = fach->WirdGeprueft();
    if (IstMuendlich(basis) || Ist(basis, u"mündliche Note")) {
        // Without an oral examination the text keeps the default blank and no deficit is marked,
        // even if the record still holds an oral grade.
        if (muendlich) {
            w.Text = wert;
            w.Defizit = Defizit(fach->NoteMuendlich());
        }
        // Only the forms that can be written decide per student whether the cell is a text field;
        // "mündliche Note" leaves that to the column.
        if (IstMuendlich(basis))
            w.Textfeld = muendlich;
        return w;
    }
    w.Text = wert;
    if (IstSchriftlich(basis) || Ist(basis, u"schriftliche Note")) {
        w.Defizit = Defizit(fach->NoteSchriftlich);
        if (IstSchriftlich(basis))
            w.Textfeld = true;
    }
    return w;
}

std::optional<Zellwert> Statistikwert(Schueler& s, const QString& code)
{
    using Feld = qint64 AbiturStatistikDaten::*;
    static const std::pair<const char16_t*, Feld> kZahlen[] = {
        {u"ZwischenSumme", &AbiturStatistikDaten::AbiZwischenSumme},
        {u"Block2Summe", &AbiturStatistikDaten::Block2Summe},
        {u"GKSumme", &AbiturStatistikDaten::GKPunktSumme},
        {u"LKSumme", &AbiturStatistikDaten::LKPunktSumme},
        {u"Block1Summe", &AbiturStatistikDaten::Block1Summe},
        {u"GesamtSumme", &AbiturStatistikDaten::EndSumme},
    };
    // This code and "Status" are answered before the statistics are computed, as they do not read
    // the result computed below.
    if (Ist(code, u"ManuellWahl Fehlstd"))
        return Text(s.Basis->Fehlstd->Manuell ? QStringLiteral("J") : QStringLiteral("N"));
    if (Ist(code, u"Status"))
        return Text(s.PruefStatus());
    const bool summe = std::any_of(std::begin(kZahlen), std::end(kZahlen),
                                   [&](const auto& e) { return Ist(code, e.first); });
    // Must stay ahead of the computation: ZellWert also passes half-year codes through here, and
    // they would otherwise recompute the statistics for nothing.
    if (!summe && !Ist(code, u"LKSumme(einfach)") && !Ist(code, u"Endnote") && !Ist(code, u"Notenbereich"))
        return std::nullopt;
    // The statistics are computed afresh for every such cell: another window
    // may have changed the grades since the last computation.
    s.BerechneAbiturStatistik();
    const AbiturStatistikDaten& st = *s.AbiturStatistik;
    for (const auto& [name, feld] : kZahlen)
        if (Ist(code, name))
            return Text(Zahl(st.*feld));
    // Whole-number division: a sum of 120 gives 60, and 121 would give 60 too.
    if (Ist(code, u"LKSumme(einfach)"))
        return Text(Zahl(st.LKPunktSumme / 2));
    if (Ist(code, u"Endnote"))
        return Text(st.EndNote);
    // Only "Notenbereich" can get here, because the check above has let no other name through. A
    // new code added to that check needs its own branch before this line.
    return Text(st.Notenbereich);
}

// Expects a half-year from 1 to 6, which the callers check before. The "Manuell" hours come from
// the absence record, the "Summe" hours from the course data of the student's Laufbahn.
std::optional<Zellwert> Halbjahrwert(const Schueler& s, const QString& basis, qint64 h)
{
    const Fehlstunden& f = *s.Basis->Fehlstd;
    if (Ist(basis, u"Manuell Fehlstd"))
        return Text(Zahl(f.FehlStundenLiefern(h)));
    if (Ist(basis, u"Manuell Fehlstd(unent)"))
        return Text(Zahl(f.UFehlStundenLiefern(h)));
    if (Ist(basis, u"Summe Fehlstd"))
        return Text(Zahl(s.Laufbahn->Fehlstunden(h)));
    if (Ist(basis, u"Summe Fehlstd(unent)"))
        return Text(Zahl(s.Laufbahn->FehlstundenUnent(h)));
    const Zeugniseintrag* e = Zeugnisbasis(basis);
    if (!e)
        return std::nullopt;
    Zellwert w;
    w.Text = ((*s.Zeugnis).*(e->Liefern))(h);
    // Set in both cases: true marks a default standing in for an empty entry, false makes a real
    // entry upright even in an italic column.
    w.Kursiv = w.Text.isEmpty();
    if (w.Text.isEmpty()) {
        const QString vorgabe = (*KUVRADaten::EinstellungZeugnis).*(e->Vorgabe);
        w.Text = e->Kopfnote ? APODatei::KopfZahlInNote(vorgabe) : vorgabe;
    }
    return w;
}
} // namespace

Zellkontext Dokumentkontext(qint64 zeile)
{
    Zellkontext k;
    // The context holds a bare pointer and does not keep the grade system alive, so it should be
    // built when needed and not outlive the rule data. Without rule data the pointer stays null:
    // grade names come out empty and ZellSchreiben stores no grades.
    if (KUVRADaten::APODaten)
        k.Abiturnoten = KUVRADaten::APODaten->NotensystemVonHalbjahr(KUVRADaten::APODaten->HalbjahrMax() + 1).get();
    k.AktuellesHalbjahr = KUVRADaten::AktuellesHalbjahr();
    k.Zeile = zeile;
    return k;
}

Zellwert ZellWert(Schueler& s, const QString& code, const Zellkontext& kontext)
{
    // The prefix forms come first because a module name is free text: "T:Lob-1" would otherwise be
    // taken apart as a half-year code. mid(2) removes the two characters of the prefix.
    if (Beginnt(code, "T:"))
        return Text(FormularBausteine::ErsetzeTextBaustein(code.mid(2), &s));
    if (Beginnt(code, "G:"))
        return Text(FormularBausteine::ErsetzeGlobalBaustein(code.mid(2)));
    // Two steps: the condition module yields a text, and the placeholders in that text are then
    // replaced in turn.
    if (Beginnt(code, "W:"))
        return Text(FormularBausteine::ErsetzeBausteineImText(s.ErsetzeWennBaustein(code.mid(2)), &s));
    // Unlike the forms above, the code is passed on whole, as "FHR" is part of the name.
    if (Beginnt(code, "FHR"))
        return Text(FormularBausteine::ErsetzeFHRBaustein(code, &s));
    if (auto w = Personenwert(s, code, kontext.Zeile))
        return *w;
    if (auto w = Lernleistung(s, code, kontext.Abiturnoten))
        return *w;
    QString basis;
    qint64 nummer = 0;
    // A code of this shape ends the search here, even where the subject is missing and the cell
    // stays blank.
    if (Abiturcode(code, basis, nummer))
        return Abiturfachwert(s, basis, nummer);
    if (auto w = Statistikwert(s, code))
        return *w;
    if (Halbjahrcode(code, kontext.AktuellesHalbjahr, basis, nummer) && GueltigesHalbjahr(nummer))
        if (auto w = Halbjahrwert(s, basis, nummer))
            return *w;
    // An unknown code is no error; the cell shows the default blank.
    return Zellwert {};
}

namespace
{
// Must list the same codes that PersonendatenSchreiben handles. A code missing here is never
// offered for editing by ZelleIstEdierbar; one listed without a branch there would store nothing.
const char16_t* const kPersonenfelder[] = {
    u"Notizen",      u"Ort",        u"Straße",       u"Geburtsort",    u"Konfession",
    u"Postleitzahl", u"Geschlecht", u"Geburtsdatum", u"EintrittDatum", u"ManuellWahl Fehlstd"};

// Whether a rule of ZellSchreiben writes the code. A half-year code without
// a digit stands for the current half-year, which is always one of 1 to 6.
bool HatSchreibregel(const QString& code)
{
    if (Beginnt(code, "T:") || Ist(code, u"Lernleistung Note(kurz)") || Ist(code, u"Lernleistung Punkte"))
        return true;
    for (const char16_t* feld : kPersonenfelder)
        if (Ist(code, feld))
            return true;
    QString basis;
    qint64 n = 0;
    if (Halbjahrcode(code, 1, basis, n))
        return GueltigesHalbjahr(n) &&
            (Ist(basis, u"Manuell Fehlstd") || Ist(basis, u"Manuell Fehlstd(unent)") || Zeugnisbasis(basis));
    // Looks only at the form of the code. Whether the subject exists and may take the grade is
    // decided in ZelleIstEdierbar, which has the student.
    return Abiturcode(code, basis, n) && (IstMuendlich(basis) || IstSchriftlich(basis));
}
} // namespace

bool ZelleIstEdierbar(const Schueler& s, const QString& code)
{
    // The catalogue knows the codes with their enclosing brackets, so they are put back for the
    // lookup.
    if (!FormularBausteine::IstEdierbar(QLatin1Char('<') + code + QLatin1Char('>')) || !HatSchreibregel(code))
        return false;
    if (Ist(code, u"Lernleistung Note(kurz)") || Ist(code, u"Lernleistung Punkte"))
        return s.Abitur->mitLernleistung;
    QString basis;
    qint64 n = 0;
    if (!Abiturcode(code, basis, n))
        return true;
    const AbiturFachPtr fach = (n >= 1 && n <= 4) ? s.Abitur->LiefereAbiturfach(n) : nullptr;
    const bool vorhanden = fach && fach->Vorhanden();
    // For subjects 1 to 3 an oral grade needs an oral examination, while subject 4 takes one as
    // soon as the subject is present. The test of vorhanden comes first and also guards against a
    // null subject.
    if (IstMuendlich(basis))
        return vorhanden && (fach->WirdGeprueft() || n == 4);
    // Subject 4 takes no written grade, so "schriftliche Punkte-A4" cannot be edited while
    // "schriftliche Punkte-A3" can.
    if (IstSchriftlich(basis))
        return vorhanden && n >= 1 && n <= 3;
    return true;
}

namespace
{
// Leaves Geschrieben false and the message at Keine, so a caller neither marks the document nor
// sends anything.
Zellschreibung Abgelehnt(const QString& gespeichert, const QString& grund = QString())
{
    Zellschreibung z;
    z.Angenommen = false;
    z.Editortext = gespeichert;
    z.Grund = grund;
    return z;
}

// The shown and the announced text are separate because they can differ: "ManuellWahl Fehlstd"
// shows J or N but announces what was typed.
Zellschreibung Basis(const QString& code, const QString& editor, const QString& nachricht)
{
    Zellschreibung z;
    z.Editortext = editor;
    z.Nachricht = Zellnachricht::Basisdaten;
    z.Feld = code;
    z.Text = nachricht;
    z.Geschrieben = true;
    return z;
}

} // namespace

std::optional<Zellschreibung> PersonendatenSchreiben(Schueler& s, const QString& code, const QString& text)
{
    Basisdaten& b = *s.Basis;
    // Five free-text fields differ only in the member they fill, so the branches choose a member
    // and one assignment below writes it, blanks included.
    QString Basisdaten::*frei = nullptr;
    if (Ist(code, u"Notizen"))
        frei = &Basisdaten::Merkmal;
    else if (Ist(code, u"Ort"))
        frei = &Basisdaten::Ort;
    else if (Ist(code, u"Straße"))
        frei = &Basisdaten::Strasse;
    else if (Ist(code, u"Geburtsort"))
        frei = &Basisdaten::Geburtsort;
    else if (Ist(code, u"Konfession"))
        frei = &Basisdaten::Konfession;
    if (frei) {
        b.*frei = text;
        return Basis(code, text, text);
    }
    if (Ist(code, u"Postleitzahl")) {
        b.PLZ = Hilfsmittel::NoSpace(text);
        return Basis(code, b.PLZ, b.PLZ);
    }
    QString Basisdaten::*datum = Ist(code, u"Geburtsdatum")    ? &Basisdaten::Geburtstag
                                 : Ist(code, u"EintrittDatum") ? &Basisdaten::SekIIEintritt
                                                               : nullptr;
    if (datum) {
        const QString normal = Hilfsmittel::ErzeugeDatumStringAusString(text);
        // Only a typed text that yields no date is refused. Empty text passes this check, and the
        // old date is then overwritten.
        if (!text.isEmpty() && normal.isEmpty())
            return Abgelehnt(b.*datum);
        b.*datum = normal;
        return Basis(code, normal, normal);
    }
    if (Ist(code, u"Geschlecht")) {
        // A refusal hands back the letter the record holds, in the same form the cell shows.
        if (!b.SetzeGeschlecht(Hilfsmittel::NoSpace(text)))
            return Abgelehnt(GeschlechtBuchstabe(b.Geschlecht));
        // "Weiblich" is kept as "w", and the cell shows that.
        const QString buchstabe = GeschlechtBuchstabe(b.Geschlecht);
        return Basis(code, buchstabe, buchstabe);
    }
    if (Ist(code, u"ManuellWahl Fehlstd")) {
        const QString sauber = Hilfsmittel::NoSpace(text);
        // The call must come before the result is built, since the J or N is read from the record
        // afterwards. No text is refused here.
        s.MListeBasisDatenGeaendert(code, sauber);
        return Basis(code, b.Fehlstd->Manuell ? QStringLiteral("J") : QStringLiteral("N"), sauber);
    }
    return std::nullopt;
}

namespace
{
// A head grade as typed: one of the four words of the rule model in either
// letter case, or its number 1 to 4, blanks around it allowed; the empty
// text clears the entry. Gives the word to store; nothing for any other text.
std::optional<QString> KopfnoteAusEingabe(const QString& eingabe)
{
    const QString text = eingabe.trimmed();
    // A word is returned as typed, apart from the outer blanks, and is turned into its number only
    // on storing. A text such as "2" is no word and goes on to the next lookup, which gives its
    // word.
    if (text.isEmpty() || !APODatei::KopfnoteInZahl(text).isEmpty())
        return text;
    const QString wort = APODatei::KopfZahlInNote(text);
    if (!wort.isEmpty())
        return wort;
    return std::nullopt;
}

// Why a text is no head grade, with the four words and their numbers.
QString Kopfnotengrund(const QString& eingabe)
{
    QStringList noten;
    for (int zahl = 1; zahl <= 4; ++zahl)
        noten << QStringLiteral("%1 (%2)").arg(APODatei::KopfZahlInNote(QString::number(zahl))).arg(zahl);
    // The last entry is taken off so that the sentence can join it with "und" after the
    // comma-separated others.
    const QString letzte = noten.takeLast();
    // All three texts go into one arg call, which replaces in a single pass: a "%2" typed by the
    // user stays as it is and is not filled in.
    return QStringLiteral("„%1“ ist keine Kopfnote: möglich sind %2 und %3.").arg(eingabe, noten.join(u", "), letzte);
}

std::optional<Zellschreibung> HalbjahrSchreiben(Schueler& s, const QString& code, const QString& basis, qint64 h,
                                                const QString& eingabe)
{
    Fehlstunden& f = *s.Basis->Fehlstd;
    const bool fehl = Ist(basis, u"Manuell Fehlstd");
    if (fehl || Ist(basis, u"Manuell Fehlstd(unent)")) {
        // Read before the input is checked, as both refusals below give this value back to the
        // editor.
        const qint64 gespeichert = fehl ? f.FehlStundenLiefern(h) : f.UFehlStundenLiefern(h);
        // Typed hours as every input reads them; what is no hours the
        // record's field can hold is refused with its bound.
        const std::optional<qint64> v = Feldgrenzen::GetippteStunden(eingabe);
        if (!v)
            return Abgelehnt(Zahl(gespeichert), Feldgrenzen::Stundengrund(eingabe));
        // With 10 hours in total and 4 unexcused, a total of 3 and an unexcused count of 11 are
        // both refused, while equal values pass. Raising both from 0 therefore means entering the
        // total first.
        const qint64 stunden = *v;
        // The unexcused hours stay within the total.
        if (fehl ? stunden < f.UFehlStundenLiefern(h) : stunden > f.FehlStundenLiefern(h))
            return Abgelehnt(Zahl(gespeichert));
        if (fehl)
            f.FehlStundenSpeichern(stunden, h);
        else
            f.UFehlstundenSpeichern(stunden, h);
        // Hours are reported as basic data, which makes ZellSchreiben call GeaendertBasis. The
        // report-card branch below marks its own change instead.
        return Basis(code, Zahl(stunden), Zahl(stunden));
    }
    const Zeugniseintrag* e = Zeugnisbasis(basis);
    if (!e)
        return std::nullopt;
    // The cell shows the entry, or the default where it is empty.
    const auto gezeigt = [&] { return Halbjahrwert(s, basis, h)->Text; };
    QString wert = eingabe;
    if (e->Kopfnote) {
        // The record's store operations would keep any other text as an
        // empty entry, which prints the default grade. The editor gets the
        // stored grade back, the empty text for none: left so, the entry
        // stays empty and does not take the default as a grade of its own.
        const std::optional<QString> wort = KopfnoteAusEingabe(eingabe);
        if (!wort)
            return Abgelehnt(((*s.Zeugnis).*(e->Liefern))(h), Kopfnotengrund(eingabe));
        wert = *wort;
    }
    // The record's store operations turn a head-grade word into its number.
    ((*s.Zeugnis).*(e->Speichern))(wert, h);
    s.GeaendertZeugnis();
    Zellschreibung z;
    // Read after storing, so an emptied entry shows the default again. The optional is certain to
    // hold a value, because the base was found in the table above.
    z.Editortext = gezeigt();
    z.Nachricht = Zellnachricht::Zeugnisdaten;
    z.Geschrieben = true;
    return z;
}

std::optional<Zellschreibung> LernleistungSchreiben(Schueler& s, const QString& code, const QString& text,
                                                    const Notensystem& ns)
{
    Abiturdaten& a = *s.Abitur;
    const QString sauber = Hilfsmittel::NoSpace(text);
    QString kurz;
    bool punkte = false;
    if (Ist(code, u"Lernleistung Note(kurz)")) {
        if (!ns.NoteOK(sauber))
            return Abgelehnt(a.NoteLernleistung);
        kurz = sauber;
    } else if (Ist(code, u"Lernleistung Punkte")) {
        punkte = true;
        kurz = ns.PunkteToNote(sauber);
        // A single blank is the answer of PunkteToNote for points it does not know; an empty
        // result is not refused and clears the grade.
        if (kurz == QLatin1String(" "))
            return Abgelehnt(ns.KuerzelToPunkte(a.NoteLernleistung));
    } else {
        return std::nullopt;
    }
    a.NoteLernleistung = kurz;
    // The registration follows the grade: a stored grade registers the learning achievement, an
    // empty one withdraws it.
    a.LernleistungAnmelden(!kurz.isEmpty());
    s.GeaendertAbitur();
    Zellschreibung z;
    // Points are converted back from the stored short form, so the cell shows what the record says
    // and not the typed spelling.
    z.Editortext = punkte ? ns.KuerzelToPunkte(a.NoteLernleistung) : a.NoteLernleistung;
    z.Nachricht = Zellnachricht::Lernleistung;
    z.Text = a.NoteLernleistung;
    z.Geschrieben = true;
    return z;
}

Zellschreibung AbiturSchreiben(Schueler& s, const QString& basis, qint64 n, const QString& text,
                               const Notensystem& ns)
{
    const AbiturFachPtr fach = (n >= 1 && n <= 4) ? s.Abitur->LiefereAbiturfach(n) : nullptr;
    // The cell's value as the record holds it: the stored grade in the
    // code's form, a blank for an oral grade without oral examination.
    const auto gezeigt = [&] { return Abiturfachwert(s, basis, n).Text; };
    Zellschreibung z;
    // Filled before any write, so that the two early exits hand back the unchanged value.
    z.Editortext = gezeigt();
    if (!fach)
        return z;
    const bool schriftlich = basis.startsWith(QLatin1String("schriftliche"), Qt::CaseInsensitive);
    // The written grade is a plain field, but the oral one has to go through its setter.
    auto setze = [&](const QString& kurz) {
        if (schriftlich)
            fach->NoteSchriftlich = kurz;
        else
            fach->SetzeMuendlicheNote(kurz);
    };
    // Rebuilds the announced name in a fixed spelling, since the code itself may come in any
    // letter case.
    const QString art = schriftlich ? QStringLiteral("schriftliche") : QStringLiteral("mündliche");

    if (Ist(basis, u"schriftliche Note(kurz)") || Ist(basis, u"mündliche Note(kurz)")) {
        if (!ns.NoteOK(text))
            return Abgelehnt(gezeigt());
        setze(text);
        z.Feld = art + QStringLiteral(" Note(kurz)");
    } else if (Ist(basis, u"schriftliche Punkte") || Ist(basis, u"mündliche Punkte")) {
        const QString kurz = ns.PunkteToNote(text);
        if (kurz == QLatin1String(" "))
            return Abgelehnt(gezeigt());
        setze(kurz);
        z.Feld = art + QStringLiteral(" Punkte");
    } else if (Ist(basis, u"schriftliche Punkte(kurz)") || Ist(basis, u"mündliche Punkte(kurz)")) {
        // A text that is no whole number names no grade value.
        const auto v = AlsGanzzahl(text);
        // An empty text is no number and is refused as well, so this form cannot clear a grade.
        const QString kurz = v ? ns.WertToKuerzel(*v) : QString();
        if (kurz.isEmpty())
            return Abgelehnt(gezeigt());
        setze(kurz);
        // Announced under the same name as the form without "(kurz)", as both change the same
        // value.
        z.Feld = art + QStringLiteral(" Punkte");
    } else {
        return z;
    }
    // Determines the oral examinations again, which the oral cells show.
    s.GeaendertAbitur();
    // Has to follow GeaendertAbitur: if the subject has no oral examination afterwards, its oral
    // cell is now blank.
    z.Editortext = gezeigt();
    z.Nachricht = Zellnachricht::Abiturdaten;
    z.AbiturFach = n;
    z.Geschrieben = true;
    return z;
}
} // namespace

qint64 Hoechstbytes(const QString& code)
{
    if (Beginnt(code, "T:"))
        return SchuelerTextBaustein::kTextBytes;
    if (Ist(code, u"Notizen"))
        return Basisdaten::kNotizBytes;
    for (const char16_t* feld : {u"Ort", u"Straße", u"Geburtsort", u"Konfession", u"Postleitzahl"})
        if (Ist(code, feld))
            return Basisdaten::kFeldBytes;
    QString basis;
    qint64 h = 0;
    // The half-year plays no part in the limit, so 0 is passed for the current one and the result
    // is not checked. Absence hours have no row in the table and fall through to 0.
    if (Halbjahrcode(code, 0, basis, h) && Zeugnisbasis(basis))
        return Zeugnisdaten::kTextBytes;
    return 0;
}

Zellschreibung ZellSchreiben(Schueler& s, const QString& code, const QString& text, const Zellkontext& kontext)
{
    // Nothing stored: the cell shows again what the record holds.
    const auto nichts = [&] {
        Zellschreibung z;
        z.Editortext = ZellWert(s, code, kontext).Text;
        return z;
    };
    // Everything below relies on this check, such as the subject range and the registered learning
    // achievement; a caller need not repeat it.
    if (!ZelleIstEdierbar(s, code))
        return nichts();
    if (Beginnt(code, "T:")) {
        Zellschreibung z;
        z.Editortext = text;
        z.Nachricht = Zellnachricht::SchuelerText;
        z.Feld = code.mid(2);
        z.Text = text;
        // The record is not touched here: Geschrieben stays false, and the message carries the
        // module name and the text to whoever stores them.
        return z;
    }
    if (auto z = PersonendatenSchreiben(s, code, text)) {
        // A refusal is an answer too and ends the search, but it must not mark the basic data as
        // changed.
        if (z->Geschrieben)
            s.GeaendertBasis();
        return *z;
    }
    QString basis;
    qint64 nummer = 0;
    if (Halbjahrcode(code, kontext.AktuellesHalbjahr, basis, nummer) && GueltigesHalbjahr(nummer))
        if (auto z = HalbjahrSchreiben(s, code, basis, nummer, text)) {
            // Marks only absence hours; a report-card entry was already marked inside
            // HalbjahrSchreiben.
            if (z->Nachricht == Zellnachricht::Basisdaten && z->Geschrieben)
                s.GeaendertBasis();
            return *z;
        }
    // Without the Abitur's grade system no grade can be checked: nothing is stored.
    if (!kontext.Abiturnoten)
        return nichts();
    if (auto z = LernleistungSchreiben(s, code, text, *kontext.Abiturnoten))
        return *z;
    if (Abiturcode(code, basis, nummer))
        return AbiturSchreiben(s, basis, nummer, text, *kontext.Abiturnoten);
    return nichts();
}
} // namespace Listenzelle

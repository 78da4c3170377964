/*
 * Fills the cells of a course list from a student and a course, and takes typed text back into the
 * record. Content codes arrive here without their angle brackets. ZellWert tries the code families
 * in turn: prefixed modules, personal data, course values, report-card texts, Abitur values.
 * ZellSchreiben first asks ZelleIstEdierbar and then hands the text to the writer of the family.
 * Its answer tells the caller what the editor shows, which message to send and whether the row has
 * to be drawn again. Kurskontext supplies the half-years and grade systems to both directions.
 */
#include "lists/Kurszelle.h"

#include "core/Feldgrenzen.h"
#include "core/Hilfsmittel.h"
#include "core/HilfsmittelDatum.h"
#include "core/MengeText.h"
#include "document/KUVRADaten.h"
#include "placeholders/FormularBausteine.h"
#include "rules/APODatei.h"
#include "rules/Darstellung.h"
#include "rules/Notensystem.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/Geschlechter.h"
#include "student/Kurs.h"
#include "student/KursZusatzNoten.h"
#include "student/Schueler.h"
#include "settings/ZusatzNoten.h"
#include "student/Zeugnisdaten.h"

namespace Kurszelle
{
using Listenzelle::Zellwert;

namespace
{
bool Ist(const QString& code, const char16_t* name)
{
    return MengeText::Gleich(code, QStringView(name));
}

bool Beginnt(const QString& code, const char* praefix)
{
    return code.startsWith(QLatin1String(praefix), Qt::CaseInsensitive);
}

Zellwert Text(const QString& text)
{
    Zellwert w;
    w.Text = text;
    return w;
}

bool Defizit(const QString& note, qint64 h)
{
    // An empty grade is no deficit, whatever the half-year.
    return !note.isEmpty() && KUVRADaten::DefizitAnzeigen(note, h);
}

// The additional grade of the course of the kind with that name; nullptr
// when the document has no such kind.
KursZusatzNotePtr Zusatznote(const Kurs& kurs, const QString& name)
{
    const auto& arten = KUVRADaten::BasisZusatzNoten;
    if (!arten || !kurs.ZusatzNoten)
        return nullptr;
    // The index of a kind in the document is also the index of its grade in the course, so the
    // lookup by name ends in a lookup by number. The first kind with a matching name wins.
    for (qint64 i = 0; i <= arten->MaxZusatzNoten(); ++i) {
        const auto art = arten->ZeigeZusatzNote(i);
        if (art && art->Bezeichnung.compare(name, Qt::CaseInsensitive) == 0)
            return kurs.ZusatzNoten->ZeigeZusatzNote(i);
    }
    return nullptr;
}

std::optional<Zellwert> Personendaten(const Schueler& s, const QString& code, qint64 zeile)
{
    // The reverse form uses all first names here; the call-name forms of the
    // year-group lists show nothing in a course list.
    if (Ist(code, u"Vorname Name"))
        return Text(s.Basis->Vornamen + QLatin1Char(' ') + s.Basis->Name);
    if (Ist(code, u"Name, Rufname") || Ist(code, u"Rufname Name"))
        return std::nullopt;
    // An empty result means that the code is no personal data, and ZellWert goes on to the next
    // family.
    return Listenzelle::Personenwert(s, code, zeile);
}

// The names must match the branches of Kurswert: ZellWert dereferences that result without a test,
// so a name listed only here would read an empty optional.
bool IstKurscode(const QString& code)
{
    for (const char16_t* c : {u"Fachzeichen", u"Note", u"Note(kurz)", u"Punkte", u"Punkte(kurz)", u"Fehlstd",
                              u"Fehlstd(unent)", u"Hinweis", u"Kurszeichen"})
        if (Ist(code, c))
            return true;
    return false;
}

std::optional<Zellwert> Kurswert(const Kurs& k, const QString& code, const Kurskontext& kontext)
{
    const APODateiPtr& apo = KUVRADaten::APODaten;
    // The deficit is judged by the stored grade and not by the text shown, so the name, short and
    // points forms of one grade are marked alike.
    const auto defizit = [&](const QString& text) {
        Zellwert w = Text(text);
        w.Defizit = Defizit(k.Note, kontext.AktuellesHalbjahr);
        return w;
    };
    if (Ist(code, u"Fachzeichen"))
        return Text(apo ? apo->FachDarstellung(*k.Markierung).Zeichen : QString());
    if (Ist(code, u"Kurszeichen"))
        return Text(apo ? apo->KursDarstellung(*k.Markierung).Zeichen : QString());
    // Without a grade system the name form shows "--", while the short form below needs none and
    // shows the stored grade.
    if (Ist(code, u"Note"))
        return defizit(kontext.Noten ? kontext.Noten->KuerzelToName(k.Note) : QStringLiteral("--"));
    if (Ist(code, u"Note(kurz)"))
        return defizit(k.Note);
    // The points forms in the grade system of the list's half-year.
    const NotensystemPtr system = apo ? apo->NotensystemVonHalbjahr(kontext.Semester) : nullptr;
    if (Ist(code, u"Punkte"))
        return defizit(system ? system->KuerzelToPunkte(k.Note) : QString());
    // Without a grade system this form shows "0", whereas "Punkte" stays empty.
    if (Ist(code, u"Punkte(kurz)"))
        return defizit(QString::number(system ? system->KuerzelToWertUeberNull(k.Note) : 0));
    if (Ist(code, u"Fehlstd"))
        return Text(QString::number(k.Fehl));
    if (Ist(code, u"Fehlstd(unent)"))
        return Text(QString::number(k.UnentFehl));
    if (Ist(code, u"Hinweis"))
        return Text(k.ZusatzInfo);
    return std::nullopt;
}

std::optional<Zellwert> Zeugniswert(const Schueler& s, const QString& code, qint64 h)
{
    using Leser = QString (Zeugnisdaten::*)(qint64) const;
    // Each row pairs a code with the member function that reads its text, so a further report-card
    // text needs only a new row.
    static const std::pair<const char16_t*, Leser> kLeser[] = {
        {u"Unterrichtsveranstaltungen", &Zeugnisdaten::UnterrichtsveranstaltungLiefern},
        {u"Bemerkungen", &Zeugnisdaten::BemerkungenLiefern},
        {u"außerunterrichtliches Engagement", &Zeugnisdaten::AusserunterrichtLiefern},
        {u"Leistungsbereitschaft", &Zeugnisdaten::LeistungLiefern},
        {u"Zuverlässigkeit/Sorgfalt", &Zeugnisdaten::SorgfaltLiefern},
        {u"Sozialverhalten", &Zeugnisdaten::SozialverhaltenLiefern},
    };
    for (const auto& [name, leser] : kLeser)
        if (Ist(code, name))
            return Text(((*s.Zeugnis).*leser)(h));
    return std::nullopt;
}

// The groups set how a cell behaves. A is plain text; B and C belong to the written exam, D and E
// to the oral one, and these four can show a deficit. Only C and E, the short and points forms,
// control the text field and can be written.
enum class Abiturgruppe { Keine, A, B, C, D, E };

Abiturgruppe GruppeVon(const QString& code)
{
    for (const char16_t* c : {u"Durchschnitt", u"ZwischenPunkte", u"AbiturPunkte", u"Ausgleich", u"wird geprüft",
                              u"angesetzt", u"freiwillig"})
        if (Ist(code, c))
            return Abiturgruppe::A;
    // The full grade name stands apart from its short and points forms because it is shown but
    // cannot be typed.
    if (Ist(code, u"schriftliche Note"))
        return Abiturgruppe::B;
    if (Ist(code, u"schriftliche Note(kurz)") || Ist(code, u"schriftliche Punkte") ||
        Ist(code, u"schriftliche Punkte(kurz)"))
        return Abiturgruppe::C;
    if (Ist(code, u"mündliche Note"))
        return Abiturgruppe::D;
    if (Ist(code, u"mündliche Note(kurz)") || Ist(code, u"mündliche Punkte") || Ist(code, u"mündliche Punkte(kurz)"))
        return Abiturgruppe::E;
    return Abiturgruppe::Keine;
}

Zellwert Abiturwert(Schueler& s, const Kurs* k, const QString& code, Abiturgruppe g)
{
    Zellwert w;
    const bool textfeldGruppe = g == Abiturgruppe::C || g == Abiturgruppe::E;
    // A missing course counts as 0, the same as a course that is no Abitur subject; both end in
    // the empty cell below.
    const qint64 n = k ? k->Abiturfach() : 0;
    const AbiturFachPtr fach = n > 0 ? s.Abitur->LiefereAbiturfach(n) : nullptr;
    if (!fach) {
        // Only the groups with a text field switch it off; for the others the field keeps its
        // default.
        if (textfeldGruppe)
            w.Textfeld = false;
        return w;
    }
    const QString wert = FormularBausteine::ErsetzeAbiturfachBaustein(code, fach.get(), &s);
    switch (g) {
    case Abiturgruppe::A: w.Text = wert; break;
    case Abiturgruppe::B:
    case Abiturgruppe::C:
        w.Text = wert;
        // The deficit rests on the stored written grade even when points are shown, and is asked
        // for the fixed half-year 6, not for that of the list.
        w.Defizit = Defizit(fach->NoteSchriftlich, 6);
        if (g == Abiturgruppe::C)
            w.Textfeld = true;
        break;
    case Abiturgruppe::D:
    case Abiturgruppe::E:
        // Without an oral examination the cell stays empty, even if the subject returns a grade.
        if (fach->WirdGeprueft()) {
            w.Text = wert;
            w.Defizit = Defizit(fach->NoteMuendlich(), 6);
        }
        if (g == Abiturgruppe::E)
            w.Textfeld = fach->WirdGeprueft();
        break;
    case Abiturgruppe::Keine: break;
    }
    return w;
}
} // namespace

Kurskontext Dokumentkontext(qint64 semester, const QString& fach, qint64 zeile)
{
    Kurskontext k;
    k.Fach = fach;
    if (const APODateiPtr& apo = KUVRADaten::APODaten) {
        // get() passes on a plain pointer that keeps nothing alive: the context relies on the
        // rules holding the grade system for as long as it is used.
        k.Noten = apo->NotensystemVonHalbjahr(semester).get();
        // The Abitur grades use the system of the half-year after the last one: with a maximum of
        // 6, that of 7.
        k.Abiturnoten = apo->NotensystemVonHalbjahr(apo->HalbjahrMax() + 1).get();
    }
    k.Semester = semester;
    k.AktuellesHalbjahr = KUVRADaten::AktuellesHalbjahr();
    k.Zeile = zeile;
    return k;
}

Zellwert ZellWert(Schueler& s, const Kurs* kurs, const QString& code, const Kurskontext& kontext)
{
    // The two prefix characters are cut off before the lookup: "T:Lob" asks for the module "Lob".
    if (Beginnt(code, "T:"))
        return Text(FormularBausteine::ErsetzeTextBaustein(code.mid(2), &s));
    if (Beginnt(code, "G:"))
        return Text(FormularBausteine::ErsetzeGlobalBaustein(code.mid(2)));
    if (Beginnt(code, "Z:")) {
        const KursZusatzNotePtr z = kurs ? Zusatznote(*kurs, code.mid(2)) : nullptr;
        // No course, no kind of that name and no grade for it all give the same empty cell.
        if (!z)
            return Text(QString());
        Zellwert w = Text(z->Note);
        w.Defizit = Defizit(z->Note, kontext.AktuellesHalbjahr);
        return w;
    }
    if (auto w = Personendaten(s, code, kontext.Zeile))
        return *w;
    // Kurswert takes the course by reference, so the family is recognised first and a missing
    // course is answered here.
    if (IstKurscode(code)) {
        // Without a course of the subject the student has no such value.
        if (!kurs)
            return Zellwert {};
        return *Kurswert(*kurs, code, kontext);
    }
    // These texts follow the current half-year of the document, not the semester of the list.
    if (auto w = Zeugniswert(s, code, kontext.AktuellesHalbjahr))
        return *w;
    if (const Abiturgruppe g = GruppeVon(code); g != Abiturgruppe::Keine)
        return Abiturwert(s, kurs, code, g);
    // An unknown code gives an empty cell, not an error.
    return Zellwert {};
}

Markierungsstil Kursstil(const Kurs* kurs)
{
    Markierungsstil stil;
    // The lookup below needs both the marking and the rules; if anything is missing, the default
    // style is returned.
    if (!kurs || !kurs->Markierung || !KUVRADaten::APODaten)
        return stil;
    const Darstellung d = KUVRADaten::APODaten->KursDarstellung(*kurs->Markierung);
    stil.Fett = d.fett;
    stil.Kursiv = d.kursiv;
    stil.Unterstrichen = d.unterstrichen;
    stil.Farbe = d.Farbe;
    return stil;
}

bool ZelleIstEdierbar(const Schueler& s, const Kurs* kurs, const QString& code)
{
    // FormularBausteine knows the codes with their brackets, so they are put back. Its answer can
    // only rule a cell out; the tests below decide what a course list can really store.
    if (!FormularBausteine::IstEdierbar(QLatin1Char('<') + code + QLatin1Char('>')))
        return false;
    if (Beginnt(code, "T:"))
        return true;
    // The additional grade is stored with the course, so without one there is no place for it.
    if (Beginnt(code, "Z:"))
        return kurs != nullptr;
    // Personal data belong to the student and have to be tested before the course is required.
    for (const char16_t* c : {u"Notizen", u"Postleitzahl", u"Ort", u"Straße", u"Geburtsdatum", u"Geburtsort",
                              u"Konfession", u"Geschlecht", u"EintrittDatum"})
        if (Ist(code, c))
            return true;
    if (!kurs)
        return false;
    // "Note" is absent because the full grade name is only shown; a grade is typed in its short or
    // points form.
    for (const char16_t* c : {u"Note(kurz)", u"Punkte", u"Punkte(kurz)", u"Fehlstd", u"Fehlstd(unent)", u"Hinweis"})
        if (Ist(code, c))
            return true;
    const Abiturgruppe g = GruppeVon(code);
    const qint64 n = kurs->Abiturfach();
    // Written grades are taken for the Abitur subjects 1 to 3 only; subject 4 is refused here.
    if (g == Abiturgruppe::C)
        return n >= 1 && n <= 3;
    if (g == Abiturgruppe::E) {
        const AbiturFachPtr fach = n > 0 ? s.Abitur->LiefereAbiturfach(n) : nullptr;
        // Subject 4 takes an oral grade in any case, subjects 1 to 3 only when an oral examination
        // is due: subject 2 without one stays closed.
        return fach && (n == 4 || fach->WirdGeprueft());
    }
    // Report-card texts, absences by hand and the learning achievement have
    // no write rule in a course list: a typed value would be lost.
    return false;
}

const Listensortierung::Regeltafel& Sortierregeln()
{
    // The table is built at the first call and shared by reference afterwards.
    static const Listensortierung::Regeltafel tafel = [] {
        Listensortierung::Regeltafel t;
        t.Keine = {QStringLiteral("lfd. Nr")};
        t.NotenName = {QStringLiteral("Note"), QStringLiteral("Lernleistung Note"),
                       QStringLiteral("schriftliche Note")};
        t.NotenKuerzel = {QStringLiteral("Note(kurz)"), QStringLiteral("Lernleistung Note(kurz)"),
                          QStringLiteral("schriftliche Note(kurz)"), QStringLiteral("mündliche Note(kurz)")};
        // The absences of a course list are "Fehlstd" and "Fehlstd(unent)";
        // as text "10" would sort before "9".
        t.Zahl = {QStringLiteral("Fehlstd"),
                  QStringLiteral("Fehlstd(unent)"),
                  QStringLiteral("Fehlstunden"),
                  QStringLiteral("Fehlstunden (unent)"),
                  QStringLiteral("Punkte"),
                  QStringLiteral("Punkte(kurz)"),
                  QStringLiteral("Lernleistung Punkte"),
                  QStringLiteral("Lernleistung Punkte(kurz)"),
                  QStringLiteral("ZwischenSumme"),
                  QStringLiteral("AbiturSumme"),
                  QStringLiteral("GKSumme"),
                  QStringLiteral("LKSumme"),
                  QStringLiteral("LKSumme(einfach)"),
                  QStringLiteral("GesamtSumme"),
                  QStringLiteral("Endnote"),
                  QStringLiteral("schriftliche Punkte"),
                  QStringLiteral("schriftliche Punkte(kurz)"),
                  QStringLiteral("mündliche Punkte"),
                  QStringLiteral("mündliche Punkte(kurz)"),
                  QStringLiteral("Durchschnitt"),
                  QStringLiteral("AuswahlDurchschnitt")};
        t.Listenfolge = {QStringLiteral("Name"), QStringLiteral("Name, Vorname")};
        t.Deutsch = {QStringLiteral("Vorname"), QStringLiteral("Vornamen"), QStringLiteral("Vorname Name"),
                     QStringLiteral("Rufname")};
        t.Datum = {QStringLiteral("Geburtsdatum"), QStringLiteral("EintrittDatum")};
        return t;
    }();
    return tafel;
}

int VergleichNoten(const Notensystem& noten, const QString& a, const QString& b)
{
    // Equal texts need no lookup. Different names of the same value also count as equal below.
    if (a == b)
        return 0;
    const qint64 va = noten.NameToWert(a);
    const qint64 vb = noten.NameToWert(b);
    if (va == vb)
        return 0;
    // The order is descending, so the better value comes first: 13 against 10 returns -1 and
    // places a before b.
    return va < vb ? 1 : -1;
}

namespace
{
// The editor gets the stored value back in place of the typed one. An empty grund means a refusal
// without an explanation.
Kursschreibung Abgelehnt(const QString& gespeichert, const QString& grund = QString())
{
    Kursschreibung z;
    z.Angenommen = false;
    z.Abgelehnt = true;
    z.Editortext = gespeichert;
    z.Grund = grund;
    return z;
}

// These phrases are passed to the refusal texts of the grade system to say which grades are meant.
const QString kHalbjahr = QStringLiteral("dieses Halbjahres");
const QString kAbitur = QStringLiteral("des Abiturs");

// The editor text and the message text may differ: after typed points the editor shows points
// while the message carries the short grade. Feld is left to the callers that need it.
Kursschreibung Geschrieben(Kursnachricht nachricht, const QString& editor, const QString& text, bool zeileNeu)
{
    Kursschreibung z;
    z.Editortext = editor;
    z.Nachricht = nachricht;
    z.Text = text;
    z.Geschrieben = true;
    z.ZeileNeu = zeileNeu;
    return z;
}

std::optional<Kursschreibung> PersonendatenSchreiben(Schueler& s, const QString& code, const QString& text)
{
    Basisdaten& b = *s.Basis;
    // The gender: the editor shows the stored letter, the message carries
    // the typed text without blanks.
    if (Ist(code, u"Geschlecht")) {
        const QString sauber = Hilfsmittel::NoSpace(text);
        if (!b.SetzeGeschlecht(sauber))
            return Abgelehnt(Geschlechter::ToString(b.Geschlecht).left(1));
        // The letter is read after the setter has run, so the editor shows the new value.
        Kursschreibung z =
            Geschrieben(Kursnachricht::Basisdaten, Geschlechter::ToString(b.Geschlecht).left(1), sauber, false);
        z.Feld = code;
        return z;
    }
    // The other personal data are written as in the year-group lists.
    const std::optional<Listenzelle::Zellschreibung> liste = Listenzelle::PersonendatenSchreiben(s, code, text);
    // Three outcomes are kept apart: no personal data, which lets the caller try the course; a
    // refused text; and a stored one.
    if (!liste)
        return std::nullopt;
    if (!liste->Angenommen)
        return Abgelehnt(liste->Editortext);
    Kursschreibung z = Geschrieben(Kursnachricht::Basisdaten, liste->Editortext, liste->Text, false);
    z.Feld = code;
    return z;
}

std::optional<Kursschreibung> KursSchreiben(Schueler& s, Kurs& k, const QString& code, const QString& text,
                                            const QString& fach, const Notensystem& noten)
{
    // All grade forms end here, so the message carries the short grade whichever form was typed.
    // The row is drawn again because its other grade cells derive from the same k.Note.
    const auto note = [&](const QString& kurz, const QString& editor) {
        k.Note = kurz;
        s.GeaendertLaufbahn(fach);
        return Geschrieben(Kursnachricht::FachNote, editor, kurz, true);
    };
    if (Ist(code, u"Note(kurz)")) {
        if (!noten.NoteOK(text))
            return Abgelehnt(k.Note, noten.Ablehnungsgrund(false, text, kHalbjahr));
        return note(text, text);
    }
    if (Ist(code, u"Punkte")) {
        const QString kurz = noten.PunkteToNote(text);
        // PunkteToNote reports unknown points by a single blank, while WertToKuerzel further down
        // uses an empty text; the two tests cannot be exchanged.
        if (kurz == QLatin1String(" "))
            return Abgelehnt(noten.KuerzelToPunkte(k.Note), noten.Ablehnungsgrund(true, text, kHalbjahr));
        k.Note = kurz;
        return note(kurz, noten.KuerzelToPunkte(kurz));
    }
    if (Ist(code, u"Punkte(kurz)")) {
        // A text that is no whole number names no grade value.
        bool ok = false;
        // " 9 " is read as 9; "9a" or an empty text leaves ok false and is refused like an unknown
        // value.
        const qint64 v = text.trimmed().toLongLong(&ok);
        const QString kurz = ok ? noten.WertToKuerzel(v) : QString();
        if (kurz.isEmpty())
            return Abgelehnt(QString::number(noten.KuerzelToWertUeberNull(k.Note)),
                             noten.WertAblehnungsgrund(text, kHalbjahr));
        // The number is derived again from the stored grade, so the editor shows what a later
        // ZellWert would show.
        return note(kurz, QString::number(noten.KuerzelToWertUeberNull(kurz)));
    }
    const bool fehl = Ist(code, u"Fehlstd");
    if (fehl || Ist(code, u"Fehlstd(unent)")) {
        // One branch serves both kinds of hours; fehl selects the field for reading, checking and
        // writing.
        const qint64 gespeichert = fehl ? k.Fehl : k.UnentFehl;
        // Typed hours as every input reads them; what is no hours the
        // course's field can hold is refused with its bound.
        const std::optional<qint64> v = Feldgrenzen::GetippteStunden(text);
        if (!v)
            return Abgelehnt(QString::number(gespeichert), Feldgrenzen::Stundengrund(text));
        // With 10 hours in total and 4 unexcused, a total of 3 and an unexcused count of 11 are
        // refused, while 4 and 10 just pass. To raise both, the total has to be entered first.
        const qint64 stunden = *v;
        // The unexcused hours stay within the total.
        if (fehl ? stunden < k.UnentFehl : stunden > k.Fehl)
            return Abgelehnt(QString::number(gespeichert));
        (fehl ? k.Fehl : k.UnentFehl) = stunden;
        s.GeaendertLaufbahn(false);
        return Geschrieben(Kursnachricht::KursFehl, QString::number(stunden), QString::number(stunden), false);
    }
    if (Ist(code, u"Hinweis")) {
        k.ZusatzInfo = text;
        s.GeaendertLaufbahn(false);
        return Geschrieben(Kursnachricht::KursInfo, text, text, false);
    }
    return std::nullopt;
}

// ZellSchreiben calls this only for codes of the groups C and E. The chain below relies on that:
// its last branch takes whatever is left as the short points form.
Kursschreibung AbiturSchreiben(Schueler& s, const Kurs& k, const QString& code, const QString& text,
                               const Notensystem& ns)
{
    const qint64 n = k.Abiturfach();
    const AbiturFachPtr fach = n > 0 ? s.Abitur->LiefereAbiturfach(n) : nullptr;
    // The cell's value as the record holds it: the stored grade in the
    // code's form, a blank for an oral grade without oral examination.
    const auto gezeigt = [&] { return Abiturwert(s, &k, code, GruppeVon(code)).Text; };
    if (!fach) {
        // No exam subject takes the value.
        Kursschreibung z;
        // Angenommen is cleared without setting Abgelehnt, which sets this case apart from a wrong
        // text: there is no reason to report.
        z.Angenommen = false;
        z.Editortext = gezeigt();
        return z;
    }
    // The beginning of the code decides between the written and the oral grade for all three
    // forms.
    const bool schriftlich = code.startsWith(QLatin1String("schriftliche"), Qt::CaseInsensitive);
    const auto setze = [&](const QString& kurz) {
        if (schriftlich)
            fach->NoteSchriftlich = kurz;
        else
            fach->SetzeMuendlicheNote(kurz);
    };
    const QString art = schriftlich ? QStringLiteral("schriftliche") : QStringLiteral("mündliche");
    Kursschreibung z;
    if (Ist(code, u"schriftliche Note(kurz)") || Ist(code, u"mündliche Note(kurz)")) {
        // The grade system passed in is the one for the Abitur, so a text valid for the half-year
        // may be refused here.
        if (!ns.NoteOK(text))
            return Abgelehnt(gezeigt(), ns.Ablehnungsgrund(false, text, kAbitur));
        setze(text);
        z.Feld = art + QStringLiteral(" Note(kurz)");
    } else if (Ist(code, u"schriftliche Punkte") || Ist(code, u"mündliche Punkte")) {
        const QString kurz = ns.PunkteToNote(text);
        if (kurz == QLatin1String(" "))
            return Abgelehnt(gezeigt(), ns.Ablehnungsgrund(true, text, kAbitur));
        setze(kurz);
        z.Feld = art + QStringLiteral(" Punkte");
    } else {
        bool ok = false;
        const qint64 v = text.trimmed().toLongLong(&ok);
        const QString kurz = ok ? ns.WertToKuerzel(v) : QString();
        if (kurz.isEmpty())
            return Abgelehnt(gezeigt(), ns.WertAblehnungsgrund(text, kAbitur));
        setze(kurz);
        // Both points forms report the same field name, without "(kurz)".
        z.Feld = art + QStringLiteral(" Punkte");
    }
    // The order counts: the need for an oral examination is settled before gezeigt reads the cell,
    // because an oral value is blank unless WirdGeprueft holds.
    s.GeaendertAbitur();
    // A written grade can make the oral exam due or needless.
    s.ErmittleMuendlichePruefung();
    // "9" is kept as "09" where the grade system writes it so.
    z.Editortext = gezeigt();
    z.Nachricht = Kursnachricht::Abiturdaten;
    z.AbiturFach = n;
    // A new written grade can fill or empty the oral cells of the same row, so one cell is not
    // enough.
    z.ZeileNeu = true;
    return z;
}
} // namespace

qint64 Hoechstbytes(const QString& code)
{
    // The limit is in bytes, so a text with umlauts reaches it with fewer characters.
    return Ist(code, u"Hinweis") ? Kurs::kZusatzInfoBytes : Listenzelle::Hoechstbytes(code);
}

Kursschreibung ZellSchreiben(Schueler& s, Kurs* kurs, const QString& code, const QString& text,
                             const Kurskontext& kontext)
{
    // Nothing stored: the cell shows again what the record holds.
    Kursschreibung nichts;
    // Taken before anything is written, this answer holds the old value and serves every path that
    // stores nothing.
    nichts.Editortext = ZellWert(s, kurs, code, kontext).Text;
    if (!ZelleIstEdierbar(s, kurs, code)) {
        // An Abitur code of a course that is no Abitur subject takes nothing.
        const Abiturgruppe g = GruppeVon(code);
        // Other codes that cannot be edited return with Angenommen at its default, so the cell
        // just shows its old value again.
        if (g == Abiturgruppe::C || g == Abiturgruppe::E)
            nichts.Angenommen = false;
        return nichts;
    }
    if (Beginnt(code, "T:")) {
        Kursschreibung z = nichts;
        z.Editortext = text;
        // The text is not stored here: the answer names the module in Feld and carries the text,
        // and the caller has to act on the message.
        z.Nachricht = Kursnachricht::SchuelerText;
        z.Feld = code.mid(2);
        z.Text = text;
        return z;
    }
    // This comes before the test for a course, since personal data can be typed without one.
    if (auto z = PersonendatenSchreiben(s, code, text))
        return *z;
    if (!kurs)
        return nichts;
    if (Beginnt(code, "Z:")) {
        const KursZusatzNotePtr zn = Zusatznote(*kurs, code.mid(2));
        // Without the grade system of the half-year no grade can be checked.
        if (!zn || !kontext.Noten)
            return nichts;
        if (!kontext.Noten->NoteOK(text))
            return Abgelehnt(zn->Note, kontext.Noten->Ablehnungsgrund(false, text, kHalbjahr));
        // The grade is kept as typed, because NoteOK has accepted it in its short form.
        zn->Note = text;
        s.GeaendertLaufbahn(false);
        return Geschrieben(Kursnachricht::Zusatznote, text, text, true);
    }
    // An Abitur code gives an empty result here and moves on to the Abitur branch, which checks
    // against its own grade system.
    if (kontext.Noten)
        if (auto z = KursSchreiben(s, *kurs, code, text, kontext.Fach, *kontext.Noten))
            return *z;
    if (!kontext.Abiturnoten)
        return nichts;
    const Abiturgruppe g = GruppeVon(code);
    if (g == Abiturgruppe::C || g == Abiturgruppe::E)
        return AbiturSchreiben(s, *kurs, code, text, *kontext.Abiturnoten);
    return nichts;
}
} // namespace Kurszelle

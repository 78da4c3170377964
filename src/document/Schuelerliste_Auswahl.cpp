// The read-only queries of the student list: selections by subject and
// marking condition, students under a condition of the student selection,
// counts among a set of students, and the matching of outside records.

#include "document/Schuelerliste.h"

#include "core/HilfsmittelDatum.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "student/Geschlechter.h"
#include "student/Markierungsbedingung.h"
#include "student/Schueler.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <utility>

namespace
{
// The subject's present course of the half-year, or nullptr.
KursPtr BelegterKurs(const Schueler& s, const QString& fach, qint64 h)
{
    // A student without a Laufbahn is treated like one who does not have the subject, so callers
    // need to test only the returned pointer.
    const FachDatenPtr f = s.Laufbahn ? s.Laufbahn->FindeFachdaten(fach) : nullptr;
    if (!f || !f->KursVorhanden(h))
        return nullptr;
    return f->KursZeigen(h);
}

// Without a present course in the half-year, or without markings on it, the answer is false before
// the condition text is looked at. So even an empty condition selects only students who take the
// subject in that half-year.
bool ErfuelltBedingung(const Schueler& s, const QString& fach, const QString& bedingung, qint64 h)
{
    const KursPtr kurs = BelegterKurs(s, fach, h);
    // A group opened by "[" without its "]" is taken to the end of the text,
    // so every condition is evaluated in one pass over its groups.
    return kurs && kurs->Markierung && Markierungsbedingung::Erfuellt(bedingung, *kurs->Markierung, true);
}

// The subject carries the marking, as a subject marking or, where the rule
// file keeps the Abitur markings with the courses, on one of its courses.
bool FachMarkiert(const Schueler& s, const QString& fach, qint64 markierung)
{
    const FachDatenPtr f = s.Laufbahn ? s.Laufbahn->FindeFachdaten(fach) : nullptr;
    if (!f)
        return false;
    if (f->Fachmarkierung && f->Fachmarkierung->Enthalten(markierung))
        return true;
    // Half-years count from 1 up to and including HalbjahrMax(). The first marked course settles
    // the answer, so the callers that count students count each one once.
    for (qint64 h = 1; h <= f->HalbjahrMax(); ++h) {
        const KursPtr kurs = f->KursZeigen(h);
        // KursZeigen is called here without asking KursVorhanden first, as BelegterKurs does, so
        // the course's own flag has to be tested.
        if (kurs && kurs->vorhanden && kurs->IstMarkiert(markierung))
            return true;
    }
    return false;
}

// The leading decimal number of a value ("10,5" gives 10, "abc" 0); values
// beyond 64 bits are held at the bound.
qint64 FuehrendeZahl(const QString& text)
{
    qsizetype i = 0;
    bool negativ = false;
    // A sign counts only as the very first character and blanks are not skipped: "-12" gives -12,
    // while " 12" gives 0.
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negativ = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 zahl = 0;
    const qint64 grenze = std::numeric_limits<qint64>::max();
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        const qint64 ziffer = text.at(i).unicode() - '0';
        // The bound is tested before multiplying, because a signed overflow would be undefined.
        // With 922337203685477580 read so far, a following 7 still gives exactly the largest
        // value, while an 8 is held at the bound. Once there, further digits change nothing.
        zahl = zahl > (grenze - ziffer) / 10 ? grenze : zahl * 10 + ziffer;
    }
    // Negating cannot overflow, as zahl is at most the largest qint64; the lowest result is
    // therefore one above the type's minimum.
    return negativ ? -zahl : zahl;
}

// The order behind "<" and ">" for texts. It follows German rules instead of character codes, by
// which "Ä" would come after "Z".
QCollator TextOrdnung()
{
    QCollator c(QLocale(QLocale::German, QLocale::Germany));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

// Equality of names and identifiers in the direct searches. Only letter case is ignored: "MÜLLER"
// equals "Müller", but a leading blank makes a difference. Two empty texts are equal, which is why
// the searches refuse empty search texts beforehand.
bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

// --- selection queries ----------------------------------------------------------

MengePtr Schuelerliste::LiefereSchuelerAuswahl(const QString& fach, const QString& bedingung, qint64 h,
                                               const Menge& apoVersionen) const
{
    auto ergebnis = std::make_shared<Menge>();
    // Only a shortcut, since no student could pass the version test below. The result is an empty
    // set, not a null pointer, as in the other selections.
    if (apoVersionen.Leer())
        return ergebnis;
    for (const auto& s : zSchueler)
        if (apoVersionen.Enthalten(s->Basis->APOVersion) && ErfuelltBedingung(*s, fach, bedingung, h))
            ergebnis->Einfuegen(s->internID);
    return ergebnis;
}

// The same selection without regard to the students' APOVersion.
MengePtr Schuelerliste::LiefereSchuelerAuswahl(const QString& fach, const QString& bedingung, qint64 h) const
{
    auto ergebnis = std::make_shared<Menge>();
    for (const auto& s : zSchueler)
        if (ErfuelltBedingung(*s, fach, bedingung, h))
            ergebnis->Einfuegen(s->internID);
    return ergebnis;
}

// Asks for one marking by its number instead of evaluating a condition text, and takes the course
// from the student's LiefereKurs rather than from BelegterKurs.
MengePtr Schuelerliste::LiefereSchuelerAuswahl(const Menge& schueler, const QString& fach, qint64 markierung,
                                               qint64 h) const
{
    auto ergebnis = std::make_shared<Menge>();
    for (const auto& s : zSchueler) {
        // The walk goes over the list, not over the given set, so an ID in the set that belongs to
        // no listed student is dropped from the result.
        if (!schueler.Enthalten(s->internID))
            continue;
        const KursPtr kurs = s->LiefereKurs(fach, h);
        if (kurs && kurs->IstMarkiert(markierung))
            ergebnis->Einfuegen(s->internID);
    }
    return ergebnis;
}

// The result is a subset of the given students, so the result of one selection can be passed in
// here to narrow it by a further condition. The type of the third argument, text or number,
// decides between this overload and the one above.
MengePtr Schuelerliste::LiefereSchuelerAuswahl(const Menge& schueler, const QString& fach, const QString& bedingung,
                                               qint64 h) const
{
    auto ergebnis = std::make_shared<Menge>();
    for (const auto& s : zSchueler)
        if (schueler.Enthalten(s->internID) && ErfuelltBedingung(*s, fach, bedingung, h))
            ergebnis->Einfuegen(s->internID);
    return ergebnis;
}

// --- students under a condition ---------------------------------------------------

MengePtr Schuelerliste::LiefereSchuelerUnterBedingung(const QString& feld, const QString& vergleicher,
                                                      const QString& wert) const
{
    // The kind decides how a field is compared; fields of one kind share a branch of the switch
    // below and are told apart there by name.
    enum class Art { Text, Geschlecht, Datum, Fehlstunden, FehlstundenUnent, Unbekannt };
    // The field names in the order in which they are tested; the first equal one wins.
    static const QList<QPair<QString, Art>> felder = {
        {QStringLiteral("Kennung"), Art::Text},
        {QStringLiteral("Name"), Art::Text},
        {QStringLiteral("Vorname"), Art::Text},
        {QStringLiteral("Vornamen"), Art::Text},
        {QStringLiteral("Rufname"), Art::Text},
        {QStringLiteral("Straße"), Art::Text},
        {QStringLiteral("Notizen"), Art::Text},
        {QStringLiteral("Postleitzahl"), Art::Text},
        {QStringLiteral("Ort"), Art::Text},
        {QStringLiteral("Geburtsort"), Art::Text},
        {QStringLiteral("Konfession"), Art::Text},
        {QStringLiteral("Geburtsdatum"), Art::Datum},
        {QStringLiteral("Geschlecht"), Art::Geschlecht},
        {QStringLiteral("EintrittDatum"), Art::Datum},
        {QStringLiteral("Summe Fehlstd"), Art::Fehlstunden},
        {QStringLiteral("Summe Fehlstd(unent)"), Art::FehlstundenUnent},
    };
    // -1 stands for "no such field". The loop condition ends the search at the first hit, and
    // letter case is ignored, so "ort" finds "Ort".
    qsizetype nummer = -1;
    for (qsizetype i = 0; i < felder.size() && nummer < 0; ++i)
        if (Vergleich(felder.at(i).first, feld))
            nummer = i;
    const Art art = nummer < 0 ? Art::Unbekannt : felder.at(nummer).second;
    // The spelling of the table is kept, not the caller's, because the branches below compare the
    // name exactly. A field given as "ort" would otherwise miss its branch.
    const QString name = nummer < 0 ? QString() : felder.at(nummer).first;

    auto ergebnis = std::make_shared<Menge>();
    // An unknown field selects nobody, rather than leaving the students unfiltered.
    if (art == Art::Unbekannt)
        return ergebnis;

    const QDateTime wertDatum = art == Art::Datum ? Hilfsmittel::ErzeugeDateTimeAusString(wert) : QDateTime();
    // Only whole numbers are compared: for the value "10,5" the condition ">" is tested against 10
    // and is met from 11 on. A value without leading digits counts as 0.
    const qint64 wertZahl = FuehrendeZahl(wert);
    // Without a loaded rule file no half-year is added up, so each sum below stays 0 and a
    // condition such as "<" with 5 is met by the whole list.
    const qint64 halbjahrMax = KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrMax() : 0;

    for (const auto& s : zSchueler) {
        const Basisdaten& b = *s->Basis;
        bool treffer = false;
        switch (art) {
        case Art::Text: {
            // The last branch takes whatever name is left, which is Konfession at present. A new
            // text field in the table needs its own branch here, or it would be compared with the
            // Konfession.
            QString text;
            if (name == QLatin1String("Kennung"))
                text = s->SchildKennung;
            else if (name == QLatin1String("Name"))
                text = b.Name;
            else if (name == QLatin1String("Vorname") || name == QLatin1String("Vornamen"))
                text = b.Vornamen;
            else if (name == QLatin1String("Rufname"))
                text = b.Rufname;
            else if (name == QStringLiteral("Straße"))
                text = b.Strasse;
            else if (name == QLatin1String("Notizen"))
                text = b.Merkmal;
            else if (name == QLatin1String("Postleitzahl"))
                text = b.PLZ;
            else if (name == QLatin1String("Ort"))
                text = b.Ort;
            else if (name == QLatin1String("Geburtsort"))
                text = b.Geburtsort;
            else
                text = b.Konfession;
            treffer = Vergleich(text, vergleicher, wert);
            break;
        }
        case Art::Geschlecht: treffer = Vergleich(Geschlechter::ToString(b.Geschlecht), vergleicher); break;
        case Art::Datum: {
            // A student without a valid date, or a value that is no valid
            // date, does not meet the condition.
            const QDateTime datum = Hilfsmittel::ErzeugeDateTimeAusString(
                name == QLatin1String("Geburtsdatum") ? b.Geburtstag : b.SekIIEintritt);
            // This break leaves the switch, not the loop: treffer stays false and the next student
            // follows.
            if (!datum.isValid() || !wertDatum.isValid())
                break;
            // Dates know just these three comparisons; with another one, such as "enthält",
            // treffer stays false.
            if (vergleicher == QLatin1String("<"))
                treffer = datum < wertDatum;
            else if (vergleicher == QLatin1String(">"))
                treffer = datum > wertDatum;
            else if (vergleicher == QLatin1String("="))
                treffer = datum == wertDatum;
            break;
        }
        case Art::Fehlstunden:
        case Art::FehlstundenUnent: {
            qint64 summe = 0;
            // A student without a Laufbahn keeps the sum 0 and is still compared, so such a
            // student meets the condition "=" with 0.
            for (qint64 h = 1; s->Laufbahn && h <= halbjahrMax; ++h)
                summe += art == Art::Fehlstunden ? s->Laufbahn->Fehlstunden(h) : s->Laufbahn->FehlstundenUnent(h);
            treffer = Vergleich(summe, vergleicher, wertZahl);
            break;
        }
        case Art::Unbekannt: break;
        }
        if (treffer)
            ergebnis->Einfuegen(s->internID);
    }
    return ergebnis;
}

// Compares a text field by the comparison's name. An unknown name gives false, so it selects
// nobody.
bool Schuelerliste::Vergleich(const QString& feld, const QString& vergleicher, const QString& wert)
{
    // "enthält" searches as the set type does, without regard to letter case;
    // the empty value is contained in every text.
    if (vergleicher == QStringLiteral("enthält"))
        return feld.contains(wert, Qt::CaseInsensitive);
    // With an empty value this is never true, since the empty text is contained in each field.
    if (vergleicher == QStringLiteral("enthält nicht"))
        return !feld.contains(wert, Qt::CaseInsensitive);
    // Equality goes through the two-argument overload and ignores only letter case; the collator
    // is used for the order alone.
    if (vergleicher == QLatin1String("="))
        return Vergleich(feld, wert);
    // Fields are ordered as texts even where they hold digits: the Postleitzahl "10115" comes
    // before "9", because the first characters decide.
    if (vergleicher == QLatin1String("<"))
        return TextOrdnung().compare(feld, wert) < 0;
    if (vergleicher == QLatin1String(">"))
        return TextOrdnung().compare(feld, wert) > 0;
    return false;
}

// The counterpart for numbers, used for the sums of missed hours. The text comparisons "enthält"
// and "enthält nicht" give false here.
bool Schuelerliste::Vergleich(qint64 feld, const QString& vergleicher, qint64 wert)
{
    if (vergleicher == QLatin1String("<"))
        return feld < wert;
    if (vergleicher == QLatin1String("="))
        return feld == wert;
    if (vergleicher == QLatin1String(">"))
        return feld > wert;
    return false;
}

// Offers the file's own equality to the class. It serves both for the "=" of text fields and for
// finding a field name in the table of LiefereSchuelerUnterBedingung.
bool Schuelerliste::Vergleich(const QString& a, const QString& b)
{
    return Gleich(a, b);
}

// --- counts among a set of students -------------------------------------------------

qint64 Schuelerliste::SchuelerAnzahlDrittesFach(const Menge& schueler, const QString& fach) const
{
    // Counts students, not marked courses: one whose subject carries the marking in four
    // half-years adds 1. The whole Laufbahn is searched, so no half-year is asked for.
    qint64 anzahl = 0;
    for (const auto& s : zSchueler)
        if (schueler.Enthalten(s->internID) && FachMarkiert(*s, fach, 3))
            ++anzahl;
    return anzahl;
}

// Counted independently of the third subject: a student whose subject carries both markings would
// be included in both counts.
qint64 Schuelerliste::SchuelerAnzahlViertesFach(const Menge& schueler, const QString& fach) const
{
    qint64 anzahl = 0;
    for (const auto& s : zSchueler)
        if (schueler.Enthalten(s->internID) && FachMarkiert(*s, fach, 4))
            ++anzahl;
    return anzahl;
}

// Unlike the two counts above, this looks only at the present course of one half-year; a marking
// on the subject itself is not consulted.
qint64 Schuelerliste::KlausurSchueler(const Menge& schueler, const QString& fach, qint64 h) const
{
    qint64 anzahl = 0;
    for (const auto& s : zSchueler) {
        if (!schueler.Enthalten(s->internID))
            continue;
        const KursPtr kurs = BelegterKurs(*s, fach, h);
        if (kurs && kurs->IstMarkiert(5))
            ++anzahl;
    }
    return anzahl;
}

qint64 Schuelerliste::SchuelerMitGeschlecht(qint64 geschlecht, const Menge& schueler) const
{
    qint64 anzahl = 0;
    for (const auto& s : zSchueler)
        if (schueler.Enthalten(s->internID) && s->Basis->Geschlecht == geschlecht)
            ++anzahl;
    return anzahl;
}

// --- matching by name and identifiers -------------------------------------------------

qint64 Schuelerliste::LiefereNummerbyKennung(const QString& kennung) const
{
    // An empty Kennung would equal that of the first student who has none, so it is answered with
    // 0, "not found".
    if (kennung.isEmpty())
        return 0;
    // The answer of the search is taken only when it is marked as sure; otherwise the walk over
    // the list decides.
    if (const Kennungsfund fund = KennungSuchen(kennung); fund.sicher)
        return fund.position;
    // The index counts from 0, the returned position from 1, which leaves 0 free for "not found".
    // Of several holders the first in the list wins.
    for (qint64 i = 0; i < zSchueler.size(); ++i)
        if (Gleich(zSchueler.at(i)->SchildKennung, kennung))
            return i + 1;
    return 0;
}

// Looks for a student other than the one with the given ID who carries the Kennung. A null result
// means that no such student was found, or that the Kennung is empty.
std::shared_ptr<Schueler> Schuelerliste::KennungDoppelt(qint64 id, const QString& kennung) const
{
    if (kennung.isEmpty())
        return nullptr;
    if (const Kennungsfund fund = KennungSuchen(kennung); fund.sicher)
        return fund.schueler && fund.schueler->internID != id ? fund.schueler : nullptr;
    for (const auto& s : zSchueler)
        if (s->internID != id && Gleich(s->SchildKennung, kennung))
            return s;
    return nullptr;
}

namespace
{
// The match of a name key: each field equal but for letter case, nothing
// trimmed or normalised; without a birth date any birth date matches.
bool NamePasst(const Basisdaten& b, const QString& name, const QString& vornamen, const QString* geburtstag)
{
    // A null pointer leaves the birth date out, while a pointer to an empty text demands an empty
    // one. Dates are compared as texts, so "1.2.2005" does not match "01.02.2005".
    return Gleich(b.Name, name) && Gleich(b.Vornamen, vornamen) && (!geburtstag || Gleich(b.Geburtstag, *geburtstag));
}
} // namespace

qint64 Schuelerliste::NamenSuche(const QString& name, const QString& vornamen, const QString* geburtstag) const
{
    // One of the two names is enough for a search; the other must then be empty in the student
    // too. A birth date alone finds nobody.
    if (name.isEmpty() && vornamen.isEmpty())
        return 0;
    if (const Namensfund fund = NamenIndexSuchen(name, vornamen, geburtstag); fund.sicher)
        return fund.position;
    // Reached only when the index gave no sure answer. It applies the same NamePasst and also
    // takes the first match, so both ways lead to the same student.
    for (qint64 i = 0; i < zSchueler.size(); ++i)
        if (NamePasst(*zSchueler.at(i)->Basis, name, vornamen, geburtstag))
            return i + 1;
    return 0;
}

// Distinguishes two kinds of failure: a sure 0 means that nobody matches and ends the search,
// while an empty Namensfund makes NamenSuche walk over the list itself.
Schuelerliste::Namensfund Schuelerliste::NamenIndexSuchen(const QString& name, const QString& vornamen,
                                                          const QString* geburtstag) const
{
    // At most two passes: if the first is overtaken by a rebuild, the second asks the new index.
    // The limit keeps repeated rebuilds from looping for ever.
    for (int versuch = 0; versuch < 2 && zNachNamen.Bereit(zSchueler); ++versuch) {
        // A copy: finding a position may build the indexes afresh.
        const QList<std::shared_ptr<Schueler>> kandidaten = zNachNamen.Traeger(Namensschluessel(name, vornamen));
        qint64 erste = 0;
        bool aktuell = true;
        for (const std::shared_ptr<Schueler>& s : kandidaten) {
            // Finding a position built the indexes afresh: asked again.
            if (!zNachNamen.Gueltig()) {
                aktuell = false;
                break;
            }
            // A candidate is matched by what it carries now, so one whose
            // name was changed in place is not found by the name it had.
            if (!NamePasst(*s->Basis, name, vornamen, geburtstag))
                continue;
            // Of several students with the name the first in list order.
            const qint64 p = LiefereNummerbyID(s->internID);
            // The position must lead to the very same object, not just to an equal ID; otherwise
            // the index and the list disagree and the walk has to decide. Testing p < 1 first
            // keeps at() from getting a negative index.
            if (p < 1 || zSchueler.at(p - 1) != s)
                return {};
            // 0 means that nothing is found yet. Candidates at positions 7 and 3 set erste to 7
            // and then to 3, whatever order the index gives them in.
            if (erste == 0 || p < erste)
                erste = p;
        }
        // An interrupted pass has not seen all candidates, so its erste is thrown away and the
        // next pass starts from 0.
        if (aktuell)
            return {erste, true};
    }
    return {};
}

qint64 Schuelerliste::LiefereNummerbyNamenSchluessel(const QString& name, const QString& vornamen,
                                                     const QString& geburtstag) const
{
    // The address is passed even for an empty birth date, which is then compared and not ignored;
    // to ignore it, callers use the overload without the parameter.
    return NamenSuche(name, vornamen, &geburtstag);
}

qint64 Schuelerliste::LiefereNummerbyNamenSchluessel(const QString& name, const QString& vornamen) const
{
    return NamenSuche(name, vornamen, nullptr);
}

// Walks over the list without an index and returns the first holder, letter case aside. An empty
// text is refused, as it would match students who have no BID.
std::shared_ptr<Schueler> Schuelerliste::LiefereSchuelerbyBID(const QString& bid) const
{
    if (bid.isEmpty())
        return nullptr;
    for (const auto& s : zSchueler)
        if (Gleich(s->BID, bid))
            return s;
    return nullptr;
}

// Works like the search by BID. The identifier is compared as plain text, so one written with
// braces does not match the same one without them.
std::shared_ptr<Schueler> Schuelerliste::LiefereSchuelerbyGUID(const QString& guid) const
{
    if (guid.isEmpty())
        return nullptr;
    for (const auto& s : zSchueler)
        if (Gleich(s->GUID, guid))
            return s;
    return nullptr;
}

std::shared_ptr<Schueler> Schuelerliste::LiefereSchuelerbyName(const QString& name, const QString& vornamen,
                                                               const QString& geburtstag) const
{
    const qint64 p = NamenSuche(name, vornamen, &geburtstag);
    // Positions start at 1 and 0 means "not found", so Stelle is asked only for a position that
    // was found.
    return p > 0 ? Stelle(p) : nullptr;
}

std::shared_ptr<Schueler> Schuelerliste::LiefereSchuelerbyName(const QString& name, const QString& vornamen) const
{
    // Of several students with the same names the first in the list is returned, with no sign that
    // there are more.
    const qint64 p = NamenSuche(name, vornamen, nullptr);
    return p > 0 ? Stelle(p) : nullptr;
}

// --- matching of import records -------------------------------------------------

QString Schuelerliste::Schluesseltext(const QString& text)
{
    // Composed again after folding, so that a folded letter and its mark
    // stand as one character whichever form the text came in.
    return text.trimmed()
        .normalized(QString::NormalizationForm_C)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_C);
}

namespace
{
const QString& NameVon(const Schueler& s)
{
    // The function returns a reference, so the empty text must outlive the call; a local or
    // temporary one would leave the caller with a dangling reference.
    static const QString keiner;
    return s.Basis ? s.Basis->Name : keiner;
}

// Has the same signature as NameVon, so that SchluesselSuchen can take either of them as its
// pointer to the field.
const QString& KennungVon(const Schueler& s)
{
    return s.SchildKennung;
}
} // namespace

// A student without Basis gives no key at all, which is distinct from the empty key of an empty
// name. The key must be formed as in SchluesselSuchen, or index and search would not meet.
std::optional<QString> Schuelerliste::SchluesselnameVon(const Schueler& schueler)
{
    if (!schueler.Basis)
        return std::nullopt;
    return Schluesseltext(schueler.Basis->Name);
}

std::optional<QString> Schuelerliste::SchluesselkennungVon(const Schueler& schueler)
{
    return Schluesseltext(schueler.SchildKennung);
}

// Finds all students whose field has the same key as the text. The index and the field function
// must belong to the same field, since each answer of the index is checked against what the
// function reads.
QList<std::shared_ptr<Schueler>> Schuelerliste::SchluesselSuchen(Schuelerindex& index,
                                                                  const QString& (*feld)(const Schueler&),
                                                                  const QString& text) const
{
    const QString schluessel = Schluesseltext(text);
    // An empty key, also from a text of blanks only, finds nobody instead of all students whose
    // field is empty.
    if (schluessel.isEmpty())
        return {};
    // Both the check of the index and the walk at the end use this test, so the two ways accept
    // the same students.
    const auto passt = [&](const Schueler& s) { return Schluesseltext(feld(s)) == schluessel; };
    QList<std::shared_ptr<Schueler>> treffer;
    bool beantwortet = false;
    for (int versuch = 0; versuch < 2 && !beantwortet && index.Bereit(zSchueler); ++versuch) {
        treffer = index.Traeger(schluessel);
        // A student whose field was changed in place without notice: the
        // index is built afresh and asked again.
        beantwortet = std::all_of(treffer.cbegin(), treffer.cend(), [&](const auto& s) { return passt(*s); });
        // Discarded after a failed second pass as well, so the outdated index is not left for the
        // next search; this one then ends with the walk.
        if (!beantwortet)
            index.Verwerfen();
    }
    // Nobody or a single student needs no ordering, which spares the search for positions. An
    // empty answer counts as answered, since all_of is true for an empty list.
    if (beantwortet && treffer.size() < 2)
        return treffer;
    // Several students in list order, by their positions where the list has
    // each where it says; otherwise, and where the index cannot answer, a
    // walk over the list.
    if (beantwortet) {
        QList<std::pair<qint64, std::shared_ptr<Schueler>>> stellen;
        for (const std::shared_ptr<Schueler>& s : std::as_const(treffer)) {
            const qint64 p = LiefereNummerbyID(s->internID);
            // One student who is not where the list says makes the whole order doubtful, so the
            // index's answer is given up in favour of the walk.
            if (p < 1 || zSchueler.at(p - 1) != s) {
                beantwortet = false;
                break;
            }
            stellen.append({p, s});
        }
        if (beantwortet) {
            // Only the positions are compared: students found at 12 and 4 are returned as 4, 12,
            // the order the walk would give.
            std::sort(stellen.begin(), stellen.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            treffer.clear();
            for (const auto& [p, s] : std::as_const(stellen))
                treffer.append(s);
            return treffer;
        }
    }
    // What the index delivered may still be in here; without clearing, the walk would append the
    // same students a second time.
    treffer.clear();
    for (const auto& s : zSchueler)
        if (passt(*s))
            treffer.append(s);
    return treffer;
}

// Returns all holders of the name, regardless of first names and birth date. Unlike in NamenSuche,
// surrounding blanks and the composition of letters make no difference.
QList<std::shared_ptr<Schueler>> Schuelerliste::NamensTraeger(const QString& name) const
{
    return SchluesselSuchen(zNachSchluesselname, &NameVon, name);
}

// The same search over the Kennung; several holders are all returned in list order, where
// LiefereNummerbyKennung gives one position.
QList<std::shared_ptr<Schueler>> Schuelerliste::KennungsTraeger(const QString& kennung) const
{
    return SchluesselSuchen(zNachSchluesselkennung, &KennungVon, kennung);
}

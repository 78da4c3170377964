// The student under check: set and number expressions of the check language.

#include "student/Pruefling.h"

#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "rules/Kursraster.h"
#include "rules/Pruefungen.h"
#include "rules/Regeltext.h"
#include "rules/Zahlwerte.h"
#include "student/Regelanwendung.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"

#include <array>
#include <cmath>
#include <limits>

namespace
{
// Codes of the statement recogniser.
constexpr qint64 CodePunkte = 37;
constexpr qint64 CodeAbipunkte = 38;
constexpr qint64 CodeFeststellung = 39;

// An empty text answers false, so the operator loops below end cleanly when an expression runs to
// the end of its text.
bool BeginntMit(const QString& text, char c)
{
    return !text.isEmpty() && text.at(0) == QLatin1Char(c);
}

// Letters after "abipunkte" compare like every text of the program, without
// regard to letter case.
bool BeginntMitBuchstabe(const QString& text, char c)
{
    return !text.isEmpty() && text.at(0).toUpper() == QLatin1Char(c);
}
} // namespace

// The three parts are created empty and are never null here, but the regulation version stays
// unset: APO() throws until one is assigned, and CacheVorbereiten leaves the bit tables off.
Pruefling::Pruefling()
    : Basis(std::make_shared<Basisdaten>())
    , Laufbahn(std::make_shared<LaufbahnDaten>())
    , Abitur(std::make_shared<Abiturdaten>())
{
}

// The parts are shared with the record, so a change made through this object shows there. The
// version and the change flag are taken over at this moment only. zSchueler is a plain pointer
// that owns nothing, so the record must outlive this object.
Pruefling::Pruefling(Schueler& schueler)
    : Basis(schueler.Basis)
    , Laufbahn(schueler.Laufbahn)
    , Abitur(schueler.Abitur)
    , zAktuelleAPO(schueler.zAktuelleAPO)
    , zGeaendertBasis(schueler.zGeaendertBasis)
    , zSchueler(&schueler)
{
}

Pruefling::Tiefe::Tiefe(Pruefling& p)
    : zP(p)
{
    if (++zP.zTiefe > MaxTiefe) {
        // No destructor runs for an object whose constructor throws, so the count is taken back
        // here. With 200 levels open, the next one raises it to 201, drops it to 200 and throws;
        // the guards already standing then unwind it to 0.
        --zP.zTiefe;
        throw APOFehler(Regeltext::Beschaedigt(
            QStringLiteral("Eine Prüfbedingung ist tiefer als %1 Stufen geschachtelt.").arg(MaxTiefe)));
    }
}

const std::shared_ptr<APOGost>& Pruefling::APO() const
{
    if (!zAktuelleAPO)
        throw APOFehler(QStringLiteral("Für die Schülerin bzw. den Schüler ist keine APO-Version eingestellt."));
    return zAktuelleAPO;
}

qint64 Pruefling::HalbjahrMax()
{
    if (!APOHalter::APODaten)
        throw APOFehler(QStringLiteral("Es ist keine APO-Datei geladen."));
    return APOHalter::APODaten->HalbjahrMax();
}

bool Pruefling::Element(QString& text, QString& element)
{
    // A negative end means that no closed group stands at the front. That case goes to
    // PruefeGruppe for the error; otherwise the end found here is handed on to Eingeklammert.
    const qsizetype ende = Pruefungen::GruppenEnde(text);
    if (ende < 0)
        Regeltext::PruefeGruppe(text, QStringLiteral("einer Prüfbedingung"));
    return Pruefungen::Eingeklammert(text, element, ende);
}

qint64 Pruefling::Zahl(QString& text)
{
    // The lexer holds an overlong run at the largest value; here such a run
    // is refused, before the lexer reads it.
    qsizetype p = 0;
    // Leading zeros do not count towards the length, so a long run such as twenty zeros followed
    // by 5 is still the number 5. Nothing is cut here; LiesZahl reads the untouched text from its
    // start.
    while (p < text.size() && text.at(p) == QLatin1Char('0'))
        ++p;
    qsizetype ende = p;
    while (ende < text.size() && text.at(ende) >= QLatin1Char('0') && text.at(ende) <= QLatin1Char('9'))
        ++ende;
    // Texts of equal length made of digits compare like their numbers, so 19 digits can be checked
    // without converting them: 9223372036854775807 passes and 9223372036854775808 is refused. The
    // message quotes at most 40 digits.
    const qsizetype ziffern = ende - p;
    if (ziffern > 19 || (ziffern == 19 && QStringView(text).mid(p, 19) > QLatin1String("9223372036854775807")))
        throw APOFehler(Regeltext::Beschaedigt(
            QStringLiteral("Die Zahl »%1« einer Prüfbedingung ist zu groß.").arg(text.mid(p, ziffern).left(40))));
    return Pruefungen::LiesZahl(text);
}

qint64 Pruefling::PunktSumme(const Kursraster& raster)
{
    qint64 summe = 0;
    for (qint64 h = 1; h <= 6; ++h) {
        // Half-year 0 carries no points and is not visited, even when the filter names it. A
        // subject admitted in half-years 3 and 4 adds both values.
        if (!raster.Halbjahre->Enthalten(h))
            continue;
        for (qint64 i = 0; i <= Laufbahn->FachdatenMax(); ++i) {
            const FachDatenPtr fach = Laufbahn->FachdatenZeigen(i);
            const KursPtr kurs = fach->KursZeigen(h);
            if (Regelanwendung::KursMoeglich(raster, fach->Fachkuerzel, kurs, h))
                summe += kurs->Wert(h);
        }
    }
    return summe;
}

MengePtr Pruefling::FachMenge(Kursraster& raster)
{
    if (!raster.Fachbeschreibung.isEmpty()) {
        // Evaluating an expression cuts it from its text, so it works on a copy and the
        // description stays in the grid. The resulting subjects are written into the caller's
        // grid, where the checks below read them.
        QString beschreibung = raster.Fachbeschreibung;
        raster.Faecher = ErmittleMenge(beschreibung);
    }
    // Without half-years there is no course to look at: the subject itself is judged, once per
    // row.
    if (raster.Halbjahre->Leer()) {
        auto ergebnis = std::make_shared<Menge>();
        for (qint64 i = 0; i <= Laufbahn->FachdatenMax(); ++i) {
            const FachDatenPtr fach = Laufbahn->FachdatenZeigen(i);
            if (Regelanwendung::FachMoeglich(raster, *fach))
                ergebnis->Einfuegen(fach->Fachkuerzel);
        }
        return ergebnis;
    }
    // The result starts as the whole subject list and is narrowed half-year by half-year. It has
    // to be a clone, because Schnitt changes the set in place and the list belongs to the version.
    MengePtr ergebnis = APO()->APOFaecher->Clone();
    // A subject belongs to the result when it qualifies in every half-year of
    // the filter; 0 stands for the lower secondary stage and its languages.
    for (qint64 h = 0; h <= 6; ++h) {
        if (!raster.Halbjahre->Enthalten(h))
            continue;
        // Within one half-year the hits are united, so one qualifying row is enough for its
        // subject; across half-years they are intersected. With half-years 3 and 4 in the filter,
        // a subject that qualifies only in 3 enters at 3 and drops out at 4.
        Menge erfuellt;
        if (h == 0) {
            const FremdsprachenPtr& sprachen = Basis->Sprachen;
            for (qint64 p = 1; sprachen && p <= sprachen->Anzahl(); ++p) {
                const SprachKursPtr sprache = sprachen->ZeigeSprache(p);
                if (sprache && Regelanwendung::SekIKursMoeglich(raster, *sprache))
                    erfuellt.Einfuegen(sprache->Fach);
            }
        } else {
            for (qint64 i = 0; i <= Laufbahn->FachdatenMax(); ++i) {
                const FachDatenPtr fach = Laufbahn->FachdatenZeigen(i);
                if (Regelanwendung::KursMoeglich(raster, fach->Fachkuerzel, fach->KursZeigen(h), h))
                    erfuellt.Einfuegen(fach->Fachkuerzel);
            }
        }
        ergebnis->Schnitt(erfuellt);
    }
    return ergebnis;
}

MengePtr Pruefling::ErmittleMenge(QString& text)
{
    // Only an outermost call prepares the tables. A nested call finds zTiefe above 0, and during a
    // check run zImLauf keeps the tables of the run; rebuilding them midway would pull them from
    // under the evaluation that uses them.
    if (zTiefe == 0 && !zImLauf)
        CacheVorbereiten();
    if (zCache) {
        std::vector<size_t> reihenfolge;
        MengeBits(text, &reihenfolge);
        // The set is rebuilt from its text form, with a comma in front and one behind each
        // element, in the order MengeBits recorded. This keeps the element order the same as on
        // the text path.
        QString elemente(QStringLiteral(","));
        for (const size_t p : reihenfolge) {
            elemente += zCache->Fach(p);
            elemente += QLatin1Char(',');
        }
        return std::make_shared<Menge>(elemente);
    }
    const Tiefe tiefe(*this);
    auto ergebnis = std::make_shared<Menge>();
    QChar operation = QLatin1Char('+');
    for (;;) {
        // The whole subject list is the neutral start of an intersection. It also confines each
        // term to subjects of the version, whatever a factor contributes.
        MengePtr term = APO()->APOFaecher->Clone();
        for (;;) {
            MengePtr faktor;
            if (BeginntMit(text, '(')) {
                QString element;
                Element(text, element);
                faktor = ErmittleMenge(element);
            } else if (Pruefungen::IstFeststellung(text)) {
                faktor = FeststellungMenge(text);
            } else {
                Kursraster raster(APO());
                raster.Decodiere(text);
                faktor = FachMenge(raster);
            }
            term->Schnitt(*faktor);
            if (!BeginntMit(text, '*'))
                break;
            text.remove(0, 1);
        }
        // "*" binds tighter than "+" and "-", which apply from left to right: A+B*C is A united
        // with the intersection of B and C, while A-B+B has the elements of B in it again.
        if (operation == QLatin1Char('+'))
            ergebnis->MengeEinfuegen(*term);
        else
            ergebnis->MengeEntnehmen(*term);
        if (!BeginntMit(text, '+') && !BeginntMit(text, '-'))
            return ergebnis;
        operation = text.at(0);
        text.remove(0, 1);
    }
}

float Pruefling::ErmittleZahl(QString& text)
{
    if (zTiefe == 0 && !zImLauf)
        CacheVorbereiten();
    const Tiefe tiefe(*this);
    float ergebnis = 0;
    QChar operation = QLatin1Char('+');
    // A factor that reads nothing keeps the value of the one before it.
    float faktor = 0;
    for (;;) {
        // Starting from 1 with "*" lets the first factor pass through unchanged, so it needs no
        // case of its own.
        float term = 1;
        QChar faktorOperation = QLatin1Char('*');
        for (;;) {
            const qint64 anweisung = Pruefungen::WelcheAnweisung(text);
            if (anweisung == CodePunkte) {
                QString filter;
                Element(text, filter);
                // Both ways give the same sum: with the tables the decoded filter is taken from
                // the cache, without them the filter text is decoded into a grid of its own.
                if (zCache) {
                    faktor = static_cast<float>(FilterPunkte(*zCache->Decodiere(*APO(), filter)));
                } else {
                    Kursraster raster(APO());
                    raster.Decodiere(filter);
                    faktor = static_cast<float>(PunktSumme(raster));
                }
            } else if (anweisung == CodeAbipunkte) {
                const bool schriftlich = BeginntMitBuchstabe(text, 'S');
                if (schriftlich || BeginntMitBuchstabe(text, 'M')) {
                    text.remove(0, 1);
                    const qint64 n = Zahl(text);
                    // The record holds the subjects 1 to 4.
                    const AbiturFachPtr fach = Abitur && n >= 1 && n <= 4 ? Abitur->LiefereAbiturfach(n) : nullptr;
                    if (!fach)
                        throw APOFehler(Regeltext::Beschaedigt(
                            QStringLiteral("Eine Prüfbedingung nennt das Abiturfach %1, das es nicht gibt.").arg(n)));
                    // S reads the written and M the oral value, so S2 is the written result of the
                    // second Abitur subject. A missing subject is an error, whereas a missing
                    // Abitur record under L simply counts as 0.
                    faktor = static_cast<float>(schriftlich ? fach->WertSchriftlich() : fach->WertMuendlich());
                } else if (BeginntMitBuchstabe(text, 'L')) {
                    text.remove(0, 1);
                    faktor = Abitur ? static_cast<float>(Abitur->WertLernleistung()) : 0.0f;
                }
            } else if (anweisung == CodeFeststellung) {
                faktor = FeststellungWert(text);
            } else if (BeginntMit(text, '(')) {
                QString element;
                Element(text, element);
                faktor = ErmittleZahl(element);
            } else if (BeginntMit(text, '[')) {
                QString element;
                Element(text, element);
                // Square brackets turn a set into the number of its subjects. Only the count
                // matters, so no order is requested from MengeBits.
                faktor =
                    static_cast<float>(zCache ? MengeBits(element, nullptr).count() : ErmittleMenge(element)->Anzahl());
            } else {
                // Text without digits reads as 0 and is left uncut, which is how a leading sign
                // works: "-3" first gives the term 0, then the loop meets "-" and subtracts 3, for
                // a result of -3.
                faktor = static_cast<float>(Zahl(text));
            }

            // Quotients in double precision, stored in single precision: "/"
            // rounds (halves away from zero), "\" keeps the fraction.
            if (faktorOperation == QLatin1Char('*'))
                term = term * faktor;
            else if (faktorOperation == QLatin1Char('/'))
                term = Zahlwerte::Einfach(std::round(static_cast<double>(term) / static_cast<double>(faktor)));
            else
                term = Zahlwerte::Einfach(static_cast<double>(term) / static_cast<double>(faktor));

            // Factors are taken strictly from left to right, with rounding at each "/": 7/2 gives
            // 4 and 7\2 gives 3.5, so 7/2*2 is 8 but 7\2*2 is 7.
            if (!BeginntMit(text, '*') && !BeginntMit(text, '/') && !BeginntMit(text, '\\'))
                break;
            faktorOperation = text.at(0);
            text.remove(0, 1);
        }
        if (operation == QLatin1Char('+'))
            ergebnis = ergebnis + term;
        else
            ergebnis = ergebnis - term;
        if (!BeginntMit(text, '+') && !BeginntMit(text, '-'))
            return ergebnis;
        operation = text.at(0);
        text.remove(0, 1);
    }
}

float Pruefling::ZahlFuerSchueler(QString& text)
{
    // Nested as deep as an outermost evaluation; the tables stay, for the
    // run is on.
    struct Ebene
    {
        // The reference lets the destructor put the old depth back on every way out, including an
        // exception. The old value is copied before the reset below, so the guards of the
        // interrupted evaluation still count down correctly.
        qint64& tiefe;
        const qint64 vorher;
        ~Ebene() { tiefe = vorher; }
    } const ebene {zTiefe, zTiefe};
    zTiefe = 0;
    // The qualified call bypasses any override in a derived class, so the formula runs as it would
    // on a plain object.
    return Pruefling::ErmittleZahl(text);
}

void Pruefling::CacheVorbereiten()
{
    // The pointer is cleared first and set only at the very end. Every early return therefore
    // leaves it null, and the evaluation falls back to the texts instead of meeting half-filled
    // tables.
    zCache = nullptr;
    zNoten.clear();
    zKurse.clear();
    zMarkierungsbits.clear();
    zFaecher.clear();
    if (!zAktuelleAPO || !Laufbahn)
        return;
    Kursrastercache& cache = zAktuelleAPO->Filtercache();
    if (!cache.Bereit(*zAktuelleAPO))
        return;
    // Positions refer to the subject list the cache holds. They are kept from one evaluation to
    // the next and looked up again only when the cache reports another state or a row's
    // abbreviation has changed.
    if (cache.Stand() != zCacheStand) {
        zZeilen.clear();
        zSprachen.clear();
        zCacheStand = cache.Stand();
    }
    // A subject is held by its position when a set finds it as that element
    // and nowhere else: no commas in it, no blanks around it.
    const auto finden = [&cache](std::vector<Fachposition>& liste, size_t i, const QString& kuerzel) {
        if (i >= liste.size())
            liste.resize(i + 1);
        Fachposition& eintrag = liste[i];
        // A null text marks an entry never filled. Qt treats null and empty strings as equal, so
        // the null test is needed here, and an empty abbreviation is stored below as a non-null
        // text to count as filled.
        if (eintrag.kuerzel.isNull() || eintrag.kuerzel != kuerzel) {
            if (kuerzel.contains(QLatin1Char(',')) || kuerzel.trimmed().size() != kuerzel.size())
                return false;
            eintrag.kuerzel = kuerzel.isNull() ? QStringLiteral("") : kuerzel;
            eintrag.position = cache.Position(kuerzel);
        }
        return true;
    };
    const qint64 zeilen = Laufbahn->FachdatenMax() + 1;
    for (qint64 i = 0; i < zeilen; ++i) {
        const FachDatenPtr fach = Laufbahn->FachdatenZeigen(i);
        if (!fach || !finden(zZeilen, static_cast<size_t>(i), fach->Fachkuerzel))
            return;
    }
    // Cuts off entries left from a longer course path. FilterBits and FilterPunkte take the number
    // of rows from this size, so it must match the tables built below.
    zZeilen.resize(static_cast<size_t>(zeilen));
    const FremdsprachenPtr& sprachen = Basis ? Basis->Sprachen : nullptr;
    const qint64 anzahl = sprachen ? sprachen->Anzahl() : 0;
    for (qint64 p = 1; p <= anzahl; ++p) {
        const SprachKursPtr sprache = sprachen->ZeigeSprache(p);
        if (sprache && !finden(zSprachen, static_cast<size_t>(p - 1), sprache->Fach))
            return;
    }
    zSprachen.resize(static_cast<size_t>(anzahl));
    // Each row has eight slots, one per half-year 0 to 7, at row * 8 + half-year: row 2 in
    // half-year 3 is slot 19. The smallest 64-bit value marks a grade not yet computed.
    zNoten.assign(static_cast<size_t>(zeilen * 8), std::numeric_limits<qint64>::min());
    for (size_t h = 0; h < zNotenBewertbar.size(); ++h)
        zNotenBewertbar[h] = APOHalter::APODaten && APOHalter::APODaten->NotensystemVonHalbjahr(static_cast<qint64>(h));
    // The rows and courses, which stay in place while the evaluation runs.
    zKurse.assign(static_cast<size_t>(zeilen * 8), nullptr);
    zMarkierungsbits.assign(static_cast<size_t>(zeilen * 8), {});
    zFaecher.assign(static_cast<size_t>(zeilen), nullptr);
    for (qint64 i = 0; i < zeilen; ++i) {
        const FachDatenPtr fach = Laufbahn->FachdatenZeigen(i);
        // These pointers own nothing; the course path keeps the objects alive. Rows or courses
        // must not be replaced before the tables are prepared again.
        zFaecher[static_cast<size_t>(i)] = fach.get();
        for (qint64 h = 0; h < 8; ++h)
            zKurse[static_cast<size_t>(i * 8 + h)] = fach->KursZeigen(h).get();
    }
    zCache = &cache;
}

// Requires zCache and its tables. It follows the same grammar as ErmittleMenge, so a change to one
// of them has to be made in the other too.
Pruefling::Fachbits Pruefling::MengeBits(QString& text, std::vector<size_t>* reihenfolge)
{
    const Tiefe tiefe(*this);
    Fachbits ergebnis;
    QChar operation = QLatin1Char('+');
    for (;;) {
        Fachbits term = zCache->Alle();
        for (;;) {
            if (BeginntMit(text, '(')) {
                QString element;
                Element(text, element);
                // A bracketed factor only narrows its term, so its own order is irrelevant; the
                // order of the result is settled where whole terms are joined.
                term &= MengeBits(element, nullptr);
            } else if (Pruefungen::IstFeststellung(text)) {
                term &= FeststellungBits(text);
            } else {
                term &= FilterBits(*zCache->Decodiere(*APO(), text));
            }
            if (!BeginntMit(text, '*'))
                break;
            text.remove(0, 1);
        }
        // The order must be updated before the bits, because the old bits tell which elements are
        // new. Over positions 0 and 1, adding both, taking out 0 and adding 0 again leaves the
        // order 1, 0.
        if (operation == QLatin1Char('+')) {
            // New elements go behind the others, in the order of the subject list.
            if (reihenfolge)
                for (size_t p = 0; p < zCache->Anzahl(); ++p)
                    if (term.test(p) && !ergebnis.test(p))
                        reihenfolge->push_back(p);
            ergebnis |= term;
        } else {
            if (reihenfolge)
                std::erase_if(*reihenfolge, [&term](size_t p) { return term.test(p); });
            ergebnis &= ~term;
        }
        if (!BeginntMit(text, '+') && !BeginntMit(text, '-'))
            return ergebnis;
        operation = text.at(0);
        text.remove(0, 1);
    }
}

qint64 Pruefling::Notenwert(qint64 zeile, const Kurs& kurs, qint64 h) const
{
    const qint64 i = zeile * 8 + h;
    // The half-year is checked on its own because half-year 8 of one row would otherwise land in
    // slot 0 of the next. Outside the table the grade is computed directly and not kept.
    if (h < 0 || h > 7 || i < 0 || i >= static_cast<qint64>(zNoten.size()))
        return kurs.Notenwert(h);
    qint64& wert = zNoten[static_cast<size_t>(i)];
    if (wert == std::numeric_limits<qint64>::min())
        wert = kurs.Notenwert(h);
    return wert;
}

bool Pruefling::KursZugelassen(const Filter& filter, qint64 zeile, const Kurs* kurs, qint64 h)
{
    // The checks run from presence through marking to grade, so a course that is absent or refused
    // by its marking never has its grade valued.
    if (!kurs || !kurs->vorhanden)
        return false;
    // The tables of the evaluation hold every row in half-years 0 to 7, so
    // the grade is kept without the bounds checks of Notenwert.
    const auto i = static_cast<size_t>(zeile * 8 + h);
    // A filter without marking groups admits every marking.
    if (!filter.mark.empty()) {
        const QString markierungen = kurs->Markierung ? kurs->Markierung->Ausgeben() : QString();
        if (filter.alsBits && !markierungen.isNull()) {
            // A text shared with the kept copy cannot change in place.
            Markierungsbits& eintrag = zMarkierungsbits[i];
            if (eintrag.text.isNull() || eintrag.text.constData() != markierungen.constData() ||
                eintrag.text.size() != markierungen.size()) {
                eintrag.text = markierungen;
                eintrag.bits = Filter::MarkierungsBits(markierungen);
            }
            if (!filter.BitsOK(eintrag.bits))
                return false;
        } else if (!filter.MarkierungOK(markierungen)) {
            return false;
        }
    }
    qint64& note = zNoten[i];
    if (note == std::numeric_limits<qint64>::min())
        note = kurs->Notenwert(h);
    // The filter's own grid is a plain Kursraster.
    const Kursraster& raster = filter.raster;
    return raster.Kursraster::ImBereich(note, raster.MinNote, raster.MaxNote);
}

Pruefling::Fachbits Pruefling::FilterBits(const Filter& filter)
{
    const Kursraster& raster = filter.raster;
    Fachbits zugelassen = filter.faecher;
    if (!raster.Fachbeschreibung.isEmpty()) {
        QString beschreibung = raster.Fachbeschreibung;
        // The description replaces the filter's own subjects, as in FachMenge. It is evaluated
        // each time, because its result depends on the student, while the decoded filter is shared
        // through the version's cache.
        zugelassen = MengeBits(beschreibung, nullptr);
    }
    const qint64 zeilen = static_cast<qint64>(zZeilen.size());
    if (filter.ohneHalbjahr) {
        Fachbits ergebnis;
        for (qint64 i = 0; i < zeilen; ++i) {
            const qint64 p = zZeilen[static_cast<size_t>(i)].position;
            // A negative position means that the subject has no place in the bit set, so its row
            // cannot contribute.
            if (p < 0 || !zugelassen.test(static_cast<size_t>(p)))
                continue;
            const FachDaten* fach = zFaecher[static_cast<size_t>(i)];
            if (filter.mark.empty() ||
                filter.MarkierungOK(fach->Fachmarkierung ? fach->Fachmarkierung->Ausgeben() : QString()))
                ergebnis.set(static_cast<size_t>(p));
        }
        return ergebnis;
    }
    // The rows of admitted subjects; a subject that misses one half-year is
    // out of the result, so later half-years skip its rows.
    std::array<size_t, 64> zeilenpuffer;
    std::vector<size_t> zeilenweit;
    size_t* kandidaten = zeilenpuffer.data();
    if (zeilen > static_cast<qint64>(zeilenpuffer.size())) {
        zeilenweit.resize(static_cast<size_t>(zeilen));
        kandidaten = zeilenweit.data();
    }
    size_t anzahl = 0;
    for (qint64 i = 0; i < zeilen; ++i) {
        const qint64 p = zZeilen[static_cast<size_t>(i)].position;
        if (p >= 0 && zugelassen.test(static_cast<size_t>(p)))
            kandidaten[anzahl++] = static_cast<size_t>(i);
    }
    Fachbits ergebnis = zCache->Alle();
    for (qint64 h = 0; h <= 6; ++h) {
        if (!filter.halbjahr[static_cast<size_t>(h)])
            continue;
        Fachbits erfuellt;
        if (h == 0) {
            const FremdsprachenPtr& sprachen = Basis->Sprachen;
            for (qint64 p = 1; sprachen && p <= sprachen->Anzahl(); ++p) {
                const SprachKursPtr sprache = sprachen->ZeigeSprache(p);
                if (!sprache)
                    continue;
                // Languages count from 1 and the table from 0. The table was sized when the
                // evaluation was prepared, so the list of languages must not grow while it runs.
                const qint64 position = zSprachen[static_cast<size_t>(p - 1)].position;
                if (position < 0 || !zugelassen.test(static_cast<size_t>(position)))
                    continue;
                // With markings in the filter, the language must cover the span the filter asks
                // for. For a span of 7 to 9, a language taught from 6 to 10 passes, and one from 8
                // to 10 does not, since 7 lies before its start.
                if (!raster.Mark.empty() && !(filter.sekIVon >= sprache->SIVon && sprache->SIBis >= filter.sekIBis))
                    continue;
                erfuellt.set(static_cast<size_t>(position));
            }
        } else {
            for (size_t k = 0; k < anzahl; ++k) {
                const qint64 i = static_cast<qint64>(kandidaten[k]);
                const auto p = static_cast<size_t>(zZeilen[static_cast<size_t>(i)].position);
                // A grade that cannot be valued fails the evaluation: without
                // a grade system every row is asked, as the filter reads.
                if (zNotenBewertbar[static_cast<size_t>(h)] && (!ergebnis[p] || erfuellt[p]))
                    continue;
                if (KursZugelassen(filter, i, KursVon(i, h), h))
                    erfuellt.set(p);
            }
        }
        ergebnis &= erfuellt;
    }
    return ergebnis;
}

qint64 Pruefling::FilterPunkte(const Filter& filter)
{
    qint64 summe = 0;
    const qint64 zeilen = static_cast<qint64>(zZeilen.size());
    for (qint64 h = 1; h <= 6; ++h) {
        if (!filter.halbjahr[static_cast<size_t>(h)])
            continue;
        for (qint64 i = 0; i < zeilen; ++i) {
            const Kurs* kurs = KursVon(i, h);
            // Kurs::Wert: the grade value, no less than 0.
            const qint64 p = zZeilen[static_cast<size_t>(i)].position;
            // The course may be null; KursZugelassen refuses that, and the short-circuit keeps the
            // dereference below from being reached. By then the grade is already in the table, so
            // Notenwert only reads it back.
            if (p >= 0 && filter.faecher[static_cast<size_t>(p)] && KursZugelassen(filter, i, kurs, h))
                summe += std::max<qint64>(0, Notenwert(i, *kurs, h));
        }
    }
    return summe;
}

std::shared_ptr<SprachKurs> Pruefling::LiefereSprache(qint64 position) const
{
    if (position < 1 || !Basis || !Basis->Sprachen)
        return nullptr;
    return Basis->Sprachen->ZeigeSprache(position);
}

void Pruefling::BerechneKursStatistik()
{
    if (zSchueler)
        zSchueler->BerechneKursStatistik();
}

Pruefling::Stundenmittel Pruefling::BerechneStundenStatistik()
{
    if (zSchueler) {
        // The record recomputes its own statistics first, so the values returned are current and
        // the record holds the same ones afterwards.
        zSchueler->BerechneStundenStatistik();
        const StundenstatistikDaten& statistik = *zSchueler->StundenStatistik;
        return {statistik.StundenEPH, statistik.StundenQ1, statistik.StundenQ2};
    }
    // Index 0 stays unused so that the index is the half-year itself.
    double stunden[7] = {};
    for (qint64 i = 0; i <= Laufbahn->FachdatenMax(); ++i) {
        const FachDatenPtr fach = Laufbahn->FachdatenZeigen(i);
        for (qint64 h = 1; h <= 6; ++h)
            stunden[h] += static_cast<double>(fach->Wochenstunden(h));
    }
    Stundenmittel mittel;
    // The divisor is always 2, even if one half-year has no hours: 34 and 36 give 35, and 34 and 0
    // give 17.
    mittel.StundenEPH = (stunden[1] + stunden[2]) / 2;
    mittel.StundenQ1 = (stunden[3] + stunden[4]) / 2;
    mittel.StundenQ2 = (stunden[5] + stunden[6]) / 2;
    return mittel;
}

QString Pruefling::AbiturAnalyse()
{
    if (!zSchueler || !zSchueler->AbiturStatistik || !zSchueler->AbiturPrognose)
        return QString();
    // PruefAnalyse is handed both objects, so they are recomputed before it runs; otherwise the
    // text could describe an earlier state of the record.
    zSchueler->BerechneAbiturStatistik();
    zSchueler->BerechneAbiturPrognose();
    return zSchueler->Abitur->PruefAnalyse(*zSchueler->AbiturStatistik, *zSchueler->AbiturPrognose);
}

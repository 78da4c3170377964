// Part of Tabelle: the rows a table collects for its student through its
// filter, the text of every cell and the marking style a cell is drawn with.

#include "forms/Tabelle.h"

#include "core/MengenOperationen.h"
#include "forms/Formular.h"
#include "placeholders/FormularBausteine.h"
#include "rules/APODatei.h"
#include "rules/APOHalter.h"
#include "rules/Darstellung.h"
#include "settings/WennDannDaten.h"
#include "student/AbiturFach.h"
#include "student/Dokumentzugang.h"
#include "student/FachDaten.h"
#include "student/Fremdsprachen.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"

namespace
{
// Ignores case, so placeholders are recognised however they are capitalised.
bool Gleich(const QString& a, const char* b)
{
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// Comes from the open document. Filters and placeholders write this half-year as 0, so their
// result moves on with the document.
qint64 AktuellesHalbjahr()
{
    return Dokumentzugang::Dokument().AktuellesHalbjahr();
}

// The marking styles of the form; without one (a table alone) the rule
// file's displays, which a form's own styles are copied from.
Darstellung FachStil(const Formular* formular, const Menge& markierungen)
{
    if (formular)
        return formular->FachDarstellung(markierungen);
    const auto& apo = APOHalter::APODaten;
    // Without a rule file the default style is used, so callers get a usable style in every case.
    return apo ? apo->FachDarstellung(markierungen) : Darstellung();
}

// Falls back in the same order as FachStil, but with the displays for courses.
Darstellung KursStil(const Formular* formular, const Menge& markierungen)
{
    if (formular)
        return formular->KursDarstellung(markierungen);
    const auto& apo = APOHalter::APODaten;
    return apo ? apo->KursDarstellung(markierungen) : Darstellung();
}
} // namespace

// Empties all three lists first, so that no row of an earlier student or row kind remains. Without
// a student, or without a known row kind, the table stays empty with a count of 0.
void Tabelle::HoleDaten()
{
    zFInhalt.clear();
    zAInhalt.clear();
    zSInhalt.clear();
    zAktuelleReihenzahl = 0;
    zFehlendeReihen = 0;
    const Schueler* s = zSchueler.get();
    if (!s)
        return;
    // Without a fixed row count the limit is 10000 rows.
    const qint64 grenze = Reihenzahl > 0 ? Reihenzahl : Reihenobergrenze;
    // A row the table has no room for is counted, so that the print names it.
    const auto aufnehmen = [&](auto& reihen, auto reihe) {
        // With 5 fixed rows and 7 that pass, 5 are kept and zFehlendeReihen becomes 2.
        if (zAktuelleReihenzahl >= grenze) {
            ++zFehlendeReihen;
            return;
        }
        ++zAktuelleReihenzahl;
        reihen.push_back(std::move(reihe));
    };
    if (zInhaltstyp == QLatin1String("S")) {
        const Fremdsprachen* sprachen = s->Basis ? s->Basis->Sprachen.get() : nullptr;
        // Languages are numbered from 1 up to and including their count, whereas the subjects
        // below start at 0.
        for (qint64 i = 1; sprachen && i <= sprachen->Anzahl(); ++i)
            if (const SprachKursPtr sprache = sprachen->ZeigeSprache(i); sprache && PasstDurchRasterSprache(*sprache))
                aufnehmen(zSInhalt, sprache);
    } else if (zInhaltstyp == QLatin1String("F")) {
        const LaufbahnDaten* laufbahn = s->Laufbahn.get();
        for (qint64 j = 0; laufbahn && j <= laufbahn->FachdatenMax(); ++j) {
            const FachDatenPtr fach = laufbahn->FachdatenZeigen(j);
            // The row is the filtered copy, not the student's own record. Language and Abitur
            // rows, in contrast, share the student's objects.
            if (FachDatenPtr reihe = fach ? PasstDurchRaster(*fach) : nullptr)
                aufnehmen(zFInhalt, std::move(reihe));
        }
    } else if (zInhaltstyp == QLatin1String("A")) {
        // At most four rows can result, one for each Abitur subject from 1 to 4.
        for (qint64 j = 1; s->Abitur && j <= 4; ++j)
            if (const AbiturFachPtr fach = s->Abitur->LiefereAbiturfach(j); fach && PasstDurchRaster(*fach))
                aufnehmen(zAInhalt, fach);
    }
}

// Builds a new subject and enters clones of the courses that pass, so the student's data stays
// untouched. The subject's code is tested first, then half-year, marking and grade course by
// course.
std::shared_ptr<FachDaten> Tabelle::PasstDurchRaster(const FachDaten& fach) const
{
    const Tabellenraster& r = *meinRaster;
    if (!r.Faecher->Enthalten(fach.Fachkuerzel))
        return nullptr;
    const auto& apo = APOHalter::APODaten;
    // The rule file sets the number of half-years; without one the subject's own number is used.
    const qint64 hMax = apo ? apo->HalbjahrMax() : fach.HalbjahrMax();

    // Every half-year holds a course not taken until one passes.
    auto ergebnis = std::make_shared<FachDaten>(hMax);
    ergebnis->Fachkuerzel = fach.Fachkuerzel;
    // Subject rows thus have a marking set of their own, empty where the subject has none.
    ergebnis->Fachmarkierung = fach.Fachmarkierung ? fach.Fachmarkierung->Clone() : std::make_shared<Menge>();

    // Works on a copy, because half-years are taken out below and the filter must stay the same
    // for the next subject.
    Menge halbjahre = *r.Halbjahre;
    // 0 stands for the current half-year: with 5 as the current one, the filter 0 and 3 becomes 3
    // and 5.
    if (halbjahre.Enthalten(QStringLiteral("0"))) {
        halbjahre.Entnehmen(QStringLiteral("0"));
        halbjahre.Einfuegen(AktuellesHalbjahr());
    }
    // Half-years without a course are removed early, so that the loop over the groups can stop
    // once the set is empty.
    for (qint64 k = 1; k <= hMax; ++k)
        if (halbjahre.Enthalten(k) && !fach.KursVorhanden(k))
            halbjahre.Entnehmen(k);

    // A course without a grade passes whatever grades the filter lists.
    const auto noteOk = [&r](const Kurs& kurs) { return kurs.Note.isEmpty() || r.Noten->Enthalten(kurs.Note); };
    bool etwas = false;
    // Without a marking filter only half-year and grade decide.
    if (r.MarkString.isEmpty()) {
        for (qint64 i = 1; i <= hMax; ++i) {
            const KursPtr kurs = halbjahre.Enthalten(i) ? fach.KursZeigen(i) : nullptr;
            if (kurs && noteOk(*kurs)) {
                ergebnis->KursEintragen(i, kurs->Clone());
                etwas = true;
            }
        }
    } else {
        // Groups from left to right; a half-year one group took is not
        // looked at again. Text after the last "]" is no group.
        QString rest = r.MarkString;
        while (!halbjahre.Leer() && !rest.isEmpty()) {
            const qsizetype p = rest.indexOf(QLatin1Char(']'));
            if (p < 0)
                break;
            // For "[A,B][C]" p is 4, so the group text is "A,B" and "[C]" remains for the next
            // pass.
            const Menge gruppe(Menge::Normalisiert(rest.mid(1, p - 1)));
            rest = rest.mid(p + 1);
            for (qint64 l = 1; l <= hMax; ++l) {
                if (!halbjahre.Enthalten(l))
                    continue;
                const KursPtr kurs = fach.KursZeigen(l);
                // The group is tested as a subset of the course's marking, and the groups are
                // alternatives: one that fits is enough. A course without a marking set does not
                // pass here, although it can when the filter has no marking.
                if (kurs && kurs->Markierung && MengenOperationen::Teilmenge(gruppe, *kurs->Markierung) &&
                    noteOk(*kurs)) {
                    ergebnis->KursEintragen(l, kurs->Clone());
                    halbjahre.Entnehmen(l);
                    etwas = true;
                }
            }
        }
    }
    // The null result tells HoleDaten to make no row for this subject.
    return etwas ? ergebnis : nullptr;
}

// For Abitur subjects the marking filter is not compared with courses but handed to the rule file,
// which names the possible subjects. Without a rule file no subject passes.
bool Tabelle::PasstDurchRaster(const AbiturFach& fach) const
{
    if (!meinRaster->Faecher->Enthalten(fach.Kuerzel))
        return false;
    const auto& apo = APOHalter::APODaten;
    const MengePtr moeglich = apo ? apo->MoeglicheFaecher(meinRaster->MarkString) : nullptr;
    return moeglich && moeglich->Enthalten(fach.Kuerzel);
}

// Only the subject set of the filter counts for languages; half-years, grades and markings are not
// looked at.
bool Tabelle::PasstDurchRasterSprache(const SprachKurs& sprache) const
{
    return meinRaster->Faecher->Enthalten(sprache.Fach);
}

// The order of the tests matters: plain texts first, then the "W:" and "Z:" placeholders and the
// signs, and only then the replacement that depends on the row kind.
QString Tabelle::LiefereZellenInfo(qint64 reihe, qint64 spalte, const Darstellung* stil) const
{
    if (spalte < 0 || spalte >= Spaltenzahl)
        return QString();
    const QString p = LiefereBaustein(spalte);
    if (p.isEmpty())
        return Spalten[static_cast<size_t>(spalte)].Kursinfo;
    // Gives null for a row outside the list, so the surplus rows of a table with a fixed row count
    // get empty placeholder cells.
    const auto inListe = [reihe](const auto& liste) {
        return reihe >= 0 && reihe < static_cast<qint64>(liste.size()) ? liste[static_cast<size_t>(reihe)].get()
                                                                       : nullptr;
    };
    // Null in language and Abitur tables, whose subject list is empty; their "W:" and "Z:" columns
    // therefore stay blank.
    const FachDaten* fach = inListe(zFInhalt);
    if (p.startsWith(QLatin1String("W:"), Qt::CaseInsensitive))
        return zSchueler && fach ? zSchueler->ErsetzeWennBaustein(p.mid(2), *fach, stil) : QString();
    if (p.startsWith(QLatin1String("Z:"), Qt::CaseInsensitive))
        return fach ? FormularBausteine::ErsetzeZusatzNote(p.mid(2), fach, DefiziteZeigen) : QString();
    if (Gleich(p, "Fachzeichen") && stil)
        return stil->Zeichen;
    // "Kurszeichen-3" loses its last two characters and then matches. The min keeps a shorter
    // placeholder from being cut by more than its length. Without a style the cell shows "--".
    if (p.contains(QLatin1Char('-')) && Gleich(p.chopped(std::min<qsizetype>(2, p.size())), "Kurszeichen"))
        return stil ? stil->Zeichen : QStringLiteral("--");
    if (zInhaltstyp == QLatin1String("F"))
        return fach ? FormularBausteine::ErsetzeFachBaustein(p, zSchueler.get(), fach, DefiziteZeigen) : QString();
    if (zInhaltstyp == QLatin1String("S")) {
        const SprachKurs* sprache = inListe(zSInhalt);
        return sprache ? FormularBausteine::ErsetzeSprachBaustein(p, sprache) : QString();
    }
    if (zInhaltstyp == QLatin1String("A")) {
        const AbiturFach* abifach = inListe(zAInhalt);
        return abifach ? FormularBausteine::ErsetzeAbiturfachBaustein(p, abifach, zSchueler.get()) : QString();
    }
    return QString();
}

// A half-year in the placeholder selects the style of that course, otherwise the subject's style
// applies. A result without a value means no marking style, not a default one.
std::optional<Darstellung> Tabelle::LiefereZellDarstellung(qint64 reihe, qint64 spalte, const Formular* formular) const
{
    if (zInhaltstyp != QLatin1String("F") || reihe < 0 || reihe >= static_cast<qint64>(zFInhalt.size()))
        return std::nullopt;
    const FachDaten& fach = *zFInhalt[static_cast<size_t>(reihe)];
    // Stands in for a missing marking set, so the style functions can be given a reference in
    // either case.
    const Menge leer;
    const auto fachStil = [&] { return FachStil(formular, fach.Fachmarkierung ? *fach.Fachmarkierung : leer); };
    const auto kursStil = [&](qint64 h) -> std::optional<Darstellung> {
        if (h == 0)
            h = AktuellesHalbjahr();
        const KursPtr kurs = fach.KursZeigen(h);
        // Covers the half-years the filter left out as well, since the row's copy holds a course
        // not taken there.
        if (!kurs || !kurs->vorhanden)
            return std::nullopt;
        return KursStil(formular, kurs->Markierung ? *kurs->Markierung : leer);
    };

    const QString p = LiefereBaustein(spalte);
    if (!p.startsWith(QLatin1String("W:"), Qt::CaseInsensitive)) {
        const qint64 h = LiefereSemester(spalte);
        return h < 0 ? std::optional<Darstellung>(fachStil()) : kursStil(h);
    }
    // An if-then column is styled like the placeholder its module's first
    // condition tests; without module or condition like the subject.
    const std::shared_ptr<WennDannDaten> module = Dokumentzugang::Dokument().WDBausteine();
    // The name starts after the two characters of "W:".
    const WennDannBausteinPtr baustein = module ? module->ZeigeBausteinZurBezeichnung(p.mid(2)) : nullptr;
    if (!baustein || baustein->WDBedingungen.isEmpty() || !baustein->WDBedingungen.first())
        return fachStil();
    // Only the first condition decides: if its content is "<Note-3>", the cell takes the style of
    // the course in half-year 3.
    const QString& inhalt = baustein->WDBedingungen.first()->Inhalt;
    const qint64 h = Tabelle::HalbjahrImPlatzhalter(inhalt);
    return h < 0 ? std::optional<Darstellung>(fachStil()) : kursStil(h);
}

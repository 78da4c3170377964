/*
 * Keeps one subject of a student as a row of courses, one per half-year, beside the markings of
 * the subject as a whole, and applies the regulation's marking rules to both. The row zKurs is
 * indexed by half-year from 1 and gets its length at construction, so methods reach a course
 * through KursZeigen and test for null. A subject marking and the course markings depend on each
 * other: setting starts with the courses, deleting with the subject. The overloads taking a
 * Markierungscache wrap the plain ones and reuse earlier results. The evaluations towards the end,
 * such as averages, point sums and terms, only read the courses.
 */
#include "student/FachDaten.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "rules/Kursraster.h"
#include "rules/Markierungscache.h"
#include "rules/Pruefungen.h"
#include "rules/Zahlwerte.h"
#include "student/Dokumentzugang.h"
#include "student/Markierungsbedingung.h"
#include "student/Regelanwendung.h"

#include <QLocale>

#include <limits>
#include <typeinfo>

namespace
{
qint64 GeladeneHalbjahre()
{
    return APOHalter::APODaten ? std::max<qint64>(0, APOHalter::APODaten->HalbjahrMax()) : 0;
}

// Gives a new object on every call. KursAn switches a course on in place, so one object shared
// between slots would switch on several half-years together.
KursPtr NichtBelegterKurs()
{
    auto kurs = std::make_shared<Kurs>();
    kurs->vorhanden = false;
    return kurs;
}

// Runs the change of the course's markings, or takes its effect from the
// cache: the change is a function of the set's text under the version.
template <typename Aenderung>
void MitEffekt(const KursPtr& kurs, Markierungscache& effekte, Markierungscache::Art art, qint64 markierung, qint64 h,
               const QString& kuerzel, Aenderung aendern)
{
    // A set of another kind may answer otherwise than its text says.
    if (!kurs || !kurs->Markierung || typeid(*kurs->Markierung) != typeid(Menge)) {
        // The change still runs here, only without the cache being asked or filled.
        aendern();
        return;
    }
    Menge& menge = *kurs->Markierung;
    // Taken before the change, as this text is part of the key under which the result is stored.
    const QString vorher = menge.Ausgeben();
    Menge nachher;
    // The regulation is not among the values passed, so the caller must bring a cache that belongs
    // to the same version as the change.
    if (effekte.Nachschlagen(art, markierung, h, kuerzel, vorher, nachher)) {
        // An unchanged set keeps its text, and what was read from it stays valid.
        if (nachher.Ausgeben() != vorher)
            menge = nachher;
        return;
    }
    // A change that fails (damaged rules) is not remembered.
    aendern();
    effekte.Eintragen(art, markierung, h, kuerzel, vorher, menge);
}

// The fewest bytes of a stored course (version 1: flag, empty grade,
// one-byte set length, two Int16).
constexpr qint64 KursMindestBytes = 7;
} // namespace

FachDaten::FachDaten(const QString& kuerzel, MengePtr markierung)
    : Fachkuerzel(kuerzel)
    , Fachmarkierung(markierung ? std::move(markierung) : std::make_shared<Menge>())
{
    // One slot more than half-years: with 6 of them the row has 7 slots and h from 1 to 6 is used
    // directly as index. The slots hold null until KursEintragen fills them.
    zKurs.resize(GeladeneHalbjahre() + 1);
}

// Takes the length from the caller instead of the loaded rule file and fills each half-year with a
// course not taken. A negative number is treated as 0 and leaves only the unused slot.
FachDaten::FachDaten(qint64 halbjahrMax)
    : Fachmarkierung(std::make_shared<Menge>())
{
    zKurs.resize(std::max<qint64>(0, halbjahrMax) + 1);
    for (qint64 h = 1; h < zKurs.size(); ++h)
        zKurs[h] = NichtBelegterKurs();
}

FachDaten::FachDaten(Datenstrom& strom, qint64 version)
{
    Fachkuerzel = strom.LesePString();
    Fachmarkierung = std::make_shared<Menge>(strom, version);
    const qint64 halbjahre = GeladeneHalbjahre();
    zKurs.resize(halbjahre + 1);
    const qint64 anzahl = strom.LeseInt16();
    // The count is checked against the smallest possible course of 1 + 1 + 1 + 2 × 2 = 7 bytes
    // before the loop relies on it; 100 courses, for instance, need at least 700 bytes.
    if (anzahl > 0 && strom.PruefeAnzahl(anzahl, KursMindestBytes)) {
        for (qint64 i = 1; i <= anzahl && strom.Ok(); ++i) {
            // Courses beyond the loaded half-years are read as well, since the stream has to reach
            // the data behind them. With 8 stored and 6 loaded, courses 7 and 8 are read and
            // dropped.
            auto kurs = std::make_shared<Kurs>(strom, version);
            if (i <= halbjahre)
                zKurs[i] = kurs;
        }
    }
    // A row saved under a rule file with fewer half-years: the rest of the
    // program expects a course in every half-year.
    for (qint64 h = 1; h <= halbjahre; ++h) {
        if (!zKurs[h])
            zKurs[h] = NichtBelegterKurs();
    }
}

void FachDaten::Speichern(Datenstrom& strom) const
{
    strom.SchreibePStringGekuerzt(Fachkuerzel);
    Fachmarkierung->Speichern(strom);
    const qint64 halbjahre = GeladeneHalbjahre();
    // The count comes from the loaded rule file, not from the row, so the loop below has to write
    // exactly that many courses.
    strom.SchreibeInt16(halbjahre);
    for (qint64 h = 1; h <= halbjahre; ++h) {
        // A row built for fewer half-years than the rule file now has still
        // writes as many courses as its count says.
        const Kurs* kurs = h < zKurs.size() ? zKurs[h].get() : nullptr;
        // Remembers whether the stream was in order before this course, so an error from an
        // earlier one is not given this course's name.
        const bool vorher = strom.Ok();
        if (kurs != nullptr)
            kurs->Speichern(strom);
        else
            NichtBelegterKurs()->Speichern(strom);
        // Hours an input should have refused name the course in the message.
        if (vorher && strom.Fehler() && kurs != nullptr) {
            const QString halbjahr = APOHalter::APODaten ? APOHalter::APODaten->HalbjahrKuerzel(h) : QString::number(h);
            // The range of a 16-bit number: 32767 hours fit, 32768 do not.
            const auto passt = [](qint64 stunden) {
                return stunden >= std::numeric_limits<qint16>::min() && stunden <= std::numeric_limits<qint16>::max();
            };
            // The first value out of range names the field. When both fit, the error has another
            // cause and only the course is named.
            const QString feld = !passt(kurs->Fehl) ? QStringLiteral("Fehlstunden im Kurs")
                : !passt(kurs->UnentFehl)           ? QStringLiteral("unentschuldigte Fehlstunden im Kurs")
                                                    : QStringLiteral("Kurs");
            strom.OrtNennen(QStringLiteral("%1 %2 (%3)").arg(feld, Fachkuerzel, halbjahr));
        }
    }
}

// The copy's row has the length of the loaded rule file, not of this row. Half-years this row does
// not have, or holds as null, become courses not taken.
std::shared_ptr<FachDaten> FachDaten::Clone() const
{
    auto kopie = std::make_shared<FachDaten>(Fachkuerzel, Fachmarkierung->Clone());
    for (qint64 h = 1; h <= kopie->HalbjahrMax(); ++h) {
        const KursPtr kurs = KursZeigen(h);
        kopie->KursEintragen(h, kurs ? kurs->Clone() : NichtBelegterKurs());
    }
    return kopie;
}

// Stores the pointer itself, so caller and row share the course. A half-year outside the row is
// ignored without notice.
void FachDaten::KursEintragen(qint64 h, const KursPtr& kurs)
{
    if (h >= 1 && h < zKurs.size())
        zKurs[h] = kurs;
}

KursPtr FachDaten::KursZeigen(qint64 h) const
{
    // Index 0 passes this test but finds the unused slot, so the caller gets null for it too.
    if (h < 0 || h >= zKurs.size())
        return nullptr;
    return zKurs.at(h);
}

bool FachDaten::KursVorhanden(qint64 h) const
{
    const KursPtr kurs = KursZeigen(h);
    return kurs && kurs->vorhanden;
}

bool FachDaten::KursVorhanden(const Menge& halbjahre) const
{
    for (qint64 h = 1; h <= HalbjahrMax(); ++h) {
        if (halbjahre.Enthalten(h) && KursVorhanden(h))
            return true;
    }
    return false;
}

void FachDaten::KursAn(qint64 h)
{
    if (const KursPtr kurs = KursZeigen(h))
        kurs->vorhanden = true;
}

void FachDaten::KursAus(qint64 h)
{
    if (const KursPtr kurs = KursZeigen(h))
        kurs->vorhanden = false;
}

// Looks at the markings of the subject, not at those of its courses; one of 1 to 4 is enough.
bool FachDaten::istAbifach() const
{
    for (qint64 m = 1; m <= 4; ++m) {
        if (Fachmarkierung->Enthalten(m))
            return true;
    }
    return false;
}

qint64 FachDaten::Wochenstunden(qint64 h) const
{
    if (!KursVorhanden(h))
        return 0;
    // The order of the tests decides: a new foreign language taken as an IstLK course gives 5, not
    // 4, and the ending of the subject's name matters only when neither applies.
    if (KursZeigen(h)->IstLK())
        return 5;
    if (APOHalter::APODaten && APOHalter::APODaten->FachIstNeueFremdsprache(Fachkuerzel))
        return 4;
    if (Fachkuerzel.endsWith(QLatin1String("-V"), Qt::CaseInsensitive) ||
        Fachkuerzel.endsWith(QLatin1String("-P"), Qt::CaseInsensitive))
        return 2;
    return 3;
}

bool FachDaten::ErfuelltFachMarkierung(const QString& bedingung) const
{
    return Markierungsbedingung::Erfuellt(bedingung, *Fachmarkierung, true);
}

void FachDaten::MBasisZusatzdatenGeaendert()
{
    for (qint64 h = 1; h <= HalbjahrMax(); ++h) {
        if (const KursPtr kurs = KursZeigen(h))
            kurs->MBasisZusatzdatenGeaendert();
    }
}

void FachDaten::KursMarkierungSetzen(qint64 h, qint64 markierung, const APOGost& apo)
{
    const KursPtr kurs = KursZeigen(h);
    // A marking the rules do not allow leaves the course as it is, and the caller is not told.
    // FachmarkierungSetzen therefore counts afterwards.
    if (!kurs || !apo.MarkierungMoeglich(markierung, h, Fachkuerzel, *kurs->Markierung))
        return;
    Menge& menge = *kurs->Markierung;
    menge.Einfuegen(markierung);
    menge.MengeEinfuegen(*apo.FolgeMark(markierung, Fachkuerzel, h));
    // Overridden markings go after the implied ones are in, so an implied
    // marking that the marking also overrides does not stay.
    menge.MengeEntnehmen(*apo.MarkUeber(markierung));
    // Runs last, on the set as the insertions and removals above have left it.
    apo.BlockadenEntfernen(menge);
}

// Removes first and then derives the implied markings from what is left, so one that was implied
// both by the deleted marking and by a remaining one returns. Unlike setting, deleting asks for no
// permission.
void FachDaten::KursMarkierungLoeschen(qint64 h, qint64 markierung, const APOGost& apo)
{
    const KursPtr kurs = KursZeigen(h);
    if (!kurs)
        return;
    Menge& menge = *kurs->Markierung;
    menge.Entnehmen(markierung);
    menge.MengeEntnehmen(*apo.MarkLoesch(markierung));
    // The 0 and the markings implied by those that remain come back.
    const MengePtr folge = apo.FolgeMarkZuMenge(menge, Fachkuerzel, h);
    menge.MengeEinfuegen(*folge);
    apo.BlockadenEntfernen(menge);
}

void FachDaten::KursMarkierungSetzen(qint64 h, qint64 markierung, const APOGost& apo, Markierungscache& effekte)
{
    // The plain overload runs only when the cache has no entry. It then fetches the same course
    // again, so the set compared here is the one it changes.
    MitEffekt(KursZeigen(h), effekte, Markierungscache::Art::Setzen, markierung, h, Fachkuerzel,
              [&] { KursMarkierungSetzen(h, markierung, apo); });
}

void FachDaten::KursMarkierungLoeschen(qint64 h, qint64 markierung, const APOGost& apo, Markierungscache& effekte)
{
    MitEffekt(KursZeigen(h), effekte, Markierungscache::Art::Loeschen, markierung, h, Fachkuerzel,
              [&] { KursMarkierungLoeschen(h, markierung, apo); });
}

void FachDaten::KursMarkierungSwitchen(qint64 h, qint64 markierung, const APOGost& apo)
{
    const KursPtr kurs = KursZeigen(h);
    if (!kurs)
        return;
    // The present state picks the direction; a marking that is missing and not allowed stays
    // missing, because setting makes its own test.
    if (kurs->IstMarkiert(markierung))
        KursMarkierungLoeschen(h, markierung, apo);
    else
        KursMarkierungSetzen(h, markierung, apo);
}

void FachDaten::FachmarkierungSetzen(qint64 markierung, const APOGost& apo)
{
    if (!apo.FachMarkierungMoeglich(markierung, Fachkuerzel, *Fachmarkierung))
        return;
    // The courses come first, because the subject may carry the marking only if at least one
    // course does. If every half-year refuses it and none had it before, the count is 0 and the
    // subject set stays unchanged.
    AlleKursMarkierungenSetzen(markierung, apo);
    if (Anzahl(markierung) == 0)
        return;
    Menge& menge = *Fachmarkierung;
    menge.Einfuegen(markierung);
    menge.MengeEinfuegen(*apo.FolgeFachMark(markierung, Fachkuerzel));
    menge.MengeEntnehmen(*apo.MarkUeber(markierung));
    apo.BlockadenEntfernen(menge);
}

void FachDaten::FachmarkierungLoeschen(qint64 markierung, const APOGost& apo)
{
    Menge& menge = *Fachmarkierung;
    menge.Entnehmen(markierung);
    menge.MengeEntnehmen(*apo.MarkLoesch(markierung));
    const MengePtr folge = apo.FolgeFachMarkZuMenge(menge, Fachkuerzel);
    menge.MengeEinfuegen(*folge);
    apo.BlockadenEntfernen(menge);
    // The courses follow the subject here, and only those that carry the marking are changed.
    AlleKursMarkierungenLoeschen(markierung, apo);
}

// Where the rules allow no subject marking, one marked course is enough to clear all of them; only
// when none is marked are all set that permit it. With a marking in 1 of 6 half-years, the first
// call clears it and the next tries all 6.
void FachDaten::FachmarkierungSwitchen(qint64 markierung, const APOGost& apo)
{
    if (Fachmarkierung->Enthalten(markierung))
        FachmarkierungLoeschen(markierung, apo);
    else if (apo.FachMarkierungMoeglich(markierung, Fachkuerzel, *Fachmarkierung))
        FachmarkierungSetzen(markierung, apo);
    // No subject marking for this subject: a marking of all courses.
    else if (EinKursMarkiert(markierung))
        AlleKursMarkierungenLoeschen(markierung, apo);
    else
        AlleKursMarkierungenSetzen(markierung, apo);
}

// Applies the regulation again to markings already present, for the subject first. That step also
// changes course markings, so the pass over the courses has to start from its result.
void FachDaten::MarkierungenAnpassen(const APOGost& apo)
{
    // The loop walks a copy, as setting and deleting change the live set and would shift the
    // elements being counted.
    const MengePtr fach = Fachmarkierung->Clone();
    for (qint64 i = 1; i <= fach->Anzahl(); ++i) {
        const qint64 m = Zahlwerte::TextAbgeschnitten(fach->Element(i));
        // Tested against the live set as the previous elements left it.
        if (apo.FachMarkierungMoeglich(m, Fachkuerzel, *Fachmarkierung))
            FachmarkierungSetzen(m, apo);
        else
            FachmarkierungLoeschen(m, apo);
    }
    for (qint64 h = 1; h <= HalbjahrMax(); ++h) {
        // Courses not taken keep their markings as they are.
        if (!KursVorhanden(h))
            continue;
        // Tested against the course's markings as they stood before this pass.
        const MengePtr vorher = KursZeigen(h)->Markierung->Clone();
        for (qint64 i = 1; i <= vorher->Anzahl(); ++i) {
            const qint64 m = Zahlwerte::TextAbgeschnitten(vorher->Element(i));
            // KursMarkierungSetzen tests once more, against the live set. A marking allowed by the
            // copy but refused there is neither set nor deleted in this step.
            if (apo.MarkierungMoeglich(m, h, Fachkuerzel, *vorher))
                KursMarkierungSetzen(h, m, apo);
            else
                KursMarkierungLoeschen(h, m, apo);
        }
    }
}

bool FachDaten::EinKursMarkiert(qint64 markierung) const
{
    return Anzahl(markierung) > 0;
}

void FachDaten::AlleKursMarkierungenSetzen(qint64 markierung, const APOGost& apo)
{
    // Each half-year is tested on its own inside the call, so the marking may end up in some
    // courses only.
    for (qint64 h = 1; h <= HalbjahrMax(); ++h)
        KursMarkierungSetzen(h, markierung, apo);
}

void FachDaten::AlleKursMarkierungenLoeschen(qint64 markierung, const APOGost& apo)
{
    for (qint64 h = 1; h <= HalbjahrMax(); ++h) {
        const KursPtr kurs = KursZeigen(h);
        // Without this test a course that never had the marking would still lose the markings tied
        // to its deletion and have its implied ones derived again.
        if (kurs && kurs->IstMarkiert(markierung))
            KursMarkierungLoeschen(h, markierung, apo);
    }
}

qint64 FachDaten::Anzahl(qint64 markierung) const
{
    qint64 anzahl = 0;
    for (qint64 h = 1; h <= HalbjahrMax(); ++h) {
        const KursPtr kurs = KursZeigen(h);
        if (kurs && kurs->IstMarkiert(markierung))
            ++anzahl;
    }
    return anzahl;
}

QString FachDaten::Durchschnitt() const
{
    qint64 summe = 0;
    qint64 anzahl = 0;
    // Half-years 1 and 2 are left out of the average.
    for (qint64 h = 3; h <= HalbjahrMax(); ++h) {
        const KursPtr kurs = KursZeigen(h);
        if (kurs && kurs->vorhanden) {
            summe += kurs->Wert(h);
            ++anzahl;
        }
    }
    const QLocale locale;
    // Courses worth 10, 11 and 11 give 32 / 3 and so 10.67, written with the locale's decimal
    // separator. Without any course the divisor is raised to 1, which avoids 0 / 0 and gives a
    // zero average.
    QString text = locale.toString(double(summe) / double(std::max<qint64>(1, anzahl)), 'f', 2);
    // The pattern "##.00": no digit before the separator for a whole part of 0.
    if (text.startsWith(QLatin1Char('0') + locale.decimalPoint()))
        text.remove(0, 1);
    return text;
}

qint64 FachDaten::Punktsumme(const Kursraster& raster) const
{
    qint64 summe = 0;
    for (qint64 h = 1; h <= HalbjahrMax(); ++h) {
        // The half-years of the raster are a first filter; KursMoeglich then decides on the single
        // course.
        if (!raster.Halbjahre->Enthalten(h))
            continue;
        const KursPtr kurs = KursZeigen(h);
        if (kurs && Regelanwendung::KursMoeglich(raster, Fachkuerzel, kurs, h))
            summe += kurs->Wert(h);
    }
    return summe;
}

// Evaluates the term from left to right and consumes it on the way, which is why it is passed by
// value. The inner loop gathers a product, the outer one adds the products up, so multiplication
// and division bind tighter: 2+3*4 gives 2, then 12, together 14, and 10-4/2 gives 10 - 2 = 8.
float FachDaten::ErmittleZahl(const std::shared_ptr<APOGost>& apo, QString term) const
{
    // The program builds the keyword table at start-up; code that did not
    // gets it built here.
    if (Pruefungen::symbol.size() <= 10)
        Pruefungen::Init();
    float summe = 0;
    QChar addition = QLatin1Char('+');
    // Every factor and operator read shortens the term, so the loops end.
    for (;;) {
        // Starting with 1 and a multiplication lets the first factor pass through the same code as
        // later ones; the sum starts likewise with 0 and a plus.
        float produkt = 1;
        QChar multiplikation = QLatin1Char('*');
        for (;;) {
            float wert = 0;
            // Instruction 37 takes its bracketed text as a course raster and gives the points of
            // this subject's matching courses, which makes the result depend on the student.
            if (Pruefungen::WelcheAnweisung(term) == 37) {
                QString innen;
                Pruefungen::Eingeklammert(term, innen);
                Kursraster raster(apo);
                raster.Decodiere(innen);
                wert = float(Punktsumme(raster));
            } else if (term.startsWith(QLatin1Char('('))) {
                QString innen;
                Pruefungen::Eingeklammert(term, innen);
                // A bracket is evaluated by a call of its own, so it is complete before the
                // operator in front of it is applied.
                wert = ErmittleZahl(apo, innen);
            } else {
                wert = float(Pruefungen::LiesZahl(term));
            }
            if (multiplikation == QLatin1Char('*'))
                produkt *= wert;
            else
                produkt = float(double(produkt) / double(wert));
            if (term.isEmpty())
                break;
            multiplikation = term.at(0);
            // Another character ends the product but stays in the term, because the outer loop has
            // to read it as its own operator.
            if (multiplikation != QLatin1Char('*') && multiplikation != QLatin1Char('/'))
                break;
            term.remove(0, 1);
        }
        if (addition == QLatin1Char('+'))
            summe += produkt;
        else
            summe -= produkt;
        if (term.isEmpty())
            break;
        addition = term.at(0);
        // Anything but a plus or minus ends the evaluation; what follows is ignored and the sum so
        // far is the result.
        if (addition != QLatin1Char('+') && addition != QLatin1Char('-'))
            break;
        term.remove(0, 1);
    }
    return summe;
}

// Gaps do not matter: grades in half-years 1, 2 and 5 give 5. Without any graded course the answer
// is 0, which is no valid half-year.
qint64 FachDaten::LetztesSemesterMitNote() const
{
    qint64 letztes = 0;
    for (qint64 h = 1; h <= HalbjahrMax(); ++h) {
        const KursPtr kurs = KursZeigen(h);
        if (kurs && kurs->vorhanden && !kurs->Note.isEmpty())
            letztes = h;
    }
    return letztes;
}

// One deficit in the given half-years is enough. A course switched off is passed over even if it
// still holds a grade.
bool FachDaten::IstDefizitFach(const Menge& halbjahre) const
{
    for (qint64 h = 1; h <= HalbjahrMax(); ++h) {
        const KursPtr kurs = KursZeigen(h);
        if (halbjahre.Enthalten(h) && kurs && kurs->vorhanden && Dokumentzugang::Dokument().DefizitNote(kurs->Note, h))
            return true;
    }
    return false;
}

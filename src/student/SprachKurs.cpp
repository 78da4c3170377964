/*
 * Keeps the range, grades and level of one foreign language, builds them from the course path or
 * from a stored record, and writes them back. Grades of the upper stage are copied from the
 * subject's courses; the last graded half-year then gives the end of the range, and only after
 * that can an Abitur result replace the last grade. The reader turns the older record layouts into
 * the fields the current one has, so that the rest of the code knows a single form. The number of
 * half-years comes from the loaded rule file throughout, and the stored record depends on it too.
 */
#include "student/SprachKurs.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOHalter.h"
#include "rules/Notensystem.h"
#include "student/Abiturdaten.h"
#include "student/Dokumentzugang.h"
#include "student/FachDaten.h"

namespace
{
// Without a loaded rule file this is 0, so loops from 0 still reach the lower-stage entry and
// loops from 1 do nothing.
qint64 GeladeneHalbjahre()
{
    return APOHalter::APODaten ? std::max<qint64>(0, APOHalter::APODaten->HalbjahrMax()) : 0;
}

// The list has halbjahrMax + 1 entries, 7 for 6 half-years; a negative number still gives the one
// at index 0.
QStringList LeereNoten(qint64 halbjahrMax)
{
    QStringList noten;
    for (qint64 h = 0; h <= std::max<qint64>(0, halbjahrMax); ++h)
        noten.append(QString());
    return noten;
}

// The largest class or half-year number the 16-bit fields of the record hold.
constexpr qint64 kHoechsteStufe = 32767;

// The leading decimal digits of the text; 0 when it begins with none.
qint64 FuehrendeZahl(const QString& text)
{
    qint64 zahl = 0;
    for (const QChar c : text) {
        // Stopping above 100000 keeps the number from overflowing however many digits follow, yet
        // leaves it far above kHoechsteStufe, so that the reader still rejects it: "99999999"
        // gives 999999.
        if (!c.isDigit() || zahl > 100000)
            break;
        zahl = zahl * 10 + c.digitValue();
    }
    return zahl;
}

// Short texts of versions 1 to 4 carry no declared encoding: taken as UTF-8
// where they are valid UTF-8, else byte by byte.
QString LeseAltenText(Datenstrom& strom, qint64 version)
{
    if (version >= 5)
        return strom.LesePString();
    const QByteArray bytes = strom.LeseBytes(strom.LeseUInt8());
    const QString utf8 = QString::fromUtf8(bytes);
    return utf8.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(bytes) : utf8;
}

// Text of a stage number: 7 gives "Klasse 7" or, in the short form, "7"; 13 gives the rule file's
// abbreviation of half-year 3, and the empty text when no rule file is loaded.
QString Stufe(qint64 wert, bool lang)
{
    if (wert == 0)
        return {};
    if (wert <= 10)
        return lang ? QStringLiteral("Klasse %1").arg(wert) : QString::number(wert);
    return APOHalter::APODaten ? APOHalter::APODaten->HalbjahrKuerzel(wert - 10) : QString();
}

NotensystemPtr NotensystemVon(qint64 h)
{
    return APOHalter::APODaten ? APOHalter::APODaten->NotensystemVonHalbjahr(h) : nullptr;
}
} // namespace

SprachKurs::SprachKurs(const QString& fach)
    : Fach(fach)
    , Noten(LeereNoten(GeladeneHalbjahre()))
    , GERHalbjahre(std::make_shared<Menge>())
{
}

SprachKurs::SprachKurs(qint64 halbjahrMax)
    : Noten(LeereNoten(halbjahrMax))
    , GERHalbjahre(std::make_shared<Menge>())
{
}

// A new language graded up to half-year 4 gets Von 11 and Bis 14. Without any grade Bis stays at
// Von. The lower-stage range is left at 0 for the caller to set.
SprachKurs::SprachKurs(const QString& fach, bool neu, const FachDaten& fachDaten, const Abiturdaten& abiturdaten)
    : Fach(fach)
    , IstNeueSprache(neu)
    , Noten(LeereNoten(GeladeneHalbjahre()))
    , GERHalbjahre(std::make_shared<Menge>())
{
    Von = neu ? 11 : 0;
    Bis = Von;
    const qint64 letztes = NotenAusLaufbahn(fachDaten);
    if (letztes > 0)
        Bis = letztes + 10;
    if (letztes == GeladeneHalbjahre())
        AnpassenAbitur(abiturdaten);
}

SprachKurs::SprachKurs(Datenstrom& strom, qint64 version, qint64 apoVersion)
    : Noten(LeereNoten(GeladeneHalbjahre()))
    , GERHalbjahre(std::make_shared<Menge>())
{
    const qint64 halbjahre = GeladeneHalbjahre();
    // The record keeps no count of its grade texts: it can only be read with
    // a rule file of as many half-years as the one it was written with.
    const qint64 dokumentHalbjahre = Dokumentzugang::Dokument().DokumentHalbjahrMax();
    // With a different count the reader would take too few or too many grade texts and read every
    // later field from the wrong place, so it stops before the first byte. A negative count from
    // the document skips the check.
    if (version >= 20 && dokumentHalbjahre >= 0 && dokumentHalbjahre != halbjahre) {
        strom.SetzeFehler(QStringLiteral("Die Sprachenfolgen des Dokuments wurden mit %1 Halbjahren gespeichert, "
                                         "die geladene APO-Datei hat %2 Halbjahre. Das Dokument kann mit dieser "
                                         "APO-Datei nicht gelesen werden.")
                              .arg(dokumentHalbjahre)
                              .arg(halbjahre));
        return;
    }
    Fach = LeseAltenText(strom, version);
    // The record does not store this flag. It follows from the subject name and the rule file, so
    // Fach has to be read first.
    IstNeueSprache = APOHalter::APODaten && APOHalter::APODaten->AlleFremdsprachenNeu &&
        APOHalter::APODaten->AlleFremdsprachenNeu->Enthalten(Fach);

    // A new language has no lower-stage part and starts in half-year 1. An end before that is
    // raised to it: 9 becomes 11, while 13 stays.
    const auto neuAnpassen = [this] {
        SIVon = 0;
        SIBis = 0;
        Von = 11;
        Bis = std::max<qint64>(Bis, 11);
    };

    // The order of these reads is the order of writes in Speichern; a change to one needs the same
    // change in the other.
    if (version >= 20) {
        SIVon = strom.LeseInt16();
        SIBis = strom.LeseInt16();
        Von = strom.LeseInt16();
        Bis = strom.LeseInt16();
        for (qint64 h = 0; h <= halbjahre; ++h)
            Noten[h] = strom.LesePString();
        manuell = strom.LeseBool();
        GeR = strom.LesePString();
        GERHalbjahre = std::make_shared<Menge>(strom, version);
        Sonstiges = strom.LesePString();
        return;
    }

    // The oldest records hold the range as a set of texts, the start first and the end second. An
    // empty set leaves the range at 0, and a missing end makes the language end where it starts.
    if (version <= 2) {
        const Menge bereich(strom, version);
        const QString anfang = bereich.Element(1);
        if (!anfang.isEmpty()) {
            const qint64 s = FehlerBeheben(FuehrendeZahl(anfang), apoVersion);
            SIVon = s;
            Von = s;
            const QString ende = bereich.Element(2);
            if (ende.isEmpty()) {
                SIBis = s;
                Bis = s;
            } else {
                Bis = FuehrendeZahl(ende);
            }
            // The range is written as 16-bit numbers: a larger one could be
            // read but never saved again.
            const qint64 groesste = std::max(s, Bis);
            if (groesste > kHoechsteStufe) {
                strom.SetzeFehler(QStringLiteral("Die Sprachenfolge im Fach „%1“ nennt die Stufe %2; so große Zahlen "
                                                 "kann KUVRA nicht speichern")
                                      .arg(Fach)
                                      .arg(groesste));
                return;
            }
        }
        if (IstNeueSprache) {
            neuAnpassen();
        } else if (Bis <= 10) {
            // An end before the start is raised to it: 7 to 6 becomes 7 to 7.
            SIBis = std::max(Bis, Von);
            Bis = SIBis;
        } else {
            // An end in the upper stage does not tell the last lower-stage class, so the start
            // stands in: 5 to 12 gives SIVon 5, SIBis 5 and Bis 12.
            SIBis = SIVon;
        }
        return;
    }

    if (version <= 13) {
        Von = strom.LeseInt16();
        Bis = strom.LeseInt16();
        const QString alteNote = LeseAltenText(strom, version);
        // The old grade text carried a trend sign behind the grade.
        QString note = alteNote.left(1);
        // Entry 0 is the lower-stage grade, so the grading system of half-year 0 decides whether
        // the text counts; an unknown grade is dropped. Only a language ending in the lower stage
        // takes it over below.
        const NotensystemPtr sekI = NotensystemVon(0);
        if (!sekI || !sekI->NoteOK(note))
            note.clear();
        if (IstNeueSprache) {
            neuAnpassen();
        } else if (Bis >= 11) {
            SIVon = Von;
            SIBis = Von;
        } else {
            SIVon = Von;
            SIBis = std::max(Bis, Von);
            Bis = SIBis;
            Noten[0] = note;
        }
        // Version 3 records end with the level. Reading on would consume bytes of whatever follows
        // in the stream.
        if (version == 3) {
            GeR = LeseAltenText(strom, version);
        } else {
            manuell = strom.LeseBool();
            GeR = LeseAltenText(strom, version);
            Sonstiges = LeseAltenText(strom, version);
        }
        return;
    }

    // Versions 14 to 19: two old grade texts that no field takes over.
    Von = strom.LeseInt16();
    Bis = strom.LeseInt16();
    strom.LesePString();
    const qint64 siBisGelesen = strom.LeseInt16();
    strom.LesePString();
    if (IstNeueSprache) {
        neuAnpassen();
    } else {
        SIVon = Von;
        if (Bis <= 10) {
            // The largest of the three wins: start 5, end 9 and a stored lower-stage end of 10
            // give 10.
            SIBis = std::max({Bis, siBisGelesen, Von});
            Bis = SIBis;
        } else {
            SIBis = std::max(siBisGelesen, Von);
        }
    }
    manuell = strom.LeseBool();
    GeR = strom.LesePString();
    Sonstiges = strom.LesePString();
}

void SprachKurs::Speichern(Datenstrom& strom) const
{
    strom.SchreibePStringGekuerzt(Fach);
    strom.SchreibeInt16(SIVon);
    strom.SchreibeInt16(SIBis);
    strom.SchreibeInt16(Von);
    strom.SchreibeInt16(Bis);
    // As many grade texts as the loaded rule file has half-years plus one:
    // the reader takes the number from the rule file, not from the record.
    for (qint64 h = 0; h <= GeladeneHalbjahre(); ++h)
        strom.SchreibePStringGekuerzt(h < Noten.size() ? Noten.at(h) : QString());
    strom.SchreibeBool(manuell);
    strom.SchreibePStringGekuerzt(GeR);
    GERHalbjahre->Speichern(strom);
    strom.SchreibePStringGekuerzt(strom.Freitext(Sonstiges));
}

// The copy's grade list is sized for the loaded rule file: missing entries stay empty, surplus
// ones are left out.
std::shared_ptr<SprachKurs> SprachKurs::Clone() const
{
    auto kopie = std::make_shared<SprachKurs>(Fach);
    kopie->IstNeueSprache = IstNeueSprache;
    kopie->Von = Von;
    kopie->Bis = Bis;
    kopie->SIVon = SIVon;
    kopie->SIBis = SIBis;
    for (qint64 h = 0; h < kopie->Noten.size() && h < Noten.size(); ++h)
        kopie->Noten[h] = Noten.at(h);
    kopie->manuell = manuell;
    kopie->GeR = GeR;
    kopie->Sonstiges = Sonstiges;
    // The set is held by a shared pointer; assigning the pointer itself would make an edit of one
    // record change the other.
    kopie->GERHalbjahre = GERHalbjahre->Clone();
    return kopie;
}

QString SprachKurs::VonKlasse() const
{
    return Stufe(Von, true);
}
QString SprachKurs::BisKlasse() const
{
    return Stufe(Bis, true);
}
QString SprachKurs::VonKlasseKurz() const
{
    return Stufe(Von, false);
}
QString SprachKurs::BisKlasseKurz() const
{
    return Stufe(Bis, false);
}
QString SprachKurs::VonSIKlasse() const
{
    return SIVon == 0 ? QString() : QStringLiteral("Klasse %1").arg(SIVon);
}
QString SprachKurs::BisSIKlasse() const
{
    return SIBis == 0 ? QString() : QStringLiteral("Klasse %1").arg(SIBis);
}
QString SprachKurs::BisSIKlasseKurz() const
{
    return SIBis == 0 ? QString() : QString::number(SIBis);
}

QString SprachKurs::SINote() const
{
    return Noten.value(0);
}

void SprachKurs::SetzeSINote(const QString& note)
{
    if (Noten.isEmpty())
        Noten.append(QString());
    Noten[0] = note;
}

// Moving the start can push the end up but never pulls it down: 5 to 9 becomes 7 to 9 for 7, and
// 10 to 10 for 10. Bis follows only while it lies in the lower stage; an end such as 14 belongs to
// the course path.
void SprachKurs::SetzeSIVon(qint64 klasse)
{
    SIVon = klasse;
    Von = klasse;
    SIBis = std::max(klasse, SIBis);
    if (Bis <= 10)
        Bis = SIBis;
}

// A class before the start is replaced by the start, so SIBis is never below SIVon here.
void SprachKurs::SetzeSIBis(qint64 klasse)
{
    SIBis = std::max(SIVon, klasse);
    if (Bis <= 10)
        Bis = SIBis;
}

void SprachKurs::SetzeSISprache()
{
    Bis = SIBis;
    // Starts at 1 so that the lower-stage grade at index 0 survives.
    for (qint64 h = 1; h < Noten.size(); ++h)
        Noten[h].clear();
}

// Unlike the constructor, this leaves Von alone. With no graded course left the end falls back,
// for a lower-stage language of classes 7 to 9 to 9, for a new one to its start.
void SprachKurs::Anpassen(const FachDaten& fachDaten, const Abiturdaten& abiturdaten)
{
    const qint64 letztes = NotenAusLaufbahn(fachDaten);
    if (letztes > 0)
        Bis = letztes + 10;
    else
        Bis = IstNeueSprache ? Von : SIBis;
    // Has to come after Bis is set, because AnpassenAbitur does nothing unless Bis is the last
    // half-year.
    if (letztes == GeladeneHalbjahre())
        AnpassenAbitur(abiturdaten);
}

// Overwrites every upper-stage entry, including a grade AnpassenAbitur put there earlier, and
// leaves index 0 untouched. The result is the last graded half-year, not the last one taken:
// grades in 1 and 2 and an ungraded course in 3 give 2.
qint64 SprachKurs::NotenAusLaufbahn(const FachDaten& fachDaten)
{
    const qint64 halbjahre = GeladeneHalbjahre();
    // A record read under a rule file with fewer half-years grows to this one.
    while (Noten.size() < halbjahre + 1)
        Noten.append(QString());
    qint64 letztes = 0;
    for (qint64 h = 1; h <= halbjahre; ++h) {
        if (fachDaten.KursVorhanden(h)) {
            Noten[h] = fachDaten.KursZeigen(h)->Note;
            if (!Noten.at(h).isEmpty())
                letztes = h;
        } else {
            Noten[h].clear();
        }
    }
    return letztes;
}

void SprachKurs::AnpassenAbitur(const Abiturdaten& abiturdaten)
{
    const AbiturFachPtr pruefung = abiturdaten.FindeAbiturfach(Fach);
    const qint64 halbjahre = GeladeneHalbjahre();
    if (!pruefung || Bis != halbjahre + 10 || halbjahre < 1 || Noten.size() <= halbjahre)
        return;
    const NotensystemPtr system = NotensystemVon(halbjahre);
    if (!system)
        return;
    // The oral result is compared with what the written one left behind, so the highest of the
    // three values remains: 8 in the course, 10 written and 9 oral keep the written grade. An
    // equal value changes nothing.
    if (system->KuerzelToWert(Noten.at(halbjahre)) < pruefung->WertSchriftlich())
        Noten[halbjahre] = pruefung->NoteSchriftlich;
    if (system->KuerzelToWert(Noten.at(halbjahre)) < pruefung->WertMuendlich())
        Noten[halbjahre] = pruefung->NoteMuendlich();
}

// Codes 18 and 19 mean a class one lower under regulation version 2; a start outside the three
// codes passes through unchanged.
qint64 SprachKurs::FehlerBeheben(qint64 start, qint64 apoVersion)
{
    switch (start) {
    case 17: return 5;
    case 18: return apoVersion == 2 ? 6 : 7;
    case 19: return apoVersion == 2 ? 8 : 9;
    default: return start;
    }
}

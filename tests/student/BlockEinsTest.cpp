#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Kandidat.h"
#include "rules/Kandidatenliste.h"
#include "rules/MarkElement.h"
#include "rules/MarkListe.h"
#include "rules/Notensystem.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefungen.h"
#include "student/AbiturFach.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/KursStatistikDaten.h"
#include "student/Pruefling.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"
#include "support/DialogRecorder.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

// The courses counted for the admission (Block I) on the shipped rule file
// 2027: the marking search of the list "Anrechnung für die Zulassung" chooses
// the courses of the best score E_I = round(40 · P / (K + 8)), P the points
// with the advanced courses doubled and K the number of courses, within the
// limits of the list; equal scores go to fewer deficits, then fewer courses.

namespace
{
const QString Ausgabe = QStringLiteral(KUVRA_APO_AUSGABE);

// One subject: its Abitur role (0 none, 1 and 2 advanced courses, 3 written,
// 4 oral) and its points in Q1.1 to Q2.2 (-1: not taken).
struct Fach_
{
    QString kuerzel;
    int rolle;
    std::array<int, 4> punkte;
};

SchuelerPtr Schueler_(const std::vector<Fach_>& faecher)
{
    const APODatei& datei = *KUVRADaten::APODaten;
    auto s = std::make_shared<Schueler>(1);
    s->Laufbahn = std::make_shared<LaufbahnDaten>();
    for (const Fach_& f : faecher) {
        auto fach = std::make_shared<FachDaten>(f.kuerzel, std::make_shared<Menge>());
        for (qint64 h = 1; h <= 6; ++h) {
            auto kurs = std::make_shared<Kurs>();
            const int punkte = h <= 2 ? 10 : f.punkte[static_cast<size_t>(h - 3)];
            kurs->vorhanden = punkte >= 0;
            if (kurs->vorhanden)
                kurs->Note = datei.NotensystemVonHalbjahr(h)->WertToKuerzel(punkte);
            QString markierung = QStringLiteral("0");
            if (h > 2 && f.rolle > 0 && f.rolle < 3)
                markierung = QStringLiteral("%1,5").arg(f.rolle);
            else if (h > 2 && f.rolle == 3)
                markierung = QStringLiteral("0,3,5");
            else if (h > 2 && f.rolle == 4)
                markierung = h < 6 ? QStringLiteral("0,4,5") : QStringLiteral("0,4");
            kurs->Markierung->Setzen(markierung);
            fach->KursEintragen(h, kurs);
        }
        s->Laufbahn->FachdatenAnfuegen(fach);
    }
    for (const auto& [sprache, von] : {std::pair {"E", 5}, std::pair {"F", 6}}) {
        auto kurs = std::make_shared<SprachKurs>(QString::fromLatin1(sprache));
        kurs->SIVon = von;
        kurs->SIBis = 10;
        s->Basis->Sprachen->Anfuegen(kurs);
    }
    for (qint64 k = 1; k <= 4; ++k) {
        for (const Fach_& f : faecher)
            if (f.rolle == k)
                s->Abitur->LiefereAbiturfach(k)->Kuerzel = f.kuerzel;
    }
    return s;
}

// What the counted courses (marking 8) give: the score, the deficits, the
// number of courses, and the courses as "subject:half-year".
struct Wahl
{
    qint64 note = 0;
    qint64 defizite = 0;
    qint64 kurse = 0;
    QStringList angerechnet;
};

// Computed from the courses, as the regulation states it.
Wahl Gezaehlt(const Schueler& s, const std::function<bool(qint64, qint64)>& gewaehlt)
{
    Wahl w;
    qint64 punkte = 0;
    for (qint64 i = 0; i <= s.Laufbahn->FachdatenMax(); ++i) {
        const FachDatenPtr fach = s.Laufbahn->FachdatenZeigen(i);
        for (qint64 h = 3; h <= 6; ++h) {
            const KursPtr kurs = fach->KursZeigen(h);
            if (!kurs || !kurs->vorhanden || !gewaehlt(i, h))
                continue;
            const qint64 wert = kurs->Wert(h);
            const bool lk = kurs->IstMarkiert(1) || kurs->IstMarkiert(2);
            punkte += lk ? 2 * wert : wert;
            w.defizite += wert < 5 ? 1 : 0;
            ++w.kurse;
            w.angerechnet << QStringLiteral("%1:%2").arg(fach->Fachkuerzel).arg(h);
        }
    }
    if (w.kurse > 0)
        w.note = (80 * punkte + w.kurse + 8) / (2 * (w.kurse + 8));
    return w;
}

Wahl Angerechnet(const Schueler& s)
{
    return Gezaehlt(s,
                    [&s](qint64 i, qint64 h) { return s.Laufbahn->FachdatenZeigen(i)->KursZeigen(h)->IstMarkiert(8); });
}

// The courses of the subjects in Q1.1 to Q2.2 that are taken.
QStringList Kurse(const std::vector<Fach_>& faecher, const QStringList& kuerzel)
{
    QStringList kurse;
    for (const Fach_& f : faecher)
        if (kuerzel.contains(f.kuerzel))
            for (qint64 h = 3; h <= 6; ++h)
                if (f.punkte[static_cast<size_t>(h - 3)] >= 0)
                    kurse << QStringLiteral("%1:%2").arg(f.kuerzel).arg(h);
    return kurse;
}

class BlockEins : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Pruefungen::Init();
        KUVRADaten::SetzeAPOOrdner(Ausgabe);
        BasisEinstellungen::AktuelleAPOKennung = 127;
        ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
        zulassung = KUVRADaten::APODaten->APO.front()->MarkListeZeigenByID(5);
        ASSERT_TRUE(zulassung);
        ziel = zulassung->Ziel;
    }
    void TearDown() override
    {
        if (zulassung)
            zulassung->Ziel = ziel;
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        BasisEinstellungen::Init();
    }

    // The check list "Zulassung" on the student; with mitZiel false the
    // marking list searches by the plain point sum, as it did before its goal.
    QString Pruefen(Schueler& s, bool mitZiel)
    {
        zulassung->Ziel = mitZiel ? ziel : QString();
        Pruefling p(s);
        p.Pruefen(Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, Menge(QStringLiteral(",8,")),
                             *s.zAktuelleAPO),
                  true);
        zulassung->Ziel = ziel;
        return p.AlleFehler()->Ausgeben();
    }

    DialogRecorderGuard rec;
    MarkListePtr zulassung;
    QString ziel;
};

// The shipped goal names the regulation's score.
TEST_F(BlockEins, DieZulassungslisteMaximiertDenSchnitt)
{
    EXPECT_EQ(ziel, QStringLiteral("schnitt(40;8;{3-6,?,[1][2],?};{3-6,?,?,0:4})"));
    EXPECT_TRUE(KUVRADaten::APODaten->APO.front()->MarkListeZeigenByID(1)->Ziel.isEmpty());
}

struct Fall
{
    const char* name;
    std::vector<Fach_> faecher;
    qint64 note;
    QStringList angerechnet; // subjects all of whose Q courses count, then single courses
    QStringList einzeln;
};

TEST_F(BlockEins, FaelleNachDerVerordnung)
{
    const std::array<int, 4> z12 {12, 12, 12, 12};
    const std::array<int, 4> z14 {14, 14, 14, 14};
    const std::vector<Fall> faelle {
        // 36 courses of 12 points, 4 of them advanced, and 12 of 6 points:
        // the 40 best hold four courses of 6 points below the average,
        // which lower the score (40·552/48 = 460). Without them the average
        // is 12: 8·24 + 28·12 = 528 points, 40·528/44 = 480, and one course of
        // 12 less leaves it (40·516/43 = 480), so 35 courses count; the
        // last in the search's order (IF in Q1.1) stays out.
        {"vierzig beste mit vier unterdurchschnittlichen Grundkursen",
         {{"D", 1, z12},
          {"M", 2, z12},
          {"E", 3, z12},
          {"GE", 4, z12},
          {"SW", 0, z12},
          {"KR", 0, z12},
          {"BI", 0, z12},
          {"KU", 0, z12},
          {"IF", 0, z12},
          {"PH", 0, {6, 6, 6, 6}},
          {"SP", 0, {6, 6, 6, 6}},
          {"EK", 0, {6, 6, 6, 6}}},
         480,
         {"D", "M", "E", "GE", "SW", "KR", "BI", "KU"},
         {"IF:4", "IF:5", "IF:6"}},
        // Exactly 35 courses of the qualification phase: all count, the
        // ones below the average too.
        // 8·20 + 8·9 + 16·8 + 3·5 = 375 points, 40·375/43 = 348.8.
        {"genau 35 anrechenbare Kurse",
         {{"D", 1, {10, 10, 10, 10}},
          {"M", 2, {10, 10, 10, 10}},
          {"E", 3, {9, 9, 9, 9}},
          {"GE", 4, {9, 9, 9, 9}},
          {"SW", 0, {8, 8, 8, 8}},
          {"KR", 0, {8, 8, 8, 8}},
          {"BI", 0, {8, 8, 8, 8}},
          {"PH", 0, {8, 8, 8, 8}},
          {"KU", 0, {5, 5, 5, -1}}},
         349,
         {"D", "M", "E", "GE", "SW", "KR", "BI", "PH", "KU"},
         {}},
        // 33 courses of 14 points and two courses of art (13 and 4) or of
        // music (9 and 8), of which one subject must count: both pairs give
        // 574 + 17 = 591 points over 35 courses, 40·591/43 = 549.8; music
        // has no deficit. Any third course lowers the score (549 and less).
        {"gleicher Schnitt, weniger Defizite",
         {{"D", 1, z14},
          {"M", 2, z14},
          {"E", 3, z14},
          {"GE", 4, z14},
          {"SW", 0, z14},
          {"KR", 0, z14},
          {"BI", 0, z14},
          {"PH", 0, z14},
          {"IF", 0, {14, -1, -1, -1}},
          {"KU", 0, {13, 4, -1, -1}},
          {"MU", 0, {9, 8, -1, -1}}},
         550,
         {"D", "M", "E", "GE", "SW", "KR", "BI", "PH", "IF", "MU"},
         {}},
    };
    for (const Fall& fall : faelle) {
        const SchuelerPtr s = Schueler_(fall.faecher);
        const QString fehler = Pruefen(*s, true);
        // Only the mark of the list run: no check fails.
        EXPECT_EQ(fehler, QStringLiteral(",800,")) << fall.name;
        const Wahl w = Angerechnet(*s);
        EXPECT_EQ(w.note, fall.note) << fall.name;
        QStringList soll = Kurse(fall.faecher, fall.angerechnet) + fall.einzeln;
        soll.sort();
        QStringList ist = w.angerechnet;
        ist.sort();
        EXPECT_EQ(ist.join(QLatin1Char(' ')).toStdString(), soll.join(QLatin1Char(' ')).toStdString()) << fall.name;
        // The course statistics, which the forecast, the Abitur tab and the
        // prints read, follow the choice.
        EXPECT_EQ(s->KursStatistik->Block1Summe, w.note) << fall.name;
        // The point sum alone never chooses better.
        const SchuelerPtr vorher = Schueler_(fall.faecher);
        Pruefen(*vorher, false);
        EXPECT_LE(Angerechnet(*vorher).note, w.note) << fall.name;
    }
}

// A student who cannot be admitted fails the same checks as with the search
// by the point sum: too few courses, four deficits in the advanced courses,
// more deficits than the limits allow, a score below 200.
TEST_F(BlockEins, NichtZulassbareBleibenNichtZugelassen)
{
    const std::array<int, 4> z8 {8, 8, 8, 8};
    const std::array<int, 4> z3 {3, 3, 3, 3};
    const std::vector<std::pair<std::vector<Fach_>, qint64>> faelle {
        {{{"D", 1, z8},
          {"M", 2, z8},
          {"E", 3, z8},
          {"GE", 4, z8},
          {"SW", 0, z8},
          {"KR", 0, z8},
          {"BI", 0, z8},
          {"PH", 0, z8},
          {"KU", 0, {8, 8, -1, -1}}},
         802},
        {{{"D", 1, {4, 4, 4, 4}},
          {"M", 2, z8},
          {"E", 3, z8},
          {"GE", 4, z8},
          {"SW", 0, z8},
          {"KR", 0, z8},
          {"BI", 0, z8},
          {"KU", 0, z8},
          {"SP", 0, z8},
          {"PH", 0, z8}},
         805},
        {{{"D", 1, z3},
          {"M", 2, z8},
          {"E", 3, z3},
          {"GE", 4, z8},
          {"SW", 0, z3},
          {"KR", 0, z8},
          {"BI", 0, z8},
          {"KU", 0, z8},
          {"SP", 0, z8},
          {"PH", 0, z8}},
         804},
        {{{"D", 1, {5, 5, 5, 5}},
          {"M", 2, {5, 5, 5, 5}},
          {"E", 3, z3},
          {"GE", 4, {5, 5, 5, 5}},
          {"SW", 0, {5, 5, 5, 5}},
          {"KR", 0, {5, 5, 5, 5}},
          {"BI", 0, {5, 5, 5, 5}},
          {"KU", 0, {5, 5, 5, 5}},
          {"SP", 0, {5, 5, 5, 5}},
          {"PH", 0, {3, 3, 5, 5}}},
         806},
    };
    for (const auto& [faecher, code] : faelle) {
        const SchuelerPtr neu = Schueler_(faecher);
        const SchuelerPtr alt = Schueler_(faecher);
        const QString fehler = Pruefen(*neu, true);
        EXPECT_TRUE(fehler.contains(QStringLiteral(",%1,").arg(code))) << code << " " << fehler.toStdString();
        EXPECT_EQ(fehler, Pruefen(*alt, false)) << code;
    }
}

// The search against every choice: small students of the year group, whose
// compulsory courses leave at most 16 courses to choose, checked by trying
// each set of those courses against the goals of the marking list.
class Aufzaehlender : public Pruefling
{
public:
    using Pruefling::Pruefling;
    bool gefunden = false;
    std::tuple<qint64, qint64, qint64> beste; // score, -deficits, -courses
    qint64 wahlen = 0;

    void VersucheSchnitt(qint64, qint64, qint64) override
    {
        std::vector<KandidatPtr> kandidaten;
        for (qint64 i = 0; i <= zKandidatenliste->Max(); ++i)
            kandidaten.push_back(zKandidatenliste->Zeigen(i));
        ASSERT_LE(kandidaten.size(), 16u);
        qint64 gewaehlt = 0;
        for (qint64 i = 0; i <= zArbeitsmuster->FaecherMax(); ++i)
            for (qint64 h = 1; h <= zArbeitsmuster->HalbjahrMax(); ++h)
                gewaehlt += zArbeitsmuster->hatLoch(i, h) ? 1 : 0;
        const qint64 anzahl = qint64(1) << kandidaten.size();
        for (qint64 menge = 0; menge < anzahl; ++menge) {
            // The list never counts more than 40 courses.
            if (gewaehlt + std::popcount(static_cast<quint64>(menge)) > 40)
                continue;
            for (size_t k = 0; k < kandidaten.size(); ++k)
                if (menge & (qint64(1) << k))
                    zArbeitsmuster->NeuesLoch(kandidaten[k]->FachNr, kandidaten[k]->Semester);
            bool erfuellt = true;
            for (qint64 z = 0; z <= zMarkListe->MarkElementMax() && erfuellt; ++z) {
                const MarkElement& ziel = *zMarkListe->MarkElementZeigen(z);
                erfuellt = ziel.Erledigt() || LoesungGefunden(ziel);
            }
            if (erfuellt) {
                ++wahlen;
                const Wahl w =
                    Gezaehlt(*zSchueler_, [this](qint64 i, qint64 h) { return zArbeitsmuster->hatLoch(i, h); });
                const std::tuple<qint64, qint64, qint64> wert {w.note, -w.defizite, -w.kurse};
                if (!gefunden || wert > beste)
                    beste = wert;
                gefunden = true;
            }
            for (size_t k = 0; k < kandidaten.size(); ++k)
                if (menge & (qint64(1) << k))
                    zArbeitsmuster->LochSchliessen(kandidaten[k]->FachNr, kandidaten[k]->Semester);
        }
    }
    const Schueler* zSchueler_ = nullptr;
};

// A small student: four Abitur subjects (advanced courses D or E and M or
// BI), social science throughout, history, religion and art in Q1 only,
// physics in Q2 as the second science, and 9 to 13 courses of further
// subjects; points
// over the whole range, now and then a deficit or 0 points.
std::vector<Fach_> KleinerSchueler(std::mt19937& z)
{
    auto zahl = [&z](int von, int bis) { return von + static_cast<int>(z() % static_cast<unsigned>(bis - von + 1)); };
    auto punkte = [&](int niveau) {
        const int p = zahl(1, 120) == 1 ? 0 : std::clamp(niveau + zahl(-4, 3), 0, 15);
        return p;
    };
    auto reihe = [&](int von, int bis, int niveau) {
        std::array<int, 4> r {-1, -1, -1, -1};
        for (int h = von; h <= bis; ++h)
            r[static_cast<size_t>(h - 3)] = punkte(niveau);
        return r;
    };
    std::vector<Fach_> faecher;
    const bool deutschLK = zahl(0, 1) == 1;
    const bool matheLK = zahl(0, 1) == 1;
    faecher.push_back({QStringLiteral("D"), deutschLK ? 1 : 3, reihe(3, 6, zahl(5, 13))});
    faecher.push_back({QStringLiteral("E"), deutschLK ? 3 : 1, reihe(3, 6, zahl(5, 13))});
    faecher.push_back({QStringLiteral("M"), matheLK ? 2 : 4, reihe(3, 6, zahl(5, 13))});
    faecher.push_back({QStringLiteral("BI"), matheLK ? 4 : 2, reihe(3, 6, zahl(5, 13))});
    faecher.push_back({QStringLiteral("GE"), 0, reihe(3, 4, zahl(5, 13))});
    faecher.push_back({QStringLiteral("SW"), 0, reihe(3, 6, zahl(5, 13))});
    faecher.push_back({QStringLiteral("KR"), 0, reihe(3, 4, zahl(5, 13))});
    faecher.push_back({QStringLiteral("KU"), 0, reihe(3, 4, zahl(5, 13))});
    faecher.push_back({QStringLiteral("PH"), 0, reihe(5, 6, zahl(5, 13))});
    // Neither art or music nor a science in Q2 nor four courses of a social
    // science: the compulsory courses of those stay the given ones.
    QStringList weitere {QStringLiteral("CH"), QStringLiteral("SP"), QStringLiteral("IF"),
                         QStringLiteral("EL"), QStringLiteral("PA"), QStringLiteral("EK")};
    int frei = zahl(9, 13);
    while (frei > 0 && !weitere.isEmpty()) {
        const QString fach = weitere.takeAt(zahl(0, static_cast<int>(weitere.size()) - 1));
        // Only sport goes on into Q2.
        const int n = std::min({frei, zahl(1, 4), fach == QLatin1String("SP") ? 4 : 2});
        faecher.push_back({fach, 0, reihe(3, 2 + n, zahl(3, 14))});
        frei -= n;
    }
    return faecher;
}

TEST_F(BlockEins, SucheFindetDenBestenSchnittAllerWahlen)
{
    std::mt19937 z(5927);
    qint64 zugelassen = 0;
    qint64 mehrAlsMindestens = 0;
    for (int fall = 0; fall < 200; ++fall) {
        const std::vector<Fach_> faecher = KleinerSchueler(z);
        const SchuelerPtr s = Schueler_(faecher);
        Pruefling p(*s);
        const bool markiert = p.Markiere(5, true);
        const Wahl w = Angerechnet(*s);

        const SchuelerPtr t = Schueler_(faecher);
        Aufzaehlender a(*t);
        a.zSchueler_ = t.get();
        a.Markiere(5, true);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(markiert, a.gefunden) << "Fall " << fall;
        if (!markiert)
            continue;
        const std::tuple<qint64, qint64, qint64> wert {w.note, -w.defizite, -w.kurse};
        EXPECT_EQ(wert, a.beste) << "Fall " << fall << ": " << w.angerechnet.join(QLatin1Char(' ')).toStdString();
        ++zugelassen;
        mehrAlsMindestens += w.kurse > 35 ? 1 : 0;
    }
    // Most of them can be marked; the best score lies mostly at 35 courses,
    // for some at more.
    EXPECT_GT(zugelassen, 100);
    EXPECT_GT(mehrAlsMindestens, 3);
}
} // namespace

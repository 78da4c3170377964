#include "student/AbiturprognoseDaten.h"
#include "student/Abiturdaten.h"

#include "AbiturFormelFixtur.h"

#include <gtest/gtest.h>

namespace
{
QString Angesetzt(const Abiturdaten& a)
{
    QString s;
    for (qint64 k = 1; k <= 4; ++k)
        s += a.LiefereAbiturfach(k)->angesetzt ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

AbiturprognoseDaten Prognose(std::array<qint64, 4> maximal, qint64 abiMaximal = 0)
{
    AbiturprognoseDaten p;
    for (qint64 i = 1; i <= 3; ++i)
        p.AbipruefungMaximal[i] = maximal[i];
    p.AbiMaximal = abiMaximal;
    return p;
}
} // namespace

TEST(MuendlicheRegeln, AbweichungAbDerGrenzeSetztUnterIhrNimmtZurueck)
{
    Dokumentumgebung u;
    Abiturdaten a;
    // Written 15 points against averages 5, 6 and 6: deviations 10, 9 and 9.
    const QStringList schnitt = {"5,00", "6,00", "6,00"};
    for (qint64 k = 1; k <= 3; ++k) {
        a.LiefereAbiturfach(k)->NoteSchriftlich = QStringLiteral("1+");
        a.LiefereAbiturfach(k)->NoteDurchschnitt = schnitt[k - 1];
        a.LiefereAbiturfach(k)->angesetzt = true;
    }
    a.LiefereAbiturfach(3)->SetzeMuendlicheNote(QStringLiteral("2"));
    a.SetzePruefungWegenAbweichung(10);
    EXPECT_EQ(Angesetzt(a), QStringLiteral("1011")) << "subject 3 keeps its schedule with an oral grade";
}

TEST(MuendlicheRegeln, AnsetzenOhneSchriftlicheNoteLoeschtDenAnsatz)
{
    Dokumentumgebung u;
    Abiturdaten a;
    a.LiefereAbiturfach(1)->angesetzt = true;
    a.SetzePruefungWegenAbweichung(0);
    EXPECT_EQ(Angesetzt(a), QStringLiteral("0001"));
}

TEST(MuendlicheRegeln, LKRegelSetztNurDieLKFaecherDieDieGrenzeErreichen)
{
    Dokumentumgebung u;
    Abiturdaten a;
    AlleNotenEingetragen(a);
    MengePtr p = a.SetzePruefungWegenLKRegel(25, Prognose({0, 24, 25, 99}));
    EXPECT_EQ(p->Ausgeben(), QStringLiteral(",2,"));
    EXPECT_EQ(Angesetzt(a), QStringLiteral("0101"));
    Abiturdaten b;
    AlleNotenEingetragen(b);
    p = b.SetzePruefungWegenLKRegel(25, Prognose({0, 24, 24, 99}));
    EXPECT_TRUE(p->Leer());
    EXPECT_EQ(Angesetzt(b), QStringLiteral("0001"));
}

TEST(MuendlicheRegeln, PunkteRegelMitHoechstensZweiHoffnungslosen)
{
    Dokumentumgebung u;
    Abiturdaten a;
    AlleNotenEingetragen(a);
    MengePtr p = a.SetzePruefungWegenPunkteRegel(Menge(QStringLiteral("1,3,4")), 25, Prognose({0, 25, 99, 30}));
    EXPECT_EQ(p->Ausgeben(), QStringLiteral(",1,3,"));
    EXPECT_EQ(Angesetzt(a), QStringLiteral("1011"));

    Abiturdaten b;
    AlleNotenEingetragen(b);
    p = b.SetzePruefungWegenPunkteRegel(Menge(QStringLiteral("1,2,3,4")), 25, Prognose({0, 25, 24, 24}));
    EXPECT_TRUE(p->Leer()) << "three subjects stay below the limit";
    EXPECT_EQ(Angesetzt(b), QStringLiteral("0001"));
}

TEST(MuendlicheRegeln, AbiturRegelNurUnterDemMinimumUndWennErreichbar)
{
    Dokumentumgebung u;
    const struct
    {
        qint64 summe;
        qint64 abiMaximal;
        const char* erwartet;
    } faelle[] = {{100, 200, "0001"}, {99, 100, "1101"}, {99, 99, "0001"}};
    for (const auto& f : faelle) {
        Abiturdaten a;
        AlleNotenEingetragen(a);
        a.LiefereAbiturfach(3)->NoteSchriftlich.clear();
        a.SetzePruefungWegenAbiturRegel(f.summe, 100, Prognose({0, 0, 0, 0}, f.abiMaximal));
        EXPECT_EQ(Angesetzt(a), QString::fromLatin1(f.erwartet))
            << "sum " << f.summe << ", reachable " << f.abiMaximal << " (subject 3 has no written grade)";
    }
}

namespace
{
// A complete examination whose intermediate results (formulas 16 to 19)
// and results with a further oral examination (24 to 26) are equal, so the
// block total stays the same when oral examinations are scheduled; the
// highest reachable results (34 to 36; subject 4 has its oral grade, so its
// result formula 19 counts in the reachable total), the results with the
// needed oral points (46 to 48) and the minimum (64) as given.
struct Wahl
{
    std::array<qint64, 5> ergebnis; // 1 to 4
    std::array<qint64, 4> maximal;  // 1 to 3
    std::array<qint64, 4> optimal;  // 1 to 3
    qint64 minimum;
};

QString Waehle(const Wahl& w)
{
    Schuelerumgebung u;
    std::map<qint64, QString> f = {{52, "100"}, {64, QString::number(w.minimum)}};
    for (qint64 i = 1; i <= 4; ++i)
        f[15 + i] = QString::number(w.ergebnis[i]);
    for (qint64 i = 1; i <= 3; ++i) {
        f[23 + i] = QString::number(w.ergebnis[i]);
        f[33 + i] = QString::number(w.maximal[i]);
        f[45 + i] = QString::number(w.optimal[i]);
    }
    Formelversion(u.apo, f);
    Formelschueler s(9);
    AlleNotenEingetragen(*s.Abitur);
    s.ErmittleMuendlichePruefung();
    return Angesetzt(*s.Abitur);
}
} // namespace

TEST(MuendlichePruefungWahl, BeideLKSchwachKleinsterGewinnZaehlt)
{
    // Weak {1, 2}, both liftable with gains 7 and 4; block total 100, so the
    // expected total is 104: the Abitur rule schedules subject 3 only below a
    // minimum of 105.
    const Wahl w {{0, 20, 20, 30, 30}, {0, 25, 25, 99}, {0, 27, 24, 0}, 104};
    EXPECT_EQ(Waehle(w), QStringLiteral("1101"));
    Wahl hoeher = w;
    hoeher.minimum = 105;
    EXPECT_EQ(Waehle(hoeher), QStringLiteral("1111"));
}

TEST(MuendlichePruefungWahl, BeideLKSchwachUndKeinerHebbarEndetDieWahl)
{
    const Wahl w {{0, 20, 20, 30, 30}, {0, 24, 24, 99}, {0, 27, 24, 0}, 500};
    EXPECT_EQ(Waehle(w), QStringLiteral("0001")) << "no points step and no Abitur rule";
}

TEST(MuendlichePruefungWahl, DreiSchwacheOhneBeideLKKleinsterGewinn)
{
    // Weak {1, 3, 4}, P = {1, 3} with gains 9 and 5: expected total 90 + 5.
    const Wahl w {{0, 20, 30, 20, 20}, {0, 25, 99, 25}, {0, 29, 0, 25}, 95};
    EXPECT_EQ(Waehle(w), QStringLiteral("1011"));
    Wahl hoeher = w;
    hoeher.minimum = 96;
    EXPECT_EQ(Waehle(hoeher), QStringLiteral("1111"));
}

TEST(MuendlichePruefungWahl, VierSchwacheZaehlenLKGewinnUndDenNaechsten)
{
    // Weak {1, 2, 3, 4}; the LK rule lifts subject 1 only (t = 5); the points
    // rule gives P = {1, 3}: gains 5, 8, 300, the first equals t, so the
    // expected total is 80 + 5 + 8 = 93.
    const Wahl w {{0, 20, 20, 20, 20}, {0, 25, 24, 25}, {0, 25, 0, 28}, 93};
    EXPECT_EQ(Waehle(w), QStringLiteral("1011"));
    Wahl hoeher = w;
    hoeher.minimum = 94;
    EXPECT_EQ(Waehle(hoeher), QStringLiteral("1111"));
}

TEST(MuendlichePruefungWahl, FehlendeNoteLaesstNurDieAbweichungsregel)
{
    Schuelerumgebung u;
    Formelversion(u.apo, {{16, "0"}, {34, "99"}, {35, "99"}, {36, "99"}, {64, "500"}, {52, "500"}});
    Formelschueler s(9);
    AlleNotenEingetragen(*s.Abitur);
    s.Abitur->LiefereAbiturfach(4)->SetzeMuendlicheNote(QString());
    s.Abitur->LiefereAbiturfach(2)->angesetzt = true;
    s.ErmittleMuendlichePruefung();
    EXPECT_EQ(Angesetzt(*s.Abitur), QStringLiteral("0001"));
}

TEST(MuendlichePruefungWahl, OhneAbiturformelnNurDieAbweichungsregel)
{
    Schuelerumgebung u;
    Schueler s(3);
    AlleNotenEingetragen(*s.Abitur);
    s.Abitur->LiefereAbiturfach(1)->NoteDurchschnitt = QStringLiteral("1,00");
    s.Abitur->LiefereAbiturfach(1)->NoteSchriftlich = QStringLiteral("1+");
    EXPECT_NO_THROW(s.GeaendertAbitur());
    EXPECT_EQ(Angesetzt(*s.Abitur), QStringLiteral("0001")) << "deviation 14 under the default limit 20";
    s.Abitur->LiefereAbiturfach(1)->NoteDurchschnitt = QStringLiteral("-5");
    s.ErmittleMuendlichePruefung();
    EXPECT_EQ(Angesetzt(*s.Abitur), QStringLiteral("1001"));
}

TEST(MuendlichePruefungWahl, StufenformNimmtDasGewaehlteLKAusDenDefiziten)
{
    Schuelerumgebung u;
    std::map<qint64, QString> f = {{16, "20"}, {17, "20"}, {18, "20"}, {19, "30"},  {24, "20"},
                                   {25, "20"}, {26, "20"}, {34, "25"}, {35, "25"},  {36, "25"},
                                   {46, "26"}, {47, "26"}, {48, "29"}, {52, "100"}, {64, "500"}};
    Formelversion(u.apo, f);
    Formelschueler s(9);
    AlleNotenEingetragen(*s.Abitur);
    s.ErmittleMuendlichePruefung2();
    // LK gains 6 and 6 (against the intermediate results): subject 1 wins
    // the tie and leaves the weak subjects; then {2, 3} gain 6 and 9.
    EXPECT_EQ(s.zDefizite->Ausgeben(), QStringLiteral(",2,3,"));
    EXPECT_EQ(s.zPunkteprognose, 90 + 6);
    EXPECT_EQ(Angesetzt(*s.Abitur), QStringLiteral("1101"));
}

#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOFehler.h"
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
#include "student/Pruefling.h"
#include "student/Regelschueler.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"
#include "support/DialogRecorder.h"

#include "PrueflingDifferenzDaten.h"

#include <QElapsedTimer>

#include <array>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The check engine against results recorded once from the engine before it
// held decoded rule texts and bit sets: seeded random students checked with
// the lists "Laufbahn" and "Zulassung" of every shipped rule file must give
// the same failed checks, messages, totals and markings. The marking search
// with its bound on the number of courses is compared with the plain search
// it replaced, which is still fast on students of few courses.

namespace
{
const QString Ausgabe = QStringLiteral(KUVRA_APO_AUSGABE);

// A reproducible source of small numbers: the engine of the standard library
// is fixed by the standard, its distributions are not.
class Wuerfel
{
public:
    explicit Wuerfel(unsigned saat)
        : zMotor(saat)
    {
    }
    // von to bis, both included.
    int Zahl(int von, int bis) { return von + static_cast<int>(zMotor() % static_cast<unsigned>(bis - von + 1)); }
    bool Ja(int prozent) { return Zahl(1, 100) <= prozent; }

private:
    std::mt19937 zMotor;
};

// A random student of the year group, built like a real course path: German,
// mathematics, English, history, religion, a science and sport throughout;
// a second language, social science, a second science and a further subject
// now and then; art or music up to Q1 or throughout; a bridge course in EF.
// Two advanced courses and two further Abitur subjects among the subjects of
// the qualification phase, written courses, grades over the whole range and
// now and then a course of 0 points or a marking left from an earlier run.
SchuelerPtr Zufallsschueler(Wuerfel& w)
{
    const APODatei& datei = *KUVRADaten::APODaten;
    struct Zeile
    {
        QString kuerzel;
        int bis;
    };
    auto eines = [&w](const QStringList& aus) { return aus.at(w.Zahl(0, static_cast<int>(aus.size()) - 1)); };
    std::vector<Zeile> zeilen {{QStringLiteral("D"), 6}, {QStringLiteral("M"), 6}, {QStringLiteral("E"), 6}};
    if (w.Ja(80))
        zeilen.push_back({eines({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("S")}), w.Ja(80) ? 6 : 2});
    zeilen.push_back({eines({QStringLiteral("KU"), QStringLiteral("MU")}), w.Ja(60) ? 4 : 6});
    zeilen.push_back({QStringLiteral("GE"), 6});
    if (w.Ja(90))
        zeilen.push_back({QStringLiteral("SW"), w.Ja(85) ? 6 : 2});
    zeilen.push_back({eines({QStringLiteral("KR"), QStringLiteral("ER"), QStringLiteral("PL")}), 6});
    QStringList naturwissenschaften {QStringLiteral("BI"), QStringLiteral("CH"), QStringLiteral("PH")};
    const QString nw = eines(naturwissenschaften);
    naturwissenschaften.removeAll(nw);
    zeilen.push_back({nw, 6});
    if (w.Ja(85))
        zeilen.push_back({w.Ja(70) ? eines(naturwissenschaften) : QStringLiteral("IF"), w.Ja(85) ? 6 : 2});
    zeilen.push_back({QStringLiteral("SP"), 6});
    if (w.Ja(30))
        zeilen.push_back({eines({QStringLiteral("EK"), QStringLiteral("PA"), QStringLiteral("LI")}), w.Ja(60) ? 6 : 4});
    if (w.Ja(50))
        zeilen.push_back({eines({QStringLiteral("VM"), QStringLiteral("VD"), QStringLiteral("VE")}), 2});

    // Abitur subjects among the rows that reach Q2.2: advanced courses first.
    std::vector<int> durchgehend;
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i)
        if (zeilen[static_cast<size_t>(i)].bis == 6 && zeilen[static_cast<size_t>(i)].kuerzel != QLatin1String("SP"))
            durchgehend.push_back(i);
    std::array<int, 4> rolle {};
    for (int k = 0; k < 4; ++k) {
        const int p = w.Zahl(k, static_cast<int>(durchgehend.size()) - 1);
        std::swap(durchgehend[static_cast<size_t>(k)], durchgehend[static_cast<size_t>(p)]);
        rolle[static_cast<size_t>(k)] = durchgehend[static_cast<size_t>(k)];
    }

    auto s = std::make_shared<Schueler>(1);
    s->Laufbahn = std::make_shared<LaufbahnDaten>();
    for (int f = 0; f < static_cast<int>(zeilen.size()); ++f) {
        const Zeile& zeile = zeilen[static_cast<size_t>(f)];
        const auto r = std::find(rolle.begin(), rolle.end(), f) - rolle.begin();
        auto fach = std::make_shared<FachDaten>(zeile.kuerzel, std::make_shared<Menge>());
        const int niveau = w.Zahl(4, 14);
        const bool schriftlichEF = w.Ja(50);
        for (qint64 h = 1; h <= 6; ++h) {
            auto kurs = std::make_shared<Kurs>();
            kurs->vorhanden = h <= zeile.bis;
            if (kurs->vorhanden) {
                const int punkte = w.Zahl(1, 400) == 1 ? 0 : std::clamp(niveau + w.Zahl(-3, 3), 0, 15);
                kurs->Note = datei.NotensystemVonHalbjahr(h)->WertToKuerzel(punkte);
            }
            QString markierung = QStringLiteral("0");
            if (h <= 2)
                markierung = schriftlichEF ? QStringLiteral("0,5") : QStringLiteral("0");
            else if (r < 2)
                markierung = QStringLiteral("%1,5").arg(r + 1);
            else if (r == 2)
                markierung = QStringLiteral("0,3,5");
            else if (r == 3)
                markierung = h < 6 ? QStringLiteral("0,4,5") : QStringLiteral("0,4");
            else if (h <= 4 && w.Ja(30))
                markierung = QStringLiteral("0,5");
            if (h > 2 && w.Ja(3))
                markierung += QStringLiteral(",8");
            kurs->Markierung->Setzen(markierung);
            fach->KursEintragen(h, kurs);
        }
        s->Laufbahn->FachdatenAnfuegen(fach);
    }
    for (const QString& sprache :
         {QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("S")}) {
        if (sprache != QLatin1String("E") && !w.Ja(40))
            continue;
        auto kurs = std::make_shared<SprachKurs>(sprache);
        kurs->SIVon = sprache == QLatin1String("E") ? 5 : w.Zahl(6, 9);
        kurs->SIBis = w.Ja(90) ? 10 : 9;
        s->Basis->Sprachen->Anfuegen(kurs);
    }
    const auto abi = datei.NotensystemVonHalbjahr(7);
    for (qint64 k = 1; k <= 4; ++k) {
        const AbiturFachPtr fach = s->Abitur->LiefereAbiturfach(k);
        fach->Kuerzel = zeilen.at(static_cast<size_t>(rolle[static_cast<size_t>(k - 1)])).kuerzel;
        if (k < 4 || w.Ja(30))
            fach->NoteSchriftlich = abi->WertToKuerzel(w.Zahl(0, 15));
        if (w.Ja(20)) {
            fach->angesetzt = true;
            fach->SetzeMuendlicheNote(abi->WertToKuerzel(w.Zahl(0, 15)));
        }
    }
    return s;
}

// FNV-1a over the UTF-16 units of a text.
quint64 Streuwert(const QString& text)
{
    quint64 h = 14695981039346656037ull;
    for (const QChar c : text) {
        h = (h ^ c.unicode()) * 1099511628211ull;
    }
    return h;
}

// What a check run leaves: the failed codes and the lists run, the course
// statistics and, as one hash, the messages of the codes and the markings of
// every course.
QString Ergebnis(Schueler& s, Pruefling& p)
{
    QString texte;
    const MengePtr fehler = p.AlleFehler();
    for (qint64 i = 1; i <= fehler->Anzahl(); ++i)
        texte += p.FehlerText(fehler->Element(i).toLongLong()) + QLatin1Char('\n');
    QString markierungen;
    for (qint64 i = 0; i <= s.Laufbahn->FachdatenMax(); ++i)
        for (qint64 h = 1; h <= 6; ++h)
            markierungen += s.Laufbahn->FachdatenZeigen(i)->KursZeigen(h)->Markierung->Ausgeben() + QLatin1Char(';');
    const KursStatistikDaten& k = *s.KursStatistik;
    const QString summen = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
                               .arg(k.LKAnzahl)
                               .arg(k.LKWertung)
                               .arg(k.LKDefizite)
                               .arg(k.GKDefizite)
                               .arg(k.GKWertung)
                               .arg(k.GKAnzahl)
                               .arg(k.LKPunktSumme)
                               .arg(k.GKPunktSumme)
                               .arg(k.Block1Summe)
                               .arg(k.Ausgleich);
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(fehler->Ausgeben(), s.Basis->GeprueftMenge->Ausgeben(), summen)
        .arg(Streuwert(texte), 16, 16, QLatin1Char('0'))
        .arg(Streuwert(markierungen), 16, 16, QLatin1Char('0'));
}

// The marking search as it was before the count bounds: it prunes only by the
// sum of all remaining candidates.
class UngeschrankterPruefling : public Pruefling
{
public:
    using Pruefling::Pruefling;

    void Versuche(qint64 a, qint64 rest, qint64 aktuell, qint64& bester) override
    {
        if (!(bester < rest + aktuell) || a > zKandidatenliste->Max())
            return;
        const Kandidat& kandidat = *zKandidatenliste->Zeigen(a);
        zArbeitsmuster->NeuesLoch(kandidat.FachNr, kandidat.Semester);
        qint64 neu = aktuell;
        if (kandidat.Wert > 0) {
            neu = aktuell + kandidat.Wert;
            rest -= kandidat.Wert;
        }
        bool gefunden = true;
        bool moeglich = true;
        if (bester < neu) {
            for (qint64 z = 0; z <= zMarkListe->MarkElementMax() && moeglich; ++z) {
                const MarkElement& ziel = *zMarkListe->MarkElementZeigen(z);
                if (ziel.Erledigt())
                    continue;
                if (gefunden)
                    gefunden = LoesungGefunden(ziel);
                if (!gefunden)
                    moeglich = LoesungMoeglich(ziel);
            }
            if (gefunden) {
                zOptLoesung->Uebernehmen(*zArbeitsmuster);
                bester = neu;
            }
        }
        if (moeglich)
            Versuche(a + 1, rest, neu, bester);
        zArbeitsmuster->LochSchliessen(kandidat.FachNr, kandidat.Semester);
        Versuche(a + 1, rest, aktuell, bester);
    }
};

// The shipped rule files and how many students each one checks.
struct Jahrgang
{
    qint64 kennung;
    unsigned saat;
};
constexpr std::array<Jahrgang, 4> Jahrgaenge {{{127, 27}, {128, 28}, {129, 29}, {130, 30}}};
constexpr int SchuelerJeJahrgang = 75;

class PrueflingDifferenz : public ::testing::Test
{
protected:
    void Laden(qint64 kennung)
    {
        Pruefungen::Init();
        KUVRADaten::SetzeAPOOrdner(Ausgabe);
        BasisEinstellungen::AktuelleAPOKennung = kennung;
        ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
    }
    void TearDown() override
    {
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        BasisEinstellungen::Init();
    }

    // The results of every student of every year group, in order.
    QStringList Alle()
    {
        QStringList ergebnisse;
        for (const Jahrgang& j : Jahrgaenge) {
            Laden(j.kennung);
            Wuerfel w(j.saat);
            for (int i = 0; i < SchuelerJeJahrgang; ++i) {
                const SchuelerPtr s = Zufallsschueler(w);
                const Pruefliste lauf(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer,
                                      Menge(QStringLiteral(",1,8,")), *s->zAktuelleAPO);
                Pruefling p(*s);
                p.Pruefen(lauf, true);
                ergebnisse << Ergebnis(*s, p);
            }
        }
        return ergebnisse;
    }

    DialogRecorderGuard rec;
};
} // namespace

TEST_F(PrueflingDifferenz, GleicheErgebnisseWieAufgezeichnet)
{
    const QStringList ergebnisse = Alle();
    ASSERT_EQ(ergebnisse.size(), static_cast<qsizetype>(std::size(PrueflingDifferenzDaten::Ergebnisse)));
    for (qsizetype i = 0; i < ergebnisse.size(); ++i)
        EXPECT_EQ(ergebnisse.at(i), QString::fromLatin1(PrueflingDifferenzDaten::Ergebnisse[i]))
            << "Schüler " << i << " (Jahrgang " << i / SchuelerJeJahrgang << ")";
}

// Writes the data file of the recorded results (run once on the engine to
// compare with: --gtest_also_run_disabled_tests --gtest_filter=*Aufzeichnen).
TEST_F(PrueflingDifferenz, DISABLED_Aufzeichnen)
{
    const QStringList ergebnisse = Alle();
    std::printf("ERGEBNISSE-ANFANG\n");
    for (const QString& e : ergebnisse)
        std::printf("    \"%s\",\n", e.toLatin1().constData());
    std::printf("ERGEBNISSE-ENDE\n");
}

// The admission's marking list chooses by the score E_I since it has its goal;
// before, it chose by the point sum. Against the same students searched by
// the point sum, only the courses counted for the admission (marking 8) and
// what follows from them differ: the other markings, the lists run and the
// failed checks outside the admission's list stay; where the counted courses
// are the same, everything is; and the score is never lower.
TEST_F(PrueflingDifferenz, NurBlockEinsFolgtDemZiel)
{
    qint64 geaendert = 0;
    for (const Jahrgang& j : Jahrgaenge) {
        Laden(j.kennung);
        const MarkListePtr zulassung = KUVRADaten::APODaten->APO.front()->MarkListeZeigenByID(5);
        ASSERT_TRUE(zulassung);
        const QString ziel = zulassung->Ziel;
        ASSERT_FALSE(ziel.isEmpty());
        Wuerfel w(j.saat);
        Wuerfel v(j.saat);
        for (int i = 0; i < SchuelerJeJahrgang; ++i) {
            const SchuelerPtr neu = Zufallsschueler(w);
            const SchuelerPtr alt = Zufallsschueler(v);
            const Pruefliste lauf(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer,
                                  Menge(QStringLiteral(",1,8,")), *neu->zAktuelleAPO);
            Pruefling p(*neu);
            p.Pruefen(lauf, true);
            zulassung->Ziel.clear();
            Pruefling q(*alt);
            q.Pruefen(lauf, true);
            zulassung->Ziel = ziel;
            // Markings apart from 8, and the courses with 8.
            QString andere[2];
            QString angerechnet[2];
            const Schueler* beide[2] = {neu.get(), alt.get()};
            for (int k = 0; k < 2; ++k) {
                for (qint64 f = 0; f <= beide[k]->Laufbahn->FachdatenMax(); ++f) {
                    const FachDatenPtr fach = beide[k]->Laufbahn->FachdatenZeigen(f);
                    for (qint64 h = 1; h <= 6; ++h) {
                        Menge m(*fach->KursZeigen(h)->Markierung);
                        angerechnet[k] += m.Enthalten(QStringLiteral("8")) ? QLatin1Char('8') : QLatin1Char('.');
                        m.Entnehmen(QStringLiteral("8"));
                        andere[k] += m.Ausgeben() + QLatin1Char(';');
                    }
                }
            }
            const auto ausserhalb = [](const Pruefling& x) {
                QStringList codes;
                const MengePtr alle = x.AlleFehler();
                for (qint64 e = 1; e <= alle->Anzahl(); ++e)
                    if (!alle->Element(e).startsWith(QLatin1Char('8')) || alle->Element(e).size() != 3)
                        codes << alle->Element(e);
                return codes.join(QLatin1Char(','));
            };
            const std::string fall = "Jahrgang " + std::to_string(j.kennung) + ", Schüler " + std::to_string(i);
            EXPECT_EQ(andere[0], andere[1]) << fall;
            EXPECT_EQ(ausserhalb(p), ausserhalb(q)) << fall;
            EXPECT_EQ(neu->Basis->GeprueftMenge->Ausgeben(), alt->Basis->GeprueftMenge->Ausgeben()) << fall;
            if (angerechnet[0] == angerechnet[1]) {
                EXPECT_EQ(Ergebnis(*neu, p), Ergebnis(*alt, q)) << fall;
                continue;
            }
            ++geaendert;
            // Both choices counted, the new one scores at least as high.
            if (!p.AlleFehler()->Enthalten(801) && !q.AlleFehler()->Enthalten(801)) {
                EXPECT_GE(neu->KursStatistik->Block1Summe, alt->KursStatistik->Block1Summe) << fall;
            }
        }
    }
    // The goal changes the choice of many of them.
    EXPECT_GT(geaendert, 10);
}

// The same students through the search with and without the count bounds.
TEST_F(PrueflingDifferenz, MarkierungssucheWieOhneSchranken)
{
    Laden(127);
    // The point-sum search: the admission's list without its score goal.
    KUVRADaten::APODaten->APO.front()->MarkListeZeigenByID(5)->Ziel.clear();
    Wuerfel neu(4711);
    Wuerfel alt(4711);
    qint64 markiert = 0;
    for (int i = 0; i < 60; ++i) {
        const SchuelerPtr a = Zufallsschueler(neu);
        const SchuelerPtr b = Zufallsschueler(alt);
        const Pruefliste lauf(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer,
                              Menge(QStringLiteral(",1,8,")), *a->zAktuelleAPO);
        Pruefling p(*a);
        p.Pruefen(lauf, true);
        UngeschrankterPruefling q(*b);
        q.Pruefen(lauf, true);
        EXPECT_EQ(Ergebnis(*a, p), Ergebnis(*b, q)) << "Schüler " << i;
        markiert += p.AlleFehler()->Enthalten(801) ? 0 : 1;
    }
    // Enough of them pass the marking for the comparison to mean something.
    EXPECT_GT(markiert, 15);
}

// Fifteen subjects through the qualification phase, 58 courses there: the
// search chooses the courses of the best score, the written and advanced
// courses among them.
TEST_F(PrueflingDifferenz, VieleKurseDerQualifikationsphaseEndenBald)
{
    Laden(127);
    const APODatei& datei = *KUVRADaten::APODaten;
    const QStringList faecher {"D", "M", "E", "F", "L", "GE", "SW", "KR", "BI", "CH", "PH", "IF", "KU", "MU", "SP"};
    auto s = std::make_shared<Schueler>(1);
    s->Laufbahn = std::make_shared<LaufbahnDaten>();
    for (qsizetype f = 0; f < faecher.size(); ++f) {
        auto fach = std::make_shared<FachDaten>(faecher.at(f), std::make_shared<Menge>());
        for (qint64 h = 1; h <= 6; ++h) {
            auto kurs = std::make_shared<Kurs>();
            // Art and music end one half-year early: 58 courses in Q1 and Q2.
            kurs->vorhanden = h < 6 || (faecher.at(f) != QLatin1String("KU") && faecher.at(f) != QLatin1String("MU"));
            kurs->Note = datei.NotensystemVonHalbjahr(h)->WertToKuerzel(5 + (3 * f + h) % 10);
            QString markierung = h <= 2 ? QStringLiteral("0,5") : QStringLiteral("0");
            if (h > 2 && f < 2)
                markierung = QStringLiteral("%1,5").arg(f + 1);
            else if (h > 2 && f == 2)
                markierung = QStringLiteral("0,3,5");
            else if (h > 2 && f == 5)
                markierung = h < 6 ? QStringLiteral("0,4,5") : QStringLiteral("0,4");
            kurs->Markierung->Setzen(markierung);
            fach->KursEintragen(h, kurs);
        }
        s->Laufbahn->FachdatenAnfuegen(fach);
    }
    for (const auto& [fach, von] : {std::pair {"E", 5}, std::pair {"F", 7}, std::pair {"L", 7}}) {
        auto kurs = std::make_shared<SprachKurs>(QString::fromLatin1(fach));
        kurs->SIVon = von;
        kurs->SIBis = 10;
        s->Basis->Sprachen->Anfuegen(kurs);
    }
    const auto abi = datei.NotensystemVonHalbjahr(7);
    for (qint64 k = 1; k <= 4; ++k) {
        const AbiturFachPtr fach = s->Abitur->LiefereAbiturfach(k);
        fach->Kuerzel = faecher.at(std::array {0, 1, 2, 5}[static_cast<size_t>(k - 1)]);
        fach->NoteSchriftlich = abi->WertToKuerzel(10);
    }
    qint64 qKurse = 0;
    for (qint64 i = 0; i <= s->Laufbahn->FachdatenMax(); ++i)
        for (qint64 h = 3; h <= 6; ++h)
            qKurse += s->Laufbahn->FachdatenZeigen(i)->KursZeigen(h)->vorhanden ? 1 : 0;
    ASSERT_EQ(qKurse, 58);

    const Pruefliste lauf(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, Menge(QStringLiteral(",8,")),
                          *s->zAktuelleAPO);
    Pruefling p(*s);
    p.Pruefen(lauf, true);
    EXPECT_FALSE(p.AlleFehler()->Enthalten(801)) << p.AlleFehler()->Ausgeben().toStdString();
    qint64 angerechnet = 0;
    qint64 punkte = 0;
    for (qint64 i = 0; i <= s->Laufbahn->FachdatenMax(); ++i) {
        const FachDatenPtr fach = s->Laufbahn->FachdatenZeigen(i);
        for (qint64 h = 3; h <= 6; ++h) {
            const KursPtr kurs = fach->KursZeigen(h);
            if (!kurs->IstMarkiert(8))
                continue;
            ++angerechnet;
            punkte += kurs->Wert(h);
        }
        // The advanced and the written Abitur courses always count.
        if (i < 3 || i == 5) {
            for (qint64 h = 3; h <= 6; ++h)
                EXPECT_TRUE(fach->KursZeigen(h)->IstMarkiert(8)) << fach->Fachkuerzel.toStdString() << h;
        }
    }
    // The best score counts 38 courses here, not the 40 best.
    EXPECT_EQ(angerechnet, 38);
    EXPECT_EQ(s->KursStatistik->Kurse[1] + s->KursStatistik->Kurse[2] + s->KursStatistik->Kurse[3] +
                  s->KursStatistik->Kurse[4],
              38);
    EXPECT_GT(punkte, 38 * 5);
}

// Course paths of 16 to 24 subjects through all six half-years, distinct or
// in repeated rows: every check ends within the search's work budget. Where
// the plain search (no memory of sub-problems, no budget) ends in reasonable
// time, the results equal its results: failed checks, lists, statistics and
// the markings of every course. A budget lowered by the test ends the search
// with the German message and the admission's marking on no course. A
// subject in a second row is named as a fault of the data before any
// search.
TEST_F(PrueflingDifferenz, BreiteLaufbahnenEndenImmer)
{
    Laden(127);
    struct Fall
    {
        qint64 zeilen;
        bool wiederholt;
        qint64 budget;  // 0: the program's
        bool referenz;  // compared with the plain search
    };
    const std::vector<Fall> faelle {
        {16, false, 0, true},  {16, true, 0, true},   {17, false, 0, true},  {18, false, 0, true},
        {19, false, 0, false}, {19, true, 0, true},   {20, false, 0, false}, {21, false, 0, false},
        {22, false, 0, false}, {23, false, 0, false}, {24, false, 0, false}, {24, true, 0, true},
        {16, false, 1000, false},
    };
    const qint64 zulassung = KUVRADaten::APODaten->APO.front()->MarkListeZeigenByID(5)->mark;
    for (const Fall& fall : faelle) {
        const std::string name = std::to_string(fall.zeilen) + (fall.wiederholt ? " Zeilen" : " Fächer") +
            (fall.budget ? " Budget " + std::to_string(fall.budget) : std::string());
        const SchuelerPtr s = Regelschueler::Durchgehend(fall.zeilen, 1, fall.wiederholt);
        const Pruefliste lauf(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer,
                              Menge(QStringLiteral(",1,8,")), *s->zAktuelleAPO);
        Pruefling p(*s);
        if (fall.budget > 0)
            p.zSuchbudget = fall.budget;
        QString meldung;
        try {
            p.Pruefen(lauf, true);
        } catch (const Suchabbruch& fehler) {
            meldung = fehler.Meldung();
        }
        const bool mehrfach = fall.wiederholt && fall.zeilen > 16;
        EXPECT_EQ(meldung.isEmpty(), fall.budget == 0 && !mehrfach) << name << " " << meldung.toStdString();
        if (mehrfach) {
            EXPECT_TRUE(meldung.startsWith(QStringLiteral("Das Fach »")) &&
                        meldung.endsWith(QStringLiteral("« steht mehrfach in der Laufbahn.")))
                << name << " " << meldung.toStdString();
            EXPECT_EQ(p.zSuchschritte, 0) << name;
            continue;
        }
        if (meldung.isEmpty()) {
            EXPECT_LE(p.zSuchschritte, p.zSuchbudget) << name;
        } else {
            EXPECT_GT(p.zSuchschritte, p.zSuchbudget) << name;
            EXPECT_TRUE(meldung.contains(QStringLiteral("konnte nicht abgeschlossen werden"))) << name;
            for (qint64 i = 0; i <= s->Laufbahn->FachdatenMax(); ++i)
                for (qint64 h = 1; h <= 6; ++h)
                    EXPECT_FALSE(s->Laufbahn->FachdatenZeigen(i)->KursZeigen(h)->IstMarkiert(zulassung)) << name;
        }
        if (!fall.referenz)
            continue;
        const SchuelerPtr b = Regelschueler::Durchgehend(fall.zeilen, 1, fall.wiederholt);
        Pruefling q(*b);
        q.zSuchbudget = std::numeric_limits<qint64>::max() - 1;
        q.zTeilsucheMerken = false;
        q.Pruefen(lauf, true);
        EXPECT_EQ(Ergebnis(*s, p), Ergebnis(*b, q)) << name;
    }
}

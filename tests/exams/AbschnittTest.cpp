#include "TestUmgebung.h"

#include "core/HilfsmittelDatum.h"

namespace
{
struct AlterKurs
{
    qint64 h = 3, t = 0, g = 0, k = 1;
    QString von, bis, summary, raum;
    qint64 dauer = 0;
};

struct AlterBlock
{
    QString name;
    bool gesetzt = false;
    QString datum = QStringLiteral("01.01.2025");
    qint64 erste = 0, letzte = 0;
    std::vector<AlterKurs> kurse;
};

struct AltePlanung
{
    qint64 aktuell = 0;
    QString name;
    qint64 h = 3;
    std::vector<AlterBlock> bloecke;
};

// The section as a program of format version v wrote it.
QByteArray AlterAbschnitt(qint64 v, qint64 aktuell, const std::vector<AltePlanung>& plaene,
                          const QStringList& sperrtage = {})
{
    QByteArray bytes;
    Datenstrom s(&bytes);
    s.SchreibeInt16(aktuell);
    s.SchreibeInt16(static_cast<qint64>(plaene.size()));
    for (const AltePlanung& p : plaene) {
        s.SchreibeInt16(p.aktuell);
        s.SchreibePString(p.name);
        s.SchreibeInt16(p.h);
        s.SchreibeInt16(static_cast<qint64>(p.bloecke.size()));
        for (const AlterBlock& b : p.bloecke) {
            s.SchreibePString(b.name);
            if (v <= 13)
                Menge(QStringLiteral(",99,")).Speichern(s);
            s.SchreibeBool(b.gesetzt);
            s.SchreibePString(b.datum);
            s.SchreibeInt16(b.erste);
            s.SchreibeInt16(b.letzte);
            s.SchreibeInt16(static_cast<qint64>(b.kurse.size()));
            for (const AlterKurs& k : b.kurse) {
                s.SchreibeInt16(k.h);
                s.SchreibeInt16(k.t);
                s.SchreibeInt16(k.g);
                s.SchreibeInt16(k.k);
                if (v <= 13)
                    Menge(QStringLiteral(",99,")).Speichern(s);
                if (v >= 23) {
                    s.SchreibePString(k.von);
                    s.SchreibePString(k.bis);
                    if (v == 23)
                        s.SchreibePString(k.summary);
                    if (v >= 27)
                        s.SchreibeInt16(k.dauer);
                    s.SchreibePString(k.raum);
                }
            }
        }
    }
    if (v >= 18) {
        s.SchreibeInt16(sperrtage.size());
        for (const QString& tag : sperrtage)
            s.SchreibePString(tag);
    }
    return bytes;
}

AltePlanung Plan(const QString& name, qint64 h, std::vector<AlterBlock> bloecke = {}, qint64 aktuell = 0)
{
    return AltePlanung {aktuell, name, h, std::move(bloecke)};
}
} // namespace

class AbschnittTest : public KlausurTest
{
protected:
    void SetUp() override
    {
        KlausurTest::SetUp();
        u->NeuerKurs(0, 0, 1, "M", ",1,2,3,", "Meier");
        u->NeuerKurs(1, 2, 2, "D", ",4,5,");
        u->Schreiber = {1, 2, 4};
    }

    // Reads the bytes as a section of version v; true when the stream stayed
    // sound and every byte was read.
    bool Lies(Klausurplanungen& plaene, const QByteArray& bytes, qint64 v)
    {
        Datenstrom strom(bytes);
        plaene.Laden(strom, v);
        return strom.Ok() && strom.AmEnde();
    }
};

TEST_F(AbschnittTest, NeueSammlungSchreibtSechsBytesUndAlteDokumenteHabenKeine)
{
    Klausurplanungen plaene;
    EXPECT_EQ(Abschnitt(plaene), QByteArray("\xff\xff\x00\x00\x00\x00", 6));

    Klausurplanungen alt;
    EXPECT_TRUE(Lies(alt, QByteArray(), 10));
    EXPECT_EQ(alt.MaxPlanung(), -1);
    EXPECT_EQ(alt.Aktuell, -1);
    EXPECT_EQ(alt.SperrterminMax(), -1);
}

TEST_F(AbschnittTest, Version13OrdnetDieBloeckeUndFindetDenAktuellen)
{
    AlterBlock mai14 {"14.", true, "14.05.2025", 1, 2, {AlterKurs {}}};
    AlterBlock mai2 {"2.", true, "02.05.2025", 3, 4, {AlterKurs {3, 1, 2, 2, "", "", "", "", 0}}};
    AlterBlock mai9 {"9.", true, "09.05.2025", 1, 1, {}};
    Klausurplanungen plaene;
    ASSERT_TRUE(Lies(plaene, AlterAbschnitt(13, 0, {Plan("Abitur", 3, {mai14, mai2, mai9}, 0)}), 13));
    const auto plan = plaene.Zeigen(0);
    ASSERT_EQ(plan->MaxKlausurblock(), 2);
    EXPECT_EQ(plan->ZeigeKlausurBlock(0)->Bezeichnung, "2.");
    EXPECT_EQ(plan->ZeigeKlausurBlock(1)->Bezeichnung, "9.");
    EXPECT_EQ(plan->ZeigeKlausurBlock(2)->Bezeichnung, "14.");
    EXPECT_EQ(plan->Aktuell, 2);
    // The stored writer sets are replaced by those of the blocking.
    const auto& kurs = *plan->ZeigeKlausurBlock(0)->Zeigen(0);
    EXPECT_EQ(kurs.Klausurschueler.Ausgeben(), ",4,");
    EXPECT_EQ(kurs.KlausurVon, "10:00");
    EXPECT_EQ(kurs.KlausurBis, "11:45");
    EXPECT_EQ(kurs.Dauer, 105);
    EXPECT_EQ(kurs.Raum, "");
    EXPECT_EQ(kurs.Summary, "H3 - D GK 2");
    EXPECT_EQ(plan->ZeigeKlausurBlock(2)->KlausurschuelerMenge.Ausgeben(), ",1,2,");
}

TEST_F(AbschnittTest, Version12VerwirftPlaeneOhneAktuelleBlockung)
{
    u->Blockungen.erase(4);
    Klausurplanungen plaene;
    ASSERT_TRUE(Lies(plaene, AlterAbschnitt(12, 2, {Plan("A", 3), Plan("B", 4), Plan("C", 5)}), 12));
    ASSERT_EQ(plaene.MaxPlanung(), 1);
    EXPECT_EQ(plaene.Zeigen(1)->Bezeichnung, "C");
    EXPECT_EQ(plaene.Aktuell, 1);
    EXPECT_EQ(plaene.Zeigen(0)->Aktuell, 0);
}

TEST_F(AbschnittTest, AktuellerPlanUndBlockreihenfolgeAbVersion14WieGespeichert)
{
    for (const auto& [gespeichert, erwartet] : std::vector<std::pair<qint64, qint64>> {{-1, -1}, {5, 2}, {1, 1}}) {
        Klausurplanungen plaene;
        ASSERT_TRUE(Lies(plaene, AlterAbschnitt(20, gespeichert, {Plan("A", 3), Plan("B", 3), Plan("C", 3)}), 20));
        EXPECT_EQ(plaene.Aktuell, erwartet) << gespeichert;
    }
    AlterBlock spaet {"spaet", true, "14.05.2025", 1, 2, {}};
    AlterBlock frueh {"frueh", true, "02.05.2025", 1, 2, {}};
    Klausurplanungen plaene;
    ASSERT_TRUE(Lies(plaene, AlterAbschnitt(20, 0, {Plan("A", 3, {spaet, frueh}, 0)}), 20));
    EXPECT_EQ(plaene.Zeigen(0)->ZeigeKlausurBlock(0)->Bezeichnung, "spaet");
    EXPECT_EQ(plaene.Zeigen(0)->Aktuell, 0);
}

TEST_F(AbschnittTest, SperrtageAbVersion18)
{
    Klausurplanungen v17;
    ASSERT_TRUE(Lies(v17, AlterAbschnitt(17, -1, {}), 17));
    EXPECT_EQ(v17.SperrterminMax(), -1);
    Klausurplanungen v18leer;
    ASSERT_TRUE(Lies(v18leer, AlterAbschnitt(18, -1, {}), 18));
    EXPECT_EQ(v18leer.SperrterminMax(), -1);
    Klausurplanungen v18;
    ASSERT_TRUE(Lies(v18, AlterAbschnitt(18, -1, {}, {"24.12.2025", "31.02.2025", "02.01.2026"}), 18));
    // A text that names no day blocks nothing.
    ASSERT_EQ(v18.SperrterminMax(), 1);
    EXPECT_EQ(v18.SperrterminZeigen(0), QDateTime(QDate(2025, 12, 24), QTime(0, 0)));
    EXPECT_EQ(v18.SperrterminZeigen(1).date(), QDate(2026, 1, 2));
}

TEST_F(AbschnittTest, ZusammenfassungNurInVersion23)
{
    AlterKurs kurs {3, 0, 0, 1, "08:00", "09:30", "Mathe-Klausur", "R 12", 80};
    for (qint64 v : {23, 24, 27}) {
        Klausurplanungen plaene;
        ASSERT_TRUE(Lies(
            plaene, AlterAbschnitt(v, 0, {Plan("A", 3, {AlterBlock {"B", false, "01.01.2025", 0, 0, {kurs}}})}), v));
        const auto& k = *plaene.Zeigen(0)->ZeigeKlausurBlock(0)->Zeigen(0);
        EXPECT_EQ(k.Summary, v == 23 ? "Mathe-Klausur" : "H3 - M GK 1 - Meier") << v;
        EXPECT_EQ(k.Raum, "R 12");
        EXPECT_EQ(k.KlausurVon, "08:00");
        EXPECT_EQ(k.Dauer, v >= 27 ? 80 : 90) << v;
    }
}

TEST_F(AbschnittTest, Version30ByteGleichMitZweiPlaenenSperrtagenUndZeiten)
{
    AlterKurs kurs {3, 0, 0, 1, "08:05", "09:35", "", "R 12", 90};
    AlterKurs zweiter {3, 1, 2, 2, "", "", "", "", 0};
    AlterBlock datiert {"Erster", true, "07.03.2025", 2, 3, {kurs, zweiter}};
    AlterBlock offen {"Zweiter", false, "09.03.2025", 0, 0, {}};
    const QByteArray bytes = AlterAbschnitt(
        30, 1, {Plan("Abitur", 3, {datiert, offen}, 1), Plan("Vorabitur", 5, {}, 0)}, {"24.12.2025", "07.01.2026"});
    u->NeuerKurs(0, 0, 1, "M", ",1,2,3,", "Meier");
    Klausurplanungen plaene;
    ASSERT_TRUE(Lies(plaene, bytes, 30));
    EXPECT_TRUE(plaene.LadeHinweis().isEmpty());
    // The dated exam stored without times takes its lessons' times (2 to 3);
    // everything else comes back byte for byte.
    const AlterKurs ergaenzt {3, 1, 2, 2, "09:00", "10:45", "", "", 105};
    const AlterBlock wieder {"Erster", true, "07.03.2025", 2, 3, {kurs, ergaenzt}};
    EXPECT_EQ(Abschnitt(plaene),
              AlterAbschnitt(30, 1, {Plan("Abitur", 3, {wieder, offen}, 1), Plan("Vorabitur", 5, {}, 0)},
                             {"24.12.2025", "07.01.2026"}));
    EXPECT_EQ(plaene.Zeigen(0)->ZeigeKlausurBlock(1)->Termin->Datum.date(), QDate(2025, 3, 9));
    EXPECT_FALSE(plaene.Zeigen(0)->ZeigeKlausurBlock(1)->Termin->Gesetzt);
}

TEST_F(AbschnittTest, AbgeschnitteneAbschnitteScheitern)
{
    AlterKurs kurs {3, 0, 0, 1, "08:05", "09:35", "", "R 12", 90};
    const QByteArray bytes = AlterAbschnitt(
        30, 0, {Plan("Abitur", 3, {AlterBlock {"Erster", true, "07.03.2025", 2, 3, {kurs, kurs}}}, 0)}, {"24.12.2025"});
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        Klausurplanungen plaene;
        Datenstrom strom(bytes.left(n));
        plaene.Laden(strom, 30);
        EXPECT_TRUE(strom.Fehler()) << n;
    }
    // A count beyond the remaining bytes fails at once.
    QByteArray riesig = bytes;
    riesig[3] = '\x7f';
    Klausurplanungen plaene;
    Datenstrom strom(riesig);
    plaene.Laden(strom, 30);
    EXPECT_TRUE(strom.Fehler());
}

TEST_F(AbschnittTest, UnaufgeloesteKurseFallenWegUndWerdenGemeldet)
{
    AlterKurs gut {3, 0, 0, 1, "", "", "", "", 0};
    AlterKurs weg {3, 4, 0, 1, "", "", "", "", 0};
    AlterKurs ohneBlockung {6, 0, 0, 1, "", "", "", "", 0};
    u->Blockungen.erase(6);
    Klausurplanungen plaene;
    ASSERT_TRUE(Lies(plaene,
                     AlterAbschnitt(30, 0,
                                    {Plan("Abitur", 3, {AlterBlock {"B", false, "01.01.2025", 0, 0, {weg, gut}}}),
                                     Plan("Heil", 3, {AlterBlock {"B", false, "01.01.2025", 0, 0, {gut}}}),
                                     Plan("Q2", 6, {AlterBlock {"B", false, "01.01.2025", 0, 0, {ohneBlockung}}})}),
                     30));
    EXPECT_EQ(plaene.Zeigen(0)->ZeigeKlausurBlock(0)->Anzahl(), 1);
    EXPECT_EQ(plaene.Zeigen(0)->ZeigeKlausurBlock(0)->KlausurschuelerMenge.Ausgeben(), ",1,2,");
    EXPECT_EQ(plaene.Zeigen(2)->ZeigeKlausurBlock(0)->Anzahl(), 0);
    EXPECT_EQ(plaene.VerkuerztePlanungen, QStringList({"Abitur", "Q2"}));
    EXPECT_EQ(plaene.LadeHinweis(),
              "Aus den Klausurplanungen \"Abitur\", \"Q2\" wurden Klausurkurse entfernt, die es in "
              "der aktuellen Blockung ihres Halbjahres nicht mehr gibt.");
}

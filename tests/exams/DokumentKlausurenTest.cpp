// Documents with exam plans: opened, saved and damaged through the document file.

#include "document/DokumentTestbasis.h"

#include "blocking/AlteBlockungen.h"
#include "blocking/Blockungen.h"
#include "exams/KlausurUmgebung.h"
#include "exams/Klausurplanungen.h"

namespace
{
// The blockings of half-year 3 and two plans of it, with blocked days and
// exam times of their own.
void FuelleDokument()
{
    const QByteArray blockungen = AlteBlockungen::Abschnitt(30);
    Datenstrom s(blockungen);
    KUVRADaten::alleBlockungen->Laden(s, 30);
    ASSERT_TRUE(s.Ok());
    const auto blockung = KUVRADaten::alleBlockungen->AktuelleBlockung(3);
    ASSERT_TRUE(blockung);
    KUVRADaten::EinstellungProgramm->PlanVon[2] = QStringLiteral("08:00");
    KUVRADaten::EinstellungProgramm->PlanBis[3] = QStringLiteral("09:30");
    auto& plaene = *KUVRADaten::alleKlausurplanungen;
    for (const QString& name : {QStringLiteral("Abitur"), QStringLiteral("Vorabitur")}) {
        auto plan = std::make_shared<Klausurplanung>();
        plan->Semester = 3;
        plan->Bezeichnung = name;
        auto block = std::make_shared<Klausurblock>();
        block->Termin->Datum = QDateTime(QDate(2025, 3, 7), QTime(0, 0));
        block->Termin->Gesetzt = true;
        block->Termin->ErsteStunde = 2;
        block->Termin->LetzteStunde = 3;
        block->Einfuegen(std::make_shared<Klausurkurs>(3, 0, 0, 1, blockung));
        block->Einfuegen(std::make_shared<Klausurkurs>(3, 0, 2, 2, blockung));
        block->Zeigen(1)->KlausurVon = QStringLiteral("08:15");
        block->Zeigen(1)->Raum = QStringLiteral("R 12");
        plan->Einfuegen(block);
        plan->Einfuegen(std::make_shared<Klausurblock>());
        plaene.Einfuegen(plan);
    }
    plaene.SperrterminSetzen(QDateTime(QDate(2025, 12, 24), QTime(0, 0)));
}
} // namespace

TEST_F(DokumentTest, NeuesDokumentSchreibtDieKlausurplanungenAlsSechsBytes)
{
    EXPECT_EQ(Bytes().right(6), QByteArray("\xff\xff\x00\x00\x00\x00", 6));
}

TEST_F(DokumentTest, DokumentMitKlausurplanungenOeffnetByteGleich)
{
    FuelleDokument();
    const QByteArray erstes = Bytes();
    ASSERT_TRUE(Oeffne(erstes)) << rec->Meldungen.join("\n").toStdString();
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join("\n").toStdString();
    const auto& plaene = *KUVRADaten::alleKlausurplanungen;
    ASSERT_EQ(plaene.MaxPlanung(), 1);
    EXPECT_EQ(plaene.Aktuell, 1);
    const auto block = plaene.Zeigen(0)->ZeigeKlausurBlock(0);
    ASSERT_EQ(block->Anzahl(), 2);
    EXPECT_EQ(block->Zeigen(0)->KlausurVon, "08:00");
    EXPECT_EQ(block->Zeigen(1)->KlausurVon, "08:15");
    EXPECT_EQ(block->Zeigen(1)->Raum, "R 12");
    EXPECT_EQ(block->Zeigen(0)->Kursschueler.Ausgeben(), ",1,2,");
    EXPECT_EQ(block->Zeigen(0)->zAktuelleBlockung, KUVRADaten::alleBlockungen->AktuelleBlockung(3));
    EXPECT_EQ(plaene.SperrterminMax(), 0);
    EXPECT_EQ(Bytes(), erstes);
}

TEST_F(DokumentTest, AbgeschnitteneDokumenteMitKlausurplanungenOeffnenNie)
{
    FuelleDokument();
    const QByteArray bytes = Bytes();
    // Every cut inside the exam plans and a sample of the rest.
    for (qsizetype n = bytes.size() - 1; n > 0; n -= n > bytes.size() - 160 ? 1 : 61) {
        EXPECT_FALSE(Oeffne(bytes.left(n))) << n;
        EXPECT_EQ(KUVRADaten::alleKlausurplanungen->MaxPlanung(), -1) << n;
    }
}

TEST_F(DokumentTest, UnaufgeloesterKlausurkursWirdBeimOeffnenGemeldet)
{
    FuelleDokument();
    // The second plan names a part-blocking the blocking does not have.
    KUVRADaten::alleKlausurplanungen->Zeigen(1)->ZeigeKlausurBlock(0)->Zeigen(1)->TeilblockungNr = 7;
    ASSERT_TRUE(Oeffne(Bytes())) << rec->Meldungen.join("\n").toStdString();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.first().contains("\"Vorabitur\"")) << rec->Meldungen.first().toStdString();
    EXPECT_EQ(KUVRADaten::alleKlausurplanungen->Zeigen(1)->ZeigeKlausurBlock(0)->Anzahl(), 1);
    EXPECT_EQ(KUVRADaten::alleKlausurplanungen->Zeigen(0)->ZeigeKlausurBlock(0)->Anzahl(), 2);
}

TEST_F(DokumentTest, KlausurenOhneZeitenNehmenDieStundenzeitenBeimOeffnen)
{
    // Placed while the school day had no lesson times, saved without them;
    // the times entered since are taken when the document opens, and an
    // exam with a time of its own keeps it.
    FuelleDokument();
    const auto block = KUVRADaten::alleKlausurplanungen->Zeigen(0)->ZeigeKlausurBlock(0);
    block->Zeigen(0)->KlausurVon.clear();
    block->Zeigen(0)->KlausurBis.clear();
    block->Zeigen(0)->Dauer = 0;
    block->Zeigen(1)->KlausurBis.clear();
    const QByteArray bytes = Bytes();
    ASSERT_TRUE(Oeffne(bytes)) << rec->Meldungen.join("\n").toStdString();
    const auto gelesen = KUVRADaten::alleKlausurplanungen->Zeigen(0)->ZeigeKlausurBlock(0);
    ASSERT_EQ(gelesen->Anzahl(), 2);
    EXPECT_EQ(gelesen->Zeigen(0)->KlausurVon, "08:00");
    EXPECT_EQ(gelesen->Zeigen(0)->KlausurBis, "09:30");
    EXPECT_EQ(gelesen->Zeigen(0)->Dauer, 90);
    EXPECT_EQ(gelesen->Zeigen(1)->KlausurVon, "08:15");
    EXPECT_EQ(gelesen->Zeigen(1)->KlausurBis, "");
    // The undated block's exams stay without times.
    EXPECT_EQ(KUVRADaten::alleKlausurplanungen->Zeigen(0)->ZeigeKlausurBlock(1)->Anzahl(), 0);
}

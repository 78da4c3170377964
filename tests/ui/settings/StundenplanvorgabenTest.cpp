#include "Vorgabenfixtur.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "ui/settings/Stundenplanvorgaben.h"

TEST(Stundenplanvorgaben, KlickAufDenHakenHaeltDenBereichLueckenlos)
{
    struct Fall
    {
        qint64 erste, letzte, zeile, neuErste, neuLetzte;
    };
    const Fall faelle[] = {
        {1, 8, 5, 1, 4},   // a held lesson ends the range before it
        {1, 4, 10, 1, 10}, // one not held extends the range to it
        {0, 6, 0, 1, 6},   // lesson 0 switches the first lesson
        {1, 6, 1, 1, 0},   // no lesson left
        {1, 0, 0, 0, 0},   // then lesson 0 alone
        {0, 12, 12, 0, 11},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.erste << "-" << f.letzte << " click " << f.zeile);
        EXPECT_EQ(Stundenplanvorgaben::Klick(f.erste, f.letzte, f.zeile), std::make_pair(f.neuErste, f.neuLetzte));
    }
}

TEST_F(Vorgabendokument, StundenplanSpeichernMeldetPlanVorDenVersionen)
{
    Aufbauen(4);
    ProgrammEinstellungen& e = *KUVRADaten::EinstellungProgramm;
    Blockungen& b = *KUVRADaten::alleBlockungen;
    auto blockung = std::make_shared<Blockung>(QStringLiteral("B"), 2);
    blockung->Aktuell = true;
    blockung->PlanVersionen = 2;
    b.Anfuegen(blockung);
    const APODatei& apo = *KUVRADaten::APODaten;

    Stundenplanvorgaben v = Stundenplanvorgaben::Aus(e, b, apo);
    EXPECT_EQ(v.PlanVersionen[2], 2);
    EXPECT_EQ(v.PlanVersionen[1], 0);
    EXPECT_FALSE(v.TageOderBereichAnders(e));
    EXPECT_FALSE(v.ZeitenNeu(e));
    v.Von[3] = QStringLiteral("09:40");
    EXPECT_TRUE(v.ZeitenNeu(e));
    v.Plan1GeradeWochen[2] = false;

    rec->Antworten = {DialogKnopf::Abbrechen};
    EXPECT_FALSE(v.Speichern(e, b, apo, true));
    EXPECT_TRUE(e.PlanVon[3].isEmpty());
    EXPECT_TRUE(blockung->Plan1GeradeWochen);
    EXPECT_TRUE(Nachrichten().isEmpty());

    EXPECT_TRUE(v.Speichern(e, b, apo, false));
    EXPECT_EQ(e.PlanVon[3], "09:40");
    EXPECT_FALSE(blockung->Plan1GeradeWochen);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Nachrichten(), QStringList({"MPlanAnders()", "MPlanVersionenAnders(2)"}));
}

#include "TestUmgebung.h"

#include <QStringList>

namespace
{
QStringList Namen(const Klausurplanung& plan)
{
    QStringList namen;
    for (const auto& block : plan.zKlausurblock)
        namen << block->Bezeichnung;
    return namen;
}
} // namespace

TEST_F(KlausurTest, NeueRecordsHabenIhreAnfangswerte)
{
    Klausurplanungen plaene;
    EXPECT_EQ(plaene.Aktuell, -1);
    EXPECT_EQ(plaene.MaxPlanung(), -1);
    EXPECT_EQ(plaene.SperrterminMax(), -1);
    EXPECT_EQ(plaene.ZeigeAktuellePlanung(), nullptr);
    EXPECT_EQ(plaene.Zeigen(-1), nullptr);

    Klausurplanung plan;
    EXPECT_EQ(plan.Bezeichnung, "Neue Klausurplanung");
    EXPECT_EQ(plan.Semester, 3);
    EXPECT_EQ(plan.Aktuell, 0);
    EXPECT_EQ(plan.MaxKlausurblock(), -1);

    Klausurblock block;
    EXPECT_EQ(block.Bezeichnung, "Neuer Klausurblock");
    EXPECT_EQ(block.MaxKurse(), -1);
    EXPECT_EQ(block.GesamtSchuelerzahl(), 0);
    EXPECT_EQ(block.BezeichnungMitDatum(), "Neuer Klausurblock");
    EXPECT_EQ(block.BezeichnungKomplett(), "Klausurblock - Neuer Klausurblock");
    EXPECT_FALSE(block.Termin->Gesetzt);
    EXPECT_EQ(block.Termin->ErsteStunde, 0);

    const auto kopie = block.Termin->Clone();
    kopie->Datum = kopie->Datum.addDays(1);
    EXPECT_NE(kopie->Datum, block.Termin->Datum);
}

TEST_F(KlausurTest, EinfuegenHaeltDieBlockordnung)
{
    Klausurplanung plan;
    plan.Einfuegen(Block("U1"));
    plan.Einfuegen(Block("U2"));
    EXPECT_EQ(plan.Aktuell, 1);
    plan.Einfuegen(Block("Mai9", Tag(2025, 5, 9)));
    EXPECT_EQ(plan.Aktuell, 0);
    plan.Einfuegen(Block("Mai2", Tag(2025, 5, 2), 3));
    plan.Einfuegen(Block("Mai2frueh", Tag(2025, 5, 2), 1));
    plan.Einfuegen(Block("Mai2gleich", Tag(2025, 5, 2), 1));
    EXPECT_EQ(plan.Aktuell, 1);
    EXPECT_EQ(Namen(plan), QStringList({"Mai2frueh", "Mai2gleich", "Mai2", "Mai9", "U1", "U2"}));

    // The current block moved past every date goes behind the last dated one.
    plan.Aktuell = 0;
    plan.ZeigeAktuellenKlausurBlock()->Termin->Datum = Tag(2025, 6, 1);
    plan.Sortieren();
    EXPECT_EQ(plan.Aktuell, 3);
    EXPECT_EQ(Namen(plan), QStringList({"Mai2gleich", "Mai2", "Mai9", "Mai2frueh", "U1", "U2"}));
    EXPECT_EQ(plan.Zeitraum(), "02.05.2025 - 01.06.2025");

    // Deleting in the middle makes the last block current.
    plan.Aktuell = 1;
    plan.KlausurblockLoeschen();
    EXPECT_EQ(plan.Aktuell, 4);
    EXPECT_EQ(plan.BezeichnungKomplett(), "Neue Klausurplanung (Jahrgangsstufe H3) 02.05.2025 - 01.06.2025");
    EXPECT_EQ(plan.VollstaendigeBezeichnung(), "Neue Klausurplanung (H3)");

    Klausurplanung undatiert;
    undatiert.Einfuegen(Block("U"));
    undatiert.Einfuegen(Block("D", Tag(2025, 5, 9)));
    undatiert.Aktuell = 0;
    undatiert.ZeigeAktuellenKlausurBlock()->Termin->Gesetzt = false;
    EXPECT_EQ(undatiert.Zeitraum(), "");
    EXPECT_FALSE(undatiert.ZeitraumBis().has_value());
    EXPECT_EQ(undatiert.BezeichnungKomplett(), "Neue Klausurplanung (Jahrgangsstufe H3) ");
}

TEST_F(KlausurTest, DuplizierenKloneUndNamen)
{
    u->NeuerKurs(0, 0, 1, "M", ",1,2,", "Meier");
    u->Schreiber = {1};
    Klausurplanung plan;
    plan.Bezeichnung = "Abitur";
    auto a = Block("Block A", Tag(2025, 3, 7), 3, 4);
    a->Einfuegen(Kurs(0, 0, 1));
    a->Zeigen(0)->Raum = "R1";
    plan.Einfuegen(a);
    plan.Einfuegen(Block("block b", Tag(2025, 3, 21)));
    plan.Aktuell = 0;
    EXPECT_TRUE(plan.Bezeichnungdoppelt("BLOCK B"));
    EXPECT_FALSE(plan.Bezeichnungdoppelt("Block A"));
    EXPECT_TRUE(plan.Vorhanden(0, 0, 1));
    EXPECT_FALSE(plan.Vorhanden(0, 0, 2));
    EXPECT_EQ(a->BezeichnungMitDatum(), "Block A (07.03.2025)");
    EXPECT_EQ(a->BezeichnungKomplett(), "Klausurblock - Block A am Freitag, 07.03.2025 3.–4. Stunde ");
    plan.ZeigeKlausurBlock(1)->Termin->LetzteStunde = 1;
    EXPECT_EQ(plan.ZeigeKlausurBlock(1)->BezeichnungKomplett(),
              "Klausurblock - block b am Freitag, 21.03.2025 1. Stunde ");

    const auto kopie = plan.Duplizieren();
    EXPECT_EQ(kopie->Bezeichnung, "Abitur Kopie");
    EXPECT_EQ(Namen(*kopie), QStringList({"Block A", "block b"}));
    EXPECT_EQ(kopie->Aktuell, 1);
    EXPECT_FALSE(kopie->ZeigeKlausurBlock(0)->Termin->Gesetzt);
    EXPECT_EQ(kopie->ZeigeKlausurBlock(0)->Zeigen(0)->Raum, "");
    EXPECT_EQ(kopie->ZeigeKlausurBlock(0)->Zeigen(0)->KlausurVon, "");

    const auto klon = plan.Clone(nullptr);
    EXPECT_EQ(klon->Aktuell, 0);
    const auto& kurs = *klon->ZeigeKlausurBlock(0)->Zeigen(0);
    EXPECT_EQ(kurs.Raum, "R1");
    EXPECT_EQ(kurs.KlausurVon, "10:00");
    EXPECT_EQ(kurs.KlausurBis, "11:45");
    EXPECT_EQ(kurs.Dauer, 105);
    EXPECT_EQ(kurs.Summary, "H3 - M GK 1 - Meier");
    EXPECT_EQ(kurs.Bezeichnung(true), "M GK 1 - Meier (1 von 2)");
    EXPECT_TRUE(klon->ZeigeKlausurBlock(0)->Termin->Gesetzt);
}

TEST_F(KlausurTest, KursImBlockBekommtUndVerliertSeineZeiten)
{
    u->NeuerKurs(0, 0, 1, "M", ",1,2,");
    u->NeuerKurs(0, 1, 1, "D", ",3,");
    u->NeuerKurs(0, 2, 1, "E", ",4,");
    u->Schreiber = {1, 2, 3, 4};
    u->Bis[4] = "";
    auto block = Block("A", Tag(2025, 3, 7), 3, 4);
    block->Einfuegen(Kurs(0, 0, 1));
    EXPECT_EQ(block->Zeigen(0)->KlausurVon, "10:00");
    EXPECT_EQ(block->Zeigen(0)->KlausurBis, "");
    EXPECT_EQ(block->Zeigen(0)->Dauer, 0);
    block->Einfuegen(Kurs(0, 1, 1));
    block->Einfuegen(Kurs(0, 2, 1));
    EXPECT_EQ(block->KlausurschuelerMenge.Ausgeben(), ",1,2,3,4,");
    block->Verschieben(0, 2);
    EXPECT_EQ(block->Zeigen(2)->KursgruppeNr, 0);
    EXPECT_EQ(block->Zeigen(0)->KursgruppeNr, 1);
    block->Verschieben(2, 0);
    EXPECT_EQ(block->Zeigen(0)->KursgruppeNr, 0);

    const KlausurkursPtr kurs = block->Zeigen(0);
    block->Loeschen(0);
    EXPECT_EQ(kurs->KlausurVon, "");
    EXPECT_EQ(block->KlausurschuelerMenge.Ausgeben(), ",3,4,");

    auto undatiert = Block("U");
    kurs->KlausurVon = "08:00";
    kurs->Dauer = 90;
    undatiert->Einfuegen(kurs);
    EXPECT_EQ(kurs->KlausurVon, "");
    EXPECT_EQ(kurs->Dauer, 0);
}

TEST_F(KlausurTest, SammlungVerwaltetPlaeneUndSperrtermine)
{
    Klausurplanungen plaene;
    for (const auto& [name, h] :
         std::vector<std::pair<QString, qint64>> {{"Abitur", 3}, {"ABITUR", 3}, {"Abitur", 4}}) {
        auto plan = std::make_shared<Klausurplanung>();
        plan->Bezeichnung = name;
        plan->Semester = h;
        plan->Einfuegen(Block("Erster Klausurblock"));
        plaene.Einfuegen(plan);
    }
    EXPECT_EQ(plaene.Aktuell, 2);
    EXPECT_EQ(plaene.Vorhanden("abitur", 3), 2);
    EXPECT_TRUE(plaene.PlanungZumSemesterVorhanden(4));
    plaene.Aktuell = 0;
    plaene.KlausurplanungDuplizieren();
    EXPECT_EQ(plaene.Aktuell, 3);
    EXPECT_EQ(plaene.ZeigeAktuellePlanung()->Bezeichnung, "Abitur Kopie");
    plaene.Aktuell = 0;
    plaene.AktuelleKlausurplanungLoeschen();
    EXPECT_EQ(plaene.Aktuell, 2);
    plaene.KlausurplanungLoeschen(5);
    EXPECT_EQ(plaene.Aktuell, 2);
    plaene.Aktuell = 0;
    plaene.KlausurplanungLoeschen(3);
    EXPECT_EQ(plaene.MaxPlanung(), 0);
    EXPECT_EQ(plaene.Aktuell, 0);
    plaene.AktuelleKlausurplanungLoeschen();
    EXPECT_EQ(plaene.Aktuell, -1);
    plaene.AktuelleKlausurplanungLoeschen();
    EXPECT_EQ(plaene.Aktuell, -1);

    plaene.SperrterminSetzen(Tag(2025, 3, 7));
    plaene.SperrterminSetzen(Tag(2025, 3, 8));
    plaene.SperrterminSetzen(Tag(2025, 3, 7));
    const auto klon = plaene.Clone(nullptr);
    klon->SperrterminLoeschen(QDateTime(QDate(2025, 3, 7), QTime(15, 30)));
    EXPECT_EQ(klon->SperrterminMax(), 1);
    EXPECT_EQ(klon->SperrterminZeigen(0).date(), QDate(2025, 3, 8));
    EXPECT_EQ(plaene.SperrterminMax(), 2);
    klon->SperrterminLoeschen(Tag(2025, 3, 9));
    EXPECT_EQ(klon->SperrterminMax(), 1);
}

TEST_F(KlausurTest, ZukuenftigePlanungenLassenVergangenesAus)
{
    // Wednesday 12 March 2025: the reference is Sunday 9 March at the same time.
    const QDateTime mittwoch(QDate(2025, 3, 12), QTime(10, 0));
    Klausurplanungen plaene;
    auto laufend = std::make_shared<Klausurplanung>();
    laufend->Bezeichnung = "laufend";
    laufend->Einfuegen(Block("alt", Tag(2025, 3, 9)));
    laufend->Einfuegen(Block("montag", Tag(2025, 3, 10)));
    laufend->Einfuegen(Block("offen"));
    plaene.Einfuegen(laufend);
    auto vorbei = std::make_shared<Klausurplanung>();
    vorbei->Einfuegen(Block("alt", Tag(2025, 3, 7)));
    plaene.Einfuegen(vorbei);
    auto neu = std::make_shared<Klausurplanung>();
    neu->Einfuegen(Block("offen"));
    plaene.Einfuegen(neu);

    const auto zukunft = plaene.ZukuenftigePlanungen(mittwoch);
    ASSERT_EQ(zukunft->MaxPlanung(), 0);
    EXPECT_EQ(zukunft->Aktuell, 0);
    EXPECT_EQ(Namen(*zukunft->Zeigen(0)), QStringList({"montag", "offen"}));
    EXPECT_EQ(zukunft->Zeigen(0)->Aktuell, 1);
    EXPECT_EQ(laufend->MaxKlausurblock(), 2);

    // On a Sunday the blocks of that Sunday go, those of the Monday stay.
    const auto sonntag = plaene.ZukuenftigePlanungen(QDateTime(QDate(2025, 3, 9), QTime(9, 0)));
    EXPECT_EQ(Namen(*sonntag->Zeigen(0)), QStringList({"montag", "offen"}));
}

TEST_F(KlausurTest, SchreibendeSchuelerGanzUndEinzeln)
{
    QStringList alle;
    for (int s = 1; s <= 20; ++s) {
        alle << QString::number(s * 7);
        if (s % 5 != 0 && s <= 15)
            u->Schreiber.insert(s * 7);
    }
    ASSERT_EQ(u->Schreiber.size(), 12u);
    u->NeuerKurs(0, 0, 1, "M", alle.join(','));
    const auto kurs = Kurs(0, 0, 1);
    EXPECT_EQ(kurs->Kursschueler.Anzahl(), 20);
    EXPECT_EQ(kurs->Klausurschueler.Anzahl(), 12);
    EXPECT_EQ(kurs->Klausurschueler.Element(1), "7");
    EXPECT_EQ(kurs->Klausurschueler.Element(12), "98");
    EXPECT_EQ(kurs->Bezeichnung(true), "M GK 1 (12 von 20)");

    // A block of three courses whose middle one has no writer keeps the
    // other two; a student of two courses is held once.
    u->NeuerKurs(0, 1, 1, "D", ",200,");
    u->NeuerKurs(0, 2, 1, "E", ",7,300,");
    u->Schreiber.insert(300);
    auto block = Block("A");
    block->zKurs = {Kurs(0, 0, 1), Kurs(0, 1, 1), Kurs(0, 2, 1)};
    block->ErmittleSchuelermengen();
    ASSERT_EQ(block->Anzahl(), 2);
    EXPECT_EQ(block->Zeigen(1)->KursgruppeNr, 2);
    EXPECT_EQ(block->KlausurschuelerMenge.Anzahl(), 13);

    Klausurplanungen leer;
    leer.ErmittleSchuelermengen();
    auto ohneKurse = Block("leer");
    ohneKurse->ErmittleSchuelermengen();
    EXPECT_TRUE(ohneKurse->KlausurschuelerMenge.Leer());
}

TEST_F(KlausurTest, AktualisierungFuerEinenSchueler)
{
    u->NeuerKurs(0, 0, 1, "M", ",1,2,3,");
    u->NeuerKurs(0, 1, 1, "D", ",1,");
    u->Schreiber = {1, 2};
    u->EinzelSchreiber = {3, 9};
    Klausurplanungen plaene;
    auto plan = std::make_shared<Klausurplanung>();
    auto block = Block("A");
    block->Einfuegen(Kurs(0, 0, 1));
    block->Einfuegen(Kurs(0, 1, 1));
    plan->Einfuegen(block);
    plaene.Einfuegen(plan);

    std::map<qint64, std::unique_ptr<Schueler>> alle;
    const auto schueler = [&alle](qint64 id) -> const Schueler& {
        auto& s = alle[id];
        s = std::make_unique<Schueler>(QStringLiteral("guid%1").arg(id));
        s->internID = id;
        return *s;
    };
    plaene.ErmittleSchuelermengen(schueler(3));
    EXPECT_EQ(block->Zeigen(0)->Klausurschueler.Ausgeben(), ",1,2,3,");
    // Not among the course's students: nothing changes.
    plaene.ErmittleSchuelermengen(schueler(9));
    EXPECT_EQ(block->Zeigen(0)->Klausurschueler.Ausgeben(), ",1,2,3,");
    // A writer of the whole recompute who does not fit the update; the
    // course left without writers stays in its block.
    plaene.ErmittleSchuelermengen(schueler(1));
    EXPECT_EQ(block->Zeigen(0)->Klausurschueler.Ausgeben(), ",2,3,");
    EXPECT_TRUE(block->Zeigen(1)->Klausurschueler.Leer());
    EXPECT_EQ(block->Anzahl(), 2);
    EXPECT_EQ(block->KlausurschuelerMenge.Ausgeben(), ",2,3,");
}

// The exam-planning window without widgets: course tree, drops, week grid,
// dating, blocked days and the plan and block commands.

#include "ui/exams/Klausurfixtur.h"

#include "core/HilfsmittelDatum.h"
#include "ui/exams/Klausursteuerung.h"

namespace
{
// 2 June 2026 is a Tuesday.
const QDate kDienstag(2026, 6, 2);

// "text" of each row, with its children indented by two blanks.
QStringList Zeilen(const std::vector<Kursknoten>& knoten, const QString& einzug = {})
{
    QStringList zeilen;
    for (const Kursknoten& k : knoten) {
        zeilen << einzug + k.Text +
                (k.Typ == Kursknoten::Kurszeile ? QStringLiteral(" [%1]").arg(k.Zustand) : QString());
        zeilen << Zeilen(k.Kinder, einzug + QStringLiteral("  "));
    }
    return zeilen;
}

std::string Baum(const std::vector<Kursknoten>& knoten)
{
    return Zeilen(knoten).join(QLatin1Char('|')).toStdString();
}

// Lists compared as one text, so a failure shows them.
std::string T(const QStringList& liste)
{
    return liste.join(QLatin1Char('|')).toStdString();
}

const Kursknoten* Finde(const std::vector<Kursknoten>& knoten, const QString& text)
{
    for (const Kursknoten& k : knoten) {
        if (k.Text == text)
            return &k;
        if (const Kursknoten* f = Finde(k.Kinder, text))
            return f;
    }
    return nullptr;
}
} // namespace

class KlausursteuerungTest : public Klausurdokument
{
protected:
    Klausursteuerung& Neu()
    {
        zS = std::make_unique<Klausursteuerung>(nullptr, QDateTime(kDienstag, QTime(10, 0)));
        zS->UpdateKlausurplanung();
        return *zS;
    }
    std::unique_ptr<Klausursteuerung> zS;
};

// --- Course tree ---

TEST_F(KlausursteuerungTest, DerKursbaumZeigtNurKurseMitSchreibendenUnterIhrenBloecken)
{
    Klausursteuerung& s = Neu();
    EXPECT_EQ(Baum(s.Kursbaum()),
              "Schiene 1|  Block 1|    E GK 1 (2 von 2) [0]|    M GK 1 (2 von 2) [0]|  Block 2|"
              "    D GK 1 (3 von 3) [0]|    PH GK 1 (1 von 1) [0]|  Block 3|    D GK 1 (3 von 3) [0]|  nicht geblockt|"
              "    D GK 2 (3 von 3) [0]");
    const Kursknoten& teil = s.Kursbaum()[0];
    EXPECT_EQ(teil.Block, 4);
    EXPECT_TRUE(teil.Ordner);
    // Block rows count their course rows; "nicht geblockt" is a folder.
    EXPECT_EQ(teil.Kinder[0].Kursgruppe, 2);
    EXPECT_FALSE(teil.Kinder[0].Ordner);
    EXPECT_TRUE(teil.Kinder[3].Ordner);
    EXPECT_EQ(teil.Kinder[3].Block, 0);
    const Kursknoten& e = teil.Kinder[0].Kinder[0];
    EXPECT_EQ(e.Schueler, ",1,4,");
    EXPECT_EQ(e.Kursgruppe, 1);
    EXPECT_EQ(e.Kurs, 1);
    EXPECT_EQ(e.Eltern, &teil.Kinder[0]);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

TEST_F(KlausursteuerungTest, OhneBlockungDesHalbjahresBleibtDerBaumLeerUndDasWirdGemeldet)
{
    plan->Semester = 5;
    Klausursteuerung& s = Neu();
    EXPECT_TRUE(s.Kursbaum().empty());
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen[0],
              QStringLiteral("Für das Halbjahr in der aktuellen Klausurplanung können keine Kurse "
                             "ausgewählt werden, da keine passende Blockung existiert."));
}

TEST_F(KlausursteuerungTest, FachfilterUndBewertungenDerKurse)
{
    Klausursteuerung& s = Neu();
    s.Z.zFach = QStringLiteral("E");
    s.UpdateKurslisteNeu();
    EXPECT_EQ(Baum(s.Kursbaum()), "Schiene 1|  Block 1|    E GK 1 (2 von 2) [0]|  Block 2|  Block 3|  nicht geblockt");
    s.Z.zFach.clear();
    // M 1 in the block: it is planned (2), E 1 and D 2 share student 4 (1).
    ASSERT_TRUE(s.KursAblegen(Klausursteuerung::TypKurs, QStringLiteral("0*2*1*,4,5,"), s.Zielstand()));
    s.NurNichtVerplant = false;
    s.UpdateKurslisteNeu();
    EXPECT_EQ(Finde(s.Kursbaum(), "M GK 1 (2 von 2)")->Zustand, 2);
    EXPECT_EQ(Finde(s.Kursbaum(), "E GK 1 (2 von 2)")->Zustand, 1);
    EXPECT_EQ(Finde(s.Kursbaum(), "D GK 2 (3 von 3)")->Zustand, 1);
    EXPECT_EQ(Finde(s.Kursbaum(), "D GK 1 (3 von 3)")->Zustand, 0);
    // Student 1 writes E 1 in block B on Tuesday: dated on Tuesday too, the
    // current block makes D 1 yellow.
    DatierterBlock(QStringLiteral("Block B"), kDienstag, 1, 1, {{0, 1, 1}});
    plan->ZeigeAktuellenKlausurBlock()->Termin->Gesetzt = true;
    plan->ZeigeAktuellenKlausurBlock()->Termin->Datum = QDateTime(kDienstag, QTime(0, 0));
    s.UpdateKurslisteVorhanden();
    EXPECT_EQ(Finde(s.Kursbaum(), "D GK 1 (3 von 3)")->Zustand, 3);
    EXPECT_EQ(s.PruefeMoeglichkeit(Menge(QStringLiteral(",6,")), 0, 3, 1), 0);
    EXPECT_TRUE(s.KursGedrueckt(*Finde(s.Kursbaum(), "D GK 1 (3 von 3)")));
    EXPECT_FALSE(s.KursGedrueckt(*Finde(s.Kursbaum(), "D GK 2 (3 von 3)")));
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen[0],
              QStringLiteral("Dieser Kurs kann nicht in den Klausurblock eingefügt werden.\nEinige "
                             "Schülerinnen oder Schüler schreiben an dem Tag bereits eine Klausur."));
    // Yellow and red courses cannot be dragged, block rows always.
    EXPECT_TRUE(s.Ziehen(*Finde(s.Kursbaum(), "D GK 1 (3 von 3)")).first.isEmpty());
    EXPECT_EQ(s.Ziehen(s.Kursbaum()[0].Kinder[0]).second, "0*1");
    EXPECT_TRUE(s.Ziehen(s.Kursbaum()[0].Kinder[3]).first.isEmpty());
    // The context menu names the blocks none of the writers writes in.
    EXPECT_EQ(T(s.KontextBloecke(*Finde(s.Kursbaum(), "D GK 1 (3 von 3)"))), "Block A");
    EXPECT_EQ(T(s.KontextBloecke(s.Kursbaum()[0].Kinder[0])), "Block B|Block A");
}

// --- Drops ---

TEST_F(KlausursteuerungTest, EinAbgelegterKursWirdAngehaengtUndDieLetzteZeileZeigtDieAnzahl)
{
    Klausurhoerer hoerer;
    Klausursteuerung& s = Neu();
    ASSERT_TRUE(s.KursAblegen(Klausursteuerung::TypKurs, QStringLiteral("0*0*2*,4,5,6,"), s.Zielstand()));
    ASSERT_TRUE(s.KursAblegen(Klausursteuerung::TypKurs, QStringLiteral("0*1*1*,1,4,"), s.Zielstand()) == false);
    ASSERT_TRUE(s.KursAblegen(Klausursteuerung::TypKurs, QStringLiteral("0*0*1*,1,2,3,"), s.Zielstand()));
    ASSERT_EQ(s.Klausurkurse().size(), 2);
    EXPECT_EQ(T(s.Klausurkurse()[1]), "2|D GK 1 (3 von 3)|0|0|1");
    EXPECT_EQ(hoerer.Meldungen, 2);
    EXPECT_TRUE(Geaendert());
    // Planned courses leave the tree while only unplanned ones are listed.
    EXPECT_EQ(Finde(s.Kursbaum(), "D GK 1 (3 von 3)"), nullptr);
}

TEST_F(KlausursteuerungTest, EinZeitblockBringtSeineKurseOhneGemeinsameSchreibende)
{
    Klausurhoerer hoerer;
    Klausursteuerung& s = Neu();
    // E 1 (1, 4) and M 1 (4, 5) share student 4: E comes first, M is skipped.
    ASSERT_TRUE(s.KursAblegen(Klausursteuerung::TypKursblock, QStringLiteral("0*1"), s.Zielstand()));
    ASSERT_EQ(s.Klausurkurse().size(), 1);
    EXPECT_EQ(s.Klausurkurse()[0][1], QStringLiteral("E GK 1 (2 von 2)"));
    // Again: nothing is left to append, and the message still goes out once.
    ASSERT_TRUE(s.KursAblegen(Klausursteuerung::TypKursblock, QStringLiteral("0*1"), s.Zielstand()));
    EXPECT_EQ(s.Klausurkurse().size(), 1);
    EXPECT_EQ(hoerer.Meldungen, 2);
}

TEST_F(KlausursteuerungTest, EinAblegenFuerEinenAnderenBlockTutNichts)
{
    Klausurhoerer hoerer;
    Klausursteuerung& s = Neu();
    const qint64 stand = s.Zielstand();
    s.NeuerKlausurblock();
    EXPECT_FALSE(s.KursAblegen(Klausursteuerung::TypKurs, QStringLiteral("0*0*2*,4,5,6,"), stand));
    // The block the drag began for was deleted meanwhile.
    const qint64 neu = s.Zielstand();
    plan->KlausurblockLoeschen();
    EXPECT_FALSE(s.KursAblegen(Klausursteuerung::TypKursblock, QStringLiteral("0*1"), neu));
    EXPECT_FALSE(s.KursEntfernen(QStringLiteral("0"), stand));
    for (const auto& b : plan->zKlausurblock)
        EXPECT_EQ(b->Anzahl(), 0);
    EXPECT_EQ(hoerer.Meldungen, 0);
    // Payloads that name nothing are refused too.
    s.UpdateKlausurplanung();
    for (const char* falsch : {"", "x*0*1*", "0*9*1*", "0*0*9*", "3*0*1*"})
        EXPECT_FALSE(s.KursAblegen(Klausursteuerung::TypKurs, QLatin1String(falsch), s.Zielstand())) << falsch;
    EXPECT_FALSE(s.KursAblegen(Klausursteuerung::TypKursblock, QStringLiteral("0*0"), s.Zielstand()));
}

TEST_F(KlausursteuerungTest, HerausziehenUndVerschiebenImBlock)
{
    Klausurhoerer hoerer;
    Klausursteuerung& s = Neu();
    for (const char* k : {"0*0*1*", "0*2*1*", "0*4*1*"})
        ASSERT_TRUE(s.KursAblegen(Klausursteuerung::TypKurs, QLatin1String(k), s.Zielstand())) << k;
    KUVRADaten::aktuelleDatei->Geaendert = false;
    // The last row to the top: no message, but the stored order changed, so
    // the document is changed.
    ASSERT_TRUE(s.KursVerschieben(2, 0));
    EXPECT_EQ(s.Klausurkurse()[0][1], QStringLiteral("PH GK 1 (1 von 1)"));
    EXPECT_EQ(s.Klausurkurse()[0][0], QStringLiteral("1"));
    EXPECT_TRUE(Geaendert());
    KUVRADaten::aktuelleDatei->Geaendert = false;
    EXPECT_EQ(hoerer.Meldungen, 3);
    // The second of three rows dragged onto the tree.
    ASSERT_TRUE(s.KursEntfernen(QStringLiteral("1"), s.Zielstand()));
    ASSERT_EQ(s.Klausurkurse().size(), 2);
    EXPECT_EQ(T(s.Klausurkurse()[1]), "2|M GK 1 (2 von 2)|0|2|1");
    EXPECT_EQ(hoerer.Meldungen, 4);
    EXPECT_TRUE(Geaendert());
    EXPECT_FALSE(s.KursEntfernen(QStringLiteral("5"), s.Zielstand()));
}

// --- Week grid ---

TEST_F(KlausursteuerungTest, TagesueberschriftenDerWoche)
{
    struct Fall
    {
        QDate tag;
        QStringList kopf;
    } faelle[] = {
        {QDate(2025, 1, 2), {"MO , 30.12", "DI , 31.12", "MI , 01.01", "DO , 02.01", "FR , 03.01", "SA , 04.01"}},
        {QDate(2023, 3, 1), {"MO , 27.02", "DI , 28.02", "MI , 01.03", "DO , 02.03", "FR , 03.03", "SA , 04.03"}},
        {QDate(2024, 2, 28), {"MO , 26.02", "DI , 27.02", "MI , 28.02", "DO , 29.02", "FR , 01.03", "SA , 02.03"}},
        // A Sunday shows the six days after it.
        {QDate(2026, 5, 31), {"MO , 01.06", "DI , 02.06", "MI , 03.06", "DO , 04.06", "FR , 05.06", "SA , 06.06"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(T(Klausursteuerung::Tagesueberschriften(f.tag)), T(f.kopf)) << f.tag.toString().toStdString();
}

TEST_F(KlausursteuerungTest, DasRasterMarktDenBlockAndereBloeckeUndGesperrteTage)
{
    plan->ZeigeKlausurBlock(0)->Einfuegen(std::make_shared<Klausurkurs>(3, 0, 1, 1, blockung));
    KursVon(1, 1)->Plan->Eintragen(StundenplanDaten(1, 1, 2, 3, QString(), QString()));
    plan->ZeigeKlausurBlock(0)->Termin->Datum = QDateTime(kDienstag, QTime(0, 0));
    plan->ZeigeKlausurBlock(0)->Termin->Gesetzt = true;
    plan->ZeigeKlausurBlock(0)->Termin->ErsteStunde = 2;
    plan->ZeigeKlausurBlock(0)->Termin->LetzteStunde = 4;
    DatierterBlock(QStringLiteral("Block B"), kDienstag.addDays(2), 6, 6, {{0, 0, 2}});
    KUVRADaten::alleKlausurplanungen->SperrterminSetzen(QDateTime(kDienstag.addDays(3), QTime(0, 0)));
    Klausursteuerung& s = Neu();
    const auto& r = s.Stundenplan();
    EXPECT_EQ(r[0][0], "Std.");
    EXPECT_EQ(r[13][0], "12");
    EXPECT_EQ(r[0][3], "DI , 02.06");
    EXPECT_EQ(s.WochenText(), "23. Kalenderwoche");
    // Tuesday: lessons 2 to 4 (rows 3 to 5) carry "X"; lesson 3 also "U".
    for (int z = 1; z <= 13; ++z)
        EXPECT_EQ(r[size_t(z)][4].contains('X'), z >= 3 && z <= 5) << z;
    EXPECT_EQ(r[4][4], "UX");
    EXPECT_EQ(r[4][3], "1 ");
    // Thursday: block 1 of the plan writes lesson 6 (row 7).
    EXPECT_EQ(r[0][8], "1*");
    EXPECT_EQ(r[7][8], "K0K2");
    EXPECT_EQ(r[6][8], "");
    // Friday is blocked.
    for (int z = 0; z <= 13; ++z)
        EXPECT_EQ(r[size_t(z)][10], "-") << z;
    // Another week shows nothing of it.
    s.WocheVor();
    EXPECT_EQ(s.Stundenplan()[0][8], "");
    EXPECT_EQ(s.Stundenplan()[1][10], "");
    s.WocheZurueck();
    EXPECT_EQ(s.Stundenplan()[0][8], "1*");
}

TEST_F(KlausursteuerungTest, KlicksAufGesperrteTageUndTagesueberschriften)
{
    Klausurhoerer hoerer;
    auto& alle = *KUVRADaten::alleKlausurplanungen;
    DatierterBlock(QStringLiteral("Block B"), kDienstag.addDays(2), 6, 6, {{0, 0, 2}});
    Klausursteuerung& s = Neu();
    // Blocking Monday, then a click on its lesson is ignored silently.
    EXPECT_TRUE(s.RasterGedrueckt(0, 1).isEmpty());
    ASSERT_EQ(alle.SperrterminMax(), 0);
    EXPECT_EQ(alle.SperrterminZeigen(0).date(), kDienstag.addDays(-1));
    EXPECT_TRUE(Geaendert());
    EXPECT_EQ(s.Stundenplan()[5][2], "-");
    s.RasterGedrueckt(5, 1);
    EXPECT_FALSE(plan->ZeigeAktuellenKlausurBlock()->Termin->Gesetzt);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    // Unblocking it.
    s.RasterGedrueckt(0, 1);
    EXPECT_EQ(alle.SperrterminMax(), -1);
    // Thursday's heading offers the block that writes on it.
    EXPECT_EQ(T(s.RasterGedrueckt(0, 7)), "Block B");
    s.RasterBlockWaehlen(7, QStringLiteral("block b"));
    EXPECT_EQ(s.Z.zAktuellerKlausurblock->Bezeichnung, "Block B");
    // Block B is current now and writes on Thursday: blocking is refused.
    EXPECT_TRUE(s.RasterGedrueckt(0, 7).isEmpty());
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen[0],
              QStringLiteral("Da an diesem Tag bereits Klausuren geplant sind, kann er nicht blockiert werden."));
    EXPECT_EQ(alle.SperrterminMax(), -1);
    // A day on which another plan writes cannot be blocked either.
    auto fremd = std::make_shared<Klausurplanung>();
    auto fb = std::make_shared<Klausurblock>();
    fb->Termin->Datum = QDateTime(kDienstag, QTime(0, 0));
    fb->Termin->Gesetzt = true;
    fremd->Einfuegen(fb);
    alle.zKlausurplanung.push_back(fremd);
    s.RasterGedrueckt(0, 3);
    EXPECT_EQ(rec->Meldungen.size(), 2);
    EXPECT_EQ(alle.SperrterminMax(), -1);
    EXPECT_EQ(hoerer.Meldungen, 0);
}

// --- Dating ---

TEST_F(KlausursteuerungTest, KlicksAmTagDesBlocksVeraendernSeineStunden)
{
    struct Fall
    {
        qint64 stunde;
        qint64 erste, letzte;
        QString von, bis;
    } faelle[] = {
        {1, 1, 4, "09:00", "12:45"}, {2, 3, 4, "11:00", "12:45"}, {3, 2, 2, "10:00", "10:45"},
        {4, 2, 3, "10:00", "11:45"}, {6, 2, 6, "10:00", "14:45"},
    };
    for (const Fall& f : faelle) {
        SetUp();
        Klausurhoerer hoerer;
        KlausurblockPtr block = plan->ZeigeKlausurBlock(0);
        block->Einfuegen(std::make_shared<Klausurkurs>(3, 0, 0, 1, blockung));
        block->Termin->Datum = QDateTime(kDienstag, QTime(0, 0));
        block->Termin->Gesetzt = true;
        block->Termin->ErsteStunde = 2;
        block->Termin->LetzteStunde = 4;
        block->Zeigen(0)->KlausurVon = QStringLiteral("10:00");
        block->Zeigen(0)->KlausurBis = QStringLiteral("12:45");
        Klausursteuerung& s = Neu();
        s.RasterGedrueckt(f.stunde + 1, 3);
        EXPECT_TRUE(block->Termin->Gesetzt) << f.stunde;
        EXPECT_EQ(block->Termin->ErsteStunde, f.erste) << f.stunde;
        EXPECT_EQ(block->Termin->LetzteStunde, f.letzte) << f.stunde;
        EXPECT_EQ(block->Zeigen(0)->KlausurVon, f.von) << f.stunde;
        EXPECT_EQ(block->Zeigen(0)->KlausurBis, f.bis) << f.stunde;
        EXPECT_EQ(block->Zeigen(0)->Dauer, Hilfsmittel::MinutenDifferenz(f.bis, f.von)) << f.stunde;
        EXPECT_EQ(hoerer.Meldungen, 1) << f.stunde;
        TearDown();
    }
}

TEST_F(KlausursteuerungTest, DatierenUndDieEinzigeStundeWiederWegnehmen)
{
    Klausurhoerer hoerer;
    KlausurblockPtr block = plan->ZeigeKlausurBlock(0);
    block->Einfuegen(std::make_shared<Klausurkurs>(3, 0, 0, 1, blockung));
    Klausursteuerung& s = Neu();
    s.RasterGedrueckt(4, 5); // Wednesday, lesson 3
    EXPECT_TRUE(block->Termin->Gesetzt);
    EXPECT_EQ(block->Termin->Datum.date(), kDienstag.addDays(1));
    EXPECT_EQ(block->Zeigen(0)->KlausurVon, "11:00");
    EXPECT_EQ(block->Zeigen(0)->Dauer, 45);
    EXPECT_EQ(s.Z.zPlanungsdatum.date(), kDienstag.addDays(1));
    EXPECT_EQ(s.Stundenplan()[4][6], "X");
    EXPECT_EQ(hoerer.Meldungen, 1);
    KUVRADaten::aktuelleDatei->Geaendert = false;
    s.RasterGedrueckt(4, 5);
    EXPECT_FALSE(block->Termin->Gesetzt);
    EXPECT_EQ(block->Zeigen(0)->KlausurVon, "");
    EXPECT_EQ(block->Zeigen(0)->Dauer, 0);
    EXPECT_EQ(s.Stundenplan()[4][6], "");
    // Taking the only lesson off changes the stored plan like any dating:
    // the document is changed and the other windows are told.
    EXPECT_EQ(hoerer.Meldungen, 2);
    EXPECT_TRUE(Geaendert());
    EXPECT_TRUE(rec->ZusatzWarnungen.isEmpty());
}

TEST_F(KlausursteuerungTest, KonflikteWarnenUndLassenBlockUndZeitenWieSieWaren)
{
    KlausurblockPtr block = plan->ZeigeKlausurBlock(0);
    block->Einfuegen(std::make_shared<Klausurkurs>(3, 0, 1, 1, blockung)); // E 1: students 1, 4
    block->Termin->Datum = QDateTime(kDienstag.addDays(-1), QTime(0, 0));
    block->Termin->Gesetzt = true;
    block->Termin->ErsteStunde = 1;
    block->Termin->LetzteStunde = 1;
    block->Zeigen(0)->KlausurVon = QStringLiteral("09:00");
    // Student 4 writes on Wednesday (M 1) and on Thursday, Friday (D 2).
    DatierterBlock(QStringLiteral("Mittwoch"), kDienstag.addDays(1), 2, 2, {{0, 2, 1}});
    DatierterBlock(QStringLiteral("Donnerstag"), kDienstag.addDays(2), 2, 2, {{0, 0, 2}});
    Klausursteuerung& s = Neu();
    const auto vorher = block->Termin;
    Klausurhoerer hoerer;
    KUVRADaten::aktuelleDatei->Geaendert = false;
    s.RasterGedrueckt(3, 5); // Wednesday
    // A refused date changes nothing: no message, the document unchanged.
    EXPECT_EQ(hoerer.Meldungen, 0);
    EXPECT_FALSE(Geaendert());
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Warnung,
              QStringLiteral("An diesem Tag schreiben folgende Schülerinnen oder "
                             "Schüler bereits eine Klausur in einem anderen "
                             "Klausurblock:"));
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz, QStringLiteral("Name4, Vor4\n\n"));
    EXPECT_EQ(block->Termin, vorher);
    EXPECT_EQ(block->Termin->Datum.date(), kDienstag.addDays(-1));
    EXPECT_EQ(block->Termin->ErsteStunde, 1);
    EXPECT_EQ(block->Zeigen(0)->KlausurVon, "09:00");
    // With a third block on Friday, a fourth exam in the week is refused.
    DatierterBlock(QStringLiteral("Freitag"), kDienstag.addDays(3), 2, 2, {{0, 0, 2}});
    plan->ZeigeKlausurBlock(3)->zKurs.clear();
    plan->ZeigeKlausurBlock(3)->KlausurschuelerMenge = Menge(QStringLiteral(",4,"));
    s.RasterGedrueckt(3, 3); // Tuesday
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 2);
    EXPECT_EQ(rec->ZusatzWarnungen[1].Warnung,
              QStringLiteral("Folgende Schülerinnen oder Schüler des Klausurblocks "
                             "würden mehr als drei Klausuren in dieser Woche "
                             "schreiben:"));
    EXPECT_EQ(block->Termin, vorher);
    EXPECT_EQ(block->Zeigen(0)->KlausurVon, "09:00");
}

// --- Plans and blocks ---

TEST_F(KlausursteuerungTest, ZeitKorrekt)
{
    for (const char* gut : {"08:00", "00:00", "24:00", "23:59"})
        EXPECT_TRUE(Klausursteuerung::ZeitKorrekt(QLatin1String(gut))) << gut;
    for (const char* schlecht : {"8:00", "08.00", "0800", "24:01", "23:60", "-1:00", "", "0a:00", "08:00:"})
        EXPECT_FALSE(Klausursteuerung::ZeitKorrekt(QLatin1String(schlecht))) << schlecht;
}

TEST_F(KlausursteuerungTest, NurDieZeitenDatierterBloeckeZaehlenFuerDenExport)
{
    Klausursteuerung& s = Neu();
    plan->ZeigeKlausurBlock(0)->Einfuegen(std::make_shared<Klausurkurs>(3, 0, 0, 1, blockung));
    EXPECT_TRUE(s.EingabeVollstaendig());
    s.RasterGedrueckt(2, 3);
    EXPECT_TRUE(s.EingabeVollstaendig());
    plan->ZeigeKlausurBlock(0)->Zeigen(0)->KlausurBis = QStringLiteral("9:45");
    EXPECT_FALSE(s.EingabeVollstaendig());
}

TEST_F(KlausursteuerungTest, NeuePlanungenUndBloeckeUndIhrLoeschen)
{
    Klausurhoerer hoerer;
    Klausursteuerung& s = Neu();
    s.NeuePlanung();
    // The new plan is stored with the document before its name is confirmed,
    // but announced only with the name.
    EXPECT_TRUE(Geaendert());
    EXPECT_EQ(hoerer.Meldungen, 0);
    const KlausurplanungPtr neu = s.Z.zAktuelleKlausurplanung;
    EXPECT_EQ(KUVRADaten::alleKlausurplanungen->ZeigeAktuellePlanung(), neu);
    EXPECT_EQ(neu->ZeigeKlausurBlock(0)->Bezeichnung, "Erster Klausurblock");
    EXPECT_EQ(neu->Semester, 3);
    ASSERT_TRUE(s.PlanungBenennen(QStringLiteral("Vorabitur"), 3));
    s.RasterGedrueckt(2, 3);
    s.NeuerKlausurblock();
    s.NeuerKlausurblock();
    EXPECT_EQ(neu->MaxKlausurblock(), 2);
    EXPECT_EQ(neu->ZeigeKlausurBlock(2)->Bezeichnung, "Neuer Klausurblock");
    EXPECT_EQ(neu->ZeigeKlausurBlock(2), s.Z.zAktuellerKlausurblock);
    // Deleting the first of three blocks makes the last one current.
    const KlausurblockPtr letzter = neu->ZeigeKlausurBlock(2);
    s.BlockWaehlen(0);
    EXPECT_EQ(s.Z.zReferenzdatum, neu->ZeigeKlausurBlock(0)->Termin->Datum);
    EXPECT_EQ(s.Z.zPlanungsdatum, neu->ZeigeKlausurBlock(0)->Termin->Datum);
    // "Ja" is the second button: "Nein" is the default of a delete question.
    rec->Antworten = {DialogKnopf::Alternativ};
    ASSERT_TRUE(s.BlockLoeschen());
    EXPECT_EQ(rec->Anfragen.last().StandardKnopf, QStringLiteral("Nein"));
    EXPECT_EQ(s.Z.zAktuellerKlausurblock, letzter);
    rec->Antworten = {DialogKnopf::Alternativ};
    ASSERT_TRUE(s.BlockLoeschen());
    EXPECT_FALSE(s.BlockLoeschen());
    EXPECT_EQ(rec->Meldungen.last(),
              QStringLiteral("In jeder Klausurplanung muss mindestens ein Klausurblock "
                             "enthalten sein. Der letzte Klausurblock kann nicht gelöscht "
                             "werden!"));
    // Deleting the plans one by one ends in the empty state.
    const int vorher = hoerer.Meldungen;
    rec->Antworten = {DialogKnopf::Alternativ};
    ASSERT_TRUE(s.PlanungLoeschen());
    EXPECT_EQ(rec->Anfragen.last().StandardKnopf, QStringLiteral("Nein"));
    EXPECT_EQ(s.Z.zAktuelleKlausurplanung, plan);
    rec->Antworten = {DialogKnopf::Alternativ};
    ASSERT_TRUE(s.PlanungLoeschen());
    EXPECT_FALSE(s.Z.zAktuelleKlausurplanung);
    EXPECT_FALSE(s.Z.zAktuellerKlausurblock);
    EXPECT_FALSE(s.Z.zBlockung);
    EXPECT_EQ(KUVRADaten::alleKlausurplanungen->Aktuell, -1);
    EXPECT_EQ(hoerer.Meldungen, vorher + 2);
    EXPECT_TRUE(Geaendert());
    EXPECT_EQ(rec->Anfragen.last().Nachricht,
              QStringLiteral("Soll die aktuelle Klausurplanung 'Abitur' gelöscht werden?"));
}

TEST_F(KlausursteuerungTest, NamenVonPlanungenUndBloecken)
{
    Klausurhoerer hoerer;
    Klausursteuerung& s = Neu();
    // The unchanged name is accepted, announced and marks the document.
    ASSERT_TRUE(s.PlanungBenennen(QStringLiteral("Abitur"), 3));
    EXPECT_EQ(hoerer.Meldungen, 1);
    EXPECT_TRUE(Geaendert());
    KUVRADaten::aktuelleDatei->Geaendert = false;
    s.PlanungDuplizieren();
    EXPECT_EQ(s.Z.zAktuelleKlausurplanung->Bezeichnung, "Abitur Kopie");
    EXPECT_TRUE(Geaendert());
    EXPECT_FALSE(s.PlanungBenennen(QStringLiteral("ABITUR"), 3));
    EXPECT_EQ(rec->Meldungen.last(),
              QStringLiteral("Eine Klausurplanung mit diesem Namen existiert in dem Halbjahr "
                             "bereits. Wählen Sie einen anderen Namen"));
    EXPECT_EQ(hoerer.Meldungen, 1);
    EXPECT_TRUE(s.PlanungBenennen(QStringLiteral("Abitur"), 4));
    // Block names are made unique.
    s.NeuerKlausurblock();
    EXPECT_EQ(s.BlockBenennen(QStringLiteral("Deutsch")), "Deutsch");
    s.NeuerKlausurblock();
    EXPECT_EQ(s.BlockBenennen(QStringLiteral("Deutsch")), "Deutsch - 1");
    s.NeuerKlausurblock();
    EXPECT_EQ(s.BlockBenennen(QStringLiteral("deutsch")), "deutsch - 2");
    EXPECT_EQ(s.BlockBenennen(QStringLiteral("deutsch - 2")), "deutsch - 2");
}

// A name the program lengthens (the copy's " Kopie", a repeated block name's
// number) keeps within the 255 bytes the document stores: the name gives way,
// nothing is cut off at saving.
TEST_F(KlausursteuerungTest, VerlaengerteNamenBleibenImFeld)
{
    Klausursteuerung& s = Neu();
    const QString lang(127, u'ä'); // 254 bytes
    ASSERT_TRUE(s.PlanungBenennen(lang, 3));
    s.PlanungDuplizieren();
    EXPECT_EQ(s.Z.zAktuelleKlausurplanung->Bezeichnung, QString(124, u'ä') + QStringLiteral(" Kopie"));
    s.NeuerKlausurblock();
    EXPECT_EQ(s.BlockBenennen(lang), lang);
    s.NeuerKlausurblock();
    EXPECT_EQ(s.BlockBenennen(lang), QString(125, u'ä') + QStringLiteral(" - 1"));
}

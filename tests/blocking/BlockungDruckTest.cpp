/*
 * Checks the printed overview of a blocking by letting it print into a recorder instead of a
 * printer. DruckProtokoll answers the print interface with fixed values and turns each text call
 * into one string with page, position and content, so a test compares whole lists. Blockung keeps
 * its vertical position in zDruckCursor between calls, and the page-break test sets it directly
 * before NeueSeiteCheck. Positions are in printer units, so 14 pt appears as 28.
 */
#include "blocking/Blockung.h"
#include "blocking/BlockungsDruck.h"

#include "Blockungsbau.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Two printer units per point; every text recorded as "page:y:x:text".
class DruckProtokoll : public BlockungsDruck
{
public:
    qint64 VerResPoint(double p) const override { return static_cast<qint64>(std::floor(p * 2)); }
    qint64 HorResPoint(double p) const override { return static_cast<qint64>(std::floor(p * 2)); }
    qint64 DruckHoehe() const override { return Hoehe; }
    qint64 DruckBreite() const override { return 1000; }
    void NaechsteSeite() override { ++Seite; }
    void TextSchreiben(const QString& text, qint64 x, qint64 y, qint64, bool fett) override
    {
        // The two-argument arg fills %4 and %5 in one pass, so a percent sign in the text is not
        // taken for another placeholder.
        Zeilen << QStringLiteral("%1:%2:%3:%4%5").arg(Seite).arg(y).arg(x).arg(fett ? "*" : "", text);
    }
    void TextZentriert(const QString& text, qint64, qint64 y, qint64, qint64) override
    {
        Zeilen << QStringLiteral("%1:%2:c:%3").arg(Seite).arg(y).arg(text);
    }
    qint64 TextBreite(const QString& text) const override { return text.size() * 10; }
    QString Schulname() const override { return QStringLiteral("Schule"); }
    QString DateiName() const override { return QStringLiteral("Abi.kvd"); }
    QString Datum() const override { return QStringLiteral("01.02.2027"); }
    QString HalbjahrKuerzel(qint64) const override { return QStringLiteral("Q1.1"); }
    QString FachName(const QString& fach) const override { return fach == "M" ? QStringLiteral("Mathe") : QString(); }
    QString SchuelerName(qint64 id) const override { return id == 7 ? QStringLiteral("Alt, Ana") : QString(); }
    qint64 SchuelerMitGeschlecht(qint64 g, const Menge& s) const override { return g == 1 ? s.Anzahl() : 0; }
    qint64 KlausurSchueler(const Menge&, const QString&) const override { return 1; }
    qint64 DrittesFach(const Menge&, const QString&) const override { return 2; }
    qint64 ViertesFach(const Menge&, const QString&) const override { return 3; }
    // With marking 4 alone admitted, the group lines expected below show the 3 from ViertesFach
    // and nothing of the 2 from DrittesFach.
    bool MarkierungMoeglich(qint64 m, qint64, const QString&) const override { return m == 4; }

    // Tall enough to keep the overview tests on page 1; the page-break test lowers it to 300.
    qint64 Hoehe = 100000;
    qint64 Seite = 1;
    QStringList Zeilen;
};
} // namespace

TEST(BlockungDruck, OhneTeilblockungenNurDerKopf)
{
    UmgebungGuard u;
    Blockung b(QStringLiteral("Erste"), 3);
    DruckProtokoll d;
    b.DruckenUebersicht(d);
    EXPECT_EQ(d.Zeilen,
              QStringList({"1:28:c:Schule",
                           "1:56:c:Abi.kvd - Übersicht - Blockung Erste - Q1.1 -  Stand 01.02.2027  Seite 1"}));
}

TEST(BlockungDruck, AbschnitteUndAbstaende)
{
    UmgebungGuard u;
    auto teil = std::make_shared<Teilblockung>(QStringLiteral("T"), 3, 2);
    // The first course lies in both blocks, so MGK1 is expected under each. The second has neither
    // blocks nor students and still gets its line.
    Gruppe(*teil, "M", "7,8", {{"1,2", true, "7,8"}, {""}});
    teil->BlockungVorbereiten();
    Blockung b(QStringLiteral("B"), 3);
    b.TeilBlockungAnfuegen(teil);
    DruckProtokoll d;
    b.DruckenUebersicht(d);
    // 14 + 14 + 30 pt to the name, the blocks 14 pt apart after 6 pt, no
    // change section, 6 + 24 pt to the group heading.
    const QStringList erwartet = {"1:116:5:*T",
                                  "1:156:5:Block 1: (2)",
                                  "1:156:200:MGK1",
                                  "1:184:5:Block 2: (2)",
                                  "1:184:200:MGK1",
                                  "1:244:10:*Mathe",
                                  "1:244:100:(2 Schüler*innen)",
                                  "1:272:10:MGK1",
                                  "1:272:110:Block 1,2",
                                  "1:272:230:2 (2w/0m) | 1 x Klausur | 3 x 4.Fach",
                                  "1:272:630:",
                                  "1:300:10:MGK2",
                                  "1:300:110:Block ",
                                  "1:300:230:0 (0w/0m) | 1 x Klausur | 3 x 4.Fach",
                                  "1:300:630:"};
    EXPECT_EQ(d.Zeilen.mid(2), erwartet);
    // The cursor ends one 14 pt line below the last text.
    EXPECT_EQ(b.zDruckCursor, 300 + 28);

    // Students who must change, an unknown one as an empty line.
    teil->Umwahlen->Setzen(QStringLiteral(",7,99,"));
    d.Zeilen.clear();
    b.DruckenUebersicht(d);
    // Two head lines, the name and four block lines precede the section, hence index 7. It starts
    // at 244, where the group heading stood before, so the second print began again at the top.
    EXPECT_EQ(d.Zeilen.mid(7, 3), QStringList({"1:244:5:*Umwahlen:  2", "1:284:10:Alt, Ana", "1:312:10:"}));
}

TEST(BlockungDruck, SeitenumbruchStrengNachDerUmbruchlinie)
{
    UmgebungGuard u;
    Blockung b(QStringLiteral("B"), 3);
    DruckProtokoll d;
    d.Hoehe = 300;
    // Break line 300 - 200 = 100.
    b.zDruckCursor = 100;
    // A cursor of 100 is not beyond the line and stays. At 101 a new page begins with its own head
    // at 28 and 56, and the cursor lands 10 pt below that.
    b.NeueSeiteCheck(d);
    EXPECT_EQ(d.Seite, 1);
    EXPECT_EQ(b.zDruckCursor, 100);
    b.zDruckCursor = 101;
    b.NeueSeiteCheck(d);
    EXPECT_EQ(d.Seite, 2);
    EXPECT_EQ(b.zDruckCursor, 56 + 20);
    EXPECT_TRUE(d.Zeilen.last().endsWith("Seite 2"));
}

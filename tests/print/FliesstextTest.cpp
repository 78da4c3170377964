/*
 * Tests how running text is broken into lines and pages. DruckTextStarten puts the cursor at the
 * top margin, each DruckTextAnfuegen writes one paragraph as recorded text calls and moves the
 * cursor on by the line height, and Zeilenvorschub moves it without drawing. The tests control
 * line breaks through the widths and page breaks through the height of the recording surface.
 */
#include "DruckFixtur.h"

namespace
{
// A page 1166 units wide: between the margins of 83 units a line may be just
// under 1000 units long.
class SchmalerDrucker : public Drucker
{
public:
    qint64 DruckBreite() const override { return 1000 + 2 * 83; }
};

// Each test starts with an open job and the cursor at 83, which is 20 points at 300 dpi.
class FliesstextTest : public DruckFixtur
{
protected:
    void SetUp() override
    {
        DruckFixtur::SetUp();
        Starten(drucker);
        drucker.DruckTextStarten();
    }
    void Anfuegen(const QString& text)
    {
        drucker.DruckTextAnfuegen(text, QStringLiteral("Arial"), 12, false, false, false, Qt::black, 1);
    }
    QStringList Zeilen() const
    {
        QStringList zeilen;
        for (const Aufruf& a : Dialoge->Aufgezeichnet->Texte())
            zeilen.append(a.text);
        return zeilen;
    }

    SchmalerDrucker drucker;
};

TEST_F(FliesstextTest, ZeilenBeginnenAmRandInDerUmgerechnetenSchrift)
{
    Anfuegen(QStringLiteral("Ein Satz"));
    Anfuegen(QStringLiteral("Noch einer"));
    const QList<Aufruf> texte = Aufgezeichnet().Texte();
    ASSERT_EQ(texte.size(), 2);
    EXPECT_EQ(texte[0].art, Aufruf::Text) << "Fließtext wird nicht gekürzt";
    EXPECT_EQ(texte[0].x, 83);
    EXPECT_EQ(texte[0].y, 83);
    EXPECT_EQ(texte[0].groesse, 50);
    EXPECT_EQ(texte[0].text, QStringLiteral("Ein Satz "));
    EXPECT_EQ(texte[1].y, 83 + 20);
    EXPECT_EQ(drucker.DruckCursor(), 83 + 40);
}

// The limit is strict: 400 + 400 + 200 is exactly 1000, so the third word no longer fits. Words
// are measured together with their following blank.
TEST_F(FliesstextTest, WortDasDieGrenzeErreichtBeginntDieNaechsteZeile)
{
    Aufgezeichnet().Breiten = {{QStringLiteral("a "), 400}, {QStringLiteral("b "), 400}, {QStringLiteral("c "), 200}};
    Anfuegen(QStringLiteral("a b c"));
    EXPECT_EQ(Zeilen(), (QStringList {QStringLiteral("a b "), QStringLiteral("c ")}));
}

TEST_F(FliesstextTest, LeerzeichenBleibenErhalten_LeererTextIstEineLeereZeile)
{
    Anfuegen(QStringLiteral("eins  zwei"));
    Anfuegen(QString());
    Anfuegen(QStringLiteral(" vorn"));
    EXPECT_EQ(Zeilen(), (QStringList {QStringLiteral("eins  zwei "), QStringLiteral(" "), QStringLiteral(" vorn ")}));
    EXPECT_EQ(drucker.DruckCursor(), 83 + 3 * 20);
}

// Pieces must stay under 1000 units, so at most 99 characters fit. The following word gets its own
// line even where the rest of the long word leaves room.
TEST_F(FliesstextTest, UeberbreitesWortHaeltDenAbsatzNichtAuf)
{
    // 150 characters of 10 units: one and a half lines by itself.
    const QString lang(150, u'x');
    Anfuegen(QStringLiteral("vorher ") + lang + QStringLiteral(" nachher"));
    const QStringList zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), 4) << zeilen.join(u'|').toStdString();
    EXPECT_EQ(zeilen[0], QStringLiteral("vorher "));
    EXPECT_EQ(zeilen[1] + zeilen[2], lang + u' ') << "vom langen Wort geht nichts verloren";
    EXPECT_LT(zeilen[1].size() * 10, 1000);
    EXPECT_EQ(zeilen[3], QStringLiteral("nachher "));
}

TEST_F(FliesstextTest, ZeileUnterDerNutzhoeheBeginntEineNeueSeite)
{
    // One line as high as the distance to the cursor wanted, then lines of 60.
    for (const qint64 cursor : {3200, 3199}) {
        Aufgezeichnet().Aufrufe.clear();
        drucker.DruckTextStarten();
        // This height moves the cursor from 83 to the wanted position with a single line.
        Aufgezeichnet().Hoehe = static_cast<double>(cursor - 83);
        Anfuegen(QStringLiteral("hoch"));
        ASSERT_EQ(drucker.DruckCursor(), cursor);
        Aufgezeichnet().Hoehe = 60;
        Anfuegen(QStringLiteral("danach"));
        // The usable height itself still counts as room: 3199 + 60 = 3259 stays on the page, 3200
        // + 60 = 3260 does not.
        const bool umbruch = cursor + 60 > 3259;
        EXPECT_EQ(Aufgezeichnet().Nur(Aufruf::Seite).size(), umbruch ? 1 : 0) << "Cursor " << cursor;
        EXPECT_EQ(Aufgezeichnet().Texte().last().y, umbruch ? 83 : cursor) << "Cursor " << cursor;
    }
}

TEST_F(FliesstextTest, ZeilenvorschubBeginntKeineSeite)
{
    drucker.Zeilenvorschub(12);
    EXPECT_EQ(drucker.DruckCursor(), 83 + 50);
    // 800 points are 3333 units and push the cursor past the usable height. Nothing is recorded
    // until the next text finds no room, starts the page and begins at 83.
    drucker.Zeilenvorschub(800);
    EXPECT_TRUE(Aufgezeichnet().Aufrufe.isEmpty());
    Anfuegen(QStringLiteral("neue Seite"));
    EXPECT_EQ(Aufgezeichnet().Nur(Aufruf::Seite).size(), 1);
    EXPECT_EQ(Aufgezeichnet().Texte().last().y, 83);
}
} // namespace

/*
 * Checks the table behind the room dialog without opening a window. A test puts lessons into the
 * plans of the document's blocking, reads them as rows with EineStunde (one cell of the timetable)
 * or AlleStunden (a whole block, or one course in it), edits or marks rows and hands them back
 * with Zurueckschreiben. The plan texts then show what was written and that the other version kept
 * its lessons.
 */
#include "Planfixtur.h"

#include "ui/timetable/Raumtabelle.h"

namespace
{
// Works directly on the blocking in the document; no copy lies between the table and the plans
// that are checked.
class RaumTest : public Planfixtur
{
protected:
    // The base has to run first: Blockung() appends to the document's list and its courses name
    // the teachers set up there.
    void SetUp() override
    {
        Planfixtur::SetUp();
        b = Blockung();
    }
    // Group and course choose the plan, the rest is the entry itself: Eintrag(0, 1, 1, 3, 2, 4)
    // gives D GK 1 a lesson of block 3 in version 1 on Tuesday, lesson 4.
    void Eintrag(qint64 gruppe, qint64 kurs, qint64 version, qint64 block, qint64 tag, qint64 stunde,
                 const QString& raum = QString())
    {
        Kurs(b, gruppe, kurs)->Plan->Eintragen(StundenplanDaten(version, block, tag, stunde, raum, QString()));
    }
    // One text per row, "course name|room", so that names, rooms and row order are compared in one
    // step; nothing after the bar means no room.
    static QStringList Raeume(const Raumtabelle& t)
    {
        QStringList r;
        for (const Raumzeile& z : t.Zeilen)
            r << z.Kursname + QLatin1Char('|') + z.Raum;
        return r;
    }

    BlockungPtr b;
};

TEST_F(RaumTest, OneLessonListsTheShownVersionsEntriesThere)
{
    Eintrag(0, 1, 1, 3, 2, 4, QStringLiteral("104"));
    Eintrag(0, 2, 1, 3, 2, 4);
    Eintrag(1, 1, 2, 2, 2, 4, QStringLiteral("A1")); // other version
    Eintrag(1, 1, 1, 2, 2, 5);                       // other lesson
    const Raumtabelle t = Raumtabelle::EineStunde(*b, 1, 2, 4);
    EXPECT_EQ(t.Ueberschrift, QStringLiteral("Version 1 - Dienstag, 4. Stunde"));
    EXPECT_FALSE(t.Alle);
    EXPECT_EQ(Raeume(t), (QStringList {QStringLiteral("D GK 1 - Meier|104"), QStringLiteral("D GK 2 - Schulz|")}));
    // The numbers lead back to the plan: part-blocking and group are both 0, then follow course 2
    // and block 3. The false is the mark for deletion.
    EXPECT_EQ(t.Zeilen[1], (Raumzeile {0, 0, 2, 3, false, QStringLiteral("D GK 2 - Schulz"), QString()}));
    EXPECT_TRUE(Raumtabelle::EineStunde(*b, 1, 3, 4).Zeilen.isEmpty());
    EXPECT_EQ(Raumtabelle::EineStunde(*b, 2, 6, 1).Ueberschrift, QStringLiteral("Version 2 - Samstag, 1. Stunde"));

    // A course with lessons of two of its blocks in the cell gives two rows;
    // a course without a teacher ends in " - ".
    Eintrag(1, 1, 1, 2, 1, 1);
    // Rows follow the order of groups and courses, not that of entry: D GK 3 is entered last and
    // still comes first.
    Eintrag(1, 1, 1, 4, 1, 1, QStringLiteral("B2"));
    Eintrag(0, 3, 1, 1, 1, 1);
    EXPECT_EQ(Raeume(Raumtabelle::EineStunde(*b, 1, 1, 1)),
              (QStringList {QStringLiteral("D GK 3 - |"), QStringLiteral("M LK 1 - Schulz|"),
                            QStringLiteral("M LK 1 - Schulz|B2")}));
}

// Covers both ways back into the plan: a row's text replaces the room, a marked row removes the
// entry. The version 2 lesson of D GK 2 in the same cell shows that the other version stays
// untouched.
TEST_F(RaumTest, OneLessonWritesRoomsAndRemovesMarkedEntries)
{
    Eintrag(0, 1, 1, 3, 2, 4, QStringLiteral("104"));
    Eintrag(0, 2, 1, 3, 2, 4);
    Eintrag(0, 2, 2, 3, 2, 4, QStringLiteral("X"));
    Raumtabelle t = Raumtabelle::EineStunde(*b, 1, 2, 4);
    t.Zeilen[0].Raum = Raumtabelle::Mehrere; // no special meaning here
    t.Zeilen[1].Markiert = true;
    t.Zurueckschreiben(*b);
    EXPECT_EQ(Plan(b, 0, 1), QStringLiteral(",1*3*2*4*mehrere*,"));
    EXPECT_EQ(Plan(b, 0, 2), QStringLiteral(",2*3*2*4*X*,"));

    // A room that would split the entry, or is longer than the cell takes,
    // is not written.
    t = Raumtabelle::EineStunde(*b, 1, 2, 4);
    // The limit counts UTF-8 bytes, not characters: 254 times "r" plus "ü" is 255 characters but
    // 254 + 2 = 256 bytes, one too many. With 253 the sum is 255, which is accepted further down.
    for (const QString& raum :
         {QStringLiteral("1*4"), QStringLiteral("1,4"), QString(254, u'r') + QStringLiteral("ü")}) {
        // A refused text leaves the room as it was, so each round still finds "mehrere" from the
        // first write.
        t.Zeilen[0].Raum = raum;
        t.Zurueckschreiben(*b);
        EXPECT_EQ(Plan(b, 0, 1), QStringLiteral(",1*3*2*4*mehrere*,")) << raum.toStdString();
        EXPECT_FALSE(Raumtabelle::RaumZulaessig(raum));
    }
    EXPECT_TRUE(Raumtabelle::RaumZulaessig(QString(253, u'r') + QStringLiteral("ü")));
}

TEST_F(RaumTest, TheRoomSummaryOfABlock)
{
    // Two lessons of one course in one block, with the text their common row shows. An empty room
    // does not count as a different one, so "104" and "" give "104".
    struct Fall
    {
        const char* erster;
        const char* zweiter;
        const char* gezeigt;
    } faelle[] = {
        {"104", "104", "104"},
        {"104", "B2", "mehrere"},
        {"104", "", "104"},
        {"", "", ""},
    };
    for (const Fall& f : faelle) {
        // A bare comma is the empty plan; without it the lessons of the previous case would join
        // the summary.
        Kurs(b, 0, 1)->Plan->Setzen(QStringLiteral(","));
        Eintrag(0, 1, 1, 3, 1, 1, QString::fromUtf8(f.erster));
        Eintrag(0, 1, 1, 3, 2, 2, QString::fromUtf8(f.zweiter));
        const Raumtabelle t = Raumtabelle::AlleStunden(*b, 1, 0, 3, 0, 1);
        ASSERT_EQ(t.Zeilen.size(), 1);
        EXPECT_EQ(t.Zeilen[0].Raum, QString::fromUtf8(f.gezeigt)) << f.erster << "/" << f.zweiter;
    }
}

// A row depends on lessons in any version, its room on the shown version. D GK 1 therefore appears
// in version 1 with an empty room, while D GK 2 gets no row.
TEST_F(RaumTest, AllLessonsOfABlockOrACourse)
{
    // D GK 1 has lessons only in version 2, D GK 2 none at all.
    Eintrag(0, 1, 2, 3, 1, 1, QStringLiteral("R9"));
    Raumtabelle t = Raumtabelle::AlleStunden(*b, 1, 0, 3);
    EXPECT_TRUE(t.Alle);
    EXPECT_EQ(t.Ueberschrift, QStringLiteral("Version 1 - alle Stunden für Schiene Block 3"));
    EXPECT_EQ(Raeume(t), QStringList {QStringLiteral("D GK 1 - Meier|")});
    EXPECT_EQ(t.Zeilen[0].Block, 3);

    // A block without any lessons, a part-blocking without groups.
    EXPECT_TRUE(Raumtabelle::AlleStunden(*b, 1, 0, 2).Zeilen.isEmpty());
    b->TeilBlockungAnfuegen(std::make_shared<Teilblockung>(QStringLiteral("Leer"), 1, 2));
    const Raumtabelle leer = Raumtabelle::AlleStunden(*b, 1, 1, 2);
    EXPECT_TRUE(leer.Zeilen.isEmpty());
    EXPECT_EQ(leer.Ueberschrift, QStringLiteral("Version 1 - alle Stunden für Leer Block 2"));

    // The course form: the one course, if it lies in the block.
    const Raumtabelle kurs = Raumtabelle::AlleStunden(*b, 2, 0, 3, 0, 1);
    EXPECT_EQ(kurs.Ueberschrift, QStringLiteral("Version 2 - alle Stunden für einen Kurs"));
    EXPECT_EQ(Raeume(kurs), QStringList {QStringLiteral("D GK 1 - Meier|R9")});
    // Gives the course a lesson in block 2, so the empty table comes from asking for block 3 and
    // not from an empty plan.
    Eintrag(1, 1, 2, 2, 1, 1);
    EXPECT_TRUE(Raumtabelle::AlleStunden(*b, 2, 0, 3, 1, 1).Zeilen.isEmpty());
}

TEST_F(RaumTest, ARoomForABlockGoesIntoTheShownVersionOnly)
{
    // Both versions start with the same lessons, so a write that ignores the version would show in
    // the entries of version 2.
    for (qint64 v : {1, 2}) {
        Eintrag(0, 1, v, 3, 1, 1);
        Eintrag(0, 1, v, 3, 2, 2, QStringLiteral("alt"));
        Eintrag(0, 2, v, 3, 1, 1);
    }
    Raumtabelle t = Raumtabelle::AlleStunden(*b, 1, 0, 3);
    ASSERT_EQ(t.Zeilen.size(), 2);
    for (Raumzeile& z : t.Zeilen)
        z.Raum = QStringLiteral("104");
    t.Zurueckschreiben(*b);
    // Rewritten entries move to the end: version 1 was entered first and now stands behind version
    // 2. The one room of the row reaches both lessons, also the one that had "alt".
    EXPECT_EQ(Plan(b, 0, 1), QStringLiteral(",2*3*1*1**,2*3*2*2*alt*,1*3*1*1*104*,1*3*2*2*104*,"));
    EXPECT_EQ(Plan(b, 0, 2), QStringLiteral(",2*3*1*1**,1*3*1*1*104*,"));

    // "mehrere" keeps the different rooms.
    Eintrag(0, 1, 1, 3, 3, 3, QStringLiteral("B2"));
    t = Raumtabelle::AlleStunden(*b, 1, 0, 3);
    EXPECT_EQ(t.Zeilen[0].Raum, QStringLiteral("mehrere"));
    // The word is recognised in capitals too. Taken as a room name it would have overwritten 104
    // and B2.
    t.Zeilen[0].Raum = QStringLiteral("MEHRERE");
    t.Zurueckschreiben(*b);
    EXPECT_TRUE(Kurs(b, 0, 1)->Plan->Enthalten(QStringLiteral("1*3*3*3*B2*")));
}

TEST_F(RaumTest, AMarkedRowDeletesTheShownVersionsLessonsOfTheBlock)
{
    for (qint64 v : {1, 2}) {
        Eintrag(0, 1, v, 3, 1, 1, QStringLiteral("R"));
        Eintrag(0, 1, v, 3, 2, 2);
    }
    Eintrag(1, 1, 2, 4, 1, 1);
    Eintrag(1, 1, 2, 2, 1, 2);
    Raumtabelle t = Raumtabelle::AlleStunden(*b, 2, 0, 3);
    t.Zeilen[0].Markiert = true;
    t.Zurueckschreiben(*b);
    EXPECT_EQ(Plan(b, 0, 1), QStringLiteral(",1*3*1*1*R*,1*3*2*2**,"));

    // The course form with group 1, course 1 and block 4: marking its row deletes the lesson of
    // block 4 and leaves that of block 2, although both belong to M LK 1 and version 2.
    Raumtabelle m = Raumtabelle::AlleStunden(*b, 2, 0, 4, 1, 1);
    ASSERT_EQ(m.Zeilen.size(), 1);
    m.Zeilen[0].Markiert = true;
    m.Zurueckschreiben(*b);
    EXPECT_EQ(Plan(b, 1, 1), QStringLiteral(",2*2*1*2**,"));
}
} // namespace

/*
 * Checks a timetable that is kept as one comma-separated set of entries, each with its fields
 * joined by "*": plan version, block, day, lesson, room and label. The tests fill it from stored
 * bytes, from text or entry by entry, change it, and compare the whole text, so the order of
 * entries counts too. The helpers produce stored bytes through a plain Menge, which shares the
 * timetable's stored form. Older formats lack the plan version and the label, and reading has to
 * fill in the former.
 */
#include "blocking/Stundenplan.h"

#include "TestUmgebung.h"

#include <gtest/gtest.h>

namespace
{
// A timetable read from the stored set text at a format version.
Stundenplan Gelesen(const QString& text, qint64 version)
{
    // The text is written as a plain set, without any version mark; only the version given to the
    // constructor decides how the fields are read.
    const QByteArray bytes = Gespeichert([&](Datenstrom& s) { Menge(text).Speichern(s); });
    Datenstrom s(bytes);
    Stundenplan plan(s, version);
    EXPECT_TRUE(s.Ok());
    // The reader must consume exactly what was written, or whatever follows in a document would be
    // read from the wrong place.
    EXPECT_TRUE(s.AmEnde());
    return plan;
}

// An entry without a label; its text therefore ends in "*", and in "**" when the room is empty
// too.
StundenplanDaten Eintrag(qint64 version, qint64 block, qint64 tag, qint64 stunde, const QString& raum = QString())
{
    return StundenplanDaten(version, block, tag, stunde, raum, QString());
}
} // namespace

TEST(Stundenplan, AlteEintraegeWerdenPlanversionEins)
{
    // Stored before version 24: block, day, lesson, room.
    const Stundenplan alt = Gelesen(QStringLiteral(",2*3*4*A1,5*1*0*,"), 23);
    // Each entry gets "1*" in front: "2*3*4*A1" becomes "1*2*3*4*A1". It stays at five fields, so
    // the label reads as empty below.
    EXPECT_EQ(alt.Ausgeben(), ",1*2*3*4*A1,1*5*1*0*,");
    const StundenplanDaten d = alt.ZeigePlandaten(1);
    EXPECT_EQ(d.Version, 1);
    EXPECT_EQ(d.BlockNr, 2);
    EXPECT_EQ(d.Tag, 3);
    EXPECT_EQ(d.Stunde, 4);
    EXPECT_EQ(d.Raum, "A1");
    EXPECT_EQ(d.KursInfo, "");

    // The same bytes of a version 24 document stay as they are.
    const Stundenplan neu = Gelesen(QStringLiteral(",2*3*4*A1,"), 24);
    EXPECT_EQ(neu.Ausgeben(), ",2*3*4*A1,");
    EXPECT_EQ(neu.ZeigePlandaten(1).Version, 2);
}

TEST(Stundenplan, LeererPlanUndEintragen)
{
    Stundenplan plan;
    // The length 3 has to be given because the literal begins with a zero byte, where a plain C
    // string would end.
    EXPECT_EQ(Gespeichert([&](Datenstrom& s) { plan.Speichern(s); }), QByteArray("\x00\x01,", 3));
    EXPECT_EQ(plan.Anzahl(), 0);
    EXPECT_FALSE(plan.EintragVorhanden(1, 1, 1, 1));
    EXPECT_EQ(plan.ZeigeRaum(1, 1, 1, 1), "");
    EXPECT_FALSE(plan.Loeschen(1, 1, 1, 1));

    EXPECT_TRUE(plan.Eintragen(Eintrag(1, 3, 2, 4)));
    EXPECT_EQ(plan.Ausgeben(), ",1*3*2*4**,");
    // A repeated entry still counts as success, although nothing is added.
    EXPECT_TRUE(plan.Eintragen(Eintrag(1, 3, 2, 4)));
    EXPECT_EQ(plan.Anzahl(), 1) << "the same entry is not added twice";
    EXPECT_TRUE(plan.EintragVorhanden(1, 3, 2, 4));
    // The plan version is part of the key: the same block, day and lesson in version 2 is another
    // entry.
    EXPECT_FALSE(plan.EintragVorhanden(2, 3, 2, 4));

    // A label ending in a blank loses it with the entry's trimming.
    EXPECT_TRUE(plan.Eintragen(StundenplanDaten(1, 1, 1, 1, QStringLiteral("B2"), QStringLiteral("M GK 1 (B2) "))));
    EXPECT_EQ(plan.Element(2), "1*1*1*1*B2*M GK 1 (B2)");
}

TEST(Stundenplan, RaumOderBezeichnungMitTrennzeichenWirdAbgewiesen)
{
    Stundenplan plan;
    // "*" parts the fields and "," the entries, so either one inside a room or label would shift
    // everything behind it.
    EXPECT_FALSE(plan.Eintragen(Eintrag(1, 1, 1, 1, QStringLiteral("A*1"))));
    EXPECT_FALSE(plan.Eintragen(Eintrag(1, 1, 1, 1, QStringLiteral("A,1"))));
    EXPECT_FALSE(plan.Eintragen(StundenplanDaten(1, 1, 1, 1, QString(), QStringLiteral("M,1"))));
    EXPECT_EQ(plan.Anzahl(), 0);

    ASSERT_TRUE(plan.Eintragen(Eintrag(1, 1, 1, 1, QStringLiteral("A1"))));
    // Both setters leave the entry as it was when the new room holds a separator; it is neither
    // changed nor lost.
    plan.SetzeRaum(1, 1, 1, 1, QStringLiteral("B*2"));
    plan.SetzeRaeume(1, 1, QStringLiteral("B,2"));
    EXPECT_EQ(plan.ZeigeRaum(1, 1, 1, 1), "A1");
    EXPECT_EQ(plan.Anzahl(), 1);
}

TEST(Stundenplan, GefiltertGespeichertWerdenRaumUndBezeichnung)
{
    // The filter replaces rooms and labels; a key field "1" it would replace
    // as well must stay.
    const Datenstrom::Textfilter filter = [](const QString& text) {
        if (text == QLatin1String("A1"))
            return QStringLiteral("Raum*1,X");
        // The replacement above holds both separators and must come out as "Raum 1 X", each turned
        // into a blank.
        if (text == QLatin1String("M GK 1"))
            return QStringLiteral("Kurs");
        if (text == QLatin1String("1"))
            return QStringLiteral("Eins");
        // 300 characters, of which the saved label or room may keep 255.
        if (text == QLatin1String("Lang"))
            return QString(300, QLatin1Char('x'));
        return text;
    };
    struct Fall
    {
        const char* plan;
        QString gespeichert;
    };
    // The fourth case has "1" both as plan version and as label: the label turns into "Eins", the
    // key field does not. An empty set and an empty entry pass through unchanged.
    const Fall faelle[] = {
        {",", QStringLiteral(",")},
        {",,", QStringLiteral(",,")},
        {",1*2*3*4*A1*M GK 1,", QStringLiteral(",1*2*3*4*Raum 1 X*Kurs,")},
        {",1*2*3*4*B2*1,2*1*1*1*A1*,", QStringLiteral(",1*2*3*4*B2*Eins,2*1*1*1*Raum 1 X*,")},
        {",1*1*1*1*Lang*,", QStringLiteral(",1*1*1*1*") + QString(255, QLatin1Char('x')) + QStringLiteral("*,")},
    };
    for (const Fall& f : faelle) {
        Stundenplan plan;
        plan.Setzen(QString::fromUtf8(f.plan));
        const QByteArray bytes = Gespeichert([&](Datenstrom& s) {
            s.SetzeFreitextfilter(filter);
            EXPECT_TRUE(plan.GefiltertSpeichern(s));
        });
        EXPECT_EQ(bytes, Gespeichert([&](Datenstrom& s) { Menge(f.gespeichert).Speichern(s); })) << f.plan;
        EXPECT_EQ(plan.Ausgeben(), QString::fromUtf8(f.plan)) << "the plan itself stays";
    }
}

TEST(Stundenplan, RaeumeEinesBlocks)
{
    struct Fall
    {
        QStringList raeume;
        const char* erwartet;
    };
    // Empty rooms are skipped and case is ignored, so "A1", "" and "a1" are one room, shown in its
    // first spelling. Two different rooms give "mehrere".
    const Fall faelle[] = {
        {{"A1", "", "a1"}, "A1"},
        {{"A1", "B2"}, "mehrere"},
        {{"", ""}, ""},
        {{}, ""},
    };
    for (const Fall& f : faelle) {
        Stundenplan plan;
        // Counting the lesson up keeps the entries apart; two equal ones, as with the two empty
        // rooms, would be stored once.
        qint64 stunde = 1;
        for (const QString& raum : f.raeume)
            plan.Eintragen(Eintrag(1, 2, 1, stunde++, raum));
        // An entry of block 3, whose room must not show up in the answer for block 2.
        plan.Eintragen(Eintrag(1, 3, 1, 1, QStringLiteral("C3")));
        EXPECT_EQ(plan.ZeigeRaeume(1, 2), QString::fromUtf8(f.erwartet))
            << f.raeume.join(QLatin1Char('|')).toStdString();
    }

    Stundenplan plan;
    plan.Eintragen(Eintrag(1, 2, 1, 1, QStringLiteral("A1")));
    plan.Eintragen(Eintrag(1, 2, 1, 2));
    plan.Eintragen(Eintrag(2, 2, 1, 1, QStringLiteral("X")));
    plan.SetzeRaeume(1, 2, QStringLiteral("R5"));
    EXPECT_EQ(plan.ZeigeRaum(1, 2, 1, 1), "R5");
    EXPECT_EQ(plan.ZeigeRaum(1, 2, 1, 2), "R5") << "an entry without room gets it too";
    EXPECT_EQ(plan.ZeigeRaum(2, 2, 1, 1), "X") << "the other plan version stays";
}

TEST(Stundenplan, LoeschenUndRaumSetzen)
{
    Stundenplan plan;
    // Same key but different rooms, so both entries are kept. Loeschen takes only the first match
    // at each call: A goes, then B, and the third call finds nothing.
    plan.Eintragen(Eintrag(1, 1, 2, 3, QStringLiteral("A")));
    plan.Eintragen(Eintrag(1, 1, 2, 3, QStringLiteral("B")));
    EXPECT_TRUE(plan.Loeschen(1, 1, 2, 3));
    EXPECT_EQ(plan.ZeigeRaum(1, 1, 2, 3), "B");
    EXPECT_TRUE(plan.Loeschen(1, 1, 2, 3));
    EXPECT_FALSE(plan.Loeschen(1, 1, 2, 3));

    // Adjacent entries of the same day or lesson all go.
    for (qint64 s : {1, 2, 3})
        plan.Eintragen(Eintrag(1, 1, 6, s));
    plan.Eintragen(Eintrag(1, 1, 1, 2));
    plan.Eintragen(Eintrag(2, 2, 3, 2));
    plan.Eintragen(Eintrag(1, 1, 4, 5));
    plan.TagLoeschen(6);
    EXPECT_EQ(plan.Ausgeben(), ",1*1*1*2**,2*2*3*2**,1*1*4*5**,");
    // Lesson 2 goes in both plan versions; the key's other fields do not matter.
    plan.StundeLoeschen(2);
    EXPECT_EQ(plan.Ausgeben(), ",1*1*4*5**,");

    // Setting a room moves the entry behind all others.
    plan.Eintragen(Eintrag(1, 2, 1, 1));
    plan.SetzeRaum(1, 1, 4, 5, QStringLiteral("R1"));
    EXPECT_EQ(plan.Element(1), "1*2*1*1**");
    EXPECT_EQ(plan.Element(2), "1*1*4*5*R1*");

    plan.Loeschen(1);
    EXPECT_EQ(plan.Ausgeben(), ",1*2*1*1**,") << "every entry of block 1 went";
}

TEST(Stundenplan, PlanversionLoeschen)
{
    // A five-field entry of version 1, one six-field entry of each version.
    Stundenplan plan;
    plan.Setzen(QStringLiteral(",1*1*1*1*R,1*2*1*2**,2*1*3*3*S*,"));
    // The copy lets both deletions start from the same three entries.
    auto ohne1 = plan.PlanClone();
    ohne1->VersionLoeschen(1);
    // Both entries of version 1 go, and the later version moves down to close the gap:
    // "2*1*3*3*S*" becomes "1*1*3*3*S*".
    EXPECT_EQ(ohne1->Ausgeben(), ",1*1*3*3*S*,");
    plan.VersionLoeschen(2);
    EXPECT_EQ(plan.Ausgeben(), ",1*1*1*1*R*,1*2*1*2**,") << "rewritten in six-field form";

    plan.Leeren(1);
    EXPECT_EQ(plan.Anzahl(), 0);
}

TEST(Stundenplan, KursInfoDesErstenTreffers)
{
    Stundenplan plan;
    plan.Eintragen(StundenplanDaten(1, 4, 2, 3, QString(), QStringLiteral("D GK 1")));
    plan.Eintragen(StundenplanDaten(1, 5, 2, 3, QString(), QStringLiteral("M GK 2")));
    // Two blocks share day 2, lesson 3 of version 1; the entry added first supplies the label.
    EXPECT_EQ(plan.ZeigeKursInfo(1, 2, 3), "D GK 1") << "whatever the block";
    EXPECT_EQ(plan.ZeigeKursInfo(2, 2, 3), "");

    // Clone() returns a base pointer, so the cast shows whether the copy kept its real type.
    auto kopie = std::dynamic_pointer_cast<Stundenplan>(plan.Clone());
    ASSERT_NE(kopie, nullptr) << "a timetable copies itself as a timetable";
    kopie->Leeren();
    EXPECT_EQ(plan.Anzahl(), 2);
}

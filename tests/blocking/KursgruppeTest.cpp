/*
 * Checks course groups and the ordered list that holds them. The group tests follow the students
 * from the selection in the environment into FachSchueler and on into the courses, and the effects
 * of changing the number of courses or blocks. The format tests compare saved bytes with a record
 * built by hand and make sure that copies share no data with their original. The list tests cover
 * insertion by the subject order of the environment, sorting, saving and cloning. Selection,
 * subjects and languages are set through UmgebungGuard before the groups that depend on them are
 * made.
 */
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"

#include "TestUmgebung.h"

#include <gtest/gtest.h>

namespace
{
// The courses are added afterwards through AendereKurszahl, which also sets the students per
// course. The selection for the subject must therefore be in place before this call.
KursgruppePtr Gruppe(const QString& fach, const QString& filter = QString(), qint64 kurse = 0)
{
    auto g = std::make_shared<Kursgruppe>(fach, QStringLiteral("GK"), QStringLiteral("Grundkurs"), filter,
                                          std::make_shared<Menge>(QStringLiteral("3")), 2, 6);
    g->AendereKurszahl(kurse);
    return g;
}

// The stored group of a format version: subject M, two courses.
QByteArray GruppenBytes(qint64 version)
{
    // The order must match the reader. Up to version 23 an extra number follows the rule versions;
    // from version 24 each course starts with its identifier. The two courses are otherwise equal,
    // so student 7 is in both.
    return Gespeichert([&](Datenstrom& s) {
        s.SchreibePString(QStringLiteral("M"));
        s.SchreibePString(QStringLiteral("[1]"));
        s.SchreibePString(QStringLiteral("LK"));
        s.SchreibePString(QStringLiteral("Leistungskurs"));
        Menge(QStringLiteral("3,4")).Speichern(s);
        if (version <= 23)
            s.SchreibeInt16(5);
        Menge(QStringLiteral("7,8,9")).Speichern(s);
        s.SchreibeInt16(2);
        s.SchreibeInt16(6);
        s.SchreibeInt16(2);
        for (const char* id : {"AAAAAAAAAAAAAAAAA", "BBBBBBBBBBBBBBBBB"}) {
            if (version >= 24)
                s.SchreibePString(QString::fromLatin1(id));
            s.SchreibeInt16(2);
            Menge(QStringLiteral("1,2")).Speichern(s);
            Menge().Speichern(s);
            Menge(QStringLiteral("7")).Speichern(s);
            s.SchreibeBool(true);
            s.SchreibePString(QStringLiteral("MUE"));
            Menge().Speichern(s);
        }
    });
}
} // namespace

TEST(Kursgruppe, FachschuelerNachRegelversionen)
{
    UmgebungGuard u;
    // The numbers are unsorted on purpose: FachSchueler must keep the order of the selection.
    u->Auswahl.insert(QStringLiteral("M"), QStringLiteral("4,2,9"));
    const Kursgruppe mit(QStringLiteral("M"), QStringLiteral("GK"), QString(), QString(),
                         std::make_shared<Menge>(QStringLiteral("3,4")), 2, 6);
    EXPECT_EQ(mit.FachSchueler->Ausgeben(), ",4,2,9,");
    // A new group starts with one block; the last argument, 6, sets the highest block.
    EXPECT_EQ(mit.Blockzahl, 1);
    EXPECT_EQ(mit.MaxBlockZahl, 6);
    EXPECT_EQ(mit.SchuelerzahlProKurs, 0);
    const Kursgruppe ohne(QStringLiteral("M"), QStringLiteral("GK"), QString(), QString(), std::make_shared<Menge>(), 2,
                          6);
    EXPECT_TRUE(ohne.FachSchueler->Leer()) << "no rule version, nobody";
}

TEST(Kursgruppe, IstLKUndWochenstunden)
{
    UmgebungGuard u;
    u->NeueFremdsprachen.insert(QStringLiteral("S"));
    struct Fall
    {
        const char* filter;
        bool lk;
    };
    // A group counts as LK when its filter contains exactly [1] or [2], also after another bracket
    // as in [3][2]. A list such as [1,2] or a longer number such as [12] does not count.
    for (const Fall& f : {Fall {"[1]", true}, Fall {"[2]", true}, Fall {"[3][2]", true}, Fall {"[1,2]", false},
                          Fall {"[12]", false}, Fall {"", false}})
        EXPECT_EQ(Kursgruppe(QStringLiteral("M"), QString::fromUtf8(f.filter)).IstLK(), f.lk) << f.filter;

    struct Stunden
    {
        const char* fach;
        const char* filter;
        qint64 stunden;
    };
    // The LK filter is decided first and gives 5 hours even for SP-V or a new foreign language.
    // Otherwise the new language S has 4, SP-V and KU-P have 2, and M has 3.
    for (const Stunden& s : {Stunden {"SP-V", "[1]", 5}, Stunden {"S", "[3]", 4}, Stunden {"S", "[2]", 5},
                             Stunden {"SP-V", "", 2}, Stunden {"KU-P", "", 2}, Stunden {"M", "", 3}})
        EXPECT_EQ(Kursgruppe(QString::fromUtf8(s.fach), QString::fromUtf8(s.filter)).Wochenstunden(), s.stunden)
            << s.fach << " " << s.filter;
}

TEST(Kursgruppe, KurseAendernUndLoeschen)
{
    UmgebungGuard u;
    u->Auswahl.insert(QStringLiteral("M"), QStringLiteral("1,2,3,4,5,6,7,8,9,10"));
    const KursgruppePtr g = Gruppe(QStringLiteral("M"), QString(), 2);
    const QString id1 = g->ZeigeKurs(1)->ID;
    const QString id2 = g->ZeigeKurs(2)->ID;
    // Ten students over two courses. The division rounds down: four courses give 2 and three give
    // 3.
    EXPECT_EQ(g->SchuelerzahlProKurs, 5);
    // New courses go to the end, so the existing ones keep their numbers and identifiers.
    g->AendereKurszahl(4);
    ASSERT_EQ(g->Kurszahl(), 4);
    EXPECT_EQ(g->ZeigeKurs(1)->ID, id1);
    EXPECT_EQ(g->ZeigeKurs(2)->ID, id2);
    EXPECT_NE(g->ZeigeKurs(3)->ID, g->ZeigeKurs(4)->ID);
    EXPECT_EQ(g->ZeigeKurs(3)->Fach, "M");
    EXPECT_EQ(g->SchuelerzahlProKurs, 2);
    g->LoescheKurs(1);
    EXPECT_EQ(g->ZeigeKurs(1)->ID, id2) << "the former course 2 is course 1";
    EXPECT_EQ(g->SchuelerzahlProKurs, 3);
    // Lowering the number removes courses from the end, so the first one survives.
    g->AendereKurszahl(1);
    EXPECT_EQ(g->Kurszahl(), 1);
    EXPECT_EQ(g->ZeigeKurs(1)->ID, id2);
    g->AendereKurszahl(0);
    EXPECT_EQ(g->Kurszahl(), 0);
    // Without courses the share is 0 rather than a division by zero, and a course number that does
    // not exist gives nullptr.
    EXPECT_EQ(g->SchuelerzahlProKurs, 0);
    EXPECT_EQ(g->ZeigeKurs(1), nullptr);

    g->AendereKurszahl(2);
    // A block count of 0 is raised to 1, and the value is passed on to the courses.
    g->SetzeBlockAnzahl(0);
    EXPECT_EQ(g->Blockzahl, 1);
    EXPECT_EQ(g->ZeigeKurs(2)->BlockAnzahl, 1);
    g->SetzeBlockAnzahl(3);
    EXPECT_EQ(g->ZeigeKurs(1)->BlockAnzahl, 3);
}

TEST(Kursgruppe, SchuelerInKursen)
{
    UmgebungGuard u;
    u->Auswahl.insert(QStringLiteral("M"), QStringLiteral("1,2,3,4"));
    const KursgruppePtr g = Gruppe(QStringLiteral("M"), QString(), 3);
    EXPECT_TRUE(Kursgruppe().NeuVerteilen()) << "true without courses";
    g->ZeigeKurs(2)->Schueler->Setzen(QStringLiteral("3,1"));
    g->ZeigeKurs(3)->Schueler->Setzen(QStringLiteral("3"));
    // Student 3 is in courses 2 and 3, and the lower number is returned; 0 means that the student
    // is in none.
    EXPECT_EQ(g->KursdesSchuelers(3), 2);
    EXPECT_EQ(g->KursdesSchuelers(4), 0);

    // Courses 2 and 3 together hold 1 and 3, which leaves 2 and 4 of the four.
    const MengePtr rest = g->ZeigeRestSchueler();
    EXPECT_EQ(rest->Ausgeben(), ",2,4,");
    // Adding to the returned set must not reach the group, so it has to be a set of its own.
    rest->Einfuegen(QStringLiteral("99"));
    EXPECT_EQ(g->FachSchueler->Ausgeben(), ",1,2,3,4,");

    EXPECT_TRUE(g->NeuVerteilen());
    // One course with the flag off is enough to turn the group's answer to false; setting it on
    // the group sets it on its courses.
    g->ZeigeKurs(3)->NeuVerteilen = false;
    EXPECT_FALSE(g->NeuVerteilen());
    g->SetzeNeuVerteilen(true);
    EXPECT_TRUE(g->NeuVerteilen());

    // A narrower selection takes the students out of the courses, the
    // others keep their order.
    u->Auswahl.insert(QStringLiteral("M"), QStringLiteral("4,3"));
    // The changed selection takes effect only with this call. Student 1 is no longer in it and
    // leaves course 2 as well.
    g->ErmittleFachschueler();
    EXPECT_EQ(g->FachSchueler->Ausgeben(), ",4,3,");
    EXPECT_EQ(g->ZeigeKurs(2)->Schueler->Ausgeben(), ",3,");

    // The removal covers the group's own students and the courses alike; otherwise a course could
    // hold somebody the group no longer has.
    g->MSchuelerLoeschen(Menge(QStringLiteral("3")));
    EXPECT_EQ(g->FachSchueler->Ausgeben(), ",4,");
    EXPECT_TRUE(g->ZeigeKurs(2)->Schueler->Leer());
}

TEST(Kursgruppe, HoechsterBlockNimmtBloeckeAusDenKursen)
{
    UmgebungGuard u;
    const KursgruppePtr g = Gruppe(QStringLiteral("M"), QString(), 1);
    const KursDatenPtr k = g->ZeigeKurs(1);
    k->Bloecke->Setzen(QStringLiteral("5,2"));
    k->GesperrteBloecke->Setzen(QStringLiteral("4,1,6"));
    k->Plan->Eintragen(StundenplanDaten(1, 5, 1, 1, QString(), QString()));
    k->Plan->Eintragen(StundenplanDaten(1, 2, 1, 2, QString(), QString()));
    // Lowering the limit to 3 removes the higher blocks from each place that names them: 5 from
    // the blocks, 4 and 6 from the barred ones, and the plan entry whose second value is 5.
    g->SetzeMaxBlockzahl(3);
    EXPECT_EQ(g->MaxBlockZahl, 3);
    EXPECT_EQ(k->Bloecke->Ausgeben(), ",2,");
    EXPECT_EQ(k->GesperrteBloecke->Ausgeben(), ",1,");
    EXPECT_EQ(k->Plan->Ausgeben(), ",1*2*1*2**,");
    g->SetzeMaxBlockzahl(8);
    EXPECT_EQ(g->MaxBlockZahl, 8);
}

TEST(Kursgruppe, LesenSchreibenUndKopieren)
{
    UmgebungGuard u;
    Datenstrom alt(GruppenBytes(23));
    const Kursgruppe g23(4, alt, 23);
    EXPECT_TRUE(alt.Ok() && alt.AmEnde()) << "the old half-year is read and dropped";
    // The half-year comes from the constructor argument, not from the 5 in the old record.
    EXPECT_EQ(g23.Halbjahr, 4);
    EXPECT_EQ(g23.APOMenge->Ausgeben(), ",3,4,");
    EXPECT_EQ(g23.FachSchueler->Ausgeben(), ",7,8,9,") << "taken as stored";
    EXPECT_EQ(g23.Kurszahl(), 2);
    // Three students over two courses, rounded down; the value is worked out on reading, as the
    // record does not contain it.
    EXPECT_EQ(g23.SchuelerzahlProKurs, 1);

    Datenstrom neu(GruppenBytes(30));
    const Kursgruppe g30(4, neu, 30);
    ASSERT_TRUE(neu.Ok() && neu.AmEnde());
    EXPECT_EQ(g30.Fach, "M");
    EXPECT_EQ(g30.MarkAuswahl, "[1]");
    EXPECT_EQ(g30.KursArt, "LK");
    EXPECT_EQ(g30.KursBezeichnung, "Leistungskurs");
    EXPECT_EQ(g30.Blockzahl, 2);
    EXPECT_EQ(g30.MaxBlockZahl, 6);
    EXPECT_EQ(g30.ZeigeKurs(2)->ID, "BBBBBBBBBBBBBBBBB");
    EXPECT_EQ(g30.ZeigeKurs(2)->Fach, "M");
    // Writing back what was read must give the same bytes, which covers each stored field at once.
    EXPECT_EQ(Gespeichert([&](Datenstrom& s) { g30.Speichern(s, false); }), GruppenBytes(30));

    const KursgruppePtr kopie = g30.Clone();
    EXPECT_EQ(Gespeichert([&](Datenstrom& s) { kopie->Speichern(s, false); }), GruppenBytes(30));
    // A copy blocks as its original: it carries the students per course.
    EXPECT_EQ(kopie->SchuelerzahlProKurs, g30.SchuelerzahlProKurs);
    EXPECT_EQ(g30.SchuelerzahlProKurs, 1);
    EXPECT_NE(kopie->ZeigeKurs(1), g30.ZeigeKurs(1));
    // Changes to the copy's courses, plan and sets must leave the original untouched, so these
    // have to be cloned too instead of being shared pointers.
    kopie->ZeigeKurs(1)->Schueler->Einfuegen(QStringLiteral("8"));
    kopie->ZeigeKurs(1)->Plan->Eintragen(StundenplanDaten(1, 1, 1, 1, QString(), QString()));
    kopie->FachSchueler->Leeren();
    kopie->APOMenge->Leeren();
    EXPECT_EQ(g30.ZeigeKurs(1)->Schueler->Ausgeben(), ",7,");
    EXPECT_TRUE(g30.ZeigeKurs(1)->Plan->Leer());
    EXPECT_EQ(g30.FachSchueler->Anzahl(), 3);
    EXPECT_EQ(g30.APOMenge->Anzahl(), 2);

    // A template keeps identifiers, blocks and students, not the teacher.
    const KursgruppePtr vorlage = g30.Vorlage();
    EXPECT_EQ(vorlage->ZeigeKurs(1)->ID, "AAAAAAAAAAAAAAAAA");
    EXPECT_EQ(vorlage->ZeigeKurs(1)->Bloecke->Ausgeben(), ",1,2,");
    EXPECT_EQ(vorlage->ZeigeKurs(1)->Schueler->Ausgeben(), ",7,");
    EXPECT_EQ(vorlage->ZeigeKurs(1)->LiefereLehrerKuerzel(), "");
    EXPECT_EQ(vorlage->SchuelerzahlProKurs, 1);
}

TEST(Kursgruppenliste, EinfuegenInDerFachfolgeDerRegeldatei)
{
    UmgebungGuard u;
    u->Faecher = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    // MaxKursgruppe is the highest index, not the count, hence the inclusive bound; at -1 for an
    // empty list the loop does not run.
    const auto faecher = [](const Kursgruppenliste& l) {
        QStringList f;
        for (qint64 i = 0; i <= l.MaxKursgruppe(); ++i)
            f << l.LiefereKursgruppe(i)->Fach + l.LiefereKursgruppe(i)->KursArt;
        return f.join(QLatin1Char(' ')).toStdString();
    };
    Kursgruppenliste liste;
    EXPECT_EQ(liste.MaxKursgruppe(), -1);
    // An empty list is stored as a two-byte count of 0. The length is given because the text would
    // otherwise end at its first zero byte.
    EXPECT_EQ(Gespeichert([&](Datenstrom& s) { liste.Speichern(s, false); }), QByteArray("\0\0", 2));

    liste.EinfuegenNachFach(Gruppe(QStringLiteral("Z")));
    EXPECT_EQ(faecher(liste), "ZGK") << "an empty list appends";
    // Y comes before Z in Faecher, so it is placed in front although it is inserted later.
    liste.EinfuegenNachFach(Gruppe(QStringLiteral("Y")));
    EXPECT_EQ(faecher(liste), "YGK ZGK");
    KursgruppePtr y2 = Gruppe(QStringLiteral("Y"));
    y2->KursArt = QStringLiteral("LK");
    liste.EinfuegenNachFach(y2);
    EXPECT_EQ(faecher(liste), "YLK YGK ZGK") << "before the existing group of the subject";
    liste.EinfuegenNachFach(Gruppe(QStringLiteral("X")));
    EXPECT_EQ(faecher(liste), "XGK YLK YGK ZGK");
    liste.EinfuegenNachFach(Gruppe(QStringLiteral("Q")));
    EXPECT_EQ(faecher(liste), "QGK XGK YLK YGK ZGK") << "an unknown subject sorts as the first";

    Kursgruppenliste eine;
    // A subject after those already in the list goes to the end, here Z behind both Y groups.
    eine.Anfuegen(Gruppe(QStringLiteral("Y")));
    eine.EinfuegenNachFach(Gruppe(QStringLiteral("Y")));
    eine.EinfuegenNachFach(Gruppe(QStringLiteral("Z")));
    EXPECT_EQ(faecher(eine), "YGK YGK ZGK");

    // Removes the group Q at the front; the others move up and keep their order.
    liste.Loeschen(0);
    EXPECT_EQ(faecher(liste), "XGK YLK YGK ZGK");
    EXPECT_EQ(liste.MaxKursgruppe(), 3);

    // Sorting inserts every group again by subject.
    Kursgruppenliste unsortiert;
    for (const char* f : {"Z", "X", "Y"})
        unsortiert.Anfuegen(Gruppe(QString::fromLatin1(f)));
    unsortiert.SortierenNachFach();
    EXPECT_EQ(faecher(unsortiert), "XGK YGK ZGK");
}

TEST(Kursgruppenliste, LesenSchreibenKopieren)
{
    UmgebungGuard u;
    Kursgruppenliste liste;
    for (const char* f : {"D", "E", "M"})
        liste.Anfuegen(Gruppe(QString::fromLatin1(f), QString(), 2));
    // The groups are saved with two courses each, so the comparison below also covers reading
    // several groups in a row.
    const QByteArray bytes = Gespeichert([&](Datenstrom& s) { liste.Speichern(s, false); });
    Datenstrom s(bytes);
    const Kursgruppenliste gelesen(5, s, 30);
    ASSERT_TRUE(s.Ok() && s.AmEnde());
    ASSERT_EQ(gelesen.MaxKursgruppe(), 2);
    EXPECT_EQ(gelesen.LiefereKursgruppe(2)->Fach, "M");
    // The half-year given to the list is handed on to each group it reads.
    EXPECT_EQ(gelesen.LiefereKursgruppe(2)->Halbjahr, 5);
    EXPECT_EQ(gelesen.LiefereKursgruppe(1)->ZeigeKurs(2)->ID, liste.LiefereKursgruppe(1)->ZeigeKurs(2)->ID);

    const KursgruppenlistePtr kopie = liste.Clone();
    ASSERT_EQ(kopie->MaxKursgruppe(), 2);
    // The groups are new objects, but their courses keep the same identifiers.
    EXPECT_NE(kopie->LiefereKursgruppe(0), liste.LiefereKursgruppe(0));
    EXPECT_EQ(kopie->LiefereKursgruppe(0)->ZeigeKurs(1)->ID, liste.LiefereKursgruppe(0)->ZeigeKurs(1)->ID);

    // Despite its name this sets the highest block of each group, not its number of blocks. The
    // clone made before keeps its 6.
    liste.SetzeBlockzahl(4);
    EXPECT_EQ(liste.LiefereKursgruppe(1)->MaxBlockZahl, 4);
    EXPECT_EQ(kopie->LiefereKursgruppe(1)->MaxBlockZahl, 6);
}

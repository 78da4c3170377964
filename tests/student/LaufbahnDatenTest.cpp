/*
 * Checks the list of subjects that makes up a student's school career, together with the courses
 * inside those subjects. The tests build subjects with a course in each half-year, put them into a
 * LaufbahnDaten and then insert, search, filter, save, load or copy. Insertion depends on the
 * subject order of the global rule file, and additional grades on the global kinds, so both are
 * set through Dokumentumgebung before the call that uses them. Calls on the career pass through
 * the subject to the course of a half-year, and a course that is not taken is treated differently
 * from one that does not exist.
 */
#include "student/LaufbahnDaten.h"

#include "blocking/Kursgruppe.h"

#include "AlteFormen.h"
#include "Umgebung.h"

#include <gtest/gtest.h>

namespace
{
// Enters a course for each half-year, counted from 1, so that tests can use KursZeigen directly. A
// FachDaten fresh from its constructor has no such course objects.
FachDatenPtr NeuesFach(const QString& kuerzel)
{
    auto fach = std::make_shared<FachDaten>(kuerzel, std::make_shared<Menge>());
    for (qint64 h = 1; h <= fach->HalbjahrMax(); ++h)
        fach->KursEintragen(h, std::make_shared<Kurs>());
    return fach;
}

// Appends the subjects exactly in the given order, so tests can also start from an order that
// contradicts the rule file.
LaufbahnDaten Laufbahn(const QStringList& faecher)
{
    LaufbahnDaten l;
    for (const QString& f : faecher)
        l.FachdatenAnfuegen(NeuesFach(f));
    return l;
}

QStringList Faecher(const LaufbahnDaten& l)
{
    QStringList faecher;
    for (qint64 i = 0; i <= l.FachdatenMax(); ++i)
        faecher << l.FachdatenZeigen(i)->Fachkuerzel;
    return faecher;
}

} // namespace

TEST(LaufbahnDaten, LeereLaufbahn)
{
    Dokumentumgebung umgebung;
    LaufbahnDaten l;
    EXPECT_EQ(l.FachdatenMax(), -1);
    // The number stored first is the last index and not a count, so an empty career is saved as
    // -1, the bytes 0xFF, 0xFF.
    EXPECT_EQ(Gespeichert(l), Bytes({0xFF, 0xFF}));
    Datenstrom s(Bytes({0xFF, 0xFF}));
    LaufbahnDaten gelesen(s, 30);
    EXPECT_TRUE(s.Ok());
    EXPECT_EQ(gelesen.FachdatenMax(), -1);
    EXPECT_EQ(l.Fehlstunden(1), 0);
    EXPECT_EQ(l.FehlstundenUnent(1), 0);
    EXPECT_EQ(l.FachAnzahl(Menge(QStringLiteral("D"))), 0);
    // NoteAendern returns the index of the subject it found, or -1 if there is none.
    EXPECT_EQ(l.NoteAendern(QStringLiteral("D"), 1, QStringLiteral("1")), -1);
    EXPECT_EQ(l.FindeFachdaten(QStringLiteral("D")), nullptr);
    EXPECT_FALSE(l.InFachKursenEnthalten(Kursgruppe(QStringLiteral("D"), QString()), 1));
}

TEST(LaufbahnDaten, EinfuegenNachDerReihenfolgeDerRegeldatei)
{
    Dokumentumgebung umgebung;
    struct Fall
    {
        QStringList regeldatei;
        QStringList vorher;
        const char* neu;
        QStringList erwartet;
    };
    const QStringList demph = {"D", "E", "M", "PH"};
    // The expected lists follow one rule: the new subject goes in front of the first one that
    // stands later in the rule file, or to the end if there is none. With the order D, E, M,
    // adding E to M, D gives E, M, D, because M already comes later than E. An unknown subject or
    // an empty rule file therefore means the end, and "e" is placed like "E".
    const Fall faelle[] = {
        {demph, {"D", "E", "PH"}, "M", {"D", "E", "M", "PH"}},
        {demph, {}, "M", {"M"}},
        {demph, {"E", "M"}, "D", {"D", "E", "M"}},
        {demph, {"D", "E", "M"}, "PH", {"D", "E", "M", "PH"}},
        {{"D", "E", "M"}, {"D", "E", "M"}, "E", {"D", "E", "E", "M"}},
        {demph, {"D", "E"}, "XY", {"D", "E", "XY"}},
        {{"D", "E", "M"}, {"M", "D"}, "E", {"E", "M", "D"}},
        // Out of order and not in the rule file: the walk runs past the last subject.
        {{"D", "E", "M"}, {"M", "D"}, "XY", {"M", "D", "XY"}},
        {{}, {"M", "D"}, "E", {"M", "D", "E"}},
        {demph, {"D", "PH"}, "e", {"D", "e", "PH"}},
    };
    for (const Fall& f : faelle) {
        Dokumentumgebung::SetzeRegeldatei(6, f.regeldatei);
        LaufbahnDaten l = Laufbahn(f.vorher);
        l.FachdatenEinfuegen(NeuesFach(QString::fromUtf8(f.neu)));
        EXPECT_EQ(Faecher(l), f.erwartet) << f.vorher.join(',').toStdString() << " + " << f.neu;
    }
}

TEST(LaufbahnDaten, DoppeltesFachLandetHinterDemVorhandenen)
{
    Dokumentumgebung umgebung;
    Dokumentumgebung::SetzeRegeldatei(6, {"D", "E", "M"});
    LaufbahnDaten l = Laufbahn({"D", "E", "M"});
    const FachDatenPtr alt = l.FachdatenZeigen(1);
    const FachDatenPtr neu = NeuesFach(QStringLiteral("E"));
    l.FachdatenEinfuegen(neu);
    // Both subjects are called "E", so only comparing the pointers shows which one comes first.
    EXPECT_EQ(l.FachdatenZeigen(1), alt);
    EXPECT_EQ(l.FachdatenZeigen(2), neu);
}

TEST(LaufbahnDaten, AnfuegenErsetzenLoeschen)
{
    Dokumentumgebung umgebung;
    Dokumentumgebung::SetzeRegeldatei(6, {"D", "E", "M"});
    LaufbahnDaten l = Laufbahn({"M"});
    // Appending ignores the rule file, in which D comes before M.
    l.FachdatenAnfuegen(NeuesFach(QStringLiteral("D")));
    EXPECT_EQ(Faecher(l), QStringList({"M", "D"}));
    l.FachdatenErsetzen(NeuesFach(QStringLiteral("E")), 0);
    EXPECT_EQ(Faecher(l), QStringList({"E", "D"}));
    // Later subjects move up after a deletion, so indices obtained earlier are no longer valid.
    l.FachdatenLoeschen(0);
    EXPECT_EQ(Faecher(l), QStringList({"D"}));
    EXPECT_EQ(l.FachdatenMax(), 0);
}

TEST(LaufbahnDaten, SuchenIgnoriertGrossUndKleinschreibung)
{
    Dokumentumgebung umgebung;
    LaufbahnDaten l = Laufbahn({"D", "M", "M"});
    EXPECT_EQ(l.FindeFachdaten(QStringLiteral("m")), l.FachdatenZeigen(1));
    EXPECT_TRUE(l.FachSchonGewaehlt(QStringLiteral("m")));
    EXPECT_FALSE(l.FachSchonGewaehlt(QStringLiteral("E")));
    // Counts the subjects of the career that occur in the set: D and both M give 3, while E is not
    // in the career and adds nothing.
    EXPECT_EQ(l.FachAnzahl(Menge(QStringLiteral("m,d,E"))), 3);
    l.FachdatenZeigen(2)->Fachmarkierung->Setzen(QStringLiteral("3"));
    // Markings are compared as whole numbers. Index 1 comes first, but its 13 matches neither 3
    // nor 1, so the search for 3 goes on to index 2 and the search for 1 finds nothing.
    l.FachdatenZeigen(1)->Fachmarkierung->Setzen(QStringLiteral("13"));
    EXPECT_EQ(l.FindeMarkiertesFach(3), l.FachdatenZeigen(2));
    EXPECT_EQ(l.FindeMarkiertesFach(1), nullptr);
}

TEST(LaufbahnDaten, NoteAendernSchreibtNurInDenBelegtenKurs)
{
    Dokumentumgebung umgebung;
    LaufbahnDaten l = Laufbahn({"D", "M", "M"});
    l.FachdatenZeigen(1)->KursAus(2);
    // The first M is found, but its course is not taken. The index 1 is returned although no grade
    // is written, and the second M is not tried either, so the result does not prove that anything
    // was changed.
    EXPECT_EQ(l.NoteAendern(QStringLiteral("M"), 2, QStringLiteral("11")), 1);
    EXPECT_TRUE(l.FachdatenZeigen(1)->KursZeigen(2)->Note.isEmpty());
    EXPECT_TRUE(l.FachdatenZeigen(2)->KursZeigen(2)->Note.isEmpty());
    EXPECT_EQ(l.NoteAendern(QStringLiteral("m"), 3, QStringLiteral("11")), 1);
    EXPECT_EQ(l.FachdatenZeigen(1)->KursZeigen(3)->Note, QStringLiteral("11"));
    EXPECT_TRUE(l.FachdatenZeigen(2)->KursZeigen(3)->Note.isEmpty());
    // No course exists in half-year 9 for either M, hence -1.
    EXPECT_EQ(l.NoteAendern(QStringLiteral("M"), 9, QStringLiteral("11")), -1);
}

TEST(LaufbahnDaten, NoteAendernUeberspringtFachOhneKursobjekt)
{
    Dokumentumgebung umgebung;
    LaufbahnDaten l;
    // This M has no course object in half-year 2, so the search moves on to the next M. A course
    // that exists but is not taken would end it instead.
    l.FachdatenAnfuegen(std::make_shared<FachDaten>(QStringLiteral("M"), std::make_shared<Menge>()));
    l.FachdatenAnfuegen(NeuesFach(QStringLiteral("M")));
    EXPECT_EQ(l.NoteAendern(QStringLiteral("M"), 2, QStringLiteral("11")), 1);
    EXPECT_EQ(l.FachdatenZeigen(1)->KursZeigen(2)->Note, QStringLiteral("11"));
}

TEST(LaufbahnDaten, FehlstundenZaehlenNurBelegteKurse)
{
    Dokumentumgebung umgebung;
    LaufbahnDaten l = Laufbahn({"D", "M", "E"});
    for (qint64 i = 0; i <= 2; ++i) {
        l.FachdatenZeigen(i)->KursZeigen(2)->Fehl = 10 * (i + 1);
        l.FachdatenZeigen(i)->KursZeigen(2)->UnentFehl = i + 1;
    }
    // The third subject is switched off in half-year 2, so its 30 hours and 3 unexcused ones drop
    // out: 10 + 20 = 30 and 1 + 2 = 3.
    l.FachdatenZeigen(2)->KursAus(2);
    EXPECT_EQ(l.Fehlstunden(2), 30);
    EXPECT_EQ(l.FehlstundenUnent(2), 3);
    EXPECT_EQ(l.Fehlstunden(1), 0);
}

TEST(LaufbahnDaten, KursgruppenfilterAufMarkierungenNullUndDrei)
{
    Dokumentumgebung umgebung;
    LaufbahnDaten l = Laufbahn({"D", "M"});
    l.FachdatenZeigen(1)->KursZeigen(3)->Markierung->Setzen(QStringLiteral("0,3"));
    l.FachdatenZeigen(1)->KursAus(4);
    // Half-year 4 gets the same markings as half-year 3, so being not taken is the only possible
    // reason for its refusal.
    l.FachdatenZeigen(1)->KursZeigen(4)->Markierung->Setzen(QStringLiteral("0,3"));
    struct Fall
    {
        const char* filter;
        bool enthalten;
    };
    // The course has the markings 0 and 3, and one fulfilled group is enough. A star excludes a
    // marking here: "[*1,3]" passes because 1 is absent, and "[*0]" fails. Text outside the
    // brackets stops the reading, so "[3]x[1]" has already passed with its first group, while
    // "[1]x[3]" never gets to the 3.
    const Fall faelle[] = {
        {"[1][3]", true}, {"[*1,3]", true},  {"[1,*3]", false},  {"[]", true},    {"", true},
        {"x[3]", false},  {"[3]x[1]", true}, {"[1]x[3]", false}, {"[0,3]", true}, {"[*0]", false},
    };
    for (const Fall& f : faelle) {
        const QString filter = QString::fromUtf8(f.filter);
        EXPECT_EQ(l.InFachKursenEnthalten(Kursgruppe(QStringLiteral("m"), filter), 3), f.enthalten) << f.filter;
        EXPECT_FALSE(l.InFachKursenEnthalten(Kursgruppe(QStringLiteral("M"), filter), 4))
            << f.filter << ": course not taken";
        EXPECT_FALSE(l.InFachKursenEnthalten(Kursgruppe(QStringLiteral("PH"), filter), 3))
            << f.filter << ": subject not chosen";
    }
}

TEST(LaufbahnDaten, RundwegBehaeltDieGespeicherteReihenfolge)
{
    Dokumentumgebung umgebung;
    Dokumentumgebung::SetzeRegeldatei(6, {"D", "E", "M"});
    // The order differs from the rule file on purpose: if loading sorted the subjects, the
    // comparison below would fail.
    LaufbahnDaten l = Laufbahn({"M", "D", "E"});
    l.FachdatenZeigen(0)->KursZeigen(6)->Note = QStringLiteral("15");
    const QByteArray daten = Geschrieben([&](Datenstrom& s) {
        l.Speichern(s);
        s.SchreibeInt32(Waechter);
    });
    Datenstrom s(daten);
    LaufbahnDaten gelesen(s, 30);
    EXPECT_EQ(s.LeseInt32(), Waechter);
    ASSERT_TRUE(s.Ok());
    EXPECT_EQ(Faecher(gelesen), QStringList({"M", "D", "E"}));
    EXPECT_EQ(gelesen.FachdatenZeigen(0)->KursZeigen(6)->Note, QStringLiteral("15"));
    EXPECT_EQ(Gespeichert(gelesen), Gespeichert(l));
}

TEST(LaufbahnDaten, AlteVersionenReichenDieVersionAnDieZeilenWeiter)
{
    Dokumentumgebung umgebung({QStringLiteral("N")}, 2);
    for (qint64 version : {1, 2, 20, 25, 26}) {
        AlteFormen::Fach d;
        d.kuerzel = QStringLiteral("D");
        d.markierung = QStringLiteral(",3,");
        AlteFormen::Kurs k;
        k.note = QStringLiteral("2");
        k.zusatzNote = QStringLiteral("z");
        k.zusatzNoten = {{QStringLiteral("N"), QStringLiteral("z")}};
        d.kurse = {k, k};
        const QByteArray daten = Geschrieben([&](Datenstrom& s) {
            // The last index 1 announces two subjects.
            s.SchreibeInt16(1);
            AlteFormen::Schreibe(s, version, d);
            AlteFormen::Schreibe(s, version, d);
            s.SchreibeInt32(Waechter);
        });
        Datenstrom s(daten);
        LaufbahnDaten l(s, version);
        EXPECT_EQ(s.LeseInt32(), Waechter) << "version " << version;
        ASSERT_TRUE(s.Ok()) << "version " << version;
        ASSERT_EQ(l.FachdatenMax(), 1);
        // The second subject is examined because it only reads correctly if the first one was read
        // with the right version and length.
        EXPECT_TRUE(l.FachdatenZeigen(1)->Fachmarkierung->Enthalten(3));
        EXPECT_EQ(l.FachdatenZeigen(1)->KursZeigen(2)->Note, QStringLiteral("2"));
        EXPECT_EQ(l.FachdatenZeigen(1)->KursZeigen(2)->ZusatzNoten->ZeigeZusatzNote(0)->Note,
                  version >= 21 ? QStringLiteral("z") : QString())
            << "version " << version;
    }
}

TEST(LaufbahnDaten, LetzterIndexUeberDenRestSchlaegtFehl)
{
    Dokumentumgebung umgebung;
    // The last index 32767 cannot fit into the three bytes that follow. The stream fails and no
    // subjects are kept.
    Datenstrom s(Bytes({0x7F, 0xFF, 0, 0, 0}));
    LaufbahnDaten l(s, 30);
    EXPECT_TRUE(s.Fehler());
    EXPECT_EQ(l.FachdatenMax(), -1);
}

TEST(LaufbahnDaten, KopieIstUnabhaengig)
{
    Dokumentumgebung umgebung;
    LaufbahnDaten l = Laufbahn({"D", "M"});
    l.FachdatenZeigen(1)->KursZeigen(1)->Note = QStringLiteral("7");
    const LaufbahnDatenPtr kopie = l.Clone();
    EXPECT_EQ(Gespeichert(*kopie), Gespeichert(l));
    // Changes a grade deep inside the copy and then its list of subjects; neither may show up in
    // the original.
    kopie->FachdatenZeigen(1)->KursZeigen(1)->Note = QStringLiteral("8");
    kopie->FachdatenLoeschen(0);
    EXPECT_EQ(l.FachdatenZeigen(1)->KursZeigen(1)->Note, QStringLiteral("7"));
    EXPECT_EQ(l.FachdatenMax(), 1);
}

TEST(LaufbahnDaten, GeaenderteArtenOhneFaecherAendernNichts)
{
    Dokumentumgebung umgebung({QStringLiteral("A")});
    LaufbahnDaten leer;
    // With no subjects there is nothing to align, and the call must cope with that.
    leer.MBasisZusatzdatenGeaendert();
    EXPECT_EQ(leer.FachdatenMax(), -1);
    LaufbahnDaten l = Laufbahn({"D"});
    Dokumentumgebung::SetzeArten({});
    // The notice has to travel through the subject to each course: once no kinds are left, the
    // course's list is empty, which -1 shows.
    l.MBasisZusatzdatenGeaendert();
    EXPECT_EQ(l.FachdatenZeigen(0)->KursZeigen(1)->ZusatzNoten->MaxZusatzNoten(), -1);
}

/*
 * Checks the course record KursDaten and its list: the values of a new course, reading and saving
 * across format versions, anonymous saving, teacher lookup, and what is cleared before an
 * automatic run. KursBytes builds a stored record by hand and Lies reads it back, so most format
 * checks compare complete byte arrays or the printed form of a set. The subject is handed to the
 * reader and is not part of the record.
 */
#include "blocking/KursDaten.h"
#include "blocking/KursDatenliste.h"

#include "TestUmgebung.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{
// A course record as the given format version stores it.
QByteArray KursBytes(qint64 version, const QString& id = QStringLiteral("ABCDEFGHIJKLMNOPQ"))
{
    // The stream has no field names, so this order must match the reader exactly: identifier,
    // block count, blocks, barred blocks, students, redistribution flag, teacher, plan. Before
    // version 24 the identifier is absent and a plan entry lacks its leading plan version.
    return Gespeichert([&](Datenstrom& s) {
        if (version >= 24)
            s.SchreibePString(id);
        s.SchreibeInt16(2);
        Menge(QStringLiteral("1,3")).Speichern(s);
        Menge(QStringLiteral("2")).Speichern(s);
        Menge(QStringLiteral("7,9")).Speichern(s);
        s.SchreibeBool(false);
        s.SchreibePString(QStringLiteral("MUE"));
        Menge(version >= 24 ? QStringLiteral("1*1*2*3*A1*") : QStringLiteral("1*2*3*A1")).Speichern(s);
    });
}

// Requiring the end of the stream catches a reader that takes too few bytes, which Ok alone would
// not show. The checks are not fatal, so the course is returned even after a failure.
KursDatenPtr Lies(const QByteArray& bytes, qint64 version)
{
    Datenstrom s(bytes);
    auto kurs = std::make_shared<KursDaten>(s, version, QStringLiteral("M"));
    EXPECT_TRUE(s.Ok());
    EXPECT_TRUE(s.AmEnde());
    return kurs;
}

// The anchors demand exactly 17 letters or digits; a longer text that merely contains such a run
// does not match.
bool IstKennung(const QString& id)
{
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z0-9]{17}$"));
    return muster.match(id).hasMatch();
}
} // namespace

TEST(KursDaten, NeuerKurs)
{
    const KursDaten kurs(2, QStringLiteral("D"));
    EXPECT_TRUE(IstKennung(kurs.ID));
    EXPECT_TRUE(kurs.NeuVerteilen);
    // The same -1 is expected after reading a record, which has no field for this value.
    EXPECT_EQ(kurs.MaxSchueler, -1);
    EXPECT_EQ(kurs.BlockAnzahl, 2);
    EXPECT_EQ(kurs.Fach, "D");
    EXPECT_EQ(kurs.LiefereLehrerKuerzel(), "");
    EXPECT_TRUE(kurs.Schueler->Leer() && kurs.Bloecke->Leer() && kurs.GesperrteBloecke->Leer() && kurs.Plan->Leer());
    EXPECT_EQ(kurs.Bezeichnung, "");
    // Two default courses must differ, since each one draws its own identifier.
    EXPECT_NE(KursDaten().ID, KursDaten().ID);
}

TEST(KursDaten, KennungAbVersion24GespeichertVorherJedesMalNeu)
{
    // The same old bytes are read twice: without a stored identifier each reading makes up a new
    // one.
    const KursDatenPtr alt1 = Lies(KursBytes(23), 23);
    const KursDatenPtr alt2 = Lies(KursBytes(23), 23);
    EXPECT_TRUE(IstKennung(alt1->ID));
    EXPECT_NE(alt1->ID, alt2->ID);
    EXPECT_EQ(alt1->Plan->Ausgeben(), ",1*1*2*3*A1,") << "old entries become plan version 1";

    const KursDatenPtr neu = Lies(KursBytes(24), 24);
    EXPECT_EQ(neu->ID, "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(neu->BlockAnzahl, 2);
    EXPECT_EQ(neu->Bloecke->Ausgeben(), ",1,3,");
    EXPECT_EQ(neu->GesperrteBloecke->Ausgeben(), ",2,");
    EXPECT_EQ(neu->Schueler->Ausgeben(), ",7,9,");
    EXPECT_FALSE(neu->NeuVerteilen);
    EXPECT_EQ(neu->LiefereLehrerKuerzel(), "MUE");
    EXPECT_EQ(neu->Fach, "M");
    EXPECT_EQ(neu->MaxSchueler, -1);

    // Saved and read again at version 30: the same bytes, the same identifier.
    const QByteArray gespeichert = Gespeichert([&](Datenstrom& s) { EXPECT_TRUE(neu->Speichern(s, false)); });
    EXPECT_EQ(gespeichert, KursBytes(30));
    // Once saved, the identifier made up for an old course is part of the record and stays the
    // same on later readings.
    EXPECT_EQ(Lies(Gespeichert([&](Datenstrom& s) { alt1->Speichern(s, false); }), 30)->ID, alt1->ID);
}

TEST(KursDaten, AnonymOhneLehrer)
{
    const KursDatenPtr kurs = Lies(KursBytes(30), 30);
    const KursDatenPtr anonym = Lies(Gespeichert([&](Datenstrom& s) { kurs->Speichern(s, true); }), 30);
    EXPECT_EQ(anonym->LiefereLehrerKuerzel(), "");
    // Putting the teacher back must restore the original bytes, which proves that anonymous saving
    // dropped the teacher and nothing else.
    anonym->SetzeLehrerKuerzel(QStringLiteral("MUE"));
    EXPECT_EQ(Gespeichert([&](Datenstrom& s) { anonym->Speichern(s, false); }), KursBytes(30))
        << "everything else unchanged";
}

TEST(KursDaten, LehrernameMitGrossUndKleinschreibung)
{
    UmgebungGuard u;
    u->Lehrer.insert(QStringLiteral("MUE"), QStringLiteral("Müller"));
    KursDaten kurs;
    EXPECT_EQ(kurs.LiefereLehrerName(), "");
    kurs.SetzeLehrerKuerzel(QStringLiteral("MUE"));
    EXPECT_EQ(kurs.LiefereLehrerName(), "Müller");
    // The abbreviation is looked up with its exact case, so this one finds no name and gives an
    // empty text.
    kurs.SetzeLehrerKuerzel(QStringLiteral("Mue"));
    EXPECT_EQ(kurs.LiefereLehrerName(), "");
}

TEST(KursDaten, BlockanzahlUndVorbereitungDerAutomatik)
{
    KursDaten kurs(1, QStringLiteral("M"));
    kurs.Bloecke->Setzen(QStringLiteral("1,2"));
    kurs.GesperrteBloecke->Setzen(QStringLiteral("3"));
    kurs.Schueler->Setzen(QStringLiteral("5"));
    kurs.Plan->Eintragen(StundenplanDaten(1, 1, 1, 1, QString(), QString()));
    // Going from one block to two drops the blocks and the plan entries that belong to them, while
    // barred blocks and students stay.
    kurs.SetzeBlockAnzahl(2);
    EXPECT_EQ(kurs.BlockAnzahl, 2);
    EXPECT_TRUE(kurs.Bloecke->Leer());
    EXPECT_TRUE(kurs.Plan->Leer());
    EXPECT_EQ(kurs.GesperrteBloecke->Ausgeben(), ",3,");
    EXPECT_EQ(kurs.Schueler->Ausgeben(), ",5,");

    // The first three values are the input and the last two the expected outcome; the cases below
    // fill them by position.
    struct Fall
    {
        bool neuVerteilen, blockung, verteilung;
        bool bloeckeBleiben, schuelerBleiben;
    };
    // With distribution requested, the first case loses its students and the second keeps them
    // because its redistribution flag is off. The third requests blocking alone and loses its
    // blocks but not its students.
    for (const Fall& f : {Fall {true, false, true, true, false}, Fall {false, false, true, true, true},
                          Fall {true, true, false, false, true}}) {
        KursDaten k(1, QStringLiteral("M"));
        k.NeuVerteilen = f.neuVerteilen;
        k.Bloecke->Setzen(QStringLiteral("2"));
        k.Plan->Eintragen(StundenplanDaten(1, 2, 1, 1, QString(), QString()));
        k.Schueler->Setzen(QStringLiteral("5,6"));
        k.GesperrteBloecke->Setzen(QStringLiteral("1"));
        k.AUTBlockung(f.blockung, f.verteilung);
        EXPECT_EQ(!k.Bloecke->Leer(), f.bloeckeBleiben);
        // The plan shares the fate of the blocks: both stay or both go.
        EXPECT_EQ(!k.Plan->Leer(), f.bloeckeBleiben);
        EXPECT_EQ(!k.Schueler->Leer(), f.schuelerBleiben);
        EXPECT_EQ(k.GesperrteBloecke->Ausgeben(), ",1,");
    }
}

TEST(KursDatenliste, SuchtNachKennungUndBezeichnungOhneGrossKlein)
{
    KursDatenliste liste;
    auto a = std::make_shared<KursDaten>(QStringLiteral("AbcDEFGHIJKLMNOPQ"), 1, QStringLiteral("M"));
    auto b = std::make_shared<KursDaten>(QStringLiteral("XYZDEFGHIJKLMNOPQ"), 1, QStringLiteral("M"));
    // The equal names are deliberate: the search by name has to settle on one of two matches.
    a->Bezeichnung = QStringLiteral("M-GK1");
    b->Bezeichnung = QStringLiteral("M-GK1");
    a->Plan->Eintragen(StundenplanDaten(1, 1, 1, 1, QString(), QString()));
    liste.Anfuegen(a);
    liste.Anfuegen(b);
    // The search ignores case and returns the very object that was added, not a copy; without a
    // match it returns nullptr.
    EXPECT_EQ(liste.LiefereKursDatenByID(QStringLiteral("abcdefghijklmnopq")), a);
    EXPECT_EQ(liste.LiefereKursDatenByID(QStringLiteral("nichts")), nullptr);
    EXPECT_EQ(liste.LiefereKursDatenzurBezeichnung(QStringLiteral("m-gk1")), a) << "the earlier one";
    EXPECT_EQ(liste.LiefereKursDatenzurBezeichnung(QStringLiteral("M-GK2")), nullptr);
    liste.LoeschePlandaten();
    EXPECT_TRUE(a->Plan->Leer());
}

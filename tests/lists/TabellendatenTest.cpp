// The template store in memory: name order, free names, positions, the
// standard course list and deleting templates with their files.

#include "Listenfixtur.h"

namespace
{
// Builds a template that belongs to no store yet. It starts without a change mark and without a
// file, so a save skips it until something marks it changed.
EinfacheTabellePtr Vorlage(const char* name, qint64 spalten = 1)
{
    return std::make_shared<EinfacheTabelle>(QString::fromUtf8(name), spalten);
}

QStringList KLNamen(const Tabellendaten& d)
{
    QStringList namen;
    // KLMaxTabellen gives the highest index, not the count. It is -1 for an empty set, so the loop
    // then does not run.
    for (qint64 i = 0; i <= d.KLMaxTabellen(); ++i)
        namen << d.KLBezeichnung(i);
    return namen;
}
} // namespace

using TabellendatenTest = Listenfixtur;

TEST_F(TabellendatenTest, NamenOrdnungDeutschOhneGrossKlein)
{
    Tabellendaten d;
    for (const char* name : {"beta", "Alpha", "alpha", "Zebra", "Äpfel", "Apfel"})
        d.KLEinfuegen(Vorlage(name));
    // Of equal names the one inserted last stands first.
    EXPECT_EQ(KLNamen(d), QStringList({"alpha", "Alpha", "Apfel", "Äpfel", "beta", "Zebra"}));
    // The search ignores case and returns the first match, here the "alpha" inserted after
    // "Alpha".
    EXPECT_EQ(d.KLPosition(QStringLiteral("ALPHA")), 0);
    EXPECT_EQ(d.KLPosition(QStringLiteral("beta")), 4);
    // A name that is not found also gives 0, so the result alone does not prove a hit.
    EXPECT_EQ(d.KLPosition(QStringLiteral("fehlt")), 0);
    d.KLSortieren();
    // Sorting afresh turns the pair of equal names round, so an index taken before it may point to
    // the other one.
    EXPECT_EQ(KLNamen(d).mid(0, 2), QStringList({"Alpha", "alpha"}));
}

TEST_F(TabellendatenTest, NachUmbenennungNeuEingeordnet)
{
    Tabellendaten d;
    for (const char* name : {"A", "B", "C"})
        d.KLEinfuegen(Vorlage(name));
    // Setting the name does not move the template. KLNameGeaendert does that and returns the new
    // index: A becomes D and goes from 0 to 2.
    d.ZeigeKursliste(0)->Name = QStringLiteral("D");
    EXPECT_EQ(d.KLNameGeaendert(0), 2);
    EXPECT_EQ(KLNamen(d), QStringList({"B", "C", "D"}));
    // Index 3 lies behind the last template.
    EXPECT_EQ(d.KLNameGeaendert(3), -1);
}

TEST_F(TabellendatenTest, FreieNamenJeMenge)
{
    const struct
    {
        std::initializer_list<const char*> kurslisten;
        const char* vorschlag;
        const char* ergebnis;
    } faelle[] = {{{"Liste", "Liste1"}, "Liste", "Liste2"},
                  {{"liste"}, "Liste", "Liste1"},
                  {{"Liste1"}, "Liste", "Liste"},
                  {{}, "Liste", "Liste"},
                  {{"X", "X1", "X2", "X10"}, "X", "X3"}};
    for (const auto& f : faelle) {
        Tabellendaten d;
        for (const char* name : f.kurslisten)
            d.KLEinfuegen(Vorlage(name));
        // An overall list of that name does not count for the course lists.
        d.GLEinfuegen(Vorlage(f.vorschlag));
        // The lowest free number wins: X, X1 and X2 are taken, so X3 is offered even though X10
        // exists. The comparison ignores case, as "liste" blocks "Liste".
        EXPECT_EQ(d.KLNameKorrigieren(QString::fromUtf8(f.vorschlag)), QString::fromUtf8(f.ergebnis));
        EXPECT_EQ(d.GLNameKorrigieren(QString::fromUtf8(f.vorschlag)), QString::fromUtf8(f.vorschlag) + "1");
    }
    // A name at the full 255 bytes the template file keeps gives way to its
    // number, so that nothing is cut when the template is written.
    Tabellendaten d;
    // Each x takes one byte, so the name fills the limit exactly and its last character has to
    // make room for the digit.
    const QString voll(255, u'x');
    d.KLEinfuegen(std::make_shared<EinfacheTabelle>(voll, 1));
    EXPECT_EQ(d.KLNameKorrigieren(voll), QString(254, u'x') + QLatin1Char('1'));
}

TEST_F(TabellendatenTest, LeererOrdnerGibtLeereMengen)
{
    Tabellendaten d;
    EXPECT_EQ(d.KLMaxTabellen(), -1);
    EXPECT_EQ(d.GLMaxTabellen(), -1);
    EXPECT_FALSE(d.IstGeaendert());
    // An index outside the set gives a null pointer without any message.
    EXPECT_EQ(d.ZeigeGesamtliste(0), nullptr);
    EXPECT_EQ(d.ZeigeGesamtliste(-1), nullptr);
    EXPECT_TRUE(rec->Meldungen.isEmpty());

    // Without a marked template the result is null as well, but this call reports it.
    EXPECT_EQ(d.ZeigeAktuelleTabelle(), nullptr);
    EXPECT_EQ(rec->Meldungen, QStringList({"Im Listengenerator ist keine Standard-Kursliste festgelegt worden!"}));

    // This call creates a template with three columns when the set is empty and marks it as the
    // standard. A second call returns the same object instead of adding another.
    const EinfacheTabellePtr erste = d.ZeigeErsteTabelle();
    EXPECT_EQ(erste->Name, QStringLiteral("Neue Kursliste"));
    EXPECT_EQ(erste->SpaltenAnzahl(), 3);
    EXPECT_TRUE(erste->Aktuell);
    EXPECT_FALSE(erste->IstGeaendert());
    EXPECT_EQ(d.KLMaxTabellen(), 0);
    EXPECT_EQ(d.ZeigeErsteTabelle(), erste);
    EXPECT_EQ(d.ZeigeAktuelleTabelle(), erste);
    // Unchanged, so a save writes nothing.
    EXPECT_TRUE(d.Speichern());
    EXPECT_TRUE(Eintraege().isEmpty());
}

TEST_F(TabellendatenTest, StandardvorlageIstDieErsteMitMarke)
{
    Tabellendaten d;
    for (const char* name : {"C", "B", "A"}) {
        // The position is looked up after each insertion, because a new name shifts the ones
        // behind it. C and B get the mark and A does not, so the first marked one in name order is
        // B at index 1.
        d.KLEinfuegen(Vorlage(name));
        d.ZeigeKursliste(d.KLPosition(QString::fromUtf8(name)))->Aktuell = QByteArray(name) != "A";
    }
    EXPECT_EQ(d.ZeigeAktuelleTabelle()->Name, QStringLiteral("B"));
}

TEST_F(TabellendatenTest, AenderungsmarkenBeiderMengen)
{
    Tabellendaten d;
    d.KLEinfuegen(Vorlage("K"));
    d.GLEinfuegen(Vorlage("G"));
    EXPECT_FALSE(d.IstGeaendert());
    d.ZeigeGesamtliste(0)->SpalteAnfuegen();
    EXPECT_TRUE(d.IstGeaendert());
    d.NichtGeaendert();
    EXPECT_FALSE(d.IstGeaendert());
    // The content goes to the current column, so that has to be chosen first.
    d.ZeigeKursliste(0)->AktuelleSpalte = 0;
    d.ZeigeKursliste(0)->SetzeSpaltenInhalt(QStringLiteral("<T:Fehlt>"));
    // Clears the mark left by the edit, so the one found below can only come from the check. The
    // check empties a column whose text module does not exist.
    d.NichtGeaendert();
    d.PruefeBausteine();
    EXPECT_TRUE(d.ZeigeKursliste(0)->IstGeaendert());
    EXPECT_TRUE(d.ZeigeKursliste(0)->Spalte(0)->KursInfo.isEmpty());
}

TEST_F(TabellendatenTest, LoeschenEntferntDieDateiSofort)
{
    Ablegen(QStringLiteral("fremd.txt"), "x");
    Tabellendaten d;
    for (const char* name : {"Alt", "Neu", "Standard"})
        d.KLEinfuegen(Vorlage(name));
    // Alt and Standard are marked as changed and get files; Neu stays unmarked and gets none. The
    // deletions below run from the highest index down, so the remaining indices stay valid.
    d.ZeigeKursliste(0)->Geaendert();
    d.ZeigeKursliste(2)->Aktuell = true;
    d.ZeigeKursliste(2)->Geaendert();
    ASSERT_TRUE(d.Speichern());
    ASSERT_EQ(Eintraege(), QStringList({"Alt.kkl", "fremd.txt", "Standard.kkl"}));

    // The standard template stays, with its file.
    EXPECT_FALSE(d.KLLoeschen(2));
    EXPECT_EQ(rec->Meldungen,
              QStringList({"Diese Tabelle kann nicht gelöscht werden, da es sich um die Standardvorlage handelt."}));
    EXPECT_EQ(d.KLMaxTabellen(), 2);

    // Never written: no file is touched.
    EXPECT_TRUE(d.KLLoeschen(1));
    EXPECT_EQ(Eintraege(), QStringList({"Alt.kkl", "fremd.txt", "Standard.kkl"}));
    EXPECT_TRUE(d.KLLoeschen(0));
    EXPECT_EQ(Eintraege(), QStringList({"fremd.txt", "Standard.kkl"}));
    EXPECT_EQ(KLNamen(d), QStringList({"Standard"}));
    EXPECT_FALSE(d.KLLoeschen(5));
}

TEST_F(TabellendatenTest, OhneListenordnerNurAusDerMenge)
{
    Tabellendaten::SetzeListenOrdner(tmp.filePath(QStringLiteral("fehlt")));
    Tabellendaten d;
    EXPECT_EQ(rec->Meldungen, QStringList({"Der Listenordner konnte nicht gefunden werden."}));
    d.GLEinfuegen(Vorlage("G"));
    // A file name makes the template look as if it had been stored, so that deleting it has a file
    // to look for.
    d.ZeigeGesamtliste(0)->FileName = QStringLiteral("G.kgl");
    d.ZeigeGesamtliste(0)->Geaendert();
    // Drops the message from construction; the two expected below come from the save and the
    // deletion.
    rec->Meldungen.clear();
    EXPECT_FALSE(d.Speichern());
    EXPECT_TRUE(d.IstGeaendert());
    EXPECT_TRUE(d.GLLoeschen(0));
    EXPECT_EQ(d.GLMaxTabellen(), -1);
    EXPECT_EQ(rec->Meldungen,
              QStringList({"Der Listenordner konnte nicht gefunden werden.",
                           "Der Listenordner konnte nicht gefunden werden."}));
    // The missing folder is not created along the way.
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("fehlt"))));
    EXPECT_TRUE(rec->Anfragen.isEmpty());
}

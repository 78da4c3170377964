/*
 * Checks how the handlers behind KUVRADaten::Instanz() pass a document change on to students,
 * blockings and exam plans, in which order, and whether they mark the document changed. Recording
 * subclasses of the receivers are placed in the globals and append a line for each call to the
 * shared list protokoll. The table test clears that list, runs one handler and compares the whole
 * sequence. The remaining tests use ordinary Blockungen and grades to check how an active blocking
 * is replaced and where a grade becomes a deficit.
 */
#include "blocking/Blockungen.h"
#include "exams/Klausurplanungen.h"

#include "student/SchuelerFixtur.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// What the receivers heard, in the order they heard it.
QStringList protokoll;

// Entries start with "B.". Apart from ErsetzeAktuelleBlockung, the overrides do not call the base
// class, so its reactions to a message do not run and cannot add further entries.
class ProtokollBlockungen : public Blockungen
{
public:
    // Records first and then lets the base class do the replacement. A null blocking is recorded
    // as -1.
    void ErsetzeAktuelleBlockung(const BlockungPtr& b) override
    {
        protokoll << QStringLiteral("B.ErsetzeAktuelleBlockung(%1)").arg(b ? b->Halbjahr : -1);
        Blockungen::ErsetzeAktuelleBlockung(b);
    }
    void MSchuelerGeaendert(qint64 alt, qint64 neu) override
    {
        protokoll << QStringLiteral("B.MSchuelerGeaendert(%1,%2)").arg(alt).arg(neu);
    }
    void MSchuelerLoeschen(const Menge& m) override { protokoll << "B.MSchuelerLoeschen(" + m.Ausgeben() + ")"; }
    void MSchuelerAPOGeaendert(const Menge& m) override
    {
        protokoll << "B.MSchuelerAPOGeaendert(" + m.Ausgeben() + ")";
    }
    void MLehrerGeaendert(const QString& alt, const QString& neu) override
    {
        protokoll << "B.MLehrerGeaendert(" + alt + "," + neu + ")";
    }
    void MErlaubteFaecherGeaendert(const Menge& m, const std::shared_ptr<Klausurplanungen>& p) override
    {
        // Compares pointers: "plaene" appears only if the handler passes the very exam plans held
        // in the globals, "fremd" for any other object.
        protokoll << "B.MErlaubteFaecherGeaendert(" + m.Ausgeben() +
                (p == KUVRADaten::alleKlausurplanungen ? ",plaene)" : ",fremd)");
    }
    void MAPODateiGeaendert() override { protokoll << "B.MAPODateiGeaendert"; }
    void MErlaubteKurseGeloescht(const Menge& m) override
    {
        protokoll << "B.MErlaubteKurseGeloescht(" + m.Ausgeben() + ")";
    }
    void MPlanAnders() override { protokoll << "B.MPlanAnders"; }
    void MSchuelerImportiert(const Menge& m) override { protokoll << "B.MSchuelerImportiert(" + m.Ausgeben() + ")"; }
    void KursgruppenAnAPOAnpassen() override { protokoll << "B.KursgruppenAnAPOAnpassen"; }
    void MListeSchuelerMengeGeaendert(const Menge& m, qint64 t, qint64 g, qint64 k) override
    {
        protokoll
            << QStringLiteral("B.MListeSchuelerMengeGeaendert(%1,%2,%3,%4)").arg(m.Ausgeben()).arg(t).arg(g).arg(k);
    }
};

// Entries start with "K.", and no override calls the base class. Here the messages for a changed
// student APO and for deleted courses carry no set, unlike their counterparts in the blockings.
class ProtokollPlaene : public Klausurplanungen
{
public:
    void MSchuelerGeaendert(qint64 alt, qint64 neu) override
    {
        protokoll << QStringLiteral("K.MSchuelerGeaendert(%1,%2)").arg(alt).arg(neu);
    }
    void MSchuelerLoeschen(const Menge& m) override { protokoll << "K.MSchuelerLoeschen(" + m.Ausgeben() + ")"; }
    void MAPODateiGeaendert() override { protokoll << "K.MAPODateiGeaendert"; }
    void MSchuelerImportiert(const Menge& m) override { protokoll << "K.MSchuelerImportiert(" + m.Ausgeben() + ")"; }
    void MSchuelerAPOGeaendert() override { protokoll << "K.MSchuelerAPOGeaendert"; }
    void MListeSchuelerMengeGeaendert(const Menge& m, qint64 t, qint64 g, qint64 k) override
    {
        protokoll
            << QStringLiteral("K.MListeSchuelerMengeGeaendert(%1,%2,%3,%4)").arg(m.Ausgeben()).arg(t).arg(g).arg(k);
    }
    void MStundenplanGeaendert(const std::shared_ptr<Blockung>& b) override
    {
        protokoll << QStringLiteral("K.MStundenplanGeaendert(%1)").arg(b ? b->Halbjahr : -1);
    }
    void MErlaubteKurseGeloescht() override { protokoll << "K.MErlaubteKurseGeloescht"; }
    void MPlanAnders() override { protokoll << "K.MPlanAnders"; }
    void MPlanImport() override { protokoll << "K.MPlanImport"; }
};

// A student that records the document-wide changes it hears, by internal number.
class ProtokollSchueler : public Schueler
{
public:
    // Makes the receiver visible in the record: internal number 2 gives "S2.".
    QString Wer() const { return QStringLiteral("S%1.").arg(internID); }
    void MErlaubteFaecherGeaendert(const Menge& m) override
    {
        protokoll << Wer() + "MErlaubteFaecherGeaendert(" + m.Ausgeben() + ")";
    }
    void MErlaubteKurseGeloescht(const Menge& m) override
    {
        protokoll << Wer() + "MErlaubteKurseGeloescht(" + m.Ausgeben() + ")";
    }
    void MFremdsprachenGeaendert() override { protokoll << Wer() + "MFremdsprachenGeaendert"; }
    void MBasisTexteGeaendert() override { protokoll << Wer() + "MBasisTexteGeaendert"; }
    void MStundenzahlGeaendert() override { protokoll << Wer() + "MStundenzahlGeaendert"; }
    void MBasisZusatzdatenGeaendert() override { protokoll << Wer() + "MBasisZusatzdatenGeaendert"; }
};

// Puts recording receivers into the globals before each test. Handlers look them up there, so the
// replacement must be done before the first call.
class DatenHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Two students, internal numbers 2 (Adam) and 1 (Zander), in list order.
        for (const auto& [name, id] : {std::pair {"Zander", 1}, {"Adam", 2}}) {
            auto s = std::make_shared<ProtokollSchueler>();
            s->Basis->Name = QString::fromUtf8(name);
            s->internID = id;
            // Position 0 adds a student instead of replacing one; positions of existing students
            // start at 1.
            KUVRADaten::alleSchueler->Ersetzen(0, s);
        }
        KUVRADaten::alleBlockungen = std::make_shared<ProtokollBlockungen>();
        KUVRADaten::alleKlausurplanungen = std::make_shared<ProtokollPlaene>();
        // Building the list may itself mark the document or produce entries, so flag and record
        // are reset last.
        KUVRADaten::aktuelleDatei->Geaendert = false;
        protokoll.clear();
    }
    void TearDown() override { protokoll.clear(); }

    // As a member it is constructed before SetUp and destroyed after TearDown, so its surroundings
    // are in place whenever the globals are touched here.
    Schuelerumgebung umgebung;
};

// One row of the table: a label for failure output, the call, the expected record and the expected
// state of Geaendert afterwards. The call is kept as a function so that it runs only after the
// record has been cleared.
struct Fall
{
    const char* handler;
    std::function<void()> aufruf;
    QStringList erwartet;
    bool geaendert;
};
} // namespace

TEST_F(DatenHandlerTest, ReichenJedeNachrichtInDerFestenOrdnungWeiter)
{
    using namespace KUVRADaten;
    // A set prints with a comma at both ends, so "1,2" appears as ",1,2,". In "(,1,2,,1,2,3)" the
    // set comes first and the three numbers 1, 2 and 3 follow.
    const Menge m(QStringLiteral("1,2"));
    auto blockung = std::make_shared<Blockung>();
    blockung->Halbjahr = 3;
    // The fixed order is students, then blockings, then exam plans, with any group left out that
    // the message does not concern. Students follow list order, so S2 (Adam) comes before S1. A
    // teacher's short name is compared with regard to case: MUE to Mue is passed on, MUE to MUE is
    // not. The timetable row expects the document to be marked although the blocking list is empty
    // and nothing can be replaced.
    const Fall faelle[] = {
        {"SchuelerGeaendert",
         [] { Instanz().MDatenSchuelerGeaendert(0, 2); },
         {"B.MSchuelerGeaendert(0,2)", "K.MSchuelerGeaendert(0,2)"},
         false},
        {"SchuelerLoeschen",
         [&] { Instanz().MDatenSchuelerLoeschen(m); },
         {"B.MSchuelerLoeschen(,1,2,)", "K.MSchuelerLoeschen(,1,2,)"},
         false},
        {"ErlaubteFaecherGeaendert",
         [] { Instanz().MDatenErlaubteFaecherGeaendert(Menge(QStringLiteral("D,M"))); },
         {"S2.MErlaubteFaecherGeaendert(,D,M,)", "S1.MErlaubteFaecherGeaendert(,D,M,)",
          "B.MErlaubteFaecherGeaendert(,D,M,,plaene)"},
         false},
        {"ListeSchuelerMengeGeaendert",
         [&] { Instanz().MDatenListeSchuelerMengeGeaendert(m, 1, 2, 3); },
         {"B.MListeSchuelerMengeGeaendert(,1,2,,1,2,3)", "K.MListeSchuelerMengeGeaendert(,1,2,,1,2,3)"},
         false},
        {"SchuelerAPOGeaendert",
         [&] { Instanz().MDatenSchuelerAPOGeaendert(m); },
         {"B.MSchuelerAPOGeaendert(,1,2,)", "K.MSchuelerAPOGeaendert"},
         true},
        {"FremdsprachenGeaendert(true)",
         [] { Instanz().MDatenFremdsprachenGeaendert(true); },
         {"S2.MFremdsprachenGeaendert", "S1.MFremdsprachenGeaendert"},
         false},
        {"FremdsprachenGeaendert(false)", [] { Instanz().MDatenFremdsprachenGeaendert(false); }, {}, false},
        {"BasisTexteGeaendert",
         [] { Instanz().MDatenBasisTexteGeaendert(); },
         {"S2.MBasisTexteGeaendert", "S1.MBasisTexteGeaendert"},
         false},
        {"Lehrergeaendert",
         [] { Instanz().MDatenLehrergeaendert(QStringLiteral("MUE"), QStringLiteral("MEI")); },
         {"B.MLehrerGeaendert(MUE,MEI)"},
         false},
        {"Lehrergeaendert nur Gross/Klein",
         [] { Instanz().MDatenLehrergeaendert(QStringLiteral("MUE"), QStringLiteral("Mue")); },
         {"B.MLehrerGeaendert(MUE,Mue)"},
         false},
        {"Lehrergeaendert gleich",
         [] { Instanz().MDatenLehrergeaendert(QStringLiteral("MUE"), QStringLiteral("MUE")); },
         {},
         false},
        {"APODateiGeaendert",
         [] { Instanz().MDatenAPODateiGeaendert(); },
         {"B.MAPODateiGeaendert", "K.MAPODateiGeaendert"},
         true},
        {"StundenplanGeaendert",
         [&] { Instanz().MDatenStundenplanGeaendert(blockung); },
         {"B.ErsetzeAktuelleBlockung(3)", "K.MStundenplanGeaendert(3)"},
         true},
        {"StundenzahlGeaendert",
         [] { Instanz().MDatenStundenzahlGeaendert(); },
         {"S2.MStundenzahlGeaendert", "S1.MStundenzahlGeaendert"},
         false},
        {"ErlaubteKurseGeloescht",
         [] { Instanz().MDatenErlaubteKurseGeloescht(Menge(QStringLiteral("PH"))); },
         {"S2.MErlaubteKurseGeloescht(,PH,)", "S1.MErlaubteKurseGeloescht(,PH,)", "B.MErlaubteKurseGeloescht(,PH,)",
          "K.MErlaubteKurseGeloescht"},
         true},
        {"PlanAnders", [] { Instanz().MDatenPlanAnders(); }, {"B.MPlanAnders", "K.MPlanAnders"}, true},
        {"PlanImport", [] { Instanz().MDatenPlanImport(); }, {"K.MPlanImport"}, true},
        {"ZusatzdatenGeaendert",
         [] { Instanz().MDatenZusatzdatenGeaendert(); },
         {"S2.MBasisZusatzdatenGeaendert", "S1.MBasisZusatzdatenGeaendert"},
         false},
        {"SchuelerImportiert",
         [&] { Instanz().MDatenSchuelerImportiert(m); },
         {"B.MSchuelerImportiert(,1,2,)", "K.MSchuelerImportiert(,1,2,)"},
         false},
        {"KursgruppenAnAPOAnpassen",
         [] { Instanz().MDatenKursgruppenAnAPOAnpassen(); },
         {"B.KursgruppenAnAPOAnpassen"},
         true},
    };
    for (const Fall& f : faelle) {
        protokoll.clear();
        // Handlers set the flag but do not clear it, so a row expecting true would otherwise spoil
        // the next one expecting false.
        aktuelleDatei->Geaendert = false;
        f.aufruf();
        // Joined into one string, so a wrong order, a missing entry and a surplus entry all fail,
        // and the output shows the complete sequence.
        EXPECT_EQ(protokoll.join(QStringLiteral(" ; ")), f.erwartet.join(QStringLiteral(" ; "))) << f.handler;
        EXPECT_EQ(aktuelleDatei->Geaendert, f.geaendert) << f.handler;
    }
}

TEST(Blockungen, StundenplanErsetztDieAktuelleBlockungDesHalbjahrs)
{
    Blockungen liste;
    auto alt3 = std::make_shared<Blockung>();
    alt3->Halbjahr = 3;
    auto aktuell3 = std::make_shared<Blockung>();
    aktuell3->Halbjahr = 3;
    aktuell3->Aktuell = true;
    auto aktuell4 = std::make_shared<Blockung>();
    aktuell4->Halbjahr = 4;
    aktuell4->Aktuell = true;
    // Same half-year as the next entry but not active; it must survive, which shows that the
    // half-year alone does not select the entry to replace.
    liste.Anfuegen(alt3);
    liste.Anfuegen(aktuell3);
    liste.Anfuegen(aktuell4);

    auto neu = std::make_shared<Blockung>();
    neu->Halbjahr = 3;
    neu->Aktuell = true;
    liste.ErsetzeAktuelleBlockung(neu);
    EXPECT_EQ(liste.Zeigen(0), alt3);
    // The new blocking takes the place of the old one at index 1, so the entries around it keep
    // their positions.
    EXPECT_EQ(liste.Zeigen(1), neu);
    EXPECT_EQ(liste.Zeigen(2), aktuell4);
    EXPECT_EQ(liste.AktuelleBlockung(3), neu);

    auto ohne = std::make_shared<Blockung>();
    ohne->Halbjahr = 5;
    liste.ErsetzeAktuelleBlockung(ohne);
    // MaxBlockung is the highest index, so 2 still means three entries. Without a match the new
    // blocking is dropped, not appended.
    EXPECT_EQ(liste.MaxBlockung(), 2) << "no active blocking of half-year 5: nothing changes";
}

TEST(DatenHandler, StundenplanAendertDasDokumentAuchOhneFenster)
{
    Dokumentumgebung umgebung;
    auto aktuell = std::make_shared<Blockung>();
    aktuell->Halbjahr = 2;
    aktuell->Aktuell = true;
    KUVRADaten::alleBlockungen->Anfuegen(aktuell);
    KUVRADaten::aktuelleDatei->Geaendert = false;
    auto neu = std::make_shared<Blockung>();
    // Setting the half-year is enough here: the entry to replace is found by its own Aktuell flag
    // and this number.
    neu->Halbjahr = 2;
    KUVRADaten::Instanz().MDatenStundenplanGeaendert(neu);
    EXPECT_EQ(KUVRADaten::alleBlockungen->Zeigen(0), neu);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
}

TEST(DatenHandler, DefizitNachDerGrenzeDesHalbjahrs)
{
    Dokumentumgebung umgebung;
    // The limit depends on the half-year. "4-" with 4 points is no deficit in half-year 2 but is
    // one in 5, where "4" with 5 points just passes. An empty grade and "7", which is no grade,
    // are never a deficit in this table.
    struct Fall
    {
        const char* note;
        qint64 halbjahr;
        bool defizit;
    };
    // In the points system of the rule file "5+" is worth 3, "4-" 4, "4" 5 and "6" 0.
    const Fall faelle[] = {
        {"5+", 2, true}, {"4-", 2, false}, {"4-", 5, true}, {"4", 5, false}, {"6", 1, true},
        {"6", 6, true},  {"6", 7, true},   {"", 2, false},  {"7", 2, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(KUVRADaten::DefizitNote(QString::fromUtf8(f.note), f.halbjahr), f.defizit)
            << f.note << " in " << f.halbjahr;
        // While the display setting is on, both functions must agree for every row.
        EXPECT_EQ(KUVRADaten::DefizitAnzeigen(QString::fromUtf8(f.note), f.halbjahr), f.defizit)
            << f.note << " in " << f.halbjahr;
    }
    // The setting affects DefizitAnzeigen alone; DefizitNote goes on judging the grade.
    KUVRADaten::EinstellungProgramm->KursDefizitAnzeigen = false;
    EXPECT_FALSE(KUVRADaten::DefizitAnzeigen(QStringLiteral("6"), 2));
    EXPECT_TRUE(KUVRADaten::DefizitNote(QStringLiteral("6"), 2)) << "still a deficit as data";
}

/*
 * Checks how messages sent through Nachrichtenzentrum act on the global document data: which of
 * them set the Geaendert flag of KUVRADaten::aktuelleDatei, and whether the flag is already set by
 * the time a window hears the message. Stundenplanfenster notes in its handlers what it sees
 * during the call, and the tests compare that afterwards. Since the message centre and the
 * document are global, the fixture initialises both before a test and detaches the data module
 * after it.
 */
#include "document/KUVRADaten.h"

#include "blocking/Blockung.h"
#include "core/Menge.h"
#include "core/Nachrichtenzentrum.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A window that remembers the half-year of the last timetable message and
// whether the document counted as changed when it heard it.
class Stundenplanfenster : public Nachrichtenempfaenger
{
public:
    Stundenplanfenster() { Nachrichtenzentrum::Anmelden(this); }
    QString FensterTitel() const override { return QStringLiteral("Stundenplan"); }
    void FensterNachVorne() override { }
    bool FensterSchliessen(bool) override
    {
        Nachrichtenzentrum::Abmelden(this);
        return true;
    }
    void MStundenplanGeaendert(qint64 halbjahr) override
    {
        Halbjahr = halbjahr;
        // The flag is read during the call, because a look at it after sending could not show
        // whether the document was marked before or after the windows were told.
        GeaendertBeimEmpfang = KUVRADaten::aktuelleDatei->Geaendert;
    }
    void MNeueKennungen() override { GeaendertBeimEmpfang = KUVRADaten::aktuelleDatei->Geaendert; }

    // Starts at -1 so that a message that never arrived cannot pass for the half-year 3 that the
    // test sends.
    qint64 Halbjahr = -1;
    bool GeaendertBeimEmpfang = false;
};

class KUVRADatenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Nachrichtenzentrum::Init();
        KUVRADaten::Init();
    }
    void TearDown() override
    {
        Nachrichtenzentrum::SetzeDatenmodul(nullptr);
        Nachrichtenzentrum::Init();
    }
};
} // namespace

TEST_F(KUVRADatenTest, InitLegtEineUngeaenderteDateiAn)
{
    KUVRADaten::DateiGeaendert();
    // Without a flag that is really set here, the EXPECT_FALSE after the second Init would prove
    // nothing.
    ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    const DateiPtr alt = KUVRADaten::aktuelleDatei;
    KUVRADaten::Init();
    EXPECT_NE(KUVRADaten::aktuelleDatei, alt);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    ASSERT_NE(KUVRADaten::alleSchueler, nullptr);
}

TEST_F(KUVRADatenTest, EineNachrichtDieGespeicherteDatenAendertMarkiertDasDokumentVorDenFenstern)
{
    Stundenplanfenster fenster;
    Nachrichtenzentrum::MessageNeueKennungen();
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_TRUE(fenster.GeaendertBeimEmpfang);
}

TEST_F(KUVRADatenTest, EineBlosseAnzeigeNachrichtMarkiertNichts)
{
    Nachrichtenzentrum::MessageDefizitAnzeigeGeaendert();
    Nachrichtenzentrum::MessageSchuelerGeaendert(1, 1);
    Nachrichtenzentrum::MessageFremdsprachenGeaendert(true);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
}

TEST_F(KUVRADatenTest, StundenplanGeaendertGibtDenFensternNurDasHalbjahr)
{
    Stundenplanfenster fenster;
    auto blockung = std::make_shared<Blockung>();
    blockung->Halbjahr = 3;
    Nachrichtenzentrum::MessageStundenplanGeaendert(blockung);
    EXPECT_EQ(fenster.Halbjahr, 3);
    // The data module stores the timetable in the blocking and marks the
    // document changed, before any window hears of it, even without windows.
    EXPECT_TRUE(fenster.GeaendertBeimEmpfang);
}

TEST_F(KUVRADatenTest, DieHandlerDerBlockungenUndKlausurenMarkierenDasDokumentSelbst)
{
    struct Fall
    {
        const char* Name;
        void (*Senden)();
    };
    // Static, because a lambda converts to the plain function pointer Senden only if it captures
    // nothing, and a local static can be used without a capture.
    static const Menge schueler(QStringLiteral(",1,"));
    const Fall faelle[] = {
        {"SchuelerAPOGeaendert", [] { Nachrichtenzentrum::MessageSchuelerAPOGeaendert(schueler); }},
        {"APODateiGeaendert", [] { Nachrichtenzentrum::MessageAPODateiGeaendert(); }},
        {"ErlaubteKurseGeloescht", [] { Nachrichtenzentrum::MessageErlaubteKurseGeloescht(schueler); }},
        {"PlanAnders", [] { Nachrichtenzentrum::MessagePlanAnders(); }},
        {"PlanImport", [] { Nachrichtenzentrum::MessagePlanImport(); }},
        {"KursgruppenAnAPOAnpassen", [] { Nachrichtenzentrum::MessageKursgruppenAnAPOAnpassen(); }},
    };
    for (const Fall& fall : faelle) {
        // A fresh document for each case; otherwise the flag set by the first message would let
        // the later ones pass unseen.
        KUVRADaten::Init();
        fall.Senden();
        EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert) << fall.Name;
    }
}

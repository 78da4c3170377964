/*
 * Drives a small counting job through a normal finish, a cancel from outside, a cancel from within
 * a slice, an exception and a synchronous run. The job overrides the slice and closing hooks and
 * logs both, so each test can compare the records handled with the way the run ended. Runs begun
 * with Starten need the event loop to turn, which the signal spy's wait does; BisZumEnde works
 * through the slices without it.
 */
#include "core/Auftrag.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace
{
// A job over n records that remembers what it saw and how it ended.
class Zaehlauftrag : public Auftrag
{
public:
    // Records count from 1, so the default 0 for fehlerBei never matches and means no failure;
    // abbrechenBei works the same way.
    explicit Zaehlauftrag(int n, int fehlerBei = 0)
        : zAnzahl(n)
        , zFehlerBei(fehlerBei)
    {
    }

    std::vector<int> gesehen;
    std::vector<Ende> abgeschlossen;
    int abbrechenBei = 0;

protected:
    bool Schritt() override
    {
        // The throw comes before the push, so a failing record is not in gesehen: with fehlerBei 4
        // the list ends at 3.
        ++zNaechster;
        if (zNaechster == zFehlerBei)
            throw std::runtime_error("Datensatz kaputt");
        gesehen.push_back(zNaechster);
        SetzeStand(zNaechster);
        if (zNaechster == abbrechenBei)
            Abbrechen();
        // True asks for another slice. With n = 5 the fifth call returns false, so the last record
        // is handled before the run ends.
        return zNaechster < zAnzahl;
    }
    void Abschliessen(Ende ende) override { abgeschlossen.push_back(ende); }

private:
    int zAnzahl;
    int zFehlerBei;
    int zNaechster = 0;
};
} // namespace

TEST(Auftrag, LaeuftScheibeFuerScheibeUeberDieEreignisschleife)
{
    Zaehlauftrag auftrag(5);
    QSignalSpy fortschritt(&auftrag, &Auftrag::Fortschritt);
    QSignalSpy fertig(&auftrag, &Auftrag::Fertig);
    auftrag.Starten();
    // Nothing runs before the event loop gives the job its first slice.
    EXPECT_TRUE(auftrag.gesehen.empty());
    EXPECT_TRUE(auftrag.Laeuft());
    ASSERT_TRUE(fertig.wait(5000));
    EXPECT_EQ(auftrag.gesehen, (std::vector<int> {1, 2, 3, 4, 5}));
    ASSERT_EQ(fortschritt.count(), 5);
    EXPECT_EQ(fortschritt.at(0).at(0).toLongLong(), 1);
    EXPECT_EQ(fortschritt.at(4).at(0).toLongLong(), 5);
    EXPECT_EQ(fertig.count(), 1);
    EXPECT_EQ(auftrag.Ergebnis(), Auftrag::Ende::Fertig);
    EXPECT_EQ(auftrag.abgeschlossen, (std::vector<Auftrag::Ende> {Auftrag::Ende::Fertig}));
    EXPECT_FALSE(auftrag.Laeuft());
}

TEST(Auftrag, AbbrechenZwischenZweiScheibenEndetVorDerNaechsten)
{
    Zaehlauftrag auftrag(1000);
    QSignalSpy fertig(&auftrag, &Auftrag::Fertig);
    // Job and handler share a thread, so the handler runs directly inside the signal, before a
    // third slice can begin.
    QObject::connect(&auftrag, &Auftrag::Fortschritt, &auftrag, [&auftrag](qint64 stand) {
        if (stand == 2)
            auftrag.Abbrechen();
    });
    auftrag.Starten();
    ASSERT_TRUE(fertig.wait(5000));
    EXPECT_EQ(auftrag.gesehen, (std::vector<int> {1, 2}));
    EXPECT_EQ(auftrag.Ergebnis(), Auftrag::Ende::Abgebrochen);
    EXPECT_EQ(auftrag.abgeschlossen, (std::vector<Auftrag::Ende> {Auftrag::Ende::Abgebrochen}));
    // A second cancel or start changes nothing.
    auftrag.Abbrechen();
    auftrag.Starten();
    // Lets the event loop turn, so that a slice queued by the second Starten would show up in
    // gesehen.
    QTest::qWait(20);
    EXPECT_EQ(auftrag.gesehen.size(), 2u);
    EXPECT_EQ(fertig.count(), 1);
}

TEST(Auftrag, EineScheibeDieSichSelbstAbbrichtMeldetKeinenFortschrittMehr)
{
    Zaehlauftrag auftrag(10);
    auftrag.abbrechenBei = 3;
    QSignalSpy fortschritt(&auftrag, &Auftrag::Fortschritt);
    EXPECT_EQ(auftrag.BisZumEnde(), Auftrag::Ende::Abgebrochen);
    EXPECT_EQ(auftrag.gesehen, (std::vector<int> {1, 2, 3}));
    // Record 3 was handled and logged, but its slice cancelled the run, so only 1 and 2 were
    // reported.
    EXPECT_EQ(fortschritt.count(), 2);
}

TEST(Auftrag, EinFehlerEinerScheibeEndetDenLaufMitSeinemText)
{
    Zaehlauftrag auftrag(10, 4);
    QSignalSpy fertig(&auftrag, &Auftrag::Fertig);
    EXPECT_EQ(auftrag.BisZumEnde(), Auftrag::Ende::Fehler);
    EXPECT_EQ(auftrag.gesehen, (std::vector<int> {1, 2, 3}));
    EXPECT_EQ(auftrag.Fehlertext(), QStringLiteral("Datensatz kaputt"));
    EXPECT_EQ(auftrag.abgeschlossen, (std::vector<Auftrag::Ende> {Auftrag::Ende::Fehler}));
    EXPECT_EQ(fertig.count(), 1);
}

TEST(Auftrag, BisZumEndeNachDemStartLaeuftDenRestOhneEreignisschleife)
{
    Zaehlauftrag auftrag(4);
    auftrag.Starten();
    EXPECT_EQ(auftrag.BisZumEnde(), Auftrag::Ende::Fertig);
    EXPECT_EQ(auftrag.gesehen, (std::vector<int> {1, 2, 3, 4}));
    // Starten had already scheduled a slice; turning the loop now shows that it does not handle a
    // fifth record.
    QTest::qWait(20);
    EXPECT_EQ(auftrag.gesehen.size(), 4u);
}

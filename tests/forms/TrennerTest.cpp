#include "Aufzeichner.h"

#include "forms/FormularSeite.h"
#include "forms/Trenner.h"

#include <gtest/gtest.h>

// The separator itself; how the designer binds and drags its three
// separators is tested through the designer window (tests/ui/forms).
namespace
{
// Tabs at x 565 (printable width 545 + left margin 20), 40 wide.
constexpr qint64 Tab = 565;
constexpr qint64 Laenge = 40;
} // namespace

TEST(Trenner, NurDieLascheFaengtDenZeiger)
{
    AufzeichnendeLeinwand leinwand;
    const Trenner kopf(168, QStringLiteral("Kopf"), Tab, &leinwand, nullptr, nullptr, Laenge);
    struct Fall
    {
        qint64 x, y;
        bool treffer;
    };
    const Fall faelle[] = {
        {Tab + 1, 168, true},
        {Tab, 168, false},
        {300, 168, false}, // the line itself
        {Tab + Laenge + 9, 168, true},
        {Tab + Laenge + 10, 168, false},
        {Tab + 5, 168 - 7, true},
        {Tab + 5, 168 - 8, false},
        {Tab + 5, 168 + 7, true},
        {Tab + 5, 168 + 8, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(kopf.Getroffen(f.x, f.y), f.treffer) << f.x << ", " << f.y;
}

TEST(Trenner, BewegenVerschiebtDieGrenzeUndDieObjekteDarunter)
{
    AufzeichnendeLeinwand leinwand;
    std::unique_ptr<FormularSeite> seite = FormularSeite::ErsteSeite(595, 842, &leinwand);
    FormularBereich& daten = seite->Daten();
    daten.ObjektNeu(std::make_unique<Rechteck>(20, 200, 100, 30, nullptr));
    Trenner kopf(seite->Kopf().Unten, QStringLiteral("Kopf"), Tab, &leinwand, &seite->Kopf(), &daten, Laenge);
    ASSERT_EQ(kopf.Position, 168);
    kopf.BewegeUm(10);
    EXPECT_EQ(kopf.Position, 178);
    EXPECT_EQ(seite->Kopf().Unten, 178);
    EXPECT_EQ(daten.Oben, 178);
    EXPECT_EQ(daten.Objekt(0)->VPos, 210);
}

TEST(Trenner, EinInaktiverTrennerWirdWederGezeichnetNochGetroffen)
{
    AufzeichnendeLeinwand leinwand;
    Trenner fuss(842, QStringLiteral("Fuß"), Tab, &leinwand, nullptr, nullptr, Laenge);
    fuss.Deaktivieren();
    EXPECT_FALSE(fuss.Getroffen(Tab + 5, 842));
    fuss.ZeichneDich();
    EXPECT_TRUE(leinwand.Aufrufe.isEmpty());
    Trenner kopf(168, QStringLiteral("Kopf"), Tab, &leinwand, nullptr, nullptr, Laenge);
    kopf.ZeichneDich();
    EXPECT_EQ(leinwand.Aufrufe.size(), 11);
    EXPECT_EQ(leinwand.Aufrufe.last(), QStringLiteral("Kasten 565 162 40 12 Kopf Arial 9 2"));
}

#include "Aufzeichner.h"

#include "forms/FormularSeite.h"
#include "forms/Trennersatz.h"

#include <gtest/gtest.h>

namespace
{
// Tabs at x 565 (printable width 545 + left margin 20), 40 wide.
constexpr qint64 Tab = 565;
constexpr qint64 Laenge = 40;

struct Designer
{
    explicit Designer(bool einzigeSeite)
        : seite(FormularSeite::ErsteSeite(595, 842, &leinwand))
        , trenner(Tab, 595, 842, Laenge, &leinwand)
    {
        // A form of more pages ends its data areas where the footer begins.
        if (!einzigeSeite)
            seite->Daten().SetzeUnten(seite->Fuss().Oben);
        trenner.Binden(*seite, einzigeSeite, Tab, 595, 842);
    }
    AufzeichnendeLeinwand leinwand;
    std::unique_ptr<FormularSeite> seite;
    Trennersatz trenner;
};
} // namespace

TEST(Trenner, NurDieLascheFaengtDenZeiger)
{
    Designer d(true);
    const Trenner& kopf = d.trenner.KopfTrenner;
    ASSERT_EQ(kopf.Position, 168);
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

TEST(Trenner, KopftrennerNimmtDieDatenobjekteMitBisZumDatentrenner)
{
    Designer d(true);
    FormularBereich& daten = d.seite->Daten();
    daten.ObjektNeu(std::make_unique<Rechteck>(20, 200, 100, 30, nullptr));
    daten.ObjektNeu(std::make_unique<Rechteck>(20, 250, 100, 50, nullptr));
    // The press selects the separator and deselects every object.
    ASSERT_TRUE(d.trenner.TrennerBearbeiten(Tab + 5, 170));
    EXPECT_EQ(d.trenner.aktuellerTrenner, &d.trenner.KopfTrenner);
    EXPECT_EQ(daten.AnzahlAktiveObjekte(), 0);
    EXPECT_EQ(d.trenner.zDragRahmen.Rechts, 595);

    d.trenner.Ziehen(180);
    EXPECT_EQ(d.seite->Kopf().Unten, 178);
    EXPECT_EQ(daten.Oben, 178);
    EXPECT_EQ(daten.Objekt(0)->VPos, 260);
    EXPECT_EQ(daten.Objekt(1)->VPos, 210);
    // The lowest object (bottom 300) may go down to DatenTrenner at 336.
    d.trenner.Ziehen(400);
    EXPECT_EQ(d.trenner.KopfTrenner.Position, 204);
    EXPECT_EQ(daten.ObjekteUnten(), 336);
    EXPECT_EQ(daten.Unten, 336);
    // Up it stops at the header's lowest object, here its top 0.
    d.trenner.Ziehen(-1000);
    EXPECT_EQ(d.trenner.KopfTrenner.Position, 0);
    EXPECT_EQ(daten.Objekt(1)->VPos, 200 - 168);
}

TEST(Trenner, DatentrennerEinerSeiteBewegtNurDasDatenende)
{
    Designer d(true);
    FormularBereich& daten = d.seite->Daten();
    daten.ObjektNeu(std::make_unique<Rechteck>(20, 200, 100, 30, nullptr));
    ASSERT_TRUE(d.trenner.TrennerBearbeiten(Tab + 5, 336));
    d.trenner.Ziehen(350);
    EXPECT_EQ(daten.Unten, 350);
    EXPECT_EQ(daten.Oben, 168);
    EXPECT_EQ(daten.Objekt(0)->VPos, 200);
    EXPECT_EQ(d.seite->Fuss().Oben, 673);
    // Not above the data area's objects, not below Fusstrenner.
    d.trenner.Ziehen(0);
    EXPECT_EQ(daten.Unten, 230);
    d.trenner.Ziehen(2000);
    EXPECT_EQ(daten.Unten, 673);
}

TEST(Trenner, MehrereSeitenHabenKeinenFusstrenner)
{
    Designer d(false);
    EXPECT_FALSE(d.trenner.Fusstrenner.zAktiv);
    EXPECT_EQ(d.trenner.Fusstrenner.Position, 842);
    EXPECT_FALSE(d.trenner.TrennerBearbeiten(Tab + 5, 842));
    d.leinwand.Aufrufe.clear();
    d.trenner.Fusstrenner.ZeichneDich();
    EXPECT_TRUE(d.leinwand.Aufrufe.isEmpty());
    d.trenner.KopfTrenner.ZeichneDich();
    EXPECT_EQ(d.leinwand.Aufrufe.size(), 11);
    EXPECT_EQ(d.leinwand.Aufrufe.last(), QStringLiteral("Kasten 565 162 40 12 Kopf Arial 9 2"));

    // DatenTrenner moves the footer's top with the data area's bottom; the
    // footer's objects stay on the page.
    FormularBereich& fuss = d.seite->Fuss();
    fuss.ObjektNeu(std::make_unique<Rechteck>(20, 700, 100, 40, nullptr));
    ASSERT_TRUE(d.trenner.TrennerBearbeiten(Tab + 5, 673));
    EXPECT_EQ(d.trenner.aktuellerTrenner, &d.trenner.DatenTrenner);
    d.trenner.Ziehen(683);
    EXPECT_EQ(d.seite->Daten().Unten, 683);
    EXPECT_EQ(fuss.Oben, 683);
    EXPECT_EQ(fuss.Objekt(0)->VPos, 710);
    d.trenner.Ziehen(2000);
    EXPECT_EQ(fuss.Objekt(0)->VPos + fuss.Objekt(0)->Hoehe, 842);
}

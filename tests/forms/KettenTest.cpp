#include "Aufzeichner.h"
#include "Testschueler.h"

#include "forms/FormularBereich.h"
#include "forms/Rechteck.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{
// An object that takes more (or less) room than its design for a student,
// as a table does for its rows.
class Wachsend : public Rechteck
{
public:
    Wachsend(qint64 vPos, qint64 hoehe)
        : Rechteck(0, vPos, 100, hoehe, nullptr)
    {
    }
    void AutoResize(const std::shared_ptr<Schueler>& schueler) override
    {
        Hoehe = HoeheOriginal + Wachstum;
        Rechteck::AutoResize(schueler);
    }
    qint64 Wachstum = 0;
};

void Verbinden(Rechteck& vater, Rechteck& sohn)
{
    vater.VerbindenMitSohn(&sohn);
    sohn.VerbindenMitVater(&vater);
}

// The data area from 100 to 400 with the objects, the first given in front.
struct Datenbereich
{
    template <typename... T>
    explicit Datenbereich(std::unique_ptr<T>... objekte)
        : Bereich(0, 595, 100, 400, nullptr, true)
    {
        (Bereich.FormularObjekte.push_back(std::move(objekte)), ...);
        Bereich.ErzeugeSortierteListe();
    }
    // The tops of the frames printed, in printing order.
    QStringList Rahmen(qint64 versatz, qint64 schueler)
    {
        AufzeichnendesDruckziel ziel;
        Bereich.Drucken(ziel, versatz, schueler, 1, nullptr);
        QStringList tops;
        for (const QString& aufruf : ziel.Aufrufe) {
            if (aufruf.startsWith(QLatin1String("Rahmen")))
                tops << aufruf.section(QLatin1Char(' '), 2, 2);
        }
        return tops;
    }
    FormularBereich Bereich;
};
} // namespace

TEST(Ketten, WachstumSchiebtDieNachfolgerInDerKetteNachUnten)
{
    TestschuelerEinsetzen schueler;
    auto a = std::make_unique<Wachsend>(110, 30);
    auto b = std::make_unique<Wachsend>(150, 30);
    auto c = std::make_unique<Wachsend>(200, 30);
    Wachsend& oben = *a;
    Wachsend& mitte = *b;
    Verbinden(*a, *b);
    Verbinden(*b, *c);
    // In front the bottom one, so the chain is grown in the order of tops,
    // not of the list.
    Datenbereich d(std::move(c), std::move(b), std::move(a));

    oben.Wachstum = 40;
    // Printed back to front: the top one first; 20 is the offset.
    EXPECT_EQ(d.Rahmen(20, 7), (QStringList {QStringLiteral("130"), QStringLiteral("210"), QStringLiteral("260")}));
    EXPECT_EQ(schueler.Liste->Zu(7).Abiturstatistik, 1);
    EXPECT_EQ(schueler.Liste->Zu(7).Kursstatistik, 1);
    EXPECT_EQ(schueler.Liste->Zu(7).Abiturprognose, 0);

    // The middle one grows as well: the bottom one takes both.
    mitte.Wachstum = 10;
    EXPECT_EQ(d.Rahmen(0, 7), (QStringList {QStringLiteral("110"), QStringLiteral("190"), QStringLiteral("250")}));

    // The next student starts again from the design.
    oben.Wachstum = 0;
    mitte.Wachstum = 0;
    EXPECT_EQ(d.Rahmen(0, 8), (QStringList {QStringLiteral("110"), QStringLiteral("150"), QStringLiteral("200")}));

    // A smaller object pushes nobody up.
    oben.Wachstum = -20;
    EXPECT_EQ(d.Rahmen(0, 8), (QStringList {QStringLiteral("110"), QStringLiteral("150"), QStringLiteral("200")}));
}

TEST(Ketten, ZweiVorgaengerSchiebenUmDenGroesserenSchub)
{
    TestschuelerEinsetzen schueler;
    auto links = std::make_unique<Wachsend>(110, 20);
    auto rechts = std::make_unique<Wachsend>(120, 20);
    auto unten = std::make_unique<Wachsend>(200, 20);
    auto frei = std::make_unique<Wachsend>(160, 20);
    links->Wachstum = 25;
    rechts->Wachstum = 10;
    Verbinden(*links, *unten);
    Verbinden(*rechts, *unten);
    Datenbereich d(std::move(links), std::move(rechts), std::move(unten), std::move(frei));
    // Back to front: the free object keeps its place although the left one
    // now overlaps it.
    EXPECT_EQ(
        d.Rahmen(0, 1),
        (QStringList {QStringLiteral("160"), QStringLiteral("225"), QStringLiteral("120"), QStringLiteral("110")}));
}

TEST(Ketten, GrenzenFolgenDenNachbarn)
{
    Rechteck vater(0, 100, 50, 30, nullptr);
    Rechteck r(0, 150, 50, 30, nullptr);
    Rechteck sohn(0, 220, 50, 30, nullptr);
    Rechteck allein(0, 0, 10, 10, nullptr);
    EXPECT_EQ(allein.UntereGrenze(400), 400);
    EXPECT_EQ(allein.ObereGrenze(100), 100);
    EXPECT_FALSE(allein.HatAktiveVerbindungen());

    Verbinden(vater, r);
    Verbinden(r, sohn);
    vater.Aktiv = false;
    r.Aktiv = false;
    sohn.Aktiv = false;
    EXPECT_EQ(r.UntereGrenze(400), 220);
    EXPECT_EQ(r.ObereGrenze(100), 130);
    EXPECT_FALSE(r.HatAktiveVerbindungen());
    EXPECT_TRUE(vater.BereitsVerbunden(&r));
    EXPECT_FALSE(r.BereitsVerbunden(&vater));

    sohn.Aktiv = true;
    EXPECT_TRUE(r.HatAktiveVerbindungen());
    EXPECT_EQ(r.UntereNichtAktiveGrenze(400), 400);
    EXPECT_EQ(r.ObereNichtAktiveGrenze(100), 130);
}

TEST(Ketten, TrennenLoestBeideSeiten)
{
    Rechteck a(0, 0, 10, 10, nullptr);
    Rechteck b(0, 20, 10, 10, nullptr);
    Rechteck c(0, 40, 10, 10, nullptr);
    Verbinden(a, b);
    Verbinden(b, c);
    // Twice the same son: one deletion removes both entries.
    b.VerbindenMitSohn(&c);
    EXPECT_EQ(b.VerbNachfolger.size(), 2U);
    b.VerbindungSohnLoeschen(&c);
    EXPECT_TRUE(b.VerbNachfolger.empty());
    b.VerbindenMitSohn(&c);

    b.VerbindungenTrennen();
    EXPECT_TRUE(a.VerbNachfolger.empty());
    EXPECT_TRUE(c.VerbVorgaenger.empty());
    EXPECT_TRUE(b.VerbNachfolger.empty());
    EXPECT_TRUE(b.VerbVorgaenger.empty());
    EXPECT_FALSE(a.BereitsVerbunden(&c));
}

TEST(Ketten, DruckInGeraeteeinheitenMitRaendern)
{
    // 144 dots per inch: two units per point; margins 30 left, 40 top.
    AufzeichnendesDruckziel ziel(144, 30, 40);
    Rechteck r(100, 200, 50, 20, nullptr);
    r.Linienbreite = 5;
    r.Drucken(ziel, 60, nullptr, 0, nullptr);
    EXPECT_EQ(ziel.Aufrufe,
              (QStringList {QStringLiteral("Fuellung 140 440 100 40 #ffffff"),
                            QStringLiteral("Rahmen 140 440 100 40 5 #000000")}));

    // A transparent line: no background, a line from HPos to HPos + Breite.
    ziel.Aufrufe.clear();
    Rechteck linie(100, 200, 50, 0, nullptr);
    linie.Transparent = true;
    linie.Drucken(ziel, 0, nullptr, 0, nullptr);
    EXPECT_EQ(ziel.Aufrufe, QStringList {QStringLiteral("Linie 140 320 240 320 1 #000000")});

    // Positions round down, also left of the margin.
    FormularDruckziel drittel(nullptr, 100, 100, 1, 1);
    EXPECT_EQ(drittel.HorResPoint(-1), -2);
    EXPECT_EQ(drittel.VerResPoint(10), 13);
}

TEST(Ketten, DruckzielMaltAufDenMaler)
{
    QImage bild(200, 200, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        // 144 dots per inch, margin 10 points on both sides.
        FormularDruckziel ziel(&maler, 144, 144, 10, 10);
        Rechteck r(20, 30, 40, 20, nullptr);
        r.HintergrundFarbe = QColor(0, 0, 255);
        r.Drucken(ziel, 0, nullptr, 0, nullptr);
    }
    // The fill covers x 20 to 100 and y 40 to 80.
    EXPECT_EQ(bild.pixelColor(50, 60), QColor(0, 0, 255));
    EXPECT_EQ(bild.pixelColor(19, 60), QColor(Qt::white));
    EXPECT_EQ(bild.pixelColor(50, 81), QColor(Qt::white));
}

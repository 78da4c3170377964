#include "core/Datenstrom.h"
#include "forms/FormularSeite.h"

#include <gtest/gtest.h>

namespace
{
QByteArray Geschrieben(FormularSeite& seite)
{
    QByteArray bytes;
    Datenstrom strom(&bytes);
    EXPECT_TRUE(seite.Speichern(strom)) << qPrintable(strom.Fehlermeldung());
    return bytes;
}

void Verbinden(Rechteck* vater, Rechteck* sohn)
{
    vater->VerbindenMitSohn(sohn);
    sohn->VerbindenMitVater(vater);
}

// A page with objects in every area and a chain in the data area.
std::unique_ptr<FormularSeite> Beispielseite()
{
    auto seite = FormularSeite::ErsteSeite(595, 842, nullptr);
    seite->Kopf().ObjektNeu(std::make_unique<Rechteck>(20, 20, 200, 40, nullptr));
    for (const qint64 v : {300, 250, 180})
        seite->Daten().ObjektNeu(std::make_unique<Rechteck>(20, v, 200, 30, nullptr));
    Verbinden(seite->Daten().Objekt(0), seite->Daten().Objekt(1));
    Verbinden(seite->Daten().Objekt(0), seite->Daten().Objekt(2));
    Verbinden(seite->Daten().Objekt(1), seite->Daten().Objekt(2));
    seite->Fuss().ObjektNeu(std::make_unique<Rechteck>(20, 700, 555, 0, nullptr));
    return seite;
}

struct Kante
{
    qint64 Links, Rechts, Oben, Unten;
    bool operator==(const Kante&) const = default;
};

Kante KanteVon(const FormularBereich& b)
{
    return {b.Links, b.Rechts, b.Oben, b.Unten};
}

// Notes every rename it is told of.
class Merker : public Rechteck
{
public:
    Merker(QStringList& protokoll, const QString& name)
        : Rechteck(0, 0, 10, 10, nullptr)
        , zProtokoll(protokoll)
        , zName(name)
    {
    }
    void TextBausteinNeuBenennen(const QString& alt, const QString& neu) override
    {
        zProtokoll << zName + QLatin1Char(':') + alt + QLatin1Char('>') + neu;
    }

private:
    QStringList& zProtokoll;
    QString zName;
};
} // namespace

TEST(FormularSeite, NeueSeiteTeiltNachFuenfteln)
{
    const auto seite = FormularSeite::ErsteSeite(595, 842, nullptr);
    EXPECT_EQ(KanteVon(seite->Kopf()), (Kante {0, 595, 0, 168}));
    EXPECT_EQ(KanteVon(seite->Daten()), (Kante {0, 595, 168, 336}));
    // 336 to 673 belongs to no area.
    EXPECT_EQ(KanteVon(seite->Fuss()), (Kante {0, 595, 673, 842}));
    EXPECT_FALSE(seite->Kopf().IstDatenbereich);
    EXPECT_TRUE(seite->Daten().IstDatenbereich);
    EXPECT_FALSE(seite->Fuss().IstDatenbereich);

    const auto glatt = FormularSeite::ErsteSeite(595, 840, nullptr);
    EXPECT_EQ(glatt->Daten().Oben, 168);
    EXPECT_EQ(glatt->Daten().Unten, 336);
    EXPECT_EQ(glatt->Fuss().Oben, 672);

    seite->Daten().SetzeUnten(500);
    const auto folge = FormularSeite::Folgeseite(*seite, nullptr);
    EXPECT_EQ(KanteVon(folge->Daten()), (Kante {0, 595, 168, 500}));
    EXPECT_EQ(KanteVon(folge->Fuss()), (Kante {0, 595, 673, 842}));
    EXPECT_EQ(folge->Daten().AnzahlObjekte(), 0);
}

TEST(FormularSeite, LeereSeiteHatSechsunddreissigBytes)
{
    const auto seite = FormularSeite::ErsteSeite(595, 842, nullptr);
    EXPECT_EQ(Geschrieben(*seite).size(), 36);
}

TEST(FormularSeite, SeiteWirdGelesenWieGeschrieben)
{
    const auto seite = Beispielseite();
    const QByteArray bytes = Geschrieben(*seite);
    Datenstrom strom(bytes);
    FormularSeite gelesen(13, strom, nullptr);
    ASSERT_TRUE(strom.Ok()) << qPrintable(strom.Fehlermeldung());
    EXPECT_TRUE(strom.AmEnde());
    EXPECT_FALSE(gelesen.Kopf().IstDatenbereich);
    EXPECT_TRUE(gelesen.Daten().IstDatenbereich);
    EXPECT_FALSE(gelesen.Fuss().IstDatenbereich);
    EXPECT_EQ(KanteVon(gelesen.Fuss()), (Kante {0, 595, 673, 842}));
    ASSERT_EQ(gelesen.Daten().AnzahlObjekte(), 3);
    const FormularBereich& d = gelesen.Daten();
    EXPECT_EQ(d.Objekt(0)->VerbNachfolger, (std::vector<Rechteck*> {d.Objekt(1), d.Objekt(2)}));
    EXPECT_EQ(d.Objekt(2)->VerbVorgaenger, (std::vector<Rechteck*> {d.Objekt(0), d.Objekt(1)}));
    EXPECT_EQ(gelesen.Fuss().Objekt(0)->Hoehe, 0);
    EXPECT_EQ(Geschrieben(gelesen), bytes);
}

TEST(FormularSeite, JederAbgeschnitteneSatzScheitertSauber)
{
    const QByteArray bytes = Geschrieben(*Beispielseite());
    for (qsizetype laenge = 0; laenge < bytes.size(); ++laenge) {
        Datenstrom strom(bytes.left(laenge));
        const FormularSeite seite(13, strom, nullptr);
        EXPECT_TRUE(strom.Fehler()) << laenge;
        EXPECT_FALSE(strom.Fehlermeldung().isEmpty()) << laenge;
    }
    Datenstrom strom(bytes.left(10));
    const FormularSeite seite(13, strom, nullptr);
    EXPECT_EQ(FormularSeite::Lesefehler(QStringLiteral("Zeugnis.kvf"), strom),
              QStringLiteral("Das Formular »Zeugnis.kvf« kann nicht gelesen werden. ") + strom.Fehlermeldung());
}

TEST(FormularSeite, BausteinAufrufeGehenVonKopfBisFuss)
{
    QStringList protokoll;
    const auto seite = FormularSeite::ErsteSeite(595, 842, nullptr);
    seite->Fuss().ObjektNeu(std::make_unique<Merker>(protokoll, QStringLiteral("Fuß")));
    seite->Daten().ObjektNeu(std::make_unique<Merker>(protokoll, QStringLiteral("Daten 1")));
    seite->Daten().ObjektNeu(std::make_unique<Merker>(protokoll, QStringLiteral("Daten 0")));
    seite->Kopf().ObjektNeu(std::make_unique<Merker>(protokoll, QStringLiteral("Kopf")));
    seite->TextBausteinNeuBenennen(QStringLiteral("alt"), QStringLiteral("neu"));
    EXPECT_EQ(protokoll,
              (QStringList {QStringLiteral("Kopf:alt>neu"), QStringLiteral("Daten 0:alt>neu"),
                            QStringLiteral("Daten 1:alt>neu"), QStringLiteral("Fuß:alt>neu")}));
}

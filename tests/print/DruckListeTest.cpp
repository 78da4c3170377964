#include "DruckFixtur.h"

#include "core/HilfsmittelDatum.h"
#include "print/DruckListe.h"

#include <QDateTime>
#include <QFont>
#include <QTableWidgetItem>

#include <algorithm>

namespace
{
// At 300 dpi with a font of 10 and rows of 14 points: F 41, S 58, G 20, the
// head (no table heading) K 61; the rule under the heading row lies at 139 and
// a page of usable height 3259 holds 53 rows.
constexpr qint64 F = 41;
constexpr qint64 S = 58;
constexpr qint64 G = 20;
constexpr qint64 K = 61;

DruckListenVorlage Vorlage()
{
    DruckListenVorlage vorlage;
    vorlage.Spalten = {{100, 1, QStringLiteral("Name")}, {200, 2, QString()}, {50, 3, QStringLiteral("Kurs")}};
    vorlage.Schriftart = QStringLiteral("Arial");
    vorlage.Schriftgroesse = 10;
    vorlage.ReihenHoehe = 14;
    vorlage.LinienVertikal = true;
    vorlage.LinienHorizontal = true;
    return vorlage;
}

class DruckListeTest : public DruckFixtur
{
protected:
    void SetUp() override
    {
        DruckFixtur::SetUp();
        Starten(drucker);
        vorlage = Vorlage();
    }

    // Rows "Z<r>-<c>" in the template's columns, every cell unmarked (white),
    // as the list windows fill them.
    void Fuellen(int zeilen)
    {
        liste.VorlageEinrichten(vorlage);
        liste.MarkierungsfarbeInit(0, liste.columnCount() - 2);
        liste.setRowCount(zeilen);
        for (int r = 0; r < zeilen; ++r) {
            liste.setItem(r, 0, new QTableWidgetItem(QStringLiteral("key%1").arg(r)));
            for (int c = 1; c < liste.columnCount(); ++c) {
                liste.setItem(r, c, new QTableWidgetItem(QStringLiteral("Z%1-%2").arg(r).arg(c)));
                liste.MarkierungsfarbeSetzen(r, c - 1, Qt::white);
            }
        }
    }
    void Drucken(const QString& titel = QStringLiteral("Liste"), bool mitDatum = false)
    {
        liste.DruckeDich(drucker, vorlage, titel, mitDatum);
    }
    // The first text drawn below the head: the first cell printed.
    QString ErsteZelle(int seite) const
    {
        for (const Aufruf& a : Dialoge->Aufgezeichnet->AufSeite(seite))
            if ((a.art == Aufruf::TextGekuerzt) && a.text.startsWith(u'Z'))
                return a.text;
        return QString();
    }
    QList<Aufruf> TexteAufSeite(int seite) const
    {
        QList<Aufruf> texte;
        for (const Aufruf& a : Dialoge->Aufgezeichnet->AufSeite(seite))
            if (a.art == Aufruf::TextGekuerzt)
                texte.append(a);
        return texte;
    }

    Drucker drucker;
    DruckListenVorlage vorlage;
    DruckListe liste;
};

struct ProSeite
{
    qint64 zeilenhoehe, oben, hoehe, zeilen;
};

TEST(DruckListeZeilenProSeite, AbgerundetUndMindestensEineZeile)
{
    const ProSeite faelle[] = {
        {58, 139, 3259, 53}, {50, 200, 1200, 20}, {50, 200, 1249, 20}, {58, 139, 100, 1},
        {0, 139, 3259, 1},   {-5, 139, 3259, 1},  {58, 3259, 3259, 1},
    };
    for (const ProSeite& fall : faelle)
        EXPECT_EQ(DruckListe::ZeilenProSeite(fall.zeilenhoehe, fall.oben, fall.hoehe), fall.zeilen)
            << fall.zeilenhoehe << ", " << fall.oben << ", " << fall.hoehe;
}

TEST_F(DruckListeTest, SpaltenAusDenBreitenangaben)
{
    Fuellen(1);
    vorlage.Spalten << DruckListenVorlage::Spalte {60, 3, QStringLiteral("D")}
                    << DruckListenVorlage::Spalte {60, 2, QStringLiteral("E")}
                    << DruckListenVorlage::Spalte {60, 1, QStringLiteral("F")};
    liste.VorlageEinrichten(vorlage);
    // Template 530 points = 2208 units. 100 pt = 416; 50% = 1104; "x" and 0
    // are left out; each star stands for (2208 - 1520) / 2 star columns = 344.
    liste.SpaltenBreitenSetzen(QStringLiteral("0,100,50%,x,0,2*,1*"));
    EXPECT_EQ(liste.SpaltenAuswerten(vorlage, drucker), 3);
    EXPECT_EQ(liste.Spalte(), (QList<qint64> {1, 2, 5, 6}));
    EXPECT_EQ(liste.Spaltenbreite(), (QList<qint64> {416, 1104, 688, 344}));
    EXPECT_EQ(liste.Startpunkte(), (QList<qint64> {0, 416, 1520, 2208}));
    EXPECT_EQ(liste.Ausrichtung(), (QList<qint64> {1, 2, 2, 1}));
    EXPECT_EQ(liste.HeaderName(),
              (QStringList {QStringLiteral("Name"), QStringLiteral(" "), QStringLiteral("E"), QStringLiteral("F")}));
}

TEST_F(DruckListeTest, LeereListeDruecktNichts)
{
    Fuellen(0);
    Drucken();
    EXPECT_TRUE(Aufgezeichnet().Aufrufe.isEmpty());
}

TEST_F(DruckListeTest, OhneGedruckteSpalteDruecktNichts)
{
    Fuellen(5);
    liste.SpaltenBreitenSetzen(QStringLiteral("0,0,0,0"));
    Drucken();
    EXPECT_TRUE(Aufgezeichnet().Aufrufe.isEmpty());
}

TEST_F(DruckListeTest, SeitenlayoutVonTitelKopfzeileUndZeilen)
{
    Fuellen(2);
    Drucken(QStringLiteral("Kursliste"));
    const QList<Aufruf> texte = TexteAufSeite(1);
    ASSERT_EQ(texte.size(), 1 + 3 + 2 * 3);
    EXPECT_EQ(texte[0].text, QStringLiteral("Kursliste"));
    EXPECT_EQ(texte[0].x, 8);
    EXPECT_EQ(texte[0].y, F);
    EXPECT_EQ(texte[0].grenze, 2550 - 16);
    EXPECT_EQ(texte[0].groesse, F);

    const qint64 kopfGrundlinie = 110; // trunc(61 + 41 + 17 / 2)
    EXPECT_EQ(texte[1].text, QStringLiteral("Name"));
    EXPECT_EQ(texte[1].y, kopfGrundlinie);
    EXPECT_TRUE(texte[1].fett);
    EXPECT_EQ(texte[2].text, QStringLiteral(" ")) << "eine leere Überschrift druckt sich als Leerzeichen";
    EXPECT_EQ(texte[2].x, 416 + 8 + (833 - 16 - 10) / 2) << "Überschriften stehen in der Mitte";

    EXPECT_EQ(texte[4].text, QStringLiteral("Z0-1"));
    EXPECT_EQ(texte[4].y, kopfGrundlinie + G + S);
    EXPECT_FALSE(texte[4].fett);
    EXPECT_EQ(texte[6].text, QStringLiteral("Z0-3"));
    EXPECT_EQ(texte[6].x, 416 + 833 + 208 - 8 - 40) << "rechtsbündig nach der Vorlage";
    EXPECT_EQ(texte[7].text, QStringLiteral("Z1-1"));
    EXPECT_EQ(texte[7].y, kopfGrundlinie + G + 2 * S);

    // The rule under the heading row, drawn whatever the grid.
    const QList<Aufruf> linien = Aufgezeichnet().Nur(Aufruf::Linie);
    const auto regel = std::find_if(linien.begin(), linien.end(),
                                    [](const Aufruf& a) { return a.y == K + S + G && a.y2 == K + S + G; });
    ASSERT_NE(regel, linien.end());
    EXPECT_EQ(regel->x, 0);
    EXPECT_EQ(regel->x2, 416 + 833 + 208);
}

TEST_F(DruckListeTest, SeitenumbruchNachDreiundfuenfzigZeilen_SeitenangabeOhneLeerzeichen)
{
    Fuellen(120);
    Drucken(QStringLiteral("Kursliste"));
    EXPECT_EQ(Aufgezeichnet().Nur(Aufruf::Seite).size(), 2) << "nach der letzten Zeile beginnt keine Seite";
    EXPECT_EQ(ErsteZelle(1), QStringLiteral("Z0-1"));
    EXPECT_EQ(ErsteZelle(2), QStringLiteral("Z53-1"));
    EXPECT_EQ(ErsteZelle(3), QStringLiteral("Z106-1"));
    for (int seite : {2, 3}) {
        const QList<Aufruf> texte = TexteAufSeite(seite);
        ASSERT_GE(texte.size(), 2);
        EXPECT_EQ(texte[0].text, QStringLiteral("Seite%1").arg(seite));
        EXPECT_EQ(texte[1].text, QStringLiteral("Kursliste"));
        EXPECT_EQ(texte[1].grenze, 2550 - 60 - 16) << "der Titel lässt der Seitenangabe Platz";
    }
}

TEST_F(DruckListeTest, SeitenbereichAbSeiteDreiZaehltSeineBlaetterSelbst)
{
    Fuellen(250);
    Aufgezeichnet().Erste = 3;
    Aufgezeichnet().Letzte = 4;
    Drucken(QStringLiteral("Kursliste"));
    EXPECT_EQ(Aufgezeichnet().Nur(Aufruf::Seite).size(), 1);
    EXPECT_EQ(ErsteZelle(1), QStringLiteral("Z106-1"));
    EXPECT_EQ(TexteAufSeite(1)[0].text, QStringLiteral("Kursliste")) << "das erste Blatt trägt keine Seitenangabe";
    EXPECT_EQ(TexteAufSeite(2)[0].text, QStringLiteral("Seite2"));
    EXPECT_EQ(TexteAufSeite(2).last().text, QStringLiteral("Z211-3"));
}

TEST_F(DruckListeTest, ZeileDieGenauAnDieNutzhoeheReichteBeendetDieSeite)
{
    class NiedrigerDrucker : public Drucker
    {
    public:
        qint64 DruckHoehe() const override { return K + S + G + 4 * S; }
    } niedrig;
    Starten(niedrig);
    Fuellen(7);
    liste.DruckeDich(niedrig, vorlage, QStringLiteral("Liste"), false);
    EXPECT_EQ(ErsteZelle(2), QStringLiteral("Z3-1"));
    EXPECT_EQ(ErsteZelle(3), QStringLiteral("Z6-1"));
}

// Columns beyond the width go on a sheet of their own after the sheet of
// the same rows, with the first column again where it leaves room; every
// sheet counts in the page numbers and the page range.
TEST_F(DruckListeTest, SpaltenUeberDieBreiteHinausFolgenAufEigenenBlaettern)
{
    class SchmalerDrucker : public Drucker
    {
    public:
        qint64 DruckBreite() const override { return 1300; }
    } schmal;
    Starten(schmal);
    Fuellen(60);
    liste.DruckeDich(schmal, vorlage, QStringLiteral("Kursliste"), false);
    EXPECT_EQ(Aufgezeichnet().Nur(Aufruf::Seite).size(), 3);
    const auto texte = [this](int seite) {
        QStringList t;
        for (const Aufruf& a : TexteAufSeite(seite))
            t << a.text;
        return t;
    };
    EXPECT_EQ(texte(1).mid(0, 5), (QStringList {"Kursliste", "Name", " ", "Z0-1", "Z0-2"}));
    EXPECT_EQ(texte(2).mid(0, 6),
              (QStringList {"Seite2", "Kursliste (Fortsetzung von Seite 1)", "Name", "Kurs", "Z0-1", "Z0-3"}));
    EXPECT_EQ(ErsteZelle(3), QStringLiteral("Z53-1"));
    EXPECT_EQ(texte(4).mid(1, 1), QStringList {"Kursliste (Fortsetzung von Seite 3)"});
    EXPECT_TRUE(texte(4).contains(QStringLiteral("Z59-3")));
    // The further columns follow the repeated first one on their sheet.
    const QList<Aufruf> zweite = TexteAufSeite(2);
    EXPECT_EQ(zweite[4].x, TexteAufSeite(1)[3].x);
    EXPECT_LT(zweite[5].x, 416 + 208);

    // Pages 2 and 3: the further columns of the first rows, the first of the next.
    Aufgezeichnet().Aufrufe.clear();
    Starten(schmal);
    Aufgezeichnet().Erste = 2;
    Aufgezeichnet().Letzte = 3;
    liste.DruckeDich(schmal, vorlage, QStringLiteral("Kursliste"), false);
    EXPECT_EQ(Aufgezeichnet().Nur(Aufruf::Seite).size(), 1);
    EXPECT_EQ(texte(1).mid(0, 4), (QStringList {"Kursliste (Fortsetzung von Seite 1)", "Name", "Kurs", "Z0-1"}));
    EXPECT_EQ(ErsteZelle(2), QStringLiteral("Z53-1"));
}

// The sheet that continues a row's columns repeats what tells the rows
// apart, as far as it leaves room for the next column: the columns through
// the name columns, else the name columns alone, else the first column.
TEST_F(DruckListeTest, FortsetzungenWiederholenDieSpaltenBisZuDenNamen)
{
    struct Fall
    {
        const char* was;
        bool namen;
        qint64 letzte; // width of the column that goes on the second sheet
        QStringList zweite;
    };
    const Fall faelle[] = {
        {"number and names", true, 200, {"Nr", "Name", "Vorname", "B"}},
        {"the names alone", true, 230, {"Name", "Vorname", "B"}},
        {"no room for the names", true, 250, {"Nr", "B"}},
        {"no name column", false, 200, {"Nr", "B"}},
    };
    // 440 points across: Nr, Name, Vorname and A (430) fill the first sheet.
    class Drucker440 : public Drucker
    {
    public:
        qint64 DruckBreite() const override { return HorResPoint(440); }
    } schmal;
    for (const Fall& f : faelle) {
        vorlage.Spalten = {{30, 1, QStringLiteral("Nr")},
                           {100, 1, QStringLiteral("Name"), f.namen},
                           {100, 1, QStringLiteral("Vorname"), f.namen},
                           {200, 1, QStringLiteral("A")},
                           {f.letzte, 1, QStringLiteral("B")}};
        Aufgezeichnet().Aufrufe.clear();
        Starten(schmal);
        Fuellen(3);
        liste.DruckeDich(schmal, vorlage, QStringLiteral("Liste"), false);
        ASSERT_EQ(Aufgezeichnet().Nur(Aufruf::Seite).size(), 1) << f.was;
        QStringList zweite;
        for (const Aufruf& a : TexteAufSeite(2))
            zweite << a.text;
        EXPECT_EQ(zweite.mid(2, f.zweite.size()), f.zweite) << f.was << " " << zweite.join('|').toStdString();
    }
}

TEST_F(DruckListeTest, GitterNurBeiSenkrechtenLinien)
{
    struct Fall
    {
        bool senkrecht, waagerecht;
        qsizetype linien;
    };
    // With a grid: the head draws 3 left edges, the right edge, top, bottom and
    // the rule; every row 3 left edges, the right edge and its bottom.
    const Fall faelle[] = {{false, true, 1}, {false, false, 1}, {true, false, 7 + 2 * 5}, {true, true, 7 + 2 * 5}};
    for (const Fall& fall : faelle) {
        Aufgezeichnet().Aufrufe.clear();
        vorlage.LinienVertikal = fall.senkrecht;
        vorlage.LinienHorizontal = fall.waagerecht;
        Fuellen(2);
        Drucken();
        EXPECT_EQ(Aufgezeichnet().Nur(Aufruf::Linie).size(), fall.linien)
            << "senkrecht " << fall.senkrecht << ", waagerecht " << fall.waagerecht;
    }
}

TEST_F(DruckListeTest, MarkierungsfarbenFuellenDieZelle_WeissNicht)
{
    Fuellen(2);
    liste.MarkierungsfarbeSetzen(0, 1, Qt::black);
    liste.MarkierungsfarbeSetzen(1, 2, QColor(0xFFCC00));
    Drucken();
    const QList<Aufruf> fuellungen = Aufgezeichnet().Nur(Aufruf::Fuellung);
    ASSERT_EQ(fuellungen.size(), 2);
    EXPECT_EQ(fuellungen[0].farbe, QColor(Qt::black));
    EXPECT_EQ(fuellungen[0].x, 416);
    EXPECT_EQ(fuellungen[0].y, K + S + G);
    EXPECT_EQ(fuellungen[0].x2, 833);
    EXPECT_EQ(fuellungen[0].y2, S);
    EXPECT_EQ(fuellungen[1].farbe, QColor(0xFFCC00));
    EXPECT_EQ(fuellungen[1].x, 416 + 833);
    EXPECT_EQ(fuellungen[1].y, K + S + G + S);
}

TEST_F(DruckListeTest, MarkierungsfarbenAusserhalbDerTabelleWerdenAbgewiesen)
{
    liste.MarkierungsfarbeInit(0, 2);
    EXPECT_EQ(liste.Markierungsfarbe(0, 2), QColor(Qt::black));
    liste.MarkierungsfarbeSetzen(4, 1, Qt::red);
    EXPECT_EQ(liste.Markierungsfarbe(4, 1), QColor(Qt::red)) << "die Tabelle wächst um Zeilen";
    EXPECT_EQ(liste.Markierungsfarbe(3, 0), QColor(Qt::black));
    liste.MarkierungsfarbeSetzen(1, 3, Qt::red);
    liste.MarkierungsfarbeSetzen(-1, 0, Qt::red);
    EXPECT_EQ(liste.Markierungsfarbe(1, 3), QColor(Qt::white)) << "Spalten wachsen nicht";
    EXPECT_EQ(liste.Markierungsfarbe(-1, 0), QColor(Qt::white));

    // Rows the table does not reach print without fill.
    Fuellen(3);
    liste.MarkierungsfarbeInit(0, 0);
    Drucken();
    EXPECT_EQ(Aufgezeichnet().Nur(Aufruf::Fuellung).size(), 1);
}

TEST_F(DruckListeTest, RoteMarkeUndSchriftstilDerZelle)
{
    Fuellen(1);
    liste.item(0, 1)->setData(DruckListe::MarkeRolle, true);
    QFont stil = liste.item(0, 2)->font();
    stil.setItalic(true);
    stil.setUnderline(true);
    liste.item(0, 2)->setFont(stil);
    Drucken();
    const QList<Aufruf> zeile = TexteAufSeite(1).mid(4);
    ASSERT_EQ(zeile.size(), 3);
    EXPECT_EQ(zeile[0].farbe, QColor(255, 0, 0));
    EXPECT_EQ(zeile[1].farbe, QColor(0, 0, 0));
    EXPECT_TRUE(zeile[1].kursiv);
    EXPECT_TRUE(zeile[1].unterstrichen);
    EXPECT_FALSE(zeile[1].fett);
    EXPECT_FALSE(zeile[0].kursiv);
}

TEST_F(DruckListeTest, TitelMitUndOhneDatum)
{
    Fuellen(1);
    Drucken(QStringLiteral("Jahrgang Q1"), false);
    EXPECT_EQ(TexteAufSeite(1)[0].text, QStringLiteral("Jahrgang Q1"));
    Aufgezeichnet().Aufrufe.clear();
    Drucken(QStringLiteral("Jahrgang Q1"), true);
    EXPECT_EQ(TexteAufSeite(1)[0].text,
              QStringLiteral("Jahrgang Q1 - ") + Hilfsmittel::ErzeugeStringAusDateTime(QDateTime::currentDateTime()));
}

TEST_F(DruckListeTest, TabellenueberschriftRuecktDieKopfzeileTiefer)
{
    vorlage.TabellenUeberschrift = QStringLiteral("Leistungskurs Mathematik");
    Fuellen(1);
    Drucken();
    const QList<Aufruf> texte = TexteAufSeite(1);
    ASSERT_GE(texte.size(), 3);
    EXPECT_EQ(texte[1].text, vorlage.TabellenUeberschrift);
    EXPECT_EQ(texte[1].y, 102); // trunc(2.5 × 41)
    EXPECT_EQ(texte[2].text, QStringLiteral("Name"));
    EXPECT_EQ(texte[2].y, 172); // trunc(3 × 41 + 41 + 17 / 2)
    const auto regelBei = [&](qint64 y) {
        const QList<Aufruf> linien = Aufgezeichnet().Nur(Aufruf::Linie);
        return std::any_of(linien.begin(), linien.end(),
                           [&](const Aufruf& a) { return a.y == y && a.y2 == y && a.x == 0; });
    };
    EXPECT_TRUE(regelBei(3 * F + S + G));
    EXPECT_FALSE(regelBei(K + S + G));
}
} // namespace

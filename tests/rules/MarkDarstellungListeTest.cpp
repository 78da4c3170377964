/*
 * Checks the list of display entries in a rule file object and the way the entries named by a set
 * of marks are combined into the look of one cell. The list is sorted by ID on insertion, so
 * positions, search and replacement depend on that order and on the treatment of equal IDs.
 * Searching gives the stored object, while LiefereMarkDarstellung gives a separate copy. The later
 * tests build displays with KursAnzeige and ask KursDarstellung or FachDarstellung for the merged
 * colour, symbol and styles.
 */
#include "rules/APODatei.h"
#include "rules/MarkDarstellung.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
MarkDarstellungPtr Anzeige(qint64 id, const QString& name = {})
{
    return std::make_shared<MarkDarstellung>(id, name);
}

std::vector<qint64> Kennungen(const APODatei& datei)
{
    std::vector<qint64> ids;
    // MarkDarstellungMax is the last position and -1 for an empty list, so the loop then does not
    // run.
    for (qint64 i = 0; i <= datei.MarkDarstellungMax(); ++i)
        ids.push_back(datei.MarkDarstellungZeigen(i)->ID);
    return ids;
}

// A course display: shown for courses, with colour, symbol and the styles given.
MarkDarstellungPtr KursAnzeige(qint64 id, QColor farbe, const QString& zeichen, bool fett, bool kursiv)
{
    auto d = Anzeige(id);
    d->KurseDarstellen = true;
    // An invalid QColor stands for a display without colour; Farbe then keeps the value from the
    // constructor.
    d->FarbeAnzeigen = farbe.isValid();
    if (farbe.isValid())
        d->Farbe = farbe;
    // An empty symbol switches the flag off, so that a merge can take the symbol from another
    // display.
    d->KursZeichenAnzeigen = !zeichen.isEmpty();
    d->KursZeichen = zeichen;
    d->fett = fett;
    d->kursiv = kursiv;
    return d;
}
} // namespace

TEST(MarkDarstellungListe, AnfuegenOrdnetNachIDUndBehaeltGleicheInIhrerReihenfolge)
{
    APODatei datei;
    const auto erste5 = Anzeige(5, QStringLiteral("erste"));
    const auto zweite5 = Anzeige(5, QStringLiteral("zweite"));
    // The IDs arrive as 5, 2, 5, 9, 1. A new entry goes behind those with the same ID, so erste5
    // ends at position 2 and zweite5 at 3.
    for (const auto& d : {erste5, Anzeige(2), zweite5, Anzeige(9), Anzeige(1)})
        datei.MarkDarstellungAnfuegen(d);
    EXPECT_EQ(Kennungen(datei), (std::vector<qint64> {1, 2, 5, 5, 9}));
    EXPECT_EQ(datei.MarkDarstellungZeigen(2), erste5);
    EXPECT_EQ(datei.MarkDarstellungZeigen(3), zweite5);
    // The search hands out the stored object, the first of equal IDs.
    EXPECT_EQ(datei.MarkDarstellungSuchen(5), erste5);
    EXPECT_EQ(datei.MarkDarstellungSuchen(7), nullptr);
    // A single entry with the ID is enough for true.
    EXPECT_TRUE(datei.MarkDarstellungDoppelt(9));
    EXPECT_FALSE(datei.MarkDarstellungDoppelt(7));
}

TEST(MarkDarstellungListe, SetzenErsetztNurDieErsteMitGleicherID)
{
    APODatei datei;
    const auto erste5 = Anzeige(5, QStringLiteral("erste"));
    const auto zweite5 = Anzeige(5, QStringLiteral("zweite"));
    for (const auto& d : {Anzeige(2), erste5, zweite5})
        datei.MarkDarstellungAnfuegen(d);
    const auto neu = Anzeige(5, QStringLiteral("neu"));
    // In the list 2, 5, 5 the first 5 is at position 1. The passed object itself is stored there,
    // not a copy.
    datei.SetzeMarkDarstellung(neu);
    EXPECT_EQ(datei.MarkDarstellungZeigen(1), neu);
    EXPECT_EQ(datei.MarkDarstellungZeigen(2), zweite5);

    // An ID without display changes nothing, the length neither.
    datei.SetzeMarkDarstellung(Anzeige(7));
    EXPECT_EQ(Kennungen(datei), (std::vector<qint64> {2, 5, 5}));
}

TEST(MarkDarstellungListe, PositionenAusserhalbDerListe)
{
    APODatei datei;
    EXPECT_EQ(datei.MarkDarstellungMax(), -1);
    EXPECT_EQ(datei.MarkDarstellungZeigen(0), nullptr);
    datei.MarkDarstellungAnfuegen(Anzeige(3));
    EXPECT_EQ(datei.MarkDarstellungZeigen(-1), nullptr);
    EXPECT_EQ(datei.MarkDarstellungZeigen(1), nullptr);
    // With one entry only position 0 exists. Deleting at 1 or -1 is ignored without an exception.
    datei.MarkDarstellungLoeschen(1);
    datei.MarkDarstellungLoeschen(-1);
    EXPECT_EQ(datei.MarkDarstellungMax(), 0);
    datei.MarkDarstellungLoeschen(0);
    EXPECT_EQ(datei.MarkDarstellungMax(), -1);
}

TEST(MarkDarstellungListe, LiefereGibtEineGetrennteKopie)
{
    APODatei datei;
    auto d = KursAnzeige(4, QColor(1, 2, 3), QStringLiteral("*"), true, true);
    d->FachZeichen = QStringLiteral("F");
    datei.MarkDarstellungAnfuegen(d);
    const auto kopie = datei.LiefereMarkDarstellung(4);
    ASSERT_NE(kopie, nullptr);
    EXPECT_NE(kopie, d);
    EXPECT_EQ(kopie->Farbe, QColor(1, 2, 3));
    EXPECT_EQ(kopie->FachZeichen, QStringLiteral("F"));
    // A second pointer to the stored object would change the list here as well.
    kopie->fett = false;
    EXPECT_TRUE(datei.MarkDarstellungSuchen(4)->fett);
    // No display is invented for an ID without one.
    EXPECT_EQ(datei.LiefereMarkDarstellung(8), nullptr);
}

TEST(MarkDarstellungListe, ErsteMarkNummer)
{
    // The file has no displays, so the results depend on the set alone.
    const APODatei datei;
    struct Fall
    {
        QString menge;
        qint64 erwartet;
    };
    // The smallest identifier wins, not the first in the text: ,30,4,17, gives 4. Since 0 is a
    // valid result, -1 marks a set without identifier. Reading 07 as 7 would give 7 instead of 9.
    const Fall faelle[] = {
        {QStringLiteral(","), -1},
        {QStringLiteral(",12,5,"), 5},
        {QStringLiteral(",0,"), 0},
        {QStringLiteral(",30,4,17,"), 4},
        // Elements that are no plain identifier are passed over.
        {QStringLiteral(",x,07,-1,9,"), 9},
        {QStringLiteral(",x,y,"), -1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(datei.ErsteMarkNummer(Menge(f.menge)), f.erwartet) << f.menge.toStdString();
}

TEST(MarkDarstellungListe, KursDarstellungNimmtFarbeUndZeichenVonDerHoechstenMarkierung)
{
    APODatei datei;
    datei.MarkDarstellungAnfuegen(KursAnzeige(9, QColor(0, 128, 0), QStringLiteral("#"), false, true));
    datei.MarkDarstellungAnfuegen(KursAnzeige(10, QColor(0, 0, 200), {}, true, false));
    const Menge m(QStringLiteral("10,9"));
    // Display 10 wins the colour over 9, although as text 9 would sort behind 10. It has no
    // symbol, so # comes from 9, and the styles add up: bold from 10, italic from 9.
    const Darstellung d = datei.KursDarstellung(m);
    EXPECT_EQ(d.Farbe, QColor(0, 0, 200));
    EXPECT_EQ(d.Zeichen, QStringLiteral("#"));
    EXPECT_TRUE(d.kursiv);
    EXPECT_TRUE(d.fett);
    EXPECT_FALSE(d.unterstrichen);
    EXPECT_FALSE(d.geklammert);
    // The set itself is not changed.
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",10,9,"));
}

TEST(MarkDarstellungListe, LeereMengeUndUnbekannteMarkierungenGebenDieGrunddarstellung)
{
    APODatei datei;
    datei.MarkDarstellungAnfuegen(KursAnzeige(3, QColor(9, 9, 9), QStringLiteral("!"), true, true));
    // An empty set, two IDs without display and an element that is no number. Display 3 has
    // colour, symbol and styles switched on, so it would show if it were applied.
    for (const QString& menge : {QStringLiteral(","), QStringLiteral("7,8"), QStringLiteral("x")}) {
        for (const Darstellung& d : {datei.KursDarstellung(Menge(menge)), datei.FachDarstellung(Menge(menge))}) {
            EXPECT_EQ(d.Zeichen, QString()) << menge.toStdString();
            EXPECT_FALSE(d.fett || d.kursiv || d.unterstrichen || d.geklammert) << menge.toStdString();
            EXPECT_EQ(d.Farbe, QColor(255, 255, 255)) << menge.toStdString();
        }
    }
}

TEST(MarkDarstellungListe, DieArtDerZelleEntscheidetObEineDarstellungGilt)
{
    APODatei datei;
    auto d = KursAnzeige(6, QColor(200, 0, 0), QStringLiteral("K"), true, false);
    // KurseDarstellen and FachDarstellen decide whether a kind of cell uses the display at all.
    // With the first off, the course cell stays white and plain although K and its flag are set;
    // the subject cell takes F, not K.
    d->KurseDarstellen = false;
    d->FachDarstellen = true;
    d->FachZeichenAnzeigen = true;
    d->FachZeichen = QStringLiteral("F");
    datei.MarkDarstellungAnfuegen(d);
    const Menge m(QStringLiteral("6"));

    const Darstellung kurs = datei.KursDarstellung(m);
    EXPECT_EQ(kurs.Farbe, QColor(255, 255, 255));
    EXPECT_EQ(kurs.Zeichen, QString());
    EXPECT_FALSE(kurs.fett);

    const Darstellung fach = datei.FachDarstellung(m);
    EXPECT_EQ(fach.Farbe, QColor(200, 0, 0));
    EXPECT_EQ(fach.Zeichen, QStringLiteral("F"));
    EXPECT_TRUE(fach.fett);
}

TEST(MarkDarstellungListe, OhneFarbeZaehlenNurZeichenUndStil)
{
    APODatei datei;
    auto farbig = KursAnzeige(1, QColor(10, 20, 30), QStringLiteral("a"), false, false);
    auto blass = KursAnzeige(2, QColor(), QStringLiteral("b"), false, false);
    blass->Farbe = QColor(99, 99, 99); // kept, but not shown
    blass->unterstrichen = true;
    blass->geklammert = true;
    datei.MarkDarstellungAnfuegen(farbig);
    datei.MarkDarstellungAnfuegen(blass);
    // Display 2 supplies the symbol ahead of display 1, but its colour flag is off, so the colour
    // comes from 1 and not from the stored 99, 99, 99.
    const Darstellung d = datei.KursDarstellung(Menge(QStringLiteral("2,1")));
    EXPECT_EQ(d.Farbe, QColor(10, 20, 30));
    EXPECT_EQ(d.Zeichen, QStringLiteral("b"));
    EXPECT_TRUE(d.unterstrichen);
    EXPECT_TRUE(d.geklammert);
}

/*
 * Tests an area of a form: its byte layout when written and read, and how it keeps objects,
 * connections, selection and the frame around the selected objects consistent. Small helpers
 * assemble area records by hand, so written bytes can be compared and damaged ones fed to the
 * reader. Damage shows in the stream's error state, and the area then holds no objects. Many tests
 * depend on ObjektNeu putting each new object in front, at index 0.
 */
#include "core/Datenstrom.h"
#include "forms/FormularBereich.h"

#include <QDataStream>

#include <gtest/gtest.h>

namespace
{
// The record comes from Rechteck itself, so these tests fix the layout around the rectangles but
// not the rectangles' own bytes. Records differ only in the vertical position v.
QByteArray RE(qint64 v)
{
    QByteArray bytes;
    Datenstrom strom(&bytes);
    Rechteck(10, v, 100, 30, nullptr).Speichern(strom);
    return bytes;
}

// One length byte precedes the text, which limits it to 255 bytes. The tests use it for record
// identifiers with nothing behind them.
QByteArray PString(const QByteArray& text)
{
    return QByteArray(1, static_cast<char>(text.size())) + text;
}

// An area record put together by hand: the edges 0, 595, 168, 336, the
// records, and the connections block with the sets as given, each with a
// 16-bit length (or one byte for the old form).
QByteArray Bereichssatz(qint16 letzter, const QList<QByteArray>& saetze, const QList<QByteArray>& mengen,
                        bool alteMengen = false)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, and the reader expects that. The last number is
    // the highest object index, not a count, so an area with two records passes 1.
    s << qint16(0) << qint16(595) << qint16(168) << qint16(336) << letzter;
    for (const QByteArray& satz : saetze)
        s.writeRawData(satz.constData(), static_cast<int>(satz.size()));
    s << qint16(mengen.size() - 1);
    for (const QByteArray& menge : mengen) {
        if (alteMengen)
            s << quint8(menge.size());
        else
            s << qint16(menge.size());
        // Raw writing adds nothing; the stream operator for QByteArray would put a 32-bit length
        // in front.
        s.writeRawData(menge.constData(), static_cast<int>(menge.size()));
    }
    return bytes;
}

QByteArray Geschrieben(FormularBereich& bereich)
{
    QByteArray bytes;
    Datenstrom strom(&bytes);
    EXPECT_TRUE(bereich.Speichern(strom)) << qPrintable(strom.Fehlermeldung());
    return bytes;
}

// A data area read from the bytes, with the stream that read it.
struct Gelesen
{
    Gelesen(const QByteArray& bytes, qint64 version)
        : strom(bytes)
        , bereich(std::make_unique<FormularBereich>(version, strom, nullptr, true))
    {
    }
    // Must stay declared before bereich: members are initialised in this order, and the area reads
    // from the stream while it is constructed.
    Datenstrom strom;
    std::unique_ptr<FormularBereich> bereich;
};
} // namespace

TEST(FormularBereich, LeererBereichBrauchtZwoelfBytes)
{
    FormularBereich bereich(0, 595, 168, 336, nullptr, false);
    // Six 16-bit numbers: 0, 595 (0253), 168 (00a8) and 336 (0150), then -1 twice, as highest
    // index of the objects and of the connection sets.
    EXPECT_EQ(Geschrieben(bereich).toHex(), QByteArray("0000025300a80150ffffffff"));
}

TEST(FormularBereich, VerbindungenWerdenHinterDenObjektenGespeichert)
{
    FormularBereich bereich(0, 595, 168, 336, nullptr, true);
    bereich.ObjektNeu(std::make_unique<Rechteck>(10, 250, 100, 30, nullptr));
    bereich.ObjektNeu(std::make_unique<Rechteck>(10, 200, 100, 30, nullptr));
    // The new object stands in front: the one at 200 is object 0.
    Rechteck* vorne = bereich.Objekt(0);
    Rechteck* hinten = bereich.Objekt(1);
    vorne->VerbindenMitSohn(hinten);
    hinten->VerbindenMitVater(vorne);
    const QByteArray bytes = Geschrieben(bereich);
    // Only successors are stored: object 0 names object 1, and object 1 names none. The
    // predecessor checked below is therefore rebuilt while reading.
    EXPECT_EQ(bytes, Bereichssatz(1, {RE(200), RE(250)}, {",1,", ","}));

    Gelesen lesen(bytes, 13);
    ASSERT_TRUE(lesen.strom.Ok()) << qPrintable(lesen.strom.Fehlermeldung());
    EXPECT_TRUE(lesen.strom.AmEnde());
    const auto& gelesen = lesen.bereich;
    ASSERT_EQ(gelesen->AnzahlObjekte(), 2);
    EXPECT_EQ(gelesen->Objekt(0)->VPos, 200);
    EXPECT_EQ(gelesen->Objekt(0)->VerbNachfolger, std::vector<Rechteck*> {gelesen->Objekt(1)});
    EXPECT_EQ(gelesen->Objekt(1)->VerbVorgaenger, std::vector<Rechteck*> {gelesen->Objekt(0)});
    EXPECT_TRUE(gelesen->IstDatenbereich);
    EXPECT_EQ(gelesen->AnzahlAktiveObjekte(), 0);
    EXPECT_FALSE(gelesen->Objekt(0)->Aktiv);
    // With nothing selected the frame is turned inside out, its width being minus that of the
    // area, so a negative width means an empty frame.
    EXPECT_EQ(gelesen->ObjektRahmen.Breite(), -595);
    EXPECT_EQ(Geschrieben(*gelesen), bytes);
}

TEST(FormularBereich, AlteMengenformWirdGelesenUndNeuGeschrieben)
{
    // Version 5 makes the reader expect one-byte set lengths. Writing the area again gives 16-bit
    // lengths, whatever was read.
    const QByteArray alt = Bereichssatz(2, {RE(200), RE(250), RE(300)}, {",2,1,", ",2,", ","}, true);
    Gelesen lesen(alt, 5);
    ASSERT_TRUE(lesen.strom.Ok()) << qPrintable(lesen.strom.Fehlermeldung());
    const auto& gelesen = lesen.bereich;
    ASSERT_EQ(gelesen->AnzahlObjekte(), 3);
    // The successors keep their stored order.
    EXPECT_EQ(gelesen->Objekt(0)->VerbNachfolger, (std::vector<Rechteck*> {gelesen->Objekt(2), gelesen->Objekt(1)}));
    EXPECT_EQ(gelesen->Objekt(2)->VerbVorgaenger, (std::vector<Rechteck*> {gelesen->Objekt(0), gelesen->Objekt(1)}));
    EXPECT_EQ(Geschrieben(*gelesen), Bereichssatz(2, {RE(200), RE(250), RE(300)}, {",2,1,", ",2,", ","}));
}

TEST(FormularBereich, BeschaedigteSaetzeWerdenAbgelehnt)
{
    struct Fall
    {
        const char* name;
        QByteArray bytes;
        const char* meldung;
    };
    // Two records give the indices 0 and 1, so 2 is the first successor out of range, and a third
    // set has no object to belong to.
    const Fall faelle[] = {
        {"Nachfolger ohne Objekt", Bereichssatz(1, {RE(200), RE(250)}, {",2,", ","}), "Objekt »2«"},
        {"negativer Nachfolger", Bereichssatz(1, {RE(200), RE(250)}, {",-1,", ","}), "Objekt »-1«"},
        {"Nachfolger ohne Zahl", Bereichssatz(1, {RE(200), RE(250)}, {",x,", ","}), "Objekt »x«"},
        {"Satz ohne Objekt", Bereichssatz(1, {RE(200), RE(250)}, {",", ",", ",0,"}), "von Objekt 2"},
        // A skipped record shortens the list the numbers refer to.
        {"übersprungener Satz", Bereichssatz(1, {PString("TBQ"), RE(250)}, {",1,", ","}), "Objekt »1«"},
        {"unbekannte Kennung", Bereichssatz(1, {PString("XY"), RE(250)}, {",", ","}), "unbekannte Kennung »XY«"},
        {"noch nicht lesbar", Bereichssatz(0, {PString("GRA")}, {","}), "Art »GRA«"},
        {"unvollständige Tabelle", Bereichssatz(0, {PString("TAB")}, {","}), "unvollständig"},
    };
    for (const Fall& f : faelle) {
        Gelesen lesen(f.bytes, 13);
        EXPECT_TRUE(lesen.strom.Fehler()) << f.name;
        EXPECT_TRUE(lesen.strom.Fehlermeldung().contains(QString::fromUtf8(f.meldung)))
            << f.name << ": " << qPrintable(lesen.strom.Fehlermeldung());
        // The objects are dropped even if the error appears only in the connections, after their
        // own records were read.
        EXPECT_EQ(lesen.bereich->AnzahlObjekte(), 0) << f.name;
    }

    // A skipped record still counts as one of the records and makes nothing.
    Gelesen lesen(Bereichssatz(1, {PString("TBQ"), RE(250)}, {",", ","}), 13);
    EXPECT_TRUE(lesen.strom.Ok()) << qPrintable(lesen.strom.Fehlermeldung());
    ASSERT_EQ(lesen.bereich->AnzahlObjekte(), 1);
    EXPECT_EQ(lesen.bereich->Objekt(0)->VPos, 250);
}

TEST(FormularBereich, NeuesObjektStehtVorneUndAllein)
{
    FormularBereich bereich(0, 595, 168, 336, nullptr, true);
    bereich.ObjektNeu(std::make_unique<Rechteck>(10, 200, 50, 20, nullptr));
    bereich.ObjektNeu(std::make_unique<Rechteck>(30, 250, 100, 40, nullptr));
    Rechteck* neu = bereich.Objekt(0);
    EXPECT_EQ(neu->VPos, 250);
    EXPECT_EQ(bereich.aktuellesObjekt, neu);
    EXPECT_EQ(bereich.zAktuelleObjekte, std::vector<Rechteck*> {neu});
    EXPECT_FALSE(bereich.Objekt(1)->Aktiv);
    // The frame encloses the new object alone, 30 + 100 = 130 and 250 + 40 = 290; the first object
    // would have pulled the left edge to 10.
    EXPECT_EQ(bereich.ObjektRahmen.Links, 30);
    EXPECT_EQ(bereich.ObjektRahmen.Rechts, 130);
    EXPECT_EQ(bereich.ObjektRahmen.Oben, 250);
    EXPECT_EQ(bereich.ObjektRahmen.Unten, 290);
}

TEST(FormularBereich, LoeschenTrenntDieKette)
{
    FormularBereich bereich(0, 595, 168, 336, nullptr, true);
    // As new objects go in front, the falling positions leave a at 180, b at 230 and c at 280.
    for (const qint64 v : {280, 230, 180})
        bereich.ObjektNeu(std::make_unique<Rechteck>(10, v, 50, 20, nullptr));
    Rechteck* a = bereich.Objekt(0);
    Rechteck* b = bereich.Objekt(1);
    Rechteck* c = bereich.Objekt(2);
    a->VerbindenMitSohn(b);
    b->VerbindenMitVater(a);
    b->VerbindenMitSohn(c);
    c->VerbindenMitVater(b);
    // Built before the deletion, so the last check shows that Loeschen brings this list up to
    // date; otherwise it would keep a pointer to the deleted b.
    bereich.ErzeugeSortierteListe();
    // The last object added, a, is still selected. Clearing that leaves b as the one active object
    // when Loeschen runs.
    bereich.Deaktivieren();
    b->Aktiv = true;
    bereich.aktuellesObjekt = b;
    bereich.Loeschen();
    ASSERT_EQ(bereich.AnzahlObjekte(), 2);
    EXPECT_EQ(bereich.Objekt(0), a);
    EXPECT_EQ(bereich.Objekt(1), c);
    // The neighbours of b lose their links to it but are not joined to each other.
    EXPECT_TRUE(a->VerbNachfolger.empty());
    EXPECT_TRUE(c->VerbVorgaenger.empty());
    EXPECT_EQ(bereich.aktuellesObjekt, nullptr);
    EXPECT_EQ(bereich.FormularObjekteSortiert, (std::vector<Rechteck*> {a, c}));
}

TEST(FormularBereich, KantenVerschiebenUndSeitenformat)
{
    FormularBereich bereich(0, 595, 168, 336, nullptr, true);
    bereich.ObjektNeu(std::make_unique<Rechteck>(500, 200, 80, 20, nullptr));
    // Moving the top edge from 168 to 178 takes the objects along by the same 10, from 200 to 210,
    // and leaves a height of 336 - 178 = 158. Moving the bottom edge below shifts no object.
    bereich.SetzeOben(178);
    EXPECT_EQ(bereich.Objekt(0)->VPos, 210);
    EXPECT_EQ(bereich.LiefereHoehe(), 158);
    EXPECT_EQ(bereich.ObjektRahmen.Oben, 210);
    bereich.SetzeUnten(300);
    EXPECT_EQ(bereich.Objekt(0)->VPos, 210);
    EXPECT_EQ(bereich.ObjekteUnten(), 230);

    // A narrower page: the object is pulled in, the frame stays empty.
    bereich.NeuesFormularFormat(420, 100, 250);
    EXPECT_EQ(bereich.Links, 0);
    EXPECT_EQ(bereich.Rechts, 420);
    EXPECT_EQ(bereich.Objekt(0)->HPos, 340);
    EXPECT_EQ(bereich.Objekt(0)->VPos, 132);
    // The object is still selected; the frame is empty all the same.
    EXPECT_TRUE(bereich.Objekt(0)->Aktiv);
    EXPECT_LT(bereich.ObjektRahmen.Breite(), 0);
    EXPECT_LT(bereich.ObjektRahmen.Hoehe(), 0);
}

TEST(FormularBereich, ObjekteWerdenNachOberkanteGeordnet)
{
    FormularBereich bereich(0, 595, 0, 400, nullptr, true);
    // Filling the list directly bypasses ObjektNeu, so the indices follow the order given here:
    // the two objects at 40 are 0 and 2, and the later one is sorted first.
    for (const qint64 v : {40, 10, 40, -100, 6000, 6001})
        bereich.FormularObjekte.push_back(std::make_unique<Rechteck>(0, v, 10, 10, nullptr));
    bereich.ErzeugeSortierteListe();
    // Equal tops back to front; outside -100 (exclusive) to 6000 nothing.
    EXPECT_EQ(bereich.FormularObjekteSortiert,
              (std::vector<Rechteck*> {bereich.Objekt(1), bereich.Objekt(2), bereich.Objekt(0), bereich.Objekt(4)}));

    FormularBereich leer(0, 595, 50, 100, nullptr, false);
    leer.ErzeugeSortierteListe();
    EXPECT_TRUE(leer.FormularObjekteSortiert.empty());
    // Without objects the area's own top edge is returned.
    EXPECT_EQ(leer.ObjekteUnten(), 50);
}

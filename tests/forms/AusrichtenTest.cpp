/*
 * Checks how a form area aligns, stacks, selects, moves, connects, copies and duplicates its
 * objects. Most tests build a small area through the fixture, select objects, call one command and
 * compare positions, the selection and the selection's frame. The selection is held in three
 * places that must agree: each object's Aktiv flag, the list zAktuelleObjekte and ObjektRahmen.
 * Connections are likewise stored on both objects. Steps within a test build on each other, so a
 * changed coordinate shifts the numbers expected further down.
 */
#include "Aufzeichner.h"

#include "forms/FormularBereich.h"
#include "forms/FormularObjektAuswahl.h"
#include "support/DialogRecorder.h"
#include "forms/Tabelle.h"

#include <gtest/gtest.h>

namespace
{
// A data area from 0 to 595 across and 100 to 500 down.
struct Bereich
{
    Bereich() { bereich.Deaktivieren(); }

    // The area takes ownership and puts the new object at index 0, in front of the others, which
    // is why Objekt(0) returns it. The pointer handed out does not own anything. Deactivating
    // afterwards gives each test an empty selection to start from.
    Rechteck* Neu(qint64 x, qint64 y, qint64 b, qint64 h)
    {
        bereich.ObjektNeu(std::make_unique<Rechteck>(x, y, b, h, nullptr));
        bereich.Deaktivieren();
        return bereich.Objekt(0);
    }

    // Selects exactly these objects, the frame their bounding box.
    void Waehle(std::initializer_list<Rechteck*> objekte)
    {
        bereich.Deaktivieren();
        // The frame starts inside out, left at 595 and right at 0, top at 500 and bottom at 100.
        // The first object then sets all four edges: one from 40 to 90 across turns 595 and 0 into
        // 40 and 90.
        bereich.ObjektRahmen = Rahmen(bereich.Rechts, bereich.Links, bereich.Unten, bereich.Oben);
        for (Rechteck* o : objekte) {
            // Flag, list and frame are set by hand and together, so the alignment tests do not
            // depend on the area's own selection methods. aktuellesObjekt is not set here.
            o->Aktiv = true;
            bereich.zAktuelleObjekte.push_back(o);
            bereich.ObjektRahmen.Anpassen(*o);
        }
    }

    // A connection has two ends: the upper object lists its successor, the lower one its
    // predecessor. Both have to be entered, since the tests read either list.
    static void Verbinden(Rechteck* vater, Rechteck* sohn)
    {
        vater->VerbindenMitSohn(sohn);
        sohn->VerbindenMitVater(vater);
    }

    // The order is left, right, top, bottom, then the canvas, here none, and last whether this is
    // a data area.
    FormularBereich bereich {0, 595, 100, 500, nullptr, true};
};
} // namespace

// With nothing selected there is nothing to violate a limit, so even values far outside the area
// are allowed, and the setters leave the unselected object as it was.
TEST(Ausrichten, OhneAuswahlIstAllesErlaubt)
{
    Bereich b;
    Rechteck* r = b.Neu(10, 120, 50, 20);
    for (qint64 wert : {-1000, 0, 1000}) {
        EXPECT_TRUE(b.bereich.NeueHPosMoeglich(wert));
        EXPECT_TRUE(b.bereich.NeueVPosMoeglich(wert));
        EXPECT_TRUE(b.bereich.NeueBreiteMoeglich(wert));
        EXPECT_TRUE(b.bereich.NeueHoeheMoeglich(wert));
        EXPECT_TRUE(b.bereich.NeuerObererWertMoeglich(wert));
        EXPECT_TRUE(b.bereich.NeuerUntererWertMoeglich(wert));
        EXPECT_TRUE(b.bereich.VertikaleBewegungMoeglich(wert));
    }
    // The same inside-out frame that stands for an empty selection; aligning to it must succeed
    // without moving anything.
    b.bereich.ObjektRahmen = Rahmen(595, 0, 500, 100);
    EXPECT_TRUE(b.bereich.AnpassenOben());
    EXPECT_TRUE(b.bereich.AnpassenUnten());
    b.bereich.SetzeHPos(300);
    b.bereich.SetzeBreite(7);
    EXPECT_EQ(r->HPos, 10);
    EXPECT_EQ(r->Breite, 50);
}

// Two connected objects that are both selected cannot share a top or a bottom edge, because the
// lower one has to stay below the upper. Such a request is refused as a whole and nothing moves.
TEST(Ausrichten, KettenBegrenzenObenUndUnten)
{
    Bereich b;
    Rechteck* oben = b.Neu(10, 120, 50, 20);
    Rechteck* unten = b.Neu(100, 200, 50, 20);
    Bereich::Verbinden(oben, unten);
    b.Waehle({oben, unten});
    EXPECT_FALSE(b.bereich.AnpassenOben());
    EXPECT_FALSE(b.bereich.AnpassenUnten());
    EXPECT_EQ(unten->VPos, 200);
    EXPECT_EQ(b.bereich.ObjektRahmen.Unten, 220);
    for (qint64 wert : {100, 150, 300})
        EXPECT_FALSE(b.bereich.NeueVPosMoeglich(wert));
    // Together they move up to the area's top and down to its bottom.
    EXPECT_TRUE(b.bereich.VertikaleBewegungMoeglich(-20));
    // The pair reaches from 120 to 220 in an area from 100 to 500. That leaves 120 - 100 = 20
    // upwards and 500 - 220 = 280 downwards; one more in either direction is refused.
    EXPECT_FALSE(b.bereich.VertikaleBewegungMoeglich(-21));
    EXPECT_TRUE(b.bereich.VertikaleBewegungMoeglich(280));
    EXPECT_FALSE(b.bereich.VertikaleBewegungMoeglich(281));

    // An unselected predecessor: allowed exactly at its bottom.
    Rechteck* vater = b.Neu(200, 110, 50, 20);
    // Starts exactly at the predecessor's bottom, 110 + 20 = 130. This is also the top of the
    // selection, so aligning only has to move the other object, from 160 to 130.
    Rechteck* kind = b.Neu(300, 130, 50, 20);
    Rechteck* anderes = b.Neu(400, 160, 50, 20);
    Bereich::Verbinden(vater, kind);
    b.Waehle({kind, anderes});
    EXPECT_TRUE(b.bereich.AnpassenOben());
    EXPECT_EQ(anderes->VPos, 130);
    EXPECT_EQ(b.bereich.ObjektRahmen.Unten, 150);
    // Now the selection's top is 125, and aligning would lift the connected object 5 above its
    // predecessor's bottom. The refusal must leave it at 130.
    anderes->SetzeVPos(125);
    b.Waehle({kind, anderes});
    EXPECT_FALSE(b.bereich.AnpassenOben());
    EXPECT_EQ(kind->VPos, 130);
}

// Each command must move the objects and also bring the frame up to date, because the next command
// takes its target edge from that frame. The objects start at 40 to 90 and 90 to 191 across, so
// aligning right gives 191 - 50 = 141.
TEST(Ausrichten, KantenUndZentrieren)
{
    Bereich b;
    Rechteck* a = b.Neu(40, 120, 50, 20);
    Rechteck* c = b.Neu(90, 150, 101, 30);
    b.Waehle({a, c});
    EXPECT_TRUE(b.bereich.AnpassenRechts());
    EXPECT_EQ(a->HPos, 141);
    EXPECT_EQ(c->HPos, 90);
    EXPECT_EQ(b.bereich.ObjektRahmen.Links, 90);
    EXPECT_TRUE(b.bereich.AnpassenLinks());
    EXPECT_EQ(a->HPos, 90);
    EXPECT_EQ(b.bereich.ObjektRahmen.Rechts, 191);
    EXPECT_TRUE(b.bereich.AnpassenUnten());
    EXPECT_EQ(a->VPos, 160);
    // The frame's top is the smallest top of the selection.
    EXPECT_EQ(b.bereich.ObjektRahmen.Oben, 150);
    b.bereich.AnpassenZentriert();
    // Each object is centred by itself, not the group as a block. The odd widths pin the rounding:
    // the numbers fit a centre cut to 297 and a result cut towards zero, 297 - 50.5 = 246.5 giving
    // 246.
    EXPECT_EQ(c->HPos, 246);
    EXPECT_EQ(a->HPos, 272);
    EXPECT_EQ(b.bereich.ObjektRahmen.Links, 246);
    EXPECT_EQ(b.bereich.ObjektRahmen.Rechts, 347);

    // Wider than the area by 6. Centring is not refused but yields a negative left edge: 297 -
    // 300.5 = -3.5, cut to -3.
    Rechteck* breit = b.Neu(0, 300, 601, 20);
    b.Waehle({breit});
    b.bereich.AnpassenZentriert();
    EXPECT_EQ(breit->HPos, -3);

    // Left edges and widths look at the right edge only.
    b.Waehle({a});
    EXPECT_TRUE(b.bereich.NeueHPosMoeglich(-40));
    // 545 + 50 = 595 touches the right edge and is still allowed. Width and height below are
    // tested the same way, at the limit and one beyond it.
    EXPECT_TRUE(b.bereich.NeueHPosMoeglich(545));
    EXPECT_FALSE(b.bereich.NeueHPosMoeglich(546));
    EXPECT_TRUE(b.bereich.NeueBreiteMoeglich(595 - 272));
    EXPECT_FALSE(b.bereich.NeueBreiteMoeglich(595 - 272 + 1));
    EXPECT_TRUE(b.bereich.NeueHoeheMoeglich(500 - 160));
    EXPECT_FALSE(b.bereich.NeueHoeheMoeglich(500 - 160 + 1));
}

TEST(Ausrichten, Stapelreihenfolge)
{
    // Index 0 in front: U1, S1, U2, S2.
    struct Fall
    {
        // A pointer to a member function, so that one loop runs all four commands against the same
        // starting order.
        void (FormularBereich::*befehl)();
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {&FormularBereich::ObjektEbeneVor, "S1 U1 S2 U2"},
        {&FormularBereich::ObjektEbeneHinten, "U1 U2 S1 S2"},
        {&FormularBereich::ObjektEbeneGanzVor, "S1 S2 U1 U2"},
        {&FormularBereich::ObjektEbeneGanzHinten, "U1 U2 S1 S2"},
    };
    for (const Fall& f : faelle) {
        Bereich b;
        // Created from back to front, since each new object goes to index 0. The area is rebuilt
        // for each case because the commands reorder it.
        Rechteck* s2 = b.Neu(0, 400, 10, 10);
        b.Neu(0, 300, 10, 10);
        Rechteck* s1 = b.Neu(0, 200, 10, 10);
        b.Neu(0, 100, 10, 10);
        b.Waehle({s1, s2});
        (b.bereich.*f.befehl)();
        // Objects are recognised by their top edge, 100 and 200 being the first pair, 300 and 400
        // the second. Moving forward swaps each selected object with the unselected one before it;
        // at the back, S2 has nowhere to go and stays. Selected objects keep their order among
        // themselves.
        QStringList namen;
        for (const auto& o : b.bereich.FormularObjekte)
            namen << QStringLiteral("%1%2").arg(o->Aktiv ? "S" : "U").arg(o->VPos == 100 || o->VPos == 200 ? 1 : 2);
        EXPECT_EQ(namen.join(u' '), QString::fromUtf8(f.ergebnis));
        EXPECT_EQ(b.bereich.zAktuelleObjekte.size(), 2u);
    }
}

// The table keeps its width of 120 when a width is set for the selection, while the rectangle
// takes the new one. The setters must update the frame in the same step.
TEST(Ausrichten, SetzerFuehrenDenRahmen)
{
    Bereich b;
    Rechteck* a = b.Neu(40, 120, 50, 20);
    auto tabelle = std::make_unique<Tabelle>(100, 200, 120, 40, nullptr);
    b.bereich.ObjektNeu(std::move(tabelle));
    Rechteck* t = b.bereich.Objekt(0);
    b.Waehle({a, t});
    b.bereich.SetzeBreite(70);
    EXPECT_EQ(a->Breite, 70);
    EXPECT_EQ(t->Breite, 120);
    // 100 + 70: after a width is set, the frame counts the requested width from the table's left
    // edge, not the table's own 120. Setting the left edge below measures the real width again, 10
    // + 120 = 130.
    EXPECT_EQ(b.bereich.ObjektRahmen.Rechts, 170);
    b.bereich.SetzeHPos(10);
    EXPECT_EQ(t->HPos, 10);
    EXPECT_EQ(b.bereich.ObjektRahmen.Rechts, 130);
    b.bereich.SetzeVPos(150);
    EXPECT_EQ(b.bereich.ObjektRahmen.Unten, 190);
    b.bereich.SetzeHoehe(30);
    EXPECT_EQ(a->Hoehe, 30);
    EXPECT_EQ(b.bereich.ObjektRahmen.Unten, 180);
}

// A value is given as text if the whole selection shares it. The answer "-" stands for no common
// value, and also for an empty selection.
TEST(Eigenschaften, GemeinsameWerte)
{
    Bereich b;
    Rechteck* a = b.Neu(40, 120, 50, 20);
    Rechteck* c = b.Neu(40, 150, 60, 20);
    Rechteck* d = b.Neu(90, 200, 60, 20);
    Rechteck* fremd = b.Neu(-3, 300, 10, 10);
    for (const char* s : {"links", "rahmen", "farbe"})
        EXPECT_EQ(b.bereich.WertAusgeben(QString::fromUtf8(s)), QStringLiteral("-")) << s;

    b.Waehle({fremd});
    for (const char* s :
         {"links", "oben", "breite", "hoehe", "rahmen", "rahmenfarbe", "linienbreite", "transparent", "hintergrund"})
        EXPECT_TRUE(b.bereich.WerteGleich(QString::fromUtf8(s))) << s;
    // A negative number must stay distinguishable from the bare "-".
    EXPECT_EQ(b.bereich.WertAusgeben(QStringLiteral("links")), QStringLiteral("-3"));
    EXPECT_EQ(b.bereich.WertAusgeben(QStringLiteral("rahmen")), QStringLiteral("1"));
    // With one object selected each property is trivially shared, yet this key still gives "-";
    // the frame's colour is asked for as rahmenfarbe.
    EXPECT_EQ(b.bereich.WertAusgeben(QStringLiteral("farbe")), QStringLiteral("-"));

    b.Waehle({a, c, d});
    EXPECT_EQ(b.bereich.WertAusgeben(QStringLiteral("links")), QStringLiteral("-"));
    EXPECT_EQ(b.bereich.WertAusgeben(QStringLiteral("hoehe")), QStringLiteral("20"));
    // A shared colour gives an empty string instead of "-"; the colour itself comes from
    // AktuelleFarbe.
    EXPECT_EQ(b.bereich.WertAusgeben(QStringLiteral("rahmenfarbe")), QString());
    EXPECT_EQ(b.bereich.AktuelleFarbe(), QColor(0, 0, 0));
    c->Farbe = Qt::red;
    EXPECT_EQ(b.bereich.WertAusgeben(QStringLiteral("rahmenfarbe")), QStringLiteral("-"));
    b.bereich.SetzeLinienbreite(2);
    b.bereich.SetzeTransparent(true);
    b.bereich.SetzeHintergrundFarbe(Qt::yellow);
    EXPECT_EQ(b.bereich.WertAusgeben(QStringLiteral("linienbreite")), QStringLiteral("2"));
    EXPECT_EQ(b.bereich.WertAusgeben(QStringLiteral("transparent")), QStringLiteral("1"));
    EXPECT_EQ(b.bereich.AktuelleHintergrundFarbe(), QColor(Qt::yellow));
    // The setters reach the selected three only; this object was deselected before they ran.
    EXPECT_EQ(fremd->Linienbreite, 1);
    EXPECT_FALSE(fremd->Transparent);
}

TEST(Auswahl, KlickUmschaltenUndGummiband)
{
    Bereich b;
    Rechteck* unten = b.Neu(50, 150, 100, 50);
    Rechteck* oben = b.Neu(80, 170, 100, 50);
    // Index 0 lies on top.
    EXPECT_TRUE(b.bereich.ObjektAusgewaehlt(100, 180));
    EXPECT_TRUE(oben->Aktiv);
    EXPECT_FALSE(unten->Aktiv);
    EXPECT_EQ(b.bereich.aktuellesObjekt, oben);
    EXPECT_FALSE(b.bereich.ObjektAusgewaehlt(10, 110));
    EXPECT_EQ(b.bereich.AnzahlAktiveObjekte(), 0);

    // A 1-point line at 100 + 20 is hit from 5 above to 5 below, strictly.
    Rechteck* linie = b.Neu(300, 120, 100, 1);
    // The line covers 120 to 121, so a hit needs 115 < y < 126, which is 116 to 125 in whole
    // numbers.
    for (qint64 y = 110; y <= 130; ++y)
        EXPECT_EQ(b.bereich.ObjektAusgewaehlt(350, y), y >= 116 && y <= 125) << y;

    // Shift-click on the only active object empties the frame.
    b.bereich.ObjektAktivieren(linie);
    b.bereich.ObjekteAktivUmschalten(350, 120);
    EXPECT_EQ(b.bereich.AnzahlAktiveObjekte(), 0);
    EXPECT_EQ(b.bereich.aktuellesObjekt, nullptr);
    EXPECT_EQ(b.bereich.ObjektRahmen.Links, 595);
    EXPECT_EQ(b.bereich.ObjektRahmen.Rechts, 0);
    b.bereich.ObjekteAktivUmschalten(60, 160);
    b.bereich.ObjekteAktivUmschalten(350, 120);
    EXPECT_EQ(b.bereich.AnzahlAktiveObjekte(), 2);
    EXPECT_EQ(b.bereich.ObjektRahmen.Links, 50);
    EXPECT_EQ(b.bereich.ObjektRahmen.Rechts, 400);

    // An active object under an inactive one is still pressed.
    b.bereich.ObjektAktivieren(unten);
    EXPECT_TRUE(b.bereich.ObjektAktivGetroffen(100, 180));
    EXPECT_EQ(b.bereich.aktuellesObjekt, unten);

    // Rubber band: only boxes wholly inside.
    b.bereich.ObjekteAuswaehlen(50, 149, 150, 200);
    EXPECT_EQ(b.bereich.AnzahlAktiveObjekte(), 0);
    b.bereich.ObjekteAuswaehlen(50, 150, 150, 200);
    EXPECT_EQ(b.bereich.zAktuelleObjekte, std::vector<Rechteck*> {unten});
    b.bereich.ObjekteAktivAlle();
    EXPECT_EQ(b.bereich.AnzahlAktiveObjekte(), 3);

    Bereich einzeln;
    Rechteck* r = einzeln.Neu(10, 110, 10, 10);
    einzeln.bereich.aktuellesObjekt = nullptr;
    einzeln.bereich.ObjekteAktivAlle();
    // Selecting all in an area with a single object also makes it the current one.
    EXPECT_EQ(einzeln.bereich.aktuellesObjekt, r);

    // Anchors: 3 points off a corner diagonally hits, 4 do not.
    b.Waehle({unten, oben});
    // The box's corner is at (50, 150). Four off both ways is a distance of about 5.7, three off
    // about 4.2, which fits a limit of 5. Grabbing an anchor narrows the selection to its object,
    // and mode 1 goes with this top left corner.
    EXPECT_FALSE(b.bereich.ObjekteAktivAnkerGetroffen(46, 146, 5));
    EXPECT_TRUE(b.bereich.ObjekteAktivAnkerGetroffen(47, 147, 5));
    EXPECT_EQ(b.bereich.zAktuelleObjekte, std::vector<Rechteck*> {unten});
    EXPECT_EQ(unten->ResizeMode, 1);
}

TEST(Auswahl, ZiehenUndPfeiltasten)
{
    Bereich b;
    Rechteck* vater = b.Neu(10, 120, 50, 20);
    Rechteck* sohn = b.Neu(10, 150, 50, 20);
    Bereich::Verbinden(vater, sohn);
    b.Waehle({sohn});
    const Rahmen drag = b.bereich.DragRahmenErzeugen();
    // The drag frame is the area cut down by connections: its top is the unselected predecessor's
    // bottom, 120 + 20 = 140. A move of -11 would end at 139 and is dropped completely, not
    // shortened.
    EXPECT_EQ(drag.Oben, 140);
    EXPECT_EQ(drag.Unten, 500);
    EXPECT_EQ(drag.Links, 0);
    EXPECT_EQ(drag.Rechts, 595);
    EXPECT_FALSE(b.bereich.VerschiebenBeenden(0, -11, drag));
    EXPECT_EQ(sohn->VPos, 150);
    EXPECT_TRUE(b.bereich.VerschiebenBeenden(5, -10, drag));
    EXPECT_EQ(sohn->VPos, 140);
    EXPECT_EQ(sohn->HPos, 15);
    // With the predecessor selected too, both move.
    b.Waehle({vater, sohn});
    const Rahmen beide = b.bereich.DragRahmenErzeugen();
    EXPECT_TRUE(b.bereich.VerschiebenBeenden(0, -20, beide));
    EXPECT_EQ(vater->VPos, 100);
    EXPECT_EQ(sohn->VPos, 120);

    // 7 points of room above: Shift + up does nothing, up moves by 1.
    Bereich p;
    Rechteck* r = p.Neu(10, 107, 50, 20);
    p.Waehle({r});
    // Key 30 moves up, 28 left and 29 right, by 10 with Shift and by 1 without. A step of 10 would
    // end at 97, above the area's top, so the object stays where it is.
    p.bereich.BearbeiteTaste(30, true);
    EXPECT_EQ(r->VPos, 107);
    p.bereich.BearbeiteTaste(30, false);
    EXPECT_EQ(r->VPos, 106);
    EXPECT_EQ(p.bereich.ObjektRahmen.Oben, 106);
    p.bereich.BearbeiteTaste(29, true);
    EXPECT_EQ(r->HPos, 20);
    p.bereich.BearbeiteTaste(28, true);
    p.bereich.BearbeiteTaste(28, true);
    EXPECT_EQ(r->HPos, 0);
    p.bereich.Deaktivieren();
    p.bereich.BearbeiteTaste(31, false);
    EXPECT_EQ(r->VPos, 106);

    // A resize is clamped into the drag frame at its end.
    p.Waehle({r});
    // The limits are taken before the resize. The object then reaches from 106 to 706, and ending
    // the resize must bring its bottom back to 500.
    const Rahmen grenze = p.bereich.DragRahmenErzeugen();
    r->SetzeHoehe(600);
    p.bereich.GroesseBeenden(*r, grenze);
    EXPECT_EQ(r->VPos + r->Hoehe, 500);
}

// A target may start no higher than 1 above the start object's bottom, here 139. A candidate that
// is too high does not end the search; the next one beneath it is tried.
TEST(Verbinden, NurNachUntenUndUmschaltend)
{
    Bereich b;
    Rechteck* vater = b.Neu(10, 120, 100, 20); // bottom 140
    Rechteck* tief = b.Neu(10, 139, 100, 40);  // 1 point above: allowed
    Rechteck* hoch = b.Neu(10, 138, 100, 10);  // 2 points above, in front
    EXPECT_TRUE(b.bereich.VerbindungStart(50, 130));
    EXPECT_EQ(b.bereich.zStartObjekt, vater);
    EXPECT_EQ(b.bereich.AnzahlAktiveObjekte(), 0);
    // At (50, 145) both are hit; the one in front lies too high.
    EXPECT_TRUE(b.bereich.VerbindungZiel(50, 145));
    EXPECT_EQ(b.bereich.zZielObjekt, tief);
    for (const bool verbunden : {true, false, true}) {
        // Connecting the same pair again removes the connection, and the predecessor list must
        // follow each time without keeping a second entry.
        b.bereich.ObjekteVerbinden();
        EXPECT_EQ(vater->BereitsVerbunden(tief), verbunden);
        EXPECT_EQ(tief->VerbVorgaenger.size(), verbunden ? 1u : 0u);
    }
    b.bereich.VerbindungStart(50, 130);
    EXPECT_FALSE(b.bereich.VerbindungZiel(50, 139)); // hoch only: too high
    EXPECT_FALSE(b.bereich.VerbindungStart(500, 400));
    // The failed start before this leaves no start object, so the same point that found a target
    // above now finds none.
    EXPECT_FALSE(b.bereich.VerbindungZiel(50, 145));
    static_cast<void>(hoch);
}

TEST(Verbinden, MarkenNurImDatenbereich)
{
    // Declared before the areas, which hold a pointer to it, and shared by both runs.
    AufzeichnendeLeinwand leinwand;
    for (const bool daten : {true, false}) {
        leinwand.Aufrufe.clear();
        FormularBereich bereich(0, 595, 100, 500, &leinwand, daten);
        bereich.ObjektNeu(std::make_unique<Rechteck>(10, 200, 100, 20, &leinwand));
        bereich.ObjektNeu(std::make_unique<Rechteck>(10, 100, 100, 20, &leinwand));
        bereich.VerbindungStart(50, 110);
        // Marks the start object's bottom in red and the possible target's top in green. With a
        // stroke of 5 the lines stop short of the edge: 10 + 100 - 5 = 105 across and 100 + 20 - 5
        // = 115 down. Outside a data area neither is drawn, only the area's own mark.
        bereich.ZeichneGeplanteVerbindung();
        bereich.MarkiereDich();
        if (daten)
            EXPECT_EQ(leinwand.Aufrufe,
                      (QStringList {"Linie 10 115 105 115 #ff0000 5", "Linie 10 200 105 200 #00c800 5",
                                    "Linie 0 100 0 495 #00c800 5"}));
        else
            EXPECT_EQ(leinwand.Aufrufe, (QStringList {"Linie 0 100 0 495 #00c800 5"}));
    }
}

TEST(Ablage, KopierenUndEinfuegen)
{
    DialogRecorderGuard rec;
    // The clipboard is shared by all areas, so what an earlier test left in it has to go first.
    Formularablage::Zwischenablage().Leeren();
    Bereich quelle;
    Rechteck* vater = quelle.Neu(10, 150, 100, 20);
    Rechteck* sohn = quelle.Neu(30, 180, 100, 20);
    Rechteck* dritter = quelle.Neu(30, 300, 100, 20);
    Bereich::Verbinden(vater, sohn);
    Bereich::Verbinden(sohn, dritter);
    quelle.Waehle({vater, sohn});
    quelle.bereich.Copy();
    EXPECT_FALSE(Formularablage::Zwischenablage().Leer());

    // Another page's data area, 200 lower.
    AufzeichnendeLeinwand leinwand;
    FormularBereich ziel(0, 595, 300, 700, &leinwand, true);
    ziel.ObjektNeu(std::make_unique<Rechteck>(400, 400, 50, 50, nullptr));
    ziel.Paste();
    ASSERT_EQ(ziel.AnzahlObjekte(), 3);
    ASSERT_EQ(ziel.AnzahlAktiveObjekte(), 2);
    Rechteck* v = ziel.Objekt(0);
    Rechteck* s = ziel.Objekt(1);
    EXPECT_EQ(ziel.aktuellesObjekt, v);
    EXPECT_EQ(v->HPos, 10);
    // The distance from the area's top is kept, not the absolute position: 150 - 100 = 50 below
    // the top gives 300 + 50 = 350. The left edge is unchanged.
    EXPECT_EQ(v->VPos, 350);
    EXPECT_EQ(s->VPos, 380);
    // The copies are connected to each other, never to the originals; the link to the third
    // object, which was not copied, is dropped.
    EXPECT_EQ(v->VerbNachfolger, std::vector<Rechteck*> {s});
    EXPECT_EQ(s->VerbVorgaenger, std::vector<Rechteck*> {v});
    EXPECT_TRUE(s->VerbNachfolger.empty());
    EXPECT_EQ(v->zFormularfenster, &leinwand);
    EXPECT_FALSE(ziel.Objekt(2)->Aktiv);
    // The source is unchanged.
    EXPECT_EQ(sohn->VerbNachfolger, std::vector<Rechteck*> {dritter});

    // One chain member alone has no neighbours.
    quelle.Waehle({sohn});
    quelle.bereich.Copy();
    ziel.Paste();
    EXPECT_TRUE(ziel.Objekt(0)->VerbVorgaenger.empty());
    EXPECT_TRUE(ziel.Objekt(0)->VerbNachfolger.empty());
    EXPECT_TRUE(rec->Meldungen.isEmpty());

    // Cut and paste back: the old places, without the cut connections.
    quelle.bereich.Cut();
    EXPECT_EQ(quelle.bereich.AnzahlObjekte(), 2);
    EXPECT_TRUE(vater->VerbNachfolger.empty());
    quelle.bereich.Paste();
    // Read through the area and not through the old pointer, since the pasted object is a new one.
    EXPECT_EQ(quelle.bereich.Objekt(0)->VPos, 180);
    EXPECT_EQ(quelle.bereich.Objekt(0)->HPos, 30);
}

TEST(Ablage, EinfuegenAbgelehnt)
{
    DialogRecorderGuard rec;
    Bereich quelle;
    quelle.bereich.ObjektNeu(std::make_unique<Tabelle>(10, 110, 120, 40, nullptr));
    quelle.bereich.Copy();
    FormularBereich fuss(0, 595, 700, 842, nullptr, false);
    fuss.Paste();
    // Size is not the reason here: 10 below the top and 40 high would fit an area 142 high. The
    // table is refused because this is not a data area.
    EXPECT_EQ(fuss.AnzahlObjekte(), 0);
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen[0],
              QStringLiteral("Ein Objekt kann nicht in den ausgewählten Formularbereich eingefügt "
                             "werden, weil ein Objekt mit diesem Inhalt nur in den Datenbereich "
                             "eingesetzt werden kann."));

    // 50 points below the top does not fit a header 30 points high.
    Bereich gross;
    Rechteck* r = gross.Neu(10, 150, 100, 20);
    gross.Waehle({r});
    gross.bereich.Copy();
    FormularBereich kopf(0, 595, 0, 30, nullptr, false);
    kopf.Paste();
    EXPECT_EQ(rec->Meldungen.last(),
              QStringLiteral("Ein Objekt kann nicht in den ausgewählten Formularbereich "
                             "eingefügt werden.\nVersuchen Sie vor dem Einfügen der Objekte "
                             "den Zielbereich zu vergrößern."));
    // A refused paste keeps the content, so it can be tried again after the target area is
    // enlarged.
    EXPECT_FALSE(Formularablage::Zwischenablage().Leer());
    // The first number counts objects that do not fit, the second those whose content belongs in
    // the data area. The advice to enlarge the area appears only if the first is not zero.
    EXPECT_EQ(FormularBereich::EinfuegenMeldung(2, 1),
              QStringLiteral("Einige Objekte können nicht in den ausgewählten Formularbereich eingefügt werden, weil "
                             "sie gemeinsam zu groß sind oder Objekte mit diesem Inhalt nur in den Datenbereich "
                             "eingesetzt werden können.\nVersuchen Sie vor dem Einfügen der Objekte den Zielbereich zu "
                             "vergrößern."));
    EXPECT_EQ(FormularBereich::EinfuegenMeldung(0, 2),
              QStringLiteral("Einige Objekte können nicht in den ausgewählten Formularbereich eingefügt werden, weil "
                             "Objekte mit diesem Inhalt nur in den Datenbereich eingesetzt werden können."));
    Formularablage::Zwischenablage().Leeren();
}

TEST(Ablage, Duplizieren)
{
    // Copies are shifted 5 to the right if they still fit, otherwise 5 to the left: 592 + 5 = 597
    // passes the edge at 595, while 590 + 5 just reaches it.
    for (const auto& [rechts, versatz] : {std::pair {592, -5}, std::pair {590, 5}}) {
        Bereich b;
        Rechteck* a = b.Neu(rechts - 100, 150, 100, 20);
        Rechteck* c = b.Neu(rechts - 100, 180, 100, 20);
        Bereich::Verbinden(a, c);
        b.Waehle({a, c});
        b.bereich.Klonen();
        ASSERT_EQ(b.bereich.AnzahlObjekte(), 4);
        EXPECT_FALSE(a->Aktiv);
        Rechteck* kopie = b.bereich.Objekt(0);
        EXPECT_TRUE(kopie->Aktiv);
        EXPECT_EQ(kopie->HPos, a->HPos + versatz) << rechts;
        EXPECT_EQ(kopie->VPos, 150);
        EXPECT_EQ(kopie->VerbNachfolger, std::vector<Rechteck*> {b.bereich.Objekt(1)});
    }
}

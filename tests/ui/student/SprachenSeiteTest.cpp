/*
 * Drives the languages page of the student window with real clicks, key presses and menu choices,
 * and checks the button texts, the window's working copy of the student and whether saving is
 * offered. The fixture first installs a small rule file with one regulation version, because the
 * expected menus, levels and green cells follow from it. A student is then filled in the global
 * list and its window opened on the page, so later edits reach the window's copy and not the
 * listed record. Most checks therefore read the copy through the window's controller. The last
 * test opens two windows on one student and saves both to provoke a clash.
 */
#include "KursdatenFixtur.h"
#include "support/Meldungsfenster.h"

#include "core/Datenstrom.h"
#include "rules/Fach.h"
#include "rules/GeRBereich.h"
#include "student/Fremdsprachen.h"
#include "student/SprachFeststellung.h"
#include "ui/student/SprachKnopf.h"
#include "ui/student/SprachenSeite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>

namespace
{
using S = SchuelerfensterSteuerung;

// Reads the entries in display order, the empty first one included, so that a test can compare
// both content and position.
QStringList Eintraege(const QComboBox* box)
{
    QStringList texte;
    for (int i = 0; i < box->count(); ++i)
        texte << box->itemText(i);
    return texte;
}

// The rule file's languages E, F, L, Ln, G, Hn (continued; E, F and L also
// offered before the upper school) and S0 (new), and a regulation version
// whose level list is "A2*B1**B2" and which gives E begun in class 5 and
// continued to half-year 6 the level B2 on half-years 1 and 3.
class SprachenTest : public KursdatenTest
{
protected:
    // The base fixture runs first, then the rule file is replaced, and the regulation version is
    // filled completely before it is added to that file. Tests open their windows after this, so
    // they meet the finished rules.
    void SetUp() override
    {
        KursdatenTest::SetUp();
        const APODateiPtr apo = Dokumentumgebung::SetzeRegeldatei(
            6, {"D", "E", "F", "L", "Ln", "G", "Hn", "S0"}, QStringLiteral("S0"), QStringLiteral("E,F,L,Ln,G,Hn"));
        // These names pair up by index with the subject codes passed above: index 0 is D, index 7
        // is S0. FaecherMax() is the last index and not a count, hence the <= in the loop; a
        // further code needs a further name here, or namen.at(i) runs past the end.
        const QStringList namen {"Deutsch",    "Englisch",   "Französisch",   "Latein",
                                 "Latein neu", "Griechisch", "Hebräisch neu", "Spanisch"};
        for (qint64 i = 0; i <= apo->FaecherMax(); ++i)
            apo->FachZeigen(i)->Bezeichnung = namen.at(i);
        // The first half-year's permitted subjects are what the page offers for adding a
        // lower-school language. The short list lets a test use up the offer with three languages.
        apo->zHalbjahre.front()->erlaubteFaecher->Setzen(QStringLiteral("E,F,L"));
        auto version = std::make_shared<APOGost>();
        version->APOVersion = 1;
        version->APOFaecher->Setzen(QStringLiteral("D,E,F,L,Ln,G,Hn,S0"));
        version->APOFremdsprachenFort->Setzen(QStringLiteral("E,F,L,Ln,G,Hn"));
        // The entry without languages and with zero bounds carries the general level list. A
        // single star separates two levels and a double star also draws a separator, so the menu
        // reads A2, B1, -, B2.
        version->GeRBereichAnfuegen(
            std::make_shared<GeRBereich>(Menge(), 0, 0, Menge(), 0, QStringLiteral("A2*B1**B2")));
        // Applies to E from class 5 to stage 16, which is what Sprache("E") yields with its
        // default arguments. Half-years 11 and 13 are the first and third grade columns, so
        // columns 0 and 2 turn green.
        version->GeRBereichAnfuegen(std::make_shared<GeRBereich>(
            Menge(QStringLiteral("E")), 5, 16, Menge(QStringLiteral("11,13")), 0, QStringLiteral("B2")));
        // Two labelled alternatives for F from class 5 to 10. As the regulation leaves the choice
        // open here, the level is first stored as "manuell"; picking "Stufe B : B1" stores just
        // the B1 after the colon.
        version->GeRBereichAnfuegen(std::make_shared<GeRBereich>(Menge(QStringLiteral("F")), 5, 10, Menge(), 0,
                                                                 QStringLiteral("Stufe A : A2*Stufe B : B1")));
        apo->APO.push_back(version);
    }

    // A language of the lower school from class von to siBis, continued to
    // stage bis (0: not beyond the lower school).
    static SprachKursPtr Sprache(const QString& fach, qint64 von = 5, qint64 siBis = 10, qint64 bis = 16)
    {
        // Sets the start twice, as the lower-school start and as the overall start. A language
        // begun in the upper school therefore needs its Von set again afterwards, as the S0 case
        // does.
        auto k = std::make_shared<SprachKurs>(fach);
        k->SIVon = von;
        k->Von = von;
        k->SIBis = siBis;
        // With the defaults SIBis is 10 and Bis is 16. Sprache("F", 5, 7, 0) gives 7 for both, a
        // language dropped after class 7.
        k->Bis = bis ? bis : siBis;
        return k;
    }

    // The listed student with these languages, its window on "Sprachen".
    Schuelerfenster* MitSprachen(const QList<SprachKursPtr>& sprachen, const QList<FachDatenPtr>& faecher = {})
    {
        // The languages go into the listed student before the window opens, because the window
        // takes its working copy from there. The change mark is reset after the last append, so a
        // save button that comes on later is due to the page.
        const qint64 p = Schueler(faecher);
        const auto s = KUVRADaten::alleSchueler->Zeigen(p);
        for (const SprachKursPtr& k : sprachen)
            s->Basis->Sprachen->Anfuegen(k);
        s->GeaendertReset();
        return Oeffnen(S::Sprachen, p);
    }

    // The cast yields null if the tab holds some other kind of page; the tests use the result
    // directly.
    static SprachenSeite* Seite(Schuelerfenster* f) { return qobject_cast<SprachenSeite*>(f->Seite(S::Sprachen)); }

    // Lists the menu without opening it. A separator becomes "-", so its position can be compared
    // along with the texts; a button that has no menu gives an empty list.
    static QStringList Menue(SprachKnopf* knopf)
    {
        QStringList texte;
        if (knopf->Menue())
            for (QAction* a : knopf->Menue()->actions())
                texte << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texte;
    }

    // Presses the button; the menu it opened, closed again, as item texts.
    static QStringList Druecken(SprachKnopf* knopf, Qt::KeyboardModifiers tasten = {})
    {
        // An empty result means that the press opened no menu. Hiding the menu keeps its actions,
        // which is why they can still be read here and triggered by Waehlen.
        QTest::mouseClick(knopf, Qt::LeftButton, tasten);
        if (!knopf->MenueOffen())
            return {};
        knopf->Menue()->hide();
        return Menue(knopf);
    }

    // Presses the button, then triggers the matching action directly, so the modifier keys affect
    // only which menu opens. The assertion leaves just this helper and not the calling test, and a
    // fatal assertion needs a function that returns void.
    static void Waehlen(SprachKnopf* knopf, const QString& text, Qt::KeyboardModifiers tasten = {})
    {
        ASSERT_TRUE(Druecken(knopf, tasten).contains(text));
        for (QAction* a : knopf->Menue()->actions())
            if (a->text() == text)
                a->trigger();
    }

    static QStringList Faecher(Schuelerfenster* f)
    {
        // The list counts from 1, so Anzahl() itself is the last valid position. Reading the
        // window's copy shows edits before they are saved.
        QStringList texte;
        const auto sprachen = f->Steuerung().derSchueler->LiefereFremdsprachen();
        for (qint64 i = 1; i <= sprachen->Anzahl(); ++i)
            texte << sprachen->ZeigeSprache(i)->Fach;
        return texte;
    }

    // The six half-year cells of one row. A language without a grade in a half-year shows "--"
    // there, while a row without a language has empty cells.
    static QStringList Punkte(SprachenSeite* seite, qint64 zeile)
    {
        QStringList texte;
        for (qint64 c = 0; c < 6; ++c)
            texte << Zelle(seite->ListboxNoten(zeile), 0, c);
        return texte;
    }
};
} // namespace

TEST_F(SprachenTest, ZeilenZeigenDieSprachenDerKopie)
{
    const SprachKursPtr e = Sprache(QStringLiteral("E"));
    e->SetzeSINote(QStringLiteral("2"));
    // Noten[1] belongs to column 0. The grades appear as two-digit points: "3-" becomes 07 and
    // "2+" becomes 12. The "X" in Noten[4] gives no points, so column 3 shows "--" just like the
    // half-years left empty.
    e->Noten[1] = QStringLiteral("3-");
    e->Noten[2] = QStringLiteral("2+");
    e->Noten[4] = QStringLiteral("X");
    e->GeR = QStringLiteral("B1");
    // A level set by hand is marked with an icon on its button. Row 2 lacks the mark and must have
    // none.
    e->manuell = true;
    // Both lower-school classes are 0 here, which is what switches off the class and grade buttons
    // of row 2. The overall start is then set to 11 by hand, since the helper copied the 0 into
    // it.
    const SprachKursPtr s0 = Sprache(QStringLiteral("S0"), 0, 0, 16);
    s0->Von = 11;
    s0->IstNeueSprache = true;
    // A certificate stored with a language that cannot have one. The button must stay blank
    // although the record holds a text.
    s0->Sonstiges = QStringLiteral("Latinum");
    auto* f = MitSprachen({e, s0});
    ASSERT_NE(f, nullptr);
    SprachenSeite* seite = Seite(f);
    EXPECT_EQ(seite->SekIFach(1)->text(), QStringLiteral("E - Englisch"));
    EXPECT_EQ(seite->SpracheVon(1)->text(), QStringLiteral("Klasse 5"));
    EXPECT_EQ(seite->SpracheBis(1)->text(), QStringLiteral("Klasse 10"));
    EXPECT_EQ(seite->SprachNote(1)->text(), QStringLiteral("2"));
    EXPECT_EQ(Punkte(seite, 1), QStringList({"07", "12", "--", "--", "--", "--"}));
    EXPECT_EQ(seite->GeR(1)->text(), QStringLiteral("B1"));
    EXPECT_FALSE(seite->GeR(1)->icon().isNull());
    EXPECT_EQ(seite->GeR(1)->MenueStil(), 1);
    // A language begun in the upper school: no lower-school class or grade;
    // a certificate only for the classical languages.
    for (SprachKnopf* k : {seite->SpracheVon(2), seite->SpracheBis(2), seite->SprachNote(2)}) {
        EXPECT_TRUE(k->text().isEmpty());
        EXPECT_FALSE(k->isEnabled());
    }
    EXPECT_TRUE(seite->GeR(2)->isEnabled());
    EXPECT_TRUE(seite->Sonstiges(2)->text().isEmpty());
    EXPECT_EQ(seite->Sonstiges(2)->MenueStil(), 0);
    EXPECT_TRUE(seite->GeR(2)->icon().isNull());
    // Row 3 adds a language; the rows below are off.
    EXPECT_TRUE(seite->SekIFach(3)->isEnabled());
    EXPECT_EQ(seite->SekIFach(3)->MenueStil(), 1);
    for (qint64 i = 4; i <= 6; ++i)
        EXPECT_FALSE(seite->SekIFach(i)->isEnabled());
    EXPECT_EQ(Punkte(seite, 3), QStringList(6, QString()));
    // Opening and showing the page must not count as a change.
    EXPECT_FALSE(f->zToolSichern->isEnabled());
}

TEST_F(SprachenTest, StufenHalbjahreGruenUndStufenmenue)
{
    const SprachKursPtr e = Sprache(QStringLiteral("E"));
    // Both marked half-years get a grade and the level equals the regulation's B2, so the row
    // starts as a derived one, not a manual one.
    e->Noten[1] = e->Noten[3] = QStringLiteral("2");
    e->GERHalbjahre = std::make_shared<Menge>(QStringLiteral("11,13"));
    e->GeR = QStringLiteral("B2");
    auto* f = MitSprachen({e, Sprache(QStringLiteral("F"))});
    ASSERT_NE(f, nullptr);
    SprachenSeite* seite = Seite(f);
    // Paints the list into an image and samples one pixel per cell, 3 pixels in from the top left
    // corner. The colour has to match exactly, so a slightly different shade counts as not green.
    const auto gruen = [seite](qint64 zeile) {
        Listenfeld* liste = seite->ListboxNoten(zeile);
        const QImage bild = liste->viewport()->grab().toImage();
        QList<bool> zellen;
        for (qint64 c = 0; c < 6; ++c)
            zellen << (bild.pixelColor(liste->ZellRechteck(0, c).topLeft() + QPoint(3, 3)) == QColor(0xAA, 0xFF, 0xAA));
        return zellen;
    };
    EXPECT_EQ(gruen(1), QList<bool>({true, false, true, false, false, false}));
    EXPECT_EQ(gruen(2), QList<bool>(6, false));

    // A level the regulation set: a plain press offers nothing, the Control
    // key the full list with its separator.
    EXPECT_TRUE(Druecken(seite->GeR(1)).isEmpty());
    EXPECT_EQ(Druecken(seite->GeR(1), Qt::ControlModifier), QStringList({"A2", "B1", "-", "B2"}));
    Waehlen(seite->GeR(1), QStringLiteral("B1"), Qt::ControlModifier);
    // The pointer is fetched once and read again after later choices. That works because the page
    // changes this language object in place and does not put a new one in the copy.
    const SprachKursPtr kopie = f->Steuerung().derSchueler->LiefereSprache(1);
    EXPECT_EQ(kopie->GeR, QStringLiteral("B1"));
    EXPECT_TRUE(kopie->manuell);
    // The green half-years belong to the derived level. A level chosen by hand drops them, which
    // also clears the cells checked below.
    EXPECT_TRUE(kopie->GERHalbjahre->Leer());
    EXPECT_FALSE(seite->GeR(1)->icon().isNull());
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    EXPECT_EQ(gruen(1), QList<bool>(6, false));
    // The regulation's own level gives the level and its half-years back.
    Waehlen(seite->GeR(1), QStringLiteral("B2"), Qt::ControlModifier);
    EXPECT_FALSE(kopie->manuell);
    EXPECT_EQ(gruen(1), QList<bool>({true, false, true, false, false, false}));
    // The eraser on a manual level derives it again and ends the eraser.
    Waehlen(seite->GeR(1), QStringLiteral("A2"), Qt::ControlModifier);
    f->ToolSetzen(S::Loeschen);
    QTest::mouseClick(seite->GeR(1), Qt::LeftButton);
    EXPECT_EQ(kopie->GeR, QStringLiteral("B2"));
    EXPECT_FALSE(kopie->manuell);
    // The eraser serves one click and then falls back to the text tool, so a test that wants to
    // erase again must set it again.
    EXPECT_EQ(f->Steuerung().zAktuellesTool, S::Text);
}

TEST_F(SprachenTest, GekennzeichneteStufenZurWahl)
{
    // The language ends in class 7 at first, outside the regulation's range for F, which runs from
    // 5 to 10. Moving the end to class 10 makes that range apply and triggers the choice of level.
    auto* f = MitSprachen({Sprache(QStringLiteral("F"), 5, 7, 0)});
    ASSERT_NE(f, nullptr);
    SprachenSeite* seite = Seite(f);
    const SprachKursPtr fr = f->Steuerung().derSchueler->LiefereSprache(1);
    // The end class 10 lets the regulation offer two labelled levels.
    Waehlen(seite->SpracheBis(1), QStringLiteral("Klasse 10"));
    // "manuell" stands in the level field until one of the alternatives is picked, and the manual
    // mark is already set at that point.
    EXPECT_EQ(fr->GeR, QStringLiteral("manuell"));
    EXPECT_TRUE(fr->manuell);
    EXPECT_EQ(seite->GeR(1)->MenueStil(), 1);
    EXPECT_EQ(Druecken(seite->GeR(1)), QStringList({"Stufe A : A2", "Stufe B : B1"}));
    Waehlen(seite->GeR(1), QStringLiteral("Stufe B : B1"));
    EXPECT_EQ(fr->GeR, QStringLiteral("B1"));
    EXPECT_TRUE(fr->manuell);
    EXPECT_EQ(seite->GeR(1)->text(), QStringLiteral("B1"));
    // A new grade keeps the level while it is one of the alternatives.
    Waehlen(seite->SprachNote(1), QStringLiteral("2"));
    EXPECT_EQ(fr->GeR, QStringLiteral("B1"));
}

TEST_F(SprachenTest, ZertifikateNurFuerDieAltenSprachen)
{
    // Rows follow the order of this list, so rows 1 to 3 are the classical languages and row 4 is
    // the modern one whose press must open nothing.
    auto* f = MitSprachen({Sprache(QStringLiteral("Ln")), Sprache(QStringLiteral("G")), Sprache(QStringLiteral("Hn")),
                           Sprache(QStringLiteral("E"))});
    ASSERT_NE(f, nullptr);
    SprachenSeite* seite = Seite(f);
    EXPECT_EQ(Druecken(seite->Sonstiges(1)), QStringList({"Latinum", "Kleines Latinum", "--"}));
    EXPECT_EQ(Druecken(seite->Sonstiges(2)), QStringList({"Graecum", "--"}));
    EXPECT_EQ(Druecken(seite->Sonstiges(3)), QStringList({"Hebraicum", "--"}));
    EXPECT_TRUE(Druecken(seite->Sonstiges(4)).isEmpty());
    Waehlen(seite->Sonstiges(1), QStringLiteral("Kleines Latinum"));
    EXPECT_EQ(seite->Sonstiges(1)->text(), QStringLiteral("Kleines Latinum"));
    EXPECT_EQ(f->Steuerung().derSchueler->LiefereSprache(1)->Sonstiges, QStringLiteral("Kleines Latinum"));
}

TEST_F(SprachenTest, ZeilenWerdenGezogenUndAbgelegt)
{
    // One drag: the row taken, the row it is dropped on, and the order of subjects expected
    // afterwards.
    struct Fall
    {
        int von;
        qint64 nach;
        QStringList ergebnis;
    };
    // A row lands in front of the row it is dropped on, counted before the move. With E, F, L, row
    // 1 dropped on 3 puts E in front of L and gives F, E, L; dropped on 4, the free row below the
    // last language, it goes to the end and gives F, L, E. Row 7 does not exist, so the order
    // stays.
    for (const Fall& fall : {Fall {1, 3, {"F", "E", "L"}}, Fall {3, 1, {"L", "E", "F"}}, Fall {1, 4, {"F", "L", "E"}},
                             Fall {2, 2, {"E", "F", "L"}}, Fall {7, 1, {"E", "F", "L"}}}) {
        auto* f =
            MitSprachen({Sprache(QStringLiteral("E")), Sprache(QStringLiteral("F")), Sprache(QStringLiteral("L"))});
        ASSERT_NE(f, nullptr);
        // The drop handler is called directly with the data a drag would carry, the row number as
        // decimal text under the page's own type.
        QMimeData daten;
        daten.setData(QLatin1String(SprachenSeite::Ziehtyp), QByteArray::number(fall.von));
        Seite(f)->SekIFach_DropObject(fall.nach, daten);
        EXPECT_EQ(Faecher(f), fall.ergebnis) << fall.von << " auf " << fall.nach;
        // Also a drop on the row itself counts as a change; a row the
        // student lacks changes nothing.
        EXPECT_EQ(f->zToolSichern->isEnabled(), fall.von <= 3);
        EXPECT_EQ(Seite(f)->SekIFach(1)->text().left(1), fall.ergebnis.first());
        Nachrichtenzentrum::AlleFensterSchliessen();
        // No event loop runs between the cases, so the deferred deletions have to be delivered by
        // hand. Otherwise closed windows would pile up while the next case opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SprachenTest, HinzufuegenUndLoeschen)
{
    // E has courses in two half-years, which blocks its deletion; L has none and can go.
    auto* f = MitSprachen({Sprache(QStringLiteral("E")), Sprache(QStringLiteral("L"))}, {Fach("E", {1, 2})});
    ASSERT_NE(f, nullptr);
    SprachenSeite* seite = Seite(f);
    // The lower school offers E, F and L; E and L are there.
    EXPECT_EQ(Druecken(seite->SekIFach(3)), QStringList({"F - Französisch"}));
    Waehlen(seite->SekIFach(3), QStringLiteral("F - Französisch"));
    EXPECT_EQ(Faecher(f), QStringList({"E", "L", "F"}));
    EXPECT_TRUE(seite->SpracheVon(3)->isEnabled());
    EXPECT_FALSE(seite->SpracheBis(3)->isEnabled());
    // E, L and F now use up the whole lower-school offer, so the next free row has nothing to
    // show.
    EXPECT_TRUE(Druecken(seite->SekIFach(4)).isEmpty());

    // E stands in the course path: the message, nothing deleted, tool "Text".
    f->ToolSetzen(S::Loeschen);
    QTest::mouseClick(seite->SekIFach(1), Qt::LeftButton);
    // A fatal assertion, because the next check takes the first message and an empty list has
    // none.
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen.first(),
              QStringLiteral("Da das Fach in der Oberstufe bereits gewählt wurde, kann es "
                             "hier nicht gelöscht werden.\n\nSie sollten ggfs. zunächst das "
                             "Fach in der Oberstufe löschen."));
    EXPECT_EQ(Faecher(f), QStringList({"E", "L", "F"}));
    EXPECT_EQ(f->Steuerung().zAktuellesTool, S::Text);
    // The refused deletion also ended the eraser, so it must be chosen again for the second
    // attempt.
    f->ToolSetzen(S::Loeschen);
    QTest::mouseClick(seite->SekIFach(2), Qt::LeftButton);
    EXPECT_EQ(Faecher(f), QStringList({"E", "F"}));
    // Deleting closes the gap: F moves up from row 3 to row 2, and row 3 becomes the free row for
    // adding again.
    EXPECT_EQ(seite->SekIFach(2)->text(), QStringLiteral("F - Französisch"));
    EXPECT_EQ(seite->SekIFach(3)->MenueStil(), 1);
    EXPECT_EQ(f->Steuerung().zAktuellesTool, S::Text);
}

TEST_F(SprachenTest, KlassenUndNoteDerSekundarstufeI)
{
    // Row 1 starts and ends in class 5, so any later start must also move the end. Row 2 has no
    // classes at all.
    auto* f = MitSprachen({Sprache(QStringLiteral("F"), 5, 5, 0), Sprache(QStringLiteral("E"), 0, 0, 0)});
    ASSERT_NE(f, nullptr);
    SprachenSeite* seite = Seite(f);
    const SprachKursPtr fr = f->Steuerung().derSchueler->LiefereSprache(1);
    // Clicked directly and not through Druecken, because the check marks of the actions matter
    // here and that helper returns only their texts.
    QTest::mouseClick(seite->SpracheVon(1), Qt::LeftButton);
    ASSERT_TRUE(seite->SpracheVon(1)->MenueOffen());
    seite->SpracheVon(1)->Menue()->hide();
    QStringList markiert;
    for (QAction* a : seite->SpracheVon(1)->Menue()->actions())
        if (a->isChecked())
            markiert << a->text();
    EXPECT_EQ(markiert, QStringList({"Klasse 5"}));
    // Without a start class the end button stays off.
    EXPECT_TRUE(seite->SpracheVon(2)->isEnabled());
    EXPECT_FALSE(seite->SpracheBis(2)->isEnabled());

    // Choosing the class already set changes nothing.
    Waehlen(seite->SpracheVon(1), QStringLiteral("Klasse 5"));
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    Waehlen(seite->SpracheVon(1), QStringLiteral("Klasse 7"));
    // The end may not lie before the start: going from class 5 to 7 lifts both end values from 5
    // to 7. The end menu then begins at class 7.
    EXPECT_EQ(fr->SIBis, 7);
    EXPECT_EQ(fr->Bis, 7);
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    EXPECT_EQ(Druecken(seite->SpracheBis(1)), QStringList({"Klasse 7", "Klasse 8", "Klasse 9", "Klasse 10"}));
    Waehlen(seite->SpracheBis(1), QStringLiteral("Klasse 9"));
    EXPECT_EQ(seite->SpracheBis(1)->text(), QStringLiteral("Klasse 9"));

    EXPECT_EQ(Druecken(seite->SprachNote(1)), QStringList({"1", "2", "3", "4", "5", "6"}));
    Waehlen(seite->SprachNote(1), QStringLiteral("3"));
    EXPECT_EQ(seite->SprachNote(1)->text(), QStringLiteral("3"));
    f->ToolSetzen(S::Loeschen);
    QTest::mouseClick(seite->SprachNote(1), Qt::LeftButton);
    EXPECT_TRUE(fr->SINote().isEmpty());
    EXPECT_EQ(f->Steuerung().zAktuellesTool, S::Text);
}

TEST_F(SprachenTest, SprachfeststellungspruefungMitBestaetigung)
{
    const qint64 p = Schueler({});
    const auto gespeichert = KUVRADaten::alleSchueler->Zeigen(p);
    gespeichert->Basis->Vornamen = QStringLiteral("Anna Lena");
    // A record of a document before format version 29 holds nothing.
    QByteArray leer(8, '\x01');
    Datenstrom strom(leer);
    gespeichert->Basis->Feststellung = std::make_shared<SprachFeststellung>(strom, 28);
    gespeichert->GeaendertReset();
    auto* f = Oeffnen(S::Sprachen, p);
    ASSERT_NE(f, nullptr);
    SprachenSeite* seite = Seite(f);
    // A reference into the window's copy, used to the end of the test. It relies on the page
    // editing this record in place; replacing the record would leave the reference dangling.
    const SprachFeststellung& r = *f->Steuerung().derSchueler->Basis->Feststellung;
    EXPECT_FALSE(seite->CheckBoxFeststellung()->isChecked());
    EXPECT_FALSE(seite->TextFieldFach()->isEnabled());
    EXPECT_FALSE(seite->GeR1()->isEnabled());
    EXPECT_FALSE(seite->CheckBoxBestaetigung()->isEnabled());
    EXPECT_FALSE(seite->TextAreaFeststellung()->isVisibleTo(seite));
    EXPECT_FALSE(seite->BevelOffiziell()->isVisibleTo(seite));
    EXPECT_FALSE(f->zToolSichern->isEnabled());

    // The check reads the exam: ticking it, typing its language and
    // choosing its level each void the copy's check results.
    Menge& geprueft = *f->Steuerung().derSchueler->Basis->GeprueftMenge;
    // The 1 is just a marker for an existing check result. An edit that concerns the check must
    // empty the set, so the marker is put back before the next such edit.
    geprueft.Einfuegen(1);
    seite->CheckBoxFeststellung()->click();
    EXPECT_TRUE(geprueft.Leer());
    EXPECT_TRUE(r.IstFestgestellt);
    EXPECT_TRUE(seite->TextFieldFach()->isEnabled());
    EXPECT_TRUE(seite->CheckBoxBestaetigung()->isEnabled());
    EXPECT_FALSE(seite->TextAreaFeststellung()->isVisibleTo(seite));
    EXPECT_TRUE(f->zToolSichern->isEnabled());

    // The language is chosen from the rule file's continued languages; the
    // text follows every choice, also while hidden.
    EXPECT_FALSE(seite->TextFieldFach()->isEditable());
    // D and S0 are missing because they are not among the continued languages. The empty first
    // entry stands for no language chosen.
    EXPECT_EQ(Eintraege(seite->TextFieldFach()), QStringList({"", "Englisch", "Französisch", "Latein", "Latein neu",
                                                              "Griechisch", "Hebräisch neu"}));
    geprueft.Einfuegen(1);
    // The box is not editable, so a letter key jumps to the next entry that begins with it. Three
    // steps down from Französisch then pass Latein and Latein neu and stop at Griechisch.
    QTest::keyClick(seite->TextFieldFach(), Qt::Key_F);
    EXPECT_TRUE(geprueft.Leer());
    EXPECT_EQ(r.Fach, QStringLiteral("Französisch"));
    EXPECT_TRUE(r.Ergebnis.startsWith(QStringLiteral("Anna Lena Muster")));
    EXPECT_TRUE(r.Ergebnis.contains(QStringLiteral("in der Sprache Französisch gemäß")));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(seite->TextFieldFach(), Qt::Key_Down);
    EXPECT_TRUE(r.Ergebnis.contains(QStringLiteral("in der Sprache Griechisch gemäß")));
    // A plain press gives the full level list here, whereas a language row with a derived level
    // needs the Control key for it.
    EXPECT_EQ(Druecken(seite->GeR1()), QStringList({"A2", "B1", "-", "B2"}));
    geprueft.Einfuegen(1);
    Waehlen(seite->GeR1(), QStringLiteral("B1"));
    EXPECT_TRUE(geprueft.Leer());
    EXPECT_EQ(seite->GeR1()->text(), QStringLiteral("B1"));
    EXPECT_TRUE(r.Ergebnis.contains(QStringLiteral("Referenzniveau B1 des")));
    EXPECT_TRUE(r.Ergebnis.endsWith(QStringLiteral("(GER) nachgewiesen.\n")));

    // The confirmation is no input of the check.
    geprueft.Einfuegen(1);
    seite->CheckBoxBestaetigung()->click();
    // The marker survives, which shows that the confirmation changes the record without voiding
    // the check results.
    EXPECT_TRUE(geprueft.Enthalten(1));
    EXPECT_TRUE(r.ErgebnisZeigen);
    EXPECT_TRUE(seite->TextAreaFeststellung()->isVisibleTo(seite));
    EXPECT_EQ(seite->TextAreaFeststellung()->toPlainText(), r.Ergebnis);
    // A hand edit stays until the button rebuilds the text.
    seite->TextAreaFeststellung()->setPlainText(QStringLiteral("eigener Text"));
    // QTextEdit reports a change for setPlainText as it does for typing, so the text reaches the
    // record at once.
    EXPECT_EQ(r.Ergebnis, QStringLiteral("eigener Text"));
    seite->BevelOffiziell()->click();
    EXPECT_TRUE(r.Ergebnis.contains(QStringLiteral("Griechisch")));
    EXPECT_EQ(seite->TextAreaFeststellung()->toPlainText(), r.Ergebnis);

    // Unticking empties the language and hides the text; the level stays.
    seite->CheckBoxFeststellung()->click();
    EXPECT_TRUE(r.Fach.isEmpty());
    EXPECT_FALSE(r.ErgebnisZeigen);
    EXPECT_EQ(r.GeR, QStringLiteral("B1"));
    // The two blanks in a row are the ones around the language, which is now empty; the text was
    // rebuilt by the unticking itself.
    EXPECT_TRUE(r.Ergebnis.contains(QStringLiteral("in der Sprache  gemäß")));
    // Ticking again brings back the level that was kept, but the language has to be chosen anew.
    seite->CheckBoxFeststellung()->click();
    EXPECT_EQ(seite->GeR1()->text(), QStringLiteral("B1"));
    EXPECT_TRUE(seite->TextFieldFach()->currentText().isEmpty());
}

// A language an earlier version took as typed ("Franz.", which the check does
// not find) is shown as it stands and stays until another one is chosen; the
// box offers it no longer once it is left.
TEST_F(SprachenTest, EineGetippteSpracheBleibtBisZurWahl)
{
    const qint64 p = Schueler({});
    const auto gespeichert = KUVRADaten::alleSchueler->Zeigen(p);
    gespeichert->Basis->Feststellung->IstFestgestellt = true;
    gespeichert->Basis->Feststellung->Fach = QStringLiteral("Franz.");
    gespeichert->GeaendertReset();
    auto* f = Oeffnen(S::Sprachen, p);
    ASSERT_NE(f, nullptr);
    SprachenSeite* seite = Seite(f);
    QComboBox* box = seite->TextFieldFach();
    EXPECT_EQ(box->currentText(), QStringLiteral("Franz."));
    // The unknown text is slotted in right after the empty entry and before the languages of the
    // rule file, so it can be shown as the current one. Showing it leaves the record alone and the
    // save button off.
    EXPECT_EQ(Eintraege(box).mid(0, 3), QStringList({"", "Franz.", "Englisch"}));
    const SprachFeststellung& r = *f->Steuerung().derSchueler->Basis->Feststellung;
    EXPECT_EQ(r.Fach, QStringLiteral("Franz."));
    EXPECT_FALSE(f->zToolSichern->isEnabled());

    // Typing F goes on to the next language beginning with it.
    QTest::keyClick(box, Qt::Key_F);
    EXPECT_EQ(r.Fach, QStringLiteral("Französisch"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    // Showing the student again refills the box from the record. Its language is now Französisch,
    // so nothing calls for the old entry any more.
    seite->Zeigen(*f->Steuerung().derSchueler);
    EXPECT_FALSE(Eintraege(seite->TextFieldFach()).contains(QStringLiteral("Franz.")));
    EXPECT_EQ(seite->TextFieldFach()->currentText(), QStringLiteral("Französisch"));
}

TEST_F(SprachenTest, GangDurchDieDreiReiter)
{
    const FachDatenPtr d = Fach("D", {1, 2, 3});
    d->KursZeigen(1)->Fehl = 4;
    const qint64 p = Schueler({d, Fach("E", {1, 2})});
    KUVRADaten::alleSchueler->Zeigen(p)->Basis->Sprachen->Anfuegen(Sprache(QStringLiteral("E")));
    auto* f = Oeffnen(S::Kurse, p);
    ASSERT_NE(f, nullptr);
    // The tabs are walked there and back, so pages are also shown a second time. The click inside
    // each page must not count as an edit either, which the save button confirms after the loop.
    for (qint64 seite : {S::Kurse, S::Fehlstd, S::Sprachen, S::Daten, S::Sprachen, S::Fehlstd, S::Kurse}) {
        f->Panel()->setCurrentIndex(int(seite));
        EXPECT_EQ(f->Panel()->currentIndex(), seite);
        QTest::mouseClick(f->Panel()->currentWidget(), Qt::LeftButton, {}, QPoint(300, 120));
        Warten();
    }
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    // Stepping to the next student and back must not switch the tab.
    f->Naechster();
    f->Voriger();
    EXPECT_EQ(f->Panel()->currentIndex(), S::Kurse);
}

// Two windows of one student each give French to the first free row, the
// first from class 8, the second from class 6 with the grade 2, and the
// second stores. The first window's question names the classes, not the
// grade it never touched; "Abbrechen" keeps it open with its edit, and its
// next "Sichern" names the classes again: "Nein" keeps the second window's,
// "Ja" stores its own, and the second window's grade stays either way.
TEST_F(SprachenTest, EinKonfliktBleibtNachAbbrechenBisZurAntwort)
{
    // Each pair holds the answer and the start class expected in the store afterwards: 6 from the
    // second window for "Nein", 8 from the first for "Ja".
    for (const auto& [antwort, von] : {std::pair {"Nein", qint64 {6}}, std::pair {"Ja", qint64 {8}}}) {
        SCOPED_TRACE(antwort);
        const qint64 p = Schueler({Fach("E", {1, 2})});
        const auto s = KUVRADaten::alleSchueler->Zeigen(p);
        // The checks after each save look the student up by this number, so they do not depend on
        // s still being the stored object.
        const qint64 id = s->internID;
        s->Basis->Sprachen->Anfuegen(Sprache(QStringLiteral("E")));
        s->Basis->Sprachen->Anfuegen(Sprache(QStringLiteral("L")));
        s->GeaendertReset();
        // A QPointer turns null when its window is destroyed. That is how the test can tell a
        // window left open from one that closed, and how the cleanup skips the closed ones.
        QPointer<Schuelerfenster> a = Oeffnen(S::Sprachen, p);
        QPointer<Schuelerfenster> b = Oeffnen(S::Sprachen, p);
        ASSERT_TRUE(a && b);
        Waehlen(Seite(a)->SekIFach(3), QStringLiteral("F - Französisch"));
        Waehlen(Seite(a)->SpracheVon(3), QStringLiteral("Klasse 8"));
        Waehlen(Seite(b)->SekIFach(3), QStringLiteral("F - Französisch"));
        Waehlen(Seite(b)->SpracheVon(3), QStringLiteral("Klasse 6"));
        Waehlen(Seite(b)->SprachNote(3), QStringLiteral("2"));
        const QString genannt = QStringLiteral("„Ja“ überschreibt die dort gesicherten Angaben bei: Fremdsprache F: "
                                               "von, bis. Alles andere dort Geänderte bleibt erhalten.");
        const QString frage = QStringLiteral("Die geänderten Daten von %1 wurden noch nicht gesichert. Inzwischen "
                                             "wurden die Daten auch an anderer Stelle gesichert. ")
                                  .arg(s->Name()) +
            genannt;
        {
            // The answer must be arranged before the save is triggered, because the question comes
            // up in the course of it. The block gives each question its own recorder, so the count
            // of texts starts at zero again.
            Meldungsfenster meldungen;
            meldungen.KnopfSpaeter(frage, QStringLiteral("Abbrechen"));
            b->zToolSichern->trigger();
            // Carries out pending deletions now. Without this a window that had closed could still
            // exist, and the following check that it stayed open would prove nothing.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(meldungen.Texte.size(), 1);
            EXPECT_TRUE(meldungen.Texte.at(0).endsWith(genannt)) << meldungen.Texte.at(0).toStdString();
        }
        ASSERT_TRUE(a) << "Abbrechen keeps the window open";
        const auto zwischen =
            KUVRADaten::alleSchueler->ZeigenbyID(id)->Basis->Sprachen->FindeSprache(QStringLiteral("F"));
        ASSERT_NE(zwischen, nullptr);
        // Cancelling has stored nothing from the first window: the list holds class 6 while that
        // window still shows class 8.
        EXPECT_EQ(zwischen->SIVon, 6);
        EXPECT_EQ(Seite(a)->SpracheVon(3)->text(), QStringLiteral("Klasse 8")) << "the window keeps its edit";
        EXPECT_EQ(Seite(a)->SprachNote(3)->text(), QStringLiteral("2")) << "and shows the grade it left alone";
        {
            Meldungsfenster meldungen;
            // The window's own store names the clash without the closing words.
            meldungen.KnopfSpaeter(QStringLiteral("Inzwischen wurden die Daten auch an anderer Stelle gesichert. ") +
                                       genannt,
                                   QString::fromUtf8(antwort));
            a->zToolSichern->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(meldungen.Texte.size(), 1) << "the clash is asked again";
            EXPECT_TRUE(meldungen.Texte.at(0).contains(genannt)) << meldungen.Texte.at(0).toStdString();
        }
        const auto gespeichert = KUVRADaten::alleSchueler->ZeigenbyID(id);
        const auto franzoesisch = gespeichert->Basis->Sprachen->FindeSprache(QStringLiteral("F"));
        ASSERT_NE(franzoesisch, nullptr);
        EXPECT_EQ(franzoesisch->SIVon, von);
        EXPECT_EQ(franzoesisch->SINote(), QStringLiteral("2"));
        // E, L and one F. Both windows added French on their own, and saving must merge the two
        // into one entry and not append a second.
        EXPECT_EQ(gespeichert->Basis->Sprachen->Anzahl(), 3);
        // Closes what is still open and delivers the deletions, so the next answer starts without
        // windows from this round.
        for (QPointer<Schuelerfenster> f : {a, b})
            if (f)
                f->FensterSchliessen(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

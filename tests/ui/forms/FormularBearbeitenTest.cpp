#include "student/SchuelerFixtur.h"
#include "support/DialogRecorder.h"
#include "support/OffeneFenster.h"
#include "support/Rechtschreibwellen.h"

#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "forms/Formular.h"
#include "forms/FormularDruckdatei.h"
#include "forms/FormularBereich.h"
#include "forms/FormularObjektAuswahl.h"
#include "forms/FormularSeite.h"
#include "forms/Formularfeld.h"
#include "forms/Rechteck.h"
#include "forms/Tabelle.h"
#include "forms/Textrechteck.h"
#include "forms/Trenner.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "ui/core/Menuebefehle.h"
#include "ui/forms/Eigenschaftsliste.h"
#include "ui/forms/Formularbefehle.h"
#include "ui/forms/Formularfenster.h"
#include "ui/forms/FormulartextDialog.h"
#include "ui/controls/RechtschreibHervorhebung.h"
#include "ui/controls/Rechtschreibpruefung.h"
#include "ui/controls/Rechtschreibung.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

// Editing on the designer's canvas with the mouse, the keys and the edit
// menu, and the in-place text field, all on a window opened through
// "Ablage › Formulare".
namespace
{
QPageLayout gLayout;

bool Wahl(QPageLayout& layout)
{
    layout = gLayout;
    return true;
}

// The canvas point of a page point at zoom 1 without scrolling.
QPoint P(qint64 x, qint64 y)
{
    return QPoint(static_cast<int>(x + Formularfenster::kRand), static_cast<int>(y + Formularfenster::kRand));
}

void Zug(QWidget* ebene, QPoint punkt, Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    QMouseEvent zug(QEvent::MouseMove, QPointF(punkt), ebene->mapToGlobal(QPointF(punkt)), Qt::NoButton,
                    Qt::LeftButton, tasten);
    QApplication::sendEvent(ebene, &zug);
}

// Press, one drag step and release.
void Ziehe(QWidget* ebene, QPoint von, QPoint nach, Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    QTest::mousePress(ebene, Qt::LeftButton, tasten, von);
    Zug(ebene, nach, tasten);
    QTest::mouseRelease(ebene, Qt::LeftButton, tasten, nach);
}

void Klick(QWidget* ebene, QPoint punkt, Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    QTest::mousePress(ebene, Qt::LeftButton, tasten, punkt);
    QTest::mouseRelease(ebene, Qt::LeftButton, tasten, punkt);
}

struct Geometrie
{
    qint64 x, y, b, h;
    bool operator==(const Geometrie&) const = default;
};

Geometrie G(const Rechteck& r)
{
    return {r.HPos, r.VPos, r.Breite, r.Hoehe};
}

std::ostream& operator<<(std::ostream& s, const Geometrie& g)
{
    return s << g.x << "," << g.y << " " << g.b << "x" << g.h;
}

class FormularBearbeitenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Nachrichtenzentrum::Init();
        Formularbefehle::Binden();
        Formularfenster::SetzeSeitenformatWahl(&Wahl);
        Formularablage::Zwischenablage().Leeren();
        Menuebefehle::SetzeEditUmschalter([this](bool spezial) { Umgeschaltet.append(spezial); });
        Menuebefehle::SetzeEintragssuche([this](const QString& name) -> QAction* {
            for (auto& [n, a] : Eintraege)
                if (name == QLatin1String(n))
                    return a.get();
            return nullptr;
        });
        for (auto& [n, a] : Eintraege)
            a = std::make_unique<QAction>();
    }

    void TearDown() override
    {
        Menuebefehle::SetzeEditUmschalter(nullptr);
        Menuebefehle::SetzeEintragssuche(nullptr);
        Formularfenster::SetzeSeitenformatWahl(nullptr);
        Formularablage::Zwischenablage().Leeren();
        Nachrichtenzentrum::RegistrierteFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Formularfenster* Oeffnen() { return NeuesFenster<Formularfenster>(QStringLiteral("AblageFormular")); }

    // The five designer edit items, enabled as the window sets them.
    QStringList Freigegeben(Formularfenster& fenster)
    {
        for (auto& [n, a] : Eintraege)
            a->setEnabled(false);
        Menuebefehle::FensterMenueEreignis(&fenster);
        QStringList an;
        for (auto& [n, a] : Eintraege)
            if (a->isEnabled())
                an << QLatin1String(n);
        return an;
    }

    static Rechteck& Neu(FormularBereich& bereich, std::unique_ptr<Rechteck> objekt)
    {
        Rechteck& r = *objekt;
        bereich.ObjektNeu(std::move(objekt));
        bereich.Deaktivieren();
        return r;
    }

    static Rechteck& Kasten(Formularfenster& f, FormularBereich& bereich, qint64 x, qint64 y, qint64 b, qint64 h)
    {
        return Neu(bereich, std::make_unique<Rechteck>(x, y, b, h, &f));
    }

    static Textrechteck& Text(Formularfenster& f, FormularBereich& bereich, qint64 x, qint64 y, const QString& text)
    {
        auto objekt = std::make_unique<Textrechteck>(x, y, 200, 60, &f);
        objekt->ZeigeStilText().TextAnfuegen(text, QStringLiteral("Arial"), 12, false, false, false, Qt::black);
        return static_cast<Textrechteck&>(Neu(bereich, std::move(objekt)));
    }

    DialogRecorderGuard Rec;
    QList<bool> Umgeschaltet;
    std::pair<const char*, std::unique_ptr<QAction>> Eintraege[5] = {
        {"EditCutSpezial", nullptr},   {"EditCopySpezial", nullptr},      {"EditPasteSpezial", nullptr},
        {"EditClearSpezial", nullptr}, {"EditSelectAllSpezial", nullptr},
    };
};
} // namespace

TEST_F(FormularBearbeitenTest, KlickUmschaltenGummibandVerschiebenUndGroesse)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    QWidget* ebene = f->Ebene();
    Formular& formular = *f->AktuellesFormular();
    FormularBereich& daten = formular.AktuelleSeite().Daten();
    Rechteck& a = Kasten(*f, daten, 50, 200, 100, 40);
    Rechteck& b = Kasten(*f, daten, 200, 200, 100, 40);
    f->UpdateZeichenebene(true, false);

    // A press on an unselected object selects it alone and moves nothing.
    Ziehe(ebene, P(60, 210), P(90, 230));
    EXPECT_TRUE(a.Aktiv);
    EXPECT_FALSE(b.Aktiv);
    EXPECT_EQ(G(a), (Geometrie {50, 200, 100, 40}));
    EXPECT_EQ(f->zAktuellesObjekt, &a);

    // Shift toggles: B joins, A leaves, an empty place changes nothing.
    Klick(ebene, P(210, 210), Qt::ShiftModifier);
    EXPECT_EQ(daten.AnzahlAktiveObjekte(), 2);
    Klick(ebene, P(60, 210), Qt::ShiftModifier);
    EXPECT_FALSE(a.Aktiv);
    EXPECT_TRUE(b.Aktiv);
    Klick(ebene, P(400, 300), Qt::ShiftModifier);
    EXPECT_EQ(daten.AnzahlAktiveObjekte(), 1);

    // A press on an empty place and release clears the selection; a rubber
    // band takes what lies wholly inside it; pointing outside the area
    // freezes its corner.
    Klick(ebene, P(400, 300));
    EXPECT_EQ(daten.AnzahlAktiveObjekte(), 0);
    QTest::mousePress(ebene, Qt::LeftButton, Qt::NoModifier, P(40, 190));
    Zug(ebene, P(160, 250));
    EXPECT_TRUE(a.Aktiv);
    Zug(ebene, P(320, 500));
    EXPECT_TRUE(a.Aktiv);
    EXPECT_FALSE(b.Aktiv);
    Zug(ebene, P(310, 250));
    QTest::mouseRelease(ebene, Qt::LeftButton, Qt::NoModifier, P(310, 250));
    EXPECT_EQ(daten.AnzahlAktiveObjekte(), 2);
    EXPECT_FALSE(formular.Geaendert);

    // A move inside the drag frame moves the whole selection.
    Ziehe(ebene, P(60, 210), P(70, 215));
    EXPECT_EQ(G(a), (Geometrie {60, 205, 100, 40}));
    EXPECT_EQ(G(b), (Geometrie {210, 205, 100, 40}));
    EXPECT_TRUE(formular.Geaendert);

    // One dropped outside the frame is refused without a message or beep.
    formular.Geaendert = false;
    Ziehe(ebene, P(70, 215), P(70, 400));
    EXPECT_EQ(G(a), (Geometrie {60, 205, 100, 40}));
    EXPECT_EQ(G(b), (Geometrie {210, 205, 100, 40}));
    EXPECT_FALSE(formular.Geaendert);
    EXPECT_TRUE(Rec->Meldungen.isEmpty());
    EXPECT_EQ(Rec->Signaltoene, 0);

    // A handle of one of the selected objects selects it alone and resizes;
    // a height of 20 or less is refused while the width follows; the
    // release clamps into the area.
    Ziehe(ebene, P(160 - 2, 245 - 2), P(180, 255));
    EXPECT_EQ(daten.AnzahlAktiveObjekte(), 1);
    EXPECT_EQ(G(a), (Geometrie {60, 205, 122, 52}));
    EXPECT_TRUE(formular.Geaendert);
    Ziehe(ebene, P(182, 257), P(200, 220));
    EXPECT_EQ(G(a), (Geometrie {60, 205, 140, 52}));
    Ziehe(ebene, P(200, 257), P(200, 400));
    EXPECT_EQ(a.VPos + a.Hoehe, daten.Unten);
}

TEST_F(FormularBearbeitenTest, TrennerUndDasBandUnterDenDaten)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    QWidget* ebene = f->Ebene();
    Formular& formular = *f->AktuellesFormular();
    FormularSeite& seite = formular.AktuelleSeite();
    Trenner& trenner = f->DatenTrenner();
    ASSERT_EQ(trenner.Position, 336);
    // An object under the data separator's label, and one in the header.
    Rechteck& unter = Kasten(*f, seite.Daten(), trenner.Breite, 320, 595 - trenner.Breite, 15);
    Rechteck& kopf = Kasten(*f, seite.Kopf(), 50, 50, 100, 40);
    Textrechteck& text = Text(*f, seite.Daten(), 50, 200, QStringLiteral("Hallo"));
    f->UpdateZeichenebene(true, false);

    // A press in the band below the data area changes nothing, not even the
    // current area, but closes an open text field.
    Klick(ebene, P(60, 60));
    ASSERT_TRUE(kopf.Aktiv);
    ASSERT_EQ(f->AktuellerBereich(), &seite.Kopf());
    Klick(ebene, P(60, 210), Qt::AltModifier);
    ASSERT_TRUE(f->TextfeldOffen());
    EXPECT_EQ(f->AktuellerBereich(), &seite.Daten());
    Klick(ebene, P(100, 500));
    EXPECT_FALSE(f->TextfeldOffen());
    EXPECT_EQ(f->AktuellerBereich(), &seite.Daten());
    EXPECT_TRUE(text.Aktiv);
    EXPECT_FALSE(formular.Geaendert);

    // The label wins over the object beneath it and over Shift; every
    // object loses its selection; the separator stops at the footer
    // separator and follows again once the pointer is back past that point.
    const QPoint griff = P(trenner.Breite + 5, 330);
    QTest::mousePress(ebene, Qt::LeftButton, Qt::ShiftModifier, griff);
    EXPECT_FALSE(text.Aktiv);
    EXPECT_FALSE(unter.Aktiv);
    Zug(ebene, griff + QPoint(0, 20));
    EXPECT_EQ(trenner.Position, 356);
    EXPECT_EQ(seite.Daten().Unten, 356);
    Zug(ebene, griff + QPoint(0, 400));
    EXPECT_EQ(trenner.Position, 673);
    Zug(ebene, griff + QPoint(0, 390));
    EXPECT_EQ(trenner.Position, 673);
    Zug(ebene, griff + QPoint(0, 330));
    EXPECT_EQ(trenner.Position, 666);
    QTest::mouseRelease(ebene, Qt::LeftButton, Qt::ShiftModifier, griff + QPoint(0, 330));
    EXPECT_EQ(trenner.Position, 666);
    EXPECT_TRUE(formular.Geaendert);
    EXPECT_EQ(G(unter), (Geometrie {trenner.Breite, 320, 595 - trenner.Breite, 15}));

    // Upwards it stops at the data area's lowest object.
    Ziehe(ebene, P(trenner.Breite + 5, 666), P(trenner.Breite + 5, 100));
    EXPECT_EQ(trenner.Position, 335);

    // The header separator moves the data area's objects with it.
    Trenner& kopfTrenner = f->KopfTrenner();
    Ziehe(ebene, P(kopfTrenner.Breite + 5, 168), P(kopfTrenner.Breite + 5, 158));
    EXPECT_EQ(kopfTrenner.Position, 158);
    EXPECT_EQ(text.VPos, 190);
}

TEST_F(FormularBearbeitenTest, DerTexteditorLiegtUeberDemObjektUndSchreibtZurueck)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    QWidget* ebene = f->Ebene();
    Formular& formular = *f->AktuellesFormular();
    FormularBereich& daten = formular.AktuelleSeite().Daten();
    Textrechteck& text = Text(*f, daten, 100, 200, QStringLiteral("Zeugnis"));
    f->UpdateZeichenebene(true, false);
    QTextEdit* feld = f->Editfeld();
    ASSERT_NE(feld, nullptr);

    // Option-click opens the field inside the object's frame line.
    Umgeschaltet.clear();
    Klick(ebene, P(110, 210), Qt::AltModifier);
    ASSERT_TRUE(f->TextfeldOffen());
    EXPECT_TRUE(feld->isVisible());
    EXPECT_EQ(feld->geometry(), QRect(100 + 2 + 30, 200 + 1 + 30, 198, 58));
    EXPECT_EQ(feld->toPlainText(), QStringLiteral("Zeugnis"));
    EXPECT_EQ(f->zTextRechteck, &text);
    // KUVRA_FORMULARFENSTER_WARTEN=5000 keeps the open field on screen to
    // look at.
    if (const int warten = qEnvironmentVariableIntValue("KUVRA_FORMULARFENSTER_WARTEN"); warten > 0)
        QTest::qWait(warten);
    ASSERT_FALSE(Umgeschaltet.isEmpty());
    EXPECT_FALSE(Umgeschaltet.last());

    // Scrolling moves it with the object; the next rebuild fits it again.
    f->ScrollBarY()->setValue(50);
    const int y = f->ScrollBarY()->value();
    ASSERT_GT(y, 0);
    EXPECT_EQ(feld->geometry(), QRect(100 + 2 + 30, 200 + 1 - y + 30, 198, 58));
    f->UpdateZeichenebene(true, false);
    EXPECT_EQ(feld->geometry(), QRect(100 + 2 + 30, 200 + 1 - y + 30, 198, 58));
    f->ScrollBarY()->setValue(0);

    // Closing without typing writes the text back and changes nothing.
    Klick(ebene, P(400, 300));
    EXPECT_FALSE(f->TextfeldOffen());
    EXPECT_FALSE(feld->isVisible());
    EXPECT_FALSE(formular.Geaendert);
    EXPECT_EQ(text.ZeigeStilText().ZeigeText(), QStringLiteral("Zeugnis"));
    ASSERT_EQ(text.ZeigeStilText().MaxRun(), 0);
    EXPECT_EQ(text.ZeigeStilText().ZeigeRun(0).Schrift, QStringLiteral("Arial"));
    EXPECT_EQ(text.ZeigeStilText().ZeigeRun(0).Groesse, 12);
    EXPECT_TRUE(Umgeschaltet.last());

    // "<" and ">" are not typed, a placeholder comes from the content tree
    // and is not cut open from its end; one typed character marks the form
    // changed.
    Klick(ebene, P(110, 210), Qt::AltModifier);
    ASSERT_TRUE(f->TextfeldOffen());
    QTest::keyClicks(feld, QStringLiteral(" <a>"));
    text.BausteinEintragen(QStringLiteral("<Name>"));
    QTest::keyClick(feld, Qt::Key_Backspace);
    EXPECT_EQ(feld->toPlainText(), QStringLiteral("Zeugnis a<Name>"));
    // A click inside the placeholder selects all of it; Backspace then
    // deletes it whole.
    QTextCursor cursor = feld->textCursor();
    cursor.setPosition(12);
    feld->setTextCursor(cursor);
    EXPECT_EQ(feld->textCursor().selectedText(), QStringLiteral("<Name>"));
    QTest::keyClick(feld, Qt::Key_Backspace);
    EXPECT_EQ(feld->toPlainText(), QStringLiteral("Zeugnis a"));
    f->TextfeldSchliessen();
    EXPECT_TRUE(formular.Geaendert);
    EXPECT_EQ(text.ZeigeStilText().ZeigeText(), QStringLiteral("Zeugnis a"));

    // Zooming and cutting write the text back first.
    Klick(ebene, P(110, 210), Qt::AltModifier);
    QTest::keyClicks(feld, QStringLiteral("!"));
    f->Zoom(200);
    EXPECT_FALSE(f->TextfeldOffen());
    EXPECT_EQ(text.ZeigeStilText().ZeigeText(), QStringLiteral("Zeugnis a!"));
    f->Zoom(100);
    Klick(ebene, P(110, 210), Qt::AltModifier);
    QTest::keyClicks(feld, QStringLiteral("?"));
    EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("EditCutSpezial"), f), std::optional<bool>(true));
    EXPECT_FALSE(f->TextfeldOffen());
    EXPECT_EQ(daten.AnzahlObjekte(), 0);
    Menuebefehle::Ausfuehren(QStringLiteral("EditPasteSpezial"), f);
    ASSERT_EQ(daten.AnzahlObjekte(), 1);
    EXPECT_EQ(static_cast<Textrechteck*>(daten.Objekt(0))->ZeigeStilText().ZeigeText(), QStringLiteral("Zeugnis a!?"));
}

TEST_F(FormularBearbeitenTest, TextOeffnetSichOhneAltPerDoppelklickEnterUndKontextmenueBeiJedemZoom)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    QWidget* ebene = f->Ebene();
    Formular& formular = *f->AktuellesFormular();
    FormularBereich& daten = formular.AktuelleSeite().Daten();
    Textrechteck& text = Text(*f, daten, 100, 200, QStringLiteral("Zeugnis"));
    Rechteck& kasten = Kasten(*f, daten, 400, 200, 100, 40);
    f->UpdateZeichenebene(true, false);
    QTextEdit* feld = f->Editfeld();
    // The canvas point of a page point at the zoom, without scrolling.
    const auto punkt = [f](qint64 x, qint64 y) {
        return QPoint(static_cast<int>((x + Formularfenster::kRand) * f->Faktor()),
                      static_cast<int>((y + Formularfenster::kRand) * f->Faktor()));
    };
    // The double-click as the window system sends it: press, release,
    // double-click, release.
    const auto doppelklick = [ebene](QPoint p) {
        QTest::mousePress(ebene, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(ebene, Qt::LeftButton, Qt::NoModifier, p);
        QMouseEvent doppelt(QEvent::MouseButtonDblClick, QPointF(p), ebene->mapToGlobal(QPointF(p)), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ebene, &doppelt);
        QTest::mouseRelease(ebene, Qt::LeftButton, Qt::NoModifier, p);
    };
    // The context menu at p: its entries and their enabling; the entry
    // named wahl is chosen, none when it is empty.
    const auto kontextmenue = [ebene](QPoint p, const QString& wahl) {
        QStringList eintraege;
        QTimer::singleShot(0, [&] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menue, nullptr);
            QAction* gewaehlt = nullptr;
            for (QAction* a : menue->actions()) {
                eintraege << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (aus)"));
                if (!wahl.isEmpty() && a->text() == wahl)
                    gewaehlt = a;
            }
            if (gewaehlt)
                QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(gewaehlt).center());
            if (menue->isVisible())
                menue->close();
        });
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, p, ebene->mapToGlobal(p));
        QApplication::sendEvent(ebene, &ereignis);
        return eintraege;
    };

    for (const qint64 zoom : {50, 100, 200}) {
        SCOPED_TRACE(zoom);
        f->Zoom(zoom);
        f->ScrollBarX()->setValue(0);
        f->ScrollBarY()->setValue(0);
        // The field lies inside the frame as the canvas shows it and keeps
        // the text's printed size.
        const QRect ort(static_cast<int>((100 + 2 + 30) * f->Faktor()), static_cast<int>((200 + 1 + 30) * f->Faktor()),
                        198, 58);

        doppelklick(punkt(110, 210));
        ASSERT_TRUE(f->TextfeldOffen());
        EXPECT_EQ(f->zTextRechteck, &text);
        EXPECT_TRUE(feld->isVisible());
        EXPECT_EQ(feld->geometry(), ort);
        QTest::keyClicks(feld, QStringLiteral("1"));
        Klick(ebene, punkt(300, 320));
        EXPECT_FALSE(f->TextfeldOffen());

        // Enter on the selected text object (keys reach the canvas of the
        // active window, which the menu of the last round may have taken).
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        Klick(ebene, punkt(110, 210));
        ASSERT_TRUE(text.Aktiv);
        ebene->setFocus();
        QTest::keyClick(ebene, Qt::Key_Return);
        ASSERT_TRUE(f->TextfeldOffen());
        EXPECT_EQ(feld->geometry(), ort);
        QTest::keyClicks(feld, QStringLiteral("2"));
        f->TextfeldSchliessen();

        // The context menu selects the object under the pointer; its entry
        // is there only for a text object.
        EXPECT_EQ(kontextmenue(punkt(410, 210), QString()), QStringList {QStringLiteral("&Text bearbeiten (aus)")});
        EXPECT_TRUE(kasten.Aktiv);
        EXPECT_FALSE(f->TextfeldOffen());
        EXPECT_EQ(kontextmenue(punkt(110, 210), QStringLiteral("&Text bearbeiten")),
                  QStringList {QStringLiteral("&Text bearbeiten")});
        EXPECT_TRUE(text.Aktiv);
        EXPECT_FALSE(kasten.Aktiv);
        ASSERT_TRUE(f->TextfeldOffen());
        QTest::keyClicks(feld, QStringLiteral("3"));
        f->TextfeldSchliessen();
        // Enter on a plain rectangle opens nothing.
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        Klick(ebene, punkt(410, 210));
        ebene->setFocus();
        QTest::keyClick(ebene, Qt::Key_Return);
        EXPECT_FALSE(f->TextfeldOffen());
        Klick(ebene, punkt(300, 320));
    }
    EXPECT_EQ(text.ZeigeStilText().ZeigeText(), QStringLiteral("Zeugnis123123123"));
    EXPECT_TRUE(formular.Geaendert);

    // Text typed into a new text area keeps the font the text panel names,
    // and the stored RTF's font table names it too.
    Textrechteck& neu = static_cast<Textrechteck&>(Neu(daten, std::make_unique<Textrechteck>(100, 270, 200, 40, f)));
    f->UpdateZeichenebene(true, false);
    doppelklick(punkt(110, 280));
    ASSERT_TRUE(f->TextfeldOffen());
    EXPECT_EQ(f->ListBoxText->Wert(0), QStringLiteral("Arial"));
    QTest::keyClicks(feld, QStringLiteral("Hallo"));
    f->TextfeldSchliessen();
    ASSERT_EQ(neu.ZeigeStilText().ZeigeText(), QStringLiteral("Hallo"));
    for (qint64 i = 0; i <= neu.ZeigeStilText().MaxRun(); ++i)
        EXPECT_EQ(neu.ZeigeStilText().ZeigeRun(i).Schrift, QStringLiteral("Arial")) << i;
    EXPECT_TRUE(neu.ZeigeStilText().ZeigeRTFString().contains("{\\fonttbl{\\f0\\fnil Arial;}}"))
        << neu.ZeigeStilText().ZeigeRTFString().toStdString();
    EXPECT_EQ(G(kasten), (Geometrie {400, 200, 100, 40}));
    EXPECT_EQ(G(text), (Geometrie {100, 200, 200, 60}));
}

TEST_F(FormularBearbeitenTest, TastenAufDerLeinwand)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    QWidget* ebene = f->Ebene();
    Formular& formular = *f->AktuellesFormular();
    FormularBereich& daten = formular.AktuelleSeite().Daten();
    const qint64 rechts = daten.Rechts;
    Rechteck& r = Kasten(*f, daten, rechts - 115, 250, 100, 30);
    Klick(ebene, P(rechts - 100, 260));
    ASSERT_TRUE(r.Aktiv);
    ebene->setFocus();

    struct Fall
    {
        Qt::Key taste;
        Qt::KeyboardModifiers tasten;
        qint64 dx, dy;
    };
    // Shift-Right moves 10 only while the frame then still ends inside the
    // area: the second one does not move.
    const Fall faelle[] = {
        {Qt::Key_Right, Qt::ShiftModifier, 10, 0}, {Qt::Key_Right, Qt::ShiftModifier, 0, 0},
        {Qt::Key_Right, Qt::NoModifier, 1, 0},     {Qt::Key_Left, Qt::AltModifier, -1, 0},
        {Qt::Key_Up, Qt::ShiftModifier, 0, -10},   {Qt::Key_Down, Qt::NoModifier, 0, 1},
    };
    for (const Fall& fall : faelle) {
        const Geometrie vorher = G(r);
        formular.Geaendert = false;
        QTest::keyClick(ebene, fall.taste, fall.tasten);
        EXPECT_EQ(G(r), (Geometrie {vorher.x + fall.dx, vorher.y + fall.dy, 100, 30})) << fall.taste;
        EXPECT_TRUE(formular.Geaendert) << fall.taste;
    }

    // In browse mode keys do nothing.
    f->BrowseMode = true;
    formular.Geaendert = false;
    const Geometrie vorher = G(r);
    for (const Qt::Key taste : {Qt::Key_Right, Qt::Key_Backspace})
        QTest::keyClick(ebene, taste);
    EXPECT_EQ(G(r), vorher);
    EXPECT_EQ(daten.AnzahlObjekte(), 1);
    EXPECT_FALSE(formular.Geaendert);
    f->BrowseMode = false;

    // Option-Backspace removes the current column of a table of three, not
    // of one; a text object has nothing to remove. The page is redrawn and
    // marked changed in each case.
    auto drei = std::make_unique<Tabelle>(50, 180, 120, 40, f);
    drei->AendereSpaltenAnzahl(3);
    Tabelle& tabelle = static_cast<Tabelle&>(Neu(daten, std::move(drei)));
    auto eine = std::make_unique<Tabelle>(250, 180, 40, 40, f);
    eine->AendereSpaltenAnzahl(1);
    Tabelle& einspaltig = static_cast<Tabelle&>(Neu(daten, std::move(eine)));
    Textrechteck& text = Text(*f, daten, 50, 260, QStringLiteral("Text"));
    f->UpdateZeichenebene(true, false);
    struct Spaltenfall
    {
        QPoint punkt;
        Tabelle* tabelle;
        qint64 spalten;
    };
    const Spaltenfall spaltenfaelle[] = {{P(60, 190), &tabelle, 2}, {P(260, 190), &einspaltig, 1}, {P(60, 270), nullptr, 0}};
    for (const Spaltenfall& fall : spaltenfaelle) {
        Klick(ebene, fall.punkt);
        ebene->setFocus();
        formular.Geaendert = false;
        QTest::keyClick(ebene, Qt::Key_Backspace, Qt::AltModifier);
        if (fall.tabelle) {
            EXPECT_EQ(fall.tabelle->Spaltenzahl, fall.spalten);
            EXPECT_EQ(f->zAktuellesObjekt, fall.tabelle);
        } else {
            EXPECT_EQ(text.ZeigeStilText().ZeigeText(), QStringLiteral("Text"));
        }
        EXPECT_EQ(daten.AnzahlObjekte(), 4);
        EXPECT_TRUE(formular.Geaendert);
    }

    // Backspace deletes the selection; with nothing selected it still
    // marks the form changed; afterwards Option-Backspace finds no object.
    QTest::keyClick(ebene, Qt::Key_Backspace);
    EXPECT_EQ(daten.AnzahlObjekte(), 3);
    EXPECT_EQ(f->zAktuellesObjekt, nullptr);
    formular.Geaendert = false;
    QTest::keyClick(ebene, Qt::Key_Backspace);
    EXPECT_EQ(daten.AnzahlObjekte(), 3);
    EXPECT_TRUE(formular.Geaendert);
    formular.Geaendert = false;
    QTest::keyClick(ebene, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_FALSE(formular.Geaendert);
}

TEST_F(FormularBearbeitenTest, BearbeitenMenueZwischenZweiFenstern)
{
    Formularfenster* eins = Oeffnen();
    Formularfenster* zwei = Oeffnen();
    ASSERT_NE(eins, nullptr);
    ASSERT_NE(zwei, nullptr);
    FormularBereich& quelle = eins->AktuellesFormular()->AktuelleSeite().Daten();
    FormularBereich& ziel = zwei->AktuellesFormular()->AktuelleSeite().Daten();

    // An empty area offers nothing; "Einfügen" waits for a copy in any
    // designer window.
    EXPECT_TRUE(Freigegeben(*zwei).isEmpty());
    Rechteck& a = Kasten(*eins, quelle, 50, 180, 100, 30);
    Rechteck& b = Kasten(*eins, quelle, 50, 230, 100, 30);
    EXPECT_EQ(Freigegeben(*eins), QStringList {QStringLiteral("EditSelectAllSpezial")});

    // The connection through Control-clicks in connection mode is stored
    // with the form, so it marks the form changed.
    eins->zMitVerbindungen = true;
    Klick(eins->Ebene(), P(60, 190), Qt::ControlModifier);
    EXPECT_TRUE(eins->zObjekteVerbinden);
    EXPECT_FALSE(eins->AktuellesFormular()->Geaendert);
    Klick(eins->Ebene(), P(60, 240), Qt::ControlModifier);
    EXPECT_FALSE(eins->zObjekteVerbinden);
    ASSERT_EQ(a.VerbNachfolger, std::vector<Rechteck*> {&b});
    EXPECT_TRUE(eins->AktuellesFormular()->Geaendert);
    eins->zMitVerbindungen = false;

    EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("EditSelectAllSpezial"), eins), std::optional<bool>(true));
    EXPECT_EQ(quelle.AnzahlAktiveObjekte(), 2);
    EXPECT_EQ(Freigegeben(*eins), (QStringList {QStringLiteral("EditCutSpezial"), QStringLiteral("EditCopySpezial"),
                                                QStringLiteral("EditClearSpezial"),
                                                QStringLiteral("EditSelectAllSpezial")}));
    EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("EditCutSpezial"), eins), std::optional<bool>(true));
    EXPECT_EQ(quelle.AnzahlObjekte(), 0);
    EXPECT_EQ(eins->zAktuellesObjekt, nullptr);
    EXPECT_TRUE(Freigegeben(*zwei).contains(QStringLiteral("EditPasteSpezial")));

    // Pasting in the other window gives the same objects, connected, drawn
    // by that window; twice gives two sets.
    zwei->AktuellesFormular()->Geaendert = false;
    for (qint64 mal = 1; mal <= 2; ++mal) {
        EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("EditPasteSpezial"), zwei), std::optional<bool>(true));
        ASSERT_EQ(ziel.AnzahlObjekte(), 2 * mal);
        Rechteck* oben = ziel.Objekt(0);
        Rechteck* unten = ziel.Objekt(1);
        if (oben->VPos > unten->VPos)
            std::swap(oben, unten);
        EXPECT_EQ(G(*oben), (Geometrie {50, 180, 100, 30}));
        EXPECT_EQ(G(*unten), (Geometrie {50, 230, 100, 30}));
        EXPECT_EQ(oben->VerbNachfolger, std::vector<Rechteck*> {unten});
        EXPECT_EQ(unten->VerbVorgaenger, std::vector<Rechteck*> {oben});
        EXPECT_EQ(oben->zFormularfenster, zwei);
        EXPECT_EQ(ziel.AnzahlAktiveObjekte(), 2);
    }
    EXPECT_TRUE(zwei->AktuellesFormular()->Geaendert);

    // Copy keeps the source; clear deletes the selection.
    EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("EditCopySpezial"), zwei), std::optional<bool>(true));
    EXPECT_EQ(ziel.AnzahlObjekte(), 4);
    EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("EditClearSpezial"), zwei), std::optional<bool>(true));
    EXPECT_EQ(ziel.AnzahlObjekte(), 2);

    // In browse mode all five are disabled and do nothing.
    zwei->BrowseMode = true;
    EXPECT_TRUE(Freigegeben(*zwei).isEmpty());
    Menuebefehle::Ausfuehren(QStringLiteral("EditSelectAllSpezial"), zwei);
    Menuebefehle::Ausfuehren(QStringLiteral("EditPasteSpezial"), zwei);
    EXPECT_EQ(ziel.AnzahlObjekte(), 2);
    EXPECT_EQ(ziel.AnzahlAktiveObjekte(), 0);
}

TEST_F(FormularBearbeitenTest, BearbeitungsartenNachDerAuswahl)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    QWidget* ebene = f->Ebene();
    FormularBereich& daten = f->AktuellesFormular()->AktuelleSeite().Daten();
    Rechteck& kasten = Kasten(*f, daten, 50, 180, 60, 30);
    Textrechteck& text = Text(*f, daten, 150, 180, QStringLiteral("Text"));
    auto neu = std::make_unique<Tabelle>(400, 180, 80, 40, f);
    Tabelle& tabelle = static_cast<Tabelle&>(Neu(daten, std::move(neu)));
    f->UpdateZeichenebene(true, false);

    // Exactly the pointer of the kind is set; leaving forgets all three.
    struct Fall
    {
        QPoint punkt;
        Rechteck* objekt;
        Textrechteck* text;
        Tabelle* tabelle;
    };
    const Fall faelle[] = {
        {P(160, 190), &text, &text, nullptr},
        {P(410, 190), &tabelle, nullptr, &tabelle},
        {P(60, 190), &kasten, nullptr, nullptr},
        {P(300, 300), nullptr, nullptr, nullptr},
    };
    for (const Fall& fall : faelle) {
        Klick(ebene, P(160, 190));
        Klick(ebene, fall.punkt);
        if (fall.objekt) {
            EXPECT_EQ(f->zAktuellesObjekt, fall.objekt);
        }
        EXPECT_EQ(f->zTextRechteck, fall.text);
        EXPECT_EQ(f->zTabelle, fall.tabelle);
        EXPECT_EQ(f->zGraphik, nullptr);
    }

    // Align and order change the form; a refused or unknown text does not.
    f->AktuellesFormular()->Geaendert = false;
    Menuebefehle::Ausfuehren(QStringLiteral("EditSelectAllSpezial"), f);
    f->Anpassen(QStringLiteral("unbekannt"));
    EXPECT_FALSE(f->AktuellesFormular()->Geaendert);
    f->Anpassen(QStringLiteral("links"));
    EXPECT_EQ(text.HPos, 50);
    EXPECT_EQ(tabelle.HPos, 50);
    EXPECT_TRUE(f->AktuellesFormular()->Geaendert);
    Klick(ebene, P(300, 300));
    Klick(ebene, P(60, 190));
    ASSERT_EQ(daten.AnzahlAktiveObjekte(), 1);
    f->Anpassen(QStringLiteral("zentrieren"));
    EXPECT_EQ(daten.aktuellesObjekt->HPos, (daten.Links + daten.Rechts) / 2 - daten.aktuellesObjekt->Breite / 2);
    f->AktuellesFormular()->Geaendert = false;
    f->ObjektEbene(QStringLiteral("ganz nach hinten"));
    EXPECT_EQ(daten.Objekt(daten.AnzahlObjekte() - 1), daten.aktuellesObjekt);
    EXPECT_TRUE(f->AktuellesFormular()->Geaendert);
}

TEST_F(FormularBearbeitenTest, ZweiSeitenHalbHochUndEntfernteTextbausteine)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    Formular& formular = *f->AktuellesFormular();
    formular.NeueSeite(2);
    FormularSeite& zwei = *formular.Seiten[1];
    Kasten(*f, zwei.Daten(), 50, zwei.Daten().Oben + 10, 100, 30);
    Kasten(*f, zwei.Daten(), 50, zwei.Daten().Unten - 40, 100, 30);
    Kasten(*f, formular.Seiten[0]->Kopf(), 50, 10, 100, 150);
    const qint64 datenUnten = zwei.Daten().Unten;

    // A page half as high: both pages' borders halve, what no longer fits
    // goes, and page 1 is shown with the footer separator inactive.
    gLayout = QPageLayout(QPageSize(QSizeF(595, 421), QPageSize::Point), QPageLayout::Portrait,
                          QMarginsF(20, 20, 20, 20), QPageLayout::Point);
    Rec->Antworten.push_back(DialogKnopf::Alternativ);
    f->SeitenformatAendern();
    ASSERT_EQ(formular.ZeigeFormularSetup().SeitenHoehe, 421);
    const float faktor = static_cast<float>(421.0 / 842.0);
    for (const auto& seite : formular.Seiten)
        EXPECT_EQ(seite->Daten().Unten, static_cast<qint64>(static_cast<double>(datenUnten) * faktor));
    EXPECT_EQ(zwei.Daten().AnzahlObjekte(), 2);
    EXPECT_EQ(formular.Seiten[0]->Kopf().AnzahlObjekte(), 0);
    EXPECT_EQ(formular.AktuelleSeitenNummer, 1);
    EXPECT_EQ(f->AktuellerBereich(), &formular.Seiten[0]->Daten());
    EXPECT_FALSE(f->Fusstrenner().zAktiv);
    EXPECT_EQ(f->DatenTrenner().UnterBereich, &formular.Seiten[0]->Fuss());
    EXPECT_EQ(f->Fusstrenner().Position, formular.Seiten[0]->Fuss().Unten);

    // Modules gone from the document go from the form's texts; the form is
    // changed by the message in every case.
    const TextdatenPtr vorher = KUVRADaten::Basistexte;
    KUVRADaten::Basistexte = std::make_shared<Textdaten>();
    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Bleibt"), QStringLiteral("x")));
    Textrechteck& text = Text(*f, zwei.Daten(), 200, zwei.Daten().Oben + 5, QStringLiteral("<T:Weg> und <t:bleibt>"));
    formular.Geaendert = false;
    Nachrichtenzentrum::MessageBasisTexteGeaendert();
    EXPECT_EQ(text.ZeigeStilText().ZeigeText(), QStringLiteral(" und <t:bleibt>"));
    EXPECT_TRUE(formular.Geaendert);
    formular.Geaendert = false;
    Nachrichtenzentrum::MessageBasisTexteGeaendert();
    EXPECT_TRUE(formular.Geaendert);
    KUVRADaten::Basistexte = vorher;
}

TEST_F(FormularBearbeitenTest, ErsetzenUndZurueckInDenEditmodus)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    Formular& formular = *f->AktuellesFormular();
    FormularBereich& daten = formular.AktuelleSeite().Daten();
    Textrechteck& text = Text(*f, daten, 50, 200, QStringLiteral("<t:alt>, <T:ALT> und <T:Andere>"));

    // Every reference in any letter case; an empty new text removes it.
    f->ErsetzeText(text, QStringLiteral("<T:Alt>"), QStringLiteral("<T:Neu>"));
    EXPECT_EQ(text.ZeigeStilText().ZeigeText(), QStringLiteral("<T:Neu>, <T:Neu> und <T:Andere>"));
    f->ErsetzeText(text, QStringLiteral("<T:Andere>"), QString());
    EXPECT_EQ(text.ZeigeStilText().ZeigeText(), QStringLiteral("<T:Neu>, <T:Neu> und "));
    EXPECT_FALSE(formular.Geaendert);

    // Back from browsing, the objects have their stored geometry again and
    // the form is not changed.
    f->BrowseMode = true;
    text.VPos = 230;
    text.Hoehe = 90;
    f->EditModeInit();
    EXPECT_FALSE(f->BrowseMode);
    EXPECT_EQ(text.VPos, 200);
    EXPECT_EQ(text.Hoehe, 60);
    EXPECT_FALSE(formular.Geaendert);
}

TEST_F(FormularBearbeitenTest, GeaenderteTextbausteineWaehrendDerZuordnungTreffenDasGeoeffneteFormular)
{
    Schuelerumgebung umgebung;
    Formular form(595, 842, nullptr);
    form.AktVersion = 13;
    auto t = std::make_unique<Textrechteck>(20, 200, 300, 40, nullptr);
    t->ZeigeStilText().TextAnfuegen(QStringLiteral("<T:Laufbahnhinweis><T:Fehlt><T:Neu>"), QStringLiteral("Arial"), 12, false,
                                    false, false, Qt::black);
    form.Seiten[0]->Daten().ObjektNeu(std::move(t));
    form.TextbausteineZeigen()->Anfuegen(
        std::make_shared<TextBaustein>(1, QStringLiteral("Laufbahnhinweis"), QStringLiteral("x")));
    // The file comes from a document with a module "Neu" that this one
    // lacks, so that the mapping opens; "OK" drops it from the form.
    const TextdatenPtr dokument = KUVRADaten::Basistexte;
    KUVRADaten::Basistexte = dokument->Clone();
    KUVRADaten::Basistexte->Anfuegen(
        std::make_shared<TextBaustein>(KUVRADaten::Basistexte->neueID, QStringLiteral("Neu"), QStringLiteral("y")));
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString ordner = tmp.path();
    const QString pfad = ordner + QStringLiteral("/Kopien.kvf");
    {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(FormularDruckdatei::Schreiben(form, QByteArray()));
    }
    KUVRADaten::Basistexte = dokument;

    // A change message while the mapping dialog is open reaches the form
    // opened: it counts as changed, and its reference to a module the
    // document lacks is gone.
    for (const bool meldung : {false, true}) {
        SCOPED_TRACE(meldung);
        Formularfenster* f = Oeffnen();
        ASSERT_NE(f, nullptr);
        Rec->DateiAntworten.push_back(pfad);
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<FormulartextDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            if (meldung)
                Nachrichtenzentrum::MessageBasisTexteGeaendert();
            d->findChild<QPushButton*>(QStringLiteral("PushButtonOK"))->click();
        });
        for (QAction* a : f->ToolbarEdit()->actions())
            if (a->text() == QStringLiteral("Öffnen"))
                a->trigger();
        ASSERT_EQ(f->windowTitle(), QStringLiteral("Formular: Kopien"));
        Formular& gelesen = *f->AktuellesFormular();
        EXPECT_TRUE(gelesen.Geaendert);
        auto* text = dynamic_cast<Textrechteck*>(gelesen.AktuelleSeite().Daten().Objekt(0));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->ZeigeStilText().ZeigeText().contains(QStringLiteral("<T:Fehlt>")), !meldung);
        gelesen.Geaendert = false;
    }
    QFile::remove(pfad);
}

TEST_F(FormularBearbeitenTest, FokusUndDeaktivierungSchaltenMenueUndTextfeld)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    FormularBereich& daten = f->AktuellesFormular()->AktuelleSeite().Daten();
    Textrechteck& text = Text(*f, daten, 100, 200, QStringLiteral("Zeugnis"));
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));

    // The canvas's focus shows the designer's edit items, the text field's
    // the ordinary ones.
    f->Ebene()->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(Umgeschaltet.isEmpty());
    EXPECT_TRUE(Umgeschaltet.last());
    Klick(f->Ebene(), P(110, 210), Qt::AltModifier);
    ASSERT_TRUE(f->TextfeldOffen());
    QApplication::processEvents();
    EXPECT_FALSE(Umgeschaltet.last());
    QTest::keyClicks(f->Editfeld(), QStringLiteral("!"));

    // While the text panel's colour chooser is open another window may take
    // the activation; otherwise leaving the window closes the field.
    f->zFarbwahl = true;
    Formularfenster* zwei = Oeffnen();
    ASSERT_NE(zwei, nullptr);
    for (const bool farbwahl : {true, false}) {
        f->zFarbwahl = farbwahl;
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        zwei->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(zwei));
        EXPECT_EQ(f->TextfeldOffen(), farbwahl);
    }
    EXPECT_EQ(text.ZeigeStilText().ZeigeText(), QStringLiteral("Zeugnis!"));
    EXPECT_TRUE(f->AktuellesFormular()->Geaendert);

    // Closing the window with a text being typed asks whether to save.
    Text(*zwei, zwei->AktuellesFormular()->AktuelleSeite().Daten(), 100, 200, QString());
    zwei->UpdateZeichenebene(true, false);
    Klick(zwei->Ebene(), P(110, 210), Qt::AltModifier);
    ASSERT_TRUE(zwei->TextfeldOffen());
    QTest::keyClicks(zwei->Editfeld(), QStringLiteral("neu"));
    ASSERT_FALSE(zwei->AktuellesFormular()->Geaendert);
    Rec->Antworten.push_back(DialogKnopf::Alternativ);
    QPointer<Formularfenster> geschlossen = zwei;
    zwei->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Rec->Anfragen.size(), 1);
    EXPECT_EQ(Rec->Anfragen[0].Titel, QStringLiteral("Sichern"));
    EXPECT_TRUE(geschlossen.isNull());
    f->AktuellesFormular()->Geaendert = false;
}

TEST_F(FormularBearbeitenTest, DerTexteditorPrueftDieRechtschreibungOhneSieInDenTextZuTragen)
{
    if (!WoerterbuchInstalliert())
        GTEST_SKIP() << "kein deutsches Wörterbuch installiert (hunspell-de-de)";
    const DeutscheRechtschreibung pruefung;
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    FormularBereich& daten = f->AktuellesFormular()->AktuelleSeite().Daten();
    Textrechteck& text = Text(*f, daten, 100, 200, QStringLiteral("Zeugnis"));
    f->UpdateZeichenebene(true, false);
    QTextEdit* feld = f->Editfeld();
    ASSERT_NE(Rechtschreibpruefung::Von(feld), nullptr);

    Klick(f->Ebene(), P(110, 210), Qt::AltModifier);
    ASSERT_TRUE(f->TextfeldOffen());
    QTest::keyClicks(feld, QStringLiteral(" mit Refearat"));
    EXPECT_EQ(Rechtschreibwellen(feld->document()->firstBlock()), QStringList {QStringLiteral("Refearat")});
    f->TextfeldSchliessen();
    EXPECT_EQ(text.ZeigeStilText().ZeigeText(), QStringLiteral("Zeugnis mit Refearat"));
    for (qint64 i = 0; i <= text.ZeigeStilText().MaxRun(); ++i)
        EXPECT_FALSE(text.ZeigeStilText().ZeigeRun(i).Unterstrichen) << i;
}

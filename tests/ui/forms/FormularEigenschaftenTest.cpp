#include "ui/controls/Regelwerk.h"
#include "support/DialogRecorder.h"

#include "core/Dateitypen.h"
#include "core/Nachrichtenzentrum.h"
#include "forms/Formular.h"
#include "forms/FormularBereich.h"
#include "forms/Graphik.h"
#include "forms/Rechteck.h"
#include "forms/Tabelle.h"
#include "forms/Textrechteck.h"
#include "ui/controls/Aufklappliste.h"
#include "ui/controls/AuswahlListbox.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/controls/RichtungsMenue.h"
#include "ui/controls/SchriftMenue.h"
#include "ui/forms/Eigenschaftsliste.h"
#include "ui/forms/Formularfenster.h"
#include "ui/forms/Halbjahresraster.h"
#include "ui/forms/Panele.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

// The tool panel of the form designer: the accordion of property groups and
// the panels laid over it, driven on real form objects of the window's data
// area as a teacher drives them.
namespace
{
const QStringList kFaecher {"D", "E", "F", "L", "M", "Ph", "Ch", "Bi", "Ek", "Ge", "Sw", "Ku", "Mu"};

// The window with the editing mode every object kind calls back: it takes
// the object as the one in editing and shows its groups.
class Testfenster : public Formularfenster
{
public:
    void EditModus(Rechteck& objekt, const QString& panele) override
    {
        zAktuellesObjekt = &objekt;
        zTabelle = dynamic_cast<Tabelle*>(&objekt);
        zGraphik = dynamic_cast<Graphik*>(&objekt);
        zTextRechteck = dynamic_cast<Textrechteck*>(&objekt);
        if (zTabelle)
            TabellenFilterZeigen();
        EigenschaftenEintragen(panele);
    }
};

class FormularEigenschaftenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Nachrichtenzentrum::Init();
        GraphikTypen::_Initialize();
        for (qint64 h = 1; h <= 6; ++h)
            regeln.apo->zHalbjahre[size_t(h)]->Kuerzel =
                QStringList {"EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2"}[h - 1];
        fenster = new Testfenster;
        fenster->resize(1100, 900);
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
        fenster->MenueWahl = [this](const QList<MenueEintrag>& eintraege, const QPoint&) -> std::optional<QString> {
            angeboten = eintraege;
            return menueAntwort;
        };
        fenster->FarbWahl = [this](const QColor& start) -> std::optional<QColor> {
            farbStart = start;
            farbwahlOffen = fenster->zFarbwahl;
            return farbAntwort;
        };
    }

    void TearDown() override
    {
        delete fenster;
        Nachrichtenzentrum::Init();
    }

    FormularBereich& Bereich() { return *fenster->AktuellerBereich(); }

    // A new object selected alone in the data area and opened for editing.
    template <class T>
    T& Neu(qint64 x, qint64 y, qint64 b, qint64 h)
    {
        auto objekt = std::make_unique<T>(x, Bereich().Oben + y, b, h, fenster);
        T& o = *objekt;
        Bereich().ObjektNeu(std::move(objekt));
        return o;
    }
    void Oeffnen(Rechteck& o, bool datenbereich = true)
    {
        Bereich().Deaktivieren();
        Bereich().ObjektAktivieren(&o);
        o.Bearbeiten(datenbereich, false);
    }
    // Several objects selected as by Shift-clicks.
    void Waehlen(std::initializer_list<Rechteck*> objekte)
    {
        Bereich().ObjektAktivieren(*objekte.begin());
        for (Rechteck* o : objekte)
            if (o != *objekte.begin())
                Bereich().ObjekteAktivUmschalten(o->HPos + o->Breite / 2, o->VPos + o->Hoehe / 2);
    }
    Tabelle& NeueTabelle(qint64 y = 10)
    {
        Tabelle& t = Neu<Tabelle>(20, y, 120, 40);
        t.AendereSpaltenAnzahl(1);
        t.AktuelleSpalte = 0;
        Oeffnen(t);
        return t;
    }

    QStringList Abschnitte() const
    {
        QStringList titel;
        const AufklappZeilen& zeilen = fenster->ListBoxEigenschaftenMutter->Zeilen();
        for (qint64 k = 0; k < zeilen.Anzahl(); ++k)
            if (const AufklappZeile z = zeilen.Zeile(k); z.IstUeberschrift())
                titel << z.Titel + (z.IstOffen() ? QStringLiteral(" (auf)") : QStringLiteral(" (zu)"));
        return titel;
    }
    qint64 Kopfzeile(const QString& titel) const
    {
        const AufklappZeilen& zeilen = fenster->ListBoxEigenschaftenMutter->Zeilen();
        for (qint64 k = 0; k < zeilen.Anzahl(); ++k)
            if (zeilen.Zeile(k).IstUeberschrift() && zeilen.Zeile(k).Titel == titel)
                return k;
        return -1;
    }

    void Sichtbar(QWidget& w)
    {
        if (auto* bereich = fenster->findChild<QScrollArea*>(QStringLiteral("Eigenschaften")))
            bereich->ensureWidgetVisible(&w, 0, 0);
        QCoreApplication::processEvents();
    }
    void Klick(Listenfeld& liste, qint64 zeile, qint64 spalte, Qt::KeyboardModifiers tasten = {})
    {
        Sichtbar(liste);
        QTest::mouseClick(liste.viewport(), Qt::LeftButton, tasten, liste.ZellRechteck(zeile, spalte).center());
    }
    void KopfKlick(const QString& titel) { Klick(*fenster->ListBoxEigenschaftenMutter, Kopfzeile(titel), 1); }
    // Types the text into the value cell as a teacher does: a press opens
    // its editor, the typed text replaces the selected one, Return ends.
    void Eingeben(Eigenschaftsliste& liste, const QString& beschriftung, const QString& text)
    {
        const qint64 zeile = Zeile(liste, beschriftung);
        ASSERT_GE(zeile, 0) << beschriftung.toStdString();
        Klick(liste, zeile, 1);
        QCoreApplication::processEvents();
        QLineEdit* editor = Editor(liste);
        ASSERT_NE(editor, nullptr) << beschriftung.toStdString();
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The edit is applied once the editor has closed.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The open editor of a cell, nullptr for none.
    static QLineEdit* Editor(const Listenfeld& liste)
    {
        for (QLineEdit* e : liste.findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }
    static qint64 Zeile(const Eigenschaftsliste& liste, const QString& beschriftung)
    {
        for (qint64 z = 0; z < liste.Zeilenzahl(); ++z)
            if (liste.Beschriftung(z) == beschriftung)
                return z;
        return -1;
    }
    static QString Wert(const Eigenschaftsliste& liste, const QString& beschriftung)
    {
        return liste.Wert(Zeile(liste, beschriftung));
    }
    static bool Haken(const Eigenschaftsliste& liste, const QString& beschriftung)
    {
        return liste.Angekreuzt(Zeile(liste, beschriftung));
    }
    void Ankreuzen(Eigenschaftsliste& liste, const QString& beschriftung)
    {
        Klick(liste, Zeile(liste, beschriftung), 1);
    }
    QColor Pixel(Eigenschaftsliste& liste, const QString& beschriftung)
    {
        const QRect r = liste.ZellRechteck(Zeile(liste, beschriftung), 1);
        return liste.viewport()->grab().toImage().pixelColor(r.left() + 10, r.center().y());
    }
    bool Geaendert() { return fenster->AktuellesFormular()->Geaendert; }
    void Ungeaendert() { fenster->AktuellesFormular()->Geaendert = false; }

    Regelwerk::Fixture regeln {kFaecher, {"15", "14", "13", "12", "11", "10", "09", "08", "07", "06", "05"}};
    DialogRecorderGuard rec;
    Testfenster* fenster = nullptr;
    std::optional<QString> menueAntwort;
    QList<MenueEintrag> angeboten;
    std::optional<QColor> farbAntwort;
    QColor farbStart;
    bool farbwahlOffen = false;
};
} // namespace

TEST_F(FormularEigenschaftenTest, EineTabelleZeigtIhreGruppenUndDerZustandDerAbschnitteBleibt)
{
    EXPECT_TRUE(Abschnitte().isEmpty());
    EXPECT_EQ(fenster->ListBoxEigenschaftenMutter->height(), 0);
    // Built before anything is selected: "-" values, boxes ticked.
    EXPECT_EQ(fenster->ListBoxAussehen->Zeilenzahl(), 9);
    EXPECT_EQ(Wert(*fenster->ListBoxAussehen, "Links"), QStringLiteral("-"));
    EXPECT_TRUE(Haken(*fenster->ListBoxAussehen, "Rahmen") && Haken(*fenster->ListBoxAussehen, "Transparent"));

    Tabelle& t = NeueTabelle();
    EXPECT_EQ(Abschnitte(),
              QStringList({"Position und Aussehen (auf)", "Tabelle (auf)", "Spalte (auf)", "Fächer (zu)",
                           "Halbjahre (zu)", "Kurseigenschaften (zu)", "Noten (zu)"}));
    // Each list lies over the blank rows of its section: header row k, list
    // at the accordion's top + (k + 1) x 18 + 1.
    const int oben = fenster->ListBoxEigenschaftenMutter->y();
    EXPECT_EQ(fenster->ListBoxAussehen->y(), oben + 19);
    EXPECT_EQ(fenster->ListBoxTabelle->y(), oben + (Kopfzeile("Tabelle") + 1) * 18 + 1);
    EXPECT_EQ(fenster->ListBoxSpalte->y(), oben + (Kopfzeile("Spalte") + 1) * 18 + 1);
    EXPECT_TRUE(fenster->ListBoxTabelle->isVisible());
    EXPECT_FALSE(fenster->ListBoxFaecher->isVisible());

    // Opening "Fächer" pushes nothing above it; closing "Tabelle" is kept
    // for the next table, across a text object in between.
    KopfKlick("Fächer");
    EXPECT_TRUE(fenster->ListBoxFaecher->isVisible());
    EXPECT_EQ(fenster->ListBoxFaecher->height(), 3 * 18 + 2); // 13 subjects, six a row
    KopfKlick("Tabelle");
    EXPECT_FALSE(fenster->ListBoxTabelle->isVisible());
    EXPECT_EQ(fenster->ListBoxSpalte->y(), oben + (Kopfzeile("Spalte") + 1) * 18 + 1);
    Textrechteck& text = Neu<Textrechteck>(200, 10, 80, 30);
    Oeffnen(text);
    EXPECT_EQ(Abschnitte(), QStringList({"Position und Aussehen (auf)"}));
    EXPECT_FALSE(fenster->ListBoxSpalte->isVisible()) << "no list of another object stays on the page";
    Oeffnen(t);
    EXPECT_EQ(Abschnitte().at(1), QStringLiteral("Tabelle (zu)"));
    EXPECT_EQ(Abschnitte().at(3), QStringLiteral("Fächer (auf)"));
    fenster->EigenschaftenInit();
    EXPECT_EQ(Abschnitte().at(1), QStringLiteral("Tabelle (zu)"));

    // A closed "Position und Aussehen" stays hidden when the objects move.
    KopfKlick("Position und Aussehen");
    fenster->EigenschaftenAussehenAnpassen();
    EXPECT_FALSE(fenster->ListBoxAussehen->isVisible());
    KopfKlick("Position und Aussehen");
    EXPECT_TRUE(fenster->ListBoxAussehen->isVisible());

    // The page scrolls by the wheel over its lists when they are taller
    // than the panel.
    fenster->resize(1100, 500);
    QCoreApplication::processEvents();
    auto* bereich = fenster->findChild<QScrollArea*>(QStringLiteral("Eigenschaften"));
    ASSERT_NE(bereich, nullptr);
    bereich->verticalScrollBar()->setValue(0);
    ASSERT_GT(bereich->verticalScrollBar()->maximum(), 0);
    QWheelEvent rad(QPointF(10, 10), QPointF(), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(fenster->ListBoxAussehen->viewport(), &rad);
    EXPECT_GT(bereich->verticalScrollBar()->value(), 0);
    fenster->resize(1100, 900);
    QCoreApplication::processEvents();

    // Without a current column there is no "Spalte"; nothing edited empties
    // the page.
    t.AktuelleSpalte = -1;
    fenster->EigenschaftenInit();
    EXPECT_FALSE(Abschnitte().join(',').contains(QStringLiteral("Spalte")));
    fenster->EigenschaftenLoeschen();
    EXPECT_TRUE(Abschnitte().isEmpty());
    EXPECT_EQ(fenster->ListBoxEigenschaftenMutter->height(), 0);
    EXPECT_FALSE(fenster->ListBoxAussehen->isVisible());
}

TEST_F(FormularEigenschaftenTest, BausteineNurFuerEinObjektDasSieNimmtBeiJedemZoom)
{
    QTabWidget& tabs = *fenster->TabPanelWerkzeuge();
    Tabelle& t = NeueTabelle();
    Rechteck& r = Neu<Rechteck>(300, 10, 40, 40);
    Graphik& g = Neu<Graphik>(360, 10, 40, 40);
    struct Fall
    {
        const char* was;
        std::function<void()> auswahl;
        bool erlaubt;
    };
    const Fall faelle[] = {
        {"one table", [&] { Oeffnen(t); }, true},
        {"a plain rectangle", [&] { Oeffnen(r); }, false},
        {"a picture", [&] { Oeffnen(g); }, false},
        {"two objects",
         [&] {
             Oeffnen(t);
             Waehlen({&t, &r});
         },
         false},
        // The in-place editor works at any zoom, so the tree is offered too.
        {"one table at 200 %",
         [&] {
             Oeffnen(t);
             fenster->Zoom(200);
         },
         true},
    };
    for (const Fall& f : faelle) {
        fenster->Zoom(100);
        f.auswahl();
        tabs.setCurrentIndex(1);
        EXPECT_EQ(tabs.currentIndex(), f.erlaubt ? 1 : 0) << f.was;
        tabs.setCurrentIndex(0);
    }
}

TEST_F(FormularEigenschaftenTest, PositionUndAussehenGeltenFuerDieGanzeAuswahl)
{
    Rechteck& a = Neu<Rechteck>(40, 10, 30, 20);
    Rechteck& b = Neu<Rechteck>(40, 40, 30, 20);
    Rechteck& c = Neu<Rechteck>(90, 70, 30, 20);
    c.RahmenZeichnen = false;
    c.Farbe = QColor(0, 0, 255);
    Waehlen({&a, &b, &c});
    fenster->EigenschaftenEintragen(QStringLiteral("1"));
    Eigenschaftsliste& l = *fenster->ListBoxAussehen;
    EXPECT_EQ(l.height(), 164);
    EXPECT_EQ(Wert(l, "Links"), QStringLiteral("-"));
    EXPECT_EQ(Wert(l, "Breite"), QStringLiteral("30"));
    EXPECT_TRUE(Haken(l, "Rahmen")) << "objects that differ show the box ticked";
    EXPECT_EQ(Pixel(l, "Rahmenfarbe"), QColor(Qt::white));

    const qint64 rechts = Bereich().Rechts;
    const qint64 links = Bereich().Links;
    const qint64 oben = Bereich().Oben;
    const qint64 unten = Bereich().Unten;
    const auto ausserhalb = [](const QString& wert, const char* zeile, qint64 von, qint64 bis) {
        return QStringLiteral("Der Wert %1 liegt außerhalb des erlaubten Bereichs. »%2« nimmt ganze Zahlen von %3 bis %4.")
            .arg(wert, QString::fromUtf8(zeile))
            .arg(von)
            .arg(bis);
    };
    const auto keineZahl = [](const QString& wert, const char* zeile, qint64 von, qint64 bis) {
        return QStringLiteral("»%1« ist keine Zahl. »%2« nimmt ganze Zahlen von %3 bis %4.")
            .arg(wert, QString::fromUtf8(zeile))
            .arg(von)
            .arg(bis);
    };
    struct Fall
    {
        const char* zeile;
        QString eingabe;
        std::function<bool()> pruefen;
        const char* gezeigt;
        // The message of a refused value; empty when the value is taken.
        QString meldung;
    };
    // A value that is no number, or lies outside what keeps every selected
    // object inside the area, is refused with the allowed range; nothing
    // moves.
    const Fall faelle[] = {
        {"Links", "100", [&] { return a.HPos == 100 && b.HPos == 100 && c.HPos == 100; }, "100", QString()},
        {"Links", QString::number(rechts - 20), [&] { return a.HPos == 100 && c.HPos == 100; }, "100",
         ausserhalb(QString::number(rechts - 20), "Links", links, rechts - 30)},
        {"Breite", "12.9", [&] { return a.Breite == 12 && c.Breite == 12; }, "12", QString()},
        {"Links", "-3.7", [&] { return a.HPos == 100; }, "100", ausserhalb("-3.7", "Links", links, rechts - 12)},
        {"Links", " 3,7 ", [&] { return a.HPos == 3 && b.HPos == 3; }, "3", QString()},
        {"Oben", "abc", [&] { return a.VPos == oben + 10 && c.VPos == oben + 70; }, "-",
         keineZahl("abc", "Oben", oben, unten - 20)},
        {"Oben", "7 Punkte", [&] { return a.VPos == oben + 10; }, "-", keineZahl("7 Punkte", "Oben", oben, unten - 20)},
        {"Linienbreite", "dick", [&] { return a.Linienbreite == 1 && c.Linienbreite == 1; }, "1",
         keineZahl("dick", "Linienbreite", 0, 32767)},
        {"Linienbreite", "70000", [&] { return a.Linienbreite == 1; }, "1", ausserhalb("70000", "Linienbreite", 0, 32767)},
        {"Linienbreite", "3", [&] { return a.Linienbreite == 3 && c.Linienbreite == 3; }, "3", QString()},
        {"Höhe", "5000", [&] { return a.Hoehe == 20; }, "20", ausserhalb("5000", "Höhe", 0, unten - oben - 70)},
        {"Breite", "99999", [&] { return a.Breite == 12; }, "12", ausserhalb("99999", "Breite", 0, rechts - 3)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.zeile) + " " + f.eingabe.toStdString());
        Ungeaendert();
        rec->Meldungen.clear();
        Eingeben(l, QString::fromUtf8(f.zeile), f.eingabe);
        EXPECT_TRUE(f.pruefen());
        EXPECT_EQ(Geaendert(), f.meldung.isEmpty());
        EXPECT_EQ(rec->Meldungen, f.meldung.isEmpty() ? QStringList() : QStringList {f.meldung});
        EXPECT_EQ(Wert(l, QString::fromUtf8(f.zeile)), QString::fromUtf8(f.gezeigt));
    }

    Ankreuzen(l, "Rahmen");
    EXPECT_FALSE(a.RahmenZeichnen || b.RahmenZeichnen || c.RahmenZeichnen);
    EXPECT_FALSE(Haken(l, "Rahmen"));

    farbAntwort = QColor(255, 0, 0);
    farbStart = QColor(1, 2, 3);
    Klick(l, Zeile(l, "Rahmenfarbe"), 1);
    EXPECT_EQ(farbStart, QColor(0, 0, 0)) << "the chooser starts at black";
    EXPECT_TRUE(a.Farbe == QColor(255, 0, 0) && c.Farbe == QColor(255, 0, 0));
    EXPECT_EQ(Pixel(l, "Rahmenfarbe"), QColor(255, 0, 0));
    farbAntwort.reset();
    Ungeaendert();
    Klick(l, Zeile(l, "Hintergrundfarbe"), 1);
    EXPECT_FALSE(Geaendert()) << "a cancelled chooser changes nothing";

    // A press on a label neither edits nor selects.
    Klick(l, 0, 0);
    EXPECT_EQ(Editor(l), nullptr);
    EXPECT_EQ(l.AusgewaehlteZeile(), -1);

    // Two connected selected objects refuse any new top edge.
    a.VerbindenMitSohn(&b);
    b.VerbindenMitVater(&a);
    Ungeaendert();
    rec->Meldungen.clear();
    Eingeben(l, "Oben", "30");
    EXPECT_EQ(b.VPos, Bereich().Oben + 40);
    EXPECT_FALSE(Geaendert());
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("»Oben« lässt sich für die gewählten Objekte nicht ändern.")});

    // The live values of a drag.
    Bereich().Deaktivieren();
    Bereich().ObjektAktivieren(&c);
    fenster->EigenschaftenEintragen(QStringLiteral("1"));
    fenster->EigenschaftenAussehenDraggen(7, -2);
    EXPECT_EQ(Wert(l, "Links"), QString::number(c.HPos + 7));
    EXPECT_EQ(Wert(l, "Oben"), QString::number(c.VPos - 2));
}

TEST_F(FormularEigenschaftenTest, DerTextpanelWirktAufDieAuswahlDesEditors)
{
    auto* feld = new QTextEdit(fenster);
    feld->setGeometry(10, 100, 200, 80);
    feld->setPlainText(QStringLiteral("Hallo Welt"));
    QTextCursor c = feld->textCursor();
    c.setPosition(0);
    c.setPosition(5, QTextCursor::KeepAnchor);
    feld->setTextCursor(c);
    feld->setFontFamily(QStringLiteral("Liberation Sans"));
    feld->setFontPointSize(10.5);
    feld->setAlignment(Qt::AlignHCenter);
    feld->show();
    fenster->SetzeTextpanelEditfeld(feld);
    Textrechteck& text = Neu<Textrechteck>(20, 10, 100, 40);
    Oeffnen(text);
    fenster->EigenschaftenEintragen(QStringLiteral("1,3"));
    Eigenschaftsliste& l = *fenster->ListBoxText;
    EXPECT_EQ(l.height(), 128);
    EXPECT_EQ(Wert(l, "Schriftart"), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(Wert(l, "Ausrichtung"), QStringLiteral("zentriert"));
    fenster->ListeTextAnpassen();
    EXPECT_EQ(Wert(l, "Schriftgrösse"), QStringLiteral("11")) << "rounded on a refresh, cut when built";

    // The menus as offered: the font equal in any letter case, "zentriert".
    menueAntwort = QStringLiteral("rechts");
    Klick(l, Zeile(l, "Ausrichtung"), 1);
    QStringList haken;
    for (const MenueEintrag& e : angeboten)
        if (e.Haken)
            haken << e.Text;
    EXPECT_EQ(haken, QStringList({"zentriert"}));
    QStringList woerter;
    for (const MenueEintrag& e : angeboten)
        woerter << e.Text;
    EXPECT_EQ(woerter, QStringList({"links", "zentriert", "rechts"}));
    EXPECT_TRUE(feld->alignment() & Qt::AlignRight);
    EXPECT_EQ(Wert(l, "Ausrichtung"), QStringLiteral("rechts"));
    const QString familie = QFontDatabase::families().value(0);
    QList<MenueEintrag> schriften = SchriftMenue::Eintraege(familie.toUpper());
    ASSERT_FALSE(schriften.isEmpty());
    EXPECT_TRUE(schriften.first().Haken);
    EXPECT_EQ(std::count_if(schriften.begin(), schriften.end(), [](const MenueEintrag& e) { return e.Haken; }), 1);
    const QList<MenueEintrag> richtungen = RichtungsMenue::Eintraege(QStringLiteral("oben"));
    EXPECT_TRUE(std::none_of(richtungen.begin(), richtungen.end(), [](const MenueEintrag& e) { return e.Haken; }));

    // Sizes: cut toward zero; 0, a word or a negative number change nothing
    // and say the range.
    for (const auto& [eingabe, punkte] : {std::pair {"12.9", 12.0}, {"0", 12.0}, {"gross", 12.0}, {"-4", 12.0}}) {
        rec->Meldungen.clear();
        Eingeben(l, "Schriftgrösse", QString::fromUtf8(eingabe));
        EXPECT_EQ(feld->textCursor().charFormat().fontPointSize(), punkte) << eingabe;
        EXPECT_EQ(rec->Meldungen.size(), QByteArray(eingabe) == "12.9" ? 0 : 1) << eingabe;
        if (!rec->Meldungen.isEmpty()) {
            EXPECT_TRUE(rec->Meldungen[0].endsWith(QStringLiteral("»Schriftgrösse« nimmt ganze Zahlen von 1 bis 32767.")))
                << qPrintable(rec->Meldungen[0]);
        }
    }

    // Bold only on the selected text, and the editor is marked changed.
    feld->document()->setModified(false);
    Ankreuzen(l, "Fett");
    EXPECT_EQ(feld->textCursor().charFormat().fontWeight(), QFont::Bold);
    QTextCursor rest(feld->document());
    rest.setPosition(8);
    EXPECT_NE(rest.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(feld->document()->isModified());

    // The colour dialog starts at the selection's colour; while it is open
    // the window knows, so that losing the activation keeps the editor.
    farbAntwort = QColor(0, 128, 0);
    Klick(l, Zeile(l, "Farbe"), 1);
    EXPECT_TRUE(farbwahlOffen);
    EXPECT_FALSE(fenster->zFarbwahl);
    EXPECT_EQ(feld->textColor(), QColor(0, 128, 0));
    EXPECT_EQ(Pixel(l, "Farbe"), QColor(0, 128, 0));

    if (const QByteArray pfad = qgetenv("KUVRA_PANEL_ANSICHT"); !pfad.isEmpty())
        fenster->grab().save(QString::fromLocal8Bit(pfad).replace(QStringLiteral(".png"), QStringLiteral("-text.png")));

    // A closed editor takes no font.
    feld->hide();
    menueAntwort = QStringLiteral("Liberation Serif");
    Klick(l, Zeile(l, "Schriftart"), 1);
    EXPECT_EQ(Wert(l, "Schriftart"), QStringLiteral("Liberation Sans"));
    fenster->SetzeTextpanelEditfeld(nullptr);
}

TEST_F(FormularEigenschaftenTest, DieTabellePrueftIhrenPlatzImBereich)
{
    Tabelle& t = NeueTabelle();
    Eigenschaftsliste& l = *fenster->ListBoxTabelle;
    EXPECT_EQ(l.height(), 146);
    const qint64 platz = Bereich().Unten - t.VPos;
    const qint64 zuViele = platz / t.Reihenhoehe + 1;

    struct Fall
    {
        const char* zeile;
        QString eingabe;
        bool angenommen;
        std::function<bool()> pruefen;
    };
    const Fall faelle[] = {
        {"Reihen", "0", true, [&] { return t.Reihenzahl == 0 && t.Hoehe == 40; }},
        {"Reihen", QString::number(zuViele), false, [&] { return t.Reihenzahl == 0 && t.Hoehe == 40; }},
        {"Reihen", "3", true, [&] { return t.Reihenzahl == 3 && t.Hoehe == 60; }},
        {"Reihenhöhe", QString::number(platz), false, [&] { return t.Reihenhoehe == 20 && t.Hoehe == 60; }},
        {"Reihenhöhe", "-2", false, [&] { return t.Reihenhoehe == 20; }},
        {"Spalten", "3", true, [&] { return t.Spaltenzahl == 3 && t.Breite == 120; }},
        {"Spalten", "1", true, [&] { return t.Spaltenzahl == 1 && t.Breite == 40; }},
        {"Spalten", "500", false, [&] { return t.Spaltenzahl == 1 && t.Breite == 40; }},
        {"Schriftgrösse", "12.9", true, [&] { return t.SchriftGroesse == 12; }},
        {"Schriftgrösse", "40000", false, [&] { return t.SchriftGroesse == 12; }},
    };
    for (const Fall& f : faelle) {
        Ungeaendert();
        Eingeben(*fenster->ListBoxTabelle, QString::fromUtf8(f.zeile), f.eingabe);
        EXPECT_TRUE(f.pruefen()) << f.zeile << " " << f.eingabe.toStdString();
        EXPECT_EQ(Geaendert(), f.angenommen) << f.zeile << " " << f.eingabe.toStdString();
    }
    // A refused count is shown restored.
    EXPECT_EQ(Wert(l, "Spalten"), QStringLiteral("1"));

    // An object connected below limits the rows.
    Rechteck& unten = Neu<Rechteck>(20, t.VPos - Bereich().Oben + 100, 40, 10);
    t.VerbindenMitSohn(&unten);
    unten.VerbindenMitVater(&t);
    Oeffnen(t);
    // A row count that is no number changes nothing and says the range.
    rec->Meldungen.clear();
    const qint64 reihen = t.Reihenzahl;
    Eingeben(l, "Reihen", "viele");
    EXPECT_EQ(t.Reihenzahl, reihen);
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("»viele« ist keine Zahl. »Reihen« nimmt ganze Zahlen von 0 bis 32767.")});
    Eingeben(l, "Reihen", "6");
    EXPECT_EQ(t.Reihenzahl, 3);

    Ungeaendert();
    Ankreuzen(l, "Defizite");
    EXPECT_TRUE(t.DefiziteZeigen);
    EXPECT_TRUE(t.LinienHorizontal && t.LinienVertikal);
    EXPECT_TRUE(Geaendert());

    menueAntwort = QStringLiteral("Liberation Serif");
    Klick(l, Zeile(l, "Schriftart"), 1);
    EXPECT_EQ(t.Schriftart, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(Wert(l, "Schriftart"), QStringLiteral("Liberation Serif"));
}

TEST_F(FormularEigenschaftenTest, DieSpalteZeigtIhreWerteUndHaeltMarkierungUndStileAuseinander)
{
    Tabelle& t = NeueTabelle();
    Eingeben(*fenster->ListBoxTabelle, "Spalten", "2");
    t.AktuelleSpalte = 1;
    fenster->EigenschaftenInit();
    Eigenschaftsliste& l = *fenster->ListBoxSpalte;
    EXPECT_EQ(l.height(), 164);
    EXPECT_EQ(Wert(l, "Inhalt"), QString());
    EXPECT_EQ(Wert(l, "Breite"), QStringLiteral("40"));
    EXPECT_EQ(Wert(l, "Ausrichtung"), QStringLiteral("links"));
    EXPECT_FALSE(Haken(l, "Fett") || Haken(l, "Kursiv") || Haken(l, "Unterstrichen") || Haken(l, "Markierung"));
    EXPECT_TRUE(Haken(l, "Transparent"));
    EXPECT_EQ(Pixel(l, "Hintergrundfarbe"), QColor(Qt::white));

    Spalte& s = t.Spalten[1];
    Ankreuzen(l, "Markierung");
    Ankreuzen(l, "Fett");
    EXPECT_TRUE(s.Fett);
    EXPECT_FALSE(s.Markierung);
    EXPECT_FALSE(Haken(l, "Markierung"));
    Ankreuzen(l, "Kursiv");
    Ankreuzen(l, "Markierung");
    EXPECT_TRUE(s.Markierung);
    EXPECT_FALSE(s.Fett || s.Kursiv || s.Unterstrichen);
    EXPECT_FALSE(Haken(l, "Fett") || Haken(l, "Kursiv"));
    Ankreuzen(l, "Markierung");
    EXPECT_FALSE(s.Markierung || s.Fett) << "unticking ticks nothing else";

    Eingeben(l, "Breite", "55.7");
    EXPECT_EQ(s.Breite, 55);
    EXPECT_EQ(t.Spalten[0].Breite, 40);
    EXPECT_EQ(t.Breite, 95);
    Ungeaendert();
    Eingeben(l, "Breite", QString::number(Bereich().Rechts));
    EXPECT_EQ(s.Breite, 55);
    EXPECT_FALSE(Geaendert());

    // A number opens with its whole text selected, plain content with the
    // cursor at its end.
    Klick(l, Zeile(l, "Breite"), 1);
    QCoreApplication::processEvents();
    ASSERT_NE(Editor(l), nullptr);
    // The refused width stays typed in the cell until the panel is built.
    EXPECT_EQ(Editor(l)->selectedText(), QString::number(Bereich().Rechts));
    QTest::keyClick(Editor(l), Qt::Key_Escape);
    QCoreApplication::processEvents();
    s.Kursinfo = QStringLiteral("Kurs");
    fenster->EigenschaftenTabelleAnpassen();
    Klick(l, 0, 1);
    QCoreApplication::processEvents();
    ASSERT_NE(Editor(l), nullptr);
    EXPECT_TRUE(Editor(l)->selectedText().isEmpty());
    EXPECT_EQ(Editor(l)->cursorPosition(), 4);
    QTest::keyClick(Editor(l), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "<" and ">" are never typed; a placeholder is not edited by hand, an
    // Alt-press empties it.
    Eingeben(l, "Inhalt", QStringLiteral("<Note>"));
    EXPECT_EQ(s.Kursinfo, QStringLiteral("Note"));
    Eingeben(l, "Inhalt", QString(300, QLatin1Char('x')));
    EXPECT_EQ(s.Kursinfo, QStringLiteral("Note")) << "a content the file cannot keep is refused";
    s.Kursinfo = QStringLiteral("<F:Kurs>");
    fenster->EigenschaftenTabelleAnpassen();
    Klick(l, 0, 1);
    EXPECT_EQ(Editor(l), nullptr);
    Klick(l, 0, 1, Qt::AltModifier);
    EXPECT_TRUE(s.Kursinfo.isEmpty());
    EXPECT_TRUE(Wert(l, "Inhalt").isEmpty());

    farbAntwort = QColor(200, 10, 10);
    Klick(l, Zeile(l, "Hintergrundfarbe"), 1);
    EXPECT_EQ(s.HintergrundFarbe, QColor(200, 10, 10));
    EXPECT_TRUE(s.Transparent);
    EXPECT_EQ(Pixel(l, "Hintergrundfarbe"), QColor(200, 10, 10));

    menueAntwort = QStringLiteral("zentriert");
    Klick(l, Zeile(l, "Ausrichtung"), 1);
    EXPECT_EQ(s.Ausrichtung, 2);
    s.Ausrichtung = 0;
    fenster->EigenschaftenTabelleAnpassen();
    EXPECT_EQ(Wert(l, "Ausrichtung"), QStringLiteral("links"));
}

TEST_F(FormularEigenschaftenTest, DerZeilenfilterGehtDirektInDieTabelle)
{
    Tabelle& t = NeueTabelle();
    t.meinRaster->Halbjahre->Setzen(QStringLiteral("0,2"));
    Oeffnen(t);
    Halbjahresraster& hj = *fenster->ListBoxEigenschaftenHalbjahre;
    EXPECT_EQ(hj.Text(0, 2), QStringLiteral("EF.1"));
    EXPECT_EQ(hj.Text(1, 6), QStringLiteral("Q2.2"));
    EXPECT_EQ(hj.Text(0, 8), QStringLiteral("akt"));
    EXPECT_TRUE(hj.viewport()->rect().contains(hj.ZellRechteck(0, 8))) << "\"akt\" is shown whole";
    for (qint64 r = 0; r < 2; ++r)
        for (qint64 c = 0; c < Halbjahresraster::Spalten; ++c)
            EXPECT_EQ(hj.Angekreuzt(r, c), (r == 1 && c == 1) || (r == 0 && c == 7)) << r << "," << c;

    KopfKlick("Halbjahre");
    Klick(hj, 1, 3);
    EXPECT_TRUE(t.meinRaster->Halbjahre->Enthalten(4));
    Klick(hj, 0, 5);
    Klick(hj, 0, 5);
    EXPECT_FALSE(t.meinRaster->Halbjahre->Enthalten(5)) << "ticked and unticked again";
    Klick(hj, 0, 7);
    EXPECT_FALSE(t.meinRaster->Halbjahre->Enthalten(QStringLiteral("0")));
    Klick(hj, 0, 7);
    EXPECT_TRUE(t.meinRaster->Halbjahre->Enthalten(QStringLiteral("0")));
    Klick(hj, 1, 7);
    EXPECT_FALSE(hj.Angekreuzt(1, 7)) << "no box below \"akt\"";

    // Subjects: a click changes the table's own set at once, a shift-drag
    // adds the rectangle, an Alt-click empties the set.
    KopfKlick("Fächer");
    AuswahlListbox& f = *fenster->ListBoxFaecher;
    Klick(f, 0, 0);
    EXPECT_FALSE(t.meinRaster->Faecher->Enthalten(QStringLiteral("D")));
    Klick(f, 0, 0, Qt::AltModifier);
    EXPECT_TRUE(t.meinRaster->Faecher->Leer());
    const QPoint von = f.ZellRechteck(0, 0).center();
    const QPoint nach = f.ZellRechteck(1, 1).center();
    QTest::mousePress(f.viewport(), Qt::LeftButton, Qt::ShiftModifier, von);
    QTest::mouseMove(f.viewport(), nach);
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, Qt::ShiftModifier, nach);
    EXPECT_EQ(t.meinRaster->Faecher->Anzahl(), 4);
    for (const char* fach : {"D", "E", "Ch", "Bi"})
        EXPECT_TRUE(t.meinRaster->Faecher->Enthalten(QString::fromUtf8(fach))) << fach;

    KopfKlick("Noten");
    Klick(*fenster->ListboxNoten, 0, 0);
    EXPECT_FALSE(t.meinRaster->Noten->Enthalten(QStringLiteral("15")));

    // The marking list as the table's mode loads it, laid over its section.
    KopfKlick("Kurseigenschaften");
    EXPECT_TRUE(fenster->ListBoxMarkierung->isVisible());
    EXPECT_EQ(fenster->ListBoxMarkierung->height(), fenster->ListBoxMarkierung->model()->rowCount() * 18 + 2);
    fenster->ListBoxMarkierung->MarkEintragen(QStringLiteral("[5]"));
    fenster->ListeMarkierungenAnwenden();
    EXPECT_EQ(t.meinRaster->MarkString, fenster->ListBoxMarkierung->MarkString());
}

TEST_F(FormularEigenschaftenTest, ZahlenWieSieDasFormularBehaltenKann)
{
    struct Fall
    {
        const char* text;
        std::optional<qint64> wert;
    };
    for (const Fall& f : {Fall {"12.9", 12},
                          {"-3.7", -3},
                          {" 3,5 ", 3},
                          {",5", 0},
                          {"+8", 8},
                          {"dick", std::nullopt},
                          {"", std::nullopt},
                          {"7 Punkte", std::nullopt},
                          {"32767", 32767},
                          {"32768", std::nullopt},
                          {"-40000", std::nullopt},
                          {"1e400", std::nullopt}})
        EXPECT_EQ(Panele::NurZahl(QString::fromUtf8(f.text), Panele::k16Bit), f.wert) << f.text;
}

TEST_F(FormularEigenschaftenTest, DasBildWaehltSchuelerfotoOderDateiUndProportionen)
{
    Graphik& kopf = Neu<Graphik>(20, 10, 60, 80);
    Oeffnen(kopf, false);
    EXPECT_EQ(Abschnitte(), QStringList({"Position und Aussehen (auf)", "Bild (auf)"}));
    Eigenschaftsliste& l = *fenster->ListBoxBild;
    EXPECT_EQ(l.Zeilenzahl(), 2);
    EXPECT_EQ(l.height(), 38);

    Graphik& g = Neu<Graphik>(100, 10, 60, 120);
    g.Proportional = false;
    Oeffnen(g);
    ASSERT_EQ(l.Zeilenzahl(), 3);
    EXPECT_EQ(l.Beschriftung(0), QStringLiteral("Schülerbild"));
    EXPECT_EQ(Wert(l, "Graphik"), QStringLiteral("Bild auswählen"));

    Ankreuzen(l, "Schülerbild");
    EXPECT_TRUE(g.schuelerBild && g.Proportional);
    EXPECT_EQ(g.Breite, 90);
    EXPECT_EQ(Wert(l, "Graphik"), QStringLiteral("keine Auswahl"));
    EXPECT_TRUE(Haken(l, "proportional"));
    Ankreuzen(l, "proportional");
    Klick(l, Zeile(l, "Graphik"), 1);
    EXPECT_TRUE(g.Proportional);
    EXPECT_TRUE(rec->DateiAnfragen.isEmpty()) << "no file dialog while the photo is used";

    Ankreuzen(l, "Schülerbild");
    EXPECT_FALSE(g.schuelerBild);
    EXPECT_EQ(Wert(l, "Graphik"), QStringLiteral("Bild auswählen"));
    EXPECT_TRUE(Haken(l, "proportional"));

    // A picture of 50 x 40 pixels: the height is limited to 40 and the
    // width follows its proportion; a file without a JPEG keeps it.
    QTemporaryDir ordner;
    const QString jpeg = ordner.filePath(QStringLiteral("bild.jpg"));
    QImage bild(50, 40, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(jpeg, "JPEG"));
    rec->DateiAntworten.push_back(jpeg);
    Klick(l, Zeile(l, "Graphik"), 1);
    ASSERT_EQ(rec->DateiAnfragen.size(), 1);
    EXPECT_TRUE(rec->DateiAnfragen.first().Filter.contains(QStringLiteral("*.jpg")));
    EXPECT_EQ(g.Hoehe, 40);
    EXPECT_EQ(g.Breite, 50);
    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.jpg"));
    QFile datei(kaputt);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("kein Bild");
    datei.close();
    rec->DateiAntworten.push_back(kaputt);
    Klick(l, Zeile(l, "Graphik"), 1);
    EXPECT_FALSE(g.Bild().isNull());
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.first().contains(QStringLiteral("kaputt.jpg")));

    if (const QByteArray pfad = qgetenv("KUVRA_PANEL_ANSICHT"); !pfad.isEmpty()) {
        Tabelle& t = NeueTabelle(200);
        static_cast<void>(t);
        KopfKlick("Fächer");
        KopfKlick("Halbjahre");
        fenster->grab().save(QString::fromLocal8Bit(pfad));
    }
}

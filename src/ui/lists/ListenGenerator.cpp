/*
 * Builds the window in which list templates are edited, connects its controls and guards unsaved
 * edits when it closes. The left side holds one tab per kind of template, the right side the
 * heading, a sample table, and boxes for properties and contents. The lists are painted and react
 * to presses through hook objects kept as members, while finished edits and tab changes arrive as
 * signals; both lead to handlers working on the shared store zTabellen and the current template
 * zTabelle. Edits stay in the store until Speichern writes them, and closing the window or the
 * document asks first.
 */
#include "ui/lists/ListenGenerator.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "ui/controls/Aufklappliste.h"
#include "ui/controls/AufklapplisteEinzel.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
constexpr int kBreite = 900;
constexpr int kHoehe = 572;
constexpr const char* kKurslistenRubriken = "12,13,14,31,23,6,7";
constexpr const char* kGesamtlistenRubriken = "12,13,16,25,9,15,24,6,7,28";

// The columns of the two template lists: the standard mark, the name and the
// store position that ties a row to its template.
enum KL { KLMarke, KLName, KLPosition };
// There is no mark column here, so the name is column 0, whereas it is column 1 in the course
// lists. Code serving both lists has to pick the constant by list.
enum GL { GLName, GLPosition };

ListenSpalte Spalte(const QString& ueberschrift, bool versteckt = false)
{
    ListenSpalte s;
    s.Ueberschrift = ueberschrift;
    s.Versteckt = versteckt;
    return s;
}

void Vorlagenliste(Listenfeld& liste)
{
    liste.SetzeUeberschriftZeigen(true);
    liste.SetzeZeilenhoehe(18);
    liste.SetzeGitter(true, false);
    liste.SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    liste.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    liste.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
} // namespace

// ---- divider ------------------------------------------------------------------

ListenGeneratorTeiler::ListenGeneratorTeiler(QWidget* parent)
    : QWidget(parent)
{
    // A press on the divider leaves the keyboard focus where it is.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::SplitHCursor);
}

void ListenGeneratorTeiler::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setPen(QColor(0xAA, 0xAA, 0xAA));
    // A one pixel pen draws the right and bottom edges just outside the given rectangle. With a
    // width of 6 the shortened rectangle is 5 wide and its lines cover pixels 0 to 5, so the frame
    // stays visible.
    g.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ListenGeneratorTeiler::mousePressEvent(QMouseEvent* ereignis)
{
    // Positions are reported in the parent's coordinates. They do not depend on where the divider
    // itself stands, so values from before and after it has moved can be compared.
    const QPoint p = mapToParent(ereignis->position().toPoint());
    emit Gedrueckt(p.x(), p.y());
}

void ListenGeneratorTeiler::mouseMoveEvent(QMouseEvent* ereignis)
{
    // A move event carries no single triggering button, so the held buttons are tested.
    if (ereignis->buttons() & Qt::LeftButton)
        emit Gezogen(mapToParent(ereignis->position().toPoint()).x());
}

void ListenGeneratorTeiler::mouseReleaseEvent(QMouseEvent*)
{
    emit Losgelassen();
}

// ---- building -----------------------------------------------------------------

ListenGenerator* ListenGenerator::Instanz()
{
    return Einzelfenster<ListenGenerator>::Holen();
}

ListenGenerator* ListenGenerator::Vorhanden()
{
    return Einzelfenster<ListenGenerator>::Vorhanden();
}

ListenGenerator::ListenGenerator()
    : Nachrichtenfenster(QStringLiteral("Listen-Editor "))
{
    // The full-screen button of the title bar is the maximise button here.
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(217, 217, 217));
    setPalette(p);
    setAutoFillBackground(true);

    // The order matters: the controls come first, then the toolbar, then the store, and the
    // template lists are filled after that. Between the first and third step the hooks already
    // exist without a store, which is why the mark column's painting tests zTabellen.
    SteuerelementeAnlegen();
    ToolbarInit();
    zTabellen = std::make_unique<Tabellendaten>();
    zMaxBreite = 568;
    zAktuelleKL = -1;
    zAktuelleGL = -1;
    zTabelle = nullptr;
    UpdateKurslisten();
    UpdateGesamtlisten();
    zSemesterMenge.Setzen(QStringLiteral("0"));
    zSemester = 0;
    zAbifach = 1;
    zInhalte.Leeren();
    zRubriken.Leeren();
    InhaltslistenErzeugen();
    zOrdnerInhalteOffen.Leeren();
    // The course lists' categories match the start state set below, where tab 0 is chosen and
    // zIstKursliste is true.
    InhalteEintragen(QLatin1String(kKurslistenRubriken));
    EigenschaftenInit();
    Update();
    {
        // The blocker keeps the tab change from reaching TabPanelListen_PanelChanged while the
        // window is still being set up; zIstKursliste is therefore set by hand.
        const QSignalBlocker sperre(TabPanelListen);
        TabPanelListen->setCurrentIndex(0);
    }
    zIstKursliste = true;

    // The content is 900 x 572; the window adds its menu bar and toolbar.
    const int rand = menuBar()->sizeHint().height() + ToolbarWerkzeuge->sizeHint().height();
    // The minimum equals the starting size, so the fixed positions given to the controls have room
    // from the start and cannot be cut off by shrinking the window.
    setMinimumSize(kBreite, kHoehe + rand);
    setMaximumSize(3200, 32000);
    resize(kBreite, kHoehe + rand);
    show();
    // Comes after show(), so that a message about the folder appears with the window already open.
    ListenordnerPruefen();
}

ListenGenerator::~ListenGenerator()
{
    // The controls go first, while the hooks and the store their handlers
    // use are still there.
    QWidget* inhalt = Inhalt;
    // Cleared before the deletion so that a resize event arriving meanwhile returns at its null
    // test instead of touching controls that are going away.
    Inhalt = nullptr;
    delete inhalt;
}

void ListenGenerator::SteuerelementeAnlegen()
{
    Inhalt = new QWidget(this);
    Inhalt->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(Inhalt);

    TabPanelListen = new QTabWidget(Inhalt);
    TabPanelListen->setObjectName(QStringLiteral("TabPanelListen"));
    TabPanelListen->setGeometry(20, 16, 273, 536);
    QFont reiter(QStringLiteral("Arial"));
    reiter.setPixelSize(12);
    TabPanelListen->tabBar()->setFont(reiter);
    // Adds a tab page and returns its layout. The tab widget owns the page, and the list put into
    // the layout becomes the page's child.
    auto seite = [this](const QString& titel) {
        auto* s = new QWidget;
        auto* l = new QVBoxLayout(s);
        l->setContentsMargins(8, 8, 8, 8);
        TabPanelListen->addTab(s, titel);
        return l;
    };
    QVBoxLayout* kl = seite(QStringLiteral("Kurslisten"));
    QVBoxLayout* gl = seite(QStringLiteral("Jahrgangslisten"));

    Kurslisten = new Listenfeld;
    Kurslisten->setObjectName(QStringLiteral("Kurslisten"));
    zKurslistenInhalt = new Listeninhalt(
        {Spalte(QString()), Spalte(QStringLiteral("Name")), Spalte(QString(), true)}, Kurslisten);
    Kurslisten->SetzeModell(zKurslistenInhalt);
    Vorlagenliste(*Kurslisten);
    Kurslisten->SetzeSpaltenbreiten(QStringLiteral("15,*,0"));
    kl->addWidget(Kurslisten);

    Gesamtlisten = new Listenfeld;
    Gesamtlisten->setObjectName(QStringLiteral("Gesamtlisten"));
    zGesamtlistenInhalt = new Listeninhalt({Spalte(QStringLiteral("Name")), Spalte(QString(), true)}, Gesamtlisten);
    Gesamtlisten->SetzeModell(zGesamtlistenInhalt);
    Vorlagenliste(*Gesamtlisten);
    Gesamtlisten->SetzeSpaltenbreiten(QStringLiteral("*,0"));
    gl->addWidget(Gesamtlisten);

    GroupBoxEigenschaften = new QGroupBox(QStringLiteral("Eigenschaften"), Inhalt);
    GroupBoxEigenschaften->setGeometry(312, 228, 280, 324);
    GroupBoxInhalte = new QGroupBox(QStringLiteral("Inhalte"), Inhalt);
    GroupBoxInhalte->setGeometry(600, 228, 280, 324);

    // Both property lists are made alike and start hidden. The top is given in the coordinates of
    // Inhalt, while the list lies in the group box that starts at 228: 319 becomes 319 - 228 = 91
    // inside the box.
    auto eigenschaftsliste = [this](const char* name, int oben) {
        auto* l = new Listenfeld(GroupBoxEigenschaften);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(10, oben - 228, 260, 40);
        l->SetzeUeberschriftZeigen(false);
        l->SetzeZeilenhoehe(18);
        l->SetzeGitter(false, false);
        l->SetzeAuswahl(Listenfeld::Auswahl::Keine);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->hide();
        return l;
    };
    ListBoxEigenschaftenMutter = new Aufklappliste(GroupBoxEigenschaften);
    ListBoxEigenschaftenMutter->setObjectName(QStringLiteral("ListBoxEigenschaftenMutter"));
    ListBoxEigenschaftenMutter->setGeometry(10, 257 - 228, 260, 50);
    ListBoxEigenschaftenMutter->SetzeZeilenhoehe(18);
    ListBoxEigenschaftenMutter->setEnabled(false);
    // Rows: label, value, and hidden the state of a check box row ("1"/"0";
    // empty for the other rows).
    ListBoxTabelle = eigenschaftsliste("ListBoxTabelle", 319);
    zTabellenInhalt = new Listeninhalt({Spalte(QString()), Spalte(QString()), Spalte(QString(), true)}, ListBoxTabelle);
    ListBoxTabelle->SetzeModell(zTabellenInhalt);
    ListBoxTabelle->SetzeSpaltenbreiten(QStringLiteral("120,140,0"));
    ListBoxSpalte = eigenschaftsliste("ListBoxSpalte", 371);
    zSpaltenInhalt = new Listeninhalt({Spalte(QString()), Spalte(QString()), Spalte(QString(), true)}, ListBoxSpalte);
    ListBoxSpalte->SetzeModell(zSpaltenInhalt);
    ListBoxSpalte->SetzeSpaltenbreiten(QStringLiteral("120,140,0"));

    ListBoxInhalteMutter = new AufklapplisteEinzel(GroupBoxInhalte);
    ListBoxInhalteMutter->setObjectName(QStringLiteral("ListBoxInhalteMutter"));
    ListBoxInhalteMutter->setGeometry(10, 256 - 228, 260, 50);
    ListBoxInhalteMutter->SetzeZeilenhoehe(18);

    ScrollBarX = new QScrollBar(Qt::Horizontal, Inhalt);
    ScrollBarX->setObjectName(QStringLiteral("ScrollBarX"));
    ScrollBarX->setGeometry(312, 203, 568, 16);
    ScrollBarX->setRange(0, 100);
    ScrollBarX->setSingleStep(25);
    ScrollBarX->setPageStep(25);
    // With tracking on, valueChanged fires while the slider is being dragged, so the sample table
    // follows at once and not just on release.
    ScrollBarX->setTracking(true);

    MusterTabelle = new Listenfeld(Inhalt);
    MusterTabelle->setObjectName(QStringLiteral("MusterTabelle"));
    MusterTabelle->setGeometry(312, 45, 568, 160);
    MusterTabelle->SetzeUeberschriftZeigen(false);
    MusterTabelle->SetzeZeilenhoehe(22);
    MusterTabelle->SetzeGitter(true, true);
    MusterTabelle->SetzeAuswahl(Listenfeld::Auswahl::Keine);
    MusterTabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MusterTabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The value of ScrollBarX is handed straight to the table's own hidden scroll bar. Scrolling
    // per pixel makes that value a distance in pixels; per item it would count columns.
    MusterTabelle->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    MusterTabelle->setAcceptDrops(true);
    // Mouse and drop events of an item view arrive at its viewport, so accepting drops, mouse
    // tracking and the event filter are set there. Tracking delivers moves even with no button
    // held.
    MusterTabelle->viewport()->setAcceptDrops(true);
    MusterTabelle->viewport()->setMouseTracking(true);
    MusterTabelle->viewport()->installEventFilter(this);
    zMusterFlaeche = MusterTabelle->viewport();
    zMusterInhalt = new Listeninhalt({Spalte(QString())}, MusterTabelle);
    zMusterInhalt->NeueZeile({QStringLiteral("Tabelle")});
    MusterTabelle->SetzeModell(zMusterInhalt);

    EditUeberschrift = new QLineEdit(Inhalt);
    EditUeberschrift->setObjectName(QStringLiteral("EditUeberschrift"));
    EditUeberschrift->setGeometry(312, 19, 568, 22);
    EditUeberschrift->setPlaceholderText(QStringLiteral("Überschrift"));
    Bytegrenze::Setzen(*EditUeberschrift, EinfacheTabelle::MaxBytesText);
    QPalette ep = EditUeberschrift->palette();
    // Fixes black text on a white field whatever colours the system palette brings.
    ep.setColor(QPalette::Base, Qt::white);
    ep.setColor(QPalette::Text, Qt::black);
    EditUeberschrift->setPalette(ep);

    MarkAktuelleSpalte = new QFrame(Inhalt);
    MarkAktuelleSpalte->setObjectName(QStringLiteral("MarkAktuelleSpalte"));
    // The bar is 5 high and starts at 40, so it ends exactly where the sample table begins at 45.
    // It is a child of Inhalt and not of the table, so scrolling does not carry it along.
    MarkAktuelleSpalte->setGeometry(728, 40, 100, 5);
    MarkAktuelleSpalte->setStyleSheet(
        QStringLiteral("background-color: rgb(61, 220, 25); border: 1px solid black; border-radius: 2px;"));

    Teiler = new ListenGeneratorTeiler(Inhalt);
    Teiler->setObjectName(QStringLiteral("Teiler"));
    // Lies in the gap between the tabs, which end at 20 + 273 = 293, and the right side, which
    // starts at 312.
    Teiler->setGeometry(300, 0, 6, kHoehe);

    // Event routing.
    connect(TabPanelListen, &QTabWidget::currentChanged, this, [this] { TabPanelListen_PanelChanged(); });
    // Both lists share the same handlers, told apart by kurs. The flag is captured by value
    // because the loop variable is gone when the signals arrive.
    for (bool kurs : {true, false}) {
        Listenfeld* liste = kurs ? Kurslisten : Gesamtlisten;
        connect(liste, &Listenfeld::AuswahlGeaendert, this, [this, kurs] { Liste_SelectionChanged(kurs); });
        connect(liste, &Listenfeld::ZellTextGeaendert, this, [this] { zNameGeaendert = true; });
        connect(liste, &Listenfeld::ZelleBearbeitet, this, [this, kurs](qint64 zeile, qint64 spalte) {
            if (!kurs || spalte == KLName)
                Liste_CellAction(kurs, zeile);
        });
        connect(liste, &Listenfeld::UeberschriftGedrueckt, this, [this, kurs](qint64 spalte) {
            // The mark column is not sorted by; a press on the name heading
            // turns the order round.
            if (kurs && spalte != KLName)
                return;
            // The reference makes the toggle last in the member; each list remembers its own
            // direction. ListeFuellen then builds the rows again in the new order.
            bool& ab = kurs ? zKurslistenAbsteigend : zGesamtlistenAbsteigend;
            ab = !ab;
            ListeFuellen(kurs);
        });
        connect(liste, &Listenfeld::DoppelKlick, this, [liste, kurs](qint64 zeile, qint64 spalte) {
            // A double click on the name starts editing without asking whether the row is
            // selected; the press hooks below do ask.
            if (spalte == (kurs ? qint64(KLName) : qint64(GLName)))
                liste->ZelleBearbeiten(zeile, spalte);
        });
    }
    // A press on the selected row's name edits it in place; a press in the
    // mark column makes the row's template the standard one.
    zKurslistenHaken.Druck = [this](qint64 zeile, qint64 spalte, const QPoint&) {
        if (spalte == KLMarke) {
            Kurslisten_StandardKlick(zeile);
            return false;
        }
        // A press on the name of a row that is not yet selected returns false without editing, so
        // it takes a further press on the selected row to open the editor.
        if (spalte == KLName && Kurslisten->ZeileAusgewaehlt(zeile)) {
            Kurslisten->ZelleBearbeiten(zeile, KLName);
            return true;
        }
        return false;
    };
    zKurslistenHaken.Hintergrund = [this](QPainter& g, qint64 zeile, qint64 spalte, const QRect& r) {
        // Other columns and rows beyond the model are not painted here; false reports that.
        if (spalte != KLMarke || zeile < 0 || zeile >= zKurslistenInhalt->Zeilenzahl())
            return false;
        g.fillRect(r, Qt::white);
        // The row number cannot serve as the template's place, because the heading turns the order
        // round. The template is looked up through the row's identifier instead.
        const EinfacheTabellePtr t = zTabellen ? zTabellen->ZeigeKursliste(Kennung(*zKurslistenInhalt, zeile, true))
                                               : nullptr;
        if (t && t->Aktuell) {
            g.save();
            g.setRenderHint(QPainter::Antialiasing);
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(0xFF, 0, 0));
            // A red dot 7 pixels across marks the standard template; starting 3 from the left it
            // ends at 10, inside the column's width of 15.
            g.drawEllipse(QRect(r.left() + 3, r.top() + 5, 7, 7));
            g.restore();
        }
        return true;
    };
    // Sets just the pen and returns false, unlike a hook that has done the painting itself.
    auto schwarz = [](QPainter& g, qint64, qint64, const QRect&) {
        g.setPen(Qt::black);
        return false;
    };
    zKurslistenHaken.Text = schwarz;
    zGesamtlistenHaken.Text = schwarz;
    zGesamtlistenHaken.Druck = [this](qint64 zeile, qint64 spalte, const QPoint&) {
        if (spalte == GLName && Gesamtlisten->ZeileAusgewaehlt(zeile)) {
            Gesamtlisten->ZelleBearbeiten(zeile, GLName);
            return true;
        }
        return false;
    };
    // The template files keep a limited number of bytes of the names and
    // the column headings: longer input is refused as it is typed.
    const auto begrenzen = [](qint64, qint64, QLineEdit& editor) {
        Bytegrenze::Setzen(editor, EinfacheTabelle::MaxBytesText);
    };
    zKurslistenHaken.EditorGeoeffnet = begrenzen;
    zGesamtlistenHaken.EditorGeoeffnet = begrenzen;
    zMusterHaken.EditorGeoeffnet = begrenzen;
    // The lists receive the address of a member, so the hook objects must outlive them; the
    // destructor sees to that by deleting the controls first.
    Kurslisten->SetzeZeichner(&zKurslistenHaken);
    Gesamtlisten->SetzeZeichner(&zGesamtlistenHaken);

    // Opening and closing an entry go to one handler, told apart by its first argument. Closing
    // has no position to pass on and gives 0.
    connect(ListBoxEigenschaftenMutter, &Aufklappliste::InhalteEintragen, this,
            [this](qint64, qint64 oben, const QString& s) { Eigenschaften_Ereignis(true, oben, s); });
    connect(ListBoxEigenschaftenMutter, &Aufklappliste::InhalteLoeschen, this,
            [this](qint64, const QString& s) { Eigenschaften_Ereignis(false, 0, s); });
    // The contents list is an AufklapplisteEinzel, but its signals are those of the base class
    // Aufklappliste.
    connect(ListBoxInhalteMutter, &Aufklappliste::InhalteEintragen, this,
            [this](qint64, qint64 oben, const QString& s) { Inhalte_Ereignis(true, oben, s); });
    connect(ListBoxInhalteMutter, &Aufklappliste::InhalteLoeschen, this,
            [this](qint64, const QString& s) { Inhalte_Ereignis(false, 0, s); });

    // One function paints both property lists. Its last argument is true for the background pass
    // and false for the text pass.
    zTabellenHaken.Hintergrund = [this](QPainter& g, qint64 z, qint64 s, const QRect& r) {
        return Eigenschaftsliste_Zeichnen(g, *zTabellenInhalt, z, s, r, true);
    };
    zTabellenHaken.Text = [this](QPainter& g, qint64 z, qint64 s, const QRect& r) {
        return Eigenschaftsliste_Zeichnen(g, *zTabellenInhalt, z, s, r, false);
    };
    zTabellenHaken.Druck = [this](qint64 z, qint64 s, const QPoint&) { return ListBoxTabelle_CellPressed(z, s); };
    zSpaltenHaken.Hintergrund = [this](QPainter& g, qint64 z, qint64 s, const QRect& r) {
        return Eigenschaftsliste_Zeichnen(g, *zSpaltenInhalt, z, s, r, true);
    };
    zSpaltenHaken.Text = [this](QPainter& g, qint64 z, qint64 s, const QRect& r) {
        return Eigenschaftsliste_Zeichnen(g, *zSpaltenInhalt, z, s, r, false);
    };
    zSpaltenHaken.Druck = [this](qint64 z, qint64 s, const QPoint&) {
        return ListBoxSpalte_CellPressed(z, s, zOption);
    };
    ListBoxTabelle->SetzeZeichner(&zTabellenHaken);
    ListBoxSpalte->viewport()->installEventFilter(this);
    zSpaltenFlaeche = ListBoxSpalte->viewport();
    ListBoxSpalte->SetzeZeichner(&zSpaltenHaken);
    connect(ListBoxTabelle, &Listenfeld::ZelleBearbeitet, this, [this](qint64 z, qint64 s) {
        // Column 0 holds the label; an edit counts only in the value column.
        if (s == 1)
            ListeTabelleAnwenden(z);
    });
    connect(ListBoxSpalte, &Listenfeld::ZelleBearbeitet, this, [this](qint64 z, qint64 s) {
        if (s == 1)
            ListeSpalteAnwenden(z);
    });

    zMusterHaken.Druck = [this](qint64 z, qint64 s, const QPoint&) { return MusterTabelle_CellPressed(z, s, zOption); };
    zMusterHaken.Hintergrund = [this](QPainter& g, qint64 z, qint64 s, const QRect& r) {
        // Without a template, or outside its columns and the four rows 0 to 3, there is nothing to
        // paint. The test also keeps s valid for the column access below.
        if (!zTabelle || z < 0 || z > 3 || s < 0 || s >= zTabelle->SpaltenAnzahl())
            return true;
        if (z == 0)
            g.fillRect(r, Qt::white);
        else if (z == 1) {
            const EinfacheSpaltePtr sp = zTabelle->Spalte(s);
            // In row 1 a marking column is shown in yellow, but not before it has been given a
            // content.
            if (sp->Markierung && !sp->KursInfo.isEmpty())
                g.fillRect(r, QColor(0xFF, 0xFF, 0));
        }
        return true;
    };
    zMusterHaken.Text = schwarz;
    MusterTabelle->SetzeZeichner(&zMusterHaken);
    connect(MusterTabelle, &Listenfeld::ZelleBearbeitet, this,
            [this](qint64 z, qint64 s) { MusterTabelle_CellAction(z, s); });
    connect(ScrollBarX, &QScrollBar::valueChanged, this, [this](int wert) {
        // The table is scrolled first and the green bar placed afterwards, since the bar has to be
        // set anew for the columns' shifted position.
        MusterTabelle->horizontalScrollBar()->setValue(wert);
        MarkiereAktuelleSpalte();
    });
    // textChanged also fires when the program sets the text, not just on typing, so the handler
    // runs in both cases.
    connect(EditUeberschrift, &QLineEdit::textChanged, this, &ListenGenerator::EditUeberschrift_TextChanged);
    connect(Teiler, &ListenGeneratorTeiler::Gedrueckt, this, [this](int x, int y) { Event_MouseDown(x, y); });
    connect(Teiler, &ListenGeneratorTeiler::Gezogen, this, [this](int x) { Event_MouseDrag(x); });
    connect(Teiler, &ListenGeneratorTeiler::Losgelassen, this, [this] { Event_MouseUp(); });

    // While a template list has the focus there is nothing to copy.
    Menuebefehle::BindeMenueEreignis(this, [this] {
        // The focus may sit on a child of a list, such as an open name editor, so descendants are
        // tested as well as the lists themselves. With no focus widget the command is left as it
        // is.
        QWidget* fokus = focusWidget();
        if (fokus && (fokus == Kurslisten || fokus == Gesamtlisten || Kurslisten->isAncestorOf(fokus)
                      || Gesamtlisten->isAncestorOf(fokus)))
            Menuebefehle::Freigeben(QStringLiteral("EditCopy"), false);
    });

    // Shows the menu at the given place and waits for the choice. The result is the chosen entry's
    // text; closing the menu without a choice gives no value. Being a member, the function can be
    // replaced by another way of choosing.
    MenueWahl = [](const QList<MenueEintrag>& eintraege, const QPoint& wo) -> std::optional<QString> {
        QMenu menue;
        MenueEintraegeAnfuegen(menue, eintraege);
        if (QAction* a = menue.exec(wo))
            return a->text();
        return std::nullopt;
    };
}

void ListenGenerator::ToolbarInit()
{
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
    zToolNeu = ToolbarWerkzeuge->Knopf("ToolItemNeu", QStringLiteral("Neu"), "ToolListeNeu", false);
    zToolDuplizieren =
        ToolbarWerkzeuge->Knopf("ToolItemDuplizieren", QStringLiteral("Duplizieren"), "ToolListeDuplizieren", false);
    zToolLoeschen = ToolbarWerkzeuge->Knopf("ToolItemLoeschen", QStringLiteral("Löschen"), "ToolListeLoeschen", false);
    zToolZeigen = ToolbarWerkzeuge->Knopf("ToolItemzeigen", QStringLiteral("Zeigen"), "ToolListeZeigen", false);
    zToolSichern = ToolbarWerkzeuge->Knopf("ToolItemSichern", QStringLiteral("Sichern"), "ToolSichern", false);
    zToolDuplizieren->setEnabled(false);
    zToolSichern->setEnabled(false);
    // The arguments stand in their order on the bar: the four template buttons, a separator, then
    // saving, all ahead of the help entry.
    ToolbarWerkzeuge->VorHilfeEinfuegen({zToolNeu, zToolDuplizieren, zToolLoeschen, zToolZeigen,
                                         ToolbarWerkzeuge->Trennstrich(), zToolSichern, ToolbarWerkzeuge->Dehnung()});
    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &ListenGenerator::ToolbarWerkzeuge_Pressed);
}

void ListenGenerator::ListenordnerPruefen()
{
    // Both maxima are -1 when there is no template of either kind. A single template of one kind
    // is enough to skip the check.
    if (zTabellen->KLMaxTabellen() != -1 || zTabellen->GLMaxTabellen() != -1)
        return;
    const QString ordner = Tabellendaten::ListenOrdner();
    const QFileInfo info(ordner);
    // With no path, or with a plain file in its place, no folder can be created there, so a
    // message is all that happens. An existing but empty folder passes both tests silently.
    if (ordner.isEmpty() || (info.exists() && !info.isDir())) {
        Dialoge::Meldung(QStringLiteral("Der Listenordner konnte nicht gefunden werden."));
        return;
    }
    if (!info.exists()) {
        Dialoge::Meldung(QStringLiteral(
            "Der Listenordner konnte nicht gefunden werden. KUVRA wird einen neuen Listenordner anlegen."));
        // mkpath creates missing parent folders too.
        QDir().mkpath(ordner);
    }
}

// ---- closing ------------------------------------------------------------------

bool ListenGenerator::Speichern()
{
    const bool ok = zTabellen->Speichern();
    // The message goes out even after a failed write; the return value alone tells the callers
    // whether they may let the window go.
    Nachrichtenzentrum::MessageListenGeaendert();
    return ok;
}

bool ListenGenerator::Event_CancelClosing(bool anwendungWirdBeendet)
{
    // Returning true stops the closing. No question is asked when the application is ending, when
    // MFensterGesichert has already obtained leave to discard the edits, or when there are none.
    if (anwendungWirdBeendet || VerwerfenZugesagt() || !zTabellen || !zTabellen->IstGeaendert())
        return false;
    switch (Modales::JaNeinAbbrechen(QStringLiteral("Sichern"),
                                     QStringLiteral("Sollen die Änderungen an den Listenvorlagen gesichert werden?"),
                                     QString())) {
    // "No" closes without writing, cancel keeps the window open, and "yes" leaves the switch to
    // save below.
    case DialogKnopf::Alternativ: return false;
    case DialogKnopf::Abbrechen: return true;
    case DialogKnopf::Standard: break;
    }
    // A template that could not be written would be lost with the window: it
    // stays open with its edits (the store named the failed file).
    const bool ok = Speichern();
    ToolAnpassen();
    // The sense is turned round: a successful save gives false and lets the window close, a failed
    // one gives true and keeps it.
    return !ok;
}

bool ListenGenerator::MFensterGesichert()
{
    // Here true means the document may close, the opposite of Event_CancelClosing. A missing store
    // or one without edits raises no objection.
    if (!zTabellen || !zTabellen->IstGeaendert())
        return true;
    switch (Modales::JaNeinAbbrechen(
        QStringLiteral("Sichern"),
        QStringLiteral("Sollen die Änderungen an den Listenvorlagen vor dem Schließen der Datei gesichert werden?"),
        QString())) {
    case DialogKnopf::Standard: break;
    // The edits and their changed mark stay until the document has really
    // closed; the window's own closing that follows asks nothing more.
    case DialogKnopf::Alternativ: VerwerfenZusagen(); return true;
    case DialogKnopf::Abbrechen: return false;
    }
    // A failed write keeps the document open, so the edits are not lost with
    // the window (the store named the file).
    const bool ok = Speichern();
    ToolAnpassen();
    return ok;
}

void ListenGenerator::resizeEvent(QResizeEvent* ereignis)
{
    Nachrichtenfenster::resizeEvent(ereignis);
    // The destructor clears Inhalt before deleting the controls, and the members used below must
    // not be touched from then on.
    if (!Inhalt)
        return;
    const int h = Inhalt->height();
    // The subtracted numbers are the control's top and a lower margin of 20. At the starting
    // height 572 this gives 572 - 16 - 20 = 536 for the tabs and 572 - 228 - 20 = 324 for the
    // boxes, the heights they were created with. std::max prevents negative heights; widths are
    // kept here.
    TabPanelListen->resize(TabPanelListen->width(), std::max(0, h - 16 - 20));
    GroupBoxEigenschaften->resize(GroupBoxEigenschaften->width(), std::max(0, h - 228 - 20));
    GroupBoxInhalte->resize(GroupBoxInhalte->width(), std::max(0, h - 228 - 20));
    Teiler->resize(Teiler->width(), h);
    NeuePositionen();
    RollbalkenEinstellen();
}

/*
 * Lets the user choose courses of the current blocking, a list template and a marking filter, and
 * passes them as one order to a handler registered from outside. Each Oeffnen fills a new window
 * and shows it only when a template and a current blocking were found. The counter and the order
 * are both worked out on demand from the selected tree rows together with zBlockung, so tree and
 * blocking must be replaced together. Messages about the half-year or its blocking reload the
 * tree, or close the window when no blocking is left.
 */
#include "ui/lists/KurslistenAuswahl.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "core/Dialoge.h"
#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "lists/Tabellendaten.h"
#include "print/Drucker.h"
#include "ui/controls/MarkMenue.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Kantenanker.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/Seitenpanel.h"
#include "ui/lists/KurslistenBaum.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QKeyEvent>
#include <QTreeView>

using namespace Entwurf;

namespace
{
constexpr Kantenanker::Kante L = Kantenanker::Links;
constexpr Kantenanker::Kante T = Kantenanker::Oben;
constexpr Kantenanker::Kante R = Kantenanker::Rechts;
constexpr Kantenanker::Kante B = Kantenanker::Unten;

// Size of the control area; the rectangles in SteuerelementeErzeugen are laid out for it. The page
// panel ends at 20 + 287 = 307 and the OK button at 207 + 100 = 307, which leaves both a right
// margin of 20.
constexpr int kBreite = 327;
constexpr int kHoehe = 450;

KurslistenAuswahl::Oeffner& OeffnerHalter()
{
    // One handler serves all selection windows. It is created on the first call and stays empty
    // until it is set, which butOK_Pressed tests before calling it.
    static KurslistenAuswahl::Oeffner oeffner;
    return oeffner;
}

// Opened centred on the main screen.
void Zeigen(QWidget* fenster)
{
    // The window is moved before it is shown, so it does not appear elsewhere first. Without a
    // primary screen its position is left to the window system.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        QRect platz(QPoint(), fenster->size());
        platz.moveCenter(bildschirm->availableGeometry().center());
        fenster->move(platz.topLeft());
    }
    fenster->show();
}

void Schwarz(QLabel* label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(p);
}
} // namespace

void KurslistenAuswahl::SetzeKurslistenOeffner(Oeffner oeffner)
{
    OeffnerHalter() = std::move(oeffner);
}

// Only builds the controls; template, blocking and tree are filled in by the Oeffnen functions
// afterwards.
KurslistenAuswahl::KurslistenAuswahl(bool drucken, bool nichtChangen, bool idZeigen)
    : Nachrichtenfenster(QStringLiteral("Kurslistenauswahl")), zDrucken(drucken), NichtChangen(nichtChangen),
      zIDZeigen(idZeigen)
{
    setWindowTitle(QStringLiteral("Kurslistenauswahl"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    SteuerelementeErzeugen();
    // A window that only shows lists has no printer, and its orders then carry a null Druckgeraet.
    if (zDrucken)
        zDrucker = std::make_unique<Drucker>();
}

// Defined here, where print/Drucker.h is included, because destroying zDrucker needs the complete
// type.
KurslistenAuswahl::~KurslistenAuswahl() = default;

// The user may change the template in this variant. The result is null when there is no template
// set, no current template or no current blocking; only the last of these is reported to the user,
// by BlockungUebernehmen.
KurslistenAuswahl* KurslistenAuswahl::Oeffnen(const std::shared_ptr<Tabellendaten>& tabellen, bool drucken,
                                              bool idZeigen)
{
    if (!tabellen)
        return nullptr;
    auto* fenster = new KurslistenAuswahl(drucken, false, idZeigen);
    fenster->zTabellenStruktur = tabellen->ZeigeAktuelleTabelle();
    fenster->zTabellen = tabellen;
    // Needs zTabellen, which is therefore set first.
    fenster->UpdateVorlagen();
    if (!fenster->zTabellenStruktur || !fenster->BlockungUebernehmen()) {
        fenster->close();
        return nullptr;
    }
    Zeigen(fenster);
    return fenster;
}

// Fixed-template variant: the window works on its own clone, so later changes to the caller's
// object do not reach it. zTabellen stays null, and the Vorlagen page cannot be kept open.
KurslistenAuswahl* KurslistenAuswahl::Oeffnen(const EinfacheTabelle& vorlage)
{
    auto* fenster = new KurslistenAuswahl(false, true, false);
    fenster->zTabellenStruktur = vorlage.Clone();
    if (!fenster->BlockungUebernehmen()) {
        fenster->close();
        return nullptr;
    }
    Zeigen(fenster);
    return fenster;
}

void KurslistenAuswahl::SteuerelementeErzeugen()
{
    zFlaeche = new QWidget(this);
    zFlaeche->setObjectName(QStringLiteral("Flaeche"));
    setCentralWidget(zFlaeche);
    zFlaeche->resize(kBreite, kHoehe);
    zFlaeche->setMinimumSize(kBreite, kHoehe);
    zFlaeche->setMaximumSize(32000, 32000);
    zAnker = new Kantenanker(this);

    // Places a control by window coordinates, also on a page of the panel.
    const auto platz = [this](QWidget* w, const char* name, QRect r, Kantenanker::Kanten kanten) {
        w->setObjectName(QLatin1String(name));
        QWidget* eltern = w->parentWidget();
        // For a control on a page, the page's position within the area is subtracted. With a page
        // at (28, 45), the rectangle starting at (30, 50) would be placed at (2, 5) on that page.
        const QPoint ursprung = eltern == zFlaeche ? QPoint() : eltern->mapTo(zFlaeche, QPoint());
        w->setGeometry(r.translated(-ursprung));
        zAnker->Binden(w, kanten);
    };

    zTabPanel = new Seitenpanel({QStringLiteral("Kurse"), QStringLiteral("Vorlagen"), QStringLiteral("Auswahl")},
                                zFlaeche);
    platz(zTabPanel, "TabPanel1", {20, 10, 287, 325}, L | T | R | B);
    zTabPanel->Reiterleiste()->setFont(Schrift(QStringLiteral("Arial"), 12));
    // Has to come before controls are put on the pages, because platz reads the position of each
    // page.
    zTabPanel->SeitenAnordnen();
    connect(zTabPanel, &Seitenpanel::PanelChanged, this, &KurslistenAuswahl::TabPanel1_PanelChanged);

    zLBKurse = new QTreeView(zTabPanel->Seite(0));
    platz(zLBKurse, "LBKurse", {30, 50, 267, 275}, L | T | R | B);
    zBaum = new KurslistenBaum(zLBKurse);
    // Setting a model gives the view a new selection model, so the selectionChanged connection
    // below must be made after this.
    zLBKurse->setModel(zBaum);
    zLBKurse->setHeaderHidden(true);
    zLBKurse->setSelectionMode(QAbstractItemView::ExtendedSelection);
    zLBKurse->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zLBKurse->setUniformRowHeights(true);
    // A double click opens a closed part-blocking or group row and closes an
    // open one (the view itself would open only rows already made); a row
    // that closes drops the rows below it, which take their selection along.
    zLBKurse->setExpandsOnDoubleClick(false);
    connect(zLBKurse, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
        if (zBaum->Zeile(i).Ebene < 2)
            zLBKurse->setExpanded(i, !zLBKurse->isExpanded(i));
    });
    // These signals also come from expand calls in code, so the loop in UpdateKurse reaches
    // Aufklappen just as a double click does.
    connect(zLBKurse, &QTreeView::expanded, zBaum, &KurslistenBaum::Aufklappen);
    connect(zLBKurse, &QTreeView::collapsed, zBaum, &KurslistenBaum::Zuklappen);
    connect(zLBKurse->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KurslistenAuswahl::LBKurse_SelectionChanged);

    zLBVorlagen = new Listenfeld(zTabPanel->Seite(1));
    platz(zLBVorlagen, "LBVorlagen", {30, 50, 267, 275}, L | T | R | B);
    // The narrow first column has no text; PaintCellBackground draws the dot of the standard
    // template there.
    zVorlagen = Spalten(zLBVorlagen, {QString(), QString()}, QStringLiteral("15,*"));
    zLBVorlagen->SetzeUeberschriftZeigen(false);
    zLBVorlagen->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    zLBVorlagen->SetzeZeilenhoehe(18);
    zLBVorlagen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zLBVorlagen->SetzeZeichner(this);

    zMarkierungen = new MarkierungenListbox(zTabPanel->Seite(2));
    platz(zMarkierungen, "ListBoxMarkierung", {28, 50, 270, 275}, L | T | R | B);
    connect(zMarkierungen, &MarkierungenListbox::MenueOeffnen, this,
            &KurslistenAuswahl::ListBoxMarkierung_MenueOeffnen);

    auto* kurszahl = Beschriftung(zFlaeche, QStringLiteral("Anzahl der gewählten Kurse:"));
    // Up to the counter, so the text fits the system font of this platform.
    platz(kurszahl, "StaticKurszahl", {22, 344, 196, 20}, L | B);
    zSTcounter = Beschriftung(zFlaeche, QStringLiteral("0"));
    zSTcounter->setAlignment(Qt::AlignCenter);
    platz(zSTcounter, "STcounter", {220, 344, 40, 20}, L | B);
    auto* vorlage = Beschriftung(zFlaeche, QStringLiteral("Vorlage:"));
    platz(vorlage, "StaticVorlage", {22, 372, 70, 20}, L | B);
    zVorlagenname = Beschriftung(zFlaeche, QString(), Schrift(QApplication::font().family(), 12));
    platz(zVorlagenname, "Vorlagenname", {104, 372, 203, 20}, L | R | B);
    for (QLabel* l : {kurszahl, zSTcounter, vorlage, zVorlagenname})
        Schwarz(l);

    zOK = Knopf(zFlaeche, zDrucken ? QStringLiteral("Drucken") : QStringLiteral("Zeigen"));
    platz(zOK, "butOK", {207, 404, 100, 26}, R | B);
    // Outside a QDialog the default flag does not make Return press the button; keyPressEvent does
    // that.
    zOK->setDefault(true);
    connect(zOK, &QPushButton::clicked, this, &KurslistenAuswahl::butOK_Pressed);

    // While one of the two lists has the focus, "Kopieren" has nothing to copy.
    Menuebefehle::BindeMenueEreignis(this, [this] {
        // isAncestorOf is false for the widget itself, so each list is compared directly as well
        // as searched for a focused child.
        QWidget* fokus = QApplication::focusWidget();
        if (fokus && (fokus == zLBKurse || fokus == zLBVorlagen || zLBKurse->isAncestorOf(fokus) ||
                      zLBVorlagen->isAncestorOf(fokus)))
            Menuebefehle::Freigeben(QStringLiteral("EditCopy"), false);
    });

    // The menu takes its height from the window, not from the central area. With a menu 22 high
    // the minimum becomes 472, and the controls still get their full 450.
    setMinimumSize(kBreite, kHoehe + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
    resize(minimumSize());
}

void KurslistenAuswahl::keyPressEvent(QKeyEvent* ereignis)
{
    // Return and Enter press OK, the window's default button, from every
    // control that leaves the key to the window.
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        zOK->click();
        return;
    }
    Nachrichtenfenster::keyPressEvent(ereignis);
}

// Call this after zTabellenStruktur is set, since the template's name is shown from it. On false
// the user has already been told, and the caller only has to close the window.
bool KurslistenAuswahl::BlockungUebernehmen()
{
    zBlockung = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->Aktuell() : nullptr;
    if (!zBlockung) {
        Dialoge::Meldung(
            QStringLiteral("Es können keine Kurse ausgewählt werden, weil keine aktuelle Blockung existiert."));
        return false;
    }
    zVorlagenname->setText(zTabellenStruktur ? zTabellenStruktur->Name : QString());
    UpdateKurse();
    return true;
}

void KurslistenAuswahl::UpdateVorlagen()
{
    zVorlagen->AllesLoeschen();
    // KLMaxTabellen is the highest index, not a count: a value of 2 gives the three rows 0, 1 and
    // 2. Row numbers equal template indices, and PaintCellBackground and CellPressed rely on that.
    for (qint64 i = 0; zTabellen && i <= zTabellen->KLMaxTabellen(); ++i)
        zVorlagen->NeueZeile({QString(), zTabellen->KLBezeichnung(i)});
    zLBVorlagen->AuswahlAufheben();
}

void KurslistenAuswahl::UpdateKurse()
{
    // Rebuilding loses the selection and the opened groups. The counter is set directly below
    // because a model reset does not emit selectionChanged.
    zBaum->Aufbauen(zBlockung, zIDZeigen);
    // Every part-blocking shows its groups, from the last to the first; the
    // groups stay closed.
    for (int r = zBaum->rowCount() - 1; r >= 0; --r)
        zLBKurse->expand(zBaum->index(r, 0));
    // The rebuild drops the whole selection.
    zSTcounter->setText(QStringLiteral("0"));
}

// Unlike BlockungUebernehmen this closes without a message when the blocking is gone; the chosen
// template and markings are kept otherwise.
void KurslistenAuswahl::BlockungNeuLesen()
{
    zBlockung = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->Aktuell() : nullptr;
    if (!zBlockung) {
        close();
        return;
    }
    UpdateKurse();
}

// Goes through Auftrag so that the counter shows the number of courses OK would hand over, not the
// number of selected rows.
qint64 KurslistenAuswahl::AuswahlAuswerten() const
{
    return static_cast<qint64>(Auftrag().Kurse.size());
}

KurslistenAuftrag KurslistenAuswahl::Auftrag() const
{
    KurslistenAuftrag auftrag;
    auftrag.Vorlage = zTabellenStruktur;
    // Holds the filter as of the last press of OK, because only butOK_Pressed refreshes it.
    auftrag.MarkString = zMarkString;
    auftrag.Drucken = zDrucken;
    // A borrowed pointer: the window keeps ownership, so it must not be used after the window is
    // destroyed.
    auftrag.Druckgeraet = zDrucker.get();
    if (!zBlockung)
        return auftrag;
    const QItemSelectionModel* auswahl = zLBKurse->selectionModel();
    std::vector<Kursbaumzeile> zeilen;
    // Walks the rows of the tree and tests each one, because the selection model's own list
    // follows the order of selecting and not that of the tree.
    for (const QModelIndex& i : zBaum->AlleZeilen())
        if (auswahl->isSelected(i))
            zeilen.push_back(zBaum->Zeile(i));
    auftrag.Kurse = Kursauswahl::GewaehlteKurse(*zBlockung, zeilen);
    return auftrag;
}

void KurslistenAuswahl::TabPanel1_PanelChanged(qint64 seite)
{
    // Page 1 holds the templates. With a fixed template the panel jumps back to the courses; a
    // further signal for page 0 fails this test, so the handler does not loop.
    if (NichtChangen && seite == 1)
        zTabPanel->SetzeSelectedPanelIndex(0);
}

void KurslistenAuswahl::LBKurse_SelectionChanged()
{
    zSTcounter->setText(QString::number(AuswahlAuswerten()));
}

void KurslistenAuswahl::ListBoxMarkierung_MenueOeffnen()
{
    // The markings of the current half-year; with Control held their negations.
    MarkMenue menue(this);
    menue.AlleMarkAnpassen(KUVRADaten::AktuellesHalbjahr(),
                           QApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
    // Stays empty when the menu is dismissed, and then no marking is entered. exec blocks until
    // the menu closes, so the captured reference remains valid.
    QString gewaehlt;
    connect(&menue, &QMenu::triggered, &menue, [&gewaehlt](QAction* a) { gewaehlt = a->text(); });
    menue.exec(QCursor::pos());
    if (!gewaehlt.isEmpty())
        zMarkierungen->MarkierungEintragen(gewaehlt);
}

void KurslistenAuswahl::butOK_Pressed()
{
    // Must be read before Auftrag is called, which copies zMarkString into the order.
    zMarkString = zMarkierungen->MarkString();
    const KurslistenAuftrag auftrag = Auftrag();
    if (!OeffnerHalter()) {
        Dialoge::Meldung(QStringLiteral("Diese Funktion ist noch nicht verfügbar."));
        return;
    }
    // Nothing chosen shows no list and no message; printing still asks its
    // two dialogs and ends an empty job.
    if (!auftrag.Kurse.empty() || auftrag.Drucken)
        OeffnerHalter()(auftrag);
}

bool KurslistenAuswahl::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                                            QStyle::State)
{
    // Only the first column of existing rows is painted here.
    if (zeile >= zVorlagen->Zeilenzahl() || spalte != 0)
        return false;
    // Column 0 stays white also on the selected row; the red dot marks the
    // standard template of the set, not the chosen one.
    g.fillRect(rechteck, Qt::white);
    const EinfacheTabellePtr t = zTabellen ? zTabellen->ZeigeKursliste(zeile) : nullptr;
    if (t && t->Aktuell) {
        // Saving and restoring keeps the pen, brush and antialiasing from affecting cells painted
        // later. The dot covers 5 to 12 of the row height of 18, leaving 5 above and 6 below.
        g.save();
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0xFF, 0x00, 0x00));
        g.drawEllipse(QRect(rechteck.left() + 3, rechteck.top() + 5, 7, 7));
        g.restore();
    }
    return true;
}

bool KurslistenAuswahl::CellPressed(qint64 zeile, qint64, const QPoint&)
{
    // A press on any cell of a template row chooses that template; the list
    // then selects the row as usual.
    const EinfacheTabellePtr t = zTabellen ? zTabellen->ZeigeKursliste(zeile) : nullptr;
    if (t) {
        // The choice is held here and not in the list's selection, so clearing that selection does
        // not change the template of the next order.
        zTabellenStruktur = t;
        zVorlagenname->setText(t->Name);
    }
    return false;
}

// --- messages -------------------------------------------------------------

void KurslistenAuswahl::MNeuesHalbjahr()
{
    BlockungNeuLesen();
}

void KurslistenAuswahl::MBlockungGeaendert(const Menge& halbjahre)
{
    // The tree shows the current half-year only, so changes to other half-years are ignored.
    if (halbjahre.Enthalten(KUVRADaten::AktuellesHalbjahr()))
        BlockungNeuLesen();
}

void KurslistenAuswahl::MErlaubteFaecherGeaendert(const Menge& halbjahre)
{
    MBlockungGeaendert(halbjahre);
}

void KurslistenAuswahl::MStundenplanGeaendert(qint64 halbjahr)
{
    if (halbjahr != KUVRADaten::AktuellesHalbjahr())
        return;
    // A saved timetable puts a new object in the blocking's place; the tree
    // and its selection stay.
    const std::shared_ptr<Blockung> neu = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->Aktuell() : nullptr;
    if (!neu) {
        close();
        return;
    }
    // Window and tree must switch to the same object, because Auftrag evaluates the tree's rows
    // against zBlockung. UpdateKurse is avoided here since it would clear the selection and reset
    // the counter.
    zBlockung = neu;
    zBaum->SetzeBlockung(neu);
}

void KurslistenAuswahl::MListenGeaendert()
{
    // Applies to both variants, including a window that works on its own clone of a template.
    close();
}

void KurslistenAuswahl::MLehrergeaendert(const QString&, const QString&)
{
    // Asks for new labels instead of calling UpdateKurse, which would discard the user's selection
    // for a mere change of name.
    zBaum->KurseBeschriften();
}

void KurslistenAuswahl::MKurslehrerGeaendert()
{
    zBaum->KurseBeschriften();
}

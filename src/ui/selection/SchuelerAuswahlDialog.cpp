#include "ui/selection/SchuelerAuswahlDialog.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursauswahl.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "core/MengenOperationen.h"
#include "document/Bedingungen.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "forms/Auswahlliste.h"
#include "placeholders/FormularBausteine.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "rules/APODatei.h"
#include "ui/controls/BedingungenListbox.h"
#include "ui/controls/MarkMenue.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/core/Auswahlzahl.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Zeilenauswahl.h"

#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QEventLoop>
#include <QMimeData>
#include <QProgressDialog>
#include <QMouseEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
constexpr int kHoehe = 636;
constexpr int kBreiteGebaut = 900;
constexpr int kBreiteSchueler = 893;
constexpr int kBreiteKurse = 537;
const QColor kGruen(0x00, 0xC8, 0x00);

// Rows of the student list: a selected row filled green, the text in black,
// never the style's own selection highlight.
class GruenZeichner : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        if (o.state & QStyle::State_Selected)
            painter->fillRect(o.rect, kGruen);
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        o.backgroundBrush = Qt::NoBrush;
        o.palette.setColor(QPalette::Text, Qt::black);
        QStyledItemDelegate::paint(painter, o, index);
    }
};

// The content tree: a field row or a check-list row leaves as its content
// code; category and group rows cannot be dragged.
class Inhaltsbaum : public QTreeWidget
{
public:
    std::function<QString(QTreeWidgetItem*)> Code;

protected:
    QStringList mimeTypes() const override { return {SchuelerAuswahlDialog::Bausteintyp()}; }
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& zeilen) const override
    {
        const QString code = zeilen.isEmpty() || !Code ? QString() : Code(zeilen.front());
        if (code.isEmpty())
            return nullptr;
        auto* daten = new QMimeData;
        daten->setData(SchuelerAuswahlDialog::Bausteintyp(), code.toUtf8());
        return daten;
    }
};

// The content box: takes only a dropped content code.
class Inhaltsfeld : public QLabel
{
public:
    explicit Inhaltsfeld(const QString& text)
        : QLabel(text)
    {
        setAcceptDrops(true);
    }
    std::function<void(const QString&)> Abgelegt;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override
    {
        if (e->mimeData()->hasFormat(SchuelerAuswahlDialog::Bausteintyp()))
            e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override
    {
        if (!e->mimeData()->hasFormat(SchuelerAuswahlDialog::Bausteintyp()))
            return;
        e->acceptProposedAction();
        if (Abgelegt)
            Abgelegt(QString::fromUtf8(e->mimeData()->data(SchuelerAuswahlDialog::Bausteintyp())));
    }
};

QFont Arial(int punkte)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(punkte);
    return f;
}
} // namespace

SchuelerAuswahlDialog::SchuelerAuswahlDialog(QWidget* eltern)
    : QDialog(eltern)
{
    CreateControls();
    zBlockung = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->Aktuell() : nullptr;
    if (KUVRADaten::APODaten && !KUVRADaten::APODaten->APO.empty())
        zAktuelleAPO = KUVRADaten::APODaten->APO.front();
    ErzeugeSchuelerListe();
    zMengeSchueler = KUVRADaten::alleSchueler->Schuelermenge();
    SchuelerMengeAnzeigen(*zMengeSchueler);
    zBedingungen = std::make_unique<AlleBedingungen>();
    Zeigen(QStringLiteral("2,8"));
    ErzeugeKurslisten();
    DeselektiereKursliste();
    zBedingungen->Anpassen(*zMengeSchueler);
    zBedingungsliste->aktBedingung = 1;
    zBedingungsliste->aktBedingungsBlock = 1;
    zBedingungsliste->aktZeile = 0;
    UpdateBedingungsliste();
    BedingungAnzeigen(1, 1);
}

SchuelerAuswahlDialog::~SchuelerAuswahlDialog() = default;

void SchuelerAuswahlDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Schüler auswählen..."));
    setFixedSize(kBreiteGebaut, kHoehe);

    zTabPanel = new QTabWidget(this);
    zTabPanel->setGeometry(20, 12, 860, 605);
    zTabPanel->setFont(Arial(13));
    zTabPanel->addTab(new QWidget, QStringLiteral("Schülerauswahl"));
    zTabPanel->addTab(new QWidget, QStringLiteral("Kursauswahl"));
    zTabPanel->tabBar()->installEventFilter(this);

    // Every control lies on the window itself, above the tab panel, and is
    // shown with its page.
    const auto platz = [this](QWidget* w, int seite, int x, int y, int b, int h) {
        w->setParent(this);
        w->setGeometry(x, y, b, h);
        (seite == 0 ? zSeite0 : zSeite1).append(w);
        return w;
    };
    const auto ueberschrift = [&](const QString& text, int seite, int x, int y, int b) {
        auto* l = new QLabel(text);
        l->setAlignment(Qt::AlignCenter);
        platz(l, seite, x, y, b, 20);
    };
    const auto knopf = [&](const QString& text, int seite, int x, int y, int b, int h) {
        auto* k = new QPushButton(text);
        k->setAutoDefault(false);
        platz(k, seite, x, y, b, h);
        return k;
    };

    zKursliste2 = new QTreeWidget;
    zKursliste2->setHeaderHidden(true);
    zKursliste2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    zKursliste2->setFont(Arial(12));
    platz(zKursliste2, 1, 39, 72, 176, 497);

    zBedingungsliste = new BedingungenListbox;
    zBedingungsliste->setFont(Arial(10));
    zBedingungsliste->SetzeZeilenhoehe(16);
    zBedingungsliste->viewport()->installEventFilter(this);
    platz(zBedingungsliste, 0, 32, 71, 204, 497);

    zSchuelerListe = new QListWidget;
    zSchuelerListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Zeilenauswahl::Einrichten(*zSchuelerListe);
    zSchuelerListe->setFont(Arial(12));
    zSchuelerListe->setItemDelegate(new GruenZeichner(zSchuelerListe));
    zSchuelerListe->viewport()->installEventFilter(this);
    zSchuelerListe->installEventFilter(this);
    platz(zSchuelerListe, 0, 261, 71, 200, 497);
    connect(zSchuelerListe, &QListWidget::itemSelectionChanged, this,
            &SchuelerAuswahlDialog::SDAListe1_SelectionChanged);

    zSTcounter = new QLabel(QStringLiteral("0"));
    zSTcounter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platz(zSTcounter, 1, 40, 571, 40, 20);
    platz(new QLabel(QStringLiteral("gewählte Kurse")), 1, 89, 571, 126, 20);

    zMarkierungen = new MarkierungenListbox;
    platz(zMarkierungen, 1, 227, 72, 270, 275);
    // The markings of the current half-year; with Control held their negations.
    connect(zMarkierungen, &MarkierungenListbox::MenueOeffnen, this, [this] {
        MarkMenue menue(this);
        menue.AlleMarkAnpassen(KUVRADaten::AktuellesHalbjahr(),
                               QApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
        QString gewaehlt;
        connect(&menue, &QMenu::triggered, &menue, [&gewaehlt](QAction* a) { gewaehlt = a->text(); });
        menue.exec(QCursor::pos());
        if (!gewaehlt.isEmpty())
            zMarkierungen->MarkierungEintragen(gewaehlt);
    });

    zSchuelerwahlOK = knopf(QStringLiteral("OK"), 0, 768, 581, 100, 20);
    zKurswahlOK = knopf(QStringLiteral("OK"), 1, 760, 581, 100, 20);
    zAbbrechen2 = knopf(QStringLiteral("Abbrechen"), 1, 644, 581, 100, 20);
    zAbbrechen1 = knopf(QStringLiteral("Abbrechen"), 0, 652, 581, 100, 20);
    for (QPushButton* k : {zSchuelerwahlOK, zKurswahlOK, zAbbrechen2, zAbbrechen1})
        zRechts.append({k, k->x()});
    connect(zSchuelerwahlOK, &QPushButton::clicked, this, &SchuelerAuswahlDialog::SchuelerwahlOK_Pressed);
    connect(zAbbrechen1, &QPushButton::clicked, this, &SchuelerAuswahlDialog::Abbrechen1_Pressed);
    connect(zKurswahlOK, &QPushButton::clicked, this, &SchuelerAuswahlDialog::KurswahlOK_Pressed);
    connect(zAbbrechen2, &QPushButton::clicked, this, &SchuelerAuswahlDialog::Abbrechen2_Pressed);

    auto* baum = new Inhaltsbaum;
    baum->Code = [this](QTreeWidgetItem* zeile) {
        const qint64 art = zeile->data(0, kSpalte1).toLongLong();
        const qint64 id = zeile->data(0, kSpalte2).toLongLong();
        if (art == 2)
            return QLatin1Char('<') + zeile->text(0) + QLatin1Char('>');
        if (art == 8 && id != 0 && zAktuelleAPO)
            if (const auto liste = zAktuelleAPO->PrueflistenZeigenByID(id))
                return QStringLiteral("<P:") + liste->Bezeichnung + QLatin1Char('>');
        return QString();
    };
    baum->setDragEnabled(true);
    baum->setDragDropMode(QAbstractItemView::DragOnly);
    baum->setSelectionMode(QAbstractItemView::SingleSelection);
    baum->setStyleSheet(QStringLiteral("QTreeView::item:selected { background: transparent; color: black; }"));
    connect(baum, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* zeile) { Inhaltsliste_CellPressed(zeile); });
    zInhaltsliste = baum;
    zInhaltsliste->setHeaderHidden(true);
    zInhaltsliste->setFont(Arial(10));
    zInhaltsliste->setEnabled(false);
    platz(zInhaltsliste, 0, 682, 183, 188, 384);

    auto* rahmen = new QFrame;
    rahmen->setStyleSheet(QStringLiteral("background: white; border: 1px solid black;"));
    platz(rahmen, 0, 682, 71, 188, 20);

    zKursliste1 = new QTreeWidget;
    zKursliste1->setHeaderHidden(true);
    zKursliste1->setSelectionMode(QAbstractItemView::SingleSelection);
    zKursliste1->setFont(Arial(12));
    platz(zKursliste1, 0, 470, 72, 205, 497);

    zSchuelerzahl = new QLabel(QStringLiteral("0 Schüler ausgewählt "));
    platz(zSchuelerzahl, 0, 261, 574, 197, 20);

    ueberschrift(QStringLiteral("Auswahl"), 0, 32, 50, 204);
    ueberschrift(QStringLiteral("Schülerinnen oder Schüler"), 0, 261, 50, 200);
    ueberschrift(QStringLiteral("Kurse"), 0, 473, 50, 160);

    zEditWert = new QLineEdit;
    platz(zEditWert, 0, 682, 117, 188, 22);

    zBevelVergleicher = new QToolButton;
    zBevelVergleicher->setText(QStringLiteral("Vergleich"));
    zBevelVergleicher->setPopupMode(QToolButton::InstantPopup);
    zBevelVergleicher->setMenu(new QMenu(zBevelVergleicher));
    platz(zBevelVergleicher, 0, 682, 94, 188, 22);

    zBedingungOK = knopf(QStringLiteral("OK"), 0, 824, 142, 46, 20);
    connect(zBedingungOK, &QPushButton::clicked, this, &SchuelerAuswahlDialog::BedingungOK_Pressed);
    zBedingungOK->setFont(Arial(12));

    auto* feld = new Inhaltsfeld(QStringLiteral("Inhalt"));
    feld->Abgelegt = [this](const QString& code) { EditorFuellen(code); };
    zStaticInhalt = feld;
    zStaticInhalt->setAlignment(Qt::AlignCenter);
    platz(zStaticInhalt, 0, 682, 70, 188, 22);

    ueberschrift(QStringLiteral("Bedingung"), 0, 682, 49, 188);
    ueberschrift(QStringLiteral("Kurse"), 1, 40, 50, 175);
    ueberschrift(QStringLiteral("Eigenschaften"), 1, 227, 50, 270);

    connect(zTabPanel, &QTabWidget::currentChanged, this, &SchuelerAuswahlDialog::TabPanel1_PanelChanged);
    for (QTreeWidget* baum : {zKursliste1, zKursliste2}) {
        connect(baum, &QTreeWidget::itemExpanded, this, &SchuelerAuswahlDialog::LBKursListe_RowExpanded);
        connect(baum, &QTreeWidget::itemCollapsed, this, &SchuelerAuswahlDialog::LBKursListe_RowCollapsed);
    }
    connect(zKursliste1, &QTreeWidget::itemSelectionChanged, this, [this] { LBKursListe_SelectionChanged(1); });
    connect(zKursliste2, &QTreeWidget::itemSelectionChanged, this, [this] { LBKursListe_SelectionChanged(2); });
    zKursliste1->viewport()->installEventFilter(this);
    ZeigeSeite(0);
}

void SchuelerAuswahlDialog::ErmittleAuswahl(std::shared_ptr<Auswahlliste> liste)
{
    zSchuelerAuswahl = std::move(liste);
    zNurSchueler = false;
}

void SchuelerAuswahlDialog::ErmittleAuswahlSchueler(std::shared_ptr<Auswahlliste> liste)
{
    zSchuelerAuswahl = std::move(liste);
    zNurSchueler = true;
}

MengePtr SchuelerAuswahlDialog::ZeigeMenge() const
{
    return zBedingungen->SchuelerWahl();
}

// --- pages and width ------------------------------------------------------------

void SchuelerAuswahlDialog::ZeigeSeite(int seite)
{
    for (QWidget* w : zSeite0) {
        w->setVisible(seite == 0);
        w->raise();
    }
    for (QWidget* w : zSeite1) {
        w->setVisible(seite == 1);
        w->raise();
    }
}

void SchuelerAuswahlDialog::SetzeBreite(int breite)
{
    setFixedSize(breite, kHoehe);
    zTabPanel->resize(breite - 40, zTabPanel->height());
    for (const auto& [w, links] : zRechts)
        w->move(links - (kBreiteGebaut - breite), w->y());
}

void SchuelerAuswahlDialog::TabPanel1_PanelChanged(int seite)
{
    if (zNurSchueler && seite == 1) {
        zTabPanel->setCurrentIndex(0);
        return; // the change back sets the width
    }
    if (seite != 0 && seite != 1)
        return;
    ZeigeSeite(seite);
    SetzeBreite(seite == 0 ? kBreiteSchueler : kBreiteKurse);
    (seite == 0 ? zSchuelerwahlOK : zKurswahlOK)->setDefault(true);
    (seite == 0 ? zKurswahlOK : zSchuelerwahlOK)->setDefault(false);
}

bool SchuelerAuswahlDialog::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type typ = ereignis->type();
    const bool druck = typ == QEvent::MouseButtonPress || typ == QEvent::MouseButtonDblClick;
    // Only presses and keys are looked at; the controls may not all exist yet.
    if ((!druck && typ != QEvent::KeyPress) || !zKursliste1 || !zBedingungen)
        return QDialog::eventFilter(objekt, ereignis);
    // In students-only mode the tabs take no press.
    if (objekt == zTabPanel->tabBar() && druck)
        return zNurSchueler;
    if (objekt == zBedingungsliste->viewport() && druck) {
        // The list never selects natively; the painting shows the state.
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        const QModelIndex index = zBedingungsliste->indexAt(maus->position().toPoint());
        if (typ == QEvent::MouseButtonPress && index.isValid())
            ListBoxBedingung_CellPressed(index.row(), zBedingungsliste->Inhalt()->Spalte(index.column()),
                                         maus->modifiers().testFlag(Qt::AltModifier));
        return true;
    }
    // Course tree 1 takes a pick only for a condition other than the manual
    // one, in the condition view.
    if (objekt == zKursliste1->viewport() && druck)
        return zBedingungsliste->alle || zBedingungsliste->nurBlock || AktuelleBedingung()->manuell;
    if (objekt == zSchuelerListe->viewport() && druck)
        return SDAListe1_CellPressed();
    // Keys change the selection as clicks do: the same gate.
    if (objekt == zSchuelerListe && typ == QEvent::KeyPress)
        return SDAListe1_CellPressed();
    return QDialog::eventFilter(objekt, ereignis);
}

// --- the student list -----------------------------------------------------------

void SchuelerAuswahlDialog::ErzeugeSchuelerListe()
{
    zSchuelerListe->clear();
    const Schuelerliste& liste = *KUVRADaten::alleSchueler;
    for (qint64 i = 1; i <= liste.AnzahlSchueler(); ++i) {
        auto* zeile = new QListWidgetItem(liste.LiefereSchuelerName(i));
        zeile->setData(Qt::UserRole, QString::number(liste.SchuelerID(i)));
        zSchuelerListe->addItem(zeile);
    }
}

void SchuelerAuswahlDialog::SchuelerMengeAnzeigen(const Menge& m)
{
    zAnzeigen = true;
    // The rows of the set selected at once with the signals held back, and
    // the list painted afresh.
    {
        const QSignalBlocker gesperrt(zSchuelerListe->selectionModel());
        Zeilenauswahl::Setzen(*zSchuelerListe, [this, &m](int r) {
            return m.Enthalten(zSchuelerListe->item(r)->data(Qt::UserRole).toString());
        });
    }
    zSchuelerzahl->setText(Auswahlzahl(m.Anzahl()));
    zAnzeigen = false;
    zSchuelerListe->viewport()->update();
}

void SchuelerAuswahlDialog::SchuelerMengeEinlesen(Menge& m)
{
    // The selected rows from the selection's ranges, in the list's order.
    const std::vector<bool> gewaehlt = Zeilenauswahl::Lesen(*zSchuelerListe);
    const int zeilen = zSchuelerListe->count();
    m.Leeren();
    for (int r = 0; r < zeilen; ++r) {
        if (gewaehlt[static_cast<size_t>(r)])
            m.Einfuegen(zSchuelerListe->item(r)->data(Qt::UserRole).toString());
    }
    zSchuelerzahl->setText(Auswahlzahl(m.Anzahl()));
}

std::shared_ptr<Bedingung> SchuelerAuswahlDialog::AktuelleBedingung() const
{
    return zBedingungen->LiefereBlock(zBedingungsliste->aktBedingungsBlock)
        ->LiefereBedingung(zBedingungsliste->aktBedingung);
}

bool SchuelerAuswahlDialog::SDAListe1_CellPressed() const
{
    // Only the manual condition in the condition view takes a pick.
    return !AktuelleBedingung()->manuell || zBedingungsliste->nurBlock || zBedingungsliste->alle;
}

void SchuelerAuswahlDialog::SDAListe1_SelectionChanged()
{
    if (!zAnzeigen && zBedingungen)
        SchuelerMengeEinlesen(*AktuelleBedingung()->Schueler);
    zSchuelerListe->viewport()->update();
}

// --- the condition list ---------------------------------------------------------

void SchuelerAuswahlDialog::UpdateBedingungsliste()
{
    Listeninhalt& inhalt = *zBedingungsliste->Inhalt();
    inhalt.AllesLoeschen();
    for (qint64 i = 1; i <= zBedingungen->BlockAnzahl(); ++i) {
        const BedingungsblockPtr block = zBedingungen->LiefereBlock(i);
        for (qint64 j = 1; j <= block->BedingungsAnzahl(); ++j) {
            const BedingungPtr b = block->LiefereBedingung(j);
            const QString text = b->manuell
                ? QStringLiteral("Manuell")
                : b->Inhaltstyp + QLatin1Char(' ') + b->Vergleicher + QLatin1Char(' ') + b->Wert;
            inhalt.NeueZeile(
                {QString(), j == 1 ? QString() : QStringLiteral("und"), text, QString::number(i), QString::number(j)});
        }
        inhalt.NeueZeile({QString(), QStringLiteral("oder"), QString(), QString(), QString()});
    }
    zBedingungsliste->viewport()->update();
}

void SchuelerAuswahlDialog::ListBoxBedingung_CellPressed(qint64 zeile, qint64 spalte, bool alt)
{
    const Listeninhalt& inhalt = *zBedingungsliste->Inhalt();
    const bool trenner = inhalt.Zelle(zeile, 1).compare(QStringLiteral("oder"), Qt::CaseInsensitive) == 0;
    const qint64 b = static_cast<qint64>(inhalt.Zelle(zeile, 3).toDouble());
    const qint64 c = static_cast<qint64>(inhalt.Zelle(zeile, 4).toDouble());
    BedingungenListbox& l = *zBedingungsliste;
    if (alt) {
        if (!trenner && spalte == 1) {
            zBedingungen->LoescheBlock(b);
            l.nurBlock = false;
            l.aktBedingungsBlock = 1;
            l.aktBedingung = 2;
            l.aktZeile = 1;
            l.alle = false;
            BedingungAnzeigen(1, 2);
        } else if (!trenner && spalte == 2) {
            zBedingungen->LoescheBedingung(b, c);
            l.nurBlock = false;
            l.alle = false;
            l.aktZeile = zeile;
            l.aktBedingung = c;
            l.aktBedingungsBlock = b;
            BedingungAnzeigen(b, c);
        }
    } else if (spalte == 0 || (spalte == 1 && !trenner)) {
        l.aktZeile = zeile;
        // A separator row names no condition: the current one stays.
        if (!trenner) {
            l.aktBedingung = c;
            l.aktBedingungsBlock = b;
        }
        l.nurBlock = spalte == 1;
        l.alle = spalte == 0;
        SchuelerMengeAnzeigen(l.alle ? *zBedingungen->SchuelerWahl()
                                     : *zBedingungen->LiefereBlock(b)->LiefereSchuelerMenge());
        EditorLeeren();
    } else if (spalte == 2 && !trenner) {
        l.aktZeile = zeile;
        l.aktBedingung = c;
        l.aktBedingungsBlock = b;
        l.nurBlock = false;
        l.alle = false;
        BedingungAnzeigen(b, c);
    } else if (spalte == 2 && trenner) {
        zBedingungen->NeuerBlock();
    }
    UpdateBedingungsliste();
}

void SchuelerAuswahlDialog::BedingungAnzeigen(qint64 b, qint64 c)
{
    const BedingungPtr bedingung = zBedingungen->LiefereBlock(b)->LiefereBedingung(c);
    SchuelerMengeAnzeigen(*bedingung->Schueler);
    BedingungEnabled(!bedingung->manuell);
    if (bedingung->manuell || bedingung->Kurswahl || bedingung->Inhaltstyp.isEmpty()) {
        zStaticInhalt->setText(QStringLiteral("Inhalt"));
        VergleichsMenue({}, QString());
        zEditWert->clear();
        if (bedingung->Kurswahl)
            SelektiereKursliste(bedingung->Inhaltstyp);
        else
            DeselektiereKursliste();
        return;
    }
    zStaticInhalt->setText(bedingung->Inhaltstyp);
    const Vergleicher v = FormularBausteine::ZeigeVergleicher(bedingung->Inhaltstyp);
    QStringList eintraege;
    for (qint64 i = 1; v.hatMenu && i <= v.MenuItems.Anzahl(); ++i)
        eintraege << v.MenuItems.Element(i);
    VergleichsMenue(eintraege, bedingung->Vergleicher);
    zBevelVergleicher->setText(bedingung->Vergleicher);
    zEditWert->setText(bedingung->Wert);
}

// --- the course trees -----------------------------------------------------------

void SchuelerAuswahlDialog::ErzeugeKurslisten()
{
    for (QTreeWidget* baum : {zKursliste1, zKursliste2}) {
        baum->setEnabled(true);
        baum->clear();
        if (!zBlockung) {
            baum->setEnabled(false);
            baum->setRootIsDecorated(false);
            auto* zeile = new QTreeWidgetItem(baum, {QStringLiteral("keine aktuelle Blockung")});
            zeile->setTextAlignment(0, Qt::AlignCenter);
            continue;
        }
        baum->setRootIsDecorated(true);
        for (qint64 k = 0; k <= zBlockung->TeilBlockungMax(); ++k) {
            const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(k);
            auto* zeile = new QTreeWidgetItem(baum, {teil ? teil->Bezeichnung : QString()});
            QFont fett = zeile->font(0);
            fett.setBold(true);
            zeile->setFont(0, fett);
            zeile->setData(0, kTeil, k);
            zeile->setData(0, kArt, 0);
            zeile->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
        for (int k = baum->topLevelItemCount() - 1; k >= 0; --k)
            baum->topLevelItem(k)->setExpanded(true);
    }
}

void SchuelerAuswahlDialog::LBKursListe_RowExpanded(QTreeWidgetItem* zeile)
{
    if (!zBlockung)
        return;
    const qint64 k = zeile->data(0, kTeil).toLongLong();
    const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(k);
    if (!teil)
        return;
    // The rows are made from the model at every expansion.
    qDeleteAll(zeile->takeChildren());
    if (zeile->data(0, kArt).toLongLong() == 0) {
        for (qint64 g = 0; g <= teil->KursgruppenMax(); ++g) {
            const KursgruppePtr gruppe = teil->KursgruppeZeigen(g);
            if (!gruppe)
                continue;
            auto* kind = new QTreeWidgetItem(zeile, {gruppe->Fach + QLatin1Char(' ') + gruppe->KursArt});
            kind->setData(0, kTeil, k);
            kind->setData(0, kArt, 1);
            kind->setData(0, kGruppe, g);
            kind->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
        return;
    }
    const qint64 g = zeile->data(0, kGruppe).toLongLong();
    const KursgruppePtr gruppe = teil->KursgruppeZeigen(g);
    for (qint64 n = 1; gruppe && n <= gruppe->Kurszahl(); ++n) {
        QString text = gruppe->Fach + QLatin1Char(' ') + gruppe->KursArt + QLatin1Char(' ') + QString::number(n);
        const KursDatenPtr kurs = gruppe->ZeigeKurs(n);
        const QString lehrer = kurs ? kurs->LiefereLehrerName() : QString();
        if (!lehrer.isEmpty())
            text += QStringLiteral(" (") + lehrer + QLatin1Char(')');
        auto* kind = new QTreeWidgetItem(zeile, {text});
        kind->setData(0, kTeil, k);
        kind->setData(0, kArt, 2);
        kind->setData(0, kGruppe, g);
        kind->setData(0, kKurs, n);
    }
}

void SchuelerAuswahlDialog::LBKursListe_RowCollapsed(QTreeWidgetItem* zeile)
{
    qDeleteAll(zeile->takeChildren());
}

void SchuelerAuswahlDialog::SammleSchueler(QTreeWidgetItem* zeile)
{
    zMengeSchueler->Leeren();
    const TeilblockungPtr teil =
        zBlockung ? zBlockung->TeilBlockungZeigen(zeile->data(0, kTeil).toLongLong()) : nullptr;
    if (teil) {
        const qint64 art = zeile->data(0, kArt).toLongLong();
        const KursgruppePtr gruppe = teil->KursgruppeZeigen(zeile->data(0, kGruppe).toLongLong());
        if (art == 0) {
            for (qint64 g = 0; g <= teil->KursgruppenMax(); ++g)
                if (const KursgruppePtr gg = teil->KursgruppeZeigen(g); gg && gg->FachSchueler)
                    zMengeSchueler->MengeEinfuegen(*gg->FachSchueler);
        } else if (art == 1 && gruppe && gruppe->FachSchueler) {
            zMengeSchueler->MengeEinfuegen(*gruppe->FachSchueler);
        } else if (art == 2 && gruppe) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(zeile->data(0, kKurs).toLongLong());
            if (kurs && kurs->Schueler)
                zMengeSchueler->MengeEinfuegen(*kurs->Schueler);
        }
    }
    SchuelerMengeAnzeigen(*zMengeSchueler);
}

void SchuelerAuswahlDialog::LBKursListe_SelectionChanged(qint64 index)
{
    if (!zBlockung)
        return;
    QTreeWidget* baum = LBKursListe(index);
    QTreeWidgetItem* oberste = nullptr;
    for (QTreeWidgetItemIterator it(baum, QTreeWidgetItemIterator::Selected); *it && !oberste; ++it)
        oberste = *it;
    if (index == 2) {
        zSTcounter->setText(QString::number(AuswahlAuswerten()));
        if (oberste)
            SammleSchueler(oberste);
        return;
    }
    if (zKursAnzeigen || !oberste)
        return;
    SammleSchueler(oberste);
    const qint64 b = zBedingungsliste->aktBedingungsBlock;
    const qint64 c = zBedingungsliste->aktBedingung;
    const BedingungsblockPtr block = zBedingungen->LiefereBlock(b);
    const BedingungPtr bedingung = block->LiefereBedingung(c);
    bedingung->Schueler = zMengeSchueler->Clone();
    bedingung->Inhaltstyp = oberste->text(0);
    bedingung->Vergleicher.clear();
    bedingung->Wert.clear();
    bedingung->Kurswahl = true;
    if (block->BedingungsAnzahl() == c)
        block->NeueBedingung();
    UpdateBedingungsliste();
}

qint64 SchuelerAuswahlDialog::AuswahlAuswerten() const
{
    if (!zBlockung)
        return 0;
    return static_cast<qint64>(Kursauswahl::GewaehlteKurse(*zBlockung, GewaehlteZeilen()).size());
}

std::vector<Kursbaumzeile> SchuelerAuswahlDialog::GewaehlteZeilen() const
{
    std::vector<Kursbaumzeile> zeilen;
    for (QTreeWidgetItemIterator it(zKursliste2, QTreeWidgetItemIterator::Selected); *it; ++it)
        zeilen.push_back({(*it)->data(0, kArt).toLongLong(),
                          {(*it)->data(0, kTeil).toLongLong(), (*it)->data(0, kGruppe).toLongLong(),
                           (*it)->data(0, kKurs).toLongLong()}});
    return zeilen;
}

void SchuelerAuswahlDialog::DeselektiereKursliste()
{
    zKursAnzeigen = true;
    zKursliste1->clearSelection();
    zKursAnzeigen = false;
    zKursliste1->viewport()->update();
}

void SchuelerAuswahlDialog::SelektiereKursliste(const QString& text)
{
    zKursAnzeigen = true;
    for (QTreeWidgetItemIterator it(zKursliste1); *it; ++it)
        (*it)->setSelected((*it)->text(0).compare(text, Qt::CaseInsensitive) == 0);
    zKursAnzeigen = false;
    zKursliste1->viewport()->update();
}

void SchuelerAuswahlDialog::KurswahlOK_Pressed()
{
    const QString bedingung = zMarkierungen->MarkString();
    // Each course once, at the place of its topmost chosen row: a part-
    // blocking or course group taken whole passes over its chosen children.
    if (zBlockung)
        for (const Kursadresse& k : Kursauswahl::GewaehlteKurse(*zBlockung, GewaehlteZeilen()))
            FuegeMengeEin(k.Teil, k.Gruppe, k.Kurs, bedingung);
    accept();
}

void SchuelerAuswahlDialog::FuegeMengeEin(qint64 k, qint64 g, qint64 n, const QString& bedingung)
{
    const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(k);
    const KursgruppePtr gruppe = teil ? teil->KursgruppeZeigen(g) : nullptr;
    const KursDatenPtr kurs = gruppe ? gruppe->ZeigeKurs(n) : nullptr;
    if (!kurs || !zSchuelerAuswahl)
        return;
    QString beschreibung = gruppe->Fach + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') + gruppe->KursArt;
    const QString lehrer = kurs->LiefereLehrerName();
    if (!lehrer.isEmpty())
        beschreibung += QStringLiteral(" (") + lehrer + QLatin1Char(')');
    MengePtr menge = kurs->Schueler ? kurs->Schueler->Clone() : std::make_shared<Menge>();
    const Schuelerliste& alle = *KUVRADaten::alleSchueler;
    if (!bedingung.isEmpty())
        menge = MengenOperationen::Durchschnitt(
            *menge, *alle.LiefereSchuelerAuswahl(gruppe->Fach, bedingung, KUVRADaten::AktuellesHalbjahr()));
    zSchuelerAuswahl->NeueMenge(beschreibung, alle.SortiereSchuelerMenge(*menge));
}

// --- the content tree and the editor --------------------------------------------

void SchuelerAuswahlDialog::Zeigen(const QString& rubriken)
{
    zRubriken.Setzen(rubriken);
    ErzeugeInhaltsListe();
}

void SchuelerAuswahlDialog::ErzeugeInhaltsListe()
{
    zInhaltsliste->clear();
    const auto zeile = [](QTreeWidgetItem* eltern, const QString& text, qint64 art, qint64 id) {
        auto* z = new QTreeWidgetItem(eltern, {text});
        z->setData(0, kSpalte1, art);
        z->setData(0, kSpalte2, id);
        return z;
    };
    for (qint64 i = 1; i <= zRubriken.Anzahl(); ++i) {
        const qint64 n = static_cast<qint64>(zRubriken.Element(i).toDouble());
        auto* rubrik = new QTreeWidgetItem(zInhaltsliste, {FormularBausteine::RubrikUeberschrift(n)});
        QFont fett = rubrik->font(0);
        fett.setBold(true);
        rubrik->setFont(0, fett);
        rubrik->setData(0, kSpalte1, 0);
        rubrik->setData(0, kSpalte2, n);
        if (n == 8) {
            // The shown check lists; "Gruppe/Teil" names gather under one group row.
            QTreeWidgetItem* gruppe = nullptr;
            for (qint64 k = 0; zAktuelleAPO && k <= zAktuelleAPO->PruefListenMax(); ++k) {
                const auto liste = zAktuelleAPO->PrueflistenZeigen(k);
                if (!liste || !liste->Anzeigen)
                    continue;
                const QStringList teile = liste->Bezeichnung.split(QLatin1Char('/'));
                if (teile.size() == 1) {
                    zeile(rubrik, liste->Bezeichnung, 8, liste->Id);
                    continue;
                }
                if (!gruppe || gruppe->text(0).compare(teile.front(), Qt::CaseInsensitive) != 0)
                    gruppe = zeile(rubrik, teile.front(), 8, 0);
                zeile(gruppe, teile.at(1), 8, liste->Id);
            }
        } else {
            const Menge inhalte(FormularBausteine::RubrikInhalte(n));
            for (qint64 j = 1; j <= inhalte.Anzahl(); ++j) {
                const qint64 m = static_cast<qint64>(inhalte.Element(j).toDouble());
                zeile(rubrik, FormularBausteine::DatenBezeichnung(m), n, m);
            }
        }
        rubrik->setExpanded(true);
    }
}

bool SchuelerAuswahlDialog::Inhaltsliste_CellPressed(QTreeWidgetItem* zeile)
{
    const qint64 art = zeile->data(0, kSpalte1).toLongLong();
    const qint64 id = zeile->data(0, kSpalte2).toLongLong();
    QString code;
    if (art == 0 || (art == 8 && id == 0))
        return false;
    if (art == 2)
        code = QLatin1Char('<') + zeile->text(0) + QLatin1Char('>');
    else if (art == 8 && zAktuelleAPO)
        if (const auto liste = zAktuelleAPO->PrueflistenZeigenByID(id))
            code = QStringLiteral("<P:") + liste->Bezeichnung + QLatin1Char('>');
    EditorFuellen(code);
    return true;
}

void SchuelerAuswahlDialog::EditorFuellen(const QString& code)
{
    zStaticInhalt->setText(code);
    zEditWert->clear();
    const Vergleicher v = FormularBausteine::ZeigeVergleicher(code);
    QStringList eintraege;
    for (qint64 i = 1; v.hatMenu && i <= v.MenuItems.Anzahl(); ++i)
        eintraege << v.MenuItems.Element(i);
    const QString vorgabe = eintraege.value(v.MenuWert);
    VergleichsMenue(eintraege, vorgabe);
    zBevelVergleicher->setText(vorgabe);
    zEditWert->setVisible(v.mitWert);
}

void SchuelerAuswahlDialog::VergleichsMenue(const QStringList& eintraege, const QString& gewaehlt)
{
    QMenu* menue = zBevelVergleicher->menu();
    menue->clear();
    for (const QString& e : eintraege) {
        QAction* a = menue->addAction(e);
        a->setCheckable(true);
        a->setChecked(e.compare(gewaehlt, Qt::CaseInsensitive) == 0);
        connect(a, &QAction::triggered, this, [this, a] { BevelVergleicher_MenuSelected(a); });
    }
    zBevelVergleicher->setPopupMode(eintraege.isEmpty() ? QToolButton::DelayedPopup : QToolButton::InstantPopup);
    if (eintraege.isEmpty())
        zBevelVergleicher->setText(QString());
}

void SchuelerAuswahlDialog::BevelVergleicher_MenuSelected(QAction* eintrag)
{
    zBevelVergleicher->setText(eintrag->text());
    for (QAction* a : zBevelVergleicher->menu()->actions())
        a->setChecked(a == eintrag);
}

void SchuelerAuswahlDialog::BedingungOK_Pressed()
{
    const qint64 b = zBedingungsliste->aktBedingungsBlock;
    const qint64 c = zBedingungsliste->aktBedingung;
    const BedingungsblockPtr block = zBedingungen->LiefereBlock(b);
    const BedingungPtr bedingung = block->LiefereBedingung(c);
    const Bedingung vorher = *bedingung;
    bedingung->Inhaltstyp = zStaticInhalt->text();
    bedingung->Vergleicher = zBevelVergleicher->text();
    bedingung->Wert = zEditWert->text();
    if (bedingung->IstPruefbedingung()) {
        // The checks run as a cooperative job with its progress and a cancel;
        // a cancelled or failed run leaves the condition as it was.
        Bedingungspruefung lauf(bedingung->InnererCode().mid(2), bedingung->Vergleicher, zAktuelleAPO);
        QProgressDialog fortschritt(QStringLiteral("Prüfe ..."), QStringLiteral("Abbrechen"), 0,
                                    static_cast<int>(lauf.Anzahl()), this);
        fortschritt.setWindowModality(Qt::WindowModal);
        fortschritt.setMinimumDuration(300);
        QEventLoop warten;
        connect(&lauf, &Auftrag::Fortschritt, &fortschritt,
                [&fortschritt](qint64 stand) { fortschritt.setValue(static_cast<int>(stand)); });
        connect(&fortschritt, &QProgressDialog::canceled, &lauf, &Auftrag::Abbrechen);
        connect(&lauf, &Auftrag::Fertig, &warten, &QEventLoop::quit);
        zPruefung = &lauf;
        lauf.Starten();
        if (!lauf.Beendet())
            warten.exec();
        zPruefung = nullptr;
        fortschritt.reset();
        if (!lauf.Ergebnis()) {
            *bedingung = vorher;
            BedingungAnzeigen(b, c);
            return;
        }
        bedingung->Schueler = lauf.Ergebnis();
    } else {
        bedingung->ErzeugeSchuelerMenge(zAktuelleAPO);
    }
    if (block->BedingungsAnzahl() == c)
        block->NeueBedingung();
    BedingungAnzeigen(b, c);
    UpdateBedingungsliste();
}

void SchuelerAuswahlDialog::EditorLeeren()
{
    zStaticInhalt->setText(QStringLiteral("Inhalt"));
    zBevelVergleicher->setText(QString());
    zEditWert->clear();
    BedingungEnabled(false);
    DeselektiereKursliste();
}

void SchuelerAuswahlDialog::BedingungEnabled(bool an)
{
    for (QWidget* w : std::initializer_list<QWidget*> {zStaticInhalt, zBevelVergleicher, zEditWert, zBedingungOK,
                                                       zInhaltsliste, zKursliste1})
        w->setEnabled(an);
}

// --- ending ---------------------------------------------------------------------

void SchuelerAuswahlDialog::SchuelerwahlOK_Pressed()
{
    if (zSchuelerAuswahl)
        zSchuelerAuswahl->NeueMenge(QString(), KUVRADaten::alleSchueler->SortiereSchuelerMenge(*ZeigeMenge()));
    accept();
}

void SchuelerAuswahlDialog::Abbrechen1_Pressed()
{
    if (zSchuelerAuswahl)
        zSchuelerAuswahl->NeueMenge(QString(), std::make_shared<Menge>());
    reject();
}

void SchuelerAuswahlDialog::Abbrechen2_Pressed()
{
    reject();
}

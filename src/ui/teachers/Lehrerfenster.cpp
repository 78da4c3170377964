/*
 * Runs the teachers window: one page edits the document's teacher list and imports teachers from a
 * text file, the other assigns teachers to courses by drag and drop. An opened file is cut into
 * records, and the current one is previewed field by field. Fields dropped on the two inputs set
 * zZuordnung, which the import run then applies to the records. The course page shows the groups
 * of zTeilblockung, whose rows carry group index and course number in hidden columns. The message
 * methods at the end fetch or redraw this state when the document changes elsewhere.
 */
#include "ui/teachers/Lehrerfenster.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Lehrerkonflikte.h"
#include "blocking/Teilblockung.h"
#include "core/Datensatztrenner.h"
#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Menge.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "core/TextKodierung.h"
#include "document/KUVRADaten.h"
#include "document/Lehrer.h"
#include "document/Lehrerliste.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/TextCodierer.h"
#include "ui/core/Bearbeitenfokus.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/teachers/LehrerImportDialog.h"
#include "ui/teachers/Lehrerimport.h"
#include "ui/teachers/Lehrerverwaltung.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace
{
// The import type carries a field number from 0 in the form "<2>", the course teacher type a
// teacher number from 1. The drop targets accept by type, so a preview field cannot be dropped on
// a course nor a teacher on an input.
const QString kImportTyp = QStringLiteral("kuvra.lehrerimport");
const QString kKurslehrerTyp = QStringLiteral("kuvra.kurslehrer");
// The tab bar's height: the design places the pages' controls in window
// coordinates, below it.
constexpr int kReiter = 24;
constexpr int kBreite = 754;
constexpr int kHoehe = 571;

// A missing type and an empty payload both give an empty string, so callers that must tell them
// apart ask hasFormat first.
QString Text(const QMimeData* daten, const QString& typ)
{
    return daten && daten->hasFormat(typ) ? QString::fromUtf8(daten->data(typ)) : QString();
}

template <class W>
W* Platz(W* w, int x, int y, int b, int h)
{
    // Callers give y in window coordinates; 122 becomes 98 on the page. The widget is returned so
    // that creating and placing it fit into one assignment.
    w->setGeometry(x, y - kReiter, b, h);
    return w;
}

QFont Arial(int punkte, bool fett = false)
{
    QFont f(QStringLiteral("Arial"));
    // The design measures in points of 72 per inch: one point is one pixel.
    f.setPixelSize(punkte);
    f.setBold(fett);
    return f;
}

// The teacher lists draw their texts in black, in selected rows too.
void SchwarzeSchrift(QTreeWidget* liste)
{
    QPalette p = liste->palette();
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    liste->setPalette(p);
}

void Spaltenbreiten(QTreeWidget* liste, const QList<int>& breiten)
{
    // Width 0 hides a column and a positive width shows it again. HeaderGeaendert uses this on
    // Datenbox: {160, 160} shows both columns, {0, 320} hides the first.
    for (int i = 0; i < breiten.size(); ++i) {
        liste->setColumnHidden(i, breiten[i] == 0);
        if (breiten[i] > 0)
            liste->setColumnWidth(i, breiten[i]);
    }
}
} // namespace

// --- Controls ---

void LehrerEingabefeld::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (ereignis->mimeData()->hasFormat(kImportTyp))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void LehrerEingabefeld::dragMoveEvent(QDragMoveEvent* ereignis)
{
    if (ereignis->mimeData()->hasFormat(kImportTyp))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void LehrerEingabefeld::dropEvent(QDropEvent* ereignis)
{
    // The handler sets the text and the mapping together. The line edit's own drop handling is not
    // called, as it would insert the payload as text.
    if (BeimAblegen)
        BeimAblegen(ereignis->mimeData());
    ereignis->acceptProposedAction();
}

void LehrerEingabefeld::keyPressEvent(QKeyEvent* ereignis)
{
    // The handler sees the key before the line edit does, and its true swallows the key. FeldTaste
    // relies on this order: it empties a mapped field before the typed character arrives.
    if (BeiTaste && BeiTaste(ereignis))
        return;
    QLineEdit::keyPressEvent(ereignis);
}

// The type and the payload function let one class serve both drag sources: for its third row
// Datenbox yields "<2>", ListBoxLehrer1 yields "3".
LehrerZiehliste::LehrerZiehliste(const QString& typ, std::function<QByteArray(int)> nutzlast, QWidget* parent)
    : QTreeWidget(parent)
    , zTyp(typ)
    , zNutzlast(std::move(nutzlast))
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setRootIsDecorated(false);
    setHeaderHidden(true);
}

QStringList LehrerZiehliste::mimeTypes() const
{
    return {zTyp};
}

QMimeData* LehrerZiehliste::mimeData(const QList<QTreeWidgetItem*>& zeilen) const
{
    // Without data Qt starts no drag. With several rows the first one counts; the drag takes over
    // the returned object.
    if (zeilen.isEmpty())
        return nullptr;
    auto* daten = new QMimeData();
    daten->setData(zTyp, zNutzlast(indexOfTopLevelItem(zeilen.first())));
    return daten;
}

void LehrerKursliste::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (ereignis->mimeData()->hasFormat(kKurslehrerTyp))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void LehrerKursliste::dragMoveEvent(QDragMoveEvent* ereignis)
{
    if (!ereignis->mimeData()->hasFormat(kKurslehrerTyp)) {
        ereignis->ignore();
        return;
    }
    // Reported on every accepted move, so the marked course follows the pointer. Group rows accept
    // the drag too; KursAblegen turns such a drop down.
    if (BeimZiehen)
        BeimZiehen(ereignis->position().toPoint());
    ereignis->acceptProposedAction();
}

void LehrerKursliste::dropEvent(QDropEvent* ereignis)
{
    if (BeimAblegen)
        BeimAblegen(ereignis->mimeData(), ereignis->position().toPoint());
    ereignis->acceptProposedAction();
}

// --- Window ---

Lehrerfenster::Lehrerfenster()
    : Nachrichtenfenster(QStringLiteral("Lehrerdaten"))
{
    setWindowTitle(QStringLiteral("Lehrerdaten"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);

    Panel = new QTabWidget(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    setCentralWidget(Panel);
    auto* lehrer = new QWidget();
    auto* kurse = new QWidget();
    Panel->addTab(lehrer, QStringLiteral("Lehrer"));
    Panel->addTab(kurse, QStringLiteral("Kurse"));

    // The coordinates are those of the design at height kHoehe. resizeEvent repeats the y and
    // height values of the widgets it moves or stretches, so a change here needs the same change
    // there.
    auto* sk = Platz(new QLabel(QStringLiteral("Kürzel"), lehrer), 25, 31, 70, 13);
    sk->setFont(Arial(9));
    auto* sn = Platz(new QLabel(QStringLiteral("Name"), lehrer), 96, 31, 80, 13);
    sn->setFont(Arial(9));
    EditKuerzel = Platz(new LehrerEingabefeld(lehrer), 20, 47, 70, 25);
    EditName = Platz(new LehrerEingabefeld(lehrer), 91, 47, 279, 25);
    EditKuerzel->setObjectName(QStringLiteral("EditKuerzel"));
    EditName->setObjectName(QStringLiteral("EditName"));
    for (QLineEdit* feld : std::initializer_list<QLineEdit*> {EditKuerzel, EditName})
        Bytegrenze::Setzen(*feld, Lehrer::MaxBytesText());
    PushEinfuegen = Platz(new QPushButton(QStringLiteral("Einfügen"), lehrer), 20, 85, 100, 30);
    PushAendern = Platz(new QPushButton(QStringLiteral("Ändern"), lehrer), 150, 85, 100, 30);
    PushLoeschen = Platz(new QPushButton(QStringLiteral("Löschen"), lehrer), 270, 85, 100, 30);
    ListBoxLehrer = Platz(new QTreeWidget(lehrer), 21, 122, 350, 421);
    ListBoxLehrer->setColumnCount(2);
    ListBoxLehrer->setHeaderHidden(true);
    ListBoxLehrer->setRootIsDecorated(false);
    ListBoxLehrer->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Spaltenbreiten(ListBoxLehrer, {70, 260});
    ListBoxLehrer->installEventFilter(this);
    SchwarzeSchrift(ListBoxLehrer);

    GroupBoxTrenner = Platz(new QGroupBox(QStringLiteral("Trennzeichen"), lehrer), 403, 37, 223, 72);
    GroupBoxTrenner->setFont(Arial(9));
    auto* gruppe = new QButtonGroup(this);
    const QList<std::tuple<QString, int, int>> knoepfe = {{QStringLiteral("Semikolon"), 416, 56},
                                                          {QStringLiteral("Komma"), 416, 81},
                                                          {QStringLiteral("Tabulator"), 530, 56},
                                                          {QStringLiteral("Pipe - |"), 530, 81}};
    for (const auto& [text, x, y] : knoepfe) {
        auto* r = new QRadioButton(text, GroupBoxTrenner);
        // Taking off the box's origin 403, 37 turns page coordinates into box coordinates:
        // "Semikolon" lands at 13, 19.
        r->setGeometry(x - 403, y - 37, 80, 20);
        r->setFont(Arial(12));
        // The list's size before the append is the id, so the ids run from 0 to 3 in the order of
        // the table above.
        gruppe->addButton(r, int(RadioButtontrenner.size()));
        RadioButtontrenner.append(r);
    }
    RadioButtontrenner.first()->setChecked(true);
    CheckHeader = Platz(new QCheckBox(QStringLiteral("Header zeigen"), lehrer), 403, 122, 149, 20);
    CheckHeader->setToolTip(
        QStringLiteral("Wenn der erste Datensatz als Header die Inhalte der Datensätze "
                       "beschreibt, kann er zur besseren Übersicht in der Liste angezeigt werden."));
    CheckHeader->setFont(Arial(12));
    PopupEncoding = Platz(new TextCodierer(lehrer), 573, 125, 160, 20);
    PopupEncoding->setToolTip(
        QStringLiteral("Hier kann die Textkodierung der importierten Textdaten eingestellt werden. "));
    PopupEncoding->setFont(Arial(12));
    PopupEncoding->SelectiereEncoding(QStringLiteral("UTF-8"));
    Datenbox = Platz(new LehrerZiehliste(
                         kImportTyp, [](int zeile) { return QStringLiteral("<%1>").arg(zeile).toUtf8(); }, lehrer),
                     403, 155, 330, 291);
    // Column 0 takes the fields of the first record and stays hidden until the header is switched
    // on; column 1 takes the current record.
    Datenbox->setColumnCount(2);
    Spaltenbreiten(Datenbox, {0, 320});
    LabelLehrerzahl = Platz(new QLabel(QStringLiteral("Ohne Titel"), lehrer), 403, 454, 196, 25);
    LabelLehrerzahl->setFont(Arial(12));
    CheckBoxNeueNichtImportieren =
        Platz(new QCheckBox(QStringLiteral("neue Lehrer nicht importieren"), lehrer), 403, 491, 191, 20);
    CheckBoxNeueNichtImportieren->setFont(Arial(12));
    CheckErsterDatensatz =
        Platz(new QCheckBox(QStringLiteral("ersten Datensatz nicht importieren"), lehrer), 403, 523, 209, 20);
    CheckErsterDatensatz->setFont(Arial(12));
    ProgressBalken = new QProgressBar(lehrer);
    ProgressBalken->setGeometry(0, 0, kBreite, 6);
    ProgressBalken->setTextVisible(false);
    ProgressBalken->setMaximum(100);
    ProgressBalken->hide();

    StaticBlockInfoLehrer = Platz(new QLabel(QStringLiteral("Blockung - 12.1 - Teilblockung"), kurse), 21, 34, 710, 25);
    StaticBlockInfoLehrer->setFont(Arial(12, true));
    PopupTeilblockung = Platz(new QComboBox(kurse), 20, 64, 348, 20);
    ListBoxLehrerKurse = Platz(new LehrerKursliste(kurse), 21, 99, 350, 449);
    // Columns 1 and 3 are hidden keys: the group's index from 0 and the course's number from 1.
    // Group rows leave column 3 empty, and the drag handlers tell them from course rows by that.
    ListBoxLehrerKurse->setColumnCount(4);
    ListBoxLehrerKurse->setHeaderLabels(
        {QStringLiteral("Bezeichnung"), QString(), QStringLiteral("Lehrer"), QString()});
    Spaltenbreiten(ListBoxLehrerKurse, {100, 0, 230, 0});
    ListBoxLehrerKurse->setToolTip(QStringLiteral("Kurse der ausgewählten Teilblockung"));
    ListBoxLehrerKurse->setAcceptDrops(true);
    ListBoxLehrerKurse->setDragDropMode(QAbstractItemView::DropOnly);
    ListBoxLehrerKurse->setItemsExpandable(true);
    ListBoxLehrerKurse->header()->setSectionsClickable(true);
    ListBoxLehrer1 = Platz(new LehrerZiehliste(
                               kKurslehrerTyp, [](int zeile) { return QByteArray::number(zeile + 1); }, kurse),
                           383, 99, 350, 449);
    ListBoxLehrer1->setColumnCount(2);
    Spaltenbreiten(ListBoxLehrer1, {70, 270});
    SchwarzeSchrift(ListBoxLehrer1);

    // These controls wait for a file. ImportAktivieren switches the same set, so both lists must
    // name the same widgets.
    for (QWidget* w :
         std::initializer_list<QWidget*> {GroupBoxTrenner, CheckHeader, PopupEncoding, Datenbox, LabelLehrerzahl,
                                          CheckBoxNeueNichtImportieren, CheckErsterDatensatz})
        w->setEnabled(false);

    // Wiring.
    connect(PushEinfuegen, &QPushButton::clicked, this, &Lehrerfenster::LehrerEinfuegen);
    connect(PushAendern, &QPushButton::clicked, this, &Lehrerfenster::LehrerAendern);
    connect(PushLoeschen, &QPushButton::clicked, this, &Lehrerfenster::LehrerLoeschen);
    connect(ListBoxLehrer, &QTreeWidget::itemSelectionChanged, this, &Lehrerfenster::AuswahlGeaendert);
    EditKuerzel->BeimAblegen = [this](const QMimeData* d) { FeldAblegen(0, d); };
    EditName->BeimAblegen = [this](const QMimeData* d) { FeldAblegen(1, d); };
    EditKuerzel->BeiTaste = [this](QKeyEvent* e) { return FeldTaste(0, e); };
    EditName->BeiTaste = [this](QKeyEvent* e) { return FeldTaste(1, e); };
    // The list's order must match the button ids: 0 is the semicolon, 1 the comma, 2 the tab and 3
    // the pipe.
    connect(gruppe, &QButtonGroup::idClicked, this, [this](int index) {
        static const QStringList trenner = {QStringLiteral(";"), QStringLiteral(","), QStringLiteral("\t"),
                                            QStringLiteral("|")};
        Trennzeichen = trenner.value(index, QStringLiteral(";"));
        UpdateDatenbox();
    });
    // UpdateDatenbox goes first: it tests the new encoding and sets zEncodingGesetzt, by which
    // Dekodiert picks the encoding when UpdateDaten refills the mapped inputs.
    connect(PopupEncoding, &TextCodierer::Action, this, [this] {
        UpdateDatenbox();
        UpdateDaten();
    });
    connect(CheckHeader, &QCheckBox::toggled, this, &Lehrerfenster::HeaderGeaendert);
    connect(CheckErsterDatensatz, &QCheckBox::toggled, this, [this] { UpdateLehrerzahl(); });
    connect(Panel, &QTabWidget::currentChanged, this, [this](int seite) { Panelwechseln(seite); });
    connect(PopupTeilblockung, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An emptied box reports index −1. Any other index is that of the part-blocking itself,
        // because UpdatePopUp adds one entry per index from 0.
        if (i < 0 || !zBlockung)
            return;
        zTeilblockung = zBlockung->TeilBlockungZeigen(i);
        UpdateLehrerKurse();
    });
    connect(ListBoxLehrerKurse, &QTreeWidget::itemExpanded, this, &Lehrerfenster::GruppeAufklappen);
    connect(ListBoxLehrerKurse, &QTreeWidget::itemCollapsed, this, &Lehrerfenster::GruppeZuklappen);
    // Sorting moves rows, so a row's position says nothing about its group or course; the hidden
    // columns travel with the row and stay valid.
    connect(ListBoxLehrerKurse->header(), &QHeaderView::sectionClicked, this, [this](int spalte) {
        const Qt::SortOrder ordnung = ListBoxLehrerKurse->header()->sortIndicatorOrder() == Qt::AscendingOrder
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
        ListBoxLehrerKurse->header()->setSortIndicator(spalte, ordnung);
        ListBoxLehrerKurse->sortItems(spalte, ordnung);
    });
    ListBoxLehrerKurse->BeimZiehen = [this](const QPoint& p) {
        QTreeWidgetItem* r = ListBoxLehrerKurse->itemAt(p);
        // Over a group row or empty space the last course stays marked, but the drop counts for
        // the row under the pointer, not for the marked one.
        if (r && !r->text(3).isEmpty()) {
            ListBoxLehrerKurse->setCurrentItem(r);
            zAktDropRow = r;
        }
    };
    ListBoxLehrerKurse->BeimAblegen = [this](const QMimeData* d, const QPoint& p) {
        KursAblegen(d, ListBoxLehrerKurse->itemAt(p));
    };
    Menuebefehle::Binden(this, QStringLiteral("EditClearSpezial"), [this] {
        LehrerLoeschen();
        return true;
    });
    Menuebefehle::BindeMenueEreignis(this, [this] {
        // Deletion is released only while the teacher list has the edit focus, which eventFilter
        // keeps track of through Bearbeitenfokus, and something in it is selected.
        if (Bearbeitenfokus::Hat(*ListBoxLehrer)) {
            Menuebefehle::Freigeben(QStringLiteral("EditClearSpezial"), !ListBoxLehrer->selectedItems().isEmpty());
        }
        if (ListBoxLehrer1->hasFocus() || ListBoxLehrerKurse->hasFocus()) {
            Menuebefehle::Freigeben(QStringLiteral("EditCopy"), false);
        }
    });

    // The order counts: BlockungHolen sets the blocking that UpdatePopUp reads, and ToolbarInit
    // creates the toolbar whose height is needed for the resize below. The signals must be
    // connected by now, since the course rows are created by the expand signal.
    BlockungHolen();
    UpdateLehrerliste();
    UpdatePopUp();
    ToolbarInit();
    UpdateLehrerzahl();

    // Minimum and maximum width are equal, so only the height can be changed. Adding the toolbar's
    // height leaves about kHoehe for Panel, the height the design values are made for.
    setMinimumSize(kBreite, 500);
    setMaximumWidth(kBreite);
    resize(kBreite, kHoehe + ToolbarWerkzeuge->sizeHint().height());
    show();
}

Lehrerfenster::~Lehrerfenster() = default;

void Lehrerfenster::resizeEvent(QResizeEvent* ereignis)
{
    Nachrichtenfenster::resizeEvent(ereignis);
    // The lists grow with the window's height, the labels and boxes under the
    // preview keep their distance to the bottom edge.
    const int mehr = Panel->height() - kHoehe;
    // Both helpers start from the design's y and height, not from the current ones, so repeated
    // resizing does not add up. A Panel of 600 gives mehr = 29 and a teacher list of 421 + 29 =
    // 450; below 571 mehr is negative and the lists shrink.
    auto wachsen = [mehr](QWidget* w, int y, int h) { w->setGeometry(w->x(), y - kReiter, w->width(), h + mehr); };
    auto unten = [mehr](QWidget* w, int y) { w->move(w->x(), y - kReiter + mehr); };
    wachsen(ListBoxLehrer, 122, 421);
    wachsen(Datenbox, 155, 291);
    wachsen(ListBoxLehrerKurse, 99, 449);
    wachsen(ListBoxLehrer1, 99, 449);
    unten(LabelLehrerzahl, 454);
    unten(CheckBoxNeueNichtImportieren, 491);
    unten(CheckErsterDatensatz, 523);
}

bool Lehrerfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The list's events are only reported here; whether an event is held back is left to the base
    // class.
    if (objekt == ListBoxLehrer)
        Bearbeitenfokus::Ereignis(*ereignis);
    return Nachrichtenfenster::eventFilter(objekt, ereignis);
}

void Lehrerfenster::ToolbarInit()
{
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
    // The object names are the keys that ToolbarPressed compares, so renaming a button means
    // changing both places.
    auto knopf = [this](const QString& text, const char* name, const char* bild, bool an) {
        QAction* a = ToolbarWerkzeuge->Knopf(name, text, bild, false);
        a->setEnabled(an);
        return a;
    };
    zToolOeffnen = knopf(QStringLiteral("Datei öffnen"), "ToolItemOeffnen", "ToolSchemaLaden.png", true);
    zToolImport = knopf(QStringLiteral("Import"), "ToolItemImport", "ToolImport.png", false);
    zToolZurueck = knopf(QStringLiteral("Voriger"), "ToolItemVoriger", "ToolPfeillinks.png", false);
    zToolVor = knopf(QStringLiteral("Nächster"), "ToolItemNaechster", "ToolPfeilRechts.png", false);
    // The gap before "Hilfe" stretches, so that help stands at the right edge.
    ToolbarWerkzeuge->VorHilfeEinfuegen({zToolOeffnen, ToolbarWerkzeuge->Trennstrich(), zToolImport,
                                         ToolbarWerkzeuge->Trennstrich(), zToolZurueck, zToolVor,
                                         ToolbarWerkzeuge->Dehnung()});
    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &Lehrerfenster::ToolbarPressed);
}

void Lehrerfenster::ToolbarPressed(QAction* item)
{
    const QString name = item ? item->objectName() : QString();
    if (name == QLatin1String("ToolItemOeffnen"))
        DateiOeffnen();
    else if (name == QLatin1String("ToolItemImport"))
        ImportAusfuehren();
    else if (name == QLatin1String("ToolItemVoriger"))
        Schritt(false);
    else if (name == QLatin1String("ToolItemNaechster"))
        Schritt(true);
    else if (name == QLatin1String("ToolItemHilfe"))
        Hilfsmittel::ZeigeHilfe(QStringLiteral("organisation-lehrer"));
}

void Lehrerfenster::ToolbarAnpassen()
{
    // The tools belong to the teacher page, so the other page switches all four off. The method
    // has to run after each change of page, record, header switch or file, as nothing else updates
    // the buttons.
    if (Panel->currentIndex() != 0) {
        for (QAction* a : {zToolOeffnen, zToolImport, zToolZurueck, zToolVor})
            a->setEnabled(false);
        return;
    }
    // With the header shown, record 0 is the header and stepping back ends at 1: of five records,
    // "Voriger" is then on from index 2 and "Nächster" up to index 3. After an empty file the
    // index is −1 and both are off.
    const qint64 unten = CheckHeader->isChecked() ? 1 : 0;
    zToolOeffnen->setEnabled(true);
    zToolZurueck->setEnabled(unten < zAktDatensatz);
    zToolVor->setEnabled(zAktDatensatz < zImportString.size() - 1);
    zToolImport->setEnabled(zDateiGeoeffnet);
}

// --- Page "Lehrer" ---

void Lehrerfenster::UpdateLehrerliste()
{
    // Teachers are numbered from 1 and rows from 0, so row r shows teacher r + 1. LehrerAendern
    // and LehrerLoeschen rely on this and would hit the wrong teacher if the list were sorted.
    ListBoxLehrer->clear();
    const Lehrerliste& liste = *KUVRADaten::alleLehrer;
    for (qint64 i = 1; i <= liste.AnzahlLehrer(); ++i) {
        const LehrerPtr l = liste.Zeigen(i);
        ListBoxLehrer->addTopLevelItem(new QTreeWidgetItem(QStringList {l->Kurz, l->Name}));
    }
    ListBoxLehrer->clearSelection();
}

void Lehrerfenster::AuswahlGeaendert()
{
    const QList<QTreeWidgetItem*> auswahl = ListBoxLehrer->selectedItems();
    // The inputs follow a single selected row. With none or several they are emptied, so they
    // never show the data of one row out of many.
    if (auswahl.size() == 1) {
        EditKuerzel->setText(auswahl.first()->text(0));
        EditName->setText(auswahl.first()->text(1));
    } else {
        EditKuerzel->clear();
        EditName->clear();
    }
}

void Lehrerfenster::LehrerEinfuegen()
{
    // A false result leaves list and inputs as they are, so the typed text is still there to be
    // corrected.
    if (Lehrerverwaltung::Einfuegen(EditKuerzel->text(), EditName->text()))
        UpdateLehrerliste();
}

void Lehrerfenster::LehrerAendern()
{
    // With several rows selected, the topmost is the one changed. A missing selection is answered
    // by a beep alone.
    qint64 erste = -1;
    for (int i = 0; i < ListBoxLehrer->topLevelItemCount(); ++i) {
        if (ListBoxLehrer->topLevelItem(i)->isSelected()) {
            erste = i;
            break;
        }
    }
    if (erste < 0) {
        Dialoge::Signalton();
        return;
    }
    if (Lehrerverwaltung::Aendern(erste + 1, EditKuerzel->text(), EditName->text()))
        UpdateLehrerliste();
}

void Lehrerfenster::LehrerLoeschen()
{
    QList<qint64> nummern;
    for (int i = 0; i < ListBoxLehrer->topLevelItemCount(); ++i) {
        if (ListBoxLehrer->topLevelItem(i)->isSelected())
            nummern.append(i + 1);
    }
    if (nummern.isEmpty())
        return;
    // NeinJa is true for the default answer "Nein".
    if (Modales::NeinJa(
            QStringLiteral("Lehrer löschen?"),
            QStringLiteral("Sollen die ausgewählten Lehrerinnen oder Lehrer aus der Datei gelöscht werden?"),
            QString()))
        return;
    // The numbers ascend because the rows were scanned from the top.
    Lehrerverwaltung::Loeschen(nummern);
    // Going from the last number to the first keeps the remaining row indexes valid: for teachers
    // 2 and 5, row 4 goes before row 1. takeTopLevelItem gives up ownership, so the item is
    // deleted here.
    for (qsizetype i = nummern.size() - 1; i >= 0; --i)
        delete ListBoxLehrer->takeTopLevelItem(int(nummern[i] - 1));
}

// --- Import ---

void Lehrerfenster::DateiOeffnen()
{
    LehrerImportDialog dialog(this);
    const std::optional<QString> pfad = dialog.ShowModal();
    if (!pfad || pfad->isEmpty())
        return;
    QFile datei(*pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        Dialoge::Meldung(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(*pfad));
        return;
    }
    // The size is tested before anything is read, so a file that is too large never gets into
    // memory. The read below has the same limit, in case the file grows in between.
    if (datei.size() > Datensatztrenner::kHoechstBytes) {
        Dialoge::Meldung(QStringLiteral("Die Datei \"%1\" ist zu groß für einen Import (höchstens %2 MB).")
                             .arg(*pfad)
                             .arg(Datensatztrenner::kHoechstBytes / (1024 * 1024)));
        return;
    }
    const QByteArray inhalt = datei.read(Datensatztrenner::kHoechstBytes);
    // A failed read can still return a part of the data, so the error is asked for before the
    // import state is replaced. Every early return up to here leaves an import already loaded as
    // it was.
    if (datei.error() != QFileDevice::NoError) {
        Dialoge::Meldung(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(*pfad));
        return;
    }
    DatenImport(inhalt);
    // Must be set before ImportAktivieren, whose call of ToolbarAnpassen reads it to release the
    // import button.
    zDateiGeoeffnet = true;
    ImportAktivieren(true);
}

void Lehrerfenster::DatenImport(const QByteArray& datei)
{
    // The records are kept as undecoded bytes, so another encoding can be chosen later without
    // reading the file again. Without a record the index becomes −1, which LehrerWechseln takes as
    // nothing to show.
    zImportString = Datensatztrenner::ZeilenTrennen(datei);
    if (zImportString.isEmpty()) {
        zAktuelleZeile.clear();
        zErsteZeile.clear();
        zAktDatensatz = -1;
    } else {
        zAktuelleZeile = zErsteZeile = zImportString.first();
        zAktDatensatz = 0;
    }
    // Field numbers of an earlier file mean nothing in this one, so both inputs lose their
    // mapping.
    zZuordnung = {-1, -1};
    zEncodingGesetzt = false;
    UpdateDatenbox();
    UpdateSchluessel();
    UpdateLehrerzahl();
    zUpdate = false;
}

QString Lehrerfenster::Dekodiert(const QByteArray& zeile) const
{
    const TextEncoding kodierung = PopupEncoding->LiefereEncoding();
    // Until an encoding has passed the test in UpdateDatenbox the bytes are read as Latin-1, which
    // has a character for every byte value and therefore cannot fail.
    if (kodierung == TextEncoding::Keine || !zEncodingGesetzt)
        return QString::fromLatin1(zeile);
    return TextKodierung::Dekodiere(zeile, kodierung);
}

void Lehrerfenster::UpdateDatenbox()
{
    const TextEncoding kodierung = PopupEncoding->LiefereEncoding();
    if (kodierung == TextEncoding::Keine)
        return;
    // The first record is what gets tested. If it does not fit, the preview keeps its old rows and
    // Dekodiert falls back to Latin-1.
    if (!TextKodierung::IstGueltig(zErsteZeile, kodierung)) {
        Dialoge::Meldung(QStringLiteral("Die Daten sind für die gewählte Textcodierung ungeeignet"));
        zEncodingGesetzt = false;
        return;
    }
    // Has to precede the calls of Dekodiert below, which would read Latin-1 otherwise.
    zEncodingGesetzt = true;
    Datenbox->clear();
    const QStringList kopf = Datensatztrenner::Felder(Dekodiert(zErsteZeile), Trennzeichen);
    const QString satz = Dekodiert(zAktuelleZeile);
    // There is one row per field of the first record, so a row's index is the field number that a
    // drag carries. With the separator ";", a first record "Kürzel;Name" and a current one
    // "ME;Meier", the rows are "Kürzel", "ME" and "Name", "Meier".
    for (qsizetype n = 0; n < kopf.size(); ++n)
        Datenbox->addTopLevelItem(
            new QTreeWidgetItem(QStringList {kopf[n], Datensatztrenner::Feld(satz, Trennzeichen, n)}));
}

QString Lehrerfenster::ErmittleInhalt(qint64 eintrag) const
{
    // Entry 0 is the abbreviation and entry 1 the name, as in zZuordnung; −1 there stands for an
    // input without a field.
    return Datensatztrenner::Feld(Dekodiert(zAktuelleZeile), Trennzeichen, zZuordnung.value(eintrag, -1));
}

void Lehrerfenster::UpdateDaten()
{
    zUpdate = true;
    // An input without a field keeps its text, so a name typed by hand survives stepping through
    // the records.
    if (zZuordnung[0] >= 0)
        EditKuerzel->setText(ErmittleInhalt(0));
    if (zZuordnung[1] >= 0)
        EditName->setText(ErmittleInhalt(1));
    zUpdate = false;
}

void Lehrerfenster::UpdateSchluessel()
{
    auto farbe = [](QLineEdit* feld, const QColor& c) {
        QPalette p = feld->palette();
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Text, Qt::black);
        feld->setPalette(p);
    };
    // Yellow marks an input with a field. A missing field is red for the abbreviation, because
    // ImportAusfuehren refuses to run without it, and white for the name, which may do without.
    farbe(EditKuerzel, zZuordnung[0] >= 0 ? QColor(0xFF, 0xFF, 0x00) : QColor(0xFF, 0x00, 0x00));
    farbe(EditName, zZuordnung[1] >= 0 ? QColor(0xFF, 0xFF, 0x00) : QColor(0xFF, 0xFF, 0xFF));
}

void Lehrerfenster::UpdateLehrerzahl()
{
    // With 30 records and the first one left out the label shows 29. The lower bound 0 matters for
    // an empty import, which would give −1.
    const qint64 n = std::max<qint64>(0, zImportString.size() - (CheckErsterDatensatz->isChecked() ? 1 : 0));
    LabelLehrerzahl->setText(QString::number(n) + QStringLiteral(" Datensätze"));
}

void Lehrerfenster::LehrerWechseln()
{
    if (zAktDatensatz < 0 || zAktDatensatz >= zImportString.size())
        return;
    // Set before the two calls, since preview and inputs both read the current record from it.
    zAktuelleZeile = zImportString[zAktDatensatz];
    UpdateDatenbox();
    UpdateDaten();
}

void Lehrerfenster::Schritt(bool vor)
{
    // The limits are the same as in ToolbarAnpassen. At a limit the index stays and the same
    // record is shown again.
    if (vor) {
        if (zAktDatensatz < zImportString.size() - 1)
            ++zAktDatensatz;
    } else {
        const qint64 unten = CheckHeader->isChecked() ? 1 : 0;
        if (zAktDatensatz > unten)
            --zAktDatensatz;
    }
    LehrerWechseln();
    ToolbarAnpassen();
}

void Lehrerfenster::HeaderGeaendert(bool an)
{
    if (an) {
        Spaltenbreiten(Datenbox, {160, 160});
        // Record 0 now counts as the header, so the preview moves on to record 1. A lone record
        // stays in view, shown as header and content alike.
        if (zAktDatensatz == 0 && zImportString.size() >= 2)
            zAktDatensatz = 1;
        LehrerWechseln();
    } else {
        Spaltenbreiten(Datenbox, {0, 320});
    }
    ToolbarAnpassen();
}

void Lehrerfenster::FeldAblegen(qint64 eintrag, const QMimeData* daten)
{
    if (!daten || !daten->hasFormat(kImportTyp))
        return;
    const QString text = Text(daten, kImportTyp);
    LehrerEingabefeld* feld = eintrag == 0 ? EditKuerzel : EditName;
    // "<1>" names the second field. Its text is taken from the preview, which holds the current
    // record already decoded, and the stored number makes the input follow when another record is
    // shown.
    if (text.contains(QLatin1Char('<'))) {
        const qint64 r = Datensatztrenner::Feldnummer(text);
        // A number naming no row of the preview comes from elsewhere.
        if (r < 0 || r >= Datenbox->topLevelItemCount())
            return;
        feld->setText(Datenbox->topLevelItem(int(r))->text(1));
        zZuordnung[eintrag] = r;
    } else {
        if (zUpdate)
            return;
        zZuordnung[eintrag] = -1;
    }
    UpdateSchluessel();
}

bool Lehrerfenster::FeldTaste(qint64 eintrag, QKeyEvent* ereignis)
{
    const QString text = ereignis->text();
    // The two characters that enclose a field number in a drag cannot be typed into the inputs.
    if (text == QLatin1String("<") || text == QLatin1String(">"))
        return true;
    // Tab and Shift+Tab only move the focus, so they must not cost the input its mapping.
    if (ereignis->key() == Qt::Key_Tab || ereignis->key() == Qt::Key_Backtab)
        return false;
    // Typing over a mapped input ends the mapping and empties it first. The false below then lets
    // the key through: "A" typed over a mapped "Meier" leaves just "A".
    if (zZuordnung[eintrag] >= 0) {
        zZuordnung[eintrag] = -1;
        UpdateSchluessel();
        (eintrag == 0 ? EditKuerzel : EditName)->clear();
    }
    return false;
}

void Lehrerfenster::ImportAktivieren(bool an)
{
    for (QWidget* w :
         std::initializer_list<QWidget*> {GroupBoxTrenner, CheckHeader, PopupEncoding, Datenbox, LabelLehrerzahl,
                                          CheckBoxNeueNichtImportieren, CheckErsterDatensatz})
        w->setEnabled(an);
    ToolbarAnpassen();
}

void Lehrerfenster::ImportAusfuehren()
{
    // The name may stay without a field; NameFeld is then −1 and the run gets the text of the name
    // input as Vorgabename.
    if (zZuordnung[0] < 0) {
        Dialoge::Meldung(QStringLiteral("Das Kürzel muss zugeordnet werden"));
        return;
    }
    // Both are indexes from 0. With 30 records and the first one left out, start is 1 and letzte
    // 29, so 29 records are handed over; ErsteZeile counts from 1 and is then 2. Without records
    // letzte is −1 and the loop below does not run.
    const qint64 letzte = zImportString.size() - 1;
    const qint64 start = CheckErsterDatensatz->isChecked() ? 1 : 0;
    ProgressBalken->setValue(0);
    ProgressBalken->setMaximum(int(letzte + 1));
    ProgressBalken->show();
    Lehrerimport::Lauf lauf;
    lauf.Trenner = Trennzeichen;
    lauf.KuerzelFeld = zZuordnung[0];
    lauf.NameFeld = zZuordnung[1];
    lauf.Vorgabename = EditName->text();
    lauf.NeueNichtImportieren = CheckBoxNeueNichtImportieren->isChecked();
    lauf.ErsteZeile = start + 1;
    QStringList saetze;
    // The run gets decoded text, in the encoding last tested by the preview, so it needs to know
    // nothing of encodings.
    for (qint64 i = start; i <= letzte; ++i)
        saetze.append(Dekodiert(zImportString[i]));
    const Lehrerimport::Bericht bericht = Lehrerimport::Ausfuehren(*KUVRADaten::alleLehrer, saetze, lauf);
    // The preview and the fields show the last record of the run.
    if (letzte >= start) {
        zAktuelleZeile = zImportString[letzte];
        UpdateDatenbox();
        UpdateDaten();
    }
    ProgressBalken->setValue(int(letzte + 1));
    UpdateLehrerliste();
    // The document counts as changed only if the run altered something; an import without effect
    // leaves its state alone.
    if (bericht.Geaendert)
        KUVRADaten::DateiGeaendert();
    ProgressBalken->hide();
    ImportAktivieren(false);
    // List, document state and controls are settled before the warnings appear. Each of the three
    // comes only when its list has entries, so one run can show several in a row.
    if (!bericht.Abgewiesen.isEmpty())
        Dialoge::WarnungMitZusatz(Lehrerimport::Abweisungswarnung(bericht.Abgewiesen.size()),
                                  bericht.Abgewiesen.join(QLatin1Char('\n')));
    if (!bericht.OhneKuerzel.isEmpty())
        Dialoge::WarnungMitZusatz(Lehrerimport::OhneKuerzelWarnung(bericht.OhneKuerzel.size()),
                                  bericht.OhneKuerzel.join(QLatin1Char('\n')));
    if (!bericht.Gekuerzt.isEmpty())
        Dialoge::WarnungMitZusatz(Lehrerimport::Kuerzungswarnung(bericht.Gekuerzt.size()),
                                  bericht.Gekuerzt.join(QLatin1Char('\n')));
}

// --- Page "Kurse" ---

void Lehrerfenster::BlockungHolen()
{
    // Both pointers are null when there is no current blocking, and the methods of the course page
    // test for that. Otherwise the part-blocking with index 0 is taken, the same one that
    // UpdatePopUp selects in the box.
    zBlockung = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->Aktuell() : nullptr;
    zTeilblockung = zBlockung ? zBlockung->TeilBlockungZeigen(0) : nullptr;
}

void Lehrerfenster::UpdatePopUp()
{
    // Emptying, filling and selecting would each fire the index signal and rebuild the course
    // rows. With the signals blocked they are built once, at the end, from the final
    // zTeilblockung.
    const QSignalBlocker sperre(PopupTeilblockung);
    PopupTeilblockung->clear();
    if (zBlockung) {
        for (qint64 i = 0; i <= zBlockung->TeilBlockungMax(); ++i)
            PopupTeilblockung->addItem(zBlockung->TeilBlockungZeigen(i)->Bezeichnung);
    }
    if (PopupTeilblockung->count() > 0) {
        PopupTeilblockung->setCurrentIndex(0);
        zTeilblockung = zBlockung->TeilBlockungZeigen(0);
    }
    UpdateLehrerKurse();
}

void Lehrerfenster::UpdateLehrerKurse()
{
    ListBoxLehrerKurse->clear();
    // clear has deleted the rows, so a remembered one would point to freed memory.
    zAktDropRow = nullptr;
    if (!zTeilblockung)
        return;
    for (qint64 g = 0; g <= zTeilblockung->KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = zTeilblockung->KursgruppeZeigen(g);
        if (!gruppe)
            continue;
        auto* zeile = new QTreeWidgetItem(
            QStringList {gruppe->Fach + QLatin1Char(' ') + gruppe->KursArt, QString::number(g), QString(), QString()});
        // The row has no children yet, so the indicator is asked for explicitly.
        zeile->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        ListBoxLehrerKurse->addTopLevelItem(zeile);
        // Expanding fires itemExpanded, and GruppeAufklappen then adds the courses. This works
        // only after the row is in the list, as setExpanded has no effect on an item outside a
        // tree.
        zeile->setExpanded(true);
    }
}

void Lehrerfenster::GruppeAufklappen(QTreeWidgetItem* zeile)
{
    // Course rows have a parent and nothing to unfold; only group rows get past this line.
    if (!zeile || zeile->parent() || !zTeilblockung)
        return;
    // The remembered row is let go before the children are deleted, so it never points to a
    // deleted item.
    if (zAktDropRow && zAktDropRow->parent() == zeile)
        zAktDropRow = nullptr;
    // Old children go first, so opening a group again doubles nothing and reads the teachers as
    // they are now.
    qDeleteAll(zeile->takeChildren());
    const qint64 p = zeile->text(1).toLongLong();
    const KursgruppePtr gruppe = zTeilblockung->KursgruppeZeigen(p);
    if (!gruppe)
        return;
    // Courses count from 1, groups from 0. The first course of a group "Ma LK" with index 2
    // becomes "Ma LK 1", with "2" and "1" in the hidden columns.
    for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
        const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
        zeile->addChild(
            new QTreeWidgetItem(QStringList {zeile->text(0) + QLatin1Char(' ') + QString::number(k), QString::number(p),
                                             kurs ? kurs->LiefereLehrerName() : QString(), QString::number(k)}));
    }
}

void Lehrerfenster::GruppeZuklappen(QTreeWidgetItem* zeile)
{
    if (!zeile || zeile->parent())
        return;
    if (zAktDropRow && zAktDropRow->parent() == zeile)
        zAktDropRow = nullptr;
    // A closed group keeps no course rows; they are created again on opening, so no outdated
    // teacher name can reappear.
    qDeleteAll(zeile->takeChildren());
}

void Lehrerfenster::UpdateLehrerliste1()
{
    // The drag payload is computed from the row, so the rows must keep the order of the teacher
    // numbers: row 0 is teacher 1.
    ListBoxLehrer1->clear();
    const Lehrerliste& liste = *KUVRADaten::alleLehrer;
    for (qint64 i = 1; i <= liste.AnzahlLehrer(); ++i) {
        const LehrerPtr l = liste.Zeigen(i);
        ListBoxLehrer1->addTopLevelItem(new QTreeWidgetItem(QStringList {l->Kurz, l->Name}));
    }
}

void Lehrerfenster::Panelwechseln(qint64 seite)
{
    if (seite == 1) {
        if (zBlockung) {
            // Filled on each visit, so teachers added, changed or imported on the other page
            // appear here.
            UpdateLehrerliste1();
            UpdateLehrerKurse();
            StaticBlockInfoLehrer->setText(QStringLiteral("Aktuelle Blockung: ") + zBlockung->Bezeichnung);
        } else {
            {
                // Going back to the first page would call this method again through the signal.
                // With the signal blocked it does not, and ToolbarAnpassen at the end already sees
                // the first page.
                const QSignalBlocker sperre(Panel);
                Panel->setCurrentIndex(0);
            }
            Dialoge::Meldung(
                QStringLiteral("Für dieses Halbjahr existiert keine Blockung! Deshalb sind keine Kurse eingerichtet."));
        }
    }
    ToolbarAnpassen();
}

void Lehrerfenster::KursAblegen(const QMimeData* daten, QTreeWidgetItem* zeile)
{
    // Drops on empty space have no row, and those on a group row have an empty column 3; both end
    // here without a message.
    if (!daten || !daten->hasFormat(kKurslehrerTyp) || !zeile || zeile->text(3).isEmpty() || !zTeilblockung)
        return;
    bool ok = false;
    const qint64 n = Text(daten, kKurslehrerTyp).toLongLong(&ok);
    // Text that is no number is treated like a number without a teacher: nothing is assigned.
    const LehrerPtr lehrer = ok ? KUVRADaten::alleLehrer->Zeigen(n) : nullptr;
    if (!lehrer)
        return;
    // Group and course are found through the hidden columns, so the drop hits the right course in
    // a sorted list too.
    const KursgruppePtr gruppe = zTeilblockung->KursgruppeZeigen(zeile->text(1).toLongLong());
    const KursDatenPtr kurs = gruppe ? gruppe->ZeigeKurs(zeile->text(3).toLongLong()) : nullptr;
    // If the assignment is refused, the row stays as it is, no message is sent and the document
    // does not count as changed.
    if (!kurs || !Lehrerverwaltung::KurslehrerSetzen(*kurs, *lehrer))
        return;
    // Only this row is rewritten, which leaves the open and closed groups as they are. The course
    // already holds the new teacher when the message goes out, so receivers can read it there.
    zeile->setText(2, lehrer->Name);
    Nachrichtenzentrum::MessageKurslehrerGeaendert();
    KUVRADaten::DateiGeaendert();
    // The assignment stays; the teacher is told of courses held at once.
    Lehrerkonflikte::Melden(Lehrerkonflikte::Ermitteln(*zTeilblockung, lehrer->Kurz));
}

// --- Messages ---

void Lehrerfenster::MNeuesHalbjahr()
{
    // Blocking and part-blocking are renewed before anything is drawn, as the rows would otherwise
    // still show the previous half-year's courses.
    zBlockung = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->Aktuell() : nullptr;
    const bool kurse = Panel->currentIndex() == 1;
    zTeilblockung = zBlockung ? zBlockung->TeilBlockungZeigen(0) : nullptr;
    if (kurse && !zBlockung) {
        {
            // As in Panelwechseln, the blocked signal keeps the page change from being handled a
            // second time. The toolbar is therefore adjusted by hand below, and UpdatePopUp,
            // finding no blocking, empties the box and the rows.
            const QSignalBlocker sperre(Panel);
            Panel->setCurrentIndex(0);
        }
        Dialoge::Meldung(
            QStringLiteral("Für dieses Halbjahr existiert keine Blockung! Deshalb sind keine Kurse eingerichtet."));
        UpdatePopUp();
        ToolbarAnpassen();
        return;
    }
    UpdatePopUp();
    if (kurse)
        StaticBlockInfoLehrer->setText(QStringLiteral("Aktuelle Blockung: ") + zBlockung->Bezeichnung);
}

void Lehrerfenster::MErlaubteFaecherGeaendert(const Menge& faecher)
{
    // An empty set names no subject, so the rows stay and the groups keep their open or closed
    // state.
    if (!faecher.Leer())
        UpdateLehrerKurse();
}

void Lehrerfenster::MAPODateiGeaendert()
{
    UpdateLehrerKurse();
}

void Lehrerfenster::MPlanImport()
{
    // Only the lists of the visible page are redrawn. Those of the course page are read again by
    // Panelwechseln when it is opened.
    if (Panel->currentIndex() == 0) {
        UpdateLehrerliste();
    } else {
        UpdateLehrerliste1();
        UpdateLehrerKurse();
    }
}

/*
 * Turns a table view into the window's list box: mouse presses, edits and selection changes come
 * in as Qt events and leave as signals in the window's column numbering, which ListenModell
 * translates to and from the view's. An edit runs from ZelleBearbeiten, which notes the cell,
 * through commitData, which reports ZelleBearbeitet, to closeEditor, which hands the cell to
 * AbschlussMelden. From there the report joins the queue behind Nachher, whose actions run one at
 * a time. Column widths are kept as text and worked out afresh when the model, the widths or the
 * size change.
 */
#include "ui/core/Listenfeld.h"

#include "ui/core/ListenDelegate.h"
#include "ui/core/ListenModell.h"
#include "ui/core/ListenZeichner.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

Listenfeld::Listenfeld(QWidget* parent)
    : QTableView(parent)
    , zDelegat(new ListenDelegate(this))
{
    setItemDelegate(zDelegat);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    // A heading reports presses only while sections are clickable. The handler gets the view's
    // column and translates it, because hidden columns shift the two numberings apart.
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int ansichtsspalte) {
        if (zModell)
            emit UeberschriftGedrueckt(zModell->Spalte(ansichtsspalte));
    });
    // Shuts off the view's own ways of starting an edit. ZelleBearbeiten still gets through
    // because it asks with AllEditTriggers, which forces the edit.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setShowGrid(false);
    connect(zDelegat, &ListenDelegate::ZellTextGeaendert, this, &Listenfeld::ZellTextGeaendert);
}

void Listenfeld::SetzeModell(ListenModell* modell)
{
    // Without this the former model, which its owner may keep alive, would go on reporting its
    // opened and closed rows through this list.
    if (zModell)
        disconnect(zModell, nullptr, this, nullptr);
    zModell = modell;
    setModel(modell);
    if (modell) {
        connect(modell, &ListenModell::ZeileAufgeklappt, this, &Listenfeld::ZeileAufgeklappt);
        connect(modell, &ListenModell::ZeileZugeklappt, this, &Listenfeld::ZeileZugeklappt);
    }
    BreitenAnwenden();
}

void Listenfeld::SetzeZeichner(ListenZeichner* zeichner)
{
    zZeichner = zeichner;
    zDelegat->SetzeZeichner(zeichner);
    viewport()->update();
}

void Listenfeld::SetzeUeberschriftZeigen(bool zeigen)
{
    horizontalHeader()->setVisible(zeigen);
}

void Listenfeld::SetzeGitter(bool waagerecht, bool senkrecht)
{
    // A table view draws both grids or none; one direction alone is drawn by
    // the hooks of the window that wants it.
    setShowGrid(waagerecht && senkrecht);
}

void Listenfeld::SetzeZeilenhoehe(int hoehe)
{
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(hoehe);
}

void Listenfeld::SetzeAuswahl(Auswahl art)
{
    switch (art) {
    case Auswahl::Keine: setSelectionMode(QAbstractItemView::NoSelection); break;
    case Auswahl::Einzeln: setSelectionMode(QAbstractItemView::SingleSelection); break;
    case Auswahl::Mehrfach: setSelectionMode(QAbstractItemView::ExtendedSelection); break;
    }
}

void Listenfeld::SetzeAufklappbar(bool aufklappbar)
{
    zDelegat->SetzeAufklappbar(aufklappbar);
    viewport()->update();
}

void Listenfeld::SetzeSpaltenbreiten(const QString& breiten)
{
    zBreiten = breiten.split(',');
    for (QString& b : zBreiten)
        b = b.trimmed();
    BreitenAnwenden();
}

// Works in two passes: the first settles points and percentages and counts the stars, the second
// shares out the rest. With a width of 400 and "30,50%,*,*" the fixed columns take 30 and 200, and
// each star gets (400 - 230) / 2 = 85. A percentage refers to the whole width; when the fixed
// columns use it up, the stars get 0.
void Listenfeld::BreitenAnwenden()
{
    if (!zModell || zBreiten.isEmpty())
        return;
    const int gesamt = viewport()->width();
    // -1 marks a star column, which is also what an entry that is not a number becomes; negative
    // numbers are raised to 0 so that they are not mistaken for it.
    std::vector<int> breite(size_t(zModell->Spaltenzahl()), -1);
    int vergeben = 0;
    int sterne = 0;
    for (qint64 s = 0; s < zModell->Spaltenzahl(); ++s) {
        const QString b = s < zBreiten.size() ? zBreiten.at(s) : QStringLiteral("*");
        // A hidden column uses up its entry in the widths but takes no space and is not counted as
        // a star.
        if (zModell->Ansichtsspalte(s) < 0)
            continue;
        bool ok = false;
        if (b.endsWith('%')) {
            const double anteil = b.chopped(1).trimmed().toDouble(&ok);
            breite[size_t(s)] = ok ? std::max(0, int(gesamt * anteil / 100.0)) : -1;
        } else {
            const int punkte = b.toInt(&ok);
            breite[size_t(s)] = ok ? std::max(0, punkte) : -1;
        }
        if (breite[size_t(s)] < 0)
            ++sterne;
        else
            vergeben += breite[size_t(s)];
    }
    const int rest = sterne > 0 ? std::max(0, gesamt - vergeben) / sterne : 0;
    for (qint64 s = 0; s < zModell->Spaltenzahl(); ++s) {
        const int a = zModell->Ansichtsspalte(s);
        if (a >= 0)
            setColumnWidth(a, breite[size_t(s)] < 0 ? rest : breite[size_t(s)]);
    }
}

void Listenfeld::resizeEvent(QResizeEvent* ereignis)
{
    QTableView::resizeEvent(ereignis);
    BreitenAnwenden();
}

qint64 Listenfeld::AusgewaehlteZeile() const
{
    const QList<qint64> zeilen = AusgewaehlteZeilen();
    return zeilen.isEmpty() ? -1 : zeilen.first();
}

bool Listenfeld::ZeileAusgewaehlt(qint64 zeile) const
{
    return selectionModel() && zeile >= 0 && selectionModel()->isRowSelected(int(zeile), {});
}

QList<qint64> Listenfeld::AusgewaehlteZeilen() const
{
    QList<qint64> zeilen;
    if (!selectionModel())
        return zeilen;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        zeilen << i.row();
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

void Listenfeld::ZeileAuswaehlen(qint64 zeile)
{
    if (!zModell || !selectionModel() || zeile < 0 || zeile >= zModell->Zeilenzahl())
        return;
    // In a list of several selectable rows the row joins the selection.
    const auto art = selectionMode() == QAbstractItemView::SingleSelection ? QItemSelectionModel::ClearAndSelect
                                                                           : QItemSelectionModel::Select;
    // Rows widens the index in column 0 to the whole row, as selectedRows and isRowSelected count
    // only rows selected in full.
    selectionModel()->select(zModell->index(int(zeile), 0), art | QItemSelectionModel::Rows);
}

void Listenfeld::AuswahlAufheben()
{
    if (selectionModel())
        selectionModel()->clearSelection();
}

bool Listenfeld::ZelleBearbeiten(qint64 zeile, qint64 spalte)
{
    if (!zModell || zeile < 0 || zeile >= zModell->Zeilenzahl())
        return false;
    const int a = zModell->Ansichtsspalte(spalte);
    if (a < 0)
        return false;
    const QModelIndex index = zModell->index(int(zeile), a);
    // Comes before the new cell is noted: if another cell is being edited, the view commits and
    // closes that editor here, which still needs the old zEditZeile and zEditSpalte and then
    // resets them to -1.
    setCurrentIndex(index);
    zEditZeile = zeile;
    zEditSpalte = spalte;
    if (!edit(index, QAbstractItemView::AllEditTriggers, nullptr)) {
        zEditZeile = zEditSpalte = -1;
        return false;
    }
    return true;
}

void Listenfeld::BearbeitungAbschliessen()
{
    const QModelIndex index = currentIndex();
    QWidget* editor = zModell && state() == QAbstractItemView::EditingState && index.isValid() ? indexWidget(index)
                                                                                                 : nullptr;
    if (editor) {
        // An editor opened by the view's own triggers names its cell here.
        if (zEditZeile < 0) {
            zEditZeile = index.row();
            zEditSpalte = zModell->Spalte(index.column());
        }
        // commitData needs the cell noted above, else it returns before reporting; closing first
        // would drop the typed text.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // Saving and closing go on with the edit answered: what waits runs now,
    // unless this is called from an action that waited itself.
    QPointer<Listenfeld> selbst(this);
    while (selbst && !zNachherLaeuft && !zNachher.empty())
        NaechsteAusfuehren();
}

void Listenfeld::Nachher(std::function<void()> aktion)
{
    zNachher.push_back(std::move(aktion));
    Planen();
}

void Listenfeld::Planen()
{
    // At most one queued call is under way. None is ordered while an action runs, as
    // NaechsteAusfuehren calls here again afterwards. A call that finds the queue already emptied
    // by BearbeitungAbschliessen just returns.
    if (zNachherGeplant || zNachherLaeuft || zNachher.empty())
        return;
    zNachherGeplant = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            zNachherGeplant = false;
            NaechsteAusfuehren();
        },
        Qt::QueuedConnection);
}

void Listenfeld::NaechsteAusfuehren()
{
    if (zNachherLaeuft || zNachher.empty())
        return;
    // Taken off the queue before it runs, so that no nested call can run it twice, and held in a
    // local so that it outlives the list if it deletes it.
    const std::function<void()> aktion = std::move(zNachher.front());
    zNachher.pop_front();
    // An action may ask a question, whose event loop may close an editor
    // and so ask for the next action: that one waits for this one.
    zNachherLaeuft = true;
    QPointer<Listenfeld> selbst(this);
    aktion();
    if (!selbst)
        return;
    zNachherLaeuft = false;
    Planen();
}

void Listenfeld::AbschlussMelden()
{
    // Clearing the member below lets a commit be reported once; an editor closed without a commit
    // finds it invalid and reports nothing.
    if (!zAbschluss.isValid())
        return;
    const QPersistentModelIndex zelle = zAbschluss;
    zAbschluss = QPersistentModelIndex();
    // The cell follows its row while rows come and go before the report; a
    // row gone in the meantime reports nothing.
    Nachher([this, zelle] {
        if (zModell && zelle.isValid() && zelle.model() == zModell)
            emit ZelleAbgeschlossen(zelle.row(), zModell->Spalte(zelle.column()));
    });
}

void Listenfeld::ZeileUmklappen(qint64 zeile)
{
    if (zModell)
        zModell->Umklappen(zeile);
}

QRect Listenfeld::ZellRechteck(qint64 zeile, qint64 spalte) const
{
    if (!zModell)
        return {};
    const int a = zModell->Ansichtsspalte(spalte);
    return a < 0 ? QRect() : visualRect(zModell->index(int(zeile), a));
}

// A press is offered in a fixed order: window hook, open/closed mark, view, kind of column. The
// first two answer to any button and end the press when they take it; ticking and editing need the
// left button and come after the view's own handling.
void Listenfeld::mousePressEvent(QMouseEvent* ereignis)
{
    const QPoint punkt = ereignis->position().toPoint();
    const QModelIndex index = indexAt(punkt);
    if (!zModell || !index.isValid())
        return QTableView::mousePressEvent(ereignis);
    const qint64 zeile = index.row();
    const qint64 spalte = zModell->Spalte(index.column());
    const QRect zelle = visualRect(index);
    if (zZeichner && zZeichner->CellPressed(zeile, spalte, punkt - zelle.topLeft())) {
        ereignis->accept();
        return;
    }
    if (zModell->Aufklappbar(zeile) && zDelegat->Klappmarke(index, zelle).contains(punkt)) {
        zModell->Umklappen(zeile);
        ereignis->accept();
        return;
    }
    QTableView::mousePressEvent(ereignis);
    if (ereignis->button() != Qt::LeftButton)
        return;
    switch (zModell->SpalteBeschreibung(spalte).Typ) {
    case ListenSpalte::Art::Ankreuzfeld: {
        // Only Checked counts as ticked, so a partly checked box becomes Checked. When the model
        // refuses the value, neither signal is sent; otherwise ZelleBearbeitet goes out at once
        // and ZelleAbgeschlossen from the queue.
        const bool an = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        if (zModell->setData(index, an ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole)) {
            emit ZelleBearbeitet(zeile, spalte);
            zAbschluss = index;
            AbschlussMelden();
        }
        break;
    }
    case ListenSpalte::Art::Bearbeitbar: ZelleBearbeiten(zeile, spalte); break;
    case ListenSpalte::Art::Text: break;
    }
}

void Listenfeld::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    // Qt sends the second press of a double-click here instead of to mousePressEvent, so a check
    // box changes once, with the first press. Outside the cells the report is -1, -1.
    const QModelIndex index = indexAt(ereignis->position().toPoint());
    if (zModell && index.isValid())
        emit DoppelKlick(index.row(), zModell->Spalte(index.column()));
    else
        emit DoppelKlick(-1, -1);
    ereignis->accept();
}

void Listenfeld::commitData(QWidget* editor)
{
    // The base class has the text written to the model first, so that a receiver of
    // ZelleBearbeitet finds the new value there.
    QTableView::commitData(editor);
    if (zEditZeile < 0)
        return;
    // Committed twice before it closes (a question taking the focus), the
    // editor's cell is reported once.
    if (zModell) {
        const int a = zModell->Ansichtsspalte(zEditSpalte);
        if (a >= 0 && zEditZeile < zModell->Zeilenzahl())
            zAbschluss = zModell->index(int(zEditZeile), a);
    }
    emit ZelleBearbeitet(zEditZeile, zEditSpalte);
}

void Listenfeld::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hinweis)
{
    QTableView::closeEditor(editor, hinweis);
    zEditZeile = zEditSpalte = -1;
    AbschlussMelden();
}

void Listenfeld::selectionChanged(const QItemSelection& ausgewaehlt, const QItemSelection& abgewaehlt)
{
    // Changes made through ZeileAuswaehlen and AuswahlAufheben are reported like the user's own,
    // so a receiver calling them can be entered again.
    QTableView::selectionChanged(ausgewaehlt, abgewaehlt);
    emit AuswahlGeaendert();
}

// The blocking page: the block grid with its names, counts and courses, the
// drags of courses into, between and out of blocks, and the blocking runs
// (new blocking, the heuristic group by group or whole, the automatic
// blocking by the SAT solver).
#include "ui/blocking/BlockFenster.h"

#include "blocking/BlockInfo.h"
#include "blocking/BlockungsAuftrag.h"
#include "blocking/Codierer.h"
#include "blocking/KursDaten.h"
#include "blocking/Lehrerkonflikte.h"
#include "blocking/Teilblockung.h"
#include "core/Dialoge.h"
#include "ui/blocking/BlockSolver.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/BlockVorgaben.h"
#include "ui/blocking/BlockrasterModell.h"
#include "ui/blocking/Rueckrufzeichner.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"
#include "ui/core/ToolbarVorlage.h"

#include <QCheckBox>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace
{
// Shows the part-blocking as a grid with one column per block and carries out what the user does
// there: naming blocks, dragging courses and starting runs. A drag shares its state through
// zGesperrteBloecke, zOver and zAktDropOverBlockNr; hovering sets the target block and the drop
// reads it from there. The heuristic runs as a job that reports by signals while the window is
// disabled, whereas the solver finishes within its call. BlockrasterEinrichten has to come first,
// since the other grid methods use the model it creates.
const QString kInBlockung = QStringLiteral("kuvra.kursinblockung");
const QString kAusBlockung = QStringLiteral("kuvra.kursausblockung");

// One function pointer for all windows, null at first. When it is set,
// ListboxBlockenErgebnis_CellPressed calls it in place of QDrag::exec.
BlockFenster::Ziehstart& Start()
{
    static BlockFenster::Ziehstart start = nullptr;
    return start;
}

// The numbers of a drag's payload: non-negative decimals separated by "*";
// empty when the payload has another count of fields or a field is no number.
std::vector<qint64> Felder(const QMimeData* daten, const QString& format, qsizetype anzahl)
{
    if (!daten || !daten->hasFormat(format))
        return {};
    const QStringList teile = QString::fromLatin1(daten->data(format)).split(QLatin1Char('*'));
    // With anzahl 3, "7*2*4" gives {7, 2, 4}, while "7*2" and "7*-2*4" give an empty vector. The
    // count also tells the two drag formats apart: two fields for a course from the list, three
    // for one from a block.
    if (teile.size() != anzahl)
        return {};
    std::vector<qint64> zahlen;
    for (const QString& t : teile) {
        bool ok = false;
        const qint64 z = t.trimmed().toLongLong(&ok);
        if (!ok || z < 0)
            return {};
        zahlen.push_back(z);
    }
    return zahlen;
}

// Hands the events of one object to a function; the grid's drags and the
// panel's resizing reach the window through it.
class Ereignisfilter : public QObject
{
public:
    explicit Ereignisfilter(std::function<bool(QObject*, QEvent*)> f)
        : zF(std::move(f))
    {
    }
    // A result of true from the function stops the event here; false lets the watched object
    // handle it as usual.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override { return zF(objekt, ereignis); }

private:
    std::function<bool(QObject*, QEvent*)> zF;
};
} // namespace

void BlockFenster::SetzeZiehstart(Ziehstart start)
{
    Start() = start;
}

// Null while no heuristic run is going on.
BlockungsAuftrag* BlockFenster::LaufenderAuftrag() const
{
    return zAuftrag;
}

void BlockFenster::BlockrasterEinrichten()
{
    Listenfeld* raster = e.ListboxBlockenErgebnis;
    // A placeholder with ten columns, matching the ten widths below. BlocklisteErzeugen replaces
    // it by a model with the real block count.
    zBlockergebnis = new BlockrasterModell(10, raster, false);
    ListenModell* alt = raster->Modell();
    raster->SetzeModell(zBlockergebnis);
    raster->SetzeSpaltenbreiten(QStringLiteral("60,60,60,60,60,60,60,60,60,60"));
    delete alt;
    raster->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    raster->horizontalHeader()->setSectionsClickable(false);
    raster->setFocusPolicy(Qt::ClickFocus);
    raster->setAcceptDrops(true);
    raster->viewport()->setAcceptDrops(true);
    raster->setDropIndicatorShown(false);

    zErgebniszeichner = std::make_unique<Rueckrufzeichner>();
    zErgebniszeichner->Hintergrund = [this](QPainter& g, qint64 zeile, qint64 spalte, const QRect& r, QStyle::State) {
        // Put together anew for every cell painted, from the current members, so a change of the
        // drag state needs no more than a repaint. The model's columns count from 0 and the blocks
        // from 1, hence spalte + 1.
        const BlockrasterModell::Ziehzustand zustand {zAktDropOverBlockNr, zAktDropOvermoeglich, zOver,
                                                      &zSteuerung->zGesperrteBloecke};
        g.fillRect(r, BlockrasterModell::Hintergrund(zeile, spalte + 1, zustand));
        return true;
    };
    zErgebniszeichner->Schrift = [](QPainter& g, qint64, qint64, const QRect&, QStyle::State) {
        g.setPen(Qt::black);
        return false;
    };
    zErgebniszeichner->Gedrueckt = [this](qint64 zeile, qint64 spalte, const QPoint&) {
        return ListboxBlockenErgebnis_CellPressed(zeile, spalte);
    };
    zErgebniszeichner->Taste = [this](qint64 zeile, qint64 spalte, const QKeyEvent& taste) {
        return ListboxBlockenErgebnis_CellKeyDown(zeile, spalte, taste.key());
    };
    // The blocks' names in row 0: the document keeps a limited number of bytes.
    zErgebniszeichner->EditorGeoeffnet = [](qint64 zeile, qint64, QLineEdit& editor) {
        if (zeile == 0)
            Bytegrenze::Setzen(editor, BlockInfo::MaxBytesBezeichnung());
    };
    // The list gets a plain pointer; the window owns the painter and has to keep it alive as long
    // as the list may paint.
    raster->SetzeZeichner(zErgebniszeichner.get());
    connect(raster, &Listenfeld::ZelleBearbeitet, this, &BlockFenster::ListboxBlockenErgebnis_CellAction);

    // One filter serves two objects: the panel, of which only the resizing matters, and the grid's
    // viewport, which sends the drags.
    zRasterfilter = std::make_unique<Ereignisfilter>([this](QObject* objekt, QEvent* ereignis) {
        if (objekt == e.Panel) {
            // The grid follows the panel's width on every resize, once the
            // locked edges have moved it with the window.
            if (ereignis->type() == QEvent::Resize)
                QMetaObject::invokeMethod(this, &BlockFenster::BlockrasterBreiteSetzen, Qt::QueuedConnection);
            return false;
        }
        switch (ereignis->type()) {
        case QEvent::DragEnter: {
            auto* ziehen = static_cast<QDragEnterEvent*>(ereignis);
            // Qt sends no move events to a widget that has refused the enter event, so the
            // DragMove case can accept without testing the format again.
            if (!ziehen->mimeData()->hasFormat(kInBlockung) && !ziehen->mimeData()->hasFormat(kAusBlockung)) {
                ziehen->ignore();
                return true;
            }
            ziehen->acceptProposedAction();
            ListboxBlockenErgebnis_DragEnter();
            // Works out the target at once, so that it is already known before the first move
            // event.
            ListboxBlockenErgebnis_DragOver(ziehen->position().toPoint(), ziehen->mimeData());
            return true;
        }
        case QEvent::DragMove: {
            auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
            // Never refused while hovering: a forbidden block refuses the drop.
            ziehen->acceptProposedAction();
            ListboxBlockenErgebnis_DragOver(ziehen->position().toPoint(), ziehen->mimeData());
            return true;
        }
        case QEvent::DragLeave: ListboxBlockenErgebnis_DragExit(); return true;
        case QEvent::Drop: {
            auto* ablage = static_cast<QDropEvent*>(ereignis);
            // The event is accepted in any case; whether the course really goes into the block is
            // decided in ListboxBlockenErgebnis_DropObject.
            ablage->acceptProposedAction();
            ListboxBlockenErgebnis_DropObject(ablage->mimeData());
            return true;
        }
        default: return false;
        }
    });
    // A Qt item view receives its drag events through the viewport, so the filter is installed
    // there and not on the list itself.
    raster->viewport()->installEventFilter(zRasterfilter.get());
    e.Panel->installEventFilter(zRasterfilter.get());

    connect(e.BlockungNeu, &QPushButton::clicked, this, &BlockFenster::BlockungNeu_Pressed);
    connect(e.BlockungManuell, &QPushButton::clicked, this, &BlockFenster::BlockungManuell_Pressed);
    connect(e.BlockungRechnen, &QPushButton::clicked, this, &BlockFenster::BlockungRechnen_Pressed);
    connect(e.BlockungSolver, &QPushButton::clicked, this, &BlockFenster::BlockungSolver_Pressed);
    connect(e.ButtonKurseAendern, &QPushButton::clicked, this, &BlockFenster::ButtonKurseAendern_Pressed);
    connect(e.CheckBoxNurTeilblockung, &QCheckBox::toggled, this, [this] {
        // While zEintragen is set, code is filling the fields, and a toggle then is no choice of
        // the user's.
        if (!zEintragen)
            UpdateUmwahlliste(true);
    });
}

// --- the grid ----------------------------------------------------------------------

void BlockFenster::BlocknamenAbschliessen()
{
    // Leaving the cell commits the editor's text and closes it.
    e.ListboxBlockenErgebnis->setCurrentIndex(QModelIndex());
}

// Builds the grid anew for the current part-blocking. The order counts: close the editor, exchange
// the model, set the row count, then fill the columns.
void BlockFenster::BlocklisteErzeugen()
{
    // An editor left open would write into the new grid's cell.
    BlocknamenAbschliessen();
    // The old target may be a block number that the new grid no longer has.
    zAktDropOverBlockNr = 0;
    const TeilblockungPtr t = zSteuerung->zTeilblockung;
    // No part-blocking, or a negative count, gives a grid without block columns.
    const qint64 n = t ? std::max<qint64>(t->Blockzahl, 0) : 0;
    Listenfeld* raster = e.ListboxBlockenErgebnis;
    // The columns are the model's: a new block count takes a new model.
    auto* neu = new BlockrasterModell(n, raster);
    ListenModell* alt = raster->Modell();
    // setModel gives a Qt view a new selection model and leaves the old one undeleted. It is
    // therefore remembered before the exchange and deleted afterwards.
    QItemSelectionModel* altAuswahl = raster->selectionModel();
    raster->SetzeModell(neu);
    // Three blocks give "60,60,60".
    raster->SetzeSpaltenbreiten(QStringList(int(n), QStringLiteral("60")).join(QLatin1Char(',')));
    delete altAuswahl;
    delete alt;
    // The member still points to the deleted model until here, and both calls below read it, so
    // this assignment must not move further down.
    zBlockergebnis = neu;
    BlockrasterBreiteSetzen();
    BlockListeAnpassen();
    if (t) {
        for (qint64 b = 1; b <= n; ++b)
            zBlockergebnis->SpalteFuellen(b, *t);
    }
}

void BlockFenster::BlockdatenEintragen()
{
    for (qint64 b = 1; b <= zBlockergebnis->Bloecke(); ++b)
        BlockdatenUpdate(b);
}

// b counts from 1. Only this column is filled, and the row count stays as it is, so a caller that
// has moved courses runs BlockListeAnpassen first.
void BlockFenster::BlockdatenUpdate(qint64 b)
{
    if (zSteuerung->zTeilblockung)
        zBlockergebnis->SpalteFuellen(b, *zSteuerung->zTeilblockung);
}

void BlockFenster::BlockListeAnpassen()
{
    const TeilblockungPtr t = zSteuerung->zTeilblockung;
    // Two rows are added to the courses of the fullest block: with five courses there the grid has
    // seven rows, and without a part-blocking it has two.
    zBlockergebnis->SetzeZeilenzahl((t ? t->MaximaleKursZahlInBloecken() : 0) + 2);
    const QHeaderView* kopf = e.ListboxBlockenErgebnis->horizontalHeader();
    // A hidden header takes no space and must not add to the height.
    const int kopfhoehe = kopf->isHidden() ? 0 : kopf->sizeHint().height();
    e.ListboxBlockenErgebnis->resize(e.ListboxBlockenErgebnis->width(),
                                     BlockrasterModell::Hoehe(kopfhoehe, zBlockergebnis->Zeilenzahl()));
}

void BlockFenster::BlockrasterBreiteSetzen()
{
    // Before a part-blocking was shown the grid keeps its design width.
    if (!zSteuerung->zTeilblockung || !zBlockergebnis->MitUeberschriften())
        return;
    // Changes the width alone; the height belongs to BlockListeAnpassen, which in turn keeps the
    // width.
    e.ListboxBlockenErgebnis->resize(BlockrasterModell::Breite(zBlockergebnis->Bloecke(), e.Panel->width()),
                                     e.ListboxBlockenErgebnis->height());
}

void BlockFenster::BlockrasterNeuZeichnen()
{
    e.ListboxBlockenErgebnis->viewport()->update();
}

// The row count is set before the columns are filled, as the fullest block may have changed.
void BlockFenster::BlockenSeiteAuffrischen()
{
    KursListeEintragen();
    BlockListeAnpassen();
    BlockdatenEintragen();
}

// A press on row 0 opens the block's name for editing; a press on a course starts its drag, and
// the method returns only when that drag has ended.
bool BlockFenster::ListboxBlockenErgebnis_CellPressed(qint64 zeile, qint64 spalte)
{
    // Every press is the grid's own: none selects a row.
    if (zeile == 0) {
        e.ListboxBlockenErgebnis->ZelleBearbeiten(0, spalte);
        return true;
    }
    // A negative g means that the cell holds no course.
    const auto [g, k] = zBlockergebnis->Kurs(zeile, spalte);
    const KursDatenPtr kurs = g < 0 ? nullptr : zSteuerung->Kurs(g, k);
    if (!kurs)
        return true;
    const qint64 d = spalte + 1;
    auto* daten = new QMimeData();
    // The payload names group, course and source block: pair 7 and 2 pressed in column 3 gives
    // "7*2*4".
    daten->setData(kAusBlockung, QStringLiteral("%1*%2*%3").arg(g).arg(k).arg(d).toLatin1());
    zSteuerung->zGesperrteBloecke.Leeren();
    // Forbidden are the blocks locked for the course and those it already lies in, except the one
    // it is dragged from. A course locked for 1, lying in 3 and 5 and dragged from 3, leaves {1,
    // 5}.
    zSteuerung->zGesperrteBloecke.MengeEinfuegen(*kurs->GesperrteBloecke);
    zSteuerung->zGesperrteBloecke.MengeEinfuegen(*kurs->Bloecke);
    zSteuerung->zGesperrteBloecke.Entnehmen(d);
    zOver = true;
    BlockrasterNeuZeichnen();

    Listenfeld* raster = e.ListboxBlockenErgebnis;
    QDrag ziehen(raster);
    ziehen.setMimeData(daten);
    const QRect zelle = raster->ZellRechteck(zeile, spalte);
    ziehen.setPixmap(raster->viewport()->grab(zelle));
    ziehen.setHotSpot(QPoint(zelle.width() / 2, zelle.height() / 2));
    if (Start()) {
        Start()(ziehen);
    } else {
        QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
        // Blocks until the course is let go, while the drag handlers of the grid and the course
        // list run inside this call. The lines below therefore see the state after the drop.
        ziehen.exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
        QGuiApplication::restoreOverrideCursor();
    }
    // A drag let go outside every list leaves no colour behind.
    zOver = false;
    zAktDropOverBlockNr = 0;
    BlockrasterNeuZeichnen();
    return true;
}

void BlockFenster::ListboxBlockenErgebnis_CellAction(qint64 zeile, qint64 spalte)
{
    // Only row 0 holds editable names; column 0 stands for block 1.
    if (zeile == 0)
        zSteuerung->BlockBenennen(spalte + 1, zBlockergebnis->Text(0, spalte));
}

bool BlockFenster::ListboxBlockenErgebnis_CellKeyDown(qint64 zeile, qint64 spalte, int taste)
{
    if (taste != Qt::Key_Tab || zeile != 0)
        return false;
    const qint64 n = zBlockergebnis->Bloecke();
    // Wraps from the last name to the first: with four blocks, Tab in column 1 leads to 2 and in
    // column 3 back to 0.
    const qint64 naechste = spalte + 1 >= n ? 0 : spalte + 1;
    // The open editor is committed first, then the next name opens.
    QTimer::singleShot(0, this, [this, naechste] { e.ListboxBlockenErgebnis->ZelleBearbeiten(0, naechste); });
    return true;
}

// Needed for a drag that starts in the course list, and for one that left the grid and comes back,
// since DragExit has switched zOver off.
void BlockFenster::ListboxBlockenErgebnis_DragEnter()
{
    zOver = true;
    BlockrasterNeuZeichnen();
}

void BlockFenster::ListboxBlockenErgebnis_DragExit()
{
    zOver = false;
    zAktDropOverBlockNr = 0;
    BlockrasterNeuZeichnen();
}

void BlockFenster::ListboxBlockenErgebnis_DragOver(const QPoint& punkt, const QMimeData* daten)
{
    const int ansicht = e.ListboxBlockenErgebnis->columnAt(punkt.x());
    // columnAt gives -1 beside the columns, which becomes block 0, the mark for no target.
    const qint64 b = ansicht < 0 ? 0 : zBlockergebnis->Spalte(ansicht) + 1;
    if (b < 1 || b > zBlockergebnis->Bloecke()) {
        zAktDropOvermoeglich = false;
        zAktDropOverBlockNr = 0;
    } else if (const std::vector<qint64> in = Felder(daten, kInBlockung, 2); !in.empty()) {
        const KursDatenPtr kurs = zSteuerung->BlockKurs(in[0], in[1]);
        // The drop does not read this flag. It goes by the set of locked blocks and by what
        // KursSetzen or KursVerschieben reports.
        zAktDropOvermoeglich = kurs && zSteuerung->KursPasst(*kurs, b);
        zAktDropOverBlockNr = b;
    } else if (const std::vector<qint64> aus = Felder(daten, kAusBlockung, 3); !aus.empty()) {
        if (aus[2] == b) {
            // Over its own block the course has no target, so letting it go there changes nothing.
            zAktDropOverBlockNr = 0;
        } else {
            const KursDatenPtr kurs = zSteuerung->Kurs(aus[0], aus[1]);
            zAktDropOvermoeglich = kurs && zSteuerung->KursPasst(*kurs, b);
            zAktDropOverBlockNr = b;
        }
    }
    BlockrasterNeuZeichnen();
}

// Places or moves the dragged course and then clears the drag state, whether or not anything was
// placed.
void BlockFenster::ListboxBlockenErgebnis_DropObject(const QMimeData* daten)
{
    BlockSteuerung& s = *zSteuerung;
    // The target is the one the last DragOver found; the drop's own position is not looked at.
    const qint64 b = zAktDropOverBlockNr;
    bool gesetzt = false;
    // A target of 0 fails this test, as does a locked block, and the method then goes straight to
    // the clearing below.
    if (s.zTeilblockung && b >= 1 && b <= zBlockergebnis->Bloecke() && !zSteuerung->zGesperrteBloecke.Enthalten(b)) {
        if (const std::vector<qint64> aus = Felder(daten, kAusBlockung, 3); !aus.empty() && aus[2] != b) {
            if (s.KursVerschieben(aus[0], aus[1], aus[2], b) == BlockSteuerung::Ablage::Gesetzt) {
                // Source and target both change, and either may have been or become the fullest
                // block, so the row count is set before the two columns are filled.
                BlockListeAnpassen();
                BlockdatenUpdate(b);
                BlockdatenUpdate(aus[2]);
                gesetzt = true;
            }
        }
        if (const std::vector<qint64> in = Felder(daten, kInBlockung, 2); !in.empty()) {
            if (s.KursSetzen(in[0], in[1], b) == BlockSteuerung::Ablage::Gesetzt) {
                // A course from the list is now placed, so the list of courses still to be placed
                // is built again; a move between blocks does not need this.
                KursListeEintragen();
                BlockListeAnpassen();
                BlockdatenUpdate(b);
                gesetzt = true;
            }
        }
    }
    if (gesetzt) {
        // Done once after a successful change and before UpdateUmwahlliste, so the list is
        // refreshed after the new calculation.
        s.zTeilblockung->ErmittleUmwahlenNeu();
        UpdateUmwahlliste(false);
    }
    zSteuerung->zGesperrteBloecke.Leeren();
    zAktDropOvermoeglich = false;
    zAktDropOverBlockNr = 0;
    // The drag is over: the locked blocks are not shown red any longer.
    zOver = false;
    BlockrasterNeuZeichnen();
    // Comes last, when the drag state is already reset and the repaint requested.
    if (gesetzt)
        LehrerkonflikteMelden();
}

void BlockFenster::LehrerkonflikteMelden()
{
    // Takes the conflicts out and leaves an empty list before reporting, so a later call does not
    // report the same ones again.
    Lehrerkonflikte::Melden(std::exchange(zSteuerung->zLehrerkonflikte, {}));
}

// --- the runs ----------------------------------------------------------------------

void BlockFenster::BlockungNeu_Pressed()
{
    // False means that no new blocking was made, and the page stays as it is.
    if (!zSteuerung->BlockungNeuErstellen())
        return;
    BlockenSeiteAuffrischen();
    UpdateUmwahlliste(false);
}

void BlockFenster::BlockungManuell_Pressed()
{
    HeuristikStarten(true);
}

void BlockFenster::BlockungRechnen_Pressed()
{
    HeuristikStarten(false);
}

// Starts the job and returns at once; the result is taken over in the handler of Fertig. With
// einzeln the job does a single step, otherwise the whole blocking. A run already going on, or a
// missing blocking or part-blocking, makes the call do nothing.
void BlockFenster::HeuristikStarten(bool einzeln)
{
    BlockSteuerung& s = *zSteuerung;
    if (zAuftrag || !s.zBlockung || !s.zTeilblockung)
        return;
    auto* auftrag =
        new BlockungsAuftrag(s.zBlockung, s.zAktTeilblockung,
                             einzeln ? BlockungsAuftrag::Art::EinSchritt : BlockungsAuftrag::Art::GanzeBlockung, this);
    zAuftrag = auftrag;
    static constexpr int kSkala = 1000;
    zFortschritt = new QProgressDialog(einzeln ? QStringLiteral("Die nächste Kursgruppe wird geblockt …")
                                               : QStringLiteral("Die Kursgruppen werden geblockt …"),
                                       QStringLiteral("Abbrechen"), 0, kSkala, this);
    zFortschritt->setObjectName(QStringLiteral("Blockungsfortschritt"));
    zFortschritt->setWindowTitle(QStringLiteral("Blocken"));
    // Not modal: a modal progress dialog runs the event loop inside
    // setValue, and the job's next slice would start inside the one
    // reporting. The window takes no input while the run goes on.
    zFortschritt->setWindowModality(Qt::NonModal);
    // The progress dialog belongs to the window and not to zInhalt, so its cancel button can still
    // be used.
    zInhalt->setEnabled(false);
    e.ToolbarWerkzeuge->setEnabled(false);
    // By default the dialog resets and hides itself on reaching its maximum, which the bar may do
    // before the job has ended. Here only the handler of Fertig closes it.
    zFortschritt->setAutoClose(false);
    zFortschritt->setAutoReset(false);
    // Qt otherwise waits some seconds before it shows a progress dialog.
    zFortschritt->setMinimumDuration(0);
    zFortschritt->setValue(0);
    connect(zFortschritt, &QProgressDialog::canceled, auftrag, &Auftrag::Abbrechen);

    // The bar moves by the groups blocked and, within a group, by its trials
    // against their upper bound.
    auto gruppenstart = std::make_shared<std::pair<qint64, qint64>>(0, 0);
    // gruppenstart holds the number of groups blocked and the trial count when that number last
    // changed. It is shared so that the values last from one signal to the next.
    connect(auftrag, &Auftrag::Fortschritt, this, [this, auftrag, gruppenstart](qint64) {
        if (!zFortschritt)
            return;
        const qint64 offen = auftrag->OffeneGruppen();
        // offen is the divisor further down, so zero has to be caught here.
        if (offen <= 0)
            return;
        if (auftrag->GeblockteGruppen() != gruppenstart->first) {
            gruppenstart->first = auftrag->GeblockteGruppen();
            gruppenstart->second = auftrag->Versuche();
        }
        double anteil = 0;
        // With 4 open groups, 1 blocked, 200 trials at the group's start, 250 now and a bound of
        // 100, anteil is 0.5, gesamt is 1.5 / 4 = 0.375 and the bar stands at 375 of 1000.
        if (const qint64 grenze = auftrag->VersucheDerGruppeHoechstens(); grenze > 0)
            anteil = std::min(1.0, double(auftrag->Versuche() - gruppenstart->second) / double(grenze));
        const double gesamt = (double(auftrag->GeblockteGruppen()) + anteil) / double(offen);
        zFortschritt->setValue(std::clamp(int(gesamt * kSkala), 0, kSkala));
    });
    connect(auftrag, &Auftrag::Fertig, this, [this, auftrag, einzeln](Auftrag::Ende ende) {
        if (zFortschritt) {
            zFortschritt->hide();
            zFortschritt->deleteLater();
            // The progress handler tests this pointer, so a late signal finds null and not a
            // dialog about to be deleted.
            zFortschritt = nullptr;
        }
        zAuftrag = nullptr;
        // The job is the sender of the signal being handled and must not be deleted directly. It
        // lives until control is back in the event loop, so its error text and group count can
        // still be read below.
        auftrag->deleteLater();
        zInhalt->setEnabled(true);
        e.ToolbarWerkzeuge->setEnabled(true);
        if (ende == Auftrag::Ende::Fehler)
            Dialoge::Meldung(auftrag->Fehlertext());
        // A cancelled or failed run has left the part-blocking as it was.
        if (ende != Auftrag::Ende::Fertig)
            return;
        const qint64 geblockt = auftrag->GeblockteGruppen();
        zSteuerung->HeuristikUebernehmen(true, einzeln, geblockt);
        // The part-blocking shown is the job's copy now: the page shows it
        // even when no group could be placed.
        BlockenSeiteAuffrischen();
        UpdateUmwahlliste(false);
        LehrerkonflikteMelden();
    });
    zFortschritt->show();
    // Started only after the signals are connected, so that none of them is missed.
    auftrag->Starten();
}

void BlockFenster::BlockungSolver_Pressed()
{
    BlockSteuerung& s = *zSteuerung;
    if (!s.zTeilblockung || zAuftrag)
        return;
    // The values of the last run are handed to the dialog as its starting values.
    const SATVorgaben vorher {s.zAutUmwahlen, s.zAutDifferenz, s.zAutMaxKurs, s.zAutBlockungNeu, s.zAutVerteilungNeu};
    const VorgabenErgebnis ergebnis = BlockVorgaben::Abfragen(*s.zTeilblockung, vorher, this);
    // The dialog has written the courses' own maxima into the part-blocking:
    // that is a change to save, whatever the run brings.
    if (ergebnis.MaximaGeaendert)
        s.Geaendert();
    if (!ergebnis.start)
        return;
    const SATVorgaben& w = ergebnis.Werte;
    // Prepares the run that the solver call below works on, so zCodierer is used only after this
    // has succeeded.
    if (!s.AutomatikVorbereiten(w.maxUmwahlen, w.maxDifferenz, w.maxKursteilnehmer, w.NeueBlockung, w.NeueVerteilung))
        return;
    BlockSolver::Rechnen(*s.zCodierer, this);
    // Without a solution the page and the blocking shown stay as they are.
    if (!s.zCodierer->IstGeloest())
        return;
    ErgebnisZeigen();
    s.Geaendert();
    LehrerkonflikteMelden();
}

// If the control takes over no result, nothing on the page is refreshed. Otherwise the row count
// is again set before the columns are filled.
void BlockFenster::ErgebnisZeigen()
{
    if (!zSteuerung->ErgebnisUebernehmen())
        return;
    KursListeEintragen();
    BlockListeAnpassen();
    BlockdatenEintragen();
    UpdateUmwahlliste(false);
}

// Hands out the live set, not a copy: its contents change with every drag and are emptied by a
// drop on the grid.
const Menge& BlockFenster::GesperrteBloecke() const
{
    // The course source list and the block grid share one set, so a drag
    // from either colours the forbidden columns alike.
    return zSteuerung->zGesperrteBloecke;
}

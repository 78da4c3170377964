// The overview page: the list of blockings, the six slots of the half-years'
// current blockings, the blocking's name and half-year, and its part-blockings.
#include "ui/blocking/BlockFenster.h"

#include "blocking/Blockung.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/Fuellwaechter.h"
#include "ui/blocking/BlockungslistenModell.h"
#include "ui/blocking/TeilblockungslistenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace
{
// Puts the model under the list in place of the layout's plain one.
void ModellEinsetzen(Listenfeld* liste, ListenModell* modell, const QString& breiten)
{
    // The old model is fetched before SetzeModell replaces it and deleted only after the list has
    // its successor, so the list never points to a deleted model.
    ListenModell* alt = liste->Modell();
    liste->SetzeModell(modell);
    liste->SetzeSpaltenbreiten(breiten);
    // If the caller passes the model already in place, deleting it would leave the list with a
    // dangling pointer.
    if (alt != modell)
        delete alt;
}

// Rows are moved by dragging inside the list; the model decides what moves.
void ZiehenEinrichten(Listenfeld* liste)
{
    liste->setDragEnabled(true);
    liste->setAcceptDrops(true);
    liste->setDragDropMode(QAbstractItemView::DragDrop);
    // With a copy action the view does not remove the dragged rows itself after the drop. The
    // order changes only through the model's Verschieben callback.
    liste->setDefaultDropAction(Qt::CopyAction);
    // Drops land between rows instead of replacing the row under the mouse.
    liste->setDragDropOverwriteMode(false);
    liste->setDropIndicatorShown(true);
}

} // namespace

void BlockFenster::UebersichtEinrichten()
{
    // Must come first: both list models are constructed with a reference to this object, and the
    // filling methods dereference it unchecked.
    zSteuerung = std::make_unique<BlockSteuerung>();

    zBlockungsliste = new BlockungslistenModell(*zSteuerung, e.ListBoxBlockung);
    // The half-year column at least as wide as the widest half-year name.
    const int halbjahr = std::max(40, e.ListBoxBlockung->fontMetrics().horizontalAdvance(QStringLiteral("Q2.2")) + 14);
    // With a text width of 30 the last column gets 30 + 14 = 44, giving "20,*,44"; with a width of
    // 20 the sum is 34 and the minimum of 40 applies.
    ModellEinsetzen(e.ListBoxBlockung, zBlockungsliste, QStringLiteral("20,*,%1").arg(halbjahr));
    // The same object serves the list as model and as painter, so replacing the model later also
    // means setting the painter again.
    e.ListBoxBlockung->SetzeZeichner(zBlockungsliste);
    ZiehenEinrichten(e.ListBoxBlockung);
    zBlockungsliste->Verschieben = [this](qint64 von, qint64 nach) { ListBoxBlockung_DragReorderRows(von, nach); };
    // The handler returns at once while zEintragen is set, so rows selected by the filling methods
    // do not count as the user's choice.
    connect(e.ListBoxBlockung, &Listenfeld::AuswahlGeaendert, this, &BlockFenster::ListBoxBlockung_SelectionChanged);
    connect(e.ListBoxBlockung, &Listenfeld::DoppelKlick, this, [this] { ListBoxBlockung_DoublePressed(); });
    connect(e.ListBoxBlockung, &Listenfeld::UeberschriftGedrueckt, this, &BlockFenster::ListBoxBlockung_ColumnSorted);

    zTeilblockungsliste = new TeilblockungslistenModell(*zSteuerung, e.ListBoxTeilBlockung);
    ModellEinsetzen(e.ListBoxTeilBlockung, zTeilblockungsliste, QStringLiteral("0,*,50"));
    ZiehenEinrichten(e.ListBoxTeilBlockung);
    zTeilblockungsliste->Verschieben = [this](qint64 von, qint64 nach) {
        ListBoxTeilBlockung_DragReorderRows(von, nach);
    };
    connect(e.ListBoxTeilBlockung, &Listenfeld::AuswahlGeaendert, this,
            &BlockFenster::ListBoxTeilBlockung_SelectionChanged);

    // The slots take no typing and only show names; they stay enabled, since
    // a disabled field takes no drops, and look as the design draws them.
    for (QLineEdit* feld : e.EditAktBlock) {
        feld->setEnabled(true);
        feld->setReadOnly(true);
        feld->setFocusPolicy(Qt::NoFocus);
        feld->setAcceptDrops(true);
        QPalette farben = feld->palette();
        farben.setColor(QPalette::Base, Qt::white);
        farben.setColor(QPalette::Text, Qt::black);
        feld->setPalette(farben);
        // Drops and key presses on the slots are handled in eventFilter, not by the line edits
        // themselves.
        feld->installEventFilter(this);
    }
    HalbjahrTexteEintragen();

    connect(e.ButtonBlockungNeu, &QPushButton::clicked, this, &BlockFenster::ButtonBlockungNeu_Pressed);
    connect(e.ButtonBlockungKopie, &QPushButton::clicked, this, &BlockFenster::ButtonBlockungKopie_Pressed);
    connect(e.ButtonBlockungLoeschen, &QPushButton::clicked, this, &BlockFenster::ButtonBlockungLoeschen_Pressed);
    connect(e.ButtonBlockungAendern, &QPushButton::clicked, this, &BlockFenster::ButtonBlockungAendern_Pressed);
    connect(e.ButtonTeilBlockungNeu, &QPushButton::clicked, this, &BlockFenster::ButtonTeilBlockungNeu_Pressed);
    connect(e.ButtonTeilBlockungLoeschen, &QPushButton::clicked, this,
            &BlockFenster::ButtonTeilBlockungLoeschen_Pressed);
    // Only what the user types renames; the window's own filling does not.
    connect(e.EditTeilBlockBezeichnung, &QLineEdit::textEdited, this,
            &BlockFenster::EditTeilBlockBezeichnung_TextChanged);
    // Return and loss of focus lead to the same handler, so a number is taken over either way; the
    // focus loss arrives through the event filter installed next.
    connect(e.EditTeilBlockAnzahl, &QLineEdit::returnPressed, this, &BlockFenster::EditTeilBlockAnzahl_FocusLost);
    e.EditTeilBlockAnzahl->installEventFilter(this);
    connect(e.CheckBoxNurTeilblockung, &QCheckBox::toggled, this, [this] {
        if (!zEintragen)
            SchuelerzahlEintragen();
    });
}

void BlockFenster::HalbjahrTexteEintragen()
{
    // Without a rule file the design's digits stay.
    if (!KUVRADaten::APODaten)
        return;
    // The arrays count from 0, the half-years from 1: i = 0 fetches the short name of half-year 1,
    // i = 5 that of half-year 6.
    for (qint64 i = 0; i < 6; ++i) {
        const QString kuerzel = BlockSteuerung::HalbjahrKuerzel(i + 1);
        e.StaticHalbjahr[size_t(i)]->setText(kuerzel);
        e.RadioHalbjahr[size_t(i)]->setText(kuerzel);
    }
}

// Returning true ends the event here; handing it to the base class lets the field go on with it.
// The two focus cases only react and fall through, since a line edit needs its focus events to
// keep cursor and state right.
bool BlockFenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == e.EditTeilBlockAnzahl && ereignis->type() == QEvent::FocusOut)
        EditTeilBlockAnzahl_FocusLost();
    // Selecting is put off until the event loop runs again, because the mouse press that brought
    // the focus would otherwise clear the selection straight away. The field is the timer's
    // context object, so nothing runs if it has been destroyed meanwhile.
    if (objekt == e.EditBlockzahl && ereignis->type() == QEvent::FocusIn)
        QTimer::singleShot(0, e.EditBlockzahl, [feld = e.EditBlockzahl] { feld->selectAll(); });
    for (size_t i = 0; i < e.EditAktBlock.size(); ++i) {
        if (objekt != e.EditAktBlock[i])
            continue;
        switch (ereignis->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return true;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so this cast holds for both cases.
            auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
            if (ziehen->mimeData()->hasFormat(BlockungslistenModell::Slotformat))
                ziehen->acceptProposedAction();
            else
                ziehen->ignore();
            // True even after ignore(): otherwise the line edit would judge the drag by its own
            // rules for text and override the answer given here.
            return true;
        }
        case QEvent::Drop: {
            auto* ablage = static_cast<QDropEvent*>(ereignis);
            ablage->acceptProposedAction();
            // The index i is the slot counted from 0. The format is checked again in the called
            // method, as this branch does not look at it.
            EditAktBlock_DropObject(qint64(i), ablage->mimeData());
            return true;
        }
        default: return Nachrichtenfenster::eventFilter(objekt, ereignis);
        }
    }
    return Nachrichtenfenster::eventFilter(objekt, ereignis);
}

// --- filling ----------------------------------------------------------------------

void BlockFenster::AktBlockEintragen()
{
    // All slots are emptied first, so one whose half-year has no current blocking stays blank
    // instead of showing an old name.
    for (QLineEdit* feld : e.EditAktBlock)
        feld->clear();
    const Blockungen& alle = *zSteuerung->zAlleBlockungen;
    // MaxBlockung() is the last index, not a count, hence the <=.
    for (qint64 i = 0; i <= alle.MaxBlockung(); ++i) {
        const BlockungPtr b = alle.Zeigen(i);
        // Half-year 3 goes to slot 2. Values outside 1 to 6 are skipped because they would index
        // past the array; if two current blockings share a half-year, the later one in the list is
        // shown.
        if (b->Aktuell && b->Halbjahr >= 1 && b->Halbjahr <= 6)
            e.EditAktBlock[size_t(b->Halbjahr - 1)]->setText(b->Bezeichnung);
    }
}

// Refills the whole page from zSteuerung and is called after a change to the blockings or to the
// choice among them. The caller changes zSteuerung first; this method only displays the result.
// Text typed into the name field but not yet applied is overwritten.
void BlockFenster::BlockungenEintragen()
{
    // Keeps the selection and toggle handlers quiet for the whole refill. The guards nest:
    // TeilBlockungenEintragen and TeilblockungWechseln open their own on the same flag while this
    // one is alive.
    Fuellwaechter f(zEintragen);
    const BlockSteuerung& s = *zSteuerung;
    // The function passed is empty because the data has already changed in zSteuerung; the model
    // only has to rebuild its rows.
    zBlockungsliste->Neuaufbau([] {});
    AktBlockEintragen();
    const bool da = s.zBlockung != nullptr;
    for (QRadioButton* knopf : e.RadioHalbjahr)
        knopf->setEnabled(da);
    // ButtonBlockungNeu is not in this list, as it is the way to get a first blocking when there
    // is none.
    for (QWidget* w :
         std::initializer_list<QWidget*> {e.ButtonBlockungKopie, e.ButtonBlockungLoeschen, e.ButtonBlockungAendern,
                                          e.ButtonTeilBlockungNeu, e.EditBlockBezeichnung})
        w->setEnabled(da);
    if (!da) {
        e.EditBlockBezeichnung->clear();
        e.ListBoxBlockung->AuswahlAufheben();
    } else {
        // Selecting has to follow the rebuild, since the row index refers to the new rows.
        e.ListBoxBlockung->ZeileAuswaehlen(s.zAktBlockung);
        e.EditBlockBezeichnung->setText(s.zBlockung->Bezeichnung);
        if (s.zBlockung->Halbjahr >= 1 && s.zBlockung->Halbjahr <= 6)
            e.RadioHalbjahr[size_t(s.zBlockung->Halbjahr - 1)]->setChecked(true);
    }
    // The rows must be rebuilt before TeilblockungWechseln selects one of them, and the
    // part-blocking must be chosen before the last two calls bring the rest of the window up to
    // date.
    TeilBlockungenEintragen();
    TeilblockungWechseln(s.zAktTeilblockung);
    UpdateUmwahlliste(false);
    SchuelerzahlEintragen();
}

void BlockFenster::TeilBlockungenEintragen()
{
    Fuellwaechter f(zEintragen);
    zTeilblockungsliste->Neuaufbau([] {});
}

// Makes i the current part-blocking and shows it in the list and the two fields. The re-election
// list and the pupil count are not touched, so callers refresh them afterwards.
void BlockFenster::TeilblockungWechseln(qint64 i)
{
    Fuellwaechter f(zEintragen);
    BlockSteuerung& s = *zSteuerung;
    s.TeilblockungWaehlen(i);
    const bool da = s.zTeilblockung != nullptr;
    if (da) {
        // The row is read back from zSteuerung rather than taken from i, so the display follows
        // what TeilblockungWaehlen settled on.
        e.ListBoxTeilBlockung->ZeileAuswaehlen(s.zAktTeilblockung);
        e.EditTeilBlockBezeichnung->setText(s.zTeilblockung->Bezeichnung);
        e.EditTeilBlockAnzahl->setText(QString::number(s.zTeilblockung->Blockzahl));
    } else {
        e.ListBoxTeilBlockung->AuswahlAufheben();
        e.EditTeilBlockBezeichnung->clear();
        e.EditTeilBlockAnzahl->clear();
    }
    for (QWidget* w : std::initializer_list<QWidget*> {e.EditTeilBlockBezeichnung, e.EditTeilBlockAnzahl,
                                                       e.ButtonTeilBlockungLoeschen})
        w->setEnabled(da);
}

// Light counterpart to BlockungenEintragen: it refreshes one row and the slots, and leaves the
// selection and the edit fields alone. The slots are included because they show names by
// half-year, and both may have changed.
void BlockFenster::BlockungAendern()
{
    if (zSteuerung->zAktBlockung >= 0)
        zBlockungsliste->ZeileGeaendert(zSteuerung->zAktBlockung);
    AktBlockEintragen();
}

void BlockFenster::TeilBlockungAendern()
{
    if (zSteuerung->zAktTeilblockung >= 0)
        zTeilblockungsliste->ZeileGeaendert(zSteuerung->zAktTeilblockung);
}

// --- the list of blockings ------------------------------------------------------

void BlockFenster::ListBoxBlockung_SelectionChanged()
{
    if (zEintragen)
        return;
    BlockSteuerung& s = *zSteuerung;
    const qint64 zeile = e.ListBoxBlockung->AusgewaehlteZeile();
    // Choosing the current row again does nothing, which spares a refill that would discard a name
    // being typed.
    if (zeile == s.zAktBlockung)
        return;
    if (zeile < 0) {
        // The user cannot empty the selection.
        Fuellwaechter f(zEintragen);
        e.ListBoxBlockung->ZeileAuswaehlen(s.zAktBlockung);
        return;
    }
    s.BlockungWaehlen(zeile);
    BlockungenEintragen();
}

void BlockFenster::ListBoxBlockung_DoublePressed()
{
    const qint64 zeile = e.ListBoxBlockung->AusgewaehlteZeile();
    if (zeile < 0)
        return;
    if (zSteuerung->DoppelKlick(zeile))
        BlockungenEintragen();
}

void BlockFenster::ListBoxBlockung_ColumnSorted(qint64 spalte)
{
    if (spalte != BlockungslistenModell::Name && spalte != BlockungslistenModell::Halbjahr)
        return;
    // A second click on the same column reverses the order; a different column starts ascending.
    // Name, Name, Halbjahr, Name thus ends with Name ascending, whatever its direction was before.
    zSortAufsteigend = spalte == zSortSpalte ? !zSortAufsteigend : true;
    zSortSpalte = spalte;
    zSteuerung->BlockungenSortieren(spalte, zSortAufsteigend);
    BlockungenEintragen();
}

void BlockFenster::ListBoxBlockung_DragReorderRows(qint64 von, qint64 nach)
{
    if (von < 0)
        return;
    zSteuerung->BlockungVerschieben(von, nach);
    BlockungenEintragen();
}

void BlockFenster::EditAktBlock_DropObject(qint64 slot, const QMimeData* daten)
{
    // The event filter accepts the drop without looking at its content, so this is where data in
    // another format is turned away.
    if (!daten || !daten->hasFormat(BlockungslistenModell::Slotformat))
        return;
    if (zSteuerung->SlotAblegen(slot, QString::fromUtf8(daten->data(BlockungslistenModell::Slotformat))))
        BlockungenEintragen();
}

// --- the blocking's commands ---------------------------------------------------------

void BlockFenster::ButtonBlockungNeu_Pressed()
{
    zSteuerung->BlockungNeu();
    BlockungenEintragen();
}

void BlockFenster::ButtonBlockungKopie_Pressed()
{
    if (!zSteuerung->zBlockung)
        return;
    zSteuerung->BlockungKopieren();
    BlockungenEintragen();
}

void BlockFenster::ButtonBlockungLoeschen_Pressed()
{
    if (zSteuerung->BlockungLoeschen())
        BlockungenEintragen();
}

// Applies half-year and name together, in one call to zSteuerung. Until this button is pressed,
// changes to the radio buttons and the name field have no effect on the blocking.
void BlockFenster::ButtonBlockungAendern_Pressed()
{
    BlockSteuerung& s = *zSteuerung;
    if (!s.zBlockung)
        return;
    const qint64 alt = s.zBlockung->Halbjahr;
    // Starts from the old value, so the half-year stays as it is if no radio button is checked.
    qint64 halbjahr = alt;
    for (size_t i = 0; i < e.RadioHalbjahr.size(); ++i) {
        if (e.RadioHalbjahr[i]->isChecked())
            halbjahr = qint64(i) + 1;
    }
    const bool angenommen = s.BlockungAendern(halbjahr, e.EditBlockBezeichnung->text());
    // After a refusal the radio button goes back to the stored half-year. An old value outside 1
    // to 6 has no button, so then the user's choice stays visible.
    if (!angenommen && alt >= 1 && alt <= 6) {
        Fuellwaechter f(zEintragen);
        e.RadioHalbjahr[size_t(alt - 1)]->setChecked(true);
    }
    // The name field keeps what was typed; the row shows the name taken.
    BlockungAendern();
    // A mere change of name does not affect the re-election list or the pupil count, so they are
    // refreshed only when the half-year really changed.
    if (s.zBlockung->Halbjahr != alt) {
        UpdateUmwahlliste(false);
        SchuelerzahlEintragen();
    }
}

// --- part-blockings ---------------------------------------------------------------------

void BlockFenster::ListBoxTeilBlockung_SelectionChanged()
{
    if (zEintragen)
        return;
    BlockSteuerung& s = *zSteuerung;
    const qint64 zeile = e.ListBoxTeilBlockung->AusgewaehlteZeile();
    if (zeile == s.zAktTeilblockung)
        return;
    if (zeile < 0) {
        Fuellwaechter f(zEintragen);
        // An emptied selection is put back on the current part-blocking, under the guard so that
        // this does not call the handler's work again.
        e.ListBoxTeilBlockung->ZeileAuswaehlen(s.zAktTeilblockung);
        return;
    }
    TeilblockungWechseln(zeile);
    UpdateUmwahlliste(false);
    SchuelerzahlEintragen();
}

void BlockFenster::ListBoxTeilBlockung_DragReorderRows(qint64 von, qint64 nach)
{
    zSteuerung->TeilblockungVerschieben(von, nach);
    TeilBlockungenEintragen();
    // Moving may have changed the index of the current part-blocking, so the selection is set
    // again from zSteuerung after the rebuild.
    TeilblockungWechseln(zSteuerung->zAktTeilblockung);
    UpdateUmwahlliste(false);
    SchuelerzahlEintragen();
}

// Runs at each keystroke, so it refreshes only the row. A full TeilblockungWechseln would set the
// field's text again and throw the cursor to the end.
void BlockFenster::EditTeilBlockBezeichnung_TextChanged()
{
    if (zEintragen)
        return;
    zSteuerung->TeilblockungBenennen(e.EditTeilBlockBezeichnung->text());
    TeilBlockungAendern();
}

// Three outcomes: with Keine the field is left alone; with any other result it is reset to the
// stored number; only with Uebernommen are the row and the re-election list refreshed too.
void BlockFenster::EditTeilBlockAnzahl_FocusLost()
{
    if (zEintragen || !zSteuerung->zTeilblockung)
        return;
    BlockSteuerung::Eingabe ergebnis = BlockSteuerung::Eingabe::Keine;
    {
        // The message box takes the focus from the field; that second focus
        // loss must not ask again.
        Fuellwaechter f(zEintragen);
        ergebnis = zSteuerung->BlockzahlEingeben(e.EditTeilBlockAnzahl->text());
    }
    if (ergebnis == BlockSteuerung::Eingabe::Keine)
        return;
    {
        Fuellwaechter f(zEintragen);
        // Shows the number actually stored, which replaces a refused entry and also evens out the
        // way an accepted one was typed.
        e.EditTeilBlockAnzahl->setText(QString::number(zSteuerung->zTeilblockung->Blockzahl));
    }
    if (ergebnis == BlockSteuerung::Eingabe::Uebernommen) {
        TeilBlockungAendern();
        UpdateUmwahlliste(false);
    }
}

void BlockFenster::ButtonTeilBlockungNeu_Pressed()
{
    if (!zSteuerung->zBlockung)
        return;
    zSteuerung->TeilblockungNeu();
    TeilBlockungenEintragen();
    TeilblockungWechseln(zSteuerung->zAktTeilblockung);
    UpdateUmwahlliste(false);
    SchuelerzahlEintragen();
}

void BlockFenster::ButtonTeilBlockungLoeschen_Pressed()
{
    if (!zSteuerung->TeilblockungLoeschen())
        return;
    TeilBlockungenEintragen();
    // The index is whatever zSteuerung chose after the deletion. If no part-blocking is left, this
    // clears and disables the fields.
    TeilblockungWechseln(zSteuerung->zAktTeilblockung);
    UpdateUmwahlliste(false);
    SchuelerzahlEintragen();
}

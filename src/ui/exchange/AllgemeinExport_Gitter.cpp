// The editing of the general export's grids: sub-tables and placeholders
// dropped onto them, presses, double clicks and the context menu.

#include "ui/exchange/AllgemeinExport.h"

#include "core/Dialoge.h"
#include "core/Feldgrenzen.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "exchange/ExportschemaDatei.h"
#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"
#include "ui/controls/AuswahlListbox.h"
#include "ui/core/Listenfeld.h"
#include "ui/exchange/ExportBoxModell.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace
{
// Turns drops, presses, double clicks and menu choices on the three grids into changes of zSchema
// and its boxes. GitterVerbinden hooks up the views and the drag buttons; eventFilter then starts
// the drags and passes accepted drops to the handler of the base grid or of a sub-table grid.
// BoxVon finds the box behind a view. Edits of the contents keep one order: check, ask, change,
// then Geaendert and GitterZeigen. The question has to precede the change because there is no
// undo.
const QString kFach = QStringLiteral("fachtabelle");
const QString kSprache = QStringLiteral("sprachtabelle");
const QString kPlan = QStringLiteral("plantabelle");
const QString kNichtRueckgaengig = QStringLiteral("Sie können den Schritt nicht rückgängig machen.");

// The timetable counts here too, although it has no page of its own, so code that opens a page
// must exclude kPlan itself.
bool IstUntertabelle(const QString& art)
{
    return art == kFach || art == kSprache || art == kPlan;
}

// Whether a dropped code fits a cell of the schema file; if not, says so. A
// code built from a long module name may not fit: it is refused before
// anything is asked or changed.
bool CodePasst(const QString& code)
{
    if (Feldgrenzen::Passt(code, ExportschemaDatei::MaxBytesText))
        return true;
    // The size shown is in UTF-8 bytes, not characters: "Fächer" has six letters but takes seven
    // bytes. Only the first 20 characters of the code are quoted.
    Dialoge::Meldung(QStringLiteral("Der Inhalt »%1…« passt nicht in die Zelle (%2 Bytes, höchstens %3).")
                         .arg(code.left(20))
                         .arg(code.toUtf8().size())
                         .arg(ExportschemaDatei::MaxBytesText));
    return false;
}
} // namespace

// The delete questions have "Nein" as their default: Return deletes nothing.
bool AllgemeinExport::TabelleLoeschenFragen(const QString& art)
{
    // NeinJa reports its default "Nein" as true, hence the negation: the result is true only for
    // "Ja".
    if (art == kFach)
        return !Modales::NeinJa(QStringLiteral("Tabelle löschen"),
                                QStringLiteral("Möchten Sie die Fachtabelle in dieser Spalte löschen?"),
                                kNichtRueckgaengig);
    if (art == kSprache)
        return !Modales::NeinJa(QStringLiteral("Tabelle löschen"),
                                QStringLiteral("Möchten Sie die Fremdsprachentabelle in dieser Spalte löschen?"),
                                kNichtRueckgaengig);
    // Any other kind gets the timetable's wording, so callers check with IstUntertabelle before
    // they ask.
    return !Modales::NeinJa(QStringLiteral("Tabelle löschen"),
                            QStringLiteral("Möchten Sie die Stundenplantabelle in dieser Spalte löschen?"),
                            kNichtRueckgaengig);
}

bool AllgemeinExport::FilterLoeschenFragen()
{
    return !Modales::NeinJa(QStringLiteral("Filter löschen"),
                            QStringLiteral("Möchten Sie den bereits eingegebenen Filter in dieser Spalte löschen?"),
                            kNichtRueckgaengig);
}

// Maps a grid to the box of its page: 0 base, 1 subject, 2 language. Any other view gives null,
// and the editing methods test for that before they use the box.
ExportBox* AllgemeinExport::BoxVon(Listenfeld* ansicht) const
{
    if (ansicht == Excelliste)
        return GezeigteBox(0);
    if (ansicht == ExcellisteFach)
        return GezeigteBox(1);
    if (ansicht == ExcellisteSprache)
        return GezeigteBox(2);
    return nullptr;
}

void AllgemeinExport::GitterVerbinden()
{
    for (Listenfeld* ansicht : {Excelliste, ExcellisteFach, ExcellisteSprache}) {
        ansicht->viewport()->setAcceptDrops(true);
        // Qt delivers the mouse and drop events of a scrolling view to its viewport, so the filter
        // must sit there and not on the view itself.
        ansicht->viewport()->installEventFilter(this);
        ansicht->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(ansicht, &QWidget::customContextMenuRequested, this, [this, ansicht](const QPoint& ort) {
            const QModelIndex index = ansicht->indexAt(ort);
            if (!index.isValid())
                return;
            // The view's column is translated into the box's column by the model, since the two
            // numberings need not agree. The row is passed on unchanged.
            QMenu* menue = KontextmenueBauen(ansicht, index.row(), ansicht->Modell()->Spalte(index.column()));
            if (!menue)
                return;
            menue->exec(ansicht->viewport()->mapToGlobal(ort));
            // exec returns once the menu has closed. The menu belongs to the window, so without
            // this each right click would leave one behind until the window goes.
            menue->deleteLater();
        });
        connect(ansicht, &Listenfeld::DoppelKlick, this,
                [this, ansicht](qint64 /*zeile*/, qint64 spalte) { Gitter_DoublePressed(ansicht, spalte); });
    }
    for (QPushButton* knopf : {butKurse, butSprachen, butPlan})
        knopf->installEventFilter(this);
}

bool AllgemeinExport::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The subject list changes its own set on a press or a drag: the choice
    // goes into the sub-table once the list has taken the event.
    if (ListBoxFaecher && objekt == ListBoxFaecher->viewport() &&
        (ereignis->type() == QEvent::MouseButtonRelease || ereignis->type() == QEvent::MouseButtonPress))
        QMetaObject::invokeMethod(this, &AllgemeinExport::FaecherUebernehmen, Qt::QueuedConnection);
    for (QPushButton* knopf : {butKurse, butSprachen, butPlan}) {
        if (objekt == knopf && ereignis->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
            // The drag starts on the press itself, without waiting for a movement. Returning true
            // keeps the press from the button, so it neither sinks in nor sends a click.
            Ziehen(knopf);
            return true;
        }
    }
    for (Listenfeld* ansicht : {Excelliste, ExcellisteFach, ExcellisteSprache}) {
        if (objekt != ansicht->viewport())
            continue;
        const bool basis = ansicht == Excelliste;
        // Only the base grid takes sub-tables as well as placeholders. The subject and language
        // grids take placeholders alone, so a sub-table cannot be nested in another.
        const auto annehmbar = [basis](const QMimeData* daten) {
            return daten && (daten->hasFormat(BausteinTyp()) || (basis && daten->hasFormat(TabellenTyp())));
        };
        switch (ereignis->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // The cast fits both cases, because QDragEnterEvent is derived from QDragMoveEvent.
            auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
            if (annehmbar(ziehen->mimeData()))
                ziehen->acceptProposedAction();
            else
                ziehen->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* fallen = static_cast<QDropEvent*>(ereignis);
            const QModelIndex index = ansicht->indexAt(fallen->position().toPoint());
            // A drop of a foreign type or beside the cells is consumed here but not accepted, and
            // the schema stays as it is.
            if (!annehmbar(fallen->mimeData()) || !index.isValid() || !ansicht->Modell())
                return true;
            fallen->acceptProposedAction();
            const qint64 spalte = ansicht->Modell()->Spalte(index.column());
            if (basis)
                Excelliste_DropObject(*fallen->mimeData(), index.row(), spalte);
            else
                Untertabelle_DropObject(ansicht, *fallen->mimeData(), index.row(), spalte);
            return true;
        }
        default: break;
        }
    }
    // What was not consumed above, such as a mouse press on a grid, goes on to the base class.
    return Nachrichtenfenster::eventFilter(objekt, ereignis);
}

void AllgemeinExport::Ziehen(QPushButton* knopf)
{
    auto* daten = new QMimeData();
    // The button's caption is the payload. Excelliste_DropObject turns it back into a table kind
    // through UntertabellenArt, so a changed caption must still be known there.
    daten->setData(TabellenTyp(), knopf->text().toUtf8());
    auto* ziehen = new QDrag(this);
    ziehen->setMimeData(daten);
    // An eighth of the grid's width, 100 for a grid of 800. The lower limit of 1 matters below a
    // width of 8, where the division gives 0 and the pixmap would be empty.
    QPixmap bild(std::max(1, Excelliste->width() / 8), Zeilenhoehe);
    bild.fill(QColor(255, 255, 0, 160));
    ziehen->setPixmap(bild);
    ziehen->setDragCursor(QCursor(Qt::ClosedHandCursor).pixmap(), Qt::CopyAction);
    // exec runs until the drag ends, so the drop is handled before this call returns. The drag
    // object owns the mime data, and Qt disposes of the drag afterwards.
    ziehen->exec(Qt::CopyAction);
}

bool AllgemeinExport::UntertabelleMoeglich()
{
    if (zSchema.zWaagerecht || zSchema.Basis().UntertabellenZahl() == 0)
        return true;
    Dialoge::Meldung(QStringLiteral("Bei senkrechter Exportanordnung kann nur eine Untertabelle verwendet werden. Sie "
                                    "können keine weitere Untertabelle einfügen."));
    return false;
}

void AllgemeinExport::MitPlan(bool mitPlan)
{
    RadioSenkrecht->setEnabled(!mitPlan);
    // Both conditions count: once the timetable is removed, the button comes back only if the
    // schema is horizontal.
    butPlan->setVisible(!mitPlan && zSchema.zWaagerecht);
}

void AllgemeinExport::LetzteSpalteAnfuegen(Listenfeld* ansicht, qint64 spalte)
{
    ExportBox* box = BoxVon(ansicht);
    // Only an edit in the last column adds one: with 5 columns, index 4 appends a column at index
    // 5, and an edit at index 3 changes nothing.
    if (!box || spalte != box->SpaltenAnzahl() - 1)
        return;
    // The base grid grows through the schema, because each base column comes with a subject and a
    // language box; a sub-table grid grows on its own.
    if (ansicht == Excelliste)
        zSchema.SpalteAnfuegen();
    else
        box->SpalteAnfuegen();
    // An editor of the grid may still be closing: the view gets its new
    // columns once it has.
    QMetaObject::invokeMethod(
        this,
        [this, ansicht, box] {
            GitterZeigen(ansicht, box);
            Anpassen();
        },
        Qt::QueuedConnection);
}

void AllgemeinExport::Excelliste_DropObject(const QMimeData& daten, qint64 zeile, qint64 spalte)
{
    ExportBox& basis = zSchema.Basis();
    if (spalte < 0 || spalte >= basis.SpaltenAnzahl())
        return;
    // The column's present kind decides what is asked and what has to be removed, so it is read
    // before anything changes.
    const QString alt = basis.Art(spalte);
    if (daten.hasFormat(TabellenTyp())) {
        // An empty kind means the caption names no known sub-table, and the drop has no effect.
        const QString art = Exportschema::UntertabellenArt(QString::fromUtf8(daten.data(TabellenTyp())));
        if (art.isEmpty())
            return;
        // A timetable is exempt from the limit on sub-tables in the vertical direction;
        // UntertabelleMoeglich is asked only for subject and language tables.
        const bool plan = art == kPlan;
        if (alt == QLatin1String("export")) {
            if (!plan && !UntertabelleMoeglich())
                return;
        } else if (basis.IstKonverter(spalte)) {
            // The limit is checked before the question, so nobody agrees to delete a converter for
            // a table that is then refused.
            if (!plan && !UntertabelleMoeglich())
                return;
            if (!FilterLoeschenFragen())
                return;
        } else if (IstUntertabelle(alt) && alt != art) {
            const bool ja = alt == kFach
                ? Modales::JaNein(QStringLiteral("Tabelle ersetzen"),
                                  QStringLiteral("Möchten Sie die Fachtabelle in dieser Spalte ersetzen"),
                                  kNichtRueckgaengig)
                : alt == kSprache
                ? Modales::JaNein(QStringLiteral("Tabelle ersetzen"),
                                  QStringLiteral("Möchten Sie die Fremdsprachentabelle in dieser Spalte ersetzen"),
                                  kNichtRueckgaengig)
                : Modales::JaNein(QStringLiteral("Tabelle ersetzen"),
                                  QStringLiteral("Möchten Sie die Stundenplantabelle in dieser Spalte ersetzen?"),
                                  QString());
            if (!ja)
                return;
        } else {
            // This is reached when the same kind of table is dropped on itself, or when the
            // column's kind takes no sub-table. Nothing is asked or changed.
            return;
        }
        zSchema.UntertabelleSetzen(spalte, art);
    } else if (daten.hasFormat(BausteinTyp())) {
        // Placeholders go only into rows 1 to TrennLinie: with the line at 3, rows 1, 2 and 3 take
        // one, while row 0 and row 4 refuse it.
        if (zeile < 1 || zeile > zSchema.TrennLinie())
            return;
        const QString code = QString::fromUtf8(daten.data(BausteinTyp()));
        if (!CodePasst(code))
            return;
        // A column holds either a sub-table, a converter or plain cells, so the old content has to
        // go before the code is written. A "Nein" leaves the column untouched.
        if (IstUntertabelle(alt)) {
            if (!TabelleLoeschenFragen(alt))
                return;
            zSchema.UntertabelleLoeschen(spalte);
        } else if (basis.IstKonverter(spalte)) {
            if (!FilterLoeschenFragen())
                return;
            basis.FilterLoeschen(spalte);
        }
        basis.SetzeZelle(zeile, spalte, code);
    } else {
        return;
    }
    // Both branches end here. A timetable may have come or gone, so the direction radio and the
    // "Stundenplan" button are set again.
    MitPlan(zSchema.MitPlan());
    Geaendert();
    GitterZeigen(Excelliste, &basis);
    // If the drop filled the last column, a fresh one is added behind it. The grid is then rebuilt
    // a second time, from the event queue.
    LetzteSpalteAnfuegen(Excelliste, spalte);
}

void AllgemeinExport::Untertabelle_DropObject(Listenfeld* ansicht, const QMimeData& daten, qint64 zeile, qint64 spalte)
{
    ExportBox* box = BoxVon(ansicht);
    // The same row limits hold as on the base grid, but only placeholders are taken.
    if (!box || !daten.hasFormat(BausteinTyp()) || zeile < 1 || zeile > zSchema.TrennLinie() || spalte < 0 ||
        spalte >= box->SpaltenAnzahl())
        return;
    // The catalogue's prefix of a row placeholder ("<F:", "<S:") goes.
    const QString text = QString::fromUtf8(daten.data(BausteinTyp()));
    // Three characters are cut and the bracket is put back: "<F:abc>" becomes "<abc>". The size is
    // checked on this shortened code, since that is what the cell stores.
    const QString code = QLatin1Char('<') + text.mid(3);
    if (!CodePasst(code))
        return;
    // A converter on the column is removed first, after the question; on "Nein" the cell keeps its
    // content.
    if (box->IstKonverter(spalte)) {
        if (!FilterLoeschenFragen())
            return;
        box->FilterLoeschen(spalte);
    }
    box->SetzeZelle(zeile, spalte, code);
    Geaendert();
    GitterZeigen(ansicht, box);
    LetzteSpalteAnfuegen(ansicht, spalte);
}

// True means the press has been dealt with, false leaves it to the caller, as on a column without
// a sub-table. Presses below the separator line count as dealt with and do not move aktColumn.
bool AllgemeinExport::Excelliste_CellPressed(qint64 zeile, qint64 spalte, bool alt)
{
    if (zeile > zSchema.TrennLinie())
        return true;
    // Set for a plain column too, before its kind is looked at, so aktColumn follows each press
    // down to the separator line.
    aktColumn = spalte;
    const QString art = zSchema.Basis().Art(spalte);
    if (!IstUntertabelle(art))
        return false;
    if (alt) {
        if (TabelleLoeschenFragen(art)) {
            zSchema.UntertabelleLoeschen(spalte);
            MitPlan(zSchema.MitPlan());
            Geaendert();
            GitterZeigen(Excelliste, &zSchema.Basis());
        }
        // The press is used up after "Nein" as well, so a declined removal does not open the
        // sub-table's page.
        return true;
    }
    // A timetable has no page to show; a press without Alt on its column is consumed and does
    // nothing else.
    if (art != kPlan)
        UntertabelleZeigen(spalte);
    return true;
}

bool AllgemeinExport::Untertabelle_CellPressed(Listenfeld* ansicht, qint64 zeile, qint64 spalte, bool alt)
{
    ExportBox* box = BoxVon(ansicht);
    if (!box || zeile > zSchema.TrennLinie())
        return true;
    // No Alt is needed here: any press on a converter column down to the separator line brings up
    // the question.
    if (box->IstKonverter(spalte)) {
        if (FilterLoeschenFragen()) {
            box->FilterLoeschen(spalte);
            Geaendert();
            GitterZeigen(ansicht, box);
        }
        return true;
    }
    // Input cells are emptied without a question, but only with Alt and from row 1 on. Without Alt
    // the result is false and the press stays with the caller.
    if (alt && box->Art(spalte) == QLatin1String("filterexport") && zeile >= 1) {
        box->SetzeZelle(zeile, spalte, QString());
        Geaendert();
        GitterZeigen(ansicht, box);
        return true;
    }
    return false;
}

void AllgemeinExport::Gitter_DoublePressed(Listenfeld* ansicht, qint64 spalte)
{
    ExportBox* box = BoxVon(ansicht);
    if (!box || !box->IstKonverter(spalte))
        return;
    // "filter" is the closed state, so it is opened; any other converter kind is closed. The
    // schema is not marked as changed by this. The grid is rebuilt because its columns differ
    // afterwards.
    if (box->Art(spalte) == QLatin1String("filter"))
        box->FilterOeffnen(spalte);
    else
        box->FilterSchliessen(spalte);
    GitterZeigen(ansicht, box);
}

void AllgemeinExport::KonverterEinsetzen(Listenfeld* ansicht, qint64 spalte, const QString& name)
{
    ExportBox* box = BoxVon(ansicht);
    const auto& alle = KUVRADaten::KonverterExport;
    // The converter is looked up by name only now, when the menu entry is chosen. If the document
    // has no converters or none of that name, nothing happens.
    const auto konverter = alle ? alle->ZeigeTabelleZurBezeichnung(name) : nullptr;
    if (!box || !konverter || spalte < 0 || spalte >= box->SpaltenAnzahl())
        return;
    const QString art = box->Art(spalte);
    // An input column belongs to a converter already and cannot take one of its own.
    if (art == QLatin1String("filterexport"))
        return;
    if (box->IstKonverter(spalte)) {
        if (!Modales::JaNein(QStringLiteral("Filter ändern"),
                             QStringLiteral("Möchten Sie den bereits eingegebenen Filter in dieser Spalte ändern?"),
                             QString()))
            return;
        // The old converter is taken off before FilterEinfuegen puts the new one on, so the two
        // never share the column.
        box->FilterLoeschen(spalte);
    } else if (ansicht == Excelliste && IstUntertabelle(art)) {
        if (!TabelleLoeschenFragen(art))
            return;
        zSchema.UntertabelleLoeschen(spalte);
        // If the removed table was the timetable, the vertical direction and the "Stundenplan"
        // button become available again.
        MitPlan(zSchema.MitPlan());
    }
    // On the last column a column comes first, so one stays free behind.
    if (spalte == box->SpaltenAnzahl() - 1) {
        if (ansicht == Excelliste)
            zSchema.SpalteAnfuegen();
        else
            box->SpalteAnfuegen();
    }
    box->FilterEinfuegen(*konverter, spalte);
    // A converter put on a column is stored with the schema.
    Geaendert();
    GitterZeigen(ansicht, box);
    Anpassen();
}

// Builds the menu for one cell, or returns null when there is nothing to offer. The caller shows
// the menu and deletes it. The entries keep the row and column given here, so the menu has to be
// used before the grid's columns change.
QMenu* AllgemeinExport::KontextmenueBauen(Listenfeld* ansicht, qint64 zeile, qint64 spalte)
{
    ExportBox* box = BoxVon(ansicht);
    if (!box || spalte < 0 || spalte >= box->SpaltenAnzahl())
        return nullptr;
    const QString art = box->Art(spalte);
    auto* menue = new QMenu(this);
    if (art != QLatin1String("filterexport")) {
        const auto& alle = KUVRADaten::KonverterExport;
        // MaxTabellen is the highest index, not a count, hence the "<=". Indexes without a table
        // are skipped, and without converters the loop does not run at all.
        for (qint64 i = 0; alle && i <= alle->MaxTabellen(); ++i) {
            const auto tabelle = alle->ZeigeTabelle(i);
            if (!tabelle)
                continue;
            const QString name = tabelle->Bezeichnung;
            menue->addAction(name, this, [this, ansicht, spalte, name] { KonverterEinsetzen(ansicht, spalte, name); });
        }
    }
    // What an Alt-click removes, for desktops that take Alt-clicks.
    QList<QAction*> entfernen;
    if (box->IstKonverter(spalte)) {
        // The menu is the parent of the action, so the two are deleted together.
        entfernen.append(new QAction(QStringLiteral("Filter löschen"), menue));
        connect(entfernen.last(), &QAction::triggered, this, [this, ansicht, box, spalte] {
            if (!FilterLoeschenFragen())
                return;
            box->FilterLoeschen(spalte);
            Geaendert();
            GitterZeigen(ansicht, box);
        });
    } else if (ansicht == Excelliste && IstUntertabelle(art)) {
        entfernen.append(new QAction(QStringLiteral("Tabelle löschen"), menue));
        // Excelliste_CellPressed ignores rows below the separator line, but the menu removes the
        // table from any row. The row is therefore capped at 1: row 7 becomes 1, row 0 stays 0.
        connect(entfernen.last(), &QAction::triggered, this,
                [this, zeile, spalte] { Excelliste_CellPressed(std::min<qint64>(zeile, 1), spalte, true); });
    } else if (art == QLatin1String("filterexport") && zeile >= 1 && zeile <= zSchema.TrennLinie() &&
               !box->Zelle(zeile, spalte).isEmpty()) {
        // Offered only for a filled cell between row 1 and the separator line, and carried out
        // without a question, as with the Alt-click.
        entfernen.append(new QAction(QStringLiteral("Eingabe löschen"), menue));
        connect(entfernen.last(), &QAction::triggered, this, [this, ansicht, box, zeile, spalte] {
            box->SetzeZelle(zeile, spalte, QString());
            Geaendert();
            GitterZeigen(ansicht, box);
        });
    }
    if (!entfernen.isEmpty()) {
        // The separator line is drawn only when converter names stand above the removal.
        if (!menue->isEmpty())
            menue->addSeparator();
        menue->addActions(entfernen);
    }
    // An input column with an empty cell, for instance, has no entries; null then keeps the caller
    // from popping up an empty menu.
    if (menue->isEmpty()) {
        delete menue;
        return nullptr;
    }
    return menue;
}

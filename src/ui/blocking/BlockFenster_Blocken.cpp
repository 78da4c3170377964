// The course list of the blocking page: the courses still to be placed,
// dragged from here into the blocks, and back out of them onto the list;
// headings reorder the heuristic's work list.
#include "ui/blocking/BlockFenster.h"

#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/Rueckrufzeichner.h"
#include "ui/blocking/SourceList.h"
#include "ui/blocking/SourceListItemBlockenKurse.h"
#include "ui/blocking/SourceListModell.h"

#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QPainter>

// Fills the course list of the blocking page and turns its drags into changes of the blocking. The
// rows come from BlockSteuerung, where a KursNr of 0 marks a heading. A course row leaves as a
// payload for the block grid, a heading moves its group within the work list, and a payload
// dropped back here takes its course out of a block. After such a change the list is built again
// from the control's data, not edited row by row.
const QString BlockFenster::KursInBlockungFormat = QStringLiteral("kuvra.kursinblockung");
const QString BlockFenster::KursAusBlockungFormat = QStringLiteral("kuvra.kursausblockung");

namespace
{
// Gives null when the row holds no item of this class, so callers test the result before using it.
std::shared_ptr<SourceListItemBlockenKurse> Eintrag(const SourceList& liste, qint64 zeile)
{
    return std::dynamic_pointer_cast<SourceListItemBlockenKurse>(liste.Item(zeile));
}
} // namespace

void BlockFenster::BlockenEinrichten()
{
    SourceList* liste = e.ListBoxBlockenKurse;
    ListenModell* alt = liste->Modell();
    liste->SetzeModell(liste->Inhalt());
    liste->SetzeSpaltenbreiten(QStringLiteral("*"));
    // The previous model is deleted only once the list has let go of it. If the list already
    // showed its own Inhalt, both pointers are equal and nothing may be deleted.
    if (alt != liste->Inhalt())
        delete alt;
    liste->setDragEnabled(true);
    liste->setAcceptDrops(true);
    liste->setDragDropMode(QAbstractItemView::DragDrop);
    liste->setDefaultDropAction(Qt::CopyAction);
    liste->setDragDropOverwriteMode(false);
    liste->setDropIndicatorShown(true);
    liste->Ablageformate = {KursAusBlockungFormat};
    liste->Ziehdaten = [this](qint64 zeile) { return ListBoxBlockenKurse_DragRow(zeile); };
    liste->Umordnen = [this](qint64 von, qint64 nach) { ListBoxBlockenKurse_DragReorderRows(von, nach); };
    liste->Ablegen = [this](const QMimeData* daten) { return ListBoxBlockenKurse_DropObject(daten); };

    zQuellzeichner = std::make_unique<Rueckrufzeichner>();
    // Returns true after drawing the text itself, and false for other columns, rows without an
    // item and expandable items.
    zQuellzeichner->Schrift = [this](QPainter& g, qint64 zeile, qint64 spalte, const QRect& r, QStyle::State) {
        const auto item = e.ListBoxBlockenKurse->Item(zeile);
        if (spalte != 0 || !item || item->Itemtype == SourceListItem::Expandable)
            return false;
        g.save();
        // Headings in green italics at the left edge, courses indented.
        const int links = item->Itemtype == SourceListItem::Heading ? 0 : 10;
        if (item->Itemtype == SourceListItem::Heading) {
            QFont schrift = g.font();
            schrift.setItalic(true);
            g.setFont(schrift);
            g.setPen(QColor(0, 127, 0));
        }
        // With a QPoint, drawText takes the baseline, not the top edge. In a cell from y 0 to
        // bottom 19 the text stands on 15, which leaves room for descenders.
        g.drawText(QPoint(r.left() + links, r.bottom() - 4), item->ItemName);
        g.restore();
        return true;
    };
    liste->SetzeZeichner(zQuellzeichner.get());

    e.StaticBlockInfoBlocken->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(e.StaticBlockInfoBlocken, &QLabel::customContextMenuRequested, this, [this] {
        QMenu menue(this);
        BlockInfoMenueFuellen(menue);
        if (QAction* a = MenueZeigen(menue))
            BlockInfoGewaehlt(a->text());
    });
}

void BlockFenster::KursListeEintragen()
{
    SourceList* liste = e.ListBoxBlockenKurse;
    // Fetched before the rebuild starts, so the list is empty only while its new rows are being
    // added.
    const QList<BlockSteuerung::Quelleintrag> eintraege = zSteuerung->Kursliste();
    liste->Inhalt()->Neuaufbau([&] {
        liste->Leeren();
        for (const BlockSteuerung::Quelleintrag& q : eintraege)
            liste->AddItem(std::make_shared<SourceListItemBlockenKurse>(
                q.Name, q.KursNr == 0 ? SourceListItem::Heading : SourceListItem::Entry, q.FachNr, q.KursNr));
    });
}

QMimeData* BlockFenster::ListBoxBlockenKurse_DragRow(qint64 zeile)
{
    const auto item = Eintrag(*e.ListBoxBlockenKurse, zeile);
    if (!item)
        return nullptr;
    // Runs for headings too, before the test that ends their drag without a payload.
    zSteuerung->ZiehenBeginnen(item->FachNr, item->KursNr);
    // A heading carries no course; it only reorders the list.
    if (item->KursNr == 0)
        return nullptr;
    auto* daten = new QMimeData();
    daten->setData(KursInBlockungFormat, BlockSteuerung::KursInBlockungDaten(item->FachNr, item->KursNr).toUtf8());
    // Repaints the grid so that its column colours follow the drag that has just begun.
    if (e.ListboxBlockenErgebnis)
        e.ListboxBlockenErgebnis->viewport()->update();
    return daten;
}

void BlockFenster::ListBoxBlockenKurse_DragReorderRows(qint64 von, qint64 nach)
{
    const auto gezogen = Eintrag(*e.ListBoxBlockenKurse, von);
    const auto ziel = Eintrag(*e.ListBoxBlockenKurse, nach);
    // The dragged row must be a heading, but the target may be a course as well: only its FachNr
    // counts, so the group moves to the place of the group that was hit.
    if (!gezogen || !ziel || gezogen->KursNr != 0)
        return;
    zSteuerung->KursgruppeVerschieben(gezogen->FachNr, ziel->FachNr);
    KursListeEintragen();
}

bool BlockFenster::ListBoxBlockenKurse_DropObject(const QMimeData* daten)
{
    bool entnommen = false;
    if (daten && daten->hasFormat(KursAusBlockungFormat)) {
        const QString text = QString::fromUtf8(daten->data(KursAusBlockungFormat));
        if (zSteuerung->KursAusBlockungAblegen(text)) {
            entnommen = true;
            KursListeEintragen();
            BlockListeAnpassen();
            // The payload's third field is the block the course came from: "7*2*4" gives 4, so
            // only column 4 is filled again. The row count is adjusted first because the tallest
            // block may have shrunk.
            BlockdatenUpdate(text.section(QLatin1Char('*'), 2, 2).toLongLong());
        }
    }
    // Called for a refused or foreign payload too, so that the control learns of the end of every
    // drop on this list.
    zSteuerung->AblageBeenden(entnommen);
    if (entnommen)
        UpdateUmwahlliste(false);
    if (e.ListboxBlockenErgebnis)
        e.ListboxBlockenErgebnis->viewport()->update();
    return entnommen;
}

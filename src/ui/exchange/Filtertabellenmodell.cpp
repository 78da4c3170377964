#include "ui/exchange/Filtertabellenmodell.h"

#include "settings/Transfertabellen.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/core/Listenfeld.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

Filtertabellenmodell* Filtertabellenmodell::Anzeigen(Listenfeld& liste, ListenModell* gezeigt, ImportFilter& filter,
                                                     std::function<void()> geaendert)
{
    auto* modell = dynamic_cast<Filtertabellenmodell*>(gezeigt);
    if (modell && modell->Spaltenzahl() == filter.Spaltenzahl()) {
        modell->Neuaufbau([] {});
    } else {
        // The columns of a list model are fixed: another column count takes a
        // new model.
        ListenModell* alt = liste.Modell();
        modell = new Filtertabellenmodell(filter, &liste);
        modell->Geaendert = geaendert;
        modell->Verschieben = [modell, &filter, geaendert](qint64 von, qint64 nach) {
            if (filter.Verschieben(von, nach)) {
                modell->Neuaufbau([] {});
                geaendert();
            }
        };
        liste.SetzeModell(modell);
        // A drop reaches the model from inside the old model's drag; it goes
        // once the events are done.
        if (alt)
            alt->deleteLater();
    }
    liste.SetzeSpaltenbreiten(filter.Spaltenbreiten());
    liste.resize(filter.Breite(), liste.height());
    return modell;
}

void KonverterlisteAnzeigen(Listeninhalt& inhalt, Listenfeld& liste, const ImportFilter& filter, qint64 auswahl)
{
    inhalt.Neuaufbau([&] {
        inhalt.AllesLoeschen();
        if (filter.zAlleFilter)
            for (qint64 i = 0; i <= filter.zAlleFilter->MaxTabellen(); ++i)
                inhalt.NeueZeile({filter.zAlleFilter->Bezeichnung(i)});
    });
    if (auswahl >= 0)
        liste.ZeileAuswaehlen(auswahl);
    else
        liste.AuswahlAufheben();
}

bool Konverterzeichner::PaintCellBackground(QPainter& g, qint64, qint64, const QRect& rechteck, QStyle::State zustand)
{
    if (zustand & QStyle::State_Selected)
        g.fillRect(rechteck, QColor(255, 255, 0));
    return true;
}

bool Konverterzeichner::PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State)
{
    g.setPen(Qt::black);
    return false;
}

void Konverterzeichner::CellEditorOpened(qint64, qint64, QLineEdit& editor)
{
    Bytegrenze::Setzen(editor, Transfertabelle::MaxBytesBezeichnung());
}

Filtertabellenzeichner::Filtertabellenzeichner(ImportFilter& filter, Listenfeld& tabelle, bool linie)
    : zFilter(filter)
    , zTabelle(tabelle)
    , zLinie(linie)
{
}

bool Filtertabellenzeichner::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                                                 QStyle::State)
{
    // The other cells keep the plain white, selected or not: the view would
    // mark a selected row before the cell is painted.
    const bool gelb = zeile == 0 || spalte == zFilter.Spaltenzahl() - 1;
    g.fillRect(rechteck, gelb ? QColor(255, 255, 0) : QColor(255, 255, 255));
    if (zLinie && zeile == 0) {
        g.setPen(Qt::black);
        g.drawLine(rechteck.left(), rechteck.bottom(), rechteck.right(), rechteck.bottom());
    }
    return true;
}

bool Filtertabellenzeichner::PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State)
{
    g.setPen(Qt::black);
    return false;
}

bool Filtertabellenzeichner::CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste)
{
    if (taste.key() != Qt::Key_Tab)
        return false;
    const auto [z, s] = zFilter.Tab(zeile, spalte);
    // The editor that took the Tab is closed with its text taken first; the
    // next one opens once its key event is over.
    Listenfeld* tabelle = &zTabelle;
    QTimer::singleShot(0, tabelle, [tabelle, zeile, spalte, z = z, s = s] {
        const QModelIndex index = tabelle->model()->index(int(zeile), int(spalte));
        if (QWidget* editor = tabelle->indexWidget(index)) {
            emit tabelle->itemDelegate()->commitData(editor);
            emit tabelle->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
        tabelle->ZelleBearbeiten(z, s);
    });
    return true;
}

void Filtertabellenzeichner::CellEditorOpened(qint64 zeile, qint64 spalte, QLineEdit& editor)
{
    Bytegrenze::Setzen(editor, zFilter.Zellenbytes(zeile, spalte));
}

void Filtertabellenzeichner::TabelleEinrichten(Listenfeld& tabelle)
{
    tabelle.SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    tabelle.setDragEnabled(true);
    tabelle.setAcceptDrops(true);
    tabelle.setDragDropMode(QAbstractItemView::DragDrop);
    tabelle.setDefaultDropAction(Qt::CopyAction);
    tabelle.setDragDropOverwriteMode(false);
    tabelle.setDropIndicatorShown(true);
}

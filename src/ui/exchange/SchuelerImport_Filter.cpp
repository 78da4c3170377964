#include "ui/exchange/SchuelerImport.h"

#include "core/Modales.h"
#include "ui/core/ListenDelegate.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ListenModell.h"
#include "ui/exchange/Filtertabellenmodell.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

// The converter list: the selected row yellow, every text black.
class SchuelerImport::Konverterzeichner : public ListenZeichner
{
public:
    bool PaintCellBackground(QPainter& g, qint64, qint64, const QRect& rechteck, QStyle::State zustand) override
    {
        if (zustand & QStyle::State_Selected)
            g.fillRect(rechteck, QColor(255, 255, 0));
        return true;
    }
    bool PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State) override
    {
        g.setPen(Qt::black);
        return false;
    }
};

// The rows table: the heading row and the result column yellow, a black line
// under the heading row, every text black; Tab moves the editor.
class SchuelerImport::Tabellenzeichner : public ListenZeichner
{
public:
    explicit Tabellenzeichner(SchuelerImport* fenster)
        : zFenster(fenster)
    {
    }
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State) override
    {
        // The other cells keep the plain white, selected or not: the view
        // would mark a selected row before the cell is painted.
        const bool gelb = zeile == 0 || spalte == zFenster->zFilter.Spaltenzahl() - 1;
        g.fillRect(rechteck, gelb ? QColor(255, 255, 0) : QColor(255, 255, 255));
        if (zeile == 0) {
            g.setPen(Qt::black);
            g.drawLine(rechteck.left(), rechteck.bottom(), rechteck.right(), rechteck.bottom());
        }
        return true;
    }
    bool PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State) override
    {
        g.setPen(Qt::black);
        return false;
    }
    bool CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste) override
    {
        if (taste.key() != Qt::Key_Tab)
            return false;
        zFenster->TabelleTab(zeile, spalte);
        return true;
    }

private:
    SchuelerImport* zFenster;
};

void SchuelerImport::FilterVerbinden()
{
    // The converter list: one column, edited in place.
    ListenModell* alt = ListBoxKonverter->Modell();
    zKonverterInhalt = new Listeninhalt(
        {ListenSpalte {QString(), false, Qt::AlignLeft | Qt::AlignVCenter, ListenSpalte::Art::Bearbeitbar}},
        ListBoxKonverter);
    ListBoxKonverter->SetzeModell(zKonverterInhalt);
    delete alt;
    zKonverterzeichner = new Konverterzeichner();
    ListBoxKonverter->SetzeZeichner(zKonverterzeichner);
    connect(ListBoxKonverter, &Listenfeld::AuswahlGeaendert, this, [this] {
        if (zEintragen)
            return;
        zFilter.Auswahl(ListBoxKonverter->AusgewaehlteZeile());
        TabelleAnzeigen();
    });
    connect(ListBoxKonverter, &Listenfeld::ZelleBearbeitet, this, [this](qint64 zeile, qint64) {
        const bool vorher = zFilterGeaendert;
        zFilter.Umbenennen(zeile, zKonverterInhalt->Zelle(zeile, 0));
        if (zFilterGeaendert != vorher)
            ToolbarAnpassen();
    });
    connect(ListBoxKonverter, &Listenfeld::ZellTextGeaendert, this, [this] {
        if (!zEintragen)
            GeaendertFilter();
    });
    connect(BevelFilterNeu, &QPushButton::clicked, this, [this] {
        FilterAnzeigen(zFilter.Neu());
        GeaendertFilter();
    });
    connect(BevelFilterKopie, &QPushButton::clicked, this, [this] {
        const qint64 zeile = zFilter.Kopie(ListBoxKonverter->AusgewaehlteZeile());
        if (zeile < 0)
            return;
        FilterAnzeigen(zeile);
        GeaendertFilter();
    });
    connect(BevelFilterLoeschen, &QPushButton::clicked, this, [this] {
        zFilter.Loeschen(ListBoxKonverter->AusgewaehlteZeile());
        FilterAnzeigen(-1);
        GeaendertFilter();
    });

    // The rows table.
    zTabellenzeichner = new Tabellenzeichner(this);
    ListboxTabelle->SetzeZeichner(zTabellenzeichner);
    ListboxTabelle->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    ListboxTabelle->setDragEnabled(true);
    ListboxTabelle->setAcceptDrops(true);
    ListboxTabelle->setDragDropMode(QAbstractItemView::DragDrop);
    ListboxTabelle->setDefaultDropAction(Qt::CopyAction);
    ListboxTabelle->setDragDropOverwriteMode(false);
    ListboxTabelle->setDropIndicatorShown(true);
    connect(ListboxTabelle, &Listenfeld::ZelleBearbeitet, this, [this](qint64 zeile, qint64 spalte) {
        if (zFilter.NeueZeileNoetig(zeile, spalte))
            zTabelleInhalt->ZeilenEinfuegen(zFilter.Zeilenzahl(), 1, [this] { zFilter.EintragszeileAnhaengen(); });
    });
    connect(BevelPlus, &QPushButton::clicked, this, [this] {
        zFilter.Plus();
        TabelleAnzeigen();
        GeaendertFilter();
    });
    connect(BevelMinus, &QPushButton::clicked, this, [this] {
        if (!zFilter.MinusMoeglich())
            return;
        zFilter.Minus();
        TabelleAnzeigen();
        GeaendertFilter();
    });
    TabelleAnzeigen();
}

void SchuelerImport::FilterAbbauen()
{
    ListBoxKonverter->SetzeZeichner(nullptr);
    ListboxTabelle->SetzeZeichner(nullptr);
    delete zKonverterzeichner;
    delete zTabellenzeichner;
}

void SchuelerImport::FilterAnzeigen(qint64 auswahl)
{
    zEintragen = true;
    zKonverterInhalt->Neuaufbau([&] {
        zKonverterInhalt->AllesLoeschen();
        if (zFilter.zAlleFilter)
            for (qint64 i = 0; i <= zFilter.zAlleFilter->MaxTabellen(); ++i)
                zKonverterInhalt->NeueZeile({zFilter.zAlleFilter->Bezeichnung(i)});
    });
    if (auswahl >= 0)
        ListBoxKonverter->ZeileAuswaehlen(auswahl);
    else
        ListBoxKonverter->AuswahlAufheben();
    zEintragen = false;
    TabelleAnzeigen();
}

void SchuelerImport::TabelleAnzeigen()
{
    zTabelleInhalt =
        Filtertabellenmodell::Anzeigen(*ListboxTabelle, zTabelleInhalt, zFilter, [this] { GeaendertFilter(); });
    BevelPlus->setEnabled(zFilter.PlusMoeglich());
    BevelMinus->setEnabled(zFilter.MinusMoeglich());
}

void SchuelerImport::GeaendertFilter()
{
    zFilterGeaendert = true;
    ToolbarAnpassen();
}

void SchuelerImport::TabelleTab(qint64 zeile, qint64 spalte)
{
    const auto [z, s] = zFilter.Tab(zeile, spalte);
    // The editor that took the Tab is closed with its text taken first; the
    // next one opens once its key event is over.
    QTimer::singleShot(0, this, [this, zeile, spalte, z = z, s = s] {
        const QModelIndex index = ListboxTabelle->model()->index(int(zeile), int(spalte));
        if (QWidget* editor = ListboxTabelle->indexWidget(index)) {
            emit ListboxTabelle->itemDelegate()->commitData(editor);
            emit ListboxTabelle->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
        ListboxTabelle->ZelleBearbeiten(z, s);
    });
}

void SchuelerImport::InitFilter()
{
    zFilter.InitFilter();
    FilterAnzeigen(-1);
}

void SchuelerImport::FilterSpeichern(bool fragen)
{
    if (!zFilterGeaendert)
        return;
    const bool speichern = !fragen ||
        Modales::JaNein(QStringLiteral("Filter speichern?"),
                        QStringLiteral("Sollen die Änderungen der Filter gespeichert "
                                       "werden?"),
                        QString());
    if (speichern) {
        zFilter.Speichern();
        // The grid's converter columns apply the stored converters.
        zImport.AnzeigenAktualisieren();
        ZieleAnzeigen();
    } else {
        zFilter.Verwerfen();
    }
    ToolbarAnpassen();
}

void SchuelerImport::MImportFilterImportiert()
{
    if (zToolFilter->isChecked())
        InitFilter();
}

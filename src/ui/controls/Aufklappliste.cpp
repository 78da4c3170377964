#include "ui/controls/Aufklappliste.h"

#include "ui/controls/Steuerbilder.h"
#include "ui/core/Bildressourcen.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace
{
// Headings show the bar with their disclosure mark and the bold title;
// placeholder rows are left empty for the owner's content.
class AufklappDelegate : public QStyledItemDelegate
{
public:
    AufklappDelegate(const AufklappZeilen& zeilen, QObject* parent)
        : QStyledItemDelegate(parent)
        , zZeilen(zeilen)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const AufklappZeile zeile = zZeilen.Zeile(index.row());
        if (!zeile.IstUeberschrift())
            return;
        painter->save();
        painter->setClipRect(option.rect);
        if (index.column() == 0) {
            painter->drawPixmap(option.rect.topLeft(),
                                Bildressourcen::Bild(zeile.IstOffen() ? QStringLiteral("LEISTEAUF.JPG")
                                                                      : QStringLiteral("LEISTEZU.JPG")));
        } else {
            painter->drawPixmap(option.rect.topLeft(), Bildressourcen::Bild(QStringLiteral("LEISTE1.JPG")));
            QFont fett = option.font;
            fett.setBold(true);
            painter->setFont(fett);
            painter->setPen(Qt::black);
            painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              option.fontMetrics.elidedText(zeile.Titel, Qt::ElideRight, option.rect.width() - 4));
        }
        painter->restore();
    }

private:
    const AufklappZeilen& zZeilen;
};
} // namespace

Aufklappliste::Aufklappliste(QWidget* parent)
    : Aufklappliste(false, parent)
{
}

Aufklappliste::Aufklappliste(bool einzel, QWidget* parent)
    : QTableWidget(parent)
    , zZeilen(einzel)
{
    Steuerbilder::Registrieren();
    setColumnCount(2);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    horizontalHeader()->resizeSection(0, 30);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A one-point border: the first row starts one point below the top edge.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setItemDelegate(new AufklappDelegate(zZeilen, this));
    SetzeZeilenhoehe(20);
}

void Aufklappliste::SetzeZeilenhoehe(qint64 hoehe)
{
    zZeilen.SetzeZeilenhoehe(hoehe);
    verticalHeader()->setDefaultSectionSize(static_cast<int>(hoehe));
}

void Aufklappliste::Melden(const QList<AufklappEreignis>& ereignisse)
{
    setRowCount(static_cast<int>(zZeilen.Anzahl()));
    viewport()->update();
    for (const AufklappEreignis& e : ereignisse) {
        if (e.art == AufklappEreignis::Art::Eintragen)
            emit InhalteEintragen(e.Zeile, e.Oben, e.Schluessel);
        else
            emit InhalteLoeschen(e.Zeile, e.Schluessel);
    }
}

void Aufklappliste::Reset()
{
    zZeilen.Reset();
    Melden({});
}

void Aufklappliste::NeueZeile(const QString& titel, qint64 anzahl, const QString& schluessel, bool offen)
{
    Melden(zZeilen.NeueZeile(titel, anzahl, schluessel, offen));
}

void Aufklappliste::Aufklappen(qint64 r)
{
    Melden(zZeilen.Aufklappen(r));
}

void Aufklappliste::Zuklappen(qint64 r)
{
    Melden(zZeilen.Zuklappen(r));
}

void Aufklappliste::UpdateHoehe()
{
    setFixedHeight(static_cast<int>(zZeilen.Hoehe()));
}

void Aufklappliste::KorrigiereZeile(const QString& schluessel, qint64 anzahl)
{
    zZeilen.KorrigiereZeile(schluessel, anzahl);
    setRowCount(static_cast<int>(zZeilen.Anzahl()));
}

void Aufklappliste::mousePressEvent(QMouseEvent* ereignis)
{
    // Every press is claimed, so rows are never selected or edited.
    ereignis->accept();
    if (ereignis->button() != Qt::LeftButton)
        return;
    const QModelIndex zelle = indexAt(ereignis->position().toPoint());
    if (zelle.isValid())
        Melden(zZeilen.Klick(zelle.row()));
}

void Aufklappliste::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    mousePressEvent(ereignis);
}

void Aufklappliste::mouseMoveEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
}

void Aufklappliste::mouseReleaseEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
}

void Aufklappliste::wheelEvent(QWheelEvent* ereignis)
{
    // The list never scrolls, so the content laid over it stays in place.
    ereignis->accept();
}

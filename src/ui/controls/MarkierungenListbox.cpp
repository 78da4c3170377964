/*
 * Edits a marking condition as rows of connective and marking, held in zInhalt. MarkEintragen
 * turns the stored text into rows and MarkString turns the present rows back into text, both
 * through MarkierungsText. In between, a press selects a row and MarkierungEintragen fills it,
 * adding the slots that follow. The widget is also its own painter, and both painting and pressing
 * read the connective from zInhalt to tell "oder" rows apart.
 */
#include "ui/controls/MarkierungenListbox.h"

#include "ui/controls/Bearbeitensperre.h"
#include "ui/core/ListenModell.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace
{
const QString Und = QStringLiteral("und");
const QString Oder = QStringLiteral("oder");
} // namespace

MarkierungenListbox::MarkierungenListbox(QWidget* parent)
    : Listenfeld(parent)
    , zInhalt(new Listeninhalt({{QString()}, {QString()}}, this))
    , zLeeren(new QAction(QStringLiteral("Liste leeren"), this))
{
    SetzeModell(zInhalt);
    SetzeZeichner(this);
    SetzeUeberschriftZeigen(false);
    SpaltenEinpassen();
    SetzeZeilenhoehe(18);
    setFrameShape(QFrame::Box);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(zLeeren, &QAction::triggered, this, &MarkierungenListbox::Leeren);
    addAction(zLeeren);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    Bearbeitensperre::Einrichten(this);
    Init();
}

void MarkierungenListbox::Fuellen(const QList<MarkZeile>& zeilen)
{
    zInhalt->AllesLoeschen();
    for (const MarkZeile& z : zeilen)
        zInhalt->NeueZeile({z.Verknuepfung, z.Markierung});
    scrollToTop();
}

void MarkierungenListbox::SpaltenEinpassen()
{
    // If "oder" measures 20, the sum of 32 is raised to 35; if it measures 30, the column becomes
    // 42 wide.
    const int breite = std::max(35, fontMetrics().horizontalAdvance(Oder) + 12);
    SetzeSpaltenbreiten(QString::number(breite) + QStringLiteral(",*"));
}

void MarkierungenListbox::changeEvent(QEvent* ereignis)
{
    Listenfeld::changeEvent(ereignis);
    if (ereignis->type() == QEvent::FontChange)
        SpaltenEinpassen();
}

void MarkierungenListbox::Init()
{
    // A default MarkZeile is the empty first row of a group, the same row an empty condition
    // gives.
    Fuellen({MarkZeile()});
}

void MarkierungenListbox::MarkEintragen(const QString& bedingung)
{
    Fuellen(MarkierungsText::Zeilen(bedingung));
}

QString MarkierungenListbox::MarkString() const
{
    return MarkierungsText::Text(Zeilen());
}

QList<MarkZeile> MarkierungenListbox::Zeilen() const
{
    QList<MarkZeile> zeilen;
    for (qint64 i = 0; i < zInhalt->Zeilenzahl(); ++i)
        zeilen.append({zInhalt->Zelle(i, Verknuepfung), zInhalt->Zelle(i, Markierung)});
    return zeilen;
}

void MarkierungenListbox::MarkierungEintragen(const QString& text)
{
    const qint64 zeile = AusgewaehlteZeile();
    // Without a selection there is no target, and an "oder" row only separates groups and takes no
    // marking.
    if (zeile < 0 || zInhalt->Zelle(zeile, Verknuepfung) == Oder)
        return;
    // This must be read before the cell is written. Replacing an existing marking adds no rows,
    // since its following slot is already there.
    const bool warLeer = zInhalt->Zelle(zeile, Markierung).isEmpty();
    zInhalt->SetzeZelle(zeile, Markierung, text);
    if (!warLeer)
        return;
    // Filling the single empty row gives four rows: the marking, an empty "und", "oder" and a new
    // empty row. Filling that "und" row next is the other case and puts one more "und" below it,
    // ahead of "oder".
    if (zeile == zInhalt->Zeilenzahl() - 1) {
        zInhalt->NeueZeile({Und, QString()});
        zInhalt->NeueZeile({Oder, QString()});
        zInhalt->NeueZeile({QString(), QString()});
    } else {
        zInhalt->ZeileEinfuegen(zeile + 1, {Und, QString()});
    }
}

void MarkierungenListbox::Leeren()
{
    Init();
    // Init alone stays silent, so filling the list from code raises no Anpassen.
    emit Anpassen();
}

void MarkierungenListbox::mousePressEvent(QMouseEvent* ereignis)
{
    // Alt clears the list wherever it is pressed, below the rows too.
    if (ereignis->button() == Qt::LeftButton && (ereignis->modifiers() & Qt::AltModifier)) {
        ereignis->accept();
        Leeren();
        return;
    }
    // Other buttons stop here and do not reach the base class, so they lead to no cell press.
    if (ereignis->button() != Qt::LeftButton) {
        ereignis->accept();
        return;
    }
    Listenfeld::mousePressEvent(ereignis);
}

void MarkierungenListbox::wheelEvent(QWheelEvent* ereignis)
{
    // Accepting the event without calling the base class also keeps it from travelling on to a
    // parent widget.
    ereignis->accept();
}

bool MarkierungenListbox::CellPressed(qint64 zeile, qint64 spalte, const QPoint&)
{
    if (spalte != Markierung || zInhalt->Zelle(zeile, Verknuepfung) == Oder)
        return false;
    // The selection has to come before the signal, because MarkierungEintragen writes into the
    // selected row.
    ZeileAuswaehlen(zeile);
    emit MenueOeffnen();
    return true;
}

bool MarkierungenListbox::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                                              QStyle::State)
{
    if (zeile >= zInhalt->Zeilenzahl())
        return true;
    const bool gelb = spalte == Markierung && zInhalt->Zelle(zeile, Verknuepfung) != Oder;
    // Yellow marks the cells that react to a press; the condition is the same as in CellPressed.
    g.fillRect(rechteck, gelb ? QColor::fromRgb(0xFFFF00) : QColor(Qt::white));
    return true;
}

bool MarkierungenListbox::PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State)
{
    g.setPen(Qt::black);
    return false;
}

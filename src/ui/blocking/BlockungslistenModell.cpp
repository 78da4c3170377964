/*
 * Shows the blockings held by the controller zSteuerung and keeps no copy, so row count, texts and
 * marker dots are read afresh at each call. A drag starts in mimeData, which reads the keyboard
 * and lets Ziehdaten build either the row data for reordering or the slot data. The controller is
 * held by reference and must outlive the model.
 */
#include "ui/blocking/BlockungslistenModell.h"

#include "ui/blocking/BlockSteuerung.h"

#include <QGuiApplication>
#include <QPainter>

const QString BlockungslistenModell::Slotformat = QStringLiteral("kuvra.blockunginslot");

namespace
{
QList<ListenSpalte> Spalten()
{
    ListenSpalte marke;
    marke.Ueberschrift = QStringLiteral(" ");
    ListenSpalte name;
    name.Ueberschrift = QStringLiteral("Bezeichnung");
    ListenSpalte halbjahr;
    halbjahr.Ueberschrift = QStringLiteral("HJ");
    return {marke, name, halbjahr};
}
} // namespace

BlockungslistenModell::BlockungslistenModell(const BlockSteuerung& steuerung, QObject* parent)
    : ZiehbaresListenModell(Spalten(), parent)
    , zSteuerung(steuerung)
{
}

qint64 BlockungslistenModell::Zeilenzahl() const
{
    // MaxBlockung is the last index, not a count: a value of 2 means three rows.
    return zSteuerung.zAlleBlockungen->MaxBlockung() + 1;
}

QString BlockungslistenModell::Text(qint64 zeile, qint64 spalte) const
{
    const BlockungPtr b = zSteuerung.zAlleBlockungen->Zeigen(zeile);
    if (!b)
        return {};
    // The marker column ends in the default branch with an empty text, since its dot is painted in
    // PaintCellBackground.
    switch (spalte) {
    case Name: return b->Bezeichnung;
    case Halbjahr: return BlockSteuerung::HalbjahrKuerzel(b->Halbjahr);
    default: return {};
    }
}

QStringList BlockungslistenModell::mimeTypes() const
{
    // Both formats are announced, because the keys held decide only at the start of a drag which
    // one it carries.
    return {Zeilenformat, Slotformat};
}

QMimeData* BlockungslistenModell::mimeData(const QModelIndexList& indizes) const
{
    if (indizes.isEmpty())
        return nullptr;
    // The indexes of a selected row differ only in their column, so the first one is enough to
    // name the row.
    return Ziehdaten(indizes.first().row(), QGuiApplication::keyboardModifiers());
}

QMimeData* BlockungslistenModell::Ziehdaten(qint64 zeile, Qt::KeyboardModifiers tasten) const
{
    const BlockungPtr b = zSteuerung.zAlleBlockungen->Zeigen(zeile);
    if (!b)
        return nullptr;
    // Without the Option key the drag only reorders the list; with it, it
    // carries the blocking to a slot and cannot reorder.
    if (!tasten.testFlag(Qt::AltModifier))
        return ZiehbaresListenModell::mimeData({index(int(zeile), 0)});
    auto* daten = new QMimeData();
    // The slot data is made from the row and the half-year of its blocking. The new object passes
    // to the caller.
    daten->setData(Slotformat, BlockSteuerung::SlotDaten(zeile, b->Halbjahr).toUtf8());
    return daten;
}

bool BlockungslistenModell::UmordnenErlaubt() const
{
    // The keys are read at the moment of the call, so they may differ from those the drag began
    // with.
    return !QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
}

bool BlockungslistenModell::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                                                QStyle::State)
{
    if (spalte != Marke)
        return false;
    // The marker column stays white, in the selected row too.
    g.fillRect(rechteck, QColor(255, 255, 255));
    const BlockungPtr b = zSteuerung.zAlleBlockungen->Zeigen(zeile);
    if (b && b->Aktuell) {
        // Save and restore keep the brush, the missing pen and the antialiasing from leaking into
        // cells painted later.
        g.save();
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0, 200, 0));
        g.drawEllipse(QRect(rechteck.left() + 3, rechteck.top() + 5, 7, 7));
        g.restore();
    }
    return true;
}

bool BlockungslistenModell::PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State)
{
    // Only the pen is set here; false leaves drawing the text to the list.
    g.setPen(QColor(0, 0, 0));
    return false;
}

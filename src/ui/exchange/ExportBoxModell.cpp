#include "ui/exchange/ExportBoxModell.h"

#include "core/Feldgrenzen.h"
#include "exchange/ExportBox.h"
#include "exchange/ExportschemaDatei.h"
#include "ui/controls/Bytegrenze.h"

#include <QColor>
#include <QPainter>

namespace
{
QList<ListenSpalte> Spalten(qint64 anzahl)
{
    ListenSpalte spalte;
    spalte.Ausrichtung = Qt::AlignCenter;
    spalte.Typ = ListenSpalte::Art::Bearbeitbar;
    return QList<ListenSpalte>(std::max<qint64>(anzahl, 0), spalte);
}
} // namespace

ExportBoxModell::ExportBoxModell(ExportBox& box, Aenderung aenderung, QObject* parent)
    : ListenModell(Spalten(box.SpaltenAnzahl()), parent)
    , zBox(box)
    , zAenderung(std::move(aenderung))
{
}

qint64 ExportBoxModell::Zeilenzahl() const
{
    return ExportBox::Zeilen;
}

QString ExportBoxModell::Text(qint64 zeile, qint64 spalte) const
{
    return zBox.Zelle(zeile, spalte);
}

bool ExportBoxModell::Bearbeitbar(qint64 zeile, qint64 spalte) const
{
    if (zeile < 0 || zeile > zBox.zTrennLinie || spalte >= zBox.SpaltenAnzahl())
        return false;
    const QString art = zBox.Art(spalte);
    return art == QLatin1String("export") || art == QLatin1String("filterexport");
}

bool ExportBoxModell::TextSetzen(qint64 zeile, qint64 spalte, const QString& text)
{
    if (!Bearbeitbar(zeile, spalte) || !Feldgrenzen::Passt(text, ExportschemaDatei::MaxBytesText))
        return false;
    if (zBox.Zelle(zeile, spalte) == text)
        return true;
    zBox.SetzeZelle(zeile, spalte, text);
    ZelleGeaendert(zeile, spalte);
    if (zAenderung)
        zAenderung(zeile, spalte);
    return true;
}

QColor ExportBoxModell::Farbe(qint64 zeile, qint64 spalte) const
{
    if (zeile == 0)
        return QColor(0, 200, 0);
    if (zeile > zBox.zTrennLinie)
        return QColor(170, 170, 170);
    const QString art = zBox.Art(spalte);
    if (zBox.IstKonverter(spalte))
        return QColor(255, 0, 0);
    if (art == QLatin1String("filterexport"))
        return QColor(255, 170, 170);
    if (art == QLatin1String("fachtabelle") || art == QLatin1String("sprachtabelle") ||
        art == QLatin1String("plantabelle"))
        return QColor(255, 255, 0);
    return QColor(Qt::white);
}

bool ExportBoxModell::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                                          QStyle::State /*zustand*/)
{
    g.fillRect(rechteck, Farbe(zeile, spalte));
    return true;
}

bool ExportBoxModell::PaintCellText(QPainter& g, qint64 /*zeile*/, qint64 /*spalte*/, const QRect& /*rechteck*/,
                                    QStyle::State /*zustand*/)
{
    g.setPen(Qt::black);
    return false;
}

bool ExportBoxModell::CellPressed(qint64 zeile, qint64 spalte, const QPoint& /*punkt*/)
{
    return Gedrueckt && Gedrueckt(zeile, spalte);
}

void ExportBoxModell::CellEditorOpened(qint64 /*zeile*/, qint64 /*spalte*/, QLineEdit& editor)
{
    Bytegrenze::Setzen(editor, ExportschemaDatei::MaxBytesText);
}

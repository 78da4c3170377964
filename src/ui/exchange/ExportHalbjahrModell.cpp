#include "ui/exchange/ExportHalbjahrModell.h"

#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"

#include <QPainter>

namespace
{
QList<ListenSpalte> Spalten()
{
    QList<ListenSpalte> spalten;
    for (int c = 0; c < 9; ++c) {
        ListenSpalte s;
        s.Ausrichtung = Qt::AlignCenter;
        s.Typ = c % 2 == 1 ? ListenSpalte::Art::Ankreuzfeld : ListenSpalte::Art::Text;
        spalten.append(s);
    }
    return spalten;
}
} // namespace

ExportHalbjahrModell::ExportHalbjahrModell(QObject* parent)
    : ListenModell(Spalten(), parent)
{
}

void ExportHalbjahrModell::SetzeHalbjahre(Menge* halbjahre)
{
    zHalbjahre = halbjahre;
    AllesGeaendert();
}

qint64 ExportHalbjahrModell::HalbjahrMax() const
{
    const auto& apo = KUVRADaten::APODaten;
    return apo ? std::min<qint64>(apo->HalbjahrMax(), 6) : 0;
}

qint64 ExportHalbjahrModell::Halbjahr(qint64 zeile, qint64 spalte) const
{
    if (zeile == 0 && spalte == 7)
        return 0;
    if (spalte % 2 != 1 || spalte > 5 || zeile < 0 || zeile > 1)
        return -1;
    const qint64 h = zeile + spalte;
    return h <= HalbjahrMax() ? h : -1;
}

QString ExportHalbjahrModell::Text(qint64 zeile, qint64 spalte) const
{
    if (zeile == 0 && spalte == 8)
        return QStringLiteral("akt");
    if (spalte < 2 || spalte > 6 || spalte % 2 != 0)
        return QString();
    const qint64 h = spalte + zeile - 1;
    const auto& apo = KUVRADaten::APODaten;
    return apo && h <= HalbjahrMax() ? apo->HalbjahrKuerzel(h) : QString();
}

bool ExportHalbjahrModell::Angekreuzt(qint64 zeile, qint64 spalte) const
{
    const qint64 h = Halbjahr(zeile, spalte);
    return h >= 0 && zHalbjahre && zHalbjahre->Enthalten(h);
}

bool ExportHalbjahrModell::AnkreuzenSetzen(qint64 zeile, qint64 spalte, bool angekreuzt)
{
    const qint64 h = Halbjahr(zeile, spalte);
    if (h < 0 || !zHalbjahre)
        return false;
    if (angekreuzt)
        zHalbjahre->Einfuegen(h);
    else
        zHalbjahre->Entnehmen(h);
    ZelleGeaendert(zeile, spalte);
    return true;
}

bool ExportHalbjahrModell::PaintCellBackground(QPainter& g, qint64 /*zeile*/, qint64 /*spalte*/, const QRect& r,
                                               QStyle::State /*zustand*/)
{
    g.fillRect(r, Qt::white);
    return true;
}

bool ExportHalbjahrModell::PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& /*rechteck*/,
                                         QStyle::State /*zustand*/)
{
    g.setPen(Qt::black);
    // A check-box column without a half-year shows no box.
    return spalte % 2 == 1 && Halbjahr(zeile, spalte) < 0;
}

#include "ui/exchange/ExportInhaltsliste.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "ui/core/ListenModell.h"

#include <QPainter>

namespace
{
const QColor kMarke(0x91, 0xB3, 0xD5);
}

ExportInhaltsliste::ExportInhaltsliste(qint64 rubrik, const ExportInhalte::Wahl& wahl, QWidget* parent)
    : Listenfeld(parent)
    , zRubrik(rubrik)
    , zWahl(wahl)
{
    ListenSpalte sichtbar;
    ListenSpalte versteckt;
    versteckt.Versteckt = true;
    zInhalt = new Listeninhalt({sichtbar, versteckt, versteckt, versteckt}, this);
    SetzeModell(zInhalt);
    SetzeZeichner(this);
    SetzeUeberschriftZeigen(false);
    SetzeGitter(false, false);
    SetzeZeilenhoehe(Zeilenhoehe);
    SetzeAuswahl(Auswahl::Keine);
    SetzeSpaltenbreiten(QStringLiteral("*,0,0,0"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setObjectName(QStringLiteral("Inhaltsliste_%1").arg(rubrik));
    hide();
    Fuellen();
}

void ExportInhaltsliste::Fuellen()
{
    zZeilen = ExportInhalte::Zeilen(zRubrik);
    zInhalt->AllesLoeschen();
    for (const auto& z : zZeilen)
        zInhalt->NeueZeile({z.Name, z.Nummer ? QString::number(z.Nummer) : QString()});
    const qint64 sichtbar = ExportInhalte::SichtbareZeilen(zRubrik, zZeilen.size());
    resize(Breite, int(sichtbar * Zeilenhoehe + 2));
}

void ExportInhaltsliste::Zonen(QPainter& g, const QRect& r, qint64 anzahl, const QStringList& texte,
                               const std::function<bool(qint64)>& gewaehlt) const
{
    const int w = width() / int(anzahl);
    for (qint64 k = 0; k < texte.size(); ++k) {
        const int x = r.left() + int(k) * w;
        if (gewaehlt(k))
            g.fillRect(QRect(x, r.top(), w, r.height()), kMarke);
        g.setPen(kMarke);
        g.drawLine(x, r.top(), x, r.bottom());
    }
    g.setPen(Qt::black);
    for (qint64 k = 0; k < texte.size(); ++k)
        g.drawText(QRect(r.left() + int(k) * w, r.top(), w, r.height()), Qt::AlignCenter, texte.at(k));
}

bool ExportInhaltsliste::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r,
                                             QStyle::State /*zustand*/)
{
    if (spalte == 0 && zeile < zZeilen.size()) {
        g.setPen(kMarke);
        g.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    }
    return true;
}

bool ExportInhaltsliste::PaintCellText(QPainter& g, qint64 zeile, qint64 /*spalte*/, const QRect& r,
                                       QStyle::State /*zustand*/)
{
    const qint64 nummer = zeile < zZeilen.size() ? zZeilen.at(zeile).Nummer : 0;
    if (nummer < 997) {
        g.setPen(Qt::black);
        return false;
    }
    if (nummer == 997) {
        Zonen(g, r, 4, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
              [this](qint64 k) { return k == zWahl.Abifach - 1; });
        return true;
    }
    QStringList texte {QStringLiteral("akt")};
    const auto& apo = KUVRADaten::APODaten;
    for (qint64 h = 1; apo && h <= std::min<qint64>(apo->HalbjahrMax(), 6); ++h)
        texte.append(apo->HalbjahrKuerzel(h));
    if (nummer == 999)
        Zonen(g, r, 7, texte, [this](qint64 k) { return zWahl.Semester.Enthalten(k); });
    else
        Zonen(g, r, 7, texte, [this](qint64 k) { return k == zWahl.EinSemester; });
    return true;
}

bool ExportInhaltsliste::CellPressed(qint64 zeile, qint64 /*spalte*/, const QPoint& punkt)
{
    if (Gedrueckt && zeile < zZeilen.size())
        Gedrueckt(zRubrik, zeile, punkt.x());
    return true;
}

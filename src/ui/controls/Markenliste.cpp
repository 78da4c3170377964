/*
 * Feeds and paints a marking list. The model stores no cells: it works out a Darstellung from the
 * marking whenever one is asked for, and the painter fetches it from the same model and passes it
 * to Markenvorschau::Malen. The model refers to the caller's list and the painter to the model, so
 * both must outlive their users. MarklisteEinrichten ties the two to a Listenfeld.
 */
#include "ui/controls/Markenliste.h"

#include "ui/controls/Markenvorschau.h"
#include "ui/core/Listenfeld.h"

#include <QPainter>

Marklistenmodell::Marklistenmodell(const QList<MarkDarstellungPtr>& liste, bool fachliste, QObject* eltern)
    : ListenModell({ListenSpalte(), ListenSpalte(), ListenSpalte(),
                    ListenSpalte {QString(), false, Qt::AlignCenter, ListenSpalte::Art::Text}},
                   eltern)
    , zListe(liste)
    , zFachliste(fachliste)
{
}

Darstellung Marklistenmodell::Zelle(qint64 zeile, qint64 spalte) const
{
    // A null entry still counts in Zeilenzahl, so it shows as an empty row instead of being
    // dereferenced.
    if (zeile < 0 || zeile >= zListe.size() || !zListe.at(zeile))
        return {};
    const MarkDarstellung& d = *zListe.at(zeile);
    switch (spalte) {
    case 1:
        return zFachliste ? Markenvorschau::FachZeichen(d) : Darstellung();
    case 2:
        return Markenvorschau::Name(d, zFachliste);
    case 3:
        return Markenvorschau::Kurszeichen(d);
    default:
        return {};
    }
}

Marklistenhaken::Marklistenhaken(const Marklistenmodell& modell, QColor marke)
    : zModell(modell)
    , zMarke(marke)
{
}

bool Marklistenhaken::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                                          QStyle::State zustand)
{
    if (zeile >= zModell.Zeilenzahl())
        return true;
    if (spalte == 0) {
        g.fillRect(rechteck, Qt::white);
        if (zustand & QStyle::State_Selected) {
            g.setRenderHint(QPainter::Antialiasing);
            g.setPen(Qt::NoPen);
            g.setBrush(zMarke);
            // In a cell whose corner is at 0,0 the dot covers x 3 to 9 and y 5 to 11.
            g.drawEllipse(QRect(rechteck.left() + 3, rechteck.top() + 5, 7, 7));
        }
        return true;
    }
    // The preview cell: its background, and its text in black with the
    // cell's bold, italic and underline.
    Markenvorschau::Malen(g, rechteck, zModell.Zelle(zeile, spalte),
                          spalte == 3 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return true;
}

void MarklisteEinrichten(Listenfeld& liste, Marklistenmodell& modell, Marklistenhaken& haken)
{
    liste.SetzeModell(&modell);
    liste.SetzeZeichner(&haken);
    liste.SetzeSpaltenbreiten(QStringLiteral("20,50,*,55"));
}

#include "ui/controls/Aufklappliste.h"

#include "ui/controls/Steuerbilder.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/ListenModell.h"

#include <QMouseEvent>
#include <QPainter>

namespace
{
enum Spalte { Marke, Titel, Anzahl, Schluessel, Zustand };

// The table over the accordion's rows; the number, key and state are hidden
// columns.
class AufklappTabelle : public ListenModell
{
public:
    AufklappTabelle(const AufklappZeilen& zeilen, QObject* parent)
        : ListenModell({{QString()}, {QString()}, {QString(), true}, {QString(), true}, {QString(), true}}, parent)
        , zZeilen(zeilen)
    {
    }

    qint64 Zeilenzahl() const override { return zZeilen.Anzahl(); }

    QString Text(qint64 zeile, qint64 spalte) const override
    {
        const AufklappZeile z = zZeilen.Zeile(zeile);
        if (!z.IstUeberschrift())
            return {};
        switch (spalte) {
        case Titel: return z.Titel;
        case Anzahl: return QString::number(z.Anzahl);
        case Schluessel: return z.Schluessel;
        case Zustand: return z.Zustand;
        default: return {};
        }
    }

    bool Fett(qint64 zeile, qint64 spalte) const override
    {
        return spalte == Titel && zZeilen.Zeile(zeile).IstUeberschrift();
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
    : Listenfeld(parent)
    , zZeilen(einzel)
    , zTabelle(new AufklappTabelle(zZeilen, this))
{
    Steuerbilder::Registrieren();
    SetzeModell(zTabelle);
    SetzeZeichner(this);
    SetzeUeberschriftZeigen(false);
    SetzeAuswahl(Auswahl::Keine);
    SetzeSpaltenbreiten(QStringLiteral("30,*,0,0,0"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A one-point border: the first row starts one point below the top edge.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    SetzeZeilenhoehe(20);
}

void Aufklappliste::SetzeZeilenhoehe(qint64 hoehe)
{
    zZeilen.SetzeZeilenhoehe(hoehe);
    Listenfeld::SetzeZeilenhoehe(static_cast<int>(hoehe));
}

template <class Aenderung>
void Aufklappliste::Aendern(Aenderung&& aenderung)
{
    QList<AufklappEreignis> ereignisse;
    zTabelle->Neuaufbau([&] { ereignisse = aenderung(); });
    for (const AufklappEreignis& e : ereignisse) {
        if (e.art == AufklappEreignis::Art::Eintragen)
            emit InhalteEintragen(e.Zeile, e.Oben, e.Schluessel);
        else
            emit InhalteLoeschen(e.Zeile, e.Schluessel);
    }
}

void Aufklappliste::Reset()
{
    Aendern([this] {
        zZeilen.Reset();
        return QList<AufklappEreignis>();
    });
}

void Aufklappliste::NeueZeile(const QString& titel, qint64 anzahl, const QString& schluessel, bool offen)
{
    Aendern([&] { return zZeilen.NeueZeile(titel, anzahl, schluessel, offen); });
}

void Aufklappliste::Aufklappen(qint64 r)
{
    Aendern([&] { return zZeilen.Aufklappen(r); });
}

void Aufklappliste::Zuklappen(qint64 r)
{
    Aendern([&] { return zZeilen.Zuklappen(r); });
}

void Aufklappliste::UpdateHoehe()
{
    setFixedHeight(static_cast<int>(zZeilen.Hoehe()));
}

void Aufklappliste::KorrigiereZeile(const QString& schluessel, qint64 anzahl)
{
    Aendern([&] {
        zZeilen.KorrigiereZeile(schluessel, anzahl);
        return QList<AufklappEreignis>();
    });
}

bool Aufklappliste::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State)
{
    // Headings show the bar with their disclosure mark; placeholder rows stay
    // empty for the owner's content. The list's own background never shows.
    const AufklappZeile z = zZeilen.Zeile(zeile);
    if (!z.IstUeberschrift())
        return true;
    const QString bild = spalte == Marke
        ? (z.IstOffen() ? QStringLiteral("LEISTEAUF.JPG") : QStringLiteral("LEISTEZU.JPG"))
        : QStringLiteral("LEISTE1.JPG");
    g.setClipRect(rechteck);
    g.drawPixmap(rechteck.topLeft(), Bildressourcen::Bild(bild));
    return true;
}

bool Aufklappliste::PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State)
{
    g.setPen(Qt::black);
    return false;
}

bool Aufklappliste::CellPressed(qint64 zeile, qint64, const QPoint&)
{
    // Every press is claimed, so rows are never selected or edited.
    Aendern([&] { return zZeilen.Klick(zeile); });
    return true;
}

void Aufklappliste::mousePressEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
    if (ereignis->button() == Qt::LeftButton)
        Listenfeld::mousePressEvent(ereignis);
}

void Aufklappliste::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    // The second press of a double click is a click of its own.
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

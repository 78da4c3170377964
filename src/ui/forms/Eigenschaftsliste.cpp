#include "ui/forms/Eigenschaftsliste.h"

#include "ui/core/ListenModell.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

// The rows of a property list: label, value, the kind of the value cell and
// the state of its check box.
class Eigenschaftsmodell : public ListenModell
{
public:
    struct Zeile
    {
        QString beschriftung;
        QString wert;
        Eigenschaftsliste::Art art = Eigenschaftsliste::Art::Text;
        bool an = false;
        bool pfeil = false;
    };

    explicit Eigenschaftsmodell(QObject* parent)
        : ListenModell({ListenSpalte(), ListenSpalte()}, parent)
    {
    }

    qint64 Zeilenzahl() const override { return qint64(zZeilen.size()); }
    QString Text(qint64 zeile, qint64 spalte) const override
    {
        const Zeile* z = Finde(zeile);
        if (!z || (z->art == Eigenschaftsliste::Art::Ankreuzfeld && spalte == 1))
            return QString();
        return spalte == 0 ? z->beschriftung : spalte == 1 ? z->wert : QString();
    }
    bool Bearbeitbar(qint64 zeile, qint64 spalte) const override
    {
        const Zeile* z = Finde(zeile);
        return z && spalte == 1 && z->art == Eigenschaftsliste::Art::Eingabe;
    }
    bool TextSetzen(qint64 zeile, qint64 spalte, const QString& text) override
    {
        Zeile* z = Finde(zeile);
        if (!z || spalte != 1)
            return false;
        z->wert = text;
        return true;
    }

    const Zeile* Finde(qint64 zeile) const
    {
        return zeile >= 0 && zeile < Zeilenzahl() ? &zZeilen[size_t(zeile)] : nullptr;
    }
    Zeile* Finde(qint64 zeile) { return zeile >= 0 && zeile < Zeilenzahl() ? &zZeilen[size_t(zeile)] : nullptr; }

    void Leeren()
    {
        Neuaufbau([this] { zZeilen.clear(); });
    }
    qint64 Anfuegen(Zeile z)
    {
        const qint64 n = Zeilenzahl();
        ZeilenEinfuegen(n, 1, [&] { zZeilen.push_back(std::move(z)); });
        return n;
    }

private:
    std::vector<Zeile> zZeilen;
};

Eigenschaftsliste::Eigenschaftsliste(QWidget* parent)
    : Listenfeld(parent)
    , zModell(new Eigenschaftsmodell(this))
{
    SetzeModell(zModell);
    SetzeZeichner(this);
    SetzeUeberschriftZeigen(false);
    Listenfeld::SetzeZeilenhoehe(int(Zeilenhoehe));
    SetzeGitter(true, true);
    // The lists never keep a selected row.
    SetzeAuswahl(Auswahl::Keine);
    SetzeSpaltenbreiten(QStringLiteral("120,150"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    // An edit ends once, however the editor closes (Return, the focus
    // leaving, the rows rebuilt); it is applied after the editor has gone,
    // since applying may rebuild the rows.
    connect(this, &Listenfeld::ZelleBearbeitet, this, [this](qint64 zeile, qint64 spalte) {
        if (spalte != 1 || !zInBearbeitung)
            return;
        zInBearbeitung = false;
        QMetaObject::invokeMethod(
            this, [this, zeile] { emit ZellAktion(zeile, 1); }, Qt::QueuedConnection);
    });
    connect(this, &Listenfeld::AuswahlGeaendert, this, [this] {
        if (AusgewaehlteZeile() >= 0)
            AuswahlAufheben();
    });
    hide();
}

void Eigenschaftsliste::Leeren()
{
    zModell->Leeren();
    // A new model content resets the column widths of the view.
    SetzeSpaltenbreiten(QStringLiteral("120,150"));
}

qint64 Eigenschaftsliste::NeueZeile(const QString& beschriftung, const QString& wert, Art art, bool angekreuzt)
{
    return zModell->Anfuegen({beschriftung, wert, art, angekreuzt, false});
}

qint64 Eigenschaftsliste::Zeilenzahl() const
{
    return zModell->Zeilenzahl();
}

QString Eigenschaftsliste::Beschriftung(qint64 zeile) const
{
    const auto* z = zModell->Finde(zeile);
    return z ? z->beschriftung : QString();
}

QString Eigenschaftsliste::Wert(qint64 zeile) const
{
    const auto* z = zModell->Finde(zeile);
    return z ? z->wert : QString();
}

void Eigenschaftsliste::SetzeWert(qint64 zeile, const QString& wert)
{
    if (auto* z = zModell->Finde(zeile)) {
        z->wert = wert;
        zModell->ZelleGeaendert(zeile, 1);
    }
}

bool Eigenschaftsliste::Angekreuzt(qint64 zeile) const
{
    const auto* z = zModell->Finde(zeile);
    return z && z->an;
}

void Eigenschaftsliste::SetzeAngekreuzt(qint64 zeile, bool an)
{
    if (auto* z = zModell->Finde(zeile)) {
        z->an = an;
        zModell->ZelleGeaendert(zeile, 1);
    }
}

Eigenschaftsliste::Art Eigenschaftsliste::ArtVon(qint64 zeile) const
{
    const auto* z = zModell->Finde(zeile);
    return z ? z->art : Art::Text;
}

void Eigenschaftsliste::SetzePfeil(qint64 zeile, bool pfeil)
{
    if (auto* z = zModell->Finde(zeile)) {
        z->pfeil = pfeil;
        zModell->ZelleGeaendert(zeile, 1);
    }
}

void Eigenschaftsliste::WertNeuZeichnen(qint64 zeile)
{
    viewport()->update(ZellRechteck(zeile, 1));
}

void Eigenschaftsliste::HoeheAnpassen()
{
    setFixedHeight(int(Zeilenzahl() * Zeilenhoehe + 2));
}

bool Eigenschaftsliste::WertBearbeiten(qint64 zeile, bool allesWaehlen)
{
    zAllesWaehlen = allesWaehlen;
    const bool offen = ZelleBearbeiten(zeile, 1);
    zAllesWaehlen = true;
    zInBearbeitung = offen;
    return offen;
}

void Eigenschaftsliste::mousePressEvent(QMouseEvent* ereignis)
{
    zTasten = ereignis->modifiers();
    Listenfeld::mousePressEvent(ereignis);
}

void Eigenschaftsliste::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    // The second press of a double click is a press of its own: a check box
    // toggles back. No row is ever left selected.
    mousePressEvent(ereignis);
    AuswahlAufheben();
}

void Eigenschaftsliste::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hinweis)
{
    Listenfeld::closeEditor(editor, hinweis);
    zInBearbeitung = false;
}

bool Eigenschaftsliste::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                                            QStyle::State)
{
    if (zeile < 0 || zeile >= Zeilenzahl())
        return true;
    g.fillRect(rechteck, Qt::white);
    if (Hintergrund)
        Hintergrund(g, zeile, spalte, rechteck);
    return true;
}

bool Eigenschaftsliste::PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r, QStyle::State)
{
    g.setPen(Qt::black);
    const auto* z = zModell->Finde(zeile);
    if (!z || spalte != 1)
        return false;
    if (z->art == Art::Ankreuzfeld) {
        QStyleOptionButton box;
        box.rect = QRect(r.left() + 3, r.top() + (r.height() - 13) / 2, 13, 13);
        box.state = QStyle::State_Enabled | (z->an ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &g);
        return true;
    }
    if (z->pfeil) {
        // The sign of the pop-up menu: a small arrow pointing down at the
        // right end of the cell.
        g.save();
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(80, 80, 80));
        const double x = r.left() + 135;
        const double y = r.top() + 5;
        const QPointF pfeil[3] = {QPointF(x, y + 2), QPointF(x + 10, y + 2), QPointF(x + 5, y + 8)};
        g.drawPolygon(pfeil, 3);
        g.restore();
    }
    return false;
}

bool Eigenschaftsliste::CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt)
{
    if (Gedrueckt && Gedrueckt(zeile, spalte, punkt))
        return true;
    // Labels are never edited; every press is the list's own.
    if (spalte != 1 || zeile < 0 || zeile >= Zeilenzahl())
        return true;
    switch (ArtVon(zeile)) {
    case Art::Ankreuzfeld:
        SetzeAngekreuzt(zeile, !Angekreuzt(zeile));
        emit ZellAktion(zeile, 1);
        break;
    case Art::Eingabe: WertBearbeiten(zeile, true); break;
    case Art::Text: break;
    }
    return true;
}

bool Eigenschaftsliste::CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste)
{
    return Taste && Taste(zeile, spalte, taste);
}

void Eigenschaftsliste::CellEditorOpened(qint64, qint64, QLineEdit& editor)
{
    if (zAllesWaehlen)
        QMetaObject::invokeMethod(
            &editor, [e = &editor] { e->selectAll(); }, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(
            &editor,
            [e = &editor] {
                e->deselect();
                e->end(false);
            },
            Qt::QueuedConnection);
}

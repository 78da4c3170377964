/*
 * Draws a small two-row grid of check boxes and labels and reports presses on the boxes. The texts
 * and box states live in a private model, and the widget is its own cell painter, so painting,
 * queries and presses all read the same cells through Finde. Aufbauen has to run before there is
 * anything to show or tick, and running it again replaces the rows and with them every tick. A
 * press changes the model first and is announced through ZellAktion afterwards.
 */
#include "ui/forms/Halbjahresraster.h"

#include "ui/core/ListenModell.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <array>
#include <vector>

class Halbjahresmodell : public ListenModell
{
public:
    struct Zelle
    {
        QString text;
        bool kasten = false;
        bool an = false;
    };
    using Zeile = std::array<Zelle, Halbjahresraster::Spalten>;

    explicit Halbjahresmodell(QObject* parent)
        : ListenModell(Spaltenliste(), parent)
    {
    }

    qint64 Zeilenzahl() const override { return qint64(zZeilen.size()); }
    QString Text(qint64 zeile, qint64 spalte) const override
    {
        const Zelle* z = Finde(zeile, spalte);
        return z ? z->text : QString();
    }

    const Zelle* Finde(qint64 zeile, qint64 spalte) const
    {
        // Out-of-range positions give nullptr instead of reaching the arrays. Before the first
        // Aufbauen there are no rows, so every lookup ends here, and callers have to test the
        // result.
        if (zeile < 0 || zeile >= Zeilenzahl() || spalte < 0 || spalte >= Halbjahresraster::Spalten)
            return nullptr;
        return &zZeilen[size_t(zeile)][size_t(spalte)];
    }
    Zelle* Finde(qint64 zeile, qint64 spalte)
    {
        // Reuses the range check of the const overload; the cast only takes back the const added
        // for that call.
        return const_cast<Zelle*>(static_cast<const Halbjahresmodell*>(this)->Finde(zeile, spalte));
    }

    void Setzen(std::vector<Zeile> zeilen)
    {
        // The rows are exchanged inside the callback of Neuaufbau, because the row count can
        // change with them, from 0 to 2 on the first fill.
        Neuaufbau([&] { zZeilen = std::move(zeilen); });
    }

private:
    static QList<ListenSpalte> Spaltenliste()
    {
        QList<ListenSpalte> spalten;
        for (qint64 s = 0; s < Halbjahresraster::Spalten; ++s) {
            ListenSpalte sp;
            // Columns 2, 4, 6 and 8 carry the labels and are centred; column 0 and the box columns
            // keep the default alignment.
            if (s % 2 == 0 && s > 0)
                sp.Ausrichtung = Qt::AlignCenter;
            spalten << sp;
        }
        return spalten;
    }

    std::vector<Zeile> zZeilen;
};

Halbjahresraster::Halbjahresraster(QWidget* parent)
    : Listenfeld(parent)
    , zModell(new Halbjahresmodell(this))
{
    SetzeModell(zModell);
    SetzeZeichner(this);
    SetzeUeberschriftZeigen(false);
    SetzeZeilenhoehe(int(Zeilenhoehe));
    SetzeAuswahl(Auswahl::Keine);
    // The narrow box columns are narrower than the style's least section.
    horizontalHeader()->setMinimumSectionSize(1);
    // The first column gives up the points the frame takes, so "akt" shows.
    SetzeSpaltenbreiten(QStringLiteral("14,18,45,18,45,18,45,18,45"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    // The grid starts hidden, so its owner has to show it.
    hide();
}

void Halbjahresraster::Aufbauen(qint64 halbjahre, const std::function<QString(qint64)>& kuerzel)
{
    std::vector<Halbjahresmodell::Zeile> zeilen(2);
    for (qint64 r = 0; r < 2; ++r) {
        // Years while y <= H / 2, compared as a fraction.
        for (qint64 y = 1; 2 * y <= halbjahre && 2 * y < Spalten; ++y) {
            zeilen[size_t(r)][size_t(2 * y - 1)].kasten = true;
            // For y = 2 and r = 1 this asks for half-year 2 * 1 + 1 + 1 = 4 and puts the text in
            // column 4, next to the box in column 3. Without a kuerzel function the boxes appear
            // with empty labels.
            zeilen[size_t(r)][size_t(2 * y)].text = kuerzel ? kuerzel(2 * (y - 1) + r + 1) : QString();
        }
    }
    // Written after the loop so that these two cells win: from 8 half-years on, the loop has
    // already filled columns 7 and 8 for y = 4.
    zeilen[0][7] = {QString(), true, false};
    zeilen[0][8] = {QStringLiteral("akt"), false, false};
    zModell->Setzen(std::move(zeilen));
    // A new model content resets the column widths of the view.
    SetzeSpaltenbreiten(QStringLiteral("14,18,45,18,45,18,45,18,45"));
    // Two rows of 18 and one point of frame at top and bottom make 38; with the scroll bars off, a
    // lower widget would cut off the second row.
    setFixedHeight(int(2 * Zeilenhoehe + 2));
}

bool Halbjahresraster::IstKasten(qint64 zeile, qint64 spalte) const
{
    const auto* z = zModell->Finde(zeile, spalte);
    return z && z->kasten;
}

bool Halbjahresraster::Angekreuzt(qint64 zeile, qint64 spalte) const
{
    const auto* z = zModell->Finde(zeile, spalte);
    return z && z->kasten && z->an;
}

void Halbjahresraster::SetzeAngekreuzt(qint64 zeile, qint64 spalte, bool an)
{
    auto* z = zModell->Finde(zeile, spalte);
    // Label cells and positions outside the grid are ignored silently. ZellAktion is not raised
    // here, so setting a state from code does not look like a press.
    if (!z || !z->kasten)
        return;
    z->an = an;
    zModell->ZelleGeaendert(zeile, spalte);
}

QString Halbjahresraster::Text(qint64 zeile, qint64 spalte) const
{
    return zModell->Text(zeile, spalte);
}

void Halbjahresraster::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    // The second press of a double click toggles again, as a press does.
    mousePressEvent(ereignis);
}

bool Halbjahresraster::PaintCellBackground(QPainter& g, qint64, qint64, const QRect& r, QStyle::State)
{
    g.fillRect(r, Qt::white);
    g.setPen(QColor(0xC0, 0xC0, 0xC0));
    g.drawLine(r.bottomLeft(), r.bottomRight());
    return true;
}

bool Halbjahresraster::PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r, QStyle::State)
{
    g.setPen(Qt::black);
    const auto* z = zModell->Finde(zeile, spalte);
    if (!z || !z->kasten)
        return false;
    QStyleOptionButton box;
    // Centres a 13-point box: in a cell 18 wide and 18 high it starts (18 - 13) / 2 = 2 points
    // from the left and top edges.
    box.rect = QRect(r.left() + (r.width() - 13) / 2, r.top() + (r.height() - 13) / 2, 13, 13);
    box.state = QStyle::State_Enabled | (z->an ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &g);
    return true;
}

bool Halbjahresraster::CellPressed(qint64 zeile, qint64 spalte, const QPoint&)
{
    if (IstKasten(zeile, spalte)) {
        // Toggled before the signal, so a receiver that asks Angekreuzt already gets the new
        // state.
        SetzeAngekreuzt(zeile, spalte, !Angekreuzt(zeile, spalte));
        emit ZellAktion(zeile, spalte);
    }
    return true;
}

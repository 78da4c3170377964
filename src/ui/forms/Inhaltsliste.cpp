/*
 * Builds and paints a list whose rows are either plain names or selectors divided into several
 * cells. AuswahlzellenVon turns the code in a row's second column and the window's current choices
 * into labels and chosen flags, and painting calls it afresh each time. The list therefore keeps
 * no copy of a choice, and a change in the window shows at the next repaint. Presses are passed on
 * to the window, which has to outlive the list because it is held by reference.
 */
#include "ui/forms/Inhaltsliste.h"

#include "document/KUVRADaten.h"
#include "placeholders/Inhaltscodes.h"
#include "rules/APODatei.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/forms/Formularfenster.h"

#include <QKeyEvent>
#include <QPainter>

namespace
{
const QColor kLinie(0x91, 0xB3, 0xD5);

// The abbreviation of a half-year of the course phase; empty for one the
// rule file does not define.
QString Kuerzel(qint64 halbjahr)
{
    // Without loaded rule data the result is empty too, so callers still get their full number of
    // cells, only with blank labels.
    const auto& apo = KUVRADaten::APODaten;
    if (!apo || halbjahr < 1 || halbjahr > apo->HalbjahrMax())
        return {};
    return apo->HalbjahrKuerzel(halbjahr);
}
} // namespace

Auswahlzellen AuswahlzellenVon(const QString& code, const Formularfenster& fenster)
{
    Auswahlzellen z;
    // Text that is not a number converts to 0, which matches no selector code, so the result has
    // no cells.
    const qint64 nummer = code.toLongLong();
    if (nummer == Inhaltscodes::FHRWahl) {
        for (qint64 k = 0; k < 3; ++k) {
            // The three pairs overlap: k = 0 joins half-years 3 and 4, k = 1 joins 4 and 5, k = 2
            // joins 5 and 6. zFHRSemester is the pair's index counted from 0.
            z.Texte << Kuerzel(k + 3) + u'-' + Kuerzel(k + 4);
            z.Gewaehlt << (k == fenster.zFHRSemester);
        }
    } else if (nummer == Inhaltscodes::AbiFachWahl) {
        for (qint64 k = 0; k < 4; ++k) {
            z.Texte << QString::number(k + 1);
            // zAbifach counts from 1, unlike the other choices: a value of 2 marks the cell with k
            // = 1, labelled "2".
            z.Gewaehlt << (k == fenster.zAbifach - 1);
        }
    } else if (nummer == Inhaltscodes::Semesterwahl || nummer == Inhaltscodes::Semestermenge) {
        // "akt" and the six half-years of the course phase.
        for (qint64 k = 0; k < 7; ++k) {
            z.Texte << (k == 0 ? QStringLiteral("akt") : Kuerzel(k));
            // Index 0 is "akt" in both cases; the single choice compares one number, while the set
            // can mark several cells.
            z.Gewaehlt << (nummer == Inhaltscodes::Semesterwahl ? k == fenster.zSemester
                                                                : fenster.zSemesterMenge.Enthalten(k));
        }
    }
    return z;
}

Inhaltsliste::Inhaltsliste(Formularfenster& fenster, qint64 rubrik, QWidget* parent)
    : Listenfeld(parent)
    , zFenster(fenster)
    , zRubrik(rubrik)
{
    setObjectName(QStringLiteral("Inhaltsliste"));
    zZeilen = Entwurf::Spalten(this, {QString(), QString(), QString(), QString()}, QStringLiteral("*,0,0,0"));
    SetzeZeichner(this);
    SetzeUeberschriftZeigen(false);
    SetzeZeilenhoehe(kZeilenhoehe);
    SetzeGitter(false, false);
    SetzeAuswahl(Auswahl::Keine);
    SetzeAufklappbar(rubrik == 8);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFont(Entwurf::Systemschrift());
    hide();
}

void Inhaltsliste::keyPressEvent(QKeyEvent* ereignis)
{
    // Accepting the key without calling the base class keeps it from the view's own key handling
    // and from the parent widget.
    ereignis->accept();
}

bool Inhaltsliste::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r, QStyle::State)
{
    g.fillRect(r, Qt::white);
    // The row line is drawn in the one visible column only; the others have width 0.
    if (spalte == 0 && zeile >= 0 && zeile < zZeilen->Zeilenzahl()) {
        g.setPen(kLinie);
        g.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    }
    return true;
}

bool Inhaltsliste::PaintCellText(QPainter& g, qint64 zeile, qint64, const QRect& r, QStyle::State)
{
    // The code is read from column 1 whichever column is being painted. A row without selector
    // cells returns false below and is not drawn here.
    const Auswahlzellen zellen = AuswahlzellenVon(zZeilen->Zelle(zeile, 1), zFenster);
    g.setPen(Qt::black);
    if (zellen.Texte.isEmpty())
        return false;
    // Cells of a whole number of points from the left edge; the rest of the
    // width stays at the right.
    const int n = int(zellen.Texte.size());
    // Whole-number division: a viewport 200 wide with 7 cells gives w = 28, and 4 points stay
    // over.
    const int w = viewport()->width() / n;
    g.setPen(kLinie);
    for (int k = 0; k < n; ++k)
        g.drawLine(r.left() + k * w, r.top(), r.left() + k * w, r.bottom());
    // The fills come after the dividing lines and before the texts; filled later, they would cover
    // the labels. Fill and lines share one colour, so neighbouring chosen cells run together.
    for (int k = 0; k < n; ++k) {
        if (zellen.Gewaehlt.at(k))
            g.fillRect(QRect(r.left() + k * w, r.top(), w, r.height()), kLinie);
    }
    g.setPen(Qt::black);
    for (int k = 0; k < n; ++k)
        g.drawText(QRect(r.left() + k * w, r.top(), w, r.height()), Qt::AlignCenter, zellen.Texte.at(k));
    return true;
}

bool Inhaltsliste::CellPressed(qint64 zeile, qint64, const QPoint& punkt)
{
    // Only the x position is handed on, not a cell index, so the window's division of the row has
    // to match the cell widths used in PaintCellText.
    return zFenster.Inhaltsliste_CellPressed(zRubrik, zeile, punkt.x());
}

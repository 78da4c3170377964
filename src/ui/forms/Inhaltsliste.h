#pragma once

#include "ui/core/ListenZeichner.h"
#include "ui/core/Listenfeld.h"

#include <QList>
#include <QStringList>

class Formularfenster;
class Listeninhalt;

// What a selector row of the content tree shows: one label per cell, and
// which cells are chosen. Codes "996" (FHR pairs), "997" (Abitur subjects),
// "998" (one half-year) and "999" (several half-years); no cells for any
// other code.
struct Auswahlzellen
{
    QStringList Texte;
    QList<bool> Gewaehlt;
};
Auswahlzellen AuswahlzellenVon(const QString& code, const Formularfenster& fenster);

// The list of one placeholder category on the tab "Bausteine": four columns,
// the name shown and, hidden, the entry number or selector code, and for a
// folder of check lists the members' identifiers and names. Its rows act
// like buttons: a press hands its row to the window, nothing is ever
// selected and typed keys do nothing.
class Inhaltsliste : public Listenfeld, private ListenZeichner
{
    Q_OBJECT
public:
    Inhaltsliste(Formularfenster& fenster, qint64 rubrik, QWidget* parent);

    qint64 Rubrik() const { return zRubrik; }
    Listeninhalt& Zeilen() const { return *zZeilen; }

    static constexpr int kZeilenhoehe = 18;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;

    Formularfenster& zFenster;
    qint64 zRubrik;
    Listeninhalt* zZeilen;
};

#pragma once

#include "rules/Darstellung.h"
#include "rules/MarkDarstellung.h"
#include "ui/core/ListenModell.h"
#include "ui/core/ListenZeichner.h"

#include <QColor>
#include <QList>

#include <utility>

// The rows of one marking list, read from the working copies of whoever
// shows it (the marking dialog of a form, the settings' marking pane):
// column 0 the selection dot, 1 the subject characters (subject list only),
// 2 the name, 3 the course character, centred.
class Marklistenmodell : public ListenModell
{
public:
    Marklistenmodell(const QList<MarkDarstellungPtr>& liste, bool fachliste, QObject* eltern);

    qint64 Zeilenzahl() const override { return zListe.size(); }
    QString Text(qint64 zeile, qint64 spalte) const override { return Zelle(zeile, spalte).Zeichen; }

    // The preview of one cell; plain and empty outside the list.
    Darstellung Zelle(qint64 zeile, qint64 spalte) const;

    // Rebuilds the rows after the copies were refilled, inside aenderung.
    template <class Aenderung>
    void Neu(Aenderung&& aenderung)
    {
        Neuaufbau(std::forward<Aenderung>(aenderung));
    }
    void Neu()
    {
        Neuaufbau([] { });
    }

private:
    const QList<MarkDarstellungPtr>& zListe;
    bool zFachliste;
};

// Paints each row as the preview of its style. The list shows no highlight
// and no row colours of its own: the selected row is marked by a dot in
// column 0 alone (blue in the subject list, red in the course list).
class Marklistenhaken : public ListenZeichner
{
public:
    Marklistenhaken(const Marklistenmodell& modell, QColor marke);

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    // The preview has drawn the text with the background.
    bool PaintCellText(QPainter&, qint64, qint64, const QRect&, QStyle::State) override { return true; }

private:
    const Marklistenmodell& zModell;
    QColor zMarke;
};

class Listenfeld;

// Gives the list its rows and painter and the four columns (dot, subject
// characters, name, course character); the name column gives up the room of
// a scroll bar, so the course character stays in view.
void MarklisteEinrichten(Listenfeld& liste, Marklistenmodell& modell, Marklistenhaken& haken);

#pragma once

#include <QList>
#include <QPair>
#include <QRect>
#include <QWidget>

class VorgabenDaten;

// One pane of the defaults window "Vorgaben - Daten", a page of its page
// panel. Shown, a pane fills its controls from the document (Init); asked to
// save (Speichern, asking first when told to), it writes its working copy back
// and answers whether the window may leave it: false keeps the pane, the
// window and the document open. A pane without controls yet holds nothing to
// save.
class VorgabenDatenSeite : public QWidget
{
    Q_OBJECT
public:
    VorgabenDatenSeite(VorgabenDaten& fenster, QWidget* parent);

    virtual void Init() { }
    virtual bool Speichern(bool fragen);

protected:
    // Places a control by page coordinates in points and names it; a control
    // anchored at the bottom grows with the window's height.
    template <class W>
    W* Platz(W* steuerelement, const char* name, const QRect& ort, bool untenVerankert = false)
    {
        PlatzSetzen(steuerelement, name, ort, untenVerankert);
        return steuerelement;
    }
    void PlatzSetzen(QWidget* steuerelement, const char* name, const QRect& ort, bool untenVerankert);
    // A control anchored at the bottom only: it keeps its size and moves with
    // the page's bottom edge.
    void UntenHalten(QWidget* steuerelement);
    void resizeEvent(QResizeEvent* ereignis) override;

    VorgabenDaten& Fenster;

private:
    // The controls anchored at the bottom, with their distance to the
    // page's bottom edge in the design.
    QList<QPair<QWidget*, int>> zUnten;
    QList<QPair<QWidget*, int>> zUntenFest;
};

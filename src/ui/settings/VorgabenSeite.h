#pragma once

#include "ui/settings/Sicherung.h"

#include <QRect>
#include <QWidget>

#include <functional>

class Listenfeld;
class VorgabenProgramm;

// One pane of the settings window, a page of its page panel: it fills its
// controls from the document (Init), and writes the edits back when it is
// left or saved (Speichern), asking first when told to; Speichern answers
// whether the pane may be left: false ("Abbrechen", a field to mend) keeps
// the window on it and stops the switch or the closing. Only the pane on
// screen holds edits; the frame calls its pane by page number.
class VorgabenSeite : public QWidget
{
    Q_OBJECT
public:
    VorgabenSeite(VorgabenProgramm& fenster, QWidget* parent);

    virtual void Init() = 0;
    virtual bool Speichern(bool fragen) = 0;
    // The lists of the pane, which take nothing to the clipboard.
    virtual QList<Listenfeld*> Listen() const { return {}; }
    // The pane's own enabling of the menu items, run while it is on screen
    // after the window's.
    virtual void Menueereignis() { }

protected:
    // Places a control by the window's content-area coordinates in points
    // (pages fill the content area, so they are page coordinates), whatever
    // group box holds it, and names it.
    template <class W>
    W* Platz(W* steuerelement, const char* name, const QRect& ort)
    {
        PlatzSetzen(steuerelement, name, ort);
        return steuerelement;
    }
    void PlatzSetzen(QWidget* steuerelement, const char* name, const QRect& ort);
    // The end of a save that came to ergebnis, as Speichern answers it: after
    // "Abbrechen" the window keeps the pane (false); otherwise the pane may be
    // left and holds no edit, refilled from the document first after "Nein"
    // when fuellen is given.
    bool Gesichert(Sicherung ergebnis, const std::function<void()>& fuellen = {});

    VorgabenProgramm& Fenster;
};

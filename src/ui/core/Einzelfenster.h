#pragma once

#include <QPointer>

// The one instance of a window of which at most one is open at a time. The
// window deletes itself when it closes (Nachrichtenfenster), which clears the
// pointer, so the next request builds it afresh.
template <class Fenster>
class Einzelfenster
{
public:
    // The open window, or a new one when none is open.
    static Fenster* Holen()
    {
        if (Offen().isNull())
            Offen() = new Fenster();
        return Offen().data();
    }
    // The open window; nullptr when none is open.
    static Fenster* Vorhanden() { return Offen().data(); }

private:
    static QPointer<Fenster>& Offen()
    {
        static QPointer<Fenster> offen;
        return offen;
    }
};

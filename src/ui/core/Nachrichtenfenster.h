#pragma once

#include "core/Nachrichtenempfaenger.h"

#include <QMainWindow>

class FensterMenueAnsicht;
class QCloseEvent;

// The base of every window that shows or edits document data. It registers
// with the message centre when it is built, which gives it a registry position
// (FensterIndex) and an entry in the Window menu, shows that menu in its own
// menu bar, and deregisters exactly once when it closes. Derived windows
// override the receivers of the messages they care about and refuse a close in
// Event_CancelClosing; the closing itself is the base's.
//
// A closed window is gone: it deletes itself once closed.
class Nachrichtenfenster : public QMainWindow, public Nachrichtenempfaenger
{
    Q_OBJECT
public:
    // The window is registered with the title it is given here. A window
    // that retitles itself later calls Nachrichtenzentrum::FensterTitelAendern
    // with its FensterIndex.
    explicit Nachrichtenfenster(const QString& titel, QWidget* parent = nullptr);
    ~Nachrichtenfenster() override;

    // The close command "AblageSchliessen": closes the window and reports the
    // command as not handled.
    bool AblageSchliessen();

    QString FensterTitel() const override;
    void FensterNachVorne() override;
    bool FensterSchliessen(bool erzwingen) override;

    FensterMenueAnsicht* Fenstermenue() const { return zFensterMenue; }

    // Whether the application is quitting, as passed to Event_CancelClosing;
    // the application shell sets it while it quits.
    static void SetzeAnwendungWirdBeendet(bool beendet);

    // Closes every window of the application, message windows and others,
    // until none is left; a window that refuses is closed without asking again
    // (message windows) or hidden. Installed as the message centre's closer.
    static void AlleAnwendungsfensterSchliessen();

protected:
    // The window's veto: true keeps it open. Not asked when the close is forced.
    virtual bool Event_CancelClosing(bool anwendungWirdBeendet);

    // The closing event deregisters the window; derived windows use
    // Event_CancelClosing instead.
    void closeEvent(QCloseEvent* ereignis) final;

private:
    FensterMenueAnsicht* zFensterMenue = nullptr;
    bool zErzwungen = false;
};

#pragma once

#include "ui/settings/Vorgabenrahmen.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class AllgemeinSeite;
class FaecherSeite;
class LernabschnittSeite;
class MailSeite;
class MarkierungenSeite;
class PasswortSeite;
class PortavoSeite;
class StundenplanSeite;
class QAction;
class StundenSeite;
class VorgabenSeite;

// The program settings window "Einstellungen": nine panes of the settings
// the open document keeps for the whole school, one at a time, chosen with the
// toolbar. A pane reads the document whenever it is shown and writes its
// edits only when it is saved; leaving a changed pane (another pane, closing
// the window, closing the document) asks whether to save it, and its
// "Abbrechen" stops the switch or the closing with the edits kept. At most
// one is open (Einzelfenster<VorgabenProgramm>), and only while a document is
// open.
class VorgabenProgramm : public Vorgabenrahmen
{
    Q_OBJECT
public:
    // The pages of the panel, in toolbar order.
    enum Seite : qint64 {
        Allgemein = 0,
        Lernabschnitte = 1,
        Fach = 2,
        Stunden = 3,
        Markierung = 4,
        Plan = 5,
        Passwort = 6,
        Portavo = 7,
        Mail = 8,
    };

    VorgabenProgramm();

    // Shows the pane button of the item name pressed and the others released;
    // any other name changes nothing.
    void ToolbarToggle(const QString& name);
    // Saves the pane on screen (the password pane always asks), with the text
    // of a cell still being edited; true when the pane may be left.
    bool Speichern(bool fragen) override;
    // Turns to the pane, as a click on its button does: the pane on screen
    // is saved first, and one that may not be left keeps the window on it.
    void ZeigeSeite(Seite seite);
    void ZeigeFaecherauswahl() { ZeigeSeite(Fach); }
    void ZeigeStundenzahl() { ZeigeSeite(Stunden); }

    // Refreshes the timetable pane's plan versions while it is on screen.
    void MStundenplanGeaendert(qint64 halbjahr) override;

    // The page panel's page-changed event: the pane turned to is filled.
    void PagePanelEinstellungen_PanelChanged(qint64 seite);

    QAction* zToolAllgemein = nullptr;
    QAction* zToolLernabschnitte = nullptr;
    QAction* zToolFach = nullptr;
    QAction* zToolStunden = nullptr;
    QAction* zToolMarkierung = nullptr;
    QAction* zToolPlan = nullptr;
    QAction* zToolPasswort = nullptr;
    QAction* zToolPortavo = nullptr;
    QAction* zToolMail = nullptr;

    AllgemeinSeite* SeiteAllgemein = nullptr;
    LernabschnittSeite* SeiteLernabschnitte = nullptr;
    FaecherSeite* SeiteFaecher = nullptr;
    StundenSeite* SeiteStunden = nullptr;
    MarkierungenSeite* SeiteMarkierungen = nullptr;
    PasswortSeite* SeitePasswort = nullptr;
    StundenplanSeite* SeitePlan = nullptr;
    PortavoSeite* SeitePortavo = nullptr;
    MailSeite* SeiteMail = nullptr;
    VorgabenSeite* SeiteZeigen(qint64 seite) const;

protected:
    // Closes the cell editors of the pane on screen, their text taken over.
    void EingabenAbschliessen() override;

private:
    void ToolbarInit();
    void ToolbarWerkzeuge_Pressed(QAction* item);

    QList<VorgabenSeite*> zSeiten;
};

#pragma once

#include "ui/settings/Listenhaken.h"
#include "ui/settings/Stundenangebot.h"
#include "ui/settings/VorgabenSeite.h"

class Listenfeld;
class QLabel;
class Stundenliste;

// Page 3 of the settings window: the weekly hours of every subject of the
// upper-stage offer as basic and as advanced course, and whether the
// advanced course is offered. The list is the pending edit; it is built from
// the rule data whenever the pane is shown.
class StundenSeite : public VorgabenSeite
{
    Q_OBJECT
public:
    StundenSeite(VorgabenProgramm& fenster, QWidget* parent);

    void Init() override;
    bool Speichern(bool fragen) override;
    QList<Listenfeld*> Listen() const override { return {StundenListe}; }

    // The hours as the list shows them.
    Stundenangebot Angebot() const;

    Listenfeld* StundenListe = nullptr;
    Stundenliste* StundenInhalt = nullptr;
    QLabel* Label4 = nullptr;

private:
    // Fills the list with the stored hours; the window is unchanged after.
    void Fuellen();
    bool StundenListe_CellPressed(qint64 zeile, qint64 spalte);
    void StundenListe_CellAction(qint64 zeile, qint64 spalte);

    Listenhaken zHaken;
};

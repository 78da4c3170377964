#pragma once

#include "ui/settings/Fachangebot.h"
#include "ui/settings/Listenhaken.h"
#include "ui/settings/VorgabenSeite.h"

class Listenfeld;
class Listeninhalt;

// Page 2 of the settings window: the school's subject offer per upper-stage
// half-year and the lower stage's foreign languages ("Sek I"). The check
// boxes of the two lists are the pending edit; they are built from the rule
// data whenever the pane is shown, and again when its save is refused.
class FaecherSeite : public VorgabenSeite
{
    Q_OBJECT
public:
    FaecherSeite(VorgabenProgramm& fenster, QWidget* parent);

    void Init() override;
    bool Speichern(bool fragen) override;
    QList<Listenfeld*> Listen() const override { return {FaecherListe, Sprachenliste}; }

    // Every half-year box of the row is checked.
    bool alleAn(qint64 zeile) const;
    // The offer as the lists show it.
    Fachangebot Angebot() const;

    Listenfeld* FaecherListe = nullptr;
    Listenfeld* Sprachenliste = nullptr;
    Listeninhalt* FaecherInhalt = nullptr;
    Listeninhalt* SprachenInhalt = nullptr;

private:
    bool FaecherListe_CellPressed(qint64 zeile, qint64 spalte);
    bool Sprachenliste_CellPressed(qint64 zeile, qint64 spalte);
    void CellAction(qint64 spalte);
    // Builds both lists from the rule data, the pane unchanged.
    void Fuellen();
    qint64 HalbjahrMax() const;

    Listenhaken zFaecherHaken;
    Listenhaken zSprachenHaken;
};

#pragma once

#include "ui/core/Nachrichtenfenster.h"

#include <memory>

class Drucker;
class EinfacheTabelle;
class QListWidget;
class QPushButton;
class Tabellendaten;

// The choice of a year-group list template: "Zeigen" opens a year-group
// window for it, "Drucken" prints its list. The window stays open between
// confirmations until "Beenden" or until the list templates are saved.
class Jahrgangslistenauswahl : public Nachrichtenfenster
{
    Q_OBJECT
public:
    Jahrgangslistenauswahl(std::shared_ptr<Tabellendaten> vorlagen, bool drucken);
    ~Jahrgangslistenauswahl() override;

    QListWidget* Liste() const { return Tabellenuebersicht; }
    QPushButton* OK() const { return butOK; }
    QPushButton* Abbrechen() const { return butAbbrechen; }
    const std::shared_ptr<EinfacheTabelle>& Gewaehlt() const { return zTabellenstruktur; }

    void UpdateTabellenuebersicht();
    void MListenGeaendert() override;

    // The confirmation: shows a window, or prints after page setup and print dialog.
    void butOK_Pressed();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void Drucken();

    bool zDrucken = false;
    std::shared_ptr<EinfacheTabelle> zTabellenstruktur;
    std::shared_ptr<Tabellendaten> zTabellen;
    std::unique_ptr<Drucker> zDrucker;
    QListWidget* Tabellenuebersicht = nullptr;
    QPushButton* butAbbrechen = nullptr;
    QPushButton* butOK = nullptr;
};

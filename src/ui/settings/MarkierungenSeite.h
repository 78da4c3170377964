#pragma once

#include "ui/settings/LeereSeite.h"

class Listenfeld;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QWidget;

// Page 4 of the settings window: the display styles of the markings. Its
// controls stand in place; their lists and styles are filled by the markings
// pane's own steps, until then every style control is disabled.
class MarkierungenSeite : public LeereSeite
{
    Q_OBJECT
public:
    MarkierungenSeite(VorgabenProgramm& fenster, QWidget* parent);

    QList<Listenfeld*> Listen() const override { return {FachMarkListe, KursMarkListe}; }

    Listenfeld* FachMarkListe = nullptr;
    Listenfeld* KursMarkListe = nullptr;
    QGroupBox* GroupDarstellung = nullptr;
    QCheckBox* CheckFach = nullptr;
    QCheckBox* CheckKurse = nullptr;
    QGroupBox* FGroupZeichen = nullptr;
    QCheckBox* FCheckZeichen = nullptr;
    QLineEdit* FEditZeichen = nullptr;
    QGroupBox* KGroupZeichen = nullptr;
    QCheckBox* KCheckZeichen = nullptr;
    QLineEdit* KEditZeichen = nullptr;
    QGroupBox* GroupStil = nullptr;
    QCheckBox* Checkfett = nullptr;
    QCheckBox* CheckKursiv = nullptr;
    QCheckBox* CheckUnterstrichen = nullptr;
    QCheckBox* CheckKlammer = nullptr;
    QGroupBox* GroupFarbe = nullptr;
    QCheckBox* Checkfarbe = nullptr;
    QWidget* Farbe = nullptr;
};

#pragma once

#include "settings/GesamtlisteEinstellungen.h"

#include <QDialog>
#include <QPointer>
#include <QtGlobal>

#include <array>

class Gesamtliste;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;

// The modal dialog that chooses what an overall list shows: the half-year or
// half-years, performance and organisation data, the sorting, the font and
// the grid lines. It edits a copy of the settings of the list it was opened
// from, or of the document default when it was opened from the menu, and
// ends with "Anzeigen" (show them), "Speichern" (also make them the
// document default) or "Abbrechen". It is no message window.
class GesamtlisteEinstellen : public QDialog
{
    Q_OBJECT
public:
    // On a copy of the document default; "Anzeigen" opens a new list.
    GesamtlisteEinstellen();
    // On a copy of the list's settings; "Anzeigen" re-sets that list.
    GesamtlisteEinstellen(const GesamtlisteEinstellungen& einstellung, Gesamtliste* fenster);

    // The settings being edited.
    const GesamtlisteEinstellungen& Einstellung() const { return zEinstellung; }

    QCheckBox* CheckBlocknummern() const { return zCheckBlocknummern; }
    QCheckBox* CheckKursnummern() const { return zCheckKursnummern; }
    QCheckBox* CheckNoten() const { return zCheckNoten; }
    QGroupBox* GroupNoten() const { return zGroupNoten; }
    QRadioButton* RadioNoten() const { return zRadioNoten; }
    QRadioButton* RadioPunkte() const { return zRadioPunkte; }
    QCheckBox* CheckMarkierungen() const { return zCheckMarkierungen; }
    QStackedWidget* PagePanelHalbjahre() const { return zPagePanel; }
    // The members 0 to 5 (half-years 1 to 6); nullptr for any other index.
    QRadioButton* RadioSemester(qint64 i) const;
    QCheckBox* CheckHalbjahr(qint64 i) const;
    QPushButton* PushCancel() const { return zPushCancel; }
    QPushButton* PushAnzeigen() const { return zPushAnzeigen; }
    QPushButton* PushSpeichern() const { return zPushSpeichern; }
    QRadioButton* RadioFaecher() const { return zRadioFaecher; }
    QRadioButton* RadioBloecke() const { return zRadioBloecke; }
    QToolButton* BevelSchriftArt() const { return zBevelSchriftArt; }
    QToolButton* BevelSchriftGroesse() const { return zBevelSchriftGroesse; }
    QCheckBox* CheckHorizontal() const { return zCheckHorizontal; }
    QCheckBox* CheckVertikal() const { return zCheckVertikal; }

    // The menu items chosen by text (as a click on the item would).
    void SchriftArtWaehlen(const QString& text);
    void SchriftGroesseWaehlen(const QString& text);

    void PushAnzeigen_Pressed();
    void PushSpeichern_Pressed();
    void PushCancel_Pressed();

private:
    void Aufbauen();
    void Eintragen();
    void HalbjahreAnzeigen();
    void OrgaDatenAnpassen();
    void Haekchen(QMenu* menue, const QString& text);
    // Shows the settings in the list it was opened from, or in a new list.
    void Uebergeben();

    void RadioSemester_ValueChanged(qint64 i, bool an);
    void CheckHalbjahr_ValueChanged(qint64 i, bool an);

    QPointer<Gesamtliste> zFenster;
    GesamtlisteEinstellungen zEinstellung;
    bool zInit = false;

    QCheckBox* zCheckBlocknummern = nullptr;
    QCheckBox* zCheckKursnummern = nullptr;
    QCheckBox* zCheckNoten = nullptr;
    QGroupBox* zGroupNoten = nullptr;
    QRadioButton* zRadioNoten = nullptr;
    QRadioButton* zRadioPunkte = nullptr;
    QCheckBox* zCheckMarkierungen = nullptr;
    QStackedWidget* zPagePanel = nullptr;
    std::array<QRadioButton*, 6> zRadioSemester {};
    std::array<QCheckBox*, 6> zCheckHalbjahr {};
    QPushButton* zPushCancel = nullptr;
    QPushButton* zPushAnzeigen = nullptr;
    QPushButton* zPushSpeichern = nullptr;
    QRadioButton* zRadioFaecher = nullptr;
    QRadioButton* zRadioBloecke = nullptr;
    QToolButton* zBevelSchriftArt = nullptr;
    QToolButton* zBevelSchriftGroesse = nullptr;
    QCheckBox* zCheckHorizontal = nullptr;
    QCheckBox* zCheckVertikal = nullptr;
};

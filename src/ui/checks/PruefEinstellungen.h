#pragma once

#include "core/Menge.h"
#include "ui/core/Nachrichtenfenster.h"

#include <QtGlobal>

#include <memory>

class APOGost;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The check settings ("Prüfen"): one regulation version of the loaded rule
// file, any of the students who follow it, one of its offered check lists and
// whether hints are shown. "Prüfung starten" opens one more check-run window
// each time and keeps every choice. At most one instance exists: Instanz()
// returns it, building a fresh one when none is open.
//
// The check-list tree groups lists named "Gruppe/Teil[/...]" under one group
// row per run of equal group texts; a group row carries its members' texts
// and identifiers as two set texts and chooses nothing itself.
class PruefEinstellungen : public Nachrichtenfenster
{
    Q_OBJECT

public:
    // The open instance, or a new one in its initial state.
    static PruefEinstellungen* Instanz();
    // The open instance, nullptr when none is open.
    static PruefEinstellungen* Offen();

    // Roles of the tree rows: the hidden member cell and identifier cell.
    static constexpr int MitgliederRolle = Qt::UserRole + 1;
    static constexpr int KennungRolle = Qt::UserRole + 2;
    // Role of the student rows: the internal number.
    static constexpr int SchuelerRolle = Qt::UserRole;

    void ErzeugePruefSchuelerListe();
    void ErzeugePruefungenListe();
    // The internal numbers of the selected students, top to bottom.
    MengePtr ErmittlePruefSchueler() const;
    void PushAlle_Pressed();
    void PruefungStarten_Pressed();

    qint64 GewaehltePruefung() const { return zID; }
    std::shared_ptr<APOGost> AktuelleAPO() const { return zAktuelleAPO; }

    QComboBox* popAktuelleAPO() const { return zPop; }
    QListWidget* PruefSchuelerListe() const { return zSchuelerListe; }
    QTreeWidget* PruefungenListe() const { return zPruefungen; }
    QCheckBox* CheckBoxMitWarnung() const { return zMitWarnung; }
    QPushButton* PruefungStarten() const { return zStarten; }
    QPushButton* Beenden() const { return zBeenden; }

    void MSchuelerGeaendert(qint64 alt, qint64 neu) override;
    void MSchuelerLoeschen(const Menge& schueler) override;
    void MSchuelerAPOGeaendert(const Menge& schueler) override;
    void MAPODateiGeaendert() override;
    void MSchuelerImportiert(const Menge& schueler) override;

private:
    explicit PruefEinstellungen(QWidget* parent = nullptr);

    void PopupFuellen();
    void VersionGewaehlt(int index);
    void SchuelerNeuAufbauenMitAuswahl();
    void ZeileGedrueckt(QTreeWidgetItem* zeile);
    void AuswahlGeaendert();
    void GruppeAufgeklappt(QTreeWidgetItem* zeile);
    void GruppeZugeklappt(QTreeWidgetItem* zeile);
    void MenueEinstellen();
    static bool IstGruppe(const QTreeWidgetItem* zeile);

    std::shared_ptr<APOGost> zAktuelleAPO;
    qint64 zID = 0;
    QTreeWidgetItem* zAktiveZeile = nullptr;
    bool zFuellen = false;

    QComboBox* zPop = nullptr;
    QListWidget* zSchuelerListe = nullptr;
    QTreeWidget* zPruefungen = nullptr;
    QCheckBox* zMitWarnung = nullptr;
    QPushButton* zBeenden = nullptr;
    QPushButton* zStarten = nullptr;
    QPushButton* zAlle = nullptr;
};

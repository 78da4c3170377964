#pragma once

#include "ui/student/SchuelerSeite.h"

class Menge;
class Prueftextfeld;
class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The tab "Prüfen": the check lists of the student's regulation version as
// a two-level tree (lists named "group/member" under their group), the check
// of the copy against the chosen lists, the coloured results with or without
// hints, the button of the coupled check window and the print of the
// results. The page works on the copy it was last shown; the results live in
// the copy (its recorded lists and failed checks), so the tree and the text
// are views of them. The student window and the forecast window use it, each
// over its own copy; the coupled window is the owner's.
class PruefenSeite : public SchuelerSeite
{
    Q_OBJECT
public:
    PruefenSeite(const bool& initLaeuft, QWidget* parent = nullptr);

    // Rebuilds the tree (the recorded lists selected) and the result text.
    void Zeigen(Schueler& schueler) override;
    // Prints the copy's stored results.
    void Drucken(Drucker& drucker, Schueler& schueler) override;

    void UpdatePruefungsauswahl();
    void UpdatePruefErgebnisse();
    // "Prüfen": checks the selected lists afresh; false when none is selected.
    bool AuswahlPruefen();
    // Checks the lists of the set afresh, shows the results and reports the run.
    void Pruefen(const Menge& listen);

    // The owner's button of the coupled check window: pressed, and captioned
    // "Prüffenster schließen", while that window is open.
    void PrueffensterZustand(bool offen);

    QTreeWidget* PruefungsAuswahl() const { return zAuswahl; }
    Prueftextfeld* Pruefergebnisse() const { return zErgebnisse; }
    QPushButton* ButPruefungStart() const { return zStart; }
    QCheckBox* CheckBoxMitWarnung() const { return zMitWarnung; }
    QPushButton* BevelPrueffenster() const { return zPrueffenster; }

    // The colour of the rows of lists recorded as run.
    static const QColor GeprueftFarbe;

signals:
    // A check ran on the copy (its results and its base data changed).
    void PruefungGelaufen();
    // The coupled window's button was pressed; its new pressed state.
    void PrueffensterGedrueckt(bool gedrueckt);

private:
    bool IstGruppe(const QTreeWidgetItem* zeile) const;
    void RowExpanded(QTreeWidgetItem* zeile);
    void RowCollapsed(QTreeWidgetItem* zeile);
    void SelectionChanged();
    void DoublePressed(QTreeWidgetItem* zeile);
    void Einfaerben();
    // Enables "Prüfen" while a list is selected.
    void StartAnpassen();

    Schueler* zSchueler = nullptr;
    // Set while the tree is rebuilt: the selection rule waits.
    bool zBaut = false;
    // The row of the last press in the tree; none after a rebuild.
    QTreeWidgetItem* zAktiveZeile = nullptr;
    // The internal number of the student whose choice the tree shows.
    qint64 zAuswahlVon = -1;

    Prueftextfeld* zErgebnisse = nullptr;
    QTreeWidget* zAuswahl = nullptr;
    QPushButton* zStart = nullptr;
    QCheckBox* zMitWarnung = nullptr;
    QPushButton* zPrueffenster = nullptr;
};

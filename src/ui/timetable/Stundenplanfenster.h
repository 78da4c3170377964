#pragma once

#include "ui/core/ListenZeichner.h"
#include "ui/core/Nachrichtenfenster.h"
#include "ui/timetable/Stundenplanraster.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class Blockliste;
class Kantenanker;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMimeData;
class QTreeWidgetItem;
class Rastermodell;
class Stundenplangitter;
class ToolbarVorlage;

// The timetable window "Stundenplan": the blocks and courses of a half-year's
// active blocking are placed into a grid of weekdays by lessons, in one or two
// plan versions and with rooms. The window works on a deep copy of the
// blocking (the working copy); "Sichern" hands a copy of it to the document.
// It is an organisation window: at most one is open, never together with the
// blocking, teachers or exam-planning window (Einzelfenster).
class Stundenplanfenster : public Nachrichtenfenster, public ListenZeichner
{
    Q_OBJECT
public:
    Stundenplanfenster();
    ~Stundenplanfenster() override;

    virtual void UpdatePlanKurse();
    virtual void UpdatePlan();
    virtual void RaumGeaendert();
    virtual qint64 ZeilenHoehe() const;

    // Hands the working copy to the document; with fragen after the save
    // question. False when that was answered "Abbrechen": the caller stops.
    bool Sichern(bool fragen);
    void Geaendert(bool geaendert);
    void NeuerPlan();
    void FensterEinrichten();
    void ZeigePlan();
    void PlandatenEintragen();
    void StundeSetzen(qint64 tag, qint64 stunde, bool block, const QString& nutzlast);
    void StundeZeigen(qint64 tag, qint64 stunde);
    void StundenZeigen(qint64 teil, qint64 block);
    void StundenZeigen(qint64 teil, qint64 block, qint64 gruppe, qint64 kurs);
    void ToolbarToggle();
    void ToolbarWerkzeuge_Pressed(QAction* item);
    void ToolbarWerkzeuge_MenuItemSelected(QAction* eintrag);
    void PlanLoeschen();
    void NeueVersion();
    void VersionLoeschen();

    // The grid's events: a press in a cell (true when a tool took it) and a
    // drop at a point of the grid's viewport.
    bool ListBoxPlan_CellPressed(qint64 zeile, qint64 spalte);
    void ListBoxPlan_DropObject(const QMimeData* daten, const QPoint& punkt);
    // The list's events.
    void ListBoxAktBlockung_SelectionChanged();
    void ListBoxAktBlockung_DoublePressed();
    QMimeData* ListBoxAktBlockung_DragRow(QTreeWidgetItem* zeile);
    bool ListBoxAktBlockung_CellPressed(QTreeWidgetItem* zeile);

    bool MOrganisationsfensterGeoeffnet() override { return true; }
    bool MFensterGesichert() override;
    void MSchuelerGeaendert(qint64 alt, qint64 neu) override;
    void MSchuelerLoeschen(const Menge& schueler) override;
    void MErlaubteFaecherGeaendert(const Menge& halbjahre) override;
    void MSchuelerAPOGeaendert(const Menge& schueler) override;
    void MNeueHalbjahrBezeichnung() override;
    void MAPODateiGeaendert() override;
    void MErlaubteKurseGeloescht(const Menge& faecher) override;
    void MPlanAnders() override;
    void MPlanImport() override;
    void MSchuelerImportiert(const Menge& schueler) override;

    // ListenZeichner: the grid's cells.
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;

    // The state, under the names the other parts of the window use.
    Stundenplanraster zRaster;
    BlockungPtr& zBlockung = zRaster.zBlockung;
    qint64 zAktBlockSemester = 0;
    qint64& zPlanVersion = zRaster.zPlanVersion;
    bool zGeaendert = false;
    bool zEintragen = true;
    bool zStundenSetzen = false;
    bool zRaumEintragen = false;
    bool zStundenLoeschen = false;
    bool zPlanKomplett = false;
    qint64 zLetzterTag = 5;
    qint64 zAktRow = 0;

    QLabel* StaticBlockInfoPlan = nullptr;
    QComboBox* PopupVersion = nullptr;
    QComboBox* popAktuellesSemester = nullptr;
    Stundenplangitter* ListBoxPlan = nullptr;
    Blockliste* ListBoxAktBlockung = nullptr;
    ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    QAction* zToolPlan = nullptr;
    QAction* zToolWerkzeugSetzen = nullptr;
    QAction* zToolWerkzeugRaum = nullptr;
    QAction* zToolWerkzeugRadieren = nullptr;
    QAction* zToolLoeschen = nullptr;
    QAction* zToolVersionen = nullptr;
    QAction* zToolSichern = nullptr;
    QAction* zMenueNeueVersion = nullptr;
    QAction* zMenueVersionLoeschen = nullptr;

protected:
    bool Event_CancelClosing(bool anwendungWirdBeendet) override;

private:
    // The save question for the half-year of the working copy ("Soll der
    // geänderte Stundenplan für Q1.1" + wann + " gespeichert werden?").
    QString SichernFrage(const QString& wann) const;
    void ToolbarInit();
    void Ansichtwechseln();
    void HalbjahreEintragen();
    void popAktuellesSemester_Opening();
    void popAktuellesSemester_SelectionChanged(int zeile);
    void PopupVersion_SelectionChanged(int zeile);
    void HoeheFestlegen();
    // The room dialog of one lesson, and of all lessons of a block (gruppe -1) or of a course.
    void RaumdialogEinerStunde(qint64 tag, qint64 stunde);
    void RaumdialogAllerStunden(qint64 teil, qint64 block, qint64 gruppe, qint64 kurs);
    // The grid's heading with its frame, and menu bar plus toolbar above the content.
    int Kopfhoehe() const;
    int Rahmenhoehe() const;
    void Neuaufbau();
    void Aufklappen(QTreeWidgetItem* zeile);
    void Zuklappen(QTreeWidgetItem* zeile);
    qint64 Zeilennummer(const QTreeWidgetItem* zeile) const;
    QString HalbjahrKuerzel(qint64 halbjahr) const;

    QWidget* zFlaeche = nullptr;
    Rastermodell* zModell = nullptr;
    Kantenanker* zAnker = nullptr;
    QMenu* zVersionsmenue = nullptr;
    // On while the constructor runs: the content has its design height then.
    bool zAufbau = false;
};

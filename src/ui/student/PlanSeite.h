#pragma once

#include "ui/core/ListenZeichner.h"
#include "ui/student/SchuelerSeite.h"
#include "ui/student/SchuelerStundenplanraster.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <memory>

class Listenfeld;
class Listeninhalt;
class QComboBox;

// The tab "Plan" of the student window: the student's weekly timetable in
// the current blocking of the current half-year, one plan version at a time.
// It only reads: nothing of the copy or the document changes here. A click
// on a lesson marks every lesson of that course in yellow.
class PlanSeite : public SchuelerSeite, public ListenZeichner
{
    Q_OBJECT
public:
    PlanSeite(const bool& initLaeuft, QWidget* parent = nullptr);
    ~PlanSeite() override;

    // Rebuilds the grid for the copy in the version shown (UpdatePlan).
    void Zeigen(Schueler& schueler) override;
    // The timetable of every plan version on the printer's current page.
    void Drucken(Drucker& drucker, Schueler& schueler) override;

    // Fills the version chooser from the current blocking and chooses the
    // version of the present calendar week.
    void PlanVersionSetzen();
    // Rebuilds the grid for the version shown.
    void UpdatePlan();

    Listenfeld* ListBoxPlan() const { return zListBoxPlan; }
    QComboBox* PopupVersion() const { return zPopupVersion; }
    // The version shown: 0 without a current blocking, otherwise 1 or 2.
    qint64 PlanVersion() const { return zPlanVersion; }
    // The course marked by the last click ("M LK 2"); empty for none.
    QString PlanAuswahl() const { return zPlanAuswahlString; }
    // The text of the lesson row (from 0) and day (1 = Monday); "" when empty.
    QString Zelle(qint64 zeile, qint64 tag) const;
    // The student has two lessons at once there; such a cell is painted in
    // UeberschneidungFarbe.
    bool Ueberschneidung(qint64 zeile, qint64 tag) const;
    static inline const QColor UeberschneidungFarbe = QColor(0xFF, 0xC8, 0xC8);

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;

private:
    void PopupVersion_SelectionChanged(int zeile);

    Listenfeld* zListBoxPlan = nullptr;
    Listeninhalt* zInhalt = nullptr;
    QComboBox* zPopupVersion = nullptr;
    std::unique_ptr<SchuelerStundenplanraster> zRaster;
    qint64 zSchueler = 0;
    qint64 zPlanVersion = 0;
    QString zPlanAuswahlString;
    // Set while PlanVersionSetzen refills the chooser.
    bool zVersionFuellen = false;
};

#pragma once

#include "ui/settings/Listenhaken.h"
#include "ui/settings/Stundenplanvorgaben.h"
#include "ui/settings/VorgabenSeite.h"

#include <QLineEdit>
#include <QPointer>

class Listeninhalt;
class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;

// Page 5 of the settings window: the lesson days, the lessons held (one
// unbroken range of 0 to 12) with their times "hh:mm", and per half-year
// which timetable version of its active blocking applies in even weeks. A
// time cell is checked when it is left (another cell, a navigation key, a
// day button, saving): a faulty time is refused with a message naming the
// lesson and its last accepted text comes back; an empty cell is no time.
class StundenplanSeite : public VorgabenSeite
{
    Q_OBJECT
public:
    StundenplanSeite(VorgabenProgramm& fenster, QWidget* parent);

    void Init() override;
    bool Speichern(bool fragen) override;
    QList<Listenfeld*> Listen() const override { return {ListBoxPlanZeiten}; }

    // Shows the plan versions of half-year h.
    void ZeigePlanVersionen(qint64 h);
    // A blocking's timetable was saved: the half-year's versions afresh.
    void MStundenplanGeaendert(qint64 h);
    // Checks the cell (only time columns 2 and 3); a faulty time is refused.
    bool EingabeKorrekt(qint64 zeile, qint64 spalte);

    // The editor of the time cell open now, nullptr when none.
    QLineEdit* OffenerEditor() const { return zEditor; }

    // The working copy: the accepted times, range, days and week choice.
    Stundenplanvorgaben zPlan;
    qint64 zAktZeile = 0;
    qint64 zAktSpalte = 0;

    QLabel* UeberschriftPlan = nullptr;
    QLabel* UeberschriftTage = nullptr;
    QList<QRadioButton*> RadioTage;
    QLabel* UeberschriftZeiten = nullptr;
    Listenfeld* ListBoxPlanZeiten = nullptr;
    Listeninhalt* PlanZeiten = nullptr;
    QLabel* UeberschriftVersionen = nullptr;
    QComboBox* popAktuellesSemester = nullptr;
    QLabel* LabelPlanVersion = nullptr;
    QLabel* LabelPlan1 = nullptr;
    QWidget* RadioGroup1 = nullptr;
    QButtonGroup* Gruppe1 = nullptr;
    QLabel* LabelPlan2 = nullptr;
    QWidget* RadioGroup2 = nullptr;
    QButtonGroup* Gruppe2 = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool ListBoxPlanZeiten_CellPressed(qint64 zeile, qint64 spalte);
    bool ListBoxPlanZeiten_CellKeyDown(qint64 zeile, qint64 spalte, int taste);
    void AktuelleZelleOeffnen();
    void Wochen_Gewaehlt(bool gruppe1, int item);
    QString Zelltext(qint64 zeile, qint64 spalte) const;

    Listenhaken zHaken;
    QPointer<QLineEdit> zEditor;
    qint64 zEditorZeile = -1;
    qint64 zEditorSpalte = -1;
};

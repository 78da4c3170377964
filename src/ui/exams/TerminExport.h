#pragma once

#include "core/Nachrichtenempfaenger.h"
#include "exams/Klausurplanung.h"
#include "ui/core/ListenZeichner.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <utility>

class Listenfeld;
class Listeninhalt;
class QAction;
class ToolbarVorlage;

// "Detailplanung": the exam courses of a plan as a table, one row per course
// in the plan's order of blocks and the blocks' order of courses, with the
// block's date, start, end, title, duration and room. Start, end, duration
// and room are corrected cell by cell (start, end and duration kept
// consistent), times that differ from the lesson times show yellow, and
// "Speichern" writes every row back into the course it stands for. The rows
// carry no reference to their courses: the order alone ties them, and it
// cannot change while the modal dialog is open.
class TerminExport : public QDialog, public Nachrichtenempfaenger, public ListenZeichner
{
    Q_OBJECT
public:
    enum Spalte {
        SpalteDatum = 0,
        SpalteVon = 1,
        SpalteBis = 2,
        SpalteBezeichnung = 3,
        SpalteDauer = 4,
        SpalteRaum = 5
    };
    static constexpr int kBreite = 658;
    static constexpr int kHoehe = 380;

    explicit TerminExport(QWidget* parent = nullptr);
    ~TerminExport() override;

    QString FensterTitel() const override { return windowTitle(); }
    void FensterNachVorne() override;
    bool FensterSchliessen(bool erzwingen) override;
    // The lesson times changed: empty time cells of dated blocks take the
    // courses' new times.
    void MPlanAnders() override { ZeigeKlausurPlanung(); }

    // Fills the table from the plan and shows the dialog modally; returns
    // when it has been closed.
    void ZeigeKlausurPlanung(const KlausurplanungPtr& plan);
    // Takes the plan and fills the table without showing the dialog.
    void Fuellen(const KlausurplanungPtr& plan);
    // The refresh after the lesson times changed.
    void ZeigeKlausurPlanung();

    // "hh:mm" from 00:00 to 24:00; the exam-planning window's test.
    static bool ZeitKorrekt(const QString& zeit);
    // The rule of a cell being left: "von" and "bis" empty or a time. A
    // refused cell has shown "Geben Sie eine korrekte Zeit im Format hh:mm ein.".
    bool EingabeKorrekt(qint64 zeile, qint64 spalte);
    // Every row holds a time in "von" and in "bis".
    bool EingabeVollstaendig() const;
    // Writes every row into its course and marks the document changed.
    void DatenSichern();
    // "Speichern": checks the current cell and the whole table, saves and
    // closes; a refused save changes nothing.
    void Speichern();

    bool IstGeaendert() const { return zGeaendert; }
    // The text of a cell: the open editor's while it is edited.
    QString Zelltext(qint64 zeile, qint64 spalte) const;
    // The colour of a cell: yellow for a time that differs from the lesson
    // time of its block's first ("von") or last ("bis") lesson.
    bool Abweichend(qint64 zeile, qint64 spalte) const;

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;
    bool CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste) override;
    // The room's editor refuses more than the document keeps of it.
    void CellEditorOpened(qint64 zeile, qint64 spalte, QLineEdit& editor) override;
    // The end of an edit: "von" or "bis" give the duration, "Dauer" the end.
    void CellAction(qint64 zeile, qint64 spalte);

    Listenfeld* ListBoxTermine = nullptr;
    Listeninhalt* zInhalt = nullptr;
    ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    QAction* zToolSpeichern = nullptr;
    qint64 zAktZeile = 0;
    qint64 zAktSpalte = 0;

protected:
    // Closing with unsaved edits asks first; "Nein" keeps the dialog open.
    void reject() override;

private:
    void ToolbarInit();
    void Geaendert();
    void NichtGeaendert();
    // The date record of the block the row belongs to.
    const Klausurtermin* TerminDerZeile(qint64 zeile) const;
    static bool Bearbeitbar(qint64 spalte);

    KlausurplanungPtr zKlausurplanung;
    bool zGeaendert = false;
    // The cell typed in since its editor opened.
    std::pair<qint64, qint64> zGetippt {-1, -1};
};

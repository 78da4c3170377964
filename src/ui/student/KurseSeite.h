#pragma once

#include "student/LaufbahnDaten.h"
#include "ui/student/SchuelerSeite.h"

#include <QList>

#include <memory>

class ListenDelegate;
class Listenfeld;
class Notensystem;
class QComboBox;
class QFrame;
class Zellenmodell;
class Zellenzeichner;

// The tab "Kurse": the courses the working copy takes in one half-year, one
// row per subject, with the grade, the absence and unexcused hours, one
// grade per kind of additional grade of the document and a note, all edited
// in place. The half-year is chosen in the pop-up; it stays when the window
// moves to another student.
class KurseSeite : public SchuelerSeite
{
    Q_OBJECT
public:
    KurseSeite(const bool& initLaeuft, QWidget* parent = nullptr);
    ~KurseSeite() override;

    void Zeigen(Schueler& schueler) override;
    bool Uebernehmen() override;

    // The document's kinds of additional grades changed and the copy's
    // courses follow them (the window adapted them): the columns are built
    // again, whatever tab is shown.
    void ZusatzartenGeaendert(Schueler& schueler);

    qint64 zUebersichtSemester = 1;

    QComboBox* PopupSemester() const { return zPopupSemester; }
    Listenfeld* Kurseliste() const { return zKurseliste; }
    Listenfeld* Kursdatenliste() const { return zKursdatenliste; }
    // The separators 1 to 3; nullptr for another index.
    QFrame* UeSeparator(qint64 index) const;

    // The width of the data list for a number of kinds of additional grades.
    static int Listenbreite(qint64 arten);

private:
    void UpdateUebersichtPopUp();
    void KurslistenInit();
    void UpdateKurseListen();
    void PopupSemester_SelectionChanged(int position);

    // The course of the row in the shown half-year; nullptr beyond the rows.
    KursPtr KursVonZeile(qint64 zeile) const;
    QString Zellentext(qint64 zeile, qint64 spalte) const;
    // Checks and stores an edited cell (Kursdatenliste_CellAction); false
    // when the entry is refused.
    bool Kursdatenliste_CellAction(qint64 zeile, qint64 spalte, const QString& text);
    bool Kursdatenliste_CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste);
    bool Kursdatenliste_PaintCellText(QPainter& g, qint64 zeile, qint64 spalte);
    bool Kurseliste_PaintCellText(QPainter& g, qint64 zeile, const QRect& rechteck);
    bool Defizit(qint64 zeile, qint64 spalte) const;
    qint64 Spaltenzahl() const;

    Schueler* zSchueler = nullptr;
    LaufbahnDatenPtr zSemesterLaufbahn;
    std::shared_ptr<Notensystem> zNotensystem;

    QComboBox* zPopupSemester = nullptr;
    Listenfeld* zKurseliste = nullptr;
    Listenfeld* zKursdatenliste = nullptr;
    QList<QFrame*> zUeSeparator;
    Zellenmodell* zFachModell = nullptr;
    std::unique_ptr<Zellenmodell> zKursModell;
    std::unique_ptr<Zellenzeichner> zFachZeichner;
    std::unique_ptr<Zellenzeichner> zKursZeichner;
    ListenDelegate* zTextDelegat = nullptr;
    // The notes' column: a text editor within the course note's limit.
    ListenDelegate* zHinweisDelegat = nullptr;
    // Set while the page fills its own controls.
    bool zFuellt = false;
};

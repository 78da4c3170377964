#pragma once

#include "core/Menge.h"
#include "ui/core/ListenZeichner.h"
#include "ui/core/Nachrichtenfenster.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class Blockung;
class Drucker;
class Listenfeld;
class Listeninhalt;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The batch print dialogs: one page per chosen student, printed in the order
// of the student list. The students are chosen directly in the student list
// or through one row of the course tree of the current blocking (a
// part-blocking, a course group or a course), which replaces the choice by
// exactly that row's students. The label under the list counts the chosen
// students. "OK" runs one print job; the dialog stays open with its choice.
//
// The timetable and the exam dialogs share all of this and differ only in
// the page they print for one student (DruckeSchueler).
class SchuelerDruckDialog : public Nachrichtenfenster, public ListenZeichner
{
    Q_OBJECT
public:
    // The tree's hidden columns: the row's kind ("0" part-blocking, "1"
    // course group, "2" course) and its indices in the blocking.
    enum Spalte { Titel, Teil, Art, Anzahl, Gruppe, Kurs };

    ~SchuelerDruckDialog() override;

    Listenfeld* SDAListe() const { return zSDAListe; }
    QTreeWidget* LBKursListe() const { return zLBKursListe; }
    QLabel* STSchuelerzahl() const { return zSTSchuelerzahl; }
    QPushButton* SDAok() const { return zSDAok; }
    QPushButton* SDAcancel() const { return zSDAcancel; }
    const Menge& MengeSchueler() const { return zMengeSchueler; }

    // Selects exactly the students of the set and shows their number.
    void SchuelerMengeAnzeigen(const Menge& menge);
    // The set becomes the selected students; their number is shown.
    void SchuelerMengeEinlesen(Menge& menge);
    void DeselektiereKursliste();
    // The print run of "OK".
    void SDAok_Pressed();

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;

protected:
    explicit SchuelerDruckDialog(const QString& titel);
    // Fills the lists; the derived dialog calls it once its own fields are set.
    void Fuellen();
    // The page of one student on the printer's current page.
    virtual void DruckeSchueler(Drucker& drucker, qint64 schueler) = 0;
    // The course tree of the current blocking again (a new half-year).
    void BlockungNeuLesen();
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    std::shared_ptr<Blockung> zBlockung;

private:
    void ErzeugeSchuelerListe();
    void ErzeugeKursliste();
    void SDAListe_SelectionChanged();
    void LBKursListe_SelectionChanged();
    void LBKursListe_RowExpanded(QTreeWidgetItem* zeile);
    void LBKursListe_RowCollapsed(QTreeWidgetItem* zeile);
    void LBKursListe_DoublePressed();
    void MenueEinstellen();

    Listenfeld* zSDAListe = nullptr;
    Listeninhalt* zSchueler = nullptr;
    QTreeWidget* zLBKursListe = nullptr;
    QLabel* zSTSchuelerzahl = nullptr;
    QPushButton* zSDAcancel = nullptr;
    QPushButton* zSDAok = nullptr;
    Menge zMengeSchueler;
    bool zAnzeigen = false;
};

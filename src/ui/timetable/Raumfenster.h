#pragma once

#include "blocking/Blockung.h"
#include "ui/core/ListenZeichner.h"
#include "ui/timetable/Raumtabelle.h"

#include <QDialog>
#include <QPointer>
#include <QtGlobal>

class Listenfeld;
class QLabel;
class QPushButton;
class Raummodell;
class Stundenplanfenster;

// The room dialog "Räume": the rooms of the courses of one lesson, or of all
// lessons of a block or of a course in one plan version, in the timetable
// window's working copy. A room cell is edited in place; a press with the
// Alt key marks a row, whose lessons OK then removes. OK writes every row
// back and tells the timetable window, "Abbrechen" writes nothing. Each
// request builds the dialog afresh, so "OK" starts disabled every time.
class Raumfenster : public QDialog, public ListenZeichner
{
    Q_OBJECT
public:
    explicit Raumfenster(QWidget* parent = nullptr);
    ~Raumfenster() override;

    // One lesson: shows nothing when no course has a lesson of the version
    // there. Return after the dialog has closed.
    static void Zeige(Stundenplanfenster& fenster, qint64 version, const BlockungPtr& blockung, qint64 tag,
                      qint64 stunde);
    // All lessons of a block, or of one course (gruppe from 0, kurs from 1);
    // shown also with an empty table.
    static void ZeigeAlle(Stundenplanfenster& fenster, qint64 version, const BlockungPtr& blockung, qint64 teil,
                          qint64 block, qint64 gruppe = -1, qint64 kurs = -1);

    // Fills the dialog; the static forms then show it modally.
    void Fuellen(Stundenplanfenster* fenster, const BlockungPtr& blockung, const Raumtabelle& tabelle);
    void Geaendert();
    const Raumtabelle& Tabelle() const { return zTabelle; }

    QLabel* LabelUeberschrift = nullptr;
    Listenfeld* Raumliste = nullptr;
    QPushButton* PushOK = nullptr;
    QPushButton* PushAbbrechen = nullptr;

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;
    bool CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste) override;
    void CellEditorOpened(qint64 zeile, qint64 spalte, QLineEdit& editor) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void PushOK_Pressed();
    int Anzeigen();

    Raummodell* zModell = nullptr;
    QPointer<Stundenplanfenster> zStundenplanFenster;
    BlockungPtr zBlockung;
    Raumtabelle zTabelle;
    // The Alt key was held at the last press into the table.
    bool zAlt = false;
};

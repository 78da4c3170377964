#pragma once

#include "exchange/WahlImport.h"
#include "ui/core/ListenZeichner.h"

#include <QList>
#include <QMainWindow>

class Listenfeld;
class QAction;
class ToolbarVorlage;
class WahlZeilen;

// "KUVRAlite einlesen": lists the light edition's choice files of the folder
// "KUVRAlite Import", each matched to a student when the window opens, and
// reads the selected ones into the students with "Daten einlesen". The rows
// are not refilled while the window stays open; a read row turns grey. A
// plain window: it registers with nothing and exists once.
class SchuelerKUVRAeinlesen : public QMainWindow, public ListenZeichner
{
    Q_OBJECT

public:
    explicit SchuelerKUVRAeinlesen(QWidget* parent = nullptr);
    ~SchuelerKUVRAeinlesen() override;

    // Fills the list from the folder (with its questions and messages).
    void UpdateImportListe();
    // Reads the selected rows' files and redraws the list.
    void SchuelerEinlesen();
    void ToolbarWerkzeuge_Pressed(QAction* item);
    void Importliste_SelectionChanged();

    const QList<WahlImport::Zeile>& Zeilen() const { return zZeilen; }

    // Grey text for rows already read.
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                       QStyle::State zustand) override;
    // The marks "Neu" and "OK" cannot be changed: presses on them are consumed.
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;

    ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    QAction* zToolEinlesen = nullptr;
    Listenfeld* Importliste = nullptr;

private:
    QList<WahlImport::Zeile> zZeilen;
    WahlZeilen* zModell = nullptr;
};

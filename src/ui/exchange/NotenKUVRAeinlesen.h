#pragma once

#include "exchange/NotenImport.h"
#include "ui/core/ListenZeichner.h"

#include <QMainWindow>
#include <QtGlobal>

class Listeninhalt;
class Listenfeld;
class QAction;
class QComboBox;
class QGroupBox;
class QProgressBar;
class QRadioButton;
class ToolbarVorlage;

// "Noten einlesen": lists the teachers' grade-result files of the folder
// "KUVRANoten Import" for one half-year or for the Abitur, marks files of
// the same course in red (pale red once taken over) and imported ones in
// grey, and reads the selected files into the students of the document with
// "Daten einlesen". A plain window shown application-modal: it registers
// with nothing and receives no message; it only sends the import messages.
class NotenKUVRAeinlesen : public QMainWindow, public ListenZeichner
{
    Q_OBJECT

public:
    explicit NotenKUVRAeinlesen(QWidget* parent = nullptr);
    ~NotenKUVRAeinlesen() override;

    // Rebuilds the list for the current mode from the folder.
    void UpdateImportListe();
    // Marks every row whose "Kürzel" and "Kurs", joined without separator,
    // equal another row's.
    void DopplungenFinden();
    // "Daten einlesen": the questions, the messages to the open windows, the
    // reading of the selected rows and the closing message.
    void DatenEinlesen();

    void ToolbarWerkzeuge_Pressed(QAction* item);
    void popAktuellesSemester_SelectionChanged();
    void RadioHalbjahr_ValueChanged();
    void RadioAbitur_ValueChanged();
    void Importliste_SelectionChanged();
    // Sorts by a column; "letzte Änderung" by its seconds.
    void Importliste_HeaderPressed(qint64 spalte);

    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;

    // The mode: the listed half-year (6 for the Abitur) and whether it is the Abitur.
    qint64 zHalbjahr = 1;
    bool zAbitur = false;

    ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    QAction* zToolEinlesen = nullptr;
    QProgressBar* EinleseFortschritt = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioHalbjahr = nullptr;
    QComboBox* popAktuellesSemester = nullptr;
    QRadioButton* RadioAbitur = nullptr;
    Listenfeld* Importliste = nullptr;
    Listeninhalt* Zeilen = nullptr;

protected:
    // The list keeps its margins and grows with the window's height.
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void popAktuellesSemester_Opening();
    void ZeilenSetzen(const QList<QStringList>& zeilen);

    // The reader of the files and its lists of the file read last.
    NotenImport zImport;
    qint64 zSortSpalte = -1;
    bool zAbsteigend = false;
};

#pragma once

#include "ui/core/ListenZeichner.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class Listeninhalt;
class Listenfeld;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TextCodierer;
class ToolbarVorlage;
class Transfertabelle;

namespace SchildExport
{
struct Datei;
}

// The SchILD export window: the user ticks the exchange files for SchILD
// (courses, performance data, Abitur data) and ASDPC ("uvd.txt", "abi.txt"),
// chooses the encoding and the structure code and presses "Export"; the
// ticked files are written one after another, each to the file the user
// chooses, and the window closes. It also edits the document's SchILD
// converters, which live only while the document is open. A plain window:
// it registers with nothing and receives no change messages.
class SchildExport1 : public QMainWindow, public ListenZeichner
{
    Q_OBJECT

public:
    explicit SchildExport1(QWidget* parent = nullptr);
    ~SchildExport1() override;

    // The export button is enabled while at least one file is ticked; each
    // "mit Blockung" box follows its file's box.
    void CheckKurse_ValueChanged();
    void CheckLeistung_ValueChanged();
    void CheckAbitur_ValueChanged();
    void CheckASDPCUVD_ValueChanged();
    void CheckASDPCAbitur_ValueChanged();
    // "ToolItemExport" runs the export of the ticked files, then closes the
    // window; every other item does nothing here.
    void ToolbarWerkzeuge_Pressed(QAction* item);

    // The converter editor.
    void BevelFilterNeu_Pressed();
    void BevelFilterKopie_Pressed();
    void BevelFilterLoeschen_Pressed();
    void ComboBoxFilter_SelectionChanged();
    void ComboBoxFilter_FocusLost();
    // Shows the converter's rows (nullptr: none) and makes it current.
    void UpdateTransferTabelle(const std::shared_ptr<Transfertabelle>& tabelle);
    // Writes the list's rows back into the current converter.
    void UebernehmeFilter();
    std::shared_ptr<Transfertabelle> zAktTabelle;

    // The five writers; each asks for its file. The run calls them.
    void SchildExportKurse();
    void SchildExportLeistungsdaten();
    void ASDPCuvd();
    void ASDPCabi();
    void SchildExportAbitur();

    ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    QAction* zToolExport = nullptr;
    QFrame* ToolbarSeparator = nullptr;
    QProgressBar* ProgressBalken = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckKurse = nullptr;
    QCheckBox* CheckKurseMitBlockung = nullptr;
    QLabel* LabelKurse = nullptr;
    QCheckBox* CheckLeistung = nullptr;
    QCheckBox* CheckLeistungMitBlockung = nullptr;
    QLabel* LabelLeistung = nullptr;
    QCheckBox* CheckAbitur = nullptr;
    QLabel* LabelLeistung1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* CheckASDPCUVD = nullptr;
    QLabel* LabelUVD = nullptr;
    QCheckBox* CheckASDPCAbitur = nullptr;
    QLabel* LabelAbitur = nullptr;
    QGroupBox* GroupBoxEinstellungen = nullptr;
    QLabel* LabelAktuellesHalbjahr = nullptr;
    QLabel* LabelCodierung = nullptr;
    TextCodierer* PopupEncoding = nullptr;
    QLabel* LabelCodierungGliederung = nullptr;
    QLineEdit* TextfeldGliederung = nullptr;
    QComboBox* ComboBoxFilter = nullptr;
    Listenfeld* ListboxTabelle = nullptr;
    Listeninhalt* TabellenInhalt = nullptr;
    QPushButton* BevelFilterNeu = nullptr;
    QPushButton* BevelFilterKopie = nullptr;
    QPushButton* BevelFilterLoeschen = nullptr;
    QPlainTextEdit* LabelInformation = nullptr;

    // The text of the abi.txt note.
    static QString AbiHinweis();

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    // The converter list: row 0 and the last column yellow; Tab moves the
    // editing on.
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste) override;
    // A cell's editor refuses more than its row keeps room for.
    void CellEditorOpened(qint64 zeile, qint64 spalte, QLineEdit& editor) override;

private:
    void ExportKnopfAnpassen();
    void ListboxTabelle_CellAction(qint64 zeile, qint64 spalte);
    // Adds an entry for the converter at the end of the chooser and chooses it.
    void Aufnehmen(const std::shared_ptr<Transfertabelle>& tabelle);
    // Asks for the file and writes the lines; the file's record of replaced
    // characters is kept for the warning at the end of the run.
    // The save dialog is titled with the file and starts in the folder of the
    // file chosen last in this run.
    bool Schreiben(const QString& filter, const QString& name, const QString& titel,
                   const std::function<SchildExport::Datei()>& bauen);
    // After the last file: one message with the files written, the number of
    // students and the students without foreign languages.
    void Abschlussmeldung() const;
    void Fortschritt(qint64 stand, qint64 anzahl);
    void Beschaeftigt();
    // The row dragged in the converter list, -1 when none.
    qint64 zZiehZeile = -1;
    QPoint zZiehStart;
    bool zGeoeffnet = false;
    std::unique_ptr<QList<SchildExport::Datei>> zGeschrieben;
    // The paths written in this run, and the folder of the last one chosen.
    QStringList zPfade;
    QString zOrdner;
};

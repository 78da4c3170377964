#pragma once

#include "exchange/ImportFilter.h"
#include "exchange/SchuelerImportLauf.h"
#include "exchange/SchuelerImportZustand.h"
#include "ui/core/ListenZeichner.h"
#include "ui/exchange/Kodierungsfrage.h"
#include "ui/core/Nachrichtenfenster.h"

#include <QRect>
#include <QtGlobal>

#include <memory>

class Filtertabellenzeichner;
class Konverterzeichner;
class Listenfeld;
class Listeninhalt;
class ListenModell;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QMenu;
class QTextEdit;
class QDrag;
class QGroupBox;
class QIcon;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TextCodierer;
class ToolbarVorlage;

// The CSV student import window "Import": the user opens a delimited text
// file, tells its encoding, separator and heading line, steps through its
// records in the data box and drags the box's rows (the source columns) onto
// the target fields of four pages; the key decides which existing student a
// record updates. A new window each time the menu command is chosen; several
// may be open. The import state lives in a widget-free SchuelerImportZustand.
class SchuelerImport : public Nachrichtenfenster, public ListenZeichner
{
    Q_OBJECT
public:
    SchuelerImport();
    ~SchuelerImport() override;

    // The content area: 925 by 631 points below the toolbar, fixed.
    static constexpr int kBreite = 925;
    static constexpr int kHoehe = 631;
    // The drag type of a source column; its payload is "<n>".
    static QString Ziehtyp();

    // The commands and refreshes of the window.
    void DateiOeffnen();
    void Importieren();
    void InitDatenbox();
    void UpdateDatenbox();
    void UpdateImportDaten();
    // Shows the current record of the import state on the data box and the
    // pages (the state has read it and refreshed its previews).
    void ImportdatenZeigen();
    void UpdateSchuelerzahl();
    void UpdateSchluessel();
    void ToolbarAnpassen();
    void ResetderAnzeigen();
    void InitFilter();
    // Writes the converters' working copy into the document (after the
    // question when fragen); "Nein" drops it. Nothing happens without a
    // change. False for "Abbrechen": the working copy and its flag stay.
    bool FilterSpeichern(bool fragen);
    // The key chosen by the key buttons (3, 2, 1 or 0).
    qint64 GewaehlterSchluessel() const;

    bool MFensterGesichert() override;
    void MImportFilterImportiert() override;
    void MAPODateiGeaendert() override;
    void MNeueHalbjahrBezeichnung() override;
    void MBasisTexteGeaendert() override;
    void MFremdsprachenGeaendert(bool alle) override;

    // Shows what the import state holds for the targets: texts, colours,
    // language captions and marks, the text-module rows.
    void ZieleAnzeigen();
    // The target control of a target number (0 to 13, 38); nullptr for none.
    QWidget* Zielfeld(qint64 ziel) const;
    // The button of a language row (satz as SchuelerImportZustand::Sprachsatz).
    QPushButton* Sprachknopf(qint64 satz, qint64 reihe) const;
    // The mark of a mapped button.
    static QIcon GelbIcon();

    // The rectangle of a drag from the data box, in the content area's
    // coordinates: 60 wide and one row high, around the mouse.
    static QRect Ziehrechteck(const QPoint& maus, int zeilenhoehe);
    // How a drag from the data box is run: by default QDrag::exec. Tests
    // put their own here, which sees the drag before it would start.
    using Ziehstart = void (*)(QDrag& ziehen);
    static void SetzeZiehstart(Ziehstart start);

    // The controls, by the names of the layout.
    QWidget* zInhalt = nullptr;
    QGroupBox* GroupBoxFilter = nullptr;
    QPushButton* BevelPlus = nullptr;
    QPushButton* BevelMinus = nullptr;
    QPushButton* BevelFilterLoeschen = nullptr;
    QPushButton* BevelFilterKopie = nullptr;
    QPushButton* BevelFilterNeu = nullptr;
    Listenfeld* ListboxTabelle = nullptr;
    Listenfeld* ListBoxKonverter = nullptr;
    Listenfeld* Datenbox = nullptr;
    QProgressBar* ProgressBalken = nullptr;
    QCheckBox* CheckErsterDatensatz = nullptr;
    TextCodierer* PopupEncoding = nullptr;
    QGroupBox* GroupBoxTrenner = nullptr;
    // The separator buttons "Semikolon", "Komma", "Tabulator", "Pipe - |"
    // under the ids 0 to 3.
    QButtonGroup* Zeichen = nullptr;
    QCheckBox* CheckHeader = nullptr;
    QGroupBox* GroupBoxSchluessel = nullptr;
    QRadioButton* RadioKomplett = nullptr;
    QRadioButton* RadioKennung = nullptr;
    QRadioButton* RadioOhne = nullptr;
    QRadioButton* RadioName = nullptr;
    QLabel* LabelSchuelerzahl = nullptr;
    QCheckBox* CheckBoxNeueNichtImportieren = nullptr;
    ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    QTabWidget* ImportPanel = nullptr;
    // Page "Basisdaten": the targets of a student's basic data.
    QLineEdit* EditName = nullptr;
    QLineEdit* EditVorname = nullptr;
    QLineEdit* EditRufname = nullptr;
    QLineEdit* EditStrasse = nullptr;
    QLineEdit* EditPLZ = nullptr;
    QLineEdit* EditOrt = nullptr;
    QLineEdit* EditGeburtsdatum = nullptr;
    QLineEdit* EditGeburtsort = nullptr;
    QPushButton* butGeschlecht = nullptr;
    QLineEdit* EditKonfession = nullptr;
    QLineEdit* EditEintrittDatum = nullptr;
    QLineEdit* EditEintrittHalbjahr = nullptr;
    QLineEdit* EditKennung = nullptr;
    QTextEdit* EditMerkmal = nullptr;
    QFrame* Rectangle1 = nullptr;
    QComboBox* popAktuelleAPO = nullptr;
    QGroupBox* GroupSekII = nullptr;
    // Page "Leistungsdaten": the performance-data grid.
    Listenfeld* ListboxLeistungsdaten = nullptr;
    Listeninhalt* zLeistungInhalt = nullptr;
    // Page "Texte": one row per text module of the document.
    Listenfeld* ListBoxBausteine = nullptr;
    Listeninhalt* zBausteinInhalt = nullptr;
    // Page "Fremdsprachen": the six language rows, members under the ids 1
    // to 6 (subject, from class, to class, grade).
    QButtonGroup* SekIFach = nullptr;
    QButtonGroup* SpracheVon = nullptr;
    QButtonGroup* SpracheBis = nullptr;
    QButtonGroup* SpracheNote = nullptr;

    QAction* zToolOeffnen = nullptr;
    QAction* zToolImport = nullptr;
    QAction* zToolFilter = nullptr;
    QAction* zToolFilterSpeichern = nullptr;
    QAction* zToolZurueck = nullptr;
    QAction* zToolVor = nullptr;

    Listeninhalt* zDatenboxInhalt = nullptr;
    Listeninhalt* zKonverterInhalt = nullptr;
    // The model of the rows table; a new one whenever its column count
    // changes.
    ListenModell* zTabelleInhalt = nullptr;

    SchuelerImportZustand zImport;
    // The converter area: the working copy, the current converter, its rows.
    ImportFilter zFilter;
    qint64 zSchluessel = 0;
    bool& zFilterGeaendert = zFilter.zFilterGeaendert;
    bool zImportLaeuft = false;
    // The import run of the window, from "Import" to its end; kept until the
    // next run (tests read what it stored).
    std::unique_ptr<SchuelerImportLauf> zLauf;
    bool zEintragen = false;

protected:
    bool Event_CancelClosing(bool anwendungWirdBeendet) override;
    // A window that closes stops its run first.
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;

private:
    void SteuerelementeAnlegen();
    void SeitenAnlegen();
    void Verbinden();
    void ToolbarInit();
    void ToolbarWerkzeuge_Pressed(QAction* item);
    void Zeichen_ValueChanged(qint64 index);
    void PopupEncoding_Action();
    // Tests every line of the file in the chosen encoding (Kodierungsfrage):
    // tells a file that is no text, tells an unsuitable encoding or, with
    // anbieten (a file being opened), offers the first encoding of the
    // chooser (Windows-1252 first) in which every line is text, asks before
    // UTF-8 is read in another 8-bit encoding, and takes the encoding the
    // user accepts.
    Kodierungsfrage::Antwort KodierungPruefen(const ImportDatei& datei, bool anbieten);
    bool zKodierungWaehlen = false;
    void CheckHeader_ValueChanged();
    void Schritt(bool vor);
    void SetzeFeldfarbe(QWidget* feld, const QColor& farbe);
    // The end of a run: the progress bar hidden, the controls enabled again.
    void LaufBeendet(Auftrag::Ende ende);
    // The controls that would change the lines or the key under a run.
    void LaufSteuerelemente(bool frei);
    void ZielAnzeigen(qint64 ziel);
    void APOFuellen();
    void ZieleVerbinden();
    // The target that an event's object stands for: a basic-data target,
    // a language button (kSprachziel + satz * 10 + reihe) or the text-module
    // list (kBausteinziel); -1 for none.
    qint64 ZielVon(QObject* objekt) const;
    bool Ablegen(qint64 ziel, QEvent* ereignis);
    void Sprachmenue(qint64 satz, qint64 reihe, const QPoint& global);
    void Bausteinmenue(const QPoint& punkt);

    static constexpr qint64 kSprachziel = 1000;
    static constexpr qint64 kBausteinziel = 2000;
    static constexpr qint64 kLeistungsziel = 3000;
    class Bausteinzeichner;
    class Rasterzeichner;
    Bausteinzeichner* zBausteinzeichner = nullptr;
    Rasterzeichner* zRasterzeichner = nullptr;
    void LeistungsdatenAnzeigen();

    // The converter area.
    Konverterzeichner* zKonverterzeichner = nullptr;
    Filtertabellenzeichner* zTabellenzeichner = nullptr;
    void FilterVerbinden();
    void FilterAbbauen();
    // Shows the converter list's selection row (-1: none) and the rows table.
    void FilterAnzeigen(qint64 auswahl);
    void TabelleAnzeigen();
    void GeaendertFilter();
    void Leistungsmenue(const QPoint& punkt);
    // True while the window writes the targets, so that their change
    // signals take nothing back.
    bool zAnzeigen = false;
};

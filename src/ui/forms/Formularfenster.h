#pragma once

#include "forms/FormularLeinwand.h"
#include "core/Menge.h"
#include "forms/Rahmen.h"
#include "ui/core/Nachrichtenfenster.h"
#include "ui/core/ToolbarVorlage.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>
#include <vector>

// The property panels (Formularfenster_Eigenschaften.cpp).
#include "ui/controls/MenueEintrag.h"
#include <functional>
#include <optional>
class Aufklappliste;
class AuswahlListbox;
class Eigenschaftsliste;
class Halbjahresraster;
class MarkierungenListbox;

class Formular;
class Formularfeld;
class FormularBereich;
class APOGost;
class Aufklappliste;
class Graphik;
class Inhaltsliste;
class Kurs;
class QTextEdit;
class Rechteck;
class Tabelle;
class Textrechteck;
class FormularSeite;
class QLabel;
class AbiturFach;
class Listenfeld;
class QAction;
class QMenu;
class SchuelerlistenModell;
class QPageLayout;
class QScrollArea;
class QScrollBar;
class QStackedWidget;
class QContextMenuEvent;
class QKeyEvent;
class QTabWidget;
class QToolBar;
class QToolButton;
class Trenner;

// The drawing state of the page picture: colour, pen size and font last for
// every drawing after the call that set them, so a text inherits the style
// of the text drawn before it.
class Zeichenkontext
{
public:
    QColor Farbe = Qt::black;
    qint64 Stift = 1;
    QFont Schrift = QFont(QStringLiteral("Arial"));
    // Sets the state onto a painter.
    void Anwenden(QPainter& maler) const;
};

class Formularfenster;

// The canvas: shows the page picture scaled by the zoom and shifted by the
// scroll offsets; presses, drags and the wheel go back to the window.
class Zeichenebene : public QWidget
{
public:
    explicit Zeichenebene(Formularfenster& fenster);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    Formularfenster& zFenster;
};

// The form designer window: one form, its current page with the three areas
// and their separators, drawn at one pixel per point into a picture with a
// margin of 30 points, which the canvas shows at one of five zoom levels.
class Formularfenster : public Nachrichtenfenster, public FormularLeinwand
{
    Q_OBJECT
public:
    explicit Formularfenster(QWidget* parent = nullptr);
    ~Formularfenster() override;

    // The page margin of the picture, in points.
    static constexpr qint64 kRand = 30;

    // --- Drawing interface of the form objects (page points) ---
    void ZeichneLinie(qint64 x1, qint64 y1, qint64 x2, qint64 y2, const QColor& farbe, qint64 stift) override;
    void ZeichneAnker(qint64 x, qint64 y, const QColor& farbe, qint64 stiftA, qint64 stiftB) override;
    void ZeichneRechteck(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QColor& farbe, qint64 stift) override;
    void ZeichneGefuelltesRechteck(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QColor& farbe) override;
    void ZeichneText(qint64 x, qint64 y, const QString& text, const QColor& farbe, const QString& schrift,
                     qint64 groesse) override;
    void ZeichneBild(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QImage& bild) override;
    void ZeichneTextinRechteck(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QString& text,
                               const QColor& farbe, const QString& schrift, qint64 groesse, bool fett, bool kursiv,
                               bool unterstrichen, qint64 ausrichtung) override;
    void UpdateZeichenebene() override { UpdateZeichenebene(true, true); }
    Formular* AktuellesFormular() override { return zFormular.get(); }
    QPainter* Maler() override;

    // Rebuilds the picture when neu is set, marks the form changed when
    // geaendert is set, and repaints the canvas in every case.
    void UpdateZeichenebene(bool neu, bool geaendert);
    // Sets the ranges and steps of the scroll bars for page, zoom and canvas.
    void RollbalkenEinstellen();
    // Fits the window's height to the page.
    void FensterEinstellen();
    // 0 fits the page height into the canvas, any other value is a
    // percentage.
    void Zoom(qint64 stufe);
    // Lets the user choose a new page format and applies it; a smaller page
    // asks first.
    void SeitenformatAendern();
    // Gives the form the new format and fits areas, separators and objects.
    void SeitenformatSetzen(const QPageLayout& layout);
    void TitelAendern();

    // --- Form files ---
    // Writes the form through the save dialog; with immer clear only a
    // changed form. False when the dialog was left without a file or writing
    // failed; the window is renamed after the file only once it is written.
    bool Speichern(bool immer);
    // Writes the whole file to that path through a temporary file beside it,
    // so a failed write leaves an existing file as it was.
    bool SpeichernNach(const QString& pfad);
    // Lets the user choose a form file and reads it; the form read is handed
    // back, the current form stays until the caller makes it current.
    bool Laden(std::unique_ptr<Formular>& gelesen, QString& name);
    // Asks about or refuses a version other than the current one; true
    // when the form must not be read.
    static bool FormularVersionTestNegativ(qint64 version);
    // The new and open commands of the window: a changed form is asked
    // about first ("Ja" saves it, "Nein" drops the changes, "Abbrechen"
    // stops the command).
    void NeuBefehl();
    void OeffnenBefehl();
    // The question before a changed form is replaced; true when the command
    // may go on.
    bool AenderungenSichern();
    // A new empty form after the user chose its page format.
    void Neu();
    // The JPEG of the page shown, drawn as printed without student data at
    // half the page size.
    QByteArray VorschauSpeichern();
    // The horizontal offset of a box text (ZeichneTextinRechteck).
    static qint64 TextVersatz(qint64 breite, qint64 textBreite, qint64 ausrichtung);

    // Pointer on the canvas -> page point.
    qint64 SeitenX(double x) const;
    qint64 SeitenY(double y) const;
    void Druecken(QPointF punkt, Qt::KeyboardModifiers tasten);
    void Ziehen(QPointF punkt);
    void Loslassen(QPointF punkt);
    // A double-click opens the object under the pointer for editing in
    // place, a text object with the in-place text field.
    void Doppelklick(QPointF punkt);
    // The canvas's context menu: the object under the pointer becomes the
    // selection; "Text bearbeiten" opens the selected text object.
    void Kontextmenue(QPointF punkt, const QPoint& global);
    void Rad(QPoint delta);

    // Access for tests and the commands.
    const QImage& Buffer() const { return zBuffer; }
    Zeichenebene* Ebene() const { return zEbene; }
    QScrollBar* ScrollBarX() const { return zScrollBarX; }
    QScrollBar* ScrollBarY() const { return zScrollBarY; }
    QToolButton* SeitenButton() const { return zSeitenButton; }
    QLabel* LabelSchuelerzahl() const { return zLabelSchuelerzahl; }
    QToolBar* ToolbarEdit() const { return zToolbar; }
    const std::vector<Trenner*>& SteuerElemente() const { return zSteuerElemente; }
    Trenner& KopfTrenner() const { return *zKopfTrenner; }
    Trenner& DatenTrenner() const { return *zDatenTrenner; }
    Trenner& Fusstrenner() const { return *zFusstrenner; }
    FormularBereich* AktuellerBereich() const { return zAktuellerBereich; }
    double Faktor() const { return zFaktor; }
    qint64 ScrollX = 0;
    qint64 ScrollY = 0;
    QString FormularName() const { return zFormularName; }
    // The number of picture rebuilds, for the tests of scrolling.
    qint64 Neuaufbauten() const { return zNeuaufbauten; }

    // The page-setup dialog; true and the chosen layout when confirmed.
    // Tests replace it.
    static void SetzeSeitenformatWahl(bool (*wahl)(QPageLayout& layout));

    // ===== Editing on the canvas: gestures, editing modes, the in-place
    // text field, keys and the edit menu (Formularfenster_Bearbeiten.cpp) =====
    // Makes the in-place text field and the edit bindings; the constructor
    // calls it once after the controls exist.
    void BearbeitenAnlegen();
    // Opens the property panels for the selected objects of the current area.
    void AktuelleObjekteBearbeiten();
    // The editing mode of one object kind, called back by the object; it
    // leads to the mode of the object's kind.
    void EditModus(Rechteck& objekt, const QString& panele) override;
    void EditModusText(Textrechteck& objekt, const QString& panele);
    void EditModusTabelle(Tabelle& objekt, const QString& panele);
    void EditModusGraphik(Graphik& objekt, const QString& panele);
    void EditModusAus();
    // After in-place editing only the position group stays.
    void EditModusTextAnpassen();
    void Loeschen();
    // "oben", "links", "rechts", "unten", "zentrieren".
    void Anpassen(const QString& eintrag);
    // "ganz nach vorn", "vor", "zurück", "ganz nach hinten".
    void ObjektEbene(const QString& eintrag);
    // Selects the object at the page point, as Option-click does, and opens
    // it for editing in place; false when none lies there.
    bool DirektBearbeiten(qint64 x, qint64 y);
    // The one selected object of the current area when it is a text object.
    Textrechteck* EinzigesTextobjekt() const;
    // "Text bearbeiten" (context menu and Enter): the in-place text field
    // over the one selected text object, at any zoom.
    void TextBearbeitenBefehl();
    // The in-place text field over a text object.
    void TextEditieren(Textrechteck& objekt) override;
    void TextfeldSchliessen();
    void TextfeldPositionieren();
    void TextfeldAnpassen();
    bool TextfeldOffen() const;
    // A placeholder in place of the open field's selection.
    void TextEinfuegen(const QString& text) override;
    // Replaces alt by neu in the object's styled text, through the hidden
    // layout field; neither redraws nor marks the form changed.
    void ErsetzeText(Textrechteck& objekt, const QString& alt, const QString& neu);
    QTextEdit* Editfeld() const { return dasEditfeld; }
    // Picks the separator under the page point and sets its drag bounds.
    bool TrennerBearbeiten(qint64 x, qint64 y);
    // The area containing the box becomes current, the others lose their
    // selection; false (nothing changed) when no area contains it.
    bool ImFormularBereich(qint64 links, qint64 rechts, qint64 oben, qint64 unten);
    // Every object of the page shown back to its stored top and height.
    void OriginalWiederherstellen();
    // Back from browse mode to edit mode.
    void EditModeInit();
    // The canvas keys; true when the key was used.
    bool Taste(int taste, Qt::KeyboardModifiers tasten);
    // The designer's five edit commands.
    bool EditCutSpezial();
    bool EditCopySpezial();
    bool EditPasteSpezial();
    bool EditClearSpezial();
    bool EditSelectAllSpezial();
    // Enables the five edit commands for the current state.
    void EditMenueEinstellen();
    // The marking menu of the table's course-marking list: the chosen
    // marking goes into the selected row and the table's row filter.
    void ListBoxMarkierung_MenueOeffnen();
    // Pops the marking menu up; tests replace it.
    std::function<QAction*(QMenu& menue)> MarkMenueWahl;
    void MBasisTexteGeaendert() override;
    // The comparator button of the property panels, caption ">".
    QToolButton* BevelVergleicher() const { return zBevelVergleicher; }
    // A colour chooser of the text panel is open: deactivating the window
    // keeps the in-place field open meanwhile.
    bool zFarbwahl = false;
    // A start object for a connection has been chosen.
    bool zObjekteVerbinden = false;
    Trenner* aktuellerTrenner = nullptr;

    // ===== Toolbar, object tools, pages, browse mode, printing and the
    // canvas share's change messages (Formularfenster_Werkzeuge.cpp) =====
    // Makes the toolbar buttons and places the edit-mode set; the
    // constructor calls it once.
    void WerkzeugeAnlegen();
    // Makes the 22 buttons of the toolbar and their menus, placing none.
    void ToolbarInit();
    // Places the buttons of the current mode in front of the help button.
    void ToolbarWechseln();
    // Enables the buttons by the selection, the current area and the browse
    // page.
    void ToolbarAnpassen();
    // Duplicates the selected objects of the current area.
    void Klonen();
    // A button of the toolbar was pressed; a menu entry of one was chosen.
    void ToolbarEdit_Pressed(QAction* item);
    void ToolbarEdit_MenuItemSelected(QAction* item, const QString& eintrag);
    // The tools "ToolItemRechteck", "ToolItemTextRechteck", "ToolItemTabelle"
    // and "ToolItemGraphik": a new object in the current area where it fits.
    void ObjektWerkzeug(const QString& name);
    // The page button's menu for the mode and the pages; the chosen entry.
    void InitSeitenButton();
    void SeitenButton_MenuSelected(const QString& text);
    void SeiteWechseln(qint64 n);
    void SeiteNeu(qint64 n);
    void SeiteLoeschen();
    // Makes page n current again after a print, without a redraw.
    void SeiteWechselnDrucken(qint64 n);
    // Browse mode: entering it and paging (leaving it is EditModeInit).
    void BrowseModeInit();
    void BrowseModeSeiteVor();
    void BrowseModeSeiteZurueck();
    void BrowseModeGanzVor();
    void BrowseModeGanzZurueck();
    void UpdateSeitenZaehler(qint64 seite, qint64 seiten);
    // The students of the document, the chosen ones selected.
    void ListeSchuelerErzeugen();
    void ListBoxSchueler_SelectionChanged();
    // Prints the form for the chosen students.
    void Drucken();
    void MSchuelerGeaendert(qint64 alt, qint64 neu) override;
    void MSchuelerLoeschen(const Menge& schueler) override;
    void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                      qint64 kurs) override;
    void MListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text) override;
    void MListeBasisdatenGeaendert(qint64 schueler, const QString& feld, const QString& wert) override;
    void MListeFachNoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& note) override;
    void MListeAbiturdatenGeaendert(qint64 schueler, const QString& feld,
                                    const std::shared_ptr<AbiturFach>& fach) override;
    void MNotenWurdenImportiert(qint64 halbjahr) override;
    void MAbiturNotenWurdenImportiert() override;
    void MGeprueft(const Menge& schueler) override;
    void MListeZeugnisdatenGeaendert(qint64 schueler) override;
    void MDefizitAnzeigeGeaendert() override;
    bool MFensterGesichert() override;

    // The toolbar's buttons, made once by ToolbarInit.
    QAction* zToolBrowse = nullptr;
    QAction* zToolNeu = nullptr;
    QAction* zToolOeffnen = nullptr;
    QAction* zToolSpeichern = nullptr;
    QAction* zToolFormat = nullptr;
    QAction* zToolMarkierungen = nullptr;
    QAction* zToolRechteck = nullptr;
    QAction* zToolTextRechteck = nullptr;
    QAction* zToolTabelle = nullptr;
    QAction* zToolGraphik = nullptr;
    QAction* zToolDuplizieren = nullptr;
    QAction* zToolVerbinden = nullptr;
    QAction* zToolAusrichten = nullptr;
    QAction* zToolOrdnen = nullptr;
    QAction* zToolLoeschen = nullptr;
    QAction* zToolZoom = nullptr;
    QAction* zToolEdit = nullptr;
    QAction* zToolDrucken = nullptr;
    QAction* zToolVor = nullptr;
    QAction* zToolGanzVor = nullptr;
    QAction* zToolZurueck = nullptr;
    QAction* zToolGanzZurueck = nullptr;
    // The chosen students (internal numbers, in the student list's order)
    // and those on the browse page shown.
    MengePtr DruckSchueler = std::make_shared<Menge>();
    MengePtr TeilDruckSchueler = std::make_shared<Menge>();
    qint64 BrowseSeite = 0;
    qint64 BrowseSeitenMax = 0;
    // The student list is being filled: its selection changes are ignored.
    bool zEintragen = false;
    QLabel* LabelSeitenzahl() const { return zLabelSeitenzahl; }
    Listenfeld* ListBoxSchueler() const { return zListBoxSchueler; }

private:
    // Works out the browse pages and the students of the one shown; the
    // place of its first student among the chosen ones.
    qint64 BrowseSeitenBerechnen();
    void BrowseZeichnen();
    // How many students a browse page holds, as BrowseSeitenBerechnen found.
    qint64 zBrowseProSeite = 1;
    void SeiteAnzeigen();
    void TrennerMehrseitig(bool fuss);
    void AlleOriginaleWiederherstellen();
    void SchuelerzahlZeigen();
    void Browseauffrischen();

    // The last reason a student could not be shown in browse mode.
    QString zBrowseFehler;
    QMenu* zSeitenMenue = nullptr;
    QLabel* zLabelSeitenzahl = nullptr;
    Listenfeld* zListBoxSchueler = nullptr;
    SchuelerlistenModell* zSchuelerModell = nullptr;

public:
    // ===== The marking-display dialog of the form (Formularfenster_Markierungen.cpp) =====
    // The toolbar command "Markieren".
    void MarkierungenBearbeiten();

    // ===== Tool panel and property panels (Formularfenster_Eigenschaften.cpp) =====
    // Fills the tab "Eigenschaften"; the constructor calls it once.
    void EigenschaftenAnlegen();
    void EigenschaftenInit();
    void EigenschaftenLoeschen();
    void EigenschaftenZeigen();
    // Shows the property groups of the comma list for the edited objects.
    void EigenschaftenEintragen(const QString& gruppen);
    void EigenschaftenAussehenAnpassen();
    void EigenschaftenAussehenDraggen(qint64 dx, qint64 dy);
    void ListeTextAnpassen();
    void ListeMarkierungenAnwenden();
    void EigenschaftenTabelleAnpassen() override;
    // Fits the heights of the subject, marking and grade lists and of the
    // accordion to their rows.
    void UpdateEigenschaftenHoehe();
    // The group's list laid over the blank rows of its open section (oben
    // from the accordion's top), and hidden when the user closes it.
    void ListBoxEigenschaftenMutter_InhalteEintragen(qint64 zeile, qint64 oben, const QString& schluessel);
    void ListBoxEigenschaftenMutter_InhalteLoeschen(qint64 zeile, const QString& schluessel);
    // The tab "Bausteine" only for one object that takes placeholders;
    // otherwise the tab "Eigenschaften" comes back at once.
    void TabPanelWerkzeuge_PanelChanged(int tab);
    // Position and appearance of the selected objects of the current area.
    void ListeAussehenErzeugen();
    void ListeAussehenAnpassen();
    void ListeAussehenAnwenden(qint64 zeile);
    // Font, size, alignment, colour and styles of the in-place editor's
    // selection.
    void ListeTextErzeugen();
    void ListeTextAnwenden(qint64 zeile);
    // The picture options of zGraphik.
    void ListeBildErzeugen();
    void ListeBildAnwenden(qint64 zeile);
    // The table zTabelle and its current column.
    void ListeTabelleErzeugen();
    void ListeTabelleAnwenden(qint64 zeile);
    void ListeSpalteErzeugen();
    void ListeSpalteAnwenden(qint64 zeile);
    // The row filter of zTabelle: subjects, grades and half-years.
    void ListeFaecherErzeugen();
    void ListeFaecherAnwenden();
    void ListeNotenErzeugen();
    void ListeNotenAnwenden();
    void HalbjahreErzeugen();
    void ListBoxEigenschaftenHalbjahre_CellAction(qint64 zeile, qint64 spalte);
    // Shows the half-years and the course-marking condition of zTabelle's
    // row filter in their two lists, as the table's editing mode does when
    // it starts.
    void TabellenFilterZeigen();

    // The controls of the tab "Eigenschaften".
    Aufklappliste* ListBoxEigenschaftenMutter = nullptr;
    Eigenschaftsliste* ListBoxAussehen = nullptr;
    Eigenschaftsliste* ListBoxText = nullptr;
    Eigenschaftsliste* ListBoxBild = nullptr;
    Eigenschaftsliste* ListBoxTabelle = nullptr;
    Eigenschaftsliste* ListBoxSpalte = nullptr;
    Eigenschaftsliste* ListboxBedingung = nullptr;
    AuswahlListbox* ListBoxFaecher = nullptr;
    AuswahlListbox* ListboxNoten = nullptr;
    Halbjahresraster* ListBoxEigenschaftenHalbjahre = nullptr;
    MarkierungenListbox* ListBoxMarkierung = nullptr;
    QTabWidget* TabPanelWerkzeuge() const { return zWerkzeuge; }
    // The pop-up menus and the colour dialog of the panels; tests replace
    // them. The menu answers the chosen entry's text, the dialog the chosen
    // colour; none when dismissed.
    std::function<std::optional<QString>(const QList<MenueEintrag>& eintraege, const QPoint& wo)> MenueWahl;
    std::function<std::optional<QColor>(const QColor& start)> FarbWahl;
    // The in-place editor the text panel works on: the window's own when
    // none is set (tests set one of their own).
    void SetzeTextpanelEditfeld(QTextEdit* feld) { zTextpanelFeld = feld; }

private:
    QTextEdit* TextpanelFeld() const { return zTextpanelFeld ? zTextpanelFeld : dasEditfeld; }
    bool TextpanelAktiv() const;
    // A value cell's menu, popped up at the mouse.
    std::optional<QString> PanelMenue(const QList<MenueEintrag>& eintraege);
    bool ListBoxAussehen_CellPressed(qint64 zeile, qint64 spalte);
    bool ListBoxText_CellPressed(qint64 zeile, qint64 spalte);
    bool ListBoxBild_CellPressed(qint64 zeile, qint64 spalte);
    bool ListBoxTabelle_CellPressed(qint64 zeile, qint64 spalte);
    bool ListBoxSpalte_CellPressed(qint64 zeile, qint64 spalte);
    bool ListBoxAussehen_PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r);
    bool ListBoxText_PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r);
    bool ListBoxSpalte_PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r);
    // Keeps the scrolled page as high as the accordion and the lists on it.
    void EigenschaftenSeiteAnpassen();
    QWidget* zEigenschaftenSeite = nullptr;
    QTextEdit* zTextpanelFeld = nullptr;
public:

    // ===== Content tree and placeholder insertion (Formularfenster_Inhalte.cpp) =====
    // Fills the tab "Bausteine"; the constructor calls it once.
    void InhalteAnlegen();
    // Refills the list of every placeholder category; the sections stay.
    void InhaltslistenErzeugen();
    // No categories: the tree shows no section.
    void InhalteLoeschen() override;
    // The edited object's categories, in the order of the comma list.
    void InhalteZeigen(const QString& rubriken) override;
    // The same; the second form first opens the categories of offen.
    void InhalteEintragen(const QString& rubriken);
    void InhalteEintragen(const QString& rubriken, const QString& offen);
    // Brings the tab "Bausteine" to the front.
    void InhalteZeigen();
    // One section per category of zRubriken, open when it was left open.
    void InhalteInit();
    // The lists of the document's text modules (6), the global text modules
    // (7), the if-then modules on personal, check and language data (28) and
    // on course paths (29), and the kinds of additional grades (31).
    void BauSteineEintragen();
    void GlobalBauSteineEintragen();
    void WennBausteineEintragen();
    void WennBausteineEintragenLaufbahn();
    void ZusatzNotenEintragen();
    // A press on a row of a category list, x within the list: a selector row
    // takes the choice, any other row hands its placeholder to the edited
    // object. False only for a folder of check lists, which opens or closes.
    bool Inhaltsliste_CellPressed(qint64 rubrik, qint64 zeile, qint64 x);
    // Into the open in-place editor, in place of its selection.
    void BausteinInTextEIntragen(const QString& text);
    // Opens the in-place editor on the text object to take placeholders.
    void TextBausteinEditieren(Textrechteck& objekt, const QString& gruppen) override;
    // The section of a category follows its list's rows (at most ten).
    void InhalteKorrigieren(qint64 rubrik);
    // The accordion, and the list of category i (0 to RubrikenMax; nullptr
    // beyond).
    Aufklappliste* ListBoxInhalteMutter = nullptr;
    Inhaltsliste* InhaltslisteBei(qint64 i) const;
    // Tests without the editing share hand the window an editor of their own.
    void InhaltsEditfeldSetzen(QTextEdit* feld) { dasEditfeld = feld; }

    // Changes made elsewhere that the tree, the panels and browse mode follow.
    void MErlaubteFaecherGeaendert(const Menge& faecher) override;
    void MFremdsprachenGeaendert(bool geaendert) override;
    void MKurslehrerGeaendert() override;
    void MLehrergeaendert(const QString& alt, const QString& neu) override;
    void MSchuelerAPOGeaendert(const Menge& schueler) override;
    void MNeuesHalbjahr() override;
    void MZeugnisVorgabenGeaendert() override;
    void MListeKursFehlGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr,
                                 const std::shared_ptr<Kurs>& kurs) override;
    void MListeLernleistungGeaendert(qint64 schueler, const QString& text) override;
    void MNeueKennungen() override;
    void MListeKursInfoGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr,
                                 const QString& text) override;
    void MListeZusatznoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr,
                                   const QString& text) override;
    void MErlaubteKurseGeloescht(const Menge& faecher) override;
    void MFehlStundenImportiert() override;
    void MGlobaleTexteGeaendert() override;
    void MWDBausteineGeaendert() override;
    void MWDBausteineImportiert() override;
    void MAPODateiGeaendert() override;
    void MNeueHalbjahrBezeichnung() override;
    void MSchuelerImportiert(const Menge& schueler) override;

    // The sections left open, shared by every edited object.
    Menge zOrdnerInhalteOffen = Menge(QStringLiteral("2,4,5,19"));
    // The regulation version whose check lists the tree offers.
    std::shared_ptr<APOGost> zAktuelleAPO;
    // The selector choices: one half-year (0 current), several half-years,
    // the Abitur subject (1 to 4), the FHR pair (0 to 2).
    qint64 zSemester = 0;
    Menge zSemesterMenge = Menge(QStringLiteral("0"));
    qint64 zAbifach = 1;
    qint64 zFHRSemester = 0;

private:
    void InhaltslisteAnlegen();
    void InhaltslistePlatzieren(qint64 rubrik, qint64 oben);
    void InhaltslistenLegen();
    void InhaltsflaecheAnpassen();
    void InhaltslisteHoehe(qint64 rubrik, qint64 zeilen, Qt::ScrollBarPolicy rollen);
    bool Auswahlzeile(qint64 code, qint64 x, qint64 breite);
    friend class Inhaltsliste;
    QWidget* zInhaltsflaeche = nullptr;
    QScrollArea* zInhaltsRollbereich = nullptr;
    std::vector<Inhaltsliste*> zInhaltslisten;

public:

    // ===== Shared state of the editing shares =====
    // The edit-mode toolbar set (true) or the browse set (false).
    bool EditMode = true;
    // The canvas shows the form filled for the chosen students.
    bool BrowseMode = false;
    // Connections are shown and Control-clicks build them.
    bool zMitVerbindungen = false;
    // The object open in the property panels, and the edited text object,
    // table and picture; each nullptr for none.
    Rechteck* zAktuellesObjekt = nullptr;
    Textrechteck* zTextRechteck = nullptr;
    Tabelle* zTabelle = nullptr;
    Graphik* zGraphik = nullptr;
    // The property groups offered and the ones open.
    Menge zPropMenge;
    Menge zOrdnerEigenschaftenOffen = Menge(QStringLiteral("1,2,3,4,5,9,10"));
    // The placeholder categories in the content tree.
    Menge zRubriken;

protected:
    bool Event_CancelClosing(bool anwendungWirdBeendet) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void SteuerelementeAnlegen();
    void Anordnen();
    void UpdateBuffer();
    void ZeichneSeite();
    void ZeichneDruckRahmen();
    void ZeichneDatenWiederholung();
    void ZeichneAuswahl();
    void ZeichneDragBereich();
    void UpdateDragging();
    void SeiteUebernehmen();
    void FormularZeigen();
    void TrennerLegen();
    QPainter& Kontext();
    void KontextEnde();

    std::unique_ptr<Formular> zFormular;
    QString zFormularName;
    FormularSeite* zSeite = nullptr;
    FormularBereich* zKopfBereich = nullptr;
    FormularBereich* zDatenbereich = nullptr;
    FormularBereich* zFussBereich = nullptr;
    FormularBereich* zAktuellerBereich = nullptr;
    std::unique_ptr<Trenner> zKopfTrenner;
    std::unique_ptr<Trenner> zDatenTrenner;
    std::unique_ptr<Trenner> zFusstrenner;
    std::vector<Trenner*> zSteuerElemente;

    QImage zBuffer;
    QImage zBufferkopie;
    Zeichenkontext zKontext;
    std::unique_ptr<QPainter> zMaler;
    double zFaktor = 1.0;
    qint64 zNeuaufbauten = 0;

    bool zAuswaehlen = false;
    bool zObjekteDraggen = false;
    bool zMitDragBereich = false;
    qint64 zXAlt = 0;
    qint64 zYAlt = 0;
    qint64 zXAuswahl = 0;
    qint64 zYAuswahl = 0;
    Rahmen zDragRahmen;

    Zeichenebene* zEbene = nullptr;
    QScrollBar* zScrollBarX = nullptr;
    QScrollBar* zScrollBarY = nullptr;
    QToolButton* zSeitenButton = nullptr;
    ToolbarVorlage* zToolbar = nullptr;
    QStackedWidget* zPagePanel = nullptr;
    QTabWidget* zWerkzeuge = nullptr;
    QLabel* zLabelSchuelerzahl = nullptr;
    QWidget* zFlaeche = nullptr;
    QTextEdit* dasEditfeld = nullptr;

    // ===== Editing on the canvas: private state =====
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    bool EditfeldTaste(const QKeyEvent& taste);
    void EditfeldAuswahlGeaendert();
    // Forgets the edited objects when they are no longer on the form.
    void AktuellesObjektPruefen();
    bool ObjektVorhanden(const Rechteck* objekt) const;
    // True while the field is open on an object of the form.
    bool TextfeldObjektPruefen();
    // The text object open in the in-place field.
    Textrechteck* zEditObjekt = nullptr;
    // Counts the changed-text-module messages, so that opening a form sees
    // one that came while its mapping dialog was open.
    qint64 zBasistexteMeldungen = 0;
    std::unique_ptr<Formularfeld> zEditText;
    std::unique_ptr<Formularfeld> zDruckfeld;
    QToolButton* zBevelVergleicher = nullptr;
    bool zDrueckenAngenommen = false;
    bool zTrennerverschieben = false;
    bool zAnkerVerschieben = false;
    bool zAuswahlAnpassen = false;
};

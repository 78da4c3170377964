#pragma once

#include "forms/FormularLeinwand.h"
#include "core/Menge.h"
#include "forms/Rahmen.h"
#include "ui/core/Nachrichtenfenster.h"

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
class FormularBereich;
class Graphik;
class QTextEdit;
class Rechteck;
class Tabelle;
class Textrechteck;
class FormularDruckziel;
class FormularSeite;
class QLabel;
class QListWidget;
class QPageLayout;
class QScrollBar;
class QStackedWidget;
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
    // changed form. False only when writing failed.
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
    // The new and open commands of the window: save a changed form first.
    void NeuBefehl();
    void OeffnenBefehl();
    // A new empty form after the user chose its page format.
    void Neu();
    // The JPEG of the page shown, drawn as printed without student data at
    // half the page size.
    QByteArray VorschauSpeichern();
    // Draws the page shown as printed without student data onto the target.
    void VorschauZeichnen(FormularDruckziel& ziel);
    // The horizontal offset of a box text (ZeichneTextinRechteck).
    static qint64 TextVersatz(qint64 breite, qint64 textBreite, qint64 ausrichtung);

    // Pointer on the canvas -> page point.
    qint64 SeitenX(double x) const;
    qint64 SeitenY(double y) const;
    void Druecken(QPointF punkt, Qt::KeyboardModifiers tasten);
    void Ziehen(QPointF punkt);
    void Loslassen(QPointF punkt);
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
    // The editing mode of one object kind, called back by the object.
    void EditModus(Rechteck& objekt, const QString& panele) override;
    void EditModusAus();
    void Loeschen();
    // "oben", "links", "rechts", "unten", "zentrieren".
    void Anpassen(const QString& eintrag);
    // "ganz nach vorn", "vor", "zurück", "ganz nach hinten".
    void ObjektEbene(const QString& eintrag);
    // The in-place text field over a text object.
    void TextEditieren(Textrechteck& objekt);
    void TextfeldSchliessen();
    void TextfeldPositionieren();
    void TextfeldAnpassen();
    bool TextfeldOffen() const;
    QTextEdit* Editfeld() const { return dasEditfeld; }

    // ===== Toolbar, object tools, pages, browse mode, printing and the
    // canvas share's change messages (Formularfenster_Werkzeuge.cpp) =====
    // Makes the toolbar buttons and places the edit-mode set; the
    // constructor calls it once.
    void WerkzeugeAnlegen();
    void ToolbarInit();
    void ToolbarWechseln();
    void ToolbarAnpassen();
    // Duplicates the selected objects of the current area.
    void Klonen();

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
    // The tab "Bausteine" only for one object that takes placeholders, at
    // 100 %; otherwise the tab "Eigenschaften" comes back at once.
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
    // The picks in the selector strips of the content tree, x from the
    // strip's left edge: true when a part was hit.
    bool FHRWahl(qint64 x, qint64 breite);
    bool Semesterwahl(qint64 x, qint64 breite, bool einzeln);
    bool AbiFachWahl(qint64 x, qint64 breite);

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
    QToolButton* BevelVergleicher = nullptr;
    QTabWidget* TabPanelWerkzeuge() const { return zWerkzeuge; }
    // True only while the text panel's colour dialog is open.
    bool zFarbwahl = false;
    // The choices of the content tree's selector strips.
    qint64 zSemester = 0;
    Menge zSemesterMenge = Menge(QStringLiteral("0"));
    qint64 zFHRSemester = 0;
    qint64 zAbifach = 1;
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
    void InhaltslistenErzeugen();
    void InhalteLoeschen() override;
    void InhalteZeigen(const QString& rubriken) override;
    void BauSteineEintragen();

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
    QToolBar* zToolbar = nullptr;
    QStackedWidget* zPagePanel = nullptr;
    QTabWidget* zWerkzeuge = nullptr;
    QLabel* zLabelSchuelerzahl = nullptr;
    QListWidget* zListBoxSchueler = nullptr;
    QWidget* zFlaeche = nullptr;
    QTextEdit* dasEditfeld = nullptr;
};

/*
 * Runs the form designer window: it draws the current page of a form into one large image at page
 * scale and shows the visible part on the canvas, scaled by zFaktor and shifted by ScrollX and
 * ScrollY. Mouse and key events enter at Zeichenebene, which hands them to the window; results
 * come back through UpdateZeichenebene, which rebuilds the image when asked and then requests a
 * repaint. The drawing primitives share one painter, opened on demand by Kontext, and one drawing
 * context whose values outlast a call. The area pointers lead into the form's current page, so a
 * replaced form needs FormularZeigen before separators are placed or anything is drawn.
 */
#include "ui/forms/Formularfenster.h"

#include "core/Dateiersatz.h"
#include "core/Dialoge.h"
#include "core/Menge.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "forms/Formular.h"
#include "forms/FormularBereich.h"
#include "forms/FormularDruckdatei.h"
#include "forms/Formularfeld.h"
#include "forms/FormularSeite.h"
#include "forms/Trenner.h"
#include "print/FormularVorschau.h"
#include "ui/core/Auswahlzahl.h"
#include "ui/core/Bearbeitenfokus.h"
#include "ui/controls/FormularOeffnenDialog.h"
#include "ui/controls/FormularSpeichernDialog.h"
#include "ui/forms/FormulartextDialog.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace
{
// The dialog works on a temporary printer, and its layout is copied out only after acceptance. A
// cancelled dialog therefore returns false and leaves the caller's layout as it was.
bool DialogWahl(QPageLayout& layout)
{
    QPrinter drucker;
    QPageSetupDialog dialog(&drucker);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    layout = drucker.pageLayout();
    return true;
}

// Changing, creating and opening a form ask for a page format through this pointer, which all
// designer windows share. SetzeSeitenformatWahl turns null back into DialogWahl, so it can be
// called without a check.
bool (*gSeitenformatWahl)(QPageLayout&) = &DialogWahl;

// Cuts towards zero on both sides: 2.9 becomes 2 and -2.9 becomes -2. This is not rounding down,
// so a position up to one unit before the page's edge still counts as 0.
qint64 Kappen(double wert)
{
    return static_cast<qint64>(std::trunc(wert));
}

constexpr int kEbeneBreite = 804;
constexpr int kEbeneHoehe = 584;
// Thickness of both scroll bars. FensterEinstellen adds it to the wanted window height, so the
// horizontal bar does not cover the page.
constexpr int kLeiste = 16;
constexpr int kPanelBreite = 276;
} // namespace

// Sets pen, brush and font together, because the painter may have been closed since the last
// primitive and a new one starts with Qt's defaults. Without a brush, rectangles and ellipses stay
// outlines.
void Zeichenkontext::Anwenden(QPainter& maler) const
{
    QPen stift(Farbe);
    stift.setWidthF(static_cast<qreal>(Stift));
    maler.setPen(stift);
    maler.setBrush(Qt::NoBrush);
    maler.setFont(Schrift);
}

Zeichenebene::Zeichenebene(Formularfenster& fenster)
    : QWidget(&fenster)
    , zFenster(fenster)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not erase the background under this attribute, so paintEvent has to cover the whole
    // widget itself; its grey fill does that even where no picture lies.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Zeichenebene::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    const QImage& bild = zFenster.Buffer();
    const double f = zFenster.Faktor();
    maler.fillRect(rect(), QColor(0xAA, 0xAA, 0xAA));
    // Smoothing is used only when the picture is shrunk; at 100 percent and above the pixels stay
    // sharp.
    maler.setRenderHint(QPainter::SmoothPixmapTransform, f < 1.0);
    // Only the part of the picture the canvas shows is scaled and copied.
    const QRectF ziel(-static_cast<double>(zFenster.ScrollX), -static_cast<double>(zFenster.ScrollY), bild.width() * f,
                      bild.height() * f);
    const QRectF sichtbar = ziel.intersected(QRectF(rect()));
    if (sichtbar.isEmpty())
        return;
    // Takes the visible part back to picture coordinates by undoing the scroll offset and then the
    // zoom. With f = 0.5, ScrollX = 100 and a canvas 804 wide, the source starts at 100 / 0.5 =
    // 200 and is 1608 wide.
    const QRectF quelle((sichtbar.x() - ziel.x()) / f, (sichtbar.y() - ziel.y()) / f, sichtbar.width() / f,
                        sichtbar.height() / f);
    maler.drawImage(sichtbar, bild, quelle);
}

void Zeichenebene::wheelEvent(QWheelEvent* ereignis)
{
    // A touchpad reports pixels, which are used directly. A plain wheel reports eighths of a
    // degree, so the usual notch of 120 becomes a step of 15.
    zFenster.Rad(ereignis->pixelDelta().isNull() ? ereignis->angleDelta() / 8 : ereignis->pixelDelta());
    // The event is left unaccepted after scrolling, so Qt goes on to offer it to the parent
    // widget.
    ereignis->ignore();
}

void Zeichenebene::mousePressEvent(QMouseEvent* ereignis)
{
    setFocus();
    // The gestures belong to the primary button.
    if (ereignis->button() == Qt::LeftButton)
        zFenster.Druecken(ereignis->position(), ereignis->modifiers());
}

void Zeichenebene::mouseMoveEvent(QMouseEvent* ereignis)
{
    // A move event carries no button of its own, so the set of held buttons is tested here, while
    // press and release test the single button that changed.
    if (ereignis->buttons() & Qt::LeftButton)
        zFenster.Ziehen(ereignis->position());
}

void Zeichenebene::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::LeftButton)
        zFenster.Loslassen(ereignis->position());
}

void Zeichenebene::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::LeftButton)
        zFenster.Doppelklick(ereignis->position());
}

void Zeichenebene::contextMenuEvent(QContextMenuEvent* ereignis)
{
    zFenster.Kontextmenue(QPointF(ereignis->pos()), ereignis->globalPos());
}

void Zeichenebene::keyPressEvent(QKeyEvent* ereignis)
{
    // A key the in-place field passes on is no canvas key.
    if (!hasFocus() || !zFenster.Taste(ereignis->key(), ereignis->modifiers()))
        QWidget::keyPressEvent(ereignis);
}

void Zeichenebene::focusInEvent(QFocusEvent* ereignis)
{
    QWidget::focusInEvent(ereignis);
    Bearbeitenfokus::Ereignis(*ereignis);
}

void Zeichenebene::focusOutEvent(QFocusEvent* ereignis)
{
    QWidget::focusOutEvent(ereignis);
    Bearbeitenfokus::Ereignis(*ereignis);
}

// The order matters: the controls come first because the label and the canvas are used below, then
// the form, then the separators that take its areas, and the first drawing last. The picture has a
// fixed size of 4000 × 6000 pixels at 4 bytes each, so every open designer holds 96,000,000 bytes,
// and whatever lies beyond that size is cut off.
Formularfenster::Formularfenster(QWidget* parent)
    : Nachrichtenfenster(QStringLiteral("Neues Formular "), parent)
    , zBuffer(4000, 6000, QImage::Format_ARGB32_Premultiplied)
{
    SteuerelementeAnlegen();

    MengePtr schueler = KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->Schuelermenge() : MengePtr();
    const qint64 anzahl = schueler ? schueler->Anzahl() : 0;
    zLabelSchuelerzahl->setText(Auswahlzahl(anzahl));

    zFormular = std::make_unique<Formular>(this);
    zFormularName = QStringLiteral("Neues Formular");
    TitelAendern();
    SeiteUebernehmen();
    zAktuellerBereich = zDatenbereich;

    zKontext.Schrift = QFont(QStringLiteral("Arial"));
    zKontext.Schrift.setPointSizeF(9);
    // The width of "Daten" in this font plus 12 becomes the label width of all three separators,
    // whatever their own text is.
    const qint64 w = Kappen(QFontMetricsF(zKontext.Schrift).horizontalAdvance(QStringLiteral("Daten")));
    const FormularSetup& setup = zFormular->ZeigeFormularSetup();
    const double h = static_cast<double>(setup.SeitenHoehe);
    const qint64 b = setup.DruckBreite + setup.RandLinks;
    const qint64 l = w + 12;
    // A new form is divided at one, two and four fifths of the page height: at height 1000 the
    // separators lie at 200, 400 and 800. The strip between the second and the third belongs to
    // neither the data area nor the footer, which is why both get a null neighbour there.
    zKopfTrenner =
        std::make_unique<Trenner>(Kappen(h / 5), QStringLiteral("Kopf"), b, this, zKopfBereich, zDatenbereich, l);
    zDatenTrenner =
        std::make_unique<Trenner>(Kappen(h / 5 * 2), QStringLiteral("Daten"), b, this, zDatenbereich, nullptr, l);
    zFusstrenner =
        std::make_unique<Trenner>(Kappen(h / 5 * 4), QStringLiteral("Fuß"), b, this, nullptr, zFussBereich, l);
    // Plain pointers to the separators owned above, in their drawing order. They stay valid when
    // the form changes, because the separators are then given new areas through NeueBereiche and
    // are not created again.
    zSteuerElemente = {zKopfTrenner.get(), zDatenTrenner.get(), zFusstrenner.get()};

    // The shares of the window build their controls and bindings.
    WerkzeugeAnlegen();
    BearbeitenAnlegen();
    EigenschaftenAnlegen();
    InhalteAnlegen();

    resize(1100, 600);
    FensterEinstellen();
    RollbalkenEinstellen();
    UpdateZeichenebene(true, false);
}

Formularfenster::~Formularfenster()
{
    // The painter has to end before the image it paints on is destroyed; doing it here makes that
    // independent of the order of the members.
    zMaler.reset();
}

// Only creates the controls and connects the scroll bars. Positions come from Anordnen, and the
// ranges set here are provisional until RollbalkenEinstellen measures page and canvas.
void Formularfenster::SteuerelementeAnlegen()
{
    setMinimumSize(350, 64);
    zFlaeche = new QWidget(this);
    zFlaeche->setAutoFillBackground(true);
    QPalette palette = zFlaeche->palette();
    palette.setColor(QPalette::Window, QColor(0xD9, 0xD9, 0xD9));
    zFlaeche->setPalette(palette);
    setCentralWidget(zFlaeche);

    zEbene = new Zeichenebene(*this);
    zEbene->setParent(zFlaeche);
    zScrollBarX = new QScrollBar(Qt::Horizontal, zFlaeche);
    zScrollBarY = new QScrollBar(Qt::Vertical, zFlaeche);
    zScrollBarX->setRange(0, 100);
    zScrollBarX->setSingleStep(10);
    zScrollBarX->setPageStep(25);
    zScrollBarY->setRange(0, 100);
    zScrollBarY->setSingleStep(10);
    zScrollBarY->setPageStep(50);
    // Scrolling does not rebuild the picture; the canvas merely paints it with another offset, and
    // the in-place text field moves along. The offset is in canvas pixels, that is after the zoom.
    // A narrower range that cuts the value arrives here as well.
    connect(zScrollBarX, &QScrollBar::valueChanged, this, [this](int wert) {
        ScrollX = wert;
        TextfeldPositionieren();
        UpdateZeichenebene(false, false);
    });
    connect(zScrollBarY, &QScrollBar::valueChanged, this, [this](int wert) {
        ScrollY = wert;
        TextfeldPositionieren();
        UpdateZeichenebene(false, false);
    });
    zSeitenButton = new QToolButton(zFlaeche);
    zSeitenButton->setText(QStringLiteral("Seite 1"));
    // Without a focus policy, a click on the button does not take the keyboard focus from the
    // canvas or the text field.
    zSeitenButton->setFocusPolicy(Qt::NoFocus);

    zPagePanel = new QStackedWidget(zFlaeche);
    zWerkzeuge = new QTabWidget;
    zWerkzeuge->addTab(new QWidget, QStringLiteral("Eigenschaften"));
    zWerkzeuge->addTab(new QWidget, QStringLiteral("Bausteine"));
    zPagePanel->addWidget(zWerkzeuge);
    auto* blaettern = new QWidget;
    zLabelSchuelerzahl = new QLabel(QStringLiteral("0 Schüler ausgewählt "), blaettern);
    zLabelSchuelerzahl->setGeometry(20, 553, 236, 20);
    zLabelSchuelerzahl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zPagePanel->addWidget(blaettern);
    zPagePanel->setCurrentIndex(0);
}

void Formularfenster::Anordnen()
{
    // The canvas grows with the window; the side panel and the vertical
    // scroll bar keep to the right edge, the horizontal one to the bottom.
    const int b = std::max(zFlaeche->width(), 350);
    const int h = std::max(zFlaeche->height(), kLeiste + 1);
    // A surface 1100 wide gives the canvas 1100 - 276 - 16 - 4 = 804; the scroll bar follows at
    // 804 and the panel at 823. The lower limit of 1 keeps the size positive in a very small
    // window.
    const int ebeneB = std::max(1, b - kPanelBreite - kLeiste - 4);
    const int ebeneH = std::max(1, h - kLeiste);
    zEbene->setGeometry(0, 0, ebeneB, ebeneH);
    zScrollBarY->setGeometry(ebeneB, 0, kLeiste, ebeneH);
    zSeitenButton->setGeometry(0, ebeneH, 70, kLeiste);
    zScrollBarX->setGeometry(70, ebeneH, std::max(1, ebeneB - 70), kLeiste);
    zPagePanel->setGeometry(ebeneB + kLeiste + 3, 0, kPanelBreite, h);
}

// The ranges of the scroll bars depend on the size of the canvas, so they are computed after the
// layout.
void Formularfenster::resizeEvent(QResizeEvent* ereignis)
{
    Nachrichtenfenster::resizeEvent(ereignis);
    Anordnen();
    RollbalkenEinstellen();
}

void Formularfenster::showEvent(QShowEvent* ereignis)
{
    Nachrichtenfenster::showEvent(ereignis);
    Anordnen();
    RollbalkenEinstellen();
    UpdateZeichenebene(true, false);
}

// Has to run whenever the form or its current page changes, since these pointers lead into the
// page and own nothing. A current area that is this page's header or footer is kept; null or an
// area of another page becomes the data area.
void Formularfenster::SeiteUebernehmen()
{
    zSeite = &zFormular->AktuelleSeite();
    zKopfBereich = &zSeite->Kopf();
    zDatenbereich = &zSeite->Daten();
    zFussBereich = &zSeite->Fuss();
    if (zAktuellerBereich != zKopfBereich && zAktuellerBereich != zFussBereich)
        zAktuellerBereich = zDatenbereich;
}

void Formularfenster::TitelAendern()
{
    setWindowTitle(QStringLiteral("Formular: ") + zFormularName);
    Nachrichtenzentrum::FensterTitelAendern(FensterIndex);
}

// Changes only the height: the page plus its surroundings, but no more than the space from the
// window's top to the bottom of the usable screen, and at least 64. With 900 free and a page of
// 842, a toolbar of 40 gives 842 + 60 + 16 + 40 = 958, so the window becomes 900 high.
void Formularfenster::FensterEinstellen()
{
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1600, 1000);
    const double a = static_cast<double>(frei.y() + frei.height() - y());
    const double n =
        static_cast<double>(zFormular->ZeigeFormularSetup().SeitenHoehe) + 60 + kLeiste + zToolbar->sizeHint().height();
    resize(width(), std::max(64, static_cast<int>(std::trunc(std::min(a, n)))));
}

void Formularfenster::RollbalkenEinstellen()
{
    if (!zFormular)
        return;
    const FormularSetup& setup = zFormular->ZeigeFormularSetup();
    const auto stelle = [](QScrollBar* leiste, double seite, double zf, int flaeche) {
        // The range is what the zoomed page and its surrounding 60 units exceed the canvas by. A
        // page of 842 at factor 2 on a canvas of 584 gives 902 × 2 - 584 = 1220, with steps of 122
        // and 305. At factor 0.5 the result is negative and becomes 0: nothing to scroll.
        const qint64 max = std::max<qint64>(0, Kappen((seite + 60) * zf - flaeche));
        leiste->setRange(0, static_cast<int>(std::min<qint64>(max, 1 << 30)));
        leiste->setSingleStep(static_cast<int>(max / 10));
        leiste->setPageStep(static_cast<int>(max / 4));
    };
    stelle(zScrollBarY, static_cast<double>(setup.SeitenHoehe), zFaktor, zEbene->height());
    stelle(zScrollBarX, static_cast<double>(setup.SeitenBreite), zFaktor, zEbene->width());
}

// Takes the zoom in percent; 0 stands for fitting the page height into the canvas.
void Formularfenster::Zoom(qint64 stufe)
{
    // A text being typed goes back into its object before the view changes.
    TextfeldSchliessen();
    const FormularSetup& setup = zFormular->ZeigeFormularSetup();
    if (stufe == 0) {
        // A page without height has no fitting zoom: the view stays and the
        // page wants a format first.
        if (setup.SeitenHoehe <= 0) {
            SeitenformatAendern();
            return;
        }
        // A canvas 584 high and a page of 842 give 524 / 842, about 0.62. The page height is the
        // divisor, hence the return above for a page without one.
        zFaktor = static_cast<double>(zEbene->height() - 60) / static_cast<double>(setup.SeitenHoehe);
        zScrollBarX->setValue(0);
        zScrollBarY->setValue(0);
        zScrollBarY->setMaximum(0);
        zScrollBarX->setMaximum(static_cast<int>(
            std::max<qint64>(0, Kappen((static_cast<double>(setup.SeitenBreite) + 60) * zFaktor - zEbene->width()))));
    } else {
        zFaktor = static_cast<double>(stufe) / 100.0;
        // The old offsets are multiplied by the new factor itself; the
        // ranges follow afterwards and limit them.
        const int x = static_cast<int>(std::trunc(zScrollBarX->value() * zFaktor));
        const int y = static_cast<int>(std::trunc(zScrollBarY->value() * zFaktor));
        // A scroll bar cuts a value to its range, so the range is widened before the value is set.
        // At 200 percent an offset of 200 becomes 400; with an old maximum of 300 it would
        // otherwise stop at 300. RollbalkenEinstellen then sets the real range.
        zScrollBarX->setMaximum(std::max(zScrollBarX->maximum(), x));
        zScrollBarY->setMaximum(std::max(zScrollBarY->maximum(), y));
        zScrollBarX->setValue(x);
        zScrollBarY->setValue(y);
        RollbalkenEinstellen();
    }
    // The picture is kept at page scale, so a new zoom needs only a repaint, no rebuild.
    UpdateZeichenebene(false, false);
}

void Formularfenster::SetzeSeitenformatWahl(bool (*wahl)(QPageLayout&))
{
    gSeitenformatWahl = wahl ? wahl : &DialogWahl;
}

void Formularfenster::SeitenformatAendern()
{
    QPageLayout layout;
    if (!gSeitenformatWahl(layout))
        return;
    // Built only for comparing the sizes; the form takes the layout itself in SeitenformatSetzen.
    const FormularSetup neu(layout);
    const FormularSetup& alt = zFormular->ZeigeFormularSetup();
    // One smaller dimension is enough for the question, even if the other grows. An equal or
    // larger page is taken without asking. A true result of NeinJa means the format stays.
    if (neu.SeitenBreite < alt.SeitenBreite || neu.SeitenHoehe < alt.SeitenHoehe) {
        if (Modales::NeinJa(QStringLiteral("Seite verkleinern?"),
                            QStringLiteral("Soll das Seitenformat wirklich verändert werden?"),
                            QStringLiteral("Da das Seitenformat in der Breite oder Höhe verkleinert werden soll, "
                                           "kann es sein, dass einige Objekte verschoben oder sogar gelöscht werden "
                                           "müssen. Unter Umständen müssen auch Verbindungen entfernt werden.")))
            return;
    }
    SeitenformatSetzen(layout);
}

void Formularfenster::SeitenformatSetzen(const QPageLayout& layout)
{
    TextfeldSchliessen();
    // Copied before the form takes the new layout, because the scale is the ratio of the new
    // height to this one.
    const qint64 h0 = zFormular->ZeigeFormularSetup().SeitenHoehe;
    zFormular->SeitenformatUebernehmen(layout);
    const FormularSetup& setup = zFormular->ZeigeFormularSetup();
    // A form whose old page had no height keeps its borders unscaled.
    const float f =
        h0 > 0 ? static_cast<float>(static_cast<double>(setup.SeitenHoehe) / static_cast<double>(h0)) : 1.0F;
    // Borders scale with the page height and are cut to whole units: from 842 to 421 the factor is
    // 0.5, so 100 becomes 50 and 301 becomes 150.
    const auto skaliert = [f](qint64 wert) { return Kappen(static_cast<double>(wert) * static_cast<double>(f)); };
    for (auto it = zFormular->Seiten.rbegin(); it != zFormular->Seiten.rend(); ++it) {
        FormularSeite& seite = **it;
        // All borders are read before the first area gets its new format, so scaling starts from
        // the old values. The outer edges are not scaled: the header begins at 0 and the footer
        // ends at the new page height, so rounding leaves no gap there.
        const qint64 kopfUnten = seite.Kopf().Unten;
        const qint64 datenUnten = seite.Daten().Unten;
        const qint64 fussOben = seite.Fuss().Oben;
        for (FormularBereich* bereich : {&seite.Kopf(), &seite.Daten(), &seite.Fuss()})
            bereich->Deaktivieren();
        seite.Kopf().NeuesFormularFormat(setup.SeitenBreite, 0, skaliert(kopfUnten));
        seite.Daten().NeuesFormularFormat(setup.SeitenBreite, skaliert(kopfUnten), skaliert(datenUnten));
        seite.Fuss().NeuesFormularFormat(setup.SeitenBreite, skaliert(fussOben), setup.SeitenHoehe);
        for (FormularBereich* bereich : {&seite.Kopf(), &seite.Daten(), &seite.Fuss()})
            bereich->Loeschen();
    }
    // The view returns to the first page. FormularZeigen has to come before TrennerLegen, which
    // reads the area pointers set by it; the final update also marks the form as changed.
    zFormular->AktuelleSeitenNummer = 1;
    zAktuellerBereich = nullptr;
    FormularZeigen();
    TrennerLegen();
    AktuellesObjektPruefen();
    EigenschaftenLoeschen();
    RollbalkenEinstellen();
    UpdateZeichenebene(true, true);
}

// The result says whether closing is stopped: true keeps the window open. An unchanged form and
// the answer "Nein" give false, "Abbrechen" gives true.
bool Formularfenster::Event_CancelClosing(bool anwendungWirdBeendet)
{
    // A text being typed counts before the question.
    TextfeldSchliessen();
    // After "Nein" at the document's closing the form goes without a second question.
    if (anwendungWirdBeendet || VerwerfenZugesagt() || !zFormular || !zFormular->Geaendert)
        return false;
    switch (Modales::JaNeinAbbrechen(
        QStringLiteral("Sichern"), QStringLiteral("Soll das Formular vor dem Schließen des Fensters gesichert werden?"),
        QString())) {
    case DialogKnopf::Alternativ: return false;
    case DialogKnopf::Abbrechen: return true;
    case DialogKnopf::Standard: break;
    }
    // A failed write or a save dialog left without a file keeps the window
    // open so the changes are not lost.
    return !Speichern(false);
}

// --- Form files ---

bool Formularfenster::Speichern(bool immer)
{
    // The typed text has to be in its object before the changed flag is tested and the form is
    // written.
    TextfeldSchliessen();
    // Without "immer" an unchanged form counts as saved, without a dialog.
    if (!immer && !zFormular->Geaendert)
        return true;
    FormularSpeichernDialog dialog(zFormularName + QStringLiteral(".kvf"), this);
    const std::optional<QString> pfad = dialog.ShowModal();
    if (!pfad)
        return false;
    QString datei = *pfad;
    if (!datei.endsWith(QStringLiteral(".kvf"), Qt::CaseInsensitive))
        datei += QStringLiteral(".kvf");
    // The window takes the file's name only once the file is written.
    if (!SpeichernNach(datei))
        return false;
    // Cutting four characters is right because the ending was ensured above: "Brief" is written as
    // "Brief.kvf" and the window shows "Brief" again.
    zFormularName = QFileInfo(datei).fileName().chopped(4);
    TitelAendern();
    return true;
}

// Builds the complete file in memory and touches the disk only when the writer delivered bytes, so
// a form the writer refuses does not overwrite an existing file. Either failure is reported, puts
// the changed flag back and returns false.
bool Formularfenster::SpeichernNach(const QString& pfad)
{
    const QByteArray jpeg = VorschauSpeichern();
    for (auto& seite : zFormular->Seiten) {
        for (FormularBereich* bereich : {&seite->Kopf(), &seite->Daten(), &seite->Fuss()})
            bereich->OriginalWiederherstellen();
    }
    // The body writer clears the changed flag; a failed write sets it back.
    const bool geaendert = zFormular->Geaendert;
    QString grund;
    const QByteArray bytes = FormularDruckdatei::Schreiben(*zFormular, jpeg, &grund);
    if (bytes.isEmpty()) {
        zFormular->Geaendert = geaendert;
        // The writer's own reason names what the user has to change.
        Dialoge::Meldung(grund.isEmpty() ? QStringLiteral("Beim Speichern des Formulars ist ein Fehler aufgetreten!")
                                         : grund);
        return false;
    }
    QString ursache;
    if (!Dateiersatz::SchreibenGewaehlt(pfad, bytes, ursache)) {
        zFormular->Geaendert = geaendert;
        QString meldung = QStringLiteral("Beim Speichern des Formulars ist ein Fehler aufgetreten!");
        if (!ursache.isEmpty())
            meldung += QStringLiteral("\n\n(") + ursache + QLatin1Char(')');
        Dialoge::Meldung(meldung);
        return false;
    }
    zFormular->Geaendert = false;
    return true;
}

// True means that loading has to stop: the file is newer than this program can handle, or the user
// declined the conversion of an older one. An equal version passes without a question.
bool Formularfenster::FormularVersionTestNegativ(qint64 version)
{
    if (version > Formular::Version) {
        Dialoge::Meldung(FormularDruckdatei::NeuereVersion() +
                         QStringLiteral(" Verwenden Sie die aktuelle Version von KUVRA."));
        return true;
    }
    if (version < Formular::Version)
        return !Modales::JaNein(QStringLiteral("FormularVersion"),
                                QStringLiteral("Soll das Formular in die neuere Version konvertiert werden?"),
                                QStringLiteral("Das Formular ist von einer älteren Version.\nSie können es nach der "
                                               "Konvertierung unter einem anderen Namen speichern."));
    return false;
}

// Both results count only when true is returned; the name is already filled in before the contents
// have been read successfully.
bool Formularfenster::Laden(std::unique_ptr<Formular>& gelesen, QString& name)
{
    FormularOeffnenDialog dialog(this);
    const std::optional<QString> pfad = dialog.ShowModal();
    if (!pfad)
        return false;
    QFile datei(*pfad);
    if (!datei.exists())
        return false;
    // A file far beyond any form is refused before it is read into memory.
    if (datei.size() > FormularDruckdatei::MaxBytes || !datei.open(QIODevice::ReadOnly)) {
        Dialoge::Meldung(QStringLiteral("Das Formular kann nicht gelesen werden."));
        return false;
    }
    const QByteArray bytes = datei.readAll();
    const FormularDruckdatei::Vorschau kopf = FormularDruckdatei::VorschauLesen(bytes);
    // A version of 0 brings no question here; whether such a file can be read is left to Lesen
    // below.
    if (kopf.Version != 0 && FormularVersionTestNegativ(kopf.Version))
        return false;
    name = QFileInfo(*pfad).fileName().chopped(4);
    QString meldung;
    bool neuer = false;
    gelesen = FormularDruckdatei::Lesen(bytes, QFileInfo(*pfad).fileName(), meldung, neuer, this);
    if (!gelesen) {
        Dialoge::Meldung(meldung);
        return false;
    }
    // A converted form differs from its file, so it is marked as changed and the user is asked
    // before it is closed or replaced.
    if (kopf.Version < Formular::Version)
        gelesen->Geaendert = true;
    return true;
}

// True means the form shown may be replaced: it is unchanged, the user gave it up with "Nein", or
// it has been saved. OeffnenBefehl and NeuBefehl go no further on false.
bool Formularfenster::AenderungenSichern()
{
    TextfeldSchliessen();
    if (!zFormular || !zFormular->Geaendert)
        return true;
    // The question comes before the save dialog, so that a name typed there
    // is never taken for the form about to be opened.
    DialogAnfrage frage;
    frage.Titel = QStringLiteral("Sichern");
    frage.Symbol = DialogSymbol::Frage;
    frage.Nachricht = QStringLiteral("Soll das Formular gesichert werden?");
    frage.StandardKnopf = QStringLiteral("Ja");
    frage.AlternativKnopf = QStringLiteral("Nein");
    frage.AbbrechenKnopf = QStringLiteral("Abbrechen");
    switch (Dialoge::Zeige(frage)) {
    case DialogKnopf::Abbrechen: return false;
    case DialogKnopf::Alternativ: return true;
    case DialogKnopf::Standard: break;
    }
    // After "Ja" the form goes only once it is saved: a failed write or a
    // save dialog left without a file keeps it.
    return Speichern(true) && !zFormular->Geaendert;
}

void Formularfenster::OeffnenBefehl()
{
    if (!AenderungenSichern())
        return;
    std::unique_ptr<Formular> gelesen;
    QString name;
    if (!Laden(gelesen, name))
        return;
    // The form read becomes current only once the mapping went on: a
    // cancelled mapping leaves the form shown before current and shown.
    const qint64 meldungen = zBasistexteMeldungen;
    // The number of text module messages was noted just before. The mapping can change those
    // modules while the old form is still current; a different number at the end shows that, and
    // the update is then made up for on the new form.
    if (gelesen->BausteineAnpassenErforderlich())
        gelesen->WeiterOeffnen = FormulartextDialog::Zuordnen(*gelesen);
    if (!gelesen->WeiterOeffnen)
        return;
    const FormularSetup& setup = gelesen->ZeigeFormularSetup();
    // Cancelling the choice does not stop the opening: the form is then shown without a valid
    // format. Zoom and SeitenformatSetzen therefore handle a page height of 0 themselves.
    if (setup.SeitenHoehe == 0 || setup.SeitenBreite == 0) {
        Dialoge::Meldung(QStringLiteral("Das Seitenformat des Formulars muss überprüft bzw. neu festgelegt werden."));
        QPageLayout layout;
        if (gSeitenformatWahl(layout))
            gelesen->SeitenformatUebernehmen(layout);
    }
    // The old form is destroyed here, and the area pointers lead into it until FormularZeigen
    // renews them. Nothing that draws or uses an area may be placed between the two.
    zFormular = std::move(gelesen);
    zFormularName = name;
    TitelAendern();
    zAktuellerBereich = nullptr;
    FormularZeigen();
    TrennerLegen();
    AktuellesObjektPruefen();
    FensterEinstellen();
    RollbalkenEinstellen();
    UpdateZeichenebene(true, false);
    // Nothing of the form read is selected: the panels show no object of
    // the form before.
    EigenschaftenLoeschen();
    InhalteLoeschen();
    // Text modules changed by the mapping reach the form now shown.
    if (zBasistexteMeldungen != meldungen)
        MBasisTexteGeaendert();
}

void Formularfenster::NeuBefehl()
{
    if (AenderungenSichern())
        Neu();
}

// The format is asked first, so a cancelled choice leaves the present form untouched. Unsaved
// changes are not asked about here; NeuBefehl does that before.
void Formularfenster::Neu()
{
    QPageLayout layout;
    if (!gSeitenformatWahl(layout))
        return;
    auto neu = std::make_unique<Formular>(this);
    neu->SeitenformatUebernehmen(layout);
    zFormular = std::move(neu);
    zFormularName = QStringLiteral("Neues Formular");
    TitelAendern();
    zAktuellerBereich = nullptr;
    FormularZeigen();
    AktuellesObjektPruefen();
    const FormularSetup& setup = zFormular->ZeigeFormularSetup();
    const double h = static_cast<double>(setup.SeitenHoehe);
    const qint64 b = setup.DruckBreite + setup.RandLinks;
    // A new form gets the same division in fifths as in the constructor, while TrennerLegen takes
    // the positions from the borders of existing areas.
    zKopfTrenner->NeueBereiche(Kappen(h / 5), b, zKopfBereich, zDatenbereich);
    zDatenTrenner->NeueBereiche(Kappen(h / 5 * 2), b, zDatenbereich, nullptr);
    zFusstrenner->NeueBereiche(Kappen(h / 5 * 4), b, nullptr, zFussBereich);
    FensterEinstellen();
    RollbalkenEinstellen();
    UpdateZeichenebene(true, false);
    EigenschaftenLoeschen();
}

void Formularfenster::FormularZeigen()
{
    SeiteUebernehmen();
    zAktuellerBereich = zDatenbereich;
    InitSeitenButton();
}

// On a single page the footer's separator lies at the top of the footer, and the data separator
// has no area below it. With several pages the data area borders directly on the footer, so the
// data separator gets both, while the footer's separator goes to the footer's bottom without
// neighbours and is deactivated.
void Formularfenster::TrennerLegen()
{
    const FormularSetup& setup = zFormular->ZeigeFormularSetup();
    const qint64 b = setup.DruckBreite + setup.RandLinks;
    const bool mehrere = zFormular->SeitenZahl() > 1;
    zKopfTrenner->NeueBereiche(zKopfBereich->Unten, b, zKopfBereich, zDatenbereich);
    zDatenTrenner->NeueBereiche(zDatenbereich->Unten, b, zDatenbereich, mehrere ? zFussBereich : nullptr);
    if (mehrere) {
        zFusstrenner->NeueBereiche(zFussBereich->Unten, b, nullptr, nullptr);
        zFusstrenner->Deaktivieren();
    } else {
        zFusstrenner->NeueBereiche(zFussBereich->Oben, b, nullptr, zFussBereich);
    }
}

QByteArray Formularfenster::VorschauSpeichern()
{
    return FormularVorschau::Jpeg(*zFormular);
}

// --- The picture ---

QPainter& Formularfenster::Kontext()
{
    // The painter is created at the first need and reused until KontextEnde, so the many
    // primitives of one picture do not each open their own.
    if (!zMaler) {
        zMaler = std::make_unique<QPainter>(&zBuffer);
        zMaler->setRenderHint(QPainter::Antialiasing, false);
        zMaler->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *zMaler;
}

// Called before each repaint request, so that no painter is still open on the picture when
// paintEvent reads it. Calling it without a painter does nothing.
void Formularfenster::KontextEnde()
{
    zMaler.reset();
}

QPainter* Formularfenster::Maler()
{
    // The picture's painter, moved to the page's corner for the caller's
    // drawing; the next primitive puts the origin back.
    QPainter& maler = Kontext();
    // Without the reset, a second call in a row would add its shift to the first and draw at twice
    // kRand.
    maler.resetTransform();
    maler.translate(kRand, kRand);
    zKontext.Anwenden(maler);
    return &maler;
}

// Like the primitives below, it takes page coordinates and adds kRand, the distance of the page
// from the picture's corner. Colour and pen width stay in the shared context after the call.
void Formularfenster::ZeichneLinie(qint64 x1, qint64 y1, qint64 x2, qint64 y2, const QColor& farbe, qint64 stift)
{
    zKontext.Farbe = farbe;
    zKontext.Stift = stift;
    QPainter& m = Kontext();
    m.resetTransform();
    zKontext.Anwenden(m);
    m.drawLine(QPointF(static_cast<double>(x1 + kRand), static_cast<double>(y1 + kRand)),
               QPointF(static_cast<double>(x2 + kRand), static_cast<double>(y2 + kRand)));
}

void Formularfenster::ZeichneAnker(qint64 x, qint64 y, const QColor& farbe, qint64 stiftA, qint64 stiftB)
{
    zKontext.Farbe = farbe;
    zKontext.Stift = stiftA;
    zKontext.Stift = stiftB;
    QPainter& m = Kontext();
    m.resetTransform();
    zKontext.Anwenden(m);
    // Eight wide and starting four before the point, so the circle is centred on it.
    m.drawEllipse(QRectF(static_cast<double>(x + kRand - 4), static_cast<double>(y + kRand - 4), 8, 8));
}

void Formularfenster::ZeichneRechteck(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QColor& farbe,
                                      qint64 stift)
{
    zKontext.Farbe = farbe;
    zKontext.Stift = stift;
    QPainter& m = Kontext();
    m.resetTransform();
    zKontext.Anwenden(m);
    m.drawRect(QRectF(static_cast<double>(x + kRand), static_cast<double>(y + kRand), static_cast<double>(breite),
                      static_cast<double>(hoehe)));
}

void Formularfenster::ZeichneGefuelltesRechteck(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QColor& farbe)
{
    zKontext.Farbe = farbe;
    QPainter& m = Kontext();
    // No context is applied, because fillRect gets its colour directly and uses neither pen nor
    // brush.
    m.resetTransform();
    m.fillRect(QRectF(static_cast<double>(x + kRand), static_cast<double>(y + kRand), static_cast<double>(breite),
                      static_cast<double>(hoehe)),
               farbe);
}

// The point is the left end of the baseline, not the upper corner. Bold, italic and underline are
// not set here, so those left in the context by an earlier call apply. A size below 1 becomes 1,
// since a font size has to be positive.
void Formularfenster::ZeichneText(qint64 x, qint64 y, const QString& text, const QColor& farbe, const QString& schrift,
                                  qint64 groesse)
{
    zKontext.Farbe = farbe;
    zKontext.Schrift.setFamily(schrift);
    zKontext.Schrift.setPointSizeF(static_cast<double>(std::max<qint64>(1, groesse)));
    QPainter& m = Kontext();
    m.resetTransform();
    zKontext.Anwenden(m);
    m.drawText(QPointF(static_cast<double>(x + kRand), static_cast<double>(y + kRand)), text);
}

void Formularfenster::ZeichneBild(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QImage& bild)
{
    if (bild.isNull())
        return;
    QPainter& m = Kontext();
    m.resetTransform();
    m.drawImage(QRectF(static_cast<double>(x + kRand), static_cast<double>(y + kRand), static_cast<double>(breite),
                       static_cast<double>(hoehe)),
                bild);
}

// Keeps 2 units free on each side. In a width of 100, a text of 40 starts at 2 on the left, at 2 +
// 28 = 30 centred and at 2 + 56 = 58 on the right, where it ends at 98. A text too wide starts at
// 2 whatever its alignment.
qint64 Formularfenster::TextVersatz(qint64 breite, qint64 textBreite, qint64 ausrichtung)
{
    const qint64 rand = 2;
    const qint64 frei = breite - 2 * rand;
    if (frei < textBreite)
        return rand;
    switch (ausrichtung) {
    case 1: return rand;
    case 2: return rand + Kappen(static_cast<double>(frei - textBreite) / 2.0);
    case 3: return rand + frei - textBreite;
    default: return 0;
    }
}

void Formularfenster::ZeichneTextinRechteck(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QString& text,
                                            const QColor& farbe, const QString& schrift, qint64 groesse, bool fett,
                                            bool kursiv, bool unterstrichen, qint64 ausrichtung)
{
    zKontext.Farbe = farbe;
    zKontext.Schrift.setFamily(schrift);
    zKontext.Schrift.setPointSizeF(static_cast<double>(std::max<qint64>(1, groesse)));
    zKontext.Schrift.setBold(fett);
    zKontext.Schrift.setItalic(kursiv);
    zKontext.Schrift.setUnderline(unterstrichen);
    const QFontMetricsF metrik(zKontext.Schrift);
    const qint64 textBreite = Kappen(metrik.horizontalAdvance(text));
    // The same free width as in TextVersatz, which subtracts its margin twice. Both have to agree,
    // or a text could be shortened without starting at the left margin.
    const qint64 frei = breite - 4;
    const qint64 dx = TextVersatz(breite, textBreite, ausrichtung);
    const double th = metrik.height();
    // Finds the baseline that centres the line: height 20, line height 14 and ascent 11 give 3 +
    // 11 = 14. A line taller than the rectangle starts at its top and runs out below.
    const qint64 dy = th > static_cast<double>(hoehe) ? Kappen(metrik.ascent())
                                                      : Kappen((static_cast<double>(hoehe) - th) / 2 + metrik.ascent());
    const QString zeile = frei < textBreite
        ? metrik.elidedText(text, Qt::ElideRight, static_cast<double>(std::max<qint64>(0, frei)))
        : text;
    QPainter& m = Kontext();
    m.resetTransform();
    zKontext.Anwenden(m);
    m.drawText(QPointF(static_cast<double>(x + kRand + dx), static_cast<double>(y + kRand + dy)), zeile);
}

// The two switches are independent: "neu" rebuilds the picture, toolbar and text field, and
// "geaendert" only marks the form. With both false, as in scrolling, the canvas just repaints the
// existing picture. The changed flag is set here but not cleared.
void Formularfenster::UpdateZeichenebene(bool neu, bool geaendert)
{
    if (geaendert && zFormular)
        zFormular->Geaendert = true;
    if (neu) {
        UpdateBuffer();
        ToolbarAnpassen();
        TextfeldAnpassen();
    }
    KontextEnde();
    zEbene->update();
}

// Paints from back to front, so the order of the calls decides what covers what: the page and the
// repeated data strips lie under the areas, the separators above them, and the red frames of
// dragging and selecting on top.
void Formularfenster::UpdateBuffer()
{
    ++zNeuaufbauten;
    QPainter& m = Kontext();
    m.resetTransform();
    m.fillRect(QRect(0, 0, zBuffer.width() + 1, zBuffer.height() + 1), QColor(0xAA, 0xAA, 0xAA));
    // Browsing draws the rest of the picture by its own method and skips the KontextEnde below;
    // UpdateZeichenebene closes the painter afterwards.
    if (BrowseMode)
        return BrowseZeichnen();
    ZeichneSeite();
    ZeichneDruckRahmen();
    ZeichneDatenWiederholung();
    zKopfBereich->ZeichneDich();
    zDatenbereich->ZeichneDich();
    zFussBereich->ZeichneDich();
    // The current area must not be null here. Code that clears it calls FormularZeigen before the
    // next rebuild.
    zAktuellerBereich->MarkiereDich();
    if (zMitVerbindungen) {
        zAktuellerBereich->ZeichneVerbindungen();
        if (zObjekteVerbinden)
            zAktuellerBereich->ZeichneGeplanteVerbindung();
    }
    for (const Trenner* trenner : zSteuerElemente)
        trenner->ZeichneDich();
    if (zMitDragBereich)
        ZeichneDragBereich();
    if (zAuswaehlen)
        ZeichneAuswahl();
    KontextEnde();
}

void Formularfenster::ZeichneSeite()
{
    const FormularSetup& setup = zFormular->ZeigeFormularSetup();
    ZeichneGefuelltesRechteck(0, 0, setup.SeitenBreite, setup.SeitenHoehe, Qt::white);
    ZeichneRechteck(0, 0, setup.SeitenBreite, setup.SeitenHoehe, Qt::black, 1);
}

void Formularfenster::ZeichneDruckRahmen()
{
    const FormularSetup& setup = zFormular->ZeigeFormularSetup();
    // An outline one pixel thick covers one pixel more than its width, so 1 is taken off: a print
    // width of 100 covers the pixels 0 to 99.
    ZeichneRechteck(setup.RandLinks, setup.RandOben, setup.DruckBreite - 1, setup.DruckHoehe - 1,
                    QColor(0xAA, 0xAA, 0xAA), 1);
}

// Shows how often the data area fits below itself, as grey strips with numbers. This applies only
// to a form of one page.
void Formularfenster::ZeichneDatenWiederholung()
{
    if (zFormular->SeitenZahl() != 1)
        return;
    const FormularSetup& setup = zFormular->ZeigeFormularSetup();
    // The height between the two separators less a gap of 4. The return for 0 or less also keeps
    // the divisor h + 2 from becoming 0.
    const qint64 h = zDatenTrenner->Position - zKopfTrenner->Position - 4;
    if (h <= 0)
        return;
    // The strips end at the footer or at the print area's lower edge, whichever comes first. With
    // separators at 200, 400 and 800 and a print area reaching 810, h is 196 and 398 units are
    // free, so n = 398 / 198 = 2. The strips start at 402 and 600 and carry the numbers 2 and 3,
    // the data area itself being the first.
    const qint64 unten = std::min(zFusstrenner->Position, setup.RandOben + setup.DruckHoehe);
    const qint64 frei = unten - zDatenTrenner->Position - 2;
    const qint64 n = Kappen(static_cast<double>(frei) / static_cast<double>(h + 2));
    for (qint64 i = 1; i <= n; ++i) {
        const qint64 oben = zDatenTrenner->Position + 2 + (i - 1) * (h + 2);
        ZeichneGefuelltesRechteck(setup.RandLinks + 1, oben, setup.DruckBreite - 4, h, QColor(0xEF, 0xEF, 0xEF));
        // The font is set before measuring, so the width matches the number drawn. ZeichneText
        // leaves bold alone, which is how the number comes out bold.
        zKontext.Schrift.setBold(true);
        zKontext.Schrift.setFamily(QStringLiteral("Arial"));
        zKontext.Schrift.setPointSizeF(static_cast<double>(h));
        const QString zahl = QString::number(i + 1);
        const qint64 breite = Kappen(QFontMetricsF(zKontext.Schrift).horizontalAdvance(zahl));
        ZeichneText(setup.SeitenBreite / 2 - breite / 2, oben + h - h / 10, zahl, Qt::white, QStringLiteral("Arial"),
                    h);
    }
}

void Formularfenster::ZeichneAuswahl()
{
    // Minimum and absolute difference allow dragging in any direction: from 300 back to 120 gives
    // a left edge of 120 and a width of 180.
    ZeichneRechteck(std::min(zXAlt, zXAuswahl), std::min(zYAlt, zYAuswahl), std::abs(zXAuswahl - zXAlt),
                    std::abs(zYAuswahl - zYAlt), QColor(0xFF, 0, 0), 1);
}

void Formularfenster::ZeichneDragBereich()
{
    ZeichneRechteck(zDragRahmen.Links, zDragRahmen.Oben, zDragRahmen.Breite(), zDragRahmen.Hoehe(),
                    QColor(0xFF, 0, 0), 2);
}

// A drag step does not rebuild the page: it puts back the copy of the picture, which removes the
// objects drawn in the step before, and draws the dragged ones anew. The copy therefore has to be
// filled before the first step.
void Formularfenster::UpdateDragging()
{
    {
        QPainter& m = Kontext();
        m.resetTransform();
        // The copy replaces the pixels without blending. The usual mode has to return afterwards,
        // since the dragged objects are drawn with the same painter.
        m.setCompositionMode(QPainter::CompositionMode_Source);
        m.drawImage(0, 0, zBufferkopie);
        m.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    zAktuellerBereich->ZeichneDragObjekte();
    KontextEnde();
    zEbene->update();
}

// --- Pointer ---

qint64 Formularfenster::SeitenX(double x) const
{
    // Reverses the path of paintEvent: first the scroll offset, then the zoom, then the margin. At
    // factor 0.5 and ScrollX = 100, the canvas position 50 becomes 150 / 0.5 = 300, less kRand.
    // Left of the page the result is negative.
    return Kappen((x + static_cast<double>(ScrollX)) / zFaktor - kRand);
}

qint64 Formularfenster::SeitenY(double y) const
{
    return Kappen((y + static_cast<double>(ScrollY)) / zFaktor - kRand);
}

// A positive distance moves towards the start: a step of 15 takes a bar from 40 to 25. The bars
// limit the value themselves, and their signals update the offsets and the canvas.
void Formularfenster::Rad(QPoint delta)
{
    zScrollBarX->setValue(zScrollBarX->value() - delta.x());
    zScrollBarY->setValue(zScrollBarY->value() - delta.y());
}

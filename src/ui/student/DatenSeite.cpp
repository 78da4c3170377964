/*
 * Shows and edits a student's basic data, notes and photo directly in the Schueler copy last given
 * to Zeigen, to which the page keeps a pointer. Auffrischen fills the controls from that copy with
 * zFuellt set, so that the change handlers, which test Fuellt(), do not write the same values
 * back. Plain texts are stored at every keystroke; the dates and the entry half-year are settled
 * when their field loses the focus or when Uebernehmen runs. Changes are reported through
 * Geaendert. The photo canvas forwards its events to the page, which holds at most one photo
 * editor in zEditor.
 */
#include "ui/student/DatenSeite.h"

#include "core/Dialoge.h"
#include "student/Basisdaten.h"
#include "student/Geschlechter.h"
#include "student/Schueler.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/Eingabeablehnung.h"
#include "ui/core/Entwurf.h"
#include "ui/student/SchuelerfensterSteuerung.h"
#include "ui/student/WinBildBearbeitung.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/Rechtschreibpruefung.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

namespace
{
// The layout gives places from the window's content area; the page begins
// inside the tab panel (20, 20) below its tab bar.
constexpr int kSeiteLinks = 21;
constexpr int kSeiteOben = 44;

// Places a control by the layout's window coordinates inside its parent,
// which stands at (links, oben) of the window.
template <class W>
W* Platzieren(W* w, const char* name, int x, int y, int breite, int hoehe, int links = kSeiteLinks,
              int oben = kSeiteOben)
{
    w->setObjectName(QLatin1String(name));
    // Turns window coordinates into parent coordinates: the name field at (41, 75) lands at (41 -
    // 21, 75 - 44) = (20, 31) of the page. A control inside a group box must pass that box's own
    // window position instead of the defaults.
    w->setGeometry(x - links, y - oben, breite, hoehe);
    return w;
}

QFont Arial(int punkte)
{
    return Entwurf::Schrift(QStringLiteral("Arial"), punkte);
}

// The adult box only displays: neither a click nor the space bar ticks it.
class Anzeigebox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    // QAbstractButton calls this on a click to advance the state. setChecked does not go through
    // it, so Auffrischen and Datum_FocusLost can still set the tick.
    void nextCheckState() override { }
};

// The photo canvas: hands its events to the page.
class Fotoflaeche : public QWidget
{
public:
    // The canvas is a child of the page and holds no data of its own; every drawing and editing
    // decision is made in the page, which knows the student.
    explicit Fotoflaeche(DatenSeite* seite)
        : QWidget(seite)
        , zSeite(seite)
    {
        // Without this Qt delivers no drag or drop events to the widget.
        setAcceptDrops(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        zSeite->SchuelerFoto_Paint(p, size());
    }
    void enterEvent(QEnterEvent*) override { zSeite->SchuelerFoto_MouseEnter(); }
    void leaveEvent(QEvent*) override { unsetCursor(); }
    // QWidget ignores a press by default and passes it to the parent. Accepting it makes this
    // widget the receiver of the matching release, on which the erasing in SchuelerFoto_MouseUp
    // depends.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent*) override { zSeite->SchuelerFoto_MouseUp(); }
    void mouseDoubleClickEvent(QMouseEvent*) override { zSeite->SchuelerFoto_DoublePressed(); }
    // The same test runs on entering, moving and dropping, so the answer during the drag agrees
    // with what the drop takes.
    void dragEnterEvent(QDragEnterEvent* e) override { WinBildBearbeitung::Annehmen(e); }
    void dragMoveEvent(QDragMoveEvent* e) override { WinBildBearbeitung::Annehmen(e); }
    void dropEvent(QDropEvent* e) override
    {
        // The mime data belongs to the event and lives only until it has been handled, so the page
        // has to read it within this call.
        if (WinBildBearbeitung::Annehmen(e))
            zSeite->SchuelerFoto_DropObject(e->mimeData());
    }

private:
    DatenSeite* zSeite;
};

QLineEdit* Textfeld(QWidget* eltern)
{
    QLineEdit* feld = Entwurf::Textfeld(eltern);
    feld->setFont(Arial(12));
    return feld;
}

QLabel* Beschriftung(QWidget* eltern, const char* text)
{
    // The captions contain umlauts and ß ("Straße", "volljährig"), so the bytes are read as UTF-8;
    // the object names are plain ASCII and can be read as Latin-1.
    return Entwurf::Beschriftung(eltern, QString::fromUtf8(text), Arial(9));
}
} // namespace

// The order matters: the half-year captions and the tab chain need the controls that Aufbauen
// creates. No student is known yet, so the handlers and fillers have to cope with a null zSchueler
// until Zeigen is called.
DatenSeite::DatenSeite(const bool& initLaeuft, QWidget* parent)
    : SchuelerSeite(QStringLiteral("Daten"), initLaeuft, parent)
{
    Aufbauen();
    GroupHalbjahre_Opening();
    Tabulatorfolge();
    KennungBearbeitbar(false);
}

DatenSeite::~DatenSeite()
{
    // The editor is a window of its own below this page; it must not call
    // back into a page being destroyed.
    if (zEditor)
        delete zEditor.data();
}

// Creates each control once at a fixed place and connects it. The connections come last, so
// setting captions and initial states here triggers no handler.
void DatenSeite::Aufbauen()
{
    Platzieren(Beschriftung(this, "Name"), "DStaticName", 41, 60, 80, 15);
    zEditName = Platzieren(Textfeld(this), "EditName", 41, 75, 350, 25);
    Platzieren(Beschriftung(this, "Vornamen"), "DStaticVorname", 41, 100, 80, 15);
    zEditVorname = Platzieren(Textfeld(this), "EditVorname", 41, 115, 350, 25);
    Platzieren(Beschriftung(this, "Rufname"), "DStaticRufname", 41, 140, 80, 15);
    zEditRufname = Platzieren(Textfeld(this), "EditRufname", 41, 155, 350, 25);
    Platzieren(Beschriftung(this, "Straße"), "DStaticStrasse", 41, 185, 80, 15);
    zEditStrasse = Platzieren(Textfeld(this), "EditStrasse", 41, 200, 350, 25);
    Platzieren(Beschriftung(this, "PLZ"), "DStaticPLZ", 41, 225, 80, 15);
    zEditPLZ = Platzieren(Textfeld(this), "EditPLZ", 41, 240, 50, 25);
    Platzieren(Beschriftung(this, "Ort"), "DStaticOrt", 95, 225, 80, 15);
    zEditOrt = Platzieren(Textfeld(this), "EditOrt", 95, 240, 296, 25);
    Platzieren(Beschriftung(this, "Geburtsdatum"), "DStaticGeburtstag", 41, 280, 80, 15);
    zEditGeburtsdatum = Platzieren(Textfeld(this), "EditGeburtsdatum", 41, 295, 80, 29);
    zEditGeburtsdatum->setMaxLength(10);
    Platzieren(Beschriftung(this, "Geburtsort"), "DStaticGeburtsort", 125, 280, 80, 15);
    zEditGeburtsort = Platzieren(Textfeld(this), "EditGeburtsort", 125, 295, 266, 25);
    zCheckVolljaehrig =
        Platzieren(new Anzeigebox(QStringLiteral("volljährig"), this), "CheckVolljaehrig", 41, 337, 80, 20);
    zCheckVolljaehrig->setFont(Arial(12));
    Platzieren(Beschriftung(this, "Konfession"), "DStaticKonfession", 125, 320, 60, 15);
    zEditKonfession = Platzieren(Textfeld(this), "EditKonfession", 125, 335, 150, 25);
    Platzieren(Beschriftung(this, "APO-GOSt"), "DStaticAPO", 47, 372, 60, 15);
    // Wide enough for the rule-file names ("APO-GOSt (Abitur 2027)").
    zPopAPO = Platzieren(new QComboBox(this), "popAktuelleAPO", 42, 388, 200, 20);
    QFont system = QApplication::font();
    // A size in pixels rather than points keeps the text within the fixed 20 pixel height of the
    // box at any font resolution.
    system.setPixelSize(12);
    zPopAPO->setFont(system);

    // Entry into the upper stage.
    Platzieren(Beschriftung(this, "Eintritt Sek II"), "DStaticSekII", 43, 434, 80, 15);
    zGroupSekII = Platzieren(new QGroupBox(this), "GroupSekII", 43, 450, 93, 95);
    // Children of the group box are still given in window coordinates, with the box's corner (43,
    // 450) as origin: the caption at (55, 457) ends up at (12, 7) inside the box.
    const auto inSekII = [this](auto* w, const char* name, int x, int y, int b, int h) {
        return Platzieren(w, name, x, y, b, h, 43, 450);
    };
    inSekII(Beschriftung(zGroupSekII, "Datum"), "DStaticEintritt", 55, 457, 50, 15);
    zEditEintrittDatum = inSekII(Textfeld(zGroupSekII), "EditEintrittDatum", 55, 472, 70, 25);
    zEditEintrittDatum->setMaxLength(10);
    inSekII(Beschriftung(zGroupSekII, "Jahrgang"), "DStaticJahrgang", 55, 498, 50, 15);
    zEditEintrittHalbjahr = inSekII(Textfeld(zGroupSekII), "EditEintrittHalbjahr", 55, 513, 70, 25);
    // Replaces the line edit's standard menu by the signal customContextMenuRequested, which is
    // connected below to the menu of half-years.
    zEditEintrittHalbjahr->setContextMenuPolicy(Qt::CustomContextMenu);

    // Repeated half-years: odd ones on the left, even ones on the right.
    Platzieren(Beschriftung(this, "wiederholte Halbjahre"), "DStaticWiederholung", 148, 434, 120, 15);
    zGroupHalbjahre = Platzieren(new QGroupBox(this), "GroupHalbjahre", 143, 451, 246, 95);
    for (qint64 i = 1; i <= 6; ++i) {
        auto* box = new Halbjahrbox(i, zGroupHalbjahre);
        const int links = i % 2 == 1 ? 153 : 275;
        // The integer division gives two boxes per row: 1 and 2 get row 0 (461), 3 and 4 row 1
        // (487), 5 and 6 row 2 (513). Box 4 therefore stands at (275, 487) in the window.
        const int oben = 461 + 26 * int((i - 1) / 2);
        Platzieren(box, "CheckHalbjahr", links, oben, 100, 20, 143, 451);
        box->setText(QString::number(i));
        box->setFont(Arial(12));
        // The array counts from 0, the half-years from 1. CheckHalbjahr does the same conversion
        // when reading.
        zCheckHalbjahr[size_t(i - 1)] = box;
    }

    // The right-hand column: identifier, gender, notes, photo.
    Platzieren(Beschriftung(this, "SchildKennung"), "StaticPLZ1", 403, 60, 80, 15);
    zEditKennung = Platzieren(Textfeld(this), "EditKennung", 403, 75, 100, 25);
    zButGeschlecht = Platzieren(Entwurf::Knopf(this, QStringLiteral("weiblich")), "butGeschlecht", 403, 115, 100, 22);
    // The menu stays empty here; butGeschlecht_MouseDown fills it each time it is about to open.
    zButGeschlecht->setMenu(new QMenu(zButGeschlecht));
    Platzieren(Beschriftung(this, "Notizen"), "DStaticMerkmal", 403, 240, 94, 15);
    zEditMerkmal = Platzieren(new QPlainTextEdit(this), "EditMerkmal", 401, 255, 351, 292);
    Rechtschreibpruefung::Einrichten(zEditMerkmal);
    zEditMerkmal->setFont(Arial(12));
    // Tab moves on to the next control instead of entering a tab character, so the notes do not
    // trap the tab chain.
    zEditMerkmal->setTabChangesFocus(true);
    zEditMerkmal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zEditMerkmal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zEditMerkmal->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Fixes black text on white for the notes, whatever colours the system palette has.
    QPalette weiss = zEditMerkmal->palette();
    weiss.setColor(QPalette::Base, Qt::white);
    weiss.setColor(QPalette::Text, Qt::black);
    zEditMerkmal->setPalette(weiss);
    Platzieren(Beschriftung(this, "Foto"), "DStaticFoto", 633, 60, 80, 15);
    zSchuelerFoto = Platzieren(new Fotoflaeche(this), "SchuelerFoto", 633, 75, 120, 160);

    // The document keeps a limited number of UTF-8 bytes of each text.
    for (QLineEdit* feld : {zEditName, zEditVorname, zEditRufname, zEditStrasse, zEditPLZ, zEditOrt, zEditGeburtsort,
                            zEditKonfession, zEditKennung})
        Bytegrenze::Setzen(*feld, Basisdaten::kFeldBytes);
    // The notes have no textChanged connection of their own: their change handler is handed over
    // here as a callback, together with the test for a running fill. Removing the callback would
    // leave typed notes unstored.
    Bytegrenze::Setzen(*zEditMerkmal, Basisdaten::kNotizBytes,
                       {[this] { return Fuellt(); }, [this] { EditMerkmal_TextChanged(); }});

    // Change handlers.
    const auto text = [this](QLineEdit* feld, QString Basisdaten::*ziel, bool name) {
        // The lambda outlives this call, so it copies the field, the member pointer and the flag;
        // capturing the parameters by reference would leave them dangling.
        connect(feld, &QLineEdit::textChanged, this, [=, this] { Textfeld_TextChanged(feld, ziel, name); });
    };
    text(zEditName, &Basisdaten::Name, true);
    text(zEditVorname, &Basisdaten::Vornamen, true);
    text(zEditRufname, &Basisdaten::Rufname, true);
    text(zEditStrasse, &Basisdaten::Strasse, false);
    text(zEditPLZ, &Basisdaten::PLZ, false);
    text(zEditOrt, &Basisdaten::Ort, false);
    text(zEditGeburtsort, &Basisdaten::Geburtsort, false);
    text(zEditKonfession, &Basisdaten::Konfession, false);
    connect(zEditKennung, &QLineEdit::textChanged, this, &DatenSeite::EditKennung_TextChanged);
    connect(zEditGeburtsdatum, &QLineEdit::textChanged, this,
            [this](const QString& t) { Datum_TextChanged(Datumsfeld::Geburtstag, t); });
    connect(zEditEintrittDatum, &QLineEdit::textChanged, this,
            [this](const QString& t) { Datum_TextChanged(Datumsfeld::Eintritt, t); });
    // These three fields are also watched for losing the focus, because their text is judged as a
    // whole. The entry half-year has no textChanged handler at all, so typing in it changes
    // nothing in the copy until then.
    for (QLineEdit* feld : {zEditGeburtsdatum, zEditEintrittDatum, zEditEintrittHalbjahr})
        feld->installEventFilter(this);
    connect(zEditEintrittHalbjahr, &QLineEdit::customContextMenuRequested, this,
            &DatenSeite::EditEintrittHalbjahr_ConstructContextualMenu);
    // toggled is emitted for setChecked as well as for clicks, so any code that sets the boxes has
    // to do it while zFuellt is set.
    for (Halbjahrbox* box : zCheckHalbjahr)
        connect(box, &QCheckBox::toggled, this, [this, box] { CheckHalbjahr_ValueChanged(box); });
    connect(zButGeschlecht->menu(), &QMenu::aboutToShow, this, &DatenSeite::butGeschlecht_MouseDown);
    connect(zPopAPO, &QComboBox::currentIndexChanged, this, &DatenSeite::popAktuelleAPO_SelectionChanged);
}

// Chains each control to its successor in the list. The half-year boxes run down the left column
// (1, 3, 5) before the right one (2, 4, 6), and the field for the Rufname comes last although it
// stands third on the page.
void DatenSeite::Tabulatorfolge()
{
    const QList<QWidget*> folge {
        zEditName,         zEditVorname,       zEditStrasse,          zEditPLZ,         zEditOrt,
        zEditGeburtsdatum, zEditGeburtsort,    zCheckVolljaehrig,     zEditKonfession,  zEditKennung,
        zPopAPO,           zEditEintrittDatum, zEditEintrittHalbjahr, CheckHalbjahr(1), CheckHalbjahr(3),
        CheckHalbjahr(5),  CheckHalbjahr(2),   CheckHalbjahr(4),      CheckHalbjahr(6), zEditMerkmal,
        zEditRufname};
    for (qsizetype i = 1; i < folge.size(); ++i)
        setTabOrder(folge.at(i - 1), folge.at(i));
}

// Takes the half-year number 1 to 6, not the array index, and returns null outside that range;
// callers looping from 1 to 6 may use the result unchecked.
QCheckBox* DatenSeite::CheckHalbjahr(qint64 i) const
{
    return i >= 1 && i <= 6 ? zCheckHalbjahr[size_t(i - 1)] : nullptr;
}

void DatenSeite::GroupHalbjahre_Opening()
{
    // The captions come from the rule file loaded when the window is built.
    zFuellt = true;
    // Boxes without a caption are hidden: with four captions, 5 and 6 disappear. The ticks come
    // from the student if there is one, otherwise they are cleared.
    const QStringList kuerzel = DatenSteuerung::HalbjahrKuerzel();
    for (qint64 i = 1; i <= 6; ++i) {
        QCheckBox* box = CheckHalbjahr(i);
        box->setVisible(i <= kuerzel.size());
        if (i <= kuerzel.size())
            box->setText(kuerzel.at(i - 1));
        box->setChecked(zSchueler && zSchueler->Basis->SekIIWiederholt->Enthalten(i));
    }
    zFuellt = false;
}

void DatenSeite::KennungBearbeitbar(bool bearbeitbar)
{
    zEditKennung->setEnabled(bearbeitbar);
    zEditKennung->setReadOnly(!bearbeitbar);
}

// The reference is kept as a pointer, so the student must live as long as the page works with it.
// The editor has to be dealt with before zSchueler changes; showing the same copy again leaves it
// open.
void DatenSeite::Zeigen(Schueler& schueler)
{
    // An editor opened for the copy the window no longer holds ends unstored.
    if (zEditor && zEditor->BearbeiteterSchueler() != &schueler)
        BildBearbeitungSchliessen();
    zSchueler = &schueler;
    // The empty list means that no field is spared: texts still pending in the date and half-year
    // fields are replaced by the stored ones.
    Auffrischen({});
    zEditName->deselect();
    zEditName->setCursorPosition(int(zEditName->text().size()));
    // A page that is not shown leaves the focus where it is.
    if (isVisibleTo(window()))
        zEditName->setFocus();
}

// Collects the fields whose text differs from the copy, meaning typed but not yet settled. Such a
// list can be given to Auffrischen, which then leaves these fields alone. Without a student it is
// empty.
QList<QLineEdit*> DatenSeite::OffeneEingaben() const
{
    QList<QLineEdit*> offen;
    if (!zSchueler)
        return offen;
    for (Datumsfeld feld : {Datumsfeld::Geburtstag, Datumsfeld::Eintritt})
        if (Datumsfeldwidget(feld)->text() != DatenSteuerung::Datum(*zSchueler, feld))
            offen << Datumsfeldwidget(feld);
    if (zEditEintrittHalbjahr->text() != DatenSteuerung::EintrittHalbjahrText(*zSchueler))
        offen << zEditEintrittHalbjahr;
    return offen;
}

// Fills every control from the copy except the line edits listed in offen. It sets zFuellt for the
// whole run and clears it at the end, so a new return in between would leave the page deaf to
// input.
void DatenSeite::Auffrischen(const QList<QLineEdit*>& offen)
{
    if (!zSchueler)
        return;
    Schueler& schueler = *zSchueler;
    zFuellt = true;
    const Basisdaten& b = *schueler.Basis;
    // A text set only where it differs keeps the cursor of a field that
    // shows the copy already.
    const auto setze = [&offen](QLineEdit* feld, const QString& text) {
        if (!offen.contains(feld) && feld->text() != text)
            feld->setText(text);
    };
    setze(zEditKennung, schueler.SchildKennung);
    setze(zEditName, b.Name);
    setze(zEditVorname, b.Vornamen);
    setze(zEditRufname, b.Rufname);
    setze(zEditStrasse, b.Strasse);
    setze(zEditPLZ, b.PLZ);
    setze(zEditOrt, b.Ort);
    // setPlainText resets the cursor and the undo history, so it is called only when the notes
    // really differ.
    if (zEditMerkmal->toPlainText() != b.Merkmal)
        zEditMerkmal->setPlainText(b.Merkmal);
    setze(zEditGeburtsdatum, b.Geburtstag);
    setze(zEditGeburtsort, b.Geburtsort);
    setze(zEditKonfession, b.Konfession);
    zCheckVolljaehrig->setChecked(zSteuerung.Volljaehrig(schueler));
    zButGeschlecht->setText(Geschlechter::ToString(b.Geschlecht));
    setze(zEditEintrittDatum, b.SekIIEintritt);
    setze(zEditEintrittHalbjahr, DatenSteuerung::EintrittHalbjahrText(schueler));
    const qint64 halbjahre = DatenSteuerung::HalbjahrKuerzel().size();
    for (qint64 i = 1; i <= 6; ++i) {
        if (i <= halbjahre)
            CheckHalbjahr(i)->setChecked(b.SekIIWiederholt->Enthalten(i));
        else
            CheckHalbjahr(i)->hide();
    }
    // Refilling emits currentIndexChanged several times: -1 after clear, 0 for the first added
    // item, then the student's row. Outside a fill, the handler would take row 0 as a choice and
    // change the student's rules.
    zPopAPO->clear();
    zPopAPO->addItems(DatenSteuerung::APONamen());
    zPopAPO->setCurrentIndex(int(DatenSteuerung::APOZeile(schueler)));
    zSchuelerFoto->update();
    zFuellt = false;
}

// Settles pending entries as if each field had been left. It returns false if a date was refused
// and keeps the name of the first such field in zAbgelehnt; the second date is still processed.
// The half-year cannot cause a refusal, since its field falls back to the stored text.
bool DatenSeite::Uebernehmen()
{
    zAbgelehnt.clear();
    if (!zSchueler)
        return true;
    for (Datumsfeld feld : {Datumsfeld::Geburtstag, Datumsfeld::Eintritt}) {
        if (Datumsfeldwidget(feld)->text() != DatenSteuerung::Datum(*zSchueler, feld))
            Datum_FocusLost(feld);
        // A taken date shows as stored; a refused one keeps its text, and
        // the copy keeps the old date.
        if (zAbgelehnt.isEmpty() && Datumsfeldwidget(feld)->text() != DatenSteuerung::Datum(*zSchueler, feld))
            zAbgelehnt = feld == Datumsfeld::Geburtstag ? QStringLiteral("Geburtsdatum")
                                                        : QStringLiteral("Eintritt Sek II: Datum");
    }
    if (zEditEintrittHalbjahr->text() != DatenSteuerung::EintrittHalbjahrText(*zSchueler))
        EditEintrittHalbjahr_FocusLost();
    return zAbgelehnt.isEmpty();
}

QLineEdit* DatenSeite::Datumsfeldwidget(Datumsfeld feld) const
{
    return feld == Datumsfeld::Geburtstag ? zEditGeburtsdatum : zEditEintrittDatum;
}

// Reacts to the loss of focus but never consumes the event; the base class sees each one. The type
// test must come first, because only then is the cast to QFocusEvent valid.
bool DatenSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::FocusOut)
        return SchuelerSeite::eventFilter(objekt, ereignis);
    // A context menu takes the focus only for a moment, and another window
    // takes it only from the whole window: neither leaves the field, whose
    // text stays pending until the field is left or the copy saved.
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
    if (grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason) {
        if (objekt == zEditGeburtsdatum)
            Datum_FocusLost(Datumsfeld::Geburtstag);
        else if (objekt == zEditEintrittDatum)
            Datum_FocusLost(Datumsfeld::Eintritt);
        else if (objekt == zEditEintrittHalbjahr)
            EditEintrittHalbjahr_FocusLost();
    }
    return SchuelerSeite::eventFilter(objekt, ereignis);
}

// Serves all text fields stored as a QString in Basisdaten; the member pointer ziel selects which
// one. Name parts are marked with GeaendertName instead of GeaendertBasis, update the title of an
// open photo editor, and are reported with Geaendert(true).
void DatenSeite::Textfeld_TextChanged(QLineEdit* feld, QString Basisdaten::*ziel, bool name)
{
    if (Fuellt() || !zSchueler)
        return;
    (*zSchueler->Basis).*ziel = feld->text();
    if (name) {
        zSchueler->GeaendertName();
        if (zEditor)
            zEditor->TitelAendern();
    } else {
        zSchueler->GeaendertBasis();
    }
    emit Geaendert(name);
}

// The identifier is a member of Schueler itself, not of Basisdaten, so it cannot go through
// Textfeld_TextChanged.
void DatenSeite::EditKennung_TextChanged(const QString& text)
{
    if (Fuellt() || !zSchueler)
        return;
    zSchueler->SchildKennung = text;
    zSchueler->GeaendertBasis();
    emit Geaendert(false);
}

// Runs at every keystroke, when the date may be half typed. DatumGetippt decides whether that text
// counts as a change; only then is it reported. The final judgement falls in Datum_FocusLost.
void DatenSeite::Datum_TextChanged(Datumsfeld feld, const QString& text)
{
    if (Fuellt() || !zSchueler)
        return;
    if (DatenSteuerung::DatumGetippt(*zSchueler, feld, text))
        emit Geaendert(false);
}

// Lets DatumVerlassen judge the finished text and shows the form it returns. It emits no Geaendert
// itself. Both the focus filter and Uebernehmen call it, so it must also work while the page is
// not visible.
void DatenSeite::Datum_FocusLost(Datumsfeld feld)
{
    if (!zSchueler)
        return;
    QLineEdit* edit = Datumsfeldwidget(feld);
    const DatenSteuerung::Datumsende ende = DatenSteuerung::DatumVerlassen(*zSchueler, feld, edit->text());
    // Setting the text would otherwise run Datum_TextChanged as if the user had typed the returned
    // form.
    zFuellt = true;
    if (edit->text() != ende.Anzeige)
        edit->setText(ende.Anzeige);
    zFuellt = false;
    if (!ende.Angenommen) {
        // The refused date keeps the focus in its field, marked, with the
        // expected form.
        Eingabeablehnung::ZeigenUndMarkieren(*edit, ende.Grund);
        if (edit->isVisible())
            edit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Clears the mark that an earlier refusal may have left on the field.
    Eingabeablehnung::Aufheben(*edit);
    // The tick for adulthood depends on the birth date, so it is recomputed once a new one is
    // accepted; a refused date leaves it as it was.
    if (feld == Datumsfeld::Geburtstag)
        zCheckVolljaehrig->setChecked(zSteuerung.Volljaehrig(*zSchueler));
}

// Whatever was typed, the field afterwards shows what the copy holds, so an entry that was not
// taken simply gives way to the stored text. Geaendert follows only if the copy changed.
void DatenSeite::EditEintrittHalbjahr_FocusLost()
{
    if (!zSchueler)
        return;
    const bool geaendert = DatenSteuerung::EintrittHalbjahrVerlassen(*zSchueler, zEditEintrittHalbjahr->text());
    zFuellt = true;
    zEditEintrittHalbjahr->setText(DatenSteuerung::EintrittHalbjahrText(*zSchueler));
    zFuellt = false;
    if (geaendert)
        emit Geaendert(false);
}

void DatenSeite::EditEintrittHalbjahr_ConstructContextualMenu(const QPoint& ort)
{
    QMenu menue(zEditEintrittHalbjahr);
    for (const QString& kuerzel : DatenSteuerung::HalbjahrKuerzel())
        menue.addAction(kuerzel);
    // exec blocks until the menu closes and returns null if nothing was picked.
    const QAction* gewaehlt = menue.exec(zEditEintrittHalbjahr->mapToGlobal(ort));
    if (!gewaehlt || gewaehlt->text() == zEditEintrittHalbjahr->text())
        return;
    zEditEintrittHalbjahr->setText(gewaehlt->text());
    // The focus change caused by a menu is ignored in eventFilter, so the picked half-year has to
    // be stored by a direct call; otherwise it would stay pending.
    EditEintrittHalbjahr_FocusLost();
}

void DatenSeite::CheckHalbjahr_ValueChanged(Halbjahrbox* box)
{
    if (Fuellt() || !zSchueler)
        return;
    // Index is the half-year number from 1 to 6 given to the box in Aufbauen, the same number that
    // Auffrischen looks up in SekIIWiederholt.
    DatenSteuerung::WiederholungSetzen(*zSchueler, box->Index, box->isChecked());
    emit Geaendert(false);
}

void DatenSeite::butGeschlecht_MouseDown()
{
    QMenu* menue = zButGeschlecht->menu();
    // Clearing deletes the old entries and with them their connections, so repeated opening
    // neither doubles the list nor the reactions to a choice.
    menue->clear();
    const QString aktuell = zSchueler ? Geschlechter::ToString(zSchueler->Basis->Geschlecht) : QString();
    for (qint64 n = 1; n <= Geschlechter::Anzahl(); ++n) {
        const QString text = Geschlechter::Variante(n);
        QAction* eintrag = menue->addAction(text);
        eintrag->setCheckable(true);
        eintrag->setChecked(text == aktuell);
        connect(eintrag, &QAction::triggered, this, [this, text] { butGeschlecht_MenuSelected(text); });
    }
}

void DatenSeite::butGeschlecht_MenuSelected(const QString& text)
{
    if (!zSchueler)
        return;
    zButGeschlecht->setText(text);
    // The entries belong to no exclusive group, and a click toggles only the one clicked. The loop
    // leaves exactly the chosen text ticked, even if it was ticked before and the click has just
    // removed the tick.
    for (QAction* eintrag : zButGeschlecht->menu()->actions())
        eintrag->setChecked(eintrag->text() == text);
    DatenSteuerung::GeschlechtWaehlen(*zSchueler, text);
    emit Geaendert(false);
}

void DatenSeite::popAktuelleAPO_SelectionChanged(int zeile)
{
    // A negative row means that the combo box has no selection, as after clear, and names no set
    // of rules.
    if (Fuellt() || !zSchueler || zeile < 0)
        return;
    DatenSteuerung::APOaendern(*zSchueler, zeile);
    // The change of rules is announced before the general change, after the copy already carries
    // the new rules.
    emit RegelversionGeaendert();
    emit Geaendert(false);
}

void DatenSeite::EditMerkmal_TextChanged()
{
    if (Fuellt() || !zSchueler)
        return;
    zSchueler->Basis->Merkmal = zEditMerkmal->toPlainText();
    zSchueler->GeaendertBasis();
    emit Geaendert(false);
}

// Called from the canvas's paint event with its current size. Without a student the canvas stays
// blank; without a photo it shows a text and a frame.
void DatenSeite::SchuelerFoto_Paint(QPainter& p, const QSize& groesse) const
{
    if (!zSchueler)
        return;
    const QImage& bild = zSchueler->Basis->Bild;
    if (!bild.isNull()) {
        // Squeezed into the canvas; the aspect ratio is not kept.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), groesse), bild, bild.rect());
        return;
    }
    p.drawText(30, 70, QStringLiteral("Kein Bild"));
    p.setBrush(Qt::NoBrush);
    // The outline of a rectangle reaches one pixel beyond its width and height, so on the 120 by
    // 160 canvas the frame is drawn with 119 and 159 to keep its right and lower edges visible.
    p.drawRect(0, 0, groesse.width() - 1, groesse.height() - 1);
}

void DatenSeite::SchuelerFoto_MouseEnter()
{
    // The owner may not have installed the tool function, and calling an empty std::function
    // throws, so it is tested first. The tool is read on entering; the eraser's hot spot is at (2,
    // 2).
    if (AktuellesWerkzeug && AktuellesWerkzeug() == SchuelerfensterSteuerung::Loeschen)
        zSchuelerFoto->setCursor(QCursor(Bildressourcen::Bild(QStringLiteral("radiergummi")), 2, 2));
    else
        zSchuelerFoto->unsetCursor();
}

// Erases the photo, but only with the delete tool; other releases do nothing. Afterwards the tool
// returns to text, so one choice of the tool erases one photo.
void DatenSeite::SchuelerFoto_MouseUp()
{
    if (!zSchueler || !AktuellesWerkzeug || AktuellesWerkzeug() != SchuelerfensterSteuerung::Loeschen)
        return;
    zSchueler->Basis->Bild = QImage();
    zSchuelerFoto->update();
    zSchueler->GeaendertBasis();
    if (WerkzeugSetzen)
        WerkzeugSetzen(SchuelerfensterSteuerung::Text);
    emit Geaendert(false);
}

// Opens the editor on the stored photo, which may be a null image if the student has none. A
// second double click while an editor is open does nothing.
void DatenSeite::SchuelerFoto_DoublePressed()
{
    if (zEditor || !zSchueler)
        return;
    EditorOeffnen(zSchueler->Basis->Bild);
}

void DatenSeite::SchuelerFoto_DropObject(const QMimeData* daten)
{
    if (zEditor || !zSchueler || !daten)
        return;
    // Only the first item counts; its file before its picture.
    const QList<QUrl> urls = daten->hasUrls() ? daten->urls() : QList<QUrl>();
    if (!urls.isEmpty() && urls.constFirst().isLocalFile() &&
        WinBildBearbeitung::JPEGDatei(urls.constFirst().toLocalFile())) {
        QImage bild;
        QString fehler;
        // A JPEG file that cannot be read ends the drop with a message, even if the data also
        // carries a picture. A first item that is not a local JPEG file falls through to the
        // picture test below.
        if (!WinBildBearbeitung::BildLesen(urls.constFirst().toLocalFile(), bild, fehler)) {
            Dialoge::Meldung(fehler);
            return;
        }
        EditorOeffnen(bild);
        return;
    }
    if (daten->hasImage())
        EditorOeffnen(qvariant_cast<QImage>(daten->imageData()));
}

WinBildBearbeitung* DatenSeite::zBildBearbeitung() const
{
    return zEditor.data();
}

// Dereferences zSchueler and overwrites zEditor, so callers must have checked that there is a
// student and that no editor is open.
void DatenSeite::EditorOeffnen(const QImage& bild)
{
    zEditor = new WinBildBearbeitung(bild, *zSchueler, this);
}

// Expects the copy to hold the edited photo already: it repaints from there, lets go of the editor
// so that another can be opened, and reports the change. It does not delete the editor.
void DatenSeite::BildBearbeitet()
{
    zSchuelerFoto->update();
    zEditor = nullptr;
    emit Geaendert(false);
}

void DatenSeite::BildBearbeitungSchliessen()
{
    if (zEditor)
        zEditor->Verwerfen();
}

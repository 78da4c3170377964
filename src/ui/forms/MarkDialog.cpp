/*
 * Lets the user edit the styles of subject and course markings in two lists that share one set of
 * style controls. Eintragen clones the form's markings, selecting a row loads its clone into the
 * controls, and each edit goes straight back into that clone and repaints its row.
 * FachlisteIstAktuell says which list the controls serve, and zEintragen keeps loading from being
 * taken for editing. Nothing is written to the form here: the outcome is the edited clones
 * together with DarstellungGeaendert, which cancelling clears.
 */
#include "ui/forms/MarkDialog.h"

#include "forms/Formular.h"
#include "rules/MarkDarstellung.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/Farbfeld.h"
#include "ui/controls/Markenliste.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Listenfeld.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <initializer_list>
#include <tuple>

namespace
{
const QColor kWeiss(0xFF, 0xFF, 0xFF);

// A font that its control keeps whatever its group box is set to: the group
// boxes carry Arial for their captions, which their children would inherit.
QFont Eigen(QFont f)
{
    // With every property marked as set, Qt finds nothing left to inherit from the parent's font.
    f.setResolveMask(QFont::AllPropertiesResolved);
    return f;
}
} // namespace

// The window flags ask for a title bar without a close button, leaving the buttons and Escape as
// the user's ways out.
MarkDialog::MarkDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // The colour choice is a replaceable function. QColorDialog returns an invalid colour when it
    // is cancelled, which is passed on here as an empty optional.
    FarbeWaehlen = [this](const QColor& vorgabe) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(vorgabe, this, QStringLiteral("Wählen Sie eine Farbe"));
        if (!c.isValid())
            return std::nullopt;
        return c;
    };
    Aufbauen();
}

MarkDialog::~MarkDialog()
{
    // The lists are children of the window and outlive this destructor's
    // body: they must not paint with painters that are gone.
    zFachMarkListe->SetzeZeichner(nullptr);
    zKursMarkListe->SetzeZeichner(nullptr);
    delete zFachZeichner;
    delete zKursZeichner;
}

void MarkDialog::Aufbauen()
{
    setWindowTitle(QStringLiteral(" Markierungen"));
    setModal(true);
    setFixedSize(578, 438);

    const QFont arial = Eigen(Entwurf::Schrift(QStringLiteral("Arial"), 12));
    const QFont system = Eigen(Entwurf::Systemschrift());

    // Every place is in the window's coordinates, also inside a group box.
    const auto platz = [this](QWidget* w, const char* name, const QRect& ort) {
        w->setObjectName(QString::fromLatin1(name));
        QWidget* eltern = w->parentWidget();
        // Example: the box at (418, 41) in the group at (408, 16) is placed at (10, 25) inside it.
        // The group must have its own place before its children get theirs, and it must be a
        // direct child of the window.
        w->setGeometry(eltern == this ? ort : ort.translated(-eltern->pos()));
        return w;
    };
    const auto liste = [this, &platz, &system](const char* name, const QRect& ort) {
        auto* l = new Listenfeld(this);
        platz(l, name, ort);
        l->setFont(system);
        l->SetzeUeberschriftZeigen(false);
        l->SetzeGitter(true, true);
        l->SetzeZeilenhoehe(20);
        l->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        l->setDragEnabled(false);
        QPalette p = l->palette();
        p.setColor(QPalette::Base, kWeiss);
        l->setPalette(p);
        // The window's eventFilter has to see the focus and key events of the list, since they
        // decide which list is current and where Tab leads.
        l->installEventFilter(this);
        return l;
    };
    const auto gruppe = [this, &platz, &arial](const QString& titel, const char* name, const QRect& ort) {
        QGroupBox* g = Entwurf::Gruppe(this, titel);
        platz(g, name, ort);
        g->setFont(arial);
        // Groups start disabled and disable their children with them; Liste_SelectionChanged
        // enables them once a row is selected.
        g->setEnabled(false);
        return g;
    };
    // A check box with a caption uses the system font; one without is
    // labelled by its group and takes the group's face.
    const auto kasten = [&platz, &arial, &system](QGroupBox* g, const QString& text, const char* name,
                                                  const QRect& ort) {
        auto* k = new QCheckBox(text, g);
        platz(k, name, ort);
        k->setFont(text.isEmpty() ? arial : system);
        return k;
    };
    const auto feld = [this, &platz, &system](QGroupBox* g, const char* name, const QRect& ort) {
        QLineEdit* t = Entwurf::Textfeld(g);
        platz(t, name, ort);
        t->setFont(system);
        t->installEventFilter(this);
        return t;
    };

    // Made in the order of the focus chain.
    zFachMarkListe = liste("FachMarkListe", {20, 20, 370, 160});
    zGroupDarstellung = gruppe(QStringLiteral("Darstellung"), "GroupDarstellung", {408, 16, 150, 55});
    zCheckFach = kasten(zGroupDarstellung, QStringLiteral("Fach"), "CheckFach", {418, 41, 62, 20});
    zCheckKurse = kasten(zGroupDarstellung, QStringLiteral("Kurse"), "CheckKurse", {491, 41, 62, 20});
    zFGroupZeichen = gruppe(QStringLiteral("Fachzeichen"), "FGroupZeichen", {408, 76, 150, 55});
    zFCheckZeichen = kasten(zFGroupZeichen, QString(), "FCheckZeichen", {418, 102, 20, 20});
    zFEditZeichen = feld(zFGroupZeichen, "FEditZeichen", {449, 102, 50, 21});
    Bytegrenze::Setzen(*zFEditZeichen, MarkDarstellung::MaxBytesZeichen());
    zKGroupZeichen = gruppe(QStringLiteral("Kurszeichen"), "KGroupZeichen", {408, 136, 150, 55});
    zKCheckZeichen = kasten(zKGroupZeichen, QString(), "KCheckZeichen", {418, 162, 20, 20});
    zKEditZeichen = feld(zKGroupZeichen, "KEditZeichen", {449, 162, 30, 21});
    // The limit also cuts text set by the program. A longer stored KursZeichen would show only its
    // beginning, while the record stays as it is until the field is edited.
    zKEditZeichen->setMaxLength(1);
    zGroupStil = gruppe(QStringLiteral("Stil"), "GroupStil", {408, 196, 150, 123});
    zCheckfett = kasten(zGroupStil, QStringLiteral("fett"), "Checkfett", {418, 217, 120, 20});
    zCheckKursiv = kasten(zGroupStil, QStringLiteral("kursiv"), "CheckKursiv", {418, 242, 120, 20});
    zCheckUnterstrichen =
        kasten(zGroupStil, QStringLiteral("unterstrichen"), "CheckUnterstrichen", {418, 267, 120, 20});
    zCheckKlammer = kasten(zGroupStil, QStringLiteral("geklammert"), "CheckKlammer", {418, 292, 120, 20});
    zGroupFarbe = gruppe(QStringLiteral("Farbe"), "GroupFarbe", {408, 323, 150, 51});
    zCheckfarbe = kasten(zGroupFarbe, QString(), "Checkfarbe", {418, 349, 20, 20});
    // The colour field gets functions and not a colour, so it has to be told to repaint with
    // zFarbe->update() whenever the selection or the record's colour changes.
    zFarbe = platz(new Farbfeld(
                       zGroupFarbe, [this] { return Farbfeldfarbe(); }, [this] { Farbe_MouseDown(); }),
                   "Farbe", {445, 349, 108, 20});
    zKursMarkListe = liste("KursMarkListe", {20, 192, 370, 182});
    const auto knopf = [this, &platz, &system](const QString& text, const char* name, const QRect& ort) {
        auto* k = new QPushButton(text, this);
        platz(k, name, ort);
        k->setFont(system);
        // Without auto-default, a focused button does not become the default one, so Enter keeps
        // meaning OK.
        k->setAutoDefault(false);
        return k;
    };
    zPushOK = knopf(QStringLiteral("OK"), "PushOK", {468, 398, 90, 20});
    zPushOK->setDefault(true);
    zPushAbbrechen = knopf(QStringLiteral("Abbrechen"), "PushAbbrechen", {362, 398, 90, 20});

    // The models work on the member lists themselves, which is why Eintragen changes those lists
    // only inside Neu.
    zFachZeilen = new Marklistenmodell(FachDarstellung, true, zFachMarkListe);
    zKursZeilen = new Marklistenmodell(KursDarstellung, false, zKursMarkListe);
    zFachZeichner = new Marklistenhaken(*zFachZeilen, QColor(0, 0, 0xFF));
    zKursZeichner = new Marklistenhaken(*zKursZeilen, QColor(0xFF, 0, 0));
    for (auto [l, zeilen, zeichner] : {std::tuple {zFachMarkListe, zFachZeilen, zFachZeichner},
                                       std::tuple {zKursMarkListe, zKursZeilen, zKursZeichner}}) {
        MarklisteEinrichten(*l, *zeilen, *zeichner);
    }
    connect(zFachMarkListe, &Listenfeld::AuswahlGeaendert, this, [this] { Liste_SelectionChanged(true); });
    connect(zKursMarkListe, &Listenfeld::AuswahlGeaendert, this, [this] { Liste_SelectionChanged(false); });

    // Check boxes whose flags exist for both kinds of marking. Each is tied to its field by a
    // member pointer, so one handler serves them all; a new common flag needs a row here and a
    // line in KursstilEintragen.
    const struct
    {
        QCheckBox* kasten;
        bool MarkDarstellung::*feld;
    } stile[] = {
        {zCheckKurse, &MarkDarstellung::KurseDarstellen},
        {zKCheckZeichen, &MarkDarstellung::KursZeichenAnzeigen},
        {zCheckfett, &MarkDarstellung::fett},
        {zCheckKursiv, &MarkDarstellung::kursiv},
        {zCheckUnterstrichen, &MarkDarstellung::unterstrichen},
        {zCheckKlammer, &MarkDarstellung::geklammert},
        {zCheckfarbe, &MarkDarstellung::FarbeAnzeigen},
    };
    for (const auto& s : stile) {
        // Copied so that the lambda does not refer to the local table, which is gone after this
        // method.
        const auto f = s.feld;
        connect(s.kasten, &QCheckBox::toggled, this, [this, f](bool wert) { Stil_ValueChanged(f, wert); });
    }
    connect(zCheckFach, &QCheckBox::toggled, this, [this](bool wert) {
        if (FachlisteIstAktuell)
            FachStil_Setzen([wert](MarkDarstellung& d) { d.FachDarstellen = wert; });
    });
    connect(zFCheckZeichen, &QCheckBox::toggled, this,
            [this](bool wert) { FachStil_Setzen([wert](MarkDarstellung& d) { d.FachZeichenAnzeigen = wert; }); });
    // The text can be captured by reference because FachStil_Setzen calls the function before it
    // returns.
    connect(zFEditZeichen, &QLineEdit::textChanged, this, [this](const QString& text) {
        FachStil_Setzen([&text](MarkDarstellung& d) { d.FachZeichen = text; });
    });
    connect(zKEditZeichen, &QLineEdit::textChanged, this, &MarkDialog::KEditZeichen_TextChanged);
    connect(zPushOK, &QPushButton::clicked, this, &MarkDialog::PushOK_Pressed);
    connect(zPushAbbrechen, &QPushButton::clicked, this, &MarkDialog::PushAbbrechen_Pressed);
}

// --- Filling ---

void MarkDialog::Eintragen(const Formular& formular)
{
    // Both lists are emptied and filled within the nested Neu calls, so neither model is rebuilt
    // while its list is half filled.
    zFachZeilen->Neu([&] {
        zKursZeilen->Neu([&] {
            FachDarstellung.clear();
            KursDarstellung.clear();
            // MarkDarstellungMax is the highest index, not a count, hence the <=. Empty entries
            // are skipped, so a row number in a list need not equal the index in the form.
            for (qint64 i = 0; i <= formular.MarkDarstellungMax(); ++i) {
                const MarkDarstellungPtr d = formular.MarkDarstellungZeigen(i);
                if (!d)
                    continue;
                (d->FachMarkierung ? FachDarstellung : KursDarstellung).append(d->Clone());
            }
        });
    });
    // A fresh fill starts on the subject side and counts as unchanged, whatever was edited before.
    FachlisteIstAktuell = true;
    DarstellungGeaendert = false;
    zFarbe->update();
}

void MarkDialog::ZeigeFachDarstellung(qint64 i)
{
    // An index outside the list repaints no row; the colour field is refreshed in either case.
    if (i >= 0 && i < FachDarstellung.size())
        zFachZeilen->ZeileGeaendert(i);
    zFarbe->update();
}

void MarkDialog::ZeigeKursDarstellung(qint64 i)
{
    if (i >= 0 && i < KursDarstellung.size())
        zKursZeilen->ZeileGeaendert(i);
    zFarbe->update();
}

// Loads a subject marking into the controls. An index outside the list, such as -1 for no
// selection, clears them all.
void MarkDialog::FachMarkEintragen(qint64 i)
{
    const MarkDarstellungPtr d = i >= 0 && i < FachDarstellung.size() ? FachDarstellung.at(i) : nullptr;
    // setChecked and setText raise the same signals as the user's input. Without this flag the
    // handlers would take the mere selecting of a row for an edit and set DarstellungGeaendert.
    zEintragen = true;
    zCheckFach->setChecked(d && d->FachDarstellen);
    zFEditZeichen->setText(d ? d->FachZeichen : QString());
    zFCheckZeichen->setChecked(d && d->FachZeichenAnzeigen);
    KursstilEintragen(d);
    zEintragen = false;
}

void MarkDialog::KursMarkEintragen(qint64 i)
{
    const MarkDarstellungPtr d = i >= 0 && i < KursDarstellung.size() ? KursDarstellung.at(i) : nullptr;
    zEintragen = true;
    // A course marking has no subject side, whatever its record holds.
    zCheckFach->setChecked(false);
    zFEditZeichen->clear();
    zFCheckZeichen->setChecked(false);
    KursstilEintragen(d);
    zEintragen = false;
}

// The part common to both kinds of marking. It relies on the caller having set zEintragen, and a
// null pointer clears every control.
void MarkDialog::KursstilEintragen(const MarkDarstellungPtr& d)
{
    zCheckKurse->setChecked(d && d->KurseDarstellen);
    zKEditZeichen->setText(d ? d->KursZeichen : QString());
    zKCheckZeichen->setChecked(d && d->KursZeichenAnzeigen);
    zCheckfett->setChecked(d && d->fett);
    zCheckKursiv->setChecked(d && d->kursiv);
    zCheckUnterstrichen->setChecked(d && d->unterstrichen);
    zCheckKlammer->setChecked(d && d->geklammert);
    zCheckfarbe->setChecked(d && d->FarbeAnzeigen);
    zFarbe->update();
}

QColor MarkDialog::Farbfeldfarbe() const
{
    const MarkDarstellungPtr d = AusgewaehlterStil(FachlisteIstAktuell);
    // Building the colour from its rgb value drops any alpha, so the field is filled opaquely;
    // with no marking selected it is white.
    return d ? QColor(d->Farbe.rgb()) : kWeiss;
}

qint64 MarkDialog::AusgewaehlteZeile(bool fachliste) const
{
    const qint64 zeile = (fachliste ? zFachMarkListe : zKursMarkListe)->AusgewaehlteZeile();
    const qint64 anzahl = fachliste ? FachDarstellung.size() : KursDarstellung.size();
    // The view's row is checked against the data, so the result is either a valid index or -1.
    return zeile >= 0 && zeile < anzahl ? zeile : -1;
}

// Returns the record held in the list and not a copy: what the handlers write through this pointer
// is the edit itself.
MarkDarstellungPtr MarkDialog::AusgewaehlterStil(bool fachliste) const
{
    const qint64 zeile = AusgewaehlteZeile(fachliste);
    if (zeile < 0)
        return nullptr;
    return (fachliste ? FachDarstellung : KursDarstellung).at(zeile);
}

// --- The lists ---

bool MarkDialog::Liste_KeyDown(bool fachliste, int taste)
{
    if (taste != Qt::Key_Tab)
        return false;
    // Tab leads from a list into its character field, never along the
    // window's own focus chain.
    QLineEdit* ziel = fachliste ? zFEditZeichen : zKEditZeichen;
    if (ziel->isEnabled())
        ziel->setFocus(Qt::TabFocusReason);
    // Tab is swallowed even when the field is disabled because no row is selected; the focus then
    // stays in the list.
    return true;
}

void MarkDialog::Liste_FocusReceived(bool fachliste)
{
    // This flag changes only when one of the lists gets the focus. It keeps its value while the
    // user works in the style controls, which is how their handlers know the list they belong to.
    FachlisteIstAktuell = fachliste;
    // At most one list has a selected row: the current one.
    (fachliste ? zKursMarkListe : zFachMarkListe)->AuswahlAufheben();
}

void MarkDialog::Liste_SelectionChanged(bool fachliste)
{
    // A row of -1 disables all the controls and then clears them, because the loading method below
    // finds no record for it.
    const qint64 zeile = AusgewaehlteZeile(fachliste);
    const bool an = zeile >= 0;
    for (QWidget* w : std::initializer_list<QWidget*> {
             zGroupDarstellung, zCheckKurse, zKGroupZeichen, zKCheckZeichen, zKEditZeichen, zGroupStil, zCheckfett,
             zCheckKursiv, zCheckUnterstrichen, zCheckKlammer, zGroupFarbe, zCheckfarbe, zFarbe})
        w->setEnabled(an);
    // The subject side belongs to subject markings alone.
    for (QWidget* w : std::initializer_list<QWidget*> {zCheckFach, zFGroupZeichen, zFCheckZeichen, zFEditZeichen})
        w->setEnabled(an && fachliste);
    if (fachliste)
        FachMarkEintragen(zeile);
    else
        KursMarkEintragen(zeile);
}

// --- The style controls ---

void MarkDialog::Bearbeitet(bool fachliste, qint64 zeile)
{
    if (fachliste)
        ZeigeFachDarstellung(zeile);
    else
        ZeigeKursDarstellung(zeile);
    DarstellungGeaendert = true;
}

void MarkDialog::Stil_ValueChanged(bool MarkDarstellung::*feld, bool wert)
{
    if (zEintragen)
        return;
    // The same handler serves both lists, so the current one decides which record gets the value.
    // With no row selected the change is dropped.
    const bool fachliste = FachlisteIstAktuell;
    const MarkDarstellungPtr d = AusgewaehlterStil(fachliste);
    if (!d)
        return;
    (*d).*feld = wert;
    Bearbeitet(fachliste, AusgewaehlteZeile(fachliste));
}

// Applies an edit to the selected subject marking. It looks only in the subject list, so it does
// nothing while that list has no selection.
void MarkDialog::FachStil_Setzen(const std::function<void(MarkDarstellung&)>& setzen)
{
    if (zEintragen)
        return;
    const MarkDarstellungPtr d = AusgewaehlterStil(true);
    if (!d)
        return;
    setzen(*d);
    Bearbeitet(true, AusgewaehlteZeile(true));
}

void MarkDialog::KEditZeichen_TextChanged(const QString& text)
{
    if (zEintragen)
        return;
    // A subject marking has a course character of its own.
    const bool fachliste = FachlisteIstAktuell && AusgewaehlterStil(true);
    const MarkDarstellungPtr d = AusgewaehlterStil(fachliste);
    if (!d)
        return;
    d->KursZeichen = text;
    Bearbeitet(fachliste, AusgewaehlteZeile(fachliste));
}

// Together with KEditZeichen_KeyDown this makes Tab swing between the two character fields for a
// subject marking.
bool MarkDialog::FEditZeichen_KeyDown(int taste)
{
    if (taste != Qt::Key_Tab)
        return false;
    if (zKEditZeichen->isEnabled())
        zKEditZeichen->setFocus(Qt::TabFocusReason);
    return true;
}

bool MarkDialog::KEditZeichen_KeyDown(int taste)
{
    if (taste != Qt::Key_Tab)
        return false;
    // While a course marking is edited there is no subject character to go to.
    if (FachlisteIstAktuell && zFEditZeichen->isEnabled())
        zFEditZeichen->setFocus(Qt::TabFocusReason);
    // Handled in either case, so for a course marking Tab leaves the focus in this field.
    return true;
}

void MarkDialog::Farbe_MouseDown()
{
    const bool fachliste = FachlisteIstAktuell;
    const MarkDarstellungPtr d = AusgewaehlterStil(fachliste);
    // An unset FarbeWaehlen is checked as well, because calling an empty std::function throws.
    if (!d || !FarbeWaehlen)
        return;
    // Record and row are both taken before the colour dialog runs its own event loop, so the
    // colour goes to the marking that was selected at the press.
    const qint64 zeile = AusgewaehlteZeile(fachliste);
    const std::optional<QColor> gewaehlt = FarbeWaehlen(QColor(d->Farbe.rgb()));
    // Cancelling leaves the record and DarstellungGeaendert untouched. An invalid colour from a
    // replaced chooser counts as cancelling too.
    if (!gewaehlt || !gewaehlt->isValid())
        return;
    // The forms keep 8-bit red, green and blue; the picker's alpha is dropped.
    d->Farbe = QColor(gewaehlt->red(), gewaehlt->green(), gewaehlt->blue());
    Bearbeitet(fachliste, zeile);
}

// --- Closing ---

void MarkDialog::PushOK_Pressed()
{
    // DarstellungGeaendert is left as it stands, so after OK it tells whether anything was edited.
    accept();
}

void MarkDialog::PushAbbrechen_Pressed()
{
    // The edits in the clones are not undone; only the flag says that they do not count, until the
    // next Eintragen replaces them.
    DarstellungGeaendert = false;
    // The base class has to be named: the window's own reject() calls this method, so an
    // unqualified call would never end.
    QDialog::reject();
}

// QDialog calls this on Escape, which therefore clears the flag just as the button does.
void MarkDialog::reject()
{
    PushAbbrechen_Pressed();
}

bool MarkDialog::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const bool fachliste = objekt == zFachMarkListe;
    const bool liste = fachliste || objekt == zKursMarkListe;
    // The event is only observed here and goes on to the base filter below, so the list still
    // handles its focus as usual.
    if (liste && ereignis->type() == QEvent::FocusIn)
        Liste_FocusReceived(fachliste);
    // Keys are caught before the widget sees them, ahead of Qt's own Tab handling. Shift+Tab
    // arrives as Key_Backtab, so the handlers let it through to the normal focus chain.
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (liste)
            return Liste_KeyDown(fachliste, taste);
        if (objekt == zFEditZeichen)
            return FEditZeichen_KeyDown(taste);
        if (objekt == zKEditZeichen)
            return KEditZeichen_KeyDown(taste);
    }
    return QDialog::eventFilter(objekt, ereignis);
}

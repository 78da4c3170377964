/*
 * Edits how subject and course markings are displayed, with one set of controls serving two lists.
 * Init takes the settings from the rule file into zDarstellung, the controls change the entry of
 * the selected row there, and Speichern hands the result back to the rule file.
 * FachlisteIstAktuell tells the shared controls which list they act on and follows the keyboard
 * focus. Filling the controls sends the same signals as the user does, so the filling methods set
 * Fenster.zEintragen, and the handlers for check boxes and text fields return while it is set.
 */
#include "ui/settings/MarkierungenSeite.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/MarkDarstellung.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/Farbfeld.h"
#include "ui/controls/Markenliste.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Listenfeld.h"
#include "ui/settings/VorgabenProgramm.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Entwurf;

namespace
{
Listenfeld* Markliste(QWidget* eltern, Qt::ScrollBarPolicy bildlauf)
{
    auto* liste = new Listenfeld(eltern);
    liste->SetzeUeberschriftZeigen(false);
    liste->SetzeGitter(true, true);
    liste->SetzeZeilenhoehe(20);
    // The controls show one marking at a time, and the handlers rely on AusgewaehlteZeile naming a
    // single row.
    liste->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setVerticalScrollBarPolicy(bildlauf);
    return liste;
}
} // namespace

MarkierungenSeite::MarkierungenSeite(VorgabenProgramm& fenster, QWidget* parent)
    : VorgabenSeite(fenster, parent)
{
    // Kept as a replaceable function, so the colour choice does not depend on the dialog. A
    // cancelled dialog returns an invalid colour, which becomes an empty optional here.
    FarbeWaehlen = [this](const QColor& vorgabe) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(vorgabe, this, QStringLiteral("Wählen Sie eine Farbe"));
        if (!c.isValid())
            return std::nullopt;
        return c;
    };
    const QFont arial = Schrift(QStringLiteral("Arial"), 12);
    const auto gruppe = [this, &arial](const QString& titel, const char* name, const QRect& ort) {
        QGroupBox* g = Platz(Gruppe(this, titel), name, ort);
        g->setFont(arial);
        // Groups start disabled, as no row is selected yet; Liste_SelectionChanged switches them
        // on.
        g->setEnabled(false);
        return g;
    };
    // Places count from the corner of the pane, even for controls inside a group: Checkfarbe at
    // 459, 345 lies in GroupFarbe, which begins at 449, 325 and is 150 wide and 45 high.
    const auto kasten = [this, &arial](QGroupBox* g, const QString& text, const char* name, const QRect& ort) {
        auto* k = Platz(new QCheckBox(text, g), name, ort);
        k->setFont(arial);
        return k;
    };
    GroupFarbe = gruppe(QStringLiteral("Farbe"), "GroupFarbe", {449, 325, 150, 45});
    Checkfarbe = kasten(GroupFarbe, QString(), "Checkfarbe", {459, 345, 20, 20});
    // The field is given two functions instead of a colour: one supplies the colour of the current
    // marking, or white if there is none, the other handles the click.
    Farbe = Platz(new Farbfeld(
                      GroupFarbe,
                      [this] {
                          const MarkDarstellungPtr d = AktuellerDatensatz();
                          return d ? QColor(d->Farbe.rgb()) : QColor(Qt::white);
                      },
                      [this] { Farbe_MouseDown(); }),
                  "Farbe", {486, 345, 108, 20});
    GroupStil = gruppe(QStringLiteral("Stil"), "GroupStil", {449, 200, 150, 120});
    Checkfett = kasten(GroupStil, QStringLiteral("fett"), "Checkfett", {459, 220, 120, 20});
    CheckKursiv = kasten(GroupStil, QStringLiteral("kursiv"), "CheckKursiv", {459, 245, 120, 20});
    CheckUnterstrichen = kasten(GroupStil, QStringLiteral("unterstrichen"), "CheckUnterstrichen", {459, 270, 120, 20});
    CheckKlammer = kasten(GroupStil, QStringLiteral("geklammert"), "CheckKlammer", {459, 295, 120, 20});
    KGroupZeichen = gruppe(QStringLiteral("Kurszeichen"), "KGroupZeichen", {449, 140, 150, 55});
    KCheckZeichen = kasten(KGroupZeichen, QString(), "KCheckZeichen", {458, 167, 20, 20});
    KEditZeichen = Platz(Textfeld(KGroupZeichen), "KEditZeichen", {490, 166, 30, 21});
    KEditZeichen->setMaxLength(1);
    FGroupZeichen = gruppe(QStringLiteral("Fachzeichen"), "FGroupZeichen", {449, 80, 150, 55});
    FCheckZeichen = kasten(FGroupZeichen, QString(), "FCheckZeichen", {459, 107, 20, 20});
    FEditZeichen = Platz(Textfeld(FGroupZeichen), "FEditZeichen", {490, 107, 50, 21});
    // The subject characters are limited by bytes, while the course character above is limited by
    // length to one.
    Bytegrenze::Setzen(*FEditZeichen, MarkDarstellung::MaxBytesZeichen());
    GroupDarstellung = gruppe(QStringLiteral("Darstellung"), "GroupDarstellung", {449, 20, 150, 55});
    CheckFach = kasten(GroupDarstellung, QStringLiteral("Fach"), "CheckFach", {459, 47, 62, 20});
    CheckKurse = kasten(GroupDarstellung, QStringLiteral("Kurse"), "CheckKurse", {532, 47, 62, 20});
    FachMarkListe = Platz(Markliste(this, Qt::ScrollBarAlwaysOff), "FachMarkListe", {20, 20, 400, 160});
    KursMarkListe = Platz(Markliste(this, Qt::ScrollBarAsNeeded), "KursMarkListe", {20, 187, 400, 202});

    // Each model is built on one list of zDarstellung; whoever replaces zDarstellung has to call
    // Neu on both models, as Init does.
    zFachModell = new Marklistenmodell(zDarstellung.Fach, true, FachMarkListe);
    zKursModell = new Marklistenmodell(zDarstellung.Kurs, false, KursMarkListe);
    zFachHaken = new Marklistenhaken(*zFachModell, QColor(0x0000FF));
    zKursHaken = new Marklistenhaken(*zKursModell, QColor(0xFF0000));
    for (auto [liste, modell, haken] : {std::tuple {FachMarkListe, zFachModell, zFachHaken},
                                        std::tuple {KursMarkListe, zKursModell, zKursHaken}}) {
        MarklisteEinrichten(*liste, *modell, *haken);
        liste->installEventFilter(this);
    }
    connect(FachMarkListe, &Listenfeld::AuswahlGeaendert, this, [this] { Liste_SelectionChanged(true); });
    connect(KursMarkListe, &Listenfeld::AuswahlGeaendert, this, [this] { Liste_SelectionChanged(false); });
    FEditZeichen->installEventFilter(this);
    KEditZeichen->installEventFilter(this);

    // Pairs each check box with the bool it sets, so that one handler serves them all. Only
    // settings that both kinds of marking have belong here; those of subject markings alone go
    // through FachFeld_Setzen.
    const struct
    {
        QCheckBox* kasten;
        bool MarkDarstellung::*feld;
    } stile[] = {
        {Checkfett, &MarkDarstellung::fett},
        {CheckKursiv, &MarkDarstellung::kursiv},
        {CheckUnterstrichen, &MarkDarstellung::unterstrichen},
        {CheckKlammer, &MarkDarstellung::geklammert},
        {Checkfarbe, &MarkDarstellung::FarbeAnzeigen},
        {KCheckZeichen, &MarkDarstellung::KursZeichenAnzeigen},
        {CheckKurse, &MarkDarstellung::KurseDarstellen},
    };
    for (const auto& s : stile) {
        // The member pointer is captured by value, because the table is gone once the constructor
        // ends and the connection lives on.
        const auto feld = s.feld;
        connect(s.kasten, &QCheckBox::toggled, this, [this, feld](bool wert) { Stil_ValueChanged(feld, wert); });
    }
    // Counts only while the subject list is current; for a course marking the box is merely shown
    // unchecked.
    connect(CheckFach, &QCheckBox::toggled, this, [this](bool wert) {
        if (FachlisteIstAktuell)
            FachFeld_Setzen([wert](MarkDarstellung& d) { d.FachDarstellen = wert; });
    });
    connect(FCheckZeichen, &QCheckBox::toggled, this,
            [this](bool wert) { FachFeld_Setzen([wert](MarkDarstellung& d) { d.FachZeichenAnzeigen = wert; }); });
    connect(FEditZeichen, &QLineEdit::textChanged, this, [this](const QString& text) {
        FachFeld_Setzen([text](MarkDarstellung& d) { d.FachZeichen = text; });
    });
    connect(KEditZeichen, &QLineEdit::textChanged, this, &MarkierungenSeite::KEditZeichen_TextChanged);

    // Focus order: the subject markings, the groups from top to bottom, the
    // course markings, then the colour.
    setTabOrder(FachMarkListe, CheckFach);
    setTabOrder(CheckFach, CheckKurse);
    setTabOrder(CheckKurse, FCheckZeichen);
    setTabOrder(FCheckZeichen, FEditZeichen);
    setTabOrder(FEditZeichen, KCheckZeichen);
    setTabOrder(KCheckZeichen, KEditZeichen);
    setTabOrder(KEditZeichen, Checkfett);
    setTabOrder(Checkfett, CheckKursiv);
    setTabOrder(CheckKursiv, CheckUnterstrichen);
    setTabOrder(CheckUnterstrichen, CheckKlammer);
    setTabOrder(CheckKlammer, KursMarkListe);
    setTabOrder(KursMarkListe, Checkfarbe);
}

MarkierungenSeite::~MarkierungenSeite()
{
    // The lists outlive the pane's members only by moments; they must not
    // paint with hooks that are gone.
    FachMarkListe->SetzeZeichner(nullptr);
    KursMarkListe->SetzeZeichner(nullptr);
    // The hooks are deleted by hand, and only after both lists have let go of them above.
    delete zFachHaken;
    delete zKursHaken;
}

void MarkierungenSeite::Init()
{
    Fenster.zEintragen = true;
    // Without a rule file the settings start out as default ones, and Speichern then returns
    // without writing.
    zDarstellung = KUVRADaten::APODaten ? Darstellungsvorgaben::Aus(*KUVRADaten::APODaten) : Darstellungsvorgaben();
    zFachModell->Neu();
    zKursModell->Neu();
    FachlisteIstAktuell = true;
    Fenster.SpeicherbildSetzen("ToolMarkierungenSichern");
    Fenster.ToolbarToggle(QStringLiteral("ToolItemMarkierung"));
    Fenster.NichtGeaendert();
    // Cleared before the calls below, which set and clear the flag themselves.
    Fenster.zEintragen = false;
    // No row is selected now: the style controls are off and empty.
    Liste_SelectionChanged(false);
    // The subject list comes last, to match FachlisteIstAktuell. Both calls fill the controls
    // under zEintragen, so the pane still counts as unchanged.
    Liste_SelectionChanged(true);
}

bool MarkierungenSeite::Speichern(bool fragen)
{
    if (!Fenster.zGeaendert || !KUVRADaten::APODaten)
        return true;
    const Sicherung ergebnis = zDarstellung.Speichern(*KUVRADaten::APODaten, fragen);
    if (ergebnis == Sicherung::Geschrieben)
        Fenster.NichtGeaendert();
    // Only cancelling gives false; discarding is an answer too and gives true, but it leaves the
    // change mark as it is.
    return ergebnis != Sicherung::Abgebrochen;
}

// Gives the marking in the selected row of the current list, or null if no row is selected or the
// row lies beyond the list. Callers have to check for null.
MarkDarstellungPtr MarkierungenSeite::AktuellerDatensatz() const
{
    const QList<MarkDarstellungPtr>& liste = FachlisteIstAktuell ? zDarstellung.Fach : zDarstellung.Kurs;
    const qint64 zeile = (FachlisteIstAktuell ? FachMarkListe : KursMarkListe)->AusgewaehlteZeile();
    return zeile >= 0 && zeile < liste.size() ? liste.at(zeile) : nullptr;
}

void MarkierungenSeite::ZeigeFachDarstellung(qint64 zeile)
{
    zFachModell->ZeileGeaendert(zeile);
}

void MarkierungenSeite::ZeigeKursDarstellung(qint64 zeile)
{
    zKursModell->ZeileGeaendert(zeile);
}

void MarkierungenSeite::Zeigen(bool fachliste, qint64 zeile)
{
    if (fachliste)
        ZeigeFachDarstellung(zeile);
    else
        ZeigeKursDarstellung(zeile);
}

// Fills all controls from a subject marking. A row outside the list, such as -1 for no selection,
// unchecks every box and empties both character fields.
void MarkierungenSeite::FachMarkEintragen(qint64 zeile)
{
    const MarkDarstellungPtr d = zeile >= 0 && zeile < zDarstellung.Fach.size() ? zDarstellung.Fach.at(zeile) : nullptr;
    Fenster.zEintragen = true;
    CheckFach->setChecked(d && d->FachDarstellen);
    CheckKurse->setChecked(d && d->KurseDarstellen);
    FEditZeichen->setText(d ? d->FachZeichen : QString());
    FCheckZeichen->setChecked(d && d->FachZeichenAnzeigen);
    KursstilEintragen(d);
    // Set to false rather than back to its earlier value, so a caller that is itself filling
    // controls would lose its protection after this call.
    Fenster.zEintragen = false;
}

void MarkierungenSeite::KursmarkEintragen(qint64 zeile)
{
    const MarkDarstellungPtr d = zeile >= 0 && zeile < zDarstellung.Kurs.size() ? zDarstellung.Kurs.at(zeile) : nullptr;
    Fenster.zEintragen = true;
    // The subject controls are emptied, because a course marking does not use them; otherwise they
    // would still show the subject marking selected before.
    CheckFach->setChecked(false);
    CheckKurse->setChecked(d && d->KurseDarstellen);
    FEditZeichen->clear();
    FCheckZeichen->setChecked(false);
    KursstilEintragen(d);
    Fenster.zEintragen = false;
}

// Fills the controls common to both kinds of marking. The caller must hold zEintragen: otherwise
// the first setText or setChecked would run the handlers, which write to the marking and report a
// change.
void MarkierungenSeite::KursstilEintragen(const MarkDarstellungPtr& d)
{
    KEditZeichen->setText(d ? d->KursZeichen : QString());
    KCheckZeichen->setChecked(d && d->KursZeichenAnzeigen);
    Checkfett->setChecked(d && d->fett);
    CheckKursiv->setChecked(d && d->kursiv);
    CheckUnterstrichen->setChecked(d && d->unterstrichen);
    CheckKlammer->setChecked(d && d->geklammert);
    Checkfarbe->setChecked(d && d->FarbeAnzeigen);
    // The colour field holds no colour that could be set here; repainting makes it fetch the one
    // of the current marking.
    Farbe->update();
}

// Brings the controls in line with the selection of one list: first which of them are enabled,
// then what they show. Without a selection all are disabled and emptied.
void MarkierungenSeite::Liste_SelectionChanged(bool fachliste)
{
    const Listenfeld* liste = fachliste ? FachMarkListe : KursMarkListe;
    const qint64 zeile = liste->AusgewaehlteZeile();
    const bool e = zeile >= 0;
    for (QWidget* w : std::initializer_list<QWidget*> {GroupDarstellung, CheckKurse, KGroupZeichen, KCheckZeichen,
                                                       KEditZeichen, GroupStil, Checkfett, CheckKursiv,
                                                       CheckUnterstrichen, CheckKlammer, GroupFarbe, Checkfarbe, Farbe})
        w->setEnabled(e);
    // A course marking has no subject characters and is never shown on the subject.
    for (QWidget* w : {static_cast<QWidget*>(CheckFach), static_cast<QWidget*>(FGroupZeichen),
                       static_cast<QWidget*>(FCheckZeichen), static_cast<QWidget*>(FEditZeichen)})
        w->setEnabled(e && fachliste);
    if (fachliste)
        FachMarkEintragen(zeile);
    else
        KursmarkEintragen(zeile);
}

void MarkierungenSeite::Liste_FocusReceived(bool fachliste)
{
    // Set before the other list is cleared: the clearing can come back through AuswahlGeaendert
    // and empty the controls, which the last call then fills again for this list.
    FachlisteIstAktuell = fachliste;
    // The other list gives up its selection; the controls then follow this
    // list, whichever of focus and selection the click delivered first.
    (fachliste ? KursMarkListe : FachMarkListe)->AuswahlAufheben();
    Liste_SelectionChanged(fachliste);
}

// Shared handler of the check boxes in the constructor's table: the member pointer says which bool
// of the current marking to set. The list row is then refreshed, so that it shows the new style at
// once.
void MarkierungenSeite::Stil_ValueChanged(bool MarkDarstellung::*feld, bool wert)
{
    if (Fenster.zEintragen)
        return;
    const MarkDarstellungPtr d = AktuellerDatensatz();
    if (!d)
        return;
    (*d).*feld = wert;
    Zeigen(FachlisteIstAktuell, (FachlisteIstAktuell ? FachMarkListe : KursMarkListe)->AusgewaehlteZeile());
    Fenster.Geaendert();
}

// Changes the selected subject marking through the function passed in. It reads the row from the
// subject list itself, not through AktuellerDatensatz, so it can never touch a course marking.
void MarkierungenSeite::FachFeld_Setzen(const std::function<void(MarkDarstellung&)>& aendern)
{
    if (Fenster.zEintragen)
        return;
    const qint64 zeile = FachMarkListe->AusgewaehlteZeile();
    if (zeile < 0 || zeile >= zDarstellung.Fach.size())
        return;
    aendern(*zDarstellung.Fach.at(zeile));
    ZeigeFachDarstellung(zeile);
    Fenster.Geaendert();
}

void MarkierungenSeite::KEditZeichen_TextChanged(const QString& text)
{
    if (Fenster.zEintragen)
        return;
    // Both rows are read, since either list may be the one being edited; FachlisteIstAktuell gives
    // the subject marking precedence.
    const qint64 fach = FachMarkListe->AusgewaehlteZeile();
    const qint64 kurs = KursMarkListe->AusgewaehlteZeile();
    // A subject marking has a course character of its own.
    if (FachlisteIstAktuell && fach >= 0 && fach < zDarstellung.Fach.size()) {
        zDarstellung.Fach.at(fach)->KursZeichen = text;
        ZeigeFachDarstellung(fach);
    } else if (kurs >= 0 && kurs < zDarstellung.Kurs.size()) {
        zDarstellung.Kurs.at(kurs)->KursZeichen = text;
        ZeigeKursDarstellung(kurs);
    }
    Fenster.Geaendert();
}

void MarkierungenSeite::Farbe_MouseDown()
{
    const MarkDarstellungPtr d = AktuellerDatensatz();
    // The marking is fetched before the dialog opens, so the chosen colour goes to the one whose
    // colour was offered. Without a marking the dialog starts with white and its result is
    // dropped.
    const std::optional<QColor> gewaehlt = FarbeWaehlen(d ? QColor(d->Farbe.rgb()) : QColor(Qt::white));
    if (gewaehlt && gewaehlt->isValid() && d) {
        // 24-bit RGB: the picker's alpha is dropped.
        d->Farbe = QColor(gewaehlt->rgb() | 0xFF000000u);
        Zeigen(FachlisteIstAktuell, (FachlisteIstAktuell ? FachMarkListe : KursMarkListe)->AusgewaehlteZeile());
        Fenster.Geaendert();
    }
    // Repaints after a cancelled choice as well.
    Farbe->update();
}

bool MarkierungenSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const bool fachliste = objekt == FachMarkListe;
    // The focus event is only observed, not consumed: it goes on to the base class below, and the
    // list still handles it.
    if ((fachliste || objekt == KursMarkListe) && ereignis->type() == QEvent::FocusIn)
        Liste_FocusReceived(fachliste);
    // Shift+Tab arrives as Key_Backtab, so going backwards still follows the order set in the
    // constructor.
    if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Tab) {
        // Tab leads from a list into its character field and between the two
        // character fields, never further.
        QLineEdit* ziel = nullptr;
        // With the subject list current, Tab runs from the list to FEditZeichen, on to
        // KEditZeichen and back to FEditZeichen. From the course list it reaches KEditZeichen and
        // stays there, as no target is set.
        if (objekt == FachMarkListe)
            ziel = FEditZeichen;
        else if (objekt == KursMarkListe || objekt == FEditZeichen)
            ziel = KEditZeichen;
        else if (objekt == KEditZeichen)
            ziel = FachlisteIstAktuell ? FEditZeichen : nullptr;
        else
            return VorgabenSeite::eventFilter(objekt, ereignis);
        // The target may be disabled because no row is selected; the focus then stays where it is.
        if (ziel && ziel->isEnabled())
            ziel->setFocus(Qt::TabFocusReason);
        // Consumes the key even without a target; otherwise Qt would move the focus along the tab
        // order.
        return true;
    }
    return VorgabenSeite::eventFilter(objekt, ereignis);
}

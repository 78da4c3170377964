// The dispatch of the menu commands and their binding, the enabling of the
// menu bar, the switching of the edit menu and the forwarders of the
// application's command operations.
#include "app/KUVRA.h"
#include "document/KUVRADaten.h"
#include "ui/overview/Gesamtliste.h"

#include "app/Anwendungsbefehle.h"
#include "app/Menue.h"
#include "core/Nachrichtenzentrum.h"
#include "placeholders/FormularBausteine.h"
#include "ui/blocking/Blockungsbefehle.h"
#include "ui/checks/PruefFenster.h"
#include "ui/checks/Pruefbefehle.h"
#include "ui/student/SchuelerfensterOeffner.h"
#include "ui/student/Schuelerfensterbefehle.h"
#include "ui/exams/Klausurbefehle.h"
#include "ui/teachers/Lehrerbefehle.h"
#include "ui/forecast/PrognosefensterOeffner.h"
#include "ui/timetable/Stundenplanbefehle.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/lists/Jahrgangsbefehle.h"
#include "ui/lists/KurslistenBefehle.h"
#include "ui/core/Menuebefehle.h"
#include "ui/settings/Vorgabenbefehle.h"
#include "ui/settings/VorgabenDatenOeffner.h"
#include "ui/settings/VorgabenProgrammOeffner.h"
#include "ui/forms/FormularDrucken.h"
#include "ui/forms/Formularbefehle.h"
#include "ui/selection/Auswahlen.h"
#include "ui/lists/ListenGeneratorBefehle.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <stdexcept>

namespace
{
// Befehl compares this name without regard to case; the other item names in this file are looked
// up in their exact spelling.
const QString kBeenden = QStringLiteral("AblageBeenden");

// The plain edit items are served by the focused control.
bool IstEinfachesEdit(const QString& name)
{
    // Built once, at the first call. The variants such as EditCopySpezial are not in the list, so
    // they take the path of bound handlers in Befehl and in MenueAktualisieren.
    static const QStringList namen {QStringLiteral("EditUndo"),  QStringLiteral("EditCut"),
                                    QStringLiteral("EditCopy"),  QStringLiteral("EditPaste"),
                                    QStringLiteral("EditClear"), QStringLiteral("EditSelectAll")};
    return namen.contains(name);
}

// What the edit command of the item would do in the control with the focus.
bool KannAusfuehren(QWidget* fokus, const QString& name)
{
    // With no focused control no plain edit item can act, so all six are disabled and
    // FokusAusfuehren returns at once.
    if (fokus == nullptr)
        return false;
    if (auto* zeile = qobject_cast<QLineEdit*>(fokus)) {
        // Read-only blocks whatever changes the text, and a hidden echo blocks whatever would put
        // the text on the clipboard. A writable password field with a selection thus refuses
        // EditCut and EditCopy but still accepts EditPaste and EditClear.
        const bool schreibbar = !zeile->isReadOnly();
        // A password field gives nothing away.
        const bool lesbar = zeile->echoMode() == QLineEdit::Normal;
        if (name == QLatin1String("EditUndo"))
            return schreibbar && zeile->isUndoAvailable();
        if (name == QLatin1String("EditCut"))
            return schreibbar && lesbar && zeile->hasSelectedText();
        if (name == QLatin1String("EditCopy"))
            return lesbar && zeile->hasSelectedText();
        if (name == QLatin1String("EditPaste"))
            return schreibbar;
        if (name == QLatin1String("EditClear"))
            return schreibbar && zeile->hasSelectedText();
        // EditSelectAll is what remains here. Both call paths let in names from IstEinfachesEdit
        // alone; any other name would be answered as if it were EditSelectAll.
        return !zeile->text().isEmpty();
    }
    // QTextEdit and QPlainTextEdit are separate classes with like-named methods, so each branch
    // fills the same four values and the rules below are written once for both.
    bool schreibbar = false;
    bool auswahl = false;
    bool widerrufbar = false;
    bool leer = true;
    if (auto* text = qobject_cast<QTextEdit*>(fokus)) {
        schreibbar = !text->isReadOnly();
        auswahl = text->textCursor().hasSelection();
        widerrufbar = text->document()->isUndoAvailable();
        leer = text->document()->isEmpty();
    } else if (auto* einfach = qobject_cast<QPlainTextEdit*>(fokus)) {
        schreibbar = !einfach->isReadOnly();
        auswahl = einfach->textCursor().hasSelection();
        widerrufbar = einfach->document()->isUndoAvailable();
        leer = einfach->document()->isEmpty();
    } else {
        // Another control offers what its slots offer.
        const QMetaObject* meta = fokus->metaObject();
        // indexOfSlot wants the full signature with parentheses and gives -1 when neither the
        // class nor a base class has the slot.
        if (name == QLatin1String("EditSelectAll"))
            return meta->indexOfSlot("selectAll()") >= 0;
        if (name == QLatin1String("EditCopy"))
            return meta->indexOfSlot("copy()") >= 0;
        // Undo, cut, paste and clear are not offered for other controls, because nothing here can
        // tell whether they are writable.
        return false;
    }
    if (name == QLatin1String("EditUndo"))
        return schreibbar && widerrufbar;
    // Cut and clear share one rule: both remove the selection, so they need a writable text and
    // something selected. Copy, below, needs the selection alone and works in a read-only text
    // too.
    if (name == QLatin1String("EditCut") || name == QLatin1String("EditClear"))
        return schreibbar && auswahl;
    if (name == QLatin1String("EditCopy"))
        return auswahl;
    if (name == QLatin1String("EditPaste"))
        return schreibbar;
    // Left over is EditSelectAll, which needs at least some content.
    return !leer;
}

// Carries out a plain edit command in the given control. KannAusfuehren is asked again although
// the menu was enabled by the same test, since focus, selection or read-only state may have
// changed between the last update of the menu and the command.
void FokusAusfuehren(QWidget* fokus, const QString& name)
{
    if (!KannAusfuehren(fokus, name))
        return;
    if (auto* zeile = qobject_cast<QLineEdit*>(fokus)) {
        // QLineEdit::del() removes the selection, but without one it would take the character to
        // the right of the cursor. The check above lets EditClear through only with a selection,
        // so that case does not arise.
        if (name == QLatin1String("EditClear"))
            zeile->del();
        else if (name == QLatin1String("EditUndo"))
            zeile->undo();
        else if (name == QLatin1String("EditCut"))
            zeile->cut();
        else if (name == QLatin1String("EditCopy"))
            zeile->copy();
        else if (name == QLatin1String("EditPaste"))
            zeile->paste();
        else
            zeile->selectAll();
        return;
    }
    // The text editors need their own way here: their clear() slot would empty the whole document,
    // not just the selection.
    if (name == QLatin1String("EditClear")) {
        if (auto* text = qobject_cast<QTextEdit*>(fokus)) {
            // textCursor() returns a copy. Removing through it changes the document itself, but
            // the editor's visible cursor follows only once the copy is set back.
            QTextCursor c = text->textCursor();
            c.removeSelectedText();
            text->setTextCursor(c);
        } else if (auto* einfach = qobject_cast<QPlainTextEdit*>(fokus)) {
            QTextCursor c = einfach->textCursor();
            c.removeSelectedText();
            einfach->setTextCursor(c);
        }
        // Other controls do not get this far with EditClear, as KannAusfuehren refuses it for
        // them.
        return;
    }
    // Maps the item to the slot of the same meaning; the last case stands for EditSelectAll. The
    // names carry no parentheses here, because invokeMethod takes the bare method name, unlike
    // indexOfSlot above.
    const char* slot = name == QLatin1String("EditUndo") ? "undo"
        : name == QLatin1String("EditCut")               ? "cut"
        : name == QLatin1String("EditCopy")              ? "copy"
        : name == QLatin1String("EditPaste")             ? "paste"
                                                         : "selectAll";
    // The call by name serves the text editors and any other control that declares copy() or
    // selectAll(), without this file knowing its class.
    QMetaObject::invokeMethod(fokus, slot);
}

// Looks an item up and throws when it does not exist. A name that differs in spelling from the one
// given in Menue.cpp therefore shows itself as an error rather than as an item that silently keeps
// its state.
QAction* Pflichteintrag(const QString& name)
{
    QAction* eintrag = Menue::Instanz().Eintrag(name);
    if (eintrag == nullptr)
        throw std::logic_error("Menüeintrag fehlt: " + name.toStdString());
    return eintrag;
}

// Works for submenus as well as for single items, since Menue files the action of a submenu under
// the submenu's name.
void Aktiviere(const QString& name, bool an)
{
    Pflichteintrag(name)->setEnabled(an);
}
} // namespace

// ---- dispatch ----------------------------------------------------------------

void KUVRA::Befehl(const QString& name, qint64 index)
{
    // A menu command is the outermost frame of its work: whatever it throws
    // is reported here and goes no further into the event loop.
    try {
        // The frame lasts for the whole command, the early return for edit items included. If
        // something throws, it is already destroyed when the catch block runs.
        Befehlsrahmen rahmen(*this);
        // The plain edit items are settled first and do not reach the bound handlers. The control
        // is the one with the focus at this moment.
        if (IstEinfachesEdit(name)) {
            FokusAusfuehren(QApplication::focusWidget(), name);
            return;
        }
        // The result has three states. An empty one and true end the command here; false, when the
        // command is the quit command, leads on to Beenden. So false from AblageBeenden quits,
        // while false from AblageNeu has no further effect.
        const std::optional<bool> ergebnis = Menuebefehle::Ausfuehren(name, index);
        // The quit handler leaves the quitting to the framework.
        if (name.compare(kBeenden, Qt::CaseInsensitive) == 0 && ergebnis.has_value() && !*ergebnis)
            Beenden();
    } catch (...) {
        // Has to stay inside the catch block: only here is the exception still the current one,
        // which AktuellerFehlertyp can refer to by its name and without a parameter.
        UnhandledException(AktuellerFehlertyp());
    }
}

// Connects the command areas and hands them the callbacks through which they reach each other: the
// areas get functions instead of values, so that keys, selection and windows are looked up when
// needed and not at start-up.
void KUVRA::ApplicationAddMenuHandlers()
{
    // The shell's own commands and the placeholders first, then one Binden()
    // per area of the user interface (src/ui/<area>), each called once.
    Anwendungsbefehle::Binden();
    Blockungsbefehle::Binden();
    Lehrerbefehle::Binden();
    Klausurbefehle::Binden();
    Stundenplanbefehle::Binden();
    Austauschbefehle::Binden();
    Jahrgangsbefehle::Binden();
    // Passes a function, not the keys themselves. Read here they would be the keys held at program
    // start; read through the function they are those held when the command asks.
    KurslistenBefehle::Binden([] { return App().Tasten(); });
    Vorgabenbefehle::Binden();
    ListenGeneratorBefehle::Binden();
    Formularbefehle::Binden();
    // The form print window takes its students from the student selection.
    FormularDrucken::SetzeAuswahlquelle([] { return Auswahlen::Auswahl(); });
    // This area receives only a yes or no for Alt, again worked out at the time of the question.
    Gesamtlistenbefehle::Binden([] { return App().Tasten().testFlag(Qt::AltModifier); });
    // Every opened or created document rebuilds the placeholder catalogue and
    // shows its overall list.
    KUVRADaten::SetzeNachDemOeffnen([] {
        // The catalogue is rebuilt before the list is shown, so whatever the list sets off already
        // meets the placeholders of the new document.
        FormularBausteine::ErzeugeBausteine();
        Gesamtlistenbefehle::NachDemOeffnen();
    });
    Schuelerfensterbefehle::Binden();
    // The overall list opens student windows, and forecast windows with Option.
    Gesamtliste::SetzeOeffner([](Gesamtliste::Ziel ziel, qint64 position) {
        // Each target other than Schuelerfenster ends up at the forecast window. A further value
        // of Ziel would need a branch of its own here.
        if (ziel == Gesamtliste::Ziel::Schuelerfenster)
            SchuelerfensterOeffner::Oeffnen(position);
        else
            PrognosefensterOeffner::Oeffnen(position);
    });
    Pruefbefehle::Binden();
    // A click on a student in a check run's results opens his window.
    PruefFenster::SetzeSchuelerOeffner([](qint64 position) { SchuelerfensterOeffner::Oeffnen(position); });
}

// ---- enabling ----------------------------------------------------------------

void KUVRA::MenueAktualisieren()
{
    // Front window and focus are fetched once and used for all items, so the whole menu is judged
    // by the same state. The window decides about bound commands, the focused control about the
    // plain edit items.
    QWidget* vorne = Menuebefehle::VorderstesFenster();
    QWidget* fokus = QApplication::focusWidget();
    const Menue& menue = Menue::Instanz();
    for (QAction* titel : menue.Titel())
        titel->setEnabled(true);
    // The reset: an auto-enabled item is enabled when a handler is bound to
    // its name (or, for the plain edit items, when the focused control can
    // carry out the command); every other item starts disabled.
    for (QAction* eintrag : menue.Eintraege()) {
        // A separator is never a command; it is switched off and left out of the handler test.
        if (Menue::ArtVon(eintrag) == Menue::Art::Trenner) {
            eintrag->setEnabled(false);
            continue;
        }
        // Stays false for an item without the AutoEnabled mark. AblageSichernUnter, for instance,
        // is off after this loop and comes back only through the steps that follow.
        bool an = false;
        if (Menue::AutoEnabled(eintrag)) {
            const QString name = eintrag->objectName();
            // The two twins of an edit pair part ways here: EditCopy is on when the focused
            // control has something to copy, EditCopySpezial when a handler is bound for it with
            // regard to the front window.
            an = IstEinfachesEdit(name) ? KannAusfuehren(fokus, name) : Menuebefehle::Gebunden(name, vorne);
        }
        eintrag->setEnabled(an);
    }
    // The order counts. The loop above overwrites each item, so the rules of the document state
    // must come after it, and the front window's own event comes last so that it can still change
    // the result.
    MenuBarSelected();
    Menuebefehle::FensterMenueEreignis(vorne);
}

// Sets the items that depend on the document and leaves the rest as they are. It gives no item
// back to the AutoEnabled rule, which is why MenueAktualisieren runs the reset first.
void KUVRA::MenuBarSelected()
{
    // One snapshot serves all decisions below, so related items cannot be judged by different
    // states.
    const MenueZustand zustand = Zustand();
    if (zustand.DokumentGeoeffnet) {
        // Saving is offered only while there are unsaved changes; saving under another name, in
        // the list below, is offered for any open document.
        Aktiviere(QStringLiteral("AblageSichern"), zustand.Geaendert);
        // The list names submenus together with their items. Both are needed: the reset has
        // switched off both, and an enabled submenu would otherwise open with disabled entries.
        for (const char* name :
             {"AblageSichernUnter", "AblageDatenAustausch", "AblageImportieren", "ImportKUVRA", "ImportCSV",
              "ImportSchild", "AblageExportieren", "ExportAllgemein", "ExportSchild", "AblageKUVRAlite",
              "KUVRAliteEinlesen", "KUVRAliteVorbereiten", "AblageNotenlisten", "NotenlistenVorbereiten",
              "NotenlistenEinlesen", "AblageFormular", "AblageListen", "AblageDrucken2", "DruckenFormular"})
            Aktiviere(QLatin1String(name), true);
        // Course list and timetable need a current Blockung besides the open document, as do
        // OrgaKursListen and OrgaUebersicht below.
        Aktiviere(QStringLiteral("DruckenKursliste"), zustand.AktuelleBlockung);
        Aktiviere(QStringLiteral("DruckenStundenplan"), zustand.AktuelleBlockung);
        for (const char* name : {"DruckenJahrgangsliste", "BearbeitenVorgaben", "DatenGesamtliste",
                                 "DatenJahrgangslisten", "DatenEingeben", "DatenPruefen", "DatenVorgaben"})
            Aktiviere(QLatin1String(name), true);
        Aktiviere(QStringLiteral("OrgaKursListen"), zustand.AktuelleBlockung);
        Aktiviere(QStringLiteral("OrgaUebersicht"), zustand.AktuelleBlockung);
        // While an organisation window is open all four commands are off, including the one that
        // belongs to the open window.
        for (const char* name : {"OrgaBlocken", "OrgaLehrer", "OrgaStundenplan", "OrgaKlausurplanung"})
            Aktiviere(QLatin1String(name), !zustand.OrganisationsfensterGeoeffnet);
    } else {
        // Items inside the submenus, such as ImportCSV, are missing here because a disabled
        // submenu cannot be opened. AblageDatenAustausch has to be named: it carries the
        // AutoEnabled mark, so the reset may have switched it on.
        for (const char* name :
             {"AblageSichern",     "AblageSichernUnter",   "AblageDatenAustausch", "AblageImportieren",
              "AblageExportieren", "AblageKUVRAlite",      "AblageNotenlisten",    "AblageFormular",
              "AblageListen",      "AblageDrucken",        "AblageDrucken2",       "BearbeitenVorgaben",
              "DatenGesamtliste",  "DatenJahrgangslisten", "DatenEingeben",        "DatenPruefen",
              "DatenVorgaben",     "OrgaKursListen",       "OrgaUebersicht",       "OrgaBlocken",
              "OrgaLehrer",        "OrgaStundenplan",      "OrgaKlausurplanung"})
            Aktiviere(QLatin1String(name), false);
    }
    // Runs in both cases, since the window menu is kept by the message centre and not by the lists
    // above.
    Nachrichtenzentrum::FensterMenueEnable();
}

// ---- edit-menu switching -----------------------------------------------------

namespace
{
// Shows either the plain item or its variant, whose name is the plain name with "Spezial" added:
// "EditCopy" goes with "EditCopySpezial". Both are looked up before either is changed, so a
// missing item throws and leaves the pair as it was.
void PaarUmschalten(const char* einfach, bool spezial)
{
    const Menue& menue = Menue::Instanz();
    const QString name = QLatin1String(einfach);
    QAction* plain = menue.Child(QStringLiteral("EditMenu"), name);
    QAction* variante = menue.Child(QStringLiteral("EditMenu"), name + QStringLiteral("Spezial"));
    if (plain == nullptr || variante == nullptr)
        throw std::logic_error("Bearbeiten-Eintrag fehlt: " + name.toStdString());
    // After these two lines exactly one of the pair is visible. That matters for the keyboard too:
    // the twins share their shortcut, and an invisible action cannot be chosen.
    variante->setVisible(spezial);
    plain->setVisible(!spezial);
}
} // namespace

void KUVRA::EditCopyUmschalten(bool spezial)
{
    PaarUmschalten("EditCopy", spezial);
}

void KUVRA::EditCutUmschalten(bool spezial)
{
    PaarUmschalten("EditCut", spezial);
}

void KUVRA::EditPasteUmschalten(bool spezial)
{
    PaarUmschalten("EditPaste", spezial);
}

void KUVRA::EditClearUmschalten(bool spezial)
{
    PaarUmschalten("EditClear", spezial);
}

void KUVRA::EditSelectAllUmschalten(bool spezial)
{
    PaarUmschalten("EditSelectAll", spezial);
}

// Switches the five pairs one after the other. EditUndo has no variant and stays visible. Should a
// pair be incomplete, the exception leaves the pairs before it switched and those after it
// untouched.
void KUVRA::EditUmschalten(bool spezial)
{
    EditCutUmschalten(spezial);
    EditCopyUmschalten(spezial);
    EditPasteUmschalten(spezial);
    EditClearUmschalten(spezial);
    EditSelectAllUmschalten(spezial);
}

// ---- the commands ------------------------------------------------------------
// One-line forwarders to the handlers of the commands' owners (see
// Anwendungsbefehle for how an area takes a command over).

bool KUVRA::_AblageFormular_Action()
{
    return Formularbefehle::AblageFormular();
}

bool KUVRA::_AblageNeu_Action()
{
    return Anwendungsbefehle::AblageNeu();
}

bool KUVRA::_AblageOeffnen_Action()
{
    return Anwendungsbefehle::AblageOeffnen();
}

// Opens the programme's settings; the similarly named _DatenVorgaben_Action goes to a different
// opener.
bool KUVRA::_BearbeitenVorgaben_Action()
{
    return VorgabenProgrammOeffner::Oeffnen();
}

bool KUVRA::_FensterItem_Action(qint64 index)
{
    return Anwendungsbefehle::FensterItem(index);
}

bool KUVRA::_DatenPruefen_Action()
{
    return Pruefbefehle::DatenPruefen();
}

bool KUVRA::_OrgaBlocken_Action()
{
    return Blockungsbefehle::OrgaBlocken();
}

bool KUVRA::_DatenGesamtliste_Action()
{
    // Reads Alt at the time of the call and passes it on as an argument, whereas the menu path
    // uses the function handed over in ApplicationAddMenuHandlers.
    return Gesamtlistenbefehle::DatenGesamtliste(Tasten().testFlag(Qt::AltModifier));
}

bool KUVRA::_DatenEingeben_Action()
{
    return Schuelerfensterbefehle::DatenEingeben();
}

bool KUVRA::_OrgaKursListen_Action()
{
    // No keys are passed here; KurslistenBefehle received a source for them when it was bound.
    return KurslistenBefehle::OrgaKursListen();
}

bool KUVRA::_DruckenFormular_Action()
{
    return Formularbefehle::DruckenFormular();
}

bool KUVRA::_DruckenKursliste_Action()
{
    return KurslistenBefehle::DruckenKursliste();
}

bool KUVRA::_AblageListen_Action()
{
    return ListenGeneratorBefehle::AblageListen();
}

bool KUVRA::_DruckenJahrgangsliste_Action()
{
    return Jahrgangsbefehle::DruckenJahrgangsliste();
}

bool KUVRA::_DatenJahrgangslisten_Action()
{
    return Jahrgangsbefehle::DatenJahrgangslisten();
}

bool KUVRA::_OrgaUebersicht_Action()
{
    return Blockungsbefehle::OrgaUebersicht();
}

// The method name is written with a small v, the menu item and the handler with a capital one. The
// menu lookup is by exact spelling, so the method name cannot serve as the item name.
bool KUVRA::_KUVRAlitevorbereiten_Action()
{
    return Austauschbefehle::KUVRAliteVorbereiten();
}

bool KUVRA::_ExportSchild_Action()
{
    return Austauschbefehle::ExportSchild();
}

bool KUVRA::_OrgaKlausurplanung_Action()
{
    return Klausurbefehle::OrgaKlausurplanung();
}

bool KUVRA::_KUVRAliteeinlesen_Action()
{
    return Austauschbefehle::KUVRAliteEinlesen();
}

bool KUVRA::_AblageSichernUnter_Action()
{
    return Anwendungsbefehle::AblageSichernUnter();
}

bool KUVRA::_AblageSichern_Action()
{
    return Anwendungsbefehle::AblageSichern();
}

bool KUVRA::_AblageBeenden_Action()
{
    // Hands the answer on without calling Beenden; acting on false is left to Befehl.
    return Anwendungsbefehle::AblageBeenden();
}

bool KUVRA::_ImportCSV_Action()
{
    return Austauschbefehle::ImportCSV();
}

bool KUVRA::_ImportSchild_Action()
{
    return Austauschbefehle::ImportSchild();
}

bool KUVRA::_ImportKUVRA_Action()
{
    return Austauschbefehle::ImportKUVRA();
}

bool KUVRA::_DruckenStundenplan_Action()
{
    // Served by the application's own commands, not by Stundenplanbefehle, which owns the
    // timetable window's command.
    return Anwendungsbefehle::DruckenStundenplan();
}

bool KUVRA::_ExportAllgemein_Action()
{
    return Austauschbefehle::ExportAllgemein();
}

bool KUVRA::_KUVRAMenu_Action()
{
    return Anwendungsbefehle::KUVRAMenu();
}

bool KUVRA::_NotenlistenVorbereiten_Action()
{
    return Austauschbefehle::NotenlistenVorbereiten();
}

bool KUVRA::_NotenlistenEinlesen_Action()
{
    return Austauschbefehle::NotenlistenEinlesen();
}

bool KUVRA::_HilfeItem_Action()
{
    return Anwendungsbefehle::HilfeItem();
}

bool KUVRA::_OrgaLehrer_Action()
{
    return Lehrerbefehle::OrgaLehrer();
}

bool KUVRA::_OrgaStundenplan_Action()
{
    return Stundenplanbefehle::OrgaStundenplan();
}

bool KUVRA::_DatenVorgaben_Action()
{
    return VorgabenDatenOeffner::Oeffnen();
}

bool KUVRA::_AblageDatenAustausch_Action()
{
    return Austauschbefehle::Datenaustausch();
}

bool KUVRA::_DruckenKlausuren_Action()
{
    // Belongs to the student window's commands, not to Klausurbefehle.
    return Schuelerfensterbefehle::DruckenKlausuren();
}

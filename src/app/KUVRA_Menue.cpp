// The application object's menu commands, the enabling of the menu bar and
// the switching of the edit menu.
#include "app/KUVRA.h"

#include "app/Menue.h"
#include "app/UeberKUVRA.h"
#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "ui/core/Menuebefehle.h"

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
const QString kBeenden = QStringLiteral("AblageBeenden");

// The plain edit items are served by the focused control.
bool IstEinfachesEdit(const QString& name)
{
    static const QStringList namen {QStringLiteral("EditUndo"),  QStringLiteral("EditCut"),
                                    QStringLiteral("EditCopy"),  QStringLiteral("EditPaste"),
                                    QStringLiteral("EditClear"), QStringLiteral("EditSelectAll")};
    return namen.contains(name);
}

// What the edit command of the item would do in the control with the focus.
bool KannAusfuehren(QWidget* fokus, const QString& name)
{
    if (fokus == nullptr)
        return false;
    if (auto* zeile = qobject_cast<QLineEdit*>(fokus)) {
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
        return !zeile->text().isEmpty();
    }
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
        if (name == QLatin1String("EditSelectAll"))
            return meta->indexOfSlot("selectAll()") >= 0;
        if (name == QLatin1String("EditCopy"))
            return meta->indexOfSlot("copy()") >= 0;
        return false;
    }
    if (name == QLatin1String("EditUndo"))
        return schreibbar && widerrufbar;
    if (name == QLatin1String("EditCut") || name == QLatin1String("EditClear"))
        return schreibbar && auswahl;
    if (name == QLatin1String("EditCopy"))
        return auswahl;
    if (name == QLatin1String("EditPaste"))
        return schreibbar;
    return !leer;
}

void FokusAusfuehren(QWidget* fokus, const QString& name)
{
    if (!KannAusfuehren(fokus, name))
        return;
    if (auto* zeile = qobject_cast<QLineEdit*>(fokus)) {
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
    if (name == QLatin1String("EditClear")) {
        if (auto* text = qobject_cast<QTextEdit*>(fokus)) {
            QTextCursor c = text->textCursor();
            c.removeSelectedText();
            text->setTextCursor(c);
        } else if (auto* einfach = qobject_cast<QPlainTextEdit*>(fokus)) {
            QTextCursor c = einfach->textCursor();
            c.removeSelectedText();
            einfach->setTextCursor(c);
        }
        return;
    }
    const char* slot = name == QLatin1String("EditUndo") ? "undo"
        : name == QLatin1String("EditCut")               ? "cut"
        : name == QLatin1String("EditCopy")              ? "copy"
        : name == QLatin1String("EditPaste")             ? "paste"
                                                         : "selectAll";
    QMetaObject::invokeMethod(fokus, slot);
}

QAction* Pflichteintrag(const QString& name)
{
    QAction* eintrag = Menue::Instanz().Eintrag(name);
    if (eintrag == nullptr)
        throw std::logic_error("Menüeintrag fehlt: " + name.toStdString());
    return eintrag;
}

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
        Befehlsrahmen rahmen(*this);
        if (IstEinfachesEdit(name)) {
            FokusAusfuehren(QApplication::focusWidget(), name);
            return;
        }
        const std::optional<bool> ergebnis = Menuebefehle::Ausfuehren(name, index);
        // The quit handler leaves the quitting to the framework.
        if (name.compare(kBeenden, Qt::CaseInsensitive) == 0 && ergebnis.has_value() && !*ergebnis)
            Beenden();
    } catch (...) {
        UnhandledException(AktuellerFehlertyp());
    }
}

void KUVRA::ApplicationAddMenuHandlers()
{
    auto binde = [](const char* name, bool (KUVRA::*handler)()) {
        Menuebefehle::BindenAnwendung(QLatin1String(name), [handler] { return (App().*handler)(); });
    };
    binde("AblageFormular", &KUVRA::_AblageFormular_Action);
    binde("AblageNeu", &KUVRA::_AblageNeu_Action);
    binde("AblageOeffnen", &KUVRA::_AblageOeffnen_Action);
    binde("BearbeitenVorgaben", &KUVRA::_BearbeitenVorgaben_Action);
    Menuebefehle::BindenAnwendungMitIndex(QStringLiteral("FensterItem"),
                                          [](qint64 index) { return App()._FensterItem_Action(index); });
    binde("DatenPruefen", &KUVRA::_DatenPruefen_Action);
    binde("OrgaBlocken", &KUVRA::_OrgaBlocken_Action);
    binde("DatenGesamtliste", &KUVRA::_DatenGesamtliste_Action);
    binde("DatenEingeben", &KUVRA::_DatenEingeben_Action);
    binde("OrgaKursListen", &KUVRA::_OrgaKursListen_Action);
    binde("DruckenFormular", &KUVRA::_DruckenFormular_Action);
    binde("DruckenKursliste", &KUVRA::_DruckenKursliste_Action);
    binde("AblageListen", &KUVRA::_AblageListen_Action);
    binde("DruckenJahrgangsliste", &KUVRA::_DruckenJahrgangsliste_Action);
    binde("DatenJahrgangslisten", &KUVRA::_DatenJahrgangslisten_Action);
    binde("OrgaUebersicht", &KUVRA::_OrgaUebersicht_Action);
    binde("KUVRAlitevorbereiten", &KUVRA::_KUVRAlitevorbereiten_Action);
    binde("ExportSchild", &KUVRA::_ExportSchild_Action);
    binde("OrgaKlausurplanung", &KUVRA::_OrgaKlausurplanung_Action);
    binde("KUVRAliteeinlesen", &KUVRA::_KUVRAliteeinlesen_Action);
    binde("AblageSichernUnter", &KUVRA::_AblageSichernUnter_Action);
    binde("AblageSichern", &KUVRA::_AblageSichern_Action);
    binde("AblageBeenden", &KUVRA::_AblageBeenden_Action);
    binde("ImportCSV", &KUVRA::_ImportCSV_Action);
    binde("ImportSchild", &KUVRA::_ImportSchild_Action);
    binde("ImportKUVRA", &KUVRA::_ImportKUVRA_Action);
    binde("DruckenStundenplan", &KUVRA::_DruckenStundenplan_Action);
    binde("ExportAllgemein", &KUVRA::_ExportAllgemein_Action);
    binde("KUVRAMenu", &KUVRA::_KUVRAMenu_Action);
    binde("NotenlistenVorbereiten", &KUVRA::_NotenlistenVorbereiten_Action);
    binde("NotenlistenEinlesen", &KUVRA::_NotenlistenEinlesen_Action);
    binde("HilfeItem", &KUVRA::_HilfeItem_Action);
    binde("OrgaLehrer", &KUVRA::_OrgaLehrer_Action);
    binde("OrgaStundenplan", &KUVRA::_OrgaStundenplan_Action);
    binde("DatenVorgaben", &KUVRA::_DatenVorgaben_Action);
    binde("AblageDatenAustausch", &KUVRA::_AblageDatenAustausch_Action);
    binde("DruckenKlausuren", &KUVRA::_DruckenKlausuren_Action);
}

// ---- enabling ----------------------------------------------------------------

void KUVRA::MenueAktualisieren()
{
    QWidget* vorne = Menuebefehle::VorderstesFenster();
    QWidget* fokus = QApplication::focusWidget();
    const Menue& menue = Menue::Instanz();
    for (QAction* titel : menue.Titel())
        titel->setEnabled(true);
    // The reset: an auto-enabled item is enabled when a handler is bound to
    // its name (or, for the plain edit items, when the focused control can
    // carry out the command); every other item starts disabled.
    for (QAction* eintrag : menue.Eintraege()) {
        if (Menue::ArtVon(eintrag) == Menue::Art::Trenner) {
            eintrag->setEnabled(false);
            continue;
        }
        bool an = false;
        if (Menue::AutoEnabled(eintrag)) {
            const QString name = eintrag->objectName();
            an = IstEinfachesEdit(name) ? KannAusfuehren(fokus, name) : Menuebefehle::Gebunden(name, vorne);
        }
        eintrag->setEnabled(an);
    }
    MenuBarSelected();
    Menuebefehle::FensterMenueEreignis(vorne);
}

void KUVRA::MenuBarSelected()
{
    const MenueZustand zustand = Zustand();
    if (zustand.DokumentGeoeffnet) {
        Aktiviere(QStringLiteral("AblageSichern"), zustand.Geaendert);
        for (const char* name :
             {"AblageSichernUnter", "AblageDatenAustausch", "AblageImportieren", "ImportKUVRA", "ImportCSV",
              "ImportSchild", "AblageExportieren", "ExportAllgemein", "ExportSchild", "AblageKUVRAlite",
              "KUVRAliteEinlesen", "KUVRAliteVorbereiten", "AblageNotenlisten", "NotenlistenVorbereiten",
              "NotenlistenEinlesen", "AblageFormular", "AblageListen", "AblageDrucken2", "DruckenFormular"})
            Aktiviere(QLatin1String(name), true);
        Aktiviere(QStringLiteral("DruckenKursliste"), zustand.AktuelleBlockung);
        Aktiviere(QStringLiteral("DruckenStundenplan"), zustand.AktuelleBlockung);
        for (const char* name : {"DruckenJahrgangsliste", "BearbeitenVorgaben", "DatenGesamtliste",
                                 "DatenJahrgangslisten", "DatenEingeben", "DatenPruefen", "DatenVorgaben"})
            Aktiviere(QLatin1String(name), true);
        Aktiviere(QStringLiteral("OrgaKursListen"), zustand.AktuelleBlockung);
        Aktiviere(QStringLiteral("OrgaUebersicht"), zustand.AktuelleBlockung);
        for (const char* name : {"OrgaBlocken", "OrgaLehrer", "OrgaStundenplan", "OrgaKlausurplanung"})
            Aktiviere(QLatin1String(name), !zustand.OrganisationsfensterGeoeffnet);
    } else {
        for (const char* name :
             {"AblageSichern",     "AblageSichernUnter",   "AblageDatenAustausch", "AblageImportieren",
              "AblageExportieren", "AblageKUVRAlite",      "AblageNotenlisten",    "AblageFormular",
              "AblageListen",      "AblageDrucken",        "AblageDrucken2",       "BearbeitenVorgaben",
              "DatenGesamtliste",  "DatenJahrgangslisten", "DatenEingeben",        "DatenPruefen",
              "DatenVorgaben",     "OrgaKursListen",       "OrgaUebersicht",       "OrgaBlocken",
              "OrgaLehrer",        "OrgaStundenplan",      "OrgaKlausurplanung"})
            Aktiviere(QLatin1String(name), false);
    }
    Nachrichtenzentrum::FensterMenueEnable();
}

// ---- edit-menu switching -----------------------------------------------------

namespace
{
void PaarUmschalten(const char* einfach, bool spezial)
{
    const Menue& menue = Menue::Instanz();
    const QString name = QLatin1String(einfach);
    QAction* plain = menue.Child(QStringLiteral("EditMenu"), name);
    QAction* variante = menue.Child(QStringLiteral("EditMenu"), name + QStringLiteral("Spezial"));
    if (plain == nullptr || variante == nullptr)
        throw std::logic_error("Bearbeiten-Eintrag fehlt: " + name.toStdString());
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

void KUVRA::EditUmschalten(bool spezial)
{
    EditCutUmschalten(spezial);
    EditCopyUmschalten(spezial);
    EditPasteUmschalten(spezial);
    EditClearUmschalten(spezial);
    EditSelectAllUmschalten(spezial);
}

// ---- the commands ------------------------------------------------------------

void KUVRA::NochNichtVerfuegbar()
{
    Dialoge::Meldung(QStringLiteral("Diese Funktion ist noch nicht verfügbar."));
}

bool KUVRA::_AblageFormular_Action()
{
    NochNichtVerfuegbar(); // the form designer
    return true;
}

bool KUVRA::_AblageNeu_Action()
{
    KUVRADaten::DateiNeu();
    return true;
}

bool KUVRA::_AblageOeffnen_Action()
{
    KUVRADaten::DateiOeffnen();
    return true;
}

bool KUVRA::_BearbeitenVorgaben_Action()
{
    NochNichtVerfuegbar(); // the program settings window
    return true;
}

bool KUVRA::_FensterItem_Action(qint64 index)
{
    Nachrichtenzentrum::FensterZeigen(index);
    return false;
}

bool KUVRA::_DatenPruefen_Action()
{
    NochNichtVerfuegbar(); // the check settings window
    return true;
}

bool KUVRA::_OrgaBlocken_Action()
{
    NochNichtVerfuegbar(); // the blocking window
    return true;
}

bool KUVRA::_DatenGesamtliste_Action()
{
    // With Option the overall-list settings dialog, without it a new overall
    // student list; neither exists yet.
    NochNichtVerfuegbar();
    return true;
}

bool KUVRA::_DatenEingeben_Action()
{
    NochNichtVerfuegbar(); // the student window for a new student
    return true;
}

bool KUVRA::_OrgaKursListen_Action()
{
    NochNichtVerfuegbar(); // the list templates and the course-list dialog
    return true;
}

bool KUVRA::_DruckenFormular_Action()
{
    NochNichtVerfuegbar(); // the form print window
    return true;
}

bool KUVRA::_DruckenKursliste_Action()
{
    NochNichtVerfuegbar(); // the list templates and the course-list dialog
    return true;
}

bool KUVRA::_AblageListen_Action()
{
    NochNichtVerfuegbar(); // the list template editor
    return true;
}

bool KUVRA::_DruckenJahrgangsliste_Action()
{
    NochNichtVerfuegbar(); // the list templates and the year-group-list dialog
    return true;
}

bool KUVRA::_DatenJahrgangslisten_Action()
{
    NochNichtVerfuegbar(); // the list templates and the year-group-list dialog
    return true;
}

bool KUVRA::_OrgaUebersicht_Action()
{
    NochNichtVerfuegbar(); // the blocking overview window
    return true;
}

bool KUVRA::_KUVRAlitevorbereiten_Action()
{
    NochNichtVerfuegbar(); // the window preparing the light edition's file
    return true;
}

bool KUVRA::_ExportSchild_Action()
{
    NochNichtVerfuegbar(); // the SchILD and ASDPC export window
    return true;
}

bool KUVRA::_OrgaKlausurplanung_Action()
{
    NochNichtVerfuegbar(); // the exam-planning window
    return true;
}

bool KUVRA::_KUVRAliteeinlesen_Action()
{
    NochNichtVerfuegbar(); // the window reading the light edition's choice files
    return true;
}

bool KUVRA::_AblageSichernUnter_Action()
{
    // Anonymised saving is offered only with Option and Control held.
    bool anonym = false;
    if (OptionUndControl()) {
        anonym = Modales::JaNein(
            QStringLiteral("Namen austauschen?"),
            QStringLiteral("Sollen die persönlichen Daten der Schülerinnen und Schüler sowie der Lehrerinnen und "
                           "Lehrer vor dem Speichern durch zufällig erzeugte Daten ersetzt werden?"),
            QStringLiteral("Die Leistungsdaten werden nicht geändert.\nBeachten Sie, dass die Texte in den "
                           "Textbausteinen nicht anonymisiert werden."));
    }
    KUVRADaten::DateiSpeichernUnter(anonym);
    return true;
}

bool KUVRA::_AblageSichern_Action()
{
    KUVRADaten::DateiSpeichern();
    return true;
}

bool KUVRA::_AblageBeenden_Action()
{
    // Not handled: the quitting itself follows (Beenden).
    return false;
}

bool KUVRA::_ImportCSV_Action()
{
    NochNichtVerfuegbar(); // the CSV student import window
    return true;
}

bool KUVRA::_ImportSchild_Action()
{
    NochNichtVerfuegbar(); // the SchILD import window
    return true;
}

bool KUVRA::_ImportKUVRA_Action()
{
    NochNichtVerfuegbar(); // the window importing from another document
    return true;
}

bool KUVRA::_DruckenStundenplan_Action()
{
    if (!Zustand().AktuelleBlockung) {
        Dialoge::Meldung(QStringLiteral("Im aktuellen Halbjahr existiert noch kein Stundenplan."));
        return true;
    }
    NochNichtVerfuegbar(); // the timetable print dialog
    return true;
}

bool KUVRA::_ExportAllgemein_Action()
{
    NochNichtVerfuegbar(); // the general export window
    return true;
}

bool KUVRA::_KUVRAMenu_Action()
{
    UeberKUVRA* box = UeberKUVRA::Instanz();
    box->show();
    box->raise();
    box->activateWindow();
    return true;
}

bool KUVRA::_NotenlistenVorbereiten_Action()
{
    NochNichtVerfuegbar(); // the window preparing grade files
    return true;
}

bool KUVRA::_NotenlistenEinlesen_Action()
{
    NochNichtVerfuegbar(); // the window reading grade-result files
    return true;
}

bool KUVRA::_HilfeItem_Action()
{
    Hilfsmittel::ZeigeHilfe(QString());
    return true;
}

bool KUVRA::_OrgaLehrer_Action()
{
    NochNichtVerfuegbar(); // the teachers window
    return true;
}

bool KUVRA::_OrgaStundenplan_Action()
{
    NochNichtVerfuegbar(); // the timetable window
    return true;
}

bool KUVRA::_DatenVorgaben_Action()
{
    NochNichtVerfuegbar(); // the defaults window
    return true;
}

bool KUVRA::_AblageDatenAustausch_Action()
{
    NochNichtVerfuegbar(); // the data-exchange window
    return true;
}

bool KUVRA::_DruckenKlausuren_Action()
{
    NochNichtVerfuegbar(); // the exam-plan print dialog
    return true;
}

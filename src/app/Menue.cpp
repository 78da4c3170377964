/*
 * Builds the application's menus once and lends them to each menu bar that asks. The bars show the
 * same QMenu and QAction objects, so enabling, hiding or renaming an entry takes effect in all of
 * them together. The constructor runs the builders, which file each entry under its object name;
 * lookups, the switching of the menu bar and the Gewaehlt signal all work with that name, so it
 * must be unique and keep its spelling. A menu has to be created before its entries, because an
 * entry finds its parent by name. How an entry is to be enabled is stored on the action itself and
 * read back later.
 */
#include "app/Menue.h"

#include "ui/core/FensterMenueAnsicht.h"
#include "ui/core/Zugriffstasten.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace
{
// Keys of the dynamic properties that Neu writes on each action and that AutoEnabled and ArtVon
// read back.
const char* const kAutoEnabled = "AutoEnabled";
const char* const kArt = "Art";

// "Cmd" is the command key of another desktop; here the Control key serves.
QKeySequence Kurzbefehl(const QString& text)
{
    // An empty text stands for "no shortcut"; Neu sets the empty sequence without a special case.
    if (text.isEmpty())
        return QKeySequence();
    QString portabel = text;
    // "Cmd+Shift+S" becomes "Ctrl+Shift+S", and "Cmd+," becomes "Ctrl+,". PortableText keeps the
    // reading independent of the user's language, in which the key may bear another name.
    portabel.replace(QStringLiteral("Cmd"), QStringLiteral("Ctrl"));
    return QKeySequence::fromString(portabel, QKeySequence::PortableText);
}

// A command that does more when chosen with keys held gets those keys as a
// second shortcut, so that the keyboard reaches it: with the menu open a
// press of Alt closes the menu, and Linux window managers take a click with
// Alt for themselves. The command reads the keys held as it runs.
void MitGehaltenenTasten(QAction* eintrag, const QString& kurzbefehl)
{
    // Appends to the existing list, so the shortcut given to Neu stays first and remains the main
    // one. Must run after Neu, since setShortcut there replaces the whole list. For
    // DatenGesamtliste the result is Ctrl+G, then Ctrl+Alt+G.
    QList<QKeySequence> kurzbefehle = eintrag->shortcuts();
    kurzbefehle.append(Kurzbefehl(kurzbefehl));
    eintrag->setShortcuts(kurzbefehle);
}
} // namespace

Menue& Menue::Instanz()
{
    // Created at the first call, which needs an existing QApplication because menus are widgets.
    // As a pointer it is not destroyed with the static objects at exit, when the application
    // object may already be gone.
    static Menue* menue = new Menue(); // lives for the whole run
    return *menue;
}

Menue::Menue()
{
    // The order of the calls is the order of the titles in the menu bar, since each builder
    // appends its menu to zMenues.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
}

Menue::~Menue()
{
    // Deletes the top-level menus; their submenus and separators are children and go with them.
    // The ordinary actions belong to this object and are deleted by QObject.
    qDeleteAll(zMenues);
}

QMenu* Menue::NeuesMenue(const QString& name, const QString& titel)
{
    // Created without a parent. A top-level menu is owned through zMenues, a submenu gets its
    // parent in Neu.
    auto* menue = new QMenu(titel);
    menue->setObjectName(name);
    // The action bears the menu's name as well, because Child compares the names of actions and
    // would not find a submenu otherwise.
    menue->menuAction()->setObjectName(name);
    // The titles belong to the menu bar: always enabled, never a shortcut.
    connect(menue, &QMenu::aboutToShow, this, &Menue::WirdGeoeffnet);
    // Filed twice: as a menu, so that Neu can find it as a parent, and as an action, so that
    // Eintrag can enable it like any other entry.
    zMenueNachName.insert(name, menue);
    zEintragNachName.insert(name, menue->menuAction());
    return menue;
}

// Adds one entry at the end of the named parent menu, files it and returns it for additions such
// as a second shortcut. The order of the calls is therefore the order on screen.
QAction* Menue::Neu(const QString& eltern, const QString& name, bool autoEnabled, const QString& text, bool sichtbar,
                    const QString& kurzbefehl, Art art)
{
    // The parent must have been built already: AblageImportieren comes before ImportKUVRA in
    // Untitled0 for this reason.
    QMenu* elternMenue = zMenueNachName.value(eltern);
    Q_ASSERT(elternMenue != nullptr);
    QAction* aktion = nullptr;
    if (art == Art::Untermenue) {
        QMenu* unter = NeuesMenue(name, text);
        // The window flags are passed along because setParent with the parent alone would reset
        // them, and the submenu would no longer be a popup.
        unter->setParent(elternMenue, unter->windowFlags());
        aktion = unter->menuAction();
        elternMenue->addMenu(unter);
    } else if (art == Art::Trenner) {
        // The menu creates and owns the separator; the text "-" given by the caller is not used.
        aktion = elternMenue->addSeparator();
        aktion->setObjectName(name);
        zEintragNachName.insert(name, aktion);
    } else {
        aktion = new QAction(text, this);
        aktion->setObjectName(name);
        zEintragNachName.insert(name, aktion);
        // The roles matter only to a desktop with an application menu.
        if (art == Art::Ueber)
            aktion->setMenuRole(QAction::AboutRole);
        else if (art == Art::Einstellungen)
            aktion->setMenuRole(QAction::PreferencesRole);
        else if (art == Art::Beenden)
            aktion->setMenuRole(QAction::QuitRole);
        else
            aktion->setMenuRole(QAction::NoRole);
        // The name is captured by value, as the parameter is gone when the entry is chosen.
        // Submenus and separators are not connected, so Gewaehlt is not sent for them.
        connect(aktion, &QAction::triggered, this, [this, name] { emit Gewaehlt(name); });
        elternMenue->addAction(aktion);
    }
    // A separator is never marked, whatever the caller passes. KUVRA::MenueAktualisieren reads
    // this mark to decide whether bound handlers or the document state enable the entry.
    aktion->setProperty(kAutoEnabled, art != Art::Trenner && autoEnabled);
    // Stored as a plain number, which ArtVon casts back to Art.
    aktion->setProperty(kArt, static_cast<int>(art));
    aktion->setVisible(sichtbar);
    aktion->setShortcut(Kurzbefehl(kurzbefehl));
    // The actions are shared by several menu bars; with this context a shortcut works in the
    // active window that shows the action.
    aktion->setShortcutContext(Qt::WindowShortcut);
    if (art == Art::Trenner)
        aktion->setEnabled(false);
    // Holds entries, submenus and separators in the order of building. The top-level titles are
    // not included; Titel supplies them.
    zEintraege.append(aktion);
    return aktion;
}

void Menue::Untitled0()
{
    // Has to come first, since all entries below look up "Ablage" or one of its submenus as their
    // parent.
    zMenues.append(NeuesMenue(QStringLiteral("Ablage"), QStringLiteral("&Ablage")));
    const QString a = QStringLiteral("Ablage");
    // The fourth argument is the text, in which "&" marks the access key; the third says whether a
    // bound handler is enough to enable the entry. Where it is false, the entry waits for
    // MenuBarSelected or the front window.
    Neu(a, "KUVRAMenu", true, "&Über KUVRA ...", true, "", Art::Ueber);
    Neu(a, "AblageNeu", true, "&Neu", true, "Cmd+N");
    Neu(a, "AblageOeffnen", true, "&Öffnen ...", true, "Cmd+O");
    Neu(a, "AblageSichern", false, "&Sichern", true, "Cmd+S");
    // With Alt and Control held: the anonymised copy.
    MitGehaltenenTasten(Neu(a, "AblageSichernUnter", false, "Sichern &unter ...", true, "Cmd+Shift+S"),
                        "Cmd+Alt+Shift+S");
    Neu(a, "AblageSeparator1", false, "-", true, "", Art::Trenner);
    Neu(a, "AblageDatenAustausch", true, "D&atenaustausch", true, "Cmd+D");
    // A submenu is filed by this call under its own name, which the next lines then use as the
    // parent.
    Neu(a, "AblageImportieren", false, "&Importieren", true, "", Art::Untermenue);
    Neu("AblageImportieren", "ImportKUVRA", false, "&KUVRA-Daten", true, "");
    Neu("AblageImportieren", "ImportCSV", false, "&CSV-Daten", true, "");
    Neu("AblageImportieren", "ImportSchild", false, "&Schild-Daten", true, "");
    Neu(a, "AblageExportieren", false, "&Exportieren", true, "", Art::Untermenue);
    Neu("AblageExportieren", "ExportAllgemein", false, "&Allgemein", true, "");
    Neu("AblageExportieren", "ExportSchild", false, "&Schild/ASDPC", true, "");
    Neu(a, "AblageKUVRAlite", false, "&KUVRAlite", true, "", Art::Untermenue);
    Neu("AblageKUVRAlite", "KUVRAliteVorbereiten", false, "&vorbereiten", true, "");
    Neu("AblageKUVRAlite", "KUVRAliteEinlesen", false, "&einlesen", true, "");
    Neu(a, "AblageNotenlisten", false, "No&tenlisten", true, "", Art::Untermenue);
    Neu("AblageNotenlisten", "NotenlistenVorbereiten", false, "&vorbereiten", true, "");
    Neu("AblageNotenlisten", "NotenlistenEinlesen", false, "&einlesen", true, "");
    Neu(a, "AblageSeparator2", false, "-", true, "", Art::Trenner);
    Neu(a, "AblageFormular", false, "&Formulare", true, "Cmd+F");
    Neu(a, "AblageListen", false, "&Listen", true, "Cmd+L");
    Neu(a, "AblageSeparator3", false, "-", true, "", Art::Trenner);
    Neu(a, "AblageDrucken", false, "&Drucken ...", true, "Cmd+P");
    Neu(a, "AblageDrucken2", false, "D&rucken", true, "", Art::Untermenue);
    Neu("AblageDrucken2", "DruckenFormular", false, "&Formulare...", true, "");
    Neu("AblageDrucken2", "DruckenKursliste", false, "&Kurslisten...", true, "");
    Neu("AblageDrucken2", "DruckenJahrgangsliste", false, "&Jahrgangslisten...", true, "");
    Neu("AblageDrucken2", "DruckenStundenplan", false, "&Stundenpläne...", true, "");
    // Unlike its four neighbours this entry follows its handler and not the document state, so
    // MenuBarSelected does not name it. It can be reached only while the submenu AblageDrucken2 is
    // enabled.
    Neu("AblageDrucken2", "DruckenKlausuren", true, "K&lausuren...", true, "");
    Neu(a, "AblageSeparator4", false, "-", true, "", Art::Trenner);
    // KUVRA::Befehl recognises the quit command by this name.
    Neu(a, "AblageBeenden", true, "&Beenden", true, "Cmd+Q", Art::Beenden);
}

void Menue::Untitled1()
{
    // The object name is "EditMenu" although the title reads "Bearbeiten"; KUVRA's switching of
    // the edit pairs searches under the object name.
    zMenues.append(NeuesMenue(QStringLiteral("EditMenu"), QStringLiteral("&Bearbeiten")));
    const QString b = QStringLiteral("EditMenu");
    // Has no "Spezial" twin, so switching the edit menu leaves it alone.
    Neu(b, "EditUndo", true, "&Widerrufen", true, "Cmd+Z");
    Neu(b, "BearbeitenSeparator1", false, "-", true, "", Art::Trenner);
    // Each edit command twice: the plain item for text editing and the
    // variant for the window's own list, table or canvas; one of each pair
    // is shown at a time.
    Neu(b, "EditCut", true, "A&usschneiden", true, "Cmd+X");
    // The fifth argument starts the variant hidden. The name must be the plain one plus "Spezial",
    // as the switching forms it that way.
    Neu(b, "EditCutSpezial", true, "A&usschneiden", false, "Cmd+X");
    Neu(b, "EditCopy", true, "&Kopieren", true, "Cmd+C");
    Neu(b, "EditCopySpezial", true, "&Kopieren", false, "Cmd+C");
    Neu(b, "EditPaste", true, "Ein&fügen", true, "Cmd+V");
    Neu(b, "EditPasteSpezial", true, "Ein&fügen", false, "Cmd+V");
    Neu(b, "EditClear", true, "&Löschen", true, "");
    Neu(b, "EditClearSpezial", true, "&Löschen", false, "");
    Neu(b, "EditSelectAll", true, "Alles &auswählen", true, "Cmd+A");
    Neu(b, "EditSelectAllSpezial", true, "Alles &auswählen", false, "Cmd+A");
    Neu(b, "BearbeitenSeparator2", false, "-", true, "", Art::Trenner);
    Neu(b, "BearbeitenVorgaben", false, "&Einstellungen", true, "Cmd+,", Art::Einstellungen);
}

void Menue::Untitled2()
{
    // No entry of this menu is marked AutoEnabled; without an open document all of them stay off.
    zMenues.append(NeuesMenue(QStringLiteral("Daten"), QStringLiteral("&Schüler")));
    const QString d = QStringLiteral("Daten");
    // With Alt held: the settings dialog on the document's default list.
    MitGehaltenenTasten(Neu(d, "DatenGesamtliste", false, "&Gesamtliste", true, "Cmd+G"), "Cmd+Alt+G");
    Neu(d, "DatenJahrgangslisten", false, "&Jahrgangslisten...", true, "Cmd+J");
    Neu(d, "DatenSeparator1", false, "-", true, "", Art::Trenner);
    Neu(d, "DatenEingeben", false, "&Neu", true, "Cmd+E");
    Neu(d, "DatenPruefen", false, "&Prüfen", true, "");
    // The small s in the middle of the name counts in a lookup, as names are matched exactly.
    Neu(d, "Datenseparator2", false, "-", true, "", Art::Trenner);
    Neu(d, "DatenVorgaben", false, "&Vorgaben", true, "");
}

void Menue::Untitled3()
{
    // As in the menu before, none is marked AutoEnabled. Course lists and overview depend on the
    // current Blockung, the other four commands on whether an organisation window is open.
    zMenues.append(NeuesMenue(QStringLiteral("Organisation"), QStringLiteral("&Organisation")));
    const QString o = QStringLiteral("Organisation");
    // With Alt and Control held: the courses with their identifiers.
    MitGehaltenenTasten(Neu(o, "OrgaKursListen", false, "&Kurslisten ...", true, "Cmd+K"), "Cmd+Alt+K");
    Neu(o, "OrgaUebersicht", false, "&Übersicht", true, "Cmd+U");
    Neu(o, "OrgaSeparator1", false, "-", true, "", Art::Trenner);
    Neu(o, "OrgaBlocken", false, "&Blocken", true, "Cmd+B");
    Neu(o, "OrgaLehrer", false, "&Lehrer", true, "");
    Neu(o, "OrgaStundenplan", false, "&Stundenplan", true, "");
    Neu(o, "OrgaSeparator2", false, "-", true, "", Art::Trenner);
    Neu(o, "OrgaKlausurplanung", false, "Kl&ausurplanung", true, "");
}

void Menue::Untitled4()
{
    // The "Fenster" menu ("Hilfe", a separator, the window list) is the
    // message centre's one model; each menu bar shows it through a view of
    // its own (Ausstatten), so nothing is built here.
}

QAction* Menue::Eintrag(const QString& name) const
{
    // An unknown name gives a null pointer. Callers that rely on the entry must check for it, as
    // Pflichteintrag in KUVRA_Menue.cpp does.
    return zEintragNachName.value(name);
}

QAction* Menue::Child(const QString& menue, const QString& name) const
{
    // Searches the direct entries of the one menu and does not descend into submenus: ImportCSV is
    // found under AblageImportieren but not under Ablage. An unknown menu and an unknown entry
    // both give null.
    const QMenu* m = zMenueNachName.value(menue);
    if (m == nullptr)
        return nullptr;
    for (QAction* aktion : m->actions()) {
        if (aktion->objectName() == name)
            return aktion;
    }
    return nullptr;
}

QMenu* Menue::MenueVon(const QString& name) const
{
    // Finds submenus as well as top-level menus; null for an unknown name.
    return zMenueNachName.value(name);
}

QList<QAction*> Menue::Titel() const
{
    // Only the top-level menus, in the order of the bar. The window menu is not among them, as
    // each bar has its own view of it.
    QList<QAction*> titel;
    for (QMenu* m : zMenues)
        titel.append(m->menuAction());
    return titel;
}

QList<QAction*> Menue::Eintraege() const
{
    return zEintraege;
}

bool Menue::AutoEnabled(const QAction* eintrag)
{
    // False for a null pointer and for an action that Neu did not create, since a missing property
    // converts to false.
    return eintrag != nullptr && eintrag->property(kAutoEnabled).toBool();
}

Menue::Art Menue::ArtVon(const QAction* eintrag)
{
    // A null pointer counts as an ordinary entry, so the caller needs no check of its own.
    return eintrag == nullptr ? Art::Eintrag : static_cast<Art>(eintrag->property(kArt).toInt());
}

void Menue::Ausstatten(QMenuBar* leiste, QAction* vor) const
{
    if (leiste == nullptr)
        return;
    // Adding a menu to a bar does not hand over ownership, so one menu can stand in several bars
    // and outlive each of them.
    for (QMenu* m : zMenues) {
        // Each menu goes directly before the given action, so the order is kept: Ablage, EditMenu,
        // Daten, Organisation, then that action.
        if (vor != nullptr)
            leiste->insertMenu(vor, m);
        else
            leiste->addMenu(m);
    }
    // Only a bar filled without a given position receives the window menu here, as a new view for
    // this bar.
    if (vor == nullptr)
        leiste->addMenu(new FensterMenueAnsicht(leiste));
    Zugriffstasten::F10Binden(*leiste);
}

namespace MenueEintraege
{
// The function name is also the object name, so the two cannot drift apart. The lookup runs at
// each call and gives null if no entry was built under that name.
#define KUVRA_MENUE_EINTRAG(n)                               \
    QAction* n()                                             \
    {                                                        \
        return Menue::Instanz().Eintrag(QStringLiteral(#n)); \
    }
// Returns the action of the menu title, which NeuesMenue files beside the ordinary entries.
KUVRA_MENUE_EINTRAG(EditMenu)
KUVRA_MENUE_EINTRAG(EditCopySpezial)
KUVRA_MENUE_EINTRAG(BearbeitenVorgaben)
KUVRA_MENUE_EINTRAG(DatenGesamtliste)
KUVRA_MENUE_EINTRAG(DatenJahrgangslisten)
KUVRA_MENUE_EINTRAG(DatenEingeben)
KUVRA_MENUE_EINTRAG(DatenPruefen)
KUVRA_MENUE_EINTRAG(DatenVorgaben)
KUVRA_MENUE_EINTRAG(OrgaKursListen)
KUVRA_MENUE_EINTRAG(OrgaUebersicht)
KUVRA_MENUE_EINTRAG(OrgaBlocken)
KUVRA_MENUE_EINTRAG(OrgaLehrer)
KUVRA_MENUE_EINTRAG(OrgaStundenplan)
KUVRA_MENUE_EINTRAG(OrgaKlausurplanung)
KUVRA_MENUE_EINTRAG(AblageSichern)
KUVRA_MENUE_EINTRAG(AblageSichernUnter)
KUVRA_MENUE_EINTRAG(AblageDatenAustausch)
KUVRA_MENUE_EINTRAG(AblageImportieren)
KUVRA_MENUE_EINTRAG(ImportKUVRA)
KUVRA_MENUE_EINTRAG(ImportCSV)
KUVRA_MENUE_EINTRAG(ImportSchild)
KUVRA_MENUE_EINTRAG(AblageExportieren)
KUVRA_MENUE_EINTRAG(ExportAllgemein)
KUVRA_MENUE_EINTRAG(ExportSchild)
KUVRA_MENUE_EINTRAG(AblageKUVRAlite)
KUVRA_MENUE_EINTRAG(KUVRAliteVorbereiten)
KUVRA_MENUE_EINTRAG(KUVRAliteEinlesen)
KUVRA_MENUE_EINTRAG(AblageNotenlisten)
KUVRA_MENUE_EINTRAG(NotenlistenVorbereiten)
KUVRA_MENUE_EINTRAG(NotenlistenEinlesen)
KUVRA_MENUE_EINTRAG(AblageFormular)
KUVRA_MENUE_EINTRAG(AblageListen)
KUVRA_MENUE_EINTRAG(AblageDrucken)
KUVRA_MENUE_EINTRAG(AblageDrucken2)
KUVRA_MENUE_EINTRAG(DruckenFormular)
KUVRA_MENUE_EINTRAG(DruckenKursliste)
KUVRA_MENUE_EINTRAG(DruckenJahrgangsliste)
KUVRA_MENUE_EINTRAG(DruckenStundenplan)
#undef KUVRA_MENUE_EINTRAG
} // namespace MenueEintraege

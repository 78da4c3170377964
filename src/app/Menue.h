#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

// The menu bar of the application: five menus, "Ablage", "Bearbeiten",
// "Schüler", "Organisation" and "Fenster", every item with a name by which
// handlers are bound, the enabling reaches it and windows find it. Each title
// and item has an access key of its own within its menu ("&Ablage"), and F10
// opens the first menu.
//
// This platform has no global menu bar, so the items exist once, here, and
// every window's menu bar shows them: the first four menus are shared by all
// menu bars (Ausstatten), and the "Fenster" menu of each window shows the
// message centre's one Window-menu model. Shortcuts written "Cmd" use the
// Control key. The about, preferences and quit items, which another desktop
// moves into an application menu, stay where they are built: "Über KUVRA ..."
// first and "Beenden" last in "Ablage", "Einstellungen" in "Bearbeiten".
class Menue : public QObject
{
    Q_OBJECT
public:
    // What kind of item an entry is.
    enum class Art { Eintrag, Untermenue, Trenner, Ueber, Einstellungen, Beenden };

    // The one menu bar, built on the first call.
    static Menue& Instanz();
    ~Menue() override;

    // Deep lookup by name: an item, a sub-menu's item or a menu title;
    // nullptr when there is none.
    QAction* Eintrag(const QString& name) const;
    // The direct child of a menu (title or sub-menu name).
    QAction* Child(const QString& menue, const QString& name) const;
    // The menu of a title or sub-menu item.
    QMenu* MenueVon(const QString& name) const;

    // The titles of the four shared menus, left to right.
    QList<QAction*> Titel() const;
    // Every item below the titles, sub-menus and their items included, in
    // the order of building.
    QList<QAction*> Eintraege() const;

    static bool AutoEnabled(const QAction* eintrag);
    static Art ArtVon(const QAction* eintrag);

    // Puts the four shared menus into a window's menu bar, ahead of vor (the
    // window's own "Fenster" menu); without vor they are appended and the
    // menu bar gets a "Fenster" menu of its own.
    void Ausstatten(QMenuBar* leiste, QAction* vor) const;

signals:
    // An item was chosen, by mouse or by its shortcut.
    void Gewaehlt(const QString& name);
    // A menu is about to be shown: the enabling is brought up to date.
    void WirdGeoeffnet();

private:
    Menue();

    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();

    QMenu* NeuesMenue(const QString& name, const QString& titel);
    // Builds one item and appends it at the end of its parent menu.
    QAction* Neu(const QString& eltern, const QString& name, bool autoEnabled, const QString& text, bool sichtbar,
                 const QString& kurzbefehl, Art art = Art::Eintrag);

    QList<QMenu*> zMenues; // the four shared menus
    QHash<QString, QMenu*> zMenueNachName;
    QHash<QString, QAction*> zEintragNachName;
    QList<QAction*> zEintraege;
};

// The items that other code addresses by name (nullptr before the menu bar
// exists is impossible: the accessors build it).
namespace MenueEintraege
{
QAction* EditMenu();
QAction* EditCopySpezial();
QAction* BearbeitenVorgaben();
QAction* DatenGesamtliste();
QAction* DatenJahrgangslisten();
QAction* DatenEingeben();
QAction* DatenPruefen();
QAction* DatenVorgaben();
QAction* OrgaKursListen();
QAction* OrgaUebersicht();
QAction* OrgaBlocken();
QAction* OrgaLehrer();
QAction* OrgaStundenplan();
QAction* OrgaKlausurplanung();
QAction* AblageSichern();
QAction* AblageSichernUnter();
QAction* AblageDatenAustausch();
QAction* AblageImportieren();
QAction* ImportKUVRA();
QAction* ImportCSV();
QAction* ImportSchild();
QAction* AblageExportieren();
QAction* ExportAllgemein();
QAction* ExportSchild();
QAction* AblageKUVRAlite();
QAction* KUVRAliteVorbereiten();
QAction* KUVRAliteEinlesen();
QAction* AblageNotenlisten();
QAction* NotenlistenVorbereiten();
QAction* NotenlistenEinlesen();
QAction* AblageFormular();
QAction* AblageListen();
QAction* AblageDrucken();
QAction* AblageDrucken2();
QAction* DruckenFormular();
QAction* DruckenKursliste();
QAction* DruckenJahrgangsliste();
QAction* DruckenStundenplan();
} // namespace MenueEintraege

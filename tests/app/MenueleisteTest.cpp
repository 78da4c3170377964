#include "AppFixtur.h"

#include "app/Hauptfenster.h"
#include "ui/core/FensterMenueAnsicht.h"
#include "ui/core/Zugriffstasten.h"

#include <QHash>

#include <QKeySequence>

namespace
{
struct Zeile
{
    const char* Name;
    const char* Text;
    const char* Kurzbefehl;
    bool Sichtbar;
};

// One line per item: name, caption, shortcut, visible; "-" is a separator.
QStringList Beschreibe(const QMenu* menue)
{
    QStringList zeilen;
    for (const QAction* a : menue->actions()) {
        zeilen.append(QStringLiteral("%1|%2|%3|%4")
                          .arg(a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(),
                               a->shortcut().toString(QKeySequence::PortableText),
                               a->isVisible() ? QStringLiteral("ja") : QStringLiteral("nein")));
    }
    return zeilen;
}

QStringList Erwartet(std::initializer_list<Zeile> zeilen)
{
    QStringList ergebnis;
    for (const Zeile& z : zeilen) {
        ergebnis.append(QStringLiteral("%1|%2|%3|%4")
                            .arg(QString::fromUtf8(z.Name), QString::fromUtf8(z.Text), QString::fromUtf8(z.Kurzbefehl),
                                 z.Sichtbar ? QStringLiteral("ja") : QStringLiteral("nein")));
    }
    return ergebnis;
}

QMenu* Menue_(const QString& name)
{
    return Menue::Instanz().MenueVon(name);
}

QStringList Titel(QMenuBar* leiste)
{
    QStringList titel;
    for (QAction* a : leiste->actions())
        titel.append(a->text());
    return titel;
}
} // namespace

class MenueleisteTest : public AppTest
{ };

TEST_F(MenueleisteTest, AblageHaeltDieEintraegeMitKurzbefehlenUndUntermenues)
{
    EXPECT_EQ(Beschreibe(Menue_("Ablage")),
              Erwartet({{"KUVRAMenu", "&Über KUVRA ...", "", true},
                        {"AblageNeu", "&Neu", "Ctrl+N", true},
                        {"AblageOeffnen", "&Öffnen ...", "Ctrl+O", true},
                        {"AblageSichern", "&Sichern", "Ctrl+S", true},
                        {"AblageSichernUnter", "Sichern &unter ...", "Ctrl+Shift+S", true},
                        {"AblageSeparator1", "-", "", true},
                        {"AblageDatenAustausch", "D&atenaustausch", "Ctrl+D", true},
                        {"AblageImportieren", "&Importieren", "", true},
                        {"AblageExportieren", "&Exportieren", "", true},
                        {"AblageKUVRAlite", "&KUVRAlite", "", true},
                        {"AblageNotenlisten", "No&tenlisten", "", true},
                        {"AblageSeparator2", "-", "", true},
                        {"AblageFormular", "&Formulare", "Ctrl+F", true},
                        {"AblageListen", "&Listen", "Ctrl+L", true},
                        {"AblageSeparator3", "-", "", true},
                        {"AblageDrucken", "&Drucken ...", "Ctrl+P", true},
                        {"AblageDrucken2", "D&rucken", "", true},
                        {"AblageSeparator4", "-", "", true},
                        {"AblageBeenden", "&Beenden", "Ctrl+Q", true}}));
    EXPECT_EQ(Beschreibe(Menue_("AblageImportieren")),
              Erwartet({{"ImportKUVRA", "&KUVRA-Daten", "", true},
                        {"ImportCSV", "&CSV-Daten", "", true},
                        {"ImportSchild", "&Schild-Daten", "", true}}));
    EXPECT_EQ(Beschreibe(Menue_("AblageExportieren")),
              Erwartet({{"ExportAllgemein", "&Allgemein", "", true}, {"ExportSchild", "&Schild/ASDPC", "", true}}));
    EXPECT_EQ(
        Beschreibe(Menue_("AblageKUVRAlite")),
        Erwartet({{"KUVRAliteVorbereiten", "&vorbereiten", "", true}, {"KUVRAliteEinlesen", "&einlesen", "", true}}));
    EXPECT_EQ(
        Beschreibe(Menue_("AblageNotenlisten")),
        Erwartet({{"NotenlistenVorbereiten", "&vorbereiten", "", true}, {"NotenlistenEinlesen", "&einlesen", "", true}}));
    EXPECT_EQ(Beschreibe(Menue_("AblageDrucken2")),
              Erwartet({{"DruckenFormular", "&Formulare...", "", true},
                        {"DruckenKursliste", "&Kurslisten...", "", true},
                        {"DruckenJahrgangsliste", "&Jahrgangslisten...", "", true},
                        {"DruckenStundenplan", "&Stundenpläne...", "", true},
                        {"DruckenKlausuren", "K&lausuren...", "", true}}));
}

TEST_F(MenueleisteTest, BearbeitenZeigtZuBeginnNurDieEinfachenEintraege)
{
    EXPECT_EQ(Beschreibe(Menue_("EditMenu")),
              Erwartet({{"EditUndo", "&Widerrufen", "Ctrl+Z", true},
                        {"BearbeitenSeparator1", "-", "", true},
                        {"EditCut", "A&usschneiden", "Ctrl+X", true},
                        {"EditCutSpezial", "A&usschneiden", "Ctrl+X", false},
                        {"EditCopy", "&Kopieren", "Ctrl+C", true},
                        {"EditCopySpezial", "&Kopieren", "Ctrl+C", false},
                        {"EditPaste", "Ein&fügen", "Ctrl+V", true},
                        {"EditPasteSpezial", "Ein&fügen", "Ctrl+V", false},
                        {"EditClear", "&Löschen", "", true},
                        {"EditClearSpezial", "&Löschen", "", false},
                        {"EditSelectAll", "Alles &auswählen", "Ctrl+A", true},
                        {"EditSelectAllSpezial", "Alles &auswählen", "Ctrl+A", false},
                        {"BearbeitenSeparator2", "-", "", true},
                        {"BearbeitenVorgaben", "&Einstellungen", "Ctrl+,", true}}));
}

TEST_F(MenueleisteTest, SchuelerUndOrganisationHaltenIhreEintraege)
{
    EXPECT_EQ(Beschreibe(Menue_("Daten")),
              Erwartet({{"DatenGesamtliste", "&Gesamtliste", "Ctrl+G", true},
                        {"DatenJahrgangslisten", "&Jahrgangslisten...", "Ctrl+J", true},
                        {"DatenSeparator1", "-", "", true},
                        {"DatenEingeben", "&Neu", "Ctrl+E", true},
                        {"DatenPruefen", "&Prüfen", "", true},
                        {"Datenseparator2", "-", "", true},
                        {"DatenVorgaben", "&Vorgaben", "", true}}));
    // "Kurslisten ..." with a blank here, "Kurslisten..." without under "Drucken".
    EXPECT_EQ(Beschreibe(Menue_("Organisation")),
              Erwartet({{"OrgaKursListen", "&Kurslisten ...", "Ctrl+K", true},
                        {"OrgaUebersicht", "&Übersicht", "Ctrl+U", true},
                        {"OrgaSeparator1", "-", "", true},
                        {"OrgaBlocken", "&Blocken", "Ctrl+B", true},
                        {"OrgaLehrer", "&Lehrer", "", true},
                        {"OrgaStundenplan", "&Stundenplan", "", true},
                        {"OrgaSeparator2", "-", "", true},
                        {"OrgaKlausurplanung", "Kl&ausurplanung", "", true}}));
}

TEST_F(MenueleisteTest, DasHauptfensterTraegtDieFuenfMenues)
{
    Hauptfenster fenster;
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("KUVRA"));
    EXPECT_EQ(Titel(fenster.menuBar()), (QStringList {"&Ablage", "&Bearbeiten", "&Schüler", "&Organisation", "&Fenster"}));
    auto* fenstermenue = fenster.menuBar()->findChild<FensterMenueAnsicht*>();
    ASSERT_NE(fenstermenue, nullptr);
    // "Hilfe", a separator and the entry of no window, disabled.
    emit fenstermenue->aboutToShow();
    const QList<QAction*> eintraege = fenstermenue->actions();
    ASSERT_EQ(eintraege.size(), 3);
    EXPECT_EQ(eintraege[0]->text(), QStringLiteral("&Hilfe"));
    EXPECT_EQ(eintraege[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    EXPECT_TRUE(eintraege[1]->isSeparator());
    EXPECT_EQ(eintraege[2]->text(), QStringLiteral("&kein Fenster"));
    EXPECT_FALSE(eintraege[2]->isEnabled());
}

TEST_F(MenueleisteTest, JedesDokumentfensterZeigtDieselbenEintraegeVorSeinemFenstermenue)
{
    Dokumentfenster a(QStringLiteral("Gesamtliste"));
    Dokumentfenster b(QStringLiteral("Lehrer"));
    for (Dokumentfenster* w : {&a, &b}) {
        EXPECT_EQ(Titel(w->menuBar()), (QStringList {"&Ablage", "&Bearbeiten", "&Schüler", "&Organisation", "&Fenster"}));
        // The same items, not copies: enabling and switching reach every window.
        EXPECT_EQ(w->menuBar()->actions().first(), Eintrag(QStringLiteral("Ablage")));
        EXPECT_EQ(w->menuBar()->actions().last(), w->Fenstermenue()->menuAction());
    }
}

TEST_F(MenueleisteTest, DieSonderartenStehenAnIhremPlatzMitIhrenRollen)
{
    EXPECT_EQ(Menue::ArtVon(Eintrag(QStringLiteral("KUVRAMenu"))), Menue::Art::Ueber);
    EXPECT_EQ(Eintrag(QStringLiteral("KUVRAMenu"))->menuRole(), QAction::AboutRole);
    EXPECT_EQ(Eintrag(QStringLiteral("BearbeitenVorgaben"))->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(Eintrag(QStringLiteral("AblageBeenden"))->menuRole(), QAction::QuitRole);
    // Everything else keeps its place in its own menu.
    EXPECT_EQ(Eintrag(QStringLiteral("AblageNeu"))->menuRole(), QAction::NoRole);
}

TEST_F(MenueleisteTest, AutoEnabledFolgtDerTabelle)
{
    const QStringList automatisch {"KUVRAMenu",           "AblageNeu",     "AblageOeffnen",    "AblageDatenAustausch",
                                   "DruckenKlausuren",    "AblageBeenden", "EditUndo",         "EditCut",
                                   "EditCutSpezial",      "EditCopy",      "EditCopySpezial",  "EditPaste",
                                   "EditPasteSpezial",    "EditClear",     "EditClearSpezial", "EditSelectAll",
                                   "EditSelectAllSpezial"};
    for (const QAction* a : Menue::Instanz().Eintraege())
        EXPECT_EQ(Menue::AutoEnabled(a), automatisch.contains(a->objectName())) << a->objectName().toStdString();
}

TEST_F(MenueleisteTest, DieZugriffeFindenIhreEintraege)
{
    EXPECT_EQ(MenueEintraege::EditCopySpezial()->objectName(), QStringLiteral("EditCopySpezial"));
    EXPECT_EQ(MenueEintraege::DruckenStundenplan()->text(), QStringLiteral("&Stundenpläne..."));
    EXPECT_EQ(MenueEintraege::EditMenu()->text(), QStringLiteral("&Bearbeiten"));
    EXPECT_EQ(Menue::Instanz().Child(QStringLiteral("EditMenu"), QStringLiteral("EditCut"))->text(),
              QStringLiteral("A&usschneiden"));
    EXPECT_EQ(Menue::Instanz().Child(QStringLiteral("Ablage"), QStringLiteral("ImportCSV")), nullptr);
}

namespace
{
// Walks a menu's visible items, its sub-menus too: each has an access key,
// and no two of one menu share theirs.
void ZugriffstastenPruefen(const QList<QAction*>& eintraege, const QString& pfad)
{
    QHash<QChar, QString> vergeben;
    for (QAction* a : eintraege) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString ort = pfad + QStringLiteral(" › ") + a->text();
        const QChar taste = Zugriffstasten::Taste(a->text());
        EXPECT_FALSE(taste.isNull()) << ort.toStdString() << " has no access key";
        if (!taste.isNull()) {
            EXPECT_FALSE(vergeben.contains(taste))
                << ort.toStdString() << " shares its key with " << vergeben.value(taste).toStdString();
            vergeben.insert(taste, a->text());
        }
        if (a->menu() != nullptr) {
            emit a->menu()->aboutToShow();
            ZugriffstastenPruefen(a->menu()->actions(), ort);
        }
    }
}

void AlleMenuesPruefen(QMenuBar* leiste, const QString& fenster)
{
    ZugriffstastenPruefen(leiste->actions(), fenster);
}
} // namespace

// Every menu bar, the main window's and the document windows' with their
// window entries, in both states of the edit menu.
TEST_F(MenueleisteTest, JedesMenueUndJederEintragHatEineEigeneZugriffstaste)
{
    Hauptfenster haupt;
    Dokumentfenster a(QStringLiteral("Gesamtliste"));
    Dokumentfenster b(QStringLiteral("Gesamtliste & Kurse"));
    Dokumentfenster c(QStringLiteral("Hilfe zum Lehrer"));
    for (bool spezial : {false, true}) {
        App().EditUmschalten(spezial);
        AlleMenuesPruefen(haupt.menuBar(), QStringLiteral("KUVRA"));
        AlleMenuesPruefen(a.menuBar(), a.windowTitle());
    }
    // A window title keeps its "&" and gets a key beside "Hilfe" and the others.
    emit a.Fenstermenue()->aboutToShow();
    const QList<QAction*> eintraege = a.Fenstermenue()->actions();
    ASSERT_EQ(eintraege.size(), 5);
    EXPECT_EQ(eintraege[2]->text(), QStringLiteral("&Gesamtliste"));
    EXPECT_EQ(eintraege[3]->text(), QStringLiteral("Gesamtliste && &Kurse"));
    EXPECT_EQ(eintraege[4]->text(), QStringLiteral("Hilfe &zum Lehrer"));
}

TEST_F(MenueleisteTest, AltMitBuchstabeUndF10OeffnenDieMenues)
{
    Dokumentfenster fenster(QStringLiteral("Gesamtliste"));
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    QMenuBar* leiste = fenster.menuBar();
    QTest::keyClick(&fenster, Qt::Key_F10);
    EXPECT_EQ(leiste->activeAction(), Eintrag(QStringLiteral("Ablage")));
    QMenu* ablage = Menue::Instanz().MenueVon(QStringLiteral("Ablage"));
    EXPECT_TRUE(ablage->isVisible());
    ablage->hide();
    leiste->setActiveAction(nullptr);
    QTest::keyClick(&fenster, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(leiste->activeAction(), Eintrag(QStringLiteral("Organisation")));
    QMenu* organisation = Menue::Instanz().MenueVon(QStringLiteral("Organisation"));
    EXPECT_TRUE(organisation->isVisible());
    organisation->hide();
}

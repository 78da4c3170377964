// The document-import window, opened through its menu command on a document
// built in code; the other document's records are built in code too.

#include "exchange/LiteFixtur.h"

#include "core/Datenstrom.h"
#include "document/Datei.h"
#include "document/Dateiextern.h"
#include "exchange/DokumentImport.h"
#include "rules/Notensystem.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"
#include "settings/WennDannBaustein.h"
#include "settings/WennDannDaten.h"
#include "support/Nachrichtenprotokoll.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/exchange/KUVRAImport.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace
{
// Stands in for the loaded document: Geoeffnet() answers true although no file was read, so a test
// can fill KUVRADaten in code and still have an open document. SetUp installs it as
// KUVRADaten::aktuelleDatei.
class GeoeffneteDatei : public Datei
{
public:
    bool Geoeffnet() const override { return true; }
};

// An other document that counts as open.
class OffeneAndere : public Dateiextern
{
public:
    bool Geoeffnet() const override { return true; }
    // The window shows this name without its suffix; the first test expects "Nachbar" in
    // StaticDateiName.
    QString Name() const override { return QStringLiteral("Nachbar.kvd"); }
};

// Each test follows one order: fill the open document through KUVRADaten, call Oeffnen(), set
// andereDatei to a document from Nachbar(), then call Uebernehmen(), which fills the lists and
// enables the commands. KUVRADaten, the menu bindings and the single window are global state, so
// SetUp and TearDown have to leave them ready for the next test.
class KUVRAImportTest : public LiteTest
{
protected:
    void SetUp() override
    {
        LiteTest::SetUp();
        KUVRADaten::aktuelleDatei = std::make_shared<GeoeffneteDatei>();
        KUVRADaten::APODaten->APO[0]->APOFaecher = std::make_shared<Menge>(QStringLiteral(",D,E,"));
        // A grading system is built only from a stream here, so its bytes are written by hand. The
        // order and types of these writes must match what the Notensystem constructor reads; a
        // field added there has to be added here at the same place.
        Roh r;
        r.I16(1).P(QStringLiteral("Punkte")).I16(0).P(QStringLiteral("15")).P(QStringLiteral("sehr gut"));
        r.P(QStringLiteral("15")).I16(15);
        Datenstrom strom(r.b);
        const auto system = std::make_shared<Notensystem>(strom);
        // All half-years share this one object, so a change made through one of them would show in
        // every other.
        for (const auto& hj : KUVRADaten::APODaten->zHalbjahre)
            hj->dasNotensystem = system;
        // The bindings are global and outlive a test. Clearing before binding makes sure that only
        // those of Austauschbefehle are present, among them "ImportKUVRA", which Oeffnen() runs.
        Menuebefehle::AnwendungsbindungenLoeschen();
        Austauschbefehle::Binden();
    }
    void TearDown() override
    {
        // A test may end early at a failed ASSERT, so the window is closed here and not at the end
        // of each test. Vorhanden() gives null if none was opened.
        if (auto* f = Einzelfenster<KUVRAImport>::Vorhanden())
            f->close();
        // Deferred deletions normally wait for the event loop, which does not run between tests.
        // Sending them now destroys closed windows while the data of the base fixture still
        // exists; the base TearDown therefore comes last.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Menuebefehle::AnwendungsbindungenLoeschen();
        LiteTest::TearDown();
    }
    // Opens the window the way the menu does, so the binding is tested as well. A command that
    // yields no result counts as failed through value_or(false). The reference stays valid until
    // the window is closed, which TearDown does.
    KUVRAImport& Oeffnen()
    {
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("ImportKUVRA")).value_or(false));
        KUVRAImport* f = Einzelfenster<KUVRAImport>::Vorhanden();
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return *f;
    }
    // Builds a student with the given number, surname and GUID. Everyone gets the first name
    // "Kim", so messages read "A3, Kim", and two persons of the same name differ only in what the
    // test sets, such as the birthday.
    static std::shared_ptr<Schueler> Person(qint64 id, const QString& name, const QString& guid)
    {
        auto s = std::make_shared<Schueler>(guid);
        s->internID = id;
        s->Basis->Name = name;
        s->Basis->Vornamen = s->Basis->Rufname = QStringLiteral("Kim");
        s->Basis->APOVersion = 4;
        return s;
    }
    // Another document of six students A1 to A6.
    std::shared_ptr<OffeneAndere> Nachbar()
    {
        // Creates the parts the tests need that are set from outside. The students and the basic
        // and global texts are filled without being created here, so they must already exist once
        // a Dateiextern is constructed.
        auto andere = std::make_shared<OffeneAndere>();
        andere->meineBasisZusatzNoten = std::make_shared<ZusatzNoten>();
        andere->meinKonverterImport = std::make_shared<Transfertabellen>();
        andere->meinKonverterExport = std::make_shared<Transfertabellen>();
        andere->meineWDBausteine = std::make_shared<WennDannDaten>();
        andere->meineBasisZusatzNoten->Anfuegen(
            std::make_shared<ZusatzNote>(QStringLiteral("Y1"), QStringLiteral("Referat")));
        // Ersetzen with position 0 appends, so the six calls give six students. For i = 3 this
        // makes A3 with number 3 and GUIDNACHBAR000003. Zeigen() counts from 1 but list rows from
        // 0: A3 is Zeigen(3) and row 2.
        for (int i = 1; i <= 6; ++i)
            andere->meineSchueler->Ersetzen(
                0, Person(i, QStringLiteral("A%1").arg(i), QStringLiteral("GUIDNACHBAR00000%1").arg(i)));
        return andere;
    }
};
} // namespace

// One window is taken through a whole session: open, map an extra grade, import two students, then
// import one of them again. Later steps rely on the counts and log lines left by earlier ones, so
// the blocks cannot be reordered.
TEST_F(KUVRAImportTest, ZeilenDreiUndSechsInDieserReihenfolge)
{
    // Gives the open document one extra grade, the row onto which "Referat" is dropped below. It
    // has to be there before the window is opened.
    KUVRADaten::BasisZusatzNoten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("K1"), QStringLiteral("Mdl")));
    auto& f = Oeffnen();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("KUVRA-Daten importieren"));
    EXPECT_EQ(f.width(), 822);
    EXPECT_TRUE(f.zToolOeffnen->isEnabled());
    for (QAction* knopf : {f.zToolImport, f.zToolZusatz, f.zToolText, f.zToolFilter, f.zToolWennDann})
        EXPECT_FALSE(knopf->isEnabled()) << knopf->text().toStdString();

    // A cancelled open dialog leaves the window as built.
    f.zToolOeffnen->trigger();
    // No path was put into rec->DateiAntworten, so the file dialog ended without a choice.
    EXPECT_FALSE(f.zToolZusatz->isEnabled());
    EXPECT_TRUE(rec->Meldungen.isEmpty());

    // Setting andereDatei directly skips the file dialog and the reading of a file; Uebernehmen()
    // then does the same work as after a real opening.
    f.andereDatei = Nachbar();
    ASSERT_TRUE(f.Uebernehmen());
    EXPECT_EQ(f.StaticDateiName->text(), QStringLiteral("Nachbar"));
    EXPECT_EQ(f.ListBoxAndereSchueler->Modell()->Zeilenzahl(), 6);
    EXPECT_TRUE(f.zToolZusatz->isEnabled());
    EXPECT_FALSE(f.zToolImport->isEnabled()) << "nothing selected";

    // The mapping by drag and drop: the other list's row onto the open one's.
    f.CheckZusatzNoten->click();
    EXPECT_EQ(f.PagePanelProbleme->currentIndex(), 4);
    auto* hin = f.LBImportZusatzNoten->Modell();
    // The model is asked for the drag data directly, so no mouse movement is needed. The caller
    // owns the returned object, hence the unique_ptr.
    std::unique_ptr<QMimeData> daten(hin->mimeData({hin->index(0, 0)}));
    ASSERT_TRUE(daten);
    EXPECT_EQ(daten->data(QStringLiteral("kuvra.zusatzNoten")), QByteArray("0*Referat"));
    auto* her = f.LBAktZusatzNoten->Modell();
    EXPECT_FALSE(hin->canDropMimeData(daten.get(), Qt::CopyAction, -1, -1, {})) << "each list takes one type";
    // In Qt, row and column -1 with a valid parent mean a drop onto that item, here the row "Mdl".
    // The mapping then holds 0, the number in front of the star in "0*Referat", and column 1 shows
    // the name.
    her->dropMimeData(daten.get(), Qt::CopyAction, -1, -1, her->index(0, 0));
    EXPECT_EQ(f.Zuordnung(), QList<qint64> {0});
    EXPECT_EQ(her->Text(0, 1), QStringLiteral("Referat"));
    f.OkButtonZusatzNoten->click();
    EXPECT_EQ(f.PagePanelProbleme->currentIndex(), 0);

    // Selecting adds to the selection, so both rows stay chosen. Rows 2 and 5 are A3 and A6.
    f.ListBoxAndereSchueler->ZeileAuswaehlen(2);
    f.ListBoxAndereSchueler->ZeileAuswaehlen(5);
    EXPECT_TRUE(f.zToolImport->isEnabled());
    // The recorder is registered only now, so opening and mapping leave no entries in it. The log
    // is declared before the window that writes to it and is therefore destroyed after it.
    Protokoll protokoll;
    Protokollfenster offen(QStringLiteral("F"), protokoll);
    f.zToolImport->trigger();
    // One message per student, sent in list order. The last argument runs 1, 2 and is not the 3
    // and 6 these students carry in the other document.
    EXPECT_EQ(protokoll.Eintraege, QStringList({"F:MSchuelerGeaendert(0,1)", "F:MSchuelerGeaendert(0,2)"}));
    ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 2);
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(1)->Basis->Name, QStringLiteral("A3"));
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(2)->Basis->Name, QStringLiteral("A6"));
    EXPECT_EQ(f.TextErgebnis->text(),
              QStringLiteral("Der Import der ausgewählten Schülerinnen oder Schüler ist abgeschlossen.\n"
                             "2 neu aufgenommen (A3, Kim; A6, Kim), 0 ersetzt, 0 nicht importiert.\n"));
    // A finished run clears the selection, and without a selection the import command is disabled
    // again, so a second click cannot repeat the run.
    EXPECT_TRUE(f.ListBoxAndereSchueler->AusgewaehlteZeilen().isEmpty());
    EXPECT_FALSE(f.zToolImport->isEnabled());

    // A3 again: the GUID page; a ticked box of this run is cleared by the next.
    f.ListBoxAndereSchueler->ZeileAuswaehlen(2);
    f.zToolImport->trigger();
    EXPECT_EQ(f.PagePanelProbleme->currentIndex(), 2);
    EXPECT_EQ(f.RadioGULoesung->checkedId(), 1);
    EXPECT_TRUE(f.LabelProblemID->text().contains(QStringLiteral("A3, Kim")));
    f.CheckBoxFragenKennung1->setChecked(true);
    // Triggered while the question is still open: the run starts afresh and asks about A3 again.
    // The abandoned run writes no closing line, which is why "abgeschlossen" is counted only twice
    // further down.
    f.zToolImport->trigger();
    EXPECT_FALSE(f.CheckBoxFragenKennung1->isChecked()) << "each run starts with the boxes unticked";
    EXPECT_EQ(f.PagePanelProbleme->currentIndex(), 2);
    // Choice 3 takes A3 in as a further student although its GUID is already present, so the count
    // goes from 2 to 3. Choice 1 skips and choice 2 replaces, as the last test shows.
    f.RadioGULoesung->button(3)->click();
    f.OkButtonKennung1->click();
    EXPECT_EQ(f.PagePanelProbleme->currentIndex(), 0);
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
    EXPECT_EQ(f.TextErgebnis->text().count(QStringLiteral("abgeschlossen")), 2);
    // A stale "Ok" does nothing.
    f.OkButtonKennung1->click();
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
}

// Starts with a document taken over and a row selected, so that it can be seen whether a failed
// opening also drops the earlier document.
TEST_F(KUVRAImportTest, EineZuNeueDateiWirdNichtGeoeffnet)
{
    auto& f = Oeffnen();
    f.andereDatei = Nachbar();
    ASSERT_TRUE(f.Uebernehmen());
    f.ListBoxAndereSchueler->ZeileAuswaehlen(0);
    ASSERT_TRUE(f.zToolImport->isEnabled());
    const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("Neuer.kvd"));
    // Only the byte at index 1 is set, to one more than Datei::kVersion. That is enough for the
    // file to be refused as too new before the rest of its content matters.
    QByteArray bytes(64, '\0');
    bytes[1] = char(Datei::kVersion + 1);
    ASSERT_TRUE(Schreibe(pfad, bytes));
    rec->DateiAntworten = {pfad};
    f.zToolOeffnen->trigger();
    // Two messages in this order: first the reason, then the general line with the file name.
    EXPECT_EQ(rec->Meldungen,
              QStringList({"Die Datei kann von diesem KUVRA-Programm nicht bearbeitet werden. Sie benötigen eine "
                           "neuere KUVRA-Version!",
                           "Die Datei »Neuer.kvd« konnte nicht geöffnet werden!"}));
    // The six students shown before are gone and the commands are off, so nothing can be imported
    // from the old document after a failed opening.
    EXPECT_EQ(f.ListBoxAndereSchueler->Modell()->Zeilenzahl(), 0);
    EXPECT_FALSE(f.zToolImport->isEnabled());
    EXPECT_FALSE(f.zToolZusatz->isEnabled());
    EXPECT_EQ(Lies(pfad), bytes) << "the other file is never written";
}

TEST_F(KUVRAImportTest, EineFremdeDateiIstKeineKUVRADatei)
{
    // A file of another program, chosen by name or with the suffix of a
    // document, is named as no document; the list stays empty.
    const struct
    {
        const char* name;
        QByteArray bytes;
        // The messages expected, in order. A name without the document suffix gives one message;
        // the two .kvd files give the same one followed by the line that the file could not be
        // opened.
        QStringList meldungen;
    } faelle[] = {
        {"Liste.csv", QByteArray("Name;Vorname\n"), {"Die Datei »Liste.csv« ist keine KUVRA-Datei."}},
        // A PDF file named as a document: its first bytes are no format number.
        {"Zeugnis.kvd",
         QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n"),
         {"Die Datei »Zeugnis.kvd« ist keine KUVRA-Datei.", "Die Datei »Zeugnis.kvd« konnte nicht geöffnet werden!"}},
        {"Leer.kvd",
         QByteArray(64, '\0'),
         {"Die Datei »Leer.kvd« ist keine KUVRA-Datei.", "Die Datei »Leer.kvd« konnte nicht geöffnet werden!"}},
    };
    // All cases use the same window, so a refused file must also leave it able to try the next
    // one.
    auto& f = Oeffnen();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = QDir(ordner.path()).filePath(QString::fromUtf8(fall.name));
        ASSERT_TRUE(Schreibe(pfad, fall.bytes));
        // The recorder keeps messages across cases and the comparison is exact, so it is emptied
        // first. The path must be queued before the trigger, because the dialog is answered while
        // trigger() runs.
        rec->Meldungen.clear();
        rec->DateiAntworten = {pfad};
        f.zToolOeffnen->trigger();
        EXPECT_EQ(rec->Meldungen, fall.meldungen);
        EXPECT_EQ(f.ListBoxAndereSchueler->Modell()->Zeilenzahl(), 0);
        EXPECT_FALSE(f.zToolImport->isEnabled());
    }
}

// Transfer tables and if-then modules can each be taken over once per opened document: the command
// disables itself after its run, and only Uebernehmen() enables it again.
TEST_F(KUVRAImportTest, FilterUndWennDannEinmalProDokument)
{
    auto& f = Oeffnen();
    auto andere = Nachbar();
    auto tabelle = std::make_shared<Transfertabelle>();
    tabelle->Bezeichnung = QStringLiteral("Noten");
    andere->meinKonverterImport->Anfuegen(tabelle);
    f.andereDatei = andere;
    ASSERT_TRUE(f.Uebernehmen());
    Protokoll protokoll;
    Protokollfenster offen(QStringLiteral("F"), protokoll);
    KUVRADaten::aktuelleDatei->Geaendert = false;
    f.zToolFilter->trigger();
    EXPECT_EQ(rec->Meldungen, QStringList {"Die Transfertabellen wurden erfolgreich importiert!"});
    EXPECT_EQ(f.TextErgebnis->text(), QStringLiteral("Die Transfertabellen wurden erfolgreich importiert!\n"));
    EXPECT_FALSE(f.zToolFilter->isEnabled());
    EXPECT_EQ(protokoll.Eintraege, QStringList {"F:MImportFilterImportiert()"});
    // MaxTabellen() is the highest index and not a count, so 0 means one table. MaxBausteine() in
    // the next test works the same way.
    EXPECT_EQ(KUVRADaten::KonverterImport->MaxTabellen(), 0);

    // No if-then module in the other document: the message and the line, no change message.
    rec->Meldungen.clear();
    protokoll.Eintraege.clear();
    f.zToolWennDann->trigger();
    EXPECT_EQ(rec->Meldungen, QStringList {"Die bedingten Bausteine wurden erfolgreich importiert!"});
    EXPECT_TRUE(
        f.TextErgebnis->text().endsWith(QStringLiteral("Die bedingten Bausteine wurden erfolgreich importiert!\n")));
    EXPECT_FALSE(f.zToolWennDann->isEnabled());
    EXPECT_TRUE(protokoll.Eintraege.isEmpty());

    // Opening again enables both and empties the log.
    ASSERT_TRUE(f.Uebernehmen());
    EXPECT_TRUE(f.zToolFilter->isEnabled());
    EXPECT_TRUE(f.zToolWennDann->isEnabled());
    EXPECT_TRUE(f.TextErgebnis->text().isEmpty());
}

// The open document has one basic text, "Lob"; the other has "Tadel" and "Rest" and a global text
// "Schule" with no counterpart. This covers a mapped text, one left over and one whose target list
// is empty.
TEST_F(KUVRAImportTest, TextseiteZiehenUndUebernehmen)
{
    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Lob"), QString()));
    auto& f = Oeffnen();
    auto andere = Nachbar();
    andere->meineBasistexte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Tadel"), QStringLiteral("t")));
    andere->meineBasistexte->Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("Rest"), QStringLiteral("r")));
    andere->meineGlobalTexte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Schule"), QString()));
    f.andereDatei = andere;
    ASSERT_TRUE(f.Uebernehmen());
    f.zToolText->trigger();
    EXPECT_EQ(f.PagePanelImport->currentIndex(), 1);
    auto* neu = f.ListBoxBasisNeueTexte->Modell();
    auto* vorhanden = f.ListBoxBasistexte->Modell();
    ASSERT_EQ(neu->Zeilenzahl(), 2);
    EXPECT_EQ(vorhanden->Text(0, 0), QStringLiteral("Lob"));

    // "Tadel" onto "Lob"; each list refuses the other pair's and its own types.
    std::unique_ptr<QMimeData> daten(neu->mimeData({neu->index(0, 0)}));
    ASSERT_TRUE(daten);
    // Here the name comes before the star and the number after it, the reverse of the extra
    // grades.
    EXPECT_EQ(daten->data(QStringLiteral("kuvra.neuerbasistext")), QByteArray("Tadel*0"));
    EXPECT_FALSE(neu->canDropMimeData(daten.get(), Qt::CopyAction, -1, -1, {}));
    EXPECT_FALSE(f.ListBoxGlobaltexte->Modell()->canDropMimeData(daten.get(), Qt::CopyAction, -1, -1, {}));
    ASSERT_TRUE(vorhanden->canDropMimeData(daten.get(), Qt::CopyAction, -1, -1, vorhanden->index(0, 0)));
    vorhanden->dropMimeData(daten.get(), Qt::CopyAction, -1, -1, vorhanden->index(0, 0));
    // Column 2 of the existing texts shows the assigned new one, which leaves the other list: its
    // rows go from 2 to 1.
    EXPECT_EQ(vorhanden->Text(0, 2), QStringLiteral("Tadel"));
    EXPECT_EQ(neu->Zeilenzahl(), 1);
    // and back again, then once more onto it.
    std::unique_ptr<QMimeData> zurueck(vorhanden->mimeData({vorhanden->index(0, 0)}));
    ASSERT_TRUE(zurueck);
    EXPECT_FALSE(vorhanden->canDropMimeData(zurueck.get(), Qt::CopyAction, -1, -1, {}));
    // An invalid parent means a drop on the free area of the list. That is enough here, since the
    // text only returns to the list and needs no target row.
    neu->dropMimeData(zurueck.get(), Qt::CopyAction, -1, -1, {});
    EXPECT_TRUE(vorhanden->Text(0, 2).isEmpty());
    EXPECT_EQ(neu->Zeilenzahl(), 2);
    // The first drag data can be used again because a drop only reads it; the unique_ptr still
    // owns it.
    vorhanden->dropMimeData(daten.get(), Qt::CopyAction, -1, -1, vorhanden->index(0, 0));

    // "Rest" left over: the question; "Nein" keeps the page.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    f.PushButtonOK->click();
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht, QStringLiteral("Soll die Zuordnung abgeschlossen werden?"));
    EXPECT_EQ(f.PagePanelImport->currentIndex(), 1);
    // "neue Texte übernehmen", then "OK": no question, a new module, the line.
    f.PushButtonUebernahme->click();
    // The button turned the leftover "Rest" into a row for a new module. With nothing left
    // unassigned, "OK" has no reason to ask, so the number of questions stays at 1.
    EXPECT_EQ(neu->Zeilenzahl(), 0);
    f.PushButtonOK->click();
    EXPECT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Meldungen, QStringList {"Die Textbausteine wurden erfolgreich importiert!"});
    EXPECT_EQ(f.TextErgebnis->text(), QStringLiteral("Die Textbausteine wurden erfolgreich importiert!\n"));
    EXPECT_EQ(f.PagePanelImport->currentIndex(), 0);
    EXPECT_FALSE(f.zToolText->isEnabled());
    ASSERT_EQ(KUVRADaten::Basistexte->MaxBausteine(), 1);
    EXPECT_EQ(KUVRADaten::Basistexte->ZeigeBaustein(1)->Bezeichnung, QStringLiteral("Rest"));
    // This slot held "Tadel" and now holds "Lob": a mapped pair is exchanged, not copied, so the
    // import also changes the other document in memory.
    EXPECT_EQ(andere->meineBasistexte->ZeigeBaustein(0)->Bezeichnung, QStringLiteral("Lob"));
    ASSERT_EQ(KUVRADaten::Globaltexte->MaxBausteine(), 0) << "moved to a new-module row by the button";
    EXPECT_EQ(KUVRADaten::Globaltexte->ZeigeBaustein(0)->Bezeichnung, QStringLiteral("Schule"));
}

TEST_F(KUVRAImportTest, GleicherNameUndGeburtstagIstEinKonflikt)
{
    // The open document already holds A2 (another GUID) born on the same
    // day as the other document's A2; A5 is born on another day.
    auto eigen = Person(40, QStringLiteral("A2"), QStringLiteral("GUIDEIGEN00000002"));
    eigen->Basis->Geburtstag = QStringLiteral("01.02.2008");
    // Position 0 appends here as well, so the open document starts with two students, numbers 40
    // and 41.
    KUVRADaten::alleSchueler->Ersetzen(0, eigen);
    auto fuenf = Person(41, QStringLiteral("A5"), QStringLiteral("GUIDEIGEN00000005"));
    fuenf->Basis->Geburtstag = QStringLiteral("03.04.2008");
    KUVRADaten::alleSchueler->Ersetzen(0, fuenf);
    auto& f = Oeffnen();
    f.andereDatei = Nachbar();
    // Zeigen(2) is A2, shown as row 1 of the list. The birthdays are set before Uebernehmen() so
    // that the window starts from the finished data.
    f.andereDatei->meineSchueler->Zeigen(2)->Basis->Geburtstag = QStringLiteral("01.02.2008");
    f.andereDatei->meineSchueler->Zeigen(5)->Basis->Geburtstag = QStringLiteral("04.04.2008");
    ASSERT_TRUE(f.Uebernehmen());

    // "nicht importieren" (preselected) leaves A2 as it is.
    f.ListBoxAndereSchueler->ZeileAuswaehlen(1);
    f.ListBoxAndereSchueler->ZeileAuswaehlen(4);
    // A2 matches in name, first names and birthday and raises the question. A5 differs in the
    // birthday alone (03.04. against 04.04.), which makes it a different person who is added
    // without asking.
    f.zToolImport->trigger();
    ASSERT_EQ(f.PagePanelProbleme->currentIndex(), 2);
    EXPECT_EQ(f.LabelProblemID->text(),
              QStringLiteral("Beim Import gibt es ein Problem:\nDer zu importierende Schüler A2, Kim hat denselben "
                             "Namen, dieselben Vornamen und dasselbe Geburtsdatum (01.02.2008) wie der vorhandene "
                             "Schüler A2, Kim."));
    EXPECT_EQ(f.RadioGULoesung->checkedId(), 1);
    f.OkButtonKennung1->click();
    EXPECT_EQ(f.PagePanelProbleme->currentIndex(), 0);
    // Two students of its own plus the new A5 make 3; the skipped A2 adds nothing.
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
    // The log grows with every run, so only its end is compared.
    EXPECT_TRUE(f.TextErgebnis->text().endsWith(
        QStringLiteral("1 neu aufgenommen (A5, Kim), 0 ersetzt, 1 nicht importiert (A2, Kim).\n")))
        << f.TextErgebnis->text().toStdString();

    // Replaced: the document's A2 takes the other's data under its own number.
    f.ListBoxAndereSchueler->ZeileAuswaehlen(1);
    f.zToolImport->trigger();
    ASSERT_EQ(f.PagePanelProbleme->currentIndex(), 2);
    // Choice 2 replaces the matching student, so the count stays at 3.
    f.RadioGULoesung->button(2)->click();
    f.OkButtonKennung1->click();
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
    const auto ersetzt = KUVRADaten::alleSchueler->LiefereSchuelerbyGUID(QStringLiteral("GUIDNACHBAR000002"));
    ASSERT_TRUE(ersetzt);
    // The record now has the GUID of the other document but keeps 40, not the 2 it had there, so
    // whatever refers to the student by number still finds it. The old GUID no longer leads to
    // anyone.
    EXPECT_EQ(ersetzt->internID, 40);
    EXPECT_FALSE(KUVRADaten::alleSchueler->LiefereSchuelerbyGUID(QStringLiteral("GUIDEIGEN00000002")));
    EXPECT_TRUE(f.TextErgebnis->text().endsWith(
        QStringLiteral("0 neu aufgenommen, 1 ersetzt (A2, Kim), 0 nicht importiert.\n")));
}

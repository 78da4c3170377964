// The two windows of the light edition, opened through their menu commands
// on a document built in code.

#include "exchange/LiteFixtur.h"

#include "document/Datei.h"
#include "exchange/LiteDatei.h"
#include "support/Verwuerfeltgrenze.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/exchange/SchuelerKUVRAeinlesen.h"
#include "ui/exchange/SchuelerKUVRAvorbereiten.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace
{
// A Datei that overrides nothing but Geoeffnet(), so the fixture can install a current document
// that reports itself open without one being read from disk.
class OffeneDatei : public Datei
{
public:
    bool Geoeffnet() const override { return true; }
};

// Each test starts with one student, Berg, in the document and with the exchange commands freshly
// bound. The windows are found through Einzelfenster, so one left open would be handed to the next
// test; TearDown therefore closes both kinds.
class KUVRAliteFensterTest : public LiteTest
{
protected:
    void SetUp() override
    {
        LiteTest::SetUp();
        KUVRADaten::aktuelleDatei = std::make_shared<OffeneDatei>();
        // Clearing comes before Binden(), so bindings from an earlier test cannot answer the
        // commands run here.
        Menuebefehle::AnwendungsbindungenLoeschen();
        Austauschbefehle::Binden();
        Berg = Neu(1, QStringLiteral("Berg"), QStringLiteral("Jörg"), QStringLiteral("GUIDBERG000000001"));
    }
    void TearDown() override
    {
        if (auto* f = Einzelfenster<SchuelerKUVRAvorbereiten>::Vorhanden())
            f->close();
        if (auto* f = Einzelfenster<SchuelerKUVRAeinlesen>::Vorhanden())
            f->close();
        // Closing alone may leave a window waiting for its deferred delete, and no event loop runs
        // between tests to deliver it. Delivering it here destroys the windows before the base
        // class tears down the data they work on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Menuebefehle::AnwendungsbindungenLoeschen();
        LiteTest::TearDown();
    }
    // Opens a window the way the menu does: runs the command by name, then fetches the one window
    // of that type. A command that is not handled gives an empty optional, which value_or(false)
    // turns into a failure. A second call while the window is open returns the same object, which
    // two tests check by address.
    template <class Fenster>
    Fenster& Oeffnen(const char* befehl)
    {
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QLatin1String(befehl)).value_or(false));
        Fenster* f = Einzelfenster<Fenster>::Vorhanden();
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return *f;
    }
    // Delivers pending deferred deletes before looking, so a window that has been closed but not
    // yet destroyed counts as closed. Once this returns true, references obtained from Oeffnen are
    // dangling; the tests then read only values they copied beforehand.
    template <class Fenster>
    static bool Geschlossen()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Einzelfenster<Fenster>::Vorhanden() == nullptr;
    }
    std::shared_ptr<Schueler> Berg;
};
} // namespace

TEST_F(KUVRAliteFensterTest, DieVorbereitungMeldetWasFehlt)
{
    auto& f = Oeffnen<SchuelerKUVRAvorbereiten>("KUVRAliteVorbereiten");
    EXPECT_EQ(f.windowTitle(), QStringLiteral("KUVRAlite vorbereiten"));
    EXPECT_EQ(f.size(), QSize(450, 562));
    EXPECT_EQ(f.popAktuelleAPO->count(), 1);
    EXPECT_EQ(f.popAktuelleAPO->itemText(0), QStringLiteral("APO 2027"));
    EXPECT_EQ(f.standardAPOversion, 4);

    const QString mail = QStringLiteral("Bitte geben sie eine E-Mail-Adresse für den Empfang der KUVRAlite-Daten an.");
    // One press of the create button: the address, the three confirmations, and the single message
    // expected for what is lacking.
    struct Fall
    {
        const char* Mail;
        bool APO, Fach, Stunden;
        QString Meldung;
    };
    // The missing confirmations are joined in the fixed order APO, subjects, hours. With no
    // address and only the subjects confirmed, the address sentence comes first, then a blank
    // line, then one sentence naming APO and hours. The last case shows that a single space passes
    // as an address, so its message speaks of the confirmations alone.
    const std::vector<Fall> faelle {
        {"a@b.de", true, false, true,
         QStringLiteral("Sie haben die Korrektheit der Angaben zu den wählbaren Fächern noch nicht bestätigt. \n")},
        {"", true, true, true, mail},
        {"", false, true, false,
         mail + QStringLiteral("\n\nSie haben die Korrektheit der Angaben zur APO und zu den Stundenzahlen noch nicht "
                               "bestätigt. \n")},
        {" ", false, false, false,
         QStringLiteral("Sie haben die Korrektheit der Angaben zur APO und zu den wählbaren Fächern und zu den "
                        "Stundenzahlen noch nicht bestätigt. \n")},
    };
    for (const Fall& fall : faelle) {
        // All rounds share one window and one recorder, so the messages are emptied and every
        // input is set again; otherwise a round would see what the previous one left.
        rec->Meldungen.clear();
        f.EditMail->setText(QString::fromUtf8(fall.Mail));
        f.CheckBoxAPO->setChecked(fall.APO);
        f.CheckBoxFachangebot->setChecked(fall.Fach);
        f.CheckBoxStundenzahl->setChecked(fall.Stunden);
        f.zToolErzeugen->trigger();
        EXPECT_EQ(rec->Meldungen, QStringList {fall.Meldung}) << fall.Mail;
        // The check happens before the save dialog: an incomplete form never gets as far as asking
        // for a path.
        EXPECT_TRUE(rec->SpeicherAnfragen.isEmpty());
    }

    // The menu once more: the same window with its entries.
    auto& wieder = Oeffnen<SchuelerKUVRAvorbereiten>("KUVRAliteVorbereiten");
    EXPECT_EQ(&wieder, &f);
    // The space is what the last case typed, so running the command again has not reset the form.
    EXPECT_EQ(f.EditMail->text(), QStringLiteral(" "));
}

TEST_F(KUVRAliteFensterTest, DieVorbereitungSchreibtDieDateiUndSchliesst)
{
    auto& f = Oeffnen<SchuelerKUVRAvorbereiten>("KUVRAliteVorbereiten");
    // The choice of APO is tied to CheckNeueSchueler: locked at first, released as soon as the box
    // is ticked.
    EXPECT_FALSE(f.popAktuelleAPO->isEnabled());
    f.CheckNeueSchueler->setChecked(true);
    EXPECT_TRUE(f.popAktuelleAPO->isEnabled());
    EXPECT_TRUE(f.LabelStandardAPO->isEnabled());
    f.EditMail->setText(QStringLiteral("a@b.de"));
    for (QCheckBox* haken : {f.CheckBoxAPO, f.CheckBoxFachangebot, f.CheckBoxStundenzahl})
        haken->setChecked(true);

    f.zToolErzeugen->trigger(); // the save dialog cancelled
    EXPECT_EQ(rec->Meldungen, QStringList {QStringLiteral("Die Datei »KUVRAlite.kvl« wurde nicht angelegt.")});
    ASSERT_EQ(rec->SpeicherAnfragen.size(), 1);
    EXPECT_EQ(rec->SpeicherAnfragen.at(0).VorgeschlagenerName, QStringLiteral("KUVRAlite.kvl"));
    // After a cancelled dialog the window has to survive, since the second attempt below triggers
    // the same action on it.
    EXPECT_FALSE(Geschlossen<SchuelerKUVRAvorbereiten>());

    const QString pfad = Pfad(QStringLiteral("KUVRAlite.kvl"));
    // The path queued here answers the next save dialog, so the same click now goes through to
    // writing.
    rec->SpeicherAntworten = {pfad};
    f.zToolErzeugen->trigger();
    EXPECT_TRUE(Geschlossen<SchuelerKUVRAvorbereiten>());
    const QByteArray bytes = Lies(pfad);
    // Leser takes the values one after another, so each read depends on those before it having the
    // right type and order. The address typed above is the fourth value.
    Leser l(bytes);
    EXPECT_EQ(l.I16(), 12);
    EXPECT_TRUE(l.Bool());
    EXPECT_FALSE(l.Bool());
    EXPECT_EQ(l.V(), QStringLiteral("a@b.de"));
    EXPECT_TRUE(l.Bool());
    EXPECT_EQ(l.I16(), 4);
}

TEST_F(KUVRAliteFensterTest, DasEinlesenZeigtDieDateienUndLiestSie)
{
    Kvw berg;
    berg.GUID = Berg->GUID;
    berg.OK = true;
    berg.Faecher = {{QStringLiteral("D"), HMax, {1}}};
    Ablegen(QStringLiteral("berg.kvw"), berg);
    // Copied from berg, so it keeps the subject D in half-year 1; the GUID, names and flags set
    // below turn it into a second student.
    Kvw neu = berg;
    neu.NeuerSchueler = true;
    neu.GUID = QStringLiteral("GUIDNEU0000000002");
    neu.Name = QStringLiteral("Neumann");
    neu.Vornamen = QStringLiteral("Nora");
    neu.OK = false;
    Ablegen(QStringLiteral("neu.kvw"), neu);

    auto& f = Oeffnen<SchuelerKUVRAeinlesen>("KUVRAliteEinlesen");
    EXPECT_EQ(f.windowTitle(), QStringLiteral("KUVRAlite einlesen"));
    EXPECT_EQ(f.width(), 470);
    // Equal minimum and maximum pin the width, so the user cannot resize the window sideways.
    EXPECT_EQ(f.minimumWidth(), 470);
    EXPECT_EQ(f.maximumWidth(), 470);
    ListenModell& m = *f.Importliste->Modell();
    ASSERT_EQ(m.Zeilenzahl(), 2);
    EXPECT_EQ(m.Text(0, WahlImport::SpalteName), QStringLiteral("Berg, Jörg"));
    EXPECT_TRUE(m.Angekreuzt(0, WahlImport::SpalteOK));
    EXPECT_TRUE(m.Angekreuzt(1, WahlImport::SpalteNeu));
    // Reading needs a selection: the action is disabled until the click on the name further down
    // selects row 1.
    EXPECT_FALSE(f.zToolEinlesen->isEnabled());

    // A press on a mark changes neither the mark nor the selection.
    const QRect haken = f.Importliste->ZellRechteck(1, WahlImport::SpalteNeu);
    // The click goes to the viewport because the cell rectangle is used in the viewport's
    // coordinates.
    QTest::mouseClick(f.Importliste->viewport(), Qt::LeftButton, {}, haken.center());
    EXPECT_TRUE(m.Angekreuzt(1, WahlImport::SpalteNeu));
    EXPECT_TRUE(f.Importliste->AusgewaehlteZeilen().isEmpty());
    const QRect name = f.Importliste->ZellRechteck(1, WahlImport::SpalteName);
    QTest::mouseClick(f.Importliste->viewport(), Qt::LeftButton, {}, name.center());
    EXPECT_EQ(f.Importliste->AusgewaehlteZeilen(), QList<qint64> {1});
    EXPECT_TRUE(f.zToolEinlesen->isEnabled());

    f.zToolEinlesen->trigger();
    EXPECT_EQ(rec->Meldungen.last(), QStringLiteral("Die Daten einer Schülerin bzw. eines Schülers wurden eingelesen."));
    // Only the selected row is read: Berg plus the new Neumann make 2. Row 1 now counts one
    // reading and loses its mark as new, while row 0 stays at 0.
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 2);
    EXPECT_EQ(m.Text(1, WahlImport::SpalteGelesen), QStringLiteral("1"));
    EXPECT_FALSE(m.Angekreuzt(1, WahlImport::SpalteNeu));
    EXPECT_EQ(m.Text(0, WahlImport::SpalteGelesen), QStringLiteral("0"));

    // The menu again: the same window, its list not refilled.
    Ablegen(QStringLiteral("spaeter.kvw"), berg);
    auto& wieder = Oeffnen<SchuelerKUVRAeinlesen>("KUVRAliteEinlesen");
    EXPECT_EQ(&wieder, &f);
    EXPECT_EQ(m.Zeilenzahl(), 2);
}

TEST_F(KUVRAliteFensterTest, DasEinlesenBehaeltDieNotenDieDieWahlBehaelt)
{
    // Berg has grades in D and M of the first two half-years; the choice
    // keeps D and drops M.
    for (const QString& fach : {QStringLiteral("D"), QStringLiteral("M")}) {
        // Belegen sets up half-year 1 and KursEintragen adds a course for half-year 2, so the loop
        // below finds a course to grade in both.
        Belegen(*Berg, fach, 1);
        const FachDatenPtr daten = Berg->Laufbahn->FindeFachdaten(fach);
        daten->KursEintragen(2, std::make_shared<::Kurs>());
        for (qint64 h = 1; h <= 2; ++h) {
            const KursPtr kurs = daten->KursZeigen(h);
            kurs->Note = QStringLiteral("13");
            kurs->Markierung->Einfuegen(QStringLiteral("3"));
            kurs->Fehl = 4;
        }
    }
    Kvw wahl;
    wahl.GUID = Berg->GUID;
    wahl.Faecher = {{QStringLiteral("D"), HMax, {1, 2, 3}}};
    Ablegen(QStringLiteral("berg.kvw"), wahl);
    auto& f = Oeffnen<SchuelerKUVRAeinlesen>("KUVRAliteEinlesen");
    ASSERT_EQ(f.Importliste->Modell()->Zeilenzahl(), 1);
    // Only M is named, because the grades in D survive. The half-year labels come from the APO
    // data rather than being written out here.
    const QString erklaerung =
        QStringLiteral("Vorhandene Laufbahndaten werden durch die neuen Daten überschrieben. Dabei gehen die Noten "
                       "von M (%1, %2) verloren.")
            .arg(KUVRADaten::APODaten->HalbjahrKuerzel(1), KUVRADaten::APODaten->HalbjahrKuerzel(2));

    // "Nein" first: nothing changes.
    f.Importliste->ZeileAuswaehlen(0);
    // Alternativ is the button for "Nein". It is the only answer queued, so the second attempt
    // gets the recorder's default, which the checks there take as "Ja".
    rec->Antworten = {DialogKnopf::Alternativ};
    f.zToolEinlesen->trigger();
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht, QStringLiteral("Sollen die neuen Daten für Berg, Jörg eingelesen werden?"));
    EXPECT_EQ(rec->Anfragen.at(0).Erklaerung, erklaerung);
    ASSERT_TRUE(Berg->Laufbahn->FindeFachdaten(QStringLiteral("M")));

    // "Ja": D keeps its grades, markings and absences in the graded
    // half-years and takes the choice's third; M goes.
    rec->Anfragen.clear();
    f.Importliste->ZeileAuswaehlen(0);
    f.zToolEinlesen->trigger();
    ASSERT_EQ(rec->Anfragen.size(), 1);
    // Looked up again by GUID instead of going through Berg, so the checks apply to the student
    // the document holds after reading, whichever object that is.
    const auto gelesen = KUVRADaten::alleSchueler->LiefereSchuelerbyGUID(Berg->GUID);
    ASSERT_TRUE(gelesen);
    EXPECT_FALSE(gelesen->Laufbahn->FindeFachdaten(QStringLiteral("M")));
    const FachDatenPtr d = gelesen->Laufbahn->FindeFachdaten(QStringLiteral("D"));
    ASSERT_TRUE(d);
    for (qint64 h = 1; h <= 2; ++h) {
        SCOPED_TRACE(h);
        EXPECT_EQ(d->KursZeigen(h)->Note, QStringLiteral("13"));
        EXPECT_TRUE(d->KursZeigen(h)->Markierung->Enthalten(QStringLiteral("3")));
        EXPECT_EQ(d->KursZeigen(h)->Fehl, 4);
    }
    EXPECT_TRUE(d->KursVorhanden(3));
    // Half-year 3 had no course before, so nothing is carried over: it shows "10", not the "13" of
    // the first two.
    EXPECT_EQ(d->KursZeigen(3)->Note, QStringLiteral("10"));
}

// The window lists a new student's file that the document already holds as
// that student's, reads it into him, and names the file of a student the
// document does not have in one message with the reason.
TEST_F(KUVRAliteFensterTest, DasEinlesenNenntFremdeDateienUndLiestKeinenSchuelerZweimal)
{
    Kvw neu;
    neu.NeuerSchueler = true;
    // Flagged as new, yet carrying Berg's GUID. The GUID decides: the row below appears without
    // the mark for new students, and reading leaves the count at 1.
    neu.GUID = Berg->GUID;
    neu.Name = QStringLiteral("Berg");
    neu.Vornamen = QStringLiteral("Jörg");
    neu.Faecher = {{QStringLiteral("D"), HMax, {1}}};
    Ablegen(QStringLiteral("berg.kvw"), neu);
    Kvw fremd = neu;
    fremd.NeuerSchueler = false;
    fremd.GUID = QStringLiteral("GUIDFREMD00000009");
    fremd.Name = QStringLiteral("Fremd");
    fremd.Vornamen = QStringLiteral("Fritz");
    Ablegen(QStringLiteral("fremd.kvw"), fremd);

    auto& f = Oeffnen<SchuelerKUVRAeinlesen>("KUVRAliteEinlesen");
    // The message is already there once the window is open, before anything is selected or read.
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Diese Wahl-Dateien gehören zu keiner Schülerin und keinem Schüler der "
                                          "Datei und werden nicht angezeigt:\n»fremd.kvw«: Keine Schülerin und kein "
                                          "Schüler hat die Kennung von Fremd, Fritz.")});
    ListenModell& m = *f.Importliste->Modell();
    ASSERT_EQ(m.Zeilenzahl(), 1);
    EXPECT_EQ(m.Text(0, WahlImport::SpalteName), QStringLiteral("Berg, Jörg"));
    EXPECT_FALSE(m.Angekreuzt(0, WahlImport::SpalteNeu));

    f.Importliste->ZeileAuswaehlen(0);
    f.zToolEinlesen->trigger();
    EXPECT_EQ(rec->Meldungen.last(), QStringLiteral("Die Daten einer Schülerin bzw. eines Schülers wurden eingelesen."));
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 1);
    EXPECT_EQ(Berg->Laufbahn->FachdatenMax(), 0);
    EXPECT_EQ(m.Text(0, WahlImport::SpalteGelesen), QStringLiteral("1"));
}

// The file keeps the address and the names scrambled in 255 bytes each, and
// scrambling widens the later letters: the address field refuses what does
// not fit scrambled, and while a student's name does not fit, the file is
// not written and the warning lists him before a file is chosen; a name
// that fits comes back whole from the file.
TEST_F(KUVRAliteFensterTest, DieDateiNimmtHoechstensWasVerwuerfeltPasst)
{
    auto& f = Oeffnen<SchuelerKUVRAvorbereiten>("KUVRAliteVorbereiten");
    EXPECT_TRUE(NimmtVerwuerfeltHoechstens(*f.EditMail, 255));
    // Copied while the window exists, to be compared with the file after the window is gone.
    const QString adresse = f.EditMail->text();
    for (QCheckBox* haken : {f.CheckBoxAPO, f.CheckBoxFachangebot, f.CheckBoxStundenzahl})
        haken->setChecked(true);
    // The longest name whose scrambled form still fits in 255 bytes. It has fewer than 255
    // characters, so a limit on the character count would let names through that do not fit; one
    // more "a" is enough to exceed it.
    const QString passt = LaengsteVerwuerfelt(255);
    ASSERT_LT(passt.size(), 255);
    auto lang = Neu(2, passt + u'a', QStringLiteral("Anna"), QStringLiteral("GUIDLANG000000001"));
    lang->Basis->Geburtstag = QStringLiteral("01.02.2008");

    f.zToolErzeugen->trigger();
    ASSERT_EQ(rec->ListenWarnungen.size(), 1);
    // The 1 is the number of students listed. Berg's name fits, so he does not appear in the
    // warning.
    EXPECT_EQ(rec->ListenWarnungen.at(0).Warnung, LiteDatei::ZuLangeNamenWarnung(1));
    EXPECT_EQ(rec->ListenWarnungen.at(0).Ueberschriften, QStringLiteral("Name\tVornamen\tGeburtsdatum"));
    EXPECT_EQ(rec->ListenWarnungen.at(0).Zeilen,
              (QList<QStringList> {{passt + u'a', QStringLiteral("Anna"), QStringLiteral("01.02.2008")}}));
    EXPECT_TRUE(rec->SpeicherAnfragen.isEmpty());
    EXPECT_FALSE(Geschlossen<SchuelerKUVRAvorbereiten>());

    // Taking the extra letter away is all that changes; the same window then asks for a path,
    // writes the file and closes.
    lang->Basis->Name = passt;
    const QString pfad = Pfad(QStringLiteral("KUVRAlite.kvl"));
    rec->SpeicherAntworten = {pfad};
    f.zToolErzeugen->trigger();
    ASSERT_TRUE(Geschlossen<SchuelerKUVRAvorbereiten>()) << rec->Meldungen.join(u'|').toStdString();
    const QByteArray bytes = Lies(pfad);
    Leser l(bytes);
    EXPECT_EQ(l.I16(), 12);
    l.Bool();
    l.Bool();
    EXPECT_EQ(l.V(), adresse);
    // The GUID stands unscrambled in the file, so it serves to find the student's record. The
    // reader starts after its 17 characters and 2 further bytes: with the GUID at offset 100, the
    // name is read from offset 119.
    Leser namen(bytes.mid(bytes.indexOf(QByteArray("GUIDLANG000000001")) + 17 + 2));
    EXPECT_EQ(namen.V(), passt);
    EXPECT_EQ(namen.V(), QStringLiteral("Anna"));
    EXPECT_FALSE(namen.Kaputt);
}

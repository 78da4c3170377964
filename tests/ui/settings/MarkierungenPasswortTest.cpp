/*
 * Drives the panes for markings and for the file password by clicks and keys, and checks the
 * preview cells of a marking directly. An edited marking goes from the pane's working copies in
 * zDarstellung to the rule data on "Speichern", and from there into the document file, which some
 * tests save and open again to compare. The fixture builds the document and opens the settings
 * window. Questions are answered from queues in rec that a test fills beforehand, and rec also
 * records what was asked.
 */
#include "Vorgabenfixtur.h"

#include "document/DokumentTestbasis.h"
#include "support/Feldgrenze.h"
#include "support/Nachrichtenprotokoll.h"

#include "ui/controls/Markenvorschau.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/settings/Darstellungsvorgaben.h"
#include "ui/settings/MarkierungenSeite.h"
#include "ui/settings/PasswortSeite.h"
#include "ui/settings/VorgabenProgramm.h"
#include "ui/settings/Vorgabenbefehle.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace
{
using APOTestdaten::Json;

// Builds on the standard display record and overrides its kind and label. The label carries the
// ID, as in "Fach 3", so a test can read the order of a list from its cell texts.
Json Marke(qint64 id, bool fach)
{
    Json d = APOTestdaten::JDarstellung(id);
    d["FachMarkierung"] = fach;
    d["Bezeichnung"] = (fach ? "Fach " : "Kurs ") + std::to_string(id);
    return d;
}

// The twelve style fields of every display record, by ID.
QStringList Stile(const APODatei& apo)
{
    QStringList s;
    // The maximum is the last valid index, not a count, hence <=.
    for (qint64 i = 0; i <= apo.MarkDarstellungMax(); ++i) {
        const MarkDarstellung& d = *apo.MarkDarstellungZeigen(i);
        // An entry is the ID, nine flags as 0 or 1 in the order of the arguments, the two signs
        // and the colour. The mask drops the alpha byte and the zero padding keeps the colour at
        // six digits, so equal styles give equal texts.
        s << QStringLiteral("%1:%2%3%4%5%6%7%8%9%10 %11 %12 %13")
                 .arg(d.ID)
                 .arg(d.FachDarstellen)
                 .arg(d.FachZeichenAnzeigen)
                 .arg(d.KurseDarstellen)
                 .arg(d.KursZeichenAnzeigen)
                 .arg(d.fett)
                 .arg(d.kursiv)
                 .arg(d.geklammert)
                 .arg(d.unterstrichen)
                 .arg(d.FarbeAnzeigen)
                 .arg(d.FachZeichen, d.KursZeichen)
                 .arg(d.Farbe.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    }
    return s;
}

// A document behind a real file whose rule file has two subject markings
// (IDs 2, 3) and two course markings (1, 5), opened, with the settings
// window at hand through the menu command.
class MarkierungenPasswortTest : public DokumentTest
{
protected:
    void SetUp() override
    {
        DokumentTest::SetUp();
        Json q = APOTestdaten::Quelle(126, 3);
        // The records are out of ID order and the kinds are mixed on purpose: a list that merely
        // kept the file's order would show 3 before 2 and fail the test of the lists.
        q["Darstellungen"] = Json::array({Marke(3, true), Marke(1, false), Marke(5, false), Marke(2, true)});
        Schreibe(Pfad(QStringLiteral("APO/abi.apo")), APOTestdaten::Bytes(q));
        // Read from the same q as the file just written, so the rule data in memory and on disk
        // agree before the document is opened.
        KUVRADaten::APODaten = APOTestdaten::Lesen(q);
        ASSERT_TRUE(Oeffne(Bytes()));
        // Oeffnen reaches the window through the menu command "BearbeitenVorgaben", so the
        // commands are bound before a test body runs.
        Vorgabenbefehle::Binden();
    }
    void TearDown() override
    {
        // The window goes first, while the document it shows still stands. It is closed without
        // the save question because a test may end with unsaved edits in a pane.
        Schliessen();
        DokumentTest::TearDown();
    }

    // The pane is chosen by a pointer to the toolbar action's member, such as
    // &VorgabenProgramm::zToolPasswort, and opened by a click on that action's button. Returns
    // null if no window came up. If the action has no button, the click is skipped and the window
    // is returned on whatever pane it shows.
    VorgabenProgramm* Oeffnen(QAction* VorgabenProgramm::*pane)
    {
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("BearbeitenVorgaben")).has_value());
        VorgabenProgramm* f = Einzelfenster<VorgabenProgramm>::Vorhanden();
        if (!f)
            return nullptr;
        f->show();
        // Lets the shown window be laid out, so that the button has its place before the click.
        QCoreApplication::processEvents();
        auto* taste = qobject_cast<QToolButton*>(f->ToolbarWerkzeuge->widgetForAction(f->*pane));
        if (taste)
            QTest::mouseClick(taste, Qt::LeftButton);
        QCoreApplication::processEvents();
        return f;
    }
    static void Schliessen()
    {
        FensterOhneFrageSchliessen<VorgabenProgramm>();
    }
    // "Speichern" of the toolbar, clicked.
    static void Sichern(VorgabenProgramm* f)
    {
        auto* taste = qobject_cast<QToolButton*>(f->ToolbarWerkzeuge->widgetForAction(f->zToolSpeichern));
        // A failed ASSERT leaves this helper but not the test that called it; the test runs on
        // with the failure recorded.
        ASSERT_NE(taste, nullptr);
        QTest::mouseClick(taste, Qt::LeftButton);
    }
    static void Zeilenklick(Listenfeld* liste, qint64 zeile)
    {
        // Clicks the middle of the row's name cell, column 2. An empty rectangle means there is no
        // such cell to hit, and a click there would test nothing.
        const QRect r = liste->ZellRechteck(zeile, 2);
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
    }
    static QString Zelle(Listenfeld* liste, qint64 zeile, qint64 spalte)
    {
        return liste->Modell()->Text(zeile, spalte);
    }
    // The file as saved now, opened again.
    void SpeichernUndOeffnen()
    {
        // The order matters: the window is closed first, the changed flag must be down after
        // saving, and only then are the bytes read from the file and opened. The recorded messages
        // explain a failed opening.
        Schliessen();
        KUVRADaten::DateiSpeichern();
        ASSERT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
        const QByteArray bytes = Lies(Pfad(QStringLiteral("Abitur 2029.kvd")));
        ASSERT_TRUE(Oeffne(bytes)) << rec->Meldungen.join('\n').toStdString();
    }
};
} // namespace

TEST(Markenvorschau, ZellenFolgenDemStil)
{
    const QColor weiss(255, 255, 255);
    const QColor farbe(0x12, 0x34, 0x56);
    // The suffix 2 stands for the name cell and 3 for the course character cell. One flag per cell
    // is enough, since alles switches bold, italic and underlined on together: fett2 is compared
    // with bold and italic, fett3 with underlined.
    struct Fall
    {
        const char* name;
        std::function<void(MarkDarstellung&)> stil;
        bool fachliste;
        QString fachzeichen, name2;
        bool fett2;
        QColor farbe2;
        QString kurs;
        bool fett3;
        QColor farbe3;
    };
    // Sets the style except FachDarstellen, which stays as constructed. The first row therefore
    // expects a plain "N" and no subject character, and rows that want the subject side shown set
    // the flag themselves.
    const auto alles = [](MarkDarstellung& d) {
        d.FachZeichenAnzeigen = d.KursZeichenAnzeigen = d.KurseDarstellen = true;
        d.fett = d.kursiv = d.unterstrichen = d.geklammert = d.FarbeAnzeigen = true;
        d.FachZeichen = QStringLiteral("*");
        d.KursZeichen = QStringLiteral("x");
        d.Farbe = QColor(0x12, 0x34, 0x56);
    };
    const Fall faelle[] = {
        {"not shown on the subject: plain name, no characters", alles, true, "", "N", false, weiss, "(x)", true, farbe},
        {"shown everywhere, bracketed",
         [&](MarkDarstellung& d) {
             alles(d);
             d.FachDarstellen = true;
         },
         true, "*", "(N)", true, farbe, "(x)", true, farbe},
        {"course character off: no brackets either",
         [&](MarkDarstellung& d) {
             // Hiding the character empties the cell but leaves its bold and its colour. The next
             // row differs: there the character is shown but empty, which gives "()".
             alles(d);
             d.KursZeichenAnzeigen = false;
         },
         true, "", "N", false, weiss, "", true, farbe},
        {"empty course character: the brackets alone",
         [&](MarkDarstellung& d) {
             alles(d);
             d.KursZeichen.clear();
         },
         true, "", "N", false, weiss, "()", true, farbe},
        {"not on courses: empty and plain",
         [&](MarkDarstellung& d) {
             // Unlike the hidden character above, this takes the style away as well: no underline
             // and a white background colour.
             alles(d);
             d.KurseDarstellen = false;
         },
         true, "", "N", false, weiss, "", false, weiss},
        {"colour off", [&](MarkDarstellung& d) { alles(d); d.FarbeAnzeigen = false; }, true, "", "N", false, weiss,
         "(x)", true, weiss},
        {"course list: the name is never styled",
         [&](MarkDarstellung& d) {
             // The same style as in the second row, but with the list kind false: the subject
             // character "*" still appears while the name stays "N" without brackets, bold or
             // colour.
             alles(d);
             d.FachDarstellen = true;
         },
         false, "*", "N", false, weiss, "(x)", true, farbe},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        MarkDarstellung d(1, QStringLiteral("N"), f.fachliste);
        f.stil(d);
        EXPECT_EQ(Markenvorschau::FachZeichen(d).Zeichen, f.fachzeichen);
        const Darstellung name = Markenvorschau::Name(d, f.fachliste);
        EXPECT_EQ(name.Zeichen, f.name2);
        EXPECT_EQ(name.fett, f.fett2);
        EXPECT_EQ(name.kursiv, f.fett2);
        EXPECT_EQ(name.Farbe, f.farbe2);
        const Darstellung kurs = Markenvorschau::Kurszeichen(d);
        EXPECT_EQ(kurs.Zeichen, f.kurs);
        EXPECT_EQ(kurs.unterstrichen, f.fett3);
        EXPECT_EQ(kurs.Farbe, f.farbe3);
    }
}

TEST_F(MarkierungenPasswortTest, ListenNachArtUndIDUndSpeichernNurMitJa)
{
    // Rule data with an empty array of display records must give two empty lists.
    const Darstellungsvorgaben leer = Darstellungsvorgaben::Aus(*APOTestdaten::Lesen([] {
        Json q = APOTestdaten::Quelle(126, 3);
        q["Darstellungen"] = Json::array();
        return q;
    }()));
    EXPECT_TRUE(leer.Fach.isEmpty());
    EXPECT_TRUE(leer.Kurs.isEmpty());

    VorgabenProgramm* f = Oeffnen(&VorgabenProgramm::zToolMarkierung);
    ASSERT_TRUE(f);
    MarkierungenSeite* s = f->SeiteMarkierungen;
    EXPECT_EQ(f->aktpanel, VorgabenProgramm::Markierung);
    ASSERT_EQ(s->FachMarkListe->Modell()->Zeilenzahl(), 2);
    ASSERT_EQ(s->KursMarkListe->Modell()->Zeilenzahl(), 2);
    // From the file order 3, 1, 5, 2 the subject list takes 2 and 3 and the course list 1 and 5,
    // both ascending. Joining the two cells checks content and order in one comparison.
    EXPECT_EQ(Zelle(s->FachMarkListe, 0, 2) + Zelle(s->FachMarkListe, 1, 2), "Fach 2Fach 3");
    EXPECT_EQ(Zelle(s->KursMarkListe, 0, 2) + Zelle(s->KursMarkListe, 1, 2), "Kurs 1Kurs 5");
    // No row is selected yet, so there is no marking the style boxes could act on.
    EXPECT_FALSE(s->Checkfett->isEnabled());

    // Course list current: "fett" changes the selected course marking only.
    Zeilenklick(s->FachMarkListe, 0);
    // Selecting in one list clears the selection of the other, so the style boxes have a single
    // target. The two subject controls are disabled for a course marking, and selecting alone does
    // not count as a change.
    Zeilenklick(s->KursMarkListe, 1);
    EXPECT_FALSE(s->FachlisteIstAktuell);
    EXPECT_EQ(s->FachMarkListe->AusgewaehlteZeile(), -1);
    EXPECT_TRUE(s->Checkfett->isEnabled());
    EXPECT_FALSE(s->CheckFach->isEnabled());
    EXPECT_FALSE(s->FEditZeichen->isEnabled());
    EXPECT_FALSE(f->zGeaendert);
    s->Checkfett->click();
    // Index 1 of the course list is ID 5. Bold was on in the records, so the click turns it off
    // here while the neighbours keep it.
    EXPECT_FALSE(s->zDarstellung.Kurs.at(1)->fett);
    EXPECT_TRUE(s->zDarstellung.Kurs.at(0)->fett);
    EXPECT_TRUE(s->zDarstellung.Fach.at(0)->fett);
    EXPECT_TRUE(f->zGeaendert);

    // Nein: the rule data, the document and the pane's state stay.
    const QStringList vorher = Stile(*KUVRADaten::APODaten);
    // Lowered by hand, so that a raised flag after the question could only come from the refused
    // save.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    rec->Antworten = {DialogKnopf::Alternativ};
    // With true the window asks first; the toolbar button below saves without a question. The
    // change mark has to survive the "Nein", as the same edit is saved afterwards.
    f->Speichern(true);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht, "Sollen die Änderungen der Darstellung gespeichert werden?");
    EXPECT_EQ(Stile(*KUVRADaten::APODaten), vorher);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_TRUE(f->zGeaendert);

    // The toolbar's "Speichern" writes without asking and announces it.
    Protokoll protokoll;
    Protokollfenster hoerer(QStringLiteral("P"), protokoll);
    Sichern(f);
    // Still the one question from the refused save, so the toolbar asked nothing.
    EXPECT_EQ(rec->Anfragen.size(), 1);
    EXPECT_FALSE(KUVRADaten::APODaten->MarkDarstellungSuchen(5)->fett);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_FALSE(f->zGeaendert);
    EXPECT_TRUE(protokoll.Eintraege.contains(QStringLiteral("P:MDarstellungenGeaendert()")))
        << protokoll.Eintraege.join(' ').toStdString();
    // The working copies stay apart from the rule data.
    s->Checkfett->click();
    EXPECT_FALSE(KUVRADaten::APODaten->MarkDarstellungSuchen(5)->fett);
}

TEST_F(MarkierungenPasswortTest, ZeichenFarbeUndDatei)
{
    VorgabenProgramm* f = Oeffnen(&VorgabenProgramm::zToolMarkierung);
    ASSERT_TRUE(f);
    MarkierungenSeite* s = f->SeiteMarkierungen;
    // Row 1 is the subject marking with ID 3, the record looked up by that ID after saving.
    Zeilenklick(s->FachMarkListe, 1);
    ASSERT_TRUE(s->FachlisteIstAktuell);
    EXPECT_EQ(s->KEditZeichen->text(), "3");
    EXPECT_FALSE(f->zGeaendert);

    // One character; deleting it stores "" and marks the window changed.
    s->KEditZeichen->setFocus();
    QTest::keyClick(s->KEditZeichen, Qt::Key_Backspace);
    EXPECT_EQ(s->zDarstellung.Fach.at(1)->KursZeichen, "");
    EXPECT_TRUE(f->zGeaendert);
    // Of the two keys only "a" is kept, and the list cell follows at once. The subject field
    // further down takes both characters of "#+".
    QTest::keyClicks(s->KEditZeichen, QStringLiteral("ab"));
    EXPECT_EQ(s->zDarstellung.Fach.at(1)->KursZeichen, "a");
    EXPECT_EQ(Zelle(s->FachMarkListe, 1, 3), "a");
    // Tab moves between the two character fields.
    QTest::keyClick(s->KEditZeichen, Qt::Key_Tab);
    EXPECT_TRUE(s->FEditZeichen->hasFocus());
    QTest::keyClicks(s->FEditZeichen, QStringLiteral("#+"));
    EXPECT_EQ(s->zDarstellung.Fach.at(1)->FachZeichen, "#+");
    s->CheckFach->click();
    s->FCheckZeichen->click();
    s->CheckKlammer->click();
    // Columns 1 to 3 show the subject character, the name and the course character. The brackets
    // go around the name and the course character, not around "#+".
    EXPECT_EQ(Zelle(s->FachMarkListe, 1, 1), "#+");
    EXPECT_EQ(Zelle(s->FachMarkListe, 1, 2), "(Fach 3)");
    EXPECT_EQ(Zelle(s->FachMarkListe, 1, 3), "(a)");

    // The picker gets the stored colour; a cancel changes nothing, a choice
    // is stored as 24-bit RGB.
    QList<QColor> vorgaben;
    std::optional<QColor> antwort;
    // Stands in for the colour dialog. It captures antwort by reference, so the test can change
    // the reply between clicks: empty is a cancel, a colour is a choice.
    s->FarbeWaehlen = [&](const QColor& c) {
        vorgaben << c;
        return antwort;
    };
    QTest::mouseClick(s->Farbe, Qt::LeftButton);
    EXPECT_EQ(s->zDarstellung.Fach.at(1)->Farbe, QColor(255, 204, 153));
    // The half-transparent alpha 0x80 is there to be dropped: the stored colour must come out
    // opaque, 0xFF123456.
    antwort = QColor(0x12, 0x34, 0x56, 0x80);
    QTest::mouseClick(s->Farbe, Qt::LeftButton);
    ASSERT_EQ(vorgaben.size(), 2);
    EXPECT_EQ(vorgaben.at(0), QColor(255, 204, 153));
    EXPECT_EQ(s->zDarstellung.Fach.at(1)->Farbe.rgba(), 0xFF123456u);

    // Saved, the document saved and opened again: the same styles per ID.
    Sichern(f);
    const QStringList gespeichert = Stile(*KUVRADaten::APODaten);
    // Read by position: shown on the subject 1, its character 1, on courses 1, their character 1,
    // bold 1, italic 0, brackets 1, underlined 0, colour 1; then the two characters and the chosen
    // colour.
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("3:111110101 #+ a 123456"))) << gespeichert.join(' ').toStdString();
    SpeichernUndOeffnen();
    EXPECT_EQ(Stile(*KUVRADaten::APODaten), gespeichert);
}

// The document keeps a subject symbol in 255 bytes: the field refuses more
// as it is typed or pasted, and the symbol saved comes back whole.
TEST_F(MarkierungenPasswortTest, DasFachzeichenNimmtHoechstens255Bytes)
{
    VorgabenProgramm* f = Oeffnen(&VorgabenProgramm::zToolMarkierung);
    ASSERT_TRUE(f);
    MarkierungenSeite* s = f->SeiteMarkierungen;
    Zeilenklick(s->FachMarkListe, 1);
    ASSERT_TRUE(s->FachlisteIstAktuell);
    EXPECT_TRUE(NimmtHoechstens(*s->FEditZeichen, 255));
    // The same text is checked at three stops, in the working copy, in the rule data and after the
    // file was opened again, so a failure shows where the symbol was cut.
    EXPECT_EQ(s->zDarstellung.Fach.at(1)->FachZeichen, Gefuellt(255));
    Sichern(f);
    EXPECT_EQ(KUVRADaten::APODaten->MarkDarstellungSuchen(3)->FachZeichen, Gefuellt(255));
    SpeichernUndOeffnen();
    EXPECT_EQ(KUVRADaten::APODaten->MarkDarstellungSuchen(3)->FachZeichen, Gefuellt(255));
}

TEST_F(MarkierungenPasswortTest, PasswortPruefenWiederholenUndSetzen)
{
    VorgabenProgramm* f = Oeffnen(&VorgabenProgramm::zToolPasswort);
    ASSERT_TRUE(f);
    PasswortSeite* s = f->SeitePasswort;
    EXPECT_TRUE(s->LabelHinweis->text().contains("nicht verschlüsselt"));
    ASSERT_TRUE(s->TextFieldAltesPasswort->isEnabled());
    // The fields for the new password stay locked until the old one has been confirmed.
    EXPECT_FALSE(s->TextFieldNeuesPasswort->isEnabled());

    // No password yet: any text is wrong, the empty field right.
    s->TextFieldAltesPasswort->setFocus();
    QTest::keyClicks(s->TextFieldAltesPasswort, QStringLiteral("x"));
    QTest::keyClick(s->TextFieldAltesPasswort, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(s->LabelFehler1->text(), "Das eingegebene Passwort ist nicht korrekt!");
    EXPECT_TRUE(s->TextFieldAltesPasswort->text().isEmpty());
    EXPECT_TRUE(s->TextFieldAltesPasswort->hasFocus());
    EXPECT_FALSE(s->TextFieldNeuesPasswort->isEnabled());
    // Return checks the old password just as leaving the field with Tab does. Once it is right,
    // the old field is locked and the focus moves on to the new one.
    QTest::keyClick(s->TextFieldAltesPasswort, Qt::Key_Return);
    EXPECT_TRUE(s->LabelFehler1->text().isEmpty());
    EXPECT_FALSE(s->TextFieldAltesPasswort->isEnabled());
    EXPECT_TRUE(s->TextFieldNeuesPasswort->hasFocus());

    // Letter case counts; typing in the new field empties the repetition.
    QTest::keyClicks(s->TextFieldNeuesPasswort, QStringLiteral("abc"));
    QTest::keyClicks(s->TextFieldWiederholung, QStringLiteral("ABC"));
    EXPECT_EQ(s->LabelFehler2->text(), "Das wiederholte Passwort stimmt nicht mit dem neuen Passwort überein!");
    EXPECT_FALSE(f->zToolSpeichern->isEnabled());
    // Turns "abc" into "abcd". A repetition typed against the former text no longer counts, so it
    // is emptied together with its error, and saving is possible once both texts are equal.
    QTest::keyClicks(s->TextFieldNeuesPasswort, QStringLiteral("d"));
    EXPECT_TRUE(s->TextFieldWiederholung->text().isEmpty());
    EXPECT_TRUE(s->LabelFehler2->text().isEmpty());
    QTest::keyClicks(s->TextFieldWiederholung, QStringLiteral("abcd"));
    EXPECT_TRUE(f->zToolSpeichern->isEnabled());

    // "Nein" leaves keeper and document; "Ja" sets it, the fields emptied.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    // One answer is queued for two saves: the first takes the refusal, the second finds the queue
    // empty and gets the default reply, which confirms.
    rec->Antworten = {DialogKnopf::Abbrechen};
    Sichern(f);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht, "Soll das Passwort für die Datei geändert werden?");
    EXPECT_TRUE(rec->Anfragen.at(0).Erklaerung.startsWith("Beachten Sie, dass das neue Passwort"));
    EXPECT_TRUE(Security::Instanz().PasswortZeigen().isEmpty());
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    Sichern(f);
    // PasswortFalsch tells whether a password is wrong, so false means that "abcd" is now the
    // right one.
    EXPECT_FALSE(Security::Instanz().PasswortFalsch(QStringLiteral("abcd")));
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_TRUE(s->TextFieldNeuesPasswort->text().isEmpty());
    EXPECT_FALSE(f->zGeaendert);

    // Saved and opened again, the file asks for the new password.
    Schliessen();
    KUVRADaten::DateiSpeichern();
    // The answer has to be ready before the opening, because the password is asked for while the
    // file is being opened.
    rec->TextAntworten = {QStringLiteral("abcd")};
    ASSERT_TRUE(Oeffne(Lies(Pfad(QStringLiteral("Abitur 2029.kvd")))));
    EXPECT_EQ(rec->TextAnfragen.size(), 1);

    // With the password: the empty field is wrong; both new fields empty
    // remove it after the question.
    f = Oeffnen(&VorgabenProgramm::zToolPasswort);
    ASSERT_TRUE(f);
    s = f->SeitePasswort;
    s->TextFieldAltesPasswort->setFocus();
    QTest::keyClick(s->TextFieldAltesPasswort, Qt::Key_Tab);
    EXPECT_EQ(s->LabelFehler1->text(), "Das eingegebene Passwort ist nicht korrekt!");
    QTest::keyClicks(s->TextFieldAltesPasswort, QStringLiteral("abcd"));
    QTest::keyClick(s->TextFieldAltesPasswort, Qt::Key_Tab);
    ASSERT_TRUE(s->TextFieldNeuesPasswort->hasFocus());
    // Both new fields are still empty here. Moving on to the repetition is enough to mark the
    // window changed, which lets the removal of the password be saved.
    s->TextFieldWiederholung->setFocus();
    EXPECT_TRUE(f->zGeaendert);
    rec->Anfragen.clear();
    rec->Antworten = {DialogKnopf::Standard};
    Sichern(f);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    // Two empty new fields lead to a different question than a new password does, and the
    // confirmed answer leaves the keeper without a password.
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht, "Soll die Datei ohne Passwort gesichert werden?");
    EXPECT_TRUE(Security::Instanz().PasswortZeigen().isEmpty());
}

/*
 * Tests the marking dialog on two levels. The MarkDialogTest cases build the dialog themselves,
 * fill it with Eintragen, drive it with synthetic clicks and keys, and check the style copies, the
 * change flag, the enabled controls and painted pixels. The MarkierenTest cases open the designer
 * window and start its command, while a timer operates the dialog inside the nested event loop.
 * Both levels depend on the global KUVRADaten::APODaten: it must hold the wanted rule file before
 * a form is made, and the fixture puts the former value back afterwards.
 */
#include "support/DialogRecorder.h"
#include "support/Feldgrenze.h"
#include "support/OffeneFenster.h"

#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "forms/Formular.h"
#include "forms/FormularDruckdatei.h"
#include "rules/APODatei.h"
#include "rules/MarkDarstellung.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/forms/Formularbefehle.h"
#include "ui/forms/Formularfenster.h"
#include "ui/forms/MarkDialog.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// The marking-display dialog of the form designer: the form's styles split
// into subject and course markings, edited on copies through the controls,
// and written back by the designer when the dialog closes with a change.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace
{
// kGelb and kBlau are the colours stored in the two coloured styles below; kWeiss is what a cell
// shows where no marking colour applies. The pixel checks compare against these three.
const QColor kWeiss(255, 255, 255);
const QColor kGelb(0xFF, 0xCC, 0x00);
const QColor kBlau(0x99, 0xCC, 0xFF);

// The rule file's styles, in the order of their IDs as a form takes them
// over: course and subject markings interleaved.
//   0: course marking 1 "Leistungskurs": italic, "L" at the courses, blue;
//      its record also claims the subject side, which a course marking has not.
//   1: subject marking 3 "Abiturfach 3": shown at the subject with "A3" and at
//      the courses with "*", bold, yellow.
//   2: course marking 5 "schriftlich", plain.
//   3: subject marking 9 "Fachhochschulreife", plain.
std::shared_ptr<APODatei> Regeldatei()
{
    auto apo = std::make_shared<APODatei>();
    // The third constructor argument separates the kinds: false for a course marking, true for a
    // subject marking.
    auto lk = std::make_shared<MarkDarstellung>(1, QStringLiteral("Leistungskurs"), false);
    // Because these subject values are set, an empty subject side in the dialog shows that it is
    // suppressed for a course marking and not merely unset in the record.
    lk->FachDarstellen = true;
    lk->FachZeichenAnzeigen = true;
    lk->FachZeichen = QStringLiteral("F");
    lk->KurseDarstellen = true;
    lk->KursZeichenAnzeigen = true;
    lk->KursZeichen = QStringLiteral("L");
    lk->kursiv = true;
    lk->FarbeAnzeigen = true;
    lk->Farbe = kBlau;
    auto a3 = std::make_shared<MarkDarstellung>(3, QStringLiteral("Abiturfach 3"), true);
    a3->FachDarstellen = true;
    a3->FachZeichenAnzeigen = true;
    a3->FachZeichen = QStringLiteral("A3");
    a3->KurseDarstellen = true;
    a3->KursZeichenAnzeigen = true;
    a3->KursZeichen = QStringLiteral("*");
    a3->fett = true;
    a3->FarbeAnzeigen = true;
    a3->Farbe = kGelb;
    // The order of these four calls fixes positions 0 to 3 in the form. The expected order 1, 3,
    // 0, 2 after a replacing OK and the deletions by index further down count on it.
    apo->MarkDarstellungAnfuegen(lk);
    apo->MarkDarstellungAnfuegen(a3);
    apo->MarkDarstellungAnfuegen(std::make_shared<MarkDarstellung>(5, QStringLiteral("schriftlich"), false));
    apo->MarkDarstellungAnfuegen(std::make_shared<MarkDarstellung>(9, QStringLiteral("Fachhochschulreife"), true));
    return apo;
}

// Every field of a style in one text, for comparisons with a readable failure.
QString Stil(const MarkDarstellung& d)
{
    // The flags print as 0 or 1 and the colour as #rrggbb, without its alpha. "Abiturfach 3"
    // gives: 3 Abiturfach 3 F11'A3' K11'*' 1000 1:#ffcc00. The group of four is fett, kursiv,
    // unterstrichen, geklammert, in that order; one test replaces digits in this text, so a change
    // of format must be carried over there.
    return QStringLiteral("%1 %2 F%3%4'%5' K%6%7'%8' %9%10%11%12 %13:%14")
        .arg(d.ID)
        .arg(d.Bezeichnung)
        .arg(d.FachDarstellen)
        .arg(d.FachZeichenAnzeigen)
        .arg(d.FachZeichen)
        .arg(d.KurseDarstellen)
        .arg(d.KursZeichenAnzeigen)
        .arg(d.KursZeichen)
        .arg(d.fett)
        .arg(d.kursiv)
        .arg(d.unterstrichen)
        .arg(d.geklammert)
        .arg(d.FarbeAnzeigen)
        .arg(d.Farbe.name());
}

QStringList Stile(const Formular& f)
{
    QStringList s;
    // MarkDarstellungMax is the last valid index and not a count: 3 for four styles, -1 for none,
    // in which case the loop does not run.
    for (qint64 i = 0; i <= f.MarkDarstellungMax(); ++i)
        s << Stil(*f.MarkDarstellungZeigen(i));
    return s;
}

// Reads the name column as the list shows it, so a style with geklammert set would come back in
// brackets, as in "(Abiturfach 3)".
QStringList Namen(Listenfeld* liste)
{
    QStringList n;
    // Zeilenzahl is a true row count, unlike the form's MarkDarstellungMax, hence the strict
    // comparison.
    for (qint64 z = 0; z < liste->Modell()->Zeilenzahl(); ++z)
        n << liste->Modell()->Text(z, 2);
    return n;
}

// Puts the fixed rule file in place for each test and makes a form from it. Tests that need other
// styles replace APODaten and then make a new form, because a form already made keeps the styles
// it has.
class MarkDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The former rule file is saved before it is overwritten; the pointer is global, so
        // without the restore later tests in the same process would see this one.
        zAlt = KUVRADaten::APODaten;
        KUVRADaten::APODaten = Regeldatei();
        // Made only after the rule file is set, since the form takes over the styles from it.
        form = std::make_unique<Formular>(595, 842, nullptr);
    }
    void TearDown() override { KUVRADaten::APODaten = zAlt; }

    // The dialog filled from the form and shown, its window active.
    std::unique_ptr<MarkDialog> Zeigen()
    {
        auto d = std::make_unique<MarkDialog>();
        // Stands in for the interactive colour choice: it records the colour the dialog proposes
        // and answers with Farbwahl at once. It captures the fixture, so the dialog must not
        // outlive it.
        d->FarbeWaehlen = [this](const QColor& vorgabe) {
            Vorgaben << vorgabe;
            return Farbwahl;
        };
        d->Eintragen(*form);
        d->show();
        d->activateWindow();
        // The focus checks need an active window. This is an EXPECT because an ASSERT cannot be
        // used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }

    // Clicks the middle of the name cell, the way a user selects a row. With Qt::ControlModifier
    // on the selected row it takes the selection away.
    static void Klick(Listenfeld* liste, qint64 zeile, Qt::KeyboardModifiers tasten = {})
    {
        const QRect r = liste->ZellRechteck(zeile, 2);
        // An empty rectangle means there is no cell to hit. The ASSERT leaves only this helper;
        // the calling test goes on with the failure recorded.
        ASSERT_FALSE(r.isEmpty()) << "row " << zeile;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten, r.center());
    }

    // The seventeen style controls, in the order the window lays them out.
    static QList<QWidget*> Stilsteuerelemente(const MarkDialog& d)
    {
        // The order gives the digits of Aktiv their meaning: three for the display group, three
        // for the subject character, three for the course character, five for the style group,
        // three for the colour. A selected course marking reads 101 000 111 11111 111, written
        // without gaps: only the Fach box and the subject character are off.
        return {d.GroupDarstellung(), d.CheckFach(),     d.CheckKurse(),         d.FGroupZeichen(), d.FCheckZeichen(),
                d.FEditZeichen(),     d.KGroupZeichen(), d.KCheckZeichen(),      d.KEditZeichen(),  d.GroupStil(),
                d.Checkfett(),        d.CheckKursiv(),   d.CheckUnterstrichen(), d.CheckKlammer(),  d.GroupFarbe(),
                d.Checkfarbe(),       d.Farbe()};
    }
    static QString Aktiv(const MarkDialog& d)
    {
        // One digit per control keeps a failure readable: the position of the differing digit
        // names the control.
        QString s;
        for (QWidget* w : Stilsteuerelemente(d))
            s += w->isEnabled() ? '1' : '0';
        return s;
    }
    // What the style controls show: the ten boxes as 0/1 and the two fields.
    static QString Anzeige(const MarkDialog& d)
    {
        // The digits run Fach, Kurse, Fachzeichen, Kurszeichen, fett, kursiv, unterstrichen,
        // geklammert, Farbe. "Abiturfach 3" therefore reads 111110001 'A3' '*': both places, both
        // characters, bold and colour on, the other three off.
        QString s;
        for (QCheckBox* k : {d.CheckFach(), d.CheckKurse(), d.FCheckZeichen(), d.KCheckZeichen(), d.Checkfett(),
                             d.CheckKursiv(), d.CheckUnterstrichen(), d.CheckKlammer(), d.Checkfarbe()})
            s += k->isChecked() ? '1' : '0';
        return s + QStringLiteral(" '%1' '%2'").arg(d.FEditZeichen()->text(), d.KEditZeichen()->text());
    }

    // Source of the styles for Zeigen; the dialog must leave it untouched, which several tests
    // verify through Stile.
    std::unique_ptr<Formular> form;
    // The colours proposed to FarbeWaehlen, one entry per call, so its size also tells how often
    // the choice was opened.
    QList<QColor> Vorgaben;
    // The answer to the next colour choice. Empty, as it starts in each test, means the user
    // cancelled.
    std::optional<QColor> Farbwahl;
    DialogRecorderGuard Rec;

private:
    // The rule file that was set before the test, held so that TearDown can put it back.
    std::shared_ptr<APODatei> zAlt;
};
} // namespace

// Pins down the fixed layout in its opening state: no row is selected yet, so the style controls
// are disabled while the two lists and the two buttons can be used.
TEST_F(MarkDialogTest, DasFensterHatTitelGroesseUndSteuerelementeAnIhremPlatz)
{
    const auto d = Zeigen();
    EXPECT_EQ(d->windowTitle(), QStringLiteral(" Markierungen"));
    EXPECT_EQ(d->size(), QSize(578, 438));
    EXPECT_EQ(d->minimumSize(), d->maximumSize()) << "the window cannot be resized";
    EXPECT_TRUE(d->isModal());
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(d->PushOK()->isDefault());

    // One row per control, in window coordinates. An empty text stands both for a box without
    // caption and for a widget that has no caption at all, such as a list or an edit field.
    const struct
    {
        QWidget* w;
        const char* name;
        QRect ort; // window coordinates
        QString text;
        bool aktiv;
    } faelle[] = {
        {d->FachMarkListe(), "FachMarkListe", {20, 20, 370, 160}, {}, true},
        {d->GroupDarstellung(), "GroupDarstellung", {408, 16, 150, 55}, "Darstellung", false},
        {d->CheckFach(), "CheckFach", {418, 41, 62, 20}, "Fach", false},
        {d->CheckKurse(), "CheckKurse", {491, 41, 62, 20}, "Kurse", false},
        {d->FGroupZeichen(), "FGroupZeichen", {408, 76, 150, 55}, "Fachzeichen", false},
        {d->FCheckZeichen(), "FCheckZeichen", {418, 102, 20, 20}, {}, false},
        {d->FEditZeichen(), "FEditZeichen", {449, 102, 50, 21}, {}, false},
        {d->KGroupZeichen(), "KGroupZeichen", {408, 136, 150, 55}, "Kurszeichen", false},
        {d->KCheckZeichen(), "KCheckZeichen", {418, 162, 20, 20}, {}, false},
        {d->KEditZeichen(), "KEditZeichen", {449, 162, 30, 21}, {}, false},
        {d->GroupStil(), "GroupStil", {408, 196, 150, 123}, "Stil", false},
        {d->Checkfett(), "Checkfett", {418, 217, 120, 20}, "fett", false},
        {d->CheckKursiv(), "CheckKursiv", {418, 242, 120, 20}, "kursiv", false},
        {d->CheckUnterstrichen(), "CheckUnterstrichen", {418, 267, 120, 20}, "unterstrichen", false},
        {d->CheckKlammer(), "CheckKlammer", {418, 292, 120, 20}, "geklammert", false},
        {d->GroupFarbe(), "GroupFarbe", {408, 323, 150, 51}, "Farbe", false},
        {d->Checkfarbe(), "Checkfarbe", {418, 349, 20, 20}, {}, false},
        {d->Farbe(), "Farbe", {445, 349, 108, 20}, {}, false},
        {d->KursMarkListe(), "KursMarkListe", {20, 192, 370, 182}, {}, true},
        {d->PushOK(), "PushOK", {468, 398, 90, 20}, "OK", true},
        {d->PushAbbrechen(), "PushAbbrechen", {362, 398, 90, 20}, "Abbrechen", true},
    };
    // The comparison uses the family the design helper yields and not the bare name, so both sides
    // come from the same font setup.
    const QString arial = Entwurf::Schrift(QStringLiteral("Arial"), 12).family();
    for (const auto& f : faelle) {
        ASSERT_NE(f.w, nullptr) << f.name;
        EXPECT_EQ(f.w->objectName(), QString::fromLatin1(f.name));
        // mapTo converts to dialog coordinates, so the check holds whether a control sits directly
        // in the window or inside a group box.
        EXPECT_EQ(QRect(f.w->mapTo(d.get(), QPoint(0, 0)), f.w->size()), f.ort) << f.name;
        EXPECT_EQ(f.w->isEnabled(), f.aktiv) << f.name;
        QString text;
        // The group box is asked first because it is not a button. Push buttons and check boxes
        // share QAbstractButton; for the remaining widgets the text stays empty and must match an
        // empty table entry.
        if (auto* g = qobject_cast<QGroupBox*>(f.w))
            text = g->title();
        else if (auto* k = qobject_cast<QAbstractButton*>(f.w))
            text = k->text();
        EXPECT_EQ(text, f.text) << f.name;
        // Group captions and the boxes without caption are in Arial, the rest
        // in the system font.
        const bool inArial = qobject_cast<QGroupBox*>(f.w) || (qobject_cast<QCheckBox*>(f.w) && f.text.isEmpty());
        if (f.w != d->Farbe()) {
            EXPECT_EQ(f.w->font().family() == arial, inArial) << f.name << " " << f.w->font().family().toStdString();
        }
    }
    EXPECT_EQ(d->KEditZeichen()->maxLength(), 1);
    // The subject character field is not limited to a small number of characters. Its limit of 255
    // counts bytes, so it cannot come from maxLength and has a test of its own below.
    EXPECT_GT(d->FEditZeichen()->maxLength(), 1000);
    // Without a focus policy a click on the colour field leaves the keyboard focus where it was,
    // so the list the user works in stays the current one.
    EXPECT_EQ(d->Farbe()->focusPolicy(), Qt::NoFocus);
}

// Fills the dialog from forms with mixed, one-sided and no styles, and checks the split, the
// independence of the copies and the neutral state after filling. The dialog is never shown here;
// Eintragen must work without that.
TEST_F(MarkDialogTest, EintragenTeiltDieKopienInFachUndKursmarkierungen)
{
    const struct
    {
        const char* name;
        std::function<void(APODatei&)> regeln; // changes the rule file before the form is made
        QStringList fach, kurs;
    } faelle[] = {
        {"interleaved", [](APODatei&) {}, {"Abiturfach 3", "Fachhochschulreife"}, {"Leistungskurs", "schriftlich"}},
        {"course markings only",
         [](APODatei& a) {
             // Deletes from the back: the subject markings sit at 1 and 3, and removing 1 first
             // would move the other one to 2.
             a.MarkDarstellungLoeschen(3);
             a.MarkDarstellungLoeschen(1);
         },
         {},
         {"Leistungskurs", "schriftlich"}},
        {"no styles",
         [](APODatei& a) {
             // Removes the front style until the last index has dropped to -1, which means empty.
             while (a.MarkDarstellungMax() >= 0)
                 a.MarkDarstellungLoeschen(0);
         },
         {},
         {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto apo = Regeldatei();
        f.regeln(*apo);
        // The order matters: the changed rule file first, then the form that reads it.
        KUVRADaten::APODaten = apo;
        form = std::make_unique<Formular>(595, 842, nullptr);
        const QStringList vorher = Stile(*form);
        MarkDialog d;
        // A model fault (a reset that leaves stale rows, a bad index) ends the test.
        QAbstractItemModelTester fach(d.FachMarkListe()->Modell(),
                                      QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Both testers are attached before the first fill, so they watch the models through both
        // of the following resets.
        QAbstractItemModelTester kurs(d.KursMarkListe()->Modell(),
                                      QAbstractItemModelTester::FailureReportingMode::Fatal);
        d.Eintragen(*form);
        // The second call must replace the first filling. If it appended, the names would appear
        // twice and the sizes would add up to 8 instead of 4 in the interleaved case.
        d.Eintragen(*form);
        EXPECT_EQ(Namen(d.FachMarkListe()), f.fach);
        EXPECT_EQ(Namen(d.KursMarkListe()), f.kurs);
        ASSERT_EQ(d.FachDarstellung.size() + d.KursDarstellung.size(), form->MarkDarstellungMax() + 1);
        for (const auto& kopie : d.FachDarstellung + d.KursDarstellung)
            for (qint64 i = 0; i <= form->MarkDarstellungMax(); ++i)
                EXPECT_NE(kopie, form->MarkDarstellungZeigen(i)) << "the dialog works on copies";
        // With nothing selected the subject list counts as the current one; filling is no edit, so
        // the change flag stays off.
        EXPECT_TRUE(d.FachlisteIstAktuell);
        EXPECT_FALSE(d.DarstellungGeaendert);
        EXPECT_EQ(d.FachMarkListe()->AusgewaehlteZeile(), -1);
        EXPECT_EQ(d.KursMarkListe()->AusgewaehlteZeile(), -1);
        EXPECT_EQ(Aktiv(d), QStringLiteral("00000000000000000"));
        EXPECT_EQ(Stile(*form), vorher);
    }
}

// Reads the preview from the painted pixels: a dot for the selected row, the marking colour behind
// the name and the course character, and the texts after formatting.
TEST_F(MarkDialogTest, DieZeilenZeigenDieVorschauOhneMarkierungDerListe)
{
    const auto d = Zeigen();
    // The subject list's first row is "Abiturfach 3", the course list's "Leistungskurs".
    Klick(d->FachMarkListe(), 0);
    // Takes one pixel at an offset from the cell's corner. The default 2,2 lies near the edge,
    // where the background is expected and not the text; 6,8 hits the dot in column 0. Cell
    // coordinates are used as image pixels, which assumes a device pixel ratio of 1.
    const auto farbe = [](Listenfeld* l, qint64 zeile, qint64 spalte, QPoint ecke = {2, 2}) {
        const QImage bild = l->viewport()->grab().toImage();
        return QColor(bild.pixel(l->ZellRechteck(zeile, spalte).topLeft() + ecke));
    };
    const struct
    {
        const char* fall;
        // Runs before the pixels are read. All cases share one dialog, so their changes add up and
        // the order of the rows matters: the fourth case has to switch the colour on again because
        // the third switched it off.
        std::function<void(MarkDialog&)> vorher;
        bool fachliste;
        qint64 zeile;
        QColor punkt, name, kurszeichen; // column 0 at the dot, columns 2 and 3
    } faelle[] = {
        {"selected subject row: blue dot, colour behind name and course character", [](MarkDialog&) {}, true, 0,
         QColor(0, 0, 255), kGelb, kGelb},
        {"unselected subject row: no dot, white cells", [](MarkDialog&) {}, true, 1, kWeiss, kWeiss, kWeiss},
        {"colour not applied: white cells",
         [](MarkDialog& m) {
             // The field is written directly into the copy, past the controls, so the row must be
             // brought up to date by hand with ZeigeFachDarstellung.
             m.FachDarstellung[0]->FarbeAnzeigen = false;
             m.ZeigeFachDarstellung(0);
         },
         true, 0, QColor(0, 0, 255), kWeiss, kWeiss},
        {"colour on, not shown at the subject: only the course character",
         [](MarkDialog& m) {
             // Separates the two conditions: with FarbeAnzeigen on and FachDarstellen off the name
             // cell turns white, while the course character cell keeps its yellow.
             m.FachDarstellung[0]->FarbeAnzeigen = true;
             m.FachDarstellung[0]->FachDarstellen = false;
             m.ZeigeFachDarstellung(0);
         },
         true, 0, QColor(0, 0, 255), kWeiss, kGelb},
        {"unselected course row: never a colour behind the name", [](MarkDialog&) {}, false, 0, kWeiss, kWeiss, kBlau},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        f.vorher(*d);
        Listenfeld* l = f.fachliste ? d->FachMarkListe() : d->KursMarkListe();
        QCoreApplication::processEvents();
        // Compares colour names and not QColor objects, so a failure prints #rrggbb values.
        EXPECT_EQ(farbe(l, f.zeile, 0, {6, 8}).name(), f.punkt.name());
        EXPECT_EQ(farbe(l, f.zeile, 2).name(), f.name.name());
        EXPECT_EQ(farbe(l, f.zeile, 3).name(), f.kurszeichen.name());
    }
    // The course list marks its selected row in red, and its cells keep
    // their preview colours: the list draws no highlight.
    Klick(d->KursMarkListe(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(farbe(d->KursMarkListe(), 0, 0, {6, 8}).name(), QColor(255, 0, 0).name());
    EXPECT_EQ(farbe(d->KursMarkListe(), 0, 2).name(), kWeiss.name());
    EXPECT_EQ(farbe(d->KursMarkListe(), 0, 3).name(), kBlau.name());
    EXPECT_EQ(farbe(d->FachMarkListe(), 0, 0, {6, 8}).name(), kWeiss.name()) << "the blue dot is gone";

    // The texts: the course character bracketed and centred, the subject
    // side of a course marking never shown.
    d->FachDarstellung[0]->geklammert = true;
    // Undoes the last change of the table above, which had switched the subject side off. The
    // expected "A3" in column 1 is the text with it on.
    d->FachDarstellung[0]->FachDarstellen = true;
    d->ZeigeFachDarstellung(0);
    const ListenModell& fach = *d->FachMarkListe()->Modell();
    const ListenModell& kurs = *d->KursMarkListe()->Modell();
    // The brackets go around the name and the course character but not around the subject
    // character in column 1.
    EXPECT_EQ(QStringList({fach.Text(0, 1), fach.Text(0, 2), fach.Text(0, 3)}),
              QStringList({"A3", "(Abiturfach 3)", "(*)"}));
    // Column 1 is empty although the record of this course marking holds "F" with both subject
    // flags set.
    EXPECT_EQ(QStringList({kurs.Text(0, 1), kurs.Text(0, 2), kurs.Text(0, 3)}),
              QStringList({"", "Leistungskurs", "L"}));
    EXPECT_EQ(fach.SpalteBeschreibung(3).Ausrichtung, Qt::AlignCenter);
}

// Follows the selection from one list to the other, to none and back. At each stop it checks which
// controls are enabled and what they show, and at the end that none of this wrote into a style.
TEST_F(MarkDialogTest, DieAuswahlSchaltetDieSteuerelementeUndZeigtDenStil)
{
    const auto d = Zeigen();
    Klick(d->FachMarkListe(), 0);
    EXPECT_TRUE(d->FachlisteIstAktuell);
    EXPECT_EQ(Aktiv(*d), QStringLiteral("11111111111111111"));
    EXPECT_EQ(Anzeige(*d), QStringLiteral("111110001 'A3' '*'"));

    // A course marking: the subject side is off, whatever its record says.
    Klick(d->KursMarkListe(), 0);
    EXPECT_FALSE(d->FachlisteIstAktuell);
    EXPECT_EQ(d->FachMarkListe()->AusgewaehlteZeile(), -1);
    EXPECT_EQ(d->KursMarkListe()->AusgewaehlteZeile(), 0);
    EXPECT_EQ(Aktiv(*d), QStringLiteral("10100011111111111"));
    // Fach and Fachzeichen read 0 and the subject field is empty although the record has them set;
    // Kurse, Kurszeichen, kursiv and Farbe come through as 1.
    EXPECT_EQ(Anzeige(*d), QStringLiteral("010101001 '' 'L'"));

    // Deselecting clears and disables everything and writes nothing.
    Klick(d->KursMarkListe(), 0, Qt::ControlModifier);
    EXPECT_EQ(d->KursMarkListe()->AusgewaehlteZeile(), -1);
    EXPECT_EQ(Aktiv(*d), QStringLiteral("00000000000000000"));
    EXPECT_EQ(Anzeige(*d), QStringLiteral("000000000 '' ''"));

    // Back to the subject list.
    Klick(d->FachMarkListe(), 1);
    // Row 1 is the plain "Fachhochschulreife". It shows the same zeros and empty fields as no
    // selection at all, so only the enabled state tells the two apart.
    EXPECT_TRUE(d->FachlisteIstAktuell);
    EXPECT_EQ(Aktiv(*d), QStringLiteral("11111111111111111"));
    EXPECT_EQ(Anzeige(*d), QStringLiteral("000000000 '' ''"));

    EXPECT_FALSE(d->DarstellungGeaendert) << "showing a style is no edit";
    // A second dialog filled from the same form serves as the reference. If filling or clearing
    // the controls had written back, for example an unchecked box into the style just left, the
    // copies would differ here.
    MarkDialog frisch;
    frisch.Eintragen(*form);
    for (qint64 i = 0; i < d->FachDarstellung.size(); ++i)
        EXPECT_EQ(Stil(*d->FachDarstellung[i]), Stil(*frisch.FachDarstellung[i]));
    for (qint64 i = 0; i < d->KursDarstellung.size(); ++i)
        EXPECT_EQ(Stil(*d->KursDarstellung[i]), Stil(*frisch.KursDarstellung[i]));
}

// Runs each check box against both lists: one click must flip exactly the bound field of the
// selected copy, set the change flag and redraw that row, while the other list and the form stay
// as they are.
TEST_F(MarkDialogTest, JedesKaestchenSchreibtSeinFeldInDenStilDerAktuellenListe)
{
    const struct
    {
        const char* name;
        // A pointer to the accessor and a pointer to the data member pair each box with its field,
        // so one loop body serves the whole table.
        QCheckBox* (MarkDialog::*kasten)() const;
        bool MarkDarstellung::*feld;
        bool auchKurs; // also edits a course marking's style
    } faelle[] = {
        {"Fach", &MarkDialog::CheckFach, &MarkDarstellung::FachDarstellen, false},
        {"Kurse", &MarkDialog::CheckKurse, &MarkDarstellung::KurseDarstellen, true},
        {"Fachzeichen", &MarkDialog::FCheckZeichen, &MarkDarstellung::FachZeichenAnzeigen, false},
        {"Kurszeichen", &MarkDialog::KCheckZeichen, &MarkDarstellung::KursZeichenAnzeigen, true},
        {"fett", &MarkDialog::Checkfett, &MarkDarstellung::fett, true},
        {"kursiv", &MarkDialog::CheckKursiv, &MarkDarstellung::kursiv, true},
        {"unterstrichen", &MarkDialog::CheckUnterstrichen, &MarkDarstellung::unterstrichen, true},
        {"geklammert", &MarkDialog::CheckKlammer, &MarkDarstellung::geklammert, true},
        {"Farbe", &MarkDialog::Checkfarbe, &MarkDarstellung::FarbeAnzeigen, true},
    };
    for (const auto& f : faelle) {
        for (const bool fachliste : {true, false}) {
            // The two subject boxes are disabled for a course marking, so there is nothing to
            // click.
            if (!fachliste && !f.auchKurs)
                continue;
            SCOPED_TRACE(std::string(f.name) + (fachliste ? " on a subject marking" : " on a course marking"));
            const QStringList vorher = Stile(*form);
            // A new dialog for each round, so that the change flag starts off and no earlier edit
            // carries over.
            const auto d = Zeigen();
            Listenfeld* liste = fachliste ? d->FachMarkListe() : d->KursMarkListe();
            Listenfeld* andere = fachliste ? d->KursMarkListe() : d->FachMarkListe();
            Klick(liste, 1);
            // A reference to the copy the dialog works on. It shows the click's effect directly,
            // without reading the style again.
            const MarkDarstellung& stil = *(fachliste ? d->FachDarstellung : d->KursDarstellung)[1];
            const bool alt = stil.*f.feld;
            // The spies are set up after the row was selected, so redraws caused by the selection
            // itself are not counted.
            QSignalSpy zeile(liste->Modell(), &QAbstractItemModel::dataChanged);
            QSignalSpy anderezeile(andere->Modell(), &QAbstractItemModel::dataChanged);
            QCheckBox* k = ((*d).*f.kasten)();
            ASSERT_TRUE(k->isEnabled());
            // Aims at the indicator near the left edge. A check box reacts only over its indicator
            // and caption, so the middle of a wide box could miss.
            QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(8, k->height() / 2));
            EXPECT_EQ(stil.*f.feld, !alt);
            EXPECT_TRUE(d->DarstellungGeaendert);
            ASSERT_FALSE(zeile.isEmpty()) << "the row is redrawn";
            // The first argument of dataChanged is the top left index; its row must be the
            // selected one.
            EXPECT_EQ(zeile.last().at(0).toModelIndex().row(), 1);
            EXPECT_TRUE(anderezeile.isEmpty());
            EXPECT_EQ(Stile(*form), vorher) << "the form is not touched";
        }
    }
}

// Builds the state in which a subject row is selected while the course list is the current one.
// Edits must then reach neither the subject copy nor the change flag.
TEST_F(MarkDialogTest, DieFachseiteBleibtBeiAktuellerKurslisteUnberuehrt)
{
    const auto d = Zeigen();
    Klick(d->FachMarkListe(), 0);
    // The course list takes the focus (and the subject row its selection)
    // without a row of its own.
    d->KursMarkListe()->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    ASSERT_FALSE(d->FachlisteIstAktuell);
    // Selecting from code does not move the focus, so the course list stays current although the
    // subject list now has a selected row.
    d->FachMarkListe()->ZeileAuswaehlen(0);
    // setChecked and setText also take effect on a disabled control, so this covers changes that
    // mouse and keyboard may not be able to cause.
    d->CheckFach()->setChecked(!d->CheckFach()->isChecked());
    d->KEditZeichen()->setText(QStringLiteral("x"));
    EXPECT_TRUE(d->FachDarstellung[0]->FachDarstellen);
    EXPECT_EQ(d->FachDarstellung[0]->KursZeichen, QStringLiteral("*"));
    EXPECT_FALSE(d->DarstellungGeaendert);
}

// Types into both character fields and follows the text into the selected copy, including the
// length limit, clearing the field and switching to the other list.
TEST_F(MarkDialogTest, DieZeichenfelderSchreibenIhrenText)
{
    const auto d = Zeigen();
    Klick(d->FachMarkListe(), 1);
    const MarkDarstellung& fach = *d->FachDarstellung[1];
    // The field takes one character, so "b" is dropped and "a" remains in the field and in the
    // copy.
    QTest::keyClicks(d->KEditZeichen(), QStringLiteral("ab"));
    EXPECT_EQ(d->KEditZeichen()->text(), QStringLiteral("a"));
    EXPECT_EQ(fach.KursZeichen, QStringLiteral("a")) << "a subject marking's course character";
    QTest::keyClicks(d->FEditZeichen(), QStringLiteral("xyz"));
    EXPECT_EQ(fach.FachZeichen, QStringLiteral("xyz"));
    EXPECT_TRUE(d->DarstellungGeaendert);
    EXPECT_EQ(d->FachMarkListe()->Modell()->Text(1, 2), QStringLiteral("Fachhochschulreife"));
    d->FEditZeichen()->selectAll();
    QTest::keyClick(d->FEditZeichen(), Qt::Key_Backspace);
    // Clearing the field is an edit as well: the copy must end with an empty text and not keep the
    // last character.
    EXPECT_EQ(fach.FachZeichen, QString());

    Klick(d->KursMarkListe(), 1);
    QTest::keyClicks(d->KEditZeichen(), QStringLiteral("S"));
    EXPECT_EQ(d->KursDarstellung[1]->KursZeichen, QStringLiteral("S"));
    // The later edit went to the selected course marking; the subject marking edited before keeps
    // its own character.
    EXPECT_EQ(fach.KursZeichen, QStringLiteral("a"));
}

// Tab moves between a list and its character field or between the two fields, and stays put where
// the target is not available.
TEST_F(MarkDialogTest, TabFuehrtNurZwischenListeUndZeichenfeldern)
{
    const struct
    {
        const char* fall;
        bool fachliste; // the list that takes the focus first
        bool auswahl;   // its row 0 is selected
        // Plain function pointers suffice because the lambdas capture nothing. Their explicit
        // return type is needed, as the accessors return different widget types.
        QWidget* (*start)(const MarkDialog&);
        QWidget* (*ziel)(const MarkDialog&);
    } faelle[] = {
        {"subject list to its character field", true, true,
         [](const MarkDialog& d) -> QWidget* { return d.FachMarkListe(); },
         [](const MarkDialog& d) -> QWidget* { return d.FEditZeichen(); }},
        {"course list to the course character field", false, true,
         [](const MarkDialog& d) -> QWidget* { return d.KursMarkListe(); },
         [](const MarkDialog& d) -> QWidget* { return d.KEditZeichen(); }},
        {"subject list without a selected row stays", true, false,
         [](const MarkDialog& d) -> QWidget* { return d.FachMarkListe(); },
         [](const MarkDialog& d) -> QWidget* { return d.FachMarkListe(); }},
        {"subject character to course character", true, true,
         [](const MarkDialog& d) -> QWidget* { return d.FEditZeichen(); },
         [](const MarkDialog& d) -> QWidget* { return d.KEditZeichen(); }},
        {"course character back to subject character", true, true,
         [](const MarkDialog& d) -> QWidget* { return d.KEditZeichen(); },
         [](const MarkDialog& d) -> QWidget* { return d.FEditZeichen(); }},
        {"course character stays while the course list is current", false, true,
         [](const MarkDialog& d) -> QWidget* { return d.KEditZeichen(); },
         [](const MarkDialog& d) -> QWidget* { return d.KEditZeichen(); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const auto d = Zeigen();
        Listenfeld* liste = f.fachliste ? d->FachMarkListe() : d->KursMarkListe();
        // Without a click the list only gets the focus, which makes it current but leaves it
        // without a selected row.
        if (f.auswahl)
            Klick(liste, 0);
        else
            liste->setFocus(Qt::MouseFocusReason);
        QWidget* start = f.start(*d);
        start->setFocus(Qt::OtherFocusReason);
        // A disabled widget cannot take the focus. Without this check the Tab below could start
        // from another place and still seem to end at the right one.
        ASSERT_EQ(QApplication::focusWidget(), start);
        QTest::keyClick(start, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), f.ziel(*d))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        // Tab must move the focus or do nothing, never arrive as a character in a field.
        EXPECT_FALSE(d->FEditZeichen()->text().contains('\t'));
        EXPECT_FALSE(d->KEditZeichen()->text().contains('\t'));
    }
}

// Checks the painted colour field and the choice it opens, first cancelled and then answered with
// a colour that is partly transparent.
TEST_F(MarkDialogTest, DasFarbfeldZeigtUndWaehltDieFarbe)
{
    const auto d = Zeigen();
    // Reads two pixels of the 108 by 20 field: the corner for the frame and 54,10 for the middle.
    const auto inneres = [&d] {
        const QImage bild = d->Farbe()->grab().toImage();
        return std::pair {QColor(bild.pixel(0, 0)).name(), QColor(bild.pixel(54, 10)).name()};
    };
    EXPECT_EQ(inneres(), std::pair(QColor(0, 0, 0).name(), kWeiss.name())) << "no selected row: white inside";

    Klick(d->KursMarkListe(), 0);
    EXPECT_EQ(inneres().second, kBlau.name());

    // Cancelled: nothing changes.
    QTest::mouseClick(d->Farbe(), Qt::LeftButton, {}, QPoint(50, 10));
    // Farbwahl is still empty, so the choice counts as cancelled. It was opened exactly once and
    // was offered the colour of the selected style.
    ASSERT_EQ(Vorgaben.size(), 1);
    EXPECT_EQ(Vorgaben.at(0).name(), kBlau.name());
    EXPECT_EQ(d->KursDarstellung[0]->Farbe.name(), kBlau.name());
    EXPECT_FALSE(d->DarstellungGeaendert);

    // Chosen while the colour is not applied: stored opaque, the box stays off.
    Klick(d->KursMarkListe(), 1);
    ASSERT_FALSE(d->Checkfarbe()->isChecked());
    // The alpha of 0x80 must not survive. QColor equality includes the alpha, so the comparison
    // with an opaque colour below proves that it was dropped.
    Farbwahl = QColor(0x12, 0x34, 0x56, 0x80);
    QTest::mouseClick(d->Farbe(), Qt::LeftButton, {}, QPoint(50, 10));
    const MarkDarstellung& stil = *d->KursDarstellung[1];
    EXPECT_EQ(stil.Farbe, QColor(0x12, 0x34, 0x56));
    // Choosing a colour and applying it are separate: the style gets the new value, but the flag
    // and its box stay off.
    EXPECT_FALSE(stil.FarbeAnzeigen);
    EXPECT_FALSE(d->Checkfarbe()->isChecked());
    EXPECT_TRUE(d->DarstellungGeaendert);
    QCoreApplication::processEvents();
    EXPECT_EQ(inneres().second, QColor(0x12, 0x34, 0x56).name());
}

namespace
{
// The designer window through "Ablage › Formulare", whose form takes the
// rule file's styles; its marking command runs the dialog modally, which
// the test drives from inside the dialog's event loop.
class MarkierenTest : public MarkDialogTest
{
protected:
    // The base part runs first, so the rule file is in place before any designer window makes its
    // form.
    void SetUp() override
    {
        MarkDialogTest::SetUp();
        Nachrichtenzentrum::Init();
        Formularbefehle::Binden();
    }
    void TearDown() override
    {
        // Clears the change flag of each form still open, also after a test that stopped early, so
        // that the windows are closed without an unsaved change.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Formularfenster*>(w); f && f->AktuellesFormular())
                f->AktuellesFormular()->Geaendert = false;
        Nachrichtenzentrum::RegistrierteFensterSchliessen();
        // No event loop runs between tests, so windows marked for deletion are destroyed here,
        // before the base part puts the former rule file back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MarkDialogTest::TearDown();
    }

    // Opens a designer window through its menu command. The result can be null, so callers check
    // it before use.
    Formularfenster* Oeffnen() { return NeuesFenster<Formularfenster>(QStringLiteral("AblageFormular")); }

    // Runs the command; schritte works in the shown dialog and must close it.
    // A dialog left open is cancelled, so a failing test cannot hang.
    static void Markieren(Formularfenster& fenster, std::function<void(MarkDialog&)> schritte)
    {
        bool gesehen = false;
        // The command below blocks until the dialog is closed, so the steps cannot follow it in
        // the code. A timer started beforehand fires inside the dialog's event loop and runs them
        // there.
        auto* suche = new QTimer;
        suche->setInterval(10);
        int versuche = 0;
        // Captures the locals by reference, which holds because the command returns before this
        // function ends. The timer pointer is captured by value, and the connection ends with the
        // timer.
        QObject::connect(suche, &QTimer::timeout, [&, suche] {
            auto* d = qobject_cast<MarkDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) {
                // Gives up after 300 tries at 10 ms, about three seconds, so the timer does not
                // run on if no dialog appears.
                if (++versuche > 300)
                    suche->stop();
                return;
            }
            // Stopped before the steps run: waiting and processing events below would otherwise
            // let the timer fire again and start the steps a second time.
            suche->stop();
            gesehen = true;
            EXPECT_EQ(d->parentWidget(), nullptr);
            // The steps click into the lists: they need the dialog laid out
            // and on screen, which a busy machine may not have done yet.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
            QCoreApplication::processEvents();
            schritte(*d);
            // The steps may already have closed the dialog; only one still open is rejected, so
            // that the blocked command can return.
            if (d->isVisible())
                d->reject();
        });
        suche->start();
        fenster.MarkierungenBearbeiten();
        delete suche;
        // Without this check a command that opened no dialog would pass unnoticed, since the
        // checks inside the steps would never run.
        EXPECT_TRUE(gesehen) << "the dialog was shown";
    }
};
} // namespace

// Runs the command with each way of closing. Only a change confirmed by OK or Return puts the
// dialog's copies into the form, subject markings first; in the other cases the form keeps its own
// style objects.
TEST_F(MarkierenTest, NurEineAenderungMitOKErsetztDieStileFachstileZuerst)
{
    const auto kursivSchalten = [](MarkDialog& d) {
        Klick(d.KursMarkListe(), 1);
        QTest::mouseClick(d.CheckKursiv(), Qt::LeftButton, {}, QPoint(8, 10));
    };
    const auto ok = [](MarkDialog& d) { QTest::mouseClick(d.PushOK(), Qt::LeftButton); };
    const auto abbrechen = [](MarkDialog& d) { QTest::mouseClick(d.PushAbbrechen(), Qt::LeftButton); };
    // Return goes to the focused widget, or to the dialog if there is none, and is expected to
    // reach OK as the default button.
    const auto eingabe = [](MarkDialog& d) { QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Return); };
    const auto escape = [](MarkDialog& d) { QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Escape); };
    const struct
    {
        const char* fall;
        std::function<void(MarkDialog&)> aendern, schliessen;
        bool ersetzt;
    } faelle[] = {
        {"OK without a change", [](MarkDialog&) {}, ok, false},
        {"a change and Abbrechen", kursivSchalten, abbrechen, false},
        {"a change and Escape", kursivSchalten, escape, false},
        {"a change and OK", kursivSchalten, ok, true},
        {"a change and Return", kursivSchalten, eingabe, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Formularfenster* fenster = Oeffnen();
        ASSERT_NE(fenster, nullptr);
        Formular& form = *fenster->AktuellesFormular();
        // Cleared so that a set flag after the command can only come from the command.
        form.Geaendert = false;
        // Holds the old style objects themselves. Keeping them alive also means that a new object
        // cannot reuse an old address and pass as the same one.
        std::vector<MarkDarstellungPtr> alt;
        for (qint64 i = 0; i <= form.MarkDarstellungMax(); ++i)
            alt.push_back(form.MarkDarstellungZeigen(i));
        const QStringList vorher = Stile(form);
        QList<MarkDarstellungPtr> kopien;
        Markieren(*fenster, [&](MarkDialog& d) {
            f.aendern(d);
            // Taken after the edit and before closing, in the order the form must have afterwards:
            // subject copies, then course copies.
            kopien = d.FachDarstellung + d.KursDarstellung;
            f.schliessen(d);
            EXPECT_FALSE(d.isVisible()) << "the dialog closed";
        });
        EXPECT_TRUE(form.Geaendert) << "the command marks the form changed in every case";
        ASSERT_EQ(form.MarkDarstellungMax(), 3);
        for (qint64 i = 0; i <= 3; ++i) {
            // Compares pointers, not contents: after a replacement the form holds the very objects
            // the dialog edited, otherwise the very ones it had before.
            if (f.ersetzt)
                EXPECT_EQ(form.MarkDarstellungZeigen(i), kopien.at(i)) << "position " << i;
            else
                EXPECT_EQ(form.MarkDarstellungZeigen(i), alt.at(size_t(i))) << "position " << i;
        }
        if (!f.ersetzt) {
            EXPECT_EQ(Stile(form), vorher);
        } else {
            // The old positions in their new order: the subject markings 1 and 3, then the course
            // markings 0 and 2.
            QStringList erwartet = {vorher.at(1), vorher.at(3), vorher.at(0), vorher.at(2)};
            // The edited "schriftlich" has moved from position 2 to 3. Its style digits go from
            // 0000 to 0100, the second digit being kursiv.
            erwartet[3].replace(QStringLiteral("schriftlich F00'' K00'' 0000"),
                                QStringLiteral("schriftlich F00'' K00'' 0100"));
            EXPECT_EQ(Stile(form), erwartet);
        }
        // Opened again, the dialog shows what the form now holds.
        Markieren(*fenster, [&](MarkDialog& d) {
            EXPECT_EQ(Namen(d.FachMarkListe()), QStringList({"Abiturfach 3", "Fachhochschulreife"}));
            // After an unconfirmed change the reopened dialog must show kursiv off again, after a
            // confirmed one on.
            EXPECT_EQ(d.KursDarstellung.at(1)->kursiv, f.ersetzt);
            abbrechen(d);
        });
        // The second run of the command has set the flag again, even though it was cancelled.
        fenster->AktuellesFormular()->Geaendert = false;
        fenster->close();
        // Destroys the closed window before the next round opens a new one. The reference to its
        // form must not be used after this point.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A form file keeps a subject symbol in 255 bytes: the dialog's field
// refuses more as it is typed or pasted, and the symbol taken with OK comes
// back whole from the stored form.
TEST_F(MarkierenTest, DasFachzeichenNimmtHoechstens255Bytes)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    Formular& form = *fenster->AktuellesFormular();
    QString name;
    Markieren(*fenster, [&](MarkDialog& d) {
        Klick(d.FachMarkListe(), 1);
        // The style is found again by its name, because taking over with OK changes the positions:
        // this one moves from 3 to 1.
        name = d.FachMarkListe()->Modell()->Text(1, 2);
        EXPECT_TRUE(NimmtHoechstens(*d.FEditZeichen(), 255));
        EXPECT_EQ(d.FachDarstellung.at(1)->FachZeichen, Gefuellt(255));
        QTest::mouseClick(d.PushOK(), Qt::LeftButton);
    });
    // The name stays empty if the steps never ran; the search below would then say nothing about
    // the stored symbol.
    ASSERT_FALSE(name.isEmpty());

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Zeichen.kvf"));
    ASSERT_TRUE(fenster->SpeichernNach(pfad)) << Rec->Meldungen.join(u'\n').toStdString();
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QString meldung;
    bool neuer = false;
    // Reads the file back through the form reader and not through the window, so the result
    // reflects the stored bytes and not the form in memory.
    const auto gelesen = FormularDruckdatei::Lesen(datei.readAll(), QStringLiteral("Zeichen.kvf"), meldung, neuer);
    ASSERT_TRUE(gelesen) << meldung.toStdString();
    QStringList zeichen;
    for (qint64 i = 0; i <= gelesen->MarkDarstellungMax(); ++i) {
        if (gelesen->MarkDarstellungZeigen(i)->Bezeichnung == name)
            zeichen << gelesen->MarkDarstellungZeigen(i)->FachZeichen;
    }
    // Comparing the whole list also demands exactly one style of that name; a missing or doubled
    // one fails here.
    EXPECT_EQ(zeichen, QStringList {Gefuellt(255)});
    form.Geaendert = false;
    fenster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MarkierenTest, EinFormularOhneStileZeigtLeereListen)
{
    // An empty rule file, set before the window opens, so that its form gets no styles. TearDown
    // restores the former one.
    KUVRADaten::APODaten = std::make_shared<APODatei>();
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    // Cleared so that the last check shows the command sets the flag even when there is nothing to
    // edit.
    fenster->AktuellesFormular()->Geaendert = false;
    Markieren(*fenster, [](MarkDialog& d) {
        EXPECT_EQ(d.FachMarkListe()->Modell()->Zeilenzahl(), 0);
        EXPECT_EQ(d.KursMarkListe()->Modell()->Zeilenzahl(), 0);
        QTest::mouseClick(d.PushOK(), Qt::LeftButton);
    });
    // -1 is the last index of an empty form: OK on empty lists must not add any style.
    EXPECT_EQ(fenster->AktuellesFormular()->MarkDarstellungMax(), -1);
    EXPECT_TRUE(fenster->AktuellesFormular()->Geaendert);
}

// Shows the dialog on a real display for a look at it: with
// KUVRA_MARKDIALOG_ANSEHEN set to a number of seconds (and, say,
// DISPLAY=:63 QT_QPA_PLATFORM=xcb) the filled dialog stays open that long
// three times: as it opens, with a subject marking and with a course marking
// selected.
TEST_F(MarkDialogTest, AnsichtAufDemBildschirm)
{
    // Yields 0 when the variable is unset or not a number, so ordinary runs skip this test.
    const int sekunden = qEnvironmentVariableIntValue("KUVRA_MARKDIALOG_ANSEHEN");
    if (sekunden <= 0)
        GTEST_SKIP() << "only for a look on a display";
    const auto d = Zeigen();
    d->move(40, 40);
    // qWait keeps processing events, so the window stays painted and usable while it is being
    // looked at.
    QTest::qWait(sekunden * 1000);
    Klick(d->FachMarkListe(), 0);
    QTest::qWait(sekunden * 1000);
    Klick(d->KursMarkListe(), 0);
    QTest::qWait(sekunden * 1000);
}

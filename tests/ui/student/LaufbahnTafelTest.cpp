#include "LaufbahnFixtur.h"

#include "core/Nachrichtenzentrum.h"
#include "document/Schuelerliste.h"
#include "rules/Berechnung.h"
#include "student/StundenstatistikDaten.h"
#include "ui/controls/AuswahlListbox.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/student/FaecherPalette.h"
#include "ui/student/LaufbahnEingabefeld.h"
#include "ui/student/LaufbahnSeite.h"
#include "ui/student/LaufbahnTafel.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/ZulassungSeite.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <memory>

// The course-path and admission panels offscreen: painting, the in-grid
// entry, the statistics, the subject palette, and a walk through the
// student window's two tabs.

namespace
{
using S = LaufbahnRasterSteuerung;

class Tafel : public LaufbahnFixtur
{
protected:
    Tafel() { Nachrichtenzentrum::Init(); }
    ~Tafel() override
    {
        Nachrichtenzentrum::AlleFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Nachrichtenzentrum::Init();
    }

    // A panel of its own on the fixture's student, with the tool given.
    std::unique_ptr<LaufbahnTafel> Neu(LaufbahnTafel::Art art, qint64 werkzeug)
    {
        auto t = std::make_unique<LaufbahnTafel>(art, QPoint(21, 44));
        t->resize(772, 547);
        t->Werkzeug = [this] { return zWerkzeug; };
        zWerkzeug = werkzeug;
        if (art == LaufbahnTafel::Art::Laufbahn)
            schueler->BerechneStundenStatistik();
        t->Zeigen(*schueler);
        t->show();
        return t;
    }

    // The fixture's student, unchanged, in the document and in his window.
    Schuelerfenster* FensterOeffnen()
    {
        schueler->internID = 1;
        schueler->Basis->Name = QStringLiteral("Albers");
        schueler->GeaendertReset();
        KUVRADaten::alleSchueler->Ersetzen(0, schueler);
        return Schuelerfenster::Oeffnen(1);
    }

    static void Klick(LaufbahnTafel& t, qint64 zeile, qint64 spalte, Qt::KeyboardModifiers tasten = {})
    {
        QTest::mouseClick(t.Liste()->viewport(), Qt::LeftButton, tasten,
                          t.Liste()->ZellRechteck(zeile, spalte).center());
    }

    qint64 zWerkzeug = S::Text;
};
} // namespace

TEST_F(Tafel, MaltJedeZelleAusDerKopie)
{
    KursVon(0, 3)->Markierung->Setzen(QStringLiteral("0,7"));
    auto t = Neu(LaufbahnTafel::Art::Laufbahn, S::Text);
    EXPECT_EQ(t->Liste()->model()->rowCount(), 5) << "four subjects and the empty row";
    const QImage bild = t->Liste()->viewport()->grab().toImage();
    const QRect zelle = t->Liste()->ZellRechteck(0, 3);
    EXPECT_EQ(bild.pixelColor(zelle.left() + 3, zelle.top() + 3), QColor(0, 0, 255));
    const QRect leer = t->Liste()->ZellRechteck(3, 5);
    EXPECT_EQ(bild.pixelColor(leer.left() + 3, leer.top() + 3), QColor(255, 255, 255)) << "SP is not taken in 5";
    // A repaint alone shows a new look: the grid keeps no texts.
    KursVon(0, 3)->Markierung->Setzen(QStringLiteral("0,5"));
    t->Neuzeichnen();
    const QImage neu = t->Liste()->viewport()->grab().toImage();
    EXPECT_EQ(neu.pixelColor(zelle.left() + 3, zelle.top() + 3), QColor(255, 255, 0));
    // The half-year headers carry the rule file's short names; the lines lie
    // under the fields' rows.
    EXPECT_EQ(t->findChildren<QPushButton*>(QStringLiteral("BevHalbjahr")).value(0)->text(), QStringLiteral("H1"));
    EXPECT_EQ(t->Linienhoehe(1), 80 + 2 * 20);
    EXPECT_EQ(t->Linienhoehe(3), 80 + 3 * 20);
}

TEST_F(Tafel, EingabefeldOeffnetPrueftUndSpringt)
{
    auto t = Neu(LaufbahnTafel::Art::Laufbahn, S::Text);
    QSignalSpy geaendert(t.get(), &LaufbahnTafel::Geaendert);
    QLineEdit* feld = t->EingabeFeld();

    // Any half-year cell of the last row opens the subject-code field.
    Klick(*t, 4, 3);
    ASSERT_TRUE(feld->isVisible());
    EXPECT_EQ(feld->width(), 240);
    EXPECT_EQ(feld->maxLength(), 4);
    EXPECT_EQ(feld->text(), QString());
    QTest::keyClicks(feld, QStringLiteral("ph"));
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_FALSE(feld->isVisible());
    EXPECT_EQ(FachAn(3)->Fachkuerzel, QStringLiteral("PH"));
    EXPECT_EQ(t->Liste()->model()->rowCount(), 6);
    EXPECT_EQ(geaendert.count(), 1);

    // The grade as the cell shows it, points; an unknown one beeps, says why
    // and shows the old one selected.
    Klick(*t, 0, 2);
    ASSERT_TRUE(feld->isVisible());
    EXPECT_EQ(feld->width(), 70);
    EXPECT_EQ(feld->maxLength(), 2);
    EXPECT_EQ(feld->selectedText(), QStringLiteral("09"));
    QTest::keyClicks(feld, QStringLiteral("16"));
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_TRUE(feld->isVisible());
    EXPECT_EQ(feld->selectedText(), QStringLiteral("09"));
    EXPECT_EQ(feld->toolTip(), QStringLiteral("„16“ ist keine Punktzahl dieses Halbjahres (00 bis 15 Punkte)."));
    // A click on another cell ends nothing while the value is refused.
    QTest::keyClicks(feld, QStringLiteral("x"));
    Klick(*t, 1, 1);
    EXPECT_EQ(static_cast<LaufbahnEingabefeld*>(feld)->aktRow, 0);
    // Points as shown are taken; an emptied grade removes it.
    feld->selectAll();
    QTest::keyClicks(feld, QStringLiteral("12"));
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_FALSE(feld->isVisible());
    EXPECT_EQ(KursVon(0, 2)->Note, QStringLiteral("2+"));
    EXPECT_EQ(feld->toolTip(), QString());
    Klick(*t, 0, 2);
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Backspace);
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_FALSE(feld->isVisible());
    EXPECT_EQ(KursVon(0, 2)->Note, QString());

    // Tab goes down the column and wraps from the last row of 6 to row 0 of 1.
    Klick(*t, 3, 6);
    auto* e = static_cast<LaufbahnEingabefeld*>(feld);
    EXPECT_EQ(std::pair(e->aktRow, e->aktColumn), std::pair(qint64(3), qint64(6))) << "PH, the last subject in 6";
    QTest::keyClick(feld, Qt::Key_Tab);
    EXPECT_EQ(std::pair(e->aktRow, e->aktColumn), std::pair(qint64(0), qint64(1)));
    QTest::keyClick(feld, Qt::Key_Backtab);
    EXPECT_EQ(std::pair(e->aktRow, e->aktColumn), std::pair(qint64(3), qint64(6)));
    EXPECT_EQ(feld->text(), QString()) << "PH is ungraded";

    // Shown again on the same copy (another window changed it), the entry
    // being typed stays; on another copy it is dropped.
    QTest::keyClicks(feld, QStringLiteral("1"));
    t->Zeigen(*schueler);
    EXPECT_TRUE(feld->isVisible());
    EXPECT_EQ(feld->text(), QStringLiteral("1"));
    EXPECT_TRUE(e->Neu);
    const SchuelerPtr andere = schueler->Clone();
    t->Zeigen(*andere);
    EXPECT_FALSE(feld->isVisible());
    EXPECT_EQ(KursVon(3, 6)->Note, QString());
}

TEST_F(Tafel, WochenstundenUndKursstatistik)
{
    auto t = Neu(LaufbahnTafel::Art::Laufbahn, S::Text);
    // D, E, SP with 3 hours and M with 3, then 5 as advanced course.
    EXPECT_EQ(t->Stundentext(1), QStringLiteral("12,0"));
    EXPECT_EQ(t->Stundentext(2), QStringLiteral("14,0"));
    EXPECT_EQ(t->Stundentext(3), QStringLiteral("11,0"));
    EXPECT_EQ(t->Stundentext(0), QStringLiteral("37,0"));
    auto& st = *schueler->StundenStatistik;
    st.Stundenzahl = {0, 34, 35, 0, 0, 0, 0};
    st.Addiere();
    t->ZeigeStundenStatistik();
    EXPECT_EQ(t->Stundentext(1), QStringLiteral("34,5"));
    EXPECT_EQ(t->Stundentext(2), QStringLiteral("0,0"));

    // The course statistics: every value cut towards zero, "0" for nothing.
    for (qint64 n = 1; n <= 64; ++n) {
        const char* formel = n == 8 ? "2.9" : n == 11 ? "-2.9" : "0";
        version->BerechnungAnfuegen(std::make_shared<Berechnung>(n, QStringLiteral("F%1").arg(n), formel));
    }
    auto z = Neu(LaufbahnTafel::Art::Zulassung, S::Text);
    EXPECT_EQ(z->Statistiktext(0, 1), QStringLiteral("2"));
    EXPECT_EQ(z->Statistiktext(1, 1), QStringLiteral("-2"));
    EXPECT_EQ(z->Statistiktext(0, 4), QStringLiteral("0"));
    EXPECT_EQ(z->Kurszahltext(1), QStringLiteral("0"));
    EXPECT_EQ(z->BlockItext(), QStringLiteral("0"));
    EXPECT_EQ(z->Statistiktext(1, 0), QStringLiteral("Grundkurse"));
}

TEST_F(Tafel, PaletteFuegtEinUndFrischtEinmalAuf)
{
    auto t = Neu(LaufbahnTafel::Art::Laufbahn, S::Text);
    QAbstractItemModelTester tester(t->Liste()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy geaendert(t.get(), &LaufbahnTafel::Geaendert);
    QSignalSpy neu(t->Liste()->model(), &QAbstractItemModel::modelReset);
    const auto waehlen = [](FaecherPalette& p, const QStringList& codes, bool ok) {
        p.show();
        AuswahlListbox* liste = p.ListBoxFaecher();
        for (const QString& code : codes) {
            for (qint64 spalte = 0; spalte < 10; ++spalte)
                if (liste->Modell()->Text(0, spalte) == code)
                    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(0, spalte).center());
        }
        QTest::mouseClick(ok ? p.UebernahmeButton() : p.AbbrechenButton(), Qt::LeftButton);
    };
    t->Palettenwahl = [&](FaecherPalette& p) { waehlen(p, {"PH", "D", "GE"}, false); };
    t->BevFach_Pressed();
    EXPECT_EQ(schueler->Laufbahn->FachdatenMax(), 3) << "Abbrechen adds nothing";
    EXPECT_EQ(neu.count(), 0);
    t->Palettenwahl = [&](FaecherPalette& p) { waehlen(p, {"PH", "D", "GE"}, true); };
    t->BevFach_Pressed();
    EXPECT_EQ(schueler->Laufbahn->FachdatenMax(), 5);
    EXPECT_EQ(neu.count(), 1);
    EXPECT_EQ(geaendert.count(), 1);
    EXPECT_EQ(FachAn(2)->Fachkuerzel, QStringLiteral("GE"));
    // Deleting a subject shortens the table by one row.
    zWerkzeug = S::Loeschen;
    Klick(*t, 2, 0);
    EXPECT_EQ(t->Liste()->model()->rowCount(), 6);
    t->Zeigen(*schueler);
    EXPECT_EQ(t->Liste()->model()->rowCount(), 6);
}

TEST(FaecherPalette, HoeheNachZeilenUndNurZweiKnoepfeBeenden)
{
    DialogRecorderGuard rec;
    Dokumentumgebung dokument;
    QStringList zwoelf;
    for (int i = 1; i <= 12; ++i)
        zwoelf << QStringLiteral("F%1").arg(i);
    Dokumentumgebung::SetzeRegeldatei(6, zwoelf);
    struct Fall
    {
        qint64 anzahl;
        int liste;
    };
    for (const Fall f : {Fall {12, 40}, Fall {10, 20}, Fall {0, 100}}) {
        FaecherPalette p(30, 40);
        p.Einrichten(Menge(zwoelf.mid(0, f.anzahl).join(QLatin1Char(','))));
        EXPECT_EQ(p.ListBoxFaecher()->height(), f.liste) << f.anzahl;
        EXPECT_EQ(p.UebernahmeButton()->y(), f.liste + 10) << f.anzahl;
        EXPECT_EQ(p.AbbrechenButton()->y(), f.liste + 10) << f.anzahl;
        EXPECT_EQ(p.height(), f.liste + 40) << f.anzahl;
    }
    FaecherPalette p(30, 40);
    p.Einrichten(Menge(zwoelf.join(QLatin1Char(','))));
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Fächerauswahl"));
    p.show();
    QTest::keyClick(&p, Qt::Key_Escape);
    EXPECT_TRUE(p.isVisible()) << "Escape presses nothing";
    EXPECT_EQ(p.FachMenge(), nullptr);
    QTest::mouseClick(p.UebernahmeButton(), Qt::LeftButton);
    ASSERT_NE(p.FachMenge(), nullptr);
    EXPECT_TRUE(p.FachMenge()->Leer()) << "OK with nothing chosen";
}

// Option (Alt) on the course-path tab: the erase and grade tools' captions
// follow the key as it is held now, and a press does what they say.
TEST_F(Tafel, AltBeschriftetSolangeErGehaltenWirdUndDerDruckTutWasDieBeschriftungSagt)
{
    auto* f = FensterOeffnen();
    ASSERT_NE(f, nullptr);
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Laufbahn);
    auto* laufbahn = static_cast<LaufbahnSeite*>(f->Seite(SchuelerfensterSteuerung::Laufbahn))->Tafel();
    const SchuelerPtr kopie = f->Steuerung().derSchueler;
    const auto kursDa = [&] { return kopie->Laufbahn->FachdatenZeigen(0)->KursVorhanden(4); };
    f->zToolLoeschen->trigger();

    struct Taste
    {
        bool drueckt;
        Qt::Key taste;
        Qt::KeyboardModifiers tasten;
        const char* loeschen;
    };
    // Alt+letter (the menus' access keys) and Alt let go, which may still
    // report Alt held.
    const Taste folge[] = {
        {true, Qt::Key_Alt, Qt::AltModifier, "Rückgängig"},   {false, Qt::Key_Alt, Qt::AltModifier, "Löschen"},
        {true, Qt::Key_Alt, Qt::AltModifier, "Rückgängig"},   {true, Qt::Key_D, Qt::AltModifier, "Rückgängig"},
        {false, Qt::Key_D, Qt::AltModifier, "Rückgängig"},    {false, Qt::Key_Alt, Qt::NoModifier, "Löschen"},
        {true, Qt::Key_A, Qt::NoModifier, "Löschen"},
    };
    // Each key event as the window gets it (QTest would press and let go
    // of the modifiers around every key).
    const auto senden = [f](bool drueckt, Qt::Key taste, Qt::KeyboardModifiers tasten) {
        QKeyEvent ereignis(drueckt ? QEvent::KeyPress : QEvent::KeyRelease, taste, tasten);
        QCoreApplication::sendEvent(f, &ereignis);
    };
    for (const Taste& t : folge) {
        senden(t.drueckt, t.taste, t.tasten);
        EXPECT_EQ(f->zToolLoeschen->text(), QString::fromUtf8(t.loeschen)) << t.taste << (t.drueckt ? " down" : " up");
    }

    // Without Alt the press erases, with Alt held it brings the course back.
    ASSERT_TRUE(kursDa());
    Klick(*laufbahn, 0, 4);
    EXPECT_FALSE(kursDa());
    senden(true, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(f->zToolLoeschen->text(), QStringLiteral("Rückgängig"));
    Klick(*laufbahn, 0, 4, Qt::AltModifier);
    EXPECT_TRUE(kursDa());
    // Another window taking the keys shows the plain meaning again.
    QWidget anderes;
    anderes.show();
    QApplication::setActiveWindow(&anderes);
    EXPECT_EQ(f->zToolLoeschen->text(), QStringLiteral("Löschen"));
    QApplication::setActiveWindow(f);
    senden(false, Qt::Key_Alt, Qt::AltModifier);

    // The subject is erased only after the question, with Alt or without.
    for (const Qt::KeyboardModifiers tasten : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::AltModifier)}) {
        rec->Anfragen.clear();
        Klick(*laufbahn, 0, 0, tasten);
        ASSERT_EQ(rec->Anfragen.size(), 1) << int(tasten);
        EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Fach löschen?"));
        EXPECT_EQ(kopie->Laufbahn->FachdatenMax(), 3) << "Nein, the default, keeps it";
    }

    // The grade tool: its icon and caption while Alt is held; a switch of
    // tools with Alt held leaves the eraser's caption plain.
    senden(true, Qt::Key_Alt, Qt::AltModifier);
    f->zToolNoten->trigger();
    senden(true, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(f->zToolNoten->text(), QStringLiteral("Löschen"));
    EXPECT_EQ(f->zToolLoeschen->text(), QStringLiteral("Löschen"));
    ASSERT_FALSE(kopie->Laufbahn->FachdatenZeigen(1)->KursZeigen(4)->Note.isEmpty());
    Klick(*laufbahn, 1, 4, Qt::AltModifier);
    EXPECT_TRUE(kopie->Laufbahn->FachdatenZeigen(1)->KursZeigen(4)->Note.isEmpty()) << "Alt-press clears the grade";
    senden(false, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(f->zToolNoten->text(), QStringLiteral("Noten"));
}

// The student window: tools through the toolbar on both tabs, the save item
// after every change, and an entry that cannot be ended keeps its tab.
TEST_F(Tafel, RundgangDurchLaufbahnUndZulassung)
{
    auto* f = FensterOeffnen();
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Laufbahn);
    auto* laufbahn = static_cast<LaufbahnSeite*>(f->Seite(SchuelerfensterSteuerung::Laufbahn))->Tafel();
    EXPECT_FALSE(f->zToolSichern->isEnabled());

    f->zToolLoeschen->trigger();
    Klick(*laufbahn, 0, 4);
    const SchuelerPtr kopie = f->Steuerung().derSchueler;
    EXPECT_FALSE(kopie->Laufbahn->FachdatenZeigen(0)->KursVorhanden(4));
    EXPECT_TRUE(schueler->Laufbahn->FachdatenZeigen(0)->KursVorhanden(4)) << "the stored student is untouched";
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    EXPECT_EQ(laufbahn->Stundentext(2), QStringLiteral("12,5")) << "14 and 11 hours";
    // Alt-click and the context menu both bring the course back.
    Klick(*laufbahn, 0, 4, Qt::AltModifier);
    EXPECT_TRUE(kopie->Laufbahn->FachdatenZeigen(0)->KursVorhanden(4));
    Klick(*laufbahn, 0, 4);
    laufbahn->Kontextwahl = [](const QString& text) { return text == QStringLiteral("Rückgängig"); };
    const QPoint stelle = laufbahn->Liste()->ZellRechteck(0, 4).center();
    QContextMenuEvent kontext(QContextMenuEvent::Mouse, stelle, laufbahn->Liste()->viewport()->mapToGlobal(stelle));
    QCoreApplication::sendEvent(laufbahn->Liste()->viewport(), &kontext);
    EXPECT_TRUE(kopie->Laufbahn->FachdatenZeigen(0)->KursVorhanden(4));

    // The admission tab: a grade from the menu, the statistics follow.
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Zulassung);
    auto* zulassung = static_cast<ZulassungSeite*>(f->Seite(SchuelerfensterSteuerung::Zulassung))->Tafel();
    EXPECT_EQ(zulassung->Liste()->model()->rowCount(), 5);
    f->zToolNoten->trigger();
    QList<MenueEintrag> angeboten;
    zulassung->Menuewahl = [&](const QList<MenueEintrag>& e) {
        angeboten = e;
        return std::optional<QString>(QStringLiteral("1+"));
    };
    Klick(*zulassung, 2, 1);
    EXPECT_EQ(kopie->Laufbahn->FachdatenZeigen(2)->KursZeigen(3)->Note, QStringLiteral("1+"));
    EXPECT_EQ(angeboten.size(), 16);

    // Text tool: a refused grade keeps the tab and the tool.
    f->zToolText->trigger();
    Klick(*zulassung, 0, 1);
    ASSERT_TRUE(zulassung->EingabeFeld()->isVisible());
    QTest::keyClicks(zulassung->EingabeFeld(), QStringLiteral("x"));
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Daten);
    EXPECT_EQ(f->Panel()->currentIndex(), SchuelerfensterSteuerung::Zulassung);
    EXPECT_EQ(zulassung->EingabeFeld()->text(), QStringLiteral("10")) << "the stored grade back, as shown";
    QTest::keyClicks(zulassung->EingabeFeld(), QStringLiteral("y"));
    f->zToolLoeschen->trigger();
    EXPECT_TRUE(f->zToolText->isChecked());
    zulassung->EingabeFeld()->setText(QStringLiteral("11"));
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Daten);
    EXPECT_EQ(f->Panel()->currentIndex(), SchuelerfensterSteuerung::Daten);
    EXPECT_EQ(kopie->Laufbahn->FachdatenZeigen(0)->KursZeigen(3)->Note, QStringLiteral("2"));
}

// The eraser on a subject with grades asks first in the student window;
// "Nein", the default, keeps the subject and leaves nothing to save.
TEST_F(Tafel, DerRadiergummiFragtVorDemLoeschenEinesFachsMitNoten)
{
    auto* f = FensterOeffnen();
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Laufbahn);
    auto* laufbahn = static_cast<LaufbahnSeite*>(f->Seite(SchuelerfensterSteuerung::Laufbahn))->Tafel();
    const SchuelerPtr kopie = f->Steuerung().derSchueler;
    const qint64 faecher = kopie->Laufbahn->FachdatenMax();
    f->zToolLoeschen->trigger();
    Klick(*laufbahn, 0, 0);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_TRUE(rec->Anfragen[0].Nachricht.endsWith(
        QStringLiteral(" hat Noten in 6 Halbjahren. Soll es mit allen Noten gelöscht werden?")))
        << rec->Anfragen[0].Nachricht.toStdString();
    EXPECT_EQ(kopie->Laufbahn->FachdatenMax(), faecher);
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    rec->Antworten = {DialogKnopf::Alternativ};
    Klick(*laufbahn, 0, 0);
    EXPECT_EQ(kopie->Laufbahn->FachdatenMax(), faecher - 1);
    EXPECT_TRUE(f->zToolSichern->isEnabled());
}

// A host without the course-content box (the forecast window): Control
// changes nothing, the tool acts.
TEST_F(Tafel, OhneKursinhaltWirktControlWieEinKlick)
{
    auto t = Neu(LaufbahnTafel::Art::Laufbahn, S::Loeschen);
    Klick(*t, 0, 2, Qt::ControlModifier);
    EXPECT_FALSE(KursVon(0, 2)->vorhanden);
    EXPECT_EQ(t->OffenerKursinhalt(), nullptr);
}

// An Abitur subject number belongs to one subject: marking a second subject
// with it in the student window takes it from the first, on the subject and
// on its courses, and the Abitur record follows. An exam-plan refusal puts
// both subjects back.
TEST_F(Tafel, EinAbiturfachGehtVomAnderenFachAb)
{
    version->MarkierungAnfuegen(Mark(4, "4. Abiturfach", true, true, "3,4,5,6"));
    apo->AlleMarkierungenEinlesen();
    auto* f = FensterOeffnen();
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Laufbahn);
    auto* laufbahn = static_cast<LaufbahnSeite*>(f->Seite(SchuelerfensterSteuerung::Laufbahn))->Tafel();
    const SchuelerPtr kopie = f->Steuerung().derSchueler;
    f->zToolMarkieren->trigger();
    const auto markieren = [&](qint64 zeile, const char* markierung) {
        laufbahn->Menuewahl = [markierung](const QList<MenueEintrag>&) {
            return std::optional<QString>(QString::fromUtf8(markierung));
        };
        Klick(*laufbahn, zeile, 0);
    };
    const auto traegt = [&](qint64 zeile, qint64 n) {
        const FachDatenPtr fach = kopie->Laufbahn->FachdatenZeigen(zeile);
        bool kurs = false;
        for (qint64 h = 3; h <= 6; ++h)
            kurs = kurs || fach->KursZeigen(h)->IstMarkiert(n);
        EXPECT_EQ(kurs, fach->Fachmarkierung->Enthalten(n)) << zeile << " " << n;
        return fach->Fachmarkierung->Enthalten(n);
    };
    struct Fall
    {
        const char* Markierung;
        qint64 Nummer;
    };
    for (const Fall fall : {Fall {"4. Abiturfach", 4}, Fall {"LK1", 1}}) {
        // D (row 0) first, then E (row 1).
        markieren(0, fall.Markierung);
        ASSERT_TRUE(traegt(0, fall.Nummer)) << fall.Markierung;
        EXPECT_EQ(kopie->Abitur->LiefereAbiturfach(fall.Nummer)->Kuerzel, QStringLiteral("D"));
        markieren(1, fall.Markierung);
        EXPECT_TRUE(traegt(1, fall.Nummer)) << fall.Markierung;
        EXPECT_FALSE(traegt(0, fall.Nummer)) << fall.Markierung;
        EXPECT_EQ(kopie->Abitur->LiefereAbiturfach(fall.Nummer)->Kuerzel, QStringLiteral("E")) << fall.Markierung;
    }

    // Refused by the exam plans: D keeps 4, E stays without it.
    markieren(0, "4. Abiturfach");
    ASSERT_TRUE(traegt(0, 4));
    laufbahn->Steuerung().KlausurplanungPruefen = [](Schueler&) { return false; };
    markieren(1, "4. Abiturfach");
    EXPECT_TRUE(traegt(0, 4));
    EXPECT_FALSE(traegt(1, 4));
    laufbahn->Menuewahl = nullptr;
}

/*
 * Checks the "Daten" page inside a real student window, driven by keys, clicks and menu choices.
 * An entry first goes from the field into the window's copy, Steuerung().derSchueler; only
 * "Sichern" carries the copy into KUVRADaten::alleSchueler, so the tests read both places to tell
 * edited from stored. Tones, messages and questions are collected in rec instead of appearing.
 * Students and rule versions are prepared before Offen(), because the window takes its copy and
 * lists from them. Windows are deleted with a delay, so tests that close one deliver the deferred
 * deletion themselves.
 */
#include "DatenFixtur.h"

#include "core/Menge.h"
#include "student/Geschlechter.h"
#include "support/Meldungsfenster.h"
#include "ui/core/Eingabeablehnung.h"
#include "ui/student/DatenSteuerung.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace
{
// One typed date with its outcome; the texts are UTF-8.
struct Datumsfall
{
    const char* eingabe;
    bool angenommen;
    // The birthday in the copy afterwards. For a refused input this is the starting date
    // 15.03.2004, for an accepted one the padded form, such as 01.02.2005 for 1.2.2005.
    const char* gespeichert;
};
} // namespace

TEST_F(DatenTest, DatumWirdGeprueftNormalisiertOderMitSignaltonAbgewiesen)
{
    // Refused are a day the month lacks, a two-digit year and the year 1899. 29.2.2004 passes
    // because 2004 is a leap year, and an empty text passes because it deletes the date.
    const Datumsfall faelle[] = {
        {"1.2.2005", true, "01.02.2005"},  {"31.02.2005", false, "15.03.2004"}, {"1.8.26", false, "15.03.2004"},
        {"1.2.1899", false, "15.03.2004"}, {"29.2.2004", true, "29.02.2004"},   {"", true, ""},
    };
    for (const Datumsfall& fall : faelle) {
        SCOPED_TRACE(fall.eingabe);
        // A fresh list in each round, so that the new student is again at position 1 and carries
        // no date from the previous case.
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        StudentMitGeburtstag(QStringLiteral("15.03.2004"));
        Schuelerfenster* f = Offen(1);
        ASSERT_NE(f, nullptr);
        QLineEdit* feld = f->Daten()->EditGeburtsdatum();
        // The recorder counts across all rounds, so only the difference belongs to this input.
        const int toene = rec->Signaltoene;
        Eintippen(feld, QString::fromUtf8(fall.eingabe));
        const QString gespeichert = QString::fromUtf8(fall.gespeichert);
        EXPECT_EQ(f->Steuerung().derSchueler->Basis->Geburtstag, gespeichert);
        // A refused text stays to be corrected, the field marked with the
        // expected form.
        EXPECT_EQ(feld->text(), fall.angenommen ? gespeichert : QString::fromUtf8(fall.eingabe));
        EXPECT_EQ(Eingabeablehnung::Markiert(*feld), !fall.angenommen);
        EXPECT_EQ(feld->toolTip().contains(QStringLiteral("in der Form TT.MM.JJJJ")), !fall.angenommen)
            << feld->toolTip().toStdString();
        EXPECT_EQ(rec->Signaltoene - toene, fall.angenommen ? 0 : 1);
        // Eintippen() ends with Tab. After a refusal the focus must nevertheless be back in the
        // field, otherwise the correction would go elsewhere.
        EXPECT_EQ(QApplication::focusWidget() == feld, !fall.angenommen);
        if (!fall.angenommen) {
            // Corrected, the date is taken and the mark goes.
            Eintippen(feld, QStringLiteral("1.8.2026"));
            EXPECT_EQ(f->Steuerung().derSchueler->Basis->Geburtstag, QStringLiteral("01.08.2026"));
            EXPECT_FALSE(Eingabeablehnung::Markiert(*feld));
            EXPECT_TRUE(feld->toolTip().isEmpty());
        }
        // Any typed text that differs from the stored date marks the copy.
        EXPECT_TRUE(f->zToolSichern->isEnabled());
        // A refusal is told by tone, mark and tooltip; no message box interrupts the typing.
        EXPECT_TRUE(rec->Meldungen.isEmpty());
        // Drops the mark before closing, then delivers the deferred deletion, so no window of this
        // round remains when the list is replaced.
        f->Steuerung().derSchueler->GeaendertReset();
        f->FensterSchliessen(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DatenTest, SichernNachAbgelehntemDatumNenntDasFeldUndSichertNichts)
{
    // A refused date typed and left, or typed and still pending: "Sichern"
    // stores nothing, names the field and stays enabled; closing still asks.
    struct Fall
    {
        bool geburtstag;
        // Without leaving the field its text is still pending, so "Sichern" itself has to examine
        // it.
        bool verlassen;
        // The field's name as the message quotes it.
        const char* feld;
    };
    const Fall faelle[] = {
        {true, true, "Geburtsdatum"},
        {true, false, "Geburtsdatum"},
        {false, false, "Eintritt Sek II: Datum"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.feld);
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        StudentMitGeburtstag(QStringLiteral("15.03.2004"));
        // Becomes null when the window is deleted, which is how the test sees whether closing went
        // through.
        QPointer<Schuelerfenster> f = Offen(1);
        ASSERT_FALSE(f.isNull());
        QLineEdit* feld = fall.geburtstag ? f->Daten()->EditGeburtsdatum() : f->Daten()->EditEintrittDatum();
        Eintippen(feld, QStringLiteral("31.02.2010"), fall.verlassen);
        // A disabled action ignores trigger(), so without this check the missing message below
        // would be hard to explain.
        ASSERT_TRUE(f->zToolSichern->isEnabled());
        rec->Meldungen.clear();
        f->zToolSichern->trigger();
        ASSERT_EQ(rec->Meldungen.size(), 1);
        EXPECT_EQ(rec->Meldungen[0], QStringLiteral("Das Feld „%1“ enthält kein gültiges Datum. Die Daten wurden "
                                                    "nicht gesichert.")
                                         .arg(QString::fromUtf8(fall.feld)));
        EXPECT_TRUE(f->zToolSichern->isEnabled());
        EXPECT_EQ(feld->text(), QStringLiteral("31.02.2010")) << "the text stays to be corrected";
        EXPECT_EQ(QApplication::focusWidget(), feld);
        // Reads the stored student, not the copy, and checks both dates regardless of which field
        // the case used.
        EXPECT_TRUE(KUVRADaten::alleSchueler->Zeigen(1)->Basis->Geburtstag == QStringLiteral("15.03.2004") &&
                    KUVRADaten::alleSchueler->Zeigen(1)->Basis->SekIIEintritt.isEmpty())
            << "nothing stored";
        // Closing asks; "Nein", the default, keeps the window and its text.
        rec->Anfragen.clear();
        f->close();
        // Delivers a possible deletion now; otherwise the pointer could still be set although the
        // window was already about to go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(f.isNull());
        ASSERT_EQ(rec->Anfragen.size(), 1);
        EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Sichern"));
        // Corrected, the date is stored and "Sichern" greys out.
        Eintippen(feld, QStringLiteral("1.8.2010"), false);
        // The corrected date is still pending here, so "Sichern" must take it over before storing:
        // 1.8.2010 arrives as 01.08.2010.
        rec->Meldungen.clear();
        f->zToolSichern->trigger();
        EXPECT_TRUE(rec->Meldungen.isEmpty());
        EXPECT_FALSE(f->zToolSichern->isEnabled());
        const auto gespeichert = KUVRADaten::alleSchueler->Zeigen(1)->Basis;
        EXPECT_EQ(fall.geburtstag ? gespeichert->Geburtstag : gespeichert->SekIIEintritt, QStringLiteral("01.08.2010"));
        f->FensterSchliessen(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A refused date is a store that "Ja" cannot make where the window is to
// close by itself (here at a CSV import's end): the window stays open with
// the date and its other edit, says why through the real message box, and
// nothing is stored.
TEST_F(DatenTest, EinAbgelehntesDatumHaeltDasFensterBeimImportOffen)
{
    StudentMitGeburtstag(QStringLiteral("15.03.2004"));
    QPointer<Schuelerfenster> f = Offen(1);
    ASSERT_FALSE(f.isNull());
    // The town is left with Tab and valid, while the date in the next line stays pending. So the
    // test can see whether a valid edit is stored beside a refused one.
    Eintippen(f->Daten()->EditOrt(), QStringLiteral("Bonn"));
    Eintippen(f->Daten()->EditGeburtsdatum(), QStringLiteral("31.02.2010"), false);
    {
        // Limited to this block, where real message boxes are operated instead of recorded ones.
        Meldungsfenster meldungen;
        const QStringList texte {"Die geänderten Daten von Albers, Vorname wurden noch nicht gesichert.",
                                 "Das Feld „Geburtsdatum“ enthält kein gültiges Datum. Die Daten wurden nicht "
                                 "gesichert.",
                                 "Das Schülerfenster von Albers, Vorname bleibt mit den nicht gesicherten Änderungen "
                                 "geöffnet."};
        // The three answers are arranged before the import message is sent, because the boxes
        // appear while it is being handled. The comparison at the end checks wording and order
        // alike.
        meldungen.KnopfSpaeter(texte.at(0), QStringLiteral("Ja"));
        meldungen.KnopfSpaeter(texte.at(1), QStringLiteral("OK"));
        meldungen.KnopfSpaeter(texte.at(2), QStringLiteral("OK"));
        // The set of imported students is empty: the message alone is enough to make the window
        // want to close.
        Nachrichtenzentrum::MessageSchuelerImportiert(Menge());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(meldungen.Texte, texte);
    }
    ASSERT_FALSE(f.isNull()) << "the window stays open";
    EXPECT_EQ(f->Daten()->EditGeburtsdatum()->text(), QStringLiteral("31.02.2010"));
    EXPECT_EQ(f->Daten()->EditOrt()->text(), QStringLiteral("Bonn"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    const auto gespeichert = KUVRADaten::alleSchueler->Zeigen(1)->Basis;
    EXPECT_EQ(gespeichert->Geburtstag, QStringLiteral("15.03.2004"));
    // Storing is all or nothing: the valid "Bonn" must not reach the stored student while the date
    // is refused.
    EXPECT_TRUE(gespeichert->Ort.isEmpty());
    f->FensterSchliessen(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The mark depends on the typed text, not on the resulting date: "1.2.2005" becomes the stored
// 01.02.2005 again and still enables "Sichern".
TEST_F(DatenTest, EinAndersGetipptesGleichesDatumMarkiertDieKopie)
{
    StudentMitGeburtstag(QStringLiteral("01.02.2005"));
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    QLineEdit* eintritt = f->Daten()->EditEintrittDatum();
    // Tabbing through a date field without typing marks nothing.
    eintritt->setFocus();
    QTest::keyClick(eintritt, Qt::Key_Tab);
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    Eintippen(f->Daten()->EditGeburtsdatum(), QStringLiteral("1.2.2005"));
    EXPECT_EQ(f->Steuerung().derSchueler->Basis->Geburtstag, QStringLiteral("01.02.2005"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    // An eleventh character is refused.
    Eintippen(eintritt, QStringLiteral("01.08.20201"));
    // The date form has ten characters. The final "1" of the eleven typed is dropped and the rest,
    // 01.08.2020, is a valid date.
    EXPECT_EQ(f->Steuerung().derSchueler->Basis->SekIIEintritt, QStringLiteral("01.08.2020"));
}

TEST_F(DatenTest, VolljaehrigAbDemAchtzehntenGeburtstag)
{
    StudentMitGeburtstag(QString());
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    // Fixes today's date before anything is typed, so the result does not depend on the day of the
    // run. Born on 15.6.2008 means eighteen exactly today, 16.6.2008 means one day short.
    f->Daten()->Steuerung().Heute = [] { return QDate(2026, 6, 15); };
    QCheckBox* volljaehrig = f->Daten()->CheckVolljaehrig();
    QLineEdit* feld = f->Daten()->EditGeburtsdatum();
    Eintippen(feld, QStringLiteral("15.6.2008"));
    EXPECT_TRUE(volljaehrig->isChecked());
    Eintippen(feld, QStringLiteral("16.6.2008"));
    EXPECT_FALSE(volljaehrig->isChecked());
    Eintippen(feld, QStringLiteral("1.1.1990"));
    EXPECT_TRUE(volljaehrig->isChecked());
    // A click or the space bar never changes the box.
    QTest::mouseClick(volljaehrig, Qt::LeftButton);
    volljaehrig->setFocus();
    // The box can take the focus, as it is part of the tab order, so the space bar has to be
    // tested besides the mouse.
    QTest::keyClick(volljaehrig, Qt::Key_Space);
    EXPECT_TRUE(volljaehrig->isChecked());
    // Clearing the date stores it empty and unticks the box.
    Eintippen(feld, QString());
    EXPECT_TRUE(f->Steuerung().derSchueler->Basis->Geburtstag.isEmpty());
    EXPECT_FALSE(volljaehrig->isChecked());
}

TEST_F(DatenTest, TabulatorfolgeDerSeite)
{
    VieleSchueler(1);
    // Position 0 gives a new student, whose identifier can still be edited; only then does the
    // complete order apply.
    Schuelerfenster* f = Offen(0);
    ASSERT_NE(f, nullptr);
    DatenSeite* d = f->Daten();
    // The half-years run 1, 3, 5 and then 2, 4, 6, not in numerical order. A field added to the
    // page needs its place in this list too.
    const QList<QWidget*> erwartet {d->EditName(),
                                    d->EditVorname(),
                                    d->EditStrasse(),
                                    d->EditPLZ(),
                                    d->EditOrt(),
                                    d->EditGeburtsdatum(),
                                    d->EditGeburtsort(),
                                    d->CheckVolljaehrig(),
                                    d->EditKonfession(),
                                    d->EditKennung(),
                                    d->popAktuelleAPO(),
                                    d->EditEintrittDatum(),
                                    d->EditEintrittHalbjahr(),
                                    d->CheckHalbjahr(1),
                                    d->CheckHalbjahr(3),
                                    d->CheckHalbjahr(5),
                                    d->CheckHalbjahr(2),
                                    d->CheckHalbjahr(4),
                                    d->CheckHalbjahr(6),
                                    d->EditMerkmal(),
                                    d->EditRufname()};
    d->EditName()->setFocus();
    for (qsizetype i = 1; i < erwartet.size(); ++i) {
        // The key goes to whichever widget has the focus, so one wrong step is reported and the
        // walk continues from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), erwartet.at(i))
            << "Schritt " << i << ": " << QApplication::focusWidget()->objectName().toStdString();
    }
    // The notes take no tab character.
    EXPECT_FALSE(d->EditMerkmal()->toPlainText().contains(QLatin1Char('\t')));

    // For a stored student the disabled identifier is skipped.
    f->Steuerung().derSchueler->GeaendertReset();
    Schuelerfenster* g = Offen(1);
    ASSERT_NE(g, nullptr);
    g->Daten()->EditKonfession()->setFocus();
    QTest::keyClick(g->Daten()->EditKonfession(), Qt::Key_Tab);
    // The walk starts just before the identifier, so landing on the rule version shows that it was
    // skipped.
    EXPECT_EQ(QApplication::focusWidget(), g->Daten()->popAktuelleAPO());
}

TEST_F(DatenTest, VierHalbjahreVerbergenFuenfUndSechs)
{
    // The rule file is exchanged before students and window exist, as the number of boxes follows
    // from it.
    Dokumentumgebung::SetzeRegeldatei(4);
    KUVRADaten::APODaten->APO.push_back(std::make_shared<APOGost>());
    // The exchanged rule file gets a rule version with the number 1.
    KUVRADaten::APODaten->APO.back()->APOVersion = 1;
    VieleSchueler(1);
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    DatenSeite* d = f->Daten();
    for (qint64 i = 1; i <= 4; ++i) {
        EXPECT_TRUE(d->CheckHalbjahr(i)->isVisible()) << i;
        EXPECT_EQ(d->CheckHalbjahr(i)->text(), QStringLiteral("H%1").arg(i));
    }
    EXPECT_FALSE(d->CheckHalbjahr(5)->isVisible());
    EXPECT_FALSE(d->CheckHalbjahr(6)->isVisible());
    // Half-years count from 1; asking for 0 gives a null pointer, not the first box.
    EXPECT_EQ(d->CheckHalbjahr(0), nullptr);
    // Clicked on their boxes.
    const QPoint kaestchen(8, 10);
    QTest::mouseClick(d->CheckHalbjahr(3), Qt::LeftButton, {}, kaestchen);
    QTest::mouseClick(d->CheckHalbjahr(4), Qt::LeftButton, {}, kaestchen);
    Schueler& s = *f->Steuerung().derSchueler;
    // The set is written with a comma before, between and after its numbers, so 3 and 4 give
    // ",3,4,".
    EXPECT_EQ(s.Basis->SekIIWiederholt->Ausgeben(), QStringLiteral(",3,4,"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    QTest::mouseClick(d->CheckHalbjahr(3), Qt::LeftButton, {}, kaestchen);
    EXPECT_EQ(s.Basis->SekIIWiederholt->Ausgeben(), QStringLiteral(",4,"));
    // Stored and shown again: the stored half-years are ticked, nothing is marked.
    f->zToolSichern->trigger();
    // The list holds a single student, so moving on shows the same one anew, this time from the
    // stored data.
    f->zToolVor->trigger();
    EXPECT_TRUE(d->CheckHalbjahr(4)->isChecked());
    EXPECT_FALSE(d->CheckHalbjahr(3)->isChecked());
    EXPECT_FALSE(f->zToolSichern->isEnabled());
}

TEST_F(DatenTest, JahrgangDesEintrittsNachKuerzelUndKontextmenue)
{
    VieleSchueler(1);
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    QLineEdit* feld = f->Daten()->EditEintrittHalbjahr();
    Schueler& s = *f->Steuerung().derSchueler;
    EXPECT_EQ(feld->text(), QStringLiteral("H1"));
    // Tabbing through unchanged marks nothing.
    feld->setFocus();
    // The field still holds "H1"; leaving it unchanged must not count as an edit, unlike a date
    // typed in another form.
    QTest::keyClick(feld, Qt::Key_Tab);
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    // A text that matches no abbreviation comes back silently.
    Eintippen(feld, QStringLiteral("Q7"));
    EXPECT_EQ(feld->text(), QStringLiteral("H1"));
    EXPECT_EQ(s.Basis->SekIIEintrittJahrgang, 1);
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    Eintippen(feld, QStringLiteral("H3"));
    // The copy holds the number of the half-year, not its abbreviation: "H3" becomes 3.
    EXPECT_EQ(s.Basis->SekIIEintrittJahrgang, 3);
    EXPECT_TRUE(f->zToolSichern->isEnabled());

    // The contextual menu offers the abbreviations; choosing one stores it.
    s.GeaendertReset();
    // The button is greyed out again by hand, so that its state at the end stems from the menu
    // choice.
    f->ToolSichernAnpassen();
    QStringList angeboten;
    // The timer is set before the menu is requested, because the menu runs its own event loop and
    // the request returns only once it is closed. The lambda runs inside that loop, reads the
    // entries and clicks the fifth, "H5".
    QTimer::singleShot(0, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menue, nullptr);
        for (QAction* a : menue->actions())
            angeboten << a->text();
        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(menue->actions().at(4)).center());
    });
    emit feld->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(angeboten, QStringList({"H1", "H2", "H3", "H4", "H5", "H6"}));
    EXPECT_EQ(s.Basis->SekIIEintrittJahrgang, 5);
    EXPECT_EQ(feld->text(), QStringLiteral("H5"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
}

TEST_F(DatenTest, GeschlechtAusDemMenueDesKnopfs)
{
    VieleSchueler(1);
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    QPushButton* knopf = f->Daten()->butGeschlecht();
    EXPECT_EQ(knopf->text(), QStringLiteral("weiblich"));
    // The button takes no focus, which is why it is absent from the tab order checked above.
    EXPECT_EQ(knopf->focusPolicy(), Qt::NoFocus);
    QMenu* menue = knopf->menu();
    ASSERT_NE(menue, nullptr);
    // Announces the menu without opening it, so that its ticks are brought up to date and the test
    // is not held up by a popup.
    emit menue->aboutToShow();
    QStringList texte;
    qint64 angehakt = 0;
    for (QAction* a : menue->actions()) {
        texte << a->text();
        angehakt += a->isChecked() ? 1 : 0;
    }
    EXPECT_EQ(texte, QStringList({"männlich", "weiblich", "divers", "ohne Angabe"}));
    // Counting the ticks rules out a second one; the check at index 1 alone would not.
    EXPECT_EQ(angehakt, 1);
    EXPECT_TRUE(menue->actions().at(1)->isChecked());
    menue->actions().at(2)->trigger();
    EXPECT_EQ(f->Steuerung().derSchueler->Basis->Geschlecht, Geschlechter::divers);
    EXPECT_EQ(knopf->text(), QStringLiteral("divers"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    // The ticked entry chosen again still marks the copy.
    f->Steuerung().derSchueler->GeaendertReset();
    f->ToolSichernAnpassen();
    // Announced again, because the tick must have moved from "weiblich" to "divers" after the
    // choice.
    emit menue->aboutToShow();
    EXPECT_TRUE(menue->actions().at(2)->isChecked());
    menue->actions().at(2)->trigger();
    EXPECT_TRUE(f->zToolSichern->isEnabled());
}

TEST_F(DatenTest, RegelversionAusDemPopupMenue)
{
    auto zweite = std::make_shared<APOGost>();
    // Number 7 deliberately differs from the list position 1, so a mix-up of index and version
    // number would show.
    zweite->APOVersion = 7;
    zweite->APOName = QStringLiteral("APO-GOSt (Abitur 2027)");
    KUVRADaten::APODaten->APO.front()->APOName = QStringLiteral("APO 2020");
    KUVRADaten::APODaten->APO.push_back(zweite);
    VieleSchueler(1);
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    QComboBox* pop = f->Daten()->popAktuelleAPO();
    ASSERT_EQ(pop->count(), 2);
    EXPECT_EQ(pop->itemText(1), QStringLiteral("APO-GOSt (Abitur 2027)"));
    // The shipped rule files' names are shown whole.
    EXPECT_LE(pop->sizeHint().width(), pop->width()) << pop->sizeHint().width();
    EXPECT_EQ(pop->currentIndex(), 0);
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    pop->setCurrentIndex(1);
    EXPECT_EQ(f->Steuerung().derSchueler->Basis->APOVersion, 7);
    // Compares the pointers: the student must use the very rule version from the rule file, not an
    // equal one.
    EXPECT_EQ(f->Steuerung().derSchueler->AktuelleAPO(), zweite);
    EXPECT_TRUE(f->zToolSichern->isEnabled());

    // A new student has no stored version that a changed rule file would
    // bring back: the version chosen stays.
    Schuelerfenster* neu = Offen(0);
    ASSERT_NE(neu, nullptr);
    neu->Daten()->popAktuelleAPO()->setCurrentIndex(1);
    ASSERT_EQ(neu->Steuerung().derSchueler->Basis->APOVersion, 7);
    // Announces a changed rule file, upon which open windows may fall back to stored values; a new
    // student has none.
    Nachrichtenzentrum::MessageAPODateiGeaendert();
    EXPECT_EQ(neu->Steuerung().derSchueler->Basis->APOVersion, 7);
    EXPECT_EQ(neu->Daten()->popAktuelleAPO()->currentIndex(), 1);
}

// Follows the entries through all stations: field, copy, stored student, and finally the next
// student, who must show none of them.
TEST_F(DatenTest, FelderSpeichernInDieKopieUndZeigenMarkiertNichts)
{
    VieleSchueler(2);
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    DatenSeite* d = f->Daten();
    Eintippen(d->EditStrasse(), QStringLiteral("Hauptstr. 1"));
    Eintippen(d->EditPLZ(), QStringLiteral("12345"));
    Eintippen(d->EditOrt(), QStringLiteral("Musterstadt"));
    Eintippen(d->EditGeburtsort(), QStringLiteral("Koeln"));
    Eintippen(d->EditKonfession(), QStringLiteral("rk"));
    d->EditMerkmal()->setFocus();
    QTest::keyClicks(d->EditMerkmal(), QStringLiteral("Zeile 1"));
    // In the notes Return begins a new line, which the copy holds as "\n".
    QTest::keyClick(d->EditMerkmal(), Qt::Key_Return);
    QTest::keyClicks(d->EditMerkmal(), QStringLiteral("Zeile 2"));
    // Refers into the current copy, so it is used only before storing and moving on.
    const Basisdaten& b = *f->Steuerung().derSchueler->Basis;
    EXPECT_EQ(b.Strasse, QStringLiteral("Hauptstr. 1"));
    EXPECT_EQ(b.PLZ, QStringLiteral("12345"));
    EXPECT_EQ(b.Ort, QStringLiteral("Musterstadt"));
    EXPECT_EQ(b.Geburtsort, QStringLiteral("Koeln"));
    EXPECT_EQ(b.Konfession, QStringLiteral("rk"));
    // The notes were not left with Tab, so their text must reach the copy while it is being typed.
    EXPECT_EQ(b.Merkmal, QStringLiteral("Zeile 1\nZeile 2"));
    // Editing the call name changes the title at once.
    Eintippen(d->EditRufname(), QStringLiteral("Ute"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Schüler: Name01, Ute"));
    f->zToolSichern->trigger();
    const auto gespeichert = KUVRADaten::alleSchueler->Zeigen(1);
    EXPECT_EQ(gespeichert->Basis->Merkmal, QStringLiteral("Zeile 1\nZeile 2"));
    EXPECT_EQ(gespeichert->Basis->Ort, QStringLiteral("Musterstadt"));
    // Moving on fills the page anew without marking the next student.
    f->zToolVor->trigger();
    EXPECT_EQ(d->EditOrt()->text(), QString());
    EXPECT_EQ(d->EditMerkmal()->toPlainText(), QString());
    // Filling the fields for the next student changes their texts too, and this must not count as
    // an edit.
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    // Moving on also puts the focus back to the first field, ready for the next entry.
    EXPECT_EQ(QApplication::focusWidget(), d->EditName());
}

TEST_F(DatenTest, OhneRufnamenZeigtDerTitelAlleVornamen)
{
    // Imports may leave the call name empty; the title then names all first
    // names, and nothing is filled into the empty call name.
    Dazu(QStringLiteral("Neumann"), 1);
    // The stored student is changed directly and before the window opens, as an import would leave
    // it.
    const auto s = KUVRADaten::alleSchueler->Zeigen(1);
    s->Basis->Vornamen = QStringLiteral("Ute Maria");
    s->Basis->Rufname.clear();
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Schüler: Neumann, Ute Maria"));
    // The fallback concerns only the title; if it were put into the field, the next "Sichern"
    // would store a call name nobody entered.
    EXPECT_EQ(f->Daten()->EditRufname()->text(), QString());
    Eintippen(f->Daten()->EditRufname(), QStringLiteral("Ute"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Schüler: Neumann, Ute"));
    Eintippen(f->Daten()->EditRufname(), QString());
    // Clearing the call name returns to all first names at once, without storing or reopening the
    // window.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Schüler: Neumann, Ute Maria"));
    EXPECT_EQ(f->Steuerung().derSchueler->Basis->Rufname, QString());
}

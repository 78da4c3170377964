/*
 * Works the absence-hours tab of the student window with clicks, keys and messages, and checks the
 * grid, the sum fields, the window's copy of the student and the stored record. An entry goes into
 * the copy first and enables "Sichern"; triggering that carries it to the stored record. A list or
 * an import goes the other way: the stored course is written first, then a message makes the open
 * window follow. The half-year sums are either computed from the courses or kept by hand. The beep
 * counter runs on through a test, so an expected count includes earlier refusals or is compared
 * with a value noted before.
 */
#include "KursdatenFixtur.h"
#include "support/Stundentexte.h"

#include "rules/Halbjahr.h"
#include "student/Fehlstunden.h"
#include "ui/student/FehlstundenSeite.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QPushButton>
#include <QToolTip>

namespace
{
FehlstundenSeite* Seite(Schuelerfenster* f)
{
    return qobject_cast<FehlstundenSeite*>(f->Seite(SchuelerfensterSteuerung::Fehlstd));
}

// The order is total, then unexcused, half-year by half-year, so half-year h stands at indexes
// 2h-2 and 2h-1. The unexcused sum of half-year 3, for example, is entry 5.
QStringList Summen(FehlstundenSeite* seite)
{
    QStringList texte;
    for (qint64 h = 1; h <= 6; ++h)
        texte << seite->EditFehl(h)->text() << seite->EditUFehl(h)->text();
    return texte;
}

using Ort = QPair<qint64, qint64>;
} // namespace

// The grid has one row per subject and two columns per half-year h: 2h-1 for the total, 2h for the
// unexcused hours. Column 5 is thus the total of half-year 3, which neither subject has.
TEST_F(KursdatenTest, FehlstundenGitterPrueftUnentschuldigteGegenGesamt)
{
    const FachDatenPtr d = Fach("D", {1, 2});
    d->KursZeigen(1)->Fehl = 10;
    d->KursZeigen(1)->UnentFehl = 4;
    Schueler({d, Fach("M", {1, 2, 4})});
    auto* f = Oeffnen(SchuelerfensterSteuerung::Fehlstd);
    ASSERT_NE(f, nullptr);
    FehlstundenSeite* seite = Seite(f);
    Listenfeld* liste = seite->FehlListe();
    QAbstractItemModelTester pruefer(liste->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(seite->BevFehlHalbjahr(1)->text(), QStringLiteral("H1"));
    EXPECT_EQ(seite->BevFehlHalbjahr(6)->text(), QStringLiteral("H6"));
    // Changing the name in the rules does not reach an open window by itself; the message on the
    // next line makes the label read it again.
    KUVRADaten::APODaten->zHalbjahre.at(1)->Kuerzel = QStringLiteral("EF.1");
    Nachrichtenzentrum::MessageNeueHalbjahrBezeichnung();
    EXPECT_EQ(seite->BevFehlHalbjahr(1)->text(), QStringLiteral("EF.1"));
    EXPECT_EQ(liste->model()->rowCount(), 2);
    EXPECT_EQ(Zelle(liste, 0, 1), QStringLiteral("10"));
    EXPECT_EQ(Zelle(liste, 0, 2), QStringLiteral("4"));
    // No course of D in half-year 3: empty cells that open no editor.
    EXPECT_EQ(Zelle(liste, 0, 5), QString());
    EXPECT_FALSE(liste->model()->flags(liste->model()->index(0, 5)).testFlag(Qt::ItemIsEditable));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(0, 5).center());
    // A pair of -1 stands for no open cell.
    EXPECT_EQ(OffeneZelle(liste), (Ort(-1, -1)));
    EXPECT_TRUE(liste->AusgewaehlteZeilen().isEmpty());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(0, 1).center());
    EXPECT_EQ(OffeneZelle(liste), (Ort(0, 1)));
    EXPECT_TRUE(liste->AusgewaehlteZeilen().isEmpty());
    // Closes the editor without an entry, so the typing below starts from the unchanged 10.
    QTest::keyClick(Seitenlayout::OffenerEditor(*liste), Qt::Key_Escape);

    // This is the course of the window's copy, so the checks see what an entry stored there before
    // "Sichern" runs.
    const KursPtr k = Kopie(f)->Laufbahn->FachdatenZeigen(0)->KursZeigen(1);
    // A total of 3 would fall below the 4 unexcused hours. The entry is refused with a beep, the
    // old 10 returns, the cell stays open, and nothing counts as edited.
    Tippen(liste, 0, 1, QStringLiteral("3"));
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_EQ(k->Fehl, 10);
    EXPECT_EQ(Zelle(liste, 0, 1), QStringLiteral("10"));
    EXPECT_EQ(OffeneZelle(liste), (Ort(0, 1)));
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    QTest::keyClick(Seitenlayout::OffenerEditor(*liste), Qt::Key_Escape);
    // The limit itself is allowed: a total of 4 with 4 unexcused hours is taken.
    Tippen(liste, 0, 1, QStringLiteral("4"));
    EXPECT_EQ(k->Fehl, 4);
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    // The computed sum follows at once.
    EXPECT_EQ(seite->EditFehl(1)->text(), QStringLiteral("4"));
    // The same rule from the other side: 5 unexcused hours exceed the total of 4 just entered. The
    // count of 2 includes the beep for the refused 3.
    Tippen(liste, 0, 2, QStringLiteral("5"));
    EXPECT_EQ(rec->Signaltoene, 2);
    EXPECT_EQ(k->UnentFehl, 4);
}

TEST_F(KursdatenTest, TabLaeuftDurchDieHalbjahreUndVonSechsZuEins)
{
    // The rows are D (0), M (1) and E (2). The gaps are chosen so that Tab has to skip cells
    // without a course.
    Schueler({Fach("D", {2, 6}), Fach("M", {1, 6}), Fach("E", {1})});
    auto* f = Oeffnen(SchuelerfensterSteuerung::Fehlstd);
    ASSERT_NE(f, nullptr);
    Listenfeld* liste = Seite(f)->FehlListe();
    // The editor is looked up anew on each call, because Tab moves the editing to another cell.
    const auto tab = [liste] {
        QTest::keyClick(Seitenlayout::OffenerEditor(*liste), Qt::Key_Tab);
        KursdatenTest::Warten();
        return OffeneZelle(liste);
    };
    // Tab runs through one half-year from row to row, total before unexcused, and then goes to the
    // next half-year. It starts at M, since D has no course in half-year 1, and reaches D in
    // column 3, the total of half-year 2.
    ASSERT_TRUE(liste->ZelleBearbeiten(1, 1));
    EXPECT_EQ(tab(), Ort(1, 2));
    EXPECT_EQ(tab(), Ort(2, 1));
    EXPECT_EQ(tab(), Ort(2, 2));
    EXPECT_EQ(tab(), Ort(0, 3));
    // The last half-year-6 course goes on to the first half-year-1 course.
    ASSERT_TRUE(liste->ZelleBearbeiten(1, 12));
    // Column 12 is the unexcused cell of half-year 6. The wrap ends in row 1, not row 0, again
    // because D has no course in half-year 1.
    EXPECT_EQ(tab(), Ort(1, 1));
    // A refused entry keeps its cell.
    ASSERT_TRUE(liste->ZelleBearbeiten(1, 2));
    // Three unexcused hours are more than the total of this course, which the test leaves unset.
    Seitenlayout::OffenerEditor(*liste)->setText(QStringLiteral("3"));
    EXPECT_EQ(tab(), Ort(1, 2));
    EXPECT_EQ(rec->Signaltoene, 1);
}

TEST_F(KursdatenTest, SummenBerechnetOderVonHand)
{
    const FachDatenPtr d = Fach("D", {2, 3});
    d->KursZeigen(2)->Fehl = 6;
    d->KursZeigen(2)->UnentFehl = 2;
    d->KursZeigen(3)->Fehl = 5;
    d->KursZeigen(3)->UnentFehl = 1;
    const FachDatenPtr m = Fach("M", {3});
    m->KursZeigen(3)->Fehl = 7;
    m->KursZeigen(3)->UnentFehl = 3;
    Schueler({d, m});
    auto* f = Oeffnen(SchuelerfensterSteuerung::Fehlstd);
    ASSERT_NE(f, nullptr);
    FehlstundenSeite* seite = Seite(f);
    const Fehlstunden& fehl = *Kopie(f)->Basis->Fehlstd;
    // Half-year 2 has D alone with 6 and 2. Half-year 3 adds D and M: 5 + 7 = 12 in total, 1 + 3 =
    // 4 unexcused. Half-years without courses show 0.
    EXPECT_EQ(Summen(seite), QStringList({"0", "0", "6", "2", "12", "4", "0", "0", "0", "0", "0", "0"}));
    for (qint64 h = 1; h <= 6; ++h)
        EXPECT_TRUE(seite->EditFehl(h)->isReadOnly() && seite->EditUFehl(h)->isReadOnly());
    // Computing and showing the sums is no edit.
    EXPECT_FALSE(f->zToolSichern->isEnabled());

    // The manual sums are values of their own. They start at 0 and do not take over the computed
    // 6, 2, 12 and 4.
    seite->CheckFehlSumme()->click();
    EXPECT_TRUE(fehl.Manuell);
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    EXPECT_EQ(Summen(seite), QStringList(12, QStringLiteral("0")));
    EXPECT_FALSE(seite->EditFehl(1)->isReadOnly());
    // A sum is stored when its field is left.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    seite->EditFehl(1)->setFocus();
    // Without clearing, the two digits would be typed next to the 0 already shown.
    seite->EditFehl(1)->clear();
    QTest::keyClick(seite->EditFehl(1), Qt::Key_1);
    QTest::keyClick(seite->EditFehl(1), Qt::Key_2);
    EXPECT_EQ(fehl.FehlStundenLiefern(1), 0);
    QTest::keyClick(seite->EditFehl(1), Qt::Key_Tab);
    EXPECT_EQ(fehl.FehlStundenLiefern(1), 12);
    // Unexcused above the total is no fault here.
    ASSERT_TRUE(seite->EditUFehl(1)->hasFocus());
    seite->EditUFehl(1)->setText(QStringLiteral("20"));
    QTest::keyClick(seite->EditUFehl(1), Qt::Key_Tab);
    EXPECT_EQ(fehl.UFehlStundenLiefern(1), 20);
    // The Option-click takes the computed sum.
    QTest::mouseClick(seite->EditUFehl(3), Qt::LeftButton, Qt::AltModifier);
    // The 4 is the computed 1 + 3 of half-year 3; the manual value was 0 until the click.
    EXPECT_EQ(seite->EditUFehl(3)->text(), QStringLiteral("4"));
    EXPECT_EQ(fehl.UFehlStundenLiefern(3), 4);
    // A plain click takes nothing over: the manual total stays 0 although the computed one is 12.
    QTest::mouseClick(seite->EditFehl(3), Qt::LeftButton);
    EXPECT_EQ(fehl.FehlStundenLiefern(3), 0);
    // An edit in the grid leaves the manual sums as they are.
    Tippen(seite->FehlListe(), 0, 3, QStringLiteral("8"));
    EXPECT_EQ(seite->EditFehl(2)->text(), QStringLiteral("0"));

    // Back to computed sums, the 8 typed into the grid appears. Switching to manual once more
    // brings back 12, 20 and 4, so the computed phase did not overwrite them.
    seite->CheckFehlSumme()->click();
    EXPECT_EQ(seite->EditFehl(2)->text(), QStringLiteral("8"));
    EXPECT_TRUE(seite->EditFehl(1)->isReadOnly());
    seite->CheckFehlSumme()->click();
    EXPECT_EQ(seite->EditFehl(1)->text(), QStringLiteral("12"));
    EXPECT_EQ(seite->EditUFehl(1)->text(), QStringLiteral("20"));
    EXPECT_EQ(seite->EditUFehl(3)->text(), QStringLiteral("4"));
}

TEST_F(KursdatenTest, FehlstundenAusListenfensterUndImport)
{
    const FachDatenPtr d = Fach("D", {1});
    d->KursZeigen(1)->Fehl = 2;
    const qint64 p = Schueler({d});
    auto* f = Oeffnen(SchuelerfensterSteuerung::Fehlstd, p);
    ASSERT_NE(f, nullptr);
    // This course belongs to no student; it merely gives the two messages below something to
    // carry.
    auto kurs = std::make_shared<Kurs>();
    kurs->Fehl = 9;
    kurs->UnentFehl = 3;
    // Another student, a subject the copy lacks: nothing changes.
    const qint64 id = Kopie(f)->internID;
    Nachrichtenzentrum::MessageListeKursFehlGeaendert(id + 1, QStringLiteral("D"), 1, kurs);
    Nachrichtenzentrum::MessageListeKursFehlGeaendert(id, QStringLiteral("M"), 1, kurs);
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    EXPECT_EQ(Zelle(Seite(f)->FehlListe(), 0, 1), QStringLiteral("2"));
    // As the course list writes: into the stored course, then the message.
    const auto gespeichert = KUVRADaten::alleSchueler->Zeigen(p);
    const KursPtr gespeicherterKurs = gespeichert->Laufbahn->FachdatenZeigen(0)->KursZeigen(1);
    gespeicherterKurs->Fehl = kurs->Fehl;
    gespeicherterKurs->UnentFehl = kurs->UnentFehl;
    // The copy takes over the stored hours, and the computed sum follows with 3 unexcused, while
    // "Sichern" stays disabled.
    Nachrichtenzentrum::MessageListeKursFehlGeaendert(id, QStringLiteral("D"), 1, gespeicherterKurs);
    EXPECT_FALSE(f->zToolSichern->isEnabled()) << "what a list stored is no edit of the window's";
    EXPECT_EQ(Zelle(Seite(f)->FehlListe(), 0, 1), QStringLiteral("9"));
    EXPECT_EQ(Seite(f)->EditUFehl(1)->text(), QStringLiteral("3"));

    // Imported into the stored student: the copy takes over the current half-year.
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Laufbahn);
    gespeicherterKurs->Fehl = 30;
    // The message names neither student nor course, so the 30 can only come from the stored
    // record. It arrives while another tab is in front, and the grid must show it on return.
    Nachrichtenzentrum::MessageFehlStundenImportiert();
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Fehlstd);
    EXPECT_EQ(Zelle(Seite(f)->FehlListe(), 0, 1), QStringLiteral("30"));
}

TEST_F(KursdatenTest, NeuerSchuelerMitBerechnetenSummenUndTabFolge)
{
    auto* f = Schuelerfenster::Oeffnen(0);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Fehlstd);
    FehlstundenSeite* seite = Seite(f);
    EXPECT_EQ(seite->FehlListe()->model()->rowCount(), 0);
    EXPECT_FALSE(seite->CheckFehlSumme()->isChecked());
    EXPECT_EQ(Summen(seite), QStringList(12, QStringLiteral("0")));
    EXPECT_TRUE(seite->EditUFehl(6)->isReadOnly());
    QWidget* w = seite->EditFehl(1);
    QStringList folge;
    // Thirteen stops: twelve sum fields and the check box after them.
    for (int i = 0; i < 13; ++i) {
        // The fields share an object name per kind and are told apart by their Index property. A
        // widget without that property yields 0, hence the expected "CheckFehlSumme0".
        folge << w->objectName() + QString::number(w->property("Index").toLongLong());
        w = w->nextInFocusChain();
        // The focus chain also holds widgets that take no focus; Tab passes them by, so the walk
        // does too.
        while (w && w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
    }
    QStringList erwartet;
    for (int h = 1; h <= 6; ++h)
        erwartet << QStringLiteral("EditFehl%1").arg(h) << QStringLiteral("EditUFehl%1").arg(h);
    erwartet << QStringLiteral("CheckFehlSumme0");
    EXPECT_EQ(folge, erwartet);
}

// With "Fehlstunden manuell", hours typed into a half-year's sums and left
// with Tab are read whole, as the cells read theirs: hours are taken, a text
// that is no hours ("12,5" too, never taken as 125) beeps, and the field
// shows the stored sum again, keeps the focus and says why. "Sichern" with a
// sum still being typed reads it first: what it refuses stores nothing and
// leaves "Sichern" offered, hours are stored.
TEST_F(KursdatenTest, SummenLesenGetippteStundenGanzWennIhrFeldVerlassenWird)
{
    const qint64 p = Schueler({Fach("D", {1, 2})});
    // Looked up on each call, so that a check after "Sichern" reads the record as it is stored
    // then.
    const auto gespeichert = [p] { return KUVRADaten::alleSchueler->Zeigen(p)->Basis->Fehlstd; };
    // Set before the window opens, so its copy starts with manual sums and editable fields. The
    // next line stores 4 hours for half-year 3, the value the refused "12,5" must leave in place.
    gespeichert()->Manuell = true;
    gespeichert()->FehlStundenSpeichern(4, 3);
    auto* f = Oeffnen(SchuelerfensterSteuerung::Fehlstd, p);
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    FehlstundenSeite* seite = Seite(f);
    const Fehlstunden& kopie = *Kopie(f)->Basis->Fehlstd;
    const auto tippen = StundenTippen;
    const auto tipp = SichtbarerTipp;

    const struct
    {
        const char* name;
        QLineEdit* feld;
        std::function<qint64()> wert;
    } felder[] = {
        {"Fehlstunden", seite->EditFehl(2), [&] { return kopie.FehlStundenLiefern(2); }},
        {"unentschuldigte", seite->EditUFehl(2), [&] { return kopie.UFehlStundenLiefern(2); }},
    };
    for (const auto& feld : felder) {
        for (const Stundentext& fall : kStundentexte) {
            SCOPED_TRACE(std::string(feld.name) + " '" + fall.text + "'");
            // Value and beep count are noted per case, since the cases run one after another on
            // the same field and each starts from what the last one left.
            const qint64 vorher = feld.wert();
            const int toene = rec->Signaltoene;
            tippen(feld.feld, fall.text);
            QTest::keyClick(feld.feld, Qt::Key_Tab);
            // A case with a number is a text that must be taken; one without is a text that must
            // be refused.
            if (fall.stunden) {
                EXPECT_EQ(feld.wert(), *fall.stunden);
                EXPECT_EQ(feld.feld->text(), QString::number(*fall.stunden));
                EXPECT_EQ(rec->Signaltoene, toene);
                EXPECT_FALSE(feld.feld->hasFocus());
                continue;
            }
            EXPECT_EQ(feld.wert(), vorher);
            EXPECT_EQ(feld.feld->text(), QString::number(vorher));
            EXPECT_EQ(rec->Signaltoene, toene + 1);
            EXPECT_TRUE(feld.feld->hasFocus()) << "the refused field keeps the focus";
            EXPECT_EQ(feld.feld->toolTip(), Stundengrund(fall.text));
            ASSERT_TRUE(QTest::qWaitFor([&] { return tipp() == Stundengrund(fall.text); })) << "the reason is shown";
        }
        // The last text taken leaves 2 in the copy, which the check after "Sichern" expects in the
        // stored record.
        EXPECT_EQ(feld.wert(), 2) << "the hours taken come first";
    }
    ASSERT_TRUE(f->zToolSichern->isEnabled());
    f->zToolSichern->trigger();
    ASSERT_FALSE(f->zToolSichern->isEnabled());
    EXPECT_EQ(gespeichert()->FehlStundenLiefern(2), 2);

    QLineEdit* drei = seite->EditFehl(3);
    tippen(drei, "12,5");
    EXPECT_TRUE(f->zToolSichern->isEnabled()) << "a sum being typed is an edit";
    const int toene = rec->Signaltoene;
    // Triggering the action does not move the focus, so the field has not been left. The text is
    // read because "Sichern" itself reads it.
    f->zToolSichern->trigger();
    EXPECT_EQ(rec->Signaltoene, toene + 1);
    EXPECT_EQ(gespeichert()->FehlStundenLiefern(3), 4) << "nothing stored";
    EXPECT_EQ(kopie.FehlStundenLiefern(3), 4);
    EXPECT_EQ(drei->text(), QStringLiteral("4"));
    EXPECT_EQ(drei->toolTip(), Stundengrund("12,5"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    // The same path with valid hours: 12 reaches the stored record without Tab, and the beep count
    // stays at the one refusal.
    tippen(drei, "12");
    f->zToolSichern->trigger();
    EXPECT_EQ(gespeichert()->FehlStundenLiefern(3), 12);
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    EXPECT_EQ(rec->Signaltoene, toene + 1);
}

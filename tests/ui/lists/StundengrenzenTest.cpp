// Hours of absence typed where the sample school's Albers keeps them: the
// course list's Fehlstd column, the year-group list's manual absences and the
// student window's Fehlstd and Kurse tabs, its hand-kept sums. A text that
// is no hours the record's 16-bit fields can hold is refused when its cell
// or field is left, with the reason, and the old value stays; every input
// reads a text alike. A save afterwards succeeds and the file read back
// holds what was taken.

#include "Schreiberfixtur.h"
#include "support/Stundentexte.h"

#include "student/Fehlstunden.h"
#include "ui/student/FehlstundenSeite.h"
#include "ui/student/Kursinhalt.h"
#include "ui/student/LaufbahnSeite.h"
#include "ui/student/LaufbahnTafel.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QScreen>

namespace
{
class Stundengrenzen : public ListenUeberSchuelerfenster
{
protected:
    // The window's "Sichern" says nothing, the document is saved and opened
    // again.
    void GesichertWiederOeffnen(Schuelerfenster& f)
    {
        ASSERT_TRUE(f.zToolSichern->isEnabled());
        f.zToolSichern->trigger();
        EXPECT_TRUE(aufnahme->Meldungen.isEmpty()) << aufnahme->Meldungen.join('\n').toStdString();
        AlleFensterZu();
        KUVRADaten::DateiSpeichern();
        ASSERT_FALSE(KUVRADaten::aktuelleDatei->Geaendert) << aufnahme->Meldungen.join('\n').toStdString();
        EXPECT_TRUE(aufnahme->Meldungen.isEmpty()) << aufnahme->Meldungen.join('\n').toStdString();
        Oeffnen();
    }

    // The course box of Albers's German course of Q1.1, opened with a
    // Control-click on its cell of the window's course-path grid.
    static Kursinhalt* KursinhaltOeffnen(Schuelerfenster& f)
    {
        f.Panel()->setCurrentIndex(S::Laufbahn);
        LaufbahnTafel* tafel = static_cast<LaufbahnSeite*>(f.Seite(S::Laufbahn))->Tafel();
        const LaufbahnRasterSteuerung& raster = tafel->Steuerung();
        qint64 zeile = -1;
        qint64 spalte = -1;
        for (qint64 z = 0; z <= f.Steuerung().derSchueler->Laufbahn->FachdatenMax(); ++z)
            if (raster.Fach(z) && raster.Fach(z)->Fachkuerzel == QLatin1String("D"))
                zeile = z;
        for (qint64 c = 1; c <= raster.Halbjahrspalten(); ++c)
            if (raster.Halbjahr(c) == 3)
                spalte = c;
        if (zeile < 0 || spalte < 0) {
            ADD_FAILURE() << "no cell of Q1.1's German course";
            return nullptr;
        }
        QTest::mouseClick(tafel->Liste()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          tafel->Liste()->ZellRechteck(zeile, spalte).center());
        return tafel->OffenerKursinhalt();
    }

    // Albers's window, active, on its absences tab; the tab.
    FehlstundenSeite* FehlstundenOeffnen(QPointer<Schuelerfenster>& f)
    {
        f = Schuelerfenster::Oeffnen(position);
        if (!f) {
            ADD_FAILURE() << "no window";
            return nullptr;
        }
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        f->Panel()->setCurrentIndex(S::Fehlstd);
        auto* seite = qobject_cast<FehlstundenSeite*>(f->Seite(S::Fehlstd));
        EXPECT_NE(seite, nullptr);
        return seite;
    }

    // The text typed into the field; no key is refused.
    static void TippenIns(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
        EXPECT_EQ(feld->text(), text);
    }
};
} // namespace

// Each case: the text typed into Albers's cell of both lists and left with
// Return; the document saved and opened again.
TEST_F(Stundengrenzen, ListenNehmenNurStundenDieDerDatensatzHaelt)
{
    for (const Stundentext& fall : kStundentexte) {
        SCOPED_TRACE(fall.text);
        const bool genommen = fall.stunden.has_value();
        Oeffnen();
        const qint64 kursVorher = Gespeichert().LiefereKurs(QStringLiteral("D"), 3)->Fehl;
        const qint64 summeVorher = Gespeichert().Basis->Fehlstd->FehlStundenLiefern(4);
        aufnahme->Signaltoene = 0;

        Kursfenster* kurs = Kursliste();
        ASSERT_NE(kurs, nullptr);
        InKursliste(*kurs, {"Fehlstd", QLatin1String(fall.text)});
        const int kZeile = Kurstabelle::ZeileVon(*kurs->Tabelle(), id);
        const int kSpalte = int(kKursspalten.indexOf(QStringLiteral("Fehlstd"))) + 1;
        auto* kEditor =
            qobject_cast<QLineEdit*>(kurs->Tabelle()->indexWidget(kurs->Tabelle()->model()->index(kZeile, kSpalte)));

        Jahrgangsfenster* jahrgang = Jahrgangsliste();
        ASSERT_NE(jahrgang, nullptr);
        if (!genommen) {
            // The course list's editor stays on the cell with the stored value
            // and the reason; it is left with Escape before the next list.
            ASSERT_NE(kEditor, nullptr) << "the editor stays on the refused cell";
            EXPECT_EQ(kEditor->text(), QString::number(kursVorher));
            EXPECT_EQ(kEditor->toolTip(), Stundengrund(fall.text));
        }
        InJahrgangsliste(*jahrgang, {"Manuell Fehlstd-4", QLatin1String(fall.text)});
        QLineEdit* jEditor = jahrgang->Eingabe()->Editor();
        if (!genommen) {
            ASSERT_NE(jEditor, nullptr) << "the editor stays on the refused cell";
            EXPECT_EQ(jEditor->text(), QString::number(summeVorher));
            EXPECT_EQ(jEditor->toolTip(), Stundengrund(fall.text));
        }
        EXPECT_EQ(aufnahme->Signaltoene, genommen ? 0 : 2);
        const qint64 erwartet = fall.stunden.value_or(-1);
        EXPECT_EQ(Gespeichert().LiefereKurs(QStringLiteral("D"), 3)->Fehl, genommen ? erwartet : kursVorher);
        EXPECT_EQ(Gespeichert().Basis->Fehlstd->FehlStundenLiefern(4), genommen ? erwartet : summeVorher);
        AlleFensterZu();

        KUVRADaten::aktuelleDatei->Geaendert = true;
        KUVRADaten::DateiSpeichern();
        ASSERT_FALSE(KUVRADaten::aktuelleDatei->Geaendert) << aufnahme->Meldungen.join('\n').toStdString();
        EXPECT_TRUE(aufnahme->Meldungen.isEmpty()) << aufnahme->Meldungen.join('\n').toStdString();
        Oeffnen();
        EXPECT_EQ(Gespeichert().LiefereKurs(QStringLiteral("D"), 3)->Fehl, genommen ? erwartet : kursVorher);
        EXPECT_EQ(Gespeichert().Basis->Fehlstd->FehlStundenLiefern(4), genommen ? erwartet : summeVorher);
    }
}

// The window's Fehlstd tab: a course's cell refuses hours beyond the bound
// with the reason, and the hand-kept sum of a half-year refuses a typed or
// pasted text beyond it when its field is left; "Sichern" and the save of
// the document then succeed, and the file holds what the fields took.
TEST_F(Stundengrenzen, DasSchuelerfensterNimmtNurStundenDieDerDatensatzHaelt)
{
    Oeffnen();
    const qint64 kursVorher = Gespeichert().LiefereKurs(QStringLiteral("D"), 3)->Fehl;
    QPointer<Schuelerfenster> f;
    FehlstundenSeite* seite = FehlstundenOeffnen(f);
    ASSERT_NE(seite, nullptr);
    Listenfeld* liste = seite->FehlListe();
    qint64 zeile = -1;
    for (qint64 z = 0; z <= f->Steuerung().derSchueler->Laufbahn->FachdatenMax(); ++z)
        if (f->Steuerung().derSchueler->Laufbahn->FachdatenZeigen(z)->Fachkuerzel == QLatin1String("D"))
            zeile = z;
    ASSERT_GE(zeile, 0);

    // Column 5 is the total of half-year 3.
    for (const char* text : {"1000000", "32768"}) {
        SCOPED_TRACE(text);
        aufnahme->Signaltoene = 0;
        ASSERT_TRUE(liste->ZelleBearbeiten(zeile, 5));
        QLineEdit* editor = Seitenlayout::OffenerEditor(*liste);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QLatin1String(text));
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return aufnahme->Signaltoene == 1; })) << "the entry is refused";
        // The stored value comes back in the cell, which is edited again and
        // says why.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            editor = Seitenlayout::OffenerEditor(*liste);
            return editor && editor->toolTip() == Stundengrund(text);
        })) << "the refused cell is edited again with the reason";
        EXPECT_EQ(editor->text(), QString::number(kursVorher));
        EXPECT_EQ(f->Steuerung().derSchueler->LiefereKurs(QStringLiteral("D"), 3)->Fehl, kursVorher);
        QTest::keyClick(editor, Qt::Key_Escape);
    }

    // The sums are kept by hand and read when their field is left: a typed
    // or pasted text beyond the bound is refused there, with the reason, and
    // the sum stays as stored.
    if (!seite->CheckFehlSumme()->isChecked())
        QTest::mouseClick(seite->CheckFehlSumme(), Qt::LeftButton);
    ASSERT_TRUE(seite->CheckFehlSumme()->isChecked());
    const Fehlstunden& kopie = *f->Steuerung().derSchueler->Basis->Fehlstd;
    const auto verlassen = [&](QLineEdit* feld, const std::function<void()>& eingeben) {
        feld->setFocus();
        feld->selectAll();
        eingeben();
        QTest::keyClick(feld, Qt::Key_Tab);
    };
    const struct
    {
        qint64 halbjahr;
        const char* getippt;
        bool genommen;
    } summen[] = {
        {1, "32767", true},
        {2, "32768", false},
        {3, "1000000", false},
    };
    qint64 bleibt[4] = {};
    for (const auto& fall : summen) {
        SCOPED_TRACE(fall.getippt);
        QLineEdit* feld = seite->EditFehl(fall.halbjahr);
        bleibt[fall.halbjahr] =
            fall.genommen ? QByteArray(fall.getippt).toLongLong() : kopie.FehlStundenLiefern(fall.halbjahr);
        verlassen(feld, [&] { QTest::keyClicks(feld, QLatin1String(fall.getippt)); });
        EXPECT_EQ(feld->text(), QString::number(bleibt[fall.halbjahr]));
        EXPECT_EQ(feld->toolTip(), fall.genommen ? QString() : Stundengrund(fall.getippt));
        EXPECT_EQ(kopie.FehlStundenLiefern(fall.halbjahr), bleibt[fall.halbjahr]);
    }
    QLineEdit* vier = seite->EditFehl(4);
    verlassen(vier, [&] { QTest::keyClicks(vier, QStringLiteral("5")); });
    ASSERT_EQ(kopie.FehlStundenLiefern(4), 5);
    verlassen(vier, [&] { vier->insert(QStringLiteral("1000000")); });
    EXPECT_EQ(vier->text(), QStringLiteral("5")) << "a paste beyond the bound keeps the old value";
    EXPECT_EQ(vier->toolTip(), Stundengrund("1000000"));
    EXPECT_EQ(kopie.FehlStundenLiefern(4), 5);

    ASSERT_NO_FATAL_FAILURE(GesichertWiederOeffnen(*f));
    const Fehlstunden& gelesen = *Gespeichert().Basis->Fehlstd;
    EXPECT_TRUE(gelesen.Manuell);
    for (qint64 h = 1; h <= 3; ++h)
        EXPECT_EQ(gelesen.FehlStundenLiefern(h), bleibt[h]) << h;
    EXPECT_EQ(gelesen.FehlStundenLiefern(4), 5);
    EXPECT_EQ(Gespeichert().LiefereKurs(QStringLiteral("D"), 3)->Fehl, kursVorher);
}

// Hours that no input takes any more, left in a record by an older build:
// the save fails as before, and its message names the student and the field.
TEST_F(Stundengrenzen, EinWertDenDieDateiNichtHaeltNenntSchuelerUndFeld)
{
    const struct
    {
        const char* name;
        std::function<void(Schueler&)> setzen;
        QString feld;
    } faelle[] = {
        {"course", [](Schueler& s) { s.LiefereKurs(QStringLiteral("D"), 3)->Fehl = 40000; },
         QStringLiteral("Fehlstunden im Kurs D (%1)")},
        {"course, unexcused", [](Schueler& s) { s.LiefereKurs(QStringLiteral("D"), 3)->UnentFehl = 40000; },
         QStringLiteral("unentschuldigte Fehlstunden im Kurs D (%1)")},
        {"sum", [](Schueler& s) { s.Basis->Fehlstd->FehlStundenSpeichern(40000, 3); },
         QStringLiteral("Fehlstunden (%1)")},
        {"sum, unexcused", [](Schueler& s) { s.Basis->Fehlstd->UFehlstundenSpeichern(40000, 3); },
         QStringLiteral("unentschuldigte Fehlstunden (%1)")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Oeffnen();
        Schueler& s = Gespeichert();
        fall.setzen(s);
        KUVRADaten::aktuelleDatei->Geaendert = true;
        KUVRADaten::DateiSpeichern();
        EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
        ASSERT_EQ(aufnahme->Meldungen.size(), 1);
        const QString erwartet =
            QStringLiteral("Der Wert 40000 bei %1, %2: %3 passt nicht in ein Feld vom Typ Int16.")
                .arg(s.Basis->Name, s.Basis->Vornamen, fall.feld.arg(KUVRADaten::APODaten->HalbjahrKuerzel(3)));
        EXPECT_TRUE(aufnahme->Meldungen.front().contains(erwartet)) << aufnahme->Meldungen.front().toStdString();
        aufnahme->Meldungen.clear();
    }
}

// The window's two tabs that keep a course's hours, Fehlstd (the total of
// Q1.1) and Kurse (its Fehlstd column in Q1.1): each text of the table is
// typed into Albers's German course and left with Return, as in the lists.
// A refused text beeps, and the cell, edited again, shows the stored hours
// and says why; "Sichern", the save of the document and the file read back
// hold what the cells took.
TEST_F(Stundengrenzen, DieZellenDesSchuelerfenstersLesenStundenWieDieListen)
{
    Oeffnen();
    QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
    ASSERT_TRUE(f);
    f->activateWindow();
    const auto kurs = [&] { return f->Steuerung().derSchueler->LiefereKurs(QStringLiteral("D"), 3); };
    ASSERT_NE(kurs(), nullptr);
    ASSERT_EQ(kurs()->UnentFehl, 0) << "every total of the table lies above the unexcused hours";
    auto* fehlstunden = qobject_cast<FehlstundenSeite*>(f->Seite(S::Fehlstd));
    auto* kurse = qobject_cast<KurseSeite*>(f->Seite(S::Kurse));
    ASSERT_TRUE(fehlstunden && kurse);
    qint64 fachzeile = -1;
    for (qint64 z = 0; z <= f->Steuerung().derSchueler->Laufbahn->FachdatenMax(); ++z)
        if (f->Steuerung().derSchueler->Laufbahn->FachdatenZeigen(z)->Fachkuerzel == QLatin1String("D"))
            fachzeile = z;
    ASSERT_GE(fachzeile, 0);

    const struct
    {
        const char* name;
        // Types the text into the cell and leaves it with Return; the list.
        std::function<Listenfeld*(const QString&)> tippen;
    } reiter[] = {
        {"Fehlstd",
         [&](const QString& text) {
             f->Panel()->setCurrentIndex(S::Fehlstd);
             Listenfeld* liste = fehlstunden->FehlListe();
             // Column 5 is the total of half-year 3.
             EXPECT_TRUE(liste->ZelleBearbeiten(fachzeile, 5));
             if (QLineEdit* editor = Seitenlayout::OffenerEditor(*liste)) {
                 editor->selectAll();
                 QTest::keyClicks(editor, text);
                 QTest::keyClick(editor, Qt::Key_Return);
             }
             QCoreApplication::processEvents();
             return liste;
         }},
        {"Kurse",
         [&](const QString& text) {
             ImKursreiter(*f, 1, text);
             return kurse->Kursdatenliste();
         }},
    };
    for (const auto& r : reiter) {
        for (const Stundentext& fall : kStundentexte) {
            SCOPED_TRACE(std::string(r.name) + " '" + fall.text + "'");
            const qint64 vorher = kurs()->Fehl;
            const int toene = aufnahme->Signaltoene;
            Listenfeld* liste = r.tippen(QLatin1String(fall.text));
            if (fall.stunden) {
                EXPECT_EQ(kurs()->Fehl, *fall.stunden);
                EXPECT_EQ(aufnahme->Signaltoene, toene);
                continue;
            }
            QLineEdit* editor = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                editor = Seitenlayout::OffenerEditor(*liste);
                return editor && editor->toolTip() == Stundengrund(fall.text);
            })) << "the refused cell is edited again with the reason";
            EXPECT_EQ(editor->text(), QString::number(vorher));
            EXPECT_EQ(kurs()->Fehl, vorher);
            EXPECT_EQ(aufnahme->Signaltoene, toene + 1);
            QTest::keyClick(editor, Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
    }
    // The good values came first: the refused ones left the last of them.
    const qint64 genommen = kurs()->Fehl;
    EXPECT_EQ(genommen, 2);

    ASSERT_NO_FATAL_FAILURE(GesichertWiederOeffnen(*f));
    EXPECT_EQ(Gespeichert().LiefereKurs(QStringLiteral("D"), 3)->Fehl, genommen);
}

// The hand-kept sums take the courses' sum ("Summe der Kurse übernehmen" in
// the field's menu, or the Option-click) only where the record can hold it:
// Albers's courses of Q1.1 with 20,000 hours each add up beyond 32,767, and
// that sum is refused as a typed one is, with the reason, the field keeping
// its hours; the unexcused sum, which fits, is taken. A computed sum beyond
// the bound is shown without a word, and the document still saves.
TEST_F(Stundengrenzen, DieSummeDerKurseNurWennDerDatensatzSieHaelt)
{
    Oeffnen();
    Schueler& s = Gespeichert();
    qint64 kurse = 0;
    for (qint64 z = 0; z <= s.Laufbahn->FachdatenMax(); ++z) {
        const FachDatenPtr fach = s.Laufbahn->FachdatenZeigen(z);
        if (!fach->KursVorhanden(3))
            continue;
        fach->KursZeigen(3)->Fehl = 20000;
        fach->KursZeigen(3)->UnentFehl = 3;
        ++kurse;
    }
    ASSERT_GE(kurse, 2);
    const QString summe = QString::number(20000 * kurse);
    const qint64 unentschuldigt = 3 * kurse;
    s.Basis->Fehlstd->Manuell = false;
    s.Basis->Fehlstd->FehlStundenSpeichern(17, 3);
    s.Basis->Fehlstd->UFehlstundenSpeichern(1, 3);
    KUVRADaten::aktuelleDatei->Geaendert = true;

    QPointer<Schuelerfenster> f;
    FehlstundenSeite* seite = FehlstundenOeffnen(f);
    ASSERT_NE(seite, nullptr);
    QLineEdit* fehl = seite->EditFehl(3);
    QLineEdit* unent = seite->EditUFehl(3);
    EXPECT_EQ(fehl->text(), summe);
    EXPECT_TRUE(fehl->toolTip().isEmpty()) << fehl->toolTip().toStdString();
    QTest::mouseClick(seite->CheckFehlSumme(), Qt::LeftButton);
    ASSERT_TRUE(seite->CheckFehlSumme()->isChecked());
    EXPECT_EQ(fehl->text(), QStringLiteral("17"));
    const Fehlstunden& kopie = *f->Steuerung().derSchueler->Basis->Fehlstd;

    // The field's menu, its last entry chosen with the mouse.
    const auto summeUebernehmen = [](QLineEdit* feld) {
        const QPoint mitte = feld->rect().center();
        QContextMenuEvent anfrage(QContextMenuEvent::Mouse, mitte, feld->mapToGlobal(mitte));
        QApplication::sendEvent(feld, &anfrage);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menue, nullptr) << "no menu";
        QAction* eintrag = menue->actions().last();
        ASSERT_EQ(eintrag->text(), QStringLiteral("Summe der Kurse übernehmen"));
        ASSERT_TRUE(eintrag->isEnabled());
        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(eintrag).center());
        ASSERT_FALSE(menue->isVisible());
    };
    aufnahme->Signaltoene = 0;
    ASSERT_NO_FATAL_FAILURE(summeUebernehmen(fehl));
    EXPECT_EQ(aufnahme->Signaltoene, 1);
    EXPECT_EQ(fehl->text(), QStringLiteral("17"));
    EXPECT_EQ(fehl->toolTip(), Stundengrund(summe.toLatin1().constData()));
    EXPECT_EQ(kopie.FehlStundenLiefern(3), 17);
    fehl->setToolTip(QString());
    QTest::mouseClick(fehl, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(aufnahme->Signaltoene, 2);
    EXPECT_EQ(fehl->text(), QStringLiteral("17"));
    EXPECT_EQ(fehl->toolTip(), Stundengrund(summe.toLatin1().constData()));
    // A typed letter is no hours either, once the field is left.
    fehl->setFocus();
    fehl->selectAll();
    QTest::keyClicks(fehl, QStringLiteral("x"));
    QTest::keyClick(fehl, Qt::Key_Tab);
    EXPECT_EQ(aufnahme->Signaltoene, 3);
    EXPECT_EQ(fehl->text(), QStringLiteral("17"));
    EXPECT_EQ(fehl->toolTip(), Stundengrund("x"));
    EXPECT_EQ(kopie.FehlStundenLiefern(3), 17);

    ASSERT_NO_FATAL_FAILURE(summeUebernehmen(unent));
    EXPECT_EQ(aufnahme->Signaltoene, 3);
    EXPECT_EQ(unent->text(), QString::number(unentschuldigt));
    EXPECT_EQ(kopie.UFehlStundenLiefern(3), unentschuldigt);

    ASSERT_NO_FATAL_FAILURE(GesichertWiederOeffnen(*f));
    const Fehlstunden& gelesen = *Gespeichert().Basis->Fehlstd;
    EXPECT_TRUE(gelesen.Manuell);
    EXPECT_EQ(gelesen.FehlStundenLiefern(3), 17);
    EXPECT_EQ(gelesen.UFehlStundenLiefern(3), unentschuldigt);
    EXPECT_EQ(Gespeichert().LiefereKurs(QStringLiteral("D"), 3)->Fehl, 20000);
}

// Another window stores Albers while this one holds a hand-kept sum still
// being typed: the sum is read before the closing question. "12,5" is
// refused with the reason; "Ja" then stores nothing of this window, which
// stays open and says so, and the sum is as stored. "12" is stored by "Ja"
// beside what the other window stored, and the file read back holds both.
TEST_F(Stundengrenzen, DasJaDerSchliessfrageLiestEineSummeDieNochGetipptWird)
{
    Oeffnen();
    Gespeichert().Basis->Fehlstd->Manuell = true;
    Gespeichert().Basis->Fehlstd->FehlStundenSpeichern(4, 3);
    QPointer<Schuelerfenster> f;
    FehlstundenSeite* seite = FehlstundenOeffnen(f);
    ASSERT_NE(seite, nullptr);
    QLineEdit* drei = seite->EditFehl(3);
    const QString name = f->Steuerung().derSchueler->Name();

    const struct
    {
        const char* getippt;
        const char* ort;
        qint64 gespeichert;
    } faelle[] = {{"12,5", "Soest", 4}, {"12", "Unna", 12}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        ASSERT_TRUE(f);
        f->activateWindow();
        ASSERT_NO_FATAL_FAILURE(TippenIns(drei, QLatin1String(fall.getippt)));
        ASSERT_TRUE(f->zToolSichern->isEnabled()) << "a sum being typed is an edit";
        const bool genommen = fall.gespeichert == 12;
        Meldungsfenster meldungen;
        meldungen.KnopfSpaeter(Frage(kBleibt), QStringLiteral("Ja"));
        if (!genommen)
            meldungen.TasteSpaeter(
                QStringLiteral("Das Schülerfenster von %1 bleibt mit den nicht gesicherten Änderungen geöffnet.")
                    .arg(name),
                Qt::Key_Return);
        ASSERT_NO_FATAL_FAILURE(AndererSichertOrt(QLatin1String(fall.ort)));
        ASSERT_EQ(meldungen.Texte.size(), genommen ? 1 : 2) << meldungen.Texte.join('\n').toStdString();
        EXPECT_TRUE(meldungen.Texte.at(0).contains(QStringLiteral("wurden noch nicht gesichert")))
            << meldungen.Texte.at(0).toStdString();
        EXPECT_EQ(Gespeichert().Basis->Ort, QLatin1String(fall.ort));
        EXPECT_EQ(Gespeichert().Basis->Fehlstd->FehlStundenLiefern(3), fall.gespeichert);
        if (genommen) {
            EXPECT_FALSE(f) << "stored by \"Ja\", the window closed";
            continue;
        }
        EXPECT_EQ(meldungen.Texte.at(1),
                  QStringLiteral("Das Schülerfenster von %1 bleibt mit den nicht gesicherten Änderungen geöffnet.")
                      .arg(name));
        ASSERT_TRUE(f) << "the window stays open";
        EXPECT_EQ(drei->text(), QStringLiteral("4"));
        EXPECT_EQ(drei->toolTip(), Stundengrund(fall.getippt));
        EXPECT_EQ(f->Steuerung().derSchueler->Basis->Fehlstd->FehlStundenLiefern(3), 4);
    }

    AlleFensterZu();
    KUVRADaten::DateiSpeichern();
    ASSERT_FALSE(KUVRADaten::aktuelleDatei->Geaendert) << aufnahme->Meldungen.join('\n').toStdString();
    Oeffnen();
    EXPECT_EQ(Gespeichert().Basis->Fehlstd->FehlStundenLiefern(3), 12);
    EXPECT_EQ(Gespeichert().Basis->Ort, QStringLiteral("Unna"));
}

// KUVRA_STUNDEN_ANSICHT=folder build/tests/test_ui_lists
// --gtest_filter=*Stundengrenzen.Ansicht, under a real X server, keeps
// pictures of Albers's window after "12,5" was refused on the Fehlstd and
// the Kurse tab, after a sum beyond the bound was refused, after "12,5" was
// typed into a hand-kept sum and into the course box and left with Tab, and
// after the box was closed with it, for a look by hand.
TEST_F(Stundengrenzen, Ansicht)
{
    const QString ordner = qEnvironmentVariable("KUVRA_STUNDEN_ANSICHT");
    if (ordner.isEmpty())
        GTEST_SKIP() << "only by hand";
    Oeffnen();
    Schueler& s = Gespeichert();
    for (qint64 z = 0; z <= s.Laufbahn->FachdatenMax(); ++z)
        if (s.Laufbahn->FachdatenZeigen(z)->KursVorhanden(3))
            s.Laufbahn->FachdatenZeigen(z)->KursZeigen(3)->Fehl = 20000;
    s.Basis->Fehlstd->Manuell = true;
    QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
    ASSERT_TRUE(f);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    const auto bild = [&](const char* name) {
        QTest::qWait(800);
        QGuiApplication::primaryScreen()->grabWindow(0).save(ordner + QLatin1Char('/') + QLatin1String(name));
    };
    f->Panel()->setCurrentIndex(S::Fehlstd);
    auto* seite = qobject_cast<FehlstundenSeite*>(f->Seite(S::Fehlstd));
    Listenfeld* liste = seite->FehlListe();
    for (qint64 z = 0; z <= f->Steuerung().derSchueler->Laufbahn->FachdatenMax(); ++z)
        if (f->Steuerung().derSchueler->Laufbahn->FachdatenZeigen(z)->Fachkuerzel == QLatin1String("D")) {
            ASSERT_TRUE(liste->ZelleBearbeiten(z, 5));
            QTest::keyClicks(Seitenlayout::OffenerEditor(*liste), QStringLiteral("12,5"));
            QTest::keyClick(Seitenlayout::OffenerEditor(*liste), Qt::Key_Return);
        }
    bild("fehlstd.png");
    QTest::keyClick(Seitenlayout::OffenerEditor(*liste), Qt::Key_Escape);
    QTest::mouseClick(seite->EditFehl(3), Qt::LeftButton, Qt::AltModifier);
    bild("summe.png");
    ImKursreiter(*f, 1, QStringLiteral("12,5"));
    bild("kurse.png");
    QTest::keyClick(Seitenlayout::OffenerEditor(*qobject_cast<KurseSeite*>(f->Seite(S::Kurse))->Kursdatenliste()),
                    Qt::Key_Escape);
    f->Panel()->setCurrentIndex(S::Fehlstd);
    TippenIns(seite->EditFehl(4), QStringLiteral("12,5"));
    QTest::keyClick(seite->EditFehl(4), Qt::Key_Tab);
    bild("summe-getippt.png");
    Kursinhalt* box = KursinhaltOeffnen(*f);
    ASSERT_NE(box, nullptr);
    TippenIns(box->TextFieldFehl(), QStringLiteral("12,5"));
    QTest::keyClick(box->TextFieldFehl(), Qt::Key_Tab);
    bild("kursinhalt.png");
    TippenIns(box->TextFieldFehl(), QStringLiteral("12,5"));
    QTest::keyClick(box->TextFieldFehl(), Qt::Key_Escape);
    bild("kursinhalt-geschlossen.png");
}

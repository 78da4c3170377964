// Hours of absence typed where the sample school's Albers keeps them: the
// course list's Fehlstd column, the year-group list's manual absences and the
// student window's Fehlstd tab. What the record's 16-bit fields cannot hold
// is refused as it is typed, with the bound, and the old value stays; a save
// afterwards succeeds and the file read back holds what was taken.

#include "Schreiberfixtur.h"

#include "student/Fehlstunden.h"
#include "ui/student/FehlstundenSeite.h"

#include <QCheckBox>

namespace
{
using Stundengrenzen = ListenUeberSchuelerfenster;

QString Grund(const char* text)
{
    return QStringLiteral("„%1“ ist keine Stundenzahl (0 bis 32767 Stunden).").arg(QLatin1String(text));
}
} // namespace

// Each case: the text typed into Albers's cell of both lists and left with
// Return; the document saved and opened again.
TEST_F(Stundengrenzen, ListenNehmenNurStundenDieDerDatensatzHaelt)
{
    const struct
    {
        const char* text;
        bool genommen;
    } faelle[] = {{"1000000", false}, {"32768", false}, {"-3", false}, {"32767", true}, {"0", true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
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
        if (!fall.genommen) {
            // The course list's editor stays on the cell with the stored value
            // and the reason; it is left with Escape before the next list.
            ASSERT_NE(kEditor, nullptr) << "the editor stays on the refused cell";
            EXPECT_EQ(kEditor->text(), QString::number(kursVorher));
            EXPECT_EQ(kEditor->toolTip(), Grund(fall.text));
        }
        InJahrgangsliste(*jahrgang, {"Manuell Fehlstd-4", QLatin1String(fall.text)});
        QLineEdit* jEditor = jahrgang->Eingabe()->Editor();
        if (!fall.genommen) {
            ASSERT_NE(jEditor, nullptr) << "the editor stays on the refused cell";
            EXPECT_EQ(jEditor->text(), QString::number(summeVorher));
            EXPECT_EQ(jEditor->toolTip(), Grund(fall.text));
        }
        EXPECT_EQ(aufnahme->Signaltoene, fall.genommen ? 0 : 2);
        const qint64 erwartet = fall.genommen ? QByteArray(fall.text).toLongLong() : -1;
        EXPECT_EQ(Gespeichert().LiefereKurs(QStringLiteral("D"), 3)->Fehl, fall.genommen ? erwartet : kursVorher);
        EXPECT_EQ(Gespeichert().Basis->Fehlstd->FehlStundenLiefern(4), fall.genommen ? erwartet : summeVorher);
        AlleFensterZu();

        KUVRADaten::aktuelleDatei->Geaendert = true;
        KUVRADaten::DateiSpeichern();
        ASSERT_FALSE(KUVRADaten::aktuelleDatei->Geaendert) << aufnahme->Meldungen.join('\n').toStdString();
        EXPECT_TRUE(aufnahme->Meldungen.isEmpty()) << aufnahme->Meldungen.join('\n').toStdString();
        Oeffnen();
        EXPECT_EQ(Gespeichert().LiefereKurs(QStringLiteral("D"), 3)->Fehl, fall.genommen ? erwartet : kursVorher);
        EXPECT_EQ(Gespeichert().Basis->Fehlstd->FehlStundenLiefern(4), fall.genommen ? erwartet : summeVorher);
    }
}

// The window's Fehlstd tab: a course's cell refuses hours beyond the bound
// with the reason, and the hand-kept sum of a half-year refuses the key or the
// paste that would go beyond it; "Sichern" and the save of the document then
// succeed, and the file holds what the fields took.
TEST_F(Stundengrenzen, DasSchuelerfensterNimmtNurStundenDieDerDatensatzHaelt)
{
    Oeffnen();
    const qint64 kursVorher = Gespeichert().LiefereKurs(QStringLiteral("D"), 3)->Fehl;
    QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
    ASSERT_TRUE(f);
    f->activateWindow();
    f->Panel()->setCurrentIndex(S::Fehlstd);
    auto* seite = qobject_cast<FehlstundenSeite*>(f->Seite(S::Fehlstd));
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
            return editor && editor->toolTip() == Grund(text);
        })) << "the refused cell is edited again with the reason";
        EXPECT_EQ(editor->text(), QString::number(kursVorher));
        EXPECT_EQ(f->Steuerung().derSchueler->LiefereKurs(QStringLiteral("D"), 3)->Fehl, kursVorher);
        QTest::keyClick(editor, Qt::Key_Escape);
    }

    // The sums are kept by hand and stored as they are typed: a key that
    // would go beyond the bound is refused, a pasted text beyond it as well.
    if (!seite->CheckFehlSumme()->isChecked())
        QTest::mouseClick(seite->CheckFehlSumme(), Qt::LeftButton);
    ASSERT_TRUE(seite->CheckFehlSumme()->isChecked());
    const struct
    {
        qint64 halbjahr;
        const char* getippt;
        const char* bleibt;
        const char* abgelehnt;
    } summen[] = {
        {1, "32767", "32767", nullptr},
        {2, "32768", "3276", "32768"},
        {3, "1000000", "10000", "100000"},
    };
    for (const auto& fall : summen) {
        SCOPED_TRACE(fall.getippt);
        QLineEdit* feld = seite->EditFehl(fall.halbjahr);
        feld->setToolTip(QString());
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, QLatin1String(fall.getippt));
        EXPECT_EQ(feld->text(), QLatin1String(fall.bleibt));
        EXPECT_EQ(feld->toolTip(), fall.abgelehnt ? Grund(fall.abgelehnt) : QString());
        EXPECT_EQ(f->Steuerung().derSchueler->Basis->Fehlstd->FehlStundenLiefern(fall.halbjahr),
                  QByteArray(fall.bleibt).toLongLong());
    }
    QLineEdit* vier = seite->EditFehl(4);
    vier->setFocus();
    vier->selectAll();
    QTest::keyClicks(vier, QStringLiteral("5"));
    vier->selectAll();
    vier->insert(QStringLiteral("1000000"));
    EXPECT_EQ(vier->text(), QStringLiteral("5")) << "a paste beyond the bound keeps the old value";
    EXPECT_EQ(vier->toolTip(), Grund("1000000"));

    f->zToolSichern->trigger();
    EXPECT_TRUE(aufnahme->Meldungen.isEmpty()) << aufnahme->Meldungen.join('\n').toStdString();
    AlleFensterZu();
    KUVRADaten::DateiSpeichern();
    ASSERT_FALSE(KUVRADaten::aktuelleDatei->Geaendert) << aufnahme->Meldungen.join('\n').toStdString();
    Oeffnen();
    const Fehlstunden& gelesen = *Gespeichert().Basis->Fehlstd;
    EXPECT_TRUE(gelesen.Manuell);
    EXPECT_EQ(gelesen.FehlStundenLiefern(1), 32767);
    EXPECT_EQ(gelesen.FehlStundenLiefern(2), 3276);
    EXPECT_EQ(gelesen.FehlStundenLiefern(3), 10000);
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

#include "DatenFixtur.h"

#include "student/Basisdaten.h"
#include "student/Geschlechter.h"
#include "support/Tastatur.h"
#include "ui/student/DatenSteuerung.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>

TEST_F(DatenTest, GleicheKuerzelGebenDemLetztenHalbjahrDenVorzug)
{
    KUVRADaten::APODaten->HalbjahrZeigen(3)->Kuerzel = QStringLiteral("H2");
    Schueler s;
    EXPECT_EQ(DatenSteuerung::HalbjahrKuerzel(), QStringList({"H1", "H2", "H2", "H4", "H5", "H6"}));
    s.GeaendertReset();
    EXPECT_TRUE(DatenSteuerung::EintrittHalbjahrVerlassen(s, QStringLiteral("H2")));
    EXPECT_EQ(s.Basis->SekIIEintrittJahrgang, 3);
    EXPECT_TRUE(s.Geaendert());
    s.GeaendertReset();
    // The stored half-year's own abbreviation, or none at all, changes nothing.
    EXPECT_FALSE(DatenSteuerung::EintrittHalbjahrVerlassen(s, QStringLiteral("H2")));
    EXPECT_FALSE(DatenSteuerung::EintrittHalbjahrVerlassen(s, QStringLiteral("h7")));
    EXPECT_FALSE(s.Geaendert());
    EXPECT_EQ(DatenSteuerung::EintrittHalbjahrText(s), QStringLiteral("H2"));
}

TEST_F(DatenTest, EinGespeichertesAltesDatumBleibtBeimVerlassenStehen)
{
    // A date a document brought in another form, or no date at all, does not
    // trap the focus when the field is merely passed.
    Schueler s;
    s.Basis->Geburtstag = QStringLiteral("31.02.2005");
    s.GeaendertReset();
    using F = DatenSteuerung::Datumsfeld;
    const auto ende = DatenSteuerung::DatumVerlassen(s, F::Geburtstag, QStringLiteral("31.02.2005"));
    EXPECT_TRUE(ende.Angenommen);
    EXPECT_EQ(s.Basis->Geburtstag, QStringLiteral("31.02.2005"));
    EXPECT_EQ(rec->Signaltoene, 0);
    EXPECT_FALSE(s.Geaendert());
    const auto neu = DatenSteuerung::DatumVerlassen(s, F::Geburtstag, QStringLiteral("28.2.2005"));
    EXPECT_TRUE(neu.Angenommen);
    EXPECT_EQ(neu.Anzeige, QStringLiteral("28.02.2005"));
}

TEST_F(DatenTest, ListenfensterAenderungenErscheinenAufDerSeite)
{
    VieleSchueler(1);
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    f->Daten()->Steuerung().Heute = [] { return QDate(2026, 1, 1); };
    DatenSeite* d = f->Daten();
    // As a list window writes: into the stored record, then the message.
    const auto ausDerListe = [](qint64 id, const char* feld, const QString& wert) {
        if (const auto s = KUVRADaten::alleSchueler->ZeigenbyID(id))
            s->MListeBasisDatenGeaendert(QString::fromUtf8(feld), wert);
        Nachrichtenzentrum::MessageListeBasisDatenGeaendert(id, QString::fromUtf8(feld), wert);
    };
    ausDerListe(1, "Geburtsdatum", QStringLiteral("01.01.2000"));
    EXPECT_EQ(d->EditGeburtsdatum()->text(), QStringLiteral("01.01.2000"));
    EXPECT_TRUE(d->CheckVolljaehrig()->isChecked());
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    ausDerListe(1, "Geschlecht", QStringLiteral("m"));
    EXPECT_EQ(d->butGeschlecht()->text(), QStringLiteral("männlich"));
    ausDerListe(1, "Straße", QStringLiteral("Weg 2"));
    ausDerListe(1, "Notizen", QStringLiteral("a\nb"));
    EXPECT_EQ(d->EditStrasse()->text(), QStringLiteral("Weg 2"));
    EXPECT_EQ(d->EditMerkmal()->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_FALSE(f->zToolSichern->isEnabled()) << "what a list stored is no edit of the window's";
    // Another student's change shows nothing here.
    ausDerListe(9, "Ort", QStringLiteral("Bonn"));
    EXPECT_TRUE(d->EditOrt()->text().isEmpty());

    // A birth date typed and not left stays in its field when the list
    // stores another field, and is the window's edit once the field is left.
    d->EditGeburtsdatum()->setText(QStringLiteral("2.3.2001"));
    ausDerListe(1, "Ort", QStringLiteral("Bonn"));
    EXPECT_EQ(d->EditOrt()->text(), QStringLiteral("Bonn"));
    EXPECT_EQ(d->EditGeburtsdatum()->text(), QStringLiteral("2.3.2001"));
    ASSERT_TRUE(d->Uebernehmen());
    EXPECT_EQ(f->Steuerung().derSchueler->Basis->Geburtstag, QStringLiteral("02.03.2001"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
}

// The notes hold the 32,767 bytes the document keeps, as every text area
// with a limit does: at one byte short an umlaut typed is refused with the
// beep and the reason, a letter taken, and a paste of which nothing fits is
// no change. Notes that came in longer (from an import) are shown whole and
// can be shortened.
TEST_F(DatenTest, NotizenUeberDerSpeichergrenzeWerdenAbgewiesen)
{
    constexpr qint64 grenze = Basisdaten::kNotizBytes;
    VieleSchueler(2);
    KUVRADaten::alleSchueler->Zeigen(1)->Basis->Merkmal = QString(grenze - 1, QLatin1Char('a'));
    const QString lang = QString(grenze, QLatin1Char('a')) + QStringLiteral("ä");
    KUVRADaten::alleSchueler->Zeigen(2)->Basis->Merkmal = lang;
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    QPlainTextEdit* notizen = f->Daten()->EditMerkmal();
    notizen->setFocus();
    notizen->moveCursor(QTextCursor::End);
    Tippen(notizen, QStringLiteral("ä"));
    EXPECT_EQ(notizen->toPlainText(), QString(grenze - 1, QLatin1Char('a')));
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_EQ(notizen->toolTip(),
              QStringLiteral("Das Feld nimmt höchstens 32767 Bytes auf (Umlaute und ß zählen zwei)."));
    EXPECT_FALSE(f->zToolSichern->isEnabled()) << "a refused key changes nothing";
    Tippen(notizen, QStringLiteral("b"));
    const QString voll = QString(grenze - 1, QLatin1Char('a')) + QLatin1Char('b');
    EXPECT_EQ(f->Steuerung().derSchueler->Basis->Merkmal, voll);
    f->zToolSichern->trigger();
    ASSERT_FALSE(f->zToolSichern->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    QTest::keyClick(notizen, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(notizen->toPlainText(), voll);
    EXPECT_EQ(rec->Signaltoene, 2);
    EXPECT_FALSE(f->zToolSichern->isEnabled()) << "nothing of the paste was kept";
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(1)->Basis->Merkmal, voll);

    f->zToolVor->trigger();
    ASSERT_EQ(f->Steuerung().derSchueler->Basis->Merkmal, lang);
    EXPECT_EQ(notizen->toPlainText(), lang) << "shown whole, as the record holds it";
    notizen->setFocus();
    notizen->moveCursor(QTextCursor::End);
    QTest::keyClick(notizen, Qt::Key_Backspace);
    EXPECT_EQ(notizen->toPlainText(), QString(grenze, QLatin1Char('a')));
    EXPECT_EQ(f->Steuerung().derSchueler->Basis->Merkmal, QString(grenze, QLatin1Char('a')));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    EXPECT_EQ(rec->Signaltoene, 2);
}

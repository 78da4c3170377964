// Texts of the student window that the document file keeps, entered through
// the real window and its controls, then saved with the document's own save
// and read back from the file in a fresh program state.

#include "student/Umgebung.h"
#include "support/DialogRecorder.h"
#include "support/Tastatur.h"

#include "core/Nachrichtenzentrum.h"
#include "document/BasisEinstellungen.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/APODatei.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "student/SprachFeststellung.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Nachrichtenfenster.h"
#include "ui/student/KurseSeite.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/SchuelerfensterSteuerung.h"
#include "ui/student/SprachenSeite.h"
#include "ui/student/Zellenmodell.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace
{
using S = SchuelerfensterSteuerung;

// A document on the shipped rule file behind a file of the test: one student,
// Anna Albers, with a language assessment exam in Türkisch at level B1 (the
// confirmation not yet shown) and German taken in every half-year.
class GanzeTexteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zOrdner.isValid());
        zPfad = zOrdner.filePath(QStringLiteral("Texte.kvd"));
        Frisch();
        ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QStringLiteral("Albers");
        s->Basis->Vornamen = s->Basis->Rufname = QStringLiteral("Anna");
        SprachFeststellung& f = *s->Basis->Feststellung;
        f.IstFestgestellt = true;
        f.Fach = QStringLiteral("Türkisch");
        f.GeR = QStringLiteral("B1");
        auto deutsch = std::make_shared<FachDaten>(KUVRADaten::APODaten->HalbjahrMax());
        deutsch->Fachkuerzel = QStringLiteral("D");
        for (qint64 h = 1; h <= deutsch->HalbjahrMax(); ++h)
            deutsch->KursZeigen(h)->vorhanden = true;
        s->Laufbahn->FachdatenAnfuegen(deutsch);
        KUVRADaten::alleSchueler->Ersetzen(0, s);
        ASSERT_TRUE(KUVRADaten::aktuelleDatei->SchreibeNach(zPfad, false, QStringLiteral("Fehler")))
            << rec->Meldungen.join('\n').toStdString();
        Oeffnen();
    }
    void TearDown() override
    {
        FensterZu();
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        BasisEinstellungen::Init();
        Nachrichtenzentrum::Init();
    }

    // The program state as after a start.
    static void Frisch()
    {
        FensterZu();
        KUVRADaten::Zuruecksetzen();
        Nachrichtenzentrum::Init();
        KUVRADaten::SetzeAPOOrdner(QStringLiteral(KUVRA_APO_AUSGABE));
        BasisEinstellungen::AktuelleAPOKennung = 129;
        KUVRADaten::Init();
    }
    static void FensterZu()
    {
        Nachrichtenfenster::SetzeAnwendungWirdBeendet(false);
        Nachrichtenzentrum::AlleFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The file opened in a fresh program state, as the open command does.
    void Oeffnen()
    {
        Frisch();
        KUVRADaten::DateiOeffnen(zPfad);
        ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet()) << rec->Meldungen.join('\n').toStdString();
        ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 1);
        rec->Meldungen.clear();
    }

    // The window's "Sichern", the document's save over its file, and the
    // file opened again.
    void SichernUndWiederOeffnen(Schuelerfenster* f)
    {
        ASSERT_TRUE(f->zToolSichern->isEnabled());
        f->zToolSichern->trigger();
        ASSERT_FALSE(f->zToolSichern->isEnabled());
        KUVRADaten::DateiSpeichern();
        ASSERT_FALSE(KUVRADaten::aktuelleDatei->Geaendert) << rec->Meldungen.join('\n').toStdString();
        Oeffnen();
    }

    static std::shared_ptr<Schueler> Gespeichert() { return KUVRADaten::alleSchueler->Zeigen(1); }

    static Schuelerfenster* Fenster(qint64 seite)
    {
        Schuelerfenster* f = Schuelerfenster::Oeffnen(1);
        if (f) {
            f->show();
            f->Panel()->setCurrentIndex(int(seite));
            QCoreApplication::processEvents();
        }
        return f;
    }
    static SprachenSeite* Sprachen(Schuelerfenster* f) { return qobject_cast<SprachenSeite*>(f->Seite(S::Sprachen)); }

    QTemporaryDir zOrdner;
    QString zPfad;
    DialogRecorderGuard rec;
};
} // namespace

// The official confirmation text is longer than a short text: it is kept
// whole, and so is what is typed after it; typing marks the copy changed, and
// the reopened document shows the whole text again.
TEST_F(GanzeTexteTest, DieBestaetigungDerSprachfeststellungBleibtGanz)
{
    Schuelerfenster* f = Fenster(S::Sprachen);
    ASSERT_NE(f, nullptr);
    SprachenSeite* seite = Sprachen(f);
    ASSERT_TRUE(seite->CheckBoxBestaetigung()->isEnabled());
    seite->CheckBoxBestaetigung()->click();
    QTest::mouseClick(seite->BevelOffiziell(), Qt::LeftButton);
    QTextEdit* bereich = seite->TextAreaFeststellung();
    ASSERT_TRUE(bereich->isVisible());
    const QString gebaut = bereich->toPlainText();
    ASSERT_TRUE(gebaut.startsWith(QStringLiteral("Anna Albers hat in der Sprache Türkisch gemäß Ziffer 4.2.3")));
    ASSERT_GE(gebaut.toUtf8().size(), 390);
    ASSERT_TRUE(gebaut.endsWith(QStringLiteral("(GER) nachgewiesen.\n")));

    // Typed at the end; "Sichern" was active from the button already, so the
    // typing is checked on a copy saved before.
    f->zToolSichern->trigger();
    ASSERT_FALSE(f->zToolSichern->isEnabled());
    bereich->setFocus();
    bereich->moveCursor(QTextCursor::End);
    Tippen(bereich, QStringLiteral("Prüfung am 12.03."));
    EXPECT_TRUE(f->zToolSichern->isEnabled()) << "a typed text is an edit of the copy";
    const QString gezeigt = bereich->toPlainText();
    EXPECT_EQ(gezeigt, gebaut + QStringLiteral("Prüfung am 12.03."));

    SichernUndWiederOeffnen(f);
    EXPECT_EQ(Gespeichert()->Basis->Feststellung->Ergebnis, gezeigt);
    EXPECT_TRUE(Gespeichert()->Basis->Feststellung->ErgebnisZeigen);
    Schuelerfenster* wieder = Fenster(S::Sprachen);
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(Sprachen(wieder)->TextAreaFeststellung()->toPlainText(), gezeigt);
    EXPECT_FALSE(wieder->zToolSichern->isEnabled()) << "showing the text is no edit";
}

// Strg+W after typing into the confirmation asks whether to close the window
// all the same; "Nein" (the default) keeps it with the typed text.
TEST_F(GanzeTexteTest, GetippteBestaetigungFragtBeimSchliessen)
{
    Gespeichert()->Basis->Feststellung->ErgebnisZeigen = true;
    Gespeichert()->SetzeFeststellungstext();
    Gespeichert()->GeaendertReset();
    QPointer<Schuelerfenster> f = Fenster(S::Sprachen);
    ASSERT_FALSE(f.isNull());
    ASSERT_FALSE(f->zToolSichern->isEnabled());
    QTextEdit* bereich = Sprachen(f)->TextAreaFeststellung();
    bereich->setFocus();
    bereich->moveCursor(QTextCursor::End);
    Tippen(bereich, QStringLiteral("x"));
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    QTest::keySequence(f, QKeySequence(QKeySequence::Close));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(f.isNull());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Sichern"));
    EXPECT_EQ(rec->Anfragen[0].Nachricht,
              QStringLiteral("Die geänderten Daten von Albers, Anna wurden noch nicht "
                             "gesichert. Soll das Schülerfenster dennoch geschlossen "
                             "werden?"));
    EXPECT_TRUE(Sprachen(f)->TextAreaFeststellung()->toPlainText().endsWith(QStringLiteral("x")));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
}

// The confirmation takes no more than a long text holds: at one byte short
// of the limit an umlaut typed is refused with the beep and the reason and
// changes nothing, a letter is taken.
TEST_F(GanzeTexteTest, DieBestaetigungNimmtHoechstensEinenLangenText)
{
    Gespeichert()->Basis->Feststellung->ErgebnisZeigen = true;
    Gespeichert()->Basis->Feststellung->Ergebnis = QString(SprachFeststellung::kErgebnisBytes - 1, QLatin1Char('a'));
    Gespeichert()->GeaendertReset();
    Schuelerfenster* f = Fenster(S::Sprachen);
    ASSERT_NE(f, nullptr);
    QTextEdit* bereich = Sprachen(f)->TextAreaFeststellung();
    ASSERT_EQ(bereich->toPlainText().size(), SprachFeststellung::kErgebnisBytes - 1);
    bereich->setFocus();
    bereich->moveCursor(QTextCursor::End);
    rec->Signaltoene = 0;
    Tippen(bereich, QStringLiteral("ü"));
    EXPECT_EQ(bereich->toPlainText().size(), SprachFeststellung::kErgebnisBytes - 1);
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_FALSE(f->zToolSichern->isEnabled()) << "a refused key changes nothing";
    EXPECT_EQ(bereich->toolTip(),
              QStringLiteral("Das Feld nimmt höchstens 32767 Bytes auf (Umlaute und ß zählen zwei)."));
    Tippen(bereich, QStringLiteral("x"));
    const QString gezeigt = bereich->toPlainText();
    ASSERT_EQ(gezeigt.toUtf8().size(), SprachFeststellung::kErgebnisBytes);
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    SichernUndWiederOeffnen(f);
    EXPECT_EQ(Gespeichert()->Basis->Feststellung->Ergebnis, gezeigt);
}

// A remark typed into the cell editor of the courses tab's last column: the
// editor holds no more than the document keeps of it (255 bytes), refusing
// with the line edits' reason, and what it shows is what the reopened
// document gives back.
TEST_F(GanzeTexteTest, EinKurshinweisNimmtHoechstens255BytesAuf)
{
    // Three sentences; the "ü" of "übernimmt" would end at byte 256.
    const QString getippt = QStringLiteral(
        "Hat im Halbjahr 2 Referate über Kafkas Erzählungen gehalten und die Diskussion geleitet. Die schriftliche "
        "Arbeit war gründlich und sprachlich sicher. Für das nächste Halbjahr ist eine Facharbeit über Thomas Manns "
        "frühe Novellen geplant; Frau Kern übernimmt ab Juni die Betreuung.");
    ASSERT_EQ(getippt.toUtf8().size(), 287);
    const qsizetype vorUe = getippt.indexOf(QStringLiteral("übernimmt"));
    ASSERT_EQ(getippt.left(vorUe).toUtf8().size(), 254);
    Schuelerfenster* f = Fenster(S::Kurse);
    ASSERT_NE(f, nullptr);
    auto* seite = qobject_cast<KurseSeite*>(f->Seite(S::Kurse));
    Listenfeld* liste = seite->Kursdatenliste();
    const qint64 hinweis = liste->Modell()->Spaltenzahl() - 1;
    ASSERT_EQ(liste->Modell()->SpalteBeschreibung(hinweis).Ueberschrift, QStringLiteral("Hinweise"));
    ASSERT_TRUE(liste->ZelleBearbeiten(0, hinweis));
    QLineEdit* editor = Seitenlayout::OffenerEditor(*liste);
    ASSERT_NE(editor, nullptr);
    Tippen(editor, getippt);
    // The umlaut is refused, the "b" after it still fits, and nothing more.
    const QString gezeigt = editor->text();
    EXPECT_EQ(gezeigt, getippt.left(vorUe) + QLatin1Char('b'));
    EXPECT_EQ(gezeigt.toUtf8().size(), Kurs::kZusatzInfoBytes);
    EXPECT_EQ(editor->toolTip(), QStringLiteral("Das Feld nimmt höchstens 255 Bytes auf (Umlaute und ß zählen zwei)."));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->Steuerung().derSchueler->LiefereKurs(QStringLiteral("D"), seite->zUebersichtSemester)->ZusatzInfo,
              gezeigt);

    SichernUndWiederOeffnen(f);
    EXPECT_EQ(Gespeichert()->LiefereKurs(QStringLiteral("D"), KUVRADaten::AktuellesHalbjahr())->ZusatzInfo, gezeigt);
}

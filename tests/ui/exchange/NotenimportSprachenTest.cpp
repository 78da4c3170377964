// The grade import over levels of English chosen by hand on the sample
// school: Albers and Bergmann each get the level A1 with Control on the
// languages tab, stored and saved. A teacher's German list for Albers alone,
// read through "Daten einlesen", derives the languages of Albers again and
// of nobody else; a list whose only entry is empty changes no student and
// leaves the document unchanged. Each student is compared as the saved and
// reopened file holds him.

#include "BeispielschuleNoten.h"

#include "core/Datenstrom.h"
#include "document/Datei.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"
#include "student/Kurs.h"
#include "student/SprachKurs.h"
#include "support/Schuelertexte.h"
#include "ui/student/Schuelerfenster.h"

#include <QPointer>

#include <map>

namespace
{
const QString kHand = QStringLiteral("A1");

class NotenimportSprachen : public BeispielschuleNoten
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BeispielschuleNoten::SetUp());
        // English of A1 by hand for both, each through its window.
        for (const qint64 id : {albers, bergmann}) {
            ASSERT_NO_FATAL_FAILURE(VonHand(id));
            ASSERT_EQ(Englisch(id)->GeR, kHand);
            ASSERT_TRUE(Englisch(id)->manuell);
        }
        ASSERT_NO_FATAL_FAILURE(SichernUndOeffnen());
        ASSERT_EQ(Englisch(albers)->GeR, kHand) << "the hand level is saved";
        ASSERT_EQ(Englisch(bergmann)->GeR, kHand);
        vorher = {{albers, Bytes(albers)}, {bergmann, Bytes(bergmann)}};
    }

    // Saved as the file holds it, then opened again.
    void SichernUndOeffnen()
    {
        AlleFensterZu();
        ASSERT_TRUE(KUVRADaten::aktuelleDatei->SchreibeNach(pfad, false, QStringLiteral("Fehler beim Sichern")));
        KUVRADaten::aktuelleDatei->Geaendert = false;
        ASSERT_TRUE(Oeffnen()) << (*rec)->Meldungen.join('\n').toStdString();
    }

    static Schueler& Gespeichert(qint64 id) { return *Liste().LiefereSchuelerbyID(id); }
    static SprachKursPtr Englisch(qint64 id)
    {
        const auto& sprachen = Gespeichert(id).Basis->Sprachen;
        return sprachen ? sprachen->FindeSprache(QStringLiteral("E")) : nullptr;
    }
    // The stored record of the student, byte by byte.
    static QByteArray Bytes(qint64 id)
    {
        QByteArray bytes;
        Datenstrom strom(&bytes);
        EXPECT_TRUE(Gespeichert(id).Speichern(strom, false));
        return bytes;
    }

    // The student's window, English's classes and then its level chosen
    // with Control from the menu of its GeR button on the languages tab, and
    // "Sichern".
    static void VonHand(qint64 id)
    {
        const auto sprachen = Gespeichert(id).LiefereFremdsprachen();
        qint64 zeile = 0;
        for (qint64 i = 1; sprachen && i <= sprachen->Anzahl(); ++i)
            if (sprachen->ZeigeSprache(i)->Fach == QLatin1String("E"))
                zeile = i;
        ASSERT_GT(zeile, 0) << "English";
        ASSERT_NE(Englisch(id)->GeR, kHand);
        QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(Liste().LiefereNummerbyID(id));
        ASSERT_TRUE(f);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        // The sample's English carries no span of classes, which a level
        // needs: English from class 6 to 10 first.
        ASSERT_NO_FATAL_FAILURE(
            Schuelertexte::AusSprachmenue(*f, &SprachenSeite::SpracheVon, zeile, QStringLiteral("Klasse 6")));
        ASSERT_NO_FATAL_FAILURE(
            Schuelertexte::AusSprachmenue(*f, &SprachenSeite::SpracheBis, zeile, QStringLiteral("Klasse 10")));
        ASSERT_NO_FATAL_FAILURE(
            Schuelertexte::AusSprachmenue(*f, &SprachenSeite::GeR, zeile, kHand, Qt::ControlModifier));
        ASSERT_TRUE(f->zToolSichern->isEnabled());
        f->zToolSichern->trigger();
        EXPECT_FALSE(f->zToolSichern->isEnabled());
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A German list of Q1.1 for Albers with the entry, read through the
    // import window's "Daten einlesen"; the window closed.
    void Einlesen(const QString& note)
    {
        ASSERT_NO_FATAL_FAILURE(DeutschlisteAblegen(note));
        (*rec)->Meldungen.clear();
        NotenKUVRAeinlesen* f = NotenEinlesen();
        ASSERT_NE(f, nullptr);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::map<qint64, QByteArray> vorher;
};
} // namespace

// Albers's German grade is entered and his languages derived again, so his
// hand level over the rule's single level goes (the regulation's rule for a
// graded student); Bergmann, whom the list does not name, keeps his record
// byte for byte, hand level included.
TEST_F(NotenimportSprachen, EineListeFuerAlbersAendertBergmannNicht)
{
    const QString note = KUVRADaten::APODaten->NotensystemVonHalbjahr(3)->WertToKuerzel(3);
    ASSERT_NE(Gespeichert(albers).LiefereKurs(QStringLiteral("D"), 3)->Note, note);
    ASSERT_NO_FATAL_FAILURE(Einlesen(note));
    EXPECT_EQ((*rec)->Meldungen, QStringList {"Aus einer Notenliste wurde ein Eintrag übernommen."});
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    ASSERT_NO_FATAL_FAILURE(SichernUndOeffnen());

    EXPECT_EQ(Bytes(bergmann), vorher.at(bergmann)) << "Bergmann, untouched";
    EXPECT_EQ(Englisch(bergmann)->GeR, kHand);
    EXPECT_TRUE(Englisch(bergmann)->manuell);
    EXPECT_EQ(Gespeichert(albers).LiefereKurs(QStringLiteral("D"), 3)->Note, note);
    EXPECT_NE(Englisch(albers)->GeR, kHand) << "the graded student's languages are derived again";
    EXPECT_FALSE(Englisch(albers)->manuell);
}

// A list whose only entry is empty enters nothing: the run says so, marks
// the document unchanged and leaves both records as they were.
TEST_F(NotenimportSprachen, EineListeOhneEintragAendertNichts)
{
    ASSERT_NO_FATAL_FAILURE(Einlesen(QString()));
    EXPECT_EQ((*rec)->Meldungen, QStringList {"Aus einer Notenliste wurde kein Eintrag übernommen."});
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert) << "nothing was entered";
    for (const qint64 id : {albers, bergmann})
        EXPECT_EQ(Bytes(id), vorher.at(id)) << Gespeichert(id).Name().toStdString();
    ASSERT_NO_FATAL_FAILURE(SichernUndOeffnen());
    for (const qint64 id : {albers, bergmann}) {
        EXPECT_EQ(Bytes(id), vorher.at(id)) << Gespeichert(id).Name().toStdString();
        EXPECT_EQ(Englisch(id)->GeR, kHand);
    }
}

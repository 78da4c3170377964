#include "SchuelerfensterFixtur.h"

#include "core/Menge.h"
#include "support/Meldungsfenster.h"
#include "support/Schliessdatei.h"
#include "ui/core/Nachrichtenfenster.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/student/DatenSeite.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/Schuelerfensterbefehle.h"
#include "support/Schliessfragen.h"
#include "support/Tastatur.h"
#include "support/VolleSchuelerliste.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace
{
QStringList Beschriftungen(ToolbarVorlage* leiste)
{
    QStringList texte;
    for (qint64 i = 0; i < leiste->Count(); ++i)
        texte << (leiste->ButtonAt(i)->isSeparator() ? QStringLiteral("|") : leiste->ButtonAt(i)->text());
    return texte;
}
} // namespace

TEST_F(SchuelerfensterTest, EinNeuerSchuelerOeffnetAufDatenMitTextwerkzeug)
{
    auto* f = Schuelerfenster::Oeffnen(0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Schüler: , "));
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), 1);
    EXPECT_EQ(f->Panel()->count(), 12);
    EXPECT_EQ(f->Panel()->tabText(0), QStringLiteral("Daten"));
    EXPECT_EQ(f->Panel()->tabText(11), QStringLiteral("Sprachen"));
    EXPECT_EQ(f->Panel()->geometry(), QRect(20, 20, 772, 547));
    EXPECT_EQ(Beschriftungen(f->ToolbarWerkzeuge()),
              QStringList({"Voriger", "Nächster", "|", "Text", "Noten", "Markieren", "Löschen", "|", "Drucken", "|",
                           "Sichern", "", "Hilfe"}));
    EXPECT_TRUE(f->zToolText->isChecked());
    EXPECT_FALSE(f->zToolNoten->isEnabled());
    EXPECT_FALSE(f->zToolMarkieren->isEnabled());
    EXPECT_FALSE(f->zToolDrucken->isEnabled());
    // A new student counts as changed only once something is entered; its
    // identifier is typed.
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    QTest::keyClicks(f->Daten()->EditName(), QStringLiteral("A"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    EXPECT_TRUE(f->Daten()->EditKennung()->isEnabled());
}

TEST_F(SchuelerfensterTest, JedeSeiteBehaeltIhrWerkzeug)
{
    VieleSchueler(1);
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    EXPECT_FALSE(f->Daten()->EditKennung()->isEnabled());
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Laufbahn);
    EXPECT_TRUE(f->zToolMarkieren->isChecked());
    EXPECT_TRUE(f->zToolDrucken->isEnabled());
    f->zToolNoten->trigger();
    EXPECT_TRUE(f->zToolNoten->isChecked());
    EXPECT_FALSE(f->zToolMarkieren->isChecked());
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Abitur);
    EXPECT_TRUE(f->zToolNoten->isChecked());
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Klausur);
    for (QAction* a : {f->zToolText, f->zToolNoten, f->zToolMarkieren, f->zToolLoeschen}) {
        EXPECT_FALSE(a->isChecked()) << a->text().toStdString();
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    }
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Laufbahn);
    EXPECT_TRUE(f->zToolNoten->isChecked());
    EXPECT_EQ(f->Steuerung().zAktuellesTool, SchuelerfensterSteuerung::Noten);
    // Clicking the current tool leaves it pressed.
    f->zToolNoten->trigger();
    EXPECT_TRUE(f->zToolNoten->isChecked());
    // The timetable needs a current blocking: the tab left comes back.
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Plan);
    EXPECT_EQ(f->Panel()->currentIndex(), SchuelerfensterSteuerung::Laufbahn);
}

TEST_F(SchuelerfensterTest, EinNameWirdGetipptGesichertUndImTitelGezeigt)
{
    VieleSchueler(2);
    auto* f = Schuelerfenster::Oeffnen(0);
    ASSERT_NE(f, nullptr);
    QTest::keyClicks(f->Daten()->EditName(), QStringLiteral("Name01a"));
    QTest::keyClicks(f->Daten()->EditRufname(), QStringLiteral("Ute"));
    QTest::keyClicks(f->Daten()->EditKennung(), QStringLiteral("K7"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Schüler: Name01a, Ute"));
    EXPECT_EQ(Nachrichtenzentrum::Fenster(0)->FensterTitel(), f->windowTitle());
    f->zToolSichern->trigger();
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
    EXPECT_EQ(NameAn(2), QStringLiteral("Name01a"));
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(2)->SchildKennung, QStringLiteral("K7"));
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    EXPECT_EQ(f->Steuerung().zIndex, 2);
    EXPECT_FALSE(f->Daten()->EditKennung()->isEnabled());
    // Moving on shows the next student's name without marking it changed.
    f->zToolVor->trigger();
    EXPECT_EQ(f->Daten()->EditName()->text(), QStringLiteral("Name02"));
    EXPECT_FALSE(f->zToolSichern->isEnabled());
}

TEST_F(SchuelerfensterTest, ZweiFensterEinesSchuelers)
{
    VieleSchueler(3);
    QPointer<Schuelerfenster> a = Schuelerfenster::Oeffnen(2);
    QPointer<Schuelerfenster> b = Schuelerfenster::Oeffnen(2);
    a->Daten()->EditName()->setText(QStringLiteral("Name02x"));
    a->Sichern();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The unchanged other window closes without a question.
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    ASSERT_FALSE(a.isNull());

    // With unsaved edits it asks whether to store them first.
    QPointer<Schuelerfenster> c = Schuelerfenster::Oeffnen(2);
    c->Daten()->EditVorname()->setText(QStringLiteral("Carla"));
    a->Daten()->EditName()->setText(QStringLiteral("Name02y"));
    rec->Antworten = {DialogKnopf::Alternativ};
    a->Sichern();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(c.isNull());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Nachricht,
              QStringLiteral("Die geänderten Daten von Name02x, Vorname wurden noch nicht gesichert. Inzwischen "
                             "wurden die Daten auch an anderer Stelle gesichert; was dort geändert wurde, bleibt "
                             "erhalten."));
    EXPECT_EQ(rec->Anfragen[0].Erklaerung,
              QStringLiteral("Sollen die Daten des Schülers gesichert werden? „Nein“ schließt das Schülerfenster und "
                             "verwirft die Änderungen. „Abbrechen“ lässt es mit den Änderungen geöffnet."));
    EXPECT_EQ(rec->Anfragen[0].AbbrechenKnopf, QStringLiteral("Abbrechen"));
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(2)->Basis->Name, QStringLiteral("Name02y"));
}

TEST_F(SchuelerfensterTest, ImportSchliesstFensterUndFragtNurBeiAenderungen)
{
    VieleSchueler(2);
    QPointer<Schuelerfenster> sauber = Schuelerfenster::Oeffnen(1);
    QPointer<Schuelerfenster> geaendert = Schuelerfenster::Oeffnen(2);
    geaendert->Daten()->EditVorname()->setText(QStringLiteral("Gerd"));
    // The grade-import question: the unchanged window closes, the changed one says no.
    EXPECT_FALSE(Nachrichtenzentrum::MessageNotenImportMoeglich());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sauber.isNull());
    ASSERT_FALSE(geaendert.isNull());
    // The default answer "Ja" stores the edits before the window closes.
    Nachrichtenzentrum::MessageSchuelerImportiert(Menge());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(geaendert.isNull());
    EXPECT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(2)->Basis->Vornamen, QStringLiteral("Gerd"));
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), 0);
}

TEST_F(SchuelerfensterTest, OhneRegelversionBleibtKeinFenster)
{
    Dazu(QStringLiteral("Alt"), 1, QString(), 99);
    EXPECT_EQ(Schuelerfenster::Oeffnen(1), nullptr);
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen[0],
              QStringLiteral("Die APO-Datei enthält nicht die APO-Version, die dieser Schüler "
                             "für seine Laufbahn benötigt.\nSie sollten das Programm beenden "
                             "und mit einer neueren APO-Version neu starten!"));
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), 0);
}

TEST_F(SchuelerfensterTest, FremdeNoteWirdUebernommenUndEigeneAenderungenBleiben)
{
    VieleSchueler(1);
    auto* f = Schuelerfenster::Oeffnen(1);
    f->Daten()->EditVorname()->setText(QStringLiteral("Vera"));
    const qint64 id = f->Steuerung().derSchueler->internID;
    // As a list writes: into the stored record, then the message.
    KUVRADaten::alleSchueler->ZeigenbyID(id)->Basis->Ort = QStringLiteral("Bonn");
    Nachrichtenzentrum::MessageListeBasisDatenGeaendert(id, QStringLiteral("Ort"), QStringLiteral("Bonn"));
    Nachrichtenzentrum::MessageListeBasisDatenGeaendert(id + 1, QStringLiteral("Ort"), QStringLiteral("Köln"));
    EXPECT_EQ(f->Steuerung().derSchueler->Basis->Ort, QStringLiteral("Bonn"));
    EXPECT_EQ(f->Steuerung().derSchueler->Basis->Vornamen, QStringLiteral("Vera"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
}

TEST_F(SchuelerfensterTest, AltZeigtAufDerLaufbahnDieZweiteBedeutungDerWerkzeuge)
{
    VieleSchueler(1);
    auto* f = Schuelerfenster::Oeffnen(1);
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Texte);
    QTest::keyClick(f, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(f->zToolLoeschen->text(), QStringLiteral("Löschen"));
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Laufbahn);
    f->zToolLoeschen->trigger();
    QTest::keyClick(f, Qt::Key_A);
    EXPECT_EQ(f->zToolLoeschen->text(), QStringLiteral("Löschen"));
    QTest::keyPress(f, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(f->zToolLoeschen->text(), QStringLiteral("Rückgängig"));
    QTest::keyRelease(f, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(f->zToolLoeschen->text(), QStringLiteral("Löschen")) << "let go, the plain meaning";
    f->zToolNoten->trigger();
    QTest::keyPress(f, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(f->zToolNoten->text(), QStringLiteral("Löschen"));
    QTest::keyRelease(f, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(f->zToolNoten->text(), QStringLiteral("Noten"));
}

TEST_F(SchuelerfensterTest, SchliessenMitAenderungenFragtUndBleibtBeiNein)
{
    VieleSchueler(1);
    QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(1);
    f->Daten()->EditName()->setText(QStringLiteral("Anders"));
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(f.isNull());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Sichern"));
    rec->Antworten = {DialogKnopf::Alternativ};
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(NameAn(1), QStringLiteral("Name01"));
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), 0);
}

// Escape on the window's question before the document closes stops the
// closing; "Ja" (close anyway) drops the edits only when the document really
// closes: a quit stopped at "Datei sichern?" leaves them to be saved, and a
// closing that goes through closes the window without asking again.
TEST_F(SchuelerfensterTest, DieDateiSchliessenVerwirftDieAenderungenErstWennSieSchliesst)
{
    VieleSchueler(1);
    KUVRADaten::aktuelleDatei = std::make_shared<Schliessdatei>();
    QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(1);
    ASSERT_FALSE(f.isNull());
    f->Daten()->EditOrt()->setText(QStringLiteral("Bonn"));
    KUVRADaten::DateiGeaendert();
    const auto behalten = [&f] {
        EXPECT_TRUE(f->Steuerung().UngesicherteAenderungen());
        EXPECT_TRUE(f->zToolSichern->isEnabled());
        EXPECT_EQ(f->Daten()->EditOrt()->text(), QStringLiteral("Bonn"));
    };
    AbgebrochenesBeendenBehaeltDieArbeit(
        QStringLiteral("Die geänderten Daten von %1 wurden noch nicht gesichert.\nSoll "
                       "die Datei dennoch geschlossen werden?")
            .arg(f->Steuerung().derSchueler->Name()),
        QStringLiteral("Ja"), behalten);

    // Another file opened: "Ja", "Nein" at "Datei sichern?", and the window
    // closes without its own question, storing nothing.
    DialogRecorderGuard danach;
    danach->Antworten = {DialogKnopf::Alternativ, DialogKnopf::Alternativ};
    EXPECT_TRUE(KUVRADaten::DateiGeschlossen());
    Nachrichtenzentrum::AlleFensterSchliessen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    ASSERT_EQ(danach->Anfragen.size(), 2);
    EXPECT_EQ(danach->Anfragen.at(1).Titel, QStringLiteral("Datei sichern?"));
    EXPECT_TRUE(KUVRADaten::alleSchueler->Zeigen(1)->Basis->Ort.isEmpty());
}

// A window that is to close by itself (another window stored its student,
// students were imported, a grade import begins) asks through the real
// message box, with "Abbrechen" beside "Ja" and "Nein", as "Nein" drops the
// edits. Escape answers "Abbrechen": the window stays open with its edit,
// nothing of it is stored, it shows what the other writer stored, and a
// grade import does not begin; its "Sichern" then stores the edit beside
// what the other writer stored.
TEST_F(SchuelerfensterTest, EscapeVorDemSchliessenVonSelbstBehaeltDasFenster)
{
    VieleSchueler(3);
    struct Fall
    {
        const char* name;
        // Runs what closes the window; false where it did not go on.
        std::function<bool(qint64 position)> anlass;
        // What the question adds where the student was stored meanwhile.
        const char* hinweis;
        const char* erklaerung;
        // The other window's street, stored before the window's question.
        const char* strasse;
    };
    const char* const erklaerung = "Sollen die Daten des Schülers gesichert werden? „Nein“ schließt das "
                                   "Schülerfenster und verwirft die Änderungen. „Abbrechen“ lässt es mit den "
                                   "Änderungen geöffnet.";
    const Fall faelle[] = {
        {"stored by another window",
         [](qint64 position) {
             Schuelerfenster* anderes = Schuelerfenster::Oeffnen(position);
             anderes->Daten()->EditStrasse()->setText(QStringLiteral("Weg 1"));
             anderes->Sichern();
             return true;
         },
         " Inzwischen wurden die Daten auch an anderer Stelle gesichert; was dort geändert wurde, bleibt erhalten.", "",
         "Weg 1"},
        {"students imported",
         [](qint64 position) {
             Menge schueler;
             schueler.Einfuegen(KUVRADaten::alleSchueler->SchuelerID(position));
             Nachrichtenzentrum::MessageSchuelerImportiert(schueler);
             return true;
         },
         "", "", ""},
        {"grade import", [](qint64) { return Nachrichtenzentrum::MessageNotenImportGeplant(); }, "",
         " Der Notenimport wird dann nicht gestartet.", ""},
    };
    qint64 position = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ++position;
        QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
        ASSERT_FALSE(f.isNull());
        f->Daten()->EditOrt()->setText(QStringLiteral("Bonn"));
        {
            Meldungsfenster meldungen;
            const QString frage = QStringLiteral("Die geänderten Daten von %1, Vorname wurden noch nicht gesichert.")
                                      .arg(NameAn(position)) +
                QString::fromUtf8(fall.hinweis);
            meldungen.TasteSpaeter(frage, Qt::Key_Escape);
            EXPECT_EQ(fall.anlass(position), fall.name != std::string("grade import"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(meldungen.Texte, QStringList {frage});
            EXPECT_EQ(meldungen.Erklaerungen.at(0), QString::fromUtf8(erklaerung) + QString::fromUtf8(fall.erklaerung));
            QStringList knoepfe = meldungen.Knoepfe.at(0);
            knoepfe.sort();
            EXPECT_EQ(knoepfe, QStringList({"Abbrechen", "Ja", "Nein"}));
        }
        EXPECT_EQ(rec->Anfragen.size(), 0);
        ASSERT_FALSE(f.isNull()) << "the window stays open";
        EXPECT_TRUE(f->zToolSichern->isEnabled());
        EXPECT_EQ(f->Daten()->EditOrt()->text(), QStringLiteral("Bonn"));
        EXPECT_EQ(f->Daten()->EditStrasse()->text(), QString::fromUtf8(fall.strasse));
        EXPECT_TRUE(KUVRADaten::alleSchueler->Zeigen(position)->Basis->Ort.isEmpty());
        // "Sichern" stores the edit, and what the other window stored stays.
        f->zToolSichern->trigger();
        EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(position)->Basis->Ort, QStringLiteral("Bonn"));
        EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(position)->Basis->Strasse, QString::fromUtf8(fall.strasse));
        EXPECT_TRUE(rec->Anfragen.isEmpty()) << rec->Anfragen.front().Nachricht.toStdString();
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A full document takes no new student: saving says why and keeps the
// window's entries, and the command for a new student says so at once.
TEST_F(SchuelerfensterTest, EinVollesDokumentNimmtKeinenNeuenSchueler)
{
    SchuelerlisteFuellen(Schuelerliste::kHoechstzahl - 1);
    auto* f = Schuelerfenster::Oeffnen(0);
    ASSERT_NE(f, nullptr);
    QTest::keyClicks(f->Daten()->EditName(), QStringLiteral("Neu"));
    QTest::keyClicks(f->Daten()->EditKennung(), QStringLiteral("K1"));
    // Meanwhile an import filled the last place.
    SchuelerlisteFuellen(Schuelerliste::kHoechstzahl);
    f->zToolSichern->trigger();
    EXPECT_EQ(rec->Meldungen, QStringList {Schuelerliste::VollText()});
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), Schuelerliste::kHoechstzahl);
    EXPECT_TRUE(f->zToolSichern->isEnabled()) << "the entries stay to be saved";
    EXPECT_EQ(f->Steuerung().zIndex, 0);
    f->zToolVor->trigger();
    EXPECT_EQ(rec->Meldungen.size(), 2) << "moving on stores nothing either";
    EXPECT_EQ(f->Daten()->EditName()->text(), QStringLiteral("Neu"));

    rec->Meldungen.clear();
    const qint64 fenster = Nachrichtenzentrum::AnzahlFenster();
    EXPECT_TRUE(Schuelerfensterbefehle::DatenEingeben());
    EXPECT_EQ(rec->Meldungen, QStringList {Schuelerliste::VollText()});
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), fenster);
}

// The document keeps 255 UTF-8 bytes of a personal text: an umlaut counts
// two, and a character that would pass the limit is refused with the reason.
TEST_F(SchuelerfensterTest, EinTextfeldNimmtHoechstens255BytesAuf)
{
    auto* f = Schuelerfenster::Oeffnen(0);
    ASSERT_NE(f, nullptr);
    QLineEdit* ort = f->Daten()->EditOrt();
    ort->setFocus();
    Tippen(ort, QString(127, QChar(u'ü')));
    EXPECT_EQ(ort->text().toUtf8().size(), 254);
    Tippen(ort, QStringLiteral("ä"));
    EXPECT_EQ(ort->text().toUtf8().size(), 254) << "two bytes more are refused";
    EXPECT_FALSE(ort->toolTip().isEmpty());
    Tippen(ort, QStringLiteral("xy"));
    EXPECT_EQ(ort->text(), QString(127, QChar(u'ü')) + QLatin1Char('x'));
    f->zToolSichern->trigger();
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(1)->Basis->Ort.toUtf8().size(), 255);
}

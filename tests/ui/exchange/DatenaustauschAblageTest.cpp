// The Velko and timetable-program panes of the data-exchange window: their
// exports to local files and to the web platform's file store, and the
// timetable import from a file or from the store.

#include "DatenaustauschFixtur.h"
#include "support/KleinerDatentraeger.h"

#include "blocking/Stundenplan.h"
#include "exams/Klausurplanung.h"
#include "exams/Klausurplanungen.h"
#include "ui/exchange/StundenplanLauf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace
{
// Wraps a body in an HTTP 200 answer, for the cases where the status code itself is not under
// test.
HTTPSTestserver::Antwort Gut(const QByteArray& inhalt)
{
    return {200, inhalt, {}, false};
}

// The timetable program's answer: K-D1 on Monday, lesson 1, in versions 1 and 2.
const QByteArray kPlan =
    R"({"horavi2kuvra":[{"kennung":"K-D1","klasse":{"kuerzel":"EF"},"setzungen":[)"
    R"({"version":1,"tag":1,"stunde":1,"raum":{"kuerzel":"R1"}},{"version":2,"tag":1,"stunde":2}]}]})";

// An unreadable file comes back as a marker text rather than as empty bytes, so a missing export
// cannot pass for an empty one in a comparison.
QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Adds to the base document an exam plan, a local HTTPS server and an open window on the timetable
// pane. A test presses an export or import button and then reads two records: rec for messages and
// file dialogs, server->Anfragen for what went over the wire. What the server replies is set
// through antworten.
class DatenaustauschAblageTest : public DatenaustauschTest
{
protected:
    void SetUp() override
    {
        // Has to run first: it resets the global document, which would discard the exam plan and
        // the server address set further down.
        DatenaustauschTest::SetUp();
        ASSERT_TRUE(ca.Ok()) << ca.Fehler.toStdString();
        // The handler looks at antworten on each request, so a test can change the reply while the
        // server runs. As long as antworten is empty, uploads are answered with success.
        server = std::make_unique<HTTPSTestserver>(ca, [this](const HTTPSTestserver::Anfrage& a) {
            return antworten ? antworten(a) : Gut(R"({"status":"success"})");
        });
        ASSERT_TRUE(server->Starten());
        auto plan = std::make_shared<Klausurplanung>();
        plan->Bezeichnung = QStringLiteral("Klausuren Q1");
        // Half-years are positions in the rule file's list, where SI is 0 and EF.1 is 1, so 3 is
        // Q1.1. The menu button shows it as "Klausuren Q1 (Q1.1)".
        plan->Semester = 3;
        KUVRADaten::alleKlausurplanungen->Einfuegen(plan);
        // Position 0 is the plan just inserted, the same one the file export test reads with
        // Zeigen(0).
        KUVRADaten::alleKlausurplanungen->Aktuell = 0;
        // Replaces the placeholder address from the base SetUp, so that uploads and the import
        // reach the local server.
        KUVRADaten::EinstellungPortavo->zServer = server->Server();
        fenster = Oeffnen();
        ASSERT_NE(fenster, nullptr);
        // The server's certificate comes from the CA made for the test, which the system does not
        // know. Both connections have to trust it, or the TLS handshake fails before a request
        // arrives.
        for (HTTPSVerbindung* v : {fenster->AblageConnection, fenster->ImportStundenplanConnection})
            ASSERT_TRUE(v->VertrauteZertifikate(ca.CA));
        Klick(fenster, fenster->zToolHoravi);
    }
    void TearDown() override
    {
        // The base TearDown destroys the window, so the pointer is dropped before it can dangle.
        fenster = nullptr;
        DatenaustauschTest::TearDown();
        // Goes last: the window and its connections are gone by then, so nothing still talks to
        // the server while it is being destroyed.
        server.reset();
    }
    // Clears the old messages, clicks and runs the event loop until a new message arrives, so
    // afterwards rec->Meldungen holds just what this click caused. It suits only actions that end
    // in a message; a silent one waits until the time limit and fails. The assertion leaves this
    // helper only, and the calling test carries on.
    void Druecken(QPushButton* knopf)
    {
        rec->Meldungen.clear();
        QTest::mouseClick(knopf, Qt::LeftButton);
        ASSERT_TRUE(Warten([&] { return !rec->Meldungen.isEmpty(); }));
    }

    // Declared before the server built from it, so it is destroyed after it.
    Testzertifikate ca;
    std::unique_ptr<HTTPSTestserver> server;
    // Empty means the default success answer. The functions stored here may refer to a test's
    // local variables, so no request may come in once those are gone.
    std::function<HTTPSTestserver::Antwort(const HTTPSTestserver::Anfrage&)> antworten;
    // Not owned: the window belongs to the application and is closed in the base TearDown.
    MarunDaten* fenster = nullptr;
};
} // namespace

// Checks the labels the panes start with, then picks another half-year from the menu and follows
// it into the stored value, the button text and the check marks.
TEST_F(DatenaustauschAblageTest, DieMenuesDerPanes)
{
    // For a look by hand: KUVRA_AUSTAUSCH_ANSICHT=/tmp/x keeps /tmp/x-horavi.png
    // and /tmp/x-velko.png.
    const QString bild = qEnvironmentVariable("KUVRA_AUSTAUSCH_ANSICHT");
    if (!bild.isEmpty()) {
        // Gives the window time to paint before it is grabbed.
        QTest::qWait(200);
        fenster->grab().save(bild + QStringLiteral("-horavi.png"));
        Klick(fenster, fenster->zToolVelko);
        QTest::qWait(200);
        fenster->grab().save(bild + QStringLiteral("-velko.png"));
    }
    EXPECT_EQ(fenster->BevVelkoExportBlockung->text(), QStringLiteral("Kurse EF.1"));
    EXPECT_EQ(fenster->BevHoraviExportKurse->text(), QStringLiteral("Kurse EF.1"));
    EXPECT_EQ(fenster->BevHoraviImportStundenplan->text(), QStringLiteral("Stundenplan EF.1"));
    EXPECT_EQ(fenster->BevHoraviExportKlausuren->text(), QStringLiteral("Klausuren Q1 (Q1.1)"));
    EXPECT_TRUE(fenster->ButHoraviKlausurenExport->isEnabled());
    QMenu* menue = fenster->BevVelkoExportBlockung->menu();
    // One entry for each half-year from EF.1 to Q2.2; SI and Abi are left out. Entry i stands for
    // half-year i + 1, so entry 2 sets 3, which is Q1.1.
    ASSERT_EQ(menue->actions().size(), 6);
    menue->actions().at(2)->trigger();
    EXPECT_EQ(fenster->zVelkoKurseSemester, 3);
    EXPECT_EQ(fenster->BevVelkoExportBlockung->text(), QStringLiteral("Kurse Q1.1"));
    EXPECT_TRUE(menue->actions().at(2)->isChecked());
    EXPECT_FALSE(menue->actions().at(0)->isChecked());
    // No blocking in Q1.1: the export says so, whatever the road.
    rec->Meldungen.clear();
    // The fixture's one blocking belongs to half-year 1, so half-year 3 has none. The message is
    // checked without waiting, so it has to appear before the call returns.
    fenster->ButVelkoKurseExport_Pressed();
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Für das Halbjahr Q1.1 ist keine Blockung festgelegt!\n\nDer Export von "
                                          "Kursen ist nur möglich, wenn eine aktuelle Blockung existiert.")});
}

// With the platform switched off, each export asks for a file name and writes there. The test
// covers the written text, the suggested name, a path that cannot be written and a cancelled
// dialog, and finally that the server heard nothing.
TEST_F(DatenaustauschAblageTest, OhnePlattformEntstehenDateienMitDemTextDerDokumente)
{
    KUVRADaten::EinstellungPortavo->mitPortavo = false;
    QTemporaryDir ordner;
    struct Fall
    {
        QPushButton* knopf;
        QString name;
        QString text;
    };
    // The expected texts come from the document's own builders, indented by two. The test
    // therefore pins how a record reaches the file, not what the record contains.
    const Fall faelle[] = {
        {fenster->ButVelkoKurseExport, "KUVRA2VelkoBlockung.json",
         QString::fromStdString(blockung->AlsJSON2Velko().dump(2))},
        {fenster->ButVelkoSchuelerExport, "KUVRA2VelkoSchueler.json",
         QString::fromStdString(KUVRADaten::alleSchueler->AlsJSON2Velko().dump(2))},
        {fenster->ButHoraviKurseExport, "KUVRA2Horavi.json",
         QString::fromStdString(blockung->AlsJSON2Horavi().dump(2))},
        {fenster->ButHoraviKlausurenExport, "KlausurQ12Horavi.json",
         KUVRADaten::alleKlausurplanungen->Zeigen(0)->AlsJSON2HoraviText()},
    };
    for (const Fall& f : faelle) {
        const QString pfad = ordner.filePath(f.name);
        // An older file of that name is replaced whole.
        QFile alt(pfad);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        // The filler is far longer than an export of this small document. If the old content were
        // merely overwritten from the start, the remaining x bytes would make the comparison fail.
        alt.write(QByteArray(100000, 'x'));
        alt.close();
        // The path has to be queued before the click, because the save dialog is answered from
        // this queue while the click is being handled.
        rec->SpeicherAntworten.push_back(pfad);
        rec->SpeicherAnfragen.clear();
        // An export to a file is finished when click() returns, so the checks follow without
        // waiting.
        f.knopf->click();
        ASSERT_EQ(rec->SpeicherAnfragen.size(), 1);
        EXPECT_EQ(rec->SpeicherAnfragen.at(0).VorgeschlagenerName, f.name);
        EXPECT_EQ(Lesen(pfad), f.text.toUtf8()) << f.name.toStdString();
        EXPECT_FALSE(Lesen(pfad).endsWith('\n'));
    }
    // A successful export to a file gives no message, unlike an upload.
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    // A file that cannot be written: the message names it, nothing else breaks.
    rec->SpeicherAntworten.push_back(ordner.filePath(QStringLiteral("fehlt/KUVRA2Horavi.json")));
    // The folder "fehlt" does not exist, so the file cannot be created. The message gives the file
    // name without its path.
    fenster->ButHoraviKurseExport->click();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.at(0).startsWith(
        QStringLiteral("Beim Export ist ein Fehler aufgetreten: Die Datei »KUVRA2Horavi.json«")));
    // Cancelled: nothing.
    rec->Meldungen.clear();
    // No path is queued this time, which the export sees as a cancelled dialog.
    fenster->ButVelkoSchuelerExport->click();
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    // Leaves a wrongly sent request time to reach the server before the list is checked.
    QTest::qWait(20);
    EXPECT_TRUE(server->Anfragen.isEmpty());
}

// On a full disk the export file says so and keeps the file there before
// byte for byte.
TEST_F(DatenaustauschAblageTest, AufVollemDatentraegerBleibtDieAlteDatei)
{
    KUVRADaten::EinstellungPortavo->mitPortavo = false;
    QTemporaryDir ordner;
    KleinerDatentraeger datentraeger(ordner.filePath(QStringLiteral("klein")));
    // Mounting needs rights that not every machine grants, so the test is skipped there instead of
    // failing.
    if (!datentraeger.Gemountet())
        GTEST_SKIP() << "tmpfs lässt sich nicht einhängen: " << datentraeger.Fehler().toStdString();
    const QString pfad = ordner.filePath(QStringLiteral("klein/KUVRA2VelkoSchueler.json"));
    const QByteArray vorher(2743, 'a');
    // Puts the old export on the small disk and leaves no room for a new one, so the write fails
    // for lack of space and not for lack of rights.
    ASSERT_TRUE(datentraeger.VollMit(QStringLiteral("KUVRA2VelkoSchueler.json"), vorher));

    rec->SpeicherAntworten.push_back(pfad);
    fenster->ButVelkoSchuelerExport->click();
    EXPECT_EQ(
        rec->Meldungen,
        QStringList {QStringLiteral("Beim Export ist ein Fehler aufgetreten: Die Datei »KUVRA2VelkoSchueler.json« "
                                    "konnte nicht geschrieben werden (Auf dem Datenträger ist nicht genügend "
                                    "Platz frei.).")});
    EXPECT_EQ(Lesen(pfad), vorher);
    // A temporary file left behind by the failed export would raise the count above two. Hidden
    // files are included, since such a leftover may be hidden.
    EXPECT_EQ(QDir(ordner.filePath(QStringLiteral("klein"))).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// An upload is one compact JSON object with the keys typ and datensatz. The record travels as a
// string that itself holds JSON, so it is encoded twice, and the test undoes both layers with a
// second JSON implementation.
TEST_F(DatenaustauschAblageTest, DasHochladenSchicktDenSatzAlsKompaktesObjekt)
{
    // The success message follows the server's answer, so the request is already recorded when
    // this returns.
    Druecken(fenster->ButVelkoSchuelerExport);
    EXPECT_EQ(rec->Meldungen, QStringList {PortavoAnfrage::kAblageErfolg});
    ASSERT_EQ(server->Anfragen.size(), 1);
    const HTTPSTestserver::Anfrage& a = server->Anfragen.at(0);
    EXPECT_EQ(a.Methode, QByteArray("POST"));
    EXPECT_EQ(a.Pfad, QByteArray("/api/v2/ablage"));
    EXPECT_EQ(a.Kopf.value("content-type"), QByteArray("application/json"));
    EXPECT_EQ(a.Kopf.value("authorization"), "Bearer " + kToken.toUtf8());
    // python's json: the keys in order, the compact layout byte for byte,
    // and the record the builder's expanded text.
    QTemporaryDir ordner;
    // The expected text goes to python as a file, because standard input is taken by the request
    // body.
    QFile erwartet(ordner.filePath(QStringLiteral("text")));
    ASSERT_TRUE(erwartet.open(QIODevice::WriteOnly));
    erwartet.write(QByteArray::fromStdString(KUVRADaten::alleSchueler->AlsJSON2Velko().dump(2)));
    // Closing writes out the buffered bytes; python could otherwise read an incomplete file.
    erwartet.close();
    QProcess python;
    // The script parses the body and writes it again without spaces and with non-ASCII characters
    // as they are. Only a body with that same layout matches byte for byte, so extra blanks or
    // escaped umlauts would show.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json,sys\n"
                                 "roh=sys.stdin.buffer.read()\n"
                                 "d=json.loads(roh)\n"
                                 "ok=list(d)==['typ','datensatz'] and d['typ']=='K2V-SCH'\n"
                                 "ok=ok and json.dumps(d,separators=(',',':'),ensure_ascii=False).encode()==roh\n"
                                 "ok=ok and d['datensatz'].encode()==open(sys.argv[1],'rb').read()\n"
                                 "ok=ok and 'Schueler' in json.loads(d['datensatz'])\n"
                                 "print('ok' if ok else 'falsch')"),
                  erwartet.fileName()});
    ASSERT_TRUE(python.waitForStarted()) << "python3 is needed";
    python.write(a.Inhalt);
    // Signals the end of input. Without it read() in the script would go on waiting and the
    // process would not finish.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), QByteArray("ok")) << a.Inhalt.left(200).toStdString();

    // The other kinds.
    for (const auto& [knopf, typ] :
         {std::pair {fenster->ButVelkoKurseExport, "K2V-BL"}, std::pair {fenster->ButHoraviKurseExport, "B-EF"},
          std::pair {fenster->ButHoraviKlausurenExport, "HORAVI-KLQ1"}}) {
        // Drops the request of the button before, so that the count of one holds for each button.
        server->Anfragen.clear();
        Druecken(knopf);
        ASSERT_EQ(server->Anfragen.size(), 1);
        // Compares the start only: typ comes first, and the quote after datensatz shows that the
        // record is a string and not a nested object.
        EXPECT_TRUE(server->Anfragen.at(0).Inhalt.startsWith(QByteArray(R"({"typ":")") + typ + "\",\"datensatz\":\""))
            << typ;
    }
}

TEST_F(DatenaustauschAblageTest, OhneGespeichertenServerGehtDasHochladenZumServerDerInstallation)
{
    // A document that stores no server: the installation's default server
    // takes the upload, and the record stays without a server.
    KUVRADaten::EinstellungPortavo->zServer.clear();
    // Names the test server as the installation's default. The last argument replaces a value
    // already set in the environment.
    setenv("KUVRA_PORTAVO_SERVER", server->Server().toLocal8Bit().constData(), 1);
    Druecken(fenster->ButVelkoSchuelerExport);
    // The upload is complete by now. The variable belongs to the whole process and would otherwise
    // carry over into later tests.
    unsetenv("KUVRA_PORTAVO_SERVER");
    EXPECT_EQ(rec->Meldungen, QStringList {PortavoAnfrage::kAblageErfolg});
    ASSERT_EQ(server->Anfragen.size(), 1);
    EXPECT_EQ(server->Anfragen.at(0).Pfad, QByteArray("/api/v2/ablage"));
    EXPECT_TRUE(KUVRADaten::EinstellungPortavo->zServer.isEmpty());
}

// Maps server answers to messages. The status in the body outweighs the HTTP code: a 500 with
// "success" counts as a success. The cases for 400 and 401 show fixed texts and drop the server's
// message, while the 404 case quotes it. A body that is not JSON and an empty one get different
// messages.
TEST_F(DatenaustauschAblageTest, DieAntwortenDerAblage)
{
    struct Fall
    {
        HTTPSTestserver::Antwort antwort;
        QString meldung;
        // Set where the parser's own wording follows the fixed beginning, so that only the
        // beginning is compared.
        bool nurAnfang = false;
    };
    const Fall faelle[] = {
        {{500, R"({"status":"success"})", {}, false}, PortavoAnfrage::kAblageErfolg},
        {{400, R"({"status":"error","message":"x"})", {}, false},
         QStringLiteral("Die Übertragung war leider nicht erfolgreich!")},
        {{401, R"({"status":"error","message":"x"})", {}, false}, PortavoAnfrage::kZugangUngueltig},
        {{404, R"({"status":"error","message":"weg"})", {}, false},
         QStringLiteral("Ein unerwarteter Fehler ist aufgetreten:\n\nweg")},
        {{500, "<html>Fehler</html>", {}, false},
         QStringLiteral("Ein Fehler beim JSON-Import ist aufgetreten:\n\n"),
         true},
        {{200, "", {}, false},
         QStringLiteral("Portavo: Ein Fehler ist aufgetreten:\n\nIn der Antwort fehlt der Eintrag »status«.")},
    };
    for (const Fall& f : faelle) {
        // Refers to the loop's current case. That holds because Druecken waits for the message, so
        // the request is answered before the next case begins.
        antworten = [&](const HTTPSTestserver::Anfrage&) { return f.antwort; };
        Druecken(fenster->ButVelkoSchuelerExport);
        ASSERT_EQ(rec->Meldungen.size(), 1);
        if (f.nurAnfang)
            EXPECT_TRUE(rec->Meldungen.at(0).startsWith(f.meldung)) << rec->Meldungen.at(0).toStdString();
        else
            EXPECT_EQ(rec->Meldungen.at(0), f.meldung);
    }
    // An expired token: nothing is built or sent.
    server->Anfragen.clear();
    // An empty expiry date counts as an expired token. The message is the one that a 401 from the
    // server gives.
    KUVRADaten::EinstellungPortavo->bearerTermin.clear();
    rec->Meldungen.clear();
    fenster->ButHoraviKurseExport_Pressed();
    EXPECT_EQ(rec->Meldungen, QStringList {PortavoAnfrage::kZugangUngueltig});
    QTest::qWait(20);
    EXPECT_TRUE(server->Anfragen.isEmpty());
}

// Runs the import three times: from the store with two plan versions, from the store with broken
// JSON, and from a file. The course K-D1 shows each time what was taken over.
TEST_F(DatenaustauschAblageTest, DerStundenplanKommtAusDerAblageOderAusEinerDatei)
{
    QString datensatz = QString::fromUtf8(kPlan);
    // Refers to datensatz rather than copying it, so assigning a new text below changes the next
    // answer without a new handler.
    antworten = [&](const HTTPSTestserver::Anfrage& a) {
        QJsonObject antwort {{"status", "success"}, {"data", QJsonObject {{"datensatz", datensatz}}}};
        // A request to another path gets an error answer, so a wrong address shows up in the
        // message check.
        if (a.Pfad != "/api/v2/ablage/H2P")
            antwort = {{"status", "error"}, {"message", "falscher Pfad"}};
        return Gut(QJsonDocument(antwort).toJson(QJsonDocument::Compact));
    };
    Druecken(fenster->ButHoraviStundenplanImport);
    ASSERT_EQ(server->Anfragen.size(), 1);
    EXPECT_EQ(server->Anfragen.at(0).Methode, QByteArray("GET"));
    EXPECT_EQ(rec->Meldungen,
              QStringList {MarunDaten::kStundenplanImportiert +
                           QStringLiteral("\n\nDenken Sie daran in den Einstellungen festzulegen, welche Planversion "
                                          "in welcher Woche gelten soll.")});
    // The plan holds versions 1 and 2, which is also why the message above carries the reminder
    // about plan versions.
    EXPECT_EQ(blockung->PlanVersionen, 2);
    const KursDatenPtr d1 = blockung->LiefereKursDatenByID(QStringLiteral("K-D1"));
    ASSERT_NE(d1, nullptr);
    const QString plan = d1->Plan->Ausgeben();
    EXPECT_TRUE(plan.contains(QStringLiteral("R1"))) << plan.toStdString();

    // A malformed record changes nothing.
    const QString vorher = d1->Plan->Ausgeben();
    // The array and the object are left open, so parsing fails.
    datensatz = QStringLiteral("{\"horavi2kuvra\":[");
    Druecken(fenster->ButHoraviStundenplanImport);
    EXPECT_EQ(d1->Plan->Ausgeben(), vorher);
    EXPECT_TRUE(
        rec->Meldungen.at(0).startsWith(QStringLiteral("Ein Fehler beim Import der Daten ist aufgetreten:\n\n")))
        << rec->Meldungen.at(0).toStdString();
    EXPECT_TRUE(rec->Meldungen.at(0).contains(QStringLiteral(" FehlerNr.: ")));

    // Without the platform the answer comes from a file.
    KUVRADaten::EinstellungPortavo->mitPortavo = false;
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("H2P.json")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // Works on a copy, since replace changes the array in place. The new room R7 tells this import
    // from the first one, which set R1.
    datei.write(QByteArray(kPlan).replace("\"R1\"", "\"R7\""));
    datei.close();
    rec->DateiAntworten.push_back(datei.fileName());
    rec->Meldungen.clear();
    server->Anfragen.clear();
    fenster->ButHoraviStundenplanImport->click();
    // Reading the file goes on after the click returns, so the message has to be waited for.
    ASSERT_TRUE(Warten([&] { return !rec->Meldungen.isEmpty(); }));
    // The same two versions as before, but without the reminder; PlanVersionen already stands at 2
    // from the first import.
    EXPECT_EQ(rec->Meldungen, QStringList {MarunDaten::kStundenplanImportiert});
    EXPECT_TRUE(d1->Plan->Ausgeben().contains(QStringLiteral("R7")));
    EXPECT_TRUE(server->Anfragen.isEmpty());
}

// A timetable file is read as a job: its progress shows while it runs,
// "Abbrechen" ends it with nothing changed, and a run to its end takes the
// timetable over.
TEST_F(DatenaustauschAblageTest, DieStundenplandateiWirdAlsAuftragMitFortschrittGelesen)
{
    KUVRADaten::EinstellungPortavo->mitPortavo = false;
    const KursDatenPtr d1 = blockung->LiefereKursDatenByID(QStringLiteral("K-D1"));
    ASSERT_NE(d1, nullptr);
    // Looks the plan up anew on each call and gives an empty text while the course has none, so
    // the states before and after can be compared in either case.
    const auto plan = [&] { return d1->Plan ? d1->Plan->Ausgeben() : QString(); };
    const QString vorher = plan();
    // The one element many times over: the run takes several slices.
    const QByteArray element = R"({"kennung":"K-D1","klasse":{"kuerzel":"EF"},"setzungen":[)"
                               R"({"version":1,"tag":2,"stunde":3,"raum":{"kuerzel":"R9"}}]})";
    QByteArrayList elemente;
    for (qint64 i = 0; i < 4 * StundenplanLauf::kJeScheibe; ++i)
        elemente << element;
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("H2P.json")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("{\"horavi2kuvra\":[" + elemente.join(',') + "]}");
    datei.close();

    rec->Meldungen.clear();
    rec->DateiAntworten.push_back(datei.fileName());
    // The click only starts the job. No events are processed before the cancel click, so the
    // checks in between see a run that is still under way.
    QTest::mouseClick(fenster->ButHoraviStundenplanImport, Qt::LeftButton);
    EXPECT_TRUE(fenster->StundenplanFortschritt->isVisible());
    EXPECT_TRUE(fenster->ButStundenplanAbbrechen->isVisible());
    EXPECT_FALSE(fenster->ButHoraviStundenplanImport->isEnabled());
    QTest::mouseClick(fenster->ButStundenplanAbbrechen, Qt::LeftButton);
    EXPECT_FALSE(fenster->StundenplanFortschritt->isVisible());
    EXPECT_FALSE(fenster->ButStundenplanAbbrechen->isVisible());
    EXPECT_TRUE(fenster->ButHoraviStundenplanImport->isEnabled());
    // Lets a slice that is still queued run. If the cancel had not stopped the job, this would
    // show as a message or a changed plan.
    QCoreApplication::processEvents();
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join(u'\n').toStdString();
    EXPECT_EQ(plan(), vorher);

    // KUVRA_STUNDENPLAN_ANSICHT=/tmp/plan.png keeps a picture of the window
    // halfway through the run, for a look by hand.
    const QString ansicht = qEnvironmentVariable("KUVRA_STUNDENPLAN_ANSICHT");
    QList<int> staende;
    // Connected after the cancelled run, so that the list holds the values of the second run
    // alone.
    QObject::connect(fenster->StundenplanFortschritt, &QProgressBar::valueChanged, [&](int wert) {
        // The new value is appended only afterwards, so last() is still the one before. The
        // picture is taken at the single step that crosses the half, not at each value beyond it.
        if (!ansicht.isEmpty() && wert >= int(StundenplanLauf::kGesamt) / 2 && !staende.isEmpty() &&
            staende.last() < int(StundenplanLauf::kGesamt) / 2)
            fenster->grab().save(ansicht);
        staende << wert;
    });
    rec->DateiAntworten.push_back(datei.fileName());
    QTest::mouseClick(fenster->ButHoraviStundenplanImport, Qt::LeftButton);
    ASSERT_TRUE(Warten([&] { return !rec->Meldungen.isEmpty(); }));
    EXPECT_EQ(rec->Meldungen, QStringList {MarunDaten::kStundenplanImportiert});
    EXPECT_TRUE(plan().contains(QStringLiteral("R9"))) << plan().toStdString();
    EXPECT_FALSE(fenster->StundenplanFortschritt->isVisible());
    // Reading, parsing and each share of the elements move the bar on.
    ASSERT_GE(staende.size(), 6);
    EXPECT_EQ(staende.last(), 0) << "reset once the run ended";
    // Leaves out the final 0 of the reset; the values before it must not go backwards.
    EXPECT_TRUE(std::is_sorted(staende.begin(), staende.end() - 1));
    // The bar has to reach its full value before it is reset.
    EXPECT_TRUE(staende.contains(int(StundenplanLauf::kGesamt)));
}

// The document keeps a course's teacher, the teacher's name and a room in
// 255 bytes each: a timetable file with a longer one is refused with the
// element named and changes nothing; one of 255 bytes each is taken, and the
// document saves them whole.
TEST_F(DatenaustauschAblageTest, LehrerUndRaumDesStundenplansPassenInDasDokument)
{
    KUVRADaten::EinstellungPortavo->mitPortavo = false;
    const KursDatenPtr d1 = blockung->LiefereKursDatenByID(QStringLiteral("K-D1"));
    ASSERT_NE(d1, nullptr);
    QTemporaryDir ordner;
    // Writes a one-element timetable with the given texts, imports it and waits for the message.
    // It gives false if the file cannot be written or no message comes, and each call replaces the
    // file of the call before.
    const auto importieren = [&](const QString& kuerzel, const QString& name, const QString& raum) {
        QFile datei(ordner.filePath(QStringLiteral("H2P.json")));
        if (!datei.open(QIODevice::WriteOnly))
            return false;
        datei.write(QStringLiteral(R"({"horavi2kuvra":[{"kennung":"K-D1","klasse":{"kuerzel":"EF"},)"
                                   R"("lehrer":{"kuerzel":"%1","info":"%2"},"setzungen":[)"
                                   R"({"version":1,"tag":1,"stunde":1,"raum":{"kuerzel":"%3"}}]}]})")
                        .arg(kuerzel, name, raum)
                        .toUtf8());
        datei.close();
        rec->DateiAntworten.push_back(datei.fileName());
        rec->Meldungen.clear();
        QTest::mouseClick(fenster->ButHoraviStundenplanImport, Qt::LeftButton);
        return Warten([&] { return !rec->Meldungen.isEmpty(); });
    };
    const QString kuerzel(255, u'k');
    // The limit counts bytes, not characters: 253 letters of one byte and an "ü" of two bytes in
    // UTF-8 make 255 bytes but only 254 characters.
    const QString name = QString(253, u'n') + QStringLiteral("ü");
    const QString raum(255, u'r');
    const QString plan = d1->Plan->Ausgeben();

    // One byte over the limit in the abbreviation alone; name and room would fit.
    ASSERT_TRUE(importieren(kuerzel + u'k', name, raum));
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Ein Fehler beim JSON-Import ist aufgetreten: \nDer Stundenplan wurde nicht "
                                          "importiert.\nElement 1 (\"K-D1\"): \"lehrer\"/\"kuerzel\" ist länger als "
                                          "255 Bytes")});
    EXPECT_EQ(d1->LiefereLehrerKuerzel(), QStringLiteral("MEI"));
    EXPECT_EQ(d1->Plan->Ausgeben(), plan);
    // The refused file must not leave a new teacher in the list either; Meier is still the only
    // one.
    EXPECT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 1);

    ASSERT_TRUE(importieren(kuerzel, name, raum));
    EXPECT_EQ(rec->Meldungen, QStringList {MarunDaten::kStundenplanImportiert});
    EXPECT_EQ(d1->LiefereLehrerKuerzel(), kuerzel);
    // The import creates a teacher for an abbreviation the list does not know, with the name taken
    // from "info".
    const LehrerPtr neu = KUVRADaten::alleLehrer->KuerzelDoppelt(kuerzel);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Name, name);
    // The saved document holds each text whole: the course's and the
    // teacher's abbreviation and the name as texts of 255 bytes behind their
    // length byte, the room inside the course's timetable.
    QString fehler;
    // An empty result means failure, with the reason in fehler.
    const QByteArray bytes = KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler);
    ASSERT_FALSE(bytes.isEmpty()) << fehler.toStdString();
    // The byte 255 does not occur in UTF-8 text, so each match starts at a length byte and a text
    // is counted once. The two matches are the course and the teacher.
    EXPECT_EQ(bytes.count(QByteArray(1, char(255)) + kuerzel.toUtf8()), 2);
    EXPECT_EQ(bytes.count(QByteArray(1, char(255)) + name.toUtf8()), 1);
    // The room has no length byte of its own here. The separators on both sides show that it was
    // not cut short.
    EXPECT_EQ(bytes.count(QByteArrayLiteral("*1*1*") + raum.toUtf8() + QByteArrayLiteral("*,")), 1);
}

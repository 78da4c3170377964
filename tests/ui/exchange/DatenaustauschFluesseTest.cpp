// The three flows of the web-platform pane that move student data, against
// the loopback HTTPS server: the course-list export, the student-identifier
// import and the absences import.

#include "DatenaustauschFixtur.h"

#include "core/Datenstrom.h"
#include "core/Dokumentformat.h"
#include "settings/ProgrammEinstellungen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <algorithm>

namespace
{
// A page of absence records of Adler in D on the given day.
QByteArray Seite(qint64 anzahl, const QString& datum = QStringLiteral("2025-09-01T08:00:00Z"),
                 const QString& kurs = QStringLiteral("K-D1"), const QString& entschuldigung = QString())
{
    // Each call repeats one record anzahl times, so a page differs from another in its length
    // alone. A count of 0 still gives a success reply, with an empty fehlstunden array.
    QJsonArray datensaetze;
    for (qint64 i = 0; i < anzahl; ++i) {
        QJsonObject r {{"datum", datum},
                       {"schueler", QJsonObject {{"_id", "P-ADLER"}}},
                       {"stundeneintrag", QJsonObject {{"kurs", QJsonObject {{"kursID", kurs}}}}}};
        // Without an excuse the key is left out altogether instead of being sent empty. The cases
        // further down expect such a record to count as unexcused.
        if (!entschuldigung.isEmpty())
            r.insert("fehlstundenEntschuldigung", QJsonObject {{"status", entschuldigung}});
        datensaetze.append(r);
    }
    return QJsonDocument(QJsonObject {{"status", "success"}, {"data", QJsonObject {{"fehlstunden", datensaetze}}}})
        .toJson(QJsonDocument::Compact);
}

HTTPSTestserver::Antwort Gut(const QByteArray& inhalt)
{
    // The third member takes extra reply headers and the last one, when true, makes the server
    // withhold its reply. Gut uses neither: status 200 with the given body.
    return {200, inhalt, {}, false};
}

// Adds a running server, an opened Portavo pane and a filled learning period for EF.1 to the base
// fixture. A test sets antworten, presses a button through Druecken and then reads the recorded
// messages, the recorded requests and the document.
class DatenaustauschFluesseTest : public DatenaustauschTest
{
protected:
    void SetUp() override
    {
        DatenaustauschTest::SetUp();
        ASSERT_TRUE(ca.Ok()) << ca.Fehler.toStdString();
        // The server keeps one handler for its whole life, and that handler looks up antworten at
        // the time of the request. A test can therefore swap the replies between two presses
        // without a restart. Calling an empty std::function would throw, hence the default reply
        // while none is set.
        server = std::make_unique<HTTPSTestserver>(ca, [this](const HTTPSTestserver::Anfrage& a) {
            return antworten ? antworten(a) : HTTPSTestserver::Antwort {};
        });
        ASSERT_TRUE(server->Starten());
        // Index 1 is the half-year EF.1. It is filled before the window opens, and these two dates
        // come back in the first test's request path as 2025-08-01 and 2026-01-31. Without an ID
        // the absences import stops with a message.
        auto& la = *KUVRADaten::EinstellungProgramm->Lernabschnitte[1];
        la.ID = QStringLiteral("LA-1");
        la.gueltigAb = QStringLiteral("01.08.2025");
        la.gueltigBis = QStringLiteral("31.01.2026");
        fenster = PortavoOeffnen(ca, *server);
        ASSERT_NE(fenster, nullptr);
        // Opening the pane must not count as a change: the tests read this mark to see what their
        // own press did.
        Datei->Geaendert = false;
    }
    // The order matters. The window pointer is dropped first, as it owns nothing, and the server
    // goes last so that it outlives whatever the base teardown closes. The explicit reset also
    // ends the server while antworten, which its handler reads, still exists; member destruction
    // alone would take antworten first.
    void TearDown() override
    {
        fenster = nullptr;
        DatenaustauschTest::TearDown();
        server.reset();
    }
    // Presses the button and waits for the message that ends its chain.
    void Druecken(QPushButton* knopf, int meldungen = 1)
    {
        // Old messages would satisfy the wait at once, so the list is emptied before the click.
        // The parameter meldungen is a minimum, not an exact count; tests that need the exact list
        // compare it themselves. A failed assertion in here ends this helper, not the calling
        // test.
        rec->Meldungen.clear();
        QTest::mouseClick(knopf, Qt::LeftButton);
        ASSERT_TRUE(Warten([&] { return rec->Meldungen.size() >= meldungen; }));
        // By the time the closing message is recorded the button has to be usable again, after a
        // fault just as after a success.
        EXPECT_TRUE(knopf->isEnabled());
    }
    QList<QByteArray> Pfade() const
    {
        // The paths keep their order of arrival and include the query, so a comparison covers the
        // paging options as well.
        QList<QByteArray> p;
        for (const auto& a : server->Anfragen)
            p << a.Pfad;
        return p;
    }

    // Declared before the server, which is built from it; members are destroyed in reverse order,
    // so the certificates outlive the server.
    Testzertifikate ca;
    std::unique_ptr<HTTPSTestserver> server;
    std::function<HTTPSTestserver::Antwort(const HTTPSTestserver::Anfrage&)> antworten;
    // Not owned; SetUp takes it from PortavoOeffnen.
    MarunDaten* fenster = nullptr;
};
} // namespace

// Pins the paging rule: a full page of 1000 records asks for another one, a shorter page ends the
// chain, and the counts of the pages are summed before they replace the old ones.
TEST_F(DatenaustauschFluesseTest, DieFehlstundenKommenSeiteFuerSeite)
{
    const QByteArray basis = "/api/v3/fehlstunden/EF/von/2025-08-01/bis/2026-01-31";
    struct Fall
    {
        qint64 datensaetze;
        QList<QByteArray> pfade;
    };
    // 2500 records come as 1000, 1000 and 500, thus three requests. Exactly 1000 need a second
    // request, because a full page cannot tell that it was the last; that one comes back empty.
    // With 0 records the first page is already short.
    const Fall faelle[] = {
        {2500, {basis, basis + "?options[skip]=1000", basis + "?options[skip]=2000"}},
        {1000, {basis, basis + "?options[skip]=1000"}},
        {0, {basis}},
    };
    for (const Fall& fall : faelle) {
        server->Anfragen.clear();
        antworten = [&](const HTTPSTestserver::Anfrage& a) {
            // The first request has no skip option. The missing value reads as an empty string,
            // which converts to 0, so that request gets the records from the start.
            const qint64 skip =
                QUrlQuery(QUrl(QString::fromLatin1(a.Pfad)).query()).queryItemValue("options[skip]").toLongLong();
            // For 2500 records a skip of 2000 leaves 500, which is within the page size. The lower
            // bound of 0 keeps a skip past the end from giving a negative count.
            return Gut(Seite(std::clamp<qint64>(fall.datensaetze - skip, 0, 1000)));
        };
        bool gewartet = true;
        rec->Meldungen.clear();
        QTest::mouseClick(fenster->ButPortavoFehlstunden, Qt::LeftButton);
        // The button waits while the pages come.
        gewartet = !fenster->ButPortavoFehlstunden->isEnabled();
        // The button state was sampled before this wait, since the chain enables it again at its
        // end. It is checked afterwards, so a failure there does not cut the chain short.
        ASSERT_TRUE(Warten([&] { return !rec->Meldungen.isEmpty(); }));
        EXPECT_TRUE(gewartet);
        EXPECT_EQ(rec->Meldungen, QStringList {MarunDaten::kFehlstundenImportiert}) << fall.datensaetze;
        EXPECT_EQ(Pfade(), fall.pfade) << fall.datensaetze;
        // Replaced, not added: Adler's D counts the records, unexcused; his E
        // and Berg's courses are cleared.
        EXPECT_EQ(Fehlstunden(), (QList<qint64> {fall.datensaetze, fall.datensaetze, 0, 0, 0, 0, 0, 0}));
        // This holds for the case with 0 records too: clearing the old counts is a change of the
        // document.
        EXPECT_TRUE(Datei->Geaendert);
        EXPECT_TRUE(fenster->ButPortavoFehlstunden->isEnabled());
        Datei->Geaendert = false;
    }
}

// Checks how one record is counted by its status and day, and that the range in the date fields
// goes into the request instead of the dates of the learning period.
TEST_F(DatenaustauschFluesseTest, EntschuldigungUndZeitraumDerFehlstunden)
{
    fenster->DateTimePickerAb->setDate(QDate(2024, 1, 15));
    fenster->DateTimePickerBis->setDate(QDate(2024, 2, 1));
    struct Fall
    {
        QString status;
        QString datum;
        qint64 fehl;
        qint64 unent;
    };
    // The third and fourth members are the expected total and unexcused counts. "entschuldigt"
    // raises the total alone, "beurlaubt" raises neither, and a missing status counts like
    // "unentschuldigt". Both ends of the range belong to it: 15 January with a time of day and 1
    // February count, 2 February does not.
    const Fall faelle[] = {
        {QStringLiteral("entschuldigt"), QStringLiteral("2024-02-01"), 1, 0},
        {QStringLiteral("beurlaubt"), QStringLiteral("2024-02-01"), 0, 0},
        {QString(), QStringLiteral("2024-01-15T09:00:00Z"), 1, 1},
        {QStringLiteral("unentschuldigt"), QStringLiteral("2024-01-20"), 1, 1},
        {QString(), QStringLiteral("2024-02-02"), 0, 0}, // outside the range
    };
    for (const Fall& f : faelle) {
        server->Anfragen.clear();
        // The server answers without regard to the requested range, so the record of 2 February
        // does reach the window and has to be left out there.
        antworten = [&](const HTTPSTestserver::Anfrage&) {
            return Gut(Seite(1, f.datum, QStringLiteral("K-D1"), f.status));
        };
        Druecken(fenster->ButPortavoFehlstunden);
        EXPECT_EQ(rec->Meldungen, QStringList {MarunDaten::kFehlstundenImportiert});
        // A page with one record is short, so no second request may follow.
        ASSERT_EQ(server->Anfragen.size(), 1);
        EXPECT_EQ(server->Anfragen.at(0).Pfad, QByteArray("/api/v3/fehlstunden/EF/von/2024-01-15/bis/2024-02-01"));
        // The first two numbers are the total and the unexcused count of Adler's D. They replace
        // those of the case before: after "entschuldigt" left 1 and 0, "beurlaubt" brings 0 and 0.
        EXPECT_EQ(Fehlstunden().first(2), (QList<qint64> {f.fehl, f.unent})) << f.status.toStdString();
    }
}

// Checks that the import is all or nothing: a good first page must leave no trace when the second
// one fails, whatever the kind of failure.
TEST_F(DatenaustauschFluesseTest, EinFehlerAufSeiteZweiLaesstAlleFehlstundenWieSieWaren)
{
    // Four pairs of total and unexcused counts, each 5 and 2. This is asserted because "unchanged"
    // would prove little if the counts were already the ones an import leaves behind.
    const QList<qint64> vorher = Fehlstunden();
    ASSERT_EQ(vorher, (QList<qint64> {5, 2, 5, 2, 5, 2, 5, 2}));
    // In seconds. The case without an answer has to run into this limit, so it is kept short.
    fenster->zZeitlimitAbruf = 1;
    struct Fall
    {
        const char* was;
        HTTPSTestserver::Antwort zweite;
        QString anfang;
    };
    // The wording by status belongs to this flow. A 401 gives kZugangFehlt and a 403
    // kZugangUngueltig here, while the import of the learning periods answers a 401 with
    // kZugangUngueltig. The unknown course comes with status 200 and fails while its records are
    // evaluated.
    const Fall faelle[] = {
        {"HTTP 500",
         {500, R"({"status":"error","message":"intern"})", {}, false},
         QStringLiteral("Bei der Übertragung ist ein Fehler aufgetreten:\n\nintern")},
        {"an unknown course", Gut(Seite(3, QStringLiteral("2025-09-02"), QStringLiteral("K-XX9"))),
         QStringLiteral("Ein Fehler beim Abruf der Daten ist aufgetreten:\n\n")},
        {"no answer", {200, {}, {}, true}, QStringLiteral("Ein Laufzeitfehler ist eingetreten!\n\n")},
        {"401", {401, R"({"status":"error"})", {}, false}, PortavoAnfrage::kZugangFehlt},
        {"403", {403, R"({"status":"error"})", {}, false}, PortavoAnfrage::kZugangUngueltig},
        {"404", {404, R"({"status":"error","message":"x"})", {}, false}, PortavoAnfrage::kNichtGefunden},
    };
    for (const Fall& f : faelle) {
        server->Anfragen.clear();
        antworten = [&](const HTTPSTestserver::Anfrage& a) {
            // Requests after the first carry the skip option, so this test tells page two from
            // page one. Page one must be full, or the second request would not be sent at all.
            return a.Pfad.contains("skip") ? f.zweite : Gut(Seite(1000));
        };
        Druecken(fenster->ButPortavoFehlstunden);
        EXPECT_TRUE(rec->Meldungen.at(0).startsWith(f.anfang)) << f.was << ": " << rec->Meldungen.at(0).toStdString();
        EXPECT_EQ(Fehlstunden(), vorher) << f.was;
        EXPECT_FALSE(Datei->Geaendert) << f.was;
    }
}

// Walks through the checks in their order: first the blocking, then the platform switch, then the
// identifier of the learning period. A press that fails one of them sends nothing.
TEST_F(DatenaustauschFluesseTest, DieFehlstundenPruefenBlockungZugangUndAbschnitt)
{
    const QList<qint64> vorher = Fehlstunden();
    // Without a current blocking the press says so even with the platform off.
    KUVRADaten::EinstellungPortavo->mitPortavo = false;
    blockung->Aktuell = false;
    rec->Meldungen.clear();
    // The slot is called directly: these refusals happen before anything is sent, so their
    // messages are there on return.
    fenster->ButPortavoFehlstunden_Pressed();
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Für das Halbjahr EF.1 ist keine Blockung festgelegt!\n\nDer Import der "
                                          "Fehlstunden ist nur möglich, wenn die Kurse im ausgewählten Halbjahr "
                                          "existieren und mit denen in Portavo übereinstimmen.")});
    // With the blocking in place the next check decides, and a platform that is switched off ends
    // the press without a message.
    blockung->Aktuell = true;
    rec->Meldungen.clear();
    fenster->ButPortavoFehlstunden_Pressed();
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    KUVRADaten::EinstellungPortavo->mitPortavo = true;
    KUVRADaten::EinstellungProgramm->Lernabschnitte[1]->ID.clear();
    fenster->ButPortavoFehlstunden_Pressed();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.at(0).startsWith(QStringLiteral("Der Lernabschnitt zum aktuellen Halbjahr ")));
    EXPECT_EQ(Fehlstunden(), vorher);
    // A request sent by mistake would arrive a little later. Without this pause the list would be
    // empty either way.
    QTest::qWait(20);
    EXPECT_TRUE(server->Anfragen.isEmpty());
}

TEST_F(DatenaustauschFluesseTest, DieSchuelerkennungenKommenFuerDieKlasseDesAbschnitts)
{
    // The slash would be ambiguous in an address, so the request must carry it as %2F. The reply
    // names the class EF instead, and its students are still taken.
    KUVRADaten::EinstellungProgramm->Lernabschnitte[1]->Klasse = QStringLiteral("Q1/2");
    antworten = [](const HTTPSTestserver::Anfrage&) {
        return Gut(R"({"status":"success","data":{"schueler":[
            {"_id":"P-ADLER-NEU","nachname":"Adler","vorname":"Anna","geburtsdatum":"2005-03-04","klasse":"EF"},
            {"_id":"P-ZOE","nachname":"Zeh","vorname":"Zoe","geburtsdatum":"2005-01-01","klasse":"EF"},
            {"_id":"P-BERG","nachname":"Berg","vorname":"Ben","geburtsdatum":"2005-02-01","klasse":"EF"}]}})");
    };
    Druecken(fenster->ButPortavoSchuelerID);
    ASSERT_EQ(server->Anfragen.size(), 1);
    EXPECT_EQ(server->Anfragen.at(0).Pfad,
              QByteArray("/api/v3/lernabschnitte/LA-1/schueler?filter[klassenkuerzel]=Q1%2F2"));
    EXPECT_EQ(Adler->BID, QStringLiteral("P-ADLER-NEU"));
    EXPECT_EQ(Berg->BID, QStringLiteral("P-BERG"));
    // Zoe has no counterpart in the document. She is listed with her birth date turned from
    // 2005-01-01 into 01.01.2005, and the import still ends with its confirmation.
    ASSERT_EQ(rec->ListenWarnungen.size(), 1);
    EXPECT_EQ(rec->ListenWarnungen.at(0).Zeilen, (QList<QStringList> {{"Zeh", "Zoe", "01.01.2005"}}));
    EXPECT_EQ(rec->Meldungen, QStringList {MarunDaten::kSchuelerSynchronisiert});
    EXPECT_TRUE(Datei->Geaendert);

    // A fault after one identifier was stored: the document is changed, no
    // confirmation.
    Datei->Geaendert = false;
    // The second birth date is no full date, so the import breaks off at Berg. Unlike the
    // absences, identifiers are stored record by record: Adler, who comes first, keeps P-A2.
    antworten = [](const HTTPSTestserver::Anfrage&) {
        return Gut(R"({"status":"success","data":{"schueler":[
            {"_id":"P-A2","nachname":"Adler","vorname":"Anna","geburtsdatum":"2005-03-04"},
            {"_id":"P-B2","nachname":"Berg","vorname":"Ben","geburtsdatum":"2005"}]}})");
    };
    Druecken(fenster->ButPortavoSchuelerID);
    EXPECT_TRUE(
        rec->Meldungen.at(0).startsWith(QStringLiteral("Ein Fehler beim Abruf der Daten ist aufgetreten:\n\n")));
    EXPECT_EQ(Adler->BID, QStringLiteral("P-A2"));
    EXPECT_TRUE(Datei->Geaendert);
}

TEST_F(DatenaustauschFluesseTest, DieKurslistenGehenMitJedemKursEinmalHinaus)
{
    QTemporaryDir ordner;
    antworten = [](const HTTPSTestserver::Anfrage&) { return Gut(R"({"status":"success"})"); };
    // With "alle Kurse" ticked the tree is disabled and the selection below would not decide what
    // is sent.
    fenster->CheckAlleKurse->setChecked(false);
    fenster->LBKurse->ZeileUmklappen(1); // D GK: rows 2 and 3 are its courses
    // Row 0 is Schiene A and row 2 is D GK 1, which lies inside it. The course is thus chosen
    // twice and must still go out once.
    for (const qint64 z : {0, 2})
        fenster->LBKurse->selectionModel()->select(fenster->LBKurseInhalt->index(int(z), 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Druecken(fenster->butPortavoKurslistenExport);
    EXPECT_EQ(rec->Meldungen, QStringList {PortavoAnfrage::kKurslistenErfolg});
    ASSERT_EQ(server->Anfragen.size(), 1);
    const HTTPSTestserver::Anfrage& a = server->Anfragen.at(0);
    EXPECT_EQ(a.Methode, QByteArray("POST"));
    EXPECT_EQ(a.Pfad, QByteArray("/api/v2/kurslisten"));
    EXPECT_EQ(a.Kopf.value("content-type"), QByteArray("application/json"));
    // An independent reader: python's json names the courses sent.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json,sys; d=json.load(sys.stdin); "
                                 "print(','.join(k['kursID'] for k in d['kurslisten']))")});
    ASSERT_TRUE(python.waitForStarted()) << "python3 is needed";
    python.write(a.Inhalt);
    // json.load reads up to the end of its input. With the channel left open python would keep
    // waiting and waitForFinished would run into its time-out.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished());
    // Of Schiene A only the courses with students: D1 (Adler, Berg); M1 (Berg).
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), QByteArray("K-D1,K-M1"));
}

TEST_F(DatenaustauschFluesseTest, KurslistenNurMitZugangUndMitDenAntwortenDerPlattform)
{
    // With the token expired nothing goes out.
    KUVRADaten::EinstellungPortavo->bearerTermin = QStringLiteral("01.01.2020");
    rec->Meldungen.clear();
    fenster->butPortavoKurslistenExport_Pressed();
    EXPECT_EQ(rec->Meldungen, QStringList {PortavoAnfrage::kZugangUngueltig});
    // The token is still the expired one. The silence shows that the platform switch is looked at
    // before the token.
    KUVRADaten::EinstellungPortavo->mitPortavo = false;
    rec->Meldungen.clear();
    fenster->butPortavoKurslistenExport_Pressed();
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    QTest::qWait(20);
    EXPECT_TRUE(server->Anfragen.isEmpty());

    KUVRADaten::EinstellungPortavo->mitPortavo = true;
    KUVRADaten::EinstellungPortavo->bearerTermin =
        QDate::currentDate().addDays(3).toString(QStringLiteral("dd.MM.yyyy"));
    // A refusal without a message text: the window shows the value of data.request from the body,
    // here R-4711.
    antworten = [](const HTTPSTestserver::Anfrage&) {
        return HTTPSTestserver::Antwort {400, R"({"status":"error","data":{"request":"R-4711"}})", {}, false};
    };
    Druecken(fenster->butPortavoKurslistenExport);
    EXPECT_EQ(rec->Meldungen, QStringList {QStringLiteral("Die Übertragung war leider nicht erfolgreich!\n\nR-4711")});

    // A student without birth date: the warning, and "Nein" sends nothing.
    Berg->Basis->Geburtstag.clear();
    // The refused export above did reach the server, so its request is removed before the final
    // check that nothing was sent.
    server->Anfragen.clear();
    rec->Meldungen.clear();
    rec->ZusatzWarnungen.clear();
    // The answer is queued before the press because the question is asked, and answered, within
    // the call.
    rec->Antworten.push_back(DialogKnopf::Standard);
    fenster->butPortavoKurslistenExport_Pressed();
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen.at(0).Zusatz, QStringLiteral("Berg, Ben,  ? \n"));
    QTest::qWait(20);
    EXPECT_TRUE(server->Anfragen.isEmpty());
}

TEST_F(DatenaustauschFluesseTest, GangUeberDenPortavoPane)
{
    // Identifiers, then the absences of a range, as a teacher would.
    antworten = [](const HTTPSTestserver::Anfrage& a) {
        // One handler serves both flows. The path of the identifier request contains /schueler,
        // that of the absences request does not.
        if (a.Pfad.contains("/schueler"))
            return Gut(R"({"status":"success","data":{"schueler":[
                {"_id":"P-BERG","nachname":"Berg","vorname":"Ben","geburtsdatum":"2005-02-01"}]}})");
        QJsonObject r {{"datum", "2025-10-06"},
                       {"schueler", QJsonObject {{"_id", "P-BERG"}}},
                       {"stundeneintrag", QJsonObject {{"kurs", QJsonObject {{"kursID", "K-M1"}}}}}};
        return Gut(QJsonDocument(
                       QJsonObject {{"status", "success"}, {"data", QJsonObject {{"fehlstunden", QJsonArray {r, r}}}}})
                       .toJson(QJsonDocument::Compact));
    };
    // The identifiers come first because the absence records name their student by nothing else.
    Druecken(fenster->ButPortavoSchuelerID);
    EXPECT_EQ(Berg->BID, QStringLiteral("P-BERG"));
    fenster->DateTimePickerAb->setDate(QDate(2025, 10, 1));
    fenster->DateTimePickerBis->setDate(QDate(2025, 10, 31));
    Druecken(fenster->ButPortavoFehlstunden);
    EXPECT_EQ(rec->Meldungen, QStringList {MarunDaten::kFehlstundenImportiert});
    // The last pair is Berg's M. The same record sent twice counts twice, and without a status
    // both are unexcused. The other counts are cleared.
    EXPECT_EQ(Fehlstunden(), (QList<qint64> {0, 0, 0, 0, 0, 0, 2, 2}));
    EXPECT_EQ(server->Anfragen.last().Pfad, QByteArray("/api/v3/fehlstunden/EF/von/2025-10-01/bis/2025-10-31"));
    // For a look by hand: KUVRA_AUSTAUSCH_ANSICHT=/tmp/x.png keeps the pane.
    const QString bild = qEnvironmentVariable("KUVRA_AUSTAUSCH_ANSICHT");
    if (!bild.isEmpty()) {
        fenster->CheckAlleKurse->setChecked(false);
        fenster->LBKurse->ZeileUmklappen(1);
        fenster->LBKurse->ZeileAuswaehlen(2);
        QTest::qWait(200);
        fenster->grab().save(bild);
    }
}

// The platform's identifiers of a student and of a learning period match
// only whole, and the document keeps 255 bytes of them: a longer one refuses
// the reply with the fault's message and changes nothing, one of 255 bytes
// is taken and comes back whole from the record the document writes.
TEST_F(DatenaustauschFluesseTest, EineKennungNimmtHoechstensWasDasDokumentSpeichert)
{
    // One row for each kind of identifier: antwort builds a reply around a given identifier,
    // kennung reads it from the open document, and gelesen writes the record to bytes, reads it
    // back and returns what survived.
    const struct
    {
        const char* was;
        QPushButton* knopf;
        std::function<QByteArray(const QString&)> antwort;
        std::function<QString()> kennung;
        std::function<QString()> gelesen;
        QString fehler;
    } faelle[] = {
        {"student", fenster->ButPortavoSchuelerID,
         [](const QString& id) {
             return QStringLiteral(R"({"status":"success","data":{"schueler":[{"_id":"%1","nachname":"Adler",)"
                                   R"("vorname":"Anna","geburtsdatum":"2005-03-04"}]}})")
                 .arg(id)
                 .toUtf8();
         },
         [this] { return Adler->BID; },
         [this] {
             // A second stream reads exactly what the first one wrote, in the newest format. The
             // checks in here are EXPECT because the fatal kind cannot stand in a function that
             // returns a value.
             QByteArray bytes;
             Datenstrom schreiben(&bytes);
             EXPECT_TRUE(Adler->Speichern(schreiben, false));
             Datenstrom lesen(bytes);
             const Schueler gelesen(lesen, Dokumentformat::Neueste);
             EXPECT_TRUE(lesen.Ok());
             return gelesen.BID;
         },
         QStringLiteral("Die Antwort von Portavo ist fehlerhaft: Die Kennung »_id« im Datensatz Nr. 1 ist länger als "
                        "255 Bytes.")},
        {"learning period", fenster->ButPortavoAbschnitte,
         [](const QString& id) { return Abschnitte(QStringLiteral("2025-08-01"), id); },
         [] { return KUVRADaten::EinstellungProgramm->Lernabschnitte[2]->ID; },
         [] {
             QByteArray bytes;
             Datenstrom schreiben(&bytes);
             EXPECT_TRUE(KUVRADaten::EinstellungProgramm->Speichern(schreiben));
             Datenstrom lesen(bytes);
             const ProgrammEinstellungen gelesen(lesen, Dokumentformat::Neueste);
             EXPECT_TRUE(lesen.Ok());
             return gelesen.Lernabschnitte[2]->ID;
         },
         QStringLiteral("Die Antwort von Portavo ist fehlerhaft: Die Kennung »_id« im Lernabschnitt Nr. 2 ist länger "
                        "als 255 Bytes.")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const QString vorher = fall.kennung();
        // The letter takes one byte, so 256 of them are one byte over the limit.
        QString id(256, u'k');
        // The identifier is captured by reference. Shortening it later changes the next reply
        // without a new handler.
        antworten = [&](const HTTPSTestserver::Anfrage&) { return Gut(fall.antwort(id)); };
        Druecken(fall.knopf);
        ASSERT_EQ(rec->Meldungen.size(), 1);
        EXPECT_TRUE(rec->Meldungen.at(0).startsWith(QStringLiteral("Ein Fehler beim Abruf der Daten ist aufgetreten:")))
            << rec->Meldungen.at(0).toStdString();
        EXPECT_TRUE(rec->Meldungen.at(0).contains(fall.fehler)) << rec->Meldungen.at(0).toStdString();
        EXPECT_EQ(fall.kennung(), vorher);
        EXPECT_FALSE(Datei->Geaendert);

        // Now 255 bytes, the longest that is taken. The live value and the one read back are both
        // compared, so a cut while saving would show.
        id.chop(1);
        Druecken(fall.knopf);
        EXPECT_EQ(fall.kennung(), id);
        EXPECT_EQ(fall.gelesen(), id);
        // The next row expects an untouched document after its refused reply.
        Datei->Geaendert = false;
    }
}

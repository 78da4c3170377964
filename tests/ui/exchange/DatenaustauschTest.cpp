// The data-exchange window, opened through its menu command on a document
// built in code; its web-platform requests go to the loopback HTTPS server.

#include "DatenaustauschFixtur.h"

#include "ui/settings/VorgabenProgramm.h"

#include <QStackedWidget>

// Checks the state of a freshly opened window, how the pane items behave, and that a second
// command brings back the same window.
TEST_F(DatenaustauschTest, DerBefehlOeffnetDasEineFensterAufDemVelkoPane)
{
    MarunDaten* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Datenaustausch Marun"));
    EXPECT_EQ(f->PagePanelEinstellungen->size(), QSize(388, 538));
    EXPECT_EQ(f->minimumSize(), f->maximumSize()) << "the window cannot be resized";
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The stack holds Velko at 0, Horavi at 1 and Portavo at 2. The toolbar item and the stack
    // have to agree, so the tests check both.
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), 0);
    EXPECT_TRUE(f->zToolVelko->isChecked());
    EXPECT_FALSE(f->zToolHoravi->isChecked());
    EXPECT_FALSE(f->zToolPortavo->isChecked());
    EXPECT_TRUE(f->zToolPortavo->isEnabled());
    // The three pane items must come first and the help item last; what lies between is left open
    // here.
    QStringList namen;
    for (qint64 i = 0; i < f->ToolbarWerkzeuge->Count(); ++i)
        namen << f->ToolbarWerkzeuge->ButtonAt(i)->objectName();
    EXPECT_EQ(namen.first(3), (QStringList {"ToolItemVelko", "ToolItemHoravi", "ToolItemPortavo"}));
    EXPECT_EQ(namen.last(), QStringLiteral("ToolItemHilfe"));
    EXPECT_EQ(f->BevPortavoExportKurslisten->text(), QStringLiteral("Kurslisten EF.1"));
    EXPECT_EQ(f->BevPortavoImportFehlstunden->text(), QStringLiteral("Fehlstunden EF.1"));
    // The menu offers six half-years, with EF.1 as its first action. The blocking test below picks
    // Q1.1 by its position 2.
    EXPECT_EQ(f->BevPortavoExportKurslisten->menu()->actions().size(), 6);
    EXPECT_TRUE(f->BevPortavoExportKurslisten->menu()->actions().at(0)->isChecked());
    EXPECT_TRUE(f->CheckAlleKurse->isChecked());
    // The counter follows the selected rows, and a new window has none, even though "alle Kurse"
    // is ticked.
    EXPECT_EQ(f->STcounter->text(), QStringLiteral("0"));
    EXPECT_TRUE(f->DateTimePickerAb->displayFormat() == QStringLiteral("dd.MM.yyyy"));

    // A click on the pressed item keeps it; the pane items exclude each other.
    Klick(f, f->zToolVelko);
    EXPECT_TRUE(f->zToolVelko->isChecked());
    Klick(f, f->zToolHoravi);
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), 1);
    EXPECT_FALSE(f->zToolVelko->isChecked());
    // A checkable action would toggle off at a second click. The window has to keep it pressed, or
    // no pane item would be marked while the pane is still shown.
    Klick(f, f->zToolHoravi);
    EXPECT_TRUE(f->zToolHoravi->isChecked());
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), 1);

    // The command again shows the same window on its pane.
    EXPECT_EQ(Oeffnen(), f);
    // Calling the command again must not put the window back on its first pane.
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), 1);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

// The platform switch takes effect in two ways: the window reads it when it opens, and afterwards
// it follows the message of the message centre.
TEST_F(DatenaustauschTest, DerSchalterDerWebplattformFolgtDenEinstellungen)
{
    KUVRADaten::EinstellungPortavo->mitPortavo = false;
    MarunDaten* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->zToolPortavo->isEnabled());
    KUVRADaten::EinstellungPortavo->mitPortavo = true;
    // Changing the setting alone does not reach an open window; this message makes it look again.
    Nachrichtenzentrum::MessagePortavoAnders();
    EXPECT_TRUE(f->zToolPortavo->isEnabled());
    Klick(f, f->zToolPortavo);
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), 2);
    // The switch goes off while its own pane is shown. Disabling the toolbar item is not enough
    // then: the window has to leave the pane and fall back to pane 0, with aktpanel kept in step.
    KUVRADaten::EinstellungPortavo->mitPortavo = false;
    Nachrichtenzentrum::MessagePortavoAnders();
    EXPECT_FALSE(f->zToolPortavo->isEnabled());
    EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), 0);
    EXPECT_EQ(f->aktpanel, 0);
}

// Empties one field of a learning period after another. Each time the command must close the
// exchange window again and lead to the settings pane where the gap can be filled.
TEST_F(DatenaustauschTest, UnvollstaendigeLernabschnitteSchliessenDasFenster)
{
    // The message names the first incomplete period by its half-year and
    // what it lacks.
    const auto meldung = [](const char* luecke) {
        return QStringLiteral("Die Einstellungen zu den Lernabschnittsdaten sind unvollständig. Beim Lernabschnitt "
                              "des Halbjahres Q1.2 %1.\n\nErgänzen Sie sie unter »Einstellungen › Lernabschnitte«; "
                              "diese Seite wird jetzt geöffnet.")
            .arg(QString::fromUtf8(luecke));
    };
    // Each function damages one learning period and the text beside it names the gap. The last
    // case replaces the record by a default one, which lacks all four values: the message then
    // lists them together and uses the plural verb.
    const std::pair<std::function<void(Lernabschnitt&)>, const char*> faelle[] = {
        {[](Lernabschnitt& a) { a.Klasse.clear(); }, "fehlt die Klasse"},
        {[](Lernabschnitt& a) { a.Schuljahr = 0; }, "fehlt das Schuljahr"},
        {[](Lernabschnitt& a) { a.Bezeichnung.clear(); }, "fehlt die Bezeichnung"},
        {[](Lernabschnitt& a) { a.Stufe.clear(); }, "fehlt die Stufe"},
        {[](Lernabschnitt& a) { a = Lernabschnitt(); },
         "fehlen das Schuljahr, die Bezeichnung, die Klasse und die Stufe"},
    };
    for (const auto& [fall, luecke] : faelle) {
        SCOPED_TRACE(luecke);
        // Index 4 is the half-year Q1.2 named in the message. The reference changes the live
        // settings, while vorher is a copy that restores them at the end of the round.
        Lernabschnitt& a = *KUVRADaten::EinstellungProgramm->Lernabschnitte[4];
        const Lernabschnitt vorher = a;
        fall(a);
        rec->Meldungen.clear();
        // The command counts as carried out even though its window does not stay. An empty result
        // would be read as false and fail here.
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("AblageDatenAustausch")).value_or(false));
        EXPECT_EQ(rec->Meldungen, QStringList {meldung(luecke)});
        // A deferred delete waits until it is delivered. Sending these events now makes sure the
        // closed window is really gone before the next line looks for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Einzelfenster<MarunDaten>::Vorhanden(), nullptr);
        // The message's pane is shown, in the one settings window.
        VorgabenProgramm* einstellungen = Einzelfenster<VorgabenProgramm>::Vorhanden();
        ASSERT_NE(einstellungen, nullptr);
        EXPECT_TRUE(einstellungen->isVisible());
        EXPECT_EQ(einstellungen->PagePanelEinstellungen->currentIndex(), VorgabenProgramm::Lernabschnitte);
        EXPECT_TRUE(einstellungen->zToolLernabschnitte->isChecked());
        // The settings window alone may remain; the exchange window must have left the count.
        EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), 1);
        // Puts the settings window on another pane, so that the next round proves the message
        // switches to the learning periods instead of finding them shown already.
        einstellungen->PagePanelEinstellungen->setCurrentIndex(VorgabenProgramm::Allgemein);
        a = vorher;
    }
    // The settings window is marked unchanged before it is closed, and its deferred delete is
    // delivered, so the last check starts without it.
    if (auto* f = Einzelfenster<VorgabenProgramm>::Vorhanden()) {
        f->zGeaendert = false;
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Complete again: the next command opens the window.
    rec->Meldungen.clear();
    EXPECT_NE(Oeffnen(), nullptr);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

// Checks the course tree of the current blocking, the counter for overlapping selections, and
// which messages update rows and which rebuild the tree.
TEST_F(DatenaustauschTest, DerKursbaumZeigtDieAktuelleBlockungUndZaehltJedenKursEinmal)
{
    MarunDaten* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    Klick(f, f->zToolPortavo);
    // A new tree shows the part-blockings opened and their course groups closed, which makes five
    // rows.
    EXPECT_EQ(Texte(f), (QStringList {"Schiene A", "D GK", "M LK", "Schiene B", "E GK"}));
    EXPECT_TRUE(f->LBKurseInhalt->Fett(0, 0));
    // The number matches the two groups of Schiene A, D GK and M LK. It is not its number of
    // courses, which is three.
    EXPECT_EQ(f->LBKurseInhalt->Zelle(0, MarunDaten::SpalteAnzahl), QStringLiteral("2"));
    EXPECT_TRUE(f->butPortavoKurslistenExport->isEnabled());
    EXPECT_FALSE(f->LBKurse->isEnabled()) << "\"alle Kurse\" is ticked";

    f->CheckAlleKurse->setChecked(false);
    EXPECT_TRUE(f->LBKurse->isEnabled());
    EXPECT_TRUE(f->STcounter->isVisibleTo(f));
    // Open D GK: its courses with their teachers' names where one is known.
    f->LBKurse->ZeileUmklappen(1);
    EXPECT_EQ(Texte(f), (QStringList {"Schiene A", "D GK", "D GK 1 (Meier)", "D GK 2", "M LK", "Schiene B", "E GK"}));

    // The counter is the size of the union, not a sum over the rows. Schiene A holds D GK 1, D GK
    // 2 and M LK's one course, Schiene B the three of E GK. Rows 0 and 2 give 3 because D GK 1 is
    // already in Schiene A; rows 2 and 6 give 1 + 3 = 4; rows 0 and 5 give 3 + 3 = 6.
    struct Fall
    {
        QList<qint64> zeilen;
        QString zahl;
    };
    // Rows: 0 Schiene A, 1 D GK, 2 D GK 1, 3 D GK 2, 4 M LK, 5 Schiene B, 6 E GK.
    const Fall faelle[] = {
        {{}, "0"},           {{0, 2}, "3"}, // a part-blocking with one of its courses
        {{0, 1, 2, 4}, "3"},                // with its groups and a course too
        {{1, 2}, "2"},                      // a group and one of its courses
        {{2, 3}, "2"},                      // two courses
        {{2, 6}, "4"},                      // a course and a closed group of three
        {{0, 5}, "6"},                      // everything
    };
    for (const Fall& fall : faelle) {
        // The selection below adds to what is there, so each case has to start from none.
        f->LBKurse->AuswahlAufheben();
        for (const qint64 z : fall.zeilen)
            f->LBKurse->selectionModel()->select(f->LBKurseInhalt->index(int(z), 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        EXPECT_EQ(f->STcounter->text(), fall.zahl) << fall.zeilen.size();
    }

    // A teacher's new name reaches the course rows only.
    Meier->Name = QStringLiteral("Meier-Lahn");
    // The name was changed in the document directly; the tree learns of it through this message.
    Nachrichtenzentrum::MessageKurslehrerGeaendert();
    EXPECT_EQ(Texte(f).at(2), QStringLiteral("D GK 1 (Meier-Lahn)"));
    // Row 5 is left from the last case above. The update therefore has to change the text of the
    // rows in place, as a rebuild would lose the selection.
    EXPECT_TRUE(f->LBKurse->ZeileAusgewaehlt(5)) << "the selection stays";

    // A blocking message for another half-year leaves the tree; one for its
    // own rebuilds it.
    Nachrichtenzentrum::MessageBlockungGeaendert(Menge(QStringLiteral(",2,")));
    // Seven rows mean that D GK is still open, so the tree was not rebuilt.
    EXPECT_EQ(Texte(f).size(), 7);
    Nachrichtenzentrum::MessageBlockungGeaendert(Menge(QStringLiteral(",1,")));
    // The rebuild closes the groups again and ticks "alle Kurse", which puts the pane back to its
    // initial state.
    EXPECT_EQ(Texte(f).size(), 5);
    EXPECT_TRUE(f->CheckAlleKurse->isChecked());
}

// Chooses a half-year without a blocking and checks both answers to the question that follows: one
// returns to EF.1, the other stays with an empty tree.
TEST_F(DatenaustauschTest, OhneAktuelleBlockungBleibtDerBaumLeer)
{
    MarunDaten* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    Klick(f, f->zToolPortavo);
    ASSERT_EQ(Texte(f).size(), 5);
    // Q1.1 has no blocking; the question whether to export into the current
    // section is answered "Nein", which goes back to EF.1.
    rec->Antworten.push_back(DialogKnopf::Standard);
    // Action 2 is Q1.1. The answer is queued beforehand because the question comes up within this
    // call.
    f->BevPortavoExportKurslisten_MenuSelected(f->BevPortavoExportKurslisten->menu()->actions().at(2));
    // The first message is the one that matters here, so more of them are allowed. The second part
    // of the test compares the whole list.
    ASSERT_GE(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen.at(0), MarunDaten::kKeineBlockung);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(
        rec->Anfragen.at(0).Nachricht,
        QStringLiteral("Sollen die ausgewählten Kurse aus Q1.1 in den Lernabschnitt Abschnitt 1 exportiert werden?"));
    // The number of the half-year, the caption and the tree must return together, or the export
    // would take courses from a half-year other than the one shown.
    EXPECT_EQ(f->zPortavoKurseSemester, 1);
    EXPECT_EQ(f->BevPortavoExportKurslisten->text(), QStringLiteral("Kurslisten EF.1"));
    EXPECT_EQ(Texte(f).size(), 5);
    EXPECT_TRUE(f->butPortavoKurslistenExport->isEnabled());

    // "Ja" keeps Q1.1: an empty tree and no export.
    rec->Meldungen.clear();
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    f->BevPortavoExportKurslisten_MenuSelected(f->BevPortavoExportKurslisten->menu()->actions().at(2));
    EXPECT_EQ(rec->Meldungen, QStringList {MarunDaten::kKeineBlockung});
    EXPECT_TRUE(Texte(f).isEmpty());
    // Without courses there is nothing to send, so the export button goes off along with the empty
    // tree.
    EXPECT_FALSE(f->butPortavoKurslistenExport->isEnabled());
    EXPECT_EQ(f->BevPortavoExportKurslisten->text(), QStringLiteral("Kurslisten Q1.1"));
}

// Follows one successful import of the learning periods from the click through the request headers
// to the stored values and the date fields.
TEST_F(DatenaustauschTest, DieLernabschnitteKommenVonDerPlattform)
{
    Testzertifikate ca;
    ASSERT_TRUE(ca.Ok()) << ca.Fehler.toStdString();
    HTTPSTestserver server(ca, [](const HTTPSTestserver::Anfrage&) {
        return HTTPSTestserver::Antwort {200, Abschnitte(QStringLiteral("2025-08-01T00:00:00Z"), "LA-2"), {}, false};
    });
    ASSERT_TRUE(server.Starten());
    MarunDaten* f = PortavoOeffnen(ca, server);
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->ButPortavoAbschnitte, Qt::LeftButton);
    // The state is read straight after the click, as the reply enables the button again.
    EXPECT_FALSE(f->ButPortavoAbschnitte->isEnabled()) << "the button waits for the reply";
    ASSERT_TRUE(Warten([&] { return !rec->Meldungen.isEmpty(); }));
    EXPECT_EQ(rec->Meldungen, QStringList {MarunDaten::kSynchronisiert});
    EXPECT_TRUE(f->ButPortavoAbschnitte->isEnabled());
    EXPECT_TRUE(Datei->Geaendert);

    ASSERT_EQ(server.Anfragen.size(), 1);
    const HTTPSTestserver::Anfrage& a = server.Anfragen.at(0);
    EXPECT_EQ(a.Methode, QByteArray("GET"));
    EXPECT_EQ(a.Pfad, QByteArray("/api/v3/lernabschnitte"));
    // Collects the headers the program sets itself. The names skipped below are general HTTP
    // headers that the network layer may add on its own, and they could differ between Qt builds.
    QList<QByteArray> eigene;
    for (const QByteArray& name : a.Kopfnamen) {
        if (name != "host" && name != "connection" && name != "accept-encoding" && name != "accept-language" &&
            name != "user-agent" && name != "content-length" && name != "cache-control" && name != "pragma")
            eigene << name;
    }
    // The list is compared as a whole, so an additional header would fail the test as much as a
    // missing one, and the order counts too.
    EXPECT_EQ(eigene, (QList<QByteArray> {"x-portavo-apikey", "accept", "content-type", "authorization"}));
    EXPECT_EQ(a.Kopf.value("x-portavo-apikey"), kSchluessel.toUtf8());
    EXPECT_EQ(a.Kopf.value("authorization"), "Bearer " + kToken.toUtf8());
    EXPECT_EQ(a.Kopf.value("accept"), QByteArray("application/json"));
    EXPECT_EQ(a.Kopf.value("content-type"), QByteArray("application/json"));

    // The list is indexed by half-year, with EF.1 at 1. The platform's dates, sent with a time of
    // day, are stored as plain days in the form dd.MM.yyyy.
    const auto& la = KUVRADaten::EinstellungProgramm->Lernabschnitte;
    EXPECT_EQ(la[1]->ID, QStringLiteral("LA-1"));
    EXPECT_EQ(la[1]->gueltigAb, QStringLiteral("01.08.2025"));
    EXPECT_EQ(la[1]->gueltigBis, QStringLiteral("31.01.2026"));
    EXPECT_EQ(la[2]->ID, QStringLiteral("LA-2"));
    EXPECT_EQ(la[2]->gueltigAb, QStringLiteral("01.02.2026"));
    EXPECT_EQ(la[2]->gueltigBis, QStringLiteral("31.07.2026"));
    // The reply holds two learning periods, so the third half-year stays without an identifier.
    EXPECT_TRUE(la[3]->ID.isEmpty());
    // The absences range follows the current half-year's section.
    EXPECT_EQ(f->DateTimePickerAb->date(), QDate(2025, 8, 1));
    EXPECT_EQ(f->DateTimePickerBis->date(), QDate(2026, 1, 31));
    // AbDatum holds the same day as the date field, at midnight.
    EXPECT_EQ(f->AbDatum, QDateTime(QDate(2025, 8, 1), QTime(0, 0)));
}

// Checks that a reply is taken as a whole or not at all: its first element is complete, its second
// is not.
TEST_F(DatenaustauschTest, EinFehlerhafterAbschnittAendertKeinen)
{
    Testzertifikate ca;
    ASSERT_TRUE(ca.Ok());
    // The second element lacks its identifier.
    QByteArray antwort = Abschnitte(QStringLiteral("2025-08-01"), QStringLiteral("X"));
    // The pattern has to match the bytes of the reply exactly. If it did not, the reply would stay
    // valid and the expected fault would not come.
    antwort.replace("\"_id\":\"X\",", "");
    HTTPSTestserver server(ca, [&](const HTTPSTestserver::Anfrage&) {
        return HTTPSTestserver::Antwort {200, antwort, {}, false};
    });
    ASSERT_TRUE(server.Starten());
    MarunDaten* f = PortavoOeffnen(ca, server);
    ASSERT_NE(f, nullptr);
    Datei->Geaendert = false;
    QTest::mouseClick(f->ButPortavoAbschnitte, Qt::LeftButton);
    ASSERT_TRUE(Warten([&] { return !rec->Meldungen.isEmpty(); }));
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.at(0).startsWith(QStringLiteral("Ein Fehler beim Abruf der Daten ist aufgetreten:\n\n")))
        << rec->Meldungen.at(0).toStdString();
    EXPECT_TRUE(rec->Meldungen.at(0).contains(QStringLiteral(" FehlerNr.: ")));
    // The first element alone could have been stored, so the empty identifier shows that the later
    // one was examined before anything was written.
    EXPECT_TRUE(KUVRADaten::EinstellungProgramm->Lernabschnitte[1]->ID.isEmpty()) << "nothing half taken over";
    EXPECT_FALSE(Datei->Geaendert);
}

// Each press fails one condition for sending: the platform switch, the end of the token and the
// form of the server name. The server must see none of them.
TEST_F(DatenaustauschTest, OhneZugangGehtNichtsHinaus)
{
    Testzertifikate ca;
    ASSERT_TRUE(ca.Ok());
    HTTPSTestserver server(ca, [](const HTTPSTestserver::Anfrage&) { return HTTPSTestserver::Antwort {}; });
    ASSERT_TRUE(server.Starten());
    MarunDaten* f = PortavoOeffnen(ca, server);
    ASSERT_NE(f, nullptr);
    // Switched off: silent, even with an expired token.
    KUVRADaten::EinstellungPortavo->mitPortavo = false;
    KUVRADaten::EinstellungPortavo->bearerTermin.clear();
    f->ButPortavoAbschnitte_Pressed();
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    // Expired today.
    KUVRADaten::EinstellungPortavo->mitPortavo = true;
    // The last day no longer counts as valid: a token that ends today is refused, and the one set
    // further down, which ends tomorrow, passes this check.
    KUVRADaten::EinstellungPortavo->bearerTermin = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    f->ButPortavoAbschnitte_Pressed();
    EXPECT_EQ(rec->Meldungen, QStringList {PortavoAnfrage::kZugangUngueltig});
    // A server setting that is more than a host name.
    rec->Meldungen.clear();
    KUVRADaten::EinstellungPortavo->bearerTermin =
        QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy"));
    // The setting may hold a host name and nothing else. A slash or a question mark in it would
    // change the path and the query of the address built from it.
    KUVRADaten::EinstellungPortavo->zServer = QStringLiteral("evil.example/steal?");
    f->ButPortavoAbschnitte_Pressed();
    EXPECT_EQ(rec->Meldungen, QStringList {PortavoAnfrage::kServerUngueltig});
    // A press that is refused before sending has no reply to wait for, so the button must not stay
    // disabled.
    EXPECT_TRUE(f->ButPortavoAbschnitte->isEnabled());
    // Gives a request sent by mistake time to arrive, so that the empty list means something.
    QTest::qWait(50);
    EXPECT_TRUE(server.Anfragen.isEmpty());
}

// Runs the import of the learning periods against different replies and checks the message for
// each one.
TEST_F(DatenaustauschTest, AntwortenUndFehlerDerVerbindung)
{
    Testzertifikate ca;
    ASSERT_TRUE(ca.Ok());
    // Declared before the server, whose handler reads it by reference, so it outlives the server.
    // Each case replaces it before its click.
    HTTPSTestserver::Antwort naechste;
    HTTPSTestserver server(ca, [&](const HTTPSTestserver::Anfrage&) { return naechste; });
    ASSERT_TRUE(server.Starten());
    MarunDaten* f = PortavoOeffnen(ca, server);
    ASSERT_NE(f, nullptr);
    struct Fall
    {
        HTTPSTestserver::Antwort antwort;
        QString anfang;
    };
    // The body decides before the HTTP status does. A 500 whose body says success is taken as a
    // success, even with an empty list of periods. The status picks the wording once the body
    // reports an error. A 401 with HTML fails as an import fault, since it is no JSON, and a 401
    // with an empty body as a fault of the retrieval.
    const Fall faelle[] = {
        // A redirect is not followed: it is a reply with another status.
        {{302, R"({"status":"error","message":"umgezogen"})", {{"Location", "https://evil.example/api/"}}, false},
         QStringLiteral("Bei der Übertragung ist ein Fehler aufgetreten:\n\numgezogen")},
        {{500, R"({"status":"success","data":{"lernabschnitte":[]}})", {}, false}, MarunDaten::kSynchronisiert},
        {{401, R"({"status":"error","message":"x"})", {}, false}, PortavoAnfrage::kZugangUngueltig},
        {{500, R"({"status":"error","message":"kaputt"})", {}, false},
         QStringLiteral("Ein interner Serverfehler ist aufgetreten.\n\nkaputt")},
        {{418, R"({"status":"error","message":"Tee"})", {}, false},
         QStringLiteral("Bei der Übertragung ist ein Fehler aufgetreten:\n\nTee")},
        {{401, "<html><body>Bitte anmelden</body></html>", {}, false},
         QStringLiteral("Ein Fehler beim Import der Daten ist aufgetreten:\n\n")},
        {{401, "", {}, false}, QStringLiteral("Ein Fehler beim Abruf der Daten ist aufgetreten:\n\n")},
        // A stalled reply runs into the shortened time-out.
        {{200, {}, {}, true},
         QStringLiteral("Ein Laufzeitfehler ist eingetreten!\n\nDer Server hat nicht innerhalb von 1 Sekunden "
                        "geantwortet. FehlerNr.: 2")},
    };
    // One second is enough for the loopback server, and it keeps the case without a reply short.
    // The number appears again in the expected message.
    f->zZeitlimitAbruf = 1;
    int erwarteteAnfragen = 0;
    for (const Fall& fall : faelle) {
        naechste = fall.antwort;
        rec->Meldungen.clear();
        QTest::mouseClick(f->ButPortavoAbschnitte, Qt::LeftButton);
        ++erwarteteAnfragen;
        ASSERT_TRUE(Warten([&] { return !rec->Meldungen.isEmpty(); })) << fall.anfang.toStdString();
        EXPECT_TRUE(rec->Meldungen.at(0).startsWith(fall.anfang)) << rec->Meldungen.at(0).toStdString();
        EXPECT_TRUE(f->ButPortavoAbschnitte->isEnabled());
    }
    // Eight presses must have made exactly eight requests, so a repeated attempt after a fault
    // would show here as well.
    EXPECT_EQ(server.Anfragen.size(), erwarteteAnfragen) << "the redirect was not followed";
}

// The window has to break off the connection when the server's certificate does not come from the
// authority it was given.
TEST_F(DatenaustauschTest, EinFremdesZertifikatWirdAbgelehnt)
{
    Testzertifikate ca;
    // Two independent authorities: the server's certificate comes from ca, while the window is
    // opened with fremd.
    Testzertifikate fremd(QStringLiteral("Fremde CA"));
    ASSERT_TRUE(ca.Ok() && fremd.Ok());
    HTTPSTestserver server(ca, [](const HTTPSTestserver::Anfrage&) {
        return HTTPSTestserver::Antwort {200, Abschnitte(QStringLiteral("2025-08-01"), "LA-2"), {}, false};
    });
    ASSERT_TRUE(server.Starten());
    MarunDaten* f = PortavoOeffnen(fremd, server);
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->ButPortavoAbschnitte, Qt::LeftButton);
    ASSERT_TRUE(Warten([&] { return !rec->Meldungen.isEmpty(); }));
    EXPECT_TRUE(rec->Meldungen.at(0).startsWith(QStringLiteral("Ein Laufzeitfehler ist eingetreten!\n\n")));
    // The refused connection has error number 4, which tells it apart from the time-out with its
    // number 2.
    EXPECT_TRUE(rec->Meldungen.at(0).endsWith(QStringLiteral(" FehlerNr.: 4"))) << rec->Meldungen.at(0).toStdString();
    EXPECT_TRUE(rec->Meldungen.at(0).contains(QStringLiteral("Die sichere Verbindung zum Server wurde abgelehnt: ")))
        << rec->Meldungen.at(0).toStdString();
    // The TLS handshake fails before any HTTP data is sent, so neither the key nor the token has
    // left the program.
    EXPECT_TRUE(server.Anfragen.isEmpty());
    EXPECT_TRUE(KUVRADaten::EinstellungProgramm->Lernabschnitte[1]->ID.isEmpty());
}

// Rebuilding the tree belongs to entering the Portavo pane. Repeated clicks on its item, other
// panes and messages that arrive while it is hidden must not cause it.
TEST_F(DatenaustauschTest, NurDerWechselZumPortavoPaneBautDenBaumNeu)
{
    // Without a current blocking every rebuild says so: the messages count them.
    blockung->Aktuell = false;
    MarunDaten* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // The first click enters Portavo and rebuilds, the second stays there and does not. After
    // Horavi the fourth click enters again and rebuilds a second time; Velko adds nothing. That
    // makes the two messages expected below.
    for (QAction* knopf : {f->zToolPortavo, f->zToolPortavo, f->zToolHoravi, f->zToolPortavo, f->zToolVelko})
        Klick(f, knopf);
    EXPECT_EQ(rec->Meldungen, (QStringList {MarunDaten::kKeineBlockung, MarunDaten::kKeineBlockung}));
    EXPECT_FALSE(f->butPortavoKurslistenExport->isEnabled());
    // A blocking message while another pane is shown changes nothing.
    blockung->Aktuell = true;
    // The message concerns the shown half-year and its blocking is current again, so on the
    // Portavo pane it would fill the tree. With Velko in front the tree stays empty.
    Nachrichtenzentrum::MessageBlockungGeaendert(Menge(QStringLiteral(",1,")));
    EXPECT_TRUE(Texte(f).isEmpty());
    EXPECT_EQ(rec->Meldungen.size(), 2);
}

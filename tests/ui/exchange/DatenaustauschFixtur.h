/*
 * Rebuilds the global document in KUVRADaten before each test and clears it afterwards, so tests
 * in one process do not see each other's data. SetUp works from the ground up: rule file,
 * settings, teacher, blocking, then the students, who are entered in the blocking's courses, and
 * last the menu commands. Tests then call Oeffnen or PortavoOeffnen, which open the window through
 * its menu command, and work on it with Klick, Warten and Texte. Messages and file dialogs run
 * through rec, so no dialog waits for a person.
 */
#pragma once

// A document for the data-exchange window, built in code: a rule file with
// the half-years EF.1 to Q2.2, complete learning periods, the web platform
// in use with a valid token, the teacher Meier (MEI) and a current blocking
// of EF.1 with the part-blockings "Schiene A" (D GK with two courses, M LK
// with one) and "Schiene B" (E GK with three).

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "core/Menge.h"
#include "core/Nachrichtenzentrum.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "document/Lehrer.h"
#include "document/Lehrerliste.h"
#include "rules/APODatei.h"
#include "rules/Halbjahr.h"
#include "document/Schuelerliste.h"
#include "settings/PortavoEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "support/DialogRecorder.h"
#include "support/HTTPSTestserver.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/HTTPSVerbindung.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/exchange/MarunDaten.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

// Reports an open document without any file behind it, so that code asking Geoeffnet() goes ahead.
class OffeneDatei : public Datei
{
public:
    bool Geoeffnet() const override { return true; }
};

inline const QString kToken = QStringLiteral("tok_9876543210zyxwvutsrqZYXWVU");
inline const QString kSchluessel = QStringLiteral("Api-geheim-0123456789");

// The platform's answer with three learning periods. The first argument is the start date of the
// first period, the second the identifier of the second one. Dates appear both with and without a
// time, and the third period lies in 2031, outside the school years 2025 to 2027 that SetUp
// enters.
inline QByteArray Abschnitte(const QString& ab1, const QString& id2)
{
    return QStringLiteral(R"({"status":"success","data":{"lernabschnitte":[
        {"_id":"LA-1","schuljahr":2025,"halbjahr":1,"gueltigAb":"%1","gueltigBis":"2026-01-31T00:00:00Z"},
        {"_id":"%2","schuljahr":2025,"halbjahr":2,"gueltigAb":"2026-02-01T00:00:00Z","gueltigBis":"2026-07-31"},
        {"_id":"LA-9","schuljahr":2031,"halbjahr":1,"gueltigAb":"2031-08-01","gueltigBis":"2032-01-31"}]}})")
        .arg(ab1, id2)
        .toUtf8();
}

// Holds the document's main objects for direct access. Their state lives in globals, so two such
// fixtures cannot be in use at once in one process.
class DatenaustauschTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clears what an earlier test may have left in the globals, before anything new is
        // entered.
        KUVRADaten::Zuruecksetzen();
        Nachrichtenzentrum::Init();
        auto apo = std::make_shared<APODatei>();
        const QStringList kuerzel = QStringLiteral("SI EF.1 EF.2 Q1.1 Q1.2 Q2.1 Q2.2 Abi").split(u' ');
        // The position in the list becomes the half-year's ID: SI is 0, EF.1 is 1, Q1.1 is 3 and
        // Abi is 7. The half-year numbers in the tests rest on this order.
        for (qint64 h = 0; h < kuerzel.size(); ++h) {
            auto halbjahr = std::make_shared<Halbjahr>();
            halbjahr->ID = h;
            halbjahr->Kuerzel = kuerzel.at(h);
            apo->zHalbjahre.push_back(halbjahr);
        }
        KUVRADaten::APODaten = apo;
        KUVRADaten::Init();
        Datei = std::make_shared<OffeneDatei>();
        KUVRADaten::aktuelleDatei = Datei;
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 1;
        for (qint64 n = 1; n <= 6; ++n) {
            auto& a = *KUVRADaten::EinstellungProgramm->Lernabschnitte[size_t(n)];
            // Whole-number division puts two periods in each school year: 1 and 2 fall in 2025, 3
            // and 4 in 2026, 5 and 6 in 2027.
            a.Schuljahr = 2025 + (n - 1) / 2;
            a.Bezeichnung = QStringLiteral("Abschnitt %1").arg(n);
        }
        auto& portavo = *KUVRADaten::EinstellungPortavo;
        portavo.mitPortavo = true;
        portavo.apiKey = kSchluessel;
        portavo.bearerToken = kToken;
        // Reckoned from today, so the token does not run out as the tests grow older.
        portavo.bearerTermin = QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy"));
        // An address on the local machine, so a test that sets no server of its own does not
        // contact a real one.
        portavo.zServer = QStringLiteral("127.0.0.1:1");

        // The only entry in the teacher list. The abbreviation XYZ given to a course below has no
        // teacher there.
        Meier = std::make_shared<Lehrer>(QStringLiteral("MEI"), QStringLiteral("Meier"));
        KUVRADaten::alleLehrer->Einfuegen(Meier);

        // Two part-blockings: "Schiene A" with D GK (2 courses) and M LK (1),
        // "Schiene B" with E GK (3 courses).
        blockung = std::make_shared<Blockung>(QStringLiteral("Grundblockung"), 1);
        blockung->Aktuell = true;
        auto a = std::make_shared<Teilblockung>(QStringLiteral("Schiene A"), 1, 6);
        // Creates K-D1 with MEI and K-D2 with XYZ.
        Kurse(*Gruppe(*a, QStringLiteral("D"), QStringLiteral("GK")), {QStringLiteral("MEI"), QStringLiteral("XYZ")});
        Kurse(*Gruppe(*a, QStringLiteral("M"), QStringLiteral("LK")), {QString()});
        auto b = std::make_shared<Teilblockung>(QStringLiteral("Schiene B"), 1, 6);
        // Creates K-E1 and K-E2 without a teacher and K-E3 with MEI.
        Kurse(*Gruppe(*b, QStringLiteral("E"), QStringLiteral("GK")), {QString(), QString(), QStringLiteral("MEI")});
        blockung->TeilBlockungAnfuegen(a);
        blockung->TeilBlockungAnfuegen(b);
        KUVRADaten::alleBlockungen->Anfuegen(blockung);

        // Has to come after the blocking, because Neu looks up the courses there. Adler enters
        // K-D1 and K-E1.
        Adler = Neu(QStringLiteral("Adler"), QStringLiteral("Anna"), QStringLiteral("04.03.2005"), 1,
                    QStringLiteral("P-ADLER"), {QStringLiteral("D"), QStringLiteral("E")});
        // Berg has no BID, unlike Adler, and enters K-D1 and K-M1.
        Berg = Neu(QStringLiteral("Berg"), QStringLiteral("Ben"), QStringLiteral("01.02.2005"), 2, QString(),
                   {QStringLiteral("D"), QStringLiteral("M")});

        // Bindings outlive a single test, so old ones are removed before the commands are bound
        // again. Oeffnen depends on this binding.
        Menuebefehle::AnwendungsbindungenLoeschen();
        Austauschbefehle::Binden();
    }
    void TearDown() override
    {
        if (auto* f = Einzelfenster<MarunDaten>::Vorhanden())
            f->close();
        // Carries out pending deletions at once, since no event loop runs here to do it. The
        // window has to be gone before the document it shows is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Menuebefehle::AnwendungsbindungenLoeschen();
        KUVRADaten::Zuruecksetzen();
        Nachrichtenzentrum::Init();
    }

    // Adds the group to the part-blocking first and returns the same shared object, so courses
    // added afterwards belong to the blocking too.
    static KursgruppePtr Gruppe(Teilblockung& teil, const QString& fach, const QString& art)
    {
        auto gruppe = std::make_shared<Kursgruppe>(fach, QString());
        gruppe->KursArt = art;
        teil.Kursgruppenliste->Anfuegen(gruppe);
        return gruppe;
    }
    // Courses with the identifiers "K-" + subject + number, such as "K-D1".
    static void Kurse(Kursgruppe& gruppe, std::initializer_list<QString> lehrer)
    {
        for (const QString& l : lehrer) {
            auto kurs = std::make_shared<KursDaten>();
            kurs->SetzeLehrerKuerzel(l);
            // Kurszahl() does not include the new course yet, so the first one in a group gets
            // number 1.
            kurs->ID = QStringLiteral("K-") + gruppe.Fach + QString::number(gruppe.Kurszahl() + 1);
            kurs->Fach = gruppe.Fach;
            gruppe.KursAnfuegen(kurs);
        }
    }
    // A student with courses of EF.1 in the subjects given, each with the
    // absence counts 5 and 2, and in the blocking's course 1 of each subject.
    std::shared_ptr<Schueler> Neu(const QString& name, const QString& vornamen, const QString& geburt, qint64 id,
                                  const QString& bid, std::initializer_list<QString> faecher)
    {
        auto s = std::make_shared<Schueler>();
        s->internID = id;
        s->BID = bid;
        s->Basis->Name = name;
        s->Basis->Vornamen = vornamen;
        s->Basis->Geburtstag = geburt;
        for (const QString& fach : faecher) {
            auto daten = std::make_shared<FachDaten>(fach, std::make_shared<Menge>());
            auto kurs = std::make_shared<Kurs>();
            kurs->Fehl = 5;
            kurs->UnentFehl = 2;
            // Half-year 1 is EF.1, the current one.
            daten->KursEintragen(1, kurs);
            s->Laufbahn->FachdatenAnfuegen(daten);
            // A subject without a course in the blocking is passed over.
            if (KursDatenPtr k = blockung->LiefereKursDatenByID(QStringLiteral("K-") + fach + u'1'))
                k->Schueler->Einfuegen(id);
        }
        // Students are counted from 1, as Fehlstunden does, so position 0 names none of those
        // already in the list.
        KUVRADaten::alleSchueler->Ersetzen(0, s);
        return s;
    }
    // Fehl and UnentFehl of every course of EF.1 of every student, in list order.
    static QList<qint64> Fehlstunden()
    {
        QList<qint64> zahlen;
        // Counts from 1 up to and including the number of students.
        for (qint64 i = 1; i <= KUVRADaten::alleSchueler->AnzahlSchueler(); ++i) {
            const auto s = KUVRADaten::alleSchueler->Zeigen(i);
            // Subjects a student does not take give no entry. After SetUp, Adler with D and E and
            // Berg with D and M give the pair 5, 2 four times, eight numbers in all.
            for (const QString& fach : {QStringLiteral("D"), QStringLiteral("M"), QStringLiteral("E")}) {
                if (const KursPtr k = s->LiefereKurs(fach, 1))
                    zahlen << k->Fehl << k->UnentFehl;
            }
        }
        return zahlen;
    }

    // Opens the window by its menu command, as a user would, and waits until it is on screen. An
    // unknown command counts as a failure too. The result can be null, so callers have to check
    // it.
    MarunDaten* Oeffnen()
    {
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("AblageDatenAustausch")).value_or(false));
        MarunDaten* f = Einzelfenster<MarunDaten>::Vorhanden();
        if (f) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        }
        return f;
    }
    // Finds the toolbar button that belongs to the action and clicks it with the mouse. The
    // assertion needs a void function and leaves only this one when it fails.
    static void Klick(MarunDaten* f, QAction* knopf)
    {
        auto* taste = qobject_cast<QToolButton*>(f->ToolbarWerkzeuge->widgetForAction(knopf));
        ASSERT_NE(taste, nullptr);
        QTest::mouseClick(taste, Qt::LeftButton);
    }
    static QStringList Texte(const MarunDaten* f)
    {
        QStringList t;
        for (qint64 z = 0; z < f->LBKurseInhalt->Zeilenzahl(); ++z)
            t << f->LBKurseInhalt->Zelle(z, MarunDaten::SpalteText);
        return t;
    }
    // Lets events run in steps of 10 ms until the condition holds or the time is up. The condition
    // is evaluated once more at the end, so one met during the last step still counts.
    static bool Warten(const std::function<bool()>& bedingung, int ms = 20000)
    {
        QElapsedTimer uhr;
        uhr.start();
        while (!bedingung() && uhr.elapsed() < ms)
            QTest::qWait(10);
        return bedingung();
    }
    // A window on the web-platform pane whose connections trust the test CA.
    MarunDaten* PortavoOeffnen(const Testzertifikate& ca, const HTTPSTestserver& server)
    {
        KUVRADaten::EinstellungPortavo->zServer = server.Server();
        MarunDaten* f = Oeffnen();
        if (!f)
            return nullptr;
        // These are the connections of the web-platform pane. The store and timetable connections
        // are not among them; tests that use those have to set their trust themselves.
        for (HTTPSVerbindung* v : {f->ImportLernabschnitte, f->ImportSchuelerIDConnection, f->KurslistenConnection,
                                   f->ImportFehlstundenConnection})
            EXPECT_TRUE(v->VertrauteZertifikate(ca.CA));
        Klick(f, f->zToolPortavo);
        return f;
    }

    // Within the class this name means the member and hides the type Datei.
    std::shared_ptr<OffeneDatei> Datei;
    LehrerPtr Meier;
    std::shared_ptr<Schueler> Adler;
    std::shared_ptr<Schueler> Berg;
    // The same object as in alleBlockungen, so changes made by an import can be read here.
    BlockungPtr blockung;
    DialogRecorderGuard rec;
};

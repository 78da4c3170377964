// The sample school as a newcomer uses it: its documents open, the course
// paths pass the shipped checks but for the deficits the README names, the
// blocking holds the students and blocks again, the timetable has no clash,
// and its form and list templates work in the program's windows.

#include "Beispielschule.h"
#include "Beispielvorlagen.h"

#include "print/Aufzeichnung.h"
#include "support/DialogRecorder.h"
#include "support/OffeneFenster.h"
#include "support/PdfLeser.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Stundenplan.h"
#include "blocking/Teilblockung.h"
#include "core/Nachrichtenzentrum.h"
#include "document/BasisEinstellungen.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exams/Klausurplanungen.h"
#include "forms/Auswahlliste.h"
#include "forms/Formular.h"
#include "forms/FormularDruckdatei.h"
#include "forms/FormularSeite.h"
#include "forms/Tabelle.h"
#include "lists/Tabellendaten.h"
#include "print/DruckListe.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Pruefling.h"
#include "student/Pruefstand.h"
#include "student/Schueler.h"
#include "student/Zeugnisdaten.h"
#include "ui/blocking/BlockFenster.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/checks/PruefFenster.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/Seitenpanel.h"
#include "ui/forms/FormularDrucken.h"
#include "ui/forms/Formularbefehle.h"
#include "ui/lists/Jahrgangsbefehle.h"
#include "ui/lists/Jahrgangsfenster.h"
#include "ui/lists/Jahrgangslistenauswahl.h"
#include "ui/lists/KurslistenAuswahl.h"
#include "ui/lists/KurslistenBefehle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace
{
class BeispielschuleTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zOrdner.isValid());
        const bool q1 = GetParam();
        zPfad = zOrdner.filePath(q1 ? Beispielschule::DateiQ1 : Beispielschule::DateiEF);
        ASSERT_EQ(Beispielschule::Schreiben(zPfad, QStringLiteral(KUVRA_APO_AUSGABE), q1, zOrdner.path()), QString());
        Nachrichtenzentrum::Init();
        KUVRADaten::SetzeAPOOrdner(QStringLiteral(KUVRA_APO_AUSGABE));
        KUVRADaten::Init();
        KUVRADaten::DateiOeffnen(zPfad);
        ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet()) << rec->Meldungen.join('\n').toStdString();
        ASSERT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    }
    void TearDown() override
    {
        Nachrichtenzentrum::AlleFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        BasisEinstellungen::Init();
        Nachrichtenzentrum::Init();
    }

    static qint64 Halbjahr() { return KUVRADaten::AktuellesHalbjahr(); }
    static BlockungPtr Blockung() { return KUVRADaten::alleBlockungen->AktuelleBlockung(Halbjahr()); }
    static std::vector<SchuelerPtr> Alle()
    {
        std::vector<SchuelerPtr> alle;
        for (qint64 p = 1; p <= KUVRADaten::alleSchueler->AnzahlSchueler(); ++p)
            alle.push_back(KUVRADaten::alleSchueler->Zeigen(p));
        return alle;
    }

    // Prints the report card of the first student (or of those given) with
    // the shipped form, as the print window does, into the PDF `datei` of
    // the test's folder.
    QString ZeugnisDrucken(const QString& datei, std::vector<SchuelerPtr> schueler = {})
    {
        if (schueler.empty())
            schueler.push_back(Alle().front());
        const QString pdf = zOrdner.filePath(datei);
        FormularDrucken::SetzeFormularOrdner(zOrdner.filePath(QStringLiteral("Formulare")));
        auto dialoge = TestDruckDialoge::Installieren();
        dialoge->FormularAufPdf(pdf);
        FormularDrucken::SetzeAuswahlquelle([schueler] {
            auto menge = std::make_shared<Menge>();
            for (const SchuelerPtr& s : schueler)
                menge->Einfuegen(s->internID);
            auto wahl = std::make_shared<Auswahlliste>();
            wahl->NeueMenge(QString(), menge);
            return wahl;
        });
        QTimer::singleShot(0, [] {
            FormularDrucken* fenster = Einzelfenster<FormularDrucken>::Vorhanden();
            ASSERT_NE(fenster, nullptr);
            fenster->Liste()->setCurrentItem(fenster->Liste()->topLevelItem(0));
            QTest::mouseClick(fenster->AuswahlKnopf(), Qt::LeftButton);
            QTest::mouseClick(fenster->DruckenKnopf(), Qt::LeftButton);
            QTest::mouseClick(fenster->BeendenKnopf(), Qt::LeftButton);
        });
        EXPECT_TRUE(Formularbefehle::DruckenFormular());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FormularDrucken::SetzeAuswahlquelle({});
        FormularDrucken::SetzeFormularOrdner(QString());
        TestDruckDialoge::Entfernen();
        // KUVRA_DRUCK_ANSICHT=<folder> keeps the print for a look by hand.
        if (const QString ansicht = qEnvironmentVariable("KUVRA_DRUCK_ANSICHT"); !ansicht.isEmpty()) {
            QFile::remove(QDir(ansicht).filePath(datei));
            QFile::copy(pdf, QDir(ansicht).filePath(datei));
        }
        return pdf;
    }

    // The shipped report-card form in the test's folder with its table
    // changed as `aendern` does, and stored again.
    void ZeugnistabelleAendern(const std::function<void(FormularBereich& daten, Tabelle& tabelle)>& aendern)
    {
        const QString pfad =
            QDir(zOrdner.filePath(QStringLiteral("Formulare"))).filePath(Beispielvorlagen::Zeugnis);
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        QString meldung;
        bool neuer = false;
        std::unique_ptr<Formular> formular =
            FormularDruckdatei::Lesen(datei.readAll(), Beispielvorlagen::Zeugnis, meldung, neuer);
        datei.close();
        ASSERT_NE(formular, nullptr) << meldung.toStdString();
        ASSERT_EQ(formular->SeitenZahl(), 1);
        Tabelle* tabelle = nullptr;
        FormularBereich& daten = formular->Seiten.front()->Daten();
        for (qint64 i = 0; i < daten.AnzahlObjekte() && !tabelle; ++i)
            tabelle = dynamic_cast<Tabelle*>(daten.Objekt(i));
        ASSERT_NE(tabelle, nullptr);
        ASSERT_NO_FATAL_FAILURE(aendern(daten, *tabelle));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray bytes = FormularDruckdatei::Schreiben(*formular, QByteArray());
        ASSERT_EQ(datei.write(bytes), bytes.size());
    }

    QTemporaryDir zOrdner;
    QString zPfad;
    DialogRecorderGuard rec;
};

std::string Name(const Schueler& s)
{
    return (s.Basis->Name + QStringLiteral(", ") + s.Basis->Vornamen).toStdString();
}

// The words of a PDF's first page with their boxes, as pdftotext places them.
struct Wort
{
    QString Text;
    QRectF Kasten;
};
std::vector<Wort> Woerter(const QString& pdf)
{
    const QString html = PdfLeser::Ausgabe(QStringLiteral("pdftotext"),
                                           {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                            QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    static const QRegularExpression wort(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                        "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Wort> woerter;
    for (auto it = wort.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        woerter.push_back({m.captured(5),
                           QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return woerter;
}

// A remark of some 1,000 characters (eight sentences): more lines than the
// report card's remark box holds. Its first sentence prints, its last does not.
struct LangeBemerkung
{
    QString Anfang;
    QString Schluss;
    QString Text;

    static LangeBemerkung Neu()
    {
        const QString anfang =
            QStringLiteral("Die Versetzung ist nicht gefährdet, die Leistungen sind durchweg erfreulich.");
        const QString schluss = QStringLiteral("Wir wünschen ihr für das kommende Halbjahr weiterhin viel Erfolg und "
                                               "Freude an der gemeinsamen Arbeit in der Stufe.");
        const QString mitte = QStringLiteral(
            " Sie hat an der Arbeitsgemeinschaft Schulsanitätsdienst während des ganzen Halbjahres regelmäßig und "
            "mit großem Engagement teilgenommen. Im Rahmen des Sozialpraktikums übernahm sie Verantwortung für die "
            "Betreuung jüngerer Schülerinnen und Schüler in der Nachmittagsbetreuung. Ihr Einsatz als "
            "Klassensprecherin und als Vertreterin der Stufe im Schülerrat verdient besondere Anerkennung. Beim "
            "Wettbewerb Jugend debattiert erreichte sie das Landesfinale und vertrat die Schule dort mit großer "
            "Sachkenntnis und überzeugender Rhetorik. In der Projektwoche leitete sie eine Gruppe, die eine "
            "Ausstellung zur Geschichte des Stadtteils erarbeitete und im Rathaus der Öffentlichkeit vorstellte. Ihre "
            "Facharbeit im Fach Biologie wurde mit sehr gut bewertet und für den Schulpreis vorgeschlagen. ");
        return {anfang, schluss, anfang + mitte + schluss};
    }
};
} // namespace

// Every course path passes the course-path check but the three of the README,
// each with its one failed check; grades reach the current half-year and no
// further; the Q1 has its Abitur subjects.
TEST_P(BeispielschuleTest, LaufbahnenBestehenDiePruefungBisAufDieGenanntenDefizite)
{
    const bool q1 = GetParam();
    EXPECT_EQ(Halbjahr(), q1 ? 3 : 1);
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), q1 ? 32 : 28);
    const QStringList defizite = q1 ? Beispielschule::Defizitschueler() : QStringList();
    const QStringList pruefungen = Beispielschule::DefizitPruefungen();
    for (const SchuelerPtr& s : Alle()) {
        SCOPED_TRACE(Name(*s));
        // The stored results of the other checks do not count here.
        s->PruefergebnisseLoeschen();
        Pruefling pruefling(*s);
        pruefling.Pruefen(Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, 1, *s->zAktuelleAPO),
                          true);
        QStringList fehler;
        std::string texte;
        const MengePtr alle = pruefling.AlleFehler();
        for (qint64 i = 1; i <= alle->Anzahl(); ++i) {
            const qint64 code = alle->Element(i).toLongLong();
            const QString text = pruefling.FehlerText(code);
            if (code % 100 != 0 && !text.isEmpty()) {
                fehler << QString::number(code);
                texte += text.toStdString() + "\n";
            }
        }
        const qsizetype d = defizite.indexOf(QString::fromStdString(Name(*s)));
        EXPECT_EQ(fehler, d < 0 ? QStringList() : QStringList {pruefungen[d]}) << texte;

        for (qint64 f = 0; f <= s->Laufbahn->FachdatenMax(); ++f) {
            const FachDatenPtr fach = s->Laufbahn->FachdatenZeigen(f);
            for (qint64 h = 1; h <= 6; ++h) {
                const KursPtr kurs = fach->KursZeigen(h);
                if (kurs->vorhanden) {
                    EXPECT_EQ(kurs->Note.isEmpty(), h > Halbjahr()) << fach->Fachkuerzel.toStdString() << h;
                }
            }
        }
        for (qint64 a = 1; a <= 4; ++a)
            EXPECT_FALSE(s->Abitur->LiefereAbiturfach(a)->Kuerzel.isEmpty()) << a;
    }
    const std::vector<SchuelerPtr> alle = Alle();
    for (const QString& name : defizite)
        EXPECT_TRUE(std::any_of(alle.begin(), alle.end(), [&](const SchuelerPtr& s) {
            return QString::fromStdString(Name(*s)) == name;
        })) << name.toStdString();

    // Lesson times and learning periods, which the calendar export and the
    // data exchange need.
    const ProgrammEinstellungen& p = *KUVRADaten::EinstellungProgramm;
    EXPECT_FALSE(p.UnVollstaendig());
    for (qint64 stunde = p.PlanErsteStunde; stunde <= p.PlanLetzteStunde; ++stunde)
        EXPECT_FALSE(p.PlanVon[size_t(stunde)].isEmpty() || p.PlanBis[size_t(stunde)].isEmpty()) << stunde;
    EXPECT_EQ(KUVRADaten::alleKlausurplanungen->Anzahl(), 1);
}

// The samples ship with the results of every check the check window offers:
// each list checked alone by the check window, on the sample as it opens,
// finds them as stored, leaves every student and the document unchanged,
// and the document saved gives the file's bytes.
TEST_P(BeispielschuleTest, ErstePruefungJederListeAendertNichts)
{
    QFile datei(zPfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray geschrieben = datei.readAll();
    datei.close();
    const std::shared_ptr<APOGost> apo = Alle().front()->AktuelleAPO();
    ASSERT_NE(apo, nullptr);
    QList<std::shared_ptr<Pruefliste>> listen;
    for (qint64 i = 0; i <= apo->PruefListenMax(); ++i)
        if (const std::shared_ptr<Pruefliste> liste = apo->PrueflistenZeigen(i); liste && liste->Anzeigen)
            listen.append(liste);
    ASSERT_FALSE(listen.isEmpty());

    for (const std::shared_ptr<Pruefliste>& liste : listen) {
        SCOPED_TRACE(liste->Bezeichnung.toStdString());
        KUVRADaten::DateiOeffnen(zPfad);
        ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet());
        auto alle = std::make_shared<Menge>();
        std::map<qint64, QString> gespeichert;
        for (const SchuelerPtr& s : Alle()) {
            EXPECT_TRUE(s->BereitsGeprueft(liste->Id)) << Name(*s);
            gespeichert[s->internID] = Pruefstand::Von(*s);
            alle->Einfuegen(s->internID);
        }

        QPointer<PruefFenster> fenster = new PruefFenster(liste->Id, alle, Alle().front()->AktuelleAPO(), true);
        ASSERT_TRUE(fenster->Durchlauf());
        ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->Durchlauf() == nullptr; }, 60000));
        EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
        for (const SchuelerPtr& s : Alle()) {
            EXPECT_FALSE(s->Geaendert()) << Name(*s);
            EXPECT_EQ(Pruefstand::Von(*s).toStdString(), gespeichert[s->internID].toStdString()) << Name(*s);
        }
        EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
        QString fehler;
        EXPECT_EQ(KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler), geschrieben) << fehler.toStdString();
        fenster->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each group's courses hold exactly its students, each once, no course is
// empty, and no student has two lessons at once in the timetable.
TEST_P(BeispielschuleTest, KurseHaltenIhreSchuelerUndDerPlanHatKeineDoppelstunde)
{
    const BlockungPtr b = Blockung();
    ASSERT_TRUE(b);
    std::map<qint64, std::set<std::tuple<qint64, qint64, qint64>>> stunden;
    qint64 kurse = 0;
    for (qint64 t = 0; t <= b->TeilBlockungMax(); ++t) {
        const TeilblockungPtr teil = b->TeilBlockungZeigen(t);
        for (qint64 g = 0; g <= teil->KursgruppenMax(); ++g) {
            const KursgruppePtr gruppe = teil->KursgruppeZeigen(g);
            SCOPED_TRACE(gruppe->Fach.toStdString() + " " + gruppe->KursArt.toStdString());
            ASSERT_GT(gruppe->SchuelerZahl(), 0);
            EXPECT_TRUE(gruppe->IstGeblockt());
            EXPECT_EQ(gruppe->MaxBlockZahl, teil->Blockzahl);
            Menge inKursen;
            for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
                const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
                EXPECT_GT(kurs->SchuelerZahl(), 0) << k;
                ++kurse;
                for (qint64 i = 1; i <= kurs->Schueler->Anzahl(); ++i) {
                    const qint64 id = kurs->Schueler->Element(i).toLongLong();
                    EXPECT_FALSE(inKursen.Enthalten(id)) << id << " sitzt zweimal in der Gruppe";
                    inKursen.Einfuegen(id);
                    ASSERT_GT(kurs->Plan->Anzahl(), 0);
                    for (qint64 e = 1; e <= kurs->Plan->Anzahl(); ++e) {
                        const StundenplanDaten d = kurs->Plan->ZeigePlandaten(e);
                        EXPECT_TRUE(stunden[id].insert({d.Version, d.Tag, d.Stunde}).second)
                            << id << " hat zwei Stunden am Tag " << d.Tag << " in Stunde " << d.Stunde;
                    }
                }
            }
            EXPECT_EQ(inKursen.Anzahl(), gruppe->FachSchueler->Anzahl());
            EXPECT_EQ(gruppe->ZeigeRestSchueler()->Anzahl(), 0);
        }
    }
    EXPECT_GT(kurse, 10);
    EXPECT_EQ(qint64(stunden.size()), KUVRADaten::alleSchueler->AnzahlSchueler());
}

// The heuristic blocks every part-blocking afresh, and "Alle setzen" of the
// blocking window blocks the first without a message.
TEST_P(BeispielschuleTest, HeuristikUndAlleSetzenBlockenSie)
{
    const BlockungPtr b = Blockung();
    ASSERT_TRUE(b);
    for (qint64 t = 0; t <= b->TeilBlockungMax(); ++t) {
        const TeilblockungPtr teil = b->TeilBlockungZeigen(t)->Clone();
        for (qint64 g = 0; g <= teil->KursgruppenMax(); ++g)
            for (qint64 k = 1; k <= teil->KursgruppeZeigen(g)->Kurszahl(); ++k)
                teil->KursgruppeZeigen(g)->ZeigeKurs(k)->Bloecke->Leeren();
        teil->BlockungVorbereiten();
        teil->BlockungStarten();
        while (teil->BlockeEinFach()) {
        }
        teil->UmwahlenEintragen();
        for (qint64 g = 0; g <= teil->KursgruppenMax(); ++g)
            EXPECT_TRUE(teil->KursgruppeZeigen(g)->IstGeblockt()) << teil->KursgruppeZeigen(g)->Fach.toStdString();
    }

    QPointer<BlockFenster> f = new BlockFenster();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    f->Panel()->SetzeSelectedPanelIndex(2);
    f->BlockungRechnen()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->LaufenderAuftrag() == nullptr; }, 120000));
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    const Teilblockung& teil = *f->Steuerung().zTeilblockung;
    for (qint64 g = 0; g <= teil.KursgruppenMax(); ++g)
        EXPECT_TRUE(teil.KursgruppeZeigen(g)->IstGeblockt()) << teil.KursgruppeZeigen(g)->Fach.toStdString();
    f->close();
}

// The report-card form prints one page per student, with the student's name;
// the year-group template opens in the year-group list window with a row per
// student, and the course-list template is read.
TEST_P(BeispielschuleTest, FormularUndListenvorlagenArbeitenInDenFenstern)
{
    FormularDrucken::SetzeFormularOrdner(zOrdner.filePath(QStringLiteral("Formulare")));
    auto dialoge = TestDruckDialoge::Installieren();
    const QString pdf = zOrdner.filePath(QStringLiteral("Zeugnisse.pdf"));
    dialoge->FormularAufPdf(pdf);
    std::vector<SchuelerPtr> gedruckt = Alle();
    gedruckt.resize(3);
    FormularDrucken::SetzeAuswahlquelle([&] {
        auto auswahl = std::make_shared<Auswahlliste>();
        auto menge = std::make_shared<Menge>();
        for (const SchuelerPtr& s : gedruckt)
            menge->Einfuegen(s->internID);
        auswahl->NeueMenge(QString(), menge);
        return auswahl;
    });
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        FormularDrucken* fenster = Einzelfenster<FormularDrucken>::Vorhanden();
        ASSERT_NE(fenster, nullptr);
        ASSERT_EQ(fenster->Liste()->topLevelItemCount(), 1);
        EXPECT_EQ(fenster->Liste()->topLevelItem(0)->text(0), Beispielvorlagen::Zeugnis);
        fenster->Liste()->setCurrentItem(fenster->Liste()->topLevelItem(0));
        QTest::mouseClick(fenster->AuswahlKnopf(), Qt::LeftButton);
        QTest::mouseClick(fenster->DruckenKnopf(), Qt::LeftButton);
        gelaufen = true;
        QTest::mouseClick(fenster->BeendenKnopf(), Qt::LeftButton);
    });
    EXPECT_TRUE(Formularbefehle::DruckenFormular());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FormularDrucken::SetzeAuswahlquelle({});
    FormularDrucken::SetzeFormularOrdner(QString());
    TestDruckDialoge::Entfernen();
    ASSERT_TRUE(gelaufen);
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 3);
    for (int seite = 1; seite <= 3; ++seite) {
        const Schueler& s = *gedruckt[size_t(seite - 1)];
        const QString text = PdfLeser::SeitenText(pdf, seite);
        EXPECT_TRUE(text.contains(s.Basis->Vornamen + QLatin1Char(' ') + s.Basis->Name)) << text.toStdString();
        EXPECT_TRUE(text.contains(s.Basis->Geburtstag)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Deutsch"))) << text.toStdString();
    }

    // Written again into the same folder, the templates keep their files.
    ASSERT_EQ(Beispielvorlagen::Schreiben(zOrdner.path()), QString());
    Tabellendaten::SetzeListenOrdner(zOrdner.filePath(QStringLiteral("Listen")));
    {
        Tabellendaten vorlagen;
        ASSERT_EQ(vorlagen.KLMaxTabellen(), 0);
        ASSERT_EQ(vorlagen.GLMaxTabellen(), 0);
    }
    Jahrgangsbefehle::Binden();
    Menuebefehle::Ausfuehren(QStringLiteral("DatenJahrgangslisten"));
    const auto auswahl = Offen<Jahrgangslistenauswahl>();
    ASSERT_EQ(auswahl.size(), 1);
    QTest::mouseClick(auswahl.front()->OK(), Qt::LeftButton);
    const auto fenster = Offen<Jahrgangsfenster>();
    ASSERT_EQ(fenster.size(), 1);
    EXPECT_EQ(fenster.front()->Tabelle()->rowCount(), KUVRADaten::alleSchueler->AnzahlSchueler());
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    Tabellendaten::SetzeListenOrdner(QString());
}

// On a fresh installation both course-list commands open with the shipped
// course list as the standard template; printed, the shipped lists hold every
// column on the sheet of their rows (A4 upright, no sheet continues them),
// and the course column of lists and form is named for the sign it shows.
TEST_P(BeispielschuleTest, ListenvorlagenPassenAufEinBlattUndDieKurslisteIstDerStandard)
{
    Tabellendaten::SetzeListenOrdner(zOrdner.filePath(QStringLiteral("Listen")));
    KurslistenBefehle::Binden([] { return Qt::KeyboardModifiers(); });
    Jahrgangsbefehle::Binden();
    const auto drucke = [&](const QString& datei, const std::function<void()>& auftrag) {
        const QString pdf = zOrdner.filePath(datei);
        auto dialoge = TestDruckDialoge::Installieren();
        dialoge->FormularAufPdf(pdf);
        auftrag();
        TestDruckDialoge::Entfernen();
        // KUVRA_DRUCK_ANSICHT=<folder> keeps the prints for a look by hand.
        if (const QString ansicht = qEnvironmentVariable("KUVRA_DRUCK_ANSICHT"); !ansicht.isEmpty()) {
            QFile::remove(QDir(ansicht).filePath(datei));
            QFile::copy(pdf, QDir(ansicht).filePath(datei));
        }
        return pdf;
    };
    // Every sheet has every heading of the template and none is a continuation.
    const auto einBlattBreit = [](const QString& pdf, const QStringList& koepfe) {
        const int seiten = PdfLeser::Seitenzahl(pdf);
        EXPECT_GE(seiten, 1) << pdf.toStdString();
        for (int s = 1; s <= seiten; ++s) {
            const QString text = PdfLeser::SeitenText(pdf, s);
            EXPECT_FALSE(text.contains(QStringLiteral("Fortsetzung"))) << s << text.toStdString();
            for (const QString& kopf : koepfe)
                EXPECT_TRUE(text.contains(kopf)) << kopf.toStdString() << " " << s << text.toStdString();
        }
    };

    for (const char* befehl : {"OrgaKursListen", "DruckenKursliste"}) {
        Menuebefehle::Ausfuehren(QLatin1String(befehl));
        EXPECT_TRUE(rec->Meldungen.isEmpty()) << befehl << rec->Meldungen.join('\n').toStdString();
        const auto auswahl = Offen<KurslistenAuswahl>();
        ASSERT_EQ(auswahl.size(), 1) << befehl;
        EXPECT_EQ(auswahl.front()->Vorlagenname()->text(), Beispielvorlagen::Kursliste) << befehl;
        if (QLatin1String(befehl) == QLatin1String("OrgaKursListen")) {
            auswahl.front()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        // Every course of the current blocking, printed.
        QTreeView* baum = auswahl.front()->LBKurse();
        for (int r = 0; r < baum->model()->rowCount(); ++r)
            baum->selectionModel()->select(baum->model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const QString pdf = drucke(QStringLiteral("Kurslisten.pdf"),
                                   [&] { QTest::mouseClick(auswahl.front()->butOK(), Qt::LeftButton); });
        EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
        EXPECT_GE(PdfLeser::Seitenzahl(pdf), 2) << "a sheet a course";
        einBlattBreit(pdf, {"Nr.", "Name", "Kurszeichen", "Punkte", "Fehlstd.", "unent."});
        auswahl.front()->close();
    }

    Menuebefehle::Ausfuehren(QStringLiteral("DruckenJahrgangsliste"));
    const auto auswahl = Offen<Jahrgangslistenauswahl>();
    ASSERT_EQ(auswahl.size(), 1);
    const QString pdf =
        drucke(QStringLiteral("Jahrgang.pdf"), [&] { QTest::mouseClick(auswahl.front()->OK(), Qt::LeftButton); });
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    einBlattBreit(pdf, {"Nr.", "Name", "Geburtsdatum", "Geschlecht", "Notizen"});
    EXPECT_TRUE(PdfLeser::SeitenText(pdf, 1).contains(Alle().front()->Basis->Name));
    Tabellendaten::SetzeListenOrdner(QString());

    // The report card's course column carries the same name.
    const QString zeugnis = ZeugnisDrucken(QStringLiteral("Zeugnis.pdf"));
    ASSERT_EQ(PdfLeser::Seitenzahl(zeugnis), 1);
    const QString text = PdfLeser::SeitenText(zeugnis, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Kurszeichen"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Kursart"))) << text.toStdString();
}

// A school name too long for one line takes the two lines of the report
// card's head whole, and the title below it keeps clear: no word of the page
// lies over another.
TEST_P(BeispielschuleTest, ZeugnisKopfNimmtEinenLangenSchulnamenGanz)
{
    const QString schule = QStringLiteral("Städtisches Gymnasium an der Alten Stadtmauer mit bilingualem Zweig "
                                          "Englisch und Französisch, Köln-Lindenthal");
    BasisEinstellungen::SetzeSchulname(schule);
    const QString pdf = ZeugnisDrucken(QStringLiteral("Zeugnis-Schulname.pdf"));
    BasisEinstellungen::SetzeSchulname(QString());
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    EXPECT_TRUE(rec->ZusatzWarnungen.isEmpty()) << rec->ZusatzWarnungen.front().Zusatz.toStdString();
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 1);

    const QString text = PdfLeser::SeitenText(pdf, 1);
    EXPECT_TRUE(text.simplified().contains(schule)) << text.toStdString();
    // The name comes first on the page, then the title.
    const std::vector<Wort> woerter = Woerter(pdf);
    const QStringList namensworte = schule.split(QLatin1Char(' '));
    ASSERT_GT(woerter.size(), size_t(namensworte.size()));
    std::set<qint64> zeilen;
    double unterkante = 0;
    QStringList gedruckt;
    for (qsizetype i = 0; i < namensworte.size(); ++i) {
        const Wort& w = woerter[size_t(i)];
        gedruckt << w.Text;
        zeilen.insert(qRound64(w.Kasten.top()));
        unterkante = std::max(unterkante, w.Kasten.bottom());
    }
    EXPECT_EQ(gedruckt.join(QLatin1Char(' ')).toStdString(), schule.toStdString());
    const Wort& titel = woerter[size_t(namensworte.size())];
    EXPECT_EQ(titel.Text.toStdString(), "Zeugnis");
    EXPECT_EQ(zeilen.size(), 2u) << text.toStdString();
    EXPECT_GE(titel.Kasten.top(), unterkante) << "the title lies below the school's name";
    for (size_t i = 0; i < woerter.size(); ++i)
        for (size_t j = i + 1; j < woerter.size(); ++j) {
            // Boxes touching at their edges do not overlap.
            const QRectF schnitt = woerter[i].Kasten.intersected(woerter[j].Kasten);
            EXPECT_FALSE(schnitt.width() > 0.5 && schnitt.height() > 0.5)
                << woerter[i].Text.toStdString() << " / " << woerter[j].Text.toStdString();
        }
}

// A remark of four sentences (as the Zeugnis tab takes it) and a long double
// name with several first names print whole on the report card: every word,
// in its order, the remark above the signature lines, no word over another.
TEST_P(BeispielschuleTest, ZeugnisDrucktEineBemerkungVonVierSaetzenUndEinenLangenNamenGanz)
{
    const QString bemerkung =
        QStringLiteral("Die Versetzung ist nicht gefährdet, die Leistungen sind durchweg erfreulich. Sie hat an der "
                       "Arbeitsgemeinschaft Schulsanitätsdienst während des ganzen Halbjahres regelmäßig und mit großem "
                       "Engagement teilgenommen. "
                       "Im Rahmen des Sozialpraktikums übernahm sie Verantwortung für die Betreuung jüngerer "
                       "Schülerinnen und Schüler. Ihr Einsatz als Klassensprecherin und als Vertreterin der Stufe im "
                       "Schülerrat verdient besondere Anerkennung.");
    ASSERT_GE(bemerkung.size(), 400);
    const SchuelerPtr s = Alle().front();
    ASSERT_TRUE(s->Zeugnis);
    s->Zeugnis->BemerkungenSpeichern(bemerkung, Halbjahr());
    s->Basis->Vornamen = QStringLiteral("Anna-Katharina Maria-Theresia Sophie");
    s->Basis->Name = QStringLiteral("Freifrau von Hohenstein-Wittgenstein-Berleburg");
    const QString name = s->Basis->Vornamen + QLatin1Char(' ') + s->Basis->Name;
    const QString pdf = ZeugnisDrucken(QStringLiteral("Zeugnis-Bemerkung.pdf"));
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    EXPECT_TRUE(rec->ZusatzWarnungen.isEmpty()) << rec->ZusatzWarnungen.front().Zusatz.toStdString();
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 1);

    // The page's words in their order, with the line breaks (at a blank or
    // behind a hyphen) taken out.
    const std::vector<Wort> woerter = Woerter(pdf);
    QString seite;
    for (const Wort& w : woerter)
        seite += w.Text;
    const auto ohneLuecken = [](QString text) { return text.remove(QLatin1Char(' ')); };
    EXPECT_TRUE(seite.contains(ohneLuecken(QStringLiteral("Bemerkungen: ") + bemerkung)))
        << PdfLeser::SeitenText(pdf, 1).toStdString();
    EXPECT_TRUE(seite.contains(ohneLuecken(name))) << PdfLeser::SeitenText(pdf, 1).toStdString();

    double bemerkungUnten = 0;
    double unterschriftOben = 1e9;
    for (const Wort& w : woerter) {
        if (w.Text == QLatin1String("Anerkennung."))
            bemerkungUnten = w.Kasten.bottom();
        if (w.Text.startsWith(QLatin1Char('_')))
            unterschriftOben = std::min(unterschriftOben, w.Kasten.top());
    }
    EXPECT_GT(bemerkungUnten, 0) << "the remark's last word is printed";
    EXPECT_LT(bemerkungUnten, unterschriftOben) << "the remark ends above the signature lines";
    for (size_t i = 0; i < woerter.size(); ++i)
        for (size_t j = i + 1; j < woerter.size(); ++j) {
            const QRectF schnitt = woerter[i].Kasten.intersected(woerter[j].Kasten);
            EXPECT_FALSE(schnitt.width() > 0.5 && schnitt.height() > 0.5)
                << woerter[i].Text.toStdString() << " / " << woerter[j].Text.toStdString();
        }
}

// A remark of some 1,000 characters (eight sentences) has more lines than
// the remark box: the report card prints what the box holds, above the
// signature lines, and one notice after the run names each student whose
// remark did not fit, with the field; a run of two report cards gives one
// notice naming both.
TEST_P(BeispielschuleTest, ZeugnisNenntJedeBemerkungDieNichtInIhrFeldPasst)
{
    const LangeBemerkung lang = LangeBemerkung::Neu();
    const QString& anfang = lang.Anfang;
    const QString& schluss = lang.Schluss;
    const QString& bemerkung = lang.Text;
    ASSERT_GE(bemerkung.size(), 950);
    ASSERT_LE(bemerkung.size(), 1100);
    std::vector<SchuelerPtr> zwei = Alle();
    zwei.resize(2);
    for (const SchuelerPtr& s : zwei) {
        ASSERT_TRUE(s->Zeugnis);
        s->Zeugnis->BemerkungenSpeichern(bemerkung, Halbjahr());
    }
    const auto zeile = [](const Schueler& s) {
        return s.Name() + QStringLiteral(": Feld „Bemerkungen: <Bemerkungen-0>“");
    };

    const QString pdf = ZeugnisDrucken(QStringLiteral("Zeugnis-lange-Bemerkung.pdf"));
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Warnung.toStdString(),
              "Nicht ganz gedruckt: Im Formular »Zeugnis Q-Phase.kvf« passte ein Text nicht in sein Feld; gedruckt "
              "ist nur, was darin Platz hatte. Vergrößern Sie das Feld im Formular-Designer oder kürzen Sie den "
              "Text, und drucken Sie das Formular noch einmal.");
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz, zeile(*zwei[0]));
    // What the box holds is printed, in its order, above the signature lines;
    // the remark's end is not.
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 1);
    const std::vector<Wort> woerter = Woerter(pdf);
    QString seite;
    double bemerkungUnten = 0;
    double unterschriftOben = 1e9;
    bool inBemerkung = false;
    for (const Wort& w : woerter) {
        seite += w.Text;
        if (w.Text.startsWith(QLatin1Char('_'))) {
            unterschriftOben = std::min(unterschriftOben, w.Kasten.top());
            inBemerkung = false;
        }
        inBemerkung = inBemerkung || w.Text == QLatin1String("Bemerkungen:");
        if (inBemerkung)
            bemerkungUnten = std::max(bemerkungUnten, w.Kasten.bottom());
    }
    const auto ohneLuecken = [](QString text) { return text.remove(QLatin1Char(' ')); };
    EXPECT_TRUE(seite.contains(ohneLuecken(QStringLiteral("Bemerkungen: ") + anfang))) << seite.toStdString();
    EXPECT_FALSE(seite.contains(ohneLuecken(schluss))) << seite.toStdString();
    EXPECT_GT(bemerkungUnten, 0);
    EXPECT_LT(bemerkungUnten, unterschriftOben) << "the remark ends above the signature lines";

    rec->ZusatzWarnungen.clear();
    const QString beide = ZeugnisDrucken(QStringLiteral("Zeugnisse-lange-Bemerkung.pdf"), zwei);
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    ASSERT_EQ(PdfLeser::Seitenzahl(beide), 2);
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_TRUE(rec->ZusatzWarnungen[0].Warnung.startsWith(
        QStringLiteral("Nicht ganz gedruckt: Im Formular »Zeugnis Q-Phase.kvf« passten 2 Texte nicht in ihr Feld")))
        << rec->ZusatzWarnungen[0].Warnung.toStdString();
    QStringList genannt = rec->ZusatzWarnungen[0].Zusatz.split(QLatin1Char('\n'));
    genannt.sort();
    QStringList erwartet {zeile(*zwei[0]), zeile(*zwei[1])};
    erwartet.sort();
    EXPECT_EQ(genannt, erwartet);
}

// Two students of one name, each with a remark longer than its box, printed
// in one run: the notice has a line for each, in the order they are printed,
// and each line tells them apart by the birth date their report card gives.
TEST_P(BeispielschuleTest, ZeugnisNenntZweiSchuelerEinesNamensJedenFuerSich)
{
    const LangeBemerkung lang = LangeBemerkung::Neu();
    std::vector<SchuelerPtr> zwei = Alle();
    zwei.resize(2);
    const QString geburtsdaten[] = {QStringLiteral("12.03.2007"), QStringLiteral("05.11.2006")};
    for (size_t i = 0; i < zwei.size(); ++i) {
        Schueler& s = *zwei[i];
        s.Basis->Name = QStringLiteral("Müller");
        s.Basis->Vornamen = QStringLiteral("Anna");
        s.Basis->Rufname = QStringLiteral("Anna");
        s.Basis->Geburtstag = geburtsdaten[i];
        ASSERT_TRUE(s.Zeugnis);
        s.Zeugnis->BemerkungenSpeichern(lang.Text, Halbjahr());
    }
    ASSERT_NE(zwei[0]->internID, zwei[1]->internID);

    const QString pdf = ZeugnisDrucken(QStringLiteral("Zeugnisse-gleicher-Name.pdf"), zwei);
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 2);
    // The print order as the pages give it: each page names its student's
    // birth date, and the remark is cut on each.
    QStringList erwartet;
    for (int seite = 1; seite <= 2; ++seite) {
        const QString text = PdfLeser::SeitenText(pdf, seite).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("Anna Müller"))) << text.toStdString();
        EXPECT_TRUE(text.contains(lang.Anfang)) << text.toStdString();
        EXPECT_FALSE(text.contains(lang.Schluss)) << text.toStdString();
        for (const QString& datum : geburtsdaten)
            if (text.contains(QStringLiteral("geboren am ") + datum))
                erwartet << QStringLiteral("Müller, Anna (geb. %1): Feld „Bemerkungen: <Bemerkungen-0>“").arg(datum);
    }
    ASSERT_EQ(erwartet.size(), 2) << "each page gives one of the two birth dates";
    EXPECT_NE(erwartet[0], erwartet[1]);
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_TRUE(rec->ZusatzWarnungen[0].Warnung.startsWith(
        QStringLiteral("Nicht ganz gedruckt: Im Formular »Zeugnis Q-Phase.kvf« passten 2 Texte nicht in ihr Feld")))
        << rec->ZusatzWarnungen[0].Warnung.toStdString();
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz.toStdString(), erwartet.join(QLatin1Char('\n')).toStdString());
}

// The report card's table with a column whose text ends in a line break: its
// one line fits the row and prints in the row's middle beside the subject, as
// without the break, and the run names no cell.
TEST_P(BeispielschuleTest, ZeugnisNenntEineZelleMitZeilenumbruchAmEndeNicht)
{
    ASSERT_NO_FATAL_FAILURE(ZeugnistabelleAendern(
        [](FormularBereich&, Tabelle& tabelle) { tabelle.Spalten[1].Kursinfo = QStringLiteral("Kurs\n"); }));

    const QString pdf = ZeugnisDrucken(QStringLiteral("Zeugnis-Zeilenumbruch.pdf"));
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    EXPECT_TRUE(rec->ZusatzWarnungen.isEmpty()) << rec->ZusatzWarnungen.front().Zusatz.toStdString();
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 1);
    const std::vector<Wort> woerter = Woerter(pdf);
    qint64 zellen = 0;
    for (const Wort& w : woerter) {
        if (w.Text != QLatin1String("Kurs"))
            continue;
        ++zellen;
        // The subject of the row, in the column to the left, on the same line.
        const bool nebenFach = std::any_of(woerter.begin(), woerter.end(), [&w](const Wort& v) {
            return v.Kasten.right() < w.Kasten.left() && std::abs(v.Kasten.top() - w.Kasten.top()) < 0.5;
        });
        EXPECT_TRUE(nebenFach) << "a cell at " << w.Kasten.top() << " stands off its row";
    }
    EXPECT_GT(zellen, 3) << PdfLeser::SeitenText(pdf, 1).toStdString();
}

// The report-card form changed by a user to a table of three rows with a
// subject column too narrow for a subject's name: the rows without room and
// the cut subject names are named for the student, in the same one notice.
TEST_P(BeispielschuleTest, ZeugnisNenntDieZeilenUndZellenDieNichtInDieTabellePassen)
{
    ASSERT_NO_FATAL_FAILURE(ZeugnistabelleAendern([](FormularBereich&, Tabelle& tabelle) {
        tabelle.SetzeReihenzahl(3);
        tabelle.Spalten[0].Breite = 20;
    }));

    const Schueler& s = *Alle().front();
    ZeugnisDrucken(QStringLiteral("Zeugnis-kleine-Tabelle.pdf"));
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    const QStringList genannt = rec->ZusatzWarnungen[0].Zusatz.split(QLatin1Char('\n'));
    const QString tabellenname = s.Name() + QStringLiteral(": Tabelle „<Fach>, <Kurszeichen-0>, <Punkte-0>, <Note-0>“");
    EXPECT_TRUE(genannt.front().startsWith(tabellenname + QStringLiteral(": ")) &&
                genannt.front().endsWith(QStringLiteral(" Zeilen ohne Platz")))
        << genannt.join('\n').toStdString();
    for (qint64 zeile = 1; zeile <= 3; ++zeile)
        EXPECT_TRUE(genannt.contains(tabellenname + QStringLiteral(", Zeile %1, Spalte „<Fach>“").arg(zeile)))
            << zeile << " " << genannt.join('\n').toStdString();
    EXPECT_EQ(genannt.size(), 4) << genannt.join('\n').toStdString();
}

// The report card's table changed to grow with the student's subjects and
// moved down until only two of its rows lie above the data area's foot: on
// the one-page form the rows below are covered before the footer prints,
// and the notice names them with the table.
TEST_P(BeispielschuleTest, ZeugnisNenntDieZeilenDieUeberDenDatenbereichWachsen)
{
    const SchuelerPtr s = Alle().front();
    qint64 reihen = 0;
    ASSERT_NO_FATAL_FAILURE(ZeugnistabelleAendern([&](FormularBereich& daten, Tabelle& tabelle) {
        tabelle.SetzeReihenzahl(0);
        tabelle.SetzeVPos(daten.Unten - 2 - 2 * tabelle.Reihenhoehe);
        tabelle.AutoResize(s);
        reihen = tabelle.GedruckteReihen();
        ASSERT_GT(reihen, 3);
        tabelle.OriginalWiederherstellen();
    }));

    ZeugnisDrucken(QStringLiteral("Zeugnis-wachsende-Tabelle.pdf"));
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    const QStringList genannt = rec->ZusatzWarnungen[0].Zusatz.split(QLatin1Char('\n'));
    EXPECT_TRUE(genannt.contains(s->Name() +
                                 QStringLiteral(": Tabelle „<Fach>, <Kurszeichen-0>, <Punkte-0>, <Note-0>“: %1 "
                                                "Zeilen ohne Platz")
                                     .arg(reihen - 2)))
        << genannt.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Jahrgaenge, BeispielschuleTest, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Q1" : "EF"); });

#include "rules/APOTestdaten.h"
#include "APOWerkzeug.h"

#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/MarkListe.h"
#include "rules/Markierung.h"
#include "rules/Notensystem.h"
#include "support/DialogRecorder.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace APOTestdaten;

namespace
{
const QString Quellen = QStringLiteral(KUVRA_APO_QUELLEN);
const QString Ausgabe = QStringLiteral(KUVRA_APO_AUSGABE);

Json Pruefung(qint64 id, const char* bedingung)
{
    return Json {{"ID", id}, {"Pruefbedingung", bedingung}, {"Fehlermeldung", "F Meldung"}};
}

Json Liste(qint64 id, Json pruefungen)
{
    return Json {{"Id", id},
                 {"Bezeichnung", "Liste " + std::to_string(id)},
                 {"Anzeigen", true},
                 {"Pruefungen", std::move(pruefungen)}};
}
} // namespace

TEST(APOWerkzeug, RundreiseDerMitgeliefertenQuelleGibtDieQuelleZurueck)
{
    QTemporaryDir ordner;
    const QString quelle = Quellen + QStringLiteral("/Abitur2027.json");
    const QString ziel = ordner.filePath(QStringLiteral("Abitur2027.apo"));
    QStringList fehler;
    ASSERT_TRUE(APOWerkzeug::Kompilieren(quelle, ziel, fehler)) << fehler.join('\n').toStdString();
    // The shipped source builds on the shared base; the file gives back the
    // source with the base laid under it.
    const Json zurueck = APOWerkzeug::Ausgeben(ziel);
    QStringList ladefehler;
    EXPECT_EQ(zurueck, APOWerkzeug::QuelleLaden(quelle, ladefehler)) << zurueck.dump(2);
}

TEST(APOWerkzeug, RundreiseDerTestquelleMitAllenRecordarten)
{
    QTemporaryDir ordner;
    const QString quelle = ordner.filePath(QStringLiteral("t.json"));
    const QString ziel = ordner.filePath(QStringLiteral("t.apo"));
    const std::string text = Quelle().dump(2);
    Schreiben(quelle, QByteArray::fromStdString(text));
    QStringList fehler;
    ASSERT_TRUE(APOWerkzeug::Kompilieren(quelle, ziel, fehler)) << fehler.join('\n').toStdString();
    EXPECT_EQ(APOWerkzeug::Ausgeben(ziel), Quelle());
}

// Format 11 gives a marking list its search goal; a source of format 10
// keeps the layout without it, and its file reads as before.
TEST(APOWerkzeug, ZielDerMarkierungslisteAbFormatElf)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("t.apo"));
    Json q = Quelle();
    q["Format"] = 11;
    Json& liste = q["Versionen"][0]["Marklisten"][0];
    Json mitZiel {{"ID", liste["ID"]},
                  {"mark", liste["mark"]},
                  {"Bezeichnung", liste["Bezeichnung"]},
                  {"Ziel", "schnitt(40;8;{1,?,[1][2],?};{1,?,?,0:4})"},
                  {"Elemente", liste["Elemente"]}};
    liste = mitZiel;
    for (const Json& quelle : {q, Quelle()}) {
        const QString pfad = ordner.filePath(QStringLiteral("t.json"));
        Schreiben(pfad, QByteArray::fromStdString(quelle.dump(2)));
        QStringList fehler;
        ASSERT_TRUE(APOWerkzeug::Kompilieren(pfad, ziel, fehler)) << fehler.join('\n').toStdString();
        EXPECT_EQ(APOWerkzeug::Ausgeben(ziel), quelle);
        const APODateiPtr datei = APODatei::AusDateiLesen(ziel);
        EXPECT_EQ(datei->APODateiVersion, quelle["Format"].get<qint64>());
        EXPECT_EQ(datei->APO.front()->MarklisteZeigen(0)->Ziel.toStdString(),
                  quelle["Format"] == 11 ? "schnitt(40;8;{1,?,[1][2],?};{1,?,?,0:4})" : "");
    }
}

// Format 12 lets the rule texts ask for the language assessment exam; the
// tool writes the format its source names, and the file reads as written.
TEST(APOWerkzeug, SprachfeststellungAbFormatZwoelf)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("t.json"));
    const QString ziel = ordner.filePath(QStringLiteral("t.apo"));
    Json q = Quelle();
    q["Format"] = 12;
    q["Versionen"][0]["Prueflisten"][0]["Pruefungen"][1]["Pruefbedingung"] =
        "[{0,?,[7,10],?}]+feststellung(B1)-[{0,?,[7,10],?}*feststellung(B1)]>1";
    Schreiben(pfad, QByteArray::fromStdString(q.dump(2)));
    QStringList fehler;
    ASSERT_TRUE(APOWerkzeug::Kompilieren(pfad, ziel, fehler)) << fehler.join('\n').toStdString();
    EXPECT_EQ(APOWerkzeug::Ausgeben(ziel), q);
    EXPECT_EQ(APODatei::AusDateiLesen(ziel)->APODateiVersion, 12);
}

TEST(APOWerkzeug, MitgelieferteAPODateiBeantwortetFragenMitDenWertenDerAPO)
{
    DialogRecorderGuard rec;
    KUVRADaten::SetzeAPOOrdner(Ausgabe);
    BasisEinstellungen::AktuelleAPOKennung = 127;
    ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
    const APODatei& apo = *KUVRADaten::APODaten;
    EXPECT_EQ(apo.APOKennung, 127);
    EXPECT_GE(apo.APODateiRelease, 1);

    EXPECT_EQ(apo.FachNameVonKuerzel("M"), "Mathematik");
    EXPECT_EQ(apo.FachNameVonKuerzel("SW"), "Sozialwissenschaften");
    EXPECT_EQ(apo.FachStunden("D", Menge(",0,")), 3);
    EXPECT_EQ(apo.FachStunden("D", Menge(",1,")), 5);
    EXPECT_EQ(apo.FachStunden("SN", Menge(",0,")), 4);
    EXPECT_TRUE(apo.AlleMoeglichenLKFaecher->Enthalten("PH"));
    EXPECT_FALSE(apo.AlleMoeglichenLKFaecher->Enthalten("LI"));
    EXPECT_TRUE(apo.FachIstFremdsprache("F"));
    EXPECT_TRUE(apo.FachIstNeueFremdsprache("SN"));

    EXPECT_EQ(apo.HalbjahrMax(), 6);
    const char* kuerzel[] = {"SI", "EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2", "Abi"};
    for (qint64 h = 0; h <= 7; ++h)
        EXPECT_EQ(apo.HalbjahrKuerzel(h), kuerzel[h]) << h;
    EXPECT_TRUE(apo.FachHalbjahrMoeglich(3, "PK"));
    EXPECT_FALSE(apo.FachHalbjahrMoeglich(1, "PK"));
    EXPECT_TRUE(apo.ErlaubteFaecherSekundar()->Enthalten("L"));

    EXPECT_EQ(apo.NotensystemVonHalbjahr(0)->KuerzelToName("2"), "gut");
    EXPECT_EQ(apo.NotensystemVonHalbjahr(3)->KuerzelToWert("2-"), 10);
    EXPECT_EQ(apo.NotensystemVonHalbjahr(3)->KuerzelToPunkte("1+"), "15");
    EXPECT_EQ(apo.NotensystemVonHalbjahr(7)->KuerzelToWert("6"), 0);

    auto v = apo.LiefereAktuelleAPO(1);
    ASSERT_NE(v, nullptr);
    for (qint64 id = 0; id <= 4; ++id)
        EXPECT_NE(v->MarkierungSuchen(id), nullptr) << id;
    EXPECT_TRUE(v->APOFaecher->Enthalten("IF"));
    ASSERT_NE(v->APOAufgabenfeld[2], nullptr);
    EXPECT_TRUE(v->APOAufgabenfeld[2]->Enthalten("CH"));
    EXPECT_EQ(apo.zDarstellung.size(), 12u);

    struct Fall
    {
        qint64 punkte;
        const char* note;
    };
    for (const Fall f : {Fall {900, "1,0"}, Fall {823, "1,0"}, Fall {822, "1,1"}, Fall {661, "1,9"}, Fall {660, "2,0"},
                         Fall {463, "3,0"}, Fall {301, "3,9"}, Fall {300, "4,0"}, Fall {299, ""}})
        EXPECT_EQ(v->LiefereEndnote(f.punkte), f.note) << f.punkte;

    KUVRADaten::SetzeAPOOrdner(QString());
    KUVRADaten::Zuruecksetzen();
    BasisEinstellungen::Init();
}

TEST(APOWerkzeug, PrueftVorDemSchreibenWasDieLeserVoraussetzen)
{
    QStringList fehler;
    ASSERT_NE(APOWerkzeug::Uebersetzen(Quelle(), fehler), nullptr) << fehler.join('\n').toStdString();

    struct Fall
    {
        const char* was;
        std::function<void(Json&)> aendern;
        const char* meldung;
    };
    const std::string lang(256, 'x');
    const Fall faelle[] = {
        {"Formatnummer", [](Json& q) { q["Format"] = 9; }, "Formatnummer"},
        {"Release 0", [](Json& q) { q["Release"] = 0; }, "Release 0"},
        {"alte Kennung", [](Json& q) { q["Kennung"] = 99; }, "Kennung 99"},
        {"doppeltes Fachkürzel", [](Json& q) { q["Faecher"][1]["Kuerzel"] = "d"; }, "»d« kommt mehrfach"},
        {"doppelte Halbjahres-ID", [](Json& q) { q["Halbjahre"][1]["ID"] = 0; }, "Halbjahr 0 kommt mehrfach"},
        {"doppelte Versionsnummer", [](Json& q) { q["Versionen"].push_back(q["Versionen"][0]); },
         "APO-Version 1 kommt mehrfach"},
        {"fehlendes Notensystem", [](Json& q) { q["Halbjahre"][2]["NotensystemID"] = 9; }, "Notensystem 9"},
        {"fehlende Markierung", [](Json& q) { q["Versionen"][0]["Markierungen"].erase(3); }, "die Markierung 3 fehlt"},
        {"fehlende Basisgruppe", [](Json& q) { q["Versionen"][0]["BasisFachgruppen"].erase(4); }, "»Sonstige«"},
        {"zu viele Prüfungen",
         [](Json& q) {
             Json p = Json::array();
             for (int k = 1; k <= 100; ++k)
                 p.push_back(Pruefung(k <= 99 ? 300 + k : 0, "x"));
             q["Versionen"][0]["Prueflisten"].push_back(Liste(3, p));
         },
         "höchstens 99"},
        {"Listennummer zu groß", [](Json& q) { q["Versionen"][0]["Prueflisten"].push_back(Liste(400, Json::array())); },
         "326"},
        {"falsche Fehlernummer", [](Json& q) { q["Versionen"][0]["Prueflisten"][0]["Pruefungen"][1]["ID"] = 509; },
         "Fehlernummer 509"},
        {"fehlende aufgerufene Liste",
         [](Json& q) {
             q["Versionen"][0]["Prueflisten"].push_back(Liste(6, Json::array({Pruefung(601, "PRUEFE?(9)")})));
         },
         "fehlende Prüfliste 9"},
        {"Aufrufkreis",
         [](Json& q) {
             auto& l = q["Versionen"][0]["Prueflisten"];
             l.push_back(Liste(6, Json::array({Pruefung(601, "PRUEFE!(7)")})));
             l.push_back(Liste(7, Json::array({Pruefung(701, "PRUEFE?(6)")})));
         },
         "im Kreis auf (6 → 7 → 6)"},
        {"Aufruf ohne Nummer",
         [](Json& q) {
             q["Versionen"][0]["Prueflisten"].push_back(Liste(6, Json::array({Pruefung(601, "PRUEFE?x")})));
         },
         "keine Listennummer"},
        {"offene Klammer",
         [](Json& q) { q["Versionen"][0]["Prueflisten"][0]["Pruefungen"][1]["Pruefbedingung"] = "wenn ((x)"; },
         "unausgeglichene Klammern"},
        {"überzählige Klammer", [](Json& q) { q["Versionen"][0]["Berechnungen"][0]["Formel"] = "a)(b"; },
         "unausgeglichene Klammern"},
        {"zu langer Text", [lang](Json& q) { q["Faecher"][0]["Bezeichnung"] = lang; }, "länger als 255 Bytes"},
        {"Zahl zu groß", [](Json& q) { q["Halbjahre"][0]["ID"] = 40000; }, "passt nicht in 16 Bit"},
        {"Stunden zu groß", [](Json& q) { q["Faecher"][0]["LK"] = 200; }, "passt nicht in 8 Bit"},
        {"fehlendes Feld", [](Json& q) { q["Faecher"][0].erase("GK"); }, "APO.Faecher[0].GK fehlt"},
        {"Menge mit Komma", [](Json& q) { q["Halbjahre"][0]["erlaubteFaecher"] = {"E,F"}; }, "kein gültiges Element"},
        {"Notenbereiche nicht absteigend",
         [](Json& q) {
             q["Versionen"][0]["Notenbereiche"][1]["UntereGrenze"] = 850;
             q["Versionen"][0]["Notenbereiche"][1]["ObereGrenze"] = 860;
         },
         "nicht absteigend"},
        {"untere über oberer Grenze", [](Json& q) { q["Versionen"][0]["FHRNotenbereiche"][0]["UntereGrenze"] = 99; },
         "untere Grenze 99"},
        {"Ziel in Format 10", [](Json& q) { q["Versionen"][0]["Marklisten"][0]["Ziel"] = ""; },
         "Marklisten[0].Ziel gibt es erst ab Format 11"},
        {"Ziel ohne Form",
         [](Json& q) {
             q["Format"] = 11;
             q["Versionen"][0]["Marklisten"][0]["Ziel"] = "summe({1,?,?,?})";
         },
         "weder leer noch von der Form"},
        {"Ziel mit Faktor 0",
         [](Json& q) {
             q["Format"] = 11;
             q["Versionen"][0]["Marklisten"][0]["Ziel"] = "schnitt(0;8;{1,?,?,?};{1,?,?,0:4})";
         },
         "Faktor nicht zwischen 1 und 1000"},
        {"Ziel mit zwei Filtern in einem Teil",
         [](Json& q) {
             q["Format"] = 11;
             q["Versionen"][0]["Marklisten"][0]["Ziel"] = "schnitt(40;8;{1,?,?,?}{2,?,?,?};{1,?,?,0:4})";
         },
         "kein einzelner Ausdruck"},
        {"Sprachfeststellung in einer Prüfung vor Format 12",
         [](Json& q) {
             q["Format"] = 11;
             q["Versionen"][0]["Prueflisten"][0]["Pruefungen"][1]["Pruefbedingung"] = "feststellung(B1)>0";
         },
         "»feststellung« gibt es erst ab Format 12"},
        {"Sprachfeststellung in einer Markierungsliste vor Format 12",
         [](Json& q) {
             q["Versionen"][0]["Marklisten"][0]["Elemente"][0]["zBeschreibung"] =
                 "wenn(Feststellung()=0)dann(0,1>{1,?,?,?})";
         },
         "»feststellung« gibt es erst ab Format 12"},
        {"Sprachfeststellung in einer Formel vor Format 12",
         [](Json& q) { q["Versionen"][0]["Berechnungen"][0]["Formel"] = "feststellung(A1)*2"; },
         "»feststellung« gibt es erst ab Format 12"},
        {"Darstellungen ungeordnet", [](Json& q) { std::swap(q["Darstellungen"][0], q["Darstellungen"][1]); },
         "aufsteigender Folge"},
    };
    for (const Fall& f : faelle) {
        Json q = Quelle();
        f.aendern(q);
        QStringList gefunden;
        EXPECT_EQ(APOWerkzeug::Uebersetzen(q, gefunden), nullptr) << f.was;
        EXPECT_TRUE(gefunden.join('\n').contains(QString::fromUtf8(f.meldung)))
            << f.was << ": " << gefunden.join('\n').toStdString();
    }
}

TEST(APOWerkzeug, KompilierenSchreibtBeiFehlernNichts)
{
    QTemporaryDir ordner;
    const QString quelle = ordner.filePath(QStringLiteral("t.json"));
    const QString ziel = ordner.filePath(QStringLiteral("t.apo"));
    Schreiben(quelle, QByteArray("{ kein json"));
    QStringList fehler;
    EXPECT_FALSE(APOWerkzeug::Kompilieren(quelle, ziel, fehler));
    EXPECT_TRUE(fehler.join('\n').contains("kein gültiges JSON"));
    EXPECT_FALSE(QFile::exists(ziel));
}

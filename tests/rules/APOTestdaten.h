/*
 * Builds a complete small rule file as JSON, turns it into bytes with the encoder and reads those
 * bytes back as an APODatei. The functions starting with J return single records, Quelle puts them
 * together, and a test may change the Json before handing it to Lesen, which runs it through
 * Bytes. Each call to Quelle builds a new value, so a change in one test does not reach another.
 * Schreiben serves the tests that need files on disk.
 */
#pragma once

// Small rule files for the tests, written as JSON sources and encoded by the
// rule-file tool's encoder, so that a fixture reads like the file it stands for.

#include "APOJson.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace APOTestdaten
{
using Json = APOJson::Json;

// The id stays 0 unless the caller gives one, so the base groups below all share ID 0 and the ID
// cannot tell them apart.
inline Json JGruppe(const char* name, Json faecher, qint64 id = 0)
{
    return Json {{"ID", id}, {"Bezeichnung", name}, {"Faecher", std::move(faecher)}};
}

inline Json JMarkierung(qint64 id, bool fachMarkierung = false)
{
    return Json {{"ID", id},
                 {"Bezeichnung", "Markierung " + std::to_string(id)},
                 {"FachMarkierung", fachMarkierung},
                 {"manuell", true},
                 {"Sichtbar", true},
                 {"Faecher", Json::array({"D", "M"})},
                 {"Halbjahre", Json::array({"1", "2"})},
                 {"Folge", Json::array()},
                 {"Blockade", Json::array()},
                 {"loesch", Json::array()},
                 {"Ueber", Json::array()}};
}

inline Json JVersion(qint64 nummer, const char* name)
{
    Json v;
    v["APOVersion"] = nummer;
    v["APOName"] = name;
    // The order counts, because tests fetch these groups by position, 0 to 6. E stands in one
    // foreign-language group and F in the other, so the two language queries can be told apart.
    v["BasisFachgruppen"] =
        Json::array({JGruppe("alle Fächer", {"D", "M", "E", "F"}), JGruppe("Aufgabenfeld I", {"D", "E", "F"}),
                     JGruppe("Aufgabenfeld II", Json::array()), JGruppe("Aufgabenfeld III", {"M"}),
                     JGruppe("Sonstige", Json::array()), JGruppe("Fremdsprache fortgeführt", {"E"}),
                     JGruppe("Fremdsprache neu", {"F"})});
    v["Fachgruppen"] = Json::array({JGruppe("Sprachen", {"D", "E"}, 7)});
    // ID and position agree, and all five markings start with the subjects D and M; a test that
    // needs others overwrites the Faecher list of an entry.
    v["Markierungen"] = Json::array({JMarkierung(0), JMarkierung(1), JMarkierung(2), JMarkierung(3), JMarkierung(4)});
    v["Prueflisten"] = Json::array(
        {Json {{"Id", 5},
               {"Bezeichnung", "Zulassung"},
               {"Anzeigen", true},
               {"Pruefungen",
                Json::array({Json {{"ID", 501}, {"Pruefbedingung", "ä"}, {"Fehlermeldung", "F Fehler"}},
                             Json {{"ID", 502}, {"Pruefbedingung", "wenn (x)"}, {"Fehlermeldung", "W Hinweis"}}})}}});
    v["Marklisten"] = Json::array(
        {Json {{"ID", 1},
               {"mark", 4},
               {"Bezeichnung", "Abiturfächer"},
               {"Elemente",
                Json::array({Json {{"zBeschreibung", "(0,1>{1,?,?,?})"}}, Json {{"zBeschreibung", "(0,2>{1,?,?,?})"}},
                             Json {{"zBeschreibung", "(0,3>{1,?,?,?})"}}})}}});
    v["Berechnungen"] = Json::array({Json {{"ID", 1}, {"Bezeichnung", "Summe"}, {"Formel", "punkte(D)"}}});
    v["Notenbereiche"] = Json::array({Json {{"Note", "1,0"}, {"UntereGrenze", 823}, {"ObereGrenze", 900}},
                                      Json {{"Note", "4,0"}, {"UntereGrenze", 300}, {"ObereGrenze", 300}}});
    v["FHRNotenbereiche"] = Json::array({Json {{"Note", "1,0"}, {"UntereGrenze", 80}, {"ObereGrenze", 95}}});
    v["GeRBereiche"] = Json::array({Json {
        {"Faecher", {"E"}}, {"VonMin", 5}, {"Bis", 16}, {"Halbjahre", {"15", "16"}}, {"Grenze", 10}, {"GeR", "B2"}}});
    return v;
}

inline Json JHalbjahr(qint64 id, const char* kuerzel, Json erlaubt, qint64 notensystem)
{
    return Json {{"ID", id},
                 {"Bezeichnung", std::string("Halbjahr ") + kuerzel},
                 {"Kuerzel", kuerzel},
                 {"erlaubteFaecher", std::move(erlaubt)},
                 {"NotensystemID", notensystem}};
}

inline Json JDarstellung(qint64 id)
{
    return Json {{"ID", id},
                 {"Bezeichnung", "Darstellung " + std::to_string(id)},
                 {"FachMarkierung", false},
                 {"FachDarstellen", false},
                 {"FachZeichenAnzeigen", false},
                 {"FachZeichen", ""},
                 {"KurseDarstellen", true},
                 {"KursZeichenAnzeigen", true},
                 {"KursZeichen", std::to_string(id)},
                 {"fett", true},
                 {"geklammert", false},
                 {"kursiv", false},
                 {"unterstrichen", false},
                 {"FarbeAnzeigen", true},
                 {"Farbe", {255, 204, 153}}};
}

// A complete small rule file: every record type, four half-years (the
// secondary stage I, two upper-stage half-years, the examination).
inline Json Quelle(qint64 kennung = 126, qint64 release = 1)
{
    Json q;
    q["Format"] = 10;
    q["Release"] = release;
    q["Kennung"] = kennung;
    q["Land"] = "NRW";
    q["Faecher"] = Json::array({Json {{"Bezeichnung", "Deutsch"}, {"Kuerzel", "D"}, {"LK", 5}, {"GK", 3}},
                                Json {{"Bezeichnung", "Mathematik"}, {"Kuerzel", "M"}, {"LK", 5}, {"GK", 3}},
                                Json {{"Bezeichnung", "Englisch"}, {"Kuerzel", "E"}, {"LK", 5}, {"GK", 3}},
                                Json {{"Bezeichnung", "Französisch"}, {"Kuerzel", "F"}, {"LK", 0}, {"GK", 4}}});
    // Each ID equals the position in the list, and tests address a half-year by that position, so
    // Abi is 3 here. The last argument picks the grade system by its ID: 1 for SI, 2 for the
    // others.
    q["Halbjahre"] = Json::array({JHalbjahr(0, "SI", {"E", "F"}, 1), JHalbjahr(1, "EF.1", {"D", "M", "E"}, 2),
                                  JHalbjahr(2, "EF.2", {"D", "M", "F"}, 2), JHalbjahr(3, "Abi", Json::array(), 2)});
    q["Notensysteme"] = Json::array(
        {Json {{"ID", 1},
               {"Bezeichnung", "Noten"},
               {"Noten",
                Json::array({Json {{"Kuerzel", "1"}, {"Bezeichnung", "sehr gut"}, {"Punkte", ""}, {"AlsWert", 1}}})}},
         Json {{"ID", 2},
               {"Bezeichnung", "Punkte"},
               {"Noten",
                Json::array(
                    {Json {{"Kuerzel", "1+"}, {"Bezeichnung", "sehr gut plus"}, {"Punkte", "15"}, {"AlsWert", 15}},
                     Json {{"Kuerzel", "6"}, {"Bezeichnung", "ungenügend"}, {"Punkte", "00"}, {"AlsWert", 0}}})}}});
    q["Darstellungen"] = Json::array({JDarstellung(0), JDarstellung(1)});
    q["Versionen"] = Json::array({JVersion(1, "APO 2024")});
    return q;
}

// Encoding errors are reported with EXPECT, not ASSERT, because ASSERT returns without a value and
// so does not compile in a function that returns bytes. The caller gets whatever the encoder
// returned, even after an error.
inline QByteArray Bytes(const Json& quelle)
{
    QStringList fehler;
    const QByteArray bytes = APOJson::Kodieren(quelle, fehler);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
    return bytes;
}

// Reads header and body as the loaders do; nullptr (with the stream's
// message in fehler) when the stream fails.
inline APODateiPtr Lesen(const QByteArray& bytes, QString* fehler = nullptr)
{
    // The three header numbers are read in separate statements to fix their order; as arguments of
    // one call they could be evaluated in any order. The APODatei constructor then goes on reading
    // from where the header ends.
    Datenstrom strom(bytes);
    const qint64 version = strom.LeseInt16();
    const qint64 release = strom.LeseInt16();
    const qint64 kennung = strom.LeseInt16();
    auto datei = std::make_shared<APODatei>(strom, version, release, kennung);
    if (fehler) {
        *fehler = strom.Fehlermeldung();
    }
    // The object is built even if the stream failed on the way; it is dropped here so that no
    // half-read file reaches a test.
    return strom.Fehler() ? nullptr : datei;
}

inline APODateiPtr Lesen(const Json& quelle)
{
    return Lesen(Bytes(quelle));
}

// A failed ASSERT leaves only this function, and the calling test goes on. WriteOnly empties an
// existing file first, and the destructor of QFile closes it, so the content can be read once the
// call has returned.
inline void Schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(bytes), bytes.size());
}
} // namespace APOTestdaten

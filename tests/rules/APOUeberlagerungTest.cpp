/*
 * Checks how a year's source is laid over its base and compiled. The first two tests merge parsed
 * JSON directly with Ueberlagern; the last two write sources into a temporary folder, run
 * Kompilieren and look at the result or the error list. Ausgeben turns the compiled file back into
 * JSON, so a whole file can be compared with the expected source.
 */
#include "APOTestdaten.h"
#include "APOWerkzeug.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace APOTestdaten;

// The sources of the year groups build on one shared base and hold only what
// differs from it.

TEST(APOUeberlagerung, ObjekteWerdenFeldweiseZusammengefuehrt)
{
    // Traced by key: a is kept from the base, b is merged one level down (x stays 1, y goes from 2
    // to 5, z is added), null removes c, and d is new.
    const Json basis = Json::parse(R"({"a": 1, "b": {"x": 1, "y": 2}, "c": 3})");
    const Json ueber = Json::parse(R"({"b": {"y": 5, "z": 6}, "c": null, "d": 4})");
    EXPECT_EQ(APOWerkzeug::Ueberlagern(basis, ueber),
              Json::parse(R"({"a": 1, "b": {"x": 1, "y": 5, "z": 6}, "d": 4})"));
}

TEST(APOUeberlagerung, ListenVonRecordsWerdenUeberIhrenSchluesselZusammengefuehrt)
{
    struct Fall
    {
        const char* was;
        const char* basis;
        const char* ueber;
        const char* ergebnis;
    };
    // Records are paired by APOVersion, Kuerzel, ID or Id. In the version case the overlay has no
    // ID, so APOVersion pairs the records, and the fields it does not name, ID 7 and L, stay. Note
    // is not a key, so that list is replaced as a whole, as is a list of plain values.
    const Fall faelle[] = {
        {"Record geändert", R"([{"ID": 1, "n": "a"}, {"ID": 2, "n": "b"}])", R"([{"ID": 2, "n": "c"}])",
         R"([{"ID": 1, "n": "a"}, {"ID": 2, "n": "c"}])"},
        {"Record angefügt", R"([{"ID": 1, "n": "a"}])", R"([{"ID": 3, "n": "c"}])",
         R"([{"ID": 1, "n": "a"}, {"ID": 3, "n": "c"}])"},
        {"Record entfernt", R"([{"Id": 1}, {"Id": 2}])", R"([{"Id": 1, "$entfernen": true}])", R"([{"Id": 2}])"},
        {"Version über ihre Nummer", R"([{"APOVersion": 1, "ID": 7, "APOName": "x", "L": [1]}])",
         R"([{"APOVersion": 1, "APOName": "y"}])", R"([{"APOVersion": 1, "ID": 7, "APOName": "y", "L": [1]}])"},
        {"Fach über sein Kürzel", R"([{"Kuerzel": "D", "LK": 5}, {"Kuerzel": "E", "LK": 5}])",
         R"([{"Kuerzel": "E", "LK": 0}])", R"([{"Kuerzel": "D", "LK": 5}, {"Kuerzel": "E", "LK": 0}])"},
        // The base groups all carry ID 0: no key, the list is replaced.
        {"doppelter Schlüssel", R"([{"ID": 0, "n": "a"}, {"ID": 0, "n": "b"}])", R"([{"ID": 0, "n": "c"}])",
         R"([{"ID": 0, "n": "c"}])"},
        {"Menge", R"(["D", "E"])", R"(["M"])", R"(["M"])"},
        {"Liste ohne Schlüssel", R"([{"Note": "1,0"}])", R"([{"Note": "2,0"}])", R"([{"Note": "2,0"}])"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(APOWerkzeug::Ueberlagern(Json::parse(f.basis), Json::parse(f.ueber)), Json::parse(f.ergebnis))
            << f.was;
}

TEST(APOUeberlagerung, QuelleMitBasisWirdAlsGanzeUebersetzt)
{
    QTemporaryDir ordner;
    QDir(ordner.path()).mkdir(QStringLiteral("Basis"));
    Json basis = Quelle();
    // The year's source has 4 here, so the comparison would show it if the base value won.
    basis["Release"] = 0;
    Schreiben(ordner.filePath(QStringLiteral("Basis/b.json")), QByteArray::fromStdString(basis.dump(2)));
    // The path counts from the folder of j.json, not from the working directory.
    const Json jahr = Json::parse(R"({"Basis": "Basis/b.json", "Release": 4, "Kennung": 131})");
    Schreiben(ordner.filePath(QStringLiteral("j.json")), QByteArray::fromStdString(jahr.dump(2)));

    QStringList fehler;
    const QString ziel = ordner.filePath(QStringLiteral("j.apo"));
    ASSERT_TRUE(APOWerkzeug::Kompilieren(ordner.filePath(QStringLiteral("j.json")), ziel, fehler))
        << fehler.join('\n').toStdString();
    Json erwartet = Quelle();
    erwartet["Release"] = 4;
    erwartet["Kennung"] = 131;
    EXPECT_EQ(APOWerkzeug::Ausgeben(ziel), erwartet);
}

TEST(APOUeberlagerung, FehlendeOderKreisendeBasisWirdGemeldet)
{
    QTemporaryDir ordner;
    const QString a = ordner.filePath(QStringLiteral("a.json"));
    const QString b = ordner.filePath(QStringLiteral("b.json"));
    const QString c = ordner.filePath(QStringLiteral("c.json"));
    // a and b name each other as base, so following the bases without a check would not end; c
    // names a file that is not there.
    Schreiben(a, R"({"Basis": "b.json"})");
    Schreiben(b, R"({"Basis": "a.json"})");
    Schreiben(c, R"({"Basis": "fehlt.json"})");
    struct Fall
    {
        QString quelle;
        const char* meldung;
    };
    for (const Fall& f : {Fall {a, "ihre eigene Basis"}, Fall {c, "konnte nicht geöffnet werden"}}) {
        QStringList fehler;
        EXPECT_FALSE(APOWerkzeug::Kompilieren(f.quelle, ordner.filePath(QStringLiteral("x.apo")), fehler));
        EXPECT_TRUE(fehler.join('\n').contains(QString::fromUtf8(f.meldung))) << fehler.join('\n').toStdString();
        // A failed run leaves no output file behind.
        EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("x.apo"))));
    }
}

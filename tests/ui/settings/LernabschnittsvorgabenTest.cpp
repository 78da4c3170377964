/*
 * Checks how the defaults for the school terms travel: Aus reads them from the program settings
 * and the rule data into a value object, a case edits that object, and Speichern writes it back.
 * The first test compares the question, the messages and the document's changed flag after
 * different edits, then looks at what was stored. The second tries year texts against a fixed
 * reference year.
 */
#include "Vorgabenfixtur.h"

#include "rules/Halbjahr.h"
#include "settings/Lernabschnitt.h"
#include "settings/ProgrammEinstellungen.h"
#include "ui/settings/Lernabschnittsvorgaben.h"

#include <functional>

TEST_F(Vorgabendokument, LernabschnitteMeldenJedeGruppeNurWennSieAndersIst)
{
    Aufbauen(6);
    ProgrammEinstellungen& e = *KUVRADaten::EinstellungProgramm;
    APODatei& apo = *KUVRADaten::APODaten;
    const Lernabschnittsvorgaben gespeichert = Lernabschnittsvorgaben::Aus(e, apo);
    // This "EF" is the starting value that the letter case row below turns into "ef".
    EXPECT_EQ(gespeichert.Klasse[1], "EF");

    struct Fall
    {
        const char* name;
        std::function<void(Lernabschnittsvorgaben&)> aendern;
        bool frage;
        QStringList nachrichten;
        bool dokumentGeaendert;
    };
    const Fall faelle[] = {
        {"unchanged", [](Lernabschnittsvorgaben&) {}, false, {}, false},
        {"letter case only: stored, marked, not announced",
         [](Lernabschnittsvorgaben& v) { v.Klasse[1] = QStringLiteral("ef"); }, false, {}, true},
        {"all three groups, in order",
         [](Lernabschnittsvorgaben& v) {
             v.NeuesHalbjahr = 3;
             v.Bezeichnung[4] = QStringLiteral("Q1 zweites");
             v.Schuljahr[1] = QStringLiteral("2025");
         },
         true, {"MNeuesHalbjahr()", "MNeueHalbjahrBezeichnung()", "MNeueLernabschnitte()"}, true},
    };
    // The checks after the loop read what the last row stored, so the row that changes all three
    // groups has to stay last.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufbauen(6);
        protokoll.Eintraege.clear();
        // Fetched again after Aufbauen instead of reusing e and apo from above, so the case works
        // on the objects in place now.
        ProgrammEinstellungen& e2 = *KUVRADaten::EinstellungProgramm;
        APODatei& apo2 = *KUVRADaten::APODaten;
        Lernabschnittsvorgaben v = Lernabschnittsvorgaben::Aus(e2, apo2);
        f.aendern(v);
        rec->Anfragen.clear();
        ASSERT_EQ(v.Speichern(e2, apo2, true), Sicherung::Geschrieben);
        EXPECT_EQ(rec->Anfragen.size(), f.frage ? 1 : 0);
        EXPECT_EQ(Nachrichten(), f.nachrichten);
        EXPECT_EQ(KUVRADaten::aktuelleDatei->Geaendert, f.dokumentGeaendert);
        EXPECT_EQ(Lernabschnittsvorgaben::Aus(e2, apo2).Klasse[1], v.Klasse[1]);
        EXPECT_EQ(e2.Lernabschnitte[1]->Klasse, v.Klasse[1]);
    }
    // Written: the label into the rule data, the year as a number; without
    // asking when told so.
    EXPECT_EQ(KUVRADaten::APODaten->HalbjahrZeigen(4)->Bezeichnung, "Q1 zweites");
    EXPECT_EQ(KUVRADaten::EinstellungProgramm->Lernabschnitte[1]->Schuljahr, 2025);
    Lernabschnittsvorgaben v = Lernabschnittsvorgaben::Aus(*KUVRADaten::EinstellungProgramm, *KUVRADaten::APODaten);
    v.NeuesHalbjahr = 1;
    rec->Anfragen.clear();
    // Abbrechen lies ready as an answer, yet with false no question comes up and the value 1 is
    // stored.
    rec->Antworten = {DialogKnopf::Abbrechen};
    EXPECT_EQ(v.Speichern(*KUVRADaten::EinstellungProgramm, *KUVRADaten::APODaten, false), Sicherung::Geschrieben);
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_EQ(KUVRADaten::EinstellungProgramm->AktuellesHalbjahr, 1);
}

TEST(Lernabschnittsvorgaben, SchuljahrVon1980BisDreiJahreVoraus)
{
    const struct
    {
        const char* text;
        bool korrekt;
    } faelle[] = {
        {"1980", true},  {"1979", false}, {"2029", true}, {"2030", false}, {" 2024 ", true}, {"", false},
        {"20x4", false}, {"2024/25", false}, {"-2024", false}, {"+2024", false}, {"99999999999999999999", false},
    };
    // With 2026 passed in, the result does not depend on the clock: 2026 + 3 = 2029 is accepted,
    // 2030 is not.
    for (const auto& f : faelle)
        EXPECT_EQ(Lernabschnittsvorgaben::SchuljahrKorrekt(QString::fromUtf8(f.text), 2026), f.korrekt) << f.text;
}

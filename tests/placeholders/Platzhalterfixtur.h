/*
 * Provides the shared starting point for tests that need a rule file and a student. SetUp first
 * extends the rule file, then fills the global settings and texts in KUVRADaten, and finally
 * builds the student. Blockung() adds courses on demand, and Daten() runs a replacement for this
 * student. The values are chosen to differ from each other, so a wrong half-year or a wrong field
 * shows up in the result; tests rely on the exact texts and numbers.
 */
#pragma once

// A small document for the placeholder replacers, built in code: the rule
// file of the student tests with named exam grades, the subject SW, current
// half-year 3, learning periods and report-card defaults, one text module and
// one global text module, and a student with personal data, statistics, two
// Abitur subjects and report-card texts.

// The check-list fixture first: the student fixture names a function Fach.
#include "student/PrueflingFixtur.h"

#include "student/AbiturFormelFixtur.h"

#include "blocking/Blockung.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "document/KUVRADaten.h"
#include "document/Lehrer.h"
#include "placeholders/FormularBausteine.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/Notenbereich.h"
#include "student/AbiturFach.h"
#include "student/Schueler.h"

#include <gtest/gtest.h>

// GoogleTest creates a new object for each test, so every test starts with its own environment and
// a fresh SetUp.
class Platzhalterfixtur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This is the same rule file that the environment holds, not a copy; subjects added here
        // are visible there as well.
        apo = umgebung.apo;
        // The keyword class is required: a function named Fach hides the type of the same name.
        apo->FachAnfuegen(
            std::make_shared<class Fach>(QStringLiteral("Sozialwissenschaften"), QStringLiteral("SW"), 5, 3));
        // The exam grade system, with names that differ from the abbreviations.
        apo->HalbjahrZeigen(apo->HalbjahrMax() + 1)->dasNotensystem = Pruefungsnoten();
        // Version 9: the FHR formulas (points 1 to 3: LK 41, 45, 50 and GK
        // 100, 90, 120) and the check lists "Laufbahn" (an error, a warning, a
        // passed check), "Hauptliste" (an error) and "Bestanden".
        version = Formelversion(apo, {{55, "41"}, {56, "100"}, {57, "45"}, {58, "90"}, {59, "50"}, {60, "120"}});
        // The ranges are not in order of points, and none of them names 191 to 199.
        version->FHRNotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("2,4"), 181, 190));
        version->FHRNotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("2,5"), 175, 180));
        version->FHRNotenbereichAnfuegen(std::make_shared<Notenbereich>(QStringLiteral("1,9"), 200, 300));
        version->AllePruefungen = std::make_shared<Menge>();
        // A message is reported when its condition does not hold: "1=0" triggers it, "1=1" keeps
        // it silent. The first letter tells an error (F) from a warning (W).
        Pruefliste_(1, "Laufbahn", {{"1=0", "F Ein Fehler."}, {"1=0", "W Ein Hinweis."}, {"1=1", "F Nie."}});
        Pruefliste_(2, "Hauptliste", {{"1=0", "F Hauptfehler."}});
        Pruefliste_(3, "Bestanden", {{"1=1", "F Nie."}});
        apo->HalbjahrZeigen(4)->Bezeichnung = QStringLiteral("Qualifikationsphase 1 - 2.Halbjahr");

        // References into the global settings: the assignments change the shared objects directly.
        auto& programm = *KUVRADaten::EinstellungProgramm;
        programm.AktuellesHalbjahr = 3;
        // Every half-year gets its own values. For h = 3 these are class K3, level 13, half 1 and
        // school year 2023. The expression 2 - h % 2 gives 1 for odd and 2 for even numbers, so
        // also 2 for h = 0.
        for (qint64 h = 0; h <= 6; ++h) {
            auto abschnitt = std::make_shared<Lernabschnitt>();
            abschnitt->Klasse = QStringLiteral("K%1").arg(h);
            abschnitt->Stufe = QString::number(10 + h);
            abschnitt->Halbjahr = 2 - h % 2;
            abschnitt->Schuljahr = 2020 + h;
            abschnitt->Bezeichnung = QStringLiteral("Abschnitt %1").arg(h);
            programm.Lernabschnitte[h] = abschnitt;
        }
        auto& zeugnis = *KUVRADaten::EinstellungZeugnis;
        zeugnis.DefaultBemerkungen = QStringLiteral("Keine Bemerkungen.");
        zeugnis.DefaultLeistung = QStringLiteral("2");
        zeugnis.DefaultSorgfalt = QStringLiteral("9");

        KUVRADaten::Globaltexte->Anfuegen(
            std::make_shared<TextBaustein>(1, QStringLiteral("Schulleitung"), QStringLiteral("Frau Direktorin")));

        // The constructor argument 9 and internID 17 differ on purpose of telling them apart:
        // courses enrol the student by internID.
        s = std::make_shared<Schueler>(9);
        s->internID = 17;
        s->SchildKennung = QStringLiteral("S-17");
        auto& b = *s->Basis;
        b.Name = QStringLiteral("Meier");
        b.Vornamen = QStringLiteral("Anna Lena");
        b.Rufname = QStringLiteral("Anna");
        // This value contains placeholders itself, so inserting it brings new ones into the
        // result.
        b.Merkmal = QStringLiteral("<P:Hauptliste> und <T:Laufbahnhinweis>");
        b.PLZ = QStringLiteral("24568");
        b.Ort = QStringLiteral("Kralsfeld");
        b.Strasse = QStringLiteral("Am Markt 12");
        // A leap day, which is a valid date because 2000 was a leap year.
        b.Geburtstag = QStringLiteral("29.02.2000");
        b.Geschlecht = Geschlechter::weiblich;
        b.SekIIEintritt = QStringLiteral("01.08.2016");
        b.Feststellung->Ergebnis = QStringLiteral("bestanden");
        b.Fehlstd->Manuell = true;
        // The hours come first, the half-year second. Half-year 3 gets 30 and 3, and all six add
        // up to 210 and 21.
        for (qint64 h = 1; h <= 6; ++h) {
            b.Fehlstd->FehlStundenSpeichern(10 * h, h);
            b.Fehlstd->UFehlstundenSpeichern(h, h);
        }

        // These figures are entered by hand and not calculated, but the sums fit together: 137 +
        // 210 = 347 for block 1, and 347 + 154 = 501 for the final sum. Whoever changes one has to
        // adjust the others.
        auto& k = *s->KursStatistik;
        k.GKAnzahl = 27;
        k.GKWertung = 25;
        k.GKDefizite = 2;
        k.LKAnzahl = 8;
        k.LKWertung = 8;
        k.LKDefizite = 0;
        k.LKPunktSumme = 137;
        k.GKPunktSumme = 210;
        k.Block1Summe = 347;
        k.Ausgleich = 19;
        auto& a = *s->AbiturStatistik;
        a.AbiZwischenSumme = 168;
        a.Block2Summe = 154;
        a.EndSumme = 501;
        a.EndNote = QStringLiteral("2,4");
        a.Notenbereich = QStringLiteral("516-532");
        a.AbiZwischen[2] = 45;
        a.AbiGesamt[2] = 46;

        // Both pointers refer to the subjects inside the student, so a test that changes them
        // changes the student. The first subject stays as delivered, the second is filled.
        erstes = s->Abitur->LiefereAbiturfach(1);
        zweites = s->Abitur->LiefereAbiturfach(2);
        // Matches the abbreviation of the subject added to the rule file above.
        zweites->Kuerzel = QStringLiteral("SW");
        zweites->NoteSchriftlich = QStringLiteral("3+");
        zweites->freiwillig = true;
        zweites->SetzeMuendlicheNote(QStringLiteral("4"));
        zweites->NoteDurchschnitt = QStringLiteral("9,75");
        zweites->Note132 = QStringLiteral("10");

        // The remark belongs to the current half-year 3, the other text to half-year 4, so the two
        // cases can be tested apart.
        s->Zeugnis->BemerkungenSpeichern(QStringLiteral("Bemerkung 3"), 3);
        s->Zeugnis->LeistungSpeichern(QStringLiteral("sehr gut"), 4);
    }

    // A current blocking of half-year h in which the student sits in a course
    // of the subject taught by the teacher.
    void Blockung(qint64 h, const QString& fach, const QString& lehrer)
    {
        // The leading :: is needed because inside the class Blockung means this member function.
        auto blockung = std::make_shared<::Blockung>(QStringLiteral("Blockung %1").arg(h), h);
        blockung->Aktuell = true;
        auto teil = std::make_shared<Teilblockung>(QStringLiteral("Teil"), h, 4);
        auto gruppe = std::make_shared<Kursgruppe>(fach, QStringLiteral("LK"));
        auto kurs = std::make_shared<KursDaten>(1, fach);
        // Enrolment uses internID, so SetUp has to have created the student before.
        kurs->Schueler->Einfuegen(s->internID);
        kurs->SetzeLehrerKuerzel(lehrer);
        gruppe->KursAnfuegen(kurs);
        teil->Kursgruppenliste->Anfuegen(gruppe);
        blockung->TeilBlockungAnfuegen(teil);
        // The list is global and each call adds another blocking to it.
        KUVRADaten::alleBlockungen->Anfuegen(blockung);
    }

    // Builds an unnamed list from pairs of condition and message, names it and enters it in
    // version, which therefore has to be set already.
    void Pruefliste_(qint64 nummer, const char* name, const std::vector<std::pair<QString, QString>>& eintraege)
    {
        auto liste = PrueflingFixtur::Liste(nummer, true, eintraege);
        liste->Bezeichnung = QString::fromUtf8(name);
        version->PrueflistenEintragen(liste);
    }

    // The exam grades 3+ and 4, named apart from their abbreviations.
    static NotensystemPtr Pruefungsnoten()
    {
        // A grade system is read from a stream, so its bytes are written first and then read back.
        QByteArray daten;
        {
            // The inner block ends the writing stream before a second one reads the same array.
            Datenstrom strom(&daten);
            strom.SchreibeInt16(7);
            strom.SchreibePString(QStringLiteral("Abitur"));
            strom.SchreibeInt16(1);
            for (const auto& [kuerzel, name, punkte, wert] :
                 {std::tuple {"3+", "befriedigend", "09", 9}, std::tuple {"4", "ausreichend", "05", 5}}) {
                // The order of the writes is the format: each grade consists of abbreviation,
                // name, points and value. A changed order would shift everything that is read
                // after it.
                strom.SchreibePString(QString::fromUtf8(kuerzel));
                strom.SchreibePString(QString::fromUtf8(name));
                strom.SchreibePString(QString::fromUtf8(punkte));
                strom.SchreibeInt16(wert);
            }
        }
        Datenstrom strom(daten);
        return std::make_shared<Notensystem>(strom);
    }

    // Replaces one placeholder body for the student of the fixture; the raw pointer is lent, s
    // remains the owner.
    QString Daten(const QString& rumpf, qint64 lfd = 0)
    {
        return FormularBausteine::ErsetzeDatenBaustein(rumpf, s.get(), lfd);
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Schuelerumgebung umgebung;
    APODateiPtr apo;
    std::shared_ptr<APOGost> version;
    std::shared_ptr<Schueler> s;
    AbiturFachPtr erstes;
    AbiturFachPtr zweites;
};

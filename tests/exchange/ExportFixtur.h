/*
 * Gives every test derived from ExportFixtur the same global document: SetUp empties the static
 * KUVRADaten, puts in a rule file, students and a blocking, and TearDown empties it again. The
 * static helpers build single students, subjects and languages; students are tied to courses and
 * to the set from Alle() by their numeric ids, so these have to agree. Since the data is global,
 * tests reach it through KUVRADaten as well as through the fixture's student pointers. CSVLesen
 * stands apart from this state and only turns exported bytes back into records.
 */
#pragma once

// A small document for the general export, built in code: a rule file with
// the half-years SI to Q2.2 and the subjects D, M, E and F; three students
// (Adler with three subjects of the current half-year EF.1 and two
// languages, Berg with one subject and one language, Cramer with neither);
// and a current blocking of EF.1 in which Adler's D course has a lesson on
// Monday, lesson 1. The export's files are read back by python3's csv module.

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Stundenplan.h"
#include "blocking/Teilblockung.h"
#include "core/Menge.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/Exportschema.h"
#include "placeholders/FormularBausteine.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Fremdsprachen.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"
#include "support/DialogRecorder.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this function by argument-dependent lookup, so it must stay in QString's own
// namespace, the global one. With it a failed comparison prints the text as UTF-8 in quotes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class ExportFixtur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Data left by an earlier test in the same process must be gone before anything is built.
        KUVRADaten::Zuruecksetzen();
        Nachrichtenzentrum::Init();
        auto apo = std::make_shared<APODatei>();
        // The position in this list becomes the half-year's ID: SI is 0, EF.1 is 1, EF.2 is 2 and
        // ABI is 7. AktuellesHalbjahr and the half-year argument of Fach_ count the same way, so
        // inserting an entry shifts them all.
        const QStringList kuerzel {QStringLiteral("SI"),   QStringLiteral("EF.1"), QStringLiteral("EF.2"),
                                   QStringLiteral("Q1.1"), QStringLiteral("Q1.2"), QStringLiteral("Q2.1"),
                                   QStringLiteral("Q2.2"), QStringLiteral("ABI")};
        for (qint64 h = 0; h < kuerzel.size(); ++h) {
            auto halbjahr = std::make_shared<Halbjahr>();
            halbjahr->ID = h;
            halbjahr->Kuerzel = kuerzel.at(h);
            // Each half-year gets a set object of its own, so a test can change the subjects of
            // one without touching the others.
            halbjahr->erlaubteFaecher = std::make_shared<Menge>(QStringLiteral(",D,M,E,F,"));
            apo->zHalbjahre.push_back(halbjahr);
        }
        apo->FachAnfuegen(std::make_shared<Fach>(QStringLiteral("Deutsch"), QStringLiteral("D"), 5, 3));
        apo->FachAnfuegen(std::make_shared<Fach>(QStringLiteral("Mathematik"), QStringLiteral("M"), 5, 3));
        apo->FachAnfuegen(std::make_shared<Fach>(QStringLiteral("Englisch"), QStringLiteral("E"), 5, 3));
        apo->FachAnfuegen(std::make_shared<Fach>(QStringLiteral("Französisch"), QStringLiteral("F"), 5, 3));
        auto version = std::make_shared<APOGost>();
        version->APOVersion = 1;
        version->AllePruefungen = std::make_shared<Menge>();
        apo->APO.push_back(version);
        KUVRADaten::APODaten = apo;
        KUVRADaten::Init();
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 1;
        FormularBausteine::ErzeugeBausteine();

        Adler = Neu(QStringLiteral("Adler"), QStringLiteral("Anna"), 1);
        Fach_(*Adler, QStringLiteral("D"), 1, {});
        Fach_(*Adler, QStringLiteral("M"), 1, {1});
        Fach_(*Adler, QStringLiteral("E"), 1, {5});
        // This course belongs to half-year 2 (EF.2) while the current one is 1. Adler therefore
        // has four subjects in all but only three in the current half-year, which lets a test tell
        // the two apart.
        Fach_(*Adler, QStringLiteral("F"), 2, {});
        Sprache(*Adler, QStringLiteral("E"), 5);
        Sprache(*Adler, QStringLiteral("F"), 7);
        Berg = Neu(QStringLiteral("Berg"), QStringLiteral("Björn"), 2);
        Fach_(*Berg, QStringLiteral("M"), 1, {3});
        Sprache(*Berg, QStringLiteral("E"), 5);
        Cramer = Neu(QStringLiteral("Cramer"), QStringLiteral("Clara"), 3);

        auto blockung = std::make_shared<Blockung>(QStringLiteral("Grundblockung"), 1);
        blockung->Aktuell = true;
        auto teil = std::make_shared<Teilblockung>(QStringLiteral("Schiene"), 1, 6);
        auto gruppe = std::make_shared<Kursgruppe>(QStringLiteral("D"), QString());
        gruppe->KursArt = QStringLiteral("GK");
        auto kurs = std::make_shared<KursDaten>();
        // The course refers to its student by number, and 1 is the id given to Adler above.
        kurs->Schueler->Einfuegen(qint64(1));
        kurs->Plan->Eintragen(StundenplanDaten(1, 1, 1, 1, QStringLiteral("R1"), QString()));
        gruppe->KursAnfuegen(kurs);
        teil->Kursgruppenliste->Anfuegen(gruppe);
        blockung->TeilBlockungAnfuegen(teil);
        KUVRADaten::alleBlockungen->Anfuegen(blockung);
    }
    void TearDown() override
    {
        // The fixture's own shared pointers still hold the three students until the test object is
        // destroyed; this only clears the global side.
        KUVRADaten::Zuruecksetzen();
        Nachrichtenzentrum::Init();
    }

    // Builds a student and enters it in KUVRADaten::alleSchueler, so it may only run once SetUp
    // has prepared the globals. The id has to be unique, as courses and student sets refer to it.
    static std::shared_ptr<Schueler> Neu(const QString& name, const QString& vornamen, qint64 id)
    {
        auto s = std::make_shared<Schueler>();
        s->internID = id;
        s->Basis->Name = name;
        s->Basis->Vornamen = vornamen;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
        return s;
    }
    // A subject whose course of half-year h is taken, with subject markings.
    static void Fach_(Schueler& s, const QString& kuerzel, qint64 h, std::initializer_list<qint64> marken)
    {
        // The markings start as an empty set, so a call with {} yields a subject without any.
        // Fach_(*Adler, "M", 1, {1}) gives a subject M with marking 1 and a course in half-year 1.
        auto fach = std::make_shared<FachDaten>(kuerzel, std::make_shared<Menge>());
        for (const qint64 m : marken)
            fach->Fachmarkierung->Einfuegen(m);
        auto kurs = std::make_shared<Kurs>();
        // Every course carries the same grade text, so an exported grade does not show which
        // subject or student it came from.
        kurs->Note = QStringLiteral("10");
        fach->KursEintragen(h, kurs);
        fach->KursAn(h);
        s.Laufbahn->FachdatenAnfuegen(fach);
    }
    // The language is tied to a subject by abbreviation only, without a check that the student
    // takes it: Berg has the language E but no subject E. Languages are appended, so the order of
    // the calls is their order in the list.
    static void Sprache(Schueler& s, const QString& fach, qint64 von)
    {
        auto sprache = std::make_shared<SprachKurs>();
        sprache->Fach = fach;
        sprache->Von = von;
        s.Basis->Sprachen->Anfuegen(sprache);
    }
    // Holds the ids given in SetUp; a further student has to be added here too.
    static Menge Alle() { return Menge(QStringLiteral(",1,2,3,")); }

    // The file's records as python3's csv module reads them with the
    // delimiter and the encoding (a Python codec name).
    static QList<QStringList> CSVLesen(const QByteArray& bytes, const QString& trenner, const char* kodierung)
    {
        // The directory and the file in it are deleted when this object goes out of scope, which
        // is after python has been waited for.
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("export.csv"));
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size())
            return {};
        // Closing flushes the buffered bytes; without it python could read a shortened file.
        datei.close();
        // newline='' leaves line ends to the csv module, so breaks inside quoted fields survive.
        // strict=True turns malformed quoting into an exception, and so into a non-zero exit code.
        // json.dumps writes non-ASCII characters as escapes, so the output does not depend on the
        // console's encoding.
        const QString skript =
            QStringLiteral("import csv, json, sys\n"
                           "with open(sys.argv[1], newline='', encoding=sys.argv[3]) as f:\n"
                           "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2], strict=True))))\n");
        QProcess python;
        // The arguments go to the process without a shell, so a delimiter such as ";" or a tab
        // needs no quoting. With -c, sys.argv[0] is "-c" itself and the path starts at index 1.
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"), skript, pfad, trenner, QString::fromLatin1(kodierung)});
        // waitForFinished also returns false if python3 cannot be started, so that case ends here
        // just like a timeout.
        if (!python.waitForFinished(30000) || python.exitCode() != 0) {
            ADD_FAILURE() << "python3: " << python.readAllStandardError().toStdString();
            return {};
        }
        QList<QStringList> zeilen;
        // The outer array holds records, the inner ones fields. With ";" as delimiter the line
        // a;"b;c" arrives as one record with the two fields a and b;c.
        for (const auto& zeile : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
            QStringList felder;
            for (const auto& feld : zeile.toArray())
                felder.append(feld.toString());
            zeilen.append(felder);
        }
        return zeilen;
    }

    std::shared_ptr<Schueler> Adler;
    std::shared_ptr<Schueler> Berg;
    std::shared_ptr<Schueler> Cramer;
    DialogRecorderGuard rec;
};

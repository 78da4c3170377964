#pragma once

// A document for the SchILD and ASDPC exports, built in code: a rule file
// with the half-years SI to Q2.2, the continued languages E and F and the new language S and a check
// list "Zulassung"; twelve students (five of them female) of which the first
// three, Adler, Berg and Cramer, carry course paths and Abitur data; and an
// active blocking of half-year 1 with the groups D GK (two courses), F GK,
// M LK and M-V GK.

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "core/Menge.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Halbjahr.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefung.h"
#include "settings/Lernabschnitt.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/AbiturFach.h"
#include "student/AbiturStatistikDaten.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Fremdsprachen.h"
#include "student/Geschlechter.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"
#include "support/DialogRecorder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A student whose Abitur results the test sets: the final grade that the
// recomputation gives, the status after the analysis and whether the
// admission check finds failures.
class Testschueler : public Schueler
{
public:
    QString Endnote;
    QString Status;
    bool NichtZugelassen = false;
    int Geprueft = 0;

    void BerechneAbiturStatistik() override { AbiturStatistik->EndNote = Endnote; }
    void BerechneAbiturPrognose() override { }
    void Pruefen(const Pruefliste& /*liste*/, bool /*neu*/) override { ++Geprueft; }
    MengePtr FehlermengeOhneWarnungen(qint64 /*liste*/) override
    {
        auto fehler = std::make_shared<Menge>();
        if (NichtZugelassen)
            fehler->Einfuegen(qint64(401));
        return fehler;
    }
    QString PruefStatus() const override { return Status; }
};

class SchildExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KUVRADaten::Zuruecksetzen();
        Nachrichtenzentrum::Init();
        auto apo = std::make_shared<APODatei>();
        apo->AlleFremdsprachenFort = std::make_shared<Menge>(QStringLiteral(",E,F,"));
        apo->AlleFremdsprachenNeu = std::make_shared<Menge>(QStringLiteral(",S,"));
        const QStringList kuerzel {QStringLiteral("SI"),   QStringLiteral("EF.1"), QStringLiteral("EF.2"),
                                   QStringLiteral("Q1.1"), QStringLiteral("Q1.2"), QStringLiteral("Q2.1"),
                                   QStringLiteral("Q2.2")};
        for (qint64 h = 0; h < kuerzel.size(); ++h) {
            auto halbjahr = std::make_shared<Halbjahr>();
            halbjahr->ID = h;
            halbjahr->Kuerzel = kuerzel.at(h);
            halbjahr->Bezeichnung = QStringLiteral("Halbjahr %1").arg(h);
            apo->zHalbjahre.push_back(halbjahr);
        }
        auto version = std::make_shared<APOGost>();
        version->APOVersion = 1;
        version->AllePruefungen = std::make_shared<Menge>();
        auto zulassung = std::make_shared<Pruefliste>(QStringLiteral("Zulassung"), 4);
        version->PrueflistenEintragen(zulassung);
        apo->APO.push_back(version);
        KUVRADaten::APODaten = apo;
        KUVRADaten::Init();
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 1;
        KUVRADaten::EinstellungProgramm->Lernabschnitte[1]->Schuljahr = 2025;

        // Adler: D (grade 10, absences 4/1), M as LK (Abitur subject 1),
        // M-V; GE present but in no course of the blocking; languages E
        // from class 5, F from class 7.
        Adler = Neu(QStringLiteral("Adler"), QStringLiteral("Anna Maria"), QStringLiteral("01.02.2005"),
                    Geschlechter::weiblich, 1);
        Fach(*Adler, QStringLiteral("D"), QStringLiteral("10"), {}, 4, 1);
        Fach(*Adler, QStringLiteral("M"), QStringLiteral("13"), {1});
        Fach(*Adler, QStringLiteral("M-V"), QStringLiteral("9"), {});
        Fach(*Adler, QStringLiteral("GE"), QStringLiteral("8"), {});
        Sprache(*Adler, QStringLiteral("E"), 5);
        Sprache(*Adler, QStringLiteral("F"), 7);
        Adler->Endnote = QStringLiteral("2,3");
        Berg = Neu(QStringLiteral("Berg"), QStringLiteral("Björn"), QStringLiteral("2.3.2005"), Geschlechter::maennlich,
                   2);
        Fach(*Berg, QStringLiteral("F"), QStringLiteral("11"), {5});
        Sprache(*Berg, QStringLiteral("F"), 6);
        Berg->Endnote = QStringLiteral("3,1");
        Berg->Status = QStringLiteral("nicht bestanden");
        Cramer = Neu(QStringLiteral("Cramer"), QStringLiteral("Clara"), QStringLiteral("04.03.2005"),
                     Geschlechter::weiblich, 3);
        Sprache(*Cramer, QStringLiteral("E"), 3);
        Cramer->Endnote = QStringLiteral("2,4");
        Cramer->Status = QStringLiteral("bestanden");
        const QStringList abitur {QStringLiteral("D"), QStringLiteral("M"), QStringLiteral("BI"), QStringLiteral("GE")};
        for (qint64 k = 1; k <= 4; ++k)
            Cramer->Abitur->LiefereAbiturfach(k)->Kuerzel = abitur.at(k - 1);
        // Nine more: three of them female, the last not admitted.
        for (qint64 i = 4; i <= 12; ++i) {
            auto s = Neu(QStringLiteral("Zeh%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Zoe"), QString(),
                         i <= 6 ? Geschlechter::weiblich : Geschlechter::maennlich, i);
            s->NichtZugelassen = i == 12;
        }

        blockung = std::make_shared<::Blockung>(QStringLiteral("Grundblockung"), 1);
        blockung->Aktuell = true;
        auto teil = std::make_shared<Teilblockung>(QStringLiteral("Schiene"), 1, 6);
        auto d = Gruppe(*teil, QStringLiteral("D"), QStringLiteral("GK"), QString(), {1, 2, 3});
        Kurs(*d, QStringLiteral(",2,5,"), QStringLiteral("MEI"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        Kurs(*d, QStringLiteral(","), QString(), {});
        auto f = Gruppe(*teil, QStringLiteral("F"), QStringLiteral("GK"), QString(), {1, 2});
        Kurs(*f, QStringLiteral(",1,"), QStringLiteral("SCH"), {2});
        auto m = Gruppe(*teil, QStringLiteral("M"), QStringLiteral("LK"), QStringLiteral("[1]"), {1});
        Kurs(*m, QStringLiteral(",3,"), QStringLiteral("SCH"), {1});
        auto mv = Gruppe(*teil, QStringLiteral("M-V"), QStringLiteral("GK"), QString(), {1});
        Kurs(*mv, QStringLiteral(",4,"), QStringLiteral("MEI"), {1});
        blockung->TeilBlockungAnfuegen(teil);
        KUVRADaten::alleBlockungen->Anfuegen(blockung);
    }
    void TearDown() override
    {
        KUVRADaten::Zuruecksetzen();
        Nachrichtenzentrum::Init();
    }

    static std::shared_ptr<Testschueler> Neu(const QString& name, const QString& vornamen, const QString& geburt,
                                             qint64 geschlecht, qint64 id)
    {
        auto s = std::make_shared<Testschueler>();
        s->internID = id;
        s->Basis->Name = name;
        s->Basis->Vornamen = vornamen;
        s->Basis->Geburtstag = geburt;
        s->Basis->Geschlecht = geschlecht;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
        return s;
    }
    static void Fach(Schueler& s, const QString& kuerzel, const QString& note, std::initializer_list<qint64> marken,
                     qint64 fehl = 0, qint64 unent = 0)
    {
        auto fach = std::make_shared<FachDaten>(kuerzel, std::make_shared<Menge>());
        auto kurs = std::make_shared<::Kurs>();
        kurs->Note = note;
        kurs->Fehl = fehl;
        kurs->UnentFehl = unent;
        for (const qint64 m : marken)
            kurs->Markierung->Einfuegen(m);
        fach->KursEintragen(1, kurs);
        s.Laufbahn->FachdatenAnfuegen(fach);
    }
    static void Sprache(Schueler& s, const QString& fach, qint64 von)
    {
        auto sprache = std::make_shared<SprachKurs>();
        sprache->Fach = fach;
        sprache->Von = von;
        s.Basis->Sprachen->Anfuegen(sprache);
    }
    static KursgruppePtr Gruppe(Teilblockung& teil, const QString& fach, const QString& art, const QString& marken,
                                std::initializer_list<qint64> schueler)
    {
        auto gruppe = std::make_shared<Kursgruppe>(fach, marken);
        gruppe->KursArt = art;
        for (const qint64 s : schueler)
            gruppe->FachSchueler->Einfuegen(s);
        teil.Kursgruppenliste->Anfuegen(gruppe);
        return gruppe;
    }
    static void Kurs(Kursgruppe& gruppe, const QString& bloecke, const QString& lehrer,
                     std::initializer_list<qint64> schueler)
    {
        auto kurs = std::make_shared<KursDaten>();
        kurs->Bloecke->Setzen(bloecke);
        kurs->SetzeLehrerKuerzel(lehrer);
        for (const qint64 s : schueler)
            kurs->Schueler->Einfuegen(s);
        gruppe.KursAnfuegen(kurs);
    }

    std::shared_ptr<Testschueler> Adler;
    std::shared_ptr<Testschueler> Berg;
    std::shared_ptr<Testschueler> Cramer;
    BlockungPtr blockung;
    DialogRecorderGuard rec;
};

#pragma once

#include "student/Umgebung.h"
#include "support/DialogRecorder.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/MarkDarstellung.h"
#include "rules/Markierung.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "ui/student/LaufbahnRasterSteuerung.h"

#include <QLocale>

#include <deque>

#include <gtest/gtest.h>

// A rule file of six half-years built in code for the course-path grids:
//  subjects D, E (field I), GE (field II), M, PH (field III), SP (no field);
//  SP is allowed in half-years 1 to 4 only, PH in 1 to 6, the others too;
//  D, E and M may be advanced courses;
//  markings: 0 "GK" (not by hand), 1 "LK1" and 2 "LK2" (subject markings),
//  5 "schriftlich" and 7 "Zusatz" (course markings of every half-year),
//  9 "Projekt" (course marking of half-year 3 only, blocked by 7);
//  displays: 1 bold orange subject with "1"; 5 yellow bold with "s";
//  7 blue italic and in brackets.
// One student: D, E, M (advanced course in half-years 3 to 6), SP (1 to 4).
class LaufbahnFixtur : public ::testing::Test
{
protected:
    LaufbahnFixtur()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        apo = Dokumentumgebung::SetzeRegeldatei(6);
        const QList<std::pair<const char*, const char*>> faecher {{"D", "Deutsch"},     {"E", "Englisch"},
                                                                  {"GE", "Geschichte"}, {"M", "Mathematik"},
                                                                  {"PH", "Physik"},     {"SP", "Sport"}};
        for (const auto& [kuerzel, name] : faecher)
            apo->FachAnfuegen(std::make_shared<Fach>(QString::fromUtf8(name), QString::fromUtf8(kuerzel), 5, 3));
        for (qint64 h = 1; h <= 6; ++h)
            apo->zHalbjahre[size_t(h)]->erlaubteFaecher->Setzen(h <= 4 ? QStringLiteral("D,E,GE,M,PH,SP")
                                                                       : QStringLiteral("D,E,GE,M,PH"));
        apo->AlleLKFaecher->Setzen(QStringLiteral("D,E,M"));

        version = std::make_shared<APOGost>();
        version->APOVersion = 1;
        version->APOFaecher->Setzen(QStringLiteral("D,E,GE,M,PH,SP"));
        version->APOAufgabenfeld[0] = std::make_shared<Menge>(QStringLiteral("D,E"));
        version->APOAufgabenfeld[1] = std::make_shared<Menge>(QStringLiteral("GE"));
        version->APOAufgabenfeld[2] = std::make_shared<Menge>(QStringLiteral("M,PH"));
        version->APOAufgabenfeld[3] = std::make_shared<Menge>(QStringLiteral("SP"));
        version->MarkierungAnfuegen(Mark(0, "GK", false, false, "1,2,3,4,5,6"));
        version->MarkierungAnfuegen(Mark(1, "LK1", true, true, "3,4,5,6", "0"));
        version->MarkierungAnfuegen(Mark(2, "LK2", true, true, "3,4,5,6", "0"));
        version->MarkierungAnfuegen(Mark(5, "schriftlich", false, true, "1,2,3,4,5,6"));
        version->MarkierungAnfuegen(Mark(7, "Zusatz", false, true, "1,2,3,4,5,6"));
        auto projekt = Mark(9, "Projekt", false, true, "3");
        projekt->Blockade->Setzen(QStringLiteral("7"));
        version->MarkierungAnfuegen(projekt);
        apo->APO.push_back(version);
        apo->AlleMarkierungenEinlesen();

        auto lk = std::make_shared<MarkDarstellung>(1, QStringLiteral("LK1"), true);
        lk->FachDarstellen = true;
        lk->FachZeichenAnzeigen = true;
        lk->FachZeichen = QStringLiteral("1");
        lk->fett = true;
        lk->FarbeAnzeigen = true;
        lk->Farbe = QColor(255, 200, 100);
        apo->MarkDarstellungAnfuegen(lk);
        auto schriftlich = std::make_shared<MarkDarstellung>(5, QStringLiteral("schriftlich"));
        schriftlich->KurseDarstellen = true;
        schriftlich->KursZeichenAnzeigen = true;
        schriftlich->KursZeichen = QStringLiteral("s");
        schriftlich->fett = true;
        schriftlich->FarbeAnzeigen = true;
        schriftlich->Farbe = QColor(255, 255, 0);
        apo->MarkDarstellungAnfuegen(schriftlich);
        auto zusatz = std::make_shared<MarkDarstellung>(7, QStringLiteral("Zusatz"));
        zusatz->KurseDarstellen = true;
        zusatz->kursiv = true;
        zusatz->geklammert = true;
        zusatz->FarbeAnzeigen = true;
        zusatz->Farbe = QColor(0, 0, 255);
        apo->MarkDarstellungAnfuegen(zusatz);

        KUVRADaten::EinstellungProgramm = std::make_shared<ProgrammEinstellungen>();
        KUVRADaten::EinstellungProgramm->KursDefizitAnzeigen = true;

        schueler = std::make_shared<Schueler>(1);
        schueler->Laufbahn = std::make_shared<LaufbahnDaten>();
        Fach_("D", {"08", "09", "10", "11", "12", "13"});
        Fach_("E", {"03", "04", "05", "06", "07", "08"});
        Fach_("M", {"10", "10", "10", "10", "10", "10"});
        for (qint64 h = 3; h <= 6; ++h)
            schueler->Laufbahn->FachdatenZeigen(2)->KursMarkierungSetzen(h, 1, *version);
        Fach_("SP", {"12", "12", "12", "12", nullptr, nullptr});
        schueler->GeaendertReset();
    }
    ~LaufbahnFixtur() override { QLocale::setDefault(QLocale::c()); }

    static MarkierungPtr Mark(qint64 id, const char* name, bool fach, bool manuell, const char* halbjahre,
                              const char* ueber = "")
    {
        auto m = std::make_shared<Markierung>();
        m->ID = id;
        m->Bezeichnung = QString::fromUtf8(name);
        m->FachMarkierung = fach;
        m->manuell = manuell;
        m->Sichtbar = true;
        m->Faecher->Setzen(QStringLiteral("D,E,GE,M,PH,SP"));
        m->Halbjahre->Setzen(QString::fromUtf8(halbjahre));
        m->Ueber->Setzen(QString::fromUtf8(ueber));
        return m;
    }

    // A subject of the student, appended; grades by points text, nullptr
    // for a half-year not taken.
    void Fach_(const char* kuerzel, std::array<const char*, 6> noten)
    {
        auto fach = std::make_shared<FachDaten>(QString::fromUtf8(kuerzel), std::make_shared<Menge>());
        for (qint64 h = 1; h <= 6; ++h) {
            auto kurs = std::make_shared<::Kurs>();
            kurs->vorhanden = noten[size_t(h - 1)] != nullptr;
            if (kurs->vorhanden)
                kurs->Note = apo->NotensystemVonHalbjahr(h)->PunkteToNote(QString::fromUtf8(noten[size_t(h - 1)]));
            fach->KursEintragen(h, kurs);
        }
        schueler->Laufbahn->FachdatenAnfuegen(fach);
    }

    FachDatenPtr FachAn(qint64 position) const { return schueler->Laufbahn->FachdatenZeigen(position); }
    KursPtr KursVon(qint64 position, qint64 h) const { return FachAn(position)->KursZeigen(h); }

    // Answers the menus from a queue and records the entries offered.
    struct Fragen : LaufbahnRasterSteuerung::Rueckfragen
    {
        std::deque<std::optional<QString>> Antworten;
        QList<QList<MenueEintrag>> Menues;
        std::optional<QString> MenueWaehlen(const QList<MenueEintrag>& eintraege) override
        {
            Menues.append(eintraege);
            if (Antworten.empty())
                return std::nullopt;
            auto a = Antworten.front();
            Antworten.pop_front();
            return a;
        }
    };

    static QStringList Texte(const QList<MenueEintrag>& eintraege)
    {
        QStringList texte;
        for (const MenueEintrag& e : eintraege)
            if (!e.Trenner)
                texte << e.Text + (e.Haken ? QStringLiteral("✓") : QString());
        return texte;
    }

    Dokumentumgebung dokument;
    DialogRecorderGuard rec;
    APODateiPtr apo;
    std::shared_ptr<APOGost> version;
    SchuelerPtr schueler;
};

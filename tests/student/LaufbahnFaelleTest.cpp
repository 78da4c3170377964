#include "core/Datenstrom.h"
#include "document/BasisEinstellungen.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Notensystem.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefungen.h"
#include "student/AbiturFach.h"
#include "student/FachDaten.h"
#include "student/FachSummen.h"
#include "student/FHRStatistik.h"
#include "student/Kurs.h"
#include "student/Pruefling.h"
#include "student/Schueler.h"
#include "student/SprachFeststellung.h"
#include "student/SprachKurs.h"
#include "support/DialogRecorder.h"

#include <array>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

// Course paths of students written from the regulation, checked against the
// shipped rule file of every year group: each case is one student and the
// checks that must fail, with the totals and the final grade where the case
// is about the Abitur.

namespace
{
const QString Ausgabe = QStringLiteral(KUVRA_APO_AUSGABE);

// One subject: points per half-year EF.1 to Q2.2 (-1: not taken) and the
// course markings per half-year.
struct Fachzeile
{
    QString kuerzel;
    std::array<int, 6> punkte;
    std::array<const char*, 6> markierungen;
};

struct Laufbahn
{
    std::vector<Fachzeile> faecher;
    struct Sprache
    {
        const char* fach;
        int von;
        int bis;
    };
    std::vector<Sprache> sprachen;
    // The language assessment exam: taken, its language and its level.
    struct Feststellung
    {
        bool abgelegt = false;
        const char* fach = "";
        const char* ger = "";
    } feststellung;
    std::array<const char*, 5> abiturfach {}; // 1 to 4
    std::array<int, 5> schriftlich {-1, -1, -1, -1, -1};
    std::array<int, 5> muendlich {-1, -1, -1, -1, -1};
    int lernleistung = -1;

    Fachzeile& Fach(const char* kuerzel)
    {
        for (auto& f : faecher)
            if (f.kuerzel == QLatin1String(kuerzel))
                return f;
        ADD_FAILURE() << "kein Fach " << kuerzel;
        return faecher.front();
    }
    void Q(const char* kuerzel, int punkte)
    {
        for (int h = 2; h < 6; ++h)
            if (Fach(kuerzel).punkte[h] >= 0)
                Fach(kuerzel).punkte[h] = punkte;
    }
};

constexpr const char* G = "0";
constexpr const char* S = "0,5";

// A typical student: English and French from the lower stage; advanced
// courses mathematics and English, biology written and history oral as the
// third and fourth Abitur subjects; German written up to Q2.1, history and
// biology written in EF; a term paper in biology.
Laufbahn Typisch()
{
    Laufbahn l;
    l.faecher = {
        {"D", {10, 10, 10, 10, 10, 10}, {S, S, S, S, S, G}},
        {"E", {11, 11, 11, 11, 11, 11}, {S, S, "2,5", "2,5", "2,5", "2,5"}},
        {"F", {9, 9, 9, 9, 9, 9}, {S, S, G, G, G, G}},
        {"KU", {10, 10, 10, 10, -1, -1}, {G, G, G, G, G, G}},
        {"GE", {10, 10, 10, 10, 10, 10}, {S, S, "0,4,5", "0,4,5", "0,4,5", "0,4"}},
        {"SW", {9, 9, 9, 9, 9, 9}, {G, G, G, G, G, G}},
        {"KR", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}},
        {"M", {11, 11, 11, 11, 11, 11}, {S, S, "1,5", "1,5", "1,5", "1,5"}},
        {"BI", {12, 12, 12, 12, 12, 12}, {S, S, "0,3,5", "0,3,5,7", "0,3,5", "0,3,5"}},
        {"CH", {7, 7, 7, 7, 7, 7}, {G, G, G, G, G, G}},
        {"SP", {13, 13, 13, 13, 13, 13}, {G, G, G, G, G, G}},
        {"VM", {10, 10, -1, -1, -1, -1}, {G, G, G, G, G, G}},
    };
    l.sprachen = {{"E", 5, 10}, {"F", 7, 10}};
    l.abiturfach = {nullptr, "M", "E", "BI", "GE"};
    l.schriftlich = {-1, 12, 10, 11, -1};
    l.muendlich = {-1, -1, -1, -1, 9};
    return l;
}

// No continued language beyond EF: Spanish, begun in EF, is the continuous
// language and the third Abitur subject; biology is the second advanced course.
void NeueFremdspracheDurchgehend(Laufbahn& l)
{
    l.Fach("E") = {"E", {11, 11, -1, -1, -1, -1}, {S, S, G, G, G, G}};
    l.Fach("F") = {"F", {9, 9, -1, -1, -1, -1}, {S, S, G, G, G, G}};
    l.faecher.push_back({"SN", {10, 10, 10, 10, 10, 10}, {S, S, "0,3,5", "0,3,5,7", "0,3,5", "0,3,5"}});
    l.faecher.push_back({"EK", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}});
    l.Fach("BI").markierungen = {S, S, "2,5", "2,5", "2,5", "2,5"};
    l.abiturfach = {nullptr, "M", "BI", "SN", "GE"};
}

// English is no Abitur subject but written as given; German is the third
// Abitur subject and biology the second advanced course.
void OhneSprachlichenLeistungskurs(Laufbahn& l, const std::array<const char*, 6>& englisch)
{
    l.Fach("E").markierungen = englisch;
    l.Fach("D").markierungen = {S, S, "0,3,5", "0,3,5", "0,3,5", "0,3,5"};
    l.Fach("BI").markierungen = {S, S, "2,5", "2,5,7", "2,5", "2,5"};
    l.abiturfach = {nullptr, "M", "BI", "D", "GE"};
}

// Mathematik is no Abitur subject but written as given; English is the first
// advanced course, biology the second, German the third Abitur subject.
void OhneMathematikLeistungskurs(Laufbahn& l, const std::array<const char*, 6>& mathematik)
{
    l.Fach("M").markierungen = mathematik;
    l.Fach("E").markierungen = {S, S, "1,5", "1,5", "1,5", "1,5"};
    l.Fach("D").markierungen = {S, S, "0,3,5", "0,3,5", "0,3,5", "0,3,5"};
    l.Fach("BI").markierungen = {S, S, "2,5", "2,5,7", "2,5", "2,5"};
    l.abiturfach = {nullptr, "E", "BI", "D", "GE"};
}

// History is no Abitur subject and oral in Q; religion ends after EF.
void OhneGeschichteAlsAbiturfach(Laufbahn& l)
{
    l.Fach("GE").markierungen = {S, S, G, G, G, G};
    l.Fach("KR").punkte = {10, 10, -1, -1, -1, -1};
}

// Sport as the Abitur subject with the given markings in Q1.1 to Q2.1 (the
// fourth is oral in Q2.2); `fach`, written from Q1.1 to Q2.2, is the third
// Abitur subject when Sport is the fourth and the reverse; biology is a
// written basic course.
void SportAlsAbiturfach(Laufbahn& l, const char* fach, const char* sport)
{
    const bool viertes = QLatin1String(sport) == QLatin1String("0,4");
    const char* sportQ = viertes ? "0,4,5" : "0,3,5";
    const char* sportQ22 = viertes ? "0,4" : "0,3,5";
    l.Fach("SP").markierungen = {G, G, sportQ, sportQ, sportQ, sportQ22};
    const char* fachQ = viertes ? "0,3,5" : "0,4,5";
    const char* fachQ22 = viertes ? "0,3,5" : "0,4";
    l.Fach("GE").markierungen = {S, S, "0,5", "0,5", "0,5", G};
    l.Fach(fach).markierungen = {S, S, fachQ, fachQ, fachQ, fachQ22};
    l.Fach("BI").markierungen = {S, S, "0,5", "0,5,7", "0,5", G};
    l.abiturfach = {nullptr, "M", "E", viertes ? fach : "SP", viertes ? "SP" : fach};
}

// French as the third Abitur subject beside English as the first advanced
// course; `zweites` is the second.
void FranzoesischAlsDrittesAbiturfach(Laufbahn& l, const char* zweites)
{
    l.Fach("E").markierungen = {S, S, "1,5", "1,5", "1,5", "1,5"};
    l.Fach("F").markierungen = {S, S, "0,3,5", "0,3,5", "0,3,5", "0,3,5"};
    l.Fach("M").markierungen = {S, S, S, S, S, G};
    l.Fach("BI").markierungen = {S, S, "0,5", "0,5,7", "0,5", G};
    l.Fach(zweites).markierungen = {S,     S,    "2,5", QLatin1String(zweites) == QLatin1String("BI") ? "2,5,7" : "2,5",
                                    "2,5", "2,5"};
    l.abiturfach = {nullptr, "E", zweites, "F", "GE"};
}

// Religion is the fourth Abitur subject; history ends after Q2.1 and social
// sciences after Q1.2.
void OhneDurchgehendeGesellschaftswissenschaft(Laufbahn& l)
{
    l.Fach("KR").markierungen = {G, G, "0,4,5", "0,4,5", "0,4,5", "0,4"};
    l.Fach("GE") = {"GE", {10, 10, 10, 10, 10, -1}, {S, S, G, G, G, G}};
    l.Fach("SW").punkte = {9, 9, 9, 9, -1, -1};
    l.abiturfach[4] = "KR";
}

// Only English from the lower stage lasts from class 7 to 10; French,
// begun in class 9, has left the course path.
void OhneZweiteFremdsprache(Laufbahn& l)
{
    l.sprachen = {{"E", 5, 10}, {"F", 9, 10}};
    l.Fach("F") = {"EK", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}};
}

// Turkish, which the lower stage did not teach, is continued in place of French.
void Tuerkisch(Laufbahn& l)
{
    l.Fach("F").kuerzel = "T";
}

SchuelerPtr Bauen(const Laufbahn& l)
{
    const APODatei& datei = *KUVRADaten::APODaten;
    auto s = std::make_shared<Schueler>(1);
    s->Laufbahn = std::make_shared<LaufbahnDaten>();
    for (const Fachzeile& z : l.faecher) {
        auto fach = std::make_shared<FachDaten>(z.kuerzel, std::make_shared<Menge>());
        for (qint64 h = 1; h <= 6; ++h) {
            auto kurs = std::make_shared<Kurs>();
            kurs->vorhanden = z.punkte[h - 1] >= 0;
            if (kurs->vorhanden)
                kurs->Note = datei.NotensystemVonHalbjahr(h)->WertToKuerzel(z.punkte[h - 1]);
            kurs->Markierung->Setzen(QString::fromLatin1(z.markierungen[h - 1]));
            fach->KursEintragen(h, kurs);
        }
        s->Laufbahn->FachdatenAnfuegen(fach);
    }
    for (const auto& sp : l.sprachen) {
        auto kurs = std::make_shared<SprachKurs>(QString::fromLatin1(sp.fach));
        kurs->SIVon = sp.von;
        kurs->SIBis = sp.bis;
        s->Basis->Sprachen->Anfuegen(kurs);
    }
    s->Basis->Feststellung->IstFestgestellt = l.feststellung.abgelegt;
    s->Basis->Feststellung->Fach = QString::fromUtf8(l.feststellung.fach);
    s->Basis->Feststellung->GeR = QString::fromUtf8(l.feststellung.ger);
    const auto abi = datei.NotensystemVonHalbjahr(7);
    for (qint64 i = 1; i <= 4; ++i) {
        const AbiturFachPtr fach = s->Abitur->LiefereAbiturfach(i);
        fach->Kuerzel = QString::fromLatin1(l.abiturfach[i]);
        if (l.schriftlich[i] >= 0)
            fach->NoteSchriftlich = abi->WertToKuerzel(l.schriftlich[i]);
        if (l.muendlich[i] >= 0) {
            fach->angesetzt = true;
            fach->SetzeMuendlicheNote(abi->WertToKuerzel(l.muendlich[i]));
        }
    }
    if (l.lernleistung >= 0) {
        s->Abitur->LernleistungAnmelden(true);
        s->Abitur->NoteLernleistung = abi->WertToKuerzel(l.lernleistung);
    }
    return s;
}

struct Fall
{
    const char* name;
    std::function<void(Laufbahn&)> aendern;
    std::vector<qint64> fehler; // failed checks with a text, in the order recorded
    bool fhr = false;           // the check list of the vocational entitlement too
    qint64 block1 = -1;
    qint64 block2 = -1;
    const char* endnote = nullptr;
    const char* analyse = nullptr; // beginning of the examination analysis
    const char* status = nullptr;
};

const Fall Faelle[] = {
    {"TypischeLaufbahn",
     [](Laufbahn&) {},
     {},
     true,
     425,
     210,
     "2,1",
     "W Die Abiturprüfung ist bestanden!",
     "bestanden"},
    // Without religion or philosophy in Q there is no admission either.
    {"ReligionslehreFehlt", [](Laufbahn& l) { l.Fach("KR").kuerzel = "EK"; }, {208, 801, 802, 806}},
    // Religion, or philosophy in its place, half-year by half-year from EF.1
    // to Q1.2; a change of confession or to philosophy is no new start.
    {"ReligionNurBisQ12",
     [](Laufbahn& l) {
         l.Fach("KR").punkte[4] = l.Fach("KR").punkte[5] = -1;
         l.faecher.push_back({"EK", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}});
     },
     {}},
    {"ReligionNurInDerEinfuehrungsphase",
     [](Laufbahn& l) {
         for (int h = 2; h < 6; ++h)
             l.Fach("KR").punkte[h] = -1;
         l.faecher.push_back({"EK", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}});
     },
     {208, 801, 802, 806}},
    {"WechselDerReligionslehreInQ12",
     [](Laufbahn& l) {
         l.Fach("KR").punkte[3] = l.Fach("KR").punkte[4] = l.Fach("KR").punkte[5] = -1;
         l.faecher.push_back({"ER", {-1, -1, -1, 10, 10, 10}, {G, G, G, G, G, G}});
     },
     {}},
    {"PhilosophieStattReligionAbQ11",
     [](Laufbahn& l) {
         l.Fach("KR") = {"KR", {10, 10, -1, -1, -1, -1}, {G, G, G, G, G, G}};
         l.faecher.push_back({"PL", {-1, -1, 10, 10, 10, 10}, {G, G, G, G, G, G}});
     },
     {}},
    {"PhilosophieNebenReligionNeuBegonnen",
     [](Laufbahn& l) {
         l.faecher.push_back({"PL", {-1, -1, 10, 10, 10, 10}, {G, G, G, G, G, G}});
     },
     {412}},
    {"ZweiReligionskurseInEinemHalbjahr",
     [](Laufbahn& l) {
         l.faecher.push_back({"ER", {10, -1, -1, -1, -1, -1}, {G, G, G, G, G, G}});
     },
     {413}},
    // Art or music from EF.1 to Q1.2, or after art or music in EF one of
    // Literatur, the instrumental- and the vocal-practical course in two
    // consecutive half-years of Q, and only one of these three. Without two
    // courses of one of these subjects in Q there is no admission.
    {"LiteraturInQ2StattKunstInQ1",
     [](Laufbahn& l) {
         l.Fach("KU").punkte = {10, 10, -1, -1, -1, -1};
         l.faecher.push_back({"LI", {-1, -1, -1, -1, 10, 10}, {G, G, G, G, G, G}});
     },
     {}},
    {"InstrumentalpraktischerKursInQ12UndQ21",
     [](Laufbahn& l) {
         l.Fach("KU").punkte = {10, 10, -1, -1, -1, -1};
         l.faecher.push_back({"IP", {-1, -1, -1, 10, 10, -1}, {G, G, G, G, G, G}});
     },
     {}},
    {"KunstNurInDerEinfuehrungsphase",
     [](Laufbahn& l) {
         l.Fach("KU").punkte = {10, 10, -1, -1, -1, -1};
         l.faecher.push_back({"EK", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}});
     },
     {206, 801, 802, 806}},
    {"LiteraturInQ11UndQ21",
     [](Laufbahn& l) {
         l.Fach("KU").punkte = {10, 10, -1, -1, -1, -1};
         l.faecher.push_back({"LI", {-1, -1, 10, -1, 10, -1}, {G, G, G, G, G, G}});
         l.faecher.push_back({"EK", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}});
     },
     {206, 411}},
    {"VokalpraktischerKursInDreiHalbjahren",
     [](Laufbahn& l) {
         l.faecher.push_back({"VP", {-1, -1, 10, 10, 10, -1}, {G, G, G, G, G, G}});
     },
     {411}},
    {"LiteraturUndVokalpraktischerKurs",
     [](Laufbahn& l) {
         l.faecher.push_back({"LI", {-1, -1, 10, 10, -1, -1}, {G, G, G, G, G, G}});
         l.faecher.push_back({"VP", {-1, -1, -1, -1, 10, 10}, {G, G, G, G, G, G}});
     },
     {414}},
    {"LiteraturInDerEinfuehrungsphase",
     [](Laufbahn& l) {
         l.faecher.push_back({"LI", {10, 10, -1, -1, -1, -1}, {G, G, G, G, G, G}});
     },
     {307}},
    // Two languages written up to Q2.1, or two sciences (Technik among them)
    // of which one is written from Q1.1 to Q2.1.
    {"TechnikAlsZweitesNaturwissenschaftlichesFach", [](Laufbahn& l) { l.Fach("CH").kuerzel = "TC"; }, {}},
    {"ZweiteFremdspracheBisQ21SchriftlichStattZweiterNaturwissenschaft",
     [](Laufbahn& l) {
         l.Fach("CH").punkte = {7, 7, 7, 7, -1, -1};
         l.Fach("F").markierungen = {S, S, S, S, S, G};
         l.faecher.push_back({"EK", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}});
     },
     {}},
    {"WederZweiFremdsprachenNochZweiNaturwissenschaften",
     [](Laufbahn& l) {
         l.Fach("CH").punkte = {7, 7, 7, 7, -1, -1};
         l.faecher.push_back({"EK", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}});
     },
     {212, 801, 802, 806}},
    {"SozialwissenschaftenInQ12Unterbrochen", [](Laufbahn& l) { l.Fach("SW").punkte[3] = -1; }, {210, 407}},
    {"ZuWenigeFaecherInEF1",
     [](Laufbahn& l) {
         l.Fach("CH").punkte[0] = -1;
         l.Fach("SW").punkte[0] = -1;
     },
     {212, 301, 304, 701}},
    // Block I: 35 to 40 counted courses, E_I = round(40 P / (K + 8)) with the
    // points of advanced courses doubled, at most 8 deficits and at most 7
    // below 38 courses. The typical student's best choice is 40 courses with
    // Sport in all four half-years: every course but chemistry in Q1.
    {"ZuVieleDefiziteInDenAnzurechnendenKursen",
     [](Laufbahn& l) {
         l.Q("D", 3);
         l.Q("BI", 3);
         l.Q("KR", 3);
     },
     {804},
     false,
     348},
    // Deficits in D and two SW courses must be counted; of the other deficits
    // in F and SW two more: 38 courses with 8 deficits.
    {"DefiziteAusserhalbDerPflichtkurseBleibenUnterDerGrenze",
     [](Laufbahn& l) {
         l.Q("D", 3);
         l.Q("F", 3);
         l.Q("SW", 3);
     },
     {},
     false,
     386},
    // Courses of 0 points count for the hours but are never counted.
    {"SechsunddreissigAnrechenbareKurse",
     [](Laufbahn& l) {
         l.Fach("F").punkte = {9, 9, 0, 0, 0, 0};
         l.Fach("SW").punkte = {9, 9, 9, 9, 0, 0};
     },
     {403, 404, 418},
     false,
     423},
    {"SiebenunddreissigKurseMitAchtDefiziten",
     [](Laufbahn& l) {
         l.Fach("F").punkte = {9, 9, 0, 0, 0, 0};
         l.Fach("SW").punkte = {9, 9, 9, 9, 9, 0};
         l.Q("D", 4);
         l.Q("GE", 4);
     },
     {404, 418, 807},
     false,
     376},
    // The two courses of the project course are counted together or not at
    // all: 15 and 1 points are worth less than two courses of 9 points.
    {"ProjektkursNurPaarweiseAngerechnet",
     [](Laufbahn& l) {
         l.faecher.push_back({"PK", {-1, -1, -1, -1, 15, 1}, {G, G, G, G, G, G}});
     },
     {},
     false,
     425},
    {"LeistungskursMitVierDefiziten", [](Laufbahn& l) { l.Q("M", 4); }, {805}, false, 373},
    {"LeistungskurseOhneDeutschMathematikSpracheNaturwissenschaft",
     [](Laufbahn& l) {
         l.Fach("M").markierungen = {S, S, "0,3,5", "0,3,5", "0,3,5", "0,3,5"};
         l.Fach("E").markierungen = {S, S, "0,4,5", "0,4,5", "0,4,5", "0,4"};
         l.Fach("GE").markierungen = {S, S, "1,5", "1,5,7", "1,5", "1,5"};
         l.Fach("SW").markierungen = {G, G, "2,5", "2,5", "2,5", "2,5"};
         l.Fach("BI").markierungen = {S, S, S, S, S, G};
         l.abiturfach = {nullptr, "GE", "SW", "M", "E"};
     },
     {509}},
    // The first advanced course is Deutsch, Mathematik, a continued language
    // or a classical science; Sport is only the second or fourth Abitur
    // subject and not beside religion; two languages need a third subject
    // of Deutsch, Mathematik and languages.
    {"ErstesLeistungskursfachGeschichte",
     [](Laufbahn& l) {
         l.Fach("GE").markierungen = {S, S, "1,5", "1,5", "1,5", "1,5"};
         l.Fach("M").markierungen = {S, S, "2,5", "2,5", "2,5", "2,5"};
         l.Fach("E").markierungen = {S, S, "0,4,5", "0,4,5", "0,4,5", "0,4"};
         l.abiturfach = {nullptr, "GE", "M", "BI", "E"};
     },
     {509}},
    {"SportAlsViertesAbiturfach", [](Laufbahn& l) { SportAlsAbiturfach(l, "GE", "0,4"); }, {515}},
    {"SportAlsDrittesAbiturfach", [](Laufbahn& l) { SportAlsAbiturfach(l, "GE", "0,3"); }, {515, 516}},
    {"ReligionUndSportAlsAbiturfaecher", [](Laufbahn& l) { SportAlsAbiturfach(l, "KR", "0,4"); }, {515, 517}},
    {"ZweiFremdsprachenMitMathematikAlsAbiturfaecher",
     [](Laufbahn& l) { FranzoesischAlsDrittesAbiturfach(l, "M"); },
     {}},
    {"ZweiFremdsprachenOhneDrittesFachDeutschMathematikFremdsprache",
     [](Laufbahn& l) { FranzoesischAlsDrittesAbiturfach(l, "BI"); },
     {518}},
    {"AbiturfaecherOhneSprachlichesAufgabenfeld",
     [](Laufbahn& l) {
         l.Fach("E").markierungen = {S, S, S, S, S, G};
         l.Fach("BI").markierungen = {S, S, "2,5", "2,5", "2,5", "2,5"};
         l.Fach("CH").markierungen = {G, G, "0,3,5", "0,3,5,7", "0,3,5", "0,3,5"};
         l.abiturfach = {nullptr, "M", "BI", "CH", "GE"};
     },
     {511, 514}},
    // Deutsch and Mathematik written up to Q2.1; in Q2.2 only the first three
    // Abitur subjects are written, the fourth is oral.
    {"DeutschInQ12NichtSchriftlich", [](Laufbahn& l) { l.Fach("D").markierungen[3] = G; }, {604}},
    {"DeutschInQ21NichtSchriftlich", [](Laufbahn& l) { l.Fach("D").markierungen[4] = G; }, {604}},
    {"MathematikOhneLeistungskursBisQ21Schriftlich",
     [](Laufbahn& l) {
         OhneMathematikLeistungskurs(l, {S, S, S, S, S, G});
     },
     {}},
    {"MathematikOhneLeistungskursInQ21NichtSchriftlich",
     [](Laufbahn& l) {
         OhneMathematikLeistungskurs(l, {S, S, S, S, G, G});
     },
     {605}},
    {"NichtAbiturfachInQ22Schriftlich", [](Laufbahn& l) { l.Fach("D").markierungen[5] = S; }, {614}},
    {"ViertesAbiturfachInQ22Schriftlich", [](Laufbahn& l) { l.Fach("GE").markierungen[5] = "0,4,5"; }, {614, 615}},
    // Foreign languages: the continuous one may be a new language beside a
    // continued one in EF; every language course of EF is written; a new
    // language is written from EF.1 to Q2.1; a second language begun in
    // class 8 or 9 may replace the new one when it is written in EF.
    {"NeuEinsetzendeFremdspracheFehlt",
     [](Laufbahn& l) {
         l.sprachen = {{"E", 5, 10}, {"F", 9, 10}};
         l.Fach("F") = {"EK", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}};
     },
     {204}},
    {"SpaeteZweiteFremdspracheSchriftlichInDerEinfuehrungsphase",
     [](Laufbahn& l) {
         l.sprachen = {{"E", 5, 10}, {"F", 9, 10}};
     },
     {}},
    {"FortgefuehrteFremdspracheNurEinJahrGelernt",
     [](Laufbahn& l) {
         l.sprachen = {{"E", 5, 10}, {"F", 10, 10}};
     },
     {204, 303, 801, 802, 806}},
    {"NeueFremdspracheAlsDurchgehendeNebenFortgefuehrterInDerEinfuehrungsphase",
     [](Laufbahn& l) { NeueFremdspracheDurchgehend(l); },
     {}},
    {"NeueFremdspracheDurchgehendOhneFortgefuehrteInEF2",
     [](Laufbahn& l) {
         NeueFremdspracheDurchgehend(l);
         l.Fach("E").punkte[1] = -1;
         l.Fach("F").punkte[1] = -1;
     },
     {203, 603}},
    {"FremdspracheInEF2Muendlich", [](Laufbahn& l) { l.Fach("F").markierungen[1] = G; }, {305}},
    {"KeineFortgefuehrteFremdspracheInDerEinfuehrungsphaseSchriftlich",
     [](Laufbahn& l) {
         NeueFremdspracheDurchgehend(l);
         l.Fach("E").markierungen = {G, G, G, G, G, G};
         l.Fach("F").markierungen = {G, G, G, G, G, G};
     },
     {305, 603}},
    {"FremdspracheBisQ21Schriftlich",
     [](Laufbahn& l) {
         OhneSprachlichenLeistungskurs(l, {S, S, "0,5", "0,5", "0,5", G});
     },
     {}},
    {"KeineFremdspracheBisQ21Schriftlich",
     [](Laufbahn& l) {
         OhneSprachlichenLeistungskurs(l, {S, S, "0,5", "0,5", G, G});
     },
     {606}},
    {"NeueFremdspracheBisQ21Schriftlich",
     [](Laufbahn& l) {
         l.faecher.push_back({"SN", {10, 10, 10, 10, 10, 10}, {S, S, S, S, S, G}});
     },
     {}},
    {"NeueFremdspracheInQ21Muendlich",
     [](Laufbahn& l) {
         l.faecher.push_back({"SN", {10, 10, 10, 10, 10, 10}, {S, S, S, S, G, G}});
     },
     {613}},
    {"NeueFremdspracheBereitsGelernt",
     [](Laufbahn& l) {
         l.faecher.push_back({"SN", {10, 10, 10, 10, 10, 10}, {S, S, S, S, S, G}});
         l.sprachen.push_back({"S", 8, 10});
     },
     {306}},
    // Without a second language of the lower stage the new language is taken
    // from EF.1 to Q2.2 and written up to Q2.1; an assessment exam of at
    // least level B1, in any language, stands in for the second language.
    {"OhneZweiteFremdspracheNeueBisQ21Schriftlich",
     [](Laufbahn& l) {
         OhneZweiteFremdsprache(l);
         l.faecher.push_back({"SN", {10, 10, 10, 10, 10, 10}, {S, S, S, S, S, G}});
     },
     {}},
    {"OhneZweiteFremdspracheNeueInQ21Muendlich",
     [](Laufbahn& l) {
         OhneZweiteFremdsprache(l);
         l.faecher.push_back({"SN", {10, 10, 10, 10, 10, 10}, {S, S, S, S, G, G}});
     },
     {204, 613}},
    {"ZweiteFremdspracheDurchSprachfeststellungB1",
     [](Laufbahn& l) {
         OhneZweiteFremdsprache(l);
         l.feststellung = {true, "Arabisch", "B1"};
     },
     {}},
    {"SprachfeststellungNurA2",
     [](Laufbahn& l) {
         OhneZweiteFremdsprache(l);
         l.feststellung = {true, "Türkisch", "A2"};
     },
     {204}},
    {"SprachfeststellungNichtAbgelegt",
     [](Laufbahn& l) {
         OhneZweiteFremdsprache(l);
         l.feststellung = {false, "Türkisch", "B2"};
     },
     {204}},
    {"SprachfeststellungInDerErstenFremdsprache",
     [](Laufbahn& l) {
         OhneZweiteFremdsprache(l);
         l.feststellung = {true, "Englisch", "C1"};
     },
     {204}},
    // English the only language of the lower stage: the exam stands in for
    // the second language in the course path and in the admission, which
    // otherwise counts the new language in Q2.1 and Q2.2.
    {"NurEnglischMitSprachfeststellung",
     [](Laufbahn& l) {
         OhneZweiteFremdsprache(l);
         l.sprachen = {{"E", 5, 10}};
         l.feststellung = {true, "Arabisch", "B1"};
     },
     {}},
    {"NurEnglischOhneSprachfeststellung",
     [](Laufbahn& l) {
         OhneZweiteFremdsprache(l);
         l.sprachen = {{"E", 5, 10}};
     },
     {204, 801, 802, 806}},
    // A language continued in EF without the lower stage, proved by an
    // assessment exam of at least level B1.
    {"FortgefuehrteFremdspracheDurchSprachfeststellung",
     [](Laufbahn& l) {
         Tuerkisch(l);
         l.feststellung = {true, "Türkisch", "B1+"};
     },
     {}},
    {"FortgefuehrteFremdspracheDurchSprachfeststellungMitKuerzel",
     [](Laufbahn& l) {
         Tuerkisch(l);
         l.feststellung = {true, "t", "B2"};
     },
     {}},
    {"FortgefuehrteFremdspracheSprachfeststellungUnterB1",
     [](Laufbahn& l) {
         Tuerkisch(l);
         l.feststellung = {true, "Türkisch", "A2+"};
     },
     {303}},
    {"FortgefuehrteFremdspracheSprachfeststellungAndereSprache",
     [](Laufbahn& l) {
         Tuerkisch(l);
         l.feststellung = {true, "Russisch", "B2"};
     },
     {303}},
    // At least 7 basic courses beside the advanced courses in each half-year
    // of Q; a course of 0 points does not count.
    {"SiebenGrundkurseInQ22", [](Laufbahn& l) { l.Fach("F").punkte[5] = -1; }, {}},
    {"SechsGrundkurseInQ22",
     [](Laufbahn& l) {
         l.Fach("F").punkte[5] = -1;
         l.Fach("SW").punkte[5] = 0;
     },
     {404}},
    // Hints: no English in the lower stage; Latin for the Latinum.
    {"KeinEnglischInDerSekundarstufeI",
     [](Laufbahn& l) {
         l.sprachen = {{"F", 5, 10}, {"L", 7, 10}};
         l.Fach("E").kuerzel = "L";
     },
     {312}},
    {"LateinFuerDasLatinumNichtInDerEinfuehrungsphase",
     [](Laufbahn& l) {
         l.sprachen.push_back({"L", 7, 10});
     },
     {313}},
    {"LateinFuerDasLatinumNichtBisQ22",
     [](Laufbahn& l) {
         l.sprachen = {{"E", 5, 10}, {"F", 7, 10}, {"L", 9, 10}};
         l.faecher.push_back({"L", {10, 10, 10, 10, -1, -1}, {S, S, G, G, G, G}});
     },
     {314}},
    {"ZusatzkursSozialwissenschaftenInQ2",
     [](Laufbahn& l) {
         l.Fach("SW") = {"SW", {9, 9, -1, -1, 9, 9}, {G, G, G, G, "0,6", "0,6"}};
         l.faecher.push_back({"EK", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}});
     },
     {}},
    // A social and a classical science written in EF; a social science or
    // religion written from Q1.1 to Q2.1.
    // A social science taken throughout, philosophy included; without one
    // there is no admission either.
    {"PhilosophieAlsDurchgehendeGesellschaftswissenschaft",
     [](Laufbahn& l) {
         OhneDurchgehendeGesellschaftswissenschaft(l);
         l.faecher.push_back({"PL", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}});
     },
     {}},
    {"KeineGesellschaftswissenschaftDurchgehend",
     [](Laufbahn& l) {
         OhneDurchgehendeGesellschaftswissenschaft(l);
         l.faecher.push_back({"IF", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}});
     },
     {207, 801, 802, 806}},
    {"GesellschaftswissenschaftInEF2Muendlich", [](Laufbahn& l) { l.Fach("GE").markierungen[1] = G; }, {308}},
    {"NaturwissenschaftInEF1Muendlich", [](Laufbahn& l) { l.Fach("BI").markierungen[0] = G; }, {309}},
    {"PhilosophieAbQ11AlsViertesAbiturfach",
     [](Laufbahn& l) {
         OhneGeschichteAlsAbiturfach(l);
         l.faecher.push_back({"PL", {-1, -1, 10, 10, 10, 10}, {G, G, "0,4,5", "0,4,5", "0,4,5", "0,4"}});
         l.abiturfach[4] = "PL";
     },
     {}},
    {"KeineGesellschaftswissenschaftBisQ21Schriftlich",
     [](Laufbahn& l) {
         OhneGeschichteAlsAbiturfach(l);
         l.faecher.push_back({"ER", {-1, -1, 10, 10, 10, 10}, {G, G, "0,4,5", "0,4,5", "0,4,5", "0,4"}});
         l.abiturfach[4] = "ER";
     },
     {616}},
    // Zusatzkurse after a half-year without the subject; at most four
    // Vertiefungskurse in EF and two in Q; project courses in two consecutive
    // half-years of Q.
    {"ZusatzkursNachGrundkursInQ12",
     [](Laufbahn& l) { l.Fach("SW").markierungen = {G, G, G, G, "0,6", "0,6"}; },
     {415}},
    {"FuenfVertiefungskurseInDerEinfuehrungsphase",
     [](Laufbahn& l) {
         l.faecher.push_back({"VD", {10, 10, -1, -1, -1, -1}, {G, G, G, G, G, G}});
         l.faecher.push_back({"VE", {10, -1, -1, -1, -1, -1}, {G, G, G, G, G, G}});
     },
     {311}},
    {"VertiefungskursEinesAnderenFachesZaehltMit",
     [](Laufbahn& l) {
         l.faecher.push_back({"VX", {10, 10, -1, -1, -1, -1}, {G, G, G, G, G, G}});
         l.faecher.push_back({"VD", {10, -1, -1, -1, -1, -1}, {G, G, G, G, G, G}});
     },
     {311}},
    {"DreiVertiefungskurseInDerQualifikationsphase",
     [](Laufbahn& l) {
         l.faecher.push_back({"VD", {-1, -1, 10, 10, -1, -1}, {G, G, G, G, G, G}});
         l.faecher.push_back({"VE", {-1, -1, 10, -1, -1, -1}, {G, G, G, G, G, G}});
     },
     {417}},
    {"ProjektkursInQ21UndQ22",
     [](Laufbahn& l) {
         l.faecher.push_back({"PK", {-1, -1, -1, -1, 10, 10}, {G, G, G, G, G, G}});
     },
     {}},
    {"ProjektkursNurInQ22",
     [](Laufbahn& l) {
         l.faecher.push_back({"PK", {-1, -1, -1, -1, -1, 10}, {G, G, G, G, G, G}});
     },
     {410}},
    {"ProjektkursNurInQ11",
     [](Laufbahn& l) {
         l.faecher.push_back({"PK", {-1, -1, 10, -1, -1, -1}, {G, G, G, G, G, G}});
     },
     {416}},
    {"ProjektkursInDerEinfuehrungsphase",
     [](Laufbahn& l) {
         l.faecher.push_back({"PK", {10, 10, -1, -1, -1, -1}, {G, G, G, G, G, G}});
     },
     {310}},
    {"ProjektkursStattFacharbeit",
     [](Laufbahn& l) {
         l.Fach("BI").markierungen[3] = "0,3,5";
         l.faecher.push_back({"PK", {-1, -1, 10, 10, -1, -1}, {G, G, G, G, G, G}});
     },
     {}},
    // A single Zusatzkurs is no fault of its own: only the obligation of the
    // subject may fail. It begins after a half-year without the subject (a
    // course of 0 points does not count), and a subject has one Zusatzkurs.
    {"ZusatzkursNurInQ21",
     [](Laufbahn& l) {
         l.Fach("SW") = {"SW", {9, 9, -1, -1, 9, -1}, {G, G, G, G, "0,6", G}};
         l.faecher.push_back({"EK", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}});
     },
     {210, 801, 802, 806}},
    {"ZusatzkursNurInQ22NachQ1",
     [](Laufbahn& l) {
         l.Fach("SW") = {"SW", {9, 9, 9, 9, -1, 9}, {G, G, G, G, G, "0,6"}};
     },
     {419}},
    {"ZusatzkursInQ22NachGrundkursInQ21",
     [](Laufbahn& l) { l.Fach("SW").markierungen = {G, G, G, G, G, "0,6"}; },
     {415, 419}},
    {"ZusatzkursInQ22NachNullPunktenInQ21",
     [](Laufbahn& l) {
         l.Fach("SW") = {"SW", {9, 9, 9, 9, 0, 9}, {G, G, G, G, G, "0,6"}};
     },
     {419}},
    {"ZweiZusatzkurseEinesFaches",
     [](Laufbahn& l) {
         l.Fach("SW") = {"SW", {9, 9, -1, 9, -1, 9}, {G, G, G, "0,6", G, "0,6"}};
     },
     {210, 409, 419}},
    // A Zusatzkurs in Geschichte or Sozialwissenschaften begins in Q2.1, the
    // state's default start: not earlier, also after a half-year without the
    // subject (Erdkunde keeps the weekly hours), and not in Q2.2 alone.
    {"ZusatzkursGeschichteAbQ11NachEF2OhneDasFach",
     [](Laufbahn& l) {
         l.Fach("KR").markierungen = {G, G, "0,4,5", "0,4,5", "0,4,5", "0,4"};
         l.abiturfach[4] = "KR";
         l.Fach("SW").markierungen[1] = S;
         l.Fach("GE") = {"GE", {10, -1, 10, 10, -1, -1}, {S, G, "0,6", "0,6", G, G}};
         l.faecher.push_back({"EK", {10, 10, -1, -1, -1, -1}, {G, G, G, G, G, G}});
     },
     {419}},
    {"ZusatzkursSozialwissenschaftenNurInQ12",
     [](Laufbahn& l) {
         l.Fach("SW") = {"SW", {9, 9, -1, 9, -1, -1}, {G, G, G, "0,6", G, G}};
         l.faecher.push_back({"EK", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}});
     },
     {210, 419, 801, 802, 806}},
    // A course of Q with 0 points counts as not taken.
    {"AnzurechnenderKursMitNullPunkten", [](Laufbahn& l) { l.Fach("D").punkte[5] = 0; }, {201, 803}},
    {"NullPunkteInEinemKursOhneBelegungspflicht", [](Laufbahn& l) { l.Fach("F").punkte[5] = 0; }, {}},
    {"SportInQ21MitNullPunkten", [](Laufbahn& l) { l.Fach("SP").punkte[4] = 0; }, {213, 408}},
    {"KeineFacharbeitOhneProjektkurs", [](Laufbahn& l) { l.Fach("BI").markierungen[3] = "0,3,5"; }, {612}},
    {"Bestleistung",
     [](Laufbahn& l) {
         for (auto& f : l.faecher)
             l.Q(f.kuerzel.toLatin1().constData(), 15);
         l.schriftlich = {-1, 15, 15, 15, -1};
         l.muendlich = {-1, -1, -1, -1, 15};
     },
     {},
     false,
     600,
     300,
     "1,0",
     "W Die Abiturprüfung ist bestanden!",
     "bestanden"},
    {"AbiturbereichUnter100Punkten",
     [](Laufbahn& l) {
         l.schriftlich = {-1, 2, 3, 3, -1};
         l.muendlich = {-1, -1, -1, -1, 4};
     },
     {},
     false,
     425,
     60,
     "2,9",
     "• Die Abiturprüfung ist nicht bestanden!",
     "nicht bestanden"},
    {"BeideLeistungskurseUnter25Punkten",
     [](Laufbahn& l) {
         l.schriftlich = {-1, 4, 4, 15, -1};
         l.muendlich = {-1, -1, -1, -1, 15};
     },
     {},
     false,
     425,
     190,
     "2,2",
     "• Die Abiturprüfung ist nicht bestanden!",
     "nicht bestanden"},
    {"MuendlichePruefungImErstenFach",
     [](Laufbahn& l) { l.muendlich[1] = 9; },
     {},
     false,
     425,
     205,
     "2,1",
     "W Die Abiturprüfung ist bestanden!",
     "bestanden"},
    {"BesondereLernleistung",
     [](Laufbahn& l) { l.lernleistung = 12; },
     {},
     false,
     425,
     216,
     "2,1",
     "W Die Abiturprüfung ist bestanden!",
     "bestanden"},
    {"LeistungskurseInQ1UnterFuenfPunkten",
     [](Laufbahn& l) {
         for (const char* k : {"M", "E"})
             l.Fach(k).punkte[2] = l.Fach(k).punkte[3] = 3;
     },
     {805, 1003},
     true,
     366},
};

class LaufbahnFaelle : public ::testing::TestWithParam<std::tuple<qint64, Fall>>
{
protected:
    void SetUp() override
    {
        Pruefungen::Init();
        KUVRADaten::SetzeAPOOrdner(Ausgabe);
        BasisEinstellungen::AktuelleAPOKennung = std::get<0>(GetParam());
        ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
    }
    void TearDown() override
    {
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        BasisEinstellungen::Init();
    }

    DialogRecorderGuard rec;
};

std::string Liste(const std::vector<qint64>& codes)
{
    std::string text;
    for (qint64 c : codes)
        text += std::to_string(c) + " ";
    return text;
}
} // namespace

TEST_P(LaufbahnFaelle, GibtGenauDieErwartetenFehlerSummenUndNoten)
{
    const Fall& fall = std::get<1>(GetParam());
    Laufbahn l = Typisch();
    fall.aendern(l);
    SchuelerPtr s = Bauen(l);
    ASSERT_NE(s->zAktuelleAPO, nullptr);

    Pruefling pruefling(*s);
    const Menge listen(fall.fhr ? QStringLiteral(",1,8,10,") : QStringLiteral(",1,8,"));
    pruefling.Pruefen(Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, listen, *s->zAktuelleAPO),
                      true);
    std::vector<qint64> fehler;
    std::string texte;
    const MengePtr alle = pruefling.AlleFehler();
    for (qint64 i = 1; i <= alle->Anzahl(); ++i) {
        const qint64 code = alle->Element(i).toLongLong();
        const QString text = pruefling.FehlerText(code);
        if (code % 100 != 0 && !text.isEmpty()) {
            fehler.push_back(code);
            texte += std::to_string(code) + ": " + text.toStdString() + "\n";
        }
    }
    EXPECT_EQ(Liste(fehler), Liste(fall.fehler)) << texte;

    if (fall.block1 >= 0 || fall.endnote) {
        s->BerechneAbiturStatistik();
        const auto& st = *s->AbiturStatistik;
        if (fall.block1 >= 0) {
            EXPECT_EQ(st.Block1Summe, fall.block1);
        }
        if (fall.block2 >= 0) {
            EXPECT_EQ(st.Block2Summe, fall.block2);
            EXPECT_EQ(st.EndSumme, fall.block1 + fall.block2);
        }
        if (fall.endnote) {
            EXPECT_EQ(st.EndNote, QString::fromUtf8(fall.endnote));
        }
    }
    if (fall.analyse) {
        s->BerechneAbiturStatistik();
        s->BerechneAbiturPrognose();
        const QString text = s->Abitur->PruefAnalyse(*s->AbiturStatistik, *s->AbiturPrognose);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(fall.analyse))) << text.toStdString();
        EXPECT_EQ(s->Abitur->Status, QString::fromUtf8(fall.status));

        // The check list of the examination shows the same analysis; a passed
        // examination is a note, not a failed check.
        pruefling.Pruefen(Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, 9, *s->zAktuelleAPO),
                          true);
        EXPECT_EQ(pruefling.Fehlermenge(9)->Ausgeben(), QStringLiteral(",901,"));
        EXPECT_EQ(pruefling.FehlerText(901), text);
        EXPECT_EQ(pruefling.FehlermengeOhneWarnungen(9)->Anzahl(), fall.analyse[0] == 'W' ? 0 : 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Jahrgaenge, LaufbahnFaelle,
                         ::testing::Combine(::testing::Values(127, 128, 129, 130), ::testing::ValuesIn(Faelle)),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).name) + "_" +
                                 std::to_string(2000 + std::get<0>(info.param) % 100);
                         });

namespace
{
class TypischeLaufbahn : public ::testing::TestWithParam<qint64>
{
protected:
    void SetUp() override
    {
        Pruefungen::Init();
        KUVRADaten::SetzeAPOOrdner(Ausgabe);
        BasisEinstellungen::AktuelleAPOKennung = GetParam();
        ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
        s = Bauen(Typisch());
        Pruefling pruefling(*s);
        pruefling.Pruefen(Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer,
                                     Menge(QStringLiteral(",8,10,")), *s->zAktuelleAPO),
                          true);
    }
    void TearDown() override
    {
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        BasisEinstellungen::Init();
    }

    DialogRecorderGuard rec;
    SchuelerPtr s;
};
} // namespace

// The assessment exam is part of the stored student: read back, the check
// sees it as before, and the student writes the same bytes again.
TEST_P(TypischeLaufbahn, SprachfeststellungGespeichertUndWiederGelesen)
{
    Laufbahn l = Typisch();
    OhneZweiteFremdsprache(l);
    l.feststellung = {true, "Arabisch", "B1"};
    const SchuelerPtr vorher = Bauen(l);
    QByteArray daten;
    {
        Datenstrom w(&daten);
        ASSERT_TRUE(vorher->Speichern(w, false));
    }
    Datenstrom r(daten);
    Schueler gelesen(r, Datei::kVersion);
    ASSERT_TRUE(r.Ok());
    const SprachFeststellung& f = *gelesen.Basis->Feststellung;
    EXPECT_TRUE(f.IstFestgestellt);
    EXPECT_EQ(f.Fach, QStringLiteral("Arabisch"));
    EXPECT_EQ(f.GeR, QStringLiteral("B1"));
    ASSERT_NE(gelesen.zAktuelleAPO, nullptr);
    const auto fehler = [](Schueler& schueler) {
        Pruefling p(schueler);
        p.Pruefen(Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, Menge(QStringLiteral(",1,")),
                             *schueler.zAktuelleAPO),
                  true);
        return p.AlleFehler()->Enthalten(QStringLiteral("204"));
    };
    EXPECT_FALSE(fehler(gelesen));
    gelesen.Basis->Feststellung->GeR = QStringLiteral("A2");
    EXPECT_TRUE(fehler(gelesen));
    gelesen.Basis->Feststellung->GeR = QStringLiteral("B1");
    QByteArray wieder;
    {
        Datenstrom w(&wieder);
        ASSERT_TRUE(gelesen.Speichern(w, false));
    }
    Datenstrom r2(wieder);
    Schueler nochmal(r2, Datei::kVersion);
    QByteArray dritte;
    {
        Datenstrom w(&dritte);
        ASSERT_TRUE(nochmal.Speichern(w, false));
    }
    EXPECT_EQ(dritte, wieder);
}

// The counts and sums of the admission grid, from the formulas 4 to 15, 31
// and 54 over the courses the admission check has chosen.
TEST_P(TypischeLaufbahn, KursstatistikDerZulassung)
{
    s->BerechneKursStatistik();
    const auto& k = *s->KursStatistik;
    EXPECT_EQ(k.LKAnzahl, 8);
    EXPECT_EQ(k.LKWertung, 8);
    EXPECT_EQ(k.LKDefizite, 0);
    EXPECT_EQ(k.GKAnzahl, 34);
    EXPECT_EQ(k.GKWertung, 27);
    EXPECT_EQ(k.GKDefizite, 0);
    // 35 courses give the best score: 40 · (176 + 281) / 43 = 425 (the 40
    // most valuable gave 40 · (176 + 326) / 48 = 418).
    EXPECT_EQ(k.Kurse[1] + k.Kurse[2] + k.Kurse[3] + k.Kurse[4], 35);
    EXPECT_EQ(k.LKPunktSumme, 176);
    EXPECT_EQ(k.GKPunktSumme, 281);
    EXPECT_EQ(k.Block1Summe, 425);
    EXPECT_EQ(k.Ausgleich, 35);
}

// The points of one subject in the admission grid (formulas 32 and 33).
TEST_P(TypischeLaufbahn, PunkteEinesFaches)
{
    struct Fall
    {
        qint64 position;
        qint64 lk;
        qint64 gk;
    };
    for (const Fall f : {Fall {7, 88, 0}, Fall {0, 0, 40}, Fall {4, 0, 40}}) {
        FachSummen summen;
        summen.Berechne(s->zAktuelleAPO, *s->Laufbahn->FachdatenZeigen(f.position));
        EXPECT_EQ(summen.LK, f.lk) << f.position;
        EXPECT_EQ(summen.GK, f.gk) << f.position;
    }
}

// The vocational entitlement after Q1, after Q1.2 and Q2.1 and after Q2:
// four advanced courses counted twice and the eleven best basic courses with
// two each of German and a foreign language.
TEST_P(TypischeLaufbahn, PunkteDerFachhochschulreife)
{
    FHRStatistik fhr(*s);
    for (int v = 1; v <= 3; ++v) {
        EXPECT_EQ(fhr.FHRLKPunkte[v], 44) << v;
        EXPECT_EQ(fhr.FHRGKPunkte[v], 118) << v;
        EXPECT_EQ(fhr.EndSumme[v], 206) << v;
        EXPECT_EQ(fhr.EndNote[v], QStringLiteral("2,0")) << v;
    }
}

// Without oral grades in subjects 1 to 3 the forecast takes the best oral
// result: (2 x written + 15) x 5 / 3, rounded; subject 4 keeps its result.
TEST_P(TypischeLaufbahn, PrognoseDerAbiturpruefung)
{
    s->BerechneAbiturPrognose();
    const auto& p = *s->AbiturPrognose;
    EXPECT_EQ(p.AbipruefungMaximal[1], 65);
    EXPECT_EQ(p.AbipruefungMaximal[2], 58);
    EXPECT_EQ(p.AbipruefungMaximal[3], 62);
    EXPECT_EQ(p.AbipruefungMaximal[4], 45);
    EXPECT_EQ(p.AbiMaximal, 230);
    // Oral points with which a subject reaches 25 points: 15 - 2 x written.
    EXPECT_EQ(p.PunkteOptimal[1], -9);
}

INSTANTIATE_TEST_SUITE_P(Jahrgaenge, TypischeLaufbahn, ::testing::Values(127, 128, 129, 130),
                         [](const auto& info) { return std::to_string(2000 + info.param % 100); });

#include "Beispielschule.h"

#include "Beispielvorlagen.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Stundenplan.h"
#include "blocking/Teilblockung.h"
#include "core/DialogVertretung.h"
#include "document/BasisEinstellungen.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exams/Klausurplanungen.h"
#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "rules/Notensystem.h"
#include "settings/GesamtlisteEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Fremdsprachen.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Pruefling.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"

#include <QDate>
#include <QFileInfo>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace
{
// Keeps the messages of the data module (a refused rule file, a failed write).
class Meldungen : public DialogSchnittstelle
{
public:
    DialogKnopf Zeige(const DialogAnfrage& anfrage) override
    {
        Texte << anfrage.Nachricht;
        return DialogKnopf::Standard;
    }
    void Meldung(const QString& text) override { Texte << text; }
    bool TextEingeben(const TextAnfrage&, QString&) override { return false; }
    QStringList Texte;
};

// ---- course paths -------------------------------------------------------------

// One subject of a course path: points per half-year EF.1 to Q2.2 (-1: not
// taken) and the course markings of each half-year.
struct Fachzeile
{
    QString Kuerzel;
    std::array<int, 6> Punkte;
    std::array<const char*, 6> Markierungen;
};

struct Laufbahn
{
    std::vector<Fachzeile> Faecher;
    std::array<const char*, 5> Abiturfach {}; // 1 to 4

    Fachzeile& Fach(const char* kuerzel)
    {
        for (auto& f : Faecher)
            if (f.Kuerzel == QLatin1String(kuerzel))
                return f;
        return Faecher.front();
    }
};

constexpr const char* G = "0";
constexpr const char* S = "0,5";

// The common path: English and French from the lower stage, advanced courses
// mathematics and English, biology written and history oral as the third
// and fourth Abitur subjects, the term paper in biology in Q1.2.
Laufbahn Grundform()
{
    Laufbahn l;
    l.Faecher = {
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
    l.Abiturfach = {nullptr, "M", "E", "BI", "GE"};
    return l;
}

// The four choices of advanced courses and Abitur subjects the sample
// students make; every one passes the course-path check.
Laufbahn Profil(int nummer)
{
    Laufbahn l = Grundform();
    switch (nummer % 4) {
    case 1:
        // English and biology; mathematics written up to Q2.1, German third.
        l.Fach("M").Markierungen = {S, S, S, S, S, G};
        l.Fach("E").Markierungen = {S, S, "1,5", "1,5", "1,5", "1,5"};
        l.Fach("D").Markierungen = {S, S, "0,3,5", "0,3,5", "0,3,5", "0,3,5"};
        l.Fach("BI").Markierungen = {S, S, "2,5", "2,5,7", "2,5", "2,5"};
        l.Abiturfach = {nullptr, "E", "BI", "D", "GE"};
        break;
    case 2:
        // Mathematics and biology; English written up to Q2.1, German third.
        l.Fach("E").Markierungen = {S, S, "0,5", "0,5", "0,5", G};
        l.Fach("D").Markierungen = {S, S, "0,3,5", "0,3,5", "0,3,5", "0,3,5"};
        l.Fach("BI").Markierungen = {S, S, "2,5", "2,5,7", "2,5", "2,5"};
        l.Abiturfach = {nullptr, "M", "BI", "D", "GE"};
        break;
    case 3:
        // English and mathematics; French third.
        l.Fach("E").Markierungen = {S, S, "1,5", "1,5", "1,5", "1,5"};
        l.Fach("F").Markierungen = {S, S, "0,3,5", "0,3,5", "0,3,5", "0,3,5"};
        l.Fach("M").Markierungen = {S, S, "2,5", "2,5", "2,5", "2,5"};
        l.Fach("BI").Markierungen = {S, S, "0,5", "0,5,7", "0,5", G};
        l.Abiturfach = {nullptr, "E", "M", "F", "GE"};
        break;
    default: break;
    }
    return l;
}

// The deficits of the three students of Defizitschueler(), on the common path.
void Defizit(Laufbahn& l, int nummer)
{
    switch (nummer) {
    case 0:
        // Religion only in EF, geography instead.
        for (int h = 2; h < 6; ++h)
            l.Fach("KR").Punkte[h] = -1;
        l.Faecher.push_back({"EK", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}});
        break;
    case 1:
        // Art only in EF, geography instead.
        l.Fach("KU").Punkte = {10, 10, -1, -1, -1, -1};
        l.Faecher.push_back({"EK", {10, 10, 10, 10, 10, 10}, {G, G, G, G, G, G}});
        break;
    default:
        // The vocal-practical course in three half-years.
        l.Faecher.push_back({"VP", {-1, -1, 10, 10, 10, -1}, {G, G, G, G, G, G}});
        break;
    }
}

const QStringList Nachnamen = {
    "Albers",  "Bergmann",  "Celik",   "Dietrich", "Engel",  "Fischer",  "Günther",    "Hoffmann", "Iwanow",
    "Jansen",  "Krüger",    "Lehmann", "Meier",    "Nowak",  "Oswald",   "Peters",     "Quast",    "Richter",
    "Schmitz", "Tiedemann", "Ulrich",  "Vogel",    "Weber",  "Yilmaz",   "Zimmermann", "Arnold",   "Busch",
    "Conrad",  "Demir",     "Ebert",   "Franke",   "Graf",   "Hartmann", "Imhoff",     "Jung",     "Kaiser",
    "Lorenz",  "Möller",    "Neumann", "Otto",     "Pohl",   "Roth",     "Sommer",     "Thiel",    "Unger",
    "Voigt",   "Winter",    "Xhaka",   "Yildiz",   "Zander", "Auer",     "Brandt",     "Christ",   "Dorn",
    "Eckert",  "Fuchs",     "Haas",    "Kuhn",     "Lang",   "Marx"};
const QStringList Vornamen = {
    "Anna",  "Ben",    "Can",     "Dana",    "Emil",   "Fiona",    "Gustav", "Hanna", "Igor",  "Jana",
    "Kai",   "Lea",    "Max",     "Nina",    "Otto",   "Paula",    "Quirin", "Rosa",  "Sven",  "Tina",
    "Uwe",   "Vera",   "Wilhelm", "Yasemin", "Zoe",    "Amelie",   "Bruno",  "Clara", "David", "Elif",
    "Felix", "Greta",  "Henri",   "Ida",     "Jonas",  "Klara",    "Luis",   "Mia",   "Noah",  "Ole",
    "Pia",   "Rafael", "Sophie",  "Theo",    "Ursula", "Valentin", "Wiebke", "Xaver", "Yara",  "Zeynep",
    "Arne",  "Berit",  "Cem",     "Dilara",  "Erik",   "Frieda",   "Hamza",  "Kira",  "Leon",  "Mara"};

const QStringList Weiblich = {"Anna",  "Dana",   "Fiona", "Hanna",   "Jana",   "Lea",    "Nina",   "Paula",
                              "Rosa",  "Tina",   "Vera",  "Yasemin", "Zoe",    "Amelie", "Clara",  "Elif",
                              "Greta", "Ida",    "Klara", "Mia",     "Pia",    "Sophie", "Ursula", "Wiebke",
                              "Yara",  "Zeynep", "Berit", "Dilara",  "Frieda", "Kira",   "Mara"};

// Points of student i in subject k in half-year h: the path's value moved a
// little up or down, a weaker student now and then, never 0.
int Punkte(int basis, int i, int k, int h)
{
    const int schwankung = (i * 3 + k * 5 + h * 2) % 7 - 3;
    const int schwach = (i % 9 == 4) ? -5 : 0;
    return std::clamp(basis + schwankung + schwach, 1, 15);
}

SchuelerPtr Bauen(const Laufbahn& l, int i, qint64 id, qint64 bisHalbjahr, int geburtsjahr)
{
    const APODatei& datei = *KUVRADaten::APODaten;
    auto s = std::make_shared<Schueler>(1);
    s->internID = id;
    s->Basis->Name = Nachnamen[i % Nachnamen.size()];
    s->Basis->Vornamen = Vornamen[i % Vornamen.size()];
    s->Basis->Rufname = s->Basis->Vornamen;
    s->Basis->Geschlecht = Weiblich.contains(s->Basis->Vornamen) ? Geschlechter::weiblich : Geschlechter::maennlich;
    s->Basis->Geburtstag = QDate(geburtsjahr, 1 + i % 12, 1 + (i * 5) % 28).toString(QStringLiteral("dd.MM.yyyy"));
    s->Laufbahn = std::make_shared<LaufbahnDaten>();
    int k = 0;
    for (const Fachzeile& z : l.Faecher) {
        // The subject carries the markings 1 to 4 its courses of Q carry.
        auto fachmarkierung = std::make_shared<Menge>();
        for (qint64 h = 3; h <= 6; ++h) {
            const Menge kurs(QLatin1Char(',') + QString::fromLatin1(z.Markierungen[h - 1]) + QLatin1Char(','));
            for (qint64 m = 1; m <= 4; ++m)
                if (kurs.Enthalten(m))
                    fachmarkierung->Einfuegen(m);
        }
        auto fach = std::make_shared<FachDaten>(z.Kuerzel, fachmarkierung);
        for (qint64 h = 1; h <= 6; ++h) {
            auto kurs = std::make_shared<Kurs>();
            kurs->vorhanden = z.Punkte[h - 1] >= 0;
            if (kurs->vorhanden && h <= bisHalbjahr)
                kurs->Note = datei.NotensystemVonHalbjahr(h)->WertToKuerzel(Punkte(z.Punkte[h - 1], i, k, int(h)));
            kurs->Markierung->Setzen(QString::fromLatin1(z.Markierungen[h - 1]));
            fach->KursEintragen(h, kurs);
        }
        s->Laufbahn->FachdatenAnfuegen(fach);
        ++k;
    }
    for (const auto& [fach, von] : {std::pair {"E", 5}, std::pair {"F", 7}}) {
        auto kurs = std::make_shared<SprachKurs>(QString::fromLatin1(fach));
        kurs->SIVon = von;
        kurs->SIBis = 10;
        s->Basis->Sprachen->Anfuegen(kurs);
    }
    // The Abitur subjects follow from the subject markings.
    s->GeaendertLaufbahn(true);
    for (qint64 a = 1; a <= 4; ++a)
        if (s->Abitur->LiefereAbiturfach(a)->Kuerzel != QLatin1String(l.Abiturfach[a]))
            qWarning("Beispielschule: Abiturfach %lld ist nicht %s", a, l.Abiturfach[a]);
    return s;
}

// ---- blocking and timetable ---------------------------------------------------

// One group of the blocking: subject, marking filter, the block of its
// courses and, where a student's course is not simply the next one in turn,
// the block of the student's course.
struct Gruppe
{
    const char* Fach;
    const char* Filter;
    qint64 Block;
    std::function<qint64(const Schueler&)> BlockDesSchuelers;
};

// The lessons of the week in the order blocks take them: lesson 1 of Monday
// to Friday, then lesson 2 and so on, so that the hours of one block fall on
// different days.
QPair<qint64, qint64> Stunde(qint64 n)
{
    return {1 + n % 5, 1 + n / 5};
}

// Courses of at most 24 students; the students of a group sit in the
// courses of their block in turn. Every course of a block has the block's
// lessons, in a room of its own.
void GruppeAnlegen(const TeilblockungPtr& teil, const Gruppe& g, const QList<QList<QPair<qint64, qint64>>>& stunden,
                   qint64 halbjahr, int& raum)
{
    const QString art = QLatin1String(g.Filter) == QLatin1String("[0]") ? QStringLiteral("GK") : QStringLiteral("LK");
    auto gruppe =
        std::make_shared<Kursgruppe>(QString::fromLatin1(g.Fach), art, QString(), QString::fromLatin1(g.Filter),
                                     KUVRADaten::APODaten->LiefereAPOVersionMenge(), halbjahr, teil->Blockzahl);
    // The students by the block of their course.
    std::map<qint64, QList<qint64>> nachBlock;
    for (qint64 i = 1; i <= gruppe->FachSchueler->Anzahl(); ++i) {
        const qint64 id = gruppe->FachSchueler->Element(i).toLongLong();
        const SchuelerPtr s = KUVRADaten::alleSchueler->LiefereSchuelerbyID(id);
        nachBlock[g.BlockDesSchuelers && s ? g.BlockDesSchuelers(*s) : g.Block].append(id);
    }
    for (const auto& [block, ids] : nachBlock) {
        const qint64 anzahl = std::max<qint64>(1, (ids.size() + 23) / 24);
        std::vector<KursDatenPtr> kurse;
        for (qint64 k = 0; k < anzahl; ++k) {
            auto kurs = std::make_shared<KursDaten>(1, gruppe->Fach);
            kurs->Bloecke->Einfuegen(block);
            ++raum;
            for (const auto& [tag, stunde] : stunden[int(block)])
                kurs->Plan->Eintragen(
                    StundenplanDaten(1, block, tag, stunde, QStringLiteral("R%1").arg(raum), QString()));
            gruppe->KursAnfuegen(kurs);
            kurse.push_back(kurs);
        }
        for (int j = 0; j < ids.size(); ++j)
            kurse[size_t(j) % kurse.size()]->Schueler->Einfuegen(ids[j]);
    }
    teil->Kursgruppenliste->Anfuegen(gruppe);
}

// The lessons of the blocks of the part-blockings, taken in turn from the
// week: hours[t][b] lessons for block b of part-blocking t.
QList<QList<QList<QPair<qint64, qint64>>>> Stundenverteilung(const QList<QList<qint64>>& stunden)
{
    QList<QList<QList<QPair<qint64, qint64>>>> plan;
    qint64 n = 0;
    for (const QList<qint64>& teil : stunden) {
        QList<QList<QPair<qint64, qint64>>> bloecke {{}};
        for (qint64 anzahl : teil) {
            QList<QPair<qint64, qint64>> lage;
            for (qint64 i = 0; i < anzahl; ++i)
                lage.append(Stunde(n++));
            bloecke.append(lage);
        }
        plan.append(bloecke);
    }
    return plan;
}

QString Kennung(const Schueler& s, qint64 markierung)
{
    for (qint64 i = 0; i <= s.Laufbahn->FachdatenMax(); ++i) {
        const FachDatenPtr f = s.Laufbahn->FachdatenZeigen(i);
        if (f && f->KursZeigen(3) && f->KursZeigen(3)->Markierung->Enthalten(markierung))
            return f->Fachkuerzel;
    }
    return {};
}

BlockungPtr BlockungQ1()
{
    const qint64 h = 3;
    auto b = std::make_shared<Blockung>(QStringLiteral("Planung Q1.1"), h);
    b->Aktuell = true;
    auto lk = std::make_shared<Teilblockung>(QStringLiteral("Leistungskurse"), h, 2);
    auto gk = std::make_shared<Teilblockung>(QStringLiteral("Grundkurse"), h, 10);
    b->TeilBlockungAnfuegen(lk);
    b->TeilBlockungAnfuegen(gk);
    const auto stunden = Stundenverteilung({{5, 5}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}});
    int raum = 100;
    // Mathematics lies in block 1, English in block 2; biology beside the
    // one or the other.
    const auto bioBlock = [](const Schueler& s) {
        return Kennung(s, 1) == QLatin1String("M") || Kennung(s, 2) == QLatin1String("M") ? qint64(2) : qint64(1);
    };
    for (const Gruppe& g :
         {Gruppe {"M", "[1][2]", 1, {}}, Gruppe {"E", "[1][2]", 2, {}}, Gruppe {"BI", "[1][2]", 1, bioBlock}})
        GruppeAnlegen(lk, g, stunden[0], h, raum);
    // Geography stands in for art (block 4) or religion (block 7).
    const auto ekBlock = [](const Schueler& s) {
        const FachDatenPtr ku = s.Laufbahn->FindeFachdaten(QStringLiteral("KU"));
        return ku && ku->KursZeigen(3)->vorhanden ? qint64(7) : qint64(4);
    };
    for (const Gruppe& g : {Gruppe {"D", "[0]", 1, {}}, Gruppe {"E", "[0]", 2, {}}, Gruppe {"M", "[0]", 2, {}},
                            Gruppe {"BI", "[0]", 2, {}}, Gruppe {"F", "[0]", 3, {}}, Gruppe {"KU", "[0]", 4, {}},
                            Gruppe {"GE", "[0]", 5, {}}, Gruppe {"SW", "[0]", 6, {}}, Gruppe {"KR", "[0]", 7, {}},
                            Gruppe {"EK", "[0]", 4, ekBlock}, Gruppe {"CH", "[0]", 8, {}}, Gruppe {"SP", "[0]", 9, {}},
                            Gruppe {"VP", "[0]", 10, {}}})
        GruppeAnlegen(gk, g, stunden[1], h, raum);
    lk->ErmittleUmwahlenNeu();
    gk->ErmittleUmwahlenNeu();
    return b;
}

BlockungPtr BlockungEF()
{
    const qint64 h = 1;
    auto b = std::make_shared<Blockung>(QStringLiteral("Planung EF.1"), h);
    b->Aktuell = true;
    auto gk = std::make_shared<Teilblockung>(QStringLiteral("Grundkurse"), h, 12);
    b->TeilBlockungAnfuegen(gk);
    const auto stunden = Stundenverteilung({{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}});
    int raum = 100;
    qint64 block = 0;
    for (const char* fach : {"D", "E", "F", "M", "BI", "CH", "GE", "SW", "KR", "KU", "SP", "VM"})
        GruppeAnlegen(gk, Gruppe {fach, "[0]", ++block, {}}, stunden[0], h, raum);
    gk->ErmittleUmwahlenNeu();
    return b;
}

// ---- exams, settings ------------------------------------------------------------

// An exam plan of the current half-year: the written courses of one block
// write together, on Tuesdays and Thursdays from this week on, lessons 2 to 4.
void Klausurplan(const BlockungPtr& b, const QList<QPair<qint64, qint64>>& bloecke)
{
    auto plan = std::make_shared<Klausurplanung>();
    plan->Semester = b->Halbjahr;
    plan->Bezeichnung = QStringLiteral("Klausuren %1").arg(KUVRADaten::APODaten->HalbjahrKuerzel(b->Halbjahr));
    const QDate heute = QDate::currentDate();
    const QDate dienstag = heute.addDays(2 - heute.dayOfWeek());
    int n = 0;
    for (const auto& [teil, block] : bloecke) {
        const TeilblockungPtr t = b->TeilBlockungZeigen(teil);
        auto k = std::make_shared<Klausurblock>();
        k->Bezeichnung = QStringLiteral("%1, Block %2").arg(t->Bezeichnung).arg(block);
        k->Termin->Datum = QDateTime(dienstag.addDays(7 * (n / 2) + 2 * (n % 2)), QTime(0, 0));
        k->Termin->Gesetzt = true;
        k->Termin->ErsteStunde = 2;
        k->Termin->LetzteStunde = 4;
        for (qint64 g = 0; g <= t->Kursgruppenliste->MaxKursgruppe(); ++g) {
            const KursgruppePtr gruppe = t->Kursgruppenliste->LiefereKursgruppe(g);
            for (qint64 kurs = 1; kurs <= gruppe->Kurszahl(); ++kurs) {
                if (gruppe->ZeigeKurs(kurs)->Bloecke->Enthalten(block))
                    k->Einfuegen(std::make_shared<Klausurkurs>(b->Halbjahr, teil, g, kurs, b));
            }
        }
        plan->Einfuegen(k);
        ++n;
    }
    KUVRADaten::alleKlausurplanungen->Einfuegen(plan);
}

// Lessons of 45 minutes from 7:50 with breaks after the second, fourth and
// sixth; the learning periods of the year group's three school years.
void Einstellungen(int ersterJahrgang, qint64 halbjahr)
{
    ProgrammEinstellungen& p = *KUVRADaten::EinstellungProgramm;
    p.AktuellesHalbjahr = halbjahr;
    p.PlanErsteStunde = 1;
    p.PlanLetzteStunde = 9;
    QTime zeit(7, 50);
    for (int stunde = 1; stunde <= 9; ++stunde) {
        p.PlanVon[size_t(stunde)] = zeit.toString(QStringLiteral("HH:mm"));
        zeit = zeit.addSecs(45 * 60);
        p.PlanBis[size_t(stunde)] = zeit.toString(QStringLiteral("HH:mm"));
        zeit = zeit.addSecs(stunde % 2 == 0 ? 20 * 60 : 5 * 60);
    }
    for (qint64 n = 1; n <= 6; ++n) {
        Lernabschnitt& a = *p.Lernabschnitte[size_t(n)];
        a.Schuljahr = ersterJahrgang + (n - 1) / 2;
        a.Bezeichnung = QStringLiteral("%1 %2/%3")
                            .arg(KUVRADaten::APODaten->HalbjahrKuerzel(n))
                            .arg(a.Schuljahr)
                            .arg((a.Schuljahr + 1) % 100, 2, 10, QLatin1Char('0'));
    }

    auto& e = *KUVRADaten::EinstellungGesamtliste;
    QStringList halbjahre;
    for (qint64 h = 1; h <= halbjahr; ++h)
        halbjahre << QString::number(h);
    e.Halbjahre->Setzen(halbjahre.join(QLatin1Char(',')));
    e.MitLeistung = true;
    e.MitMarkierungen = true;
    e.BlockHalbjahr = halbjahr;
}

// Stores the results of every check the check window offers, as its run
// would: each list is checked as the window checks it, inside the call that
// records the list itself as checked (a list run bare records only the lists
// it calls). The samples open with their results, and a first check finds
// them as they are and leaves the document unchanged. A list the rule file
// cannot expand gives its reason.
QString PruefergebnisseSpeichern()
{
    for (qint64 p = 1; p <= KUVRADaten::alleSchueler->AnzahlSchueler(); ++p) {
        const SchuelerPtr s = KUVRADaten::alleSchueler->Zeigen(p);
        const std::shared_ptr<APOGost> apo = s ? s->AktuelleAPO() : nullptr;
        for (qint64 i = 0; apo && i <= apo->PruefListenMax(); ++i) {
            const std::shared_ptr<Pruefliste> liste = apo->PrueflistenZeigen(i);
            if (!liste || !liste->Anzeigen)
                continue;
            try {
                const Pruefliste lauf(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, liste->Id, *apo);
                s->Pruefen(lauf, true);
            } catch (const Suchabbruch&) {
                // A search the check gave up stores no result; the check
                // window reports it when the user checks.
            } catch (const APOFehler& fehler) {
                return fehler.Meldung();
            }
        }
    }
    return QString();
}

QString Aufbauen(bool q1)
{
    const int anzahl = q1 ? 32 : 28;
    const int erster = q1 ? 0 : 32;
    for (int i = 0; i < anzahl; ++i) {
        Laufbahn l = Profil(i);
        // The last three students of the Q1 carry the deficits.
        if (q1 && i >= anzahl - 3) {
            l = Grundform();
            Defizit(l, i - (anzahl - 3));
        }
        const SchuelerPtr s = Bauen(l, erster + i, i + 1, q1 ? 3 : 1, q1 ? 2009 : 2010);
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    Einstellungen(q1 ? 2025 : 2026, q1 ? 3 : 1);
    const BlockungPtr b = q1 ? BlockungQ1() : BlockungEF();
    KUVRADaten::alleBlockungen->Anfuegen(b);
    if (q1)
        Klausurplan(b, {{0, 1}, {0, 2}, {1, 1}, {1, 3}, {1, 5}});
    else
        Klausurplan(b, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 7}});
    return PruefergebnisseSpeichern();
}
} // namespace

namespace Beispielschule
{
QStringList Defizitschueler()
{
    QStringList namen;
    for (int i = 29; i < 32; ++i)
        namen << Nachnamen[i] + QStringLiteral(", ") + Vornamen[i];
    return namen;
}

QStringList DefizitPruefungen()
{
    return {QStringLiteral("208"), QStringLiteral("206"), QStringLiteral("411")};
}

QString Schreiben(const QString& pfad, const QString& apoOrdner, bool q1, const QString& vorlagenOrdner)
{
    // The messages of the run are collected for the answer; the dialogs
    // installed before (a test's recorder) are back afterwards.
    auto meldungen = std::make_shared<Meldungen>();
    const DialogVertretung vertretung(meldungen);
    KUVRADaten::Zuruecksetzen();
    KUVRADaten::SetzeAPOOrdner(apoOrdner);
    BasisEinstellungen::AktuelleAPOKennung = q1 ? 128 : 129;
    KUVRADaten::Init();
    QString fehler;
    if (!KUVRADaten::APOLaden()) {
        fehler = QStringLiteral("Die APO-Datei für das Abitur %1 wurde in %2 nicht gefunden.")
                     .arg(q1 ? 2028 : 2029)
                     .arg(apoOrdner);
    } else {
        // The document names the rule file its stored check results belong
        // to; opened with the same one, they hold.
        BasisEinstellungen::AktuelleAPODateiVersion = KUVRADaten::APODaten->APODateiVersion;
        BasisEinstellungen::AktuelleAPODateiRelease = KUVRADaten::APODaten->APODateiRelease;
        fehler = Aufbauen(q1);
        KUVRADaten::aktuelleDatei->DateiName = QFileInfo(pfad).fileName();
        if (!fehler.isEmpty())
            fehler = QStringLiteral("Die Prüfergebnisse der Beispieldatei %1 konnten nicht ermittelt werden: %2")
                         .arg(pfad, fehler);
        else if (!KUVRADaten::aktuelleDatei->SchreibeNach(
                     pfad, false, QStringLiteral("Die Beispieldatei konnte nicht geschrieben werden.")))
            fehler = QStringLiteral("Die Beispieldatei %1 konnte nicht geschrieben werden.").arg(pfad);
        else if (!vorlagenOrdner.isEmpty())
            fehler = Beispielvorlagen::Schreiben(vorlagenOrdner);
    }
    if (!fehler.isEmpty() && !meldungen->Texte.isEmpty())
        fehler += QLatin1Char('\n') + meldungen->Texte.join(QLatin1Char('\n'));
    KUVRADaten::SetzeAPOOrdner(QString());
    KUVRADaten::Zuruecksetzen();
    BasisEinstellungen::Init();
    return fehler;
}
} // namespace Beispielschule

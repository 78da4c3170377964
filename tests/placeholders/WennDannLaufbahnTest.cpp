#include "Platzhalterfixtur.h"

#include "rules/Darstellung.h"
#include "rules/Markierung.h"
#include "settings/WennDannDaten.h"
#include "student/FachDaten.h"

namespace
{
struct Bedingung
{
    const char* inhalt;
    const char* vergleicher;
    const char* wert;
    const char* dann;
};

void Modul(const char* name, const char* typ, std::initializer_list<Bedingung> bedingungen, bool sonst = false)
{
    auto baustein = std::make_shared<WennDannBaustein>();
    baustein->Bezeichnung = QString::fromUtf8(name);
    baustein->InhaltTyp = QString::fromUtf8(typ);
    baustein->bSonst = sonst;
    baustein->SonstString = QStringLiteral("sonst");
    baustein->WDBedingungen.clear();
    for (const Bedingung& b : bedingungen) {
        auto bedingung = std::make_shared<WennDannBedingung>(QString::fromUtf8(b.inhalt));
        bedingung->Vergleicher = QString::fromUtf8(b.vergleicher);
        bedingung->Wert = QString::fromUtf8(b.wert);
        bedingung->DannString = QString::fromUtf8(b.dann);
        baustein->WDBedingungen.append(bedingung);
    }
    KUVRADaten::WDBausteine->Anfuegen(baustein);
}
} // namespace

// Course-path modules for one subject row: Sozialwissenschaften with grade 2
// (11 points) in 1 and 3, grade 4 (5 points) with 4 absences in 2, not taken
// in 4; the subject carries the marking "schriftlich" (7), its course of 3
// the marking "Leistungskurs" (1).
class WennDannLaufbahn : public Platzhalterfixtur
{
protected:
    void SetUp() override
    {
        Platzhalterfixtur::SetUp();
        for (const auto& [id, name] : {std::pair {1, "Leistungskurs"}, std::pair {7, "schriftlich"},
                                       std::pair {17, "schriftlich (mündlich)"}}) {
            auto m = std::make_shared<Markierung>();
            m->ID = id;
            m->Bezeichnung = QString::fromUtf8(name);
            apo->zAlleMarkierung.push_back(m);
        }
        fach = Fach(QStringLiteral("SW"), {1, 2, 3});
        fach->Fachmarkierung->Setzen(QStringLiteral("17"));
        fach->KursZeigen(2)->Note = QStringLiteral("4");
        fach->KursZeigen(2)->Fehl = 4;
        fach->KursZeigen(2)->ZusatzInfo = QStringLiteral("Referat gehalten");
        fach->KursZeigen(3)->Markierung->Setzen(QStringLiteral("1"));
        stil.Zeichen = QStringLiteral("#");
    }

    // Whether the one-condition module holds for the row.
    bool Haelt(const char* inhalt, const char* vergleicher, const char* wert)
    {
        KUVRADaten::WDBausteine = std::make_shared<WennDannDaten>();
        Modul("Probe", "LAUFBAHN", {{inhalt, vergleicher, wert, "ja"}}, true);
        const QString text = s->ErsetzeWennBaustein(QStringLiteral("probe"), *fach, &stil);
        EXPECT_TRUE(text == QLatin1String("ja") || text == QLatin1String("sonst")) << text.toStdString();
        return text == QLatin1String("ja");
    }

    FachDatenPtr fach;
    Darstellung stil;
};

TEST_F(WennDannLaufbahn, FelderUndVergleiche)
{
    struct Fall
    {
        const char* inhalt;
        const char* vergleicher;
        const char* wert;
        bool haelt;
    };
    const Fall faelle[] = {
        {"<Fach>", "=", "SOZIALWISSENSCHAFTEN", true},
        {"<Fach(kurz)>", "=", "sw", true},
        {"<Fachzeichen>", "=", "#", true},
        {"<Note(kurz)-2>", "=", "4", true},
        {"<Note-1>", "enthält", "2", true},
        {"<Punkte-2>", "=", "05", true},
        {"<Punkte(kurz)-1>", "=", "07", false},
        {"<Punkte(kurz)-2>", "=", "05", true},
        {"<Fehlstd-2>", "<", "5", true},
        {"<Fehlstd-2>", ">", "5", false},
        {"<Fehlstd(unent)-2>", "=", "0", true},
        {"<Hinweis-2>", "enthält", "referat", true},
        {"<Kurszeichen-3>", "=", "#", true},
        // The course of 4 is not taken: every course field is empty.
        {"<Note(kurz)-4>", "enthält", "2", false},
        {"<Note(kurz)-4>", "enthält nicht", "2", true},
        {"<Fehlstd-4>", "<", "5", true},
        {"<Kurszeichen-4>", "=", "#", false},
        // Marking names: a part of a name is found as well.
        {"<Facheigenschaft>", "schriftlich", "", true},
        {"<Facheigenschaft>", "Leistungskurs", "", false},
        {"<Kurseigenschaft-3>", "leistungskurs", "", true},
        {"<Kurseigenschaft-1>", "Leistungskurs", "", false},
        {"<Kurseigenschaft-4>", "Leistungskurs", "", false},
        {"<Unbekannt-1>", "=", "", true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Haelt(f.inhalt, f.vergleicher, f.wert), f.haelt) << f.inhalt << " " << f.vergleicher << " " << f.wert;

    // "=" on the value 07 holds for a grade of value 7.
    fach->KursZeigen(1)->Note = QStringLiteral("3-");
    EXPECT_TRUE(Haelt("<Punkte(kurz)-1>", "=", "07"));
}

TEST_F(WennDannLaufbahn, NullFolgtDemAktuellenHalbjahr)
{
    KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 2;
    EXPECT_TRUE(Haelt("<Note(kurz)-0>", "=", "4"));
    KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
    EXPECT_FALSE(Haelt("<Note(kurz)-0>", "=", "4"));
    EXPECT_TRUE(Haelt("<Note(kurz)-0>", "=", "2"));
}

TEST_F(WennDannLaufbahn, ReihenfolgeSonstUndAndereArten)
{
    Modul("Zwei", "LAUFBAHN", {{"<Fach(kurz)>", "=", "SW", "erste"}, {"<Note(kurz)-1>", "=", "2", "zweite"}});
    Modul("Keine", "LAUFBAHN", {{"<Fach(kurz)>", "=", "D", "nein"}});
    Modul("Person", "PERSON", {{"<Name>", "=", "Meier", "person"}}, true);
    EXPECT_EQ(s->ErsetzeWennBaustein(QStringLiteral("Zwei"), *fach, &stil), QStringLiteral("erste"));
    EXPECT_EQ(s->ErsetzeWennBaustein(QStringLiteral("Keine"), *fach, &stil), QString());
    EXPECT_EQ(s->ErsetzeWennBaustein(QStringLiteral("Person"), *fach, &stil), QStringLiteral("sonst"));
    EXPECT_EQ(s->ErsetzeWennBaustein(QStringLiteral("Fehlt"), *fach, &stil), QString());
    // Without a display the symbols are empty.
    EXPECT_EQ(s->ErsetzeWennBaustein(QStringLiteral("Zwei"), *fach, nullptr), QStringLiteral("erste"));
}

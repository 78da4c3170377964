#include "Platzhalterfixtur.h"

#include "rules/Berechnung.h"
#include "rules/Markierung.h"
#include "settings/ZusatzNoten.h"
#include "student/FachDaten.h"
#include "student/KursZusatzNoten.h"
#include "student/SprachKurs.h"

using FormularBausteine::ErsetzeFachBaustein;
using FormularBausteine::ErsetzeSprachBaustein;
using FormularBausteine::ErsetzeZusatzNote;

namespace
{
struct Fall
{
    const char* name;
    bool defizit;
    const char* wert;
};
} // namespace

// A subject row of German: taken with grade 2 (11 points) in 1, taken without
// grade in 2, not taken in 3, the deficit grade 5 (2 points) in 4 with
// absences and a remark; the student sits in its LK in the current blockings
// of 3 and 5.
class Fachzeilen : public Platzhalterfixtur
{
protected:
    void SetUp() override
    {
        Platzhalterfixtur::SetUp();
        fach = Fach(QStringLiteral("D"), {1, 2, 4, 5, 6});
        fach->KursZeigen(2)->Note.clear();
        const KursPtr vier = fach->KursZeigen(4);
        vier->Note = QStringLiteral("5");
        vier->Fehl = 7;
        vier->UnentFehl = 2;
        vier->ZusatzInfo = QStringLiteral("Referat");
        Blockung(3, QStringLiteral("D"), QStringLiteral("MUE"));
        Blockung(5, QStringLiteral("D"), QStringLiteral("MUE"));
        const BlockungPtr fuenf = KUVRADaten::alleBlockungen->AktuelleBlockung(5);
        const auto teil = fuenf->TeilBlockungZeigen(0);
        teil->BlockBezeichnungSetzen(3, QStringLiteral("Schiene 3"));
        const KursgruppePtr gruppe = teil->Kursgruppenliste->LiefereKursgruppe(0);
        gruppe->KursArt = QStringLiteral("LK");
        gruppe->ZeigeKurs(1)->Bloecke->Setzen(QStringLiteral("3"));
    }

    QString Wert(const char* name, bool defizit = false)
    {
        return ErsetzeFachBaustein(QString::fromUtf8(name), s.get(), fach.get(), defizit);
    }

    FachDatenPtr fach;
};

TEST_F(Fachzeilen, KurswerteJeHalbjahr)
{
    const Fall faelle[] = {
        // Not taken in 3: "--" for the course's values, nothing for the
        // blocking texts, while the teacher is looked up all the same.
        {"Note-3", false, "--"},
        {"Note(kurz)-3", false, "--"},
        {"Punkte-3", true, "--"},
        {"Fehlstd-3", false, "--"},
        {"Hinweis-3", false, "--"},
        {"Kurszeichen-3", false, "--"},
        {"Fach/Art/Nr-3", false, ""},
        {"Kursnummer-3", false, ""},
        {"Lehrerkürzel-3", false, "MUE"},
        // Taken without grade: no deficit prefix either.
        {"Note-2", true, "--"},
        {"Note(kurz)-2", true, ""},
        {"Punkte-2", true, "--"},
        {"Punkte(kurz)-2", true, "0"},
        // A deficit in 4: the prefix only when asked for, and only on grades.
        {"Punkte-4", true, "Defizit:02"},
        {"Punkte-4", false, "02"},
        {"Note(kurz)-4", true, "Defizit:5"},
        {"Punkte(kurz)-4", true, "Defizit:2"},
        {"Fehlstd-4", true, "7"},
        {"Fehlstd(unent)-4", true, "2"},
        {"Hinweis-4", true, "Referat"},
        // A grade that is no deficit.
        {"Note-1", true, "2"},
        {"Punkte-1", true, "11"},
        {"Punkte(kurz)-1", true, "11"},
        {"NOTE(KURZ)-1", false, "2"},
        {"Zusatznote-1", false, "--"},
        {"Zusatznote-3", false, "--"},
        // The current blocking of 5; 1 has none.
        {"Fach/Art/Block-5", false, "DLK3"},
        {"Art/Fach/Block-5", false, "LKD3"},
        {"Fach/Art/Nr-5", false, "DLK1"},
        {"Art/Fach/Nr-5", false, "LKD1"},
        {"Blocknummer-5", false, "Schiene 3"},
        {"Kursnummer-5", false, "1"},
        {"Lehrerkürzel-5", false, "MUE"},
        {"Lehrerkürzel-1", false, ""},
        {"Fach/Art/Nr-1", false, ""},
        {"Art/Fach/Nr-1", false, ""},
        // Names of the wrong kind and half-years beyond the row.
        {"Note", false, ""},
        {"Hinweis", false, ""},
        {"Kurseigenschaft-1", false, ""},
        {"Note-9", false, ""},
        {"Fach-1", false, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Wert(f.name, f.defizit), QString::fromUtf8(f.wert)) << f.name << " " << f.defizit;
}

TEST_F(Fachzeilen, NullIstDasAktuelleHalbjahr)
{
    for (qint64 aktuell : {1, 2, 4}) {
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = aktuell;
        for (const char* name : {"Note", "Note(kurz)", "Punkte", "Punkte(kurz)", "Fehlstd", "Hinweis"}) {
            const QString mitNull = QString::fromUtf8(name) + QStringLiteral("-0");
            const QString mitZahl = QString::fromUtf8(name) + QStringLiteral("-%1").arg(aktuell);
            EXPECT_EQ(ErsetzeFachBaustein(mitNull, s.get(), fach.get(), true),
                      ErsetzeFachBaustein(mitZahl, s.get(), fach.get(), true))
                << name << " " << aktuell;
        }
    }
    KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 2;
    EXPECT_EQ(Wert("Note-0"), QStringLiteral("--"));
}

TEST_F(Fachzeilen, FachwerteOhneHalbjahr)
{
    // Point sums: LK 27 and GK -1 by the version's formulas.
    version->BerechnungZeigen(32)->Formel = QStringLiteral("27");
    version->BerechnungZeigen(33)->Formel = QStringLiteral("0-1");
    auto abitur = std::make_shared<Markierung>();
    abitur->ID = 3;
    abitur->Bezeichnung = QStringLiteral("3. Abiturfach");
    abitur->FachMarkierung = true;
    version->MarkierungAnfuegen(abitur);
    const Fall faelle[] = {
        {"Fach", false, "D"},
        {"fach(KURZ)", false, "D"},
        {"Fachmarkierung", false, ""},
        {"LKPunkte", false, "27"},
        {"LKPunkte(einfach)", false, "13"},
        {"GKPunkte", false, ""},
        {"AuswahlDurchschnitt", false, ""},
        {"Facheigenschaft", false, ""},
        {"Lehrerkürzel", false, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Wert(f.name), QString::fromUtf8(f.wert)) << f.name;

    version->BerechnungZeigen(32)->Formel = QStringLiteral("0-1");
    EXPECT_EQ(Wert("LKPunkte"), QString());
    EXPECT_EQ(Wert("LKPunkte(einfach)"), QStringLiteral("0"));

    // As the third Abitur subject: its marking's name and the average.
    fach->Fachmarkierung->Einfuegen(3);
    EXPECT_EQ(Wert("Fachmarkierung"), QStringLiteral("3. Abiturfach"));
    EXPECT_EQ(Wert("AuswahlDurchschnitt"), fach->Durchschnitt());
    EXPECT_FALSE(Wert("AuswahlDurchschnitt").isEmpty());
}

TEST_F(Fachzeilen, OhneRegeldateiLeer)
{
    KUVRADaten::APODaten.reset();
    for (const char* name : {"Note-1", "Punkte-1", "Punkte(kurz)-1", "Fach", "Fachzeichen", "Kurszeichen-1"})
        EXPECT_EQ(Wert(name, true), QString()) << name;
    EXPECT_EQ(Wert("Note(kurz)-1"), QStringLiteral("2"));
    EXPECT_EQ(ErsetzeFachBaustein(QStringLiteral("Note-1"), s.get(), nullptr, false), QString());
}

TEST_F(Fachzeilen, Zusatznoten)
{
    // Kinds "Mündlich", "Projekt-Arbeit" and a second "mündlich"; every
    // course keeps one grade per kind, at the kind's position.
    auto arten = std::make_shared<ZusatzNoten>();
    arten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("m"), QStringLiteral("Mündlich")));
    arten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("p"), QStringLiteral("Projekt-Arbeit")));
    arten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("z"), QStringLiteral("mündlich")));
    KUVRADaten::BasisZusatzNoten = arten;
    fach->MBasisZusatzdatenGeaendert();
    const auto noten = [this](qint64 h) { return fach->KursZeigen(h)->ZusatzNoten; };
    noten(1)->ZeigeZusatzNote(0)->Note = QStringLiteral("2+");
    noten(1)->ZeigeZusatzNote(2)->Note = QStringLiteral("6");
    noten(2)->ZeigeZusatzNote(1)->Note = QStringLiteral("3");
    noten(4)->ZeigeZusatzNote(0)->Note = QStringLiteral("5-");
    noten(3)->ZeigeZusatzNote(0)->Note = QStringLiteral("1");

    const Fall faelle[] = {
        {"Mündlich-1", false, "2+"},
        {"MÜNDLICH-1", false, "2+"},
        {"Projekt-Arbeit-2", false, "3"},
        {"Projekt-Arbeit-1", false, ""},
        {"Mündlich-4", true, "Defizit:5-"},
        {"Mündlich-4", false, "5-"},
        {"Mündlich-2", true, ""},
        // Not taken in 3, though a grade is stored.
        {"Mündlich-3", false, ""},
        {"Mündlich", false, ""},
        {"Mündlich-7", false, ""},
        {"Schriftlich-1", false, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ErsetzeZusatzNote(QString::fromUtf8(f.name), fach.get(), f.defizit), QString::fromUtf8(f.wert))
            << f.name << " " << f.defizit;

    // 0 is the current half-year; without one set there is no value.
    KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 1;
    EXPECT_EQ(ErsetzeZusatzNote(QStringLiteral("Mündlich-0"), fach.get(), false), QStringLiteral("2+"));
    KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 0;
    EXPECT_EQ(ErsetzeZusatzNote(QStringLiteral("Mündlich-0"), fach.get(), false), QString());
    // Outside the rows of subjects "Z:" yields nothing.
    EXPECT_EQ(FormularBausteine::ErsetzeBaustein(QStringLiteral("<Z:Mündlich-1>"), s.get(), 0), QString());
}

TEST_F(Platzhalterfixtur, Sprachzeilen)
{
    apo->FachAnfuegen(std::make_shared<class Fach>(QStringLiteral("Latein"), QStringLiteral("L"), 5, 3));
    SprachKurs latein(QStringLiteral("L"));
    latein.Von = 5;
    latein.Bis = 9;
    latein.GeR = QStringLiteral("B1");
    latein.Sonstiges = QStringLiteral("Latinum");
    latein.SetzeSINote(QStringLiteral("2"));
    SprachKurs oberstufe(QStringLiteral("F"));
    oberstufe.Bis = 15;

    struct Sprachfall
    {
        const SprachKurs* sprache;
        const char* name;
        const char* wert;
    };
    const Sprachfall faelle[] = {
        {&latein, "Sprache", "Latein"},
        {&latein, "sprache(kurz)", "L"},
        {&latein, "von", "Klasse 5"},
        {&latein, "von(kurz)", "5"},
        {&latein, "bis", "Klasse 9"},
        {&latein, "bis(kurz)", "9"},
        {&latein, "Note", "2"},
        {&latein, "GeR", "B1"},
        {&latein, "Sonstiges", "Latinum"},
        {&oberstufe, "bis", "H5"},
        {&oberstufe, "bis(kurz)", "H5"},
        {&oberstufe, "von", ""},
        {&oberstufe, "von(kurz)", ""},
        {&oberstufe, "Sprache", "F"},
        // Suffixes and prefixes are not recognised.
        {&latein, "Note-1", ""},
        {&latein, "Sprache-0", ""},
        {&latein, "S:Sprache", ""},
    };
    for (const Sprachfall& f : faelle)
        EXPECT_EQ(ErsetzeSprachBaustein(QString::fromUtf8(f.name), f.sprache), QString::fromUtf8(f.wert)) << f.name;
    EXPECT_EQ(ErsetzeSprachBaustein(QStringLiteral("Sprache"), nullptr), QString());
}

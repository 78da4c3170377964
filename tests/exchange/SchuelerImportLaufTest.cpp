#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/ImportDatei.h"
#include "exchange/SchuelerImportLauf.h"
#include "exchange/SchuelerImportZustand.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/MarkDarstellung.h"
#include "rules/MarkierungFixtur.h"
#include "rules/NotenFixtur.h"
#include "settings/ProgrammEinstellungen.h"
#include "settings/TextBaustein.h"
#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"
#include "settings/Textdaten.h"
#include "settings/ZusatzNote.h"
#include "settings/ZusatzNoten.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Fremdsprachen.h"
#include "student/Kurs.h"
#include "student/KursZusatzNote.h"
#include "student/KursZusatzNoten.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SchuelerTextdaten.h"
#include "student/SprachKurs.h"
#include "support/DialogRecorder.h"
#include "support/Nachrichtenprotokoll.h"
#include "support/VolleSchuelerliste.h"

#include <gtest/gtest.h>

namespace
{
using Z = SchuelerImportZustand;
using Lauf = SchuelerImportLauf;

// A rule file whose lower secondary stage offers E, F and L and whose
// half-years 1 to 6 (EF.1 to Q2.2) offer D, E, F and L; the version knows
// the course marking 5 ("S" in a course cell) in every half-year.
std::shared_ptr<APODatei> Regeldatei()
{
    auto datei = NotenFixtur::Standard();
    const QStringList kuerzel {"D", "E", "F", "L", "M"};
    for (const QString& k : kuerzel)
        datei->FachAnfuegen(std::make_shared<Fach>(k + QStringLiteral("-Name"), k, 5, 3));
    const QStringList halbjahre {"", "EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2", "Abi"};
    for (size_t h = 0; h < datei->zHalbjahre.size(); ++h) {
        datei->zHalbjahre[h]->Kuerzel = halbjahre.value(qsizetype(h));
        datei->zHalbjahre[h]->erlaubteFaecher = std::make_shared<Menge>(h == 0 ? "E,F,L" : "D,E,F,L");
    }
    auto apo = MarkierungFixtur::Version({{5, false, QStringLiteral("D,E,F,L")}});
    apo->APOName = QStringLiteral("APO 2027");
    apo->APOVersion = 27;
    apo->APOFaecher = std::make_shared<Menge>(kuerzel.join(QLatin1Char(',')));
    apo->APOFremdsprachenFort = std::make_shared<Menge>(QStringLiteral("E,F,L"));
    datei->APO.push_back(apo);
    // A subject marking with the same sign comes first and is never a course's.
    auto fach = std::make_shared<MarkDarstellung>(1, QStringLiteral("Abiturfach"), true);
    fach->KursZeichen = QStringLiteral("S");
    datei->MarkDarstellungAnfuegen(fach);
    auto kurs = std::make_shared<MarkDarstellung>(5, QStringLiteral("schriftlich"), false);
    kurs->KursZeichen = QStringLiteral("S");
    datei->MarkDarstellungAnfuegen(kurs);
    return datei;
}

// The active blocking of half-year h with one course of the subject, lying in
// block 2, labelled "<fach>-GK1" once the courses are collected; its group
// admits the students of the regulation version 27.
KursDatenPtr Blockungskurs(qint64 h, const QString& fach)
{
    auto blockung = std::make_shared<Blockung>(QStringLiteral("Blockung"), h);
    blockung->Aktuell = true;
    auto teil = std::make_shared<Teilblockung>(QStringLiteral("A"), h, 5);
    auto gruppe = std::make_shared<Kursgruppe>(fach, QStringLiteral("GK"), QString(), QString(),
                                               std::make_shared<Menge>(QStringLiteral("27")), 1,
                                               std::make_shared<Menge>(), teil->Blockzahl);
    gruppe->SetzeBlockAnzahl(1);
    auto kurs = std::make_shared<KursDaten>(1, gruppe->Fach);
    kurs->Bloecke->Setzen(QStringLiteral("2"));
    gruppe->KursAnfuegen(kurs);
    gruppe->AendereKurszahl(gruppe->Kurszahl());
    teil->Kursgruppenliste->Anfuegen(gruppe);
    blockung->TeilBlockungAnfuegen(teil);
    KUVRADaten::alleBlockungen->Anfuegen(blockung);
    return kurs;
}

std::shared_ptr<Schueler> Vorhanden(const QString& name, const QString& vornamen, const QString& geburt,
                                    const QString& kennung, qint64 geschlecht = 1)
{
    auto s = std::make_shared<Schueler>(27);
    s->Basis->Name = name;
    s->Basis->Vornamen = vornamen;
    s->Basis->Geburtstag = geburt;
    s->Basis->Geschlecht = geschlecht;
    s->SchildKennung = kennung;
    KUVRADaten::alleSchueler->Ersetzen(0, s);
    return s;
}

// The list as "Name, Vornamen=Kennung", in list order.
QString Liste()
{
    QStringList zeilen;
    const SchuelerlistePtr& l = KUVRADaten::alleSchueler;
    for (qint64 i = 1; i <= l->AnzahlSchueler(); ++i) {
        const std::shared_ptr<Schueler> s = l->Zeigen(i);
        zeilen << s->Basis->Name + QStringLiteral(", ") + s->Basis->Vornamen + QLatin1Char('=') + s->SchildKennung;
    }
    return zeilen.join(QStringLiteral(" | "));
}

std::shared_ptr<Schueler> Gefunden(const QString& name, const QString& vornamen)
{
    const qint64 p = KUVRADaten::alleSchueler->LiefereNummerbyNamenSchluessel(name, vornamen);
    return p > 0 ? KUVRADaten::alleSchueler->Zeigen(p) : nullptr;
}

// Hears the announcement of the imported students.
class Empfaenger : public Protokollfenster
{
public:
    explicit Empfaenger(Protokoll& p)
        : Protokollfenster(QStringLiteral("E"), p)
    {
    }
    void MSchuelerImportiert(const Menge& schueler) override { Meldungen << schueler.Ausgeben(); }
    QStringList Meldungen;
};

class SchuelerImportLaufTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        KUVRADaten::APODaten = Regeldatei();
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 2;
        zEmpfaenger = std::make_unique<Empfaenger>(zProtokoll);
    }
    void TearDown() override
    {
        zEmpfaenger.reset();
        KUVRADaten::Zuruecksetzen();
    }

    // A state with the file opened; its first line is a record.
    static std::unique_ptr<Z> Zustand(const QString& inhalt)
    {
        auto z = std::make_unique<Z>();
        z->DateiUebernehmen(ImportDatei(inhalt.toUtf8()));
        return z;
    }
    static void Zuordnen(Z& z, std::initializer_list<std::pair<qint64, qint64>> ziele)
    {
        for (const auto& [ziel, spalte] : ziele)
            z.zZuordnung[ziel] = spalte;
    }
    // The students of the first lines entered by a first run, then the
    // second lines read onto them by name, both with the same columns
    // mapped; the faults the second run names.
    static QStringList Nacheinander(const QStringList& erste, const QStringList& zweite,
                                    const std::function<void(Z&)>& zuordnen)
    {
        auto vorher = Zustand(erste.join(QLatin1Char('\n')));
        zuordnen(*vorher);
        Lauf vorbereitung(*vorher, {Z::SchluesselOhne});
        EXPECT_EQ(vorbereitung.BisZumEnde(), Auftrag::Ende::Fertig);
        EXPECT_EQ(vorbereitung.Maengel(), QStringList());
        auto z = Zustand(zweite.join(QLatin1Char('\n')));
        zuordnen(*z);
        Lauf lauf(*z, {Z::SchluesselName});
        EXPECT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig) << lauf.Fehlertext().toStdString();
        return lauf.Maengel();
    }
    // A run to its end; returns how many records it handed over.
    static int Laufen(Z& z, Lauf::Optionen optionen, Lauf::Frage frage = {}, Menge* menge = nullptr)
    {
        Lauf lauf(z, optionen, std::move(frage));
        int datensaetze = 0;
        QObject::connect(&lauf, &Lauf::Datensatz, [&](qint64) { ++datensaetze; });
        EXPECT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig) << lauf.Fehlertext().toStdString();
        if (menge)
            *menge = lauf.ImportMenge();
        return datensaetze;
    }

    DialogRecorderGuard rec;
    Protokoll zProtokoll;
    std::unique_ptr<Empfaenger> zEmpfaenger;
};
} // namespace

TEST_F(SchuelerImportLaufTest, ARunUpdatesAndCreatesStudentsWithTheirLanguagesCoursesAndPlaces)
{
    const std::shared_ptr<Schueler> meier = Vorhanden("Meier", "Anna", "01.02.2008", "K1");
    const KursDatenPtr kurs = Blockungskurs(3, QStringLiteral("D"));
    auto z = Zustand(QStringLiteral("K2;Schulz;Ben;02.03.2008;m;F;6;3;3;D;09;abc;\n"
                                    "K3;Adler;Cem;04.05.2008;d;L;5;2;3;E;12;4;\n"
                                    "K1;Meier;Anna;01.02.2008;w;E;5;2;3;D;11;7;D-GK1"));
    Zuordnen(*z,
             {{Z::kZielKennung, 0},
              {Z::kZielName, 1},
              {Z::kZielVorname, 2},
              {Z::kZielGeburtsdatum, 3},
              {Z::kZielGeschlecht, 4}});
    z->SpracheAblegen(Z::SatzFach, 1, QStringLiteral("<5>"));
    z->SpracheAblegen(Z::SatzVon, 1, QStringLiteral("<6>"));
    z->SpracheAblegen(Z::SatzNote, 1, QStringLiteral("<7>"));
    for (const auto& [spalte, quelle] : {std::pair {0, 8}, {1, 9}, {3, 10}, {5, 11}, {7, 12}})
        z->LeistungAblegen(0, spalte, QStringLiteral("<%1>").arg(quelle));

    Lauf lauf(*z, {Z::SchluesselKennung, false, false});
    QStringList zaehler;
    QObject::connect(&lauf, &Lauf::Gezaehlt, [&] { zaehler << lauf.Importzahl(); });
    ASSERT_TRUE(lauf.NaechsteScheibe());
    // Between two records another student comes before the one the third
    // record updates; the record still reaches the right student.
    const std::shared_ptr<Schueler> aal = Vorhanden("Aal", "Aaron", "09.09.2009", "");
    while (lauf.NaechsteScheibe()) {
    }
    ASSERT_EQ(lauf.Ergebnis(), Auftrag::Ende::Fertig);
    EXPECT_EQ(zaehler,
              (QStringList {"1 von 3 Datensätzen importiert", "2 von 3 Datensätzen importiert",
                            "3 von 3 Datensätzen importiert"}));

    EXPECT_EQ(Liste(), QStringLiteral("Aal, Aaron= | Adler, Cem=K3 | Meier, Anna=K1 | Schulz, Ben=K2"));
    const std::shared_ptr<Schueler> schulz = Gefunden("Schulz", "Ben");
    const std::shared_ptr<Schueler> adler = Gefunden("Adler", "Cem");
    const std::shared_ptr<Schueler> neuMeier = Gefunden("Meier", "Anna");
    ASSERT_TRUE(schulz && adler && neuMeier);
    EXPECT_EQ(neuMeier->internID, meier->internID);
    EXPECT_EQ(schulz->Basis->Geschlecht, 0);
    EXPECT_EQ(adler->Basis->Geschlecht, 2);
    EXPECT_TRUE(Gefunden("Aal", "Aaron")->Laufbahn->FindeFachdaten(QStringLiteral("D")) == nullptr);

    // Languages: the row's subject, start class and grade.
    for (const auto& [s, fach, von, note] :
         {std::tuple {schulz, "F", 6, "3"}, {adler, "L", 5, "2"}, {neuMeier, "E", 5, "2"}}) {
        const SprachKursPtr sprache = s->Basis->Sprachen->FindeSprache(QLatin1String(fach));
        ASSERT_TRUE(sprache) << fach;
        EXPECT_EQ(sprache->SIVon, von) << fach;
        EXPECT_EQ(sprache->Noten.value(0), QLatin1String(note)) << fach;
    }
    // The course of half-year 3 with its grade and absences.
    const KursPtr d = neuMeier->Laufbahn->FindeFachdaten(QStringLiteral("D"))->KursZeigen(3);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->vorhanden);
    EXPECT_EQ(d->Note, QStringLiteral("11"));
    EXPECT_EQ(d->Fehl, 7);
    EXPECT_EQ(schulz->Laufbahn->FindeFachdaten(QStringLiteral("D"))->KursZeigen(3)->Fehl, 0)
        << "\"abc\" is no hours: the new course keeps its none";
    // A grade of digits in the upper stage is points: "09" is 9 points.
    EXPECT_EQ(schulz->Laufbahn->FindeFachdaten(QStringLiteral("D"))->KursZeigen(3)->Note, QStringLiteral("9"));
    EXPECT_EQ(lauf.Maengel(),
              QStringList {"Zeile 1: Fehlstd »abc« (D, Q1.1) ist keine Stundenzahl (0 bis 32767 Stunden) und wurde "
                           "nicht übernommen"});
    EXPECT_EQ(adler->Laufbahn->FindeFachdaten(QStringLiteral("E"))->KursZeigen(3)->Note, QStringLiteral("12"));

    // One course place, in the course and in its block.
    EXPECT_EQ(kurs->Schueler->Ausgeben(), Menge(QString::number(meier->internID)).Ausgeben());
    const TeilblockungPtr teil = kurs->zTeilblockung.lock();
    ASSERT_TRUE(teil);
    EXPECT_TRUE(teil->SchuelerImBlock(2)->Enthalten(QString::number(meier->internID)));

    // One announcement with the three students of the run.
    ASSERT_EQ(zEmpfaenger->Meldungen.size(), 1);
    const Menge gemeldet(zEmpfaenger->Meldungen[0]);
    EXPECT_EQ(gemeldet.Anzahl(), 3);
    for (const auto& s : {schulz, adler, neuMeier})
        EXPECT_TRUE(gemeldet.Enthalten(QString::number(s->internID)));
    EXPECT_FALSE(gemeldet.Enthalten(QString::number(aal->internID)));
}

TEST_F(SchuelerImportLaufTest, RecordsFindTheirStudentByTheKey)
{
    const struct
    {
        const char* fall;
        qint64 schluessel;
        const char* zeilen;
        bool neueNicht;
        int laeufe;
        const char* liste;
        qint64 menge;
    } faelle[] = {
        {"names differing in case match", 3, "MEIER;anna;01.02.2008;K1", false, 1, "MEIER, anna=K1", 1},
        {"a birth date without leading zeros is the same date; an empty identifier keeps the stored one", 3,
         "Meier;Anna;1.2.2008;", false, 1, "Meier, Anna=K1", 1},
        {"so is one with a two-digit year", 3, "Meier;Anna;1.2.08;", false, 1, "Meier, Anna=K1", 1},
        {"a birth date that is no date matches nobody and makes nobody", 3, "Meier;Anna;1.2.;", false, 1,
         "Meier, Anna=K1", 0},
        {"an empty birth date matches nobody where the name is stored with a date, and makes nobody", 3,
         "Meier;Anna;;K1", false, 1, "Meier, Anna=K1", 0},
        {"so does a birth date of blanks", 3, "Meier;Anna; \t;K1", false, 1, "Meier, Anna=K1", 0},
        {"an empty birth date makes a student of a name not stored", 3, "Neu;Nina;;", false, 1,
         "Meier, Anna=K1 | Neu, Nina=", 1},
        {"a birth date written year-month-day is the date it says", 3, "Meier;Anna;2008-02-01;K1", false, 1,
         "Meier, Anna=K1", 1},
        {"two records with one key enter one student twice", 3, "Meier;Anna;01.02.2008;K7\nmeier;anna;01.02.2008;K8",
         false, 1, "meier, anna=K8", 1},
        {"unmatched records create nothing while new students are not imported", 3, "Neu;Nina;03.03.2008;", true, 1,
         "Meier, Anna=K1", 0},
        {"without a key every record is a new student, each run again", 0, "Meier;Anna;01.02.2008;\nNeu;Nina;;", false,
         2, "Meier, Anna= | Meier, Anna= | Meier, Anna=K1 | Neu, Nina= | Neu, Nina=", 2},
        {"name and first names leave the birth date aside; a mapped empty cell keeps", 2, "meier;ANNA;09.09.2009;",
         false, 1, "meier, ANNA=K1", 1},
        {"the identifier in another case matches", 1, "Meier;Anna;;k1", false, 1, "Meier, Anna=k1", 1},
        {"an empty identifier matches nobody and makes nobody", 1, "Meier;Anna;01.02.2008;", false, 1,
         "Meier, Anna=K1", 0},
        {"blanks around the names are no part of the key", 2, "Meier ;\u00a0Anna\t;;", false, 1, "Meier, Anna=K1", 1},
        {"nor around the identifier", 1, ";;; k1\u00a0", false, 1, "Meier, Anna=k1", 1},
        {"a new student keeps his key without them, and the next run finds him", 3, " Neu;Nina ;1.1.2008;K2 ", false, 2,
         "Meier, Anna=K1 | Neu, Nina=K2", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        zEmpfaenger->Meldungen.clear();
        Vorhanden("Meier", "Anna", "01.02.2008", "K1");
        auto z = Zustand(QString::fromUtf8(f.zeilen));
        Zuordnen(*z, {{Z::kZielName, 0}, {Z::kZielVorname, 1}, {Z::kZielGeburtsdatum, 2}, {Z::kZielKennung, 3}});
        const int zeilen = int(z->Datei().Anzahl());
        for (int i = 0; i < f.laeufe; ++i) {
            Menge menge;
            // Every record counts, whether it enters anything or not.
            EXPECT_EQ(Laufen(*z, {f.schluessel, false, f.neueNicht}, {}, &menge), zeilen);
            EXPECT_EQ(menge.Anzahl(), f.menge);
        }
        EXPECT_EQ(Liste(), QString::fromUtf8(f.liste));
        EXPECT_EQ(zEmpfaenger->Meldungen.size(), f.laeufe);
    }
}

// A record goes into the one stored student whose key is its key, both read
// as the run reads a key cell: without the blanks around them, in one
// Unicode normal form, letter case ignored. A key that fits more than one
// student, an empty key cell, and a record without a birth date whose name
// is stored with one enter nothing and are named in their line; a record
// with a birth date finds the one student of its name stored without one
// and enters the date. No student is made without a name, and none twice.
TEST_F(SchuelerImportLaufTest, ARecordGoesIntoTheOneStudentItsKeyNames)
{
    const QString zerlegt = QStringLiteral("Mu\u0308ller");
    const struct
    {
        const char* fall;
        qint64 schluessel;
        QStringList vorhanden; // "Name|Vornamen|Geburtsdatum|Kennung"
        QString zeilen;        // Name;Vornamen;Geburtsdatum;Kennung;Ort
        int laeufe;
        QString liste; // "Name|Vornamen|Geburtsdatum|Kennung|Ort" in list order
        QString mangel; // a part of the first named line, or empty for none
    } faelle[] = {
        // Stored with blanks around the key: found under each key.
        {"a surname stored with a blank before it", 3, {" Meier|Anna|01.02.2008|K1"}, "Meier;Anna;1.2.2008;;Essen",
         1, "Meier|Anna|01.02.2008|K1|Essen", ""},
        {"a surname typed with a blank after it", 2, {"Meier |Anna|01.02.2008|K1"}, "Meier;Anna;;;Essen", 1,
         "Meier|Anna|01.02.2008|K1|Essen", ""},
        {"first names stored with a blank after them", 3, {"Meier|Anna |01.02.2008|K1"}, "Meier;Anna;01.02.2008;;Essen",
         1, "Meier|Anna|01.02.2008|K1|Essen", ""},
        {"an identifier stored with a blank after it", 1, {"Meier|Anna|01.02.2008|K1 "}, ";;;K1;Essen", 1,
         "Meier|Anna|01.02.2008|K1|Essen", ""},
        // One normal form.
        {"a decomposed umlaut in the file finds the composed one", 2, {"Müller|Anna|01.02.2008|"},
         zerlegt + QStringLiteral(";Anna;;;Essen"), 1, "Müller|Anna|01.02.2008||Essen", ""},
        {"a composed umlaut in the file finds the decomposed one, which then stores it composed", 3,
         {zerlegt + QStringLiteral("|Anna|01.02.2008|")}, "MÜLLER;anna;01.02.2008;;Essen", 1,
         "MÜLLER|anna|01.02.2008||Essen", ""},
        // A birth date where the stored student has none.
        {"a record with a date finds the one student of its name stored without one and enters it", 3,
         {"Neu|Nina|||"}, "Neu;Nina;2009-01-01;;Essen", 1, "Neu|Nina|01.01.2009||Essen", ""},
        {"in one file, a record without the date and then one with it make one student", 3, {},
         "Neu;Nina;;;Essen\nNeu;Nina;01.01.2009;;Köln", 2, "Neu|Nina|01.01.2009||Köln", ""},
        {"two stored without a date: the record with one enters nothing and is named", 3, {"Neu|Nina||K1", "Neu|Nina||K2"},
         "Neu;Nina;01.01.2009;;Essen", 1, "Neu|Nina||K2| | Neu|Nina||K1|",
         "Zeile 1: der Schlüssel passt auf 2 Schüler*innen, Neu, Nina (ohne Geburtsdatum, Kennung K2) und Neu, Nina "
         "(ohne Geburtsdatum, Kennung K1), so dass der Datensatz niemandem zugeordnet werden kann; ein anderer "
         "Schlüssel kann sie unterscheiden; der Datensatz wurde nicht importiert"},
        {"a twin of the name born on another day is a student of her own", 3, {"Neu|Nina|02.02.2008|"},
         "Neu;Nina;01.01.2009;;Essen", 1, "Neu|Nina|01.01.2009||Essen | Neu|Nina|02.02.2008||", ""},
        // A key that fits two.
        {"a key that fits two students enters nothing and names both", 2,
         {"Müller|Anna|01.02.2008|", "Müller|Anna|03.04.2007|"}, "Müller;Anna;;;Essen", 1,
         "Müller|Anna|03.04.2007|| | Müller|Anna|01.02.2008||",
         "Zeile 1: der Schlüssel passt auf 2 Schüler*innen, Müller, Anna (geboren 03.04.2007) und Müller, Anna "
         "(geboren 01.02.2008)"},
        {"the key with the birth date tells them apart", 3, {"Müller|Anna|01.02.2008|", "Müller|Anna|03.04.2007|"},
         "Müller;Anna;3.4.2007;;Essen", 1, "Müller|Anna|03.04.2007||Essen | Müller|Anna|01.02.2008||", ""},
        {"an identifier two students hold enters nothing", 1, {"Adam|Eva||K1", "Berg|Ina||k1"}, ";;;K1;Essen", 1,
         "Adam|Eva||K1| | Berg|Ina||k1|", "Zeile 1: der Schlüssel passt auf 2 Schüler*innen, Adam, Eva"},
        // Empty key cells.
        {"a record whose names are empty makes nobody, run after run", 2, {}, ";;;;Essen", 2, "",
         "Zeile 1: Name und Vornamen des Schlüssels sind leer, so dass der Datensatz niemandem zugeordnet werden kann; "
         "der Datensatz wurde nicht importiert"},
        {"nor does a spreadsheet's total line", 3, {}, ";;;;Summe", 1, "", "Zeile 1: Name und Vornamen des Schlüssels"},
        {"nor a birth date alone", 2, {}, ";;01.01.2009;;", 1, "", "Zeile 1: Name und Vornamen des Schlüssels"},
        {"empty first names under the full key make no second student", 3, {"Albers|Anna|01.01.2009|"},
         "Albers;;01.01.2009;;Essen", 1, "Albers|Anna|01.01.2009||",
         "Zeile 1: Vornamen des Schlüssels sind leer, so dass"},
        {"an empty surname finds nobody", 2, {"|Anna||"}, ";Anna;;;Essen", 1, "|Anna|||",
         "Zeile 1: Name des Schlüssels ist leer"},
        {"an empty identifier makes nobody, run after run", 1, {}, "Neu;Nora;;;Essen", 2, "",
         "Zeile 1: Kennung des Schlüssels ist leer"},
        {"without a key no student is made without a name", 0, {}, ";Nora;;;Essen\nNeu;Nora;;;Köln", 1,
         "Neu|Nora|||Köln", "Zeile 1: Name ist leer, und ohne Namen wird niemand angelegt"},
        {"a new identifier without a name makes nobody", 1, {}, ";;;K9;Essen", 1, "",
         "Zeile 1: Name ist leer, und ohne Namen wird niemand angelegt"},
    };
    const auto liste = [] {
        QStringList zeilen;
        const SchuelerlistePtr& l = KUVRADaten::alleSchueler;
        for (qint64 i = 1; i <= l->AnzahlSchueler(); ++i) {
            const Basisdaten& b = *l->Zeigen(i)->Basis;
            zeilen << QStringList {b.Name, b.Vornamen, b.Geburtstag, l->Zeigen(i)->SchildKennung, b.Ort}.join('|');
        }
        return zeilen.join(QStringLiteral(" | "));
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        for (const QString& v : f.vorhanden) {
            const QStringList teile = v.split(QLatin1Char('|'));
            Vorhanden(teile.at(0), teile.at(1), teile.at(2), teile.at(3));
        }
        auto z = Zustand(f.zeilen);
        Zuordnen(*z, {{Z::kZielName, 0},
                      {Z::kZielVorname, 1},
                      {Z::kZielGeburtsdatum, 2},
                      {Z::kZielKennung, 3},
                      {Z::kZielOrt, 4}});
        QStringList maengel;
        for (int i = 0; i < f.laeufe; ++i) {
            Lauf lauf(*z, {f.schluessel});
            EXPECT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig);
            if (i == 0)
                maengel = lauf.Maengel();
        }
        EXPECT_EQ(liste(), f.liste.normalized(QString::NormalizationForm_C));
        if (f.mangel.isEmpty()) {
            EXPECT_EQ(maengel, QStringList());
        } else {
            EXPECT_TRUE(!maengel.isEmpty() && maengel.first().startsWith(f.mangel)) << maengel.join('\n').toStdString();
        }
    }
}

// A birth date is entered as the date it means: a two-digit year in the
// century that makes the person younger than 100 years; a text that is no
// date is not entered (a new student has none, an updated one keeps his),
// and the record's line names the field after the run.
TEST_F(SchuelerImportLaufTest, BirthDatesAreEnteredAsTheDatesTheyMeanAndNonDatesAreNamed)
{
    const QDate morgen = QDate::currentDate().addDays(1);
    const QString kurzMorgen = morgen.toString(QStringLiteral("d.M.yy"));
    const QString langMorgen = morgen.addYears(-100).toString(QStringLiteral("dd.MM.yyyy"));
    const struct
    {
        QString text;
        QString datum; // empty: no date
    } faelle[] = {
        {"01.02.2009", "01.02.2009"},
        {"1.2.2009", "01.02.2009"},
        {"1.2.09", "01.02.2009"},
        {" 31.12.99", "31.12.1999"},
        {kurzMorgen, langMorgen},
        {"31.02.2010", ""},
        {"1.2.9", ""},
        {"1.2.109", ""},
        {"1.2", ""},
        {"unbekannt", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        const QString mangel = f.datum.isEmpty()
            ? QStringLiteral("Zeile 1: Geburtsdatum »%1« ist kein Datum und wurde nicht übernommen").arg(f.text)
            : QString();
        for (const bool neu : {true, false}) {
            SCOPED_TRACE(neu ? "new student" : "updated student");
            KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
            const std::shared_ptr<Schueler> meier = Vorhanden("Meier", "Anna", "05.05.2005", "K1");
            auto z = Zustand(QStringLiteral("Meier;Anna;") + f.text);
            Zuordnen(*z, {{Z::kZielName, 0}, {Z::kZielVorname, 1}, {Z::kZielGeburtsdatum, 2}});
            Lauf lauf(*z, {neu ? Z::SchluesselOhne : Z::SchluesselName});
            ASSERT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig);
            ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), neu ? 2 : 1);
            std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->Zeigen(1);
            if (neu && s->internID == meier->internID)
                s = KUVRADaten::alleSchueler->Zeigen(2);
            EXPECT_EQ(s->Basis->Geburtstag, f.datum.isEmpty() && !neu ? QStringLiteral("05.05.2005") : f.datum);
            EXPECT_EQ(lauf.Maengel(), mangel.isEmpty() ? QStringList() : QStringList {mangel});
        }
    }
}

// A performance row fills the course of the half-year it names; a row
// without a half-year is the current half-year's, and a row whose half-year
// is none (no number, 0, beyond the last) enters nothing at all rather than
// putting its values into another half-year.
TEST_F(SchuelerImportLaufTest, PerformanceRowsFillTheCourseOfTheirHalfYear)
{
    // The current half-year is 2.
    const struct
    {
        const char* zeile;
        const char* fach;
        const char* genommen;
        qint64 fehl;
        const char* note;
    } faelle[] = {
        {"3;D;7;11", "D", "3", 7, "11"},  {";D;5;11", "D", "2", 5, "11"},  {"0;D;abc;", nullptr, "", 0, ""},
        {"x;D;;", nullptr, "", 0, ""},    {"9;D;5;5", nullptr, "", 0, ""}, {"3.5;D;5;5", nullptr, "", 0, ""},
        {"3;M;5;11", nullptr, "", 0, ""}, {"3;;5;11", nullptr, "", 0, ""}, {"6;E;3;1", "E", "6", 3, "1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        auto z = Zustand(QString::fromUtf8(f.zeile));
        for (const auto& [spalte, quelle] : {std::pair {0, 0}, {1, 1}, {5, 2}, {3, 3}})
            z->LeistungAblegen(0, spalte, QStringLiteral("<%1>").arg(quelle));
        // The name typed into its target: no student is made without one.
        z->TextSetzen(Z::kZielName, QStringLiteral("Neu"));
        Laufen(*z, {Z::SchluesselOhne});
        ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 1);
        const std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->Zeigen(1);
        const FachDatenPtr fach = s->Laufbahn->FindeFachdaten(QStringLiteral("D"))
            ? s->Laufbahn->FindeFachdaten(QStringLiteral("D"))
            : s->Laufbahn->FindeFachdaten(QStringLiteral("E"));
        if (!f.fach) {
            EXPECT_FALSE(fach);
            continue;
        }
        ASSERT_TRUE(fach);
        // A new subject has a course for every half-year, only one taken.
        ASSERT_EQ(fach->HalbjahrMax(), 6);
        QStringList genommen;
        for (qint64 h = 1; h <= 6; ++h)
            if (fach->KursZeigen(h)->vorhanden)
                genommen << QString::number(h);
        EXPECT_EQ(genommen.join(QLatin1Char(',')), QLatin1String(f.genommen));
        const KursPtr kurs = fach->KursZeigen(QString::fromLatin1(f.genommen).toLongLong());
        EXPECT_EQ(kurs->Fehl, f.fehl);
        EXPECT_EQ(kurs->Note, QLatin1String(f.note));
    }
}

TEST_F(SchuelerImportLaufTest, AnExistingCourseKeepsWhatEmptyCellsDoNotGiveAndTheCoursePlaceIsOnce)
{
    const KursDatenPtr kurs = Blockungskurs(3, QStringLiteral("D"));
    Vorhanden("Meier", "Anna", "01.02.2008", "");
    auto z = Zustand(QStringLiteral("Meier;Anna;3;D;s;11;;Bemerkung;D-GK1\nMeier;Anna;3;D;;;4;;d-gk1"));
    Zuordnen(*z, {{Z::kZielName, 0}, {Z::kZielVorname, 1}});
    // Columns: Halbjahr, Fach, Note, Kursart, Fehlstd, Kurs, Hinweis.
    for (const auto& [spalte, quelle] : {std::pair {0, 2}, {1, 3}, {4, 4}, {3, 5}, {5, 6}, {8, 7}, {7, 8}})
        z->LeistungAblegen(0, spalte, QStringLiteral("<%1>").arg(quelle));
    Laufen(*z, {Z::SchluesselName});
    const std::shared_ptr<Schueler> s = Gefunden("Meier", "Anna");
    const KursPtr d = s->Laufbahn->FindeFachdaten(QStringLiteral("D"))->KursZeigen(3);
    EXPECT_EQ(d->Note, QStringLiteral("11")) << "an empty grade keeps the first one";
    EXPECT_EQ(d->Fehl, 4);
    EXPECT_EQ(d->ZusatzInfo, QStringLiteral("Bemerkung"));
    EXPECT_TRUE(d->Markierung->Enthalten(QStringLiteral("5"))) << "the course sign, not the subject marking";
    EXPECT_TRUE(s->Laufbahn->FindeFachdaten(QStringLiteral("D"))->Fachmarkierung->Leer());
    // The label finds the course whatever its letter case; twice is once.
    EXPECT_EQ(kurs->Schueler->Ausgeben(), Menge(QString::number(s->internID)).Ausgeben());
    EXPECT_EQ(kurs->zTeilblockung.lock()->SchuelerImBlock(2)->Anzahl(), 1);
}

TEST_F(SchuelerImportLaufTest, AConverterOnTheGradeColumnGivesItsResultAndAMissGivesNone)
{
    auto noten = std::make_shared<Transfertabelle>();
    noten->Bezeichnung = QStringLiteral("Noten");
    noten->zDaten = {QStringLiteral("Note*Punkte")};
    noten->ZeileAnhaengen(QStringLiteral("gut*12"));
    KUVRADaten::KonverterImport->Anfuegen(noten);
    auto z = Zustand(QStringLiteral("A;3;D;gut\nB;4;D;mies"));
    Zuordnen(*z, {{Z::kZielName, 0}});
    // The converter stands on "Note"; its input column follows it.
    z->zLeistungsdaten.FilterEinfuegen(0, 3);
    for (const auto& [spalte, quelle] : {std::pair {0, 1}, {1, 2}, {4, 3}})
        z->LeistungAblegen(0, spalte, QStringLiteral("<%1>").arg(quelle));
    Laufen(*z, {Z::SchluesselOhne});
    const auto note = [](const char* name, qint64 h) {
        return Gefunden(QLatin1String(name), QString())
            ->Laufbahn->FindeFachdaten(QStringLiteral("D"))
            ->KursZeigen(h)
            ->Note;
    };
    EXPECT_EQ(note("A", 3), QStringLiteral("12"));
    EXPECT_EQ(note("B", 4), QString()) << "not the converter's name";
}

TEST_F(SchuelerImportLaufTest, IdentifierConflictsAreAskedAndTheAnswersKeptPerKind)
{
    const struct
    {
        const char* fall;
        qint64 schluessel;
        const char* zeilen;
        QList<Lauf::Antwort> antworten;
        const char* gefragt;
        const char* liste;
    } faelle[] = {
        {"answer 1 without the tick asks again and imports without identifier",
         3,
         "Neu;Nina;;K1;D-GK1;D\nNeu;Nora;;K2;;D",
         {{1, false}, {1, false}},
         "N:Meier Neu,N:Schulz Neu",
         "Meier, Anna=K1 | Neu, Nina= | Neu, Nora= | Schulz, Ben=K2"},
        {"answer 2 with the tick drops later new students, updates still ask",
         3,
         "Neu;Nina;;K1;D-GK1;D\nNeu;Nora;;K2;;D\nMeier;Anna;01.02.2008;K2;;D\nSchulz;Ben;03.04.2008;K1;;D",
         {{2, true}, {1, false}, {2, false}},
         "N:Meier Neu,U:Schulz Meier,U:Meier Schulz",
         "Meier, Anna=K1 | Schulz, Ben=K2"},
        {"answer 1 to an update keeps the old identifier",
         2,
         "Meier;Anna;;K2;",
         {{1, true}},
         "U:Schulz Meier",
         "Meier, Anna=K1 | Schulz, Ben=K2"},
        {"an empty identifier never asks", 3, "Neu;Nina;;;", {}, "", "Meier, Anna=K1 | Neu, Nina= | Schulz, Ben=K2"},
        {"the key Kennung never asks",
         1,
         "Neu;Nina;;K3;\nanders;Name;;K1;",
         {},
         "",
         "anders, Name=K1 | Neu, Nina=K3 | Schulz, Ben=K2"},
        {"the student's own identifier is no conflict",
         3,
         "Meier;Anna;01.02.2008;K1;",
         {},
         "",
         "Meier, Anna=K1 | Schulz, Ben=K2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        KUVRADaten::alleBlockungen = std::make_shared<Blockungen>();
        const KursDatenPtr kurs = Blockungskurs(2, QStringLiteral("D"));
        Vorhanden("Meier", "Anna", "01.02.2008", "K1");
        Vorhanden("Schulz", "Ben", "03.04.2008", "K2", 0);
        auto z = Zustand(QString::fromUtf8(f.zeilen));
        Zuordnen(*z, {{Z::kZielName, 0}, {Z::kZielVorname, 1}, {Z::kZielGeburtsdatum, 2}, {Z::kZielKennung, 3}});
        z->LeistungAblegen(0, 1, QStringLiteral("<5>"));
        z->LeistungAblegen(0, 7, QStringLiteral("<4>"));
        QStringList gefragt;
        QList<Lauf::Antwort> antworten = f.antworten;
        Laufen(*z, {f.schluessel}, [&](const Lauf::Kennungskonflikt& k) {
            const std::shared_ptr<Schueler> inhaber =
                k.NeuerSchueler ? KUVRADaten::alleSchueler->Zeigen(k.Position) : k.Inhaber;
            gefragt << QStringLiteral("%1:%2 %3")
                           .arg(k.NeuerSchueler ? "N" : "U", inhaber->Basis->Name, k.Betroffen->Basis->Name);
            return antworten.isEmpty() ? Lauf::Antwort {} : antworten.takeFirst();
        });
        EXPECT_EQ(gefragt.join(QLatin1Char(',')), QLatin1String(f.gefragt));
        EXPECT_EQ(Liste(), QString::fromUtf8(f.liste));
        // A dropped record leaves no course place; an imported one has it.
        const std::shared_ptr<Schueler> nina = Gefunden("Neu", "Nina");
        EXPECT_EQ(kurs->Schueler->Ausgeben(),
                  nina && QLatin1String(f.zeilen).contains(QLatin1String("D-GK1"))
                      ? Menge(QString::number(nina->internID)).Ausgeben()
                      : Menge().Ausgeben());
    }
}

TEST_F(SchuelerImportLaufTest, ANewStudentTakesTheShownTargetsAndTheTextModules)
{
    auto texte = std::make_shared<Textdaten>();
    texte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Bemerkung"), QString()));
    texte->Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("AG"), QString()));
    KUVRADaten::Basistexte = texte;
    auto z = Zustand(QStringLiteral("Meier;Anna;Q1.1;Schach;;Anni"));
    z->BausteineAufbauen();
    Zuordnen(*z, {{Z::kZielName, 0}, {Z::kZielVorname, 1}, {Z::kZielEintrittHalbjahr, 2}, {Z::kZielRufname, 5}});
    z->BausteinAblegen(1, QStringLiteral("<3>"));
    z->BausteinAblegen(0, QStringLiteral("<4>"));
    // An unmapped field goes in as the user typed it.
    z->TextSetzen(Z::kZielOrt, QStringLiteral("Münster"));
    Laufen(*z, {Z::SchluesselOhne});
    const std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->Zeigen(1);
    EXPECT_EQ(s->Basis->Ort, QStringLiteral("Münster"));
    EXPECT_EQ(s->Basis->SekIIEintrittJahrgang, 3);
    EXPECT_EQ(s->Basis->Rufname, QStringLiteral("Anni"));
    EXPECT_EQ(s->Basis->Geschlecht, 3) << "without a gender column no gender is given";
    EXPECT_EQ(s->Basis->APOVersion, 27);
    ASSERT_EQ(s->TextBausteine->MaxBausteine(), 1);
    EXPECT_TRUE(s->TextBausteine->ZeigeBaustein(0)->Vorhanden) << "an empty cell sets the module present";
    EXPECT_TRUE(s->TextBausteine->ZeigeBaustein(0)->derText.isEmpty());
    EXPECT_EQ(s->TextBausteine->ZeigeBaustein(1)->derText, QStringLiteral("Schach"));
}

TEST_F(SchuelerImportLaufTest, LanguageRowsFollowTheirCaptions)
{
    const struct
    {
        const char* fach;
        const char* von;
        const char* bis;
        const char* note;
        const char* erwartet; // subject:from-to:grade, or nothing
        QStringList abgelehnt;
    } faelle[] = {
        {"E - Englisch", "Klasse 5", "bis", "2", "E:5-5:2", {}},
        {"Fach", "Klasse 5", "bis", "2", "", {}},
        {"F - Französisch",
         "Klasse 11",
         "Klasse 9",
         "3",
         "F:0-9:3",
         {"von Klasse »11« (F, Sek I) ist keine Klasse (1 bis 10) und wurde nicht übernommen"}},
        {"L - Latein",
         "Klasse x",
         "bis",
         "Note",
         "L:0-0:",
         {"von Klasse »x« (L, Sek I) ist keine Klasse (1 bis 10) und wurde nicht übernommen"}},
        {"E - Englisch",
         "Klasse -3",
         "Klasse 7a",
         "2",
         "E:0-0:2",
         {"von Klasse »-3« (E, Sek I) ist keine Klasse (1 bis 10) und wurde nicht übernommen",
          "bis Klasse »7a« (E, Sek I) ist keine Klasse (1 bis 10) und wurde nicht übernommen"}},
        // "Klasse " is the caption of an empty cell: nothing to read.
        {"E - Englisch", "Klasse ", "Klasse 6", "2", "E:0-6:2", {}},
        // A language that is not entered names nothing of its row.
        {"M - Mathematik", "Klasse 11", "bis", "1", "", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fach);
        Schueler s(27);
        Zellenbuch buch;
        Lauf::FachEintragen(s, QString::fromUtf8(f.fach), QString::fromUtf8(f.von), QString::fromUtf8(f.bis),
                            QLatin1String(f.note), buch, 1);
        const QStringList abgelehnt = buch.Saetze();
        QString ist;
        if (const SprachKursPtr k = s.Basis->Sprachen->ZeigeSprache(1))
            ist = QStringLiteral("%1:%2-%3:%4").arg(k->Fach).arg(k->SIVon).arg(k->SIBis).arg(k->Noten.value(0));
        EXPECT_EQ(ist, QLatin1String(f.erwartet));
        EXPECT_EQ(abgelehnt, f.abgelehnt);
    }
}

TEST_F(SchuelerImportLaufTest, ARunWithNothingToEnterIsNotStarted)
{
    for (const char* inhalt : {"", "Name;Vorname"}) {
        auto z = Zustand(QLatin1String(inhalt));
        Lauf lauf(*z, {Z::SchluesselOhne, true});
        EXPECT_TRUE(lauf.NichtsZuTun()) << inhalt;
    }
    auto z = Zustand(QStringLiteral("Name"));
    EXPECT_FALSE(Lauf(*z, {Z::SchluesselOhne}).NichtsZuTun()) << "one line, imported";
    // Without the heading line the count starts at the second line.
    auto drei = Zustand(QStringLiteral("Name\nA\nB"));
    Zuordnen(*drei, {{Z::kZielName, 0}});
    Lauf ohneErste(*drei, {Z::SchluesselOhne, true});
    EXPECT_EQ(ohneErste.ErsteZeile(), 1);
    EXPECT_EQ(ohneErste.Importzahl(), QStringLiteral("0 von 2 Datensätzen importiert"));
    EXPECT_EQ(ohneErste.BisZumEnde(), Auftrag::Ende::Fertig);
    EXPECT_EQ(ohneErste.Importzahl(), QStringLiteral("2 von 2 Datensätzen importiert"));
}

TEST_F(SchuelerImportLaufTest, AStoppedRunAnnouncesWhatItStored)
{
    auto z = Zustand(QStringLiteral("A;a\nB;b\nC;c"));
    Zuordnen(*z, {{Z::kZielName, 0}, {Z::kZielVorname, 1}});
    Lauf lauf(*z, {Z::SchluesselOhne});
    ASSERT_TRUE(lauf.NaechsteScheibe());
    lauf.Abbrechen();
    EXPECT_FALSE(lauf.NaechsteScheibe());
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 1);
    ASSERT_EQ(zEmpfaenger->Meldungen.size(), 1);
    EXPECT_EQ(Menge(zEmpfaenger->Meldungen[0]).Anzahl(), 1);
}

// The count before a run: a record finds the student of an earlier record of
// the file with its key, updates do not count, and without a key every record
// is new. A run that gets past the limit all the same (the look-up found a
// student that went away meanwhile) ends as failed with the reason, before
// the document holds more than it can save.
TEST_F(SchuelerImportLaufTest, NewStudentsAreCountedAgainstTheDocumentsLimit)
{
    SchuelerlisteFuellen(Schuelerliste::kHoechstzahl - 3);
    Vorhanden("Meier", "Anna", "01.02.2008", "K1");
    // A blank line makes nobody.
    auto z = Zustand(QStringLiteral("Meier;Anna;01.02.2008;K1\nNeu;Nina;01.01.2008;K2\nneu;NINA;01.01.2008;K2\n"
                                    ";;;\nNeu;Nora;01.01.2008;K3"));
    Zuordnen(*z, {{Z::kZielName, 0}, {Z::kZielVorname, 1}, {Z::kZielGeburtsdatum, 2}, {Z::kZielKennung, 3}});
    ASSERT_EQ(KUVRADaten::alleSchueler->FreiePlaetze(), 2);
    const struct
    {
        Lauf::Optionen optionen;
        bool zuViele;
    } faelle[] = {
        {{Z::SchluesselKomplett}, false},
        {{Z::SchluesselName}, false},
        {{Z::SchluesselKennung}, false},
        {{Z::SchluesselOhne}, true},
        {{Z::SchluesselOhne, true}, true},
        {{Z::SchluesselKomplett, false, true}, false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Lauf(*z, f.optionen).ZuVieleNeue(), f.zuViele) << f.optionen.Schluessel;
    auto zwei = Zustand(QStringLiteral("Neu;Nina;;\n;;;\n\nNeu;Nora;;"));
    Zuordnen(*zwei, {{Z::kZielName, 0}, {Z::kZielVorname, 1}});
    EXPECT_FALSE(Lauf(*zwei, {Z::SchluesselOhne}).ZuVieleNeue()) << "two records without a key, and blank lines";
    // One more student in the document, and the same file passes the limit.
    Vorhanden("Zorn", "Uwe", "", "");
    EXPECT_TRUE(Lauf(*z, {Z::SchluesselKomplett}).ZuVieleNeue());
    EXPECT_FALSE(Lauf(*z, {Z::SchluesselKomplett, false, true}).ZuVieleNeue()) << "no new students";

    // The run itself stops at the limit.
    Lauf lauf(*z, {Z::SchluesselOhne});
    EXPECT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fehler);
    EXPECT_EQ(lauf.Fehlertext(), Schuelerliste::VollText());
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), Schuelerliste::kHoechstzahl);
    EXPECT_EQ(Schuelerliste::VollText(),
              QStringLiteral("Das Dokument enthält bereits 32.767 Schülerinnen und Schüler; mehr kann ein Dokument "
                             "nicht aufnehmen."));
}

// A text longer than the document keeps is cut where it enters, at a whole
// character, and the run names the record and the fields.
TEST_F(SchuelerImportLaufTest, TextsLongerThanTheDocumentKeepsAreCutAndNamed)
{
    Vorhanden("Meier", "Anna", "01.02.2008", "K1");
    const QString lang = QString(127, QChar(u'ä')) + QStringLiteral("xy");
    auto z = Zustand(QStringLiteral("Meier;Anna;") + lang + QStringLiteral(";kurz\nNeu;Nina;Weg 1;") + lang +
                     QLatin1Char(';') + QString(40000, QLatin1Char('n')));
    Zuordnen(*z, {{Z::kZielName, 0}, {Z::kZielVorname, 1}, {Z::kZielStrasse, 2}, {Z::kZielOrt, 3}, {Z::kZielMerkmal, 4}});
    Lauf lauf(*z, {Z::SchluesselName});
    ASSERT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig);
    EXPECT_EQ(lauf.Gekuerzt(), (QStringList {"Zeile 1: Straße", "Zeile 2: Ort, Notizen"}));
    const std::shared_ptr<Schueler> meier = Gefunden("Meier", "Anna");
    ASSERT_TRUE(meier);
    // 127 umlauts are 254 bytes: the "x" fits, the "y" does not.
    EXPECT_EQ(meier->Basis->Strasse, QString(127, QChar(u'ä')) + QLatin1Char('x'));
    EXPECT_EQ(meier->Basis->Ort, QStringLiteral("kurz"));
    const std::shared_ptr<Schueler> nina = Gefunden("Neu", "Nina");
    ASSERT_TRUE(nina);
    EXPECT_EQ(nina->Basis->Ort.toUtf8().size(), 255);
    EXPECT_EQ(nina->Basis->Merkmal.size(), 32767);
}

// A remark of a performance row longer than the document keeps of a course's
// remark (255 bytes) is cut at a whole character where it enters, and the run
// names it with the subject and the half-year of its course, behind the
// personal data of the same record; a remark that fits is not named.
TEST_F(SchuelerImportLaufTest, ARemarkLongerThanTheDocumentKeepsIsCutAndNamedWithItsCourse)
{
    const QString lang = QString(127, QChar(u'ä')) + QStringLiteral("xy");
    const QString passt = QString(255, QLatin1Char('p'));
    auto z = Zustand(QStringLiteral("Meier;Anna;3;D;") + lang + QStringLiteral(";Weg\nMeier;Anna;4;E;") + passt +
                     QStringLiteral(";Weg\nNeu;Nina;1;D;") + lang + QLatin1Char(';') + QString(300, QLatin1Char('s')));
    Zuordnen(*z, {{Z::kZielName, 0}, {Z::kZielVorname, 1}, {Z::kZielStrasse, 5}});
    // Columns: Halbjahr, Fach, Hinweis.
    for (const auto& [spalte, quelle] : {std::pair {0, 2}, {1, 3}, {8, 4}})
        z->LeistungAblegen(0, spalte, QStringLiteral("<%1>").arg(quelle));
    Lauf lauf(*z, {Z::SchluesselName});
    ASSERT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig) << lauf.Fehlertext().toStdString();
    EXPECT_EQ(lauf.Gekuerzt(), (QStringList {"Zeile 1: Hinweis (D, Q1.1)", "Zeile 3: Straße, Hinweis (D, EF.1)"}));
    const std::shared_ptr<Schueler> meier = Gefunden("Meier", "Anna");
    ASSERT_TRUE(meier);
    // 127 umlauts are 254 bytes: the "x" fits, the "y" does not.
    EXPECT_EQ(meier->LiefereKurs(QStringLiteral("D"), 3)->ZusatzInfo, QString(127, QChar(u'ä')) + QLatin1Char('x'));
    EXPECT_EQ(meier->LiefereKurs(QStringLiteral("E"), 4)->ZusatzInfo, passt);
    const std::shared_ptr<Schueler> nina = Gefunden("Neu", "Nina");
    ASSERT_TRUE(nina);
    EXPECT_EQ(nina->LiefereKurs(QStringLiteral("D"), 1)->ZusatzInfo.toUtf8().size(), 255);
}

// A grade or an additional grade of a performance row is entered only when the
// half-year's grade system has it. Any other text leaves the course's grade as
// it was, and the run names it in the record's line of the faults, behind
// what that line misses of the mapping, with its column, subject, half-year
// and the grade system's range; a long text is quoted by its beginning.
TEST_F(SchuelerImportLaufTest, GradesThatAreNoneOfTheHalfYearsGradeSystemAreNotEnteredAndNamed)
{
    KUVRADaten::BasisZusatzNoten->Anfuegen(
        std::make_shared<ZusatzNote>(QStringLiteral("Z1"), QStringLiteral("Klausur")));
    // Columns: Name, Halbjahr, Fach, Note, Klausur, Ort.
    const auto zuordnen = [](Z& z) {
        Zuordnen(z, {{Z::kZielName, 0}, {Z::kZielOrt, 5}});
        for (const auto& [spalte, quelle] : {std::pair {0, 1}, {1, 2}, {3, 3}, {8, 4}})
            z.LeistungAblegen(0, spalte, QStringLiteral("<%1>").arg(quelle));
    };
    const QString lang(300, QLatin1Char('n'));
    const struct
    {
        QString zeile;
        const char* note;
        const char* klausur;
    } faelle[] = {
        {QStringLiteral("A;3;D;12;13;Ort"), "12", "13"},
        {QStringLiteral("B;3;D;09;;Ort"), "9", "10"},
        {QStringLiteral("C;3;D;sehr gut;x;Ort"), "11", "10"},
        {QStringLiteral("D;3;D;") + lang + QStringLiteral(";7;Ort"), "11", "7"},
        {QStringLiteral("E;3;D;x"), "11", "10"},
        {QStringLiteral("F;3;D"), "11", "10"},
        {QStringLiteral("G;3;D;15;y;Ort"), "15", "10"},
        {QStringLiteral("H;3;D;;;Ort"), "11", "10"},
    };
    // Every student has the course with a grade and a "Klausur" grade first,
    // from grades that the grade system (0 to 15) has.
    QStringList erste;
    QStringList zweite;
    for (const auto& f : faelle) {
        erste << f.zeile.left(1) + QStringLiteral(";3;D;11;10;Ort");
        zweite << f.zeile;
    }
    const QStringList maengel = Nacheinander(erste, zweite, zuordnen);
    const QString keine = QStringLiteral(" (D, Q1.1) ist keine Note dieses Halbjahres (0 bis 15 oder 0 bis 15 Punkte) "
                                         "und wurde nicht übernommen");
    EXPECT_EQ(
        maengel,
        (QStringList {QStringLiteral("Zeile 3: Note »sehr gut«") + keine + QStringLiteral("; Klausur »x«") + keine,
                      QStringLiteral("Zeile 4: Note »") + QString(40, QLatin1Char('n')) + QStringLiteral("…«") + keine,
                      QStringLiteral("Zeile 5: 4 von 6 Feldern; Note »x«") + keine,
                      QStringLiteral("Zeile 6: 3 von 6 Feldern"), QStringLiteral("Zeile 7: Klausur »y«") + keine}));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile.left(50).toStdString());
        const qint64 p = KUVRADaten::alleSchueler->LiefereNummerbyNamenSchluessel(f.zeile.left(1), QString());
        ASSERT_GT(p, 0);
        const KursPtr kurs = KUVRADaten::alleSchueler->Zeigen(p)->LiefereKurs(QStringLiteral("D"), 3);
        ASSERT_TRUE(kurs && kurs->ZusatzNoten && kurs->ZusatzNoten->ZeigeZusatzNote(0));
        EXPECT_EQ(kurs->Note, QLatin1String(f.note));
        EXPECT_EQ(kurs->ZusatzNoten->ZeigeZusatzNote(0)->Note, QLatin1String(f.klausur));
    }
}

// A language row's grade is entered only when the lower stage's grade system
// has it (the grades the student window's languages tab offers). Any other
// text leaves the language without a grade, or with the one it had, and the
// run names it in its record's line with the row's language and the system's
// range, beside a refused course grade of the same record: one line a
// record, so that the count of the records stays true.
TEST_F(SchuelerImportLaufTest, LanguageGradesThatAreNoneOfTheLowerStageAreNotEnteredAndNamed)
{
    const std::shared_ptr<Schueler> g = Vorhanden("G", "", "", "");
    if (!g->Basis->Sprachen)
        g->Basis->Sprachen = std::make_shared<Fremdsprachen>();
    auto franzoesisch = std::make_shared<SprachKurs>(QStringLiteral("F"));
    franzoesisch->SetzeSINote(QStringLiteral("3"));
    g->Basis->Sprachen->Anfuegen(franzoesisch);
    // Columns: Name, Sprache, ab, Note, Sprache, Note, Halbjahr, Fach, Note.
    const struct
    {
        const char* zeile;
        const char* franzoesisch; // the grade; nullptr: no French
        const char* englisch;
    } faelle[] = {
        {"A;F;6;2;E;1;;;", "2", "1"},
        {"B;F;6;2-;E;;;;", "", ""},
        {"C;F;6;gut;E;sehr gut;;;", "", ""},
        {"D;F;6;;;;;;", "", nullptr},
        {"E;;6;2-;E;2;;;", nullptr, "2"},
        {"G;F;6;x;;;3;D;sehr gut", "3", nullptr},
    };
    QStringList zeilen;
    for (const auto& f : faelle)
        zeilen << QString::fromUtf8(f.zeile);
    auto z = Zustand(zeilen.join(QLatin1Char('\n')));
    Zuordnen(*z, {{Z::kZielName, 0}});
    z->SpracheAblegen(Z::SatzFach, 1, QStringLiteral("<1>"));
    z->SpracheAblegen(Z::SatzVon, 1, QStringLiteral("<2>"));
    z->SpracheAblegen(Z::SatzNote, 1, QStringLiteral("<3>"));
    z->SpracheAblegen(Z::SatzFach, 2, QStringLiteral("<4>"));
    z->SpracheAblegen(Z::SatzNote, 2, QStringLiteral("<5>"));
    for (const auto& [spalte, quelle] : {std::pair {0, 6}, {1, 7}, {3, 8}})
        z->LeistungAblegen(0, spalte, QStringLiteral("<%1>").arg(quelle));
    Lauf lauf(*z, {Z::SchluesselName});
    ASSERT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig) << lauf.Fehlertext().toStdString();
    const auto keine = [](const char* note, const char* fach) {
        return QStringLiteral("Note »%1« (%2, Sek I) ist keine Note der Sekundarstufe I (1 bis 6) und wurde nicht "
                              "übernommen")
            .arg(QString::fromUtf8(note), QLatin1String(fach));
    };
    EXPECT_EQ(
        lauf.Maengel(),
        (QStringList {QStringLiteral("Zeile 2: ") + keine("2-", "F"),
                      QStringLiteral("Zeile 3: ") + keine("gut", "F") + QStringLiteral("; ") + keine("sehr gut", "E"),
                      QStringLiteral("Zeile 5: Fremdsprache 1 nennt keine Sprache; nicht übernommen: von "
                                     "Klasse »6«, Note »2-«"),
                      QStringLiteral("Zeile 6: ") + keine("x", "F") +
                          QStringLiteral("; Note »sehr gut« (D, Q1.1) ist keine Note dieses Halbjahres (0 bis "
                                         "15 oder 0 bis 15 Punkte) und wurde nicht übernommen")}));
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 6);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const std::shared_ptr<Schueler> s = Gefunden(QString::fromUtf8(f.zeile).left(1), QString());
        ASSERT_TRUE(s && s->Basis->Sprachen);
        for (const auto& [fach, note] : {std::pair {"F", f.franzoesisch}, std::pair {"E", f.englisch}}) {
            const SprachKursPtr sprache = s->Basis->Sprachen->FindeSprache(QLatin1String(fach));
            ASSERT_EQ(sprache != nullptr, note != nullptr) << fach;
            if (sprache) {
                EXPECT_EQ(sprache->SINote(), QLatin1String(note)) << fach;
            }
        }
    }
}

// The text of a mapped text module longer than the document keeps of a
// student's text (32767 bytes) is cut at a whole character where it enters,
// and the run names it with the module, behind the other fields of the
// record; a text that just fits is not named.
TEST_F(SchuelerImportLaufTest, ATextModuleLongerThanTheDocumentKeepsIsCutAndNamedWithTheModule)
{
    auto texte = std::make_shared<Textdaten>();
    texte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Praktikum"), QString()));
    texte->Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("AG"), QString()));
    KUVRADaten::Basistexte = texte;
    const QString passt(32767, QLatin1Char('p'));
    // 16383 umlauts are 32766 bytes: the "x" fits, the "y" does not.
    const QString umlaute = QString(16383, QChar(u'ä')) + QStringLiteral("xy");
    const QString lang(40000, QLatin1Char('l'));
    auto z = Zustand(QStringLiteral("A;") + passt + QStringLiteral(";Schach;Bonn\nB;") + umlaute +
                     QStringLiteral(";Schach;Bonn\nC;") + lang + QLatin1Char(';') + lang + QLatin1Char(';') +
                     QString(256, QLatin1Char('o')));
    z->BausteineAufbauen();
    Zuordnen(*z, {{Z::kZielName, 0}, {Z::kZielOrt, 3}});
    z->BausteinAblegen(0, QStringLiteral("<1>"));
    z->BausteinAblegen(1, QStringLiteral("<2>"));
    Lauf lauf(*z, {Z::SchluesselOhne});
    ASSERT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig) << lauf.Fehlertext().toStdString();
    EXPECT_EQ(lauf.Gekuerzt(),
              (QStringList {"Zeile 2: Text »Praktikum«", "Zeile 3: Ort, Text »Praktikum«, Text »AG«"}));
    const auto text = [](const char* name, qint64 modul) {
        const qint64 p = KUVRADaten::alleSchueler->LiefereNummerbyNamenSchluessel(QLatin1String(name), QString());
        return p > 0 ? KUVRADaten::alleSchueler->Zeigen(p)->TextBausteine->ZeigeBaustein(modul)->derText : QString();
    };
    EXPECT_EQ(text("A", 0), passt);
    EXPECT_EQ(text("B", 0), QString(16383, QChar(u'ä')) + QLatin1Char('x'));
    EXPECT_EQ(text("C", 0), lang.left(32767));
    EXPECT_EQ(text("C", 1), lang.left(32767));
    EXPECT_EQ(text("B", 1), QStringLiteral("Schach"));
}

// Absences of a performance row are entered only as hours a course stores
// (0 to 32767): any other number leaves the course's hours as they were, and
// the run names it in the record's line with its column, subject and
// half-year, so that no later save meets hours it cannot write.
TEST_F(SchuelerImportLaufTest, AbsencesBeyondWhatACourseStoresAreNotEnteredAndNamed)
{
    // Columns: Name, Halbjahr, Fach, Fehlstd, Fehl(unent), Ort.
    const auto zuordnen = [](Z& z) {
        Zuordnen(z, {{Z::kZielName, 0}, {Z::kZielOrt, 5}});
        for (const auto& [spalte, quelle] : {std::pair {0, 1}, {1, 2}, {5, 3}, {6, 4}})
            z.LeistungAblegen(0, spalte, QStringLiteral("<%1>").arg(quelle));
    };
    const struct
    {
        const char* zeile;
        qint64 fehl;
        qint64 unent;
    } faelle[] = {
        {"A;3;D;32767;32767;Ort", 32767, 32767}, {"B;3;D;32768;3;Ort", 10, 3}, {"C;3;D;1000000;;Ort", 10, 2},
        {"D;3;D;12;32768;Ort", 12, 2},           {"E;3;D;-1;-1;Ort", 10, 2},
    };
    // Every student has the course with 10 hours, 2 of them unexcused.
    QStringList erste;
    QStringList zweite;
    for (const auto& f : faelle) {
        erste << QString::fromUtf8(f.zeile).left(1) + QStringLiteral(";3;D;10;2;Ort");
        zweite << QString::fromUtf8(f.zeile);
    }
    const QStringList maengel = Nacheinander(erste, zweite, zuordnen);
    const QString keine =
        QStringLiteral(" (D, Q1.1) ist keine Stundenzahl (0 bis 32767 Stunden) und wurde nicht übernommen");
    EXPECT_EQ(
        maengel,
        (QStringList {QStringLiteral("Zeile 2: Fehlstd »32768«") + keine,
                      QStringLiteral("Zeile 3: Fehlstd »1000000«") + keine,
                      QStringLiteral("Zeile 4: Fehl(unent) »32768«") + keine,
                      QStringLiteral("Zeile 5: Fehlstd »-1«") + keine + QStringLiteral("; Fehl(unent) »-1«") + keine}));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const qint64 p =
            KUVRADaten::alleSchueler->LiefereNummerbyNamenSchluessel(QString::fromUtf8(f.zeile).left(1), QString());
        ASSERT_GT(p, 0);
        const KursPtr kurs = KUVRADaten::alleSchueler->Zeigen(p)->LiefereKurs(QStringLiteral("D"), 3);
        ASSERT_TRUE(kurs);
        EXPECT_EQ(kurs->Fehl, f.fehl);
        EXPECT_EQ(kurs->UnentFehl, f.unent);
    }
}

namespace
{
// The active blocking of Q1.1 in one part-blocking of five blocks, its groups
// admitting the regulation version 27: German in D-GK1 (block 2) and D-GK2
// (block 3), English in E-GK1 (block 3), written French ("[5]") in F-GK1
// (block 4), Latin in L-GK1 (block 5).
BlockungPtr Kursblockung()
{
    auto blockung = std::make_shared<Blockung>(QStringLiteral("Blockung"), 3);
    blockung->Aktuell = true;
    auto teil = std::make_shared<Teilblockung>(QStringLiteral("A"), 3, 5);
    for (const auto& [fach, auswahl, bloecke] : {std::tuple {"D", "", QStringList {"2", "3"}},
                                                 {"E", "", QStringList {"3"}},
                                                 {"F", "[5]", QStringList {"4"}},
                                                 {"L", "", QStringList {"5"}}}) {
        auto gruppe = std::make_shared<Kursgruppe>(
            QLatin1String(fach), QStringLiteral("GK"), QString(), QLatin1String(auswahl),
            std::make_shared<Menge>(QStringLiteral("27")), 3, std::make_shared<Menge>(), teil->Blockzahl);
        gruppe->SetzeBlockAnzahl(1);
        for (const QString& block : bloecke) {
            auto kurs = std::make_shared<KursDaten>(1, gruppe->Fach);
            kurs->Bloecke->Setzen(block);
            gruppe->KursAnfuegen(kurs);
        }
        teil->Kursgruppenliste->Anfuegen(gruppe);
    }
    blockung->TeilBlockungAnfuegen(teil);
    KUVRADaten::alleBlockungen->Anfuegen(blockung);
    return blockung;
}
} // namespace

// A course label of a later import replaces the student's other course of
// that subject's group, in the course and in its blocks, as a move by hand in
// the blocking does, and a course of another subject in its block is left
// and named; a label of a course the student's course path does not take in
// the half-year (the subject not taken, or taken in another kind) places
// him nowhere and is named in his record's line.
TEST_F(SchuelerImportLaufTest, ACourseLabelReplacesTheOtherCourseOfTheGroupAndOneNotTakenIsNamed)
{
    const BlockungPtr blockung = Kursblockung();
    // Columns: Name, Halbjahr, then twice Fach, Kursart, Kurs.
    const auto zuordnen = [](Z& z) {
        Zuordnen(z, {{Z::kZielName, 0}});
        for (qint64 reihe = 0; reihe < 2; ++reihe) {
            const qint64 erste = 2 + 3 * reihe;
            for (const auto& [spalte, quelle] :
                 {std::pair<qint64, qint64> {0, 1}, {1, erste}, {4, erste + 1}, {7, erste + 2}})
                z.LeistungAblegen(reihe, spalte, QStringLiteral("<%1>").arg(quelle));
        }
    };
    const struct
    {
        const char* erste;
        const char* zweite;
        const char* kurse;   // the courses that hold the student afterwards
        const char* bloecke; // the blocks that hold him
    } faelle[] = {
        {"A;3;D;;D-GK1;;;", "A;3;D;;D-GK2;;;", "D-GK2", "3"},
        {"B;3;D;;D-GK1;;;", "B;3;D;;d-gk1;;;", "D-GK1", "2"},
        {"C;3;D;;D-GK1;E;;E-GK1", "C;3;D;;D-GK2;;;", "D-GK2", "3"},
        {"D;3;D;;D-GK1;;;", "D;3;D;;l-gk1;;;", "D-GK1", "2"},
        {"E;3;D;;D-GK1;F;;", "E;3;F;;F-GK1;;;", "D-GK1", "2"},
        {"F;3;D;;;E;;", "F;3;E;;E-GK1;;;", "E-GK1", "3"},
        {"G;3;D;;;;;", "G;3;F;S;F-GK1;;;", "F-GK1", "4"},
    };
    QStringList erste;
    QStringList zweite;
    for (const auto& f : faelle) {
        erste << QLatin1String(f.erste);
        zweite << QLatin1String(f.zweite);
    }
    EXPECT_EQ(Nacheinander(erste, zweite, zuordnen),
              (QStringList {QStringLiteral("Zeile 3: Kurs »D-GK2« (D, Q1.1) liegt in einem Block mit Kurs E-GK1, der "
                                           "dafür verlassen wurde"),
                            QStringLiteral("Zeile 4: Kurs »l-gk1« (L, Q1.1) ist kein Kurs des Faches »D« seiner Zeile "
                                           "und wurde nicht übernommen"),
                            QStringLiteral("Zeile 5: Kurs »F-GK1« (F, Q1.1) passt nicht zur Belegung des Faches in "
                                           "diesem Halbjahr und wurde nicht übernommen")}));
    const TeilblockungPtr teil = blockung->TeilBlockungZeigen(0);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.erste);
        const std::shared_ptr<Schueler> s = Gefunden(QString(QLatin1Char(f.erste[0])), QString());
        ASSERT_TRUE(s);
        const qint64 id = s->internID;
        QStringList kurse;
        blockung->KurseDurchlaufen([&](const Kursgruppe&, KursDaten& kurs, qint64, qint64, qint64) {
            if (kurs.Schueler->Enthalten(id))
                kurse << kurs.Bezeichnung;
        });
        QStringList bloecke;
        for (qint64 b = 1; b <= teil->Blockzahl; ++b)
            if (teil->SchuelerImBlock(b)->Enthalten(id))
                bloecke << QString::number(b);
        EXPECT_EQ(kurse.join(QLatin1Char(',')), QLatin1String(f.kurse));
        EXPECT_EQ(bloecke.join(QLatin1Char(',')), QLatin1String(f.bloecke));
    }
}

// Every cell of a performance row is taken as it says or named in its
// record's line: a subject written by its name or not offered in the
// half-year, a course label that names no course; a subject with blanks
// around it is the subject, and a course label is found in the form the
// windows show too.
TEST_F(SchuelerImportLaufTest, APerformanceRowIsTakenAsItSaysOrNamed)
{
    Kursblockung();
    // Q1.1 offers no Latin.
    KUVRADaten::APODaten->zHalbjahre[3]->erlaubteFaecher = std::make_shared<Menge>(QStringLiteral("D,E,F"));
    // Columns: Name, Halbjahr, Fach, Note, Fehlstd, Kurs.
    const auto zuordnen = [](Z& z) {
        Zuordnen(z, {{Z::kZielName, 0}});
        for (const auto& [spalte, quelle] : {std::pair {0, 1}, {1, 2}, {3, 3}, {5, 4}, {7, 5}})
            z.LeistungAblegen(0, spalte, QStringLiteral("<%1>").arg(quelle));
    };
    const struct
    {
        const char* zeile;
        const char* note; // of D in Q1.1 afterwards
        qint64 fehl;
        const char* kurs; // the course of the blocking that holds the student
        const char* mangel;
    } faelle[] = {
        {"A;3;Deutsch;7;12;", "11", 10, "",
         "Fach »Deutsch« ist kein Fach der Oberstufe (ein Kürzel wie »D«) und wurde mit Halbjahr »3«, Note »7«, "
         "Fehlstd »12« nicht übernommen"},
        {"B;3;D ;7;12;", "7", 12, "", nullptr},
        {"C;3; d;;;D GK 2", "11", 10, "D-GK2", nullptr},
        {"D;3;L;7;;L-GK1", "11", 10, "",
         "Fach »L« wird im Halbjahr Q1.1 nicht angeboten; nicht übernommen: Fach »L«, Note »7«; Kurs »L-GK1« (L, "
         "Q1.1) ist ein "
         "Kurs eines Faches, das in diesem Halbjahr nicht belegt ist, und wurde nicht übernommen"},
        {"E;3;D;;;D-GK9", "11", 10, "",
         "Kurs »D-GK9« (Q1.1) ist kein Kurs der aktuellen Blockung dieses Halbjahres und wurde nicht übernommen"},
        {"F;4;D;;;D-GK1", "11", 10, "",
         "Kurs »D-GK1« (Q1.2) ist kein Kurs: das Halbjahr hat keine aktuelle Blockung und wurde nicht übernommen"},
        {"G;3;D;;;", "11", 10, "", nullptr},
        {"H;3;D;--;;", "11", 10, "",
         "Note »--« (D, Q1.1) ist keine Note und wurde nicht übernommen, der gespeicherte Wert bleibt"},
    };
    QStringList erste;
    QStringList zweite;
    QStringList maengel;
    for (const auto& f : faelle) {
        erste << QString(QLatin1Char(f.zeile[0])) + QStringLiteral(";3;D;11;10;");
        zweite << QString::fromUtf8(f.zeile);
        if (f.mangel)
            maengel << QStringLiteral("Zeile %1: %2").arg(zweite.size()).arg(QString::fromUtf8(f.mangel));
    }
    EXPECT_EQ(Nacheinander(erste, zweite, zuordnen), maengel);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const std::shared_ptr<Schueler> s = Gefunden(QString(QLatin1Char(f.zeile[0])), QString());
        ASSERT_TRUE(s);
        QStringList faecher;
        for (qint64 i = 0; i <= s->Laufbahn->FachdatenMax(); ++i)
            faecher << s->Laufbahn->FachdatenZeigen(i)->Fachkuerzel;
        EXPECT_EQ(faecher.filter(QStringLiteral("D"), Qt::CaseInsensitive), QStringList {"D"}) << "one German";
        EXPECT_FALSE(faecher.contains(QStringLiteral("L"))) << "no row of a subject without a course";
        const KursPtr d = s->LiefereKurs(QStringLiteral("D"), 3);
        EXPECT_EQ(d->Note, QLatin1String(f.note));
        EXPECT_EQ(d->Fehl, f.fehl);
        QStringList kurse;
        KUVRADaten::alleBlockungen->AktuelleBlockung(3)->KurseDurchlaufen(
            [&](const Kursgruppe&, KursDaten& kurs, qint64, qint64, qint64) {
                if (kurs.Schueler->Enthalten(s->internID))
                    kurse << kurs.Bezeichnung;
            });
        EXPECT_EQ(kurse.join(QLatin1Char(',')), QLatin1String(f.kurs));
    }
}

// For a student a run updates, an empty cell leaves the field as stored, in
// every column: the personal data, the gender, the dates, a language's
// grade, a text module. A new student gets the defaults.
TEST_F(SchuelerImportLaufTest, AnEmptyCellLeavesWhatIsStored)
{
    auto texte = std::make_shared<Textdaten>();
    texte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Praktikum"), QString()));
    KUVRADaten::Basistexte = texte;
    const auto zuordnen = [](Z& z) {
        Zuordnen(z,
                 {{Z::kZielName, 0},
                  {Z::kZielGeschlecht, 1},
                  {Z::kZielGeburtsdatum, 2},
                  {Z::kZielOrt, 3},
                  {Z::kZielEintrittDatum, 4},
                  {Z::kZielEintrittHalbjahr, 5},
                  {Z::kZielKennung, 6},
                  {Z::kZielMerkmal, 7}});
        z.SpracheAblegen(Z::SatzFach, 1, QStringLiteral("<8>"));
        z.SpracheAblegen(Z::SatzVon, 1, QStringLiteral("<9>"));
        z.SpracheAblegen(Z::SatzNote, 1, QStringLiteral("<10>"));
        z.BausteineAufbauen();
        z.BausteinAblegen(0, QStringLiteral("<11>"));
    };
    EXPECT_EQ(Nacheinander({"Meier;m;01.02.2008;Köln;01.08.2024;Q1.1;K1;Notiz;F;6;2;Betrieb"}, {"Meier;;;;;;;;F;;  ;"},
                           zuordnen),
              QStringList());
    const std::shared_ptr<Schueler> s = Gefunden("Meier", QString());
    ASSERT_TRUE(s);
    const Basisdaten& b = *s->Basis;
    EXPECT_EQ(b.Geschlecht, 0);
    EXPECT_EQ(b.Geburtstag, QStringLiteral("01.02.2008"));
    EXPECT_EQ(b.Ort, QStringLiteral("Köln"));
    EXPECT_EQ(b.SekIIEintritt, QStringLiteral("01.08.2024"));
    EXPECT_EQ(b.SekIIEintrittJahrgang, 3);
    EXPECT_EQ(s->SchildKennung, QStringLiteral("K1"));
    EXPECT_EQ(b.Merkmal, QStringLiteral("Notiz"));
    const SprachKursPtr f = b.Sprachen->FindeSprache(QStringLiteral("F"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->SIVon, 6);
    EXPECT_EQ(f->SINote(), QStringLiteral("2"));
    EXPECT_EQ(s->TextBausteine->ZeigeBaustein(0)->derText, QStringLiteral("Betrieb"));

    // A new student of empty cells has what a new student has.
    auto z = Zustand(QStringLiteral("Neu;;;;;;;;;;;"));
    zuordnen(*z);
    Laufen(*z, {Z::SchluesselOhne});
    const std::shared_ptr<Schueler> neu = Gefunden("Neu", QString());
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->Basis->Geschlecht, 3) << "ohne Angabe";
    EXPECT_EQ(neu->Basis->Geburtstag, QString());
    EXPECT_EQ(neu->Basis->SekIIEintrittJahrgang, 1);
}

// The count is of the records entered into a student; a record that makes
// nobody (new students not imported, a birth date of the key that is no
// date, or none where her name is stored with one) is counted apart and
// named in its line. A date of the key written year-month-day finds the
// student born on that day.
TEST_F(SchuelerImportLaufTest, TheCountIsOfTheRecordsEnteredAndARecordOfAnUnreadableKeyMakesNobody)
{
    Vorhanden("Krüger", "Kai", "23.11.2009", "");
    auto z = Zustand(
        QStringLiteral("Krüger;Kai;2009-11-23;5\nNeu;Nina;01.01.2009;3\nKrüger;Kai;2009-13-23;4\nKrüger;Kai;;6"));
    Zuordnen(*z, {{Z::kZielName, 0}, {Z::kZielVorname, 1}, {Z::kZielGeburtsdatum, 2}, {Z::kZielOrt, 3}});
    for (const bool neueNicht : {true, false}) {
        SCOPED_TRACE(neueNicht);
        Lauf lauf(*z, {Z::SchluesselKomplett, false, neueNicht});
        QStringList zaehler;
        QObject::connect(&lauf, &Lauf::Gezaehlt, [&] { zaehler << lauf.Importzahl(); });
        ASSERT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig);
        const QString unlesbar =
            QStringLiteral("Zeile 3: Geburtsdatum »2009-13-23« des Schlüssels ist kein Datum, so dass der Datensatz "
                           "niemandem zugeordnet werden kann; der Datensatz wurde nicht importiert");
        const QString ohneDatum =
            QStringLiteral("Zeile 4: Geburtsdatum des Schlüssels ist leer, und Krüger, Kai ist mit Geburtsdatum "
                           "gespeichert, so dass der Datensatz niemandem zugeordnet werden kann; der Datensatz wurde "
                           "nicht importiert");
        if (neueNicht) {
            EXPECT_EQ(
                zaehler,
                (QStringList {"1 von 4 Datensätzen importiert", "1 von 4 Datensätzen importiert, 1 nicht importiert",
                              "1 von 4 Datensätzen importiert, 2 nicht importiert",
                              "1 von 4 Datensätzen importiert, 3 nicht importiert"}));
            EXPECT_EQ(lauf.Maengel(),
                      (QStringList {"Zeile 2: niemand hat seinen Schlüssel, und neue Schüler*innen "
                                    "werden nicht importiert; der Datensatz wurde nicht importiert",
                                    unlesbar, ohneDatum}));
            EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 1);
        } else {
            EXPECT_EQ(zaehler.last(), QStringLiteral("2 von 4 Datensätzen importiert, 2 nicht importiert"));
            EXPECT_EQ(lauf.Maengel(), (QStringList {unlesbar, ohneDatum}));
            EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 2);
        }
        EXPECT_EQ(Gefunden("Krüger", "Kai")->Basis->Ort, QStringLiteral("5")) << "the ISO date found her";
    }
}

// A record enters each course, each course group and each language once: a
// later performance row of the same subject and half-year, a later label of
// another course of the same group, or a later language row of the same
// language would replace what the earlier cells entered, so it enters
// nothing and is named. Rows of one subject in two half-years both enter.
TEST_F(SchuelerImportLaufTest, ARecordEntersEachCourseGroupAndLanguageOnce)
{
    Kursblockung();
    auto z = Zustand(QStringLiteral("A;3;D;10;D-GK1;3;d ;12;D-GK2;E;5;E;7\n"
                                    "B;3;D;10;D-GK1;3;E;11;D GK 2;;;;\n"
                                    "C;3;D;10;D-GK1;4;D;12;;;;;"));
    Zuordnen(*z, {{Z::kZielName, 0}});
    // Two rows of Halbjahr, Fach, Note, Kurs; two languages with their start classes.
    for (const auto& [zeile, spalte, quelle] :
         {std::tuple {0, 0, 1}, {0, 1, 2}, {0, 3, 3}, {0, 7, 4}, {1, 0, 5}, {1, 1, 6}, {1, 3, 7}, {1, 7, 8}})
        z->LeistungAblegen(zeile, spalte, QStringLiteral("<%1>").arg(quelle));
    for (const auto& [satz, reihe, quelle] :
         {std::tuple {Z::SatzFach, 1, 9}, {Z::SatzVon, 1, 10}, {Z::SatzFach, 2, 11}, {Z::SatzVon, 2, 12}})
        z->SpracheAblegen(satz, reihe, QStringLiteral("<%1>").arg(quelle));
    Lauf lauf(*z, {Z::SchluesselOhne});
    ASSERT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig);
    EXPECT_EQ(lauf.Maengel(),
              (QStringList {"Zeile 1: Fremdsprache 2 nennt »E« wie schon Fremdsprache 1; nicht übernommen: "
                            "Fremdsprache »E«, von Klasse »7«; Leistungsdaten 2 nennen Fach »D« im Halbjahr Q1.1 wie "
                            "schon Leistungsdaten 1; nicht übernommen: Halbjahr »3«, Fach »d «, Note »12«, Kurs "
                            "»D-GK2«",
                            "Zeile 2: Kurs »D GK 2« (D, Q1.1) ist kein Kurs des Faches »E« seiner Zeile und wurde "
                            "nicht übernommen"}));
    const struct
    {
        const char* name;
        const char* q11; // D in Q1.1
        const char* q12; // D in Q1.2
        const char* e;   // E in Q1.1
        qint64 englischVon;
    } faelle[] = {{"A", "10", "", "", 5}, {"B", "10", "", "11", 0}, {"C", "10", "12", "", 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::shared_ptr<Schueler> s = Gefunden(QLatin1String(f.name), QString());
        ASSERT_TRUE(s);
        const auto note = [&](const char* fach, qint64 h) {
            const KursPtr kurs = s->LiefereKurs(QLatin1String(fach), h);
            return kurs && kurs->vorhanden ? kurs->Note : QString();
        };
        EXPECT_EQ(note("D", 3), QLatin1String(f.q11));
        EXPECT_EQ(note("D", 4), QLatin1String(f.q12));
        EXPECT_EQ(note("E", 3), QLatin1String(f.e));
        const SprachKursPtr englisch =
            s->Basis->Sprachen ? s->Basis->Sprachen->FindeSprache(QStringLiteral("E")) : nullptr;
        EXPECT_EQ(englisch ? englisch->SIVon : 0, f.englischVon);
        QStringList kurse;
        KUVRADaten::alleBlockungen->AktuelleBlockung(3)->KurseDurchlaufen(
            [&](const Kursgruppe&, KursDaten& kurs, qint64, qint64, qint64) {
                if (kurs.Schueler->Enthalten(s->internID))
                    kurse << kurs.Bezeichnung;
            });
        EXPECT_EQ(kurse, QStringList {"D-GK1"});
    }
}

// A line whose mapped cells give nothing to enter (a blank one, one of
// separators and blanks only as spreadsheets write them after the last row,
// one with a running number or a half-year only) makes nobody, whatever the
// key: it is counted apart and named in its line.
TEST_F(SchuelerImportLaufTest, ALineWithoutAValueToEnterMakesNobody)
{
    for (const qint64 schluessel : {Z::SchluesselOhne, Z::SchluesselName, Z::SchluesselKennung}) {
        SCOPED_TRACE(schluessel);
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        // Columns: Kennung, Name, Ort, a running number not mapped, Halbjahr.
        auto z = Zustand(QStringLiteral("K1;Adler;Köln;1;3\n;;;2;3\n\n ;\u00a0;\t;;\nK2;Berg;;5;"));
        Zuordnen(*z, {{Z::kZielKennung, 0}, {Z::kZielName, 1}, {Z::kZielOrt, 2}});
        z->LeistungAblegen(0, 0, QStringLiteral("<4>"));
        Lauf lauf(*z, {schluessel});
        ASSERT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig);
        EXPECT_EQ(Liste(), QStringLiteral("Adler, =K1 | Berg, =K2"));
        EXPECT_EQ(lauf.Importzahl(), QStringLiteral("2 von 5 Datensätzen importiert, 3 nicht importiert"));
        const QString leer = QStringLiteral(
            "die Zeile hat keinen Wert, der eingetragen werden kann; der Datensatz wurde nicht importiert");
        EXPECT_EQ(lauf.Maengel(),
                  (QStringList {QStringLiteral("Zeile 2: ") + leer, QStringLiteral("Zeile 3: 0 von 5 Feldern; ") + leer,
                                QStringLiteral("Zeile 4: ") + leer}));
    }
}

// A language chosen from a row's subject menu holds for every record while
// no column is mapped to it, with the classes and the grade of the columns
// put on the row; the mapped class columns show each record's class.
TEST_F(SchuelerImportLaufTest, ALanguageChosenInItsMenuHoldsForEveryRecord)
{
    auto z = Zustand(QStringLiteral("A;5;9;2\nB;6;8;3"));
    Zuordnen(*z, {{Z::kZielName, 0}});
    z->SpracheAblegen(Z::SatzVon, 1, QStringLiteral("<1>"));
    z->SpracheAblegen(Z::SatzBis, 1, QStringLiteral("<2>"));
    z->SpracheAblegen(Z::SatzNote, 1, QStringLiteral("<3>"));
    z->SpracheWaehlen(Z::SatzFach, 1, QStringLiteral("E - E-Name"));
    z->SpracheWaehlen(Z::SatzBis, 1, QStringLiteral("Klasse 7"));
    z->SpracheWaehlen(Z::SatzBis, 2, QStringLiteral("Klasse 8"));
    Lauf lauf(*z, {Z::SchluesselOhne});
    ASSERT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig);
    EXPECT_EQ(lauf.Maengel(), QStringList());
    for (const auto& [name, von, bis, note] : {std::tuple {"A", 5, 9, "2"}, {"B", 6, 8, "3"}}) {
        SCOPED_TRACE(name);
        const std::shared_ptr<Schueler> s = Gefunden(QLatin1String(name), QString());
        ASSERT_TRUE(s && s->Basis->Sprachen);
        const SprachKursPtr e = s->Basis->Sprachen->FindeSprache(QStringLiteral("E"));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->SIVon, von);
        EXPECT_EQ(e->SIBis, bis) << "the mapped column, not the class chosen on its button";
        EXPECT_EQ(e->SINote(), QLatin1String(note));
        EXPECT_EQ(s->Basis->Sprachen->Anzahl(), 1) << "row 2 names no language: its chosen class enters nothing";
    }
}

// A grade column is read one way over the whole file, points or grades:
// a tendency says grades, a number beyond 1 to 6 or a leading zero says
// points, and where the column says neither the setting of the half-year's
// phase decides and the run says once how it read the column. A column of
// both forms names its numbers that could be either. One file column over
// rows of two phases is one column per phase.
TEST_F(SchuelerImportLaufTest, AGradeColumnIsReadOneWayOverTheWholeFile)
{
    // The upper stage's grades "1+" (15 points) to "6" (00).
    const auto oberstufe = NotenFixtur::Oberstufe(3);
    for (qint64 h = 1; h <= 6; ++h) {
        KUVRADaten::APODaten->zHalbjahre[size_t(h)]->NotensystemID = oberstufe->ID;
        KUVRADaten::APODaten->zHalbjahre[size_t(h)]->dasNotensystem = oberstufe;
    }
    const QString nachEinstellung =
        QStringLiteral("Spalte 4 (Note) hat in der %1 nur Zahlen, die Punkte wie Noten sein können, und wurde, wie "
                       "die Einstellung »Leistungen anzeigen« es sagt, als %2 gelesen");
    const struct
    {
        const char* fall;
        QStringList noten; // "3:1" is the grade "1" in half-year 3
        bool punkteE, punkteQ;
        QStringList gespeichert;
        QStringList lesarten;
        QStringList maengel;
    } faelle[] = {
        {"grades with tendencies make the 1 a grade", {"3:2+", "3:1", "3:3-"}, true, true, {"2+", "1", "3-"}, {}, {}},
        {"points beyond 6 make the 1 a point", {"3:07", "3:1", "3:15"}, false, false, {"3-", "5-", "1+"}, {}, {}},
        {"a leading zero says points", {"3:05", "3:5"}, false, false, {"4", "4"}, {}, {}},
        {"only 1 to 6 as the settings show points",
         {"3:1", "3:5"},
         false,
         true,
         {"5-", "4"},
         {nachEinstellung.arg("Qualifikationsphase", "Punkte")},
         {}},
        {"only 1 to 6 as the settings show grades",
         {"3:1", "3:5"},
         true,
         false,
         {"1", "5"},
         {nachEinstellung.arg("Qualifikationsphase", "Noten")},
         {}},
        {"both forms: the numbers that could be either are named",
         {"3:2+", "3:1", "3:07"},
         true,
         true,
         {"2+", "", "3-"},
         {},
         {"Zeile 2: Note »1« (D, Q1.1) ist als Punktzahl wie als Note zu lesen, und die Spalte hat Punkte und "
          "Noten und wurde nicht übernommen"}},
        {"one file column in two phases",
         {"1:1", "3:2+", "3:1"},
         false,
         true,
         {"1", "2+", "1"},
         {nachEinstellung.arg("Einführungsphase", "Noten")},
         {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        KUVRADaten::EinstellungProgramm->PunkteEZeigen = f.punkteE;
        KUVRADaten::EinstellungProgramm->PunkteQZeigen = f.punkteQ;
        QStringList zeilen;
        for (qsizetype i = 0; i < f.noten.size(); ++i)
            zeilen << QStringLiteral("S%1;%2;D;%3")
                          .arg(i)
                          .arg(f.noten[i].section(QLatin1Char(':'), 0, 0), f.noten[i].section(QLatin1Char(':'), 1));
        auto z = Zustand(zeilen.join(QLatin1Char('\n')));
        Zuordnen(*z, {{Z::kZielName, 0}});
        for (const auto& [spalte, quelle] : {std::pair {0, 1}, {1, 2}, {3, 3}})
            z->LeistungAblegen(0, spalte, QStringLiteral("<%1>").arg(quelle));
        Lauf lauf(*z, {Z::SchluesselOhne});
        ASSERT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig);
        for (qsizetype i = 0; i < f.noten.size(); ++i) {
            const std::shared_ptr<Schueler> s = Gefunden(QStringLiteral("S%1").arg(i), QString());
            ASSERT_TRUE(s);
            const KursPtr kurs =
                s->LiefereKurs(QStringLiteral("D"), f.noten[i].section(QLatin1Char(':'), 0, 0).toLongLong());
            ASSERT_TRUE(kurs);
            EXPECT_EQ(kurs->Note, f.gespeichert[i]) << i;
        }
        EXPECT_EQ(lauf.Lesarten(), f.lesarten);
        EXPECT_EQ(lauf.Maengel(), f.maengel);
    }
}

// A cell that contradicts another cell of its row, or the stored value it
// belongs with, is named, and what it would change stays as stored: an end
// class below the start class, a course label of another subject than the
// row's. "--" over a stored grade is named, and the grade stays.
TEST_F(SchuelerImportLaufTest, CellsThatContradictTheirRowOrTheStoredValueAreNamed)
{
    const KursDatenPtr deutsch = Blockungskurs(3, QStringLiteral("D"));
    const KursDatenPtr mathe = Blockungskurs(3, QStringLiteral("M"));
    // M is offered in the upper stage for this test.
    for (qint64 h = 1; h <= 6; ++h)
        KUVRADaten::APODaten->zHalbjahre[size_t(h)]->erlaubteFaecher = std::make_shared<Menge>("D,E,F,L,M");
    KUVRADaten::APODaten->APO.front()->APOFaecher = std::make_shared<Menge>("D,E,F,L,M");
    const std::shared_ptr<Schueler> g = Vorhanden("G", "", "", "");
    g->Basis->Sprachen = std::make_shared<Fremdsprachen>();
    auto franzoesisch = std::make_shared<SprachKurs>(QStringLiteral("F"));
    franzoesisch->SetzeSIVon(7);
    franzoesisch->SetzeSIBis(10);
    franzoesisch->SetzeSINote(QStringLiteral("3"));
    g->Basis->Sprachen->Anfuegen(franzoesisch);
    // Columns: Name, Sprache, von, bis, Note, Halbjahr, Fach, Note, Kurs.
    auto z = Zustand(QStringLiteral("G;F;;6;;3;D;9;\n"
                                    "G;F;8;6;--;3;D;--;\n"
                                    "G;F;8;;;3;M;7;D-GK1\n"
                                    "G;F;9;9;;3;D;;D-GK1"));
    Zuordnen(*z, {{Z::kZielName, 0}});
    z->SpracheAblegen(Z::SatzFach, 1, QStringLiteral("<1>"));
    z->SpracheAblegen(Z::SatzVon, 1, QStringLiteral("<2>"));
    z->SpracheAblegen(Z::SatzBis, 1, QStringLiteral("<3>"));
    z->SpracheAblegen(Z::SatzNote, 1, QStringLiteral("<4>"));
    for (const auto& [spalte, quelle] : {std::pair {0, 5}, {1, 6}, {3, 7}, {7, 8}})
        z->LeistungAblegen(0, spalte, QStringLiteral("<%1>").arg(quelle));
    QList<std::tuple<qint64, qint64, QString, QString>> nachSatz;
    Lauf lauf(*z, {Z::SchluesselName});
    QObject::connect(&lauf, &Lauf::Gezaehlt, [&] {
        const std::shared_ptr<Schueler> s = Gefunden(QStringLiteral("G"), QString());
        const SprachKursPtr f = s->Basis->Sprachen->FindeSprache(QStringLiteral("F"));
        const KursPtr d = s->LiefereKurs(QStringLiteral("D"), 3);
        nachSatz.append({f->SIVon, f->SIBis, f->SINote(), d ? d->Note : QString()});
    });
    ASSERT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig);
    using T = std::tuple<qint64, qint64, QString, QString>;
    EXPECT_EQ(nachSatz, (QList<T> {T {7, 10, "3", "9"}, T {7, 10, "3", "9"}, T {8, 10, "3", "9"}, T {9, 9, "3", "9"}}));
    EXPECT_EQ(lauf.Maengel(),
              (QStringList {
                  "Zeile 1: bis Klasse »6« (F, Sek I) widerspricht der gespeicherten Klasse (bis Klasse 6 liegt vor "
                  "von Klasse 7) und wurde nicht übernommen",
                  "Zeile 2: von Klasse »8« (F, Sek I) widerspricht der anderen Klasse der Zeile (bis Klasse 6 liegt "
                  "vor von Klasse 8) und wurde nicht übernommen; bis Klasse »6« (F, Sek I) widerspricht der anderen "
                  "Klasse der Zeile (bis Klasse 6 liegt vor von Klasse 8) und wurde nicht übernommen; Note »--« (F, "
                  "Sek I) ist keine Note und wurde nicht übernommen, der gespeicherte Wert bleibt; Note »--« (D, "
                  "Q1.1) ist keine Note und wurde nicht übernommen, der gespeicherte Wert bleibt",
                  "Zeile 3: Kurs »D-GK1« (D, Q1.1) ist kein Kurs des Faches »M« seiner Zeile und wurde nicht "
                  "übernommen"}));
    // Mathematics' row placed her in no German course; German's own row did.
    EXPECT_EQ(deutsch->Schueler->Ausgeben(), Menge(QString::number(g->internID)).Ausgeben());
    EXPECT_TRUE(mathe->Schueler->Leer());
}

// "GK" and "LK", as school exports write the course kind, are no course
// sign of the rule file: over a course that is what they say they are taken
// without a word, and one that contradicts the course is named.
TEST_F(SchuelerImportLaufTest, ACourseKindThatAgreesWithTheCourseIsNotNamed)
{
    // A's German of Q1.1 is an advanced course (marked as Abitur subject 1),
    // B's is none.
    for (const char* name : {"A", "B"}) {
        const std::shared_ptr<Schueler> s = Vorhanden(QLatin1String(name), "", "", "");
        auto deutsch = std::make_shared<FachDaten>(QStringLiteral("D"), std::make_shared<Menge>());
        for (qint64 h = 1; h <= KUVRADaten::APODaten->HalbjahrMax(); ++h) {
            auto kurs = std::make_shared<Kurs>();
            kurs->vorhanden = h == 3;
            if (h == 3 && name[0] == 'A')
                kurs->Markierung->Einfuegen(1);
            deutsch->KursEintragen(h, kurs);
        }
        s->Laufbahn->FachdatenEinfuegen(deutsch);
    }
    // Columns: Name, Halbjahr, Fach, Kursart.
    auto z = Zustand(QStringLiteral("A;3;D;LK\nB;3;D;GK\nA;3;D;gk\nB;3;D;LK\nB;3;D; gk "));
    Zuordnen(*z, {{Z::kZielName, 0}});
    for (const auto& [spalte, quelle] : {std::pair {0, 1}, {1, 2}, {4, 3}})
        z->LeistungAblegen(0, spalte, QStringLiteral("<%1>").arg(quelle));
    Lauf lauf(*z, {Z::SchluesselName});
    ASSERT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig);
    EXPECT_TRUE(Gefunden(QStringLiteral("A"), QString())->LiefereKurs(QStringLiteral("D"), 3)->IstLK());
    EXPECT_FALSE(Gefunden(QStringLiteral("B"), QString())->LiefereKurs(QStringLiteral("D"), 3)->IstLK());
    EXPECT_EQ(lauf.Maengel(),
              (QStringList {"Zeile 3: Kursart »gk« (D, Q1.1) ist nicht die Kursart des Kurses: er ist ein "
                            "Leistungskurs (Abiturfach 1 oder 2), und wurde nicht übernommen",
                            "Zeile 4: Kursart »LK« (D, Q1.1) ist nicht die Kursart des Kurses: er ist kein "
                            "Leistungskurs (Abiturfach 1 oder 2), und wurde nicht übernommen"}));
}

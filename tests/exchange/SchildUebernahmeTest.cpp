#include "SchildFixtur.h"

#include "document/Schuelerliste.h"
#include "exchange/SchildUebernahme.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "student/Basisdaten.h"
#include "student/Geschlechter.h"
#include "student/Schueler.h"
#include "support/Nachrichtenprotokoll.h"

#include <stdexcept>

using SchildFixtur::Basiszeile;
using SchildFixtur::Zusatzzeile;

namespace
{
// The students of the document in list order, as "Name, Vornamen".
QStringList Liste()
{
    QStringList namen;
    for (qint64 p = 1; p <= KUVRADaten::alleSchueler->AnzahlSchueler(); ++p) {
        const auto s = KUVRADaten::alleSchueler->Zeigen(p);
        namen << s->Basis->Name + QStringLiteral(", ") + s->Basis->Vornamen;
    }
    return namen;
}

class SchildUebernahmeTest : public SchildTest
{
protected:
    void SetUp() override
    {
        SchildTest::SetUp();
        // The new students follow the first regulation version of the rule file.
        auto apo = std::make_shared<APODatei>();
        auto version = std::make_shared<APOGost>();
        version->APOVersion = 4;
        apo->APO.push_back(version);
        KUVRADaten::APODaten = apo;
    }

    // Reads the folder and runs the import to its end over the rows.
    Auftrag::Ende Importieren(const QList<qint64>& zeilen, TextEncoding kodierung = TextEncoding::UTF8)
    {
        if (!zDaten) {
            zDaten = std::make_unique<Schilddaten>();
            zDaten->DatenImportieren();
        }
        SchildUebernahme lauf(*zDaten, zeilen, kodierung);
        const Auftrag::Ende ende = lauf.BisZumEnde();
        lauf.Melden();
        return ende;
    }

    std::unique_ptr<Schilddaten> zDaten;
    Protokoll protokoll;
};
} // namespace

TEST_F(SchildUebernahmeTest, JedeGewaehlteZeileWirdEinNeuerSchuelerAnSeinemPlatz)
{
    Basis({Basiszeile(QStringLiteral("Zorn"), QStringLiteral("Uwe"), QStringLiteral("1.1.2005"), QStringLiteral("m"),
                      QStringLiteral("Q1")),
           Basiszeile(QStringLiteral("Adam"), QStringLiteral("Eva"), QStringLiteral("2.2.2005"), QStringLiteral("w"),
                      QStringLiteral("Q1")),
           Basiszeile(QStringLiteral("Adam"), QStringLiteral("Eva"), QStringLiteral("2.2.2005"), QStringLiteral("w"),
                      QStringLiteral("Q1")),
           Basiszeile(QStringLiteral("Nicht"), QStringLiteral("Gewählt"), QString(), QString(), QStringLiteral("Q1"))});
    Protokollfenster fenster(QStringLiteral("A"), protokoll);
    // Rows 0 and 2 are records of one student; row 1 is not selected.
    EXPECT_EQ(Importieren({1, 3, 2, -1, 0}), Auftrag::Ende::Fertig);
    // Each announced at once with the position it had then; the repeated
    // record updates the student the first one made.
    EXPECT_EQ(protokoll.Eintraege,
              (QStringList {"A:MSchuelerGeaendert(0,1)", "A:MSchuelerGeaendert(0,2)", "A:MSchuelerGeaendert(1,1)",
                            "A:MSchuelerGeaendert(0,3)"}));
    EXPECT_EQ(Liste(), (QStringList {"Adam, ", "Nicht, ", "Zorn, "}));
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(rec->Meldungen,
              QStringList {"Der Import wurde erfolgreich beendet: 3 Schüler*innen neu angelegt, 1 aktualisiert."});

    // The same rows again update each student, none comes twice.
    protokoll.Eintraege.clear();
    rec->Meldungen.clear();
    const QString guid = KUVRADaten::alleSchueler->Zeigen(1)->GUID;
    EXPECT_EQ(Importieren({1, 3, 2, -1, 0}), Auftrag::Ende::Fertig);
    EXPECT_EQ(Liste(), (QStringList {"Adam, ", "Nicht, ", "Zorn, "}));
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(1)->GUID, guid);
    EXPECT_EQ(protokoll.Eintraege.size(), 4);
    EXPECT_EQ(rec->Meldungen,
              QStringList {"Der Import wurde erfolgreich beendet: 0 Schüler*innen neu angelegt, 4 aktualisiert."});

    // No row selected, or no row at all: nothing.
    rec->Meldungen.clear();
    EXPECT_EQ(Importieren({-1, -1}), Auftrag::Ende::Fertig);
    EXPECT_EQ(Importieren({}), Auftrag::Ende::Fertig);
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
    EXPECT_EQ(rec->Meldungen,
              QStringList(2, QStringLiteral("Der Import wurde erfolgreich beendet: 0 Schüler*innen neu angelegt, 0 "
                                            "aktualisiert.")));
}

// A student already in the document (surname, first names and birth date
// equal but for letter case) takes the record's personal data and keeps the
// rest; an empty field, an unknown gender or a missing additional record
// keeps its own, and the unknown gender is named after the run.
TEST_F(SchildUebernahmeTest, EinVorhandenerSchuelerWirdAktualisiert)
{
    auto da = std::make_shared<Schueler>();
    da->Basis->Name = QStringLiteral("MÜLLER");
    da->Basis->Vornamen = QStringLiteral("Jan Peter");
    da->Basis->Geburtstag = QStringLiteral("1.2.2005");
    da->Basis->Geschlecht = Geschlechter::divers;
    da->Basis->Geburtsort = QStringLiteral("Bonn");
    da->SchildKennung = QStringLiteral("S7");
    KUVRADaten::alleSchueler->Ersetzen(0, da);
    auto ohneZusatz = std::make_shared<Schueler>();
    ohneZusatz->Basis->Name = QStringLiteral("Berg");
    ohneZusatz->Basis->Geburtstag = QStringLiteral("3.3.2005");
    ohneZusatz->Basis->Geburtsort = QStringLiteral("Aachen");
    ohneZusatz->Basis->PLZ = QStringLiteral("52062");
    ohneZusatz->Basis->Ort = QStringLiteral("Aachen");
    ohneZusatz->Basis->Konfession = QStringLiteral("ev");
    KUVRADaten::alleSchueler->Ersetzen(0, ohneZusatz);
    Basis({Basiszeile(QStringLiteral("Müller"), QStringLiteral("Jan"), QStringLiteral("1.2.2005"), QStringLiteral("x"),
                      QStringLiteral("Q1"), {QString(), QStringLiteral("40210"), QStringLiteral("Düsseldorf")}),
           Basiszeile(QStringLiteral("Berg"), QStringLiteral("Ina"), QStringLiteral("3.3.2005"), QStringLiteral("w"),
                      QStringLiteral("Q1")),
           Basiszeile(QStringLiteral("Müller"), QStringLiteral("Jan"), QStringLiteral("1.2.2006"), QStringLiteral("m"),
                      QStringLiteral("Q1"))});
    Zusatz({Zusatzzeile(QStringLiteral("Müller"), QStringLiteral("Jan"), QStringLiteral("1.2.2005"),
                        QStringLiteral("jan peter"), QStringLiteral("Köln")),
            Zusatzzeile(QStringLiteral("Müller"), QStringLiteral("Jan"), QStringLiteral("1.2.2006"),
                        QStringLiteral("Jan Peter"))});
    ASSERT_EQ(Importieren({0, 1, 2}), Auftrag::Ende::Fertig);
    // The third is another birth date: a student of its own.
    ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
    const auto mueller = KUVRADaten::alleSchueler->LiefereSchuelerbyID(da->internID);
    ASSERT_TRUE(mueller);
    const Basisdaten& b = *mueller->Basis;
    EXPECT_EQ((QStringList {b.Name, b.Vornamen, b.Rufname, b.PLZ, b.Ort, b.Geburtsort}),
              (QStringList {"Müller", "jan peter", "Jan", "40210", "Düsseldorf", "Köln"}));
    EXPECT_EQ(b.Geschlecht, Geschlechter::divers) << "\"x\" names no gender";
    EXPECT_EQ(mueller->GUID, da->GUID);
    EXPECT_EQ(mueller->SchildKennung, QStringLiteral("S7"));
    const auto berg = KUVRADaten::alleSchueler->LiefereSchuelerbyID(ohneZusatz->internID);
    ASSERT_TRUE(berg);
    EXPECT_EQ(berg->Basis->Rufname, QStringLiteral("Ina"));
    EXPECT_EQ(berg->Basis->Geburtsort, QStringLiteral("Aachen")) << "no additional record";
    EXPECT_EQ((QStringList {berg->Basis->PLZ, berg->Basis->Ort, berg->Basis->Konfession}),
              (QStringList {"52062", "Aachen", "ev"}))
        << "empty fields keep what is stored";
    EXPECT_EQ(rec->Meldungen,
              QStringList {"Der Import wurde erfolgreich beendet: 1 Schüler*in neu angelegt, 2 aktualisiert."});
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz,
              mueller->Name() + QStringLiteral(": Geschlecht »x« ist kein Geschlecht (m, w, d oder o) und wurde "
                                               "nicht übernommen"));
}

TEST_F(SchildUebernahmeTest, DerNeueSchuelerNimmtDieFelderDerBeidenSaetze)
{
    Basis({Basiszeile(QStringLiteral("Müller"), QStringLiteral("Jan"), QStringLiteral("1.2.2005"),
                      QStringLiteral("männlich"), QStringLiteral("Q1"),
                      {QStringLiteral("2"), QStringLiteral("40210"), QStringLiteral("Düsseldorf"),
                       QStringLiteral("Weg 1"), QStringLiteral("ja"), QStringLiteral("deutsch"), QStringLiteral("rk")}),
           Basiszeile(QStringLiteral("Ohne"), QStringLiteral("Zusatz"), QStringLiteral("1.2.2005"), QStringLiteral("7"),
                      QStringLiteral("Q1"))});
    Zusatz({Zusatzzeile(QStringLiteral("MÜLLER"), QStringLiteral("jan"), QStringLiteral("1.2.2005"),
                        QStringLiteral("Jan Peter"), QStringLiteral("Köln"))});
    ASSERT_EQ(Importieren({0, 1}), Auftrag::Ende::Fertig);
    const auto ohne = KUVRADaten::alleSchueler->Zeigen(2);
    const auto mit = KUVRADaten::alleSchueler->Zeigen(1);
    const Basisdaten& b = *mit->Basis;
    EXPECT_EQ((QStringList {b.Name, b.Rufname, b.Geburtstag, b.PLZ, b.Ort, b.Strasse, b.Konfession, b.Vornamen,
                            b.Geburtsort}),
              (QStringList {"Müller", "Jan", "1.2.2005", "40210", "Düsseldorf", "Weg 1", "rk", "Jan Peter", "Köln"}));
    EXPECT_EQ(b.Geschlecht, Geschlechter::maennlich);
    EXPECT_EQ(b.APOVersion, 4);
    EXPECT_TRUE(mit->SchildKennung.isEmpty());
    EXPECT_TRUE(b.SekIIEintritt.isEmpty());
    EXPECT_EQ(b.SekIIEintrittJahrgang, 1);
    EXPECT_EQ(ohne->Basis->Name, QStringLiteral("Ohne"));
    EXPECT_TRUE(ohne->Basis->Vornamen.isEmpty());
    EXPECT_TRUE(ohne->Basis->Geburtsort.isEmpty());
    EXPECT_EQ(ohne->Basis->Geschlecht, Geschlechter::weiblich);
}

TEST(SchildGeschlecht, DasErsteZeichenEntscheidet)
{
    const std::pair<const char*, qint64> faelle[] = {
        {"m", Geschlechter::maennlich}, {"M", Geschlechter::maennlich}, {"männlich", Geschlechter::maennlich},
        {"W", Geschlechter::weiblich},  {"d", Geschlechter::divers},    {"O", Geschlechter::ohneAngabe},
        {"7", Geschlechter::weiblich},  {"", Geschlechter::weiblich},   {" m", Geschlechter::weiblich},
    };
    for (const auto& [text, geschlecht] : faelle) {
        const SchuelerBasisdaten basis(QByteArray("Name|Ruf|1.1.2005|") + text);
        EXPECT_EQ(SchildUebernahme::NeuerSchueler(basis, nullptr, TextEncoding::UTF8)->Basis->Geschlecht, geschlecht)
            << text;
    }
}

TEST_F(SchildUebernahmeTest, EinFehlerUnterwegsNenntDieSchonAngelegtenSchueler)
{
    Basis({Basiszeile(QStringLiteral("Adam"), QStringLiteral("Eva"), QString(), QString(), QStringLiteral("Q1")),
           Basiszeile(QStringLiteral("Berg"), QStringLiteral("Ina"), QString(), QString(), QStringLiteral("Q1")),
           Basiszeile(QStringLiteral("Cron"), QStringLiteral("Udo"), QString(), QString(), QStringLiteral("Q1"))});
    Protokollfenster fenster(QStringLiteral("A"), protokoll);
    int meldungen = 0;
    fenster.Bei = [&](const QString&) {
        if (++meldungen == 2)
            throw std::runtime_error("Das Fenster ist gestört.");
    };
    EXPECT_EQ(Importieren({0, 1, 2}), Auftrag::Ende::Fehler);
    // The second student was put in before its announcement failed; the third never.
    EXPECT_EQ(Liste(), (QStringList {"Adam, ", "Berg, "}));
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Warnung,
              QStringLiteral("Der Import wurde wegen eines Fehlers abgebrochen.\n\nDas Fenster ist gestört."));
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz,
              QStringLiteral("Vor dem Abbruch wurden diese Schüler angelegt:\nAdam, Eva\nBerg, Ina"));
}

// A record finds its student by surname, first names and birth date as the
// CSV import's full key reads them. One whose birth date or first names (the
// additional line missing) are empty where its name is stored with them
// makes nobody and is named with its line after the run; one that gives
// what the stored student lacks finds her and enters it; one that fits two
// students enters nothing. No student is made twice.
TEST_F(SchildUebernahmeTest, EinSatzOhneGeburtsdatumOderVornamenMachtNiemandenZweimal)
{
    const auto anlegen = [](const QString& name, const QString& vornamen, const QString& geburt) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = name;
        s->Basis->Vornamen = vornamen;
        s->Basis->Geburtstag = geburt;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
        return s;
    };
    const auto albers = anlegen(QStringLiteral("Albers"), QStringLiteral("Anna"), QStringLiteral("01.01.2009"));
    const auto cron = anlegen(QStringLiteral(" Cron "), QStringLiteral("Udo"), QStringLiteral("03.03.2008"));
    anlegen(QStringLiteral("Berg"), QStringLiteral("Ina"), QStringLiteral("02.02.2008"));
    anlegen(QStringLiteral("Berg"), QStringLiteral("Ina"), QStringLiteral("02.02.2008"));
    Basis({Basiszeile(QStringLiteral("Albers"), QStringLiteral("Anna"), QString(), QString(), QStringLiteral("Q1"),
                      {QString(), QString(), QStringLiteral("Essen")}),
           Basiszeile(QStringLiteral("Albers"), QStringLiteral("Anna"), QStringLiteral("01.01.2009"), QString(),
                      QStringLiteral("Q1"), {QString(), QString(), QStringLiteral("Köln")}),
           Basiszeile(QStringLiteral("Berg"), QStringLiteral("Ina"), QStringLiteral("2.2.2008"), QString(),
                      QStringLiteral("Q1"), {QString(), QString(), QStringLiteral("Bonn")}),
           Basiszeile(QStringLiteral("Cron"), QStringLiteral("Udo"), QStringLiteral("2008-03-03"), QString(),
                      QStringLiteral("Q1"), {QString(), QString(), QStringLiteral("Aachen")}),
           Basiszeile(QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("04.04.2008"), QString(),
                      QStringLiteral("Q1"))});
    // The additional line of the first Albers only, of Berg and Cron, and none
    // of Neu yet.
    Zusatz({Zusatzzeile(QStringLiteral("Albers"), QStringLiteral("Anna"), QString(), QStringLiteral("Anna")),
            Zusatzzeile(QStringLiteral("Berg"), QStringLiteral("Ina"), QStringLiteral("2.2.2008"), QStringLiteral("Ina")),
            Zusatzzeile(QStringLiteral("Cron"), QStringLiteral("Udo"), QStringLiteral("2008-03-03"),
                        QStringLiteral("Udo"))});
    ASSERT_EQ(Importieren({0, 1, 2, 3, 4}), Auftrag::Ende::Fertig);
    EXPECT_EQ(Liste(), (QStringList {"Albers, Anna", "Berg, Ina", "Berg, Ina", "Cron, Udo", "Neu, "}));
    EXPECT_EQ(KUVRADaten::alleSchueler->LiefereSchuelerbyID(albers->internID)->Basis->Ort, QString());
    EXPECT_EQ(KUVRADaten::alleSchueler->LiefereSchuelerbyID(cron->internID)->Basis->Ort, QStringLiteral("Aachen"));
    EXPECT_EQ(rec->Meldungen, QStringList {"Der Import wurde erfolgreich beendet: 1 Schüler*in neu angelegt, 1 "
                                           "aktualisiert, 3 nicht übernommen."});
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz,
              QStringLiteral(
                  "Zeile 2: Albers, Anna: Geburtsdatum ist leer, und Albers, Anna ist mit Geburtsdatum gespeichert, "
                  "so dass der Datensatz niemandem zugeordnet werden kann; der Datensatz wurde nicht übernommen\n"
                  "Zeile 3: Albers, Anna: Vornamen sind leer, und Albers, Anna ist mit Vornamen gespeichert, so dass "
                  "der Datensatz niemandem zugeordnet werden kann; der Datensatz wurde nicht übernommen\n"
                  "Zeile 4: Berg, Ina: Name, Vornamen und Geburtsdatum passen auf 2 Schüler*innen, Berg, Ina "
                  "(geboren 02.02.2008) und Berg, Ina (geboren 02.02.2008), so dass der Datensatz niemandem "
                  "zugeordnet werden kann; der Datensatz wurde nicht übernommen"));

    // Neu's additional line arrives: the student made without first names
    // takes them, and nobody comes twice.
    Zusatz({Zusatzzeile(QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("04.04.2008"),
                        QStringLiteral("Nina Maria"))});
    zDaten.reset();
    rec->Meldungen.clear();
    rec->ZusatzWarnungen.clear();
    ASSERT_EQ(Importieren({4, 4}), Auftrag::Ende::Fertig);
    EXPECT_EQ(Liste(), (QStringList {"Albers, Anna", "Berg, Ina", "Berg, Ina", "Cron, Udo", "Neu, Nina Maria"}));
    EXPECT_EQ(rec->Meldungen,
              QStringList {"Der Import wurde erfolgreich beendet: 0 Schüler*innen neu angelegt, 2 aktualisiert."});
    EXPECT_TRUE(rec->ZusatzWarnungen.isEmpty());
}

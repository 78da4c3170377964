/*
 * Checks how a student's language list is kept in step with the course path and with the languages
 * offered in lower secondary. Tests put rows into the course path and entries into the list, then
 * run ErmittleFremdsprachen, either for one subject or, without an argument, for the whole list.
 * MFremdsprachenGeaendert instead trims the list to the offer of the regulation version. The error
 * set filled by the fixture serves as a probe: it is emptied when languages were derived from rows
 * or entries were removed, and kept otherwise. A last test covers the text written for a language
 * assessment.
 */
#include "student/Schueler.h"

#include "rules/APOGost.h"

#include "Umgebung.h"

#include <gtest/gtest.h>

namespace
{
// A rule file with the new languages S0 and L0, the continued languages E and
// F, and one regulation version (number 1) whose lower secondary stage offers E.
class SchuelerFremdsprachen : public ::testing::Test
{
protected:
    SchuelerFremdsprachen()
    {
        const APODateiPtr apo = Dokumentumgebung::SetzeRegeldatei(6, {"D", "E", "F", "S0", "L0", "M"},
                                                                  QStringLiteral("S0,L0"), QStringLiteral("E,F"));
        apo->zHalbjahre.front()->erlaubteFaecher->Setzen(QStringLiteral("E,F"));
        auto version = std::make_shared<APOGost>();
        version->APOVersion = 1;
        version->APOFaecher->Setzen(QStringLiteral("D,E,F,S0,L0,M"));
        version->APOFremdsprachenFort->Setzen(QStringLiteral("E"));
        // The version has to be in the rule file before the student is created, because the
        // student is built without naming one.
        apo->APO.push_back(version);
        schueler = std::make_shared<Schueler>();
        // A non-empty set is needed here, or the tests could not tell a cleared set from one never
        // touched.
        schueler->Basis->Fehlermenge->Setzen(QStringLiteral("101"));
    }

    // The length of the grade list decides which half-years are taken: {"2", "3"} takes 1 and 2.
    // Beyond its end value() yields an empty string, so the later courses exist in the row without
    // a grade.
    void Belege(const QString& fach, const QStringList& noten = {"3", "3", "3", "3"})
    {
        auto zeile = std::make_shared<FachDaten>(fach, std::make_shared<Menge>());
        for (qint64 h = 1; h <= zeile->HalbjahrMax(); ++h) {
            auto kurs = std::make_shared<Kurs>();
            kurs->vorhanden = h <= noten.size();
            kurs->Note = noten.value(h - 1);
            zeile->KursEintragen(h, kurs);
        }
        schueler->Laufbahn->FachdatenAnfuegen(zeile);
    }

    void Streiche(const QString& fach)
    {
        // Runs from the last index down, since deleting a row shifts those behind it; a row that
        // appears twice is removed completely.
        for (qint64 i = schueler->Laufbahn->FachdatenMax(); i >= 0; --i) {
            if (schueler->Laufbahn->FachdatenZeigen(i)->Fachkuerzel == fach)
                schueler->Laufbahn->FachdatenLoeschen(i);
        }
    }

    // Years are school years, so 11 to 13 stand for the three years' half-year courses only in the
    // derived entries below, where Bis is 10 plus the last half-year taken. A start after 10
    // leaves SIVon at 0, as for a language begun in the upper stage.
    SprachKursPtr Sprache(const QString& fach, qint64 von, qint64 bis, qint64 siBis)
    {
        auto sprache = std::make_shared<SprachKurs>(fach);
        sprache->Von = von;
        sprache->SIVon = von <= 10 ? von : 0;
        sprache->SIBis = siBis;
        sprache->Bis = bis;
        // Index 0 stays as constructed; 1 to 6 belong to the half-years, so the list has seven
        // places.
        for (qint64 h = 1; h <= 6; ++h)
            sprache->Noten[h] = QStringLiteral("2");
        schueler->Basis->Sprachen->Anfuegen(sprache);
        return sprache;
    }

    // Returns the subjects in list order, which lets the tests check position as well as content;
    // ZeigeSprache counts from 1.
    QStringList Faecher() const
    {
        QStringList faecher;
        const FremdsprachenPtr sprachen = schueler->LiefereFremdsprachen();
        for (qint64 i = 1; i <= sprachen->Anzahl(); ++i)
            faecher << sprachen->ZeigeSprache(i)->Fach;
        return faecher;
    }

    bool PruefergebnisseLeer() const { return schueler->Basis->Fehlermenge->Leer(); }

    Dokumentumgebung umgebung;
    SchuelerPtr schueler;
};
} // namespace

TEST_F(SchuelerFremdsprachen, ListeIstDieDerPersonaldaten)
{
    EXPECT_EQ(schueler->LiefereFremdsprachen(), schueler->Basis->Sprachen);
}

TEST_F(SchuelerFremdsprachen, NeueSpracheInDerLaufbahnBekommtEinenEintragAmEnde)
{
    Sprache(QStringLiteral("E"), 5, 9, 9);
    Belege(QStringLiteral("S0"), {"2", "3"});
    schueler->ErmittleFremdsprachen(QStringLiteral("S0"));
    EXPECT_EQ(Faecher(), QStringList({"E", "S0"}));
    const SprachKursPtr s0 = schueler->LiefereFremdsprachen()->ZeigeSprache(2);
    EXPECT_TRUE(s0->IstNeueSprache);
    // Two taken courses give 10 + 1 = 11 as start and 10 + 2 = 12 as end.
    EXPECT_EQ(s0->Von, 11);
    EXPECT_EQ(s0->Bis, 12);
    EXPECT_EQ(s0->GeR, QStringLiteral("--")) << "the level is determined";
    EXPECT_TRUE(PruefergebnisseLeer());
}

TEST_F(SchuelerFremdsprachen, NeueSpracheDieDieLaufbahnVerlaesstVerliertIhrenEintrag)
{
    Belege(QStringLiteral("S0"));
    schueler->ErmittleFremdsprachen();
    ASSERT_EQ(Faecher(), QStringList({"S0"}));
    Streiche(QStringLiteral("S0"));
    schueler->ErmittleFremdsprachen(QStringLiteral("S0"));
    EXPECT_TRUE(Faecher().isEmpty());

    // The same removal again, this time through the derivation of the whole list.
    Belege(QStringLiteral("S0"));
    schueler->ErmittleFremdsprachen();
    Streiche(QStringLiteral("S0"));
    schueler->ErmittleFremdsprachen();
    EXPECT_TRUE(Faecher().isEmpty());
}

TEST_F(SchuelerFremdsprachen, FortgefuehrteSpracheFaelltAufDieSekundarstufeZurueck)
{
    for (const bool ganz : {false, true}) {
        // A fresh list per round keeps the first round's result from hiding a failure in the
        // second.
        schueler->Basis->Sprachen = std::make_shared<Fremdsprachen>();
        Sprache(QStringLiteral("D"), 5, 9, 9);
        const SprachKursPtr e = Sprache(QStringLiteral("E"), 5, 15, 9);
        // Set by hand against the rule file, where E is a continued language, so that a reset of
        // the flag becomes visible.
        e->IstNeueSprache = true;
        Sprache(QStringLiteral("F"), 6, 9, 9);
        if (ganz)
            schueler->ErmittleFremdsprachen();
        else
            schueler->ErmittleFremdsprachen(QStringLiteral("E"));
        EXPECT_EQ(Faecher(), QStringList({"D", "E", "F"})) << ganz;
        // No row carries E, so the end drops from 15 to SIBis, which is 9, and the grades of all
        // seven places are emptied. The entry itself stays, unlike that of a new language.
        EXPECT_EQ(e->Bis, 9) << ganz;
        EXPECT_EQ(e->Noten, QStringList({"", "", "", "", "", "", ""})) << ganz;
        EXPECT_EQ(e->GeR, QStringLiteral("--")) << ganz;
        EXPECT_EQ(e->IstNeueSprache, !ganz) << "only the full derivation resets the flag";
    }
}

TEST_F(SchuelerFremdsprachen, EintragEinesNichtsprachlichenFachsBleibt)
{
    // D is in neither language list of the rule file, so both forms of the derivation must pass
    // over it, even though its end lies at 15.
    const SprachKursPtr d = Sprache(QStringLiteral("D"), 5, 15, 9);
    d->GeR = QStringLiteral("C1");
    schueler->ErmittleFremdsprachen();
    schueler->ErmittleFremdsprachen(QStringLiteral("D"));
    EXPECT_EQ(Faecher(), QStringList({"D"}));
    EXPECT_EQ(d->Bis, 15);
    EXPECT_EQ(d->GeR, QStringLiteral("C1"));
    EXPECT_EQ(d->Noten.at(3), QStringLiteral("2"));
    schueler->MFremdsprachenGeaendert();
    EXPECT_TRUE(Faecher().isEmpty()) << "the lower-secondary offer holds only E";
}

TEST_F(SchuelerFremdsprachen, OhneSprachfaecherBleibenDiePruefergebnisse)
{
    Belege(QStringLiteral("D"));
    const SprachKursPtr e = Sprache(QStringLiteral("E"), 5, 14, 9);
    schueler->ErmittleFremdsprachen();
    EXPECT_EQ(Faecher(), QStringList({"E"}));
    // The planted 101 survives although E's end is set back from 14 to 9: the course path holds no
    // language.
    EXPECT_FALSE(PruefergebnisseLeer());
    EXPECT_EQ(e->Bis, 9);
}

TEST_F(SchuelerFremdsprachen, ZweiZeilenEinerSpracheGebenEinenEintrag)
{
    // The rows differ in length on purpose: the first would end at 11, the second ends at 13.
    Belege(QStringLiteral("S0"), {"3"});
    Belege(QStringLiteral("S0"), {"3", "2", "1"});
    schueler->ErmittleFremdsprachen();
    EXPECT_EQ(Faecher(), QStringList({"S0"}));
    EXPECT_EQ(schueler->LiefereFremdsprachen()->ZeigeSprache(1)->Bis, 13) << "the last row's data";
}

TEST_F(SchuelerFremdsprachen, FortgefuehrteSpracheDerLaufbahnWirdAngepasst)
{
    const SprachKursPtr e = Sprache(QStringLiteral("E"), 5, 9, 9);
    // Place 0 lies before the first half-year, so the derivation must keep this grade while it
    // overwrites places 1 to 6.
    e->Noten[0] = QStringLiteral("2");
    Belege(QStringLiteral("E"), {"1", "2", "3"});
    Belege(QStringLiteral("F"), {"3"});
    schueler->ErmittleFremdsprachen();
    EXPECT_EQ(Faecher(), QStringList({"E", "F"}));
    EXPECT_EQ(e->Bis, 13);
    EXPECT_EQ(e->Noten, QStringList({"2", "1", "2", "3", "", "", ""}));
    const SprachKursPtr f = schueler->LiefereFremdsprachen()->ZeigeSprache(2);
    EXPECT_FALSE(f->IstNeueSprache);
    // F had no entry, and the new one is built from its row alone: the end is 10 + 1 = 11, while
    // the start stays 0.
    EXPECT_EQ(f->Von, 0);
    EXPECT_EQ(f->Bis, 11);
    EXPECT_TRUE(PruefergebnisseLeer());
}

TEST_F(SchuelerFremdsprachen, BeschneidenNachDemAngebotDerSekundarstufe)
{
    Sprache(QStringLiteral("E"), 5, 9, 9);
    schueler->MFremdsprachenGeaendert();
    EXPECT_EQ(Faecher(), QStringList({"E"}));
    // Nothing was trimmed, so the results stay valid; the removal of S0 below is what empties
    // them.
    EXPECT_FALSE(PruefergebnisseLeer());
    Sprache(QStringLiteral("S0"), 11, 12, 0);
    schueler->MFremdsprachenGeaendert();
    EXPECT_EQ(Faecher(), QStringList({"E"})) << "a new language outside the offer goes as well";
    EXPECT_TRUE(PruefergebnisseLeer());
}

TEST_F(SchuelerFremdsprachen, Feststellungstext)
{
    schueler->Basis->Vornamen = QStringLiteral("Jan Erik");
    schueler->Basis->Rufname = QStringLiteral("Jan");
    schueler->Basis->Name = QStringLiteral("Müller");
    schueler->Basis->Feststellung->Fach = QStringLiteral("Türkisch");
    schueler->Basis->Feststellung->GeR = QStringLiteral("B1");
    schueler->SetzeFeststellungstext();
    const QString text = schueler->Basis->Feststellung->Ergebnis;
    // The text uses all first names, not the Rufname.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Jan Erik Müller hat in der Sprache Türkisch gemäß Ziffer 4.2.3")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Referenzniveau B1 des gemeinsamen")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("(GER) nachgewiesen.\n"))) << text.toStdString();
    // A second call must replace the text, not append to it.
    schueler->SetzeFeststellungstext();
    EXPECT_EQ(schueler->Basis->Feststellung->Ergebnis, text);

    schueler->Basis->Feststellung->Fach.clear();
    schueler->SetzeFeststellungstext();
    // An empty language leaves both surrounding blanks in place, hence the double space.
    EXPECT_TRUE(schueler->Basis->Feststellung->Ergebnis.contains(QStringLiteral("Sprache  gemäß")));
}

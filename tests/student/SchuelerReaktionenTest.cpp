/*
 * Exercises how a student record reacts when the data around it changes: entries from the
 * basic-data list, edited text modules, extra data, permitted subjects and deleted course kinds.
 * The tests change the shared KUVRADaten objects or the rule file held by the fixture, call one of
 * the student's M... reactions and then look at the parts of the record and at its change flags.
 * Order matters, because a reaction reads the shared state as it stands at the moment of the call.
 * The readers for old document versions are covered too, since they run the same adaptation of the
 * texts.
 */
#include "student/Schueler.h"

#include "rules/Halbjahr.h"
#include "rules/Markierung.h"

#include "SchuelerFixtur.h"

#include <gtest/gtest.h>

namespace
{
// The student is a clone because a new one starts with its change flags set, while a clone has
// none. A test can therefore take a flag that is set at the end as the work of the reaction it
// called.
class SchuelerReaktionenTest : public ::testing::Test
{
protected:
    SchuelerReaktionenTest() { s = Schueler().Clone(); }

    // The hand-entered absences of half-year h.
    qint64 Fehl(qint64 h) const { return s->Basis->Fehlstd->FehlStundenLiefern(h); }
    qint64 UFehl(qint64 h) const { return s->Basis->Fehlstd->UFehlStundenLiefern(h); }

    // Declared before s on purpose: members are built in this order and destroyed in reverse, so
    // the environment exists when the constructor body creates the student and outlives it.
    Schuelerumgebung umgebung;
    SchuelerPtr s;
};

// One row of the field table: the name the list reports, the text entered, and the QString member
// of Basisdaten that must receive it. The pointer to member lets one loop check differently named
// fields.
struct FeldFall
{
    const char* feld;
    const char* wert;
    QString Basisdaten::*ziel;
};
} // namespace

TEST_F(SchuelerReaktionenTest, TextfelderWerdenUnveraendertUebernommen)
{
    const FeldFall faelle[] = {
        {"Notizen", "Hinweis", &Basisdaten::Merkmal},
        {"Postleitzahl", "50667", &Basisdaten::PLZ},
        {"Ort", "Köln", &Basisdaten::Ort},
        {"Straße", "Ring 4", &Basisdaten::Strasse},
        {"Geburtsdatum", "1.2.2005", &Basisdaten::Geburtstag},
        {"Geburtsort", "Bonn", &Basisdaten::Geburtsort},
        {"Konfession", "ev", &Basisdaten::Konfession},
        {"EintrittDatum", "1.8.2021", &Basisdaten::SekIIEintritt},
    };
    // Names and values go through fromUtf8 because the table holds plain char strings with letters
    // such as ö and ß, which a Latin-1 conversion would garble, so that "Straße" would no longer
    // match its field.
    for (const FeldFall& f : faelle) {
        s->MListeBasisDatenGeaendert(QString::fromUtf8(f.feld), QString::fromUtf8(f.wert));
        EXPECT_EQ((*s->Basis).*(f.ziel), QString::fromUtf8(f.wert)) << f.feld;
    }
    EXPECT_FALSE(s->Geaendert()) << "the caller marks the student changed";
}

TEST_F(SchuelerReaktionenTest, GeschlechtNachDemBuchstaben)
{
    // Starts from the other value, so that the change to weiblich is visible. The unknown letter
    // is then tried on weiblich, where a fallback to maennlich would show.
    s->Basis->Geschlecht = Geschlechter::maennlich;
    s->MListeBasisDatenGeaendert(QStringLiteral("Geschlecht"), QStringLiteral("w"));
    EXPECT_EQ(s->Basis->Geschlecht, Geschlechter::weiblich);
    s->MListeBasisDatenGeaendert(QStringLiteral("Geschlecht"), QStringLiteral("x"));
    EXPECT_EQ(s->Basis->Geschlecht, Geschlechter::weiblich) << "an unknown letter leaves the sex";
}

TEST_F(SchuelerReaktionenTest, ManuelleFehlstundenEinUndAus)
{
    for (const char* wert : {"J", "j"}) {
        // Set to the opposite of the expected result before each value, otherwise the second
        // letter would pass on the state the first one left behind.
        s->Basis->Fehlstd->Manuell = false;
        s->MListeBasisDatenGeaendert(QStringLiteral("ManuellWahl Fehlstd"), QString::fromUtf8(wert));
        EXPECT_TRUE(s->Basis->Fehlstd->Manuell) << wert;
    }
    // "ja" must switch off although it begins with j: the whole text is compared, not its first
    // letter. The empty text counts as no.
    for (const char* wert : {"", "n", "ja"}) {
        s->Basis->Fehlstd->Manuell = true;
        s->MListeBasisDatenGeaendert(QStringLiteral("ManuellWahl Fehlstd"), QString::fromUtf8(wert));
        EXPECT_FALSE(s->Basis->Fehlstd->Manuell) << wert;
    }
}

TEST_F(SchuelerReaktionenTest, FehlstundenEinesHalbjahrsNachDemSuffix)
{
    // Chosen so that the suffix 0 further down has a half-year of its own to land in, one that no
    // other entry of this test touches.
    KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 5;
    s->MListeBasisDatenGeaendert(QStringLiteral("Manuell Fehlstd-2"), QStringLiteral("7"));
    EXPECT_EQ(Fehl(2), 7);
    s->MListeBasisDatenGeaendert(QStringLiteral("Manuell Fehlstd-3"), QStringLiteral("4.9"));
    EXPECT_EQ(Fehl(3), 4) << "truncated";
    // Half-year 3 still holds 4 from the entry before, so the 0 expected next shows that
    // unreadable text overwrites the old value instead of being ignored.
    s->MListeBasisDatenGeaendert(QStringLiteral("Manuell Fehlstd-3"), QStringLiteral("viele"));
    EXPECT_EQ(Fehl(3), 0) << "no number stores 0";
    s->MListeBasisDatenGeaendert(QStringLiteral("Manuell Fehlstd(unent)-0"), QStringLiteral("3"));
    EXPECT_EQ(UFehl(5), 3) << "0 is the current half-year";
    // The entry with "(unent)" went to the other counter only; the two counters of one half-year
    // are independent.
    EXPECT_EQ(Fehl(5), 0);
}

TEST_F(SchuelerReaktionenTest, FalscheSuffixeAendernNichts)
{
    // Four ways to miss: two digits after the dash, no suffix, a foreign prefix, and a half-year
    // outside 1 to 6. If "-12" were cut down to one digit, the 6 would turn up in half-year 1 or
    // 2, which the loop below would notice.
    const QStringList namen = {QStringLiteral("Manuell Fehlstd-12"), QStringLiteral("Manuell Fehlstd"),
                               QStringLiteral("Anders-1"), QStringLiteral("Manuell Fehlstd-9")};
    for (const QString& name : namen)
        s->MListeBasisDatenGeaendert(name, QStringLiteral("6"));
    for (qint64 h = 1; h <= 6; ++h) {
        EXPECT_EQ(Fehl(h), 0) << h;
        EXPECT_EQ(UFehl(h), 0) << h;
    }
}

TEST_F(SchuelerReaktionenTest, TexteFolgenDenModulenNachKennung)
{
    // Modules 1 and 2; the student has own texts for both.
    KUVRADaten::Basistexte->Anfuegen(
        std::make_shared<TextBaustein>(2, QStringLiteral("Zweites"), QStringLiteral("Standard")));
    // Created only after the second module was added, because the loop writes to entries 0 and 1.
    // The texts the fixture's student already had were built when there was a single module.
    s->TextBausteine = std::make_shared<SchuelerTextdaten>();
    for (qint64 i = 0; i <= 1; ++i) {
        s->TextBausteine->ZeigeBaustein(i)->Vorhanden = true;
        s->TextBausteine->ZeigeBaustein(i)->derText = QStringLiteral("Text %1").arg(i + 1);
    }
    // Module 1 is deleted, module 3 added in front of module 2.
    auto neu = std::make_shared<Textdaten>();
    // Module 3 takes position 0, where the text of module 1 used to be. Matching by position would
    // hand "Text 1" to module 3; matching by ID gives it an empty entry. Module 2 also has a new
    // title, which must not cost the student the text.
    neu->Anfuegen(std::make_shared<TextBaustein>(3, QStringLiteral("Drittes"), QString()));
    neu->Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("Umbenannt"), QString()));
    KUVRADaten::Basistexte = neu;

    s->MBasisTexteGeaendert();
    // MaxBausteine is the highest index and not a count, so 1 means two entries. It is an ASSERT
    // because the lines below dereference both.
    ASSERT_EQ(s->TextBausteine->MaxBausteine(), 1);
    EXPECT_EQ(s->TextBausteine->ZeigeBaustein(0)->ID, 3);
    EXPECT_FALSE(s->TextBausteine->ZeigeBaustein(0)->Vorhanden);
    EXPECT_TRUE(s->TextBausteine->ZeigeBaustein(0)->derText.isEmpty());
    EXPECT_EQ(s->TextBausteine->ZeigeBaustein(1)->ID, 2);
    EXPECT_TRUE(s->TextBausteine->ZeigeBaustein(1)->Vorhanden);
    EXPECT_EQ(s->TextBausteine->ZeigeBaustein(1)->derText, QStringLiteral("Text 2"));
    EXPECT_TRUE(s->zGeaendertTexte);
}

TEST_F(SchuelerReaktionenTest, TextDesGeloeschtenModulsVerschwindet)
{
    s->TextBausteine->ZeigeBaustein(0)->Vorhanden = true;
    // One module before and one after, so the number of entries stays the same and only the
    // differing ID can tell the reaction that the student's text no longer belongs to anything.
    KUVRADaten::Basistexte = std::make_shared<Textdaten>();
    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(5, QStringLiteral("Neu"), QString()));
    s->MBasisTexteGeaendert();
    ASSERT_EQ(s->TextBausteine->MaxBausteine(), 0);
    EXPECT_FALSE(s->TextBausteine->ZeigeBaustein(0)->Vorhanden);
}

TEST_F(SchuelerReaktionenTest, ZusatzdatenOhneFaecherAendernNichts)
{
    s->MBasisZusatzdatenGeaendert();
    // -1 is the highest index of an empty course path.
    EXPECT_EQ(s->Laufbahn->FachdatenMax(), -1);
    EXPECT_FALSE(s->Geaendert());
}

TEST_F(SchuelerReaktionenTest, AlteDokumenteGleichenDieTexteAn)
{
    // A version-4 student with no text entries in a document with one module.
    AlteFormen::Schueler x;
    // Without this the writer would put its default text entries into the record. The reader has
    // to fill up to one entry for the one module of the document.
    x.texte.clear();
    const QByteArray daten = Geschrieben([&](Datenstrom& w) { AlteFormen::Schreibe(w, 4, x); });
    Datenstrom r(daten);
    const Schueler gelesen(r, 4);
    ASSERT_TRUE(r.Ok()) << r.Fehlermeldung().toStdString();
    EXPECT_EQ(gelesen.TextBausteine->MaxBausteine(), 0) << "one entry per module";
    EXPECT_FALSE(gelesen.Geaendert());
}

TEST_F(SchuelerReaktionenTest, AlteDokumenteBehaltenDieTexteNochVorhandenerModule)
{
    // Version 4, two modules, the student holds a text for the first only.
    KUVRADaten::Basistexte->Anfuegen(
        std::make_shared<TextBaustein>(2, QStringLiteral("Zweites"), QStringLiteral("Standard")));
    AlteFormen::Schueler x;
    // The stored entry consists of a flag and a text without an ID. On reading it ends up with the
    // first module, and the second module gets an empty entry with ID 2.
    x.texte = {{true, QStringLiteral("Mein Text")}};
    const QByteArray daten = Geschrieben([&](Datenstrom& w) { AlteFormen::Schreibe(w, 4, x); });
    Datenstrom r(daten);
    const Schueler gelesen(r, 4);
    ASSERT_TRUE(r.Ok()) << r.Fehlermeldung().toStdString();
    ASSERT_EQ(gelesen.TextBausteine->MaxBausteine(), 1);
    EXPECT_TRUE(gelesen.TextBausteine->ZeigeBaustein(0)->Vorhanden);
    EXPECT_EQ(gelesen.TextBausteine->ZeigeBaustein(0)->derText, QStringLiteral("Mein Text"));
    EXPECT_FALSE(gelesen.TextBausteine->ZeigeBaustein(1)->Vorhanden);
    EXPECT_EQ(gelesen.TextBausteine->ZeigeBaustein(1)->ID, 2);
    EXPECT_FALSE(gelesen.Geaendert()) << "reading clears the flag the adaptation set";

    // From version 5 on the texts are taken as stored.
    const QByteArray neuer = Geschrieben([&](Datenstrom& w) { AlteFormen::Schreibe(w, 5, x); });
    Datenstrom r5(neuer);
    // The same single entry is read with two modules in the document. Version 4 filled up to index
    // 1, version 5 leaves the list at index 0.
    EXPECT_EQ(Schueler(r5, 5).TextBausteine->MaxBausteine(), 0);
}

namespace
{
// Regulation version 3 permits D, M and PH; the offer of the rule file
// permits D and M in every half-year and PH in half-years 1 to 4.
class ErlaubteFaecherTest : public SchuelerReaktionenTest
{
protected:
    ErlaubteFaecherTest()
    {
        // This is the object inside the rule file and not a copy, so what a test adds to apo is
        // also what the student's reactions see.
        apo = umgebung.apo->LiefereAktuelleAPO(3);
        apo->APOFaecher->Setzen(QStringLiteral("D,M,PH,BI"));
        for (qint64 h = 1; h <= 6; ++h)
            umgebung.apo->zHalbjahre[h]->erlaubteFaecher->Setzen(h <= 4 ? QStringLiteral("D,M,PH,E")
                                                                        : QStringLiteral("D,M,E"));
    }
    std::shared_ptr<APOGost> apo;
};
} // namespace

TEST_F(ErlaubteFaecherTest, NichtMehrErlaubteFaecherUndKurseFallenWeg)
{
    LaufbahnDaten l;
    // Of the five subjects E and BI go entirely. PH stays but loses 5 and 6, and is still
    // reported. D, PH and M remain in their old order, hence a highest index of 2 and PH at index
    // 1.
    l.FachdatenAnfuegen(Fach(QStringLiteral("D"), {1, 2, 3, 4, 5, 6}));
    l.FachdatenAnfuegen(Fach(QStringLiteral("E"), {1, 2})); // not a subject of the version
    l.FachdatenAnfuegen(Fach(QStringLiteral("PH"), {1, 2, 3, 4, 5, 6}));
    l.FachdatenAnfuegen(Fach(QStringLiteral("BI"), {1})); // in no half-year's offer
    l.FachdatenAnfuegen(Fach(QStringLiteral("M"), {1, 2, 3, 4}));
    const MengePtr r = l.ErlaubteFaecherGeaendert(*apo);
    // The result names each affected subject once, sorted and with a comma at both ends, whether
    // the whole subject or just some of its courses went.
    EXPECT_EQ(r->Ausgeben(), QStringLiteral(",BI,E,PH,"));
    ASSERT_EQ(l.FachdatenMax(), 2);
    EXPECT_EQ(l.FachdatenZeigen(1)->Fachkuerzel, QStringLiteral("PH"));
    const FachDatenPtr ph = l.FachdatenZeigen(1);
    EXPECT_TRUE(ph->KursVorhanden(4));
    EXPECT_FALSE(ph->KursVorhanden(5));
    EXPECT_FALSE(ph->KursVorhanden(6));
    EXPECT_EQ(ph->KursZeigen(5)->Note, QStringLiteral("2")) << "a switched-off course keeps its grade";
}

TEST_F(ErlaubteFaecherTest, LaufbahnInnerhalbDesAngebotsBleibt)
{
    LaufbahnDaten l;
    EXPECT_TRUE(l.ErlaubteFaecherGeaendert(*apo)->Leer());
    l.FachdatenAnfuegen(Fach(QStringLiteral("D"), {1, 2, 3, 4, 5, 6}));
    // PH is not offered in 5 and 6, but this path has no courses there. Nothing has to be switched
    // off, so PH must not be reported.
    l.FachdatenAnfuegen(Fach(QStringLiteral("PH"), {1, 2})); // 5 and 6 not taken
    EXPECT_TRUE(l.ErlaubteFaecherGeaendert(*apo)->Leer());
    EXPECT_EQ(l.FachdatenMax(), 1);
}

TEST_F(ErlaubteFaecherTest, SchuelerReagiertNurAufEineNichtLeereMenge)
{
    // BI lies outside the offer from the start. That it survives the first call shows that an
    // empty set ends the reaction before the course path is cleaned.
    s->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("BI"), {1}));
    s->MErlaubteFaecherGeaendert(Menge());
    EXPECT_EQ(s->Laufbahn->FachdatenMax(), 0);
    EXPECT_FALSE(s->Geaendert());
    s->MErlaubteFaecherGeaendert(Menge(QStringLiteral("BI")));
    EXPECT_EQ(s->Laufbahn->FachdatenMax(), -1);
    EXPECT_TRUE(s->zGeaendertLaufbahn);
}

namespace
{
// Builds a marking from comma-separated lists of subjects and half-years. It takes effect only
// once it is added to a regulation version with MarkierungAnfuegen.
MarkierungPtr Mark(qint64 id, bool fach, const QString& faecher, const QString& halbjahre)
{
    auto m = std::make_shared<Markierung>();
    m->ID = id;
    m->FachMarkierung = fach;
    m->Faecher->Setzen(faecher);
    m->Halbjahre->Setzen(halbjahre);
    return m;
}
} // namespace

TEST_F(ErlaubteFaecherTest, GeloeschteLKArtNimmtDieLKMarkierungen)
{
    // Marking 1 (advanced course) is no longer allowed for M; marking 0 is.
    apo->MarkierungAnfuegen(Mark(0, false, QStringLiteral("D,M"), QStringLiteral("1,2,3,4,5,6")));
    apo->MarkierungAnfuegen(Mark(1, true, QStringLiteral("D"), QStringLiteral("3,4,5,6")));
    // The last argument gives the subject itself marking 1; the loop below gives it to the courses
    // of half-years 3 to 6 as well. The reaction has to clear both places.
    const FachDatenPtr m = Fach(QStringLiteral("M"), {1, 2, 3, 4, 5, 6}, 1);
    for (qint64 h = 3; h <= 6; ++h)
        m->KursZeigen(h)->Markierung->Setzen(QStringLiteral("1"));
    s->Laufbahn->FachdatenAnfuegen(m);
    s->Abitur->LiefereAbiturfach(1)->Kuerzel = QStringLiteral("M");
    s->Basis->Fehlermenge->Setzen(QStringLiteral("101"));

    s->MErlaubteKurseGeloescht(Menge(QStringLiteral("M")));
    EXPECT_TRUE(m->Fachmarkierung->Leer());
    // Marking 0 is the only one the version still allows for M, so each course ends with exactly
    // that one, including those that carried 1 before.
    for (qint64 h = 1; h <= 6; ++h)
        EXPECT_EQ(m->KursZeigen(h)->Markierung->Ausgeben(), QStringLiteral(",0,")) << h;
    // No subject carries marking 1 any more, so the first Abitur subject has nothing to be derived
    // from and its M is removed.
    EXPECT_TRUE(s->Abitur->LiefereAbiturfach(1)->Kuerzel.isEmpty()) << "Abitur subjects determined again";
    EXPECT_TRUE(s->Basis->Fehlermenge->Leer());
    EXPECT_FALSE(s->zGeaendertLaufbahn);
}

TEST_F(ErlaubteFaecherTest, GeloeschteLKArtOhneBetroffenesFachLoeschtNurPruefergebnisse)
{
    // D carries marking 1 but is not in the deleted set, which names only M. Its marking has to
    // stay, and the Abitur subjects must not be derived anew.
    const FachDatenPtr d = Fach(QStringLiteral("D"), {3}, 1);
    d->KursZeigen(3)->Markierung->Setzen(QStringLiteral("1"));
    s->Laufbahn->FachdatenAnfuegen(d);
    s->Abitur->LiefereAbiturfach(2)->Kuerzel = QStringLiteral("X"); // would go if determined again
    s->Basis->Fehlermenge->Setzen(QStringLiteral("101"));
    s->MErlaubteKurseGeloescht(Menge(QStringLiteral("M")));
    EXPECT_EQ(d->KursZeigen(3)->Markierung->Ausgeben(), QStringLiteral(",1,"));
    EXPECT_EQ(s->Abitur->LiefereAbiturfach(2)->Kuerzel, QStringLiteral("X"));
    EXPECT_TRUE(s->Basis->Fehlermenge->Leer());
    // The check results belong to the basic data, so clearing them marks that part as changed even
    // though no subject was affected.
    EXPECT_TRUE(s->zGeaendertBasis);
}

TEST_F(SchuelerReaktionenTest, FaecherNachHalbjahren)
{
    s->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("D"), {3}));
    s->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("M"), {2}));
    // D runs only in half-year 3 and M only in 2, so the set 1,2 selects M alone. The rows are
    // shared with the student: changing a course through the result changes the student.
    const LaufbahnDatenPtr l = s->LiefereLaufbahndatenNachHalbjahren(Menge(QStringLiteral("1,2")));
    ASSERT_EQ(l->FachdatenMax(), 0);
    EXPECT_EQ(l->FachdatenZeigen(0), s->Laufbahn->FachdatenZeigen(1)) << "the student's own row";
    EXPECT_EQ(s->LiefereLaufbahndatenNachHalbjahren(Menge())->FachdatenMax(), -1);
}

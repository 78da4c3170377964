/*
 * Covers the student object itself: its constructors, cloning, the small queries and the change
 * flags. New students take their internal number from the document's student list and their
 * regulation version from the rule file, so the environment has to exist before any of them is
 * built. Many tests start from Schueler().Clone(), because a new student has nearly all flags set
 * and a clone has none. The shared pointers to the parts decide what a copy or a query hands out,
 * which is why several tests compare pointers and not just values.
 */
#include "student/Schueler.h"

#include "SchuelerFixtur.h"

#include <gtest/gtest.h>

namespace
{
class SchuelerTest : public ::testing::Test
{
protected:
    // Puts a student with the internal number into the document's list.
    static SchuelerPtr InListe(qint64 id, const QString& name = QStringLiteral("Name"))
    {
        auto s = std::make_shared<Schueler>();
        // Overwrites the number the constructor picked, so that a test controls exactly which
        // numbers are taken.
        s->internID = id;
        s->Basis->Name = name;
        // With 0 as its first argument the call adds the student to the list, and the list grows
        // by one with each call.
        KUVRADaten::alleSchueler->Ersetzen(0, s);
        return s;
    }

    Schuelerumgebung umgebung;
};

// The internal numbers already in the list and the number the next new student must get.
struct IDFall
{
    QList<qint64> vorhanden;
    qint64 erwartet;
};

// SchuelerTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class NeueInterneIDTest : public SchuelerTest, public ::testing::WithParamInterface<IDFall>
{ };
} // namespace

TEST_P(NeueInterneIDTest, SucheBeginntBeiDerSchuelerzahlPlusEins)
{
    for (qint64 id : GetParam().vorhanden)
        InListe(id);
    // Built only after the list is filled, because the number is chosen in the constructor.
    const Schueler neu;
    EXPECT_EQ(neu.internID, GetParam().erwartet);
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), GetParam().vorhanden.size())
        << "a new student is not put into the list";
}

// The search starts at the count plus one and moves up to the first free number. An empty list
// gives 1. For 1, 2, 4 it starts at 4, which is taken, and gives 5. For 4, 5, 6 it starts at 4 and
// passes all three to reach 7. For 1, 2, 5 it starts at 4, which is free. The gap at 3 is not
// filled in either list that has it.
INSTANTIATE_TEST_SUITE_P(Listen, NeueInterneIDTest,
                         ::testing::Values(IDFall {{}, 1}, IDFall {{1, 2, 4}, 5}, IDFall {{4, 5, 6}, 7},
                                           IDFall {{1, 2, 5}, 4}));

TEST_F(SchuelerTest, NeuerSchuelerHatFrischeKennungenUndAlleFlaggenAusserAPO)
{
    const Schueler s;
    EXPECT_EQ(s.GUID.size(), 17);
    for (QChar c : s.GUID)
        EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            << int(c.unicode());
    EXPECT_TRUE(s.BID.isEmpty());
    EXPECT_TRUE(s.SchildKennung.isEmpty());
    EXPECT_TRUE(s.Geaendert());
    EXPECT_TRUE(s.IstGeaendertName());
    EXPECT_TRUE(s.zGeaendertBasis && s.zGeaendertLaufbahn && s.zGeaendertAbitur && s.zGeaendertZeugnis &&
                s.zGeaendertTexte && s.zGeaendertZusatz);
    // The one flag a new student does not raise, so it is checked apart from the group above.
    EXPECT_FALSE(s.zGeaendertAPO);
    ASSERT_TRUE(s.AktuelleAPO());
    EXPECT_EQ(s.AktuelleAPO()->APOVersion, 3) << "the first regulation version of the rule file";
    EXPECT_EQ(s.Laufbahn->FachdatenMax(), -1);
    EXPECT_TRUE(s.StundenStatistik && s.KursStatistik && s.AbiturStatistik && s.AbiturPrognose);
    EXPECT_EQ(s.zPunkteprognose, 0);
}

TEST_F(SchuelerTest, KonstruktorMitNummerUndMitGUID)
{
    const Schueler mitNummer(qint64 {7});
    EXPECT_EQ(mitNummer.Basis->APOVersion, 7);
    ASSERT_TRUE(mitNummer.AktuelleAPO());
    EXPECT_EQ(mitNummer.AktuelleAPO()->APOVersion, 7);
    // Compares pointers: the statistics work with the very regulation object the student uses, not
    // with one of their own.
    EXPECT_EQ(mitNummer.AbiturStatistik->APO(), mitNummer.AktuelleAPO());

    // An unknown version leaves the student without a regulation and does not fall back to the
    // first one, so AktuelleAPO can return null and callers have to expect that.
    const Schueler unbekannt(qint64 {99});
    EXPECT_EQ(unbekannt.AktuelleAPO(), nullptr) << "no version 99 in the rule file";

    const Schueler mitGUID(QStringLiteral("GUIDAUSDERWAHL123"));
    EXPECT_EQ(mitGUID.GUID, QStringLiteral("GUIDAUSDERWAHL123"));
    EXPECT_TRUE(mitGUID.Geaendert());
}

TEST_F(SchuelerTest, NeunteiligerKonstruktorUebernimmtDieTeileSelbst)
{
    auto basis = std::make_shared<Basisdaten>();
    // The regulation is looked up by the number in the basic data passed in, so it has to be set
    // before the student is built. Version 7 differs from the default 3, which makes the lookup
    // visible.
    basis->APOVersion = 7;
    auto laufbahn = std::make_shared<LaufbahnDaten>();
    auto abitur = std::make_shared<Abiturdaten>();
    auto zeugnis = std::make_shared<Zeugnisdaten>();
    auto texte = std::make_shared<SchuelerTextdaten>();
    const Schueler s(QStringLiteral("G"), QStringLiteral("B"), 12, QStringLiteral("K"), basis, laufbahn, abitur,
                     zeugnis, texte);
    // Equality of shared pointers means the same object. The student takes over the parts without
    // copying, and whoever still holds basis or laufbahn changes the student with them.
    EXPECT_EQ(s.Basis, basis);
    EXPECT_EQ(s.Laufbahn, laufbahn);
    EXPECT_EQ(s.Abitur, abitur);
    EXPECT_EQ(s.Zeugnis, zeugnis);
    EXPECT_EQ(s.TextBausteine, texte);
    EXPECT_EQ(s.internID, 12);
    // Unlike the constructors for a new student, this one assembles existing data and raises no
    // flag.
    EXPECT_FALSE(s.Geaendert());
    ASSERT_TRUE(s.AktuelleAPO());
    EXPECT_EQ(s.AktuelleAPO()->APOVersion, 7);
}

TEST_F(SchuelerTest, CloneIstTiefUndOhneStatistikenUndFlaggen)
{
    auto s = std::make_shared<Schueler>();
    s->BID = QStringLiteral("B-1");
    s->SchildKennung = QStringLiteral("S-1");
    s->Basis->Name = QStringLiteral("Muster");
    s->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("M"), {1, 2, 3}));
    s->Zeugnis->BemerkungenSpeichern(QStringLiteral("gut"), 2);
    s->Abitur->LiefereAbiturfach(1)->Kuerzel = QStringLiteral("M");
    s->TextBausteine = std::make_shared<SchuelerTextdaten>();
    s->TextBausteine->ZeigeBaustein(0)->Vorhanden = true;
    s->TextBausteine->ZeigeBaustein(0)->derText = QStringLiteral("T");
    // The statistics get values other than zero here, and Addiere forms the sums from them.
    // Otherwise the zeros expected in the copy would prove nothing.
    s->StundenStatistik->Stundenzahl[1] = 34;
    s->StundenStatistik->Addiere();
    s->KursStatistik->LKAnzahl = 8;

    const SchuelerPtr kopie = s->Clone();
    EXPECT_EQ(kopie->GUID, s->GUID);
    EXPECT_EQ(kopie->BID, QStringLiteral("B-1"));
    EXPECT_EQ(kopie->internID, s->internID);
    EXPECT_EQ(kopie->SchildKennung, QStringLiteral("S-1"));
    EXPECT_FALSE(kopie->Geaendert());
    EXPECT_FALSE(kopie->IstGeaendertName());
    EXPECT_TRUE(s->Geaendert()) << "the source keeps its flags";
    EXPECT_EQ(kopie->StundenStatistik->Stundenzahl[1], 0);
    EXPECT_EQ(kopie->StundenStatistik->StundenEPH, 0.0);
    EXPECT_EQ(kopie->KursStatistik->LKAnzahl, 0);
    EXPECT_EQ(kopie->KursStatistik->LKAnzahlFormel, 8);

    // Changing every part of the copy leaves the source as it was.
    kopie->Basis->Name = QStringLiteral("Anders");
    // Goes down to single courses and their marking sets. Each level is held by pointer, so a
    // clone that copied only the outer objects would let these changes through to the source.
    kopie->Laufbahn->FachdatenZeigen(0)->KursZeigen(1)->Note = QStringLiteral("5");
    kopie->Laufbahn->FachdatenZeigen(0)->KursZeigen(2)->Markierung->Einfuegen(1);
    kopie->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("D"), {1}));
    kopie->Zeugnis->BemerkungenSpeichern(QStringLiteral("anders"), 2);
    kopie->Abitur->LiefereAbiturfach(1)->Kuerzel = QStringLiteral("D");
    kopie->TextBausteine->ZeigeBaustein(0)->derText = QStringLiteral("neu");
    EXPECT_EQ(s->Basis->Name, QStringLiteral("Muster"));
    EXPECT_EQ(s->Laufbahn->FachdatenMax(), 0);
    // "2" is the grade the Fach helper gives its courses.
    EXPECT_EQ(s->Laufbahn->FachdatenZeigen(0)->KursZeigen(1)->Note, QStringLiteral("2"));
    EXPECT_FALSE(s->Laufbahn->FachdatenZeigen(0)->KursZeigen(2)->Markierung->Enthalten(1));
    EXPECT_EQ(s->Zeugnis->BemerkungenLiefern(2), QStringLiteral("gut"));
    EXPECT_EQ(s->Abitur->LiefereAbiturfach(1)->Kuerzel, QStringLiteral("M"));
    EXPECT_EQ(s->TextBausteine->ZeigeBaustein(0)->derText, QStringLiteral("T"));
}

TEST_F(SchuelerTest, NameOhneTrimmen)
{
    Schueler s;
    s.Basis->Name = QStringLiteral("Muster");
    s.Basis->Rufname.clear();
    // The separator is written even when the first name is empty, so the result ends in a comma
    // and a space.
    EXPECT_EQ(s.Name(), QStringLiteral("Muster, "));
    s.Basis->Name = QStringLiteral(" Muster ");
    s.Basis->Rufname = QStringLiteral(" Anna");
    // Nothing is trimmed: the space after Muster stays in front of the comma, and the space of the
    // separator meets the one before Anna, giving two.
    EXPECT_EQ(s.Name(), QStringLiteral(" Muster ,  Anna"));
}

TEST_F(SchuelerTest, LiefereKursGibtDenLebendenKursOderKeinen)
{
    Schueler s;
    s.Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("M"), {1, 2}));
    // The small letter is intended: the subject is found regardless of case.
    const KursPtr k = s.LiefereKurs(QStringLiteral("m"), 2);
    ASSERT_TRUE(k);
    // The student's own course and not a copy, so a change made through the result reaches the
    // record.
    EXPECT_EQ(k, s.Laufbahn->FachdatenZeigen(0)->KursZeigen(2));
    // KursZeigen would hand out a course object for this half-year as well. LiefereKurs gives null
    // when the course is not taken, so its result needs a check before use.
    EXPECT_EQ(s.LiefereKurs(QStringLiteral("M"), 3), nullptr) << "not taken in half-year 3";
    EXPECT_EQ(s.LiefereKurs(QStringLiteral("PH"), 1), nullptr) << "subject not in the course path";
}

TEST_F(SchuelerTest, PruefStatusIstDerStatusDesAbiturs)
{
    Schueler s;
    EXPECT_TRUE(s.PruefStatus().isEmpty());
    s.Abitur->Status = QStringLiteral("bestanden");
    EXPECT_EQ(s.PruefStatus(), QStringLiteral("bestanden"));
}

TEST_F(SchuelerTest, GeaendertLaufbahnMitFalseSetztNurDieLaufbahnflagge)
{
    SchuelerPtr s = Schueler().Clone();
    s->Basis->Fehlermenge->Setzen(QStringLiteral("101"));
    // With false the call neither derives the Abitur subjects nor discards check results, which is
    // why the basic data stay unmarked.
    s->GeaendertLaufbahn(false);
    EXPECT_TRUE(s->zGeaendertLaufbahn);
    EXPECT_FALSE(s->zGeaendertBasis);
    EXPECT_TRUE(s->Basis->Fehlermenge->Enthalten(101)) << "check results stay";
}

TEST_F(SchuelerTest, GeaendertLaufbahnMitTrueTraegtAbiturfaecherEinUndLoeschtPruefergebnisse)
{
    SchuelerPtr s = Schueler().Clone();
    // The last argument gives the subject marking 1, and from that the call below enters M as
    // Abitur subject 1.
    s->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("M"), {1, 2, 3, 4, 5, 6}, 1));
    s->Basis->Fehlermenge->Setzen(QStringLiteral("101"));
    s->Basis->GeprueftMenge->Setzen(QStringLiteral("1"));
    s->GeaendertLaufbahn(true);
    // Two flags, because emptying the two sets of check results changes the basic data as well as
    // the course path.
    EXPECT_TRUE(s->zGeaendertLaufbahn && s->zGeaendertBasis);
    EXPECT_TRUE(s->Basis->Fehlermenge->Leer());
    EXPECT_TRUE(s->Basis->GeprueftMenge->Leer());
    EXPECT_EQ(s->Abitur->LiefereAbiturfach(1)->Kuerzel, QStringLiteral("M"));
}

TEST_F(SchuelerTest, AenderungsflaggenEinzeln)
{
    // Pairs a setter with the flag it must raise, both as pointers to members, so that one loop
    // can run them all.
    struct Fall
    {
        const char* name;
        void (Schueler::*setzer)();
        bool Schueler::*flagge;
    };
    const Fall faelle[] = {
        {"GeaendertBasis", &Schueler::GeaendertBasis, &Schueler::zGeaendertBasis},
        {"GeaendertZeugnis", &Schueler::GeaendertZeugnis, &Schueler::zGeaendertZeugnis},
        {"GeaendertTexte", &Schueler::GeaendertTexte, &Schueler::zGeaendertTexte},
        {"GeaendertZusatz", &Schueler::GeaendertZusatz, &Schueler::zGeaendertZusatz},
        {"GeaendertName", &Schueler::GeaendertName, &Schueler::zGeaendertName},
    };
    for (const Fall& f : faelle) {
        // A fresh clone for each pair, otherwise Geaendert() would already be true from the pair
        // before.
        SchuelerPtr s = Schueler().Clone();
        ((*s).*(f.setzer))();
        EXPECT_TRUE((*s).*(f.flagge)) << f.name;
        EXPECT_TRUE(s->Geaendert()) << f.name;
    }
    SchuelerPtr s = Schueler().Clone();
    s->GeaendertName();
    // The table checks only the name flag for this setter; that it raises a second one needs its
    // own check.
    EXPECT_TRUE(s->zGeaendertBasis) << "a changed name is a change of the personal data";
    s->GeaendertReset();
    EXPECT_FALSE(s->Geaendert());
}

TEST_F(SchuelerTest, NotenimportSetztKeineFlagge)
{
    SchuelerPtr s = Schueler().Clone();
    // The notification alone must not make the record count as changed, so it starts from a clone
    // without flags.
    s->MNotenWurdenImportiert();
    EXPECT_FALSE(s->Geaendert());
}

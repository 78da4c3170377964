/*
 * Checks what a student's change notifications set off besides raising a flag. The tests clear the
 * flags with GeaendertReset before notifying, so a flag seen afterwards comes from the call under
 * test. Values planted beforehand, such as an error set or a tested set, show whether results that
 * depend on the change are thrown away.
 */
#include "student/Schueler.h"

#include "AbiturFormelFixtur.h"

#include <gtest/gtest.h>

TEST(SchuelerAenderung, GeaendertAbiturWaehltDieMuendlichenPruefungenNeu)
{
    Schuelerumgebung u;
    Formelversion(u.apo, {{61, "12"}});
    Schueler s(9);
    s.GeaendertReset();
    // Written 15 points against the course average 1: deviation 14.
    const AbiturFachPtr f = s.Abitur->LiefereAbiturfach(1);
    f->NoteSchriftlich = QStringLiteral("1+");
    f->NoteDurchschnitt = QStringLiteral("1,00");
    s.Basis->Fehlermenge->Setzen(QStringLiteral("101"));
    s.BerechneAbiturStatistik();
    // The deviation 14 exceeds the limit 12, so subject 1 must be marked; the planted 101 must
    // vanish with the change.
    s.GeaendertAbitur();
    EXPECT_TRUE(s.zGeaendertAbitur);
    EXPECT_TRUE(f->angesetzt) << "the deviation rule with the version's limit 12";
    EXPECT_TRUE(s.Basis->Fehlermenge->Leer());
}

TEST(SchuelerAenderung, LaufbahnEinesNichtSprachfachsLeitetDasAbiturNeuAb)
{
    Schuelerumgebung u;
    Schueler s(3);
    s.Laufbahn->FachdatenEinfuegen(Fach(QStringLiteral("M"), {1, 2, 3, 4, 5, 6}, 3));
    // D is stale on purpose: the single row M carries marking 3, so the derivation has to empty
    // subject 2 and fill subject 3.
    s.Abitur->LiefereAbiturfach(2)->Kuerzel = QStringLiteral("D");
    s.Basis->GeprueftMenge->Setzen(QStringLiteral("1"));
    const qint64 sprachen = s.Basis->Sprachen->Anzahl();
    s.GeaendertReset();
    s.GeaendertLaufbahn(QStringLiteral("M"));
    EXPECT_TRUE(s.zGeaendertLaufbahn);
    EXPECT_EQ(s.Basis->Sprachen->Anzahl(), sprachen);
    EXPECT_EQ(s.Abitur->LiefereAbiturfach(3)->Kuerzel, QStringLiteral("M"));
    EXPECT_EQ(s.Abitur->LiefereAbiturfach(2)->Kuerzel, QString()) << "no subject carries marking 2";
    EXPECT_TRUE(s.Basis->GeprueftMenge->Leer());
}

TEST(SchuelerAenderung, LeereFaechermeldungSetztKeineFlagge)
{
    Schuelerumgebung u;
    Schueler s(3);
    s.GeaendertReset();
    s.MErlaubteFaecherGeaendert(Menge());
    EXPECT_FALSE(s.Geaendert());
}

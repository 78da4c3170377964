// The blockings reconcile their courses' teacher abbreviations with the
// document's teacher list.
#include "blocking/Blockungen.h"
#include "document/KUVRADaten.h"

#include "FrischeDokumentdaten.h"

#include <gtest/gtest.h>

TEST(KuerzelPruefen, LehrerlisteGibtDieSchreibweiseUndNeueKuerzelKommenHinzu)
{
    QTemporaryDir ordner;
    FrischeDokumentdaten(ordner);
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("MUE"), QStringLiteral("Müller")));
    // Cleared after the teacher list is filled, so that the setup's own change is not taken for
    // the one expected from KuerzelPruefen.
    KUVRADaten::aktuelleDatei->Geaendert = false;

    auto teil = std::make_shared<Teilblockung>(QStringLiteral("T"), 1, 2);
    auto gruppe = std::make_shared<Kursgruppe>(QStringLiteral("D"), QString());
    // Course 1 differs from the listed "MUE" only in case, course 2 is unknown to the list, and
    // course 3 keeps its empty abbreviation, which must not become a teacher.
    gruppe->AendereKurszahl(3);
    gruppe->ZeigeKurs(1)->SetzeLehrerKuerzel(QStringLiteral("mue"));
    gruppe->ZeigeKurs(2)->SetzeLehrerKuerzel(QStringLiteral("NEU"));
    teil->Kursgruppenliste->Anfuegen(gruppe);
    auto blockung = std::make_shared<Blockung>(QStringLiteral("B"), 1);
    blockung->TeilBlockungAnfuegen(teil);
    // A second blocking finds the teacher the first one added.
    auto zweite = blockung->Clone();
    // This relies on Clone copying the courses: if they were shared, "neu" would land in the first
    // blocking too and its course 1 could not end as "MUE".
    zweite->TeilBlockungZeigen(0)->KursgruppeZeigen(0)->ZeigeKurs(1)->SetzeLehrerKuerzel(QStringLiteral("neu"));
    KUVRADaten::alleBlockungen->Anfuegen(blockung);
    KUVRADaten::alleBlockungen->Anfuegen(zweite);

    KUVRADaten::alleBlockungen->KuerzelPruefen();
    EXPECT_EQ(gruppe->ZeigeKurs(1)->LiefereLehrerKuerzel(), "MUE");
    EXPECT_EQ(gruppe->ZeigeKurs(2)->LiefereLehrerKuerzel(), "NEU");
    EXPECT_EQ(gruppe->ZeigeKurs(3)->LiefereLehrerKuerzel(), "");
    EXPECT_EQ(zweite->TeilBlockungZeigen(0)->KursgruppeZeigen(0)->ZeigeKurs(1)->LiefereLehrerKuerzel(), "NEU");
    // Positions start at 1 and "MUE" sorts before "NEU", so the added teacher is at 2. The ASSERT
    // stops the test before Zeigen(2) is dereferenced on a shorter list.
    ASSERT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 2);
    EXPECT_EQ(KUVRADaten::alleLehrer->Zeigen(2)->Kurz, "NEU");
    EXPECT_EQ(KUVRADaten::alleLehrer->Zeigen(2)->Name, "");
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);

    // Marked changed even when everything was right already.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    KUVRADaten::alleBlockungen->KuerzelPruefen();
    EXPECT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 2);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    // There is no fixture to clean up, so the test resets the global document data itself.
    KUVRADaten::Zuruecksetzen();
}

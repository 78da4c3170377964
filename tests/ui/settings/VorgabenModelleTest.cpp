/*
 * Tests the settings models AllgemeineVorgaben, Fachangebot and Stundenangebot without a window.
 * The tests on a document follow one path: Aus makes an editable copy of the current settings, the
 * test changes the copy, a comparison tells what differs, and Speichern writes it back and sends
 * messages. The result of Speichern is Geschrieben or Verworfen, the latter also where only a part
 * was written. The plain tests check how typed text becomes a number and need no document.
 */
#include "Vorgabenfixtur.h"

#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "settings/ProgrammEinstellungen.h"
#include "ui/settings/AllgemeineVorgaben.h"
#include "ui/settings/Fachangebot.h"
#include "ui/settings/Stundenangebot.h"

TEST(AllgemeineVorgaben, GrenzeAusDemGetipptenText)
{
    // The number at the start of the text counts, with spaces before it skipped and letters after
    // it ignored. Fractions are cut toward zero, so "-2.7" gives -2. A number outside the 16-bit
    // range gives 0 and is not held at the limit: "32767" stays, "32768" becomes 0.
    const std::pair<const char*, qint64> faelle[] = {
        {"3", 3},     {"3.9", 3}, {"-2", -2},       {"", 0},      {"abc", 0},    {" 12x", 12},
        {"-2.7", -2}, {".5", 0},  {"32767", 32767}, {"32768", 0}, {"-32769", 0}, {"99999999999999999999", 0},
    };
    for (const auto& [text, grenze] : faelle)
        EXPECT_EQ(AllgemeineVorgaben::Grenze(QString::fromUtf8(text)), grenze) << text;
}

TEST_F(Vorgabendokument, AllgemeineVorgabenSchreibenNurWasAbweicht)
{
    ProgrammEinstellungen& p = *KUVRADaten::EinstellungProgramm;
    AllgemeineVorgaben v = AllgemeineVorgaben::Aus(p);
    EXPECT_FALSE(v.Anders(p));
    // Nothing differs: nothing is asked, nothing sent.
    EXPECT_EQ(v.Speichern(p, true), Sicherung::Geschrieben);
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_TRUE(Nachrichten().isEmpty());

    v.DefizitGrenzeEPH = 2;
    v.PunkteQAnzeigen = false;
    rec->Antworten = {DialogKnopf::Alternativ};
    EXPECT_EQ(v.Speichern(p, true), Sicherung::Verworfen);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Titel, "Vorgaben speichern?");
    // The refused save leaves the stored limit at 3, while the copy keeps its 2 for the next
    // attempt.
    EXPECT_EQ(p.KursDefizitGrenzeEPH, 3);
    EXPECT_TRUE(Nachrichten().isEmpty());

    // Without the question: deficits first, each marking the document changed.
    EXPECT_EQ(v.Speichern(p, false), Sicherung::Geschrieben);
    EXPECT_EQ(p.KursDefizitGrenzeEPH, 2);
    EXPECT_FALSE(p.PunkteQZeigen);
    EXPECT_EQ(Nachrichten(), QStringList({"MDefizitAnzeigeGeaendert()", "MLeistungsAnzeigeGeaendert()"}));
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
}

TEST_F(Vorgabendokument, FachangebotFragtVorDemEntfernenUndNenntDieHalbjahre)
{
    Aufbauen(4);
    APODatei& apo = *KUVRADaten::APODaten;
    Fachangebot f = Fachangebot::Aus(apo);
    // Halbjahre[i] stands for half-year i + 1 of the rule file, because HalbjahrZeigen(0) holds
    // the languages. Index 0 is thus EF.1 and index 3 is Q1.2, listed as ",1,4," below.
    ASSERT_EQ(f.Halbjahre.size(), 4);
    // M leaves EF.1 and Q1.2, F comes into Q1.1.
    f.Halbjahre[0].Entnehmen(QStringLiteral("M"));
    f.Halbjahre[3].Entnehmen(QStringLiteral("M"));
    f.Halbjahre[2].Einfuegen(QStringLiteral("F"));
    const Fachangebot::Vergleich v = f.Vergleichen(apo);
    EXPECT_TRUE(v.Entfernt);
    EXPECT_TRUE(v.Hinzugefuegt);
    // Only half-years that lose a subject are listed. The third one, which gains F, shows up in
    // Hinzugefuegt alone.
    EXPECT_EQ(v.Betroffen.Ausgeben(), Menge(QStringLiteral(",1,4,")).Ausgeben());
    EXPECT_EQ(v.Erklaerung,
              "Sie haben Fächer aus dem Angebot gelöscht. Eventuell müssen deshalb in EF.1, Q1.2 für "
              "einzelne Schülerinnen oder Schüler bereits gewählte Kurse gelöscht werden.");

    // "Nein", the default, to the removal: no upper-stage set changes, so
    // the edit is not all written; the languages still run.
    f.Sprachen.Einfuegen(QStringLiteral("D"));
    rec->Antworten = {DialogKnopf::Standard};
    EXPECT_EQ(f.Speichern(apo, false), Sicherung::Verworfen);
    EXPECT_TRUE(apo.HalbjahrZeigen(1)->erlaubteFaecher->Enthalten(QStringLiteral("M")));
    EXPECT_TRUE(apo.HalbjahrZeigen(0)->erlaubteFaecher->Enthalten(QStringLiteral("D")));
    EXPECT_EQ(Nachrichten(), QStringList({"MFremdsprachenGeaendert(false)"}));

    // In this question "Nein" is the Standard button, so Alternativ is the answer that confirms
    // the removal.
    EXPECT_EQ(rec->Anfragen.last().StandardKnopf, QStringLiteral("Nein"));
    rec->Antworten = {DialogKnopf::Alternativ};
    // The copy still holds the edits, so the same object can be saved again after the refusal.
    EXPECT_EQ(f.Speichern(apo, false), Sicherung::Geschrieben);
    EXPECT_FALSE(apo.HalbjahrZeigen(1)->erlaubteFaecher->Enthalten(QStringLiteral("M")));
    EXPECT_TRUE(apo.HalbjahrZeigen(3)->erlaubteFaecher->Enthalten(QStringLiteral("F")));
    EXPECT_EQ(Nachrichten().last(), "MErlaubteFaecherGeaendert(,1,4,)");
}

TEST(Stundenangebot, TastenZellenUndGrenzen)
{
    for (const char* ziffer : {"0", "1", "9"})
        EXPECT_TRUE(Stundenangebot::TasteErlaubt(0, QString::fromLatin1(ziffer))) << ziffer;
    for (int taste : {int(Qt::Key_Backspace), int(Qt::Key_Delete), int(Qt::Key_Left), int(Qt::Key_Right),
                      int(Qt::Key_Tab), int(Qt::Key_Return)})
        EXPECT_TRUE(Stundenangebot::TasteErlaubt(taste, QString())) << taste;
    // The superscript two is refused like a letter, so a character that merely looks like a digit
    // does not get into the cell.
    for (const char* text : {"a", " ", "-", ".", "²"})
        EXPECT_FALSE(Stundenangebot::TasteErlaubt(0, QString::fromUtf8(text))) << text;
    // "-" and an empty cell both mean 0 hours, and a fraction is cut: "3.7" gives 3.
    const std::pair<const char*, qint64> zellen[] = {{"-", 0}, {"5", 5}, {"10", 10}, {"3.7", 3}, {"", 0}, {"x", 0}};
    for (const auto& [zelle, stunden] : zellen)
        EXPECT_EQ(Stundenangebot::Stunden(QString::fromUtf8(zelle)), stunden) << zelle;
    EXPECT_TRUE(Stundenangebot::WertErlaubt(QStringLiteral("127")));
    EXPECT_FALSE(Stundenangebot::WertErlaubt(QStringLiteral("128")));
}

TEST_F(Vorgabendokument, StundenangebotNimmtLeistungskurseZurueckVorDenStunden)
{
    APODatei& apo = *KUVRADaten::APODaten;
    Stundenangebot s = Stundenangebot::Aus(apo);
    // D, M, E are offered; F only in EF.2.
    ASSERT_EQ(s.Zeilen.size(), 4);
    EXPECT_FALSE(s.Geaendert(apo));
    s.Zeilen[1].LK = Stundenangebot::kKeine; // M
    s.Zeilen[0].GK = QStringLiteral("4");    // D
    EXPECT_TRUE(s.Geaendert(apo));
    EXPECT_EQ(s.LKGeloescht(apo).Ausgeben(), Menge(QStringLiteral(",M,")).Ausgeben());
    // Unlike the removal question of Fachangebot, Standard is the answer here that writes the
    // change.
    rec->Antworten = {DialogKnopf::Standard};
    EXPECT_EQ(s.Speichern(apo, false, KUVRADaten::alleSchueler.get()), Sicherung::Geschrieben);
    // The withdrawal is always asked, with its explanation.
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Nachricht, "Sollen die Änderungen des Kursangebots gespeichert werden?");
    // The withdrawn subject is reported before the changed hours.
    EXPECT_EQ(Nachrichten(), QStringList({"MErlaubteKurseGeloescht(,M,)", "MStundenzahlGeaendert()"}));
    // kKeine is stored as 0, and M also has to leave the list of all LK subjects, or the two would
    // disagree.
    EXPECT_EQ(apo.FachZeigen(1)->LK, 0);
    EXPECT_FALSE(apo.AlleLKFaecher->Enthalten(QStringLiteral("M")));
    EXPECT_EQ(apo.FachZeigen(0)->GK, 4);
}

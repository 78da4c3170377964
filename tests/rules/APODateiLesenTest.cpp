/*
 * Checks how the bytes of a rule file become the linked objects of an APODatei, and how these are
 * written back. Most tests change the JSON from Quelle(), let Lesen build and read the file, and
 * look at the lists, the shared objects and the sets derived from them. Files with empty lists are
 * written number by number through a Datenstrom instead, so that the stored last index can be
 * chosen. The closing tests compare Speichern and SpeichernLite with the expected bytes. Lists are
 * stored with their last index rather than their count, so 0 means one entry.
 */
#include "APOTestdaten.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Fachgruppe.h"
#include "rules/Halbjahr.h"
#include "rules/MarkElement.h"
#include "rules/MarkListe.h"
#include "rules/MarkDarstellung.h"
#include "rules/Markierung.h"
#include "rules/Notensystem.h"
#include "rules/Pruefliste.h"

#include <gtest/gtest.h>

using namespace APOTestdaten;

namespace
{
// Joins the Kuerzel in list order and keeps duplicates, unlike the sets, so a test can tell the
// list from the set derived from it.
QString Kuerzel(const std::vector<std::shared_ptr<Fach>>& faecher)
{
    QStringList k;
    for (const auto& f : faecher)
        k << f->Kuerzel;
    return k.join(QLatin1Char(' '));
}

// The head of a rule file of format 10: format, release, key and state.
void Dateikopf(Datenstrom& s)
{
    s.SchreibeInt16(10);
    s.SchreibeInt16(1);
    s.SchreibeInt16(126);
    s.SchreibePString(QStringLiteral("NRW"));
}

// A rule file of format 10 whose lists all store the given last index.
QByteArray LeereDatei(qint64 letzterIndex)
{
    QByteArray bytes;
    Datenstrom s(&bytes);
    Dateikopf(s);
    // Five numbers end the file: four lists and then the version list, the same order that
    // VersionOhneListen uses.
    for (int i = 0; i < 5; ++i)
        s.SchreibeInt16(letzterIndex);
    return bytes;
}

// A file with a single version, number 3 and named "leer", whose nine lists all store the given
// last index. The four lists ahead of the versions stay at -1, so a failure points to the
// version's own lists.
QByteArray VersionOhneListen(qint64 letzterIndex)
{
    QByteArray bytes;
    Datenstrom s(&bytes);
    Dateikopf(s);
    for (int i = 0; i < 4; ++i)
        s.SchreibeInt16(-1);
    s.SchreibeInt16(0); // one version
    s.SchreibeInt16(3);
    s.SchreibePString(QStringLiteral("leer"));
    for (int i = 0; i < 9; ++i)
        s.SchreibeInt16(letzterIndex);
    return bytes;
}
} // namespace

TEST(APODateiLesen, KopfzahlenUndLandWerdenUebernommen)
{
    auto datei = Lesen(Quelle(127, 4));
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(datei->APODateiVersion, 10);
    EXPECT_EQ(datei->APODateiRelease, 4);
    EXPECT_EQ(datei->APOKennung, 127);
    EXPECT_EQ(datei->APOLand, "NRW");
}

// Both -1 and -2 have to be read as an empty list, since SpeichernLite itself writes -2 when there
// are no half-years.
TEST(APODateiLesen, ListenMitLetztemIndexMinusEinsUndMinusZweiSindLeer)
{
    for (qint64 letzter : {-1, -2}) {
        QString fehler;
        auto datei = Lesen(LeereDatei(letzter), &fehler);
        ASSERT_NE(datei, nullptr) << "letzter Index " << letzter << ": " << fehler.toStdString();
        EXPECT_TRUE(datei->zFaecher.empty());
        EXPECT_TRUE(datei->zHalbjahre.empty());
        EXPECT_TRUE(datei->APO.empty());
        // HalbjahrMax leaves out the last half-year: none gives -2, and the four of Quelle() give
        // 2. FaecherMax is the plain last index, so an empty list gives -1.
        EXPECT_EQ(datei->HalbjahrMax(), -2);
        EXPECT_EQ(datei->FaecherMax(), -1);
    }
}

TEST(APODateiLesen, VersionOhneEintraegeHatVierLeereAufgabenfelder)
{
    for (qint64 letzter : {-1, -2}) {
        auto datei = Lesen(VersionOhneListen(letzter));
        ASSERT_NE(datei, nullptr);
        ASSERT_EQ(datei->APO.size(), 1u);
        const APOGost& v = *datei->APO[0];
        EXPECT_EQ(v.APOVersion, 3);
        EXPECT_EQ(v.APOName, "leer");
        // An Aufgabenfeld that no group supplies is a null pointer, so code using it must check
        // first. The sets below are different: they exist even when empty and can be asked
        // directly.
        for (const auto& feld : v.APOAufgabenfeld)
            EXPECT_EQ(feld, nullptr);
        EXPECT_TRUE(v.APOFaecher->Leer());
        EXPECT_TRUE(v.APOFremdsprachenFort->Leer());
        EXPECT_TRUE(v.APOFremdsprachenNeu->Leer());
        EXPECT_TRUE(v.AllePruefungen->Leer());
    }
}

// LK and GK differ for every subject, so reading them in the wrong order would show. D appears
// twice in the list but once in AlleFaecher. LK 5 and 4 bring D into AlleMoeglichenLKFaecher,
// while LK 0 and -1 keep SP and AL out. AlleLKFaecher is still empty after reading.
TEST(APODateiLesen, FaecherLesenLKVorGKUndSammelnKuerzel)
{
    Json q = Quelle();
    q["Faecher"] = Json::array({Json {{"Bezeichnung", "Deutsch"}, {"Kuerzel", "D"}, {"LK", 5}, {"GK", 3}},
                                Json {{"Bezeichnung", "Sport"}, {"Kuerzel", "SP"}, {"LK", 0}, {"GK", 3}},
                                Json {{"Bezeichnung", "Alt"}, {"Kuerzel", "AL"}, {"LK", -1}, {"GK", 2}},
                                Json {{"Bezeichnung", "Deutsch 2"}, {"Kuerzel", "D"}, {"LK", 4}, {"GK", 2}}});
    auto datei = Lesen(q);
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(datei->zFaecher[0]->LK, 5);
    EXPECT_EQ(datei->zFaecher[0]->GK, 3);
    EXPECT_EQ(Kuerzel(datei->zFaecher), "D SP AL D");
    EXPECT_EQ(datei->AlleFaecher->Ausgeben(), ",D,SP,AL,");
    EXPECT_EQ(datei->AlleMoeglichenLKFaecher->Ausgeben(), ",D,");
    EXPECT_TRUE(datei->AlleLKFaecher->Leer());
}

TEST(APODateiLesen, HalbjahrNimmtDasErsteNotensystemSeinerID)
{
    Json q = Quelle();
    // ID 1 occurs twice. The half-year must get "erstes" at position 0, not "drittes" at position
    // 2.
    q["Notensysteme"] = Json::array({Json {{"ID", 1}, {"Bezeichnung", "erstes"}, {"Noten", Json::array()}},
                                     Json {{"ID", 2}, {"Bezeichnung", "zweites"}, {"Noten", Json::array()}},
                                     Json {{"ID", 1}, {"Bezeichnung", "drittes"}, {"Noten", Json::array()}}});
    auto datei = Lesen(q);
    ASSERT_NE(datei, nullptr);
    ASSERT_NE(datei->zHalbjahre[0]->dasNotensystem, nullptr);
    // Compares pointers: the half-year shares the object in the list and does not hold a copy.
    EXPECT_EQ(datei->zHalbjahre[0]->dasNotensystem, datei->zNotensystem[0]);
    EXPECT_EQ(datei->zHalbjahre[1]->dasNotensystem->Bezeichnung, "zweites");
}

TEST(APODateiLesen, HalbjahrOhneSeinNotensystemLaesstDieDateiScheitern)
{
    Json q = Quelle();
    // No grade system has ID 3, so the reference cannot be resolved. The whole file is refused,
    // and the message has to name both the missing number and the half-year that asked for it.
    q["Halbjahre"][2]["NotensystemID"] = 3;
    QString fehler;
    EXPECT_EQ(Lesen(Bytes(q), &fehler), nullptr);
    EXPECT_TRUE(fehler.contains("Notensystem 3")) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains("Halbjahr EF.2")) << fehler.toStdString();
}

TEST(APODateiLesen, DarstellungenWerdenNachIDEinsortiert)
{
    Json q = Quelle();
    // The IDs 5, 2, 5, 1 must end up as 1, 2, 5, 5. The two displays with ID 5 get different names
    // to show that equal IDs keep the order of the file.
    q["Darstellungen"] = Json::array({JDarstellung(5), JDarstellung(2), JDarstellung(5), JDarstellung(1)});
    q["Darstellungen"][0]["Bezeichnung"] = "erste 5";
    q["Darstellungen"][2]["Bezeichnung"] = "zweite 5";
    auto datei = Lesen(q);
    ASSERT_NE(datei, nullptr);
    QStringList folge;
    for (const auto& d : datei->zDarstellung)
        folge << d->Bezeichnung;
    EXPECT_EQ(folge.join(" | "), "Darstellung 1 | Darstellung 2 | erste 5 | zweite 5");
}

TEST(APODateiLesen, KleinsteDarstellungenAmEndeWerdenGelesen)
{
    // Five displays of the fewest bytes (21 each) right before an empty
    // version list: the count check must not ask for more.
    Json q = Quelle();
    q["Darstellungen"] = Json::array();
    for (qint64 id = 0; id < 5; ++id) {
        Json d = JDarstellung(id);
        d["Bezeichnung"] = "";
        d["KursZeichen"] = "";
        q["Darstellungen"].push_back(d);
    }
    // With the version list empty, 5 * 21 + 2 = 107 bytes follow the display count. A check that
    // assumed 22 bytes per display would ask for 110 and refuse a valid file.
    q["Versionen"] = Json::array();
    QString fehler;
    auto datei = Lesen(Bytes(q), &fehler);
    ASSERT_NE(datei, nullptr) << fehler.toStdString();
    EXPECT_EQ(datei->zDarstellung.size(), 5u);
}

TEST(APODateiLesen, DarstellungLiestFettGeklammertKursivInDieserFolge)
{
    struct Fall
    {
        bool fett, geklammert, kursiv;
    };
    // Just one flag is set in each case, so two flags read in swapped order cannot cancel each
    // other out.
    for (const Fall f : {Fall {true, false, false}, Fall {false, true, false}, Fall {false, false, true}}) {
        Json q = Quelle();
        q["Darstellungen"] = Json::array({JDarstellung(1)});
        q["Darstellungen"][0]["fett"] = f.fett;
        q["Darstellungen"][0]["geklammert"] = f.geklammert;
        q["Darstellungen"][0]["kursiv"] = f.kursiv;
        auto datei = Lesen(q);
        ASSERT_NE(datei, nullptr);
        const auto& d = *datei->zDarstellung[0];
        EXPECT_EQ(d.fett, f.fett);
        EXPECT_EQ(d.geklammert, f.geklammert);
        EXPECT_EQ(d.kursiv, f.kursiv);
    }
}

// Certain group names are reserved and supply a set of the version: "Aufgabenfeld II" fills index
// 1, "Sonstige" index 3, "alle Fächer" APOFaecher. Case does not matter, umlauts included.
// "Profil" is not reserved and just stays in the list. Fields without a group remain null, whereas
// APOFremdsprachenFort is an empty set.
TEST(APODateiLesen, ReservierteBasisgruppenLiefernDieMengenDerVersion)
{
    Json q = Quelle();
    q["Versionen"][0]["BasisFachgruppen"] =
        Json::array({JGruppe("Aufgabenfeld II", {"GE"}), JGruppe("Sonstige", {"SP"}), JGruppe("alle Fächer", {"D"}),
                     JGruppe("ALLE FÄCHER", {"D", "M"}), JGruppe("Profil", {"X"})});
    auto datei = Lesen(q);
    ASSERT_NE(datei, nullptr);
    const APOGost& v = *datei->APO[0];
    EXPECT_EQ(v.zBasisFachgruppen.size(), 5u);
    EXPECT_EQ(v.APOAufgabenfeld[0], nullptr);
    EXPECT_EQ(v.APOAufgabenfeld[1], v.zBasisFachgruppen[0]->Faecher);
    EXPECT_EQ(v.APOAufgabenfeld[2], nullptr);
    EXPECT_EQ(v.APOAufgabenfeld[3], v.zBasisFachgruppen[1]->Faecher);
    // The later group of a reserved name supplies the set, the very object.
    EXPECT_EQ(v.APOFaecher, v.zBasisFachgruppen[3]->Faecher);
    EXPECT_EQ(v.APOFaecher->Ausgeben(), ",D,M,");
    EXPECT_TRUE(v.APOFremdsprachenFort->Leer());
}

// The added marking 20 goes to zFachmarkierung and the other five to zKursmarkierung, while
// zMarkierungen holds all six. Check list 6 has Anzeigen false and no Pruefungen: it is kept in
// zPruefliste, but AllePruefungen names just 5.
TEST(APODateiLesen, MarkierungenUndPruefListenWerdenEinsortiert)
{
    Json q = Quelle();
    q["Versionen"][0]["Markierungen"].push_back(JMarkierung(20, true));
    q["Versionen"][0]["Prueflisten"].push_back(
        Json {{"Id", 6}, {"Bezeichnung", "intern"}, {"Anzeigen", false}, {"Pruefungen", Json::array()}});
    auto datei = Lesen(q);
    ASSERT_NE(datei, nullptr);
    const APOGost& v = *datei->APO[0];
    EXPECT_EQ(v.zMarkierungen.size(), 6u);
    ASSERT_EQ(v.zFachmarkierung.size(), 1u);
    EXPECT_EQ(v.zFachmarkierung[0]->ID, 20);
    EXPECT_EQ(v.zKursmarkierung.size(), 5u);
    EXPECT_EQ(v.zPruefliste.size(), 2u);
    EXPECT_EQ(v.AllePruefungen->Ausgeben(), ",5,");
    // The file gathers the markings of its versions too, here the six of the one version.
    EXPECT_EQ(datei->zAlleMarkierung.size(), 6u);
}

TEST(APODateiLesen, ElementeEinerMarkierungslisteTragenIhreNummer)
{
    auto datei = Lesen(Quelle());
    ASSERT_NE(datei, nullptr);
    const APOGost& v = *datei->APO[0];
    ASSERT_EQ(v.zMarkliste.size(), 1u);
    const auto& liste = *v.zMarkliste[0];
    // Lists and elements point back to the version that owns them, and it has to be the same
    // object.
    EXPECT_EQ(liste.zAPO, &v);
    ASSERT_EQ(liste.MarkElementMax(), 2);
    for (qint64 i = 0; i <= 2; ++i) {
        // All three elements carry the same 4, so zNummer is not their position in the list.
        EXPECT_EQ(liste.MarkElementZeigen(i)->zNummer, 4) << "Element " << i;
        EXPECT_EQ(liste.MarkElementZeigen(i)->zAPO, &v) << "Element " << i;
    }
}

// The sets of the file are the union over its versions, each subject once and in order of first
// appearance: {E, F} and {F, L} give ",E,F,L,". Version 2 adds just S to the new languages, so the
// F in ",F,S," comes from version 1.
TEST(APODateiLesen, FremdsprachenAllerVersionenWerdenVereinigt)
{
    Json q = Quelle();
    Json v2 = JVersion(2, "APO 2025");
    q["Versionen"][0]["BasisFachgruppen"][5] = JGruppe("Fremdsprache fortgeführt", {"E", "F"});
    v2["BasisFachgruppen"][5] = JGruppe("Fremdsprache fortgeführt", {"F", "L"});
    v2["BasisFachgruppen"][6] = JGruppe("Fremdsprache neu", {"S"});
    q["Versionen"].push_back(v2);
    auto datei = Lesen(q);
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(datei->AlleFremdsprachenFort->Ausgeben(), ",E,F,L,");
    EXPECT_EQ(datei->AlleFremdsprachenNeu->Ausgeben(), ",F,S,");
}

TEST(APODateiLesen, UmlauteInTextenUeberstehenLesenUndSchreiben)
{
    Json q = Quelle();
    q["Land"] = "ä";
    const QByteArray bytes = Bytes(q);
    // Header (6 bytes), then the PString: length 2 and the two UTF-8 bytes of "ä".
    EXPECT_EQ(bytes.mid(6, 3), QByteArray("\x02\xc3\xa4"));
    auto datei = Lesen(bytes);
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(datei->APOLand, QStringLiteral("ä"));
    // Covers a text with a 16-bit length as well, next to the Land with its one-byte length.
    EXPECT_EQ(datei->APO[0]->zPruefliste[0]->PruefungZeigen(0)->Pruefbedingung, QStringLiteral("ä"));
    QByteArray geschrieben;
    Datenstrom s(&geschrieben);
    ASSERT_TRUE(datei->Speichern(s));
    EXPECT_EQ(geschrieben, bytes);
}

TEST(APODateiLesen, SchreibenGibtGenauDieGelesenenBytesZurueck)
{
    const QByteArray bytes = Bytes(Quelle());
    auto datei = Lesen(bytes);
    ASSERT_NE(datei, nullptr);
    QByteArray geschrieben;
    Datenstrom s(&geschrieben);
    ASSERT_TRUE(datei->Speichern(s));
    // Compared as hex text so that a failure shows readable bytes.
    EXPECT_EQ(geschrieben.toHex().toStdString(), bytes.toHex().toStdString());
}

// Two files that differ just in grade systems, displays and the three kinds of ranges must give
// the same short form, which proves that none of these are written. The short form is then read
// piece by piece to pin down its layout.
TEST(APODateiSpeichernLite, LaesstPruefungshalbjahrNotensystemeUndBereicheWeg)
{
    auto mit = Lesen(Quelle());
    Json ohneQ = Quelle();
    // The grade systems cannot simply be removed: the half-years refer to IDs 1 and 2, and reading
    // fails if one is missing. So they stay, with other names and no grades.
    ohneQ["Notensysteme"] = Json::array({Json {{"ID", 1}, {"Bezeichnung", "x"}, {"Noten", Json::array()}},
                                         Json {{"ID", 2}, {"Bezeichnung", "y"}, {"Noten", Json::array()}}});
    ohneQ["Darstellungen"] = Json::array();
    ohneQ["Versionen"][0]["Notenbereiche"] = Json::array();
    ohneQ["Versionen"][0]["FHRNotenbereiche"] = Json::array();
    ohneQ["Versionen"][0]["GeRBereiche"] = Json::array();
    auto ohne = Lesen(ohneQ);
    ASSERT_NE(mit, nullptr);
    ASSERT_NE(ohne, nullptr);
    QByteArray a, b;
    Datenstrom sa(&a), sb(&b);
    ASSERT_TRUE(mit->SpeichernLite(sa));
    ASSERT_TRUE(ohne->SpeichernLite(sb));
    EXPECT_EQ(a, b);

    // Header, Land, subjects, then the half-years: last index HalbjahrMax (2),
    // so three of the four half-years.
    Datenstrom lesen(a);
    // Skips the three 16-bit header numbers. A Datenstrom reads strictly forward, so every part
    // has to be consumed in file order, even where its value is not checked.
    for (int i = 0; i < 3; ++i)
        lesen.LeseInt16();
    lesen.LesePString();
    const qint64 faecher = lesen.LeseLetzterIndex();
    // Constructing a Fach from the stream consumes its bytes. The loop includes the last index,
    // and an index of -1 would read nothing.
    for (qint64 i = 0; i <= faecher; ++i)
        Fach f(lesen);
    EXPECT_EQ(lesen.LeseInt16(), 2);
    Halbjahr h0(lesen);
    Halbjahr h1(lesen);
    Halbjahr h2(lesen);
    EXPECT_EQ(h2.Kuerzel, "EF.2");
    // The version list comes straight after the half-years, with no grade systems or displays
    // between them.
    EXPECT_EQ(lesen.LeseInt16(), 0); // one version follows
    // The version's section ends after its formulas.
    QByteArray version;
    // Writes the version on its own and compares it with the rest of the stream. Equal length and
    // content show that nothing follows the version.
    Datenstrom sv(&version);
    ASSERT_TRUE(mit->APO[0]->SpeichernLite(sv));
    EXPECT_EQ(lesen.Rest(), version.size());
    EXPECT_EQ(a.right(version.size()), version);
}

// The file was read with -1 for its half-years, yet the short form stores HalbjahrMax, which is -2
// for none.
TEST(APODateiSpeichernLite, OhneHalbjahreStehtMinusZwei)
{
    auto datei = Lesen(LeereDatei(-1));
    ASSERT_NE(datei, nullptr);
    QByteArray a;
    Datenstrom s(&a);
    ASSERT_TRUE(datei->SpeichernLite(s));
    // 6 header bytes, "NRW" (4), the subject list (2), then the half-years.
    EXPECT_EQ(a.mid(12, 2), QByteArray("\xff\xfe", 2));
    // 6 header bytes, 4 for "NRW" and 2 for each of the empty lists of subjects, half-years and
    // versions.
    EXPECT_EQ(a.size(), 16);
}

/*
 * Checks how goal texts are decoded into grids, how lists of goals are stored and read back, and
 * how a grid answers questions about a student's markings. Version supplies the rule object
 * against which the texts are read. A MarkElement decodes its text in the constructor into one or
 * more grids, and a MarkListe holds such elements and passes its mark number to them on reading. A
 * grid gets its hole pattern through UebernehmeLochMuster and answers from it; the last test asks
 * a grid that has none.
 */
#include "core/Datenstrom.h"
#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/Fachgruppe.h"
#include "rules/MarkListe.h"
#include "rules/Markierungsziel.h"
#include "rules/Pruefungen.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
// Builds what the goal texts here refer to: the subjects M, D, E and PH for a ? in the subject
// field, and group 12 with M and PH for a filter that names it. The elements receive the object as
// a raw pointer, so the tests keep the returned pointer alive beside them.
APOGostPtr Version()
{
    Pruefungen::Init();
    auto apo = std::make_shared<APOGost>();
    apo->APOFaecher->Setzen("M,D,E,PH");
    auto gruppe = std::make_shared<Fachgruppe>(12);
    gruppe->Faecher->Setzen("M,PH");
    apo->FachgruppeAnfuegen(gruppe);
    return apo;
}

// A pattern of rows 0..zeilen-1 and half-years 1..6 with the given holes.
LochmusterPtr Muster(qint64 zeilen, std::initializer_list<std::pair<qint64, qint64>> loecher)
{
    // The constructor wants the highest row index, so two rows are built with 1.
    auto muster = std::make_shared<Lochmuster>(zeilen - 1, 6);
    for (const auto& [zeile, spalte] : loecher)
        muster->NeuesLoch(zeile, spalte);
    return muster;
}
} // namespace

TEST(MarkElement, ZielMitEinemRaster)
{
    auto apo = Version();
    // Reads as subject count 0, comparison > and course count 2. The first filter field 3-5
    // expands to the half-years 3, 4 and 5, and the ? in the second selects all four subjects.
    MarkElement ziel(apo.get(), 4, "(0,2>{3-5,?,?,?})");
    EXPECT_EQ(ziel.Bedingung, QString());
    EXPECT_EQ(ziel.zNummer, 4);
    EXPECT_FALSE(ziel.Erledigt());
    ASSERT_EQ(ziel.RasterMax(), 0);
    const auto raster = ziel.ZeigeRaster(0);
    EXPECT_EQ(raster->MarkID, 4);
    EXPECT_EQ(raster->zFachZahl, 0);
    EXPECT_EQ(raster->zKurszahl, 2);
    EXPECT_EQ(raster->zKursVergleich, ">");
    EXPECT_TRUE(raster->Markierbar);
    // A new grid has no pattern yet but already counts as markable.
    EXPECT_EQ(raster->zLochmuster, nullptr);
    EXPECT_EQ(raster->Halbjahre->Ausgeben(), ",3,4,5,");
    EXPECT_EQ(raster->Faecher->Ausgeben(), ",M,D,E,PH,");
    // RasterMax is the last index, so with one grid index 1 is outside and throws.
    EXPECT_THROW(ziel.ZeigeRaster(1), std::out_of_range);
}

TEST(MarkElement, BedingungUndMehrereRaster)
{
    auto apo = Version();
    struct Fall
    {
        const char* text;
        const char* bedingung;
        std::vector<std::tuple<qint64, qint64, QString, QString>> raster; // F, K, comparison, half-years
    };
    // The condition is cut out of wenn(...) without the outer brackets. Grids may stand in
    // brackets of their own or share one pair separated by a semicolon, and square brackets are
    // accepted too. A ? for the half-years gives the empty set, unlike a ? for the subjects.
    const Fall faelle[] = {
        {"wenn({M}={M})dann(2,1={1-2,12,[1],?})(0,3<{?,?,?,?})", "{M}={M}", {{2, 1, "=", ",1,2,"}, {0, 3, "<", ","}}},
        {"(0,1>{1,?,?,?};1,2={2,?,?,?})", "", {{0, 1, ">", ",1,"}, {1, 2, "=", ",2,"}}},
        {"[12,3>{4,?,?,?}]", "", {{12, 3, ">", ",4,"}}},
    };
    for (const auto& f : faelle) {
        MarkElement ziel(apo.get(), 7, f.text);
        EXPECT_EQ(ziel.Bedingung, f.bedingung) << f.text;
        // Leaves the test if the number of grids is wrong, since the loop below would then ask for
        // grids that do not exist.
        ASSERT_EQ(ziel.RasterMax() + 1, qint64(f.raster.size())) << f.text;
        for (size_t i = 0; i < f.raster.size(); ++i) {
            const auto r = ziel.ZeigeRaster(i);
            const auto& [fz, kz, vergleich, halbjahre] = f.raster[i];
            EXPECT_EQ(r->zFachZahl, fz) << f.text << " Raster " << i;
            EXPECT_EQ(r->zKurszahl, kz) << f.text << " Raster " << i;
            EXPECT_EQ(r->zKursVergleich, vergleich) << f.text << " Raster " << i;
            EXPECT_EQ(r->Halbjahre->Ausgeben(), halbjahre) << f.text << " Raster " << i;
        }
    }
    // The 12 names the group from Version, so its two subjects replace the full list.
    MarkElement mitGruppe(apo.get(), 7, "(2,1={1-2,12,[1],?})");
    EXPECT_EQ(mitGruppe.ZeigeRaster(0)->Faecher->Ausgeben(), ",M,PH,");
}

TEST(MarkElement, BeschaedigteZieltexteWerdenInBeschraenkterZeitAbgewiesen)
{
    auto apo = Version();
    const char* faelle[] = {
        "(0,2>{3-5,?,?,?}",            // bracket never closes
        "(0,2>{3-5,?,?,?})x",          // text after the last group outside brackets
        "(0,2>{3-5,?,?,?}))",          // a stray closing bracket
        "wenn",                        // condition without its group
        "wenn((A)dann(0,1>{1,?,?,?})", // condition group never closes
        "(0,2>)",                      // grid without its filter
        "(0,2>{3-5,?,?})",             // filter without its grade field
        "(0,2>{3-5,99,?,?})",          // unknown subject group
        "(0,1>{1,?,[1,?})",            // marking group never closes
        ";",
    };
    for (const char* text : faelle) {
        // The clock runs around one constructor call. Five seconds are generous for texts this
        // short, so only decoding that hardly advances exceeds them.
        const auto anfang = std::chrono::steady_clock::now();
        // The type matters: another exception, such as out_of_range from reading past the text,
        // fails the test.
        EXPECT_THROW(MarkElement(apo.get(), 4, text), APOFehler) << text;
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(5)) << text;
    }
}

TEST(MarkElement, CloneDecodiertNeuOhneSuchzustand)
{
    auto apo = Version();
    MarkElement ziel(apo.get(), 4, "(0,1>{1,?,?,?})(0,2>{2,?,?,?})");
    // The source gets two kinds of search state, one on the element and a pattern on its first
    // grid, so that the copy can be seen to start without either.
    ziel.IstErledigt();
    ziel.ZeigeRaster(0)->UebernehmeLochMuster(Muster(1, {}));
    const auto kopie = ziel.Clone();
    EXPECT_FALSE(kopie->Erledigt());
    EXPECT_EQ(kopie->RasterMax(), 1);
    EXPECT_EQ(kopie->ZeigeRaster(0)->zLochmuster, nullptr);
    // The grids of the copy are new objects made from the same text, while the rule object is
    // shared.
    EXPECT_NE(kopie->ZeigeRaster(0), ziel.ZeigeRaster(0));
    EXPECT_EQ(kopie->zBeschreibung, ziel.zBeschreibung);
    EXPECT_EQ(kopie->zAPO, apo.get());
}

// Format 10 holds no search goal; format 11 holds it after the name.
TEST(MarkListe, GespeicherteFormGibtJedemZielDieMarkierungsnummer)
{
    for (const qint64 format : {10, 11}) {
        auto apo = Version();
        // Writing and reading both take the format from the rule object, so it has to be set
        // before either.
        apo->Dateiformat = format;
        MarkListe liste(apo.get(), 3, 4, "Fünf");
        liste.Ziel = QStringLiteral("schnitt(2;1;{1,?,?,?};{?,?,?,0:4})");
        for (const char* text : {"(0,1>{1,?,?,?})", "(0,2>{2,?,?,?})", "(0,3>{3,?,?,?})"})
            liste.MarkElementEinfuegen(std::make_shared<MarkElement>(apo.get(), 4, text));
        QByteArray bytes;
        Datenstrom schreiben(&bytes);
        ASSERT_TRUE(liste.Speichern(schreiben));
        const QByteArray ziel =
            format == 10 ? QByteArray() : QByteArray::fromHex("0022") + "schnitt(2;1;{1,?,?,?};{?,?,?,0:4})";
        // Numbers take two bytes, high byte first: ID 3 and mark 4. One length byte 05 precedes
        // the five UTF-8 bytes of the name. 0022 is 34, the length of the goal text, 0002 is the
        // last index of three elements, and 000f is 15, the length of the first element's text.
        EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("0003"
                                                         "0004"
                                                         "0546c3bc6e66") +
                                     ziel +
                                     QByteArray::fromHex("0002"
                                                         "000f") +
                                     "(0,1>{1,?,?,?})"))
            << format;

        Datenstrom lesen(bytes);
        MarkListe gelesen(apo.get(), lesen);
        ASSERT_TRUE(lesen.Ok()) << lesen.Fehlermeldung().toStdString();
        // A leftover byte would mean that writing and reading disagree about a field.
        EXPECT_TRUE(lesen.AmEnde());
        EXPECT_EQ(gelesen.ID, 3);
        EXPECT_EQ(gelesen.mark, 4);
        EXPECT_EQ(gelesen.Bezeichnung, QStringLiteral("Fünf"));
        // Format 10 has no place for the goal, so it is lost on storing although the list had one.
        EXPECT_EQ(gelesen.Ziel, format == 10 ? QString() : liste.Ziel);
        EXPECT_EQ(gelesen.Clone()->Ziel, gelesen.Ziel);
        ASSERT_EQ(gelesen.MarkElementMax(), 2);
        for (qint64 i = 0; i <= 2; ++i) {
            // The stored element is only a length and a text, so the 4 has to come from the mark
            // of the list, read before it. The course counts 1, 2, 3 show that the order is kept.
            EXPECT_EQ(gelesen.MarkElementZeigen(i)->zNummer, 4);
            EXPECT_EQ(gelesen.MarkElementZeigen(i)->ZeigeRaster(0)->MarkID, 4);
            EXPECT_EQ(gelesen.MarkElementZeigen(i)->ZeigeRaster(0)->zKurszahl, i + 1);
        }
    }
}

// The goal texts the search reads: empty, or the score with its filters.
TEST(Markierungsziel, LesenNimmtNurLeerOderSchnitt)
{
    // The same object serves the accepted and the refused texts, so a refusal must also reset
    // Schnitt, which was true before.
    Markierungsziel ziel;
    QString fehler;
    ASSERT_TRUE(Markierungsziel::Lesen(QStringLiteral("  "), ziel, fehler));
    EXPECT_FALSE(ziel.Schnitt);
    // Spaces around the text and before the 8 are dropped. The second filter contains a bracketed
    // filter of its own and must come out whole.
    ASSERT_TRUE(Markierungsziel::Lesen(QStringLiteral(" schnitt(40; 8;{3-6,?,[1][2],?};{3-6,({1,?,?,?}),?,0:4}) "),
                                       ziel, fehler))
        << fehler.toStdString();
    EXPECT_TRUE(ziel.Schnitt);
    EXPECT_EQ(ziel.Faktor, 40);
    EXPECT_EQ(ziel.Zuschlag, 8);
    EXPECT_EQ(ziel.Doppelt, QStringLiteral("{3-6,?,[1][2],?}"));
    EXPECT_EQ(ziel.Defizit, QStringLiteral("{3-6,({1,?,?,?}),?,0:4}"));
    // Refused are an unknown name, one or three filters instead of two, a factor of 0 or -4, a
    // Zuschlag of 1001, a filter without braces or with text behind it, and a semicolon inside a
    // filter. In the last text three braces open and three close, but they do not balance within
    // either filter.
    for (const char* text : {"summe", "schnitt(40;8;{1,?,?,?})", "schnitt(40;8;{1,?,?,?};{1,?,?,?};{1,?,?,?})",
                             "schnitt(0;8;{1,?,?,?};{1,?,?,?})", "schnitt(40;1001;{1,?,?,?};{1,?,?,?})",
                             "schnitt(-4;8;{1,?,?,?};{1,?,?,?})", "schnitt(40;8;1,?,?,?;{1,?,?,?})",
                             "schnitt(40;8;{1,?,?,?}x;{1,?,?,?})", "schnitt(40;8;{1,?,?,?;2,?,?,?};{1,?,?,?})",
                             "schnitt(40;8;{1,?,?,?};{1,?,?,?}", "schnitt(40;8;{1,?,?,?}};{{1,?,?,?})"}) {
        fehler.clear();
        EXPECT_FALSE(Markierungsziel::Lesen(QString::fromUtf8(text), ziel, fehler)) << text;
        EXPECT_FALSE(ziel.Schnitt) << text;
        EXPECT_FALSE(fehler.isEmpty()) << text;
    }
}

TEST(MarkListe, BeschaedigteGespeicherteFormSchlaegtMitGrundFehl)
{
    auto apo = Version();
    apo->Dateiformat = 10;
    // ID 3, mark 4 and a length of zero for an empty name. In format 10 the last index of the
    // elements follows directly.
    const QByteArray kopf = QByteArray::fromHex("0003"
                                                "0004"
                                                "00");
    // Has 14 characters, matching the length 000e below, so the bytes are complete and only the
    // text is bad.
    const QByteArray kaputt = "(0,1>{1,?,?,?}";
    struct Fall
    {
        const char* was;
        QByteArray bytes;
    };
    // The second entry gives 0100 = 256 as the last index, which is refused. The third announces
    // 0020 = 32 bytes, but only 2 follow.
    const Fall faelle[] = {
        {"Ziel mit offener Klammer", kopf + QByteArray::fromHex("0000") + QByteArray::fromHex("000e") + kaputt},
        {"zu viele Ziele", kopf + QByteArray::fromHex("0100") + QByteArray::fromHex("0000")},
        {"Ziel abgeschnitten",
         kopf +
             QByteArray::fromHex("0000"
                                 "0020") +
             "(0"},
    };
    for (const auto& f : faelle) {
        Datenstrom lesen(f.bytes);
        MarkListe gelesen(apo.get(), lesen);
        // The failure reaches the caller as an error of the stream, not as an exception, and the
        // list holds no half-read elements.
        EXPECT_TRUE(lesen.Fehler()) << f.was;
        EXPECT_EQ(gelesen.MarkElementMax(), -1) << f.was;
    }
    Datenstrom lesen(faelle[0].bytes);
    MarkListe gelesen(apo.get(), lesen);
    EXPECT_TRUE(lesen.Fehlermeldung().startsWith("Die Regeldaten sind beschädigt."))
        << lesen.Fehlermeldung().toStdString();
    // -1 and -2 both read as an empty list.
    for (const char* index : {"ffff", "fffe"}) {
        Datenstrom leer(kopf + QByteArray::fromHex(index));
        MarkListe l(apo.get(), leer);
        EXPECT_TRUE(leer.Ok());
        EXPECT_EQ(l.MarkElementMax(), -1);
    }
}

TEST(MarkListe, AbrufNachNummerSetztDieSucheZurueck)
{
    auto apo = Version();
    auto liste = std::make_shared<MarkListe>(apo.get(), 8, 5, "Liste");
    liste->MarkElementEinfuegen(std::make_shared<MarkElement>(apo.get(), 5, "(0,1>{1,?,?,?})"));
    liste->MarkElementEinfuegen(std::make_shared<MarkElement>(apo.get(), 5, "(0,1>{2,?,?,?})(0,1>{3,?,?,?})"));
    apo->MarkListeEintragen(std::make_shared<MarkListe>(apo.get(), 7, 5, "andere"));
    apo->MarkListeEintragen(liste);
    EXPECT_EQ(apo->MarkListenMax(), 1);
    // Lists keep the order of entry, so number 8 is at position 1. Access by position throws
    // outside the range, while access by number gives null for an unknown one.
    EXPECT_EQ(apo->MarklisteZeigen(1), liste);
    EXPECT_THROW(apo->MarklisteZeigen(2), std::out_of_range);

    // The two elements get different kinds of search state. Fetching the list by its number must
    // clear both, including the flag on the second grid of the second element.
    liste->MarkElementZeigen(0)->IstErledigt();
    liste->MarkElementZeigen(1)->ZeigeRaster(1)->Markierbar = false;
    EXPECT_EQ(apo->MarkListeZeigenByID(8), liste);
    EXPECT_FALSE(liste->MarkElementZeigen(0)->Erledigt());
    EXPECT_TRUE(liste->MarkElementZeigen(1)->ZeigeRaster(1)->Markierbar);
    // A second round shows that the reset is not limited to the first fetch.
    liste->MarkElementZeigen(1)->IstErledigt();
    EXPECT_EQ(apo->MarkListeZeigenByID(8), liste);
    EXPECT_FALSE(liste->MarkElementZeigen(1)->Erledigt());
    EXPECT_EQ(apo->MarkListeZeigenByID(9), nullptr);

    apo->MarklisteLoeschen(0);
    EXPECT_EQ(apo->MarkListenMax(), 0);
}

TEST(MarkListe, VerschiebenLoeschenUndClone)
{
    auto apo = Version();
    MarkListe liste(apo.get(), 1, 5, "L");
    for (const char* text : {"(0,1>{1,?,?,?})", "(0,2>{1,?,?,?})", "(0,3>{1,?,?,?})"})
        liste.MarkElementEinfuegen(std::make_shared<MarkElement>(apo.get(), 5, text));
    // The first element goes to position 2, the last one. Position 3 is already outside, so moving
    // cannot be used to append.
    liste.MarkElementVerschieben(0, 2);
    EXPECT_EQ(liste.MarkElementZeigen(2)->zBeschreibung, "(0,1>{1,?,?,?})");
    EXPECT_THROW(liste.MarkElementVerschieben(0, 3), std::out_of_range);
    liste.MarkElementLoeschen(0);
    EXPECT_EQ(liste.MarkElementMax(), 1);
    // Two elements are left after the removal, so the last index is 1.
    EXPECT_THROW(liste.MarkElementZeigen(2), std::out_of_range);
    const auto kopie = liste.Clone();
    EXPECT_EQ(kopie->ID, 1);
    EXPECT_EQ(kopie->mark, 5);
    EXPECT_EQ(kopie->Bezeichnung, "L");
    EXPECT_EQ(kopie->MarkElementMax(), 1);
    // The copy owns new elements with the same text, so search state set on one list does not show
    // in the other.
    EXPECT_NE(kopie->MarkElementZeigen(0), liste.MarkElementZeigen(0));
    EXPECT_EQ(kopie->MarkElementZeigen(0)->zBeschreibung, liste.MarkElementZeigen(0)->zBeschreibung);
}

TEST(MarkRaster, AntwortenNachFachzahlUndVergleich)
{
    auto apo = Version();
    struct Fall
    {
        const char* term;
        LochmusterPtr muster;   // the grid's pattern P
        LochmusterPtr markiert; // the student's markings M
        // Expected answers in this order: usable with P at all, fulfilled by M, finished, still
        // reachable from M, and markable in one step.
        bool markierbar, erfuellt, erledigt, erfuellbar, direkt;
    };
    // P: subject 0 with courses in 1, 2; subject 1 with a course in 3.
    const auto p = [] { return Muster(2, {{0, 1}, {0, 2}, {1, 3}}); };
    // With F = 0 the total of P's 3 courses counts. K = 4 exceeds it, so the grid is not markable
    // and the other answers are false too. (0,2=) with two marks is fulfilled but not finished,
    // because a third would break it; (0,1=) with two marks is out of reach. With F > 0 single
    // subjects count: (2,2>) is not markable because only subject 0 has two courses.
    const Fall faelle[] = {
        {"(0,2>{1,?,?,?})", p(), Muster(2, {{0, 1}, {1, 3}}), true, true, true, true, false},
        {"(0,3>{1,?,?,?})", p(), Muster(2, {{0, 1}}), true, false, false, true, true},
        {"(0,4>{1,?,?,?})", p(), Muster(2, {}), false, false, false, false, false},
        {"(0,2={1,?,?,?})", p(), Muster(2, {{0, 1}, {0, 2}}), true, true, false, true, false},
        {"(0,3={1,?,?,?})", p(), Muster(2, {{0, 1}, {0, 2}, {1, 3}}), true, true, true, true, true},
        {"(0,1={1,?,?,?})", p(), Muster(2, {{0, 1}, {0, 2}}), true, false, false, false, false},
        {"(0,3<{1,?,?,?})", p(), Muster(2, {{0, 1}}), true, true, true, true, false},
        {"(0,2<{1,?,?,?})", p(), Muster(2, {{0, 1}}), true, true, false, true, false},
        {"(1,2>{1,?,?,?})", p(), Muster(2, {{0, 1}, {0, 2}}), true, true, true, true, true},
        {"(2,1>{1,?,?,?})", p(), Muster(2, {{1, 3}}), true, false, false, true, false},
        {"(2,2>{1,?,?,?})", p(), Muster(2, {}), false, false, false, false, false},
        {"(1,1<{1,?,?,?})", p(), Muster(2, {}), true, false, false, true, false},
        {"(0,2#{1,?,?,?})", p(), Muster(2, {{0, 1}}), true, false, false, true, false},
    };
    for (const auto& f : faelle) {
        MarkElement ziel(apo.get(), 4, f.term);
        const auto raster = ziel.ZeigeRaster(0);
        // Comes before the questions because it stores P in the grid and settles Markierbar from
        // F, K and P.
        raster->UebernehmeLochMuster(f.muster);
        EXPECT_EQ(raster->Markierbar, f.markierbar) << f.term;
        EXPECT_EQ(raster->BedingungErfuellt(*f.markiert), f.erfuellt) << f.term;
        EXPECT_EQ(raster->Erledigt(*f.markiert), f.erledigt) << f.term;
        EXPECT_EQ(raster->BedingungErfuellbar(*f.markiert), f.erfuellbar) << f.term;
        // Takes no markings, as the answer depends on P alone. (0,3>) gives true because P has
        // exactly 3 courses, (0,2>) gives false because a choice would remain.
        EXPECT_EQ(raster->MarkierungDirektMoeglich(), f.direkt) << f.term;
    }
}

TEST(MarkRaster, DirektMarkierbarMitZweiFaechernJeEinemKurs)
{
    auto apo = Version();
    MarkElement ziel(apo.get(), 4, "(2,1={1,?,?,?})");
    const auto raster = ziel.ZeigeRaster(0);
    // Subjects 0 and 2 have one course each and subject 1 has none. That is exactly F = 2 subjects
    // with exactly K = 1 course, so marking needs no choice.
    raster->UebernehmeLochMuster(Muster(3, {{0, 2}, {2, 5}}));
    EXPECT_TRUE(raster->Markierbar);
    EXPECT_TRUE(raster->MarkierungDirektMoeglich());
    auto markiert = Muster(3, {});
    raster->MarkiereDirekt(*markiert);
    EXPECT_TRUE(markiert->hatLoch(0, 2));
    EXPECT_TRUE(markiert->hatLoch(2, 5));
    EXPECT_EQ(markiert->KursAnzahl(), 2);
    EXPECT_TRUE(raster->BedingungErfuellt(*markiert));
    // The text is F, the comparison and K, followed by the 3 * 6 = 18 cells of the pattern.
    EXPECT_EQ(raster->LiefereDebugString().toStdString(), "2 = 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 ");
}

TEST(MarkRaster, OhneMusterKeineAntwortAusDemMuster)
{
    auto apo = Version();
    MarkElement ziel(apo.get(), 4, "(0,1={1,?,?,?})");
    const auto raster = ziel.ZeigeRaster(0);
    auto markiert = Muster(1, {});
    // Without a pattern the questions answer false instead of throwing, although the same text is
    // a valid goal.
    EXPECT_FALSE(raster->BedingungErfuellt(*markiert));
    EXPECT_FALSE(raster->Erledigt(*markiert));
    EXPECT_FALSE(raster->BedingungErfuellbar(*markiert));
    EXPECT_FALSE(raster->MarkierungDirektMoeglich());
    // With nothing to copy, direct marking leaves the target untouched.
    raster->MarkiereDirekt(*markiert);
    EXPECT_EQ(markiert->KursAnzahl(), 0);
    // Only F, comparison and K are written, as there are no cells to follow.
    EXPECT_EQ(raster->LiefereDebugString(), "0 = 1 ");
}

/*
 * Checks the computed content of the overall list without opening a window: column widths, row
 * heights, block columns and the text that is copied out. The content tests first put students,
 * groups and markings into the global document and then ask Inhalt for a content object built from
 * the settings. That object reflects the document and settings at the time of the call, so a test
 * that adds a student or flips a switch afterwards asks for a new one. The last test looks at the
 * settings alone.
 */
#include "GesamtlisteFixtur.h"

#include "ui/overview/GesamtlisteInhalt.h"

#include <QFontMetricsF>
#include <QImage>

namespace
{
class GesamtlisteInhaltTest : public GesamtlisteTest
{
protected:
    // The settings go in before the three steps run. The rows must be fetched before the block
    // data, because the unplaced subjects of the block view are copies taken from the rows.
    GesamtlisteInhalt Inhalt(const GesamtlisteEinstellungen& e)
    {
        GesamtlisteInhalt inhalt;
        inhalt.Einstellung = e;
        inhalt.DatenHolen();
        inhalt.ErmittleBlockungsdaten();
        inhalt.FensterEinrichten();
        return inhalt;
    }
};
} // namespace

TEST_F(GesamtlisteInhaltTest, DieSpaltenbreiteFolgtDenProbetextenDerEinstellungen)
{
    Dazu("Albers", "Anna", 1, {Fach("D", {1}), Fach("M", {1}), Fach("E", {1})});
    Dazu("Meier", "Max", 2, {Fach("D", {3})});
    GesamtlisteEinstellungen e = Einstellung({1});
    const QFont schrift = GesamtlisteInhalt().Schrift();
    // The expected widths are measured with the resolution of an image, not of the screen; a
    // different device could give other widths and break the exact comparisons below.
    QImage bild(100, 100, QImage::Format_ARGB32);
    const QFontMetricsF m(schrift, &bild);
    QFont fett = schrift;
    fett.setBold(true);
    const QFontMetricsF mf(fett, &bild);
    // Cuts the width to whole pixels. Where the cut happens matters for sums: 10.6 and 10.6 give
    // 21 when cut after adding, but 20 when each is cut first.
    const auto W = [&m](const char* t) { return qint64(m.horizontalAdvance(QString::fromUtf8(t))); };

    GesamtlisteInhalt ohne = Inhalt(e);
    EXPECT_EQ(ohne.zSpaltenbreite, W("WW-Z"));
    // Anna has three subjects in half-year 1, Max has D only in half-year 3 and so none here; the
    // widest row decides, which gives 3.
    EXPECT_EQ(ohne.Datenspalten, 3);
    EXPECT_EQ(ohne.zBreitederListe, 3 * ohne.zSpaltenbreite + ohne.zBreiteErsteSpalte + 16);
    EXPECT_EQ(ohne.Spaltenbreiten,
              QStringLiteral("%1, %2, %2, %2").arg(ohne.zBreiteErsteSpalte).arg(ohne.zSpaltenbreite));
    EXPECT_EQ(ohne.Reihenhoehe, ohne.zZeilenHoehe);

    e.MitKursnummern = true;
    e.MitBlocknummern = true;
    EXPECT_EQ(Inhalt(e).zSpaltenbreite, qint64(W("WW-Z") + m.horizontalAdvance(" X(XX,XX)")));
    e.MitKursnummern = false;
    // Block numbers alone need a shorter sample than course and block number together.
    EXPECT_EQ(Inhalt(e).zSpaltenbreite, qint64(W("WW-Z") + m.horizontalAdvance(" (X,X)")));

    // Performance: one line per chosen half-year, the column at least " 2+ ".
    GesamtlisteEinstellungen l = Einstellung({1, 2, 5});
    l.MitLeistung = true;
    const GesamtlisteInhalt leistung = Inhalt(l);
    // Three half-years give 4 lines: one for the subjects and one for each half-year.
    EXPECT_EQ(leistung.Reihenhoehe, 4 * leistung.zZeilenHoehe);
    EXPECT_GE(leistung.zSpaltenbreite, W(" 2+ "));
    // Markings with performance widen only the performance line.
    l.MitMarkierungen = true;
    // The wider of two samples wins: the bold subject text, or the performance text plus a bold
    // bracketed sign. The bold part is cut to whole pixels before it is added.
    EXPECT_EQ(Inhalt(l).zSpaltenbreite,
              std::max(qint64(mf.horizontalAdvance("WW-Z")),
                       qint64(m.horizontalAdvance("  2+ ") + qint64(mf.horizontalAdvance("(W)")))));

    // The longest name decides the name column, also with an empty row.
    Dazu("Ausserordentlich-Langername", "Bartholomäus", 3);
    const GesamtlisteInhalt lang = Inhalt(e);
    EXPECT_EQ(lang.zBreiteErsteSpalte,
              qint64(m.horizontalAdvance("999.") +
                     qint64(m.horizontalAdvance("Ausserordentlich-Langername, Bartholomäusx"))));
}

TEST_F(GesamtlisteInhaltTest, OhneSchuelerIstNurDieNamensspalteDa)
{
    const GesamtlisteInhalt leer = Inhalt(Einstellung({1}));
    QImage bild(100, 100, QImage::Format_ARGB32);
    const QFontMetricsF m(leer.Schrift(), &bild);
    // With no name to measure, the column keeps the number sample and a fixed 12 pixels.
    EXPECT_EQ(leer.zBreiteErsteSpalte, qint64(m.horizontalAdvance("999.") + 12));
    EXPECT_EQ(leer.Datenspalten, 0);
    EXPECT_EQ(leer.zBreitederListe, leer.zBreiteErsteSpalte + 16);
}

// Copy special over a table of settings, byte for byte.
TEST_F(GesamtlisteInhaltTest, KopierenSpezialNachEinstellungen)
{
    MarkierungZeigen(1, "*", true);
    BlockungPtr b = Blockung1({2});
    FachDatenPtr d = Fach("D", {1, 2}, "2");
    FachDatenPtr m = Fach("M", {1, 2}, "5");
    // The "1" refers to the marking display with number 1 set up above, which shows a star and
    // brackets.
    m->KursZeigen(1)->Markierung->Setzen(QStringLiteral("1"));
    // M is missing in half-year 2, so its field in the H2 line stays empty while its tab remains.
    m->KursZeigen(2)->vorhanden = false;
    Dazu("Albers", "Anna", 7, {d, m});
    // D: course 2 of its group in block 2; M: in no course.
    Gruppe(b, 0, "D", "7", {{"1", ""}, {"2", "7"}});
    Gruppe(b, 0, "M", "7", {{"1", ""}});

    struct Fall
    {
        const char* name;
        std::function<void(GesamtlisteEinstellungen&)> setzen;
        QString text;
    };
    // With performance the grade 2 reads as 11 points and 5 as 02, unless grades are asked for.
    // The marking then moves from the subject to the performance line: "(M) *" becomes "* (5)".
    // Half-years set as "2,1" still come out as H1, H2.
    const QList<Fall> faelle = {
        {"nichts", [](GesamtlisteEinstellungen&) {}, "1\tAlbers, Anna\tD\tM\n"},
        {"nur Blocknummern", [](GesamtlisteEinstellungen& e) { e.MitBlocknummern = true; },
         "1\tAlbers, Anna\tD (2)\tM ()\n"},
        {"nur Kursnummern", [](GesamtlisteEinstellungen& e) { e.MitKursnummern = true; }, "1\tAlbers, Anna\tD 2\tM\n"},
        {"Markierungen", [](GesamtlisteEinstellungen& e) { e.MitMarkierungen = true; }, "1\tAlbers, Anna\tD\t(M) *\n"},
        {"zwei Halbjahre mit Leistung, in anderer Reihenfolge gewählt",
         [](GesamtlisteEinstellungen& e) {
             e.Halbjahre->Setzen(QStringLiteral("2,1"));
             e.MitLeistung = true;
         },
         "1\tAlbers, Anna\tD\tM\n\tH1: \t11\t02\n\tH2: \t11\t\n"},
        {"Leistung mit Markierungen und Noten",
         [](GesamtlisteEinstellungen& e) {
             e.MitLeistung = true;
             e.MitMarkierungen = true;
             e.MitNoten = true;
         },
         "1\tAlbers, Anna\tD\tM\n\t\t2\t* (5)\n"},
    };
    for (const Fall& fall : faelle) {
        // Made anew for each case, so that a switch set by one case does not reach the next.
        GesamtlisteEinstellungen e = Einstellung({1});
        fall.setzen(e);
        EXPECT_EQ(Inhalt(e).Kopieren({0}), fall.text) << fall.name;
    }
}

TEST_F(GesamtlisteInhaltTest, TabulatorOderZeilenumbruchImNamenVerschiebenKeineFelder)
{
    Dazu("Alb\ters", "An\nna", 1, {Fach("D", {1})});
    // Tab and line break separate fields and rows in the copied text, so inside a name they turn
    // into spaces.
    EXPECT_EQ(Inhalt(Einstellung({1})).Kopieren({0}), QStringLiteral("1\tAlb ers, An na\tD\n"));
}

TEST_F(GesamtlisteInhaltTest, BlockspaltenUndNichtGeblockteSpalten)
{
    // Block columns count from 0 across the part-blockings: 0 to 2 belong to the first, 3 and 4 to
    // the second. Block 2 of the second is therefore column 3 + 2 - 1 = 4.
    BlockungPtr b = Blockung1({3, 2});
    // Student 1: D in block 1, E in block 2 of the second part-blocking, M in
    // no course, PH in one block of two: not placed.
    Dazu("Albers", "Anna", 1, {Fach("D", {1}), Fach("E", {1}), Fach("M", {1}), Fach("PH", {1})});
    Dazu("Meier", "Max", 2, {Fach("D", {1})});
    Gruppe(b, 0, "D", "1,2", {{"1", "1,2"}});
    Gruppe(b, 0, "M", "1", {{"2", ""}});
    // The group needs two blocks but its course has only block 3, so PH shows up in column 2 and
    // again among the unplaced subjects.
    Gruppe(b, 0, "PH", "1", {{"3", "1"}}, 2);
    Gruppe(b, 1, "E", "1", {{"2", "1"}});
    GesamtlisteEinstellungen e = Einstellung({1});
    e.NachBloecken = true;
    e.MitLeistung = true;
    const GesamtlisteInhalt inhalt = Inhalt(e);
    EXPECT_EQ(inhalt.zGesamtzahlBloecke, 5);
    EXPECT_EQ(inhalt.zAnzahlUngeblockteFaecher, 2);
    // Five blocks plus the two unplaced subjects of Anna, the row with the most of them.
    EXPECT_EQ(inhalt.Datenspalten, 7);
    EXPECT_EQ(inhalt.LiefereFachkuerzelFuerBlockspalte(0, 1), QStringLiteral("D"));
    EXPECT_EQ(inhalt.LiefereFachkuerzelFuerBlockspalte(2, 1), QStringLiteral("PH"));
    EXPECT_EQ(inhalt.LiefereFachkuerzelFuerBlockspalte(4, 1), QStringLiteral("E"));
    EXPECT_EQ(inhalt.LiefereFachkuerzelFuerBlockspalte(5, 1), QString());
    // Asserted because the next check dereferences the result.
    ASSERT_TRUE(inhalt.BlockFach(0, 5));
    EXPECT_EQ(inhalt.BlockFach(0, 5)->Fachkuerzel, QStringLiteral("M"));
    EXPECT_EQ(inhalt.BlockFach(0, 6)->Fachkuerzel, QStringLiteral("PH"));
    EXPECT_EQ(inhalt.BlockFach(1, 5), nullptr);
    EXPECT_EQ(inhalt.BlockFach(1, 0)->Fachkuerzel, QStringLiteral("D"));
    // Every block-view line has the same number of fields.
    const QStringList zeilen = inhalt.Kopieren({0, 1}).split(u'\n', Qt::SkipEmptyParts);
    // Two students with a subject line and a performance line each. Number, name and 7 data
    // columns make 9 fields, hence 8 tabs.
    ASSERT_EQ(zeilen.size(), 4);
    for (const QString& zeile : zeilen)
        EXPECT_EQ(zeile.count(u'\t'), 8) << zeile.toStdString();
    EXPECT_EQ(zeilen[0], QStringLiteral("1\tAlbers, Anna\tD\t\tPH\t\tE\tM\tPH"));
    EXPECT_EQ(zeilen[1], QStringLiteral("\t\t11\t\t11\t\t11\t11\t11"));
}

TEST_F(GesamtlisteInhaltTest, EinFachDerGruppeOhnePassendesFachImPfadPiepstUndFehlt)
{
    BlockungPtr b = Blockung1({1});
    Dazu("Albers", "Anna", 1, {Fach("D", {3})});
    // The group lists student 1 for D, but the student has D only in half-year 3. The subject
    // still counts as unplaced and takes a column, whose field stays empty.
    Gruppe(b, 0, "D", "1", {{"1", ""}});
    GesamtlisteEinstellungen e = Einstellung({1});
    e.NachBloecken = true;
    const GesamtlisteInhalt inhalt = Inhalt(e);
    EXPECT_EQ(inhalt.zAnzahlUngeblockteFaecher, 1);
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_EQ(inhalt.BlockFach(0, 1), nullptr);
}

TEST_F(GesamtlisteInhaltTest, DieEinstellungenPruefenObEsOrganisationsdatenGibt)
{
    const auto vorhanden = [](qint64 h) { return KUVRADaten::alleBlockungen->AktuellVorhanden(h); };
    GesamtlisteEinstellungen e = Einstellung({1});
    // Nothing in these settings needs a blocking, so they pass although none exists.
    EXPECT_TRUE(e.OrgadatenMoeglich(vorhanden));
    e.MitKursnummern = true;
    EXPECT_FALSE(e.OrgadatenMoeglich(vorhanden));
    // A refusal also switches the option off in the settings themselves and shows one message.
    EXPECT_FALSE(e.MitKursnummern);
    EXPECT_EQ(rec->Meldungen.size(), 1);
    Blockung1({1});
    e.NachBloecken = true;
    EXPECT_TRUE(e.OrgadatenMoeglich(vorhanden));
    EXPECT_TRUE(e.NachBloecken);
    // The copy has its own half-year set.
    GesamtlisteEinstellungen kopie(e);
    kopie.Halbjahre->Einfuegen(4);
    EXPECT_FALSE(e.Halbjahre->Enthalten(4));
}

/*
 * Tests the table of a form from design to paper. A table is set up with a row kind, a filter and
 * one placeholder per column; AutoResize then picks the student's records that pass the filter,
 * sets the height and pushes what is linked below, and the cell, preview and print calls work on
 * the rows it stored. Tests therefore call AutoResize again after they change the filter or the
 * row count. Other tests cover columns, mouse, copies and byte records, including older versions
 * built by hand. Output is compared as recorded calls and once as text taken from a real PDF.
 */
#include "Aufzeichner.h"

#include "student/SchuelerFixtur.h"

#include "core/Datenstrom.h"
#include "core/Dialoge.h"
#include "forms/FormularBereich.h"
#include "forms/Tabelle.h"
#include "rules/MarkDarstellung.h"
#include "settings/WennDannDaten.h"
#include "student/AbiturFach.h"
#include "student/FachDaten.h"
#include "student/Fremdsprachen.h"
#include "student/SprachKurs.h"
#include "support/DialogRecorder.h"
#include "support/PdfLeser.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
QByteArray Gespeichert(const Tabelle& t)
{
    // The result starts with the tag, as Speichern writes it, so it can be handed to Gelesen
    // unchanged.
    QByteArray daten;
    Datenstrom s(&daten);
    EXPECT_TRUE(t.Speichern(s)) << s.Fehlermeldung().toStdString();
    return daten;
}

// Reads a table record as the area does: the tag, then the table.
std::unique_ptr<Tabelle> Gelesen(const QByteArray& daten, qint64 version, QString* meldung = nullptr)
{
    // Works in two ways. Without meldung the record has to be good, and any failure is reported
    // here. With meldung a failure is allowed: its message, or an empty string on success, goes to
    // the caller. A table from a failed stream is dropped and null is returned.
    Datenstrom s(daten);
    const QString kennung = s.LesePString();
    if (!meldung) {
        EXPECT_EQ(kennung, QStringLiteral("TAB"));
    }
    auto t = std::make_unique<Tabelle>(version, s, nullptr);
    if (meldung)
        *meldung = s.Fehler() ? s.Fehlermeldung() : QString();
    if (!meldung) {
        EXPECT_TRUE(s.Ok()) << s.Fehlermeldung().toStdString();
    }
    return s.Ok() ? std::move(t) : nullptr;
}

// Keeps the recorded calls that begin with the given text, in the order they were made. A prefix
// with the first coordinate, such as "Linie 10 ", picks out the row lines of a table standing at
// 10.
QStringList Mit(const QStringList& aufrufe, const QString& anfang)
{
    // Keeps the order of the calls. A prefix with the first coordinate, such as "Linie 10 ", picks
    // out the row lines of a table standing at 10.
    QStringList treffer;
    for (const QString& a : aufrufe)
        if (a.startsWith(anfang))
            treffer << a;
    return treffer;
}
} // namespace

// A student of the fixture's rule file (six half-years, the subjects D, E,
// M, PH, BI and F) with current half-year 3.
class Tabellen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Half-year "0" in a filter stands for this setting, and a new table puts it into its
        // filter, so it is set before any table is built.
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
        s = std::make_shared<Schueler>(3);
    }

    // A subject of the student: courses taken in the half-years given, grade 2.
    FachDatenPtr NeuesFach(const QString& kuerzel, const QList<qint64>& halbjahre)
    {
        FachDatenPtr f = Fach(kuerzel, halbjahre);
        // The career and the caller share the subject, so a test can still change grades and
        // markings through the returned pointer. The order of these calls is the order of the rows
        // later.
        s->Laufbahn->FachdatenAnfuegen(f);
        return f;
    }

    // A subject table over every subject with one column of the placeholder.
    std::unique_ptr<Tabelle> Fachtabelle(const QString& platzhalter = QStringLiteral("<Fach(kurz)>"))
    {
        // Starts three columns wide and is cut to one, which leaves a width of 40. Height 40 at
        // the default row height of 20 gives two rows in the design. All six half-years are
        // admitted, so a subject passes with a course in any of them.
        auto t = std::make_unique<Tabelle>(50, 100, 120, 40, nullptr);
        t->zInhaltstyp = QStringLiteral("F");
        t->AendereSpaltenAnzahl(1);
        t->Spalten[0].Kursinfo = platzhalter;
        t->meinRaster->Halbjahre->Setzen(QStringLiteral("1,2,3,4,5,6"));
        t->Transparent = true;
        return t;
    }

    // Declared before the student, so it is built earlier and destroyed later than the records
    // that rely on it.
    Schuelerumgebung umgebung;
    std::shared_ptr<Schueler> s;
};

TEST_F(Tabellen, NeueTabelleUndIhreSpaltenUndReihen)
{
    Tabelle t(10, 20, 120, 40, nullptr);
    EXPECT_EQ(t.Spaltenzahl, 3);
    ASSERT_EQ(t.Spalten.size(), 3u);
    for (const Spalte& sp : t.Spalten) {
        // The width of 120 is shared equally by the three columns.
        EXPECT_EQ(sp.Breite, 40);
        EXPECT_EQ(sp.Ausrichtung, 1);
        EXPECT_TRUE(sp.Transparent);
        EXPECT_EQ(sp.HintergrundFarbe, QColor(255, 255, 255));
    }
    EXPECT_EQ(t.Reihenhoehe, 20);
    EXPECT_EQ(t.Reihenzahl, 0);
    EXPECT_TRUE(t.LinienHorizontal);
    EXPECT_TRUE(t.LinienVertikal);
    EXPECT_EQ(t.Schriftart, QStringLiteral("Arial"));
    EXPECT_EQ(t.SchriftGroesse, 12);
    EXPECT_TRUE(t.zInhaltstyp.isEmpty());
    EXPECT_EQ(t.AktuelleSpalte, 0);
    EXPECT_EQ(t.Breite, 120);
    EXPECT_EQ(t.Hoehe, 40);
    EXPECT_FALSE(t.KopfFussMoeglich());
    // The new filter: the current half-year as a number, every subject and
    // every grade of the last half-year.
    EXPECT_EQ(t.meinRaster->Halbjahre->Ausgeben(), QStringLiteral(",3,"));
    EXPECT_TRUE(t.meinRaster->Faecher->Enthalten(QStringLiteral("PH")));
    EXPECT_EQ(t.meinRaster->Noten->Anzahl(), 16);

    t.AendereSpaltenAnzahl(5);
    EXPECT_EQ(t.Spaltenzahl, 5);
    // Five columns of 40 each; the width follows the columns, not the other way round.
    EXPECT_EQ(t.Breite, 200);
    t.AktuelleSpalte = 4;
    t.AendereSpaltenAnzahl(2);
    EXPECT_EQ(t.Spaltenzahl, 2);
    // Column 4 no longer exists after the cut to two, so the choice falls back to the first.
    EXPECT_EQ(t.AktuelleSpalte, 0);
    EXPECT_EQ(t.Breite, 80);
    // A table keeps at least one column, whatever number is asked for.
    for (qint64 n : {0, -3}) {
        t.AendereSpaltenAnzahl(n);
        EXPECT_EQ(t.Spaltenzahl, 1);
        EXPECT_EQ(t.Spalten.size(), 1u);
    }
    t.AendereSpaltenAnzahl(3);
    t.AktuelleSpalte = 1;
    t.SetzeSpaltenBreite(60);
    // 40 + 60 + 40. A width set from outside is ignored, as the next two lines show.
    EXPECT_EQ(t.Breite, 140);
    t.SetzeBreite(500);
    EXPECT_EQ(t.Breite, 140);

    t.SetzeReihenzahl(5);
    // A fixed number of rows decides the height, here 5 × 20, and SetzeHoehe then has no effect.
    // With a row height of 18 it becomes 90. Setting the count back to 0 frees the height but
    // leaves it at 90.
    EXPECT_EQ(t.Hoehe, 100);
    t.SetzeHoehe(77);
    EXPECT_EQ(t.Hoehe, 100);
    t.SetzeReihenHoehe(18);
    EXPECT_EQ(t.Hoehe, 90);
    t.SetzeReihenzahl(0);
    EXPECT_EQ(t.Hoehe, 90);
    // The design height goes with it: printing returns to it.
    t.Hoehe = 10;
    t.OriginalWiederherstellen();
    EXPECT_EQ(t.Hoehe, 90);
}

TEST_F(Tabellen, TrefferUndZiehen)
{
    Tabelle t(10, 20, 120, 40, nullptr);
    // The outline itself is no hit, neither the left edge at 10 nor the bottom edge at 60.
    EXPECT_FALSE(t.Getroffen(10, 30));  // the outline
    EXPECT_FALSE(t.Getroffen(40, 60));
    // The inner border at 10 + 40 hits the table but no column, so the choice becomes -1. At 70
    // the point lies between 50 and 90, in column 1.
    EXPECT_TRUE(t.Getroffen(50, 30));   // the border of columns 0 and 1
    EXPECT_EQ(t.AktuelleSpalte, -1);
    EXPECT_TRUE(t.Getroffen(70, 30));
    EXPECT_EQ(t.AktuelleSpalte, 1);

    t.ResizeMode = 3;
    // As with the rectangle, a height of 20 is already too small.
    t.Resize(0, -20); // height 20: refused
    EXPECT_EQ(t.Hoehe, 40);
    t.Resize(5, 10);  // the width never changes
    EXPECT_EQ(t.Hoehe, 50);
    EXPECT_EQ(t.Breite, 120);
    t.ResizeMode = 1;
    // Dragging a top corner down by 10 moves the top from 20 to 30 and takes the same amount off
    // the height, so the bottom stays at 80.
    t.Resize(0, 10);
    EXPECT_EQ(t.VPos, 30);
    EXPECT_EQ(t.Hoehe, 40);
    // Three fixed rows of 20 make 60, and from now on no corner can change the height or the top.
    t.SetzeReihenzahl(3);
    for (qint64 modus : {1, 2, 3, 4}) {
        t.ResizeMode = modus;
        t.Resize(0, 15);
        EXPECT_EQ(t.Hoehe, 60);
        EXPECT_EQ(t.VPos, 30);
    }
}

TEST_F(Tabellen, KopieUndLoeschen)
{
    Tabelle t(10, 20, 120, 40, nullptr);
    t.AendereSpaltenAnzahl(5);
    for (qint64 k = 0; k < 5; ++k) {
        // Five different widths and placeholders, so that swapped or missing columns would show in
        // the copy.
        t.Spalten[static_cast<size_t>(k)].Breite = 10 + k;
        t.Spalten[static_cast<size_t>(k)].Kursinfo = QStringLiteral("<Note-%1>").arg(k);
    }
    t.AktuelleSpalte = 0;
    t.SetzeSpaltenBreite(10);
    t.zInhaltstyp = QStringLiteral("F");
    t.SetzeReihenzahl(4);
    t.DefiziteZeigen = true;
    auto kopie = t.Clone();
    auto& k = static_cast<Tabelle&>(*kopie);
    // Comparing the saved bytes covers all stored values at once, without naming them one by one.
    EXPECT_EQ(Gespeichert(k), Gespeichert(t));
    // The filter must be a copy of its own. If both tables shared it, these changes would reach
    // the original as well.
    k.meinRaster->Faecher->Einfuegen(QStringLiteral("XY"));
    k.meinRaster->MarkString = QStringLiteral("[1]");
    EXPECT_FALSE(t.meinRaster->Faecher->Enthalten(QStringLiteral("XY")));
    EXPECT_TRUE(t.meinRaster->MarkString.isEmpty());

    Tabelle drei(0, 0, 120, 40, nullptr);
    drei.Spalten[2].Breite = 30;
    drei.AktuelleSpalte = 2;
    // Loeschen removes the chosen column, here the narrow one, which leaves 40 + 40. The last
    // remaining column cannot be removed.
    drei.Loeschen();
    EXPECT_EQ(drei.Spaltenzahl, 2);
    EXPECT_EQ(drei.Breite, 80);
    EXPECT_EQ(drei.AktuelleSpalte, 0);
    drei.AendereSpaltenAnzahl(1);
    drei.Loeschen();
    EXPECT_EQ(drei.Spaltenzahl, 1);
}

TEST_F(Tabellen, SatzUndAlteFormen)
{
    auto t = Fachtabelle(QStringLiteral("<Punkte-3>"));
    t->AendereSpaltenAnzahl(2);
    // Replaced by a default column and then changed in each place the record has to carry, so that
    // the two columns differ clearly.
    t->Spalten[1] = Spalte();
    t->Spalten[1].Kursinfo = QStringLiteral("frei");
    t->Spalten[1].Transparent = false;
    t->Spalten[1].SetzeHintergrundFarbe(QColor(1, 2, 3));
    t->Spalten[1].Markierung = true;
    t->Spalten[1].Ausrichtung = 3;
    t->meinRaster->MarkString = QStringLiteral("[3,5][7]");
    t->DefiziteZeigen = true;
    t->Schriftart = QStringLiteral("Times");
    t->SetzeReihenzahl(4);
    // The stored width stays as read, even where the columns differ.
    t->Breite = 333;
    const QByteArray satz = Gespeichert(*t);
    auto gelesen = Gelesen(satz, 13);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->Breite, 333);
    EXPECT_EQ(gelesen->Spalten[1].HintergrundFarbe, QColor(1, 2, 3));
    EXPECT_EQ(gelesen->meinRaster->MarkString, QStringLiteral("[3,5][7]"));
    EXPECT_EQ(Gespeichert(*gelesen), satz);

    // Version 9: no deficits flag, columns without background, filter as in
    // 6 to 13. The deficits byte stands right after the two line flags.
    const qsizetype defizitByte = 1 + 3 + 4 * 4 + 6 + 2 + 6 + 1 + 4 + 1 + 1 + 5 + 2 + 2 + 2 + 2;
    // The offset above comes to 54: four bytes of tag, 36 laid out like the rectangle's record,
    // six for the font name with its length byte, and eight up to the flag. It holds for a font
    // name of five letters, such as "Times".
    QByteArray v9 = satz;
    v9.remove(defizitByte, 1);
    // Each column loses its flag and three colour values at its end.
    const qsizetype spalte1 = v9.size() - (2 + 2 + 4 + 1 + 4 + 1 + 6);
    // The second column is the last 20 bytes, counting the text "frei" with its length byte. Its
    // tail goes first: the seven bytes to cut from the first column lie before spalte1, and that
    // offset stays valid because nothing ahead of it has moved yet.
    v9.remove(v9.size() - 7, 7);
    v9.remove(spalte1 - 7, 7);
    auto alt = Gelesen(v9, 9);
    ASSERT_TRUE(alt);
    EXPECT_FALSE(alt->DefiziteZeigen);
    EXPECT_EQ(alt->Spalten[0].Kursinfo, QStringLiteral("<Punkte-3>"));
    EXPECT_TRUE(alt->Spalten[1].Transparent);
    EXPECT_EQ(alt->Spalten[1].HintergrundFarbe, QColor(255, 255, 255));
    EXPECT_TRUE(alt->Spalten[1].Markierung);
    EXPECT_EQ(alt->Reihenzahl, 4);
    // An old table is saved in the current form, so the deficits byte and the seven bytes per
    // column are back, and the size matches again.
    EXPECT_EQ(Gespeichert(*alt).size(), satz.size());
}

TEST_F(Tabellen, AlteSpaltenUndRaster)
{
    // A column of version 5: markings flag, then an old placeholder that is
    // converted; version 3: no markings flag.
    for (qint64 version : {3, 5, 11}) {
        // The writer lives in an inner block and is gone before the same bytes are read.
        QByteArray daten;
        {
            Datenstrom w(&daten);
            // The alignment comes before the width, so 2 is the alignment and 55 the width.
            w.SchreibeInt16(2);
            w.SchreibeInt16(55);
            w.SchreibeBool(true);
            w.SchreibeBool(false);
            w.SchreibeBool(true);
            if (version >= 4)
                w.SchreibeBool(true);
            w.SchreibePString(QStringLiteral("<Note-EPh.1>"));
        }
        Datenstrom r(daten);
        const Spalte sp(version, r);
        // Besides success, the stream has to be at its end. A version rule that reads one flag too
        // many or too few would be caught here.
        EXPECT_TRUE(r.Ok() && r.AmEnde()) << version;
        EXPECT_EQ(sp.Breite, 55);
        EXPECT_EQ(sp.Ausrichtung, 2);
        EXPECT_EQ(sp.Markierung, version >= 4);
        EXPECT_TRUE(sp.Transparent);
        // Placeholders are converted for versions below 6 and left alone from 6 on, so version 11
        // keeps "EPh.1".
        EXPECT_EQ(sp.Kursinfo, version >= 6 ? QStringLiteral("<Note-EPh.1>") : QStringLiteral("<Note-1>")) << version;
    }

    for (qint64 version : {2, 5}) {
        QByteArray daten;
        {
            Datenstrom w(&daten);
            // The blanks around the list have to vanish in reading. Version 2 has two plain
            // numbers where version 3 and later have the list of grades, and those numbers have to
            // be consumed although they do not restrict the grades.
            w.SchreibePString(QStringLiteral(" D,M "));
            w.SchreibePString(QStringLiteral("0,3"));
            w.SchreibePString(QStringLiteral("[1]"));
            if (version >= 3)
                w.SchreibePString(QStringLiteral("1,2"));
            else {
                w.SchreibeInt16(7);
                w.SchreibeInt16(8);
            }
        }
        Datenstrom r(daten);
        const Tabellenraster raster(version, r);
        EXPECT_TRUE(r.Ok() && r.AmEnde()) << version;
        EXPECT_EQ(raster.Faecher->Ausgeben(), QStringLiteral(",D,M,"));
        EXPECT_EQ(raster.Halbjahre->Ausgeben(), QStringLiteral(",0,3,"));
        EXPECT_EQ(raster.MarkString, QStringLiteral("[1]"));
        // Without stored grades, every grade of the rule file's last half-year.
        EXPECT_EQ(raster.Noten->Anzahl(), version >= 3 ? 2 : 16);
    }
}

TEST_F(Tabellen, BeschaedigteSaetzeScheiternSauber)
{
    auto t = Fachtabelle();
    t->AendereSpaltenAnzahl(3);
    const QByteArray satz = Gespeichert(*t);
    // Cuts the record after every possible length, from nothing up to one byte short. Each cut has
    // to fail with a message and must not yield a half-read table.
    for (qsizetype n = 0; n < satz.size(); ++n) {
        QString meldung;
        EXPECT_FALSE(Gelesen(satz.left(n), 13, &meldung)) << n;
        EXPECT_FALSE(meldung.isEmpty()) << n;
    }

    // A column count the bytes cannot hold fails before anything is read; a
    // count of 0 or less gives one column.
    const qsizetype zahl = satz.size() - 3 * (2 + 2 + 4 + 1 + 1 + 6) - 12 - 2;
    QByteArray gross = satz;
    // The column count is found from the end: three columns of 16 bytes, the 12 letters of the
    // first placeholder and the two bytes of the count itself. The high byte comes first, so 0x7F
    // turns the count 3 into 32515.
    gross[zahl] = 0x7F;
    QString meldung;
    EXPECT_FALSE(Gelesen(gross, 13, &meldung));
    EXPECT_FALSE(meldung.isEmpty());
    // Both bytes of the count are replaced and the columns are cut off, which gives the counts 0
    // and -1. One column is then made without reading anything more.
    for (char wert : {'\x00', '\xFF'}) {
        QByteArray ohne = satz.left(zahl);
        ohne.append(wert);
        ohne.append(wert);
        auto eine = Gelesen(ohne, 13);
        ASSERT_TRUE(eine);
        EXPECT_EQ(eine->Spaltenzahl, 1);
        EXPECT_EQ(eine->Spalten.size(), 1u);
    }
}

TEST_F(Tabellen, RasterFuerFaecher)
{
    // Markings per half-year: 1 {3,5}, 2 {3}, 3 {3,5,9}, 4 {5,7}; 5 and 6 not taken.
    FachDatenPtr d = NeuesFach(QStringLiteral("D"), {1, 2, 3, 4});
    // Entry 0 is a filler so that the index equals the half-year.
    const char* markierungen[] = {"", "3,5", "3", "3,5,9", "5,7"};
    for (qint64 h = 1; h <= 4; ++h)
        d->KursZeigen(h)->Markierung->Setzen(QString::fromUtf8(markierungen[h]));
    // Half-year 2 is left without a grade, which the cases with a list of grades depend on.
    d->KursZeigen(2)->Note.clear();
    auto t = Fachtabelle();
    // Sets the filter, runs the subject through it and returns the half-years left in the row as
    // digits, "134" for 1, 3 and 4, or "keine" when there is no row. Without noten the list of
    // grades stays as it was.
    const auto genommen = [&](const char* mark, const char* halbjahre, const char* noten = nullptr) {
        t->meinRaster->MarkString = QString::fromUtf8(mark);
        t->meinRaster->Halbjahre->Setzen(QString::fromUtf8(halbjahre));
        if (noten)
            t->meinRaster->Noten->Setzen(QString::fromUtf8(noten));
        const FachDatenPtr reihe = t->PasstDurchRaster(*d);
        QString text;
        for (qint64 h = 1; reihe && h <= 6; ++h)
            if (reihe->KursVorhanden(h))
                text += QString::number(h);
        return reihe ? text : QStringLiteral("keine");
    };
    struct Fall
    {
        const char* mark;
        const char* halbjahre;
        const char* noten;
        const char* ergebnis;
    };
    // Within one bracket all markings have to be present; among several brackets one match is
    // enough. "[3,5][7]" thus takes 1 and 3 by the first group and 4 by the second. A course
    // without a grade passes any list of grades, which is why "1,2" still gives all of 1, 2 and 3.
    const Fall faelle[] = {
        {"", "1,2,3,4,5,6", nullptr, "1234"},
        {"[3,5][7]", "1,2,3,4", nullptr, "134"}, // 2 carries only 3
        {"[7][3,5]", "1,2,3,4", nullptr, "134"},
        {"[]", "1,2,3,4", nullptr, "1234"},      // an empty group takes every course
        {"[9]", "1,2", nullptr, "keine"},
        {"[3,5]", "1,2", nullptr, "1"},
        {"[3", "1,2,3,4", nullptr, "keine"},    // no closed group: nothing
        {"", "0", nullptr, "3"},                // "0" is the current half-year
        {"", "0,3", nullptr, "3"},
        {"", "5,6,9", nullptr, "keine"},        // not taken, or no half-year
        {"", "1,2", ",", "2"},                  // no grades: only the course without one
        {"", "1,2,3", "1,2", "123"},
    };
    for (const Fall& f : faelle) {
        // The list is renewed for every case, because genommen replaces it just where a case names
        // grades and an earlier list would otherwise carry over.
        t->meinRaster->Noten = Tabellenraster::AlleNoten();
        EXPECT_EQ(genommen(f.mark, f.halbjahre, f.noten), QString::fromUtf8(f.ergebnis)) << f.mark << " " << f.halbjahre;
    }
    // The row is a copy: the student's courses stay as they are.
    t->meinRaster->MarkString.clear();
    const FachDatenPtr reihe = t->PasstDurchRaster(*d);
    reihe->KursZeigen(1)->Note = QStringLiteral("6");
    EXPECT_EQ(d->KursZeigen(1)->Note, QStringLiteral("2"));
    // A subject missing from the filter gives no row, whatever its courses are.
    t->meinRaster->Faecher->Entnehmen(QStringLiteral("D"));
    EXPECT_FALSE(t->PasstDurchRaster(*d));
}

TEST_F(Tabellen, ReihenHoeheUndNachfolger)
{
    for (const char* k : {"D", "E", "M", "PH", "BI", "F"})
        NeuesFach(QString::fromUtf8(k), {1, 2, 3});
    auto t = Fachtabelle();
    // Six subjects are taken and five admitted, so a full height or a sixth row would reveal that
    // the filter was ignored.
    t->meinRaster->Faecher->Entnehmen(QStringLiteral("F"));
    Rechteck darunter(50, 150, 100, 20, nullptr);
    t->VerbindenMitSohn(&darunter);
    darunter.VerbindenMitVater(t.get());

    t->AutoResize(s);
    EXPECT_EQ(t->zAktuelleReihenzahl, 5);
    EXPECT_EQ(t->Hoehe, 100);
    ASSERT_EQ(t->zFInhalt.size(), 5u);
    EXPECT_EQ(t->zFInhalt[3]->Fachkuerzel, QStringLiteral("PH"));
    // The table grows from 40 to 5 × 20 = 100, so the object below moves by the same 60 from 150
    // to 210 and the gap of 10 remains.
    EXPECT_EQ(darunter.VPos, 210);

    // Both objects return to their design places first; otherwise the lower one would still stand
    // at 210 from the run before.
    t->OriginalWiederherstellen();
    darunter.OriginalWiederherstellen();
    t->SetzeReihenzahl(2);
    t->AutoResize(s);
    // A fixed count of 2 cuts the list of five passing subjects. The height equals the design, so
    // nothing moves.
    EXPECT_EQ(t->zFInhalt.size(), 2u);
    EXPECT_EQ(t->Hoehe, 40);
    EXPECT_EQ(darunter.VPos, 150);
    t->SetzeReihenzahl(8);
    t->AutoResize(s);
    // With a fixed count of 8 the table has eight rows of space, but just five of them have
    // content to print.
    EXPECT_EQ(t->zAktuelleReihenzahl, 8);
    EXPECT_EQ(t->GedruckteReihen(), 5);

    // No row passes: height 0, nothing pushed.
    t->SetzeReihenzahl(0);
    t->meinRaster->Faecher->Leeren();
    t->OriginalWiederherstellen();
    darunter.OriginalWiederherstellen();
    t->AutoResize(s);
    EXPECT_EQ(t->Hoehe, 0);
    // A table that shrinks to nothing does not pull up what is below it.
    EXPECT_EQ(darunter.VPos, 150);

    // Languages and Abitur subjects: the student's own records.
    s->Basis->Sprachen->Anfuegen(std::make_shared<SprachKurs>(QStringLiteral("E")));
    s->Basis->Sprachen->Anfuegen(std::make_shared<SprachKurs>(QStringLiteral("L")));
    s->Basis->Sprachen->Anfuegen(std::make_shared<SprachKurs>(QStringLiteral("F")));
    t->zInhaltstyp = QStringLiteral("S");
    t->meinRaster->Faecher->Setzen(QStringLiteral("F,E"));
    t->AutoResize(s);
    ASSERT_EQ(t->zSInhalt.size(), 2u);
    // The rows follow the student's order E, F and not the filter's "F,E", with L left out. They
    // are the very records of the student, unlike the copies made for subjects. ZeigeSprache
    // counts from 1, the row list from 0.
    EXPECT_EQ(t->zSInhalt[0].get(), s->Basis->Sprachen->ZeigeSprache(1).get());
    EXPECT_EQ(t->zSInhalt[1]->Fach, QStringLiteral("F"));
    // Changing the row kind empties the list of the former kind, so no old subject rows linger.
    EXPECT_TRUE(t->zFInhalt.empty());

    // Only subjects allowed in the upper stage pass.
    umgebung.apo->HalbjahrZeigen(2)->erlaubteFaecher->Setzen(QStringLiteral("D,E"));
    s->Abitur->LiefereAbiturfach(1)->Kuerzel = QStringLiteral("D");
    s->Abitur->LiefereAbiturfach(3)->Kuerzel = QStringLiteral("M");
    t->zInhaltstyp = QStringLiteral("A");
    t->meinRaster->Faecher->Setzen(QStringLiteral("D,M,E"));
    t->meinRaster->Halbjahre->Leeren();
    t->AutoResize(s);
    ASSERT_EQ(t->zAInhalt.size(), 1u);
    EXPECT_EQ(t->zAInhalt[0].get(), s->Abitur->LiefereAbiturfach(1).get());
    // M is admitted by half-year 4 alone and D by half-year 2 alone, yet both pass: one half-year
    // that allows the subject is enough. The empty half-year filter does not matter for this row
    // kind.
    umgebung.apo->HalbjahrZeigen(4)->erlaubteFaecher->Setzen(QStringLiteral("M"));
    t->AutoResize(s);
    ASSERT_EQ(t->zAInhalt.size(), 2u);
    EXPECT_EQ(t->zAInhalt[1].get(), s->Abitur->LiefereAbiturfach(3).get());
}

TEST_F(Tabellen, Zellentexte)
{
    FachDatenPtr d = NeuesFach(QStringLiteral("D"), {1, 2, 3});
    // The grade 5- is worth 01 point, which makes the cell of column 2 a deficit.
    d->KursZeigen(3)->Note = QStringLiteral("5-");
    auto t = Fachtabelle();
    t->AendereSpaltenAnzahl(5);
    t->Spalten[1].Kursinfo = QStringLiteral("frei");
    t->Spalten[2].Kursinfo = QStringLiteral("<Punkte-3>");
    t->Spalten[3].Kursinfo = QStringLiteral("<Kurszeichen-5>");
    t->Spalten[4].Kursinfo = QStringLiteral("<Fachzeichen>");
    t->DefiziteZeigen = true;
    t->AutoResize(s);
    // Built by a lambda called on the spot, so that the style can be const.
    const Darstellung stil = [] {
        Darstellung x;
        x.Zeichen = QStringLiteral("*");
        return x;
    }();
    EXPECT_EQ(t->LiefereZellenInfo(0, 0, nullptr), QStringLiteral("D"));
    EXPECT_EQ(t->LiefereZellenInfo(0, 1, nullptr), QStringLiteral("frei"));
    // A deficit is marked by a prefix in the cell text itself, which the preview and print tests
    // expect to be gone from the output.
    EXPECT_EQ(t->LiefereZellenInfo(0, 2, nullptr), QStringLiteral("Defizit:01"));
    // No course was taken in half-year 5, so dashes stand in for it, until a style brings a sign
    // of its own.
    EXPECT_EQ(t->LiefereZellenInfo(0, 3, nullptr), QStringLiteral("--"));
    EXPECT_EQ(t->LiefereZellenInfo(0, 3, &stil), QStringLiteral("*"));
    EXPECT_EQ(t->LiefereZellenInfo(0, 4, &stil), QStringLiteral("*"));
    // A row beyond the content gives an empty text instead of an error.
    EXPECT_EQ(t->LiefereZellenInfo(7, 0, nullptr), QString());
    EXPECT_EQ(t->LiefereSemester(2), 3);
    // Fixed text belongs to no half-year, hence -1, and it has no placeholder either.
    EXPECT_EQ(t->LiefereSemester(1), -1);
    EXPECT_EQ(t->LiefereBaustein(1), QString());

    // Columns of a table without a row kind show their fixed text in one row.
    Tabelle frei(0, 0, 120, 40, nullptr);
    frei.Spalten[0].Kursinfo = QStringLiteral("<Fach>");
    frei.Spalten[1].Kursinfo = QStringLiteral("Text");
    EXPECT_EQ(frei.LiefereZellenInfo(0, 0, nullptr), QString());
    EXPECT_EQ(frei.LiefereZellenInfo(0, 1, nullptr), QStringLiteral("Text"));
    EXPECT_EQ(frei.GedruckteReihen(), 1);
}

TEST_F(Tabellen, InhaltstypUndBausteine)
{
    DialogRecorderGuard rec;
    Tabelle t(0, 0, 120, 40, nullptr);
    // The letter before the colon names the row kind. It is taken over by the table and removed
    // from the text in the column. A second placeholder of the same kind is accepted without
    // asking.
    t.BausteinEintragen(QStringLiteral("<F:Note-1>"));
    EXPECT_EQ(t.zInhaltstyp, QStringLiteral("F"));
    EXPECT_EQ(t.Spalten[0].Kursinfo, QStringLiteral("<Note-1>"));
    t.AktuelleSpalte = 1;
    t.BausteinEintragen(QStringLiteral("<F:W:Erfolg>"));
    EXPECT_EQ(t.Spalten[1].Kursinfo, QStringLiteral("<W:Erfolg>"));
    EXPECT_TRUE(rec->Anfragen.isEmpty());

    // The answers are used up in order. The first leaves table and column as they were; the
    // second, given on the repeated attempt, changes the row kind to A, which clears the other
    // columns because their placeholders belonged to subjects.
    rec->Antworten = {DialogKnopf::Alternativ, DialogKnopf::Standard};
    t.AktuelleSpalte = 2;
    t.BausteinEintragen(QStringLiteral("<A:Fach>"));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Verschiedene Inhaltstypen"));
    EXPECT_EQ(rec->Anfragen[0].Nachricht, QStringLiteral("Soll der Inhalt geändert werden?"));
    EXPECT_EQ(rec->Anfragen[0].Erklaerung,
              QStringLiteral("Der Inhalt der Tabelle ist durch die Eingabe von Kursdaten festgelegt."));
    EXPECT_EQ(t.zInhaltstyp, QStringLiteral("F"));
    EXPECT_TRUE(t.Spalten[2].Kursinfo.isEmpty());
    EXPECT_EQ(t.Spalten[0].Kursinfo, QStringLiteral("<Note-1>"));
    t.BausteinEintragen(QStringLiteral("<A:Fach>"));
    EXPECT_EQ(t.zInhaltstyp, QStringLiteral("A"));
    EXPECT_TRUE(t.Spalten[0].Kursinfo.isEmpty());
    EXPECT_EQ(t.Spalten[2].Kursinfo, QStringLiteral("<Fach>"));

    // References to if-then modules: one per column, whole texts only.
    t.Spalten[0].Kursinfo = QStringLiteral("<W:Erfolg>");
    t.Spalten[1].Kursinfo = QStringLiteral("vor <W:Zweites> und <W:Drittes>");
    t.Spalten[2].Kursinfo = QStringLiteral("<w:erfolg>");
    // Column 1 mentions two modules but adds just its first one, and the names keep the spelling
    // of the column.
    EXPECT_EQ(t.WennDannVerweise(), (QStringList {"Erfolg", "Zweites", "erfolg"}));
    // Names are compared without regard to case, so "ERFOLG" meets both spellings. Renaming and
    // deleting act on a column that consists of the reference alone; one embedded in other text
    // stays unchanged.
    t.WennDannBausteinNeuBenennen(QStringLiteral("ERFOLG"), QStringLiteral("Neu"));
    EXPECT_EQ(t.Spalten[0].Kursinfo, QStringLiteral("<W:Neu>"));
    EXPECT_EQ(t.Spalten[2].Kursinfo, QStringLiteral("<W:Neu>"));
    t.WennDannBausteinNeuBenennen(QStringLiteral("Zweites"), QStringLiteral("X"));
    EXPECT_EQ(t.Spalten[1].Kursinfo, QStringLiteral("vor <W:Zweites> und <W:Drittes>"));
    t.WennDannBausteinLoeschen(QStringLiteral("neu"));
    EXPECT_TRUE(t.Spalten[0].Kursinfo.isEmpty());
    EXPECT_TRUE(t.Spalten[2].Kursinfo.isEmpty());
}

TEST_F(Tabellen, EntwurfZeigtRasterUndVorlagen)
{
    AufzeichnendeLeinwand leinwand;
    Tabelle t(10, 20, 120, 50, &leinwand);
    t.Aktiv = false;
    t.Spalten[0].Kursinfo = QStringLiteral("<Fach>");
    t.LinienVertikal = false;
    t.ZeichneDich();
    // Switched-off column lines still appear in light grey as a guide for the design. The height
    // of 50 holds two full rows and a rest of 10, so a row line is drawn at 60 too, under the
    // second row.
    EXPECT_EQ(Mit(leinwand.Aufrufe, QStringLiteral("Linie")),
              (QStringList {"Linie 50 20 50 69 #efefef 1", "Linie 90 20 90 69 #efefef 1", "Linie 10 40 129 40 #000000 1",
                            "Linie 10 60 129 60 #000000 1"}));
    EXPECT_EQ(Mit(leinwand.Aufrufe, QStringLiteral("Kasten")).size(), 6); // two rows of three columns
    EXPECT_TRUE(leinwand.Aufrufe.contains(QStringLiteral("Kasten 10 40 40 20 <Fach> Arial 12 1")));

    leinwand.Aufrufe.clear();
    t.SetzeHoehe(60);
    t.Aktiv = true;
    t.AktuelleSpalte = -1;
    t.ZeichneDich();
    // At a height of 60 the third row ends on the outline, so there are again two row lines, at 40
    // and 60, and now nine cells.
    EXPECT_EQ(Mit(leinwand.Aufrufe, QStringLiteral("Linie 10")).size(), 2);
    EXPECT_EQ(Mit(leinwand.Aufrufe, QStringLiteral("Kasten")).size(), 9);
    // With no column chosen the first one is framed: x from 10, 40 wide and as high as the table.
    EXPECT_TRUE(leinwand.Aufrufe.contains(QStringLiteral("Rechteck 10 20 40 60 #00c800 2")));
}

// The markings 3 (bold, in brackets) and 7 (filled) show on the marked
// column's cells on paper.
TEST_F(Tabellen, DruckMitDefizitenUndMarkierungen)
{
    auto drei = std::make_shared<MarkDarstellung>(3, QStringLiteral("drei"));
    drei->KurseDarstellen = true;
    drei->fett = true;
    drei->geklammert = true;
    umgebung.apo->MarkDarstellungAnfuegen(drei);
    auto sieben = std::make_shared<MarkDarstellung>(7, QStringLiteral("sieben"));
    sieben->KurseDarstellen = true;
    sieben->FarbeAnzeigen = true;
    sieben->Farbe = QColor(0, 0, 255);
    umgebung.apo->MarkDarstellungAnfuegen(sieben);

    FachDatenPtr d = NeuesFach(QStringLiteral("D"), {1, 2, 3});
    d->KursZeigen(3)->Markierung->Setzen(QStringLiteral("3"));
    d->KursZeigen(3)->Note = QStringLiteral("5");
    FachDatenPtr m = NeuesFach(QStringLiteral("M"), {1, 2, 3});
    m->KursZeigen(3)->Markierung->Setzen(QStringLiteral("7"));
    auto t = Fachtabelle(QStringLiteral("<Punkte-3>"));
    t->Spalten[0].Markierung = true;
    t->Spalten[0].Breite = 60;
    // Setting a column's width directly does not change the table's, so it is adjusted by hand.
    t->Breite = 60;
    t->HPos = 0;
    t->VPos = 0;
    t->DefiziteZeigen = true;
    t->AutoResize(s);
    AufzeichnendesDruckziel papier;
    t->Drucken(papier, 0, s, 1, nullptr);
    // The square brackets come from the recorder and the round ones from marking 3. The deficit 02
    // is printed red and bold without its prefix; the grade 2 in the second row gives 11 in black.
    EXPECT_EQ(Mit(papier.Aufrufe, QStringLiteral("Text")),
              (QStringList {"Text 0 0 60 20 [(02)] #ff0000 Arial 12 F-- 1", "Text 0 20 60 20 [11] #000000 Arial 12 --- 1"}));
    EXPECT_TRUE(papier.Aufrufe.contains(QStringLiteral("Fuellung 0 20 60 20 #0000ff")));

    papier.Aufrufe.clear();
    t->DefiziteZeigen = false;
    t->Spalten[0].Markierung = false;
    t->Spalten[0].Kursiv = true;
    t->AutoResize(s);
    t->Drucken(papier, 0, s, 1, nullptr);
    // With both switches off the same grade is plain black again, and the column's own italics
    // show.
    EXPECT_EQ(Mit(papier.Aufrufe, QStringLiteral("Text")).first(),
              QStringLiteral("Text 0 0 60 20 [02] #000000 Arial 12 -K- 1"));
}

TEST_F(Tabellen, DruckReihenUndLinien)
{
    for (const char* k : {"D", "E", "M", "PH", "BI", "F"})
        NeuesFach(QString::fromUtf8(k), {3});
    // D is entered twice on purpose: equal subjects are not merged, which makes seven rows.
    NeuesFach(QStringLiteral("D"), {3});
    auto t = Fachtabelle();
    t->AendereSpaltenAnzahl(3);
    t->Spalten[1].Transparent = false;
    t->HPos = 10;
    t->VPos = 0;
    AufzeichnendesDruckziel papier;
    t->AutoResize(s);
    t->Drucken(papier, 0, s, 1, nullptr);
    // Column 1 alone has a background, so there is one fill per row; three columns make 21 texts,
    // and seven rows have six lines between them.
    EXPECT_EQ(Mit(papier.Aufrufe, QStringLiteral("Fuellung")).size(), 7);
    EXPECT_EQ(Mit(papier.Aufrufe, QStringLiteral("Text")).size(), 21);
    EXPECT_EQ(Mit(papier.Aufrufe, QStringLiteral("Linie 10 ")).size(), 6);
    // Column lines between the columns and on the right edge, none on the left.
    EXPECT_EQ(Mit(papier.Aufrufe, QStringLiteral("Linie")).mid(0, 3),
              (QStringList {"Linie 50 0 50 140 1 #000000", "Linie 90 0 90 140 1 #000000", "Linie 130 0 130 140 1 #000000"}));

    papier.Aufrufe.clear();
    t->OriginalWiederherstellen();
    t->SetzeReihenzahl(10);
    t->AutoResize(s);
    t->Drucken(papier, 0, s, 1, nullptr);
    // Empty rows still get their background and their lines, ten fills and nine lines, but no
    // text: it stays at 21.
    EXPECT_EQ(Mit(papier.Aufrufe, QStringLiteral("Fuellung")).size(), 10);
    EXPECT_EQ(Mit(papier.Aufrufe, QStringLiteral("Text")).size(), 21);
    EXPECT_EQ(Mit(papier.Aufrufe, QStringLiteral("Linie 10 ")).size(), 9);

    // Without rows nothing at all.
    papier.Aufrufe.clear();
    t->SetzeReihenzahl(0);
    t->meinRaster->Faecher->Leeren();
    t->AutoResize(s);
    t->Drucken(papier, 0, s, 1, nullptr);
    EXPECT_TRUE(papier.Aufrufe.isEmpty());
}

TEST_F(Tabellen, VorschauWieAufPapier)
{
    FachDatenPtr d = NeuesFach(QStringLiteral("D"), {3});
    d->KursZeigen(3)->Note = QStringLiteral("5");
    NeuesFach(QStringLiteral("M"), {3});
    AufzeichnendeLeinwand leinwand;
    auto t = Fachtabelle(QStringLiteral("<Punkte-3>"));
    // The table was built without a canvas and receives one here. The list is cleared before the
    // preview, so that calls from setting up do not count.
    t->NeuesFenster(&leinwand);
    t->DefiziteZeigen = true;
    t->SetzeReihenzahl(5);
    t->AutoResize(s);
    leinwand.Aufrufe.clear();
    t->Browsen(100, s, 1);
    EXPECT_EQ(Mit(leinwand.Aufrufe, QStringLiteral("Kasten")),
              (QStringList {"Kasten 50 200 40 20 02 Arial 12 1", "Kasten 50 220 40 20 11 Arial 12 1"}));
    EXPECT_EQ(Mit(leinwand.Aufrufe, QStringLiteral("Linie")).size(), 4);
}

// Printed onto a PDF and read back by poppler: the subject rows in
// course-path order.
TEST_F(Tabellen, DruckAlsPdf)
{
    for (const char* k : {"M", "D", "PH", "E"})
        NeuesFach(QString::fromUtf8(k), {3});
    auto t = Fachtabelle(QStringLiteral("<Fach(kurz)>"));
    t->AendereSpaltenAnzahl(2);
    t->Spalten[0].Breite = 80;
    t->Spalten[1].Kursinfo = QStringLiteral("<Punkte-3>");
    t->Spalten[1].Breite = 80;
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("tabelle.pdf"));
    {
        QPdfWriter schreiber(pdf);
        schreiber.setResolution(300);
        // The painter is declared after the writer and so ends before it. The block closes both,
        // because the file has to be complete before pdftotext opens it.
        QPainter maler(&schreiber);
        FormularDruckziel ziel(&maler, 300, 300, 20, 20);
        t->AutoResize(s);
        t->Drucken(ziel, 0, s, 1, nullptr);
    }
    const QString text = PdfLeser::Ausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const QStringList zeilen = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList reihen;
    // The layout option pads the columns with blanks and a page may end with a form feed. Blank
    // lines are skipped and runs of blanks are reduced to one, so "M 11" can be compared.
    for (const QString& z : zeilen)
        if (!z.trimmed().isEmpty())
            reihen << z.simplified();
    EXPECT_EQ(reihen, (QStringList {"M 11", "D 11", "PH 11", "E 11"})) << text.toStdString();
}

// An if-then column gives every subject row its module's text and takes the
// style of the course its first condition tests.
TEST_F(Tabellen, WennDannSpalte)
{
    auto modul = std::make_shared<WennDannBaustein>();
    modul->Bezeichnung = QStringLiteral("Gut");
    modul->InhaltTyp = QStringLiteral("LAUFBAHN");
    // Removes whatever conditions a new module brings along, so that the one built below is the
    // first, which also decides the style.
    modul->WDBedingungen.clear();
    auto bedingung = std::make_shared<WennDannBedingung>(QStringLiteral("<Punkte(kurz)-2>"));
    bedingung->Vergleicher = QStringLiteral(">");
    bedingung->Wert = QStringLiteral("10");
    bedingung->DannString = QStringLiteral("gut");
    modul->WDBedingungen.append(bedingung);
    modul->bSonst = true;
    modul->SonstString = QStringLiteral("schwach");
    KUVRADaten::WDBausteine->Anfuegen(modul);
    auto lk = std::make_shared<MarkDarstellung>(1, QStringLiteral("LK"));
    lk->KurseDarstellen = true;
    lk->KursZeichenAnzeigen = true;
    lk->KursZeichen = QStringLiteral("L");
    umgebung.apo->MarkDarstellungAnfuegen(lk);

    // D has 11 points in half-year 2, more than 10, and gets "gut". M has the grade 4 and E no
    // course there at all, so both fall through to the else text.
    NeuesFach(QStringLiteral("D"), {1, 2})->KursZeigen(2)->Markierung->Setzen(QStringLiteral("1"));
    NeuesFach(QStringLiteral("M"), {1, 2})->KursZeigen(2)->Note = QStringLiteral("4");
    NeuesFach(QStringLiteral("E"), {1});
    // The reference is written "gut" while the module is called "Gut"; it is found all the same.
    auto t = Fachtabelle(QStringLiteral("<W:gut>"));
    t->AutoResize(s);
    ASSERT_EQ(t->zFInhalt.size(), 3u);
    QStringList texte;
    QStringList zeichen;
    for (qint64 i = 0; i < 3; ++i) {
        const std::optional<Darstellung> stil = t->LiefereZellDarstellung(i, 0, nullptr);
        // An absent style is passed on as null. For D the style holds the sign L, yet the cell
        // still shows the module's text.
        texte << t->LiefereZellenInfo(i, 0, stil ? &*stil : nullptr);
        zeichen << (stil ? stil->Zeichen : QStringLiteral("keiner"));
    }
    EXPECT_EQ(texte, (QStringList {"gut", "schwach", "schwach"}));
    // E has no course in 2: no style.
    EXPECT_EQ(zeichen, (QStringList {"L", "", "keiner"}));
    // Abitur and language tables never carry one.
    t->zInhaltstyp = QStringLiteral("A");
    EXPECT_FALSE(t->LiefereZellDarstellung(0, 0, nullptr));
}

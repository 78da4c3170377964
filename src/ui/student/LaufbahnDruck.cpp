/*
 * Prints a student's courses as ruled tables, either the whole plan over six half-years or the
 * qualification phase with its course counts, hours and accounting table. Both printouts take
 * their measures from a Raster, draw the heading and then work downwards with a running y. Before
 * a row or block is drawn, Platz may turn the page and hand back a new y. The content and look of
 * the subject and course cells come from LaufbahnZelle, while the callers draw the lines around
 * them. A row draws its sides and its bottom line; its top line is the bottom of the row before,
 * or the one Platz draws on a new page.
 */
#include "ui/student/LaufbahnDruck.h"

#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "print/Drucker.h"
#include "rules/APODatei.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/FachSummen.h"
#include "student/KursStatistikDaten.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "student/StundenstatistikDaten.h"
#include "ui/student/LaufbahnRasterSteuerung.h"
#include "ui/student/LaufbahnZelle.h"

#include <cmath>
#include <exception>

namespace
{
const QString Arial = QStringLiteral("Arial");
const QColor Schwarz(0, 0, 0);
const QColor Weiss(255, 255, 255);

// The grid's measures in device units.
struct Raster
{
    // The grid is one subject column and six half-year columns, centred on the page. If the
    // measures were taken unscaled on a page 560 wide, links would be (560 - 220 - 240) / 2 = 50,
    // erste 270 and rechts 510.
    explicit Raster(Drucker& d)
        : oben(d.VerResPoint(20))
        , fach(d.HorResPoint(220))
        , spalte(d.HorResPoint(40))
        , zeile(d.VerResPoint(30))
        , links((d.DruckBreite() - fach - 6 * spalte) / 2)
        , erste(links + fach)
        , rechts(links + fach + 6 * spalte)
        , klein(d.VerResPoint(12))
        , gross(d.VerResPoint(14))
    {
    }
    // The start of the column (half-year column 1 to 6 of the grid).
    qint64 Spalte(qint64 i) const { return erste + (i - 1) * spalte; }

    // The members are initialised in the order of this declaration, not in that of the
    // constructor's list. links needs fach and spalte, and erste and rechts need links, so they
    // must stay behind them.
    qint64 oben, fach, spalte, zeile, links, erste, rechts, klein, gross;
};

void Linie(Drucker& d, qint64 x1, qint64 y1, qint64 x2, qint64 y2)
{
    d.LinieZeichnen(x1, y1, x2, y2, 1, Schwarz);
}

// The baseline of a text of the font in a row of top y and height h.
qint64 Grundlinie(Drucker& d, qint64 schrift, qint64 y, qint64 h)
{
    // The font has to be set first, because the height and the ascent are measured for the font in
    // use.
    d.TextArtEinstellen(Arial, schrift);
    // Centres the text's height in the row and goes down by the ascent. With a row of 30, a text
    // height of 14 and an ascent of 11 this is 15 - 7 + 11 = 19 below y. As y is simply added, a
    // call with y = 0 yields an offset that fits any row of the same height and font.
    return y + qint64(std::floor(double(h) / 2 - double(d.TextHoehe()) / 2 + double(d.FontAscent())));
}

void Zentriert(Drucker& d, const QString& text, qint64 x, qint64 y, qint64 breite, qint64 schrift, bool fett = false)
{
    d.TextSchreibenMitBreite(text, x, y, breite, Schwarz, Arial, schrift, fett, false, false, 2);
}

// The heading; the answer is the grid's top.
qint64 Ueberschrift(Drucker& d, const Raster& r, const QString& text, const Schueler& s)
{
    d.TextArtEinstellen(Arial, r.gross);
    const qint64 hoehe = d.TextHoehe();
    d.TextSchreiben(text + s.Basis->Name + QStringLiteral(", ") + s.Basis->Vornamen, r.links, r.oben + hoehe, Schwarz,
                    Arial, r.gross, true, false, false);
    // The callers start their first line here. With oben 20 and a text height of 14, the heading's
    // baseline is at 34 and the grid begins at 54.
    return r.oben + hoehe + 20;
}

// A row that would run into the bottom reserve goes to the top of the next
// page, under a line of its own.
qint64 Platz(Drucker& d, const Raster& r, qint64 y, qint64 hoehe, qint64 rechts)
{
    // A row that ends exactly at the print height still fits: at a height of 800, a row of 30
    // stays at y = 770 and moves at 771. The second condition keeps a row already at the top of
    // the page where it is, since another page would give it no more room.
    if (y + hoehe <= d.DruckHoehe() || y <= r.oben)
        return y;
    d.NaechsteSeite();
    // The rows draw no top line of their own, so the first one on the new page would be open above
    // without this.
    Linie(d, r.links, r.oben, rechts, r.oben);
    return r.oben;
}

QString Stunden(double wert)
{
    return LaufbahnRasterSteuerung::Stundentext(wert);
}
} // namespace

namespace LaufbahnDruck
{
// Draws the fill and the text of one cell, never its border. Column 0 is the subject, the others
// are half-years; without a subject at the position, or with an empty cell, nothing is printed.
void DruckeLaufbahnZelle(Drucker& d, const Schueler& s, qint64 position, qint64 spalte, qint64 x, qint64 y,
                         qint64 breite, qint64 hoehe)
{
    const FachDatenPtr fach = s.Laufbahn ? s.Laufbahn->FachdatenZeigen(position) : nullptr;
    if (!fach)
        return;
    const qint64 schrift = d.VerResPoint(12);
    const qint64 basis = Grundlinie(d, schrift, y, hoehe);
    const LaufbahnZelle zelle = spalte == 0 ? LaufbahnZelle::FachZelle(*fach) : LaufbahnZelle::KursZelle(*fach, spalte);
    if (zelle.Typ == LaufbahnZelle::Art::Leer)
        return;
    // Painted before the text and one unit inside the cell, so that it covers neither the text nor
    // the grid lines. White needs no painting.
    if (zelle.Fuellung != Weiss)
        d.RechteckFuellen(x + 1, y + 1, breite - 2, hoehe - 2, zelle.Fuellung);
    if (spalte == 0) {
        // Abbreviation and name run on beyond the cell; the symbol is plain.
        if (!zelle.Zeichen.isEmpty())
            d.TextSchreiben(zelle.Zeichen, x + d.HorResPoint(5), basis, Schwarz, Arial, schrift, false, false, false);
        d.TextSchreiben(zelle.Text, x + d.HorResPoint(25), basis, Schwarz, Arial, schrift, zelle.fett, zelle.kursiv,
                        zelle.unterstrichen);
        d.TextSchreiben(zelle.Name, x + d.HorResPoint(60), basis, Schwarz, Arial, schrift, zelle.fett, zelle.kursiv,
                        zelle.unterstrichen);
        return;
    }
    // Symbol, one blank and the performance; the brackets close both.
    QString text = zelle.Zeichen + QLatin1Char(' ') + zelle.Leistung;
    // The brackets go round symbol and performance together: "A" and "12" become "(A 12)".
    if (zelle.geklammert)
        text = QLatin1Char('(') + text + QLatin1Char(')');
    d.TextSchreibenMitBreite(text, x, basis, breite, zelle.Textfarbe, Arial, schrift, zelle.fett, zelle.kursiv,
                             zelle.unterstrichen, 2);
}

// Prints the hours as the student holds them; unlike DruckeZulassung it computes no statistics
// first.
void DruckeLaufbahn(Drucker& d, const Schueler& s, const QString& titel)
{
    const Raster r(d);
    qint64 y = Ueberschrift(d, r, titel, s);
    const auto& apo = KUVRADaten::APODaten;

    // Header row.
    Linie(d, r.links, y, r.rechts, y);
    Linie(d, r.links, y, r.links, y + r.zeile);
    // Has to come after the heading, which leaves the larger font set.
    qint64 basis = Grundlinie(d, r.klein, y, r.zeile);
    Zentriert(d, QStringLiteral("Fach"), r.links, basis, r.fach, r.klein);
    Linie(d, r.erste, y, r.erste, y + r.zeile);
    for (qint64 h = 1; h <= 6; ++h) {
        Zentriert(d, apo ? apo->HalbjahrKuerzel(h) : QString(), r.Spalte(h), basis, r.spalte, r.klein);
        Linie(d, r.Spalte(h) + r.spalte, y, r.Spalte(h) + r.spalte, y + r.zeile);
    }
    Linie(d, r.links, y + r.zeile, r.rechts, y + r.zeile);
    y += r.zeile;

    // One row per subject.
    const qint64 letzte = s.Laufbahn ? s.Laufbahn->FachdatenMax() : -1;
    // letzte is the last index, so it is included. Without course data it is -1: no subject row is
    // printed, but the header and the hours row still are.
    for (qint64 i = 0; i <= letzte; ++i) {
        // The check comes before the row's first line, so a row is never split. On a new page the
        // column headings are not repeated.
        y = Platz(d, r, y, r.zeile, r.rechts);
        Linie(d, r.links, y, r.links, y + r.zeile);
        DruckeLaufbahnZelle(d, s, i, 0, r.links, y, r.fach, r.zeile);
        Linie(d, r.erste, y, r.erste, y + r.zeile);
        for (qint64 h = 1; h <= 6; ++h) {
            DruckeLaufbahnZelle(d, s, i, h, r.Spalte(h), y, r.spalte, r.zeile);
            Linie(d, r.Spalte(h) + r.spalte, y, r.Spalte(h) + r.spalte, y + r.zeile);
        }
        Linie(d, r.links, y + r.zeile, r.rechts, y + r.zeile);
        y += r.zeile;
    }

    // The hours.
    y = Platz(d, r, y, r.zeile, r.rechts);
    // Stands in when the student has no statistics, so the row of hours can be printed without
    // further checks.
    const StundenstatistikDaten leer;
    const StundenstatistikDaten& st = s.StundenStatistik ? *s.StundenStatistik : leer;
    Linie(d, r.links, y, r.links, y + r.zeile);
    basis = Grundlinie(d, r.gross, y, r.zeile);
    d.TextSchreiben(QStringLiteral("Stunden:"), r.links + d.HorResPoint(60), basis, Schwarz, Arial, r.gross, true,
                    false, false);
    // The total stands at the right end of the subject column, in a strip as wide as one half-year
    // column.
    d.TextSchreibenMitBreite(Stunden(st.StundenAlle), r.erste - r.spalte, basis, r.spalte, Schwarz, Arial, r.gross,
                             true, false, false, 1);
    Linie(d, r.erste, y, r.erste, y + r.zeile);
    const double jahre[] = {st.StundenEPH, st.StundenQ1, st.StundenQ2};
    for (qint64 k = 0; k < 3; ++k) {
        // Each year spans two half-year columns: k = 0, 1 and 2 start at columns 1, 3 and 5.
        const qint64 x = r.Spalte(2 * k + 1);
        Zentriert(d, Stunden(jahre[k]), x, basis, 2 * r.spalte, r.gross, true);
        Linie(d, x + 2 * r.spalte, y, x + 2 * r.spalte, y + r.zeile);
    }
    Linie(d, r.links, y + r.zeile, r.rechts, y + r.zeile);
}

void DruckeZulassung(Drucker& d, Schueler& s, const QString& titel)
{
    // The tab computes only the course statistics; the hours of the two
    // years are computed here so that they are never left at 0.
    s.BerechneStundenStatistik();
    // Must run before the statistics are dereferenced further down, where they are not tested for
    // null.
    s.BerechneKursStatistik();
    const Raster r(d);
    const Menge qualifikation(QStringLiteral("3,4,5,6"));
    qint64 y = Ueberschrift(d, r, titel, s);
    // An offset from the top of a row, computed once and added to y for each row; it holds for
    // texts in the small font.
    const qint64 versatz = Grundlinie(d, r.klein, 0, r.zeile);
    // Column 5 starts where the fourth half-year column ends. The two rows below the subjects stop
    // at this edge.
    const qint64 halbjahrEnde = r.Spalte(5);
    const auto& apo = KUVRADaten::APODaten;

    // Header row: half-years 3 to 6, then "LK" and "GK".
    Linie(d, r.links, y, r.rechts, y);
    Linie(d, r.links, y, r.links, y + r.zeile);
    Zentriert(d, QStringLiteral("Fach"), r.links, y + versatz, r.fach, r.klein);
    Linie(d, r.erste, y, r.erste, y + r.zeile);
    for (qint64 i = 1; i <= 6; ++i) {
        // The first four columns show half-years 3 to 6, so column 1 is headed by half-year 3.
        const QString text = i <= 4 ? (apo ? apo->HalbjahrKuerzel(i + 2) : QString())
                                    : (i == 5 ? QStringLiteral("LK") : QStringLiteral("GK"));
        Zentriert(d, text, r.Spalte(i), y + versatz, r.spalte, r.klein);
        Linie(d, r.Spalte(i) + r.spalte, y, r.Spalte(i) + r.spalte, y + r.zeile);
    }
    Linie(d, r.links, y + r.zeile, r.rechts, y + r.zeile);
    y += r.zeile;

    // The subjects with a course in the qualification phase.
    FachSummen summen;
    const qint64 letzte = s.Laufbahn ? s.Laufbahn->FachdatenMax() : -1;
    for (qint64 p = 0; p <= letzte; ++p) {
        const FachDatenPtr fach = s.Laufbahn->FachdatenZeigen(p);
        // A subject without a course in half-years 3 to 6 takes up no row, because the page check
        // and the step of y come after this.
        if (!fach->KursVorhanden(qualifikation))
            continue;
        y = Platz(d, r, y, r.zeile, r.rechts);
        Linie(d, r.links, y, r.links, y + r.zeile);
        DruckeLaufbahnZelle(d, s, p, 0, r.links, y, r.fach, r.zeile);
        Linie(d, r.erste, y, r.erste, y + r.zeile);
        for (qint64 h = 3; h <= 6; ++h) {
            // Half-year h stands in column h - 2, and its right edge is the start of column h - 1:
            // half-year 3 fills column 1 and closes at column 2.
            DruckeLaufbahnZelle(d, s, p, h, r.Spalte(h - 2), y, r.spalte, r.zeile);
            Linie(d, r.Spalte(h - 1), y, r.Spalte(h - 1), y + r.zeile);
        }
        // The same summen object is handed to the calls for all subjects, so it is created before
        // the loop and not per row.
        const LaufbahnZelle lk = LaufbahnZelle::SummenZelle(s, *fach, summen, true);
        const LaufbahnZelle gk = LaufbahnZelle::SummenZelle(s, *fach, summen, false);
        Zentriert(d, lk.Text, r.Spalte(5), y + versatz, r.spalte, r.klein);
        Linie(d, r.Spalte(6), y, r.Spalte(6), y + r.zeile);
        Zentriert(d, gk.Text, r.Spalte(6), y + versatz, r.spalte, r.klein);
        Linie(d, r.rechts, y, r.rechts, y + r.zeile);
        Linie(d, r.links, y + r.zeile, r.rechts, y + r.zeile);
        y += r.zeile;
    }

    // Creditable courses and the hours of the two years: no LK and GK columns.
    const KursStatistikDaten& k = *s.KursStatistik;
    // Room for both rows is requested at once, which keeps the course counts and the hours on the
    // same page.
    y = Platz(d, r, y, 2 * r.zeile, halbjahrEnde);
    Linie(d, r.links, y, r.links, y + r.zeile);
    d.TextSchreibenMitBreite(QStringLiteral("Anzahl der anrechenbaren Kurse: "), r.links, y + versatz, r.fach, Schwarz,
                             Arial, r.klein, false, false, false, 3);
    Linie(d, r.erste, y, r.erste, y + r.zeile);
    for (qint64 i = 1; i <= 4; ++i) {
        // Kurse is read from index 1: the entries 1 to 4 belong to half-years 3 to 6.
        Zentriert(d, QString::number(k.Kurse[size_t(i)]), r.Spalte(i), y + versatz, r.spalte, r.klein);
        Linie(d, r.Spalte(i + 1), y, r.Spalte(i + 1), y + r.zeile);
    }
    Linie(d, r.links, y + r.zeile, halbjahrEnde, y + r.zeile);
    y += r.zeile;

    const StundenstatistikDaten& st = *s.StundenStatistik;
    Linie(d, r.links, y, r.links, y + r.zeile);
    d.TextSchreibenMitBreite(QStringLiteral("Stunden: "), r.links, y + versatz, r.fach, Schwarz, Arial, r.klein, false,
                             false, false, 3);
    Linie(d, r.erste, y, r.erste, y + r.zeile);
    Zentriert(d, Stunden(st.StundenQ1), r.Spalte(1), y + versatz, 2 * r.spalte, r.klein);
    Linie(d, r.Spalte(3), y, r.Spalte(3), y + r.zeile);
    Zentriert(d, Stunden(st.StundenQ2), r.Spalte(3), y + versatz, 2 * r.spalte, r.klein);
    Linie(d, halbjahrEnde, y, halbjahrEnde, y + r.zeile);
    Linie(d, r.links, y + r.zeile, halbjahrEnde, y + r.zeile);
    y += r.zeile;

    // One empty row, then the accounting table with its result line.
    y += r.zeile;
    // Four rows are the heading, the two kinds of course and the result line, since the table does
    // not turn the page itself. Passing r.links as the right end gives the page-top line no
    // length; the table draws its own top line.
    y = Platz(d, r, y, 4 * r.zeile, r.links);
    // Half the subject column and four double columns measure 110 + 4 * 80 = 430 unscaled, which
    // stays within the grid's 460.
    DruckeAbrechnungstabelle(d, k, r.links, y, r.fach / 2, 2 * r.spalte, r.zeile);
}

// The grid is three rows high, but the result is written in a fourth row beneath it, so the caller
// must have four rows free.
void DruckeAbrechnungstabelle(Drucker& d, const KursStatistikDaten& k, qint64 x, qint64 y, qint64 beschriftungsbreite,
                              qint64 spaltenbreite, qint64 zeilenhoehe)
{
    const qint64 schrift = d.VerResPoint(12);
    const qint64 versatz = Grundlinie(d, schrift, 0, zeilenhoehe);
    const qint64 werte = x + beschriftungsbreite;
    const qint64 rechts = werte + 4 * spaltenbreite;
    const qint64 unten = y + 3 * zeilenhoehe;

    Linie(d, x, y, rechts, y);
    Linie(d, x, y, x, unten);
    // Five lines enclose four columns; the last one falls on rechts.
    for (qint64 i = 0; i <= 4; ++i)
        Linie(d, werte + i * spaltenbreite, y, werte + i * spaltenbreite, unten);
    for (qint64 z = 1; z <= 3; ++z)
        Linie(d, x, y + z * zeilenhoehe, rechts, y + z * zeilenhoehe);

    const QString kopf[] = {QStringLiteral("Anzahl"), QStringLiteral("gewertet"), QStringLiteral("Defizite"),
                            QStringLiteral("Punkte")};
    // The headings must keep the order in which the values are listed for each row below.
    for (qint64 i = 0; i < 4; ++i)
        Zentriert(d, kopf[i], werte + i * spaltenbreite, y + versatz, spaltenbreite, schrift);
    const struct
    {
        QString name;
        qint64 werte[4];
    } zeilen[] = {
        {QStringLiteral("Leistungskurse"), {k.LKAnzahl, k.LKWertung, k.LKDefizite, k.LKPunktSumme}},
        {QStringLiteral("Grundkurse"), {k.GKAnzahl, k.GKWertung, k.GKDefizite, k.GKPunktSumme}},
    };
    for (qint64 z = 0; z < 2; ++z) {
        // Row 0 is the heading, so the values start one row lower: with a row height of 30 and an
        // offset of 19, the first baseline is at y + 49.
        const qint64 basis = y + (z + 1) * zeilenhoehe + versatz;
        d.TextSchreiben(zeilen[z].name, x + 20, basis, Schwarz, Arial, schrift, false, false, false);
        for (qint64 i = 0; i < 4; ++i)
            Zentriert(d, QString::number(zeilen[z].werte[i]), werte + i * spaltenbreite, basis, spaltenbreite, schrift);
    }
    d.TextSchreiben(QStringLiteral("Ergebnis der Qualifikationsphase (Block I):  ") + QString::number(k.Block1Summe), x,
                    unten + versatz, Schwarz, Arial, schrift, true, false, false);
}
} // namespace LaufbahnDruck

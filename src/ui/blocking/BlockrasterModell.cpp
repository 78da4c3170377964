/*
 * Keeps the block grid as rows of cells, each a text and a tag, with the number of columns fixed
 * at construction. SpalteFuellen writes into the rows that exist and drops courses that no longer
 * fit, so SetzeZeilenzahl has to come first. Tag and Kurs translate a cell back into group and
 * course, while the static functions work out size and colour without touching the cells. Blocks
 * count from 1, columns and rows from 0.
 */
#include "ui/blocking/BlockrasterModell.h"

#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "core/Menge.h"

#include <QStringList>

#include <algorithm>

namespace
{
QList<ListenSpalte> Spalten(qint64 bloecke, bool ueberschriften)
{
    QList<ListenSpalte> spalten;
    for (qint64 b = 1; b <= bloecke; ++b) {
        ListenSpalte s;
        if (ueberschriften)
            s.Ueberschrift = QString::number(b);
        s.Ausrichtung = Qt::AlignCenter;
        spalten.append(s);
    }
    return spalten;
}
} // namespace

// The base is initialised before zUeberschriften, so the parameter is passed on, not the member.
BlockrasterModell::BlockrasterModell(qint64 bloecke, QObject* parent, bool ueberschriften)
    : ListenModell(Spalten(std::max<qint64>(bloecke, 0), ueberschriften), parent)
    , zUeberschriften(ueberschriften)
{
}

// Must precede the casts to size_t, where a negative index would turn into a huge one.
bool BlockrasterModell::Gueltig(qint64 zeile, qint64 spalte) const
{
    return zeile >= 0 && zeile < Zeilenzahl() && spalte >= 0 && spalte < Spaltenzahl();
}

void BlockrasterModell::SetzeZeilenzahl(qint64 zeilen)
{
    // Going from 5 rows to 3 removes 2 from row 3 on; going from 3 to 5 inserts 2 at row 3. New
    // rows get a cell for each column, which keeps the grid rectangular as Gueltig assumes.
    zeilen = std::max<qint64>(zeilen, 0);
    const qint64 f = Zeilenzahl();
    if (zeilen < f)
        ZeilenEntfernen(zeilen, f - zeilen, [&] { zZellen.resize(size_t(zeilen)); });
    else if (zeilen > f)
        ZeilenEinfuegen(f, zeilen - f,
                        [&] { zZellen.resize(size_t(zeilen), std::vector<Zelle>(size_t(Spaltenzahl()))); });
}

void BlockrasterModell::SpalteFuellen(qint64 b, const Teilblockung& teilblockung)
{
    const qint64 c = b - 1;
    // Rows 0 and 1 are written unconditionally below, hence the minimum of two rows.
    if (c < 0 || c >= Spaltenzahl() || Zeilenzahl() < 2)
        return;
    const auto setzen = [&](qint64 zeile, const QString& text, qint64 tag) {
        Zelle& z = zZellen[size_t(zeile)][size_t(c)];
        z.Text = text;
        z.Tag = tag;
    };
    setzen(0, teilblockung.BlockBezeichnung(b), -1);
    const MengePtr schueler = teilblockung.SchuelerImBlock(b);
    setzen(1, QString::number(schueler ? schueler->Anzahl() : 0), -1);
    // r runs on across all groups, so courses stack without gaps: if groups 0 and 3 each have one
    // course in the block, row 2 gets tag 0 and row 3 gets tag 3.
    qint64 r = 2;
    for (qint64 i = 0; i <= teilblockung.KursgruppenMax() && r < Zeilenzahl(); ++i) {
        const KursgruppePtr gruppe = teilblockung.KursgruppeZeigen(i);
        for (qint64 k = 1; k <= gruppe->Kurszahl() && r < Zeilenzahl(); ++k) {
            if (gruppe->ZeigeKurs(k)->Bloecke->Enthalten(b))
                setzen(r++, Kurstext(*gruppe, k), i);
        }
    }
    // Clears what a longer earlier filling left behind.
    for (; r < Zeilenzahl(); ++r)
        setzen(r, QString(), -1);
    const int a = Ansichtsspalte(c);
    emit dataChanged(index(0, a), index(int(Zeilenzahl()) - 1, a));
}

qint64 BlockrasterModell::Tag(qint64 zeile, qint64 spalte) const
{
    if (zeile < 2 || !Gueltig(zeile, spalte))
        return -1;
    const Zelle& z = zZellen[size_t(zeile)][size_t(spalte)];
    return z.Text.isEmpty() ? -1 : z.Tag;
}

std::pair<qint64, qint64> BlockrasterModell::Kurs(qint64 zeile, qint64 spalte) const
{
    const qint64 g = Tag(zeile, spalte);
    if (g < 0)
        return {-1, -1};
    // Undoes Kurstext: "M GK 2" with tag 4 gives (4, 2). This holds as long as subject and kind
    // contain no space, and both functions must change together.
    const QStringList woerter = Text(zeile, spalte).split(QLatin1Char(' '));
    bool ok = false;
    const qint64 k = woerter.size() >= 3 ? woerter.at(2).toLongLong(&ok) : 0;
    return ok && k >= 1 ? std::pair<qint64, qint64> {g, k} : std::pair<qint64, qint64> {-1, -1};
}

QString BlockrasterModell::Kurstext(const Kursgruppe& gruppe, qint64 k)
{
    return gruppe.Fach + QLatin1Char(' ') + gruppe.KursArt + QLatin1Char(' ') + QString::number(k);
}

int BlockrasterModell::Breite(qint64 bloecke, int panelbreite)
{
    // In a panel of 800, 5 blocks give 300 + 18 = 318, while 20 blocks are capped at 615 + 18 =
    // 633. A panel narrower than Randbreite leaves just the scroll bar's 18.
    const qint64 breite = std::min<qint64>(bloecke * Spaltenbreite, qint64(panelbreite) - Randbreite);
    return int(std::max<qint64>(breite, 0)) + Rollbalken;
}

int BlockrasterModell::Hoehe(int kopfhoehe, qint64 zeilen)
{
    // A heading of 25 with 10 rows gives 25 + 200 + 18 = 243; with 30 rows the sum of 643 is cut
    // to 390.
    const qint64 hoehe = qint64(kopfhoehe) + zeilen * Zeilenhoehe + Rollbalken;
    return int(std::min<qint64>(Hoechsthoehe, hoehe));
}

QColor BlockrasterModell::Hintergrund(qint64 zeile, qint64 b, const Ziehzustand& zustand)
{
    if (zeile == 0)
        return {170, 170, 170};
    if (zeile == 1)
        return {239, 239, 239};
    // Tested before the drop target, so a locked block stays red even when it is the target.
    // During Over this colours all locked columns.
    if (zustand.Over && zustand.Gesperrt && zustand.Gesperrt->Enthalten(b))
        return {255, 0, 0};
    // 0 is DropBlock's default and means no target, as blocks start at 1.
    if (b != 0 && b == zustand.DropBlock)
        return zustand.Moeglich ? QColor(0, 200, 0) : QColor(255, 255, 0);
    return {255, 255, 255};
}

QString BlockrasterModell::Text(qint64 zeile, qint64 spalte) const
{
    return Gueltig(zeile, spalte) ? zZellen[size_t(zeile)][size_t(spalte)].Text : QString();
}

bool BlockrasterModell::Bearbeitbar(qint64 zeile, qint64 spalte) const
{
    return zeile == 0 && Gueltig(zeile, spalte);
}

bool BlockrasterModell::TextSetzen(qint64 zeile, qint64 spalte, const QString& text)
{
    if (!Bearbeitbar(zeile, spalte))
        return false;
    // Changes the cell alone; the next SpalteFuellen overwrites it with the part-blocking's own
    // name for the block.
    zZellen[size_t(zeile)][size_t(spalte)].Text = text;
    return true;
}

/*
 * Serves a flat list of rows to Qt's views and keeps two column numberings apart: the window's,
 * with hidden columns, and the view's, without them. ListenModell turns Qt's calls into virtual
 * questions about a row and a window column, and Listeninhalt answers them from rows it stores
 * itself. A tree exists only as depths: a row's descendants are the deeper rows directly after it,
 * and opening or closing a row inserts or erases that run. Insertions and removals of rows go
 * through the announcing helpers, so that views stay in step with the data.
 */
#include "ui/core/ListenModell.h"

#include <QFont>

#include <algorithm>

ListenModell::ListenModell(QList<ListenSpalte> spalten, QObject* parent)
    : QAbstractTableModel(parent)
    , zSpalten(std::move(spalten))
{
    // Ascending order is kept: with column 1 of three hidden, zSichtbar is {0, 2}, so Spalte(1) is
    // 2 and Ansichtsspalte(2) is 1.
    for (qint64 s = 0; s < zSpalten.size(); ++s)
        if (!zSpalten.at(s).Versteckt)
            zSichtbar.push_back(s);
}

bool ListenModell::Fett(qint64, qint64) const
{
    return false;
}

bool ListenModell::Bearbeitbar(qint64, qint64) const
{
    return false;
}

bool ListenModell::TextSetzen(qint64, qint64, const QString&)
{
    return false;
}

bool ListenModell::Angekreuzt(qint64, qint64) const
{
    return false;
}

bool ListenModell::AnkreuzenSetzen(qint64, qint64, bool)
{
    return false;
}

qint64 ListenModell::Tiefe(qint64) const
{
    return 0;
}

bool ListenModell::Aufklappbar(qint64) const
{
    return false;
}

bool ListenModell::Aufgeklappt(qint64) const
{
    return false;
}

void ListenModell::Aufklappen(qint64) { }

void ListenModell::Zuklappen(qint64) { }

void ListenModell::Umklappen(qint64 zeile)
{
    // A row that cannot open is left alone even if it reports itself as open.
    if (!Aufklappbar(zeile))
        return;
    if (Aufgeklappt(zeile))
        Zuklappen(zeile);
    else
        Aufklappen(zeile);
}

qint64 ListenModell::Spalte(int ansichtsspalte) const
{
    if (ansichtsspalte < 0 || size_t(ansichtsspalte) >= zSichtbar.size())
        return -1;
    return zSichtbar[size_t(ansichtsspalte)];
}

int ListenModell::Ansichtsspalte(qint64 spalte) const
{
    auto it = std::find(zSichtbar.begin(), zSichtbar.end(), spalte);
    return it == zSichtbar.end() ? -1 : int(it - zSichtbar.begin());
}

void ListenModell::ZeileGeaendert(qint64 zeile)
{
    // Out-of-range rows, or a list whose columns are all hidden, have no valid index to announce.
    if (zeile < 0 || zeile >= Zeilenzahl() || zSichtbar.empty())
        return;
    emit dataChanged(index(int(zeile), 0), index(int(zeile), int(zSichtbar.size()) - 1));
}

void ListenModell::ZelleGeaendert(qint64 zeile, qint64 spalte)
{
    // A hidden column changes a role of every visible cell of its row.
    const int a = Ansichtsspalte(spalte);
    if (a < 0)
        return ZeileGeaendert(zeile);
    if (zeile < 0 || zeile >= Zeilenzahl())
        return;
    emit dataChanged(index(int(zeile), a), index(int(zeile), a));
}

void ListenModell::AllesGeaendert()
{
    if (Zeilenzahl() == 0 || zSichtbar.empty())
        return;
    emit dataChanged(index(0, 0), index(int(Zeilenzahl()) - 1, int(zSichtbar.size()) - 1));
}

int ListenModell::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children here; depth is told through TiefeRolle
    // only.
    return parent.isValid() ? 0 : int(Zeilenzahl());
}

int ListenModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(zSichtbar.size());
}

QVariant ListenModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const qint64 zeile = index.row();
    const qint64 spalte = Spalte(index.column());
    switch (role) {
    case Qt::DisplayRole:
    // Editing starts from the same text that is displayed.
    case Qt::EditRole: return Text(zeile, spalte);
    case Qt::FontRole:
        if (Fett(zeile, spalte)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole: return QVariant::fromValue(zSpalten.at(spalte).Ausrichtung);
    case Qt::CheckStateRole:
        if (zSpalten.at(spalte).Typ != ListenSpalte::Art::Ankreuzfeld)
            return {};
        return Angekreuzt(zeile, spalte) ? Qt::Checked : Qt::Unchecked;
    case TiefeRolle: return Tiefe(zeile);
    case AufklappbarRolle: return Aufklappbar(zeile);
    case AufgeklapptRolle: return Aufgeklappt(zeile);
    default: break;
    }
    // Column 3 is asked for as Qt::UserRole + 19. The depth and opening roles lie below
    // ErsteSpaltenRolle, so the two ranges do not meet; roles added by a derived model must stay
    // clear of both.
    if (role >= ErsteSpaltenRolle && role < ErsteSpaltenRolle + zSpalten.size())
        return Text(zeile, role - ErsteSpaltenRolle);
    return {};
}

bool ListenModell::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    const qint64 spalte = Spalte(index.column());
    if (role == Qt::CheckStateRole) {
        // AnkreuzenSetzen stores without announcing in Listeninhalt, so the change signal is sent
        // here, and only once the new state was taken.
        if (zSpalten.at(spalte).Typ != ListenSpalte::Art::Ankreuzfeld ||
            !AnkreuzenSetzen(index.row(), spalte, value.value<Qt::CheckState>() == Qt::Checked))
            return false;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    if (!Bearbeitbar(index.row(), spalte) || !TextSetzen(index.row(), spalte, value.toString()))
        return false;
    // Without a list of roles the signal means that any role of the cell may have changed, which
    // covers the display text and the edit text together.
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ListenModell::flags(const QModelIndex& index) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    const qint64 spalte = Spalte(index.column());
    if (Bearbeitbar(index.row(), spalte))
        f |= Qt::ItemIsEditable;
    if (zSpalten.at(spalte).Typ == ListenSpalte::Art::Ankreuzfeld)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ListenModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const qint64 spalte = Spalte(section);
    // A section outside the visible columns gives -1, which must not reach zSpalten.at.
    return spalte < 0 ? QVariant() : QVariant(zSpalten.at(spalte).Ueberschrift);
}

// Listeninhalt

bool Listeninhalt::GueltigeZelle(qint64 zeile, qint64 spalte) const
{
    return Gueltig(zeile) && spalte >= 0 && spalte < Spaltenzahl();
}

Listeninhalt::Zeile Listeninhalt::NeueZeileMit(const QStringList& texte, bool aufklappbar, qint64 tiefe) const
{
    // Text, bold and tick lists all get exactly Spaltenzahl() entries, which lets the other
    // methods index them after GueltigeZelle alone. With four columns, two given texts are
    // followed by two empty ones.
    Zeile z;
    z.texte = texte.mid(0, Spaltenzahl());
    while (z.texte.size() < Spaltenzahl())
        z.texte << QString();
    z.fett.assign(size_t(Spaltenzahl()), false);
    z.angekreuzt.assign(size_t(Spaltenzahl()), false);
    z.tiefe = tiefe;
    z.aufklappbar = aufklappbar;
    return z;
}

qint64 Listeninhalt::EndeDerKinder(qint64 zeile) const
{
    // Stops at the first row that is not deeper. For the depths 0, 1, 2, 1, 0 the result is 4 for
    // row 0 and 3 for row 1; a row without children gives the position right after itself.
    qint64 ende = zeile + 1;
    while (ende < Zeilenzahl() && zZeilen[size_t(ende)].tiefe > zZeilen[size_t(zeile)].tiefe)
        ++ende;
    return ende;
}

void Listeninhalt::Einfuegen(qint64 zeile, Zeile neu)
{
    ZeilenEinfuegen(zeile, 1, [&] { zZeilen.insert(zZeilen.begin() + zeile, std::move(neu)); });
}

qint64 Listeninhalt::NeueZeile(const QStringList& texte, bool aufklappbar)
{
    // During an opening the new row goes after all descendants present so far, which keeps the
    // order of adding. If row 2 is opening and has no children yet, the first new row lands at 3
    // and the next at 4.
    if (Gueltig(zOeffnend)) {
        const qint64 zeile = EndeDerKinder(zOeffnend);
        Einfuegen(zeile, NeueZeileMit(texte, aufklappbar, zZeilen[size_t(zOeffnend)].tiefe + 1));
        return zeile;
    }
    const qint64 zeile = Zeilenzahl();
    Einfuegen(zeile, NeueZeileMit(texte, aufklappbar, 0));
    return zeile;
}

void Listeninhalt::ZeileEinfuegen(qint64 zeile, const QStringList& texte, bool aufklappbar)
{
    zeile = std::clamp<qint64>(zeile, 0, Zeilenzahl());
    // At the end of the list no row is pushed down, so the new one gets depth 0.
    const qint64 tiefe = Gueltig(zeile) ? zZeilen[size_t(zeile)].tiefe : 0;
    Einfuegen(zeile, NeueZeileMit(texte, aufklappbar, tiefe));
}

void Listeninhalt::ZeileEntfernen(qint64 zeile)
{
    if (!Gueltig(zeile))
        return;
    // The descendants must go too, or they would count as children of whatever row then stands
    // above them.
    const qint64 ende = EndeDerKinder(zeile);
    ZeilenEntfernen(zeile, ende - zeile, [&] { zZeilen.erase(zZeilen.begin() + zeile, zZeilen.begin() + ende); });
}

void Listeninhalt::AllesLoeschen()
{
    Neuaufbau([&] { zZeilen.clear(); });
}

void Listeninhalt::SetzeZelle(qint64 zeile, qint64 spalte, const QString& text)
{
    // Writing the same text again stops here, so it causes no signal and no repaint.
    if (!GueltigeZelle(zeile, spalte) || zZeilen[size_t(zeile)].texte[spalte] == text)
        return;
    zZeilen[size_t(zeile)].texte[spalte] = text;
    ZelleGeaendert(zeile, spalte);
}

void Listeninhalt::SetzeFett(qint64 zeile, qint64 spalte, bool fett)
{
    if (!GueltigeZelle(zeile, spalte) || zZeilen[size_t(zeile)].fett[size_t(spalte)] == fett)
        return;
    zZeilen[size_t(zeile)].fett[size_t(spalte)] = fett;
    ZelleGeaendert(zeile, spalte);
}

QString Listeninhalt::Text(qint64 zeile, qint64 spalte) const
{
    return GueltigeZelle(zeile, spalte) ? zZeilen[size_t(zeile)].texte[spalte] : QString();
}

bool Listeninhalt::Fett(qint64 zeile, qint64 spalte) const
{
    return GueltigeZelle(zeile, spalte) && zZeilen[size_t(zeile)].fett[size_t(spalte)];
}

bool Listeninhalt::Bearbeitbar(qint64 zeile, qint64 spalte) const
{
    // Both text kinds count as editable at this level; only check-box columns are excluded.
    return GueltigeZelle(zeile, spalte) && SpalteBeschreibung(spalte).Typ != ListenSpalte::Art::Ankreuzfeld;
}

bool Listeninhalt::TextSetzen(qint64 zeile, qint64 spalte, const QString& text)
{
    if (!GueltigeZelle(zeile, spalte))
        return false;
    // Stored silently because setData announces the edit; code that calls this directly has to
    // announce the change itself, or use SetzeZelle.
    zZeilen[size_t(zeile)].texte[spalte] = text;
    return true;
}

bool Listeninhalt::Angekreuzt(qint64 zeile, qint64 spalte) const
{
    return GueltigeZelle(zeile, spalte) && zZeilen[size_t(zeile)].angekreuzt[size_t(spalte)];
}

bool Listeninhalt::AnkreuzenSetzen(qint64 zeile, qint64 spalte, bool angekreuzt)
{
    if (!GueltigeZelle(zeile, spalte))
        return false;
    zZeilen[size_t(zeile)].angekreuzt[size_t(spalte)] = angekreuzt;
    return true;
}

void Listeninhalt::SetzeAngekreuzt(qint64 zeile, qint64 spalte, bool angekreuzt)
{
    // For a cell outside the list Angekreuzt reads false, so the validity test has to come first
    // to ignore such writes.
    if (!GueltigeZelle(zeile, spalte) || Angekreuzt(zeile, spalte) == angekreuzt)
        return;
    AnkreuzenSetzen(zeile, spalte, angekreuzt);
    ZelleGeaendert(zeile, spalte);
}

qint64 Listeninhalt::Tiefe(qint64 zeile) const
{
    return Gueltig(zeile) ? zZeilen[size_t(zeile)].tiefe : 0;
}

bool Listeninhalt::Aufklappbar(qint64 zeile) const
{
    return Gueltig(zeile) && zZeilen[size_t(zeile)].aufklappbar;
}

bool Listeninhalt::Aufgeklappt(qint64 zeile) const
{
    return Gueltig(zeile) && zZeilen[size_t(zeile)].aufgeklappt;
}

void Listeninhalt::Aufklappen(qint64 zeile)
{
    // Opening a row that is already open would emit the signal again and let the handler add the
    // children a second time.
    if (!Aufklappbar(zeile) || Aufgeklappt(zeile))
        return;
    zZeilen[size_t(zeile)].aufgeklappt = true;
    ZeileGeaendert(zeile);
    // The owner fills the children in its handler; an opening inside the
    // handler (a child opened at once) nests and restores the outer one.
    const qint64 vorher = zOeffnend;
    // NeueZeile reads this position while the signal runs, so the handler has to be connected
    // directly; a queued one would run after the reset and append its rows at the end of the list.
    // Rows that NeueZeile adds meanwhile lie below the opening row and do not shift its position.
    zOeffnend = zeile;
    emit ZeileAufgeklappt(zeile);
    zOeffnend = vorher;
}

void Listeninhalt::Zuklappen(qint64 zeile)
{
    if (!Aufgeklappt(zeile))
        return;
    zZeilen[size_t(zeile)].aufgeklappt = false;
    // All deeper rows go, including those of nested open rows. With row 2 closing and ende = 5,
    // rows 3 and 4 are removed (5 - 2 - 1 = 2); with no children the count is 0 and no removal is
    // announced.
    const qint64 ende = EndeDerKinder(zeile);
    ZeilenEntfernen(zeile + 1, ende - zeile - 1,
                    [&] { zZeilen.erase(zZeilen.begin() + zeile + 1, zZeilen.begin() + ende); });
    ZeileGeaendert(zeile);
    // Sent last, so a handler finds the row closed and its children already gone.
    emit ZeileZugeklappt(zeile);
}

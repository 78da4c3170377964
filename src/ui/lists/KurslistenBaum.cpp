/*
 * Serves the tree from nodes that are filled branch by branch: Aufbauen makes the top rows,
 * Aufklappen reads the blocking for the rows below one row, and Zuklappen discards them again.
 * Each model index carries a raw pointer to its node, and nodes are owned by their parent's child
 * list. A change that adds or removes nodes therefore runs between the matching begin and end
 * calls of the model, and an index kept past the removal of its node dangles. Row counts and roles
 * are answered from the nodes alone, without asking the blocking.
 */
#include "ui/lists/KurslistenBaum.h"

#include "blocking/Blockung.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"

#include <QFont>

struct KurslistenBaum::Knoten
{
    // Not owning; the parent's Kinder owns this node, so the pointer holds for as long as the node
    // lives.
    Knoten* Eltern = nullptr;
    qint64 Ebene = -1;
    Kursadresse Adresse;
    qint64 Anzahl = -1; // -1: not yet made
    QString Text;
    // Also true for a branch that was opened and found empty, so it is not read again until
    // Zuklappen resets it.
    bool Gefuellt = false;
    std::vector<std::unique_ptr<Knoten>> Kinder;

    // Searches the parent's children by address; the root, having no parent, answers 0.
    int Position() const
    {
        if (!Eltern)
            return 0;
        for (size_t i = 0; i < Eltern->Kinder.size(); ++i)
            if (Eltern->Kinder[i].get() == this)
                return static_cast<int>(i);
        return 0;
    }
};

namespace
{
// Null when the part-blocking, its group list or the group does not resolve, so callers need to
// test only one pointer.
KursgruppePtr Gruppe(const Blockung& blockung, qint64 teil, qint64 gruppe)
{
    const TeilblockungPtr tb = blockung.TeilBlockungZeigen(teil);
    return tb && tb->Kursgruppenliste ? tb->Kursgruppenliste->LiefereKursgruppe(gruppe) : nullptr;
}
} // namespace

KurslistenBaum::KurslistenBaum(QObject* parent)
    : QAbstractItemModel(parent), zWurzel(std::make_unique<Knoten>())
{
}

KurslistenBaum::~KurslistenBaum() = default;

QString KurslistenBaum::Gruppenbeschriftung(const Blockung& blockung, qint64 teil, qint64 gruppe)
{
    const KursgruppePtr g = Gruppe(blockung, teil, gruppe);
    return g ? g->Fach + QLatin1Char(' ') + g->KursArt : QString();
}

// With subject "M", kind "GK", course 2, teacher "Abc" and identifier "17" the result is "M GK 2
// (Abc)-17"; the bracket is dropped without a teacher. An empty result means the course does not
// resolve, which KurseBeschriften relies on.
QString KurslistenBaum::Kursbeschriftung(const Blockung& blockung, const Kursadresse& a, bool idZeigen)
{
    const KursgruppePtr g = Gruppe(blockung, a.Teil, a.Gruppe);
    const KursDatenPtr kurs = g ? g->ZeigeKurs(a.Kurs) : nullptr;
    if (!kurs)
        return QString();
    QString text = g->Fach + QLatin1Char(' ') + g->KursArt + QLatin1Char(' ') + QString::number(a.Kurs);
    const QString lehrer = kurs->LiefereLehrerName();
    if (!lehrer.isEmpty())
        text += QStringLiteral(" (") + lehrer + QLatin1Char(')');
    if (idZeigen)
        text += QLatin1Char('-') + kurs->ID;
    return text;
}

void KurslistenBaum::Aufbauen(const std::shared_ptr<Blockung>& blockung, bool idZeigen)
{
    // The old nodes die with the old root, so the reset has to tell views to drop their indexes
    // first. A null blocking leaves an empty tree.
    beginResetModel();
    zBlockung = blockung;
    zIDZeigen = idZeigen;
    zWurzel = std::make_unique<Knoten>();
    zWurzel->Gefuellt = true;
    for (qint64 t = 0; zBlockung && t <= zBlockung->TeilBlockungMax(); ++t) {
        const TeilblockungPtr tb = zBlockung->TeilBlockungZeigen(t);
        auto k = std::make_unique<Knoten>();
        k->Eltern = zWurzel.get();
        k->Ebene = 0;
        k->Adresse = {t, 0, 0};
        // A part-blocking that does not resolve still gets a row with an empty label, which keeps
        // row number and Teil equal on this level.
        k->Text = tb ? tb->Bezeichnung : QString();
        zWurzel->Kinder.push_back(std::move(k));
    }
    endResetModel();
}

KurslistenBaum::Knoten* KurslistenBaum::KnotenVon(const QModelIndex& index) const
{
    // An invalid index stands for the root, as Qt's models have it; callers that must not touch
    // the root check validity themselves.
    return index.isValid() ? static_cast<Knoten*>(index.internalPointer()) : zWurzel.get();
}

QModelIndex KurslistenBaum::index(int row, int column, const QModelIndex& parent) const
{
    const Knoten* eltern = KnotenVon(parent);
    if (row < 0 || column != 0 || row >= static_cast<int>(eltern->Kinder.size()))
        return {};
    return createIndex(row, column, eltern->Kinder[static_cast<size_t>(row)].get());
}

QModelIndex KurslistenBaum::parent(const QModelIndex& child) const
{
    const Knoten* k = KnotenVon(child);
    // The root has no index of its own, so top rows report an invalid parent.
    if (!child.isValid() || !k->Eltern || k->Eltern == zWurzel.get())
        return {};
    return createIndex(k->Eltern->Position(), 0, k->Eltern);
}

int KurslistenBaum::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return static_cast<int>(KnotenVon(parent)->Kinder.size());
}

int KurslistenBaum::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant KurslistenBaum::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Knoten* k = KnotenVon(index);
    switch (role) {
    case Qt::DisplayRole:
        return k->Text;
    case Qt::FontRole:
        if (k->Ebene == 0) {
            QFont fett;
            fett.setBold(true);
            return fett;
        }
        return {};
    case EbeneRolle:
        return k->Ebene;
    case TeilRolle:
        return k->Adresse.Teil;
    case AnzahlRolle:
        // Zuklappen leaves the count alone, so a part-blocking that was opened once still reports
        // its last number of groups while closed.
        return k->Ebene < 2 && k->Anzahl >= 0 ? QVariant(k->Anzahl) : QVariant();
    case GruppeRolle:
        return k->Ebene >= 1 ? QVariant(k->Adresse.Gruppe) : QVariant();
    case KursRolle:
        return k->Ebene == 2 ? QVariant(k->Adresse.Kurs) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags KurslistenBaum::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (KnotenVon(index)->Ebene == 2)
        f |= Qt::ItemNeverHasChildren;
    return f;
}

bool KurslistenBaum::hasChildren(const QModelIndex& parent) const
{
    const Knoten* k = KnotenVon(parent);
    // Parts and groups claim children even before they are filled, while rowCount still gives 0;
    // otherwise a view would offer no way to open them.
    return !parent.isValid() ? !k->Kinder.empty() : k->Ebene < 2;
}

void KurslistenBaum::Aufklappen(const QModelIndex& parent)
{
    Knoten* k = KnotenVon(parent);
    if (!parent.isValid() || k->Ebene >= 2 || k->Gefuellt)
        return;
    k->Gefuellt = true;
    // Collected aside first, because beginInsertRows needs the final number of rows before they
    // appear in the tree.
    std::vector<std::unique_ptr<Knoten>> neu;
    const auto kind = [&](qint64 ebene, Kursadresse a, const QString& text) {
        auto n = std::make_unique<Knoten>();
        n->Eltern = k;
        n->Ebene = ebene;
        n->Adresse = a;
        n->Text = text;
        if (ebene == 2)
            n->Gefuellt = true;
        neu.push_back(std::move(n));
        // Stays valid when the vector grows, since only the owning pointers move and not the
        // nodes.
        return neu.back().get();
    };
    const qint64 t = k->Adresse.Teil;
    if (zBlockung && k->Ebene == 0) {
        // A part-blocking that no longer resolves shows nothing below it.
        const TeilblockungPtr tb = zBlockung->TeilBlockungZeigen(t);
        // A missing group is skipped but positions are not closed up: with groups 0 and 2 present,
        // rows 0 and 1 carry the group positions 0 and 2.
        for (qint64 g = 0; tb && tb->Kursgruppenliste && g <= tb->Kursgruppenliste->MaxKursgruppe(); ++g) {
            const KursgruppePtr gruppe = tb->Kursgruppenliste->LiefereKursgruppe(g);
            if (!gruppe)
                continue;
            kind(1, {t, g, 0}, Gruppenbeschriftung(*zBlockung, t, g))->Anzahl = gruppe->Kurszahl();
        }
    } else if (zBlockung && k->Ebene == 1) {
        const KursgruppePtr gruppe = Gruppe(*zBlockung, t, k->Adresse.Gruppe);
        for (qint64 n = 1; gruppe && n <= gruppe->Kurszahl(); ++n)
            if (gruppe->ZeigeKurs(n))
                kind(2, {t, k->Adresse.Gruppe, n}, Kursbeschriftung(*zBlockung, {t, k->Adresse.Gruppe, n}, zIDZeigen));
    }
    // Set before the early return, so an opened part-blocking without groups reports 0 instead of
    // no value.
    if (k->Ebene == 0)
        k->Anzahl = static_cast<qint64>(neu.size());
    if (neu.empty())
        return;
    // The last row is inclusive: three new nodes are announced as 0 to 2. Starting at 0 is right
    // because an unfilled node has no children.
    beginInsertRows(parent, 0, static_cast<int>(neu.size()) - 1);
    k->Kinder = std::move(neu);
    endInsertRows();
}

void KurslistenBaum::Zuklappen(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    Knoten* k = KnotenVon(index);
    if (!k->Kinder.empty()) {
        beginRemoveRows(index, 0, static_cast<int>(k->Kinder.size()) - 1);
        // Destroys the whole subtree, opened groups included.
        k->Kinder.clear();
        endRemoveRows();
    }
    // Reset even if there were no rows, so an empty branch is read afresh at the next opening.
    k->Gefuellt = false;
}

void KurslistenBaum::KurseBeschriften()
{
    if (!zBlockung)
        return;
    // Only labels change inside the loop, so the collected indexes stay valid throughout. Rows not
    // yet made need nothing, as Aufklappen labels them when it makes them.
    for (const QModelIndex& i : AlleZeilen()) {
        Knoten* k = KnotenVon(i);
        if (k->Ebene != 2)
            continue;
        // A course that no longer resolves keeps its label.
        const QString text = Kursbeschriftung(*zBlockung, k->Adresse, zIDZeigen);
        if (text.isEmpty() || text == k->Text)
            continue;
        k->Text = text;
        emit dataChanged(i, i, {Qt::DisplayRole});
    }
}

Kursbaumzeile KurslistenBaum::Zeile(const QModelIndex& index) const
{
    const Knoten* k = KnotenVon(index);
    return {k->Ebene, k->Adresse};
}

// Puts each row before its own children: an open part with groups A and B, where A shows one
// course, gives part, A, course, B. A closed row contributes only itself.
void KurslistenBaum::Sammeln(const QModelIndex& eltern, std::vector<QModelIndex>& zeilen) const
{
    for (int r = 0; r < rowCount(eltern); ++r) {
        const QModelIndex i = index(r, 0, eltern);
        zeilen.push_back(i);
        Sammeln(i, zeilen);
    }
}

std::vector<QModelIndex> KurslistenBaum::AlleZeilen() const
{
    std::vector<QModelIndex> zeilen;
    Sammeln({}, zeilen);
    return zeilen;
}

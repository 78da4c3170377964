#include "ui/core/Zeilenauswahl.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <algorithm>

namespace
{
class ZweistufigeAuswahl final : public QItemSelectionModel
{
public:
    using QItemSelectionModel::QItemSelectionModel;
    using QItemSelectionModel::select;

    void select(const QItemSelection& auswahl, SelectionFlags befehl) override
    {
        // Clearing an empty selection or a single run costs nothing; only
        // many runs against the new selection grow with the square.
        if (befehl.testFlag(Clear) && !auswahl.isEmpty() && selection().size() > 1) {
            QItemSelectionModel::select(QItemSelection(), Clear);
            befehl &= ~SelectionFlags(Clear);
        }
        QItemSelectionModel::select(auswahl, befehl);
    }
};
} // namespace

namespace Zeilenauswahl
{
void Einrichten(QAbstractItemView& ansicht)
{
    QItemSelectionModel* bisher = ansicht.selectionModel();
    ansicht.setSelectionModel(new ZweistufigeAuswahl(ansicht.model(), &ansicht));
    delete bisher;
}

void Setzen(QAbstractItemView& ansicht, const std::function<bool(int)>& gewaehlt)
{
    const QAbstractItemModel* modell = ansicht.model();
    QItemSelection auswahl;
    const int zeilen = modell->rowCount();
    int anfang = -1;
    for (int r = 0; r <= zeilen; ++r) {
        const bool drin = r < zeilen && gewaehlt(r);
        if (drin && anfang < 0) {
            anfang = r;
        } else if (!drin && anfang >= 0) {
            auswahl.select(modell->index(anfang, 0), modell->index(r - 1, modell->columnCount() - 1));
            anfang = -1;
        }
    }
    // Cleared first, the new runs merge into nothing.
    QItemSelectionModel& modellAuswahl = *ansicht.selectionModel();
    modellAuswahl.clearSelection();
    modellAuswahl.select(auswahl, QItemSelectionModel::Select);
}

std::vector<bool> Lesen(const QAbstractItemView& ansicht)
{
    const int zeilen = ansicht.model()->rowCount();
    std::vector<bool> gewaehlt(static_cast<size_t>(zeilen), false);
    for (const QItemSelectionRange& bereich : ansicht.selectionModel()->selection()) {
        for (int r = std::max(0, bereich.top()); r <= std::min(zeilen - 1, bereich.bottom()); ++r)
            gewaehlt[static_cast<size_t>(r)] = true;
    }
    return gewaehlt;
}
} // namespace Zeilenauswahl

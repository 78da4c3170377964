/*
 * Reads the kinds through the base collection and finds a kind's name by its identifier.
 */
#include "settings/ZusatzNoten.h"

ZusatzNoten::ZusatzNoten(Datenstrom& strom)
{
    // The two length bytes of identifier and name.
    Lesen(
        strom, 2, [](Datenstrom& s, qint64) { return std::make_shared<ZusatzNote>(s); }, false);
}

QString ZusatzNoten::Bezeichnung(const QString& id) const
{
    // The lowest position wins if identifiers repeat.
    for (const ZusatzNotePtr& art : zElemente) {
        if (art->ID.compare(id, Qt::CaseInsensitive) == 0)
            return art->Bezeichnung;
    }
    return QString();
}

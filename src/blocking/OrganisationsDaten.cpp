/*
 * Builds one student's view of a blocking by testing his number against the subject students of
 * each group and sharing the matching groups, not copying them.
 */
#include "blocking/OrganisationsDaten.h"

#include "blocking/Blockung.h"

OrganisationsDaten::OrganisationsDaten(qint64 schuelerID, const Blockung& blockung)
    : SchuelerID(schuelerID)
{
    for (qint64 p = 0; p <= blockung.TeilBlockungMax(); ++p) {
        const TeilblockungPtr teil = blockung.TeilBlockungZeigen(p);
        auto eintrag = std::make_shared<SchuelerTeilBlockung>(teil->Blockzahl);
        for (qint64 j = 0; j <= teil->KursgruppenMax(); ++j) {
            const KursgruppePtr gruppe = teil->KursgruppeZeigen(j);
            if (gruppe->FachSchueler->Enthalten(schuelerID))
                eintrag->KursgruppeAnfuegen(gruppe);
        }
        // Added even when no group matched, so that a position here stays the part-blocking's
        // position in the blocking.
        TeilBlockungAnfuegen(eintrag);
    }
}

SchuelerTeilBlockungPtr OrganisationsDaten::TeilBlockungZeigen(qint64 position) const
{
    if (position < 0 || position > TeilBlockungMax())
        return nullptr;
    return zTeilBlockung[static_cast<size_t>(position)];
}

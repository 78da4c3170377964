#include "blocking/DJKBlockKnoten.h"

#include "blocking/Blockmengen.h"
#include "core/MengenOperationen.h"

#include <vector>

namespace
{
// The course's first k block numbers; the candidate sets of the search hold
// exactly k numbers between 1 and the block count.
std::vector<qint64> Bloecke(const DJKBlockKurs& kurs, qint64 k, qint64 blockzahl)
{
    std::vector<qint64> bloecke;
    for (qint64 i = 1; i <= k && i <= kurs.KursBloecke->Anzahl(); ++i) {
        const qint64 b = Blockmengen::Zahl(kurs.KursBloecke->Element(i));
        if (b >= 1 && b <= blockzahl)
            bloecke.push_back(b);
    }
    return bloecke;
}
} // namespace

DJKBlockKnoten::DJKBlockKnoten(qint64 gruppenNr, const DJKBlockGruppePtr& gruppe,
                               const std::shared_ptr<DJKBlockKnoten>& vorgaenger)
    : VonBlockKnoten(vorgaenger)
    , zBlockGruppe(gruppe)
    , GruppenNr(gruppenNr)
{
    if (vorgaenger) {
        Umwahlen = vorgaenger->Umwahlen->Clone();
        UmwahlZahl = vorgaenger->UmwahlZahl;
        AktuelleBloecke = vorgaenger->AktuelleBloecke->Clone();
    } else {
        Umwahlen = std::make_shared<Menge>();
        UmwahlZahl = 0;
        AktuelleBloecke = std::make_shared<BlockInformation>(gruppe->MaxBlockZahl);
    }
}

DJKBlockKnoten::~DJKBlockKnoten()
{
    if (zKonto)
        *zKonto -= zGebucht;
}

qint64 DJKBlockKnoten::Speicherbedarf() const
{
    // A set: its object, its control block and its text of UTF-16 units.
    const auto menge = [](const MengePtr& m) -> qint64 {
        return m ? qint64(sizeof(Menge)) + 64 + 2 * m->Ausgeben().size() : 0;
    };
    qint64 bytes = qint64(sizeof(DJKBlockKnoten)) + 64 + menge(Umwahlen);
    if (AktuelleBloecke) {
        bytes += qint64(sizeof(BlockInformation)) + 64;
        for (qint64 b = 1; b <= AktuelleBloecke->Blockzahl(); ++b)
            bytes += menge(AktuelleBloecke->ZeigeSchueler(b)) + qint64(sizeof(MengePtr));
    }
    if (zBlockGruppe) {
        bytes += qint64(sizeof(DJKBlockGruppe)) + 64;
        for (qint64 c = 1; c <= zBlockGruppe->Kurszahl(); ++c) {
            const DJKBlockKurs& kurs = *zBlockGruppe->ZeigeBlockKurs(c);
            bytes += qint64(sizeof(DJKBlockKurs)) + 64 + menge(kurs.Kannschueler) + menge(kurs.KursBloecke) +
                menge(kurs.KursSchueler);
        }
    }
    return bytes;
}

void DJKBlockKnoten::Anrechnen(const std::shared_ptr<qint64>& konto)
{
    if (zKonto)
        *zKonto -= zGebucht;
    zKonto = konto;
    zGebucht = konto ? Speicherbedarf() : 0;
    if (zKonto)
        *zKonto += zGebucht;
}

bool DJKBlockKnoten::Moeglich(qint64 bound)
{
    const DJKBlockGruppe& g = *zBlockGruppe;
    const qint64 n = g.Kurszahl();
    const qint64 k = g.BlockZahl;
    const qint64 blockzahl = AktuelleBloecke->Blockzahl();
    Menge kandidaten;

    // Who is free in all of a course's blocks can attend it.
    for (qint64 c = 1; c <= n; ++c) {
        DJKBlockKurs& kurs = *g.ZeigeBlockKurs(c);
        for (qint64 b : Bloecke(kurs, k, blockzahl))
            kurs.Kannschueler->MengeEntnehmen(*AktuelleBloecke->ZeigeSchueler(b));
        if (kurs.Kannschueler->Anzahl() < kurs.Minimum)
            return false;
        // A student already in the course is tied elsewhere or no longer
        // takes the subject.
        if (!MengenOperationen::Teilmenge(*kurs.KursSchueler, *kurs.Kannschueler))
            return false;
        kandidaten.MengeEinfuegen(*kurs.Kannschueler);
    }

    // The subject students who can attend no course of the group.
    Umwahlen->MengeEinfuegen(*MengenOperationen::Differenz(*g.FachSchueler, kandidaten));
    UmwahlZahl = Umwahlen->Anzahl();
    if (bound < UmwahlZahl)
        return false;

    // Students with one possible course only are placed in it.
    for (qint64 c = 1; c <= n; ++c) {
        DJKBlockKurs& kurs = *g.ZeigeBlockKurs(c);
        MengePtr nurHier = kandidaten.Clone();
        for (qint64 andere = 1; andere <= n; ++andere) {
            if (andere != c)
                nurHier->MengeEntnehmen(*g.ZeigeBlockKurs(andere)->Kannschueler);
        }
        kurs.KursSchueler->MengeEinfuegen(*nurHier);
        if (kurs.Maximum < kurs.KursSchueler->Anzahl())
            return false;
        for (qint64 b : Bloecke(kurs, k, blockzahl))
            AktuelleBloecke->SchuelerEintragen(b, *nurHier);
    }
    return true;
}

#include "blocking/Blockdaten.h"
#include "blocking/Blockmengen.h"
#include "blocking/KursDaten.h"
#include "blocking/SichereZahl.h"

namespace
{
// Walks the block order from the start position to the maximum and takes
// every block that is neither locked for the course nor placed, until the
// missing number is found. The window does not look at the other courses of
// the group: two of them may share a block in a trial.
bool FensterFuellen(const KursDaten& kurs, const Blockdaten& daten, qint64 start, qint64 maximum, qint64 fehlend)
{
    // A course with more placed blocks than it needs (fehlend below 0) never
    // completes a window: the walk collects every free block and fails.
    qint64 gefunden = 0;
    for (qint64 p = start; p <= maximum; ++p) {
        const qint64 block = daten.BlockAnPosition(p);
        if (block <= 0 || kurs.GesperrteBloecke->Enthalten(block) || kurs.Bloecke->Enthalten(block))
            continue;
        kurs.BloeckeVersuch->Einfuegen(block);
        if (++gefunden == fehlend) {
            kurs.Bloecke->MengeEinfuegen(*kurs.BloeckeVersuch);
            return true;
        }
    }
    return false;
}
} // namespace

bool KursDaten::SperreBlock(qint64 block)
{
    if (Bloecke->Enthalten(block))
        return false;
    GesperrteBloecke->Einfuegen(block);
    return true;
}

void KursDaten::EntsperreBlock(qint64 block)
{
    GesperrteBloecke->Entnehmen(block);
}

bool KursDaten::IstBlockGesperrt(qint64 block) const
{
    return GesperrteBloecke->Enthalten(block);
}

qint64 KursDaten::Bewertung() const
{
    const qint64 gewicht = SichereZahl::Summe(GesperrteBloecke->Anzahl(), SichereZahl::Differenz(BlockAnzahl, 1));
    return SichereZahl::Summe(SichereZahl::Produkt(Schueler->Anzahl(), BlockAnzahl),
                              SichereZahl::Produkt(gewicht, 10000));
}

void KursDaten::BlockungVorbereiten()
{
    BloeckeVersuch->Leeren();
    BesteBloecke->Leeren();
}

bool KursDaten::ErsterBlockversuch(const Blockdaten& daten, qint64 maximum)
{
    BloeckeVersuch->Leeren();
    const qint64 fehlend = SichereZahl::Differenz(BlockAnzahl, Bloecke->Anzahl());
    if (fehlend <= 0) {
        StartBlock = maximum;
        return true;
    }
    StartBlock = 1;
    return FensterFuellen(*this, daten, StartBlock, maximum, fehlend);
}

bool KursDaten::NaechsterBlockversuch(Blockdaten& daten, qint64 maximum, qint64 schuelerProKurs)
{
    if (StartBlock == maximum)
        return false;
    Bloecke->MengeEntnehmen(*BloeckeVersuch);
    for (qint64 b = 1; b <= maximum; ++b) {
        if (BloeckeVersuch->Enthalten(b))
            daten.SchaetzZahlSenken(b, schuelerProKurs);
    }
    const qint64 fehlend = SichereZahl::Differenz(BlockAnzahl, Bloecke->Anzahl());
    if (fehlend == 0) {
        StartBlock = maximum;
        return true;
    }
    // A start beyond the maximum (set by a reset from a course whose window
    // stood there) finds no block; the count itself never wraps.
    StartBlock = SichereZahl::Summe(StartBlock, 1);
    BloeckeVersuch->Leeren();
    return FensterFuellen(*this, daten, StartBlock, maximum, fehlend);
}

void KursDaten::MerkeBlockversuch()
{
    BesteBloecke->Leeren();
    BesteBloecke->MengeEinfuegen(*BloeckeVersuch);
}

void KursDaten::BlockungSetzen(Blockdaten& daten, qint64 schuelerProKurs)
{
    Bloecke->MengeEntnehmen(*BloeckeVersuch);
    for (const QString& e : Blockmengen::Elemente(*BloeckeVersuch))
        daten.SchaetzZahlSenken(Blockmengen::Zahl(e), schuelerProKurs);
    Bloecke->MengeEinfuegen(*BesteBloecke);
    for (const QString& e : Blockmengen::Elemente(*BesteBloecke))
        daten.SchaetzzahlErhoehen(Blockmengen::Zahl(e), schuelerProKurs);
}

void KursDaten::BlockungNeu()
{
    BloeckeVersuch->Leeren();
    BesteBloecke->Leeren();
    Bloecke->Leeren();
    Plan->Leeren();
    if (NeuVerteilen)
        Schueler->Leeren();
}

bool KursDaten::IstGeblockt() const
{
    return Bloecke->Anzahl() == BlockAnzahl;
}

void KursDaten::VerteilungLeeren()
{
    if (NeuVerteilen)
        Schueler->Leeren();
}

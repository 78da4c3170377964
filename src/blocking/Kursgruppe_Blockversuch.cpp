#include "blocking/Blockdaten.h"
#include "blocking/Blockmengen.h"
#include "blocking/Kursgruppe.h"
#include "blocking/SichereZahl.h"

#include <algorithm>

namespace
{
// Every block of the course's trial raises its estimate, so the next course's
// window, which starts at the front of the order again, meets emptier blocks.
void VersuchAnrechnen(const KursDaten& kurs, Blockdaten& daten, qint64 maximum, qint64 schuelerProKurs)
{
    for (qint64 b = 1; b <= maximum; ++b) {
        if (kurs.BloeckeVersuch->Enthalten(b))
            daten.SchaetzzahlErhoehen(b, schuelerProKurs);
    }
}
} // namespace

bool Kursgruppe::SperreBlock(qint64 block)
{
    for (const KursDatenPtr& kurs : zKurse) {
        if (kurs->Bloecke->Enthalten(block))
            return false;
    }
    for (const KursDatenPtr& kurs : zKurse)
        kurs->SperreBlock(block);
    return true;
}

void Kursgruppe::EntsperreBlock(qint64 block)
{
    for (const KursDatenPtr& kurs : zKurse)
        kurs->EntsperreBlock(block);
}

bool Kursgruppe::IstBlockGesperrt(qint64 block) const
{
    if (zKurse.empty())
        return false;
    return std::all_of(zKurse.begin(), zKurse.end(),
                       [block](const KursDatenPtr& kurs) { return kurs->IstBlockGesperrt(block); });
}

void Kursgruppe::Bewerte()
{
    qint64 wert = SichereZahl::Produkt(-10000, MaxBlockZahl);
    for (const KursDatenPtr& kurs : zKurse)
        wert = SichereZahl::Summe(wert, kurs->Bewertung());
    wert = SichereZahl::Summe(wert, FachSchueler->Anzahl());
    Bewertung = SichereZahl::Differenz(wert, SichereZahl::Produkt(100, Kurszahl()));
}

bool Kursgruppe::ErsterBlockVersuch(Blockdaten& daten)
{
    for (const KursDatenPtr& kurs : zKurse) {
        // Nothing is rolled back: the courses before keep their trials.
        if (!kurs->ErsterBlockversuch(daten, MaxBlockZahl))
            return false;
        for (const QString& e : Blockmengen::Elemente(*kurs->BloeckeVersuch))
            daten.SchaetzzahlErhoehen(Blockmengen::Zahl(e), SchuelerzahlProKurs);
    }
    return true;
}

bool Kursgruppe::NaechsterBlockVersuch(Blockdaten& daten)
{
    const qint64 anzahl = Kurszahl();
    for (qint64 n = anzahl; n >= 1; --n) {
        KursDaten& kurs = *zKurse[static_cast<size_t>(n - 1)];
        if (!kurs.NaechsterBlockversuch(daten, MaxBlockZahl, SchuelerzahlProKurs))
            continue;
        VersuchAnrechnen(kurs, daten, MaxBlockZahl, SchuelerzahlProKurs);
        // The later courses start again at course n's window: one below it,
        // then advanced onto it. After the first of them that finds no trial
        // the rest only get their start set.
        bool weiter = true;
        for (qint64 i = n + 1; i <= anzahl; ++i) {
            KursDaten& spaeter = *zKurse[static_cast<size_t>(i - 1)];
            spaeter.StartBlock = SichereZahl::Differenz(kurs.StartBlock, 1);
            if (weiter) {
                weiter = spaeter.NaechsterBlockversuch(daten, MaxBlockZahl, SchuelerzahlProKurs);
                if (weiter)
                    VersuchAnrechnen(spaeter, daten, MaxBlockZahl, SchuelerzahlProKurs);
            }
        }
        if (weiter)
            return true;
    }
    return false;
}

void Kursgruppe::MerkeBlockversuch()
{
    for (const KursDatenPtr& kurs : zKurse)
        kurs->MerkeBlockversuch();
}

void Kursgruppe::BlockungSetzen(Blockdaten& daten)
{
    for (const KursDatenPtr& kurs : zKurse)
        kurs->BlockungSetzen(daten, SchuelerzahlProKurs);
}

bool Kursgruppe::IstGeblockt() const
{
    return std::all_of(zKurse.begin(), zKurse.end(), [](const KursDatenPtr& kurs) { return kurs->IstGeblockt(); });
}

qint64 Kursgruppe::Blockversuchsgrenze() const
{
    qint64 grenze = 1;
    for (const KursDatenPtr& kurs : zKurse) {
        const qint64 fehlend = SichereZahl::Differenz(kurs->BlockAnzahl, kurs->Bloecke->Anzahl());
        if (fehlend > 0)
            grenze = SichereZahl::Produkt(grenze, std::max<qint64>(SichereZahl::Binomial(MaxBlockZahl, fehlend), 1));
    }
    return grenze;
}

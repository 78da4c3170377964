#include "blocking/MAPKursInBlock.h"

#include "blocking/Codierer.h"
#include "blocking/Teilblockung.h"

MAPKursInBlock::MAPKursInBlock(Codierer& codierer, const Teilblockung& teilblockung, qint64 globaleKurszahl)
    : zCodierer(codierer)
    , zTeilblockung(teilblockung)
    , zGlobaleKurszahl(globaleKurszahl)
    , zBlockzahl(std::max<qint64>(teilblockung.Blockzahl, 0))
{
    zKursInBlock.assign(static_cast<size_t>((zGlobaleKurszahl + 1) * (zBlockzahl + 1)), 0);
    qint64 c = 1;
    for (qint64 g = 0; g <= teilblockung.KursgruppenMax(); ++g) {
        const qint64 kurse = teilblockung.KursgruppeZeigen(g)->Kurszahl();
        for (qint64 j = 1; j <= kurse; ++j, ++c) {
            zKursInBlock[Stelle(c, 0)] = g;
            for (qint64 k = 1; k <= zBlockzahl; ++k)
                zKursInBlock[Stelle(c, k)] = zCodierer.NeueVariable();
        }
    }
}

MengePtr MAPKursInBlock::ZeigeBloecke(qint64 c) const
{
    auto bloecke = std::make_shared<Menge>();
    const qint64 bis = std::min(zTeilblockung.Blockzahl, zBlockzahl);
    for (qint64 k = 1; k <= bis; ++k)
        if (zCodierer.IsTrue(ZeigeVariable(c, k)))
            bloecke->Einfuegen(k);
    return bloecke;
}

void MAPKursInBlock::Codieren()
{
    std::vector<qint64> liste;
    for (qint64 c = 1; c <= zGlobaleKurszahl; ++c) {
        liste.clear();
        for (qint64 k = 1; k <= zBlockzahl; ++k)
            liste.push_back(ZeigeVariable(c, k));
        const qint64 g = zKursInBlock[Stelle(c, 0)];
        zCodierer.KlauselExactlyGenerisch(liste, zTeilblockung.KursgruppeZeigen(g)->Blockzahl);
    }
}

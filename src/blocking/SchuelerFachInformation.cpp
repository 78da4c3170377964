#include "blocking/SchuelerFachInformation.h"

#include <algorithm>

SchuelerFachInformation::SchuelerFachInformation(const Umwahlgrundlage::Gruppe& gruppe)
    : RestKurszahl(static_cast<qint64>(gruppe.Kurse.size()))
    , KursZahl(RestKurszahl)
    , KursMoeglich(static_cast<size_t>(KursZahl + 1), false)
    , Bloecke(static_cast<size_t>(KursZahl + 1), nullptr)
{
    for (qint64 i = 1; i <= KursZahl; ++i) {
        const Umwahlgrundlage::Kurs& kurs = gruppe.Kurse[static_cast<size_t>(i - 1)];
        Bloecke[static_cast<size_t>(i)] = &kurs.Bloecke;
        if (kurs.NeuVerteilen) {
            KursMoeglich[static_cast<size_t>(i)] = true;
        } else {
            --RestKurszahl;
        }
    }
}

bool SchuelerFachInformation::KursInBlock(qint64 k, qint64 block) const
{
    const std::vector<qint64>& bloecke = *Bloecke[static_cast<size_t>(k)];
    return std::find(bloecke.begin(), bloecke.end(), block) != bloecke.end();
}

void SchuelerFachInformation::StreicheBlock(qint64 block)
{
    if (Gesetzt)
        return;
    for (qint64 i = 1; i <= KursZahl; ++i) {
        if (KursMoeglich[static_cast<size_t>(i)] && KursInBlock(i, block)) {
            KursMoeglich[static_cast<size_t>(i)] = false;
            --RestKurszahl;
        }
    }
}

void SchuelerFachInformation::SetzeEinzelKurs()
{
    Gesetzt = true;
    RestKurszahl = 0;
    for (qint64 i = 1; i <= KursZahl; ++i) {
        if (KursMoeglich[static_cast<size_t>(i)]) {
            KursNr = i;
            KursMoeglich[static_cast<size_t>(i)] = false;
        }
    }
}

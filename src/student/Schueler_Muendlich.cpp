// The choice of the oral examinations: which of the rules of the Abitur
// record run, in which order, with which limits, and which expected total of
// the examination block links them.
#include "student/Schueler.h"

#include "rules/APOGost.h"
#include "student/Abiturformeln.h"

#include <algorithm>
#include <array>

namespace
{
// A subject that no oral examination can lift; the start of every minimum.
constexpr qint64 Unhebbar = 300;

// The Abitur computations address formulas up to this number.
constexpr size_t HoechsteAbiturformel = 64;

// Without a regulation version that holds the Abitur formulas the totals
// cannot be computed; the choice then keeps to the deviation rule, as while a
// grade is missing, so that editing a student never fails on its rule data.
bool AbiturBerechenbar(const Schueler& s)
{
    const std::shared_ptr<APOGost> apo = s.AktuelleAPO();
    return apo && apo->zBerechnung.size() >= HoechsteAbiturformel;
}

// The points the block gains when an oral examination lifts subject k to the
// deficit limit.
qint64 Gewinn(const Schueler& s, qint64 k, qint64 bisher)
{
    return Abiturformeln::Minus(s.AbiturPrognose->AbipruefungOptimal[k], bisher);
}

// The weak subjects (below the deficit limit) into w; false while one of the
// four examination grades is missing (the first missing one ends the asking).
bool SchwacheFaecher(const Schueler& s, Menge& w)
{
    bool vollstaendig = true;
    for (qint64 k = 1; k <= 4; ++k) {
        const AbiturFachPtr fach = s.Abitur->LiefereAbiturfach(k);
        if (vollstaendig)
            vollstaendig = fach->NoteEingetragen();
        if (s.AbiturStatistik->AbiGesamt[k] < s.AbiturStatistik->Defizitgrenze)
            w.Einfuegen(k);
    }
    return vollstaendig;
}
} // namespace

void Schueler::ErmittleMuendlichePruefung()
{
    Abitur->LoescheMuendlichAngesetzt();
    Abitur->SetzePruefungWegenAbweichung(AbiturStatistik->Abweichung);
    if (!AbiturBerechenbar(*this))
        return;
    BerechneAbiturStatistik();
    const qint64 g = AbiturStatistik->Defizitgrenze;
    Menge w;
    // While any examination grade is missing only the deviation rule applies.
    if (!SchwacheFaecher(*this, w))
        return;

    qint64 summe = AbiturStatistik->Block2Summe;
    BerechneAbiturPrognose();
    bool weiter = true;
    qint64 t = 0;

    // Both advanced courses below the limit: one of them must be lifted.
    if (w.Enthalten(qint64 {1}) && w.Enthalten(qint64 {2})) {
        const MengePtr p = Abitur->SetzePruefungWegenLKRegel(g, *AbiturPrognose);
        if (p->Leer()) {
            weiter = false;
        } else {
            BerechneAbiturStatistik();
            t = Unhebbar;
            for (qint64 j = 1; j <= 2; ++j)
                if (p->Enthalten(j))
                    t = std::min(t, Gewinn(*this, j, AbiturStatistik->AbiGesamt[j]));
            summe = Abiturformeln::Plus(AbiturStatistik->Block2Summe, t);
        }
    }

    // Three or four weak subjects: one more must be lifted.
    if (weiter && w.Anzahl() >= 3) {
        const MengePtr p = Abitur->SetzePruefungWegenPunkteRegel(w, g, *AbiturPrognose);
        if (p->Leer()) {
            weiter = false;
        } else {
            BerechneAbiturStatistik();
            std::array<qint64, 3> gewinne {};
            for (qint64 i = 1; i <= 3; ++i)
                gewinne[i - 1] = p->Enthalten(i) ? Gewinn(*this, i, AbiturStatistik->AbiGesamt[i]) : Unhebbar;
            std::sort(gewinne.begin(), gewinne.end());
            qint64 x = 0;
            if (w.Anzahl() == 4)
                // The smallest gain equal to the LK gain is taken to be the LK
                // subject already counted.
                x = Abiturformeln::Plus(t, gewinne[0] == t ? gewinne[1] : gewinne[0]);
            else
                // With both LK subjects among the three the LK step already
                // lifted one of them.
                x = w.Enthalten(qint64 {1}) && w.Enthalten(qint64 {2}) ? t : gewinne[0];
            summe = Abiturformeln::Plus(AbiturStatistik->Block2Summe, x);
        }
    }

    if (weiter) {
        Abitur->SetzePruefungWegenAbiturRegel(summe, AbiturStatistik->Minimum, *AbiturPrognose);
        BerechneAbiturStatistik();
    }
}

void Schueler::ErmittleMuendlichePruefung2()
{
    Abitur->LoescheMuendlichAngesetzt();
    Abitur->SetzePruefungWegenAbweichung(AbiturStatistik->Abweichung);
    zDefizite = std::make_shared<Menge>();
    if (!AbiturBerechenbar(*this))
        return;
    BerechneAbiturStatistik();
    if (!SchwacheFaecher(*this, *zDefizite))
        return;
    zPunkteprognose = AbiturStatistik->Block2Summe;
    if (ErmittleMuendlichePruefungLK() && ErmittleMuendlichePruefungDefizite()) {
        Abitur->SetzePruefungWegenAbiturRegel(zPunkteprognose, AbiturStatistik->Minimum, *AbiturPrognose);
        BerechneAbiturStatistik();
    }
}

bool Schueler::ErmittleMuendlichePruefungLK()
{
    BerechneAbiturPrognose();
    if (!zDefizite)
        zDefizite = std::make_shared<Menge>();
    if (!(zDefizite->Enthalten(qint64 {1}) && zDefizite->Enthalten(qint64 {2})))
        return true;
    const MengePtr p = Abitur->SetzePruefungWegenLKRegel(AbiturStatistik->Defizitgrenze, *AbiturPrognose);
    if (p->Leer())
        return false;
    BerechneAbiturStatistik();
    qint64 bester = Unhebbar;
    qint64 gewaehlt = 0;
    for (qint64 i = 1; i <= 2; ++i) {
        if (!p->Enthalten(i))
            continue;
        const qint64 c = Gewinn(*this, i, AbiturStatistik->AbiZwischen[i]);
        // Strictly less: subject 1 wins a tie.
        if (c < bester) {
            bester = c;
            gewaehlt = i;
        }
    }
    zPunkteprognose = Abiturformeln::Plus(zPunkteprognose, bester);
    zDefizite->Entnehmen(gewaehlt);
    return true;
}

bool Schueler::ErmittleMuendlichePruefungDefizite()
{
    if (!zDefizite || zDefizite->Anzahl() <= 2)
        return true;
    const MengePtr p =
        Abitur->SetzePruefungWegenPunkteRegel(*zDefizite, AbiturStatistik->Defizitgrenze, *AbiturPrognose);
    if (p->Leer())
        return false;
    BerechneAbiturStatistik();
    qint64 g = Unhebbar;
    for (qint64 i = 1; i <= 3; ++i)
        if (p->Enthalten(i))
            g = std::min(g, Gewinn(*this, i, AbiturStatistik->AbiGesamt[i]));
    zPunkteprognose = Abiturformeln::Plus(zPunkteprognose, g);
    return true;
}

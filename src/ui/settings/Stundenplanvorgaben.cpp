#include "ui/settings/Stundenplanvorgaben.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "settings/ProgrammEinstellungen.h"

#include <algorithm>

namespace
{
qint64 Halbjahre(const APODatei& apo)
{
    // The working copy holds half-years 1 to 6.
    return std::min<qint64>(apo.HalbjahrMax(), 6);
}
} // namespace

Stundenplanvorgaben Stundenplanvorgaben::Aus(const ProgrammEinstellungen& e, const Blockungen& b, const APODatei& apo)
{
    Stundenplanvorgaben v;
    v.Freitag = e.PlanBisFreitag;
    v.ErsteStunde = e.PlanErsteStunde;
    v.LetzteStunde = e.PlanLetzteStunde;
    v.Von = e.PlanVon;
    v.Bis = e.PlanBis;
    for (qint64 h = 1; h <= Halbjahre(apo); ++h) {
        if (const BlockungPtr blockung = b.AktuelleBlockung(h)) {
            v.PlanVersionen[h] = blockung->PlanVersionen;
            v.Plan1GeradeWochen[h] = blockung->Plan1GeradeWochen;
        }
    }
    return v;
}

std::pair<qint64, qint64> Stundenplanvorgaben::Klick(qint64 erste, qint64 letzte, qint64 zeile)
{
    const bool gehalten = erste <= zeile && zeile <= letzte;
    if (zeile == 0)
        return {gehalten ? 1 : 0, letzte};
    return {erste, gehalten ? zeile - 1 : zeile};
}

bool Stundenplanvorgaben::TageOderBereichAnders(const ProgrammEinstellungen& e) const
{
    return e.PlanBisFreitag != Freitag || e.PlanErsteStunde != ErsteStunde || e.PlanLetzteStunde != LetzteStunde;
}

bool Stundenplanvorgaben::ZeitenNeu(const ProgrammEinstellungen& e) const
{
    return e.PlanVon != Von || e.PlanBis != Bis;
}

Sicherung Stundenplanvorgaben::Speichern(ProgrammEinstellungen& e, Blockungen& b, const APODatei& apo,
                                         bool fragen) const
{
    const Sicherung antwort =
        Speicherfrage(fragen, QStringLiteral("Vorgaben speichern?"),
                      QStringLiteral("Sollen die Änderungen der Stundenplandaten gespeichert werden?"));
    if (antwort != Sicherung::Geschrieben)
        return antwort;
    if (TageOderBereichAnders(e)) {
        e.PlanBisFreitag = Freitag;
        e.PlanErsteStunde = ErsteStunde;
        e.PlanLetzteStunde = LetzteStunde;
    }
    if (ZeitenNeu(e)) {
        e.PlanVon = Von;
        e.PlanBis = Bis;
    }
    Nachrichtenzentrum::MessagePlanAnders();
    for (qint64 h = 1; h <= Halbjahre(apo); ++h) {
        const BlockungPtr blockung = b.AktuelleBlockung(h);
        if (!blockung || blockung->Plan1GeradeWochen == Plan1GeradeWochen[h])
            continue;
        blockung->Plan1GeradeWochen = Plan1GeradeWochen[h];
        Nachrichtenzentrum::MessagePlanVersionenAnders(h);
        KUVRADaten::DateiGeaendert();
    }
    return Sicherung::Geschrieben;
}

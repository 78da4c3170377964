#include "ui/controls/MarkMenueEintraege.h"

#include "core/MengenOperationen.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Markierung.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"

#include <functional>

namespace
{
using Test = std::function<bool(const Markierung&)>;

QString Beschriftung(const Markierung& m, bool negiert)
{
    return negiert ? QStringLiteral("nicht ") + m.Bezeichnung : m.Bezeichnung;
}

bool EinesDerHalbjahre(const Markierung& m, const Menge& halbjahre)
{
    return !MengenOperationen::Disjunkt(*m.Halbjahre, halbjahre);
}

// The sectioned layout: the first course marking untested and a separator,
// the fitting subject markings, a separator when there was one, then what
// the member adds after them.
struct Abschnitte
{
    QList<MenueEintrag> eintraege;
    bool fachmarkierungen = false;
};

Abschnitte Beginn(const std::vector<std::shared_ptr<Markierung>>& fach,
                  const std::vector<std::shared_ptr<Markierung>>& kurs, const Test& passt, bool negiert)
{
    Abschnitte a;
    if (!kurs.empty() && kurs.front()) {
        a.eintraege.append(MenueEintrag::Punkt(Beschriftung(*kurs.front(), negiert)));
        a.eintraege.append(MenueEintrag::Linie());
    }
    for (const auto& m : fach) {
        if (m && passt(*m)) {
            a.eintraege.append(MenueEintrag::Punkt(Beschriftung(*m, negiert)));
            a.fachmarkierungen = true;
        }
    }
    return a;
}

void RestlicheKursmarkierungen(Abschnitte& a, const std::vector<std::shared_ptr<Markierung>>& kurs, const Test& passt,
                               bool negiert)
{
    if (a.fachmarkierungen)
        a.eintraege.append(MenueEintrag::Linie());
    for (std::size_t i = 1; i < kurs.size(); ++i)
        if (kurs[i] && passt(*kurs[i]))
            a.eintraege.append(MenueEintrag::Punkt(Beschriftung(*kurs[i], negiert)));
}

const APODatei* Regeln()
{
    return KUVRADaten::APODaten.get();
}
} // namespace

namespace MarkMenueEintraege
{
QList<MenueEintrag> KursMarkAnpassen(const APOGost& apo, const QString& kuerzel, const Menge& markierungen, qint64 h,
                                     const FachDaten& fach)
{
    QList<MenueEintrag> eintraege;
    const KursPtr kurs = fach.KursZeigen(h);
    for (qint64 i = 0; i <= apo.KursMarkMax(); ++i) {
        const auto m = apo.KursMarkierungZeigen(i);
        if (!m || !m->manuell || !m->FachMoeglich(kuerzel) || m->Blockiert(markierungen) || !m->HalbjahrMoeglich(h))
            continue;
        eintraege.append(MenueEintrag::Punkt(m->Bezeichnung, kurs && kurs->IstMarkiert(m->ID)));
    }
    return eintraege;
}

QList<MenueEintrag> KursMarkAnpassen(const APOGost& apo, const QString& kuerzel, const Menge& markierungen,
                                     const Menge& halbjahre)
{
    QList<MenueEintrag> eintraege;
    for (qint64 i = 0; i <= apo.KursMarkMax(); ++i) {
        const auto m = apo.KursMarkierungZeigen(i);
        if (!m || !m->manuell || !m->FachMoeglich(kuerzel) || m->Blockiert(markierungen) ||
            !EinesDerHalbjahre(*m, halbjahre))
            continue;
        eintraege.append(MenueEintrag::Punkt(m->Bezeichnung));
    }
    return eintraege;
}

QList<MenueEintrag> FachMarkAnpassen(const APOGost& apo, const QString& kuerzel, const Menge& markierungen,
                                     const FachDaten& fach)
{
    QList<MenueEintrag> eintraege;
    for (qint64 i = 0; i <= apo.FachMarkMax(); ++i) {
        const auto m = apo.FachMarkierungZeigen(i);
        if (!m || !m->manuell || !m->FachMoeglich(kuerzel) || m->Blockiert(markierungen))
            continue;
        eintraege.append(
            MenueEintrag::Punkt(m->Bezeichnung, fach.Fachmarkierung && fach.Fachmarkierung->Enthalten(m->ID)));
    }
    return eintraege;
}

QList<MenueEintrag> BlockMarkAnpassen(qint64 h, bool negiert)
{
    const APODatei* apo = Regeln();
    if (!apo)
        return {};
    const Test passt = [h](const Markierung& m) { return m.manuell && m.HalbjahrMoeglich(h); };
    Abschnitte a = Beginn(apo->zAlleFachmarkierung, apo->zAlleKursmarkierung, passt, negiert);
    // A rule file that keeps the advanced-course and Abitur markings (1 to
    // 4) with the courses declares no subject marking: they take the subject
    // markings' place, so advanced-course groups can be defined.
    if (!a.fachmarkierungen) {
        for (qint64 id = 1; id <= 4; ++id) {
            const auto m = apo->AlleMarkierungSuchen(id);
            if (m && !m->FachMarkierung && passt(*m)) {
                a.eintraege.append(MenueEintrag::Punkt(Beschriftung(*m, negiert)));
                a.fachmarkierungen = true;
            }
        }
    }
    if (a.fachmarkierungen)
        a.eintraege.append(MenueEintrag::Linie());
    // Of the other course markings only 6 and 5 are offered, each after a
    // separator of its own when subject markings stand above.
    const auto sechs = apo->AlleMarkierungSuchen(6);
    if (sechs && passt(*sechs))
        a.eintraege.append(MenueEintrag::Punkt(Beschriftung(*sechs, negiert)));
    if (a.fachmarkierungen)
        a.eintraege.append(MenueEintrag::Linie());
    const auto fuenf = apo->AlleMarkierungSuchen(5);
    if (fuenf && passt(*fuenf))
        a.eintraege.append(MenueEintrag::Punkt(Beschriftung(*fuenf, negiert)));
    return a.eintraege;
}

QList<MenueEintrag> TabellenMarkAnpassen(const APOGost& apo, const Menge& halbjahre)
{
    // "0" stands for the current half-year; the caller's set stays as it is.
    const MengePtr kopie = halbjahre.Clone();
    if (kopie->Enthalten(QStringLiteral("0"))) {
        kopie->Entnehmen(QStringLiteral("0"));
        kopie->Einfuegen(KUVRADaten::AktuellesHalbjahr());
    }
    const Test passt = [&kopie](const Markierung& m) { return m.Sichtbar && EinesDerHalbjahre(m, *kopie); };
    Abschnitte a = Beginn(apo.zFachmarkierung, apo.zKursmarkierung, passt, false);
    RestlicheKursmarkierungen(a, apo.zKursmarkierung, passt, false);
    return a.eintraege;
}

QList<MenueEintrag> ExportFachMarkAnpassen(bool negiert)
{
    QList<MenueEintrag> eintraege;
    const APODatei* apo = Regeln();
    if (!apo)
        return eintraege;
    for (const auto& m : apo->zAlleFachmarkierung)
        if (m && m->manuell)
            eintraege.append(MenueEintrag::Punkt(Beschriftung(*m, negiert)));
    return eintraege;
}

QList<MenueEintrag> AlleMarkAnpassen(qint64 h, bool negiert)
{
    const APODatei* apo = Regeln();
    if (!apo)
        return {};
    const Test passt = [h](const Markierung& m) { return m.manuell && m.HalbjahrMoeglich(h); };
    Abschnitte a = Beginn(apo->zAlleFachmarkierung, apo->zAlleKursmarkierung, passt, negiert);
    RestlicheKursmarkierungen(a, apo->zAlleKursmarkierung, passt, negiert);
    return a.eintraege;
}
} // namespace MarkMenueEintraege

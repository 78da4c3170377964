// The markings and marking lists of a regulation version: the lists and
// lookups, the rule queries that decide whether a marking may be set and what
// follows from it.

#include "rules/APOGost.h"

#include "core/MengenOperationen.h"
#include "rules/APOFehler.h"
#include "rules/Kursraster.h"
#include "rules/Markierung.h"
#include "rules/Regeltext.h"

#include <stdexcept>

namespace
{
qint64 Letzte(const std::vector<MarkierungPtr>& liste)
{
    return static_cast<qint64>(liste.size()) - 1;
}

MarkierungPtr An(const std::vector<MarkierungPtr>& liste, qint64 i)
{
    if (i < 0 || static_cast<size_t>(i) >= liste.size())
        throw std::out_of_range("APOGost: Position außerhalb der Markierungsliste");
    return liste.at(static_cast<size_t>(i));
}

MarkierungPtr Suche(const std::vector<MarkierungPtr>& liste, qint64 id)
{
    for (const auto& m : liste) {
        if (m->ID == id)
            return m;
    }
    return nullptr;
}

// Callers pass only identifiers the version defines; any other is damaged data.
MarkierungPtr Definiert(const APOGost& apo, qint64 id)
{
    MarkierungPtr m = apo.MarkierungSuchen(id);
    if (!m)
        throw APOFehler(Regeltext::Beschaedigt(
            QStringLiteral("Die Markierung %1 ist in der APO-Version »%2« nicht definiert.").arg(id).arg(apo.APOName)));
    return m;
}
} // namespace

// --- Lists and lookups ---

void APOGost::MarkierungAnfuegen(const std::shared_ptr<Markierung>& m)
{
    zMarkierungen.push_back(m);
    if (m->FachMarkierung)
        zFachmarkierung.push_back(m);
    else
        zKursmarkierung.push_back(m);
}

qint64 APOGost::MarkierungMax() const
{
    return Letzte(zMarkierungen);
}
qint64 APOGost::FachMarkMax() const
{
    return Letzte(zFachmarkierung);
}
qint64 APOGost::KursMarkMax() const
{
    return Letzte(zKursmarkierung);
}

std::shared_ptr<Markierung> APOGost::MarkierungZeigen(qint64 i) const
{
    return An(zMarkierungen, i);
}
std::shared_ptr<Markierung> APOGost::FachMarkierungZeigen(qint64 i) const
{
    return An(zFachmarkierung, i);
}
std::shared_ptr<Markierung> APOGost::KursMarkierungZeigen(qint64 i) const
{
    return An(zKursmarkierung, i);
}

std::shared_ptr<Markierung> APOGost::MarkierungSuchen(qint64 id) const
{
    return Suche(zMarkierungen, id);
}
std::shared_ptr<Markierung> APOGost::FachMarkierungSuchen(qint64 id) const
{
    return Suche(zFachmarkierung, id);
}

bool APOGost::MarkierungDoppelt(qint64 id) const
{
    return MarkierungSuchen(id) != nullptr;
}

void APOGost::MarkierungLoeschen(qint64 i)
{
    An(zMarkierungen, i);
    // Only the list of all markings loses it; the subject or course list keeps it.
    zMarkierungen.erase(zMarkierungen.begin() + i);
}

bool APOGost::IstFachmarkierung(qint64 id) const
{
    return Definiert(*this, id)->FachMarkierung;
}

qint64 APOGost::MarkIDSuchen(const QString& name) const
{
    for (const auto& m : zMarkierungen) {
        if (QString::compare(m->Bezeichnung, name, Qt::CaseInsensitive) == 0)
            return m->ID;
    }
    return 0;
}

MengePtr APOGost::HalbjahrMark(qint64 h) const
{
    auto ergebnis = std::make_shared<Menge>();
    for (const auto& m : zMarkierungen) {
        if (m->HalbjahrMoeglich(h))
            ergebnis->Einfuegen(m->ID);
    }
    return ergebnis;
}

MengePtr APOGost::MarkUeber(qint64 id) const
{
    return Definiert(*this, id)->Ueber;
}

MengePtr APOGost::MarkLoesch(qint64 id) const
{
    const MarkierungPtr m = MarkierungSuchen(id);
    return m ? m->loesch : std::make_shared<Menge>();
}

MengePtr APOGost::MarkMengeUeber(const Menge& menge) const
{
    auto ergebnis = std::make_shared<Menge>();
    for (const auto& m : zMarkierungen) {
        if (menge.Enthalten(m->ID))
            ergebnis->MengeEinfuegen(*m->Ueber);
    }
    return ergebnis;
}

// --- Rule queries ---

bool APOGost::MarkierungMoeglich(qint64 id, qint64 h, const QString& kuerzel, const Menge& menge) const
{
    const MarkierungPtr m = MarkierungSuchen(id);
    return m && m->HalbjahrMoeglich(h) && !m->Blockiert(menge) && m->FachMoeglich(kuerzel);
}

bool APOGost::MarkierungMoeglich(qint64 id, qint64 h, const QString& kuerzel) const
{
    const MarkierungPtr m = MarkierungSuchen(id);
    return m && m->HalbjahrMoeglich(h) && m->FachMoeglich(kuerzel);
}

bool APOGost::MarkierungMoeglich(qint64 id, qint64 h) const
{
    const MarkierungPtr m = MarkierungSuchen(id);
    return m && m->HalbjahrMoeglich(h);
}

bool APOGost::FachMarkierungMoeglich(qint64 id, const QString& kuerzel, const Menge& menge) const
{
    const MarkierungPtr m = FachMarkierungSuchen(id);
    return m && !m->Blockiert(menge) && m->FachMoeglich(kuerzel);
}

MengePtr APOGost::MoeglicheMarkierungen(qint64 h, const QString& kuerzel, const Menge& menge) const
{
    auto ergebnis = std::make_shared<Menge>();
    for (const auto& m : zMarkierungen) {
        if (m->HalbjahrMoeglich(h) && !m->Blockiert(menge) && m->FachMoeglich(kuerzel))
            ergebnis->Einfuegen(m->ID);
    }
    return ergebnis;
}

MengePtr APOGost::MoeglicheFachmarkierungen(const QString& kuerzel, const Menge& menge) const
{
    auto ergebnis = std::make_shared<Menge>();
    for (const auto& m : zFachmarkierung) {
        if (!m->Blockiert(menge) && m->FachMoeglich(kuerzel))
            ergebnis->Einfuegen(m->ID);
    }
    return ergebnis;
}

// --- Follow-up markings (one level deep) ---

MengePtr APOGost::FolgeMark(qint64 id, const QString& kuerzel, qint64 h) const
{
    const MarkierungPtr m = Definiert(*this, id);
    auto ergebnis = std::make_shared<Menge>();
    for (const auto& p : zMarkierungen) {
        if (m->Folge->Enthalten(p->ID) && p->HalbjahrMoeglich(h) && p->FachMoeglich(kuerzel))
            ergebnis->Einfuegen(p->ID);
    }
    return ergebnis;
}

MengePtr APOGost::FolgeMarkZuMenge(const Menge& menge, const QString& kuerzel, qint64 h) const
{
    // The base marking always comes back, so removing a marking restores it.
    auto ergebnis = std::make_shared<Menge>(QStringLiteral("0"));
    for (const auto& p : zMarkierungen) {
        // A marking without follow-ups adds none; most have none.
        if (menge.Enthalten(p->ID) && !Definiert(*this, p->ID)->Folge->Leer())
            ergebnis->MengeEinfuegen(*FolgeMark(p->ID, kuerzel, h));
    }
    return ergebnis;
}

MengePtr APOGost::FolgeFachMark(qint64 id, const QString& kuerzel) const
{
    const MarkierungPtr m = Definiert(*this, id);
    auto ergebnis = std::make_shared<Menge>();
    for (const auto& p : zFachmarkierung) {
        if (m->Folge->Enthalten(p->ID) && p->FachMoeglich(kuerzel))
            ergebnis->Einfuegen(p->ID);
    }
    return ergebnis;
}

MengePtr APOGost::FolgeFachMarkZuMenge(const Menge& menge, const QString& kuerzel) const
{
    auto ergebnis = std::make_shared<Menge>();
    for (const auto& p : zFachmarkierung) {
        if (menge.Enthalten(p->ID))
            ergebnis->MengeEinfuegen(*FolgeFachMark(p->ID, kuerzel));
    }
    return ergebnis;
}

void APOGost::BlockadenEntfernen(Menge& menge) const
{
    // One walk in list order over the shrinking set; the order decides which
    // of two markings that block each other stays. Only a marking the set
    // holds can be taken out, so the blockade is looked at only for those.
    for (const auto& p : zMarkierungen) {
        if (menge.Enthalten(p->ID) && p->Blockiert(menge))
            menge.Entnehmen(p->ID);
    }
}

#pragma once

#include "rules/APOGost.h"
#include "rules/Markierung.h"

#include <QString>

#include <initializer_list>
#include <memory>

// Markings written as a line of a table: the identifier and what differs
// from a marking of M, D and E in every half-year.
namespace MarkierungFixtur
{
struct Def
{
    qint64 id;
    bool fach = false;
    QString faecher = QStringLiteral("M,D,E");
    QString halbjahre = QStringLiteral("1,2,3,4,5,6");
    QString folge = {};
    QString blockade = {};
    QString ueber = {};
    QString loesch = {};
    QString name = {};
};

inline MarkierungPtr Mk(const Def& d)
{
    auto m = std::make_shared<Markierung>();
    m->ID = d.id;
    m->FachMarkierung = d.fach;
    m->Bezeichnung = d.name.isEmpty() ? QStringLiteral("Markierung %1").arg(d.id) : d.name;
    m->Faecher->Setzen(d.faecher);
    m->Halbjahre->Setzen(d.halbjahre);
    m->Folge->Setzen(d.folge);
    m->Blockade->Setzen(d.blockade);
    m->Ueber->Setzen(d.ueber);
    m->loesch->Setzen(d.loesch);
    return m;
}

// A regulation version holding exactly these markings.
inline APOGostPtr Version(std::initializer_list<Def> defs)
{
    auto apo = std::make_shared<APOGost>();
    for (const auto& d : defs)
        apo->MarkierungAnfuegen(Mk(d));
    return apo;
}
} // namespace MarkierungFixtur

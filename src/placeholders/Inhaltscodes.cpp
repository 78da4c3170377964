/*
 * Builds the placeholder codes of a content chooser and prepares what its rows and selectors show.
 * Code fixes the prefix by category or asks ZusatzVon which selector value to append.
 * Prueflistenzeilen turns the visible check lists of a rule version into rows, gathering names
 * with a common prefix. SemesterUmschalten keeps the choice of half-years from becoming empty.
 */
#include "placeholders/Inhaltscodes.h"

#include "rules/APOGost.h"
#include "rules/Pruefliste.h"

#include <algorithm>
#include <initializer_list>

namespace Inhaltscodes
{
namespace
{
bool In(qint64 nummer, std::initializer_list<qint64> liste)
{
    return std::find(liste.begin(), liste.end(), nummer) != liste.end();
}
} // namespace

qint64 Zellenzahl(qint64 code)
{
    switch (code) {
    case FHRWahl: return 3;
    case AbiFachWahl: return 4;
    case Semesterwahl: return 7;
    default: return 0;
    }
}

// Decides by category first, since the same number can occur in several: 100 takes an Abitur
// subject in category 9 but nothing in 27.
Zusatz ZusatzVon(qint64 rubrik, qint64 nummer)
{
    switch (rubrik) {
    case 27:
        return In(nummer, {18, 19, 20, 120, 21, 22, 23, 118, 105}) ? Zusatz::Halbjahr : Zusatz::Keiner;
    case 16: return In(nummer, {11, 12, 13, 14}) ? Zusatz::Halbjahr : Zusatz::Keiner;
    case 25: return nummer >= 65 && nummer <= 70 ? Zusatz::Halbjahr : Zusatz::Keiner;
    case 9:
        return In(nummer, {24, 25, 26, 27, 28, 121, 29, 30, 31, 122, 32, 73, 63, 62, 107, 108, 64, 100, 101})
                   ? Zusatz::Abifach
                   : Zusatz::Keiner;
    case 24: return nummer >= 90 && nummer <= 96 ? Zusatz::FHR : Zusatz::Keiner;
    default: return Zusatz::Keiner;
    }
}

QString Code(qint64 rubrik, qint64 nummer, const QString& name, const Wahl& wahl)
{
    // These categories carry free names and return at once, so no suffix is ever added to them.
    switch (rubrik) {
    case 6: return QStringLiteral("<T:") + name + u'>';
    case 7: return QStringLiteral("<G:") + name + u'>';
    case 8: return QStringLiteral("<P:") + name + u'>';
    case 32: return QStringLiteral("<S:") + name + u'>';
    default: break;
    }
    switch (ZusatzVon(rubrik, nummer)) {
    case Zusatz::Halbjahr: return u'<' + name + u'-' + QString::number(wahl.Semester) + u'>';
    case Zusatz::Abifach: return u'<' + name + QStringLiteral("-A") + QString::number(wahl.Abifach) + u'>';
    // The selector counts from 0, the placeholder from 4: choice 1 writes "-5", which
    // ErsetzeFHRBaustein turns back into its index 2.
    case Zusatz::FHR: return u'<' + name + u'-' + QString::number(wahl.FHRSemester + 4) + u'>';
    case Zusatz::Keiner: break;
    }
    return u'<' + name + u'>';
}

// A name without "/" becomes a row of its own; "A/x" and "A/y" become one row "A" with the members
// x and y.
QList<Pruefzeile> Prueflistenzeilen(const QList<Prueflistenangabe>& listen)
{
    QList<Pruefzeile> zeilen;
    // An index, not a reference, because append may move the rows. A plain row in between does not
    // close the group, so "A/x", "B", "A/y" still gives one row "A". A different prefix does close
    // it, and a later "A/z" opens a second one.
    qsizetype gruppe = -1;
    for (const Prueflistenangabe& l : listen) {
        const qsizetype strich = l.Bezeichnung.indexOf(u'/');
        if (strich < 0) {
            zeilen.append({l.Bezeichnung, l.Id, {}, {}});
            continue;
        }
        const QString praefix = l.Bezeichnung.left(strich);
        // Only the part up to the next "/" is kept: "A/x/y" gives "x".
        const QString mitglied = l.Bezeichnung.mid(strich + 1).section(u'/', 0, 0);
        if (gruppe < 0 || zeilen.at(gruppe).Text.compare(praefix, Qt::CaseInsensitive) != 0) {
            zeilen.append({praefix, 0, {}, {}});
            gruppe = zeilen.size() - 1;
        }
        // Ids and Namen grow together, so equal positions belong to the same list. The group row
        // itself has the Id 0.
        zeilen[gruppe].Ids.append(l.Id);
        zeilen[gruppe].Namen.append(mitglied);
    }
    return zeilen;
}
// Takes over only lists marked for display. A null version gives no rows.
QList<Pruefzeile> Prueflistenzeilen(const APOGost* version)
{
    QList<Prueflistenangabe> listen;
    for (qint64 i = 0; version && i <= version->PruefListenMax(); ++i) {
        const auto p = version->PrueflistenZeigen(i);
        if (p && p->Anzeigen)
            listen.append({p->Bezeichnung, p->Id});
    }
    return Prueflistenzeilen(listen);
}

// Switches n on or off in a copy. Removing the last half-year brings back 0: {3} without 3 becomes
// {0}, and switching 0 off in {0} leaves {0}. Adding 3 to {0} keeps both.
Menge SemesterUmschalten(const Menge& semester, qint64 n)
{
    Menge neu = semester;
    if (neu.Enthalten(n))
        neu.Entnehmen(n);
    else
        neu.Einfuegen(n);
    if (neu.Leer())
        neu.Einfuegen(qint64(0));
    return neu;
}
} // namespace Inhaltscodes

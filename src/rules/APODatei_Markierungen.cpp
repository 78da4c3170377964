// The marking catalogue of a rule file over all of its regulation versions,
// and the normalisation of marking conditions for a half-year.

#include "rules/APODatei.h"

#include "rules/APOGost.h"
#include "rules/Markierung.h"
#include "rules/Pruefungen.h"

#include <stdexcept>

namespace
{
MarkierungPtr An(const std::vector<MarkierungPtr>& liste, qint64 i)
{
    if (i < 0 || static_cast<size_t>(i) >= liste.size())
        throw std::out_of_range("APODatei: Position außerhalb des Markierungskatalogs");
    return liste.at(static_cast<size_t>(i));
}
} // namespace

void APODatei::AlleMarkierungenEinlesen()
{
    zAlleFachmarkierung.clear();
    zAlleKursmarkierung.clear();
    zAlleMarkierung.clear();
    Menge gesehen;
    // The first version that defines an identifier wins, and within a version
    // the subject marking wins over a course marking of the same identifier.
    for (const auto& apo : APO) {
        for (const auto& m : apo->zFachmarkierung) {
            if (gesehen.Enthalten(m->ID))
                continue;
            gesehen.Einfuegen(m->ID);
            zAlleFachmarkierung.push_back(m);
            zAlleMarkierung.push_back(m);
        }
        for (const auto& m : apo->zKursmarkierung) {
            if (gesehen.Enthalten(m->ID))
                continue;
            gesehen.Einfuegen(m->ID);
            zAlleKursmarkierung.push_back(m);
            zAlleMarkierung.push_back(m);
        }
    }
}

qint64 APODatei::AlleFachMarkierungMax() const
{
    return static_cast<qint64>(zAlleFachmarkierung.size()) - 1;
}

qint64 APODatei::AlleKursMarkierungMax() const
{
    return static_cast<qint64>(zAlleKursmarkierung.size()) - 1;
}

std::shared_ptr<Markierung> APODatei::AlleFachmarkierungZeigen(qint64 i) const
{
    return An(zAlleFachmarkierung, i);
}

std::shared_ptr<Markierung> APODatei::AlleKursMarkierungZeigen(qint64 i) const
{
    return An(zAlleKursmarkierung, i);
}

std::shared_ptr<Markierung> APODatei::AlleMarkierungSuchen(qint64 id) const
{
    for (const auto& m : zAlleMarkierung) {
        if (m->ID == id)
            return m;
    }
    return nullptr;
}

qint64 APODatei::AlleMarkIDSuchen(const QString& name) const
{
    for (const auto& m : zAlleMarkierung) {
        if (QString::compare(m->Bezeichnung, name, Qt::CaseInsensitive) == 0)
            return m->ID;
    }
    return 0;
}

QString APODatei::PruefeMarkString(const QString& bedingung, qint64 h) const
{
    const auto erlaubt = [this, h](qint64 n) {
        const MarkierungPtr m = AlleMarkierungSuchen(n);
        return m && m->HalbjahrMoeglich(h);
    };
    QString t = bedingung;
    QString r;
    // Every step removes at least one character of t, so the walk ends.
    while (!t.isEmpty()) {
        const QChar c = t.at(0);
        if (c == QLatin1Char('[')) {
            t.remove(0, 1);
            r.append(QLatin1Char('['));
        } else if (c == QLatin1Char(',')) {
            t.remove(0, 1);
        } else if (c == QLatin1Char(']')) {
            t.remove(0, 1);
            if (r.endsWith(QLatin1Char(',')))
                r.back() = QLatin1Char(']');
            else if (r.endsWith(QLatin1Char('[')))
                r.chop(1); // the group lost all its items
        } else if (c == QLatin1Char('*')) {
            t.remove(0, 1);
            const qint64 n = Pruefungen::LiesZahl(t);
            if (erlaubt(n))
                r.append(QLatin1Char('*') + QString::number(n) + QLatin1Char(','));
        } else if (c.isDigit() && c.unicode() < 128) {
            const qint64 n = Pruefungen::LiesZahl(t);
            if (erlaubt(n))
                r.append(QString::number(n) + QLatin1Char(','));
        } else {
            // Condition texts hold no other characters; one that does is dropped.
            t.remove(0, 1);
        }
    }
    return r.isEmpty() ? QStringLiteral("[0]") : r;
}

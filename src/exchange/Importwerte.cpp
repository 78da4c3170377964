#include "exchange/Importwerte.h"

#include "core/Feldgrenzen.h"
#include "document/KUVRADaten.h"
#include "exchange/SchuelerImportZustand.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Markierung.h"
#include "rules/Notensystem.h"

#include <algorithm>

namespace Importwerte
{
namespace
{
template <typename T>
Lesung<T> Gelesen(const QString& text, std::optional<T> wert, const QString& grund)
{
    Lesung<T> lesung;
    lesung.Text = text;
    lesung.Wert = std::move(wert);
    if (!lesung.Wert)
        lesung.Grund = grund;
    return lesung;
}

qint64 LetztesHalbjahr()
{
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    return apo ? apo->HalbjahrMax() : 0;
}
} // namespace

std::optional<qint64> Ganzzahl(const QString& text, qint64 von, qint64 bis)
{
    // The framework's reading of a decimal integer: digits after an optional
    // sign, nothing else; too long a number reads as none.
    bool ok = false;
    const qint64 wert = text.trimmed().toLongLong(&ok);
    if (!ok || wert < von || wert > bis)
        return std::nullopt;
    return wert;
}

Lesung<qint64> Stunden(const QString& text)
{
    return Gelesen(text, Ganzzahl(text, 0, Feldgrenzen::Stunden),
                   QStringLiteral("keine Stundenzahl (0 bis %1 Stunden)").arg(Feldgrenzen::Stunden));
}

Lesung<qint64> Halbjahr(const QString& text)
{
    const qint64 letztes = LetztesHalbjahr();
    return Gelesen(text, letztes >= 1 ? Ganzzahl(text, 1, letztes) : std::nullopt,
                   letztes >= 1 ? QStringLiteral("kein Halbjahr (1 bis %1)").arg(letztes)
                                : QStringLiteral("kein Halbjahr"));
}

Lesung<qint64> Eintrittshalbjahr(const QString& text)
{
    std::optional<qint64> gefunden;
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    const qint64 letztes = LetztesHalbjahr();
    for (qint64 n = 1; apo && n <= letztes; ++n)
        if (text.compare(apo->HalbjahrKuerzel(n), Qt::CaseInsensitive) == 0)
            gefunden = n;
    const QString spanne = apo && letztes >= 1
        ? QStringLiteral(" (%1 bis %2)").arg(apo->HalbjahrKuerzel(1), apo->HalbjahrKuerzel(letztes))
        : QString();
    return Gelesen(text, gefunden, QStringLiteral("kein Halbjahr") + spanne);
}

Lesung<qint64> Klasse(const QString& text)
{
    return Gelesen(text, Ganzzahl(text, 1, 10), QStringLiteral("keine Klasse (1 bis 10)"));
}

Lesung<qint64> Fachmarkierung(const QString& text, const APOGost& version)
{
    QList<qint64> nummern;
    for (const MarkierungPtr& m : version.zFachmarkierung)
        if (m && !nummern.contains(m->ID))
            nummern << m->ID;
    std::sort(nummern.begin(), nummern.end());
    std::optional<qint64> wert;
    if (!nummern.isEmpty())
        if (const std::optional<qint64> n = Ganzzahl(text, nummern.first(), nummern.last()); n && nummern.contains(*n))
            wert = n;
    // The numbers as a range where they are one ("1 bis 4"), else each.
    QString spanne;
    if (nummern.size() > 1 && nummern.last() - nummern.first() + 1 == nummern.size()) {
        spanne = QStringLiteral(" (%1 bis %2)").arg(nummern.first()).arg(nummern.last());
    } else if (!nummern.isEmpty()) {
        QStringList texte;
        for (qint64 n : nummern)
            texte << QString::number(n);
        spanne = QStringLiteral(" (%1)").arg(texte.join(QStringLiteral(", ")));
    }
    return Gelesen(text, wert, QStringLiteral("keine Nummer einer Fachmarkierung") + spanne);
}

Lesung<QString> Datum(qint64 ziel, const QString& text)
{
    const QString datum = SchuelerImportZustand::Datumswert(ziel, text);
    return Gelesen(text, datum.isEmpty() ? std::nullopt : std::optional<QString>(datum), QStringLiteral("kein Datum"));
}

Lesung<QString> Note(const QString& text, const Notensystem* system, qint64 halbjahr)
{
    const QString spanne = system && system->NotenMax() >= 0
        ? QStringLiteral(" (%1 bis %2)").arg(system->NotenKuerzel(0), system->NotenKuerzel(system->NotenMax()))
        : QString();
    return Gelesen(text, system && system->NoteOK(text) ? std::optional<QString>(text) : std::nullopt,
                   (halbjahr == 0 ? QStringLiteral("keine Note der Sekundarstufe I")
                                  : QStringLiteral("keine Note dieses Halbjahres")) +
                       spanne);
}

QString Zitat(const QString& text)
{
    constexpr qsizetype kZeichen = 40;
    if (text.size() <= kZeichen)
        return text;
    const qsizetype n = text.at(kZeichen - 1).isHighSurrogate() ? kZeichen - 1 : kZeichen;
    return text.left(n) + QChar(u'…');
}

QString Abgelehnt(const QString& feld, const QString& text, const QString& zusatz, const QString& grund,
                  const QString& mitsamt)
{
    return QStringLiteral("%1 »%2«%3 ist %4 und wurde %5nicht übernommen")
        .arg(feld, Zitat(text), zusatz.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(zusatz), grund,
             mitsamt.isEmpty() ? QString() : mitsamt + QLatin1Char(' '));
}
} // namespace Importwerte

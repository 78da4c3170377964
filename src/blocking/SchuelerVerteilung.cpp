/*
 * Runs the distribution over one record per student and reports those whose search gave up. The
 * records are created from the current environment in the constructor, and the list keeps its
 * length afterwards, so a position means the same student in both passes. The whole-list methods
 * only loop over the one-student methods, so a run in slices gives the same steps.
 */
#include "blocking/SchuelerVerteilung.h"

#include "blocking/BlockungsUmgebung.h"
#include "blocking/Teilblockung.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

SchuelerVerteilung::SchuelerVerteilung(Teilblockung& teilblockung)
    : zTeilblockung(teilblockung)
{
    const BlockungsUmgebung& umgebung = BlockungsUmgebung::Aktuell();
    const qint64 anzahl = umgebung.AnzahlSchueler();
    // A negative count would turn into a huge size_t, so it is raised to 0 first.
    zSchuelerListe.reserve(static_cast<size_t>(std::max<qint64>(anzahl, 0)));
    for (qint64 i = 1; i <= anzahl; ++i)
        zSchuelerListe.emplace_back(umgebung.SchuelerID(i), zTeilblockung);
}

void SchuelerVerteilung::VerteilungVorbereiten()
{
    for (qint64 i = 1; i <= Anzahl(); ++i)
        SchuelerVorbereiten(i);
}

void SchuelerVerteilung::Verteilen()
{
    for (qint64 i = 1; i <= Anzahl(); ++i)
        SchuelerVerteilen(i);
}

void SchuelerVerteilung::SchuelerVorbereiten(qint64 position)
{
    // Positions count from 1 while the vector counts from 0; a position outside the list is
    // ignored.
    if (position < 1 || position > Anzahl())
        return;
    SchuelerFachKursVerteilung& schueler = zSchuelerListe[static_cast<size_t>(position - 1)];
    schueler.DatenEintragen();
    schueler.VerteilungVorbereiten();
}

void SchuelerVerteilung::SchuelerVerteilen(qint64 position)
{
    if (position >= 1 && position <= Anzahl())
        zSchuelerListe[static_cast<size_t>(position - 1)].Verteilen();
}

MengePtr SchuelerVerteilung::AbgebrocheneSchueler() const
{
    auto schueler = std::make_shared<Menge>();
    for (const SchuelerFachKursVerteilung& s : zSchuelerListe) {
        if (s.SucheAbgebrochen())
            schueler->Einfuegen(s.SchuelerID());
    }
    return schueler;
}

QString SchuelerVerteilung::AbbruchMeldung() const
{
    QStringList namen;
    const BlockungsUmgebung& umgebung = BlockungsUmgebung::Aktuell();
    for (const SchuelerFachKursVerteilung& s : zSchuelerListe) {
        if (s.SucheAbgebrochen())
            namen.append(umgebung.SchuelerName(s.SchuelerID()));
    }
    if (namen.isEmpty())
        return {};
    // The number gets German grouping, as in 1.000 for 1000. The names are appended after arg has
    // run, so a "%1" inside a name stays as it is.
    return QStringLiteral("Für folgende Schüler wurde nach %1 Suchschritten keine vollständige Kursverteilung "
                          "gefunden; sie behalten ihre festen Kurse:\n")
               .arg(QLocale(QLocale::German).toString(SchuelerFachKursVerteilung::MaxSuchschritte)) +
        namen.join(QLatin1Char('\n'));
}

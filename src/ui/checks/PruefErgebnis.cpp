/*
 * Turns the failure codes recorded in the students into the lines of a listing. A code divided by
 * 100 gives the list it belongs to: Listen collects the lists a run can reach, Codes uses them to
 * cut the run's stretch out of a student's record, and EintragVon turns that stretch into
 * messages. Ermitteln does this for a set of students, and one template writes an entry to either
 * kind of target.
 */
#include "ui/checks/PruefErgebnis.h"

#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefung.h"
#include "rules/Pruefungen.h"
#include "student/Schueler.h"
#include "ui/controls/Prueftextfeld.h"

namespace PruefErgebnis
{
QList<qint64> Listen(const Pruefliste& lauf, qint64 pruefungsID)
{
    QList<qint64> listen {pruefungsID};
    for (qint64 i = 0; i <= lauf.PruefungMax(); ++i) {
        // Empty places and IDs below 100 give 0 and are passed over; an ID of 1507 gives list 15.
        const PruefungPtr eintrag = lauf.PruefungZeigen(i);
        const qint64 liste = eintrag ? eintrag->ID / 100 : 0;
        if (liste > 0 && !listen.contains(liste))
            listen.append(liste);
    }
    return listen;
}

// The first code of the run list opens the stretch and is itself skipped; the stretch ends at the
// first code whose list is not in listen. With pruefungsID 12 and listen {12, 15}, the record 901,
// 1200, 1203, 1500, 1507, 1801 gives 1203, 1500, 1507. Without an opening code the result is
// empty.
QList<qint64> Codes(const Menge& alle, qint64 pruefungsID, const QList<qint64>& listen)
{
    QList<qint64> codes;
    const qint64 anzahl = alle.Anzahl();
    qint64 i = 1;
    const auto code = [&alle](qint64 j) { return static_cast<qint64>(alle.Element(j).toDouble()); };
    while (i <= anzahl && code(i) / 100 != pruefungsID)
        ++i;
    for (++i; i <= anzahl; ++i) {
        const qint64 c = code(i);
        if (!listen.contains(c / 100))
            break;
        codes.append(c);
    }
    return codes;
}

Eintrag EintragVon(Schueler& s, qint64 pruefungsID, const QList<qint64>& listen, bool hinweise)
{
    Eintrag eintrag;
    eintrag.internID = s.internID;
    eintrag.name = s.Name();
    for (const qint64 code : Codes(*s.AlleFehler(), pruefungsID, listen)) {
        const QString meldung = s.FehlerText(code);
        if (meldung.isEmpty() || (!hinweise && Pruefungen::IstWarnung(meldung)))
            continue;
        eintrag.meldungen.append(meldung);
    }
    return eintrag;
}

// Walking the student list instead of the set gives the order; a member without messages still
// gets an entry.
QList<Eintrag> Ermitteln(const Menge& schueler, qint64 pruefungsID, const QList<qint64>& listen, bool hinweise)
{
    QList<Eintrag> eintraege;
    const Schuelerliste& liste = *KUVRADaten::alleSchueler;
    const qint64 n = liste.AnzahlSchueler();
    for (qint64 i = 1; i <= n; ++i) {
        const std::shared_ptr<Schueler> s = liste.Zeigen(i);
        if (schueler.Enthalten(s->internID))
            eintraege.append(EintragVon(*s, pruefungsID, listen, hinweise));
    }
    return eintraege;
}

void Auflisten(Prueftextfeld& feld, const QList<Eintrag>& eintraege)
{
    feld.AufbauBeginnen();
    for (const Eintrag& e : eintraege)
        EintragAnzeigen(feld, e);
    feld.AufbauBeenden();
}

namespace
{
template <class Ziel>
void Anzeigen(Ziel& ziel, const Eintrag& e)
{
    // The number goes with the name line but is never shown.
    ziel.NamenAnzeigen(e.name + QLatin1Char('(') + QString::number(e.internID) + QLatin1Char(')'));
    ziel.Absatz();
    for (const QString& meldung : e.meldungen) {
        ziel.FehlerAnzeigen(meldung);
        ziel.Absatz();
    }
    ziel.Zeilenvorschub();
}
} // namespace

void EintragAnzeigen(Prueftextfeld& feld, const Eintrag& e)
{
    Anzeigen(feld, e);
}

void EintragAnzeigen(Prueftextaufbau& aufbau, const Eintrag& e)
{
    Anzeigen(aufbau, e);
}
} // namespace PruefErgebnis

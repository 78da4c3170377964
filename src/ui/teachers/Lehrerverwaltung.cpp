#include "ui/teachers/Lehrerverwaltung.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Lehrerliste.h"

#include <algorithm>

namespace Lehrerverwaltung
{
namespace
{
const QString kLeer = QStringLiteral("Das Kürzel darf nicht leer sein.");

// The announcement of a changed or deleted abbreviation; the courses of every
// blocking follow in the blockings' own handler, by the exact comparison.
void Melden(const QString& alt, const QString& neu)
{
    Nachrichtenzentrum::MessageLehrerGeaendert(alt, neu);
}
} // namespace

QString PruefeNeu(const Lehrerliste& liste, const QString& kurz)
{
    if (Hilfsmittel::NoSpace(kurz).isEmpty())
        return kLeer;
    if (liste.KuerzelVorhanden(kurz))
        return QStringLiteral("Ein Lehrer mit diesem Kürzel existiert bereits!");
    return {};
}

QString PruefeAenderung(const Lehrerliste& liste, qint64 nummer, const QString& kurz)
{
    if (Hilfsmittel::NoSpace(kurz).isEmpty())
        return kLeer;
    for (qint64 i = 1; i <= liste.AnzahlLehrer(); ++i) {
        if (i != nummer && liste.Zeigen(i)->Kurz.compare(kurz, Qt::CaseSensitive) == 0)
            return QStringLiteral("Das Kürzel existiert bereits.");
    }
    return {};
}

bool Einfuegen(const QString& kurz, const QString& name)
{
    Lehrerliste& liste = *KUVRADaten::alleLehrer;
    const QString fehler = PruefeNeu(liste, kurz);
    if (!fehler.isEmpty()) {
        Dialoge::Meldung(fehler);
        return false;
    }
    liste.Einfuegen(std::make_shared<Lehrer>(kurz, name));
    KUVRADaten::DateiGeaendert();
    return true;
}

bool Aendern(qint64 nummer, const QString& kurz, const QString& name)
{
    Lehrerliste& liste = *KUVRADaten::alleLehrer;
    const LehrerPtr lehrer = liste.Zeigen(nummer);
    if (!lehrer) {
        Dialoge::Signalton();
        return false;
    }
    const QString fehler = PruefeAenderung(liste, nummer, kurz);
    if (!fehler.isEmpty()) {
        Dialoge::Meldung(fehler);
        return false;
    }
    const QString alt = lehrer->Kurz;
    lehrer->Kurz = kurz;
    lehrer->Name = name;
    liste.Ersetzen(nummer, lehrer);
    Melden(alt, kurz);
    KUVRADaten::DateiGeaendert();
    return true;
}

void Loeschen(QList<qint64> nummern)
{
    Lehrerliste& liste = *KUVRADaten::alleLehrer;
    std::sort(nummern.begin(), nummern.end());
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
    qint64 entfernt = 0;
    for (qint64 nummer : nummern) {
        const LehrerPtr lehrer = liste.Zeigen(nummer - entfernt);
        if (!lehrer)
            continue;
        const QString alt = lehrer->Kurz;
        liste.LoescheLehrer(nummer - entfernt);
        ++entfernt;
        Melden(alt, QString());
    }
    if (entfernt > 0)
        KUVRADaten::DateiGeaendert();
}

bool KurslehrerSetzen(KursDaten& kurs, const Lehrer& lehrer)
{
    if (kurs.LiefereLehrerKuerzel().compare(lehrer.Kurz, Qt::CaseInsensitive) == 0)
        return false;
    kurs.SetzeLehrerKuerzel(lehrer.Kurz);
    return true;
}
} // namespace Lehrerverwaltung

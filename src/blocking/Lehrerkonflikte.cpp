#include "blocking/Lehrerkonflikte.h"

#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursname.h"
#include "blocking/Teilblockung.h"
#include "core/Aufzaehlung.h"
#include "core/Dialoge.h"

#include <QMap>

QList<Lehrerkonflikte::Konflikt> Lehrerkonflikte::Ermitteln(const Teilblockung& teil, const QString& kuerzel,
                                                            qint64 block)
{
    QList<Konflikt> konflikte;
    for (qint64 b = 1; b <= teil.Blockzahl; ++b) {
        if (block > 0 && b != block)
            continue;
        // The teachers of the block in the order they first appear.
        QStringList reihenfolge;
        QMap<QString, QStringList> kurse;
        QMap<QString, QString> namen;
        for (qint64 g = 0; g <= teil.KursgruppenMax(); ++g) {
            const KursgruppePtr gruppe = teil.KursgruppeZeigen(g);
            for (qint64 k = 1; gruppe && k <= gruppe->Kurszahl(); ++k) {
                const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
                const QString lehrer = kurs->LiefereLehrerKuerzel().trimmed().toUpper();
                if (lehrer.isEmpty() || !kurs->Bloecke->Enthalten(b))
                    continue;
                if (!kuerzel.isEmpty() && lehrer.compare(kuerzel.trimmed(), Qt::CaseInsensitive) != 0)
                    continue;
                if (!kurse.contains(lehrer)) {
                    reihenfolge.append(lehrer);
                    const QString name = kurs->LiefereLehrerName();
                    namen.insert(lehrer, name.isEmpty() ? kurs->LiefereLehrerKuerzel() : name);
                }
                kurse[lehrer].append(Kursname::Von(*gruppe, k));
            }
        }
        for (const QString& lehrer : reihenfolge) {
            if (kurse.value(lehrer).size() > 1)
                konflikte.append({namen.value(lehrer), teil.Bezeichnung + QLatin1Char(' ') + teil.BlockBezeichnung(b),
                                  kurse.value(lehrer)});
        }
    }
    return konflikte;
}

QString Lehrerkonflikte::Warnung(const QList<Konflikt>& konflikte)
{
    if (konflikte.isEmpty())
        return {};
    QStringList zeilen {QStringLiteral("Eine Lehrkraft hat mehrere Kurse in einem Block, die zur selben Zeit liegen:")};
    for (const Konflikt& k : konflikte) {
        zeilen.append(QStringLiteral("%1 in Block %2: %3").arg(k.Lehrer, k.Block, Aufzaehlung::Text(k.Kurse)));
    }
    zeilen.append(QStringLiteral("Die Zuordnung bleibt erhalten und kann gesichert werden."));
    return zeilen.join(QLatin1Char('\n'));
}

void Lehrerkonflikte::Melden(const QList<Konflikt>& konflikte)
{
    if (!konflikte.isEmpty())
        Dialoge::Meldung(Warnung(konflikte));
}

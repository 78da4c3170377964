// The read-only questions the lists ask of a blocking: a student's course
// number and blocks in a subject, and how many of his course groups leave him
// unplaced.

#include "blocking/Blockung.h"

#include "blocking/BlockungsUmgebung.h"
#include "core/Menge.h"

#include <algorithm>

namespace
{
struct Fundstelle
{
    TeilblockungPtr teil;
    KursDatenPtr kurs;
    qint64 nummer = 0;
};

Fundstelle FindeKurs(const Blockung& blockung, qint64 schueler, const QString& fach)
{
    for (qint64 p = 0; p <= blockung.TeilBlockungMax(); ++p) {
        const TeilblockungPtr teil = blockung.TeilBlockungZeigen(p);
        for (qint64 g = 0; g <= teil->Kursgruppenliste->MaxKursgruppe(); ++g) {
            const KursgruppePtr gruppe = teil->Kursgruppenliste->LiefereKursgruppe(g);
            if (!gruppe || gruppe->Fach != fach)
                continue;
            for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
                const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
                if (kurs && kurs->Schueler->Enthalten(schueler))
                    return {teil, kurs, k};
            }
        }
    }
    return {};
}
} // namespace

QString Blockung::LiefereKursnummer(qint64 schueler, const QString& fach) const
{
    const Fundstelle f = FindeKurs(*this, schueler, fach);
    return f.kurs ? QString::number(f.nummer) : QString();
}

QString Blockung::LiefereBlockBezeichnung(qint64 schueler, const QString& fach) const
{
    const Fundstelle f = FindeKurs(*this, schueler, fach);
    if (!f.kurs)
        return QString();
    QStringList namen;
    for (qint64 i = 1; i <= f.kurs->Bloecke->Anzahl(); ++i)
        namen.append(f.teil->BlockBezeichnung(f.kurs->Bloecke->Element(i).toLongLong()));
    return namen.join(u',');
}

qint64 Blockung::LiefereMaxUngeblockteFaecher(const Menge& zeilen) const
{
    const BlockungsUmgebung& liste = BlockungsUmgebung::Aktuell();
    qint64 maximum = 0;
    for (qint64 e = 1; e <= zeilen.Anzahl(); ++e) {
        bool ok = false;
        const qint64 zeile = zeilen.Element(e).toLongLong(&ok);
        if (!ok || zeile < 0 || zeile >= liste.AnzahlSchueler())
            continue;
        const qint64 id = liste.SchuelerID(zeile + 1);
        qint64 anzahl = 0;
        for (qint64 p = 0; p <= TeilBlockungMax(); ++p) {
            const TeilblockungPtr teil = TeilBlockungZeigen(p);
            for (qint64 g = 0; g <= teil->Kursgruppenliste->MaxKursgruppe(); ++g) {
                const KursgruppePtr gruppe = teil->Kursgruppenliste->LiefereKursgruppe(g);
                if (!gruppe || !gruppe->FachSchueler->Enthalten(id))
                    continue;
                bool platziert = false;
                for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
                    const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
                    if (kurs && kurs->Schueler->Enthalten(id)) {
                        platziert = kurs->Bloecke->Anzahl() == gruppe->Blockzahl;
                        break;
                    }
                }
                if (!platziert)
                    ++anzahl;
            }
        }
        maximum = std::max(maximum, anzahl);
    }
    return maximum;
}

bool Kursgruppe::SchuelerInBlock(qint64 schueler, qint64 block) const
{
    for (const KursDatenPtr& kurs : zKurse) {
        if (kurs && kurs->Bloecke->Enthalten(block) && kurs->Schueler->Enthalten(schueler))
            return true;
    }
    return false;
}

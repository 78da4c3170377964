// The read-only questions the rest of the program asks of a blocking: a
// student's course in a subject with its number, blocks and labels, and how
// many of his course groups leave him unplaced.

#include "blocking/Blockung.h"

#include "blocking/BlockungsUmgebung.h"
#include "core/Menge.h"

#include <algorithm>

namespace
{
// One hit of the course search. The part-blocking and the group travel with the course because
// callers read the block names from the first and the course kind from the second. A default-built
// value, with null pointers and nummer 0, stands for "not found", so callers test kurs before
// using the rest.
struct Fundstelle
{
    TeilblockungPtr teil;
    KursgruppePtr gruppe;
    KursDatenPtr kurs;
    qint64 nummer = 0;
};

// Calls treffer(fundstelle) for every course of the subject (letter case
// ignored) that holds the student, in search order, until it returns false.
template <typename Treffer>
void DurchsucheKurse(const Blockung& blockung, qint64 schueler, const QString& fach, Treffer treffer)
{
    // Part-blockings and groups are counted from 0 up to and including their maximum, courses from
    // 1. That course position k is the number handed on in the hit.
    for (qint64 p = 0; p <= blockung.TeilBlockungMax(); ++p) {
        const TeilblockungPtr teil = blockung.TeilBlockungZeigen(p);
        for (qint64 g = 0; g <= teil->Kursgruppenliste->MaxKursgruppe(); ++g) {
            const KursgruppePtr gruppe = teil->Kursgruppenliste->LiefereKursgruppe(g);
            if (!gruppe || gruppe->Fach.compare(fach, Qt::CaseInsensitive) != 0)
                continue;
            for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
                const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
                // A false from treffer leaves all three loops at once, while a true goes on to
                // further courses, even within the same group.
                if (kurs && kurs->Schueler->Enthalten(schueler) && !treffer(Fundstelle {teil, gruppe, kurs, k}))
                    return;
            }
        }
    }
}

Fundstelle FindeKurs(const Blockung& blockung, qint64 schueler, const QString& fach)
{
    // The lambda stops the search at once, so a student who sits in several courses of the subject
    // gets the first in search order. Without a hit the default value is returned.
    Fundstelle erste;
    DurchsucheKurse(blockung, schueler, fach, [&erste](const Fundstelle& f) {
        erste = f;
        return false;
    });
    return erste;
}

// The elements of the set joined by "," in set order.
QString Aufzaehlung(const Menge& menge)
{
    const QString text = menge.Ausgeben();
    // The set's text carries one enclosing character at each end, which is cut off: five
    // characters around and including 1,3 become "1,3". Two characters or fewer hold no element
    // and give an empty string.
    return text.size() > 2 ? text.mid(1, text.size() - 2) : QString();
}
} // namespace

KursDatenPtr Blockung::LiefereKursDaten(qint64 schueler, const QString& fach) const
{
    return FindeKurs(*this, schueler, fach).kurs;
}

QString Blockung::LiefereBlocknummer(qint64 schueler, const QString& fach) const
{
    const KursDatenPtr kurs = LiefereKursDaten(schueler, fach);
    // An empty result can mean two things: no course of the subject holds the student, or his
    // course has no blocks yet.
    return kurs ? Aufzaehlung(*kurs->Bloecke) : QString();
}

QString Blockung::LiefereKursBezeichnung(qint64 schueler, const QString& fach, bool mitKursart, bool mitNummer,
                                         bool mitBloecken, const QString& trenner) const
{
    QString bezeichnung;
    DurchsucheKurse(*this, schueler, fach, [&](const Fundstelle& f) {
        // Each hit starts the text afresh and the search goes on, so with several matching courses
        // the last one is described, whereas FindeKurs takes the first. The subject appears in the
        // caller's spelling. With "-" as trenner and all parts switched on, course 2 of kind GK in
        // blocks 1 and 3 reads "M-GK-2(1,3)".
        bezeichnung = fach;
        if (mitKursart)
            bezeichnung += trenner + f.gruppe->KursArt;
        if (mitNummer)
            bezeichnung += trenner + QString::number(f.nummer);
        if (mitBloecken)
            bezeichnung += QLatin1Char('(') + Aufzaehlung(*f.kurs->Bloecke) + QLatin1Char(')');
        return true;
    });
    return bezeichnung;
}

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
    // The names come from the part-blocking in which the course was found, since the course itself
    // stores just the block numbers.
    return namen.join(u',');
}

// Counts, for each student in the given rows, the course groups that list him but do not fully
// place him, and returns the highest count. Students with 2, 0 and 1 such groups give 2; an empty
// set gives 0.
qint64 Blockung::LiefereMaxUngeblockteFaecher(const Menge& zeilen) const
{
    const BlockungsUmgebung& liste = BlockungsUmgebung::Aktuell();
    qint64 maximum = 0;
    for (qint64 e = 1; e <= zeilen.Anzahl(); ++e) {
        bool ok = false;
        const qint64 zeile = zeilen.Element(e).toLongLong(&ok);
        // Rows count from 0 but SchuelerID from 1, hence the + 1 below. Elements that are no
        // number or lie outside the student list are passed over.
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
                        // Sitting in a course is not enough: the course must also have as many
                        // blocks as the group demands. With Blockzahl 2 and a course set in one
                        // block, the student still counts as unplaced. The first course that holds
                        // him decides.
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
        // Both conditions must hold for the same course; being in one course while another lies in
        // the block does not count.
        if (kurs && kurs->Bloecke->Enthalten(block) && kurs->Schueler->Enthalten(schueler))
            return true;
    }
    return false;
}

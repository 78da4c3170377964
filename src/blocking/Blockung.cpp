/*
 * Holds the part-blockings of one course organisation in an ordered vector and passes work on the
 * whole down to them: loading, saving, copying, changing the half-year and finding courses. The
 * reading constructor and Speichern must handle the same fields in the same order. Lookup by
 * designation uses a list gathered by SammleAlleKurse, which later edits do not refresh, while
 * lookup by identifier walks the live structure. Null part-blockings are turned away when added or
 * set, so loops here can dereference the entries unchecked.
 */
#include "blocking/Blockung.h"

#include "blocking/BlockungsUmgebung.h"
#include "core/Datenstrom.h"
#include "core/Dokumentformat.h"
#include "core/Hilfsmittel.h"

#include <algorithm>

Blockung::Blockung(const QString& bezeichnung, qint64 halbjahr)
    : Bezeichnung(bezeichnung)
    , Halbjahr(halbjahr)
{
}

Blockung::Blockung(Datenstrom& strom, qint64 version)
{
    Bezeichnung = strom.LesePString();
    Halbjahr = strom.LeseInt16();
    Aktuell = strom.LeseBool();
    // For other versions the members keep their defaults: one plan version, with Plan1GeradeWochen
    // true.
    if (version >= 24 && version <= Dokumentformat::Neueste) {
        PlanVersionen = strom.LeseInt16();
        Plan1GeradeWochen = strom.LeseBool();
    }
    const qint64 anzahl = strom.LeseInt16();
    // A part-blocking takes at least 6 bytes (name, block count, course
    // changes, group count).
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, 6))
        return;
    for (qint64 i = 0; i < anzahl && strom.Ok(); ++i)
        zTeilBlockung.push_back(std::make_shared<Teilblockung>(Halbjahr, strom, version));
}

bool Blockung::Speichern(Datenstrom& strom, bool anonym) const
{
    // The plan fields are written unconditionally, so the result can only be read back under a
    // version of at least 24.
    bool ok = strom.SchreibePStringFreitext(Bezeichnung) &&
        strom.SchreibeInt16(static_cast<qint16>(Halbjahr)) && strom.SchreibeBool(Aktuell) &&
        strom.SchreibeInt16(static_cast<qint16>(PlanVersionen)) && strom.SchreibeBool(Plan1GeradeWochen) &&
        strom.SchreibeInt16(static_cast<qint64>(zTeilBlockung.size()));
    // Once ok is false the && short-circuits, and no further part-blocking is written.
    for (const TeilblockungPtr& teil : zTeilBlockung)
        ok = ok && teil->Speichern(strom, anonym);
    return ok;
}

// The gathered course list and the print state are not copied, so the clone needs its own
// SammleAlleKurse before a lookup by designation finds anything.
std::shared_ptr<Blockung> Blockung::Clone() const
{
    auto kopie = std::make_shared<Blockung>(Bezeichnung, Halbjahr);
    kopie->Aktuell = Aktuell;
    kopie->PlanVersionen = PlanVersionen;
    kopie->Plan1GeradeWochen = Plan1GeradeWochen;
    for (const TeilblockungPtr& teil : zTeilBlockung)
        kopie->zTeilBlockung.push_back(teil->Clone());
    return kopie;
}

std::shared_ptr<Blockung> Blockung::Vorlage() const
{
    auto vorlage = std::make_shared<Blockung>(
        Hilfsmittel::MitZusatz(Bezeichnung, QStringLiteral(" Kopie"), MaxBytesBezeichnung()), Halbjahr);
    for (const TeilblockungPtr& teil : zTeilBlockung)
        vorlage->zTeilBlockung.push_back(teil->Vorlage());
    return vorlage;
}

void Blockung::TeilBlockungAnfuegen(const TeilblockungPtr& teilblockung)
{
    if (teilblockung)
        zTeilBlockung.push_back(teilblockung);
}

// Takes a position; TeilblockungZeigen, which differs by one capital letter, takes a name.
TeilblockungPtr Blockung::TeilBlockungZeigen(qint64 position) const
{
    if (position < 0 || position > TeilBlockungMax())
        return nullptr;
    return zTeilBlockung[static_cast<size_t>(position)];
}

void Blockung::KurseDurchlaufen(
    const std::function<void(const Kursgruppe& gruppe, KursDaten& kurs, qint64 t, qint64 g, qint64 k)>& tun) const
{
    // The bounds are asked again on each pass and nothing is copied beforehand, so a callback that
    // removes the current group or course would make the walk skip the one that moves into its
    // place.
    for (qint64 t = 0; t <= TeilBlockungMax(); ++t) {
        const TeilblockungPtr teil = TeilBlockungZeigen(t);
        if (!teil || !teil->Kursgruppenliste)
            continue;
        for (qint64 g = 0; g <= teil->KursgruppenMax(); ++g) {
            const KursgruppePtr gruppe = teil->KursgruppeZeigen(g);
            if (!gruppe)
                continue;
            for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
                if (const KursDatenPtr kurs = gruppe->ZeigeKurs(k))
                    tun(*gruppe, *kurs, t, g, k);
        }
    }
}

void Blockung::TeilBlockungLoeschen(qint64 position)
{
    // The part-blockings behind it move down by one, so positions remembered from before no longer
    // fit.
    if (position >= 0 && position <= TeilBlockungMax())
        zTeilBlockung.erase(zTeilBlockung.begin() + position);
}

void Blockung::TeilblockungSetzen(qint64 position, const TeilblockungPtr& teilblockung)
{
    if (teilblockung && position >= 0 && position <= TeilBlockungMax())
        zTeilBlockung[static_cast<size_t>(position)] = teilblockung;
}

void Blockung::TeilBlockungVerschieben(qint64 von, qint64 nach)
{
    if (von < 0 || von > TeilBlockungMax())
        return;
    const TeilblockungPtr teil = zTeilBlockung[static_cast<size_t>(von)];
    zTeilBlockung.erase(zTeilBlockung.begin() + von);
    // The target counts in the shortened list: von 0 and nach 2 turn A B C D into B C A D. A
    // negative target means the front, one past the end means the back.
    nach = std::clamp<qint64>(nach, 0, static_cast<qint64>(zTeilBlockung.size()));
    zTeilBlockung.insert(zTeilBlockung.begin() + nach, teil);
}

TeilblockungPtr Blockung::TeilblockungZeigen(const QString& bezeichnung) const
{
    const qint64 nummer = TeilblockungNummer(bezeichnung);
    return nummer >= 0 ? zTeilBlockung[static_cast<size_t>(nummer)] : nullptr;
}

qint64 Blockung::TeilblockungNummer(const QString& bezeichnung) const
{
    for (size_t i = 0; i < zTeilBlockung.size(); ++i) {
        if (zTeilBlockung[i]->Bezeichnung.compare(bezeichnung, Qt::CaseInsensitive) == 0)
            return static_cast<qint64>(i);
    }
    return -1;
}

void Blockung::HalbjahrAendern(qint64 halbjahr)
{
    Halbjahr = halbjahr;
    // The allowed subjects are fetched once for all part-blockings; a null answer is handed on as
    // an empty set.
    const MengePtr faecher = BlockungsUmgebung::Aktuell().ErlaubteFaecherImHalbjahr(halbjahr);
    const Menge keine;
    Aktuell = false;
    for (const TeilblockungPtr& teil : zTeilBlockung)
        teil->HalbjahrAendern(halbjahr, faecher ? *faecher : keine);
}

// Sorting changes the positions of the groups, so an index taken before the call may name another
// group afterwards.
void Blockung::KursgruppenlistenSortieren()
{
    for (const TeilblockungPtr& teil : zTeilBlockung)
        teil->Kursgruppenliste->SortierenNachFach();
}

// Besides filling the list this writes to the courses themselves, setting their part-blocking and
// designation. The number is the course's place in its group, so it changes when an earlier course
// is removed, and groups of the same subject and kind in two part-blockings both yield "M-GK1".
void Blockung::SammleAlleKurse()
{
    auto liste = std::make_shared<KursDatenliste>();
    for (const TeilblockungPtr& teil : zTeilBlockung) {
        for (qint64 j = 0; j <= teil->KursgruppenMax(); ++j) {
            const KursgruppePtr gruppe = teil->KursgruppeZeigen(j);
            for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
                const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
                kurs->zTeilblockung = teil;
                kurs->Bezeichnung = gruppe->Fach + QLatin1Char('-') + gruppe->KursArt + QString::number(k);
                liste->Anfuegen(kurs);
            }
        }
    }
    // The old list is replaced only now, after the new one is complete.
    zAlleKursDaten = liste;
}

// Answers from the last gathering: courses added since then are not found until SammleAlleKurse
// runs again.
KursDatenPtr Blockung::LiefereKursDatenZurBezeichnung(const QString& bezeichnung) const
{
    return zAlleKursDaten ? zAlleKursDaten->LiefereKursDatenzurBezeichnung(bezeichnung) : nullptr;
}

void Blockung::KuerzelPruefen()
{
    // Gathering comes first because the list is null until then and would otherwise miss recent
    // edits. The document is marked changed even if no abbreviation was altered.
    SammleAlleKurse();
    zAlleKursDaten->KuerzelPruefen();
    BlockungsUmgebung::Aktuell().DateiGeaendert();
}

KursDatenPtr Blockung::LiefereKursDatenByID(const QString& id) const
{
    // Walks the blocking itself rather than the gathered list: the absences
    // import asks a blocking that was read or edited since it last gathered.
    for (const TeilblockungPtr& teil : zTeilBlockung) {
        for (qint64 j = 0; j <= teil->KursgruppenMax(); ++j) {
            const KursgruppePtr gruppe = teil->KursgruppeZeigen(j);
            // A null group ends the loop before it starts, and the search goes on with the next
            // group.
            for (qint64 k = 1; gruppe && k <= gruppe->Kurszahl(); ++k) {
                const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
                // An empty id matches the first course whose own ID is empty.
                if (kurs && kurs->ID.compare(id, Qt::CaseInsensitive) == 0)
                    return kurs;
            }
        }
    }
    return nullptr;
}

/*
 * Holds the language entries as shared pointers in display order, with a separate count that
 * bounds the position checks and is written ahead of the records. Every method that changes the
 * list's length must therefore refresh the count before it returns. Callers use positions from 1,
 * which become list indexes from 0 here, while subjects are compared without regard to letter case
 * when an entry is looked up or deleted by name.
 */
#include "student/Fremdsprachen.h"

#include "core/Datenstrom.h"
#include "core/Menge.h"

namespace
{
bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The fewest bytes of a stored language record (versions 1 and 2: empty
// subject and a one-byte set length).
constexpr qint64 SpracheMindestBytes = 2;
} // namespace

Fremdsprachen::Fremdsprachen(Datenstrom& strom, qint64 version, qint64 apoVersion)
{
    const qint64 anzahl = strom.LeseInt16();
    if (anzahl > 0 && strom.PruefeAnzahl(anzahl, SpracheMindestBytes)) {
        for (qint64 i = 0; i < anzahl && strom.Ok(); ++i) {
            // The record is read in full before its subject is tested, since skipping it unread
            // would shift all following records. A record during which the stream failed is not
            // kept.
            auto sprache = std::make_shared<SprachKurs>(strom, version, apoVersion);
            if (strom.Ok() && !sprache->Fach.isEmpty())
                zSprachen.append(sprache);
        }
    }
    zAnzahlSprachen = zSprachen.size();
}

void Fremdsprachen::Speichern(Datenstrom& strom) const
{
    // The reader takes exactly this many records, so the count has to match the list.
    strom.SchreibeInt16(zAnzahlSprachen);
    for (const SprachKursPtr& sprache : zSprachen)
        sprache->Speichern(strom);
}

std::shared_ptr<Fremdsprachen> Fremdsprachen::Clone() const
{
    auto kopie = std::make_shared<Fremdsprachen>();
    // Each entry is cloned, as appending the pointer itself would let changes to the copy reach
    // this student.
    for (const SprachKursPtr& sprache : zSprachen)
        kopie->Anfuegen(sprache->Clone());
    return kopie;
}

SprachKursPtr Fremdsprachen::ZeigeSprache(qint64 position) const
{
    if (position < 1 || position > zAnzahlSprachen)
        return nullptr;
    return zSprachen.at(position - 1);
}

SprachKursPtr Fremdsprachen::FindeSprache(const QString& fach) const
{
    for (const SprachKursPtr& sprache : zSprachen) {
        if (Gleich(sprache->Fach, fach))
            return sprache;
    }
    return nullptr;
}

void Fremdsprachen::Anfuegen(const SprachKursPtr& sprache)
{
    if (!sprache)
        return;
    zSprachen.append(sprache);
    zAnzahlSprachen = zSprachen.size();
}

void Fremdsprachen::Loeschen(qint64 position)
{
    if (position < 1 || position > zAnzahlSprachen)
        return;
    zSprachen.removeAt(position - 1);
    zAnzahlSprachen = zSprachen.size();
}

void Fremdsprachen::Loeschen(const QString& fach)
{
    for (qint64 i = 0; i < zSprachen.size(); ++i) {
        if (Gleich(zSprachen.at(i)->Fach, fach)) {
            zSprachen.removeAt(i);
            // Later entries of the same subject stay; leaving the loop here also avoids using the
            // index after the list has shifted.
            break;
        }
    }
    zAnzahlSprachen = zSprachen.size();
}

void Fremdsprachen::Verschiebe(qint64 von, qint64 nach)
{
    // Positions outside the list: the callers pass positions inside it.
    if (von < 1 || von > zAnzahlSprachen || nach < 1 || nach > zAnzahlSprachen + 1 || von == nach)
        return;
    const SprachKursPtr sprache = zSprachen.at(von - 1);
    zSprachen.insert(nach - 1, sprache);
    // The insertion moves the old slot up by one only if it lies at or behind the target. In A B
    // C, moving 1 to 3 gives A B A C and removes index 0, leaving B A C; moving 3 to 1 gives C A B
    // C and removes index 3, leaving C A B.
    zSprachen.removeAt(von < nach ? von - 1 : von);
}

bool Fremdsprachen::ErlaubteFremdsprachenGeaendert(const Menge& erlaubt)
{
    bool entfernt = false;
    // The index advances only past a kept entry, because a removal pulls the next one into the
    // same place.
    for (qint64 i = 0; i < zSprachen.size();) {
        if (erlaubt.Enthalten(zSprachen.at(i)->Fach)) {
            ++i;
        } else {
            zSprachen.removeAt(i);
            entfernt = true;
        }
    }
    zAnzahlSprachen = zSprachen.size();
    return entfernt;
}

std::shared_ptr<Menge> Fremdsprachen::FachMenge() const
{
    auto menge = std::make_shared<Menge>();
    for (const SprachKursPtr& sprache : zSprachen)
        menge->Einfuegen(sprache->Fach);
    return menge;
}

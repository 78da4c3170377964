#pragma once

#include "blocking/StundenplanDaten.h"
#include "core/Feldgrenzen.h"
#include "core/Menge.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class Datenstrom;

// The timetable entries of a course (or the combined timetable of a student):
// a set of entry texts "version*block*day*lesson*room*label", one per lesson
// slot. Entries keep their insertion order; an entry whose room changes moves
// to the end. Room and label never hold "*" or ",", which would split the
// entry or the set, so Eintragen and the room setters refuse such texts.
class Stundenplan : public Menge
{
public:
    Stundenplan() = default;
    // Reads the stored set; entries of format versions 1 to 23 carry no plan
    // version and become entries of plan version 1.
    Stundenplan(Datenstrom& strom, qint64 version);

    std::shared_ptr<Menge> Clone() const override;
    // The same, as a timetable.
    std::shared_ptr<Stundenplan> PlanClone() const;

    // True when the text can stand as a room or label of an entry.
    static bool FeldZulaessig(const QString& text);
    // The most UTF-8 bytes of a room that editors and imports take, as the
    // anonymised copy's filter holds a room: the entries of a course share
    // one stored set, which a room of any length could carry past what the
    // document can save.
    static constexpr qint64 MaxBytesFeld = Feldgrenzen::KurzerText;

    // The stored form with every entry's room and label passed through the
    // stream's free-text filter (an anonymised copy's names replaced), each
    // field on its own before the fields are joined; the key fields stay. A
    // filtered field stays within 255 bytes or its own length, and brings
    // in no "*" or ",". The plan itself is left as it is.
    bool GefiltertSpeichern(Datenstrom& strom) const;

    // Adds the six-field entry of the record at the end unless the same text
    // is present; false (and nothing added) when room or label hold "*" or ",".
    virtual bool Eintragen(const StundenplanDaten& daten);
    virtual bool EintragVorhanden(qint64 version, qint64 block, qint64 tag, qint64 stunde) const;
    virtual QString ZeigeRaum(qint64 version, qint64 block, qint64 tag, qint64 stunde) const;
    // Sets the room of the first matching entry and moves it to the end; a
    // room holding "*" or "," is refused and nothing changes.
    virtual void SetzeRaum(qint64 version, qint64 block, qint64 tag, qint64 stunde, const QString& raum);
    // Removes the first matching entry; false when none matches.
    virtual bool Loeschen(qint64 version, qint64 block, qint64 tag, qint64 stunde);
    // Removes every entry of the block, in all plan versions.
    virtual void Loeschen(qint64 block);
    // The rooms of a block in a version: empty, the one room, or "mehrere".
    virtual QString ZeigeRaeume(qint64 version, qint64 block) const;
    virtual void SetzeRaeume(qint64 version, qint64 block, const QString& raum);
    // Entry i (from 1) split into its fields.
    virtual StundenplanDaten ZeigePlandaten(qint64 i) const;
    virtual QString ZeigeKursInfo(qint64 version, qint64 tag, qint64 stunde) const;
    virtual void TagLoeschen(qint64 tag);
    virtual void StundeLoeschen(qint64 stunde);
    // Removes a plan version; the later versions move down by one.
    virtual void VersionLoeschen(qint64 version);
    // Removes every entry of a plan version.
    virtual void Leeren(qint64 version);
    using Menge::Leeren;

private:
    // Removes every entry for which passt(fields) holds.
    template <typename Bedingung>
    void AlleEntnehmen(Bedingung passt);
};

using StundenplanPtr = std::shared_ptr<Stundenplan>;

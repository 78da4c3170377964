#pragma once

#include "student/SprachKurs.h"

#include <QList>

#include <memory>

class Datenstrom;
class Menge;

// A student's foreign-language history in the order the languages panel shows
// it; positions from 1. The list holds the entries themselves: what a lookup
// hands out is the stored entry, and only Clone copies entries.
class Fremdsprachen
{
public:
    Fremdsprachen() = default;
    // Reads an Int16 count and that many language records, given the
    // document format version and the student's regulation version; records
    // with an empty subject are read and dropped.
    Fremdsprachen(Datenstrom& strom, qint64 version, qint64 apoVersion);

    void Speichern(Datenstrom& strom) const;
    std::shared_ptr<Fremdsprachen> Clone() const;

    // The entry at the position; nullptr outside 1 to Anzahl.
    SprachKursPtr ZeigeSprache(qint64 position) const;
    // The first entry of the subject (letter case ignored); nullptr for none.
    SprachKursPtr FindeSprache(const QString& fach) const;
    void Anfuegen(const SprachKursPtr& sprache);
    // Positions outside the list change nothing.
    void Loeschen(qint64 position);
    // Removes the first entry of the subject.
    void Loeschen(const QString& fach);
    // Takes the entry at von out and puts it in front of the entry that stood
    // at nach; nach = Anzahl + 1 moves it to the end.
    void Verschiebe(qint64 von, qint64 nach);
    // Removes every entry whose subject the set does not hold; true when one went.
    bool ErlaubteFremdsprachenGeaendert(const Menge& erlaubt);
    // The subjects of the entries, each once, in list order.
    std::shared_ptr<Menge> FachMenge() const;
    qint64 Anzahl() const { return zAnzahlSprachen; }

private:
    QList<SprachKursPtr> zSprachen;
    qint64 zAnzahlSprachen = 0;
};

using FremdsprachenPtr = std::shared_ptr<Fremdsprachen>;

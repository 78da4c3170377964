#pragma once

#include <QString>

#include <memory>

class Datenstrom;

// One entry of a check list: a condition of the check language and the
// message shown when it fails. Its ID is its error number: list number × 100
// plus its position from 1; generated call entries carry the called list's
// number × 100, generated end entries 0.
class Pruefung
{
public:
    // An entry with that error number and empty texts.
    explicit Pruefung(qint64 fehlernummer = 0);
    // Reads one entry in the rule file's layout; a damaged record leaves the
    // stream failed.
    explicit Pruefung(Datenstrom& strom);

    std::shared_ptr<Pruefung> Clone() const;
    // Writes both texts as UTF-8 with their byte counts as lengths.
    bool Speichern(Datenstrom& strom) const;

    QString Pruefbedingung;
    qint64 ID = 0;
    QString Fehlermeldung;
};

using PruefungPtr = std::shared_ptr<Pruefung>;

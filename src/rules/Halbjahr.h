#pragma once

#include "core/Menge.h"

#include <QString>

#include <memory>

class Datenstrom;
class Notensystem;

// One position of the rule file's half-year list: 0 the secondary stage I,
// 1 to HalbjahrMax the upper stage, the last position the Abitur examination.
class Halbjahr
{
public:
    Halbjahr();
    // Reads one half-year record; a damaged record fails the stream. The grade
    // system is linked by the rule file after all grade systems are read.
    explicit Halbjahr(Datenstrom& strom);

    bool Speichern(Datenstrom& strom) const;

    MengePtr erlaubteFaecher; // abbreviations of the subjects allowed here
    QString Kuerzel;
    QString Bezeichnung;
    qint64 ID = 0;
    qint64 NotensystemID = 0;
    // The grade system whose ID equals NotensystemID; linked when the rule file
    // is read. A rule file whose half-year has none is refused at load.
    std::shared_ptr<Notensystem> dasNotensystem;
};

using HalbjahrPtr = std::shared_ptr<Halbjahr>;

#pragma once

#include "core/Feldgrenzen.h"

#include <QString>

#include <memory>

class Datenstrom;

// One teacher: the abbreviation by which courses and messages refer to the
// teacher, and the name shown and printed.
class Lehrer
{
public:
    Lehrer(const QString& kurz, const QString& name);
    // Reads the abbreviation, then the name.
    explicit Lehrer(Datenstrom& strom);

    bool Speichern(Datenstrom& strom) const;
    // The most UTF-8 bytes the document keeps of the abbreviation and of the
    // name; the writer cuts whatever is longer, editors refuse it.
    static constexpr qint64 MaxBytesText() { return Feldgrenzen::KurzerText; }

    QString Kurz;
    QString Name;
};

using LehrerPtr = std::shared_ptr<Lehrer>;

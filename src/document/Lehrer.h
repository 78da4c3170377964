#pragma once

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

    QString Kurz;
    QString Name;
};

using LehrerPtr = std::shared_ptr<Lehrer>;

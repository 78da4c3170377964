#pragma once

#include <QString>

#include <memory>

class Datenstrom;

// One subject of the rule file's catalogue. Every other record names a subject
// by its abbreviation.
class Fach
{
public:
    Fach() = default;
    // Advanced-course hours come before basic-course hours, as in the stored form.
    Fach(const QString& bezeichnung, const QString& kuerzel, qint64 lk, qint64 gk);
    // Reads one subject record; a damaged record fails the stream.
    explicit Fach(Datenstrom& strom);

    bool Speichern(Datenstrom& strom) const;
    std::shared_ptr<Fach> Clone() const;

    QString Bezeichnung;
    QString Kuerzel;
    qint64 GK = 0; // weekly hours as a basic course
    qint64 LK = 0; // weekly hours as an advanced course; 0: no advanced course
};

using FachPtr = std::shared_ptr<Fach>;

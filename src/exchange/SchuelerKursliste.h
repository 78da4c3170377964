#pragma once

#include "exchange/SchuelerKurs.h"

#include <QList>

// The course grade records of one grade-result file, numbered from 1.
class SchuelerKursliste
{
public:
    SchuelerKursliste() = default;
    // Reads a signed 16-bit count and that many records of the file's
    // version; a count of 0 or below reads none, one the remaining bytes
    // cannot hold fails the stream.
    SchuelerKursliste(Datenstrom& strom, qint64 version);

    qint64 AnzahlKurse() const { return zAnzahlKurse; }
    // The first record of that student number and subject; nullptr when none.
    SchuelerKursPtr Zeigen(const QString& fach, qint64 id) const;
    void Anfuegen(const SchuelerKursPtr& kurs);
    bool Speichern(Datenstrom& strom) const;

private:
    qint64 zAnzahlKurse = 0;
    QList<SchuelerKursPtr> zSchuelerKurse;
};

using SchuelerKurslistePtr = std::shared_ptr<SchuelerKursliste>;

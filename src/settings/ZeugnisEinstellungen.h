#pragma once

#include "core/Feldgrenzen.h"

#include <QString>

#include <memory>

class Datenstrom;

// The document's report-card defaults: the texts and head grades used
// wherever a student's own entry for a half-year is empty.
class ZeugnisEinstellungen
{
public:
    ZeugnisEinstellungen() = default;
    // Reads the six texts in the stored form of the document format version:
    // up to version 30 all of them short texts; from 31 the three free texts
    // (courses, remarks, engagement) long ones, the head grades short ones.
    ZeugnisEinstellungen(Datenstrom& strom, qint64 version);

    // Writes the form of version 31, each text cut at a character boundary
    // to its limit.
    bool Speichern(Datenstrom& strom) const;

    // The byte limit of each stored free text (UTF-8), as long as a student's
    // own report-card text may be; line breaks count one byte each.
    static constexpr qint64 MaxBytesFreitext() { return Feldgrenzen::LangerText; }

    QString DefaultUnterricht;
    QString DefaultSozialverhalten;
    QString DefaultSorgfalt;
    QString DefaultLeistung;
    QString DefaultEngagement;
    QString DefaultBemerkungen;
};

using ZeugnisEinstellungenPtr = std::shared_ptr<ZeugnisEinstellungen>;

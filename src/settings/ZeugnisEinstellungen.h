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
    // The same stored form in every document format version.
    explicit ZeugnisEinstellungen(Datenstrom& strom);

    // Writes the six texts, each cut at a character boundary to its limit.
    bool Speichern(Datenstrom& strom) const;

    // The byte limit of each stored text (UTF-8); the free texts may hold line
    // breaks, which count as one byte each.
    static constexpr qint64 MaxBytesText() { return Feldgrenzen::KurzerText; }

    QString DefaultUnterricht;
    QString DefaultSozialverhalten;
    QString DefaultSorgfalt;
    QString DefaultLeistung;
    QString DefaultEngagement;
    QString DefaultBemerkungen;
};

using ZeugnisEinstellungenPtr = std::shared_ptr<ZeugnisEinstellungen>;

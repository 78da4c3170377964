#pragma once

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

    bool Speichern(Datenstrom& strom) const;

    QString DefaultUnterricht;
    QString DefaultSozialverhalten;
    QString DefaultSorgfalt;
    QString DefaultLeistung;
    QString DefaultEngagement;
    QString DefaultBemerkungen;
};

using ZeugnisEinstellungenPtr = std::shared_ptr<ZeugnisEinstellungen>;

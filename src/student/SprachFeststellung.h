#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class APOGost;
class Datenstrom;

// A student's language assessment exam proving a second foreign language of
// the lower secondary stage, with the confirmation text for the report cards.
class SprachFeststellung
{
public:
    SprachFeststellung() = default;
    // Documents before format version 29 hold no certificate: nothing is read.
    SprachFeststellung(Datenstrom& strom, qint64 version);

    void Speichern(Datenstrom& strom) const;
    std::shared_ptr<SprachFeststellung> Clone() const;

    // The languages an exam can be recorded in: the names of the version's
    // continued foreign languages, in the loaded rule file's subject order.
    // The check finds the subject of each of them by its name.
    static QStringList Sprachen(const APOGost& version);

    QString Fach;
    QString GeR;
    bool IstFestgestellt = false;
    QString Ergebnis;
    bool ErgebnisZeigen = false;
};

using SprachFeststellungPtr = std::shared_ptr<SprachFeststellung>;

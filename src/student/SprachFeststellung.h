#pragma once

#include "core/Feldgrenzen.h"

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
    // Documents before format version 29 hold no certificate: nothing is
    // read. Versions 29 and 30 store the confirmation text as a short text,
    // 31 on as a long one.
    SprachFeststellung(Datenstrom& strom, qint64 version);

    // Writes the form of version 31: flag, language, level, flag, then the
    // confirmation text with a 16-bit length.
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

    // The most UTF-8 bytes the document keeps of the confirmation text.
    static constexpr qint64 kErgebnisBytes = Feldgrenzen::LangerText;
};

using SprachFeststellungPtr = std::shared_ptr<SprachFeststellung>;

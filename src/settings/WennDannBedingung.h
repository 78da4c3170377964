#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class Datenstrom;

// One condition of an if-then module: the tested content, the comparison,
// the value compared with and the text the module yields when it holds.
class WennDannBedingung
{
public:
    explicit WennDannBedingung(const QString& inhalt = QString());
    // Reads a condition of a document of the given format version; the
    // comparisons of old documents ("ist männlich") take their current form.
    WennDannBedingung(Datenstrom& strom, qint64 version);

    bool Speichern(Datenstrom& strom) const;

    QString Inhalt;
    QString Vergleicher;
    QString Wert;
    QString DannString;
};

using WennDannBedingungPtr = std::shared_ptr<WennDannBedingung>;

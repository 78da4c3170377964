#pragma once

#include "settings/WennDannBedingung.h"

#include <QList>

// An if-then module: a named conditional text. It yields the then-text of
// its first condition that holds, else its else-text when bSonst is set.
class WennDannBaustein
{
public:
    // The default module "Neu" with one empty condition.
    WennDannBaustein();
    // Reads one module of the document's if-then section: the form with many
    // conditions from format version 28 on, the one-condition form before.
    WennDannBaustein(Datenstrom& strom, qint64 version);

    // Writes the form with many conditions.
    bool Speichern(Datenstrom& strom) const;

    QString Bezeichnung;
    bool bSonst = false;
    QString SonstString;
    QString InhaltTyp;
    QList<WennDannBedingungPtr> WDBedingungen;
};

using WennDannBausteinPtr = std::shared_ptr<WennDannBaustein>;

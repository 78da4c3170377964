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
    // Reads one module copy of a form file: the form with many conditions
    // from form version 13 on, the one-condition form in 11 and 12.
    WennDannBaustein(qint64 formularVersion, Datenstrom& strom);

    // Writes the form with many conditions, whatever form was read.
    bool Speichern(Datenstrom& strom) const;
    std::shared_ptr<WennDannBaustein> Clone() const;
    // Same kind, else flag and else-text, as many conditions, and every
    // condition of this module equal to some condition of the other (in any
    // order, without pairing them off); the name takes no part.
    bool IstGleich(const WennDannBaustein& andere) const;
    // Moves the condition at von so that it stands at nach of the result;
    // false, with nothing moved, when either lies outside the list.
    bool Verschieben(qint64 von, qint64 nach);

    // The byte limit of the name, the else-text and the kind (UTF-8).
    static constexpr qint64 MaxBytesText() { return Feldgrenzen::KurzerText; }

    QString Bezeichnung;
    bool bSonst = false;
    QString SonstString;
    QString InhaltTyp;
    QList<WennDannBedingungPtr> WDBedingungen;

private:
    // Reads the fields after the name; lies reads one condition.
    template <typename Lies>
    void Lesen(Datenstrom& strom, bool mehrereBedingungen, Lies&& lies);
};

using WennDannBausteinPtr = std::shared_ptr<WennDannBaustein>;

#pragma once

#include "core/Feldgrenzen.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class Datenstrom;

// A named value-mapping table ("Konverter"): the heading row and the data
// rows, each one text of fields joined by "*"; the first EingabeSpaltenZahl
// fields of a data row are its keys, the next one its result. Exports and the
// student import pass values through Ergebnis.
class Transfertabelle
{
public:
    // "Neuer Konverter" with one key column, the heading "Eingabe*Ergebnis"
    // and no data rows.
    Transfertabelle();
    explicit Transfertabelle(Datenstrom& strom);

    bool Speichern(Datenstrom& strom) const;
    // A deep copy.
    std::shared_ptr<Transfertabelle> Clone() const;

    // Row i: 0 the heading, 1 to ReihenAnzahl the data rows.
    QString ZeigeReihe(qint64 i) const { return zDaten.value(i); }
    void ZeileAnhaengen(const QString& zeile);
    QString ZeigeUeberschrift() const { return zDaten.value(0); }
    void SetzeUeberschrift(const QString& zeile);
    // Taken as given, without looking at the rows.
    void SetzeEingabeSpaltenzahl(qint64 anzahl) { EingabeSpaltenZahl = anzahl; }
    // Removes every data row; the heading stays.
    void Reset();

    // The result for the key values of eingabe, each followed by "*": the
    // result field of the first data row whose keys match, ignoring letter
    // case. An empty key field and the key field "???" match any value; a key
    // "???" in a row whose result holds "???" ends the lookup at once with the
    // input's value of that column put in place of the result's first "???",
    // whatever the columns before it hold. The empty text when no row matches.
    QString Ergebnis(const QString& eingabe) const;

    // Same key-column count, same rows, heading and data rows equal ignoring
    // letter case; the name takes no part.
    bool GleicherInhalt(const Transfertabelle& andere) const;

    // The byte limits of the stored name and of a whole row (UTF-8).
    static constexpr qint64 MaxBytesBezeichnung() { return Feldgrenzen::KurzerText; }
    static constexpr qint64 MaxBytesZeile() { return Feldgrenzen::KurzerText; }

    QStringList zDaten;
    qint64 EingabeSpaltenZahl = 1;
    qint64 ReihenAnzahl = 0;
    QString Bezeichnung;
};

using TransfertabellePtr = std::shared_ptr<Transfertabelle>;

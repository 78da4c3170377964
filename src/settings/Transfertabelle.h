#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class Datenstrom;

// A named value-mapping table ("Konverter"): the heading row and the data
// rows, each one text of fields joined by "*"; the first EingabeSpaltenZahl
// fields of a data row are its keys, the next one its result.
class Transfertabelle
{
public:
    Transfertabelle();
    explicit Transfertabelle(Datenstrom& strom);

    bool Speichern(Datenstrom& strom) const;

    // Row i: 0 the heading, 1 to ReihenAnzahl the data rows.
    QString ZeigeReihe(qint64 i) const { return zDaten.value(i); }
    void ZeileAnhaengen(const QString& zeile);

    QStringList zDaten;
    qint64 EingabeSpaltenZahl = 1;
    qint64 ReihenAnzahl = 0;
    QString Bezeichnung;
};

using TransfertabellePtr = std::shared_ptr<Transfertabelle>;

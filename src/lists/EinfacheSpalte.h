#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

// How a list control aligns the cells of a column.
enum class Spaltenausrichtung { Standard = 0, Links = 1, Zentriert = 2, Rechts = 3, Dezimal = 4 };

// One column of a list template: its width in pixels of the list controls,
// the alignment and text styles of its cells, its heading and its content
// code, the placeholder text ("<Name, Vorname>") each cell is filled from.
class EinfacheSpalte
{
public:
    explicit EinfacheSpalte(qint64 breite = 100);

    // The example value of the content code, for the sample table of the
    // template generator.
    QString DatenBeispiel() const;
    // Whether the list windows let the user edit the column's cells.
    bool IstEdierbar() const;
    // Sets the content from a numeric content code of the old tables file
    // (1 "<Name>" to 11 "<lfd. Nr>"); any other code changes nothing.
    void KursInfoAusAlterVersion(qint64 code);
    // The alignment code as the list control's alignment: 0 default, 1 left,
    // 2 centred, 3 right, 4 decimal; any other code the default.
    Spaltenausrichtung Alignment() const;

    // 0 default, 1 left, 2 centred, 3 right, 4 decimal.
    qint64 Ausrichtung = 1;
    qint64 Breite = 100;
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    // The list windows paint the cells in the colour of the row's marking.
    bool Markierung = false;
    QString Ueberschrift;
    QString KursInfo;
};

using EinfacheSpaltePtr = std::shared_ptr<EinfacheSpalte>;

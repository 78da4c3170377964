#pragma once

#include "core/Menge.h"

#include <QString>

// The descriptor of a condition field: whether it offers a comparison menu,
// needs a typed value, which menu item (0-based) is chosen by default, the
// menu item texts in their order, and the field's kind ("PERSON", "PRUEF").
struct Vergleicher
{
    bool hatMenu = false;
    bool mitWert = false;
    qint64 MenuWert = 0;
    Menge MenuItems;
    QString Typ;
};

// The placeholder catalogue of the forms, as far as the student selection
// reads it: its categories (Rubrik), its entries (Baustein) and the
// comparisons of a condition field.
namespace FormularBausteine
{
// The heading of the first category of that number; empty when none.
QString RubrikUeberschrift(qint64 nr);
// The placeholder numbers of that category as one comma list; empty when none.
QString RubrikInhalte(qint64 nr);
// The name of the first entry of that number; empty when none.
QString DatenBezeichnung(qint64 nr);
// The descriptor for a content code ("<field>" or "<P:list>"): the first and
// the last character are dropped and the rest decides. Never fails; an
// unknown field gets the descriptor without menu and value.
Vergleicher ZeigeVergleicher(const QString& code);
} // namespace FormularBausteine

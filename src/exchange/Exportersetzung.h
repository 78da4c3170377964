#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The text work every grid of the general export shares: putting values in
// for the placeholders of a cell, and writing a value as one field of a
// delimited line.
namespace Exportersetzung
{
// The value of one placeholder, given its inner text (without "<" and ">").
using Wert = std::function<QString(const QString& innen)>;

// How deep inserted values have their own placeholders replaced: a text
// module naming itself, or a surname "<Name>", stops there and keeps the
// rest literally.
constexpr int MaxTiefe = 8;
// How many placeholders one cell may replace in all, nested ones included;
// beyond it the remaining placeholders stay literal, so a module holding its
// own placeholder many times over cannot make the export run for ages.
constexpr qint64 MaxErsetzungen = 10000;

// The text with every placeholder ("<", a body, the first ">" after it)
// replaced by its value; each value has its own placeholders replaced, to a
// depth of MaxTiefe. A "<" without a ">" after it, and everything around the
// placeholders, stay as they are.
QString Ersetze(const QString& text, const Wert& wert);

// The value as one field of a line whose fields are joined by trenner: a
// value holding the separator, a double quote, CR or LF is put in double
// quotes with its inner quotes doubled; any other value stays as it is.
QString Feld(const QString& wert, const QString& trenner);

// A cell of an export grid as one field: its placeholders replaced by wert.
// A cell written in double quotes is always written quoted (its inner quotes
// doubled); any other cell goes through Feld.
QString Zelle(const QString& zelle, const Wert& wert, const QString& trenner);
} // namespace Exportersetzung

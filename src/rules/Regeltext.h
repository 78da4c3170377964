#pragma once

#include <QString>

// Small readers shared by the decoders of rule texts (check lists, marking
// goals and grids) on top of the check language's lexer.
namespace Regeltext
{
// Throws the rule-data fault, naming where the damaged text was found, unless
// the text begins with an opening bracket and its first group ends within the
// text, so that a reader of the group never runs off its end.
void PruefeGruppe(const QString& text, const QString& wo);

// The fault message for damaged rule data.
QString Beschaedigt(const QString& grund);
} // namespace Regeltext

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class APOGost;

namespace Inhaltscodes
{
// The name a row of a content chooser puts into its code: in the check-list
// category 8 the whole name of the check list numbered nummer in the
// version, in the text-module categories 6 and 7 the name of the document's
// or the global module at row zeile; in any other category the row's text.
// None when the check list or module is no longer there.
std::optional<QString> Eintragsname(qint64 rubrik, qint64 nummer, qint64 zeile, const QString& text,
                                    const APOGost* apo);
} // namespace Inhaltscodes

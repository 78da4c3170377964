/*
 * Copies what printing needs out of a list template into a DruckListenVorlage, column by column in
 * the template's order. The name flag of a column comes from its content code, not from its
 * heading.
 */
#include "print/Druckvorlagen.h"

#include "lists/EinfacheTabelle.h"

#include <algorithm>

namespace
{
// The content codes that show a student's name.
bool IstName(const QString& code)
{
    // The whole code has to match, apart from case and surrounding spaces: " <name> " counts,
    // while a code with further text around the placeholder does not.
    for (const char16_t* name : {u"<Name>", u"<Vorname>", u"<Vornamen>", u"<Rufname>", u"<Name, Vorname>",
                                 u"<Name, Rufname>", u"<Vorname Name>", u"<Rufname Name>"})
        if (code.trimmed().compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

namespace Druckvorlagen
{
DruckListenVorlage AusTabelle(const EinfacheTabelle& tabelle)
{
    DruckListenVorlage vorlage;
    // The values in braces follow the order of the fields in Spalte, so a field added or moved
    // there has to be changed here too. The column pointers are used unchecked and must not be
    // null.
    for (const EinfacheSpaltePtr& spalte : tabelle.Spalten())
        vorlage.Spalten.append({std::max<qint64>(spalte->Breite, 1), static_cast<qint64>(spalte->Alignment()),
                                spalte->Ueberschrift, IstName(spalte->KursInfo)});
    vorlage.TabellenUeberschrift = tabelle.TabellenUeberschrift;
    vorlage.Schriftart = tabelle.Schriftart;
    vorlage.Schriftgroesse = tabelle.Schriftgroesse;
    vorlage.ReihenHoehe = tabelle.ReihenHoehe;
    vorlage.LinienVertikal = tabelle.LinienVertikal;
    vorlage.LinienHorizontal = tabelle.LinienHorizontal;
    return vorlage;
}
} // namespace Druckvorlagen

#include "settings/Textdaten.h"

#include <algorithm>

Textdaten::Textdaten(Datenstrom& strom, qint64 version)
{
    // Name length and text length (one byte in the oldest form). A module is
    // numbered by its stored position, so the students' texts, stored in the
    // same order, find it; one without a name takes its number with it.
    const qint64 mindestBytes = (version >= 1 && version <= 5) ? 2 : 3;
    Lesen(
        strom, mindestBytes,
        [version](Datenstrom& s, qint64 nummer) { return std::make_shared<TextBaustein>(nummer, s, version); }, true);
}

void Textdaten::Anfuegen(const TextBausteinPtr& baustein)
{
    if (!baustein)
        return;
    NummerierteSammlung::Anfuegen(baustein);
    neueID = std::max(neueID, baustein->ID + 1);
}

TextBausteinPtr Textdaten::ZeigeBausteinZurID(qint64 id) const
{
    for (const TextBausteinPtr& baustein : zElemente) {
        if (baustein->ID == id)
            return baustein;
    }
    return nullptr;
}

std::shared_ptr<Textdaten> Textdaten::Clone() const
{
    auto kopie = KopieDerElemente();
    kopie->neueID = neueID;
    return kopie;
}

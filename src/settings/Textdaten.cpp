#include "settings/Textdaten.h"

#include <algorithm>

TextBausteinPtr Textdaten::ZeigeBaustein(qint64 i) const
{
    return i >= 0 && i < zBausteine.size() ? zBausteine.at(i) : nullptr;
}

void Textdaten::Anfuegen(const TextBausteinPtr& baustein)
{
    zBausteine.append(baustein);
    neueID = std::max(neueID, baustein->ID + 1);
}

TextBausteinPtr Textdaten::ZeigeBausteinZurID(qint64 id) const
{
    for (const TextBausteinPtr& baustein : zBausteine) {
        if (baustein->ID == id)
            return baustein;
    }
    return nullptr;
}

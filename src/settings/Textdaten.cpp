#include "settings/Textdaten.h"

#include "core/Datenstrom.h"
#include "settings/Anzahllisten.h"

#include <algorithm>

Textdaten::Textdaten(Datenstrom& strom, qint64 version)
{
    // Name length and text length (one byte in the oldest form); a module
    // is numbered by its stored position, and one without a name is dropped.
    const qint64 mindestBytes = (version >= 1 && version <= 5) ? 2 : 3;
    Anzahllisten::Lesen(
        strom, mindestBytes,
        [version](Datenstrom& s, qint64 nummer) { return std::make_shared<TextBaustein>(nummer, s, version); },
        [this](const TextBausteinPtr& baustein) {
            if (!baustein->Bezeichnung.isEmpty())
                Anfuegen(baustein);
        });
}

bool Textdaten::Speichern(Datenstrom& strom) const
{
    return Anzahllisten::Schreiben(strom, zBausteine);
}

TextBausteinPtr Textdaten::ZeigeBaustein(qint64 i) const
{
    return i >= 0 && i < zBausteine.size() ? zBausteine.at(i) : nullptr;
}

QString Textdaten::Bezeichnung(qint64 i) const
{
    const TextBausteinPtr baustein = ZeigeBaustein(i);
    return baustein ? baustein->Bezeichnung : QString();
}

void Textdaten::Anfuegen(const TextBausteinPtr& baustein)
{
    if (!baustein)
        return;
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

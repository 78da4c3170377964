#include "settings/Textdaten.h"

#include "core/Datenstrom.h"

#include <algorithm>

Textdaten::Textdaten(Datenstrom& strom, qint64 version)
{
    const qint64 anzahl = strom.LeseInt16();
    // Name length and text length (one byte in the oldest form).
    const qint64 mindestBytes = (version >= 1 && version <= 5) ? 2 : 3;
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, mindestBytes))
        return;
    for (qint64 k = 1; k <= anzahl && strom.Ok(); ++k) {
        auto baustein = std::make_shared<TextBaustein>(k, strom, version);
        if (strom.Ok() && !baustein->Bezeichnung.isEmpty())
            Anfuegen(baustein);
    }
}

bool Textdaten::Speichern(Datenstrom& strom) const
{
    bool ok = strom.SchreibeInt16(zBausteine.size());
    for (qsizetype i = 0; ok && i < zBausteine.size(); ++i)
        ok = zBausteine.at(i)->Speichern(strom);
    return ok;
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

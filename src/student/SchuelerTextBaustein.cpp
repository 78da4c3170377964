/*
 * Reads and writes one student text block as a flag followed by a text, choosing the length prefix
 * on reading by format version, while writing knows only the 16-bit form.
 */
#include "student/SchuelerTextBaustein.h"

#include "core/Datenstrom.h"
#include "core/Dokumentformat.h"

namespace
{
// Versions 1 to 5 stored the text with a one-byte length, 6 on with a
// 16-bit one.
bool KurzeLaenge(qint64 version)
{
    return version >= 1 && version <= 5;
}

bool LangeLaenge(qint64 version)
{
    return version >= 6 && version <= Dokumentformat::Neueste;
}
} // namespace

SchuelerTextBaustein::SchuelerTextBaustein(qint64 id, bool vorhanden, const QString& text)
    : Vorhanden(vorhanden)
    , derText(text)
    , ID(id)
{
}

SchuelerTextBaustein::SchuelerTextBaustein(qint64 id, Datenstrom& strom, qint64 version)
    : ID(id)
{
    Vorhanden = strom.LeseBool();
    if (KurzeLaenge(version))
        derText = strom.LesePString();
    else if (LangeLaenge(version))
        derText = strom.LeseText16();
}

qint64 SchuelerTextBaustein::MindestBytes(qint64 version)
{
    // One byte for the flag plus the length prefix of an empty text: 2 for version 5, 3 for
    // version 6, and 1 outside both ranges, where the constructor reads no text.
    return 1 + (KurzeLaenge(version) ? 1 : LangeLaenge(version) ? 2 : 0);
}

void SchuelerTextBaustein::Speichern(Datenstrom& strom) const
{
    strom.SchreibeBool(Vorhanden);
    strom.SchreibeText16Gekuerzt(strom.Freitext(derText));
}

std::shared_ptr<SchuelerTextBaustein> SchuelerTextBaustein::Clone() const
{
    return std::make_shared<SchuelerTextBaustein>(ID, Vorhanden, derText);
}

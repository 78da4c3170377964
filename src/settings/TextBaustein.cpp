#include "settings/TextBaustein.h"

#include "core/Datenstrom.h"

TextBaustein::TextBaustein(qint64 id, const QString& bezeichnung, const QString& textValue)
    : Bezeichnung(bezeichnung)
    , TextValue(textValue)
    , ID(id)
{
}

TextBaustein::TextBaustein(qint64 id, Datenstrom& strom, qint64 version)
    : ID(id)
{
    Bezeichnung = strom.LesePString();
    if (version >= 1 && version <= 5)
        TextValue = strom.LesePString();
    else
        TextValue = strom.LeseText16();
}

TextBaustein::TextBaustein(qint64 id, Datenstrom& strom)
    : ID(id)
{
    Bezeichnung = strom.LesePString();
    TextValue = strom.LeseText16();
}

std::shared_ptr<TextBaustein> TextBaustein::Clone() const
{
    return std::make_shared<TextBaustein>(ID, Bezeichnung, TextValue);
}

bool TextBaustein::Speichern(Datenstrom& strom) const
{
    return strom.SchreibePStringGekuerzt(Bezeichnung) && strom.SchreibeText16Gekuerzt(TextValue);
}

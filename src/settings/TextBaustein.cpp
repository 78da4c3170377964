#include "settings/TextBaustein.h"

TextBaustein::TextBaustein(qint64 id, const QString& bezeichnung, const QString& textValue)
    : Bezeichnung(bezeichnung)
    , TextValue(textValue)
    , ID(id)
{
}

std::shared_ptr<TextBaustein> TextBaustein::Clone() const
{
    return std::make_shared<TextBaustein>(ID, Bezeichnung, TextValue);
}

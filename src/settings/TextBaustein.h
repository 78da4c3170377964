#pragma once

#include <QString>

#include <memory>

// One text module of the document: a named text that forms, list templates
// and exports insert by its name. For an individual module the text is each
// student's default; a student's own text replaces it. The identifier numbers
// the module within its collection while the document is open.
class TextBaustein
{
public:
    TextBaustein(qint64 id, const QString& bezeichnung, const QString& textValue);
    virtual ~TextBaustein() = default;

    virtual std::shared_ptr<TextBaustein> Clone() const;

    QString Bezeichnung;
    QString TextValue;
    qint64 ID = 0;
};

using TextBausteinPtr = std::shared_ptr<TextBaustein>;

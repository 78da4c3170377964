#pragma once

#include "settings/Feldgrenzen.h"

#include <QValidator>

// Refuses input that would make a field's text longer than the stored
// record's byte limit (UTF-8), so nothing is cut silently on save.
class Bytegrenze : public QValidator
{
public:
    Bytegrenze(qint64 maxBytes, QObject* parent)
        : QValidator(parent)
        , zMax(maxBytes)
    {
    }
    State validate(QString& text, int&) const override
    {
        return Feldgrenzen::Passt(text, zMax) ? Acceptable : Invalid;
    }

private:
    qint64 zMax;
};

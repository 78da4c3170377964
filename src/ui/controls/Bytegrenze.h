#pragma once

#include <QValidator>
#include <QtGlobal>

class QLineEdit;

// Holds a line edit's text within a number of UTF-8 bytes, the measure of
// the document file's text fields: a character limit would let umlauts pass
// it. An input that would go beyond is refused, and the field, given as
// the validator's parent, says why.
class Bytegrenze : public QValidator
{
public:
    Bytegrenze(qint64 hoechstens, QObject* eltern);

    // Gives the field a limit of its own, with the field as its parent.
    static void Setzen(QLineEdit& feld, qint64 hoechstens);

    State validate(QString& eingabe, int& position) const override;

private:
    qint64 zHoechstens;
};

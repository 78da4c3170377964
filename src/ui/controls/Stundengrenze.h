#pragma once

#include <QValidator>

class QLineEdit;

// Holds a line edit's hours of absence to what the student's record stores:
// its text is read as every input reads typed hours (Feldgrenzen::
// GetippteStunden). A key or a paste that would make it no hours (a letter,
// a comma, a sign) or hours the record cannot hold is refused, and the
// field, given as the validator's parent, says why.
class Stundengrenze : public QValidator
{
public:
    explicit Stundengrenze(QObject* eltern);

    // Gives the field a limit of its own, with the field as its parent.
    static void Setzen(QLineEdit& feld);
    // Whether the text is hours the record can keep; an empty text is 0.
    static bool Nimmt(const QString& text);

    State validate(QString& eingabe, int& position) const override;
};

#pragma once

#include <QValidator>

class QLineEdit;

// Holds a line edit's hours of absence within what the student's record
// stores (Feldgrenzen::Stunden): the field's number is its leading digits,
// after blanks and a sign, as the fields read it. A key or a paste that would
// make it negative or too large is refused, and the field, given as the
// validator's parent, says why.
class Stundengrenze : public QValidator
{
public:
    explicit Stundengrenze(QObject* eltern);

    // Gives the field a limit of its own, with the field as its parent.
    static void Setzen(QLineEdit& feld);
    // Whether the leading number of the text is hours the record can keep;
    // a text without digits is 0.
    static bool Nimmt(const QString& text);

    State validate(QString& eingabe, int& position) const override;
};

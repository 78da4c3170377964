#pragma once

#include <QString>
#include <QValidator>
#include <QtGlobal>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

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
    // Gives a text area the same limit on its plain text. A text area has no
    // validator: a typed character that does not fit is refused before it
    // reaches the text, and what any other change (pasting, dropping, a
    // replacement of the spell check) puts in beyond the limit is taken out
    // again at once, as one step of the undo history with the change: of a
    // pasted text the area keeps the beginning that fits, with the cursor
    // behind it. The beep sounds and the area says why, as a line edit does.
    static void Setzen(QTextEdit& bereich, qint64 hoechstens);
    static void Setzen(QPlainTextEdit& bereich, qint64 hoechstens);

    // What a field says when it refuses an input.
    static QString Grund(qint64 hoechstens);

    State validate(QString& eingabe, int& position) const override;

private:
    qint64 zHoechstens;
};

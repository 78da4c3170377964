#pragma once

#include <QString>
#include <QValidator>
#include <QtGlobal>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

// Holds a line edit's text within a number of UTF-8 bytes, the measure of
// the document file's text fields: a character limit would let umlauts pass
// it. An input that would go beyond is refused, and the field, given as
// the validator's parent, says why.
class Bytegrenze : public QValidator
{
public:
    Bytegrenze(qint64 hoechstens, QObject* eltern);

    // What the owner of a text area tells the area's limit; either may stay
    // empty.
    struct Besitzer
    {
        // True while the owner puts a text of its own into the area (its
        // record's text, a default): the limit takes that text as it is.
        std::function<bool()> Fuellt;
        // Called after each change of the text once the limit has looked at
        // it, with the text as the area keeps it; a change that keeps nothing
        // of its input calls nothing. The owner takes the text from here: the
        // area's textChanged comes before the limit has looked at a change.
        std::function<void()> Genommen;
    };

    // Gives the field a limit of its own, with the field as its parent.
    static void Setzen(QLineEdit& feld, qint64 hoechstens);
    // Gives a text area the same limit on its plain text. A text area has no
    // validator: a typed character that does not fit is refused before it
    // reaches the text, and what any other change (pasting, dropping, a
    // replacement of the spell check) puts in beyond the limit is taken out
    // again at once, as one step of the undo history with the change: of a
    // pasted text the area keeps the beginning that fits, with the cursor
    // behind it. The beep sounds and the area says why, as a line edit does.
    // A text the owner puts in longer than the limit (one an import or
    // another program left in the record) is shown whole, as the record holds
    // it: deleting from it is kept, but nothing is added until it fits.
    static void Setzen(QTextEdit& bereich, qint64 hoechstens, Besitzer besitzer = {});
    static void Setzen(QPlainTextEdit& bereich, qint64 hoechstens, Besitzer besitzer = {});

    // What a field says when it refuses an input.
    static QString Grund(qint64 hoechstens);
    // How a limited field refuses an input: a shown field says why (a
    // hidden one is filled by the program alone).
    static void GrundZeigen(QWidget& feld, const QString& grund);

    State validate(QString& eingabe, int& position) const override;

private:
    qint64 zHoechstens;
};

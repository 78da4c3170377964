#pragma once

#include <QValidator>
#include <QtGlobal>

class QLineEdit;

// Holds a line edit's text within the bytes that a field of the exchange
// files shared with the light edition and the grade-entry program keeps of
// it once scrambled: the scrambler shifts each character the further the
// later it stands, so plain letters towards the end of a text become
// characters of two UTF-8 bytes, and a text that fits plain may not fit
// scrambled. The formats are the other programs' and stay as they are. An
// input that would go beyond is refused, and the field, given as the
// validator's parent, says why.
class Chiffregrenze : public QValidator
{
public:
    // With getrimmt the text is measured as its writer takes it, without
    // the blanks before and after it.
    Chiffregrenze(qint64 hoechstens, bool getrimmt, QObject* eltern);

    // Gives the field a limit of its own, with the field as its parent.
    static void Setzen(QLineEdit& feld, qint64 hoechstens, bool getrimmt = false);

    State validate(QString& eingabe, int& position) const override;
    // The reason a refusing field shows.
    static QString Meldung(qint64 hoechstens);

private:
    qint64 zHoechstens;
    bool zGetrimmt;
};

#pragma once

#include <QString>

// The application's password keeper and the scrambler of text fields in the
// exchange files shared with the teachers' grade-entry program and the light
// edition. The scrambling keeps such fields (a grade file's password, mail
// access data, students' names) from being readable as plain text; it is no
// encryption and uses no key beyond the fixed start value, which the programs
// on the other side of these files apply in the same way.
class Security
{
public:
    Security() = default;
    virtual ~Security() = default;
    Security(const Security&) = delete;
    Security& operator=(const Security&) = delete;

    // Shifts the code of every character, the first by Startwert, each
    // following one by one more. The result has as many characters as the text.
    virtual QString Chiffre(const QString& text) const;
    // The inverse: DeChiffre(Chiffre(t)) == t for every text t.
    virtual QString DeChiffre(const QString& text) const;

    // The shift of the first character.
    static constexpr qint64 Startwert = 7;

private:
    // Shifts every character by Startwert + its position, times the sign.
    static QString Verschiebe(const QString& text, qint64 vorzeichen);
};

#pragma once

#include <QString>

// The application's password keeper and the scrambler of text fields in the
// exchange files shared with the teachers' grade-entry program and the light
// edition. The scrambling keeps such fields (a grade file's password, mail
// access data, students' names) from being readable as plain text; it is no
// encryption and uses no key beyond the fixed start value, which the programs
// on the other side of these files apply in the same way.
//
// The keeper holds the hash of the open document's password (the empty text
// for none), hashes typed passwords and compares them. It belongs to the
// application and outlives every document. Stored form of a new hash:
// "pbkdf2-sha256$<iterations>$<salt>$<hash>", PBKDF2 with HMAC-SHA-256 over
// the password's UTF-8 bytes, a random 16-byte salt and a 32-byte result,
// salt and result in Base64. Documents of older program versions carry an
// unsalted MD5 form (four groups of eight upper-case hexadecimal digits
// joined by "-"); it is still accepted, and a document opened with it is
// saved with the new form.
class Security
{
public:
    Security() = default;
    virtual ~Security() = default;
    Security(const Security&) = delete;
    Security& operator=(const Security&) = delete;

    // The one keeper of the application, held by the base settings.
    static Security& Instanz();

    // Shifts the code of every character, the first by Startwert, each
    // following one by one more. The result has as many characters as the text.
    virtual QString Chiffre(const QString& text) const;
    // The inverse: DeChiffre(Chiffre(t)) == t for every text t.
    virtual QString DeChiffre(const QString& text) const;

    // The shift of the first character.
    static constexpr qint64 Startwert = 7;

    // Keeps the given text as the hash (empty: no password).
    void PasswortMerken(const QString& hash);
    // Keeps a new salted hash of the password; the empty text for an empty one.
    void PasswortNeu(const QString& passwort);
    QString PasswortZeigen() const { return zPasswort; }
    // True when the password does not match the kept hash.
    bool PasswortFalsch(const QString& passwort) const;
    // True when the password does not match the given hash. An empty password
    // matches only the empty hash.
    static bool PasswortFalsch(const QString& hash, const QString& passwort);

    // The salted, slow hash of a password in the stored form above.
    static QString Hash(const QString& passwort);
    // The unsalted form of older documents.
    static QString HexIt(const QString& text);
    // True when the hash is in the older, unsalted form.
    static bool IstAltesFormat(const QString& hash);
    // True when a stored hash has a form this program writes: the older,
    // unsalted form, or the salted form with the program's own iteration count.
    // Any other count is refused, so that a hostile document cannot make each
    // typed password cost seconds.
    static bool HashLesbar(const QString& hash);

    static constexpr int kIterationen = 100000;

private:
    QString zPasswort;

    // Shifts every character by Startwert + its position, times the sign.
    static QString Verschiebe(const QString& text, qint64 vorzeichen);
};

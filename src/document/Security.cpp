#include "document/Security.h"

#include "document/BasisEinstellungen.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace
{
// The shift runs over the Unicode scalar values only: the surrogate codes
// U+D800 to U+DFFF are no characters and are stepped over, and the shift wraps
// from U+10FFFF back to U+0000. For every character whose plainly shifted code
// is a character, this is the plain shift the exchanging programs apply, as
// long as the shift stays below the width of the surrogate block (texts of up
// to 2000 characters; the scrambled fields hold at most 255 bytes); the rest, for which a plain shift gives no character, still gets a
// character, so any text, a damaged one from a file included, scrambles and
// unscrambles without loss.
constexpr qint64 SurrogatAnfang = 0xD800;
constexpr qint64 SurrogatBreite = 0x800;
constexpr qint64 Zeichenzahl = 0x110000 - SurrogatBreite;

qint64 Stelle(char32_t zeichen)
{
    const qint64 c = zeichen;
    return c < SurrogatAnfang ? c : c - SurrogatBreite;
}

char32_t Zeichen(qint64 stelle)
{
    return static_cast<char32_t>(stelle < SurrogatAnfang ? stelle : stelle + SurrogatBreite);
}
} // namespace

QString Security::Chiffre(const QString& text) const
{
    return Verschiebe(text, 1);
}

QString Security::DeChiffre(const QString& text) const
{
    return Verschiebe(text, -1);
}

QString Security::Verschiebe(const QString& text, qint64 vorzeichen)
{
    // A lone surrogate in the text (no character) arrives here as U+FFFD.
    const QList<uint> zeichen = text.toUcs4();
    QString ergebnis;
    ergebnis.reserve(text.size());
    qint64 verschiebung = Startwert;
    for (uint c : zeichen) {
        qint64 stelle = (Stelle(c) + vorzeichen * verschiebung) % Zeichenzahl;
        if (stelle < 0)
            stelle += Zeichenzahl;
        const char32_t neu = Zeichen(stelle);
        ergebnis.append(QString::fromUcs4(&neu, 1));
        ++verschiebung;
    }
    return ergebnis;
}

namespace
{
const QString kPraefix = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// PBKDF2 (RFC 8018) with HMAC-SHA-256, for at most one output block.
QByteArray Pbkdf2(const QByteArray& passwort, const QByteArray& salt, qint64 iterationen)
{
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, passwort);
    QByteArray block = salt;
    block.append(char(0)).append(char(0)).append(char(0)).append(char(1));
    hmac.addData(block);
    QByteArray u = hmac.result();
    QByteArray ergebnis = u;
    for (qint64 i = 1; i < iterationen; ++i) {
        hmac.reset();
        hmac.addData(u);
        u = hmac.result();
        for (int j = 0; j < ergebnis.size(); ++j)
            ergebnis[j] = char(ergebnis[j] ^ u[j]);
    }
    return ergebnis.left(kHashBytes);
}

// Compares without an early exit, so the time taken tells nothing.
bool GleichKonstant(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char unterschied = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
    return unterschied == 0;
}

struct NeuerHash
{
    QByteArray Salt;
    QByteArray Erwartet;
};

// The parts of a hash in the salted form; false unless it has exactly the
// form Security::Hash writes, with the program's iteration count.
bool Zerlegen(const QString& hash, NeuerHash& teileAus)
{
    const QStringList teile = hash.split(QLatin1Char('$'));
    if (teile.size() != 4 || teile.at(0) != kPraefix)
        return false;
    if (teile.at(1) != QString::number(Security::kIterationen))
        return false;
    teileAus.Salt = QByteArray::fromBase64(teile.at(2).toLatin1());
    teileAus.Erwartet = QByteArray::fromBase64(teile.at(3).toLatin1());
    return teileAus.Salt.size() == kSaltBytes && teileAus.Erwartet.size() == kHashBytes;
}

bool PasstNeuesFormat(const QString& hash, const QString& passwort)
{
    NeuerHash teile;
    if (!Zerlegen(hash, teile))
        return false;
    return GleichKonstant(Pbkdf2(passwort.toUtf8(), teile.Salt, Security::kIterationen), teile.Erwartet);
}
} // namespace

Security& Security::Instanz()
{
    // The base settings create the keeper when the application opens.
    if (!BasisEinstellungen::sicherheit)
        BasisEinstellungen::sicherheit = std::make_shared<Security>();
    return *BasisEinstellungen::sicherheit;
}

void Security::PasswortMerken(const QString& hash)
{
    zPasswort = hash;
}

void Security::PasswortNeu(const QString& passwort)
{
    zPasswort = passwort.isEmpty() ? QString() : Hash(passwort);
}

bool Security::PasswortFalsch(const QString& passwort) const
{
    return PasswortFalsch(zPasswort, passwort);
}

bool Security::PasswortFalsch(const QString& hash, const QString& passwort)
{
    if (passwort.isEmpty())
        return !hash.isEmpty();
    if (hash.isEmpty())
        return true;
    if (IstAltesFormat(hash))
        return HexIt(passwort) != hash;
    return !PasstNeuesFormat(hash, passwort);
}

QString Security::Hash(const QString& passwort)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    const QByteArray hash = Pbkdf2(passwort.toUtf8(), salt, kIterationen);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kPraefix)
        .arg(kIterationen)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

QString Security::HexIt(const QString& text)
{
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5);
    QString ergebnis;
    for (int i = 0; i < digest.size(); ++i) {
        ergebnis += QStringLiteral("%1").arg(static_cast<unsigned char>(digest[i]), 2, 16, QLatin1Char('0')).toUpper();
        if ((i + 1) % 4 == 0 && i + 1 < digest.size())
            ergebnis += QLatin1Char('-');
    }
    return ergebnis;
}

bool Security::IstAltesFormat(const QString& hash)
{
    return !hash.startsWith(kPraefix + QLatin1Char('$'));
}

bool Security::HashLesbar(const QString& hash)
{
    if (hash.isEmpty() || IstAltesFormat(hash))
        return true;
    NeuerHash teile;
    return Zerlegen(hash, teile);
}

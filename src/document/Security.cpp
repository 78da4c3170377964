#include "document/Security.h"

#include <QList>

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

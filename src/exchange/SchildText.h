#pragma once

#include "core/TextKodierung.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// A text of a SchILD file as it was read: its bytes, together with the byte
// order of the file's 16-bit text where the file is one (as
// Datensatztrenner::Textbreite tells it: 0 8-bit, 1 little-endian, 2
// big-endian). The bytes are interpreted only when the text is shown or taken
// over, in the encoding that the user chose.
class SchildText
{
public:
    SchildText() = default;
    SchildText(QByteArray bytes, int breite);

    const QByteArray& Bytes() const { return zBytes; }
    int Breite() const { return zBreite; }
    bool Leer() const { return zBytes.isEmpty(); }

    // The text in that encoding. The plain "UTF16" choice reads a 16-bit file
    // in the byte order found in it (its mark, or the zero bytes of its
    // characters), since the marks were taken off with the line breaks.
    QString Lesen(TextEncoding kodierung) const;
    // The text as read, independent of the chosen encoding: 16-bit text in its
    // byte order, other bytes as UTF-8 where they are valid UTF-8, else one
    // character per byte (Latin-1). Used for comparisons and the year groups.
    QString Roh() const;
    // Equality without regard to letter case, on the texts as read.
    bool GleichOhneGross(const SchildText& anderer) const;
    // The case-folded readings under which GleichOhneGross compares this
    // text: two texts it holds equal share one of them, so they can key an
    // index whose entries are then checked with GleichOhneGross.
    QStringList Schluessel() const;

    // The fields of one line, split at every "|": no quoting, no escape,
    // nothing trimmed; an empty line has no field.
    static QList<SchildText> Felder(const QByteArray& zeile, int breite);
    // The field of that number (counted from 1); an empty text beyond the
    // line's last field.
    static SchildText Feld(const QList<SchildText>& felder, qint64 nummer);

private:
    QByteArray zBytes;
    int zBreite = 0;
};

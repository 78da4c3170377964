/*
 * Builds records as raw bytes from a few field helpers that append to a given array, while each
 * record function returns an array of its own. Fields carry no tags or separators, so the order of
 * the calls is the layout, and swapping two calls shifts everything a reader takes after them. The
 * fixture for grade systems feeds such bytes to a Datenstrom and constructs its objects from that.
 */
#pragma once

// A small writer of the rule file's record layouts for the grade, range and
// display tests. It writes the bytes by hand, independently of the records'
// own writers, so that a round trip compares two separate encodings.

#include <QByteArray>
#include <QString>

#include <initializer_list>

namespace NotenBytes
{
inline void Int16(QByteArray& b, int wert)
{
    // The unsigned type keeps the shift free of sign bits: 258 becomes 01 02 and -1 becomes FF FF.
    // Values beyond 16 bits lose their upper part.
    const auto w = static_cast<quint16>(static_cast<qint16>(wert));
    b.append(static_cast<char>(w >> 8));
    b.append(static_cast<char>(w & 0xFF));
}

inline void Bool(QByteArray& b, bool wert)
{
    b.append(static_cast<char>(wert ? 1 : 0));
}

inline void PString(QByteArray& b, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // Counts UTF-8 bytes, not characters: "ungenügend" has 10 characters but length 11. The text
    // must fit into 255 bytes, as the length has a single byte.
    b.append(static_cast<char>(static_cast<quint8>(utf8.size())));
    b.append(utf8);
}

inline void Text16(QByteArray& b, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    Int16(b, static_cast<int>(utf8.size()));
    b.append(utf8);
}

// A set in its stored form; the text is given with its enclosing commas.
inline void Set(QByteArray& b, const QString& text)
{
    Text16(b, text);
}

struct NoteDaten
{
    // Callers fill this by position, so the order of the members matters. punkte is text, which
    // preserves leading zeros such as "09".
    QString kuerzel;
    QString bezeichnung;
    QString punkte;
    int wert;
};

inline QByteArray Note(const NoteDaten& n)
{
    QByteArray b;
    PString(b, n.kuerzel);
    PString(b, n.bezeichnung);
    PString(b, n.punkte);
    Int16(b, n.wert);
    return b;
}

inline QByteArray Notensystem(int id, const QString& name, std::initializer_list<NoteDaten> noten)
{
    QByteArray b;
    Int16(b, id);
    PString(b, name);
    // Stores the last index instead of the count: six grades give 5, an empty list gives -1.
    Int16(b, static_cast<int>(noten.size()) - 1);
    for (const NoteDaten& n : noten)
        b.append(Note(n));
    return b;
}

inline QByteArray Notenbereich(const QString& note, int unten, int oben)
{
    QByteArray b;
    PString(b, note);
    Int16(b, unten);
    Int16(b, oben);
    return b;
}

inline QByteArray GeRBereich(const QString& faecher, int vonMin, int bis, const QString& halbjahre, int grenze,
                             const QString& ger)
{
    QByteArray b;
    Set(b, faecher);
    Int16(b, vonMin);
    Int16(b, bis);
    Set(b, halbjahre);
    Int16(b, grenze);
    Text16(b, ger);
    return b;
}

struct DarstellungDaten
{
    int id = 0;
    QString bezeichnung;
    bool fachMarkierung = false;
    bool fachDarstellen = false;
    bool fachZeichenAnzeigen = false;
    QString fachZeichen;
    bool kurseDarstellen = false;
    bool kursZeichenAnzeigen = false;
    QString kursZeichen;
    bool fett = false;
    bool geklammert = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool farbeAnzeigen = false;
    // Each channel is written as a two-byte number, so the default 255 becomes 00 FF.
    int rot = 255, gruen = 255, blau = 255;
};

inline QByteArray MarkDarstellung(const DarstellungDaten& d)
{
    QByteArray b;
    Int16(b, d.id);
    PString(b, d.bezeichnung);
    Bool(b, d.fachMarkierung);
    Bool(b, d.fachDarstellen);
    Bool(b, d.fachZeichenAnzeigen);
    PString(b, d.fachZeichen);
    Bool(b, d.kurseDarstellen);
    Bool(b, d.kursZeichenAnzeigen);
    PString(b, d.kursZeichen);
    Bool(b, d.fett);
    Bool(b, d.geklammert);
    Bool(b, d.kursiv);
    Bool(b, d.unterstrichen);
    Bool(b, d.farbeAnzeigen);
    Int16(b, d.rot);
    Int16(b, d.gruen);
    Int16(b, d.blau);
    return b;
}
} // namespace NotenBytes

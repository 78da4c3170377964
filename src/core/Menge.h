#pragma once

#include <QString>

#include <memory>

class Datenstrom;

// An ordered set of short texts, held as one text: every element is followed
// by a comma and the first one is preceded by one (",12,7,"; the empty set is
// ","). That text is the set's whole state and its stored and handed-out form.
//
// Elements inserted one by one are trimmed and occur once; a list set as a
// whole is taken as it is. Membership and removal look for the element with
// its two enclosing commas, so 7 is never found inside 17; they ignore letter
// case, as text equality does throughout the program.
//
// Every operation reads the text in one pass, with views into it: no element
// is copied on the way, and operations on two sets gather their result before
// the text is set once. The operations stay virtual for derived sets; the
// set operations work on the texts of both sets directly.
class Menge
{
public:
    Menge();
    explicit Menge(const QString& text);
    // Reads a set in its stored form; version 1 has a one-byte length, every
    // other version a signed 16-bit one. A damaged length fails the stream and
    // leaves the empty set.
    Menge(Datenstrom& strom, qint64 version);
    virtual ~Menge() = default;

    Menge(const Menge&) = default;
    Menge& operator=(const Menge&) = default;

    virtual void Einfuegen(const QString& element);
    virtual bool Enthalten(const QString& element) const;
    virtual std::shared_ptr<Menge> Clone() const;
    virtual qint64 Anzahl() const;
    virtual void Setzen(const QString& text);
    virtual QString Element(qint64 i) const;
    virtual bool Leer() const;
    virtual void Entnehmen(const QString& element);
    virtual void MengeEntnehmen(const Menge& m);
    virtual void Schnitt(const Menge& m);
    virtual void MengeEinfuegen(const Menge& m);
    virtual void Leeren();
    virtual void Einfuegen(qint64 n);
    virtual bool Enthalten(qint64 n) const;
    virtual void Entnehmen(qint64 n);
    // Writes the stored form: signed 16-bit byte length, then the UTF-8 text.
    // A text beyond 32767 bytes is refused (the stream fails), never cut.
    virtual bool Speichern(Datenstrom& strom) const;
    virtual QString Ausgeben() const;

    // Trims the whole text and adds the enclosing commas where missing.
    static QString Normalisiert(const QString& text);

protected:
    QString zElemente;
};

using MengePtr = std::shared_ptr<Menge>;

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
//
// A set of more than a few elements keeps a directory beside its text: where
// each element begins, and its elements by their letters with case folded as
// membership folds it. It is built once the set has been asked a few times
// since its last change, kept up to date while elements are added at the end
// and dropped at every other change of the text, so membership, element i and
// insertion of a new element take constant time however large the set is,
// and a set changed between its questions is searched in its text as before.
// The directory is built inside const operations: a set is read by one thread
// at a time.
class Menge
{
public:
    Menge();
    explicit Menge(const QString& text);
    // Reads a set in its stored form; version 1 has a one-byte length, every
    // other version a signed 16-bit one. A damaged length fails the stream and
    // leaves the empty set.
    Menge(Datenstrom& strom, qint64 version);
    virtual ~Menge();

    // A copy takes the text; it builds its own directory when it needs one.
    Menge(const Menge& andere);
    Menge& operator=(const Menge& andere);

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
    // The text as it stands.
    const QString& Text() const { return zElemente; }
    // Every change of the text other than adding at the end goes through
    // here: it drops the directory.
    void SetzeText(QString text);

private:
    struct Verzeichnis;

    // Adds an element (trimmed, without a comma of its own) at the end and
    // enters it in the directory when there is one.
    void Anhaengen(QStringView element);
    // The directory, built now if the set is large enough to need one;
    // nullptr for a small set, which is searched in its text.
    const Verzeichnis* Register() const;
    // Where the first element equal to gesucht (a text without commas,
    // letter case ignored) begins in the text; -1 when there is none.
    qsizetype Beginn(QStringView gesucht) const;
    // The same for the decimal text of a number, compared exactly.
    qsizetype ZahlBeginn(qint64 n) const;

    QString zElemente;
    mutable std::unique_ptr<Verzeichnis> zVerzeichnis;
};

using MengePtr = std::shared_ptr<Menge>;

#pragma once

#include <QStringView>
#include <QVarLengthArray>

#include <unordered_set>

// The text form of a set read in one pass: the elements are the pieces
// between the commas of ",a,b,", handed out as views into the text. A match
// ignores letter case exactly as a search of the element enclosed in commas
// ignores it: the element must equal a piece of the text, character for
// character after folding, and no character folds to or from a comma.
namespace MengeText
{
// Calls f(element) for every element in order, as long as f returns false;
// true when f stopped the walk.
template <typename F>
bool JedesElement(QStringView text, F&& f)
{
    const char16_t* zeichen = text.utf16();
    const qsizetype n = text.size();
    // The text begins with a comma; every element ends at the next one.
    qsizetype anfang = 1;
    for (qsizetype p = 1; p < n; ++p) {
        if (zeichen[p] == u',') {
            if (f(text.sliced(anfang, p - anfang)))
                return true;
            anfang = p + 1;
        }
    }
    return false;
}

inline char16_t Klein(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

// Equal with letter case ignored. Texts of ASCII only compare by folding A-Z
// to a-z; a character beyond ASCII hands the comparison to the Unicode tables.
inline bool Gleich(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    const char16_t* x = a.utf16();
    const char16_t* y = b.utf16();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if ((x[i] | y[i]) >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        if (Klein(x[i]) != Klein(y[i]))
            return false;
    }
    return true;
}

inline bool NurAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Elements gathered for membership questions, compared as Gleich compares.
// Few elements are searched in order; once there are many and all of them are
// ASCII, a hash of their folded letters answers ASCII questions directly. The
// views must outlive the directory.
class Verzeichnis
{
public:
    void Hinzufuegen(QStringView element)
    {
        zListe.append(element);
        if (!zAscii)
            return;
        if (!NurAscii(element)) {
            zAscii = false;
            zHash.clear();
            return;
        }
        if (!zHash.empty())
            zHash.insert(element);
        else if (zListe.size() > kGrenze)
            zHash.insert(zListe.begin(), zListe.end());
    }

    bool Enthaelt(QStringView element) const
    {
        if (!zHash.empty() && NurAscii(element))
            return zHash.find(element) != zHash.end();
        for (QStringView e : zListe) {
            if (Gleich(e, element))
                return true;
        }
        return false;
    }

private:
    struct Streuung
    {
        size_t operator()(QStringView text) const
        {
            size_t h = 14695981039346656037ull;
            for (QChar c : text)
                h = (h ^ Klein(c.unicode())) * 1099511628211ull;
            return h;
        }
    };
    struct AsciiGleich
    {
        bool operator()(QStringView a, QStringView b) const { return Gleich(a, b); }
    };

    static constexpr qsizetype kGrenze = 24;
    QVarLengthArray<QStringView, 32> zListe;
    std::unordered_set<QStringView, Streuung, AsciiGleich> zHash;
    bool zAscii = true;
};

// A directory of the elements of a set's text.
inline void Verzeichnen(Verzeichnis& verzeichnis, QStringView text)
{
    JedesElement(text, [&verzeichnis](QStringView e) {
        verzeichnis.Hinzufuegen(e);
        return false;
    });
}
} // namespace MengeText

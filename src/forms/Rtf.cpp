/*
 * Converts styled text to RTF and back. The writer goes over the runs twice: first it encodes
 * their text and collects the fonts and colours in use, then it writes the tables and the groups
 * that refer to them by index. The reader walks the bytes once with a stack of groups; control
 * words change the top group or the document state, and characters go to the text or to the font
 * table. Font and colour numbers are looked up when text is appended, so the tables have to come
 * before the text that uses them.
 */
#include "forms/Rtf.h"

#include "core/TextKodierung.h"
#include "forms/TextMitStil.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <map>
#include <vector>

namespace
{
// --- Writing ---

// A text as RTF characters: ASCII as it is, the three special characters
// escaped, a tab as \tab, everything else as \uN with "?" for readers that
// do not know \u. Other control characters are dropped.
void SchreibeZeichen(QByteArray& aus, const QString& text, bool schriftname)
{
    for (const QChar zeichen : text) {
        const char16_t c = zeichen.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            aus += '\\';
            aus += static_cast<char>(c);
        } else if (c == u'\t') {
            // The space ends the control word and is swallowed on reading; without it a following
            // letter would become part of the word.
            aus += "\\tab ";
        } else if (c == u';' && schriftname) {
            // A plain semicolon would end the font table entry. As a hex escape it reaches the
            // name through Byte, past the delimiter test in Zeichenlesen.
            aus += "\\'3b";
        } else if (c < 0x20) {
            continue;
        } else if (c < 0x80) {
            aus += static_cast<char>(c);
        } else {
            aus += "\\u";
            aus += QByteArray::number(static_cast<qint16>(c));
            aus += '?';
        }
    }
}

QByteArray Ausrichtungswort(Absatzausrichtung ausrichtung)
{
    switch (ausrichtung) {
    case Absatzausrichtung::Links: return "\\ql";
    case Absatzausrichtung::Zentriert: return "\\qc";
    case Absatzausrichtung::Rechts: return "\\qr";
    // No word is needed, because the \pard in front already sets the default alignment.
    case Absatzausrichtung::Standard: break;
    }
    return {};
}

// A font name as the table holds it: without control characters and without
// surrounding spaces, as the reader takes names back.
QString Schriftname(const QString& name)
{
    // Tabs stay, since SchreibeZeichen can write them. Both passes of Schreibe must use this
    // cleaned form, or indexOf would not find the name in the table.
    QString sauber;
    for (const QChar zeichen : name)
        if (zeichen.unicode() >= 0x20 || zeichen == QLatin1Char('\t'))
            sauber += zeichen;
    return sauber.trimmed();
}

// An invalid colour counts as black. With alpha fixed at 255, table lookups compare red, green and
// blue alone.
QRgb Rgb(const QColor& farbe)
{
    return farbe.isValid() ? (farbe.rgb() | 0xff000000u) : qRgb(0, 0, 0);
}

// --- Reading ---

enum class Ziel { Text, Ueberspringen, Schrifttabelle, Farbtabelle };

// The character attributes a group passes on to its inner groups. The initial values are also what
// \plain returns to: 24 half-points are 12 points, and colour 0 ends up as black.
struct Zeichenstil
{
    qint64 Schrift = -1; // -1: the default font of \deff
    qint64 Halbpunkte = 24;
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    qint64 Farbe = 0;
};

// The state that "{" copies and "}" drops. Anything that must outlast a closing brace, such as the
// paragraph alignment, is kept in Leser instead.
struct Gruppe
{
    Zeichenstil Stil;
    Ziel Art = Ziel::Text;
    qint64 Uc = 1;
};

// Nesting deeper than this ends the text: no word processor writes it, and
// it would only cost memory.
constexpr size_t MaxTiefe = 1000;

bool IstBuchstabe(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// Returns -1 for anything but a hex digit, so callers have to test before combining two digits.
int Hexwert(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Destinations whose content is not part of the text.
bool IstUebersprungenesZiel(const QByteArray& wort)
{
    static const QList<QByteArray> ziele {
        "info",         "stylesheet",        "pict",     "header",    "headerl",  "headerr",   "headerf",
        "footer",       "footerl",           "footerr",  "footerf",   "footnote", "object",    "fldinst",
        "listtable",    "listoverridetable", "rsidtbl",  "revtbl",    "filetbl",  "themedata", "colorschememapping",
        "latentstyles", "datastore",         "xmlnstbl", "generator", "pntext",   "pntxta",    "pntxtb",
        "pn",           "nonshppict",        "shp",      "shpinst",   "mmathPr",  "userprops", "docvar",
        "template",     "annotation",        "atnid",    "atnauthor", "private",  "xe",        "tc",
        "txe",          "bkmkstart",         "bkmkend",  "pgdsctbl",
    };
    // The comparison is exact and case-sensitive, as RTF control words are.
    return ziele.contains(wort);
}

// Reads one document and is then used up, since position, stack and collected runs are not reset.
// It keeps a reference to the bytes, so these must outlive it.
class Leser
{
public:
    explicit Leser(const QByteArray& daten)
        : zDaten(daten)
    {
        // This base group is not part of the document. It stays on the stack to the end, so Oben()
        // has a group even before the first "{".
        zStapel.push_back(Gruppe {});
    }

    TextMitStil Lies()
    {
        while (!zEnde && zPos < zDaten.size())
            Schritt();
        // A last paragraph without a closing \par has not entered its alignment yet. "a\par b"
        // gives one entry at \par and one here; "a\par" gives just the one.
        if (!zZeilenendeOffen)
            zAbsaetze.push_back(zAusrichtung);
        TextMitStil text;
        for (const Stilrun& run : zRuns)
            text.TextAnfuegen(run.Text, run.Schrift, run.Groesse, run.Fett, run.Kursiv, run.Unterstrichen, run.Farbe);
        // Alignments come after the runs because they are set by paragraph number in the assembled
        // text.
        for (size_t i = 0; i < zAbsaetze.size(); ++i)
            text.SetzeAusrichtung(static_cast<qint64>(i), zAbsaetze[i]);
        return text;
    }

private:
    Gruppe& Oben() { return zStapel.back(); }

    // Handles one unit of input: a brace, a control sequence, a line break or a character. Each
    // branch moves zPos forward or sets zEnde, which is what ends the loop in Lies.
    void Schritt()
    {
        const char c = zDaten[zPos];
        if (c == '{') {
            ++zPos;
            if (zStapel.size() >= MaxTiefe) {
                zEnde = true;
                return;
            }
            zStapel.push_back(zStapel.back());
            zUeberspringen = 0;
        } else if (c == '}') {
            ++zPos;
            GruppeSchliessen();
        } else if (c == '\\') {
            ++zPos;
            Steuerung();
        } else if (c == '\r' || c == '\n') {
            // Bare line breaks only fold the RTF source and carry no text.
            ++zPos;
        } else {
            Zeichenlesen();
        }
    }

    void GruppeSchliessen()
    {
        // The last font name may lack its semicolon, so a closing brace completes it too. This
        // must happen before the group and its destination are dropped.
        if (Oben().Art == Ziel::Schrifttabelle)
            SchriftnameAbschliessen();
        zUeberspringen = 0;
        // The outermost group closes the document; a "}" beyond it ends the
        // text as well.
        if (zStapel.size() <= 2) {
            zEnde = true;
            return;
        }
        zStapel.pop_back();
    }

    // Skips a group whose content is not text, up to its closing brace.
    void GruppeUeberspringen()
    {
        // Starts at 1 for the group whose "{" was already read; only the brace that brings it to 0
        // ends the skipping.
        qint64 tiefe = 1;
        while (zPos < zDaten.size()) {
            const char c = zDaten[zPos++];
            if (c == '\\') {
                // An escaped brace or backslash is stepped over as a pair, so \} does not count as
                // a closing brace.
                if (zPos < zDaten.size() && !IstBuchstabe(zDaten[zPos])) {
                    ++zPos;
                    continue;
                }
                // \binN holds raw bytes that may contain braces.
                if (zDaten.mid(zPos, 3) == "bin") {
                    qsizetype p = zPos + 3;
                    qint64 anzahl = 0;
                    // The limit stops the number long before it could overflow.
                    while (p < zDaten.size() && IstZiffer(zDaten[p]) && anzahl < 100000000)
                        anzahl = anzahl * 10 + (zDaten[p++] - '0');
                    if (p < zDaten.size() && zDaten[p] == ' ')
                        ++p;
                    // The jump is cut to the bytes that remain, so zPos does not pass the end of
                    // the data.
                    zPos = p + static_cast<qsizetype>(std::min<qint64>(anzahl, zDaten.size() - p));
                }
            } else if (c == '{') {
                ++tiefe;
            } else if (c == '}' && --tiefe == 0) {
                // Steps back onto the brace so that Schritt sees it and pops the group.
                zPos -= 1;
                Schritt(); // closes the group as any "}" does
                return;
            }
        }
        zEnde = true;
    }

    // Reads what follows a backslash: either one symbol, or letters with an optional signed
    // number. zPos is already behind the backslash; a backslash as the very last byte ends the
    // text.
    void Steuerung()
    {
        if (zPos >= zDaten.size()) {
            zEnde = true;
            return;
        }
        const char c = zDaten[zPos];
        if (!IstBuchstabe(c)) {
            ++zPos;
            Steuersymbol(c);
            return;
        }
        QByteArray wort;
        while (zPos < zDaten.size() && IstBuchstabe(zDaten[zPos]) && wort.size() < 32)
            wort += zDaten[zPos++];
        bool hatWert = false;
        bool negativ = false;
        qint64 wert = 0;
        if (zPos < zDaten.size() && zDaten[zPos] == '-') {
            negativ = true;
            ++zPos;
        }
        int ziffern = 0;
        while (zPos < zDaten.size() && IstZiffer(zDaten[zPos])) {
            // Only the first ten digits count, which fits a qint64; further digits are consumed
            // without effect.
            if (ziffern < 10)
                wert = wert * 10 + (zDaten[zPos] - '0');
            ++ziffern;
            ++zPos;
        }
        hatWert = ziffern > 0;
        if (negativ)
            wert = -wert;
        // One space belongs to the control word, so "\b x" yields "x". A second space would be
        // text.
        if (zPos < zDaten.size() && zDaten[zPos] == ' ')
            ++zPos;
        if (negativ && !hatWert && wort == "u") {
            zEnde = true;
            return;
        }
        Steuerwort(wort, hatWert, wert);
    }

    void Steuersymbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}': Zeichen(QString(QLatin1Char(c))); break;
        case '~': Zeichen(QString(QChar(0x00A0))); break;
        case '_': Zeichen(QString(QChar(0x2011))); break;
        case '*':
            // The whole group is skipped at once, even if the word after \* would be known to
            // Steuerwort.
            Oben().Art = Ziel::Ueberspringen;
            GruppeUeberspringen();
            break;
        case '\'': {
            if (zPos + 2 > zDaten.size()) {
                zEnde = true;
                return;
            }
            const int hoch = Hexwert(zDaten[zPos]);
            const int tief = Hexwert(zDaten[zPos + 1]);
            // Both digits are consumed before they are tested, so an invalid pair vanishes and
            // does not turn into text.
            zPos += 2;
            if (hoch < 0 || tief < 0)
                return;
            // For example \'e4 gives 14 * 16 + 4 = 228, which is "ä" in Windows 1252.
            Byte(static_cast<char>(hoch * 16 + tief));
            break;
        }
        case '\r':
        // A backslash before a line break means the same as \par.
        case '\n': Absatzende(); break;
        default: break; // \- (optional hyphen), \| and \: carry no text
        }
    }

    void Steuerwort(const QByteArray& wort, bool hatWert, qint64 wert)
    {
        // This reference becomes invalid when the group is popped, so neither it nor stil may be
        // used after GruppeUeberspringen.
        Gruppe& oben = Oben();
        Zeichenstil& stil = oben.Stil;
        // An attribute word without a number switches on: \b and \b1 set bold, \b0 clears it.
        const bool an = !hatWert || wert != 0;
        if (wort == "u") {
            if (!hatWert || wert < -32768 || wert > 65535) {
                zEnde = true;
                return;
            }
            // Accepts the signed and the unsigned notation: -3 and 65533 both give U+FFFD. Halves
            // of a surrogate pair arrive as two separate calls.
            const char16_t einheit = static_cast<char16_t>(wert < 0 ? wert + 65536 : wert);
            Zeichen(QString(QChar(einheit)));
            // Set after the character is passed on, because Zeichen would otherwise count that
            // character as a fallback and drop it.
            zUeberspringen = oben.Uc;
        } else if (wort == "uc") {
            oben.Uc = std::clamp<qint64>(wert, 0, 10);
        } else if (wort == "bin") {
            // The length is limited to the remaining bytes, and a negative one counts as 0. The
            // bytes are passed over unread, since they may contain braces or backslashes.
            const qint64 anzahl = std::clamp<qint64>(wert, 0, zDaten.size() - zPos);
            zPos += static_cast<qsizetype>(anzahl);
        } else if (wort == "ansi") {
            zKodierung = TextEncoding::WindowsLatin1;
        } else if (wort == "mac") {
            zKodierung = TextEncoding::MacRoman;
        } else if (wort == "pc" || wort == "pca") {
            zKodierung = TextEncoding::DOSLatin1;
        } else if (wort == "ansicpg") {
            if (wert == 10000)
                zKodierung = TextEncoding::MacRoman;
            else if (wert == 850)
                zKodierung = TextEncoding::DOSLatin1;
            else if (wert == 65001)
                zKodierung = TextEncoding::UTF8;
            else
                zKodierung = TextEncoding::WindowsLatin1;
        } else if (wort == "deff") {
            // Only the number is kept; the name is looked up later, because \deff stands before
            // the font table.
            zStandardschrift = wert;
        } else if (wort == "fonttbl") {
            oben.Art = Ziel::Schrifttabelle;
        } else if (wort == "colortbl") {
            oben.Art = Ziel::Farbtabelle;
        } else if (IstUebersprungenesZiel(wort)) {
            oben.Art = Ziel::Ueberspringen;
            GruppeUeberspringen();
        } else if (wort == "f") {
            // Inside the font table \f opens a new entry, so the name collected for the previous
            // number is stored first. Elsewhere it selects the font of the group.
            if (oben.Art == Ziel::Schrifttabelle) {
                SchriftnameAbschliessen();
                zTabellenschrift = wert;
            } else {
                stil.Schrift = wert;
            }
        } else if (wort == "red" || wort == "green" || wort == "blue") {
            const int teil = static_cast<int>(std::clamp<qint64>(wert, 0, 255));
            if (wort == "red")
                zFarbe.setRed(teil);
            else if (wort == "green")
                zFarbe.setGreen(teil);
            else
                zFarbe.setBlue(teil);
            // Tells an entry with colour values from an empty one, which a black zFarbe alone
            // could not do.
            zFarbeGesetzt = true;
        } else if (wort == "plain") {
            stil = Zeichenstil {};
        } else if (wort == "fs") {
            // A missing or zero size leaves the current one in force.
            if (hatWert && wert > 0)
                stil.Halbpunkte = wert;
        } else if (wort == "b") {
            stil.Fett = an;
        } else if (wort == "i") {
            stil.Kursiv = an;
        } else if (wort == "ul" || wort == "uld" || wort == "uldb" || wort == "ulw" || wort == "ulth" ||
                   wort == "uldash" || wort == "ulwave") {
            stil.Unterstrichen = an;
        } else if (wort == "ulnone") {
            stil.Unterstrichen = false;
        } else if (wort == "cf") {
            stil.Farbe = wert;
        } else if (wort == "pard") {
            // The alignment belongs to the reader and not to the group, so a later "}" does not
            // bring the old one back.
            zAusrichtung = Absatzausrichtung::Standard;
        } else if (wort == "ql") {
            zAusrichtung = Absatzausrichtung::Links;
        } else if (wort == "qc") {
            zAusrichtung = Absatzausrichtung::Zentriert;
        } else if (wort == "qr") {
            zAusrichtung = Absatzausrichtung::Rechts;
        } else if (wort == "qj") {
            // There is no justified alignment in the styled text, so it falls back to the default.
            zAusrichtung = Absatzausrichtung::Standard;
        } else if (wort == "par" || wort == "line" || wort == "row") {
            // Table rows become paragraphs, and their cells are separated by tabs.
            Absatzende();
        } else if (wort == "tab" || wort == "cell") {
            Zeichen(QStringLiteral("\t"));
        } else if (wort == "emdash") {
            Zeichen(QString(QChar(0x2014)));
        } else if (wort == "endash") {
            Zeichen(QString(QChar(0x2013)));
        } else if (wort == "lquote") {
            Zeichen(QString(QChar(0x2018)));
        } else if (wort == "rquote") {
            Zeichen(QString(QChar(0x2019)));
        } else if (wort == "ldblquote") {
            Zeichen(QString(QChar(0x201C)));
        } else if (wort == "rdblquote") {
            Zeichen(QString(QChar(0x201D)));
        } else if (wort == "bullet") {
            Zeichen(QString(QChar(0x2022)));
        }
        // Every other word changes nothing the styled text keeps. The
        // fallback characters of a \u end at any control word but \'.
        if (wort != "u")
            zUeberspringen = 0;
    }

    void Zeichenlesen()
    {
        const char c = zDaten[zPos];
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80) {
            // Raw bytes beyond ASCII: UTF-8 where they form a valid sequence,
            // else one byte of the declared code page.
            const int folge = b >= 0xF0 && b <= 0xF4 ? 3 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xC2 && b <= 0xDF ? 1 : 0;
            // The whole sequence has to lie within the data before its following bytes are looked
            // at.
            if (folge > 0 && zPos + folge < zDaten.size()) {
                bool gueltig = true;
                // Each following byte must have the bits 10xxxxxx. C3 A4 passes and gives "ä"; E4
                // before a plain letter fails and is read in the code page.
                for (int i = 1; i <= folge; ++i)
                    gueltig = gueltig && (static_cast<unsigned char>(zDaten[zPos + i]) & 0xC0) == 0x80;
                const QString zeichen = gueltig ? QString::fromUtf8(zDaten.mid(zPos, folge + 1)) : QString();
                // Rejects sequences with the right bit pattern that are still not valid UTF-8,
                // such as overlong forms; their bytes then go through the code page.
                if (gueltig && !zeichen.contains(QChar::ReplacementCharacter)) {
                    zPos += folge + 1;
                    Zeichen(zeichen);
                    return;
                }
            }
            ++zPos;
            Byte(c);
            return;
        }
        ++zPos;
        if (c == '\t') {
            Zeichen(QStringLiteral("\t"));
        } else if (b >= 0x20) {
            if (c == ';' && Oben().Art == Ziel::Farbtabelle) {
                // An empty entry is stored as an invalid colour and not left out, so that
                // positions in zFarben match the \cf numbers.
                zFarben.push_back(zFarbeGesetzt ? zFarbe : QColor());
                // The next entry starts from black, so a component it does not name is 0.
                zFarbe = QColor(0, 0, 0);
                zFarbeGesetzt = false;
            } else if (c == ';' && Oben().Art == Ziel::Schrifttabelle) {
                SchriftnameAbschliessen();
            } else {
                Zeichen(QString(QLatin1Char(c)));
            }
        }
    }

    // One byte of the declared code page.
    void Byte(char c) { Zeichen(TextKodierung::Dekodiere(QByteArray(1, c), zKodierung)); }

    // Text of the current destination; the fallback characters after a \u are
    // dropped.
    void Zeichen(const QString& text)
    {
        // One call counts as one fallback character, whether it came from a plain letter, a \'hh
        // or a UTF-8 sequence.
        if (zUeberspringen > 0) {
            --zUeberspringen;
            return;
        }
        switch (Oben().Art) {
        case Ziel::Text: Anfuegen(text); break;
        case Ziel::Schrifttabelle: zTabellenname += text; break;
        case Ziel::Farbtabelle:
        case Ziel::Ueberspringen: break;
        }
    }

    // Called at a semicolon, at the next \f and at a closing brace, often for the same entry. The
    // second call finds an empty name and stores nothing.
    void SchriftnameAbschliessen()
    {
        const QString name = zTabellenname.trimmed();
        if (!name.isEmpty() && zTabellenschrift >= 0)
            zSchriften[zTabellenschrift] = name;
        zTabellenname.clear();
    }

    // Builds a run without text from the style of the top group, with the tables as read so far.
    // An unknown font number gives an empty name.
    Stilrun Aktuell() const
    {
        const Zeichenstil& stil = zStapel.back().Stil;
        Stilrun run;
        const qint64 schrift = stil.Schrift < 0 ? zStandardschrift : stil.Schrift;
        const auto name = zSchriften.find(schrift);
        run.Schrift = name != zSchriften.end() ? name->second : QString();
        // Half-points become points, rounded up: 24 gives 12, 25 gives 13. The cap of 32766 gives
        // 16383, the upper limit in Schreibe.
        run.Groesse = (std::min<qint64>(stil.Halbpunkte, 32766) + 1) / 2; // at most what the writer writes
        run.Fett = stil.Fett;
        run.Kursiv = stil.Kursiv;
        run.Unterstrichen = stil.Unterstrichen;
        // Number 0, a number beyond the table and an empty entry all mean black.
        const bool bekannt = stil.Farbe > 0 && stil.Farbe < static_cast<qint64>(zFarben.size()) &&
            zFarben[static_cast<size_t>(stil.Farbe)].isValid();
        run.Farbe = bekannt ? zFarben[static_cast<size_t>(stil.Farbe)] : QColor(Qt::black);
        return run;
    }

    // The line end joins the last run and so starts no run of its own. If the text begins with an
    // empty paragraph, there is no run yet and one is created in the current style.
    void ZeilenendeSchreiben()
    {
        zZeilenendeOffen = false;
        if (zRuns.empty()) {
            Stilrun run = Aktuell();
            run.Text = QStringLiteral("\n");
            zRuns.push_back(run);
        } else {
            zRuns.back().Text += QLatin1Char('\n');
        }
    }

    void Anfuegen(const QString& text)
    {
        // Text follows, so the held line end was a real one and has to precede it.
        if (zZeilenendeOffen)
            ZeilenendeSchreiben();
        Stilrun run = Aktuell();
        if (!zRuns.empty()) {
            Stilrun letzter = zRuns.back();
            // Run from Aktuell() has no text, so emptying this copy leaves only the attributes to
            // compare.
            letzter.Text.clear();
            if (letzter == run) {
                zRuns.back().Text += text;
                return;
            }
        }
        run.Text = text;
        zRuns.push_back(run);
    }

    // The end of a paragraph. Its line end is written only when more text
    // follows: the \par that closes the last paragraph adds no empty one.
    void Absatzende()
    {
        // A paragraph end inside a table destination is not part of the text.
        if (Oben().Art != Ziel::Text)
            return;
        // A second paragraph end proves the first one real: "a\par\par b" becomes "a", an empty
        // paragraph and "b".
        if (zZeilenendeOffen)
            ZeilenendeSchreiben();
        zZeilenendeOffen = true;
        // The alignment counts as it stands when the paragraph ends. Each entry belongs to one
        // paragraph, in order.
        zAbsaetze.push_back(zAusrichtung);
        zUeberspringen = 0;
    }

    const QByteArray& zDaten;
    qsizetype zPos = 0;
    // Once set, reading stops for good; the text collected so far is kept.
    bool zEnde = false;
    std::vector<Gruppe> zStapel;
    TextEncoding zKodierung = TextEncoding::WindowsLatin1;
    qint64 zStandardschrift = 0;
    std::map<qint64, QString> zSchriften;
    // Negative until the first \f in the font table; a name without a number is dropped.
    qint64 zTabellenschrift = -1;
    QString zTabellenname;
    std::vector<QColor> zFarben;
    QColor zFarbe {0, 0, 0};
    bool zFarbeGesetzt = false;
    qint64 zUeberspringen = 0;
    std::vector<Stilrun> zRuns;
    bool zZeilenendeOffen = false;
    std::vector<Absatzausrichtung> zAbsaetze;
    Absatzausrichtung zAusrichtung = Absatzausrichtung::Standard;
};
} // namespace

namespace Rtf
{
// The first loop must finish before output begins, because the font and colour tables stand ahead
// of the text. The pieces it encodes are reused in the second loop.
QByteArray Schreibe(const TextMitStil& text)
{
    // Each run's paragraph pieces as RTF characters first: only runs that
    // write characters bring their font and colour into the tables.
    std::vector<std::vector<QByteArray>> stuecke;
    QStringList schriften;
    QList<QRgb> farben;
    for (qint64 i = 0; i <= text.MaxRun(); ++i) {
        const Stilrun& run = text.ZeigeRun(i);
        std::vector<QByteArray> teile;
        bool schreibt = false;
        // Each piece after the first begins a new paragraph: "a\nb" gives two pieces, and a run
        // that ends in a line break gives an empty last piece.
        for (const QString& teil : run.Text.split(QLatin1Char('\n'))) {
            QByteArray zeichen;
            SchreibeZeichen(zeichen, teil, false);
            schreibt = schreibt || !zeichen.isEmpty();
            teile.push_back(zeichen);
        }
        stuecke.push_back(std::move(teile));
        if (!schreibt)
            continue;
        if (!schriften.contains(Schriftname(run.Schrift)))
            schriften.append(Schriftname(run.Schrift));
        if (!farben.contains(Rgb(run.Farbe)))
            farben.append(Rgb(run.Farbe));
    }
    QByteArray aus = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (qsizetype i = 0; i < schriften.size(); ++i) {
        aus += "{\\f" + QByteArray::number(i) + "\\fnil ";
        SchreibeZeichen(aus, schriften[i], true);
        aus += ";}";
    }
    // The leading semicolon is the empty entry 0, so the first real colour has number 1.
    aus += "}{\\colortbl;";
    for (const QRgb farbe : farben)
        aus += "\\red" + QByteArray::number(qRed(farbe)) + "\\green" + QByteArray::number(qGreen(farbe)) + "\\blue" +
            QByteArray::number(qBlue(farbe)) + ";";
    aus += "}\n";
    qint64 absatz = 0;
    // Reads absatz at the time of the call, so it has to be counted up before a new paragraph is
    // begun.
    const auto absatzBeginnen = [&] { aus += "\\pard" + Ausrichtungswort(text.ZeigeAusrichtung(absatz)) + "\n"; };
    absatzBeginnen();
    // Consecutive pieces of one paragraph in the same style share one group,
    // so reading and writing again gives the same RTF.
    QByteArray offenerKopf;
    // An empty offenerKopf means that no group is open; calling this twice writes only one brace.
    const auto gruppeSchliessen = [&] {
        if (!offenerKopf.isEmpty())
            aus += "}";
        offenerKopf.clear();
    };
    for (qint64 i = 0; i <= text.MaxRun(); ++i) {
        const Stilrun& run = text.ZeigeRun(i);
        const std::vector<QByteArray>& teile = stuecke[static_cast<size_t>(i)];
        // The head doubles as the key for comparing styles. A run that writes no characters may
        // lack its font here and get index -1, but its head is not written.
        QByteArray kopf = "{\\f" + QByteArray::number(schriften.indexOf(Schriftname(run.Schrift))) + "\\fs" +
            QByteArray::number(std::clamp<qint64>(run.Groesse, 1, 16383) * 2);
        if (run.Fett)
            kopf += "\\b";
        if (run.Kursiv)
            kopf += "\\i";
        if (run.Unterstrichen)
            kopf += "\\ul";
        // The +1 skips the empty entry 0 of the colour table.
        kopf += "\\cf" + QByteArray::number(farben.indexOf(Rgb(run.Farbe)) + 1) + " ";
        for (size_t k = 0; k < teile.size(); ++k) {
            if (k > 0) {
                // Groups do not span paragraphs, so the brace is closed ahead of \par and the
                // style is opened again in the next one.
                gruppeSchliessen();
                aus += "\\par\n";
                ++absatz;
                absatzBeginnen();
            }
            if (teile[k].isEmpty())
                continue;
            if (kopf != offenerKopf) {
                gruppeSchliessen();
                aus += kopf;
                offenerKopf = kopf;
            }
            aus += teile[k];
        }
    }
    gruppeSchliessen();
    // This final \par adds no paragraph when read back, since Leser holds a line end until more
    // text follows.
    aus += "\\par\n}";
    return aus;
}

TextMitStil Lies(const QByteArray& rtf)
{
    return Leser(rtf).Lies();
}
} // namespace Rtf

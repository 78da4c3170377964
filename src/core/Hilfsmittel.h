#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <functional>
#include <limits>

// The text alignment of drawn text, numbered like the alignment codes that
// form objects and list templates store (1 left, 2 centred, 3 right); Standard
// is what an unknown code turns into.
enum class Textausrichtung { Standard = 0, Links = 1, Zentriert = 2, Rechts = 3 };

// Small stateless text and identifier helpers shared by all layers. Positions
// in a text count characters (code points), from 0 for the first one.
namespace Hilfsmittel
{
// The text form of stored flags: only "0" is false, every other text (the
// empty one included) is true, so that flags of old files without a value read
// as set.
bool StrToBool(const QString& text);
QString BoolToStr(bool wert);

// The normal form of a comma list (the text of a Menge): trimmed of white
// space, with a comma in front and one behind where they are missing.
QString KommaVorneKommaHinten(const QString& text);

// The text without its blanks; tabs and line ends stay.
QString NoSpace(const QString& text);

// The text between two double quotes, as the exchange files want their
// fields; inner quotes stay as they are.
QString Hochkomma(const QString& text);

// Replaces ":", "/" and "\" by one blank each, so that the text can name a
// file on every platform; the length stays the same.
QString VerboteneZeichenLoeschen(const QString& text);

// The text without the n characters from position p on; a range beyond the end
// removes only what exists. A negative position counts as 0, a count below 1
// removes nothing.
QString omit(const QString& s, qint64 p, qint64 n);

// The character at position p, or the empty text when p lies outside the text.
QString strPos(const QString& s, qint64 p);

// Whether the first name pair sorts before the second, or is equal to it: the
// surnames decide under the locale without regard to letter case, and only
// when they are equal the first names do. Two equal names give true.
bool NameIstKleiner(const QString& name1, const QString& vorname1, const QString& name2, const QString& vorname2,
                    const QLocale& locale);

// Alignment words "links", "zentriert", "rechts" and their codes 1, 2, 3 (the
// code 0 counts as left). An unknown word gives 0, an unknown code "".
qint64 RichtungsCode(const QString& wort);
QString Richtungstext(qint64 code);
QString Richtungstext(Textausrichtung ausrichtung);
Textausrichtung RichtungsENum(qint64 code);

// A number typed into an entry field, read as the framework reads text as a
// number: the text's leading number counts (blanks before it, a sign, digits,
// then a point and more digits), so "12.5" reads as 12.5, "12,5" as 12 and
// "7 Tage" as 7; a text that does not begin with a number counts as 0.
double Zahlwert(const QString& text);
// The same number cut toward zero to a whole number ("12.9" 12, "-0.5" 0). A
// number whose whole part lies beyond hoechstens either way counts as 0, as a
// non-number does: it is refused rather than cut to the bound.
qint64 Zahleingabe(const QString& text, qint64 hoechstens = std::numeric_limits<qint64>::max());
// The whole number a text begins with after blanks (a sign, then digits):
// "12x" 12, "-3" -3, a text without digits 0; an overlong digit string
// stays at a very large value of its sign instead of overflowing.
qint64 GanzeZahl(const QString& text);

// A name the program makes from another by appending zusatz (" Kopie", a
// number): the name is cut at a character boundary so that the whole keeps
// within maxBytes UTF-8 bytes, the field that stores it. A name that fits
// stays whole.
QString MitZusatz(const QString& name, const QString& zusatz, qint64 maxBytes);

// A new record identifier: 17 characters drawn from the letters and digits
// with the shared random generator. Identifiers are not tested for uniqueness.
QString NeueID();
// An identifier of the same form derived from the bytes: the same bytes give
// the same identifier in every run and on every machine (SHA-256, one
// character from each of its first 17 bytes). It names a record made from
// a file that carries no identifier, so that the same file met again finds
// that record; the derivation therefore never changes.
QString IDAusInhalt(const QByteArray& inhalt);

// The help pages lie under one base address, a program setting: an absolute
// http or https address; a missing final "/" is added. Anything else (another
// scheme, no host, a query or fragment) is refused and leaves the setting as
// it was. Without a base address no help page is opened.
bool SetzeHilfeBasisadresse(const QString& adresse);
QUrl HilfeBasisadresse();

// The address of the help page of a topic word: the base address followed by
// the topic and ".html", or by "index.html" for the empty topic. The topic is
// one path segment (a "/" in it is encoded), so it never leaves the help
// folder. Empty when no base address is set.
QUrl HilfeAdresse(const QString& thema);

// The base address as the installation sets it: the program setting
// "Hilfe/Basisadresse" (QSettings of the program, on Linux
// ~/.config/KUVRA/KUVRA.conf), or without it the environment variable
// KUVRA_HILFE_ADRESSE. False when neither holds an address the base address
// takes; then no base address is set. Read once at start-up.
inline constexpr const char* HilfeSchluessel = "Hilfe/Basisadresse";
inline constexpr const char* HilfeUmgebung = "KUVRA_HILFE_ADRESSE";
bool HilfeEinstellungLesen();

// Opens the help page of a topic in the system's web browser. Whether the page
// exists is the browser's matter. Without a base address the help page that
// ships with the program (Programmordner::Hilfedatei) is opened; only where
// that is missing too, or the set address was refused, the user is told
// (through the dialog seam) what is wrong and where to set an address.
void ZeigeHilfe(const QString& thema);

// What opens a web address; the program uses the desktop's browser, tests
// install their own. An empty function restores the desktop's browser.
using AdressOeffner = std::function<bool(const QUrl&)>;
void SetzeAdressOeffner(AdressOeffner oeffner);

// The desktop's browser is reached through an opener program that is given
// the file or address and not waited for. Where it ends within the grace
// period with a failure (xdg-open's statuses: 3, no program for the page;
// any other but 0, the opening failed), the user is told; a later end is the
// browser's own. Tests name another program with the same statuses and a
// shorter period; an empty name restores xdg-open.
inline constexpr const char* StandardSeitenoeffner = "xdg-open";
inline constexpr qint64 StandardSeitenoeffnerFrist = 5000;
void SetzeSeitenoeffner(const QString& programm, qint64 fristMs = StandardSeitenoeffnerFrist);
} // namespace Hilfsmittel

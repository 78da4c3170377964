#pragma once

#include <QString>
#include <QStringList>

// The keyword table of the check language and the lexer that every reader of
// the language shares. Rule texts hold no white space; a reader takes its
// working text by reference, recognises one thing at its front and cuts what
// it has recognised, leaving the next character for its caller.
//
// The table is built once at start-up (Init) and only read afterwards, so the
// rule-check thread may use the lexer without a lock. Keywords and single
// characters are compared without regard to letter case, as every text
// comparison of the program is.
namespace Pruefungen
{
// The keyword table, indices 0 to 16 after Init; a single empty entry before.
// Index 0 is a filler that keeps the keywords at their indices; the check
// lists build their generated entries from index 11 ("PRUEFE?") and 15
// ("ende"), the marking goals skip as many characters as index 8 ("dann") has.
// Index 16 ("feststellung", the language assessment exam) came with rule-file
// format 12 and stands behind the groups, so that their indices stay.
extern QStringList symbol;

// Group bounds of the table; 0 until Init has run.
extern qint64 ersteBedingung;
extern qint64 maxBedingung;
extern qint64 ersteAnweisung;
extern qint64 maxAnweisung;
extern qint64 ersterBefehl;
extern qint64 maxBefehl;

// Sets the group bounds and builds the keyword table.
void Init();
// Empties the table and fills it with the 17 keywords in index order; the
// result is the same however often it runs.
void SymboltabelleAnlegen();

// A condition keyword at the very start: 20 "wenn" ... 26 "nicht", the
// keyword cut off. Otherwise the text stays, and the result is 27 when the
// first character after any leading "(" is "{" (two sets are compared), 28
// for any other start (two numbers are compared).
qint64 WelcheBedingung(QString& text);
// 37 "punkte", 38 "abipunkte", 39 "feststellung" (the keyword cut off); 36
// and the text unchanged for any other start.
qint64 WelcheAnweisung(QString& text);
// Whether the text begins with "feststellung", which is then cut off; the
// text stays otherwise. The keyword starts a number (whether an assessment
// exam was passed) or a set (its language) of the check language.
bool IstFeststellung(QString& text);
// The CEFR level that the text names first, on the order A1 < A2 < B1 < B2 <
// C1 < C2 as 0 to 5 ("B1+" is B1, "Grundkurs : B2" is B2); -1 when it names none.
qint64 GeRStufe(QStringView text);
// 32 "PRUEFE?", 33 "PRUEFE!", 34 "INTERN", 35 "sprung" (the keyword cut off);
// 31 "ende", which stays in the text; 30 and the text unchanged for any other
// start.
qint64 WelcherBefehl(QString& text);

// The position at which the bracketed group at the front of the text stops:
// its closing bracket (all three kinds open and close alike, not matched by
// kind) or a ";" at depth 1. -1 when the text does not begin with an opening
// bracket or the group does not close within the text. The walk never goes
// beyond the text.
qsizetype GruppenEnde(const QString& text);

// Takes the first element of the bracketed group at the front of the text.
// The element is what lies between the opening bracket and the stopping
// character (GruppenEnde). At a ";" the text keeps the opening bracket before
// the remaining elements and the result is false (more elements follow); at
// the closing bracket the text keeps what follows the group and the result is
// true. A ";" inside a nested group leaves the nested group whole.
//
// Every call shortens a non-empty text, so a caller's loop always ends:
// - a group that never closes yields the rest of the text as its element, an
//   empty text and true;
// - a text that does not begin with an opening bracket yields the empty
//   element, loses its first character and gives true.
// Readers that must refuse such texts test GruppenEnde first.
bool Eingeklammert(QString& text, QString& element);
// The same for a text whose GruppenEnde the reader has already found (ende,
// not negative), so that the group is not read twice.
bool Eingeklammert(QString& text, QString& element, qsizetype ende);

// Cuts the leading run of the digits "0" to "9" and returns its decimal value
// (leading zeros allowed, no sign, no decimal point); 0 and the text unchanged
// when it does not begin with a digit. A run too long for a 64-bit integer is
// cut whole and gives the largest 64-bit value.
qint64 LiesZahl(QString& text);

// The text after the first ","; a text without a comma whole.
QString rest(const QString& text);

// Message texts of checks that begin with "W" are hints, all others deficits.
bool IstWarnung(const QString& text);

// Message texts of the form ">" + one character + a number mark internal
// checks whose text is computed: the result is that number (0 without
// digits); -1 for a text that does not begin with ">".
qint64 InternKennung(const QString& text);
} // namespace Pruefungen

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

class Klausurplanung;

// The iCalendar file of an exam plan: one event per exam course of every
// dated block, in the plan's order of blocks and the blocks' order of
// courses, with times in the zone Europe/Berlin that the file defines itself.
// Titles and rooms are escaped as iCalendar text, so what the teacher typed is
// what a calendar program reads back, and nothing in them can add properties.
//
// Every event has a UID made from the document, the plan, the block and the
// course, so a second export of the same plan gives the same UIDs and a
// calendar program updates its events instead of doubling them. A property
// without a value (no room) is left out.
namespace Klausurkalender
{
// The file's content lines, unfolded: the 20 lines of the head, eight or nine
// lines per event (LOCATION only with a room) and "END:VCALENDAR". The stamp
// of every event is the export's time in UTC; the document is named by the
// text given (the document's file name).
QStringList Zeilen(const Klausurplanung& plan, const QDateTime& exportzeit, const QString& dokument);
// The UID of the event of exam course j of block i: a hash of the document,
// the plan's half-year and name, the block's name (and its place among
// blocks of the same name) and the course (the blocking course's identifier,
// or its numbers when it names no course).
QString UID(const Klausurplanung& plan, qint64 i, qint64 j, const QString& dokument);
// A text value escaped for iCalendar: backslash, semicolon, comma and line
// breaks.
QString Text(const QString& wert);
// The file's bytes: UTF-8, every line folded at 75 octets (never inside a
// character) and ended with CR LF.
QByteArray Datei(const QStringList& zeilen);
// Writes the file through a temporary file beside it, so a failed write keeps
// any previous file; false with a German message naming the file and the
// cause.
bool Schreiben(const QString& pfad, const Klausurplanung& plan, const QDateTime& exportzeit, const QString& dokument,
               QString& fehler);
} // namespace Klausurkalender

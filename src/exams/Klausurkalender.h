#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

class Klausurplanung;

// The iCalendar file of an exam plan: one event per exam course of every
// dated block, in the plan's order of blocks and the blocks' order of
// courses, with times in the zone Europe/Berlin that the file defines itself.
// Titles and rooms are escaped as iCalendar text, so what the teacher typed is
// what a calendar program reads back, and nothing in them can add properties.
namespace Klausurkalender
{
// The file's content lines, unfolded: the 20 lines of the head, nine lines
// per event and "END:VCALENDAR". The stamp of every event is midnight of
// the export day.
QStringList Zeilen(const Klausurplanung& plan, const QDate& exporttag);
// A text value escaped for iCalendar: backslash, semicolon, comma and line
// breaks.
QString Text(const QString& wert);
// The file's bytes: UTF-8, every line folded at 75 octets (never inside a
// character) and ended with CR LF.
QByteArray Datei(const QStringList& zeilen);
// Writes the file through a temporary file beside it, so a failed write keeps
// any previous file; false with a German message naming the file.
bool Schreiben(const QString& pfad, const Klausurplanung& plan, const QDate& exporttag, QString& fehler);
} // namespace Klausurkalender

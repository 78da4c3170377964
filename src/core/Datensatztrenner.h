#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Delimited text files as the imports read them: the lines kept as bytes, so
// that each decodes in the encoding the user chooses, and the fields of a
// record, plain (no quoting, no trimming) or with quoting.
namespace Datensatztrenner
{
// The largest file an import reads: lists of a school's teachers or students
// take a few megabytes at most, and the lines are held in memory whole.
constexpr qint64 kHoechstBytes = 32 * 1024 * 1024;

// The lines of a file's bytes, without their breaks (CR LF, CR or LF); a last
// line without a break is a line too. A file of 16-bit text (told by its
// byte-order mark, or by the zero bytes of its characters) is split at its
// 16-bit line breaks, and the mark is removed, so that each line decodes on
// its own in UTF-16.
QList<QByteArray> ZeilenTrennen(const QByteArray& datei);
// How ZeilenTrennen takes the file's bytes: 0 for 8-bit text, 1 for 16-bit
// little-endian and 2 for 16-bit big-endian text.
int Textbreite(const QByteArray& datei);

// The fields of a record split at every separator, without quoting or
// trimming; an empty record has no field.
QStringList Felder(const QString& datensatz, const QString& trenner);
// Field index (from 0) of the record; empty beyond its last field.
QString Feld(const QString& datensatz, const QString& trenner, qint64 index);

// Quoting as files of school administration programs write it (RFC 4180):
// a field that begins with a double quote and ends with the closing one
// before the separator or the end of its record loses the two, a doubled
// quote inside stands for one, and a separator or line break inside does not
// end the field. Any other field stays as it stands, quotes included.
//
// The records of a file's bytes (as ZeilenTrennen takes them) whose fields
// are split at the separator: a line break inside a quoted field belongs to
// the field. A quote that is never closed opens nothing. zeilennummern, when
// given, receives the line of the file (from 1) on which each record begins.
QList<QByteArray> DatensaetzeTrennen(const QByteArray& datei, QChar trenner, QList<qint64>* zeilennummern = nullptr);
// The fields of such a record; an empty record has no field.
QStringList FelderCSV(const QString& datensatz, const QString& trenner);

// Reads "<n>" of an import drag; -1 when the text holds no "<".
qint64 Feldnummer(const QString& text);
} // namespace Datensatztrenner

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Lehrerliste;

// The teacher import without widgets: the lines of a delimited text file as
// bytes, their fields, and the run that adds or renames teachers.
namespace Lehrerimport
{
// The lines of a file's bytes, without their breaks (CR LF, CR or LF); a last
// line without a break is a line too. A file of 16-bit text (told by its
// byte-order mark, or by the zero bytes of its characters) is split at its
// 16-bit line breaks, and the mark is removed, so that each line decodes on
// its own in UTF-16.
QList<QByteArray> ZeilenTrennen(const QByteArray& datei);

// The fields of a record split at every separator, without quoting or
// trimming; an empty record has no field.
QStringList Felder(const QString& datensatz, const QString& trenner);
// Field index (from 0) of the record; empty beyond its last field.
QString Feld(const QString& datensatz, const QString& trenner, qint64 index);

// Reads "<n>" of an import drag; -1 when the text holds no "<".
qint64 Feldnummer(const QString& text);

struct Lauf
{
    QString Trenner = QStringLiteral(";");
    qint64 KuerzelFeld = -1;
    qint64 NameFeld = -1; // -1: no field on the name
    QString Vorgabename;  // the name of new teachers without a name field
    bool NeueNichtImportieren = false;
};

// Takes the records in order: a record whose abbreviation names a teacher
// (exactly) renames it when a name field is assigned, any other adds a teacher
// unless new ones are switched off; an empty abbreviation skips the record.
// True when the list changed.
bool Ausfuehren(Lehrerliste& liste, const QStringList& datensaetze, const Lauf& lauf);
} // namespace Lehrerimport

#pragma once

#include "blocking/Blockung.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// One row of the room table: the course it addresses (part-blocking,
// course-group position from 0, course number from 1) and the block of its
// entries, the deletion mark, the course's label and the room text.
struct Raumzeile
{
    qint64 Teil = 0;
    qint64 Gruppe = 0;
    qint64 Kurs = 1;
    qint64 Block = 1;
    bool Markiert = false;
    QString Kursname;
    QString Raum;
    bool operator==(const Raumzeile&) const = default;
};

// The rooms of timetable entries without the dialog's widgets: the rows of
// one lesson (each row one entry) or of all lessons of a block or a course
// in one plan version (each row all entries of its course in the block), and
// the writing back into the working copy of the blocking.
class Raumtabelle
{
public:
    // "mehrere": the entries of a row have different rooms.
    static const QString Mehrere;

    // Every course with an entry of the version at the day and lesson, one
    // row per block of the course holding one.
    static Raumtabelle EineStunde(const Blockung& blockung, qint64 version, qint64 tag, qint64 stunde);
    // Every course of the block that has any timetable entry, with its
    // rooms of the version and block; gruppe and kurs from 0 and 1 narrow it
    // to the one course.
    static Raumtabelle AlleStunden(const Blockung& blockung, qint64 version, qint64 teil, qint64 block,
                                   qint64 gruppe = -1, qint64 kurs = -1);

    // True when the text can stand as a room: a room is one field of an entry,
    // whose fields are joined by "*" and whose entries are joined by ",", and
    // holds at most Stundenplan::MaxBytesFeld bytes.
    static bool RaumZulaessig(const QString& raum);

    // Writes every row into the blocking. A marked row removes its entry of
    // the lesson, or every entry of its block in the shown version; an
    // unmarked row gives its room to that entry, or to every entry of the
    // version and block unless it reads "mehrere". A room that cannot stand
    // in an entry is not written.
    void Zurueckschreiben(Blockung& blockung) const;

    QList<Raumzeile> Zeilen;
    QString Ueberschrift;
    qint64 PlanVersion = 1;
    qint64 Tag = 0;
    qint64 Stunde = 0;
    bool Alle = false;
};

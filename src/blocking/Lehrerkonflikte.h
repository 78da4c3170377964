#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Teilblockung;

// A teacher with more than one course in one block of a part-blocking: the
// courses of a block are held at the same time, so one teacher cannot give
// them all. The assignment stays possible (it may be meant for a while);
// the windows that assign teachers or place blocks say so.
class Lehrerkonflikte
{
public:
    struct Konflikt
    {
        QString Lehrer;    // the teacher's name (the abbreviation where the list has no name)
        QString Block;     // the block as the lists name it ("Q1 B3")
        QStringList Kurse; // "M LK 1", "PH GK 2"
    };

    // The teachers with two or more courses in one block of the part-
    // blocking, in the order of blocks and then of the courses; with a
    // teacher's abbreviation only that teacher's, with a block (from 1) only
    // that block's. Courses without a teacher never clash.
    static QList<Konflikt> Ermitteln(const Teilblockung& teil, const QString& kuerzel = QString(), qint64 block = 0);
    // The warning for the clashes found, one line each; empty for none.
    static QString Warnung(const QList<Konflikt>& konflikte);
    // Shows that warning as a message; nothing for no clash.
    static void Melden(const QList<Konflikt>& konflikte);
};

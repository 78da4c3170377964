#pragma once

// Writers of the blockings section as the program versions 21 to 30 stored
// it, for the readers' tests.
//
// The part-blocking "1. Teilblockung" has 3 blocks and stores the course
// changes ",77,", which fit nothing. Its groups:
//   D  one course in block 1, students 1 and 2, teacher MUE, one timetable entry
//   E  one course in block 1, student 3
//   M  M1 in blocks 1 and 99 with students 2 and 3; M2 in block 2, closed for
//      redistribution, locked in blocks 3 and 99, without students
// Subject students: D 1,2; E 3; M 2,3. Students 2 and 3 cannot take M: M1
// collides with their fixed course in block 1 and M2 is closed.

#include "core/Datenstrom.h"
#include "core/Menge.h"

#include <QByteArray>
#include <QString>

namespace AlteBlockungen
{
inline const QString KursIDs[] = {QStringLiteral("DDDDDDDDDDDDDDDD1"), QStringLiteral("EEEEEEEEEEEEEEEE1"),
                                  QStringLiteral("MMMMMMMMMMMMMMMM1"), QStringLiteral("MMMMMMMMMMMMMMMM2")};
inline const QString BlockIDs[] = {QStringLiteral("BLOCKAAAAAAAAAAA1"), QStringLiteral("BLOCKAAAAAAAAAAA2"),
                                   QStringLiteral("BLOCKAAAAAAAAAAA3")};

inline void Kurs(Datenstrom& s, qint64 v, const QString& id, const char* bloecke, const char* gesperrt,
                 const char* schueler, bool neu, const char* lehrer, const char* plan)
{
    if (v >= 24)
        s.SchreibePString(id);
    s.SchreibeInt16(1);
    Menge(QString::fromLatin1(bloecke)).Speichern(s);
    Menge(QString::fromLatin1(gesperrt)).Speichern(s);
    Menge(QString::fromLatin1(schueler)).Speichern(s);
    s.SchreibeBool(neu);
    s.SchreibePString(QString::fromLatin1(lehrer));
    Menge(QString::fromLatin1(plan)).Speichern(s);
}

inline void Gruppe(Datenstrom& s, qint64 v, const char* fach, const char* fachSchueler, qint64 kurse)
{
    s.SchreibePString(QString::fromLatin1(fach));
    s.SchreibePString(QString());
    s.SchreibePString(QStringLiteral("GK"));
    s.SchreibePString(QStringLiteral("Grundkurs"));
    Menge(QStringLiteral("3")).Speichern(s);
    if (v <= 23)
        s.SchreibeInt16(4);
    Menge(QString::fromLatin1(fachSchueler)).Speichern(s);
    s.SchreibeInt16(1);
    s.SchreibeInt16(3);
    s.SchreibeInt16(kurse);
}

inline void Teilblockung(Datenstrom& s, qint64 v)
{
    s.SchreibePString(QStringLiteral("1. Teilblockung"));
    s.SchreibeInt16(3);
    Menge(QStringLiteral("77")).Speichern(s);
    s.SchreibeInt16(3);
    Gruppe(s, v, "D", "1,2", 1);
    // Four fields (block, day, lesson, room) before version 24.
    Kurs(s, v, KursIDs[0], "1", "", "1,2", true, "MUE", v >= 24 ? "1*1*3*4*A1*" : "2*3*4*A1");
    Gruppe(s, v, "E", "3", 1);
    Kurs(s, v, KursIDs[1], "1", "", "3", true, "", "");
    Gruppe(s, v, "M", "2,3", 2);
    Kurs(s, v, KursIDs[2], "1,99", "", "2,3", true, "", "");
    Kurs(s, v, KursIDs[3], "2", "3,99", "", false, "", "");
    if (v >= 22) {
        s.SchreibeInt16(3);
        for (int b = 0; b < 3; ++b) {
            if (v >= 24)
                s.SchreibePString(BlockIDs[b]);
            s.SchreibePString(QStringList {QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi")}[b]);
        }
    }
}

inline void Blockung(Datenstrom& s, qint64 v, const QString& name, qint64 halbjahr, bool aktuell)
{
    s.SchreibePString(name);
    s.SchreibeInt16(halbjahr);
    s.SchreibeBool(aktuell);
    if (v >= 24) {
        s.SchreibeInt16(2);
        s.SchreibeBool(false);
    }
    s.SchreibeInt16(1);
    Teilblockung(s, v);
}

// The section: two blockings of half-year 3, the first one active.
inline QByteArray Abschnitt(qint64 v)
{
    QByteArray bytes;
    Datenstrom s(&bytes);
    s.SchreibeInt16(2);
    Blockung(s, v, QStringLiteral("Erste"), 3, true);
    Blockung(s, v, QStringLiteral("Zweite"), 3, false);
    return bytes;
}
} // namespace AlteBlockungen

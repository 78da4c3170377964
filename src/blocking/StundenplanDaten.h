#pragma once

#include <QString>
#include <QtGlobal>

// One timetable entry of a course as separate fields; never stored.
struct StundenplanDaten
{
    StundenplanDaten() = default;
    StundenplanDaten(qint64 version, qint64 blockNr, qint64 tag, qint64 stunde, const QString& raum,
                     const QString& kursInfo)
        : BlockNr(blockNr)
        , Tag(tag)
        , Stunde(stunde)
        , Raum(raum)
        , KursInfo(kursInfo)
        , Version(version)
    {
    }

    qint64 BlockNr = 0;
    // Weekday 1 (Monday) to 6 (Saturday).
    qint64 Tag = 0;
    // Lesson 0 to 12.
    qint64 Stunde = 0;
    QString Raum;
    QString KursInfo;
    // Plan version 1 or 2.
    qint64 Version = 1;
};

#pragma once

#include "core/Datenstrom.h"

#include <QList>
#include <QString>

// Writers of the stored layouts of older document format versions, so that
// the readers can be tested against every version boundary.
namespace AlteFormen
{
inline void Menge(Datenstrom& s, qint64 version, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (version == 1)
        s.SchreibeUInt8(bytes.size());
    else
        s.SchreibeInt16(bytes.size());
    s.SchreibeBytes(bytes);
}

struct Kurs
{
    bool vorhanden = true;
    QString note;
    QString markierung = QStringLiteral(",0,");
    qint64 fehl = 0;
    qint64 unentFehl = 0;
    QString zusatzInfo;
    QString zusatzNote;                       // versions 21 to 25: the one additional grade
    QList<QPair<QString, QString>> zusatzNoten;  // versions 26 on: kind identifier and grade
};

inline void Schreibe(Datenstrom& s, qint64 version, const Kurs& k)
{
    s.SchreibeBool(k.vorhanden);
    s.SchreibePString(k.note);
    Menge(s, version, k.markierung);
    s.SchreibeInt16(k.fehl);
    s.SchreibeInt16(k.unentFehl);
    if (version >= 21)
        s.SchreibePString(k.zusatzInfo);
    if (version >= 21 && version <= 25)
        s.SchreibePString(k.zusatzNote);
    if (version >= 26) {
        s.SchreibeInt16(k.zusatzNoten.size());
        for (const auto& [id, note] : k.zusatzNoten) {
            s.SchreibePString(id);
            s.SchreibePString(note);
        }
    }
}

struct Fach
{
    QString kuerzel;
    QString markierung = QStringLiteral(",");
    QList<Kurs> kurse;
    qint64 anzahl = -1;  // the stored course count; -1: the number of courses
};

inline void Schreibe(Datenstrom& s, qint64 version, const Fach& f)
{
    s.SchreibePString(f.kuerzel);
    Menge(s, version, f.markierung);
    s.SchreibeInt16(f.anzahl >= 0 ? f.anzahl : f.kurse.size());
    for (const Kurs& k : f.kurse)
        Schreibe(s, version, k);
}
} // namespace AlteFormen

namespace AlteFormen
{
struct Sprache
{
    QString fach;
    QString bereich;           // versions 1 and 2: the range set
    qint64 von = 0;
    qint64 bis = 0;
    QString alteNote;          // versions 3 to 19 (the first of two from 14 on)
    qint64 siBis = 0;          // versions 14 on
    QString zweiteNote;        // versions 14 to 19
    qint64 siVon = 0;          // versions 20 on
    QList<QString> noten;      // versions 20 on: entries 0 to H
    bool manuell = false;      // versions 4 on
    QString geR;               // versions 3 on
    QString gerHalbjahre = QStringLiteral(",");  // versions 20 on
    QString sonstiges;         // versions 4 on
};

inline void Schreibe(Datenstrom& s, qint64 version, const Sprache& k)
{
    s.SchreibePString(k.fach);
    if (version <= 2) {
        Menge(s, version, k.bereich);
        return;
    }
    if (version >= 20) {
        s.SchreibeInt16(k.siVon);
        s.SchreibeInt16(k.siBis);
    }
    s.SchreibeInt16(k.von);
    s.SchreibeInt16(k.bis);
    if (version >= 20) {
        for (const QString& note : k.noten)
            s.SchreibePString(note);
    } else {
        s.SchreibePString(k.alteNote);
        if (version >= 14) {
            s.SchreibeInt16(k.siBis);
            s.SchreibePString(k.zweiteNote);
        }
    }
    if (version >= 4)
        s.SchreibeBool(k.manuell);
    s.SchreibePString(k.geR);
    if (version >= 20)
        Menge(s, version, k.gerHalbjahre);
    if (version >= 4)
        s.SchreibePString(k.sonstiges);
}
} // namespace AlteFormen

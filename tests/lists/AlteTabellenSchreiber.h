/*
 * Builds the bytes of an old tables file in memory. AlteDatei walks the table records and the
 * columns inside them, and sends each field through one Datenstrom in the order a reader has to
 * take them. The version number alone decides which fields go out, so the same records can yield a
 * file of each version from 1 to 5.
 */
#pragma once

// Writes old tables files of every version, for the conversion's tests and
// the seeds of its fuzz target.

#include "core/Datenstrom.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The records of an old tables file; the fields a version lacks are left out.
struct AlteSpalte
{
    qint64 Breite = 100;
    qint64 Code = 0; // versions 1 and 2
    QString Inhalt;  // from version 3
    qint64 Ausrichtung = 1;
    bool Fett = false, Unterstrichen = false, Kursiv = false, Markiert = false;
    QString Ueberschrift; // from version 2
};

struct AlteTabelle
{
    QString Name;
    bool Standard = false;
    qint64 Vertikal = 1, Horizontal = 1;
    qint64 Hoehe = 16; // version 5
    QString Schrift = QStringLiteral("Arial");
    qint64 Groesse = 12;
    QString Ueberschrift; // from version 2
    QList<AlteSpalte> Spalten;
};

inline QByteArray AlteDatei(qint64 version, const QList<AlteTabelle>& kurslisten,
                            const QList<AlteTabelle>& gesamtlisten = {})
{
    QByteArray bytes;
    Datenstrom s(&bytes);
    // Version 1 has no header: its bytes start straight with the number of course lists.
    if (version > 1)
        s.SchreibePString(QStringLiteral("Version %1").arg(version));
    // A table's column count goes out with its head, before the column records.
    const auto block = [&](const QList<AlteTabelle>& tabellen) {
        s.SchreibeInt16(tabellen.size());
        for (const AlteTabelle& t : tabellen) {
            s.SchreibePString(t.Name);
            s.SchreibeInt16(t.Spalten.size());
            s.SchreibeBool(t.Standard);
            s.SchreibeInt16(t.Vertikal);
            s.SchreibeInt16(t.Horizontal);
            if (version == 5)
                s.SchreibeInt16(t.Hoehe);
            s.SchreibePString(t.Schrift);
            s.SchreibeInt16(t.Groesse);
            if (version >= 2)
                s.SchreibePString(t.Ueberschrift);
            for (const AlteSpalte& c : t.Spalten) {
                s.SchreibeInt16(c.Breite);
                // Code and Inhalt share one place in the record: the number up to version 2, the
                // text from then on.
                if (version <= 2)
                    s.SchreibeInt16(c.Code);
                else
                    s.SchreibePString(c.Inhalt);
                s.SchreibeInt16(c.Ausrichtung);
                s.SchreibeBool(c.Fett);
                s.SchreibeBool(c.Unterstrichen);
                s.SchreibeBool(c.Kursiv);
                s.SchreibeBool(c.Markiert);
                if (version >= 2)
                    s.SchreibePString(c.Ueberschrift);
            }
        }
    };
    block(kurslisten);
    // From version 4 the second block is written even when it is empty, as a count of zero.
    if (version >= 4)
        block(gesamtlisten);
    return bytes;
}

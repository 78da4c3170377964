/*
 * Writes old document layouts field by field into a Datenstrom, with the format version passed
 * along to choose what is written. The structs hold the fields of different versions side by side,
 * so one filled value can be written in several layouts, and fields foreign to a version are left
 * out. The Schreibe overloads nest: a subject writes its courses and a person its languages,
 * handing the version on, while Menge covers the sets, whose length field grew after version 1.
 * Nothing here checks the values, so a caller can also produce inconsistent data on purpose.
 */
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
    // The length counts UTF-8 bytes, not characters, and takes one byte in version 1 and two
    // later, so a version 1 text must stay within 255 bytes.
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
    QString zusatzNote;                         // versions 21 to 25: the one additional grade
    QList<QPair<QString, QString>> zusatzNoten; // versions 26 on: kind identifier and grade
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
        // From version 26 the single additional grade gives way to a counted list, so an empty
        // list still takes the two bytes of its count.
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
    qint64 anzahl = -1; // the stored course count; -1: the number of courses
};

inline void Schreibe(Datenstrom& s, qint64 version, const Fach& f)
{
    s.SchreibePString(f.kuerzel);
    Menge(s, version, f.markierung);
    // 0 counts as a given number, so a test can announce no courses and still have them follow.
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
    QString bereich; // versions 1 and 2: the range set
    qint64 von = 0;
    qint64 bis = 0;
    QString alteNote;                           // versions 3 to 19 (the first of two from 14 on)
    qint64 siBis = 0;                           // versions 14 on
    QString zweiteNote;                         // versions 14 to 19
    qint64 siVon = 0;                           // versions 20 on
    // No count is written for this list: a reader takes one entry more than its half-years, so for
    // 6 half-years it needs exactly 7.
    QList<QString> noten;                       // versions 20 on: entries 0 to H
    bool manuell = false;                       // versions 4 on
    QString geR;                                // versions 3 on
    QString gerHalbjahre = QStringLiteral(","); // versions 20 on
    QString sonstiges;                          // versions 4 on
};

inline void Schreibe(Datenstrom& s, qint64 version, const Sprache& k)
{
    s.SchreibePString(k.fach);
    if (version <= 2) {
        // Versions 1 and 2 end after the range set, which stands in for von and bis: ",5,9," there
        // leads to the same Bis 9 as von = 5 and bis = 9 in later ones.
        Menge(s, version, k.bereich);
        return;
    }
    if (version >= 20) {
        // The position of siBis depends on the version: from 20 on it stands with siVon ahead of
        // von, in 14 to 19 it follows the first grade. Before 14 it is missing.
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

namespace AlteFormen
{
struct Person
{
    QString name = QStringLiteral("Muster");
    QString vornamen = QStringLiteral("Anna Maria");
    QString rufname = QStringLiteral("Anna"); // version 30
    QString merkmal = QStringLiteral("Notiz");
    QString ort = QStringLiteral("Ort");
    QString strasse = QStringLiteral("Weg 1");
    QString plz = QStringLiteral("12345");
    QString geburtstag = QStringLiteral("1.2.2005");
    QString geburtsort = QStringLiteral("Geburtsort");
    QString konfession = QStringLiteral("rk");
    bool maennlich = false;                   // versions 1 to 20
    QString geschlecht = QStringLiteral("d"); // versions 21 on
    QByteArray bild;
    qint64 bildLaenge = -1; // -1: the photo's size
    qint64 apoVersion = 3;
    QString fehlermenge = QStringLiteral(",101,");
    QString geprueftMenge = QStringLiteral(",1,");
    QString eintritt = QStringLiteral("01.08.2021");
    qint64 eintrittJahrgang = 2;
    QString wiederholt = QStringLiteral(",3,");
    QList<Sprache> sprachen;
    bool festgestellt = true; // versions 29 on
    QList<QPair<qint64, qint64>> fehlstunden = {{4, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {8, 2}};
};

inline void Schreibe(Datenstrom& s, qint64 version, const Person& p)
{
    s.SchreibePString(p.name);
    s.SchreibePString(p.vornamen);
    if (version >= 30)
        s.SchreibePString(p.rufname);
    if (version >= 23)
        s.SchreibeText16(p.merkmal);
    else
        s.SchreibePString(p.merkmal);
    s.SchreibePString(p.ort);
    s.SchreibePString(p.strasse);
    s.SchreibePString(p.plz);
    s.SchreibePString(p.geburtstag);
    s.SchreibePString(p.geburtsort);
    s.SchreibePString(p.konfession);
    if (version <= 20) {
        // Up to version 20 the sex takes three flags, the second the opposite of the first; from
        // 21 on one short text replaces all three.
        s.SchreibeBool(p.maennlich);
        s.SchreibeBool(!p.maennlich);
        s.SchreibeBool(true);
    } else {
        s.SchreibePString(p.geschlecht);
    }
    // A length of 0 or more is written as given, even when it contradicts the bytes that follow;
    // this is how a test announces a photo far larger than the data.
    s.SchreibeInt32(p.bildLaenge >= 0 ? p.bildLaenge : p.bild.size());
    s.SchreibeBytes(p.bild);
    s.SchreibeInt16(p.apoVersion);
    Menge(s, version, p.fehlermenge);
    Menge(s, version, p.geprueftMenge);
    s.SchreibePString(p.eintritt);
    s.SchreibeInt16(p.eintrittJahrgang);
    Menge(s, version, p.wiederholt);
    s.SchreibeInt16(p.sprachen.size());
    for (const Sprache& k : p.sprachen)
        Schreibe(s, version, k);
    if (version >= 29) {
        s.SchreibeBool(p.festgestellt);
        s.SchreibePString(QStringLiteral("TR"));
        s.SchreibePString(QStringLiteral("B1"));
        s.SchreibeBool(false);
        // A short text up to version 30, a long one from 31.
        if (version >= 31)
            s.SchreibeText16(QStringLiteral("bestätigt"));
        else
            s.SchreibePString(QStringLiteral("bestätigt"));
    }
    s.SchreibeBool(true);
    s.SchreibeInt16(p.fehlstunden.size());
    for (const auto& [fehl, unent] : p.fehlstunden) {
        s.SchreibeInt16(fehl);
        s.SchreibeInt16(unent);
    }
}
} // namespace AlteFormen

/*
 * Reads a grading system from stored bytes and checks its lookups by abbreviation, name, points
 * text and value. The record starts with the ID, the name and the index of the last grade, and the
 * grades follow in the order in which they are kept. PunkteSystem supplies the bytes and Lies
 * turns them into an object, while the tests for damaged data and for writing use the streams
 * directly. Lookups that find nothing do not throw; their fallback values differ from method to
 * method, and callers can depend on each of them.
 */
#include "NotenBytes.h"

#include "core/Datenstrom.h"
#include "rules/Notensystem.h"

#include <gtest/gtest.h>

namespace
{
using NotenBytes::NoteDaten;

// A points system with the keys the lookups have to tell apart: a duplicate
// abbreviation (the earlier wins), a duplicate value (the later wins in
// WertToKuerzel), a points text with a leading zero and a negative value.
QByteArray PunkteSystem()
{
    // The seven grades take positions 0 to 6. The abbreviation 1 stands at 1 and 5 and the value
    // 14 at 1 and 6, each time with a different partner text, so a result shows which of the two
    // entries was found.
    return NotenBytes::Notensystem(
        3, QStringLiteral("Punkte"),
        {NoteDaten {QStringLiteral("1+"), QStringLiteral("sehr gut plus"), QStringLiteral("15"), 15},
         NoteDaten {QStringLiteral("1"), QStringLiteral("sehr gut"), QStringLiteral("14"), 14},
         NoteDaten {QStringLiteral("4-"), QStringLiteral("ausreichend minus"), QStringLiteral("05"), 5},
         NoteDaten {QStringLiteral("6"), QStringLiteral("ungenügend"), QStringLiteral("00"), 0},
         NoteDaten {QStringLiteral("at"), QStringLiteral("attestiert"), QStringLiteral("AT"), -3},
         NoteDaten {QStringLiteral("1"), QStringLiteral("doppelt"), QStringLiteral("99"), 99},
         NoteDaten {QStringLiteral("E1"), QStringLiteral("gleicher Wert"), QStringLiteral("14b"), 14}});
}

Notensystem Lies(const QByteArray& daten)
{
    // These checks are EXPECT because the ASSERT macros leave with a plain return, which a
    // function with a return value cannot use. A failed read is reported, and the calling test
    // still goes on with the object.
    Datenstrom s(daten);
    Notensystem n(s);
    EXPECT_TRUE(s.Ok()) << s.Fehlermeldung().toStdString();
    EXPECT_TRUE(s.AmEnde());
    return n;
}

// The quotes make an empty text and a single space distinguishable in the failure message; both
// occur below as fallback values.
std::string T(const QString& s)
{
    return "\"" + s.toStdString() + "\"";
}
} // namespace

TEST(Notensystem, LiestKopfUndNotenInGespeicherterReihenfolge)
{
    const Notensystem n = Lies(PunkteSystem());
    EXPECT_EQ(n.ID, 3);
    EXPECT_EQ(n.Bezeichnung, QStringLiteral("Punkte"));
    // NotenMax is the last position, so seven grades give 6. It is asserted because the lines
    // below dereference the results of NoteZeigen.
    ASSERT_EQ(n.NotenMax(), 6);
    EXPECT_EQ(n.NotenKuerzel(0), QStringLiteral("1+"));
    EXPECT_EQ(n.NotenKuerzel(6), QStringLiteral("E1"));
    // The points text stands before the value in the record.
    EXPECT_EQ(n.NoteZeigen(2)->Punkte, QStringLiteral("05"));
    // The points text 05 keeps its leading zero, while the value is a separate number field
    // holding 5.
    EXPECT_EQ(n.NoteZeigen(2)->AlsWert, 5);
    EXPECT_EQ(n.NoteZeigen(4)->AlsWert, -3);
}

TEST(Notensystem, PositionenAusserhalbDerListeGebenNichts)
{
    const Notensystem n = Lies(PunkteSystem());
    EXPECT_EQ(n.NoteZeigen(-1), nullptr);
    // Position 7 is the first one past the end. The object lookup signals this with nullptr, the
    // abbreviation lookup with an empty text.
    EXPECT_EQ(n.NoteZeigen(7), nullptr);
    EXPECT_EQ(n.NotenKuerzel(-1), QString());
    EXPECT_EQ(n.NotenKuerzel(7), QString());
}

TEST(Notensystem, TextLookupsMitIhrenRueckfallwerten)
{
    const Notensystem n = Lies(PunkteSystem());
    struct Fall
    {
        const char* was;
        QString ergebnis;
        QString erwartet;
    };
    // The fallbacks differ on purpose of the check: KuerzelToName gives -- for empty and unknown
    // input, KuerzelToPunkte gives -- only for the empty one and an empty text for an unknown one.
    // PunkteToNote returns an empty text for empty input and for --, but a single space for
    // unknown points. It also finds 05 when asked for 5. For the duplicate abbreviation 1 the name
    // is that of position 1, not the later doppelt.
    const Fall faelle[] = {
        {"KuerzelToName bekannt", n.KuerzelToName(QStringLiteral("4-")), QStringLiteral("ausreichend minus")},
        {"KuerzelToName ohne Gross/Klein", n.KuerzelToName(QStringLiteral("AT")), QStringLiteral("attestiert")},
        {"KuerzelToName doppelt: der erste", n.KuerzelToName(QStringLiteral("1")), QStringLiteral("sehr gut")},
        {"KuerzelToName leer", n.KuerzelToName(QString()), QStringLiteral("--")},
        {"KuerzelToName unbekannt", n.KuerzelToName(QStringLiteral("7")), QStringLiteral("--")},
        {"KuerzelToName nicht getrimmt", n.KuerzelToName(QStringLiteral(" 1")), QStringLiteral("--")},
        {"KuerzelToPunkte bekannt", n.KuerzelToPunkte(QStringLiteral("6")), QStringLiteral("00")},
        {"KuerzelToPunkte doppelt: der erste", n.KuerzelToPunkte(QStringLiteral("1")), QStringLiteral("14")},
        {"KuerzelToPunkte leer", n.KuerzelToPunkte(QString()), QStringLiteral("--")},
        {"KuerzelToPunkte unbekannt", n.KuerzelToPunkte(QStringLiteral("7")), QString()},
        {"PunkteToNote genau", n.PunkteToNote(QStringLiteral("15")), QStringLiteral("1+")},
        {"PunkteToNote mit fuehrender Null", n.PunkteToNote(QStringLiteral("5")), QStringLiteral("4-")},
        {"PunkteToNote 0 findet 00", n.PunkteToNote(QStringLiteral("0")), QStringLiteral("6")},
        {"PunkteToNote ohne Gross/Klein", n.PunkteToNote(QStringLiteral("at")), QStringLiteral("at")},
        {"PunkteToNote leer", n.PunkteToNote(QString()), QString()},
        {"PunkteToNote --", n.PunkteToNote(QStringLiteral("--")), QString()},
        {"PunkteToNote unbekannt", n.PunkteToNote(QStringLiteral("16")), QStringLiteral(" ")},
        {"WertToKuerzel gleicher Wert: der letzte", n.WertToKuerzel(14), QStringLiteral("E1")},
        {"WertToKuerzel eindeutig", n.WertToKuerzel(5), QStringLiteral("4-")},
        {"WertToKuerzel negativ", n.WertToKuerzel(-3), QStringLiteral("at")},
        {"WertToKuerzel unbekannt", n.WertToKuerzel(7), QString()},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.ergebnis, f.erwartet) << f.was << ": " << T(f.ergebnis) << " statt " << T(f.erwartet);
}

TEST(Notensystem, WertLookupsMitIhrenRueckfallwerten)
{
    const Notensystem n = Lies(PunkteSystem());
    struct Fall
    {
        const char* was;
        qint64 ergebnis;
        qint64 erwartet;
    };
    // -100 marks an unknown abbreviation or name and stays distinct from the real value -3.
    // KuerzelToWertUeberNull turns both into 0, so its result 0 can also mean not found. The name
    // lookup ignores case even for the umlaut, but compares whole names: gut does not match sehr
    // gut.
    const Fall faelle[] = {
        {"KuerzelToWert bekannt", n.KuerzelToWert(QStringLiteral("1+")), 15},
        {"KuerzelToWert doppelt: der erste", n.KuerzelToWert(QStringLiteral("1")), 14},
        {"KuerzelToWert ohne Gross/Klein", n.KuerzelToWert(QStringLiteral("e1")), 14},
        {"KuerzelToWert unbekannt", n.KuerzelToWert(QStringLiteral("7")), -100},
        {"KuerzelToWert leer ohne leeres Kuerzel", n.KuerzelToWert(QString()), -100},
        {"KuerzelToWertUeberNull bekannt", n.KuerzelToWertUeberNull(QStringLiteral("4-")), 5},
        {"KuerzelToWertUeberNull unbekannt", n.KuerzelToWertUeberNull(QStringLiteral("7")), 0},
        {"KuerzelToWertUeberNull negativ", n.KuerzelToWertUeberNull(QStringLiteral("at")), 0},
        {"NameToWert bekannt", n.NameToWert(QStringLiteral("UNGENÜGEND")), 0},
        {"NameToWert unbekannt", n.NameToWert(QStringLiteral("gut")), -100},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.ergebnis, f.erwartet) << f.was;
}

TEST(Notensystem, NoteOKNimmtDasLeereUndBekannteKuerzelAn)
{
    const Notensystem n = Lies(PunkteSystem());
    // The empty text is accepted although this system has no such grade, and KuerzelToWert returns
    // -100 for it. Acceptance by NoteOK therefore does not mean that a value exists.
    EXPECT_TRUE(n.NoteOK(QString()));
    EXPECT_TRUE(n.NoteOK(QStringLiteral("4-")));
    EXPECT_TRUE(n.NoteOK(QStringLiteral("AT")));
    EXPECT_FALSE(n.NoteOK(QStringLiteral("7")));
    // Input is not trimmed, so a trailing blank makes a known abbreviation unknown.
    EXPECT_FALSE(n.NoteOK(QStringLiteral("4- ")));
}

TEST(Notensystem, EinLeeresKuerzelIstEineNoteWieJedeAndere)
{
    const Notensystem n = Lies(
        NotenBytes::Notensystem(1, QStringLiteral("mit leer"),
                                {NoteDaten {QString(), QStringLiteral("keine Note"), QStringLiteral(""), 0},
                                 NoteDaten {QStringLiteral("1"), QStringLiteral("sehr gut"), QStringLiteral("1"), 1}}));
    // The value lookup searches the list for an empty abbreviation too and finds the 0 stored
    // here, where a system without such an entry gives -100.
    EXPECT_EQ(n.KuerzelToWert(QString()), 0);
    // Name and points of the empty abbreviation stay "--" all the same.
    EXPECT_EQ(n.KuerzelToName(QString()), QStringLiteral("--"));
    EXPECT_EQ(n.KuerzelToPunkte(QString()), QStringLiteral("--"));
}

TEST(Notensystem, OhneNotenIstDieListeLeer)
{
    const Notensystem n = Lies(NotenBytes::Notensystem(9, QStringLiteral("leer"), {}));
    // An empty list keeps the usual fallbacks: the empty abbreviation is still accepted, and
    // unknown points still give a single space.
    EXPECT_EQ(n.NotenMax(), -1);
    EXPECT_TRUE(n.NoteOK(QString()));
    EXPECT_FALSE(n.NoteOK(QStringLiteral("1")));
    EXPECT_EQ(n.KuerzelToWert(QStringLiteral("1")), -100);
    EXPECT_EQ(n.WertToKuerzel(0), QString());
    EXPECT_EQ(n.PunkteToNote(QStringLiteral("1")), QStringLiteral(" "));
}

TEST(Notensystem, EinLetzterIndexUnterMinusEinsIstEineLeereListe)
{
    // The head is put together by hand because a list of grades can only lead to a last index of
    // -1 or more. Lies also checks that the stream is at its end, so -2 must be taken as no grades
    // without reading further.
    QByteArray daten;
    NotenBytes::Int16(daten, 4);
    NotenBytes::PString(daten, QStringLiteral("alt"));
    NotenBytes::Int16(daten, -2);
    const Notensystem n = Lies(daten);
    EXPECT_EQ(n.NotenMax(), -1);
}

TEST(Notensystem, RundwegIstByteGenau)
{
    // The first system must keep its duplicates, their order and the leading zeros. The second
    // covers a negative ID, an empty name and a last index of -1.
    for (const QByteArray& gespeichert : {PunkteSystem(), NotenBytes::Notensystem(-7, QString(), {})}) {
        Datenstrom lesen(gespeichert);
        const Notensystem n(lesen);
        ASSERT_TRUE(lesen.Ok());
        QByteArray geschrieben;
        Datenstrom schreiben(&geschrieben);
        ASSERT_TRUE(n.Speichern(schreiben)) << schreiben.Fehlermeldung().toStdString();
        EXPECT_EQ(geschrieben.toHex().toStdString(), gespeichert.toHex().toStdString());
    }
}

TEST(Notensystem, AbgeschnitteneDatenSchlagenSauberFehl)
{
    const QByteArray ganz = PunkteSystem();
    for (qsizetype laenge = 0; laenge < ganz.size(); ++laenge) {
        Datenstrom s(ganz.left(laenge));
        const Notensystem n(s);
        // The last index is read before the grades, so the reader knows how many must follow and
        // fails even when the cut falls exactly between two grades.
        EXPECT_TRUE(s.Fehler()) << "bei " << laenge << " von " << ganz.size() << " Bytes";
        // Only complete grades are kept.
        for (const NotePtr& note : n.zNote)
            EXPECT_NE(note, nullptr);
    }
}

TEST(Notensystem, EineAnzahlJenseitsDerDatenWirdNichtGelesen)
{
    // Last index 32767 with no grade behind it: refused before anything is
    // allocated or read.
    QByteArray daten;
    NotenBytes::Int16(daten, 1);
    NotenBytes::PString(daten, QStringLiteral("gross"));
    // 32767 is the largest last index that 16 bits can hold and announces 32768 grades, far more
    // than the few bytes that follow could contain.
    NotenBytes::Int16(daten, 32767);
    daten.append(NotenBytes::Note({QStringLiteral("1"), QStringLiteral("sehr gut"), QStringLiteral("1"), 1}));
    Datenstrom s(daten);
    const Notensystem n(s);
    EXPECT_TRUE(s.Fehler());
    // The complete grade appended above is not kept either; the list stays empty instead of
    // holding what happened to fit.
    EXPECT_EQ(n.NotenMax(), -1);
}

TEST(Notensystem, SchreibenVerweigertWerteAusserhalbVonInt16)
{
    Datenstrom lesen(PunkteSystem());
    Notensystem n(lesen);
    // The object itself accepts 40000; the limit of 32767 applies only when the 16-bit field is
    // written.
    n.zNote.front()->AlsWert = 40000;
    QByteArray geschrieben;
    Datenstrom schreiben(&geschrieben);
    EXPECT_FALSE(n.Speichern(schreiben));
    // The refusal shows both in the return value and in the stream, so a caller that writes
    // several records can also test the stream at the end.
    EXPECT_TRUE(schreiben.Fehler());
}

#include "core/Datenstrom.h"
#include "settings/PortavoEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "settings/Textdaten.h"
#include "settings/Transfertabellen.h"
#include "settings/WennDannDaten.h"
#include "settings/ZeugnisEinstellungen.h"
#include "settings/ZusatzNoten.h"

#include <gtest/gtest.h>

#include <functional>

// Every record of the settings sections, cut after any byte, fails its stream
// instead of reading what is not there; whole, it reads to the end.
namespace
{
template <typename T>
QByteArray Bytes(const T& record)
{
    QByteArray bytes;
    Datenstrom w(&bytes);
    EXPECT_TRUE(record.Speichern(w)) << w.Fehlermeldung().toStdString();
    return bytes;
}

ProgrammEinstellungen Programm()
{
    ProgrammEinstellungen p;
    p.PlanVon[3] = QStringLiteral("10:15");
    p.Lernabschnitte[2]->ID = QStringLiteral("kennung");
    p.Lernabschnitte[6]->gueltigBis = QStringLiteral("31.07.2027");
    return p;
}

PortavoEinstellungen Portavo()
{
    PortavoEinstellungen p;
    p.zServer = QStringLiteral("srv.example");
    p.bearerToken = QStringLiteral("tok");
    p.SchulName = QStringLiteral("Schule");
    return p;
}

ZeugnisEinstellungen Zeugnis()
{
    ZeugnisEinstellungen z;
    z.DefaultBemerkungen = QStringLiteral("keine");
    z.DefaultLeistung = QStringLiteral("2");
    return z;
}

Transfertabellen Tabellen()
{
    Transfertabellen c;
    auto t = std::make_shared<Transfertabelle>();
    t->ZeileAnhaengen(QStringLiteral("1*sehr gut"));
    t->ZeileAnhaengen(QStringLiteral("2*gut"));
    c.Anfuegen(t);
    c.Anfuegen(std::make_shared<Transfertabelle>());
    return c;
}

Textdaten Texte()
{
    Textdaten t;
    t.Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Brief"), QStringLiteral("Liebe Grüße")));
    t.Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("Leer"), QString()));
    return t;
}

WennDannDaten Bausteine()
{
    WennDannDaten c;
    auto b = std::make_shared<WennDannBaustein>();
    b->Bezeichnung = QStringLiteral("Anrede");
    b->WDBedingungen.append(std::make_shared<WennDannBedingung>(QStringLiteral("<Name>")));
    b->SonstString = QStringLiteral("Hallo");
    c.Anfuegen(b);
    c.Anfuegen(std::make_shared<WennDannBaustein>());
    return c;
}

ZusatzNoten Arten()
{
    ZusatzNoten c;
    c.Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("Mitarbeit")));
    c.Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("Klausur")));
    return c;
}

// The one-condition form of the if-then section, as documents before 28 hold it.
QByteArray BausteineVersion27()
{
    QByteArray bytes;
    Datenstrom w(&bytes);
    w.SchreibeInt16(2);
    for (const char* name : {"A", "B"}) {
        w.SchreibePString(QString::fromUtf8(name));
        for (const char* text : {"<Name>", "=", "x", "dann"})
            w.SchreibePString(QString::fromUtf8(text));
        w.SchreibeBool(true);
        w.SchreibePString(QStringLiteral("sonst"));
        w.SchreibePString(QStringLiteral("PERSON"));
    }
    return bytes;
}

// The report-card defaults as six short texts, as documents up to version 30
// hold them.
QByteArray ZeugnisVersion30()
{
    QByteArray bytes;
    Datenstrom w(&bytes);
    for (const char* text : {"AG", "keine", "", "2", "", "3"})
        w.SchreibePString(QString::fromUtf8(text));
    return bytes;
}

// Modules whose text is a short text, as documents up to version 5 hold them.
QByteArray TexteVersion5()
{
    QByteArray bytes;
    Datenstrom w(&bytes);
    w.SchreibeInt16(2);
    for (const char* name : {"A", "B"}) {
        w.SchreibePString(QString::fromUtf8(name));
        w.SchreibePString(QStringLiteral("Text"));
    }
    return bytes;
}

struct Abschnitt
{
    const char* name;
    QByteArray bytes;
    std::function<void(Datenstrom&)> lies;
};
} // namespace

TEST(AbgeschnitteneAbschnitte, JederSchnittScheitertSauber)
{
    const Abschnitt abschnitte[] = {
        {"Programmeinstellungen", Bytes(Programm()), [](Datenstrom& s) { ProgrammEinstellungen(s, 30); }},
        {"Portavo", Bytes(Portavo()), [](Datenstrom& s) { PortavoEinstellungen(s, 30); }},
        {"Zeugnis", Bytes(Zeugnis()), [](Datenstrom& s) { ZeugnisEinstellungen(s, 31); }},
        {"Zeugnis 30", ZeugnisVersion30(), [](Datenstrom& s) { ZeugnisEinstellungen(s, 30); }},
        {"Transfertabellen", Bytes(Tabellen()), [](Datenstrom& s) { Transfertabellen {s}; }},
        {"Texte", Bytes(Texte()), [](Datenstrom& s) { Textdaten(s, 30); }},
        {"Texte 5", TexteVersion5(), [](Datenstrom& s) { Textdaten(s, 5); }},
        {"Bedingte Bausteine", Bytes(Bausteine()), [](Datenstrom& s) { WennDannDaten(s, 30); }},
        {"Bedingte Bausteine 27", BausteineVersion27(), [](Datenstrom& s) { WennDannDaten(s, 27); }},
        {"Zusatznoten", Bytes(Arten()), [](Datenstrom& s) { ZusatzNoten {s}; }},
    };
    for (const Abschnitt& a : abschnitte) {
        SCOPED_TRACE(a.name);
        Datenstrom ganz(a.bytes);
        a.lies(ganz);
        ASSERT_TRUE(ganz.Ok()) << ganz.Fehlermeldung().toStdString();
        EXPECT_EQ(ganz.Rest(), 0);
        for (qsizetype laenge = 0; laenge < a.bytes.size(); ++laenge) {
            Datenstrom s(a.bytes.left(laenge));
            a.lies(s);
            EXPECT_TRUE(s.Fehler()) << "cut after " << laenge << " of " << a.bytes.size() << " bytes";
        }
    }
}

TEST(AbgeschnitteneAbschnitte, AnzahlenJenseitsDerDatenScheiternOhneZuLesen)
{
    // Counts at the top of their range, with a few bytes behind them.
    const Abschnitt faelle[] = {
        {"Texte",
         QByteArray("\x7F\xFF\x01"
                    "A\x00\x00",
                    6),
         [](Datenstrom& s) { Textdaten(s, 30); }},
        {"Transfertabellen", QByteArray("\x7F\xFF\x00\x00\x01\x00\x00\x00", 8),
         [](Datenstrom& s) { Transfertabellen {s}; }},
        // One table whose row count says 32766 rows follow.
        {"Zeilen", QByteArray("\x00\x01\x01T\x00\x01\x7F\xFE\x00", 9), [](Datenstrom& s) { Transfertabellen {s}; }},
        {"Bausteine",
         QByteArray("\x7F\xFF\x01"
                    "A\xFF\xFF\x00\x00\x00",
                    9),
         [](Datenstrom& s) { WennDannDaten(s, 30); }},
        // One module whose conditions' last position says 32766.
        {"Bedingungen",
         QByteArray("\x00\x01\x01"
                    "A\x7F\xFE\x00\x00\x00\x00\x00\x00\x00",
                    13),
         [](Datenstrom& s) { WennDannDaten(s, 30); }},
        {"Zusatznoten", QByteArray("\x7F\xFF\x00\x00", 4), [](Datenstrom& s) { ZusatzNoten {s}; }},
        {"Textlaenge",
         QByteArray("\x00\x01\x01"
                    "A\x7F\xFF"
                    "abc",
                    9),
         [](Datenstrom& s) { Textdaten(s, 30); }},
    };
    for (const Abschnitt& a : faelle) {
        Datenstrom s(a.bytes);
        a.lies(s);
        EXPECT_TRUE(s.Fehler()) << a.name;
        EXPECT_FALSE(s.Fehlermeldung().isEmpty()) << a.name;
    }
}

#pragma once

#include "core/Datenstrom.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/Notensystem.h"
#include "settings/ZusatzNoten.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <tuple>

// Failure messages show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// The open document as the student records see it: program settings and the
// kinds of additional grades, reset when the test ends.
class Dokumentumgebung
{
public:
    explicit Dokumentumgebung(const QStringList& artIDs = {}, qint64 halbjahre = 6)
    {
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        SetzeArten(artIDs);
        SetzeRegeldatei(halbjahre);
    }
    ~Dokumentumgebung() { KUVRADaten::Zuruecksetzen(); }
    Dokumentumgebung(const Dokumentumgebung&) = delete;
    Dokumentumgebung& operator=(const Dokumentumgebung&) = delete;

    // Replaces the document's kinds of additional grades; each kind is named
    // after its identifier.
    // Installs a rule file with the half-years 1 to halbjahre (abbreviations
    // "H1", "H2", ...), the lower secondary stage before and the Abitur after
    // them, and the subjects in the given order.
    static APODateiPtr SetzeRegeldatei(qint64 halbjahre, const QStringList& faecher = {},
                                       const QString& neueSprachen = QString(),
                                       const QString& fortgefuehrteSprachen = QString())
    {
        auto apo = std::make_shared<APODatei>();
        for (qint64 h = 0; h <= halbjahre + 1; ++h) {
            auto halbjahr = std::make_shared<Halbjahr>();
            halbjahr->ID = h;
            halbjahr->Kuerzel = h == 0 ? QStringLiteral("SI")
                : h > halbjahre        ? QStringLiteral("Abi")
                                       : QStringLiteral("H%1").arg(h);
            halbjahr->dasNotensystem = h == 0 ? SekISystem() : Punktesystem();
            apo->zHalbjahre.push_back(halbjahr);
        }
        for (const QString& kuerzel : faecher)
            apo->FachAnfuegen(std::make_shared<Fach>(kuerzel, kuerzel, 5, 3));
        apo->AlleFremdsprachenNeu->Setzen(neueSprachen);
        apo->AlleFremdsprachenFort->Setzen(fortgefuehrteSprachen);
        KUVRADaten::APODaten = apo;
        return apo;
    }

    // A grade system read from its stored form: abbreviation, points text and
    // value of each grade.
    static NotensystemPtr Notensystem_(qint64 id, const QList<std::tuple<QString, QString, qint64>>& noten)
    {
        QByteArray daten;
        {
            Datenstrom s(&daten);
            s.SchreibeInt16(id);
            s.SchreibePString(QStringLiteral("System %1").arg(id));
            s.SchreibeInt16(noten.size() - 1);
            for (const auto& [kuerzel, punkte, wert] : noten) {
                s.SchreibePString(kuerzel);
                s.SchreibePString(kuerzel);
                s.SchreibePString(punkte);
                s.SchreibeInt16(wert);
            }
        }
        Datenstrom s(daten);
        return std::make_shared<Notensystem>(s);
    }

    // The grades 1+ (15 points) down to 6 (0 points) of the upper stage.
    static NotensystemPtr Punktesystem()
    {
        const char* kuerzel[] = {"1+", "1",  "1-", "2+", "2",  "2-", "3+", "3",
                                 "3-", "4+", "4",  "4-", "5+", "5",  "5-", "6"};
        QList<std::tuple<QString, QString, qint64>> noten;
        for (qint64 punkte = 15; punkte >= 0; --punkte)
            noten.append({QString::fromUtf8(kuerzel[15 - punkte]),
                          QStringLiteral("%1").arg(punkte, 2, 10, QLatin1Char('0')), punkte});
        return Notensystem_(1, noten);
    }

    // The grades 1 to 6 of the lower secondary stage.
    static NotensystemPtr SekISystem()
    {
        QList<std::tuple<QString, QString, qint64>> noten;
        for (qint64 n = 1; n <= 6; ++n)
            noten.append({QString::number(n), QString::number(n), 7 - n});
        return Notensystem_(0, noten);
    }

    static void SetzeArten(const QStringList& artIDs)
    {
        auto arten = std::make_shared<ZusatzNoten>();
        for (const QString& id : artIDs)
            arten->Anfuegen(std::make_shared<ZusatzNote>(id, QStringLiteral("Art ") + id));
        KUVRADaten::BasisZusatzNoten = arten;
    }
};

// Bytes written by a writer function.
inline QByteArray Geschrieben(const std::function<void(Datenstrom&)>& schreiber)
{
    QByteArray daten;
    Datenstrom s(&daten);
    schreiber(s);
    return daten;
}

// The stored form of a record, written by its own writer.
template <typename T>
QByteArray Gespeichert(const T& record)
{
    return Geschrieben([&](Datenstrom& s) { record.Speichern(s); });
}

inline QByteArray Bytes(std::initializer_list<int> werte)
{
    QByteArray b;
    for (int w : werte)
        b.append(static_cast<char>(w));
    return b;
}

// Marks the end of a record in a stream, so a test can prove that a reader
// stopped exactly at the record's end.
constexpr qint64 Waechter = 0x5A17C0DE;

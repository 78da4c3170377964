#pragma once

#include "core/Datenstrom.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "settings/ZusatzNoten.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <initializer_list>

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
                                       : h > halbjahre ? QStringLiteral("Abi") : QStringLiteral("H%1").arg(h);
            apo->zHalbjahre.push_back(halbjahr);
        }
        for (const QString& kuerzel : faecher)
            apo->FachAnfuegen(std::make_shared<Fach>(kuerzel, kuerzel, 5, 3));
        apo->AlleFremdsprachenNeu->Setzen(neueSprachen);
        apo->AlleFremdsprachenFort->Setzen(fortgefuehrteSprachen);
        KUVRADaten::APODaten = apo;
        return apo;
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

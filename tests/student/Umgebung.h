#pragma once

#include "core/Datenstrom.h"
#include "document/KUVRADaten.h"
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
    explicit Dokumentumgebung(const QStringList& artIDs = {})
    {
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        SetzeArten(artIDs);
    }
    ~Dokumentumgebung() { KUVRADaten::Zuruecksetzen(); }
    Dokumentumgebung(const Dokumentumgebung&) = delete;
    Dokumentumgebung& operator=(const Dokumentumgebung&) = delete;

    // Replaces the document's kinds of additional grades; each kind is named
    // after its identifier.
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

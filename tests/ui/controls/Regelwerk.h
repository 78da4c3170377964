#pragma once

// A small rule file built in code for the tests of the shared controls: one
// regulation version with subject and course markings, subjects and grade
// systems, installed as the loaded rule file for the lifetime of the fixture.

#include "core/Datenstrom.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/Markierung.h"
#include "rules/Notensystem.h"
#include "settings/ProgrammEinstellungen.h"

#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace Regelwerk
{
struct Mark
{
    qint64 id;
    const char* name;
    bool fach;
    bool manuell;
    bool sichtbar;
    const char* faecher;
    const char* halbjahre;
    const char* blockade = "";
};

inline MarkierungPtr Markierung_(const Mark& m)
{
    auto markierung = std::make_shared<Markierung>();
    markierung->ID = m.id;
    markierung->Bezeichnung = QString::fromUtf8(m.name);
    markierung->FachMarkierung = m.fach;
    markierung->manuell = m.manuell;
    markierung->Sichtbar = m.sichtbar;
    markierung->Faecher->Setzen(QString::fromUtf8(m.faecher));
    markierung->Halbjahre->Setzen(QString::fromUtf8(m.halbjahre));
    markierung->Blockade->Setzen(QString::fromUtf8(m.blockade));
    return markierung;
}

inline NotensystemPtr System(const QStringList& kuerzel)
{
    QByteArray daten;
    {
        Datenstrom s(&daten);
        s.SchreibeInt16(1);
        s.SchreibePString(QStringLiteral("System"));
        s.SchreibeInt16(kuerzel.size() - 1);
        qint64 wert = kuerzel.size();
        for (const QString& k : kuerzel) {
            s.SchreibePString(k);
            s.SchreibePString(k);
            s.SchreibePString(QString::number(wert));
            s.SchreibeInt16(--wert);
        }
    }
    Datenstrom s(daten);
    return std::make_shared<Notensystem>(s);
}

// The markings of the version, in file order. Course markings: GK (0, not
// hand-settable, no half-year), Zusatzkurs (10), Projekt (11, blocked by 10),
// Automatisch (12, not hand-settable), Vertiefung (6), Facharbeit (5).
// Subject markings: LK1 (1) and LK2 (2), Abi3 (3, blocked by 1), Unsichtbar
// (20, not visible). The school offers M and D as advanced courses.
inline const QList<Mark>& Markierungen()
{
    static const QList<Mark> liste {
        {0, "GK", false, false, true, "M,D,E", ""},
        {1, "LK1", true, true, true, "M,D,E", "1,2,3,4,5,6"},
        {2, "LK2", true, true, true, "M,D,E", "1,2,3,4,5,6"},
        {3, "Abi3", true, true, true, "M,D,E", "1,2,3,4,5,6", "1"},
        {20, "Unsichtbar", true, true, false, "M,D,E", "5"},
        {10, "Zusatzkurs", false, true, true, "M,D", "1,2,3"},
        {11, "Projekt", false, true, true, "M", "3,4", "10"},
        {12, "Automatisch", false, false, true, "M", "3,5"},
        {6, "Vertiefung", false, true, true, "M", "5"},
        {5, "Facharbeit", false, true, true, "M,D", "5,6"},
    };
    return liste;
}

class Fixture
{
public:
    explicit Fixture(const QStringList& faecher = {}, const QStringList& noten = {"1", "2", "3"})
    {
        KUVRADaten::Zuruecksetzen();
        apo = std::make_shared<APODatei>();
        version = std::make_shared<APOGost>();
        for (const Mark& m : Markierungen())
            version->MarkierungAnfuegen(Markierung_(m));
        apo->APO.push_back(version);
        apo->AlleMarkierungenEinlesen();
        apo->AlleLKFaecher->Setzen(QStringLiteral("M,D"));
        for (const QString& k : faecher) {
            auto fach = std::make_shared<Fach>();
            fach->Kuerzel = k;
            apo->FachAnfuegen(fach);
        }
        for (qint64 h = 0; h <= 7; ++h) {
            auto halbjahr = std::make_shared<Halbjahr>();
            halbjahr->ID = h;
            halbjahr->dasNotensystem = System(noten);
            apo->zHalbjahre.push_back(halbjahr);
        }
        KUVRADaten::APODaten = apo;
        KUVRADaten::EinstellungProgramm = std::make_shared<ProgrammEinstellungen>();
    }
    ~Fixture() { KUVRADaten::Zuruecksetzen(); }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    std::shared_ptr<APODatei> apo;
    std::shared_ptr<APOGost> version;
};
} // namespace Regelwerk

// The subject students of a course group, read from a real document: the
// student list decides by regulation version, half-year and marking filter.

#include "blocking/Kursgruppe.h"

#include "student/SchuelerFixtur.h"

#include <gtest/gtest.h>

TEST(Kursgruppenfilter, FachschuelerNachMarkierungen)
{
    Schuelerumgebung umgebung;
    // Students 1 to 5 take D in half-year 2 with these markings; 6 has D
    // without that course; 7 has regulation version 7.
    struct Zeile
    {
        const char* name;
        const char* markierung;
        bool belegt;
        qint64 version;
    };
    const Zeile zeilen[] = {
        {"A", "1", true, 3}, {"B", "2", true, 3},  {"C", "3", true, 3}, {"D", "3,5", true, 3},
        {"E", "", true, 3},  {"F", "1", false, 3}, {"G", "1", true, 7},
    };
    qint64 id = 0;
    for (const Zeile& z : zeilen) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QString::fromUtf8(z.name);
        s->internID = ++id;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
        s->Basis->APOVersion = z.version;
        const FachDatenPtr d = Fach(QStringLiteral("D"), {1, 2});
        d->KursZeigen(2)->vorhanden = z.belegt;
        d->KursZeigen(2)->Markierung->Setzen(QString::fromUtf8(z.markierung));
        s->Laufbahn->FachdatenAnfuegen(d);
    }
    struct Fall
    {
        const char* filter;
        const char* schueler;
    };
    const Fall faelle[] = {
        {"", ",1,2,3,4,5,"}, {"[]", ",1,2,3,4,5,"}, {"[1]", ",1,"},   {"[1][2]", ",1,2,"},
        {"[3,*5]", ",3,"},   {"[3,,5]", ",3,4,"},   {"[3]", ",3,4,"}, {"[1],[2]", ",1,"},
    };
    for (const Fall& f : faelle) {
        const Kursgruppe g(QStringLiteral("D"), QStringLiteral("GK"), QString(), QString::fromUtf8(f.filter),
                           std::make_shared<Menge>(QStringLiteral("3")), 2, 4);
        EXPECT_EQ(g.FachSchueler->Ausgeben().toStdString(), f.schueler) << "filter " << f.filter;
    }
    const Kursgruppe beide(QStringLiteral("D"), QStringLiteral("GK"), QString(), QStringLiteral("[1]"),
                           std::make_shared<Menge>(QStringLiteral("3,7")), 2, 4);
    EXPECT_EQ(beide.FachSchueler->Ausgeben(), ",1,7,");
    const Kursgruppe keine(QStringLiteral("D"), QStringLiteral("GK"), QString(), QString(), std::make_shared<Menge>(),
                           2, 4);
    EXPECT_TRUE(keine.FachSchueler->Leer());
}

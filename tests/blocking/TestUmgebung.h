/*
 * Stands in for the document that blocking code asks about students, subject choices, teachers and
 * the timetable frame. UmgebungGuard installs one TestUmgebung through BlockungsUmgebung::Setzen,
 * and a test fills its public fields through the guard's arrow operator, also between calls. Who
 * takes a subject comes from Auswahl as long as Belegung is empty, and from Belegung and APO
 * afterwards. The functions at the end turn records into bytes and text for comparison.
 */
#pragma once

// A small document for the blocking records: students in list order, the
// subject students each subject's groups find, teachers, the rule file's
// subject order. Installed for the lifetime of the guard.

#include "blocking/BlockungsUmgebung.h"
#include "blocking/Kursgruppe.h"
#include "core/Datenstrom.h"
#include "core/Menge.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <ostream>
#include <vector>

// gtest finds this by argument-dependent lookup, so it must stay in QString's own namespace;
// failed comparisons then show readable text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class TestUmgebung : public BlockungsUmgebung
{
public:
    qint64 AnzahlSchueler() const override { return static_cast<qint64>(Schueler.size()); }
    // Positions count from 1 and are not checked: callers must stay within 1 to AnzahlSchueler().
    qint64 SchuelerID(qint64 position) const override { return Schueler[static_cast<size_t>(position - 1)]; }
    MengePtr SchuelerAuswahl(const QString& fach, const QString&, qint64, const Menge& apoVersionen) const override
    {
        // Without an admitted version nobody is selected, whichever source is in use.
        if (apoVersionen.Leer())
            return std::make_shared<Menge>();
        // The emptiness of the whole map decides: a course path for one student switches Auswahl
        // off for every student.
        if (Belegung.isEmpty())
            return std::make_shared<Menge>(Auswahl.value(fach.toUpper()));
        auto auswahl = std::make_shared<Menge>();
        for (const qint64 id : Schueler) {
            if (Belegt(id, fach, apoVersionen))
                auswahl->Einfuegen(id);
        }
        return auswahl;
    }
    bool SchuelerVorhanden(qint64 id) const override
    {
        return std::find(Schueler.begin(), Schueler.end(), id) != Schueler.end();
    }
    bool SchuelerInKursgruppe(qint64 id, const Kursgruppe& gruppe, qint64) const override
    {
        return SchuelerVorhanden(id) && Belegt(id, gruppe.Fach, *gruppe.APOMenge);
    }
    MengePtr APOVersionen() const override { return std::make_shared<Menge>(Versionen); }
    void KursgruppeLoeschen(Klausurplanungen&, qint64 halbjahr, qint64 teil, qint64 gruppe) const override
    {
        // Only records the call, for example as "1/2/3", so that a test can check what was
        // reported.
        Gemeldet.push_back(QStringLiteral("%1/%2/%3").arg(halbjahr).arg(teil).arg(gruppe));
    }
    Planrahmen Stundenplanrahmen() const override { return Rahmen; }
    QString LehrerName(const QString& kuerzel) const override { return Lehrer.value(kuerzel); }
    // The position in Faecher, ignoring case. An unknown subject gives 0, the same as the first
    // one.
    qint64 FachNummer(const QString& fach) const override
    {
        for (qsizetype i = 0; i < Faecher.size(); ++i) {
            if (Faecher[i].compare(fach, Qt::CaseInsensitive) == 0)
                return i;
        }
        return 0;
    }
    bool IstNeueFremdsprache(const QString& fach) const override { return NeueFremdsprachen.contains(fach); }
    QString PruefeMarkString(const QString& markAuswahl, qint64) const override
    {
        return markAuswahl.isEmpty() ? QStringLiteral("[0]") : markAuswahl;
    }
    MengePtr ErlaubteFaecherImHalbjahr(qint64) const override
    {
        return std::make_shared<Menge>(Erlaubt.join(QLatin1Char(',')));
    }
    qint64 AktuellesHalbjahr() const override { return Halbjahr; }

    // With course paths given (Belegung), a student belongs to a group when
    // his version (APO, default 3) is admitted and he takes its subject.
    bool Belegt(qint64 id, const QString& fach, const Menge& apoVersionen) const
    {
        // A student without entries counts as version 3 with no subjects, so he belongs to no
        // group.
        return apoVersionen.Enthalten(APO.value(id, QStringLiteral("3"))) &&
            Belegung.value(id).contains(fach, Qt::CaseInsensitive);
    }

    std::vector<qint64> Schueler;
    QMap<qint64, QStringList> Belegung;
    QMap<qint64, QString> APO;
    QString Versionen = QStringLiteral(",3,");
    // Mutable because KursgruppeLoeschen is const in the interface.
    mutable QStringList Gemeldet;
    Planrahmen Rahmen;
    // Subject (upper case) -> comma list of its students.
    QMap<QString, QString> Auswahl;
    QMap<QString, QString> Lehrer;
    QStringList Faecher;
    QSet<QString> NeueFremdsprachen;
    QStringList Erlaubt;
    qint64 Halbjahr = 1;
};

// Installs a fresh test environment and takes it away again.
class UmgebungGuard
{
public:
    UmgebungGuard()
        : u(std::make_shared<TestUmgebung>())
    {
        BlockungsUmgebung::Setzen(u);
    }
    // Removes whatever is installed and restores nothing, so guards must not be nested: the inner
    // one would leave the outer without its environment.
    ~UmgebungGuard() { BlockungsUmgebung::Setzen(nullptr); }
    // A copy's destructor would take the environment away while the original is still in use.
    UmgebungGuard(const UmgebungGuard&) = delete;
    UmgebungGuard& operator=(const UmgebungGuard&) = delete;

    TestUmgebung* operator->() const { return u.get(); }

    std::shared_ptr<TestUmgebung> u;
};

// The stored bytes a writer produces.
template <typename Schreiber>
QByteArray Gespeichert(Schreiber schreiben)
{
    // The stream writes through this pointer, so the array has to be declared first and outlive
    // it.
    QByteArray bytes;
    Datenstrom s(&bytes);
    schreiben(s);
    return bytes;
}

inline std::string Text(const MengePtr& m)
{
    return m ? m->Ausgeben().toStdString() : std::string("<none>");
}

#pragma once

#include "core/Menge.h"
#include "rules/Pruefung.h"

#include <QList>
#include <QString>

#include <memory>

class APOGost;
class Datenstrom;

// One check list of a regulation version: numbered entries of the check
// language, of which "PRUEFE?(n)" and "PRUEFE!(n)" call list n and "ende" closes
// the innermost call. A derived list ("Hauptliste", number 9999) expands the
// calls of stored lists into one flat list in which every call is followed by
// the entries of the called list and one generated end entry; only derived
// lists are walked by the check run.
class Pruefliste
{
public:
    // An empty list with that name and number, not offered as a check.
    Pruefliste(const QString& name, qint64 nummer);
    // Reads one check list with its entries in the rule file's layout. A
    // damaged record leaves the stream failed; no partly read entry is kept.
    explicit Pruefliste(Datenstrom& strom);
    // Derived list of several lists: for each number n of the set a call entry
    // (error number n × 100), the expansion of list n and an end entry. Damaged
    // rule data (an unknown or cyclic call, a call without its number) throws
    // APOFehler; no partial list is handed out.
    Pruefliste(const QString& name, qint64 nummer, const Menge& listen, const APOGost& version);
    // Derived list of the one list n.
    Pruefliste(const QString& name, qint64 nummer, qint64 liste, const APOGost& version);

    void PruefungEintragen(const PruefungPtr& pruefung);
    // The entry at position i, or nullptr outside the list.
    PruefungPtr PruefungZeigen(qint64 i) const;
    qint64 PruefungMax() const { return zPruefung.size() - 1; }
    // Deep copy: every entry copied.
    std::shared_ptr<Pruefliste> Clone() const;
    // Positions outside the list are the caller's fault: std::out_of_range.
    void PruefungVerschieben(qint64 von, qint64 nach);
    void PruefungLoeschen(qint64 i);
    bool Speichern(Datenstrom& strom) const;

    // Moves the position from a call entry to the entry just before its
    // matching end entry. A list whose calls and ends do not nest throws
    // APOFehler instead of running past its last entry.
    void AufrufUeberspringen(qint64& position) const;
    // Appends the expansion of the stored list with that number.
    void PruefungAuswerten(qint64 nummer, const APOGost& version);
    // The error numbers of all entries, each once, in order of first appearance.
    MengePtr Fehlermenge() const;

    // Every caller names its derived list so and gives it this number.
    static QString HauptlisteName() { return QStringLiteral("Hauptliste"); }
    static constexpr qint64 HauptlisteNummer = 9999;

    // The most entries a derived list may reach; rule data whose calls would
    // expand beyond it is treated as damaged.
    static constexpr qint64 MaxEintraege = 1000000;

    QString Bezeichnung;
    qint64 Id = 0;
    bool Anzeigen = false;

private:
    void Erweitern(qint64 nummer, const APOGost& version, QList<qint64>& offen);
    void Aufrufen(qint64 nummer, const APOGost& version, QList<qint64>& offen);
    void Anhaengen(const PruefungPtr& pruefung);

    QList<PruefungPtr> zPruefung;
};

using PrueflistePtr = std::shared_ptr<Pruefliste>;

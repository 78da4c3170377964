#pragma once

#include "exchange/KursEintrag.h"

#include <QList>

// The values of one student in one course of a grade-result file, in file
// order. Keys are not unique; keyed operations act on the first match. This
// list counts its positions from 0.
class KursEintraege
{
public:
    KursEintraege() = default;
    // Reads a signed 16-bit count and that many entries; a count of 0 or
    // below reads none, one the remaining bytes cannot hold fails the stream.
    explicit KursEintraege(Datenstrom& strom);

    qint64 Anzahl() const { return zKursEintraege.size(); }
    // Appends the entry itself, whatever its key.
    void Anfuegen(const KursEintragPtr& eintrag) { zKursEintraege.append(eintrag); }
    // The entry at the position counted from 0; nullptr outside.
    KursEintragPtr ZeigeKursEintrag(qint64 position) const;
    bool Speichern(Datenstrom& strom) const;
    // A deep copy.
    std::shared_ptr<KursEintraege> Clone() const;

    // The first entry with both keys gets the value; none: nothing changes.
    void Eintragen(const QString& id, const QString& bezeichnung, const QString& wert);
    // The first entry with that ID, whatever its label, gets the value.
    void Eintragen(const QString& id, const QString& wert);
    // The value of the first entry with both keys; empty when none.
    QString Zeigen(const QString& id, const QString& bezeichnung) const;

private:
    KursEintragPtr Suche(const QString& id, const QString* bezeichnung) const;

    QList<KursEintragPtr> zKursEintraege;
};

using KursEintraegePtr = std::shared_ptr<KursEintraege>;

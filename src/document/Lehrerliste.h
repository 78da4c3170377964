#pragma once

#include "document/Lehrer.h"

#include <QList>
#include <QtGlobal>

// The document's teachers, sorted by abbreviation (case-sensitively, by code
// point) and numbered from 1 in that order.
class Lehrerliste
{
public:
    Lehrerliste() = default;

    // Inserts in front of the first teacher whose abbreviation is equal or greater.
    void Einfuegen(const LehrerPtr& lehrer);
    // Writes the teacher section. An anonymised copy carries no teacher: its
    // courses are written without abbreviations, so no name or abbreviation of
    // a real teacher leaves the document.
    bool Speichern(Datenstrom& strom, bool anonym) const;
    // The teacher with that number (1 to AnzahlLehrer), else nullptr.
    LehrerPtr Zeigen(qint64 nummer) const;
    qint64 AnzahlLehrer() const { return zLehrer.size(); }
    // Number 0 inserts; any other number removes that teacher first.
    void Ersetzen(qint64 nummer, const LehrerPtr& lehrer);
    void LoescheLehrer(qint64 nummer);
    // Reads the teacher section (format version 10 on; older documents hold none).
    void Laden(Datenstrom& strom, qint64 version);
    // The first teacher with exactly that abbreviation; nullptr for the empty text.
    LehrerPtr KuerzelDoppelt(const QString& kurz) const;
    bool KuerzelVorhanden(const QString& kurz) const;
    // The name of the first teacher with that abbreviation, or the empty text.
    QString LiefereLehrerName(const QString& kurz) const;

private:
    QList<LehrerPtr> zLehrer;
};

using LehrerlistePtr = std::shared_ptr<Lehrerliste>;

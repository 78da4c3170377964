#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class Datenstrom;

// The document's exam plans with the current plan and the blocked days.
class Klausurplanungen
{
public:
    Klausurplanungen() = default;

    // Reads the exam-plans section (from format version 11; the blocked days
    // from 18). Stored exam plans cannot be read yet: a section that holds any
    // fails the stream with a message instead of being misread.
    void Laden(Datenstrom& strom, qint64 version);
    // Writes the section in the current layout.
    bool Speichern(Datenstrom& strom) const;

    qint64 Anzahl() const { return 0; }

    // Index of the current plan from 0; -1 when there is none.
    qint64 Aktuell = -1;
    // The blocked days as date texts (day.month.year).
    QStringList zSperrtermine;
};

using KlausurplanungenPtr = std::shared_ptr<Klausurplanungen>;

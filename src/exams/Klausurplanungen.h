#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class Blockung;
class Datenstrom;
class Menge;

// The document's exam plans with the current plan and the blocked days.
class Klausurplanungen
{
public:
    Klausurplanungen() = default;
    virtual ~Klausurplanungen() = default;

    // Reads the exam-plans section (from format version 11; the blocked days
    // from 18). Stored exam plans cannot be read yet: a section that holds any
    // fails the stream with a message instead of being misread.
    void Laden(Datenstrom& strom, qint64 version);
    // Writes the section in the current layout.
    bool Speichern(Datenstrom& strom) const;

    qint64 Anzahl() const { return 0; }

    // The changes of the document that the exam plans follow, passed on by
    // the data module before any window hears of them. Each plan will
    // determine the students of its exam courses anew; the document holds no
    // plans yet, so there is nothing to adjust.
    virtual void MSchuelerGeaendert(qint64 alt, qint64 neu);
    virtual void MSchuelerLoeschen(const Menge& schueler);
    virtual void MAPODateiGeaendert();
    virtual void MSchuelerImportiert(const Menge& schueler);
    virtual void MSchuelerAPOGeaendert();
    virtual void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                              qint64 kurs);
    virtual void MStundenplanGeaendert(const std::shared_ptr<Blockung>& blockung);
    virtual void MErlaubteKurseGeloescht();
    virtual void MPlanAnders();
    // A course group of a half-year's active blocking was removed: the exam
    // courses of that group (part-blocking and group positions, from 0) leave
    // the half-year's plans and the later groups of the part-blocking move up.
    virtual void KursgruppeLoeschen(qint64 halbjahr, qint64 teilblockung, qint64 kursgruppe);
    // An imported timetable asks nothing of the exam plans.
    virtual void MPlanImport();

    // Index of the current plan from 0; -1 when there is none.
    qint64 Aktuell = -1;
    // The blocked days as date texts (day.month.year).
    QStringList zSperrtermine;
};

using KlausurplanungenPtr = std::shared_ptr<Klausurplanungen>;

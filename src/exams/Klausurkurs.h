#pragma once

#include "core/Feldgrenzen.h"
#include "core/Menge.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class Blockung;
class Blockungen;
class Datenstrom;
class Klausurtermin;
class Schueler;
struct KlausurKursQuelle;

// One course of a half-year's active blocking that writes an exam in a block:
// named by part-blocking (from 0), course group (from 0) and course (from 1),
// with the course's students, its writing students and the exam's times,
// duration, room and title.
class Klausurkurs
{
public:
    Klausurkurs(qint64 halbjahr, qint64 teilblockung, qint64 kursgruppe, qint64 kurs,
                std::shared_ptr<Blockung> blockung);
    // Reads an exam course; the block's date record has been read before.
    // The course is bound to the document's active blocking of its half-year.
    Klausurkurs(Datenstrom& strom, qint64 version, const Klausurtermin& termin);
    virtual ~Klausurkurs() = default;

    bool Speichern(Datenstrom& strom) const;
    // The most UTF-8 bytes the document keeps of the room (one length byte);
    // the writer cuts whatever is longer, editors refuse it.
    static constexpr qint64 MaxBytesRaum() { return Feldgrenzen::KurzerText; }

    // True when the numbers name a course of the bound blocking.
    bool Aufgeloest() const;
    bool Vorhanden(qint64 teilblockung, qint64 kursgruppe, qint64 kurs) const;
    // "Fach KursArt Nr[ - Lehrer]", with "(writers von students)" when asked.
    QString Bezeichnung(bool mitZahlen) const;
    // The label with the current half-year's short name in front.
    QString BezeichnungErweitert() const;
    // The blocking course; false when the numbers name none.
    bool OriginalKurs(KlausurKursQuelle& quelle) const;

    // A new exam course of the same course (times, room and title afresh).
    std::shared_ptr<Klausurkurs> Clone() const;
    // A copy bound to the active blocking of the half-year in other blockings,
    // keeping times, title, room and duration.
    std::shared_ptr<Klausurkurs> Clone(const std::shared_ptr<Blockungen>& blockungen) const;

    // Whole recompute of the students and writing students from the blocking.
    void ErmittleSchuelermengen();
    // Update of one student's place among the writing students.
    void ErmittleSchuelermengen(const Schueler& schueler, qint64 halbjahr);

    void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe, qint64 kurs);
    void MStundenplanGeaendert(const std::shared_ptr<Blockung>& blockung);
    void MPlanAnders(const Klausurtermin& termin);
    // An exam of a dated block without either time (placed while the school
    // day had no lesson times) takes the lesson times of its block and the
    // duration between them; an exam with a time of its own keeps it.
    void ZeitenErgaenzen(const Klausurtermin& termin);

    qint64 TeilblockungNr = 0;
    qint64 KursgruppeNr = 0;
    qint64 KursNr = 1;
    qint64 semester = 0;
    Menge Klausurschueler;
    Menge Kursschueler;
    std::shared_ptr<Blockung> zAktuelleBlockung;
    QString Raum;
    QString KlausurVon;
    QString KlausurBis;
    QString Summary;
    qint64 Dauer = 0;
};

using KlausurkursPtr = std::shared_ptr<Klausurkurs>;

#pragma once

#include "core/Feldgrenzen.h"
#include "core/Menge.h"
#include "exams/Klausurkurs.h"
#include "exams/Klausurtermin.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class Blockung;
class Blockungen;
class Datenstrom;
class Schueler;

// A named group of exam courses written at one date and range of lessons,
// with the set of all its writing students.
class Klausurblock
{
public:
    Klausurblock();
    // Reads a block record. Courses that do not resolve in the active blocking
    // of their half-year are left out and counted in verworfen.
    Klausurblock(Datenstrom& strom, qint64 version, qint64& verworfen);
    virtual ~Klausurblock() = default;

    // The name goes through the stream's free-text filter, by which an
    // anonymised copy replaces the people's names in it.
    bool Speichern(Datenstrom& strom) const;
    // The most UTF-8 bytes the document keeps of the name (one length byte);
    // the writer cuts whatever is longer, editors refuse it.
    static constexpr qint64 MaxBytesBezeichnung() { return Feldgrenzen::KurzerText; }

    // Appends the course; a dated block gives it the times of its lessons, an
    // undated one clears them.
    void Einfuegen(const KlausurkursPtr& kurs);
    qint64 MaxKurse() const { return static_cast<qint64>(zKurs.size()) - 1; }
    qint64 Anzahl() const { return static_cast<qint64>(zKurs.size()); }
    KlausurkursPtr Zeigen(qint64 position) const { return zKurs.at(static_cast<size_t>(position)); }
    // Takes the course out; its writing students leave the block's set.
    void Loeschen(qint64 position);
    bool Vorhanden(qint64 teilblockung, qint64 kursgruppe, qint64 kurs) const;
    void Verschieben(qint64 von, qint64 nach);
    // True when this block comes before the other in a plan's order.
    bool Vor(const Klausurblock& andere) const;
    QString BezeichnungMitDatum() const;
    QString BezeichnungKomplett() const;
    // The number of different students of all courses, writing or not.
    qint64 GesamtSchuelerzahl() const;

    // The same name and courses, without date, times or rooms.
    std::shared_ptr<Klausurblock> Duplizieren() const;
    // A deep copy whose courses are bound to other blockings.
    std::shared_ptr<Klausurblock> Clone(const std::shared_ptr<Blockungen>& blockungen) const;

    // Whole recompute; courses left without writing students are removed.
    void ErmittleSchuelermengen();
    void ErmittleSchuelermengen(const Schueler& schueler, qint64 halbjahr);
    // The block rule: of two courses sharing a writer the later one stays.
    void Pruefen();

    void TeilblockungLoeschen(qint64 t);
    void KursgruppeLoeschen(qint64 t, qint64 g);
    void KursLoeschen(qint64 t, qint64 g, qint64 k);
    void SetzeKurszahl(qint64 t, qint64 g, qint64 n);
    void TeilblockungVerschieben(qint64 a, qint64 b);
    void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 t, qint64 g, qint64 k);
    void MStundenplanGeaendert(const std::shared_ptr<Blockung>& blockung);
    void MPlanAnders();

    std::vector<KlausurkursPtr> zKurs;
    Menge KlausurschuelerMenge;
    QString Bezeichnung;
    KlausurterminPtr Termin;

private:
    // Appends the course and its writers, keeping its times.
    void Anfuegen(const KlausurkursPtr& kurs);
};

using KlausurblockPtr = std::shared_ptr<Klausurblock>;

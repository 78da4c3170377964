#pragma once

#include "core/Feldgrenzen.h"
#include "core/Menge.h"
#include "exams/Klausurblock.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <vector>

class Blockung;
class Blockungen;
class Datenstrom;
class Schueler;

// One exam plan of a half-year: a named list of exam blocks in block order
// (dated blocks by date and first lesson, undated ones behind) with its
// current block.
class Klausurplanung
{
public:
    // A new plan of the current half-year named "Neue Klausurplanung".
    Klausurplanung();
    // Reads a plan record; courses that do not resolve are dropped and
    // counted in verworfen.
    Klausurplanung(Datenstrom& strom, qint64 version, qint64& verworfen);
    virtual ~Klausurplanung() = default;

    // The name goes through the stream's free-text filter, by which an
    // anonymised copy replaces the people's names in it.
    bool Speichern(Datenstrom& strom) const;
    // The most UTF-8 bytes the document keeps of the name (one length byte);
    // the writer cuts whatever is longer, editors refuse it.
    static constexpr qint64 MaxBytesBezeichnung() { return Feldgrenzen::KurzerText; }

    // Inserts the block at its place in the block order and makes it current.
    void Einfuegen(const KlausurblockPtr& block);
    qint64 MaxKlausurblock() const { return static_cast<qint64>(zKlausurblock.size()) - 1; }
    KlausurblockPtr ZeigeKlausurBlock(qint64 i) const { return zKlausurblock.at(static_cast<size_t>(i)); }
    KlausurblockPtr ZeigeAktuellenKlausurBlock() const;
    // Removes the current block; the last block becomes current.
    void KlausurblockLoeschen();
    bool Vorhanden(qint64 teilblockung, qint64 kursgruppe, qint64 kurs) const;
    // Moves the current block to its place in the block order.
    void Sortieren();
    QString Zeitraum() const;
    std::optional<QDateTime> ZeitraumVon() const;
    std::optional<QDateTime> ZeitraumBis() const;
    std::shared_ptr<Klausurplanung> Duplizieren() const;
    std::shared_ptr<Klausurplanung> Clone(const std::shared_ptr<Blockungen>& blockungen) const;
    bool Bezeichnungdoppelt(const QString& name) const;
    QString VollstaendigeBezeichnung() const;
    QString BezeichnungKomplett() const;

    void ErmittleSchuelermengen();
    void ErmittleSchuelermengen(const Schueler& schueler);

    // The conflict rules (Klausurplanung_Regeln.cpp).
    Menge ProblemschuelerGleicherTag(const Menge& schueler, const Klausurtermin& termin) const;
    Menge ProblemschuelerVierKlausuren(const Menge& schueler, const Klausurtermin& termin) const;
    Menge ProblemschuelerDreiKlausuren(qint64 k) const;
    void Pruefen();
    void PruefenGleicherTag();
    void PruefenVierKlausuren();
    bool ProblemKlausurenGleicherBlock(qint64 schueler) const;
    bool ProblemKlausurenGleicherTag(qint64 schueler) const;
    qint64 ProblemKlausurenZahlproWoche(qint64 schueler) const;

    // Following the blockings, students and timetables.
    void TeilblockungLoeschen(qint64 h, qint64 t);
    void KursgruppeLoeschen(qint64 h, qint64 t, qint64 g);
    void KursLoeschen(qint64 h, qint64 t, qint64 g, qint64 k);
    void SetzeKurszahl(qint64 h, qint64 t, qint64 g, qint64 n);
    void TeilblockungVerschieben(qint64 h, qint64 a, qint64 b);
    void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 t, qint64 g, qint64 k);
    void MStundenplanGeaendert(const std::shared_ptr<Blockung>& blockung);
    void MErlaubteKurseGeloescht();
    void MPlanAnders();

    // The plan for the timetable program (Klausurplanung_JSON.cpp).
    nlohmann::ordered_json AlsJSON2Horavi() const;
    nlohmann::ordered_json JSONBetroffeneKurse(const Klausurblock& block) const;
    // The text form, indented.
    QString AlsJSON2HoraviText() const;

    std::vector<KlausurblockPtr> zKlausurblock;
    qint64 Semester = 0;
    QString Bezeichnung;
    qint64 Aktuell = 0;
};

using KlausurplanungPtr = std::shared_ptr<Klausurplanung>;

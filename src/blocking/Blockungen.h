#pragma once

#include "blocking/Blockung.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

class Datenstrom;
class Klausurplanungen;
class Menge;

// All course blockings of the document, of every half-year, positions from 0.
class Blockungen
{
public:
    Blockungen() = default;
    virtual ~Blockungen() = default;

    // Reads the blockings section of the document file (a signed 16-bit count,
    // then the blockings), replacing the content. A damaged section fails the
    // stream and leaves the collection empty.
    void Laden(Datenstrom& strom, qint64 version);
    // Writes the blockings section; anonym writes the courses without their
    // teachers' abbreviations.
    bool Speichern(Datenstrom& strom, bool anonym) const;

    qint64 MaxBlockung() const { return zBlockung.size() - 1; }
    // The blocking at the position; nullptr outside 0 to MaxBlockung.
    BlockungPtr Zeigen(qint64 position) const;
    void Anfuegen(const BlockungPtr& blockung);
    void Loeschen(qint64 position);
    // Moves the blocking so that it ends at position nach.
    void BlockungVerschieben(qint64 von, qint64 nach);
    // Appends a deep copy named + " Kopie", inactive.
    void Kopieren(qint64 position);
    // True when a blocking has the name, letter case ignored.
    bool NameVorhanden(const QString& name) const;
    // A deep copy of every blocking, active flags kept.
    std::shared_ptr<Blockungen> Clone() const;
    // The first blocking of that half-year marked as active, or nullptr.
    BlockungPtr AktuelleBlockung(qint64 halbjahr) const;
    bool AktuellVorhanden(qint64 halbjahr) const { return AktuelleBlockung(halbjahr) != nullptr; }
    // True when any blocking is active.
    bool AktuellVorhanden() const;
    // The active blocking of the document's current half-year, or nullptr.
    BlockungPtr Aktuell() const;
    void KursgruppenlistenSortieren();
    void SammleAlleKurse();
    // Every blocking in order reconciles its teachers (and marks the
    // document changed).
    void KuerzelPruefen();

    // The text of a set with only its elements of exactly three "*"-separated
    // parts left, in their order.
    static QString PlanChecken(const QString& text);

    // Puts the blocking in place of the first blocking of its half-year that
    // is marked as active; without such a blocking nothing changes.
    virtual void ErsetzeAktuelleBlockung(const BlockungPtr& blockung);

    // The changes of the document that the blockings follow, passed on by the
    // data module (and by the blocking window to its working copy) before any
    // window hears of them. Each goes to every blocking in order, active or
    // not (Blockungen_Reaktionen.cpp); none asks, shows or marks anything.
    virtual void MSchuelerGeaendert(qint64 alt, qint64 neu);
    virtual void MSchuelerLoeschen(const Menge& schueler);
    virtual void MSchuelerAPOGeaendert(const Menge& schueler);
    virtual void MLehrerGeaendert(const QString& alt, const QString& neu);
    virtual void MErlaubteFaecherGeaendert(const Menge& faecher, const std::shared_ptr<Klausurplanungen>& plaene);
    virtual void MAPODateiGeaendert();
    virtual void MErlaubteKurseGeloescht(const Menge& kurse);
    virtual void MPlanAnders();
    virtual void MSchuelerImportiert(const Menge& schueler);
    virtual void KursgruppenAnAPOAnpassen();
    // Takes the students out of one course (part-blocking and group from 0,
    // course from 1) of the current half-year's active blocking and out of
    // that course's blocks; they stay subject students. Without an active
    // blocking, or for positions that name no course, nothing changes.
    virtual void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                              qint64 kurs);

private:
    QList<BlockungPtr> zBlockung;
};

using BlockungenPtr = std::shared_ptr<Blockungen>;

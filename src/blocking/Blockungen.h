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
    // then the blockings). Stored blockings cannot be read yet: a section that
    // holds any fails the stream with a message instead of being misread.
    void Laden(Datenstrom& strom, qint64 version);
    // Writes the blockings section; anonym writes the courses without their
    // teachers' abbreviations.
    bool Speichern(Datenstrom& strom, bool anonym) const;

    qint64 MaxBlockung() const { return zBlockung.size() - 1; }
    BlockungPtr Zeigen(qint64 position) const;
    void Anfuegen(const BlockungPtr& blockung);
    // The first blocking of that half-year marked as active, or nullptr.
    BlockungPtr AktuelleBlockung(qint64 halbjahr) const;
    bool AktuellVorhanden(qint64 halbjahr) const { return AktuelleBlockung(halbjahr) != nullptr; }

    // Puts the blocking in place of the first blocking of its half-year that
    // is marked as active; without such a blocking nothing changes.
    virtual void ErsetzeAktuelleBlockung(const BlockungPtr& blockung);

    // The changes of the document that the blockings follow, passed on by the
    // data module before any window hears of them. A blocking holds no
    // courses and no students yet, so there is nothing in it to adjust; the
    // operations are the places where its courses will follow.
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
    // Takes the students out of one course of the current blocking.
    virtual void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                              qint64 kurs);

private:
    QList<BlockungPtr> zBlockung;
};

using BlockungenPtr = std::shared_ptr<Blockungen>;

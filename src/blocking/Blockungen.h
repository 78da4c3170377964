#pragma once

#include "blocking/Blockung.h"

#include <QList>
#include <QtGlobal>

#include <memory>

class Datenstrom;

// All course blockings of the document, of every half-year, positions from 0.
class Blockungen
{
public:
    Blockungen() = default;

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

private:
    QList<BlockungPtr> zBlockung;
};

using BlockungenPtr = std::shared_ptr<Blockungen>;

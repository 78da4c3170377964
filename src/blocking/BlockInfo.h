#pragma once

#include "core/Feldgrenzen.h"
#include "core/Menge.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class Datenstrom;

// One block of a part-blocking's distribution: the students placed in it,
// the number of courses entered, its name and its identifier.
class BlockInfo
{
public:
    // A new block with a new identifier.
    BlockInfo();
    // Reads identifier (from format version 24) and name.
    BlockInfo(Datenstrom& strom, qint64 version);
    BlockInfo(const QString& id, const QString& bezeichnung, const MengePtr& schueler, qint64 kurszahl);

    // The same identifier, name and count, with a copy of the students.
    std::shared_ptr<BlockInfo> Clone() const;

    // The most UTF-8 bytes the document keeps of the name (one length byte).
    // The writer cannot cut it, so a longer name would fail every save:
    // editors refuse it.
    static constexpr qint64 MaxBytesBezeichnung() { return Feldgrenzen::KurzerText; }

    MengePtr Schueler;
    QString Bezeichnung;
    qint64 Kurszahl = 0;
    QString ID;
};

using BlockInfoPtr = std::shared_ptr<BlockInfo>;

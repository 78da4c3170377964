#pragma once

#include "blocking/Kursgruppenliste.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

// One independent block problem of a blocking: its blocks (numbered from 1)
// with their names, and its course groups.
class Teilblockung
{
public:
    // A new, empty part-blocking with blocks named "1" to the count.
    Teilblockung(const QString& bezeichnung, qint64 halbjahr, qint64 blockzahl);

    // The name of block 1 to Blockzahl; the empty text outside.
    QString BlockBezeichnung(qint64 block) const;
    void BlockBezeichnungSetzen(qint64 block, const QString& bezeichnung);

    qint64 Blockzahl = 0;
    QString Bezeichnung;
    qint64 Halbjahr = 0;
    KursgruppenlistePtr Kursgruppenliste;

private:
    QStringList zBlockNamen;
};

using TeilblockungPtr = std::shared_ptr<Teilblockung>;

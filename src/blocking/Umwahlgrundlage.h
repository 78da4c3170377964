#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <vector>

class Teilblockung;

// What the course-change check reads of a part-blocking, taken once for all
// students of one check: per course group its subject students, the first
// course of each enrolled student, and per course its redistribution flag and
// its block numbers (only numbers from 1 to the block count).
class Umwahlgrundlage
{
public:
    struct Kurs
    {
        bool NeuVerteilen = true;
        qint64 BlockAnzahl = 0;
        // Ascending, each once.
        std::vector<qint64> Bloecke;
    };
    struct Gruppe
    {
        QSet<QString> FachSchueler;
        // The number (from 1) of the first course holding the student.
        QHash<QString, qint64> KursDesSchuelers;
        qint64 Blockzahl = 0;
        std::vector<Kurs> Kurse;
    };

    explicit Umwahlgrundlage(const Teilblockung& teilblockung);

    qint64 Blockzahl = 0;
    std::vector<Gruppe> Gruppen;
};

#pragma once

#include <QList>
#include <QString>

class Blockung;

// The text of the blocking overview, one line per row, without widgets: per
// part-blocking with course groups its blocks with the courses in them, the
// students who must change a course choice, and per group its courses with
// blocks, head counts, gender split, exam writers, third and fourth Abitur
// subjects and teacher. Headings are bold.
namespace UebersichtsText
{
struct Zeile
{
    QString Text;
    bool Fett = false;
};

QList<Zeile> Zeilen(const Blockung& blockung);
} // namespace UebersichtsText

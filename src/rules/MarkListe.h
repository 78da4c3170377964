#pragma once

#include "rules/MarkElement.h"

#include <QString>

#include <memory>
#include <vector>

class APOGost;
class Datenstrom;

// One marking list of a regulation version: the marking (mark) that the
// marking search hands out and the goals that the marked courses must meet.
// The search keeps its state in the goals and grids, so only one search may
// use a list at a time; fetching the list by number resets it.
class MarkListe
{
public:
    // The rule-file format from which a list carries its search goal (Ziel)
    // after its name; older files have none.
    static constexpr qint64 FormatMitZiel = 11;

    MarkListe(const APOGost* version, qint64 nummer, qint64 mark, const QString& name);
    // Reads one list with its goals; each goal gets the list's marking number.
    // A damaged record leaves the stream failed; no partly read goal is kept.
    // The list reads and writes the layout of its version's file format.
    MarkListe(const APOGost* version, Datenstrom& strom);

    void MarkElementEinfuegen(const MarkElementPtr& element);
    // Positions outside the list are the caller's fault: std::out_of_range.
    MarkElementPtr MarkElementZeigen(qint64 i) const;
    qint64 MarkElementMax() const { return static_cast<qint64>(zMarkElement.size()) - 1; }
    std::shared_ptr<MarkListe> Clone() const;
    void MarkElementVerschieben(qint64 von, qint64 nach);
    void MarkElementLoeschen(qint64 i);
    // The rule file's record: from format 11 on with the goal text.
    bool Speichern(Datenstrom& strom) const;
    // The light-edition file's record, which the light edition reads in one
    // layout whatever the rule file's format: number, marking, name and the
    // elements, never the goal text.
    bool SpeichernLite(Datenstrom& strom) const;

private:
    bool Schreiben(Datenstrom& strom, bool mitZiel) const;

    std::vector<MarkElementPtr> zMarkElement;

public:
    qint64 ID = 0;
    qint64 mark = 0;
    QString Bezeichnung;
    // What the marking search maximises: empty for the point sum of the
    // chosen courses, otherwise a text that Markierungsziel reads.
    QString Ziel;
    const APOGost* zAPO = nullptr;
};

using MarkListePtr = std::shared_ptr<MarkListe>;

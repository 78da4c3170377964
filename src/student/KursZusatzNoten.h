#pragma once

#include "student/KursZusatzNote.h"

#include <QList>

class Datenstrom;

// The additional grades of one course. Element i belongs to the document's
// kind of additional grade i: placeholders and lists find a course's grade of
// a kind by the kind's position, so a new list and every copy are aligned to
// the document's current kinds.
class KursZusatzNoten
{
public:
    // One empty grade per kind of the document, in the kinds' order.
    KursZusatzNoten();
    // Reads an Int16 count and that many grades, kept as stored.
    explicit KursZusatzNoten(Datenstrom& strom);

    void Speichern(Datenstrom& strom) const;
    // A copy aligned to the document's current kinds: each grade goes to the
    // element of its kind; grades of removed kinds are dropped.
    std::shared_ptr<KursZusatzNoten> Clone() const;

    // The last index; -1 when empty.
    qint64 MaxZusatzNoten() const { return zKursZusatzNoten.size() - 1; }
    // The element itself, or nullptr outside the list.
    KursZusatzNotePtr ZeigeZusatzNote(qint64 index) const;
    // The first element with that kind identifier, or nullptr.
    KursZusatzNotePtr SucheZusatzNote(const QString& id) const;
    // Every element of the grade's kind takes its grade; nothing is added.
    void NoteEinfuegen(const KursZusatzNote& note);

private:
    QList<KursZusatzNotePtr> zKursZusatzNoten;
};

using KursZusatzNotenPtr = std::shared_ptr<KursZusatzNoten>;

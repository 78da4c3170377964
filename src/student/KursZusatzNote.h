#pragma once

#include <QString>

#include <memory>

class Datenstrom;

// One additional grade of one course, tied to a kind of additional grade of
// the document by the kind's identifier.
class KursZusatzNote
{
public:
    explicit KursZusatzNote(const QString& id, const QString& note = QString());
    // Reads the identifier, then the grade.
    explicit KursZusatzNote(Datenstrom& strom);

    void Speichern(Datenstrom& strom) const;

    QString Note;
    QString ID;
};

using KursZusatzNotePtr = std::shared_ptr<KursZusatzNote>;

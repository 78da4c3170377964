#pragma once

#include "blocking/KursDaten.h"
#include "core/Menge.h"

#include <QString>

#include <memory>
#include <vector>

// A course group of a blocking: the courses of one subject, optionally
// narrowed by markings.
class Kursgruppe
{
public:
    Kursgruppe();
    Kursgruppe(const QString& fach, const QString& markAuswahl);

    // The number of the group's courses.
    qint64 Kurszahl() const;
    // Course i, counted from 1; nullptr outside 1 to Kurszahl.
    KursDatenPtr ZeigeKurs(qint64 i) const;
    void KursAnfuegen(const KursDatenPtr& kurs);
    // Some course of the group lies in the block and holds the student.
    bool SchuelerInBlock(qint64 schueler, qint64 block) const;

    QString Fach;
    // Empty (every course of the subject), or groups in square brackets of
    // comma-separated marking numbers; "*n" is a marking the course must not
    // carry, as in [1][*2,3].
    QString MarkAuswahl;
    // The numbers of the regulation versions the group applies to.
    MengePtr APOMenge;
    // The internal numbers of the students who take the subject in this group.
    MengePtr FachSchueler;
    // The number of blocks each course of the group must lie in.
    qint64 Blockzahl = 1;

private:
    std::vector<KursDatenPtr> zKurse;
};

using KursgruppePtr = std::shared_ptr<Kursgruppe>;

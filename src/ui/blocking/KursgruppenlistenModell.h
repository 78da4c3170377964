#pragma once

#include "ui/core/ListenModell.h"

class Kursgruppe;
class Teilblockung;

// The course-group list of the courses page: one expandable row per course
// group of the part-blocking, one child row per course while the group is
// open. Group rows carry their course count in column 3, course rows leave
// it empty; that is how the two are told apart. Columns 1 (the group's
// position from 0) and 4 (the course number from 1) are hidden keys. The
// course count of a group (one digit) and the maximum of a course (two
// digits) are edited in place.
class KursgruppenlistenModell : public Listeninhalt
{
    Q_OBJECT
public:
    enum Spalte { Name = 0, Gruppe = 1, Schueler = 2, Kurse = 3, Kurs = 4, Bloecke = 5, Min = 6, Max = 7 };

    explicit KursgruppenlistenModell(QObject* parent = nullptr);

    // All groups of the part-blocking as closed rows; nothing without one.
    void Fuellen(const Teilblockung* teilblockung);
    // The cells of a group's row and of one course's row.
    static QStringList Gruppenzeile(const Kursgruppe& gruppe, qint64 position);
    static QStringList Kurszeile(const Kursgruppe& gruppe, qint64 position, qint64 kurs);
    // The course rows of the opening group row zeile, in course order.
    void KurseEinfuegen(qint64 zeile, const Teilblockung& teilblockung);

    bool IstGruppe(qint64 zeile) const { return !Zelle(zeile, Kurse).isEmpty(); }
    qint64 Zahl(qint64 zeile, qint64 spalte) const { return Zelle(zeile, spalte).toLongLong(); }

    bool Bearbeitbar(qint64 zeile, qint64 spalte) const override;
};

#pragma once

#include "blocking/MAPKursInBlock.h"
#include "blocking/MAPKursMitKurs.h"
#include "blocking/MAPKursSchueler.h"
#include "blocking/MAPSchuelerInKurs.h"
#include "blocking/MAPSchuelerUmwahlen.h"
#include "core/Menge.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <limits>
#include <memory>
#include <vector>

class Codierer;
struct Spanne;
class Teilblockung;

// The elements of a set of numbers (blocks, students), read in one pass over
// its text; elements that are no number are left out.
std::vector<qint64> CNFZahlen(const Menge& menge);

// The SAT model of a part-blocking: its courses, blocks and students become
// a clause set in the store, under the limits on course changes, on the size
// difference of parallel courses and on course sizes (-1: no limit), each
// switched on by a switch of the store (Codierer::NeuerSchalter), with
// what the prepared copy already holds pinned: its students in their
// courses, its courses in their blocks and out of their locked blocks. A
// model found by the solver is read back as every course's blocks and
// students and the students who must change.
//
// The students are those of the document's student list, numbered by their
// position in it. The model reads the part-blocking and changes nothing in it.
//
// A part-blocking whose clause set would outgrow the solver's int range is
// refused before anything is allocated: Fehler then holds the message and the
// store keeps only what it held.
class CNFTeilblockung
{
public:
    CNFTeilblockung(const Teilblockung& teilblockung, Codierer& codierer, qint64 maxUmwahlen, qint64 maxDifferenz,
                    qint64 maxKursteilnehmer);

    // Empty when the clause set was built, otherwise why it was refused.
    QString Fehler() const { return zFehler; }

    // After a run that found a model: the course's blocks (ascending) and
    // students (in student-list order), and the students who must change.
    MengePtr ZeigeBloecke(qint64 g, qint64 j) const;
    MengePtr ZeigeSchueler(qint64 g, qint64 j) const;
    MengePtr ZeigeUmwahlen() const;

    // Runs the heuristic blocking and distribution on a copy of the
    // part-blocking and hands what they made to the store as the start of a
    // run (Codierer::StartSetzen), so that the run begins with the
    // heuristic's course blocks and is never worse than the heuristic. False,
    // and no start, when the heuristic cannot place every group or its
    // result breaks a pin of the part-blocking.
    bool HeuristikAlsStart();
    // The start from a blocking of the same groups and courses as the
    // part-blocking (such as the heuristic's copy): its course blocks as
    // literals, and a model that reads back as its blocks, students and
    // course changes (the model holds no other variable and need not meet
    // the clauses). False, and no start set, for a blocking that breaks a
    // pin or lock or gives a course another number of blocks than its group.
    bool StartSetzen(const Teilblockung& blockung);

    qint64 GlobaleKurszahl() const { return zGlobaleKurszahl; }
    qint64 Schuelerzahl() const { return static_cast<qint64>(zSchuelerIDs.size()); }

    // Estimates of the variables and clauses the part-blocking needs under
    // the limits, at least as large as what the construction adds; the
    // default limits are those that need the most.
    struct Umfang
    {
        double variablen = 0;
        double klauseln = 0;
    };
    static Umfang Abschaetzen(const Teilblockung& teilblockung, qint64 schuelerzahl,
                              qint64 maxUmwahlen = std::numeric_limits<qint64>::max(), qint64 maxDifferenz = 0,
                              qint64 maxKursteilnehmer = -1);

private:
    void Codieren();
    std::vector<qint64> Zaehlgrenzen(qint64 d, qint64 m) const;
    void ParallelkurseMerken();
    void KursDifferenzen(qint64 d, qint64 m);
    void Mittelwert(qint64 g, const Spanne& spanne);
    void KursObergrenze(qint64 m);
    void Gruppensummen();
    void FixiereSchuelerinKursen();
    void FixiereKurseInBloecken();
    void FixiereKurseInBloeckenGesperrt();
    // For every global course number: 1 when the copy pins as many of its
    // blocks as it has (all of them), else 0.
    std::vector<char> KurseGegeben() const;
    qint64 GlobaleKursnummer(qint64 g, qint64 j) const;
    qint64 Blockzahl(qint64 c) const;
    qint64 Paar(qint64 i, qint64 j) const;

    std::unique_ptr<MAPKursMitKurs> zKursMitKurs;
    qint64 zGlobaleKurszahl = 0;
    Codierer& zCodierer;
    std::unique_ptr<MAPKursInBlock> zKursInBlock;
    std::unique_ptr<MAPSchuelerInKurs> zSchuelerInKurs;
    const Teilblockung& zTeilblockung;
    std::unique_ptr<MAPSchuelerUmwahlen> zUmwahlen;
    std::unique_ptr<MAPKursSchueler> zKursSchueler;

    // The student list: internal numbers by position, and the first position
    // of every internal number.
    std::vector<qint64> zSchuelerIDs;
    QHash<qint64, qint64> zSchuelerNummer;
    // The global number of the first course of every group, minus one.
    std::vector<qint64> zKursanfang;
    QString zFehler;
    // The change limit and its switch (0: none).
    qint64 zUmwahlMax = -1;
    // The general course maximum (-1: none).
    qint64 zMaxKurs = -1;
    qint64 zUmwahlSchalter = 0;
    // The switches of the general and the courses' own maxima (0: none).
    qint64 zHoechstSchalter = 0;
    qint64 zEigenSchalter = 0;
    // The switch of the nesting of courses that meet (0: none).
    qint64 zVerschachtelung = 0;
};

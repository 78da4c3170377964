#pragma once

#include "core/Menge.h"
#include "forms/TextMitStil.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class Drucker;
class Klausurblock;
class Klausurplanung;
class KursDaten;
struct Klausurzustand;

// The texts of the exam-planning window's text panel and their printed twins,
// built from the window's state without widgets: the overview of the plan or
// of its current block (tab "Übersicht") and the lists of the courses that
// lose students to the exams (tab "Kurse"). Screen and print take their lines
// from the same selection; they differ only in the wording and spacing the
// window's two media have always used (the print says "Schüler" where the
// screen says "Schüler*innen", and puts gaps where the screen puts empty
// lines). Every run and paragraph is Arial, black, neither italic nor
// underlined.
class Klausurtexte
{
public:
    static const QString Schrift; // "Arial"

    explicit Klausurtexte(const Klausurzustand& zustand);

    // --- Screen ---
    // The plan heading and every block's section; empty without a plan.
    TextMitStil TextKlausurplanung(bool kurse, bool problem) const;
    // The plan heading and the current block's section; empty without a plan.
    TextMitStil TextKlausurblock(bool kurse, bool problem) const;
    // The section of the plan's block at the index: heading, writers, exam
    // courses, and on request the affected courses and the students with
    // three exams in the block's week.
    void SchreibeKlausurblock(TextMitStil& text, qint64 index, bool kurse, bool problem) const;
    // Lesson by lesson, every course the timetable holds in the block's
    // lessons, with the students who stay; then an empty line.
    void SchreibeBetroffeneKurse(TextMitStil& text, const Klausurblock& block) const;
    // The course's lessons that the block takes, each with the students who
    // miss it; nothing when the block leaves the course alone (undated, one of
    // the block's own exam courses, or no writer in a held lesson).
    std::optional<TextMitStil> TextBetroffendurchBlock(const KursDaten& kurs, const Klausurblock& block,
                                                       qint64 teilblockung, qint64 kursgruppe, qint64 nummer) const;
    // The current block's affected courses, each behind the block heading.
    TextMitStil TextKlausurblockListen() const;
    // The affected courses of every block of the plan, block by block.
    TextMitStil TextKlausurplanungListen() const;

    // --- Print, into a running job ---
    void DruckKlausurplanung(Drucker& drucker, bool kurse, bool problem) const;
    void DruckKlausurblock(Drucker& drucker, bool kurse, bool problem) const;
    void DruckeEinenKlausurblock(Drucker& drucker, qint64 index, bool kurse, bool problem) const;
    void DruckeBetroffeneKurse(Drucker& drucker, const Klausurblock& block) const;
    // One affected course of the current block a page.
    void DruckKlausurblockListen(Drucker& drucker) const;
    bool DruckeBetroffendurchBlock(Drucker& drucker, const KursDaten& kurs, qint64 teilblockung, qint64 kursgruppe,
                                   qint64 nummer, bool gedruckt) const;
    // One affected course of the plan a page, with every block that takes its
    // lessons.
    void DruckKlausurplanungListen(Drucker& drucker) const;
    bool DruckeBetroffendurchPlanung(Drucker& drucker, const KursDaten& kurs, qint64 teilblockung, qint64 kursgruppe,
                                     qint64 nummer, bool gedruckt) const;

    // --- Pieces ---
    // The names of the students of the set, one a line, in the order of the
    // document's student list, then an empty line.
    static QString ProblemSchuelerText(const Menge& schueler);
    // The names alone, in the order of the student list; numbers that name
    // no student are left out.
    static QStringList Schuelernamen(const Menge& schueler);
    // " am Montag, 03.03.2025 3.- 4. Stunde " or " (noch ohne Termin)".
    static QString Datumsteil(const Klausurblock& block);
    // The block's name and date part, as the print heads a block.
    static QString Blockzeile(const Klausurblock& block);
    // "D GK 2 - Lehrername" (the teacher's name may be empty).
    static QString Kurskopf(const QString& fach, const QString& kursArt, qint64 nummer, const QString& lehrer);
    // "3. Stunde  (fehlende Schüler*innen 2 von 20)", on paper "Schüler".
    static QString Stundenzeile(qint64 stunde, qint64 fehlende, qint64 schueler, bool druck);

private:
    // One lesson that an exam takes from a course: the lesson and the
    // course's students who write in the block.
    struct Stundenabschnitt
    {
        qint64 Stunde = 0;
        Menge Fehlende;
    };
    // Every entry of the course that lies in one of the dated block's lessons
    // and loses a writer, lesson by lesson, entries in stored order.
    std::vector<Stundenabschnitt> Abschnitte(const KursDaten& kurs, const Klausurblock& block) const;
    // The lessons' lines on paper, each followed by its missing students.
    void DruckeAbschnitte(Drucker& drucker, const KursDaten& kurs,
                          const std::vector<Stundenabschnitt>& abschnitte) const;
    // The plan heading and the sections of every block, or of the current
    // block alone; empty (on paper nothing) without a plan.
    TextMitStil TextPlanung(bool nurAktueller, bool kurse, bool problem) const;
    void DruckPlanung(Drucker& drucker, bool nurAktueller, bool kurse, bool problem) const;
    // TextBetroffendurchBlock under the course heading, both under the block's
    // name.
    std::optional<TextMitStil> KursUnterBlock(const KursDaten& kurs, const Klausurblock& block, qint64 teilblockung,
                                              qint64 kursgruppe, qint64 nummer) const;
    // The block's lessons, each with the course lines of the timetable's
    // courses held then.
    std::vector<std::pair<qint64, QStringList>> BetroffeneKurse(const Klausurblock& block) const;
    // Every course of the blocking in course order.
    void KurseDurchlaufen(const std::function<void(const KursDaten&, const QString& fach, const QString& kursArt,
                                                   qint64 t, qint64 g, qint64 k)>& tun) const;
    QString Kopf(const KursDaten& kurs, qint64 teilblockung, qint64 kursgruppe, qint64 nummer) const;
    const Klausurblock* Block(qint64 index) const;

    const Klausurzustand& Z;
};

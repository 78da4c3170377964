#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

class FachDaten;
class FachSummen;
class Schueler;

// What one cell of the course-path or admission grid shows, worked out from
// the working copy when the cell is drawn or printed: the grids keep no
// texts of their own. Paint and print share it.
struct LaufbahnZelle
{
    enum class Art {
        Leer,  // the trailing row, a half-year not taken, a hidden column
        Fach,  // symbol, abbreviation and name of the subject
        Kurs,  // symbol and performance of the course of a half-year
        Summe, // the LK or GK value of the subject, centred
    };

    Art Typ = Art::Leer;
    // The background; white where no marking brings a colour.
    QColor Fuellung = QColor(255, 255, 255);
    QColor Textfarbe = QColor(0, 0, 0);
    QString Zeichen;
    // Subject: its abbreviation; course: the performance, in brackets where
    // the marking display asks for them; sum: the number, empty below 1.
    QString Text;
    // Subject only: the rule file's name of the abbreviation.
    QString Name;
    // Course only: the performance without brackets, and whether the
    // marking display asks for them (the printout brackets symbol and value).
    QString Leistung;
    bool geklammert = false;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;

    // The subject cell of a subject.
    static LaufbahnZelle FachZelle(const FachDaten& fach);
    // The cell of the subject's course in half-year h; empty when the course
    // is not taken, even when a grade is stored for it.
    static LaufbahnZelle KursZelle(const FachDaten& fach, qint64 h);
    // The LK (lk true) or GK value of the subject under the student's
    // regulation version; summen keeps the last values computed. A version
    // without the formulas shows nothing.
    static LaufbahnZelle SummenZelle(const Schueler& schueler, const FachDaten& fach, FachSummen& summen, bool lk);
};

#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

class Schueler;

// What the Abitur page shows of one student, without widgets: the texts,
// colours and enabled states of every variable control, filled from the
// student's Abitur record, its totals and the loaded rule file. Building it
// recomputes the student's forecast and runs the analysis of the Abitur
// result, which may set the record's status; nothing else of the student
// changes. The student window and the forecast window fill their Abitur pages
// from it, each from its own working copy.
class AbiturAnzeige
{
public:
    // A grade field: its text, enabled state and, when set, its text colour
    // (an emptied field keeps the colour it had).
    struct Feld
    {
        QString text;
        bool aktiv = false;
        std::optional<QColor> farbe;
    };
    struct Kasten
    {
        bool gesetzt = false;
        bool aktiv = false;
    };
    // One examination subject. Rows 1 to 3 use every member; row 4 only
    // fach, schnitt, muendlich, punkteMuendlich and the two sums (its oral
    // grade stands in the column of the written grades).
    struct Zeile
    {
        QString fach;
        QString schnitt;
        Feld schriftlich;
        QString punkteSchriftlich;
        Kasten angesetzt;
        Kasten freiwillig;
        Feld muendlich;
        QString punkteMuendlich;
        QString zwischenSumme;
        QString summe;
    };

    // The totals must be current (the caller determines the oral
    // examinations first). Throws what the student's computations throw
    // without a rule file or regulation version.
    explicit AbiturAnzeige(Schueler& schueler);

    static const QColor Schwarz;
    static const QColor Rot;

    std::array<Zeile, 4> zeilen;
    bool mitLernleistung = false;
    Feld lernleistung;
    QString punkteLernleistung;
    QString summeLernleistung;
    QString zwischenSumme;
    QString abiturSumme;
    QString qualiSumme;
    QString gesamtSumme;
    QString note;
    QString notenbereich;
    // The analysis of the Abitur result with its two-character marker;
    // empty when the rule data cannot compute the forecast.
    QString analyse;
};

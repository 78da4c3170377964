#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

class Blockung;
class KursDaten;
class Kursgruppe;
class Teilblockung;
struct StundenplanDaten;

// The weekly timetable of one student in one plan version of a blocking, as
// the timetable tab shows it and the prints print it: one row per lesson of
// the lesson range, one column per weekday, and in each cell the text of the
// student's lesson there. The timetable is stored nowhere; it is derived
// from the courses of the blocking that hold the student.
//
// A cell's text has three fields joined by "*": part-blocking and block
// ("Q1 B3"), the course ("M LK 2", with " (104) " when the lesson has a
// room) and the teacher's name. An empty cell reads "". A student with two
// lessons at once sees both in the cell, which counts as a clash.
class SchuelerStundenplanraster
{
public:
    // The lessons and days shown: ErsteStunde to LetzteStunde, Monday to
    // Friday (Tage 5) or to Saturday (Tage 6).
    struct Bereich
    {
        qint64 ErsteStunde = 0;
        qint64 LetzteStunde = 12;
        qint64 Tage = 5;
        qint64 Zeilen() const { return LetzteStunde >= ErsteStunde ? LetzteStunde - ErsteStunde + 1 : 0; }
    };
    // The range of the document's program settings.
    static Bereich DokumentBereich();

    // The student's lessons of the version; without a blocking every cell is
    // empty. leerNachRaum: the course line ends with a blank after the room's
    // bracket, as the student window writes it; the batch print writes none.
    SchuelerStundenplanraster(const Blockung* blockung, qint64 schueler, qint64 version, const Bereich& bereich,
                              bool leerNachRaum = true);

    const Bereich& Umfang() const { return zBereich; }
    // Row from 0 (lesson − ErsteStunde), day 1 (Monday) to Tage; "" outside.
    // Where two lessons meet, each field holds both, joined by " / " (the
    // courses without their rooms).
    QString Zelle(qint64 zeile, qint64 tag) const;
    // The student has more than one lesson in the cell.
    bool Ueberschneidung(qint64 zeile, qint64 tag) const;
    static inline const QString Trenner = QStringLiteral(" / ");

    // The cell text of one timetable entry of course number nummer (from 1) of the group.
    static QString Zellentext(const Teilblockung& teil, const Kursgruppe& gruppe, qint64 nummer, const KursDaten& kurs,
                              const StundenplanDaten& eintrag, bool leerNachRaum = true);
    // The three fields of a cell text; missing ones are empty.
    static QStringList Felder(const QString& zelle);
    // The course of a cell without its room: the second field up to " (".
    static QString Kurszeile(const QString& zelle);
    // The version shown in a calendar week: 0 without a blocking, 1 with one
    // plan version; with two, 1 in the even weeks exactly when version 1
    // holds in the even weeks (Plan1GeradeWochen).
    static qint64 Version(const Blockung* blockung, qint64 kalenderwoche);

private:
    // The lessons of a cell; nullptr outside.
    const QStringList* Eintraege(qint64 zeile, qint64 tag) const;

    Bereich zBereich;
    std::vector<QStringList> zZellen; // row by row, Tage cells each, every lesson in stored order
};

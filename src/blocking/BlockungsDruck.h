#pragma once

#include <QString>
#include <QtGlobal>

class Menge;

// What printing a blocking needs: a page printer's surface in printer units
// and the document's facts the print names. The blocking lays its pages out
// against this interface; the print layer implements it over the page
// printer and the open document, tests record the calls.
class BlockungsDruck
{
public:
    virtual ~BlockungsDruck() = default;

    // Points in printer units, floored: vertical distances and font sizes,
    // horizontal distances.
    virtual qint64 VerResPoint(double punkte) const = 0;
    virtual qint64 HorResPoint(double punkte) const = 0;
    // The printable height less the bottom reserve; the printable width.
    virtual qint64 DruckHoehe() const = 0;
    virtual qint64 DruckBreite() const = 0;
    virtual void NaechsteSeite() = 0;
    // Black "Arial", baseline at y, size in printer units, left-aligned,
    // neither wrapped nor shortened.
    virtual void TextSchreiben(const QString& text, qint64 x, qint64 y, qint64 groesse, bool fett) = 0;
    // Centred over the width, inset and shortened as the page printer does.
    virtual void TextZentriert(const QString& text, qint64 x, qint64 y, qint64 breite, qint64 groesse) = 0;
    // The width of the text in the font of the text written last.
    virtual qint64 TextBreite(const QString& text) const = 0;

    virtual QString Schulname() const = 0;
    // The open document's file name, extension included.
    virtual QString DateiName() const = 0;
    // Today as day.month.year with two-digit day and month.
    virtual QString Datum() const = 0;
    virtual QString HalbjahrKuerzel(qint64 halbjahr) const = 0;
    virtual QString FachName(const QString& fach) const = 0;
    // Surname, a comma and a blank, the called name; empty for no student.
    virtual QString SchuelerName(qint64 id) const = 0;
    // Counts over the students of the set: of a gender (0 male, 1 female);
    // with a written exam in the subject in the document's current
    // half-year; with the subject as third or fourth Abitur subject.
    virtual qint64 SchuelerMitGeschlecht(qint64 geschlecht, const Menge& schueler) const = 0;
    virtual qint64 KlausurSchueler(const Menge& schueler, const QString& fach) const = 0;
    virtual qint64 DrittesFach(const Menge& schueler, const QString& fach) const = 0;
    virtual qint64 ViertesFach(const Menge& schueler, const QString& fach) const = 0;
    // Whether the first regulation version of the rule file allows the
    // marking (3 or 4) in the subject and half-year.
    virtual bool MarkierungMoeglich(qint64 markierung, qint64 halbjahr, const QString& fach) const = 0;
};

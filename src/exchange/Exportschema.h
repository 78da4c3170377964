#pragma once

#include "core/TextKodierung.h"
#include "exchange/ExportBox.h"
#include "exchange/ExportFachBox.h"
#include "exchange/ExportSprachBox.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Menge;
class Schueler;

// An export schema of the general export as the window holds it: the base
// grid and, for every base-grid column number n, subject box n and language
// box n (a "fachtabelle*n" or "sprachtabelle*n" column is laid out by them),
// the separator line all grids share, the direction and the encoding. It
// builds the heading line and the lines of one student.
//
// Every line is the fields of the base-grid columns joined by the base
// grid's separator. A sub-table's part joins its own fields by its box's
// separator; when that separator is another one, the part is one field of
// the line and quoted as such where needed.
class Exportschema
{
public:
    static constexpr qint64 Startspalten = 10;
    // Lines per student in a horizontal schema with a timetable, at least.
    static constexpr qint64 PlanZeilen = 13;

    // "Neues Schema": ten columns, separator line 1, horizontal, UTF-8.
    Exportschema();
    // A deep copy: grids and boxes are copied.
    Exportschema(const Exportschema& anderes);
    Exportschema& operator=(const Exportschema& anderes);

    ExportBox& Basis() { return *Excelliste; }
    const ExportBox& Basis() const { return *Excelliste; }
    // Box n; nullptr outside the boxes made so far.
    ExportFachBoxPtr FachBox(qint64 n) const;
    ExportSprachBoxPtr SprachBox(qint64 n) const;
    qint64 BoxAnzahl() const { return ExcellisteFach.size(); }

    // Appends a base-grid column together with a new subject and language
    // box, which take the current separator line.
    void SpalteAnfuegen();
    // The separator line of every grid.
    void AlleTrennLinienSetzen(qint64 n);
    qint64 TrennLinie() const { return zTrennLinie; }
    // Whether the base grid has a timetable column in use.
    bool MitPlan() const;

    // The sub-table kind a drag payload makes: "Fächer/Kurse" "fachtabelle",
    // "Fremdsprachen" "sprachtabelle", "Stundenplan" "plantabelle"; empty for
    // any other text.
    static QString UntertabellenArt(const QString& nutzlast);
    // Base column c becomes a sub-table column of that kind, keeping its
    // number: a converter on it is taken off, a subject or language box it
    // had is emptied, rows 0 to the separator line show the label.
    void UntertabelleSetzen(qint64 c, const QString& art);
    // A sub-table column becomes a plain, empty column again; its box is
    // emptied.
    void UntertabelleLoeschen(qint64 c);

    // Sub-table columns lose their boxes' contents and become plain columns,
    // converters are taken off, plain columns emptied; timetable columns stay.
    void Leeren();
    // Back to "Neues Schema": emptied, separator line 1.
    void Neu();

    // --- The export ---
    // Sets the repetitions of every sub-table box in use.
    void ErmittleMaxFachAnzahl(const Menge& schueler);
    bool ErmittleKopfVorhanden() const;
    // The heading line without line end; empty when the schema has none.
    QString ErmittleKopf() const;
    // The horizontal line of content row r.
    QString ErmittleAusgabe(qint64 lfd, Schueler* schueler, qint64 r) const;
    // The vertical line of content row r and sub-table row d; empty when the
    // student has fewer than d rows in the sub-table.
    QString ErmittleAusgabeEinzeln(qint64 lfd, Schueler* schueler, qint64 r, qint64 d) const;
    // The timetable fields of row r, each followed by the base separator.
    QString ErmittleStundenplanausgabe(const Schueler* schueler, qint64 r) const;
    // Every line of the student, in order: horizontal, separator line many
    // (at least 13 with a timetable), empty ones included; vertical, per
    // sub-table row all content rows, up to the first empty line, or one
    // pass over the content rows when the schema has no sub-table.
    QStringList ZeilenDesSchuelers(qint64 lfd, Schueler* schueler) const;

    QString Name = QStringLiteral("Neues Schema");
    bool zWaagerecht = true;
    TextEncoding Kodierung = TextEncoding::UTF8;

private:
    void BoxenAnfuegen();
    // Box n of a "fachtabelle" or "sprachtabelle" column; nullptr for
    // another kind or outside the boxes.
    ExportBoxPtr Untertabelle(const QString& art, qint64 n) const;
    // The part of a sub-table column as it goes into the base line.
    QString Teil(const QString& teil, const ExportBox& box) const;
    // The value of a student placeholder for the student at position lfd.
    static Exportersetzung::Wert Schuelerwert(Schueler* schueler, qint64 lfd);
    // The base grid's converter column c in row r as one field of the line.
    QString KonverterFeld(qint64 r, qint64 c, const Exportersetzung::Wert& wert) const;
    QString PlanTage() const;

    ExportBoxPtr Excelliste;
    QList<ExportFachBoxPtr> ExcellisteFach;
    QList<ExportSprachBoxPtr> ExcellisteSprache;
    qint64 zTrennLinie = 1;
};

#pragma once

#include "core/Auftrag.h"
#include "core/TextKodierung.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class Schilddaten;
class Schueler;
class SchuelerBasisdaten;
class SchuelerZusatzdaten;

// The run of the SchILD import over the rows of the import window's student
// list, top to bottom, one row per slice. A selected row's record whose
// student is in the document already (the same surname, first names and
// birth date, compared as Schluesselabgleich has it) updates that student's
// personal data; one that names no student becomes a new student of the
// open document, put at its sorted place in the student list; one whose
// surname, first names and birth date fit several students, or that leaves
// first names or birth date empty where its name is stored with them, is
// taken nowhere and named with its line after the run. Each is announced
// before the next row, so a record that occurs twice, or a second run,
// updates the student of the first. A failure stops the run; the students
// put in before it stay.
class SchildUebernahme : public Auftrag
{
    Q_OBJECT

public:
    // zeilen holds per row the position of its basic record in daten, -1 for
    // a row that is not selected; the texts are read in the encoding. The
    // records must outlive the run.
    SchildUebernahme(const Schilddaten& daten, QList<qint64> zeilen, TextEncoding kodierung, QObject* eltern = nullptr);

    // A new student of the basic record and, where one belongs to it, the
    // additional record (nullptr: none): names, birth date and place, address
    // and confession read in the encoding; the gender by the first character
    // of the field as read (m, w, d, o in either case), weiblich otherwise.
    // Everything else is as a new student has it, the SchILD identifier empty.
    // A gender field that names none is added to nichtUebernommen.
    static std::shared_ptr<Schueler> NeuerSchueler(const SchuelerBasisdaten& basis, const SchuelerZusatzdaten* zusatz,
                                                   TextEncoding kodierung, QStringList* nichtUebernommen = nullptr);

    // Sets the personal data of a student from the records, as a new student
    // takes them; an empty or blank field, a gender the field names no gender
    // of (added to nichtUebernommen) and first names and birthplace without
    // an additional record leave what the student has.
    static void Uebernehmen(Schueler& schueler, const SchuelerBasisdaten& basis, const SchuelerZusatzdaten* zusatz,
                            TextEncoding kodierung, QStringList* nichtUebernommen = nullptr);

    // Whether the selected rows hold more new students than the student list
    // can still take (a record that an earlier selected one repeats is none).
    bool ZuVieleNeue() const;

    // The names ("Name, Rufname") of the students put in so far, and of those
    // updated.
    const QStringList& Angelegt() const { return zAngelegt; }
    const QStringList& Aktualisiert() const { return zAktualisiert; }
    // The message at the end of the run: the completion message with the
    // counts of students added and updated, or, after a failure, which
    // students were put in before it; nothing for a run that was cancelled.
    void Melden() const;

protected:
    bool Schritt() override;

private:
    const Schilddaten& zDaten;
    QList<qint64> zZeilen;
    TextEncoding zKodierung;
    qint64 zZeile = 0;
    QStringList zAngelegt;
    QStringList zAktualisiert;
    // The students whose texts were cut to what the document keeps, one
    // line each: "Name, Rufname: Straße, Ort".
    QStringList zGekuerzt;
    // What of the records was not taken, one line each: "Name, Rufname:
    // Geschlecht »x« ist kein Geschlecht …".
    QStringList zNichtUebernommen;
    // The records taken nowhere, one line each: "Zeile 3: Albers, Anna:
    // Geburtsdatum ist leer, und … ; der Datensatz wurde nicht übernommen".
    QStringList zNichtPlatziert;
    void GekuerztMerken(Schueler& schueler);
};

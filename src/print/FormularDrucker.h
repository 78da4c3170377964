#pragma once

#include "core/Menge.h"
#include "print/Drucker.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class Auswahlliste;
class Formular;
class FormularDruckziel;
class FormularBereich;
class Formularfeld;
class Textrechteck;

// The layout figures of a form's print run, taken from its first page: the
// pitch between two student blocks, the lowest line a block may use, the
// blocks below the first and the students per sheet. All in points.
struct FormularMasse
{
    qint64 Teilung = 0;
    double Grenze = 0;
    qint64 Extra = 0;
    qint64 ProBlatt = 0;

    // The figures of these edges: pitch = data bottom − header bottom − 2,
    // limit = the smaller of footer top and top margin + printable height.
    static FormularMasse Berechnen(qint64 kopfUnten, qint64 datenUnten, qint64 fussOben, qint64 randOben,
                                   qint64 druckHoehe);
    // The figures of the form's first page and page format.
    static FormularMasse Berechnen(const Formular& formular);

    // A data area that leaves no room for one block between header and
    // limit cannot be laid out.
    bool Druckbar() const { return Teilung > 0 && ProBlatt >= 1; }
    // The offset of block v of a sheet, counted from 1.
    qint64 Versatz(qint64 v) const { return (v - 1) * Teilung; }
    // The sheets a group of that many students needs.
    qint64 Blaetter(qint64 schueler) const;
};

// The page printer of forms: the printer of every print, with the hidden
// text field in which a text area's styled text is laid out at printer
// resolution. The window that prints owns the field.
class FormularDrucker : public Drucker
{
public:
    explicit FormularDrucker(Formularfeld& feld);
    ~FormularDrucker() override;

    // Lays the text area's styled text into the print field: width and
    // height, and every run's size, in printer units.
    void EintragenDruck(const Textrechteck& objekt);
    Formularfeld& Druckfeld() { return zTextfeld; }

    // Prints the form for every non-empty group of the selection: per sheet
    // every page with its header and footer once and the data area once per
    // student of the sheet, a new page between sheets and groups. Called
    // after both dialogs were confirmed. A form whose areas leave no room for
    // a student block prints nothing: false with the German message naming
    // the file (name). The job is not ended here (Drucken).
    bool FormularDrucken(Formular& formular, const Auswahlliste& auswahl, const QString& name, QString& meldung);

    // The same run sheet by sheet, for a job that keeps the window alive:
    // DruckBeginnen checks form and job as FormularDrucken does and counts the
    // sheets; each NaechstesBlatt prints one sheet (every page of it) and
    // says whether sheets remain. The form and the selection must outlive the run.
    bool DruckBeginnen(Formular& formular, const Auswahlliste& auswahl, const QString& name, QString& meldung);
    bool NaechstesBlatt();
    // The sheets of the run begun, and those printed so far.
    qint64 Blaetter() const { return zBlaetterGesamt; }
    qint64 GedruckteBlaetter() const { return zBlaetterGedruckt; }

    // The texts the run begun printed only in part, one line each in the
    // order printed ("Albers, Anna: Feld „Bemerkungen: <Bemerkungen-0>“",
    // with the page where the form has several); a line for each student,
    // and where students of one name are named, each of their lines adds the
    // birth date ("Müller, Anna (geb. 12.03.2007): …"); empty when every
    // text fit.
    QStringList NichtGanzGedruckt() const;
    // The notice above those lines for the form of that file (name); it
    // tells how many texts they are and what the user can do.
    static QString NichtGanzWarnung(const QString& name, qint64 anzahl);
    // The one notice after a finished run of the form of that file (name):
    // the warning with every text printed only in part; nothing where every
    // text fit.
    void NichtGanzMelden(const QString& name) const;

    // Why the form of that file (name) cannot be printed, as the German
    // message: no page format, or a data area without room for a student
    // between head and foot; empty when it can be printed.
    static QString Hindernis(const Formular& formular, const QString& name);

private:
    // Names each object of a student's data block that grew below the room
    // the block has (grenze: the next block on a one-page form, which
    // covers it, the printable area's foot otherwise), with what of it is
    // lost, as the text boxes name a text they cut.
    void UeberstandNennen(const FormularBereich& daten, qint64 versatz, qint64 grenze, qint64 schuelerID, qint64 seite);
    // Moves to the next non-empty group; false when none is left.
    bool NaechsteGruppe();

    Formularfeld& zTextfeld;

    // The run begun by DruckBeginnen.
    Formular* zFormular = nullptr;
    qint64 zSeitenzahl = 0; // of the form of the run begun
    const Auswahlliste* zAuswahl = nullptr;
    FormularMasse zMasse;
    std::unique_ptr<FormularDruckziel> zZiel;
    qint64 zGruppe = -1;  // the group of the selection being printed
    MengePtr zGruppenMenge;
    qint64 zAnzahl = 0;   // its students
    qint64 zBlatt = 0;    // its last sheet printed
    qint64 zBlaetterGruppe = 0;
    bool zGedruckt = false;
    qint64 zBlaetterGesamt = 0;
    qint64 zBlaetterGedruckt = 0;
};

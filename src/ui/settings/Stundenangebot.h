#pragma once

#include "core/Menge.h"
#include "ui/settings/Sicherung.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class APODatei;
class Fach;
class Schuelerliste;

// The pending edit of the hours pane, one row per subject offered in the
// upper stage, as the list shows it, and the steps that compare it with the
// subject records and write it back, without widgets. A number cell holds
// the hours as typed, or "-" for no course of that kind.
struct Stundenangebot
{
    struct Zeile
    {
        qint64 Fach = 0; // the subject's position in the rule data
        QString Kuerzel;
        QString Bezeichnung;
        bool LKAngeboten = false;
        QString LK; // "-" or the hours
        QString GK;
    };
    QList<Zeile> Zeilen;

    static const QString kKeine; // "-"

    // The subjects of the upper-stage offer, in the rule data's order.
    static Stundenangebot Aus(const APODatei& apo);

    // The hours of a cell: 0 for "-", else the number it begins with, its
    // fraction dropped.
    static qint64 Stunden(const QString& zelle);
    // Whether a cell may take the text: the stored field is a signed byte,
    // so at most 127 hours.
    static bool WertErlaubt(const QString& text);
    // Whether a key may reach a number cell being edited: digits and the
    // keys that edit and leave the cell.
    static bool TasteErlaubt(int taste, const QString& text);

    // Some row differs from the stored hours.
    bool Geaendert(const APODatei& apo) const;
    // The subjects whose advanced course the edit withdraws.
    Menge LKGeloescht(const APODatei& apo) const;
    // The subjects whose basic course the edit takes to no hours: every
    // student's courses of such a subject would count 0 hours.
    Menge GKGeloescht(const APODatei& apo) const;
    // Writes every row into the subject records and the advanced-course
    // offer; true when a number of hours changed (a withdrawal alone is
    // announced by its own message).
    bool Uebernehmen(APODatei& apo) const;

    // The saving step: a withdrawal of advanced courses or of basic courses
    // is always asked with its explanation (for basic courses naming how
    // many of the students take each subject), the ordinary question only
    // when fragen is set. On "Ja" the rows are written, the withdrawal is
    // announced, then the change of hours. On "Nein" (Verworfen) and
    // "Abbrechen" (Abgebrochen) nothing was written.
    Sicherung Speichern(APODatei& apo, bool fragen, const Schuelerliste* schueler) const;

private:
    // The subjects whose cell of that kind shows no hours while the subject
    // record holds some.
    Menge Geloescht(const APODatei& apo, QString Zeile::*zelle, qint64 Fach::*stunden) const;
};

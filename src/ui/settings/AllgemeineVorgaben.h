#pragma once

#include "ui/settings/Sicherung.h"

#include <QString>
#include <QtGlobal>

class ProgrammEinstellungen;

// The working copies of the general pane of the settings window and the
// rules by which they go back into the program settings, without widgets.
struct AllgemeineVorgaben
{
    qint64 ErsterDialog = 0;
    bool DefizitAnzeigen = true;
    qint64 DefizitGrenzeEPH = 3;
    qint64 DefizitGrenzeQ = 4;
    bool PunkteEAnzeigen = true;
    bool PunkteQAnzeigen = true;
    // The school's name, a setting of the program rather than the document.
    QString Schulname;

    // The working copies of p and the stored school name.
    static AllgemeineVorgaben Aus(const ProgrammEinstellungen& p);

    // What differs from the stored settings, by the three groups that are
    // written together.
    bool ErsterDialogAnders(const ProgrammEinstellungen& p) const;
    bool DefiziteAnders(const ProgrammEinstellungen& p) const;
    bool LeistungAnders(const ProgrammEinstellungen& p) const;
    bool SchulnameAnders() const;
    bool Anders(const ProgrammEinstellungen& p) const;

    // What writing brings about, in this order: the first page changes the
    // document only; the deficit display and the performance display are
    // each announced, deficits first.
    struct Wirkung
    {
        bool ErsterDialog = false;
        bool Defizite = false;
        bool Leistung = false;
    };
    // Writes the groups that differ into p.
    Wirkung Schreiben(ProgrammEinstellungen& p) const;

    // The saving step: with fragen, asks first when anything differs; then
    // writes what differs, marks the document changed and announces the
    // deficit and the performance display; a changed school name goes into
    // the program's settings and leaves the document unchanged. On "Nein"
    // (Verworfen) and "Abbrechen" (Abgebrochen) nothing is written and the
    // pane stays changed.
    Sicherung Speichern(ProgrammEinstellungen& p, bool fragen) const;

    // A deficit limit as typed: the number the text begins with, its
    // fraction dropped ("3.9" gives 3, "-2" gives -2); 0 for a text that
    // begins with no number, and for one beyond the stored 16-bit range.
    static qint64 Grenze(const QString& text);
};

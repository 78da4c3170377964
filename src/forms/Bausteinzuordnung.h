#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

class Formular;
class Textdaten;
class WennDannDaten;

// How the module copies that a form carries are matched to the open
// document's modules, one family at a time (text modules, global text
// modules, if-then modules). Each family has a document side, one row per
// document module followed by the rows of copies to be taken in as new
// modules, and a form side, the copies still waiting, in ascending copy
// index. A copy index is the copy's position in the form's collection of its
// family. Nothing reaches the form or the document before Anwenden.
class Bausteinzuordnung
{
public:
    enum Familie { Texte = 0, Globaltexte = 1, WennDann = 2 };
    static constexpr int Familien = 3;

    // A row of the document side: the document module's name (empty for a
    // new module), the assigned copy's index (-1 when none) and the name
    // shown for it (empty when none).
    struct DokumentZeile
    {
        QString Modul;
        qint64 Kopie = -1;
        QString KopieName;
        bool operator==(const DokumentZeile&) const = default;
    };
    // A waiting copy: its name and copy index.
    struct FormularZeile
    {
        QString Name;
        qint64 Kopie = -1;
        bool operator==(const FormularZeile&) const = default;
    };
    struct Seiten
    {
        std::vector<DokumentZeile> Dokument;
        std::vector<FormularZeile> Formular;
    };

    // The first match by name, letter case ignored: a document module is
    // assigned the first copy of its name and shows its own spelling; the
    // copies whose name no document module has wait. A later copy of a
    // module's name stands on neither side.
    void Fuellen(Familie familie, const std::vector<QString>& module, const std::vector<QString>& kopien);
    // All three families from the document's collections and the form's copies.
    void Fuellen(const Formular& formular, const Textdaten& basis, const Textdaten& global,
                 const WennDannDaten& wennDann);

    const Seiten& Zeigen(Familie familie) const { return zSeiten[familie]; }

    // A waiting copy dropped on document row zeile: the copy that row held
    // goes back to the waiting copies; a row at or past the end gives the
    // copy a new-module row. The copy leaves the waiting copies.
    void Zuweisen(Familie familie, qint64 kopie, qint64 zeile, const QString& name);
    // The copy of document row zeile goes back to the waiting copies: a
    // new-module row vanishes, a module's row becomes unassigned. A row
    // outside the side changes nothing.
    void Zuruecknehmen(Familie familie, qint64 zeile, qint64 kopie, const QString& name);
    // Puts a waiting copy at its place in copy-index order.
    void Einreihen(Familie familie, qint64 kopie, const QString& name);
    // Every waiting copy gets a new-module row, the highest copy index first.
    void AlleUebernehmen();
    // Whether some copy still waits (and would be removed from the form).
    bool Wartende() const;

    // Applies the mapping: the placeholders of assigned copies take the
    // module's name, copies of new-module rows are appended to the document
    // (under the name followed by the first free number when the name is
    // taken) and the placeholders of waiting copies are removed from the
    // form. Each family that gained a module sends its change message before
    // the next family is treated.
    void Anwenden(Formular& formular, Textdaten& basis, Textdaten& global, WennDannDaten& wennDann) const;

private:
    std::array<Seiten, Familien> zSeiten;
};

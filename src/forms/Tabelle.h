#pragma once

#include "forms/Rechteck.h"
#include "forms/Spalte.h"
#include "forms/Tabellenraster.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

class AbiturFach;
class Darstellung;
class FachDaten;
class SprachKurs;

// The table of a form (record tag "TAB"): for one student one row per subject
// of the course path ("F"), per Abitur subject ("A") or per foreign language
// ("S"), chosen by its row filter, with a fixed list of columns. The row kind
// is fixed by the first placeholder put into a column. On paper the table is
// as high as its rows (or its fixed row count), pushing the objects connected
// below it; its width always follows its columns.
class Tabelle : public Rechteck
{
public:
    // A new table: three default columns, rows of 20 points, as many rows as
    // the student has, lines between rows and columns, "Arial" 12. The width
    // and height are the ones given.
    Tabelle(qint64 hPos, qint64 vPos, qint64 breite, qint64 hoehe, FormularLeinwand* fenster);
    // Reads a table record after its tag. Counts are checked against the
    // bytes that remain; a stored column count of 0 or less gives one
    // default column. A failure leaves the stream failed.
    Tabelle(qint64 version, Datenstrom& strom, FormularLeinwand* fenster);

    static constexpr const char* Kennung = "TAB";

    // --- Model and geometry ---
    // At least one column: columns are appended with defaults or taken away
    // from the right; the width becomes their sum.
    void AendereSpaltenAnzahl(qint64 anzahl);
    void SetzeSpaltenBreite(qint64 breite);
    void SetzeReihenHoehe(qint64 hoehe);
    // 0 is as many rows as the student has.
    void SetzeReihenzahl(qint64 anzahl);
    // The column strictly inside which the point lies, -1 for none.
    qint64 ErmittleSpalte(qint64 x, qint64 y) const;
    // Strictly inside, without the tolerance of other objects; a hit makes
    // the column under the point current (-1 on a column border).
    bool Getroffen(qint64 x, qint64 y) const override;
    void Resize(qint64 dx, qint64 dy) override;
    // Collects the student's rows and takes their height; pushes the
    // successors.
    void AutoResize(const std::shared_ptr<Schueler>& schueler) override;
    void Bearbeiten(bool datenbereich, bool direkt) override;
    void SetzeHoehe(qint64 wert) override;
    void SetzeBreite(qint64 wert) override;
    // Deletes the current column while more than one remains.
    void Loeschen() override;
    bool KopfFussMoeglich() const override { return false; }
    std::unique_ptr<Rechteck> Clone() const override;
    bool Speichern(Datenstrom& strom) const override;

    // --- Rows and cells ---
    // Fills the row list of the row kind for zSchueler.
    void HoleDaten();
    // The filtered copy of the subject holding only the courses that pass,
    // nullptr when none passes.
    std::shared_ptr<FachDaten> PasstDurchRaster(const FachDaten& fach) const;
    bool PasstDurchRaster(const AbiturFach& fach) const;
    bool PasstDurchRasterSprache(const SprachKurs& sprache) const;
    // The text of a cell of a row that exists.
    QString LiefereZellenInfo(qint64 reihe, qint64 spalte, const Darstellung* stil) const;
    // The marking style of a cell of a subject row; none for other rows and
    // where the row's course of the column's half-year is not taken.
    std::optional<Darstellung> LiefereZellDarstellung(qint64 reihe, qint64 spalte, const Formular* formular) const;
    // The column's placeholder without its brackets; empty for a text.
    QString LiefereBaustein(qint64 spalte) const;
    // The half-year after the first "-" of the column's content, -1 without.
    qint64 LiefereSemester(qint64 spalte) const;
    // The whole number (at most nine digits) after the first "-" inside a
    // placeholder's brackets; -1 without a "-".
    static qint64 HalbjahrImPlatzhalter(const QString& platzhalter);
    QString LiefereGekuerztenString(qint64 laenge, const QString& text) const;
    // Whether a placeholder of the row kind may go into a column: a kind of
    // its own only after the user agrees, which empties every column.
    bool InhaltOK(const QString& kategorie);
    // Takes "<", a row-kind letter, ":", the name and ">" into the current
    // column; a placeholder the column cannot store whole is refused with a
    // message before anything is asked or changed.
    void BausteinEintragen(const QString& text) override;
    bool BausteineAktivieren() override { return true; }

    // --- If-then module references in the columns ---
    // The if-then modules the columns refer to, from left to right: the name
    // after the first "<W:" of a column up to the next ">", one per column.
    // The form's module search takes them from here.
    QStringList WennDannVerweise() const;
    void WennDannBausteineSuchen(Formular& formular) override;
    void AlleBausteineSuchen(Formular& formular) override;
    // A column whose reference the new name would take past what it stores
    // loses its reference, as a removed module's column does, and a message
    // says so: the form must stay savable.
    void WennDannBausteinNeuBenennen(const QString& alt, const QString& neu) override;
    void WennDannBausteinLoeschen(const QString& name) override;
    // The longest if-then module name a column can refer to in "<W:" name ">".
    static constexpr qint64 MaxBytesWennDannName() { return Spalte::MaxBytesKursinfo() - 4; }

    // The rows the printing and browsing show: the smaller of the current
    // row count and the list of the row kind, one row for a table without
    // kind.
    qint64 GedruckteReihen() const;
    // A damaged record may ask for far more cells than any sheet holds; of
    // the rows drawn, those beyond this many cells are left out.
    static constexpr qint64 Zellenobergrenze = 100000;
    qint64 ReihenBegrenzt(qint64 reihen) const
    {
        return std::min(reihen, Zellenobergrenze / std::max<qint64>(1, Spaltenzahl));
    }
    // How a message names the table: the contents of its columns.
    QString Bezeichnung() const;

    std::vector<std::shared_ptr<FachDaten>> zFInhalt;
    qint64 Spaltenzahl = 3;
    std::vector<Spalte> Spalten;
    // The designer's current column, -1 for none; every hit test sets it.
    mutable qint64 AktuelleSpalte = 0;
    std::unique_ptr<Tabellenraster> meinRaster;
    qint64 Reihenhoehe = 20;
    qint64 Reihenzahl = 0;
    bool LinienHorizontal = true;
    bool LinienVertikal = true;
    QString Schriftart = QStringLiteral("Arial");
    qint64 SchriftGroesse = 12;
    qint64 zAktuelleReihenzahl = 0;
    // The student's rows beyond the table's row count: they are not printed.
    qint64 zFehlendeReihen = 0;
    QString zInhaltstyp;
    std::vector<std::shared_ptr<AbiturFach>> zAInhalt;
    std::vector<std::shared_ptr<SprachKurs>> zSInhalt;
    bool DefiziteZeigen = false;

protected:
    void ZeichneInhalt() override;
    void ZeichneText();
    void HighlightAktuelleSpalte();
    void DruckeInhalt(FormularDruckziel& drucker, qint64 versatz, Formular* formular) override;
    void DruckeText(FormularDruckziel& drucker, qint64 versatz, Formular* formular);
    void BrowseInhalt(qint64 versatz) override;
    void BrowseText(qint64 versatz);

private:
    // How one cell looks on paper and in the preview.
    struct Zelle
    {
        QString Text;
        bool Fett = false;
        bool Kursiv = false;
        bool Unterstrichen = false;
        bool Rot = false;
        std::optional<QColor> Fuellung;
    };
    Zelle ZellAussehen(qint64 reihe, qint64 spalte, const Formular* formular) const;

    // The sum of the column widths, which becomes the width.
    void BreiteAusSpalten();
    // The left edge of the column.
    qint64 SpaltenLinks(qint64 spalte) const;
    // The most rows a table collects.
    static constexpr qint64 Reihenobergrenze = 10000;
};

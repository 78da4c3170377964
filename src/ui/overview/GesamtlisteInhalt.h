#pragma once

#include "settings/GesamtlisteEinstellungen.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class Blockung;
class FachDaten;
class Kurs;
class LaufbahnDaten;

// What the overall student list shows, without widgets: the window's own
// settings, the row data (row r is the student at position r + 1 of the
// document's student list), the blocking data of the block view and the
// column layout. The window's painting, copying and printing all read it, so
// that they agree; every row access checks the row first, because a row can
// be stale (a deletion, a message still on its way).
class GesamtlisteInhalt
{
public:
    GesamtlisteInhalt();

    // The window's own settings copy.
    GesamtlisteEinstellungen Einstellung;

    // Row data: per row the student's subjects with a present course in one
    // of the chosen half-years (the student record's own subject objects).
    std::vector<std::shared_ptr<LaufbahnDaten>> DatenArray;

    // Blocking data: the current blocking of BlockHalbjahr (both views), and
    // in the block view the number of block columns, the number of columns
    // for subjects the blocking does not place, and per row those subjects
    // (copies).
    std::shared_ptr<Blockung> zBlockung;
    qint64 zGesamtzahlBloecke = 0;
    qint64 zAnzahlUngeblockteFaecher = 0;
    std::vector<std::shared_ptr<LaufbahnDaten>> UngeblockteDatenArray;

    // Layout, in points: one text line, every column after the first, the
    // name column, the whole list (columns and 16 more), the number of
    // columns after the name column, the height of a row, and the widths text
    // of the main list.
    qint64 zZeilenHoehe = 0;
    qint64 zSpaltenbreite = 0;
    qint64 zBreiteErsteSpalte = 0;
    qint64 zBreitederListe = 0;
    qint64 Datenspalten = 0;
    qint64 Reihenhoehe = 0;
    QString Spaltenbreiten;

    // The sample whose width the row numbers take ("999." for up to 99
    // students): one nine more than the largest row number has digits, at
    // least mindestens nines, and the full stop, so that a number with its
    // following blank never reaches beyond it.
    QString Nummernmuster(qint64 mindestens = 3) const;

    // The font of the list's cells (SchriftArt, Schriftgroesse as pixels).
    QFont Schrift() const;

    // The window title: document name, " - Gesamtliste - ", the short labels
    // of the chosen half-years in ascending order joined by ", ", and the last
    // two characters cut.
    QString Titel(const QString& dokumentname) const;

    // The steps of the refresh cycle that need no widget.
    void DatenHolen();
    // The row data of the student at that position (1 from).
    std::shared_ptr<LaufbahnDaten> Zeilendaten(qint64 position) const;
    void ErmittleBlockungsdaten();
    void FensterEinrichten();

    qint64 Zeilenzahl() const { return static_cast<qint64>(DatenArray.size()); }
    bool ZeileGueltig(qint64 zeile) const { return zeile >= 0 && zeile < Zeilenzahl(); }
    // The student's internal number of a row; 0 for a row without student.
    qint64 SchuelerID(qint64 zeile) const;
    QString SchuelerName(qint64 zeile) const;

    // The block view's column rule: the subject of data column c (from 0) of
    // the row, or nullptr.
    QString LiefereFachkuerzelFuerBlockspalte(qint64 spalte, qint64 id) const;
    static std::shared_ptr<FachDaten> FindeUngeblocktesFach(const std::shared_ptr<LaufbahnDaten>& pfad, qint64 index);
    std::shared_ptr<FachDaten> BlockFach(qint64 zeile, qint64 c) const;

    // The student's course number and "(" block names ")" as the settings
    // ask for them; the empty text without a blocking.
    QString Nummern(qint64 id, const QString& kuerzel) const;

    // The performance value of a course: the grade as entered, or its points
    // in the half-year's grade system (empty when the rule file has none).
    static QString Wert(const Kurs& kurs, qint64 h, bool noten);

    // The chosen half-years in ascending order (1 to the rule file's last).
    QList<qint64> HalbjahreAufsteigend() const;

    // Copy special: the text of one row in the view's shape, lines ending
    // with "\n", fields separated by tabs; and the text of several rows.
    QString Kopiere(qint64 zeile) const;
    QString KopiereNachBloecken(qint64 zeile) const;
    QString Kopieren(const QList<qint64>& zeilen) const;

private:
    QString KopierFach(const FachDaten& fach, qint64 id) const;
    QString KopierWert(const FachDaten& fach, qint64 h) const;
};

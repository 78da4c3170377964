#pragma once

#include "print/DruckListenVorlage.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QtGlobal>

class Drucker;

// A list that prints itself from its list template: the table of the
// year-group and course list windows. Column 0 is a hidden key column; a
// cell's bold, italic and underline come from its font, a tag (MarkeRolle)
// that converts to true prints its text in red, and the fill colour of each
// printed cell is kept in a table of its own (white: no fill).
//
// Printing reads the cells' data and draws through the page printer, one
// page after another with title line, heading row, rows and grid lines;
// columns beyond the page's width continue on further pages.
class DruckListe : public QTableWidget
{
    Q_OBJECT

public:
    static constexpr int MarkeRolle = Qt::UserRole + 1;

    explicit DruckListe(QWidget* parent = nullptr);

    // Sets the list up as both list windows do: the hidden key column and one
    // column per template column with its heading (" " for an empty one), the
    // template's widths, font, row height and grid lines. Rows are left empty.
    void VorlageEinrichten(const DruckListenVorlage& vorlage);

    // One comma-separated entry per list column: a width in points, "n%" of
    // the table's width, "n*" for n shares of what the others leave; an entry
    // of 0 or without a leading number is not printed.
    QString SpaltenBreiten() const { return zSpaltenBreiten; }
    void SpaltenBreitenSetzen(const QString& breiten);
    QString Schriftname() const { return zSchriftname; }
    // In points.
    qint64 Schriftgroesse() const { return zSchriftgroesse; }
    void SchriftSetzen(const QString& name, qint64 punkte);
    // In points.
    qint64 StandardZeilenhoehe() const { return zStandardZeilenhoehe; }
    void StandardZeilenhoeheSetzen(qint64 punkte);
    // 0 no lines, 1 horizontal only, 2 vertical only, 3 both. Printed, 2 and 3
    // box every cell; 0 and 1 draw only the rule under the heading row.
    qint64 GitterlinienStil() const { return zGitterlinienStil; }
    void GitterlinienStilSetzen(qint64 stil);

    // Lays out the printed columns for the template on the printer and
    // returns the last printed column's index (-1 when none is printed).
    qint64 SpaltenAuswerten(const DruckListenVorlage& vorlage, const Drucker& drucker);
    // How many rows of the given height fit below the part above the first
    // row; at least one, so that a list always gets ahead.
    static qint64 ZeilenProSeite(qint64 zeilenhoehe, qint64 obenHoehe, qint64 seitenhoehe);
    // Prints the whole list, or the pages of the range chosen in the print
    // dialog, on a printer whose print dialog was confirmed. The title line
    // carries " - " and today's date when mitDatum is set. The caller ends
    // the job with Drucken.
    void DruckeDich(Drucker& drucker, const DruckListenVorlage& vorlage, const QString& titel, bool mitDatum);
    // Sets a cell's fill colour (spalte counts the printed columns, the list
    // column less 1). A row beyond the table grows it; a negative row or a
    // column beyond the table's columns is refused.
    void MarkierungsfarbeSetzen(qint64 zeile, qint64 spalte, const QColor& farbe);
    // Makes the table rows 0 to letzteZeile by columns 0 to letzteSpalte, all black.
    void MarkierungsfarbeInit(qint64 letzteZeile, qint64 letzteSpalte);
    // The fill colour of a cell; white (no fill) outside the table.
    QColor Markierungsfarbe(qint64 zeile, qint64 spalte) const;

    // The printed columns of the last evaluation, in printer units.
    const QList<qint64>& Startpunkte() const { return zStartpunkte; }
    const QList<qint64>& Spaltenbreite() const { return zSpaltenbreite; }
    const QList<qint64>& Ausrichtung() const { return zAusrichtung; }
    const QList<qint64>& Spalte() const { return zSpalte; }
    const QStringList& HeaderName() const { return zHeaderName; }

private:
    struct Lage
    {
        qint64 Seite = 0;
        qint64 Grundlinie = 0;
        qint64 Zeilenboden = 0;
    };

    // The printed columns of one sheet (indices of the evaluation), their left
    // edges on the sheet and the sheet's right edge of the table.
    struct Spaltenteil
    {
        QList<qint64> Spalten;
        QList<qint64> Links;
        qint64 Rechts = 0;
    };
    // The printed columns in parts of at most the width each; a column wider
    // than the width is a part of its own. Each further part repeats the
    // columns that tell its rows apart (Kennspalten) where they leave room
    // for its next column: all of them, else the name columns alone, else the
    // first column.
    QList<Spaltenteil> Spaltenteile(qint64 breite) const;
    // The printed columns from the first through the first run of name
    // columns; without a name column the first column alone.
    QList<qint64> Kennspalten() const;
    void Seitenkopf(const DruckListenVorlage& vorlage, const QString& titeltext, const Spaltenteil& teil, qint64 f,
                    qint64 s, qint64 g, qint64 k, Lage& lage);
    void ZeileDrucken(qint64 r, const Spaltenteil& teil, qint64 f, qint64 s, Lage& lage);
    bool MitGitter() const { return zGitterlinienStil == 2 || zGitterlinienStil == 3; }
    QString ZellText(qint64 zeile, qint64 spalte) const;

    // The printer of the run in progress; none outside DruckeDich.
    Drucker* zDrucker = nullptr;
    qint64 zZeilen = -1;
    qint64 zSpalten = -1;
    QList<QStringList> zPrinterListBox;
    QStringList zHeaderName;
    QList<qint64> zStartpunkte;
    QList<qint64> zSpaltenbreite;
    QList<qint64> zAusrichtung;
    QList<qint64> zSpalte;
    QList<bool> zNamensspalte;
    QList<QList<QColor>> zMarkierungsfarben;
    qint64 zLetzteMarkierungsspalte = -1;

    QString zSpaltenBreiten;
    QString zSchriftname = QStringLiteral("Arial");
    qint64 zSchriftgroesse = 10;
    qint64 zStandardZeilenhoehe = 14;
    qint64 zGitterlinienStil = 0;
};

#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class Drucker;
class FachDaten;
class GesamtlisteInhalt;
class Menge;

// The printed overall list: page header, rows of the half-year view or of the
// block view, page breaks and the chosen page range, on the page printer. The
// measures are the screen layout's, taken as points on paper.
class GesamtlisteDruck
{
public:
    GesamtlisteDruck(const GesamtlisteInhalt& inhalt, const QString& titel);

    // Prints the rows (ascending list rows) on a started job and ends it.
    void Drucken(Drucker& drucker, const QList<qint64>& zeilen);

    // The number of data columns of the print over these rows.
    qint64 Spaltenzahl(const Menge& zeilen) const;
    // How many of the data columns fit beside the name column on a page (at
    // least one, at most all).
    qint64 SpaltenProSeite(const Drucker& d, qint64 spalten) const;

    // A page of the rows with the data columns [zVon, zVon + spalten).
    void DruckeSeite(Drucker& d, qint64 seite, Menge& zeilen, qint64 spalten);
    void DruckeSeiteNicht(Drucker& d, Menge& zeilen);
    void DruckenKopf(Drucker& d, qint64 seite, qint64 spalten);
    void DruckeListe(Drucker& d, qint64 zeile, qint64 spalte);
    void DruckeBlockliste(Drucker& d, qint64 zeile, qint64 spalte);

    qint64 DruckCursor = 0;
    qint64 DruckCursorDelta = 0;
    qint64 DruckZeilenHoehe = 0;
    qint64 DruckSpaltenBreite = 0;

private:
    void Rahmen(Drucker& d, qint64 links, qint64 rechts);
    void BlockErsteZeile(Drucker& d, qint64 x, qint64 y, const FachDaten& fach, qint64 id);
    void BlockZweiteZeile(Drucker& d, qint64 x, qint64 y, const FachDaten& fach);
    bool SeiteVoll(const Drucker& d) const;

    const GesamtlisteInhalt& zInhalt;
    QString zTitel;
    // The first data column of the page being printed, and the page whose
    // rows a page of further columns continues (0 on a first page).
    qint64 zVon = 0;
    qint64 zFortsetzungVon = 0;
};

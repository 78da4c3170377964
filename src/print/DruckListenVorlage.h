#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// What a printable list takes of a list template: its columns (width in
// points, alignment, heading), the table heading under the title line, and
// the font, row height and grid lines the list is shown and printed with.
// The list windows fill it from their template.
struct DruckListenVorlage
{
    struct Spalte
    {
        qint64 Breite = 10;
        // 0 default, 1 left, 2 centred, 3 right, 4 decimal.
        qint64 Ausrichtung = 0;
        QString Ueberschrift;
        // The column shows the student's name (in one of its forms): sheets
        // that continue a row's further columns repeat it.
        bool Name = false;
    };

    QList<Spalte> Spalten;
    QString TabellenUeberschrift;
    QString Schriftart = QStringLiteral("Arial");
    qint64 Schriftgroesse = 10;
    qint64 ReihenHoehe = 14;
    bool LinienVertikal = true;
    bool LinienHorizontal = true;

    // The sum of the column widths in points.
    qint64 Gesamtbreite() const;
    // The column widths in points, joined by ",".
    QString BreitenString() const;
};

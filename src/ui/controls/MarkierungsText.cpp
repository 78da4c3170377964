/*
 * Converts a marking condition between stored text and list rows, looking up markings in
 * KUVRADaten::APODaten. Zeilen consumes a copy of the text from the front and keeps its last row
 * as the open slot for the next marking. Text goes by the connective of a row to choose the sign
 * it writes. Without a loaded rule file, reading finds no markings and writing gives identifier 0.
 */
#include "ui/controls/MarkierungsText.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Markierung.h"
#include "rules/Pruefungen.h"

namespace
{
const QString Und = QStringLiteral("und");
const QString Oder = QStringLiteral("oder");
const QString Nicht = QStringLiteral("nicht ");
} // namespace

namespace MarkierungsText
{
QList<MarkZeile> Zeilen(const QString& eingabe)
{
    QList<MarkZeile> zeilen {MarkZeile()};
    const auto& apo = KUVRADaten::APODaten;
    QString text = eingabe;
    while (!text.isEmpty()) {
        const QChar zeichen = text.front();
        if (zeichen == QLatin1Char('[') || zeichen == QLatin1Char(',')) {
            text.remove(0, 1);
            continue;
        }
        if (zeichen == QLatin1Char(']')) {
            text.remove(0, 1);
            // Only a group that holds a marking is closed.
            if (zeilen.last() != MarkZeile()) {
                zeilen.append({Oder, QString()});
                zeilen.append(MarkZeile());
            }
            continue;
        }
        const bool negiert = zeichen == QLatin1Char('*');
        if (negiert)
            text.remove(0, 1);
        // The length shows whether LiesZahl took a number off the front of the text; the returned
        // value alone could not tell that.
        const qsizetype vorher = text.size();
        const qint64 id = Pruefungen::LiesZahl(text);
        if (text.size() == vorher) {
            // No identifier follows: the character is passed over (the "*"
            // has gone already).
            if (!negiert)
                text.remove(0, 1);
            continue;
        }
        const auto markierung = apo ? apo->AlleMarkierungSuchen(id) : nullptr;
        // The number and its "*" are already consumed, so the slot stays open for the next
        // identifier.
        if (!markierung)
            continue;
        // With markings A for 1 and B for 2, "[1,*2]" gives A, "und" with "nicht B", an empty
        // "und", "oder" and an empty row.
        zeilen.last().Markierung = negiert ? Nicht + markierung->Bezeichnung : markierung->Bezeichnung;
        zeilen.append({Und, QString()});
    }
    return zeilen;
}

QString Text(const QList<MarkZeile>& zeilen)
{
    const auto& apo = KUVRADaten::APODaten;
    QString text;
    for (const MarkZeile& zeile : zeilen) {
        if (zeile.Markierung.isEmpty()) {
            // Only the empty "und" slot closes a group; "oder" rows and the empty first row write
            // nothing. The five rows of "[1,*2]" thus become "[1", ",*2" and "]".
            if (zeile.Verknuepfung == Und)
                text += QLatin1Char(']');
            continue;
        }
        QString name = zeile.Markierung;
        QString praefix;
        if (name.startsWith(Nicht)) {
            name.remove(0, Nicht.size());
            praefix = QStringLiteral("*");
        }
        const QString eintrag = praefix + QString::number(apo ? apo->AlleMarkIDSuchen(name) : 0);
        if (zeile.Verknuepfung.isEmpty())
            text += QLatin1Char('[') + eintrag;
        else if (zeile.Verknuepfung == Und)
            text += QLatin1Char(',') + eintrag;
    }
    return text;
}
} // namespace MarkierungsText

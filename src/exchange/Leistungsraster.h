#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class Transfertabelle;

// The performance-data grid of the CSV import, without widgets: per line of
// the file up to 15 performance records (rows), one field each per column
// ("Halbjahr", "Fach", ..., the kinds of additional grades, "Hinweis"). A
// cell is mapped to a source column; a column may instead carry a converter
// of the document, whose input columns follow it and whose result per row
// the grid shows.
//
// Column tags: "" plain, "import" a mapped field column, "filterimport" an
// input column, "filterauf*k*name*E" / "filter*k*name*E" a converter column
// of the document's converter k with its E input columns shown / hidden.
// Cell tags: "import*N" or "filterimport*N" for source column N.
class Leistungsraster
{
public:
    static constexpr qint64 kZeilen = 15;
    static constexpr int kBreite = 75;

    struct Spalte
    {
        QString Ueberschrift;
        QString Tag;
        int Breite = kBreite;
    };
    struct Zelle
    {
        QString Text;
        QString Tag;
        // A converter cell whose converter had no row for the inputs: it
        // shows the converter's name, which is no value.
        bool OhneErgebnis = false;
    };

    // The eight field columns, one per kind of additional grade, "Hinweis".
    explicit Leistungsraster(const QStringList& zusatznoten = {});

    qint64 Spaltenzahl() const { return zSpalten.size(); }
    const Spalte& SpalteBei(qint64 s) const { return zSpalten.at(s); }
    const Zelle& ZelleBei(qint64 zeile, qint64 s) const { return zZellen.at(zeile).at(s); }
    // The state word of a column's tag (its text before the first "*").
    QString Art(qint64 s) const;
    // The background of a column's cells: converter red, mapped yellow,
    // input columns pink, others white.
    quint32 Farbe(qint64 s) const;
    // The highest row that took a drop; it only grows.
    qint64 zReiheMax = 0;

    // A source column dropped on a cell, with the data box's value for it. A
    // converter column asks first whether its converter goes.
    void Ablegen(qint64 zeile, qint64 s, qint64 quellspalte, const QString& wert, const QString& datensatz,
                 const QString& trenner);
    // The Option-press: a cell's mapping, or (after the question) the
    // converter, is removed.
    void Entfernen(qint64 zeile, qint64 s, const QString& datensatz, const QString& trenner);
    // The converters offered on a column; none over an input column.
    std::optional<QStringList> Menue(qint64 s) const;
    // Converter operations; k is a position among the document's converters.
    void FilterEinfuegen(qint64 k, qint64 s);
    // A converter chosen by name from the menu: the first of that name.
    void FilterWaehlen(const QString& name, qint64 s);
    void FilterLoeschen(qint64 s);
    void FilterOeffnen(qint64 s);
    void FilterSchliessen(qint64 s);
    // The double-click: a converter column's inputs shown or hidden.
    void Umschalten(qint64 s);
    // The preview of the current record, rows 0 to zReiheMax, each from
    // right to left so that a converter reads its inputs' new values.
    void Aktualisieren(const QString& datensatz, const QString& trenner);
    // Another file: every mapping and converter goes.
    void Zuruecksetzen();

private:
    // The converter position k and the input count E of a converter column.
    qint64 FilterNummer(qint64 s) const;
    qint64 Eingaben(qint64 s) const;
    bool FilterFragen() const;
    void SpaltenEinfuegen(qint64 nach, qint64 anzahl);
    void SpaltenEntfernen(qint64 ab, qint64 anzahl);

    QList<Spalte> zSpalten;
    QList<QList<Zelle>> zZellen;
};

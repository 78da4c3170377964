#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

// What became of each cell of one record of the CSV student import.
//
// The run notes every mapped cell of the record that holds a value, with the
// field it feeds. Each step that enters the record then answers for the
// cells it reads: it takes a cell into the student (Genommen), or it names
// why not in the report's sentence form (Abgelehnt). A cell no step answered
// for is named all the same when the record's sentences are read, so no cell
// of a file is left out in silence, whatever way through the run a record
// takes. A cell of blanks only holds no value: it changes nothing and is not
// noted.
class Zellenbuch
{
public:
    // The keys of the cells: a target of the basic data or of the language
    // rows by its number, a cell of the performance grid by its row and its
    // position among the grid's values, a text module by its row.
    static qint64 Ziel(qint64 ziel) { return ziel; }
    static qint64 Leistung(qint64 reihe, qint64 position) { return kLeistung + reihe * 1000 + position; }
    static qint64 Baustein(qint64 zeile) { return kBaustein + zeile; }

    // Whether a cell's text holds a value: anything but blanks.
    static bool Leer(const QString& text) { return text.trimmed().isEmpty(); }
    // Whether no field of a record holds a value: a blank line, or one of
    // separators and blanks only, as spreadsheets write them after the last
    // row.
    static bool Leerzeile(const QStringList& felder)
    {
        return std::all_of(felder.cbegin(), felder.cend(), [](const QString& feld) { return Leer(feld); });
    }

    // A new record: nothing noted, nothing said.
    void Leeren();
    // A mapped cell of the record with the field it feeds ("Fehlstd") and
    // where ("D, Q1.1"); an empty one is not noted.
    void Notieren(qint64 zelle, const QString& text, const QString& feld, const QString& wo = QString());
    bool Notiert(qint64 zelle) const { return zZellen.contains(zelle); }
    // Whether the record gives a student anything: a noted cell other than a
    // half-year of the performance grid, which says only where its row stands.
    bool GibtWerte() const;
    QString Text(qint64 zelle) const { return zZellen.value(zelle).Text; }
    // Whether a noted cell is still to be answered for.
    bool Offen(qint64 zelle) const;

    // The cell is in the student as what it says.
    void Genommen(qint64 zelle);
    // The cell is not entered, for the reason the sentence gives.
    void Abgelehnt(qint64 zelle, const QString& satz);
    // A sentence on the record beyond its cells (a course left for the one
    // the record names).
    void Hinweis(const QString& satz);
    // The open cells among these are not entered, for one reason: "Fach
    // »PH« wird im Halbjahr Q1.1 nicht angeboten; nicht übernommen: Note
    // »7«, Fehlstd »11«". Nothing when none is open.
    void Ablehnen(const QList<qint64>& zellen, const QString& grund);
    // The open cells among these go with a cell named by its own sentence:
    // they count as named, and the text lists them ("Note »7«, Fehlstd
    // »11«"), empty when none is open.
    QString Mitsamt(const QList<qint64>& zellen);

    // The sentences in the order they were said, then one for each noted
    // cell that no step answered for ("Ort »Köln« wurde nicht übernommen").
    QStringList Saetze() const;

private:
    static constexpr qint64 kLeistung = 1'000'000;
    static constexpr qint64 kBaustein = 2'000'000;

    struct Eintrag
    {
        QString Text;
        QString Feld;
        QString Wo;
        bool Beantwortet = false;
    };
    // A noted cell as the report names it: "Fehlstd »abc« (D, Q1.1)", or
    // without where it stands.
    static QString Benannt(const Eintrag& eintrag, bool mitOrt = true);

    QHash<qint64, Eintrag> zZellen;
    // The keys in the order they were noted, so that the cells left open are
    // named in the order of the record.
    QList<qint64> zReihenfolge;
    QStringList zSaetze;
};

#pragma once

#include "core/TextKodierung.h"
#include "exchange/ImportDatei.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The state of one CSV student import, without widgets: the file's lines, the
// separator and encoding in which they are read, the first line (which names
// the source columns), the record cursor and the mapping of target fields to
// source columns. The import window shows it and changes it only through
// these operations, so what it shows is tested headless.
//
// Fields are split plainly at the separator: no quoting, no trimming, n
// separators give n + 1 fields; an empty line has no field.
class SchuelerImportZustand
{
public:
    // The keys by which a record finds the student it updates.
    enum Schluessel : qint64 {
        SchluesselOhne = 0,
        SchluesselKennung = 1,
        SchluesselName = 2,
        SchluesselKomplett = 3,
    };
    // The target fields that the keys need.
    static constexpr qint64 kZielName = 0;
    static constexpr qint64 kZielVorname = 1;
    static constexpr qint64 kZielGeburtsdatum = 6;
    static constexpr qint64 kZielKennung = 12;
    // Target fields beside those of the kinds of additional grades.
    static constexpr qint64 kFesteZiele = 40;

    // The mapping has one entry per target field: the fixed ones and one per
    // kind of additional grade of the document, all unmapped.
    explicit SchuelerImportZustand(qint64 zusatznotenArten = 0);

    // A new file: its lines replace the old ones; the first line, read in the
    // chosen encoding, becomes the first and the current record (none for an
    // empty file). Separator, encoding and mapping stay.
    void DateiUebernehmen(ImportDatei datei);
    const ImportDatei& Datei() const { return zImportString; }
    // Whether the first line's bytes are valid text in the chosen encoding.
    bool ErsteZeileGueltig() const;

    // The separator of a separator button (0 ";", 1 ",", 2 tab, 3 "|"); empty
    // for any other index.
    static QString TrennerVon(qint64 index);
    // Sets the separator of the button and splits the first and the current
    // line again; another index changes nothing.
    void TrennerSetzen(qint64 index);
    // The first line keeps the encoding in which it was read when the file
    // was opened; the current record takes the new one at its next reading.
    void EncodingSetzen(TextEncoding kodierung) { zEncoding = kodierung; }

    // Reads the current record anew in the chosen encoding and splits it;
    // false, changing nothing, without a current record.
    bool DatensatzLesen();
    // Whether a step back or on stays within the records: back not below the
    // first record (the heading line is no record while it is shown), on not
    // past the last line.
    bool VorigerMoeglich(bool headerZeigen) const;
    bool NaechsterMoeglich() const;
    // One record back or on and reads it; false, changing nothing, where the
    // step would leave the records.
    bool Schritt(bool vor, bool headerZeigen);
    // The heading is shown: from the first line the cursor moves to the
    // second, if there is one. True when it moved (and the record was read).
    bool HeaderEinschalten();

    // "<n> Datensätze": the lines of the file, one less while the first
    // record is not imported.
    QString Datensatzzahl(bool ersterNichtImportieren) const;

    // The current record's field of the source column mapped onto the
    // target; empty when the target is unmapped or the record is shorter.
    QString ErmittleInhalt(qint64 ziel) const;
    // The number between the first "<" and the next ">" of a drag payload
    // (its leading decimal digits, 0 without any); none without a "<".
    static std::optional<qint64> Spaltenmarke(const QString& nutzlast);
    // The source column that a payload names, only when the data box has
    // such a row (one per field of the first line).
    std::optional<qint64> Quellspalte(const QString& nutzlast) const;

    bool Zugeordnet(qint64 ziel) const;
    // The target fields that a key needs mapped.
    static QList<qint64> Schluesselfelder(qint64 schluessel);
    bool SchluesselVollstaendig(qint64 schluessel) const;
    // The background of a key field: mapped yellow, unmapped and needed by
    // the key red, otherwise white.
    QColor Schluesselfarbe(qint64 ziel, qint64 schluessel) const;

    QString Trennzeichen = QStringLiteral(";");
    TextEncoding zEncoding = TextEncoding::UTF8;
    QString zErsteZeile;
    QStringList zErsteZeileArray;
    QString zAktuelleZeile;
    QStringList zAktuelleZeileArray;
    qint64 zAktDatensatz = -1;
    QList<qint64> zZuordnung;

private:
    ImportDatei zImportString;
};

#pragma once

#include "core/Menge.h"
#include "exchange/Kodierungspruefung.h"
#include "exchange/SchuelerBasisdaten.h"
#include "exchange/SchuelerZusatzdaten.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <vector>

// The student records that SchILD left in the folder "Schild Import" beside
// the program: "SchuelerBasisdaten.dat" and "SchuelerZusatzdaten.dat", each a
// heading line and then one "|"-separated line per student. The records are
// read once and only read afterwards; nothing is written back.
class Schilddaten
{
public:
    // Reads the folder and both files: entries whose names equal the two
    // file names without regard to letter case (links followed), each file
    // whether or not the other is there. A missing folder is reported and
    // leaves the records as they are. A file that cannot be read is reported
    // by its name and leaves no records at all, so that nothing is taken
    // over half.
    void DatenImportieren();
    // Appends the records of one file's bytes: the first line is skipped,
    // every further line is a record, an empty one included. The basic
    // records add their year groups to gefundeneStufen.
    void BasisdatenLesen(const QByteArray& datei);
    void ZusatzdatenLesen(const QByteArray& datei);

    // The last position of the basic records (their number minus 1; -1 when
    // there is none): callers count from 0 up to and including it.
    qint64 Anzahl() const { return qint64(zBasisdaten.size()) - 1; }
    // The stored basic record at the position; nullptr outside 0 to Anzahl.
    const SchuelerBasisdaten* LiefereSchuelerBasis(qint64 position) const;
    qint64 AnzahlZusatz() const { return qint64(zZusatzdaten.size()) - 1; }
    // The first additional record, in file order, whose surname, call name
    // and birth date equal the three texts as read, letter case ignored (no
    // trimming, no reading of dates); nullptr when none does.
    const SchuelerZusatzdaten* LiefereZusatzdaten(const SchildText& name, const SchildText& rufname,
                                                  const SchildText& geburtsdatum) const;

    // The year groups of all basic records (column 21), trimmed, each once,
    // in the order of first occurrence.
    Menge gefundeneStufen;

    // The record lines of the files read, for the encoding test of the
    // import window.
    const QList<Kodierungspruefung::Datei>& Pruefdateien() const { return zPruefdateien; }

    // The folder "Schild Import" beside the program, or the one set (tests).
    static QString Ordner();
    // Sets the folder; an empty text goes back to the one beside the program.
    static void SetzeOrdner(const QString& ordner);

    static const QString Basisdatei;
    static const QString Zusatzdatei;

private:
    std::vector<SchuelerBasisdaten> zBasisdaten;
    std::vector<SchuelerZusatzdaten> zZusatzdaten;
    // The additional records by surname (each of its keys), in file order:
    // the take-over looks up every student, and a walk over all records per
    // student grew with the square of the school. Built at the first lookup.
    mutable QHash<QString, std::vector<size_t>> zNachNamen;
    mutable bool zIndexGueltig = false;
    QList<Kodierungspruefung::Datei> zPruefdateien;
};

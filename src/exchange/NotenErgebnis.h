#pragma once

#include "core/Menge.h"
#include "exchange/NotenSchuelerliste.h"
#include "exchange/SchuelerKursliste.h"

#include <QByteArray>
#include <QString>

// A grade-result file (".kve") that the teachers' program returns for one
// course, in every format version 1 to 11, held in the shape of version 11:
// the header (half-year or Abitur, the course and its teacher, the course's
// students and the warning students), the student list and the course grade
// records. The option flags of old versions are dropped; the course texts,
// plain in versions 1 and 2, are scrambled from version 3 on (a fixed shift,
// no protection) and held plain here.
class NotenErgebnis
{
public:
    // How far KopfLesen got.
    enum class Kopfstand { Gelesen, Beschaedigt, FremdeVersion };

    // Reads the header up to the teacher name (fields 1 to 13), as the list
    // of result files needs it. Every field read so far is kept, so a caller
    // can look at the marker and the version also when a later field is cut.
    Kopfstand KopfLesen(Datenstrom& strom);

    // Reads the whole file. False, with the cause as a German sentence, for a
    // version outside 1 to 11 or bytes that end early or hold an impossible
    // length or count; then nothing of the file may be used. Bytes after the
    // last record are ignored.
    bool Lesen(const QByteArray& bytes, QString& fehler);

    // The file in the layout of version 11 with the imported flag set. False,
    // with the cause, when a value does not fit its field.
    bool Schreiben(QByteArray& bytes, QString& fehler) const;

    // The highest version this program reads and the one it writes.
    static constexpr qint64 AktuelleVersion = 11;

    bool Ergebnis = false; // result marker: set in a result file, clear in a grade file
    qint64 Version = 0;
    bool Abitur = false;
    bool Importiert = false;
    qint64 Halbjahr = 0;
    QString HalbjahrKuerzel;
    QString HalbjahrBezeichnung;
    QString Fach;
    QString FachName;
    QString KursArt;
    qint64 KursNummer = 0;
    QString Lehrer;
    Menge Kursschueler;
    bool Warnung = false;
    Menge Warnschueler;
    NotenSchuelerlistePtr Schueler;
    SchuelerKurslistePtr Kurse;
};

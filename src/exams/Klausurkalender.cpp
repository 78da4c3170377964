/*
 * Turns an exam plan into iCalendar bytes in separate stages. Zeilen walks the dated blocks and
 * produces whole logical lines, taking identifiers from UID and escaped values from Text; Datei
 * then encodes and folds them, and Schreiben stores the result. Escaping has to come before
 * folding, since the line breaks Datei inserts would otherwise be escaped as content.
 */
#include "exams/Klausurkalender.h"

#include "core/Dateiersatz.h"
#include "exams/KlausurUmgebung.h"
#include "exams/Klausurplanung.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace
{
// The events name this zone in their TZID parameter, so the text here and in Zeilen must be
// identical. The rules switch on the last Sunday of March and of October, each start being given
// in the local time valid just before the switch.
const char* const kKopf[] = {
    "BEGIN:VCALENDAR",
    "VERSION:2.0",
    "PRODID:-//KUVRA//Klausurplanung//DE",
    "BEGIN:VTIMEZONE",
    "TZID:Europe/Berlin",
    "BEGIN:DAYLIGHT",
    "TZOFFSETFROM:+0100",
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU",
    "DTSTART:19810329T020000",
    "TZNAME:MESZ",
    "TZOFFSETTO:+0200",
    "END:DAYLIGHT",
    "BEGIN:STANDARD",
    "TZOFFSETFROM:+0200",
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU",
    "DTSTART:19961027T030000",
    "TZNAME:MEZ",
    "TZOFFSETTO:+0100",
    "END:STANDARD",
    "END:VTIMEZONE",
};

QString Tag(const QDate& tag)
{
    return tag.toString(QStringLiteral("yyyyMMdd"));
}

// Day and time of an exam's start or end: "20250305T080000". An end at
// "24:00", which the time form accepts, is midnight of the next day, since
// iCalendar has no hour 24.
QString Zeitpunkt(const QDate& tag, const QString& zeit)
{
    const QStringList teile = zeit.split(QLatin1Char(':'));
    // An end of "24:00" on 5 March 2025 becomes "20250306T000000".
    if (teile.size() == 2 && teile[0] == QLatin1String("24") && teile[1] == QLatin1String("00"))
        return Tag(tag.addDays(1)) + QStringLiteral("T000000");
    return Tag(tag) + QLatin1Char('T') + teile.join(QString()) + QStringLiteral("00");
}
} // namespace

namespace Klausurkalender
{
// One pass over the text means the backslashes it adds are not escaped again. "A;B" followed by CR
// LF and "C" becomes "A\;B\nC", the \n being two visible characters. A tab counts as a control
// character and vanishes without leaving a blank.
QString Text(const QString& wert)
{
    QString text;
    text.reserve(wert.size());
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const QChar c = wert[i];
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(',')) {
            text += QLatin1Char('\\');
            text += c;
        } else if (c == QLatin1Char('\r')) {
            // CR LF is one line break.
            if (i + 1 < wert.size() && wert[i + 1] == QLatin1Char('\n'))
                ++i;
            text += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            text += QStringLiteral("\\n");
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            // Other control characters are not allowed in a text value.
            continue;
        } else {
            text += c;
        }
    }
    return text;
}

QString UID(const Klausurplanung& plan, qint64 i, qint64 j, const QString& dokument)
{
    const Klausurblock& block = *plan.ZeigeKlausurBlock(i);
    // Blocks of the same name are told apart by their place among them.
    qint64 gleichnamig = 0;
    // Of the blocks LK, GK, LK the last gets 1 and the others 0. Undated blocks count too, so
    // giving a date to an earlier namesake changes no UID, but inserting or removing one does.
    for (qint64 b = 0; b < i; ++b) {
        if (plan.ZeigeKlausurBlock(b)->Bezeichnung == block.Bezeichnung)
            ++gleichnamig;
    }
    const Klausurkurs& kurs = *block.Zeigen(j);
    KlausurKursQuelle quelle;
    // OriginalKurs fills quelle, so it must stand before the test of the identifier.
    const QString kursname = kurs.OriginalKurs(quelle) && !quelle.ID.isEmpty()
        ? quelle.ID
        : QStringLiteral("%1.%2.%3").arg(kurs.TeilblockungNr).arg(kurs.KursgruppeNr).arg(kurs.KursNr);
    // These parts and their order fix the UID. Changing either gives every event a new one, and
    // calendar programs would then add the events again.
    const QStringList teile = {dokument,          QString::number(plan.Semester), plan.Bezeichnung,
                               block.Bezeichnung, QString::number(gleichnamig),   kursname};
    // The separator keeps neighbouring parts apart, so "1" and "12" do not hash like "11" and "2".
    // The 40 hex digits with prefix and suffix make a line of 50 octets, which is never folded.
    const QByteArray schluessel =
        QCryptographicHash::hash(teile.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha1).toHex();
    return QString::fromLatin1(schluessel) + QStringLiteral("@kuvra");
}

QStringList Zeilen(const Klausurplanung& plan, const QDateTime& exportzeit, const QString& dokument)
{
    QStringList zeilen;
    for (const char* zeile : kKopf)
        zeilen << QString::fromLatin1(zeile);
    // Computed once, so all events of an export carry the same stamp. The quotes make T and Z
    // literal letters in the format.
    const QString stempel = exportzeit.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (qint64 i = 0; i <= plan.MaxKlausurblock(); ++i) {
        const Klausurblock& block = *plan.ZeigeKlausurBlock(i);
        if (!block.Termin->Gesetzt)
            continue;
        const QDate tag = block.Termin->Datum.date();
        for (qint64 j = 0; j <= block.MaxKurse(); ++j) {
            const Klausurkurs& kurs = *block.Zeigen(j);
            zeilen << QStringLiteral("BEGIN:VEVENT") << QStringLiteral("UID:") + UID(plan, i, j, dokument);
            // A room of blanks alone counts as none; otherwise it is written as typed, untrimmed.
            if (!kurs.Raum.trimmed().isEmpty())
                zeilen << QStringLiteral("LOCATION:Raum ") + Text(kurs.Raum);
            const QString titel = Text(kurs.Summary);
            // The title is tested after escaping, so one made up only of dropped control
            // characters leaves plain "Klausur" without a trailing blank.
            zeilen << QStringLiteral("SUMMARY:Klausur") + (titel.isEmpty() ? QString() : QLatin1Char(' ') + titel)
                   << QStringLiteral("CLASS:PUBLIC")
                   << QStringLiteral("DTSTART;TZID=Europe/Berlin:") + Zeitpunkt(tag, kurs.KlausurVon)
                   << QStringLiteral("DTEND;TZID=Europe/Berlin:") + Zeitpunkt(tag, kurs.KlausurBis)
                   << QStringLiteral("DTSTAMP:") + stempel << QStringLiteral("END:VEVENT");
        }
    }
    zeilen << QStringLiteral("END:VCALENDAR");
    return zeilen;
}

QByteArray Datei(const QStringList& zeilen)
{
    QByteArray datei;
    for (const QString& zeile : zeilen) {
        const QByteArray bytes = zeile.toUtf8();
        // The first line holds 75 octets, every further one a blank and 74;
        // a cut never falls before a continuation byte of UTF-8.
        qsizetype anfang = 0;
        qsizetype platz = 75;
        // A line of exactly 75 octets stays whole. One of 160 ASCII characters is cut into 75, 74
        // and 11, the blank after each break filling the 75th octet.
        while (bytes.size() - anfang > platz) {
            qsizetype ende = anfang + platz;
            // The byte at ende would open the next piece. If a two-byte letter occupies bytes 74
            // and 75, the cut moves from 75 to 74 and the letter goes whole to the next line.
            while (ende > anfang && (static_cast<unsigned char>(bytes[ende]) & 0xC0) == 0x80)
                --ende;
            datei += bytes.mid(anfang, ende - anfang) + "\r\n ";
            anfang = ende;
            platz = 74;
        }
        datei += bytes.mid(anfang) + "\r\n";
    }
    return datei;
}

bool Schreiben(const QString& pfad, const Klausurplanung& plan, const QDateTime& exportzeit, const QString& dokument,
               QString& fehler)
{
    // The content is complete in memory before the disk is touched.
    const QByteArray bytes = Datei(Zeilen(plan, exportzeit, dokument));
    QString ursache;
    if (!Dateiersatz::SchreibenGewaehlt(pfad, bytes, ursache)) {
        // Both values go into one arg call, so a "%2" inside the file name is not taken for a
        // placeholder.
        fehler = QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.\n\n(%2)")
                     .arg(QFileInfo(pfad).fileName(), ursache);
        return false;
    }
    return true;
}
} // namespace Klausurkalender

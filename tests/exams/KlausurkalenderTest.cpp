// The iCalendar file of an exam plan: its lines, and the file read back by
// libical, an independent reader.

#include "TestUmgebung.h"

#include "exams/Klausurkalender.h"
#include "support/IcalLeser.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>

namespace
{
// The moment of the export, a Monday afternoon in Berlin: 13:35:12 UTC.
const QDateTime kExport(QDate(2025, 2, 10), QTime(14, 35, 12), QTimeZone("Europe/Berlin"));
const QString kDokument = QStringLiteral("Gymnasium 2025");
using IcalLeser::Gelesen;
using IcalLeser::Lesen;

QStringList Zeilen(const Klausurplanung& plan, const QDateTime& zeit = kExport, const QString& dokument = kDokument)
{
    return Klausurkalender::Zeilen(plan, zeit, dokument);
}
} // namespace

class KlausurkalenderTest : public KlausurTest
{
protected:
    void SetUp() override
    {
        KlausurTest::SetUp();
        u->NeuerKurs(0, 0, 1, QStringLiteral("M"), QStringLiteral(",1,2,"));
        u->NeuerKurs(0, 1, 1, QStringLiteral("D"), QStringLiteral(",3,"));
        plan.Semester = 3;
    }
    // An exam course of the block with its times, title and room.
    KlausurkursPtr Pruefung(const KlausurblockPtr& block, qint64 g, const QString& von, const QString& bis,
                            const QString& titel, const QString& raum = QString())
    {
        KlausurkursPtr k = Kurs(0, g, 1);
        block->Einfuegen(k);
        k->KlausurVon = von;
        k->KlausurBis = bis;
        k->Summary = titel;
        k->Raum = raum;
        return k;
    }

    Klausurplanung plan;
};

TEST_F(KlausurkalenderTest, EinDatierterBlockMitEinemKursGibtNeunundzwanzigZeilen)
{
    KlausurblockPtr block = Block(QStringLiteral("Mathe"), Tag(2025, 3, 5));
    Pruefung(block, 0, QStringLiteral("08:00"), QStringLiteral("09:30"), QStringLiteral("Mathe GK1"));
    plan.Einfuegen(block);
    const QStringList zeilen = Zeilen(plan);
    ASSERT_EQ(zeilen.size(), 29);
    EXPECT_EQ(zeilen.mid(0, 3),
              (QStringList {"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//KUVRA//Klausurplanung//DE"}));
    EXPECT_EQ(zeilen.mid(3, 17),
              (QStringList {"BEGIN:VTIMEZONE", "TZID:Europe/Berlin", "BEGIN:DAYLIGHT", "TZOFFSETFROM:+0100",
                            "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU", "DTSTART:19810329T020000", "TZNAME:MESZ",
                            "TZOFFSETTO:+0200", "END:DAYLIGHT", "BEGIN:STANDARD", "TZOFFSETFROM:+0200",
                            "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU", "DTSTART:19961027T030000", "TZNAME:MEZ",
                            "TZOFFSETTO:+0100", "END:STANDARD", "END:VTIMEZONE"}));
    // No room: no LOCATION; no DESCRIPTION at all; the stamp is the export's
    // time in UTC.
    EXPECT_EQ(zeilen[20], QStringLiteral("BEGIN:VEVENT"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^UID:[0-9a-f]{40}@kuvra$")).match(zeilen[21]).hasMatch())
        << zeilen[21].toStdString();
    EXPECT_EQ(zeilen.mid(22),
              (QStringList {"SUMMARY:Klausur Mathe GK1", "CLASS:PUBLIC", "DTSTART;TZID=Europe/Berlin:20250305T080000",
                            "DTEND;TZID=Europe/Berlin:20250305T093000", "DTSTAMP:20250210T133512Z", "END:VEVENT",
                            "END:VCALENDAR"}));
    const QByteArray datei = Klausurkalender::Datei(zeilen);
    EXPECT_TRUE(datei.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
    EXPECT_TRUE(datei.endsWith("END:VEVENT\r\nEND:VCALENDAR\r\n"));
    const Gelesen g = Lesen(datei);
    EXPECT_EQ(g.Fehler, 0) << g.Fehlertexte.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(g.Uids, QStringList {zeilen[21].mid(4)});
    EXPECT_EQ(g.Stempel, QStringList {QStringLiteral("20250210T133512Z")});
    EXPECT_EQ(g.Titel, QStringList {QStringLiteral("Klausur Mathe GK1")});
    EXPECT_EQ(g.Orte, QStringList {QString()});
    EXPECT_EQ(g.Beginn, QStringList {QStringLiteral("20250305T080000")});
    EXPECT_EQ(g.Ende, QStringList {QStringLiteral("20250305T093000")});
}

TEST_F(KlausurkalenderTest, JedesEreignisBehaeltSeineUIDVonExportZuExport)
{
    u->NeuerKurs(0, 2, 1, QStringLiteral("E"), QStringLiteral(",4,"));
    KlausurblockPtr mathe = Block(QStringLiteral("Mathe"), Tag(2025, 3, 5));
    Pruefung(mathe, 0, QStringLiteral("08:00"), QStringLiteral("09:30"), QStringLiteral("M"));
    Pruefung(mathe, 1, QStringLiteral("08:00"), QStringLiteral("09:30"), QStringLiteral("D"), QStringLiteral("A1"));
    plan.Einfuegen(mathe);
    // A second block of the same name with the same course.
    KlausurblockPtr zweite = Block(QStringLiteral("Mathe"), Tag(2025, 5, 6));
    Pruefung(zweite, 0, QStringLiteral("10:00"), QStringLiteral("11:30"), QStringLiteral("M"));
    plan.Einfuegen(zweite);
    plan.Bezeichnung = QStringLiteral("Klausuren Q1.1");

    const Gelesen erste = Lesen(Klausurkalender::Datei(Zeilen(plan)));
    ASSERT_EQ(erste.Fehler, 0) << erste.Fehlertexte.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(erste.Uids.size(), 3);
    EXPECT_EQ(QSet<QString>(erste.Uids.begin(), erste.Uids.end()).size(), 3) << "every event has its own";

    // A later export, after the dates, times, rooms and titles changed.
    mathe->Termin->Datum = Tag(2025, 3, 12);
    mathe->Zeigen(0)->KlausurVon = QStringLiteral("09:00");
    mathe->Zeigen(1)->Raum.clear();
    zweite->Zeigen(0)->Summary = QStringLiteral("Nachschreiben");
    const Gelesen spaeter = Lesen(Klausurkalender::Datei(Zeilen(plan, kExport.addDays(30))));
    EXPECT_EQ(spaeter.Fehler, 0);
    EXPECT_EQ(spaeter.Uids, erste.Uids);
    EXPECT_EQ(spaeter.Stempel[0], QStringLiteral("20250312T133512Z"));

    // Another course in the block, another document, another plan: new UIDs.
    const auto andere = [&](const QStringList& uids) {
        return !QSet<QString>(uids.begin(), uids.end()).intersects(QSet<QString>(erste.Uids.begin(), erste.Uids.end()));
    };
    EXPECT_TRUE(andere(Lesen(Klausurkalender::Datei(Zeilen(plan, kExport, QStringLiteral("Anderes")))).Uids));
    plan.Bezeichnung = QStringLiteral("Nachschreibtermine");
    EXPECT_TRUE(andere(Lesen(Klausurkalender::Datei(Zeilen(plan))).Uids));
    plan.Bezeichnung = QStringLiteral("Klausuren Q1.1");
    mathe->Zeigen(0)->KursgruppeNr = 2;
    const QStringList getauscht = Lesen(Klausurkalender::Datei(Zeilen(plan))).Uids;
    EXPECT_NE(getauscht[0], erste.Uids[0]);
    EXPECT_EQ(getauscht.mid(1), erste.Uids.mid(1));
    // A course that names no blocking course is named by its numbers.
    mathe->Zeigen(0)->KursgruppeNr = 7;
    EXPECT_TRUE(Klausurkalender::UID(plan, 0, 0, kDokument).endsWith(QStringLiteral("@kuvra")));
    EXPECT_NE(Klausurkalender::UID(plan, 0, 0, kDokument), getauscht[0]);
}

TEST_F(KlausurkalenderTest, NurDatierteBloeckeMitKursenGebenEreignisse)
{
    // No block at all; an undated block with a course; a dated one without.
    EXPECT_EQ(Zeilen(plan).size(), 21);
    KlausurblockPtr ohneTermin = Block(QStringLiteral("offen"));
    Pruefung(ohneTermin, 0, QStringLiteral("08:00"), QStringLiteral("09:30"), QStringLiteral("M"));
    plan.Einfuegen(ohneTermin);
    plan.Einfuegen(Block(QStringLiteral("leer"), Tag(2025, 3, 5)));
    const QStringList zeilen = Zeilen(plan);
    EXPECT_EQ(zeilen.size(), 21);
    EXPECT_EQ(zeilen.last(), QStringLiteral("END:VCALENDAR"));
    const Gelesen g = Lesen(Klausurkalender::Datei(zeilen));
    EXPECT_EQ(g.Fehler, 0);
    EXPECT_TRUE(g.Titel.isEmpty());
}

TEST_F(KlausurkalenderTest, TitelUndRaeumeKommenUnveraendertZurueck)
{
    // Two courses of one block, in the block's order, each with its own times;
    // a later block on the last day of March ends at 24:00.
    KlausurblockPtr block = Block(QStringLiteral("Mathe"), Tag(2025, 3, 5));
    const QString titel = QStringLiteral("Mathe;GK,1\nBEGIN:VEVENT");
    const QString raum = QStringLiteral("Ä\\ö").repeated(40) + QStringLiteral("R,1;") + QString(156, QLatin1Char('x'));
    ASSERT_EQ(raum.size(), 280);
    Pruefung(block, 0, QStringLiteral("08:00"), QStringLiteral("09:30"), titel, raum.left(200));
    Pruefung(block, 1, QStringLiteral("10:00"), QStringLiteral("09:00"), QStringLiteral("Deutsch – Grundkurs"),
             QStringLiteral("Aula\r\nHinten"));
    plan.Einfuegen(block);
    KlausurblockPtr spaet = Block(QStringLiteral("Spät"), Tag(2025, 3, 31));
    Pruefung(spaet, 0, QStringLiteral("23:00"), QStringLiteral("24:00"), QStringLiteral("Nacht"));
    plan.Einfuegen(spaet);

    const QStringList zeilen = Zeilen(plan);
    ASSERT_EQ(zeilen.size(), 47);
    EXPECT_EQ(zeilen[23], QStringLiteral("SUMMARY:Klausur Mathe\\;GK\\,1\\nBEGIN:VEVENT"));
    EXPECT_EQ(zeilen[31], QStringLiteral("LOCATION:Raum Aula\\nHinten"));
    EXPECT_EQ(zeilen[43], QStringLiteral("DTEND;TZID=Europe/Berlin:20250401T000000"));
    const QByteArray datei = Klausurkalender::Datei(zeilen);
    for (const QByteArray& zeile : datei.split('\n')) {
        EXPECT_LE(zeile.size(), 76) << zeile.toStdString();
        EXPECT_TRUE(zeile.isEmpty() || zeile.endsWith('\r'));
        // Every folded line is valid UTF-8 of its own.
        EXPECT_EQ(QString::fromUtf8(zeile).toUtf8(), zeile);
    }
    const Gelesen g = Lesen(datei);
    EXPECT_EQ(g.Fehler, 0);
    EXPECT_EQ(g.Titel,
              (QStringList {QStringLiteral("Klausur ") + titel, QStringLiteral("Klausur Deutsch – Grundkurs"),
                            QStringLiteral("Klausur Nacht")}));
    EXPECT_EQ(g.Orte,
              (QStringList {QStringLiteral("Raum ") + raum.left(200), QStringLiteral("Raum Aula\nHinten"), QString()}));
    EXPECT_EQ(g.Beginn, (QStringList {"20250305T080000", "20250305T100000", "20250331T230000"}));
    EXPECT_EQ(g.Ende, (QStringList {"20250305T093000", "20250305T090000", "20250401T000000"}));
}

TEST_F(KlausurkalenderTest, DieDateiErsetztDieAlteUndEinFehlschlagBehaeltSie)
{
    KlausurblockPtr block = Block(QStringLiteral("Mathe"), Tag(2025, 3, 5));
    Pruefung(block, 0, QStringLiteral("08:00"), QStringLiteral("09:30"), QStringLiteral("Mathe GK1"));
    plan.Einfuegen(block);
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("Klausurtermine.ics"));
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    QString fehler;
    ASSERT_TRUE(Klausurkalender::Schreiben(pfad, plan, kExport, kDokument, fehler)) << fehler.toStdString();
    QFile neu(pfad);
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    EXPECT_EQ(neu.readAll(), Klausurkalender::Datei(Zeilen(plan)));
    // A folder that does not exist: a message naming the file and the cause
    // in German.
    const QString falsch = ordner.filePath(QStringLiteral("fehlt/Klausurtermine.ics"));
    EXPECT_FALSE(Klausurkalender::Schreiben(falsch, plan, kExport, kDokument, fehler));
    EXPECT_EQ(fehler, QStringLiteral("Die Datei „Klausurtermine.ics“ konnte nicht geschrieben werden.\n\n"
                                     "(Der Ordner existiert nicht.)"));
}

// The texts of the exam-planning window's text panel and their printed twins,
// built headless from a window state and compared as plain text and bold runs;
// the print goes to a recording surface.

#include "ui/exams/Klausurfixtur.h"

#include "print/Aufzeichnung.h"

#include "core/HilfsmittelDatum.h"
#include "print/Drucker.h"
#include "ui/exams/Klausursteuerung.h"
#include "ui/exams/Klausurtexte.h"

namespace
{
// Tuesdays of calendar week 10 (even) and 11 (odd) of 2025.
const QDate kGerade(2025, 3, 4);
const QDate kUngerade(2025, 3, 11);

// Every run as "B13|text" or "-12|text": bold flag, size and text.
QStringList Runs(const TextMitStil& text)
{
    QStringList runs;
    for (qint64 i = 0; i <= text.MaxRun(); ++i) {
        const Stilrun& r = text.ZeigeRun(i);
        EXPECT_EQ(r.Schrift, QStringLiteral("Arial"));
        EXPECT_EQ(r.Farbe, QColor(Qt::black));
        EXPECT_FALSE(r.Kursiv || r.Unterstrichen);
        runs << QStringLiteral("%1%2|%3")
                    .arg(r.Fett ? QStringLiteral("B") : QStringLiteral("-"))
                    .arg(r.Groesse)
                    .arg(r.Text);
    }
    return runs;
}

std::string T(const QStringList& liste)
{
    return liste.join(QStringLiteral("¶")).toStdString();
}

// The lines a text shows, without the empty ones.
QStringList Zeilen(const QString& text)
{
    QStringList zeilen;
    for (const QString& z : text.split(QLatin1Char('\n')))
        if (!z.trimmed().isEmpty())
            zeilen << z.trimmed();
    return zeilen;
}

void Eintrag(const KursDatenPtr& kurs, qint64 version, qint64 tag, qint64 stunde, const QString& raum = QString())
{
    ASSERT_TRUE(kurs->Plan->Eintragen(StundenplanDaten(version, 1, tag, stunde, raum, QString())));
}
} // namespace

class KlausurtexteTest : public Klausurdokument
{
protected:
    void SetUp() override
    {
        Klausurdokument::SetUp();
        z.zAktuelleKlausurplanung = plan;
        z.zBlockung = blockung;
        dialoge = TestDruckDialoge::Installieren();
    }
    void TearDown() override
    {
        TestDruckDialoge::Entfernen();
        Klausurdokument::TearDown();
    }

    // The timetable of Tuesday: D 1 and D 2 in lesson 3, E 1 in lessons 3
    // and 4, M 1 in lesson 4; PH 1 in lesson 3 of version 2, BI 1 on Wednesday.
    void Dienstagsplan()
    {
        Eintrag(KursVon(0, 1), 1, 2, 3);
        Eintrag(KursVon(0, 2), 1, 2, 3);
        Eintrag(KursVon(1, 1), 1, 2, 3);
        Eintrag(KursVon(1, 1), 1, 2, 4);
        Eintrag(KursVon(2, 1), 1, 2, 4);
        Eintrag(KursVon(4, 1), 2, 2, 3);
        Eintrag(KursVon(3, 1), 1, 3, 3);
    }
    // "Mathe" on the date in lessons 3 to 4 with M 1 (writers 4 and 5),
    // made the current block.
    KlausurblockPtr Mathe(const QDate& tag = kGerade)
    {
        KlausurblockPtr b = DatierterBlock(QStringLiteral("Mathe"), tag, 3, 4, {{0, 2, 1}});
        Aktuell(b);
        return b;
    }
    void Aktuell(const KlausurblockPtr& b)
    {
        for (qint64 i = 0; i <= plan->MaxKlausurblock(); ++i)
            if (plan->ZeigeKlausurBlock(i) == b)
                plan->Aktuell = i;
        z.zAktuellerKlausurblock = b;
    }

    // The paragraphs a print drew (each line one paragraph here) and the
    // page breaks as "--".
    QStringList Gedruckt(const std::function<void(Drucker&)>& drucken)
    {
        dialoge->Aufgezeichnet = std::make_shared<Druckprotokoll>();
        Drucker d;
        EXPECT_TRUE(d.DruckerEingestellt());
        EXPECT_TRUE(d.DruckGraphikErmittelt());
        drucken(d);
        d.Drucken();
        QStringList zeilen;
        for (const Aufruf& a : dialoge->Aufgezeichnet->Aufrufe) {
            if (a.art == Aufruf::Seite)
                zeilen << QStringLiteral("--");
            else if (a.art == Aufruf::Text)
                zeilen << a.text.trimmed();
        }
        return zeilen;
    }

    Klausurzustand z;
    std::shared_ptr<TestDruckDialoge> dialoge;
};

TEST_F(KlausurtexteTest, BloeckeOhneKurseGebenNurIhreUeberschriftenUntereinander)
{
    auto zweiter = std::make_shared<Klausurblock>();
    zweiter->Bezeichnung = QStringLiteral("Block B");
    plan->Einfuegen(zweiter);
    const Klausurtexte texte(z);
    EXPECT_EQ(T(Runs(texte.TextKlausurplanung(true, true))),
              T({QStringLiteral("B14|Abitur (Jahrgangsstufe ) \n\n"),
                 QStringLiteral("B13|Klausurblock - Block A (noch ohne Termin)\n"),
                 QStringLiteral("B13|Klausurblock - Block B (noch ohne Termin)\n")}));
    EXPECT_EQ(T(Gedruckt([&](Drucker& d) { texte.DruckKlausurplanung(d, true, true); })),
              T({QStringLiteral("Abitur (Jahrgangsstufe )"), QStringLiteral("Block A (noch ohne Termin)"),
                 QStringLiteral("Block B (noch ohne Termin)")}));
    // The current block alone; without a plan nothing at all.
    EXPECT_EQ(T(Runs(texte.TextKlausurblock(false, false))),
              T({QStringLiteral("B14|Abitur (Jahrgangsstufe ) \n\n"),
                 QStringLiteral("B13|Klausurblock - Block B (noch ohne Termin)\n")}));
    z.zAktuelleKlausurplanung.reset();
    EXPECT_EQ(Klausurtexte(z).TextKlausurplanung(true, true).MaxRun(), -1);
    EXPECT_EQ(Klausurtexte(z).TextKlausurblock(true, true).MaxRun(), -1);
    EXPECT_TRUE(Gedruckt([&](Drucker& d) { Klausurtexte(z).DruckKlausurblock(d, true, true); }).isEmpty());
}

TEST_F(KlausurtexteTest, EinDatierterBlockZeigtDieBetroffenenKurseEinUndatierterNicht)
{
    Dienstagsplan();
    Mathe();
    // Block A gets a course but no date: affected courses are never asked for.
    plan->ZeigeKlausurBlock(1)->Einfuegen(std::make_shared<Klausurkurs>(3, 0, 0, 1, blockung));
    const Klausurtexte texte(z);
    EXPECT_EQ(T(Runs(texte.TextKlausurplanung(true, false))),
              T({
                  QStringLiteral("B14|Abitur (Jahrgangsstufe ) 04.03.2025 - 04.03.2025\n\n"),
                  QStringLiteral("B13|Klausurblock - Mathe am Dienstag, 04.03.2025 3.–4. Stunde \n"),
                  QStringLiteral("B12|(2 schreibende Schüler*innen von 2)\n"),
                  QStringLiteral("-12|M GK 1 (2 von 2)\n\n"),
                  QStringLiteral("B12|Von der Klausur betroffene Kurse mit dort verbliebenen Schüler*innen\n"),
                  QStringLiteral("B12|3. Stunde:\n"),
                  QStringLiteral("-12|D GK 1 (3 von 3)\nD GK 2 (1 von 3)\nE GK 1 (1 von 2)\n"),
                  QStringLiteral("B12|4. Stunde:\n"),
                  QStringLiteral("-12|E GK 1 (1 von 2)\nM GK 1 (0 von 2)\n"),
                  QStringLiteral("-12|\n"),
                  QStringLiteral("-12|\n"),
                  QStringLiteral("B13|Klausurblock - Block A (noch ohne Termin)\n"),
                  QStringLiteral("B12|(3 schreibende Schüler*innen von 3)\n"),
                  QStringLiteral("-12|D GK 1 (3 von 3)\n\n"),
                  QStringLiteral("-12|\n"),
              }));
    // Without the box the section goes; the print says the same in its words.
    EXPECT_FALSE(texte.TextKlausurplanung(false, false).ZeigeText().contains(QStringLiteral("betroffene")));
    EXPECT_EQ(T(Gedruckt([&](Drucker& d) { texte.DruckKlausurplanung(d, true, false); })),
              T({
                  QStringLiteral("Abitur (Jahrgangsstufe ) 04.03.2025 - 04.03.2025"),
                  QStringLiteral("Mathe am Dienstag, 04.03.2025 3.–4. Stunde"),
                  QStringLiteral("(2 schreibende Schüler*innen von 2)"),
                  QStringLiteral("M GK 1 (2 von 2)"),
                  QStringLiteral("Von der Klausur betroffene Kurse mit dort verbliebenen Schülerinnen oder Schülern"),
                  QStringLiteral("3. Stunde:"),
                  QStringLiteral("D GK 1 (3 von 3)"),
                  QStringLiteral("D GK 2 (1 von 3)"),
                  QStringLiteral("E GK 1 (1 von 2)"),
                  QStringLiteral("4. Stunde:"),
                  QStringLiteral("E GK 1 (1 von 2)"),
                  QStringLiteral("M GK 1 (0 von 2)"),
                  QStringLiteral("Block A (noch ohne Termin)"),
                  QStringLiteral("(3 schreibende Schüler*innen von 3)"),
                  QStringLiteral("D GK 1 (3 von 3)"),
              }));
}

TEST_F(KlausurtexteTest, DreiKlausurenInDerWocheWerdenGenanntAuchImBlockAllein)
{
    KlausurblockPtr mathe = Mathe();
    DatierterBlock(QStringLiteral("Englisch"), kGerade.addDays(1), 1, 1, {{0, 1, 1}});
    DatierterBlock(QStringLiteral("Deutsch"), kGerade.addDays(2), 1, 1, {{0, 0, 2}});
    Aktuell(mathe);
    // Only student 4 writes M, E and D in calendar week 10.
    const QStringList erwartet = {QStringLiteral("B12|Folgende Schüler*innen dieses Klausurblocks schreiben in der 10. "
                                                 "Kalenderwoche drei Klausuren:\n"),
                                  QStringLiteral("-12|Name4, Vor4\n\n"), QStringLiteral("-12|\n")};
    const QStringList block = Runs(Klausurtexte(z).TextKlausurblock(false, true));
    ASSERT_GE(block.size(), 3);
    EXPECT_EQ(T(block.mid(block.size() - 3)), T(erwartet));
    EXPECT_EQ(Runs(Klausurtexte(z).TextKlausurplanung(false, true)).count(erwartet[0]), 3);
    // Without the box, or without such students, neither heading nor run.
    EXPECT_FALSE(Klausurtexte(z).TextKlausurblock(false, false).ZeigeText().contains(QStringLiteral("Folgende")));
    plan->ZeigeKlausurBlock(2)->Loeschen(0);
    EXPECT_FALSE(Klausurtexte(z).TextKlausurblock(false, true).ZeigeText().contains(QStringLiteral("Folgende")));
    // The names follow the student list and leave out unknown numbers.
    EXPECT_EQ(Klausurtexte::ProblemSchuelerText(Menge(QStringLiteral(",5,99,2,"))),
              QStringLiteral("Name2, Vor2\nName5, Vor5\n\n"));
    EXPECT_EQ(Klausurtexte::ProblemSchuelerText(Menge()), QStringLiteral("\n"));

    // 1 January 2027 is a Friday: the Sunday-based week of Tuesday 2 March,
    // which gathers the three exams, is 10; the text names its calendar week 9.
    ASSERT_EQ(Hilfsmittel::Kalenderwoche(QDateTime(QDate(2027, 3, 2), QTime(0, 0))), 9);
    ASSERT_EQ(Klausurtermin::Woche(QDate(2027, 3, 2)), 10);
    plan->zKlausurblock.clear();
    mathe = Mathe(QDate(2027, 3, 2));
    DatierterBlock(QStringLiteral("Englisch"), QDate(2027, 3, 3), 1, 1, {{0, 1, 1}});
    DatierterBlock(QStringLiteral("Deutsch"), QDate(2027, 3, 5), 1, 1, {{0, 0, 2}});
    Aktuell(mathe);
    EXPECT_TRUE(
        Klausurtexte(z).TextKlausurblock(false, true).ZeigeText().contains(QStringLiteral("in der 9. Kalenderwoche")));
}

TEST_F(KlausurtexteTest, DieZeitplanversionFolgtDerKalenderwoche)
{
    // D 2 (4, 5, 6) in lesson 3 of version 1, E 1 (1, 4) in lesson 3 of version 2.
    Eintrag(KursVon(0, 2), 1, 2, 3);
    Eintrag(KursVon(1, 1), 2, 2, 3);
    struct Fall
    {
        qint64 versionen;
        bool gerade;
        QDate tag;
        const char* kurs;
    };
    for (const Fall& f : {Fall {1, true, kGerade, "D GK 2"}, Fall {1, false, kUngerade, "D GK 2"},
                          Fall {2, true, kGerade, "D GK 2"}, Fall {2, true, kUngerade, "E GK 1"},
                          Fall {2, false, kGerade, "E GK 1"}, Fall {2, false, kUngerade, "D GK 2"}}) {
        SCOPED_TRACE(testing::Message() << f.versionen << f.gerade << f.tag.toString().toStdString());
        blockung->PlanVersionen = f.versionen;
        blockung->Plan1GeradeWochen = f.gerade;
        plan->zKlausurblock.clear();
        const KlausurblockPtr b = Mathe(f.tag);
        const Klausurtexte texte(z);
        TextMitStil abschnitt;
        texte.SchreibeBetroffeneKurse(abschnitt, *b);
        EXPECT_EQ(Zeilen(abschnitt.ZeigeText()).filter(QStringLiteral("GK")),
                  QStringList {QLatin1String(f.kurs) + QStringLiteral(" (") +
                               (f.kurs[0] == 'D' ? QStringLiteral("1 von 3)") : QStringLiteral("1 von 2)"))});
        EXPECT_EQ(Zeilen(texte.TextKlausurblockListen().ZeigeText()).filter(QStringLiteral("GK")),
                  QStringList {QLatin1String(f.kurs)});
    }
    // Without a blocking the affected-course section is only its end.
    z.zBlockung.reset();
    TextMitStil ende;
    Klausurtexte(z).SchreibeBetroffeneKurse(ende, *plan->ZeigeKlausurBlock(0));
    EXPECT_EQ(T(Runs(ende)), T({QStringLiteral("-12|\n")}));
    EXPECT_EQ(Klausurtexte(z).TextKlausurblockListen().MaxRun(), -1);
    EXPECT_EQ(Klausurtexte(z).TextKlausurplanungListen().MaxRun(), -1);
    EXPECT_EQ(T(Gedruckt([&](Drucker& d) {
                  d.DruckTextStarten();
                  Klausurtexte(z).DruckeBetroffeneKurse(d, *plan->ZeigeKlausurBlock(0));
                  Klausurtexte(z).DruckKlausurplanungListen(d);
                  Klausurtexte(z).DruckKlausurblockListen(d);
              })),
              "");
}

TEST_F(KlausurtexteTest, DieListeDesBlocksNenntJedeStundeMitDenFehlendenUndLaesstEigeneKurseAus)
{
    Dienstagsplan();
    // E 1 also in a second room in lesson 4: the lesson comes twice.
    Eintrag(KursVon(1, 1), 1, 2, 4, QStringLiteral("R2"));
    Mathe();
    const Klausurtexte texte(z);
    const QString block = QStringLiteral("Klausurblock - Mathe am Dienstag, 04.03.2025 3.–4. Stunde \n\n");
    EXPECT_EQ(T(Runs(texte.TextKlausurblockListen())),
              T({
                  QStringLiteral("B12|") + block,
                  QStringLiteral("B13|D GK 2\n"),
                  QStringLiteral("B11|3. Stunde  (fehlende Schüler*innen 2 von 3)\n"),
                  QStringLiteral("-10|1.  Name4, Vor4\n2.  Name5, Vor5\n\n"),
                  QStringLiteral("-14|\n"),
                  QStringLiteral("B12|") + block,
                  QStringLiteral("B13|E GK 1\n"),
                  QStringLiteral("B11|3. Stunde  (fehlende Schüler*innen 1 von 2)\n"),
                  QStringLiteral("-10|1.  Name4, Vor4\n\n"),
                  QStringLiteral("B11|4. Stunde  (fehlende Schüler*innen 1 von 2)\n"),
                  QStringLiteral("-10|1.  Name4, Vor4\n\n"),
                  QStringLiteral("B11|4. Stunde  (fehlende Schüler*innen 1 von 2)\n"),
                  QStringLiteral("-10|1.  Name4, Vor4\n\n"),
                  QStringLiteral("-14|\n"),
              }));
    // One affected course a page, in the words of the print.
    EXPECT_EQ(T(Gedruckt([&](Drucker& d) { texte.DruckKlausurblockListen(d); })),
              T({
                  QStringLiteral("Mathe am Dienstag, 04.03.2025 3.–4. Stunde"),
                  QStringLiteral("D GK 2"),
                  QStringLiteral("3. Stunde  (fehlende Schüler 2 von 3)"),
                  QStringLiteral("1.  Name4, Vor4"),
                  QStringLiteral("2.  Name5, Vor5"),
                  QStringLiteral("--"),
                  QStringLiteral("Mathe am Dienstag, 04.03.2025 3.–4. Stunde"),
                  QStringLiteral("E GK 1"),
                  QStringLiteral("3. Stunde  (fehlende Schüler 1 von 2)"),
                  QStringLiteral("1.  Name4, Vor4"),
                  QStringLiteral("4. Stunde  (fehlende Schüler 1 von 2)"),
                  QStringLiteral("1.  Name4, Vor4"),
                  QStringLiteral("4. Stunde  (fehlende Schüler 1 von 2)"),
                  QStringLiteral("1.  Name4, Vor4"),
              }));
    // A block whose first lesson lies after its last affects nobody.
    z.zAktuellerKlausurblock->Termin->ErsteStunde = 5;
    EXPECT_EQ(texte.TextKlausurblockListen().MaxRun(), -1);
}

TEST_F(KlausurtexteTest, DieListenDerPlanungGehenBlockweiseAufDemSchirmUndKursweiseAufPapier)
{
    Dienstagsplan();
    Mathe();
    // "Deutsch" on Tuesday a week later in lesson 4 with D 2 (4, 5, 6): it
    // takes E 1's lesson 4 (student 4) and M 1's (4, 5).
    DatierterBlock(QStringLiteral("Deutsch"), kGerade.addDays(7), 4, 4, {{0, 0, 2}});
    const Klausurtexte texte(z);
    const QStringList schirm = Zeilen(texte.TextKlausurplanungListen().ZeigeText());
    const QString plankopf = QStringLiteral("Abitur (Jahrgangsstufe ) 04.03.2025 - 11.03.2025");
    const QString mathe = QStringLiteral("Klausurblock - Mathe am Dienstag, 04.03.2025 3.–4. Stunde");
    const QString deutsch = QStringLiteral("Klausurblock - Deutsch am Dienstag, 11.03.2025 4. Stunde");
    const auto stunde = [](int s, int n, int von) {
        return QStringLiteral("%1. Stunde  (fehlende Schüler*innen %2 von %3)").arg(s).arg(n).arg(von);
    };
    const QString name4 = QStringLiteral("1.  Name4, Vor4");
    const QString name5 = QStringLiteral("2.  Name5, Vor5");
    EXPECT_EQ(T(schirm),
              T({plankopf,
                 mathe,
                 QStringLiteral("D GK 2"),
                 stunde(3, 2, 3),
                 name4,
                 name5,
                 plankopf,
                 mathe,
                 QStringLiteral("E GK 1"),
                 stunde(3, 1, 2),
                 name4,
                 stunde(4, 1, 2),
                 name4,
                 plankopf,
                 deutsch,
                 QStringLiteral("E GK 1"),
                 stunde(4, 1, 2),
                 name4,
                 plankopf,
                 deutsch,
                 QStringLiteral("M GK 1"),
                 stunde(4, 2, 2),
                 name4,
                 name5}));
    // On paper course by course; M 1 also under its own block, since the
    // block takes its lesson 4 from its writers.
    EXPECT_EQ(T(Gedruckt([&](Drucker& d) { texte.DruckKlausurplanungListen(d); })),
              T({
                  QStringLiteral("D GK 2"),
                  plankopf,
                  QStringLiteral("Mathe am Dienstag, 04.03.2025 3.–4. Stunde"),
                  QStringLiteral("3. Stunde  (fehlende Schüler 2 von 3)"),
                  QStringLiteral("1.  Name4, Vor4"),
                  QStringLiteral("2.  Name5, Vor5"),
                  QStringLiteral("--"),
                  QStringLiteral("E GK 1"),
                  plankopf,
                  QStringLiteral("Mathe am Dienstag, 04.03.2025 3.–4. Stunde"),
                  QStringLiteral("3. Stunde  (fehlende Schüler 1 von 2)"),
                  QStringLiteral("1.  Name4, Vor4"),
                  QStringLiteral("4. Stunde  (fehlende Schüler 1 von 2)"),
                  QStringLiteral("1.  Name4, Vor4"),
                  QStringLiteral("Deutsch am Dienstag, 11.03.2025 4. Stunde"),
                  QStringLiteral("4. Stunde  (fehlende Schüler 1 von 2)"),
                  QStringLiteral("1.  Name4, Vor4"),
                  QStringLiteral("--"),
                  QStringLiteral("M GK 1"),
                  plankopf,
                  QStringLiteral("Mathe am Dienstag, 04.03.2025 3.–4. Stunde"),
                  QStringLiteral("4. Stunde  (fehlende Schüler 2 von 2)"),
                  QStringLiteral("1.  Name4, Vor4"),
                  QStringLiteral("2.  Name5, Vor5"),
                  QStringLiteral("Deutsch am Dienstag, 11.03.2025 4. Stunde"),
                  QStringLiteral("4. Stunde  (fehlende Schüler 2 von 2)"),
                  QStringLiteral("1.  Name4, Vor4"),
                  QStringLiteral("2.  Name5, Vor5"),
              }));
}

TEST_F(KlausurtexteTest, SchirmUndPapierZeigenDieselbenZeilen)
{
    Dienstagsplan();
    Mathe();
    DatierterBlock(QStringLiteral("Deutsch"), kGerade.addDays(1), 1, 1, {{0, 0, 2}, {0, 1, 1}});
    const Klausurtexte texte(z);
    // The screen's lines in the print's words.
    const auto aufPapier = [](QStringList zeilen) {
        for (QString& z : zeilen) {
            if (z.startsWith(QStringLiteral("Klausurblock - ")))
                z.remove(0, 15);
            z.replace(QStringLiteral("verbliebenen Schüler*innen"),
                      QStringLiteral("verbliebenen Schülerinnen oder Schülern"));
            z.replace(QStringLiteral("(fehlende Schüler*innen"), QStringLiteral("(fehlende Schüler"));
        }
        return zeilen;
    };
    EXPECT_EQ(T(aufPapier(Zeilen(texte.TextKlausurplanung(true, true).ZeigeText()))),
              T(Gedruckt([&](Drucker& d) { texte.DruckKlausurplanung(d, true, true); })));
    EXPECT_EQ(T(aufPapier(Zeilen(texte.TextKlausurblock(true, true).ZeigeText()))),
              T(Gedruckt([&](Drucker& d) { texte.DruckKlausurblock(d, true, true); })));
    QStringList gedruckt = Gedruckt([&](Drucker& d) { texte.DruckKlausurblockListen(d); });
    gedruckt.removeAll(QStringLiteral("--"));
    // The screen puts the block heading before the course heading, as the print does.
    EXPECT_EQ(T(aufPapier(Zeilen(texte.TextKlausurblockListen().ZeigeText()))), T(gedruckt));
}

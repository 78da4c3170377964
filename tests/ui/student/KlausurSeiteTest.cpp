#include "PlanKlausurFixtur.h"

#include "support/PdfLeser.h"

#include "exams/Klausurplanungspruefung.h"
#include "ui/student/KlausurSeite.h"
#include "ui/student/Klausurliste.h"
#include "ui/student/Schuelerfenster.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>

namespace
{
using S = SchuelerfensterSteuerung;

const QString kWoche = QStringLiteral("Für H1 existiert eine Klausurplanung. Durch die Änderung der "
                                      "Kurseigenschaften müsste der Schüler vier Klausuren in einer Woche schreiben.");
} // namespace

TEST_F(PlanKlausurTest, DatumszeileMitStundenOderOhneTermin)
{
    struct Fall
    {
        QDate tag;
        qint64 erste, letzte;
        QString zeile;
    };
    for (const Fall& f : {Fall {QDate(2030, 3, 11), 3, 3, "B1 am Montag, 11.03.2030 3. Stunde "},
                          Fall {QDate(2030, 3, 12), 3, 4, "B1 am Dienstag, 12.03.2030 3.–4. Stunde "},
                          Fall {QDate(2030, 3, 17), 1, 2, "B1 am Sonntag, 17.03.2030 1.–2. Stunde "},
                          Fall {QDate(), 3, 4, "B1 (noch ohne Termin)"}}) {
        Klausurblock block;
        block.Bezeichnung = QStringLiteral("B1");
        if (f.tag.isValid()) {
            block.Termin->Gesetzt = true;
            block.Termin->Datum = QDateTime(f.tag, QTime(0, 0));
        }
        block.Termin->ErsteStunde = f.erste;
        block.Termin->LetzteStunde = f.letzte;
        EXPECT_EQ(Klausurliste::Datumszeile(block), f.zeile);
    }
}

TEST_F(PlanKlausurTest, ReiterKlausurZeigtDieKommendenKlausuren)
{
    const KursgruppePtr m = Gruppe(QStringLiteral("M"), QStringLiteral("LK"), {",1,2,"});
    m->ZeigeKurs(1)->SetzeLehrerKuerzel(QStringLiteral("MÜL"));
    Gruppe(QStringLiteral("D"), QStringLiteral("GK"), {",2,"});
    Fach(1, QStringLiteral("M"), true);
    Fach(2, QStringLiteral("D"), true);
    const KlausurplanungPtr plan = Plan(QStringLiteral("Klausuren"));
    Block(*plan, QStringLiteral("B1"), NaechsteWoche(0), 3, 4, {0});
    Block(*plan, QStringLiteral("B2"), NaechsteWoche(1), 2, 2, {1});
    Block(*plan, QStringLiteral("B3"), QDateTime(), 0, 0, {0});
    // Over before this week: not shown.
    const KlausurplanungPtr alt = Plan(QStringLiteral("Alt"));
    Block(*alt, QStringLiteral("A1"), NaechsteWoche(-21), 1, 1, {0});
    Plan(QStringLiteral("Leer"));

    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(S::Klausur);
    QTextEdit* text = f->Klausur()->TextKlausuren();
    EXPECT_FALSE(text->isEnabled());
    EXPECT_TRUE(text->isReadOnly());
    const QString b1 = Klausurliste::Datumszeile(*plan->ZeigeKlausurBlock(0));
    EXPECT_EQ(text->toPlainText(),
              QStringLiteral("Klausuren (H1)\n\n") + b1 +
                  QStringLiteral("\nM LK 1 - Müller\n\nB3 (noch ohne Termin)\nM LK 1 - Müller\n\n"));
    EXPECT_TRUE(f->zToolDrucken->isEnabled());

    // The other student writes D only; the heading stands for each plan.
    f->Naechster();
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("\nD GK 1\n\n")));
    EXPECT_FALSE(text->toPlainText().contains(QStringLiteral("M LK 1")));
}

TEST_F(PlanKlausurTest, DieKopienFolgenDenNachrichtenNichtDemDokument)
{
    Gruppe(QStringLiteral("M"), QStringLiteral("LK"), {",1,"});
    Fach(1, QStringLiteral("M"), true);
    const KlausurplanungPtr plan = Plan(QStringLiteral("Klausuren"));
    Block(*plan, QStringLiteral("B1"), NaechsteWoche(0), 3, 4, {0});
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(S::Klausur);
    ASSERT_EQ(f->Klausur()->ZukuenftigeKlausurplanungen().MaxPlanung(), 0);

    // The document's plan is deleted: the copies stay until the message,
    // which rebuilds them whatever tab is shown.
    KUVRADaten::alleKlausurplanungen->AktuelleKlausurplanungLoeschen();
    EXPECT_EQ(f->Klausur()->ZukuenftigeKlausurplanungen().MaxPlanung(), 0);
    f->Panel()->setCurrentIndex(S::Daten);
    Nachrichtenzentrum::MessageKlausurplanungGeaendert();
    EXPECT_EQ(f->Klausur()->ZukuenftigeKlausurplanungen().MaxPlanung(), -1);
    EXPECT_EQ(f->Klausur()->TextKlausuren()->toPlainText(), QString());
    EXPECT_TRUE(f->KlausurplanungOK());
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

TEST_F(PlanKlausurTest, EineVierteKlausurDerWocheWirdAbgelehntUndZurueckgenommen)
{
    const QStringList faecher = {"M", "D", "E", "PH"};
    for (const QString& fach : faecher)
        Gruppe(fach, QStringLiteral("GK"), {",1,"});
    for (const QString& fach : faecher)
        Fach(1, fach, fach != QLatin1String("PH"));
    const KlausurplanungPtr plan = Plan(QStringLiteral("Klausuren"));
    for (qint64 g = 0; g < faecher.size(); ++g)
        Block(*plan, QStringLiteral("B%1").arg(g + 1), NaechsteWoche(int(g)), 1, 2, {g});
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(S::Klausur);
    const QString vorher = f->Klausur()->TextKlausuren()->toPlainText();
    EXPECT_EQ(vorher.count(QStringLiteral(" GK 1")), 3);
    EXPECT_TRUE(f->KlausurplanungOK());

    // What the grids do: mark PH written in the copy, ask, and take the
    // change back on a refusal.
    Schueler& kopie = *f->Steuerung().derSchueler;
    const KursPtr ph = kopie.Laufbahn->FindeFachdaten(QStringLiteral("PH"))->KursZeigen(halbjahr);
    const QString markierungVorher = ph->Markierung->Ausgeben();
    ph->Markierung->Einfuegen(5);
    EXPECT_FALSE(f->KlausurplanungOK());
    EXPECT_EQ(rec->Meldungen, QStringList {kWoche});
    ph->Markierung->Entnehmen(5);
    f->KlausurschuelerErmitteln();
    EXPECT_EQ(ph->Markierung->Ausgeben(), markierungVorher);

    // The copies follow the copy again, the document's plans never moved.
    f->Panel()->setCurrentIndex(S::Daten);
    f->Panel()->setCurrentIndex(S::Klausur);
    EXPECT_EQ(f->Klausur()->TextKlausuren()->toPlainText(), vorher);
    EXPECT_TRUE(f->KlausurplanungOK());
    EXPECT_EQ(rec->Meldungen.size(), 1);
    EXPECT_FALSE(plan->ZeigeKlausurBlock(3)->KlausurschuelerMenge.Enthalten(1));
}

TEST_F(PlanKlausurTest, DruckDerKlausurenLaeuftUeberDieSeiteWeiter)
{
    Gruppe(QStringLiteral("M"), QStringLiteral("LK"), {",1,"});
    Fach(1, QStringLiteral("M"), true);
    const KlausurplanungPtr plan = Plan(QStringLiteral("Klausuren"));
    // Undated blocks: as many as the list needs to run onto a second page.
    for (int i = 1; i <= 40; ++i)
        Block(*plan, QStringLiteral("B%1").arg(i, 2, 10, QLatin1Char('0')), i == 1 ? NaechsteWoche(0) : QDateTime(), 3,
              3, {0});
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(S::Klausur);
    f->Drucken();
    const Druckprotokoll& prot = *Dialoge->Aufgezeichnet;
    const QList<Aufruf> seite1 = prot.AufSeite(1);
    const QList<Aufruf> seite2 = prot.AufSeite(2);
    ASSERT_FALSE(seite1.isEmpty());
    ASSERT_FALSE(seite2.isEmpty());
    // The flowing text writes every word with its blank.
    EXPECT_EQ(seite1.first().text, QStringLiteral("Klausuren von Albers, Vorname "));
    EXPECT_EQ(seite1.first().groesse, qint64(P(16)));
    EXPECT_EQ(seite1.at(1).text, QStringLiteral("Klausuren (H1) "));
    EXPECT_TRUE(seite1.at(1).fett);
    EXPECT_TRUE(seite1.at(2).text.contains(QStringLiteral(" 3. Stunde "))) << seite1.at(2).text.toStdString();
    EXPECT_EQ(seite1.at(3).text, QStringLiteral("M LK 1 "));
    // No title again: the next page goes on where the flowing text starts.
    EXPECT_NE(seite2.first().text, seite1.first().text);
    EXPECT_EQ(seite2.first().y, seite1.first().y);
    EXPECT_EQ(seite2.first().x, P(20));
}

TEST_F(PlanKlausurTest, DruckDerKlausurenAlsPdf)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("Klausuren.pdf"));
    Dialoge->Malen = true;
    Dialoge->Auswaehlen = [pdf](QPrinter& p) { p.setOutputFileName(pdf); };
    Gruppe(QStringLiteral("M"), QStringLiteral("LK"), {",1,"});
    Fach(1, QStringLiteral("M"), true);
    const KlausurplanungPtr plan = Plan(QStringLiteral("Klausuren"));
    // A plan whose first block has no date is no future plan.
    Block(*plan, QStringLiteral("Block1"), NaechsteWoche(6), 3, 4, {0});
    for (int i = 2; i <= 30; ++i)
        Block(*plan, QStringLiteral("Block%1").arg(i), QDateTime(), 0, 0, {0});
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(S::Klausur);
    f->Drucken();
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 2) << PdfLeser::SeitenText(pdf, 1).toStdString();
    const QString erste = PdfLeser::SeitenText(pdf, 1);
    const QString zweite = PdfLeser::SeitenText(pdf, 2);
    EXPECT_TRUE(erste.contains(QStringLiteral("Klausuren von Albers, Vorname")));
    EXPECT_TRUE(erste.contains(QStringLiteral("Block1 am Sonntag, ")));
    EXPECT_TRUE(erste.contains(QStringLiteral("3.–4. Stunde")));
    EXPECT_TRUE(erste.contains(QStringLiteral("Block2 (noch ohne Termin)")));
    EXPECT_TRUE(zweite.contains(QStringLiteral("Block30 (noch ohne Termin)")));
    EXPECT_FALSE(zweite.contains(QStringLiteral("Klausuren von")));
}

TEST_F(PlanKlausurTest, EinKursOhneDenSchuelerZaehltAuchAufAnderenReiternNichtMehr)
{
    const KursgruppePtr m = Gruppe(QStringLiteral("M"), QStringLiteral("LK"), {",1,"});
    Fach(1, QStringLiteral("M"), true);
    const KlausurplanungPtr plan = Plan(QStringLiteral("Klausuren"));
    Block(*plan, QStringLiteral("B1"), NaechsteWoche(0), 3, 4, {0});
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(S::Laufbahn);
    // The course list takes the student out of M LK 1: the data module
    // passes it to the blockings and the exam plans, then to the windows.
    const Menge raus(QStringLiteral(",1,"));
    KUVRADaten::alleBlockungen->MListeSchuelerMengeGeaendert(raus, 0, 0, 1);
    KUVRADaten::alleKlausurplanungen->MListeSchuelerMengeGeaendert(raus, 0, 0, 1);
    f->MListeSchuelerMengeGeaendert(raus, 0, 0, 1);
    ASSERT_FALSE(m->ZeigeKurs(1)->Schueler->Enthalten(1));
    f->Panel()->setCurrentIndex(S::Klausur);
    EXPECT_EQ(f->Klausur()->TextKlausuren()->toPlainText(), QStringLiteral("Klausuren (H1)\n\n"));
}

#include "core/Dateifilter.h"
#include "core/Dialoge.h"
#include "core/Modales.h"

#include "support/DialogRecorder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Modales, JaNeinIstWahrNurFuerJa)
{
    DialogRecorderGuard rec;
    rec->Antworten = {DialogKnopf::Standard, DialogKnopf::Alternativ};
    EXPECT_TRUE(Modales::JaNein("Titel", "Frage?", "Erklärung"));
    EXPECT_FALSE(Modales::JaNein("Titel", "Frage?", "Erklärung"));

    ASSERT_EQ(rec->Anfragen.size(), 2);
    const DialogAnfrage& anfrage = rec->Anfragen.first();
    EXPECT_EQ(anfrage.Titel, "Titel");
    EXPECT_EQ(anfrage.Nachricht, "Frage?");
    EXPECT_EQ(anfrage.Erklaerung, "Erklärung");
    EXPECT_EQ(anfrage.StandardKnopf, "Ja");
    EXPECT_EQ(anfrage.AlternativKnopf, "Nein");
    EXPECT_TRUE(anfrage.AbbrechenKnopf.isEmpty());
}

TEST(Modales, NeinJaIstWahrNurFuerNein)
{
    DialogRecorderGuard rec;
    rec->Antworten = {DialogKnopf::Standard, DialogKnopf::Alternativ};
    EXPECT_TRUE(Modales::NeinJa("Fenster schließen?", "Änderungen gehen verloren.", ""));
    EXPECT_FALSE(Modales::NeinJa("Fenster schließen?", "Änderungen gehen verloren.", ""));

    const DialogAnfrage& anfrage = rec->Anfragen.first();
    EXPECT_EQ(anfrage.StandardKnopf, "Nein");
    EXPECT_EQ(anfrage.AlternativKnopf, "Ja");
    EXPECT_TRUE(anfrage.AbbrechenKnopf.isEmpty());
    EXPECT_TRUE(anfrage.Erklaerung.isEmpty());
}

TEST(Modales, DieDreiFragenZeigenDasselbeSymbol)
{
    DialogRecorderGuard rec;
    Modales::JaNein("a", "b", "");
    Modales::NeinJa("a", "b", "");
    Modales::NurAusgewaehlte();
    ASSERT_EQ(rec->Anfragen.size(), 3);
    EXPECT_EQ(rec->Anfragen[0].Symbol, rec->Anfragen[1].Symbol);
    EXPECT_EQ(rec->Anfragen[0].Symbol, rec->Anfragen[2].Symbol);
}

TEST(Modales, NurAusgewaehlteLiefertEinsZweiOderNull)
{
    struct Fall
    {
        DialogKnopf Knopf;
        qint64 Ergebnis;
    };
    for (const Fall& fall :
         {Fall {DialogKnopf::Standard, 1}, Fall {DialogKnopf::Abbrechen, 2}, Fall {DialogKnopf::Alternativ, 0}}) {
        DialogRecorderGuard rec;
        rec->Antworten = {fall.Knopf};
        EXPECT_EQ(Modales::NurAusgewaehlte(), fall.Ergebnis);
        const DialogAnfrage& anfrage = rec->Anfragen.first();
        EXPECT_EQ(anfrage.Titel, "Gesamtliste drucken");
        EXPECT_EQ(
            anfrage.Nachricht,
            "Sollen nur die ausgewählten oder alle Schülerinnen oder Schüler aus der Gesamtliste gedruckt werden?");
        EXPECT_TRUE(anfrage.Erklaerung.isEmpty());
        EXPECT_EQ(anfrage.StandardKnopf, "nur ausgewählte Schüler*innen");
        // The cancel role lies on "alle Schüler*innen".
        EXPECT_EQ(anfrage.AbbrechenKnopf, "alle Schüler*innen");
        EXPECT_EQ(anfrage.AlternativKnopf, "Abbrechen");
    }
}

TEST(Modales, NeueSeiteDialogGibtDiePositionOderMinusEinsZurueck)
{
    DialogRecorderGuard rec;
    rec->SeitenAntworten = {2, -1, 4};
    EXPECT_EQ(Modales::NeueSeiteDialog(3), 2);
    EXPECT_EQ(Modales::SeitenNummer, 2);
    EXPECT_EQ(Modales::NeueSeiteDialog(3), -1);
    EXPECT_EQ(Modales::SeitenNummer, -1);
    EXPECT_EQ(Modales::NeueSeiteDialog(3), 4);
    // The default button inserts after the last page.
    EXPECT_EQ(Modales::NeueSeiteDialog(3), 4);
    EXPECT_EQ(rec->SeitenAnfragen, (QList<qint64> {3, 3, 3, 3}));
}

TEST(Modales, NeueSeiteDialogLaesstKeinePositionAusserhalbDerFormularseitenDurch)
{
    DialogRecorderGuard rec;
    rec->SeitenAntworten = {0, 5};
    EXPECT_EQ(Modales::NeueSeiteDialog(3), -1);
    EXPECT_EQ(Modales::NeueSeiteDialog(3), -1);
}

TEST(Modales, KeineAPODateiNenntDenAbiturjahrgang)
{
    for (const qint64 kennung : {126, 2026}) {
        DialogRecorderGuard rec;
        Modales::KeineAPODatei(kennung);
        ASSERT_EQ(rec->Meldungen.size(), 1);
        EXPECT_EQ(rec->Meldungen.first(),
                  "Im APO-Ordner ist keine geeignete APO-Datei vorhanden.\n"
                  "\n"
                  "Die geöffnete KUVRA-Datei benötigt eine APO-Datei für den Abiturjahrgang 2026. Entweder eine solche "
                  "ist im APO-Ordner nicht vorhanden oder sie ist von einer älteren Version.\n"
                  "Prüfen Sie auch, ob Sie eine Leseberechtigung für den APO-Ordner haben.")
            << "Kennung " << kennung;
    }
    EXPECT_TRUE(Modales::KeineAPODateiText(100).contains("Abiturjahrgang 2000."));
}

TEST(Modales, WarnungmitTextZeigtWarnungUndZusatz)
{
    DialogRecorderGuard rec;
    Modales::WarnungmitText("Folgende Schülerinnen oder Schüler des Klausurblocks würden mehr als drei Klausuren "
                            "in dieser Woche schreiben:",
                            "Meier, Anna\nSchulz, Ben");
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_TRUE(rec->ZusatzWarnungen.first().Warnung.startsWith("Folgende"));
    EXPECT_EQ(rec->ZusatzWarnungen.first().Zusatz, "Meier, Anna\nSchulz, Ben");
}

TEST(Modales, OhneOberflaecheGiltDerStandardknopf)
{
    Dialoge::Setzen(nullptr);
    EXPECT_TRUE(Modales::JaNein("a", "b", ""));
    EXPECT_TRUE(Modales::NeinJa("a", "b", ""));
    EXPECT_EQ(Modales::NurAusgewaehlte(), 1);
    EXPECT_EQ(Modales::NeueSeiteDialog(2), 3);
}

// Where the file dialogs start: the open document's folder, else the last
// chosen file's folder, else the home folder; a request naming its folder
// keeps it.
TEST(Dateidialoge, StartenImDokumentordnerSonstImLetztenSonstImHeimordner)
{
    QTemporaryDir dokument;
    QTemporaryDir anderer;
    ASSERT_TRUE(dokument.isValid() && anderer.isValid());
    DialogRecorderGuard rec;
    Dialoge::LetztenOrdnerVergessen();
    QString offen;
    Dialoge::SetzeDokumentordner([&offen] { return offen; });
    const auto start = [&rec](bool speichern) {
        QString pfad;
        DateiAnfrage anfrage;
        if (speichern) {
            rec->SpeicherAntworten = {QString()};
            Dialoge::DateiSpeichern(anfrage, pfad);
            return rec->SpeicherAnfragen.last().Verzeichnis;
        }
        Dialoge::DateiOeffnen(anfrage, pfad);
        return rec->DateiAnfragen.last().Verzeichnis;
    };
    EXPECT_EQ(start(false), QDir::homePath());
    EXPECT_EQ(start(true), QDir::homePath());

    // A chosen file's folder is the start of the next dialog, open or save.
    QString pfad;
    rec->DateiAntworten = {anderer.filePath(QStringLiteral("Schule.kvd"))};
    ASSERT_TRUE(Dialoge::DateiOeffnen(DateiAnfrage(), pfad));
    EXPECT_EQ(start(true), anderer.path());
    // A cancelled dialog leaves it.
    EXPECT_EQ(start(false), anderer.path());

    // The open document's folder comes first; a folder that is gone does not count.
    offen = dokument.path();
    EXPECT_EQ(start(false), dokument.path());
    offen = dokument.filePath(QStringLiteral("weg"));
    EXPECT_EQ(start(false), anderer.path());

    DateiAnfrage eigene;
    eigene.Verzeichnis = QStringLiteral("/usr/share");
    Dialoge::DateiOeffnen(eigene, pfad);
    EXPECT_EQ(rec->DateiAnfragen.last().Verzeichnis, QStringLiteral("/usr/share"));

    Dialoge::SetzeDokumentordner({});
    Dialoge::LetztenOrdnerVergessen();
}

TEST(Modales, JaNeinAbbrechenGibtDenGedruecktenKnopf)
{
    DialogRecorderGuard rec;
    rec->Antworten = {DialogKnopf::Standard, DialogKnopf::Alternativ, DialogKnopf::Abbrechen};
    EXPECT_EQ(Modales::JaNeinAbbrechen("Datei sichern?", "Frage?", ""), DialogKnopf::Standard);
    EXPECT_EQ(Modales::JaNeinAbbrechen("Datei sichern?", "Frage?", ""), DialogKnopf::Alternativ);
    EXPECT_EQ(Modales::JaNeinAbbrechen("Datei sichern?", "Frage?", ""), DialogKnopf::Abbrechen);
    const DialogAnfrage& anfrage = rec->Anfragen.first();
    EXPECT_EQ(anfrage.StandardKnopf, "Ja");
    EXPECT_EQ(anfrage.AlternativKnopf, "Nein");
    EXPECT_EQ(anfrage.AbbrechenKnopf, "Abbrechen");
}

// A typed save dialog's name without an extension gets the filter's; a
// name with one, or a filter naming none, keeps the name.
TEST(Dialoge, DerGewaehlteNameBekommtDieEndungDesFilters)
{
    struct Fall
    {
        const char* filter;
        const char* gewaehlt;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"iCalendar (*.ics)", "/tmp/a/Klausurtermine", "/tmp/a/Klausurtermine.ics"},
        {"iCalendar (*.ics)", "/tmp/a/Klausurtermine.ics", "/tmp/a/Klausurtermine.ics"},
        {"iCalendar (*.ics)", "/tmp/a/Termine.txt", "/tmp/a/Termine.txt"},
        {"iCalendar (*.ics)", "/tmp/a.b/Termine", "/tmp/a.b/Termine.ics"},
        {"CSV-Datei (*.csv *.txt);;Alle Dateien (*)", "/tmp/Liste", "/tmp/Liste.csv"},
        {"Alle Dateien (*)", "/tmp/Liste", "/tmp/Liste"},
        {"", "/tmp/Liste", "/tmp/Liste"},
    };
    for (const Fall& f : faelle) {
        DialogRecorderGuard rec;
        rec->SpeicherAntworten = {QString::fromUtf8(f.gewaehlt)};
        DateiAnfrage anfrage;
        anfrage.Filter = QString::fromUtf8(f.filter);
        QString pfad;
        ASSERT_TRUE(Dialoge::DateiSpeichern(anfrage, pfad)) << f.gewaehlt;
        EXPECT_EQ(pfad, QString::fromUtf8(f.ergebnis)) << f.filter << " " << f.gewaehlt;
    }
    EXPECT_EQ(Dateifilter::Endung("KUVRA-Datei (*.kvd)"), "kvd");
}

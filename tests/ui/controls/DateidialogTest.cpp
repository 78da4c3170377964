#include "ui/controls/CSVSpeichernDialog.h"
#include "ui/controls/ExportschemaOeffnenDialog.h"
#include "ui/controls/ExportschemaSpeichernDialog.h"
#include "ui/controls/FormularOeffnenDialog.h"
#include "ui/controls/FormularSpeichernDialog.h"
#include "ui/controls/ICSSpeichernDialog.h"
#include "ui/controls/SchildExportSpeichernDialog.h"

#include "support/DialogRecorder.h"

#include "core/Dateitypen.h"
#include "core/Programmordner.h"


#include <gtest/gtest.h>

namespace
{
class DateidialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dateitypen::Zuruecksetzen();
        _InitFileTypes();
    }
    void TearDown() override { Dateitypen::Zuruecksetzen(); }
};

struct Erwartung
{
    const char* abbrechen;
    const char* aktion;
    const char* filter;
    QString ordner;
    const char* name;
    const char* hinweis;
    const char* titel;
    bool speichern;
};

void Pruefen(const Dateidialog& d, const Erwartung& e)
{
    SCOPED_TRACE(e.titel);
    EXPECT_EQ(d.labelText(QFileDialog::Reject), QString::fromUtf8(e.abbrechen));
    EXPECT_EQ(d.labelText(QFileDialog::Accept), QString::fromUtf8(e.aktion));
    EXPECT_EQ(d.nameFilters(), QStringList {QString::fromUtf8(e.filter)});
    EXPECT_EQ(d.Ordner(), e.ordner);
    EXPECT_EQ(d.VorgeschlagenerName(), QString::fromUtf8(e.name));
    EXPECT_EQ(d.Hinweis(), QString::fromUtf8(e.hinweis));
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8(e.titel));
    EXPECT_EQ(d.Speichern(), e.speichern);
    EXPECT_EQ(d.acceptMode(), e.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
    // The seam receives the same.
    const DateiAnfrage a = d.Anfrage();
    EXPECT_EQ(a.Titel, d.windowTitle());
    EXPECT_EQ(a.Filter, QString::fromUtf8(e.filter));
    EXPECT_EQ(a.Verzeichnis, e.ordner);
    EXPECT_EQ(a.VorgeschlagenerName, QString::fromUtf8(e.name));
    EXPECT_EQ(a.Nachricht, QString::fromUtf8(e.hinweis));
    EXPECT_EQ(a.OeffnenKnopf, QString::fromUtf8(e.aktion));
    EXPECT_EQ(a.AbbrechenKnopf, QString::fromUtf8(e.abbrechen));
}
} // namespace

TEST_F(DateidialogTest, BeschriftungenFilterUndOrdner)
{
    const QString export_ = Programmordner::Schreibordner(Programmordner::Export);
    // The exports start where the user keeps documents; the schemas in the
    // program's own folder.
    const QString start = Dialoge::Startordner();
    Pruefen(CSVSpeichernDialog(QStringLiteral("Schema.csv")),
            {"Nicht speichern", "Speichern", "text/comma-separated-values (*.csv)", start, "Schema.csv", "",
             "CSV-Datei speichern", true});
    Pruefen(
        ICSSpeichernDialog(),
        {"Nicht speichern", "Export", "ICS-Datei (*.ics)", start, "Klausurtermine", "", "ICS-Datei speichern", true});
    Pruefen(ExportschemaSpeichernDialog(QStringLiteral("Schema")),
            {"Nicht speichern", "Speichern", "KUVRA-Exportschema (*.kvx)", export_, "Schema", "",
             "Exportschema speichern", true});
    Pruefen(ExportschemaOeffnenDialog(),
            {"Abbrechen", "Öffnen", "KUVRA-Exportschema (*.kvx)", export_, "", "Bitte wählen Sie ein Exportschema aus.",
             "Exportschema öffnen", false});
    const QString formulare = Programmordner::Schreibordner(Programmordner::Formulare);
    const QString kvf = Dateidialog::FilterVon(KUVRADateien::FormularDatei());
    EXPECT_TRUE(kvf.endsWith(QStringLiteral("(*.kvf)"))) << kvf.toStdString();
    const QByteArray filter = kvf.toUtf8();
    Pruefen(
        FormularSpeichernDialog(QStringLiteral("Zeugnis.kvf")),
        {"Nicht speichern", "Speichern", filter.constData(), formulare, "Zeugnis.kvf", "", "Formular speichern", true});
    Pruefen(FormularOeffnenDialog(),
            {"Abbrechen", "Öffnen", filter.constData(), formulare, "", "Bitte wählen Sie eine Formular-Datei aus.",
             "Formular öffnen", false});
}

TEST_F(DateidialogTest, SchildNamenMitUndOhneEndung)
{
    const QString dat = Dateidialog::FilterVon(TextTypen::TextDAT());
    const QString text = Dateidialog::FilterVon(TextTypen::TextPlain());
    EXPECT_EQ(dat, QStringLiteral("text/dat (*.dat)"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("text/plain (")));
    const QString start = Dialoge::Startordner();
    for (const char* name : {"Kurse", "SchuelerLeistungsdaten", "SchuelerAbitur"})
        Pruefen(SchildExportSpeichernDialog(dat, QString::fromUtf8(name)),
                {"Nicht speichern", "Speichern", "text/dat (*.dat)", start, name, "", "SchILD-Export", true});
    for (const char* name : {"uvd.txt", "abi.txt"}) {
        SchildExportSpeichernDialog d(text, QString::fromUtf8(name));
        EXPECT_EQ(d.VorgeschlagenerName(), QString::fromUtf8(name));
        EXPECT_EQ(d.nameFilters(), QStringList {text});
    }
}

TEST_F(DateidialogTest, GewaehlteDateiOderNichtsDurchDieDialogschnittstelle)
{
    DialogRecorderGuard recorder;
    recorder->SpeicherAntworten = {QStringLiteral("/tmp/Kurse")};
    SchildExportSpeichernDialog speichern(Dateidialog::FilterVon(TextTypen::TextDAT()), QStringLiteral("Kurse"));
    // The typed name gets the extension of the dialog's type.
    EXPECT_EQ(speichern.ShowModal(), QStringLiteral("/tmp/Kurse.dat"));
    ASSERT_EQ(recorder->SpeicherAnfragen.size(), 1);
    EXPECT_EQ(recorder->SpeicherAnfragen.front().AbbrechenKnopf, QStringLiteral("Nicht speichern"));
    EXPECT_EQ(recorder->SpeicherAnfragen.front().VorgeschlagenerName, QStringLiteral("Kurse"));
    // Cancelled: nothing chosen.
    EXPECT_FALSE(ICSSpeichernDialog().ShowModal().has_value());

    recorder->DateiAntworten = {QStringLiteral("/tmp/a.kvx")};
    EXPECT_EQ(ExportschemaOeffnenDialog().ShowModal(), QStringLiteral("/tmp/a.kvx"));
    ASSERT_EQ(recorder->DateiAnfragen.size(), 1);
    EXPECT_EQ(recorder->DateiAnfragen.front().Titel, QStringLiteral("Exportschema öffnen"));
    EXPECT_FALSE(ExportschemaOeffnenDialog().ShowModal().has_value());
}

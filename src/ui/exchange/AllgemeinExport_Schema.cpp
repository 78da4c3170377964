// The export-schema file commands of the general export window: save, load
// with the version question and the converter merge.

#include "ui/exchange/AllgemeinExport.h"

#include "core/Dateiersatz.h"
#include "core/Dialoge.h"
#include "core/Modales.h"
#include "core/TextKodierung.h"
#include "document/KUVRADaten.h"
#include "exchange/ExportschemaDatei.h"
#include "ui/controls/ExportschemaOeffnenDialog.h"
#include "ui/controls/ExportschemaSpeichernDialog.h"
#include "ui/controls/TextCodierer.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

namespace
{
const QString Endung = QStringLiteral(".kvx");
} // namespace

bool AllgemeinExport::SchemaSichernAnbieten(const QString& titel)
{
    if (!zGeaendert)
        return true;
    switch (Modales::JaNeinAbbrechen(titel, QStringLiteral("Soll das vorhandene Exportschema zuvor gesichert werden?"),
                                     QString())) {
    // A save that was cancelled in its dialog or failed keeps the schema: the
    // changed one is not replaced unsaved.
    case DialogKnopf::Standard: ExportSchemaSpeichern(); return !zGeaendert;
    case DialogKnopf::Alternativ: return true;
    case DialogKnopf::Abbrechen: break;
    }
    return false;
}

void AllgemeinExport::ExportSchemaSpeichern()
{
    ExportschemaSpeichernDialog dialog(zSchema.Name, this);
    const std::optional<QString> gewaehlt = dialog.ShowModal();
    if (!gewaehlt || gewaehlt->isEmpty())
        return;
    QString pfad = *gewaehlt;
    if (!pfad.endsWith(Endung, Qt::CaseInsensitive))
        pfad += Endung;
    SchemaSchreiben(pfad);
}

bool AllgemeinExport::SchemaSchreiben(const QString& pfad)
{
    zSchema.Kodierung = PopupEncoding->LiefereEncoding();
    QByteArray bytes;
    const QString abgelehnt = ExportschemaDatei::Schreiben(zSchema, *KUVRADaten::KonverterExport, &bytes);
    if (!abgelehnt.isEmpty()) {
        Dialoge::Meldung(abgelehnt);
        return false;
    }
    // Through a temporary file: a failed write keeps the previous file.
    QString ursache;
    if (!Dateiersatz::SchreibenGewaehlt(pfad, bytes, ursache)) {
        Dialoge::Meldung(QStringLiteral("Beim Speichern des Exportschemas ist ein Fehler aufgetreten!\n\n(") + ursache +
                         QLatin1Char(')'));
        return false;
    }
    zGeaendert = false;
    ToolbarAnpassen();
    return true;
}

bool AllgemeinExport::ExportVersionTestNegativ(qint64 version)
{
    if (version > ExportschemaDatei::Version) {
        Dialoge::Meldung(QStringLiteral("Das Exportschema ist von einer neueren Version, die dieses Programm nicht "
                                        "verarbeiten kann! Verwenden Sie die aktuelle Version von KUVRA."));
        return true;
    }
    if (version < ExportschemaDatei::Version)
        return !Modales::JaNein(QStringLiteral("Schema-Version"),
                                QStringLiteral("Soll das Exportschema in die neuere Version konvertiert werden?"),
                                QStringLiteral("Das Exportschema ist von einer älteren Version.\nSie können es "
                                               "anschließend unter einem anderen Namen speichern."));
    return false;
}

void AllgemeinExport::ExportSchemaLaden()
{
    ExportschemaOeffnenDialog dialog(this);
    const std::optional<QString> pfad = dialog.ShowModal();
    if (!pfad || pfad->isEmpty() || !QFileInfo::exists(*pfad))
        return;
    SchemaLesen(*pfad);
}

bool AllgemeinExport::SchemaLesen(const QString& pfad)
{
    const QString name = QFileInfo(pfad).fileName();
    const auto beschaedigt = [&name](const QString& grund) {
        Dialoge::Meldung(QStringLiteral("Das Exportschema „%1“ ist beschädigt und kann nicht gelesen werden.%2")
                             .arg(name, grund.isEmpty() ? QString() : QStringLiteral("\n") + grund));
        return false;
    };
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        Dialoge::Meldung(QStringLiteral("Das Exportschema „%1“ kann nicht geöffnet werden.").arg(name));
        return false;
    }
    // Refused before it is read; where the size is not told (a pipe), the
    // read stops past the limit.
    const auto zuGross = [&name] {
        Dialoge::Meldung(QStringLiteral("Das Exportschema „%1“ ist zu groß (höchstens %2 MB) und wird nicht gelesen.")
                             .arg(name)
                             .arg(ExportschemaDatei::MaxBytes / (1024 * 1024)));
        return false;
    };
    if (datei.size() > ExportschemaDatei::MaxBytes)
        return zuGross();
    const QByteArray bytes = datei.read(ExportschemaDatei::MaxBytes + 1);
    datei.close();
    if (bytes.size() > ExportschemaDatei::MaxBytes)
        return zuGross();
    const std::optional<qint64> version = ExportschemaDatei::LeseVersion(bytes);
    if (!version)
        return beschaedigt(QString());
    if (ExportVersionTestNegativ(*version))
        return false;

    // Read whole into a copy first: a damaged file changes nothing.
    auto& dokument = KUVRADaten::KonverterExport;
    ExportschemaDatei::Geladen geladen = ExportschemaDatei::Lesen(bytes, zSchema, *dokument);
    if (!geladen.Ok)
        return beschaedigt(geladen.Fehler);

    const bool vorher = zEintragen;
    zEintragen = true;
    const TextEncoding kodierung = PopupEncoding->LiefereEncoding();
    zSchema = geladen.Schema;
    TextFieldExportschema->setText(zSchema.Name);
    zSchema.Name = TextFieldExportschema->text();
    RadioWaagerecht->setChecked(zSchema.zWaagerecht);
    RadioSenkrecht->setChecked(!zSchema.zWaagerecht);
    if (geladen.KodierungBekannt)
        PopupEncoding->SelectiereEncoding(TextKodierung::InternetName(zSchema.Kodierung));
    zSchema.Kodierung = geladen.KodierungBekannt ? PopupEncoding->LiefereEncoding() : kodierung;
    TrennlinieZeigen();
    MitPlan(zSchema.MitPlan());
    // The document keeps its own converters; the file's new ones follow them.
    const qint64 alt = dokument->MaxTabellen();
    for (qint64 i = alt + 1; geladen.KonverterHinzugefuegt && i <= geladen.Konverter->MaxTabellen(); ++i)
        dokument->Anfuegen(geladen.Konverter->ZeigeTabelle(i));
    // The page shows every grid anew.
    SeiteZeigen(0);
    zEintragen = vorher;

    if (*version < ExportschemaDatei::Version || geladen.KonverterUmbenannt) {
        Geaendert();
    } else {
        zGeaendert = false;
        ToolbarAnpassen();
    }
    if (geladen.KonverterHinzugefuegt) {
        Dialoge::Meldung(QStringLiteral("Das Exportschema enthält Filter, die in die Datei übernommen wurden."));
        KUVRADaten::DateiGeaendert();
    }
    return true;
}

/*
 * Runs the export student by student and collects the encoded lines in memory. The constructor
 * prepares the schema copy and the heading, each Schritt adds one student's lines, and Schreiben
 * stores the finished bytes separately.
 */
#include "exchange/ExportLauf.h"

#include "core/Dateiersatz.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "student/Schueler.h"

ExportLauf::ExportLauf(const Exportschema& schema, const Menge& schueler, QObject* eltern)
    : Auftrag(eltern)
    , zSchema(schema)
    , zExportSchueler(schueler)
    , zAnzahl(schueler.Anzahl())
{
    // Has to come before ErmittleKopf, since headings are repeated as often as the maximum found
    // here.
    zSchema.ErmittleMaxFachAnzahl(zExportSchueler);
    // An empty set writes nothing, not even the heading.
    const QString kopf = zAnzahl > 0 ? zSchema.ErmittleKopf() : QString();
    if (!kopf.isEmpty())
        Anhaengen(kopf);
}

void ExportLauf::Anhaengen(const QString& zeile)
{
    zErgebnisText += TextKodierung::KonvertiereEncoding(zeile, zSchema.Kodierung);
    // The line end goes through the same conversion as the text, so both share one encoding.
    zErgebnisText += TextKodierung::KonvertiereEncoding(QString(QLatin1Char(Zeilenende)), zSchema.Kodierung);
}

bool ExportLauf::Schritt()
{
    // Positions in the set count from 1, so an empty set ends at once. With 3 students the slices
    // return true, true and false.
    if (zNaechster > zAnzahl)
        return false;
    const qint64 i = zNaechster++;
    bool ok = false;
    const qint64 id = zExportSchueler.Element(i).toLongLong(&ok);
    // A number that no longer names a student gives lines of empty values.
    const auto schueler = ok && KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->LiefereSchuelerbyID(id) : nullptr;
    for (const QString& zeile : zSchema.ZeilenDesSchuelers(i, schueler.get()))
        Anhaengen(zeile);
    SetzeStand(i);
    return zNaechster <= zAnzahl;
}

bool ExportLauf::Schreiben(const QString& pfad, const QByteArray& inhalt, QString& meldung)
{
    QString ursache;
    if (Dateiersatz::SchreibenGewaehlt(pfad, inhalt, ursache))
        return true;
    meldung = QStringLiteral("Beim Export ist ein Fehler aufgetreten!\n(%1)").arg(ursache);
    return false;
}

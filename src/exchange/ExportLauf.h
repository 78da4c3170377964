#pragma once

#include "core/Auftrag.h"
#include "core/Menge.h"
#include "exchange/Exportschema.h"

#include <QByteArray>
#include <QString>

// One run of the general export as a cooperative job: the start takes a copy
// of the schema, sets the sub-tables' widths and builds the heading line;
// each slice then appends the lines of one student of the set (in the set's
// order, its position the running number and the reported counter), each
// converted into the schema's encoding and ended by "\n". The text stays in
// memory; the window writes it when the run is done.
class ExportLauf : public Auftrag
{
    Q_OBJECT

public:
    // The line end of every line of the file, the last one too.
    static constexpr char Zeilenende = '\n';

    ExportLauf(const Exportschema& schema, const Menge& schueler, QObject* eltern = nullptr);

    qint64 Anzahl() const { return zAnzahl; }
    // The bytes of the file as far as the run has come.
    const QByteArray& Ergebnisbytes() const { return zErgebnisText; }

    // Writes the bytes to the file through a temporary file beside it that
    // replaces it when complete, so a failure keeps the file there before.
    // False, with "Beim Export ist ein Fehler aufgetreten!" and the reason in
    // meldung, when it could not be written.
    static bool Schreiben(const QString& pfad, const QByteArray& inhalt, QString& meldung);

protected:
    bool Schritt() override;

private:
    void Anhaengen(const QString& zeile);

    Exportschema zSchema;
    Menge zExportSchueler;
    qint64 zAnzahl = 0;
    qint64 zNaechster = 1;
    QByteArray zErgebnisText;
};

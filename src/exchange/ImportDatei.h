#pragma once

#include "core/TextKodierung.h"
#include "exchange/Kodierungspruefung.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// The lines of a delimited text file of student data, kept as read: bytes
// without their line breaks, each decoded only when it is used, in the
// encoding chosen at that moment. Every line is a record, empty lines
// included; a line ends at CR, LF or CR LF, but not inside a quoted field of
// the separator's fields (Datensatztrenner::DatensaetzeTrennen). A file of
// 16-bit text (told by its byte-order mark or by the zero bytes of its
// characters) is split at its 16-bit line breaks, since its bytes hold a CR
// or LF inside other characters too.
class ImportDatei
{
public:
    ImportDatei() = default;
    explicit ImportDatei(const QByteArray& inhalt, const QString& trenner = QStringLiteral(";"));

    // Reads the whole file; none when it cannot be opened or read, and fehler
    // names the file.
    static std::optional<ImportDatei> Lesen(const QString& pfad, QString& fehler);

    qint64 Anzahl() const { return zZeilen.size(); }
    // The index of the last line, -1 without lines.
    qint64 LetzterIndex() const { return zZeilen.size() - 1; }
    bool Leer() const { return zZeilen.isEmpty(); }

    // Splits the file anew for the fields of another separator: a quoted
    // field may hold one, and with it the line breaks it spans.
    void TrennerSetzen(const QString& trenner);

    // Line i as read; empty outside the file.
    QByteArray Zeile(qint64 i) const;
    // The line of the file (from 1) on which record i begins: i + 1 unless
    // quoted line breaks came before it; 0 outside the file.
    qint64 Zeilennummer(qint64 i) const;
    // Line i read as text in the encoding; empty outside the file.
    QString Text(qint64 i, TextEncoding kodierung) const;
    // Whether the first line's bytes are valid text in the encoding; a file
    // without lines fits every encoding.
    bool ErsteZeileGueltig(TextEncoding kodierung) const;
    // How the file's bytes are taken: 0 for 8-bit text, 1 for 16-bit
    // little-endian and 2 for 16-bit big-endian text (Datensatztrenner::Textbreite).
    int Textbreite() const;
    // The index of the first line whose bytes are no valid text in the
    // encoding; -1 when every line is.
    qint64 ErsteUngueltigeZeile(TextEncoding kodierung) const;
    // The lines for the encoding test of the imports.
    Kodierungspruefung::Datei Pruefdatei() const;

private:
    QByteArray zInhalt;
    QString zTrenner;
    QList<QByteArray> zZeilen;
    QList<qint64> zZeilennummern;
};

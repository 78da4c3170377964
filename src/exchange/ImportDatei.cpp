/*
 * Holds a file's bytes together with the records split from them, so that another separator can
 * split the same bytes again without reading the file twice. Lesen builds the object, and the
 * constructor hands the bytes to TrennerSetzen, which fills both the lines and their line numbers.
 * The other methods read those lists and decode or test a line in the encoding passed in; no
 * decoded text is kept.
 */
#include "exchange/ImportDatei.h"

#include "core/Datensatztrenner.h"

#include <QFile>

ImportDatei::ImportDatei(const QByteArray& inhalt, const QString& trenner)
    : zInhalt(inhalt)
{
    TrennerSetzen(trenner);
}

void ImportDatei::TrennerSetzen(const QString& trenner)
{
    // An unchanged separator is skipped only if the split was already done. In the constructor an
    // empty separator equals the still empty zTrenner, and the content must be split all the same.
    if (trenner == zTrenner && (!zZeilen.isEmpty() || zInhalt.isEmpty()))
        return;
    zTrenner = trenner;
    // ZeilenTrennen fills no numbers, so old ones must go; Zeilennummer then falls back to i + 1.
    zZeilennummern.clear();
    zZeilen = trenner.isEmpty() ? Datensatztrenner::ZeilenTrennen(zInhalt)
                                : Datensatztrenner::DatensaetzeTrennen(zInhalt, trenner.at(0), &zZeilennummern);
}

qint64 ImportDatei::Zeilennummer(qint64 i) const
{
    if (i < 0 || i >= zZeilen.size())
        return 0;
    return i < zZeilennummern.size() ? zZeilennummern.at(i) : i + 1;
}

std::optional<ImportDatei> ImportDatei::Lesen(const QString& pfad, QString& fehler)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden.").arg(pfad);
        return std::nullopt;
    }
    // Refused before a byte is read, and read no further than the limit
    // where the size was not told (a pipe) or grew meanwhile.
    const auto zuGross = [&] {
        fehler = QStringLiteral("Die Datei \"%1\" ist zu groß für einen Import (höchstens %2 MB).")
                     .arg(pfad)
                     .arg(Datensatztrenner::kHoechstBytes / (1024 * 1024));
        return std::nullopt;
    };
    if (datei.size() > Datensatztrenner::kHoechstBytes)
        return zuGross();
    // The whole file is read before anything is replaced, so that a failed
    // read leaves the lines of the previous file as they were.
    const QByteArray inhalt = datei.read(Datensatztrenner::kHoechstBytes + 1);
    if (datei.error() != QFileDevice::NoError) {
        fehler = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(pfad);
        return std::nullopt;
    }
    if (inhalt.size() > Datensatztrenner::kHoechstBytes)
        return zuGross();
    return ImportDatei(inhalt);
}

QByteArray ImportDatei::Zeile(qint64 i) const
{
    return i >= 0 && i < zZeilen.size() ? zZeilen.at(i) : QByteArray();
}

QString ImportDatei::Text(qint64 i, TextEncoding kodierung) const
{
    return TextKodierung::Dekodiere(Zeile(i), kodierung);
}

bool ImportDatei::ErsteZeileGueltig(TextEncoding kodierung) const
{
    return zZeilen.isEmpty() || TextKodierung::IstGueltig(zZeilen.first(), kodierung);
}

qint64 ImportDatei::ErsteUngueltigeZeile(TextEncoding kodierung) const
{
    for (qint64 i = 0; i < zZeilen.size(); ++i)
        if (!TextKodierung::IstGueltig(zZeilen.at(i), kodierung))
            return i;
    return -1;
}

int ImportDatei::Textbreite() const
{
    return Datensatztrenner::Textbreite(zInhalt);
}

Kodierungspruefung::Datei ImportDatei::Pruefdatei() const
{
    Kodierungspruefung::Datei datei;
    datei.Zeilen = zZeilen;
    datei.Breite = Textbreite();
    // The lambda holds its own copy of the numbers, so it stays usable after this object is split
    // anew or destroyed. It expects i from 0.
    datei.Nummer = [nummern = zZeilennummern](qint64 i) { return i < nummern.size() ? nummern.at(i) : i + 1; };
    return datei;
}

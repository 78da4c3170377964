#include "exchange/ImportDatei.h"

#include "core/Datensatztrenner.h"

#include <QFile>

ImportDatei::ImportDatei(const QByteArray& inhalt)
    : zZeilen(Datensatztrenner::ZeilenTrennen(inhalt))
{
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

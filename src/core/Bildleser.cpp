#include "core/Bildleser.h"

#include <QFile>
#include <QIODevice>
#include <QImageReader>

namespace Bildleser
{
namespace
{
bool ImRahmen(const QSize& groesse, qint64 seite, qint64 punkte)
{
    return groesse.isValid() && groesse.width() <= seite && groesse.height() <= seite &&
        qint64(groesse.width()) * groesse.height() <= punkte;
}

QImage Lesen(QIODevice& geraet, qint64 seite, qint64 punkte, bool drehen, QSize& zuGross)
{
    zuGross = QSize();
    // The content decides whether the bytes are JPEG at all; the reader
    // then uses the JPEG decoder alone and tries no other.
    if (QImageReader::imageFormat(&geraet) != "jpeg")
        return {};
    QImageReader leser(&geraet, "jpeg");
    leser.setDecideFormatFromContent(false);
    leser.setAutoDetectImageFormat(false);
    leser.setAllocationLimit(kSpeicherMB);
    leser.setAutoTransform(drehen);
    const QSize groesse = leser.size();
    if (!groesse.isValid())
        return {};
    if (!ImRahmen(groesse, seite, punkte)) {
        zuGross = groesse;
        return {};
    }
    QImage bild;
    if (!leser.read(&bild) || bild.isNull())
        return {};
    // What was decoded counts, not what the header said.
    if (!ImRahmen(bild.size(), seite, punkte)) {
        zuGross = bild.size();
        return {};
    }
    return bild;
}
} // namespace

QImage JPEGLesen(QIODevice& geraet, qint64 seite, qint64 punkte, bool drehen)
{
    QSize zuGross;
    return Lesen(geraet, seite, punkte, drehen, zuGross);
}

QImage JPEGLesen(const QString& pfad, qint64 seite, qint64 punkte, bool drehen, QSize& zuGross)
{
    zuGross = QSize();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return Lesen(datei, seite, punkte, drehen, zuGross);
}
} // namespace Bildleser

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

class QIODevice;

// Reading the JPEG pictures of photos and forms from outside bytes. Qt picks
// a decoder by the content unless told otherwise, and some decoders report
// no size before they decode: a few bytes of another format can then ask
// for a picture of a hundred megabytes. So only the JPEG decoder is used,
// the size is checked before and after decoding, and the decoder's memory
// is capped.
namespace Bildleser
{
// The memory one decoded picture may take, in MiB: beyond every photo and
// form picture (a page scanned at 300 dpi takes 35).
constexpr int kSpeicherMB = 128;

// The JPEG picture of the device's bytes, at most seite pixels a side and
// punkte pixels in all; a null image when the bytes are no JPEG, do not
// decode or are larger. The device is read from its present position.
QImage JPEGLesen(QIODevice& geraet, qint64 seite, qint64 punkte, bool drehen = false);
// The same for a file; for a picture refused by its size, zuGross holds
// that size (otherwise it is invalid).
QImage JPEGLesen(const QString& pfad, qint64 seite, qint64 punkte, bool drehen, QSize& zuGross);
} // namespace Bildleser

// The photos: the first byte chooses the JPEG data stored in a document, or
// a picture file dropped on or chosen for the photo editor. Whatever the
// bytes, a picture read must be a JPEG within the size limits.

#include "FuzzUmgebung.h"

#include "student/Basisdaten.h"
#include "ui/student/WinBildBearbeitung.h"

#include <QFile>
#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    if (groesse < 1)
        return 0;
    const QByteArray bytes = FuzzUmgebung::Bytes(daten + 1, groesse - 1);
    // A picture comes from JPEG bytes alone (they begin with the SOI marker),
    // within the size limits.
    const auto unerlaubt = [&bytes](const QImage& bild) {
        return !bytes.startsWith("\xFF\xD8") || bild.width() > Basisdaten::kHoechsteBildseite ||
            bild.height() > Basisdaten::kHoechsteBildseite;
    };
    if (daten[0] % 2 == 0) {
        const QImage bild = Basisdaten::BildAusJPEG(bytes);
        if (!bild.isNull() && unerlaubt(bild))
            __builtin_trap();
    } else {
        const QString pfad = FuzzUmgebung::Ordner() + QStringLiteral("/Foto.bild");
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly))
            return 0;
        datei.write(bytes);
        datei.close();
        QImage bild;
        QString meldung;
        if (WinBildBearbeitung::BildLesen(pfad, bild, meldung) && unerlaubt(bild))
            __builtin_trap();
    }
    FuzzUmgebung::Vergessen();
    return 0;
}

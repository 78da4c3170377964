// A whole form file as the print window reads it: the head with its preview,
// the picture decoded, and the form read from the whole file. A preview is
// taken only from within the file; a refused file must say why; a form read
// is written again as a whole file, which must read back.

#include "FuzzUmgebung.h"

#include "forms/Formular.h"
#include "forms/FormularDruckdatei.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    const QByteArray bytes = FuzzUmgebung::Bytes(daten, groesse);
    const FormularDruckdatei::Vorschau vorschau = FormularDruckdatei::VorschauLesen(bytes);
    if (vorschau.Meldung.isEmpty() == vorschau.Jpeg.isEmpty() || vorschau.Jpeg.size() > bytes.size())
        __builtin_trap();
    if (vorschau.Version > Formular::Version && vorschau.Meldung != FormularDruckdatei::NeuereVersion())
        __builtin_trap();
    if (!vorschau.Jpeg.isEmpty())
        static_cast<void>(QImage::fromData(vorschau.Jpeg, "JPEG"));

    QString meldung;
    bool neuer = false;
    auto formular = FormularDruckdatei::Lesen(bytes, QStringLiteral("Fuzz.kvf"), meldung, neuer);
    if (!formular) {
        if (meldung.isEmpty())
            __builtin_trap();
        return 0;
    }
    if (neuer)
        __builtin_trap();
    const QByteArray neu = FormularDruckdatei::Schreiben(*formular, vorschau.Jpeg);
    if (neu.isEmpty())
        __builtin_trap();
    if (!FormularDruckdatei::Lesen(neu, QStringLiteral("Fuzz.kvf"), meldung, neuer))
        __builtin_trap();
    return 0;
}

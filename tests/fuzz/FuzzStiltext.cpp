// One styled text of a form file: the first byte chooses the form version of
// the record (1 to 13), or 0 for bare RTF. What was read, written as RTF,
// must read back as a text that writes the same RTF again (a form saved,
// read and saved again keeps its bytes), and its record must read back as
// version 13.

#include "FuzzUmgebung.h"

#include "core/Datenstrom.h"
#include "forms/Rtf.h"
#include "forms/TextMitStil.h"

#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    if (groesse < 1)
        return 0;
    const qint64 version = daten[0] % 14;
    const QByteArray bytes = FuzzUmgebung::Bytes(daten + 1, groesse - 1);
    TextMitStil text;
    if (version == 0) {
        text = Rtf::Lies(bytes);
    } else {
        Datenstrom strom(bytes);
        text = TextMitStil(version, strom);
    }
    QTextDocument dokument;
    text.ZeigeStyledText(dokument);
    TextMitStil uebernommen;
    uebernommen.Uebernehmen(dokument);

    const QByteArray rtf = text.ZeigeRTFString();
    const TextMitStil einmal = Rtf::Lies(rtf);
    if (einmal.ZeigeRTFString() != rtf)
        __builtin_trap();
    QByteArray satz;
    Datenstrom schreiben(&satz);
    if (!einmal.Speichern(schreiben))
        return 0; // beyond the length field: refused, nothing to read back
    Datenstrom lesen(satz);
    const TextMitStil wieder(13, lesen);
    if (lesen.Fehler() || !lesen.AmEnde() || wieder.ZeigeRTFString() != rtf)
        __builtin_trap();
    return 0;
}

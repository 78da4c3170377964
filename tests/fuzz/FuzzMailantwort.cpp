// The SMTP server's replies to the test mail's client: the bytes arrive in
// pieces (the first byte sets the piece length), every complete reply must
// carry a three-digit code, and the bytes kept back stay within the limit.

#include "exchange/Mailversand.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    if (groesse == 0)
        return 0;
    const qsizetype stueck = qsizetype(daten[0] % 64) + 1;
    const QByteArray alles(reinterpret_cast<const char*>(daten + 1), qsizetype(groesse - 1));
    QByteArray puffer;
    QByteArray offen;
    QList<Mailversand::Antwortsatz> fertig;
    for (qsizetype i = 0; i < alles.size(); i += stueck) {
        puffer += alles.mid(i, stueck);
        if (!Mailversand::AntwortenLesen(puffer, offen, fertig))
            break;
        if (puffer.size() + offen.size() > Mailversand::MaxAntwort)
            std::abort();
    }
    for (const Mailversand::Antwortsatz& antwort : fertig) {
        if (antwort.Code < 0 || antwort.Code > 999)
            std::abort();
    }
    return 0;
}

// The list templates: the first byte chooses the reader (0 a course-list
// file, 1 an overall-list file, 2 the old tables file), the file's bytes
// follow. Every template read is written again and must read back to the
// same bytes.

#include "FuzzUmgebung.h"

#include "lists/AlteTabellendatei.h"
#include "lists/Listenvorlagendatei.h"

#include <cstdlib>

namespace
{
void Rundreise(const EinfacheTabelle& tabelle, bool kursliste)
{
    QByteArray erste;
    QString fehler;
    // Every value a reader accepts fits its field.
    if (!Listenvorlagendatei::Kodieren(tabelle, erste, fehler))
        std::abort();
    EinfacheTabellePtr wieder;
    if (Listenvorlagendatei::Lesen(erste, kursliste, wieder) != Listenvorlagendatei::Ergebnis::Gelesen)
        std::abort();
    QByteArray zweite;
    if (!Listenvorlagendatei::Kodieren(*wieder, zweite, fehler) || zweite != erste)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    if (groesse < 1)
        return 0;
    const QByteArray bytes = FuzzUmgebung::Bytes(daten, groesse);
    const int wahl = static_cast<uchar>(bytes.at(0)) % 3;
    if (wahl == 2) {
        AlteTabellendatei::Vorlagen vorlagen;
        if (AlteTabellendatei::Lesen(bytes.mid(1), vorlagen) != AlteTabellendatei::Ergebnis::Gelesen)
            return 0;
        for (const EinfacheTabellePtr& t : std::as_const(vorlagen.Kurslisten))
            Rundreise(*t, true);
        for (const EinfacheTabellePtr& t : std::as_const(vorlagen.Gesamtlisten))
            Rundreise(*t, false);
        return 0;
    }
    EinfacheTabellePtr tabelle;
    if (Listenvorlagendatei::Lesen(bytes.mid(1), wahl == 0, tabelle) == Listenvorlagendatei::Ergebnis::Gelesen)
        Rundreise(*tabelle, wahl == 0);
    return 0;
}

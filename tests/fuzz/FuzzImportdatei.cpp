// The file of a CSV student import: its lines, tested and read in every
// encoding the window offers (the encoding test with its messages as well), stepped through record by record, split (with
// their quoting, which may join lines) at each of the four separators and
// dropped as payloads on the targets; then imported into an empty document,
// by a key and without one.

#include "FuzzUmgebung.h"

#include "core/TextKodierung.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/ImportDatei.h"
#include "exchange/Kodierungspruefung.h"
#include "exchange/SchuelerImportLauf.h"
#include "exchange/SchuelerImportZustand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    const ImportDatei datei(FuzzUmgebung::Bytes(daten, groesse));
    for (TextEncoding kodierung : TextKodierung::AlleKodierungen()) {
        SchuelerImportZustand zustand;
        zustand.EncodingSetzen(kodierung);
        zustand.DateiUebernehmen(datei);
        zustand.ErsteZeileGueltig();
        datei.ErsteUngueltigeZeile(kodierung);
        const Kodierungspruefung::Ergebnis befund =
            Kodierungspruefung::Pruefen({datei.Pruefdatei()}, kodierung, TextKodierung::AlleKodierungen());
        (void)Kodierungspruefung::Meldung(befund, kodierung, &TextKodierung::InternetName);
        (void)Kodierungspruefung::Frage(befund, &TextKodierung::InternetName);
        // Every target reads a column; the record's own text serves as a drag
        // payload, so that odd markers meet the data box.
        for (qint64 ziel = 0; ziel < zustand.zZuordnung.size(); ++ziel)
            zustand.zZuordnung[ziel] = ziel % 7 - 1;
        qint64 trenner = 0;
        do {
            zustand.TrennerSetzen(trenner++ % 4);
            for (qint64 ziel = 0; ziel < zustand.zZuordnung.size(); ++ziel)
                zustand.ErmittleInhalt(ziel);
            zustand.Quellspalte(zustand.zAktuelleZeile);
            // The record's text as a drop on every kind of target.
            const QString nutzlast = zustand.zAktuelleZeile;
            zustand.Ablegen(trenner % 15, nutzlast);
            zustand.SpracheAblegen(trenner % 4, 1 + trenner % 6, nutzlast);
            zustand.LeistungAblegen(trenner % 15, trenner % zustand.zLeistungsdaten.Spaltenzahl(), nutzlast);
            zustand.BausteinAblegen(0, nutzlast);
            zustand.AnzeigenAktualisieren();
        } while (zustand.Schritt(true, false));
        zustand.HeaderEinschalten();
        zustand.Satzmangel();
        zustand.Datensatzzahl(true);
        if (kodierung != TextEncoding::UTF8)
            continue;
        // The records entered: the second run finds the students of the first;
        // each run counts its new students first.
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        for (qint64 schluessel : {SchuelerImportZustand::SchluesselOhne, SchuelerImportZustand::SchluesselKomplett,
                                  SchuelerImportZustand::SchluesselKennung}) {
            SchuelerImportLauf lauf(zustand, {schluessel, trenner % 2 == 0, false});
            (void)lauf.ZuVieleNeue();
            lauf.BisZumEnde();
            (void)lauf.Gekuerzt();
        }
    }
    return 0;
}

// The two SchILD student files: the input is read as the basic-data file and
// as the additional-data file; every basic record then looks up its
// additional record, and every text read is interpreted in every encoding;
// the lines of both files go through the encoding test in every encoding, and
// the first records through the take-over into an empty document.

#include "FuzzUmgebung.h"

#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/Kodierungspruefung.h"
#include "exchange/SchildUebernahme.h"
#include "exchange/Schilddaten.h"
#include "student/Schueler.h"

namespace
{
void Lesen(const SchildText& text)
{
    (void)text.Roh();
    for (const TextEncoding kodierung : TextKodierung::AlleKodierungen())
        (void)text.Lesen(kodierung);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    const QByteArray bytes = FuzzUmgebung::Bytes(daten, groesse);
    Schilddaten schild;
    schild.BasisdatenLesen(bytes);
    schild.ZusatzdatenLesen(bytes);
    for (const TextEncoding kodierung : TextKodierung::AlleKodierungen()) {
        const Kodierungspruefung::Ergebnis befund =
            Kodierungspruefung::Pruefen(schild.Pruefdateien(), kodierung, TextKodierung::AlleKodierungen());
        (void)Kodierungspruefung::Meldung(befund, kodierung, &TextKodierung::InternetName);
    }
    for (qint64 i = 1; i <= schild.gefundeneStufen.Anzahl(); ++i)
        (void)schild.gefundeneStufen.Element(i);
    for (qint64 p = 0; p <= schild.Anzahl(); ++p) {
        const SchuelerBasisdaten* b = schild.LiefereSchuelerBasis(p);
        for (const SchildText* t : {&b->Name, &b->Rufname, &b->Geburtsdatum, &b->Geschlecht, &b->PLZ, &b->Ort,
                                    &b->Strasse, &b->Konfession, &b->Jahrgang})
            Lesen(*t);
        const SchuelerZusatzdaten* z = schild.LiefereZusatzdaten(b->Name, b->Rufname, b->Geburtsdatum);
        if (z != nullptr) {
            Lesen(z->Vornamen);
            Lesen(z->Geburtsort);
        }
        if (p < 4)
            (void)SchildUebernahme::NeuerSchueler(*b, z, TextEncoding::UTF8);
    }
    // The first records into an empty document, twice: the second run
    // updates the students of the first.
    KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
    const QList<qint64> zeilen {0, 1, 2, 3, 0};
    for (int lauf = 0; lauf < 2; ++lauf) {
        SchildUebernahme uebernahme(schild, zeilen, TextEncoding::WindowsANSI);
        (void)uebernahme.ZuVieleNeue();
        uebernahme.BisZumEnde();
    }
    FuzzUmgebung::Vergessen();
    return 0;
}

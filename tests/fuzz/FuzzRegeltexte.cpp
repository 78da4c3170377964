// The rule texts of a rule file, evaluated for a student: the first byte
// chooses a check condition, a set expression, a number expression, a
// marking goal or the search goal of a marking list; the rest is the text in
// UTF-8.

#include "FuzzUmgebung.h"

#include "document/KUVRADaten.h"
#include "rules/APOFehler.h"
#include "student/PrueflingFixtur.h"
#include "student/SprachFeststellung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    if (groesse < 1)
        return 0;
    static const std::shared_ptr<APODatei> datei = [] {
        auto d = PrueflingFixtur::Regeldatei();
        PrueflingFixtur::MarkListeAnfuegen(*PrueflingFixtur::Version(*d), 99,
                                           {QStringLiteral("(0,3>{1-6,?,?,?})"), QStringLiteral("(0,6<{1-6,?,?,?})")});
        return d;
    }();
    const std::shared_ptr<APODatei> vorher = KUVRADaten::APODaten;
    KUVRADaten::APODaten = datei;
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten) + 1, static_cast<qsizetype>(groesse - 1));
    try {
        Pruefling schueler;
        PrueflingFixtur::Standardschueler(schueler, PrueflingFixtur::Version(*datei));
        // A passed assessment exam, whose language is a subject of the file.
        schueler.Basis->Feststellung->IstFestgestellt = true;
        schueler.Basis->Feststellung->Fach = QStringLiteral("Französisch");
        schueler.Basis->Feststellung->GeR = QStringLiteral("B1");
        switch (daten[0] % 5) {
        case 0: schueler.Pruefe(text); break;
        case 1: schueler.ErmittleMenge(text); break;
        case 2: schueler.ErmittleZahl(text); break;
        case 3: MarkElement(PrueflingFixtur::Version(*datei).get(), PrueflingFixtur::Anrechnen, text); break;
        default:
            PrueflingFixtur::Version(*datei)->MarkListeZeigenByID(99)->Ziel = text;
            schueler.Markiere(99, true);
            break;
        }
    } catch (const APOFehler&) {
        // A damaged rule text is reported with the place it was found.
    }
    KUVRADaten::APODaten = vorher;
    FuzzUmgebung::Vergessen();
    return 0;
}

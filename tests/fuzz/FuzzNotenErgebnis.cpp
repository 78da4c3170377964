// A teacher's grade-result file: the input is read as the header of the list
// of result files and as the whole file. What the reader accepts must be
// written again as version 11 and read back to the same bytes; then it is
// entered into a small document of two students.

#include "FuzzUmgebung.h"

#include "core/Datenstrom.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/NotenErgebnis.h"
#include "exchange/NotenImport.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"

#include <cstdlib>

namespace
{
void Dokument()
{
    for (qint64 id = 1; id <= 2; ++id) {
        auto s = std::make_shared<Schueler>();
        s->internID = id;
        s->GUID = QStringLiteral("GUID%1").arg(id, 13, 10, QLatin1Char('0'));
        s->SchildKennung = QStringLiteral("S%1").arg(id);
        s->Basis->Name = QStringLiteral("Name%1").arg(id);
        s->Basis->Rufname = QStringLiteral("Ruf");
        for (const auto& [fach, h] : {std::pair {"D", 1}, std::pair {"M", 6}}) {
            auto daten = std::make_shared<FachDaten>(QString::fromLatin1(fach), std::make_shared<Menge>());
            daten->KursEintragen(h, std::make_shared<Kurs>());
            s->Laufbahn->FachdatenAnfuegen(daten);
        }
        s->Abitur->LiefereAbiturfach(id)->Kuerzel = QStringLiteral("M");
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    static const bool vorbereitet = [] {
        Dokument();
        return true;
    }();
    (void)vorbereitet;
    const QByteArray bytes = FuzzUmgebung::Bytes(daten, groesse);
    Datenstrom kopfstrom(bytes);
    NotenErgebnis kopf;
    (void)kopf.KopfLesen(kopfstrom);

    NotenErgebnis datei;
    QString fehler;
    QByteArray neu;
    if (datei.Lesen(bytes, fehler) && datei.Schreiben(neu, fehler)) {
        NotenErgebnis wieder;
        QByteArray nochmal;
        if (!wieder.Lesen(neu, fehler) || !wieder.Schreiben(nochmal, fehler) || nochmal != neu)
            std::abort();
        NotenImport import;
        (void)import.Eintragen(datei);
        import.NichtUebernommeneMelden();
    }
    FuzzUmgebung::Vergessen();
    return 0;
}

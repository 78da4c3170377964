#include "blocking/SchuelerVerteilung.h"
#include "blocking/Teilblockung.h"
#include "core/Dialoge.h"

void Teilblockung::VerteilungAnlegen()
{
    AktuelleBlockVerteilung->Zuruecksetzen();
    for (qint64 j = 0; j <= KursgruppenMax(); ++j) {
        const KursgruppePtr gruppe = KursgruppeZeigen(j);
        if (gruppe->Kurszahl() == 1) {
            // The only course of a subject takes every subject student, open
            // for redistribution or not, but those who must change.
            const KursDatenPtr kurs = gruppe->ZeigeKurs(1);
            kurs->Schueler->MengeEinfuegen(*gruppe->FachSchueler);
            kurs->Schueler->MengeEntnehmen(*Umwahlen);
            AktuelleBlockVerteilung->KursEintragen(*kurs);
            continue;
        }
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            kurs->VerteilenVorbereiten();
            AktuelleBlockVerteilung->KursEintragen(*kurs);
        }
    }
    zSchuelerVerteilung = std::make_shared<SchuelerVerteilung>(*this);
}

void Teilblockung::VerteilungVorbereiten()
{
    VerteilungAnlegen();
    zSchuelerVerteilung->VerteilungVorbereiten();
}

void Teilblockung::VerteilungStarten()
{
    if (!zSchuelerVerteilung)
        return;
    zSchuelerVerteilung->Verteilen();
    const QString meldung = zSchuelerVerteilung->AbbruchMeldung();
    if (!meldung.isEmpty())
        Dialoge::Meldung(meldung);
}

void Teilblockung::VerteilungLeeren()
{
    AktuelleBlockVerteilung->Zuruecksetzen();
    for (qint64 j = 0; j <= KursgruppenMax(); ++j) {
        const KursgruppePtr gruppe = KursgruppeZeigen(j);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            kurs->VerteilungLeeren();
            AktuelleBlockVerteilung->KursEintragen(*kurs);
        }
    }
}

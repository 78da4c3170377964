#include "student/KursStatistikDaten.h"

#include "rules/APOGost.h"
#include "rules/Berechnung.h"
#include "rules/Zahlwerte.h"
#include "student/Schueler.h"

KursStatistikDaten::KursStatistikDaten()
{
    FormelInit();
}

void KursStatistikDaten::FormelInit()
{
    LKAnzahl = LKWertung = LKDefizite = GKDefizite = GKWertung = GKAnzahl = 0;
    LKPunktSumme = GKPunktSumme = Block1Summe = Ausgleich = 0;
    Kurse = {0, 0, 0, 0, 0};

    // The positions of these formulas in every regulation version's formula list.
    LKAnzahlFormel = 8;
    LKWertungFormel = 9;
    LKDefiziteFormel = 10;
    GKAnzahlFormel = 11;
    GKWertungFormel = 12;
    GKDefiziteFormel = 13;
    KurseFormel = {0, 4, 5, 6, 7};
    LKPunktSummeFormel = 14;
    GKPunktSummeFormel = 15;
    Block1SummeFormel = 31;
    AusgleichFormel = 54;
}

void KursStatistikDaten::Berechne(Schueler& schueler)
{
    const std::shared_ptr<APOGost> apo = schueler.AktuelleAPO();
    if (!apo)
        return;

    const auto rechne = [&](qint64 formelNummer, qint64& wert) {
        if (formelNummer < 1 || formelNummer > static_cast<qint64>(apo->zBerechnung.size()))
            return;
        const std::shared_ptr<Berechnung> formel = apo->BerechnungZeigen(formelNummer);
        if (!formel)
            return;
        // The evaluation consumes its text, so every formula gets a copy.
        QString text = formel->Formel;
        const float ergebnis = schueler.ErmittleZahl(text);
        wert = Zahlwerte::Abgeschnitten(ergebnis);
    };

    rechne(LKAnzahlFormel, LKAnzahl);
    rechne(LKDefiziteFormel, LKDefizite);
    rechne(LKWertungFormel, LKWertung);
    rechne(GKAnzahlFormel, GKAnzahl);
    rechne(GKDefiziteFormel, GKDefizite);
    rechne(GKWertungFormel, GKWertung);
    for (qint64 i = 1; i <= 4; ++i)
        rechne(KurseFormel[i], Kurse[i]);
    rechne(LKPunktSummeFormel, LKPunktSumme);
    rechne(GKPunktSummeFormel, GKPunktSumme);
    rechne(AusgleichFormel, Ausgleich);
    rechne(Block1SummeFormel, Block1Summe);
}

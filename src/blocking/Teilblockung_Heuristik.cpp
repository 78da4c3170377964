#include "blocking/Blockmengen.h"
#include "blocking/SichereZahl.h"
#include "blocking/Teilblockung.h"
#include "core/Dialoge.h"

QString Teilblockung::KeineBlockverteilung(const QString& fach)
{
    return QStringLiteral("Mit den Vorgaben ist eine Blockverteilung des Faches ") + fach +
        QStringLiteral(" nicht möglich.");
}

std::shared_ptr<Teilblockung> Teilblockung::Arbeitskopie() const
{
    return Clone();
}

void Teilblockung::BlockungVorbereiten()
{
    ArbeitslisteAufbauen(&KursDaten::BlockungVorbereiten);
}

void Teilblockung::BlockungNeu()
{
    ArbeitslisteAufbauen(&KursDaten::BlockungNeu);
}

void Teilblockung::ArbeitslisteAufbauen(void (KursDaten::*kursVorbereiten)())
{
    AktuelleBlockVerteilung->Zuruecksetzen();
    BlockListe->Leeren();
    for (qint64 j = 0; j <= KursgruppenMax(); ++j) {
        const KursgruppePtr gruppe = KursgruppeZeigen(j);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            ((*kurs).*kursVorbereiten)();
            AktuelleBlockVerteilung->KursEintragen(*kurs);
        }
        BlockListe->EinfuegenNachBewertung(gruppe);
    }
}

void Teilblockung::BlockungStarten()
{
    BlockListe->Reset();
    zBesteUmwahlZahl = Umwahlen->Anzahl();
    ztempBlockDaten = Blockdaten(Blockzahl);
    for (qint64 j = 0; j <= BlockListe->MaxKursgruppe(); ++j) {
        const KursgruppePtr gruppe = BlockListe->LiefereKursgruppe(j);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            for (const QString& e : Blockmengen::Elemente(*gruppe->ZeigeKurs(k)->Bloecke))
                ztempBlockDaten.SchaetzzahlErhoehen(Blockmengen::Zahl(e), gruppe->SchuelerzahlProKurs);
        }
    }
}

bool Teilblockung::BlockeEinFach()
{
    const qint64 position = BlockListe->LiefereNaechsteKursgruppe();
    if (position < 0)
        return false;
    return FachGeblockt(position);
}

bool Teilblockung::FachGeblockt(qint64 position)
{
    Fachsuche suche;
    if (!FachsucheBeginnen(position, suche))
        return false;
    while (FachsucheWeiter(suche)) {
    }
    FachsucheAbschliessen(suche);
    return true;
}

bool Teilblockung::FachsucheBeginnen(qint64 position, Fachsuche& suche, QString* fehlfach)
{
    suche = Fachsuche();
    suche.Gruppe = BlockListe->LiefereKursgruppe(position);
    if (!suche.Gruppe)
        return false;
    if (!suche.Gruppe->ErsterBlockVersuch(ztempBlockDaten)) {
        // The courses that took their first trial keep it; the user changes
        // the locks or the block count and blocks again.
        if (fehlfach)
            *fehlfach = suche.Gruppe->Fach;
        else
            Dialoge::Meldung(KeineBlockverteilung(suche.Gruppe->Fach));
        suche.Gruppe.reset();
        return false;
    }
    ErmittleUmwahlenNeu();
    suche.Beste = Umwahlen->Anzahl();
    suche.Versuche = 1;
    suche.Gruppe->MerkeBlockversuch();
    return true;
}

bool Teilblockung::FachsucheWeiter(Fachsuche& suche)
{
    // The search ends as soon as the best trial needs no more changes than
    // there were before the group: no trial can do better than the bound.
    if (!suche.Gruppe || zBesteUmwahlZahl >= suche.Beste)
        return false;
    if (!suche.Gruppe->NaechsterBlockVersuch(ztempBlockDaten))
        return false;
    ErmittleUmwahlenNeu();
    suche.Versuche = SichereZahl::Summe(suche.Versuche, 1);
    const qint64 e = Umwahlen->Anzahl();
    // An equal number keeps the earlier trial.
    if (e < suche.Beste) {
        suche.Gruppe->MerkeBlockversuch();
        suche.Beste = e;
    }
    return true;
}

void Teilblockung::FachsucheAbschliessen(Fachsuche& suche)
{
    if (!suche.Gruppe)
        return;
    KursgruppePtr gruppe = suche.Gruppe;
    gruppe->BlockungSetzen(ztempBlockDaten);
    // The courses stand in the occupancy with the blocks they had when the
    // part-blocking was prepared; only the blocks of the committed trial are
    // new to it, and entering a course twice into one block would take its
    // own students out of it.
    for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
        const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
        AktuelleBlockVerteilung->KursInBloeckeEintragen(*kurs, *kurs->LiefereBesteBloecke());
    }
    zBesteUmwahlZahl = suche.Beste;
    ErmittleUmwahlenNeu();
    suche.Gruppe.reset();
}

void Teilblockung::AUTBlockung(bool neueBlockung, bool neueVerteilung)
{
    AktuelleBlockVerteilung->Zuruecksetzen();
    BlockListe->Leeren();
    for (qint64 j = 0; j <= KursgruppenMax(); ++j) {
        const KursgruppePtr gruppe = KursgruppeZeigen(j);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            kurs->AUTBlockung(neueBlockung, neueVerteilung);
            AktuelleBlockVerteilung->KursEintragen(*kurs);
        }
        BlockListe->Anfuegen(gruppe);
    }
    if (neueBlockung)
        Umwahlen->Leeren();
}

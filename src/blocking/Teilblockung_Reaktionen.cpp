// How a part-blocking follows changes elsewhere in the document: students
// saved, imported or deleted, regulation versions and rule files changed,
// subjects and advanced courses taken out of the offer, teachers renamed and
// the timetable settings changed.

#include "blocking/Teilblockung.h"

#include "blocking/Blockmengen.h"
#include "blocking/BlockungsUmgebung.h"

void Teilblockung::SchuelerNeuEinsortieren(qint64 schueler, qint64 halbjahr)
{
    const BlockungsUmgebung& umgebung = BlockungsUmgebung::Aktuell();
    // The blocks of the courses he leaves. He leaves such a block only once
    // every group is sorted, and only where no course he keeps lies in it
    // too: a course of his own subjects may share the block with one of
    // another student's, where a file held one number for both.
    Menge verlassen;
    const qint64 letzte = KursgruppenMax();
    for (qint64 j = 0; j <= letzte; ++j) {
        const KursgruppePtr gruppe = KursgruppeZeigen(j);
        const bool fachschueler = gruppe->FachSchueler->Enthalten(schueler);
        const bool gehoertDazu = umgebung.SchuelerInKursgruppe(schueler, *gruppe, halbjahr);
        if (fachschueler && !gehoertDazu) {
            gruppe->FachSchueler->Entnehmen(schueler);
            for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
                const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
                if (!kurs->Schueler->Enthalten(schueler))
                    continue;
                verlassen.MengeEinfuegen(*kurs->Bloecke);
                kurs->Schueler->Entnehmen(schueler);
            }
        } else if (!fachschueler && gehoertDazu) {
            // A subject student without a course until the distribution or
            // the user places him.
            gruppe->FachSchueler->Einfuegen(schueler);
        }
    }
    for (const QString& e : Blockmengen::Elemente(verlassen)) {
        const qint64 block = Blockmengen::Zahl(e);
        const MengePtr imBlock = SchuelerImBlock(block);
        if (imBlock && !KursImBlockHaelt(schueler, block))
            imBlock->Entnehmen(schueler);
    }
}

void Teilblockung::MSchuelerGeaendert(qint64 alt, qint64 neu, qint64 halbjahr)
{
    const BlockungsUmgebung& umgebung = BlockungsUmgebung::Aktuell();
    if (neu < 1 || neu > umgebung.AnzahlSchueler())
        return;
    const qint64 schueler = umgebung.SchuelerID(neu);
    if (alt == 0) {
        for (qint64 j = 0; j <= KursgruppenMax(); ++j) {
            const KursgruppePtr gruppe = KursgruppeZeigen(j);
            if (umgebung.SchuelerInKursgruppe(schueler, *gruppe, halbjahr))
                gruppe->FachSchueler->Einfuegen(schueler);
        }
    } else {
        SchuelerNeuEinsortieren(schueler, halbjahr);
    }
    ErmittleUmwahlenNeu();
}

void Teilblockung::MSchuelerImportiert(const Menge& schueler, qint64 halbjahr)
{
    const BlockungsUmgebung& umgebung = BlockungsUmgebung::Aktuell();
    for (qint64 i = 1; i <= schueler.Anzahl(); ++i) {
        bool ok = false;
        const qint64 id = schueler.Element(i).toLongLong(&ok);
        // A number that names no student would only lose him his places.
        if (ok && umgebung.SchuelerVorhanden(id))
            SchuelerNeuEinsortieren(id, halbjahr);
    }
    ErmittleUmwahlenNeu();
}

void Teilblockung::MSchuelerLoeschen(const Menge& schueler)
{
    Umwahlen->MengeEntnehmen(schueler);
    for (qint64 j = 0; j <= KursgruppenMax(); ++j)
        KursgruppeZeigen(j)->MSchuelerLoeschen(schueler);
    AktuelleBlockVerteilung->MSchuelerLoeschen(schueler);
}

void Teilblockung::Neuaufbau()
{
    AktuelleBlockVerteilung->Zuruecksetzen();
    BlockListe->Leeren();
    for (qint64 j = 0; j <= KursgruppenMax(); ++j) {
        const KursgruppePtr gruppe = KursgruppeZeigen(j);
        gruppe->ErmittleFachschueler();
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
            AktuelleBlockVerteilung->KursEintragen(*gruppe->ZeigeKurs(k));
        BlockListe->EinfuegenNachBewertung(gruppe);
    }
    ErmittleUmwahlenNeu();
}

void Teilblockung::MSchuelerAPOGeaendert(const Menge&)
{
    // Every group is recomputed from the whole student list, so the set
    // naming the changed students is not needed.
    Neuaufbau();
}

void Teilblockung::MAPODateiGeaendert()
{
    Neuaufbau();
}

void Teilblockung::MErlaubteFaecherGeaendert(qint64 position, qint64 halbjahr, Klausurplanungen* plaene)
{
    const BlockungsUmgebung& umgebung = BlockungsUmgebung::Aktuell();
    const MengePtr erlaubt = umgebung.ErlaubteFaecherImHalbjahr(halbjahr);
    // From the last group down, so that every reported position is still
    // valid in the exam plans' numbering.
    for (qint64 j = KursgruppenMax(); j >= 0; --j) {
        const KursgruppePtr gruppe = KursgruppeZeigen(j);
        if (erlaubt && erlaubt->Enthalten(gruppe->Fach))
            continue;
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
            AktuelleBlockVerteilung->KursEntnehmen(*gruppe->ZeigeKurs(k));
        Kursgruppenliste->Loeschen(j);
        if (plaene)
            umgebung.KursgruppeLoeschen(*plaene, halbjahr, position, j);
    }
}

void Teilblockung::MErlaubteKurseGeloescht(const Menge& faecher)
{
    for (qint64 j = KursgruppenMax(); j >= 0; --j) {
        const KursgruppePtr gruppe = KursgruppeZeigen(j);
        if (!faecher.Enthalten(gruppe->Fach))
            continue;
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
            AktuelleBlockVerteilung->KursEntnehmen(*gruppe->ZeigeKurs(k));
        gruppe->ErmittleFachschueler();
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
            AktuelleBlockVerteilung->KursEintragen(*gruppe->ZeigeKurs(k));
    }
    ErmittleUmwahlenNeu();
}

// Teacher abbreviations are unique by exact comparison ("ab" and "AB" are two
// teachers), so a renamed or deleted teacher takes only his own courses along.
void Teilblockung::MLehrerGeaendert(const QString& alt, const QString& neu)
{
    for (qint64 j = 0; j <= KursgruppenMax(); ++j) {
        const KursgruppePtr gruppe = KursgruppeZeigen(j);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            if (kurs->LiefereLehrerKuerzel() == alt)
                kurs->SetzeLehrerKuerzel(neu);
        }
    }
}

void Teilblockung::KursgruppenAnAPOAnpassen()
{
    const MengePtr versionen = BlockungsUmgebung::Aktuell().APOVersionen();
    if (!versionen)
        return;
    for (qint64 j = 0; j <= KursgruppenMax(); ++j)
        KursgruppeZeigen(j)->APOMenge->MengeEinfuegen(*versionen);
}

void Teilblockung::MPlanAnders()
{
    const BlockungsUmgebung::Planrahmen rahmen = BlockungsUmgebung::Aktuell().Stundenplanrahmen();
    for (qint64 j = 0; j <= KursgruppenMax(); ++j) {
        const KursgruppePtr gruppe = KursgruppeZeigen(j);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            Stundenplan& plan = *gruppe->ZeigeKurs(k)->Plan;
            if (rahmen.BisFreitag)
                plan.TagLoeschen(6);
            for (qint64 stunde = 0; stunde < rahmen.ErsteStunde; ++stunde)
                plan.StundeLoeschen(stunde);
            for (qint64 stunde = rahmen.LetzteStunde + 1; stunde <= 12; ++stunde)
                plan.StundeLoeschen(stunde);
        }
    }
}

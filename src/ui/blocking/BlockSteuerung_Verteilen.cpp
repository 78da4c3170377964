// The distribution and students pages of the blocking window without their
// widgets: the marks for a new distribution, the course counts, the runs, the
// placing of students by hand, one student's courses across a blocking and
// the student messages on the working copies.
#include "ui/blocking/BlockSteuerung.h"

#include "blocking/Blockung.h"
#include "blocking/CNFTeilblockung.h"
#include "blocking/Codierer.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursname.h"
#include "blocking/OrganisationsDaten.h"
#include "blocking/Teilblockung.h"
#include "blocking/VerteilungsAuftrag.h"
#include "core/Dialoge.h"
#include "exams/Klausurplanungen.h"

#include <algorithm>

KursgruppePtr BlockSteuerung::VerteilGruppe(qint64 g) const
{
    return zTeilblockung ? zTeilblockung->KursgruppeZeigen(g) : nullptr;
}

KursDatenPtr BlockSteuerung::VerteilKurs(qint64 g, qint64 k) const
{
    const KursgruppePtr gruppe = VerteilGruppe(g);
    return gruppe ? gruppe->ZeigeKurs(k) : nullptr;
}

void BlockSteuerung::NeuVerteilenSetzen(qint64 g, qint64 k, bool neu)
{
    const KursgruppePtr gruppe = VerteilGruppe(g);
    if (!gruppe)
        return;
    Geaendert();
    if (k == 0)
        gruppe->SetzeNeuVerteilen(neu);
    else if (const KursDatenPtr kurs = gruppe->ZeigeKurs(k))
        kurs->NeuVerteilen = neu;
    zTeilblockung->ErmittleUmwahlenNeu();
}

void BlockSteuerung::NeuVerteilenAlleSetzen(bool neu)
{
    if (!zTeilblockung)
        return;
    for (qint64 g = 0; g <= zTeilblockung->KursgruppenMax(); ++g)
        zTeilblockung->KursgruppeZeigen(g)->SetzeNeuVerteilen(neu);
    zTeilblockung->ErmittleUmwahlenNeu();
}

bool BlockSteuerung::VerteilKurszahlSetzen(qint64 g, qint64 anzahl)
{
    const KursgruppePtr gruppe = VerteilGruppe(g);
    if (!gruppe || anzahl < 0 || anzahl > 9 || anzahl == gruppe->Kurszahl())
        return false;
    if (anzahl >= 1)
        return KurszahlSetzen(g, anzahl);
    // The key 0 on a group's row leaves it without courses, which the courses
    // page never does; the courses leave their blocks and the exam plans as
    // there.
    if (!KurseLoeschenBestaetigt(g, 1))
        return false;
    Geaendert();
    for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
        zTeilblockung->KursEntnehmen(*gruppe->ZeigeKurs(k));
    if (KlausurenBetroffen())
        zAlleKlausurplanungen->SetzeKurszahl(zBlockung->Halbjahr, zAktTeilblockung, g, 0);
    gruppe->AendereKurszahl(0);
    zTeilblockung->ErmittleUmwahlenNeu();
    return true;
}

bool BlockSteuerung::VerteilungLeeren(const QList<qint64>& gruppen)
{
    if (!zTeilblockung || gruppen.isEmpty())
        return false;
    Teilblockung& t = *zTeilblockung;
    for (const qint64 g : gruppen) {
        const KursgruppePtr gruppe = t.KursgruppeZeigen(g);
        for (qint64 k = 1; gruppe && k <= gruppe->Kurszahl(); ++k)
            gruppe->ZeigeKurs(k)->VerteilungLeeren();
    }
    t.AktuelleBlockVerteilung->Zuruecksetzen();
    for (qint64 g = 0; g <= t.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = t.KursgruppeZeigen(g);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
            t.KursEintragen(*gruppe->ZeigeKurs(k));
    }
    Geaendert();
    return true;
}

VerteilungsAuftrag* BlockSteuerung::VerteilungsAuftragAnlegen(QObject* eltern)
{
    if (!zBlockung || !zTeilblockung)
        return nullptr;
    return new VerteilungsAuftrag(zBlockung, zAktTeilblockung, eltern);
}

void BlockSteuerung::VerteilungUebernehmen(const VerteilungsAuftrag& auftrag)
{
    if (auftrag.Ergebnis() != Auftrag::Ende::Fertig || !zBlockung)
        return;
    // The job has put its copy in the part-blocking's place.
    const TeilblockungPtr neu = zBlockung->TeilBlockungZeigen(zAktTeilblockung);
    if (!neu || neu != auftrag.Arbeitskopie())
        return;
    zTeilblockung = neu;
    Geaendert();
}

void BlockSteuerung::VerteilungsVorgabenUebernehmen(qint64 maxDifferenz, qint64 maxKursteilnehmer, bool neueVerteilung)
{
    zAutUmwahlen = zTeilblockung ? zTeilblockung->Umwahlen->Anzahl() : 0;
    zAutDifferenz = maxDifferenz;
    zAutMaxKurs = maxKursteilnehmer;
    zAutBlockungNeu = false;
    zAutVerteilungNeu = neueVerteilung;
}

QString BlockSteuerung::VerteilungCodieren()
{
    if (!zTeilblockung)
        return QString();
    // The encoding refers to the copy and the store; it goes first.
    zCNFTeilblockung.reset();
    zTeilblockungNeu = zTeilblockung->Clone();
    zTeilblockungNeu->AUTBlockung(zAutBlockungNeu, zAutVerteilungNeu);
    zCodierer = std::make_shared<Codierer>();
    zCNFTeilblockung =
        std::make_shared<CNFTeilblockung>(*zTeilblockungNeu, *zCodierer, zAutUmwahlen, zAutDifferenz, zAutMaxKurs);
    // The run starts from the heuristic's distribution into the blocks and
    // keeps it until it finds a better one.
    if (zCNFTeilblockung->Fehler().isEmpty())
        zCNFTeilblockung->HeuristikAlsStart();
    return zCNFTeilblockung->Fehler();
}

void BlockSteuerung::VerteilErgebnisZeigen()
{
    if (!zTeilblockungNeu || !zCNFTeilblockung || !zCodierer || !zCodierer->IstGeloest() || !zBlockung)
        return;
    Teilblockung& t = *zTeilblockungNeu;
    t.AktuelleBlockVerteilung->Zuruecksetzen();
    for (qint64 g = 0; g <= t.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = t.KursgruppeZeigen(g);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            kurs->Bloecke = zCNFTeilblockung->ZeigeBloecke(g, k);
            kurs->Schueler = zCNFTeilblockung->ZeigeSchueler(g, k);
            t.KursEintragen(*kurs);
        }
    }
    t.Umwahlen = zCNFTeilblockung->ZeigeUmwahlen();
    zTeilblockung = zTeilblockungNeu;
    zBlockung->TeilblockungSetzen(zAktTeilblockung, zTeilblockungNeu);
}

std::vector<BlockSteuerung::Herausnahme>::iterator BlockSteuerung::Herausgenommen(qint64 g, qint64 id)
{
    return std::find_if(zHerausgenommen.begin(), zHerausgenommen.end(), [&](const Herausnahme& h) {
        return h.Blockung == zAktBlockung && h.Teilblockung == zAktTeilblockung && h.Gruppe == g && h.Schueler == id;
    });
}

void BlockSteuerung::Platziert(qint64 g, qint64 id)
{
    const auto eintrag = Herausgenommen(g, id);
    if (eintrag != zHerausgenommen.end())
        zHerausgenommen.erase(eintrag);
}

BlockSteuerung::Klick BlockSteuerung::SchuelerKlicken(qint64 g, qint64 k, qint64 id, const QString& name)
{
    const KursgruppePtr gruppe = VerteilGruppe(g);
    const KursDatenPtr kurs = gruppe ? gruppe->ZeigeKurs(k) : nullptr;
    if (!kurs)
        return Klick::Nichts;
    Teilblockung& t = *zTeilblockung;
    const bool vorher = t.Umwahlen->Enthalten(id);
    // A move is two presses, out of the old course and into the new one,
    // with any other presses between.
    Klick art = Klick::Nichts;
    if (kurs->Schueler->Enthalten(id)) {
        t.SchuelerAusKursNehmen(id, *kurs);
        Geaendert();
        art = Klick::Heraus;
        Platziert(g, id);
        zHerausgenommen.push_back({zAktBlockung, zAktTeilblockung, g, k, id});
    } else if (gruppe->ZeigeRestSchueler()->Enthalten(id)) {
        if (t.SchuelerInBloeckenMoeglich(id, *kurs->Bloecke)) {
            kurs->Schueler->Einfuegen(id);
            Geaendert();
            t.SchuelerInBloeckeEinfuegen(id, *kurs->Bloecke);
            Platziert(g, id);
            art = Klick::Hinein;
        } else {
            // A refused move changes nothing: the student goes back into
            // the course he was taken out of.
            const auto eintrag = Herausgenommen(g, id);
            const qint64 von = eintrag != zHerausgenommen.end() ? eintrag->Kurs : 0;
            const KursDatenPtr alt = von >= 1 && von != k && von <= gruppe->Kurszahl() ? gruppe->ZeigeKurs(von) : nullptr;
            QString meldung = name + QStringLiteral(" ist bereits in einem anderen Kurs des Blockes.");
            if (alt && t.SchuelerInBloeckenMoeglich(id, *alt->Bloecke)) {
                alt->Schueler->Einfuegen(id);
                t.SchuelerInBloeckeEinfuegen(id, *alt->Bloecke);
                Platziert(g, id);
                meldung += QStringLiteral(" Der Wechsel unterbleibt: ") + name + QStringLiteral(" bleibt im Kurs ") +
                    Kursname::Von(*gruppe, von) + QLatin1Char('.');
            }
            Dialoge::Meldung(meldung);
            art = Klick::BlockBelegt;
        }
    }
    t.ErmittleUmwahlenNeu();
    if (!vorher && t.Umwahlen->Enthalten(id))
        Dialoge::Meldung(QStringLiteral("Bei dieser Verteilung muss ") + name + QStringLiteral(" umwählen!"));
    return art;
}

qint64 BlockSteuerung::KursSchuelerAblegen(qint64 g, qint64 k, const QString& daten)
{
    const KursgruppePtr gruppe = VerteilGruppe(g);
    const KursDatenPtr kurs = gruppe ? gruppe->ZeigeKurs(k) : nullptr;
    if (!kurs)
        return 0;
    Teilblockung& t = *zTeilblockung;
    const Menge gezogen(daten);
    const MengePtr rest = gruppe->ZeigeRestSchueler();
    Menge abgewiesen;
    qint64 eingefuegt = 0;
    for (qint64 i = 1; i <= gezogen.Anzahl(); ++i) {
        bool ok = false;
        const qint64 id = gezogen.Element(i).toLongLong(&ok);
        if (!ok)
            continue;
        if (rest->Enthalten(id) && t.SchuelerInBloeckenMoeglich(id, *kurs->Bloecke)) {
            kurs->Schueler->Einfuegen(id);
            Geaendert();
            t.SchuelerInBloeckeEinfuegen(id, *kurs->Bloecke);
            Platziert(g, id);
            ++eingefuegt;
        } else if (!kurs->Schueler->Enthalten(id)) {
            abgewiesen.Einfuegen(id);
        }
    }
    if (!abgewiesen.Leer())
        Dialoge::Meldung(QStringLiteral("Nicht alle Schülerinnen oder Schüler konnten eingefügt werden. Einige sind "
                                        "bereits in einem anderen Kurs des Blockes oder haben das Fach des "
                                        "Zielkurses nicht gewählt."));
    t.ErmittleUmwahlenNeu();
    return eingefuegt;
}

// --- the students page ------------------------------------------------------------

void BlockSteuerung::OrganisationsdatenWechseln()
{
    if (zAktSchuelerID == -1 || !zBlockung) {
        zOrganisationsDaten.reset();
        return;
    }
    zOrganisationsDaten = std::make_shared<OrganisationsDaten>(zAktSchuelerID, *zBlockung);
}

QList<std::pair<qint64, qint64>> BlockSteuerung::SchuelerKursSetzen(qint64 i, qint64 zeile, qint64 n)
{
    QList<std::pair<qint64, qint64>> geaendert;
    if (!zOrganisationsDaten || !zBlockung)
        return geaendert;
    const SchuelerTeilBlockungPtr v = zOrganisationsDaten->TeilBlockungZeigen(i);
    const TeilblockungPtr t = zBlockung->TeilBlockungZeigen(i);
    const KursgruppePtr gruppe = v ? v->KursgruppeZeigen(zeile) : nullptr;
    if (!gruppe || !t || n < 1 || n > gruppe->Kurszahl())
        return geaendert;
    const qint64 id = zAktSchuelerID;
    const qint64 alt = gruppe->KursdesSchuelers(id);
    // A press on his own course takes him out of it, into none of the group.
    if (n == alt) {
        t->SchuelerAusKursNehmen(id, *gruppe->ZeigeKurs(alt));
        Geaendert();
        geaendert.append({zeile, alt});
        return geaendert;
    }
    // The blocks' students follow the courses, so the distribution page and
    // the block grid count the student where he now sits. The part-blocking
    // names the changed courses by their groups, which the view shows as
    // its rows.
    qint64 g = -1;
    for (qint64 j = 0; j <= t->KursgruppenMax() && g < 0; ++j)
        if (t->KursgruppeZeigen(j) == gruppe)
            g = j;
    for (const auto& [j, kurs] : t->SchuelerKursSetzen(id, g, n)) {
        for (qint64 r = 0; r <= v->KursgruppeMax(); ++r) {
            if (v->KursgruppeZeigen(r) == t->KursgruppeZeigen(j)) {
                geaendert.append({r, kurs});
                break;
            }
        }
    }
    if (!geaendert.isEmpty())
        Geaendert();
    return geaendert;
}

void BlockSteuerung::UmwahlenNeu(qint64 i)
{
    const TeilblockungPtr t = zBlockung ? zBlockung->TeilBlockungZeigen(i) : nullptr;
    if (!t)
        return;
    t->ErmittleUmwahlenNeu();
}

// --- student messages ---------------------------------------------------------------

void BlockSteuerung::MSchuelerGeaendert(qint64 alt, qint64 neu)
{
    zAlleBlockungen->MSchuelerGeaendert(alt, neu);
    zAlleKlausurplanungen->MSchuelerGeaendert(alt, neu);
}

void BlockSteuerung::MSchuelerLoeschen(const Menge& schueler)
{
    zAlleBlockungen->MSchuelerLoeschen(schueler);
    // The exam plans derive their students from the blockings; they follow
    // the deletion too, so a saved copy names no deleted student.
    zAlleKlausurplanungen->MSchuelerLoeschen(schueler);
}

void BlockSteuerung::MSchuelerAPOGeaendert(const Menge& schueler)
{
    zAlleBlockungen->MSchuelerAPOGeaendert(schueler);
    zAlleKlausurplanungen->MSchuelerAPOGeaendert();
}

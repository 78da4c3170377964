// The course list of the blocking page without widgets: what it lists, the
// work list's order and courses dropped back out of their blocks.
#include "ui/blocking/BlockSteuerung.h"

#include "blocking/BlockgruppenListe.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Stundenplan.h"

#include <QStringList>

// Turns the work list into rows, collects the blocks a dragged course is locked out of or already
// sits in, and takes a dropped course out of its block. Group numbers come in two kinds: Kursliste
// and ZiehenBeginnen count positions in BlockListe, while KursAusBlockungAblegen finds its course
// through Kurs, which counts the part-blocking's own groups. KursAusBlockungAblegen does not call
// ErmittleUmwahlenNeu itself; that is left to AblageBeenden, which also empties the set
// ZiehenBeginnen filled.
QList<BlockSteuerung::Quelleintrag> BlockSteuerung::Kursliste() const
{
    QList<Quelleintrag> liste;
    if (!zTeilblockung)
        return liste;
    const BlockgruppenListe& arbeit = *zTeilblockung->BlockListe;
    for (qint64 i = 0; i <= arbeit.MaxKursgruppe(); ++i) {
        const KursgruppePtr g = arbeit.LiefereKursgruppe(i);
        liste.append({g->KursArt + QStringLiteral("  ") + g->Fach, i, 0});
        // Course numbers start at 1 because 0 marks the group's own row.
        for (qint64 k = 1; k <= g->Kurszahl(); ++k) {
            if (!g->ZeigeKurs(k)->IstGeblockt())
                liste.append({g->Fach + QLatin1Char(' ') + g->KursArt + QLatin1Char(' ') + QString::number(k), i, k});
        }
    }
    return liste;
}

QString BlockSteuerung::KursInBlockungDaten(qint64 fachNr, qint64 kursNr)
{
    // Course 2 of group 3 gives "3*2".
    return QString::number(fachNr) + QLatin1Char('*') + QString::number(kursNr);
}

void BlockSteuerung::ZiehenBeginnen(qint64 fachNr, qint64 kursNr)
{
    // Emptied before the checks, so that dragging a group row (course 0) keeps no blocks from the
    // previous drag.
    zGesperrteBloecke.Leeren();
    if (!zTeilblockung || kursNr == 0)
        return;
    const KursgruppePtr g = zTeilblockung->BlockListe->LiefereKursgruppe(fachNr);
    const KursDatenPtr kurs = g && kursNr <= g->Kurszahl() ? g->ZeigeKurs(kursNr) : nullptr;
    if (!kurs)
        return;
    zGesperrteBloecke.MengeEinfuegen(*kurs->GesperrteBloecke);
    zGesperrteBloecke.MengeEinfuegen(*kurs->Bloecke);
}

void BlockSteuerung::KursgruppeVerschieben(qint64 von, qint64 nach)
{
    // The order of the work list is no stored data: nothing to save.
    if (zTeilblockung)
        zTeilblockung->BlockListe->Verschieben(von, nach);
}

bool BlockSteuerung::KursAusBlockungAblegen(const QString& daten)
{
    if (!zTeilblockung)
        return false;
    const QStringList teile = daten.split(QLatin1Char('*'));
    // Group, course and block, as in "3*2*5"; a two-part text from KursInBlockungDaten is refused
    // here.
    if (teile.size() != 3)
        return false;
    bool ok[3] = {false, false, false};
    const qint64 g = teile[0].toLongLong(&ok[0]);
    const qint64 k = teile[1].toLongLong(&ok[1]);
    const qint64 block = teile[2].toLongLong(&ok[2]);
    const KursDatenPtr kurs = ok[0] && ok[1] && ok[2] ? Kurs(g, k) : nullptr;
    if (!kurs || block < 1 || block > zTeilblockung->Blockzahl)
        return false;
    kurs->Bloecke->Entnehmen(block);
    if (kurs->Plan)
        kurs->Plan->Loeschen(block);
    zTeilblockung->KursAusBlockEntnehmen(*kurs, block);
    Geaendert();
    return true;
}

void BlockSteuerung::AblageBeenden(bool entnommen)
{
    zGesperrteBloecke.Leeren();
    if (entnommen && zTeilblockung)
        zTeilblockung->ErmittleUmwahlenNeu();
}

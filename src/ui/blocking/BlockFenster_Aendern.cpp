// "Ändern" of the courses page: the definition fields applied to every
// selected course group.
#include "ui/blocking/BlockFenster.h"

#include "blocking/Kursgruppe.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/KursgruppenlistenModell.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"

#include <QLineEdit>

// Collects the page's fields into one change record, passes it with the numbers of the selected
// groups to BlockSteuerung, and rewrites the matching rows of the course list in place instead of
// rebuilding it. zEintragen stays set while this runs and gets its earlier value back at the end.
// The second path lets zAlleBlockungen adapt its groups and then refreshes just the panel page in
// front, plus the Umwahl list.
void BlockFenster::ButtonKurseAendern_Pressed()
{
    BlockSteuerung& s = *zSteuerung;
    const bool vorher = zEintragen;
    zEintragen = true;
    BlockSteuerung::Gruppenaenderung a;
    a.Kuerzel = e.EditKuerzel->text();
    a.Bezeichnung = e.EditBezeichnung->text();
    a.Markierung = e.ListBoxMarkierung->MarkString();
    for (qint64 z = 0; z < zAPOListe->Zeilenzahl(); ++z) {
        if (zAPOListe->Angekreuzt(z, 0))
            a.Versionen.Einfuegen(zAPOListe->Zelle(z, 2));
    }
    a.Blockzahl = e.EditBlockzahl->text();
    // Group rows only: a course row selected with its group changes nothing
    // more, and each group is changed once.
    QList<qint64> gruppen;
    for (const qint64 z : e.ListBoxKurse->AusgewaehlteZeilen()) {
        const qint64 g = zKursliste->Zahl(z, KursgruppenlistenModell::Gruppe);
        if (zKursliste->IstGruppe(z) && !gruppen.contains(g))
            gruppen.append(g);
    }
    const bool neu = s.KursgruppenAendern(gruppen, a);
    for (const qint64 g : gruppen) {
        // Looked up after the change, so the row is filled from the group's new values; a group
        // that cannot be found is skipped below.
        const KursgruppePtr gruppe = s.Gruppe(g);
        qint64 zeile = -1;
        // The row is searched anew for each group, because folding and unfolding an earlier one
        // can move the rows beneath it.
        for (qint64 z = 0; z < zKursliste->Zeilenzahl() && zeile < 0; ++z) {
            if (zKursliste->IstGruppe(z) && zKursliste->Zahl(z, KursgruppenlistenModell::Gruppe) == g)
                zeile = z;
        }
        if (!gruppe || zeile < 0)
            continue;
        // An open group shows its courses again with their new numbers.
        const bool offen = zKursliste->Aufgeklappt(zeile);
        if (offen)
            zKursliste->Zuklappen(zeile);
        const QStringList zellen = KursgruppenlistenModell::Gruppenzeile(*gruppe, g);
        for (const int spalte :
             {KursgruppenlistenModell::Name, KursgruppenlistenModell::Schueler, KursgruppenlistenModell::Bloecke})
            zKursliste->SetzeZelle(zeile, spalte, zellen.value(spalte));
        if (offen)
            zKursliste->Aufklappen(zeile);
    }
    if (neu) {
        UpdateUmwahlliste(false);
        SchuelerzahlEintragen();
    }
    zEintragen = vorher;
}

void BlockFenster::MKursgruppenAnAPOAnpassen()
{
    zSteuerung->zAlleBlockungen->KursgruppenAnAPOAnpassen();
    SeiteNachGruppenAnpassen();
}

// Without a current blocking there is nothing to show, and even the Umwahl list is left alone. On
// page 2 the row count has to be set before the columns are filled.
void BlockFenster::SeiteNachGruppenAnpassen()
{
    if (!zSteuerung->zBlockung)
        return;
    switch (e.Panel->SelectedPanelIndex()) {
    case 1: UpdateKurseTeilblockung(); break;
    case 2:
        BlockListeAnpassen();
        BlockdatenEintragen();
        break;
    case 3:
        UpdateVerteilenKurse();
        UpdateVerteilenZahlen();
        break;
    case 4: OrganisationsdatenEintragen(); break;
    default: break;
    }
    UpdateUmwahlliste(true);
}

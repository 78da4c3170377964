// The course tree of the web-platform pane: the current blocking of the
// chosen half-year as part-blockings, course groups and courses, the count of
// the courses the selection covers, and the half-year menu above it.

#include "ui/exchange/MarunDaten.h"

#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursauswahl.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "core/Dialoge.h"
#include "core/Menge.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "settings/ProgrammEinstellungen.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

// KurseEintragen fetches the blocking of zPortavoKurseSemester into zBlockung, and UpdateKurse
// builds one row per part-blocking from it; the group and course rows are added by
// LBKurse_RowExpanded when their parent opens. The columns after the text hold each row's address
// as numbers, and the other methods use them to find their way back into the blocking. After a
// change of half-year or blocking, KurseEintragen must run again, or the tree and the count still
// refer to the old one.
const QString MarunDaten::kKeineBlockung = QStringLiteral(
    "Es können keine Kurse ausgewählt werden, weil im gewählten Halbjahr keine aktuelle Blockung existiert.");

namespace
{
// An empty or non-numeric cell gives -1, which differs from the valid index 0.
qint64 Zahl(const QString& text)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? n : -1;
}

// Stops at HalbjahrMax(): with a maximum of 6, half-year 7 gives an empty text.
QString Kuerzel(qint64 halbjahr)
{
    const auto& apo = KUVRADaten::APODaten;
    return apo && halbjahr >= 1 && halbjahr <= apo->HalbjahrMax() ? apo->HalbjahrKuerzel(halbjahr) : QString();
}
} // namespace

// Reloading also returns the pane to exporting all courses, since the earlier selection no longer
// fits the new rows. Without a blocking the user is told, the tree is emptied and the export
// button is disabled.
void MarunDaten::KurseEintragen()
{
    zBlockung =
        KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->AktuelleBlockung(zPortavoKurseSemester) : nullptr;
    if (zBlockung) {
        UpdateKurse();
        CheckAlleKurse->setChecked(true);
        butPortavoKurslistenExport->setEnabled(true);
        return;
    }
    Dialoge::Meldung(kKeineBlockung);
    LBKurseInhalt->AllesLoeschen();
    butPortavoKurslistenExport->setEnabled(false);
}

// The rows are cleared before the blocking is checked, so a missing blocking leaves an empty tree
// and not the old one.
void MarunDaten::UpdateKurse()
{
    LBKurseInhalt->AllesLoeschen();
    if (!zBlockung)
        return;
    // TeilBlockungMax() is the highest index, not a count. A missing part-blocking still gets a
    // row with empty text, so that row p is part p when the rows are opened below.
    for (qint64 p = 0; p <= zBlockung->TeilBlockungMax(); ++p) {
        const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(p);
        const qint64 zeile = LBKurseInhalt->NeueZeile(
            {teil ? teil->Bezeichnung : QString(), QString::number(p), QStringLiteral("0")}, true);
        LBKurseInhalt->SetzeFett(zeile, SpalteText, true);
    }
    // From the last row up, so the rows not yet opened keep their numbers.
    for (qint64 p = zBlockung->TeilBlockungMax(); p >= 0; --p)
        LBKurseInhalt->Aufklappen(p);
    LBKurse->AuswahlAufheben();
}

// For subject "M", type "GK", course 2 and teacher "ABC" the text is "M GK 2 (ABC)", and without a
// teacher "M GK 2". A missing blocking, part or group gives an empty text; a missing course only
// drops the teacher.
QString MarunDaten::Kurstext(qint64 teil, qint64 gruppe, qint64 kurs) const
{
    const TeilblockungPtr t = zBlockung ? zBlockung->TeilBlockungZeigen(teil) : nullptr;
    const KursgruppePtr g = t ? t->KursgruppeZeigen(gruppe) : nullptr;
    if (!g)
        return {};
    QString text = g->Fach + u' ' + g->KursArt + u' ' + QString::number(kurs);
    const KursDatenPtr k = g->ZeigeKurs(kurs);
    const QString lehrer = k ? k->LiefereLehrerName() : QString();
    if (!lehrer.isEmpty())
        text += QStringLiteral(" (") + lehrer + u')';
    return text;
}

// Adds the children of a row as it opens: groups under a part-blocking, courses under a group. The
// part number is repeated in each row, so the parent row need not be searched for.
void MarunDaten::LBKurse_RowExpanded(qint64 zeile)
{
    const qint64 p = Zahl(LBKurseInhalt->Zelle(zeile, SpalteTeil));
    const TeilblockungPtr teil = zBlockung ? zBlockung->TeilBlockungZeigen(p) : nullptr;
    if (!teil)
        return;
    if (LBKurseInhalt->Zelle(zeile, SpalteEbene) == QLatin1String("0")) {
        qint64 anzahl = 0;
        for (qint64 g = 0; g <= teil->KursgruppenMax(); ++g) {
            const KursgruppePtr gruppe = teil->KursgruppeZeigen(g);
            // Missing groups are skipped, but the rows keep the real index: with groups 0 and 2
            // present and 1 missing, two rows carry 0 and 2, and the count is 2.
            if (!gruppe)
                continue;
            LBKurseInhalt->NeueZeile({gruppe->Fach + u' ' + gruppe->KursArt, QString::number(p), QStringLiteral("1"),
                                      QString::number(gruppe->Kurszahl()), QString::number(g)},
                                     true);
            ++anzahl;
        }
        LBKurseInhalt->SetzeZelle(zeile, SpalteAnzahl, QString::number(anzahl));
        return;
    }
    const qint64 g = Zahl(LBKurseInhalt->Zelle(zeile, SpalteGruppe));
    const KursgruppePtr gruppe = teil->KursgruppeZeigen(g);
    if (!gruppe)
        return;
    // Courses are numbered from 1, unlike parts and groups, which start at 0. The empty fourth
    // cell keeps the group and course numbers in their columns.
    for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
        LBKurseInhalt->NeueZeile({Kurstext(p, g, k), QString::number(p), QStringLiteral("2"), QString(),
                                  QString::number(g), QString::number(k)});
}

void MarunDaten::LBKurse_DoublePressed()
{
    const qint64 zeile = LBKurse->AusgewaehlteZeile();
    if (zeile >= 0 && LBKurseInhalt->Aufklappbar(zeile))
        LBKurseInhalt->Umklappen(zeile);
}

// Counts from the blocking and not from the rows, so groups that were never opened are included.
qint64 MarunDaten::ZaehleHierarchie0(qint64 teil) const
{
    const TeilblockungPtr t = zBlockung ? zBlockung->TeilBlockungZeigen(teil) : nullptr;
    qint64 summe = 0;
    for (qint64 g = 0; t && g <= t->KursgruppenMax(); ++g)
        summe += ZaehleHierarchie1(teil, g);
    return summe;
}

qint64 MarunDaten::ZaehleHierarchie1(qint64 teil, qint64 gruppe) const
{
    const TeilblockungPtr t = zBlockung ? zBlockung->TeilBlockungZeigen(teil) : nullptr;
    const KursgruppePtr g = t ? t->KursgruppeZeigen(gruppe) : nullptr;
    return g ? g->Kurszahl() : 0;
}

// Reads only the cells that the row's level fills. For a part-blocking, group and course are set
// to 0, because their empty cells would give -1.
Kursbaumzeile MarunDaten::Baumzeile(qint64 zeile) const
{
    Kursbaumzeile z;
    z.Ebene = Zahl(LBKurseInhalt->Zelle(zeile, SpalteEbene));
    z.Adresse.Teil = Zahl(LBKurseInhalt->Zelle(zeile, SpalteTeil));
    z.Adresse.Gruppe = z.Ebene >= 1 ? Zahl(LBKurseInhalt->Zelle(zeile, SpalteGruppe)) : 0;
    z.Adresse.Kurs = z.Ebene == 2 ? Zahl(LBKurseInhalt->Zelle(zeile, SpalteKurs)) : 0;
    return z;
}

// The selected rows may be of different levels; Kursauswahl turns them into courses, and the size
// of its result is the count. Without a blocking it is 0.
qint64 MarunDaten::AuswahlAuswerten() const
{
    if (!zBlockung)
        return 0;
    std::vector<Kursbaumzeile> zeilen;
    for (const qint64 zeile : LBKurse->AusgewaehlteZeilen())
        zeilen.push_back(Baumzeile(zeile));
    return qint64(Kursauswahl::GewaehlteKurse(*zBlockung, zeilen).size());
}

void MarunDaten::LBKurse_SelectionChanged()
{
    STcounter->setText(QString::number(AuswahlAuswerten()));
}

// While all courses are to go out, the selection has no meaning, so the list is disabled and the
// counter hidden. The selection itself is not cleared here.
void MarunDaten::CheckAlleKurse_ValueChanged()
{
    const bool alle = CheckAlleKurse->isChecked();
    LBKurse->setEnabled(!alle);
    STcounter->setVisible(!alle);
    StaticKurszahl->setVisible(!alle);
}

void MarunDaten::MBlockungGeaendert(const Menge& halbjahre)
{
    // Reloads only when the pane is showing and its own half-year is affected. Reloading discards
    // the selection, so unrelated changes must not cause it.
    if (aktpanel == Portavo && halbjahre.Enthalten(zPortavoKurseSemester))
        KurseEintragen();
}

void MarunDaten::MErlaubteFaecherGeaendert(const Menge& halbjahre)
{
    if (aktpanel == Portavo && halbjahre.Enthalten(zPortavoKurseSemester))
        KurseEintragen();
}

// Replaces the texts of the course rows in place instead of rebuilding the tree, which leaves open
// rows and the tick for all courses as they are. Part and group rows name no teacher and are
// passed over.
void MarunDaten::MKurslehrerGeaendert()
{
    if (aktpanel != Portavo)
        return;
    for (qint64 zeile = 0; zeile < LBKurseInhalt->Zeilenzahl(); ++zeile) {
        if (LBKurseInhalt->Zelle(zeile, SpalteEbene) != QLatin1String("2"))
            continue;
        LBKurseInhalt->SetzeZelle(zeile, SpalteText,
                                  Kurstext(Zahl(LBKurseInhalt->Zelle(zeile, SpalteTeil)),
                                           Zahl(LBKurseInhalt->Zelle(zeile, SpalteGruppe)),
                                           Zahl(LBKurseInhalt->Zelle(zeile, SpalteKurs))));
    }
}

void MarunDaten::MLehrergeaendert(const QString& /*alt*/, const QString& /*neu*/)
{
    // The old and new names are not needed, because Kurstext reads the teacher again from the
    // blocking.
    MKurslehrerGeaendert();
}

// Sets the menu, the button text and the half-year back to the current one. The tree is not
// touched, so KurseEintragen has to follow for it to match.
void MarunDaten::BevPortavoExportKurslisten_Opening()
{
    QMenu* menue = BevPortavoExportKurslisten->menu();
    menue->clear();
    const qint64 aktuell = KUVRADaten::AktuellesHalbjahr();
    const qint64 max = KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrMax() : 0;
    for (qint64 i = 1; i <= max; ++i) {
        QAction* eintrag = menue->addAction(QStringLiteral("Kurslisten ") + Kuerzel(i));
        eintrag->setCheckable(true);
        eintrag->setChecked(i == aktuell);
    }
    zPortavoKurseSemester = aktuell;
    BevPortavoExportKurslisten->setText(QStringLiteral("Kurslisten ") + Kuerzel(aktuell));
}

// The chosen half-year is loaded first, and only then does the user decide whether it may differ
// from the current one. Entry j stands for half-year j + 1, so the position gives the number.
void MarunDaten::BevPortavoExportKurslisten_MenuSelected(QAction* item)
{
    if (!item)
        return;
    QMenu* menue = BevPortavoExportKurslisten->menu();
    const QList<QAction*> eintraege = menue->actions();
    const QString text = item->text();
    if (text != BevPortavoExportKurslisten->text()) {
        for (qint64 j = 0; j < eintraege.size(); ++j) {
            const bool gewaehlt = eintraege.at(j)->text() == text;
            eintraege.at(j)->setChecked(gewaehlt);
            if (gewaehlt)
                zPortavoKurseSemester = j + 1;
        }
        BevPortavoExportKurslisten->setText(text);
        KurseEintragen();
    } else {
        // The menu's own check mark flipped with the click; keep it on.
        item->setChecked(true);
    }
    // Placed after both branches, so choosing the same other half-year again repeats the question.
    const qint64 aktuell = KUVRADaten::AktuellesHalbjahr();
    if (zPortavoKurseSemester == aktuell)
        return;
    const auto& abschnitte = KUVRADaten::EinstellungProgramm->Lernabschnitte;
    // The list is indexed by half-year: 4 needs at least five entries. Otherwise the question is
    // shown without a designation.
    const LernabschnittPtr abschnitt =
        aktuell >= 1 && aktuell < qint64(abschnitte.size()) ? abschnitte.at(size_t(aktuell)) : nullptr;
    const bool nein = Modales::NeinJa(
        QStringLiteral("Lernabschnitt"),
        QStringLiteral("Sollen die ausgewählten Kurse aus ") + Kuerzel(zPortavoKurseSemester) +
            QStringLiteral(" in den Lernabschnitt ") + (abschnitt ? abschnitt->Bezeichnung : QString()) +
            QStringLiteral(" exportiert werden?"),
        QStringLiteral("Diese Warnung erscheint, weil die Kurslisten nicht zum aktuellen Halbjahr gehören und die "
                       "Kurse immer in den aktuellen Lernabschnitt exportiert werden."));
    // True from NeinJa means the user declined, and the code below returns to the current
    // half-year; false keeps the choice.
    if (!nein)
        return;
    zPortavoKurseSemester = aktuell;
    BevPortavoExportKurslisten->setText(QStringLiteral("Kurslisten ") + Kuerzel(aktuell));
    // Number, button text and marks go back together before the tree is reloaded, so that all four
    // again show the same half-year.
    for (qint64 j = 0; j < eintraege.size(); ++j)
        eintraege.at(j)->setChecked(j + 1 == aktuell);
    KurseEintragen();
}

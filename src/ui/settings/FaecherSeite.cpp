/*
 * Shows the rule data's subject offer as two check lists and turns the boxes back into a
 * Fachangebot for saving. Init calls Fuellen, which rebuilds the rows; clicks then change only the
 * list contents and report to the window, until Speichern collects the boxes through Angebot. In
 * the subject list, columns 0 and 1 hold abbreviation and name and column k + 1 holds half-year k;
 * in the language list, column 2 holds the only box. The subject content exists only after the
 * first Fuellen, so Init has to run before its rows are read.
 */
#include "ui/settings/FaecherSeite.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/settings/VorgabenProgramm.h"

namespace
{
// Covers the column widths set in Fuellen, 40 + 150 + 6 * 45 = 460, with 15 to spare.
constexpr int kBreite = 475;
constexpr int kHalbjahrBreite = 45;
constexpr int kHalbjahre = 6; // the columns the design provides

ListenSpalte Spalte(const QString& ueberschrift, bool ankreuzen, Qt::Alignment ausrichtung)
{
    ListenSpalte s;
    s.Ueberschrift = ueberschrift;
    s.Ausrichtung = ausrichtung | Qt::AlignVCenter;
    s.Typ = ankreuzen ? ListenSpalte::Art::Ankreuzfeld : ListenSpalte::Art::Text;
    return s;
}

void Gestalten(Listenfeld* liste)
{
    liste->SetzeUeberschriftZeigen(true);
    liste->SetzeGitter(true, true);
    liste->SetzeZeilenhoehe(18);
    liste->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
} // namespace

FaecherSeite::FaecherSeite(VorgabenProgramm& fenster, QWidget* parent)
    : VorgabenSeite(fenster, parent)
{
    FaecherListe = Platz(new Listenfeld(this), "FaecherListe", {20, 20, kBreite, 366});
    Gestalten(FaecherListe);
    FaecherListe->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Sprachenliste = Platz(new Listenfeld(this), "Sprachenliste", {510, 20, 235, 366});
    Gestalten(Sprachenliste);
    Sprachenliste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const Qt::Alignment rechts = Qt::AlignRight;
    SprachenInhalt = new Listeninhalt({Spalte(QStringLiteral(" "), false, rechts),
                                       Spalte(QStringLiteral("Fremdsprachen"), false, rechts),
                                       Spalte(QStringLiteral("Sek I"), true, Qt::AlignHCenter)},
                                      Sprachenliste);
    Sprachenliste->SetzeModell(SprachenInhalt);
    Sprachenliste->SetzeSpaltenbreiten(QStringLiteral("30,160,45"));

    zFaecherHaken.Gedrueckt = [this](qint64 zeile, qint64 spalte) { return FaecherListe_CellPressed(zeile, spalte); };
    zSprachenHaken.Gedrueckt = [this](qint64 zeile, qint64 spalte) { return Sprachenliste_CellPressed(zeile, spalte); };
    FaecherListe->SetzeZeichner(&zFaecherHaken);
    Sprachenliste->SetzeZeichner(&zSprachenHaken);
    connect(FaecherListe, &Listenfeld::ZelleBearbeitet, this, [this](qint64, qint64 spalte) { CellAction(spalte); });
    connect(Sprachenliste, &Listenfeld::ZelleBearbeitet, this, [this](qint64, qint64 spalte) { CellAction(spalte); });
    setTabOrder(FaecherListe, Sprachenliste);
}

// Limited to the six columns of the list. Without rule data it is 0, so loops up to it do nothing.
qint64 FaecherSeite::HalbjahrMax() const
{
    const auto& apo = KUVRADaten::APODaten;
    return apo ? qMin<qint64>(apo->HalbjahrMax(), kHalbjahre) : 0;
}

void FaecherSeite::Init()
{
    Fenster.SpeicherbildSetzen("ToolFaecherSichern");
    Fenster.ToolbarToggle(QStringLiteral("ToolItemFach"));
    Fuellen();
}

void FaecherSeite::Fuellen()
{
    // Stays raised while the lists are filled and is lowered only after NichtGeaendert has reset
    // the changed state.
    Fenster.zEintragen = true;
    const auto& apo = KUVRADaten::APODaten;
    // With four half-years the list becomes 475 - 2 * 45 = 385 wide.
    const qint64 n = HalbjahrMax();
    // Measured from the design's width, so showing the pane again does not
    // narrow the list further.
    FaecherListe->resize(kBreite - int(kHalbjahre - n) * kHalbjahrBreite, FaecherListe->height());

    QList<ListenSpalte> spalten = {Spalte(QStringLiteral(" "), false, Qt::AlignRight),
                                   Spalte(QStringLiteral("Fachangebot der Schule"), false, Qt::AlignRight)};
    for (qint64 k = 1; k <= kHalbjahre; ++k) {
        // Unused columns stay as blank text columns without boxes, so the column count still fits
        // the eight widths set below.
        const bool benutzt = k <= n;
        spalten.append(Spalte(benutzt ? apo->HalbjahrKuerzel(k) : QStringLiteral(" "), benutzt, Qt::AlignHCenter));
    }
    // The old content is deleted only once the list has the new one, so the list is not left with
    // a deleted model. On the first call alt is null and the delete does nothing.
    auto* alt = FaecherInhalt;
    FaecherInhalt = new Listeninhalt(spalten, FaecherListe);
    FaecherListe->SetzeModell(FaecherInhalt);
    FaecherListe->SetzeSpaltenbreiten(QStringLiteral("40,150,45,45,45,45,45,45"));
    delete alt;

    SprachenInhalt->AllesLoeschen();
    if (apo) {
        for (qint64 i = 0; i <= apo->FaecherMax(); ++i) {
            const auto fach = apo->FachZeigen(i);
            if (!fach)
                continue;
            const qint64 zeile = FaecherInhalt->NeueZeile({fach->Kuerzel, fach->Bezeichnung});
            for (qint64 k = 1; k <= n; ++k)
                FaecherInhalt->SetzeAngekreuzt(zeile, k + 1, apo->FachHalbjahrMoeglich(k, fach->Kuerzel));
            // A foreign language gets a row in both lists; its box in the second one stands for
            // half-year 0.
            if (apo->FachIstFremdsprache(fach->Kuerzel)) {
                const qint64 sprache = SprachenInhalt->NeueZeile({fach->Kuerzel, fach->Bezeichnung});
                SprachenInhalt->SetzeAngekreuzt(sprache, 2, apo->FachHalbjahrMoeglich(0, fach->Kuerzel));
            }
        }
    }
    Fenster.NichtGeaendert();
    Fenster.zEintragen = false;
}

// With no half-years the loop does not run and the answer is true.
bool FaecherSeite::alleAn(qint64 zeile) const
{
    for (qint64 k = 1; k <= HalbjahrMax(); ++k) {
        if (!FaecherInhalt->Angekreuzt(zeile, k + 1))
            return false;
    }
    return true;
}

// A partly checked row is filled first and only a full one is emptied: on, off, on becomes all on,
// and the next press turns all off. A press on a box column returns false and changes nothing
// here.
bool FaecherSeite::FaecherListe_CellPressed(qint64 zeile, qint64 spalte)
{
    if (spalte > 1)
        return false;
    // The abbreviation or the name switches the whole row.
    const bool an = !alleAn(zeile);
    for (qint64 k = 1; k <= HalbjahrMax(); ++k)
        FaecherInhalt->SetzeAngekreuzt(zeile, k + 1, an);
    Fenster.Geaendert();
    return true;
}

// A press on the abbreviation or the name flips the single box of the row; a press on the box
// column changes nothing here.
bool FaecherSeite::Sprachenliste_CellPressed(qint64 zeile, qint64 spalte)
{
    if (spalte > 1)
        return false;
    SprachenInhalt->SetzeAngekreuzt(zeile, 2, !SprachenInhalt->Angekreuzt(zeile, 2));
    Fenster.Geaendert();
    return true;
}

// The two press handlers report their own changes; this one covers the edits a list signals for
// its box columns.
void FaecherSeite::CellAction(qint64 spalte)
{
    if (spalte > 1)
        Fenster.Geaendert();
}

Fachangebot FaecherSeite::Angebot() const
{
    Fachangebot f;
    // A half-year with no checked box still adds its empty set, so that half-year k stays at index
    // k - 1.
    for (qint64 k = 1; k <= HalbjahrMax(); ++k) {
        Menge satz;
        for (qint64 zeile = 0; zeile < FaecherInhalt->Zeilenzahl(); ++zeile) {
            if (FaecherInhalt->Angekreuzt(zeile, k + 1))
                satz.Einfuegen(FaecherInhalt->Zelle(zeile, 0));
        }
        f.Halbjahre.append(satz);
    }
    // The list shows the languages that can be continued; a lower-stage
    // entry it does not show cannot have been unchecked and stays.
    Menge gezeigt;
    for (qint64 zeile = 0; zeile < SprachenInhalt->Zeilenzahl(); ++zeile) {
        gezeigt.Einfuegen(SprachenInhalt->Zelle(zeile, 0));
        if (SprachenInhalt->Angekreuzt(zeile, 2))
            f.Sprachen.Einfuegen(SprachenInhalt->Zelle(zeile, 0));
    }
    const auto& apo = KUVRADaten::APODaten;
    const auto sek = apo ? apo->HalbjahrZeigen(0) : nullptr;
    if (sek && sek->erlaubteFaecher) {
        // Menge numbers its elements from 1 to Anzahl, unlike the rows above, which start at 0.
        for (qint64 i = 1; i <= sek->erlaubteFaecher->Anzahl(); ++i) {
            const QString sprache = sek->erlaubteFaecher->Element(i);
            if (!gezeigt.Enthalten(sprache))
                f.Sprachen.Einfuegen(sprache);
        }
    }
    return f;
}

bool FaecherSeite::Speichern(bool fragen)
{
    // With nothing changed or no rule data there is nothing to write, and the result is true
    // without a question.
    if (!Fenster.zGeaendert || !KUVRADaten::APODaten)
        return true;
    // A refused edit leaves the lists: they show the stored offer again, as
    // the greyed "Speichern" says.
    return Gesichert(Angebot().Speichern(*KUVRADaten::APODaten, fragen), [this] { Fuellen(); });
}

// The converter page of the general export window: the working copy of the
// document's export converters, the rows table of the shown converter and
// the write-back.

#include "ui/exchange/AllgemeinExport.h"

#include "core/Dialoge.h"
#include "core/Modales.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ListenZeichner.h"
#include "ui/core/ListenModell.h"
#include "ui/exchange/Filtertabellenmodell.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

// Binds the converter list and the rows table to the working copy zFilter, so edits stay out of
// the document until FilterSpeichern writes them back. A new selection passes through
// zFilter.Auswahl to TabelleAnzeigen; the buttons change zFilter first, then redraw and call
// GeaendertFilter. While zEintragen is set, the list's selection and text signals are ignored.
// FilterVerbinden must come first, because it creates the list content and the painters;
// FilterAbbauen removes the painters.
void AllgemeinExport::FilterVerbinden()
{
    zKonverterInhalt = new Listeninhalt(
        {ListenSpalte {QString(), false, Qt::AlignLeft | Qt::AlignVCenter, ListenSpalte::Art::Bearbeitbar}},
        ListBoxKonverter);
    ListBoxKonverter->SetzeModell(zKonverterInhalt);
    ListBoxKonverter->SetzeSpaltenbreiten(QStringLiteral("200"));
    zKonverterzeichner = new Konverterzeichner();
    ListBoxKonverter->SetzeZeichner(zKonverterzeichner);
    connect(ListBoxKonverter, &Listenfeld::AuswahlGeaendert, this, [this] {
        if (zEintragen)
            return;
        zFilter.Auswahl(ListBoxKonverter->AusgewaehlteZeile());
        TabelleAnzeigen();
    });
    // The edited text already stands in the list content; only here does it reach the converter in
    // zFilter.
    connect(ListBoxKonverter, &Listenfeld::ZelleBearbeitet, this, [this](qint64 zeile, qint64) {
        zFilter.Umbenennen(zeile, zKonverterInhalt->Zelle(zeile, 0));
        ToolbarAnpassen();
    });
    connect(ListBoxKonverter, &Listenfeld::ZellTextGeaendert, this, [this] {
        if (!zEintragen)
            GeaendertFilter();
    });
    connect(BevelFilterNeu, &QPushButton::clicked, this, &AllgemeinExport::FilterNeu);
    connect(BevelFilterKopie, &QPushButton::clicked, this, &AllgemeinExport::FilterKopie);
    connect(BevelFilterLoeschen, &QPushButton::clicked, this, &AllgemeinExport::FilterLoeschen);
    connect(BevelPlus, &QPushButton::clicked, this, &AllgemeinExport::FilterPlus);
    connect(BevelMinus, &QPushButton::clicked, this, &AllgemeinExport::FilterMinus);

    zTabellenzeichner = new Filtertabellenzeichner(zFilter, *ListboxTabelle, false);
    ListboxTabelle->SetzeZeichner(zTabellenzeichner);
    Filtertabellenzeichner::TabelleEinrichten(*ListboxTabelle);
    connect(ListboxTabelle, &Listenfeld::ZelleBearbeitet, this, [this](qint64 zeile, qint64 spalte) {
        // The row is appended inside ZeilenEinfuegen, so model and data grow together.
        // Zeilenzahl() is read before that: with 5 rows the new one goes in at index 5.
        if (zFilter.NeueZeileNoetig(zeile, spalte))
            zTabelleInhalt->ZeilenEinfuegen(zFilter.Zeilenzahl(), 1, [this] { zFilter.EintragszeileAnhaengen(); });
    });
    TabelleAnzeigen();
}

void AllgemeinExport::FilterAbbauen()
{
    // Both views must let go of their painters before these are deleted, or they would draw
    // through dangling pointers.
    ListBoxKonverter->SetzeZeichner(nullptr);
    ListboxTabelle->SetzeZeichner(nullptr);
    delete zKonverterzeichner;
    delete zTabellenzeichner;
    zKonverterzeichner = nullptr;
    zTabellenzeichner = nullptr;
}

// Unsaved edits are dropped without a question; a caller that wants to keep them runs
// FilterSpeichern first.
void AllgemeinExport::InitFilter()
{
    zFilter.InitFilter();
    zFilterGeaendert = false;
    FilterAnzeigen(-1);
    ToolbarAnpassen();
}

bool AllgemeinExport::FilterSpeichern(bool fragen)
{
    if (!zFilterGeaendert)
        return true;
    // Without a question the answer counts as "Ja", so the changes are written.
    const DialogKnopf antwort = fragen
        ? Modales::JaNeinAbbrechen(QStringLiteral("Filter speichern?"),
                                   QStringLiteral("Sollen die Änderungen der Filter gespeichert werden?"), QString())
        : DialogKnopf::Standard;
    if (antwort == DialogKnopf::Abbrechen)
        return false;
    if (antwort == DialogKnopf::Standard) {
        zFilter.Speichern();
        // The schema's converter columns now read other converters.
        zGeaendert = true;
    } else {
        zFilter.Verwerfen();
    }
    ToolbarAnpassen();
    return true;
}

void AllgemeinExport::MExportFilterImportiert()
{
    // On the other pages an import leaves the working copy as it is.
    if (PagePanelListen->currentIndex() == 3)
        InitFilter();
}

void AllgemeinExport::FilterNeu()
{
    // Neu returns the row of the new converter, which the refilled list then selects.
    FilterAnzeigen(zFilter.Neu());
    GeaendertFilter();
}

void AllgemeinExport::FilterKopie()
{
    const qint64 zeile = zFilter.Kopie(ListBoxKonverter->AusgewaehlteZeile());
    // A negative row means nothing was copied, so neither the list nor the change flag is touched.
    if (zeile < 0)
        return;
    FilterAnzeigen(zeile);
    GeaendertFilter();
}

void AllgemeinExport::FilterLoeschen()
{
    zFilter.Loeschen(ListBoxKonverter->AusgewaehlteZeile());
    FilterAnzeigen(-1);
    GeaendertFilter();
}

void AllgemeinExport::FilterPlus()
{
    if (!zFilter.PlusMoeglich())
        return;
    // Plus fails when the table has no room for another column; the message appears and nothing is
    // marked as changed.
    if (!zFilter.Plus()) {
        Dialoge::Meldung(ImportFilter::KeinPlatzFuerSpalte());
        return;
    }
    TabelleAnzeigen();
    GeaendertFilter();
}

void AllgemeinExport::FilterMinus()
{
    if (!zFilter.MinusMoeglich())
        return;
    zFilter.Minus();
    TabelleAnzeigen();
    GeaendertFilter();
}

void AllgemeinExport::FilterAnzeigen(qint64 auswahl)
{
    // The old value is put back rather than false, so a call made during an outer filling does not
    // end that one's protection.
    const bool vorher = zEintragen;
    zEintragen = true;
    KonverterlisteAnzeigen(*zKonverterInhalt, *ListBoxKonverter, zFilter, auswahl);
    zEintragen = vorher;
    // The selection handler was muted during the refill, so the table has to be refreshed here.
    TabelleAnzeigen();
}

void AllgemeinExport::TabelleAnzeigen()
{
    // The model in use may change here, so the returned pointer must be kept: the row insertion in
    // FilterVerbinden reads it at each call.
    zTabelleInhalt =
        Filtertabellenmodell::Anzeigen(*ListboxTabelle, zTabelleInhalt, zFilter, [this] { GeaendertFilter(); });
    BevelPlus->setEnabled(zFilter.PlusMoeglich());
    BevelMinus->setEnabled(zFilter.MinusMoeglich());
}


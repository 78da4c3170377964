/*
 * Connects the import window's filter editor: a list of converters and the table of rows for the
 * selected one, both backed by zFilter. FilterVerbinden sets up models, painters and signal
 * handlers, and FilterAbbauen takes the painters away again. Edits go into zFilter, are shown
 * through FilterAnzeigen or TabelleAnzeigen, and are noted in zFilterGeaendert. FilterSpeichern
 * looks at that flag and stores or discards them.
 */
#include "ui/exchange/SchuelerImport.h"

#include "core/Dialoge.h"
#include "core/Modales.h"
#include "ui/core/ListenDelegate.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ListenModell.h"
#include "ui/exchange/Filtertabellenmodell.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

void SchuelerImport::FilterVerbinden()
{
    // The converter list: one column, edited in place.
    ListenModell* alt = ListBoxKonverter->Modell();
    zKonverterInhalt = new Listeninhalt(
        {ListenSpalte {QString(), false, Qt::AlignLeft | Qt::AlignVCenter, ListenSpalte::Art::Bearbeitbar}},
        ListBoxKonverter);
    ListBoxKonverter->SetzeModell(zKonverterInhalt);
    // The old model goes only after the list has its new one, so the list never points at a
    // deleted model.
    delete alt;
    zKonverterzeichner = new Konverterzeichner();
    ListBoxKonverter->SetzeZeichner(zKonverterzeichner);
    connect(ListBoxKonverter, &Listenfeld::AuswahlGeaendert, this, [this] {
        // FilterAnzeigen sets zEintragen while it refills the list; selection changes from that
        // refill must not switch the filter.
        if (zEintragen)
            return;
        zFilter.Auswahl(ListBoxKonverter->AusgewaehlteZeile());
        TabelleAnzeigen();
    });
    connect(ListBoxKonverter, &Listenfeld::ZelleBearbeitet, this, [this](qint64 zeile, qint64) {
        const bool vorher = zFilterGeaendert;
        zFilter.Umbenennen(zeile, zKonverterInhalt->Zelle(zeile, 0));
        if (zFilterGeaendert != vorher)
            ToolbarAnpassen();
    });
    connect(ListBoxKonverter, &Listenfeld::ZellTextGeaendert, this, [this] {
        if (!zEintragen)
            GeaendertFilter();
    });
    connect(BevelFilterNeu, &QPushButton::clicked, this, [this] {
        FilterAnzeigen(zFilter.Neu());
        GeaendertFilter();
    });
    connect(BevelFilterKopie, &QPushButton::clicked, this, [this] {
        // A negative row means nothing was copied, so neither the display nor the changed flag is
        // touched.
        const qint64 zeile = zFilter.Kopie(ListBoxKonverter->AusgewaehlteZeile());
        if (zeile < 0)
            return;
        FilterAnzeigen(zeile);
        GeaendertFilter();
    });
    connect(BevelFilterLoeschen, &QPushButton::clicked, this, [this] {
        zFilter.Loeschen(ListBoxKonverter->AusgewaehlteZeile());
        FilterAnzeigen(-1);
        GeaendertFilter();
    });

    // The rows table.
    zTabellenzeichner = new Filtertabellenzeichner(zFilter, *ListboxTabelle, true);
    ListboxTabelle->SetzeZeichner(zTabellenzeichner);
    Filtertabellenzeichner::TabelleEinrichten(*ListboxTabelle);
    connect(ListboxTabelle, &Listenfeld::ZelleBearbeitet, this, [this](qint64 zeile, qint64 spalte) {
        // The position is read before the callback appends: with 3 rows the new one is announced
        // at index 3.
        if (zFilter.NeueZeileNoetig(zeile, spalte))
            zTabelleInhalt->ZeilenEinfuegen(zFilter.Zeilenzahl(), 1, [this] { zFilter.EintragszeileAnhaengen(); });
    });
    connect(BevelPlus, &QPushButton::clicked, this, [this] {
        if (!zFilter.Plus()) {
            Dialoge::Meldung(ImportFilter::KeinPlatzFuerSpalte());
            return;
        }
        TabelleAnzeigen();
        GeaendertFilter();
    });
    connect(BevelMinus, &QPushButton::clicked, this, [this] {
        if (!zFilter.MinusMoeglich())
            return;
        zFilter.Minus();
        TabelleAnzeigen();
        GeaendertFilter();
    });
    TabelleAnzeigen();
}

void SchuelerImport::FilterAbbauen()
{
    // The painters are detached before they are deleted, because the lists outlive this call.
    ListBoxKonverter->SetzeZeichner(nullptr);
    ListboxTabelle->SetzeZeichner(nullptr);
    delete zKonverterzeichner;
    delete zTabellenzeichner;
}

void SchuelerImport::FilterAnzeigen(qint64 auswahl)
{
    zEintragen = true;
    KonverterlisteAnzeigen(*zKonverterInhalt, *ListBoxKonverter, zFilter, auswahl);
    zEintragen = false;
    TabelleAnzeigen();
}

void SchuelerImport::TabelleAnzeigen()
{
    // The call gets the old model and returns the one to use from now on, so the member must take
    // the result.
    zTabelleInhalt =
        Filtertabellenmodell::Anzeigen(*ListboxTabelle, zTabelleInhalt, zFilter, [this] { GeaendertFilter(); });
    BevelPlus->setEnabled(zFilter.PlusMoeglich());
    BevelMinus->setEnabled(zFilter.MinusMoeglich());
}

void SchuelerImport::GeaendertFilter()
{
    zFilterGeaendert = true;
    ToolbarAnpassen();
}

void SchuelerImport::InitFilter()
{
    zFilter.InitFilter();
    FilterAnzeigen(-1);
}

// Returns false only when the user cancels; unchanged, stored and discarded filters all give true,
// so the caller may go on.
bool SchuelerImport::FilterSpeichern(bool fragen)
{
    if (!zFilterGeaendert)
        return true;
    // Without a question the answer is preset to Standard, which leads straight to storing.
    const DialogKnopf antwort = fragen
        ? Modales::JaNeinAbbrechen(QStringLiteral("Filter speichern?"),
                                   QStringLiteral("Sollen die Änderungen der Filter gespeichert werden?"), QString())
        : DialogKnopf::Standard;
    if (antwort == DialogKnopf::Abbrechen)
        return false;
    if (antwort == DialogKnopf::Standard) {
        zFilter.Speichern();
        // The grid's converter columns apply the stored converters.
        zImport.AnzeigenAktualisieren();
        ZieleAnzeigen();
    } else {
        zFilter.Verwerfen();
    }
    ToolbarAnpassen();
    return true;
}

void SchuelerImport::MImportFilterImportiert()
{
    // Imported filters are loaded here only while the filter tool is checked; otherwise zFilter
    // stays as it is.
    if (zToolFilter->isChecked())
        InitFilter();
}

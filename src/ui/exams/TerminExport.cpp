/*
 * Lets the user edit start, end, duration and room of the exams of a plan in a table and writes
 * them back on saving. Rows carry no link to their exam: filling, painting and saving each walk
 * the blocks and their courses in the same order and count along, so that order must not change
 * while the window is open. Typing marks the window as changed and remembers the cell, and once
 * the editor closes CellAction derives duration or end from it. The plan itself stays untouched
 * until Speichern has checked the times and calls DatenSichern.
 */
#include "ui/exams/TerminExport.h"

#include "core/Dialoge.h"
#include "core/HilfsmittelDatum.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "exams/Klausurkurs.h"
#include "settings/ProgrammEinstellungen.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/Fensterabbau.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/exams/Klausursteuerung.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace
{

// A "Dauer" text as whole minutes; anything that is no whole number is 0.
qint64 Minuten(const QString& text)
{
    // Blanks around the number are allowed, but units are not: " 90 " gives 90, "90 min" gives 0.
    bool ok = false;
    const qint64 wert = text.trimmed().toLongLong(&ok);
    return ok ? wert : 0;
}

// The lesson time of the settings, empty where there is none.
QString Stundenzeit(bool beginn, qint64 stunde)
{
    // The lesson number is used directly as the list index, so a negative one, or one at or past
    // the list's end, yields an empty time.
    const auto& e = KUVRADaten::EinstellungProgramm;
    if (!e || stunde < 0)
        return {};
    const auto& liste = beginn ? e->PlanVon : e->PlanBis;
    return stunde < qint64(liste.size()) ? liste[size_t(stunde)] : QString();
}
} // namespace

TerminExport::TerminExport(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Detailplanung"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setModal(true);
    auto* reihe = new QVBoxLayout(this);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(0);
    // Has to come before NichtGeaendert below, which switches off the save action created here.
    ToolbarInit();
    reihe->addWidget(ToolbarWerkzeuge);

    QList<ListenSpalte> spalten;
    const QStringList koepfe = {QStringLiteral("Datum"),       QStringLiteral("von"),   QStringLiteral("bis"),
                                QStringLiteral("Bezeichnung"), QStringLiteral("Dauer"), QStringLiteral("Raum")};
    for (int c = 0; c < koepfe.size(); ++c) {
        ListenSpalte s;
        s.Ueberschrift = koepfe[c];
        s.Ausrichtung = (c == SpalteBezeichnung ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        s.Typ = Bearbeitbar(c) ? ListenSpalte::Art::Bearbeitbar : ListenSpalte::Art::Text;
        spalten.append(s);
    }
    ListBoxTermine = new Listenfeld(this);
    ListBoxTermine->setObjectName(QStringLiteral("ListBoxTermine"));
    zInhalt = new Listeninhalt(spalten, ListBoxTermine);
    ListBoxTermine->SetzeModell(zInhalt);
    ListBoxTermine->SetzeZeichner(this);
    ListBoxTermine->SetzeUeberschriftZeigen(true);
    ListBoxTermine->SetzeGitter(true, true);
    ListBoxTermine->SetzeZeilenhoehe(24);
    ListBoxTermine->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    ListBoxTermine->SetzeSpaltenbreiten(QStringLiteral("80,60,60,*,60,100"));
    ListBoxTermine->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListBoxTermine->horizontalHeader()->setSectionsClickable(false);
    ListBoxTermine->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxTermine->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBoxTermine->setDragEnabled(false);
    // Sorting would break the link between row number and exam on which painting and saving rely.
    ListBoxTermine->setSortingEnabled(false);
    reihe->addWidget(ListBoxTermine);

    // Only remembers which cell was typed in. The other cells are derived later in CellAction,
    // when the editor is done, so that half-typed times are not calculated with.
    connect(ListBoxTermine, &Listenfeld::ZellTextGeaendert, this, [this](qint64 zeile, qint64 spalte) {
        zGetippt = {zeile, spalte};
        Geaendert();
    });
    connect(ListBoxTermine, &Listenfeld::ZelleBearbeitet, this, &TerminExport::CellAction);
    // Nothing of the table can be copied.
    Menuebefehle::BindeMenueEreignis(this, [] { Menuebefehle::Freigeben(QStringLiteral("EditCopy"), false); });

    setFixedWidth(kBreite);
    setMinimumHeight(100);
    setMaximumHeight(32000);
    resize(kBreite, kHoehe + ToolbarWerkzeuge->sizeHint().height());
    // Column 0 is the date, which is not checked as a time, so the first press on a cell always
    // passes the check of the previous one.
    zAktZeile = 0;
    zAktSpalte = 0;
    NichtGeaendert();
    Nachrichtenzentrum::Anmelden(this);
}

TerminExport::~TerminExport()
{
    Fensterabbau::FokusAbgeben(this);
    Nachrichtenzentrum::Abmelden(this);
}

void TerminExport::ToolbarInit()
{
    ToolbarWerkzeuge = new ToolbarVorlage(this);
    ToolbarWerkzeuge->setObjectName(QStringLiteral("ToolbarWerkzeuge"));
    ToolbarWerkzeuge->setMovable(false);
    zToolSpeichern = new QAction(QStringLiteral("Speichern"), ToolbarWerkzeuge);
    zToolSpeichern->setObjectName(QStringLiteral("ToolItemSpeichern"));
    zToolSpeichern->setIcon(QIcon(Bildressourcen::Bild(QStringLiteral("ToolSichern.png"))));
    ToolbarWerkzeuge->VorHilfeEinfuegen({zToolSpeichern, ToolbarWerkzeuge->Dehnung()});
    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, [this](QAction* item) {
        if (item == zToolSpeichern)
            Speichern();
    });
}

void TerminExport::FensterNachVorne()
{
    raise();
    activateWindow();
}

// A forced close drops the change flag first, so reject does not ask. Otherwise the user may
// refuse, and the result tells the caller whether the window is really gone.
bool TerminExport::FensterSchliessen(bool erzwingen)
{
    if (erzwingen)
        NichtGeaendert();
    reject();
    return !isVisible();
}

void TerminExport::Geaendert()
{
    zGeaendert = true;
    zToolSpeichern->setEnabled(true);
}

// Clears only the flag and the save action; the cells keep their text. Both callers after
// construction use it to let the window close without a question.
void TerminExport::NichtGeaendert()
{
    zGeaendert = false;
    zToolSpeichern->setEnabled(false);
}

bool TerminExport::Bearbeitbar(qint64 spalte)
{
    return spalte == SpalteVon || spalte == SpalteBis || spalte == SpalteDauer || spalte == SpalteRaum;
}

// --- Filling ---

void TerminExport::ZeigeKlausurPlanung(const KlausurplanungPtr& plan)
{
    // The table must be filled first, because exec returns only when the window is closed.
    Fuellen(plan);
    exec();
}

void TerminExport::Fuellen(const KlausurplanungPtr& plan)
{
    zKlausurplanung = plan;
    if (!plan)
        return;
    setWindowTitle(plan->VollstaendigeBezeichnung());
    if (FensterIndex >= 0)
        Nachrichtenzentrum::FensterTitelAendern(FensterIndex);
    zInhalt->Neuaufbau([&] {
        zInhalt->AllesLoeschen();
        // The Max functions give the last index, hence the "<=". Each course gets one row, also in
        // an undated block, where only the date stays empty. With blocks of 2 and 3 courses, the
        // first course of the second block is row 2.
        for (qint64 i = 0; i <= plan->MaxKlausurblock(); ++i) {
            const Klausurblock& block = *plan->ZeigeKlausurBlock(i);
            const QString datum =
                block.Termin->Gesetzt ? Hilfsmittel::ErzeugeStringAusDateTime(block.Termin->Datum) : QString();
            for (qint64 j = 0; j <= block.MaxKurse(); ++j) {
                const Klausurkurs& kurs = *block.Zeigen(j);
                zInhalt->NeueZeile(
                    {datum, kurs.KlausurVon, kurs.KlausurBis, kurs.Summary, QString::number(kurs.Dauer), kurs.Raum});
            }
        }
    });
}

// Fills gaps only: a start or end that already has text in the table is kept, an empty one is
// taken from the plan.
void TerminExport::ZeigeKlausurPlanung()
{
    if (!zKlausurplanung)
        return;
    qint64 zeile = 0;
    for (qint64 i = 0; i <= zKlausurplanung->MaxKlausurblock(); ++i) {
        const Klausurblock& block = *zKlausurplanung->ZeigeKlausurBlock(i);
        if (!block.Termin->Gesetzt) {
            // Skipped blocks still occupy rows. Without this step the times of the following
            // blocks would land in the wrong rows.
            zeile += block.Anzahl();
            continue;
        }
        for (qint64 j = 0; j <= block.MaxKurse(); ++j, ++zeile) {
            const Klausurkurs& kurs = *block.Zeigen(j);
            if (zInhalt->Zelle(zeile, SpalteVon).isEmpty())
                zInhalt->SetzeZelle(zeile, SpalteVon, kurs.KlausurVon);
            if (zInhalt->Zelle(zeile, SpalteBis).isEmpty())
                zInhalt->SetzeZelle(zeile, SpalteBis, kurs.KlausurBis);
        }
    }
}

// --- Time entries ---

bool TerminExport::ZeitKorrekt(const QString& zeit)
{
    return Hilfsmittel::ZeitKorrekt(zeit);
}

// While a cell is being edited its newest text is in the editor and not yet in the table, so the
// editor goes first. A negative view column means there is no editor to look for, and the stored
// text is used.
QString TerminExport::Zelltext(qint64 zeile, qint64 spalte) const
{
    const int a = zInhalt->Ansichtsspalte(spalte);
    if (a >= 0)
        if (auto* editor = qobject_cast<QLineEdit*>(ListBoxTermine->indexWidget(zInhalt->index(int(zeile), a))))
            return editor->text();
    return zInhalt->Zelle(zeile, spalte);
}

// Checks a single cell and reports a wrong time itself. An empty time passes, so that the user can
// move through unfinished rows; completeness is checked only on saving.
bool TerminExport::EingabeKorrekt(qint64 zeile, qint64 spalte)
{
    if (spalte != SpalteVon && spalte != SpalteBis)
        return true;
    const QString text = Zelltext(zeile, spalte);
    if (text.isEmpty() || ZeitKorrekt(text))
        return true;
    Dialoge::Meldung(Hilfsmittel::kZeitFalsch);
    return false;
}

// Goes through the start and end of each row without a message of its own, open editors included.
bool TerminExport::EingabeVollstaendig() const
{
    for (qint64 r = 0; r < zInhalt->Zeilenzahl(); ++r)
        if (!ZeitKorrekt(Zelltext(r, SpalteVon)) || !ZeitKorrekt(Zelltext(r, SpalteBis)))
            return false;
    return true;
}

// --- Editing ---

bool TerminExport::CellPressed(qint64 zeile, qint64 spalte, const QPoint&)
{
    // A wrong time holds the user: the current cell stays the old one and its editor opens again,
    // wherever the press went. That is why the lines below use the current cell and not the
    // pressed one.
    if (EingabeKorrekt(zAktZeile, zAktSpalte)) {
        zAktZeile = zeile;
        zAktSpalte = spalte;
    }
    if (!Bearbeitbar(zAktSpalte))
        return false;
    ListBoxTermine->ZelleBearbeiten(zAktZeile, zAktSpalte);
    return true;
}

void TerminExport::CellEditorOpened(qint64, qint64 spalte, QLineEdit& editor)
{
    // The room is limited in bytes and not in characters, so a text with umlauts may reach the
    // limit earlier.
    if (spalte == SpalteRaum)
        Bytegrenze::Setzen(editor, Klausurkurs::MaxBytesRaum());
}

// Returns true when the key is used up. Left and Right leave the cell just as Tab does and do not
// move the text cursor.
bool TerminExport::CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste)
{
    const int k = taste.key();
    const bool vor = k == Qt::Key_Tab || k == Qt::Key_Right;
    const bool zurueck = k == Qt::Key_Backtab || k == Qt::Key_Left;
    const bool hoch = k == Qt::Key_Up;
    const bool runter = k == Qt::Key_Down;
    const bool eingabe = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (!vor && !zurueck && !hoch && !runter && !eingabe)
        return false;
    zAktZeile = zeile;
    zAktSpalte = spalte;
    if (!EingabeKorrekt(zeile, spalte)) {
        ListBoxTermine->ZelleBearbeiten(zAktZeile, zAktSpalte);
        return true;
    }
    // Enter is checked like the other keys, but closing the editor is left to the list.
    if (eingabe)
        return false;
    const qint64 letzte = zInhalt->Zeilenzahl() - 1;
    qint64 r = zeile;
    qint64 c = spalte;
    // The editable columns in moving order; "Bezeichnung" is skipped.
    static const qint64 reihe[] = {SpalteVon, SpalteBis, SpalteDauer, SpalteRaum};
    // The position is 4 if the column is not in the list; both sideways branches test for that,
    // and the cell then stays where it is.
    const auto stelle = std::find(std::begin(reihe), std::end(reihe), spalte) - std::begin(reihe);
    if (vor && stelle < 4) {
        // After the room the walk goes on with the start in the next row, and from the last row to
        // the first. With five rows, Tab in the room of row 4 leads to the start of row 0.
        if (stelle == 3) {
            c = SpalteVon;
            r = zeile >= letzte ? 0 : zeile + 1;
        } else {
            c = reihe[stelle + 1];
        }
    } else if (zurueck && stelle < 4) {
        if (stelle == 0) {
            c = SpalteRaum;
            r = zeile <= 0 ? letzte : zeile - 1;
        } else {
            c = reihe[stelle - 1];
        }
    } else if (hoch) {
        // Up and Down keep the column and wrap around at the ends of the table.
        r = zeile <= 0 ? letzte : zeile - 1;
    } else if (runter) {
        r = zeile >= letzte ? 0 : zeile + 1;
    }
    zAktZeile = r;
    zAktSpalte = c;
    // Moving the current cell commits the open editor first.
    ListBoxTermine->ZelleBearbeiten(zAktZeile, zAktSpalte);
    return true;
}

void TerminExport::CellAction(qint64 zeile, qint64 spalte)
{
    // Only a cell typed in derives the others: passing through "Dauer" with
    // Tab leaves the end as it is.
    if (zGetippt != std::make_pair(zeile, spalte))
        return;
    // Used up at once, so that another visit to the same cell without typing derives nothing.
    zGetippt = {-1, -1};
    // A refused time stays in its cell until the next move or the save
    // brings the editor back to it; nothing is derived from it.
    const QString text = zInhalt->Zelle(zeile, spalte);
    if ((spalte == SpalteVon || spalte == SpalteBis) && !text.isEmpty() && !ZeitKorrekt(text))
        return;
    // Start, end and duration are kept in step: a new start or end changes the duration, a new
    // duration moves the end. The start is never derived.
    if (spalte == SpalteVon || spalte == SpalteBis) {
        zInhalt->SetzeZelle(zeile, SpalteDauer,
                            QString::number(Hilfsmittel::MinutenDifferenz(zInhalt->Zelle(zeile, SpalteBis),
                                                                          zInhalt->Zelle(zeile, SpalteVon))));
    } else if (spalte == SpalteDauer) {
        // A duration that is no whole number counts as 0 minutes here, though its text stays in
        // the cell.
        zInhalt->SetzeZelle(
            zeile, SpalteBis,
            Hilfsmittel::NeueEndzeit(zInhalt->Zelle(zeile, SpalteVon), Minuten(zInhalt->Zelle(zeile, SpalteDauer))));
    }
}

// --- Painting ---

const Klausurtermin* TerminExport::TerminDerZeile(qint64 zeile) const
{
    if (!zKlausurplanung || zKlausurplanung->MaxKlausurblock() < 0)
        return nullptr;
    qint64 summe = 0;
    for (qint64 i = 0; i <= zKlausurplanung->MaxKlausurblock(); ++i) {
        summe += zKlausurplanung->ZeigeKlausurBlock(i)->Anzahl();
        // The first block whose running total exceeds the row holds it. With blocks of 2, 0 and 3
        // courses the totals are 2, 2 and 5, so row 2 belongs to the third block and the empty one
        // is passed over.
        if (summe > zeile)
            return zKlausurplanung->ZeigeKlausurBlock(i)->Termin.get();
    }
    // Rows past the last course are given the last block's date.
    return zKlausurplanung->ZeigeKlausurBlock(zKlausurplanung->MaxKlausurblock())->Termin.get();
}

bool TerminExport::Abweichend(qint64 zeile, qint64 spalte) const
{
    if (spalte != SpalteVon && spalte != SpalteBis)
        return false;
    const Klausurtermin* t = TerminDerZeile(zeile);
    if (!t)
        return false;
    const bool von = spalte == SpalteVon;
    // Compares plain text, so the same time written differently counts as deviating. If the
    // settings have no time for the lesson, every non-empty cell deviates.
    return zInhalt->Zelle(zeile, spalte) != Stundenzeit(von, von ? t->ErsteStunde : t->LetzteStunde);
}

bool TerminExport::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State)
{
    // Without this test, a row past the table's end would be coloured by the last block's lesson
    // times.
    if (zeile >= zInhalt->Zeilenzahl())
        return false;
    g.fillRect(rechteck, Abweichend(zeile, spalte) ? QColor(255, 255, 0) : QColor(255, 255, 255));
    // The list still draws the selection over it.
    return false;
}

// --- Saving and closing ---

void TerminExport::Speichern()
{
    // The current cell is checked first because its editor can be opened again right where the
    // mistake is. The check of the whole table names no cell.
    if (!EingabeKorrekt(zAktZeile, zAktSpalte)) {
        ListBoxTermine->ZelleBearbeiten(zAktZeile, zAktSpalte);
        return;
    }
    if (!EingabeVollstaendig()) {
        Dialoge::Meldung(QStringLiteral("Die Zeitangaben fehlen oder sind fehlerhaft.\nMöglicherweise fehlen diese "
                                        "Zeitangaben bereits in den Programmeinstellungen."));
        return;
    }
    // The data must be written before accept, while an open editor can still be read.
    DatenSichern();
    accept();
}

void TerminExport::DatenSichern()
{
    // Cells are read through Zelltext: an open editor's text counts.
    qint64 zeile = -1;
    if (zKlausurplanung)
        for (qint64 i = 0; i <= zKlausurplanung->MaxKlausurblock(); ++i) {
            const Klausurblock& block = *zKlausurplanung->ZeigeKlausurBlock(i);
            for (qint64 j = 0; j <= block.MaxKurse(); ++j) {
                ++zeile;
                // Writes straight into the plan's own course object, so the new values count from
                // here on for everyone who holds the plan.
                Klausurkurs& kurs = *block.Zeigen(j);
                kurs.Summary = Zelltext(zeile, SpalteBezeichnung);
                // The table may show times for an undated block too, but they are not taken over.
                if (block.Termin->Gesetzt) {
                    kurs.KlausurVon = Zelltext(zeile, SpalteVon);
                    kurs.KlausurBis = Zelltext(zeile, SpalteBis);
                    kurs.Dauer = Minuten(Zelltext(zeile, SpalteDauer));
                    kurs.Raum = Zelltext(zeile, SpalteRaum);
                } else {
                    // An undated block keeps no times, duration or room.
                    kurs.KlausurVon.clear();
                    kurs.KlausurBis.clear();
                    kurs.Dauer = 0;
                    kurs.Raum.clear();
                }
            }
        }
    NichtGeaendert();
    KUVRADaten::DateiGeaendert();
}

void TerminExport::reject()
{
    // The question comes only with unsaved changes. If NeinJa returns true the window stays open
    // with its entries; otherwise they are dropped, since the plan was not touched.
    if (zGeaendert &&
        Modales::NeinJa(QStringLiteral("Fenster schließen?"),
                        QStringLiteral("Sie haben die Änderungen nicht gespeichert.\nSoll das Fenster dennoch "
                                       "geschlossen werden?"),
                        QString()))
        return;
    QDialog::reject();
}

// The course-path and admission panels at work: a press with a grid tool,
// the cell's context menu, the in-grid entry with Tab and Return, and the
// subject button with its menu and palette.

#include "ui/student/LaufbahnTafel.h"

#include "student/FachDaten.h"
#include "student/Schueler.h"
#include "ui/core/Eingabeablehnung.h"
#include "ui/core/ListenModell.h"
#include "ui/student/FaecherPalette.h"
#include "ui/student/Kursinhalt.h"
#include "ui/student/LaufbahnEingabefeld.h"
#include "ui/student/LaufbahnListe.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QScopedValueRollback>
#include <QToolButton>

// The modifiers are taken from zListe, as the hook passes none. With alternative false, only a
// held Alt key asks for the Option variant here.
bool LaufbahnTafel::CellPressed(qint64 zeile, qint64 spalte, const QPoint&)
{
    Druecken(zeile, spalte, zListe->Tasten(), false);
    // Every press is handled here: the grid selects nothing.
    return true;
}

void LaufbahnTafel::Druecken(qint64 zeile, qint64 spalte, Qt::KeyboardModifiers tasten, bool alternative)
{
    // Where no course-content box is offered (the forecast window), Control
    // has no meaning of its own: the press acts with the tool.
    const bool control = KursinhaltErlaubt && tasten.testFlag(Qt::ControlModifier);
    const bool option = alternative || tasten.testFlag(Qt::AltModifier);
    const qint64 werkzeug = Werkzeug ? Werkzeug() : -1;
    // The controller gets this panel as its Rueckfragen, so a menu opened through MenueWaehlen may
    // run before the call returns. Its Folgen then say what FolgenAnwenden has to refresh.
    const LaufbahnRasterSteuerung::Folgen folgen = zSteuerung.Druecken(zeile, spalte, werkzeug, option, control, *this);
    FolgenAnwenden(folgen, zeile, spalte);
}

void LaufbahnTafel::FolgenAnwenden(const LaufbahnRasterSteuerung::Folgen& folgen, qint64 zeile, qint64 spalte)
{
    // Ending the old entry comes first: it stores a pending value and refreshes the grid itself,
    // so nothing else in folgen is applied. A refusal keeps the old field open and the new cell is
    // not entered. Column 0 and columns past Halbjahrspalten() end the entry without opening
    // another.
    if (folgen.EingabeWechseln) {
        if (ManuelleEingabeAus() && spalte >= 1 && spalte <= zSteuerung.Halbjahrspalten())
            ManuelleEingabeAn(zeile, spalte);
        return;
    }
    if (folgen.Kursinhalt) {
        if (!zSteuerung.Schuelerdaten())
            return;
        // The box opens with its top-left corner at the cell's top-right one.
        const QRect zelle = zListe->ZellRechteck(zeile, spalte);
        // topRight() still lies inside the cell, hence the extra point: a cell starting at x 100
        // and 30 wide has its right edge at 129, and the box starts at 130.
        const QPoint ecke = zListe->viewport()->mapToGlobal(zelle.topRight() + QPoint(1, 0));
        if (zKursinhalt)
            zKursinhalt->close();
        zKursinhalt = new Kursinhalt(*zSteuerung.Schuelerdaten(), zSteuerung.Fach(zeile), zSteuerung.Halbjahr(spalte),
                                     ecke, this);
        connect(zKursinhalt, &Kursinhalt::Geschlossen, this, &LaufbahnTafel::KursinhaltGeaendert);
        zKursinhalt->show();
        return;
    }
    // A changed number of rows needs the full rebuild, which makes the repaint of one row
    // needless. Zeile and Zelle both repaint the whole row.
    if (folgen.Zeilenzahl)
        UpdateListe();
    else if (folgen.Zeile || folgen.Zelle)
        ZeileNeuzeichnen(zeile);
    if (folgen.Linien)
        UpdateLines();
    if (folgen.Stundenstatistik)
        ZeigeStundenStatistik();
    if (folgen.Kursstatistik)
        ZeigeKursStatistik();
    // The signal goes out last, so that a host reacting to it finds rows, lines and statistics
    // already refreshed.
    if (folgen.Geaendert)
        emit Geaendert();
}

Kursinhalt* LaufbahnTafel::OffenerKursinhalt() const
{
    return zKursinhalt;
}

bool LaufbahnTafel::EingabenBeenden()
{
    // The result is held in a variable so that the grid entry is ended even when the box refused
    // its value; joining the two calls directly with && would skip the second.
    const bool kursinhalt = KursinhaltSchliessen();
    return ManuelleEingabeAus() && kursinhalt;
}

bool LaufbahnTafel::KursinhaltSchliessen()
{
    if (!zKursinhalt || !zKursinhalt->isVisible())
        return true;
    // The pointer is tested again after closing: a box already gone counts as accepted, one still
    // there is asked whether it refused its value.
    zKursinhalt->close();
    // Deleted only once the events under way are done.
    return !zKursinhalt || !zKursinhalt->Abgelehnt();
}

void LaufbahnTafel::KursinhaltGeaendert(bool note)
{
    // The signal carries no row, so the controller's activeRow tells which one to redraw. A change
    // without a new grade redraws nothing here but still reaches the host.
    if (note) {
        ZeileNeuzeichnen(zSteuerung.activeRow);
        if (zSteuerung.Raster() == Art::Zulassung)
            ZeigeKursStatistik();
    }
    emit Geaendert();
}

std::optional<QString> LaufbahnTafel::MenueWaehlen(const QList<MenueEintrag>& eintraege)
{
    if (Menuewahl)
        return Menuewahl(eintraege);
    // An empty list, or one of separators only, opens no menu and gives the same answer as a
    // dismissed one, so callers need a single test.
    bool punkte = false;
    for (const MenueEintrag& e : eintraege)
        punkte = punkte || !e.Trenner;
    if (!punkte)
        return std::nullopt;
    QMenu menue(this);
    MenueEintraegeAnfuegen(menue, eintraege);
    const QAction* wahl = menue.exec(QCursor::pos());
    if (!wahl)
        return std::nullopt;
    return wahl->text();
}

void LaufbahnTafel::Kontextmenue(qint64 zeile, qint64 spalte, const QPoint& global)
{
    // What the Option key does with the current tool, for desktops that take
    // Alt-clicks for themselves.
    const FachDatenPtr fach = zSteuerung.Fach(zeile);
    if (!fach)
        return;
    const qint64 h = zSteuerung.Halbjahr(spalte);
    QString text;
    // The text stays empty, and no menu appears, where the variant does not apply: deleting a
    // grade needs a taken course, marking all half-years needs the subject column, undoing needs a
    // half-year column.
    switch (Werkzeug ? Werkzeug() : -1) {
    case LaufbahnRasterSteuerung::Noten:
        if (h > 0 && fach->KursVorhanden(h))
            text = QStringLiteral("Note löschen");
        break;
    case LaufbahnRasterSteuerung::Markieren:
        if (spalte == 0)
            text = QStringLiteral("Kursmarkierung für alle Halbjahre ...");
        break;
    case LaufbahnRasterSteuerung::Loeschen:
        if (h > 0)
            text = QStringLiteral("Rückgängig");
        break;
    default: break;
    }
    if (text.isEmpty())
        return;
    QMenu menue(this);
    QAction* aktion = menue.addAction(text);
    // A dismissed menu returns null, which never equals aktion. The empty modifiers keep Control
    // out, so this path cannot ask for the course box; the Option variant comes from the last
    // argument alone.
    if (Kontextwahl ? Kontextwahl(text) : menue.exec(global) == aktion)
        Druecken(zeile, spalte, {}, true);
}

void LaufbahnTafel::MausBewegt(const QPoint& punkt)
{
    // On the admission grid the grade tool does nothing over the subjects:
    // the standard arrow there.
    if (zSteuerung.Raster() == Art::Zulassung && Werkzeug && Werkzeug() == LaufbahnRasterSteuerung::Noten &&
        punkt.x() < zListe->columnWidth(0)) {
        // Returning here matters: CursorEinstellen would replace the arrow with the tool's cursor
        // again.
        window()->setCursor(Qt::ArrowCursor);
        return;
    }
    if (CursorEinstellen)
        CursorEinstellen();
}

// --- In-grid entry ---

void LaufbahnTafel::ManuelleEingabeAn(qint64 zeile, qint64 spalte)
{
    // The controller decides where an entry may open; without a place nothing happens. Everything
    // below uses its r and c, not the arguments.
    const auto ort = zSteuerung.Eingabeort(zeile, spalte);
    if (!ort)
        return;
    const auto [r, c] = *ort;
    const QRect zelle = zListe->ZellRechteck(r, c == 0 ? 0 : c);
    const QPoint oben = zListe->viewport()->mapTo(zListe, zelle.topLeft());
    if (c == 0) {
        zEingabe->setGeometry(oben.x(), oben.y() + 1, 240, 20);
        zEingabe->setMaxLength(4);
        zEingabe->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        zEingabe->setText(QString());
    } else {
        zEingabe->setGeometry(oben.x(), oben.y() + 1, 70, 20);
        // The limit is set before the text because the same field serves both kinds of entry, and
        // one last used for a subject still allows four characters.
        zEingabe->setMaxLength(2);
        zEingabe->setAlignment(Qt::AlignCenter);
        zEingabe->setText(zSteuerung.AngezeigteNote(r, c));
    }
    // ManuelleEingabeAus stores to this row and column and Tab moves on from them, so both are set
    // at each opening, before the field gets the focus.
    zEingabe->aktRow = r;
    zEingabe->aktColumn = c;
    zEingabe->show();
    zEingabe->raise();
    zEingabe->setFocus(Qt::OtherFocusReason);
    zEingabe->setCursorPosition(0);
    zEingabe->selectAll();
}

bool LaufbahnTafel::ManuelleEingabeAus()
{
    // Hiding the field and the messages of a refusal move the focus; the end
    // running already answers for them.
    if (zBeendet)
        return true;
    // The guard is reset on every return, refusals included, so a later attempt is not blocked. It
    // still holds while Geaendert is emitted below: a host that ends the entry again from its
    // handler gets true at once.
    const QScopedValueRollback<bool> laeuft(zBeendet, true);
    bool geaendert = false;
    // Without Neu nothing goes to the controller, so merely opening and leaving a field changes no
    // data. Only Gespeichert leads to the signal; a result neither refused nor stored closes the
    // field quietly.
    if (zEingabe->Neu) {
        if (zEingabe->aktColumn != 0) {
            const auto e = zSteuerung.NoteEintragen(zEingabe->aktRow, zEingabe->aktColumn, zEingabe->text());
            if (e == LaufbahnRasterSteuerung::Eingabe::Abgelehnt) {
                // The refused text gives way to the grade the grid shows, selected in full (two
                // characters is the limit), so that the next key replaces it.
                zEingabe->setText(zSteuerung.AngezeigteNote(zEingabe->aktRow, zEingabe->aktColumn));
                zEingabe->setFocus(Qt::OtherFocusReason);
                zEingabe->setSelection(0, 2);
                AblehnungZeigen();
                return false;
            }
            geaendert = e == LaufbahnRasterSteuerung::Eingabe::Gespeichert;
        } else {
            const auto e = zSteuerung.FachEintragen(zEingabe->text());
            if (e == LaufbahnRasterSteuerung::Eingabe::Abgelehnt) {
                zEingabe->clear();
                zEingabe->setFocus(Qt::OtherFocusReason);
                AblehnungZeigen();
                return false;
            }
            geaendert = e == LaufbahnRasterSteuerung::Eingabe::Gespeichert;
        }
    }
    // Visibility is read before hiding, so the grid takes the focus only when a field was really
    // open; otherwise ending an entry would pull the focus away from another control.
    const bool offen = zEingabe->isVisible();
    zEingabe->hide();
    zEingabe->Neu = false;
    zEingabe->setToolTip(QString());
    if (offen)
        zListe->setFocus(Qt::OtherFocusReason);
    // Every successful end refreshes, also when nothing was pending.
    Schueler* s = zSteuerung.Schuelerdaten();
    if (s && zSteuerung.Raster() == Art::Laufbahn) {
        // The hours are computed before they are shown, because ZeigeStundenStatistik only
        // displays what the copy holds.
        s->BerechneStundenStatistik();
        UpdateListe();
        ZeigeStundenStatistik();
    } else if (s) {
        UpdateListe();
        ZeigeKursStatistik();
    }
    UpdateLines();
    if (geaendert)
        emit Geaendert();
    return true;
}

void LaufbahnTafel::AblehnungZeigen()
{
    Eingabeablehnung::Zeigen(*zEingabe, zSteuerung.Ablehnung());
}

void LaufbahnTafel::EingabeVerwerfen()
{
    // Hiding the field moves the focus; with the guard set, an end triggered by that returns at
    // once instead of storing the text being dropped.
    const QScopedValueRollback<bool> laeuft(zBeendet, true);
    zEingabe->hide();
    zEingabe->Neu = false;
}

void LaufbahnTafel::Tab(bool rueckwaerts)
{
    // The position is noted before the entry ends, and a refusal stops the move, leaving the user
    // in the refused field.
    const qint64 zeile = zEingabe->aktRow;
    const qint64 spalte = zEingabe->aktColumn;
    if (!ManuelleEingabeAus())
        return;
    const auto [r, c] = zSteuerung.Weiter(zeile, spalte, rueckwaerts);
    ManuelleEingabeAn(r, c);
}

// --- Subjects ---

void LaufbahnTafel::NeueFaecherEintragen(const Menge& codes)
{
    // All codes are handed over together, so several subjects cost one rebuild, one statistics run
    // and one signal.
    if (!zSteuerung.NeueFaecherEintragen(codes))
        return;
    UpdateListe();
    if (zSteuerung.Raster() == Art::Laufbahn) {
        if (Schueler* s = zSteuerung.Schuelerdaten())
            s->BerechneStundenStatistik();
        ZeigeStundenStatistik();
    } else {
        ZeigeKursStatistik();
    }
    UpdateLines();
    emit Geaendert();
}

void LaufbahnTafel::BevFach_Pressed()
{
    // An open entry ends first; a refused one keeps the palette shut.
    if (zEingabe->isVisible() && !ManuelleEingabeAus())
        return;
    // The palette opens at the window's top, next to the button's right edge in screen
    // coordinates: a window at x 100 with the button at 300, 40 wide, gives 440.
    const QRect fenster = window()->geometry();
    const QPoint knopf = zBevFach->mapTo(window(), QPoint(0, 0));
    FaecherPalette palette(fenster.top(), fenster.left() + knopf.x() + zBevFach->width(), this);
    palette.Einrichten(*zSteuerung.ErlaubteFaecher());
    if (Palettenwahl)
        Palettenwahl(palette);
    else
        palette.exec();
    // A null set means nothing was chosen, and the copy stays as it is.
    if (const MengePtr gewaehlt = palette.FachMenge())
        NeueFaecherEintragen(*gewaehlt);
}

void LaufbahnTafel::FachAusMenue(const QString& eintrag)
{
    const QString code = LaufbahnRasterSteuerung::KuerzelAusMenue(eintrag);
    // A code that is not added leaves everything alone, including an entry still open in the grid.
    if (!zSteuerung.NeuesFachEintragen(code))
        return;
    // An entry still open is dropped, not taken over.
    EingabeVerwerfen();
    Schueler* s = zSteuerung.Schuelerdaten();
    s->GeaendertLaufbahn(code);
    UpdateListe();
    UpdateLines();
    if (zSteuerung.Raster() == Art::Laufbahn) {
        s->BerechneStundenStatistik();
        ZeigeStundenStatistik();
    } else {
        ZeigeKursStatistik();
    }
    emit Geaendert();
}

/*
 * Fills the table panel and the column panel from the selected table and its current column, and
 * writes edited rows back into them. Rows are recognised by their label, so the text given when a
 * row is built must match the text compared in the apply and press methods. A value that alters
 * the table's size is set first, then tested against the current area, and taken back if the area
 * refuses it. Accepted changes end in UpdateZeichenebene. Column access is preceded by a check
 * that AktuelleSpalte lies inside Spalten, because either the table or the column may be unset.
 */
#include "ui/forms/Formularfenster.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "forms/FormularBereich.h"
#include "forms/Tabelle.h"
#include "ui/controls/RichtungsMenue.h"
#include "ui/controls/SchriftMenue.h"
#include "ui/forms/Eigenschaftsliste.h"
#include "ui/forms/Panele.h"

#include <QPainter>

// --- Table panel ---

void Formularfenster::ListeTabelleErzeugen()
{
    if (!zTabelle)
        return;
    using Art = Eigenschaftsliste::Art;
    Eigenschaftsliste& l = *ListBoxTabelle;
    l.Leeren();
    l.SetzePfeil(l.NeueZeile(QStringLiteral("Schriftart"), zTabelle->Schriftart), true);
    l.NeueZeile(QStringLiteral("Schriftgrösse"), QString::number(zTabelle->SchriftGroesse), Art::Eingabe);
    l.NeueZeile(QStringLiteral("Reihen"), QString::number(zTabelle->Reihenzahl), Art::Eingabe);
    l.NeueZeile(QStringLiteral("Reihenhöhe"), QString::number(zTabelle->Reihenhoehe), Art::Eingabe);
    l.NeueZeile(QStringLiteral("Spalten"), QString::number(zTabelle->Spaltenzahl), Art::Eingabe);
    l.NeueZeile(QStringLiteral("horizontale Linien"), QString(), Art::Ankreuzfeld, zTabelle->LinienHorizontal);
    l.NeueZeile(QStringLiteral("vertikale Linien"), QString(), Art::Ankreuzfeld, zTabelle->LinienVertikal);
    l.NeueZeile(QStringLiteral("Defizite"), QString(), Art::Ankreuzfeld, zTabelle->DefiziteZeigen);
    l.HoeheAnpassen();
}

// Takes the edited row by its label and changes the matching field of the table. angenommen starts
// as true and is cleared by a failed range check or a size the area refuses; only an accepted row
// reaches the redraw at the end.
void Formularfenster::ListeTabelleAnwenden(qint64 zeile)
{
    Tabelle* t = zTabelle;
    if (!t)
        return;
    FormularBereich* b = zAktuellerBereich;
    bool angenommen = true;
    // Label and check mark are copied before EigenschaftenInit runs in some branches, so the later
    // comparisons do not depend on the list's rows.
    const QString art = ListBoxTabelle->Beschriftung(zeile);
    const bool an = ListBoxTabelle->Angekreuzt(zeile);
    // The numbers are stored in 16 bits: a larger one counts as out of
    // range; what is no number, or below the row's least value, is refused
    // with the range.
    const qint64 kleinste = art == QLatin1String("Reihen") ? 0 : 1;
    // The value is parsed for every row, check boxes included; zahlzeile keeps the range message
    // away from rows that hold no number. For example, 0 is valid for "Reihen", whose least value
    // is 0, but for "Spalten" it is below 1, so the message appears and the branch further down
    // changes nothing.
    const std::optional<qint64> gelesen = Panele::NurZahl(ListBoxTabelle->Wert(zeile), Panele::k16Bit);
    const bool zahlzeile = art == QStringLiteral("Schriftgrösse") || art == QLatin1String("Reihen") ||
        art == QStringLiteral("Reihenhöhe") || art == QLatin1String("Spalten");
    const bool gueltig = gelesen.has_value() && gelesen.value_or(0) >= kleinste;
    const qint64 wert = gelesen.value_or(0);
    if (zahlzeile && !gueltig) {
        Dialoge::Meldung(Panele::Bereichsmeldung(art, ListBoxTabelle->Wert(zeile), kleinste, Panele::k16Bit));
        angenommen = false;
    }
    if (art == QStringLiteral("Schriftgrösse")) {
        if (gueltig && wert > 0)
            t->SchriftGroesse = wert;
    } else if (art == QLatin1String("Reihen")) {
        if (gueltig && wert >= 0) {
            const qint64 alteZahl = t->Reihenzahl;
            const qint64 alteHoehe = t->Hoehe;
            t->SetzeReihenzahl(wert);
            // The setter runs first because the test needs the table's resulting total height, not
            // the row count. Without a current area the new count is undone as well.
            if (!b || !b->NeueHoeheMoeglich(t->Hoehe)) {
                t->SetzeReihenzahl(alteZahl);
                // Going back to zero rows is not relied on to bring back the earlier height, so
                // the height saved above is set explicitly.
                if (alteZahl == 0)
                    t->SetzeHoehe(alteHoehe);
                angenommen = false;
            }
        }
        // Runs after a refusal too, so that the panels follow the table's actual state instead of
        // the typed number.
        EigenschaftenInit();
    } else if (art == QStringLiteral("Reihenhöhe")) {
        if (gueltig && wert > 0) {
            const qint64 alt = t->Reihenhoehe;
            t->SetzeReihenHoehe(wert);
            if (!b || !b->NeueHoeheMoeglich(t->Hoehe)) {
                t->SetzeReihenHoehe(alt);
                angenommen = false;
            }
        }
        EigenschaftenInit();
    } else if (art == QLatin1String("Spalten")) {
        if (gueltig && wert > 0) {
            const qint64 alt = t->Spaltenzahl;
            t->AendereSpaltenAnzahl(wert);
            // Here the limit is the width of the whole table, which the new number of columns may
            // have changed.
            if (!b || !b->NeueBreiteMoeglich(t->Breite)) {
                t->AendereSpaltenAnzahl(alt);
                angenommen = false;
            }
        }
        EigenschaftenInit();
    } else if (art == QLatin1String("horizontale Linien"))
        t->LinienHorizontal = an;
    else if (art == QLatin1String("vertikale Linien"))
        t->LinienVertikal = an;
    else if (art == QLatin1String("Defizite"))
        t->DefiziteZeigen = an;
    if (angenommen)
        UpdateZeichenebene(true, true);
}

// Only the value column (1) reacts. True means the press was dealt with here, even if the menu was
// closed without a choice; false leaves the press to the list.
bool Formularfenster::ListBoxTabelle_CellPressed(qint64 zeile, qint64 spalte)
{
    if (spalte != 1)
        return false;
    if (ListBoxTabelle->Beschriftung(zeile) == QLatin1String("Schriftart")) {
        const std::optional<QString> wahl = PanelMenue(SchriftMenue::Eintraege(ListBoxTabelle->Wert(zeile)));
        if (wahl && zTabelle) {
            zTabelle->Schriftart = *wahl;
            ListBoxTabelle->SetzeWert(zeile, *wahl);
            UpdateZeichenebene(true, true);
        }
        return true;
    }
    // Check boxes toggle, numbers open with their whole text selected.
    return false;
}

// --- Column panel ---

void Formularfenster::ListeSpalteErzeugen()
{
    Tabelle* t = zTabelle;
    // With no valid current column the method returns before Leeren, so the list keeps the rows it
    // had.
    if (!t || t->AktuelleSpalte < 0 || t->AktuelleSpalte >= qint64(t->Spalten.size()))
        return;
    const Spalte& s = t->Spalten[size_t(t->AktuelleSpalte)];
    using Art = Eigenschaftsliste::Art;
    Eigenschaftsliste& l = *ListBoxSpalte;
    l.Leeren();
    l.NeueZeile(QStringLiteral("Inhalt"), s.Kursinfo, Art::Eingabe);
    l.NeueZeile(QStringLiteral("Breite"), QString::number(s.Breite), Art::Eingabe);
    l.SetzePfeil(l.NeueZeile(QStringLiteral("Ausrichtung"), Hilfsmittel::Richtungstext(s.Ausrichtung)), true);
    // Fett, Kursiv, Unterstrichen and Markierung must stay adjacent and in this order:
    // ListeSpalteAnwenden reaches the other rows by their distance.
    l.NeueZeile(QStringLiteral("Fett"), QString(), Art::Ankreuzfeld, s.Fett);
    l.NeueZeile(QStringLiteral("Kursiv"), QString(), Art::Ankreuzfeld, s.Kursiv);
    l.NeueZeile(QStringLiteral("Unterstrichen"), QString(), Art::Ankreuzfeld, s.Unterstrichen);
    l.NeueZeile(QStringLiteral("Markierung"), QString(), Art::Ankreuzfeld, s.Markierung);
    l.NeueZeile(QStringLiteral("Transparent"), QString(), Art::Ankreuzfeld, s.Transparent);
    // Has no text of its own; ListBoxSpalte_PaintCellBackground paints the colour into the cell.
    l.NeueZeile(QStringLiteral("Hintergrundfarbe"));
    l.HoeheAnpassen();
}

void Formularfenster::ListeSpalteAnwenden(qint64 zeile)
{
    Tabelle* t = zTabelle;
    if (!t || t->AktuelleSpalte < 0 || t->AktuelleSpalte >= qint64(t->Spalten.size()))
        return;
    Spalte& s = t->Spalten[size_t(t->AktuelleSpalte)];
    Eigenschaftsliste& l = *ListBoxSpalte;
    bool angenommen = true;
    const QString art = l.Beschriftung(zeile);
    const bool an = l.Angekreuzt(zeile);
    if (art == QLatin1String("Inhalt")) {
        // A content the form file cannot keep is refused, so that saving
        // the form cannot fail on it later.
        const QString text = l.Wert(zeile);
        // The limit counts UTF-8 bytes, not characters: "Prüfung" has 7 characters but needs 8
        // bytes. A refused text is replaced in the row by the content still stored.
        if (text.toUtf8().size() > Spalte::MaxBytesKursinfo()) {
            l.SetzeWert(zeile, s.Kursinfo);
            angenommen = false;
        } else
            s.Kursinfo = text;
    } else if (art == QLatin1String("Breite")) {
        const std::optional<qint64> breite = Panele::NurZahl(l.Wert(zeile), Panele::k16Bit);
        if (!breite || *breite <= 0) {
            Dialoge::Meldung(Panele::Bereichsmeldung(art, l.Wert(zeile), 1, Panele::k16Bit));
            angenommen = false;
        } else {
            const qint64 alt = s.Breite;
            // The column is widened first, since the area is asked about the width of the whole
            // table; the old width returns if it does not fit or there is no area.
            t->SetzeSpaltenBreite(*breite);
            if (zAktuellerBereich && zAktuellerBereich->NeueBreiteMoeglich(t->Breite))
                EigenschaftenInit();
            else {
                t->SetzeSpaltenBreite(alt);
                angenommen = false;
            }
        }
    } else if (art == QLatin1String("Fett") || art == QLatin1String("Kursiv") ||
               art == QLatin1String("Unterstrichen")) {
        // Distance down to the Markierung row. With Fett in row 3, Kursiv is 4 and Unterstrichen
        // 5, so 3+3, 4+2 and 5+1 all give row 6.
        const qint64 abstand = art == QLatin1String("Fett") ? 3 : art == QLatin1String("Kursiv") ? 2 : 1;
        (art == QLatin1String("Fett") ? s.Fett : art == QLatin1String("Kursiv") ? s.Kursiv : s.Unterstrichen) = an;
        // Markierung excludes the three font styles, which may be combined with each other.
        // Switching a style off leaves the rest alone, so all four can be off.
        if (an) {
            l.SetzeAngekreuzt(zeile + abstand, false);
            s.Markierung = false;
        }
    } else if (art == QLatin1String("Markierung")) {
        s.Markierung = an;
        if (an) {
            // The reverse direction: from row 6 this clears rows 5, 4 and 3. List and column are
            // changed together so that both show the same state.
            for (qint64 k = 1; k <= 3; ++k)
                l.SetzeAngekreuzt(zeile - k, false);
            s.Fett = s.Kursiv = s.Unterstrichen = false;
        }
    } else if (art == QLatin1String("Transparent"))
        s.Transparent = an;
    if (angenommen)
        UpdateZeichenebene(true, true);
}

// Handles presses in the value column that need a menu, a colour choice or the special treatment
// of the content; the remaining rows return false.
bool Formularfenster::ListBoxSpalte_CellPressed(qint64 zeile, qint64 spalte)
{
    if (spalte != 1)
        return false;
    Eigenschaftsliste& l = *ListBoxSpalte;
    Tabelle* t = zTabelle;
    Spalte* s = t && t->AktuelleSpalte >= 0 && t->AktuelleSpalte < qint64(t->Spalten.size())
        ? &t->Spalten[size_t(t->AktuelleSpalte)]
        : nullptr;
    const QString art = l.Beschriftung(zeile);
    if (art == QLatin1String("Ausrichtung")) {
        const std::optional<QString> wahl = PanelMenue(RichtungsMenue::Eintraege(l.Wert(zeile)));
        if (wahl && s) {
            s->Ausrichtung = Hilfsmittel::RichtungsCode(*wahl);
            l.SetzeWert(zeile, *wahl);
            UpdateZeichenebene(true, true);
        }
        return true;
    }
    if (art == QLatin1String("Inhalt")) {
        // Holding Alt while pressing empties the content, which also works for a placeholder that
        // cannot be edited by hand.
        if (l.Tasten() & Qt::AltModifier) {
            l.SetzeWert(zeile, QString());
            if (s) {
                s->Kursinfo.clear();
                UpdateZeichenebene(true, true);
            }
        } else if (!l.Wert(zeile).startsWith(QLatin1Char('<')))
            // A placeholder is never edited by hand; plain content is, with
            // the cursor at its end.
            l.WertBearbeiten(zeile, false);
        return true;
    }
    if (art == QLatin1String("Hintergrundfarbe")) {
        // An unset FarbWahl counts like a cancelled choice: the colour stays and the press is
        // still handled.
        const std::optional<QColor> farbe = FarbWahl ? FarbWahl(QColor(0, 0, 0)) : std::nullopt;
        if (farbe && s) {
            s->SetzeHintergrundFarbe(*farbe);
            // The row holds no value that could change, so its cell has to be repainted explicitly
            // to show the new colour.
            l.WertNeuZeichnen(zeile);
            UpdateZeichenebene(true, true);
        }
        return true;
    }
    return false;
}

// Reads the colour from the column at each painting, so the list keeps no copy; without a valid
// column the field is white.
bool Formularfenster::ListBoxSpalte_PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r)
{
    if (spalte != 1 || ListBoxSpalte->Beschriftung(zeile) != QLatin1String("Hintergrundfarbe"))
        return true;
    const Tabelle* t = zTabelle;
    QColor farbe(255, 255, 255);
    if (t && t->AktuelleSpalte >= 0 && t->AktuelleSpalte < qint64(t->Spalten.size()))
        farbe = t->Spalten[size_t(t->AktuelleSpalte)].HintergrundFarbe;
    // Leaves a margin around the colour: a cell 100 wide and 20 high gets a field of 96 by 16,
    // starting one pixel below the top.
    g.fillRect(QRect(r.left(), r.top() + 1, r.width() - 4, r.height() - 4), farbe);
    return true;
}

// Rebuilds the column panel alone, and only while group 5 is among the shown property groups.
void Formularfenster::EigenschaftenTabelleAnpassen()
{
    if (zPropMenge.Enthalten(5))
        ListeSpalteErzeugen();
}

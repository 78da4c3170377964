/*
 * Shows the properties of the open template and of its current column in two small lists, and
 * carries changes back into the template. The Erzeugen methods lay down the captions and the
 * Eintragen methods fill in the values from zTabelle. A press flips a check box, opens a pop-up or
 * starts the cell editor; the Anwenden methods then read the cell back, change the template and
 * call Update. The caption in column 0 serves as the key by which presses and changes are told
 * apart, so its wording is part of the logic.
 */
#include "ui/lists/ListenGenerator.h"

#include "core/Hilfsmittel.h"
#include "ui/controls/Aufklappliste.h"
#include "ui/controls/RichtungsMenue.h"
#include "ui/controls/SchriftMenue.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

namespace
{
// Each row has its caption in column 0, its text value in kWert and its flag, "1" or "0", in
// kHaken. A filled flag cell is what makes the drawing code show a check box.
constexpr qint64 kWert = 1;
constexpr qint64 kHaken = 2;
const QColor kLinie(145, 179, 213);

QString Haken(bool an)
{
    return an ? QStringLiteral("1") : QStringLiteral("0");
}

// A typed number as the panels take it: the leading number cut toward zero,
// 0 for a non-number and for a value the template file cannot keep.
qint64 Eingabe(const QString& text)
{
    return Hilfsmittel::Zahleingabe(text, EinfacheTabelle::MaxWert);
}
} // namespace

// Lays down the captions only, after dropping the old rows. The values must be filled in
// afterwards by the matching Eintragen method.
void ListenGenerator::Eigenschaftszeilen(Listeninhalt& inhalt, const QStringList& beschriftungen)
{
    inhalt.AllesLoeschen();
    for (const QString& b : beschriftungen)
        inhalt.NeueZeile({b});
}

// Rebuilds both sections from the current template. The row counts passed here reserve room in the
// parent list for the two property lists lying over it, so they must match the rows the Erzeugen
// methods create. Without a template both sections are added closed and both lists are hidden.
void ListenGenerator::EigenschaftenInit()
{
    ListBoxEigenschaftenMutter->Reset();
    if (zTabelle) {
        ListeTabelleErzeugen();
        ListBoxEigenschaftenMutter->NeueZeile(QStringLiteral("Tabelle"), 6, QStringLiteral("abt04"), true);
        // The current position can lie outside the columns, for instance when no column is chosen;
        // the column section is then added closed.
        if (zTabelle->AktuelleSpalte < 0 || zTabelle->AktuelleSpalte >= zTabelle->SpaltenAnzahl()) {
            ListBoxSpalte->hide();
            ListBoxEigenschaftenMutter->NeueZeile(QStringLiteral("Spalte"), 7, QStringLiteral("abt05"), false);
        } else {
            ListeSpalteErzeugen();
            // Course lists have the extra row "Markierung", hence 7 rows instead of 6, as in
            // ListeSpalteErzeugen.
            ListBoxEigenschaftenMutter->NeueZeile(QStringLiteral("Spalte"), zIstKursliste ? 7 : 6,
                                                  QStringLiteral("abt05"), true);
        }
    } else {
        ListBoxTabelle->hide();
        ListBoxSpalte->hide();
        ListBoxEigenschaftenMutter->NeueZeile(QStringLiteral("Tabelle"), 6, QStringLiteral("abt04"), false);
        ListBoxEigenschaftenMutter->NeueZeile(QStringLiteral("Spalte"), 7, QStringLiteral("abt05"), false);
    }
    UpdateEigenschaftenHoehe();
}

void ListenGenerator::UpdateEigenschaftenHoehe()
{
    ListBoxEigenschaftenMutter->UpdateHoehe();
}

void ListenGenerator::ListeTabelleErzeugen()
{
    if (!zTabelle)
        return;
    Eigenschaftszeilen(*zTabellenInhalt,
                       {QStringLiteral("Schriftart"), QStringLiteral("Schriftgrösse"), QStringLiteral("Reihenhöhe"),
                        QStringLiteral("Spalten"), QStringLiteral("horizontale Linien"),
                        QStringLiteral("vertikale Linien")});
    // The values go in after the captions, because ListeTabelleEintragen does nothing while fewer
    // than six rows exist.
    ListeTabelleEintragen();
    ListBoxTabelle->show();
    ListBoxTabelle->raise();
    // Rows are 18 high and 2 are added to the total: six rows give 6 * 18 + 2 = 110.
    ListBoxTabelle->resize(ListBoxTabelle->width(), int(zTabellenInhalt->Zeilenzahl() * 18 + 2));
}

// Copies the template's values into the rows by position, so the order here must stay that of the
// captions in ListeTabelleErzeugen. ListBoxTabelle_CellPressed also counts on the check boxes
// starting at row 4.
void ListenGenerator::ListeTabelleEintragen()
{
    if (!zTabelle || zTabellenInhalt->Zeilenzahl() < 6)
        return;
    zTabellenInhalt->SetzeZelle(0, kWert, zTabelle->Schriftart);
    zTabellenInhalt->SetzeZelle(1, kWert, QString::number(zTabelle->Schriftgroesse));
    zTabellenInhalt->SetzeZelle(2, kWert, QString::number(zTabelle->ReihenHoehe));
    zTabellenInhalt->SetzeZelle(3, kWert, QString::number(zTabelle->SpaltenAnzahl()));
    zTabellenInhalt->SetzeZelle(4, kHaken, Haken(zTabelle->LinienHorizontal));
    zTabellenInhalt->SetzeZelle(5, kHaken, Haken(zTabelle->LinienVertikal));
}

void ListenGenerator::ListeSpalteErzeugen()
{
    if (!zTabelle || !zTabelle->Spalte(zTabelle->AktuelleSpalte))
        return;
    QStringList zeilen {QStringLiteral("Inhalt"), QStringLiteral("Breite"),        QStringLiteral("Ausrichtung"),
                        QStringLiteral("Fett"),   QStringLiteral("Kursiv"),        QStringLiteral("Unterstrichen")};
    // Only course lists offer the marking. The seventh row makes the list 7 * 18 + 2 = 128 high,
    // against 110 for an overall list.
    if (zIstKursliste)
        zeilen << QStringLiteral("Markierung");
    Eigenschaftszeilen(*zSpaltenInhalt, zeilen);
    ListeSpalteEintragen();
    ListBoxSpalte->show();
    ListBoxSpalte->raise();
    ListBoxSpalte->resize(ListBoxSpalte->width(), int(zSpaltenInhalt->Zeilenzahl() * 18 + 2));
}

// Like ListeTabelleEintragen this works by row position. It leaves the cells as they are when the
// current position names no column.
void ListenGenerator::ListeSpalteEintragen()
{
    if (!zTabelle || zSpaltenInhalt->Zeilenzahl() < 6)
        return;
    const EinfacheSpaltePtr s = zTabelle->Spalte(zTabelle->AktuelleSpalte);
    if (!s)
        return;
    zSpaltenInhalt->SetzeZelle(0, kWert, s->KursInfo);
    zSpaltenInhalt->SetzeZelle(1, kWert, QString::number(s->Breite));
    zSpaltenInhalt->SetzeZelle(2, kWert, Hilfsmittel::Richtungstext(s->Ausrichtung));
    zSpaltenInhalt->SetzeZelle(3, kHaken, Haken(s->Fett));
    zSpaltenInhalt->SetzeZelle(4, kHaken, Haken(s->Kursiv));
    zSpaltenInhalt->SetzeZelle(5, kHaken, Haken(s->Unterstrichen));
    // The row for the marking exists for course lists only, so its presence is tested by the row
    // count.
    if (zSpaltenInhalt->Zeilenzahl() > 6)
        zSpaltenInhalt->SetzeZelle(6, kHaken, Haken(s->Markierung));
}

// Refreshes the values without rebuilding the rows. The Anwenden methods call it after a change
// that touches further rows, and also after a refused input, where it puts the template's value
// back in place of the typed text.
void ListenGenerator::EigenschaftenEintragen()
{
    if (!zTabelle) {
        ListBoxTabelle->hide();
        ListBoxSpalte->hide();
        return;
    }
    ListeTabelleEintragen();
    if (zTabelle->Spalte(zTabelle->AktuelleSpalte))
        ListeSpalteEintragen();
}

// Opens the menu at the lower left corner of the row's value cell, converted to global
// coordinates. An empty result means that nothing was chosen, and the callers then leave the
// template alone.
std::optional<QString> ListenGenerator::Waehlen(const QList<MenueEintrag>& eintraege, const Listenfeld& liste,
                                                qint64 zeile)
{
    const QRect r = liste.ZellRechteck(zeile, kWert);
    return MenueWahl(eintraege, liste.viewport()->mapToGlobal(r.bottomLeft()));
}

// Handles a press in the value column; presses elsewhere are reported as handled and change
// nothing. The font opens a menu, rows from 4 on are check boxes, and the remaining number rows
// open the cell editor.
bool ListenGenerator::ListBoxTabelle_CellPressed(qint64 zeile, qint64 spalte)
{
    if (!zTabelle || spalte != kWert || zeile < 0 || zeile >= zTabellenInhalt->Zeilenzahl())
        return true;
    const QString art = zTabellenInhalt->Zelle(zeile, 0);
    if (art == QLatin1String("Schriftart")) {
        if (const std::optional<QString> wahl =
                Waehlen(SchriftMenue::Eintraege(zTabellenInhalt->Zelle(zeile, kWert)), *ListBoxTabelle, zeile)) {
            zTabelle->SetzeSchriftart(*wahl);
            zTabellenInhalt->SetzeZelle(zeile, kWert, *wahl);
            Update();
        }
    } else if (zeile >= 4) {
        // The flag is flipped in the cell first, because ListeTabelleAnwenden takes the new state
        // from there.
        zTabellenInhalt->SetzeZelle(zeile, kHaken, Haken(zTabellenInhalt->Zelle(zeile, kHaken) != QLatin1String("1")));
        ListeTabelleAnwenden(zeile);
    } else
        ListBoxTabelle->ZelleBearbeiten(zeile, kWert);
    return true;
}

// Works on the current column, which has to exist. The content row reacts only with the option
// flag set and is then cleared; new content comes from the content lists. Rows not named here are
// treated as check boxes.
bool ListenGenerator::ListBoxSpalte_CellPressed(qint64 zeile, qint64 spalte, bool option)
{
    if (!zTabelle || spalte != kWert || zeile < 0 || zeile >= zSpaltenInhalt->Zeilenzahl())
        return true;
    const EinfacheSpaltePtr s = zTabelle->Spalte(zTabelle->AktuelleSpalte);
    if (!s)
        return true;
    const QString art = zSpaltenInhalt->Zelle(zeile, 0);
    if (art == QLatin1String("Ausrichtung")) {
        if (const std::optional<QString> wahl =
                Waehlen(RichtungsMenue::Eintraege(zSpaltenInhalt->Zelle(zeile, kWert)), *ListBoxSpalte, zeile)) {
            zTabelle->SetzeSpaltenAusrichtung(Hilfsmittel::RichtungsCode(*wahl));
            zSpaltenInhalt->SetzeZelle(zeile, kWert, *wahl);
            Update();
        }
    } else if (art == QLatin1String("Inhalt")) {
        if (option) {
            zSpaltenInhalt->SetzeZelle(zeile, kWert, QString());
            // The field is emptied directly on the column, so the template has to be told of the
            // change by Geaendert.
            s->KursInfo.clear();
            zTabelle->Geaendert();
            Update();
        }
    } else if (art == QLatin1String("Breite"))
        ListBoxSpalte->ZelleBearbeiten(zeile, kWert);
    else {
        zSpaltenInhalt->SetzeZelle(zeile, kHaken, Haken(zSpaltenInhalt->Zelle(zeile, kHaken) != QLatin1String("1")));
        ListeSpalteAnwenden(zeile);
    }
    return true;
}

// Takes the value of one row from its cell into the template. Text and flag are both read
// beforehand, and the caption decides which of them counts. Numbers of 0 or less are refused,
// which also covers text that is no number, since Eingabe turns it into 0.
void ListenGenerator::ListeTabelleAnwenden(qint64 zeile)
{
    if (!zTabelle)
        return;
    const QString art = zTabellenInhalt->Zelle(zeile, 0);
    const bool an = zTabellenInhalt->Zelle(zeile, kHaken) == QLatin1String("1");
    const qint64 wert = Eingabe(zTabellenInhalt->Zelle(zeile, kWert));
    if (art == QStringLiteral("Schriftgrösse")) {
        if (wert > 0) {
            zTabelle->Schriftgroesse = wert;
            // The row height never falls below the font size here: with a height of 14, typing a
            // size of 20 raises the height to 20 as well.
            zTabelle->ReihenHoehe = std::max(zTabelle->ReihenHoehe, wert);
            zTabelle->Geaendert();
        }
        EigenschaftenEintragen();
    } else if (art == QStringLiteral("Reihenhöhe")) {
        if (wert > 0) {
            zTabelle->ReihenHoehe = wert;
            // The same rule from the other side: with a font size of 20, typing a height of 12
            // lowers the size to 12. EigenschaftenEintragen then shows both values.
            zTabelle->Schriftgroesse = std::min(zTabelle->Schriftgroesse, wert);
            zTabelle->Geaendert();
        }
        EigenschaftenEintragen();
    } else if (art == QLatin1String("Spalten")) {
        if (wert > 0)
            zTabelle->SetzeSpaltenAnzahl(wert);
        EigenschaftenEintragen();
    } else if (art == QLatin1String("horizontale Linien")) {
        zTabelle->LinienHorizontal = an;
        zTabelle->Geaendert();
    } else if (art == QLatin1String("vertikale Linien")) {
        zTabelle->LinienVertikal = an;
        zTabelle->Geaendert();
    }
    Update();
}

void ListenGenerator::ListeSpalteAnwenden(qint64 zeile)
{
    if (!zTabelle)
        return;
    const EinfacheSpaltePtr s = zTabelle->Spalte(zTabelle->AktuelleSpalte);
    if (!s)
        return;
    const QString art = zSpaltenInhalt->Zelle(zeile, 0);
    const bool an = zSpaltenInhalt->Zelle(zeile, kHaken) == QLatin1String("1");
    if (art == QLatin1String("Breite")) {
        // Any positive number is taken, "0.5" too (the template keeps at
        // least 10); a width the file cannot keep is refused.
        const QString text = zSpaltenInhalt->Zelle(zeile, kWert);
        // The test uses the uncut number, because Eingabe makes 0 of "0.5", which could not be
        // told from a non-number.
        if (Hilfsmittel::Zahlwert(text) > 0 && Hilfsmittel::Zahlwert(text) < EinfacheTabelle::MaxWert + 1)
            zTabelle->SetzeSpaltenBreite(zTabelle->AktuelleSpalte, Eingabe(text));
        EigenschaftenEintragen();
    } else if (art == QLatin1String("Fett") || art == QLatin1String("Kursiv") || art == QLatin1String("Unterstrichen")) {
        (art == QLatin1String("Fett") ? s->Fett : art == QLatin1String("Kursiv") ? s->Kursiv : s->Unterstrichen) = an;
        zTabelle->Geaendert();
        // Marking and the three font styles exclude each other. Switching a style on clears the
        // marking, while the styles may be combined freely; switching one off leaves everything
        // else as it was.
        if (an) {
            s->Markierung = false;
            EigenschaftenEintragen();
        }
    } else if (art == QLatin1String("Markierung")) {
        s->Markierung = an;
        zTabelle->Geaendert();
        // Switching the marking on clears all three styles at once, and the rows are refilled so
        // that their check boxes follow.
        if (an) {
            s->Fett = s->Kursiv = s->Unterstrichen = false;
            EigenschaftenEintragen();
        }
    }
    Update();
}

// Serves both drawing passes of the two property lists, told apart by the last parameter. Outside
// the rows it claims the background but not the text.
bool ListenGenerator::Eigenschaftsliste_Zeichnen(QPainter& g, const Listeninhalt& inhalt, qint64 zeile, qint64 spalte,
                                                 const QRect& r, bool hintergrund)
{
    if (zeile < 0 || zeile >= inhalt.Zeilenzahl())
        return hintergrund;
    if (hintergrund) {
        g.save();
        g.setPen(kLinie);
        g.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        // The dividing line between caption and value stands 4 pixels inside the right edge of the
        // caption cell.
        if (spalte == 0)
            g.drawLine(r.left() + r.width() - 4, r.top(), r.left() + r.width() - 4, r.bottom());
        g.restore();
        return true;
    }
    g.setPen(Qt::black);
    const QString art = inhalt.Zelle(zeile, 0);
    if (spalte == kWert && !inhalt.Zelle(zeile, kHaken).isEmpty()) {
        // A check box row: the box stands in the value cell.
        QStyleOptionButton box;
        // The box is centred vertically: in a cell 18 high it starts (18 - 13) / 2 = 2 pixels
        // below the top.
        box.rect = QRect(r.left() + 2, r.top() + (r.height() - 13) / 2, 13, 13);
        box.state = QStyle::State_Enabled
            | (inhalt.Zelle(zeile, kHaken) == QLatin1String("1") ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &g);
        return true;
    }
    if (spalte == kWert && (art == QLatin1String("Schriftart") || art == QLatin1String("Ausrichtung"))) {
        // The sign of the pop-up: a small arrow pointing down.
        g.save();
        g.setRenderHint(QPainter::Antialiasing);
        g.setBrush(QColor(80, 80, 80));
        g.setPen(Qt::NoPen);
        const int x = r.left() + 125;
        const int y = r.top() + 5;
        const QPointF pfeil[3] = {QPointF(x, y + 2), QPointF(x + 10, y + 2), QPointF(x + 5, y + 8)};
        g.drawPolygon(pfeil, 3);
        g.restore();
    }
    return false;
}

// Places a property list when its section opens and hides it when the section closes. The offset
// is relative to the parent list, so that list's own y is added. Opening rebuilds the rows first,
// which brings the values up to date.
void ListenGenerator::Eigenschaften_Ereignis(bool eintragen_, qint64 oben, const QString& schluessel)
{
    const int mutter = ListBoxEigenschaftenMutter->y();
    if (schluessel == QLatin1String("abt04")) {
        if (eintragen_) {
            ListeTabelleErzeugen();
            ListBoxTabelle->move(ListBoxTabelle->x(), int(mutter + oben));
        } else
            ListBoxTabelle->hide();
    } else if (schluessel == QLatin1String("abt05")) {
        if (eintragen_) {
            ListeSpalteErzeugen();
            ListBoxSpalte->move(ListBoxSpalte->x(), int(mutter + oben));
        } else
            ListBoxSpalte->hide();
    } else
        return;
    UpdateEigenschaftenHoehe();
}

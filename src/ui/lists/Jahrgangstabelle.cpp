/*
 * Fills a printable table with student data as a list template describes it. Fuellen walks through
 * the student list, writes each student's number into column 0 and lets ZeileEintragen do the rest
 * of the row: first the template's style, then the value computed by Listenzelle. Cell items are
 * created on first use, so alignment and the basic flags are set once, while text, colour and
 * deviating styles are renewed with every value. The students come from the global list in
 * KUVRADaten.
 */
#include "ui/lists/Jahrgangstabelle.h"

#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "lists/EinfacheSpalte.h"
#include "lists/EinfacheTabelle.h"
#include "lists/Listenzelle.h"
#include "print/DruckListe.h"
#include "print/Druckvorlagen.h"
#include "student/Schueler.h"

#include <QTableWidgetItem>

namespace Jahrgangstabelle
{
namespace
{
// Decimal columns are simply set flush right like right-aligned ones; values not named here go
// left.
Qt::Alignment Ausrichtung(Spaltenausrichtung a)
{
    switch (a) {
    case Spaltenausrichtung::Zentriert:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Spaltenausrichtung::Rechts:
    case Spaltenausrichtung::Dezimal:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// An existing item is returned untouched, so the template's alignment and edit flag take effect
// only at creation. The table owns the item after setItem.
QTableWidgetItem* Zelle(DruckListe& liste, const EinfacheTabelle& vorlage, int zeile, int spalte)
{
    QTableWidgetItem* zelle = liste.item(zeile, spalte);
    if (!zelle) {
        zelle = new QTableWidgetItem();
        const EinfacheSpaltePtr c = vorlage.Spalte(spalte - 1);
        if (c)
            zelle->setTextAlignment(Ausrichtung(c->Alignment()));
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (c && c->IstEdierbar())
            flags |= Qt::ItemIsEditable;
        zelle->setFlags(flags);
        liste.setItem(zeile, spalte, zelle);
    }
    return zelle;
}

// Kursiv and Textfeld may be unset, and then the cell keeps its italics or edit flag. A set
// Textfeld makes the cell editable only if the column is editable too. The brush is set in both
// cases so that an earlier red disappears.
void ZelleEintragen(DruckListe& liste, const EinfacheTabelle& vorlage, int zeile, int spalte, Schueler& s)
{
    QTableWidgetItem* zelle = Zelle(liste, vorlage, zeile, spalte);
    const Listenzelle::Zellwert w =
        Listenzelle::ZellWert(s, Code(vorlage, spalte), Listenzelle::Dokumentkontext(zeile));
    zelle->setData(DruckListe::MarkeRolle, w.Defizit);
    zelle->setForeground(w.Defizit ? QBrush(Qt::red) : QBrush());
    if (w.Kursiv) {
        QFont f = zelle->font();
        f.setItalic(*w.Kursiv);
        zelle->setFont(f);
    }
    if (w.Textfeld) {
        const EinfacheSpaltePtr c = vorlage.Spalte(spalte - 1);
        const bool spalteEdierbar = c && c->IstEdierbar();
        zelle->setFlags(*w.Textfeld && spalteEdierbar ? zelle->flags() | Qt::ItemIsEditable
                                                      : zelle->flags() & ~Qt::ItemIsEditable);
    }
    zelle->setText(w.Text);
}
} // namespace

// Cuts off the first and the last character: "<T:x>" has 5 characters, and mid(1, 3) gives "T:x".
QString Code(const EinfacheTabelle& vorlage, int spalte)
{
    const EinfacheSpaltePtr c = vorlage.Spalte(spalte - 1);
    if (!c || c->KursInfo.size() < 2)
        return QString();
    return c->KursInfo.mid(1, c->KursInfo.size() - 2);
}

void Einrichten(DruckListe& liste, const EinfacheTabelle& vorlage)
{
    liste.VorlageEinrichten(Druckvorlagen::AusTabelle(vorlage));
}

void Fuellen(DruckListe& liste, const EinfacheTabelle& vorlage)
{
    // Dropping all rows first removes the old items, so that every cell is created anew from the
    // template.
    liste.setRowCount(0);
    // Marking colours are counted without column 0: with 5 list columns the indices run from 0 to
    // 3.
    liste.MarkierungsfarbeInit(0, liste.columnCount() - 2);
    const auto& schueler = *KUVRADaten::alleSchueler;
    const qint64 n = schueler.AnzahlSchueler();
    liste.setRowCount(static_cast<int>(n));
    // Positions in the student list start at 1, table rows at 0.
    for (qint64 p = 1; p <= n; ++p) {
        const int zeile = static_cast<int>(p - 1);
        IdEintragen(liste, zeile, schueler.SchuelerID(p));
        if (const auto s = schueler.Zeigen(p))
            ZeileEintragen(liste, vorlage, zeile, *s);
    }
}

// The template's font has to be set before the value, since ZelleEintragen may replace its
// italics.
void ZeileEintragen(DruckListe& liste, const EinfacheTabelle& vorlage, int zeile, Schueler& s)
{
    for (int i = 1; i < liste.columnCount(); ++i) {
        const EinfacheSpaltePtr c = vorlage.Spalte(i - 1);
        QTableWidgetItem* zelle = Zelle(liste, vorlage, zeile, i);
        QFont f = liste.font();
        if (c) {
            f.setBold(c->Fett);
            f.setItalic(c->Kursiv);
            f.setUnderline(c->Unterstrichen);
        }
        zelle->setFont(f);
        liste.MarkierungsfarbeSetzen(zeile, i - 1, Qt::white);
        ZelleEintragen(liste, vorlage, zeile, i, s);
    }
}

void ZellenDatenEintragen(DruckListe& liste, const EinfacheTabelle& vorlage, int zeile, Schueler& s)
{
    for (int i = 1; i < liste.columnCount(); ++i)
        ZelleEintragen(liste, vorlage, zeile, i, s);
}

void IdEintragen(DruckListe& liste, int zeile, qint64 id)
{
    auto* zelle = new QTableWidgetItem(QString::number(id));
    zelle->setData(IdRolle, id);
    zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    liste.setItem(zeile, 0, zelle);
}

// A row without an item in column 0 gives -1 as well.
qint64 SchuelerID(const DruckListe& liste, int zeile)
{
    const QTableWidgetItem* id = zeile >= 0 && zeile < liste.rowCount() ? liste.item(zeile, 0) : nullptr;
    return id ? id->data(IdRolle).toLongLong() : -1;
}
} // namespace Jahrgangstabelle

/*
 * Turns a course address into a filled table of its students. The address is followed from the
 * current blocking through part and group down to the course, whose student set is copied into a
 * Kursliste together with half-year and subject. Einrichten has to give the table its columns
 * before Fuellen adds a row per listed student and passes it to ZeileEintragen. That function
 * finds its student again through the number stored in column 0, so a single row can also be
 * recomputed without refilling the table.
 */
#include "ui/lists/Kurstabelle.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "lists/EinfacheSpalte.h"
#include "lists/EinfacheTabelle.h"
#include "lists/Kurszelle.h"
#include "print/DruckListe.h"
#include "print/Druckvorlagen.h"
#include "student/Kurs.h"
#include "student/Schueler.h"

#include <QStringList>
#include <QTableWidgetItem>

namespace Kurstabelle
{
namespace
{
// A column's own alignment; the standard one is the list column's, centred.
Qt::Alignment Ausrichtung(Spaltenausrichtung a)
{
    // Dezimal gets the same right alignment as Rechts; values other than the three named here end
    // up centred.
    switch (a) {
    case Spaltenausrichtung::Links: return Qt::AlignLeft | Qt::AlignVCenter;
    case Spaltenausrichtung::Rechts:
    case Spaltenausrichtung::Dezimal: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignHCenter | Qt::AlignVCenter;
    }
}

QTableWidgetItem* Zelle(DruckListe& tabelle, int zeile, int spalte)
{
    // An existing item is reused, so recomputing a row changes its cells in place. A new item
    // belongs to the table once setItem has taken it.
    QTableWidgetItem* zelle = tabelle.item(zeile, spalte);
    if (!zelle) {
        zelle = new QTableWidgetItem();
        tabelle.setItem(zeile, spalte, zelle);
    }
    return zelle;
}
} // namespace

std::shared_ptr<Kursgruppe> Gruppe(qint64 semester, const Kursadresse& adresse)
{
    // Every step may yield nothing, and a gap anywhere along the chain ends in nullptr instead of
    // a dereference.
    const BlockungPtr b = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->AktuelleBlockung(semester) : nullptr;
    const TeilblockungPtr t = b ? b->TeilBlockungZeigen(adresse.Teil) : nullptr;
    return t ? t->KursgruppeZeigen(adresse.Gruppe) : nullptr;
}

std::shared_ptr<KursDaten> Kurs(qint64 semester, const Kursadresse& adresse)
{
    const auto g = Gruppe(semester, adresse);
    return g ? g->ZeigeKurs(adresse.Kurs) : nullptr;
}

MengePtr Kursschueler(const Kursliste& liste, const QString& markString)
{
    const auto kurs = Kurs(liste.Semester, liste.Adresse);
    // The copy keeps the filter and later changes to the list away from the course's own set. A
    // course that is gone, or one without a set, gives an empty set.
    MengePtr menge = kurs && kurs->Schueler ? kurs->Schueler->Clone() : std::make_shared<Menge>();
    if (!markString.isEmpty())
        menge = KUVRADaten::alleSchueler->LiefereSchuelerAuswahl(*menge, liste.Fach, markString,
                                                                 KUVRADaten::AktuellesHalbjahr());
    // Fuellen dereferences the set without a test, so a null result of the filter becomes an empty
    // set here.
    return menge ? menge : std::make_shared<Menge>();
}

Kursliste Liste(const Kursadresse& adresse, const QString& markString)
{
    Kursliste liste;
    liste.Adresse = adresse;
    liste.Semester = KUVRADaten::AktuellesHalbjahr();
    // The subject has to be known before Kursschueler runs, because the marking filter looks at
    // the students' courses of liste.Fach.
    if (const auto g = Gruppe(liste.Semester, adresse))
        liste.Fach = g->Fach;
    liste.Schueler = Kursschueler(liste, markString);
    return liste;
}

QString Titel(const Kursliste& liste)
{
    const auto g = Gruppe(liste.Semester, liste.Adresse);
    const auto kurs = g ? g->ZeigeKurs(liste.Adresse.Kurs) : nullptr;
    // A course gone from the blocking keeps what the list knows of it.
    QString titel = liste.Fach + QLatin1Char(' ') + (g ? g->KursArt : QString()) + QLatin1Char(' ') +
        QString::number(liste.Adresse.Kurs);
    if (!kurs)
        return titel;
    if (kurs->Bloecke && !kurs->Bloecke->Leer()) {
        QStringList bloecke;
        // Menge counts its elements from 1, so the loop includes Anzahl().
        for (qint64 i = 1; i <= kurs->Bloecke->Anzahl(); ++i)
            bloecke << kurs->Bloecke->Element(i);
        titel += QStringLiteral(" (") + bloecke.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    const QString lehrer = kurs->LiefereLehrerName();
    if (!lehrer.isEmpty())
        titel += QStringLiteral(" - ") + lehrer;
    return titel;
}

QString Code(const EinfacheTabelle& vorlage, int spalte)
{
    const EinfacheSpaltePtr c = vorlage.Spalte(spalte - 1);
    if (!c || c->KursInfo.size() < 2)
        return QString();
    // Drops the first and last character: "<abc>" has size 5, mid(1, 3) leaves "abc". "<>" passes
    // the size test above and gives an empty code.
    return c->KursInfo.mid(1, c->KursInfo.size() - 2);
}

void Einrichten(DruckListe& tabelle, const EinfacheTabelle& vorlage)
{
    tabelle.VorlageEinrichten(Druckvorlagen::AusTabelle(vorlage));
}

void Fuellen(DruckListe& tabelle, const EinfacheTabelle& vorlage, const Kursliste& liste)
{
    tabelle.setRowCount(0);
    // Marking colours are addressed by template column, one less than the list column: with 5 list
    // columns the last template column is 5 - 2 = 3.
    tabelle.MarkierungsfarbeInit(0, tabelle.columnCount() - 2);
    const Schuelerliste& schueler = *KUVRADaten::alleSchueler;
    // Walking the document's list instead of the set is what gives the rows their order. A number
    // in the set that the document's list lacks gets no row.
    for (qint64 p = 1; p <= schueler.AnzahlSchueler(); ++p) {
        const qint64 id = schueler.SchuelerID(p);
        if (!liste.Schueler->Enthalten(id))
            continue;
        const int zeile = tabelle.rowCount();
        tabelle.insertRow(zeile);
        auto* zelle = new QTableWidgetItem(QString::number(id));
        // The number must be in the table before ZeileEintragen is called, since it reads the
        // row's student back from this role.
        zelle->setData(IdRolle, id);
        zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        tabelle.setItem(zeile, 0, zelle);
        ZeileEintragen(tabelle, vorlage, liste, zeile);
    }
}

void ZeileEintragen(DruckListe& tabelle, const EinfacheTabelle& vorlage, const Kursliste& liste, int zeile)
{
    const std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->LiefereSchuelerbyID(SchuelerID(tabelle, zeile));
    if (!s)
        return;
    const KursPtr kurs = s->LiefereKurs(liste.Fach, KUVRADaten::AktuellesHalbjahr());
    const Kurszelle::Kurskontext kontext = Kurszelle::Dokumentkontext(liste.Semester, liste.Fach, zeile);
    const Kurszelle::Markierungsstil stil = Kurszelle::Kursstil(kurs.get());
    for (int i = 1; i < tabelle.columnCount(); ++i) {
        const EinfacheSpaltePtr c = vorlage.Spalte(i - 1);
        QTableWidgetItem* zelle = Zelle(tabelle, zeile, i);
        // Starting from the table's font each time keeps bold, italic or underline of an earlier
        // computation from sticking to a reused cell.
        QFont f = tabelle.font();
        QColor farbe = Qt::white;
        if (c && c->Markierung) {
            f.setBold(stil.Fett);
            f.setItalic(stil.Kursiv);
            f.setUnderline(stil.Unterstrichen);
            farbe = stil.Farbe;
        } else if (c) {
            f.setBold(c->Fett);
            f.setItalic(c->Kursiv);
            f.setUnderline(c->Unterstrichen);
        }
        zelle->setFont(f);
        tabelle.MarkierungsfarbeSetzen(zeile, i - 1, farbe);
        // White stands for "no marking": the cell then gets an empty brush, which also removes a
        // colour left from before.
        zelle->setBackground(farbe == QColor(Qt::white) ? QBrush() : QBrush(farbe));
        if (c)
            zelle->setTextAlignment(Ausrichtung(c->Alignment()));
        const QString code = Code(vorlage, i);
        const Listenzelle::Zellwert w = Kurszelle::ZellWert(*s, kurs.get(), code, kontext);
        zelle->setData(DruckListe::MarkeRolle, w.Defizit);
        zelle->setForeground(w.Defizit ? QBrush(Qt::red) : QBrush());
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Both must agree: the template column has to allow editing, and so does this student's
        // cell for the code.
        if (c && c->IstEdierbar() && Kurszelle::ZelleIstEdierbar(*s, kurs.get(), code))
            flags |= Qt::ItemIsEditable;
        zelle->setFlags(flags);
        zelle->setText(w.Text);
    }
}

qint64 SchuelerID(const DruckListe& tabelle, int zeile)
{
    const QTableWidgetItem* id = zeile >= 0 && zeile < tabelle.rowCount() ? tabelle.item(zeile, 0) : nullptr;
    return id ? id->data(IdRolle).toLongLong() : -1;
}

int ZeileVon(const DruckListe& tabelle, qint64 id)
{
    for (int r = 0; r < tabelle.rowCount(); ++r)
        if (SchuelerID(tabelle, r) == id)
            return r;
    return -1;
}
} // namespace Kurstabelle

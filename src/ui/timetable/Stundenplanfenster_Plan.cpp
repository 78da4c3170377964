// The timetable window's grid and its blocks-and-courses list: drawing the
// cells, placing by drop and by click, erasing, and the list's rows with
// their drags and highlights.
#include "ui/timetable/Stundenplanfenster.h"

#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "core/Dialoge.h"
#include "ui/timetable/Raumfenster.h"
#include "ui/timetable/Stundenplansteuerelemente.h"

#include <QApplication>
#include <QMimeData>
#include <QPainter>

namespace
{
QString Rolle(const QTreeWidgetItem* zeile, int spalte)
{
    return zeile ? zeile->data(0, Listenrolle::Spalte(spalte)).toString() : QString();
}

qint64 Zahl(const QTreeWidgetItem* zeile, int spalte)
{
    return Rolle(zeile, spalte).toLongLong();
}

QTreeWidgetItem* NeueZeile(const QString& text, const QStringList& spalten)
{
    auto* zeile = new QTreeWidgetItem(QStringList {text});
    for (int i = 0; i < spalten.size(); ++i)
        zeile->setData(0, Listenrolle::Spalte(i + 1), spalten.at(i));
    return zeile;
}
} // namespace

// --- The grid ---

qint64 Stundenplanfenster::ZeilenHoehe() const
{
    return zRaster.ZeilenHoehe(zPlanKomplett);
}

void Stundenplanfenster::PlandatenEintragen()
{
    zModell->Neuaufbau([this] { zRaster.PlandatenEintragen(); });
}

void Stundenplanfenster::UpdatePlan()
{
    ListBoxPlan->SetzeZeilenhoehe(int(ZeilenHoehe()));
    ListBoxPlan->viewport()->update();
}

bool Stundenplanfenster::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                                             QStyle::State)
{
    // Only highlighted cells are coloured: no selection shade, no stripes.
    if (zRaster.Hervorgehoben(zeile, spalte))
        g.fillRect(rechteck, QColor(0xFF, 0xFF, 0x00));
    return true;
}

bool Stundenplanfenster::PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State)
{
    g.setPen(Qt::black);
    QFont schrift(QStringLiteral("Arial"));
    if (spalte == 0) {
        schrift.setPixelSize(12);
        g.setFont(schrift);
        g.drawText(rechteck, Qt::AlignCenter, QString::number(zeile + zRaster.zErsteStunde));
        return true;
    }
    schrift.setPixelSize(9);
    g.setClipRect(rechteck);
    const int x0 = rechteck.left() + 3;
    qint64 k = 0;
    for (const Rasterzeile& z : zRaster.Zellzeilen(zeile, spalte, zPlanKomplett)) {
        schrift.setBold(z.Fett);
        g.setFont(schrift);
        g.drawText(QPoint(x0 + z.Einzug, rechteck.top() + int(12 + 10 * k)), z.Text);
        ++k;
    }
    return true;
}

bool Stundenplanfenster::CellPressed(qint64 zeile, qint64 spalte, const QPoint&)
{
    return ListBoxPlan_CellPressed(zeile, spalte);
}

bool Stundenplanfenster::ListBoxPlan_CellPressed(qint64 zeile, qint64 spalte)
{
    if (spalte <= 0 || zeile < 0)
        return false;
    const qint64 stunde = zeile + zRaster.zErsteStunde;
    if (zStundenSetzen) {
        const QList<QTreeWidgetItem*> auswahl = ListBoxAktBlockung->selectedItems();
        if (auswahl.isEmpty())
            return true;
        const QTreeWidgetItem* r = auswahl.first();
        const QString art = Rolle(r, 2);
        if (art == QLatin1String("1")) {
            StundeZeigen(spalte, stunde);
            StundeSetzen(spalte, stunde, true, Rolle(r, 1) + QLatin1Char('*') + Rolle(r, 3));
        } else if (art == QLatin1String("2")) {
            StundeZeigen(spalte, stunde);
            StundeSetzen(spalte, stunde, false,
                         Rolle(r, 1) + QLatin1Char('*') + Rolle(r, 3) + QLatin1Char('*') + Rolle(r, 4) +
                             QLatin1Char('*') + Rolle(r, 5));
        }
        return true;
    }
    if (zRaumEintragen) {
        RaumdialogEinerStunde(spalte, stunde);
        return true;
    }
    if (zStundenLoeschen) {
        if (zRaster.StundenLoeschen(spalte, stunde))
            Geaendert(true);
        UpdatePlan();
        return true;
    }
    return false;
}

void Stundenplanfenster::ListBoxPlan_DropObject(const QMimeData* daten, const QPoint& punkt)
{
    if (!daten)
        return;
    const QPoint mitte = punkt + ListBoxAktBlockung->ZiehVersatz();
    const int zeile = ListBoxPlan->rowAt(mitte.y());
    const int spalte = ListBoxPlan->columnAt(mitte.x());
    // The centre over the heading, below the last lesson or in the lesson
    // column places nothing.
    if (zeile < 0 || spalte < 1)
        return;
    const qint64 stunde = zeile + zRaster.zErsteStunde;
    if (daten->hasFormat(Plantypen::Block))
        StundeSetzen(spalte, stunde, true, QString::fromUtf8(daten->data(Plantypen::Block)));
    if (daten->hasFormat(Plantypen::Kurs))
        StundeSetzen(spalte, stunde, false, QString::fromUtf8(daten->data(Plantypen::Kurs)));
}

void Stundenplanfenster::StundeSetzen(qint64 tag, qint64 stunde, bool block, const QString& nutzlast)
{
    const Setzergebnis ergebnis = zRaster.StundeSetzen(tag, stunde, block, nutzlast);
    if (!ergebnis.Ausgefuehrt)
        return;
    if (ergebnis.Kurse > 0)
        Geaendert(true);
    UpdatePlan();
    if (!ergebnis.Lehrerwarnung.isEmpty())
        Dialoge::Meldung(ergebnis.Lehrerwarnung);
}

void Stundenplanfenster::StundeZeigen(qint64 tag, qint64 stunde)
{
    zRaster.StundeZeigen(tag, stunde);
    ListBoxPlan->viewport()->update();
}

void Stundenplanfenster::StundenZeigen(qint64 teil, qint64 block)
{
    zRaster.StundenZeigen(teil, block);
    ListBoxPlan->viewport()->update();
}

void Stundenplanfenster::StundenZeigen(qint64 teil, qint64 block, qint64 gruppe, qint64 kurs)
{
    zRaster.StundenZeigen(teil, block, gruppe, kurs);
    ListBoxPlan->viewport()->update();
}

void Stundenplanfenster::RaumGeaendert()
{
    UpdatePlan();
    Geaendert(true);
}

// --- The blocks-and-courses list ---

void Stundenplanfenster::UpdatePlanKurse()
{
    const QSignalBlocker sperre(ListBoxAktBlockung);
    ListBoxAktBlockung->clear();
    if (!zBlockung)
        return;
    for (qint64 p = 0; p <= zBlockung->TeilBlockungMax(); ++p) {
        const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(p);
        QTreeWidgetItem* zeile =
            NeueZeile(teil ? teil->Bezeichnung : QString(), {QString::number(p), QStringLiteral("0")});
        QFont fett = ListBoxAktBlockung->font();
        fett.setBold(true);
        zeile->setFont(0, fett);
        zeile->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        ListBoxAktBlockung->addTopLevelItem(zeile);
    }
    // Opening a row adds its block rows; the signals are blocked here, so the
    // window opens them itself, every block row staying closed.
    for (int p = ListBoxAktBlockung->topLevelItemCount() - 1; p >= 0; --p) {
        QTreeWidgetItem* zeile = ListBoxAktBlockung->topLevelItem(p);
        Aufklappen(zeile);
        zeile->setExpanded(true);
    }
}

void Stundenplanfenster::Aufklappen(QTreeWidgetItem* zeile)
{
    // Course rows are plain rows: opening one (by key) changes nothing.
    if (!zeile || !zBlockung || Rolle(zeile, 2) == QLatin1String("2"))
        return;
    qDeleteAll(zeile->takeChildren());
    const qint64 p = Zahl(zeile, 1);
    const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(p);
    if (!teil)
        return;
    if (Rolle(zeile, 2) == QLatin1String("0")) {
        for (qint64 k = 1; k <= teil->Blockzahl; ++k) {
            QTreeWidgetItem* block = NeueZeile(QStringLiteral("Block ") + teil->BlockBezeichnung(k),
                                               {QString::number(p), QStringLiteral("1"), QString::number(k)});
            block->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
            zeile->addChild(block);
        }
        zeile->setData(0, Listenrolle::Spalte(3), QString::number(teil->Blockzahl));
        return;
    }
    const qint64 b = Zahl(zeile, 3);
    qint64 n = 0;
    for (qint64 g = 0; g <= teil->KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = teil->KursgruppeZeigen(g);
        if (!gruppe)
            continue;
        for (qint64 c = 1; c <= gruppe->Kurszahl(); ++c) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(c);
            if (!kurs || !kurs->Bloecke || !kurs->Bloecke->Enthalten(b))
                continue;
            zeile->addChild(NeueZeile(
                gruppe->Fach + QLatin1Char(' ') + gruppe->KursArt + QLatin1Char(' ') + QString::number(c),
                {QString::number(p), QStringLiteral("2"), QString::number(b), QString::number(g), QString::number(c)}));
            ++n;
        }
    }
    zeile->setData(0, Listenrolle::Spalte(4), QString::number(n));
}

void Stundenplanfenster::Zuklappen(QTreeWidgetItem* zeile)
{
    // The rows below go with their children, so no row of another
    // part-blocking can be taken along.
    if (zeile && Rolle(zeile, 2) != QLatin1String("2"))
        qDeleteAll(zeile->takeChildren());
}

qint64 Stundenplanfenster::Zeilennummer(const QTreeWidgetItem* gesucht) const
{
    qint64 nummer = 0;
    std::function<bool(const QTreeWidgetItem*)> suchen = [&](const QTreeWidgetItem* zeile) {
        if (zeile == gesucht)
            return true;
        ++nummer;
        if (zeile->isExpanded()) {
            for (int i = 0; i < zeile->childCount(); ++i) {
                if (suchen(zeile->child(i)))
                    return true;
            }
        }
        return false;
    };
    for (int i = 0; i < ListBoxAktBlockung->topLevelItemCount(); ++i) {
        if (suchen(ListBoxAktBlockung->topLevelItem(i)))
            return nummer;
    }
    return -1;
}

void Stundenplanfenster::ListBoxAktBlockung_SelectionChanged()
{
    const QList<QTreeWidgetItem*> auswahl = ListBoxAktBlockung->selectedItems();
    if (auswahl.isEmpty())
        return;
    const QTreeWidgetItem* r = auswahl.first();
    const QString art = Rolle(r, 2);
    if (art == QLatin1String("1"))
        StundenZeigen(Zahl(r, 1), Zahl(r, 3));
    else if (art == QLatin1String("2"))
        StundenZeigen(Zahl(r, 1), Zahl(r, 3), Zahl(r, 4), Zahl(r, 5));
    zAktRow = Zeilennummer(r);
}

void Stundenplanfenster::ListBoxAktBlockung_DoublePressed()
{
    const QList<QTreeWidgetItem*> auswahl = ListBoxAktBlockung->selectedItems();
    if (auswahl.isEmpty())
        return;
    QTreeWidgetItem* r = auswahl.first();
    const QString art = Rolle(r, 2);
    if (art == QLatin1String("0") || art == QLatin1String("1"))
        r->setExpanded(!r->isExpanded());
}

QMimeData* Stundenplanfenster::ListBoxAktBlockung_DragRow(QTreeWidgetItem* zeile)
{
    const QString art = Rolle(zeile, 2);
    const bool block = art == QLatin1String("1");
    if (!block && art != QLatin1String("2"))
        return nullptr;
    const qint64 p = Zahl(zeile, 1);
    const qint64 b = Zahl(zeile, 3);
    if (Zeilennummer(zeile) != zAktRow) {
        if (block)
            StundenZeigen(p, b);
        else
            StundenZeigen(p, b, Zahl(zeile, 4), Zahl(zeile, 5));
    }
    auto* daten = new QMimeData();
    if (block)
        daten->setData(Plantypen::Block, (Rolle(zeile, 1) + QLatin1Char('*') + Rolle(zeile, 3)).toUtf8());
    else
        daten->setData(Plantypen::Kurs,
                       (Rolle(zeile, 1) + QLatin1Char('*') + Rolle(zeile, 3) + QLatin1Char('*') + Rolle(zeile, 4) +
                        QLatin1Char('*') + Rolle(zeile, 5))
                           .toUtf8());
    return daten;
}

bool Stundenplanfenster::ListBoxAktBlockung_CellPressed(QTreeWidgetItem* zeile)
{
    const QString art = Rolle(zeile, 2);
    const qint64 p = Zahl(zeile, 1);
    const qint64 b = Zahl(zeile, 3);
    if (art == QLatin1String("1")) {
        StundenZeigen(p, b);
        RaumdialogAllerStunden(p, b, -1, -1);
    } else if (art == QLatin1String("2")) {
        const qint64 g = Zahl(zeile, 4);
        const qint64 c = Zahl(zeile, 5);
        StundenZeigen(p, b, g, c);
        RaumdialogAllerStunden(p, b, g, c);
    }
    return true;
}

// --- Rooms ---

void Stundenplanfenster::RaumdialogEinerStunde(qint64 tag, qint64 stunde)
{
    Raumfenster::Zeige(*this, zPlanVersion, zBlockung, tag, stunde);
}

void Stundenplanfenster::RaumdialogAllerStunden(qint64 teil, qint64 block, qint64 gruppe, qint64 kurs)
{
    Raumfenster::ZeigeAlle(*this, zPlanVersion, zBlockung, teil, block, gruppe, kurs);
}

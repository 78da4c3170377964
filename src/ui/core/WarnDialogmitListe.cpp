/*
 * Shows a warning above a three-column table and blocks until "OK" is pressed. Zeigen fills the
 * label, headings and rows, lets Einpassen size the columns and the window, and then runs the
 * dialog. From there resizeEvent places the controls for each new size, using the same margins as
 * Einpassen. The shared pointer behind Instanz is cleared in done, so the next use builds a fresh
 * window.
 */
#include "ui/core/WarnDialogmitListe.h"

#include "ui/core/WarnDialogGestaltung.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

#include <algorithm>

WarnDialogmitListe* WarnDialogmitListe::Instanz()
{
    if (Zeiger().isNull())
        Zeiger() = new WarnDialogmitListe;
    return Zeiger().data();
}

// The QPointer becomes null by itself when the dialog is deleted, so Instanz never returns a
// dangling pointer.
QPointer<WarnDialogmitListe>& WarnDialogmitListe::Zeiger()
{
    static QPointer<WarnDialogmitListe> zeiger;
    return zeiger;
}

WarnDialogmitListe::WarnDialogmitListe()
{
    WarnDialogGestaltung::Fenster(*this);
    // The initial size is also the minimum, so the fixed distances in resizeEvent always leave
    // room for the table.
    setMinimumSize(WarnDialogGestaltung::Breite, WarnDialogGestaltung::Hoehe);
    OkButton = WarnDialogGestaltung::Knopf(*this);
    Warntext = WarnDialogGestaltung::Warnung(*this);

    FehlerListbox = new QTreeWidget(this);
    FehlerListbox->setObjectName(QStringLiteral("FehlerListbox"));
    FehlerListbox->setGeometry(20, 103, 345, 200);
    FehlerListbox->setColumnCount(Spalten);
    FehlerListbox->setHeaderLabels(QStringList(Spalten, QString()));
    FehlerListbox->setHeaderHidden(false);
    // Each column as wide as its content (Einpassen); the last one takes
    // what is left.
    FehlerListbox->header()->setSectionResizeMode(QHeaderView::Interactive);
    FehlerListbox->header()->setStretchLastSection(true);
    FehlerListbox->header()->setSectionsMovable(false);
    FehlerListbox->setRootIsDecorated(false);
    FehlerListbox->setItemsExpandable(false);
    FehlerListbox->setUniformRowHeights(true);
    FehlerListbox->setSortingEnabled(false);
    FehlerListbox->setSelectionMode(QAbstractItemView::SingleSelection);
    FehlerListbox->setDragDropMode(QAbstractItemView::NoDragDrop);
    FehlerListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FehlerListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FehlerListbox->setFont(QApplication::font());

    setTabOrder(OkButton, FehlerListbox);
    OkButton->setFocus();
}

void WarnDialogmitListe::SetzeUeberschriften(const QString& ueberschriften)
{
    QStringList teile = ueberschriften.split(QLatin1Char('\t'));
    // Missing headings become empty and surplus ones are dropped: "A\tB" yields "A", "B" and "".
    // Without the cut, extra labels would add columns to the table.
    teile.resize(Spalten);
    FehlerListbox->setHeaderLabels(teile);
}

void WarnDialogmitListe::ZeileHinzufuegen(const QStringList& zellen)
{
    // Passing the table as parent appends the row and makes the table its owner. Missing cells
    // stay empty and surplus ones are ignored.
    auto* zeile = new QTreeWidgetItem(FehlerListbox);
    for (int spalte = 0; spalte < Spalten && spalte < zellen.size(); ++spalte)
        zeile->setText(spalte, zellen.at(spalte));
    // Einpassen calculates the table's height from Zeilenhoehe, so the rows must really be that
    // high.
    zeile->setSizeHint(0, QSize(0, Zeilenhoehe));
    zeile->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void WarnDialogmitListe::Zeigen(const QString& warnung, const QString& ueberschriften, const QList<QStringList>& zeilen)
{
    Warntext->setText(warnung);
    SetzeUeberschriften(ueberschriften);
    for (const QStringList& zeile : zeilen)
        ZeileHinzufuegen(zeile);
    Einpassen();
    // With delete-on-close set, exec() destroys this object before it returns, so no member may be
    // used after this line.
    exec();
}

void WarnDialogmitListe::Einpassen()
{
    // Every column gets the width of its widest cell or heading; the window
    // grows to show them all and, up to most of the screen, every row.
    QHeaderView* kopf = FehlerListbox->header();
    const QFontMetrics schrift(FehlerListbox->font());
    int breite = 0;
    for (int spalte = 0; spalte < Spalten; ++spalte) {
        int inhalt = 0;
        for (int z = 0; z < FehlerListbox->topLevelItemCount(); ++z)
            inhalt = std::max(inhalt, schrift.horizontalAdvance(FehlerListbox->topLevelItem(z)->text(spalte)));
        // The cell's margins on both sides of its text.
        const int noetig = std::max(inhalt + 16, kopf->sectionSizeHint(spalte)) + 8;
        kopf->resizeSection(spalte, noetig);
        breite += noetig;
    }
    const int rahmen = 2 * FehlerListbox->frameWidth();
    const int zeilen = FehlerListbox->topLevelItemCount();
    const int hoehe = kopf->sizeHint().height() + zeilen * Zeilenhoehe;
    const QRect platz = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    const int hoeheMax = platz.height() * 4 / 5;
    // 103 is the space above the table and 53 the space below it down to the window's edge. On a
    // usable height of 1080 the window may take 864, which leaves the table at most 708.
    const int listeHoehe = std::min(hoehe + rahmen, hoeheMax - 103 - 53);
    // If the rows do not fit, a vertical scroll bar appears, and its width is added so that it
    // does not take room from the columns.
    const bool rollen = hoehe + rahmen > listeHoehe;
    const int listeBreite =
        breite + rahmen + (rollen ? FehlerListbox->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
    // The 40 are the margins of 20 on each side. The upper bound is never below the initial width,
    // because std::clamp requires ordered limits even on a small screen.
    const int b = std::clamp(listeBreite + 40, WarnDialogGestaltung::Breite,
                             std::max(platz.width() * 9 / 10, WarnDialogGestaltung::Breite));
    // A warning longer than the label's room at that width takes more.
    const int mehr = WarnDialogGestaltung::WarnungHoehe(*Warntext, b - 40) - WarnDialogGestaltung::Warnhoehe;
    // The extra label height raises the lower limit too, so a long warning does not shrink the
    // table below its designed 200. For a short warning and a table height of 66, 103 + 66 + 53 =
    // 222 is raised to 356.
    const int h = std::clamp(103 + mehr + listeHoehe + 53, WarnDialogGestaltung::Hoehe + mehr,
                             std::max(hoeheMax, WarnDialogGestaltung::Hoehe + mehr));
    resize(b, h);
}

void WarnDialogmitListe::done(int ergebnis)
{
    // Cleared before the base class ends the dialog, so that a warning raised while this one is
    // closing gets a new window and not the old rows.
    if (Zeiger() == this)
        Zeiger() = nullptr;
    QDialog::done(ergebnis);
}

// QDialog sends both Escape and a close request through reject(), so the empty body keeps the
// window open; "OK" takes the separate path through accept().
void WarnDialogmitListe::reject() { }

void WarnDialogmitListe::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    // The label keeps its distance to the left, top and right edges, the
    // table to all four, and "OK" stays at the bottom right.
    const int b = width();
    const int h = height();
    // The height is measured again for the current width, since a wider window needs fewer text
    // lines. A label of 111 moves the table's top from 103 to 143.
    const int warnung = WarnDialogGestaltung::WarnungHoehe(*Warntext, b - 40);
    const int oben = 103 + warnung - WarnDialogGestaltung::Warnhoehe;
    Warntext->setGeometry(20, 20, b - 40, warnung);
    FehlerListbox->setGeometry(20, oben, b - 40, h - oben - 53);
    OkButton->setGeometry(b - 20 - 74, h - 14 - 20, 74, 20);
}

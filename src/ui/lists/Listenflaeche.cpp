#include "ui/lists/Listenflaeche.h"

#include "lists/EinfacheTabelle.h"
#include "print/DruckListe.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/core/Bildschirmplatz.h"

#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// The narrowest a list window wider than the screen can be made.
constexpr int kMindestbreite = 200;
} // namespace

Listenflaeche Listenflaeche::Bauen(QMainWindow& fenster, int ueberschriftHoehe)
{
    Listenflaeche flaeche;
    auto* mitte = new QWidget(&fenster);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    flaeche.Ueberschrift = new QLineEdit(mitte);
    flaeche.Ueberschrift->setObjectName(QStringLiteral("EditTabellenUeberschrift"));
    Bytegrenze::Setzen(*flaeche.Ueberschrift, EinfacheTabelle::MaxBytesText);
    flaeche.Ueberschrift->setFixedHeight(ueberschriftHoehe);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(12);
    flaeche.Ueberschrift->setFont(arial);
    DruckListe* tabelle = new DruckListe(mitte);
    flaeche.Tabelle = tabelle;
    tabelle->setObjectName(QStringLiteral("meineTabelle"));
    tabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabelle->verticalHeader()->hide();
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    spalte->addWidget(flaeche.Ueberschrift);
    spalte->addWidget(tabelle, 1);
    fenster.setCentralWidget(mitte);
    return flaeche;
}

Zelleneingabe::Fenster Listenflaeche::Anbindung(std::function<bool(int, int)> edierbar,
                                                std::function<bool(int, int, QString&)> speichern, bool& geaendert)
{
    Zelleneingabe::Fenster anbindung;
    anbindung.Edierbar = std::move(edierbar);
    anbindung.Speichern = std::move(speichern);
    anbindung.TextGeaendert = [&geaendert] { geaendert = true; };
    anbindung.Verworfen = [&geaendert] { geaendert = false; };
    return anbindung;
}

int Listenflaeche::BreiteEinpassen(QMainWindow& fenster) const
{
    int breite = 0;
    for (int k = 1; k < Tabelle->columnCount(); ++k)
        breite += Tabelle->columnWidth(k);
    const int ganz = breite + 16 + 2 * Tabelle->frameWidth();
    fenster.setMinimumHeight(64);
    const int platz = Bildschirmplatz::Innenraum(fenster).width();
    if (ganz <= platz) {
        Tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fenster.setFixedWidth(ganz);
        return ganz;
    }
    // Wider than the screen: as wide as its free space, the columns scroll
    // across, and the user may narrow the window or widen it to the columns.
    Tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fenster.setMinimumWidth(std::min(platz, kMindestbreite));
    fenster.setMaximumWidth(ganz);
    return platz;
}

void Listenflaeche::HoeheEinpassen(QMainWindow& fenster, int ueberschriftHoehe) const
{
    const QMenuBar* menue = fenster.menuBar();
    const int leiste = menue && !menue->isHidden() ? menue->sizeHint().height() : 0;
    const int oben = leiste + ueberschriftHoehe;
    const int zeile = Tabelle->verticalHeader()->defaultSectionSize();
    const int kopf = Tabelle->horizontalHeader()->sizeHint().height();
    // A list that scrolls across has its scroll bar below the rows.
    const int quer = Tabelle->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
        ? 0
        : Tabelle->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Tabelle->horizontalScrollBar());
    const int rahmen = 2 * Tabelle->frameWidth() + quer;
    const int inhalt = oben + rahmen + Tabelle->rowCount() * zeile + kopf;
    fenster.setMaximumHeight(std::max(inhalt, fenster.minimumHeight()));
    // The room below the client area's top, which lies the title bar below
    // the window's position.
    const QRect frei = Bildschirmplatz::Innenraum(fenster);
    const int platz = frei.bottom() + 1 - (fenster.y() + Bildschirmplatz::Rahmen(fenster).top());
    const int h = std::min(inhalt, platz);
    // Less room than heading and column headings leaves no part row to cut.
    const int ueber = zeile > 0 ? std::max((h - kopf - oben - rahmen) % zeile, 0) : 0;
    fenster.resize(fenster.width(), std::max(h - ueber, fenster.minimumHeight()));
}

#include "ui/lists/Listenflaeche.h"

#include "print/DruckListe.h"

#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

Listenflaeche Listenflaeche::Bauen(QMainWindow& fenster, int ueberschriftHoehe)
{
    Listenflaeche flaeche;
    auto* mitte = new QWidget(&fenster);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    flaeche.Ueberschrift = new QLineEdit(mitte);
    flaeche.Ueberschrift->setObjectName(QStringLiteral("EditTabellenUeberschrift"));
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
    const int fensterbreite = breite + 16 + 2 * Tabelle->frameWidth();
    fenster.setFixedWidth(fensterbreite);
    fenster.setMinimumHeight(64);
    return fensterbreite;
}

void Listenflaeche::HoeheEinpassen(QMainWindow& fenster, int ueberschriftHoehe) const
{
    const QMenuBar* menue = fenster.menuBar();
    const int leiste = menue && !menue->isHidden() ? menue->sizeHint().height() : 0;
    const int oben = leiste + ueberschriftHoehe;
    const int zeile = Tabelle->verticalHeader()->defaultSectionSize();
    const int kopf = Tabelle->horizontalHeader()->sizeHint().height();
    const int rahmen = 2 * Tabelle->frameWidth();
    const int inhalt = oben + rahmen + Tabelle->rowCount() * zeile + kopf;
    fenster.setMaximumHeight(std::max(inhalt, fenster.minimumHeight()));
    const QScreen* schirm = fenster.screen() ? fenster.screen() : QGuiApplication::primaryScreen();
    const QRect frei = schirm ? schirm->availableGeometry() : QRect(0, 0, 1600, 1000);
    const int platz = frei.bottom() + 1 - fenster.y();
    const int h = std::min(inhalt, platz);
    // Less room than heading and column headings leaves no part row to cut.
    const int ueber = zeile > 0 ? std::max((h - kopf - oben - rahmen) % zeile, 0) : 0;
    fenster.resize(fenster.width(), std::max(h - ueber, fenster.minimumHeight()));
}

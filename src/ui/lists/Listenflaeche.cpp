#include "ui/lists/Listenflaeche.h"

#include "print/DruckListe.h"

#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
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

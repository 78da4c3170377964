#include "ui/core/WarnDialogmitListe.h"

#include "ui/core/WarnDialogGestaltung.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

WarnDialogmitListe* WarnDialogmitListe::Instanz()
{
    if (Zeiger().isNull())
        Zeiger() = new WarnDialogmitListe;
    return Zeiger().data();
}

QPointer<WarnDialogmitListe>& WarnDialogmitListe::Zeiger()
{
    static QPointer<WarnDialogmitListe> zeiger;
    return zeiger;
}

WarnDialogmitListe::WarnDialogmitListe()
{
    WarnDialogGestaltung::Fenster(*this);
    setMinimumSize(WarnDialogGestaltung::Breite, WarnDialogGestaltung::Hoehe);
    OkButton = WarnDialogGestaltung::Knopf(*this);
    Warntext = WarnDialogGestaltung::Warnung(*this);

    FehlerListbox = new QTreeWidget(this);
    FehlerListbox->setObjectName(QStringLiteral("FehlerListbox"));
    FehlerListbox->setGeometry(20, 103, 345, 200);
    FehlerListbox->setColumnCount(Spalten);
    FehlerListbox->setHeaderLabels(QStringList(Spalten, QString()));
    FehlerListbox->setHeaderHidden(false);
    // Equal columns that the user cannot resize.
    FehlerListbox->header()->setSectionResizeMode(QHeaderView::Stretch);
    FehlerListbox->header()->setSectionsMovable(false);
    FehlerListbox->setRootIsDecorated(false);
    FehlerListbox->setItemsExpandable(false);
    FehlerListbox->setUniformRowHeights(true);
    FehlerListbox->setSortingEnabled(false);
    FehlerListbox->setSelectionMode(QAbstractItemView::SingleSelection);
    FehlerListbox->setDragDropMode(QAbstractItemView::NoDragDrop);
    FehlerListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FehlerListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FehlerListbox->setFont(QApplication::font());

    setTabOrder(OkButton, FehlerListbox);
    OkButton->setFocus();
}

void WarnDialogmitListe::SetzeUeberschriften(const QString& ueberschriften)
{
    QStringList teile = ueberschriften.split(QLatin1Char('\t'));
    teile.resize(Spalten);
    FehlerListbox->setHeaderLabels(teile);
}

void WarnDialogmitListe::ZeileHinzufuegen(const QStringList& zellen)
{
    auto* zeile = new QTreeWidgetItem(FehlerListbox);
    for (int spalte = 0; spalte < Spalten && spalte < zellen.size(); ++spalte)
        zeile->setText(spalte, zellen.at(spalte));
    zeile->setSizeHint(0, QSize(0, Zeilenhoehe));
    zeile->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void WarnDialogmitListe::Zeigen(const QString& warnung, const QString& ueberschriften, const QList<QStringList>& zeilen)
{
    Warntext->setText(warnung);
    SetzeUeberschriften(ueberschriften);
    for (const QStringList& zeile : zeilen)
        ZeileHinzufuegen(zeile);
    exec();
}

void WarnDialogmitListe::done(int ergebnis)
{
    if (Zeiger() == this)
        Zeiger() = nullptr;
    QDialog::done(ergebnis);
}

void WarnDialogmitListe::reject() { }

void WarnDialogmitListe::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    // The label keeps its distance to the left, top and right edges, the
    // table to all four, and "OK" stays at the bottom right.
    const int b = width();
    const int h = height();
    Warntext->setGeometry(20, 20, b - 40, 71);
    FehlerListbox->setGeometry(20, 103, b - 40, h - 103 - 53);
    OkButton->setGeometry(b - 20 - 74, h - 14 - 20, 74, 20);
}

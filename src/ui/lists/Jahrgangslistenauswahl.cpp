/*
 * Lets the user pick one list template from a set and turns the choice into a list window or a
 * printout. The constructor takes the first template as the choice, a press on a list entry
 * replaces it, and the confirmation works with whatever zTabellenstruktur holds at that moment.
 * The mode given at construction decides both whether a printer object exists and which way the
 * confirmation goes.
 */
#include "ui/lists/Jahrgangslistenauswahl.h"

#include "lists/EinfacheTabelle.h"
#include "lists/Tabellendaten.h"
#include "print/DruckListe.h"
#include "print/Drucker.h"
#include "print/Druckvorlagen.h"
#include "ui/lists/Jahrgangsfenster.h"
#include "ui/lists/Jahrgangstabelle.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QKeyEvent>
#include <QTimer>

// The list and both buttons have to exist before the first resize, because resizeEvent places them
// without testing the pointers.
Jahrgangslistenauswahl::Jahrgangslistenauswahl(std::shared_ptr<Tabellendaten> vorlagen, bool drucken)
    : Nachrichtenfenster(QStringLiteral("Jahrgangslistenauswahl"))
    , zDrucken(drucken)
    , zTabellen(std::move(vorlagen))
{
    setWindowTitle(QStringLiteral("Jahrgangslistenauswahl"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    auto* mitte = new QWidget(this);
    setCentralWidget(mitte);
    Tabellenuebersicht = new QListWidget(mitte);
    Tabellenuebersicht->setObjectName(QStringLiteral("Tabellenuebersicht"));
    Tabellenuebersicht->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabellenuebersicht->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    butAbbrechen = new QPushButton(QStringLiteral("Beenden"), mitte);
    butAbbrechen->setObjectName(QStringLiteral("butAbbrechen"));
    butOK = new QPushButton(drucken ? QStringLiteral("Drucken") : QStringLiteral("Zeigen"), mitte);
    butOK->setObjectName(QStringLiteral("butOK"));
    butOK->setDefault(true);

    // Drucken() uses zDrucker untested; that holds because butOK_Pressed goes there only when
    // zDrucken is set.
    if (drucken)
        zDrucker = std::make_unique<Drucker>();
    // GLMaxTabellen() serves as the highest index, not as a count: 0 means one template, and a
    // negative value means none.
    if (zTabellen && zTabellen->GLMaxTabellen() >= 0)
        zTabellenstruktur = zTabellen->ZeigeGesamtliste(0);
    UpdateTabellenuebersicht();

    // Only a click chooses; moving the selection with the keys does not.
    connect(Tabellenuebersicht, &QListWidget::itemPressed, this, [this](QListWidgetItem* eintrag) {
        zTabellenstruktur = zTabellen->ZeigeGesamtliste(Tabellenuebersicht->row(eintrag));
    });
    connect(butOK, &QPushButton::clicked, this, &Jahrgangslistenauswahl::butOK_Pressed);
    connect(butAbbrechen, &QPushButton::clicked, this, &QWidget::close);

    // The height of the menu bar is added to the 355 pixels meant for the content; 131 below is
    // half of the width 262 and centres the window.
    const int kopf = menuBar()->sizeHint().height();
    setMinimumSize(262, 355 + kopf);
    resize(262, 355 + kopf);
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        move(schirm->availableGeometry().center() - QPoint(131, (355 + kopf) / 2));
    show();
    // With nothing to choose the window closes itself, but only from the event loop, after the
    // constructor has returned.
    if (!zTabellenstruktur)
        QTimer::singleShot(0, this, &QWidget::close);
}

Jahrgangslistenauswahl::~Jahrgangslistenauswahl() = default;

void Jahrgangslistenauswahl::resizeEvent(QResizeEvent* ereignis)
{
    Nachrichtenfenster::resizeEvent(ereignis);
    // The list follows all four edges, "Beenden" stays bottom left and the
    // confirmation bottom right.
    const QSize g = centralWidget()->size();
    // In a central area of 262 by 355 the list gets 220 by 275 and ends at y = 300; the buttons
    // start at y = 312.
    Tabellenuebersicht->setGeometry(20, 25, g.width() - 42, g.height() - 80);
    butAbbrechen->setGeometry(20, g.height() - 43, 100, 20);
    butOK->setGeometry(g.width() - 120, g.height() - 43, 100, 20);
}

void Jahrgangslistenauswahl::keyPressEvent(QKeyEvent* ereignis)
{
    // Return confirms, Escape ends, wherever the focus is in the window.
    switch (ereignis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        butOK_Pressed();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        Nachrichtenfenster::keyPressEvent(ereignis);
    }
}

void Jahrgangslistenauswahl::UpdateTabellenuebersicht()
{
    Tabellenuebersicht->clear();
    if (!zTabellen)
        return;
    // Row i shows template i; the press handler relies on this when it uses the row number as the
    // template index.
    for (qint64 i = 0; i <= zTabellen->GLMaxTabellen(); ++i)
        Tabellenuebersicht->addItem(zTabellen->GLBezeichnung(i));
    if (zTabellen->GLMaxTabellen() >= 0)
        Tabellenuebersicht->setCurrentRow(0);
}

void Jahrgangslistenauswahl::MListenGeaendert()
{
    // The set no longer matches the folder; open list windows keep theirs.
    QTimer::singleShot(0, this, &QWidget::close);
}

void Jahrgangslistenauswahl::butOK_Pressed()
{
    if (!zTabellenstruktur)
        return;
    if (zDrucken) {
        Drucken();
        return;
    }
    const QScreen* schirm = QGuiApplication::primaryScreen();
    const int oben = (schirm ? schirm->availableGeometry().top() : 0) + 30;
    // The list window shares the template object, so it does not depend on this window staying
    // open.
    new Jahrgangsfenster(oben, 10, zTabellenstruktur);
}

void Jahrgangslistenauswahl::Drucken()
{
    // Either step can end the printing; nothing has been built or filled by then.
    if (!zDrucker->DruckerEingestellt())
        return;
    if (!zDrucker->DruckGraphikErmittelt())
        return;
    // The list is filled as a shown window fills its table, but no window is built.
    DruckListe liste;
    Jahrgangstabelle::Einrichten(liste, *zTabellenstruktur);
    Jahrgangstabelle::Fuellen(liste, *zTabellenstruktur);
    liste.DruckeDich(*zDrucker, Druckvorlagen::AusTabelle(*zTabellenstruktur),
                     QStringLiteral("Gesamtliste-") + zTabellenstruktur->Name, true);
    zDrucker->Drucken();
}

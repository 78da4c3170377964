#include "app/Hauptfenster.h"

#include "app/KUVRA.h"
#include "app/Menue.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

Hauptfenster::Hauptfenster(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("KUVRA"));
    Menue::Instanz().Ausstatten(menuBar(), nullptr);

    auto* hinweis = new QLabel(QStringLiteral("Keine Datei geöffnet.\nIm Menü „Ablage“ legen Sie mit „Neu“ eine "
                                              "Datei an oder öffnen mit „Öffnen ...“ eine vorhandene."),
                               this);
    hinweis->setAlignment(Qt::AlignCenter);
    hinweis->setMargin(24);
    setCentralWidget(hinweis);
    resize(520, 180);
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis)
{
    auto* app = qobject_cast<KUVRA*>(QCoreApplication::instance());
    // Quitting, or a document command closing every window: the window goes
    // (and comes back when the command leaves no document window open).
    if (app == nullptr || app->WirdBeendet() || app->BefehlLaeuft()) {
        ereignis->accept();
        return;
    }
    // Without it no window would be left to reach the program by.
    ereignis->ignore();
    app->Befehl(QStringLiteral("AblageBeenden"));
}

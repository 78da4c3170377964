#include "app/Hauptfenster.h"

#include "app/KUVRA.h"
#include "app/Menue.h"
#include "document/KUVRADaten.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

Hauptfenster::Hauptfenster(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("KUVRA"));
    Menue::Instanz().Ausstatten(menuBar(), nullptr);

    zHinweis = new QLabel(this);
    zHinweis->setAlignment(Qt::AlignCenter);
    zHinweis->setMargin(24);
    setCentralWidget(zHinweis);
    Aktualisieren();
    resize(520, 180);
}

void Hauptfenster::Aktualisieren()
{
    const DateiPtr& datei = KUVRADaten::aktuelleDatei;
    if (datei && datei->Geoeffnet()) {
        setWindowTitle(QStringLiteral("KUVRA - ") + datei->Name());
        zHinweis->setText(QStringLiteral("Geöffnet ist die Datei „") + datei->Name() +
                          QStringLiteral("“.\nIm Menü „Schüler“ zeigt „Gesamtliste“ ihre Schülerinnen und "
                                         "Schüler."));
    } else {
        setWindowTitle(QStringLiteral("KUVRA"));
        zHinweis->setText(QStringLiteral("Keine Datei geöffnet.\nIm Menü „Ablage“ legen Sie mit „Neu“ eine "
                                         "Datei an oder öffnen mit „Öffnen ...“ eine vorhandene."));
    }
}

QString Hauptfenster::Hinweis() const
{
    return zHinweis->text();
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

#include "ui/core/Nachrichtenfenster.h"

#include "core/Nachrichtenzentrum.h"
#include "ui/core/FensterMenueAnsicht.h"
#include "ui/core/Menuebefehle.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>

namespace
{
bool anwendungWirdBeendet = false;

// The open windows of the application: the registered message windows in
// registration order, then every other shown top-level window.
QList<QPointer<QWidget>> OffeneFenster()
{
    QList<QPointer<QWidget>> fenster;
    for (qint64 i = 0; i < Nachrichtenzentrum::AnzahlFenster(); ++i) {
        if (auto* w = dynamic_cast<Nachrichtenfenster*>(Nachrichtenzentrum::Fenster(i)))
            fenster.append(w);
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType art = w->windowType();
        if (!w->isWindow() || !w->isVisible() || art == Qt::Popup || art == Qt::ToolTip)
            continue;
        if (dynamic_cast<Nachrichtenfenster*>(w) != nullptr && fenster.contains(w))
            continue;
        fenster.append(w);
    }
    return fenster;
}
} // namespace

Nachrichtenfenster::Nachrichtenfenster(const QString& titel, QWidget* parent)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titel);

    zFensterMenue = new FensterMenueAnsicht(this);
    menuBar()->addMenu(zFensterMenue);
    // The application's menus stand in front of the Window menu.
    Menuebefehle::MenueleisteAusstatten(menuBar(), zFensterMenue->menuAction());

    // Every message window answers the close command, also where no menu
    // shows it.
    auto* schliessen = new QAction(QStringLiteral("Schließen"), this);
    schliessen->setObjectName(QStringLiteral("AblageSchliessen"));
    schliessen->setShortcut(QKeySequence::Close);
    connect(schliessen, &QAction::triggered, this, [this] { AblageSchliessen(); });
    addAction(schliessen);

    Nachrichtenzentrum::SetzeFensterSchliesser(&Nachrichtenfenster::AlleAnwendungsfensterSchliessen);
    Nachrichtenzentrum::Anmelden(this);
}

Nachrichtenfenster::~Nachrichtenfenster()
{
    Nachrichtenzentrum::Abmelden(this);
}

bool Nachrichtenfenster::AblageSchliessen()
{
    close();
    return false;
}

QString Nachrichtenfenster::FensterTitel() const
{
    return windowTitle();
}

void Nachrichtenfenster::FensterNachVorne()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

bool Nachrichtenfenster::FensterSchliessen(bool erzwingen)
{
    zErzwungen = erzwingen;
    close();
    zErzwungen = false;
    if (erzwingen && FensterIndex >= 0) {
        // Closing did not get through (the window was in the middle of
        // closing already); it leaves the registry all the same.
        Nachrichtenzentrum::Abmelden(this);
        hide();
        deleteLater();
    }
    return FensterIndex < 0;
}

void Nachrichtenfenster::SetzeAnwendungWirdBeendet(bool beendet)
{
    anwendungWirdBeendet = beendet;
}

bool Nachrichtenfenster::Event_CancelClosing(bool)
{
    return false;
}

void Nachrichtenfenster::closeEvent(QCloseEvent* ereignis)
{
    if (!zErzwungen && Event_CancelClosing(anwendungWirdBeendet)) {
        ereignis->ignore();
        return;
    }
    ereignis->accept();
    Nachrichtenzentrum::Abmelden(this);
}

void Nachrichtenfenster::AlleAnwendungsfensterSchliessen()
{
    // A close handler may open further windows; they are closed in the next
    // pass. The number of passes is bounded, so the operation always ends.
    constexpr int hoechstensDurchlaeufe = 8;
    for (int durchlauf = 0; durchlauf < hoechstensDurchlaeufe; ++durchlauf) {
        const QList<QPointer<QWidget>> fenster = OffeneFenster();
        if (fenster.isEmpty())
            break;
        for (const QPointer<QWidget>& w : fenster) {
            if (w.isNull())
                continue;
            // Every window has declared its data saved before this runs, and
            // the document it showed is gone: a window that still refuses is
            // not left open on it.
            auto* nachrichtenfenster = dynamic_cast<Nachrichtenfenster*>(w.data());
            if (nachrichtenfenster != nullptr && nachrichtenfenster->FensterIndex >= 0) {
                if (!nachrichtenfenster->FensterSchliessen(false))
                    nachrichtenfenster->FensterSchliessen(true);
            } else if (!w->close()) {
                w->hide();
            }
        }
    }
    // Registered windows without a widget of their own.
    Nachrichtenzentrum::RegistrierteFensterSchliessen();
}

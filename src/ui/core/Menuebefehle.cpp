/*
 * Keeps handlers in two tables keyed by case-folded name, one for the application and one per
 * top-level window, and runs the match for a chosen name, the window's before the application's.
 * Beside them it holds one update step per window and three functions installed from outside, for
 * finding menu items, switching the edit menu and filling menu bars; until these are installed,
 * the calls that use them have no effect. All this state is shared by the whole process.
 */
#include "ui/core/Menuebefehle.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QMenuBar>
#include <QWidget>

namespace
{
QHash<QString, Menuebefehle::Handler> anwendung;
QHash<const QObject*, QHash<QString, Menuebefehle::Handler>> fensterBindungen;
QHash<const QObject*, std::function<void()>> fensterEreignisse;
std::function<QAction*(const QString&)> eintragssuche;
std::function<void(bool)> editUmschalter;
std::function<void(QMenuBar*, QAction*)> ausstattung;

QString Schluessel(const QString& name)
{
    return name.toCaseFolded();
}

// The window's record ends with the window.
void BeobachteFenster(QWidget* fenster)
{
    // Must run before the window is entered in either table: an entry already there means the
    // cleanup is connected, so a second binding adds no second connection.
    if (fensterBindungen.contains(fenster) || fensterEreignisse.contains(fenster))
        return;
    QObject::connect(fenster, &QObject::destroyed, [fenster] {
        fensterBindungen.remove(fenster);
        fensterEreignisse.remove(fenster);
    });
}

// The result points into a table and holds only until that table changes. A null vorne, or a
// window that does not bind the name, leads on to the application's table.
const Menuebefehle::Handler* Finden(const QString& name, QWidget* vorne)
{
    const QString schluessel = Schluessel(name);
    if (vorne != nullptr) {
        auto fenster = fensterBindungen.constFind(vorne->window());
        if (fenster != fensterBindungen.constEnd()) {
            auto handler = fenster->constFind(schluessel);
            if (handler != fenster->constEnd())
                return &handler.value();
        }
    }
    auto handler = anwendung.constFind(schluessel);
    return handler != anwendung.constEnd() ? &handler.value() : nullptr;
}
} // namespace

namespace Menuebefehle
{
void BindenAnwendung(const QString& name, std::function<bool()> handler)
{
    // The handler takes no index, so it is wrapped in one that drops it. Binding a name again
    // replaces the former handler.
    anwendung.insert(Schluessel(name), [handler](qint64) { return handler(); });
}

void BindenAnwendungMitIndex(const QString& name, Handler handler)
{
    anwendung.insert(Schluessel(name), std::move(handler));
}

void Binden(QWidget* fenster, const QString& name, std::function<bool()> handler)
{
    if (fenster == nullptr)
        return;
    // Bindings belong to the top-level window, which is what "in front" means.
    fenster = fenster->window();
    BeobachteFenster(fenster);
    fensterBindungen[fenster].insert(Schluessel(name), [handler](qint64) { return handler(); });
}

void AnwendungsbindungenLoeschen()
{
    anwendung.clear();
}

QWidget* VorderstesFenster()
{
    return QApplication::activeWindow();
}

bool Gebunden(const QString& name, QWidget* vorne)
{
    return Finden(name, vorne) != nullptr;
}

bool Gebunden(const QString& name)
{
    return Gebunden(name, VorderstesFenster());
}

std::optional<bool> Ausfuehren(const QString& name, QWidget* vorne, qint64 index)
{
    const Handler* handler = Finden(name, vorne);
    if (handler == nullptr)
        return std::nullopt;
    // A copy: the handler may close its window and so end its own binding.
    const Handler aufruf = *handler;
    // A false from the window's handler is final: the application's is not tried, and only an
    // unbound name gives no value.
    return aufruf(index);
}

std::optional<bool> Ausfuehren(const QString& name, qint64 index)
{
    return Ausfuehren(name, VorderstesFenster(), index);
}

void BindeMenueEreignis(QWidget* fenster, std::function<void()> ereignis)
{
    if (fenster == nullptr)
        return;
    fenster = fenster->window();
    BeobachteFenster(fenster);
    fensterEreignisse.insert(fenster, std::move(ereignis));
}

void FensterMenueEreignis(QWidget* vorne)
{
    if (vorne == nullptr)
        return;
    auto ereignis = fensterEreignisse.constFind(vorne->window());
    if (ereignis != fensterEreignisse.constEnd() && ereignis.value()) {
        // Copied for the same reason as in Ausfuehren: the step may end its own entry.
        const std::function<void()> aufruf = ereignis.value();
        aufruf();
    }
}

QAction* Eintrag(const QString& name)
{
    return eintragssuche ? eintragssuche(name) : nullptr;
}

void Freigeben(const QString& name, bool an)
{
    if (QAction* eintrag = Eintrag(name))
        eintrag->setEnabled(an);
}

void SetzeEintragssuche(std::function<QAction*(const QString&)> suche)
{
    // An empty function takes the lookup out again; Eintrag then returns nullptr and Freigeben
    // does nothing.
    eintragssuche = std::move(suche);
}

void EditUmschalten(bool spezial)
{
    if (editUmschalter)
        editUmschalter(spezial);
}

void SetzeEditUmschalter(std::function<void(bool)> umschalter)
{
    editUmschalter = std::move(umschalter);
}

void MenueleisteAusstatten(QMenuBar* leiste, QAction* vor)
{
    if (ausstattung && leiste != nullptr)
        ausstattung(leiste, vor);
}

void SetzeMenueleistenAusstattung(std::function<void(QMenuBar*, QAction*)> neu)
{
    ausstattung = std::move(neu);
}
} // namespace Menuebefehle

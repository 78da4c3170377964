/*
 * Connects the application's menu commands to the course-list selection window. Binden has to run
 * first: it registers the two menu commands and hands the window the function that carries out its
 * selection. Each command then checks for an open document and does nothing without one.
 */
#include "ui/lists/KurslistenBefehle.h"

#include "core/Dialoge.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "lists/Tabellendaten.h"
#include "ui/core/Menuebefehle.h"
#include "ui/lists/KurslistenAuswahl.h"
#include "ui/lists/Kurslistenlauf.h"

#include <QGuiApplication>

namespace
{
// A static inside the function exists from its first use on, whatever the start-up order; the
// reference lets Binden replace it.
std::function<Qt::KeyboardModifiers()>& Tastenquelle()
{
    static std::function<Qt::KeyboardModifiers()> quelle;
    return quelle;
}

Qt::KeyboardModifiers Tasten()
{
    return Tastenquelle() ? Tastenquelle()() : QGuiApplication::queryKeyboardModifiers();
}

bool DokumentOffen()
{
    return KUVRADaten::aktuelleDatei && KUVRADaten::aktuelleDatei->Geoeffnet();
}

// Returns true on every path, so the result does not tell whether a window was opened.
bool Oeffnen(bool drucken, bool idZeigen)
{
    if (!DokumentOffen())
        return true;
    auto tabellen = std::make_shared<Tabellendaten>();
    if (tabellen->KLMaxTabellen() < 0) {
        Dialoge::Meldung(QStringLiteral("Im Ordner „Listen“ sind keine Vorlagen für Kurslisten vorhanden."));
        return true;
    }
    KurslistenAuswahl::Oeffnen(tabellen, drucken, idZeigen);
    return true;
}
} // namespace

namespace KurslistenBefehle
{
void Binden(std::function<Qt::KeyboardModifiers()> tasten)
{
    // An empty function puts Tasten back to asking the keyboard.
    Tastenquelle() = std::move(tasten);
    KurslistenAuswahl::SetzeKurslistenOeffner(&Kurslistenlauf::Ausfuehren);
    Menuebefehle::BindenAnwendung(QStringLiteral("OrgaKursListen"), &OrgaKursListen);
    Menuebefehle::BindenAnwendung(QStringLiteral("DruckenKursliste"), &DruckenKursliste);
}

bool OrgaKursListen()
{
    // The keys as they are held at the moment the command is chosen.
    const Qt::KeyboardModifiers t = Tasten();
    return Oeffnen(false, t.testFlag(Qt::AltModifier) && t.testFlag(Qt::ControlModifier));
}

bool DruckenKursliste()
{
    return Oeffnen(true, false);
}

// Needs no look at the stored templates, since the caller brings its own.
bool VorlageZeigen(const EinfacheTabelle& vorlage)
{
    if (!DokumentOffen())
        return true;
    KurslistenAuswahl::Oeffnen(vorlage);
    return true;
}
} // namespace KurslistenBefehle

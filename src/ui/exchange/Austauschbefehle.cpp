#include "ui/exchange/Austauschbefehle.h"

#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Menuebefehle.h"
#include "ui/exchange/MarunDaten.h"
#include "ui/exchange/AllgemeinExport.h"
#include "ui/exchange/KUVRAImport.h"
#include "ui/exchange/NotenKUVRAVorbereiten.h"
#include "ui/exchange/NotenKUVRAeinlesen.h"
#include "ui/exchange/SchildExport1.h"
#include "ui/exchange/SchildImport.h"
#include "ui/exchange/SchuelerKUVRAeinlesen.h"
#include "ui/exchange/SchuelerKUVRAvorbereiten.h"
#include "ui/exchange/SchuelerImport.h"
#include "ui/settings/VorgabenProgrammOeffner.h"

#include <QGuiApplication>
#include <QScreen>

namespace Austauschbefehle
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("ImportCSV"), &ImportCSV);
    Menuebefehle::BindenAnwendung(QStringLiteral("ImportSchild"), &ImportSchild);
    Menuebefehle::BindenAnwendung(QStringLiteral("ExportAllgemein"), &ExportAllgemein);
    Menuebefehle::BindenAnwendung(QStringLiteral("ExportSchild"), &ExportSchild);
    Menuebefehle::BindenAnwendung(QStringLiteral("KUVRAliteVorbereiten"), &KUVRAliteVorbereiten);
    Menuebefehle::BindenAnwendung(QStringLiteral("KUVRAliteEinlesen"), &KUVRAliteEinlesen);
    Menuebefehle::BindenAnwendung(QStringLiteral("AblageDatenAustausch"), &Datenaustausch);
    Menuebefehle::BindenAnwendung(QStringLiteral("NotenlistenVorbereiten"), &NotenlistenVorbereiten);
    Menuebefehle::BindenAnwendung(QStringLiteral("NotenlistenEinlesen"), &NotenlistenEinlesen);
    Menuebefehle::BindenAnwendung(QStringLiteral("ImportKUVRA"), &ImportKUVRA);
}

namespace
{
// Shows the one window of its kind, built when none is open.
template <class Fenster>
bool Zeigen()
{
    if (!KUVRADaten::aktuelleDatei || !KUVRADaten::aktuelleDatei->Geoeffnet())
        return true;
    const bool neu = Einzelfenster<Fenster>::Vorhanden() == nullptr;
    Fenster* fenster = Einzelfenster<Fenster>::Holen();
    if (neu)
        fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return true;
}
} // namespace

bool KUVRAliteVorbereiten()
{
    return Zeigen<SchuelerKUVRAvorbereiten>();
}

bool KUVRAliteEinlesen()
{
    return Zeigen<SchuelerKUVRAeinlesen>();
}

bool NotenlistenVorbereiten()
{
    if (!KUVRADaten::aktuelleDatei || !KUVRADaten::aktuelleDatei->Geoeffnet())
        return true;
    auto* fenster = new NotenKUVRAVorbereiten();
    fenster->show();
    return true;
}

bool NotenlistenEinlesen()
{
    return Zeigen<NotenKUVRAeinlesen>();
}

bool ImportKUVRA()
{
    return Zeigen<KUVRAImport>();
}

bool ImportCSV()
{
    if (!KUVRADaten::aktuelleDatei || !KUVRADaten::aktuelleDatei->Geoeffnet())
        return true;
    auto* fenster = new SchuelerImport();
    fenster->show();
    return true;
}

bool ImportSchild()
{
    if (!KUVRADaten::aktuelleDatei || !KUVRADaten::aktuelleDatei->Geoeffnet())
        return true;
    if (SchildImport* offen = Einzelfenster<SchildImport>::Vorhanden()) {
        offen->raise();
        offen->activateWindow();
        return true;
    }
    SchildImport* fenster = Einzelfenster<SchildImport>::Holen();
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->exec();
    return true;
}

bool ExportSchild()
{
    return Zeigen<SchildExport1>();
}

bool Datenaustausch()
{
    if (!KUVRADaten::aktuelleDatei || !KUVRADaten::aktuelleDatei->Geoeffnet())
        return true;
    const bool neu = Einzelfenster<MarunDaten>::Vorhanden() == nullptr;
    MarunDaten* fenster = Einzelfenster<MarunDaten>::Holen();
    // A window that closed itself while it was built waits for its deletion;
    // its message sent the teacher to the learning periods, shown now.
    if (fenster->Abgewiesen()) {
        VorgabenProgrammOeffner::Lernabschnitte();
        return true;
    }
    // A new window opens in the middle of the main screen.
    if (neu) {
        if (const QScreen* schirm = QGuiApplication::primaryScreen())
            fenster->move(schirm->availableGeometry().center() - fenster->rect().center());
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return true;
}

bool ExportAllgemein()
{
    return Zeigen<AllgemeinExport>();
}
} // namespace Austauschbefehle

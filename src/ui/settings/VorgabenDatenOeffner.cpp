/*
 * Ties the menu command and the document reader's display to the single defaults window, which
 * Einzelfenster hands out. Two of the ways in do nothing without an open document; the modal one
 * does not check for it and returns only once the window is destroyed.
 */
#include "ui/settings/VorgabenDatenOeffner.h"

#include "document/APOAuswahlAnzeige.h"
#include "document/KUVRADaten.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Menuebefehle.h"
#include "ui/settings/VorgabenDaten.h"

#include <QEventLoop>
#include <QPointer>

namespace
{
bool DokumentOffen()
{
    return KUVRADaten::aktuelleDatei && KUVRADaten::aktuelleDatei->Geoeffnet();
}
} // namespace

namespace VorgabenDatenOeffner
{
void Binden()
{
    Menuebefehle::BindenAnwendung(QStringLiteral("DatenVorgaben"), &Oeffnen);
    APOAuswahlAnzeige::Setzen(&APOAuswahlZeigen);
}

bool Oeffnen()
{
    if (DokumentOffen())
        Einzelfenster<VorgabenDaten>::Holen()->FensterNachVorne();
    return true;
}

void APOauswahl()
{
    if (!DokumentOffen())
        return;
    VorgabenDaten* fenster = Einzelfenster<VorgabenDaten>::Holen();
    fenster->ZeigeAPOauswahl();
    fenster->FensterNachVorne();
}

void APOAuswahlZeigen()
{
    QPointer<VorgabenDaten> fenster = Einzelfenster<VorgabenDaten>::Holen();
    fenster->ZeigeAPOauswahl();
    // Other windows wait until the window is closed (it deletes itself).
    fenster->setWindowModality(Qt::ApplicationModal);
    fenster->FensterNachVorne();
    QEventLoop warten;
    QObject::connect(fenster, &QObject::destroyed, &warten, &QEventLoop::quit);
    // The QPointer turns null if the window is already gone. The loop must not start then, since
    // the destroyed signal that ends it would never come.
    if (fenster)
        warten.exec();
}
} // namespace VorgabenDatenOeffner

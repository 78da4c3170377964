#include "app/Probelauf.h"

#include "core/Dateiersatz.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "lists/EinfacheTabelle.h"
#include "lists/Tabellendaten.h"
#include "rules/APODatei.h"

#include <QStringList>

#include <iostream>
#include <memory>

namespace Probelauf
{
QString Datei()
{
    return qEnvironmentVariable("KUVRA_PROBELAUF");
}

int Ausfuehren(const QString& datei)
{
    const bool geoeffnet = KUVRADaten::aktuelleDatei && KUVRADaten::aktuelleDatei->Geoeffnet();
    const auto& apo = KUVRADaten::APODaten;
    QStringList zeilen;
    zeilen << QStringLiteral("Dokument ") + (geoeffnet ? KUVRADaten::aktuelleDatei->DateiName : QStringLiteral("-"));
    zeilen << (apo ? QStringLiteral("APO %1 %2").arg(apo->APOKennung).arg(apo->APODateiRelease)
                   : QStringLiteral("APO -"));

    Tabellendaten listen;
    auto vorlage = std::make_shared<EinfacheTabelle>(QStringLiteral("Probelauf"), 1);
    vorlage->Geaendert();
    listen.GLEinfuegen(vorlage);
    const bool gesichert = listen.Speichern() && !vorlage->FileName.isEmpty();
    zeilen << (gesichert
                   ? QStringLiteral("Listen %1 %2").arg(Tabellendaten::ListenOrdner()).arg(listen.GLMaxTabellen() + 1)
                   : QStringLiteral("Listen -"));

    QString ursache;
    if (!Dateiersatz::Schreiben(datei, (zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), ursache)) {
        std::cerr << "Probelauf: " << ursache.toStdString() << '\n';
        return 1;
    }
    return geoeffnet && apo && gesichert ? 0 : 1;
}
} // namespace Probelauf

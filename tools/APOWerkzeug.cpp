#include "APOWerkzeug.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOPruefung.h"

#include <QFile>
#include <QFileInfo>

namespace APOWerkzeug
{
std::shared_ptr<APODatei> Uebersetzen(const APOJson::Json& quelle, QStringList& fehler)
{
    const QByteArray bytes = APOJson::Kodieren(quelle, fehler);
    if (!fehler.isEmpty()) {
        return nullptr;
    }
    // The encoded bytes go through the program's own reader, so the file is
    // checked as the program will see it.
    Datenstrom strom(bytes);
    const qint64 version = strom.LeseInt16();
    const qint64 release = strom.LeseInt16();
    const qint64 kennung = strom.LeseInt16();
    auto datei = std::make_shared<APODatei>(strom, version, release, kennung);
    if (strom.Fehler()) {
        fehler << strom.Fehlermeldung();
        return nullptr;
    }
    if (!strom.AmEnde()) {
        fehler << QStringLiteral("Nach dem Ende der APO-Datei folgen noch %1 Bytes.").arg(strom.Rest());
        return nullptr;
    }
    fehler << APOPruefung::Pruefen(*datei);
    if (!fehler.isEmpty()) {
        return nullptr;
    }
    // The reader keeps the displays sorted by ID, so a source in another
    // order would not come back as written.
    const auto& darstellungen = quelle["Darstellungen"];
    for (size_t i = 1; i < darstellungen.size(); ++i) {
        if (darstellungen[i]["ID"].get<qint64>() < darstellungen[i - 1]["ID"].get<qint64>()) {
            fehler << QStringLiteral("APO.Darstellungen[%1] steht nicht in aufsteigender Folge der ID.").arg(i);
            return nullptr;
        }
    }
    // The records' own writers must give back exactly the encoded bytes.
    QByteArray geschrieben;
    Datenstrom ziel(&geschrieben);
    if (!datei->Speichern(ziel) || geschrieben != bytes) {
        fehler << QStringLiteral("Die geschriebene APO-Datei weicht von der übersetzten Quelle ab.");
        return nullptr;
    }
    return datei;
}

bool Kompilieren(const QString& quelle, const QString& ziel, QStringList& fehler)
{
    QFile datei(quelle);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler << QStringLiteral("Die Quelle »%1« konnte nicht geöffnet werden.").arg(quelle);
        return false;
    }
    const QByteArray text = datei.readAll();
    APOJson::Json json;
    try {
        json = APOJson::Json::parse(text.constBegin(), text.constEnd());
    } catch (const APOJson::Json::exception& e) {
        fehler << QStringLiteral("Die Quelle »%1« ist kein gültiges JSON: %2").arg(quelle, QString::fromUtf8(e.what()));
        return false;
    }
    auto apo = Uebersetzen(json, fehler);
    if (!apo) {
        return false;
    }
    try {
        apo->InDateiSchreiben(ziel);
    } catch (const APOFehler& e) {
        fehler << e.Meldung();
        return false;
    }
    return true;
}

APOJson::Json Ausgeben(const QString& pfad)
{
    return APOJson::Ausgeben(*APODatei::AusDateiLesen(pfad));
}
} // namespace APOWerkzeug

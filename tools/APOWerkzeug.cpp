/*
 * Compiles JSON sources into rule files and turns rule files back into JSON. Kompilieren loads a
 * source together with its chain of bases, has Uebersetzen encode and verify it, and writes the
 * target only if a model comes back. Failures travel as a null JSON value or null pointer with the
 * reasons in the shared list fehler. That list should be empty at the start, because Uebersetzen
 * takes any entry in it as a failure.
 */
#include "APOWerkzeug.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOPruefung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <set>

namespace APOWerkzeug
{
namespace
{
// Tried in this order. Half-years carry both Kuerzel and ID, so they are merged by Kuerzel as long
// as it is unique.
const char* const Schluessel[] = {"APOVersion", "Kuerzel", "Id", "ID"};
const char* const Entfernen = "$entfernen";

// The key by which two lists of records are merged: the first key field that
// every record of both lists carries and whose values are unique in the base.
const char* ListenSchluessel(const APOJson::Json& basis, const APOJson::Json& ueber)
{
    for (const char* name : Schluessel) {
        bool alle = true;
        std::set<std::string> werte;
        for (const auto& e : basis) {
            // insert reports false for a value already seen, which rules the key out. dump turns
            // the values into text for comparison and keeps the number 1 apart from the text "1".
            alle = alle && e.is_object() && e.contains(name) && werte.insert(e[name].dump()).second;
        }
        // Repeated values are allowed in the overlay; such records are applied one after the
        // other.
        for (const auto& e : ueber) {
            alle = alle && e.is_object() && e.contains(name);
        }
        if (alle) {
            return name;
        }
    }
    return nullptr;
}

// Calls itself for the base, so a base may have a base of its own. kette holds the sources whose
// bases are being loaded at the moment; meeting one of them again means a circle.
APOJson::Json Laden(const QString& pfad, QStringList& fehler, QStringList& kette)
{
    const QString voll = QFileInfo(pfad).absoluteFilePath();
    if (kette.contains(voll)) {
        fehler << QStringLiteral("Die Quelle »%1« ist ihre eigene Basis.").arg(pfad);
        return nullptr;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler << QStringLiteral("Die Quelle »%1« konnte nicht geöffnet werden.").arg(pfad);
        return nullptr;
    }
    const QByteArray text = datei.readAll();
    APOJson::Json json;
    try {
        json = APOJson::Json::parse(text.constBegin(), text.constEnd());
    } catch (const APOJson::Json::exception& e) {
        fehler << QStringLiteral("Die Quelle »%1« ist kein gültiges JSON: %2").arg(pfad, QString::fromUtf8(e.what()));
        return nullptr;
    }
    if (!json.is_object() || !json.contains("Basis")) {
        return json;
    }
    if (!json["Basis"].is_string()) {
        fehler << QStringLiteral("»Basis« in der Quelle »%1« ist kein Dateiname.").arg(pfad);
        return nullptr;
    }
    // Resolved against the folder of the source, not the working directory.
    const QString basisPfad =
        QFileInfo(pfad).absoluteDir().filePath(QString::fromStdString(json["Basis"].get<std::string>()));
    kette << voll;
    const APOJson::Json basis = Laden(basisPfad, fehler, kette);
    // Only open sources count, so the entry goes once the base is loaded.
    kette.removeLast();
    if (basis.is_null()) {
        return nullptr;
    }
    // The field has done its work and would otherwise be merged into the result.
    json.erase("Basis");
    return Ueberlagern(basis, json);
}
} // namespace

APOJson::Json Ueberlagern(const APOJson::Json& basis, const APOJson::Json& ueber)
{
    if (basis.is_object() && ueber.is_object()) {
        APOJson::Json ergebnis = basis;
        // Fields of the base keep their position and new ones go to the end, which does no harm
        // because Kodieren looks fields up by name.
        for (auto it = ueber.begin(); it != ueber.end(); ++it) {
            if (it.value().is_null()) {
                ergebnis.erase(it.key());
            } else if (ergebnis.contains(it.key())) {
                ergebnis[it.key()] = Ueberlagern(ergebnis[it.key()], it.value());
            } else {
                ergebnis[it.key()] = it.value();
            }
        }
        return ergebnis;
    }
    const char* schluessel = basis.is_array() && ueber.is_array() ? ListenSchluessel(basis, ueber) : nullptr;
    if (!schluessel) {
        return ueber;
    }
    // With the IDs 1 and 2 in the base, an overlay that removes 2 and brings 3 gives 1 and 3. Each
    // record in the result carries the key, as appended ones come from the checked overlay.
    APOJson::Json ergebnis = basis;
    for (const auto& e : ueber) {
        auto gleich = [&](const APOJson::Json& b) { return b[schluessel] == e[schluessel]; };
        auto it = std::find_if(ergebnis.begin(), ergebnis.end(), gleich);
        const bool weg = e.contains(Entfernen) && e[Entfernen] == true;
        // Removing a record the base does not have is passed over without a fault.
        if (it == ergebnis.end()) {
            if (!weg) {
                ergebnis.push_back(e);
            }
        } else if (weg) {
            ergebnis.erase(it);
        } else {
            *it = Ueberlagern(*it, e);
        }
    }
    return ergebnis;
}

APOJson::Json QuelleLaden(const QString& pfad, QStringList& fehler)
{
    QStringList kette;
    return Laden(pfad, fehler, kette);
}

std::shared_ptr<APODatei> Uebersetzen(const APOJson::Json& quelle, QStringList& fehler)
{
    const QByteArray bytes = APOJson::Kodieren(quelle, fehler);
    if (!fehler.isEmpty()) {
        return nullptr;
    }
    // The encoded bytes go through the program's own reader, so the file is
    // checked as the program will see it.
    Datenstrom strom(bytes);
    // The constructor of APODatei takes these three as arguments, so they are read first, in the
    // order Kodieren wrote them.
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
        // Equal neighbours pass; the IDs 3, 1 are refused at index 1.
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
    const APOJson::Json json = QuelleLaden(quelle, fehler);
    // A file that contains only null parses without a fault, so the reason has to be added here.
    if (json.is_null()) {
        if (fehler.isEmpty()) {
            fehler << QStringLiteral("Die Quelle »%1« ist leer.").arg(quelle);
        }
        return false;
    }
    auto apo = Uebersetzen(json, fehler);
    if (!apo) {
        return false;
    }
    // A failed write arrives as an exception and is turned into an entry in fehler, like the other
    // failures.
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

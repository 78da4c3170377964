// Finding, choosing and reading the rule file of the open document.

#include "document/KUVRADaten.h"

#include "core/Aufzaehlung.h"
#include "core/Datenstrom.h"
#include "core/Dialoge.h"
#include "core/Modales.h"
#include "core/Programmordner.h"
#include "document/BasisEinstellungen.h"
#include "rules/APODatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace
{
QString& GesetzterAPOOrdner()
{
    static QString ordner;
    return ordner;
}

// On this platform the rule-file type ("KUVRA-APO") is its extension.
bool IstAPODatei(const QFileInfo& info)
{
    return info.isFile() && info.suffix().compare(QLatin1String("apo"), Qt::CaseInsensitive) == 0;
}

// The Abitur years of the readable rule files in a folder, ascending: the
// year follows from each file's identifier (2000 plus the identifier
// modulo 100), read from its header alone. Identifiers below 100 are of an
// older numbering and name no year.
QList<qint64> Abiturjahrgaenge(const QDir& ordner)
{
    QList<qint64> jahre;
    for (const QFileInfo& info : ordner.entryInfoList(QDir::Files, QDir::Name)) {
        if (!IstAPODatei(info))
            continue;
        QFile datei(info.absoluteFilePath());
        if (!datei.open(QIODevice::ReadOnly))
            continue;
        Datenstrom strom(&datei);
        const qint64 version = strom.LeseInt16();
        strom.LeseInt16();
        const qint64 kennung = strom.LeseInt16();
        if (strom.Fehler() || !APODatei::FormatLesbar(version) || kennung < 100)
            continue;
        const qint64 jahr = 2000 + kennung % 100;
        if (!jahre.contains(jahr))
            jahre.append(jahr);
    }
    std::sort(jahre.begin(), jahre.end());
    return jahre;
}

// The chooser's prompt names the Abitur years of the files in the folder.
QString APOWahlText()
{
    const QList<qint64> jahre = Abiturjahrgaenge(QDir(KUVRADaten::APOOrdner()));
    if (jahre.isEmpty())
        return QStringLiteral("Bitte wählen Sie eine APO-Datei aus.");
    QStringList namen;
    for (qint64 jahr : jahre)
        namen.append(QString::number(jahr));
    const QString liste = Aufzaehlung::Text(namen);
    return QStringLiteral("Bitte wählen Sie die APO-Datei für den Abiturjahrgang aus "
                          "(vorhanden für Abitur %1).")
        .arg(liste);
}
} // namespace

namespace KUVRADaten
{
QString APOOrdner()
{
    if (!GesetzterAPOOrdner().isEmpty()) {
        return GesetzterAPOOrdner();
    }
    // The file dialog starts in the first folder of the lookup.
    const QStringList ordner = Programmordner::Suchordner(Programmordner::APO);
    return ordner.isEmpty() ? QDir(Programmordner::AktuelleOrte().Programm).filePath(Programmordner::APO)
                            : ordner.first();
}

void SetzeAPOOrdner(const QString& ordner)
{
    GesetzterAPOOrdner() = ordner;
}

bool APOLaden()
{
    // A folder set for a test is the only one; otherwise every folder of the
    // lookup takes part, the user's first.
    QStringList ordner;
    if (!GesetzterAPOOrdner().isEmpty()) {
        if (QFileInfo(GesetzterAPOOrdner()).isDir())
            ordner << GesetzterAPOOrdner();
    } else {
        ordner = Programmordner::Suchordner(Programmordner::APO);
    }
    if (ordner.isEmpty()) {
        Dialoge::Meldung(QStringLiteral("Der APO-Ordner konnte nicht gefunden werden."));
        return false;
    }

    // The candidates are read first and only the best readable one is
    // installed, so a damaged file neither ends the scan nor replaces the
    // loaded rule file. The folders are visited in the order of the lookup
    // and each in name order, which makes the choice among equal releases
    // repeatable: the earlier file wins a tie.
    qint64 besteRelease = 0;
    std::shared_ptr<APODatei> beste;
    QStringList beschaedigt;
    QFileInfoList eintraege;
    for (const QString& o : std::as_const(ordner))
        eintraege << QDir(o).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& info : eintraege) {
        if (!IstAPODatei(info)) {
            continue;
        }
        QFile datei(info.absoluteFilePath());
        if (!datei.open(QIODevice::ReadOnly)) {
            beschaedigt << QStringLiteral("»%1« konnte nicht geöffnet werden.").arg(info.fileName());
            continue;
        }
        Datenstrom strom(&datei);
        const qint64 version = strom.LeseInt16();
        if (strom.Ok() && !APODatei::FormatLesbar(version)) {
            continue;
        }
        const qint64 release = strom.LeseInt16();
        const qint64 kennung = strom.LeseInt16();
        if (strom.Fehler()) {
            beschaedigt << APODatei::BeschaedigtMeldung(info.fileName(), strom.Fehlermeldung());
            continue;
        }
        if (kennung != BasisEinstellungen::AktuelleAPOKennung || release <= besteRelease) {
            continue;
        }
        auto neu = std::make_shared<APODatei>(strom, version, release, kennung);
        if (strom.Fehler()) {
            beschaedigt << APODatei::BeschaedigtMeldung(info.fileName(), strom.Fehlermeldung());
            continue;
        }
        beste = neu;
        besteRelease = release;
    }

    if (!beschaedigt.isEmpty()) {
        Dialoge::Meldung(QStringLiteral("Folgende APO-Dateien wurden übergangen:\n") +
                         beschaedigt.join(QLatin1Char('\n')));
    }
    if (!beste) {
        Modales::KeineAPODatei(BasisEinstellungen::AktuelleAPOKennung);
        return false;
    }
    APODaten = beste;
    return true;
}

std::shared_ptr<APODatei> APOWaehlen()
{
    DateiAnfrage anfrage;
    anfrage.Titel = QStringLiteral("APO-Datei wählen");
    anfrage.Nachricht = APOWahlText();
    anfrage.Verzeichnis = APOOrdner();
    anfrage.Filter = QStringLiteral("KUVRA-APO (*.apo)");
    QString pfad;
    if (!Dialoge::DateiOeffnen(anfrage, pfad) || pfad.isEmpty() || !QFileInfo::exists(pfad)) {
        return nullptr;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        Dialoge::Meldung(QStringLiteral("Die gewählte APO-Datei konnte nicht geöffnet werden."));
        return nullptr;
    }
    Datenstrom strom(&datei);
    const qint64 version = strom.LeseInt16();
    if (strom.Fehler() || !APODatei::FormatLesbar(version)) {
        Dialoge::Meldung(QStringLiteral("Die gewählte APO-Datei hat die falsche Dateistruktur. "
                                        "Sie kann von diesem KUVRA-Programm nicht  geöffnet werden."));
        return nullptr;
    }
    const qint64 release = strom.LeseInt16();
    const qint64 kennung = strom.LeseInt16();
    auto neu = std::make_shared<APODatei>(strom, version, release, kennung);
    if (strom.Fehler()) {
        Dialoge::Meldung(APODatei::BeschaedigtMeldung(QFileInfo(pfad).fileName(), strom.Fehlermeldung()));
        return nullptr;
    }
    return neu;
}

bool APOFuerDokumentFinden(bool& gewaehlt)
{
    gewaehlt = false;
    if (BasisEinstellungen::AktuelleAPOKennung >= 100) {
        return APOLaden();
    }
    // Identifiers below 100 belong to the older numbering, which names no
    // Abitur year: the user picks the rule file for the year group.
    const QString erklaerung =
        QStringLiteral("Sie sollten für diese Jahrgangsstufe eine neue geeignete APO-Datei wählen!\n"
                       "Den Schülerinnen und Schülern wird dabei automatisch eine passende "
                       "APO-GOSt zugeordnet.\n"
                       "KUVRA öffnet anschließend das Vorgabenfenster, damit Sie diese Zuordnung "
                       "überprüfen und gegebenfalls korrigieren können.\n\n");
    if (!Modales::JaNein(QStringLiteral("Neue APO-Datei wählen"),
                         QStringLiteral("Soll für diese Jahrgangsstufe eine neue geeignete APO-Datei gewählt werden?"),
                         erklaerung)) {
        return false;
    }
    auto neu = APOWaehlen();
    if (!neu) {
        return false;
    }
    APODaten = neu;
    BasisEinstellungen::AktuelleAPOKennung = neu->APOKennung;
    BasisEinstellungen::AktuelleAPODateiRelease = neu->APODateiRelease;
    DateiGeaendert();
    gewaehlt = true;
    return true;
}

bool APOAndersAlsDokument()
{
    return APODaten &&
        (APODaten->APODateiVersion != BasisEinstellungen::AktuelleAPODateiVersion ||
         APODaten->APODateiRelease != BasisEinstellungen::AktuelleAPODateiRelease);
}
} // namespace KUVRADaten

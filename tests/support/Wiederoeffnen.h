#pragma once

// Saves the open document as the file holds it and opens that file again,
// with fresh document globals and the given rule file in a folder "APO"
// beside it: what a user finds when he opens the document next time.

#include "core/Nachrichtenzentrum.h"
#include "document/BasisEinstellungen.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The caller resets the folder of the rule files afterwards
// (KUVRADaten::SetzeAPOOrdner(QString())).
inline ::testing::AssertionResult SichernUndWiederOeffnen(const QTemporaryDir& ordner, const QByteArray& regeldatei)
{
    QDir(ordner.path()).mkpath(QStringLiteral("APO"));
    QFile apo(ordner.filePath(QStringLiteral("APO/regeln.apo")));
    if (!apo.open(QIODevice::WriteOnly) || apo.write(regeldatei) != regeldatei.size())
        return ::testing::AssertionFailure() << "the rule file was not written";
    apo.close();
    KUVRADaten::SetzeAPOOrdner(ordner.filePath(QStringLiteral("APO")));
    const QString pfad = ordner.filePath(QStringLiteral("Wiedergeoeffnet.kvd"));
    if (!KUVRADaten::aktuelleDatei->SchreibeNach(pfad, false, QStringLiteral("Fehler beim Sichern")))
        return ::testing::AssertionFailure() << "the document was not saved";
    KUVRADaten::aktuelleDatei->Geaendert = false;
    KUVRADaten::DateiOeffnen(pfad);
    if (!KUVRADaten::aktuelleDatei->Geoeffnet())
        return ::testing::AssertionFailure() << "the saved document did not open";
    return ::testing::AssertionSuccess();
}

// Saves the open document into the file and opens that file again with the
// rule files as they are, after the closing of every window (AlleFensterZu
// or the like, given by the caller): what a user finds next time.
template <class Schliessen>
inline ::testing::AssertionResult SichernUndWiederOeffnen(const QString& pfad, Schliessen fensterZu)
{
    if (!KUVRADaten::aktuelleDatei->SchreibeNach(pfad, false, QStringLiteral("Fehler beim Sichern")))
        return ::testing::AssertionFailure() << "not saved";
    KUVRADaten::aktuelleDatei->Geaendert = false;
    fensterZu();
    KUVRADaten::DateiOeffnen(pfad);
    if (!KUVRADaten::aktuelleDatei->Geoeffnet())
        return ::testing::AssertionFailure() << "not opened again";
    return ::testing::AssertionSuccess();
}

// Opens a document file as the program does at its start: fresh document
// globals, message centre and settings, the rule files of the folder given.
inline ::testing::AssertionResult DokumentOeffnen(const QString& pfad, const QString& apoOrdner)
{
    KUVRADaten::Zuruecksetzen();
    Nachrichtenzentrum::Init();
    KUVRADaten::SetzeAPOOrdner(apoOrdner);
    KUVRADaten::Init();
    BasisEinstellungen::Init();
    KUVRADaten::DateiOeffnen(pfad);
    if (!KUVRADaten::aktuelleDatei->Geoeffnet())
        return ::testing::AssertionFailure() << pfad.toStdString() << " did not open";
    return ::testing::AssertionSuccess();
}

// Leaves the document globals as the program holds them without a document:
// no folder of rule files, fresh settings and message centre. What a test
// that opened a document gives back.
inline void DokumentSchliessen()
{
    KUVRADaten::SetzeAPOOrdner(QString());
    KUVRADaten::Zuruecksetzen();
    KUVRADaten::Init();
    BasisEinstellungen::Init();
    Nachrichtenzentrum::Init();
}

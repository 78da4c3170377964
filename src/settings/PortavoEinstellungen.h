#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class Datenstrom;

// The document's settings for the school web platform: whether the school
// uses it, the server, the school's code and name, and the access token of
// the last login with its expiry date. The platform's API key is a setting of
// the installation and never part of the document.
class PortavoEinstellungen
{
public:
    // A new record: no platform use, the token of the installation (empty
    // without one), already expired.
    PortavoEinstellungen();
    // Reads the record in the stored form of the document format version
    // (stored from version 24 on).
    PortavoEinstellungen(Datenstrom& strom, qint64 version);

    // Writes the current stored form. ohneZugang writes an empty access token
    // and expiry date instead of the real ones (for an anonymised copy, which
    // must not carry a valid login).
    bool Speichern(Datenstrom& strom, bool ohneZugang = false) const;

    // The installation's default server (empty when none is configured).
    static QString StandardServer();

    QString bearerToken;
    QString bearerTermin;
    QString apiKey;
    QString zServer;
    bool mitPortavo = false;
    QString SchulKuerzel;
    QString SchulName;
};

using PortavoEinstellungenPtr = std::shared_ptr<PortavoEinstellungen>;

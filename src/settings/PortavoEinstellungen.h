#pragma once

#include "core/Feldgrenzen.h"

#include <QDateTime>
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

    // Takes a server from the login: a plain host name, optionally with ":"
    // and a port, becomes zServer; the empty text the default server. Anything
    // else (a scheme, a path, a query, user data, blanks) could point the
    // requests, which carry the API key and the token, elsewhere than the host
    // named: it is refused, the old server stays and the answer is false.
    bool SetzeServer(const QString& server);
    // Whether the text is a plain host name with an optional port, within the
    // MaxBytesText() bytes the document keeps of the server.
    static bool IstHostname(const QString& server);
    // The server every request goes to: the stored one, or the installation's
    // default server when the document stores none (the default itself is
    // not written into the document by this).
    QString Server() const;
    // The base address of the platform's interface: "https://", the server and
    // "/api/"; callers append a relative path.
    QString URL() const;
    // Whether the access token counts as expired: from 00:00 local time of the
    // day bearerTermin names on, and always when it names no date.
    bool Abgelaufen() const;
    bool Abgelaufen(const QDateTime& jetzt) const;

    // The byte limit of each stored text (UTF-8).
    static constexpr qint64 MaxBytesText() { return Feldgrenzen::KurzerText; }

    // The access token: sent to the platform only, never logged or shown.
    QString bearerToken;
    QString bearerTermin;
    QString apiKey;
    QString zServer;
    bool mitPortavo = false;
    QString SchulKuerzel;
    QString SchulName;
};

using PortavoEinstellungenPtr = std::shared_ptr<PortavoEinstellungen>;

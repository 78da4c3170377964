#include "exchange/Mailversand.h"

#include "core/Auftrag.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

namespace
{
QByteArray Kodiert(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    bool ascii = true;
    for (const char c : utf8)
        if (uchar(c) >= 0x80 || c == '\r' || c == '\n')
            ascii = false;
    return ascii ? utf8 : "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

// A header line's name or value without line breaks, which would start a
// header of their own.
QByteArray Einzeilig(const QByteArray& text)
{
    QByteArray aus = text;
    aus.replace('\r', ' ').replace('\n', ' ');
    return aus;
}
} // namespace

// One transfer on libcurl's multi interface: each slice calls
// curl_multi_perform once, so the event loop runs between two steps of the
// transfer. The handles belong to the job and go with it.
class Mailauftrag : public Auftrag
{
public:
    Mailauftrag(QObject* eltern, QByteArray nachricht)
        : Auftrag(eltern)
        , zNachricht(std::move(nachricht))
    {
        zMulti = curl_multi_init();
        zEinfach = curl_easy_init();
    }
    ~Mailauftrag() override
    {
        if (zMulti && zEinfach && zAngehaengt)
            curl_multi_remove_handle(zMulti, zEinfach);
        if (zEinfach)
            curl_easy_cleanup(zEinfach);
        if (zMulti)
            curl_multi_cleanup(zMulti);
        curl_slist_free_all(zEmpfaenger);
    }
    Mailauftrag(const Mailauftrag&) = delete;
    Mailauftrag& operator=(const Mailauftrag&) = delete;

    // Sets the transfer up; false when libcurl could not be set up (code 100).
    bool Einrichten(const QByteArray& url, const QByteArray& absender, const QByteArray& empfaenger,
                    const QString& benutzer, const QString& passwort, const QString& vertrauen, int wartezeit)
    {
        if (!zMulti || !zEinfach)
            return false;
        CURL* const e = zEinfach;
        zEmpfaenger = curl_slist_append(nullptr, ("<" + empfaenger + ">").constData());
        if (!zEmpfaenger)
            return false;
        bool gut = curl_easy_setopt(e, CURLOPT_URL, url.constData()) == CURLE_OK;
        const auto setzen = [&gut](CURLcode ergebnis) { gut = gut && ergebnis == CURLE_OK; };
        // Only SMTP over TLS, for the connection and anything it might lead to.
        setzen(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "smtps"));
        setzen(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "smtps"));
        setzen(curl_easy_setopt(e, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2)));
        setzen(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
        setzen(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
        if (!vertrauen.isEmpty()) {
            // Exactly this authority: no directory of further ones beside it.
            setzen(curl_easy_setopt(e, CURLOPT_CAINFO, vertrauen.toLocal8Bit().constData()));
            setzen(curl_easy_setopt(e, CURLOPT_CAPATH, nullptr));
        }
        if (!benutzer.isEmpty()) {
            setzen(curl_easy_setopt(e, CURLOPT_USERNAME, benutzer.toUtf8().constData()));
            setzen(curl_easy_setopt(e, CURLOPT_PASSWORD, passwort.toUtf8().constData()));
            // The login in one command where the mechanism allows it.
            setzen(curl_easy_setopt(e, CURLOPT_SASL_IR, 1L));
        }
        setzen(curl_easy_setopt(e, CURLOPT_MAIL_FROM, ("<" + absender + ">").constData()));
        setzen(curl_easy_setopt(e, CURLOPT_MAIL_RCPT, zEmpfaenger));
        setzen(curl_easy_setopt(e, CURLOPT_UPLOAD, 1L));
        setzen(curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, curl_off_t(zNachricht.size())));
        setzen(curl_easy_setopt(e, CURLOPT_READFUNCTION, &Mailauftrag::Lesen));
        setzen(curl_easy_setopt(e, CURLOPT_READDATA, this));
        // The server's lines reach the job through the debug hook, which
        // also keeps libcurl from printing anything itself.
        setzen(curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, &Mailauftrag::Mitschrift));
        setzen(curl_easy_setopt(e, CURLOPT_DEBUGDATA, this));
        setzen(curl_easy_setopt(e, CURLOPT_VERBOSE, 1L));
        setzen(curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L));
        setzen(curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Mailauftrag::Zwischendurch));
        setzen(curl_easy_setopt(e, CURLOPT_XFERINFODATA, this));
        setzen(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
        // The connection closes (with its farewell) while the transfer is
        // still this job's, not later in the cleanup.
        setzen(curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L));
        setzen(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(wartezeit)));
        setzen(curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(std::max(1, wartezeit / 1000))));
        setzen(curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L));
        setzen(curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, long(std::max(1, wartezeit / 1000))));
        if (!gut || curl_multi_add_handle(zMulti, e) != CURLM_OK)
            return false;
        zAngehaengt = true;
        return true;
    }

    // The outcome once the job has ended.
    bool Erledigt = false;
    CURLcode Ergebnis = CURLE_OK;
    bool MultiFehler = false;
    long Antwortcode = 0;
    // The server's first refusal (a code of 400 or more) and its text.
    int Ablehnung = 0;
    QByteArray Antworttext;

protected:
    bool Schritt() override
    {
        // A slice of the outer loop while libcurl waits inside the last one
        // (see Zwischendurch) passes: libcurl's calls do not nest.
        if (zImSchritt)
            return true;
        if (zVerlassen)
            return false;
        int laufend = 0;
        zImSchritt = true;
        zBeginn.start();
        const CURLMcode stand = curl_multi_perform(zMulti, &laufend);
        zImSchritt = false;
        if (zVerlassen)
            return false;
        if (stand != CURLM_OK) {
            MultiFehler = true;
            return false;
        }
        int uebrig = 0;
        while (CURLMsg* meldung = curl_multi_info_read(zMulti, &uebrig)) {
            if (meldung->msg != CURLMSG_DONE || meldung->easy_handle != zEinfach)
                continue;
            Erledigt = true;
            Ergebnis = meldung->data.result;
            curl_easy_getinfo(zEinfach, CURLINFO_RESPONSE_CODE, &Antwortcode);
            return false;
        }
        return laufend > 0;
    }

    void Abschliessen(Ende) override
    {
        if (zVerlassen)
            deleteLater();
    }

public:
    // The client goes while this job may be inside libcurl: the job ends
    // after the running call and then deletes itself.
    void Verlassen()
    {
        zVerlassen = true;
        setParent(nullptr);
        if (!zImSchritt) {
            Abbrechen();
            deleteLater();
        }
    }
    bool ImSchritt() const { return zImSchritt; }

private:
    // libcurl waits for some replies of the server inside one call (the
    // reply to the end of the message, the farewell) and calls this while
    // it waits. Once the call has lasted a moment, the pending events run
    // (no user input), so the window paints and a server in this process
    // can answer; nonzero ends the transfer when the client has gone.
    static int Zwischendurch(void* auftrag, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        auto* const self = static_cast<Mailauftrag*>(auftrag);
        if (self->zVerlassen)
            return 1;
        if (self->zImSchritt && self->zBeginn.isValid() && self->zBeginn.elapsed() >= 50)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return self->zVerlassen ? 1 : 0;
    }

    static size_t Lesen(char* ziel, size_t groesse, size_t anzahl, void* auftrag)
    {
        auto* const self = static_cast<Mailauftrag*>(auftrag);
        const qsizetype rest = self->zNachricht.size() - self->zGelesen;
        const qsizetype n = std::min<qsizetype>(rest, qsizetype(groesse * anzahl));
        std::memcpy(ziel, self->zNachricht.constData() + self->zGelesen, size_t(n));
        self->zGelesen += n;
        return size_t(n);
    }

    // Only what the server sent is looked at; what the client sent (the
    // login among it) is passed over here and kept nowhere.
    static int Mitschrift(CURL*, curl_infotype art, char* daten, size_t groesse, void* auftrag)
    {
        auto* const self = static_cast<Mailauftrag*>(auftrag);
        if (art != CURLINFO_HEADER_IN || !self->zLesbar)
            return 0;
        self->zPuffer.append(daten, qsizetype(groesse));
        QList<Mailversand::Antwortsatz> fertig;
        self->zLesbar = Mailversand::AntwortenLesen(self->zPuffer, self->zOffen, fertig);
        // The first refusal counts; the farewell after it does not.
        for (const Mailversand::Antwortsatz& antwort : fertig)
            if (antwort.Code >= 400 && self->Ablehnung == 0) {
                self->Ablehnung = antwort.Code;
                self->Antworttext = antwort.Text;
            }
        return 0;
    }

    CURLM* zMulti = nullptr;
    CURL* zEinfach = nullptr;
    bool zAngehaengt = false;
    curl_slist* zEmpfaenger = nullptr;
    QByteArray zNachricht;
    qsizetype zGelesen = 0;
    QByteArray zPuffer;
    QByteArray zOffen;
    bool zLesbar = true;
    bool zImSchritt = false;
    bool zVerlassen = false;
    QElapsedTimer zBeginn;
};

namespace
{
// The codes of the network layer for libcurl's results; 0 for a result the
// server's reply code stands for.
qint64 Netzcode(CURLcode ergebnis, QString& text)
{
    switch (ergebnis) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_URL_MALFORMAT:
        text = QStringLiteral("Der Servername lässt sich nicht auflösen.");
        return Mailversand::ServerUnbekannt;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED:
        text = QStringLiteral("Es konnte keine sichere Verbindung zum Server hergestellt "
                              "werden (Zertifikat nicht vertrauenswürdig oder TLS-Fehler).");
        return Mailversand::KeineSichereVerbindung;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_NOT_BUILT_IN:
    case CURLE_FAILED_INIT:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_OUT_OF_MEMORY:
        text = QStringLiteral("Für verschlüsselte Verbindungen fehlt die Netzwerk- oder TLS-Bibliothek.");
        return Mailversand::KeinNetz;
    case CURLE_OPERATION_TIMEDOUT:
        text = QStringLiteral("Der Server hat nicht rechtzeitig geantwortet.");
        return Mailversand::VerbindungVerloren;
    case CURLE_WEIRD_SERVER_REPLY:
        text = QStringLiteral("Der Server hat eine ungültige Antwort gesandt.");
        return Mailversand::VerbindungVerloren;
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        text = QStringLiteral("Die Verbindung zum Server ist gescheitert oder abgebrochen.");
        return Mailversand::VerbindungVerloren;
    default: return 0;
    }
}

// The URL of the server, or empty for a host that is no host name or
// address literal (such as one that would carry a user, a path or a port).
QByteArray Adresse(const QString& host, quint16 port)
{
    if (host.isEmpty() || host.size() > 253)
        return {};
    for (const QChar c : host)
        if (c.unicode() <= 0x20 || c == QChar(0x7F) || QStringLiteral("/\\@?#%").contains(c))
            return {};
    QUrl url;
    url.setScheme(QStringLiteral("smtps"));
    url.setHost(host, QUrl::StrictMode);
    url.setPort(port);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    return url.toEncoded();
}
} // namespace

Mailversand::Mailversand(QObject* eltern)
    : QObject(eltern)
{
    // libcurl's global set-up, once for the program.
    static const bool eingerichtet = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(eingerichtet);
}

Mailversand::~Mailversand()
{
    if (!zAuftrag)
        return;
    disconnect(zAuftrag, nullptr, this, nullptr);
    zAuftrag->Verlassen();
}

void Mailversand::SetzeServer(const QString& host, quint16 port)
{
    zHost = host;
    zPort = port;
}

void Mailversand::SetzeAnmeldung(const QString& benutzer, const QString& passwort)
{
    zBenutzer = benutzer;
    zPasswort = passwort;
}

void Mailversand::Abbrechen()
{
    Mailauftrag* const auftrag = zAuftrag;
    if (!auftrag)
        return;
    zAuftrag = nullptr;
    disconnect(auftrag, nullptr, this, nullptr);
    // Inside libcurl the job ends after the running call and goes itself.
    auftrag->Verlassen();
}

bool Mailversand::Laeuft() const
{
    return zAuftrag && !zAuftrag->Beendet();
}

bool Mailversand::AdresseZulaessig(const QString& adresse)
{
    if (adresse.isEmpty() || adresse.size() > 320)
        return false;
    for (const QChar c : adresse)
        if (c.unicode() < 0x20 || c == u'<' || c == u'>' || c == QChar(0x7F) || c.isSpace())
            return false;
    return true;
}

QByteArray Mailversand::Nachrichtentext(const Nachricht& nachricht, const QDateTime& zeit)
{
    QByteArray text;
    const auto kopf = [&text](const QByteArray& name, const QByteArray& wert) {
        text += Einzeilig(name) + ": " + Einzeilig(wert) + "\r\n";
    };
    kopf("From", "<" + nachricht.Absender.toUtf8() + ">");
    kopf("To", "<" + nachricht.Empfaenger.toUtf8() + ">");
    kopf("Subject", Kodiert(nachricht.Betreff));
    kopf("Date",
         QLocale::c().toString(zeit.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() + " +0000");
    kopf("Message-ID", "<" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@kuvra>");
    kopf("MIME-Version", "1.0");
    kopf("Content-Type", "text/plain; charset=UTF-8");
    kopf("Content-Transfer-Encoding", "base64");
    for (const auto& [name, wert] : nachricht.Kopfzeilen)
        if (!name.isEmpty())
            kopf(name, wert);
    text += "\r\n";
    const QByteArray inhalt = nachricht.Text.toUtf8().toBase64();
    for (qsizetype i = 0; i < inhalt.size(); i += 76)
        text += inhalt.mid(i, 76) + "\r\n";
    return text;
}

bool Mailversand::Senden(const Nachricht& nachricht)
{
    if (Laeuft() || !AdresseZulaessig(nachricht.Absender) || !AdresseZulaessig(nachricht.Empfaenger))
        return false;
    auto* const auftrag = new Mailauftrag(this, Nachrichtentext(nachricht, QDateTime::currentDateTimeUtc()));
    zAuftrag = auftrag;
    connect(auftrag, &Auftrag::Fertig, this, &Mailversand::Beendet);
    const QByteArray url = Adresse(zHost, zPort);
    if (url.isEmpty()) {
        // A name that cannot be one is reported like one that does not resolve.
        auftrag->Ergebnis = CURLE_COULDNT_RESOLVE_HOST;
        auftrag->Erledigt = true;
    } else if (!auftrag->Einrichten(url, nachricht.Absender.toUtf8(), nachricht.Empfaenger.toUtf8(), zBenutzer,
                                    zPasswort, zVertrauen, zWartezeit)) {
        auftrag->Ergebnis = CURLE_FAILED_INIT;
        auftrag->Erledigt = true;
    }
    if (auftrag->Erledigt) {
        // The outcome still comes from the event loop, as for a transfer.
        QMetaObject::invokeMethod(
            auftrag, [auftrag] { auftrag->Abbrechen(); }, Qt::QueuedConnection);
        return true;
    }
    auftrag->Starten();
    return true;
}

void Mailversand::Beendet()
{
    Mailauftrag* const auftrag = zAuftrag;
    if (!auftrag)
        return;
    zAuftrag = nullptr;
    auftrag->deleteLater();
    disconnect(auftrag, nullptr, this, nullptr);
    if (auftrag->Erledigt && auftrag->Ergebnis == CURLE_OK) {
        emit Versandt();
        return;
    }
    QString text;
    qint64 code = 0;
    if (auftrag->MultiFehler || !auftrag->Erledigt) {
        code = auftrag->MultiFehler ? KeinNetz : VerbindungVerloren;
        text = QStringLiteral("Die Verbindung zum Server ist gescheitert oder abgebrochen.");
    } else if (auftrag->Ablehnung == 0 && auftrag->Antwortcode < 400) {
        // libcurl reports a refusal as a failure to send; the server's own
        // code then stands for it (below).
        code = Netzcode(auftrag->Ergebnis, text);
    }
    if (code == 0) {
        // A refusal of the server: its reply code and text.
        if (auftrag->Ablehnung != 0 || (auftrag->Antwortcode >= 100 && auftrag->Antwortcode <= 999)) {
            code = auftrag->Ablehnung != 0 ? auftrag->Ablehnung : auftrag->Antwortcode;
            QByteArray einzeilig = auftrag->Antworttext;
            einzeilig.replace('\n', ' ');
            text = QString::fromUtf8(einzeilig).trimmed();
        } else {
            code = VerbindungVerloren;
            text = QStringLiteral("Die Verbindung zum Server ist gescheitert oder abgebrochen.");
        }
    }
    emit Fehler(code, text);
}

bool Mailversand::AntwortenLesen(QByteArray& puffer, QByteArray& offen, QList<Antwortsatz>& fertig)
{
    qsizetype ende;
    while ((ende = puffer.indexOf('\n')) >= 0) {
        QByteArray zeile = puffer.left(ende);
        puffer.remove(0, ende + 1);
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        bool zahl = zeile.size() >= 3;
        for (int i = 0; zahl && i < 3; ++i)
            zahl = zeile.at(i) >= '0' && zeile.at(i) <= '9';
        if (!zahl || (zeile.size() > 3 && zeile.at(3) != ' ' && zeile.at(3) != '-'))
            return false;
        if (!offen.isEmpty())
            offen += '\n';
        offen += zeile.mid(4);
        if (offen.size() > MaxAntwort)
            return false;
        if (zeile.size() > 3 && zeile.at(3) == '-')
            continue;
        fertig.append({zeile.left(3).toInt(), offen});
        offen.clear();
    }
    return puffer.size() + offen.size() <= MaxAntwort;
}

#include "app/Schluesselbund.h"

#include "exchange/Standardmailkonto.h"

#if KUVRA_SCHLUESSELBUND
#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace
{
const QString kDienst = QStringLiteral("KUVRA Mailkonto");

// Runs a job of the store to its end; the store answers over D-Bus, so the
// wait is short, and a desktop without a store answers with an error.
bool Ausfuehren(QKeychain::Job& auftrag)
{
    auftrag.setAutoDelete(false);
    QEventLoop warten;
    QObject::connect(&auftrag, &QKeychain::Job::finished, &warten, &QEventLoop::quit);
    auftrag.start();
    warten.exec(QEventLoop::ExcludeUserInputEvents);
    return auftrag.error() == QKeychain::NoError;
}

class Speicher : public Standardmailkonto::Geheimspeicher
{
public:
    std::optional<QString> Passwort(const QString& adresse) override
    {
        QKeychain::ReadPasswordJob lesen(kDienst);
        lesen.setKey(adresse);
        if (!Ausfuehren(lesen))
            return std::nullopt;
        return lesen.textData();
    }
    bool Speichern(const QString& adresse, const QString& passwort) override
    {
        QKeychain::WritePasswordJob schreiben(kDienst);
        schreiben.setKey(adresse);
        schreiben.setTextData(passwort);
        return Ausfuehren(schreiben);
    }
    // A read of an entry no account uses: a store that is there answers with
    // it or with "not found" (or refuses access while locked); a desktop
    // without one has no backend to answer.
    bool Verfuegbar() override
    {
        QKeychain::ReadPasswordJob lesen(kDienst);
        lesen.setKey(QStringLiteral("KUVRA-Probe"));
        Ausfuehren(lesen);
        switch (lesen.error()) {
        case QKeychain::NoError:
        case QKeychain::EntryNotFound:
        case QKeychain::AccessDenied:
        case QKeychain::AccessDeniedByUser: return true;
        default: return false;
        }
    }
};
} // namespace

void Schluesselbund::Installieren()
{
    Standardmailkonto::SetzeGeheimspeicher(std::make_shared<Speicher>());
}
#else
void Schluesselbund::Installieren() { }
#endif

#include "FuzzUmgebung.h"

#include "rules/APOTestdaten.h"

#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "document/Security.h"
#include "rules/Pruefungen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace FuzzUmgebung
{
namespace
{
struct Umgebung
{
    Umgebung()
    {
        KUVRADaten::Zuruecksetzen();
        BasisEinstellungen::Init();
        Security::Instanz().PasswortMerken(QString());
        KUVRADaten::Init();
        Pruefungen::Init();
        Dialoge::Setzen(recorder);
        QDir(ordner.path()).mkpath(QStringLiteral("APO"));
        QFile datei(ordner.filePath(QStringLiteral("APO/abi.apo")));
        if (datei.open(QIODevice::WriteOnly))
            datei.write(Regeldatei());
        KUVRADaten::SetzeAPOOrdner(ordner.filePath(QStringLiteral("APO")));
    }

    std::shared_ptr<DialogRecorder> recorder = std::make_shared<DialogRecorder>();
    QTemporaryDir ordner;
};

Umgebung& Die()
{
    static int argc = 1;
    static char name[] = "kuvra-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Umgebung umgebung;
    return umgebung;
}
} // namespace

DialogRecorder& Vorbereiten()
{
    static const bool geladen = [] {
        Die();
        RegeldateiLaden();
        return true;
    }();
    (void)geladen;
    return *Die().recorder;
}

void RegeldateiLaden()
{
    KUVRADaten::APODaten = APOTestdaten::Lesen(Regeldatei());
    BasisEinstellungen::AktuelleAPOKennung = 126;
    BasisEinstellungen::AktuelleAPODateiRelease = 3;
    BasisEinstellungen::AktuelleAPODateiVersion = 10;
}

void Vergessen()
{
    DialogRecorder& r = Vorbereiten();
    r.Anfragen.clear();
    r.TextAnfragen.clear();
    r.DateiAnfragen.clear();
    r.SpeicherAnfragen.clear();
    r.Meldungen.clear();
    r.ZusatzWarnungen.clear();
    r.ListenWarnungen.clear();
    r.SeitenAnfragen.clear();
}

QString Ordner()
{
    return Die().ordner.path();
}

QByteArray Regeldatei()
{
    QStringList fehler;
    return APOJson::Kodieren(APOTestdaten::Quelle(126, 3), fehler);
}
} // namespace FuzzUmgebung

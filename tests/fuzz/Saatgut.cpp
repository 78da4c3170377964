// Writes the seed corpora of the fuzz targets with the program's own writers:
// fuzz_saatgut <folder> fills <folder>/<target>/ for every target.

#include "FuzzUmgebung.h"

#include "APOWerkzeug.h"
#include "document/DokumentTestbasis.h"
#include "student/PrueflingFixtur.h"
#include "rules/Berechnung.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace
{
QString Ziel;
int Fehler = 0;

void Ablegen(const QString& ziel, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(Ziel + QLatin1Char('/') + ziel);
    QFile datei(Ziel + QLatin1Char('/') + ziel + QLatin1Char('/') + name);
    if (bytes.isEmpty() || !datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "Saatgut %s/%s nicht geschrieben.\n", qPrintable(ziel), qPrintable(name));
        ++Fehler;
    }
}

std::shared_ptr<Schueler> Schueler_(const char* name, const char* vorname)
{
    auto s = std::make_shared<Schueler>();
    s->Basis->Name = QString::fromUtf8(name);
    s->Basis->Vornamen = QString::fromUtf8(vorname);
    s->Basis->Rufname = QString::fromUtf8(vorname);
    s->Basis->Ort = QStringLiteral("Münster");
    s->Basis->Geburtstag = QStringLiteral("01.02.2008");
    return s;
}

void Regeldateien(const QString& quellen)
{
    Ablegen(QStringLiteral("Regeldatei"), QStringLiteral("klein.apo"), FuzzUmgebung::Regeldatei());
    QStringList fehler;
    const APOJson::Json quelle = APOWerkzeug::QuelleLaden(quellen + QStringLiteral("/Abitur2027.json"), fehler);
    Ablegen(QStringLiteral("Regeldatei"), QStringLiteral("Abitur2027.apo"), APOJson::Kodieren(quelle, fehler));
    // The rule texts of the shipped regulation, a few of each kind.
    const APODateiPtr datei = APOTestdaten::Lesen(APOJson::Kodieren(quelle, fehler));
    if (!datei || datei->APO.empty()) {
        ++Fehler;
        return;
    }
    const auto text = [](char art, const QString& t) { return QByteArray(1, art) + t.toUtf8(); };
    const std::shared_ptr<APOGost> apo = datei->APO.front();
    int n = 0;
    for (qint64 l = 0; l <= apo->PruefListenMax() && n < 12; ++l) {
        const auto liste = apo->PrueflistenZeigen(l);
        for (qint64 p = 0; p <= liste->PruefungMax() && n < 12; p += 3)
            Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("bedingung%1").arg(++n),
                    text(0, liste->PruefungZeigen(p)->Pruefbedingung));
    }
    for (qint64 b = 1; b <= 6; ++b) {
        if (const auto berechnung = apo->BerechnungZeigen(b))
            Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("formel%1").arg(b), text(2, berechnung->Formel));
    }
    n = 0;
    for (qint64 m = 0; m <= apo->MarkListenMax() && n < 6; ++m) {
        const auto liste = apo->MarklisteZeigen(m);
        for (qint64 e = 0; e <= liste->MarkElementMax() && n < 6; e += 2)
            Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("ziel%1").arg(++n),
                    text(3, liste->MarkElementZeigen(e)->zBeschreibung));
    }
    if (const auto liste = apo->MarkListeZeigenByID(5))
        Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("suchziel1"), text(4, liste->Ziel));
    Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("suchziel2"),
            text(4, QStringLiteral("schnitt(3;0;{1-4,?,[5],?};{1-6,?,?,0:4})")));
    Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("menge1"), text(1, QStringLiteral("{1-4,?,[5],?}z")));
    Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("menge2"),
            text(1, QStringLiteral("({1,?,?,?}+{2,?,?,?})*{3,?,?,?}")));
}

void Dokumente()
{
    for (qint64 v : {1, 10, 16, 19, 25, 29})
        Ablegen(QStringLiteral("Dokument"), QStringLiteral("version%1.kvd").arg(v), AltesDokument(v));
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("AB"), QStringLiteral("Abel")));
    KUVRADaten::alleSchueler->Ersetzen(0, Schueler_("Meier", "Anna"));
    KUVRADaten::alleSchueler->Ersetzen(0, Schueler_("Ärgerlof", "Bernd"));
    KUVRADaten::Basistexte->Anfuegen(
        std::make_shared<TextBaustein>(1, QStringLiteral("Brief"), QStringLiteral("Liebe")));
    QString fehler;
    Ablegen(QStringLiteral("Dokument"), QStringLiteral("aktuell.kvd"),
            KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler));
}

void Schuelerdaten()
{
    int n = 0;
    for (const auto& s : {std::make_shared<Schueler>(), Schueler_("Meier", "Anna")}) {
        QByteArray bytes;
        Datenstrom strom(&bytes);
        strom.SchreibeInt16(Datei::kVersion);
        s->Speichern(strom, false);
        Ablegen(QStringLiteral("Schueler"), QStringLiteral("schueler%1").arg(++n), bytes);
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: fuzz_saatgut <ordner> <APO-Quellen>\n");
        return 2;
    }
    FuzzUmgebung::Vorbereiten();
    Ziel = QString::fromLocal8Bit(argv[1]);
    QDir(Ziel).removeRecursively();
    Regeldateien(QString::fromLocal8Bit(argv[2]));
    Schuelerdaten();
    Dokumente();
    return Fehler == 0 ? 0 : 1;
}

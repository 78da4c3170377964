#include "document/Dateiextern.h"

#include "core/Datenstrom.h"
#include "core/Dialoge.h"
#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "rules/Fach.h"
#include "settings/PortavoEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "settings/ZeugnisEinstellungen.h"
#include "settings/ZusatzNote.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

namespace
{
// Sets a value of the open document for the time of a read and puts the old
// one back, however the read ends.
class Vorlaeufig
{
public:
    Vorlaeufig(qint64& ziel, qint64 wert)
        : zZiel(ziel)
        , zAlt(ziel)
    {
        zZiel = wert;
    }
    ~Vorlaeufig() { zZiel = zAlt; }
    Vorlaeufig(const Vorlaeufig&) = delete;
    Vorlaeufig& operator=(const Vorlaeufig&) = delete;

private:
    qint64& zZiel;
    qint64 zAlt;
};
} // namespace

Dateiextern::Dateiextern()
{
    FelderLeeren();
}

void Dateiextern::FelderLeeren()
{
    meineBasistexte = std::make_shared<Textdaten>();
    meineSchueler = std::make_shared<Schuelerliste>();
    meineGlobalTexte = std::make_shared<Textdaten>();
    meinKonverterImport.reset();
    meinKonverterExport.reset();
    meineWDBausteine.reset();
    meineBasisZusatzNoten.reset();
}

void Dateiextern::OeffneDatei(const QString& pfad)
{
    // Only a document file is read: any other file chosen is named as such,
    // before its first bytes are taken for a version number.
    const QFileInfo info(pfad);
    if (info.suffix().compare(QLatin1String("kvd"), Qt::CaseInsensitive) != 0) {
        Dialoge::Meldung(KeineKUVRADatei(info.fileName()));
        return;
    }
    QByteArray daten;
    if (!DateiLesen(pfad, daten))
        return;
    Datenstrom strom(daten);
    if (!KopfLesen(strom))
        return;
    Laden(strom);
}

bool Dateiextern::DateiVersionOK()
{
    return VersionImBereich();
}

void Dateiextern::Laden(Datenstrom& strom)
{
    // The password hash stays in this object: the keeper holds the open
    // document's, which the next save of that document writes.
    if (!DateiVersionOK() || !PasswortOK(strom)) {
        zDateiOffen = false;
        if (strom.Fehler())
            Dialoge::Meldung(NichtGeoeffnet(DateiName) +
                             QStringLiteral("\n\nDie Datei ist unvollständig oder "
                                            "beschädigt (") +
                             strom.Fehlermeldung() + QStringLiteral(")."));
        else
            Dialoge::Meldung(NichtGeoeffnet(DateiName));
        return;
    }

    // The student records tell the open document's file object when they
    // make identifiers; a read that fails leaves no trace of them there.
    const DateiPtr offen = KUVRADaten::aktuelleDatei;
    const bool idsVorher = offen && offen->IDsGeaendert;
    QString fehler;
    try {
        const qint64 v = aktuelleDateiVersion;
        EinstellungenLaden(strom);
        FaecherLaden(strom);
        HalbjahreLaden(strom);
        DarstellungenLaden(strom);
        TexteLaden(strom);
        FilterLaden(strom);
        WennDannLaden(strom);
        ZusatzdatenLaden(strom, v);
        if (strom.Ok()) {
            // The language records of the students keep one grade per
            // half-year without a count: they are read with this file's
            // number of half-years, not with the open document's.
            const Vorlaeufig halbjahre(KUVRADaten::DokumentHalbjahrMax, zHalbjahrMax);
            meineSchueler->Laden(strom, v);
        }
        if (strom.Fehler())
            fehler = strom.Fehlermeldung();
    } catch (const std::exception& e) {
        fehler = QString::fromUtf8(e.what());
    }
    if (!fehler.isEmpty()) {
        zDateiOffen = false;
        FelderLeeren();
        if (offen)
            offen->IDsGeaendert = idsVorher;
        Dialoge::Meldung(NichtGeoeffnet(DateiName) +
                         QStringLiteral("\n\nDie Datei ist unvollständig oder beschädigt (") + fehler +
                         QStringLiteral(")."));
        return;
    }
    // The checks of the other document ran under its own rule file.
    meineSchueler->LoescheAllePruefergebnisse();
}

// --- Sections: read into this object, or read and dropped ---

void Dateiextern::EinstellungenLaden(Datenstrom& strom)
{
    const qint64 v = aktuelleDateiVersion;
    // The other document's settings and rule-file numbers are of no use to
    // the import; they are read past, and no rule file is needed for it.
    ProgrammEinstellungen programm(strom, v);
    if (strom.Ok() && v >= 24)
        PortavoEinstellungen portavo(strom, v);
    strom.LeseInt16();
    if (v >= 8)
        strom.LeseInt16();
    strom.LeseInt16();
    if (strom.Ok())
        ZeugnisEinstellungen zeugnis(strom, v);
}

void Dateiextern::FaecherLaden(Datenstrom& strom)
{
    if (aktuelleDateiVersion < 16 || strom.Fehler())
        return;
    const qint64 letzter = strom.LeseLetzterIndex(4);
    for (qint64 i = 0; i <= letzter && strom.Ok(); ++i)
        Fach fach(strom);
}

void Dateiextern::HalbjahreLaden(Datenstrom& strom)
{
    if (strom.Fehler())
        return;
    const qint64 v = aktuelleDateiVersion;
    const qint64 n = strom.LeseInt16();
    const qint64 mindestBytes = (v == 1 ? 1 : 2) + (v >= 5 ? 2 : 0);
    if (n < 0 || !strom.PruefeAnzahl(n + 1, mindestBytes))
        return;
    zHalbjahrMax = n;
    for (qint64 i = 0; i <= n && strom.Ok(); ++i) {
        Menge erlaubt(strom, v);
        if (v >= 5) {
            strom.LesePString();
            strom.LesePString();
        }
    }
}

void Dateiextern::DarstellungenLaden(Datenstrom& strom)
{
    if (strom.Fehler())
        return;
    // Identifier, seven flags, two texts and three colour parts.
    const qint64 letzter = strom.LeseLetzterIndex(2 + 9 + 2 + 6);
    for (qint64 i = 0; i <= letzter && strom.Ok(); ++i) {
        strom.LeseInt16();
        strom.LeseBool();
        strom.LeseBool();
        strom.LesePString();
        strom.LeseBool();
        strom.LeseBool();
        strom.LesePString();
        for (int b = 0; b < 5; ++b)
            strom.LeseBool();
        for (int f = 0; f < 3; ++f)
            strom.LeseInt16();
    }
}

void Dateiextern::TexteLaden(Datenstrom& strom)
{
    TexteLesen(strom, aktuelleDateiVersion, meineGlobalTexte, meineBasistexte);
}

void Dateiextern::FilterLaden(Datenstrom& strom)
{
    FilterLesen(strom, aktuelleDateiVersion, meinKonverterImport, meinKonverterExport);
}

void Dateiextern::WennDannLaden(Datenstrom& strom)
{
    WennDannLesen(strom, aktuelleDateiVersion, meineWDBausteine);
}

void Dateiextern::ZusatzdatenLaden(Datenstrom& strom, qint64 version)
{
    ZusatzdatenLesen(strom, version, meineBasisZusatzNoten);
}

#include "document/Datei.h"

#include "blocking/Blockungen.h"
#include "core/Aufzaehlung.h"
#include "core/Dateiersatz.h"
#include "core/Datenstrom.h"
#include "core/Dialoge.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "document/APOAuswahlAnzeige.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "document/Lehrerliste.h"
#include "document/Schuelerliste.h"
#include "document/Security.h"
#include "exams/Klausurplanungen.h"
#include "rules/APODatei.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/MarkDarstellung.h"
#include "settings/GesamtlisteEinstellungen.h"
#include "settings/PortavoEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "settings/Textdaten.h"
#include "settings/Transfertabellen.h"
#include "settings/WennDannDaten.h"
#include "settings/ZeugnisEinstellungen.h"
#include "settings/ZusatzNoten.h"
#include "student/Schueler.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
const QString kFilter = QStringLiteral("KUVRA-Datei (*.kvd)");

// The framework's file type of the main document is its extension.
QString MitEndung(const QString& pfad)
{
    if (QFileInfo(pfad).suffix().compare(QLatin1String("kvd"), Qt::CaseInsensitive) == 0)
        return pfad;
    return pfad + QStringLiteral(".kvd");
}

QString Genannt(const Schueler& schueler)
{
    return QStringLiteral("„") + schueler.Name() + QStringLiteral("“");
}

// The notice after a file that held one internal number for several
// students: one sentence for each number, naming who kept it and who was
// given a new one, and what that means for the plans. Empty when nobody was
// given a new number.
QString NeueNummernHinweis(const std::vector<Schuelerliste::NeueNummer>& neu)
{
    if (neu.empty())
        return {};
    // By the student that kept the number, in the order of the list.
    std::vector<std::pair<const Schueler*, QStringList>> gruppen;
    for (const Schuelerliste::NeueNummer& n : neu) {
        auto gruppe =
            std::find_if(gruppen.begin(), gruppen.end(), [&n](const auto& g) { return g.first == n.behalten.get(); });
        if (gruppe == gruppen.end())
            gruppe = gruppen.insert(gruppen.end(), {n.behalten.get(), QStringList()});
        gruppe->second << Genannt(*n.schueler);
    }
    QStringList saetze;
    for (const auto& [behalten, andere] : gruppen)
        saetze << QStringLiteral("Die Schüler %1 hatten dieselbe interne Nummer; %2 %3 eine neue erhalten.")
                      .arg(Aufzaehlung::Text(QStringList {Genannt(*behalten)} + andere), Aufzaehlung::Text(andere),
                           andere.size() == 1 ? QStringLiteral("hat") : QStringLiteral("haben je"));
    return saetze.join(QLatin1Char('\n')) +
        QStringLiteral("\n\nDie Daten der Schüler bleiben unverändert. In den Kursen der Blockungen und "
                       "Klausurplanungen bleibt jeweils der zuerst genannte Schüler; wer eine neue Nummer "
                       "erhalten hat, ist dort noch in keinem Kurs und steht bei den nicht verteilten Schülern. "
                       "Sichern Sie die Datei, damit die neuen Nummern erhalten bleiben.");
}
} // namespace

// --- Opening ---

QString Datei::NichtGeoeffnet(const QString& name)
{
    return QStringLiteral("Die Datei »") + name + QStringLiteral("« konnte nicht geöffnet werden!");
}

QString Datei::KeineKUVRADatei(const QString& name)
{
    return QStringLiteral("Die Datei »") + name + QStringLiteral("« ist keine KUVRA-Datei.");
}

void Datei::Oeffnen()
{
    DateiAnfrage wahl;
    wahl.Titel = QStringLiteral("KUVRA-Datei öffnen");
    wahl.Nachricht = QStringLiteral("Bitte wählen Sie eine KUVRA-Datei aus.");
    // No folder: the dialog starts in the seam's start folder.
    wahl.Filter = kFilter;
    QString pfad;
    if (!Dialoge::DateiOeffnen(wahl, pfad) || pfad.isEmpty() || !QFileInfo::exists(pfad))
        return;
    OeffneDatei(pfad);
}

void Datei::OeffneDatei(const QString& pfad)
{
    QByteArray daten;
    if (!DateiLesen(pfad, daten))
        return;
    // What a save of this file killed midway left beside it.
    Dateiersatz::AlteTemporaereEntfernen(DateiFolderItem);
    Datenstrom strom(daten);
    if (!KopfLesen(strom))
        return;
    Laden(strom);
}

bool Datei::DateiLesen(const QString& pfad, QByteArray& daten)
{
    const QFileInfo info(pfad);
    DateiFolderItem = info.absoluteFilePath();
    DateiName = info.fileName();
    // A file that cannot be read is reported as such, not as write-protected.
    if (info.exists() && !info.isReadable()) {
        Dialoge::Meldung(NichtGeoeffnet(DateiName) + QStringLiteral("\n\nDie Datei kann nicht gelesen werden."));
        return false;
    }
    if (Dateiersatz::Schreibgeschuetzt(DateiFolderItem))
        Dialoge::Meldung(
            QStringLiteral("Die ausgewählte Datei ist schreibgeschützt. Änderungen können nicht gespeichert werden."));

    QFile datei(DateiFolderItem);
    if (!datei.open(QIODevice::ReadOnly)) {
        Dialoge::Meldung(NichtGeoeffnet(DateiName) + QStringLiteral("\n\nDie Datei kann nicht gelesen werden."));
        return false;
    }
    // The whole file is read first, so that every reader works on bytes that
    // are there and a short file fails the stream instead of the device.
    daten = datei.readAll();
    zLetzteGroesse = daten.size();
    const bool lesefehler = datei.error() != QFileDevice::NoError;
    datei.close();
    if (lesefehler) {
        Dialoge::Meldung(QStringLiteral("Die Datei kann nicht geöffnet werden."));
        return false;
    }
    return true;
}

bool Datei::KopfLesen(Datenstrom& strom)
{
    zDateiOffen = true;
    Geaendert = false;
    aktuelleDateiVersion = strom.LeseInt16();
    if (strom.Fehler()) {
        zDateiOffen = false;
        Dialoge::Meldung(NichtGeoeffnet(DateiName) + QStringLiteral("\n\nDie Datei ist leer oder beschädigt."));
        return false;
    }
    return true;
}

bool Datei::VersionImBereich() const
{
    const qint64 v = aktuelleDateiVersion;
    // The format numbers stay far below 100: a number above 1000 is what the
    // first two bytes of a text, CSV or PDF file make of it, no newer format.
    constexpr qint64 kKeinFormatMehr = 1000;
    if (v > kKeinFormatMehr) {
        Dialoge::Meldung(KeineKUVRADatei(DateiName));
        return false;
    }
    if (v > kVersion) {
        Dialoge::Meldung(QStringLiteral("Die Datei kann von diesem KUVRA-Programm nicht bearbeitet werden. "
                                        "Sie benötigen eine neuere KUVRA-Version!"));
        return false;
    }
    if (v < kAeltesteVersion) {
        // No program version ever wrote such a number: the file is no document.
        Dialoge::Meldung(KeineKUVRADatei(DateiName));
        return false;
    }
    return true;
}

bool Datei::DateiVersionOK()
{
    if (!VersionImBereich())
        return false;
    const qint64 v = aktuelleDateiVersion;
    if (v < kVersion) {
        Dialoge::Meldung(QStringLiteral("Die Datei stammt von einer älteren KUVRA-Version. Sie wird an die neue "
                                        "Version angepasst.\n\nSie sollten die geänderte Datei unter einem neuen "
                                        "Namen speichern, wenn Sie die alte Version aufbewahren möchten."));
        Geaendert = true;
    }
    return true;
}

bool Datei::PasswortOK(Datenstrom& strom)
{
    zPasswort = aktuelleDateiVersion >= 19 ? strom.LesePString() : QString();
    zUebernommenerHash = zPasswort;
    if (strom.Fehler())
        return false;
    if (!Security::HashLesbar(zPasswort)) {
        strom.SetzeFehler(QStringLiteral("das gespeicherte Passwort hat keine gültige Form"));
        return false;
    }
    if (zPasswort.isEmpty())
        return true;
    TextAnfrage anfrage;
    anfrage.Titel = QStringLiteral("Passwort");
    anfrage.Nachricht = QStringLiteral("Geben Sie das Passwort für die Datei ein");
    anfrage.Verdeckt = true;
    for (;;) {
        QString eingabe;
        if (!Dialoge::TextEingeben(anfrage, eingabe))
            return false;
        if (!Security::PasswortFalsch(zPasswort, eingabe)) {
            if (Security::IstAltesFormat(zPasswort))
                zUebernommenerHash = Security::Hash(eingabe);
            return true;
        }
        anfrage.Fehler = QStringLiteral("Das eingegebene Passwort ist nicht korrekt!");
    }
}

void Datei::Laden(Datenstrom& strom)
{
    // Who was given a new number while reading: said once the file is open.
    QString neueNummern;
    const auto ende = [this, &strom, &neueNummern]() {
        if (strom.Fehler()) {
            // A file that breaks off or holds what no reader understands is
            // not opened: its document would be incomplete, and saving it
            // would overwrite the file with the part read.
            zDateiOffen = false;
            // The stream's own cause follows unless it only says the same
            // (a read past the end: "Die Daten sind unvollständig oder
            // beschädigt.").
            const QString ursache = strom.Fehlermeldung();
            const bool dasselbe = ursache.contains(QStringLiteral("unvollständig oder beschädigt"));
            Dialoge::Meldung(NichtGeoeffnet(DateiName) +
                             QStringLiteral("\n\nDie Datei ist unvollständig oder beschädigt.") +
                             (dasselbe ? QString() : QStringLiteral("\n") + ursache));
            return;
        }
        if (!zDateiOffen)
            Dialoge::Meldung(NichtGeoeffnet(DateiName));
        else if (!neueNummern.isEmpty())
            Dialoge::Meldung(neueNummern); // in place of the beep: it names what the beep only signals
        else if (IDsGeaendert)
            Dialoge::Signalton(); // identifiers were generated, not a change
    };

    if (!DateiVersionOK()) {
        zDateiOffen = false;
        Dialoge::Meldung(NichtGeoeffnet(DateiName));
        return;
    }
    if (!PasswortOK(strom)) {
        if (!strom.Fehler())
            zDateiOffen = false;
        ende();
        return;
    }
    Security::Instanz().PasswortMerken(zUebernommenerHash);

    EinstellungenLaden(strom);
    if (strom.Fehler()) {
        ende();
        return;
    }

    // The folder scan for the document's rule file, or for the older
    // numbering the question and the chooser (which marks the document changed).
    bool gewaehlt = false;
    if (!KUVRADaten::APOFuerDokumentFinden(gewaehlt)) {
        zDateiOffen = false;
        ende();
        return;
    }
    RestLaden(strom);
    if (strom.Fehler()) {
        ende();
        return;
    }
    // A student given a new number is in none of the plans read: they take
    // him in as a student of his subjects, without a course, as after an
    // import. The one that kept the number is sorted in again too: the
    // courses of his subjects that held the number keep him, those of the
    // other's subjects let him go. The new numbers are a change of the
    // document: only a save keeps them, as the notice asks, and until then
    // "Sichern" and the closing question offer it.
    if (const auto& neu = KUVRADaten::alleSchueler->NeueNummern(); !neu.empty()) {
        Menge schueler;
        for (const Schuelerliste::NeueNummer& n : neu) {
            schueler.Einfuegen(n.behalten->internID);
            schueler.Einfuegen(n.schueler->internID);
        }
        Nachrichtenzentrum::MessageSchuelerImportiert(schueler);
        neueNummern = NeueNummernHinweis(neu);
        Geaendert = true;
    }
    // Check results stored under another rule file no longer hold.
    if (gewaehlt || KUVRADaten::APOAndersAlsDokument())
        KUVRADaten::alleSchueler->LoescheAllePruefergebnisse();
    ende();
    // Exam courses whose course the blocking no longer holds were dropped.
    const QString hinweis = KUVRADaten::alleKlausurplanungen->LadeHinweis();
    if (zDateiOffen && !hinweis.isEmpty())
        Dialoge::Meldung(hinweis);
    // A rule file chosen by hand: the students' versions are to be checked.
    if (zDateiOffen && gewaehlt)
        APOAuswahlAnzeige::Ausfuehren();
}

void Datei::RestLaden(Datenstrom& strom)
{
    const qint64 v = aktuelleDateiVersion;
    FaecherLaden(strom);
    HalbjahreLaden(strom);
    DarstellungenLaden(strom);
    TexteLaden(strom);
    FilterLaden(strom);
    WennDannLaden(strom);
    ZusatzdatenLaden(strom, v);
    if (strom.Ok())
        KUVRADaten::alleSchueler->Laden(strom, v);
    if (strom.Ok())
        KUVRADaten::alleBlockungen->Laden(strom, v);
    if (strom.Ok()) {
        const BlockungenPtr blockungen = KUVRADaten::alleBlockungen;
        auto gesamtliste = std::make_shared<GesamtlisteEinstellungen>(
            strom, v, KUVRADaten::AktuellesHalbjahr(),
            [&blockungen](qint64 h) { return blockungen && blockungen->AktuellVorhanden(h); });
        if (strom.Ok())
            KUVRADaten::EinstellungGesamtliste = gesamtliste;
    }
    if (strom.Ok())
        KUVRADaten::alleLehrer->Laden(strom, v);
    if (strom.Ok())
        KUVRADaten::alleKlausurplanungen->Laden(strom, v);
}

// --- Sections: settings ---

void Datei::EinstellungenLaden(Datenstrom& strom)
{
    const qint64 v = aktuelleDateiVersion;
    auto programm = std::make_shared<ProgrammEinstellungen>(strom, v);
    if (strom.Fehler())
        return;
    KUVRADaten::EinstellungProgramm = programm;
    if (v >= 24) {
        auto portavo = std::make_shared<PortavoEinstellungen>(strom, v);
        if (strom.Fehler())
            return;
        KUVRADaten::EinstellungPortavo = portavo;
    } else {
        KUVRADaten::EinstellungPortavo = std::make_shared<PortavoEinstellungen>();
    }
    const qint64 kennung = strom.LeseInt16();
    const qint64 version = v >= 8 ? strom.LeseInt16() : BasisEinstellungen::AktuelleAPODateiVersion;
    const qint64 release = strom.LeseInt16();
    if (strom.Fehler())
        return;
    BasisEinstellungen::AktuelleAPOKennung = kennung;
    BasisEinstellungen::AktuelleAPODateiVersion = version;
    BasisEinstellungen::AktuelleAPODateiRelease = release;
    auto zeugnis = std::make_shared<ZeugnisEinstellungen>(strom, v);
    if (strom.Ok())
        KUVRADaten::EinstellungZeugnis = zeugnis;
}

bool Datei::EinstellungenSpeichern(Datenstrom& strom, bool anonym) const
{
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    if (!apo) {
        strom.SetzeFehler(QStringLiteral("Es ist keine APO-Datei geladen."));
        return false;
    }
    return KUVRADaten::EinstellungProgramm->Speichern(strom) &&
        KUVRADaten::EinstellungPortavo->Speichern(strom, anonym) && strom.SchreibeInt16(apo->APOKennung) &&
        strom.SchreibeInt16(apo->APODateiVersion) && strom.SchreibeInt16(apo->APODateiRelease) &&
        KUVRADaten::EinstellungZeugnis->Speichern(strom);
}

// --- Sections: subjects, half-years, marking displays ---

void Datei::FaecherLaden(Datenstrom& strom)
{
    if (aktuelleDateiVersion < 16 || strom.Fehler())
        return;
    APODatei& apo = *KUVRADaten::APODaten;
    // Name, abbreviation and the two hour numbers.
    const qint64 letzter = strom.LeseLetzterIndex(4);
    for (qint64 i = 0; i <= letzter && strom.Ok(); ++i) {
        auto fach = std::make_shared<Fach>(strom);
        if (strom.Fehler())
            return;
        if (apo.AlleFaecher && apo.AlleFaecher->Enthalten(fach->Kuerzel)) {
            apo.FachErsetzen(fach);
            if (fach->LK > 0) {
                if (!apo.AlleLKFaecher)
                    apo.AlleLKFaecher = std::make_shared<Menge>();
                apo.AlleLKFaecher->Einfuegen(fach->Kuerzel);
            }
        }
    }
}

bool Datei::FaecherSpeichern(Datenstrom& strom) const
{
    const APODatei& apo = *KUVRADaten::APODaten;
    bool ok = strom.SchreibeLetzterIndex(apo.FaecherMax() + 1);
    for (qint64 i = 0; ok && i <= apo.FaecherMax(); ++i)
        ok = apo.FachZeigen(i)->Speichern(strom);
    return ok;
}

void Datei::HalbjahreLaden(Datenstrom& strom)
{
    if (strom.Fehler())
        return;
    const qint64 v = aktuelleDateiVersion;
    APODatei& apo = *KUVRADaten::APODaten;
    const qint64 n = strom.LeseInt16();
    const qint64 m = apo.HalbjahrMax() + 1;
    const qint64 mindestBytes = (v == 1 ? 1 : 2) + (v >= 5 ? 2 : 0);
    if (n < 0 || !strom.PruefeAnzahl(n + 1, mindestBytes))
        return;
    KUVRADaten::DokumentHalbjahrMax = n;
    for (qint64 i = 0; i <= n && strom.Ok(); ++i) {
        auto erlaubt = std::make_shared<Menge>(strom, v);
        QString kuerzel;
        QString bezeichnung;
        if (v >= 5) {
            kuerzel = strom.LesePString();
            bezeichnung = strom.LesePString();
        }
        if (strom.Fehler() || i > m || i >= qint64(apo.zHalbjahre.size()))
            continue;
        const std::shared_ptr<Halbjahr> halbjahr = apo.HalbjahrZeigen(i);
        halbjahr->erlaubteFaecher = erlaubt;
        if (v >= 5) {
            halbjahr->Kuerzel = kuerzel;
            halbjahr->Bezeichnung = bezeichnung;
        }
    }
}

bool Datei::HalbjahreSpeichern(Datenstrom& strom) const
{
    const APODatei& apo = *KUVRADaten::APODaten;
    const qint64 n = apo.HalbjahrMax();
    bool ok = strom.SchreibeInt16(n);
    const Menge leer;
    for (qint64 i = 0; ok && i <= n; ++i) {
        const std::shared_ptr<Halbjahr> halbjahr = apo.HalbjahrZeigen(i);
        ok = (halbjahr->erlaubteFaecher ? *halbjahr->erlaubteFaecher : leer).Speichern(strom) &&
            strom.SchreibePStringGekuerzt(halbjahr->Kuerzel) && strom.SchreibePStringGekuerzt(halbjahr->Bezeichnung);
    }
    return ok;
}

void Datei::DarstellungenLaden(Datenstrom& strom)
{
    if (strom.Fehler())
        return;
    APODatei& apo = *KUVRADaten::APODaten;
    // Identifier, seven flags, two texts and three colour parts.
    const qint64 letzter = strom.LeseLetzterIndex(2 + 9 + 2 + 6);
    for (qint64 i = 0; i <= letzter && strom.Ok(); ++i) {
        const qint64 id = strom.LeseInt16();
        MarkDarstellung gelesen(id, QString());
        gelesen.AnzeigeLesen(strom);
        const qint64 rot = strom.LeseInt16();
        const qint64 gruen = strom.LeseInt16();
        const qint64 blau = strom.LeseInt16();
        if (strom.Fehler())
            return;
        const std::shared_ptr<MarkDarstellung> d = apo.MarkDarstellungSuchen(id);
        if (!d)
            continue;
        gelesen.Farbe = QColor(int(rot & 0xFF), int(gruen & 0xFF), int(blau & 0xFF));
        d->AnzeigeUebernehmen(gelesen);
    }
}

bool Datei::DarstellungenSpeichern(Datenstrom& strom) const
{
    const APODatei& apo = *KUVRADaten::APODaten;
    bool ok = strom.SchreibeLetzterIndex(apo.MarkDarstellungMax() + 1);
    for (qint64 i = 0; ok && i <= apo.MarkDarstellungMax(); ++i) {
        const std::shared_ptr<MarkDarstellung> d = apo.MarkDarstellungZeigen(i);
        ok = strom.SchreibeInt16(d->ID) && d->AnzeigeSpeichern(strom);
    }
    return ok;
}

// --- Sections: texts, converters, if-then modules, additional grades ---

void Datei::TexteLaden(Datenstrom& strom)
{
    TexteLesen(strom, aktuelleDateiVersion, KUVRADaten::Globaltexte, KUVRADaten::Basistexte);
}

void Datei::TexteLesen(Datenstrom& strom, qint64 v, TextdatenPtr& global, TextdatenPtr& basis)
{
    if (strom.Fehler())
        return;
    if (v >= 14) {
        auto gelesen = std::make_shared<Textdaten>(strom, v);
        if (strom.Fehler())
            return;
        global = gelesen;
    }
    auto gelesen = std::make_shared<Textdaten>(strom, v);
    if (strom.Ok())
        basis = gelesen;
}

bool Datei::TexteSpeichern(Datenstrom& strom) const
{
    return KUVRADaten::Globaltexte->Speichern(strom) && KUVRADaten::Basistexte->Speichern(strom);
}

void Datei::FilterLaden(Datenstrom& strom)
{
    FilterLesen(strom, aktuelleDateiVersion, KUVRADaten::KonverterImport, KUVRADaten::KonverterExport);
}

void Datei::FilterLesen(Datenstrom& strom, qint64 v, TransfertabellenPtr& import, TransfertabellenPtr& exportTabellen)
{
    if (strom.Fehler())
        return;
    import = std::make_shared<Transfertabellen>();
    exportTabellen = std::make_shared<Transfertabellen>();
    if (v >= 15) {
        auto gelesen = std::make_shared<Transfertabellen>(strom);
        if (strom.Fehler())
            return;
        import = gelesen;
    }
    if (v >= 19) {
        auto gelesen = std::make_shared<Transfertabellen>(strom);
        if (strom.Ok())
            exportTabellen = gelesen;
    }
}

bool Datei::FilterSpeichern(Datenstrom& strom) const
{
    return KUVRADaten::KonverterImport->Speichern(strom) && KUVRADaten::KonverterExport->Speichern(strom);
}

void Datei::WennDannLaden(Datenstrom& strom)
{
    WennDannLesen(strom, aktuelleDateiVersion, KUVRADaten::WDBausteine);
}

void Datei::WennDannLesen(Datenstrom& strom, qint64 v, WennDannDatenPtr& bausteine)
{
    if (strom.Fehler())
        return;
    if (v < 19) {
        bausteine = std::make_shared<WennDannDaten>();
        return;
    }
    auto gelesen = std::make_shared<WennDannDaten>(strom, v);
    if (strom.Ok())
        bausteine = gelesen;
}

bool Datei::WennDannSpeichern(Datenstrom& strom) const
{
    return KUVRADaten::WDBausteine->Speichern(strom);
}

void Datei::ZusatzdatenLaden(Datenstrom& strom, qint64 version)
{
    ZusatzdatenLesen(strom, version, KUVRADaten::BasisZusatzNoten);
}

void Datei::ZusatzdatenLesen(Datenstrom& strom, qint64 version, ZusatzNotenPtr& arten)
{
    if (strom.Fehler())
        return;
    if (version < 26) {
        // Documents before the kinds of additional grades knew one grade.
        auto eine = std::make_shared<ZusatzNoten>();
        eine->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("Note")));
        arten = eine;
        return;
    }
    auto gelesen = std::make_shared<ZusatzNoten>(strom);
    if (strom.Ok())
        arten = gelesen;
}

bool Datei::ZusatzdatenSpeichern(Datenstrom& strom) const
{
    return KUVRADaten::BasisZusatzNoten->Speichern(strom);
}

// --- Writing ---

bool Datei::Schreiben(Datenstrom& strom, bool anonym) const
{
    if (!KUVRADaten::APODaten) {
        strom.SetzeFehler(QStringLiteral("Es ist keine APO-Datei geladen."));
        return false;
    }
    // An anonymised copy's students leave the filter of all names on the
    // stream: the blockings' and exam plans' names pass through it.
    const bool ok = strom.SchreibeInt16(kVersion) && strom.SchreibePString(Security::Instanz().PasswortZeigen()) &&
        EinstellungenSpeichern(strom, anonym) && FaecherSpeichern(strom) && HalbjahreSpeichern(strom) &&
        DarstellungenSpeichern(strom) && TexteSpeichern(strom) && FilterSpeichern(strom) && WennDannSpeichern(strom) &&
        ZusatzdatenSpeichern(strom) && KUVRADaten::alleSchueler->Speichern(strom, anonym) &&
        KUVRADaten::alleBlockungen->Speichern(strom, anonym) && KUVRADaten::EinstellungGesamtliste->Speichern(strom) &&
        KUVRADaten::alleLehrer->Speichern(strom, anonym) && KUVRADaten::alleKlausurplanungen->Speichern(strom) &&
        strom.Ok();
    strom.SetzeFreitextfilter({});
    return ok;
}

QByteArray Datei::DokumentBytes(bool anonym, QString& fehler) const
{
    Datenstrom strom(Datenstrom::Eigenpuffer {zLetzteGroesse + zLetzteGroesse / 8});
    if (!Schreiben(strom, anonym)) {
        fehler = strom.Fehlermeldung();
        return QByteArray();
    }
    QByteArray bytes = strom.Entnehmen();
    zLetzteGroesse = bytes.size();
    return bytes;
}

bool Datei::Schreibversuch(const QString& pfad, bool anonym, QString& ursache, bool& geschrieben) const
{
    geschrieben = false;
    // The document is put together in memory first: a value that does not
    // fit its field stops the save before any file is touched.
    const QByteArray bytes = DokumentBytes(anonym, ursache);
    if (bytes.isEmpty())
        return false;
    geschrieben = true;
    return Dateiersatz::SchreibenGewaehlt(pfad, bytes, ursache);
}

bool Datei::SchreibeNach(const QString& pfad, bool anonym, const QString& fehlerText) const
{
    QString ursache;
    bool geschrieben = false;
    if (Schreibversuch(pfad, anonym, ursache, geschrieben))
        return true;
    Dialoge::Meldung(fehlerText + QStringLiteral("\n\n(") + ursache + QStringLiteral(")"));
    return false;
}

bool Datei::OrdnerSchreibbar(const QString& pfad)
{
    // access() answers for this process, also for a read-only mount, where
    // the permission bits alone would say yes.
    const QByteArray ordner = QFile::encodeName(QFileInfo(pfad).absolutePath());
    return ::access(ordner.constData(), W_OK) == 0;
}

bool Datei::Speichern()
{
    if (!zDateiOffen || DateiFolderItem.isEmpty())
        return false;
    const QString fehlerText = QStringLiteral("Die Datei konnte nicht gespeichert werden.");
    // A file the user protected is kept as it is, though its folder would
    // let the save replace it.
    if (OrdnerSchreibbar(DateiFolderItem) && Dateiersatz::Schreibgeschuetzt(DateiFolderItem))
        return AnderswoSichernAnbieten(
            fehlerText + QStringLiteral(" (") + Dateiersatz::SchreibgeschuetztUrsache() + QStringLiteral(")"),
            QStringLiteral("Die Datei »%1« ist schreibgeschützt und bleibt, wie sie ist.")
                .arg(QDir::toNativeSeparators(DateiFolderItem)));
    QString ursache;
    bool geschrieben = false;
    if (Schreibversuch(DateiFolderItem, false, ursache, geschrieben)) {
        Geaendert = false;
        return true;
    }
    if (!geschrieben || OrdnerSchreibbar(DateiFolderItem)) {
        Dialoge::Meldung(fehlerText + QStringLiteral("\n\n(") + ursache + QStringLiteral(")"));
        return false;
    }
    return AnderswoSichernAnbieten(fehlerText + QStringLiteral(" (") + ursache + QStringLiteral(")"),
                                   QStringLiteral("In den Ordner »%1« kann nicht geschrieben werden.")
                                       .arg(QDir::toNativeSeparators(QFileInfo(DateiFolderItem).absolutePath())));
}

bool Datei::AnderswoSichernAnbieten(const QString& nachricht, const QString& grund)
{
    // A document in a read-only place (a write-protected file, a folder the
    // user may not write into: the installed samples, a colleague's share, a
    // read-only medium) can only be kept under another name: the save offers
    // that instead of failing with OK alone, and so does the quit question's
    // "Ja", which saves through here.
    DialogAnfrage frage;
    frage.Titel = QStringLiteral("Datei sichern");
    frage.Symbol = DialogSymbol::Warnung;
    frage.Nachricht = nachricht;
    frage.Erklaerung = grund + QStringLiteral(" Soll die Datei unter einem anderen Namen oder an einem anderen Ort "
                                              "gesichert werden?");
    frage.StandardKnopf = QStringLiteral("Sichern unter …");
    frage.AbbrechenKnopf = QStringLiteral("Abbrechen");
    if (Dialoge::Zeige(frage) != DialogKnopf::Standard)
        return false;
    return NachWahlSchreiben(false);
}

void Datei::SpeichernUnter(bool anonym)
{
    NachWahlSchreiben(anonym);
}

bool Datei::NachWahlSchreiben(bool anonym)
{
    if (!zDateiOffen)
        return false;
    DateiAnfrage wahl;
    wahl.Titel = QStringLiteral("KUVRA-Datei speichern");
    // A folder the user may not write into is no place to offer: the dialog
    // starts in the user's documents folder instead.
    const QString ordner = QFileInfo(DateiFolderItem).absolutePath();
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    wahl.Verzeichnis = OrdnerSchreibbar(DateiFolderItem) ? ordner
        : QFileInfo(dokumente).isDir()                   ? dokumente
                                                         : QDir::homePath();
    // An anonymised copy gets a name of its own: under the document's name
    // it would take the document's place.
    wahl.VorgeschlagenerName = anonym ? Name() + QStringLiteral(" (anonymisiert).kvd") : DateiName;
    wahl.Filter = kFilter;
    wahl.OeffnenKnopf = QStringLiteral("Speichern");
    QString pfad;
    for (;;) {
        if (!Dialoge::DateiSpeichern(wahl, pfad) || pfad.isEmpty())
            return false;
        pfad = MitEndung(pfad);
        if (!anonym || !Dateiersatz::DieselbeDatei(pfad, DateiFolderItem))
            break;
        // Written there, the drawn names would replace the real ones, which
        // then lived on only in memory, with nothing marked unsaved.
        Dialoge::Meldung(QStringLiteral("Die anonymisierte Kopie kann nicht unter »%1« gespeichert werden: Das ist "
                                        "die geöffnete Datei selbst, deren echte Daten sie ersetzen würde. Bitte "
                                        "wählen Sie einen anderen Namen.")
                             .arg(QDir::toNativeSeparators(pfad)));
        wahl.Verzeichnis = QFileInfo(pfad).absolutePath();
    }
    if (!SchreibeNach(pfad, anonym, QStringLiteral("Die Datei konnte nicht gespeichert werden.")))
        return false;
    if (anonym)
        return true;
    const QFileInfo info(pfad);
    DateiFolderItem = info.absoluteFilePath();
    DateiName = info.fileName();
    Geaendert = false;
    Nachrichtenzentrum::MessageNeuerDateiName();
    return true;
}

void Datei::Neu()
{
    DateiAnfrage wahl;
    wahl.Titel = QStringLiteral("Neue KUVRA-Datei");
    wahl.VorgeschlagenerName = QStringLiteral("Abitur ") + QString::number(QDate::currentDate().year() + 3);
    wahl.Filter = kFilter;
    wahl.OeffnenKnopf = QStringLiteral("Speichern");
    QString pfad;
    if (!Dialoge::DateiSpeichern(wahl, pfad) || pfad.isEmpty())
        return;
    const QFileInfo info(MitEndung(pfad));
    Geaendert = false;
    DateiFolderItem = info.absoluteFilePath();
    DateiName = info.fileName();
    zDateiOffen = true;

    const std::shared_ptr<APODatei> gewaehlt = KUVRADaten::APOWaehlen();
    if (!gewaehlt) {
        zDateiOffen = false;
        Dialoge::Meldung(
            QStringLiteral("Es gab ein Problem beim Anlegen der Datei: Die APO-Datei konnte nicht geladen werden."));
        return;
    }
    BasisEinstellungen::AktuelleAPOKennung = gewaehlt->APOKennung;
    BasisEinstellungen::AktuelleAPODateiRelease = gewaehlt->APODateiRelease;
    // The new document keeps the rule file's subjects, so it offers the
    // advanced courses that reading it back would give: every subject with
    // advanced-course hours.
    gewaehlt->AlleLKFaecher = gewaehlt->AlleMoeglichenLKFaecher->Clone();
    KUVRADaten::APODaten = gewaehlt;
    // A new document is not protected by the password of the one before.
    Security::Instanz().PasswortMerken(QString());
    if (!Speichern())
        zDateiOffen = false;
}

void Datei::Schliessen()
{
    if (!Geaendert) {
        zDateiOffen = false;
        return;
    }
    switch (Modales::JaNeinAbbrechen(QStringLiteral("Datei sichern?"),
                                     QStringLiteral("Soll die aktuell geöffnete Datei gesichert werden?"), QString())) {
    case DialogKnopf::Standard:
        Speichern();
        zDateiOffen = Geaendert;
        return;
    case DialogKnopf::Abbrechen:
        // The document stays open and changed, as after a failed save.
        return;
    case DialogKnopf::Alternativ: break;
    }
    zDateiOffen = false;
    Geaendert = false;
}

QString Datei::Name() const
{
    if (DateiName.contains(QLatin1String(".kvd")))
        return DateiName.left(DateiName.size() - 4);
    return DateiName;
}

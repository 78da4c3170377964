#include "exchange/DokumentImport.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Menge.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "settings/Textdaten.h"
#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"
#include "settings/WennDannBaustein.h"
#include "settings/WennDannDaten.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/KursZusatzNoten.h"
#include "student/LaufbahnDaten.h"
#include "student/Regelanwendung.h"
#include "student/Schueler.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SchuelerTextdaten.h"
#include "student/Zeugnisdaten.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

DokumentImport::DokumentImport(DateiexternPtr andere)
    : zAndere(std::move(andere))
{
}

void DokumentImport::Starten()
{
    zNichtFragenAPO = zNichtFragenID = zNichtFragenKennung = zNichtFragenPerson = false;
    zAuswahlAPO = zAuswahlID = zAuswahlKennung = zAuswahlPerson = 1;
    zAktNummer = 0;
    zSchueler.reset();
    zWartet = Konflikt::Keiner;
    zKonflikttext.clear();
    zEingetragen.clear();
    zNeu.clear();
    zErsetzt.clear();
    zAusgelassen.clear();
    // The chosen students that match nobody of the open document by GUID,
    // name and birth date or SchILD identifier are new whatever the answers:
    // a run they would take past the document's limit is not begun.
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    const SchuelerlistePtr& andere = zAndere ? zAndere->meineSchueler : nullptr;
    if (liste && andere && andere->AnzahlSchueler() > liste->FreiePlaetze()) {
        qint64 neu = 0;
        for (qint64 n = 1; n <= andere->AnzahlSchueler(); ++n) {
            if (!Ausgewaehlt || !Ausgewaehlt(n - 1))
                continue;
            const std::shared_ptr<Schueler> s = andere->Zeigen(n);
            const Basisdaten& b = *s->Basis;
            if ((!s->GUID.isEmpty() && liste->LiefereSchuelerbyGUID(s->GUID)) ||
                (!b.Name.isEmpty() && !b.Geburtstag.isEmpty() &&
                 liste->LiefereNummerbyNamenSchluessel(b.Name, b.Vornamen, b.Geburtstag) > 0) ||
                liste->LiefereNummerbyKennung(s->SchildKennung) > 0)
                continue;
            ++neu;
        }
        if (neu > liste->FreiePlaetze()) {
            Dialoge::Meldung(Schuelerliste::ImportZuGrossText(liste->FreiePlaetze()));
            return;
        }
    }
    zLaeuft = true;
    Weiter();
}

void DokumentImport::Antworten(qint64 auswahl, bool nichtMehrFragen)
{
    const Konflikt wartend = zWartet;
    if (wartend == Konflikt::Keiner || !zLaeuft)
        return;
    zWartet = Konflikt::Keiner;
    zKonflikttext.clear();
    try {
        switch (wartend) {
        case Konflikt::APO:
            zAuswahlAPO = auswahl;
            zNichtFragenAPO = nichtMehrFragen;
            APOLoesungAnwenden();
            break;
        case Konflikt::GUID:
            zAuswahlID = auswahl;
            zNichtFragenID = nichtMehrFragen;
            IDLoesungAnwenden();
            break;
        case Konflikt::Kennung:
            zAuswahlKennung = auswahl;
            zNichtFragenKennung = nichtMehrFragen;
            KennungLoesungAnwenden();
            break;
        case Konflikt::Person:
            zAuswahlPerson = auswahl;
            zNichtFragenPerson = nichtMehrFragen;
            PersonLoesungAnwenden();
            break;
        case Konflikt::Keiner: break;
        }
    } catch (const std::exception& fehler) {
        Abbrechen(fehler);
        return;
    }
    // A regulation answer may lead to a conflict of the same student.
    if (zWartet == Konflikt::Keiner)
        Weiter();
}

void DokumentImport::Abbrechen(const std::exception& fehler)
{
    // The run ends; the pending student is dropped, and the log names the
    // students entered so far.
    zWartet = Konflikt::Keiner;
    zSchueler.reset();
    zLaeuft = false;
    Protokoll(QStringLiteral("Der Import wurde wegen eines Fehlers abgebrochen (%1). Importiert: %2.")
                  .arg(QString::fromUtf8(fehler.what()),
                       zEingetragen.isEmpty() ? QStringLiteral("niemand") : zEingetragen.join(QStringLiteral(", "))));
    Beendet();
}

void DokumentImport::Weiter()
{
    // One student after the other, in a loop: a conflict stops it, its answer
    // starts it again.
    try {
        while (zLaeuft && zWartet == Konflikt::Keiner) {
            if (!NaechsterSchueler()) {
                zLaeuft = false;
                zSchueler.reset();
                Beendet();
                Protokoll(QStringLiteral("Der Import der ausgewählten Schülerinnen oder Schüler ist abgeschlossen.") +
                          Bilanz());
                return;
            }
            zWartet = Pruefen();
        }
    } catch (const std::exception& fehler) {
        Abbrechen(fehler);
    }
}

namespace
{
// "2 neu aufgenommen (Adler, Anna; Berg, Jörg)": the count, and the names
// up to ten.
QString Posten(const QStringList& namen, const QString& was)
{
    QString text = QString::number(namen.size()) + QLatin1Char(' ') + was;
    if (namen.isEmpty())
        return text;
    constexpr qsizetype kHoechstens = 10;
    text += QStringLiteral(" (") + namen.first(std::min(namen.size(), kHoechstens)).join(QStringLiteral("; "));
    if (namen.size() > kHoechstens)
        text += QStringLiteral("; und %1 weitere").arg(namen.size() - kHoechstens);
    return text + QLatin1Char(')');
}
} // namespace

QString DokumentImport::Bilanz() const
{
    return QStringLiteral("\n") + Posten(zNeu, QStringLiteral("neu aufgenommen")) + QStringLiteral(", ") +
        Posten(zErsetzt, QStringLiteral("ersetzt")) + QStringLiteral(", ") +
        Posten(zAusgelassen, QStringLiteral("nicht importiert")) + QLatin1Char('.');
}

bool DokumentImport::NaechsterSchueler()
{
    const SchuelerlistePtr& andere = zAndere ? zAndere->meineSchueler : nullptr;
    const qint64 anzahl = andere ? andere->AnzahlSchueler() : 0;
    do
        ++zAktNummer;
    while (zAktNummer <= anzahl && !(Ausgewaehlt && Ausgewaehlt(zAktNummer - 1)));
    if (zAktNummer > anzahl)
        return false;
    const std::shared_ptr<Schueler> quelle = andere->Zeigen(zAktNummer);
    if (!quelle)
        return NaechsterSchueler();
    zSchueler = Kopie(*quelle);
    if (ZusatznotenUebernehmen()) {
        const QList<qint64> zuordnung = Zuordnung();
        bool gewaehlt = false;
        for (const qint64 m : zuordnung)
            gewaehlt = gewaehlt || m >= 0;
        if (gewaehlt)
            ZusatznotenUebertragen(*quelle, zuordnung);
    }
    if (TexteUebernehmen())
        TexteUebertragen(*quelle);
    return true;
}

std::shared_ptr<Schueler> DokumentImport::Kopie(const Schueler& quelle) const
{
    auto kopie = std::make_shared<Schueler>(quelle.GUID, quelle.BID, quelle.internID, quelle.SchildKennung,
                                            quelle.Basis->Clone(), quelle.Laufbahn->Clone(), quelle.Abitur->Clone(),
                                            quelle.Zeugnis->Clone(), std::make_shared<SchuelerTextdaten>());
    return kopie;
}

void DokumentImport::TexteUebertragen(const Schueler& quelle)
{
    const TextdatenPtr& eigene = KUVRADaten::Basistexte;
    const TextdatenPtr& fremde = zAndere->meineBasistexte;
    if (!eigene || !fremde || !quelle.TextBausteine)
        return;
    for (qint64 i = 0; i <= zSchueler->TextBausteine->MaxBausteine(); ++i) {
        const TextBausteinPtr modul = eigene->ZeigeBaustein(i);
        const SchuelerTextBausteinPtr ziel = zSchueler->TextBausteine->ZeigeBaustein(i);
        if (!modul || !ziel)
            continue;
        const TextBausteinPtr namensvetter = fremde->ZeigeBausteinZurBezeichnung(modul->Bezeichnung);
        if (!namensvetter)
            continue;
        // A source without an entry for that module leaves the entry empty.
        if (const SchuelerTextBausteinPtr text = quelle.TextBausteine->ZeigeBausteinZurID(namensvetter->ID)) {
            ziel->Vorhanden = text->Vorhanden;
            ziel->derText = text->derText;
        }
    }
}

void DokumentImport::ZusatznotenUebertragen(const Schueler& quelle, const QList<qint64>& zuordnung)
{
    const qint64 hmax = KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrMax() : 0;
    for (qint64 i = 0; i <= zSchueler->Laufbahn->FachdatenMax(); ++i) {
        const FachDatenPtr neu = zSchueler->Laufbahn->FachdatenZeigen(i);
        const FachDatenPtr alt = quelle.Laufbahn->FachdatenZeigen(i);
        if (!neu || !alt)
            continue;
        for (qint64 h = 1; h <= hmax; ++h) {
            const KursPtr neuerKurs = neu->KursZeigen(h);
            const KursPtr alterKurs = alt->KursZeigen(h);
            if (!neuerKurs || !alterKurs || !neuerKurs->ZusatzNoten || !alterKurs->ZusatzNoten)
                continue;
            for (qint64 k = 0; k <= neuerKurs->ZusatzNoten->MaxZusatzNoten() && k < zuordnung.size(); ++k) {
                const qint64 m = zuordnung.at(k);
                if (m < 0)
                    continue;
                // A source course with fewer entries than its document has
                // kinds: the entry is skipped.
                const KursZusatzNotePtr von = alterKurs->ZusatzNoten->ZeigeZusatzNote(m);
                const KursZusatzNotePtr nach = neuerKurs->ZusatzNoten->ZeigeZusatzNote(k);
                if (von && nach)
                    nach->Note = von->Note;
            }
        }
    }
}

DokumentImport::Konflikt DokumentImport::Pruefen()
{
    if (!zSchueler->AktuelleAPO()) {
        if (!zNichtFragenAPO) {
            zAuswahlAPO = 1;
            const QString name = zSchueler->Name();
            zKonflikttext = QStringLiteral("Beim Import von ") + name + QStringLiteral(" gibt es ein Problem:\n") +
                QStringLiteral("Die APO-Datei enthält nicht die APO-Version, die ") + name +
                QStringLiteral(" für die Laufbahn benötigt.");
            return Konflikt::APO;
        }
        APOLoesungAnwenden();
        return zWartet;
    }
    LeistungsdatenPruefen(*zSchueler);
    return ProblemeLoesen();
}

void DokumentImport::APOLoesungAnwenden()
{
    if (zAuswahlAPO != 1) {
        Auslassen();
        return;
    }
    zSchueler->APOaendern(standardAPOversion);
    if (!zSchueler->AktuelleAPO()) {
        // No such version either: the student cannot be adapted and is dropped.
        Auslassen();
        return;
    }
    LeistungsdatenPruefen(*zSchueler);
    zWartet = ProblemeLoesen();
}

void DokumentImport::LeistungsdatenPruefen(Schueler& kopie)
{
    const std::shared_ptr<APOGost> version = kopie.AktuelleAPO();
    const std::shared_ptr<APODatei>& regeln = KUVRADaten::APODaten;
    if (!version || !regeln)
        return;
    const MengePtr erlaubt = version->ErlaubteFaecherOberstufe();
    for (qint64 i = kopie.Laufbahn->FachdatenMax(); i >= 0; --i) {
        const FachDatenPtr fach = kopie.Laufbahn->FachdatenZeigen(i);
        if (!fach)
            continue;
        if (!erlaubt || !erlaubt->Enthalten(fach->Fachkuerzel)) {
            kopie.Laufbahn->FachdatenLoeschen(i);
            continue;
        }
        Regelanwendung::FachMarkierungAnpassen(*version, *fach);
        for (qint64 h = 1; h <= regeln->HalbjahrMax(); ++h) {
            if (!regeln->FachHalbjahrMoeglich(h, fach->Fachkuerzel))
                fach->KursAus(h);
            Regelanwendung::KursMarkierungAnpassen(*version, *fach, h);
            fach->KursMarkierungSetzen(h, 0, *version);
        }
    }
    kopie.AktualisiereAbiturDaten();
    kopie.ErmittleMuendlichePruefung();
    kopie.ErmittleFremdsprachen();
    kopie.PruefergebnisseLoeschen();
}

DokumentImport::Konflikt DokumentImport::ProblemeLoesen()
{
    return PruefeID();
}

void DokumentImport::NeuEintragen()
{
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    // Should the answers add more than the document holds, the run ends here.
    if (liste->FreiePlaetze() <= 0)
        throw std::length_error(Schuelerliste::VollText().toStdString());
    zSchueler->internID = liste->LIefereNeueInterneID();
    const qint64 neu = liste->Ersetzen(0, zSchueler);
    zEingetragen << zSchueler->Name();
    zNeu << zSchueler->Name();
    zSchueler.reset();
    Nachrichtenzentrum::MessageSchuelerGeaendert(0, neu);
}

DokumentImport::Konflikt DokumentImport::PruefeID()
{
    const std::shared_ptr<Schueler> vorhanden =
        zSchueler->GUID.isEmpty() ? nullptr : KUVRADaten::alleSchueler->LiefereSchuelerbyGUID(zSchueler->GUID);
    if (!vorhanden)
        return PruefePerson();
    if (zNichtFragenID) {
        IDLoesungAnwenden();
        return Konflikt::Keiner;
    }
    zAuswahlID = 1;
    zKonflikttext =
        QStringLiteral("Beim Import gibt es ein Problem:\nDie eindeutige ID des zu importierenden Schülers ") +
        zSchueler->Name() + QStringLiteral(" stimmt mit der des vorhandenen Schülers  ") + vorhanden->Name() +
        QStringLiteral(" überein.");
    return Konflikt::GUID;
}

void DokumentImport::IDLoesungAnwenden()
{
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    const std::shared_ptr<Schueler> vorhanden = liste->LiefereSchuelerbyGUID(zSchueler->GUID);
    if (zAuswahlID == 2 && vorhanden) {
        Ersetzen(*vorhanden);
        return;
    }
    if (zAuswahlID == 3) {
        zSchueler->GUID = Hilfsmittel::NeueID();
        NeuEintragen();
        return;
    }
    Auslassen();
}

void DokumentImport::Ersetzen(const Schueler& vorhanden)
{
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    zSchueler->internID = vorhanden.internID;
    const qint64 alt = liste->LiefereNummerbyID(zSchueler->internID);
    const qint64 neu = liste->Ersetzen(alt, zSchueler);
    zEingetragen << zSchueler->Name();
    zErsetzt << zSchueler->Name();
    zSchueler.reset();
    Nachrichtenzentrum::MessageSchuelerGeaendert(alt, neu);
}

void DokumentImport::Auslassen()
{
    zAusgelassen << zSchueler->Name();
    zSchueler.reset();
}

std::shared_ptr<Schueler> DokumentImport::Namensgleicher() const
{
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    const Basisdaten& b = *zSchueler->Basis;
    // Without a birth date a namesake may well be another student.
    if (b.Name.isEmpty() || b.Geburtstag.isEmpty())
        return nullptr;
    const qint64 nummer = liste->LiefereNummerbyNamenSchluessel(b.Name, b.Vornamen, b.Geburtstag);
    return nummer > 0 ? liste->Zeigen(nummer) : nullptr;
}

DokumentImport::Konflikt DokumentImport::PruefePerson()
{
    // Another GUID, or none, but the same surname, first names and birth
    // date: most likely the same student, entered twice otherwise.
    const std::shared_ptr<Schueler> vorhanden = Namensgleicher();
    if (!vorhanden)
        return NachPerson();
    if (zNichtFragenPerson) {
        PersonLoesungAnwenden();
        return zWartet;
    }
    zAuswahlPerson = 1;
    zKonflikttext = QStringLiteral("Beim Import gibt es ein Problem:\nDer zu importierende Schüler ") +
        zSchueler->Name() + QStringLiteral(" hat denselben Namen, dieselben Vornamen und dasselbe Geburtsdatum (") +
        zSchueler->Basis->Geburtstag + QStringLiteral(") wie der vorhandene Schüler ") + vorhanden->Name() + QStringLiteral(".");
    return Konflikt::Person;
}

DokumentImport::Konflikt DokumentImport::NachPerson()
{
    if (zSchueler->GUID.isEmpty())
        return PruefeKennung();
    NeuEintragen();
    return Konflikt::Keiner;
}

void DokumentImport::PersonLoesungAnwenden()
{
    zWartet = Konflikt::Keiner;
    const std::shared_ptr<Schueler> vorhanden = Namensgleicher();
    if (zAuswahlPerson == 2 && vorhanden) {
        Ersetzen(*vorhanden);
        return;
    }
    if (zAuswahlPerson == 3) {
        // A student of its own: its GUID is free; one without goes on to
        // the check of its SchILD identifier.
        zWartet = NachPerson();
        return;
    }
    Auslassen();
}

DokumentImport::Konflikt DokumentImport::PruefeKennung()
{
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    zIndex = zSchueler->SchildKennung.isEmpty() ? 0 : liste->LiefereNummerbyKennung(zSchueler->SchildKennung);
    if (zIndex <= 0) {
        NeuEintragen();
        return Konflikt::Keiner;
    }
    if (zNichtFragenKennung) {
        KennungLoesungAnwenden();
        return Konflikt::Keiner;
    }
    zAuswahlKennung = 1;
    const std::shared_ptr<Schueler> vorhanden = liste->Zeigen(zIndex);
    zKonflikttext = QStringLiteral("Beim Import von ") + zSchueler->Name() +
        QStringLiteral(" gibt es ein Problem:\nDie SchILD-Kennung stimmt mit der von ") +
        (vorhanden ? vorhanden->Name() : QString()) + QStringLiteral(" überein.");
    return Konflikt::Kennung;
}

void DokumentImport::KennungLoesungAnwenden()
{
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    if (zAuswahlKennung == 1) {
        zSchueler->SchildKennung.clear();
        NeuEintragen();
        return;
    }
    const std::shared_ptr<Schueler> vorhanden = zAuswahlKennung == 2 ? liste->Zeigen(zIndex) : nullptr;
    if (vorhanden) {
        zSchueler->internID = vorhanden->internID;
        liste->Eintragen(zIndex, zSchueler);
        zEingetragen << zSchueler->Name();
        zErsetzt << zSchueler->Name();
        zSchueler.reset();
        Nachrichtenzentrum::MessageSchuelerGeaendert(zIndex, zIndex);
        return;
    }
    Auslassen();
}

DokumentImport::Filteruebernahme DokumentImport::FilterImportieren(const Dateiextern& andere)
{
    const auto anbieten = [](const TransfertabellenPtr& von, const TransfertabellenPtr& nach) {
        bool genommen = false;
        if (!von || !nach)
            return false;
        for (qint64 i = 0; i <= von->MaxTabellen(); ++i)
            if (const TransfertabellePtr tabelle = von->ZeigeTabelle(i))
                genommen = nach->Eintragen(tabelle->Clone()) || genommen;
        return genommen;
    };
    Filteruebernahme ergebnis;
    ergebnis.Export = anbieten(andere.meinKonverterExport, KUVRADaten::KonverterExport);
    ergebnis.Import = anbieten(andere.meinKonverterImport, KUVRADaten::KonverterImport);
    return ergebnis;
}

bool DokumentImport::WDBausteineImportieren(const Dateiextern& andere)
{
    bool genommen = false;
    if (!andere.meineWDBausteine || !KUVRADaten::WDBausteine)
        return false;
    for (qint64 i = 0; i <= andere.meineWDBausteine->MaxBausteine(); ++i)
        if (const WennDannBausteinPtr baustein = andere.meineWDBausteine->ZeigeBaustein(i))
            genommen = KUVRADaten::WDBausteine->Importieren(baustein->Clone()) || genommen;
    return genommen;
}

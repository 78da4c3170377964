// The web-platform pane's requests: the connections of the four flows, the
// access check, sending with the flow's button waiting, transport failures,
// and the learning-sections import.

#include "ui/exchange/MarunDaten.h"

#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "settings/LernabschnittFehler.h"
#include "settings/PortavoEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "ui/core/HTTPSVerbindung.h"

#include <QJsonArray>
#include <QPushButton>

const QString MarunDaten::kSynchronisiert = QStringLiteral("Die Lernabschnitte wurden synchronisiert.");

void MarunDaten::VerbindungenAnlegen()
{
    using Weg = PortavoAnfrage::Weg;
    AblageConnection = new HTTPSVerbindung(this);
    AblageConnection->setObjectName(QStringLiteral("AblageConnection"));
    ImportStundenplanConnection = new HTTPSVerbindung(this);
    ImportStundenplanConnection->setObjectName(QStringLiteral("ImportStundenplanConnection"));
    KurslistenConnection = new HTTPSVerbindung(this);
    KurslistenConnection->setObjectName(QStringLiteral("KurslistenConnection"));
    ImportFehlstundenConnection = new HTTPSVerbindung(this);
    ImportFehlstundenConnection->setObjectName(QStringLiteral("ImportFehlstundenConnection"));
    ImportLernabschnitte = new HTTPSVerbindung(this);
    ImportLernabschnitte->setObjectName(QStringLiteral("ImportLernabschnitte"));
    ImportSchuelerIDConnection = new HTTPSVerbindung(this);
    ImportSchuelerIDConnection->setObjectName(QStringLiteral("ImportSchuelerIDConnection"));

    for (const Weg weg : {Weg::Kurslisten, Weg::Lernabschnitte, Weg::SchuelerID, Weg::Fehlstunden}) {
        connect(Verbindung(weg), &HTTPSVerbindung::Error, this,
                [this, weg](const QString& meldung) { Verbindungsfehler(weg, meldung); });
    }
    connect(ImportLernabschnitte, &HTTPSVerbindung::ContentReceived, this,
            [this](const QUrl&, int status, const QByteArray& inhalt) {
                ImportLernabschnitte_ContentReceived(status, inhalt);
            });
}

HTTPSVerbindung* MarunDaten::Verbindung(PortavoAnfrage::Weg weg) const
{
    switch (weg) {
    case PortavoAnfrage::Weg::Kurslisten:
        return KurslistenConnection;
    case PortavoAnfrage::Weg::Lernabschnitte:
        return ImportLernabschnitte;
    case PortavoAnfrage::Weg::SchuelerID:
        return ImportSchuelerIDConnection;
    case PortavoAnfrage::Weg::Fehlstunden:
        break;
    }
    return ImportFehlstundenConnection;
}

QPushButton* MarunDaten::Knopf(PortavoAnfrage::Weg weg) const
{
    switch (weg) {
    case PortavoAnfrage::Weg::Kurslisten:
        return butPortavoKurslistenExport;
    case PortavoAnfrage::Weg::Lernabschnitte:
        return ButPortavoAbschnitte;
    case PortavoAnfrage::Weg::SchuelerID:
        return ButPortavoSchuelerID;
    case PortavoAnfrage::Weg::Fehlstunden:
        break;
    }
    return ButPortavoFehlstunden;
}

bool MarunDaten::ZugangPruefen() const
{
    switch (PortavoAnfrage::Zugangspruefung(*KUVRADaten::EinstellungPortavo)) {
    case PortavoAnfrage::Zugang::Aus:
        return false;
    case PortavoAnfrage::Zugang::Abgelaufen:
        Dialoge::Meldung(PortavoAnfrage::kZugangUngueltig);
        return false;
    case PortavoAnfrage::Zugang::Frei:
        break;
    }
    return true;
}

bool MarunDaten::Senden(const PortavoAnfrage& anfrage)
{
    if (!anfrage.Gueltig()) {
        Dialoge::Meldung(anfrage.Fehler);
        return false;
    }
    HTTPSVerbindung* verbindung = Verbindung(anfrage.Verbindung);
    verbindung->ClearRequestHeaders();
    for (const auto& [name, wert] : anfrage.Kopfzeilen)
        verbindung->RequestHeader(name, wert);
    if (!anfrage.Inhalt.isEmpty())
        verbindung->SetRequestContent(anfrage.Inhalt, anfrage.MimeTyp);
    Knopf(anfrage.Verbindung)->setEnabled(false);
    verbindung->Send(anfrage.Methode, anfrage.Adresse,
                     anfrage.Verbindung == PortavoAnfrage::Weg::Kurslisten ? zZeitlimitKurslisten : zZeitlimitAbruf);
    return true;
}

void MarunDaten::Beendet(PortavoAnfrage::Weg weg)
{
    // The course-list button follows the blocking as well.
    Knopf(weg)->setEnabled(weg != PortavoAnfrage::Weg::Kurslisten || zBlockung != nullptr);
}

void MarunDaten::Verbindungsfehler(PortavoAnfrage::Weg weg, const QString& meldung)
{
    Beendet(weg);
    Dialoge::Meldung(PortavoAnfrage::Laufzeitfehler(PortavoAnfrage::Schwaerzen(*KUVRADaten::EinstellungPortavo, meldung),
                                                    Verbindung(weg)->Fehlernummer()));
}

void MarunDaten::ButPortavoAbschnitte_Pressed()
{
    if (!ButPortavoAbschnitte->isEnabled() || !ZugangPruefen())
        return;
    Senden(PortavoAnfrage::Lernabschnitte(*KUVRADaten::EinstellungPortavo));
}

void MarunDaten::ImportLernabschnitte_ContentReceived(int status, const QByteArray& inhalt)
{
    using Weg = PortavoAnfrage::Weg;
    Beendet(Weg::Lernabschnitte);
    const PortavoAnfrage::Antwort antwort =
        PortavoAnfrage::Auswerten(*KUVRADaten::EinstellungPortavo, Weg::Lernabschnitte, status, inhalt);
    if (!antwort.Erfolg) {
        Dialoge::Meldung(antwort.Meldung);
        return;
    }
    if (!antwort.Daten.isArray()) {
        Dialoge::Meldung(PortavoAnfrage::Abruffehler(
            Weg::Lernabschnitte, QStringLiteral("Der Eintrag »lernabschnitte« der Antwort ist keine Liste."),
            LernabschnittFehler::KeinObjekt));
        return;
    }
    // The reply is taken over whole or not at all: a faulty element leaves
    // every period as it was, so the document never holds half an import
    // that nothing marks as changed.
    ProgrammEinstellungen& einstellung = *KUVRADaten::EinstellungProgramm;
    ProgrammEinstellungen probe;
    for (size_t n = 1; n < einstellung.Lernabschnitte.size(); ++n) {
        if (einstellung.Lernabschnitte.at(n) && probe.Lernabschnitte.at(n))
            *probe.Lernabschnitte.at(n) = *einstellung.Lernabschnitte.at(n);
    }
    try {
        probe.JSONImport(antwort.Daten.toArray());
    } catch (const LernabschnittFehler& fehler) {
        Dialoge::Meldung(PortavoAnfrage::Abruffehler(Weg::Lernabschnitte, fehler.Meldung(), fehler.Nummer()));
        return;
    }
    for (size_t n = 1; n < einstellung.Lernabschnitte.size(); ++n) {
        const LernabschnittPtr& ziel = einstellung.Lernabschnitte.at(n);
        const LernabschnittPtr& neu = probe.Lernabschnitte.at(n);
        if (!ziel || !neu)
            continue;
        ziel->ID = neu->ID;
        ziel->gueltigAb = neu->gueltigAb;
        ziel->gueltigBis = neu->gueltigBis;
    }
    DatumAnpassen();
    KUVRADaten::DateiGeaendert();
    Dialoge::Meldung(kSynchronisiert);
}

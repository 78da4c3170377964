// The web-platform pane's requests: the connections of the four flows, the
// access check, sending with the flow's button waiting, transport failures,
// and the learning-sections import.

#include "ui/exchange/MarunDaten.h"

#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursauswahl.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "core/Dialoge.h"
#include "core/Menge.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "document/AustauschFehler.h"
#include "document/FehlstundenSicherung.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/APODatei.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "ui/core/Listenfeld.h"
#include "settings/LernabschnittFehler.h"
#include "settings/PortavoEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "ui/core/HTTPSVerbindung.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QPushButton>

#include <utility>

// Success texts for the period, student and absence flows. The course-list flow has none here,
// because its handler shows the text that Auswerten returns for success and failure alike.
const QString MarunDaten::kSynchronisiert = QStringLiteral("Die Lernabschnitte wurden synchronisiert.");
const QString MarunDaten::kSchuelerSynchronisiert =
    QStringLiteral("Die Schülerdaten wurden mit Portavo synchronisiert.");
const QString MarunDaten::kFehlstundenImportiert = QStringLiteral("Die Fehlstunden wurden erfolgreich importiert.");

// Creates one HTTPSVerbindung per route, so requests of different flows never share headers or
// content. The window is the QObject parent and deletes them. The connections must exist before
// the loop below, because Verbindung(weg) simply returns the member pointers.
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

    // One shared error handler serves these four routes. weg is captured by value, so each lambda
    // keeps its own route after the loop has moved on. The file store and timetable connections
    // get no handlers in this method.
    for (const Weg weg : {Weg::Kurslisten, Weg::Lernabschnitte, Weg::SchuelerID, Weg::Fehlstunden}) {
        connect(Verbindung(weg), &HTTPSVerbindung::Error, this,
                [this, weg](const QString& meldung) { Verbindungsfehler(weg, meldung); });
    }
    // The replies need one handler per flow, since each evaluates different data. The lambdas drop
    // the URL, as the handlers work only with status and body.
    connect(ImportLernabschnitte, &HTTPSVerbindung::ContentReceived, this,
            [this](const QUrl&, int status, const QByteArray& inhalt) {
                ImportLernabschnitte_ContentReceived(status, inhalt);
            });
    connect(KurslistenConnection, &HTTPSVerbindung::ContentReceived, this,
            [this](const QUrl&, int status, const QByteArray& inhalt) {
                KurslistenConnection_ContentReceived(status, inhalt);
            });
    connect(ImportSchuelerIDConnection, &HTTPSVerbindung::ContentReceived, this,
            [this](const QUrl&, int status, const QByteArray& inhalt) {
                ImportSchuelerIDConnection_ContentReceived(status, inhalt);
            });
    connect(ImportFehlstundenConnection, &HTTPSVerbindung::ContentReceived, this,
            [this](const QUrl&, int status, const QByteArray& inhalt) {
                ImportFehlstundenConnection_ContentReceived(status, inhalt);
            });
}

// Maps a route to its connection. Fehlstunden leaves the switch by break and shares the final
// return, so every path yields a pointer. A new route needs its own case here and in Knopf,
// otherwise it would use the connection and button of the absences.
HTTPSVerbindung* MarunDaten::Verbindung(PortavoAnfrage::Weg weg) const
{
    switch (weg) {
    case PortavoAnfrage::Weg::Kurslisten: return KurslistenConnection;
    case PortavoAnfrage::Weg::Lernabschnitte: return ImportLernabschnitte;
    case PortavoAnfrage::Weg::SchuelerID: return ImportSchuelerIDConnection;
    case PortavoAnfrage::Weg::Ablage: return AblageConnection;
    case PortavoAnfrage::Weg::Stundenplan: return ImportStundenplanConnection;
    case PortavoAnfrage::Weg::Fehlstunden: break;
    }
    return ImportFehlstundenConnection;
}

// Gives the button that waits while a route is busy. The file store route has none and yields
// nullptr, so callers have to test the result, as Senden and Beendet do.
QPushButton* MarunDaten::Knopf(PortavoAnfrage::Weg weg) const
{
    switch (weg) {
    case PortavoAnfrage::Weg::Kurslisten: return butPortavoKurslistenExport;
    case PortavoAnfrage::Weg::Lernabschnitte: return ButPortavoAbschnitte;
    case PortavoAnfrage::Weg::SchuelerID: return ButPortavoSchuelerID;
    case PortavoAnfrage::Weg::Ablage: return nullptr;
    case PortavoAnfrage::Weg::Stundenplan: return ButHoraviStundenplanImport;
    case PortavoAnfrage::Weg::Fehlstunden: break;
    }
    return ButPortavoFehlstunden;
}

// Returns true only when the settings grant access. A switched-off platform ends the flow
// silently, whereas expired access is explained to the user first. Callers just return on false,
// since any message has been shown by then.
bool MarunDaten::ZugangPruefen() const
{
    switch (PortavoAnfrage::Zugangspruefung(*KUVRADaten::EinstellungPortavo)) {
    case PortavoAnfrage::Zugang::Aus: return false;
    case PortavoAnfrage::Zugang::Abgelaufen: Dialoge::Meldung(PortavoAnfrage::kZugangUngueltig); return false;
    case PortavoAnfrage::Zugang::Frei: break;
    }
    return true;
}

// Common way out for a prepared request. True means only that the request was handed to the
// connection; its result arrives later through ContentReceived or Error. False means the request
// was invalid, the reason was shown, and neither connection nor button was touched.
bool MarunDaten::Senden(const PortavoAnfrage& anfrage)
{
    if (!anfrage.Gueltig()) {
        Dialoge::Meldung(anfrage.Fehler);
        return false;
    }
    HTTPSVerbindung* verbindung = Verbindung(anfrage.Verbindung);
    // The connection object is reused for every request of its route, so headers of the previous
    // one must go before the new ones are set.
    verbindung->ClearRequestHeaders();
    for (const auto& [name, wert] : anfrage.Kopfzeilen)
        verbindung->RequestHeader(name, wert);
    if (!anfrage.Inhalt.isEmpty())
        verbindung->SetRequestContent(anfrage.Inhalt, anfrage.MimeTyp);
    // The button is locked before Send. Were it locked afterwards, an error reported from within
    // Send would unlock it through Beendet first and the lock would then stay.
    if (QPushButton* knopf = Knopf(anfrage.Verbindung))
        knopf->setEnabled(false);
    // The course lists have a time limit of their own; all other routes use the one for
    // retrievals.
    verbindung->Send(anfrage.Methode, anfrage.Adresse,
                     anfrage.Verbindung == PortavoAnfrage::Weg::Kurslisten ? zZeitlimitKurslisten : zZeitlimitAbruf);
    return true;
}

// Counterpart to the lock in Senden, to be called once on each way a flow can end. For the course
// lists the button comes back only if a blocking is loaded, because its handler has nothing to
// export without one.
void MarunDaten::Beendet(PortavoAnfrage::Weg weg)
{
    // The course-list button follows the blocking as well; the four exports
    // to the file store share one connection and wait for nothing.
    if (QPushButton* knopf = Knopf(weg))
        knopf->setEnabled(weg != PortavoAnfrage::Weg::Kurslisten || zBlockung != nullptr);
}

void MarunDaten::Verbindungsfehler(PortavoAnfrage::Weg weg, const QString& meldung)
{
    // A failed page ends the absences chain with nothing booked.
    if (weg == PortavoAnfrage::Weg::Fehlstunden)
        zFehlstundenSeiten.clear();
    // The button is released before the message appears, so the flow is already over when the user
    // reads it. The raw text passes through Schwaerzen with the platform settings before it is
    // displayed, and the number is read from the connection that failed.
    Beendet(weg);
    Dialoge::Meldung(PortavoAnfrage::Laufzeitfehler(
        weg, PortavoAnfrage::Schwaerzen(*KUVRADaten::EinstellungPortavo, meldung), Verbindung(weg)->Fehlernummer()));
}

void MarunDaten::ButPortavoAbschnitte_Pressed()
{
    // isEnabled is tested as well because the handler can be called without a click; a running
    // request, which keeps the button disabled, is then not started twice.
    if (!ButPortavoAbschnitte->isEnabled() || !ZugangPruefen())
        return;
    Senden(PortavoAnfrage::Lernabschnitte(*KUVRADaten::EinstellungPortavo));
}

void MarunDaten::ImportLernabschnitte_ContentReceived(int status, const QByteArray& inhalt)
{
    using Weg = PortavoAnfrage::Weg;
    Beendet(Weg::Lernabschnitte);
    // Auswerten turns status and body into either a failure with a finished message or the data of
    // this route. The data may be used only after Erfolg has been checked.
    const PortavoAnfrage::Antwort antwort =
        PortavoAnfrage::Auswerten(*KUVRADaten::EinstellungPortavo, Weg::Lernabschnitte, status, inhalt);
    if (!antwort.Erfolg) {
        Dialoge::Meldung(antwort.Meldung);
        return;
    }
    // A successful reply can still carry the wrong JSON type. Without this check toArray would
    // turn it into an empty array and the import would run on nothing instead of reporting the
    // fault.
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
    // The import runs on a trial copy filled with the current periods, so whatever the reply does
    // not set comes back with its present value. Entry 0 is skipped, as half-years count from 1.
    ProgrammEinstellungen probe;
    for (size_t n = 1; n < einstellung.Lernabschnitte.size(); ++n) {
        if (einstellung.Lernabschnitte.at(n) && probe.Lernabschnitte.at(n))
            *probe.Lernabschnitte.at(n) = *einstellung.Lernabschnitte.at(n);
    }
    try {
        // If this throws, only the trial copy has been altered; the settings of the document are
        // first written in the loop after the catch.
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
        // Only the identifier and the validity dates are taken over, into the existing objects.
        // Pointers held elsewhere therefore stay valid, and other values such as Klasse remain as
        // the user set them.
        ziel->ID = neu->ID;
        ziel->gueltigAb = neu->gueltigAb;
        ziel->gueltigBis = neu->gueltigBis;
    }
    // Runs after the new dates are in place. The document is marked as changed only here, so the
    // failed paths above leave it unmarked.
    DatumAnpassen();
    KUVRADaten::DateiGeaendert();
    Dialoge::Meldung(kSynchronisiert);
}

// Collects the chosen courses and their students, warns about incomplete students, then sends the
// blocking as JSON. The user can still stop at the warning, as nothing has left the program by
// then.
void MarunDaten::butPortavoKurslistenExport_Pressed()
{
    if (!butPortavoKurslistenExport->isEnabled() || !zBlockung)
        return;
    // Names and birth dates go out: the same access check as every flow.
    if (!ZugangPruefen())
        return;
    const bool alle = CheckAlleKurse->isChecked();
    Menge kurse;
    Menge schueler;
    // With all courses chosen both sets stay empty: the student check below then lets everyone
    // through by way of alle, and the JSON export receives the same flag.
    if (!alle) {
        std::vector<Kursbaumzeile> zeilen;
        for (const qint64 zeile : LBKurse->AusgewaehlteZeilen())
            zeilen.push_back(Baumzeile(zeile));
        // Each address is resolved step by step from part to group to course. A gap at any step
        // gives a null course, which is skipped rather than ending the export.
        for (const Kursadresse& k : Kursauswahl::GewaehlteKurse(*zBlockung, zeilen)) {
            const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(k.Teil);
            const KursgruppePtr gruppe = teil ? teil->KursgruppeZeigen(k.Gruppe) : nullptr;
            const KursDatenPtr kurs = gruppe ? gruppe->ZeigeKurs(k.Kurs) : nullptr;
            if (!kurs)
                continue;
            kurse.Einfuegen(kurs->ID);
            if (kurs->Schueler)
                schueler.MengeEinfuegen(*kurs->Schueler);
        }
    }
    // Students without name, first names or birth date are left out of the
    // lists; the user decides whether to send without them.
    QString fehlend;
    const auto& liste = KUVRADaten::alleSchueler;
    // The student list counts from 1 to AnzahlSchueler inclusive, and a missing list simply ends
    // the loop at once.
    for (qint64 i = 1; liste && i <= liste->AnzahlSchueler(); ++i) {
        const std::shared_ptr<Schueler> s = liste->Zeigen(i);
        if (!s || !(alle || schueler.Enthalten(s->internID)))
            continue;
        // Marks the gap in the warning: a student lacking only the birth date appears with name
        // and first names, followed by a question mark in the third place.
        const auto feld = [](const QString& text) { return text.isEmpty() ? QStringLiteral(" ? ") : text; };
        const QString& name = s->Basis->Name;
        const QString& vornamen = s->Basis->Vornamen;
        const QString& geburt = s->Basis->Geburtstag;
        if (name.isEmpty() || vornamen.isEmpty() || geburt.isEmpty())
            fehlend += feld(name) + QStringLiteral(", ") + feld(vornamen) + QStringLiteral(", ") + feld(geburt) + u'\n';
    }
    if (!fehlend.isEmpty()) {
        Dialoge::WarnungMitZusatz(QStringLiteral("Folgende Schülerinnen oder Schüler können nicht an Portavo übergeben "
                                                 "werden, weil wichtige Daten (Name, Vornamen, Geburtsdatum) fehlen: "),
                                  fehlend);
        // A true result from NeinJa stops the export. No request has been started at this point,
        // so the button needs no release.
        if (Modales::NeinJa(QStringLiteral("Portavo Export"),
                            QStringLiteral("Soll der Export dennoch ohne die betroffenen Schülerinnen oder Schüler "
                                           "abgeschlossen werden?"),
                            QString()))
            return;
    }
    // dump(2) gives the JSON as text indented by two spaces; its bytes are sent unchanged as the
    // request content.
    const QByteArray inhalt = QByteArray::fromStdString(zBlockung->AlsJSON2Portavo(alle, kurse).dump(2));
    Senden(PortavoAnfrage::Kurslisten(*KUVRADaten::EinstellungPortavo, inhalt));
}

void MarunDaten::KurslistenConnection_ContentReceived(int status, const QByteArray& inhalt)
{
    Beendet(PortavoAnfrage::Weg::Kurslisten);
    Dialoge::Meldung(
        PortavoAnfrage::Auswerten(*KUVRADaten::EinstellungPortavo, PortavoAnfrage::Weg::Kurslisten, status, inhalt)
            .Meldung);
}

// Half-years count from 1 and index the list directly. With seven entries, half-year 6 gives entry
// 6, while 0 and 7 give nullptr instead of reading out of range.
LernabschnittPtr MarunDaten::AktuellerAbschnitt() const
{
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    const auto& abschnitte = KUVRADaten::EinstellungProgramm->Lernabschnitte;
    return h >= 1 && h < qint64(abschnitte.size()) ? abschnitte.at(size_t(h)) : nullptr;
}

// A period counts as synchronised once it has an identifier, which the import of the periods fills
// in. On false the user has already been told, so callers return without a further message.
// Without a rule file the half-year name in that text stays empty.
bool MarunDaten::AbschnittSynchronisiert() const
{
    const LernabschnittPtr abschnitt = AktuellerAbschnitt();
    if (abschnitt && !abschnitt->ID.isEmpty())
        return true;
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    const auto& apo = KUVRADaten::APODaten;
    Dialoge::Meldung(QStringLiteral("Der Lernabschnitt zum aktuellen Halbjahr ") +
                     (apo ? apo->HalbjahrBezeichnung(h) : QString()) +
                     QStringLiteral(" ist nicht mit Portavo synchronisiert.\n\nEntweder müssen Sie die Lernabschnitte "
                                    "synchronisieren oder das aktuelle Halbjahr ist nicht korrekt eingestellt."));
    return false;
}

void MarunDaten::ButPortavoSchuelerID_Pressed()
{
    if (!ButPortavoSchuelerID->isEnabled() || !ZugangPruefen() || !AbschnittSynchronisiert())
        return;
    // Cannot be null here, because AbschnittSynchronisiert has just confirmed that the current
    // period exists and has an identifier.
    const LernabschnittPtr abschnitt = AktuellerAbschnitt();
    Senden(PortavoAnfrage::SchuelerIDs(*KUVRADaten::EinstellungPortavo, abschnitt->ID, abschnitt->Klasse));
}

void MarunDaten::ImportSchuelerIDConnection_ContentReceived(int status, const QByteArray& inhalt)
{
    using Weg = PortavoAnfrage::Weg;
    Beendet(Weg::SchuelerID);
    const PortavoAnfrage::Antwort antwort =
        PortavoAnfrage::Auswerten(*KUVRADaten::EinstellungPortavo, Weg::SchuelerID, status, inhalt);
    if (!antwort.Erfolg) {
        Dialoge::Meldung(antwort.Meldung);
        return;
    }
    try {
        // Marks the document changed itself when it fails after identifiers
        // were stored.
        KUVRADaten::alleSchueler->JSONImportSchuelerID(antwort.Daten);
    } catch (const AustauschFehler& fehler) {
        Dialoge::Meldung(PortavoAnfrage::Abruffehler(Weg::SchuelerID, fehler.Meldung(), fehler.Nummer()));
        return;
    }
    // Other windows are notified only after the whole import succeeded; both failure paths return
    // earlier.
    Nachrichtenzentrum::MessageImportSchuelerID();
    Dialoge::Meldung(kSchuelerSynchronisiert);
}

// Starts the chain of page requests. The checks run from local to remote: a blocking for the
// half-year, then access, then a synchronised period, so that AktuellerAbschnitt below yields an
// object.
void MarunDaten::ButPortavoFehlstunden_Pressed()
{
    if (!ButPortavoFehlstunden->isEnabled())
        return;
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    if (!KUVRADaten::alleBlockungen || !KUVRADaten::alleBlockungen->Aktuell()) {
        const auto& apo = KUVRADaten::APODaten;
        Dialoge::Meldung(
            QStringLiteral("Für das Halbjahr ") + (apo ? apo->HalbjahrKuerzel(h) : QString()) +
            QStringLiteral(" ist keine Blockung festgelegt!\n\nDer Import der Fehlstunden ist nur möglich, "
                           "wenn die Kurse im ausgewählten Halbjahr existieren und mit denen in Portavo "
                           "übereinstimmen."));
        return;
    }
    if (!ZugangPruefen() || !AbschnittSynchronisiert())
        return;
    // The half-year, class and range of the press hold for every page; the
    // pages are gathered and booked together once the last has come.
    zFehlstundenHalbjahr = h;
    zFehlstundenKlasse = AktuellerAbschnitt()->Klasse;
    zFehlstundenAb = AbDatum;
    zFehlstundenBis = BisDatum;
    // Pages and offset start afresh together; leftovers would be booked twice or make the first
    // request skip entries.
    zFehlstundenSeiten.clear();
    zSkipAnzahl = 0;
    ImportiereFehlstunden();
}

// Requests the page that starts at zSkipAnzahl. If the request is refused, no reply will ever
// arrive to end the chain, so the pages are dropped here and the button, locked since the first
// page, is released.
void MarunDaten::ImportiereFehlstunden()
{
    if (!Senden(PortavoAnfrage::Fehlstunden(*KUVRADaten::EinstellungPortavo, zFehlstundenKlasse, zFehlstundenAb.date(),
                                            zFehlstundenBis.date(), zSkipAnzahl))) {
        zFehlstundenSeiten.clear();
        Beendet(PortavoAnfrage::Weg::Fehlstunden);
    }
}

// Handles each page of the chain. The button stays locked between pages, because Beendet is called
// only when the chain fails or the last page is in.
void MarunDaten::ImportFehlstundenConnection_ContentReceived(int status, const QByteArray& inhalt)
{
    using Weg = PortavoAnfrage::Weg;
    const PortavoAnfrage::Antwort antwort =
        PortavoAnfrage::Auswerten(*KUVRADaten::EinstellungPortavo, Weg::Fehlstunden, status, inhalt);
    if (!antwort.Erfolg || !antwort.Daten.isArray()) {
        zFehlstundenSeiten.clear();
        Beendet(Weg::Fehlstunden);
        Dialoge::Meldung(antwort.Erfolg ? PortavoAnfrage::Abruffehler(
                                              Weg::Fehlstunden,
                                              QStringLiteral("Der Eintrag »fehlstunden« der Antwort ist keine Liste."),
                                              AustauschFehler::KeinArray)
                                        : antwort.Meldung);
        return;
    }
    const QJsonArray seite = antwort.Daten.toArray();
    zFehlstundenSeiten.append(seite);
    // A full page means there may be more. With a page size of 100, for example, 250 entries
    // arrive as 100, 100 and 50 at offsets 0, 100 and 200; exactly 200 entries need a third, empty
    // page to end the chain.
    if (seite.size() >= kSeitengroesse) {
        zSkipAnzahl += kSeitengroesse;
        ImportiereFehlstunden();
        return;
    }
    Beendet(Weg::Fehlstunden);
    // Moves the pages out and leaves the member empty, so every path below ends with a clean start
    // for the next import.
    const QList<QJsonArray> seiten = std::exchange(zFehlstundenSeiten, {});
    // Every page is in: the half-year is cleared and booked in one step, and
    // put back as it was should any page fail.
    Schuelerliste& liste = *KUVRADaten::alleSchueler;
    // The backup must be taken before the deletion, as it is the only source for putting the hours
    // back. An empty result also gets this far: the half-year is then cleared and nothing is
    // booked.
    const FehlstundenSicherung vorher = liste.SichereFehlstunden(zFehlstundenHalbjahr);
    try {
        liste.LoescheAlleFehlstunden(zFehlstundenHalbjahr);
        for (const QJsonArray& s : seiten)
            liste.JSONFehlStundenImport(s, zFehlstundenHalbjahr, zFehlstundenAb, zFehlstundenBis);
    } catch (const AustauschFehler& fehler) {
        liste.StelleFehlstundenWieder(vorher);
        Dialoge::Meldung(PortavoAnfrage::Abruffehler(Weg::Fehlstunden, fehler.Meldung(), fehler.Nummer()));
        return;
    }
    Nachrichtenzentrum::MessageFehlStundenImportiert();
    Dialoge::Meldung(kFehlstundenImportiert);
}

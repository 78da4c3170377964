#pragma once

#include "core/Datenmodul.h"
#include "core/FensterMenue.h"
#include "core/Nachrichtenempfaenger.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class AbiturFach;
class Blockung;
class Kurs;
class Menge;

// The message centre: the registry of the open message windows, mirrored in
// the Window menu, and the senders of the change messages.
//
// Delivery is synchronous, without a queue: a sender first lets the data module
// bring the model up to date (for the messages that concern it), then marks the
// document changed (for the messages that change stored data), then calls the
// receiver on every registered window, the last registered first. The windows
// addressed are those registered when the sender starts; a window that leaves
// the registry during the delivery is not told any more, a window that joins
// it is not told this message, and none is told twice.
namespace Nachrichtenzentrum
{
// Empties the registry (application start-up). The Window menu stays as it is.
void Init();

// Registration; called by the window base only.
void Anmelden(Nachrichtenempfaenger* fenster);
// Deregistration when a window closes. A window that is not registered (a
// second close, or a window destroyed after its close) changes nothing.
void Abmelden(Nachrichtenempfaenger* fenster);

qint64 AnzahlFenster();
// The window registered at a position; nullptr outside the registry.
Nachrichtenempfaenger* Fenster(qint64 position);

// The one Window-menu model that every window's menu bar shows.
FensterMenue& Menue();
// Run when the menu bar is opened: with no window the "kein Fenster" entry is
// disabled, otherwise every window entry is enabled.
void FensterMenueEnable();
// The entry of that position takes the current title of its window.
void FensterTitelAendern(qint64 position);
// Brings the window registered at that position to the front.
void FensterZeigen(qint64 position);

// Closes every window of the application. The widget layer installs the
// closer that reaches all of the application's windows; without one the
// registered windows are closed. The operation ends even when a window refuses
// to close: it is then closed without being asked again.
void AlleFensterSchliessen();
void SetzeFensterSchliesser(std::function<void()> schliesser);
// The headless way of closing: every registered window, position 0 first.
void RegistrierteFensterSchliessen();

// The data module that hears the model messages first; nullptr removes it.
void SetzeDatenmodul(std::shared_ptr<Datenmodul> datenmodul);

// The senders, in the order of the receivers.
void MessageNeuesHalbjahr();
void MessageSchuelerGeaendert(qint64 alt, qint64 neu);
void MessageBlockungGeaendert(const Menge& halbjahre);
void MessageSchuelerLoeschen(const Menge& schueler);
void MessageErlaubteFaecherGeaendert(const Menge& faecher);
void MessageListeFachNoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& note);
void MessageListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe, qint64 kurs);
void MessageDarstellungenGeaendert();
void MessageListenGeaendert();
void MessageBasisTexteGeaendert();
void MessageListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text);
void MessageListeBasisDatenGeaendert(qint64 schueler, const QString& feld, const QString& wert);
void MessageListeAbiturdatenGeaendert(qint64 schueler, const QString& feld, const std::shared_ptr<AbiturFach>& fach);
void MessageGeprueft(const Menge& schueler);
void MessageZeugnisVorgabenGeaendert();
void MessageSchuelerAPOGeaendert(const Menge& schueler);
void MessageListeKursFehlGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr,
                                   const std::shared_ptr<Kurs>& kurs);
void MessageDefizitAnzeigeGeaendert();
// Question: are all windows saved? The first window that says no ends it.
bool MessageFensterGesichert();
// The closing that asked MessageFensterGesichert was stopped: every window
// takes back its promise to drop its work and keeps it, changed mark and all.
void MessageSchliessenAbgebrochen();
void MessageNeueHalbjahrBezeichnung();
void MessageFremdsprachenGeaendert(bool geaendert);
void MessageNeueKennungen();
// Grades of the half-year were imported into the students of the set
// (internal numbers): only they derive what follows from their grades, so
// that an import changes no student it entered nothing into.
void MessageNotenWurdenImportiert(qint64 halbjahr, const Menge& schueler);
// A grade import is about to begin: false when a window stays open over it;
// the first one that does ends the message, and the import does not begin.
bool MessageNotenImportGeplant();
void MessageAbiturNotenWurdenImportiert();
void MessageListeLernleistungGeaendert(qint64 schueler, const QString& text);
void MessageAPODateiGeaendert();
void MessageListeZeugnisDatenGeaendert(qint64 schueler);
void MessageLehrerGeaendert(const QString& alt, const QString& neu);
void MessageKurslehrerGeaendert();
// The data module gets the blocking, the windows only its half-year. The
// half-year is read where the blocking's type is known, in the caller.
template <class B>
void MessageStundenplanGeaendert(const std::shared_ptr<B>& blockung);
void StundenplanGeaendertZustellen(const std::shared_ptr<Blockung>& blockung, qint64 halbjahr);
void MessageGlobaleTexteGeaendert();
// Question: is an organisation window open? The first window that says yes ends it.
bool MessageOrganisationsfensterGeoeffnet();
void MessageKlausurplanungGeaendert();
void MessagePrueffensterGeschlossen();
void MessageExportFilterImportiert();
void MessageStundenzahlGeaendert();
void MessageImportFilterImportiert();
void MessageWDBausteineGeaendert();
void MessageLeistungsAnzeigeGeaendert();
void MessageListeKursInfoGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& text);
void MessageWDBausteineImportiert();
void MessageListeZusatznoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& text);
// Question: may grades be imported? Every window answers; all must agree.
bool MessageNotenImportMoeglich();
void MessageErlaubteKurseGeloescht(const Menge& faecher);
void MessageNeuerDateiName();
void MessagePlanAnders();
void MessagePlanImport();
void MessagePlanVersionenAnders(qint64 halbjahr);
void MessageNeueLernabschnitte();
void MessageZusatzdatenGeaendert();
void MessagePortavoAnders();
void MessageFehlStundenImportiert();
void MessageImportSchuelerID();
void MessageSchuelerImportiert(const Menge& schueler);
void MessageKursgruppenAnAPOAnpassen();

template <class B>
void MessageStundenplanGeaendert(const std::shared_ptr<B>& blockung)
{
    StundenplanGeaendertZustellen(blockung, blockung ? static_cast<qint64>(blockung->Halbjahr) : 0);
}
} // namespace Nachrichtenzentrum

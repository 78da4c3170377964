#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class AbiturFach;
class Kurs;
class Menge;

// A window as the message centre sees it: a position in the registry, a title
// for its Window-menu entry, and one receiver per message. The receivers do
// nothing here, and the three questions give the neutral answers (saved, no
// organisation window, grade import possible), so a window overrides only the
// messages it cares about. The widget base window implements the three window
// operations; model code and tests never need a widget to take part.
class Nachrichtenempfaenger
{
public:
    Nachrichtenempfaenger() = default;
    virtual ~Nachrichtenempfaenger();

    Nachrichtenempfaenger(const Nachrichtenempfaenger&) = delete;
    Nachrichtenempfaenger& operator=(const Nachrichtenempfaenger&) = delete;

    // The window's position in the registry and the number of its Window-menu
    // entry; -1 while the window is not registered.
    qint64 FensterIndex = -1;

    // The save question before the document closes: a window whose user
    // answered "Nein" lets its unsaved work go only when the closing really
    // happens. Until then the work and its changed mark stay, and the window
    // remembers the promise, so its own close question does not ask again once
    // the document has closed. A closing that is stopped afterwards (another
    // window's or the document's "Abbrechen") takes every promise back.
    bool VerwerfenZugesagt() const { return zVerwerfenZugesagt; }
    void VerwerfenZusagen() { zVerwerfenZugesagt = true; }
    void VerwerfenZuruecknehmen() { zVerwerfenZugesagt = false; }

    // The title the Window-menu entry copies.
    virtual QString FensterTitel() const = 0;
    // Brings the window to the front.
    virtual void FensterNachVorne() = 0;
    // Closes the window as the user would; with erzwingen its own veto is not
    // asked. True when the window is closed (and deregistered) afterwards.
    virtual bool FensterSchliessen(bool erzwingen) = 0;

    // Called on every window that stays registered after the window at
    // position i left: the windows behind it move forward by one.
    void MAbmelden(qint64 i);

    virtual void MNeuesHalbjahr();
    virtual void MSchuelerGeaendert(qint64 alt, qint64 neu);
    virtual void MBlockungGeaendert(const Menge& halbjahre);
    virtual void MSchuelerLoeschen(const Menge& schueler);
    virtual void MErlaubteFaecherGeaendert(const Menge& faecher);
    virtual void MListeFachNoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& note);
    virtual void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                              qint64 kurs);
    virtual void MDarstellungenGeaendert();
    virtual void MListenGeaendert();
    virtual void MBasisTexteGeaendert();
    virtual void MListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text);
    virtual void MListeBasisdatenGeaendert(qint64 schueler, const QString& feld, const QString& wert);
    virtual void MListeAbiturdatenGeaendert(qint64 schueler, const QString& feld,
                                            const std::shared_ptr<AbiturFach>& fach);
    virtual void MGeprueft(const Menge& schueler);
    virtual void MZeugnisVorgabenGeaendert();
    virtual void MSchuelerAPOGeaendert(const Menge& schueler);
    virtual void MListeKursFehlGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr,
                                         const std::shared_ptr<Kurs>& kurs);
    virtual void MDefizitAnzeigeGeaendert();
    virtual bool MFensterGesichert();
    // A closing of the document that asked MFensterGesichert was stopped; the
    // promise to drop the work is taken back before this is called.
    virtual void MSchliessenAbgebrochen();
    virtual void MNeueHalbjahrBezeichnung();
    virtual void MFremdsprachenGeaendert(bool geaendert);
    virtual void MNeueKennungen();
    virtual void MNotenWurdenImportiert(qint64 halbjahr);
    // A grade import is about to begin. False from a window that stays open
    // all the same (its edits were kept or could not be stored): the import
    // does not begin.
    virtual bool MNotenImportGeplant();
    virtual void MAbiturNotenWurdenImportiert();
    virtual void MListeLernleistungGeaendert(qint64 schueler, const QString& text);
    virtual void MAPODateiGeaendert();
    virtual void MListeZeugnisdatenGeaendert(qint64 schueler);
    virtual void MLehrergeaendert(const QString& alt, const QString& neu);
    virtual void MKurslehrerGeaendert();
    virtual void MStundenplanGeaendert(qint64 halbjahr);
    virtual void MGlobaleTexteGeaendert();
    virtual bool MOrganisationsfensterGeoeffnet();
    virtual void MKlausurplanungGeaendert();
    virtual void MPrueffensterGeschlossen();
    virtual void MExportFilterImportiert();
    virtual void MStundenzahlGeaendert();
    virtual void MImportFilterImportiert();
    virtual void MWDBausteineGeaendert();
    virtual void MLeistungsAnzeigeGeaendert();
    virtual void MListeKursInfoGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& text);
    virtual void MWDBausteineImportiert();
    virtual void MListeZusatznoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& text);
    virtual bool MNotenImportMoeglich();
    virtual void MErlaubteKurseGeloescht(const Menge& faecher);
    virtual void MNeuerDateiName();
    virtual void MPlanAnders();
    virtual void MPlanImport();
    virtual void MPlanVersionenAnders(qint64 halbjahr);
    virtual void MNeueLernabschnitte();
    virtual void MZusatzdatenGeaendert();
    virtual void MPortavoAnders();
    virtual void MFehlStundenImportiert();
    virtual void MImportSchuelerID();
    virtual void MSchuelerImportiert(const Menge& schueler);
    virtual void MKursgruppenAnAPOAnpassen();

protected:
    // The skip flag: a window sets it just before it sends a message that it
    // also receives; the first of its receivers that tests it clears it and
    // ignores that one delivery, the echo of its own message.
    bool zNachrichtUebergehen = false;

    // The test that begins such a receiver: true (and the flag cleared) when
    // this delivery is the window's own echo.
    bool NachrichtUebergehen();

private:
    bool zVerwerfenZugesagt = false;
};

#include "core/Nachrichtenempfaenger.h"

#include "core/Nachrichtenzentrum.h"

// A window destroyed without closing must not stay behind in the registry,
// where a later delivery would reach a destroyed object.
Nachrichtenempfaenger::~Nachrichtenempfaenger()
{
    Nachrichtenzentrum::Abmelden(this);
}

void Nachrichtenempfaenger::MAbmelden(qint64 i)
{
    if (i < FensterIndex)
        --FensterIndex;
}

bool Nachrichtenempfaenger::NachrichtUebergehen()
{
    if (!zNachrichtUebergehen)
        return false;
    zNachrichtUebergehen = false;
    return true;
}

void Nachrichtenempfaenger::MNeuesHalbjahr() { }
void Nachrichtenempfaenger::MSchuelerGeaendert(qint64, qint64) { }
void Nachrichtenempfaenger::MBlockungGeaendert(const Menge&) { }
void Nachrichtenempfaenger::MSchuelerLoeschen(const Menge&) { }
void Nachrichtenempfaenger::MErlaubteFaecherGeaendert(const Menge&) { }
void Nachrichtenempfaenger::MListeFachNoteGeaendert(qint64, const QString&, qint64, const QString&) { }
void Nachrichtenempfaenger::MListeSchuelerMengeGeaendert(const Menge&, qint64, qint64, qint64) { }
void Nachrichtenempfaenger::MDarstellungenGeaendert() { }
void Nachrichtenempfaenger::MListenGeaendert() { }
void Nachrichtenempfaenger::MBasisTexteGeaendert() { }
void Nachrichtenempfaenger::MListeSchuelerTextGeaendert(const QString&, qint64, const QString&) { }
void Nachrichtenempfaenger::MListeBasisdatenGeaendert(qint64, const QString&, const QString&) { }
void Nachrichtenempfaenger::MListeAbiturdatenGeaendert(qint64, const QString&, const std::shared_ptr<AbiturFach>&) { }
void Nachrichtenempfaenger::MGeprueft(const Menge&) { }
void Nachrichtenempfaenger::MZeugnisVorgabenGeaendert() { }
void Nachrichtenempfaenger::MSchuelerAPOGeaendert(const Menge&) { }
void Nachrichtenempfaenger::MListeKursFehlGeaendert(qint64, const QString&, qint64, const std::shared_ptr<Kurs>&) { }
void Nachrichtenempfaenger::MDefizitAnzeigeGeaendert() { }
bool Nachrichtenempfaenger::MFensterGesichert()
{
    return true;
}
void Nachrichtenempfaenger::MSchliessenAbgebrochen() { }
void Nachrichtenempfaenger::MNeueHalbjahrBezeichnung() { }
void Nachrichtenempfaenger::MFremdsprachenGeaendert(bool) { }
void Nachrichtenempfaenger::MNeueKennungen() { }
void Nachrichtenempfaenger::MNotenWurdenImportiert(qint64) { }
bool Nachrichtenempfaenger::MNotenImportGeplant()
{
    return true;
}
void Nachrichtenempfaenger::MAbiturNotenWurdenImportiert() { }
void Nachrichtenempfaenger::MListeLernleistungGeaendert(qint64, const QString&) { }
void Nachrichtenempfaenger::MAPODateiGeaendert() { }
void Nachrichtenempfaenger::MListeZeugnisdatenGeaendert(qint64) { }
void Nachrichtenempfaenger::MLehrergeaendert(const QString&, const QString&) { }
void Nachrichtenempfaenger::MKurslehrerGeaendert() { }
void Nachrichtenempfaenger::MStundenplanGeaendert(qint64) { }
void Nachrichtenempfaenger::MGlobaleTexteGeaendert() { }
bool Nachrichtenempfaenger::MOrganisationsfensterGeoeffnet()
{
    return false;
}
void Nachrichtenempfaenger::MKlausurplanungGeaendert() { }
void Nachrichtenempfaenger::MPrueffensterGeschlossen() { }
void Nachrichtenempfaenger::MExportFilterImportiert() { }
void Nachrichtenempfaenger::MStundenzahlGeaendert() { }
void Nachrichtenempfaenger::MImportFilterImportiert() { }
void Nachrichtenempfaenger::MWDBausteineGeaendert() { }
void Nachrichtenempfaenger::MLeistungsAnzeigeGeaendert() { }
void Nachrichtenempfaenger::MListeKursInfoGeaendert(qint64, const QString&, qint64, const QString&) { }
void Nachrichtenempfaenger::MWDBausteineImportiert() { }
void Nachrichtenempfaenger::MListeZusatznoteGeaendert(qint64, const QString&, qint64, const QString&) { }
bool Nachrichtenempfaenger::MNotenImportMoeglich()
{
    return true;
}
void Nachrichtenempfaenger::MErlaubteKurseGeloescht(const Menge&) { }
void Nachrichtenempfaenger::MNeuerDateiName() { }
void Nachrichtenempfaenger::MPlanAnders() { }
void Nachrichtenempfaenger::MPlanImport() { }
void Nachrichtenempfaenger::MPlanVersionenAnders(qint64) { }
void Nachrichtenempfaenger::MNeueLernabschnitte() { }
void Nachrichtenempfaenger::MZusatzdatenGeaendert() { }
void Nachrichtenempfaenger::MPortavoAnders() { }
void Nachrichtenempfaenger::MFehlStundenImportiert() { }
void Nachrichtenempfaenger::MImportSchuelerID() { }
void Nachrichtenempfaenger::MSchuelerImportiert(const Menge&) { }
void Nachrichtenempfaenger::MKursgruppenAnAPOAnpassen() { }

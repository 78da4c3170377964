#include "document/KUVRADaten.h"

#include "core/Datenmodul.h"
#include "core/Nachrichtenzentrum.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"
#include "student/Schueler.h"

namespace KUVRADaten
{
DateiPtr aktuelleDatei = std::make_shared<Datei>();
SchuelerlistePtr alleSchueler = std::make_shared<Schuelerliste>();
BlockungenPtr alleBlockungen = std::make_shared<Blockungen>();
TextdatenPtr Globaltexte = std::make_shared<Textdaten>();
PortavoEinstellungenPtr EinstellungPortavo = std::make_shared<PortavoEinstellungen>();
GesamtlisteEinstellungenPtr EinstellungGesamtliste;
ZeugnisEinstellungenPtr EinstellungZeugnis = std::make_shared<ZeugnisEinstellungen>();
LehrerlistePtr alleLehrer = std::make_shared<Lehrerliste>();
KlausurplanungenPtr alleKlausurplanungen = std::make_shared<Klausurplanungen>();
TransfertabellenPtr KonverterImport = std::make_shared<Transfertabellen>();
TransfertabellenPtr KonverterExport = std::make_shared<Transfertabellen>();
TransfertabellenPtr KonverterSchild = std::make_shared<Transfertabellen>();
WennDannDatenPtr WDBausteine = std::make_shared<WennDannDaten>();
ZusatzNotenPtr BasisZusatzNoten;
TextdatenPtr Basistexte;
ProgrammEinstellungenPtr EinstellungProgramm;
qint64 DokumentHalbjahrMax = -1;

namespace
{
// How the message centre reaches this module.
class Nachrichten : public Datenmodul
{
public:
    void DateiGeaendert() override { KUVRADaten::DateiGeaendert(); }
    void MDatenSchuelerGeaendert(qint64 alt, qint64 neu) override { KUVRADaten::MDatenSchuelerGeaendert(alt, neu); }
    void MDatenSchuelerLoeschen(const Menge& schueler) override { KUVRADaten::MDatenSchuelerLoeschen(schueler); }
    void MDatenErlaubteFaecherGeaendert(const Menge& faecher) override
    {
        KUVRADaten::MDatenErlaubteFaecherGeaendert(faecher);
    }
    void MDatenListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                           qint64 kurs) override
    {
        KUVRADaten::MDatenListeSchuelerMengeGeaendert(schueler, teilblockung, kursgruppe, kurs);
    }
    void MDatenBasisTexteGeaendert() override { KUVRADaten::MDatenBasisTexteGeaendert(); }
    void MDatenSchuelerAPOGeaendert(const Menge& schueler) override
    {
        KUVRADaten::MDatenSchuelerAPOGeaendert(schueler);
    }
    void MDatenFremdsprachenGeaendert(bool geaendert) override { KUVRADaten::MDatenFremdsprachenGeaendert(geaendert); }
    void MDatenLehrergeaendert(const QString& alt, const QString& neu) override
    {
        KUVRADaten::MDatenLehrergeaendert(alt, neu);
    }
    void MDatenStundenplanGeaendert(const std::shared_ptr<Blockung>& blockung) override
    {
        KUVRADaten::MDatenStundenplanGeaendert(blockung);
    }
    void MDatenAPODateiGeaendert() override { KUVRADaten::MDatenAPODateiGeaendert(); }
    void MDatenStundenzahlGeaendert() override { KUVRADaten::MDatenStundenzahlGeaendert(); }
    void MDatenErlaubteKurseGeloescht(const Menge& faecher) override
    {
        KUVRADaten::MDatenErlaubteKurseGeloescht(faecher);
    }
    void MDatenPlanAnders() override { KUVRADaten::MDatenPlanAnders(); }
    void MDatenPlanImport() override { KUVRADaten::MDatenPlanImport(); }
    void MDatenZusatzdatenGeaendert() override { KUVRADaten::MDatenZusatzdatenGeaendert(); }
    void MDatenSchuelerImportiert(const Menge& schueler) override { KUVRADaten::MDatenSchuelerImportiert(schueler); }
    void MDatenKursgruppenAnAPOAnpassen() override { KUVRADaten::MDatenKursgruppenAnAPOAnpassen(); }
    void ListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text) override
    {
        alleSchueler->MListeSchuelerTextGeaendert(name, schueler, text);
    }
    void NotenWurdenImportiert() override { alleSchueler->MNotenWurdenImportiert(); }
};
} // namespace

void Init()
{
    // In this order: the overall-list default reads the current half-year
    // from the program settings made just before it.
    aktuelleDatei = std::make_shared<Datei>();
    alleSchueler = std::make_shared<Schuelerliste>();
    alleBlockungen = std::make_shared<Blockungen>();
    Globaltexte = std::make_shared<Textdaten>();
    EinstellungProgramm = std::make_shared<ProgrammEinstellungen>();
    EinstellungPortavo = std::make_shared<PortavoEinstellungen>();
    EinstellungGesamtliste = std::make_shared<GesamtlisteEinstellungen>();
    EinstellungZeugnis = std::make_shared<ZeugnisEinstellungen>();
    alleLehrer = std::make_shared<Lehrerliste>();
    alleKlausurplanungen = std::make_shared<Klausurplanungen>();
    KonverterImport = std::make_shared<Transfertabellen>();
    KonverterExport = std::make_shared<Transfertabellen>();
    KonverterSchild = std::make_shared<Transfertabellen>();
    WDBausteine = std::make_shared<WennDannDaten>();
    BasisZusatzNoten = std::make_shared<ZusatzNoten>();
    Basistexte = std::make_shared<Textdaten>();
    DokumentHalbjahrMax = -1;
    Nachrichtenzentrum::SetzeDatenmodul(std::make_shared<Nachrichten>());
}

void Zuruecksetzen()
{
    aktuelleDatei = std::make_shared<Datei>();
    alleSchueler = std::make_shared<Schuelerliste>();
    alleBlockungen = std::make_shared<Blockungen>();
    Globaltexte = std::make_shared<Textdaten>();
    EinstellungPortavo = std::make_shared<PortavoEinstellungen>();
    EinstellungGesamtliste.reset();
    EinstellungZeugnis = std::make_shared<ZeugnisEinstellungen>();
    alleLehrer = std::make_shared<Lehrerliste>();
    alleKlausurplanungen = std::make_shared<Klausurplanungen>();
    KonverterImport = std::make_shared<Transfertabellen>();
    KonverterExport = std::make_shared<Transfertabellen>();
    KonverterSchild = std::make_shared<Transfertabellen>();
    WDBausteine = std::make_shared<WennDannDaten>();
    EinstellungProgramm.reset();
    BasisZusatzNoten.reset();
    Basistexte.reset();
    APODaten.reset();
    DokumentHalbjahrMax = -1;
}

qint64 AktuellesHalbjahr()
{
    return EinstellungProgramm ? EinstellungProgramm->AktuellesHalbjahr : 1;
}

qint64 ErsterDialog()
{
    return EinstellungProgramm ? EinstellungProgramm->ErsterDialog : 1;
}

bool DefizitNote(const QString& note, qint64 h)
{
    if (note.isEmpty() || !APODaten)
        return false;
    const NotensystemPtr system = APODaten->NotensystemVonHalbjahr(h);
    if (!system)
        return false;
    const ProgrammEinstellungen standard;
    const ProgrammEinstellungen& einstellung = EinstellungProgramm ? *EinstellungProgramm : standard;
    qint64 grenze = 0;
    if (h == 1 || h == 2)
        grenze = einstellung.KursDefizitGrenzeEPH;
    else if (h >= 3 && h <= 7)
        grenze = einstellung.KursDefizitGrenzeQ;
    const qint64 wert = system->KuerzelToWert(note);
    return wert >= 0 && wert <= grenze;
}

bool DefizitAnzeigen(const QString& note, qint64 h)
{
    if (EinstellungProgramm && !EinstellungProgramm->KursDefizitAnzeigen)
        return false;
    return DefizitNote(note, h);
}

void DateiIDsGeaendert()
{
    if (aktuelleDatei)
        aktuelleDatei->IDsGeaendert = true;
}

void DateiGeaendert()
{
    aktuelleDatei->Geaendert = true;
}

// Each handler is the one place where its change is passed on to the
// students, the blockings and the exam plans, in that order. The handlers
// whose change ends up stored in the blockings or exam plans mark the
// document changed themselves, since their senders do not.
namespace
{
// Every student of the list, from position 1 on.
template <typename F>
void JederSchueler(F f)
{
    for (qint64 p = 1; p <= alleSchueler->AnzahlSchueler(); ++p)
        f(*alleSchueler->Zeigen(p));
}
} // namespace

void MDatenSchuelerGeaendert(qint64 alt, qint64 neu)
{
    alleBlockungen->MSchuelerGeaendert(alt, neu);
    alleKlausurplanungen->MSchuelerGeaendert(alt, neu);
}

void MDatenSchuelerLoeschen(const Menge& schueler)
{
    alleBlockungen->MSchuelerLoeschen(schueler);
    alleKlausurplanungen->MSchuelerLoeschen(schueler);
}

void MDatenErlaubteFaecherGeaendert(const Menge& faecher)
{
    JederSchueler([&faecher](Schueler& s) { s.MErlaubteFaecherGeaendert(faecher); });
    alleBlockungen->MErlaubteFaecherGeaendert(faecher, alleKlausurplanungen);
}

void MDatenListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe, qint64 kurs)
{
    alleBlockungen->MListeSchuelerMengeGeaendert(schueler, teilblockung, kursgruppe, kurs);
    alleKlausurplanungen->MListeSchuelerMengeGeaendert(schueler, teilblockung, kursgruppe, kurs);
}

void MDatenBasisTexteGeaendert()
{
    alleSchueler->MBasisTexteGeaendert();
}

void MDatenSchuelerAPOGeaendert(const Menge& schueler)
{
    alleBlockungen->MSchuelerAPOGeaendert(schueler);
    alleKlausurplanungen->MSchuelerAPOGeaendert();
    DateiGeaendert();
}

void MDatenFremdsprachenGeaendert(bool geaendert)
{
    if (geaendert)
        JederSchueler([](Schueler& s) { s.MFremdsprachenGeaendert(); });
}

void MDatenLehrergeaendert(const QString& alt, const QString& neu)
{
    // A change of letter case alone is a change of the abbreviation.
    if (alt.compare(neu, Qt::CaseSensitive) != 0)
        alleBlockungen->MLehrerGeaendert(alt, neu);
}

void MDatenStundenplanGeaendert(const std::shared_ptr<Blockung>& blockung)
{
    alleBlockungen->ErsetzeAktuelleBlockung(blockung);
    alleKlausurplanungen->MStundenplanGeaendert(blockung);
    DateiGeaendert();
}

void MDatenAPODateiGeaendert()
{
    alleBlockungen->MAPODateiGeaendert();
    alleKlausurplanungen->MAPODateiGeaendert();
    DateiGeaendert();
}

void MDatenStundenzahlGeaendert()
{
    alleSchueler->MStundenzahlGeaendert();
}

void MDatenErlaubteKurseGeloescht(const Menge& kurse)
{
    JederSchueler([&kurse](Schueler& s) { s.MErlaubteKurseGeloescht(kurse); });
    alleBlockungen->MErlaubteKurseGeloescht(kurse);
    alleKlausurplanungen->MErlaubteKurseGeloescht();
    DateiGeaendert();
}

void MDatenPlanAnders()
{
    alleBlockungen->MPlanAnders();
    alleKlausurplanungen->MPlanAnders();
    DateiGeaendert();
}

void MDatenPlanImport()
{
    alleKlausurplanungen->MPlanImport();
    DateiGeaendert();
}

void MDatenZusatzdatenGeaendert()
{
    alleSchueler->MBasisZusatzdatenGeaendert();
}

void MDatenSchuelerImportiert(const Menge& schueler)
{
    alleBlockungen->MSchuelerImportiert(schueler);
    alleKlausurplanungen->MSchuelerImportiert(schueler);
}

void MDatenKursgruppenAnAPOAnpassen()
{
    alleBlockungen->KursgruppenAnAPOAnpassen();
    DateiGeaendert();
}
} // namespace KUVRADaten

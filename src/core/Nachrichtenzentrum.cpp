#include "core/Nachrichtenzentrum.h"

#include "core/Menge.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// One registration. The number tells a window apart from a later one that
// happens to live at the same address.
struct Anmeldung
{
    Nachrichtenempfaenger* Fenster = nullptr;
    quint64 Nummer = 0;
};

struct Zustand
{
    std::vector<Anmeldung> Fenster;
    quint64 LetzteNummer = 0;
    std::shared_ptr<Datenmodul> Modul;
    std::function<void()> Schliesser;
    FensterMenue* Menue = nullptr;
};

// Lives for the whole run; never destroyed, so that windows destroyed late
// in the program's exit still find the registry they leave.
Zustand& Z()
{
    static Zustand* zustand = new Zustand;
    return *zustand;
}

qint64 PositionVon(const Nachrichtenempfaenger* fenster)
{
    const auto& liste = Z().Fenster;
    const qint64 index = fenster->FensterIndex;
    if (index >= 0 && index < static_cast<qint64>(liste.size()) && liste[index].Fenster == fenster)
        return index;
    for (qint64 i = 0; i < static_cast<qint64>(liste.size()); ++i) {
        if (liste[i].Fenster == fenster)
            return i;
    }
    return -1;
}

bool NochAngemeldet(const Anmeldung& anmeldung)
{
    const auto& liste = Z().Fenster;
    return std::any_of(liste.begin(), liste.end(), [&](const Anmeldung& a) { return a.Nummer == anmeldung.Nummer; });
}

// The windows to be told, the last registered first. Taken once when the
// delivery starts: handlers that open or close windows neither shift the
// delivery nor make it repeat a window, and a window that has left the
// registry meanwhile is passed over.
std::vector<Anmeldung> Empfaenger()
{
    const auto& liste = Z().Fenster;
    return std::vector<Anmeldung>(liste.rbegin(), liste.rend());
}

template <class Aufruf>
void AnAlleFenster(Aufruf&& aufruf)
{
    for (const Anmeldung& anmeldung : Empfaenger()) {
        if (NochAngemeldet(anmeldung))
            aufruf(*anmeldung.Fenster);
    }
}

// A handler may install another data module; the one called stays alive.
std::shared_ptr<Datenmodul> DatenmodulHalten()
{
    return Z().Modul;
}
} // namespace

namespace Nachrichtenzentrum
{
void Init()
{
    for (const Anmeldung& anmeldung : Z().Fenster)
        anmeldung.Fenster->FensterIndex = -1;
    Z().Fenster.clear();
}

FensterMenue& Menue()
{
    if (Z().Menue == nullptr)
        Z().Menue = new FensterMenue;
    return *Z().Menue;
}

void Anmelden(Nachrichtenempfaenger* fenster)
{
    if (fenster == nullptr || PositionVon(fenster) >= 0)
        return;
    auto& liste = Z().Fenster;
    liste.push_back(Anmeldung {fenster, ++Z().LetzteNummer});
    fenster->FensterIndex = static_cast<qint64>(liste.size()) - 1;
    const QString titel = fenster->FensterTitel();
    FensterMenue& menue = Menue();
    // The first window takes over the entry that read "kein Fenster"; every
    // further one gets a new entry after the last, whose number is its position.
    while (menue.EintragAnzahl() <= fenster->FensterIndex)
        menue.NeuerEintrag();
    menue.SetzeBeschriftung(fenster->FensterIndex, titel);
}

void Abmelden(Nachrichtenempfaenger* fenster)
{
    if (fenster == nullptr)
        return;
    // Only the window really registered leaves; a second close of the same
    // window must not take another window's place with it.
    const qint64 i = PositionVon(fenster);
    if (i < 0)
        return;
    auto& liste = Z().Fenster;
    const qint64 m = static_cast<qint64>(liste.size()) - 1;
    liste.erase(liste.begin() + i);
    fenster->FensterIndex = -1;
    for (const Anmeldung& anmeldung : std::vector<Anmeldung>(liste))
        anmeldung.Fenster->MAbmelden(i);

    FensterMenue& menue = Menue();
    for (qint64 k = i; k < m; ++k)
        menue.SetzeBeschriftung(k, menue.Eintrag(k + 1).Beschriftung);
    if (m != 0)
        menue.EntferneAn(m + FensterMenue::ErsterEintragPosition);
    else
        menue.SetzeBeschriftung(0, FensterMenue::KeinFenster);
}

qint64 AnzahlFenster()
{
    return static_cast<qint64>(Z().Fenster.size());
}

Nachrichtenempfaenger* Fenster(qint64 position)
{
    if (position < 0 || position >= AnzahlFenster())
        return nullptr;
    return Z().Fenster[position].Fenster;
}

void FensterMenueEnable()
{
    FensterMenue& menue = Menue();
    const qint64 n = AnzahlFenster();
    if (n == 0) {
        menue.SetzeAktiviert(0, false);
        return;
    }
    for (qint64 k = 0; k < n; ++k)
        menue.SetzeAktiviert(k, true);
}

void FensterTitelAendern(qint64 position)
{
    if (Nachrichtenempfaenger* fenster = Fenster(position))
        Menue().SetzeBeschriftung(position, fenster->FensterTitel());
}

void FensterZeigen(qint64 position)
{
    if (Nachrichtenempfaenger* fenster = Fenster(position))
        fenster->FensterNachVorne();
}

void SetzeFensterSchliesser(std::function<void()> schliesser)
{
    Z().Schliesser = std::move(schliesser);
}

void RegistrierteFensterSchliessen()
{
    // A close handler may open further windows; they are closed in the next
    // pass. The number of passes is bounded, so the operation always ends.
    constexpr int hoechstensDurchlaeufe = 8;
    for (int durchlauf = 0; durchlauf < hoechstensDurchlaeufe && !Z().Fenster.empty(); ++durchlauf) {
        for (const Anmeldung& anmeldung : std::vector<Anmeldung>(Z().Fenster)) {
            if (!NochAngemeldet(anmeldung))
                continue;
            // At this point every window has declared its data saved, and the
            // document it shows is gone: a window that still refuses is closed
            // without asking again rather than left on the old document.
            if (!anmeldung.Fenster->FensterSchliessen(false))
                anmeldung.Fenster->FensterSchliessen(true);
            if (NochAngemeldet(anmeldung))
                Abmelden(anmeldung.Fenster);
        }
    }
}

void AlleFensterSchliessen()
{
    const auto schliesser = Z().Schliesser;
    if (schliesser)
        schliesser();
    else
        RegistrierteFensterSchliessen();
}

void SetzeDatenmodul(std::shared_ptr<Datenmodul> datenmodul)
{
    Z().Modul = std::move(datenmodul);
}

bool MessageFensterGesichert()
{
    for (const Anmeldung& anmeldung : Empfaenger()) {
        if (NochAngemeldet(anmeldung) && !anmeldung.Fenster->MFensterGesichert())
            return false;
    }
    return true;
}

void MessageSchliessenAbgebrochen()
{
    for (const Anmeldung& anmeldung : Empfaenger()) {
        if (!NochAngemeldet(anmeldung))
            continue;
        anmeldung.Fenster->VerwerfenZuruecknehmen();
        anmeldung.Fenster->MSchliessenAbgebrochen();
    }
}

bool MessageOrganisationsfensterGeoeffnet()
{
    for (const Anmeldung& anmeldung : Empfaenger()) {
        if (NochAngemeldet(anmeldung) && anmeldung.Fenster->MOrganisationsfensterGeoeffnet())
            return true;
    }
    return false;
}

bool MessageNotenImportMoeglich()
{
    bool moeglich = true;
    for (const Anmeldung& anmeldung : Empfaenger()) {
        if (NochAngemeldet(anmeldung))
            moeglich = anmeldung.Fenster->MNotenImportMoeglich() && moeglich;
    }
    return moeglich;
}

void StundenplanGeaendertZustellen(const std::shared_ptr<Blockung>& blockung, qint64 halbjahr)
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenStundenplanGeaendert(blockung);
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MStundenplanGeaendert(halbjahr); });
}

void MessageNeuesHalbjahr()
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MNeuesHalbjahr(); });
}

void MessageSchuelerGeaendert(qint64 alt, qint64 neu)
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenSchuelerGeaendert(alt, neu);
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MSchuelerGeaendert(alt, neu); });
}

void MessageBlockungGeaendert(const Menge& halbjahre)
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MBlockungGeaendert(halbjahre); });
}

void MessageSchuelerLoeschen(const Menge& schueler)
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenSchuelerLoeschen(schueler);
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MSchuelerLoeschen(schueler); });
}

void MessageErlaubteFaecherGeaendert(const Menge& faecher)
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenErlaubteFaecherGeaendert(faecher);
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MErlaubteFaecherGeaendert(faecher); });
}

void MessageListeFachNoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& note)
{
    AnAlleFenster(
        [&](Nachrichtenempfaenger& fenster) { fenster.MListeFachNoteGeaendert(schueler, fach, halbjahr, note); });
}

void MessageListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe, qint64 kurs)
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenListeSchuelerMengeGeaendert(schueler, teilblockung, kursgruppe, kurs);
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) {
        fenster.MListeSchuelerMengeGeaendert(schueler, teilblockung, kursgruppe, kurs);
    });
}

void MessageDarstellungenGeaendert()
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MDarstellungenGeaendert(); });
}

void MessageListenGeaendert()
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MListenGeaendert(); });
}

void MessageBasisTexteGeaendert()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenBasisTexteGeaendert();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MBasisTexteGeaendert(); });
}

void MessageListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text)
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->ListeSchuelerTextGeaendert(name, schueler, text);
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MListeSchuelerTextGeaendert(name, schueler, text); });
}

void MessageListeBasisDatenGeaendert(qint64 schueler, const QString& feld, const QString& wert)
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MListeBasisdatenGeaendert(schueler, feld, wert); });
}

void MessageListeAbiturdatenGeaendert(qint64 schueler, const QString& feld, const std::shared_ptr<AbiturFach>& fach)
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MListeAbiturdatenGeaendert(schueler, feld, fach); });
}

void MessageGeprueft(const Menge& schueler)
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MGeprueft(schueler); });
}

void MessageZeugnisVorgabenGeaendert()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MZeugnisVorgabenGeaendert(); });
}

void MessageSchuelerAPOGeaendert(const Menge& schueler)
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenSchuelerAPOGeaendert(schueler);
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MSchuelerAPOGeaendert(schueler); });
}

void MessageListeKursFehlGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr,
                                   const std::shared_ptr<Kurs>& kurs)
{
    AnAlleFenster(
        [&](Nachrichtenempfaenger& fenster) { fenster.MListeKursFehlGeaendert(schueler, fach, halbjahr, kurs); });
}

void MessageDefizitAnzeigeGeaendert()
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MDefizitAnzeigeGeaendert(); });
}

void MessageNeueHalbjahrBezeichnung()
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MNeueHalbjahrBezeichnung(); });
}

void MessageFremdsprachenGeaendert(bool geaendert)
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenFremdsprachenGeaendert(geaendert);
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MFremdsprachenGeaendert(geaendert); });
}

void MessageNeueKennungen()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MNeueKennungen(); });
}

void MessageNotenWurdenImportiert(qint64 halbjahr, const Menge& schueler)
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->NotenWurdenImportiert(schueler);
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MNotenWurdenImportiert(halbjahr); });
}

bool MessageNotenImportGeplant()
{
    for (const Anmeldung& anmeldung : Empfaenger()) {
        if (NochAngemeldet(anmeldung) && !anmeldung.Fenster->MNotenImportGeplant())
            return false;
    }
    return true;
}

void MessageAbiturNotenWurdenImportiert()
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MAbiturNotenWurdenImportiert(); });
}

void MessageListeLernleistungGeaendert(qint64 schueler, const QString& text)
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MListeLernleistungGeaendert(schueler, text); });
}

void MessageAPODateiGeaendert()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenAPODateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MAPODateiGeaendert(); });
}

void MessageListeZeugnisDatenGeaendert(qint64 schueler)
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MListeZeugnisdatenGeaendert(schueler); });
}

void MessageLehrerGeaendert(const QString& alt, const QString& neu)
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenLehrergeaendert(alt, neu);
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MLehrergeaendert(alt, neu); });
}

void MessageKurslehrerGeaendert()
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MKurslehrerGeaendert(); });
}

void MessageGlobaleTexteGeaendert()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MGlobaleTexteGeaendert(); });
}

void MessageKlausurplanungGeaendert()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MKlausurplanungGeaendert(); });
}

void MessagePrueffensterGeschlossen()
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MPrueffensterGeschlossen(); });
}

void MessageExportFilterImportiert()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MExportFilterImportiert(); });
}

void MessageStundenzahlGeaendert()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenStundenzahlGeaendert();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MStundenzahlGeaendert(); });
}

void MessageImportFilterImportiert()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MImportFilterImportiert(); });
}

void MessageWDBausteineGeaendert()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MWDBausteineGeaendert(); });
}

void MessageLeistungsAnzeigeGeaendert()
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MLeistungsAnzeigeGeaendert(); });
}

void MessageListeKursInfoGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& text)
{
    AnAlleFenster(
        [&](Nachrichtenempfaenger& fenster) { fenster.MListeKursInfoGeaendert(schueler, fach, halbjahr, text); });
}

void MessageWDBausteineImportiert()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MWDBausteineImportiert(); });
}

void MessageListeZusatznoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& text)
{
    AnAlleFenster(
        [&](Nachrichtenempfaenger& fenster) { fenster.MListeZusatznoteGeaendert(schueler, fach, halbjahr, text); });
}

void MessageErlaubteKurseGeloescht(const Menge& faecher)
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenErlaubteKurseGeloescht(faecher);
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MErlaubteKurseGeloescht(faecher); });
}

void MessageNeuerDateiName()
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MNeuerDateiName(); });
}

void MessagePlanAnders()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenPlanAnders();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MPlanAnders(); });
}

void MessagePlanImport()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenPlanImport();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MPlanImport(); });
}

void MessagePlanVersionenAnders(qint64 halbjahr)
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MPlanVersionenAnders(halbjahr); });
}

void MessageNeueLernabschnitte()
{
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MNeueLernabschnitte(); });
}

void MessageZusatzdatenGeaendert()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenZusatzdatenGeaendert();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MZusatzdatenGeaendert(); });
}

void MessagePortavoAnders()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MPortavoAnders(); });
}

void MessageFehlStundenImportiert()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MFehlStundenImportiert(); });
}

void MessageImportSchuelerID()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->DateiGeaendert();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MImportSchuelerID(); });
}

void MessageSchuelerImportiert(const Menge& schueler)
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenSchuelerImportiert(schueler);
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MSchuelerImportiert(schueler); });
}

void MessageKursgruppenAnAPOAnpassen()
{
    const auto modul = DatenmodulHalten();
    if (modul)
        modul->MDatenKursgruppenAnAPOAnpassen();
    AnAlleFenster([&](Nachrichtenempfaenger& fenster) { fenster.MKursgruppenAnAPOAnpassen(); });
}
} // namespace Nachrichtenzentrum

// The forecast window and the messages about its student: the position
// bookkeeping, the re-copy of its own student, closing when the student
// leaves the list; and the coupled single-student check window on the copy.

#include "ui/forecast/Prognosefenster.h"

#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "ui/core/Bildschirmplatz.h"
#include "ui/forecast/Prognoseposition.h"
#include "ui/student/LaufbahnTafelOeffner.h"

#include <QCheckBox>

namespace
{
// The size the check window opens at.
constexpr qint64 PrueffensterBreite = 421;
constexpr qint64 PrueffensterHoehe = 443;

qint64 GespeicherteVersion(const Schueler& kopie)
{
    return KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->LiefereAPObyID(kopie.internID) : 0;
}
} // namespace

void Prognosefenster::MSchuelerGeaendert(qint64 alt, qint64 neu)
{
    if (alt != zIndex) {
        zIndex = Prognoseposition::NachAenderung(zIndex, alt, neu);
        return;
    }
    // Its own student was stored: the forecast starts again from the stored
    // record. The new clone is complete before it replaces the copy.
    zIndex = neu;
    std::shared_ptr<Schueler> kopie = Kopie(zIndex);
    if (!kopie || !kopie->AktuelleAPO()) {
        Schliessen();
        return;
    }
    KopieSetzen(std::move(kopie));
    PrueffensterNeuerSchueler();
    SeiteZeigen(aktPanel, Anlass::Nachricht);
}

void Prognosefenster::MSchuelerLoeschen(const Menge& schueler)
{
    if (schueler.Enthalten(derSchueler->internID))
        Schliessen();
}

void Prognosefenster::MSchuelerImportiert(const Menge&)
{
    Schliessen();
}

bool Prognosefenster::MNotenImportMoeglich()
{
    // A forecast never holds up an import of grades.
    Schliessen();
    return true;
}

void Prognosefenster::MNeueKennungen()
{
    const auto& liste = KUVRADaten::alleSchueler;
    if (!liste || zIndex < 1 || zIndex > liste->AnzahlSchueler())
        return;
    if (const std::shared_ptr<Schueler> gespeichert = liste->Zeigen(zIndex))
        derSchueler->SchildKennung = gespeichert->SchildKennung;
}

void Prognosefenster::MSchuelerAPOGeaendert(const Menge& schueler)
{
    if (!schueler.Enthalten(derSchueler->internID))
        return;
    const qint64 version = GespeicherteVersion(*derSchueler);
    if (version == derSchueler->Basis->APOVersion)
        return;
    derSchueler->APOaendern(version);
    if (!derSchueler->AktuelleAPO()) {
        Schliessen();
        return;
    }
    SeiteZeigen(aktPanel, Anlass::Nachricht);
}

void Prognosefenster::MAPODateiGeaendert()
{
    const qint64 version = GespeicherteVersion(*derSchueler);
    if (version != derSchueler->Basis->APOVersion)
        derSchueler->APOaendern(version);
    else
        derSchueler->PruefergebnisseLoeschen();
    if (!derSchueler->AktuelleAPO()) {
        Schliessen();
        return;
    }
    LaufbahnTab()->HalbjahreBeschriften();
    ZulassungTab()->HalbjahreBeschriften();
    SeiteZeigen(aktPanel, Anlass::Nachricht);
}

// --- Changes made elsewhere ---

void Prognosefenster::MListeFachNoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr,
                                              const QString& note)
{
    Schueler& s = *derSchueler;
    if (schueler != s.internID)
        return;
    const qint64 zeile = s.Laufbahn->NoteAendern(fach, halbjahr, note);
    s.GeaendertLaufbahn(fach);
    if (zeile < 0)
        return;
    switch (aktPanel) {
    case Laufbahn: zLaufbahn->Neuzeichnen(); break;
    case Zulassung:
    case Abitur: SeiteZeigen(aktPanel, Anlass::NeueKopie); break;
    case Pruefen:
        SeiteZeigen(aktPanel, Anlass::Umschalten);
        PrueffensterAktualisieren();
        break;
    default: break;
    }
}

void Prognosefenster::MDarstellungenGeaendert()
{
    if (LaufbahnTafel* tafel = Tafel(aktPanel))
        tafel->Neuzeichnen();
}

void Prognosefenster::MErlaubteFaecherGeaendert(const Menge& faecher)
{
    derSchueler->MErlaubteFaecherGeaendert(faecher);
    SeiteZeigen(aktPanel, Anlass::Umschalten);
    if (aktPanel == Pruefen)
        PrueffensterAktualisieren();
}

void Prognosefenster::MDefizitAnzeigeGeaendert()
{
    if (LaufbahnTafel* tafel = Tafel(aktPanel))
        tafel->Neuzeichnen();
    else if (aktPanel == Abitur)
        UpdateAbiturDaten();
}

void Prognosefenster::MNeueHalbjahrBezeichnung()
{
    zLaufbahn->HalbjahreBeschriften();
    zZulassung->HalbjahreBeschriften();
}

void Prognosefenster::MFremdsprachenGeaendert(bool geaendert)
{
    if (!geaendert)
        return;
    derSchueler->MFremdsprachenGeaendert();
    // The lists chosen on "Prüfen" are checked again at once.
    if (aktPanel == Pruefen)
        zPruefen->AuswahlPruefen();
}

void Prognosefenster::MStundenzahlGeaendert()
{
    derSchueler->MStundenzahlGeaendert();
    PrueffensterAktualisieren();
    if (aktPanel == Laufbahn) {
        derSchueler->BerechneStundenStatistik();
        zLaufbahn->ZeigeStundenStatistik();
    } else if (aktPanel == Pruefen) {
        SeiteZeigen(aktPanel, Anlass::Umschalten);
    }
}

void Prognosefenster::MErlaubteKurseGeloescht(const Menge& faecher)
{
    derSchueler->MErlaubteKurseGeloescht(faecher);
    SeiteZeigen(aktPanel, Anlass::Umschalten);
    PrueffensterAktualisieren();
}

void Prognosefenster::MListeAbiturdatenGeaendert(qint64 schueler, const QString& feld,
                                                 const std::shared_ptr<AbiturFach>& fach)
{
    // The grade reaches the copy only where the copy has the same subject
    // in that place.
    if (schueler != derSchueler->internID || !derSchueler->MListeAbiturdatenGeaendert(feld, fach))
        return;
    PrueffensterAktualisieren();
    if (aktPanel == Abitur || aktPanel == Pruefen)
        SeiteZeigen(aktPanel, Anlass::NeueKopie);
}

void Prognosefenster::MListeLernleistungGeaendert(qint64 schueler, const QString& text)
{
    Schueler& s = *derSchueler;
    if (schueler != s.internID)
        return;
    s.Abitur->NoteLernleistung = text;
    s.GeaendertAbitur();
    PrueffensterAktualisieren();
    if (aktPanel == Abitur || aktPanel == Pruefen)
        SeiteZeigen(aktPanel, Anlass::NeueKopie);
}

// --- The coupled check window ---

void Prognosefenster::BevelPrueffenster_Pressed(bool gedrueckt)
{
    if (!gedrueckt) {
        PrueffensterSchliessen();
        return;
    }
    const Schueler& s = *derSchueler;
    if (zPrueffenster || !s.Basis->GeprueftMenge || s.Basis->GeprueftMenge->Leer()) {
        // Nothing checked yet: the button springs back, nothing opens.
        PruefenTab()->PrueffensterZustand(!zPrueffenster.isNull());
        return;
    }
    // Beside the forecast window on the side the screen has room on.
    const QRect platz = Bildschirmplatz::Daneben(*this, QSize(PrueffensterBreite, PrueffensterHoehe));
    zPrueffenster = new PruefFensterEinzel(derSchueler, platz.x(), platz.y(), platz.width(), platz.height(),
                                           PruefenTab()->CheckBoxMitWarnung()->isChecked());
    PruefenTab()->PrueffensterZustand(true);
}

void Prognosefenster::PrueffensterAnpassen()
{
    const Schueler& s = *derSchueler;
    if (!zPrueffenster || zPrueffenster->Geschlossen() || !s.Basis->GeprueftMenge || s.Basis->GeprueftMenge->Leer())
        return;
    zPrueffenster->Anpassen(*s.Basis->GeprueftMenge->Clone(), PruefenTab()->CheckBoxMitWarnung()->isChecked());
}

void Prognosefenster::PrueffensterAktualisieren()
{
    if (zPrueffenster && !zPrueffenster->Geschlossen())
        zPrueffenster->Pruefen();
}

void Prognosefenster::PrueffensterNeuerSchueler()
{
    // The check window holds the copy itself: it follows every new copy, so
    // it never checks one the window dropped.
    if (!zPrueffenster || zPrueffenster->Geschlossen())
        return;
    zPrueffenster->NeuerSchueler(derSchueler);
    zPrueffenster->Pruefen();
}

void Prognosefenster::PrueffensterSchliessen()
{
    if (zPrueffenster && !zPrueffenster->Geschlossen())
        zPrueffenster->close();
    zPrueffenster = nullptr;
    PruefenTab()->PrueffensterZustand(false);
}

void Prognosefenster::MPrueffensterGeschlossen()
{
    // Every window hears of every check window closing; only the owner of
    // the one that closed forgets it.
    if (zPrueffenster && zPrueffenster->Geschlossen()) {
        zPrueffenster = nullptr;
        PruefenTab()->PrueffensterZustand(false);
    }
}

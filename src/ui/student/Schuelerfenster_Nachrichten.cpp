// The student window's answers to the document's messages. A change of its
// student that reaches the window from elsewhere (a list, an import, the
// document adapting every record) takes one path, VonAussen: the copy takes
// what was stored in the fields the window left alone, keeps the window's
// own edits, and counts nothing of it as the window's edit. Only the tab
// shown is rebuilt; the other tabs show the new state when they are next
// selected.

#include "ui/student/Schuelerfenster.h"

#include "blocking/Blockungen.h"
#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "ui/student/DatenSeite.h"
#include "ui/student/PruefenSeite.h"
#include "ui/student/ZeugnisSeite.h"

#include <QLineEdit>
#include <QTabWidget>

namespace
{
using S = SchuelerfensterSteuerung;
} // namespace

void Schuelerfenster::VonAussen(const std::function<void(Schueler&)>& anpassen, const std::function<void()>& zeigen,
                                Klausurplaene plaene)
{
    const qint64 t = zSteuerung->aktPanel;
    // Pending input of the tab shown is the window's own edit: it goes into
    // the copy first. A date typed on the personal-data tab and not left
    // stays pending in its field.
    if (SchuelerSeite* seite = Seite(t); seite && t != S::Daten)
        seite->Uebernehmen();
    const QList<QLineEdit*> offen = zDaten->OffeneEingaben();
    Schueler& s = *zSteuerung->derSchueler;
    const qint64 version = s.Basis->APOVersion;
    const Schuelerabgleich::Nachgezogen n = zSteuerung->Nachziehen(anpassen);
    // Showing the copy again is nobody's edit either.
    const Schueler::Aenderungsstand stand = s.Aenderungen();
    if (s.Basis->APOVersion != version) {
        // The check window's lists and the exam writers were found in the
        // old version.
        PrueffensterSchliessen();
        KlausurplanungenErneuern();
    } else if (n.Laufbahn || plaene == Klausurplaene::Erneuern) {
        KlausurplanungenErneuern();
    }
    InitLaeuft = true;
    zDaten->Auffrischen(offen);
    InitLaeuft = false;
    TitelAendern();
    if (zeigen)
        zeigen();
    else
        GezeigteSeiteAuffrischen();
    PrueffensterAktualisieren();
    s.AenderungenSetzen(stand);
    ToolSichernAnpassen();
}

void Schuelerfenster::GezeigteSeiteAuffrischen()
{
    // The personal data are shown again by VonAussen itself.
    if (zSteuerung->aktPanel != S::Daten)
        SeiteZeigen(zSteuerung->aktPanel);
}

bool Schuelerfenster::Betrifft(qint64 schueler) const
{
    // A new student is none of the stored ones, whatever number it carries.
    return !zSteuerung->IstNeu() && schueler == zSteuerung->derSchueler->internID;
}

void Schuelerfenster::MNeuesHalbjahr()
{
    const qint64 t = zSteuerung->aktPanel;
    if (t == S::Plan) {
        if (KUVRADaten::alleBlockungen && KUVRADaten::alleBlockungen->Aktuell())
            SeiteZeigen(t);
        else
            zPanel->setCurrentIndex(S::Laufbahn);
    } else if (t == S::Zeugnis) {
        SeiteZeigen(t);
        if (auto* zeugnis = qobject_cast<ZeugnisSeite*>(Seite(S::Zeugnis)))
            zeugnis->AktuellesHalbjahrWaehlen();
    }
}

void Schuelerfenster::MBlockungGeaendert(const Menge& halbjahre)
{
    KlausurplanungenErneuern();
    const qint64 t = zSteuerung->aktPanel;
    if ((t == S::Plan && halbjahre.Enthalten(KUVRADaten::AktuellesHalbjahr())) || t == S::Klausur)
        SeiteZeigen(t);
}

void Schuelerfenster::MErlaubteFaecherGeaendert(const Menge& halbjahre)
{
    VonAussen([&halbjahre](Schueler& s) { s.MErlaubteFaecherGeaendert(halbjahre); }, {}, Klausurplaene::Erneuern);
}

void Schuelerfenster::MListeFachNoteGeaendert(qint64 schueler, const QString&, qint64, const QString&)
{
    if (Betrifft(schueler))
        VonAussen();
}

void Schuelerfenster::MListeBasisdatenGeaendert(qint64 schueler, const QString&, const QString&)
{
    if (Betrifft(schueler))
        VonAussen();
}

void Schuelerfenster::MSchuelerAPOGeaendert(const Menge& schueler)
{
    if (!zSteuerung->IstNeu() && schueler.Enthalten(zSteuerung->derSchueler->internID))
        VonAussen();
}

void Schuelerfenster::MFremdsprachenGeaendert(bool geaendert)
{
    if (!geaendert)
        return;
    VonAussen([](Schueler& s) { s.MFremdsprachenGeaendert(); }, [this] {
        auto* pruefen = qobject_cast<PruefenSeite*>(Seite(S::Pruefen));
        if (zSteuerung->aktPanel == S::Pruefen && pruefen) {
            // The lists chosen on the tab are checked again at once.
            pruefen->AuswahlPruefen();
            pruefen->UpdatePruefErgebnisse();
        } else {
            GezeigteSeiteAuffrischen();
        }
    });
}

void Schuelerfenster::MNeueKennungen()
{
    if (zSteuerung->zIndex != 0) {
        VonAussen();
        return;
    }
    // A new student is in no list that was given identifiers.
    zSteuerung->derSchueler->SchildKennung.clear();
    InitLaeuft = true;
    zDaten->EditKennung()->clear();
    InitLaeuft = false;
}

bool Schuelerfenster::MNotenImportGeplant()
{
    // The import begins only once every student window has closed: one that
    // stays open with its edits stops it.
    if (!VorDemSchliessen(S::Schliessanlass::NotenImport))
        return false;
    OhneFrageSchliessen();
    return true;
}

void Schuelerfenster::MListeLernleistungGeaendert(qint64 schueler, const QString&)
{
    if (Betrifft(schueler))
        VonAussen();
}

void Schuelerfenster::MAPODateiGeaendert()
{
    // The check window's lists were built from the old rule file.
    PrueffensterSchliessen();
    const auto gespeichert = zSteuerung->Gespeicherter();
    // A new student has no stored version to take over; it keeps its own.
    const qint64 version = gespeichert ? gespeichert->Basis->APOVersion : -1;
    VonAussen(
        [version](Schueler& s) {
            if (version >= 0 && s.Basis->APOVersion != version)
                s.APOaendern(version);
            else
                s.PruefergebnisseLoeschen();
        },
        {}, Klausurplaene::Erneuern);
}

void Schuelerfenster::MListeZeugnisdatenGeaendert(qint64 schueler)
{
    if (Betrifft(schueler))
        VonAussen();
}

void Schuelerfenster::MStundenzahlGeaendert()
{
    VonAussen([](Schueler& s) { s.MStundenzahlGeaendert(); });
}

bool Schuelerfenster::MNotenImportMoeglich()
{
    if (zSteuerung->UngesicherteAenderungen())
        return false;
    OhneFrageSchliessen();
    return true;
}

void Schuelerfenster::MErlaubteKurseGeloescht(const Menge& faecher)
{
    VonAussen([&faecher](Schueler& s) { s.MErlaubteKurseGeloescht(faecher); }, {}, Klausurplaene::Erneuern);
}

void Schuelerfenster::MImportSchuelerID()
{
    VonAussen();
}

void Schuelerfenster::MSchuelerImportiert(const Menge&)
{
    // The import is over and cannot be stopped: a window that stays open
    // goes on beside what it stored.
    SchliessenOderBleiben(S::Schliessanlass::SchuelerImportiert);
}

// The student window's answers to the document's messages: changes made
// elsewhere are merged into the working copy through the student record's
// own reactions, everything else of the copy (unsaved edits included) stays,
// and only the tab shown is rebuilt; the other tabs show the new state when
// they are next selected.

#include "ui/student/Schuelerfenster.h"

#include "blocking/Blockungen.h"
#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "ui/student/DatenSeite.h"
#include "ui/student/PruefenSeite.h"
#include "ui/student/ZeugnisSeite.h"

#include <QLineEdit>
#include <QTabWidget>

namespace
{
using S = SchuelerfensterSteuerung;

// The stored student with the internal number; nullptr when the list has none.
std::shared_ptr<Schueler> Gespeichert(qint64 id)
{
    return KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->ZeigenbyID(id) : nullptr;
}

bool Zeigt(qint64 seite, std::initializer_list<qint64> seiten)
{
    for (qint64 s : seiten)
        if (s == seite)
            return true;
    return false;
}
} // namespace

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
    zSteuerung->derSchueler->MErlaubteFaecherGeaendert(halbjahre);
    zSteuerung->BasisAngleichen();
    KlausurplanungenErneuern();
    PrueffensterAktualisieren();
    ToolSichernAnpassen();
    const qint64 t = zSteuerung->aktPanel;
    if (KursdatenSeite(t))
        SeiteZeigen(t);
}

bool Schuelerfenster::KursdatenSeite(qint64 t) const
{
    return !Zeigt(t, {S::Daten, S::Kurse, S::Texte, S::Zeugnis});
}

void Schuelerfenster::MListeFachNoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr,
                                              const QString& note)
{
    Schueler& s = *zSteuerung->derSchueler;
    if (schueler != s.internID)
        return;
    const qint64 zeile = s.Laufbahn->NoteAendern(fach, halbjahr, note);
    s.GeaendertLaufbahn(fach);
    zSteuerung->BasisAngleichen();
    PrueffensterAktualisieren();
    ToolSichernAnpassen();
    const qint64 t = zSteuerung->aktPanel;
    if (zeile < 0 && t == S::Laufbahn)
        return;
    if (Zeigt(t, {S::Laufbahn, S::Zulassung, S::Abitur, S::Pruefen, S::Sprachen}))
        SeiteZeigen(t);
}

void Schuelerfenster::MListeBasisdatenGeaendert(qint64 schueler, const QString& feld, const QString& wert)
{
    Schueler& s = *zSteuerung->derSchueler;
    if (schueler != s.internID)
        return;
    s.MListeBasisDatenGeaendert(feld, wert);
    // The fields of these names store their new text again when they show
    // it, which marks the base data changed; the two dates do not.
    static const QStringList markiert {QStringLiteral("Notizen"),    QStringLiteral("Postleitzahl"),
                                       QStringLiteral("Ort"),        QStringLiteral("Straße"),
                                       QStringLiteral("Geburtsort"), QStringLiteral("Konfession")};
    if (markiert.contains(feld))
        s.GeaendertBasis();
    zSteuerung->BasisAngleichen();
    zDaten->BasisfeldZeigen(feld);
    ToolSichernAnpassen();
    if (zSteuerung->aktPanel == S::Fehlstd && feld.startsWith(QLatin1String("Manuell")))
        SeiteZeigen(S::Fehlstd);
}

void Schuelerfenster::MSchuelerAPOGeaendert(const Menge& schueler)
{
    Schueler& s = *zSteuerung->derSchueler;
    if (!schueler.Enthalten(s.internID))
        return;
    const auto gespeichert = Gespeichert(s.internID);
    if (!gespeichert || gespeichert->Basis->APOVersion == s.Basis->APOVersion)
        return;
    s.APOaendern(gespeichert->Basis->APOVersion);
    zSteuerung->BasisAngleichen();
    KlausurplanungenErneuern();
    // The check window's lists were built in the old version.
    PrueffensterSchliessen();
    SeiteZeigen(zSteuerung->aktPanel);
}

void Schuelerfenster::MFremdsprachenGeaendert(bool geaendert)
{
    if (!geaendert)
        return;
    zSteuerung->derSchueler->MFremdsprachenGeaendert();
    zSteuerung->BasisAngleichen();
    PrueffensterAktualisieren();
    ToolSichernAnpassen();
    auto* pruefen = qobject_cast<PruefenSeite*>(Seite(S::Pruefen));
    if (zSteuerung->aktPanel == S::Pruefen && pruefen) {
        // The lists chosen on the tab are checked again at once.
        pruefen->AuswahlPruefen();
        pruefen->UpdatePruefErgebnisse();
    } else if (zSteuerung->aktPanel == S::Sprachen) {
        SeiteZeigen(zSteuerung->aktPanel);
    }
}

void Schuelerfenster::MNeueKennungen()
{
    const qint64 p = zSteuerung->zIndex;
    const bool gelistet = p >= 1 && p <= KUVRADaten::alleSchueler->AnzahlSchueler();
    zSteuerung->derSchueler->SchildKennung = gelistet ? KUVRADaten::alleSchueler->Zeigen(p)->SchildKennung : QString();
    zSteuerung->BasisAngleichen();
    InitLaeuft = true;
    zDaten->EditKennung()->setText(zSteuerung->derSchueler->SchildKennung);
    InitLaeuft = false;
}

void Schuelerfenster::MNotenImportGeplant()
{
    VorDemSchliessen();
    OhneFrageSchliessen();
}

void Schuelerfenster::MListeLernleistungGeaendert(qint64 schueler, const QString& text)
{
    Schueler& s = *zSteuerung->derSchueler;
    if (schueler != s.internID)
        return;
    s.Abitur->NoteLernleistung = text;
    s.GeaendertAbitur();
    zSteuerung->BasisAngleichen();
    PrueffensterAktualisieren();
    ToolSichernAnpassen();
    if (Zeigt(zSteuerung->aktPanel, {S::Abitur, S::Pruefen}))
        SeiteZeigen(zSteuerung->aktPanel);
}

void Schuelerfenster::MAPODateiGeaendert()
{
    Schueler& s = *zSteuerung->derSchueler;
    const auto gespeichert = Gespeichert(s.internID);
    // A new student has no stored version to take over; it keeps its own.
    if (gespeichert && gespeichert->Basis->APOVersion != s.Basis->APOVersion)
        s.APOaendern(gespeichert->Basis->APOVersion);
    else
        s.PruefergebnisseLoeschen();
    zSteuerung->BasisAngleichen();
    KlausurplanungenErneuern();
    // The check window's lists were built from the old rule file.
    PrueffensterSchliessen();
    ToolSichernAnpassen();
    SeiteZeigen(zSteuerung->aktPanel);
}

void Schuelerfenster::MListeZeugnisdatenGeaendert(qint64 schueler)
{
    Schueler& s = *zSteuerung->derSchueler;
    if (schueler != s.internID)
        return;
    s.MListeZeugnisdatenGeaendert(schueler);
    zSteuerung->BasisAngleichen();
    if (zSteuerung->aktPanel == S::Zeugnis)
        SeiteZeigen(S::Zeugnis);
}

void Schuelerfenster::MStundenzahlGeaendert()
{
    zSteuerung->derSchueler->MStundenzahlGeaendert();
    PrueffensterAktualisieren();
    if (Zeigt(zSteuerung->aktPanel, {S::Laufbahn, S::Zulassung, S::Pruefen}))
        SeiteZeigen(zSteuerung->aktPanel);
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
    zSteuerung->derSchueler->MErlaubteKurseGeloescht(faecher);
    zSteuerung->BasisAngleichen();
    KlausurplanungenErneuern();
    PrueffensterAktualisieren();
    if (KursdatenSeite(zSteuerung->aktPanel))
        SeiteZeigen(zSteuerung->aktPanel);
}

void Schuelerfenster::MImportSchuelerID()
{
    Schueler& s = *zSteuerung->derSchueler;
    if (const auto gespeichert = Gespeichert(s.internID))
        s.BID = gespeichert->BID;
    zSteuerung->BasisAngleichen();
}

void Schuelerfenster::MSchuelerImportiert(const Menge&)
{
    VorDemSchliessen();
    OhneFrageSchliessen();
}

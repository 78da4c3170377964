#include "ui/forms/Formularfenster.h"

#include "core/Dialoge.h"
#include "core/MengenOperationen.h"
#include "document/KUVRADaten.h"
#include "forms/Formular.h"
#include "rules/APODatei.h"
#include "settings/Textdaten.h"
#include "settings/WennDannDaten.h"
#include "ui/controls/AuswahlListbox.h"
#include "ui/forms/Eigenschaftsliste.h"

// The window's answers to changes made elsewhere that concern the content
// tree, the property panels fed by the rule file, and browse mode, where the
// page shows the chosen students' data.

void Formularfenster::MErlaubteFaecherGeaendert(const Menge&)
{
    Browseauffrischen();
}

void Formularfenster::MFremdsprachenGeaendert(bool geaendert)
{
    if (geaendert)
        Browseauffrischen();
}

void Formularfenster::MKurslehrerGeaendert()
{
    Browseauffrischen();
}

void Formularfenster::MLehrergeaendert(const QString&, const QString&)
{
    Browseauffrischen();
}

void Formularfenster::MSchuelerAPOGeaendert(const Menge&)
{
    Browseauffrischen();
}

void Formularfenster::MNeuesHalbjahr()
{
    Browseauffrischen();
}

void Formularfenster::MZeugnisVorgabenGeaendert()
{
    Browseauffrischen();
}

void Formularfenster::MListeKursFehlGeaendert(qint64, const QString&, qint64, const std::shared_ptr<Kurs>&)
{
    Browseauffrischen();
}

void Formularfenster::MListeLernleistungGeaendert(qint64, const QString&)
{
    Browseauffrischen();
}

void Formularfenster::MNeueKennungen()
{
    Browseauffrischen();
}

void Formularfenster::MListeKursInfoGeaendert(qint64, const QString&, qint64, const QString&)
{
    Browseauffrischen();
}

void Formularfenster::MListeZusatznoteGeaendert(qint64, const QString&, qint64, const QString&)
{
    Browseauffrischen();
}

void Formularfenster::MErlaubteKurseGeloescht(const Menge&)
{
    Browseauffrischen();
}

void Formularfenster::MFehlStundenImportiert()
{
    Browseauffrischen();
}

void Formularfenster::MGlobaleTexteGeaendert()
{
    // An open text goes back into its object first, so the removal below
    // reaches it too.
    TextfeldSchliessen();
    GlobalBauSteineEintragen();
    InhalteKorrigieren(7);
    // Placeholders of global modules the document no longer holds are
    // removed from the form, without a message.
    zFormular->GlobalBausteineSuchen();
    QStringList namen;
    if (const std::shared_ptr<Textdaten>& benutzt = zFormular->GlobalbausteineZeigen()) {
        for (qint64 i = 0; i <= benutzt->MaxBausteine(); ++i)
            namen << benutzt->Bezeichnung(i);
    }
    for (const QString& name : namen) {
        if (!KUVRADaten::Globaltexte || KUVRADaten::Globaltexte->ZeigeIndexZurBezeichnung(name) < 0)
            zFormular->GlobalbausteinLoeschen(name);
    }
    UpdateZeichenebene(true, true);
}

void Formularfenster::MWDBausteineGeaendert()
{
    // An open text goes back into its object first, so the removal below
    // reaches it too.
    TextfeldSchliessen();
    WennBausteineEintragen();
    InhalteKorrigieren(28);
    WennBausteineEintragenLaufbahn();
    InhalteKorrigieren(29);
    // A renamed module counts as removed: the form's placeholders carry the
    // old name.
    zFormular->WennDannBausteineSuchen();
    QStringList namen;
    if (const std::shared_ptr<WennDannDaten>& benutzt = zFormular->WennDannBausteineZeigen()) {
        for (qint64 i = 0; i <= benutzt->MaxBausteine(); ++i)
            namen << benutzt->Bezeichnung(i);
    }
    qint64 entfernt = 0;
    for (const QString& name : namen) {
        if (!KUVRADaten::WDBausteine || KUVRADaten::WDBausteine->ZeigeIndexZurBezeichnung(name) < 0) {
            zFormular->WennDannBausteinLoeschen(name);
            ++entfernt;
        }
    }
    if (entfernt == 1)
        Dialoge::Meldung(QStringLiteral("Ein bedingter Bausteine wurde aus dem Formular gelöscht, weil seine "
                                        "Bezeichung geändert oder er ganz gelöscht wurde."));
    else if (entfernt > 1)
        Dialoge::Meldung(QStringLiteral("Bedingte Bausteine wurden aus dem Formular gelöscht, weil deren "
                                        "Bezeichung geändert oder sie ganz gelöscht wurden."));
    UpdateZeichenebene(true, true);
}

void Formularfenster::MWDBausteineImportiert()
{
    WennBausteineEintragen();
    InhalteKorrigieren(28);
    WennBausteineEintragenLaufbahn();
    InhalteKorrigieren(29);
}

void Formularfenster::MAPODateiGeaendert()
{
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    zAktuelleAPO = apo && !apo->APO.empty() ? apo->APO.front() : nullptr;
    InhaltslistenErzeugen();
    InhalteInit();
    // The subject and grade lists offer the new file's subjects and grades.
    ListBoxFaecher->hide();
    ListboxNoten->hide();
    if (apo) {
        ListBoxFaecher->FaecherEintragen(*apo->AlleFaecher);
        ListboxNoten->NotenEintragen();
    }
    ListeAussehenErzeugen();
    EigenschaftenInit();
    Browseauffrischen();
}

void Formularfenster::MNeueHalbjahrBezeichnung()
{
    // The selector rows show the new abbreviations.
    InhaltslistenErzeugen();
    InhalteInit();
    HalbjahreErzeugen();
    EigenschaftenInit();
    Browseauffrischen();
}

void Formularfenster::MSchuelerImportiert(const Menge&)
{
    // The chosen students that still exist stay chosen; imported ones are
    // not added.
    if (KUVRADaten::alleSchueler)
        DruckSchueler = MengenOperationen::Durchschnitt(*KUVRADaten::alleSchueler->Schuelermenge(), *DruckSchueler);
    SchuelerzahlZeigen();
    ListeSchuelerErzeugen();
    Browseauffrischen();
}

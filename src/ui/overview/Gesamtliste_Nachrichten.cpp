// The overall list's message handlers: each refreshes single rows or enters
// the refresh cycle at the step its change needs.

#include "ui/overview/Gesamtliste.h"

#include "blocking/Blockungen.h"
#include "core/Menge.h"
#include "core/MengenOperationen.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "ui/core/ListenModell.h"

#include <QScrollBar>

void Gesamtliste::ZeileAktualisieren(qint64 position, bool zeichnen)
{
    if (position < 1 || position > zInhalt.Zeilenzahl())
        return;
    zInhalt.DatenArray[static_cast<size_t>(position - 1)] = zInhalt.Zeilendaten(position);
    if (zeichnen)
        ZeileNeuZeichnen(position - 1);
}

void Gesamtliste::ZeilenNeuAufbauen(const QList<qint64>& positionen)
{
    const QString breiten = zInhalt.Spaltenbreiten;
    for (qint64 p : positionen)
        ZeileAktualisieren(p, false);
    // The block view keeps its own copies of the unplaced subjects, taken
    // from the rows: they are taken anew, or they would show the old data.
    ErmittleBlockungsdaten();
    // A row that now needs another column or a wider one lays the lists out
    // anew (the focus stays where it is); otherwise only its rows are painted
    // again. The selection stays unless the number of columns changed.
    zInhalt.FensterEinrichten();
    if (zInhalt.Spaltenbreiten != breiten) {
        FensterEinrichten();
        ZeichneUeberschrift();
        Rollen(zScrollBarX->value());
        AllesNeuZeichnen();
        return;
    }
    for (qint64 p : positionen)
        ZeileNeuZeichnen(p - 1);
}

void Gesamtliste::MSchuelerGeaendert(qint64 alt, qint64 neu)
{
    const qint64 anzahl = KUVRADaten::alleSchueler->AnzahlSchueler();
    if (neu < 1 || neu > anzahl)
        return;
    if (alt == neu && alt <= zInhalt.Zeilenzahl()) {
        ZeilenNeuAufbauen({neu});
        return;
    }
    auto eintrag = zInhalt.Zeilendaten(neu);
    if (alt > 0 && alt <= zInhalt.Zeilenzahl())
        zInhalt.DatenArray.erase(zInhalt.DatenArray.begin() + (alt - 1));
    const qint64 stelle = std::min(neu - 1, zInhalt.Zeilenzahl());
    zInhalt.DatenArray.insert(zInhalt.DatenArray.begin() + stelle, eintrag);
    if (zInhalt.Zeilenzahl() != anzahl) {
        // Out of step with the student list (a message missed): rebuild.
        DatenHolen();
        alt = 0;
    }
    ErmittleBlockungsdaten();
    FensterEinrichten();
    if (alt != 0)
        AllesNeuZeichnen();
    else
        UpdateFenster();
}

void Gesamtliste::MBlockungGeaendert(const Menge&)
{
    // Without a current blocking the check switches the organisation data off
    // (and says so); the blocking data are fetched anew in either case, so
    // that no blocking the document no longer holds stays referenced.
    zInhalt.Einstellung.OrgadatenMoeglich(
        [](qint64 h) { return KUVRADaten::alleBlockungen && KUVRADaten::alleBlockungen->AktuellVorhanden(h); });
    ErmittleBlockungsdaten();
    FensterEinrichten();
    UpdateFenster();
}

void Gesamtliste::MSchuelerLoeschen(const Menge&)
{
    if (zNachrichtUebergehen) {
        zNachrichtUebergehen = false;
        return;
    }
    bSchuelerLoeschen = true;
    DatenHolen();
    ErmittleBlockungsdaten();
    FensterEinrichten();
    UpdateFenster();
    bSchuelerLoeschen = false;
}

void Gesamtliste::MErlaubteFaecherGeaendert(const Menge& halbjahre)
{
    if (MengenOperationen::Durchschnitt(*zInhalt.Einstellung.Halbjahre, halbjahre)->Leer())
        return;
    DatenHolen();
    ErmittleBlockungsdaten();
    FensterEinrichten();
    AllesNeuZeichnen();
}

void Gesamtliste::MListeFachNoteGeaendert(qint64 schueler, const QString&, qint64, const QString&)
{
    const qint64 p = KUVRADaten::alleSchueler->LiefereNummerbyID(schueler);
    if (p > 0)
        ZeilenNeuAufbauen({p});
    else
        AllesNeuZeichnen();
}

void Gesamtliste::MListeSchuelerMengeGeaendert(const Menge&, qint64, qint64, qint64)
{
    ErmittleBlockungsdaten();
    FensterEinrichten();
    UpdateFenster();
}

void Gesamtliste::MDarstellungenGeaendert()
{
    AllesNeuZeichnen();
}

void Gesamtliste::MGeprueft(const Menge& schueler)
{
    // The check marks the courses: the rows are built anew from the students.
    QList<qint64> positionen;
    for (qint64 i = 1; i <= schueler.Anzahl(); ++i)
        if (const qint64 p = KUVRADaten::alleSchueler->LiefereNummerbyID(schueler.Element(i).toLongLong()); p > 0)
            positionen.append(p);
    if (!positionen.isEmpty())
        ZeilenNeuAufbauen(positionen);
}

void Gesamtliste::MSchuelerAPOGeaendert(const Menge& schueler)
{
    for (qint64 i = 1; i <= schueler.Anzahl(); ++i)
        ZeileAktualisieren(KUVRADaten::alleSchueler->LiefereNummerbyID(schueler.Element(i).toLongLong()), false);
    ErmittleBlockungsdaten();
    FensterEinrichten();
    UpdateFenster();
}

void Gesamtliste::MDefizitAnzeigeGeaendert()
{
    AllesNeuZeichnen();
}

void Gesamtliste::MNeueHalbjahrBezeichnung()
{
    if (zInhalt.Einstellung.Halbjahre->Anzahl() > 1)
        AllesNeuZeichnen();
    TitelEintragen();
}

void Gesamtliste::MNotenWurdenImportiert(qint64 halbjahr)
{
    if (!zInhalt.Einstellung.Halbjahre->Enthalten(halbjahr) || !zInhalt.Einstellung.MitLeistung)
        return;
    DatenHolen();
    ErmittleBlockungsdaten();
    FensterEinrichten();
    UpdateFenster();
}

void Gesamtliste::MAPODateiGeaendert()
{
    DatenHolen();
    ErmittleBlockungsdaten();
    FensterEinrichten();
    UpdateFenster();
}

void Gesamtliste::MStundenplanGeaendert(qint64 halbjahr)
{
    if (halbjahr == zInhalt.Einstellung.BlockHalbjahr)
        zInhalt.zBlockung = KUVRADaten::alleBlockungen->AktuelleBlockung(halbjahr);
}

void Gesamtliste::MErlaubteKurseGeloescht(const Menge&)
{
    DatenHolen();
    ErmittleBlockungsdaten();
    FensterEinrichten();
    AllesNeuZeichnen();
}

void Gesamtliste::MNeuerDateiName()
{
    TitelEintragen();
    Nachrichtenzentrum::FensterTitelAendern(FensterIndex);
}

void Gesamtliste::MSchuelerImportiert(const Menge&)
{
    DatenHolen();
    ErmittleBlockungsdaten();
    FensterEinrichten();
    UpdateFenster();
}

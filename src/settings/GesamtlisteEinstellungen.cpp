#include "settings/GesamtlisteEinstellungen.h"

#include "core/Datenstrom.h"
#include "core/Dialoge.h"
#include "core/Dokumentformat.h"

GesamtlisteEinstellungen::GesamtlisteEinstellungen(qint64 aktuellesHalbjahr)
    : Halbjahre(std::make_shared<Menge>())
    , BlockHalbjahr(aktuellesHalbjahr)
{
    Halbjahre->Einfuegen(BlockHalbjahr);
}

GesamtlisteEinstellungen::GesamtlisteEinstellungen(Datenstrom& strom, qint64 version, qint64 aktuellesHalbjahr,
                                                   const std::function<bool(qint64)>& aktuelleBlockungVorhanden)
    : Halbjahre(std::make_shared<Menge>(strom, version))
    , Schriftgroesse(0)
    , SchriftArt()
{
    NachBloecken = strom.LeseBool();
    MitLeistung = strom.LeseBool();
    MitMarkierungen = strom.LeseBool();
    MitKursnummernLeistung = strom.LeseBool();
    MitKursnummern = strom.LeseBool();
    MitBlocknummern = strom.LeseBool();
    if (version >= 1 && version <= 12) {
        SchriftArt = QStringLiteral("Arial");
        Schriftgroesse = strom.LeseInt16();
        MitNoten = strom.LeseBool();
    } else if (version == 13) {
        SchriftArt = strom.LesePString();
        Schriftgroesse = strom.LeseInt16();
        MitNoten = strom.LeseBool();
    } else if (version >= 14 && version <= Dokumentformat::Neueste) {
        SchriftArt = strom.LesePString();
        Schriftgroesse = strom.LeseInt16();
        MitNoten = strom.LeseBool();
        horizontal = strom.LeseBool();
        vertikal = strom.LeseBool();
    }
    if (version >= 1 && version <= Dokumentformat::Neueste && Schriftgroesse == 0)
        Schriftgroesse = 11;

    const qint64 aktuell = aktuellesHalbjahr;
    if (Halbjahre->Leer()) {
        Halbjahre->Einfuegen(aktuell);
        BlockHalbjahr = aktuell;
    } else {
        BlockHalbjahr = Halbjahre->Element(1).toLongLong();
        if (Halbjahre->Anzahl() > 1 && (MitBlocknummern || MitKursnummern || NachBloecken)) {
            Halbjahre->Leeren();
            Halbjahre->Einfuegen(BlockHalbjahr);
        }
    }
    // Organisation data need a current blocking of that half-year.
    if (!aktuelleBlockungVorhanden || !aktuelleBlockungVorhanden(BlockHalbjahr)) {
        NachBloecken = false;
        MitKursnummern = false;
        MitBlocknummern = false;
    }
}

bool GesamtlisteEinstellungen::Speichern(Datenstrom& strom) const
{
    const Menge leer;
    return (Halbjahre ? *Halbjahre : leer).Speichern(strom) && strom.SchreibeBool(NachBloecken) &&
        strom.SchreibeBool(MitLeistung) && strom.SchreibeBool(MitMarkierungen) &&
        strom.SchreibeBool(MitKursnummernLeistung) && strom.SchreibeBool(MitKursnummern) &&
        strom.SchreibeBool(MitBlocknummern) && strom.SchreibePStringGekuerzt(SchriftArt) &&
        strom.SchreibeInt16(Schriftgroesse) && strom.SchreibeBool(MitNoten) && strom.SchreibeBool(horizontal) &&
        strom.SchreibeBool(vertikal);
}

GesamtlisteEinstellungen::GesamtlisteEinstellungen(const GesamtlisteEinstellungen& andere)
    : Halbjahre(std::make_shared<Menge>())
{
    Laden(andere);
}

GesamtlisteEinstellungen& GesamtlisteEinstellungen::operator=(const GesamtlisteEinstellungen& andere)
{
    if (this != &andere)
        Laden(andere);
    return *this;
}

void GesamtlisteEinstellungen::Laden(const GesamtlisteEinstellungen& andere)
{
    if (!Halbjahre)
        Halbjahre = std::make_shared<Menge>();
    Halbjahre->Setzen(andere.Halbjahre ? andere.Halbjahre->Ausgeben() : QString());
    NachBloecken = andere.NachBloecken;
    MitLeistung = andere.MitLeistung;
    MitMarkierungen = andere.MitMarkierungen;
    MitKursnummernLeistung = andere.MitKursnummernLeistung;
    MitKursnummern = andere.MitKursnummern;
    MitBlocknummern = andere.MitBlocknummern;
    Schriftgroesse = andere.Schriftgroesse;
    MitNoten = andere.MitNoten;
    BlockHalbjahr = andere.BlockHalbjahr;
    SchriftArt = andere.SchriftArt;
    horizontal = andere.horizontal;
    vertikal = andere.vertikal;
}

bool GesamtlisteEinstellungen::OrgadatenMoeglich(const std::function<bool(qint64)>& aktuelleBlockungVorhanden)
{
    const bool vorhanden = aktuelleBlockungVorhanden && aktuelleBlockungVorhanden(BlockHalbjahr);
    if (vorhanden || !(NachBloecken || MitKursnummern || MitBlocknummern))
        return true;
    Dialoge::Meldung(QStringLiteral("Da für das gewählte Halbjahr keine aktuelle Blockung existiert, können in der "
                                    "Gesamtliste keine Organisationsdaten angezeigt werden."));
    NachBloecken = false;
    MitKursnummern = false;
    MitBlocknummern = false;
    return false;
}

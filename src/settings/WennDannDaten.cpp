#include "settings/WennDannDaten.h"

#include "core/Hilfsmittel.h"

WennDannDaten::WennDannDaten(Datenstrom& strom, qint64 version)
{
    // A module takes at least its name, the conditions' last position, the
    // flag and two texts.
    Lesen(
        strom, 6, [version](Datenstrom& s, qint64) { return std::make_shared<WennDannBaustein>(s, version); }, true);
}

void WennDannDaten::Einfuegen(const WennDannBausteinPtr& baustein)
{
    if (baustein)
        zElemente.prepend(baustein);
}

bool WennDannDaten::Aendern(qint64 index, const WennDannBausteinPtr& baustein)
{
    if (!baustein || index < 0 || index > Letzte())
        return false;
    zElemente[index] = baustein;
    return true;
}

bool WennDannDaten::Importieren(const WennDannBausteinPtr& baustein)
{
    if (!baustein)
        return false;
    const WennDannBausteinPtr vorhanden = ZeigeBausteinZurBezeichnung(baustein->Bezeichnung);
    if (vorhanden) {
        // The incoming module is compared with the one of its name, not the
        // other way round: with repeated conditions the comparison depends on
        // its direction.
        if (baustein->IstGleich(*vorhanden))
            return false;
        // The number takes its place inside the stored name, so that the
        // numbered name stays unique once it is saved and read again.
        const QString name = baustein->Bezeichnung;
        QString nummeriert;
        for (qint64 nummer = 1;; ++nummer) {
            nummeriert = Hilfsmittel::MitZusatz(name, QString::number(nummer), WennDannBaustein::MaxBytesText());
            if (IndexZurBezeichnung(nummeriert) < 0)
                break;
        }
        baustein->Bezeichnung = nummeriert;
    }
    Anfuegen(baustein);
    return true;
}

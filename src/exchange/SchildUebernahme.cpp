#include "exchange/SchildUebernahme.h"

#include "core/Dialoge.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/Schilddaten.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"

#include <utility>

SchildUebernahme::SchildUebernahme(const Schilddaten& daten, QList<qint64> zeilen, TextEncoding kodierung,
                                   QObject* eltern)
    : Auftrag(eltern)
    , zDaten(daten)
    , zZeilen(std::move(zeilen))
    , zKodierung(kodierung)
{
}

std::shared_ptr<Schueler> SchildUebernahme::NeuerSchueler(const SchuelerBasisdaten& basis,
                                                          const SchuelerZusatzdaten* zusatz, TextEncoding kodierung)
{
    auto schueler = std::make_shared<Schueler>();
    Basisdaten& b = *schueler->Basis;
    b.Name = basis.Name.Lesen(kodierung);
    b.Rufname = basis.Rufname.Lesen(kodierung);
    b.Geburtstag = basis.Geburtsdatum.Lesen(kodierung);
    b.SetzeGeschlecht(basis.Geschlecht.Roh());
    b.PLZ = basis.PLZ.Lesen(kodierung);
    b.Ort = basis.Ort.Lesen(kodierung);
    b.Strasse = basis.Strasse.Lesen(kodierung);
    b.Konfession = basis.Konfession.Lesen(kodierung);
    if (zusatz != nullptr) {
        b.Vornamen = zusatz->Vornamen.Lesen(kodierung);
        b.Geburtsort = zusatz->Geburtsort.Lesen(kodierung);
    }
    return schueler;
}

bool SchildUebernahme::Schritt()
{
    if (zZeile >= zZeilen.size())
        return false;
    const qint64 zeile = zZeile++;
    SetzeStand(zeile);
    if (const SchuelerBasisdaten* basis = zDaten.LiefereSchuelerBasis(zZeilen.at(zeile))) {
        const SchuelerZusatzdaten* zusatz = zDaten.LiefereZusatzdaten(basis->Name, basis->Rufname, basis->Geburtsdatum);
        const std::shared_ptr<Schueler> schueler = NeuerSchueler(*basis, zusatz, zKodierung);
        const qint64 position = KUVRADaten::alleSchueler->Ersetzen(0, schueler);
        zAngelegt.append(schueler->Name());
        Nachrichtenzentrum::MessageSchuelerGeaendert(0, position);
    }
    return zZeile < zZeilen.size();
}

void SchildUebernahme::Melden() const
{
    if (!Beendet() || Ergebnis() == Ende::Abgebrochen)
        return;
    if (Ergebnis() == Ende::Fertig) {
        Dialoge::Meldung(QStringLiteral("Der Import wurde erfolgreich beendet!"));
        return;
    }
    QString warnung = QStringLiteral("Der Import wurde wegen eines Fehlers abgebrochen.");
    if (!Fehlertext().isEmpty())
        warnung += QStringLiteral("\n\n") + Fehlertext();
    const QString zusatz = zAngelegt.isEmpty()
        ? QStringLiteral("Vor dem Abbruch wurde kein Schüler angelegt.")
        : QStringLiteral("Vor dem Abbruch wurden diese Schüler angelegt:\n") + zAngelegt.join(QLatin1Char('\n'));
    Dialoge::WarnungMitZusatz(warnung, zusatz);
}

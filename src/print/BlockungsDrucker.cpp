#include "print/BlockungsDrucker.h"

#include "core/HilfsmittelDatum.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "print/Drucker.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"

#include <QColor>
#include <QDateTime>

namespace
{
const QString Schrift = QStringLiteral("Arial");
const QColor Schwarz(QRgb(0x000000));
} // namespace

qint64 BlockungsDrucker::VerResPoint(double punkte) const
{
    return zDrucker.VerResPoint(punkte);
}

qint64 BlockungsDrucker::HorResPoint(double punkte) const
{
    return zDrucker.HorResPoint(punkte);
}

qint64 BlockungsDrucker::DruckHoehe() const
{
    return zDrucker.DruckHoehe();
}

qint64 BlockungsDrucker::DruckBreite() const
{
    return zDrucker.DruckBreite();
}

void BlockungsDrucker::NaechsteSeite()
{
    zDrucker.NaechsteSeite();
}

void BlockungsDrucker::TextSchreiben(const QString& text, qint64 x, qint64 y, qint64 groesse, bool fett)
{
    zDrucker.TextSchreiben(text, x, y, Schwarz, Schrift, groesse, fett, false, false);
}

void BlockungsDrucker::TextZentriert(const QString& text, qint64 x, qint64 y, qint64 breite, qint64 groesse)
{
    zDrucker.TextSchreibenMitBreite(text, x, y, breite, Schwarz, Schrift, groesse, false, false, false, 2);
}

qint64 BlockungsDrucker::TextBreite(const QString& text) const
{
    return zDrucker.TextBreite(text);
}

QString BlockungsDrucker::Schulname() const
{
    return BasisEinstellungen::Schulname();
}

QString BlockungsDrucker::DateiName() const
{
    return KUVRADaten::aktuelleDatei ? KUVRADaten::aktuelleDatei->DateiName : QString();
}

QString BlockungsDrucker::Datum() const
{
    return Hilfsmittel::ErzeugeStringAusDateTime(QDateTime::currentDateTime());
}

QString BlockungsDrucker::HalbjahrKuerzel(qint64 halbjahr) const
{
    return KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrKuerzel(halbjahr) : QString();
}

QString BlockungsDrucker::FachName(const QString& fach) const
{
    return KUVRADaten::APODaten ? KUVRADaten::APODaten->FachNameVonKuerzel(fach) : QString();
}

QString BlockungsDrucker::SchuelerName(qint64 id) const
{
    return KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->LIefereNamebyID(id) : QString();
}

qint64 BlockungsDrucker::SchuelerMitGeschlecht(qint64 geschlecht, const Menge& schueler) const
{
    return KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->SchuelerMitGeschlecht(geschlecht, schueler) : 0;
}

qint64 BlockungsDrucker::KlausurSchueler(const Menge& schueler, const QString& fach) const
{
    return KUVRADaten::alleSchueler
        ? KUVRADaten::alleSchueler->KlausurSchueler(schueler, fach, KUVRADaten::AktuellesHalbjahr())
        : 0;
}

qint64 BlockungsDrucker::DrittesFach(const Menge& schueler, const QString& fach) const
{
    return KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->SchuelerAnzahlDrittesFach(schueler, fach) : 0;
}

qint64 BlockungsDrucker::ViertesFach(const Menge& schueler, const QString& fach) const
{
    return KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->SchuelerAnzahlViertesFach(schueler, fach) : 0;
}

bool BlockungsDrucker::MarkierungMoeglich(qint64 markierung, qint64 halbjahr, const QString& fach) const
{
    if (!KUVRADaten::APODaten || KUVRADaten::APODaten->APO.empty() || !KUVRADaten::APODaten->APO.front())
        return false;
    return KUVRADaten::APODaten->APO.front()->MarkierungMoeglich(markierung, halbjahr, fach);
}

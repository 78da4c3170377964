#include "ui/student/Stundenplandruck.h"

#include "blocking/Blockung.h"
#include "core/HilfsmittelDatum.h"
#include "document/KUVRADaten.h"
#include "print/Drucker.h"
#include "rules/APODatei.h"

namespace
{
const QString kArial = QStringLiteral("Arial");

// Measures of the grid in points.
constexpr qint64 kStdBreite = 30;
constexpr qint64 kKopfHoehe = 20;
constexpr qint64 kZeilenHoehe = 25;
constexpr qint64 kErsteOben = 40;
constexpr qint64 kAbstand = 40;

void Zelle(Drucker& d, const SchuelerStundenplanraster& raster, qint64 zeile, qint64 tag, qint64 x, qint64 y,
           qint64 breite)
{
    if (tag <= 0)
        return;
    const QStringList felder = SchuelerStundenplanraster::Felder(raster.Zelle(zeile, tag));
    const qint64 links = x + d.HorResPoint(5);
    const qint64 b = breite - d.HorResPoint(5);
    const qint64 groesse = d.VerResPoint(6);
    d.TextSchreibenMitBreite(felder.at(0), links, y + d.VerResPoint(7), b, Qt::black, kArial, groesse, false, false,
                             false, 1);
    d.TextSchreibenMitBreite(felder.at(1), links, y + d.VerResPoint(14), b, Qt::black, kArial, groesse, true, false,
                             false, 1);
    d.TextSchreibenMitBreite(felder.at(2), links, y + d.VerResPoint(21), b, Qt::black, kArial, groesse, false, false,
                             false, 1);
}

void Raster(Drucker& d, const SchuelerStundenplanraster& raster, qint64 oben)
{
    const SchuelerStundenplanraster::Bereich& bereich = raster.Umfang();
    const qint64 zeilen = bereich.Zeilen();
    const qint64 std = d.HorResPoint(kStdBreite);
    // A day column is three lesson columns wide in printer units.
    const qint64 tagBreite = 3 * std;
    const qint64 t = d.VerResPoint(static_cast<double>(oben));
    const qint64 kopf = d.VerResPoint(kKopfHoehe);
    const qint64 unten = d.VerResPoint(static_cast<double>(oben + kKopfHoehe + zeilen * kZeilenHoehe));
    const qint64 groesse = d.VerResPoint(10);

    // The heading is centred with the metrics of the font drawn just before.
    const qint64 hoehe = d.TextHoehe();
    const qint64 ascent = d.FontAscent();
    const qint64 kopfLinie = t + (kopf - hoehe) / 2 + ascent;
    d.TextSchreibenMitBreite(QStringLiteral("Std"), 0, kopfLinie, std, Qt::black, kArial, groesse, true, false, false,
                             2);
    for (qint64 tag = 1; tag <= bereich.Tage; ++tag)
        d.TextSchreibenMitBreite(Hilfsmittel::WochentagLang(int(tag + 1)), std + (tag - 1) * tagBreite, kopfLinie,
                                 tagBreite, Qt::black, kArial, groesse, true, false, false, 2);
    for (qint64 j = 0; j < zeilen; ++j) {
        const qint64 zeileOben = d.VerResPoint(static_cast<double>(oben + kKopfHoehe + j * kZeilenHoehe));
        const qint64 h = d.TextHoehe();
        const qint64 a = d.FontAscent();
        d.TextSchreibenMitBreite(QString::number(bereich.ErsteStunde + j), 0,
                                 zeileOben + (d.VerResPoint(kZeilenHoehe) - h) / 2 + a, std, Qt::black, kArial, groesse,
                                 true, false, false, 2);
    }
    for (qint64 k = 0; k <= bereich.Tage; ++k)
        d.LinieZeichnen(std + k * tagBreite, t, std + k * tagBreite, unten, 1, Qt::black);
    for (qint64 r = 0; r <= zeilen; ++r) {
        const qint64 y = d.VerResPoint(static_cast<double>(oben + kKopfHoehe + r * kZeilenHoehe));
        d.LinieZeichnen(0, y, std + bereich.Tage * tagBreite, y, 1, Qt::black);
    }
    for (qint64 tag = 1; tag <= bereich.Tage; ++tag)
        for (qint64 j = 0; j < zeilen; ++j)
            Zelle(d, raster, j, tag, std + (tag - 1) * tagBreite,
                  d.VerResPoint(static_cast<double>(oben + kKopfHoehe + j * kZeilenHoehe)), tagBreite);
}

void Beschriftung(Drucker& d, const QString& text, qint64 oben)
{
    d.TextSchreiben(text, d.HorResPoint(10), d.VerResPoint(static_cast<double>(oben - 11)), Qt::black, kArial,
                    d.VerResPoint(9), true, false, false);
}
} // namespace

namespace Stundenplandruck
{
QString Titel(const QString& name)
{
    const qint64 halbjahr = KUVRADaten::AktuellesHalbjahr();
    const QString bezeichnung = KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrBezeichnung(halbjahr) : QString();
    return QStringLiteral("Stundenplan für ") + name + QStringLiteral(" -  ") + bezeichnung;
}

void Drucken(Drucker& drucker, const Blockung* blockung, qint64 schueler, const QString& kopf,
             const SchuelerStundenplanraster::Bereich& bereich)
{
    Drucken(drucker, blockung, blockung, schueler, kopf, bereich, true);
}

void Drucken(Drucker& drucker, const Blockung* versionen, const Blockung* eintraege, qint64 schueler,
             const QString& kopf, const SchuelerStundenplanraster::Bereich& bereich, bool leerNachRaum)
{
    const Blockung* blockung = versionen;
    if (blockung == nullptr)
        return;
    drucker.DruckTextStarten();
    const bool zwei = blockung->PlanVersionen == 2;
    QString titel = kopf;
    if (blockung->PlanVersionen != 1)
        titel += QStringLiteral(" -  ") + QStringLiteral("Versionen 1&2");
    drucker.TextSchreiben(titel, drucker.HorResPoint(5), drucker.VerResPoint(11), Qt::black, kArial,
                          drucker.VerResPoint(10), true, false, false);

    const bool gerade = blockung->Plan1GeradeWochen;
    if (zwei)
        Beschriftung(drucker,
                     gerade ? QStringLiteral("Version 1 (gerade Wochen)")
                            : QStringLiteral("Version 1 (ungerade Wochen)"),
                     kErsteOben);
    Raster(drucker, SchuelerStundenplanraster(eintraege, schueler, 1, bereich, leerNachRaum), kErsteOben);
    if (!zwei)
        return;
    const qint64 zweiteOben = kErsteOben + kKopfHoehe + bereich.Zeilen() * kZeilenHoehe + kAbstand;
    Beschriftung(drucker,
                 gerade ? QStringLiteral("Version 2 (ungerade Wochen)") : QStringLiteral("Version 2 (gerade Wochen)"),
                 zweiteOben);
    Raster(drucker, SchuelerStundenplanraster(eintraege, schueler, 2, bereich, leerNachRaum), zweiteOben);
}
} // namespace Stundenplandruck

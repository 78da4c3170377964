#include "print/DruckListe.h"

#include "core/HilfsmittelDatum.h"
#include "print/Drucker.h"

#include <QDateTime>
#include <QFont>
#include <QTableWidgetItem>

#include <cmath>

namespace
{
const QColor Schwarz(0, 0, 0);
const QColor Rot(255, 0, 0);
const QColor Weiss(255, 255, 255);

// The printer belongs to the caller; the list holds it only while it prints.
class DruckerFuerLauf
{
public:
    DruckerFuerLauf(Drucker*& feld, Drucker& drucker)
        : zFeld(feld)
    {
        zFeld = &drucker;
    }
    ~DruckerFuerLauf() { zFeld = nullptr; }
    DruckerFuerLauf(const DruckerFuerLauf&) = delete;
    DruckerFuerLauf& operator=(const DruckerFuerLauf&) = delete;

private:
    Drucker*& zFeld;
};
} // namespace

qint64 DruckListe::RechterRand() const
{
    return zStartpunkte[zSpalten] + zSpaltenbreite[zSpalten];
}

void DruckListe::DruckeDich(Drucker& drucker, const DruckListenVorlage& vorlage, const QString& titel, bool mitDatum)
{
    const DruckerFuerLauf lauf(zDrucker, drucker);
    zZeilen = rowCount() - 1;
    zSpalten = SpaltenAuswerten(vorlage, drucker);
    // Without a printed column the table has no right edge: nothing to print.
    if (zSpalten < 0) {
        zPrinterListBox.clear();
        zHeaderName.clear();
        return;
    }
    // The texts of all rows, also of those outside the chosen page range.
    zPrinterListBox.clear();
    for (qint64 r = 0; r <= zZeilen; ++r) {
        QStringList zeile;
        for (qint64 c = 0; c <= zSpalten; ++c)
            zeile.append(ZellText(r, zSpalte[c]));
        zPrinterListBox.append(zeile);
    }

    const qint64 f = drucker.VerResPoint(static_cast<double>(zSchriftgroesse));
    const qint64 s = drucker.VerResPoint(static_cast<double>(zStandardZeilenhoehe));
    const qint64 g = drucker.HorResPoint(5);
    const qint64 k = vorlage.TabellenUeberschrift.isEmpty() ? static_cast<qint64>(std::trunc(1.5 * f)) : 3 * f;
    const qint64 h = drucker.DruckHoehe();
    QString titeltext = titel;
    if (mitDatum)
        titeltext += QStringLiteral(" - ") + Hilfsmittel::ErzeugeStringAusDateTime(QDateTime::currentDateTime());

    const qint64 proSeite = ZeilenProSeite(s, k + s + g, h);
    const qint64 ersteZeile = (drucker.ErsteSeite() - 1) * proSeite;
    const qint64 letzteSeite = drucker.LetzteSeite();
    const qint64 letzteZeile =
        letzteSeite < DruckFlaeche::AlleSeiten ? std::min(std::abs(letzteSeite * proSeite) - 1, zZeilen) : zZeilen;

    Lage lage;
    bool neueSeite = true;
    for (qint64 r = std::max<qint64>(0, ersteZeile); r <= letzteZeile; ++r) {
        if (neueSeite) {
            Seitenkopf(vorlage, titeltext, f, s, g, k, lage);
            neueSeite = false;
        }
        lage.Grundlinie += s;
        lage.Zeilenboden += s;
        const qint64 oben = lage.Zeilenboden - s;
        for (qint64 c = 0; c <= zSpalten; ++c) {
            const QColor fuellung = Markierungsfarbe(r, c);
            if (fuellung.rgb() != Weiss.rgb())
                drucker.RechteckFuellen(zStartpunkte[c], oben, zSpaltenbreite[c], s, fuellung);
            if (MitGitter())
                drucker.LinieZeichnen(zStartpunkte[c], oben, zStartpunkte[c], lage.Zeilenboden, 1, Schwarz);
            const QTableWidgetItem* markeZelle = item(static_cast<int>(r), static_cast<int>(zSpalte[c]));
            const bool rot = markeZelle && markeZelle->data(MarkeRolle).toBool();
            const QTableWidgetItem* stilZelle = item(static_cast<int>(r), static_cast<int>(c + 1));
            const QFont stil = stilZelle ? stilZelle->font() : QFont();
            drucker.TextSchreibenMitBreite(zPrinterListBox[r][c], zStartpunkte[c], lage.Grundlinie, zSpaltenbreite[c],
                                           rot ? Rot : Schwarz, zSchriftname, f, stil.bold(), stil.italic(),
                                           stil.underline(), zAusrichtung[c]);
        }
        if (MitGitter()) {
            const qint64 rechts = RechterRand();
            drucker.LinieZeichnen(rechts, oben, rechts, lage.Zeilenboden, 1, Schwarz);
            drucker.LinieZeichnen(zStartpunkte[0], lage.Zeilenboden, rechts, lage.Zeilenboden, 1, Schwarz);
        }
        // A row after which the next one would reach the usable height ends
        // the page; after the last row no page is started.
        if (h <= lage.Zeilenboden + s) {
            neueSeite = true;
            if (r < letzteZeile)
                drucker.NaechsteSeite();
        }
    }
    zPrinterListBox.clear();
    zHeaderName.clear();
}

void DruckListe::Seitenkopf(const DruckListenVorlage& vorlage, const QString& titeltext, qint64 f, qint64 s, qint64 g,
                            qint64 k, Lage& lage)
{
    Drucker& drucker = *zDrucker;
    ++lage.Seite;
    drucker.DruckTextStarten();
    lage.Grundlinie = f;
    const qint64 breite = drucker.DruckBreite();
    if (lage.Seite == 1) {
        drucker.TextSchreibenMitBreite(titeltext, 0, lage.Grundlinie, breite, Schwarz, zSchriftname, f, false, false,
                                       false, 1);
    } else {
        // "Seite2": the page's number follows the word without a space.
        const QString seitenangabe = QStringLiteral("Seite") + QString::number(lage.Seite);
        drucker.TextSchreibenMitBreite(seitenangabe, 0, lage.Grundlinie, breite, Schwarz, zSchriftname, f, false, false,
                                       false, 3);
        drucker.TextSchreibenMitBreite(titeltext, 0, lage.Grundlinie, breite - drucker.TextBreite(seitenangabe),
                                       Schwarz, zSchriftname, f, false, false, false, 1);
    }
    if (!vorlage.TabellenUeberschrift.isEmpty()) {
        lage.Grundlinie = static_cast<qint64>(std::trunc(2.5 * f));
        drucker.TextSchreibenMitBreite(vorlage.TabellenUeberschrift, 0, lage.Grundlinie, breite, Schwarz, zSchriftname,
                                       f, false, false, false, 1);
    }

    lage.Grundlinie = static_cast<qint64>(std::trunc(k + f + (s - f) / 2.0));
    lage.Zeilenboden = k + s;
    for (qint64 c = 0; c <= zSpalten; ++c) {
        if (MitGitter())
            drucker.LinieZeichnen(zStartpunkte[c], k, zStartpunkte[c], k + s, 1, Schwarz);
        drucker.TextSchreibenMitBreite(zHeaderName[c], zStartpunkte[c], lage.Grundlinie, zSpaltenbreite[c], Schwarz,
                                       zSchriftname, f, true, false, false, 2);
    }
    const qint64 rechts = RechterRand();
    if (MitGitter()) {
        drucker.LinieZeichnen(rechts, k, rechts, k + s, 1, Schwarz);
        drucker.LinieZeichnen(zStartpunkte[0], k, rechts, k, 1, Schwarz);
        drucker.LinieZeichnen(zStartpunkte[0], k + s, rechts, k + s, 1, Schwarz);
    }
    lage.Zeilenboden += g;
    lage.Grundlinie += g;
    drucker.LinieZeichnen(zStartpunkte[0], k + s + g, rechts, k + s + g, 1, Schwarz);
}

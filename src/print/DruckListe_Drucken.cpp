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

QList<qint64> DruckListe::Kennspalten() const
{
    const qsizetype erste = zNamensspalte.indexOf(true);
    if (erste < 0)
        return zSpaltenbreite.isEmpty() ? QList<qint64>() : QList<qint64> {0};
    QList<qint64> spalten;
    for (qint64 c = 0; c <= erste; ++c)
        spalten.append(c);
    for (qint64 c = erste + 1; c < zNamensspalte.size() && zNamensspalte[c]; ++c)
        spalten.append(c);
    return spalten;
}

QList<DruckListe::Spaltenteil> DruckListe::Spaltenteile(qint64 breite) const
{
    QList<Spaltenteil> teile;
    Spaltenteil teil;
    const auto anfuegen = [&teil](qint64 c, qint64 w) {
        teil.Spalten.append(c);
        teil.Links.append(teil.Rechts);
        teil.Rechts += w;
    };
    // The columns that tell the rows apart, as far as printed before c; the
    // name columns alone; the first column.
    const QList<qint64> kenn = Kennspalten();
    const auto wahlen = [&kenn, this](qint64 c) {
        QList<QList<qint64>> w {{}, {}, {0}};
        for (const qint64 k : kenn) {
            if (k >= c)
                break;
            w[0].append(k);
            if (zNamensspalte[k])
                w[1].append(k);
        }
        return w;
    };
    for (qint64 c = 0; c <= zSpalten; ++c) {
        const qint64 w = zSpaltenbreite[c];
        if (!teil.Spalten.isEmpty() && teil.Rechts + w > breite) {
            teile.append(teil);
            teil = Spaltenteil();
            // The rows' names again, so that the rows can be told apart, as
            // far as they leave room for the next column.
            for (const QList<qint64>& wahl : wahlen(c)) {
                qint64 summe = 0;
                for (const qint64 k : wahl)
                    summe += zSpaltenbreite[k];
                if (wahl.isEmpty() || summe + w > breite)
                    continue;
                for (const qint64 k : wahl)
                    anfuegen(k, zSpaltenbreite[k]);
                break;
            }
        }
        anfuegen(c, w);
    }
    if (!teil.Spalten.isEmpty())
        teile.append(teil);
    return teile;
}

// Columns that do not fit the page's width continue on further sheets, each
// with the heading row of its columns: the rows of one sheet are printed with
// the first columns, then with the next ones, before the next rows follow.
// Every such sheet counts in the page numbers and the page range.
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

    const QList<Spaltenteil> teile = Spaltenteile(drucker.DruckBreite());
    const qint64 anzahlTeile = teile.size();
    const qint64 proSeite = ZeilenProSeite(s, k + s + g, h);
    const qint64 ersteSeite = drucker.ErsteSeite();
    const qint64 letzteSeite = drucker.LetzteSeite();
    qint64 block = std::max<qint64>(0, (ersteSeite - 1) / anzahlTeile);
    const qint64 letzteZeile = letzteSeite < DruckFlaeche::AlleSeiten
        ? std::min(std::abs(((letzteSeite - 1) / anzahlTeile + 1) * proSeite) - 1, zZeilen)
        : zZeilen;

    Lage lage;
    bool gedruckt = false;
    for (qint64 r = std::max<qint64>(0, block * proSeite); r <= letzteZeile; ++block) {
        // The rows of the sheet: a row after which the next one would reach
        // the usable height ends it; the first row is printed whatever its height.
        qint64 bis = r;
        for (qint64 boden = k + s + g + s; bis < letzteZeile && h > boden + s; boden += s)
            ++bis;
        for (qint64 t = 0; t < anzahlTeile; ++t) {
            const qint64 seite = block * anzahlTeile + t + 1;
            if (seite < ersteSeite || seite > letzteSeite)
                continue;
            if (gedruckt)
                drucker.NaechsteSeite();
            const QString kopf = t == 0
                ? titeltext
                : titeltext + QStringLiteral(" (Fortsetzung von Seite %1)").arg(block * anzahlTeile + 1);
            Seitenkopf(vorlage, kopf, teile[t], f, s, g, k, lage);
            for (qint64 q = r; q <= bis; ++q)
                ZeileDrucken(q, teile[t], f, s, lage);
            gedruckt = true;
        }
        r = bis + 1;
    }
    zPrinterListBox.clear();
    zHeaderName.clear();
}

void DruckListe::ZeileDrucken(qint64 r, const Spaltenteil& teil, qint64 f, qint64 s, Lage& lage)
{
    Drucker& drucker = *zDrucker;
    lage.Grundlinie += s;
    lage.Zeilenboden += s;
    const qint64 oben = lage.Zeilenboden - s;
    for (qsizetype i = 0; i < teil.Spalten.size(); ++i) {
        const qint64 c = teil.Spalten[i];
        const qint64 links = teil.Links[i];
        const QColor fuellung = Markierungsfarbe(r, c);
        if (fuellung.rgb() != Weiss.rgb())
            drucker.RechteckFuellen(links, oben, zSpaltenbreite[c], s, fuellung);
        if (MitGitter())
            drucker.LinieZeichnen(links, oben, links, lage.Zeilenboden, 1, Schwarz);
        const QTableWidgetItem* markeZelle = item(static_cast<int>(r), static_cast<int>(zSpalte[c]));
        const bool rot = markeZelle && markeZelle->data(MarkeRolle).toBool();
        const QTableWidgetItem* stilZelle = item(static_cast<int>(r), static_cast<int>(c + 1));
        const QFont stil = stilZelle ? stilZelle->font() : QFont();
        drucker.TextSchreibenMitBreite(zPrinterListBox[r][c], links, lage.Grundlinie, zSpaltenbreite[c],
                                       rot ? Rot : Schwarz, zSchriftname, f, stil.bold(), stil.italic(),
                                       stil.underline(), zAusrichtung[c]);
    }
    if (MitGitter()) {
        drucker.LinieZeichnen(teil.Rechts, oben, teil.Rechts, lage.Zeilenboden, 1, Schwarz);
        drucker.LinieZeichnen(0, lage.Zeilenboden, teil.Rechts, lage.Zeilenboden, 1, Schwarz);
    }
}

void DruckListe::Seitenkopf(const DruckListenVorlage& vorlage, const QString& titeltext, const Spaltenteil& teil,
                            qint64 f, qint64 s, qint64 g, qint64 k, Lage& lage)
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
    for (qsizetype i = 0; i < teil.Spalten.size(); ++i) {
        const qint64 c = teil.Spalten[i];
        const qint64 links = teil.Links[i];
        if (MitGitter())
            drucker.LinieZeichnen(links, k, links, k + s, 1, Schwarz);
        drucker.TextSchreibenMitBreite(zHeaderName[c], links, lage.Grundlinie, zSpaltenbreite[c], Schwarz, zSchriftname,
                                       f, true, false, false, 2);
    }
    const qint64 rechts = teil.Rechts;
    if (MitGitter()) {
        drucker.LinieZeichnen(rechts, k, rechts, k + s, 1, Schwarz);
        drucker.LinieZeichnen(0, k, rechts, k, 1, Schwarz);
        drucker.LinieZeichnen(0, k + s, rechts, k + s, 1, Schwarz);
    }
    lage.Zeilenboden += g;
    lage.Grundlinie += g;
    drucker.LinieZeichnen(0, k + s + g, rechts, k + s + g, 1, Schwarz);
}

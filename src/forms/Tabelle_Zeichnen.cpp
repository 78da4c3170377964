// Part of Tabelle: the grid and column templates in the designer, the rows of
// one student on paper, and the same rows in the designer's preview.

#include "forms/Tabelle.h"

#include "forms/Formular.h"
#include "forms/FormularDruckziel.h"
#include "forms/FormularLeinwand.h"
#include "placeholders/FormularBausteine.h"
#include "rules/Darstellung.h"
#include "student/Schueler.h"

#include <QStringList>

namespace
{
const QColor Schwarz(0, 0, 0);
const QColor Hellgrau(239, 239, 239);
const QColor Gelb(255, 255, 0);
const QColor Gruen(0, 200, 0);
const QColor Rot(255, 0, 0);
const QColor Weiss(255, 255, 255);
} // namespace

qint64 Tabelle::GedruckteReihen() const
{
    qint64 liste = 0;
    if (zInhaltstyp == QLatin1String("F"))
        liste = static_cast<qint64>(zFInhalt.size());
    else if (zInhaltstyp == QLatin1String("S"))
        liste = static_cast<qint64>(zSInhalt.size());
    else if (zInhaltstyp == QLatin1String("A"))
        liste = static_cast<qint64>(zAInhalt.size());
    else
        return 1;
    return std::max<qint64>(0, std::min(zAktuelleReihenzahl, liste));
}

Tabelle::Zelle Tabelle::ZellAussehen(qint64 reihe, qint64 spalte, const Formular* formular) const
{
    const Spalte& s = Spalten[static_cast<size_t>(spalte)];
    const std::optional<Darstellung> stil = LiefereZellDarstellung(reihe, spalte, formular);
    Zelle z;
    z.Text = LiefereZellenInfo(reihe, spalte, stil ? &*stil : nullptr);
    // A deficit grade comes behind its marker; what stands before is dropped.
    const QString& marke = FormularBausteine::DefizitPraefix;
    const qsizetype a = z.Text.indexOf(marke);
    if (a >= 0) {
        z.Rot = DefiziteZeigen;
        const qsizetype nach = a + marke.size();
        const qsizetype b = z.Text.indexOf(marke, nach);
        z.Text = b < 0 ? z.Text.mid(nach) : z.Text.mid(nach, b - nach);
    }
    if (!s.Markierung) {
        z.Fett = s.Fett;
        z.Kursiv = s.Kursiv;
        z.Unterstrichen = s.Unterstrichen;
    } else if (stil) {
        if (stil->Farbe != Weiss)
            z.Fuellung = stil->Farbe;
        z.Fett = stil->fett;
        z.Kursiv = stil->kursiv;
        z.Unterstrichen = stil->unterstrichen;
        if (stil->geklammert)
            z.Text = QLatin1Char('(') + z.Text + QLatin1Char(')');
    }
    return z;
}

void Tabelle::ZeichneInhalt()
{
    FormularLeinwand* f = zFormularfenster;
    if (!f)
        return;
    qint64 x = HPos;
    for (const Spalte& s : Spalten) {
        if (!s.Transparent)
            f->ZeichneGefuelltesRechteck(x, VPos, s.Breite, Hoehe, s.HintergrundFarbe);
        if (s.Markierung)
            f->ZeichneGefuelltesRechteck(x + 2, VPos + 2, s.Breite - 4, Hoehe - 4, Gelb);
        x += s.Breite;
    }
    x = HPos;
    for (qint64 k = 1; k < Spaltenzahl; ++k) {
        x += Spalten[static_cast<size_t>(k - 1)].Breite;
        f->ZeichneLinie(x, VPos, x, VPos + Hoehe - 1, LinienVertikal ? Schwarz : Hellgrau, 1);
    }
    qint64 n = 0;
    if (Reihenzahl > 0) {
        n = Reihenzahl - 1;
    } else if (Reihenhoehe > 0) {
        // A partial last row gets a line at its top.
        const qint64 q = Hoehe / Reihenhoehe;
        n = q * Reihenhoehe == Hoehe ? q - 1 : q;
    }
    for (qint64 k = 1; k <= n; ++k) {
        const qint64 y = VPos + k * Reihenhoehe;
        f->ZeichneLinie(HPos, y, HPos + Breite - 1, y, LinienHorizontal ? Schwarz : Hellgrau, 1);
    }
    ZeichneText();
    if (Aktiv)
        HighlightAktuelleSpalte();
}

void Tabelle::ZeichneText()
{
    FormularLeinwand* f = zFormularfenster;
    if (!f)
        return;
    const qint64 reihen = ReihenBegrenzt(Reihenzahl > 0 ? Reihenzahl : (Reihenhoehe > 0 ? Hoehe / Reihenhoehe : 0));
    qint64 x = HPos;
    for (const Spalte& s : Spalten) {
        for (qint64 j = 1; j <= reihen; ++j)
            f->ZeichneTextinRechteck(x, VPos + (j - 1) * Reihenhoehe, s.Breite, Reihenhoehe, s.Kursinfo, Schwarz,
                                     Schriftart, SchriftGroesse, s.Markierung || s.Fett, s.Kursiv, s.Unterstrichen,
                                     s.Ausrichtung);
        x += s.Breite;
    }
}

void Tabelle::HighlightAktuelleSpalte()
{
    FormularLeinwand* f = zFormularfenster;
    if (!f || Spalten.empty())
        return;
    const qint64 k = AktuelleSpalte >= 0 && AktuelleSpalte < Spaltenzahl ? AktuelleSpalte : 0;
    f->ZeichneRechteck(SpaltenLinks(k), VPos, Spalten[static_cast<size_t>(k)].Breite, Hoehe, Gruen, 2);
}

void Tabelle::DruckeInhalt(FormularDruckziel& d, qint64 versatz, Formular* formular)
{
    if (Hoehe < 1)
        return;
    const auto px = [&d](qint64 x) { return d.HorResPoint(static_cast<double>(x - d.RandLinks())); };
    const auto py = [&d, versatz](qint64 y) { return d.VerResPoint(static_cast<double>(versatz + y - d.RandOben())); };
    const auto bx = [&d](qint64 w) { return d.HorResPoint(static_cast<double>(w)); };
    const auto by = [&d](qint64 h) { return d.VerResPoint(static_cast<double>(h)); };
    for (qint64 i = 0; i < ReihenBegrenzt(zAktuelleReihenzahl); ++i) {
        qint64 x = HPos;
        for (const Spalte& s : Spalten) {
            if (!s.Transparent)
                d.RechteckFuellen(px(x), py(VPos + i * Reihenhoehe), bx(s.Breite), by(Reihenhoehe), s.HintergrundFarbe);
            x += s.Breite;
        }
    }
    DruckeText(d, versatz, formular);
    if (LinienVertikal) {
        qint64 x = HPos;
        for (const Spalte& s : Spalten) {
            x += s.Breite;
            d.LinieZeichnen(px(x), py(VPos), px(x), py(VPos + Hoehe), 1, Schwarz);
        }
    }
    if (LinienHorizontal)
        for (qint64 i = 1; i < zAktuelleReihenzahl; ++i) {
            const qint64 y = py(VPos + i * Reihenhoehe);
            d.LinieZeichnen(px(HPos), y, px(HPos + Breite), y, 1, Schwarz);
        }
}

QString Tabelle::Bezeichnung() const
{
    QStringList spalten;
    for (const Spalte& s : Spalten)
        spalten << s.Kursinfo;
    // Longer than a text area's name: four columns of placeholders fit.
    const QString text = spalten.join(QStringLiteral(", ")).simplified();
    return text.size() > 60 ? text.left(60) + QStringLiteral("…") : text;
}

void Tabelle::DruckeText(FormularDruckziel& d, qint64 versatz, Formular* formular)
{
    // What the table cannot hold is named to the print run, for the student
    // and the page.
    const qint64 seite = formular ? formular->AktuelleSeitenNummer : 0;
    const auto nennen = [&](const QString& feld) {
        d.TextNichtGanz(FormularDruckziel::Auslassung::Fuer(zSchueler.get(), seite, feld));
    };
    const auto px = [&d](qint64 x) { return d.HorResPoint(static_cast<double>(x - d.RandLinks())); };
    const auto py = [&d, versatz](qint64 y) { return d.VerResPoint(static_cast<double>(versatz + y - d.RandOben())); };
    const qint64 reihen = ReihenBegrenzt(GedruckteReihen());
    if (const qint64 fehlend = zFehlendeReihen + GedruckteReihen() - reihen; fehlend > 0)
        nennen(QStringLiteral("Tabelle „%1“: %2 ohne Platz")
                   .arg(Bezeichnung(),
                        fehlend == 1 ? QStringLiteral("1 Zeile") : QStringLiteral("%1 Zeilen").arg(fehlend)));
    for (qint64 i = 0; i < reihen; ++i) {
        qint64 x = HPos;
        for (qint64 k = 0; k < Spaltenzahl; ++k) {
            const Spalte& s = Spalten[static_cast<size_t>(k)];
            const Zelle z = ZellAussehen(i, k, formular);
            const qint64 zx = px(x);
            const qint64 zy = py(VPos + i * Reihenhoehe);
            const qint64 zb = d.HorResPoint(static_cast<double>(s.Breite));
            const qint64 zh = d.VerResPoint(static_cast<double>(Reihenhoehe));
            if (z.Fuellung)
                d.RechteckFuellen(zx, zy, zb, zh, *z.Fuellung);
            if (!d.TextInRechteck(zx, zy, zb, zh, LiefereGekuerztenString(s.Breite, z.Text), z.Rot ? Rot : Schwarz,
                                  Schriftart, d.VerResPoint(static_cast<double>(SchriftGroesse)), z.Fett, z.Kursiv,
                                  z.Unterstrichen, s.Ausrichtung))
                nennen(QStringLiteral("Tabelle „%1“, Zeile %2, Spalte „%3“")
                           .arg(Bezeichnung())
                           .arg(i + 1)
                           .arg(s.Kursinfo));
            x += s.Breite;
        }
    }
}

void Tabelle::BrowseInhalt(qint64 versatz)
{
    FormularLeinwand* f = zFormularfenster;
    if (!f || Hoehe <= 0)
        return;
    qint64 x = HPos;
    for (const Spalte& s : Spalten) {
        if (!s.Transparent)
            f->ZeichneGefuelltesRechteck(x, versatz + VPos, s.Breite, Hoehe, s.HintergrundFarbe);
        x += s.Breite;
    }
    BrowseText(versatz);
    if (LinienVertikal) {
        x = HPos;
        for (qint64 k = 0; k + 1 < Spaltenzahl; ++k) {
            x += Spalten[static_cast<size_t>(k)].Breite;
            f->ZeichneLinie(x, versatz + VPos, x, versatz + VPos + Hoehe - 1, Schwarz, 1);
        }
    }
    if (LinienHorizontal)
        for (qint64 k = 1; k < zAktuelleReihenzahl; ++k) {
            const qint64 y = versatz + VPos + k * Reihenhoehe;
            f->ZeichneLinie(HPos, y, HPos + Breite - 1, y, Schwarz, 1);
        }
}

void Tabelle::BrowseText(qint64 versatz)
{
    FormularLeinwand* f = zFormularfenster;
    if (!f)
        return;
    const qint64 reihen = ReihenBegrenzt(GedruckteReihen());
    for (qint64 i = 0; i < reihen; ++i) {
        qint64 x = HPos;
        for (qint64 k = 0; k < Spaltenzahl; ++k) {
            const Spalte& s = Spalten[static_cast<size_t>(k)];
            const Zelle z = ZellAussehen(i, k, f->AktuellesFormular());
            const qint64 y = versatz + VPos + i * Reihenhoehe;
            if (z.Fuellung)
                f->ZeichneGefuelltesRechteck(x, y, s.Breite, Reihenhoehe, *z.Fuellung);
            f->ZeichneTextinRechteck(x, y, s.Breite, Reihenhoehe, z.Text, z.Rot ? Rot : Schwarz, Schriftart,
                                     SchriftGroesse, z.Fett, z.Kursiv, z.Unterstrichen, s.Ausrichtung);
            x += s.Breite;
        }
    }
}

#include "ui/overview/GesamtlisteDruck.h"

#include "blocking/Blockung.h"
#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "print/Drucker.h"
#include "rules/APODatei.h"
#include "rules/Darstellung.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "ui/overview/GesamtlisteInhalt.h"

#include <algorithm>

namespace
{
const QColor kSchwarz(0, 0, 0);
const QColor kRot(255, 0, 0);
const QColor kWeiss(255, 255, 255);

Darstellung KursDarstellung(const KursPtr& kurs)
{
    if (!kurs || !kurs->Markierung || !KUVRADaten::APODaten)
        return Darstellung();
    return KUVRADaten::APODaten->KursDarstellung(*kurs->Markierung);
}

qint64 ErstesElement(Menge& zeilen)
{
    const qint64 r = zeilen.Element(1).toLongLong();
    zeilen.Entnehmen(r);
    return r;
}
} // namespace

GesamtlisteDruck::GesamtlisteDruck(const GesamtlisteInhalt& inhalt, const QString& titel)
    : zInhalt(inhalt)
    , zTitel(titel)
{
}

qint64 GesamtlisteDruck::Spaltenzahl(const Menge& zeilen) const
{
    if (zInhalt.Einstellung.NachBloecken)
        return (zInhalt.zBlockung ? zInhalt.zBlockung->LiefereMaxUngeblockteFaecher(zeilen) : 0) +
            zInhalt.zGesamtzahlBloecke;
    qint64 d = 0;
    for (qint64 i = 1; i <= zeilen.Anzahl(); ++i) {
        const qint64 r = zeilen.Element(i).toLongLong();
        if (zInhalt.ZeileGueltig(r) && zInhalt.DatenArray[static_cast<size_t>(r)])
            d = std::max(d, zInhalt.DatenArray[static_cast<size_t>(r)]->FachdatenMax() + 1);
    }
    return d;
}

qint64 GesamtlisteDruck::SpaltenProSeite(const Drucker& d, qint64 spalten) const
{
    const qint64 erste = d.HorResPoint(static_cast<double>(zInhalt.zBreiteErsteSpalte));
    const qint64 breite = std::max<qint64>(1, d.HorResPoint(static_cast<double>(zInhalt.zSpaltenbreite)));
    const qint64 passen = std::max<qint64>(1, (d.DruckBreite() - erste) / breite);
    return std::max<qint64>(1, std::min(spalten, passen));
}

// The columns that do not fit the page's width are continued on pages of
// their own, each with the name column again, so nothing is cut off: the
// rows of one page are printed with the first columns, then with the next
// ones, before the next rows follow. Every such page counts in the page
// numbers and the page range.
void GesamtlisteDruck::Drucken(Drucker& drucker, const QList<qint64>& auswahl)
{
    Menge zeilen;
    for (qint64 r : auswahl) {
        if (zInhalt.ZeileGueltig(r))
            zeilen.Einfuegen(r);
    }
    const qint64 spalten = Spaltenzahl(zeilen);
    const qint64 proSeite = SpaltenProSeite(drucker, spalten);
    const qint64 teile = spalten <= 0 ? 1 : (spalten + proSeite - 1) / proSeite;
    bool gedruckt = false;
    qint64 k = 1;
    while (!zeilen.Leer()) {
        const qint64 ersteSeite = k;
        Menge rest;
        for (qint64 teil = 0; teil < teile; ++teil, ++k) {
            Menge seite = zeilen;
            zVon = teil * proSeite;
            zFortsetzungVon = teil > 0 ? ersteSeite : 0;
            if (drucker.ErsteSeite() <= k && k <= drucker.LetzteSeite()) {
                if (gedruckt)
                    drucker.NaechsteSeite();
                DruckeSeite(drucker, k, seite, std::min(proSeite, spalten - zVon));
                gedruckt = true;
            } else {
                DruckeSeiteNicht(drucker, seite);
            }
            rest = seite;
        }
        zeilen = rest;
    }
    zVon = 0;
    zFortsetzungVon = 0;
    drucker.Drucken();
}

bool GesamtlisteDruck::SeiteVoll(const Drucker& d) const
{
    return d.DruckHoehe() < DruckCursor + DruckCursorDelta + d.VerResPoint(20);
}

void GesamtlisteDruck::DruckeSeite(Drucker& d, qint64 seite, Menge& zeilen, qint64 spalten)
{
    DruckenKopf(d, seite, spalten);
    DruckCursor = d.VerResPoint(55);
    DruckCursorDelta = d.VerResPoint(static_cast<double>(zInhalt.Reihenhoehe));
    DruckZeilenHoehe = d.VerResPoint(static_cast<double>(zInhalt.zZeilenHoehe));
    DruckSpaltenBreite = d.HorResPoint(static_cast<double>(zInhalt.zSpaltenbreite));
    const qint64 w1 = d.HorResPoint(static_cast<double>(zInhalt.zBreiteErsteSpalte));
    const qint64 ende = w1 + spalten * DruckSpaltenBreite - 2;
    // The first row of a page is printed whatever its height.
    do {
        const qint64 r = ErstesElement(zeilen);
        for (qint64 c = 0; c <= spalten; ++c) {
            if (zInhalt.Einstellung.NachBloecken)
                DruckeBlockliste(d, r, c);
            else
                DruckeListe(d, r, c);
        }
        if (zInhalt.Einstellung.horizontal)
            d.LinieZeichnen(0, DruckCursor, ende, DruckCursor, 1, kSchwarz);
        DruckCursor += DruckCursorDelta;
    } while (!SeiteVoll(d) && !zeilen.Leer());
    if (zInhalt.Einstellung.horizontal)
        d.LinieZeichnen(0, DruckCursor, ende, DruckCursor, 1, kSchwarz);
}

void GesamtlisteDruck::DruckeSeiteNicht(Drucker& d, Menge& zeilen)
{
    DruckCursor = d.VerResPoint(55);
    DruckCursorDelta = d.VerResPoint(static_cast<double>(zInhalt.Reihenhoehe));
    do {
        ErstesElement(zeilen);
        DruckCursor += DruckCursorDelta;
    } while (!SeiteVoll(d) && !zeilen.Leer());
}

void GesamtlisteDruck::DruckenKopf(Drucker& d, qint64 seite, qint64 spalten)
{
    const GesamtlisteEinstellungen& e = zInhalt.Einstellung;
    const QString& f = e.SchriftArt;
    const qint64 g = d.VerResPoint(11);
    const auto H = [&d](double p) { return d.HorResPoint(p); };
    const auto V = [&d](double p) { return d.VerResPoint(p); };
    const double b1 = static_cast<double>(zInhalt.zBreiteErsteSpalte);
    const double sb = static_cast<double>(zInhalt.zSpaltenbreite);
    // A page of further columns says which page's rows it continues; the
    // page number stays short, beside the block headings of its line.
    QString titel = zTitel;
    if (zFortsetzungVon > 0)
        titel += QStringLiteral(" (Fortsetzung von Seite %1)").arg(zFortsetzungVon);
    d.TextSchreiben(titel, H(10), V(10), kSchwarz, f, g, true, false, false);
    d.TextSchreiben(QStringLiteral("Seite ") + QString::number(seite), H(10), V(30), kSchwarz, f, g, e.NachBloecken,
                    false, false);
    d.TextSchreibenMitBreite(QStringLiteral("Name"), H(0), V(50), H(b1 - 1), kSchwarz, f, g, false, false, false, 2);
    if (!e.NachBloecken) {
        d.LinieZeichnen(H(b1), V(35), H(b1), V(55), 1, kSchwarz);
        d.TextSchreibenMitBreite(QStringLiteral("Kurse"), H(b1), V(50), H(static_cast<double>(spalten) * sb - 1),
                                 kSchwarz, f, g, false, false, false, 2);
        return;
    }
    if (e.Halbjahre->Leer())
        return;
    // The part-blockings and blocks of this page's columns [zVon, bis).
    const qint64 bis = zVon + spalten;
    qint64 s = 0;
    const Blockung* b = zInhalt.zBlockung.get();
    for (qint64 i = 0; b && i <= b->TeilBlockungMax(); ++i) {
        const TeilblockungPtr teil = b->TeilBlockungZeigen(i);
        const qint64 w = teil->Blockzahl;
        const qint64 anfang = std::max(s, zVon);
        const qint64 ende = std::min(s + w, bis);
        if (anfang < ende) {
            const double x = b1 + static_cast<double>(anfang - zVon) * sb;
            const double breite = static_cast<double>(ende - anfang) * sb;
            d.LinieZeichnen(H(x), V(25), H(x), V(55), 1, kSchwarz);
            d.LinieZeichnen(H(x + breite), V(25), H(x + breite), V(55), 1, kSchwarz);
            d.TextSchreibenMitBreite(teil->Bezeichnung, H(x), V(30), H(breite - 1), kSchwarz, f, g, false, false, false,
                                     2);
            for (qint64 j = anfang - s + 1; j <= ende - s; ++j) {
                const double links = b1 + static_cast<double>(s + j - 1 - zVon) * sb;
                d.LinieZeichnen(H(links), V(35), H(links), V(55), 1, kSchwarz);
                d.TextSchreibenMitBreite(teil->BlockBezeichnung(j), H(links), V(50), H(sb), kSchwarz, f, g, false,
                                         false, false, 2);
            }
        }
        s += w;
    }
    const qint64 anfang = std::max(s, zVon);
    if (anfang < bis)
        d.TextSchreibenMitBreite(QStringLiteral("nicht geblockt"), H(b1 + static_cast<double>(anfang - zVon) * sb),
                                 V(30), H(static_cast<double>(bis - anfang) * sb - 1), kSchwarz, f, g, false, false,
                                 false, 2);
}

void GesamtlisteDruck::Rahmen(Drucker& d, qint64 links, qint64 rechts)
{
    if (!zInhalt.Einstellung.vertikal)
        return;
    d.LinieZeichnen(links, DruckCursor, links, DruckCursor + DruckCursorDelta, 1, kSchwarz);
    d.LinieZeichnen(rechts, DruckCursor, rechts, DruckCursor + DruckCursorDelta, 1, kSchwarz);
}

void GesamtlisteDruck::DruckeListe(Drucker& d, qint64 r, qint64 c)
{
    if (!zInhalt.ZeileGueltig(r))
        return;
    const GesamtlisteEinstellungen& e = zInhalt.Einstellung;
    const QString& f = e.SchriftArt;
    const qint64 g = d.VerResPoint(static_cast<double>(e.Schriftgroesse));
    d.TextArtEinstellen(f, g);
    const qint64 y1 = DruckCursor + d.FontAscent() + 1;
    const qint64 w1 = d.HorResPoint(static_cast<double>(zInhalt.zBreiteErsteSpalte));
    const qint64 m = d.HorResPoint(2);
    const qint64 id = zInhalt.SchuelerID(r);
    if (c == 0) {
        const QString nr = QString::number(r + 1) + QStringLiteral(". ");
        const qint64 x = d.TextBreite(zInhalt.Nummernmuster(4)) - d.TextBreite(nr);
        d.TextSchreiben(nr + zInhalt.SchuelerName(r), x, y1, kSchwarz, f, g, false, false, false);
        if (e.Halbjahre->Anzahl() > 1) {
            qint64 y = y1;
            for (qint64 h : zInhalt.HalbjahreAufsteigend()) {
                y += DruckZeilenHoehe;
                d.TextSchreibenMitBreite(KUVRADaten::APODaten->HalbjahrKuerzel(h) + QStringLiteral(": "), 0, y, w1,
                                         kSchwarz, f, g, false, false, false, 3);
            }
        }
        Rahmen(d, 0, w1);
        return;
    }
    const qint64 s = zVon + c - 1;
    const qint64 x0 = w1 + (c - 1) * DruckSpaltenBreite;
    const auto& pfad = zInhalt.DatenArray[static_cast<size_t>(r)];
    if (pfad && s <= pfad->FachdatenMax()) {
        const FachDatenPtr fach = pfad->FachdatenZeigen(s);
        const QString t = zInhalt.Nummern(id, fach->Fachkuerzel);
        if (!e.MitLeistung) {
            Darstellung dar;
            if (e.MitMarkierungen) {
                dar = KursDarstellung(fach->KursZeigen(e.Halbjahre->Element(1).toLongLong()));
                if (dar.Farbe != kWeiss)
                    d.RechteckFuellen(x0 + 1, DruckCursor, DruckSpaltenBreite - 2, DruckZeilenHoehe, dar.Farbe);
            }
            d.TextSchreiben(fach->Fachkuerzel, x0 + m, y1, kSchwarz, f, g, false, false, false);
            qint64 o = m + d.TextBreite(QStringLiteral("WW-Z"));
            if (e.MitMarkierungen && !dar.Zeichen.isEmpty()) {
                QString zeichen = dar.Zeichen;
                if (dar.geklammert) {
                    zeichen = QStringLiteral("(") + zeichen + QStringLiteral(")");
                    o -= d.TextBreite(QStringLiteral("("));
                }
                d.TextSchreiben(zeichen, x0 + o, y1, kSchwarz, f, g, dar.fett, dar.kursiv, dar.unterstrichen);
                o += d.TextBreite(QStringLiteral("(W)"));
                if (dar.geklammert)
                    o += d.TextBreite(QStringLiteral("("));
            }
            if (!t.isEmpty())
                d.TextSchreiben(t, x0 + o, y1, kSchwarz, f, g, false, false, false);
        } else {
            d.TextSchreiben(fach->Fachkuerzel, x0 + m, y1, kSchwarz, f, g, false, false, false);
            if (!t.isEmpty())
                d.TextSchreiben(QStringLiteral(" ") + t, x0 + m + d.TextBreite(QStringLiteral("WW-Z")), y1, kSchwarz, f,
                                g, false, false, false);
            qint64 n = 0;
            for (qint64 j : zInhalt.HalbjahreAufsteigend()) {
                ++n;
                const qint64 y = y1 + n * DruckZeilenHoehe;
                const KursPtr kurs = fach->KursZeigen(j);
                if (!kurs || !kurs->vorhanden)
                    continue;
                qint64 o = m;
                if (e.MitMarkierungen) {
                    const Darstellung dar = KursDarstellung(kurs);
                    if (dar.Farbe != kWeiss)
                        d.RechteckFuellen(x0 + 1, DruckCursor + n * DruckZeilenHoehe, DruckSpaltenBreite - 2,
                                          DruckZeilenHoehe, dar.Farbe);
                    if (!dar.Zeichen.isEmpty()) {
                        if (!dar.geklammert) {
                            o += d.TextBreite(QStringLiteral("("));
                            d.TextSchreiben(dar.Zeichen, x0 + o, y, kSchwarz, f, g, dar.fett, dar.kursiv,
                                            dar.unterstrichen);
                        } else {
                            d.TextSchreiben(QStringLiteral("(") + dar.Zeichen + QStringLiteral(")"), x0 + o, y,
                                            kSchwarz, f, g, dar.fett, dar.kursiv, dar.unterstrichen);
                            o += d.TextBreite(QStringLiteral("("));
                        }
                        o += d.TextBreite(QStringLiteral("W) "));
                    }
                }
                const QColor farbe = KUVRADaten::DefizitAnzeigen(kurs->Note, j) ? kRot : kSchwarz;
                d.TextSchreiben(GesamtlisteInhalt::Wert(*kurs, j, e.MitNoten), x0 + o, y, farbe, f, g, false, false,
                                false);
            }
        }
    }
    Rahmen(d, x0, w1 + c * DruckSpaltenBreite);
}

void GesamtlisteDruck::DruckeBlockliste(Drucker& d, qint64 r, qint64 c)
{
    if (!zInhalt.ZeileGueltig(r))
        return;
    const GesamtlisteEinstellungen& e = zInhalt.Einstellung;
    const QString& f = e.SchriftArt;
    const qint64 g = d.VerResPoint(static_cast<double>(e.Schriftgroesse));
    d.TextArtEinstellen(f, g);
    const qint64 y1 = DruckCursor + d.FontAscent() + 1;
    const auto H = [&d](double p) { return d.HorResPoint(p); };
    if (c == 0) {
        const QString nr = QString::number(r + 1) + QStringLiteral(". ");
        const qint64 x = d.TextBreite(zInhalt.Nummernmuster(4)) - d.TextBreite(nr);
        d.TextSchreiben(nr + zInhalt.SchuelerName(r), x, y1, kSchwarz, f, g, false, false, false);
        Rahmen(d, H(0), H(static_cast<double>(zInhalt.zBreiteErsteSpalte)));
        return;
    }
    const double l = static_cast<double>(zInhalt.zBreiteErsteSpalte + (c - 1) * zInhalt.zSpaltenbreite);
    const double rr = static_cast<double>(zInhalt.zBreiteErsteSpalte + c * zInhalt.zSpaltenbreite);
    if (const FachDatenPtr fach = zInhalt.BlockFach(r, zVon + c - 1)) {
        BlockErsteZeile(d, H(l + 2), y1, *fach, zInhalt.SchuelerID(r));
        if (e.MitLeistung)
            BlockZweiteZeile(d, H(l + 2), y1 + DruckZeilenHoehe, *fach);
    }
    Rahmen(d, H(l), H(rr));
}

void GesamtlisteDruck::BlockErsteZeile(Drucker& d, qint64 x, qint64 y, const FachDaten& fach, qint64 id)
{
    const GesamtlisteEinstellungen& e = zInhalt.Einstellung;
    const QString& f = e.SchriftArt;
    const qint64 g = d.VerResPoint(static_cast<double>(e.Schriftgroesse));
    Darstellung dar;
    if (e.MitMarkierungen) {
        dar = KursDarstellung(fach.KursZeigen(e.BlockHalbjahr));
        if (dar.Farbe != kWeiss)
            d.RechteckFuellen(x, DruckCursor, DruckSpaltenBreite - 2, DruckZeilenHoehe, dar.Farbe);
    }
    d.TextSchreiben(fach.Fachkuerzel, x, y, kSchwarz, f, g, false, false, false);
    x += d.TextBreite(QStringLiteral("WW-Z"));
    if (e.MitMarkierungen && !e.MitLeistung && !dar.Zeichen.isEmpty()) {
        QString zeichen = dar.Zeichen;
        if (dar.geklammert) {
            zeichen = QStringLiteral("(") + zeichen + QStringLiteral(")");
            x -= d.TextBreite(QStringLiteral("("));
        }
        d.TextSchreiben(zeichen, x, y, kSchwarz, f, g, dar.fett, dar.kursiv, dar.unterstrichen);
        x += d.TextBreite(QStringLiteral("(W)"));
        if (dar.geklammert)
            x += d.TextBreite(QStringLiteral("("));
    }
    const QString t = zInhalt.Nummern(id, fach.Fachkuerzel);
    if (!t.isEmpty())
        d.TextSchreiben(t, x, y, kSchwarz, f, g, false, false, false);
}

void GesamtlisteDruck::BlockZweiteZeile(Drucker& d, qint64 x, qint64 y, const FachDaten& fach)
{
    const GesamtlisteEinstellungen& e = zInhalt.Einstellung;
    const QString& f = e.SchriftArt;
    const qint64 g = d.VerResPoint(static_cast<double>(e.Schriftgroesse));
    const qint64 h = e.BlockHalbjahr;
    const KursPtr kurs = fach.KursZeigen(h);
    if (!kurs || !kurs->vorhanden)
        return;
    if (e.MitMarkierungen) {
        const Darstellung dar = KursDarstellung(kurs);
        if (dar.Farbe != kWeiss)
            d.RechteckFuellen(x, DruckCursor + DruckZeilenHoehe, DruckSpaltenBreite - 2, DruckZeilenHoehe, dar.Farbe);
        if (!dar.Zeichen.isEmpty()) {
            const QString zeichen =
                dar.geklammert ? QStringLiteral("(") + dar.Zeichen + QStringLiteral(") ") : dar.Zeichen + u' ';
            d.TextSchreiben(zeichen, x, y, kSchwarz, f, g, dar.fett, dar.kursiv, dar.unterstrichen);
            x += d.TextBreite(zeichen);
        }
    }
    const QColor farbe = KUVRADaten::DefizitAnzeigen(kurs->Note, h) ? kRot : kSchwarz;
    d.TextSchreiben(QStringLiteral(" ") + (GesamtlisteInhalt::Wert(*kurs, h, e.MitNoten)), x, y, farbe, f, g, false,
                    false, false);
}

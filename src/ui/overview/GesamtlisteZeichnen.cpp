#include "ui/overview/GesamtlisteZeichnen.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Darstellung.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "ui/overview/GesamtlisteInhalt.h"

#include <QFontMetricsF>
#include <QPainter>

namespace
{
const QColor kSchwarz(0, 0, 0);
const QColor kRot(255, 0, 0);
const QColor kGruen(0, 200, 0);
const QColor kWeiss(255, 255, 255);

qint64 Trunc(double v)
{
    return static_cast<qint64>(v);
}

Darstellung KursDarstellung(const KursPtr& kurs)
{
    if (!kurs || !kurs->Markierung || !KUVRADaten::APODaten)
        return Darstellung();
    return KUVRADaten::APODaten->KursDarstellung(*kurs->Markierung);
}

// The cell's drawing state: font, style and colour set before each text.
class Stift
{
public:
    Stift(QPainter& g, const QFont& schrift)
        : zG(g)
        , zSchrift(schrift)
    {
        Stil(false, false, false);
        zG.setPen(kSchwarz);
    }
    void Stil(bool fett, bool kursiv, bool unterstrichen)
    {
        QFont f = zSchrift;
        f.setBold(fett);
        f.setItalic(kursiv);
        f.setUnderline(unterstrichen);
        zG.setFont(f);
    }
    double W(const QString& t) const { return QFontMetricsF(zG.font(), zG.device()).horizontalAdvance(t); }
    double Ascent() const { return QFontMetricsF(zG.font(), zG.device()).ascent(); }
    void Text(double x, double y, const QString& t, const QColor& farbe = kSchwarz)
    {
        zG.setPen(farbe);
        zG.drawText(QPointF(static_cast<double>(Trunc(x)), y), t);
    }

private:
    QPainter& zG;
    QFont zSchrift;
};

void Band(QPainter& g, const QRect& zelle, qint64 oben, qint64 hoehe, const QColor& farbe)
{
    if (farbe != kWeiss)
        g.fillRect(QRect(0, static_cast<int>(oben), zelle.width() - 1, static_cast<int>(hoehe)), farbe);
}

void NamensZelle(Stift& s, const GesamtlisteInhalt& inhalt, qint64 zeile, double y1, bool mitHalbjahren)
{
    const double wNum = Trunc(s.W(inhalt.Nummernmuster()));
    const QString nr = QString::number(zeile + 1) + QStringLiteral(". ");
    s.Text(Trunc(wNum - s.W(nr)), y1, nr + inhalt.SchuelerName(zeile));
    if (!mitHalbjahren || inhalt.Einstellung.Halbjahre->Anzahl() <= 1)
        return;
    double y = y1;
    for (qint64 h : inhalt.HalbjahreAufsteigend()) {
        y += inhalt.zZeilenHoehe;
        const QString label = KUVRADaten::APODaten->HalbjahrKuerzel(h) + QStringLiteral(": ");
        s.Text(Trunc(inhalt.zBreiteErsteSpalte - s.W(label)), y, label);
    }
}

// The half-year view's course cell of column c (from 1).
void HalbjahrKurs(QPainter& g, Stift& s, const QRect& zelle, const GesamtlisteInhalt& inhalt, qint64 zeile, qint64 c,
                  double y1)
{
    const GesamtlisteEinstellungen& e = inhalt.Einstellung;
    const auto& pfad = inhalt.DatenArray[static_cast<size_t>(zeile)];
    const qint64 i = c - 1;
    if (!pfad || i > pfad->FachdatenMax())
        return;
    const FachDatenPtr fach = pfad->FachdatenZeigen(i);
    const qint64 h = inhalt.zZeilenHoehe;
    double x = 0;
    if (e.MitMarkierungen && !e.MitLeistung) {
        const qint64 hj1 = e.Halbjahre->Element(1).toLongLong();
        const Darstellung d = KursDarstellung(fach->KursZeigen(hj1));
        Band(g, zelle, 0, h, d.Farbe);
        s.Stil(false, false, false);
        s.Text(0, y1, fach->Fachkuerzel);
        x = Trunc(s.W(QStringLiteral("WW-Z")));
        s.Stil(d.fett, d.kursiv, d.unterstrichen);
        if (!d.Zeichen.isEmpty()) {
            QString zeichen = d.Zeichen;
            if (d.geklammert) {
                zeichen = QStringLiteral("(") + zeichen + QStringLiteral(")");
                x = Trunc(x - s.W(QStringLiteral("(")));
            }
            s.Text(x, y1, zeichen);
            x = Trunc(s.W(QStringLiteral("W) ")) + x);
            if (d.geklammert)
                x = Trunc(s.W(QStringLiteral("(")) + x);
        }
    } else {
        s.Stil(false, false, false);
        s.Text(0, y1, fach->Fachkuerzel);
        x = Trunc(s.W(QStringLiteral("WW-Z")));
    }
    const QString t = inhalt.Nummern(inhalt.SchuelerID(zeile), fach->Fachkuerzel);
    if (!t.isEmpty()) {
        s.Stil(false, false, false);
        s.Text(x, y1, t);
    }
    if (!e.MitLeistung)
        return;
    qint64 linie = 0;
    double y = y1;
    for (qint64 hj : inhalt.HalbjahreAufsteigend()) {
        ++linie;
        y += h;
        const KursPtr kurs = fach->KursZeigen(hj);
        if (!kurs || !kurs->vorhanden)
            continue;
        double xv = 0;
        if (e.MitMarkierungen) {
            const Darstellung d = KursDarstellung(kurs);
            Band(g, zelle, linie * h, h, d.Farbe);
            s.Stil(d.fett, d.kursiv, d.unterstrichen);
            if (!d.Zeichen.isEmpty()) {
                xv = Trunc(s.W(QStringLiteral("(W) ")));
                if (d.geklammert)
                    s.Text(0, y, QStringLiteral("(") + d.Zeichen + QStringLiteral(")"));
                else
                    s.Text(s.W(QStringLiteral("(")), y, d.Zeichen);
            }
        }
        s.Stil(false, false, false);
        const QColor farbe = KUVRADaten::DefizitAnzeigen(kurs->Note, hj) ? kRot : kSchwarz;
        s.Text(xv, y, GesamtlisteInhalt::Wert(*kurs, hj, e.MitNoten), farbe);
    }
}

void BlockErsteZeile(QPainter& g, Stift& s, const QRect& zelle, const GesamtlisteInhalt& inhalt, double y,
                     const FachDaten& fach, qint64 id)
{
    const GesamtlisteEinstellungen& e = inhalt.Einstellung;
    s.Stil(false, false, false);
    Darstellung d;
    if (e.MitMarkierungen) {
        d = KursDarstellung(fach.KursZeigen(e.BlockHalbjahr));
        Band(g, zelle, 0, inhalt.zZeilenHoehe, d.Farbe);
    }
    s.Text(0, y, fach.Fachkuerzel);
    double x = Trunc(s.W(QStringLiteral("WW-Z")));
    if (e.MitMarkierungen) {
        s.Stil(d.fett, d.kursiv, d.unterstrichen);
        if (!e.MitLeistung && !d.Zeichen.isEmpty()) {
            QString zeichen = d.Zeichen;
            if (d.geklammert) {
                zeichen = QStringLiteral("(") + zeichen + QStringLiteral(")");
                x = Trunc(x - s.W(QStringLiteral("(")));
            }
            s.Text(x, y, zeichen);
            x = Trunc(x + s.W(QStringLiteral("W) ")));
            if (d.geklammert)
                x = Trunc(x + s.W(QStringLiteral("(")));
        }
    }
    const QString t = inhalt.Nummern(id, fach.Fachkuerzel);
    if (!t.isEmpty()) {
        s.Stil(false, false, false);
        s.Text(x, y, t);
    }
}

void BlockZweiteZeile(QPainter& g, Stift& s, const QRect& zelle, const GesamtlisteInhalt& inhalt, double y,
                      const FachDaten& fach)
{
    const GesamtlisteEinstellungen& e = inhalt.Einstellung;
    s.Stil(false, false, false);
    const qint64 hj = e.BlockHalbjahr;
    const KursPtr kurs = fach.KursZeigen(hj);
    if (!kurs || !kurs->vorhanden)
        return;
    double xv = 0;
    if (e.MitMarkierungen) {
        const Darstellung d = KursDarstellung(kurs);
        Band(g, zelle, inhalt.zZeilenHoehe, inhalt.zZeilenHoehe, d.Farbe);
        s.Stil(d.fett, d.kursiv, d.unterstrichen);
        if (!d.Zeichen.isEmpty()) {
            const QString zeichen =
                d.geklammert ? QStringLiteral("(") + d.Zeichen + QStringLiteral(") ") : d.Zeichen + u' ';
            s.Text(0, y, zeichen);
            xv = Trunc(s.W(zeichen));
        }
    }
    const QColor farbe = KUVRADaten::DefizitAnzeigen(kurs->Note, hj) ? kRot : kSchwarz;
    s.Stil(false, false, false);
    s.Text(xv, y, QStringLiteral(" ") + (GesamtlisteInhalt::Wert(*kurs, hj, e.MitNoten)), farbe);
}
} // namespace

namespace GesamtlisteZeichnen
{
void Hintergrund(QPainter& g, const QRect& zelle, qint64 spalte, bool ausgewaehlt)
{
    if (!ausgewaehlt)
        return;
    g.save();
    if (spalte == 0) {
        g.fillRect(zelle, kGruen);
    } else {
        g.fillRect(QRect(zelle.left(), zelle.top(), 2, zelle.height()), kGruen);
        QPen stift(kGruen);
        stift.setWidth(2);
        g.setPen(stift);
        g.setBrush(Qt::NoBrush);
        g.drawRect(zelle.adjusted(1, 1, -1, -1));
    }
    g.restore();
}

void Zelle(QPainter& g, const QRect& zelle, const GesamtlisteInhalt& inhalt, qint64 zeile, qint64 spalte)
{
    if (!inhalt.ZeileGueltig(zeile) || !KUVRADaten::APODaten)
        return;
    g.save();
    g.setClipRect(zelle);
    g.translate(zelle.topLeft());
    Stift s(g, inhalt.Schrift());
    const double y1 = Trunc(s.Ascent() + 1);
    if (spalte == 0) {
        NamensZelle(s, inhalt, zeile, y1, !inhalt.Einstellung.NachBloecken);
    } else if (!inhalt.Einstellung.NachBloecken) {
        HalbjahrKurs(g, s, zelle, inhalt, zeile, spalte, y1);
    } else if (const FachDatenPtr fach = inhalt.BlockFach(zeile, spalte - 1)) {
        BlockErsteZeile(g, s, zelle, inhalt, y1, *fach, inhalt.SchuelerID(zeile));
        if (inhalt.Einstellung.MitLeistung)
            BlockZweiteZeile(g, s, zelle, inhalt, y1 + inhalt.zZeilenHoehe, *fach);
    }
    g.restore();
}
} // namespace GesamtlisteZeichnen

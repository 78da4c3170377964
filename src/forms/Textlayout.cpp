#include "forms/Textlayout.h"

#include "forms/Formularfeld.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace
{
struct Zeile
{
    qint64 Erster;  // first character, an index into the plain text
    qint64 Letzter; // last character; a paragraph's line end belongs to its last line
    qint64 Absatz;
    bool ZuBreit = false; // a character wider than the box on a line of its own
};

// The lines as the text breaks at the width: per paragraph a QTextLayout
// with each run's font over its characters.
std::vector<Zeile> Umbrechen(const TextMitStil& text, const std::vector<qint64>& starts, qint64 breite)
{
    const QString klartext = text.ZeigeText();
    std::vector<Zeile> zeilen;
    qint64 anfang = 0;
    for (qint64 absatz = 0; anfang <= klartext.size(); ++absatz) {
        qsizetype ende = klartext.indexOf(QLatin1Char('\n'), anfang);
        const bool letzter = ende < 0;
        if (letzter)
            ende = klartext.size();
        const qint64 schluss = letzter ? ende - 1 : ende; // the line end is on the last line
        if (ende == anfang) {
            if (anfang < klartext.size() || !zeilen.empty())
                zeilen.push_back({anfang, std::max(anfang, schluss), absatz, false});
        } else {
            QTextLayout layout(klartext.mid(anfang, ende - anfang));
            QList<QTextLayout::FormatRange> formate;
            for (qint64 i = 0; i <= text.MaxRun(); ++i) {
                const qint64 von = std::max(starts[static_cast<size_t>(i)], anfang);
                const qint64 bis = std::min<qint64>(starts[static_cast<size_t>(i) + 1], ende);
                if (von >= bis)
                    continue;
                QTextLayout::FormatRange bereich;
                bereich.start = static_cast<int>(von - anfang);
                bereich.length = static_cast<int>(bis - von);
                bereich.format.setFont(Textlayout::RunSchrift(text.ZeigeRun(i)));
                formate.append(bereich);
            }
            layout.setFormats(formate);
            QTextOption option;
            // A word wider than the box breaks inside, so that no line runs
            // out past the box's right edge (and off the page).
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            std::vector<Zeile> absatzzeilen;
            for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
                zeile.setLineWidth(static_cast<qreal>(breite));
                absatzzeilen.push_back({anfang + zeile.textStart(), anfang + zeile.textStart() + zeile.textLength() - 1,
                                        absatz, zeile.naturalTextWidth() > static_cast<qreal>(breite)});
            }
            layout.endLayout();
            if (!absatzzeilen.empty())
                absatzzeilen.back().Letzter = schluss;
            zeilen.insert(zeilen.end(), absatzzeilen.begin(), absatzzeilen.end());
        }
        anfang = ende + 1;
    }
    return zeilen;
}

// The characters of a piece without line ends.
QString Stueck(const Stilrun& run, qint64 runStart, qint64 erster, qint64 letzter)
{
    const qint64 von = std::max(runStart, erster);
    const qint64 bis = std::min<qint64>(runStart + run.Text.size() - 1, letzter);
    if (bis < von)
        return QString();
    QString stueck = run.Text.mid(von - runStart, bis - von + 1);
    stueck.remove(QLatin1Char('\n'));
    return stueck;
}
} // namespace

namespace Textlayout
{
QString Standardschrift()
{
    return QStringLiteral("Arial");
}

QFont RunSchrift(const Stilrun& run)
{
    // A run without a font name (typed before the text kept one) is set in
    // the text panel's default, as the designer showed it.
    QFont schrift;
    schrift.setFamilies({run.Schrift.isEmpty() ? Standardschrift() : run.Schrift});
    schrift.setPixelSize(static_cast<int>(std::clamp<qint64>(run.Groesse, 1, 100000)));
    schrift.setBold(run.Fett);
    schrift.setItalic(run.Kursiv);
    schrift.setUnderline(run.Unterstrichen);
    return schrift;
}

qint64 RunBreite(const Stilrun& run, qint64 runStart, qint64 erster, qint64 letzter)
{
    const QString stueck = Stueck(run, runStart, erster, letzter);
    if (stueck.isEmpty())
        return 0;
    return static_cast<qint64>(QFontMetricsF(RunSchrift(run)).horizontalAdvance(stueck));
}

qsizetype GedruckteLaenge(QStringView text)
{
    qsizetype laenge = text.size();
    while (laenge > 0 && text[laenge - 1].isSpace())
        --laenge;
    return laenge;
}

Textsatz Setzen(const TextMitStil& text, qint64 breite, qint64 hoehe, qint64 x, qint64 y, qint64 einzug, qint64 kopf)
{
    Textsatz satz;
    std::vector<Textstueck>& stuecke = satz.Stuecke;
    const QString klartext = text.ZeigeText();
    if (klartext.isEmpty())
        return satz;
    std::vector<qint64> starts {0};
    for (qint64 i = 0; i <= text.MaxRun(); ++i)
        starts.push_back(starts.back() + text.ZeigeRun(i).Text.size());
    const qint64 letzterRun = text.MaxRun();
    qint64 oben = kopf;
    for (const Zeile& zeile : Umbrechen(text, starts, breite)) {
        // The first run ending after the line's start; the last run starting
        // at or before its end (for an empty last paragraph: the last run).
        qint64 l = 0;
        while (l < letzterRun && starts[static_cast<size_t>(l) + 1] <= zeile.Erster)
            ++l;
        qint64 r = letzterRun;
        while (r > l && starts[static_cast<size_t>(r)] > zeile.Letzter)
            --r;
        qint64 ascent = 0;
        qint64 hoeheZeile = 0;
        qint64 summe = 0;
        for (qint64 m = l; m <= r; ++m) {
            const Stilrun& run = text.ZeigeRun(m);
            const QFontMetricsF masse(RunSchrift(run));
            ascent = std::max(ascent, static_cast<qint64>(masse.ascent()));
            hoeheZeile = std::max(hoeheZeile, static_cast<qint64>(masse.height()));
            summe += RunBreite(run, starts[static_cast<size_t>(m)], zeile.Erster, zeile.Letzter);
        }
        if (oben + hoeheZeile > hoehe) {
            // Lines only move down: no later line fits either. What is left
            // behind loses nothing when it prints nothing.
            satz.Ganz = satz.Ganz && zeile.Erster >= GedruckteLaenge(klartext);
            break;
        }
        if (zeile.ZuBreit)
            satz.Ganz = false;
        qint64 f = einzug;
        switch (text.ZeigeAusrichtung(zeile.Absatz)) {
        case Absatzausrichtung::Zentriert: f = (breite - summe) / 2; break;
        case Absatzausrichtung::Rechts: f = breite - summe - einzug; break;
        case Absatzausrichtung::Links:
        case Absatzausrichtung::Standard: break;
        }
        qint64 links = x + f;
        for (qint64 m = l; m <= r; ++m) {
            const Stilrun& run = text.ZeigeRun(m);
            const QString stueck = Stueck(run, starts[static_cast<size_t>(m)], zeile.Erster, zeile.Letzter);
            if (stueck.isEmpty())
                continue;
            stuecke.push_back({stueck, RunSchrift(run), run.Farbe, links, y + oben + ascent});
            links += RunBreite(run, starts[static_cast<size_t>(m)], zeile.Erster, zeile.Letzter);
        }
        oben += hoeheZeile;
    }
    return satz;
}

std::vector<Textstueck> Zeilen(const TextMitStil& text, qint64 breite, qint64 hoehe, qint64 x, qint64 y, qint64 einzug,
                               qint64 kopf)
{
    return Setzen(text, breite, hoehe, x, y, einzug, kopf).Stuecke;
}

void TextZeileSchreiben(QPainter& maler, const std::vector<Textstueck>& stuecke)
{
    for (const Textstueck& stueck : stuecke) {
        maler.setFont(stueck.Schrift);
        maler.setPen(stueck.Farbe);
        maler.drawText(QPointF(static_cast<qreal>(stueck.X), static_cast<qreal>(stueck.Grundlinie)), stueck.Text);
    }
}

bool SchreibeStyledText(QPainter& maler, const Formularfeld& feld, qint64 x, qint64 y, qint64 einzug, qint64 kopf)
{
    const Textsatz satz = Setzen(feld.ZeigeStilText(), feld.Breite, feld.Hoehe, x, y, einzug, kopf);
    maler.save();
    TextZeileSchreiben(maler, satz.Stuecke);
    maler.restore();
    return satz.Ganz;
}
} // namespace Textlayout

#include "forms/TextMitStil.h"

#include "core/Datenstrom.h"
#include "core/TextKodierung.h"
#include "forms/Rtf.h"
#include "placeholders/FormularBausteine.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace
{
Stilrun ErzeugeStyleRun(const QString& text, const QString& schrift, qint64 groesse, bool fett, bool kursiv,
                        bool unterstrichen, const QColor& farbe)
{
    return Stilrun {text, schrift, groesse, fett, kursiv, unterstrichen, farbe};
}

Qt::Alignment QtAusrichtung(Absatzausrichtung ausrichtung)
{
    switch (ausrichtung) {
    case Absatzausrichtung::Links: return Qt::AlignLeft | Qt::AlignAbsolute;
    case Absatzausrichtung::Zentriert: return Qt::AlignHCenter;
    case Absatzausrichtung::Rechts: return Qt::AlignRight | Qt::AlignAbsolute;
    case Absatzausrichtung::Standard: break;
    }
    return {};
}

Absatzausrichtung AusQt(Qt::Alignment ausrichtung)
{
    if (ausrichtung & Qt::AlignHCenter)
        return Absatzausrichtung::Zentriert;
    if (ausrichtung & Qt::AlignRight)
        return Absatzausrichtung::Rechts;
    if (ausrichtung & Qt::AlignLeft)
        return Absatzausrichtung::Links;
    return Absatzausrichtung::Standard;
}

QColor Farbanteil(qint64 rot, qint64 gruen, qint64 blau)
{
    return QColor(static_cast<int>(std::clamp<qint64>(rot, 0, 255)),
                  static_cast<int>(std::clamp<qint64>(gruen, 0, 255)),
                  static_cast<int>(std::clamp<qint64>(blau, 0, 255)));
}

// The styles and colour at the head of a stored run.
struct Laufstil
{
    bool Fett;
    bool Kursiv;
    bool Unterstrichen;
    QColor Farbe;
};

Laufstil LaufstilLesen(Datenstrom& strom)
{
    Laufstil stil;
    stil.Fett = strom.LeseBool();
    stil.Kursiv = strom.LeseBool();
    stil.Unterstrichen = strom.LeseBool();
    const qint64 rot = strom.LeseInt16();
    const qint64 gruen = strom.LeseInt16();
    const qint64 blau = strom.LeseInt16();
    stil.Farbe = Farbanteil(rot, gruen, blau);
    return stil;
}
} // namespace

TextMitStil::TextMitStil(qint64 version, Datenstrom& strom)
{
    if (version == 8 || (version >= 10 && version <= 13)) {
        const qint64 laenge = strom.LeseInt16();
        const QByteArray rtf = strom.LeseBytes(laenge);
        if (strom.Ok())
            SetzeRTFString(rtf);
        return;
    }
    if (version == 9) {
        // flags 3, colour 6, size 2, font 1, length 2 bytes at least per run
        const qint64 letzter = strom.LeseLetzterIndex(14);
        for (qint64 i = 0; i <= letzter && strom.Ok(); ++i) {
            const Laufstil stil = LaufstilLesen(strom);
            const qint64 groesse = strom.LeseInt16();
            const QString schrift = strom.LesePString();
            const QString text = strom.LeseUtf8(strom.LeseInt16());
            if (strom.Ok())
                TextAnfuegen(text, schrift, groesse, stil.Fett, stil.Kursiv, stil.Unterstrichen, stil.Farbe);
        }
        SetzeRichtung(0);
        return;
    }
    if (version >= 1 && version <= 7) {
        const qint64 ausrichtung = strom.LeseInt16();
        const qint64 groesse = strom.LeseInt16();
        const QString schrift = strom.LesePString();
        // flags 3, colour 6, length 2 bytes at least per run
        const qint64 letzter = strom.LeseLetzterIndex(11);
        for (qint64 i = 0; i <= letzter && strom.Ok(); ++i) {
            const Laufstil stil = LaufstilLesen(strom);
            const QByteArray bytes = strom.LeseBytes(strom.LeseInt16());
            if (!strom.Ok())
                break;
            // Up to version 5 the runs are Windows Latin-1 and their
            // placeholders are in the old form.
            const QString text = version <= 5
                ? FormularBausteine::KorrigiereString(TextKodierung::Dekodiere(bytes, TextEncoding::WindowsLatin1))
                : QString::fromUtf8(bytes);
            TextAnfuegen(text, schrift, groesse, stil.Fett, stil.Kursiv, stil.Unterstrichen, stil.Farbe);
        }
        SetzeRichtung(ausrichtung);
        return;
    }
    strom.SetzeFehler(QStringLiteral("Ein Text des Formulars hat die unbekannte Formatversion %1.").arg(version));
}

bool TextMitStil::Speichern(Datenstrom& strom, const QString& bereich) const
{
    const QByteArray rtf = ZeigeRTFString();
    if (rtf.size() > MaxRTFBytes) {
        strom.SetzeFehler(QStringLiteral("Der Text im Textbereich »%1« ist zu lang: er braucht %2 Bytes, ein "
                                         "Textbereich fasst höchstens 32.767 Bytes. Bitte kürzen Sie den Text.")
                              .arg(bereich)
                              .arg(rtf.size()));
        return false;
    }
    return strom.SchreibeInt16(rtf.size()) && strom.SchreibeBytes(rtf);
}

QByteArray TextMitStil::ZeigeRTFString() const
{
    return Rtf::Schreibe(*this);
}

void TextMitStil::SetzeRTFString(const QByteArray& rtf)
{
    *this = Rtf::Lies(rtf);
}

qint64 TextMitStil::AnzahlAbsaetze() const
{
    qint64 anzahl = 1;
    for (const Stilrun& run : zRuns)
        anzahl += run.Text.count(QLatin1Char('\n'));
    return anzahl;
}

Absatzausrichtung TextMitStil::ZeigeAusrichtung(qint64 absatz) const
{
    if (absatz < 0 || absatz >= static_cast<qint64>(zAusrichtungen.size()))
        return Absatzausrichtung::Standard;
    return zAusrichtungen[static_cast<size_t>(absatz)];
}

void TextMitStil::SetzeAusrichtung(qint64 absatz, Absatzausrichtung ausrichtung)
{
    if (absatz < 0 || absatz >= AnzahlAbsaetze())
        return;
    if (absatz >= static_cast<qint64>(zAusrichtungen.size()))
        zAusrichtungen.resize(static_cast<size_t>(absatz) + 1, Absatzausrichtung::Standard);
    zAusrichtungen[static_cast<size_t>(absatz)] = ausrichtung;
}

void TextMitStil::SetzeRichtung(qint64 code)
{
    const Absatzausrichtung ausrichtung = code == 1 ? Absatzausrichtung::Links
        : code == 2                                 ? Absatzausrichtung::Zentriert
        : code == 3                                 ? Absatzausrichtung::Rechts
                                                    : Absatzausrichtung::Standard;
    zAusrichtungen.assign(static_cast<size_t>(AnzahlAbsaetze()), ausrichtung);
}

void TextMitStil::Uebernehmen(const QTextDocument& quelle, const QString& standardschrift)
{
    TextMitStil neu;
    const qreal standardgroesse = quelle.defaultFont().pointSizeF();
    qint64 absatz = 0;
    for (QTextBlock block = quelle.begin(); block.isValid(); block = block.next(), ++absatz) {
        if (absatz > 0) {
            if (neu.zRuns.empty())
                neu.zRuns.push_back(ErzeugeStyleRun(QString(), QString(), 12, false, false, false, Qt::black));
            neu.zRuns.back().Text += QLatin1Char('\n');
        }
        for (auto stueck = block.begin(); !stueck.atEnd(); ++stueck) {
            const QTextFragment fragment = stueck.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QStringList familien = format.fontFamilies().toStringList();
            const qreal groesse = format.fontPointSize() > 0 ? format.fontPointSize() : standardgroesse;
            QString text = fragment.text();
            text.replace(QChar::LineSeparator, QLatin1Char('\n'));
            neu.zRuns.push_back(ErzeugeStyleRun(text, familien.isEmpty() ? standardschrift : familien.first(),
                                                std::max<qint64>(1, qRound64(groesse)),
                                                format.fontWeight() >= QFont::Bold, format.fontItalic(),
                                                format.fontUnderline(), format.foreground().color()));
        }
        neu.SetzeAusrichtung(absatz, AusQt(block.blockFormat().alignment()));
    }
    *this = std::move(neu);
}

qint64 TextMitStil::MaxRun() const
{
    return static_cast<qint64>(zRuns.size()) - 1;
}

void TextMitStil::TextAnfuegen(const QString& text, const QString& schrift, qint64 groesse, bool fett, bool kursiv,
                               bool unterstrichen, const QColor& farbe)
{
    zRuns.push_back(ErzeugeStyleRun(text, schrift, groesse, fett, kursiv, unterstrichen, farbe));
}

void TextMitStil::TextEinfuegen(qint64 position, const QString& text, const QString& schrift, qint64 groesse, bool fett,
                                bool kursiv, bool unterstrichen, const QColor& farbe)
{
    const qint64 stelle = std::clamp<qint64>(position, 0, static_cast<qint64>(zRuns.size()));
    zRuns.insert(zRuns.begin() + stelle, ErzeugeStyleRun(text, schrift, groesse, fett, kursiv, unterstrichen, farbe));
}

const Stilrun& TextMitStil::ZeigeRun(qint64 index) const
{
    static const Stilrun leer;
    if (index < 0 || index > MaxRun())
        return leer;
    return zRuns[static_cast<size_t>(index)];
}

Stilrun TextMitStil::RunClone(qint64 index) const
{
    return ZeigeRun(index);
}

QString TextMitStil::ZeigeText() const
{
    QString text;
    for (const Stilrun& run : zRuns)
        text += run.Text;
    return text;
}

void TextMitStil::ZeigeStyledText(QTextDocument& ziel) const
{
    ziel.clear();
    QTextCursor cursor(&ziel);
    for (const Stilrun& run : zRuns) {
        QTextCharFormat format;
        if (!run.Schrift.isEmpty())
            format.setFontFamilies({run.Schrift});
        if (run.Groesse > 0)
            format.setFontPointSize(static_cast<qreal>(run.Groesse));
        format.setFontWeight(run.Fett ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.Kursiv);
        format.setFontUnderline(run.Unterstrichen);
        format.setForeground(run.Farbe);
        // Line ends become paragraph breaks of the document; a plain insertText
        // would keep them as line separators inside one paragraph.
        const QStringList zeilen = run.Text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            if (i > 0)
                cursor.insertBlock(QTextBlockFormat(), format);
            cursor.insertText(zeilen[i], format);
        }
    }
    qint64 absatz = 0;
    for (QTextBlock block = ziel.begin(); block.isValid(); block = block.next(), ++absatz) {
        const Absatzausrichtung ausrichtung = ZeigeAusrichtung(absatz);
        if (ausrichtung == Absatzausrichtung::Standard)
            continue;
        QTextCursor absatzcursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setAlignment(QtAusrichtung(ausrichtung));
        absatzcursor.setBlockFormat(format);
    }
}

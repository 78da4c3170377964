#include "forms/TextMitStil.h"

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
} // namespace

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
}

#include "ui/controls/RechtschreibHervorhebung.h"

#include "ui/controls/Rechtschreibung.h"

#include <QTextCharFormat>
#include <QTextDocument>

namespace
{
bool IstWortzeichen(QChar zeichen)
{
    return zeichen.isLetterOrNumber() || zeichen.isMark();
}
} // namespace

QList<RechtschreibHervorhebung::Wortstelle> RechtschreibHervorhebung::Woerter(const QString& text)
{
    QList<Wortstelle> woerter;
    const qsizetype laenge = text.size();
    qsizetype i = 0;
    while (i < laenge) {
        const QChar zeichen = text.at(i);
        if (zeichen == QLatin1Char('<')) {
            // A placeholder ends at the next ">" of the same line; a lone "<"
            // is an ordinary character.
            const qsizetype ende = text.indexOf(QLatin1Char('>'), i + 1);
            if (ende > i) {
                i = ende + 1;
                continue;
            }
        }
        if (!IstWortzeichen(zeichen)) {
            ++i;
            continue;
        }
        const qsizetype anfang = i;
        while (i < laenge && IstWortzeichen(text.at(i)))
            ++i;
        woerter.append({anfang, i - anfang});
    }
    return woerter;
}

QList<RechtschreibHervorhebung::Wortstelle> RechtschreibHervorhebung::Fehler(const QString& text, Rechtschreibung& pruefer)
{
    QList<Wortstelle> fehler;
    for (const Wortstelle& wort : Woerter(text)) {
        if (!pruefer.IstRichtig(text.mid(wort.Anfang, wort.Laenge)))
            fehler.append(wort);
    }
    return fehler;
}

RechtschreibHervorhebung::RechtschreibHervorhebung(QTextDocument* dokument, Rechtschreibung& pruefer)
    : QSyntaxHighlighter(dokument), zPruefer(&pruefer)
{
    connect(&pruefer, &Rechtschreibung::Geaendert, this, &QSyntaxHighlighter::rehighlight);
}

void RechtschreibHervorhebung::highlightBlock(const QString& text)
{
    // A replaced checker (tests install their own) hands over to the
    // program's current one.
    if (!zPruefer) {
        zPruefer = &Rechtschreibung::Programm();
        connect(zPruefer, &Rechtschreibung::Geaendert, this, &QSyntaxHighlighter::rehighlight);
    }
    if (!zPruefer->Aktiv())
        return;
    QTextCharFormat falsch;
    falsch.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    falsch.setUnderlineColor(Qt::red);
    for (const Wortstelle& wort : Fehler(text, *zPruefer))
        setFormat(int(wort.Anfang), int(wort.Laenge), falsch);
}

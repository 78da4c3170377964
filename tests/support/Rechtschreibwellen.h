#pragma once

#include <QFile>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextLayout>

// The texts of a block that the spell check laid its red wave under.
inline QStringList Rechtschreibwellen(const QTextBlock& block)
{
    QStringList texte;
    for (const QTextLayout::FormatRange& bereich : block.layout()->formats())
        if (bereich.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            texte << block.text().mid(bereich.start, bereich.length);
    return texte;
}

// Whether the dictionary of that name (de_DE, de_CH) is installed.
inline bool WoerterbuchInstalliert(const char* name = "de_DE")
{
    return QFile::exists(QStringLiteral("/usr/share/hunspell/%1.dic").arg(QLatin1String(name)));
}

#pragma once

#include "ui/controls/Rechtschreibung.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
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

// The program's spell check with the installed de_DE dictionary and an own
// word list in a folder of the test, for the life of the object; the test
// skips before when WoerterbuchInstalliert() is false.
class DeutscheRechtschreibung
{
public:
    DeutscheRechtschreibung()
    {
        Rechtschreibung::Setzen(std::make_unique<Rechtschreibung>(QStringList {QStringLiteral("/usr/share/hunspell")},
                                                                  QStringLiteral("de_DE"),
                                                                  zOrdner.filePath(QStringLiteral("Wörter.txt"))));
    }
    ~DeutscheRechtschreibung() { Rechtschreibung::Setzen(nullptr); }
    DeutscheRechtschreibung(const DeutscheRechtschreibung&) = delete;
    DeutscheRechtschreibung& operator=(const DeutscheRechtschreibung&) = delete;

private:
    QTemporaryDir zOrdner;
};

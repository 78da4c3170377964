// The user's own word list of the spell check, a text file the user may edit:
// every word the checker reads from it counts as right; one more word keeps
// every byte of the list and goes to its end, and the list read again holds
// the same words and that one (a list not in UTF-8 is not read, then or now).

#include "ui/controls/Rechtschreibung.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace
{
// A small dictionary of its own, so that Hunspell takes every word read.
const QTemporaryDir& Woerterbuch()
{
    static const QTemporaryDir ordner;
    static const bool angelegt = [] {
        QFile aff(ordner.filePath(QStringLiteral("xx_XX.aff")));
        QFile dic(ordner.filePath(QStringLiteral("xx_XX.dic")));
        return aff.open(QIODevice::WriteOnly) && aff.write("SET UTF-8\n") > 0 && dic.open(QIODevice::WriteOnly)
               && dic.write("1\nSchule\n") > 0;
    }();
    if (!angelegt)
        std::abort();
    return ordner;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QTemporaryDir& woerterbuch = Woerterbuch();
    const QString liste = woerterbuch.filePath(QStringLiteral("Eigene Wörter.txt"));
    {
        QFile datei(liste);
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        datei.write(reinterpret_cast<const char*>(daten), qint64(groesse));
    }
    Rechtschreibung pruefer({woerterbuch.path()}, QStringLiteral("xx_XX"), liste);
    if (!pruefer.Aktiv())
        std::abort();
    // A list that is not read (not in UTF-8) gives no words and says so.
    const bool genommen = pruefer.HinweisNehmen().isEmpty();
    const QStringList gelesen = pruefer.EigeneWoerter();
    if (!genommen && !gelesen.isEmpty())
        std::abort();
    for (const QString& wort : gelesen) {
        if (wort.isEmpty() || !pruefer.IstRichtig(wort))
            std::abort();
    }
    QString ursache;
    if (!pruefer.Hinzufuegen(QStringLiteral("Kuvraheft"), ursache))
        std::abort();

    // Every byte the list had stays; a word it did not hold goes to its end
    // on a line of its own.
    QByteArray erwarteteBytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    if (!gelesen.contains(QStringLiteral("Kuvraheft"))) {
        if (!erwarteteBytes.isEmpty() && !erwarteteBytes.endsWith('\n'))
            erwarteteBytes += '\n';
        erwarteteBytes += "Kuvraheft\n";
    }
    QFile geschrieben(liste);
    if (!geschrieben.open(QIODevice::ReadOnly) || geschrieben.readAll() != erwarteteBytes)
        std::abort();

    // Read again, a list that was read holds its words and the new one.
    Rechtschreibung wieder({woerterbuch.path()}, QStringLiteral("xx_XX"), liste);
    QStringList erwartet = gelesen;
    if (genommen && !erwartet.contains(QStringLiteral("Kuvraheft")))
        erwartet << QStringLiteral("Kuvraheft");
    if (wieder.EigeneWoerter() != erwartet || wieder.HinweisNehmen().isEmpty() != genommen)
        std::abort();
    return 0;
}

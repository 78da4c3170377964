// The rule-file tool: compiles the readable JSON source of a rule file into a
// ".apo" file and dumps a ".apo" file back to its source.
//
//   apotool kompilieren <quelle.json> <ziel.apo>
//   apotool ausgeben <datei.apo> [<ziel.json>]

#include "APOWerkzeug.h"

#include "rules/APOFehler.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <iostream>

namespace
{
int Fehler(const QStringList& fehler)
{
    for (const QString& f : fehler) {
        std::cerr << f.toStdString() << '\n';
    }
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 4 && a[1] == QLatin1String("kompilieren")) {
        QStringList fehler;
        return APOWerkzeug::Kompilieren(a[2], a[3], fehler) ? 0 : Fehler(fehler);
    }
    if ((a.size() == 3 || a.size() == 4) && a[1] == QLatin1String("ausgeben")) {
        try {
            const std::string text = APOWerkzeug::Ausgeben(a[2]).dump(2, ' ', false) + "\n";
            if (a.size() == 3) {
                std::cout << text;
                return 0;
            }
            // Unbuffered: QSaveFile misses a write that fails while its
            // buffer is flushed at commit.
            QSaveFile ziel(a[3]);
            if (!ziel.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
                ziel.write(text.data(), qint64(text.size())) != qint64(text.size()) || !ziel.commit()) {
                return Fehler({QStringLiteral("»%1« konnte nicht geschrieben werden.").arg(a[3])});
            }
            return 0;
        } catch (const APOFehler& e) {
            return Fehler({e.Meldung()});
        }
    }
    return Fehler({QStringLiteral("Aufruf: apotool kompilieren <quelle.json> <ziel.apo>"),
                   QStringLiteral("        apotool ausgeben <datei.apo> [<ziel.json>]")});
}

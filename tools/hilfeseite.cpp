// Writes the user's part of the README as one HTML page, the help the
// program opens when no address of help pages is set:
//
//   hilfeseite <README.md> <Zieldatei>
//
// The README's sections for developers (building and testing, benchmarks,
// fuzzing, the layers and the engineering decisions) are left out; every
// other section is kept in its order. The page is self-contained (no
// scripts, no outside addresses), so a browser shows it from the disk.

#include "core/Dateiersatz.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTextDocument>

#include <iostream>

namespace
{
// The second-level headings of the sections for developers.
const QStringList Entwicklerteile = {
    QStringLiteral("Run every test"),         QStringLiteral("Benchmarks"),
    QStringLiteral("Fuzzing and sanitizers"), QStringLiteral("Layers and files"),
    QStringLiteral("Engineering decisions"),
};

// The README without the developers' sections; a section runs from its "## "
// heading to the next one (its "### " subsections belong to it).
QString Benutzerteil(const QString& text)
{
    QStringList behalten;
    bool auslassen = false;
    bool imCode = false;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        if (zeile.startsWith(QLatin1String("```")))
            imCode = !imCode;
        if (!imCode && zeile.startsWith(QLatin1String("## ")))
            auslassen = Entwicklerteile.contains(zeile.mid(3).trimmed());
        if (!auslassen)
            behalten << zeile;
    }
    return behalten.join(QLatin1Char('\n'));
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 3) {
        std::cerr << "Aufruf: hilfeseite <README.md> <Zieldatei>\n";
        return 2;
    }
    QFile quelle(a[1]);
    if (!quelle.open(QIODevice::ReadOnly)) {
        std::cerr << "Die Datei " << a[1].toStdString() << " konnte nicht gelesen werden.\n";
        return 1;
    }
    QTextDocument dokument;
    dokument.setMarkdown(Benutzerteil(QString::fromUtf8(quelle.readAll())));
    dokument.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("KUVRA – Hilfe"));
    QString ursache;
    if (!Dateiersatz::Schreiben(a[2], dokument.toHtml().toUtf8(), ursache)) {
        std::cerr << "Die Hilfeseite konnte nicht geschrieben werden: " << ursache.toStdString() << "\n";
        return 1;
    }
    return 0;
}

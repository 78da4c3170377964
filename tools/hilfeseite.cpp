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

// The README's sections for users, each from its "## " heading to the next
// one (its "### " subsections belong to it); the text before the first
// heading is the first.
QStringList Benutzerteile(const QString& text)
{
    QStringList teile;
    QStringList teil;
    bool auslassen = false;
    bool imCode = false;
    const auto abschliessen = [&] {
        if (!auslassen && !teil.isEmpty())
            teile << teil.join(QLatin1Char('\n'));
        teil.clear();
    };
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        if (zeile.startsWith(QLatin1String("```")))
            imCode = !imCode;
        if (!imCode && zeile.startsWith(QLatin1String("## "))) {
            abschliessen();
            auslassen = Entwicklerteile.contains(zeile.mid(3).trimmed());
        }
        teil << zeile;
    }
    abschliessen();
    return teile;
}

// The body of a section as HTML. Each section is converted on its own, so
// that a construct the Markdown reader leaves open (a list, a table) never
// swallows the headings of the sections after it.
QString AlsHtml(const QString& teil)
{
    QTextDocument dokument;
    dokument.setMarkdown(teil);
    const QString html = dokument.toHtml();
    const qsizetype koerper = html.indexOf(QLatin1String("<body"));
    const qsizetype anfang = koerper < 0 ? -1 : html.indexOf(QLatin1Char('>'), koerper);
    const qsizetype ende = html.lastIndexOf(QLatin1String("</body>"));
    if (anfang < 0 || ende < anfang)
        return {};
    return html.mid(anfang + 1, ende - anfang - 1);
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
    QString seite = QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                                   "<title>KUVRA – Hilfe</title></head>\n<body style=\"font-family: sans-serif;\">\n");
    for (const QString& teil : Benutzerteile(QString::fromUtf8(quelle.readAll())))
        seite += AlsHtml(teil) + QLatin1Char('\n');
    seite += QStringLiteral("</body></html>\n");
    QString ursache;
    if (!Dateiersatz::Schreiben(a[2], seite.toUtf8(), ursache)) {
        std::cerr << "Die Hilfeseite konnte nicht geschrieben werden: " << ursache.toStdString() << "\n";
        return 1;
    }
    return 0;
}

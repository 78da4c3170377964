#include "Schichten.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace Schichten
{
namespace
{
constexpr int Kern = 0;
constexpr int Regeln = 1;
constexpr int Datensaetze = 2;
constexpr int Schueler = 3;
constexpr int Dokument = 4;
constexpr int Platzhalter = 5;
constexpr int Verfahren = 6;
constexpr int Druck = 7;
constexpr int Oberflaechenkern = 8;
constexpr int Bereich = 9;
constexpr int Anwendung = 10;

bool IstBereich(const QString& ordner)
{
    return Ebene(ordner) == Bereich;
}
} // namespace

int Ebene(const QString& ordner)
{
    if (ordner == QLatin1String("core"))
        return Kern;
    if (ordner == QLatin1String("rules"))
        return Regeln;
    if (ordner == QLatin1String("settings") || ordner == QLatin1String("blocking") || ordner == QLatin1String("exams"))
        return Datensaetze;
    if (ordner == QLatin1String("student"))
        return Schueler;
    if (ordner == QLatin1String("document"))
        return Dokument;
    if (ordner == QLatin1String("placeholders"))
        return Platzhalter;
    // The engines over the document (the list templates of "lists" among
    // them) are every other folder.
    if (ordner == QLatin1String("lists"))
        return Verfahren;
    if (ordner == QLatin1String("print"))
        return Druck;
    if (ordner == QLatin1String("ui/core") || ordner == QLatin1String("ui/controls"))
        return Oberflaechenkern;
    if (ordner.startsWith(QLatin1String("ui/")) || ordner == QLatin1String("ui"))
        return Bereich;
    if (ordner == QLatin1String("app"))
        return Anwendung;
    return Verfahren;
}

bool Erlaubt(const QString& von, const QString& nach, const QString& datei)
{
    if (von == nach)
        return true;
    const int a = Ebene(von);
    const int b = Ebene(nach);
    if (b < a)
        return true;
    if (a != b)
        return false;
    // The shared controls are built on the widgets of the core layer.
    if (von == QLatin1String("ui/controls") && nach == QLatin1String("ui/core"))
        return true;
    // One area opens another only through the opener that area offers.
    if (IstBereich(von) && IstBereich(nach))
        return datei.endsWith(QLatin1String("Oeffner.h"));
    return false;
}

QString Ordner(const QString& relativerPfad)
{
    const QStringList teile = relativerPfad.split(QLatin1Char('/'));
    if (teile.size() < 2)
        return {};
    if (teile.front() == QLatin1String("ui") && teile.size() >= 3)
        return teile[0] + QLatin1Char('/') + teile[1];
    return teile.front();
}

QStringList Verstoesse(const QString& srcOrdner)
{
    const QDir wurzel(srcOrdner);
    if (!wurzel.exists())
        return {QStringLiteral("%1: Ordner nicht gefunden").arg(srcOrdner)};
    static const QRegularExpression einbindung(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"));
    QStringList ergebnis;
    QDirIterator it(srcOrdner, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList dateien;
    while (it.hasNext())
        dateien << wurzel.relativeFilePath(it.next());
    dateien.sort();
    for (const QString& pfad : dateien) {
        const QString von = Ordner(pfad);
        QFile datei(wurzel.filePath(pfad));
        if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
            ergebnis << QStringLiteral("%1: nicht lesbar").arg(pfad);
            continue;
        }
        qint64 zeile = 0;
        while (!datei.atEnd()) {
            const QString text = QString::fromUtf8(datei.readLine());
            ++zeile;
            const QRegularExpressionMatch treffer = einbindung.match(text);
            if (!treffer.hasMatch())
                continue;
            const QString ziel = treffer.captured(1);
            // Includes without a folder name a file beside the includer.
            const QString nach = Ordner(ziel);
            if (nach.isEmpty() || von.isEmpty())
                continue;
            if (!Erlaubt(von, nach, ziel))
                ergebnis << QStringLiteral("%1:%2: %3 -> %4").arg(pfad).arg(zeile).arg(von, nach);
        }
    }
    return ergebnis;
}
} // namespace Schichten

/*
 * Finds includes that break the layering of the source folders, and class names defined in more
 * than one header, by reading the source as text. Verstoesse turns the includer and its target
 * into folders with Ordner and lets Erlaubt compare their layers from Ebene. DoppelteKlassen
 * collects names per header through GlobaleKlassen, which searches the text that AussenText has
 * reduced to file scope. Both return readable lines in a stable order; an empty list means that
 * nothing was found, so a missing root or an unreadable file is an entry too.
 */
#include "Schichten.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <map>

namespace Schichten
{
namespace
{
// Just the order of the numbers matters: a folder may include from a smaller number, and an equal
// number counts as a separate neighbour. A new layer has to be placed so that this stays true.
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

// ui/core and ui/controls are no areas, because Ebene gives them a layer of their own.
bool IstBereich(const QString& ordner)
{
    return Ebene(ordner) == Bereich;
}

bool IstNamenszeichen(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The text outside every brace, each brace pair kept empty ("{}"), without
// comments, string and character literals and preprocessor lines.
QString AussenText(const QString& inhalt)
{
    QString aussen;
    qsizetype tiefe = 0;
    bool zeilenanfang = true;
    const qsizetype n = inhalt.size();
    // Characters inside braces are dropped here, so "class A { int x; };" becomes "class A {};".
    // Classes within a namespace or another class therefore stay out of the result.
    const auto behalten = [&](QChar c) {
        if (tiefe == 0)
            aussen += c;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = inhalt[i];
        const QChar naechstes = i + 1 < n ? inhalt[i + 1] : QChar();
        if (c == QLatin1Char('\n')) {
            zeilenanfang = true;
            behalten(c);
            continue;
        }
        if (zeilenanfang && c == QLatin1Char('#')) {
            // A preprocessor line, with its continuations.
            while (i < n && !(inhalt[i] == QLatin1Char('\n') && inhalt[i - 1] != QLatin1Char('\\')))
                ++i;
            // Steps back so that the loop's ++i lands on the line break, which has to set
            // zeilenanfang for the next line.
            --i;
            continue;
        }
        if (!c.isSpace())
            zeilenanfang = false;
        if (c == QLatin1Char('/') && naechstes == QLatin1Char('/')) {
            while (i + 1 < n && inhalt[i + 1] != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && naechstes == QLatin1Char('*')) {
            const qsizetype ende = inhalt.indexOf(QLatin1String("*/"), i + 2);
            i = ende < 0 ? n : ende + 1;
            behalten(QLatin1Char(' '));
            continue;
        }
        // The R must stand alone or follow an encoding prefix, as in u8R or LR. In BAR"x" it
        // belongs to a name, and an ordinary string follows.
        if (c == QLatin1Char('"') && i > 0 && inhalt[i - 1] == QLatin1Char('R') &&
            (i < 2 || !IstNamenszeichen(inhalt[i - 2]) || QStringLiteral("8LuU").contains(inhalt[i - 2]))) {
            // A raw string: R"delimiter( ... )delimiter".
            const qsizetype klammer = inhalt.indexOf(QLatin1Char('('), i + 1);
            if (klammer < 0)
                break;
            // For R"re(...)re" this gives )re" as the end mark, so quotes, braces and brackets
            // within the string are passed over.
            const QString schluss = QLatin1Char(')') + inhalt.mid(i + 1, klammer - i - 1) + QLatin1Char('"');
            const qsizetype ende = inhalt.indexOf(schluss, klammer + 1);
            i = ende < 0 ? n : ende + schluss.size() - 1;
            behalten(QLatin1Char(' '));
            continue;
        }
        // A quote after a digit separates digits (1'000).
        if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && !(i > 0 && inhalt[i - 1].isDigit()))) {
            // A backslash skips the character after it, so \" does not end the string. The line
            // end does, which keeps an unmatched quote from swallowing the rest of the file.
            for (++i; i < n && inhalt[i] != c && inhalt[i] != QLatin1Char('\n'); ++i)
                if (inhalt[i] == QLatin1Char('\\'))
                    ++i;
            behalten(QLatin1Char(' '));
            continue;
        }
        if (c == QLatin1Char('{')) {
            // The opening brace is kept before the depth rises and the closing one after it falls,
            // so the outermost pair survives and inner ones vanish: "a{b{c}}" becomes "a{}".
            behalten(c);
            ++tiefe;
            continue;
        }
        if (c == QLatin1Char('}')) {
            // A surplus closing brace must not take the depth below 0, where behalten would drop
            // the text that follows.
            if (tiefe > 0)
                --tiefe;
            behalten(c);
            continue;
        }
        behalten(c);
    }
    return aussen;
}
} // namespace

// Names come in text order, repeats included. A forward declaration such as "class B;" has no
// brace and is left out.
QStringList GlobaleKlassen(const QString& inhalt)
{
    // "class"/"struct", attributes, an export macro, the name, "final", the
    // bases and the body's brace; "enum class" is an enum.
    static const QRegularExpression definition(QStringLiteral(
        R"re((\benum\s+)?\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*|alignas\s*\([^)]*\)\s*)*(?:[A-Z][A-Z0-9_]*_EXPORT\s+)?([A-Za-z_]\w*(?:::[A-Za-z_]\w*)*)\s*(?:final\s*)?(?::[^;{}]*)?\{)re"));
    QStringList namen;
    QRegularExpressionMatchIterator it = definition.globalMatch(AussenText(inhalt));
    while (it.hasNext()) {
        const QRegularExpressionMatch treffer = it.next();
        // The pattern takes in a leading "enum" on purpose: without it, the "class X {" within
        // "enum class X {" would pass for a class.
        if (treffer.captured(1).isEmpty())
            namen << treffer.captured(2);
    }
    return namen;
}

QStringList DoppelteKlassen(const QString& srcOrdner)
{
    const QDir wurzel(srcOrdner);
    if (!wurzel.exists())
        return {QStringLiteral("%1: Ordner nicht gefunden").arg(srcOrdner)};
    QDirIterator it(srcOrdner, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList dateien;
    while (it.hasNext())
        dateien << wurzel.relativeFilePath(it.next());
    // QDirIterator promises no order; sorting keeps the result the same on each machine.
    dateien.sort();
    QStringList ergebnis;
    std::map<QString, QStringList> orte;
    for (const QString& pfad : dateien) {
        QFile datei(wurzel.filePath(pfad));
        if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
            ergebnis << QStringLiteral("%1: nicht lesbar").arg(pfad);
            continue;
        }
        QStringList namen = GlobaleKlassen(QString::fromUtf8(datei.readAll()));
        // A name defined twice in one header, say in two preprocessor branches, counts once, so
        // more than one path below means different files.
        namen.removeDuplicates();
        for (const QString& name : namen)
            orte[name] << pfad;
    }
    for (const auto& [name, pfade] : orte)
        if (pfade.size() > 1)
            ergebnis << name + QStringLiteral(": ") + pfade.join(QStringLiteral(", "));
    return ergebnis;
}

int Ebene(const QString& ordner)
{
    if (ordner == QLatin1String("core"))
        return Kern;
    if (ordner == QLatin1String("rules"))
        return Regeln;
    // These three share a layer, so Erlaubt refuses includes between them.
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
    // Has to come after the test for ui/core and ui/controls, which also begin with "ui/".
    if (ordner.startsWith(QLatin1String("ui/")) || ordner == QLatin1String("ui"))
        return Bereich;
    if (ordner == QLatin1String("app"))
        return Anwendung;
    // A folder not named above lands here, so a new engine needs no entry, while a new folder of
    // another layer does.
    return Verfahren;
}

// With app at 10 and core at 0, app may include core but not the reverse. datei is the path as
// written in the include and matters just between two areas.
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

// "core/Zufall.h" gives "core", "ui/core/Bildressourcen.h" gives "ui/core", a file directly in ui
// gives "ui", and a bare file name gives an empty string.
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
    // Quoted includes alone are matched; those in angle brackets are left out of the check.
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
            // An empty von is a file directly in the root folder, which belongs to no layer and
            // may include everything.
            if (nach.isEmpty() || von.isEmpty())
                continue;
            // Erlaubt gets the whole ziel because the opener rule looks at the file name. An entry
            // reads like "core/A.cpp:12: core -> app", with lines counted from 1.
            if (!Erlaubt(von, nach, ziel))
                ergebnis << QStringLiteral("%1:%2: %3 -> %4").arg(pfad).arg(zeile).arg(von, nach);
        }
    }
    return ergebnis;
}
} // namespace Schichten

#include "ui/controls/Rechtschreibung.h"

#include "core/Dateiersatz.h"
#include "core/Dateilesen.h"
#include "core/Programmordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextCodec>

#include <hunspell.hxx>

namespace
{
const char* const WoerterbuchSchluessel = "Rechtschreibung/Woerterbuch";
const char* const StandardWoerterbuch = "de_DE";

// A word list larger than this is no word list a user typed; it is not read.
constexpr qint64 WortlisteGrenze = 4 * 1024 * 1024;

std::unique_ptr<Rechtschreibung>& ProgrammPruefer()
{
    static std::unique_ptr<Rechtschreibung> pruefer;
    return pruefer;
}

// The encoding the ".aff" file declares in its SET line; UTF-8 and a file
// without that line give nullptr (Hunspell's default is ISO-8859-1, but the
// dictionaries this program is used with all declare theirs).
QTextCodec* KodierungDerAffDatei(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return nullptr;
    // The SET line stands among the first lines of the file.
    for (int zeile = 0; zeile < 200 && !datei.atEnd(); ++zeile) {
        const QByteArray text = datei.readLine(4096).trimmed();
        if (!text.startsWith("SET ") && !text.startsWith("SET\t"))
            continue;
        const QByteArray name = text.mid(4).trimmed();
        if (name.compare("UTF-8", Qt::CaseInsensitive) == 0)
            return nullptr;
        return QTextCodec::codecForName(name);
    }
    return QTextCodec::codecForName("ISO-8859-1");
}
} // namespace

QStringList Rechtschreibung::StandardOrdner()
{
    QStringList ordner;
    const QString eigene = qEnvironmentVariable("DICPATH");
    if (!eigene.isEmpty())
        ordner += eigene.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& daten : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        ordner << daten + QStringLiteral("/hunspell");
    ordner << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell/dicts")
           << QStringLiteral("/usr/share/myspell");
    ordner.removeDuplicates();
    return ordner;
}

QString Rechtschreibung::EingestelltesWoerterbuch()
{
    const QString name = QSettings().value(QLatin1String(WoerterbuchSchluessel)).toString().trimmed();
    return name.isEmpty() ? QString::fromLatin1(StandardWoerterbuch) : name;
}

QString Rechtschreibung::StandardWortliste()
{
    // The user's word list lies in the user's data folder, beside the
    // folders the program copies its shipped files into.
    return QDir(Programmordner::AktuelleOrte().Benutzer).filePath(QStringLiteral("Eigene Wörter.txt"));
}

Rechtschreibung::Rechtschreibung(const QStringList& ordner, const QString& name, const QString& wortliste)
    : zWortliste(wortliste)
{
    // A dictionary name is a file name, never a path: a setting such as
    // "../x" must not lead the checker out of the dictionary folders.
    const bool nameGueltig = !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.startsWith(QLatin1Char('.'));
    for (const QString& ort : ordner) {
        if (!nameGueltig)
            break;
        const QString aff = QDir(ort).filePath(name + QStringLiteral(".aff"));
        const QString dic = QDir(ort).filePath(name + QStringLiteral(".dic"));
        if (!QFileInfo(aff).isFile() || !QFileInfo(dic).isFile())
            continue;
        zKodierung = KodierungDerAffDatei(aff);
        zHunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
        zAffDatei = aff;
        break;
    }
    WortlisteLesen();
}

Rechtschreibung::~Rechtschreibung() = default;

Rechtschreibung& Rechtschreibung::Programm()
{
    auto& pruefer = ProgrammPruefer();
    if (!pruefer)
        pruefer = std::make_unique<Rechtschreibung>(StandardOrdner(), EingestelltesWoerterbuch(), StandardWortliste());
    return *pruefer;
}

void Rechtschreibung::Setzen(std::unique_ptr<Rechtschreibung> pruefer)
{
    ProgrammPruefer() = std::move(pruefer);
}

std::string Rechtschreibung::Kodieren(const QString& text) const
{
    if (!zKodierung)
        return text.toStdString();
    return zKodierung->fromUnicode(text).toStdString();
}

QString Rechtschreibung::Dekodieren(const std::string& text) const
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    if (!zKodierung)
        return QString::fromUtf8(bytes);
    return zKodierung->toUnicode(bytes);
}

void Rechtschreibung::WortlisteLesen()
{
    if (zWortliste.isEmpty() || !QFileInfo::exists(zWortliste))
        return;
    QByteArray bytes;
    QString grund;
    if (!Dateilesen::Lesen(zWortliste, WortlisteGrenze, bytes, grund)) {
        zNichtGelesen = QStringLiteral("Ihre Wortliste „%1“ wurde nicht gelesen. %2")
                            .arg(QDir::toNativeSeparators(zWortliste), grund);
        return;
    }
    // A list in another encoding (Latin-1 from an older editor) would lose
    // its umlauts to replacement characters: its words are not taken, and
    // the user is told once. The decoder is stateless: a stateful one keeps a
    // sequence cut at the very end for more bytes and reports no error, so a
    // list ending in a Latin-1 umlaut would be read, and after the next word
    // is appended the same bytes would be refused.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        zNichtGelesen = QStringLiteral("Ihre Wortliste „%1“ wurde nicht gelesen. Sie ist nicht in UTF-8 gespeichert.")
                            .arg(QDir::toNativeSeparators(zWortliste));
        return;
    }
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (const QString& zeile : zeilen) {
        const QString wort = zeile.trimmed();
        if (wort.isEmpty() || zEigeneMenge.contains(wort))
            continue;
        zEigeneWoerter << wort;
        zEigeneMenge.insert(wort);
        if (zHunspell)
            zHunspell->add(Kodieren(wort));
    }
}

bool Rechtschreibung::IstZuPruefen(const QString& wort)
{
    if (wort.size() < 2)
        return false;
    for (qsizetype i = 0; i < wort.size(); ++i) {
        const QChar zeichen = wort.at(i);
        if (zeichen.isDigit())
            return false;
        // A capital after the first letter makes an abbreviation ("LK",
        // "GeR", "SoWi"), not a misspelt word.
        if (i > 0 && zeichen.isUpper())
            return false;
    }
    return true;
}

bool Rechtschreibung::IstRichtig(const QString& wort)
{
    if (!zHunspell || !IstZuPruefen(wort) || zIgnoriert.contains(wort) || zEigeneMenge.contains(wort))
        return true;
    const auto gemerkt = zErgebnisse.constFind(wort);
    if (gemerkt != zErgebnisse.constEnd())
        return gemerkt.value();
    const QByteArray bytes = zKodierung ? zKodierung->fromUnicode(wort) : wort.toUtf8();
    // A character the dictionary's encoding cannot hold makes the word
    // unknown to it.
    bool richtig = false;
    if (!zKodierung || zKodierung->toUnicode(bytes) == wort)
        richtig = zHunspell->spell(bytes.toStdString());
    zErgebnisse.insert(wort, richtig);
    return richtig;
}

QStringList Rechtschreibung::Vorschlaege(const QString& wort, qint64 anzahl)
{
    QStringList vorschlaege;
    if (!zHunspell)
        return vorschlaege;
    for (const std::string& vorschlag : zHunspell->suggest(Kodieren(wort))) {
        if (vorschlaege.size() >= anzahl)
            break;
        vorschlaege << Dekodieren(vorschlag);
    }
    return vorschlaege;
}

void Rechtschreibung::Ignorieren(const QString& wort)
{
    zIgnoriert.insert(wort);
    emit Geaendert();
}

bool Rechtschreibung::Hinzufuegen(const QString& wort, QString& ursache)
{
    const QString neu = wort.trimmed();
    if (neu.isEmpty())
        return true;
    // The word counts as right at once, even where the list cannot be written.
    if (zHunspell)
        zHunspell->add(Kodieren(neu));
    zErgebnisse.insert(neu, true);
    const bool neuesWort = !zEigeneMenge.contains(neu);
    if (neuesWort) {
        zEigeneWoerter << neu;
        zEigeneMenge.insert(neu);
    }
    emit Geaendert();

    if (zWortliste.isEmpty() || !neuesWort)
        return true;
    if (!QDir().mkpath(QFileInfo(zWortliste).absolutePath())) {
        ursache = QStringLiteral("Der Ordner »%1« kann nicht angelegt werden.").arg(QFileInfo(zWortliste).absolutePath());
        return false;
    }
    // The list is the user's text file: the word goes to its end, and every
    // byte it had stays (blank lines, repeated words, another encoding),
    // also where this run did not read it.
    if (AnsEndeAnhaengen(neu, ursache))
        return true;
    if (!zNichtGelesen.isEmpty()) {
        zHinweisGegeben = true;
        ursache = zNichtGelesen + QLatin1Char(' ') + ursache;
    }
    return false;
}

bool Rechtschreibung::AnsEndeAnhaengen(const QString& wort, QString& ursache) const
{
    // Read as bytes only, not as words: a list too large to check against
    // is still small enough to be copied with one more line.
    constexpr qint64 Kopiergrenze = 256 * 1024 * 1024;
    QByteArray bytes;
    QString grund;
    const QFileInfo liste(zWortliste);
    if ((liste.exists() || liste.isSymLink()) && !Dateilesen::Lesen(zWortliste, Kopiergrenze, bytes, grund)) {
        ursache = QStringLiteral("Das Wort gilt nur bis zum Programmende; die Liste bleibt, wie sie ist.");
        return false;
    }
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += '\n';
    bytes += wort.toUtf8() + '\n';
    return Dateiersatz::Schreiben(zWortliste, bytes, ursache);
}

QString Rechtschreibung::HinweisNehmen()
{
    if (zNichtGelesen.isEmpty() || zHinweisGegeben)
        return QString();
    zHinweisGegeben = true;
    return zNichtGelesen + QStringLiteral(" Ihre Wörter gelten darum in diesem Lauf nicht als richtig; neue Wörter "
                                          "werden an ihr Ende angehängt.");
}

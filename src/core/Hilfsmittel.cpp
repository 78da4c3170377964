#include "core/Hilfsmittel.h"

#include "core/Datenstrom.h"
#include "core/Dialoge.h"
#include "core/Programmordner.h"
#include "core/Zufall.h"

#include <QCollator>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
// The code-unit index of the character at position p, counted from `ab` (a
// code-unit index); the text's length when p lies at or beyond the end. A pair
// of surrogates is one character.
qsizetype CodeUnitIndex(const QString& s, qint64 p, qsizetype ab = 0)
{
    qsizetype i = ab;
    for (qint64 k = 0; k < p && i < s.size(); ++k) {
        const bool paar = s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate();
        i += paar ? 2 : 1;
    }
    return i;
}

// The locale comparison of names runs once per comparison while the student
// list looks for an insertion place; building the collator once per locale
// keeps that cheap. All callers run on the main thread; thread_local keeps a
// worker that ever calls it safe anyway.
const QCollator& NamensCollator(const QLocale& locale)
{
    thread_local std::optional<QCollator> collator;
    if (!collator || collator->locale() != locale) {
        collator.emplace(locale);
        collator->setCaseSensitivity(Qt::CaseInsensitive);
    }
    return *collator;
}

QUrl& Basisadresse()
{
    static QUrl adresse;
    return adresse;
}

Hilfsmittel::AdressOeffner& Oeffner()
{
    static Hilfsmittel::AdressOeffner oeffner;
    return oeffner;
}

bool IstWebadresse(const QUrl& url)
{
    const QString schema = url.scheme().toLower();
    return url.isValid() && (schema == QLatin1String("http") || schema == QLatin1String("https")) &&
        !url.host().isEmpty();
}

const QString IDAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
constexpr int IDLaenge = 17;
} // namespace

namespace Hilfsmittel
{
bool StrToBool(const QString& text)
{
    return text != QLatin1String("0");
}

QString BoolToStr(bool wert)
{
    return wert ? QStringLiteral("1") : QStringLiteral("0");
}

QString KommaVorneKommaHinten(const QString& text)
{
    QString t = text.trimmed();
    if (!t.endsWith(QLatin1Char(',')))
        t.append(QLatin1Char(','));
    if (!t.startsWith(QLatin1Char(',')))
        t.prepend(QLatin1Char(','));
    return t;
}

QString NoSpace(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    return t;
}

QString Hochkomma(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString VerboteneZeichenLoeschen(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char(':'), QLatin1Char(' '));
    t.replace(QLatin1Char('/'), QLatin1Char(' '));
    t.replace(QLatin1Char('\\'), QLatin1Char(' '));
    return t;
}

QString omit(const QString& s, qint64 p, qint64 n)
{
    if (n < 1)
        return s;
    const qsizetype anfang = CodeUnitIndex(s, qMax<qint64>(p, 0));
    const qsizetype ende = CodeUnitIndex(s, n, anfang);
    return s.left(anfang) + s.mid(ende);
}

QString strPos(const QString& s, qint64 p)
{
    if (p < 0)
        return {};
    const qsizetype i = CodeUnitIndex(s, p);
    if (i >= s.size())
        return {};
    return s.mid(i, CodeUnitIndex(s, 1, i) - i);
}

bool NameIstKleiner(const QString& name1, const QString& vorname1, const QString& name2, const QString& vorname2,
                    const QLocale& locale)
{
    const QCollator& collator = NamensCollator(locale);
    const int namen = collator.compare(name1, name2);
    if (namen != 0)
        return namen < 0;
    return collator.compare(vorname1, vorname2) <= 0;
}

qint64 RichtungsCode(const QString& wort)
{
    if (wort.compare(QLatin1String("links"), Qt::CaseInsensitive) == 0)
        return 1;
    if (wort.compare(QLatin1String("zentriert"), Qt::CaseInsensitive) == 0)
        return 2;
    if (wort.compare(QLatin1String("rechts"), Qt::CaseInsensitive) == 0)
        return 3;
    return 0;
}

QString Richtungstext(qint64 code)
{
    switch (code) {
    case 0:
    case 1: return QStringLiteral("links");
    case 2: return QStringLiteral("zentriert");
    case 3: return QStringLiteral("rechts");
    default: return {};
    }
}

QString Richtungstext(Textausrichtung ausrichtung)
{
    return Richtungstext(static_cast<qint64>(ausrichtung));
}

Textausrichtung RichtungsENum(qint64 code)
{
    switch (code) {
    case 0:
    case 1: return Textausrichtung::Links;
    case 2: return Textausrichtung::Zentriert;
    case 3: return Textausrichtung::Rechts;
    default: return Textausrichtung::Standard;
    }
}

double Zahlwert(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const qsizetype anfang = i;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    const auto ziffern = [&text, &i] {
        const qsizetype von = i;
        while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
            ++i;
        return i - von;
    };
    qsizetype n = ziffern();
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        const qsizetype punkt = i++;
        const qsizetype nachkomma = ziffern();
        if (nachkomma == 0)
            i = punkt;
        n += nachkomma;
    }
    if (n == 0)
        return 0;
    bool ok = false;
    const double wert = text.mid(anfang, i - anfang).toDouble(&ok);
    return ok && std::isfinite(wert) ? wert : 0;
}

qint64 Zahleingabe(const QString& text, qint64 hoechstens)
{
    const double wert = std::trunc(Zahlwert(text));
    // Compared as doubles: the bound plus one is exact for every bound up to
    // 2^53 and for the largest one (2^63).
    const double grenze = double(std::max<qint64>(0, hoechstens)) + 1.0;
    if (!(std::abs(wert) < grenze))
        return 0;
    return qint64(wert);
}

qint64 GanzeZahl(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negativ = false;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+')) {
        negativ = t.at(i) == u'-';
        ++i;
    }
    constexpr qint64 grenze = std::numeric_limits<qint64>::max() / 10 - 1;
    qint64 wert = 0;
    for (; i < t.size() && t.at(i).isDigit(); ++i) {
        // Overlong digit strings stay at the largest value.
        if (wert < grenze)
            wert = wert * 10 + t.at(i).digitValue();
    }
    return negativ ? -wert : wert;
}

QString MitZusatz(const QString& name, const QString& zusatz, qint64 maxBytes)
{
    const qint64 platz = std::max<qint64>(0, maxBytes - zusatz.toUtf8().size());
    return QString::fromUtf8(Datenstrom::Utf8Gekuerzt(name, platz)) + zusatz;
}

QString NeueID()
{
    QString id;
    id.reserve(IDLaenge);
    for (int i = 0; i < IDLaenge; ++i)
        id.append(IDAlphabet.at(MyRandom().InRange(0, IDAlphabet.size() - 1)));
    return id;
}

QString IDAusInhalt(const QByteArray& inhalt)
{
    const QByteArray summe = QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256);
    QString id;
    id.reserve(IDLaenge);
    for (int i = 0; i < IDLaenge; ++i)
        id.append(IDAlphabet.at(quint8(summe.at(i)) % IDAlphabet.size()));
    return id;
}

bool SetzeHilfeBasisadresse(const QString& adresse)
{
    const QString text = adresse.trimmed();
    if (text.isEmpty()) {
        Basisadresse().clear();
        return true;
    }
    QUrl url(text, QUrl::StrictMode);
    // The topic and ".html" are appended to the address, so it must be a
    // folder of a web server: a query or fragment would swallow the page name.
    if (!IstWebadresse(url) || url.hasQuery() || url.hasFragment())
        return false;
    const QString pfad = url.path(QUrl::FullyEncoded);
    if (!pfad.endsWith(QLatin1Char('/')))
        url.setPath(pfad + QLatin1Char('/'), QUrl::TolerantMode);
    Basisadresse() = url;
    return true;
}

QUrl HilfeBasisadresse()
{
    return Basisadresse();
}

QUrl HilfeAdresse(const QString& thema)
{
    const QUrl& basis = Basisadresse();
    if (basis.isEmpty())
        return {};
    const QString seite = thema.isEmpty() ? QStringLiteral("index.html") : thema + QStringLiteral(".html");
    QUrl url = basis;
    url.setPath(basis.path(QUrl::FullyEncoded) + QString::fromLatin1(QUrl::toPercentEncoding(seite)),
                QUrl::TolerantMode);
    return url;
}

namespace
{
// The address the setting held when it was refused, for the message.
QString& AbgelehnteAdresse()
{
    static QString adresse;
    return adresse;
}

struct Seitenoeffner
{
    QString Programm;
    qint64 FristMs = 0;
};

Seitenoeffner& OeffnerProgramm()
{
    static Seitenoeffner oeffner {QString::fromLatin1(Hilfsmittel::StandardSeitenoeffner),
                                  Hilfsmittel::StandardSeitenoeffnerFrist};
    return oeffner;
}

// xdg-open's status for "no program for this kind of file or address".
constexpr int kKeinProgramm = 3;

// The message for a page that did not open, naming the file or the address;
// keinProgramm tells the opener found nothing to open it with.
QString NichtGeoeffnet(const QUrl& url, bool keinProgramm)
{
    const bool datei = url.isLocalFile();
    const QString was = datei ? QStringLiteral("Die Hilfe »%1« konnte nicht geöffnet werden: ").arg(url.toLocalFile())
                              : QStringLiteral("Die Hilfeseite »%1« konnte nicht geöffnet werden: ")
                                    .arg(url.toString(QUrl::FullyEncoded));
    if (!keinProgramm)
        return was + (datei ? QStringLiteral("Das Programm für HTML-Seiten meldet einen Fehler.")
                            : QStringLiteral("Das Programm für Web-Seiten meldet einen Fehler."));
    return was + (datei ? QStringLiteral("Für HTML-Seiten ist auf diesem Rechner kein Programm eingerichtet.")
                        : QStringLiteral("Für Web-Seiten ist auf diesem Rechner kein Programm eingerichtet."));
}

// Hands the page to the desktop's opener and returns at once. The opener may
// run until the browser it started is closed, so nothing waits for it; but
// it reports success as soon as it runs, so its end is watched: where it
// ends within the grace period with a failure, the user is told. Where the
// opener program is not there at all, the desktop services' own search
// for a browser serves.
void SeiteOeffnen(const QUrl& url)
{
    const Seitenoeffner oeffner = OeffnerProgramm();
    if (QStandardPaths::findExecutable(oeffner.Programm).isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            Dialoge::Meldung(NichtGeoeffnet(url, true));
        return;
    }
    // Without a parent: the page may stay open longer than any window; the
    // process object goes when the opener ends.
    auto* prozess = new QProcess;
    prozess->setProgram(oeffner.Programm);
    prozess->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    // A browser run by the opener writes where the program writes; nothing
    // collects its output in a pipe that could fill up and stop it.
    prozess->setProcessChannelMode(QProcess::ForwardedChannels);
    prozess->setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer uhr;
    uhr.start();
    QObject::connect(prozess, &QProcess::finished, prozess,
                     [prozess, uhr, url, frist = oeffner.FristMs](int code, QProcess::ExitStatus status) {
                         if (uhr.elapsed() <= frist && (status != QProcess::NormalExit || code != 0))
                             Dialoge::Meldung(NichtGeoeffnet(url, status == QProcess::NormalExit &&
                                                                      code == kKeinProgramm));
                         prozess->deleteLater();
                     });
    QObject::connect(prozess, &QProcess::errorOccurred, prozess, [prozess, url](QProcess::ProcessError fehler) {
        // A process that never ran sends no end of its own.
        if (fehler != QProcess::FailedToStart)
            return;
        Dialoge::Meldung(NichtGeoeffnet(url, true));
        prozess->deleteLater();
    });
    prozess->start();
}

// Opens the page through the opener a test installed, or else through the
// desktop's browser; a page the installed opener refuses is reported.
void Anzeigen(const QUrl& url)
{
    if (!Oeffner())
        SeiteOeffnen(url);
    else if (!Oeffner()(url))
        Dialoge::Meldung(NichtGeoeffnet(url, true));
}
} // namespace

bool HilfeEinstellungLesen()
{
    QString adresse = QSettings().value(QLatin1String(HilfeSchluessel)).toString().trimmed();
    if (adresse.isEmpty())
        adresse = qEnvironmentVariable(HilfeUmgebung).trimmed();
    Basisadresse().clear();
    AbgelehnteAdresse().clear();
    if (adresse.isEmpty())
        return false;
    if (SetzeHilfeBasisadresse(adresse))
        return true;
    AbgelehnteAdresse() = adresse;
    return false;
}

void ZeigeHilfe(const QString& thema)
{
    // Without an address the help that ships with the program is opened: a
    // page of the installation itself, found from the program's own place,
    // never an address from a setting (those stay web addresses).
    if (Basisadresse().isEmpty() && AbgelehnteAdresse().isEmpty()) {
        const QString datei = Programmordner::Hilfedatei();
        if (!datei.isEmpty()) {
            Anzeigen(QUrl::fromLocalFile(datei));
            return;
        }
    }
    if (Basisadresse().isEmpty()) {
        const QString wo =
            QStringLiteral("Die Adresse der Hilfeseiten (eine http- oder https-Adresse) wird im "
                           "Eintrag „%1“ der Programmeinstellungen (%2) oder in der "
                           "Umgebungsvariablen %3 gesetzt und beim Programmstart gelesen.")
                .arg(QLatin1String(HilfeSchluessel), QSettings().fileName(), QLatin1String(HilfeUmgebung));
        const QString was = AbgelehnteAdresse().isEmpty()
            ? QStringLiteral("Für die Hilfe ist keine Adresse eingestellt.")
            : QStringLiteral("Die eingestellte Adresse der Hilfe „%1“ ist keine gültige Web-Adresse.")
                  .arg(AbgelehnteAdresse());
        Dialoge::Meldung(was + QStringLiteral("\n\n") + wo);
        return;
    }
    const QUrl url = HilfeAdresse(thema);
    // Only web pages are handed to the desktop: a file or program address
    // must never be opened from here.
    if (!IstWebadresse(url))
        return;
    Anzeigen(url);
}

void SetzeAdressOeffner(AdressOeffner oeffner)
{
    Oeffner() = std::move(oeffner);
}

void SetzeSeitenoeffner(const QString& programm, qint64 fristMs)
{
    OeffnerProgramm() = {programm.isEmpty() ? QString::fromLatin1(StandardSeitenoeffner) : programm, fristMs};
}
} // namespace Hilfsmittel

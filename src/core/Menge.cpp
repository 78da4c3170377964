#include "core/Menge.h"

#include "core/Datenstrom.h"
#include "core/Hilfsmittel.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>

namespace
{
const QString Komma = QStringLiteral(",");

// The decimal digits of a number, as QString::number writes them, without a
// text on the heap.
struct Ziffern
{
    explicit Ziffern(qint64 n)
        : laenge(std::to_chars(zeichen, zeichen + sizeof zeichen, n).ptr - zeichen)
    {
    }
    QLatin1String Text() const { return QLatin1String(zeichen, laenge); }

    char zeichen[24];
    qsizetype laenge;
};

// An element enclosed in its two commas, the form membership and removal look
// for. It is built on the stack: membership is asked for every course of
// every check, and a heap text for each question cost more than the search.
class Eingerahmt
{
public:
    explicit Eingerahmt(QStringView element)
    {
        zZeichen.reserve(element.size() + 2);
        zZeichen.append(QLatin1Char(','));
        zZeichen.append(element.data(), element.size());
        zZeichen.append(QLatin1Char(','));
    }
    explicit Eingerahmt(qint64 n)
    {
        const Ziffern ziffern(n);
        zZeichen.append(QLatin1Char(','));
        for (char c : QByteArrayView(ziffern.zeichen, ziffern.laenge))
            zZeichen.append(QLatin1Char(c));
        zZeichen.append(QLatin1Char(','));
    }
    QStringView Text() const { return QStringView(zZeichen.constData(), zZeichen.size()); }

private:
    QVarLengthArray<QChar, 64> zZeichen;
};

bool NurAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char16_t Klein(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

// Where gesucht first stands in text, letter case ignored, exactly as
// QString::indexOf finds it. The general search folds every character through
// the Unicode tables and dominated the checks; for texts of ASCII only, as sets
// of subjects and numbers are, folding is the step from A-Z to a-z, and the
// search compares directly.
qsizetype PositionOhneGrossschreibung(QStringView text, QStringView gesucht)
{
    if (!NurAscii(text) || !NurAscii(gesucht))
        return text.indexOf(gesucht, 0, Qt::CaseInsensitive);
    const qsizetype n = text.size();
    const qsizetype m = gesucht.size();
    for (qsizetype p = 0; p + m <= n; ++p) {
        qsizetype k = 0;
        while (k < m && Klein(text[p + k].unicode()) == Klein(gesucht[k].unicode()))
            ++k;
        if (k == m)
            return p;
    }
    return -1;
}
} // namespace

Menge::Menge()
    : zElemente(Komma)
{
}

Menge::Menge(const QString& text)
    : zElemente(Normalisiert(text))
{
}

Menge::Menge(Datenstrom& strom, qint64 version)
{
    const qint64 laenge = version == 1 ? strom.LeseUInt8() : strom.LeseInt16();
    const QByteArray bytes = strom.LeseBytes(laenge);
    zElemente = strom.Fehler() ? Komma : Normalisiert(QString::fromUtf8(bytes));
}

QString Menge::Normalisiert(const QString& text)
{
    return Hilfsmittel::KommaVorneKommaHinten(text);
}

void Menge::Einfuegen(const QString& element)
{
    if (!Enthalten(element)) {
        zElemente += QStringView(element).trimmed();
        zElemente += QLatin1Char(',');
    }
}

bool Menge::Enthalten(const QString& element) const
{
    return PositionOhneGrossschreibung(zElemente, Eingerahmt(QStringView(element).trimmed()).Text()) >= 0;
}

std::shared_ptr<Menge> Menge::Clone() const
{
    auto kopie = std::make_shared<Menge>();
    kopie->zElemente = zElemente;
    return kopie;
}

qint64 Menge::Anzahl() const
{
    // Fields between the commas, less the empty ones before the first and after the last.
    return zElemente.count(QLatin1Char(',')) + 1 - 2;
}

void Menge::Setzen(const QString& text)
{
    zElemente = Normalisiert(text);
}

QString Menge::Element(qint64 i) const
{
    if (i < 1 || i > Anzahl())
        return {};
    // The commas are looked for directly: sets are short, and a call into the
    // general search for every comma cost more than the scan.
    const QStringView text(zElemente);
    const auto komma = [&text](qsizetype von) {
        for (qsizetype p = von; p < text.size(); ++p) {
            if (text[p] == u',')
                return p;
        }
        return qsizetype(-1);
    };
    qsizetype anfang = 0;
    for (qint64 k = 0; k < i; ++k)
        anfang = komma(anfang) + 1;
    const qsizetype ende = komma(anfang);
    return zElemente.mid(anfang, ende - anfang);
}

bool Menge::Leer() const
{
    return zElemente == Komma;
}

void Menge::Entnehmen(const QString& element)
{
    const Eingerahmt eingerahmt(QStringView(element).trimmed());
    const QStringView gesucht = eingerahmt.Text();
    const qsizetype pos = PositionOhneGrossschreibung(zElemente, gesucht);
    if (pos >= 0)
        zElemente.replace(pos, gesucht.size(), Komma);
}

void Menge::MengeEntnehmen(const Menge& m)
{
    const qint64 n = m.Anzahl();
    for (qint64 i = 1; i <= n; ++i)
        Entnehmen(m.Element(i));
}

void Menge::Schnitt(const Menge& m)
{
    QString ergebnis = Komma;
    const qint64 n = Anzahl();
    for (qint64 i = 1; i <= n; ++i) {
        const QString e = Element(i);
        if (m.Enthalten(e)) {
            ergebnis += e;
            ergebnis += QLatin1Char(',');
        }
    }
    zElemente = ergebnis;
}

void Menge::MengeEinfuegen(const Menge& m)
{
    const qint64 n = m.Anzahl();
    for (qint64 i = 1; i <= n; ++i)
        Einfuegen(m.Element(i));
}

void Menge::Leeren()
{
    zElemente = Komma;
}

void Menge::Einfuegen(qint64 n)
{
    if (!Enthalten(n)) {
        zElemente += Ziffern(n).Text();
        zElemente += QLatin1Char(',');
    }
}

bool Menge::Enthalten(qint64 n) const
{
    return zElemente.contains(Eingerahmt(n).Text());
}

void Menge::Entnehmen(qint64 n)
{
    const Eingerahmt eingerahmt(n);
    const QStringView gesucht = eingerahmt.Text();
    const qsizetype pos = zElemente.indexOf(gesucht);
    if (pos >= 0)
        zElemente.replace(pos, gesucht.size(), Komma);
}

bool Menge::Speichern(Datenstrom& strom) const
{
    const QByteArray bytes = zElemente.toUtf8();
    if (bytes.size() > 32767) {
        strom.SetzeFehler(
            QStringLiteral("Eine Menge ist zu groß zum Speichern (%1 Bytes, höchstens 32767).").arg(bytes.size()));
        return false;
    }
    return strom.SchreibeInt16(bytes.size()) && strom.SchreibeBytes(bytes);
}

QString Menge::Ausgeben() const
{
    return zElemente;
}

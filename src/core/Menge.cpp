#include "core/Menge.h"

#include "core/Datenstrom.h"
#include "core/Hilfsmittel.h"
#include "core/MengeText.h"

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
// for when the element holds commas itself. It is built on the stack.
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
    QStringView Text() const { return QStringView(zZeichen.constData(), zZeichen.size()); }

private:
    QVarLengthArray<QChar, 64> zZeichen;
};

// Where gesucht first stands in text, letter case ignored, exactly as
// QString::indexOf finds it; for an element that holds commas itself, which
// may stand for several elements in a row. Texts of ASCII only compare by
// folding A-Z to a-z.
qsizetype PositionOhneGrossschreibung(QStringView text, QStringView gesucht)
{
    if (!MengeText::NurAscii(text) || !MengeText::NurAscii(gesucht))
        return text.indexOf(gesucht, 0, Qt::CaseInsensitive);
    const qsizetype n = text.size();
    const qsizetype m = gesucht.size();
    for (qsizetype p = 0; p + m <= n; ++p) {
        qsizetype k = 0;
        while (k < m && MengeText::Klein(text[p + k].unicode()) == MengeText::Klein(gesucht[k].unicode()))
            ++k;
        if (k == m)
            return p;
    }
    return -1;
}

// Where the first element equal to gesucht (a text without commas) begins, -1
// when there is none.
qsizetype ElementPosition(QStringView text, QStringView gesucht)
{
    qsizetype position = -1;
    MengeText::JedesElement(text, [&](QStringView e) {
        if (!MengeText::Gleich(e, gesucht))
            return false;
        position = e.data() - text.data();
        return true;
    });
    return position;
}

// The same for a number, compared exactly.
qsizetype ZahlPosition(QStringView text, qint64 n)
{
    const Ziffern ziffern(n);
    const QLatin1String gesucht = ziffern.Text();
    qsizetype position = -1;
    MengeText::JedesElement(text, [&](QStringView e) {
        if (e != gesucht)
            return false;
        position = e.data() - text.data();
        return true;
    });
    return position;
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
    const QStringView gesucht = QStringView(element).trimmed();
    if (gesucht.contains(QLatin1Char(',')))
        return PositionOhneGrossschreibung(zElemente, Eingerahmt(gesucht).Text()) >= 0;
    return ElementPosition(zElemente, gesucht) >= 0;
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
    if (i < 1)
        return {};
    QStringView gefunden;
    qint64 k = 0;
    MengeText::JedesElement(zElemente, [&](QStringView e) {
        if (++k < i)
            return false;
        gefunden = e;
        return true;
    });
    return gefunden.toString();
}

bool Menge::Leer() const
{
    return zElemente == Komma;
}

void Menge::Entnehmen(const QString& element)
{
    const QStringView gesucht = QStringView(element).trimmed();
    if (gesucht.contains(QLatin1Char(','))) {
        const Eingerahmt eingerahmt(gesucht);
        const qsizetype pos = PositionOhneGrossschreibung(zElemente, eingerahmt.Text());
        if (pos >= 0)
            zElemente.replace(pos, eingerahmt.Text().size(), Komma);
        return;
    }
    const qsizetype pos = ElementPosition(zElemente, gesucht);
    if (pos >= 0)
        zElemente.remove(pos, gesucht.size() + 1);
}

void Menge::MengeEntnehmen(const Menge& m)
{
    if (&m == this) {
        // Taking a set from itself removes, one after the other, the element
        // that is at the place of the step at that moment.
        const qint64 n = Anzahl();
        for (qint64 i = 1; i <= n; ++i)
            Entnehmen(Element(i));
        return;
    }
    // Each element of m takes the first element equal to it that is still
    // there; the text is put together once at the end.
    const QString text = zElemente;
    struct Teil
    {
        QStringView element;
        bool entnommen = false;
    };
    QVarLengthArray<Teil, 32> teile;
    MengeText::JedesElement(text, [&teile](QStringView e) {
        teile.append({e, false});
        return false;
    });
    bool geaendert = false;
    MengeText::JedesElement(m.zElemente, [&](QStringView e) {
        const QStringView gesucht = e.trimmed();
        for (Teil& t : teile) {
            if (!t.entnommen && MengeText::Gleich(t.element, gesucht)) {
                t.entnommen = true;
                geaendert = true;
                break;
            }
        }
        return false;
    });
    if (!geaendert)
        return;
    QString ergebnis;
    ergebnis.reserve(text.size());
    ergebnis += QLatin1Char(',');
    for (const Teil& t : teile) {
        if (!t.entnommen) {
            ergebnis += t.element;
            ergebnis += QLatin1Char(',');
        }
    }
    zElemente = ergebnis;
}

void Menge::Schnitt(const Menge& m)
{
    const QString andere = m.zElemente;
    MengeText::Verzeichnis verzeichnis;
    MengeText::Verzeichnen(verzeichnis, andere);
    QString ergebnis;
    ergebnis.reserve(zElemente.size());
    ergebnis += QLatin1Char(',');
    MengeText::JedesElement(zElemente, [&](QStringView e) {
        if (verzeichnis.Enthaelt(e.trimmed())) {
            ergebnis += e;
            ergebnis += QLatin1Char(',');
        }
        return false;
    });
    if (ergebnis.size() != zElemente.size())
        zElemente = ergebnis;
}

void Menge::MengeEinfuegen(const Menge& m)
{
    // Views into these two texts stay valid while the new elements are
    // gathered; the set's text is extended once at the end.
    const QString alt = zElemente;
    const QString quelle = m.zElemente;
    MengeText::Verzeichnis verzeichnis;
    MengeText::Verzeichnen(verzeichnis, alt);
    QString neu;
    MengeText::JedesElement(quelle, [&](QStringView e) {
        const QStringView element = e.trimmed();
        if (!verzeichnis.Enthaelt(element)) {
            verzeichnis.Hinzufuegen(element);
            neu += element;
            neu += QLatin1Char(',');
        }
        return false;
    });
    if (!neu.isEmpty())
        zElemente += neu;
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
    return ZahlPosition(zElemente, n) >= 0;
}

void Menge::Entnehmen(qint64 n)
{
    const qsizetype pos = ZahlPosition(zElemente, n);
    if (pos >= 0)
        zElemente.remove(pos, Ziffern(n).laenge + 1);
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

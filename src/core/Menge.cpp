#include "core/Menge.h"

#include "core/Datenstrom.h"
#include "core/Hilfsmittel.h"
#include "core/MengeText.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <vector>

namespace
{
const QString Komma = QStringLiteral(",");

// Up to this many characters a set is searched in its text; a longer one
// builds its directory at the question after this many answered from its text.
constexpr qsizetype kVerzeichnisAb = 128;
constexpr qint64 kFragenBisVerzeichnis = 8;

// The hash of an ASCII text with A-Z folded to a-z.
size_t Streuwert(QStringView text)
{
    size_t h = 14695981039346656037ull;
    for (QChar c : text)
        h = (h ^ MengeText::Klein(c.unicode())) * 1099511628211ull;
    return h;
}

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
    const qsizetype laenge = ziffern.laenge;
    qsizetype position = -1;
    MengeText::JedesElement(text, [&](QStringView e) {
        // Character by character: most elements differ in length or in their
        // first digit.
        if (e.size() != laenge)
            return false;
        for (qsizetype k = 0; k < laenge; ++k)
            if (e[k].unicode() != static_cast<unsigned char>(ziffern.zeichen[k]))
                return false;
        position = e.data() - text.data();
        return true;
    });
    return position;
}
} // namespace

// Where each element begins, and the elements by their letters: the ASCII
// ones under the hash of their folded letters, the others in a list of their
// own, since a character beyond ASCII may fold to an ASCII one ("K" as the
// Kelvin sign equals "k"). Every match is confirmed by MengeText::Gleich, the
// comparison of the text search.
struct Menge::Verzeichnis
{
    // Where element k begins; one more entry, one past the text's last
    // comma, closes the last element.
    std::vector<qsizetype> anfaenge;
    std::unordered_multimap<size_t, qsizetype> ascii;
    std::vector<qsizetype> weitere;

    // Questions answered from the text since its last change; the directory
    // is built only for a set that is asked again and again, so that a set
    // changed between its questions is searched in its text as before.
    qint64 fragen = 0;
    bool gebaut = false;

    void Bauen(QStringView text)
    {
        anfaenge.reserve(size_t(text.count(QLatin1Char(','))));
        anfaenge.push_back(1);
        MengeText::JedesElement(text, [this](QStringView e) {
            Eintragen(e);
            return false;
        });
        gebaut = true;
    }

    qsizetype Anzahl() const { return qsizetype(anfaenge.size()) - 1; }

    QStringView Element(QStringView text, qsizetype k) const
    {
        return text.sliced(anfaenge[size_t(k)], anfaenge[size_t(k) + 1] - anfaenge[size_t(k)] - 1);
    }

    // Enters the element that begins at the last entry of anfaenge.
    void Eintragen(QStringView e)
    {
        const qsizetype k = Anzahl();
        if (MengeText::NurAscii(e))
            ascii.emplace(Streuwert(e), k);
        else
            weitere.push_back(k);
        anfaenge.push_back(anfaenge.back() + e.size() + 1);
    }

    // The first element equal to gesucht, -1 when there is none.
    qsizetype Suchen(QStringView text, QStringView gesucht) const
    {
        if (!MengeText::NurAscii(gesucht)) {
            // Such a text may equal an ASCII element too: every element is asked.
            for (qsizetype k = 0; k < Anzahl(); ++k) {
                if (MengeText::Gleich(Element(text, k), gesucht))
                    return k;
            }
            return -1;
        }
        qsizetype erstes = -1;
        const auto [von, bis] = ascii.equal_range(Streuwert(gesucht));
        for (auto it = von; it != bis; ++it) {
            if ((erstes < 0 || it->second < erstes) && MengeText::Gleich(Element(text, it->second), gesucht))
                erstes = it->second;
        }
        for (const qsizetype k : weitere) {
            if (erstes >= 0 && k > erstes)
                break;
            if (MengeText::Gleich(Element(text, k), gesucht))
                return k;
        }
        return erstes;
    }
};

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
    const QString text = strom.LeseUtf8(laenge);
    SetzeText(strom.Fehler() ? Komma : Normalisiert(text));
}

Menge::~Menge() = default;

Menge::Menge(const Menge& andere)
    : zElemente(andere.zElemente)
{
}

Menge& Menge::operator=(const Menge& andere)
{
    if (this != &andere)
        SetzeText(andere.zElemente);
    return *this;
}

void Menge::SetzeText(QString text)
{
    zElemente = std::move(text);
    zVerzeichnis.reset();
}

void Menge::Anhaengen(QStringView element)
{
    zElemente += element;
    zElemente += QLatin1Char(',');
    if (!zVerzeichnis || !zVerzeichnis->gebaut)
        return;
    if (element.contains(QLatin1Char(',')))
        zVerzeichnis.reset();
    else
        zVerzeichnis->Eintragen(element);
}

const Menge::Verzeichnis* Menge::Register() const
{
    if (zVerzeichnis && zVerzeichnis->gebaut)
        return zVerzeichnis.get();
    // Only a text in its usual form, a comma before and after every element.
    if (zElemente.size() <= kVerzeichnisAb || !zElemente.startsWith(QLatin1Char(',')) ||
        !zElemente.endsWith(QLatin1Char(',')))
        return nullptr;
    if (!zVerzeichnis)
        zVerzeichnis = std::make_unique<Verzeichnis>();
    if (++zVerzeichnis->fragen <= kFragenBisVerzeichnis)
        return nullptr;
    zVerzeichnis->Bauen(zElemente);
    return zVerzeichnis.get();
}

qsizetype Menge::Beginn(QStringView gesucht) const
{
    const Verzeichnis* verzeichnis = Register();
    if (!verzeichnis)
        return ElementPosition(zElemente, gesucht);
    const qsizetype k = verzeichnis->Suchen(zElemente, gesucht);
    return k < 0 ? -1 : verzeichnis->anfaenge[size_t(k)];
}

QString Menge::Normalisiert(const QString& text)
{
    return Hilfsmittel::KommaVorneKommaHinten(text);
}

void Menge::Einfuegen(const QString& element)
{
    if (!Enthalten(element))
        Anhaengen(QStringView(element).trimmed());
}

bool Menge::Enthalten(const QString& element) const
{
    const QStringView gesucht = QStringView(element).trimmed();
    if (gesucht.contains(QLatin1Char(',')))
        return PositionOhneGrossschreibung(zElemente, Eingerahmt(gesucht).Text()) >= 0;
    return Beginn(gesucht) >= 0;
}

std::shared_ptr<Menge> Menge::Clone() const
{
    auto kopie = std::make_shared<Menge>();
    kopie->SetzeText(zElemente);
    return kopie;
}

qint64 Menge::Anzahl() const
{
    if (const Verzeichnis* verzeichnis = Register())
        return verzeichnis->Anzahl();
    // Fields between the commas, less the empty ones before the first and after the last.
    return zElemente.count(QLatin1Char(',')) + 1 - 2;
}

void Menge::Setzen(const QString& text)
{
    SetzeText(Normalisiert(text));
}

QString Menge::Element(qint64 i) const
{
    if (i < 1)
        return {};
    if (const Verzeichnis* verzeichnis = Register())
        return i <= verzeichnis->Anzahl() ? verzeichnis->Element(zElemente, i - 1).toString() : QString();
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
        if (pos >= 0) {
            QString text = zElemente;
            text.replace(pos, eingerahmt.Text().size(), Komma);
            SetzeText(std::move(text));
        }
        return;
    }
    // A removal asks the directory only when it is there (it is dropped
    // right after) and counts as no question.
    const qsizetype pos =
        zVerzeichnis && zVerzeichnis->gebaut ? Beginn(gesucht) : ElementPosition(zElemente, gesucht);
    if (pos >= 0) {
        // The element's own length: the element found may differ from the
        // one asked for in letter case only, never in length.
        QString text = std::move(zElemente);
        text.remove(pos, gesucht.size() + 1);
        SetzeText(std::move(text));
    }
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
    SetzeText(ergebnis);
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
        SetzeText(ergebnis);
}

void Menge::MengeEinfuegen(const Menge& m)
{
    const QString quelle = m.zElemente;
    if (Register()) {
        // A large set asks its directory, which takes in each new element.
        MengeText::JedesElement(quelle, [this](QStringView e) {
            const QStringView element = e.trimmed();
            if (Beginn(element) < 0)
                Anhaengen(element);
            return false;
        });
        return;
    }
    // Views into these two texts stay valid while the new elements are
    // gathered; the set's text is extended once at the end.
    const QString alt = zElemente;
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
        SetzeText(alt + neu);
}

void Menge::Leeren()
{
    SetzeText(Komma);
}

qsizetype Menge::ZahlBeginn(qint64 n) const
{
    if (!Register())
        return ZahlPosition(zElemente, n);
    // Digits and the sign fold to nothing else: the case-free search finds
    // exactly the number's text.
    return Beginn(QString(Ziffern(n).Text()));
}

void Menge::Einfuegen(qint64 n)
{
    if (!Enthalten(n))
        Anhaengen(QString(Ziffern(n).Text()));
}

bool Menge::Enthalten(qint64 n) const
{
    return ZahlBeginn(n) >= 0;
}

void Menge::Entnehmen(qint64 n)
{
    const qsizetype pos = zVerzeichnis && zVerzeichnis->gebaut ? ZahlBeginn(n) : ZahlPosition(zElemente, n);
    if (pos >= 0) {
        QString text = std::move(zElemente);
        text.remove(pos, Ziffern(n).laenge + 1);
        SetzeText(std::move(text));
    }
}

bool Menge::Speichern(Datenstrom& strom) const
{
    // A text of up to a third of the field's room fits it in any case (a
    // UTF-16 unit takes at most 3 UTF-8 bytes): the stream writes it as any
    // text of 16-bit length, an ASCII one straight into its bytes in one pass.
    if (zElemente.size() <= 32767 / 3)
        return strom.SchreibeText16(zElemente);
    // A text of ASCII only is its own UTF-8 form.
    if (zElemente.size() <= 32767 && MengeText::NurAscii(zElemente))
        return strom.SchreibeText16(zElemente);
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

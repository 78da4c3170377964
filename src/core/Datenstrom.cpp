#include "core/Datenstrom.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

// Short texts read before, by their bytes: a direct-mapped table, so that a
// lookup costs one hash and one comparison and the table never grows.
struct Datenstrom::Textspeicher
{
    static constexpr qint64 kMaxBytes = 16;
    struct Eintrag
    {
        char bytes[kMaxBytes];
        qint64 laenge = -1;
        QString text;
    };
    std::array<Eintrag, 256> eintraege;

    QString Text(const char* bytes, qint64 laenge)
    {
        quint32 h = 2166136261u;
        for (qint64 i = 0; i < laenge; ++i)
            h = (h ^ static_cast<uchar>(bytes[i])) * 16777619u;
        Eintrag& e = eintraege[(h ^ (h >> 8) ^ (h >> 16)) & 0xFF];
        if (e.laenge != laenge || std::memcmp(e.bytes, bytes, static_cast<size_t>(laenge)) != 0) {
            std::memcpy(e.bytes, bytes, static_cast<size_t>(laenge));
            e.laenge = laenge;
            e.text = QString::fromUtf8(QByteArrayView(bytes, laenge));
        }
        return e.text;
    }
};

namespace
{
// Bytes that are no UTF-8 decode to U+FFFD, three bytes each when written
// again. Such a text is cut at a character boundary to the field's limit, so
// that every text read fits its field again and a document that opens saves.
// A text read from valid UTF-8 of at most maxBytes never needs the cut.
QString ImFeld(QString text, qint64 maxBytes)
{
    if (text.contains(QChar::ReplacementCharacter) && text.toUtf8().size() > maxBytes)
        text = QString::fromUtf8(Datenstrom::Utf8Gekuerzt(text, maxBytes));
    return text;
}
} // namespace

Datenstrom::Datenstrom(QIODevice* geraet)
    : zGeraet(geraet)
{
    if (zGeraet == nullptr || !zGeraet->isOpen())
        SetzeFehler(QStringLiteral("Die Datei ist nicht geöffnet."));
}

Datenstrom::Datenstrom(const QByteArray& daten)
    : zEigeneDaten(daten)
    , zImSpeicher(true)
{
}

Datenstrom::Datenstrom(QByteArray* ziel)
    : zZiel(ziel != nullptr ? ziel : &zEigeneDaten)
    , zImSpeicher(true)
{
}

Datenstrom::Datenstrom(Eigenpuffer puffer)
    : zZiel(&zEigeneDaten)
    , zImSpeicher(true)
    , zEigenpuffer(true)
{
    if (puffer.vorgesehen > 0) {
        zEigeneDaten.resize(puffer.vorgesehen);
        zAnfang = zEigeneDaten.data();
        zStelle = zAnfang;
        zEnde = zAnfang + zEigeneDaten.size();
    }
}

Datenstrom::~Datenstrom() = default;

void Datenstrom::SetzeFehler(const QString& meldung)
{
    if (!zFehler)
        zMeldung = meldung;
    zFehler = true;
    // No more room: the direct writes in the header write nothing more.
    zEnde = zStelle;
}

void Datenstrom::OrtNennen(const QString& ort)
{
    if (!zWertfehler || ort.isEmpty())
        return;
    zOrt = zOrt.isEmpty() ? ort : ort + QStringLiteral(": ") + zOrt;
    zMeldung = QStringLiteral("Der Wert %1 bei %2 passt nicht in ein Feld vom Typ %3.")
                   .arg(zWert)
                   .arg(zOrt, QLatin1String(zTyp));
}

qint64 Datenstrom::Rest() const
{
    if (zFehler)
        return 0;
    if (zImSpeicher)
        return zZiel != nullptr ? 0 : zEigeneDaten.size() - zPosition;
    if (zGeraet == nullptr)
        return 0;
    return std::max<qint64>(0, zGeraet->bytesAvailable());
}

bool Datenstrom::LeseRoh(char* ziel, qint64 anzahl)
{
    if (zFehler)
        return false;
    if (anzahl < 0 || anzahl > Rest()) {
        SetzeFehler(QStringLiteral("Die Daten sind unvollständig oder beschädigt."));
        return false;
    }
    if (anzahl == 0)
        return true;
    if (zImSpeicher) {
        std::memcpy(ziel, zEigeneDaten.constData() + zPosition, static_cast<size_t>(anzahl));
        zPosition += anzahl;
        return true;
    }
    if (zGeraet->read(ziel, anzahl) != anzahl) {
        SetzeFehler(QStringLiteral("Die Daten konnten nicht gelesen werden (%1).").arg(zGeraet->errorString()));
        return false;
    }
    return true;
}

const char* Datenstrom::Ansicht(qint64 anzahl)
{
    if (zFehler)
        return nullptr;
    if (anzahl < 0 || anzahl > Rest()) {
        SetzeFehler(QStringLiteral("Eine Länge in den Daten ist ungültig (%1 Bytes).").arg(anzahl));
        return nullptr;
    }
    const char* daten = zEigeneDaten.constData() + zPosition;
    zPosition += anzahl;
    return daten;
}

qint64 Datenstrom::LeseGanzzahl(int bytes)
{
    uchar puffer[8] = {};
    if (!LeseRoh(reinterpret_cast<char*>(puffer), bytes))
        return 0;
    switch (bytes) {
    case 1: return static_cast<qint8>(puffer[0]);
    case 2: return qFromBigEndian<qint16>(puffer);
    case 4: return qFromBigEndian<qint32>(puffer);
    default: return qFromBigEndian<qint64>(puffer);
    }
}

qint64 Datenstrom::LeseInt8()
{
    return LeseGanzzahl(1);
}
qint64 Datenstrom::LeseInt16()
{
    return LeseGanzzahl(2);
}
qint64 Datenstrom::LeseInt32()
{
    return LeseGanzzahl(4);
}
qint64 Datenstrom::LeseInt64()
{
    return LeseGanzzahl(8);
}

quint8 Datenstrom::LeseUInt8()
{
    char c = 0;
    if (!LeseRoh(&c, 1))
        return 0;
    return static_cast<quint8>(c);
}

bool Datenstrom::LeseBool()
{
    return LeseUInt8() != 0;
}

QByteArray Datenstrom::LeseBytes(qint64 anzahl)
{
    if (zFehler)
        return {};
    if (anzahl < 0 || anzahl > Rest()) {
        SetzeFehler(QStringLiteral("Eine Länge in den Daten ist ungültig (%1 Bytes).").arg(anzahl));
        return {};
    }
    QByteArray bytes(anzahl, Qt::Uninitialized);
    if (!LeseRoh(bytes.data(), anzahl))
        return {};
    return bytes;
}

QString Datenstrom::LeseUtf8(qint64 laenge)
{
    if (!zImSpeicher || zZiel != nullptr || laenge == 0)
        return QString::fromUtf8(LeseBytes(laenge));
    const char* bytes = Ansicht(laenge);
    if (bytes == nullptr)
        return QString::fromUtf8(QByteArray());
    if (laenge <= Textspeicher::kMaxBytes) {
        if (!zTexte)
            zTexte = std::make_unique<Textspeicher>();
        return zTexte->Text(bytes, laenge);
    }
    return QString::fromUtf8(QByteArrayView(bytes, laenge));
}

QString Datenstrom::LesePString()
{
    const qint64 laenge = LeseUInt8();
    return ImFeld(LeseUtf8(laenge), 255);
}

QString Datenstrom::LeseText16()
{
    const qint64 laenge = LeseInt16();
    return ImFeld(LeseUtf8(laenge), 32767);
}

QColor Datenstrom::LeseFarbe()
{
    const qint64 r = LeseInt16();
    const qint64 g = LeseInt16();
    const qint64 b = LeseInt16();
    if (zFehler)
        return QColor(0, 0, 0);
    return QColor(static_cast<int>(std::clamp<qint64>(r, 0, 255)), static_cast<int>(std::clamp<qint64>(g, 0, 255)),
                  static_cast<int>(std::clamp<qint64>(b, 0, 255)));
}

float Datenstrom::LeseFloat32()
{
    const quint32 bits = static_cast<quint32>(LeseInt32());
    float wert = 0;
    std::memcpy(&wert, &bits, sizeof wert);
    return wert;
}

double Datenstrom::LeseFloat64()
{
    const quint64 bits = static_cast<quint64>(LeseInt64());
    double wert = 0;
    std::memcpy(&wert, &bits, sizeof wert);
    return wert;
}

qint64 Datenstrom::LeseLetzterIndex(qint64 mindestBytes)
{
    qint64 letzter = LeseInt16();
    if (zFehler)
        return -1;
    if (letzter < -1)
        letzter = -1;
    if (!PruefeAnzahl(letzter + 1, mindestBytes))
        return -1;
    return letzter;
}

bool Datenstrom::PruefeAnzahl(qint64 anzahl, qint64 mindestBytes)
{
    if (zFehler)
        return false;
    if (anzahl < 0 || (mindestBytes > 0 && anzahl > Rest() / mindestBytes)) {
        SetzeFehler(QStringLiteral("Eine Anzahl in den Daten ist ungültig (%1).").arg(anzahl));
        return false;
    }
    return true;
}

char* Datenstrom::PlatzSchaffen(qint64 anzahl)
{
    if (zFehler)
        return nullptr;
    if (!zImSpeicher || zZiel == nullptr) {
        SetzeFehler(QStringLiteral("Die Daten konnten nicht geschrieben werden (Der Datenstrom liest nur)."));
        return nullptr;
    }
    if (!zEigenpuffer) {
        // Grown in place: appending a few bytes through QByteArray::append
        // costs more than the bytes themselves.
        const qsizetype anfang = zZiel->size();
        zZiel->resize(anfang + anzahl);
        return zZiel->data() + anfang;
    }
    // Own bytes grow to twice their room at least, so that copying them on
    // growth costs less than writing them.
    const qsizetype geschrieben = zStelle - zAnfang;
    const qsizetype raum = std::max<qsizetype>({geschrieben + anzahl, 2 * zEigeneDaten.size(), 4096});
    zEigeneDaten.resize(raum);
    zAnfang = zEigeneDaten.data();
    zStelle = zAnfang + geschrieben + anzahl;
    zEnde = zAnfang + raum;
    return zAnfang + geschrieben;
}

void Datenstrom::PlatzZurueck(qint64 anzahl)
{
    if (zEigenpuffer)
        zStelle -= anzahl;
    else
        zZiel->truncate(zZiel->size() - anzahl);
}

QByteArray Datenstrom::Entnehmen()
{
    if (!zEigenpuffer)
        return {};
    zEigeneDaten.resize(zStelle - zAnfang);
    zAnfang = nullptr;
    zStelle = nullptr;
    zEnde = nullptr;
    return std::exchange(zEigeneDaten, QByteArray());
}

bool Datenstrom::SchreibeRoh(const char* daten, qint64 anzahl)
{
    if (zFehler)
        return false;
    if (anzahl == 0)
        return true;
    if (zImSpeicher) {
        char* ziel = Platz(anzahl);
        if (ziel == nullptr)
            return false;
        std::memcpy(ziel, daten, static_cast<size_t>(anzahl));
        return true;
    }
    if (zGeraet->write(daten, anzahl) != anzahl) {
        SetzeFehler(QStringLiteral("Die Daten konnten nicht geschrieben werden (%1).").arg(zGeraet->errorString()));
        return false;
    }
    return true;
}

bool Datenstrom::SchreibeGanzzahl(qint64 wert, int bytes, qint64 min, qint64 max, const char* name)
{
    if (zFehler)
        return false;
    if (wert < min || wert > max) {
        SetzeFehler(
            QStringLiteral("Der Wert %1 passt nicht in ein Feld vom Typ %2.").arg(wert).arg(QLatin1String(name)));
        zWertfehler = true;
        zWert = wert;
        zTyp = name;
        return false;
    }
    uchar puffer[8];
    switch (bytes) {
    case 1: puffer[0] = static_cast<uchar>(static_cast<qint8>(wert)); break;
    case 2: qToBigEndian<qint16>(static_cast<qint16>(wert), puffer); break;
    case 4: qToBigEndian<qint32>(static_cast<qint32>(wert), puffer); break;
    default: qToBigEndian<qint64>(wert, puffer); break;
    }
    return SchreibeRoh(reinterpret_cast<const char*>(puffer), bytes);
}

bool Datenstrom::SchreibeInt8Allgemein(qint64 wert)
{
    return SchreibeGanzzahl(wert, 1, -128, 127, "Int8");
}
bool Datenstrom::SchreibeInt16Allgemein(qint64 wert)
{
    return SchreibeGanzzahl(wert, 2, -32768, 32767, "Int16");
}
bool Datenstrom::SchreibeInt32Allgemein(qint64 wert)
{
    return SchreibeGanzzahl(wert, 4, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), "Int32");
}
bool Datenstrom::SchreibeInt64(qint64 wert)
{
    return SchreibeGanzzahl(wert, 8, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), "Int64");
}
bool Datenstrom::SchreibeUInt8Allgemein(qint64 wert)
{
    if (wert < 0 || wert > 255) {
        SetzeFehler(QStringLiteral("Der Wert %1 passt nicht in ein Byte.").arg(wert));
        return false;
    }
    const char c = static_cast<char>(static_cast<quint8>(wert));
    return SchreibeRoh(&c, 1);
}

bool Datenstrom::AsciiSchmal(char* ziel, const char16_t* quelle, qsizetype laenge)
{
    // Narrowed whole and tested after: a loop without an early exit the
    // compiler can run over many characters at once.
    char16_t alle = 0;
    for (qsizetype i = 0; i < laenge; ++i) {
        alle |= quelle[i];
        ziel[i] = static_cast<char>(static_cast<uchar>(quelle[i]));
    }
    return alle < 0x80;
}

bool Datenstrom::SchreibeAscii(QStringView text, int laengenBytes, qint64 maxBytes)
{
    if (zFehler || !zImSpeicher || zZiel == nullptr || text.size() > maxBytes)
        return false;
    const qint64 anzahl = laengenBytes + text.size();
    uchar* ziel = reinterpret_cast<uchar*>(Platz(anzahl));
    if (ziel == nullptr)
        return false;
    if (!AsciiSchmal(reinterpret_cast<char*>(ziel) + laengenBytes, text.utf16(), text.size())) {
        PlatzZurueck(anzahl);
        return false;
    }
    LaengeEintragen(reinterpret_cast<char*>(ziel), laengenBytes, text.size());
    return true;
}

bool Datenstrom::SchreibePStringAllgemein(const QString& text)
{
    if (SchreibeAscii(text, 1, 255))
        return true;
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > 255) {
        SetzeFehler(QStringLiteral("Der Text »%1…« ist zu lang (%2 Bytes, höchstens 255).")
                        .arg(text.left(20))
                        .arg(bytes.size()));
        return false;
    }
    return SchreibeUInt8(bytes.size()) && SchreibeRoh(bytes.constData(), bytes.size());
}

bool Datenstrom::SchreibePStringGekuerztAllgemein(const QString& text)
{
    if (SchreibeAscii(text, 1, 255))
        return true;
    const QByteArray bytes = Utf8Gekuerzt(text, 255);
    return SchreibeUInt8(bytes.size()) && SchreibeRoh(bytes.constData(), bytes.size());
}

bool Datenstrom::SchreibeText16Allgemein(const QString& text)
{
    if (SchreibeAscii(text, 2, 32767))
        return true;
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > 32767) {
        SetzeFehler(QStringLiteral("Der Text »%1…« ist zu lang (%2 Bytes, höchstens 32767).")
                        .arg(text.left(20))
                        .arg(bytes.size()));
        return false;
    }
    return SchreibeInt16(bytes.size()) && SchreibeRoh(bytes.constData(), bytes.size());
}

bool Datenstrom::SchreibeText16GekuerztAllgemein(const QString& text)
{
    if (SchreibeAscii(text, 2, 32767))
        return true;
    const QByteArray bytes = Utf8Gekuerzt(text, 32767);
    return SchreibeInt16(bytes.size()) && SchreibeRoh(bytes.constData(), bytes.size());
}

bool Datenstrom::SchreibeFarbe(const QColor& farbe)
{
    return SchreibeInt16(farbe.red()) && SchreibeInt16(farbe.green()) && SchreibeInt16(farbe.blue());
}

bool Datenstrom::SchreibeFloat32(float wert)
{
    quint32 bits = 0;
    std::memcpy(&bits, &wert, sizeof wert);
    return SchreibeInt32(static_cast<qint32>(bits));
}

bool Datenstrom::SchreibeFloat64(double wert)
{
    quint64 bits = 0;
    std::memcpy(&bits, &wert, sizeof wert);
    return SchreibeInt64(static_cast<qint64>(bits));
}

bool Datenstrom::SchreibeBytes(const QByteArray& bytes)
{
    return SchreibeRoh(bytes.constData(), bytes.size());
}

bool Datenstrom::SchreibeLetzterIndex(qint64 anzahl)
{
    if (anzahl > 32768) {
        SetzeFehler(QStringLiteral("Eine Liste hat zu viele Einträge (%1, höchstens 32768).").arg(anzahl));
        return false;
    }
    return SchreibeInt16(anzahl - 1);
}

QByteArray Datenstrom::Utf8Gekuerzt(const QString& text, qint64 maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    qint64 ende = std::max<qint64>(0, maxBytes);
    // Step back over continuation bytes (10xxxxxx) so no character is split.
    while (ende > 0 && (static_cast<uchar>(bytes.at(ende)) & 0xC0) == 0x80)
        --ende;
    bytes.truncate(ende);
    return bytes;
}

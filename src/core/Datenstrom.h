#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QIODevice>
#include <QString>
#include <QtEndian>

#include <functional>
#include <memory>

// The binary stream of all of KUVRA's own files: big-endian integers, one-byte
// flags, UTF-8 texts with a one-byte (PString) or signed 16-bit (Text16) length.
//
// Reading never goes outside the data: reading past the end, a negative length
// or a length beyond the remaining bytes puts the stream into a sticky failed
// state. Once failed, every further read returns a neutral value (0, false, an
// empty text) and reads nothing. Callers test Fehler() after a record.
//
// Writing refuses values that do not fit their field (a text too long for its
// length, an integer out of range) instead of wrapping them; the refusal also
// sets the failed state, with a message that names the field's limit.
//
// A stream over bytes in memory reads and writes them directly, without a
// device in between: documents are read whole and put together whole. Short
// texts read from such a stream share one copy with their equals read before
// (the marking ",0," of every course, a grade), as texts share their data.
// A stream that writes into bytes of its own (Eigenpuffer) puts a whole
// document together without keeping a byte array's size up to date after
// every field: nobody sees its bytes before Entnehmen() hands them over.
class Datenstrom
{
public:
    // The room a stream with bytes of its own starts with (it grows as needed).
    struct Eigenpuffer
    {
        qint64 vorgesehen = 0;
    };

    // A stream over an open device (reading or writing, as the device is open).
    explicit Datenstrom(QIODevice* geraet);
    // A stream that reads the given bytes.
    explicit Datenstrom(const QByteArray& daten);
    // A stream that appends to the given byte array; the array holds every
    // byte written as soon as its write returns.
    explicit Datenstrom(QByteArray* ziel);
    // A stream that writes into bytes of its own, taken out by Entnehmen().
    explicit Datenstrom(Eigenpuffer puffer);

    ~Datenstrom();
    Datenstrom(const Datenstrom&) = delete;
    Datenstrom& operator=(const Datenstrom&) = delete;

    // State.
    bool Fehler() const { return zFehler; }
    bool Ok() const { return !zFehler; }
    QString Fehlermeldung() const { return zMeldung; }
    // Marks the stream failed; the first message is kept.
    void SetzeFehler(const QString& meldung);
    // Where the stream failed on a value that did not fit its field, names
    // the place in that message: the field first, then the record around it
    // ("Albers, Anna: Fehlstunden (Q1.1)"). Any other failure keeps its
    // message. Called by a writer that found the stream sound before it wrote
    // the place and failed after.
    void OrtNennen(const QString& ort);
    // Bytes left to read (0 on a failed stream).
    qint64 Rest() const;
    bool AmEnde() const { return Rest() <= 0; }
    // The device of a stream over a device; nullptr for a stream over bytes.
    QIODevice* Geraet() const { return zGeraet; }

    // Reading.
    qint64 LeseInt8();
    qint64 LeseInt16();
    qint64 LeseInt32();
    qint64 LeseInt64();
    quint8 LeseUInt8();
    bool LeseBool();
    QString LesePString();
    QString LeseText16();
    QColor LeseFarbe();
    float LeseFloat32();
    double LeseFloat64();
    QByteArray LeseBytes(qint64 anzahl);

    // The Int16 last index of a stored list (count minus one; a value below -1
    // reads as -1). The list's elements take at least mindestBytes each, so a
    // last index the remaining data cannot hold fails the stream and gives -1.
    qint64 LeseLetzterIndex(qint64 mindestBytes = 1);
    // A text of the given byte length, decoded from UTF-8, as PString and
    // Text16 read it after their length; a length the data cannot hold fails
    // the stream as LeseBytes does.
    QString LeseUtf8(qint64 laenge);
    // Checks a count read elsewhere against the remaining bytes in the same way;
    // false (and failed) when the data cannot hold anzahl elements.
    bool PruefeAnzahl(qint64 anzahl, qint64 mindestBytes = 1);

    // Writing. Each returns false (and fails the stream) when the value does
    // not fit its field or the device refuses the bytes.
    // The small fields of a stream with bytes of its own go straight into
    // its room, here; everything else takes the general way in the source.
    bool SchreibeInt8(qint64 wert)
    {
        return (wert >= -128 && wert <= 127 && Direkt<qint8>(wert)) || SchreibeInt8Allgemein(wert);
    }
    bool SchreibeInt16(qint64 wert)
    {
        return (wert >= -32768 && wert <= 32767 && Direkt<qint16>(wert)) || SchreibeInt16Allgemein(wert);
    }
    bool SchreibeInt32(qint64 wert)
    {
        return (wert >= -2147483647LL - 1 && wert <= 2147483647LL && Direkt<qint32>(wert)) ||
            SchreibeInt32Allgemein(wert);
    }
    bool SchreibeInt64(qint64 wert);
    bool SchreibeUInt8(qint64 wert)
    {
        return (wert >= 0 && wert <= 255 && Direkt<quint8>(wert)) || SchreibeUInt8Allgemein(wert);
    }
    bool SchreibeBool(bool wert) { return SchreibeUInt8(wert ? 1 : 0); }
    bool SchreibePString(const QString& text) { return AsciiDirekt(text, 1, 255) || SchreibePStringAllgemein(text); }
    // Writes a PString, cutting the text at a UTF-8 character boundary so
    // that it fits 255 bytes, for fields whose stored form is defined as cut.
    bool SchreibePStringGekuerzt(const QString& text)
    {
        return AsciiDirekt(text, 1, 255) || SchreibePStringGekuerztAllgemein(text);
    }
    bool SchreibeText16(const QString& text) { return AsciiDirekt(text, 2, 32767) || SchreibeText16Allgemein(text); }
    // Writes a Text16, cutting the text at a UTF-8 character boundary so that
    // it fits 32767 bytes, for fields whose stored form is defined as cut.
    bool SchreibeText16Gekuerzt(const QString& text)
    {
        return AsciiDirekt(text, 2, 32767) || SchreibeText16GekuerztAllgemein(text);
    }
    bool SchreibeFarbe(const QColor& farbe);
    bool SchreibeFloat32(float wert);
    bool SchreibeFloat64(double wert);
    bool SchreibeBytes(const QByteArray& bytes);
    // Writes the Int16 last index of a list of anzahl elements.
    bool SchreibeLetzterIndex(qint64 anzahl);

    // The bytes a stream with bytes of its own has written, handed over
    // whole; the stream writes anew after it. Empty for any other stream.
    QByteArray Entnehmen();

    // Free texts (remarks, notes, a student's own module texts) pass through
    // this before they are written; an anonymised copy replaces the names of
    // the student in them. Without a filter the text is written as it is.
    using Textfilter = std::function<QString(const QString&)>;
    void SetzeFreitextfilter(Textfilter filter) { zFreitextfilter = std::move(filter); }
    QString Freitext(const QString& text) const { return zFreitextfilter ? zFreitextfilter(text) : text; }
    // Writes a free text as a PString: as it is, or as the free-text filter
    // made it, cut to the field where a longer sample name made it too long.
    // A text too long of its own still fails, as SchreibePString does.
    bool SchreibePStringFreitext(const QString& text)
    {
        const QString gefiltert = Freitext(text);
        return gefiltert == text ? SchreibePString(text) : SchreibePStringGekuerzt(gefiltert);
    }

    // The longest prefix of text whose UTF-8 form has at most maxBytes bytes,
    // never splitting a character.
    static QByteArray Utf8Gekuerzt(const QString& text, qint64 maxBytes);

private:
    bool LeseRoh(char* ziel, qint64 anzahl);
    // The next anzahl bytes of a stream over bytes, consumed; nullptr (and
    // failed) when they are not there.
    const char* Ansicht(qint64 anzahl);
    bool SchreibeRoh(const char* daten, qint64 anzahl);
    // Room for the next anzahl (> 0) bytes of a stream writing into memory,
    // counted as written; nullptr (and failed) for a reading stream.
    char* Platz(qint64 anzahl)
    {
        if (zEnde - zStelle >= anzahl) {
            char* stelle = zStelle;
            zStelle += anzahl;
            return stelle;
        }
        return PlatzSchaffen(anzahl);
    }
    char* PlatzSchaffen(qint64 anzahl);
    // Takes back the last anzahl bytes Platz handed out.
    void PlatzZurueck(qint64 anzahl);
    // A value that fits its type, big-endian into the free room of a stream
    // with bytes of its own; false, with nothing written, without the room.
    template <typename T>
    bool Direkt(qint64 wert)
    {
        if (zEnde - zStelle < qint64(sizeof(T)))
            return false;
        qToBigEndian<T>(static_cast<T>(wert), zStelle);
        zStelle += sizeof(T);
        return true;
    }
    // Length and text of ASCII only into the free room of a stream with
    // bytes of its own; false, with nothing written, for any other text or
    // without the room. The room past zStelle may hold the narrowed text of
    // one that was not ASCII: it is free, nobody reads it.
    bool AsciiDirekt(QStringView text, int laengenBytes, qint64 maxBytes)
    {
        const qsizetype laenge = text.size();
        if (laenge > maxBytes || zEnde - zStelle < laengenBytes + laenge ||
            !AsciiSchmal(zStelle + laengenBytes, text.utf16(), laenge))
            return false;
        LaengeEintragen(zStelle, laengenBytes, laenge);
        zStelle += laengenBytes + laenge;
        return true;
    }
    // A text's length field of one or two bytes at ziel.
    static void LaengeEintragen(char* ziel, int laengenBytes, qsizetype laenge)
    {
        if (laengenBytes == 1)
            *ziel = static_cast<char>(static_cast<uchar>(laenge));
        else
            qToBigEndian<qint16>(static_cast<qint16>(laenge), ziel);
    }
    // Narrows the characters into ziel; whether all were ASCII.
    static bool AsciiSchmal(char* ziel, const char16_t* quelle, qsizetype laenge);
    bool SchreibeInt8Allgemein(qint64 wert);
    bool SchreibeInt16Allgemein(qint64 wert);
    bool SchreibeInt32Allgemein(qint64 wert);
    bool SchreibeUInt8Allgemein(qint64 wert);
    bool SchreibePStringAllgemein(const QString& text);
    bool SchreibePStringGekuerztAllgemein(const QString& text);
    bool SchreibeText16Allgemein(const QString& text);
    bool SchreibeText16GekuerztAllgemein(const QString& text);
    // Writes a length field of the given width and a text of ASCII only, its
    // own UTF-8 form, straight into the bytes of a stream over memory. False,
    // with nothing written, for any other text, stream or a text beyond maxBytes.
    bool SchreibeAscii(QStringView text, int laengenBytes, qint64 maxBytes);
    qint64 LeseGanzzahl(int bytes);
    bool SchreibeGanzzahl(qint64 wert, int bytes, qint64 min, qint64 max, const char* name);

    struct Textspeicher;

    QByteArray zEigeneDaten;     // the bytes a reading stream over memory reads
    QByteArray* zZiel = nullptr; // the bytes a writing stream over memory appends to
    bool zImSpeicher = false;    // reads zEigeneDaten or writes zZiel, no device
    // Writing into bytes of its own: zZiel is zEigeneDaten, whose size is the
    // room; zAnfang..zStelle is written, zStelle..zEnde is free. All three are
    // nullptr for any other stream; a failed stream has no free room.
    bool zEigenpuffer = false;
    char* zAnfang = nullptr;
    char* zStelle = nullptr;
    char* zEnde = nullptr;
    qint64 zPosition = 0;        // the next byte of zEigeneDaten to read
    QIODevice* zGeraet = nullptr;
    bool zFehler = false;
    QString zMeldung;
    // The value that did not fit and its field's type, once the stream
    // failed on one, and the place named so far.
    bool zWertfehler = false;
    qint64 zWert = 0;
    const char* zTyp = "";
    QString zOrt;
    std::unique_ptr<Textspeicher> zTexte; // short texts read before, shared by their equals
    Textfilter zFreitextfilter;
};

#include "forms/FormularDruckdatei.h"

#include "core/Datenstrom.h"
#include "forms/Formular.h"
#include "forms/FormularSetup.h"

namespace
{
QString Beschaedigt(const char* was)
{
    return QStringLiteral("Das Formular ist beschädigt: %1 ist länger als die Datei.").arg(QString::fromUtf8(was));
}

// Skips a block whose length is stored before it in 16 or 32 bits; false
// with the message when the length does not fit the remaining bytes.
bool Ueberspringen(Datenstrom& strom, bool lang, const char* was, QString& meldung)
{
    const qint64 laenge = lang ? strom.LeseInt32() : strom.LeseInt16();
    if (strom.Fehler() || laenge < 0 || laenge > strom.Rest()) {
        meldung = Beschaedigt(was);
        return false;
    }
    strom.LeseBytes(laenge);
    return strom.Ok();
}
} // namespace

namespace FormularDruckdatei
{
QString NeuereVersion()
{
    return QStringLiteral("Das Formular ist von einer neueren Version, die dieses Programm nicht verarbeiten kann!");
}

QString KeineVorschau()
{
    return QStringLiteral("Keine Vorschau verfügbar.");
}

Vorschau VorschauLesen(const QByteArray& datei)
{
    Vorschau v;
    Datenstrom strom(datei);
    const qint64 version = strom.LeseInt16();
    if (strom.Fehler()) {
        v.Meldung = QStringLiteral("Das Formular ist beschädigt: es ist leer.");
        return v;
    }
    v.Version = version;
    if (version > Formular::Version) {
        v.Meldung = NeuereVersion();
        return v;
    }
    if (version < 2) {
        v.Meldung = KeineVorschau();
        return v;
    }
    if (version <= 7) {
        // The old page format: four 16-bit values.
        const qint64 bytes = FormularSetup::Bytes(version);
        if (bytes > strom.Rest()) {
            v.Meldung = Beschaedigt("das Seitenformat");
            return v;
        }
        strom.LeseBytes(bytes);
    } else if (version <= 9 && !Ueberspringen(strom, false, "die Druckereinstellung", v.Meldung)) {
        return v;
    }
    const qint64 laenge = strom.LeseInt32();
    if (strom.Fehler()) {
        v.Meldung = Beschaedigt("die Vorschau");
        return v;
    }
    if (laenge <= 0) {
        v.Meldung = KeineVorschau();
        return v;
    }
    if (laenge > strom.Rest()) {
        v.Meldung = Beschaedigt("die Vorschau");
        return v;
    }
    v.Jpeg = strom.LeseBytes(laenge);
    return v;
}

std::unique_ptr<Formular> Lesen(const QByteArray& datei, const QString& name, QString& meldung, bool& neuer,
                                FormularLeinwand* fenster)
{
    neuer = false;
    Datenstrom strom(datei);
    const qint64 version = strom.LeseInt16();
    if (strom.Fehler()) {
        meldung = QStringLiteral("Das Formular »%1« kann nicht gelesen werden. Die Datei ist leer.").arg(name);
        return nullptr;
    }
    if (version > Formular::Version) {
        neuer = true;
        meldung = NeuereVersion() + QStringLiteral(" Verwenden Sie die aktuelle Version von KUVRA.");
        return nullptr;
    }
    return Formular::Lesen(version, datei.mid(2), name, fenster, meldung);
}

QByteArray Schreiben(Formular& formular, const QByteArray& jpeg, QString* meldung)
{
    const auto fehler = [meldung](const Datenstrom& strom) {
        if (meldung)
            *meldung = strom.Fehlermeldung();
        return QByteArray();
    };
    QByteArray bytes;
    {
        Datenstrom kopf(&bytes);
        if (!kopf.SchreibeInt16(Formular::Version) || !kopf.SchreibeInt32(jpeg.size()))
            return fehler(kopf);
    }
    bytes.append(jpeg);
    QByteArray koerper;
    {
        Datenstrom strom(&koerper);
        if (!formular.Speichern(strom))
            return fehler(strom);
    }
    return bytes + koerper;
}
} // namespace FormularDruckdatei

#include "forms/FormularDruckdatei.h"

#include "forms/Formular.h"
#include "forms/FormularSeite.h"

#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

// The head of a form file as the print window reads it, and whole files
// written and read.
namespace
{
// A file head written by hand, big-endian as every file of the program.
class Kopf
{
public:
    explicit Kopf(qint16 version)
        : zStrom(&zBytes, QIODevice::WriteOnly)
    {
        zStrom << version;
    }
    Kopf& I16(qint16 wert)
    {
        zStrom << wert;
        return *this;
    }
    Kopf& I32(qint32 wert)
    {
        zStrom << wert;
        return *this;
    }
    Kopf& Bytes(const QByteArray& bytes)
    {
        zStrom.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
        return *this;
    }
    QByteArray Fertig() const { return zBytes; }

private:
    QByteArray zBytes;
    QDataStream zStrom;
};

const QByteArray Bild = QByteArrayLiteral("\xFF\xD8 Vorschau \xFF\xD9");
const QByteArray Rumpf = QByteArrayLiteral("Rest des Formulars");

struct Fall
{
    const char* name;
    QByteArray datei;
    QByteArray jpeg;
    // Empty for a preview, else the start of the message.
    const char* meldung;
};

TEST(FormularDruckdatei, VorschauJeVersionUndJedeLaengeGeprueft)
{
    const QString neuer = FormularDruckdatei::NeuereVersion();
    const Fall faelle[] = {
        {"v13", Kopf(13).I32(Bild.size()).Bytes(Bild).Bytes(Rumpf).Fertig(), Bild, ""},
        {"v10", Kopf(10).I32(Bild.size()).Bytes(Bild).Fertig(), Bild, ""},
        {"v5 mit altem Format", Kopf(5).I16(595).I16(842).I16(535).I16(780).I32(Bild.size()).Bytes(Bild).Fertig(), Bild,
         ""},
        {"v2", Kopf(2).I16(1).I16(2).I16(3).I16(4).I32(Bild.size()).Bytes(Bild).Fertig(), Bild, ""},
        {"v8 Druckereinstellung", Kopf(8).I16(3).Bytes("abc").I32(Bild.size()).Bytes(Bild).Fertig(), Bild, ""},
        {"v9 leere Druckereinstellung", Kopf(9).I16(0).I32(Bild.size()).Bytes(Bild).Bytes(Rumpf).Fertig(), Bild, ""},
        {"Länge 0", Kopf(13).I32(0).Bytes(Rumpf).Fertig(), {}, "Keine Vorschau verfügbar."},
        {"negative Länge", Kopf(13).I32(-5).Bytes(Rumpf).Fertig(), {}, "Keine Vorschau verfügbar."},
        {"v1", Kopf(1).Bytes(Rumpf).Fertig(), {}, "Keine Vorschau verfügbar."},
        {"v0", Kopf(0).Fertig(), {}, "Keine Vorschau verfügbar."},
        {"v14", Kopf(14).I32(Bild.size()).Bytes(Bild).Fertig(), {}, "Das Formular ist von einer neueren Version"},
        {"leer", QByteArray(), {}, "Das Formular ist beschädigt"},
        {"ein Byte", QByteArray(1, '\0'), {}, "Das Formular ist beschädigt"},
        {"Vorschau länger als die Datei",
         Kopf(13).I32(Bild.size() + 1).Bytes(Bild).Fertig(),
         {},
         "Das Formular ist beschädigt: die Vorschau"},
        {"Länge abgeschnitten", Kopf(13).I16(0).Fertig(), {}, "Das Formular ist beschädigt: die Vorschau"},
        {"v8 Einstellung zu lang",
         Kopf(8).I16(40).Bytes("abc").Fertig(),
         {},
         "Das Formular ist beschädigt: die Druckereinstellung"},
        {"v8 Einstellung negativ",
         Kopf(8).I16(-1).I32(0).Fertig(),
         {},
         "Das Formular ist beschädigt: die Druckereinstellung"},
        {"v5 Format abgeschnitten",
         Kopf(5).I16(1).I16(2).Fertig(),
         {},
         "Das Formular ist beschädigt: das Seitenformat"},
    };
    for (const Fall& f : faelle) {
        const FormularDruckdatei::Vorschau v = FormularDruckdatei::VorschauLesen(f.datei);
        EXPECT_EQ(v.Jpeg, f.jpeg) << f.name;
        if (*f.meldung == '\0')
            EXPECT_TRUE(v.Meldung.isEmpty()) << f.name << ": " << qPrintable(v.Meldung);
        else
            EXPECT_TRUE(v.Meldung.startsWith(QString::fromUtf8(f.meldung))) << f.name << ": " << qPrintable(v.Meldung);
    }
    EXPECT_EQ(FormularDruckdatei::VorschauLesen(Kopf(14).Fertig()).Meldung, neuer);
}

TEST(FormularDruckdatei, GeschriebeneDateiLiestEinFremdleserUndDasFormularZurueck)
{
    Formular formular(595, 842, nullptr);
    formular.NeueSeite(2);
    const QByteArray datei = FormularDruckdatei::Schreiben(formular, Bild);
    ASSERT_FALSE(datei.isEmpty());
    // The head read by Qt's own stream.
    QDataStream strom(datei);
    qint16 version = 0;
    qint32 laenge = 0;
    strom >> version >> laenge;
    EXPECT_EQ(version, 13);
    ASSERT_EQ(laenge, Bild.size());
    QByteArray jpeg(laenge, '\0');
    ASSERT_EQ(strom.readRawData(jpeg.data(), laenge), laenge);
    EXPECT_EQ(jpeg, Bild);
    EXPECT_EQ(FormularDruckdatei::VorschauLesen(datei).Jpeg, Bild);

    QString meldung;
    bool neuer = true;
    auto gelesen = FormularDruckdatei::Lesen(datei, QStringLiteral("Zwei.kvf"), meldung, neuer);
    ASSERT_NE(gelesen, nullptr) << qPrintable(meldung);
    EXPECT_FALSE(neuer);
    EXPECT_EQ(gelesen->SeitenZahl(), 2);
}

TEST(FormularDruckdatei, NeuereUndBeschaedigteDateienWerdenMitMeldungAbgelehnt)
{
    QString meldung;
    bool neuer = false;
    EXPECT_EQ(FormularDruckdatei::Lesen(Kopf(14).I32(0).Fertig(), QStringLiteral("Neu.kvf"), meldung, neuer), nullptr);
    EXPECT_TRUE(neuer);
    EXPECT_EQ(meldung,
              QStringLiteral("Das Formular ist von einer neueren Version, die dieses Programm nicht "
                             "verarbeiten kann! Verwenden Sie die aktuelle Version von KUVRA."));

    Formular formular(595, 842, nullptr);
    QByteArray datei = FormularDruckdatei::Schreiben(formular, Bild);
    datei.chop(datei.size() - 2 - 4 - Bild.size() - 3);
    EXPECT_EQ(FormularDruckdatei::Lesen(datei, QStringLiteral("Kaputt.kvf"), meldung, neuer), nullptr);
    EXPECT_FALSE(neuer);
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Das Formular »Kaputt.kvf« kann nicht gelesen werden.")))
        << qPrintable(meldung);
    EXPECT_EQ(FormularDruckdatei::Lesen(QByteArray(), QStringLiteral("Leer.kvf"), meldung, neuer), nullptr);
    EXPECT_TRUE(meldung.contains(QStringLiteral("»Leer.kvf«"))) << qPrintable(meldung);
}
} // namespace

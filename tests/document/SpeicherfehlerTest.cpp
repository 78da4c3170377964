// A save that fails names its cause and leaves the file and the changed
// document as they were: tried on a small file system of its own that fills
// up and then becomes read-only. Mounting needs the right to mount; without
// it the test is skipped.

#include "DokumentTestbasis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

namespace
{
// A tmpfs of 64 KiB mounted at a folder for the life of the object; it is
// always unmounted again, also when the test fails.
class KleinerDatentraeger
{
public:
    explicit KleinerDatentraeger(const QString& ordner)
        : zOrdner(QDir(ordner).absolutePath().toLocal8Bit())
    {
        QDir().mkpath(ordner);
        if (::mount("kuvra-test", zOrdner.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") == 0)
            zGemountet = true;
        else
            zFehler = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~KleinerDatentraeger()
    {
        if (zGemountet && ::umount2(zOrdner.constData(), 0) != 0)
            ::umount2(zOrdner.constData(), MNT_DETACH);
    }
    KleinerDatentraeger(const KleinerDatentraeger&) = delete;
    KleinerDatentraeger& operator=(const KleinerDatentraeger&) = delete;

    bool Gemountet() const { return zGemountet; }
    QString Fehler() const { return zFehler; }
    bool NurLesen()
    {
        return ::mount("kuvra-test", zOrdner.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                       "size=64k") == 0;
    }

private:
    QByteArray zOrdner;
    bool zGemountet = false;
    QString zFehler;
};

// Fills the file system with a file until no byte fits any more.
void Fuellen(const QString& pfad)
{
    QFile fueller(pfad);
    ASSERT_TRUE(fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(1024, 'x');
    while (fueller.write(block) == block.size()) {
    }
    while (fueller.write("x", 1) == 1) {
    }
}
} // namespace

TEST_F(DokumentTest, SpeichernAufVollenUndSchreibgeschuetztenDatentraegerNenntDieUrsache)
{
    KleinerDatentraeger datentraeger(Pfad("klein"));
    if (!datentraeger.Gemountet())
        GTEST_SKIP() << "tmpfs lässt sich nicht einhängen: " << datentraeger.Fehler().toStdString();

    const QByteArray vorher = Bytes();
    ASSERT_TRUE(Oeffne(vorher, QStringLiteral("klein/Abitur 2029.kvd"))) << rec->Meldungen.join("\n").toStdString();
    Fuellen(Pfad("klein/fueller"));
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("NEU"), QString(200, u'n')));
    KUVRADaten::DateiGeaendert();

    rec->Meldungen.clear();
    KUVRADaten::DateiSpeichern();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen.first(),
              "Die Datei konnte nicht gespeichert werden.\n\n"
              "(Auf dem Datenträger ist nicht genügend Platz frei.)");
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Lies(Pfad("klein/Abitur 2029.kvd")), vorher);
    EXPECT_EQ(QDir(Pfad("klein")).entryList(QDir::Files | QDir::Hidden).size(), 2) << "kein Rest der Sicherung";

    ASSERT_TRUE(QFile::remove(Pfad("klein/fueller")));
    ASSERT_TRUE(datentraeger.NurLesen());
    rec->Meldungen.clear();
    KUVRADaten::DateiSpeichern();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen.first(),
              "Die Datei konnte nicht gespeichert werden.\n\n"
              "(Der Datenträger ist schreibgeschützt.)");
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Lies(Pfad("klein/Abitur 2029.kvd")), vorher);
}

// A save killed after its temporary was complete leaves that copy beside the
// document; the next save of the same document removes it, and nothing else.
TEST_F(DokumentTest, SpeichernEntferntResteEinesAbgebrochenenSpeicherns)
{
    ASSERT_TRUE(Oeffne(Bytes()));
    const QString ordner = QFileInfo(KUVRADaten::aktuelleDatei->DateiFolderItem).absolutePath();
    const QString name = KUVRADaten::aktuelleDatei->DateiName;
    const QStringList reste {QLatin1Char('.') + name + QStringLiteral(".kuvra-a1B2c3")};
    const QStringList fremde {QLatin1Char('.') + name + QStringLiteral(".kuvra-zu-lang"), name + QStringLiteral(".backup"),
                              QStringLiteral(".Anderes.kvd.kuvra-a1B2c3")};
    for (const QString& datei : reste + fremde) {
        QFile f(ordner + QLatin1Char('/') + datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Rest");
    }
    KUVRADaten::DateiGeaendert();
    rec->Meldungen.clear();
    KUVRADaten::DateiSpeichern();
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join("\n").toStdString();
    for (const QString& datei : reste)
        EXPECT_FALSE(QFile::exists(ordner + QLatin1Char('/') + datei)) << datei.toStdString();
    for (const QString& datei : fremde)
        EXPECT_TRUE(QFile::exists(ordner + QLatin1Char('/') + datei)) << datei.toStdString();
    // The saved file keeps the permissions of the one it replaced.
    ASSERT_TRUE(QFile::setPermissions(KUVRADaten::aktuelleDatei->DateiFolderItem, QFile::ReadOwner | QFile::WriteOwner));
    KUVRADaten::DateiGeaendert();
    KUVRADaten::DateiSpeichern();
    // Owner, group and others; the "User" flags only repeat the owner's for us.
    const QFileDevice::Permissions ohneBenutzer = QFileDevice::Permissions::fromInt(0x7077);
    EXPECT_EQ(QFile::permissions(KUVRADaten::aktuelleDatei->DateiFolderItem) & ohneBenutzer,
              QFile::ReadOwner | QFile::WriteOwner);
}

// Replacing a file through a symbolic link: the link stays, the file it points
// to gets the new bytes, and the temporary lies in that file's folder.

#include "core/Dateiersatz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
QByteArray Lies(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

// What the link itself says, read with the system's readlink.
QString Verweis(const QString& link)
{
    QByteArray puffer(4096, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), puffer.data(), static_cast<size_t>(puffer.size()));
    return n < 0 ? QString() : QFile::decodeName(puffer.left(n));
}

bool IstLink(const QString& pfad)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(pfad).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

QStringList Eintraege(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

class DateiersatzTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zOrdner.isValid());
        ASSERT_TRUE(QDir(zOrdner.path()).mkpath(QStringLiteral("Links")));
        ASSERT_TRUE(QDir(zOrdner.path()).mkpath(QStringLiteral("Ablage")));
    }
    QString Pfad(const QString& name) const { return zOrdner.filePath(name); }

    QTemporaryDir zOrdner;
};

// The link lies in one folder, the file it names in another; links are
// relative or absolute, a chain of two, or dangling (the file named is
// written, so that a link made for a file still to come works).
TEST_F(DateiersatzTest, VerknuepfungBleibtUndIhrZielBekommtDieNeuenBytes)
{
    const struct
    {
        const char* Fall;
        QString Verweis;
        QString Zwischenlink; // a second link the first points to, or empty
        bool ZielDa;
    } faelle[] = {
        {"relativ", QStringLiteral("../Ablage/Liste.csv"), QString(), true},
        {"absolut", Pfad(QStringLiteral("Ablage/Liste.csv")), QString(), true},
        {"Kette", QStringLiteral("Zwischen.csv"), QStringLiteral("../Ablage/Liste.csv"), true},
        {"ins Leere", QStringLiteral("../Ablage/Liste.csv"), QString(), false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        const QString link = Pfad(QStringLiteral("Links/Liste.csv"));
        const QString zwischen = Pfad(QStringLiteral("Links/Zwischen.csv"));
        const QString ziel = Pfad(QStringLiteral("Ablage/Liste.csv"));
        for (const QString& alt : {link, zwischen, ziel})
            QFile::remove(alt);
        if (fall.ZielDa) {
            QFile datei(ziel);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write("alt\n");
            datei.close();
            ASSERT_TRUE(QFile::setPermissions(ziel, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        ASSERT_EQ(::symlink(QFile::encodeName(fall.Verweis).constData(), QFile::encodeName(link).constData()), 0);
        if (!fall.Zwischenlink.isEmpty()) {
            ASSERT_EQ(
                ::symlink(QFile::encodeName(fall.Zwischenlink).constData(), QFile::encodeName(zwischen).constData()), 0);
        }

        QString ursache;
        ASSERT_TRUE(Dateiersatz::Schreiben(link, "neu\n", ursache)) << ursache.toStdString();
        EXPECT_TRUE(IstLink(link));
        EXPECT_EQ(Verweis(link), fall.Verweis);
        if (!fall.Zwischenlink.isEmpty()) {
            EXPECT_TRUE(IstLink(zwischen));
            EXPECT_EQ(Verweis(zwischen), fall.Zwischenlink);
        }
        EXPECT_FALSE(IstLink(ziel));
        EXPECT_EQ(Lies(ziel), "neu\n");
        EXPECT_EQ(Lies(link), "neu\n");
        if (fall.ZielDa) {
            EXPECT_EQ(QFile::permissions(ziel) & 0xF0FF, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        EXPECT_EQ(Eintraege(Pfad(QStringLiteral("Ablage"))), QStringList({QStringLiteral("Liste.csv")}));
        QStringList links {QStringLiteral("Liste.csv")};
        if (!fall.Zwischenlink.isEmpty())
            links << QStringLiteral("Zwischen.csv");
        EXPECT_EQ(Eintraege(Pfad(QStringLiteral("Links"))), links);
    }
}

// Links that point at each other have no file at their end: nothing is
// written, and the cause is named.
TEST_F(DateiersatzTest, VerknuepfungImKreisWirdGemeldet)
{
    const QString a = Pfad(QStringLiteral("Links/a.csv"));
    const QString b = Pfad(QStringLiteral("Links/b.csv"));
    ASSERT_EQ(::symlink("b.csv", QFile::encodeName(a).constData()), 0);
    ASSERT_EQ(::symlink("a.csv", QFile::encodeName(b).constData()), 0);
    QString ursache;
    EXPECT_FALSE(Dateiersatz::Schreiben(a, "neu\n", ursache));
    EXPECT_EQ(ursache, QStringLiteral("Die Verknüpfung verweist im Kreis oder über zu viele Stufen."));
    EXPECT_TRUE(IstLink(a));
    EXPECT_TRUE(IstLink(b));
    EXPECT_EQ(Eintraege(Pfad(QStringLiteral("Links"))), QStringList({QStringLiteral("a.csv"), QStringLiteral("b.csv")}));
}

// A file the user protected (no write bit, the folder writable) is refused by
// a save the user starts, also through a link, and keeps its bytes and mode;
// the program's own write-backs (an import's read marks) replace it as
// before. An unprotected or missing file is written.
TEST_F(DateiersatzTest, SchreibgeschuetzteDateiWirdNurVomRueckschreibenErsetzt)
{
    constexpr QFileDevice::Permissions nurLesen = QFileDevice::ReadOwner | QFileDevice::ReadGroup |
        QFileDevice::ReadOther;
    constexpr QFileDevice::Permissions offen = nurLesen | QFileDevice::WriteOwner;
    const QString ziel = Pfad(QStringLiteral("Ablage/Liste.csv"));
    const QString link = Pfad(QStringLiteral("Links/Liste.csv"));
    ASSERT_EQ(::symlink("../Ablage/Liste.csv", QFile::encodeName(link).constData()), 0);
    const struct
    {
        const char* Fall;
        bool Da;
        QFileDevice::Permissions Rechte;
        QString Weg;
        bool Gewaehlt; // a save the user started, else a write-back
        bool Ersetzt;
    } faelle[] = {
        {"geschützt", true, nurLesen, ziel, true, false},
        {"geschützt, über die Verknüpfung", true, nurLesen, link, true, false},
        {"geschützt, Rückschreiben", true, nurLesen, ziel, false, true},
        {"offen", true, offen, ziel, true, true},
        {"neu", false, offen, ziel, true, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        if (QFile::exists(ziel)) {
            ASSERT_TRUE(QFile::setPermissions(ziel, offen));
            ASSERT_TRUE(QFile::remove(ziel));
        }
        if (fall.Da) {
            QFile datei(ziel);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write("alt\n");
            datei.close();
            ASSERT_TRUE(QFile::setPermissions(ziel, fall.Rechte));
        }
        EXPECT_EQ(Dateiersatz::Schreibgeschuetzt(fall.Weg), fall.Da && fall.Rechte == nurLesen);

        QString ursache;
        const bool ok = fall.Gewaehlt ? Dateiersatz::SchreibenGewaehlt(fall.Weg, "neu\n", ursache)
                                      : Dateiersatz::Schreiben(fall.Weg, "neu\n", ursache);
        EXPECT_EQ(ok, fall.Ersetzt) << ursache.toStdString();
        EXPECT_EQ(Lies(ziel), fall.Ersetzt ? "neu\n" : "alt\n");
        if (!fall.Ersetzt) {
            EXPECT_EQ(ursache, QStringLiteral("Die Datei ist schreibgeschützt."));
        }
        if (fall.Da) {
            EXPECT_EQ(QFile::permissions(ziel) & 0xF0FF, fall.Rechte & 0xF0FF);
        }
        EXPECT_TRUE(IstLink(link));
        EXPECT_EQ(Eintraege(Pfad(QStringLiteral("Ablage"))), QStringList({QStringLiteral("Liste.csv")}));
    }
    ASSERT_TRUE(QFile::setPermissions(ziel, offen));
}
} // namespace

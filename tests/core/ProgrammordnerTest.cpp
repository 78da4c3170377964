#include "core/Programmordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

#include <unistd.h>

namespace
{
// A layout of the three places below a temporary folder: the files that
// exist before the lookup, by path below it ("benutzer", "programm",
// "share"), and what the lookup of the folder "Listen" should give.
struct Fall
{
    const char* name;
    QStringList dateien;
    QStringList nurLesbar; // folders made read-only
    const char* schreibordner;
    QStringList suchordner; // after Schreibordner
    QStringList imSchreibordner;
    const char* gefunden; // Finden("Listen", "a.kgl") and its first bytes
    const char* inhalt;
};

void Schreiben(const QString& pfad, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(Programmordner, Nachschlagen)
{
    const QList<Fall> faelle = {
        {"Buildordner",
         {"programm/Listen/a.kgl"},
         {},
         "programm/Listen",
         {"programm/Listen"},
         {"a.kgl"},
         "programm/Listen/a.kgl",
         "programm/Listen/a.kgl"},
        {"TragbareKopieMitBenutzerordner",
         {"programm/Listen/a.kgl", "benutzer/Listen/b.kgl"},
         {},
         "programm/Listen",
         {"benutzer/Listen", "programm/Listen"},
         {"a.kgl"},
         "programm/Listen/a.kgl",
         "programm/Listen/a.kgl"},
        {"Installiert",
         {"share/Listen/a.kgl", "share/Listen/b.kkl"},
         {},
         "benutzer/Listen",
         {"benutzer/Listen", "share/Listen"},
         {"a.kgl", "b.kkl"},
         "benutzer/Listen/a.kgl",
         "share/Listen/a.kgl"},
        {"NurLesbarBeimProgramm",
         {"programm/Listen/a.kgl"},
         {"programm/Listen"},
         "benutzer/Listen",
         {"benutzer/Listen", "programm/Listen"},
         {"a.kgl"},
         "benutzer/Listen/a.kgl",
         "programm/Listen/a.kgl"},
        {"EigeneDateiVerdecktDieMitgelieferte",
         {"benutzer/Listen/a.kgl", "share/Listen/a.kgl", "share/Listen/c.kgl"},
         {},
         "benutzer/Listen",
         {"benutzer/Listen", "share/Listen"},
         {"a.kgl"},
         "benutzer/Listen/a.kgl",
         "benutzer/Listen/a.kgl"},
        {"FehlenderOrdnerWirdAngelegt", {}, {}, "benutzer/Listen", {"benutzer/Listen"}, {}, "", ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        if (!fall.nurLesbar.isEmpty() && geteuid() == 0) {
            std::cout << fall.name << ": as root every folder is writable, skipped\n";
            continue;
        }
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QDir basis(tmp.path());
        for (const char* o : {"benutzer", "programm", "share"})
            basis.mkpath(QLatin1String(o));
        for (const QString& d : fall.dateien)
            Schreiben(basis.filePath(d), d.toUtf8());
        for (const QString& o : fall.nurLesbar)
            QFile::setPermissions(basis.filePath(o), QFile::ReadOwner | QFile::ExeOwner);
        Programmordner::SetzeOrte({basis.filePath("benutzer"), basis.filePath("programm"), {basis.filePath("share")}});

        const QString schreib = Programmordner::Schreibordner(Programmordner::Listen);
        EXPECT_EQ(schreib, basis.filePath(QLatin1String(fall.schreibordner)));
        EXPECT_TRUE(QFileInfo(schreib).isDir());
        QStringList erwartet;
        for (const QString& o : fall.suchordner)
            erwartet << basis.filePath(o);
        EXPECT_EQ(Programmordner::Suchordner(Programmordner::Listen), erwartet);
        EXPECT_EQ(QDir(schreib).entryList(QDir::Files, QDir::Name), fall.imSchreibordner);
        const QString gefunden = Programmordner::Finden(Programmordner::Listen, QStringLiteral("a.kgl"));
        EXPECT_EQ(gefunden, *fall.gefunden ? basis.filePath(QLatin1String(fall.gefunden)) : QString());
        EXPECT_EQ(Lesen(gefunden), QByteArray(fall.inhalt));

        // A copy the user changed stays as it is at the next lookup.
        if (!gefunden.isEmpty() && gefunden.startsWith(basis.filePath("benutzer"))) {
            Schreiben(gefunden, "geaendert");
            Programmordner::Schreibordner(Programmordner::Listen);
            EXPECT_EQ(Lesen(gefunden), QByteArray("geaendert"));
        }
        for (const QString& o : fall.nurLesbar)
            QFile::setPermissions(basis.filePath(o), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    Programmordner::OrteZuruecksetzen();
}

// The import folders ship empty: they are made in the user's data folder, and
// a place without a user's folder falls back to the program's folder.
TEST(Programmordner, ImportordnerUndOhneBenutzerordner)
{
    QTemporaryDir tmp;
    const QDir basis(tmp.path());
    Programmordner::SetzeOrte({basis.filePath("benutzer"), basis.filePath("programm"), {basis.filePath("share")}});
    for (const QString& name :
         {Programmordner::SchildImport, Programmordner::NotenImport, Programmordner::WahlImport}) {
        const QString ordner = Programmordner::Schreibordner(name);
        EXPECT_EQ(ordner, basis.filePath("benutzer/" + name));
        EXPECT_TRUE(QFileInfo(ordner).isDir()) << name.toStdString();
    }
    EXPECT_TRUE(Programmordner::Finden(Programmordner::APO, QStringLiteral("x.apo")).isEmpty());
    Programmordner::OrteZuruecksetzen();
    const Programmordner::Orte eigene = Programmordner::ProgrammOrte();
    EXPECT_FALSE(eigene.Benutzer.isEmpty());
    EXPECT_EQ(eigene.Programm, QCoreApplication::applicationDirPath());
    // Only the share folder of this installation, never one fixed at build time.
    EXPECT_EQ(eigene.Installiert, QStringList{QDir::cleanPath(eigene.Programm + "/../share/kuvra")});
}

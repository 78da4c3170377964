#include "core/Programmordner.h"

#include "core/Dateiersatz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
Programmordner::Orte& GesetzteOrte()
{
    static Programmordner::Orte orte;
    return orte;
}

// A shipped file larger than this is no form, template or schema and is not
// copied.
constexpr qint64 MaxKopie = 64LL * 1024 * 1024;

// Copies the shipped files of the other places into the new folder of the
// user; what cannot be copied stays where it is and is still found there.
void Befuellen(const QString& ziel, const QString& name)
{
    for (const QString& quelle : Programmordner::Suchordner(name)) {
        if (QFileInfo(quelle).canonicalFilePath() == QFileInfo(ziel).canonicalFilePath())
            continue;
        const QFileInfoList dateien = QDir(quelle).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& datei : dateien) {
            const QString pfad = QDir(ziel).filePath(datei.fileName());
            if (QFileInfo::exists(pfad) || datei.size() > MaxKopie)
                continue;
            QFile f(datei.absoluteFilePath());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = f.readAll();
            QString ursache;
            Dateiersatz::Schreiben(pfad, bytes, ursache);
        }
    }
}
} // namespace

namespace Programmordner
{
Orte ProgrammOrte()
{
    Orte orte;
    orte.Benutzer = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    orte.Programm = QCoreApplication::applicationDirPath();
    // Only the share folder beside "bin" of this very installation: a path
    // fixed at build time would let another installation (a left-over one
    // in /usr/local) feed its rule files and forms into this program.
    orte.Installiert << QDir::cleanPath(orte.Programm + QStringLiteral("/../share/kuvra"));
    return orte;
}

Orte AktuelleOrte()
{
    Orte orte = ProgrammOrte();
    const Orte& gesetzt = GesetzteOrte();
    if (!gesetzt.Benutzer.isEmpty())
        orte.Benutzer = gesetzt.Benutzer;
    if (!gesetzt.Programm.isEmpty())
        orte.Programm = gesetzt.Programm;
    if (!gesetzt.Installiert.isEmpty())
        orte.Installiert = gesetzt.Installiert;
    return orte;
}

void SetzeOrte(const Orte& orte)
{
    GesetzteOrte() = orte;
}

void OrteZuruecksetzen()
{
    GesetzteOrte() = Orte();
}

QStringList Suchordner(const QString& name)
{
    const Orte orte = AktuelleOrte();
    QStringList basen;
    basen << orte.Benutzer << orte.Programm << orte.Installiert;
    QStringList ordner;
    QStringList gesehen;
    for (const QString& basis : std::as_const(basen)) {
        if (basis.isEmpty())
            continue;
        const QFileInfo info(QDir(basis).filePath(name));
        if (!info.isDir())
            continue;
        const QString kanonisch = info.canonicalFilePath();
        if (gesehen.contains(kanonisch))
            continue;
        gesehen << kanonisch;
        ordner << info.absoluteFilePath();
    }
    return ordner;
}

QString Finden(const QString& ordner, const QString& datei)
{
    for (const QString& o : Suchordner(ordner)) {
        const QFileInfo info(QDir(o).filePath(datei));
        if (info.isFile())
            return info.absoluteFilePath();
    }
    return {};
}

QString Hilfedatei()
{
    const QDir programm(AktuelleOrte().Programm);
    // Beside the program first, as the other folders are looked up.
    for (const QString& pfad : {QStringLiteral("Hilfe/kuvra.html"), QStringLiteral("../share/doc/kuvra/kuvra.html")}) {
        const QFileInfo info(programm.filePath(pfad));
        if (info.isFile())
            return QDir::cleanPath(info.absoluteFilePath());
    }
    return {};
}

QString Schreibordner(const QString& name)
{
    const Orte orte = AktuelleOrte();
    const QFileInfo beiProgramm(QDir(orte.Programm).filePath(name));
    if (beiProgramm.isDir() && beiProgramm.isWritable())
        return beiProgramm.absoluteFilePath();
    if (orte.Benutzer.isEmpty())
        return beiProgramm.absoluteFilePath();
    const QString eigener = QDir(orte.Benutzer).filePath(name);
    if (QFileInfo(eigener).isDir() || !QDir().mkpath(eigener))
        return eigener;
    Befuellen(eigener, name);
    return eigener;
}
} // namespace Programmordner

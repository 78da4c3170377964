#pragma once

// A small file system of a test's own, to try saves onto a full or
// read-only disk. Mounting needs the right to mount; a test without it
// skips (Gemountet() is false and Fehler() says why).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

// A tmpfs of 64 KiB (or groesse) mounted at a folder for the life of the
// object; it is always unmounted again, also when the test fails.
class KleinerDatentraeger
{
public:
    explicit KleinerDatentraeger(const QString& ordner, const QByteArray& groesse = "64k")
        : zPfad(QDir(ordner).absolutePath())
        , zOrdner(zPfad.toLocal8Bit())
        , zGroesse("size=" + groesse)
    {
        QDir().mkpath(ordner);
        if (::mount("kuvra-test", zOrdner.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    (zGroesse + ",mode=0755").constData()) == 0)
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
                       zGroesse.constData()) == 0;
    }

    // Writes the file name with the bytes onto the file system, then fills
    // the rest; false when either fails.
    bool VollMit(const QString& name, const QByteArray& inhalt) const
    {
        QFile datei(QDir(zPfad).filePath(name));
        if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
            return false;
        datei.close();
        return Fuellen(QDir(zPfad).filePath(QStringLiteral("fueller")));
    }

    // Fills the file system with the file at pfad until no byte fits any
    // more; false when the file cannot be made.
    static bool Fuellen(const QString& pfad)
    {
        QFile fueller(pfad);
        if (!fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(1024, 'x');
        while (fueller.write(block) == block.size()) {
        }
        while (fueller.write("x", 1) == 1) {
        }
        return true;
    }

private:
    QString zPfad;
    QByteArray zOrdner;
    QByteArray zGroesse;
    bool zGemountet = false;
    QString zFehler;
};

#include "core/Dateiersatz.h"

#include "core/Dateifehler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Dateiersatz
{
namespace
{
const QString kZwischen = QStringLiteral(".kuvra-");
constexpr qsizetype kZufallsstellen = 6;

QString Ursache(int fehlernummer)
{
    return Dateifehler::Ursache(fehlernummer, QFileDevice::WriteError, QString());
}

// Taken when the program is loaded, before any save of its own can begin.
const QDateTime kProzessStart = QDateTime::currentDateTimeUtc();

// How many links a chain may have, as the system itself allows.
constexpr int kVerweisstufen = 40;

// Removes the temporaries of the file name in the folder; with bis, only
// those last written before it.
void TemporaereEntfernen(const QString& ordner, const QString& name, const QDateTime& bis = {})
{
    const QDir dir(ordner);
    const QStringList eintraege = dir.entryList({QLatin1Char('.') + name + kZwischen + QLatin1Char('*')},
                                                QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& eintrag : eintraege) {
        if (!IstTemporaerVon(eintrag, name))
            continue;
        const QString pfad = dir.filePath(eintrag);
        if (!bis.isValid() || QFileInfo(pfad).lastModified() < bis)
            QFile::remove(pfad);
    }
}

// The folder part of an absolute path, without cleaning it: a ".." after a
// linked folder means the link's target's parent to the system.
QString OrdnerVon(const QString& pfad)
{
    const qsizetype schnitt = pfad.lastIndexOf(QLatin1Char('/'));
    return schnitt <= 0 ? QStringLiteral("/") : pfad.left(schnitt);
}

// The mode a new file gets: what the process's mask leaves of rw-rw-rw-.
mode_t NeuerModus()
{
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

bool AllesSchreiben(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype rest = bytes.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(rest));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        rest -= n;
    }
    return true;
}
} // namespace

bool IstTemporaerVon(const QString& eintrag, const QString& name)
{
    const QString anfang = QLatin1Char('.') + name + kZwischen;
    if (!eintrag.startsWith(anfang) || eintrag.size() != anfang.size() + kZufallsstellen)
        return false;
    for (qsizetype i = anfang.size(); i < eintrag.size(); ++i) {
        const QChar c = eintrag.at(i);
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            return false;
    }
    return true;
}

QString Ziel(const QString& pfad, int* fehlernummer)
{
    QString ziel = QFileInfo(pfad).absoluteFilePath();
    for (int stufe = 0; stufe <= kVerweisstufen; ++stufe) {
        const QByteArray name = QFile::encodeName(ziel);
        struct stat info {};
        if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return ziel;
        QByteArray verweis(4096, Qt::Uninitialized);
        const ssize_t laenge = ::readlink(name.constData(), verweis.data(), static_cast<size_t>(verweis.size()));
        if (laenge <= 0 || laenge >= verweis.size())
            return ziel;
        verweis.truncate(laenge);
        const QString weiter = QFile::decodeName(verweis);
        // A relative link is taken from the folder the link lies in.
        ziel = weiter.startsWith(QLatin1Char('/')) ? weiter : OrdnerVon(ziel) + QLatin1Char('/') + weiter;
    }
    if (fehlernummer)
        *fehlernummer = ELOOP;
    return QString();
}

bool DieselbeDatei(const QString& a, const QString& b)
{
    const QString zielA = Ziel(a);
    const QString zielB = Ziel(b);
    if (!zielA.isEmpty() && zielA == zielB)
        return true;
    struct stat infoA {};
    struct stat infoB {};
    return ::stat(QFile::encodeName(a).constData(), &infoA) == 0 &&
        ::stat(QFile::encodeName(b).constData(), &infoB) == 0 && infoA.st_dev == infoB.st_dev &&
        infoA.st_ino == infoB.st_ino;
}

bool Schreibgeschuetzt(const QString& pfad)
{
    const QString ziel = Ziel(pfad);
    if (ziel.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(ziel);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return false;
    // access() grants the administrator every file: a file without any
    // write bit is protected for him as well. A read-only medium is no
    // protection of the file: the save names it with its own cause.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::access(name.constData(), W_OK) != 0 && errno != EROFS;
}

QString SchreibgeschuetztUrsache()
{
    return QStringLiteral("Die Datei ist schreibgeschützt.");
}

bool SchreibenGewaehlt(const QString& pfad, const QByteArray& bytes, QString& ursache)
{
    if (Schreibgeschuetzt(pfad)) {
        ursache = SchreibgeschuetztUrsache();
        return false;
    }
    return Schreiben(pfad, bytes, ursache);
}

void AlteTemporaereEntfernen(const QString& pfad)
{
    const QString ziel = Ziel(pfad);
    if (ziel.isEmpty())
        return;
    TemporaereEntfernen(OrdnerVon(ziel), QFileInfo(ziel).fileName(), kProzessStart);
}

bool Schreiben(const QString& pfad, const QByteArray& bytes, QString& ursache)
{
    // Through a link, its target is replaced in its own folder: a rename
    // onto the link would put a file in the link's place and leave the
    // target old, and across file systems it would fail.
    int fehler = 0;
    const QString zielpfad = Ziel(pfad, &fehler);
    if (zielpfad.isEmpty()) {
        ursache = Ursache(fehler);
        return false;
    }
    const QString ordner = OrdnerVon(zielpfad);
    const QString name = QFileInfo(zielpfad).fileName();
    TemporaereEntfernen(ordner, name);

    QByteArray vorlage = QFile::encodeName(ordner + QLatin1Char('/') + QLatin1Char('.') + name + kZwischen) +
        QByteArray(kZufallsstellen, 'X');
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) {
        ursache = Ursache(errno);
        return false;
    }
    const auto abbrechen = [&](int fehlernummer) {
        ::close(fd);
        ::unlink(vorlage.constData());
        ursache = Ursache(fehlernummer);
        return false;
    };

    struct stat alt {};
    const QByteArray ziel = QFile::encodeName(zielpfad);
    const mode_t modus = ::stat(ziel.constData(), &alt) == 0 ? (alt.st_mode & 07777) : NeuerModus();
    if (::fchmod(fd, modus) != 0)
        return abbrechen(errno);
    if (!AllesSchreiben(fd, bytes))
        return abbrechen(errno);
    // The bytes must be on the disk before the name points at them.
    if (::fsync(fd) != 0)
        return abbrechen(errno);
    if (::close(fd) != 0) {
        const int fehlernummer = errno;
        ::unlink(vorlage.constData());
        ursache = Ursache(fehlernummer);
        return false;
    }
    if (::rename(vorlage.constData(), ziel.constData()) != 0) {
        const int fehlernummer = errno;
        ::unlink(vorlage.constData());
        ursache = Ursache(fehlernummer);
        return false;
    }
    // The rename itself is recorded in the folder.
    const int ordnerFd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerFd >= 0) {
        ::fsync(ordnerFd);
        ::close(ordnerFd);
    }
    return true;
}
} // namespace Dateiersatz

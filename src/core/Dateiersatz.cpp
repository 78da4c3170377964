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

// Removes the temporaries of the file name in the folder; with bis, only
// those last written before it.
void TemporaereEntfernen(const QString& ordner, const QString& name, const QDateTime& bis = {})
{
    const QDir dir(ordner);
    const QStringList eintraege =
        dir.entryList({QLatin1Char('.') + name + kZwischen + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& eintrag : eintraege) {
        if (!IstTemporaerVon(eintrag, name))
            continue;
        const QString pfad = dir.filePath(eintrag);
        if (!bis.isValid() || QFileInfo(pfad).lastModified() < bis)
            QFile::remove(pfad);
    }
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

void AlteTemporaereEntfernen(const QString& pfad)
{
    const QFileInfo info(pfad);
    TemporaereEntfernen(info.absolutePath(), info.fileName(), kProzessStart);
}

bool Schreiben(const QString& pfad, const QByteArray& bytes, QString& ursache)
{
    const QFileInfo info(pfad);
    const QString ordner = info.absolutePath();
    const QString name = info.fileName();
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
    const QByteArray ziel = QFile::encodeName(info.absoluteFilePath());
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

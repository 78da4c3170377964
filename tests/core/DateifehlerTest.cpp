/*
 * Checks, row by row, which German cause Dateifehler::Ursache gives for an error number, a Qt
 * error and Qt's own text. The rows cover known numbers, a number without a sentence of its own,
 * and number 0, where Qt's error or text has to decide.
 */
#include "core/Dateifehler.h"

#include <cerrno>

#include <gtest/gtest.h>

// The cause comes from the system's error number first, then from Qt's
// error, and Qt's text is shown only when it says something.
TEST(Dateifehler, UrsacheAusFehlernummerUndQtFehler)
{
    struct Fall
    {
        int fehlernummer;
        QFileDevice::FileError qtFehler;
        const char* qtText;
        // Only a fragment that the cause must contain, so the wording around it may change without
        // breaking the row.
        const char* ursache;
    };
    // The ENOSPC rows pair the number with Qt errors that say nothing, and the number still
    // decides. EXDEV, 18 on Linux, is reported by its number. In the last row number and Qt error
    // are both uninformative, so Qt's text comes through unchanged.
    const Fall faelle[] = {
        {ENOSPC, QFileDevice::UnspecifiedError, "Unknown error", "Auf dem Datenträger ist nicht genügend Platz frei."},
        {ENOSPC, QFileDevice::NoError, "", "Auf dem Datenträger ist nicht genügend Platz frei."},
        {EDQUOT, QFileDevice::WriteError, "Disk quota exceeded", "Speicherplatz, der Ihnen"},
        {EACCES, QFileDevice::OpenError, "Permission denied", "keine Berechtigung"},
        {EPERM, QFileDevice::OpenError, "Operation not permitted", "keine Berechtigung"},
        {EROFS, QFileDevice::OpenError, "Read-only file system", "Der Datenträger ist schreibgeschützt."},
        {ENOENT, QFileDevice::OpenError, "No such file or directory", "Der Ordner existiert nicht."},
        {ENOTDIR, QFileDevice::OpenError, "Not a directory", "kein Ordner"},
        {EIO, QFileDevice::WriteError, "Input/output error", "Lese- oder Schreibfehler"},
        {EXDEV, QFileDevice::RenameError, "Invalid cross-device link", "Fehler Nr. 18"},
        {0, QFileDevice::PermissionsError, "", "keine Berechtigung"},
        {0, QFileDevice::ResourceError, "", "nicht genügend Platz"},
        {0, QFileDevice::RenameError, "", "an die Stelle der alten"},
        {0, QFileDevice::UnspecifiedError, "Unknown error", "Die Ursache ist unbekannt."},
        {0, QFileDevice::NoError, "", "Die Ursache ist unbekannt."},
        {0, QFileDevice::UnspecifiedError, "Existing file x is not writable", "Existing file x is not writable"},
    };
    for (const Fall& f : faelle) {
        const QString ursache = Dateifehler::Ursache(f.fehlernummer, f.qtFehler, QString::fromUtf8(f.qtText));
        EXPECT_TRUE(ursache.contains(QString::fromUtf8(f.ursache)))
            << f.fehlernummer << " " << f.qtFehler << ": " << ursache.toStdString();
        // Qt's placeholder text must not leak into the message, even where the error number
        // already settled the cause.
        EXPECT_FALSE(ursache.contains(QLatin1String("Unknown error"))) << f.fehlernummer;
    }
}

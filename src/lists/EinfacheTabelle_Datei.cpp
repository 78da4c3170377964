/*
 * Saves a changed template as a file of its own. The two public functions differ only in the
 * extension; DatenSpeichern picks a free name, encodes the template, writes the bytes and then
 * removes the file of an earlier name. FileName and the changed mark are updated last, so after a
 * failure the next save tries again.
 */
#include "lists/EinfacheTabelle.h"

#include "core/Dateiersatz.h"
#include "core/Datenstrom.h"
#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "lists/Listenvorlagendatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
// Room for the extension and a number within the 255 bytes of a file name.
constexpr qint64 MaxNamensBytes = 240;

void Fehlermeldung(const QString& datei, const QString& ursache)
{
    Dialoge::Meldung(QStringLiteral("Beim Speichern der Listenvorlagen ist ein Fehler aufgetreten!\n\n(„") + datei +
                     QStringLiteral("“: ") + ursache + QStringLiteral(")"));
}

bool Belegt(const QStringList& belegt, const QString& name)
{
    // "Kurs.kkl" and "kurs.kkl" count as the same name, as they do on file systems that ignore
    // letter case.
    return belegt.contains(name, Qt::CaseInsensitive);
}
} // namespace

bool EinfacheTabelle::DatenSpeichernKL(const QString& ordner, const QStringList& belegt)
{
    return DatenSpeichern(ordner, QStringLiteral(".kkl"), belegt);
}

bool EinfacheTabelle::DatenSpeichernGL(const QString& ordner, const QStringList& belegt)
{
    return DatenSpeichern(ordner, QStringLiteral(".kgl"), belegt);
}

QString EinfacheTabelle::FreierDateiname(const QString& ordner, const QString& endung, const QStringList& belegt) const
{
    QString basis = Hilfsmittel::VerboteneZeichenLoeschen(Name);
    // A null character would end the name early in system calls.
    basis.replace(QChar(u'\0'), QChar(u' '));
    // The limit counts UTF-8 bytes, not characters: an umlaut takes two.
    basis = QString::fromUtf8(Datenstrom::Utf8Gekuerzt(basis, MaxNamensBytes));
    const QDir dir(ordner);
    const auto frei = [&](const QString& kandidat) {
        if (Belegt(belegt, kandidat))
            return false;
        // A file of that name that is not the template's own (one this store
        // passed over, or one written since) is never overwritten.
        return kandidat == FileName || !QFileInfo(dir.filePath(kandidat)).exists();
    };
    QString kandidat = basis + endung;
    // Tries "Kurs.kkl", then "Kurs1.kkl", "Kurs2.kkl" and so on.
    for (qint64 n = 1; !frei(kandidat); ++n)
        kandidat = basis + QString::number(n) + endung;
    return kandidat;
}

bool EinfacheTabelle::DatenSpeichern(const QString& ordner, const QString& endung, const QStringList& belegt)
{
    if (!zGeaendert)
        return true;
    const QString neu = FreierDateiname(ordner, endung, belegt);
    QByteArray bytes;
    QString ursache;
    // The template is encoded in memory first, so a failure here has not touched the disk.
    if (!Listenvorlagendatei::Kodieren(*this, bytes, ursache)) {
        Fehlermeldung(neu, ursache);
        return false;
    }
    const QDir dir(ordner);
    const QString pfad = dir.filePath(neu);
    if (!Dateiersatz::Schreiben(pfad, bytes, ursache)) {
        Fehlermeldung(neu, ursache);
        return false;
    }
    // The previous file goes only once the new one is in place.
    if (!FileName.isEmpty() && FileName != neu) {
        const QString alt = dir.filePath(FileName);
        const QFileInfo info(alt);
        // exists() is false for a link whose target is gone, hence the second test. DieselbeDatei
        // keeps the new file from being deleted when both names lead to it. A failed removal is
        // only reported; the save still counts as done.
        if ((info.exists() || info.isSymLink()) && !Dateiersatz::DieselbeDatei(alt, pfad) && !QFile::remove(alt))
            Dialoge::Meldung(QStringLiteral("Die bisherige Datei „%1“ der Listenvorlage „%2“ konnte nicht gelöscht "
                                            "werden.")
                                 .arg(FileName, Name));
    }
    FileName = neu;
    zGeaendert = false;
    return true;
}

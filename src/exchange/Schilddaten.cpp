#include "exchange/Schilddaten.h"

#include "core/Datensatztrenner.h"
#include "core/Dialoge.h"
#include "core/Programmordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString Schilddaten::Basisdatei = QStringLiteral("SchuelerBasisdaten.dat");
const QString Schilddaten::Zusatzdatei = QStringLiteral("SchuelerZusatzdaten.dat");

namespace
{
QString& GesetzterOrdner()
{
    static QString ordner;
    return ordner;
}

// The bytes of the file; false when it cannot be opened or read whole.
bool Lesen(const QString& pfad, QByteArray& bytes)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    bytes = datei.readAll();
    return datei.error() == QFileDevice::NoError;
}

// The lines after the first, with the byte order in which they are split.
QList<QByteArray> Datenzeilen(const QByteArray& datei, int& breite)
{
    breite = Datensatztrenner::Textbreite(datei);
    QList<QByteArray> zeilen = Datensatztrenner::ZeilenTrennen(datei);
    if (!zeilen.isEmpty())
        zeilen.removeFirst();
    return zeilen;
}
} // namespace

QString Schilddaten::Ordner()
{
    if (!GesetzterOrdner().isEmpty())
        return GesetzterOrdner();
    return Programmordner::Schreibordner(Programmordner::SchildImport);
}

void Schilddaten::SetzeOrdner(const QString& ordner)
{
    GesetzterOrdner() = ordner;
}

void Schilddaten::DatenImportieren()
{
    gefundeneStufen = Menge();
    const QFileInfo ordner(Ordner());
    if (!ordner.isDir()) {
        Dialoge::Meldung(QStringLiteral("Der Schild-Ordner konnte nicht gefunden werden."));
        return;
    }
    const QFileInfoList eintraege =
        QDir(ordner.absoluteFilePath()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& eintrag : eintraege) {
        const bool basis = eintrag.fileName().compare(Basisdatei, Qt::CaseInsensitive) == 0;
        const bool zusatz = eintrag.fileName().compare(Zusatzdatei, Qt::CaseInsensitive) == 0;
        if (!basis && !zusatz)
            continue;
        QByteArray bytes;
        if (!eintrag.isFile() || !Lesen(eintrag.absoluteFilePath(), bytes)) {
            zBasisdaten.clear();
            zZusatzdaten.clear();
            gefundeneStufen = Menge();
            Dialoge::Meldung(
                QStringLiteral("Die Datei „%1“ im Schild-Ordner konnte nicht gelesen werden.").arg(eintrag.fileName()));
            return;
        }
        if (basis)
            BasisdatenLesen(bytes);
        else
            ZusatzdatenLesen(bytes);
    }
}

void Schilddaten::BasisdatenLesen(const QByteArray& datei)
{
    int breite = 0;
    const QList<QByteArray> zeilen = Datenzeilen(datei, breite);
    zBasisdaten.reserve(zBasisdaten.size() + size_t(zeilen.size()));
    for (const QByteArray& zeile : zeilen) {
        zBasisdaten.emplace_back(zeile, breite);
        gefundeneStufen.Einfuegen(zBasisdaten.back().Jahrgang.Roh());
    }
}

void Schilddaten::ZusatzdatenLesen(const QByteArray& datei)
{
    int breite = 0;
    const QList<QByteArray> zeilen = Datenzeilen(datei, breite);
    zZusatzdaten.reserve(zZusatzdaten.size() + size_t(zeilen.size()));
    for (const QByteArray& zeile : zeilen)
        zZusatzdaten.emplace_back(zeile, breite);
}

const SchuelerBasisdaten* Schilddaten::LiefereSchuelerBasis(qint64 position) const
{
    if (position < 0 || position > Anzahl())
        return nullptr;
    return &zBasisdaten[size_t(position)];
}

const SchuelerZusatzdaten* Schilddaten::LiefereZusatzdaten(const SchildText& name, const SchildText& rufname,
                                                           const SchildText& geburtsdatum) const
{
    for (const SchuelerZusatzdaten& z : zZusatzdaten) {
        if (z.Nachname.GleichOhneGross(name) && z.Rufname.GleichOhneGross(rufname) &&
            z.Geburtsdatum.GleichOhneGross(geburtsdatum))
            return &z;
    }
    return nullptr;
}

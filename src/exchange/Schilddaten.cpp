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

// The bytes of the file; false when it cannot be opened or read whole, or
// holds more than an import reads (zuGross then tells so; such a file is
// refused before it is read).
bool Lesen(const QString& pfad, QByteArray& bytes, bool& zuGross)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    zuGross = datei.size() > Datensatztrenner::kHoechstBytes;
    if (zuGross)
        return false;
    bytes = datei.read(Datensatztrenner::kHoechstBytes + 1);
    zuGross = bytes.size() > Datensatztrenner::kHoechstBytes;
    return !zuGross && datei.error() == QFileDevice::NoError;
}

// The lines after the first, with the byte order in which they are split;
// the file's record lines for the encoding test are appended to pruefung.
QList<QByteArray> Datenzeilen(const QByteArray& datei, int& breite, const QString& name,
                              QList<Kodierungspruefung::Datei>& pruefung)
{
    breite = Datensatztrenner::Textbreite(datei);
    QList<QByteArray> zeilen = Datensatztrenner::ZeilenTrennen(datei);
    if (!zeilen.isEmpty())
        zeilen.removeFirst();
    // The heading is line 1 of the file; a 16-bit file is read in its own
    // byte order under the plain UTF-16 choice (SchildText::Lesen).
    pruefung.append({name, zeilen, breite, [](qint64 i) { return i + 2; }, true});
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
        bool zuGross = false;
        if (!eintrag.isFile() || !Lesen(eintrag.absoluteFilePath(), bytes, zuGross)) {
            zBasisdaten.clear();
            zZusatzdaten.clear();
            zPruefdateien.clear();
            zIndexGueltig = false;
            gefundeneStufen = Menge();
            Dialoge::Meldung(
                zuGross
                    ? QStringLiteral("Die Datei „%1“ im Schild-Ordner ist zu groß für einen Import (höchstens %2 MB).")
                          .arg(eintrag.fileName())
                          .arg(Datensatztrenner::kHoechstBytes / (1024 * 1024))
                    : QStringLiteral("Die Datei „%1“ im Schild-Ordner konnte nicht gelesen werden.")
                          .arg(eintrag.fileName()));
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
    const QList<QByteArray> zeilen = Datenzeilen(datei, breite, Basisdatei, zPruefdateien);
    zBasisdaten.reserve(zBasisdaten.size() + size_t(zeilen.size()));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        zBasisdaten.emplace_back(zeilen.at(i), breite);
        // The heading is line 1.
        zBasisdaten.back().Zeile = i + 2;
        gefundeneStufen.Einfuegen(zBasisdaten.back().Jahrgang.Roh());
    }
}

void Schilddaten::ZusatzdatenLesen(const QByteArray& datei)
{
    int breite = 0;
    const QList<QByteArray> zeilen = Datenzeilen(datei, breite, Zusatzdatei, zPruefdateien);
    zZusatzdaten.reserve(zZusatzdaten.size() + size_t(zeilen.size()));
    for (const QByteArray& zeile : zeilen)
        zZusatzdaten.emplace_back(zeile, breite);
    zIndexGueltig = false;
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
    if (!zIndexGueltig) {
        zNachNamen.clear();
        for (size_t i = 0; i < zZusatzdaten.size(); ++i)
            for (const QString& schluessel : zZusatzdaten[i].Nachname.Schluessel())
                zNachNamen[schluessel].push_back(i);
        zIndexGueltig = true;
    }
    // The first record in file order among those of every key of the name.
    const SchuelerZusatzdaten* erster = nullptr;
    for (const QString& schluessel : name.Schluessel()) {
        const auto liste = zNachNamen.constFind(schluessel);
        if (liste == zNachNamen.cend())
            continue;
        for (const size_t i : *liste) {
            const SchuelerZusatzdaten& z = zZusatzdaten[i];
            if (erster && &z >= erster)
                break;
            if (z.Nachname.GleichOhneGross(name) && z.Rufname.GleichOhneGross(rufname) &&
                z.Geburtsdatum.GleichOhneGross(geburtsdatum)) {
                erster = &z;
                break;
            }
        }
    }
    return erster;
}

/*
 * Keeps the current record of an opened CSV file and answers what each import target reads from
 * it. Opening a file or changing the separator decodes the first and the current line, splits both
 * into fields and pairs them by position in the data box. Moving to another record changes the
 * index first and then reads that line again through DatensatzLesen. Target contents go through
 * the column mapping straight to the fields of the current line, not through the data box, so they
 * depend on the last line read.
 */
#include "exchange/SchuelerImportZustand.h"

#include "core/Datensatztrenner.h"
#include "core/HilfsmittelDatum.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "settings/ZusatzNoten.h"
#include "student/Geschlechter.h"

#include <algorithm>
#include <utility>

using Datensatztrenner::FelderCSV;

// Every target starts at -1, which Zugeordnet takes as not mapped. A negative number of additional
// grade kinds counts as 0, so the mapping never gets shorter than the fixed targets.
SchuelerImportZustand::SchuelerImportZustand(qint64 zusatznotenArten)
    : zZuordnung(kFesteZiele + std::max<qint64>(0, zusatznotenArten), -1)
    , zTexte(kZielMerkmal + 1)
    , zFarben(kZielMerkmal + 1, QColor(255, 255, 255))
{
    QStringList zusatznoten;
    // Without the basis list the grid is built with no additional grades; entries that are null
    // are passed over.
    if (const ZusatzNotenPtr& arten = KUVRADaten::BasisZusatzNoten)
        for (qint64 i = 0; i < arten->Anzahl(); ++i)
            if (const ZusatzNotePtr art = arten->ZeigeZusatzNote(i))
                zusatznoten << art->Bezeichnung;
    zLeistungsdaten = Leistungsraster(zusatznoten);
    // Without a gender column, and until the user picks one, no gender is given.
    zTexte[kZielGeschlecht] = ::Geschlechter::ToString(::Geschlechter::ohneAngabe);
    for (qint64 satz = SatzFach; satz <= SatzNote; ++satz)
        for (qint64 reihe = 1; reihe <= 6; ++reihe)
            zSprachtexte[satz][reihe] = SprachVorgabe(satz);
    APOWaehlen(0);
    BausteineAufbauen();
    SchluesselFaerben();
}

void SchuelerImportZustand::DateiUebernehmen(ImportDatei datei)
{
    zImportString = std::move(datei);
    zImportString.TrennerSetzen(Trennzeichen);
    zErsteZeileEncoding = zEncoding;
    if (zImportString.Leer()) {
        zErsteZeile.clear();
        zAktDatensatz = -1;
    } else {
        zErsteZeile = zImportString.Text(0, zEncoding);
        zAktDatensatz = 0;
    }
    zAktuelleZeile = zErsteZeile;
    zErsteZeileArray = FelderCSV(zErsteZeile, Trennzeichen);
    zAktuelleZeileArray = zErsteZeileArray;
    DatenboxAufbauen();
}

bool SchuelerImportZustand::ErsteZeileGueltig() const
{
    return zImportString.ErsteZeileGueltig(zEncoding);
}

QString SchuelerImportZustand::TrennerVon(qint64 index)
{
    switch (index) {
    case 0: return QStringLiteral(";");
    case 1: return QStringLiteral(",");
    case 2: return QStringLiteral("\t");
    case 3: return QStringLiteral("|");
    default: return {};
    }
}

void SchuelerImportZustand::TrennerSetzen(qint64 index)
{
    const QString trenner = TrennerVon(index);
    // An index outside 0 to 3 has no separator and leaves everything as it was.
    if (trenner.isEmpty())
        return;
    Trennzeichen = trenner;
    // A quoted field may hold the new separator and line breaks: the lines
    // are split anew, the first in the encoding it was read in at opening.
    zImportString.TrennerSetzen(Trennzeichen);
    if (!zImportString.Leer()) {
        zErsteZeile = zImportString.Text(0, zErsteZeileEncoding);
        // The new split can give fewer lines: at record 9, a file that now ends at index 4
        // continues at record 4.
        zAktDatensatz = std::clamp<qint64>(zAktDatensatz, 0, zImportString.LetzterIndex());
        zAktuelleZeile = zImportString.Text(zAktDatensatz, zEncoding);
    }
    zErsteZeileArray = FelderCSV(zErsteZeile, Trennzeichen);
    zAktuelleZeileArray = FelderCSV(zAktuelleZeile, Trennzeichen);
    DatenboxAufbauen();
}

// Leaves line, fields and data box untouched when the index lies outside the file.
bool SchuelerImportZustand::DatensatzLesen()
{
    if (zAktDatensatz < 0 || zAktDatensatz > zImportString.LetzterIndex())
        return false;
    zAktuelleZeile = zImportString.Text(zAktDatensatz, zEncoding);
    zAktuelleZeileArray = FelderCSV(zAktuelleZeile, Trennzeichen);
    DatenboxAktualisieren();
    return true;
}

// The first line decides the number of rows. A current line with fewer fields gives empty values
// for the rest, and its surplus fields get no row.
void SchuelerImportZustand::DatenboxAufbauen()
{
    zDatenbox.clear();
    for (qsizetype i = 0; i < zErsteZeileArray.size(); ++i)
        zDatenbox.append({zErsteZeileArray.at(i), zAktuelleZeileArray.value(i)});
}

void SchuelerImportZustand::DatenboxAktualisieren()
{
    for (qsizetype i = 0; i < zAktuelleZeileArray.size() && i < zDatenbox.size(); ++i)
        zDatenbox[i][1] = zAktuelleZeileArray.at(i);
}

QString SchuelerImportZustand::DatenboxWert(qint64 zeile) const
{
    return zeile >= 0 && zeile < zDatenbox.size() ? zDatenbox.at(zeile).at(1) : QString();
}

QString SchuelerImportZustand::DatenboxKopf(qint64 zeile) const
{
    return zeile >= 0 && zeile < zDatenbox.size() ? zDatenbox.at(zeile).at(0) : QString();
}

bool SchuelerImportZustand::VorigerMoeglich(bool headerZeigen) const
{
    return zAktDatensatz > (headerZeigen ? 1 : 0) && zAktDatensatz <= zImportString.LetzterIndex();
}

bool SchuelerImportZustand::NaechsterMoeglich() const
{
    return zAktDatensatz >= 0 && zAktDatensatz < zImportString.LetzterIndex();
}

bool SchuelerImportZustand::Schritt(bool vor, bool headerZeigen)
{
    if (vor ? !NaechsterMoeglich() : !VorigerMoeglich(headerZeigen))
        return false;
    zAktDatensatz += vor ? 1 : -1;
    return DatensatzLesen();
}

bool SchuelerImportZustand::HeaderEinschalten()
{
    if (zAktDatensatz != 0 || zImportString.LetzterIndex() < 1)
        return false;
    zAktDatensatz = 1;
    return DatensatzLesen();
}

QString SchuelerImportZustand::Datensatzzahl(bool ersterNichtImportieren) const
{
    const qint64 n = zImportString.Leer() ? 0 : zImportString.Anzahl() - (ersterNichtImportieren ? 1 : 0);
    return QString::number(n) + QStringLiteral(" Datensätze");
}

// An empty result can mean an unmapped target, a record too short for the column, or an empty
// cell; Zugeordnet and Satzmangel tell these apart.
QString SchuelerImportZustand::ErmittleInhalt(qint64 ziel) const
{
    if (ziel < 0 || ziel >= zZuordnung.size())
        return {};
    const qint64 spalte = zZuordnung.at(ziel);
    if (spalte < 0 || spalte >= zAktuelleZeileArray.size())
        return {};
    return zAktuelleZeileArray.at(spalte);
}

// Reads the number after the first "<": "<12>" gives 12 and "<-3>" gives -3. Without a closing ">"
// the rest of the text is read, and brackets without leading digits give 0. Only a missing "<"
// gives no value.
std::optional<qint64> SchuelerImportZustand::Spaltenmarke(const QString& nutzlast)
{
    const qsizetype auf = nutzlast.indexOf(QLatin1Char('<'));
    if (auf < 0)
        return std::nullopt;
    const qsizetype zu = nutzlast.indexOf(QLatin1Char('>'), auf + 1);
    const QString zahl = nutzlast.mid(auf + 1, zu < 0 ? -1 : zu - auf - 1).trimmed();
    // The number's leading digits count, as a number read from a text does;
    // beyond 18 digits no data box has a row, so the rest is dropped.
    qsizetype i = 0;
    const bool negativ = i < zahl.size() && zahl.at(i) == QLatin1Char('-');
    if (negativ || (i < zahl.size() && zahl.at(i) == QLatin1Char('+')))
        ++i;
    qint64 wert = 0;
    // isDigit also accepts digits of other scripts, for which subtracting '0' would give a wrong
    // value, hence the limit to ASCII. Eighteen digits still fit into qint64.
    for (int stellen = 0; i < zahl.size() && zahl.at(i).isDigit() && zahl.at(i).unicode() < 128; ++i) {
        if (++stellen > 18)
            break;
        wert = wert * 10 + (zahl.at(i).unicode() - '0');
    }
    return negativ ? -wert : wert;
}

std::optional<qint64> SchuelerImportZustand::Quellspalte(const QString& nutzlast) const
{
    const std::optional<qint64> spalte = Spaltenmarke(nutzlast);
    if (!spalte || *spalte < 0 || *spalte >= zDatenbox.size())
        return std::nullopt;
    return spalte;
}

bool SchuelerImportZustand::Zugeordnet(qint64 ziel) const
{
    return ziel >= 0 && ziel < zZuordnung.size() && zZuordnung.at(ziel) >= 0;
}

// Any other key gives an empty list, so SchluesselVollstaendig is then true without a mapping.
QList<qint64> SchuelerImportZustand::Schluesselfelder(qint64 schluessel)
{
    switch (schluessel) {
    case SchluesselKomplett: return {kZielName, kZielVorname, kZielGeburtsdatum};
    case SchluesselName: return {kZielName, kZielVorname};
    case SchluesselKennung: return {kZielKennung};
    default: return {};
    }
}

bool SchuelerImportZustand::SchluesselVollstaendig(qint64 schluessel) const
{
    for (qint64 ziel : Schluesselfelder(schluessel))
        if (!Zugeordnet(ziel))
            return false;
    return true;
}

QColor SchuelerImportZustand::Schluesselfarbe(qint64 ziel, qint64 schluessel) const
{
    if (Zugeordnet(ziel))
        return QColor(255, 255, 0);
    if (Schluesselfelder(schluessel).contains(ziel))
        return QColor(255, 0, 0);
    return QColor(255, 255, 255);
}

// Measures the record against the highest mapped column, not the full width of the file. With
// column 4 as the highest and 12 fields in the first line, a record of 3 fields gives "3 von 12
// Feldern", while one of 5 fields gives nothing. Unmapped targets hold -1 and so require 0 fields.
QString SchuelerImportZustand::Satzmangel() const
{
    QStringList maengel;
    qint64 benoetigt = 0;
    for (qint64 spalte : zZuordnung)
        benoetigt = std::max(benoetigt, spalte + 1);
    for (const Textbaustein& b : zBausteine)
        benoetigt = std::max(benoetigt, b.Spalte + 1);
    const qint64 felder = zAktuelleZeileArray.size();
    if (felder < benoetigt)
        maengel << QStringLiteral("%1 von %2 Feldern")
                       .arg(felder)
                       .arg(std::max<qint64>(benoetigt, zErsteZeileArray.size()));
    return maengel.join(QStringLiteral("; "));
}

// The basic-data targets of the import: drops, keys, tests and the preview.

#include "exchange/SchuelerImportZustand.h"

#include "core/Dialoge.h"
#include "core/HilfsmittelDatum.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "student/Geschlechter.h"

#include <QRegularExpression>

namespace
{
const QColor kWeiss(255, 255, 255);
const QColor kGelb(255, 255, 0);
const QColor kRot(255, 0, 0);
const QColor kGrau(239, 239, 239);

bool Schluesselfeld(qint64 ziel)
{
    return ziel == SchuelerImportZustand::kZielName || ziel == SchuelerImportZustand::kZielVorname ||
        ziel == SchuelerImportZustand::kZielGeburtsdatum || ziel == SchuelerImportZustand::kZielKennung;
}

bool Basisziel(qint64 ziel)
{
    return (ziel >= 0 && ziel <= SchuelerImportZustand::kZielMerkmal) || ziel == SchuelerImportZustand::kZielFoto;
}
} // namespace

std::optional<qint64> SchuelerImportZustand::Marke(const QString& nutzlast, bool& kein) const
{
    const std::optional<qint64> spalte = Spaltenmarke(nutzlast);
    kein = !spalte;
    // Only the data box's own rows are columns; a payload from elsewhere that
    // names another changes nothing.
    if (!spalte || *spalte < 0 || *spalte >= zDatenbox.size())
        return std::nullopt;
    return spalte;
}

void SchuelerImportZustand::Ablegen(qint64 ziel, const QString& nutzlast)
{
    if (!Basisziel(ziel) || ziel >= zZuordnung.size())
        return;
    bool kein = false;
    const std::optional<qint64> spalte = Marke(nutzlast, kein);
    if (kein) {
        // The gender mapping is only ever replaced by another column.
        if (ziel == kZielGeschlecht || zUpdate)
            return;
        zZuordnung[ziel] = -1;
        if (ziel == kZielFoto)
            zFotoFarbe = kGrau;
        else
            zFarben[ziel] = kWeiss;
        return;
    }
    if (!spalte)
        return;
    const QString wert = DatenboxWert(*spalte);
    switch (ziel) {
    case kZielFoto:
        zZuordnung[ziel] = *spalte;
        zFotoFarbe = kGelb;
        return;
    case kZielGeschlecht:
        if (const QString geschlecht = GeschlechtVon(wert); !geschlecht.isEmpty())
            zTexte[ziel] = geschlecht;
        zZuordnung[ziel] = *spalte;
        zGeschlechtMarke = true;
        return;
    case kZielGeburtsdatum:
    case kZielEintrittDatum:
        // A column is taken for a date only when its current value is one.
        zTexte[ziel] = TesteDatum(wert, ziel);
        if (zTexte[ziel].isEmpty()) {
            zZuordnung[ziel] = -1;
            zFarben[ziel] = ziel == kZielGeburtsdatum && zSchluesselwahl == SchluesselKomplett ? kRot : kWeiss;
            return;
        }
        break;
    case kZielEintrittHalbjahr:
        if (!HalbjahrOK(wert)) {
            zTexte[ziel].clear();
            zZuordnung[ziel] = -1;
            zFarben[ziel] = kWeiss;
            return;
        }
        // The abbreviation stays as the file writes it.
        zTexte[ziel] = wert;
        break;
    default: zTexte[ziel] = wert; break;
    }
    zZuordnung[ziel] = *spalte;
    zFarben[ziel] = kGelb;
}

bool SchuelerImportZustand::Taste(qint64 ziel, const QString& taste)
{
    // The two characters of a column marker never stand in a target.
    if (taste == QLatin1String("<") || taste == QLatin1String(">"))
        return true;
    if (taste == QLatin1String("\t") || !Basisziel(ziel) || ziel == kZielFoto || ziel == kZielGeschlecht)
        return false;
    if (Zugeordnet(ziel)) {
        zZuordnung[ziel] = -1;
        zTexte[ziel].clear();
        if (Schluesselfeld(ziel))
            SchluesselFaerben();
        else
            zFarben[ziel] = kWeiss;
    }
    return false;
}

void SchuelerImportZustand::FokusVerloren(qint64 ziel)
{
    if (ziel == kZielGeburtsdatum || ziel == kZielEintrittDatum) {
        zTexte[ziel] = TesteDatum(zTexte[ziel], ziel);
    } else if (ziel == kZielEintrittHalbjahr && !HalbjahrOK(zTexte[ziel])) {
        zTexte[ziel].clear();
        zZuordnung[ziel] = -1;
        zFarben[ziel] = kWeiss;
    }
}

void SchuelerImportZustand::SchluesselFaerben()
{
    for (qint64 ziel : {kZielName, kZielVorname, kZielGeburtsdatum, kZielKennung})
        zFarben[ziel] = Schluesselfarbe(ziel, zSchluesselwahl);
}

void SchuelerImportZustand::UpdateBasisDaten()
{
    zUpdate = true;
    for (qint64 ziel = 0; ziel <= kZielMerkmal; ++ziel) {
        if (!Zugeordnet(ziel))
            continue;
        const QString wert = ErmittleInhalt(ziel);
        if (ziel == kZielGeschlecht) {
            const QString geschlecht = GeschlechtVon(wert);
            // A value that names no gender is stored as none given.
            zTexte[ziel] = geschlecht.isEmpty() ? ::Geschlechter::ToString(::Geschlechter::ohneAngabe) : geschlecht;
        } else {
            // Dates and half-years as the file writes them: the tests run
            // only when a column is dropped or a field is left.
            zTexte[ziel] = wert;
        }
    }
    // The photo's value loads no picture.
    zUpdate = false;
}

void SchuelerImportZustand::AnzeigenZuruecksetzen()
{
    for (qint64 ziel = 0; ziel <= kZielMerkmal; ++ziel) {
        // The call name keeps what it shows.
        if (ziel == kZielRufname)
            continue;
        zTexte[ziel] = ziel == kZielGeschlecht ? ::Geschlechter::ToString(::Geschlechter::ohneAngabe) : QString();
        // The mappings stay in force, and the targets show them.
        zFarben[ziel] = Zugeordnet(ziel) ? kGelb : kWeiss;
    }
    SchluesselFaerben();
    for (qint64 satz = SatzFach; satz <= SatzNote; ++satz)
        for (qint64 reihe = 1; reihe <= 6; ++reihe) {
            zSprachtexte[satz][reihe] = SprachVorgabe(satz);
            zSprachwahl[satz][reihe].clear();
            zSprachmarken[satz][reihe] = Zugeordnet(SprachZiel(satz, reihe));
        }
    zLeistungsdaten.Zuruecksetzen();
    for (Textbaustein& b : zBausteine) {
        b.Spalte = -1;
        b.Text.clear();
    }
}

QString SchuelerImportZustand::TesteDatum(const QString& text, qint64 ziel)
{
    if (text.isEmpty())
        return {};
    const QString datum = Datumswert(ziel, text);
    if (datum.isEmpty())
        Dialoge::Signalton();
    return datum;
}

QString SchuelerImportZustand::Datumswert(qint64 ziel, const QString& text, const QDate& heute)
{
    // Day, month and year as a date is written here ("1.2.2009") or year,
    // month and day as many exports write it ("2009-02-01"), blanks around
    // allowed; nothing else, so that no cell is taken for a date it does not
    // say ("3.4.2005.7", "1.2.2009abc").
    static const QRegularExpression deutsch(QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{2}|[0-9]{4})$"));
    static const QRegularExpression iso(QStringLiteral("^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})$"));
    // Spreadsheets export a date column that carries a time with the time
    // of the day, midnight for a plain date: "01.02.2008 00:00",
    // "2008-02-01T00:00:00". Such a midnight is the date alone; any other
    // time is a moment, not a day, and stays part of the text.
    static const QRegularExpression mitternacht(QStringLiteral("(?:\\s+|(?<=[0-9])T)0?0:00(?::00(?:\\.0+)?)?$"));
    QString datum = text.trimmed();
    datum.remove(mitternacht);
    QString tag, monat, jahr;
    if (const QRegularExpressionMatch m = deutsch.match(datum); m.hasMatch()) {
        tag = m.captured(1);
        monat = m.captured(2);
        jahr = m.captured(3);
    } else if (const QRegularExpressionMatch m = iso.match(datum); m.hasMatch()) {
        jahr = m.captured(1);
        monat = m.captured(2);
        tag = m.captured(3);
    } else {
        return {};
    }
    const QString teile = tag + QLatin1Char('.') + monat + QLatin1Char('.');
    if (jahr.size() == 4)
        return Hilfsmittel::ErzeugeDatumStringAusString(teile + jahr);
    // Only a birth date takes a two-digit year: a person born on that day is
    // younger than 100 years, so of the two centuries the later one whose
    // date is not after today.
    if (ziel != kZielGeburtsdatum)
        return {};
    const int jahrhundert = heute.year() / 100 * 100;
    for (const int j : {jahrhundert, jahrhundert - 100}) {
        const QString voll = teile + QString::number(j + jahr.toInt());
        const QDateTime geburt = Hilfsmittel::ErzeugeDateTimeAusString(voll);
        if (!geburt.isValid() || geburt.date() > heute)
            continue;
        return geburt.date() > heute.addYears(-100) ? Hilfsmittel::ErzeugeDatumStringAusString(voll) : QString();
    }
    return {};
}

bool SchuelerImportZustand::HalbjahrOK(const QString& text)
{
    for (const QString& kuerzel : HalbjahrKuerzel())
        if (text.compare(kuerzel, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList SchuelerImportZustand::HalbjahrKuerzel()
{
    QStringList kuerzel;
    if (const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten)
        for (qint64 i = 1; i <= apo->HalbjahrMax(); ++i)
            kuerzel << apo->HalbjahrKuerzel(i);
    return kuerzel;
}

QStringList SchuelerImportZustand::Geschlechtstexte()
{
    QStringList texte;
    for (qint64 i = 1; i <= ::Geschlechter::Anzahl(); ++i)
        texte << ::Geschlechter::Variante(i);
    return texte;
}

QString SchuelerImportZustand::GeschlechtVon(const QString& wert)
{
    // A gender is its letter or its name, written out or cut short ("m",
    // "männl.", "Weiblich", "maennlich"); a word that only begins with the
    // letter names none ("Mädchen" is no "männlich").
    QString code = wert.trimmed().toLower();
    if (code.endsWith(QLatin1Char('.')))
        code.chop(1);
    if (code.isEmpty())
        return {};
    for (const QString& text : Geschlechtstexte()) {
        const QString name = text.toLower();
        QString umschrieben = name;
        umschrieben.replace(QStringLiteral("ä"), QStringLiteral("ae"));
        if (!name.isEmpty() && (name.startsWith(code) || umschrieben.startsWith(code)))
            return text;
    }
    return {};
}

QStringList SchuelerImportZustand::APONamen()
{
    QStringList namen;
    if (const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten)
        for (const std::shared_ptr<APOGost>& version : apo->APO)
            namen << (version ? version->APOName : QString());
    return namen;
}

void SchuelerImportZustand::APOWaehlen(qint64 zeile)
{
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    if (!apo || zeile < 0 || zeile >= qint64(apo->APO.size()) || !apo->APO[size_t(zeile)])
        return;
    zAktuelleAPO = apo->APO[size_t(zeile)];
    zAktuelleAPOVersion = zAktuelleAPO->APOVersion;
}

#include "student/Regelanwendung.h"

#include "core/MengenOperationen.h"
#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "rules/GeRBereich.h"
#include "rules/Kursraster.h"
#include "rules/Markierung.h"
#include "rules/Notensystem.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/SprachKurs.h"

#include <QStringList>

namespace
{
const QString SchluesselGeR = QStringLiteral("GER");
const QString SchluesselHalbjahre = QStringLiteral("Halbjahre");
const QString Manuell = QStringLiteral("manuell");

// The value of a grade that cannot be valued: as a grade outside its system.
constexpr qint64 OhneWert = -100;

// The value of the course's grade at half-year position h in the grade system
// of that position. A position beyond the course's grades or the rule file's
// half-years, or a half-year without grade system, values the grade like one
// that its system does not know, so the range misses its limit.
qint64 Notenwert(const APODatei& datei, const SprachKurs& kurs, qint64 h)
{
    const std::shared_ptr<Notensystem> system = datei.NotensystemVonHalbjahr(h);
    if (!system)
        return OhneWert;
    const QString note = h >= 0 && h < kurs.Noten.size() ? kurs.Noten.at(h) : QString();
    return system->KuerzelToWert(note);
}

const APODatei& GeladeneDatei()
{
    if (!APOHalter::APODaten)
        throw APOFehler(QStringLiteral("Es ist keine APO-Datei geladen; das Sprachniveau kann nicht bestimmt werden."));
    return *APOHalter::APODaten;
}

// The sum of the grade values of the stages that the range names. A code
// above 10 is the half-year at position code - 10; a code equal to the
// course's last lower-secondary class adds the lower-secondary grade. A code
// that is not a number adds nothing.
qint64 Summe(const GeRBereich& bereich, const SprachKurs& kurs)
{
    const APODatei& datei = GeladeneDatei();
    qint64 summe = 0;
    for (qint64 i = 1; i <= bereich.Halbjahre->Anzahl(); ++i) {
        bool zahl = false;
        const qint64 code = bereich.Halbjahre->Element(i).trimmed().toLongLong(&zahl);
        if (!zahl)
            continue;
        if (code > 10)
            summe += Notenwert(datei, kurs, code - 10);
        if (code == kurs.SIBis)
            summe += Notenwert(datei, kurs, 0);
    }
    return summe;
}

// The level of an alternative "label : level"; only an alternative with
// exactly one colon has one.
bool LevelVon(const QString& alternative, QString* level)
{
    if (alternative.count(QLatin1Char(':')) != 1)
        return false;
    QString rest = alternative.mid(alternative.indexOf(QLatin1Char(':')) + 1);
    if (rest.startsWith(QLatin1Char(' ')))
        rest.remove(0, 1);
    *level = rest;
    return true;
}

bool Gleich(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}
} // namespace

namespace Regelanwendung
{
// --- Course filters ---

bool KursMoeglich(const Kursraster& raster, const QString& kuerzel, const std::shared_ptr<Kurs>& kurs, qint64 h)
{
    if (!kurs)
        return false;
    if (!kurs->vorhanden || !raster.Faecher->Enthalten(kuerzel))
        return false;
    if (!raster.MarkierungOK(kurs->Markierung ? *kurs->Markierung : Menge()))
        return false;
    return raster.ImBereich(kurs->Notenwert(h), raster.MinNote, raster.MaxNote);
}

bool SekIKursMoeglich(const Kursraster& raster, const SprachKurs& kurs)
{
    if (!raster.Faecher->Enthalten(kurs.Fach))
        return false;
    if (raster.Mark.empty())
        return true;
    const qint64 a = raster.TextZuZahl(raster.Mark[0]->Element(1));
    const qint64 b = raster.TextZuZahl(raster.Mark[0]->Element(2));
    return a >= kurs.SIVon && kurs.SIBis >= b;
}

bool FachMoeglich(const Kursraster& raster, const FachDaten& fach)
{
    if (!raster.Faecher->Enthalten(fach.Fachkuerzel))
        return false;
    return raster.MarkierungOK(fach.Fachmarkierung ? *fach.Fachmarkierung : Menge());
}

// --- Adaptation to the version ---

void FachMarkierungAnpassen(const APOGost& apo, FachDaten& fach)
{
    if (!fach.Fachmarkierung)
        return;
    Menge& s = *fach.Fachmarkierung;
    Menge weg;
    for (qint64 i = 1; i <= s.Anzahl(); ++i) {
        const QString element = s.Element(i);
        const MarkierungPtr m = apo.FachMarkierungSuchen(Kursraster::TextZuZahl(element));
        if (!m || !m->FachMoeglich(fach.Fachkuerzel))
            weg.Einfuegen(element);
    }
    s.MengeEntnehmen(weg);
}

void KursMarkierungAnpassen(const APOGost& apo, FachDaten& fach, qint64 h)
{
    const KursPtr kurs = fach.KursZeigen(h);
    if (!kurs || !kurs->Markierung)
        return;
    Menge& s = *kurs->Markierung;
    Menge weg;
    for (qint64 i = 1; i <= s.Anzahl(); ++i) {
        const QString element = s.Element(i);
        const MarkierungPtr m = apo.MarkierungSuchen(Kursraster::TextZuZahl(element));
        if (!m || !m->FachMoeglich(fach.Fachkuerzel) || !m->HalbjahrMoeglich(h))
            weg.Einfuegen(element);
    }
    s.MengeEntnehmen(weg);
}

// --- Language levels ---

QMap<QString, QString> GeRSuchen(const APOGost& apo, const SprachKurs* kurs)
{
    QMap<QString, QString> ergebnis {{SchluesselGeR, QStringLiteral("--")}, {SchluesselHalbjahre, QStringLiteral(",")}};
    if (!kurs) {
        // The range at position 0 only supplies the level asked for without
        // a course; a version without ranges leaves the default.
        if (apo.GeRBereichMax() >= 0)
            ergebnis[SchluesselGeR] = apo.GeRBereichZeigen(0)->GeR;
        return ergebnis;
    }
    for (qint64 i = 1; i <= apo.GeRBereichMax(); ++i) {
        const GeRBereich& bereich = *apo.GeRBereichZeigen(i);
        if (!bereich.Faecher->Enthalten(kurs->Fach) || kurs->Von > bereich.VonMin || kurs->Bis != bereich.Bis)
            continue;
        if (bereich.Halbjahre->Leer()) {
            ergebnis[SchluesselGeR] = bereich.GeR;
            return ergebnis;
        }
        // A range that fits but misses its limit does not end the search.
        if (Summe(bereich, *kurs) >= bereich.Grenze) {
            ergebnis[SchluesselGeR] = bereich.GeR;
            ergebnis[SchluesselHalbjahre] = bereich.Halbjahre->Ausgeben();
            return ergebnis;
        }
    }
    return ergebnis;
}

void GeREintragen(const APOGost& apo, SprachKurs& kurs)
{
    const QMap<QString, QString> gefunden = GeRSuchen(apo, &kurs);
    const QString ger = gefunden.value(SchluesselGeR);
    auto halbjahre = std::make_shared<Menge>(gefunden.value(SchluesselHalbjahre));
    const QStringList alternativen = ger.split(QLatin1Char('*'));

    const bool vonHandGewaehlt = kurs.manuell && !Gleich(kurs.GeR, Manuell);
    kurs.manuell = alternativen.size() > 1;
    if (alternativen.size() == 1) {
        // A single level also replaces one chosen by hand earlier.
        kurs.GeR = ger;
    } else {
        bool bleibt = false;
        if (vonHandGewaehlt) {
            for (const QString& alternative : alternativen) {
                QString level;
                if (LevelVon(alternative, &level) && Gleich(level, kurs.GeR)) {
                    bleibt = true;
                    break;
                }
            }
        }
        if (!bleibt)
            kurs.GeR = Manuell;
    }
    kurs.GERHalbjahre = halbjahre;
}
} // namespace Regelanwendung

// The dispatch of one placeholder to its replacer, the substitution of whole
// texts, the suffix of subject-row bodies and half-year abbreviations.

#include "placeholders/FormularBausteine.h"

#include "document/KUVRADaten.h"
#include "placeholders/FuehrendeZahl.h"
#include "rules/APODatei.h"
#include "student/Schueler.h"

namespace
{
bool Praefix(const QString& rumpf, const char* praefix)
{
    return rumpf.startsWith(QLatin1String(praefix), Qt::CaseInsensitive);
}

// Placeholders whose value is a module text written by the user, which may
// hold placeholders of its own.
bool IstModultext(const QString& rumpf)
{
    return Praefix(rumpf, "T:") || Praefix(rumpf, "G:") || Praefix(rumpf, "W:");
}

// The most module texts one substitution expands in all; beyond it module
// texts are inserted as they stand, so that modules that refer to each other
// several times cannot multiply the work without bound.
constexpr qint64 kModultextBudget = 4096;

QString Ersetze(const QString& text, Schueler* schueler, qint64 tiefe, qint64& budget)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    qsizetype position = 0;
    for (;;) {
        const qsizetype auf = text.indexOf(QLatin1Char('<'), position);
        const qsizetype zu = auf < 0 ? -1 : text.indexOf(QLatin1Char('>'), auf + 1);
        if (zu < 0) {
            ergebnis += QStringView(text).mid(position);
            return ergebnis;
        }
        ergebnis += QStringView(text).mid(position, auf - position);
        const QString stueck = text.mid(auf, zu - auf + 1);
        QString wert = FormularBausteine::ErsetzeBaustein(stueck, schueler, 0);
        if (IstModultext(stueck.mid(1)) && tiefe < FormularBausteine::ModultextTiefe && budget > 0) {
            --budget;
            wert = Ersetze(wert, schueler, tiefe + 1, budget);
        }
        ergebnis += wert;
        position = zu + 1;
    }
}
} // namespace

namespace FormularBausteine
{
QString ErsetzeBaustein(const QString& platzhalter, Schueler* schueler, qint64 laufendeNummer)
{
    const QString rumpf = platzhalter.size() < 2 ? QString() : platzhalter.mid(1, platzhalter.size() - 2);
    const QString name = rumpf.mid(2);
    if (Praefix(rumpf, "P:"))
        return ErsetzePruefBaustein(name, schueler, true);
    if (Praefix(rumpf, "T:"))
        return ErsetzeTextBaustein(name, schueler);
    if (Praefix(rumpf, "G:"))
        return ErsetzeGlobalBaustein(name);
    if (Praefix(rumpf, "W:"))
        return schueler ? schueler->ErsetzeWennBaustein(name) : QString();
    // Additional grades have values in the rows of subjects only.
    if (Praefix(rumpf, "Z:"))
        return QString();
    if (Praefix(rumpf, "FHR"))
        return ErsetzeFHRBaustein(rumpf, schueler);
    return ErsetzeDatenBaustein(rumpf, schueler, laufendeNummer);
}

QString ErsetzeBausteineImText(const QString& text, Schueler* schueler)
{
    qint64 budget = kModultextBudget;
    return Ersetze(text, schueler, 0, budget);
}

qint64 LiefereTeilSemester(const QString& rumpf)
{
    const qsizetype strich = rumpf.lastIndexOf(QLatin1Char('-'));
    return strich < 0 ? -1 : FuehrendeZahl(rumpf.mid(strich + 1));
}

QString LiefereTeilbaustein(const QString& rumpf)
{
    return rumpf.contains(QLatin1Char('-')) ? rumpf.chopped(std::min<qsizetype>(2, rumpf.size())) : rumpf;
}

QString HalbjahrNummerZuKuerzel(const QString& kuerzel)
{
    struct Fest
    {
        const char* kuerzel;
        const char* nummer;
    };
    static const Fest feste[] = {
        {"akt", "akt"}, {"11.1", "1"}, {"EPh.1", "1"}, {"11.2", "2"}, {"EPh.2", "2"}, {"12.1", "3"},
        {"Q1.1", "3"},  {"12.2", "4"}, {"13.1", "5"},  {"Q2.1", "5"}, {"13.2", "6"},
    };
    for (const Fest& f : feste)
        if (kuerzel.compare(QLatin1String(f.kuerzel), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(f.nummer);
    if (const auto& apo = KUVRADaten::APODaten)
        for (qint64 i = 1; i <= apo->HalbjahrMax(); ++i)
            if (apo->HalbjahrKuerzel(i).compare(kuerzel, Qt::CaseInsensitive) == 0)
                return QString::number(i);
    return kuerzel;
}
} // namespace FormularBausteine

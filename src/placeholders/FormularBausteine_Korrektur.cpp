// The conversion of the placeholders that form files of the versions 1 to 5
// wrote: other absence names, half-years written as abbreviations, and the
// Abitur subjects written as a bare digit.

#include "placeholders/FormularBausteine.h"

namespace
{
bool Gleich(const QString& a, const char* b)
{
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// The bodies that are replaced as a whole.
QString FesterRumpf(const QString& rumpf)
{
    struct Eintrag
    {
        const char* alt;
        const char* neu;
    };
    static const Eintrag feste[] = {
        {"Summe Fehlstd", "Summe Fehlstd-akt"},
        {"Summe Fehlstd (unent)", "Summe Fehlstd(unent)-akt"},
        {"Fehlstd 13", "Summe Fehlstd-5,6"},
        {"Fehlstd (unent) 13", "Summe Fehlstd(unent)-5,6"},
    };
    for (const Eintrag& e : feste)
        if (Gleich(rumpf, e.alt))
            return QString::fromUtf8(e.neu);
    return QString();
}

// The old names of absences in front of a half-year suffix.
QString NeuerName(const QString& name)
{
    if (Gleich(name, "Summe Fehlstd (unent)"))
        return QStringLiteral("Summe Fehlstd(unent)");
    if (Gleich(name, "Fehlstunden"))
        return QStringLiteral("Fehlstd");
    if (Gleich(name, "Fehlstunden (unent)"))
        return QStringLiteral("Fehlstd(unent)");
    return name;
}
} // namespace

namespace FormularBausteine
{
QString KorrigiereBaustein(const QString& platzhalter)
{
    for (const char* praefix : {"<P:", "<T:", "<G:"})
        if (platzhalter.startsWith(QLatin1String(praefix), Qt::CaseInsensitive))
            return platzhalter;
    if (platzhalter.size() < 2)
        return platzhalter;
    const QString rumpf = platzhalter.mid(1, platzhalter.size() - 2);
    QString neu = FesterRumpf(rumpf);
    if (neu.isEmpty()) {
        const qsizetype strich = rumpf.indexOf(QLatin1Char('-'));
        if (strich < 0)
            return platzhalter;
        const QString name = rumpf.left(strich);
        const QString erweiterung = rumpf.mid(strich + 1);
        if (erweiterung.size() == 1)
            neu = name + QStringLiteral("-A") + erweiterung;
        else
            neu = NeuerName(name) + QLatin1Char('-') + HalbjahrNummerZuKuerzel(erweiterung);
    }
    return QLatin1Char('<') + neu + QLatin1Char('>');
}

QString KorrigiereString(const QString& text)
{
    // One pass forward: each placeholder is converted where it stands, and
    // what a conversion wrote is never looked at again.
    QString ergebnis;
    ergebnis.reserve(text.size() + 16);
    qsizetype position = 0;
    for (;;) {
        const qsizetype auf = text.indexOf(QLatin1Char('<'), position);
        const qsizetype zu = auf < 0 ? -1 : text.indexOf(QLatin1Char('>'), auf);
        if (zu < 0) {
            ergebnis += QStringView(text).mid(position);
            return ergebnis;
        }
        ergebnis += QStringView(text).mid(position, auf - position);
        ergebnis += KorrigiereBaustein(text.mid(auf, zu - auf + 1));
        position = zu + 1;
    }
}
} // namespace FormularBausteine

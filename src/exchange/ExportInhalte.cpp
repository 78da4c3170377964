/*
 * Lists the rows of a placeholder rubric and builds the placeholder text for a chosen row. Rows
 * come either from the document's text modules (rubrics 6 and 7) or from the catalogue's
 * comma-separated number list. The number stored in each row links the two halves: Code uses it to
 * decide whether the current choice adds a suffix.
 */
#include "exchange/ExportInhalte.h"

#include "document/KUVRADaten.h"
#include "placeholders/FormularBausteine.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"

#include <algorithm>

namespace ExportInhalte
{
namespace
{
bool In(std::initializer_list<qint64> nummern, qint64 nummer)
{
    return std::find(nummern.begin(), nummern.end(), nummer) != nummern.end();
}

QList<Zeile> Module(const std::shared_ptr<Textdaten>& texte)
{
    QList<Zeile> zeilen;
    // MaxBausteine is the last index, not a count; without a text list the loop does not run and
    // the rubric is empty.
    for (qint64 i = 0; texte && i <= texte->MaxBausteine(); ++i)
        if (const auto baustein = texte->ZeigeBaustein(i))
            zeilen.append({baustein->Bezeichnung, 0});
    return zeilen;
}
} // namespace

QList<Zeile> Zeilen(qint64 rubrik)
{
    if (rubrik == 6)
        return Module(KUVRADaten::Basistexte);
    if (rubrik == 7)
        return Module(KUVRADaten::Globaltexte);
    QList<Zeile> zeilen;
    for (const QString& teil : FormularBausteine::RubrikInhalte(rubrik).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 nummer = teil.trimmed().toLongLong(&ok);
        if (!ok)
            continue;
        // Numbers from 996 up get no name here, and Code returns an empty text for them, so they
        // never yield a placeholder.
        zeilen.append({nummer >= 996 ? QString() : FormularBausteine::DatenBezeichnung(nummer), nummer});
    }
    return zeilen;
}

qint64 SichtbareZeilen(qint64 rubrik, qint64 zeilen)
{
    return rubrik == 6 || rubrik == 7 ? std::min<qint64>(zeilen, 10) : zeilen;
}

QString Code(qint64 rubrik, const Zeile& zeile, const Wahl& wahl)
{
    if (zeile.Nummer >= 996)
        return QString();
    const qint64 n = zeile.Nummer;
    QString praefix;
    QString suffix;
    switch (rubrik) {
    case 3:
        if (In({11, 12, 13, 14}, n)) {
            // The chosen half-years in ascending order, 0 first.
            suffix = wahl.Semester.Enthalten(qint64(0)) ? QStringLiteral("-0,") : QStringLiteral("-");
            for (qint64 h = 1; h <= 6; ++h)
                if (wahl.Semester.Enthalten(h))
                    suffix += QString::number(h) + QLatin1Char(',');
            suffix.chop(1);
        }
        break;
    case 9:
        if (In({24, 25, 26, 27, 28, 121, 29, 30, 31, 122, 32, 73, 63, 62, 107, 108, 64, 100, 101}, n))
            suffix = QStringLiteral("-A") + QString::number(wahl.Abifach);
        break;
    case 6: praefix = QStringLiteral("T:"); break;
    case 7: praefix = QStringLiteral("G:"); break;
    case 4: praefix = QStringLiteral("F:"); break;
    case 20:
        praefix = QStringLiteral("F:");
        if (In({18, 19, 20, 120, 21, 22, 23, 100, 101, 102}, n))
            suffix = QLatin1Char('-') + QString::number(wahl.EinSemester);
        break;
    case 21:
        praefix = QStringLiteral("O:");
        if (In({99, 81, 82, 83, 84}, n))
            suffix = QLatin1Char('-') + QString::number(wahl.EinSemester);
        break;
    case 22: praefix = QStringLiteral("S:"); break;
    default: break;
    }
    // Rubrics without a case above get neither prefix nor suffix, just the name in angle brackets.
    return QLatin1Char('<') + praefix + zeile.Name + suffix + QLatin1Char('>');
}
} // namespace ExportInhalte

/*
 * Turns a chosen row and the selector state into placeholder text. Code passes the shared
 * categories on to Inhaltscodes and assembles the others from Praefix, the name and the suffix
 * kind that ZusatzVon picks. Its result then goes through Eintrag, which fits it to the target.
 * Nothing is stored between calls, so equal input gives equal text.
 */
#include "placeholders/Formularcodes.h"

#include <algorithm>
#include <initializer_list>

namespace Formularcodes
{
namespace
{
bool In(qint64 nummer, std::initializer_list<qint64> liste)
{
    return std::find(liste.begin(), liste.end(), nummer) != liste.end();
}

QString Praefix(qint64 rubrik)
{
    switch (rubrik) {
    case 4:
    case 20: return QStringLiteral("F:");
    case 5: return QStringLiteral("A:");
    case 19:
    case 22: return QStringLiteral("S:");
    case 21: return QStringLiteral("O:");
    case 28: return QStringLiteral("W:");
    case 29: return QStringLiteral("F:W:");
    case 31: return QStringLiteral("F:Z:");
    default: return {};
    }
}

enum class Zusatz { Keiner, Halbjahr, Halbjahrliste };

// Entry numbers have a meaning only within their category: 100 takes a half-year in category 20
// but none in 21. Unlisted pairs get no suffix.
Zusatz ZusatzVon(qint64 rubrik, qint64 nummer)
{
    switch (rubrik) {
    case 1:
    case 11: return nummer >= 110 && nummer <= 116 ? Zusatz::Halbjahr : Zusatz::Keiner;
    case 3: return In(nummer, {11, 12, 13, 14}) ? Zusatz::Halbjahrliste : Zusatz::Keiner;
    case 17: return In(nummer, {11, 12}) ? Zusatz::Halbjahrliste : Zusatz::Keiner;
    case 18: return nummer >= 65 && nummer <= 70 ? Zusatz::Halbjahr : Zusatz::Keiner;
    case 20:
        return In(nummer, {18, 19, 20, 120, 21, 22, 23, 105, 100, 101, 102}) ? Zusatz::Halbjahr : Zusatz::Keiner;
    case 21: return In(nummer, {99, 102, 81, 82, 83, 84}) ? Zusatz::Halbjahr : Zusatz::Keiner;
    // Every additional grade names the half-year it belongs to.
    case 31: return Zusatz::Halbjahr;
    default: return Zusatz::Keiner;
    }
}
} // namespace

QString Halbjahrliste(const Menge& semester)
{
    // Each part brings its own comma, so the final chop removes exactly one character: "-0,3,"
    // becomes "-0,3", and the lone "-" of an empty choice becomes the empty text.
    QString liste = semester.Enthalten(qint64(0)) ? QStringLiteral("-0,") : QStringLiteral("-");
    // Asking for 1 to 6 in turn gives the ascending order whatever the order in the set; other
    // values are left out.
    for (qint64 h = 1; h <= 6; ++h) {
        if (semester.Enthalten(h))
            liste += QString::number(h) + u',';
    }
    liste.chop(1);
    return liste;
}

QString Code(qint64 rubrik, qint64 nummer, const QString& name, const Wahl& wahl)
{
    // Text modules, check lists, Abitur-subject and FHR data build the same
    // codes as in the if-then editor's chooser.
    if (rubrik == 6 || rubrik == 7 || rubrik == 8 || rubrik == 9 || rubrik == 24)
        return Inhaltscodes::Code(rubrik, nummer, name, wahl.Einzeln);
    QString zusatz;
    switch (ZusatzVon(rubrik, nummer)) {
    case Zusatz::Halbjahr: zusatz = u'-' + QString::number(wahl.Einzeln.Semester); break;
    case Zusatz::Halbjahrliste: zusatz = Halbjahrliste(wahl.Semestermenge); break;
    case Zusatz::Keiner: break;
    }
    return u'<' + Praefix(rubrik) + name + zusatz + u'>';
}

QString Eintrag(const QString& code, Ziel ziel)
{
    if (ziel == Ziel::Text || code.size() < 3)
        return code;
    // Counts on a one-letter prefix after the "<". A code without prefix would lose the first two
    // letters of its name, so such codes belong only in a text.
    return u'<' + code.mid(3);
}
} // namespace Formularcodes

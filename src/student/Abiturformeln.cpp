/*
 * Turns a numbered formula into a whole number, either by evaluating it on a student or by reading
 * its digits as a constant, and offers additions and subtractions that stop at the 64-bit bounds.
 */
#include "student/Abiturformeln.h"

#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/Berechnung.h"
#include "rules/Zahlwerte.h"
#include "student/Schueler.h"

#include <limits>

namespace Abiturformeln
{
qint64 Auswerten(Schueler& schueler, const APOGost& apo, qint64 n)
{
    // The evaluator consumes its text; the stored formula stays as it is.
    QString formel = apo.BerechnungZeigen(n)->Formel;
    return Zahlwerte::Abgeschnitten(schueler.ErmittleZahl(formel));
}

qint64 Ganzzahl(const APOGost& apo, qint64 n)
{
    const QString text = apo.BerechnungZeigen(n)->Formel.trimmed();
    qsizetype i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negativ = text[i] == QLatin1Char('-');
        ++i;
    }
    // The digits are gathered in a double, so a very long row cannot overflow an integer before
    // the conversion. For example, "-12,5" stops at the comma and gives -12.
    double wert = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        wert = wert * 10 + (text[i].unicode() - '0');
    return Zahlwerte::Abgeschnitten(negativ ? -wert : wert);
}

qint64 Plus(qint64 a, qint64 b)
{
    qint64 summe = 0;
    // An addition can overflow only when both numbers have the same sign, so the sign of b alone
    // picks the bound.
    if (__builtin_add_overflow(a, b, &summe))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return summe;
}

qint64 Minus(qint64 a, qint64 b)
{
    qint64 differenz = 0;
    if (__builtin_sub_overflow(a, b, &differenz))
        return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return differenz;
}

const APOGost& Regelversion(const Schueler& schueler)
{
    const std::shared_ptr<APOGost> apo = schueler.AktuelleAPO();
    if (!apo)
        throw APOFehler(QStringLiteral("Für den Schüler ist keine gültige APO-Version eingestellt; "
                                       "die Abiturergebnisse können nicht berechnet werden."));
    // The local pointer ends here, so the reference stays valid only while another owner keeps the
    // version.
    return *apo;
}
} // namespace Abiturformeln

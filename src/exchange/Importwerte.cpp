/*
 * Turns the cell texts of an import into values, or into German reasons for refusing them. Each
 * reader works out an optional value and passes it with its reason to Gelesen, which decides
 * between empty, read and refused. The permitted values come from the global APODaten or from the
 * rules and grade system passed in. A grade of digits can mean points or an abbreviation:
 * Notenhinweis judges one cell, Spaltenform turns two findings and a setting into a form, and Note
 * reads a cell by that form.
 */
#include "exchange/Importwerte.h"

#include "core/Feldgrenzen.h"
#include "document/KUVRADaten.h"
#include "exchange/SchuelerImportZustand.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Markierung.h"
#include "rules/Note.h"
#include "rules/Notensystem.h"

#include <algorithm>
#include <limits>

namespace Importwerte
{
namespace
{
// An empty cell gives a result without text, value or reason, so it differs from a refused one,
// which has text and reason. The text is kept untrimmed, as it stood in the cell.
template <typename T>
Lesung<T> Gelesen(const QString& text, std::optional<T> wert, const QString& grund)
{
    Lesung<T> lesung;
    // A cell of blanks only is an empty one.
    if (Zellenbuch::Leer(text))
        return lesung;
    lesung.Text = text;
    lesung.Wert = std::move(wert);
    if (!lesung.Wert)
        lesung.Grund = grund;
    return lesung;
}

qint64 LetztesHalbjahr()
{
    // The 0 without rules makes Halbjahr refuse every number and leave the range out of its
    // reason.
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    return apo ? apo->HalbjahrMax() : 0;
}
} // namespace

std::optional<qint64> Ganzzahl(const QString& text, qint64 von, qint64 bis)
{
    // Read here character by character: the framework's conversion ends the
    // text at a NUL, so "12\0abc" would read as 12. Too long a number reads as
    // none rather than overflowing.
    const QString zahl = text.trimmed();
    qsizetype i = 0;
    const bool negativ = zahl.startsWith(QLatin1Char('-'));
    if (negativ || zahl.startsWith(QLatin1Char('+')))
        ++i;
    // A sign alone, or a text of blanks, is no number.
    if (i == zahl.size())
        return std::nullopt;
    // Checked before each multiplication: a value up to this limit times 10 plus 9 still fits. A
    // few numbers just below the type's maximum are refused as well.
    constexpr qint64 kGrenze = std::numeric_limits<qint64>::max() / 10 - 9;
    qint64 wert = 0;
    for (; i < zahl.size(); ++i) {
        const char16_t c = zahl.at(i).unicode();
        // Only the digits 0 to 9 count, so "1.5", "1 000" and "- 5" give none, while "+5" gives 5
        // and "007" gives 7.
        if (c < u'0' || c > u'9' || wert > kGrenze)
            return std::nullopt;
        wert = wert * 10 + (c - u'0');
    }
    if (negativ)
        wert = -wert;
    if (wert < von || wert > bis)
        return std::nullopt;
    return wert;
}

QString Code(const QString& text)
{
    return text.trimmed();
}

QString Fachkuerzel(const APODatei& apo, const QString& text)
{
    const QString code = Code(text);
    // FaecherMax is the last index, not a count. The first match wins and is returned in the
    // spelling of the rules; an empty text is kept from matching a subject without an
    // abbreviation.
    for (qint64 i = 0; !code.isEmpty() && i <= apo.FaecherMax(); ++i)
        if (const std::shared_ptr<Fach> fach = apo.FachZeigen(i);
            fach && fach->Kuerzel.compare(code, Qt::CaseInsensitive) == 0)
            return fach->Kuerzel;
    return {};
}

Lesung<qint64> Stunden(const QString& text)
{
    return Gelesen(text, Ganzzahl(text, 0, Feldgrenzen::Stunden),
                   QStringLiteral("keine Stundenzahl (0 bis %1 Stunden)").arg(Feldgrenzen::Stunden));
}

Lesung<qint64> Halbjahr(const QString& text)
{
    const qint64 letztes = LetztesHalbjahr();
    return Gelesen(text, letztes >= 1 ? Ganzzahl(text, 1, letztes) : std::nullopt,
                   letztes >= 1 ? QStringLiteral("kein Halbjahr (1 bis %1)").arg(letztes)
                                : QStringLiteral("kein Halbjahr"));
}

Lesung<qint64> Eintrittshalbjahr(const QString& text)
{
    std::optional<qint64> gefunden;
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    const qint64 letztes = LetztesHalbjahr();
    const QString kuerzel = Code(text);
    // The loop runs on after a match, so of half-years with the same abbreviation the last one
    // counts.
    for (qint64 n = 1; apo && n <= letztes; ++n)
        if (kuerzel.compare(apo->HalbjahrKuerzel(n), Qt::CaseInsensitive) == 0)
            gefunden = n;
    const QString spanne = apo && letztes >= 1
        ? QStringLiteral(" (%1 bis %2)").arg(apo->HalbjahrKuerzel(1), apo->HalbjahrKuerzel(letztes))
        : QString();
    return Gelesen(text, gefunden, QStringLiteral("kein Halbjahr") + spanne);
}

Lesung<qint64> Klasse(const QString& text)
{
    return Gelesen(text, Ganzzahl(text, 1, 10), QStringLiteral("keine Klasse (1 bis 10)"));
}

Lesung<qint64> Fachmarkierung(const QString& text, const APOGost& version)
{
    QList<qint64> nummern;
    // Several markings may share an ID; each is taken once, as the range test below compares the
    // span with the number of entries.
    for (const MarkierungPtr& m : version.zFachmarkierung)
        if (m && !nummern.contains(m->ID))
            nummern << m->ID;
    std::sort(nummern.begin(), nummern.end());
    std::optional<qint64> wert;
    if (!nummern.isEmpty())
        if (const std::optional<qint64> n = Ganzzahl(text, nummern.first(), nummern.last()); n && nummern.contains(*n))
            wert = n;
    // The numbers as a range where they are one ("1 bis 4"), else each.
    QString spanne;
    // For 1, 2, 3, 4 the span 4 - 1 + 1 equals the 4 entries, giving "1 bis 4"; for 1, 2, 5 it is
    // 5 against 3, so the numbers are listed.
    if (nummern.size() > 1 && nummern.last() - nummern.first() + 1 == nummern.size()) {
        spanne = QStringLiteral(" (%1 bis %2)").arg(nummern.first()).arg(nummern.last());
    } else if (!nummern.isEmpty()) {
        QStringList texte;
        for (qint64 n : nummern)
            texte << QString::number(n);
        spanne = QStringLiteral(" (%1)").arg(texte.join(QStringLiteral(", ")));
    }
    return Gelesen(text, wert, QStringLiteral("keine Nummer einer Fachmarkierung") + spanne);
}

Lesung<QString> Datum(qint64 ziel, const QString& text)
{
    const QString datum = SchuelerImportZustand::Datumswert(ziel, text);
    // An empty result of Datumswert means no date; for a blank cell Gelesen still reports an empty
    // cell, not a refusal.
    return Gelesen(text, datum.isEmpty() ? std::nullopt : std::optional<QString>(datum), QStringLiteral("kein Datum"));
}

namespace
{
bool NurZiffern(const QString& text)
{
    return !text.isEmpty() &&
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// The points of the grade system as numbers, the first grade of each
// value; none where its grades carry no points.
struct Punkt
{
    qint64 Wert;
    // The points as the system writes them, for the range in messages; "05" stays "05" while Wert
    // is 5.
    QString Text;
    QString Kuerzel;
};
QList<Punkt> Punkte(const Notensystem* system)
{
    // Grades whose points are no number from 0 to 99 are passed over. Equal values all stay in the
    // list, in the system's order, and AlsPunkte takes the first.
    QList<Punkt> punkte;
    for (qint64 i = 0; system && i <= system->NotenMax(); ++i)
        if (const NotePtr n = system->NoteZeigen(i))
            if (const std::optional<qint64> p = Ganzzahl(n->Punkte, 0, 99))
                punkte.append({*p, n->Punkte.trimmed(), n->Kuerzel});
    return punkte;
}

// The grade of a text of digits as points.
std::optional<QString> AlsPunkte(const QString& ziffern, const QList<Punkt>& punkte)
{
    // Compared as numbers, so "5" and "05" find the same grade.
    const std::optional<qint64> wert = Ganzzahl(ziffern, 0, 99);
    for (const Punkt& p : punkte)
        if (wert && p.Wert == *wert)
            return p.Kuerzel;
    return std::nullopt;
}

// The grade of a text as the system's abbreviation, as the system writes it.
std::optional<QString> AlsKuerzel(const QString& note, const Notensystem* system)
{
    if (const NotePtr n = system && !note.isEmpty() ? system->ErsteMitKuerzel(note) : nullptr)
        return n->Kuerzel;
    return std::nullopt;
}
} // namespace

// Offen means that the cell says nothing about its column. If 5 is both a point value and an
// abbreviation, "5" is Offen but "05" is Punkte; "12" known only as points is Punkte, and "2+"
// known as an abbreviation is Zeichen.
Notenform Notenhinweis(const QString& text, const Notensystem* system)
{
    const QString note = Code(text);
    if (!system || note.isEmpty() || note == QLatin1String("--"))
        return Notenform::Offen;
    const std::optional<QString> kuerzel = AlsKuerzel(note, system);
    if (!NurZiffern(note))
        return kuerzel ? Notenform::Zeichen : Notenform::Offen;
    if (!AlsPunkte(note, Punkte(system)))
        return kuerzel ? Notenform::Zeichen : Notenform::Offen;
    // A number written with a leading zero ("05") is how points are
    // written, never a grade; a number that is both says neither.
    if (note.size() > 1 && note.startsWith(QLatin1Char('0')))
        return Notenform::Punkte;
    return kuerzel ? Notenform::Offen : Notenform::Punkte;
}

bool Mehrdeutig(const QString& text, const Notensystem* system)
{
    const QString note = Code(text);
    // Offen also covers digits that are neither points nor a grade, hence the test for both below.
    // If both readings lead to the same grade, nothing is ambiguous.
    if (!NurZiffern(note) || Notenhinweis(note, system) != Notenform::Offen)
        return false;
    const std::optional<QString> punkte = AlsPunkte(note, Punkte(system));
    const std::optional<QString> kuerzel = AlsKuerzel(note, system);
    return punkte && kuerzel && *punkte != *kuerzel;
}

Notenform Spaltenform(bool punkte, bool zeichen, bool punkteEinstellung)
{
    if (punkte && zeichen)
        return Notenform::Beides;
    if (punkte)
        return Notenform::Punkte;
    if (zeichen)
        return Notenform::Zeichen;
    // The setting decides only when neither form was found.
    return punkteEinstellung ? Notenform::Punkte : Notenform::Zeichen;
}

Lesung<QString> Note(const QString& text, const Notensystem* system, qint64 halbjahr, Notenform form)
{
    const QString wessen = halbjahr == 0 ? QStringLiteral("der Sekundarstufe I") : QStringLiteral("dieses Halbjahres");
    const QString note = Code(text);
    // "--" is how the lists and exports write a course without a grade: it
    // says no grade.
    if (note == QLatin1String("--")) {
        // The result has no value but does carry a reason; Ohne tells it apart from a refused
        // text.
        Lesung<QString> lesung = Gelesen<QString>(text, std::nullopt, QStringLiteral("keine Note"));
        lesung.Ohne = true;
        return lesung;
    }
    // Points count only from half-year 1. For 0, Sekundarstufe I, the list stays empty, so digits
    // are read as abbreviations whatever the form.
    const QList<Punkt> punkte = halbjahr >= 1 ? Punkte(system) : QList<Punkt>();
    QString punktspanne;
    if (!punkte.isEmpty()) {
        // The grades need not be ordered by points, so the smallest and largest are searched for.
        const auto [min, max] = std::minmax_element(punkte.cbegin(), punkte.cend(),
                                                    [](const Punkt& a, const Punkt& b) { return a.Wert < b.Wert; });
        punktspanne = QStringLiteral("%1 bis %2 Punkte").arg(min->Text, max->Text);
    }
    if (NurZiffern(note) && !punkte.isEmpty()) {
        // In a column of both forms a number that is both says neither.
        if (form == Notenform::Beides && Mehrdeutig(note, system))
            return Gelesen<QString>(text, std::nullopt,
                                    QStringLiteral("als Punktzahl wie als Note zu lesen, und die Spalte hat "
                                                   "Punkte und Noten"));
        // Digits read as points get no second try as an abbreviation: a number outside the points
        // is refused here. Only the form Zeichen goes on to the abbreviations.
        if (form != Notenform::Zeichen)
            return Gelesen(text, AlsPunkte(note, punkte),
                           QStringLiteral("keine Punktzahl %1 (%2)").arg(wessen, punktspanne));
    }
    // A grade by its abbreviation, stored as the grade system writes it.
    QString spanne;
    // NotenMax is the last index, so 0 already means one grade. The points are named only where
    // the form accepts them, as in " (1 bis 6 oder 0 bis 15 Punkte)".
    if (system && system->NotenMax() >= 0)
        spanne = QStringLiteral(" (%1 bis %2%3)")
                     .arg(system->NotenKuerzel(0), system->NotenKuerzel(system->NotenMax()),
                          punktspanne.isEmpty() || form == Notenform::Zeichen ? QString()
                                                                              : QStringLiteral(" oder ") + punktspanne);
    return Gelesen(text, AlsKuerzel(note, system), QStringLiteral("keine Note %1").arg(wessen) + spanne);
}

QString Zitat(const QString& text)
{
    constexpr qsizetype kZeichen = 40;
    if (text.size() <= kZeichen)
        return text;
    // If the 40th unit is the first half of a surrogate pair, the cut moves to 39, so that no half
    // character is left.
    const qsizetype n = text.at(kZeichen - 1).isHighSurrogate() ? kZeichen - 1 : kZeichen;
    return text.left(n) + QChar(u'…');
}

QString Abgelehnt(const QString& feld, const QString& text, const QString& zusatz, const QString& grund,
                  const QString& mitsamt)
{
    // One arg call fills all the places at once, so a "%1" inside the cell text stays text. Feld
    // "Note", text "7x" and Grund "keine Note" give: Note »7x« ist keine Note und wurde nicht
    // übernommen.
    return QStringLiteral("%1 »%2«%3 ist %4 und wurde %5nicht übernommen")
        .arg(feld, Zitat(text), zusatz.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(zusatz), grund,
             mitsamt.isEmpty() ? QString() : mitsamt + QLatin1Char(' '));
}
} // namespace Importwerte

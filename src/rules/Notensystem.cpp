/*
 * Translates between the abbreviation, name, points text and value of a grade by searching one
 * ordered list read from the rule file. Lookups by abbreviation share ErsteMitKuerzel, so a
 * duplicate abbreviation gives name, points and value of the same grade. The two refusal texts are
 * worked out from the same list, so the range they show follows the rule data.
 */
#include "rules/Notensystem.h"

#include "core/Datenstrom.h"
#include "rules/APOListen.h"

#include <algorithm>

namespace
{
// The value of a grade that the system does not know: far below every real
// value, so that sums with it miss every limit.
constexpr qint64 UnbekannterWert = -100;

// Letter case is folded one UTF-16 unit for one, so texts of different
// lengths never compare equal; the length test spares most comparisons.
bool Gleich(const QString& a, const QString& b)
{
    return a.size() == b.size() && QString::compare(a, b, Qt::CaseInsensitive) == 0;
}
} // namespace

Notensystem::Notensystem(Datenstrom& strom)
{
    ID = strom.LeseInt16();
    Bezeichnung = strom.LesePString();
    APOListen::Lesen(
        strom, Note::MindestBytes, [](Datenstrom& s) { return std::make_shared<Note>(s); },
        [this](const NotePtr& note) { zNote.push_back(note); });
}

bool Notensystem::Speichern(Datenstrom& strom) const
{
    return strom.SchreibeInt16(ID) && strom.SchreibePString(Bezeichnung) && APOListen::Schreiben(strom, zNote);
}

qint64 Notensystem::NotenMax() const
{
    // The cast comes before the subtraction because size() is unsigned; an empty list gives -1,
    // and loops up to NotenMax then do not run.
    return static_cast<qint64>(zNote.size()) - 1;
}

NotePtr Notensystem::NoteZeigen(qint64 i) const
{
    if (i < 0 || i > NotenMax())
        return nullptr;
    return zNote[static_cast<size_t>(i)];
}

QString Notensystem::NotenKuerzel(qint64 i) const
{
    const NotePtr note = NoteZeigen(i);
    return note ? note->Kuerzel : QString();
}

NotePtr Notensystem::ErsteMitKuerzel(const QString& k) const
{
    for (const NotePtr& note : zNote)
        if (Gleich(note->Kuerzel, k))
            return note;
    return nullptr;
}

QString Notensystem::KuerzelToName(const QString& k) const
{
    // Answered before the search, so that a grade stored with an empty abbreviation cannot match a
    // missing entry.
    if (k.isEmpty())
        return QStringLiteral("--");
    const NotePtr note = ErsteMitKuerzel(k);
    return note ? note->Bezeichnung : QStringLiteral("--");
}

qint64 Notensystem::NameToWert(const QString& n) const
{
    for (const NotePtr& note : zNote)
        if (Gleich(note->Bezeichnung, n))
            return note->AlsWert;
    return UnbekannterWert;
}

QString Notensystem::KuerzelToPunkte(const QString& k) const
{
    // No grade entered and an unknown grade stay distinct here: the first gives "--", the second
    // the empty text.
    if (k.isEmpty())
        return QStringLiteral("--");
    const NotePtr note = ErsteMitKuerzel(k);
    return note ? note->Punkte : QString();
}

qint64 Notensystem::KuerzelToWert(const QString& k) const
{
    const NotePtr note = ErsteMitKuerzel(k);
    return note ? note->AlsWert : UnbekannterWert;
}

qint64 Notensystem::KuerzelToWertUeberNull(const QString& k) const
{
    // Raises the -100 of an unknown grade, and any negative value in the list, to 0, so that it
    // cannot pull a sum down.
    return std::max<qint64>(0, KuerzelToWert(k));
}

bool Notensystem::NoteOK(const QString& k) const
{
    return k.isEmpty() || ErsteMitKuerzel(k) != nullptr;
}

QString Notensystem::PunkteToNote(const QString& p) const
{
    // "--" is what KuerzelToPunkte returns for an empty abbreviation, so that text leads back to
    // the empty abbreviation.
    if (p.isEmpty() || p == QLatin1String("--"))
        return QString();
    // Points below ten are written with a leading zero in some grade systems
    // ("05"), while imports and entries may give them without it.
    const QString mitNull = QLatin1Char('0') + p;
    // Both spellings are tried on one grade before the next, so list order decides and not the
    // exact spelling: if "05" stands before "5", the text "5" finds the grade with "05".
    for (const NotePtr& note : zNote)
        if (Gleich(note->Punkte, p) || Gleich(note->Punkte, mitNull))
            return note->Kuerzel;
    return QStringLiteral(" ");
}

QString Notensystem::WertToKuerzel(qint64 v) const
{
    // Among grades of equal value the last one in the list is the one meant.
    for (qint64 i = NotenMax(); i >= 0; --i)
        if (zNote[static_cast<size_t>(i)]->AlsWert == v)
            return zNote[static_cast<size_t>(i)]->Kuerzel;
    return QString();
}

QString Notensystem::Ablehnungsgrund(bool punkte, const QString& text, const QString& wessen) const
{
    if (punkte) {
        // -1 stands for "no number found yet". The texts von and bis are kept beside the numbers
        // so that the message shows the grade system's own spelling, "00" and not "0".
        qint64 tiefste = -1;
        qint64 hoechste = -1;
        QString von;
        QString bis;
        for (qint64 i = 0; i <= NotenMax(); ++i) {
            const NotePtr n = NoteZeigen(i);
            bool zahl = false;
            const qint64 p = n ? n->Punkte.toLongLong(&zahl) : 0;
            // Points texts that are not whole numbers take no part in the range.
            if (!zahl)
                continue;
            if (tiefste < 0 || p < tiefste) {
                tiefste = p;
                von = n->Punkte;
            }
            if (p > hoechste) {
                hoechste = p;
                bis = n->Punkte;
            }
        }
        // Without a usable points text the message falls through to the grade range below. The
        // arguments go in through one arg call, so a typed "%2" is shown as it stands and not
        // replaced.
        if (tiefste >= 0)
            return QStringLiteral("„%1“ ist keine Punktzahl %2 (%3 bis %4 Punkte).").arg(text, wessen, von, bis);
    }
    // This range runs from the first to the last list position; the values of the grades are not
    // compared.
    if (NotenMax() >= 0)
        return QStringLiteral("„%1“ ist keine Note %2 (%3 bis %4).")
            .arg(text, wessen, NotenKuerzel(0), NotenKuerzel(NotenMax()));
    return QStringLiteral("„%1“ ist keine Note %2.").arg(text, wessen);
}

QString Notensystem::WertAblehnungsgrund(const QString& text, const QString& wessen) const
{
    qint64 tiefste = -1;
    qint64 hoechste = -1;
    for (const NotePtr& n : zNote) {
        // Negative values are left out, which frees -1 to mean "none yet". Values 15, -1 and 3
        // give the range 3 to 15.
        if (!n || n->AlsWert < 0)
            continue;
        tiefste = tiefste < 0 ? n->AlsWert : std::min(tiefste, n->AlsWert);
        hoechste = std::max(hoechste, n->AlsWert);
    }
    // With no value of 0 or more there is no range to name, so the wording for grades is used.
    if (tiefste < 0)
        return Ablehnungsgrund(false, text, wessen);
    return QStringLiteral("„%1“ ist keine Punktzahl %2 (%3 bis %4 Punkte).")
        .arg(text, wessen, QString::number(tiefste), QString::number(hoechste));
}

// The replacers of the FHR figures, check results, text modules and global
// text modules.

#include "placeholders/FormularBausteine.h"

#include "core/Pruefsemaphore.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefungen.h"
#include "student/FHRStatistik.h"
#include "student/Schueler.h"

#include <exception>

namespace
{
// LKEinfach and LK read the same stored points and differ only in the factor 2. Keiner is the
// answer for a name outside the table and leads to an empty text.
enum class FHRWert { LKEinfach, LK, GK, Summe, Note, WortNote, WortZehntel, Keiner };

FHRWert FHRName(const QString& name)
{
    struct Eintrag
    {
        const char* name;
        FHRWert wert;
    };
    static const Eintrag namen[] = {
        {"FHRLKSumme(einfach)", FHRWert::LKEinfach},
        {"FHRLKSumme", FHRWert::LK},
        {"FHRGKSumme", FHRWert::GK},
        {"FHRSumme", FHRWert::Summe},
        {"FHRNote", FHRWert::Note},
        {"FHRWortNote", FHRWert::WortNote},
        {"FHRWortZehntel", FHRWert::WortZehntel},
    };
    // The whole name has to match, so "FHRLKSumme" is not mistaken for "FHRLKSumme(einfach)" and
    // the order of the rows has no effect.
    for (const Eintrag& e : namen)
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0)
            return e.wert;
    return FHRWert::Keiner;
}
} // namespace

namespace FormularBausteine
{
// The part before the first "-" names the figure and the last character the half-year:
// "FHRSumme-5" gives Summe with index 2. An unknown name, an unusable half-year or a null student
// gives an empty text.
QString ErsetzeFHRBaustein(const QString& rumpf, Schueler* schueler)
{
    // The empty text has to be turned away here because back() needs at least one character.
    if (!schueler || rumpf.isEmpty())
        return QString();
    // Only the last character chooses: "4,5" shows the points of 5.
    const QChar ziffer = rumpf.back();
    // The digits 4, 5 and 6 become the indices 1, 2 and 3. A character that is no digit counts as
    // 0 and ends at -3, which the range test below rejects.
    const qint64 e = (ziffer.isDigit() ? ziffer.digitValue() : 0) - 3;
    const qsizetype strich = rumpf.indexOf(QLatin1Char('-'));
    const FHRWert wert = FHRName(strich < 0 ? rumpf : rumpf.left(strich));
    if (e < 1 || e > 3 || wert == FHRWert::Keiner)
        return QString();
    try {
        const FHRStatistik fhr(*schueler);
        switch (wert) {
        case FHRWert::LKEinfach: return QString::number(fhr.FHRLKPunkte[e]);
        // The weighted sum: 40 stored points show as 80 here and as 40 under
        // "FHRLKSumme(einfach)".
        case FHRWert::LK: return QString::number(2 * fhr.FHRLKPunkte[e]);
        case FHRWert::GK: return QString::number(fhr.FHRGKPunkte[e]);
        case FHRWert::Summe: return QString::number(fhr.EndSumme[e]);
        case FHRWert::Note: return fhr.EndNote[e];
        case FHRWert::WortNote: return APODatei::WortNote(fhr.EndNote[e]);
        case FHRWert::WortZehntel: return APODatei::WortZehntel(fhr.EndNote[e]);
        case FHRWert::Keiner: break;
        }
    } catch (const std::exception&) {
        // A student without regulation version, or a version without the FHR
        // formulas, has no FHR figures: the form shows nothing there.
    }
    return QString();
}

// Finds the list by its name, runs it alone for this student and returns its messages, one per
// line. An unknown list gives the same empty text as a run without messages.
QString ErsetzePruefBaustein(const QString& name, Schueler* schueler, bool mitWarnungen)
{
    if (!schueler)
        return QString();
    // The shared pointer is held to the end of the function because the run below works on *apo.
    const std::shared_ptr<APOGost> apo = schueler->AktuelleAPO();
    const qint64 id = apo ? apo->PruefIDZeigenByBezeichnung(name) : 0;
    if (id == 0)
        return QString();
    QString ergebnis;
    try {
        Menge listen;
        listen.Einfuegen(id);
        const Pruefliste lauf(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, listen, *apo);
        {
            // The check runs of the check windows take the same slot per
            // student; this run waits for its turn.
            QSemaphore& semaphore = Pruefsemaphore();
            semaphore.acquire();
            // The inner block ends the lifetime of the slot before the messages are read.
            const Pruefslot slot(semaphore);
            schueler->Pruefen(lauf, false);
        }
        const MengePtr fehler = schueler->Fehlermenge(id);
        // Elements count from 1, and a null set skips the loop.
        for (qint64 i = 1; fehler && i <= fehler->Anzahl(); ++i) {
            const QString text = schueler->FehlerText(fehler->Element(i).toLongLong());
            if (text.isEmpty() || (!mitWarnungen && Pruefungen::IstWarnung(text)))
                continue;
            // The first two characters are cut only now, since the warning test above needs the
            // full text. The last message ends with a line break too.
            ergebnis += text.mid(2) + QLatin1Char('\n');
        }
    } catch (const std::exception&) {
        // Damaged rule data: the check list cannot run, so it reports nothing.
        return QString();
    }
    return ergebnis;
}

// The student's own wording wins over the basic text of the same module.
QString ErsetzeTextBaustein(const QString& name, const Schueler* schueler)
{
    const auto& module = KUVRADaten::Basistexte;
    if (!schueler || !module)
        return QString();
    const qint64 i = module->ZeigeIndexZurBezeichnung(name);
    if (i < 0)
        return QString();
    // The index found in the basic texts also picks the student's module, so both lists must keep
    // the same order.
    const auto eigen = schueler->TextBausteine ? schueler->TextBausteine->ZeigeBaustein(i) : nullptr;
    // Vorhanden decides, not the text: an own module that is present but empty yields an empty
    // text, not the basic one.
    if (eigen && eigen->Vorhanden)
        return eigen->derText;
    return module->ZeigeBaustein(i)->TextValue;
}

QString ErsetzeGlobalBaustein(const QString& name)
{
    const auto& module = KUVRADaten::Globaltexte;
    // Missing global texts are treated like an unknown name: both give -1 and so an empty text.
    const qint64 i = module ? module->ZeigeIndexZurBezeichnung(name) : -1;
    return i < 0 ? QString() : module->ZeigeBaustein(i)->TextValue;
}
} // namespace FormularBausteine

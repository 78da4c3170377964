// Part of Schueler: the if-then modules on the course path, evaluated for one
// subject row of a form table.

#include "student/Schueler.h"

#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOHalter.h"
#include "rules/Darstellung.h"
#include "rules/Markierung.h"
#include "rules/Notensystem.h"
#include "settings/WennDannDaten.h"
#include "student/Dokumentzugang.h"
#include "student/FachDaten.h"
#include "student/WennDannVergleich.h"

namespace
{
// Case is ignored, so a rule's field name matches however its letters are capitalised.
bool Gleich(const QString& a, const char* b)
{
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// The names of the markings of the set, each followed by a comma; a number
// the rule file does not know adds nothing.
QString Markierungsnamen(const Menge* markierungen)
{
    QString text;
    const auto& apo = APOHalter::APODaten;
    // No set, as for a course not taken, and no rule data both end in the empty text.
    if (!markierungen || !apo)
        return text;
    // The elements of the set are counted from 1, so the last index is Anzahl() itself.
    for (qint64 i = 1; i <= markierungen->Anzahl(); ++i) {
        bool ok = false;
        const qint64 id = markierungen->Element(i).toLongLong(&ok);
        // An element that does not parse as a number gives a null marking and is skipped like an
        // unknown one.
        const std::shared_ptr<Markierung> m = ok ? apo->AlleMarkierungSuchen(id) : nullptr;
        if (m)
            text += m->Bezeichnung + QLatin1Char(',');
    }
    return text;
}

// The value of a course field for the course of half-year h; the empty text
// for a course not taken, and where the rule file gives no value.
QString Kurswert(const QString& feld, const Kurs& kurs, qint64 h, const Darstellung* stil)
{
    const auto& apo = APOHalter::APODaten;
    // An APOFehler thrown while a grade is converted becomes the empty text here, so one unusable
    // grade does not abort the evaluation of the remaining conditions.
    try {
        if (Gleich(feld, "Note")) {
            const std::shared_ptr<Notensystem> system = apo ? apo->NotensystemVonHalbjahr(h) : nullptr;
            return system ? system->KuerzelToName(kurs.Note) : QString();
        }
        if (Gleich(feld, "Note(kurz)"))
            return kurs.Note;
        if (Gleich(feld, "Punkte"))
            return kurs.Punkte(h);
        if (Gleich(feld, "Punkte(kurz)"))
            return QString::number(kurs.Wert(h));
    } catch (const APOFehler&) {
        return QString();
    }
    if (Gleich(feld, "Fehlstd"))
        return QString::number(kurs.Fehl);
    if (Gleich(feld, "Fehlstd(unent)"))
        return QString::number(kurs.UnentFehl);
    if (Gleich(feld, "Hinweis"))
        return kurs.ZusatzInfo;
    if (Gleich(feld, "Kurszeichen"))
        return stil ? stil->Zeichen : QString();
    return QString();
}
} // namespace

// Finds the module by name and tests its conditions in their stored order; the first one met
// supplies the text, so reordering conditions can change the result. The empty text comes back for
// an unknown module as well as for one where nothing applies and no else text is set.
QString Schueler::ErsetzeWennBaustein(const QString& name, const FachDaten& fach, const Darstellung* stil) const
{
    const std::shared_ptr<WennDannDaten> module = Dokumentzugang::Dokument().WDBausteine();
    const WennDannBausteinPtr baustein = module ? module->ZeigeBausteinZurBezeichnung(name) : nullptr;
    if (!baustein)
        return QString();
    // A module of another content type skips the conditions and goes straight to its else text.
    if (Gleich(baustein->InhaltTyp, "LAUFBAHN")) {
        for (const WennDannBedingungPtr& bedingung : baustein->WDBedingungen) {
            if (!bedingung)
                continue;
            const QString& inhalt = bedingung->Inhalt;
            // The first and last characters are dropped whatever they are: "[Note-3]" gives
            // "Note-3". Content shorter than two characters gives an empty field name.
            const QString rumpf = inhalt.size() < 2 ? QString() : inhalt.mid(1, inhalt.size() - 2);
            const qsizetype strich = rumpf.indexOf(QLatin1Char('-'));
            // Removes the hyphen and a one-digit half-year, so "Note-3" gives "Note". The minimum
            // keeps the count within the text when it is a lone hyphen.
            const QString feld = strich < 0 ? rumpf : rumpf.chopped(std::min<qsizetype>(2, rumpf.size()));
            // A course field names its half-year after the hyphen; 0 is the
            // current one.
            qint64 h = -1;
            if (strich >= 0) {
                const QString nach = rumpf.mid(strich + 1);
                qsizetype n = 0;
                // Reads at most four leading digits, so the number cannot overflow. Without a
                // digit the conversion gives 0, which selects the current half-year just as a
                // written 0 does.
                while (n < nach.size() && n < 4 && nach.at(n).isDigit())
                    ++n;
                h = nach.left(n).toLongLong();
                if (h == 0)
                    h = Dokumentzugang::Dokument().AktuellesHalbjahr();
            }
            // Without a hyphen h is still -1 and no course is looked up, so a course field then
            // compares as empty text.
            const KursPtr kurs = h > 0 ? fach.KursZeigen(h) : nullptr;
            const bool vorhanden = kurs && kurs->vorhanden;

            bool erfuellt = false;
            if (Gleich(feld, "Facheigenschaft") || Gleich(feld, "Kurseigenschaft")) {
                const Menge* markierungen =
                    Gleich(feld, "Facheigenschaft") ? fach.Fachmarkierung.get() : (vorhanden ? kurs->Markierung.get() : nullptr);
                // For the two property fields the marking is taken from Vergleicher, which is
                // passed as the value to look for; the operator is fixed and Wert is not read.
                erfuellt = WennDannVergleich::Vergleiche(Markierungsnamen(markierungen), QStringLiteral("enthält"),
                                                         bedingung->Vergleicher);
            } else {
                QString wert;
                const auto& apo = APOHalter::APODaten;
                if (Gleich(feld, "Fach"))
                    wert = apo ? apo->FachNameVonKuerzel(fach.Fachkuerzel) : QString();
                else if (Gleich(feld, "Fach(kurz)"))
                    wert = fach.Fachkuerzel;
                else if (Gleich(feld, "Fachzeichen"))
                    wert = stil ? stil->Zeichen : QString();
                else if (vorhanden)
                    wert = Kurswert(feld, *kurs, h, stil);
                // The comparison also runs when wert stayed empty, for a course not taken or an
                // unknown field name, so the operator decides whether such a condition is met.
                erfuellt = WennDannVergleich::Vergleiche(wert, bedingung->Vergleicher, bedingung->Wert);
            }
            if (erfuellt)
                return bedingung->DannString;
        }
    }
    return baustein->bSonst ? baustein->SonstString : QString();
}

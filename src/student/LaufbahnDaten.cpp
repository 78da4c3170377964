#include "student/LaufbahnDaten.h"

#include "blocking/Kursgruppe.h"
#include "core/Datenstrom.h"
#include "core/Menge.h"
#include "rules/APODatei.h"
#include "rules/APOHalter.h"
#include "rules/Fach.h"
#include "student/Kurs.h"
#include "student/Markierungsbedingung.h"

#include <QStringList>

#include <algorithm>

namespace
{
bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The fewest bytes of a stored subject row: empty abbreviation, one-byte set
// length (version 1), Int16 course count.
constexpr qint64 FachMindestBytes = 4;
} // namespace

LaufbahnDaten::LaufbahnDaten(Datenstrom& strom, qint64 version)
{
    const qint64 letzter = strom.LeseLetzterIndex(FachMindestBytes);
    for (qint64 j = 0; j <= letzter && strom.Ok(); ++j)
        FachdatenAnfuegen(std::make_shared<FachDaten>(strom, version));
}

void LaufbahnDaten::Speichern(Datenstrom& strom) const
{
    strom.SchreibeLetzterIndex(zFachdaten.size());
    for (const FachDatenPtr& fach : zFachdaten)
        fach->Speichern(strom);
}

std::shared_ptr<LaufbahnDaten> LaufbahnDaten::Clone() const
{
    auto kopie = std::make_shared<LaufbahnDaten>();
    for (const FachDatenPtr& fach : zFachdaten)
        kopie->FachdatenAnfuegen(fach->Clone());
    return kopie;
}

void LaufbahnDaten::FachdatenEinfuegen(const FachDatenPtr& fach)
{
    if (!fach)
        return;
    const qint64 n = zFachdaten.size();
    if (n == 0) {
        zFachdaten.append(fach);
        return;
    }
    // Walk the rule file's subjects and the course path side by side: i passes
    // every existing subject met in rule-file order, until the walk meets the
    // new subject's abbreviation or has passed all existing subjects.
    const APODateiPtr& apo = APOHalter::APODaten;
    const qint64 faecherMax = apo ? apo->FaecherMax() : -1;
    qint64 i = 0;
    bool gefunden = false;
    for (qint64 k = 0; k <= faecherMax; ++k) {
        const QString kuerzel = apo->FachZeigen(k)->Kuerzel;
        if (Gleich(kuerzel, zFachdaten.at(i)->Fachkuerzel))
            ++i;
        if (Gleich(kuerzel, fach->Fachkuerzel) || i == n) {
            gefunden = true;
            break;
        }
    }
    // The walk ran past the rule file's last subject (an abbreviation the
    // rule file does not list, in a course path out of rule-file order): the
    // subject goes to the end.
    zFachdaten.insert(gefunden ? i : n, fach);
}

void LaufbahnDaten::FachdatenAnfuegen(const FachDatenPtr& fach)
{
    if (fach)
        zFachdaten.append(fach);
}

void LaufbahnDaten::FachdatenErsetzen(const FachDatenPtr& fach, qint64 index)
{
    if (fach && index >= 0 && index < zFachdaten.size())
        zFachdaten[index] = fach;
}

void LaufbahnDaten::FachdatenLoeschen(qint64 index)
{
    if (index >= 0 && index < zFachdaten.size())
        zFachdaten.removeAt(index);
}

FachDatenPtr LaufbahnDaten::FachdatenZeigen(qint64 index) const
{
    if (index < 0 || index >= zFachdaten.size())
        return nullptr;
    return zFachdaten.at(index);
}

FachDatenPtr LaufbahnDaten::FindeFachdaten(const QString& kuerzel) const
{
    for (const FachDatenPtr& fach : zFachdaten) {
        if (Gleich(fach->Fachkuerzel, kuerzel))
            return fach;
    }
    return nullptr;
}

bool LaufbahnDaten::FachSchonGewaehlt(const QString& kuerzel) const
{
    return FindeFachdaten(kuerzel) != nullptr;
}

FachDatenPtr LaufbahnDaten::FindeMarkiertesFach(qint64 markierung) const
{
    for (const FachDatenPtr& fach : zFachdaten) {
        if (fach->Fachmarkierung->Enthalten(markierung))
            return fach;
    }
    return nullptr;
}

QList<std::pair<FachDatenPtr, FachDatenPtr>> LaufbahnDaten::AbiturfachAllein(const FachDaten& traeger,
                                                                              qint64 markierung, const APOGost& apo)
{
    QList<std::pair<FachDatenPtr, FachDatenPtr>> abgegeben;
    if (markierung < 1 || markierung > 4 || !traeger.Fachmarkierung->Enthalten(markierung))
        return abgegeben;
    for (const FachDatenPtr& fach : zFachdaten) {
        if (fach.get() == &traeger || !fach->Fachmarkierung->Enthalten(markierung))
            continue;
        abgegeben.append({fach, fach->Clone()});
        fach->FachmarkierungLoeschen(markierung, apo);
    }
    return abgegeben;
}

qint64 LaufbahnDaten::FachAnzahl(const Menge& kuerzel) const
{
    qint64 anzahl = 0;
    for (const FachDatenPtr& fach : zFachdaten) {
        if (kuerzel.Enthalten(fach->Fachkuerzel))
            ++anzahl;
    }
    return anzahl;
}

qint64 LaufbahnDaten::NoteAendern(const QString& kuerzel, qint64 h, const QString& note)
{
    for (qint64 i = 0; i < zFachdaten.size(); ++i) {
        const FachDatenPtr& fach = zFachdaten.at(i);
        if (!Gleich(fach->Fachkuerzel, kuerzel))
            continue;
        const KursPtr kurs = fach->KursZeigen(h);
        if (!kurs)
            continue;
        if (kurs->vorhanden)
            kurs->Note = note;
        return i;
    }
    return -1;
}

qint64 LaufbahnDaten::Fehlstunden(qint64 h) const
{
    qint64 summe = 0;
    for (const FachDatenPtr& fach : zFachdaten) {
        const KursPtr kurs = fach->KursZeigen(h);
        if (kurs && kurs->vorhanden)
            summe += kurs->Fehl;
    }
    return summe;
}

qint64 LaufbahnDaten::FehlstundenUnent(qint64 h) const
{
    qint64 summe = 0;
    for (const FachDatenPtr& fach : zFachdaten) {
        const KursPtr kurs = fach->KursZeigen(h);
        if (kurs && kurs->vorhanden)
            summe += kurs->UnentFehl;
    }
    return summe;
}

bool LaufbahnDaten::InFachKursenEnthalten(const Kursgruppe& gruppe, qint64 h) const
{
    const FachDatenPtr fach = FindeFachdaten(gruppe.Fach);
    if (!fach || !fach->KursVorhanden(h))
        return false;
    return Markierungsbedingung::Erfuellt(gruppe.MarkAuswahl, *fach->KursZeigen(h)->Markierung, true);
}

void LaufbahnDaten::MBasisZusatzdatenGeaendert()
{
    for (const FachDatenPtr& fach : zFachdaten)
        fach->MBasisZusatzdatenGeaendert();
}

namespace
{
// A course the student takes and has a grade in.
bool Benotet(const FachDaten& fach, qint64 h)
{
    const KursPtr kurs = fach.KursZeigen(h);
    return kurs && kurs->vorhanden && !kurs->Note.isEmpty();
}
} // namespace

void LaufbahnDaten::BenoteteKurseUebernehmen(const LaufbahnDaten& alt)
{
    for (const FachDatenPtr& altesFach : alt.zFachdaten) {
        const FachDatenPtr fach = altesFach ? FindeFachdaten(altesFach->Fachkuerzel) : nullptr;
        if (!fach)
            continue;
        for (qint64 h = 1; h <= std::min(fach->HalbjahrMax(), altesFach->HalbjahrMax()); ++h) {
            if (Benotet(*altesFach, h) && fach->KursVorhanden(h))
                fach->KursEintragen(h, altesFach->KursZeigen(h)->Clone());
        }
    }
}

QStringList LaufbahnDaten::BenoteteKurseOhne(const LaufbahnDaten& neu) const
{
    QStringList verloren;
    const APODateiPtr& apo = APOHalter::APODaten;
    for (const FachDatenPtr& fach : zFachdaten) {
        if (!fach)
            continue;
        const FachDatenPtr neuesFach = neu.FindeFachdaten(fach->Fachkuerzel);
        QStringList halbjahre;
        for (qint64 h = 1; h <= fach->HalbjahrMax(); ++h) {
            if (Benotet(*fach, h) && !(neuesFach && neuesFach->KursVorhanden(h)))
                halbjahre << (apo ? apo->HalbjahrKuerzel(h) : QString::number(h));
        }
        if (!halbjahre.isEmpty())
            verloren << fach->Fachkuerzel + QStringLiteral(" (") + halbjahre.join(QStringLiteral(", ")) +
                    QLatin1Char(')');
    }
    return verloren;
}

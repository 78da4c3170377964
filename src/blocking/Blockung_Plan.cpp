// The timetable plan versions of a blocking and a student's timetable from
// its courses.

#include "blocking/Blockung.h"

#include "blocking/Blockmengen.h"
#include "blocking/Blockungen.h"

#include <QStringList>

namespace
{
// Calls f(gruppe, nummer, kurs) for every course of the blocking in course
// order: part-blockings, their groups, their courses from 1.
template <typename F>
void JederKurs(const Blockung& blockung, F f)
{
    // The callback gets a reference to the stored course, so it can change the course's plan even
    // though the blocking is passed as const. The two plan version methods below rely on this.
    for (qint64 p = 0; p <= blockung.TeilBlockungMax(); ++p) {
        const TeilblockungPtr teil = blockung.TeilBlockungZeigen(p);
        for (qint64 j = 0; j <= teil->KursgruppenMax(); ++j) {
            const KursgruppePtr gruppe = teil->KursgruppeZeigen(j);
            for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
                f(*gruppe, k, *gruppe->ZeigeKurs(k));
        }
    }
}
} // namespace

qint64 Blockung::PlanVersion(qint64 kalenderwoche) const
{
    if (PlanVersionen != 2)
        return 1;
    const bool gerade = kalenderwoche % 2 == 0;
    // Comparing the two flags covers both assignments: with Plan1GeradeWochen true, week 12 gives
    // 1 and week 13 gives 2; with false it is the reverse.
    return gerade == Plan1GeradeWochen ? 1 : 2;
}

void Blockung::ErzeugeNeuePlanVersion(qint64 version)
{
    // Works solely as the step from one version to two; other calls change nothing.
    if (PlanVersionen != 1 || version != 1)
        return;
    PlanVersionen += 1;
    Plan1GeradeWochen = true;
    const qint64 neu = PlanVersionen;
    JederKurs(*this, [version, neu](const Kursgruppe&, qint64, KursDaten& kurs) {
        // The copies are gathered apart and added after the loop, so the plan does not grow while
        // it is being read.
        Stundenplan kopien;
        for (qint64 i = 1; i <= kurs.Plan->Anzahl(); ++i) {
            StundenplanDaten daten = kurs.Plan->ZeigePlandaten(i);
            if (daten.Version != version)
                continue;
            daten.Version = neu;
            kopien.Eintragen(daten);
        }
        kurs.Plan->MengeEinfuegen(kopien);
    });
}

void Blockung::LoeschePlanVersion(qint64 version)
{
    // The last remaining version cannot be deleted, and a number outside the existing ones is
    // ignored.
    if (PlanVersionen < 2 || version < 1 || version > PlanVersionen)
        return;
    PlanVersionen -= 1;
    JederKurs(*this, [version](const Kursgruppe&, qint64, KursDaten& kurs) { kurs.Plan->VersionLoeschen(version); });
}

StundenplanPtr Blockung::LieferePlan(qint64 schueler) const
{
    auto plan = std::make_shared<Stundenplan>();
    JederKurs(*this, [&plan, schueler](const Kursgruppe& gruppe, qint64 nummer, const KursDaten& kurs) {
        if (!kurs.Schueler->Enthalten(schueler))
            return;
        for (qint64 i = 1; i <= kurs.Plan->Anzahl(); ++i) {
            // A copy is labelled, so the course's own plan keeps its KursInfo. The label reads "M
            // GK 2 (R12)", or "M GK 2" without a room. Entries of all plan versions are taken
            // over.
            StundenplanDaten daten = kurs.Plan->ZeigePlandaten(i);
            daten.KursInfo =
                gruppe.Fach + QLatin1Char(' ') + gruppe.KursArt + QLatin1Char(' ') + QString::number(nummer);
            if (!daten.Raum.isEmpty())
                daten.KursInfo += QStringLiteral(" (") + daten.Raum + QLatin1Char(')');
            plan->Eintragen(daten);
        }
    });
    return plan;
}

QString Blockungen::PlanChecken(const QString& text)
{
    Menge menge;
    menge.Setzen(Menge::Normalisiert(text));
    QStringList behalten;
    for (const QString& element : Blockmengen::Elemente(menge)) {
        // Exactly two asterisks, thus three fields, mark a plan entry: 1*2*3 stays, while 1*2 and
        // 1*2*3*4 are dropped.
        if (element.count(QLatin1Char('*')) == 2)
            behalten.append(element);
    }
    menge.Setzen(Menge::Normalisiert(behalten.join(QLatin1Char(','))));
    return menge.Ausgeben();
}

// The student window's answers to the messages that concern the courses,
// absences and languages tabs.

#include "ui/student/Schuelerfenster.h"

#include "student/Kurs.h"
#include "student/Schueler.h"
#include "ui/student/FehlstundenSeite.h"
#include "ui/student/LaufbahnSeite.h"
#include "ui/student/KurseSeite.h"
#include "ui/student/ZulassungSeite.h"

namespace
{
using S = SchuelerfensterSteuerung;
}

void Schuelerfenster::MListeKursFehlGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr,
                                              const std::shared_ptr<Kurs>& kurs)
{
    Schueler& s = *zSteuerung->derSchueler;
    if (schueler != s.internID || !kurs)
        return;
    const KursPtr eigener = s.LiefereKurs(fach, halbjahr);
    if (!eigener)
        return;
    // Values typed here and not saved yet give way to the list's.
    eigener->Fehl = kurs->Fehl;
    eigener->UnentFehl = kurs->UnentFehl;
    s.GeaendertLaufbahn(false);
    zSteuerung->BasisAngleichen();
    ToolSichernAnpassen();
    if (zSteuerung->aktPanel == S::Fehlstd)
        SeiteZeigen(S::Fehlstd);
}

void Schuelerfenster::MFehlStundenImportiert()
{
    zSteuerung->derSchueler->MFehlStundenImportiert();
    zSteuerung->BasisAngleichen();
    ToolSichernAnpassen();
    const qint64 t = zSteuerung->aktPanel;
    if (t == S::Kurse || t == S::Fehlstd)
        SeiteZeigen(t);
}

void Schuelerfenster::MZusatzdatenGeaendert()
{
    // The copy is not in the document's list, which the data module adapted:
    // it follows the new kinds here, whatever tab is shown.
    if (auto* kurse = qobject_cast<KurseSeite*>(Seite(S::Kurse))) {
        InitLaeuft = true;
        kurse->KopieHalten(zSteuerung->derSchueler);
        kurse->ZusatzartenGeaendert(*zSteuerung->derSchueler);
        InitLaeuft = false;
    }
}

void Schuelerfenster::MNeueHalbjahrBezeichnung()
{
    static_cast<LaufbahnSeite*>(Seite(S::Laufbahn))->Tafel()->HalbjahreBeschriften();
    static_cast<ZulassungSeite*>(Seite(S::Zulassung))->Tafel()->HalbjahreBeschriften();
    if (auto* fehlstunden = qobject_cast<FehlstundenSeite*>(Seite(S::Fehlstd)))
        fehlstunden->HalbjahrBeschriftungen();
    // The languages and exam tabs show half-year names in their texts.
    if (zSteuerung->aktPanel == S::Sprachen || zSteuerung->aktPanel == S::Klausur)
        SeiteZeigen(zSteuerung->aktPanel);
}

// The student window's answers to the messages that concern the courses,
// absences and languages tabs: what a course list stored of a course, the
// imported absences and the kinds of additional grades.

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

void Schuelerfenster::MListeKursFehlGeaendert(qint64 schueler, const QString&, qint64, const std::shared_ptr<Kurs>&)
{
    if (Betrifft(schueler))
        VonAussen();
}

void Schuelerfenster::MListeKursInfoGeaendert(qint64 schueler, const QString&, qint64, const QString&)
{
    if (Betrifft(schueler))
        VonAussen();
}

void Schuelerfenster::MListeZusatznoteGeaendert(qint64 schueler, const QString&, qint64, const QString&)
{
    if (Betrifft(schueler))
        VonAussen();
}

void Schuelerfenster::MFehlStundenImportiert()
{
    VonAussen();
}

void Schuelerfenster::MZusatzdatenGeaendert()
{
    // The copy and the base are not in the document's list, which the data
    // module adapted: they follow the new kinds here, so that neither counts
    // the new kinds as the window's edit of every course.
    VonAussen([](Schueler& s) { s.MBasisZusatzdatenGeaendert(); },
              [this] {
                  // The columns of the courses tab follow whatever tab is shown.
                  if (auto* kurse = qobject_cast<KurseSeite*>(Seite(S::Kurse))) {
                      InitLaeuft = true;
                      kurse->KopieHalten(zSteuerung->derSchueler);
                      kurse->ZusatzartenGeaendert(*zSteuerung->derSchueler);
                      InitLaeuft = false;
                  }
                  GezeigteSeiteAuffrischen();
              });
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

#include "ui/student/KlausurplanDrucken.h"

#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exams/Klausurplanungen.h"
#include "student/Schueler.h"
#include "ui/student/Klausurliste.h"

KlausurplanDrucken::KlausurplanDrucken()
    : SchuelerDruckDialog(QStringLiteral("Klausurpläne drucken"))
{
    Fuellen();
    PlaeneLesen();
}

void KlausurplanDrucken::PlaeneLesen()
{
    // The stored students' exam writers hold: the plans are printed as the
    // document has them.
    zZukuenftigeKlausurplanungen = KUVRADaten::alleKlausurplanungen
        ? KUVRADaten::alleKlausurplanungen->ZukuenftigePlanungen()
        : std::make_shared<Klausurplanungen>();
}

void KlausurplanDrucken::MKlausurplanungGeaendert()
{
    PlaeneLesen();
}

KlausurplanDrucken::~KlausurplanDrucken() = default;

void KlausurplanDrucken::DruckeSchueler(Drucker& drucker, qint64 schueler)
{
    const auto s = KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->ZeigenbyID(schueler) : nullptr;
    Klausurliste::Drucken(drucker, *zZukuenftigeKlausurplanungen, schueler, s ? s->Name() : QString());
}

#include "ui/student/LaufbahnSeite.h"

#include "ui/student/LaufbahnDruck.h"
#include "ui/student/Schuelerfenster.h"

namespace
{
// The layout gives places from the window's content area; the page begins
// inside the tab panel (20, 20) below its tab bar.
const QPoint kSeitenursprung(21, 44);

Schuelerfenster* Fenster(const QWidget* seite)
{
    return qobject_cast<Schuelerfenster*>(seite->window());
}
} // namespace

LaufbahnTafel* LaufbahnSeite::TafelEinrichten(SchuelerSeite* seite, LaufbahnTafel::Art art)
{
    auto* tafel = new LaufbahnTafel(art, kSeitenursprung, seite);
    tafel->setGeometry(0, 0, 772, 547);
    tafel->KursinhaltErlaubt = true;
    tafel->Werkzeug = [seite] {
        Schuelerfenster* f = Fenster(seite);
        return f ? f->Steuerung().zAktuellesTool : qint64(SchuelerfensterSteuerung::KeinWerkzeug);
    };
    tafel->CursorEinstellen = [seite] {
        if (Schuelerfenster* f = Fenster(seite))
            f->CursorEinstellen();
    };
    // The grids change only the window's copy, which the window's exam guard reads.
    tafel->Steuerung().KlausurplanungPruefen = [seite](Schueler&) {
        Schuelerfenster* f = Fenster(seite);
        return !f || f->KlausurplanungOK();
    };
    tafel->Steuerung().KlausurteilnehmerErneuern = [seite](Schueler&) {
        if (Schuelerfenster* f = Fenster(seite))
            f->KlausurschuelerErmitteln();
    };
    connect(tafel, &LaufbahnTafel::Geaendert, seite, [seite] { emit seite->Geaendert(false); });
    return tafel;
}

LaufbahnSeite::LaufbahnSeite(const bool& initLaeuft, QWidget* parent)
    : SchuelerSeite(QStringLiteral("Laufbahn"), initLaeuft, parent)
    , zTafel(TafelEinrichten(this, LaufbahnTafel::Art::Laufbahn))
{
}

void LaufbahnSeite::Zeigen(Schueler& schueler)
{
    zTafel->Zeigen(schueler);
}

bool LaufbahnSeite::Uebernehmen()
{
    return zTafel->EingabenBeenden();
}

void LaufbahnSeite::Drucken(Drucker& drucker, Schueler& schueler)
{
    LaufbahnDruck::DruckeLaufbahn(drucker, schueler);
}

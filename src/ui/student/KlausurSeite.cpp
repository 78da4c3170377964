#include "ui/student/KlausurSeite.h"

#include "document/KUVRADaten.h"
#include "exams/Klausurplanungen.h"
#include "exams/Klausurplanungspruefung.h"
#include "forms/TextMitStil.h"
#include "student/Schueler.h"
#include "ui/core/Entwurf.h"
#include "ui/student/Klausurliste.h"
#include "ui/controls/Rechtschreibpruefung.h"

#include <QTextEdit>

namespace
{
// The layout gives places from the window's content area; the page begins
// inside the tab panel (20, 20) below its tab bar.
constexpr int kSeiteLinks = 21;
constexpr int kSeiteOben = 44;
} // namespace

KlausurSeite::KlausurSeite(const bool& initLaeuft, QWidget* parent)
    : SchuelerSeite(QStringLiteral("Klausur"), initLaeuft, parent)
    , zZukuenftigeKlausurplanungen(std::make_shared<Klausurplanungen>())
{
    zTextKlausuren = new QTextEdit(this);
    Rechtschreibpruefung::Einrichten(zTextKlausuren);
    zTextKlausuren->setObjectName(QStringLiteral("TextKlausuren"));
    zTextKlausuren->setGeometry(41 - kSeiteLinks, 61 - kSeiteOben, 732, 473);
    zTextKlausuren->setFont(Entwurf::Systemschrift());
    zTextKlausuren->setReadOnly(true);
    zTextKlausuren->setEnabled(false);
    zTextKlausuren->setAcceptRichText(true);
    zTextKlausuren->setTabChangesFocus(true);
    zTextKlausuren->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zTextKlausuren->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zTextKlausuren->setLineWrapMode(QTextEdit::WidgetWidth);
    zTextKlausuren->setFrameShape(QFrame::Box);
}

KlausurSeite::~KlausurSeite() = default;

void KlausurSeite::PlaeneErneuern(const Schueler* schueler)
{
    zZukuenftigeKlausurplanungen = KUVRADaten::alleKlausurplanungen
        ? KUVRADaten::alleKlausurplanungen->ZukuenftigePlanungen()
        : std::make_shared<Klausurplanungen>();
    if (schueler)
        SchreiberErmitteln(*schueler);
}

void KlausurSeite::SchreiberErmitteln(const Schueler& schueler)
{
    zZukuenftigeKlausurplanungen->ErmittleSchuelermengen(schueler);
}

bool KlausurSeite::KlausurplanungOK(const Schueler& schueler)
{
    return Klausurplanungspruefung::KlausurplanungOK(*zZukuenftigeKlausurplanungen, schueler);
}

void KlausurSeite::Zeigen(Schueler& schueler)
{
    Klausurliste::Text(*zZukuenftigeKlausurplanungen, schueler.internID).ZeigeStyledText(*zTextKlausuren->document());
}

void KlausurSeite::Drucken(Drucker& drucker, Schueler& schueler)
{
    Klausurliste::Drucken(drucker, *zZukuenftigeKlausurplanungen, schueler.internID, schueler.Name());
}

// The forecast window's "Abitur" tab: the student window's Abitur page on the
// copy, its controls placed where the forecast layout has them.

#include "ui/forecast/Prognosefenster.h"

#include "ui/controls/Prueftextfeld.h"
#include "ui/student/LaufbahnTafelOeffner.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace
{
// Where the pages of the tab panel begin in the window's content area.
const QPoint kSeite(22, 40);

// Places the control at the layout's window coordinates; a control inside a
// group box is placed relative to the box, which is placed first.
void Setzen(QWidget* seite, QWidget* w, int x, int y, int breite, int hoehe)
{
    if (!w)
        return;
    QPoint ursprung = kSeite;
    if (w->parentWidget() && w->parentWidget() != seite)
        ursprung += w->parentWidget()->pos();
    w->setGeometry(x - ursprung.x(), y - ursprung.y(), breite, hoehe);
}

QWidget* Benannt(QWidget* seite, const char* name)
{
    return seite->findChild<QWidget*>(QLatin1String(name));
}
} // namespace

void Prognosefenster::AbiturEinrichten()
{
    AbiturSeite* a = zAbitur;
    const auto rahmen = [a](const char* name, int x, int y, int breite, int hoehe) {
        Setzen(a, Benannt(a, name), x, y, breite, hoehe);
    };
    rahmen("schriftlich", 310, 88, 90, 142);
    rahmen("Lernleistung", 296, 236, 114, 53);
    rahmen("GroupBox2", 412, 88, 60, 235);
    rahmen("muendlich", 480, 70, 180, 140);
    rahmen("AbiturSumme", 670, 88, 60, 235);
    rahmen("Abrechnung", 66, 339, 228, 160);

    // The four rows of the exam subjects lie 28 points apart.
    for (int i = 0; i < 4; ++i) {
        const int oben = 115 + 28 * i;
        Setzen(a, a->AbiNr.at(i), 52, oben, 12, 20);
        Setzen(a, a->AbiFach.at(i), 76, oben, 160, 20);
        Setzen(a, a->AbiSchnitt.at(i), 257, 110 + 28 * i, 35, 20);
        Setzen(a, a->AbiFachZwSumme.at(i), 424, oben, 30, 20);
        Setzen(a, a->AbiFachSumme.at(i), 684, oben, 30, 20);
    }
    rahmen("StaticFach", 76, 88, 45, 20);
    rahmen("StaticSchnitt", 238, 73, 54, 30);
    for (int i = 0; i < 3; ++i) {
        Setzen(a, a->AbiNoteSchriftlich.at(i), 320, 113 + 28 * i, 30, 25);
        Setzen(a, a->AbiPunkteSchriftlich.at(i), 364, 115 + 28 * i, 30, 20);
        Setzen(a, a->AbiMuendlichAngesetzt.at(i), 499, 118 + 28 * i, 18, 20);
        Setzen(a, a->AbiMuendlichFreiwillig.at(i), 535, 118 + 28 * i, 18, 20);
        Setzen(a, a->AbiNoteMuendlich.at(i), 569, 116 + 28 * i, 30, 25);
        Setzen(a, a->AbiPunkteMuendlich.at(i), 615, 118 + 28 * i, 30, 20);
    }
    Setzen(a, a->AbiNoteMuendlich.at(3), 320, 197, 30, 25);
    Setzen(a, a->AbiPunkteMuendlich.at(3), 364, 199, 30, 20);
    rahmen("LabelAngesetzt", 487, 97, 35, 20);
    rahmen("LabelFreiwillig", 532, 97, 35, 20);

    // The learning achievement and the row of the sums.
    Setzen(a, a->LLCheck, 300, 258, 18, 20);
    Setzen(a, a->LLNote, 320, 256, 30, 25);
    Setzen(a, a->LLPunkte, 364, 258, 30, 20);
    Setzen(a, a->LLSumme1, 424, 258, 30, 20);
    Setzen(a, a->LLSumme2, 684, 258, 30, 20);
    rahmen("StaticText75", 320, 290, 80, 20);
    Setzen(a, a->ZWSumme, 424, 291, 30, 20);
    Setzen(a, a->EndSumme, 684, 291, 30, 20);

    // The accounting box and, beside it, the analysis.
    rahmen("StaticTextAbi", 76, 351, 120, 20);
    rahmen("StaticTextQuali", 76, 386, 120, 20);
    rahmen("StaticTextGesamt", 76, 421, 120, 20);
    Setzen(a, a->Notenbereich, 76, 439, 100, 20);
    rahmen("StaticTextNote", 76, 467, 120, 20);
    Setzen(a, a->AbiSumme, 214, 351, 60, 20);
    Setzen(a, a->QualiSumme, 214, 386, 60, 20);
    Setzen(a, a->GesamtSumme, 214, 421, 60, 20);
    Setzen(a, a->Note, 214, 467, 60, 20);
    Setzen(a, a->PruefPrognose, 310, 339, 421, 160);
}

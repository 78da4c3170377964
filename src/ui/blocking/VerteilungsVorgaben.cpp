/*
 * Fills the common constraint dialog with the values for a distribution run and turns the user's
 * answer into a result. Abfragen builds the dialog, runs it modally and then reads Ergebnis, which
 * depends on the flag that only a passed OK sets.
 */
#include "ui/blocking/VerteilungsVorgaben.h"

#include "blocking/Teilblockung.h"
#include "ui/core/Listenfeld.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{
VorgabenDialog::Entwurf VerteilungsEntwurf()
{
    VorgabenDialog::Entwurf e;
    e.Ueberschrift = QStringLiteral("Vorgaben für die automatische Verteilung");
    e.Hoehe = 396;
    e.MinHoehe = 310;
    e.VerteilungOben = 91;
    e.DifferenzenOben = 238;
    e.TeilnehmerOben = 288;
    e.ListeHoehe = 291;
    // The buttons are 92 wide: "Abbrechen" ends at 256, 16 before OK, and OK ends at 364, flush
    // with the number fields (324 + 40).
    e.AbbruchLinks = 164;
    e.OKLinks = 272;
    e.KnoepfeOben = 359;
    return e;
}
} // namespace

VerteilungsVorgaben::VerteilungsVorgaben(Teilblockung& teilblockung, qint64 maxDifferenz, qint64 maxKursteilnehmer,
                                         bool neueVerteilung, QWidget* parent)
    : VorgabenDialog(teilblockung, VerteilungsEntwurf(), parent)
{
    zMaxDifferenz = maxDifferenz;
    zMaxKursteilnehmer = maxKursteilnehmer;
    TextFieldDifferenzen()->setText(Feldtext(maxDifferenz));
    TextFieldObergrenze()->setText(Feldtext(maxKursteilnehmer));
    zStart = false;
    (neueVerteilung ? RadioButtonVerteilen(1) : RadioButtonVerteilen(2))->setChecked(true);
    // Read back explicitly, because button 1 is already checked by the base class: checking it
    // again emits no toggled signal.
    zNeueVerteilung = RadioButtonVerteilen(1)->isChecked();
    KursListeEintragen();
    // Called here and not in the base constructor, where Fokusfolge is still pure virtual.
    Fokusfolge();
}

void VerteilungsVorgaben::Fokusfolge()
{
    // Each call puts its second widget behind its first, so the pairs must stay chained in this
    // order.
    setTabOrder(PushButtonAbbruch(), PushButtonStart());
    setTabOrder(PushButtonStart(), TextFieldDifferenzen());
    setTabOrder(TextFieldDifferenzen(), TextFieldObergrenze());
    setTabOrder(TextFieldObergrenze(), ListBoxKurse());
    setTabOrder(ListBoxKurse(), RadioButtonVerteilen(1));
    setTabOrder(RadioButtonVerteilen(1), RadioButtonVerteilen(2));
}

VorgabenErgebnis VerteilungsVorgaben::Ergebnis(const SATVorgaben& vorgaben) const
{
    VorgabenErgebnis ergebnis;
    ergebnis.Werte = vorgaben;
    ergebnis.UmwahlGrenze = vorgaben.maxUmwahlen;
    // Not confirmed: the caller gets its own values back, with start still false.
    if (!start())
        return ergebnis;
    ergebnis.start = true;
    ergebnis.Werte.maxDifferenz = maxDifferenz();
    ergebnis.Werte.maxKursteilnehmer = maxKursteilnehmer();
    ergebnis.Werte.NeueVerteilung = NeueVerteilung();
    ergebnis.Werte.NeueBlockung = false;
    // Only the limit to run with is replaced. With a remembered maxUmwahlen of 5 and 12 entries in
    // Umwahlen, UmwahlGrenze becomes 12 while Werte.maxUmwahlen stays 5.
    ergebnis.UmwahlGrenze = zTeilblockung.Umwahlen ? zTeilblockung.Umwahlen->Anzahl() : 0;
    ergebnis.MaximaGeaendert = MaximaGeaendert();
    return ergebnis;
}

VorgabenErgebnis VerteilungsVorgaben::Abfragen(Teilblockung& teilblockung, const SATVorgaben& vorgaben, QWidget* parent)
{
    VerteilungsVorgaben dialog(teilblockung, vorgaben.maxDifferenz, vorgaben.maxKursteilnehmer, vorgaben.NeueVerteilung,
                               parent);
    dialog.exec();
    return dialog.Ergebnis(vorgaben);
}

/*
 * Extends the shared constraint dialog with a limit on course changes and a pair of buttons for
 * blocking anew or keeping the blocks. Abfragen runs the whole cycle: it builds the dialog from
 * the remembered values, shows it modally and turns its state into a VorgabenErgebnis. Typed text
 * reaches zMaxUmwahlen in EingabeUebernehmen, while the button choice follows each toggle at once.
 * Ergebnis reads these members rather than the widgets, so it belongs after exec().
 */
#include "ui/blocking/BlockVorgaben.h"

#include "ui/core/Listenfeld.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{
VorgabenDialog::Entwurf BlockEntwurf()
{
    VorgabenDialog::Entwurf e;
    e.Ueberschrift = QStringLiteral("Vorgaben für die automatische Blockung");
    e.Hoehe = 516;
    e.MinHoehe = 516;
    e.VerteilungOben = 183;
    e.DifferenzenOben = 364;
    e.TeilnehmerOben = 414;
    e.ListeHoehe = 356;
    e.AbbruchLinks = 410;
    e.OKLinks = 518;
    e.KnoepfeOben = 476;
    return e;
}
} // namespace

BlockVorgaben::BlockVorgaben(Teilblockung& teilblockung, qint64 maxUmwahlen, qint64 maxDifferenz,
                             qint64 maxKursteilnehmer, bool neueBlockung, bool neueVerteilung, QWidget* parent)
    : VorgabenDialog(teilblockung, BlockEntwurf(), parent)
{
    // The box ends at 76 + 85 = 161, above the 183 set as VerteilungOben. Radio buttons with the
    // same parent exclude each other, so these two form a pair of their own.
    zGruppeBlockung = new QGroupBox(QStringLiteral("Kurse"), this);
    zGruppeBlockung->setObjectName(QStringLiteral("GroupBoxBlockung"));
    zGruppeBlockung->setGeometry(20, 76, 350, 85);
    zNeuBlocken = new QRadioButton(QStringLiteral("neu blocken"), zGruppeBlockung);
    zNeuBlocken->setObjectName(QStringLiteral("RadioButtonBlockung1"));
    zNeuBlocken->setGeometry(20, 24, 310, 20);
    zNeuBlocken->setChecked(true);
    zBlockungBehalten = new QRadioButton(QStringLiteral("vorhandene Blockung beibehalten"), zGruppeBlockung);
    zBlockungBehalten->setObjectName(QStringLiteral("RadioButtonBlockung2"));
    zBlockungBehalten->setGeometry(20, 56, 310, 20);
    connect(zNeuBlocken, &QRadioButton::toggled, this, [this](bool an) { zNeueBlockung = an; });

    // 314 continues the even step of the limits: 314, then 364 (DifferenzenOben), then 414
    // (TeilnehmerOben).
    zLabelUmwahlen =
        Feldbeschriftung(QStringLiteral("LabelUmwahlen"), QStringLiteral("maximale Anzahl von Umwahlen"), 314);
    zUmwahlen = Zahlenfeld(QStringLiteral("TextFieldUmwahlen"), 314);

    zMaxUmwahlen = maxUmwahlen;
    zMaxDifferenz = maxDifferenz;
    zMaxKursteilnehmer = maxKursteilnehmer;
    zUmwahlen->setText(Feldtext(maxUmwahlen));
    TextFieldDifferenzen()->setText(Feldtext(maxDifferenz));
    TextFieldObergrenze()->setText(Feldtext(maxKursteilnehmer));
    zStart = false;
    (neueBlockung ? zNeuBlocken : zBlockungBehalten)->setChecked(true);
    (neueVerteilung ? RadioButtonVerteilen(1) : RadioButtonVerteilen(2))->setChecked(true);
    // Read back explicitly because toggled fires on a change alone: with neueBlockung true,
    // zNeuBlocken was already checked and no signal came.
    zNeueBlockung = zNeuBlocken->isChecked();
    zNeueVerteilung = RadioButtonVerteilen(1)->isChecked();
    KursListeEintragen();
    Fokusfolge();
}

QRadioButton* BlockVorgaben::RadioButtonBlockung(int index) const
{
    return index == 1 ? zNeuBlocken : index == 2 ? zBlockungBehalten : nullptr;
}

void BlockVorgaben::EingabeUebernehmen()
{
    // The own limit is stored first, so it is already up to date when the base version runs.
    zMaxUmwahlen = Feldwert(zUmwahlen->text());
    VorgabenDialog::EingabeUebernehmen();
}

void BlockVorgaben::Fokusfolge()
{
    // Each call places its second widget right after the first, so the pairs must form an unbroken
    // chain in this order. The widgets must exist by then, which is why the constructor calls this
    // last.
    setTabOrder(PushButtonAbbruch(), PushButtonStart());
    setTabOrder(PushButtonStart(), zUmwahlen);
    setTabOrder(zUmwahlen, TextFieldDifferenzen());
    setTabOrder(TextFieldDifferenzen(), TextFieldObergrenze());
    setTabOrder(TextFieldObergrenze(), zNeuBlocken);
    setTabOrder(zNeuBlocken, zBlockungBehalten);
    setTabOrder(zBlockungBehalten, RadioButtonVerteilen(1));
    setTabOrder(RadioButtonVerteilen(1), RadioButtonVerteilen(2));
    setTabOrder(RadioButtonVerteilen(2), ListBoxKurse());
}

VorgabenErgebnis BlockVorgaben::Ergebnis(const SATVorgaben& vorgaben) const
{
    VorgabenErgebnis ergebnis;
    ergebnis.Werte = vorgaben;
    ergebnis.UmwahlGrenze = vorgaben.maxUmwahlen;
    if (!start())
        return ergebnis;
    ergebnis.start = true;
    // Filled by position: the three limits are all qint64, so swapping two would still compile.
    // With 5 remembered and 3 entered, Werte and UmwahlGrenze both carry 3; without a start both
    // keep 5.
    ergebnis.Werte = {maxUmwahlen(), maxDifferenz(), maxKursteilnehmer(), NeueBlockung(), NeueVerteilung()};
    ergebnis.UmwahlGrenze = maxUmwahlen();
    ergebnis.MaximaGeaendert = MaximaGeaendert();
    return ergebnis;
}

VorgabenErgebnis BlockVorgaben::Abfragen(Teilblockung& teilblockung, const SATVorgaben& vorgaben, QWidget* parent)
{
    BlockVorgaben dialog(teilblockung, vorgaben.maxUmwahlen, vorgaben.maxDifferenz, vorgaben.maxKursteilnehmer,
                         vorgaben.NeueBlockung, vorgaben.NeueVerteilung, parent);
    dialog.exec();
    return dialog.Ergebnis(vorgaben);
}

#pragma once

#include "ui/blocking/VorgabenDialog.h"

// "Vorgaben für die automatische Blockung": the limits of a SAT blocking,
// with the limit on course changes and the choice between blocking anew and
// keeping the present blocks besides what every constraint dialog asks.
class BlockVorgaben : public VorgabenDialog
{
    Q_OBJECT
public:
    BlockVorgaben(Teilblockung& teilblockung, qint64 maxUmwahlen, qint64 maxDifferenz, qint64 maxKursteilnehmer,
                  bool neueBlockung, bool neueVerteilung, QWidget* parent = nullptr);

    // Shows the dialog modally with the remembered values; the outcome holds
    // the values to remember (the given ones when cancelled), and the limit
    // on course changes to run with is the one entered.
    static VorgabenErgebnis Abfragen(Teilblockung& teilblockung, const SATVorgaben& vorgaben,
                                     QWidget* parent = nullptr);
    VorgabenErgebnis Ergebnis(const SATVorgaben& vorgaben) const;

    qint64 maxUmwahlen() const { return zMaxUmwahlen; }
    bool NeueBlockung() const { return zNeueBlockung; }

    QLabel* LabelUmwahlen() const { return zLabelUmwahlen; }
    QLineEdit* TextFieldUmwahlen() const { return zUmwahlen; }
    QGroupBox* GroupBoxBlockung() const { return zGruppeBlockung; }
    // Member 1 "neu blocken", member 2 "vorhandene Blockung beibehalten".
    QRadioButton* RadioButtonBlockung(int index) const;

protected:
    void EingabeUebernehmen() override;
    void Fokusfolge() override;

private:
    qint64 zMaxUmwahlen = 0;
    bool zNeueBlockung = true;
    QLabel* zLabelUmwahlen = nullptr;
    QLineEdit* zUmwahlen = nullptr;
    QGroupBox* zGruppeBlockung = nullptr;
    QRadioButton* zNeuBlocken = nullptr;
    QRadioButton* zBlockungBehalten = nullptr;
};

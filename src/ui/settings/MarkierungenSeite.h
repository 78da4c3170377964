#pragma once

#include "ui/settings/Darstellungsvorgaben.h"
#include "ui/settings/VorgabenSeite.h"

#include <QColor>

#include <functional>
#include <optional>

class Listenfeld;
class Marklistenhaken;
class Marklistenmodell;
class QCheckBox;
class QGroupBox;
class QLineEdit;

// Page 4 of the settings window: the display styles of the markings. The
// upper list holds the subject markings, the lower one the course markings,
// each row a preview of its style; the controls on the right edit the style
// of the row selected in the current list (the one that had the focus last).
// The edits are working copies until the pane is saved.
class MarkierungenSeite : public VorgabenSeite
{
    Q_OBJECT
public:
    MarkierungenSeite(VorgabenProgramm& fenster, QWidget* parent);
    ~MarkierungenSeite() override;

    void Init() override;
    bool Speichern(bool fragen) override;
    QList<Listenfeld*> Listen() const override { return {FachMarkListe, KursMarkListe}; }

    // Fill the style controls with a row's record, or clear them for -1.
    void FachMarkEintragen(qint64 zeile);
    void KursmarkEintragen(qint64 zeile);

    // The colour picker: the chosen colour, nothing when cancelled.
    std::function<std::optional<QColor>(const QColor& vorgabe)> FarbeWaehlen;

    // The working copies, element i shown in row i of its list.
    Darstellungsvorgaben zDarstellung;
    // The style controls edit the subject list's selection, else the course list's.
    bool FachlisteIstAktuell = true;

    Listenfeld* FachMarkListe = nullptr;
    Listenfeld* KursMarkListe = nullptr;
    QGroupBox* GroupDarstellung = nullptr;
    QCheckBox* CheckFach = nullptr;
    QCheckBox* CheckKurse = nullptr;
    QGroupBox* FGroupZeichen = nullptr;
    QCheckBox* FCheckZeichen = nullptr;
    QLineEdit* FEditZeichen = nullptr;
    QGroupBox* KGroupZeichen = nullptr;
    QCheckBox* KCheckZeichen = nullptr;
    QLineEdit* KEditZeichen = nullptr;
    QGroupBox* GroupStil = nullptr;
    QCheckBox* Checkfett = nullptr;
    QCheckBox* CheckKursiv = nullptr;
    QCheckBox* CheckUnterstrichen = nullptr;
    QCheckBox* CheckKlammer = nullptr;
    QGroupBox* GroupFarbe = nullptr;
    QCheckBox* Checkfarbe = nullptr;
    QWidget* Farbe = nullptr;

    // The record the style controls edit, nullptr without a selected row.
    MarkDarstellungPtr AktuellerDatensatz() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The controls both kinds of marking share, from the record.
    void KursstilEintragen(const MarkDarstellungPtr& d);
    void ZeigeFachDarstellung(qint64 zeile);
    void ZeigeKursDarstellung(qint64 zeile);
    void Liste_SelectionChanged(bool fachliste);
    void Liste_FocusReceived(bool fachliste);
    // A check box of the current list's record: writes the field, redraws the row.
    void Stil_ValueChanged(bool MarkDarstellung::*feld, bool wert);
    // A field of the subject list's selected record.
    void FachFeld_Setzen(const std::function<void(MarkDarstellung&)>& aendern);
    void KEditZeichen_TextChanged(const QString& text);
    void Farbe_MouseDown();
    void Zeigen(bool fachliste, qint64 zeile);

    Marklistenmodell* zFachModell = nullptr;
    Marklistenmodell* zKursModell = nullptr;
    Marklistenhaken* zFachHaken = nullptr;
    Marklistenhaken* zKursHaken = nullptr;
};

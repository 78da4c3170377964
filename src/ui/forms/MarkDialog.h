#pragma once

#include "rules/MarkDarstellung.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QtGlobal>

#include <functional>
#include <optional>

class Formular;
class Listenfeld;
class Marklistenhaken;
class Marklistenmodell;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// " Markierungen": how the markings of a form show in its tables. The form's
// display styles are copied and split into the subject markings (upper list)
// and the course markings (lower list), each row a preview of its style; the
// controls on the right edit the style of the row selected in the current
// list, the one that last had the focus. The dialog only edits its copies:
// whoever opened it reads DarstellungGeaendert after it has closed and then
// puts FachDarstellung followed by KursDarstellung into the form by position.
class MarkDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MarkDialog(QWidget* parent = nullptr);
    ~MarkDialog() override;

    // Copies the form's styles into the two lists (the form's order kept
    // within each), selects no row and leaves the style controls disabled.
    void Eintragen(const Formular& formular);

    // Redraw row i of a list from its copy, and the colour field.
    void ZeigeFachDarstellung(qint64 i);
    void ZeigeKursDarstellung(qint64 i);
    // Show the copy of row i in the style controls, or clear them for -1.
    void FachMarkEintragen(qint64 i);
    void KursMarkEintragen(qint64 i);

    // The style controls edit the subject list's selected style while this
    // is set, else the course list's.
    bool FachlisteIstAktuell = false;
    // Set while the dialog itself writes a style into the controls: their
    // change handlers then write nothing back.
    bool zEintragen = false;
    // A copy has been edited since Eintragen; "Abbrechen" clears it.
    bool DarstellungGeaendert = false;
    // The working copies; entry r belongs to row r of its list.
    QList<MarkDarstellungPtr> FachDarstellung;
    QList<MarkDarstellungPtr> KursDarstellung;

    // The colour picker: the chosen colour, nothing when cancelled. Tests
    // replace it.
    std::function<std::optional<QColor>(const QColor& vorgabe)> FarbeWaehlen;

    Listenfeld* FachMarkListe() const { return zFachMarkListe; }
    QGroupBox* GroupDarstellung() const { return zGroupDarstellung; }
    QCheckBox* CheckFach() const { return zCheckFach; }
    QCheckBox* CheckKurse() const { return zCheckKurse; }
    QGroupBox* FGroupZeichen() const { return zFGroupZeichen; }
    QCheckBox* FCheckZeichen() const { return zFCheckZeichen; }
    QLineEdit* FEditZeichen() const { return zFEditZeichen; }
    QGroupBox* KGroupZeichen() const { return zKGroupZeichen; }
    QCheckBox* KCheckZeichen() const { return zKCheckZeichen; }
    QLineEdit* KEditZeichen() const { return zKEditZeichen; }
    QGroupBox* GroupStil() const { return zGroupStil; }
    QCheckBox* Checkfett() const { return zCheckfett; }
    QCheckBox* CheckKursiv() const { return zCheckKursiv; }
    QCheckBox* CheckUnterstrichen() const { return zCheckUnterstrichen; }
    QCheckBox* CheckKlammer() const { return zCheckKlammer; }
    QGroupBox* GroupFarbe() const { return zGroupFarbe; }
    QCheckBox* Checkfarbe() const { return zCheckfarbe; }
    QWidget* Farbe() const { return zFarbe; }
    Listenfeld* KursMarkListe() const { return zKursMarkListe; }
    QPushButton* PushOK() const { return zPushOK; }
    QPushButton* PushAbbrechen() const { return zPushAbbrechen; }

    // The inside of the colour field: the colour of the current list's
    // selected style, white without one.
    QColor Farbfeldfarbe() const;

    // Escape, and any closing that is not "OK", is "Abbrechen".
    void reject() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Aufbauen();

    // The handlers of the two lists (fachliste tells which one).
    bool Liste_KeyDown(bool fachliste, int taste);
    void Liste_FocusReceived(bool fachliste);
    void Liste_SelectionChanged(bool fachliste);

    // The handlers of the style controls.
    void Stil_ValueChanged(bool MarkDarstellung::*feld, bool wert);
    // The subject side's controls edit the subject list's selected style.
    void FachStil_Setzen(const std::function<void(MarkDarstellung&)>& setzen);
    void KEditZeichen_TextChanged(const QString& text);
    bool FEditZeichen_KeyDown(int taste);
    bool KEditZeichen_KeyDown(int taste);
    void Farbe_MouseDown();

    void PushOK_Pressed();
    void PushAbbrechen_Pressed();

    // The selected row of a list and its copy; -1 and nullptr without one.
    qint64 AusgewaehlteZeile(bool fachliste) const;
    MarkDarstellungPtr AusgewaehlterStil(bool fachliste) const;
    // The controls both kinds of marking share: the course side, the styles
    // and the colour.
    void KursstilEintragen(const MarkDarstellungPtr& d);
    // Redraws a row after an edit of its copy and records the change.
    void Bearbeitet(bool fachliste, qint64 zeile);

    Listenfeld* zFachMarkListe = nullptr;
    QGroupBox* zGroupDarstellung = nullptr;
    QCheckBox* zCheckFach = nullptr;
    QCheckBox* zCheckKurse = nullptr;
    QGroupBox* zFGroupZeichen = nullptr;
    QCheckBox* zFCheckZeichen = nullptr;
    QLineEdit* zFEditZeichen = nullptr;
    QGroupBox* zKGroupZeichen = nullptr;
    QCheckBox* zKCheckZeichen = nullptr;
    QLineEdit* zKEditZeichen = nullptr;
    QGroupBox* zGroupStil = nullptr;
    QCheckBox* zCheckfett = nullptr;
    QCheckBox* zCheckKursiv = nullptr;
    QCheckBox* zCheckUnterstrichen = nullptr;
    QCheckBox* zCheckKlammer = nullptr;
    QGroupBox* zGroupFarbe = nullptr;
    QCheckBox* zCheckfarbe = nullptr;
    QWidget* zFarbe = nullptr;
    Listenfeld* zKursMarkListe = nullptr;
    QPushButton* zPushOK = nullptr;
    QPushButton* zPushAbbrechen = nullptr;

    // The rows of each list over its copies, and their painters.
    Marklistenmodell* zFachZeilen = nullptr;
    Marklistenmodell* zKursZeilen = nullptr;
    Marklistenhaken* zFachZeichner = nullptr;
    Marklistenhaken* zKursZeichner = nullptr;
};

#pragma once

#include "ui/core/ListenModell.h"
#include "ui/core/ListenZeichner.h"
#include "ui/settings/VorgabenDatenSeite.h"

class Listenfeld;
class QCheckBox;
class QLabel;

// The rows of the identifier list; the identifier column is editable only
// while the pane is unlocked.
class Kennungsinhalt : public Listeninhalt
{
    Q_OBJECT
public:
    using Listeninhalt::Listeninhalt;
    bool Bearbeitbar(qint64 zeile, qint64 spalte) const override;
    bool Frei = false;
};

// The pane "Kennung": every student with the identifier by which he or she
// is known outside the document. The identifiers are locked until the user
// ticks "Ich möchte die Kennungen ändern!"; saving refuses two students with
// the same identifier.
class VorgabenKennungSeite : public VorgabenDatenSeite, private ListenZeichner
{
    Q_OBJECT
public:
    VorgabenKennungSeite(VorgabenDaten& fenster, QWidget* parent);

    void Init() override { InitKennung(); }
    bool Speichern(bool fragen) override { return SpeichernID(fragen); }

    void InitKennung();
    void AktiviereEditZelle(qint64 zeile);
    // Two rows hold the same non-empty identifier (letter case aside): the
    // error line names both students and the later row's identifier opens.
    bool DoppelVorhanden();
    bool SpeichernID(bool fragen);

    void CheckKennungAendern_ValueChanged();
    void ListboxKennung_CellTextChanged(qint64 zeile, qint64 spalte);

    Listenfeld* ListboxKennung = nullptr;
    Kennungsinhalt* Inhalt = nullptr;
    QLabel* LabelWarnung = nullptr;
    QCheckBox* CheckKennungAendern = nullptr;
    QLabel* LabelFehler = nullptr;

private:
    bool CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste) override;
    void CellEditorOpened(qint64 zeile, qint64 spalte, QLineEdit& editor) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

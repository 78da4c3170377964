#pragma once

#include "ui/settings/Vorgabenrahmen.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

class APODatei;
class APOGost;
class QAction;
class VorgabenAPOSeite;
class ListenTextfeld;
class QFrame;
class VorgabenDatenSeite;
class VorgabenKennungSeite;
class VorgabenTextSeite;
class VorgabenWennDannSeite;
class VorgabenZeugnisSeite;
class VorgabenZusatzSeite;

// The defaults window "Vorgaben - Daten": the defaults that the open document
// keeps for its student data, one topic per pane, chosen with the toolbar.
// A pane edits a working copy that it takes from the document when it is
// shown; only its save writes it back. Leaving a changed pane asks whether to
// save it, and a pane that refuses its save keeps the window on it: the
// switch, the window's closing and the document's closing then stop. At most
// one is open (Einzelfenster<VorgabenDaten>).
class VorgabenDaten : public Vorgabenrahmen
{
    Q_OBJECT
public:
    // The pages of the panel.
    enum Seite : qint64 {
        Texte = 0,
        Global = 1,
        Zeugnis = 2,
        WennDann = 3,
        APO = 4,
        Kennung = 5,
        Zusatz = 6,
    };
    // The window's content is 765 points wide; the page panel starts 4
    // points below the toolbar and is this high when the window is built.
    static constexpr int kBreite = 765;
    static constexpr int kSeitenhoehe = 509;

    VorgabenDaten();

    // Releases every pane button but the named one, which stays as it is; a
    // name of no pane button releases nothing.
    void ToolbarToggle(const QString& name);
    // The pane on screen holds an unsaved edit that is a new rule file, or
    // holds no edit at all.
    void GeaendertAPO();
    void NichtGeaendert() override;
    // Saves the pane on screen; true when it may be left.
    bool Speichern(bool fragen) override;
    // Turns to the regulation-version pane (the document reader after a new
    // rule file was chosen, the import window): a changed pane on screen
    // asks to be saved first, and one that may not be left keeps the window
    // on it; the version pane on screen is filled anew.
    void ZeigeAPOauswahl();

    void MSchuelerGeaendert(qint64 alt, qint64 neu) override;
    void MSchuelerImportiert(const Menge& schueler) override;
    void MBasisTexteGeaendert() override;
    void MGlobaleTexteGeaendert() override;
    void MWDBausteineImportiert() override;

    // The multi-line entry laid over a text cell of the list the marker
    // names (1 the individual, 0 the global modules); ending it writes its
    // text back into the cell. Ending with no entry open does nothing.
    void ManuelleEingabeAn(qint64 zeile, qint64 spalte, qint64 marker);
    void ManuelleEingabeAus();
    // Marks the next message as this window's own, so its handler skips it.
    void NachrichtUebergehen(bool an) { zNachrichtUebergehen = an; }

    // The window-handled edit commands, acting on the version list.
    bool _EditCopySpezial_Action();
    bool _EditSelectAllSpezial_Action();

    void PagePanelEinstellungen_PanelChanged(qint64 seite);

    bool zAPOGeaendert = false;
    // The rule file shown on the version pane: the document's, or a newly
    // chosen one not yet saved.
    std::shared_ptr<APODatei> zAPODatei;
    std::shared_ptr<APOGost> zAktuelleAPO;

    QAction* zToolText = nullptr;
    QAction* zToolGlobal = nullptr;
    QAction* zToolZeugnis = nullptr;
    QAction* zToolWennDann = nullptr;
    QAction* zToolZusatz = nullptr;
    QAction* zToolAPO = nullptr;
    QAction* zToolKennung = nullptr;

    VorgabenTextSeite* SeiteTexte = nullptr;
    VorgabenTextSeite* SeiteGlobal = nullptr;
    VorgabenZeugnisSeite* SeiteZeugnis = nullptr;
    VorgabenWennDannSeite* SeiteWennDann = nullptr;
    VorgabenAPOSeite* SeiteAPO = nullptr;
    VorgabenKennungSeite* SeiteKennung = nullptr;
    VorgabenZusatzSeite* SeiteZusatz = nullptr;
    VorgabenDatenSeite* SeiteZeigen(qint64 seite) const;

    ListenTextfeld* EingabeFeld = nullptr;
    QFrame* EingabefeldRahmen = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void ToolbarInit();
    void ToolbarWerkzeuge_Pressed(QAction* item);
    void EingabefeldAnlegen();
    void EingabeFeld_TextChanged();
    VorgabenTextSeite* TextSeite(qint64 marker) const;

    QList<VorgabenDatenSeite*> zSeiten;
};

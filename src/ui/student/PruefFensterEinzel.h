#pragma once

#include "core/Menge.h"

#include <QWidget>
#include <QtGlobal>

#include <memory>

class Pruefliste;
class Prueftextfeld;
class QCheckBox;
class Schueler;

// The single-student check window: stands beside a student window (or a
// forecast window) and shows, for each check list recorded as run on the
// owner's working copy, the list's name and the messages of its failed
// checks; hints only while "Hinweise zeigen" is set. The owner drives it:
// after each change of its copy it calls Pruefen, which checks again the
// lists whose results the change cleared.
//
// The window checks the owner's copy itself, never a copy of it, and only
// while the owner still holds that copy: it keeps a weak reference, so a
// copy the owner has given up is never evaluated. It is no message window;
// closing it (by its close button or by the owner) marks it closed and then
// sends the message that a check window closed, so that its owner forgets it.
// It deletes itself once closed.
class PruefFensterEinzel : public QWidget
{
    Q_OBJECT

public:
    // Places the window, adopts a copy of the student's recorded lists,
    // shows itself and checks.
    PruefFensterEinzel(const std::shared_ptr<Schueler>& schueler, qint64 links, qint64 oben, qint64 breite,
                       qint64 hoehe, bool hinweise);
    ~PruefFensterEinzel() override;

    // Checks the lists of the window whose results are not recorded, then
    // shows the results. A call while a check runs is carried out after it.
    void Pruefen();
    // Rewrites the text from the student's stored results, without checking.
    void ErgebnisZeigen();
    // Another student (the owner's new copy): new title, the lists rebuilt in
    // its regulation version; no check.
    void NeuerSchueler(const std::shared_ptr<Schueler>& schueler);
    // Adopts the set of lists and the hints setting, then checks.
    void Anpassen(const Menge& listen, bool hinweise);
    // True once the window has begun to close.
    bool Geschlossen() const { return zGeschlossen; }

    Prueftextfeld* TextFeld() const { return zTextFeld; }
    QCheckBox* CheckBoxMitWarnung() const { return zCheckBoxMitWarnung; }
    const Menge& PruefungsMenge() const { return zPruefungsMenge; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void TitelSetzen();
    void ListeBauen();

    Menge zPruefungsMenge;
    std::shared_ptr<Pruefliste> zPruefliste;
    std::weak_ptr<Schueler> zSchueler;
    bool zGeschlossen = false;
    bool zPrueftGerade = false;
    bool zNochmal = false;

    Prueftextfeld* zTextFeld = nullptr;
    QCheckBox* zCheckBoxMitWarnung = nullptr;
};

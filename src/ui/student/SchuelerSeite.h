#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <memory>

class Drucker;
class Schueler;

// One tab of the student window. A page shows the window's working copy
// (Zeigen, run with the window's InitLaeuft set so that filling the controls
// changes nothing) and takes pending input back into it (Uebernehmen, before
// the tab is left, before saving and before moving on). A page that edits
// the copy marks the change in the copy and reports it with Geaendert; the
// window then enables "Sichern" and renews its title.
//
// The base shows nothing and holds nothing back; the pages of the tabs
// derive from it.
class SchuelerSeite : public QWidget
{
    Q_OBJECT
public:
    SchuelerSeite(const QString& titel, const bool& initLaeuft, QWidget* parent = nullptr);

    QString Titel() const { return zTitel; }

    // Fills the controls from the copy.
    virtual void Zeigen(Schueler& schueler);
    // Keeps the copy the page shows alive: the window gives its copy up when
    // it moves on, while a tab not shown keeps showing the old copy (and its
    // grids may be laid out) until it is chosen again.
    void KopieHalten(std::shared_ptr<Schueler> kopie) { zKopie = std::move(kopie); }
    // Ends pending input and stores it in the copy; false when the input is
    // refused and the page must stay shown.
    virtual bool Uebernehmen();
    // Prints the page for the copy on a page printer whose dialogs were confirmed.
    virtual void Drucken(Drucker& drucker, Schueler& schueler);

signals:
    // The copy was edited; name tells whether a name changed (the title follows).
    void Geaendert(bool name);

protected:
    // True while the window fills the controls: change handlers return at once.
    bool InitLaeuft() const { return zInitLaeuft; }

private:
    QString zTitel;
    std::shared_ptr<Schueler> zKopie;
    const bool& zInitLaeuft;
};

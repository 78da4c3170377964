#pragma once

#include "ui/core/Nachrichtenfenster.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <initializer_list>

class QAction;
class QColor;
class QStackedWidget;
class ToolbarVorlage;

// The frame the settings window and the defaults window share: a toolbar of
// pane buttons with "Speichern" and "Hilfe", a page panel with one pane a
// page, and the edit state of the pane on screen. Which pane may be left,
// and whether closing waits for a save, each window decides itself.
class Vorgabenrahmen : public Nachrichtenfenster
{
    Q_OBJECT
public:
    // A pane's toolbar button: object name, caption, picture, help topic
    // (none: "Hilfe" shows nothing on that pane).
    struct Knopfangabe
    {
        const char* name;
        const char* text;
        const char* bild;
        const char* hilfe;
    };
    // A pane picture: a card with a mark in a colour; its save picture has
    // the name with "Sichern" appended unless named otherwise.
    struct Bildangabe
    {
        const char* name;
        const char* zeichen;
        quint32 farbe;
        const char* speicherbild = nullptr;
    };

    explicit Vorgabenrahmen(const QString& titel);

    // The pane on screen holds an unsaved edit, or holds none.
    void Geaendert();
    virtual void NichtGeaendert();
    // Puts the picture of the current pane's save step on "Speichern".
    void SpeicherbildSetzen(const char* bild);

    qint64 aktpanel = 0;
    bool zGeaendert = false;
    // Set while a pane fills its controls: change events are no edits then.
    bool zEintragen = true;
    // Set while the window (or the document) closes: a pane saves what it
    // can instead of turning back to a faulty field.
    bool zSchliesst = false;

    ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    QStackedWidget* PagePanelEinstellungen = nullptr;
    QAction* zToolSpeichern = nullptr;

protected:
    // Registers the pane pictures once per name; a picture another window
    // has shown already keeps its look.
    static void BilderRegistrieren(std::initializer_list<Bildangabe> bilder);
    // Makes the pane buttons in page order and the disabled "Speichern"
    // with the picture given.
    void KnoepfeAnlegen(std::initializer_list<Knopfangabe> knoepfe, const char* speicherbild);
    // A fixed space of 16 points between groups of buttons.
    QAction* Abstand();
    // The page of the pane button of that name (letter case ignored), -1
    // for any other name.
    qint64 PaneVon(const QString& name) const;
    // Shows the help of the pane on screen.
    void HilfeZeigen() const;

    // The pane buttons in page order.
    QList<QAction*> zPaneKnoepfe;

private:
    QList<const char*> zHilfen;
};

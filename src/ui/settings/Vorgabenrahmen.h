#pragma once

#include "ui/core/Nachrichtenfenster.h"
#include "ui/settings/Sicherung.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <initializer_list>

class QAction;
class QColor;
class QStackedWidget;
class ToolbarVorlage;

// The frame the settings window and the defaults window share: a toolbar of
// pane buttons with "Speichern" and "Hilfe", a page panel with one pane a
// page, the edit state of the pane on screen, and the questions the closing
// of the window and of the document ask about a changed pane. Which pane may
// be left, and how it saves, each window decides itself.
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

    // schliessfrage: the question about the changed pane when the document
    // closes.
    Vorgabenrahmen(const QString& titel, const QString& schliessfrage);

    // The pane on screen holds an unsaved edit, or holds none.
    void Geaendert();
    virtual void NichtGeaendert();
    // Saves the pane on screen, asking first when told to; true when it may
    // be left.
    virtual bool Speichern(bool fragen) = 0;
    // The save question of the pane on screen, asked only when fragen is set
    // (Speicherfrage): on "Nein" the pane drops its edit (verwerfen, when
    // given) and is unchanged.
    Sicherung Seitenfrage(bool fragen, const QString& titel, const QString& frage,
                          const std::function<void()>& verwerfen = {});

    // The document closes: a changed pane asks "Sichern" with the window's
    // question. "Ja" saves what the pane can (zSchliesst set), "Nein" leaves
    // its work and its changed mark until the document has really closed,
    // and the window's closing then asks nothing more; "Abbrechen", or a
    // save that stops, keeps the document open.
    bool MFensterGesichert() override;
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
    // The window closes: a changed pane asks to be saved (zSchliesst set),
    // and its "Abbrechen" keeps the window; after "Nein" to the document's
    // closing, or when the program ends, nothing is asked.
    bool Event_CancelClosing(bool anwendungWirdBeendet) override;
    // Takes over what open cell editors of the pane on screen hold, before
    // the document's closing looks at the edit state.
    virtual void EingabenAbschliessen() { }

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
    QString zSchliessfrage;
};

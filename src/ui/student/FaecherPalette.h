#pragma once

#include "core/Menge.h"

#include <QDialog>

class AuswahlListbox;
class QPushButton;

// "Fächerauswahl": the small modal window in which the user picks any number
// of subjects at once. The caller places it, fills it (Einrichten), shows it
// modally and reads FachMenge: the codes picked, in the order picked, after
// "OK"; an empty set after "Abbrechen". The window has no close box and
// Escape presses nothing, so one of the two buttons always ends it. It
// changes no data.
class FaecherPalette : public QDialog
{
    Q_OBJECT
public:
    // oben, links: the screen position of the window's content.
    FaecherPalette(int oben, int links, QWidget* parent = nullptr);

    // Lists the rule file's subjects of the set, ten to a row, and fits the
    // window's height to the rows.
    void Einrichten(const Menge& faecher);
    // Unset until a button was pressed.
    MengePtr FachMenge() const { return zFachMenge; }

    AuswahlListbox* ListBoxFaecher() const { return zListe; }
    QPushButton* UebernahmeButton() const { return zOK; }
    QPushButton* AbbrechenButton() const { return zAbbrechen; }

public slots:
    void reject() override;

private:
    AuswahlListbox* zListe = nullptr;
    QPushButton* zOK = nullptr;
    QPushButton* zAbbrechen = nullptr;
    MengePtr zFachMenge;
};

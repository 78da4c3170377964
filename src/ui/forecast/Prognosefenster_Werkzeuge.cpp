// The forecast window's toolbar: previous and next, the four grid tools
// remembered per tab, printing and help; the cursor of the current tool and
// the print command of the shown tab.

#include "ui/forecast/Prognosefenster.h"

#include "core/Hilfsmittel.h"
#include "print/Drucker.h"
#include "rules/Pruefungen.h"
#include "student/Schueler.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/student/LaufbahnTafelOeffner.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QCursor>
#include <QGuiApplication>
#include <QTabWidget>

namespace
{
bool OptionGedrueckt()
{
    // The first call gives the modifiers as of the last event Qt handled, the second asks the
    // platform for the keys held now; either one is enough.
    return QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier) ||
        QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}
} // namespace

void Prognosefenster::ToolbarInit()
{
    LaufbahnTafelOeffner::WerkzeugbilderRegistrieren();
    zToolbar = ToolbarVorlage::Anlegen(this);

    // ToolbarWerkzeuge_Pressed tells the items apart by these object names, so a name changed here
    // must change there too.
    zToolZurueck = zToolbar->Knopf("ToolItemVoriger", QStringLiteral("Voriger"), "ToolPfeillinks", false);
    zToolVor = zToolbar->Knopf("ToolItemNaechster", QStringLiteral("Nächster"), "ToolPfeilRechts", false);
    zToolText = zToolbar->Knopf("ToolItemText", QStringLiteral("Text"), "Tooltext", true);
    zToolNoten = zToolbar->Knopf("ToolItemNoten", QStringLiteral("Noten"), "ToolNoten", true);
    zToolMarkieren = zToolbar->Knopf("ToolItemMarkieren", QStringLiteral("Markieren"), "ToolMarkierungen", true);
    zToolLoeschen = zToolbar->Knopf("ToolItemRadieren", QStringLiteral("Löschen"), "ToolRadiergummi", true);
    zToolDrucken = zToolbar->Knopf("ToolItemDrucken", QStringLiteral("Drucken"), "ToolDrucken", false);
    // Stays disabled until ToolAnpassen applies the state of the shown tab.
    zToolDrucken->setEnabled(false);

    // No item saves.
    zToolbar->VorHilfeEinfuegen({zToolZurueck, zToolVor, zToolbar->Trennstrich(), zToolText, zToolNoten, zToolMarkieren,
                                 zToolLoeschen, zToolbar->Trennstrich(), zToolDrucken, zToolbar->Dehnung()});
    connect(zToolbar, &ToolbarVorlage::Pressed, this, &Prognosefenster::ToolbarWerkzeuge_Pressed);
}

void Prognosefenster::WerkzeugInit()
{
    // Indexed by Seite: both course tabs start with Markieren, Abitur with Noten, Pruefen with
    // Text. ToolSetzen overwrites the entries as tools are chosen.
    zToolAktuell = {Markieren, Markieren, Noten, Text};
}

void Prognosefenster::AddMenuHandlers()
{
    Menuebefehle::Binden(this, QStringLiteral("AblageDrucken"), [this] { return Drucken(); });
    Menuebefehle::Binden(this, QStringLiteral("AblageSchliessen"), [this] { return AblageSchliessen(); });
    // Works from aktPanel when the menu event arrives. It only ever enables the command; on a tab
    // that does not print it leaves the state as it finds it.
    Menuebefehle::BindeMenueEreignis(this, [this] {
        if (Druckbar(aktPanel)) {
            Menuebefehle::Freigeben(QStringLiteral("AblageDrucken"), true);
        }
    });
}

// Tool items go through ToolWechseln, which can refuse, and not straight to ToolSetzen. An item
// with an unknown name does nothing.
void Prognosefenster::ToolbarWerkzeuge_Pressed(QAction* item)
{
    if (item == nullptr)
        return;
    const QString name = item->objectName();
    if (name == QLatin1String("ToolItemText"))
        ToolWechseln(Text);
    else if (name == QLatin1String("ToolItemNoten"))
        ToolWechseln(Noten);
    else if (name == QLatin1String("ToolItemMarkieren"))
        ToolWechseln(Markieren);
    else if (name == QLatin1String("ToolItemRadieren"))
        ToolWechseln(Loeschen);
    else if (name == QLatin1String("ToolItemVoriger"))
        Voriger();
    else if (name == QLatin1String("ToolItemNaechster"))
        Naechster();
    else if (name == QLatin1String("ToolItemDrucken"))
        Drucken();
    else if (name == QLatin1String("ToolItemHilfe"))
        Hilfsmittel::ZeigeHilfe(Hilfethema(zPanel->currentIndex()));
}

// Takes the tab from the panel, while ToolSetzen stores under aktPanel. So aktPanel must already
// name the new tab, or that tab's tool would be stored as the tool of the tab being left.
void Prognosefenster::ToolAnpassen()
{
    const qint64 seite = zPanel->currentIndex();
    const std::array<bool, 5> z = Werkzeugzustand(seite);
    zToolText->setEnabled(z[0]);
    zToolNoten->setEnabled(z[1]);
    zToolMarkieren->setEnabled(z[2]);
    zToolLoeschen->setEnabled(z[3]);
    zToolDrucken->setEnabled(z[4]);
    // An empty tab widget reports index -1; no tool is restored then.
    if (seite >= 0 && seite < Seitenzahl)
        ToolSetzen(zToolAktuell[size_t(seite)]);
}

bool Prognosefenster::ToolWechseln(qint64 werkzeug)
{
    LaufbahnTafel* tafel = Tafel(aktPanel);
    // The grid is asked to end its entry only when Text is the current tool, and also when Text is
    // chosen again. Tabs without a grid switch at once.
    if (tafel && zAktuellesTool == Text && !tafel->ManuelleEingabeAus()) {
        // The refused entry keeps the tool; the toolbar may have moved the press.
        ToolSetzen(zAktuellesTool);
        return false;
    }
    ToolSetzen(werkzeug);
    return true;
}

// Sets the tool without asking about an open entry; that check belongs to ToolWechseln.
void Prognosefenster::ToolSetzen(qint64 werkzeug)
{
    const std::array<QAction*, 4> knoepfe {zToolText, zToolNoten, zToolMarkieren, zToolLoeschen};
    for (QAction* a : knoepfe)
        a->setChecked(false);
    // The array follows the order of Werkzeug, so Loeschen = 3 checks the fourth item. A value
    // outside 0 to 3 leaves all four unchecked but is still stored below.
    if (werkzeug >= 0 && werkzeug < qint64(knoepfe.size()))
        knoepfe[size_t(werkzeug)]->setChecked(true);
    if (aktPanel >= 0 && aktPanel < Seitenzahl)
        zToolAktuell[size_t(aktPanel)] = werkzeug;
    zAktuellesTool = werkzeug;
}

// The modifier is read once per call, so the cursor follows a pressed or released key only when
// this runs again.
void Prognosefenster::CursorEinstellen()
{
    const bool option = OptionGedrueckt();
    QString name;
    switch (zAktuellesTool) {
    case Text: setCursor(Qt::IBeamCursor); return;
    // With the modifier held, Noten shows the eraser image, and Loeschen changes from the eraser
    // to "zauberstab".
    case Noten: name = option ? QStringLiteral("radiergummi") : QStringLiteral("popupcursor"); break;
    case Markieren: name = QStringLiteral("popupcursor"); break;
    case Loeschen: name = option ? QStringLiteral("zauberstab") : QStringLiteral("radiergummi"); break;
    default: setCursor(Qt::ArrowCursor); return;
    }
    // The hot spot lies 2 pixels right of and below the image's top left corner. The two built-in
    // shapes have returned before this.
    setCursor(QCursor(Bildressourcen::Bild(name), 2, 2));
}

bool Prognosefenster::Drucken()
{
    const qint64 seite = zPanel->currentIndex();
    // Tested before the dialogs, so a tab that does not print never opens one.
    if (!Druckbar(seite))
        return false;
    Drucker drucker;
    // Cancelling either dialog ends the command without a message.
    if (!drucker.DruckerEingestellt() || !drucker.DruckGraphikErmittelt())
        return false;
    switch (seite) {
    case Laufbahn: LaufbahnDruck::DruckeLaufbahn(drucker, *derSchueler, QStringLiteral("Laufbahnprognose für ")); break;
    case Zulassung:
        LaufbahnDruck::DruckeZulassung(drucker, *derSchueler, QStringLiteral("Zulassungsprognose für "));
        break;
    case Pruefen: DruckePruefErgebnisse(drucker); break;
    default: break;
    }
    // The result is false after printing as well as after a cancel, so callers cannot tell from it
    // whether a sheet was printed.
    return false;
}

void Prognosefenster::DruckePruefErgebnisse(Drucker& drucker)
{
    const QString arial = QStringLiteral("Arial");
    const QColor schwarz(0, 0, 0);
    drucker.DruckTextAnfuegen(QStringLiteral("Prognose - Prüfergebnisse von ") + derSchueler->Name(), arial, 14, false,
                              false, false, schwarz, 1);
    drucker.Zeilenvorschub(14);
    const bool hinweise = zPruefen->CheckBoxMitWarnung()->isChecked();
    // The checkbox decides whether hints are requested at all; the loops below print whatever
    // comes back, in the order given.
    for (const SchuelerPruefergebnis::Liste& liste : SchuelerPruefergebnis::Ermitteln(*derSchueler, hinweise)) {
        drucker.DruckTextAnfuegen(liste.name, arial, 12, true, false, false, schwarz, 1);
        drucker.Zeilenvorschub(3);
        for (const QString& meldung : liste.meldungen) {
            // The marker's first character tells a hint from a failure; it is not printed.
            const QColor farbe = Pruefungen::IstWarnung(meldung) ? QColor(0, 127, 0) : QColor(190, 0, 0);
            // The colour is settled from the whole message before its first two characters are cut
            // off. A rest of "A\nB" prints as two lines in that one colour, and an empty rest
            // still appends one empty line.
            for (const QString& zeile : meldung.mid(2).split(QLatin1Char('\n')))
                drucker.DruckTextAnfuegen(zeile, arial, 10, false, false, false, farbe, 1);
            drucker.Zeilenvorschub(3);
        }
        // Adds to the feed of 3 after the last message, so the next list's name follows after 13.
        drucker.Zeilenvorschub(10);
    }
}

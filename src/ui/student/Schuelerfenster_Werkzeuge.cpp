// The student window's toolbar: the four grid tools, previous and next,
// printing, saving and help; the mouse cursor of the current tool, the
// Option-key hints and the print command of the shown tab.

#include "ui/student/Schuelerfenster.h"

#include "blocking/Blockungen.h"
#include "core/Hilfsmittel.h"
#include "document/KUVRADaten.h"
#include "print/Drucker.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/student/LaufbahnTafelOeffner.h"
#include "ui/student/SchuelerSeite.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTabWidget>

#include <utility>

namespace
{
using Bildressourcen::Zeichnen;

// Draws on a 32 by 32 grid. The two outlines mirror each other at x = 16 (x becomes 32 - x): the
// left tip at (4, 16) answers to the right one at (28, 16), so a change to one path needs the
// mirrored change in the other.
void Pfeil(QPainter& p, bool links)
{
    QPainterPath pfad;
    if (links) {
        pfad.moveTo(4, 16);
        pfad.lineTo(16, 5);
        pfad.lineTo(16, 11);
        pfad.lineTo(28, 11);
        pfad.lineTo(28, 21);
        pfad.lineTo(16, 21);
        pfad.lineTo(16, 27);
    } else {
        pfad.moveTo(28, 16);
        pfad.lineTo(16, 5);
        pfad.lineTo(16, 11);
        pfad.lineTo(4, 11);
        pfad.lineTo(4, 21);
        pfad.lineTo(16, 21);
        pfad.lineTo(16, 27);
    }
    pfad.closeSubpath();
    p.setPen(QPen(QColor(0x1d5a2c), 1.5));
    p.setBrush(QColor(0x3aa55a));
    p.drawPath(pfad);
}

// Centres the text in the full 32 by 32 square. The size is given in pixels so that the letter
// keeps its proportion to the drawn pictures at any screen resolution. Font and pen stay changed
// on the painter afterwards.
void Buchstabe(QPainter& p, const QString& text, const QColor& farbe)
{
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(20);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(farbe);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, text);
}

// Runs its body once per program. ToolbarInit comes here for each window and LaufbahnTafelOeffner
// may come earlier, so the static flag turns later calls into no-ops.
void Registrieren()
{
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    const auto bild = [](const char* name, Bildressourcen::Zeichnung z) {
        Bildressourcen::RegistrierenGezeichnet(QLatin1String(name), std::move(z));
    };
    bild("ToolPfeillinks", [](QPainter& p) { Pfeil(p, true); });
    bild("ToolPfeilRechts", [](QPainter& p) { Pfeil(p, false); });
    bild("Tooltext", [](QPainter& p) { Buchstabe(p, QStringLiteral("T"), QColor(0x202020)); });
    bild("ToolNoten", [](QPainter& p) { Buchstabe(p, QStringLiteral("1+"), QColor(0x1d4e89)); });
    // The yellow bar has to be painted first so that the letter lies on top of it. Buchstabe sets
    // its own pen, which ends the NoPen used for the bar.
    bild("ToolMarkierungen", [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf5d33a));
        p.drawRect(QRectF(5, 18, 22, 8));
        Buchstabe(p, QStringLiteral("M"), QColor(0x202020));
    });
    bild("ToolRadiergummi", &Bildressourcen::Radiergummi);
    bild("ToolDrucken", [](QPainter& p) {
        p.setPen(QPen(QColor(0x303030), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 4, 14, 10));
        p.setBrush(QColor(0x8a8a8a));
        p.drawRoundedRect(QRectF(4, 13, 24, 11), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 20, 14, 8));
    });
    bild("ToolSichern", [](QPainter& p) {
        p.setPen(QPen(QColor(0x1d2f5a), 1.5));
        p.setBrush(QColor(0x3a5ba5));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 5, 14, 8));
        p.drawRect(QRectF(8, 18, 16, 9));
    });
    // The cursors: 24 points, the hot spot at the tip.
    Bildressourcen::Registrieren(QStringLiteral("popupcursor"), [] {
        // The picture is requested at 24, yet the coordinates run up to 30, as on the 32-unit grid
        // of the toolbar pictures.
        return Zeichnen(24, [](QPainter& p) {
            QPainterPath pfeil;
            pfeil.moveTo(2, 2);
            pfeil.lineTo(2, 22);
            pfeil.lineTo(8, 17);
            pfeil.lineTo(14, 17);
            pfeil.closeSubpath();
            p.setPen(QPen(Qt::white, 1.5));
            p.setBrush(Qt::black);
            p.drawPath(pfeil);
            p.setBrush(QColor(0x3a7bd5));
            p.drawRect(QRectF(16, 18, 14, 10));
            p.setPen(QPen(Qt::white, 2));
            p.drawLine(QPointF(19, 22), QPointF(27, 22));
        });
    });
    Bildressourcen::Registrieren(QStringLiteral("radiergummi"), [] { return Zeichnen(24, &Bildressourcen::Radiergummi); });
    Bildressourcen::Registrieren(QStringLiteral("zauberstab"), [] {
        return Zeichnen(24, [](QPainter& p) {
            p.setPen(QPen(QColor(0x303030), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(28, 28), QPointF(10, 10));
            p.setPen(QPen(QColor(0xe0b020), 2));
            for (int i = 0; i < 4; ++i) {
                p.drawLine(QPointF(6, 1 + i * 3), QPointF(6, 1 + i * 3));
            }
            p.drawLine(QPointF(2, 6), QPointF(10, 6));
            p.drawLine(QPointF(6, 2), QPointF(6, 10));
        });
    });
}

// Asks the window system for the keys held at this moment. QGuiApplication::keyboardModifiers()
// would give the state of the last event received, which can be out of date after a change of
// focus.
bool OptionGedrueckt()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

// True when blockings are loaded and the current half-year has a current one. ToolAnpassen hands
// the answer to the controller, which works out the buttons' state from it.
bool PlanDruckbar()
{
    return KUVRADaten::alleBlockungen && KUVRADaten::alleBlockungen->AktuellVorhanden(KUVRADaten::AktuellesHalbjahr());
}
} // namespace

// Builds the bar in a fixed order: the pictures are registered before the buttons name them, and
// the buttons exist before the focus handler, the group and the insertion use them. OptionZeigen
// reads zToolNoten and zToolLoeschen, so the focus connection must not move above their creation.
void Schuelerfenster::ToolbarInit()
{
    Registrieren();
    zToolbar = ToolbarVorlage::Anlegen(this);

    // The first argument becomes the key by which ToolbarWerkzeuge_Pressed recognises the button,
    // so a renamed item must be renamed there too or its press does nothing. The last argument is
    // true just for the four tools that ToolSetzen checks and unchecks.
    zToolZurueck = zToolbar->Knopf("ToolItemVoriger", QStringLiteral("Voriger"), "ToolPfeillinks", false);
    zToolVor = zToolbar->Knopf("ToolItemNaechster", QStringLiteral("Nächster"), "ToolPfeilRechts", false);
    zToolText = zToolbar->Knopf("ToolItemText", QStringLiteral("Text"), "Tooltext", true);
    zToolNoten = zToolbar->Knopf("ToolItemNoten", QStringLiteral("Noten"), "ToolNoten", true);
    zToolMarkieren = zToolbar->Knopf("ToolItemMarkieren", QStringLiteral("Markieren"), "ToolMarkierungen", true);
    zToolLoeschen = zToolbar->Knopf("ToolItemRadieren", QStringLiteral("Löschen"), "ToolRadiergummi", true);
    // A change of focus shows the keys as they are held now; a window that
    // has lost the keys (Alt+Tab) shows the plain meanings.
    zFokusVerbindung = connect(qApp, &QApplication::focusChanged, this,
                               [this] { OptionZeigen(isActiveWindow() && OptionGedrueckt()); });
    zToolDrucken = zToolbar->Knopf("ToolItemDrucken", QStringLiteral("Drucken"), "ToolDrucken", false);
    zToolSichern = zToolbar->Knopf("ToolItemSichern", QStringLiteral("Sichern"), "ToolSichern", false);
    // Both start disabled. ToolAnpassen later switches the print button to suit the shown tab.
    zToolDrucken->setEnabled(false);
    zToolSichern->setEnabled(false);

    // At most one tool is pressed; the timetable and exam tabs press none.
    zWerkzeuge = new QActionGroup(this);
    // The optional policy allows a state with no tool pressed. It also lets a click release the
    // tool that is already pressed; the press then runs through ToolWechseln to ToolSetzen, which
    // checks the button again.
    zWerkzeuge->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* a : {zToolText, zToolNoten, zToolMarkieren, zToolLoeschen})
        zWerkzeuge->addAction(a);

    zToolbar->VorHilfeEinfuegen({zToolZurueck, zToolVor, zToolbar->Trennstrich(), zToolText, zToolNoten, zToolMarkieren,
                                 zToolLoeschen, zToolbar->Trennstrich(), zToolDrucken, zToolbar->Trennstrich(),
                                 zToolSichern, zToolbar->Dehnung()});
    connect(zToolbar, &ToolbarVorlage::Pressed, this, &Schuelerfenster::ToolbarWerkzeuge_Pressed);
}

void Schuelerfenster::AddMenuHandlers()
{
    Menuebefehle::Binden(this, QStringLiteral("AblageDrucken"), [this] { return Drucken(); });
    Menuebefehle::Binden(this, QStringLiteral("AblageSchliessen"), [this] { return AblageSchliessen(); });
    // This handler enables the print command and does nothing else: on a tab that cannot print it
    // leaves the command's state as it finds it. Drucken checks the tab once more for itself.
    Menuebefehle::BindeMenueEreignis(this, [this] {
        if (SchuelerfensterSteuerung::Druckbar(zSteuerung->aktPanel)) {
            Menuebefehle::Freigeben(QStringLiteral("AblageDrucken"), true);
        }
    });
}

// Dispatches on the object name. The four tools go through ToolWechseln rather than ToolSetzen, so
// that a text entry still open is taken over first. Its result can be ignored here because
// ToolWechseln has already restored the old tool on a refusal.
void Schuelerfenster::ToolbarWerkzeuge_Pressed(QAction* item)
{
    if (item == nullptr)
        return;
    const QString name = item->objectName();
    if (name == QLatin1String("ToolItemText"))
        ToolWechseln(SchuelerfensterSteuerung::Text);
    else if (name == QLatin1String("ToolItemNoten"))
        ToolWechseln(SchuelerfensterSteuerung::Noten);
    else if (name == QLatin1String("ToolItemMarkieren"))
        ToolWechseln(SchuelerfensterSteuerung::Markieren);
    else if (name == QLatin1String("ToolItemRadieren"))
        ToolWechseln(SchuelerfensterSteuerung::Loeschen);
    else if (name == QLatin1String("ToolItemVoriger"))
        Voriger();
    else if (name == QLatin1String("ToolItemNaechster"))
        Naechster();
    else if (name == QLatin1String("ToolItemSichern"))
        Sichern();
    else if (name == QLatin1String("ToolItemDrucken"))
        Drucken();
    else if (name == QLatin1String("ToolItemHilfe")) {
        // The topic depends on the shown tab; a tab with an empty topic opens no help.
        const QString thema = SchuelerfensterSteuerung::Hilfethema(zSteuerung->aktPanel);
        if (!thema.isEmpty())
            Hilfsmittel::ZeigeHilfe(thema);
    }
}

// Brings the buttons in line with the tab now shown, then brings back the tool remembered for that
// tab. It needs a selected tab, since the index goes straight into zToolAktuell.
void Schuelerfenster::ToolAnpassen()
{
    const qint64 seite = zPanel->currentIndex();
    const SchuelerfensterSteuerung::Werkzeugzustand z = SchuelerfensterSteuerung::Zustand(seite, PlanDruckbar());
    // Without Setzt the state has no say about this tab, and the buttons keep the enabling they
    // had.
    if (z.Setzt) {
        zToolText->setEnabled(z.Text);
        zToolLoeschen->setEnabled(z.Loeschen);
        zToolMarkieren->setEnabled(z.Markieren);
        zToolNoten->setEnabled(z.Noten);
        zToolDrucken->setEnabled(z.Drucken);
    }
    ToolSetzen(zSteuerung->zToolAktuell[static_cast<size_t>(seite)]);
}

// The change of tool on the user's request. Returns false when an open entry was refused and the
// old tool therefore stays; ToolSetzen is the unconditional counterpart.
bool Schuelerfenster::ToolWechseln(qint64 werkzeug)
{
    const qint64 seite = zSteuerung->aktPanel;
    // An entry can be open only under the text tool and on these three tabs. Elsewhere Uebernehmen
    // is not called and the tool changes at once.
    const bool eingabeOffen = zSteuerung->zAktuellesTool == SchuelerfensterSteuerung::Text &&
        (seite == SchuelerfensterSteuerung::Laufbahn || seite == SchuelerfensterSteuerung::Zulassung ||
         seite == SchuelerfensterSteuerung::Fehlstd);
    if (eingabeOffen && !Seite(seite)->Uebernehmen()) {
        // The refused entry keeps the tool; the group may have moved the press.
        ToolSetzen(zSteuerung->zAktuellesTool);
        return false;
    }
    ToolSetzen(werkzeug);
    return true;
}

// The one place where pressed button, controller and cursor are brought to the same tool. It sets
// the buttons itself, whatever the action group did with the click before.
void Schuelerfenster::ToolSetzen(qint64 werkzeug)
{
    // The position in this list is the tool's number in SchuelerfensterSteuerung: tool 2 presses
    // zToolMarkieren. A new or reordered tool must change both together.
    const QList<QAction*> knoepfe {zToolText, zToolNoten, zToolMarkieren, zToolLoeschen};
    for (QAction* a : knoepfe)
        a->setChecked(false);
    // A number outside 0 to 3 leaves all four buttons released but is still handed to the
    // controller.
    if (werkzeug >= 0 && werkzeug < knoepfe.size())
        knoepfe.at(werkzeug)->setChecked(true);
    // Must come before CursorEinstellen, which reads zAktuellesTool. The buttons are set earlier
    // still, because OptionZeigen looks at which one is checked.
    zSteuerung->ToolSetzen(werkzeug);
    CursorEinstellen();
}

// Chooses the cursor from the current tool and the Option key as held now, and refreshes the
// captions on the way. The mark tool has no second cursor; an unknown tool gives the window its
// inherited cursor back.
void Schuelerfenster::CursorEinstellen()
{
    const bool option = OptionGedrueckt();
    OptionZeigen(option);
    QString name;
    switch (zSteuerung->zAktuellesTool) {
    case SchuelerfensterSteuerung::Text: setCursor(Qt::ArrowCursor); return;
    case SchuelerfensterSteuerung::Noten:
        name = option ? QStringLiteral("radiergummi") : QStringLiteral("popupcursor");
        break;
    case SchuelerfensterSteuerung::Markieren: name = QStringLiteral("popupcursor"); break;
    case SchuelerfensterSteuerung::Loeschen:
        name = option ? QStringLiteral("zauberstab") : QStringLiteral("radiergummi");
        break;
    default: unsetCursor(); return;
    }
    setCursor(QCursor(Bildressourcen::Bild(name), 2, 2));
}

// Changes captions and one picture, not the tool. The key state comes in as a parameter because
// the callers know it better than a query would: the key handlers correct for the Option key's own
// event, and a window losing the keys passes false.
void Schuelerfenster::OptionZeigen(bool option)
{
    // The captions say what a press on the grid does now: with Option held
    // on the course-path or admission tab the current tool's second meaning,
    // otherwise its own.
    const qint64 seite = zSteuerung->aktPanel;
    const bool raster = seite == SchuelerfensterSteuerung::Laufbahn || seite == SchuelerfensterSteuerung::Zulassung;
    const QString loeschen = option && raster && zToolLoeschen->isChecked() ? QStringLiteral("Rückgängig")
                                                                            : QStringLiteral("Löschen");
    // Setting the text only on a real change spares the toolbar an update on each key event.
    if (zToolLoeschen->text() != loeschen)
        zToolLoeschen->setText(loeschen);
    const bool notenLoeschen = option && raster && zToolNoten->isChecked();
    const QString noten = notenLoeschen ? QStringLiteral("Löschen") : QStringLiteral("Noten");
    // The caption also stands for the picture: both are changed in this branch alone, so setting
    // one elsewhere would leave them apart.
    if (zToolNoten->text() != noten) {
        zToolNoten->setIcon(
            QIcon(Bildressourcen::Bild(notenLoeschen ? QStringLiteral("ToolRadiergummi") : QStringLiteral("ToolNoten"))));
        zToolNoten->setText(noten);
    }
}

void Schuelerfenster::keyPressEvent(QKeyEvent* ereignis)
{
    // Pressing Option itself may not yet report it held.
    OptionZeigen(ereignis->key() == Qt::Key_Alt || ereignis->modifiers().testFlag(Qt::AltModifier));
    Nachrichtenfenster::keyPressEvent(ereignis);
}

// Letting Shift go while Option stays down still carries the Alt modifier, so the second meaning
// remains; letting Option go ends it whatever the modifiers say.
void Schuelerfenster::keyReleaseEvent(QKeyEvent* ereignis)
{
    // Letting go of Option itself may still report it held.
    OptionZeigen(ereignis->key() != Qt::Key_Alt && ereignis->modifiers().testFlag(Qt::AltModifier));
    Nachrichtenfenster::keyReleaseEvent(ereignis);
}

void Schuelerfenster::changeEvent(QEvent* ereignis)
{
    // Another window taking the keys (a menu bar's Alt+letter, a desktop's
    // Alt+Tab) may never let this window see Option let go.
    if (ereignis->type() == QEvent::ActivationChange && !isActiveWindow())
        OptionZeigen(false);
    Nachrichtenfenster::changeEvent(ereignis);
}

// Returns false on each path, after a print as well, so the result does not tell whether anything
// was printed. The tab is checked here again because the menu command and the toolbar both lead
// here.
bool Schuelerfenster::Drucken()
{
    const qint64 seite = zSteuerung->aktPanel;
    if (!SchuelerfensterSteuerung::Druckbar(seite))
        return false;
    Drucker drucker;
    // The graphics data are asked for only once a printer is set. Either failure ends the command
    // before the page is touched.
    if (!drucker.DruckerEingestellt() || !drucker.DruckGraphikErmittelt())
        return false;
    Seite(seite)->Drucken(drucker, *zSteuerung->derSchueler);
    return false;
}

// Makes the file-local registration reachable from outside, for users of the pictures that may run
// before a student window exists.
void LaufbahnTafelOeffner::WerkzeugbilderRegistrieren()
{
    Registrieren();
}

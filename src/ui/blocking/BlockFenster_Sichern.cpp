// The toolbar, printing, closing and saving of the blocking window, and its
// reactions to the document's change messages.
#include "ui/blocking/BlockFenster.h"

#include "blocking/Blockung.h"
#include "core/Hilfsmittel.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "print/BlockungsDrucker.h"
#include "print/Drucker.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/BlockungsUebersicht.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/Seitenpanel.h"
#include "ui/core/ToolbarVorlage.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QSizePolicy>
#include <QWidgetAction>

namespace
{
// Takes a plain function pointer, so only lambdas that capture nothing can be passed as the
// drawing.
QPixmap Bild(void (*zeichnung)(QPainter&))
{
    QPixmap bild(32, 32);
    // A new pixmap has undefined contents; without this fill the parts around the drawing could
    // show anything.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    zeichnung(p);
    return bild;
}

void BilderRegistrieren()
{
    // The flag lasts for the whole program, so a second blocking window does not register the
    // pictures again.
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    // A disk for saving, a sheet with lines for the overview.
    Bildressourcen::Registrieren(QStringLiteral("ToolSichern"), [] {
        return Bild([](QPainter& p) {
            p.setPen(QPen(QColor(0x1d2f5a), 1.5));
            p.setBrush(QColor(0x3a5ba5));
            p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 5, 14, 8));
            p.drawRect(QRectF(8, 18, 16, 9));
        });
    });
    Bildressourcen::Registrieren(QStringLiteral("ToolUebersicht"), [] {
        return Bild([](QPainter& p) {
            p.setPen(QPen(QColor(0x404040), 1.5));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 3, 18, 26));
            p.setPen(QPen(QColor(0x3a7bd5), 2));
            // Gives three lines, at heights 9, 14 and 19; the next step, 24, is past the limit.
            for (int y = 9; y <= 23; y += 5)
                p.drawLine(QPointF(10, y), QPointF(22, y));
        });
    });
}
} // namespace

// Registers the pictures first, because the buttons ask for them by name while they are being
// made. The toolbar itself must already exist.
void BlockFenster::ToolbarInit()
{
    BilderRegistrieren();
    ToolbarVorlage* leiste = e.ToolbarWerkzeuge;
    auto knopf = [leiste](const QString& text, const QString& name, const QString& bild, bool an) {
        auto* a = new QAction(QIcon(Bildressourcen::Bild(bild)), text, leiste);
        a->setObjectName(name);
        a->setEnabled(an);
        return a;
    };
    zToolUebersicht = knopf(QStringLiteral("Übersicht"), QStringLiteral("ToolItemUebersicht"),
                            QStringLiteral("ToolUebersicht"), true);
    // Starts disabled; the controller switches it through the SichernZustand callback set at the
    // end.
    zToolSichern =
        knopf(QStringLiteral("Sichern"), QStringLiteral("ToolItemSIchern"), QStringLiteral("ToolSichern"), false);
    // The space stretches, so that help stands at the right edge.
    auto* raum = new QWidgetAction(leiste);
    auto* dehnung = new QWidget();
    dehnung->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The action takes ownership of the widget, which is why it was made without a parent.
    raum->setDefaultWidget(dehnung);
    // Each item goes in at position 0 and pushes the earlier ones to the right, so the bar reads
    // in reverse of this list: save, overview, space, then what it held before. The cast gives the
    // list one common element type.
    for (QAction* item : {static_cast<QAction*>(raum), zToolUebersicht, zToolSichern})
        leiste->AddButtonAt(0, item);
    connect(leiste, &ToolbarVorlage::Pressed, this, &BlockFenster::ToolbarPressed);
    // Set only after the save button exists, since the callback uses it without a check.
    zSteuerung->SichernZustand = [this](bool an) { zToolSichern->setEnabled(an); };
}

// Maps the page index, counted from 0, to its help topic. The limit of 5 must follow the length of
// the table; an index outside it gives an empty text, which the help button takes as nothing to
// show.
QString BlockFenster::Hilfethema(qint64 seite)
{
    static const char* const themen[] = {"organisation-uebersicht", "organisation-kurse", "organisation-blocken",
                                         "organisation-verteilen", "organisation-schueler"};
    return seite >= 0 && seite < 5 ? QLatin1String(themen[seite]) : QString();
}

void BlockFenster::ToolbarPressed(QAction* item)
{
    // A missing item gives an empty name, which matches none of the buttons.
    const QString name = item ? item->objectName() : QString();
    // Upper and lower case must not count here: the save button is named "ToolItemSIchern" but
    // compared with "ToolItemSichern".
    const auto ist = [&name](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    if (ist("ToolItemUebersicht")) {
        // Every press opens one more overview, on the working copy.
        if (BlockungsUebersicht* fenster = BlockungsUebersicht::Oeffnen(zSteuerung->zBlockung))
            zUebersichten.append(fenster);
    } else if (ist("ToolItemSichern")) {
        // Students taken out of a second course of one block leave the
        // lists of the page on view too.
        if (zSteuerung->Sichern())
            SeiteNeuZeigen();
    } else if (ist("ToolItemHilfe")) {
        const QString thema = Hilfethema(e.Panel->SelectedPanelIndex());
        if (!thema.isEmpty())
            Hilfsmittel::ZeigeHilfe(thema);
    }
}

void BlockFenster::AddMenuHandlers()
{
    Menuebefehle::Binden(this, QStringLiteral("AblageDrucken"), [this] { return _AblageDrucken_Action(); });
    Menuebefehle::Binden(this, QStringLiteral("AblageSchliessen"), [this] { return AblageSchliessen(); });
    Menuebefehle::BindeMenueEreignis(this, [this] { MenueEinstellen(); });
}

// Runs on the menu event and only ever switches the copy command off; it never switches it on.
// Printing is enabled without a condition, as its handler checks for a blocking itself.
void BlockFenster::MenueEinstellen()
{
    Menuebefehle::Freigeben(QStringLiteral("AblageDrucken"), true);
    // The lists of the pages and the course-change list offer nothing to copy.
    if (e.ListBoxBlockung->hasFocus() || e.ListBoxTeilBlockung->hasFocus() || e.ListBoxKurse->hasFocus() ||
        e.ListBoxAPO->hasFocus() || e.ListboxBlockenErgebnis->hasFocus() || e.Umwahlliste->hasFocus() ||
        VerteilenListeHatFokus())
        Menuebefehle::Freigeben(QStringLiteral("EditCopy"), false);
}

bool BlockFenster::_AblageDrucken_Action()
{
    const BlockungPtr blockung = zSteuerung->zBlockung;
    if (!blockung)
        return false;
    Drucker drucker;
    // Both checks come before any drawing, and the second is asked only if a printer is set. The
    // result of the handler is false on every path, whether something was printed or not.
    if (!drucker.DruckerEingestellt() || !drucker.DruckGraphikErmittelt())
        return false;
    BlockungsDrucker druck(drucker);
    blockung->DruckenUebersicht(druck);
    drucker.Drucken();
    return false;
}

// The answer is whether the closing is to be cancelled, hence the negation: when the controller
// agrees to close, this returns false.
bool BlockFenster::Event_CancelClosing(bool anwendungWirdBeendet)
{
    // After "Nein" to the document's closing the work goes without a second
    // question.
    if (VerwerfenZugesagt())
        return false;
    return !zSteuerung->Schliessen(anwendungWirdBeendet);
}

bool BlockFenster::MFensterGesichert()
{
    // Saved and discarded work both let the closing go on. Only the cancelled case leaves the
    // switch and reaches the false below.
    switch (zSteuerung->FensterGesichert()) {
    case BlockSteuerung::Abschluss::Gesichert: return true;
    case BlockSteuerung::Abschluss::Verworfen:
        // The work and its changed mark stay until the document has really
        // closed: a closing stopped later gives them back untouched.
        VerwerfenZusagen();
        return true;
    case BlockSteuerung::Abschluss::Abgebrochen: break;
    }
    return false;
}

// --- change messages -------------------------------------------------------------

void BlockFenster::SeiteNeuZeigen()
{
    PanelWechseln(e.Panel->SelectedPanelIndex());
}

void BlockFenster::MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                                qint64 kurs)
{
    // The controller takes in the change first and its answer decides how much of the window is
    // rebuilt: everything from page 0, the page on view, or nothing.
    switch (zSteuerung->MListeSchuelerMengeGeaendert(schueler, teilblockung, kursgruppe, kurs)) {
    case BlockSteuerung::Reaktion::Neuaufbau:
        BlockungenEintragen();
        // From another page the window is sent to page 0. If page 0 is already on view there is no
        // change of page, so its fill is called directly.
        if (e.Panel->SelectedPanelIndex() != 0)
            e.Panel->SetzeSelectedPanelIndex(0);
        else
            PanelWechseln(0);
        break;
    case BlockSteuerung::Reaktion::SeiteNeu:
        UpdateUmwahlliste(false);
        SeiteNeuZeigen();
        break;
    case BlockSteuerung::Reaktion::Nichts: break;
    }
}

// Rewrites only the texts that carry the half-year's name. Page 0 has its own lists for that; the
// others have one heading line each, and without a blocking there is nothing to put in it.
void BlockFenster::MNeueHalbjahrBezeichnung()
{
    const BlockSteuerung& s = *zSteuerung;
    const qint64 seite = e.Panel->SelectedPanelIndex();
    if (seite == 0) {
        HalbjahrTexteEintragen();
        BlockungenEintragen();
        return;
    }
    if (!s.zBlockung)
        return;
    QString text =
        s.zBlockung->Bezeichnung + QStringLiteral(" - ") + BlockSteuerung::HalbjahrKuerzel(s.zBlockung->Halbjahr);
    if (seite >= 1 && seite <= 3) {
        // A blocking "Plan" with short form "K" and a part "Teil" of 5 blocks gives "Plan - K   -
        // Teil - 5 Blöcke"; without a part-blocking the text ends after "K".
        if (s.zTeilblockung)
            text += QStringLiteral("   -   ") + s.zTeilblockung->Bezeichnung + QStringLiteral(" - ") +
                QString::number(s.zTeilblockung->Blockzahl) + QStringLiteral(" Blöcke");
        QLabel* info[] = {e.StaticBlockInfoKurse, e.StaticBlockInfoBlocken, e.StaticBlockInfoVerteilen};
        // Pages 1 to 3 map to entries 0 to 2; the condition above keeps the index within the
        // array.
        info[seite - 1]->setText(text);
    } else if (seite == 4) {
        if (s.zAktSchuelerID != -1)
            text += QStringLiteral("   -   ") + KUVRADaten::alleSchueler->LIefereNamebyID(s.zAktSchuelerID);
        e.StaticBlockInfoSchueler->setText(text);
    }
}

void BlockFenster::MErlaubteFaecherGeaendert(const Menge& halbjahre)
{
    if (zSteuerung->MErlaubteFaecherGeaendert(halbjahre) != BlockSteuerung::Reaktion::Nichts)
        SeiteNeuZeigen();
}

void BlockFenster::MAPODateiGeaendert()
{
    zSteuerung->MAPODateiGeaendert();
    SeiteNeuZeigen();
}

void BlockFenster::MErlaubteKurseGeloescht(const Menge& faecher)
{
    zSteuerung->MErlaubteKurseGeloescht(faecher);
    SeiteNeuZeigen();
}

void BlockFenster::MSchuelerImportiert(const Menge& schueler)
{
    if (zSteuerung->MSchuelerImportiert(schueler) == BlockSteuerung::Reaktion::Nichts)
        return;
    switch (e.Panel->SelectedPanelIndex()) {
    case 1: UpdateKurseTeilblockung(); break;
    case 3:
        UpdateVerteilenZahlen();
        UpdateVerteilenKurse();
        break;
    // The students page is filled anew even if the student on view is not among the imported ones.
    case 4: PanelWechseln(4); break;
    default: break;
    }
    UpdateUmwahlliste(true);
}

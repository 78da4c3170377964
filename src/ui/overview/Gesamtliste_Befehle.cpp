// The overall list's commands: selection, keys, the opener, deleting,
// copying and printing, and the commands of the area.

#include "ui/overview/Gesamtliste.h"

#include "core/Dialoge.h"
#include "core/Menge.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "print/Drucker.h"
#include "ui/core/Bearbeitenfokus.h"
#include "ui/core/Menuebefehle.h"
#include "ui/overview/GesamtlisteDruck.h"
#include "ui/overview/GesamtlisteEinstellen.h"
#include "ui/overview/Gesamtliste_Intern.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

// --- selection, keys and commands ------------------------------------------

void Gesamtliste::AddMenuHandlers()
{
    Menuebefehle::Binden(this, QStringLiteral("AblageDrucken"), [this] { return Drucken(); });
    Menuebefehle::Binden(this, QStringLiteral("EditCopySpezial"), [this] { return KopierenSpezial(); });
    Menuebefehle::Binden(this, QStringLiteral("EditClearSpezial"), [this] {
        LoescheMarkierteSchueler();
        return true;
    });
    Menuebefehle::Binden(this, QStringLiteral("EditSelectAllSpezial"), [this] {
        AlleAuswaehlen();
        return true;
    });
    Menuebefehle::Binden(this, QStringLiteral("AblageSchliessen"), [this] { return AblageSchliessen(); });
    Menuebefehle::BindeMenueEreignis(this, [this] { MenueEinstellen(); });
}

void Gesamtliste::MenueEinstellen()
{
    const auto setze = [](const char* name, bool an) { Menuebefehle::Freigeben(QLatin1String(name), an); };
    setze("AblageDrucken", true);
    if (Bearbeitenfokus::Hat(*zListe)) {
        const bool auswahl = !zListe->AusgewaehlteZeilen().isEmpty();
        setze("EditClearSpezial", auswahl);
        setze("EditCopySpezial", auswahl);
        setze("EditSelectAllSpezial", true);
    }
}

void Gesamtliste::AlleAuswaehlen()
{
    if (zModell->Zeilenzahl() > 0)
        zListe->selectAll();
}

void Gesamtliste::AlleDeselektieren()
{
    zListe->AuswahlAufheben();
}

bool Gesamtliste::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == zListe) {
        switch (ereignis->type()) {
        case QEvent::KeyPress: return ListeTaste(*static_cast<QKeyEvent*>(ereignis));
        case QEvent::FocusIn:
        case QEvent::FocusOut: Bearbeitenfokus::Ereignis(*ereignis); break;
        default: break;
        }
    } else if (objekt == zListe->viewport() && ereignis->type() == QEvent::Wheel) {
        const auto* rad = static_cast<QWheelEvent*>(ereignis);
        const QPoint winkel = rad->angleDelta();
        // Three rows per notch of the wheel; the list keeps the top row
        // within its rows (it scrolls by rows), the scroll bar its value
        // within its range.
        QScrollBar* senkrecht = zListe->verticalScrollBar();
        if (winkel.y() != 0)
            senkrecht->setValue(senkrecht->value() - winkel.y() / 40);
        if (winkel.x() != 0)
            zScrollBarX->setValue(zScrollBarX->value() - winkel.x() / 4);
        return true;
    }
    return Nachrichtenfenster::eventFilter(objekt, ereignis);
}

bool Gesamtliste::ListeTaste(QKeyEvent& taste)
{
    const QList<qint64> auswahl = zListe->AusgewaehlteZeilen();
    const qint64 zeilen = zModell->Zeilenzahl();
    const qint64 schueler = KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->AnzahlSchueler() : 0;
    // activeRow may lie past the last row after a deletion: such a row is
    // never addressed.
    const bool gueltig = activeRow >= 0 && activeRow < zeilen;
    switch (taste.key()) {
    case Qt::Key_Return:
        if (auswahl.size() == 1 && gueltig && activeRow < schueler)
            Oeffnen(Ziel::Schuelerfenster, activeRow + 1);
        return true;
    case Qt::Key_Up:
        if (auswahl.size() == 1 && gueltig && activeRow > 0) {
            zListe->selectionModel()->select(zModell->index(int(activeRow), 0),
                                             QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
            --activeRow;
            zListe->selectionModel()->select(zModell->index(int(activeRow), 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        return true;
    case Qt::Key_Down:
        if (auswahl.size() == 1 && gueltig && activeRow < zeilen - 1) {
            zListe->selectionModel()->select(zModell->index(int(activeRow), 0),
                                             QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
            ++activeRow;
            zListe->selectionModel()->select(zModell->index(int(activeRow), 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // The key of "Löschen": the selected students, after the question.
        if (!auswahl.isEmpty())
            LoescheMarkierteSchueler();
        return true;
    default: BuchstabenSuche(taste.text()); return true;
    }
}

void Gesamtliste::keyPressEvent(QKeyEvent* ereignis)
{
    BuchstabenSuche(ereignis->text());
    ereignis->accept();
}

void Gesamtliste::BuchstabenSuche(const QString& text)
{
    if (text.isEmpty() || !text.at(0).isPrint() || !KUVRADaten::alleSchueler)
        return;
    const qint64 p = KUVRADaten::alleSchueler->SchuelerNummerZuBuchstabe(text.left(1));
    if (p > 0 && p <= zModell->Zeilenzahl())
        zListe->scrollTo(zModell->index(int(p - 1), 0), QAbstractItemView::PositionAtTop);
}

void Gesamtliste::DoppelKlick()
{
    const qint64 r = zListe->AusgewaehlteZeile();
    if (r < 0 || r >= zModell->Zeilenzahl())
        return;
    const bool option = QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
    Oeffnen(option ? Ziel::Prognosefenster : Ziel::Schuelerfenster, r + 1);
}

void Gesamtliste::ZeilenMenue(const QPoint& stelle)
{
    const QModelIndex index = zListe->indexAt(stelle);
    const qint64 schueler = KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->AnzahlSchueler() : 0;
    if (!index.isValid() || index.row() >= zModell->Zeilenzahl() || index.row() >= schueler)
        return;
    const qint64 zeile = index.row();
    // The menu is about the row under the pointer: it becomes the selection
    // unless it belongs to it already.
    if (!zListe->ZeileAusgewaehlt(zeile)) {
        zListe->AuswahlAufheben();
        zListe->ZeileAuswaehlen(zeile);
    }
    activeRow = zeile;
    QMenu menue(this);
    menue.addAction(QStringLiteral("Öffnen"));
    QAction* prognose = menue.addAction(QStringLiteral("Prognose öffnen"));
    const QPointer<Gesamtliste> selbst(this);
    QAction* gewaehlt = menue.exec(zListe->viewport()->mapToGlobal(stelle));
    // The window may have closed meanwhile (the document with it).
    if (!selbst || gewaehlt == nullptr)
        return;
    Oeffnen(gewaehlt == prognose ? Ziel::Prognosefenster : Ziel::Schuelerfenster, zeile + 1);
}

void Gesamtliste::LoescheMarkierteSchueler()
{
    Menge zeilen;
    Menge ids;
    for (qint64 i : zListe->AusgewaehlteZeilen()) {
        if (!zInhalt.ZeileGueltig(i) || i >= KUVRADaten::alleSchueler->AnzahlSchueler())
            continue;
        ids.Einfuegen(KUVRADaten::alleSchueler->SchuelerID(i + 1));
        zeilen.Einfuegen(i);
    }
    if (ids.Leer())
        return;
    // The question names what goes, and "Nein" is the default: a selection
    // of every row and two keys must not empty the document.
    const qint64 anzahl = ids.Anzahl();
    const QString frage = anzahl == 1
        ? QStringLiteral("Soll %1 aus der Datei gelöscht werden?")
              .arg(KUVRADaten::alleSchueler->LIefereNamebyID(ids.Element(1).toLongLong()))
        : QStringLiteral("Sollen %1 Schülerinnen und Schüler aus der Datei gelöscht werden?").arg(anzahl);
    if (Modales::NeinJa(QStringLiteral("Schüler löschen?"), frage, QString()))
        return;
    bSchuelerLoeschen = true;
    for (qint64 n = zInhalt.Zeilenzahl() - 1; n >= 0; --n) {
        if (!zeilen.Enthalten(n))
            continue;
        zInhalt.DatenArray.erase(zInhalt.DatenArray.begin() + n);
        if (zInhalt.Einstellung.NachBloecken && zInhalt.zAnzahlUngeblockteFaecher > 0 &&
            n < static_cast<qint64>(zInhalt.UngeblockteDatenArray.size()))
            zInhalt.UngeblockteDatenArray.erase(zInhalt.UngeblockteDatenArray.begin() + n);
    }
    if (!ids.Leer()) {
        KUVRADaten::alleSchueler->LoescheSchuelerMenge(zeilen);
        zNachrichtUebergehen = true;
        Nachrichtenzentrum::MessageSchuelerLoeschen(ids);
    }
    FensterEinrichten();
    UpdateFenster();
    bSchuelerLoeschen = false;
}

bool Gesamtliste::KopierenSpezial()
{
    const QList<qint64> zeilen = zListe->AusgewaehlteZeilen();
    if (zeilen.isEmpty())
        return true;
    const QString text = zInhalt.Kopieren(zeilen);
    QGuiApplication::clipboard()->setText(text);
    return true;
}

// --- the area's commands ----------------------------------------------------

namespace Gesamtlistenbefehle
{
void Binden(std::function<bool()> optionGedrueckt)
{
    Menuebefehle::BindenAnwendung(QStringLiteral("DatenGesamtliste"),
                                  [optionGedrueckt] { return DatenGesamtliste(optionGedrueckt && optionGedrueckt()); });
}

bool DatenGesamtliste(bool option)
{
    if (option) {
        // With Option: the settings dialog on the document default.
        GesamtlisteEinstellen dialog;
        dialog.exec();
        return true;
    }
    new Gesamtliste();
    return true;
}

void NachDemOeffnen()
{
    new Gesamtliste();
}
} // namespace Gesamtlistenbefehle

// --- printing ---------------------------------------------------------------

bool Gesamtliste::Drucken()
{
    QList<qint64> zeilen = zListe->AusgewaehlteZeilen();
    if (!zeilen.isEmpty()) {
        const qint64 antwort = Modales::NurAusgewaehlte();
        if (antwort == 0)
            return false;
        if (antwort == 2)
            zeilen.clear();
    }
    if (zeilen.isEmpty()) {
        for (qint64 r = 0; r < zModell->Zeilenzahl(); ++r)
            zeilen.append(r);
    }
    Drucker drucker;
    if (!drucker.DruckerEingestellt() || !drucker.DruckGraphikErmittelt())
        return false;
    GesamtlisteDruck druck(zInhalt, windowTitle());
    druck.Drucken(drucker, zeilen);
    return false;
}

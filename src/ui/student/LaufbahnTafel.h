#pragma once

#include "student/FachDaten.h"
#include "ui/core/ListenZeichner.h"
#include "ui/student/LaufbahnRasterSteuerung.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <QtGlobal>

#include <functional>

class FaecherPalette;
class Kursinhalt;
class Listenfeld;
class Listeninhalt;
class ListenModell;
class LaufbahnEingabefeld;
class LaufbahnListe;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class Schueler;

// The content of a course-path tab ("Laufbahn": the grid of subjects by
// half-years with the weekly hours) or of an admission tab ("Zulassung": the
// qualification phase with the LK and GK values, the creditable courses, the
// course statistics and block I): header buttons, the grid with its
// separator lines, the one in-grid entry field, the subject button with its
// menu and palette, and the statistics below.
//
// It works on the working copy it is shown (Zeigen) through its
// LaufbahnRasterSteuerung and reaches its host only through the hooks below
// and the signal Geaendert, so the student window and the forecast window
// each host their own on their own copy.
class LaufbahnTafel : public QWidget, private ListenZeichner, private LaufbahnRasterSteuerung::Rueckfragen
{
    Q_OBJECT
public:
    using Art = LaufbahnRasterSteuerung::Art;

    // ursprung: where the panel's top-left corner lies in the window's
    // content area; the controls are placed by their window coordinates.
    LaufbahnTafel(Art art, QPoint ursprung, QWidget* parent = nullptr);
    ~LaufbahnTafel() override;

    // --- Hooks of the host ---
    // The current grid tool (LaufbahnRasterSteuerung::Werkzeug).
    std::function<qint64()> Werkzeug;
    // Sets the host window's cursor for the tool while the pointer moves
    // over the grid; unset, the cursor is left alone.
    std::function<void()> CursorEinstellen;
    // Answers in place of the modal pop-ups when set (offscreen runs): the
    // caption chosen from a grade or marking menu, whether the context
    // menu's one item is chosen, and the work done on the open palette.
    std::function<std::optional<QString>(const QList<MenueEintrag>&)> Menuewahl;
    std::function<bool(const QString&)> Kontextwahl;
    std::function<void(FaecherPalette&)> Palettenwahl;
    // A Control-press on a taken course opens the course-content box; unset,
    // a Control-press acts with the tool like any other.
    bool KursinhaltErlaubt = false;
    Kursinhalt* OffenerKursinhalt() const;
    // A page's end of editing before it is stored: closes an open course
    // box (its field with the focus stored as when it is left) and ends the
    // entry in the grid; false when either refused what it held.
    bool EingabenBeenden();
    // The box closed after a change; grade tells whether the grade did.
    void KursinhaltGeaendert(bool note);

    LaufbahnRasterSteuerung& Steuerung() { return zSteuerung; }
    Listenfeld* Liste() const;
    QLineEdit* EingabeFeld() const;
    QToolButton* FachKnopf() const { return zBevFach; }

    // Shows the copy: rows, separator lines, statistics. The statistics of
    // the course path are shown as the copy holds them (the host computes
    // them first); the course statistics are computed here.
    void Zeigen(Schueler& schueler);
    // The half-year captions from the loaded rule file.
    void HalbjahreBeschriften();
    // Repaints every cell without rebuilding the rows.
    void Neuzeichnen();

    // The grid operations of the window, for its own callers.
    void UpdateListe();
    void UpdateLines();
    void ZeigeStundenStatistik();
    void ZeigeKursStatistik();
    // The in-grid entry: opens it over a cell (or over the subject column of
    // the trailing row); ends it, false when the typed value is refused and
    // the field keeps the focus.
    void ManuelleEingabeAn(qint64 zeile, qint64 spalte);
    bool ManuelleEingabeAus();
    // Drops an open entry without storing it.
    void EingabeVerwerfen();
    // Adds the subjects and refreshes once; nothing when none was added.
    void NeueFaecherEintragen(const Menge& codes);
    // The subject button: the palette, and one subject of its menu.
    void BevFach_Pressed();
    void FachAusMenue(const QString& eintrag);

    // The texts shown, for the host's print and for tests.
    QString Stundentext(qint64 index) const;  // 0 all, 1 to 3 the school years
    QString Kurszahltext(qint64 index) const; // 1 to 4
    QString Statistiktext(qint64 zeile, qint64 spalte) const;
    QString BlockItext() const;
    // The tops of the separator lines in the panel.
    qint64 Linienhoehe(qint64 index) const;

signals:
    // The working copy changed: the host enables "Sichern" and re-checks.
    void Geaendert();

private:
    // Closes an open box, whose field with the focus is stored as when it
    // is left; false when that field refused what it held.
    bool KursinhaltSchliessen();
    // Puts the reason of a refused entry on the entry field.
    void AblehnungZeigen();
    friend class LaufbahnListe;

    void Aufbauen();
    void StatistikAufbauen();
    // A press on a cell: the tool, or with alternative the tool's Option
    // variant (the Option key, or the cell's context menu).
    void Druecken(qint64 zeile, qint64 spalte, Qt::KeyboardModifiers tasten, bool alternative);
    void FolgenAnwenden(const LaufbahnRasterSteuerung::Folgen& folgen, qint64 zeile, qint64 spalte);
    void Kontextmenue(qint64 zeile, qint64 spalte, const QPoint& global);
    void Tab(bool rueckwaerts);
    void ZeileNeuzeichnen(qint64 zeile);
    void MausBewegt(const QPoint& punkt);
    QPoint Platz(int x, int y) const { return QPoint(x, y) - zUrsprung; }

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;
    std::optional<QString> MenueWaehlen(const QList<MenueEintrag>& eintraege) override;

    LaufbahnRasterSteuerung zSteuerung;
    QPoint zUrsprung;
    LaufbahnListe* zListe = nullptr;
    ListenModell* zModell = nullptr;
    LaufbahnEingabefeld* zEingabe = nullptr;
    QToolButton* zBevFach = nullptr;
    QList<QPushButton*> zBevHalbjahr;
    QList<QFrame*> zSeparator;
    // Course path: the total and the three school years.
    QLineEdit* zEditStundenAlle = nullptr;
    QList<QLineEdit*> zEditStunden;
    // Admission.
    Listenfeld* zListKurszahl = nullptr;
    Listeninhalt* zKurszahl = nullptr;
    Listenfeld* zListKursstatistik = nullptr;
    Listeninhalt* zKursstatistik = nullptr;
    QLineEdit* zEditBlockI = nullptr;
    // The modifiers and button of the press being handled.
    QPointer<Kursinhalt> zKursinhalt;
    Qt::KeyboardModifiers zTasten;
    bool zBeendet = false;
};

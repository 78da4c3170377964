/*
 * Shows one student's weekly timetable as a grid of lessons by days, with a chooser for the plan
 * version. Zeigen takes over the student and refills the chooser if it no longer fits the
 * blocking; UpdatePlan then builds the raster from which painting, clicks and the cell queries
 * read. A click stores the course line of its cell, and the next paint colours each cell with the
 * same line. Printing works from the blocking and the student directly, without the raster on
 * screen.
 */
#include "ui/student/PlanSeite.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "core/HilfsmittelDatum.h"
#include "document/KUVRADaten.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ListenModell.h"
#include "ui/student/Stundenplandruck.h"

#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QPainter>

namespace
{
// The layout gives places from the window's content area; the page begins
// inside the tab panel (20, 20) below its tab bar.
constexpr int kSeiteLinks = 21;
// Both offsets are subtracted from window places: the chooser's 659, 55 becomes 638, 11 in the
// page.
constexpr int kSeiteOben = 44;
constexpr int kStdBreite = 30;
constexpr int kTagBreite = 117;
constexpr int kZeilenhoehe = 35;

// Gives null when no blockings are loaded. It is fetched anew at each use, so a switch to another
// blocking is noticed.
const Blockung* AktuelleBlockung()
{
    return KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->Aktuell().get() : nullptr;
}
} // namespace

PlanSeite::PlanSeite(const bool& initLaeuft, QWidget* parent)
    : SchuelerSeite(QStringLiteral("Plan"), initLaeuft, parent)
{
    zListBoxPlan = new Listenfeld(this);
    zListBoxPlan->setObjectName(QStringLiteral("ListBoxPlan"));
    // The starting size fits all columns, 30 + 6 * 117 = 732, and thirteen rows of 35 below the
    // header; UpdatePlan later fits it to the document's range.
    zListBoxPlan->setGeometry(41 - kSeiteLinks, 77 - kSeiteOben, 732, 479);
    zInhalt = Entwurf::Spalten(zListBoxPlan,
                               {QStringLiteral("Std"), QStringLiteral("Montag"), QStringLiteral("Dienstag"),
                                QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"), QStringLiteral("Freitag"),
                                QStringLiteral("Samstag")},
                               QStringLiteral("30,117,117,117,117,117,117"));
    zListBoxPlan->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 12));
    zListBoxPlan->SetzeUeberschriftZeigen(true);
    zListBoxPlan->SetzeGitter(true, true);
    zListBoxPlan->SetzeZeilenhoehe(kZeilenhoehe);
    zListBoxPlan->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    zListBoxPlan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zListBoxPlan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zListBoxPlan->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    zListBoxPlan->setFocusPolicy(Qt::NoFocus);
    zListBoxPlan->setFrameShape(QFrame::Box);
    zListBoxPlan->SetzeZeichner(this);
    // These rows only fill the grid until the first UpdatePlan replaces them.
    for (int stunde = 0; stunde <= 12; ++stunde)
        zInhalt->NeueZeile({QString::number(stunde)});

    zPopupVersion = new QComboBox(this);
    zPopupVersion->setObjectName(QStringLiteral("PopupVersion"));
    zPopupVersion->setGeometry(659 - kSeiteLinks, 55 - kSeiteOben, 117, 20);
    zPopupVersion->setFont(Entwurf::Systemschrift());
    zPopupVersion->addItem(QStringLiteral("Version 1"));
    setTabOrder(zListBoxPlan, zPopupVersion);
    connect(zPopupVersion, &QComboBox::currentIndexChanged, this, &PlanSeite::PopupVersion_SelectionChanged);

    // Built with the window: the version of this week is chosen already.
    PlanVersionSetzen();
}

PlanSeite::~PlanSeite() = default;

void PlanSeite::PlanVersionSetzen()
{
    const qint64 woche = Hilfsmittel::Kalenderwoche(QDateTime::currentDateTime());
    const Blockung* blockung = AktuelleBlockung();
    // Clearing, filling and choosing all change the current index; the flag keeps
    // PopupVersion_SelectionChanged from taking these steps for a choice by the user and
    // rebuilding the plan midway.
    zVersionFuellen = true;
    zPopupVersion->clear();
    zPlanVersion = SchuelerStundenplanraster::Version(blockung, woche);
    if (blockung) {
        zPopupVersion->addItem(QStringLiteral("Version 1"));
        if (blockung->PlanVersionen == 2)
            zPopupVersion->addItem(QStringLiteral("Version 2"));
        // Versions count from 1 and rows from 0, so version 2 selects row 1.
        zPopupVersion->setCurrentIndex(int(zPlanVersion - 1));
    }
    zVersionFuellen = false;
}

void PlanSeite::PopupVersion_SelectionChanged(int zeile)
{
    // A negative row means that nothing is selected, and choosing the version already shown needs
    // no new raster.
    if (zVersionFuellen || zeile < 0 || zeile + 1 == zPlanVersion)
        return;
    zPlanVersion = zeile + 1;
    UpdatePlan();
}

void PlanSeite::Zeigen(Schueler& schueler)
{
    zSchueler = schueler.internID;
    // The version stays when the window moves on; a chooser that no longer
    // fits the blocking (its versions or the blocking itself changed) is
    // filled again first.
    const Blockung* blockung = AktuelleBlockung();
    // This is the number of entries the chooser should have: 0 without a blocking, otherwise 1 or
    // 2. If a blocking with two versions gives way to one with a single version, 2 differs from 1
    // and the chooser is refilled, which also returns to this week's version.
    const qint64 versionen = blockung ? (blockung->PlanVersionen == 2 ? 2 : 1) : 0;
    if (zPopupVersion->count() != versionen || (blockung != nullptr) != (zPlanVersion != 0))
        PlanVersionSetzen();
    UpdatePlan();
}

void PlanSeite::UpdatePlan()
{
    const SchuelerStundenplanraster::Bereich bereich = SchuelerStundenplanraster::DokumentBereich();
    // The raster is replaced as a whole, since it belongs to one blocking, student, version and
    // range; a change to any of them has to come through here.
    zRaster = std::make_unique<SchuelerStundenplanraster>(AktuelleBlockung(), zSchueler, zPlanVersion, bereich);
    // Saturday's column stays; with five days the grid ends 18 points after Friday.
    zListBoxPlan->setFixedWidth(zListBoxPlan->columnWidth(0) + int(bereich.Tage) * zListBoxPlan->columnWidth(1) + 18);
    zInhalt->AllesLoeschen();
    // Row 0 stands for ErsteStunde, not for lesson 0: a range from 1 to 8 gives eight rows
    // captioned 1 to 8.
    for (qint64 j = bereich.ErsteStunde; j <= bereich.LetzteStunde; ++j)
        zInhalt->NeueZeile({QString::number(j)});
    // With the scroll bars off, the list has to be tall enough for every row, or the last lessons
    // could not be reached.
    zListBoxPlan->setFixedHeight(zListBoxPlan->horizontalHeader()->height() + kZeilenhoehe * int(bereich.Zeilen()));
    zListBoxPlan->viewport()->update();
}

QString PlanSeite::Zelle(qint64 zeile, qint64 tag) const
{
    // Before the first Zeigen there is no raster, and every cell reads as empty.
    return zRaster ? zRaster->Zelle(zeile, tag) : QString();
}

bool PlanSeite::Ueberschneidung(qint64 zeile, qint64 tag) const
{
    return zRaster && zRaster->Ueberschneidung(zeile, tag);
}

void PlanSeite::Drucken(Drucker& drucker, Schueler& schueler)
{
    // The chosen version is not passed on, and the student comes from the argument, so a printout
    // does not depend on what the page shows.
    Stundenplandruck::Drucken(
        drucker, AktuelleBlockung(), schueler.internID,
        Stundenplandruck::Titel(schueler.Basis->Name + QStringLiteral(", ") + schueler.Basis->Vornamen),
        SchuelerStundenplanraster::DokumentBereich());
}

// The test for an empty selection is needed because an empty cell may have an empty course line
// too, and all free lessons would turn yellow. The selection is tested before the clash, so a
// marked course stays yellow even where lessons overlap.
bool PlanSeite::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State)
{
    if (zeile >= zInhalt->Zeilenzahl())
        return false;
    // No selection colour: a lesson is marked by its course only, a clash
    // of two lessons in light red.
    if (spalte >= 1 && !zPlanAuswahlString.isEmpty() &&
        SchuelerStundenplanraster::Kurszeile(Zelle(zeile, spalte)) == zPlanAuswahlString)
        g.fillRect(rechteck, QColor(0xFF, 0xFF, 0x00));
    else if (spalte >= 1 && Ueberschneidung(zeile, spalte))
        g.fillRect(rechteck, UeberschneidungFarbe);
    return true;
}

bool PlanSeite::PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State)
{
    if (spalte < 1)
        return false;
    // The loop below reads three entries by index, so Felder has to return at least three, for an
    // empty cell as well.
    const QStringList felder = SchuelerStundenplanraster::Felder(Zelle(zeile, spalte));
    g.save();
    g.setFont(Entwurf::Schrift(QStringLiteral("Arial"), 9));
    g.setPen(zListBoxPlan->palette().color(QPalette::Text));
    // Clipping keeps a long line from running into the next day's cell.
    g.setClipRect(rechteck);
    // The list places a left-aligned text 3 points into the cell; the lines
    // start 10 points further right.
    const int x = rechteck.left() + 3 + 10;
    // drawText takes the baseline, so the lines sit 10, 20 and 30 points below the cell's top and
    // fit the row height of 35.
    for (int i = 0; i < 3; ++i)
        g.drawText(x, rechteck.top() + 10 * (i + 1), felder.at(i));
    g.restore();
    return true;
}

bool PlanSeite::CellPressed(qint64 zeile, qint64 spalte, const QPoint&)
{
    // Clearing first means that a press on the lesson column, or on a cell without a course,
    // removes the marking.
    zPlanAuswahlString.clear();
    if (spalte >= 1)
        zPlanAuswahlString = SchuelerStundenplanraster::Kurszeile(Zelle(zeile, spalte));
    // The whole grid is repainted, as the old and the new course may each fill several cells.
    zListBoxPlan->viewport()->update();
    // A click never selects a row.
    return true;
}

// The courses page: the course-group list, the definition of new groups with
// its subject, marking and rule-version choosers, and the block grid with the
// locks of the selected group or course.
#include "ui/blocking/BlockFenster.h"

#include "blocking/Blockung.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/Fuellwaechter.h"
#include "ui/blocking/KursgruppenlistenModell.h"
#include "ui/blocking/Rueckrufzeichner.h"
#include "ui/controls/AuswahlListbox.h"
#include "ui/controls/MarkMenue.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <algorithm>

namespace
{
// kFrei paints a block number that is not locked for the selected row and kGesperrt one that is.
// kLeer fills grid cells without a number and also serves as the background of the rule-version
// list.
const QColor kFrei(0, 200, 0);
const QColor kGesperrt(255, 0, 0);
const QColor kLeer(255, 255, 255);
// The width of the block grid's columns in the design, in points.
constexpr int kRasterbreite = 20;

// The function returns a reference so that SetzeMenuewahl can assign through it. The static is
// shared by every BlockFenster and starts as null, which makes MenueZeigen open the real menu.
BlockFenster::Menuewahl& Wahl()
{
    static BlockFenster::Menuewahl wahl = nullptr;
    return wahl;
}

// Moves a control to a top edge in window coordinates.
void NachOben(QWidget* w, int oben, const QWidget* inhalt)
{
    const QWidget* eltern = w->parentWidget();
    // QWidget::move counts from the parent, so the parent's own top within inhalt is subtracted.
    // With a parent that starts at 100 and a wanted edge of 130, the control moves to y = 30.
    const int versatz = eltern == inhalt ? 0 : eltern->mapTo(inhalt, QPoint()).y();
    w->move(w->x(), oben - versatz);
}

// The counterpart of NachOben: it gives the top edge of w in the coordinates of inhalt, however
// deeply w is nested. As mapTo demands, inhalt must be an ancestor of w.
int Oben(const QWidget* w, const QWidget* inhalt)
{
    return w->mapTo(inhalt, QPoint()).y();
}

} // namespace

// The choice applies to all windows at once and stays until it is replaced. Passing null brings
// back the menu at the mouse pointer.
void BlockFenster::SetzeMenuewahl(Menuewahl wahl)
{
    Wahl() = wahl;
}

// The menus of this page open through here, so a function set with SetzeMenuewahl can pick an
// entry without showing anything. The action returned belongs to the menu and must be used before
// the menu goes out of scope; it is null when exec ends without a choice.
QAction* BlockFenster::MenueZeigen(QMenu& menue)
{
    return Wahl() ? Wahl()(menue) : menue.exec(QCursor::pos());
}

// Creates the three models, their painters and the signal connections. It must run before the page
// is filled or shown, because the other methods use zKursliste, zAPOListe and zBlockraster without
// checking them.
void BlockFenster::KurseEinrichten()
{
    // The course-group list.
    zKursliste = new KursgruppenlistenModell(e.ListBoxKurse);
    // The previous model is remembered first and deleted only after the new one is in place, so
    // the list never points at a deleted model. The two lists further down follow the same order.
    ListenModell* alt = e.ListBoxKurse->Modell();
    e.ListBoxKurse->SetzeModell(zKursliste);
    e.ListBoxKurse->SetzeSpaltenbreiten(QStringLiteral("*,0,50,40,0,50,35,35"));
    delete alt;
    zKurszeichner = std::make_unique<Rueckrufzeichner>();
    zKurszeichner->Gedrueckt = [this](qint64 zeile, qint64 spalte, const QPoint&) {
        // A course row has no course count to edit.
        return spalte == KursgruppenlistenModell::Kurse && !zKursliste->IstGruppe(zeile);
    };
    zKurszeichner->Taste = [this](qint64 zeile, qint64 spalte, const QKeyEvent& taste) {
        return ListBoxKurse_CellKeyDown(zeile, spalte, taste.key());
    };
    zKurszeichner->EditorGeoeffnet = [](qint64, qint64 spalte, QLineEdit& editor) {
        // The course count takes one digit, the maximum up to two.
        const bool zahl = spalte == KursgruppenlistenModell::Kurse;
        // The validator is a child of the editor and is freed with it. The pattern for the maximum
        // accepts an empty text, which ListBoxKurse_CellAction stores as -1; the pattern for the
        // course count needs one digit.
        editor.setValidator(new QRegularExpressionValidator(
            QRegularExpression(zahl ? QStringLiteral("[0-9]") : QStringLiteral("[0-9]{0,2}")), &editor));
        editor.setMaxLength(zahl ? 1 : 2);
        // The selection is set once control is back in the event loop. Passing the editor as the
        // timer's context drops the call if the editor is destroyed first, so the captured
        // reference is not used after that.
        QTimer::singleShot(0, &editor, [&editor, zahl] { editor.setSelection(0, zahl ? 1 : 2); });
    };
    e.ListBoxKurse->SetzeZeichner(zKurszeichner.get());
    // A lower course count asks, and a new count lists the group's courses
    // anew: both only once the cell's editor has closed.
    connect(e.ListBoxKurse, &Listenfeld::ZelleAbgeschlossen, this, &BlockFenster::ListBoxKurse_CellAction);
    // Course rows are added only when a group is opened, so row numbers shift as groups open and
    // close. Code that has to remember a row should keep the group and course numbers from its
    // cells instead.
    connect(e.ListBoxKurse, &Listenfeld::ZeileAufgeklappt, this, [this](qint64 zeile) {
        if (zSteuerung->zTeilblockung)
            zKursliste->KurseEinfuegen(zeile, *zSteuerung->zTeilblockung);
    });
    connect(e.ListBoxKurse, &Listenfeld::DoppelKlick, this, [this] { ListBoxKurse_DoublePressed(); });
    connect(e.ListBoxKurse, &Listenfeld::AuswahlGeaendert, this, &BlockFenster::ListBoxKurse_SelectionChanged);
    connect(e.ListBoxKurse, &Listenfeld::UeberschriftGedrueckt, this, &BlockFenster::ListBoxKurse_ColumnSorted);

    // The rule versions: a check box, the name, the number as a hidden key.
    {
        ListenSpalte an;
        an.Typ = ListenSpalte::Art::Ankreuzfeld;
        ListenSpalte name;
        ListenSpalte nummer;
        nummer.Versteckt = true;
        zAPOListe = new Listeninhalt({an, name, nummer}, e.ListBoxAPO);
        ListenModell* vorher = e.ListBoxAPO->Modell();
        e.ListBoxAPO->SetzeModell(zAPOListe);
        e.ListBoxAPO->SetzeSpaltenbreiten(QStringLiteral("20,*,0"));
        delete vorher;
        zAPOZeichner = std::make_unique<Rueckrufzeichner>();
        // No highlight and no stripes: black on white in every row.
        zAPOZeichner->Hintergrund = [](QPainter& g, qint64, qint64, const QRect& r, QStyle::State) {
            g.fillRect(r, kLeer);
            return true;
        };
        zAPOZeichner->Schrift = [](QPainter& g, qint64, qint64, const QRect&, QStyle::State) {
            g.setPen(Qt::black);
            return false;
        };
        e.ListBoxAPO->SetzeZeichner(zAPOZeichner.get());
    }

    // The block grid: sixteen centred columns of the design's width.
    {
        QList<ListenSpalte> spalten;
        // At least one column is created, even if zBlockSpalten is 0.
        for (qint64 i = 0; i < std::max<qint64>(zBlockSpalten, 1); ++i) {
            ListenSpalte s;
            s.Ausrichtung = Qt::AlignCenter;
            spalten.append(s);
        }
        zBlockraster = new Listeninhalt(spalten, e.ListBoxBloecke);
        ListenModell* vorher = e.ListBoxBloecke->Modell();
        e.ListBoxBloecke->SetzeModell(zBlockraster);
        // Builds one width for each column; three columns would give "20,20,20".
        e.ListBoxBloecke->SetzeSpaltenbreiten(QStringList(int(spalten.size()), QStringLiteral("20")).join(','));
        delete vorher;
        e.ListBoxBloecke->SetzeAuswahl(Listenfeld::Auswahl::Keine);
        // The grid's columns are narrower than a heading's usual least width.
        e.ListBoxBloecke->horizontalHeader()->setMinimumSectionSize(1);
        zRasterzeichner = std::make_unique<Rueckrufzeichner>();
        zRasterzeichner->Hintergrund = [this](QPainter& g, qint64 zeile, qint64 spalte, const QRect& r, QStyle::State) {
            // Rows past the end of the content have no cell text to read, so they are left to the
            // default painting.
            if (zeile >= zBlockraster->Zeilenzahl())
                return false;
            const QString text = zBlockraster->Zelle(zeile, spalte);
            QColor farbe = kLeer;
            if (!text.isEmpty()) {
                // The colour is worked out anew at each painting from the selected course row and
                // the locks in zSteuerung; the grid itself stores none. Any change of selection or
                // lock therefore needs an update of the grid's viewport.
                const qint64 z = e.ListBoxKurse->AusgewaehlteZeile();
                farbe = kFrei;
                // Without a selected row every numbered block stays in kFrei. A group row asks
                // with course number 0, a course row with its own number.
                if (z >= 0 &&
                    zSteuerung->Gesperrt(
                        {zKursliste->Zahl(z, KursgruppenlistenModell::Gruppe),
                         zKursliste->IstGruppe(z) ? 0 : zKursliste->Zahl(z, KursgruppenlistenModell::Kurs)},
                        text.toLongLong()))
                    farbe = kGesperrt;
            }
            g.fillRect(r, farbe);
            return true;
        };
        zRasterzeichner->Gedrueckt = [this](qint64 zeile, qint64 spalte, const QPoint&) {
            ListBoxBloecke_CellPressed(zeile, spalte);
            return true;
        };
        e.ListBoxBloecke->SetzeZeichner(zRasterzeichner.get());
    }

    connect(e.ListBoxFaecher, &AuswahlListbox::Uebernehmen, this, &BlockFenster::ListBoxFaecher_Uebernehmen);
    connect(e.ListBoxMarkierung, &MarkierungenListbox::MenueOeffnen, this,
            &BlockFenster::ListBoxMarkierung_MenueOeffnen);
    connect(e.ButtonKurseNeu, &QPushButton::clicked, this, &BlockFenster::ButtonKurseNeu_Pressed);
    connect(e.ButtonKurseLoeschen, &QPushButton::clicked, this, &BlockFenster::ButtonKurseLoeschen_Pressed);
    connect(e.EditBlockzahl, &QLineEdit::textChanged, this, &BlockFenster::EditBlockzahl_TextChanged);
    e.EditBlockzahl->installEventFilter(this);
    // The signal is already connected here, so a change of text runs EditBlockzahl_TextChanged.
    // Unless zEintragen is set, that handler needs zSteuerung to exist by now.
    e.EditBlockzahl->setText(QStringLiteral("1"));

    e.StaticBlockInfoKurse->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(e.StaticBlockInfoKurse, &QLabel::customContextMenuRequested, this, [this] {
        QMenu menue(this);
        BlockInfoMenueFuellen(menue);
        if (QAction* a = MenueZeigen(menue))
            BlockInfoGewaehlt(a->text());
    });
}

// --- filling ---------------------------------------------------------------------

void BlockFenster::BlockZahlfuerKurseVoreinstellen()
{
    // While zEintragen is held, EditBlockzahl_TextChanged returns at once, so the preset value is
    // not checked as if it had been typed.
    Fuellwaechter f(zEintragen);
    e.EditBlockzahl->setText(QStringLiteral("1"));
}

void BlockFenster::UpdateKurseTeilblockung()
{
    // Refilling can change the selection. The guard keeps ListBoxKurse_SelectionChanged from
    // overwriting the definition fields while the rows are being exchanged.
    Fuellwaechter f(zEintragen);
    zKursliste->Fuellen(zSteuerung->zTeilblockung.get());
}

// Needs a loaded zBlockung, whose Halbjahr decides the subjects on offer. The subject list is
// filled before the controls below it are placed, because their positions are measured from its
// height.
void BlockFenster::KursseiteZeigen()
{
    const BlockSteuerung& s = *zSteuerung;
    const qint64 h = s.zBlockung->Halbjahr;
    if (KUVRADaten::APODaten)
        e.ListBoxFaecher->FaecherEintragen(*KUVRADaten::APODaten->ErlaubteFaecherImHalbjahr(h));
    // The list is emptied even when there is no rule data, so no versions from an earlier showing
    // remain.
    zAPOListe->AllesLoeschen();
    if (KUVRADaten::APODaten) {
        for (const auto& apo : KUVRADaten::APODaten->APO) {
            // The first cell belongs to the check box and has no text. The version number in the
            // hidden third cell is the key that ButtonKurseNeu_Pressed collects. Each version
            // starts ticked.
            const qint64 zeile = zAPOListe->NeueZeile({QString(), apo->APOName, QString::number(apo->APOVersion)});
            zAPOListe->SetzeAngekreuzt(zeile, 0, true);
        }
    }
    // What stands below the subject grid follows its height.
    const int faecherUnten = Oben(e.ListBoxFaecher, zInhalt) + e.ListBoxFaecher->height();
    NachOben(e.StaticAPO, faecherUnten + 8, zInhalt);
    NachOben(e.ListBoxAPO, faecherUnten + 21, zInhalt);
    // This reads the position that the line above has just set, so the order matters. If the
    // subject list ends at 200, the version list starts at 221; with a height of 60 it puts
    // markOben at 221 + 60 + 8 = 289.
    const int markOben = Oben(e.ListBoxAPO, zInhalt) + e.ListBoxAPO->height() + 8;
    NachOben(e.StaticMarkierungen, markOben, zInhalt);
    NachOben(e.ListBoxMarkierung, markOben + 12, zInhalt);
    const int gruppeUnten = Oben(e.GroupDefinieren, zInhalt) + e.GroupDefinieren->height();
    // The marking list takes the space left in the group box down to 10 above its lower edge, but
    // at least 16. With markOben at 289 and the box ending at 400, the height is 390 - 301 = 89.
    e.ListBoxMarkierung->resize(e.ListBoxMarkierung->width(), std::max(gruppeUnten - 10 - (markOben + 12), 16));

    e.StaticBlockInfoKurse->setText(BlockInfo(true));
    BlockZahlfuerKurseVoreinstellen();
    UpdateKurseTeilblockung();
    e.ListBoxKurse->scrollToTop();
    BlockrasterAnlegen();
}

// Rebuilds the grid for the current part-blocking, with the blocks numbered from 1 row by row. It
// has to run again whenever the part-blocking or its Blockzahl changes.
void BlockFenster::BlockrasterAnlegen()
{
    zBlockraster->AllesLoeschen();
    const qint64 n = zSteuerung->zTeilblockung ? zSteuerung->zTeilblockung->Blockzahl : 0;
    // Without a part-blocking or blocks the grid stays empty and hidden.
    // ListBoxKurse_SelectionChanged checks the row count for this reason before it shows the grid
    // again.
    if (n <= 0) {
        e.ListBoxBloecke->setVisible(false);
        return;
    }
    e.ListBoxBloecke->setVisible(true);
    const qint64 spalten = std::min(n, zBlockSpalten);
    // The columns of the model are fixed in KurseEinrichten, so a part-blocking with fewer blocks
    // only hides the surplus ones.
    for (qint64 j = 0; j < zBlockSpalten; ++j)
        e.ListBoxBloecke->setColumnHidden(int(j), j >= spalten);
    qint64 reihen = 0;
    // The inner loop advances b and the outer one counts the rows. With 20 blocks and 16 columns,
    // the first row holds 1 to 16 and the second 17 to 20 followed by twelve empty cells, so
    // reihen ends at 2.
    for (qint64 b = 1; b <= n; ++reihen) {
        QStringList zellen;
        for (qint64 j = 0; j < spalten; ++j, ++b)
            zellen << (b <= n ? QString::number(b) : QString());
        zBlockraster->NeueZeile(zellen);
    }
    // Every column has the design's width of the first one.
    const int breite = kRasterbreite;
    const int rand = 2 * e.ListBoxBloecke->frameWidth();
    // The size fits the cells exactly, with 20 for each row and the frame counted on both sides.
    // Two rows of 16 columns give 320 by 40 plus rand.
    e.ListBoxBloecke->resize(int(breite * spalten) + rand, int(reihen * 20) + rand);
}

// --- the course-group list ------------------------------------------------------------

QList<std::pair<qint64, qint64>> BlockFenster::AusgewaehlteKurszeilen() const
{
    // Each pair holds the group number and the course number, where course 0 stands for the whole
    // group. The numbers stay usable after the rows of the list have been exchanged.
    QList<std::pair<qint64, qint64>> zeilen;
    for (const qint64 z : e.ListBoxKurse->AusgewaehlteZeilen())
        zeilen.append({zKursliste->Zahl(z, KursgruppenlistenModell::Gruppe),
                       zKursliste->IstGruppe(z) ? 0 : zKursliste->Zahl(z, KursgruppenlistenModell::Kurs)});
    return zeilen;
}

void BlockFenster::KurszelleOeffnen(qint64 zeile, qint64 spalte)
{
    // The call arrives late from a timer, when the list may have become shorter, and the target
    // may be -1 if no row was found. Both cases are ignored.
    if (zeile >= 0 && zeile < zKursliste->Zeilenzahl())
        e.ListBoxKurse->ZelleBearbeiten(zeile, spalte);
}

// Makes Tab move down the list within one column instead of to the next control. True means the
// key was dealt with here; other keys and columns return false.
bool BlockFenster::ListBoxKurse_CellKeyDown(qint64 zeile, qint64 spalte, int taste)
{
    if (taste != Qt::Key_Tab)
        return false;
    const qint64 zeilen = zKursliste->Zeilenzahl();
    qint64 ziel = -1;
    if (spalte == KursgruppenlistenModell::Kurse) {
        // Skips the course rows of an open group to reach the next group. From row 3, open with 4
        // courses, the target is 3 + 1 + 4 = 8; past the end it wraps to row 0.
        ziel =
            zeile + 1 + (zKursliste->Aufgeklappt(zeile) ? zKursliste->Zahl(zeile, KursgruppenlistenModell::Kurse) : 0);
        if (ziel >= zeilen)
            ziel = 0;
    } else if (spalte == KursgruppenlistenModell::Max) {
        // Searches from the row below, wraps at the end and tries the starting row last, so a
        // single course row finds itself again. In a list of 6 rows, row 5 continues at (5 + 1) %
        // 6 = 0.
        for (qint64 i = 1; i <= zeilen; ++i) {
            const qint64 z = (zeile + i) % zeilen;
            if (!zKursliste->IstGruppe(z)) {
                ziel = z;
                break;
            }
        }
    } else {
        return false;
    }
    // The open editor is committed first, then the next cell opens.
    QTimer::singleShot(0, this, [this, ziel, spalte] { KurszelleOeffnen(ziel, spalte); });
    return true;
}

// Carries a finished edit into the part-blocking: the course count from a group row, the maximum
// from a course row. Other combinations of row and column change nothing.
void BlockFenster::ListBoxKurse_CellAction(qint64 zeile, qint64 spalte)
{
    BlockSteuerung& s = *zSteuerung;
    if (!s.zTeilblockung || zeile < 0 || zeile >= zKursliste->Zeilenzahl())
        return;
    const qint64 g = zKursliste->Zahl(zeile, KursgruppenlistenModell::Gruppe);
    if (spalte == KursgruppenlistenModell::Kurse && zKursliste->IstGruppe(zeile)) {
        qint64 anzahl = BlockSteuerung::Zahlwert(zKursliste->Zelle(zeile, spalte));
        if (anzahl <= 0) {
            Dialoge::Signalton();
            anzahl = 1;
        }
        // The corrected number is written back before the comparison below, so the cell shows 1
        // after a rejected entry even if the group already has one course.
        zKursliste->SetzeZelle(zeile, spalte, QString::number(anzahl));
        const KursgruppePtr gruppe = s.Gruppe(g);
        if (!gruppe || anzahl == gruppe->Kurszahl())
            return;
        const bool offen = zKursliste->Aufgeklappt(zeile);
        // The open course rows still show the old count and are taken out before the courses
        // change. Only rows below the group disappear, so zeile still points at the group
        // afterwards.
        if (offen)
            zKursliste->Zuklappen(zeile);
        // Kept courses with students: the cell shows the count as it is.
        if (!s.KurszahlSetzen(g, anzahl))
            zKursliste->SetzeZelle(zeile, spalte, QString::number(gruppe->Kurszahl()));
        if (offen)
            zKursliste->Aufklappen(zeile);
        SchuelerzahlEintragen();
        UpdateUmwahlliste(false);
    } else if (spalte == KursgruppenlistenModell::Max && !zKursliste->IstGruppe(zeile)) {
        const QString text = zKursliste->Zelle(zeile, spalte).trimmed();
        // An empty cell is passed on as -1, which keeps it distinct from an entered 0; "25" is
        // passed on as 25.
        s.MaxSchuelerSetzen(g, zKursliste->Zahl(zeile, KursgruppenlistenModell::Kurs),
                            text.isEmpty() ? -1 : text.toLongLong());
    }
}

void BlockFenster::ListBoxKurse_DoublePressed()
{
    const qint64 zeile = e.ListBoxKurse->AusgewaehlteZeile();
    // Only group rows open and close; a double click with a course row selected does nothing.
    if (zeile >= 0 && zKursliste->IstGruppe(zeile))
        zKursliste->Umklappen(zeile);
}

void BlockFenster::ListBoxKurse_ColumnSorted(qint64 spalte)
{
    const BlockSteuerung& s = *zSteuerung;
    if (!s.zTeilblockung)
        return;
    // The groups' rows are put in the new order, closed; their keys stay.
    std::vector<qint64> gruppen;
    for (qint64 z = 0; z < zKursliste->Zeilenzahl(); ++z) {
        if (zKursliste->IstGruppe(z))
            gruppen.push_back(zKursliste->Zahl(z, KursgruppenlistenModell::Gruppe));
    }
    // The name column is ordered by the subject's number in the rule data, not by alphabet. Other
    // columns compare the numeric value of the text that Gruppenzeile would show.
    const auto wert = [&](qint64 g) -> qint64 {
        const KursgruppePtr gruppe = s.Gruppe(g);
        if (!gruppe)
            return 0;
        if (spalte == KursgruppenlistenModell::Name)
            return KUVRADaten::APODaten ? KUVRADaten::APODaten->FachNummerVonKuerzel(gruppe->Fach) : 0;
        return BlockSteuerung::Zahlwert(KursgruppenlistenModell::Gruppenzeile(*gruppe, g).value(int(spalte)));
    };
    // The order is ascending, and groups with equal values keep their present order. Sorting by
    // course count and then by name therefore leaves the groups of one subject ordered by count.
    std::stable_sort(gruppen.begin(), gruppen.end(), [&](qint64 a, qint64 b) { return wert(a) < wert(b); });
    Fuellwaechter f(zEintragen);
    zKursliste->AllesLoeschen();
    for (const qint64 g : gruppen)
        zKursliste->NeueZeile(KursgruppenlistenModell::Gruppenzeile(*s.Gruppe(g), g), true);
}

// Loads the definition fields from the selected rows through DefinitionAus. The guard is held to
// the end, because setting the fields sends signals that would otherwise be treated as input.
void BlockFenster::ListBoxKurse_SelectionChanged()
{
    if (zEintragen)
        return;
    Fuellwaechter f(zEintragen);
    QList<BlockSteuerung::Kurszeile> zeilen;
    for (const auto& [g, k] : AusgewaehlteKurszeilen())
        zeilen.append({g, k});
    const BlockSteuerung::Definition d = zSteuerung->DefinitionAus(zeilen);
    // AuswahlMenge gives access to the set that the subject list itself uses. Changing it in place
    // sends no repaint, which is why the viewport is updated by hand further down.
    const MengePtr faecher = e.ListBoxFaecher->AuswahlMenge();
    faecher->Leeren();
    faecher->MengeEinfuegen(d.Faecher);
    e.EditBezeichnung->setText(d.Bezeichnung);
    e.EditKuerzel->setText(d.Kuerzel);
    // A negative Bloecke leaves the field blank. EditBlockzahl_TextChanged does not check the
    // blank text, since zEintragen is set.
    e.EditBlockzahl->setText(d.Bloecke < 0 ? QString() : QString::number(d.Bloecke));
    e.ListBoxMarkierung->MarkEintragen(d.Bedingung);
    e.ListBoxFaecher->viewport()->update();
    for (qint64 z = 0; z < zAPOListe->Zeilenzahl(); ++z)
        zAPOListe->SetzeAngekreuzt(z, 0, d.Versionen.Enthalten(zAPOListe->Zelle(z, 2)));
    // Locks are shown and switched for one row, so the grid disappears when several are selected.
    // With no row selected it stays visible, but ListBoxBloecke_CellPressed ignores the presses.
    const bool einzeln = d.Ausgewaehlt <= 1;
    e.ListBoxBloecke->setVisible(einzeln && zBlockraster->Zeilenzahl() > 0);
    e.ListBoxBloecke->setEnabled(einzeln);
    e.ListBoxBloecke->viewport()->update();
    e.ButtonKurseAendern->setEnabled(d.Ausgewaehlt > 0);
    e.ButtonKurseLoeschen->setEnabled(d.Ausgewaehlt > 0);
}

// --- the definition ------------------------------------------------------------------

void BlockFenster::ListBoxFaecher_Uebernehmen()
{
    // The definition now describes new groups: the list lets go of its rows
    // without loading the definition from them.
    Fuellwaechter f(zEintragen);
    e.ListBoxKurse->AuswahlAufheben();
}

void BlockFenster::ListBoxMarkierung_MenueOeffnen()
{
    if (!zSteuerung->zBlockung)
        return;
    MarkMenue menue(this);
    // The Ctrl key is read at the moment the menu opens; pressing or releasing it later does not
    // change the entries already built.
    menue.BlockMarkAnpassen(zSteuerung->zBlockung->Halbjahr,
                            QApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier));
    if (QAction* a = MenueZeigen(menue))
        e.ListBoxMarkierung->MarkierungEintragen(a->text());
}

void BlockFenster::EditBlockzahl_TextChanged()
{
    if (zEintragen)
        return;
    if (!zSteuerung->BlockzahlPruefen(e.EditBlockzahl->text())) {
        // Without the guard, putting back "1" would send textChanged and run this handler a second
        // time.
        Fuellwaechter f(zEintragen);
        e.EditBlockzahl->setText(QStringLiteral("1"));
    }
}

// Clears the fields for the next group but leaves the ticks of the rule versions alone, so the
// chosen versions carry over.
void BlockFenster::DefinitionZuruecksetzen()
{
    Fuellwaechter f(zEintragen);
    e.EditBezeichnung->clear();
    e.EditKuerzel->clear();
    e.EditBlockzahl->setText(QStringLiteral("1"));
    e.ListBoxMarkierung->Init();
    e.ListBoxFaecher->AuswahlMenge()->Leeren();
    e.ListBoxFaecher->viewport()->update();
}

void BlockFenster::ButtonKurseNeu_Pressed()
{
    Menge versionen;
    for (qint64 z = 0; z < zAPOListe->Zeilenzahl(); ++z) {
        if (zAPOListe->Angekreuzt(z, 0))
            versionen.Einfuegen(zAPOListe->Zelle(z, 2));
    }
    // This is a copy, so KursgruppenNeu works with a set that does not change along with the
    // selection in the subject list.
    const Menge faecher = *e.ListBoxFaecher->AuswahlMenge();
    // If no groups are created, the method returns before the reset and the entries stay in their
    // fields.
    if (!zSteuerung->KursgruppenNeu(faecher, e.EditKuerzel->text(), e.EditBezeichnung->text(),
                                    e.ListBoxMarkierung->MarkString(), versionen,
                                    BlockSteuerung::Zahlwert(e.EditBlockzahl->text())))
        return;
    UpdateKurseTeilblockung();
    DefinitionZuruecksetzen();
    SchuelerzahlEintragen();
}

void BlockFenster::ButtonKurseLoeschen_Pressed()
{
    QList<BlockSteuerung::Kurszeile> zeilen;
    for (const auto& [g, k] : AusgewaehlteKurszeilen())
        zeilen.append({g, k});
    // The rows are passed as group and course numbers, collected before the list is refilled. The
    // lists and student counts are renewed only when KursgruppenLoeschen reports success.
    if (zSteuerung->KursgruppenLoeschen(zeilen)) {
        UpdateKurseTeilblockung();
        UpdateUmwahlliste(false);
        SchuelerzahlEintragen();
    }
    DefinitionZuruecksetzen();
}

// --- the block grid and the info line ----------------------------------------------------

void BlockFenster::ListBoxBloecke_CellPressed(qint64 zeile, qint64 spalte)
{
    const QString text = zBlockraster->Zelle(zeile, spalte);
    const qint64 z = e.ListBoxKurse->AusgewaehlteZeile();
    if (text.isEmpty() || z < 0)
        return;
    const BlockSteuerung::Kurszeile kurs {
        zKursliste->Zahl(z, KursgruppenlistenModell::Gruppe),
        zKursliste->IstGruppe(z) ? 0 : zKursliste->Zahl(z, KursgruppenlistenModell::Kurs)};
    const BlockSteuerung::Sperre ergebnis = zSteuerung->SperreUmschalten(kurs, text.toLongLong());
    // The cell's text stays the same; the repaint is needed because the painter looks up the lock
    // again and picks the colour from it.
    zBlockraster->ZelleGeaendert(zeile, spalte);
    e.ListBoxBloecke->viewport()->update();
    if (ergebnis == BlockSteuerung::Sperre::Herausgenommen)
        UpdateUmwahlliste(false);
}

void BlockFenster::BlockInfoMenueFuellen(QMenu& menue) const
{
    const BlockSteuerung& s = *zSteuerung;
    if (!s.zBlockung)
        return;
    // TeilBlockungMax is the highest index, not the number of entries: a value of 2 gives three
    // entries, and -1 would give none.
    for (qint64 i = 0; i <= s.zBlockung->TeilBlockungMax(); ++i) {
        const QString name = s.zBlockung->TeilBlockungZeigen(i)->Bezeichnung;
        QAction* a = menue.addAction(name);
        a->setCheckable(true);
        // The name is the key in both directions: it decides which entry is ticked, and the chosen
        // entry's text is handed to BlockInfoGewaehlt to find the part-blocking.
        a->setChecked(s.zTeilblockung && name.compare(s.zTeilblockung->Bezeichnung, Qt::CaseInsensitive) == 0);
    }
}

void BlockFenster::BlockInfoGewaehlt(const QString& name)
{
    // A block name being typed belongs to the part-blocking shown so far.
    BlocknamenAbschliessen();
    if (!zSteuerung->TeilblockungWechselnNach(name))
        return;
    // zEintragen is set by hand and restored to its earlier value at the end, so a call made
    // during another filling does not release the guard too soon. A return added in between would
    // have to restore it as well.
    const bool vorher = zEintragen;
    zEintragen = true;
    // Index 1 is the courses page, which is renewed piece by piece. This leaves the subject and
    // version lists as they are; another page is entered afresh through PanelWechseln.
    if (e.Panel->SelectedPanelIndex() == 1) {
        e.StaticBlockInfoKurse->setText(BlockInfo(true));
        BlockZahlfuerKurseVoreinstellen();
        UpdateKurseTeilblockung();
        e.ListBoxKurse->scrollToTop();
        BlockrasterAnlegen();
    } else {
        PanelWechseln(e.Panel->SelectedPanelIndex());
    }
    if (e.CheckBoxNurTeilblockung->isChecked())
        UpdateUmwahlliste(false);
    SchuelerzahlEintragen();
    zEintragen = vorher;
}

// The distribution page: the course list of the part-blocking with its
// groups and courses, the students of the selected row coloured by where
// they sit, the course's teacher, the table of course sizes, the three runs
// and the placing of students by a press or by dragging a course.
#include "ui/blocking/BlockFenster.h"

#include "blocking/Blockung.h"
#include "blocking/Codierer.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "blocking/VerteilungsAuftrag.h"
#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/APODatei.h"
#include "ui/blocking/BlockSolver.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/Rueckrufzeichner.h"
#include "ui/blocking/VerteilKursModell.h"
#include "ui/blocking/VerteilungsVorgaben.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/Seitenpanel.h"
#include "ui/core/ToolbarVorlage.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace
{
// Holds the function that asks for the limits of the automatic run. The static variable is shared
// by all windows and starts with the real dialog; handing out a reference lets
// SetzeVerteilvorgaben exchange it.
BlockFenster::Verteilvorgaben& Vorgabenabfrage()
{
    static BlockFenster::Verteilvorgaben abfrage = &VerteilungsVorgaben::Abfragen;
    return abfrage;
}

// The same arrangement for the solver: one shared function pointer that SetzeVerteilsolver can
// replace and ButtonVerteilenAutomat_Pressed calls.
BlockFenster::Verteilsolver& Solver()
{
    static BlockFenster::Verteilsolver solver = &BlockSolver::Rechnen;
    return solver;
}

const QColor kWeiss(255, 255, 255);
const QColor kRot(255, 0, 0);
const QColor kGruen(0, 200, 0);

// The events of one control that the page answers itself.
class Ereignisfilter : public QObject
{
public:
    // Takes the test as a function, so one class serves several controls. The filter belongs to
    // eltern, which is also the watched control at both places of use, and so ends with it.
    Ereignisfilter(QObject* eltern, std::function<bool(QEvent*)> pruefen)
        : QObject(eltern)
        , zPruefen(std::move(pruefen))
    {
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // A true from the function swallows the event; with false it goes on to the control as
        // usual.
        return zPruefen(ereignis) || QObject::eventFilter(objekt, ereignis);
    }

private:
    std::function<bool(QEvent*)> zPruefen;
};

// Gives null when the list's model is of another kind, for instance before a Listeninhalt has been
// set. UpdateVerteilenZahlen tests for that.
Listeninhalt* ModellVon(const Listenfeld* liste)
{
    return qobject_cast<Listeninhalt*>(liste->Modell());
}

// Puts a model under the list in place of its old one, which goes with its
// selection.
void ModellTauschen(Listenfeld* liste, ListenModell* modell)
{
    // Both old objects must be fetched before the exchange: a Qt view makes a new selection model
    // for a new model and does not delete the former one, which would otherwise stay behind.
    ListenModell* alt = liste->Modell();
    QItemSelectionModel* auswahl = liste->selectionModel();
    liste->SetzeModell(modell);
    delete auswahl;
    delete alt;
}

QString Zahl(qint64 n)
{
    return QString::number(n);
}
} // namespace

// A null pointer brings back the real dialog, so the stored function can be called without a test.
void BlockFenster::SetzeVerteilvorgaben(Verteilvorgaben abfrage)
{
    Vorgabenabfrage() = abfrage ? abfrage : &VerteilungsVorgaben::Abfragen;
}

// Null restores the real solver here too.
void BlockFenster::SetzeVerteilsolver(Verteilsolver solver)
{
    Solver() = solver ? solver : &BlockSolver::Rechnen;
}

Listeninhalt* BlockFenster::VerteilenSchuelerliste() const
{
    return ModellVon(e.ListBoxVerteilenSchueler);
}

Listeninhalt* BlockFenster::VerteilenZahlenliste() const
{
    return ModellVon(e.ListBoxVerteilenZahlen);
}

// --- set-up --------------------------------------------------------------------------

void BlockFenster::VerteilenEinrichten()
{
    // The course list gets its own model with dragging and dropping, the handlers of its signals
    // and a drawer for presses, column lines and the editor. The student list, the teacher field,
    // the size table and the buttons follow below.
    Listenfeld* kurse = e.ListBoxVerteilenKurse;
    zVerteilKurse = new VerteilKursModell(kurse);
    ModellTauschen(kurse, zVerteilKurse);
    // The second and fifth columns have no width: they carry the group and course numbers, from
    // which VerteilGruppeVon and VerteilKursVon tell what a row stands for.
    kurse->SetzeSpaltenbreiten(QStringLiteral("90,0,55,50,0,40"));
    zVerteilKurse->Ziehen = [this](qint64 zeile) { return ListBoxVerteilenKurse_DragRow(zeile); };
    // A drop is answered once the drag has ended, so its messages do not
    // open inside the drag.
    zVerteilKurse->Ablegen = [this](qint64 zeile, const QString& daten) {
        // The row and the text are copied into the queued call, because it runs from the event
        // loop after the drop handler has returned. With the window as its context, the call is
        // dropped if the window is gone by then.
        QMetaObject::invokeMethod(
            this, [this, zeile, daten] { ListBoxVerteilenKurse_DropObjectOnRow(zeile, daten); }, Qt::QueuedConnection);
    };
    // Rows of the student list's height, so both lists read alike.
    kurse->SetzeZeilenhoehe(20);
    kurse->setDragEnabled(true);
    kurse->setAcceptDrops(true);
    kurse->setDragDropMode(QAbstractItemView::DragDrop);
    kurse->setDefaultDropAction(Qt::CopyAction);
    // Overwriting makes a drop land on a row, not between two rows; the row is the course that
    // receives the students.
    kurse->setDragDropOverwriteMode(true);
    kurse->setDropIndicatorShown(true);
    connect(kurse, &Listenfeld::AuswahlGeaendert, this, &BlockFenster::ListBoxVerteilenKurse_SelectionChanged);
    connect(kurse, &Listenfeld::ZeileAufgeklappt, this, &BlockFenster::ListBoxVerteilenKurse_RowExpanded);
    connect(kurse, &Listenfeld::ZelleBearbeitet, this, &BlockFenster::ListBoxVerteilenKurse_CellAction);
    connect(kurse, &Listenfeld::ZellTextGeaendert, this, &BlockFenster::ListBoxVerteilenKurse_CellTextChanged);
    connect(kurse, &Listenfeld::UeberschriftGedrueckt, this,
            [this](qint64 spalte) { ListBoxVerteilenKurse_HeaderPressed(spalte); });
    connect(kurse, &Listenfeld::DoppelKlick, this, [this] { ListBoxVerteilenKurse_DoublePressed(); });
    {
        auto zeichner = std::make_unique<Rueckrufzeichner>();
        zeichner->Gedrueckt = [this](qint64 zeile, qint64 spalte, const QPoint&) {
            return ListBoxVerteilenKurse_CellPressed(zeile, spalte);
        };
        // The list box draws grid lines in both directions or none; the
        // course list's lines between columns are drawn here, before the text.
        zeichner->Schrift = [kurse](QPainter& g, qint64, qint64, const QRect& r, QStyle::State) {
            // The pen is put back after the line, so the text keeps its own colour. The false at
            // the end leaves the drawing of the text to the list.
            const QPen stift = g.pen();
            QStyleOptionViewItem art;
            art.initFrom(kurse);
            // The style hands out its grid colour as a plain integer, which has to be read as an
            // RGB value before it becomes a colour.
            g.setPen(QColor::fromRgba(QRgb(kurse->style()->styleHint(QStyle::SH_Table_GridLineColor, &art, kurse))));
            g.drawLine(r.topRight(), r.bottomRight());
            g.setPen(stift);
            return false;
        };
        // The group's editor opens with its number selected, so the digit
        // typed replaces it.
        zeichner->EditorGeoeffnet = [](qint64, qint64, QLineEdit& editor) { editor.selectAll(); };
        // The list gets a bare pointer while zVerteilZeichner owns the drawer. Moving the owner
        // into the vector does not move the drawer itself, so the pointer stays good.
        kurse->SetzeZeichner(zeichner.get());
        zVerteilZeichner.push_back(std::move(zeichner));
    }
    // The filter only listens: it returns false for every event, so the arrow keys and the opening
    // of the editor work as before.
    kurse->installEventFilter(new Ereignisfilter(kurse, [this](QEvent* ereignis) {
        if (ereignis->type() == QEvent::KeyPress)
            ListBoxVerteilenKurse_KeyDown(static_cast<QKeyEvent*>(ereignis)->text());
        return false;
    }));

    Listenfeld* schueler = e.ListBoxVerteilenSchueler;
    {
        auto zeichner = std::make_unique<Rueckrufzeichner>();
        // The colour is worked out at each painting from the row selected in the course list, so
        // after a move a repaint is enough. White is a student of the group still without a
        // course, red one who has a course, and green one who sits in the selected course. With a
        // group row selected there is no green.
        zeichner->Hintergrund = [this](QPainter& g, qint64 zeile, qint64, const QRect& r, QStyle::State) {
            const Listeninhalt* liste = VerteilenSchuelerliste();
            if (zeile >= liste->Zeilenzahl())
                return true;
            const qint64 auswahl = e.ListBoxVerteilenKurse->AusgewaehlteZeile();
            QColor farbe = kWeiss;
            const KursgruppePtr gruppe = zSteuerung->VerteilGruppe(VerteilGruppeVon(auswahl));
            const QString id = liste->Zelle(zeile, 0);
            if (gruppe) {
                // The remaining students are asked first. Whoever is not among them has a place in
                // some course of the group, and the test below turns red into green if it is the
                // selected one.
                farbe = gruppe->ZeigeRestSchueler()->Enthalten(id) ? kWeiss : kRot;
                if (IstKurszeile(auswahl)) {
                    const KursDatenPtr kurs = gruppe->ZeigeKurs(VerteilKursVon(auswahl));
                    if (kurs && kurs->Schueler->Enthalten(id))
                        farbe = kGruen;
                }
            }
            g.fillRect(r, farbe);
            return true;
        };
        // The background above ignores whether a row is selected, so the text is set to black for
        // selected rows as well and stays readable on all three colours.
        zeichner->Schrift = [](QPainter& g, qint64, qint64, const QRect&, QStyle::State) {
            g.setPen(Qt::black);
            return false;
        };
        zeichner->Gedrueckt = [this](qint64 zeile, qint64 spalte, const QPoint&) {
            return ListBoxVerteilenSchueler_CellPressed(zeile, spalte);
        };
        schueler->SetzeZeichner(zeichner.get());
        zVerteilZeichner.push_back(std::move(zeichner));
    }

    // The teacher field only shows: a press does nothing at all.
    e.EditLehrer->setFocusPolicy(Qt::NoFocus);
    // The filter swallows presses, double clicks, releases and moves of the mouse, so no cursor is
    // set and no text is marked. Other events, painting among them, still reach the field.
    e.EditLehrer->installEventFilter(new Ereignisfilter(e.EditLehrer, [](QEvent* ereignis) {
        const QEvent::Type art = ereignis->type();
        return art == QEvent::MouseButtonPress || art == QEvent::MouseButtonDblClick ||
            art == QEvent::MouseButtonRelease || art == QEvent::MouseMove;
    }));

    connect(e.ListBoxVerteilenZahlen, &Listenfeld::AuswahlGeaendert, this,
            &BlockFenster::ListBoxVerteilenZahlen_SelectionChanged);
    connect(e.ButtonVerteilenStart, &QPushButton::clicked, this, &BlockFenster::ButtonVerteilenStart_Pressed);
    connect(e.ButtonVerteilenLeeren, &QPushButton::clicked, this, &BlockFenster::ButtonVerteilenLeeren_Pressed);
    connect(e.ButtonVerteilenAutomat, &QPushButton::clicked, this, &BlockFenster::ButtonVerteilenAutomat_Pressed);

    e.StaticBlockInfoVerteilen->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built afresh at each request, so it shows the part-blockings of that moment. A
    // null action means that nothing was chosen.
    connect(e.StaticBlockInfoVerteilen, &QWidget::customContextMenuRequested, this, [this] {
        QMenu menue(this);
        StaticBlockInfoVerteilen_MenueFuellen(menue);
        if (QAction* gewaehlt = MenueZeigen(menue))
            StaticBlockInfoVerteilen_Gewaehlt(gewaehlt->text());
    });

    SchuelerlistenEinrichten(0);
}

// Tells whether one of the lists on the distribution page or the students page has the focus. The
// course and block lists of the students page are walked with one index, so there must be a block
// list for each course list.
bool BlockFenster::VerteilenListeHatFokus() const
{
    bool liste = e.ListBoxVerteilenKurse->hasFocus() || e.ListBoxVerteilenSchueler->hasFocus() ||
        e.ListBoxVerteilenZahlen->hasFocus();
    for (size_t i = 0; i < e.ListBoxSchuelerKurse.size(); ++i)
        liste = liste || e.ListBoxSchuelerKurse[i]->hasFocus() || e.ListBoxSchuelerBloecke[i]->hasFocus();
    return liste;
}

// --- the course list -------------------------------------------------------------------

qint64 BlockFenster::VerteilGruppeVon(qint64 zeile) const
{
    // A row outside the list gives -1, also when nothing is selected. Callers pass the number to
    // VerteilGruppe and test the pointer they get back.
    if (zeile < 0 || zeile >= zVerteilKurse->Zeilenzahl())
        return -1;
    return BlockSteuerung::Zahlwert(zVerteilKurse->Zelle(zeile, VerteilKursModell::Gruppe));
}

qint64 BlockFenster::VerteilKursVon(qint64 zeile) const
{
    // Courses count from 1, so 0 means that the row is not a course row.
    return IstKurszeile(zeile) ? BlockSteuerung::Zahlwert(zVerteilKurse->Zelle(zeile, VerteilKursModell::Kurs)) : 0;
}

bool BlockFenster::IstKurszeile(qint64 zeile) const
{
    return zVerteilKurse->IstKurszeile(zeile);
}

// Lists the groups of the current part-blocking, all closed. Course rows are not made here; they
// come when a group is opened, from ListBoxVerteilenKurse_RowExpanded.
void BlockFenster::UpdateVerteilenKurse()
{
    const bool vorher = zEintragen;
    // While the flag is set, ListBoxVerteilenKurse_SelectionChanged does nothing, so clearing the
    // rows does not refill the student list midway.
    zEintragen = true;
    zVerteilKurse->AllesLoeschen();
    if (const TeilblockungPtr t = zSteuerung->zTeilblockung) {
        // Groups count from 0 and KursgruppenMax is the last number, not the count, hence the
        // "<=".
        for (qint64 g = 0; g <= t->KursgruppenMax(); ++g) {
            const KursgruppePtr gruppe = t->KursgruppeZeigen(g);
            const qint64 zeile =
                zVerteilKurse->NeueZeile({gruppe->Fach + QLatin1Char(' ') + gruppe->KursArt, Zahl(g),
                                          Zahl(gruppe->FachSchueler->Anzahl()), Zahl(gruppe->Kurszahl()), QString()},
                                         true);
            zVerteilKurse->AnkreuzenSetzen(zeile, VerteilKursModell::Neu, gruppe->NeuVerteilen());
        }
    }
    zEintragen = vorher;
    // After a refill nothing is selected: the student list follows.
    UpdateVerteilenSchueler();
}

// Makes the course rows when a group is opened. They are taken from the group at that moment, so
// closing and opening it is the way to bring them up to date, which GruppeNeuListen uses.
void BlockFenster::ListBoxVerteilenKurse_RowExpanded(qint64 zeile)
{
    const qint64 g = VerteilGruppeVon(zeile);
    const KursgruppePtr gruppe = zSteuerung->VerteilGruppe(g);
    if (!gruppe)
        return;
    const QString name = zVerteilKurse->Zelle(zeile, VerteilKursModell::Bezeichnung);
    for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
        const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
        // Course k must end up k rows below its group: ListBoxVerteilenKurse_CellAction counts
        // back by k to find the group's row. The name is the group's with the number added, such
        // as "M GK 2" for the second course of "M GK".
        const qint64 neu = zVerteilKurse->NeueZeile(
            {name + QLatin1Char(' ') + Zahl(k), Zahl(g), Zahl(kurs->Schueler->Anzahl()), QString(), Zahl(k)});
        zVerteilKurse->AnkreuzenSetzen(neu, VerteilKursModell::Neu, kurs->NeuVerteilen);
    }
}

template <class Aenderung>
void BlockFenster::GruppeNeuListen(qint64 zeile, Aenderung&& aenderung)
{
    // The open group's rows are counted with its courses before the change
    // and listed anew after it.
    const bool offen = zVerteilKurse->Aufgeklappt(zeile);
    if (offen)
        zVerteilKurse->Zuklappen(zeile);
    aenderung();
    if (offen)
        zVerteilKurse->Aufklappen(zeile);
}

// Sets the number of courses of a group and then shows what really came of it. If 2 is asked for
// and the group still has 3 courses after the call, the cell reads 2 at first and 3 in the end.
void BlockFenster::VerteilKurszahlSetzen(qint64 zeile, qint64 anzahl)
{
    const qint64 g = VerteilGruppeVon(zeile);
    zVerteilKurse->SetzeZelle(zeile, VerteilKursModell::Kurse, Zahl(anzahl));
    GruppeNeuListen(zeile, [&] { zSteuerung->VerteilKurszahlSetzen(g, anzahl); });
    if (const KursgruppePtr gruppe = zSteuerung->VerteilGruppe(g)) {
        // Kept courses with students: the row shows the number as it is.
        zVerteilKurse->SetzeZelle(zeile, VerteilKursModell::Kurse, Zahl(gruppe->Kurszahl()));
        // The group's tick is read again too, since it is taken from the group's state after the
        // change.
        zVerteilKurse->SetzeAngekreuzt(zeile, VerteilKursModell::Neu, gruppe->NeuVerteilen());
    }
    // The table of course sizes gets the group's new columns at once.
    UpdateVerteilliste();
}

void BlockFenster::VerteilKurszahlNachher(qint64 zeile, qint64 anzahl)
{
    // A lower count asks, and the group's rows are listed anew: neither may
    // happen inside the key press or the editor's commit. The editor closes
    // first; a row that is no longer the group's row by then is left alone.
    const qint64 g = VerteilGruppeVon(zeile);
    Listenfeld* liste = e.ListBoxVerteilenKurse;
    liste->Nachher([this, liste, zeile, g, anzahl] {
        liste->BearbeitungAbschliessen();
        if (zeile < zVerteilKurse->Zeilenzahl() && !IstKurszeile(zeile) && VerteilGruppeVon(zeile) == g)
            VerteilKurszahlSetzen(zeile, anzahl);
    });
}

// A digit typed on a selected group row sets its number of courses, 0 included. The result is
// false in every case, so the key is not used up.
bool BlockFenster::ListBoxVerteilenKurse_KeyDown(const QString& taste)
{
    const qint64 zeile = e.ListBoxVerteilenKurse->AusgewaehlteZeile();
    // isDigit also accepts the digits of other scripts. They lie above '9' in Unicode and are
    // sorted out by the last test, so only 0 to 9 pass.
    if (zeile < 0 || IstKurszeile(zeile) || taste.size() != 1 || !taste.at(0).isDigit() || taste.at(0).unicode() > '9')
        return false;
    VerteilKurszahlNachher(zeile, taste.at(0).digitValue());
    return false;
}

// True uses up the press, so the list does not go on to open its editor. The cell of a group row
// stays editable.
bool BlockFenster::ListBoxVerteilenKurse_CellPressed(qint64 zeile, qint64 spalte)
{
    // The "Kurse" cell of a course row opens no editor.
    return spalte == VerteilKursModell::Kurse && IstKurszeile(zeile);
}

// Answers each change of the text in the editor of the "Kurse" column. A digit from 1 to 9 is
// taken over at once without the Enter key; other text is replaced by the present number.
void BlockFenster::ListBoxVerteilenKurse_CellTextChanged(qint64 zeile, qint64 spalte)
{
    if (spalte != VerteilKursModell::Kurse || IstKurszeile(zeile))
        return;
    const KursgruppePtr gruppe = zSteuerung->VerteilGruppe(VerteilGruppeVon(zeile));
    if (!gruppe)
        return;
    QLineEdit* editor = nullptr;
    // The signal brings only row and column, so the editor is sought among the line edits in the
    // viewport by the row number kept in its property. If none belongs to this row, there is
    // nothing to read.
    for (QLineEdit* feld : e.ListBoxVerteilenKurse->viewport()->findChildren<QLineEdit*>()) {
        if (feld->property("kuvraZeile").toLongLong() == zeile)
            editor = feld;
    }
    if (!editor)
        return;
    const QString text = editor->text();
    // An emptied editor reads "0", which the editor refuses in its turn: a
    // group loses all its courses only by the key 0 on its row.
    if (text.size() != 1 || text.at(0) < QLatin1Char('1') || text.at(0) > QLatin1Char('9')) {
        editor->setText(Zahl(gruppe->Kurszahl()));
        return;
    }
    const qint64 anzahl = text.at(0).digitValue();
    // The number the group already has starts nothing, so opening the editor and typing the same
    // digit neither asks nor lists anew.
    if (anzahl != gruppe->Kurszahl())
        VerteilKurszahlNachher(zeile, anzahl);
}

// Takes over a tick in the "Neu" column. The list already shows the new state, which is read here
// and passed on to the controller.
void BlockFenster::ListBoxVerteilenKurse_CellAction(qint64 zeile, qint64 spalte)
{
    if (spalte != VerteilKursModell::Neu || zeile < 0)
        return;
    const bool neu = zVerteilKurse->Angekreuzt(zeile, VerteilKursModell::Neu);
    const qint64 g = VerteilGruppeVon(zeile);
    if (!IstKurszeile(zeile)) {
        // Course number 0 stands for the whole group. Open course rows show ticks of their own, so
        // they are closed before the change and listed anew after it.
        GruppeNeuListen(zeile, [&] { zSteuerung->NeuVerteilenSetzen(g, 0, neu); });
    } else {
        const qint64 k = VerteilKursVon(zeile);
        zSteuerung->NeuVerteilenSetzen(g, k, neu);
        // Course k stands k rows below its group: with course 3 on row 7 the group is on row 4.
        // Its tick is then set from the group, since a change to one course can alter it.
        const qint64 gruppenzeile = zeile - k;
        if (const KursgruppePtr gruppe = zSteuerung->VerteilGruppe(g))
            zVerteilKurse->SetzeAngekreuzt(gruppenzeile, VerteilKursModell::Neu, gruppe->NeuVerteilen());
    }
    UpdateUmwahlliste(true);
}

// The "Neu" heading ticks or clears all rows; the headings for name, students and courses sort the
// groups. Other headings do nothing.
bool BlockFenster::ListBoxVerteilenKurse_HeaderPressed(qint64 spalte)
{
    if (spalte == VerteilKursModell::Neu) {
        // The first row decides for all: if it is ticked, every tick is taken away, otherwise
        // every row gets one.
        const bool neu = !zVerteilKurse->Angekreuzt(0, VerteilKursModell::Neu);
        if (zVerteilKurse->Zeilenzahl() > 0) {
            zSteuerung->NeuVerteilenAlleSetzen(neu);
            for (qint64 z = 0; z < zVerteilKurse->Zeilenzahl(); ++z)
                zVerteilKurse->SetzeAngekreuzt(z, VerteilKursModell::Neu, neu);
        } else if (const TeilblockungPtr t = zSteuerung->zTeilblockung) {
            t->ErmittleUmwahlenNeu();
        }
        UpdateUmwahlliste(true);
        return false;
    }
    if (spalte != VerteilKursModell::Bezeichnung && spalte != VerteilKursModell::Schueler &&
        spalte != VerteilKursModell::Kurse)
        return false;
    // The groups are put in order with their courses below them; a second
    // press on the same heading turns the order round.
    zVerteilSortAufsteigend = spalte == zVerteilSortSpalte ? !zVerteilSortAufsteigend : true;
    zVerteilSortSpalte = spalte;
    struct Gruppenzeile
    {
        qint64 g = 0;
        qint64 schlussel = 0;
        bool offen = false;
    };
    std::vector<Gruppenzeile> zeilen;
    // The selected group is remembered by its number, because its row changes with the order. A
    // selected course row is not found again: wieder then stays -1.
    const qint64 ausgewaehlt = VerteilGruppeVon(e.ListBoxVerteilenKurse->AusgewaehlteZeile());
    const bool gruppeAusgewaehlt = !IstKurszeile(e.ListBoxVerteilenKurse->AusgewaehlteZeile());
    for (qint64 z = 0; z < zVerteilKurse->Zeilenzahl(); ++z) {
        if (IstKurszeile(z))
            continue;
        Gruppenzeile zeile;
        zeile.g = VerteilGruppeVon(z);
        zeile.offen = zVerteilKurse->Aufgeklappt(z);
        const KursgruppePtr gruppe = zSteuerung->VerteilGruppe(zeile.g);
        if (spalte == VerteilKursModell::Bezeichnung)
            zeile.schlussel =
                KUVRADaten::APODaten && gruppe ? KUVRADaten::APODaten->FachNummerVonKuerzel(gruppe->Fach) : 0;
        else
            zeile.schlussel = BlockSteuerung::Zahlwert(zVerteilKurse->Zelle(z, spalte));
        zeilen.push_back(zeile);
    }
    // Groups with equal keys keep their present order in both directions. For this the descending
    // case swaps the operands; negating the ascending test would call equal keys smaller and break
    // the rule std::sort comparisons must follow.
    std::stable_sort(zeilen.begin(), zeilen.end(), [this](const Gruppenzeile& a, const Gruppenzeile& b) {
        return zVerteilSortAufsteigend ? a.schlussel < b.schlussel : b.schlussel < a.schlussel;
    });
    std::vector<std::pair<qint64, bool>> neu;
    for (const Gruppenzeile& z : zeilen)
        neu.emplace_back(z.g, z.offen);
    const bool vorher = zEintragen;
    zEintragen = true;
    // The order lives only in the rows, so the list is emptied and built again from the numbers
    // and open states noted above. UpdateVerteilenKurse goes back to the order of the
    // part-blocking.
    zVerteilKurse->AllesLoeschen();
    const TeilblockungPtr t = zSteuerung->zTeilblockung;
    qint64 wieder = -1;
    for (const auto& [g, offen] : neu) {
        const KursgruppePtr gruppe = t ? t->KursgruppeZeigen(g) : nullptr;
        if (!gruppe)
            continue;
        const qint64 zeile =
            zVerteilKurse->NeueZeile({gruppe->Fach + QLatin1Char(' ') + gruppe->KursArt, Zahl(g),
                                      Zahl(gruppe->FachSchueler->Anzahl()), Zahl(gruppe->Kurszahl()), QString()},
                                     true);
        zVerteilKurse->AnkreuzenSetzen(zeile, VerteilKursModell::Neu, gruppe->NeuVerteilen());
        // The group is opened before the next one is added, so its courses stand directly below it
        // and the row numbers already handed out, wieder among them, stay right.
        if (offen)
            zVerteilKurse->Aufklappen(zeile);
        if (g == ausgewaehlt && gruppeAusgewaehlt)
            wieder = zeile;
    }
    e.ListBoxVerteilenKurse->ZeileAuswaehlen(wieder);
    zEintragen = vorher;
    // The selection was set while the flag was up and its signal ignored, so the student list is
    // refilled here.
    UpdateVerteilenSchueler();
    return false;
}

// A double click opens or closes a group; a course row has nothing to open.
void BlockFenster::ListBoxVerteilenKurse_DoublePressed()
{
    const qint64 zeile = e.ListBoxVerteilenKurse->AusgewaehlteZeile();
    if (zeile < 0 || IstKurszeile(zeile))
        return;
    zVerteilKurse->Umklappen(zeile);
}

void BlockFenster::ListBoxVerteilenKurse_SelectionChanged()
{
    if (zEintragen)
        return;
    UpdateVerteilenSchueler();
}

// --- the student list and the teacher field ------------------------------------------

void BlockFenster::UpdateVerteilenSchueler()
{
    // Lists the students of the selected row's group, also when a single course is selected, so
    // that those in its other courses can be moved. The students sitting in the selected course
    // are selected, and the teacher is shown only for a course.
    const bool vorher = zEintragen;
    zEintragen = true;
    Listeninhalt* liste = VerteilenSchuelerliste();
    const qint64 auswahl = e.ListBoxVerteilenKurse->AusgewaehlteZeile();
    liste->AllesLoeschen();
    const KursgruppePtr gruppe = auswahl < 0 ? nullptr : zSteuerung->VerteilGruppe(VerteilGruppeVon(auswahl));
    if (!gruppe) {
        e.EditLehrer->clear();
    } else {
        const KursDatenPtr kurs = IstKurszeile(auswahl) ? gruppe->ZeigeKurs(VerteilKursVon(auswahl)) : nullptr;
        e.EditLehrer->setText(kurs ? kurs->LiefereLehrerName() : QString());
        const Schuelerliste& alle = *KUVRADaten::alleSchueler;
        // Running through the whole student list and testing for membership gives the students in
        // the order of that list, whatever the order inside the group's set.
        for (qint64 i = 1; i <= alle.AnzahlSchueler(); ++i) {
            const qint64 id = alle.SchuelerID(i);
            if (!gruppe->FachSchueler->Enthalten(id))
                continue;
            const qint64 zeile = liste->NeueZeile({Zahl(id), alle.LiefereSchuelerName(i)});
            if (kurs && kurs->Schueler->Enthalten(id))
                e.ListBoxVerteilenSchueler->ZeileAuswaehlen(zeile);
        }
    }
    // Without a selected row there is nothing to place, so both controls are switched off. A group
    // row is enough to switch them on.
    const bool an = auswahl >= 0;
    e.ListBoxVerteilenSchueler->setEnabled(an);
    e.EditLehrer->setEnabled(an);
    zEintragen = vorher;
}

// --- moving students ------------------------------------------------------------------

QString BlockFenster::ListBoxVerteilenKurse_DragRow(qint64 zeile) const
{
    // A group row gives an empty text, as it has no students of a single course to hand on.
    if (!IstKurszeile(zeile))
        return QString();
    const KursDatenPtr kurs = zSteuerung->VerteilKurs(VerteilGruppeVon(zeile), VerteilKursVon(zeile));
    // The dragged text is the course's student set written out.
    // ListBoxVerteilenKurse_DropObjectOnRow passes the same text to the controller.
    return kurs ? kurs->Schueler->Ausgeben() : QString();
}

// Hands the dragged students to the course on this row, then brings its number, the student list,
// the size table and the course-change list up to date. A drop on a group row or outside the list
// has no effect.
void BlockFenster::ListBoxVerteilenKurse_DropObjectOnRow(qint64 zeile, const QString& daten)
{
    if (!IstKurszeile(zeile))
        return;
    const qint64 g = VerteilGruppeVon(zeile);
    const qint64 k = VerteilKursVon(zeile);
    zSteuerung->KursSchuelerAblegen(g, k, daten);
    if (const KursDatenPtr kurs = zSteuerung->VerteilKurs(g, k))
        zVerteilKurse->SetzeZelle(zeile, VerteilKursModell::Schueler, Zahl(kurs->Schueler->Anzahl()));
    // Selecting another row refills the student list through the selection signal. If the row is
    // selected already, no change is signalled, so the list is only repainted to get its new
    // colours.
    if (e.ListBoxVerteilenKurse->AusgewaehlteZeile() != zeile)
        e.ListBoxVerteilenKurse->ZeileAuswaehlen(zeile);
    else
        e.ListBoxVerteilenSchueler->viewport()->update();
    UpdateVerteilenZahlen();
    UpdateUmwahlliste(false);
}

// A press on a student passes the move to the controller for the selected course. The result is
// false throughout, so the list still deals with the press itself. With a group row selected
// nothing is moved.
bool BlockFenster::ListBoxVerteilenSchueler_CellPressed(qint64 zeile, qint64)
{
    const qint64 auswahl = e.ListBoxVerteilenKurse->AusgewaehlteZeile();
    Listeninhalt* liste = VerteilenSchuelerliste();
    if (!IstKurszeile(auswahl) || zeile < 0 || zeile >= liste->Zeilenzahl())
        return false;
    const qint64 g = VerteilGruppeVon(auswahl);
    const qint64 k = VerteilKursVon(auswahl);
    zSteuerung->SchuelerKlicken(g, k, BlockSteuerung::Zahlwert(liste->Zelle(zeile, 0)), liste->Zelle(zeile, 1));
    // A refused move puts the student back into another course of the group:
    // every course row of the group shows its number.
    for (qint64 z = 0; z < zVerteilKurse->Zeilenzahl(); ++z) {
        if (!IstKurszeile(z) || VerteilGruppeVon(z) != g)
            continue;
        if (const KursDatenPtr kurs = zSteuerung->VerteilKurs(g, VerteilKursVon(z)))
            zVerteilKurse->SetzeZelle(z, VerteilKursModell::Schueler, Zahl(kurs->Schueler->Anzahl()));
    }
    // The row's text is unchanged, but its colour comes from the course sets at painting time, so
    // the row has to be drawn again.
    liste->ZeileGeaendert(zeile);
    UpdateVerteilenZahlen();
    UpdateUmwahlliste(false);
    return false;
}

// --- the course sizes -------------------------------------------------------------------

void BlockFenster::UpdateVerteilliste()
{
    // Builds the table of course sizes anew, one row for each group and one column for each
    // course. It is needed whenever the number of courses can have changed; for new sizes alone
    // UpdateVerteilenZahlen is enough.
    const TeilblockungPtr t = zSteuerung->zTeilblockung;
    qint64 breiteste = 0;
    for (qint64 g = 0; t && g <= t->KursgruppenMax(); ++g)
        breiteste = std::max(breiteste, t->KursgruppeZeigen(g)->Kurszahl());
    QList<ListenSpalte> spalten;
    QStringList breiten;
    // The column count follows the group with the most courses: with 4 at most there are 5 columns
    // and the widths "70,30,30,30,30". Without a part-blocking only the "Kurse" column is left,
    // with no rows.
    for (qint64 j = 0; j <= breiteste; ++j) {
        ListenSpalte s;
        // Only the first ten courses have a heading.
        s.Ueberschrift = j == 0 ? QStringLiteral("Kurse") : j <= 10 ? Zahl(j) : QString();
        if (j > 0)
            s.Ausrichtung = Qt::AlignRight | Qt::AlignVCenter;
        spalten.append(s);
        breiten << (j == 0 ? QStringLiteral("70") : QStringLiteral("30"));
    }
    Listenfeld* tabelle = e.ListBoxVerteilenZahlen;
    auto* inhalt = new Listeninhalt(spalten, tabelle);
    for (qint64 g = 0; t && g <= t->KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = t->KursgruppeZeigen(g);
        QStringList zeile {gruppe->Fach + QLatin1Char(' ') + gruppe->KursArt};
        // A group with fewer courses than the widest one gives a shorter row.
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
            zeile << Zahl(gruppe->ZeigeKurs(k)->Schueler->Anzahl());
        inhalt->NeueZeile(zeile);
    }
    ModellTauschen(tabelle, inhalt);
    tabelle->SetzeSpaltenbreiten(breiten.join(QLatin1Char(',')));
    // Marks the table as filled. VerteilZahlenBreite measures it only from then on, so the mark
    // has to be set before the call.
    tabelle->setProperty("kuvraGefuellt", true);
    VerteilZahlenBreite();
    // The new model starts without a selection and the old one's signals are gone, so the "Leeren"
    // button is set by hand.
    ListBoxVerteilenZahlen_SelectionChanged();
}

void BlockFenster::VerteilZahlenBreite()
{
    Listenfeld* tabelle = e.ListBoxVerteilenZahlen;
    // Until the page is first filled the table keeps its design width.
    if (!tabelle->Modell() || !tabelle->property("kuvraGefuellt").toBool())
        return;
    // Filled, the table is as wide as its columns; a resize of the window
    // measures it by its own rule (Event_Resizing).
    const qint64 spalten = tabelle->Modell()->Spaltenzahl();
    // Five columns take 70 + 4 * 30 = 190 pixels. In a panel 1000 wide the limit is 475, so the
    // table gets 190 + 18 = 208; in one 600 wide the limit of 75 wins and it gets 93.
    const int breite = int(std::min<qint64>(70 + 30 * (spalten - 1), e.Panel->width() - 525)) + 18;
    // In a panel narrower than 525 the limit turns negative; at 500 the sum would be -7. The lower
    // bound of 18 keeps the width positive.
    tabelle->resize(std::max(breite, 18), tabelle->height());
}

// Writes the sizes into the existing table. Row g is group g and column k is course k, as
// UpdateVerteilliste laid them out, so the table must have been built for the same part-blocking
// and course counts. Selection and width stay as they are.
void BlockFenster::UpdateVerteilenZahlen()
{
    Listeninhalt* inhalt = VerteilenZahlenliste();
    const TeilblockungPtr t = zSteuerung->zTeilblockung;
    for (qint64 g = 0; inhalt && t && g <= t->KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = t->KursgruppeZeigen(g);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
            inhalt->SetzeZelle(g, k, Zahl(gruppe->ZeigeKurs(k)->Schueler->Anzahl()));
    }
    e.ListBoxVerteilenZahlen->viewport()->update();
}

void BlockFenster::ListBoxVerteilenZahlen_SelectionChanged()
{
    // Emptying works on the selected rows of the table, so the button is on only while there are
    // some.
    e.ButtonVerteilenLeeren->setEnabled(!e.ListBoxVerteilenZahlen->AusgewaehlteZeilen().isEmpty());
}

// Fills the menu with all part-blockings and ticks the current one. Names are compared without
// regard to case, as in StaticBlockInfoVerteilen_Gewaehlt. Without a blocking the menu stays
// empty.
void BlockFenster::StaticBlockInfoVerteilen_MenueFuellen(QMenu& menue) const
{
    const BlockSteuerung& s = *zSteuerung;
    if (!s.zBlockung)
        return;
    for (qint64 p = 0; p <= s.zBlockung->TeilBlockungMax(); ++p) {
        const QString name = s.zBlockung->TeilBlockungZeigen(p)->Bezeichnung;
        QAction* eintrag = menue.addAction(name);
        eintrag->setCheckable(true);
        eintrag->setChecked(s.zTeilblockung && name.compare(s.zTeilblockung->Bezeichnung, Qt::CaseInsensitive) == 0);
    }
}

// Changes to the part-blocking whose name was chosen in the menu. Choosing the current one changes
// nothing, so the open groups and the selection survive.
void BlockFenster::StaticBlockInfoVerteilen_Gewaehlt(const QString& name)
{
    BlockSteuerung& s = *zSteuerung;
    if (!s.zBlockung || !s.zTeilblockung || name.compare(s.zTeilblockung->Bezeichnung, Qt::CaseInsensitive) == 0)
        return;
    const TeilblockungPtr t = s.zBlockung->TeilblockungZeigen(name);
    if (!t)
        return;
    // The part-blocking and its number belong together and are both set before the refills, which
    // read them from the controller.
    s.zTeilblockung = t;
    s.zAktTeilblockung = s.zBlockung->TeilblockungNummer(name);
    UpdateVerteilliste();
    e.StaticBlockInfoVerteilen->setText(BlockInfo(false));
    UpdateVerteilenKurse();
    // The course-change list depends on the part-blocking only while this box is ticked; otherwise
    // it stays valid.
    if (e.CheckBoxNurTeilblockung->isChecked())
        UpdateUmwahlliste(false);
    SchuelerzahlEintragen();
}

// --- the runs ------------------------------------------------------------------------------

bool BlockFenster::VerteilungLaeuft() const
{
    // The job pointer doubles as the mark of a running distribution: set at the start, cleared
    // first thing in VerteilungBeendet.
    return zVerteilAuftrag != nullptr;
}

// Starts a distribution that runs on in slices while the event loop works. This method returns at
// once; the result is taken over in VerteilungBeendet, which the job's Fertig signal calls.
void BlockFenster::ButtonVerteilenStart_Pressed()
{
    if (zVerteilAuftrag)
        return;
    VerteilungsAuftrag* auftrag = zSteuerung->VerteilungsAuftragAnlegen(this);
    // Without a job there is nothing to run, and the page has not been locked yet.
    if (!auftrag)
        return;
    zVerteilAuftrag = auftrag;
    zVerteilFortschritt = new QProgressDialog(QStringLiteral("Die Schülerinnen und Schüler werden verteilt …"),
                                              QStringLiteral("Abbrechen"), 0, int(auftrag->Gesamt()), this);
    zVerteilFortschritt->setWindowTitle(QStringLiteral("Verteilen"));
    // Not modal: a modal dialog runs the event loop inside setValue, and
    // the job's next slice would start inside the one reporting. The window
    // takes no input while the run goes on.
    zVerteilFortschritt->setWindowModality(Qt::NonModal);
    zInhalt->setEnabled(false);
    e.ToolbarWerkzeuge->setEnabled(false);
    // A run shorter than half a second ends without the progress window appearing.
    zVerteilFortschritt->setMinimumDuration(500);
    // With both switched off, the window neither closes nor resets when the value reaches the
    // maximum. VerteilungBeendet alone takes it away.
    zVerteilFortschritt->setAutoClose(false);
    zVerteilFortschritt->setAutoReset(false);
    // The progress window is the context of the connection, so reports stop when it is deleted.
    // The total is read again with each report, in case it has changed since the start.
    connect(auftrag, &Auftrag::Fortschritt, zVerteilFortschritt, [this, auftrag](qint64 stand) {
        zVerteilFortschritt->setMaximum(int(auftrag->Gesamt()));
        zVerteilFortschritt->setValue(int(stand));
    });
    connect(zVerteilFortschritt, &QProgressDialog::canceled, auftrag, &Auftrag::Abbrechen);
    connect(auftrag, &Auftrag::Fertig, this, [this] { VerteilungBeendet(); });
    // The job starts after all connections are made, so even a run that ends at once reports its
    // end.
    auftrag->Starten();
}

// Called at the end of every run, finished or cancelled. The page is unlocked first in either
// case; only a finished run changes the part-blocking and the lists.
void BlockFenster::VerteilungBeendet()
{
    VerteilungsAuftrag* auftrag = zVerteilAuftrag;
    zVerteilAuftrag = nullptr;
    zInhalt->setEnabled(true);
    e.ToolbarWerkzeuge->setEnabled(true);
    if (zVerteilFortschritt) {
        zVerteilFortschritt->hide();
        // The end may be reported from within the window's own cancel signal, so it is hidden now
        // and deleted once the event loop is back.
        zVerteilFortschritt->deleteLater();
        zVerteilFortschritt = nullptr;
    }
    if (!auftrag)
        return;
    // Deletion waits for the event loop, so the job can still be asked for its outcome and handed
    // to the controller below.
    auftrag->deleteLater();
    // A cancelled run has dropped its copy: the part-blocking is as before.
    if (auftrag->Ergebnis() != Auftrag::Ende::Fertig)
        return;
    zSteuerung->VerteilungUebernehmen(*auftrag);
    UpdateVerteilenKurse();
    UpdateVerteilenSchueler();
    UpdateVerteilenZahlen();
    UpdateUmwahlliste(false);
}

// Empties the groups selected in the size table; a row number there is the group's number.
void BlockFenster::ButtonVerteilenLeeren_Pressed()
{
    // Nothing selected, nothing emptied, and nothing to save.
    if (!zSteuerung->VerteilungLeeren(e.ListBoxVerteilenZahlen->AusgewaehlteZeilen()))
        return;
    UpdateVerteilenKurse();
    UpdateVerteilenSchueler();
    UpdateVerteilenZahlen();
    UpdateUmwahlliste(false);
}

// Runs the automatic distribution in fixed steps: ask for the limits, take them over, code the
// task, solve it, show the result. Each step can end the run, and nothing is marked as changed
// before a solution is there.
void BlockFenster::ButtonVerteilenAutomat_Pressed()
{
    BlockSteuerung& s = *zSteuerung;
    if (!s.zTeilblockung)
        return;
    SATVorgaben vorgaben;
    // The dialog starts with the values kept in the controller.
    vorgaben.maxUmwahlen = s.zAutUmwahlen;
    vorgaben.maxDifferenz = s.zAutDifferenz;
    vorgaben.maxKursteilnehmer = s.zAutMaxKurs;
    vorgaben.NeueBlockung = s.zAutBlockungNeu;
    vorgaben.NeueVerteilung = s.zAutVerteilungNeu;
    const VorgabenErgebnis ergebnis = Vorgabenabfrage()(*s.zTeilblockung, vorgaben, this);
    if (!ergebnis.start)
        return;
    // VerteilungCodieren takes no arguments, so the limits must be with the controller before it
    // is called.
    s.VerteilungsVorgabenUebernehmen(ergebnis.Werte.maxDifferenz, ergebnis.Werte.maxKursteilnehmer,
                                     ergebnis.Werte.NeueVerteilung);
    // The return value is the error message; an empty text means that the task could be coded and
    // zCodierer is ready for the solver.
    const QString fehler = s.VerteilungCodieren();
    if (!fehler.isEmpty()) {
        Dialoge::Meldung(fehler);
        return;
    }
    Solver()(*s.zCodierer, this);
    // Without a model the part-blocking, the lists and the changed state
    // stay as they were.
    if (!s.zCodierer || !s.zCodierer->IstGeloest())
        return;
    // The result goes into the part-blocking first, because the refills below read from there. The
    // size table is built anew, so its columns fit whatever course counts the solution has
    // brought.
    s.VerteilErgebnisZeigen();
    s.Geaendert();
    UpdateVerteilliste();
    UpdateVerteilenKurse();
    UpdateUmwahlliste(false);
}

/*
 * Shows the students of one course as a table and writes edited cells back into the student
 * records. zListe holds the course's address, subject, half-year and set of students, and each row
 * finds its student through the number in column 0. An edit runs from Zelleneingabe to
 * ZelleGespeichert, which writes through Kurszelle, marks the document changed and informs the
 * other windows. Messages from elsewhere lead to a recomputed row, a refilled table, a new title
 * or the closing of the window. zNachrichtUebergehen is set while the window sends its own
 * messages, so that it does not react to them.
 */
#include "ui/lists/Kursfenster.h"

#include "blocking/KursDaten.h"
#include "core/Dialoge.h"
#include "core/MengenOperationen.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "lists/EinfacheSpalte.h"
#include "lists/EinfacheTabelle.h"
#include "lists/Kurszelle.h"
#include "lists/Listensortierung.h"
#include "print/DruckListe.h"
#include "print/Drucker.h"
#include "print/Druckvorlagen.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Schueler.h"
#include "ui/core/Menuebefehle.h"
#include "ui/lists/Listenflaeche.h"
#include "ui/lists/Zelleneingabe.h"
#include "ui/student/SchuelerfensterOeffner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>

#include <functional>

namespace
{
// Used both for building the area and for fitting the height, so that the two reckon with the same
// heading.
constexpr int kUeberschriftHoehe = 25;
// A left position of exactly this value sets zDruckposition; DatenEintragen then leaves the
// window's height alone.
constexpr qint64 kDrucklinks = -2000;
} // namespace

// The order of the steps counts: the cell editing needs the table built by Listenflaeche, and
// DatenEintragen needs the columns that Kurstabelle::Einrichten has set up.
Kursfenster::Kursfenster(qint64 oben, qint64 links, std::shared_ptr<EinfacheTabelle> vorlage,
                         const Kursadresse& adresse, const QString& markString)
    : Nachrichtenfenster(QStringLiteral("Liste"))
    , zTabelle(std::move(vorlage))
    , zListe(Kurstabelle::Liste(adresse, markString))
    , zMarkString(markString)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    zDruckposition = links == kDrucklinks;

    const Listenflaeche flaeche = Listenflaeche::Bauen(*this, kUeberschriftHoehe);
    EditTabellenUeberschrift = flaeche.Ueberschrift;
    meineTabelle = flaeche.Tabelle;
    Zelleneingabe::Fenster anbindung = Listenflaeche::Anbindung(std::bind_front(&Kursfenster::ZelleIstEdierbar, this),
                                                                std::bind_front(&Kursfenster::ZelleGespeichert, this),
                                                                zGeaendert);
    // The student is looked up when the call comes, so the right one opens even after sorting or
    // deleting has moved the rows.
    anbindung.Oeffnen = [this](int zeile) {
        SchuelerfensterOeffner::OeffnenNachID(Kurstabelle::SchuelerID(*meineTabelle, zeile));
    };
    // The length limit depends on the column's content alone; the row plays no part.
    anbindung.Hoechstbytes = [this](int, int spalte) {
        return Kurszelle::Hoechstbytes(Kurstabelle::Code(*zTabelle, spalte));
    };
    zEingabe = new Zelleneingabe(meineTabelle, std::move(anbindung));
    // Needed for eventFilter to see the presses on the heading field.
    EditTabellenUeberschrift->installEventFilter(this);

    Kurstabelle::Einrichten(*meineTabelle, *zTabelle);
    // The template's width is the window's; only the height follows the user.
    const int fensterbreite = flaeche.BreiteEinpassen(*this);
    EditTabellenUeberschrift->setText(zTabelle->TabellenUeberschrift);
    // The heading is the template object's, printed by the next print; the
    // template is not marked changed, so its file stays as it is.
    connect(EditTabellenUeberschrift, &QLineEdit::textChanged, this,
            [this](const QString& text) { zTabelle->TabellenUeberschrift = text; });
    connect(meineTabelle, &QAbstractItemView::doubleClicked, this, [this] { SchuelerOeffnen(); });
    connect(meineTabelle->horizontalHeader(), &QHeaderView::sectionClicked, this, &Kursfenster::Sortieren);
    TitelEIntragen();

    Menuebefehle::Binden(this, QStringLiteral("AblageDrucken"), [this] { return AblageDrucken(); });
    Menuebefehle::Binden(this, QStringLiteral("EditClearSpezial"), [this] { return EditClearSpezial(); });
    Menuebefehle::Binden(this, QStringLiteral("EditCopySpezial"), [this] { return EditCopySpezial(); });
    Menuebefehle::Binden(this, QStringLiteral("EditSelectAllSpezial"), [this] { return EditSelectAllSpezial(); });
    Menuebefehle::BindeMenueEreignis(this, [this] { MenueEinstellen(); });

    move(static_cast<int>(links), static_cast<int>(oben));
    // The height of 64 is provisional: DatenEintragen fits it to the rows unless zDruckposition is
    // set.
    resize(fensterbreite, 64);
    DatenEintragen();
    zDrucker = std::make_unique<Drucker>();
    show();
}

Kursfenster::~Kursfenster() = default;

// The title is derived from zListe on every call, which is why the teacher messages need nothing
// but this method. The message centre is told only when the window has an index of 0 or more.
void Kursfenster::TitelEIntragen()
{
    setWindowTitle(Kurstabelle::Titel(zListe));
    if (FensterIndex >= 0)
        Nachrichtenzentrum::FensterTitelAendern(FensterIndex);
}

// Sorts by moving only the student numbers in column 0 and then computing all rows again. Column 0
// and columns without a sorting rule are turned away before the cell in edit is touched.
void Kursfenster::Sortieren(int spalte)
{
    const Listensortierung::Regel regel =
        Listensortierung::RegelFuer(Kurszelle::Sortierregeln(), Kurstabelle::Code(*zTabelle, spalte));
    if (spalte < 1 || regel == Listensortierung::Regel::Keine)
        return;
    // The cell in edit is stored first; a refused value keeps the order.
    if (!zEingabe->ZelleSichern())
        return;
    // The editor belongs to a cell position, and that position is about to show another student.
    zEingabe->EditorSchliessen();
    // Has to come before zSortspalte is overwritten. Clicking column 3 three times gives
    // ascending, descending, ascending; a click on column 4 after that starts ascending again.
    zAbsteigend = spalte == zSortspalte && !zAbsteigend;
    zSortspalte = spalte;
    std::vector<Listensortierung::Eintrag> zeilen;
    std::vector<qint64> ids;
    // ids and zeilen are filled in step, so index r means the same old row in both. The copy of
    // the numbers is needed because column 0 is overwritten below.
    for (int r = 0; r < meineTabelle->rowCount(); ++r) {
        const QTableWidgetItem* zelle = meineTabelle->item(r, spalte);
        ids.push_back(Kurstabelle::SchuelerID(*meineTabelle, r));
        zeilen.push_back({zelle ? zelle->text() : QString(), KUVRADaten::alleSchueler->LiefereNummerbyID(ids.back())});
    }
    // Without examination rules there is no grade system, and the sorting gets a null pointer for
    // it.
    const APODateiPtr& apo = KUVRADaten::APODaten;
    const NotensystemPtr noten = apo ? apo->NotensystemVonHalbjahr(zListe.Semester) : nullptr;
    const std::vector<int> folge = Listensortierung::Reihenfolge(regel, noten.get(), zeilen, zAbsteigend);
    // The students take their new places and every row is filled afresh, so
    // that the running numbers count from the top again.
    for (size_t i = 0; i < folge.size(); ++i) {
        // folge[i] is the old row that moves to row i: with folge = 2, 0, 1 the student of old row
        // 2 comes to the top. Text and IdRolle must change together, since SchuelerID identifies
        // the row by this cell.
        QTableWidgetItem* zelle = meineTabelle->item(static_cast<int>(i), 0);
        const qint64 id = ids[static_cast<size_t>(folge[i])];
        zelle->setText(QString::number(id));
        zelle->setData(Kurstabelle::IdRolle, id);
    }
    for (int r = 0; r < meineTabelle->rowCount(); ++r)
        ZeileEintragen(r);
    // The selection is tied to positions and would now mark other students.
    meineTabelle->clearSelection();
    meineTabelle->horizontalHeader()->setSortIndicatorShown(true);
    meineTabelle->horizontalHeader()->setSortIndicator(spalte, zAbsteigend ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Refills the table from zListe as it stands; callers that change the set of students have to do
// so first. If zSortspalte were kept, the next click on that column would sort descending although
// the rows are no longer sorted.
void Kursfenster::DatenEintragen()
{
    // Rebuilt rows stand in the order of the student list again.
    zSortspalte = -1;
    zAbsteigend = false;
    meineTabelle->horizontalHeader()->setSortIndicatorShown(false);
    Kurstabelle::Fuellen(*meineTabelle, *zTabelle, zListe);
    if (!zDruckposition)
        FensterEinrichten();
}

// No student is passed on: the row is filled for the number in its column 0, so that cell has to
// be right beforehand. Sortieren builds on this.
void Kursfenster::ZeileEintragen(int zeile)
{
    Kurstabelle::ZeileEintragen(*meineTabelle, *zTabelle, zListe, zeile);
}

void Kursfenster::FensterEinrichten()
{
    Listenflaeche {EditTabellenUeberschrift, meineTabelle}.HoeheEinpassen(*this, kUeberschriftHoehe);
}

// Prints the table as it stands, including the user's sort order. The caller finishes the job with
// drucker.Drucken(), as AblageDrucken does.
void Kursfenster::Drucken(Drucker& drucker, bool mitDatum)
{
    meineTabelle->DruckeDich(drucker, Druckvorlagen::AusTabelle(*zTabelle), windowTitle(), mitDatum);
}

// The cheap test of the column comes first; only then are the student and the course of the
// current half-year looked up, from which Kurszelle decides.
bool Kursfenster::ZelleIstEdierbar(int zeile, int spalte) const
{
    const EinfacheSpaltePtr c = zTabelle->Spalte(spalte - 1);
    if (!c || !c->IstEdierbar())
        return false;
    const auto s = KUVRADaten::alleSchueler->LiefereSchuelerbyID(Kurstabelle::SchuelerID(*meineTabelle, zeile));
    if (!s)
        return false;
    const KursPtr kurs = s->LiefereKurs(zListe.Fach, KUVRADaten::AktuellesHalbjahr());
    return Kurszelle::ZelleIstEdierbar(*s, kurs.get(), Kurstabelle::Code(*zTabelle, spalte));
}

void Kursfenster::AktiviereEditZelle(int zeile, int spalte)
{
    zEingabe->AktiviereEditZelle(zeile, spalte);
}

int Kursfenster::AktiveZeile() const
{
    return zEingabe->activeRow;
}

int Kursfenster::AktiveSpalte() const
{
    return zEingabe->activeColumn;
}

// Gives -1, 0 or 1 by plain text when there is no grade system; "10" then comes before "9",
// because "1" sorts before "9".
int Kursfenster::VergleichNoten(const QString& a, const QString& b) const
{
    const APODateiPtr& apo = KUVRADaten::APODaten;
    const NotensystemPtr noten = apo ? apo->NotensystemVonHalbjahr(zListe.Semester) : nullptr;
    if (!noten)
        return a == b ? 0 : QString::compare(a, b) < 0 ? -1 : 1;
    return Kurszelle::VergleichNoten(*noten, a, b);
}

// True lets the caller leave the cell, false keeps the edit there. The order is fixed: write the
// record, mark the document changed, renew the row, then send the message, so that receivers find
// the new value in the record.
bool Kursfenster::ZelleGespeichert(int zeile, int spalte, QString& editortext)
{
    // An unchanged cell counts as stored, so merely walking through cells neither marks the
    // document changed nor sends messages.
    if (!zGeaendert)
        return true;
    const qint64 id = Kurstabelle::SchuelerID(*meineTabelle, zeile);
    const std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->LiefereSchuelerbyID(id);
    if (!s) {
        // The student is gone: nothing to write into, so nothing is stored.
        zGeaendert = false;
        return true;
    }
    const QString code = Kurstabelle::Code(*zTabelle, spalte);
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    const KursPtr kurs = s->LiefereKurs(zListe.Fach, h);
    const Kurszelle::Kursschreibung z = Kurszelle::ZellSchreiben(
        *s, kurs.get(), code, editortext, Kurszelle::Dokumentkontext(zListe.Semester, zListe.Fach, zeile));
    // Taken over on refusal too, so the editor shows what ZellSchreiben returned in either case.
    editortext = z.Editortext;
    // zGeaendert stays set here, so the next attempt to leave the cell is checked again. Beep and
    // reason come only with Abgelehnt; otherwise the cell is kept silently.
    if (!z.Angenommen) {
        if (z.Abgelehnt) {
            Dialoge::Signalton();
            zEingabe->AblehnungMelden(z.Grund);
        }
        return false;
    }
    zGeaendert = false;
    // Without a message to send the work ends here: the document is not marked changed and the row
    // is not computed again.
    if (z.Nachricht == Kurszelle::Kursnachricht::Keine)
        return true;
    if (z.Geschrieben)
        KUVRADaten::DateiGeaendert();
    // For Abitur data the row is left until the message has been sent, see the end of the method.
    if (z.ZeileNeu && z.Nachricht != Kurszelle::Kursnachricht::Abiturdaten)
        ZeileEintragen(zeile);
    // The handlers of this window clear the flag on receipt and return; otherwise the row just
    // written would be computed a second time.
    zNachrichtUebergehen = true;
    switch (z.Nachricht) {
    case Kurszelle::Kursnachricht::SchuelerText:
        Nachrichtenzentrum::MessageListeSchuelerTextGeaendert(z.Feld, id, z.Text);
        break;
    case Kurszelle::Kursnachricht::Basisdaten:
        Nachrichtenzentrum::MessageListeBasisDatenGeaendert(id, z.Feld, z.Text);
        break;
    case Kurszelle::Kursnachricht::FachNote:
        Nachrichtenzentrum::MessageListeFachNoteGeaendert(id, zListe.Fach, h, z.Text);
        break;
    case Kurszelle::Kursnachricht::Zusatznote:
        Nachrichtenzentrum::MessageListeZusatznoteGeaendert(id, zListe.Fach, h, z.Text);
        break;
    case Kurszelle::Kursnachricht::KursFehl:
        Nachrichtenzentrum::MessageListeKursFehlGeaendert(id, zListe.Fach, h, kurs);
        break;
    case Kurszelle::Kursnachricht::KursInfo:
        Nachrichtenzentrum::MessageListeKursInfoGeaendert(id, zListe.Fach, h, z.Text);
        break;
    case Kurszelle::Kursnachricht::Abiturdaten:
        Nachrichtenzentrum::MessageListeAbiturdatenGeaendert(id, z.Feld, s->Abitur->LiefereAbiturfach(z.AbiturFach));
        break;
    case Kurszelle::Kursnachricht::Keine: break;
    }
    // A message no receiver of this window took leaves the flag set.
    zNachrichtUebergehen = false;
    // The row is looked up again by the student's number, because handling the message may have
    // moved or removed it; -1 means it is gone.
    if (z.Nachricht == Kurszelle::Kursnachricht::Abiturdaten) {
        const int r = Kurstabelle::ZeileVon(*meineTabelle, id);
        if (r >= 0)
            ZeileEintragen(r);
    }
    return true;
}

QLineEdit* Kursfenster::Zelleneditor() const
{
    return zEingabe->Editor();
}

// Stores the cell in edit; false means its value was refused. Closing the window and pressing the
// heading field both depend on this answer.
bool Kursfenster::MFensterGesichert()
{
    return zEingabe->ZelleSichern();
}

// True stops the closing. When the whole application ends, the window does not object and stores
// nothing at this point.
bool Kursfenster::Event_CancelClosing(bool anwendungWirdBeendet)
{
    if (anwendungWirdBeendet)
        return false;
    return !MFensterGesichert();
}

// Returning true swallows the press, so the heading field does not take the focus away from the
// refused cell.
bool Kursfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A press on the heading field first stores the cell in edit; a refused
    // value keeps the edit on its cell.
    if (objekt == EditTabellenUeberschrift && ereignis->type() == QEvent::MouseButtonPress && !MFensterGesichert())
        return true;
    return Nachrichtenfenster::eventFilter(objekt, ereignis);
}

// Printing is offered regardless of the focus. The edit commands are set only while the table's
// input has the focus; otherwise their state is left as it is.
void Kursfenster::MenueEinstellen()
{
    Menuebefehle::Freigeben(QStringLiteral("AblageDrucken"), true);
    if (zEingabe->HatFokus()) {
        const bool auswahl = meineTabelle->selectionModel()->hasSelection();
        Menuebefehle::Freigeben(QStringLiteral("EditClearSpezial"), auswahl);
        Menuebefehle::Freigeben(QStringLiteral("EditCopySpezial"), auswahl);
        Menuebefehle::Freigeben(QStringLiteral("EditSelectAllSpezial"), true);
    }
}

// --- commands ----------------------------------------------------------------

bool Kursfenster::AblageDrucken()
{
    // The second step is not asked for when the first one fails.
    if (!zDrucker->DruckerEingestellt() || !zDrucker->DruckGraphikErmittelt())
        return false;
    Drucken(*zDrucker, true);
    zDrucker->Drucken();
    return false;
}

// The focus decides what is deleted: the whole heading text, the selected text of the cell editor,
// or the selected students. Only the last case asks first and changes the course.
bool Kursfenster::EditClearSpezial()
{
    if (EditTabellenUeberschrift->hasFocus()) {
        EditTabellenUeberschrift->clear();
        return true;
    }
    if (QLineEdit* feld = Zelleneditor(); feld && feld->hasFocus()) {
        // Without a selection del() would remove the character to the right of the cursor.
        if (feld->hasSelectedText())
            feld->del();
        return true;
    }
    if (!meineTabelle->selectionModel()->hasSelection())
        return true;
    DialogAnfrage frage;
    frage.Titel = QStringLiteral("Schülerinnen oder Schüler aus dem Kurs löschen?");
    frage.Symbol = DialogSymbol::Frage;
    frage.Nachricht = QStringLiteral("Sollen die ausgewählten Schülerinnen oder Schüler aus dem Kurs gelöscht werden?");
    frage.Erklaerung = QStringLiteral("Dabei bleiben die Fächerwahlen der Schüler erhalten. Die Organisationsdaten "
                                      "(Blockung, Klausurplanung, Lehrerzuordnung) werden korrigiert.");
    frage.StandardKnopf = QStringLiteral("Nein");
    frage.AlternativKnopf = QStringLiteral("Ja");
    // Only an explicit "Ja" goes on; the default button is "Nein".
    if (Dialoge::Zeige(frage) != DialogKnopf::Alternativ)
        return true;
    Menge weg;
    // The index moves on only when a row stays. With rows 1 and 2 selected, removing row 1 brings
    // the second one to index 1, where it is tested next.
    for (int i = 0; i < meineTabelle->rowCount();) {
        if (meineTabelle->selectionModel()->isRowSelected(i, QModelIndex())) {
            // Has to be read before removeRow, after which index i belongs to another student.
            const qint64 id = Kurstabelle::SchuelerID(*meineTabelle, i);
            zListe.Schueler->Entnehmen(id);
            weg.Einfuegen(id);
            meineTabelle->removeRow(i);
        } else {
            ++i;
        }
    }
    // The running numbers follow the rows' new places.
    for (int r = 0; r < meineTabelle->rowCount(); ++r)
        ZeileEintragen(r);
    FensterEinrichten();
    KUVRADaten::DateiGeaendert();
    // The table already shows the result. Reacting to its own message would refill it and lose the
    // sort order.
    zNachrichtUebergehen = true;
    Nachrichtenzentrum::MessageListeSchuelerMengeGeaendert(weg, zListe.Adresse.Teil, zListe.Adresse.Gruppe,
                                                           zListe.Adresse.Kurs);
    zNachrichtUebergehen = false;
    return true;
}

// Chooses its source by focus in the same order as EditClearSpezial: heading, cell editor,
// selected rows.
bool Kursfenster::EditCopySpezial()
{
    if (EditTabellenUeberschrift->hasFocus()) {
        EditTabellenUeberschrift->copy();
        return true;
    }
    if (QLineEdit* feld = Zelleneditor(); feld && feld->hasFocus()) {
        feld->copy();
        return true;
    }
    QString text;
    for (int r = 0; r < meineTabelle->rowCount(); ++r) {
        if (!meineTabelle->selectionModel()->isRowSelected(r, QModelIndex()))
            continue;
        QStringList zellen;
        // Starts at 1 to leave out the internal number. A missing cell adds an empty text, so the
        // following values stay in their columns.
        for (int k = 1; k < meineTabelle->columnCount(); ++k) {
            const QTableWidgetItem* zelle = meineTabelle->item(r, k);
            zellen << (zelle ? zelle->text() : QString());
        }
        text += zellen.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    // With no row selected the clipboard keeps its content.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
    return true;
}

// With several rows selected only the topmost student opens. The smallest row is searched for
// because selectedIndexes() promises no order.
void Kursfenster::SchuelerOeffnen()
{
    int r = -1;
    for (const QModelIndex& i : meineTabelle->selectionModel()->selectedIndexes())
        if (r < 0 || i.row() < r)
            r = i.row();
    if (r < 0 || r >= meineTabelle->rowCount())
        return;
    SchuelerfensterOeffner::OeffnenNachID(Kurstabelle::SchuelerID(*meineTabelle, r));
}

bool Kursfenster::EditSelectAllSpezial()
{
    meineTabelle->selectAll();
    return true;
}

// --- messages ----------------------------------------------------------------

void Kursfenster::MNeuesHalbjahr()
{
    // The rows show data of the current half-year, so the window does not outlive a change of it.
    // The timer delays closing until the message has been handled.
    QTimer::singleShot(0, this, &QWidget::close);
}

// Changes to other half-years leave the window open.
void Kursfenster::MBlockungGeaendert(const Menge& halbjahre)
{
    if (halbjahre.Enthalten(KUVRADaten::AktuellesHalbjahr()))
        QTimer::singleShot(0, this, &QWidget::close);
}

void Kursfenster::MErlaubteFaecherGeaendert(const Menge& halbjahre)
{
    if (halbjahre.Enthalten(KUVRADaten::AktuellesHalbjahr()))
        QTimer::singleShot(0, this, &QWidget::close);
}

// Decides afresh whether the student belongs in this list and compares that with zListe. A student
// who stays at the same position (alt 5, neu 5) gets only a new row; a move from 5 to 8 changes
// the list's order and refills the table. One who no longer fits is taken out, and one who newly
// fits is added.
void Kursfenster::MSchuelerGeaendert(qint64 alt, qint64 neu)
{
    const std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->Zeigen(neu);
    if (!s)
        return;
    const qint64 id = s->internID;
    // The course is fetched anew, since zListe.Schueler is the very set that may be out of date.
    const auto kurs = Kurstabelle::Kurs(zListe.Semester, zListe.Adresse);
    bool passt = kurs && kurs->Schueler && kurs->Schueler->Enthalten(id);
    // With a mark string, belonging to the course is not enough: the selection is run for a set
    // holding just this student, and an empty result means no match.
    if (passt && !zMarkString.isEmpty()) {
        const MengePtr eine = KUVRADaten::alleSchueler->LiefereSchuelerAuswahl(
            Menge(QString::number(id)), zListe.Fach, zMarkString, KUVRADaten::AktuellesHalbjahr());
        passt = eine && !eine->Leer();
    }
    if (zListe.Schueler->Enthalten(id)) {
        const int r = Kurstabelle::ZeileVon(*meineTabelle, id);
        if (passt && alt == neu) {
            if (r >= 0)
                ZeileEintragen(r);
        } else if (passt) {
            DatenEintragen();
        } else {
            if (r >= 0)
                meineTabelle->removeRow(r);
            zListe.Schueler->Entnehmen(id);
            FensterEinrichten();
        }
    } else if (passt) {
        zListe.Schueler->Einfuegen(id);
        DatenEintragen();
    }
}

// If none of the deleted students is shown, the table stays untouched and keeps its sort order.
void Kursfenster::MSchuelerLoeschen(const Menge& schueler)
{
    if (MengenOperationen::Disjunkt(schueler, *zListe.Schueler))
        return;
    zListe.Schueler->MengeEntnehmen(schueler);
    DatenEintragen();
}

void Kursfenster::MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                               qint64 kurs)
{
    // The flag is used up before the address is compared, so it is cleared even if the message
    // concerned another course.
    if (zNachrichtUebergehen) {
        zNachrichtUebergehen = false;
        return;
    }
    if (teilblockung != zListe.Adresse.Teil || kursgruppe != zListe.Adresse.Gruppe || kurs != zListe.Adresse.Kurs)
        return;
    // The message names students who left the course, as EditClearSpezial sends it, so they are
    // subtracted.
    zListe.Schueler->MengeEntnehmen(schueler);
    DatenEintragen();
}

void Kursfenster::MDarstellungenGeaendert()
{
    DatenEintragen();
}

// Puts the text straight into the matching cells instead of computing the row again. For the name
// "Ort" these are the columns with the code "T:Ort" or "T:ort", since case does not count.
void Kursfenster::MListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text)
{
    if (zNachrichtUebergehen) {
        zNachrichtUebergehen = false;
        return;
    }
    if (!zListe.Schueler->Enthalten(schueler))
        return;
    const int r = Kurstabelle::ZeileVon(*meineTabelle, schueler);
    if (r < 0)
        return;
    for (int j = 1; j < meineTabelle->columnCount(); ++j) {
        const QString code = Kurstabelle::Code(*zTabelle, j);
        if (code.startsWith(QLatin1String("T:"), Qt::CaseInsensitive) &&
            code.mid(2).compare(name, Qt::CaseInsensitive) == 0)
            if (QTableWidgetItem* zelle = meineTabelle->item(r, j))
                zelle->setText(text);
    }
}

// Common end of the messages about a single student. Students outside the list are ignored, and
// the row is found by number because sorting may have moved it.
void Kursfenster::ZeileNeu(qint64 id)
{
    if (zNachrichtUebergehen) {
        zNachrichtUebergehen = false;
        return;
    }
    if (!zListe.Schueler->Enthalten(id))
        return;
    const int r = Kurstabelle::ZeileVon(*meineTabelle, id);
    if (r >= 0)
        ZeileEintragen(r);
}

// Lets through only messages about this list's subject in the current half-year. The flag is
// tested before that filter so that a message sorted out still uses it up; ZeileNeu then finds it
// cleared.
void Kursfenster::FachZeileNeu(qint64 id, const QString& fach, qint64 halbjahr)
{
    if (zNachrichtUebergehen) {
        zNachrichtUebergehen = false;
        return;
    }
    // Subject abbreviations are compared without letter case, as everywhere.
    if (fach.compare(zListe.Fach, Qt::CaseInsensitive) != 0 || halbjahr != KUVRADaten::AktuellesHalbjahr())
        return;
    ZeileNeu(id);
}

// The grade that comes along is not used: the row is computed from the student's record, which the
// sender has to have written already. The three messages below work the same way.
void Kursfenster::MListeFachNoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString&)
{
    FachZeileNeu(schueler, fach, halbjahr);
}

void Kursfenster::MListeKursFehlGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr,
                                          const std::shared_ptr<Kurs>&)
{
    FachZeileNeu(schueler, fach, halbjahr);
}

void Kursfenster::MListeKursInfoGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString&)
{
    FachZeileNeu(schueler, fach, halbjahr);
}

void Kursfenster::MListeZusatznoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString&)
{
    FachZeileNeu(schueler, fach, halbjahr);
}

// Basic data belong to no subject, so there is no filter by subject or half-year.
void Kursfenster::MListeBasisdatenGeaendert(qint64 schueler, const QString&, const QString&)
{
    ZeileNeu(schueler);
}

void Kursfenster::MListeAbiturdatenGeaendert(qint64 schueler, const QString&, const std::shared_ptr<AbiturFach>& fach)
{
    if (zNachrichtUebergehen) {
        zNachrichtUebergehen = false;
        return;
    }
    // A message without a subject is taken to concern this list too; only a different subject is
    // sorted out.
    if (fach && fach->Kuerzel.compare(zListe.Fach, Qt::CaseInsensitive) != 0)
        return;
    ZeileNeu(schueler);
}

void Kursfenster::MListeLernleistungGeaendert(qint64 schueler, const QString&)
{
    ZeileNeu(schueler);
}

void Kursfenster::MListeZeugnisdatenGeaendert(qint64) { }

// Renews the affected rows in place, so the sort order and the selection stay.
void Kursfenster::MGeprueft(const Menge& schueler)
{
    for (int r = 0; r < meineTabelle->rowCount(); ++r)
        if (schueler.Enthalten(Kurstabelle::SchuelerID(*meineTabelle, r)))
            ZeileEintragen(r);
}

void Kursfenster::MSchuelerAPOGeaendert(const Menge& schueler)
{
    if (MengenOperationen::Disjunkt(schueler, *zListe.Schueler))
        return;
    // The set has to be determined again before refilling, because DatenEintragen only shows what
    // zListe holds.
    zListe.Schueler = Kurstabelle::Kursschueler(zListe, zMarkString);
    DatenEintragen();
}

// The message names no students, so the set is determined again without any test.
void Kursfenster::MAPODateiGeaendert()
{
    zListe.Schueler = Kurstabelle::Kursschueler(zListe, zMarkString);
    DatenEintragen();
}

void Kursfenster::MErlaubteKurseGeloescht(const Menge& faecher)
{
    if (!faecher.Enthalten(zListe.Fach))
        return;
    zListe.Schueler = Kurstabelle::Kursschueler(zListe, QString());
    DatenEintragen();
}

void Kursfenster::MDefizitAnzeigeGeaendert()
{
    DatenEintragen();
}

// Grades imported for another half-year leave the table and its sort order alone.
void Kursfenster::MNotenWurdenImportiert(qint64 halbjahr)
{
    if (halbjahr == KUVRADaten::AktuellesHalbjahr())
        DatenEintragen();
}

void Kursfenster::MAbiturNotenWurdenImportiert()
{
    DatenEintragen();
}

void Kursfenster::MNeueKennungen()
{
    DatenEintragen();
}

void Kursfenster::MFehlStundenImportiert()
{
    DatenEintragen();
}

void Kursfenster::MSchuelerImportiert(const Menge&)
{
    DatenEintragen();
}

// Shared answer to changed basic texts, global texts and additional data. The template is checked
// first, because filling the table reads the column contents from it.
void Kursfenster::Vorlagenpruefung()
{
    zTabelle->Pruefebausteine();
    DatenEintragen();
}

void Kursfenster::MBasisTexteGeaendert()
{
    Vorlagenpruefung();
}

void Kursfenster::MGlobaleTexteGeaendert()
{
    Vorlagenpruefung();
}

void Kursfenster::MZusatzdatenGeaendert()
{
    Vorlagenpruefung();
}

// Only the title is built again; the rows and their sort order stay as they are.
void Kursfenster::MLehrergeaendert(const QString&, const QString&)
{
    TitelEIntragen();
}

void Kursfenster::MKurslehrerGeaendert()
{
    TitelEIntragen();
}

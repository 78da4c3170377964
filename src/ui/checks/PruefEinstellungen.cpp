/*
 * Lets the user pick a rule version, students and one check, and opens a result window for them.
 * Choosing a version rebuilds both lists: the students who belong to it and its visible checks,
 * grouped by the part of their name before the slash. Group rows keep their members as data and
 * create child rows only while they are open. The chosen check is held in zID, where 0 means none,
 * and both mouse and keyboard selection write to it. Messages about changed students or rules
 * rebuild the lists from the document.
 */
#include "ui/checks/PruefEinstellungen.h"

#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "student/Schueler.h"
#include "ui/checks/PruefFenster.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/Zeilenauswahl.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace
{
// The one place that holds the window, shared by Instanz and Offen. The QPointer becomes null by
// itself when the window is destroyed, so no dangling pointer is handed out.
QPointer<PruefEinstellungen>& Instanzzeiger()
{
    static QPointer<PruefEinstellungen> instanz;
    return instanz;
}

QGroupBox* Gruppe(const QString& titel, QWidget* eltern)
{
    auto* box = new QGroupBox(titel, eltern);
    // Arial 12 on the layout's 72-dpi grid.
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(12);
    box->setFont(schrift);
    return box;
}
} // namespace

// Creates the window on first use and again after it was destroyed. It does not show it; that is
// left to the caller.
PruefEinstellungen* PruefEinstellungen::Instanz()
{
    QPointer<PruefEinstellungen>& instanz = Instanzzeiger();
    if (!instanz)
        instanz = new PruefEinstellungen;
    return instanz;
}

// Never creates the window: the result is null while none exists. Use it where a missing window
// should stay missing.
PruefEinstellungen* PruefEinstellungen::Offen()
{
    return Instanzzeiger();
}

// Builds the window in a fixed layout, then connects the signals and finally fills the lists. That
// order matters, because filling uses the widgets and runs the handlers.
PruefEinstellungen::PruefEinstellungen(QWidget* parent)
    : Nachrichtenfenster(QStringLiteral("Prüfen"), parent)
{
    // CustomizeWindowHint limits the title bar to the hints listed, so there is no close button;
    // "Beenden" and Escape close the window.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    auto* mitte = new QWidget(this);
    mitte->setFixedSize(536, 489);

    QGroupBox* links = Gruppe(QStringLiteral("Welche Schülerinnen oder Schüler?"), mitte);
    links->setObjectName(QStringLiteral("GroupBox2"));
    links->setGeometry(17, 10, 242, 428);
    auto* linksSpalte = new QVBoxLayout(links);
    zPop = new QComboBox(links);
    zPop->setObjectName(QStringLiteral("popAktuelleAPO"));
    // Child widgets inherit the group box's Arial 12, so each is set back to the application font.
    zPop->setFont(QApplication::font());
    linksSpalte->addWidget(zPop);
    zSchuelerListe = new QListWidget(links);
    zSchuelerListe->setObjectName(QStringLiteral("PruefSchuelerListe"));
    zSchuelerListe->setFont(QApplication::font());
    // Allows several rows at once, which "alle auswählen" needs too: selectAll does nothing in
    // single selection mode.
    zSchuelerListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Zeilenauswahl::Einrichten(*zSchuelerListe);
    zSchuelerListe->setUniformItemSizes(true);
    // Rows of 18 pixels with a horizontal grid line under each.
    zSchuelerListe->setStyleSheet(QStringLiteral(
        "QListWidget::item { height: 17px; border-bottom: 1px solid #dddddd; }"
        "QListWidget::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    linksSpalte->addWidget(zSchuelerListe, 1);
    zAlle = new QPushButton(QStringLiteral("alle auswählen"), links);
    zAlle->setObjectName(QStringLiteral("PushAlle"));
    zAlle->setFont(QApplication::font());
    zAlle->setAutoDefault(false);
    linksSpalte->addWidget(zAlle);

    QGroupBox* rechts = Gruppe(QStringLiteral("Welche Prüfung?"), mitte);
    rechts->setObjectName(QStringLiteral("GroupBox1"));
    rechts->setGeometry(277, 10, 242, 428);
    auto* rechtsSpalte = new QVBoxLayout(rechts);
    zPruefungen = new QTreeWidget(rechts);
    zPruefungen->setObjectName(QStringLiteral("PruefungenListe"));
    zPruefungen->setFont(QApplication::font());
    zPruefungen->setColumnCount(1);
    zPruefungen->setHeaderHidden(true);
    zPruefungen->setSelectionMode(QAbstractItemView::SingleSelection);
    zPruefungen->setUniformRowHeights(true);
    rechtsSpalte->addWidget(zPruefungen, 1);
    zMitWarnung = new QCheckBox(QStringLiteral("Hinweise zeigen"), rechts);
    zMitWarnung->setObjectName(QStringLiteral("CheckBoxMitWarnung"));
    zMitWarnung->setFont(QApplication::font());
    zMitWarnung->setChecked(true);
    rechtsSpalte->addWidget(zMitWarnung);

    zBeenden = new QPushButton(QStringLiteral("Beenden"), mitte);
    zBeenden->setObjectName(QStringLiteral("PushButton1"));
    zBeenden->setGeometry(277, 448, 103, 28);
    zBeenden->setAutoDefault(false);
    zStarten = new QPushButton(QStringLiteral("Prüfung starten"), mitte);
    zStarten->setObjectName(QStringLiteral("PruefungStarten"));
    zStarten->setGeometry(392, 448, 127, 28);
    zStarten->setDefault(true);
    setCentralWidget(mitte);

    // A main window has no default or cancel button of its own: Return
    // presses "Prüfung starten", Escape "Beenden".
    for (const int taste : {int(Qt::Key_Return), int(Qt::Key_Enter)})
        connect(new QShortcut(QKeySequence(taste), this), &QShortcut::activated, zStarten, &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, zBeenden, &QPushButton::click);

    connect(zPop, &QComboBox::currentIndexChanged, this, &PruefEinstellungen::VersionGewaehlt);
    connect(zAlle, &QPushButton::clicked, this, &PruefEinstellungen::PushAlle_Pressed);
    connect(zBeenden, &QPushButton::clicked, this, &QWidget::close);
    connect(zStarten, &QPushButton::clicked, this, &PruefEinstellungen::PruefungStarten_Pressed);
    // Needed beside the selection signal, which stays silent when the row pressed is already
    // selected.
    connect(zPruefungen, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* zeile) { ZeileGedrueckt(zeile); });
    connect(zPruefungen, &QTreeWidget::itemSelectionChanged, this, &PruefEinstellungen::AuswahlGeaendert);
    // Child rows exist only while a group is open: they are made on expanding and deleted on
    // collapsing.
    connect(zPruefungen, &QTreeWidget::itemExpanded, this, &PruefEinstellungen::GruppeAufgeklappt);
    connect(zPruefungen, &QTreeWidget::itemCollapsed, this, &PruefEinstellungen::GruppeZugeklappt);
    Menuebefehle::BindeMenueEreignis(this, [this] { MenueEinstellen(); });

    adjustSize();
    // Freezes the size just adjusted to the fixed content, so the window cannot be resized.
    setFixedSize(size());
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        move(schirm->availableGeometry().center() - rect().center());

    PopupFuellen();
}

// --- the version pop-up and the two lists ------------------------------------

void PruefEinstellungen::PopupFuellen()
{
    // Clearing the box and adding its first entry both change the current index and emit the
    // signal. The flag makes VersionGewaehlt ignore these, so the lists are not rebuilt halfway.
    zFuellen = true;
    zPop->clear();
    if (KUVRADaten::APODaten) {
        for (const std::shared_ptr<APOGost>& apo : KUVRADaten::APODaten->APO)
            zPop->addItem(apo->APOName);
    }
    zFuellen = false;
    // Selecting the first entry makes its version current and fills both
    // lists; a rule file without versions leaves them empty.
    if (zPop->count() > 0) {
        // Adding the first entry has normally already made it current. Setting index 0 again would
        // emit nothing, so the handler is called directly in that case.
        if (zPop->currentIndex() == 0)
            VersionGewaehlt(0);
        else
            zPop->setCurrentIndex(0);
    } else {
        zAktuelleAPO = nullptr;
        ErzeugePruefSchuelerListe();
        ErzeugePruefungenListe();
    }
}

// The index in the box is also the index in APODaten->APO, since PopupFuellen adds the versions in
// that order. An index of -1 (empty box) or one past the end changes nothing.
void PruefEinstellungen::VersionGewaehlt(int index)
{
    if (zFuellen || index < 0 || !KUVRADaten::APODaten || index >= static_cast<int>(KUVRADaten::APODaten->APO.size()))
        return;
    zAktuelleAPO = KUVRADaten::APODaten->APO.at(static_cast<size_t>(index));
    ErzeugePruefSchuelerListe();
    ErzeugePruefungenListe();
}

// Lists the students whose basis data name the current rule version; without a version the list
// stays empty. Rows come out unselected, so callers that want to keep the selection must save it
// first.
void PruefEinstellungen::ErzeugePruefSchuelerListe()
{
    zSchuelerListe->clear();
    if (!zAktuelleAPO)
        return;
    const Schuelerliste& liste = *KUVRADaten::alleSchueler;
    for (qint64 i = 1; i <= liste.AnzahlSchueler(); ++i) {
        const std::shared_ptr<Schueler> s = liste.Zeigen(i);
        // A student without basis data belongs to no version and is left out; the test must come
        // before APOVersion is read.
        if (!s->Basis || s->Basis->APOVersion != zAktuelleAPO->APOVersion)
            continue;
        auto* zeile = new QListWidgetItem(s->Name(), zSchuelerListe);
        // The row carries the internID, because its position in the list says nothing about the
        // student once others are filtered out.
        zeile->setData(SchuelerRolle, s->internID);
    }
}

// Builds the list of checks. A name without a slash gives a plain row with its Id. A name with one
// gives a member of a group, for which no row is made yet: its text and Id are gathered in two
// parallel sets on the group row.
void PruefEinstellungen::ErzeugePruefungenListe()
{
    zPruefungen->clear();
    // clear() has deleted the rows, so the pointer to the active one must go as well, and with it
    // the chosen check.
    zAktiveZeile = nullptr;
    zID = 0;
    if (!zAktuelleAPO)
        return;
    QTreeWidgetItem* gruppe = nullptr;
    Menge texte;
    Menge kennungen;
    // The numbers run from 0 up to and including PruefListenMax; empty places and lists not meant
    // for display are skipped.
    for (qint64 i = 0; i <= zAktuelleAPO->PruefListenMax(); ++i) {
        const std::shared_ptr<Pruefliste> liste = zAktuelleAPO->PrueflistenZeigen(i);
        if (!liste || !liste->Anzeigen)
            continue;
        const QString name = liste->Bezeichnung;
        const qsizetype strich = name.indexOf(QLatin1Char('/'));
        if (strich < 0) {
            // A plain row; the current group stays current.
            auto* zeile = new QTreeWidgetItem(zPruefungen, {name});
            zeile->setData(0, KennungRolle, QString::number(liste->Id));
            continue;
        }
        const QString gruppentext = name.left(strich);
        const qsizetype zweiter = name.indexOf(QLatin1Char('/'), strich + 1);
        // Takes the text up to a second slash, or to the end if there is none. For "LK/Mathe/x"
        // the slashes are at 2 and 8, so 5 characters from position 3 give "Mathe".
        const QString teil = name.mid(strich + 1, zweiter < 0 ? -1 : zweiter - strich - 1);
        // Compares with the latest group only. "A/x", "B/y", "A/z" therefore gives three groups,
        // while a plain row between "A/x" and "A/y" does not split group A.
        if (!gruppe || gruppe->text(0) != gruppentext) {
            gruppe = new QTreeWidgetItem(zPruefungen, {gruppentext});
            // The group has no children until it is opened, so the expand arrow must be forced.
            gruppe->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
            texte.Leeren();
            kennungen.Leeren();
        }
        texte.Einfuegen(teil);
        kennungen.Einfuegen(QString::number(liste->Id));
        // Stored again after each member, so the row's data are complete whichever member turns
        // out to be the last.
        gruppe->setData(0, MitgliederRolle, texte.Ausgeben());
        gruppe->setData(0, KennungRolle, kennungen.Ausgeben());
    }
}

// Only group rows carry MitgliederRolle. On plain rows and child rows the value is missing and
// reads as an empty text.
bool PruefEinstellungen::IstGruppe(const QTreeWidgetItem* zeile)
{
    const QString mitglieder = zeile->data(0, MitgliederRolle).toString();
    return !mitglieder.isEmpty();
}

// Makes the child rows from the two sets stored on the group: the i-th text goes with the i-th Id,
// counted from 1. Children still present are deleted first, so opening never doubles them.
void PruefEinstellungen::GruppeAufgeklappt(QTreeWidgetItem* zeile)
{
    if (!IstGruppe(zeile))
        return;
    qDeleteAll(zeile->takeChildren());
    const Menge texte(zeile->data(0, MitgliederRolle).toString());
    const Menge kennungen(zeile->data(0, KennungRolle).toString());
    for (qint64 i = 1; i <= texte.Anzahl(); ++i) {
        auto* kind = new QTreeWidgetItem(zeile, {texte.Element(i)});
        kind->setData(0, KennungRolle, kennungen.Element(i));
    }
}

void PruefEinstellungen::GruppeZugeklappt(QTreeWidgetItem* zeile)
{
    if (!IstGruppe(zeile))
        return;
    // Must happen before the children are deleted, or zAktiveZeile would point to a freed row. The
    // check chosen there is dropped too, as its row is no longer visible.
    if (zAktiveZeile && zAktiveZeile->parent() == zeile) {
        zAktiveZeile = nullptr;
        zID = 0;
    }
    // takeChildren hands the rows over to the caller, so they have to be deleted here.
    qDeleteAll(zeile->takeChildren());
    zeile->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

// --- choosing ----------------------------------------------------------------

void PruefEinstellungen::ZeileGedrueckt(QTreeWidgetItem* zeile)
{
    if (!zeile)
        return;
    // On a group row KennungRolle holds the Ids of all members and not a single number, so a group
    // chooses 0.
    zID = IstGruppe(zeile) ? 0 : zeile->data(0, KennungRolle).toString().toLongLong();
    zAktiveZeile = zeile;
}

void PruefEinstellungen::AuswahlGeaendert()
{
    const QList<QTreeWidgetItem*> auswahl = zPruefungen->selectedItems();
    // Without a selected row nothing is chosen, and starting a check is refused.
    if (auswahl.isEmpty()) {
        zID = 0;
        return;
    }
    QTreeWidgetItem* zeile = auswahl.front();
    if (IstGruppe(zeile)) {
        // A group row never stays selected and chooses nothing.
        zID = 0;
        // Emits the selection signal again. The nested call finds an empty selection, sets zID to
        // 0 once more and returns, so it goes no deeper.
        zeile->setSelected(false);
        return;
    }
    // A selection moved by the keys chooses its row as a click would.
    zID = zeile->data(0, KennungRolle).toString().toLongLong();
    zAktiveZeile = zeile;
}

// Gives the internIDs of the selected students, not their row numbers, so the set stays valid when
// the list is rebuilt. With nothing selected the set is empty but not null.
MengePtr PruefEinstellungen::ErmittlePruefSchueler() const
{
    auto menge = std::make_shared<Menge>();
    const std::vector<bool> gewaehlt = Zeilenauswahl::Lesen(*zSchuelerListe);
    for (int i = 0; i < zSchuelerListe->count(); ++i) {
        if (gewaehlt[static_cast<size_t>(i)])
            menge->Einfuegen(zSchuelerListe->item(i)->data(SchuelerRolle).toLongLong());
    }
    return menge;
}

void PruefEinstellungen::PushAlle_Pressed()
{
    zSchuelerListe->selectAll();
}

// Asks for a check first and then for students, with one message at a time; both must be present
// before the result window opens.
void PruefEinstellungen::PruefungStarten_Pressed()
{
    if (zID == 0) {
        Dialoge::Meldung(QStringLiteral("Sie müssen mindestens eine Prüfung auswählen."));
        return;
    }
    const MengePtr schueler = ErmittlePruefSchueler();
    if (schueler->Leer()) {
        Dialoge::Meldung(QStringLiteral("Sie haben keine Schülerin und keinen Schüler ausgewählt!"));
        return;
    }
    // The pointer is not kept and this window is not closed, so another check can be started right
    // away.
    new PruefFenster(zID, schueler, zAktuelleAPO, zMitWarnung->isChecked());
}

void PruefEinstellungen::MenueEinstellen()
{
    // Copy is switched off while one of the two lists has the focus; otherwise the menu entry is
    // left as it is.
    if (zSchuelerListe->hasFocus() || zPruefungen->hasFocus()) {
        Menuebefehle::Freigeben(QStringLiteral("EditCopy"), false);
    }
}

// --- messages ----------------------------------------------------------------

void PruefEinstellungen::SchuelerNeuAufbauenMitAuswahl()
{
    // Must be read before the rebuild, which deletes the rows together with their selection.
    const MengePtr auswahl = ErmittlePruefSchueler();
    ErzeugePruefSchuelerListe();
    // Selects again by internID. If 4 and 9 were selected and 9 is no longer listed, only the row
    // of 4 is selected, wherever it now stands.
    Zeilenauswahl::Setzen(*zSchuelerListe, [this, &auswahl](int i) {
        return auswahl->Enthalten(zSchuelerListe->item(i)->data(SchuelerRolle).toLongLong());
    });
}

// The arguments are not used: any change may alter a name or the order, so the whole list is read
// anew.
void PruefEinstellungen::MSchuelerGeaendert(qint64, qint64)
{
    SchuelerNeuAufbauenMitAuswahl();
}

void PruefEinstellungen::MSchuelerLoeschen(const Menge&)
{
    SchuelerNeuAufbauenMitAuswahl();
}

void PruefEinstellungen::MSchuelerImportiert(const Menge&)
{
    SchuelerNeuAufbauenMitAuswahl();
}

// Students may have moved into or out of the shown version. Unlike the handlers above, this one
// does not restore the selection.
void PruefEinstellungen::MSchuelerAPOGeaendert(const Menge&)
{
    ErzeugePruefSchuelerListe();
}

// Refills the box from the current rule file. This goes back to the first version and clears the
// chosen check and the selected students.
void PruefEinstellungen::MAPODateiGeaendert()
{
    PopupFuellen();
}

// The controls of the blocking window, in their fixed creation order: four
// runs of 30, 30, 30 and 3 controls, every member of a control set counting
// as one. Places are window coordinates; locks name the edges that keep
// their distance to the parent's same edge.
#include "ui/blocking/BlockFenster.h"

#include "blocking/Blockung.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "ui/blocking/SourceList.h"
#include "ui/controls/AuswahlListbox.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"
#include "ui/core/ToolbarVorlage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Entwurf;

namespace
{
// Locks are combined with |. Naming two opposite edges makes a control stretch with its parent: L
// | R in width, T | B in height. Naming only B makes it move down with the lower edge.
constexpr Kantenanker::Kante L = Kantenanker::Links;
constexpr Kantenanker::Kante T = Kantenanker::Oben;
constexpr Kantenanker::Kante R = Kantenanker::Rechts;
constexpr Kantenanker::Kante B = Kantenanker::Unten;

// Nested controls also use window coordinates and not those of their group: the button at (57,
// 252) in the group at (37, 46) stands 20 to the right of and 206 below the group's corner.
constexpr QRect Platz(int links, int oben, int breite, int hoehe)
{
    return {links, oben, breite, hoehe};
}

// The label text that the window replaces with the blocking shown.
const QString kBlockInfo = QStringLiteral("Blockung (Halbjahr) - Teilblockung - Blockzahl");

// The vertical policy comes first, then the horizontal one. Both have the same type, so swapped
// arguments would compile without a word.
void Bildlauf(Listenfeld* liste, Qt::ScrollBarPolicy senkrecht, Qt::ScrollBarPolicy waagerecht)
{
    liste->setVerticalScrollBarPolicy(senkrecht);
    liste->setHorizontalScrollBarPolicy(waagerecht);
}
} // namespace

// The four runs build on each other and must be called in their order: this one makes the panel
// whose pages the later ones fill. Creation order also decides which sibling lies on top and,
// unless changed, where the Tab key goes next.
void BlockFenster::_CreateControls0()
{
    // The order of the titles fixes the page numbers. SelectedPanelIndex counts them from 0 while
    // Seite counts from 1, so "Verteilen" is index 3 but Seite(4).
    e.Panel =
        Platzieren(new Seitenpanel({QStringLiteral("Blockungen"), QStringLiteral("Kurse"), QStringLiteral("Blocken"),
                                    QStringLiteral("Verteilen"), QStringLiteral("Schüler")},
                                   zInhalt),
                   "Panel", Platz(20, 0, 785, 516), L | T | R | B);
    e.Panel->setFont(Systemschrift());
    e.Panel->SeitenAnordnen();
    // The lambda drops whatever the signal carries; the handler gets the panel itself.
    connect(e.Panel, &Seitenpanel::PanelChanged, this, [this] { Panel_PanelChanged(e.Panel); });

    // Page 1, "Blockungen".
    QWidget* seite = Seite(1);
    e.GroupBlockung =
        Platzieren(Gruppe(seite, QStringLiteral("Blockungen")), "GroupBlockung", Platz(37, 46, 350, 450), L | T | B);
    // The buttons and the group below them are locked to the bottom, the list above them to top
    // and bottom, so a taller window gives its extra height to the list.
    e.ButtonBlockungNeu =
        Platzieren(Knopf(e.GroupBlockung, QStringLiteral("Neu")), "ButtonBlockungNeu", Platz(57, 252, 80, 22), L | B);
    e.ButtonBlockungKopie = Platzieren(Knopf(e.GroupBlockung, QStringLiteral("Kopieren")), "ButtonBlockungKopie",
                                       Platz(172, 252, 80, 22), L | B);
    e.ButtonBlockungLoeschen = Platzieren(Knopf(e.GroupBlockung, QStringLiteral("Löschen")), "ButtonBlockungLoeschen",
                                          Platz(287, 252, 80, 22), L | B);
    e.GroupAktuelleBlockungen = Platzieren(Gruppe(e.GroupBlockung, QStringLiteral("aktuelle Blockungen")),
                                           "GroupAktuelleBlockungen", Platz(52, 285, 320, 196), L | B);
    for (int i = 0; i < 6; ++i) {
        // The fields are 27 apart: the first starts at 311, the sixth at 446 and ends at 471,
        // inside the group's lower edge at 481. A change of the step has to keep that margin.
        QLineEdit* feld =
            Platzieren(Textfeld(e.GroupAktuelleBlockungen), "EditAktBlock", Platz(97, 311 + 27 * i, 260, 25));
        // The position in the set is kept on the control too, so a member can be told from its
        // siblings.
        feld->setProperty("Index", i);
        // Display only: the fields are filled by the program and take no typing.
        feld->setEnabled(false);
        feld->setReadOnly(true);
        feld->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        e.EditAktBlock.push_back(feld);
    }
    // Labels 0 to 3 sit one point below their fields; label 4 is 20 high.
    const int halbjahrOben[6] = {312, 339, 366, 393, 419, 446};
    for (int i = 0; i < 6; ++i) {
        // Labels 4 and 5 start level with their fields, at 419 and 446, while the first four start
        // one lower. The tops therefore come from the table and not from the fields' formula.
        QLabel* l = Platzieren(
            Beschriftung(e.GroupAktuelleBlockungen, QString::number(i + 1), Schrift(QStringLiteral("Arial"), 12)),
            "StaticHalbjahr", Platz(62, halbjahrOben[i], 35, i == 4 ? 20 : 25));
        l->setProperty("Index", i);
        e.StaticHalbjahr.push_back(l);
    }
    e.ListBoxBlockung =
        Platzieren(new Listenfeld(e.GroupBlockung), "ListBoxBlockung", Platz(52, 75, 320, 163), L | T | B);
    // One width per heading; the star takes what the fixed columns leave. Of a list 320 wide, 20
    // and 40 are fixed, so the name gets about 260. As the columns then fit the width, the
    // horizontal bar can stay off.
    Spalten(e.ListBoxBlockung, {QStringLiteral(" "), QStringLiteral("Bezeichnung"), QStringLiteral("HJ")},
            QStringLiteral("20,*,40"));
    e.ListBoxBlockung->SetzeUeberschriftZeigen(true);
    e.ListBoxBlockung->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    e.ListBoxBlockung->SetzeZeilenhoehe(18);
    e.ListBoxBlockung->SetzeGitter(true, true);
    Bildlauf(e.ListBoxBlockung, Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff);

    e.Groupeigenschaften =
        Platzieren(Gruppe(seite, QStringLiteral("Eigenschaft")), "Groupeigenschaften", Platz(433, 46, 352, 181));
    e.StaticBlockBezeichnung =
        Platzieren(Beschriftung(e.Groupeigenschaften, QStringLiteral("Bezeichnung"), KleineSystemschrift()),
                   "StaticBlockBezeichnung", Platz(451, 68, 260, 13));
    e.GroupHalbjahre = Platzieren(Gruppe(e.Groupeigenschaften, QStringLiteral("Halbjahre")), "GroupHalbjahre",
                                  Platz(448, 116, 253, 71));
    e.GroupHalbjahre->setFont(KleineSystemschrift());
    // Three columns of two: "1" and "2" at the left, "5" and "6" at the right.
    for (int i = 0; i < 6; ++i) {
        // Radio buttons with the same parent exclude each other in Qt, so this group box alone
        // keeps the choice to one of the six.
        auto* knopf = new QRadioButton(QString::number(i + 1), e.GroupHalbjahre);
        knopf->setFont(Schrift(QStringLiteral("Arial"), 12));
        knopf->setProperty("Index", i);
        // The quotient picks the column and the remainder the row: i = 3, labelled "4", lands at
        // 457 + 80 = 537 and 139 + 21 = 160.
        Platzieren(knopf, "RadioHalbjahr", Platz(457 + 80 * (i / 2), 139 + 21 * (i % 2), 70, 20));
        e.RadioHalbjahr.push_back(knopf);
    }
    e.EditBlockBezeichnung =
        Platzieren(Textfeld(e.Groupeigenschaften), "EditBlockBezeichnung", Platz(448, 82, 322, 25));
    // The limit counts bytes and not characters, so setMaxLength would not do: in an encoding such
    // as UTF-8 an umlaut takes two. The number comes from Blockung, which keeps the field and the
    // data class in step.
    Bytegrenze::Setzen(*e.EditBlockBezeichnung, Blockung::MaxBytesBezeichnung());
    e.ButtonBlockungAendern = Platzieren(Knopf(e.Groupeigenschaften, QStringLiteral("Ändern")), "ButtonBlockungAendern",
                                         Platz(690, 197, 80, 22));
}

// Finishes page 1, fills page 2 and begins page 3. Each control goes to the page or group that its
// parent argument names at that moment, so a line moved across an assignment to seite would land
// on another page.
void BlockFenster::_CreateControls1()
{
    QWidget* seite = Seite(1);
    e.GroupTeilBlockung = Platzieren(Gruppe(seite, QStringLiteral("Teilblockung")), "GroupTeilBlockung",
                                     Platz(433, 247, 352, 249), L | T | B);
    e.ListBoxTeilBlockung =
        Platzieren(new Listenfeld(e.GroupTeilBlockung), "ListBoxTeilBlockung", Platz(448, 275, 322, 119), L | T | B);
    // The first column has width 0: it takes no room but keeps its index, so the name is column 1
    // and the number of blocks column 2.
    Spalten(e.ListBoxTeilBlockung, {QStringLiteral(" "), QStringLiteral("Bezeichnung"), QStringLiteral("Blöcke")},
            QStringLiteral("0,*,50"));
    e.ListBoxTeilBlockung->SetzeUeberschriftZeigen(true);
    e.ListBoxTeilBlockung->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    e.ListBoxTeilBlockung->SetzeZeilenhoehe(18);
    e.ListBoxTeilBlockung->SetzeGitter(true, true);
    Bildlauf(e.ListBoxTeilBlockung, Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff);
    e.StaticteilBlockBezeichnung = Platzieren(
        Beschriftung(e.GroupTeilBlockung, QStringLiteral("Bezeichnung"), Schrift(QStringLiteral("Arial"), 10)),
        "StaticteilBlockBezeichnung", Platz(448, 406, 100, 12), L | B);
    // Everything below the list is locked to the bottom, so that the list alone takes up a change
    // in height.
    e.EditTeilBlockBezeichnung =
        Platzieren(Textfeld(e.GroupTeilBlockung), "EditTeilBlockBezeichnung", Platz(448, 420, 270, 25), L | B);
    Bytegrenze::Setzen(*e.EditTeilBlockBezeichnung, Teilblockung::MaxBytesBezeichnung());
    e.StaticTeilBlockAnzahl = Platzieren(
        Beschriftung(e.GroupTeilBlockung, QStringLiteral("Anzahl der Blöcke"), Schrift(QStringLiteral("Arial"), 10)),
        "StaticTeilBlockAnzahl", Platz(659, 406, 110, 12), L | B);
    // Right-aligned so that the long caption ends above the narrow number field: the label reaches
    // 769, the field 770.
    e.StaticTeilBlockAnzahl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e.EditTeilBlockAnzahl =
        Platzieren(Textfeld(e.GroupTeilBlockung), "EditTeilBlockAnzahl", Platz(730, 420, 40, 25), L | B);
    e.ButtonTeilBlockungNeu = Platzieren(Knopf(e.GroupTeilBlockung, QStringLiteral("Neu")), "ButtonTeilBlockungNeu",
                                         Platz(448, 454, 80, 22), L | B);
    e.ButtonTeilBlockungLoeschen = Platzieren(Knopf(e.GroupTeilBlockung, QStringLiteral("Löschen")),
                                              "ButtonTeilBlockungLoeschen", Platz(690, 454, 80, 22), L | B);

    // Page 2, "Kurse".
    seite = Seite(2);
    e.StaticBlockInfoKurse = Platzieren(Beschriftung(seite, kBlockInfo, Systemschrift(true)), "StaticBlockInfoKurse",
                                        Platz(36, 36, 500, 20));
    e.GroupDefinieren = Platzieren(Gruppe(seite, QStringLiteral("Kursgruppen definieren")), "GroupDefinieren",
                                   Platz(36, 59, 330, 440), L | T);
    e.GroupDefinieren->setToolTip(
        QStringLiteral("Hier können Sie Gruppen von Kursen definieren, indem Sie die Fächer und die Eigenschaften der "
                       "Kurse angeben. \nWählen Sie eine geeignete Bezeichnung und ein passendes Kürzel für die "
                       "Kurse der Gruppe."));
    e.StaticBezeichnung =
        Platzieren(Beschriftung(e.GroupDefinieren, QStringLiteral("Bezeichnung"), KleineSystemschrift()),
                   "StaticBezeichnung", Platz(46, 85, 100, 14));
    e.EditBezeichnung = Platzieren(Textfeld(e.GroupDefinieren), "EditBezeichnung", Platz(46, 99, 207, 25));
    e.EditBezeichnung->setFont(Schrift(QStringLiteral("Arial"), 12));
    Bytegrenze::Setzen(*e.EditBezeichnung, Kursgruppe::MaxBytesBezeichnung());
    e.StaticKuerzel = Platzieren(Beschriftung(e.GroupDefinieren, QStringLiteral("Kürzel"), KleineSystemschrift()),
                                 "StaticKuerzel", Platz(265, 85, 37, 14));
    e.EditKuerzel = Platzieren(Textfeld(e.GroupDefinieren), "EditKuerzel", Platz(265, 99, 40, 25));
    e.EditKuerzel->setFont(Schrift(QStringLiteral("Arial"), 12));
    e.EditKuerzel->setAlignment(Qt::AlignCenter);
    // Here the limit is in characters, unlike the byte limit of the name field beside it.
    e.EditKuerzel->setMaxLength(2);
    e.StaticBloecke = Platzieren(Beschriftung(e.GroupDefinieren, QStringLiteral("Blöcke"), KleineSystemschrift()),
                                 "StaticBloecke", Platz(316, 85, 37, 14));
    e.EditBlockzahl = Platzieren(Textfeld(e.GroupDefinieren), "EditBlockzahl", Platz(316, 99, 40, 25));
    e.EditBlockzahl->setFont(Schrift(QStringLiteral("Arial"), 12));
    e.EditBlockzahl->setAlignment(Qt::AlignCenter);
    // One character holds a single digit, so no number above 9 can be entered.
    e.EditBlockzahl->setMaxLength(1);
    e.EditBlockzahl->setToolTip(
        QStringLiteral("Hier geben Sie an, wie oft ein Kurs dieser Kursgruppe in der Blockung vorkommen soll."));
    e.StaticFaecher = Platzieren(Beschriftung(e.GroupDefinieren, QStringLiteral("Fächer"), KleineSystemschrift()),
                                 "StaticFaecher", Platz(46, 127, 159, 14));
    e.ListBoxFaecher = Platzieren(new AuswahlListbox(e.GroupDefinieren), "ListBoxFaecher", Platz(46, 140, 310, 100));
    // Eight columns share the width of 310. At a row height of 20 the list shows about five rows,
    // so some forty entries are in view at once.
    e.ListBoxFaecher->SetzeSpaltenzahl(8);
    e.ListBoxFaecher->SetzeZeilenhoehe(20);
    // The features block, from 340 to 488, is made before the APO block, which stands above it
    // from 248 to 325. The order of creation and the order on the page differ here.
    e.StaticMarkierungen =
        Platzieren(Beschriftung(e.GroupDefinieren, QStringLiteral("Merkmale"), KleineSystemschrift()),
                   "StaticMarkierungen", Platz(46, 340, 159, 14));
    e.ListBoxMarkierung =
        Platzieren(new MarkierungenListbox(e.GroupDefinieren), "ListBoxMarkierung", Platz(46, 354, 310, 134), B);
    e.ListBoxMarkierung->SetzeZeilenhoehe(16);
    e.ListBoxMarkierung->SetzeGitter(true, true);
    Bildlauf(e.ListBoxMarkierung, Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff);
    e.StaticAPO = Platzieren(Beschriftung(e.GroupDefinieren, QStringLiteral("APO-GOSt"), KleineSystemschrift()),
                             "StaticAPO", Platz(46, 248, 159, 14));
    e.ListBoxAPO = Platzieren(new Listenfeld(e.GroupDefinieren), "ListBoxAPO", Platz(46, 262, 310, 63));
    Spalten(e.ListBoxAPO, {QString(), QString()}, QStringLiteral("20,*"));
    e.ListBoxAPO->SetzeUeberschriftZeigen(false);
    e.ListBoxAPO->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    // Three full rows of 16 fit into the height of 63; the vertical bar serves longer lists.
    e.ListBoxAPO->SetzeZeilenhoehe(16);
    Bildlauf(e.ListBoxAPO, Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff);
    e.ButtonKurseNeu = Platzieren(Knopf(seite, QStringLiteral("Neu")), "ButtonKurseNeu", Platz(376, 102, 62, 22));
    e.ButtonKurseNeu->setToolTip(QStringLiteral(
        "Die durch die Gruppeneigenschaften definierten Kurse werden in die Liste der Teilblockung übernommen."));
    e.ButtonKurseLoeschen =
        Platzieren(Knopf(seite, QStringLiteral("Löschen")), "ButtonKurseLoeschen", Platz(376, 172, 62, 22));
    // Starts disabled, as the list of courses has no selection yet when the window is built.
    e.ButtonKurseLoeschen->setEnabled(false);
    e.ButtonKurseLoeschen->setToolTip(QStringLiteral("Ausgewählte Kurse der Teilblockung können gelöscht werden."));
    e.GroupEinstellen = Platzieren(Gruppe(seite, QStringLiteral("Kurse der Teilblockung")), "GroupEinstellen",
                                   Platz(446, 59, 345, 440), L | T | B);
    e.GroupEinstellen->setToolTip(
        QStringLiteral("Alle Kurse der ausgewählten Teilblockung sind hier aufgelistet. \nEinstellen können Sie\n- die "
                       "Anzahl der Kurse eines Fachs\n- die Anzahl der Blöcke, in denen ein Kurs vorkommen soll\n- "
                       "die Blöcke, die für den Kurs frei bzw. blockiert sein sollen."));
    e.StaticFreieBloecke =
        Platzieren(Beschriftung(e.GroupEinstellen, QStringLiteral("gesperrte Blöcke"), KleineSystemschrift()),
                   "StaticFreieBloecke", Platz(456, 423, 159, 14), L | B);
    e.ListBoxBloecke = Platzieren(new Listenfeld(e.GroupEinstellen), "ListBoxBloecke", Platz(456, 439, 320, 40), L | B);
    // Sixteen columns of 20 fill the width of 320 exactly, and the height of 40 holds two rows of
    // 20. Both scroll bars are off, so a wider column or a higher row would put cells out of
    // reach.
    Spalten(e.ListBoxBloecke, QStringList(16, QString()),
            QStringLiteral("20,20,20,20,20,20,20,20,20,20,20,20,20,20,20,20"));
    e.ListBoxBloecke->setFont(Schrift(QStringLiteral("Arial"), 11));
    e.ListBoxBloecke->SetzeUeberschriftZeigen(false);
    e.ListBoxBloecke->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    e.ListBoxBloecke->SetzeZeilenhoehe(20);
    e.ListBoxBloecke->SetzeGitter(true, true);
    Bildlauf(e.ListBoxBloecke, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff);
    // Starts disabled like the delete button.
    e.ListBoxBloecke->setEnabled(false);
    // The fixed widths add up to 210 of 325, and the name column gets the rest less the scroll
    // bar. Columns 1 and 4 have width 0: they are not seen, but they count in the column numbers,
    // so "Kurse" is column 3 and "Min" column 6.
    e.ListBoxKurse = Platzieren(new Listenfeld(e.GroupEinstellen), "ListBoxKurse", Platz(456, 88, 325, 323), L | T | B);
    // The design's widths add up to more than the list holds; the name column
    // takes what the others leave, so "Min" and "Max" stay in view.
    Spalten(e.ListBoxKurse,
            {QStringLiteral("Bezeichnung"), QString(), QStringLiteral("Schüler"), QStringLiteral("Kurse"), QString(),
             QStringLiteral("Blöcke"), QStringLiteral("Min"), QStringLiteral("Max")},
            QStringLiteral("*,0,50,40,0,50,35,35"));
    e.ListBoxKurse->SetzeUeberschriftZeigen(true);
    e.ListBoxKurse->SetzeAufklappbar(true);
    e.ListBoxKurse->SetzeGitter(false, true);
    e.ListBoxKurse->SetzeAuswahl(Listenfeld::Auswahl::Mehrfach);
    // The bar is always there, so the width left for the name column does not jump when rows are
    // opened or closed.
    Bildlauf(e.ListBoxKurse, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOff);
    // The course list comes first in its group's keyboard order.
    setTabOrder(e.ListBoxKurse, e.ListBoxBloecke);

    // Page 3, "Blocken".
    seite = Seite(3);
    e.StaticBlockInfoBlocken = Platzieren(Beschriftung(seite, kBlockInfo, Systemschrift(true)),
                                          "StaticBlockInfoBlocken", Platz(37, 36, 500, 20));
    e.StaticBlockenKurse =
        Platzieren(Beschriftung(seite, QStringLiteral("Kurse"), Schrift(QStringLiteral("Arial"), 10)),
                   "StaticBlockenKurse", Platz(41, 61, 80, 12));
}

// Jumps between the pages, because the order of creation is fixed and not the order on screen.
// seite holds the page of the latest assignment; controls placed through a direct call of Seite
// leave it unchanged. Check both before moving a line.
void BlockFenster::_CreateControls2()
{
    QWidget* seite = Seite(3);
    e.ListBoxBlockenKurse =
        Platzieren(new SourceList(seite), "ListBoxBlockenKurse", Platz(37, 76, 125, 390), T | L | B);
    Spalten(e.ListBoxBlockenKurse, {QString()}, QStringLiteral("*"));
    e.ListBoxBlockenKurse->SetzeUeberschriftZeigen(false);
    e.ListBoxBlockenKurse->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    Bildlauf(e.ListBoxBlockenKurse, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOff);
    e.StaticBlockenBloecke =
        Platzieren(Beschriftung(seite, QStringLiteral("Blöcke"), Schrift(QStringLiteral("Arial"), 10)),
                   "StaticBlockenBloecke", Platz(174, 61, 80, 12));

    // Page 4, "Verteilen".
    seite = Seite(4);
    e.StaticBlockInfoVerteilen = Platzieren(Beschriftung(seite, kBlockInfo, Systemschrift(true)),
                                            "StaticBlockInfoVerteilen", Platz(37, 36, 500, 20));
    e.ListBoxVerteilenKurse =
        Platzieren(new Listenfeld(seite), "ListBoxVerteilenKurse", Platz(37, 66, 250, 430), T | L | B);
    // The widths have no star and add up to 235 of 250, which leaves 15 for the frame and the
    // permanent scroll bar. Columns 1 and 4 are again present but not seen, so "neu" is column 5.
    Spalten(e.ListBoxVerteilenKurse,
            {QStringLiteral("Bezeichnung"), QString(), QStringLiteral("Schüler"), QStringLiteral("Kurse"), QString(),
             QStringLiteral("neu")},
            QStringLiteral("90,0,55,50,0,40"));
    e.ListBoxVerteilenKurse->SetzeUeberschriftZeigen(true);
    e.ListBoxVerteilenKurse->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    e.ListBoxVerteilenKurse->SetzeAufklappbar(true);
    e.ListBoxVerteilenKurse->SetzeGitter(false, true);
    Bildlauf(e.ListBoxVerteilenKurse, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOff);
    e.ListBoxVerteilenKurse->setToolTip(QStringLiteral("Kurse der ausgewählten Teilblockung"));
    e.ListBoxVerteilenSchueler =
        Platzieren(new Listenfeld(seite), "ListBoxVerteilenSchueler", Platz(303, 66, 200, 380), T | L | B);
    // Column 0 is not seen; the students' names stand in column 1. Several students can be marked
    // at once, unlike the courses in the list to the left.
    Spalten(e.ListBoxVerteilenSchueler, {QString(), QStringLiteral("Kursschüler")}, QStringLiteral("0,*"));
    e.ListBoxVerteilenSchueler->SetzeUeberschriftZeigen(true);
    e.ListBoxVerteilenSchueler->SetzeAuswahl(Listenfeld::Auswahl::Mehrfach);
    e.ListBoxVerteilenSchueler->SetzeZeilenhoehe(20);
    Bildlauf(e.ListBoxVerteilenSchueler, Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff);
    e.StaticTextLehrer =
        Platzieren(Beschriftung(seite, QStringLiteral("Lehrerin/Lehrer"), Schrift(QStringLiteral("Arial"), 10)),
                   "StaticTextLehrer", Platz(301, 454, 100, 12), L | B);
    e.EditLehrer = Platzieren(Textfeld(seite), "EditLehrer", Platz(299, 471, 200, 25), L | B);
    // Shows the teacher only; the field can be neither focused nor edited.
    e.EditLehrer->setEnabled(false);
    e.EditLehrer->setReadOnly(true);

    // Created here, though it stands on page 2.
    e.ButtonKurseAendern =
        Platzieren(Knopf(Seite(2), QStringLiteral("Ändern")), "ButtonKurseAendern", Platz(376, 137, 62, 22));
    // Starts disabled, as does the delete button. It stands between "Neu" at 102 and "Löschen" at
    // 172, 35 from each.
    e.ButtonKurseAendern->setEnabled(false);
    e.ButtonKurseAendern->setToolTip(
        QStringLiteral("Eigenschaften von bereits definierten Kursen können nachträglich geändert werden."));

    // Belongs to page 4: the button before it named its page directly, so seite still points here.
    e.ButtonVerteilenStart =
        Platzieren(Knopf(seite, QStringLiteral("Verteilen")), "ButtonVerteilenStart", Platz(520, 474, 75, 22), L | B);

    seite = Seite(3);
    e.BlockungNeu =
        Platzieren(Knopf(seite, QStringLiteral("Neue Blockung")), "BlockungNeu", Platz(37, 478, 125, 22), L | B);
    // Made before "Einzeln setzen", although it stands to the right of it, at 311 against 176. By
    // the order of creation the Tab key comes to this one first.
    e.BlockungRechnen =
        Platzieren(Knopf(seite, QStringLiteral("Alle setzen")), "BlockungRechnen", Platz(311, 478, 125, 22), L | B);
    e.BlockungManuell =
        Platzieren(Knopf(seite, QStringLiteral("Einzeln setzen")), "BlockungManuell", Platz(176, 478, 125, 22), L | B);

    seite = Seite(4);
    e.ListBoxVerteilenZahlen =
        Platzieren(new Listenfeld(seite), "ListBoxVerteilenZahlen", Platz(519, 66, 238, 380), T | L | B);
    {
        // Sixteen columns, of which only the first eleven have a heading.
        QStringList ueberschriften {QStringLiteral("Kurse")};
        // Builds "Kurse", "1" to "10" and five empty headings, sixteen in all, to match the
        // sixteen widths in the text below.
        for (int i = 1; i <= 15; ++i)
            ueberschriften.append(i <= 10 ? QString::number(i) : QString());
        Spalten(e.ListBoxVerteilenZahlen, ueberschriften,
                QStringLiteral("70,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30"));
    }
    e.ListBoxVerteilenZahlen->SetzeUeberschriftZeigen(true);
    e.ListBoxVerteilenZahlen->SetzeAuswahl(Listenfeld::Auswahl::Mehrfach);
    e.ListBoxVerteilenZahlen->SetzeZeilenhoehe(15);
    e.ListBoxVerteilenZahlen->SetzeGitter(true, true);
    // The columns need 70 + 15 * 30 = 520 in a list 238 wide, so this list, unlike the others on
    // its page, gets a horizontal bar.
    Bildlauf(e.ListBoxVerteilenZahlen, Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded);

    // Page 5, "Schüler": the members 0 of the three list sets are the
    // templates of the page's arrangement.
    seite = Seite(5);
    {
        // OrganisationsdatenEintragen lays out the page from this list's left, top and width and
        // from the block list's top and height. The other sizes given here last only until the
        // first fill.
        auto* faecher = Platzieren(new Listenfeld(seite), "ListBoxSchuelerFaecher", Platz(38, 83, 55, 40));
        Spalten(faecher, {QString()}, QString());
        // The subject list and the block list are disabled and only display; presses are taken by
        // the course grid alone. Further triples copy this state from member 0.
        faecher->setEnabled(false);
        faecher->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
        faecher->SetzeGitter(true, false);
        // Each vector must get its member 0 here, because SchuelerlistenAnlegen reads font,
        // selection mode, grid and focus policy from it.
        e.ListBoxSchuelerFaecher.push_back(faecher);
        auto* kurse = Platzieren(new Listenfeld(seite), "ListBoxSchuelerKurse", Platz(93, 83, 80, 40));
        Spalten(kurse, {QString(), QString()}, QString());
        kurse->SetzeAuswahl(Listenfeld::Auswahl::Mehrfach);
        kurse->SetzeGitter(true, true);
        e.ListBoxSchuelerKurse.push_back(kurse);
        auto* bloecke = Platzieren(new Listenfeld(seite), "ListBoxSchuelerBloecke", Platz(93, 63, 80, 20));
        Spalten(bloecke, {QString(), QString()}, QString());
        bloecke->setEnabled(false);
        bloecke->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
        bloecke->SetzeGitter(false, true);
        e.ListBoxSchuelerBloecke.push_back(bloecke);
        // The row height of 20 must equal the height of the block list: the page's fill computes a
        // grid's height as that height times the number of rows. With higher rows the last ones
        // would be cut off, as the scroll bars are off. SchuelerlistenAnlegen repeats the 20 for
        // further members.
        for (Listenfeld* liste : {faecher, kurse, bloecke}) {
            liste->setProperty("Index", 0);
            liste->SetzeUeberschriftZeigen(false);
            liste->SetzeZeilenhoehe(20);
            liste->setFont(KleineSystemschrift());
            Bildlauf(liste, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff);
        }
    }
    e.StaticBlockInfoSchueler =
        Platzieren(Beschriftung(seite, QStringLiteral("Blockung (Halbjahr)"), Systemschrift(true)),
                   "StaticBlockInfoSchueler", Platz(37, 36, 500, 20));

    seite = Seite(4);
    e.ButtonVerteilenLeeren =
        Platzieren(Knopf(seite, QStringLiteral("Leeren")), "ButtonVerteilenLeeren", Platz(600, 474, 75, 22), L | B);

    seite = Seite(3);
    // Lies under the result grid, which is created after it.
    e.Zeitfeld = Platzieren(Beschriftung(seite, QString(), Schrift(QStringLiteral("Arial"), 12)), "Zeitfeld",
                            Platz(496, 434, 100, 20));
    // Grows with the window's width but not with its height, since no lock names the bottom.
    e.ListboxBlockenErgebnis =
        Platzieren(new Listenfeld(seite), "ListboxBlockenErgebnis", Platz(174, 76, 618, 390), T | L | R);
    // Ten columns of 60 take 600 of the 618 available; with more columns or rows the bars appear
    // as needed.
    Spalten(e.ListboxBlockenErgebnis, QStringList(10, QString()), QStringLiteral("60,60,60,60,60,60,60,60,60,60"));
    e.ListboxBlockenErgebnis->setFont(KleineSystemschrift());
    e.ListboxBlockenErgebnis->SetzeUeberschriftZeigen(true);
    e.ListboxBlockenErgebnis->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    e.ListboxBlockenErgebnis->SetzeZeilenhoehe(20);
    e.ListboxBlockenErgebnis->SetzeGitter(true, true);
    Bildlauf(e.ListboxBlockenErgebnis, Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded);
    e.BlockungSolver =
        Platzieren(Knopf(seite, QStringLiteral("Automatik")), "BlockungSolver", Platz(448, 478, 125, 22), L | B);
    // The best-first search has no control that starts it: its two buttons
    // exist hidden and disabled for the window's whole life.
    e.BlockungDijkstra =
        Platzieren(Knopf(seite, QStringLiteral("Automatik Test")), "BlockungDijkstra", Platz(660, 478, 125, 22), L | B);
    e.BlockungDijkstra->setEnabled(false);
    e.BlockungDijkstra->setVisible(false);

    // Closed as soon as it opens: never seen.
    e.ToolbarSeparator1 = Platzieren(new QFrame(Seite(5)), "ToolbarSeparator1", Platz(1, 0, 1000, 4), T | L | R);
    e.ToolbarSeparator1->setFrameShape(QFrame::HLine);
    e.ToolbarSeparator1->setVisible(false);

    // Names its page directly, so seite stays on page 3 for the button that follows.
    e.ButtonVerteilenAutomat = Platzieren(Knopf(Seite(4), QStringLiteral("Automatik")), "ButtonVerteilenAutomat",
                                          Platz(680, 474, 75, 22), L | B);

    // Goes to page 3, set well above, although the two controls before it belong to other pages.
    e.WeiterDijkstra =
        Platzieren(Knopf(seite, QStringLiteral("Weiter")), "WeiterDijkstra", Platz(593, 478, 63, 22), L | B);
    e.WeiterDijkstra->setEnabled(false);
    e.WeiterDijkstra->setVisible(false);

    // The side column beside the panel, on no page.
    e.Umwahlliste = Platzieren(new Listenfeld(zInhalt), "Umwahlliste", Platz(816, 78, 164, 361), T | R | B);
    // Column 0 is again present without being seen; the last column takes the width left beside
    // the 30.
    Spalten(e.Umwahlliste, {QString(), QString(), QString()}, QStringLiteral("0,30,*"));
    e.Umwahlliste->SetzeUeberschriftZeigen(false);
    e.Umwahlliste->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    e.Umwahlliste->SetzeZeilenhoehe(18);
    e.Umwahlliste->SetzeGitter(true, true);
    Bildlauf(e.Umwahlliste, Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff);
    // These three buttons share their parent with other controls, so a group of their own makes
    // them exclusive. The window is its parent and deletes it.
    zUmwahlAnsicht = new QButtonGroup(this);
    // The order is the numbering of the views: the position becomes the button's Index and its id
    // in the group.
    const QString ansichten[3] = {QStringLiteral("Umwahlen"), QStringLiteral("nicht verteilte Schüler"),
                                  QStringLiteral("alle Schüler")};
    for (int i = 0; i < 3; ++i) {
        auto* knopf = new QRadioButton(ansichten[i], zInhalt);
        knopf->setFont(Systemschrift());
        knopf->setProperty("Index", i);
        Platzieren(knopf, "RadioButtonUmwahl", Platz(817, 446 + 24 * i, 164, 20), R | B);
        // The id is given explicitly, because Qt would otherwise hand out negative numbers that do
        // not match the order of the views.
        zUmwahlAnsicht->addButton(knopf, i);
        e.RadioButtonUmwahl.push_back(knopf);
    }
    // One view has to be chosen from the start; in an exclusive group a click can change the
    // choice but not clear it.
    e.RadioButtonUmwahl[0]->setChecked(true);
    e.LabelSchuelerzahl = Platzieren(Beschriftung(zInhalt, QString(), Systemschrift(true)), "LabelSchuelerzahl",
                                     Platz(929, 46, 52, 20), T | R);
    // Right-aligned, so that a short number keeps clear of its caption, whose label reaches to 935
    // and so overlaps this one, which begins at 929.
    e.LabelSchuelerzahl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The last run completes the side column and makes the toolbar. ToolbarInit puts its buttons into
// that toolbar and so can run only after this.
void BlockFenster::_CreateControls3()
{
    e.LabelSchuelerzahlText = Platzieren(Beschriftung(zInhalt, QStringLiteral("Schüler pro Kurs:")),
                                         "LabelSchuelerzahlText", Platz(817, 46, 118, 20), T | R);
    e.CheckBoxNurTeilblockung = Platzieren(new QCheckBox(QStringLiteral("nur Teilblockung"), zInhalt),
                                           "CheckBoxNurTeilblockung", Platz(817, 20, 164, 20), T | R);
    e.CheckBoxNurTeilblockung->setFont(Systemschrift());
    // The restriction to the part-blocking is on when the window opens.
    e.CheckBoxNurTeilblockung->setChecked(true);

    e.ToolbarWerkzeuge = new ToolbarVorlage(this);
    // Qt identifies a toolbar by its object name when a window's layout is saved or restored, so
    // the name is set before the bar is added.
    e.ToolbarWerkzeuge->setObjectName(QStringLiteral("ToolbarWerkzeuge"));
    // The bar cannot be pulled off into a window of its own.
    e.ToolbarWerkzeuge->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, e.ToolbarWerkzeuge);
}

// The controls of the general export window and their places: design
// coordinates in points of the content area at the opening size, the locked
// edges through the window's Kantenanker.

#include "ui/exchange/AllgemeinExport.h"

#include "exchange/ExportschemaDatei.h"
#include "ui/controls/Aufklappliste.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/TextCodierer.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Kantenanker.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

namespace
{
constexpr Kantenanker::Kante L = Kantenanker::Links;
constexpr Kantenanker::Kante T = Kantenanker::Oben;
constexpr Kantenanker::Kante R = Kantenanker::Rechts;
constexpr Kantenanker::Kante B = Kantenanker::Unten;

// Where the page panel lies in the content area: its pages' controls are
// given in content coordinates.
constexpr int kSeiteX = 1;
constexpr int kSeiteY = 84;

template <class W>
W* Benannt(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QFont Ueberschrift()
{
    QFont f = Entwurf::Schrift(QStringLiteral("Arial"), 14);
    f.setBold(true);
    return f;
}

QLabel* Seitentitel(QWidget* seite, const char* name, const QString& text, int breite)
{
    QLabel* label = Benannt(Entwurf::Beschriftung(seite, text, Ueberschrift()), name);
    label->setGeometry(26 - kSeiteX, 99 - kSeiteY, breite, 20);
    return label;
}

QPushButton* Bevel(QWidget* seite, const char* name, const QString& text, int x)
{
    QPushButton* knopf = Benannt(Entwurf::Knopf(seite, text), name);
    knopf->setGeometry(x - kSeiteX, 139 - kSeiteY, 120, 20);
    return knopf;
}

Listenfeld* Gitter(QWidget* seite, const char* name, int hoehe, const QString& tooltip)
{
    auto* liste = Benannt(new Listenfeld(seite), name);
    liste->setGeometry(26 - kSeiteX, 172 - kSeiteY, 720, hoehe);
    liste->setFont(Entwurf::KleineSystemschrift());
    liste->SetzeUeberschriftZeigen(false);
    liste->SetzeGitter(true, true);
    liste->SetzeZeilenhoehe(AllgemeinExport::Zeilenhoehe);
    liste->SetzeAuswahl(Listenfeld::Auswahl::Keine);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (!tooltip.isEmpty())
        liste->setToolTip(tooltip);
    return liste;
}
} // namespace

QList<QRadioButton*> AllgemeinExport::TrennerGruppe(QGroupBox* gruppe, const char* name)
{
    const QStringList texte {QStringLiteral("Semikolon"), QStringLiteral("Komma"), QStringLiteral("Tabulator"),
                             QStringLiteral("Pipe - |")};
    const QPoint orte[] = {{12, 20}, {12, 45}, {126, 20}, {126, 45}};
    QList<QRadioButton*> knoepfe;
    for (int i = 0; i < 4; ++i) {
        auto* knopf = new QRadioButton(texte.at(i), gruppe);
        knopf->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i + 1));
        knopf->setGeometry(orte[i].x(), orte[i].y(), 90, 20);
        knoepfe.append(knopf);
    }
    knoepfe.first()->setChecked(true);
    return knoepfe;
}

void AllgemeinExport::SteuerelementeAnlegen()
{
    auto* mitte = new QWidget(this);
    mitte->setFont(Entwurf::Systemschrift());
    mitte->resize(Breite, Hoehe);
    setCentralWidget(mitte);

    Rectangle1 = Benannt(new QFrame(mitte), "Rectangle1");
    Rectangle1->setFrameShape(QFrame::Box);
    Rectangle1->setStyleSheet(QStringLiteral("QFrame#Rectangle1 { background: white; border: 1px solid black; }"));
    Rectangle1->setGeometry(0, 83, 752, 451);
    zAnker->Binden(Rectangle1, L | T | R | B);

    PopupEncoding = Benannt(new TextCodierer(mitte), "PopupEncoding");
    PopupEncoding->setGeometry(522, 560, 230, 20);
    zAnker->Binden(PopupEncoding, R | B);
    LabelCodierung =
        Benannt(Entwurf::Beschriftung(mitte, QStringLiteral("Codierung der exportierten Texte")), "LabelCodierung");
    LabelCodierung->setGeometry(524, 541, 228, 17);
    zAnker->Binden(LabelCodierung, R | B);

    ProgressBalken = Benannt(new QProgressBar(mitte), "ProgressBalken");
    ProgressBalken->setGeometry(0, 0, Breite, 10);
    ProgressBalken->setTextVisible(false);
    ProgressBalken->setRange(0, 100);
    ProgressBalken->setValue(0);
    ProgressBalken->hide();
    zAnker->Binden(ProgressBalken, L | T | R);

    TabPanelEinstellungen = Benannt(new Seitenpanel({QStringLiteral("Bausteine"), QStringLiteral("Auswahl")}, mitte),
                                    "TabPanelEinstellungen");
    TabPanelEinstellungen->setGeometry(765, 20, 275, 560);
    TabPanelEinstellungen->SeitenAnordnen();
    zAnker->Binden(TabPanelEinstellungen, T | R | B);
    // The content tree: the sections of the rubrics, each rubric's list laid
    // over its open section.
    ListBoxInhalteMutter = Benannt(new Aufklappliste(TabPanelEinstellungen->Seite(0)), "ListBoxInhalteMutter");
    ListBoxInhalteMutter->setGeometry(2, 57 - 20 - Seitenpanel::Reiterhoehe, 270, 50);

    ToolbarSeparator = Benannt(new QFrame(mitte), "ToolbarSeparator");
    ToolbarSeparator->setFrameShape(QFrame::HLine);
    ToolbarSeparator->setGeometry(0, -1, Breite, 5);
    zAnker->Binden(ToolbarSeparator, L | T | R);

    LabelExportSchueler = Benannt(Entwurf::Beschriftung(mitte, QStringLiteral("Untitled")), "LabelExportSchueler");
    LabelExportSchueler->setGeometry(25, 560, 466, 20);
    zAnker->Binden(LabelExportSchueler, L | B);

    TextFieldExportschema = Benannt(Entwurf::Textfeld(mitte), "TextFieldExportschema");
    TextFieldExportschema->setText(QStringLiteral("Neues Schema"));
    Bytegrenze::Setzen(*TextFieldExportschema, ExportschemaDatei::MaxBytesText);
    TextFieldExportschema->setGeometry(130, 20, 342, 25);
    zAnker->Binden(TextFieldExportschema, L | T);
    LabelExportschema = Benannt(Entwurf::Beschriftung(mitte, QStringLiteral("Exportschema")), "LabelExportschema");
    LabelExportschema->setGeometry(25, 21, 100, 20);
    zAnker->Binden(LabelExportschema, L | T);

    GroupBoxRichtung = Benannt(Entwurf::Gruppe(mitte, QStringLiteral("Exportanordnung")), "GroupBoxRichtung");
    GroupBoxRichtung->setGeometry(612, 8, 138, 71);
    zAnker->Binden(GroupBoxRichtung, T | R);
    RadioWaagerecht = Benannt(new QRadioButton(QStringLiteral("waagerecht"), GroupBoxRichtung), "RadioWaagerecht");
    RadioWaagerecht->setGeometry(20, 23, 100, 20);
    RadioWaagerecht->setChecked(true);
    RadioSenkrecht = Benannt(new QRadioButton(QStringLiteral("senkrecht"), GroupBoxRichtung), "RadioSenkrecht");
    RadioSenkrecht->setGeometry(20, 43, 100, 20);

    PagePanelListen = Benannt(new QStackedWidget(mitte), "PagePanelListen");
    PagePanelListen->setGeometry(kSeiteX, kSeiteY, 750, 448);
    zAnker->Binden(PagePanelListen, L | T | R | B);
    QWidget* seiten[4];
    for (auto*& seite : seiten) {
        seite = new QWidget();
        seite->resize(750, 448);
        PagePanelListen->addWidget(seite);
    }

    // Page 0: the base table.
    QWidget* basis = seiten[0];
    butSprachen = Bevel(basis, "butSprachen", QStringLiteral("Fremdsprachen"), 166);
    butKurse = Bevel(basis, "butKurse", QStringLiteral("Fächer/Kurse"), 26);
    Excelliste = Gitter(basis, "Excelliste", 342, QString());
    zAnker->Binden(Excelliste, L | T | B);
    UpDownTrennlinie = Benannt(new QWidget(basis), "UpDownTrennlinie");
    UpDownTrennlinie->setGeometry(9 - kSeiteX, 188 - kSeiteY, 13, 23);
    UpDownTrennlinie->setToolTip(
        QStringLiteral("Mit diesen Pfeilen legen Sie fest, wie viele Zeilen pro Datensatz ausgegeben werden sollen. "));
    UpDownHoch = Benannt(new QToolButton(UpDownTrennlinie), "UpDownHoch");
    UpDownHoch->setArrowType(Qt::UpArrow);
    UpDownHoch->setGeometry(0, 0, 13, 11);
    UpDownRunter = Benannt(new QToolButton(UpDownTrennlinie), "UpDownRunter");
    UpDownRunter->setArrowType(Qt::DownArrow);
    UpDownRunter->setGeometry(0, 12, 13, 11);
    GroupBoxTrenner = Benannt(Entwurf::Gruppe(basis, QStringLiteral("Trennzeichen")), "GroupBoxTrenner");
    GroupBoxTrenner->setGeometry(522 - kSeiteX, 96 - kSeiteY, 223, 72);
    zAnker->Binden(GroupBoxTrenner, T | R);
    RadioTrenner0 = TrennerGruppe(GroupBoxTrenner, "RadioTrenner0");

    // Page 1: the subject sub-table.
    QWidget* faecher = seiten[1];
    ExcellisteFach = Gitter(faecher, "ExcellisteFach", 342,
                            QStringLiteral("Sie geben an, welche Informationen pro Fach exportiert werden sollen."));
    zAnker->Binden(ExcellisteFach, L | T | B);
    GroupBoxTrenner1 = Benannt(Entwurf::Gruppe(faecher, QStringLiteral("Trennzeichen")), "GroupBoxTrenner1");
    GroupBoxTrenner1->setGeometry(522 - kSeiteX, 96 - kSeiteY, 223, 72);
    zAnker->Binden(GroupBoxTrenner1, T | R);
    RadioTrenner1 = TrennerGruppe(GroupBoxTrenner1, "RadioTrenner1");

    // Page 2: the language sub-table.
    QWidget* sprachen = seiten[2];
    GroupBoxTrenner2 = Benannt(Entwurf::Gruppe(sprachen, QStringLiteral("Trennzeichen")), "GroupBoxTrenner2");
    GroupBoxTrenner2->setGeometry(522 - kSeiteX, 96 - kSeiteY, 223, 72);
    zAnker->Binden(GroupBoxTrenner2, L | T);
    RadioTrenner2 = TrennerGruppe(GroupBoxTrenner2, "RadioTrenner2");

    LabelFaecher = Seitentitel(faecher, "LabelFaecher", QStringLiteral("Fächer/Kurse - eingefügte Tabelle"), 380);
    LabelSprachen = Seitentitel(sprachen, "LabelSprachen", QStringLiteral("Fremdsprachen - eingefügte Tabelle"), 404);
    butZurueckFaecher = Bevel(faecher, "butZurueckFaecher", QStringLiteral("zur Basistabelle"), 26);
    butZurueckSprachen = Bevel(sprachen, "butZurueckSprachen", QStringLiteral("zur Basistabelle"), 26);
    Label1 = Seitentitel(basis, "Label1", QStringLiteral("Basistabelle"), 100);
    ExcellisteSprache =
        Gitter(sprachen, "ExcellisteSprache", 356,
               QStringLiteral("Sie geben an, welche Informationen pro Fremdsprache exportiert werden sollen."));
    zAnker->Binden(ExcellisteSprache, L | T | B);

    // Page 3: the export converters.
    QWidget* filter = seiten[3];
    const auto filterKnopf = [this, filter](const char* name, const QString& text, int x, int breite, bool fett) {
        QPushButton* knopf = Benannt(Entwurf::Knopf(filter, text), name);
        QFont schrift = fett ? Entwurf::Systemschrift(true) : Entwurf::KleineSystemschrift();
        knopf->setFont(schrift);
        knopf->setGeometry(x - kSeiteX, 491 - kSeiteY, breite, 22);
        zAnker->Binden(knopf, L | B);
        return knopf;
    };
    BevelFilterKopie = filterKnopf("BevelFilterKopie", QStringLiteral("Kopie"), 91, 55, false);
    BevelFilterLoeschen = filterKnopf("BevelFilterLoeschen", QStringLiteral("Löschen"), 156, 55, false);
    BevelFilterNeu = filterKnopf("BevelFilterNeu", QStringLiteral("Neu"), 26, 55, false);
    BevelMinus = filterKnopf("BevelMinus", QStringLiteral("-"), 227, 22, true);
    BevelPlus = filterKnopf("BevelPlus", QStringLiteral("+"), 259, 22, true);
    BevelMinus->setEnabled(false);
    BevelPlus->setEnabled(false);
    ListboxTabelle = Benannt(new Listenfeld(filter), "ListboxTabelle");
    ListboxTabelle->setGeometry(227 - kSeiteX, 134 - kSeiteY, 160, 343);
    ListboxTabelle->SetzeUeberschriftZeigen(false);
    ListboxTabelle->SetzeGitter(true, true);
    ListboxTabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListboxTabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    zAnker->Binden(ListboxTabelle, L | T | B);
    ListBoxKonverter = Benannt(new Listenfeld(filter), "ListBoxKonverter");
    ListBoxKonverter->setGeometry(26 - kSeiteX, 134 - kSeiteY, 204, 343);
    ListBoxKonverter->SetzeUeberschriftZeigen(false);
    ListBoxKonverter->SetzeZeilenhoehe(20);
    ListBoxKonverter->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    ListBoxKonverter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListBoxKonverter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zAnker->Binden(ListBoxKonverter, L | T | B);
    Label2 = Seitentitel(filter, "Label2", QStringLiteral("Exportfilter"), 100);
    butPlan = Bevel(basis, "butPlan", QStringLiteral("Stundenplan"), 306);

    PagePanelListen->setCurrentIndex(0);
}

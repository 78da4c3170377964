#include "ui/forms/Formularfenster.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "document/KUVRADaten.h"
#include "forms/FormularBereich.h"
#include "forms/Graphik.h"
#include "forms/Rechteck.h"
#include "forms/Tabelle.h"
#include "rules/APODatei.h"
#include "ui/controls/Aufklappliste.h"
#include "ui/controls/AuswahlListbox.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/forms/Eigenschaftsliste.h"
#include "ui/forms/Panele.h"
#include "ui/forms/Halbjahresraster.h"

#include <QColorDialog>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// The left edge of the lists on the page, and the top of the accordion.
constexpr int kLinks = 1;
constexpr int kOben = 4;
constexpr int kBreite = 270;

struct Gruppe
{
    qint64 nummer;
    const char* titel;
    const char* schluessel;
    // Section rows; 0 for the lists whose rows vary.
    qint64 zeilen;
};

// The property groups in the order of their sections.
constexpr Gruppe kGruppen[] = {
    {1, "Position und Aussehen", "abt01", 9},
    {3, "Text", "abt03", 7},
    {4, "Tabelle", "abt04", 8},
    {5, "Spalte", "abt05", 9},
    {6, "Fächer", "abt06", 0},
    {7, "Halbjahre", "abt07", 2},
    {8, "Kurseigenschaften", "abt08", 0},
    {9, "Bild", "abt09", 3},
    {10, "Bild", "abt10", 2},
    {11, "Noten", "abt11", 0},
};

// The page scrolls by the wheel only: a scroll bar would cover the right
// end of the lists, which fill the panel's width. Every list on the page
// hands its wheel movement to the page.
class Seitenrad : public QObject
{
public:
    Seitenrad(QScrollArea& bereich, QObject* parent)
        : QObject(parent)
        , zBereich(bereich)
    {
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Wheel)
            return QObject::eventFilter(objekt, ereignis);
        QCoreApplication::sendEvent(zBereich.verticalScrollBar(), ereignis);
        return true;
    }

private:
    QScrollArea& zBereich;
};

const Gruppe* GruppeMit(const QString& schluessel)
{
    for (const Gruppe& g : kGruppen)
        if (schluessel == QLatin1String(g.schluessel))
            return &g;
    return nullptr;
}

qint64 Zeilen(const QAbstractItemView* liste)
{
    return liste && liste->model() ? liste->model()->rowCount() : 0;
}

// The rows of the appearance panel: label, value key and kind.
struct AussehenZeile
{
    const char* beschriftung;
    const char* schluessel;
    Eigenschaftsliste::Art art;
};
const AussehenZeile kAussehen[] = {
    {"Links", "links", Eigenschaftsliste::Art::Eingabe},
    {"Oben", "oben", Eigenschaftsliste::Art::Eingabe},
    {"Breite", "breite", Eigenschaftsliste::Art::Eingabe},
    {"Höhe", "hoehe", Eigenschaftsliste::Art::Eingabe},
    {"Rahmen", "rahmen", Eigenschaftsliste::Art::Ankreuzfeld},
    {"Linienbreite", "linienbreite", Eigenschaftsliste::Art::Eingabe},
    {"Rahmenfarbe", "rahmenfarbe", Eigenschaftsliste::Art::Text},
    {"Transparent", "transparent", Eigenschaftsliste::Art::Ankreuzfeld},
    {"Hintergrundfarbe", "hintergrund", Eigenschaftsliste::Art::Text},
};
} // namespace

void Formularfenster::EigenschaftenAnlegen()
{
    // The page scrolls when the open sections are taller than the panel;
    // the accordion itself never scrolls.
    QWidget* tab = zWerkzeuge->widget(0);
    auto* bereich = new QScrollArea(tab);
    bereich->setObjectName(QStringLiteral("Eigenschaften"));
    bereich->setFrameShape(QFrame::NoFrame);
    bereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bereich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bereich->setWidgetResizable(false);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bereich);
    zEigenschaftenSeite = new QWidget;
    zEigenschaftenSeite->setObjectName(QStringLiteral("EigenschaftenSeite"));
    zEigenschaftenSeite->resize(kLinks + kBreite + 1, 100);
    bereich->setWidget(zEigenschaftenSeite);
    QWidget* seite = zEigenschaftenSeite;

    zGraphik = nullptr;
    zTabelle = nullptr;
    zTextRechteck = nullptr;
    zPropMenge.Leeren();

    ListBoxEigenschaftenMutter = new Aufklappliste(seite);
    ListBoxEigenschaftenMutter->setObjectName(QStringLiteral("ListBoxEigenschaftenMutter"));
    ListBoxEigenschaftenMutter->SetzeZeilenhoehe(Eigenschaftsliste::Zeilenhoehe);
    ListBoxEigenschaftenMutter->setGeometry(kLinks, kOben, kBreite, 50);
    ListBoxEigenschaftenMutter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxEigenschaftenMutter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(ListBoxEigenschaftenMutter, &Aufklappliste::InhalteEintragen, this,
            &Formularfenster::ListBoxEigenschaftenMutter_InhalteEintragen);
    connect(ListBoxEigenschaftenMutter, &Aufklappliste::InhalteLoeschen, this,
            &Formularfenster::ListBoxEigenschaftenMutter_InhalteLoeschen);

    auto liste = [seite](const char* name, auto aktion, auto druck) {
        auto* l = new Eigenschaftsliste(seite);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(kLinks, kOben, kBreite, 40);
        QObject::connect(l, &Eigenschaftsliste::ZellAktion, l, aktion);
        l->Gedrueckt = druck;
        return l;
    };
    ListBoxAussehen = liste(
        "ListBoxAussehen", [this](qint64 z, qint64) { ListeAussehenAnwenden(z); },
        [this](qint64 z, qint64 s, const QPoint&) { return ListBoxAussehen_CellPressed(z, s); });
    ListBoxAussehen->Hintergrund = [this](QPainter& g, qint64 z, qint64 s, const QRect& r) {
        return ListBoxAussehen_PaintCellBackground(g, z, s, r);
    };
    ListBoxText = liste(
        "ListBoxText", [this](qint64 z, qint64) { ListeTextAnwenden(z); },
        [this](qint64 z, qint64 s, const QPoint&) { return ListBoxText_CellPressed(z, s); });
    ListBoxText->Hintergrund = [this](QPainter& g, qint64 z, qint64 s, const QRect& r) {
        return ListBoxText_PaintCellBackground(g, z, s, r);
    };
    ListBoxBild = liste(
        "ListBoxBild", [this](qint64 z, qint64) { ListeBildAnwenden(z); },
        [this](qint64 z, qint64 s, const QPoint&) { return ListBoxBild_CellPressed(z, s); });
    ListBoxTabelle = liste(
        "ListBoxTabelle", [this](qint64 z, qint64) { ListeTabelleAnwenden(z); },
        [this](qint64 z, qint64 s, const QPoint&) { return ListBoxTabelle_CellPressed(z, s); });
    ListBoxSpalte = liste(
        "ListBoxSpalte", [this](qint64 z, qint64) { ListeSpalteAnwenden(z); },
        [this](qint64 z, qint64 s, const QPoint&) { return ListBoxSpalte_CellPressed(z, s); });
    ListBoxSpalte->Hintergrund = [this](QPainter& g, qint64 z, qint64 s, const QRect& r) {
        return ListBoxSpalte_PaintCellBackground(g, z, s, r);
    };
    // Placeholders come only from the content tree: "<" and ">" are never
    // typed into a column.
    ListBoxSpalte->Taste = [](qint64, qint64, const QKeyEvent& taste) {
        return taste.text() == QLatin1String("<") || taste.text() == QLatin1String(">");
    };
    ListboxBedingung = liste(
        "ListboxBedingung", [](qint64, qint64) {}, [](qint64, qint64, const QPoint&) { return false; });

    ListBoxFaecher = new AuswahlListbox(seite);
    ListBoxFaecher->setObjectName(QStringLiteral("ListBoxFaecher"));
    ListBoxFaecher->SetzeSpaltenzahl(6);
    ListBoxFaecher->SetzeZeilenhoehe(Eigenschaftsliste::Zeilenhoehe);
    ListBoxFaecher->setGeometry(kLinks, kOben, kBreite, 40);
    ListBoxFaecher->hide();
    connect(ListBoxFaecher, &AuswahlListbox::Uebernehmen, this, [this] { ListeFaecherAnwenden(); });
    ListboxNoten = new AuswahlListbox(seite);
    ListboxNoten->setObjectName(QStringLiteral("ListboxNoten"));
    ListboxNoten->SetzeSpaltenzahl(9);
    ListboxNoten->SetzeZeilenhoehe(Eigenschaftsliste::Zeilenhoehe);
    ListboxNoten->setGeometry(kLinks, kOben, kBreite, 40);
    ListboxNoten->hide();
    connect(ListboxNoten, &AuswahlListbox::Uebernehmen, this, [this] { ListeNotenAnwenden(); });
    if (KUVRADaten::APODaten) {
        ListBoxFaecher->FaecherEintragen(*KUVRADaten::APODaten->AlleFaecher);
        ListboxNoten->NotenEintragen();
    }

    ListBoxEigenschaftenHalbjahre = new Halbjahresraster(seite);
    ListBoxEigenschaftenHalbjahre->setObjectName(QStringLiteral("ListBoxEigenschaftenHalbjahre"));
    ListBoxEigenschaftenHalbjahre->setGeometry(kLinks, kOben, kBreite, 40);
    connect(ListBoxEigenschaftenHalbjahre, &Halbjahresraster::ZellAktion, this,
            &Formularfenster::ListBoxEigenschaftenHalbjahre_CellAction);
    HalbjahreErzeugen();

    ListBoxMarkierung = new MarkierungenListbox(seite);
    ListBoxMarkierung->setObjectName(QStringLiteral("ListBoxMarkierung"));
    ListBoxMarkierung->setGeometry(kLinks, kOben, kBreite, 40);
    ListBoxMarkierung->SetzeZeilenhoehe(int(Eigenschaftsliste::Zeilenhoehe));
    ListBoxMarkierung->Init();
    // Its section is as tall as its rows: it never scrolls.
    ListBoxMarkierung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxMarkierung->hide();
    connect(ListBoxMarkierung, &MarkierungenListbox::MenueOeffnen, this,
            &Formularfenster::ListBoxMarkierung_MenueOeffnen);
    connect(ListBoxMarkierung, &MarkierungenListbox::Anpassen, this, [this] {
        ListeMarkierungenAnwenden();
        EigenschaftenInit();
    });

    // The comparator button (made with the editing bindings) lies on this
    // page with the other controls.
    zBevelVergleicher->setParent(seite);
    zBevelVergleicher->setObjectName(QStringLiteral("BevelVergleicher"));
    zBevelVergleicher->setGeometry(kLinks + 161, 547, 89, 17);
    zBevelVergleicher->hide();

    auto* rad = new Seitenrad(*bereich, bereich);
    for (QAbstractScrollArea* l : seite->findChildren<QAbstractScrollArea*>(Qt::FindDirectChildrenOnly))
        l->viewport()->installEventFilter(rad);

    connect(zWerkzeuge, &QTabWidget::currentChanged, this, &Formularfenster::TabPanelWerkzeuge_PanelChanged);

    MenueWahl = [this](const QList<MenueEintrag>& eintraege, const QPoint& wo) -> std::optional<QString> {
        QMenu menue(this);
        MenueEintraegeAnfuegen(menue, eintraege);
        if (QAction* a = menue.exec(wo))
            return a->text();
        return std::nullopt;
    };
    FarbWahl = [this](const QColor& start) -> std::optional<QColor> {
        const QColor farbe = QColorDialog::getColor(start, this, QStringLiteral("Wählen Sie eine Farbe"));
        if (!farbe.isValid())
            return std::nullopt;
        return farbe;
    };

    ListeAussehenErzeugen();
    EigenschaftenInit();
}

void Formularfenster::EigenschaftenInit()
{
    if (!ListBoxEigenschaftenMutter)
        return;
    ListBoxEigenschaftenMutter->Reset();
    // The lists come back as their open sections are laid out; a list whose
    // group is no longer shown must not stay over the page with the values
    // of an object that is no longer edited.
    for (QWidget* w : std::initializer_list<QWidget*> {ListBoxAussehen, ListBoxText, ListBoxBild, ListBoxTabelle,
                                                       ListBoxSpalte, ListBoxFaecher, ListBoxEigenschaftenHalbjahre,
                                                       ListBoxMarkierung, ListboxNoten})
        w->hide();
    for (const Gruppe& g : kGruppen) {
        if (!zPropMenge.Enthalten(g.nummer))
            continue;
        // The table and picture groups need their object; the column group
        // a current column.
        const bool tabelle = (g.nummer >= 4 && g.nummer <= 8) || g.nummer == 11;
        if (tabelle && !zTabelle)
            continue;
        if (g.nummer == 5 && (zTabelle->AktuelleSpalte < 0 || zTabelle->AktuelleSpalte >= zTabelle->Spaltenzahl))
            continue;
        if ((g.nummer == 9 || g.nummer == 10) && !zGraphik)
            continue;
        if (g.nummer == 3)
            ListeTextErzeugen();
        qint64 zeilen = g.zeilen;
        if (g.nummer == 6)
            zeilen = Zeilen(ListBoxFaecher);
        else if (g.nummer == 8)
            zeilen = Zeilen(ListBoxMarkierung);
        else if (g.nummer == 11)
            zeilen = Zeilen(ListboxNoten);
        ListBoxEigenschaftenMutter->NeueZeile(QString::fromUtf8(g.titel), zeilen, QLatin1String(g.schluessel),
                                              zOrdnerEigenschaftenOffen.Enthalten(g.nummer));
    }
    UpdateEigenschaftenHoehe();
}

void Formularfenster::EigenschaftenLoeschen()
{
    zPropMenge.Leeren();
    EditModusAus();
    EigenschaftenInit();
    EigenschaftenZeigen();
}

void Formularfenster::EigenschaftenZeigen()
{
    zWerkzeuge->setCurrentIndex(0);
}

void Formularfenster::EigenschaftenEintragen(const QString& gruppen)
{
    zPropMenge.Setzen(gruppen);
    EigenschaftenInit();
    EigenschaftenZeigen();
}

void Formularfenster::UpdateEigenschaftenHoehe()
{
    if (!ListBoxEigenschaftenMutter)
        return;
    for (QAbstractItemView* l :
         std::initializer_list<QAbstractItemView*> {ListBoxMarkierung, ListBoxFaecher, ListboxNoten})
        l->setFixedHeight(int(Zeilen(l) * Eigenschaftsliste::Zeilenhoehe + 2));
    ListBoxEigenschaftenMutter->UpdateHoehe();
    EigenschaftenSeiteAnpassen();
}

void Formularfenster::EigenschaftenSeiteAnpassen()
{
    int unten = ListBoxEigenschaftenMutter->geometry().bottom();
    for (QWidget* w : zEigenschaftenSeite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(zEigenschaftenSeite))
            unten = std::max(unten, w->geometry().bottom());
    zEigenschaftenSeite->resize(zEigenschaftenSeite->width(), unten + 6);
}

void Formularfenster::ListBoxEigenschaftenMutter_InhalteEintragen(qint64, qint64 oben, const QString& schluessel)
{
    if (const Gruppe* g = GruppeMit(schluessel)) {
        zOrdnerEigenschaftenOffen.Einfuegen(g->nummer);
        QWidget* liste = nullptr;
        switch (g->nummer) {
        case 1:
            ListeAussehenAnpassen();
            liste = ListBoxAussehen;
            break;
        case 3:
            ListeTextAnpassen();
            liste = ListBoxText;
            break;
        case 4:
            ListeTabelleErzeugen();
            liste = ListBoxTabelle;
            break;
        case 5:
            ListeSpalteErzeugen();
            liste = ListBoxSpalte;
            break;
        case 6:
            ListeFaecherErzeugen();
            liste = ListBoxFaecher;
            break;
        case 7: liste = ListBoxEigenschaftenHalbjahre; break;
        case 8: liste = ListBoxMarkierung; break;
        case 9:
        case 10:
            ListeBildErzeugen();
            liste = ListBoxBild;
            break;
        case 11:
            ListeNotenErzeugen();
            liste = ListboxNoten;
            break;
        default: break;
        }
        if (liste) {
            liste->move(liste->x(), int(ListBoxEigenschaftenMutter->y() + oben));
            liste->show();
            liste->raise();
        }
    }
    UpdateEigenschaftenHoehe();
}

void Formularfenster::ListBoxEigenschaftenMutter_InhalteLoeschen(qint64, const QString& schluessel)
{
    if (const Gruppe* g = GruppeMit(schluessel)) {
        zOrdnerEigenschaftenOffen.Entnehmen(g->nummer);
        QWidget* liste = nullptr;
        switch (g->nummer) {
        case 1: liste = ListBoxAussehen; break;
        case 3: liste = ListBoxText; break;
        case 4: liste = ListBoxTabelle; break;
        case 5: liste = ListBoxSpalte; break;
        case 6: liste = ListBoxFaecher; break;
        case 7: liste = ListBoxEigenschaftenHalbjahre; break;
        case 8: liste = ListBoxMarkierung; break;
        case 9:
        case 10: liste = ListBoxBild; break;
        case 11: liste = ListboxNoten; break;
        default: break;
        }
        if (liste)
            liste->hide();
    }
    UpdateEigenschaftenHoehe();
}

void Formularfenster::TabPanelWerkzeuge_PanelChanged(int tab)
{
    if (tab != 1)
        return;
    const qint64 anzahl = zAktuellerBereich ? zAktuellerBereich->AnzahlAktiveObjekte() : 0;
    if (anzahl != 1 || !zAktuellesObjekt || !zAktuellesObjekt->BausteineAktivieren())
        zWerkzeuge->setCurrentIndex(0);
}

std::optional<QString> Formularfenster::PanelMenue(const QList<MenueEintrag>& eintraege)
{
    if (!MenueWahl)
        return std::nullopt;
    // The menu pops up at the mouse.
    return MenueWahl(eintraege, QCursor::pos());
}

// --- Position and appearance ---

void Formularfenster::ListeAussehenErzeugen()
{
    ListBoxAussehen->Leeren();
    FormularBereich* b = zAktuellerBereich;
    for (const AussehenZeile& z : kAussehen) {
        const QString wert = b ? b->WertAusgeben(QLatin1String(z.schluessel)) : QStringLiteral("-");
        switch (z.art) {
        case Eigenschaftsliste::Art::Eingabe:
            ListBoxAussehen->NeueZeile(QString::fromUtf8(z.beschriftung), wert, z.art);
            break;
        case Eigenschaftsliste::Art::Ankreuzfeld:
            ListBoxAussehen->NeueZeile(QString::fromUtf8(z.beschriftung), QString(), z.art,
                                       Hilfsmittel::StrToBool(wert));
            break;
        case Eigenschaftsliste::Art::Text: ListBoxAussehen->NeueZeile(QString::fromUtf8(z.beschriftung)); break;
        }
    }
    ListBoxAussehen->HoeheAnpassen();
}

void Formularfenster::ListeAussehenAnpassen()
{
    if (!zOrdnerEigenschaftenOffen.Enthalten(1) || ListBoxAussehen->Zeilenzahl() < 9)
        return;
    ListBoxAussehen->show();
    FormularBereich* b = zAktuellerBereich;
    auto wert = [b](const char* schluessel) {
        return b ? b->WertAusgeben(QLatin1String(schluessel)) : QStringLiteral("-");
    };
    ListBoxAussehen->SetzeWert(0, wert("links"));
    ListBoxAussehen->SetzeWert(1, wert("oben"));
    ListBoxAussehen->SetzeWert(2, wert("breite"));
    ListBoxAussehen->SetzeWert(3, wert("hoehe"));
    ListBoxAussehen->SetzeWert(5, wert("linienbreite"));
    ListBoxAussehen->SetzeAngekreuzt(4, Hilfsmittel::StrToBool(wert("rahmen")));
    ListBoxAussehen->SetzeAngekreuzt(7, Hilfsmittel::StrToBool(wert("transparent")));
    ListBoxAussehen->WertNeuZeichnen(6);
    ListBoxAussehen->WertNeuZeichnen(8);
}

void Formularfenster::ListeAussehenAnwenden(qint64 zeile)
{
    FormularBereich* b = zAktuellerBereich;
    if (!b)
        return;
    bool angenommen = true;
    const QString art = ListBoxAussehen->Beschriftung(zeile);
    const QString text = ListBoxAussehen->Wert(zeile);
    const bool an = ListBoxAussehen->Angekreuzt(zeile);
    if (art == QLatin1String("Links") || art == QLatin1String("Oben") || art == QLatin1String("Breite") ||
        art == QStringLiteral("Höhe")) {
        // "-" stands for the differing values of several objects: left as
        // it is, it changes nothing.
        if (text != QLatin1String("-")) {
            const QString schluessel = art == QLatin1String("Links") ? QStringLiteral("links")
                : art == QLatin1String("Oben")                       ? QStringLiteral("oben")
                : art == QLatin1String("Breite")                     ? QStringLiteral("breite")
                                                                     : QStringLiteral("hoehe");
            // Positions and sizes are stored as single-precision numbers:
            // the area keeps them far below what the form file keeps exactly.
            const auto [von, bis] = b->ErlaubteWerte(schluessel);
            const std::optional<qint64> wert = Panele::NurZahl(text, Panele::kGeometrieGrenze);
            angenommen = wert && *wert >= von && *wert <= bis;
            if (!angenommen)
                Dialoge::Meldung(Panele::Bereichsmeldung(art, text, von, bis));
            else if (schluessel == QLatin1String("links"))
                b->SetzeHPos(*wert);
            else if (schluessel == QLatin1String("oben"))
                b->SetzeVPos(*wert);
            else if (schluessel == QLatin1String("breite"))
                b->SetzeBreite(*wert);
            else
                b->SetzeHoehe(*wert);
        }
    } else if (art == QLatin1String("Linienbreite")) {
        if (text == QLatin1String("-")) {
            angenommen = false;
        } else {
            // The line width is stored in 16 bits.
            const std::optional<qint64> wert = Panele::NurZahl(text, Panele::k16Bit);
            angenommen = wert && *wert >= 0;
            if (angenommen)
                b->SetzeLinienbreite(*wert);
            else
                Dialoge::Meldung(Panele::Bereichsmeldung(art, text, 0, Panele::k16Bit));
        }
    } else if (art == QLatin1String("Rahmen"))
        b->SetzeRahmenzeichnen(an);
    else if (art == QLatin1String("Transparent"))
        b->SetzeTransparent(an);
    if (angenommen)
        UpdateZeichenebene(true, true);
    ListeAussehenAnpassen();
}

bool Formularfenster::ListBoxAussehen_CellPressed(qint64 zeile, qint64 spalte)
{
    if (spalte != 1)
        return false;
    const QString art = ListBoxAussehen->Beschriftung(zeile);
    const bool rahmen = art == QLatin1String("Rahmenfarbe");
    if (rahmen || art == QLatin1String("Hintergrundfarbe")) {
        const std::optional<QColor> farbe = FarbWahl ? FarbWahl(QColor(0, 0, 0)) : std::nullopt;
        if (farbe && zAktuellerBereich) {
            if (rahmen)
                zAktuellerBereich->SetzeFarbe(*farbe);
            else
                zAktuellerBereich->SetzeHintergrundFarbe(*farbe);
            ListBoxAussehen->WertNeuZeichnen(zeile);
            UpdateZeichenebene(true, true);
        }
        return true;
    }
    return false;
}

bool Formularfenster::ListBoxAussehen_PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r)
{
    if (spalte != 1)
        return false;
    const QString art = ListBoxAussehen->Beschriftung(zeile);
    const bool rahmen = art == QLatin1String("Rahmenfarbe");
    if (!rahmen && art != QLatin1String("Hintergrundfarbe"))
        return false;
    FormularBereich* b = zAktuellerBereich;
    QColor farbe(255, 255, 255);
    if (b && b->WerteGleich(rahmen ? QStringLiteral("rahmenfarbe") : QStringLiteral("hintergrund")))
        farbe = rahmen ? b->AktuelleFarbe() : b->AktuelleHintergrundFarbe();
    g.fillRect(QRect(r.left(), r.top() + 1, r.width() - 4, r.height() - 4), farbe);
    return true;
}

void Formularfenster::EigenschaftenAussehenAnpassen()
{
    if (zPropMenge.Enthalten(1))
        ListeAussehenAnpassen();
}

void Formularfenster::EigenschaftenAussehenDraggen(qint64 dx, qint64 dy)
{
    if (!zOrdnerEigenschaftenOffen.Enthalten(1) || !zPropMenge.Enthalten(1) || ListBoxAussehen->Zeilenzahl() < 2)
        return;
    ListBoxAussehen->show();
    FormularBereich* b = zAktuellerBereich;
    Rechteck* o = b ? b->aktuellesObjekt : nullptr;
    if (!o)
        return;
    if (b->WerteGleich(QStringLiteral("links")))
        ListBoxAussehen->SetzeWert(0, QString::number(o->HPos + dx));
    if (b->WerteGleich(QStringLiteral("oben")))
        ListBoxAussehen->SetzeWert(1, QString::number(o->VPos + dy));
}

// --- Row filter: subjects, grades, half-years, markings ---

void Formularfenster::ListeFaecherErzeugen()
{
    if (zTabelle && zTabelle->meinRaster)
        ListBoxFaecher->SetzeAuswahlMenge(zTabelle->meinRaster->Faecher);
    ListBoxFaecher->viewport()->update();
}

void Formularfenster::ListeFaecherAnwenden()
{
    if (zTabelle && zTabelle->meinRaster)
        zTabelle->meinRaster->Faecher = ListBoxFaecher->AuswahlMenge();
}

void Formularfenster::ListeNotenErzeugen()
{
    if (zTabelle && zTabelle->meinRaster)
        ListboxNoten->SetzeAuswahlMenge(zTabelle->meinRaster->Noten);
    ListboxNoten->viewport()->update();
}

void Formularfenster::ListeNotenAnwenden()
{
    if (zTabelle && zTabelle->meinRaster)
        zTabelle->meinRaster->Noten = ListboxNoten->AuswahlMenge();
}

void Formularfenster::HalbjahreErzeugen()
{
    ListBoxEigenschaftenHalbjahre->hide();
    const auto apo = KUVRADaten::APODaten;
    const qint64 halbjahre = apo ? apo->HalbjahrMax() : 0;
    ListBoxEigenschaftenHalbjahre->Aufbauen(halbjahre,
                                            [apo](qint64 h) { return apo ? apo->HalbjahrKuerzel(h) : QString(); });
}

void Formularfenster::ListBoxEigenschaftenHalbjahre_CellAction(qint64 zeile, qint64 spalte)
{
    if (!zTabelle || !zTabelle->meinRaster)
        return;
    Menge& halbjahre = *zTabelle->meinRaster->Halbjahre;
    const qint64 h = KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrMax() : 0;
    for (qint64 y = 1; 2 * y <= h; ++y) {
        if (spalte != 2 * y - 1)
            continue;
        if (ListBoxEigenschaftenHalbjahre->Angekreuzt(zeile, spalte))
            halbjahre.Einfuegen(zeile + spalte);
        else
            halbjahre.Entnehmen(zeile + spalte);
    }
    if (ListBoxEigenschaftenHalbjahre->Angekreuzt(0, 7))
        halbjahre.Einfuegen(QStringLiteral("0"));
    else
        halbjahre.Entnehmen(QStringLiteral("0"));
}

void Formularfenster::TabellenFilterZeigen()
{
    if (!zTabelle || !zTabelle->meinRaster)
        return;
    ListBoxMarkierung->MarkEintragen(zTabelle->meinRaster->MarkString);
    const Menge& halbjahre = *zTabelle->meinRaster->Halbjahre;
    const qint64 h = KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrMax() : 0;
    for (qint64 r = 1; r <= 2; ++r)
        for (qint64 y = 1; 2 * y <= h; ++y)
            ListBoxEigenschaftenHalbjahre->SetzeAngekreuzt(r - 1, 2 * y - 1, halbjahre.Enthalten(2 * (y - 1) + r));
    ListBoxEigenschaftenHalbjahre->SetzeAngekreuzt(0, 7, halbjahre.Enthalten(QStringLiteral("0")));
}

void Formularfenster::ListeMarkierungenAnwenden()
{
    if (zTabelle && zTabelle->meinRaster)
        zTabelle->meinRaster->MarkString = ListBoxMarkierung->MarkString();
}

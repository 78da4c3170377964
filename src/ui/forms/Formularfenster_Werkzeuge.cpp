// The designer's toolbar and its commands, the object tools, the page button,
// browse mode with its student list, printing for the chosen students and the
// window's answers to the messages about students.
#include "ui/forms/Formularfenster.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Menge.h"
#include "core/MengenOperationen.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "forms/Auswahlliste.h"
#include "forms/Formular.h"
#include "forms/FormularBereich.h"
#include "forms/FormularSeite.h"
#include "forms/Formularfeld.h"
#include "forms/Graphik.h"
#include "forms/Rechteck.h"
#include "forms/Tabelle.h"
#include "forms/Textrechteck.h"
#include "forms/Trenner.h"
#include "print/FormularDrucker.h"
#include "ui/core/Auswahlzahl.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/Kantenanker.h"
#include "ui/core/ListenModell.h"
#include "ui/core/ListenZeichner.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/forms/Werkzeugbilder.h"

#include <QAction>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <exception>

// The rows of the browse-mode student list: the internal number in the
// hidden column 0 and the name in column 1. It also paints the rows: a
// chosen student on the browse page shown dark green, another chosen one
// light green, the others plain.
class SchuelerlistenModell : public ListenModell, public ListenZeichner
{
public:
    struct Zeile
    {
        QString ID;
        QString Name;
    };

    explicit SchuelerlistenModell(Formularfenster& fenster)
        : ListenModell({{QString(), true}, {QString(), false}}, &fenster)
        , zFenster(fenster)
    {
    }

    qint64 Zeilenzahl() const override { return static_cast<qint64>(Zeilen.size()); }
    QString Text(qint64 zeile, qint64 spalte) const override
    {
        if (zeile < 0 || zeile >= Zeilenzahl())
            return {};
        const Zeile& z = Zeilen[static_cast<size_t>(zeile)];
        return spalte == 0 ? z.ID : z.Name;
    }

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64, const QRect& rechteck, QStyle::State zustand) override
    {
        if (zeile < 0 || zeile >= Zeilenzahl() || !(zustand & QStyle::State_Selected))
            return true;
        const bool gezeigt = zFenster.TeilDruckSchueler->Enthalten(Zeilen[static_cast<size_t>(zeile)].ID);
        g.fillRect(rechteck, gezeigt ? QColor(0, 127, 0) : QColor(0, 200, 0));
        return true;
    }

    bool PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State) override
    {
        g.setPen(QColor(0, 0, 0));
        return false;
    }

    std::vector<Zeile> Zeilen;

private:
    Formularfenster& zFenster;
};

namespace
{
const QString kNeueSeite = QStringLiteral("Neue Seite...");
const QString kSeiteLoeschen = QStringLiteral("Seite löschen");

QString Seitentext(qint64 k)
{
    return QStringLiteral("Seite ") + QString::number(k);
}

qint64 Kappen(double wert)
{
    return static_cast<qint64>(std::trunc(wert));
}

void Menue(QAction* knopf, const QStringList& eintraege)
{
    auto* menue = new QMenu;
    for (const QString& text : eintraege) {
        QAction* eintrag = menue->addAction(text);
        eintrag->setObjectName(text);
    }
    knopf->setMenu(menue);
    // The menu lives as long as its button.
    QObject::connect(knopf, &QObject::destroyed, menue, &QObject::deleteLater);
}
} // namespace

// --- The toolbar ---

void Formularfenster::WerkzeugeAnlegen()
{
    zToolbar = new ToolbarVorlage(this);
    zToolbar->setObjectName(QStringLiteral("ToolbarEdit"));
    zToolbar->setFloatable(false);
    // Twenty-three captioned buttons: captions 1.5 points below the system
    // font and small icons, so that they fit the window's width of 1100.
    QFont klein = zToolbar->font();
    if (klein.pointSizeF() > 0) {
        klein.setPointSizeF(std::max(6.0, klein.pointSizeF() - 1.5));
        zToolbar->setFont(klein);
    }
    zToolbar->setIconSize(QSize(24, 24));
    addToolBar(Qt::TopToolBarArea, zToolbar);
    ToolbarInit();
    ToolbarWechseln();
    connect(zToolbar, &ToolbarVorlage::Pressed, this, &Formularfenster::ToolbarEdit_Pressed);

    // The browse page: the page counter, the students and their count.
    QWidget* blaettern = zPagePanel->widget(1);
    blaettern->resize(276, 600);
    zLabelSeitenzahl = new QLabel(QStringLiteral("Seitenzahl"), blaettern);
    zLabelSeitenzahl->setObjectName(QStringLiteral("LabelSeitenzahl"));
    zLabelSeitenzahl->setGeometry(20, 10, 216, 26);
    zLabelSeitenzahl->setAlignment(Qt::AlignCenter);
    QFont gross = zLabelSeitenzahl->font();
    gross.setPointSize(20);
    zLabelSeitenzahl->setFont(gross);
    QPalette schwarz = zLabelSeitenzahl->palette();
    schwarz.setColor(QPalette::WindowText, Qt::black);
    zLabelSeitenzahl->setPalette(schwarz);
    zLabelSchuelerzahl->setPalette(schwarz);
    zSchuelerModell = new SchuelerlistenModell(*this);
    zListBoxSchueler = new Listenfeld(blaettern);
    zListBoxSchueler->setObjectName(QStringLiteral("ListBoxSchueler"));
    zListBoxSchueler->setGeometry(20, 48, 236, 493);
    zListBoxSchueler->setFont(QFont(QStringLiteral("Arial"), 12));
    zListBoxSchueler->SetzeModell(zSchuelerModell);
    zListBoxSchueler->SetzeZeichner(zSchuelerModell);
    zListBoxSchueler->SetzeUeberschriftZeigen(false);
    zListBoxSchueler->SetzeGitter(true, false);
    zListBoxSchueler->SetzeAuswahl(Listenfeld::Auswahl::Mehrfach);
    zListBoxSchueler->SetzeSpaltenbreiten(QStringLiteral("0,100%"));
    zListBoxSchueler->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zListBoxSchueler->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(zListBoxSchueler, &Listenfeld::AuswahlGeaendert, this, &Formularfenster::ListBoxSchueler_SelectionChanged);
    auto* anker = new Kantenanker(blaettern);
    anker->Binden(zListBoxSchueler, Kantenanker::Links | Kantenanker::Oben | Kantenanker::Unten);
    anker->Binden(zLabelSchuelerzahl, Kantenanker::Links | Kantenanker::Unten);

    // Every student of the document starts chosen.
    if (KUVRADaten::alleSchueler)
        DruckSchueler = KUVRADaten::alleSchueler->Schuelermenge();
    SchuelerzahlZeigen();
    ListeSchuelerErzeugen();

    zSeitenMenue = new QMenu(zSeitenButton);
    zSeitenButton->setMenu(zSeitenMenue);
    zSeitenButton->setPopupMode(QToolButton::InstantPopup);
    connect(zSeitenMenue, &QMenu::triggered, this,
            [this](QAction* eintrag) { SeitenButton_MenuSelected(eintrag->text()); });
    InitSeitenButton();
}

void Formularfenster::ToolbarInit()
{
    Werkzeugbilder::Registrieren();
    const auto knopf = [this](const char* name, const char* text, const char* bild, bool umschalter = false) {
        return zToolbar->Knopf(name, QString::fromUtf8(text), bild, umschalter);
    };
    zToolBrowse = knopf("ToolItemBrowse", "Blättern", "ToolBrowsemode");
    zToolNeu = knopf("ToolItemNeu", "Neu", "ToolFormularNeu");
    zToolOeffnen = knopf("ToolItemOeffnen", "Öffnen", "ToolFormularLaden");
    zToolSpeichern = knopf("ToolItemSpeichern", "Speichern", "ToolFormularSpeichern");
    zToolFormat = knopf("ToolItemFormat", "Format", "ToolPapierformat");
    zToolMarkierungen = knopf("ToolItemMarkierungen", "Markieren", "ToolMarkierungen");
    zToolRechteck = knopf("ToolItemRechteck", "Rechteck", "ToolRechteck");
    zToolTextRechteck = knopf("ToolItemTextRechteck", "Textbereich", "ToolTextRechteck");
    zToolTabelle = knopf("ToolItemTabelle", "Tabelle", "ToolTabelle");
    zToolGraphik = knopf("ToolItemGraphik", "Graphik", "ToolGraphik");
    zToolDuplizieren = knopf("ToolItemDuplizieren", "Duplizieren", "ToolDuplizieren");
    zToolVerbinden = knopf("ToolItemVerbinden", "Verbinden", "ToolVerbindungenohne", true);
    zToolVerbinden->setChecked(false);
    zToolAusrichten = knopf("ToolItemAusrichten", "Ausrichten", "ToolAusrichten");
    Menue(zToolAusrichten,
          {QStringLiteral("oben"), QStringLiteral("links"), QStringLiteral("rechts"), QStringLiteral("unten"),
           QStringLiteral("zentrieren")});
    zToolOrdnen = knopf("ToolItemOrdnen", "Ordnen", "ToolEbenenreihenfolge");
    Menue(zToolOrdnen,
          {QStringLiteral("ganz nach vorn"), QStringLiteral("vor"), QStringLiteral("zurück"),
           QStringLiteral("ganz nach hinten")});
    zToolLoeschen = knopf("ToolItemLoeschen", "Löschen", "ToolObjektLoeschen");
    zToolZoom = knopf("ToolItemZoom", "Zoomen", "ToolZoom100");
    Menue(zToolZoom,
          {QStringLiteral("Ganze Seite"), QStringLiteral("100%"), QStringLiteral("200%"), QStringLiteral("300%"),
           QStringLiteral("400%")});
    for (QAction* eintrag : zToolZoom->menu()->actions()) {
        eintrag->setCheckable(true);
        eintrag->setChecked(eintrag->text() == QStringLiteral("100%"));
    }
    zToolEdit = knopf("ToolItemEdit", "Edit", "ToolEditmode");
    zToolDrucken = knopf("ToolItemDrucken", "Drucken", "ToolDrucken");
    zToolVor = knopf("ToolItemVor", "Vor", "ToolPfeilvor");
    zToolGanzVor = knopf("ToolItemGanzVor", "Ganz Vor", "ToolPfeilganzvor");
    zToolZurueck = knopf("ToolItemZurueck", "Zurück", "ToolPfeilzurueck");
    zToolGanzZurueck = knopf("ToolItemGanzZurueck", "Ganz Zurück", "ToolPfeilganzzurueck");
    for (QAction* knopfMitMenue : {zToolAusrichten, zToolOrdnen, zToolZoom}) {
        connect(knopfMitMenue->menu(), &QMenu::triggered, this, [this, knopfMitMenue](QAction* eintrag) {
            ToolbarEdit_MenuItemSelected(knopfMitMenue, eintrag->text());
        });
    }
}

void Formularfenster::ToolbarWechseln()
{
    if (!zToolbar)
        return;
    // Everything but the help button goes; the spacers of the last layout
    // are dropped, the buttons kept with their states.
    const QList<QAction*> knoepfe = {
        zToolBrowse,     zToolNeu,          zToolOeffnen,  zToolSpeichern,  zToolFormat,      zToolMarkierungen,
        zToolRechteck,   zToolTextRechteck, zToolTabelle,  zToolGraphik,    zToolDuplizieren, zToolVerbinden,
        zToolAusrichten, zToolOrdnen,       zToolLoeschen, zToolZoom,       zToolEdit,        zToolDrucken,
        zToolVor,        zToolGanzVor,      zToolZurueck,  zToolGanzZurueck};
    for (qint64 c = zToolbar->Count(); c > 1; --c) {
        QAction* weg = zToolbar->ButtonAt(0);
        zToolbar->RemoveButtonAt(0);
        if (!knoepfe.contains(weg))
            weg->deleteLater();
    }
    if (EditMode) {
        zToolbar->VorHilfeEinfuegen({zToolBrowse,
                                     zToolbar->Trennstrich(),
                                     zToolNeu,
                                     zToolOeffnen,
                                     zToolSpeichern,
                                     zToolbar->Trennstrich(),
                                     zToolFormat,
                                     zToolZoom,
                                     zToolMarkierungen,
                                     zToolbar->Trennstrich(),
                                     zToolRechteck,
                                     zToolTextRechteck,
                                     zToolTabelle,
                                     zToolGraphik,
                                     zToolbar->Trennstrich(),
                                     zToolDuplizieren,
                                     zToolVerbinden,
                                     zToolAusrichten,
                                     zToolOrdnen,
                                     zToolLoeschen,
                                     zToolbar->Dehnung()});
    } else {
        zToolbar->VorHilfeEinfuegen({zToolEdit, zToolbar->Trennstrich(), zToolDrucken, zToolbar->Trennstrich(),
                                     zToolZoom, zToolMarkierungen, zToolbar->Trennstrich(), zToolGanzZurueck,
                                     zToolZurueck, zToolVor, zToolGanzVor, zToolbar->Dehnung()});
    }
    // "Ausrichten" opens its menu wherever it is pressed; "Zoomen" and
    // "Ordnen" open theirs from the arrow.
    const auto art = [this](QAction* knopf, QToolButton::ToolButtonPopupMode modus) {
        if (auto* b = qobject_cast<QToolButton*>(zToolbar->widgetForAction(knopf)))
            b->setPopupMode(modus);
    };
    art(zToolAusrichten, QToolButton::InstantPopup);
    art(zToolOrdnen, QToolButton::MenuButtonPopup);
    art(zToolZoom, QToolButton::MenuButtonPopup);
}

void Formularfenster::ToolbarAnpassen()
{
    if (!zToolBrowse)
        return;
    if (EditMode) {
        const qint64 n = zAktuellerBereich ? zAktuellerBereich->AnzahlAktiveObjekte() : 0;
        zToolTabelle->setEnabled(zAktuellerBereich && zAktuellerBereich->IstDatenbereich);
        for (QAction* knopf : {zToolDuplizieren, zToolAusrichten, zToolOrdnen, zToolLoeschen})
            knopf->setEnabled(n > 0);
        for (QAction* eintrag : zToolAusrichten->menu()->actions())
            if (eintrag->text() != QStringLiteral("zentrieren"))
                eintrag->setEnabled(n > 1);
    } else {
        zToolVor->setEnabled(BrowseSeite < BrowseSeitenMax);
        zToolZurueck->setEnabled(BrowseSeite > 1);
        zToolGanzVor->setEnabled(BrowseSeite != BrowseSeitenMax);
        zToolGanzZurueck->setEnabled(BrowseSeite != 1);
    }
}

void Formularfenster::ToolbarEdit_Pressed(QAction* item)
{
    const QString name = item ? item->objectName() : QString();
    if (name == QLatin1String("ToolItemNeu")) {
        NeuBefehl();
    } else if (name == QLatin1String("ToolItemOeffnen")) {
        OeffnenBefehl();
    } else if (name == QLatin1String("ToolItemSpeichern")) {
        Speichern(true);
    } else if (name == QLatin1String("ToolItemDrucken")) {
        Drucken();
    } else if (name == QLatin1String("ToolItemFormat")) {
        SeitenformatAendern();
    } else if (name == QLatin1String("ToolItemBrowse")) {
        EditMode = false;
        ToolbarWechseln();
        BrowseModeInit();
    } else if (name == QLatin1String("ToolItemEdit")) {
        EditMode = true;
        ToolbarWechseln();
        EditModeInit();
    } else if (name == QLatin1String("ToolItemRechteck") || name == QLatin1String("ToolItemTextRechteck") ||
               name == QLatin1String("ToolItemTabelle") || name == QLatin1String("ToolItemGraphik")) {
        ObjektWerkzeug(name);
    } else if (name == QLatin1String("ToolItemMarkierungen")) {
        MarkierungenBearbeiten();
    } else if (name == QLatin1String("ToolItemDuplizieren")) {
        Klonen();
    } else if (name == QLatin1String("ToolItemVerbinden")) {
        // The press has already switched the button; a connection whose
        // start had been chosen is dropped either way.
        zMitVerbindungen = zToolVerbinden->isChecked();
        zObjekteVerbinden = false;
        UpdateZeichenebene(true, false);
    } else if (name == QLatin1String("ToolItemLoeschen")) {
        Loeschen();
    } else if (name == QLatin1String("ToolItemGanzVor") || name == QLatin1String("ToolItemVor") ||
               name == QLatin1String("ToolItemZurueck") || name == QLatin1String("ToolItemGanzZurueck")) {
        if (name == QLatin1String("ToolItemGanzVor"))
            BrowseModeGanzVor();
        else if (name == QLatin1String("ToolItemVor"))
            BrowseModeSeiteVor();
        else if (name == QLatin1String("ToolItemZurueck"))
            BrowseModeSeiteZurueck();
        else
            BrowseModeGanzZurueck();
        // The list shades the students of the browse page now shown.
        zListBoxSchueler->viewport()->update();
    } else if (name == QLatin1String("ToolItemHilfe")) {
        Hilfsmittel::ZeigeHilfe(QStringLiteral("formulare"));
    }
}

void Formularfenster::ToolbarEdit_MenuItemSelected(QAction* item, const QString& eintrag)
{
    if (item == zToolAusrichten) {
        Anpassen(eintrag);
    } else if (item == zToolOrdnen) {
        ObjektEbene(eintrag);
    } else if (item == zToolZoom) {
        const std::pair<const char*, std::pair<qint64, const char*>> stufen[] = {{"Ganze Seite", {0, "ToolZoomSeite"}},
                                                                                 {"100%", {100, "ToolZoom100"}},
                                                                                 {"200%", {200, "ToolZoom200"}},
                                                                                 {"300%", {300, "ToolZoom300"}},
                                                                                 {"400%", {400, "ToolZoom400"}}};
        for (const auto& [text, stufe] : stufen) {
            if (eintrag != QString::fromUtf8(text))
                continue;
            Zoom(stufe.first);
            zToolZoom->setIcon(QIcon(Bildressourcen::Bild(QLatin1String(stufe.second))));
            for (QAction* a : zToolZoom->menu()->actions())
                a->setChecked(a->text() == eintrag);
            return;
        }
    }
}

// --- Object tools ---

void Formularfenster::ObjektWerkzeug(const QString& name)
{
    FormularBereich* bereich = zAktuellerBereich;
    if (BrowseMode || !bereich)
        return;
    const FormularSetup& setup = zFormular->ZeigeFormularSetup();
    const qint64 links = setup.RandLinks;
    const qint64 oben = bereich->Oben + 10;
    std::unique_ptr<Rechteck> objekt;
    QString meldung;
    if (name == QLatin1String("ToolItemRechteck")) {
        objekt = std::make_unique<Rechteck>(links, oben, 50, 40, this);
        meldung = QStringLiteral("Das neue Rechteck passt nicht in den aktuellen Bereich.");
    } else if (name == QLatin1String("ToolItemTextRechteck")) {
        objekt = std::make_unique<Textrechteck>(links, oben, 50, 40, this);
        meldung = QStringLiteral("Das neue Textrechteck passt nicht in den aktuellen Bereich.");
    } else if (name == QLatin1String("ToolItemTabelle")) {
        // Tables exist in the data area only.
        if (!bereich->IstDatenbereich)
            return;
        objekt = std::make_unique<Tabelle>(links, oben, 120, 40, this);
        meldung = QStringLiteral("Die neue Tabelle passt nicht in den aktuellen Bereich.");
    } else if (name == QLatin1String("ToolItemGraphik")) {
        objekt = std::make_unique<Graphik>(links + 20, oben, 40, 40, this);
        meldung = QStringLiteral("Die neue Gaphik passt nicht in den aktuellen Bereich.");
    } else {
        return;
    }
    if (!bereich->ImBereich(objekt->HPos, objekt->HPos + objekt->Breite, objekt->VPos, objekt->VPos + objekt->Hoehe)) {
        Dialoge::Meldung(meldung + QStringLiteral(" Vergrößern Sie den Bereich und versuchen es erneut!"));
        return;
    }
    TextfeldSchliessen();
    Rechteck* neu = objekt.get();
    bereich->ObjektNeu(std::move(objekt));
    zAktuellesObjekt = neu;
    neu->Bearbeiten(bereich->IstDatenbereich, false);
    UpdateZeichenebene(true, true);
}

void Formularfenster::Klonen()
{
    if (BrowseMode || !zAktuellerBereich || zAktuellerBereich->AnzahlAktiveObjekte() == 0)
        return;
    TextfeldSchliessen();
    zAktuellerBereich->Klonen();
    AktuelleObjekteBearbeiten();
    UpdateZeichenebene(true, true);
}

// --- Pages ---

void Formularfenster::InitSeitenButton()
{
    if (!zSeitenMenue)
        return;
    // The entries go later: this may run inside the menu's own signal.
    for (QAction* alt : zSeitenMenue->actions()) {
        zSeitenMenue->removeAction(alt);
        alt->deleteLater();
    }
    const qint64 n = zFormular->SeitenZahl();
    if (!BrowseMode) {
        zSeitenMenue->addAction(kNeueSeite);
        if (n > 1)
            zSeitenMenue->addAction(kSeiteLoeschen);
        zSeitenMenue->addSeparator();
    }
    for (qint64 k = 1; k <= n; ++k) {
        QAction* seite = zSeitenMenue->addAction(Seitentext(k));
        seite->setCheckable(true);
        seite->setChecked(k == zFormular->AktuelleSeitenNummer);
    }
    zSeitenButton->setText(Seitentext(zFormular->AktuelleSeitenNummer));
}

void Formularfenster::SeitenButton_MenuSelected(const QString& text)
{
    const qint64 n = zFormular->SeitenZahl();
    const qint64 k = text.startsWith(QStringLiteral("Seite ")) ? text.section(u' ', 1).toLongLong() : 0;
    if (BrowseMode || (text != kNeueSeite && text != kSeiteLoeschen)) {
        if (k >= 1 && k <= n)
            SeiteWechseln(k);
    } else if (text == kNeueSeite) {
        const qint64 neu = Modales::NeueSeiteDialog(n);
        if (neu >= 1 && neu <= n + 1)
            SeiteNeu(neu);
    } else if (n > 1 &&
               !Modales::NeinJa(QStringLiteral("Formularseite löschen"),
                                QStringLiteral("Soll die aktuelle Formularseite gelöscht werden?"), QString())) {
        SeiteLoeschen();
    }
    // The menu follows the pages; the current page alone carries the check
    // mark, and the caption names it.
    InitSeitenButton();
}

void Formularfenster::SeiteAnzeigen()
{
    zSeite = &zFormular->AktuelleSeite();
    zKopfBereich = &zSeite->Kopf();
    zDatenbereich = &zSeite->Daten();
    zFussBereich = &zSeite->Fuss();
    zAktuellerBereich = zDatenbereich;
    zAktuellesObjekt = zDatenbereich->LiefereNeuesAktuellesObjekt();
}

void Formularfenster::TrennerMehrseitig(bool fuss)
{
    const FormularSetup& setup = zFormular->ZeigeFormularSetup();
    const qint64 b = setup.DruckBreite + setup.RandLinks;
    zKopfTrenner->NeueBereiche(zKopfBereich->Unten, b, zKopfBereich, zDatenbereich);
    zDatenTrenner->NeueBereiche(zDatenbereich->Unten, b, zDatenbereich, zFussBereich);
    if (fuss) {
        zFusstrenner->NeueBereiche(zFussBereich->Unten, b, nullptr, nullptr);
        zFusstrenner->Deaktivieren();
    }
}

void Formularfenster::SeiteWechseln(qint64 n)
{
    if (zFormular->SeitenZahl() <= 1 || n < 1 || n > zFormular->SeitenZahl())
        return;
    TextfeldSchliessen();
    for (FormularBereich* bereich : {zKopfBereich, zDatenbereich, zFussBereich})
        bereich->OriginalWiederherstellen();
    zFormular->AktuelleSeitenNummer = n;
    SeiteAnzeigen();
    for (FormularBereich* bereich : {zKopfBereich, zDatenbereich, zFussBereich})
        bereich->ErzeugeSortierteListe();
    TrennerMehrseitig(false);
    UpdateZeichenebene(true, false);
}

void Formularfenster::SeiteNeu(qint64 n)
{
    // The text field belongs to an object of the page left.
    TextfeldSchliessen();
    zFormular->NeueSeite(n);
    SeiteAnzeigen();
    TrennerMehrseitig(true);
    UpdateZeichenebene(true, true);
}

void Formularfenster::SeiteLoeschen()
{
    if (zFormular->SeitenZahl() < 2)
        return;
    // Nothing may keep editing an object of the page that goes.
    TextfeldSchliessen();
    zFormular->LoescheSeite();
    SeiteAnzeigen();
    EigenschaftenLoeschen();
    if (zFormular->SeitenZahl() > 1) {
        TrennerMehrseitig(true);
    } else {
        const FormularSetup& setup = zFormular->ZeigeFormularSetup();
        const qint64 b = setup.DruckBreite + setup.RandLinks;
        zKopfTrenner->NeueBereiche(zKopfBereich->Unten, b, zKopfBereich, zDatenbereich);
        zDatenTrenner->NeueBereiche(zDatenbereich->Unten, b, zDatenbereich, nullptr);
        zFusstrenner->NeueBereiche(zFussBereich->Oben, b, nullptr, zFussBereich);
    }
    UpdateZeichenebene(true, true);
}

void Formularfenster::SeiteWechselnDrucken(qint64 n)
{
    if (zFormular->SeitenZahl() <= 1)
        return;
    zFormular->AktuelleSeitenNummer = std::clamp<qint64>(n, 1, zFormular->SeitenZahl());
    const bool kopf = zAktuellerBereich == zKopfBereich;
    const bool fuss = zAktuellerBereich == zFussBereich;
    zSeite = &zFormular->AktuelleSeite();
    zKopfBereich = &zSeite->Kopf();
    zDatenbereich = &zSeite->Daten();
    zFussBereich = &zSeite->Fuss();
    zAktuellerBereich = kopf ? zKopfBereich : (fuss ? zFussBereich : zDatenbereich);
    TrennerMehrseitig(false);
}

// --- Browse mode ---

void Formularfenster::BrowseModeInit()
{
    BrowseSeite = 1;
    zBrowseFehler.clear();
    TextfeldSchliessen();
    for (FormularBereich* bereich : {zKopfBereich, zDatenbereich, zFussBereich})
        bereich->ErzeugeSortierteListe();
    BrowseMode = true;
    zPagePanel->setCurrentIndex(1);
    InitSeitenButton();
    UpdateZeichenebene(true, false);
}

void Formularfenster::BrowseModeSeiteVor()
{
    if (BrowseSeite >= BrowseSeitenMax)
        return;
    ++BrowseSeite;
    UpdateZeichenebene(true, false);
}

void Formularfenster::BrowseModeSeiteZurueck()
{
    if (BrowseSeite <= 1)
        return;
    --BrowseSeite;
    UpdateZeichenebene(true, false);
}

void Formularfenster::BrowseModeGanzVor()
{
    if (BrowseSeite >= BrowseSeitenMax)
        return;
    BrowseSeite = BrowseSeitenMax;
    UpdateZeichenebene(true, false);
}

void Formularfenster::BrowseModeGanzZurueck()
{
    if (BrowseSeite <= 1)
        return;
    BrowseSeite = 1;
    UpdateZeichenebene(true, false);
}

void Formularfenster::UpdateSeitenZaehler(qint64 seite, qint64 seiten)
{
    zLabelSeitenzahl->setText(QStringLiteral("Seite ") + QString::number(seite) + QStringLiteral("/") +
                              QString::number(seiten));
}

qint64 Formularfenster::BrowseSeitenBerechnen()
{
    const FormularSetup& setup = zFormular->ZeigeFormularSetup();
    const qint64 k = zKopfTrenner->Position;
    const qint64 d = zDatenTrenner->Position;
    const qint64 f = zFusstrenner->Position;
    const qint64 c = DruckSchueler->Anzahl();
    const qint64 grenze = std::min(f, setup.DruckHoehe + setup.RandOben + 30);
    const qint64 luecke = grenze - d - 2;
    const qint64 teilung = d - k - 2;
    // A data area too low for a pitch, or one reaching past the limit,
    // shows one student per browse page.
    const qint64 proSeite =
        teilung > 0 ? std::max<qint64>(1, Kappen(static_cast<double>(luecke) / static_cast<double>(teilung)) + 1) : 1;
    zBrowseProSeite = proSeite;
    BrowseSeitenMax = c == 0 ? 0 : (c + proSeite - 1) / proSeite;
    // Students taken from the choice can leave the page shown behind.
    if (BrowseSeitenMax > 0 && BrowseSeite > BrowseSeitenMax)
        BrowseSeite = BrowseSeitenMax;
    UpdateSeitenZaehler(BrowseSeite, BrowseSeitenMax);
    const qint64 erster = (BrowseSeite - 1) * proSeite + 1;
    const qint64 letzter = std::min(BrowseSeite * proSeite, c);
    TeilDruckSchueler = std::make_shared<Menge>();
    for (qint64 i = erster; i <= letzter; ++i)
        TeilDruckSchueler->Einfuegen(DruckSchueler->Element(i));
    return erster;
}

void Formularfenster::BrowseZeichnen()
{
    const qint64 erster = BrowseSeitenBerechnen();
    ZeichneSeite();
    // The running number is the student's place among the chosen ones. A
    // student whose data cannot be worked out (no valid regulation version,
    // say) leaves a gap; the others are drawn, and the reason is told once.
    QString fehler;
    // As on paper, a page of one student gives head and foot that student;
    // a page of several has no one student for them.
    const bool einzeln = zBrowseProSeite == 1 && TeilDruckSchueler->Anzahl() == 1 && KUVRADaten::alleSchueler;
    const auto randBrowsen = [&](FormularBereich& bereich) {
        if (!einzeln) {
            bereich.Browsen();
            return;
        }
        try {
            bereich.BrowsenFuer(TeilDruckSchueler->Element(1).toLongLong(), erster);
        } catch (const std::exception& ausnahme) {
            if (fehler.isEmpty())
                fehler = QString::fromUtf8(ausnahme.what());
        }
    };
    randBrowsen(*zKopfBereich);
    const qint64 teilung = std::max<qint64>(0, zDatenTrenner->Position - zKopfTrenner->Position - 2);
    if (KUVRADaten::alleSchueler) {
        for (qint64 j = 1; j <= TeilDruckSchueler->Anzahl(); ++j) {
            try {
                zDatenbereich->Browsen((j - 1) * teilung, TeilDruckSchueler->Element(j).toLongLong(), erster + j - 1);
            } catch (const std::exception& ausnahme) {
                if (fehler.isEmpty())
                    fehler = QString::fromUtf8(ausnahme.what());
            }
        }
    }
    randBrowsen(*zFussBereich);
    ZeichneDruckRahmen();
    if (!fehler.isEmpty() && fehler != zBrowseFehler) {
        zBrowseFehler = fehler;
        // Told once the picture is finished, not while it is drawn.
        QTimer::singleShot(0, this, [fehler] { Dialoge::Meldung(fehler); });
    }
}

void Formularfenster::SchuelerzahlZeigen()
{
    zLabelSchuelerzahl->setText(Auswahlzahl(DruckSchueler->Anzahl()));
}

void Formularfenster::ListeSchuelerErzeugen()
{
    zEintragen = true;
    zSchuelerModell->Neuaufbau([this] {
        zSchuelerModell->Zeilen.clear();
        const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
        const qint64 n = liste ? liste->AnzahlSchueler() : 0;
        for (qint64 i = 1; i <= n; ++i)
            zSchuelerModell->Zeilen.push_back({QString::number(liste->SchuelerID(i)), liste->LiefereSchuelerName(i)});
    });
    zListBoxSchueler->AuswahlAufheben();
    for (qint64 i = 0; i < zSchuelerModell->Zeilenzahl(); ++i)
        if (DruckSchueler->Enthalten(zSchuelerModell->Zeilen[static_cast<size_t>(i)].ID))
            zListBoxSchueler->ZeileAuswaehlen(i);
    zEintragen = false;
}

void Formularfenster::ListBoxSchueler_SelectionChanged()
{
    if (zEintragen)
        return;
    DruckSchueler->Leeren();
    for (qint64 i = 0; i < zSchuelerModell->Zeilenzahl(); ++i)
        if (zListBoxSchueler->ZeileAusgewaehlt(i))
            DruckSchueler->Einfuegen(zSchuelerModell->Zeilen[static_cast<size_t>(i)].ID);
    SchuelerzahlZeigen();
    BrowseSeite = 1;
    UpdateZeichenebene(true, false);
    zListBoxSchueler->viewport()->update();
}

// --- Printing ---

void Formularfenster::AlleOriginaleWiederherstellen()
{
    for (const auto& seite : zFormular->Seiten)
        for (FormularBereich* bereich : {&seite->Kopf(), &seite->Daten(), &seite->Fuss()})
            bereich->OriginalWiederherstellen();
}

void Formularfenster::Drucken()
{
    if (DruckSchueler->Leer()) {
        Dialoge::Meldung(QStringLiteral("Es wurden keine Schülerinnen oder Schüler für den Druck ausgewählt!"));
        return;
    }
    TextfeldSchliessen();
    if (!FormularMasse::Berechnen(*zFormular).Druckbar()) {
        // Refused before the dialogs, so that no empty job is started.
        Dialoge::Meldung(QStringLiteral("Das Formular »%1« kann nicht gedruckt werden: sein Datenbereich lässt "
                                        "keinen Platz für eine Schülerin oder einen Schüler zwischen Kopf- und "
                                        "Fußbereich.")
                             .arg(zFormularName));
        return;
    }
    const qint64 seite = zFormular->AktuelleSeitenNummer;
    Formularfeld druckfeld;
    FormularDrucker drucker(druckfeld);
    if (!drucker.DruckerEingestellt() || !drucker.DruckGraphikErmittelt())
        return;
    Auswahlliste auswahl;
    auswahl.NeueMenge(QString(), DruckSchueler);
    QString meldung;
    try {
        const bool gedruckt = drucker.FormularDrucken(*zFormular, auswahl, zFormularName, meldung);
        if (!gedruckt)
            Dialoge::Meldung(meldung);
        drucker.Drucken();
        // One notice for the whole run: every student's text that did not
        // fit its field.
        if (gedruckt)
            drucker.NichtGanzMelden(zFormularName);
    } catch (const std::exception& fehler) {
        Dialoge::Meldung(QStringLiteral("Das Formular »%1« konnte nicht gedruckt werden. %2")
                             .arg(zFormularName, QString::fromUtf8(fehler.what())));
    }
    zFormular->AktuelleSeitenNummer = seite;
    // The print let the objects of every page grow with the students' data.
    AlleOriginaleWiederherstellen();
    SeiteWechselnDrucken(seite);
}

// --- Messages ---

void Formularfenster::Browseauffrischen()
{
    if (BrowseMode)
        UpdateZeichenebene(true, false);
}

void Formularfenster::MSchuelerGeaendert(qint64, qint64)
{
    if (KUVRADaten::alleSchueler)
        DruckSchueler = MengenOperationen::Durchschnitt(*KUVRADaten::alleSchueler->Schuelermenge(), *DruckSchueler);
    SchuelerzahlZeigen();
    ListeSchuelerErzeugen();
    Browseauffrischen();
}

void Formularfenster::MSchuelerLoeschen(const Menge& schueler)
{
    DruckSchueler->MengeEntnehmen(schueler);
    SchuelerzahlZeigen();
    ListeSchuelerErzeugen();
    Browseauffrischen();
}

void Formularfenster::MListeSchuelerMengeGeaendert(const Menge& schueler, qint64, qint64, qint64)
{
    if (!MengenOperationen::Disjunkt(schueler, *DruckSchueler))
        Browseauffrischen();
}

void Formularfenster::MListeSchuelerTextGeaendert(const QString&, qint64, const QString&)
{
    Browseauffrischen();
}

void Formularfenster::MListeBasisdatenGeaendert(qint64, const QString&, const QString&)
{
    Browseauffrischen();
}

void Formularfenster::MListeFachNoteGeaendert(qint64, const QString&, qint64, const QString&)
{
    Browseauffrischen();
}

void Formularfenster::MListeAbiturdatenGeaendert(qint64, const QString&, const std::shared_ptr<AbiturFach>&)
{
    Browseauffrischen();
}

void Formularfenster::MNotenWurdenImportiert(qint64)
{
    Browseauffrischen();
}

void Formularfenster::MAbiturNotenWurdenImportiert()
{
    Browseauffrischen();
}

void Formularfenster::MGeprueft(const Menge&)
{
    Browseauffrischen();
}

void Formularfenster::MListeZeugnisdatenGeaendert(qint64)
{
    Browseauffrischen();
}

void Formularfenster::MDefizitAnzeigeGeaendert()
{
    Browseauffrischen();
}

bool Formularfenster::MFensterGesichert()
{
    // A text being typed counts before the question.
    TextfeldSchliessen();
    if (!zFormular->Geaendert)
        return true;
    switch (Modales::JaNeinAbbrechen(QStringLiteral("Sichern"),
                                     QStringLiteral("Soll das Formular vor dem Schließen der Datei gesichert werden?"),
                                     QString())) {
    case DialogKnopf::Standard: return Speichern(false);
    // The form and its changed mark stay until the document has really
    // closed: a closing stopped later leaves the form as it was.
    case DialogKnopf::Alternativ: VerwerfenZusagen(); return true;
    case DialogKnopf::Abbrechen: break;
    }
    return false;
}

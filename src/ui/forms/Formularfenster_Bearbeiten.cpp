// Editing on the designer's canvas: the mouse gestures (select, move,
// resize, connect, separators), the editing modes of the object kinds, the
// in-place text field, the canvas keys and the five edit commands.

#include "ui/forms/Formularfenster.h"

#include "document/KUVRADaten.h"
#include "forms/Formular.h"
#include "forms/FormularBereich.h"
#include "forms/FormularObjektAuswahl.h"
#include "forms/FormularSeite.h"
#include "forms/Formularfeld.h"
#include "forms/Graphik.h"
#include "forms/Tabelle.h"
#include "forms/Tabellenraster.h"
#include "forms/Textrechteck.h"
#include "forms/Trenner.h"
#include "settings/Textdaten.h"
#include "ui/controls/AuswahlListbox.h"
#include "ui/controls/MarkMenue.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/core/Menuebefehle.h"
#include "ui/forms/Eigenschaftsliste.h"
#include "ui/forms/Halbjahresraster.h"
#include "ui/controls/Rechtschreibpruefung.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>

void Formularfenster::BearbeitenAnlegen()
{
    zEditText = std::make_unique<Formularfeld>();
    zDruckfeld = std::make_unique<Formularfeld>();

    // The in-place field lies on the canvas, above the picture, and shows the
    // styled text of the field's document.
    dasEditfeld = new QTextEdit(zEbene);
    dasEditfeld->setDocument(&zEditText->Dokument());
    // The check lies on the editor's document alone; the print lays the
    // text out in its own field and never sees the waves.
    Rechtschreibpruefung::Einrichten(dasEditfeld);
    dasEditfeld->setFrameStyle(QFrame::NoFrame);
    dasEditfeld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dasEditfeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dasEditfeld->setAcceptRichText(false);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSizeF(10);
    dasEditfeld->setFont(schrift);
    QPalette palette = dasEditfeld->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    dasEditfeld->setPalette(palette);
    dasEditfeld->document()->setDocumentMargin(0);
    dasEditfeld->setGeometry(-300, -26, 280, 196);
    dasEditfeld->hide();
    dasEditfeld->installEventFilter(this);
    connect(dasEditfeld, &QTextEdit::selectionChanged, this, [this] { EditfeldAuswahlGeaendert(); });
    connect(dasEditfeld, &QTextEdit::cursorPositionChanged, this, [this] { EditfeldAuswahlGeaendert(); });

    // The comparator button of the property page: its menu's entry becomes
    // its caption.
    zBevelVergleicher = new QToolButton(zWerkzeuge->widget(0));
    zBevelVergleicher->setText(QStringLiteral(">"));
    zBevelVergleicher->setFocusPolicy(Qt::NoFocus);
    zBevelVergleicher->setPopupMode(QToolButton::InstantPopup);
    zBevelVergleicher->setGeometry(161, 547, 89, 17);
    auto* vergleiche = new QMenu(zBevelVergleicher);
    zBevelVergleicher->setMenu(vergleiche);
    connect(vergleiche, &QMenu::triggered, zBevelVergleicher,
            [this](QAction* eintrag) { zBevelVergleicher->setText(eintrag->text()); });
    zBevelVergleicher->hide();

    Menuebefehle::Binden(this, QStringLiteral("EditCutSpezial"), [this] { return EditCutSpezial(); });
    Menuebefehle::Binden(this, QStringLiteral("EditCopySpezial"), [this] { return EditCopySpezial(); });
    Menuebefehle::Binden(this, QStringLiteral("EditPasteSpezial"), [this] { return EditPasteSpezial(); });
    Menuebefehle::Binden(this, QStringLiteral("EditClearSpezial"), [this] { return EditClearSpezial(); });
    Menuebefehle::Binden(this, QStringLiteral("EditSelectAllSpezial"), [this] { return EditSelectAllSpezial(); });
    Menuebefehle::BindeMenueEreignis(this, [this] { EditMenueEinstellen(); });
}

// --- Editing modes ---

void Formularfenster::AktuelleObjekteBearbeiten()
{
    FormularBereich& bereich = *zAktuellerBereich;
    const qint64 n = bereich.AnzahlAktiveObjekte();
    if (n == 0) {
        EigenschaftenLoeschen();
    } else if (n == 1) {
        zAktuellesObjekt = bereich.aktuellesObjekt;
        if (zAktuellesObjekt)
            zAktuellesObjekt->Bearbeiten(bereich.IstDatenbereich, false);
    } else {
        EditModusAus();
        EigenschaftenEintragen(QStringLiteral("1"));
    }
}

void Formularfenster::EditModus(Rechteck& objekt, const QString& panele)
{
    // Every kind calls back here; the kind decides the mode.
    if (auto* text = dynamic_cast<Textrechteck*>(&objekt))
        EditModusText(*text, panele);
    else if (auto* tabelle = dynamic_cast<Tabelle*>(&objekt))
        EditModusTabelle(*tabelle, panele);
    else if (auto* graphik = dynamic_cast<Graphik*>(&objekt))
        EditModusGraphik(*graphik, panele);
    else
        EigenschaftenEintragen(panele);
}

void Formularfenster::EditModusText(Textrechteck& objekt, const QString& panele)
{
    EditModusAus();
    zTextRechteck = &objekt;
    EigenschaftenEintragen(panele);
}

void Formularfenster::EditModusTabelle(Tabelle& objekt, const QString& panele)
{
    EditModusAus();
    zTabelle = &objekt;
    // The course markings and the half-year grid are filled here only; the
    // groups fill their other lists themselves.
    TabellenFilterZeigen();
    EigenschaftenEintragen(panele);
}

void Formularfenster::EditModusGraphik(Graphik& objekt, const QString& panele)
{
    EditModusAus();
    zGraphik = &objekt;
    EigenschaftenEintragen(panele);
}

void Formularfenster::EditModusAus()
{
    zGraphik = nullptr;
    zTabelle = nullptr;
    zTextRechteck = nullptr;
    for (QWidget* liste : std::initializer_list<QWidget*> {ListBoxAussehen, ListBoxBild, ListBoxFaecher,
                                                           ListBoxEigenschaftenHalbjahre, ListBoxMarkierung,
                                                           ListboxNoten, ListBoxSpalte, ListBoxTabelle, ListBoxText})
        if (liste)
            liste->hide();
}

void Formularfenster::EditModusTextAnpassen()
{
    if (ListBoxText)
        ListBoxText->hide();
    EigenschaftenEintragen(QStringLiteral("1"));
}

void Formularfenster::ListBoxMarkierung_MenueOeffnen()
{
    if (!zTabelle || !zTabelle->meinRaster || !zAktuelleAPO)
        return;
    MarkMenue menue(this);
    menue.TabellenMarkAnpassen(*zAktuelleAPO, *zTabelle->meinRaster->Halbjahre);
    QAction* gewaehlt = MarkMenueWahl ? MarkMenueWahl(menue) : menue.exec(QCursor::pos());
    if (!gewaehlt)
        return;
    ListBoxMarkierung->MarkierungEintragen(gewaehlt->text());
    ListeMarkierungenAnwenden();
    // The list is laid out afresh from the filter's condition, as the
    // table's mode fills it.
    ListBoxMarkierung->MarkEintragen(zTabelle->meinRaster->MarkString);
    EigenschaftenInit();
}

bool Formularfenster::ObjektVorhanden(const Rechteck* objekt) const
{
    if (!objekt || !zFormular)
        return false;
    for (const auto& seite : zFormular->Seiten)
        for (const FormularBereich* bereich : {&seite->Kopf(), &seite->Daten(), &seite->Fuss()})
            for (const auto& o : bereich->FormularObjekte)
                if (o.get() == objekt)
                    return true;
    return false;
}

void Formularfenster::AktuellesObjektPruefen()
{
    // A pointer of the window may only name an object of the form shown.
    if (!ObjektVorhanden(zAktuellesObjekt))
        zAktuellesObjekt = nullptr;
    if (!ObjektVorhanden(zTextRechteck))
        zTextRechteck = nullptr;
    if (!ObjektVorhanden(zTabelle))
        zTabelle = nullptr;
    if (!ObjektVorhanden(zGraphik))
        zGraphik = nullptr;
}

// --- Object commands ---

void Formularfenster::Loeschen()
{
    TextfeldSchliessen();
    zAktuellerBereich->Loeschen();
    AktuellesObjektPruefen();
    // The panels of a deleted object must not stay open on it.
    if (zAktuellerBereich->AnzahlAktiveObjekte() == 0)
        EigenschaftenLoeschen();
    UpdateZeichenebene(true, true);
}

void Formularfenster::Anpassen(const QString& eintrag)
{
    FormularBereich& bereich = *zAktuellerBereich;
    bool geaendert = false;
    if (eintrag == QLatin1String("oben"))
        geaendert = bereich.AnpassenOben();
    else if (eintrag == QLatin1String("links"))
        geaendert = bereich.AnpassenLinks();
    else if (eintrag == QLatin1String("rechts"))
        geaendert = bereich.AnpassenRechts();
    else if (eintrag == QLatin1String("unten"))
        geaendert = bereich.AnpassenUnten();
    else if (eintrag == QLatin1String("zentrieren")) {
        bereich.AnpassenZentriert();
        geaendert = true;
    }
    if (geaendert)
        UpdateZeichenebene(true, true);
    EigenschaftenAussehenAnpassen();
}

void Formularfenster::ObjektEbene(const QString& eintrag)
{
    FormularBereich& bereich = *zAktuellerBereich;
    if (eintrag == QStringLiteral("ganz nach vorn"))
        bereich.ObjektEbeneGanzVor();
    else if (eintrag == QStringLiteral("vor"))
        bereich.ObjektEbeneVor();
    else if (eintrag == QStringLiteral("zurück"))
        bereich.ObjektEbeneHinten();
    else if (eintrag == QStringLiteral("ganz nach hinten"))
        bereich.ObjektEbeneGanzHinten();
    UpdateZeichenebene(true, true);
}

void Formularfenster::OriginalWiederherstellen()
{
    for (FormularBereich* bereich : {zKopfBereich, zDatenbereich, zFussBereich})
        bereich->OriginalWiederherstellen();
}

void Formularfenster::EditModeInit()
{
    OriginalWiederherstellen();
    BrowseMode = false;
    zPagePanel->setCurrentIndex(0);
    InitSeitenButton();
    EigenschaftenZeigen();
    UpdateZeichenebene(true, false);
}

void Formularfenster::MBasisTexteGeaendert()
{
    // An open text goes back into its object first, so the removal below
    // reaches it too.
    TextfeldSchliessen();
    BauSteineEintragen();
    InhalteKorrigieren(6);
    if (zFormular) {
        zFormular->TextbausteineSuchen();
        const std::shared_ptr<Textdaten> verwendet = zFormular->TextbausteineZeigen();
        const TextdatenPtr dokument = KUVRADaten::Basistexte;
        QStringList fehlend;
        if (verwendet) {
            for (qint64 i = 0; i <= verwendet->MaxBausteine(); ++i) {
                const QString name = verwendet->Bezeichnung(i);
                if (!dokument || dokument->ZeigeIndexZurBezeichnung(name) == -1)
                    fehlend << name;
            }
        }
        for (const QString& name : fehlend)
            zFormular->TextbausteinLoeschen(name);
    }
    ++zBasistexteMeldungen;
    UpdateZeichenebene(true, true);
}

// --- Gestures ---

bool Formularfenster::ImFormularBereich(qint64 links, qint64 rechts, qint64 oben, qint64 unten)
{
    for (FormularBereich* bereich : {zDatenbereich, zKopfBereich, zFussBereich}) {
        if (!bereich->ImBereich(links, rechts, oben, unten))
            continue;
        zAktuellerBereich = bereich;
        for (FormularBereich* andere : {zKopfBereich, zDatenbereich, zFussBereich})
            if (andere != bereich)
                andere->Deaktivieren();
        return true;
    }
    return false;
}

bool Formularfenster::TrennerBearbeiten(qint64 x, qint64 y)
{
    const FormularSetup& setup = zFormular->ZeigeFormularSetup();
    for (Trenner* trenner : {zKopfTrenner.get(), zDatenTrenner.get(), zFusstrenner.get()}) {
        if (!trenner->Getroffen(x, y))
            continue;
        aktuellerTrenner = trenner;
        qint64 oben = 0;
        qint64 unten = 0;
        if (trenner == zKopfTrenner.get()) {
            // The data area moves with it: its lowest object may not pass the
            // data separator.
            oben = zKopfBereich->ObjekteUnten();
            unten = zKopfTrenner->Position + zDatenTrenner->Position - zDatenbereich->ObjekteUnten();
        } else if (trenner == zDatenTrenner.get()) {
            oben = zDatenbereich->ObjekteUnten();
            unten = zFusstrenner->Position;
        } else {
            oben = zDatenTrenner->Position;
            unten = zFusstrenner->Position + setup.SeitenHoehe - zFussBereich->ObjekteUnten();
        }
        zDragRahmen = Rahmen(0, setup.SeitenBreite, oben, unten);
        return true;
    }
    return false;
}

namespace
{
// The step that keeps the separator at p within the bounds.
qint64 TrennerSchritt(qint64 p, qint64 schritt, const Rahmen& grenzen)
{
    if (p + schritt < grenzen.Oben)
        return grenzen.Oben - p;
    if (p + schritt > grenzen.Unten)
        return grenzen.Unten - p;
    return schritt;
}
} // namespace

void Formularfenster::Druecken(QPointF punkt, Qt::KeyboardModifiers tasten)
{
    zDrueckenAngenommen = false;
    if (BrowseMode)
        return;
    const qint64 x = SeitenX(punkt.x());
    const qint64 y = SeitenY(punkt.y());
    TextfeldSchliessen();

    // A separator's label wins over everything beneath it and every key.
    if (TrennerBearbeiten(x, y)) {
        zYAlt = y;
        zTrennerverschieben = true;
        zEbene->setCursor(Qt::SplitVCursor);
        for (FormularBereich* bereich : {zKopfBereich, zDatenbereich, zFussBereich})
            bereich->Deaktivieren();
        EigenschaftenLoeschen();
        zMitDragBereich = true;
        UpdateZeichenebene(true, false);
        zDrueckenAngenommen = true;
        return;
    }
    if (!ImFormularBereich(x, x, y, y))
        return;
    FormularBereich& bereich = *zAktuellerBereich;

    // Option-click: the object opens for editing in place. Desktops that
    // take Alt+click for moving windows have the double-click, Enter and the
    // context menu for the same.
    if (tasten & Qt::AltModifier) {
        DirektBearbeiten(x, y);
        return;
    }

    // Control-click in connection mode: the start, then the target.
    if ((tasten & Qt::ControlModifier) && zMitVerbindungen) {
        bool verbunden = false;
        if (zObjekteVerbinden) {
            zObjekteVerbinden = false;
            if (bereich.VerbindungZiel(x, y)) {
                bereich.ObjekteVerbinden();
                verbunden = true;
            }
        } else {
            zObjekteVerbinden = bereich.IstDatenbereich && bereich.VerbindungStart(x, y);
        }
        // A connection made or cut is stored with the form.
        UpdateZeichenebene(true, verbunden);
        EigenschaftenLoeschen();
        InhalteLoeschen();
        zDrueckenAngenommen = true;
        return;
    }

    if (tasten & Qt::ShiftModifier) {
        bereich.ObjekteAktivUmschalten(x, y);
        AktuelleObjekteBearbeiten();
        UpdateZeichenebene(true, false);
        return;
    }

    if (bereich.ObjekteAktivAnkerGetroffen(x, y, 5)) {
        zXAlt = x;
        zYAlt = y;
        zAnkerVerschieben = true;
        zAktuellesObjekt = bereich.aktuellesObjekt;
        zMitDragBereich = true;
        zDragRahmen = bereich.DragRahmenErzeugen();
        if (zAktuellesObjekt)
            zAktuellesObjekt->Bearbeiten(bereich.IstDatenbereich, false);
        UpdateZeichenebene(true, false);
        zDrueckenAngenommen = true;
        return;
    }

    if (bereich.ObjektAktivGetroffen(x, y)) {
        zMitDragBereich = true;
        zDragRahmen = bereich.DragRahmenErzeugen();
        UpdateZeichenebene(true, false);
        if (bereich.AnzahlAktiveObjekte() == 1) {
            zAktuellesObjekt = bereich.aktuellesObjekt;
            if (zAktuellesObjekt)
                zAktuellesObjekt->Bearbeiten(bereich.IstDatenbereich, false);
        }
        zXAlt = x;
        zYAlt = y;
        zObjekteDraggen = true;
        zBufferkopie = zBuffer.copy();
        zEbene->setCursor(Qt::ClosedHandCursor);
        zDrueckenAngenommen = true;
        return;
    }

    const bool getroffen = bereich.ObjektAusgewaehlt(x, y);
    EditModusAus();
    if (getroffen) {
        // A first press only selects; moving takes a second one.
        zAktuellesObjekt = bereich.aktuellesObjekt;
        if (zAktuellesObjekt)
            zAktuellesObjekt->Bearbeiten(bereich.IstDatenbereich, false);
        UpdateZeichenebene(true, false);
        return;
    }
    zXAlt = x;
    zXAuswahl = x;
    zYAlt = y;
    zYAuswahl = y;
    zAuswaehlen = true;
    EigenschaftenLoeschen();
    InhalteLoeschen();
    UpdateZeichenebene(true, false);
    zDrueckenAngenommen = true;
}

bool Formularfenster::DirektBearbeiten(qint64 x, qint64 y)
{
    FormularBereich& bereich = *zAktuellerBereich;
    const bool getroffen = bereich.ObjektAusgewaehlt(x, y);
    if (getroffen) {
        EditModusAus();
        zAktuellesObjekt = bereich.aktuellesObjekt;
        if (zAktuellesObjekt)
            zAktuellesObjekt->Bearbeiten(bereich.IstDatenbereich, true);
    }
    UpdateZeichenebene(true, false);
    return getroffen;
}

void Formularfenster::Doppelklick(QPointF punkt)
{
    if (BrowseMode)
        return;
    const qint64 x = SeitenX(punkt.x());
    const qint64 y = SeitenY(punkt.y());
    // The first click of the double-click selected the object already; the
    // release that follows this event is no gesture's end.
    zDrueckenAngenommen = false;
    TextfeldSchliessen();
    if (TrennerBearbeiten(x, y) || !ImFormularBereich(x, x, y, y))
        return;
    DirektBearbeiten(x, y);
}

Textrechteck* Formularfenster::EinzigesTextobjekt() const
{
    if (BrowseMode || !zAktuellerBereich || zAktuellerBereich->AnzahlAktiveObjekte() != 1 ||
        !ObjektVorhanden(zAktuellerBereich->aktuellesObjekt))
        return nullptr;
    return dynamic_cast<Textrechteck*>(zAktuellerBereich->aktuellesObjekt);
}

void Formularfenster::TextBearbeitenBefehl()
{
    Textrechteck* text = EinzigesTextobjekt();
    if (!text)
        return;
    EditModusAus();
    zAktuellesObjekt = text;
    text->Bearbeiten(zAktuellerBereich->IstDatenbereich, true);
    UpdateZeichenebene(true, false);
}

void Formularfenster::Kontextmenue(QPointF punkt, const QPoint& global)
{
    if (BrowseMode)
        return;
    const qint64 x = SeitenX(punkt.x());
    const qint64 y = SeitenY(punkt.y());
    TextfeldSchliessen();
    // The menu is about the object under the pointer: it becomes the
    // selection unless it belongs to it already.
    if (ImFormularBereich(x, x, y, y) && !zAktuellerBereich->ObjektAktivGetroffen(x, y)) {
        FormularBereich& bereich = *zAktuellerBereich;
        EditModusAus();
        if (bereich.ObjektAusgewaehlt(x, y)) {
            zAktuellesObjekt = bereich.aktuellesObjekt;
            if (zAktuellesObjekt)
                zAktuellesObjekt->Bearbeiten(bereich.IstDatenbereich, false);
        } else {
            EigenschaftenLoeschen();
            InhalteLoeschen();
        }
        UpdateZeichenebene(true, false);
    }
    QMenu menue(this);
    QAction* bearbeiten = menue.addAction(QStringLiteral("&Text bearbeiten"));
    bearbeiten->setEnabled(EinzigesTextobjekt() != nullptr);
    const QPointer<Formularfenster> selbst(this);
    QAction* gewaehlt = menue.exec(global);
    // The window may have closed meanwhile.
    if (selbst && gewaehlt == bearbeiten)
        TextBearbeitenBefehl();
}

void Formularfenster::Ziehen(QPointF punkt)
{
    if (!zDrueckenAngenommen)
        return;
    const qint64 x = SeitenX(punkt.x());
    const qint64 y = SeitenY(punkt.y());
    FormularBereich& bereich = *zAktuellerBereich;
    if (zAnkerVerschieben) {
        if (x == zXAlt && y == zYAlt)
            return;
        if (zAktuellesObjekt)
            zAktuellesObjekt->Resize(x - zXAlt, y - zYAlt);
        zXAlt = x;
        zYAlt = y;
        UpdateZeichenebene(true, false);
        EigenschaftenAussehenAnpassen();
    } else if (zObjekteDraggen) {
        bereich.ObjekteDraggen(x - zXAlt, y - zYAlt);
        UpdateDragging();
        EigenschaftenAussehenDraggen(x - zXAlt, y - zYAlt);
    } else if (zTrennerverschieben) {
        if (y == zYAlt || !aktuellerTrenner)
            return;
        const qint64 schritt = TrennerSchritt(aktuellerTrenner->Position, y - zYAlt, zDragRahmen);
        aktuellerTrenner->BewegeUm(schritt);
        zYAlt += schritt;
        UpdateZeichenebene(true, false);
    } else if (zAuswaehlen) {
        // Outside the area the frame keeps its last corner.
        if (!bereich.ImBereich(x, x, y, y))
            return;
        zXAuswahl = x;
        zYAuswahl = y;
        bereich.ObjekteAuswaehlen(std::min(zXAlt, zXAuswahl), std::max(zXAlt, zXAuswahl), std::min(zYAlt, zYAuswahl),
                                  std::max(zYAlt, zYAuswahl));
        UpdateZeichenebene(true, false);
    }
}

void Formularfenster::Loslassen(QPointF punkt)
{
    if (!zDrueckenAngenommen)
        return;
    zDrueckenAngenommen = false;
    const qint64 x = SeitenX(punkt.x());
    const qint64 y = SeitenY(punkt.y());
    FormularBereich& bereich = *zAktuellerBereich;
    zMitDragBereich = false;
    if (zAnkerVerschieben) {
        zAnkerVerschieben = false;
        if (zAktuellesObjekt) {
            zAktuellesObjekt->Resize(x - zXAlt, y - zYAlt);
            bereich.GroesseBeenden(*zAktuellesObjekt, zDragRahmen);
        }
        UpdateZeichenebene(true, true);
        EigenschaftenAussehenAnpassen();
    } else if (zObjekteDraggen) {
        zObjekteDraggen = false;
        zEbene->setCursor(Qt::ArrowCursor);
        // A press and release on the spot moves nothing and changes nothing.
        const bool bewegt = (x != zXAlt || y != zYAlt) && bereich.VerschiebenBeenden(x - zXAlt, y - zYAlt, zDragRahmen);
        UpdateZeichenebene(true, bewegt);
        if (bewegt)
            EigenschaftenAussehenAnpassen();
    } else if (zTrennerverschieben) {
        zTrennerverschieben = false;
        zEbene->setCursor(Qt::ArrowCursor);
        if (aktuellerTrenner)
            aktuellerTrenner->BewegeUm(TrennerSchritt(aktuellerTrenner->Position, y - zYAlt, zDragRahmen));
        UpdateZeichenebene(true, true);
    } else if (zAuswaehlen) {
        zAuswaehlen = false;
        bereich.ObjektRahmenErzeugen();
        AktuelleObjekteBearbeiten();
        UpdateZeichenebene(true, false);
    }
}

// --- In-place text field ---

void Formularfenster::TextEditieren(Textrechteck& objekt)
{
    if (!dasEditfeld)
        return;
    if (zEditText->aktiv)
        TextfeldSchliessen();
    Menuebefehle::EditUmschalten(false);
    zEditText->aktiv = true;
    zTextRechteck = &objekt;
    zEditObjekt = &objekt;
    TextfeldAnpassen();
    zAuswahlAnpassen = true;
    zEditText->Eintragen(objekt.ZeigeStilText(), objekt.Breite, objekt.Hoehe);
    dasEditfeld->moveCursor(QTextCursor::End);
    zAuswahlAnpassen = false;
    // Loading is no change.
    zEditText->Geaendert = false;
    dasEditfeld->show();
    dasEditfeld->raise();
    dasEditfeld->setFocus();
}

void Formularfenster::TextfeldSchliessen()
{
    if (!zEditText || !zEditText->aktiv)
        return;
    Menuebefehle::EditUmschalten(true);
    zEditText->aktiv = false;
    const bool geaendert = zEditText->Geaendert;
    // The object may have gone with its page meanwhile; then there is
    // nothing to write back into.
    Textrechteck* objekt = zEditObjekt;
    zEditObjekt = nullptr;
    if (ObjektVorhanden(objekt))
        objekt->Uebernehmen(zEditText->Dokument());
    AktuellesObjektPruefen();
    EditModusTextAnpassen();
    if (dasEditfeld->hasFocus())
        zEbene->setFocus();
    dasEditfeld->hide();
    UpdateZeichenebene(true, geaendert);
}

bool Formularfenster::TextfeldOffen() const
{
    return zEditText && zEditText->aktiv;
}

bool Formularfenster::TextfeldObjektPruefen()
{
    if (!TextfeldOffen())
        return false;
    // An object gone with its page meanwhile closes the field.
    if (!ObjektVorhanden(zEditObjekt)) {
        TextfeldSchliessen();
        return false;
    }
    return true;
}

void Formularfenster::TextfeldPositionieren()
{
    TextfeldAnpassen();
}

void Formularfenster::TextfeldAnpassen()
{
    if (!TextfeldObjektPruefen())
        return;
    // Inside the object's frame line, where the canvas shows it at the
    // zoom; the field itself shows the text at its printed size, so at
    // another zoom than 100 % it is larger or smaller than the object drawn.
    const auto canvas = [](qint64 seite, double faktor, qint64 scroll) {
        return static_cast<int>(static_cast<qint64>(std::trunc(static_cast<double>(seite + kRand) * faktor)) - scroll);
    };
    dasEditfeld->setGeometry(canvas(zEditObjekt->HPos + 2, zFaktor, ScrollX),
                             canvas(zEditObjekt->VPos + 1, zFaktor, ScrollY),
                             static_cast<int>(std::max<qint64>(1, zEditObjekt->Breite - 2)),
                             static_cast<int>(std::max<qint64>(1, zEditObjekt->Hoehe - 2)));
}

void Formularfenster::TextEinfuegen(const QString& text)
{
    if (!TextfeldOffen())
        return;
    QTextCursor cursor = dasEditfeld->textCursor();
    cursor.insertText(text);
    dasEditfeld->setTextCursor(cursor);
}

void Formularfenster::ErsetzeText(Textrechteck& objekt, const QString& alt, const QString& neu)
{
    zDruckfeld->Eintragen(objekt.ZeigeStilText(), objekt.Breite, objekt.Hoehe);
    zDruckfeld->ErsetzeText(alt, neu);
    objekt.Uebernehmen(zDruckfeld->Dokument());
}

bool Formularfenster::EditfeldTaste(const QKeyEvent& taste)
{
    // Placeholders come from the content tree only and stay whole.
    const QString text = taste.text();
    if (text == QLatin1String("<") || text == QLatin1String(">"))
        return true;
    if (taste.key() == Qt::Key_Backspace) {
        const QTextCursor cursor = dasEditfeld->textCursor();
        if (!cursor.hasSelection() && cursor.position() > 0 &&
            dasEditfeld->document()->characterAt(cursor.position() - 1) == QLatin1Char('>'))
            return true;
    }
    return false;
}

void Formularfenster::EditfeldAuswahlGeaendert()
{
    if (zAuswahlAnpassen || !TextfeldOffen())
        return;
    const QTextCursor cursor = dasEditfeld->textCursor();
    const qint64 start = cursor.selectionStart();
    const qint64 ende = cursor.selectionEnd();
    zEditText->SetzeAuswahl(start, ende - start);
    zEditText->SelektiereBausteine();
    const qint64 neuStart = zEditText->AuswahlStart();
    const qint64 neuEnde = neuStart + zEditText->AuswahlLaenge();
    if (neuStart != start || neuEnde != ende) {
        zAuswahlAnpassen = true;
        QTextCursor breiter(dasEditfeld->document());
        breiter.setPosition(static_cast<int>(neuStart));
        breiter.setPosition(static_cast<int>(neuEnde), QTextCursor::KeepAnchor);
        dasEditfeld->setTextCursor(breiter);
        zAuswahlAnpassen = false;
    }
    ListeTextAnpassen();
}

bool Formularfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == dasEditfeld && ereignis->type() == QEvent::KeyPress &&
        EditfeldTaste(*static_cast<QKeyEvent*>(ereignis)))
        return true;
    return Nachrichtenfenster::eventFilter(objekt, ereignis);
}

void Formularfenster::changeEvent(QEvent* ereignis)
{
    Nachrichtenfenster::changeEvent(ereignis);
    // Leaving the window hands an edited text back, unless the text
    // panel's colour chooser took the activation.
    if (ereignis->type() == QEvent::ActivationChange && !isActiveWindow() && !zFarbwahl)
        TextfeldSchliessen();
}

// --- Keys and the edit menu ---

bool Formularfenster::Taste(int taste, Qt::KeyboardModifiers tasten)
{
    if (BrowseMode || TextfeldOffen())
        return false;
    FormularBereich& bereich = *zAktuellerBereich;
    if (taste == Qt::Key_Backspace) {
        if (tasten & Qt::AltModifier) {
            // The current object's own delete: a table's current column.
            AktuellesObjektPruefen();
            if (zAktuellesObjekt) {
                zAktuellesObjekt->Loeschen();
                UpdateZeichenebene(true, true);
                EigenschaftenInit();
            }
        } else {
            bereich.Loeschen();
            AktuellesObjektPruefen();
            UpdateZeichenebene(true, true);
            EigenschaftenLoeschen();
        }
        return true;
    }
    // Enter opens the selected text object for typing.
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
        if (!EinzigesTextobjekt())
            return false;
        TextBearbeitenBefehl();
        return true;
    }
    qint64 code = 0;
    switch (taste) {
    case Qt::Key_Left: code = 28; break;
    case Qt::Key_Right: code = 29; break;
    case Qt::Key_Up: code = 30; break;
    case Qt::Key_Down: code = 31; break;
    default: return false;
    }
    bereich.BearbeiteTaste(code, (tasten & Qt::ShiftModifier) != 0);
    UpdateZeichenebene(true, true);
    EigenschaftenAussehenAnpassen();
    return true;
}

bool Formularfenster::EditSelectAllSpezial()
{
    if (BrowseMode)
        return true;
    TextfeldSchliessen();
    zAktuellerBereich->ObjekteAktivAlle();
    UpdateZeichenebene(true, false);
    AktuelleObjekteBearbeiten();
    return true;
}

bool Formularfenster::EditCutSpezial()
{
    if (BrowseMode || zAktuellerBereich->AnzahlAktiveObjekte() == 0)
        return true;
    TextfeldSchliessen();
    zAktuellerBereich->Cut();
    AktuellesObjektPruefen();
    UpdateZeichenebene(true, true);
    EigenschaftenLoeschen();
    return true;
}

bool Formularfenster::EditCopySpezial()
{
    // Nothing selected keeps what the clipboard holds.
    if (BrowseMode || zAktuellerBereich->AnzahlAktiveObjekte() == 0)
        return true;
    zAktuellerBereich->Copy();
    return true;
}

bool Formularfenster::EditPasteSpezial()
{
    if (BrowseMode || Formularablage::Zwischenablage().Leer())
        return true;
    TextfeldSchliessen();
    zAktuellerBereich->Paste();
    UpdateZeichenebene(true, true);
    AktuelleObjekteBearbeiten();
    return true;
}

bool Formularfenster::EditClearSpezial()
{
    if (BrowseMode)
        return true;
    Loeschen();
    EigenschaftenLoeschen();
    return true;
}

void Formularfenster::EditMenueEinstellen()
{
    const bool bearbeiten = !BrowseMode && zAktuellerBereich;
    const bool auswahl = bearbeiten && zAktuellerBereich->AnzahlAktiveObjekte() > 0;
    Menuebefehle::Freigeben(QStringLiteral("EditCutSpezial"), auswahl);
    Menuebefehle::Freigeben(QStringLiteral("EditCopySpezial"), auswahl);
    Menuebefehle::Freigeben(QStringLiteral("EditClearSpezial"), auswahl);
    Menuebefehle::Freigeben(QStringLiteral("EditPasteSpezial"),
                            bearbeiten && !Formularablage::Zwischenablage().Leer());
    Menuebefehle::Freigeben(QStringLiteral("EditSelectAllSpezial"),
                            bearbeiten && zAktuellerBereich->AnzahlObjekte() > 0);
}

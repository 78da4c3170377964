/*
 * Builds the window's toolbar and pages and decides which pane is shown and when it may be left. A
 * click on a pane button has a changed pane saved first and, if that succeeds, turns the page
 * stack; the stack's signal then sets the save picture, the buttons and aktpanel and lets the new
 * pane fill itself. The enum Seite, zSeiten, the stack, zPaneKnoepfe and kSpeicherbilder share one
 * index, so a new page needs the same place in all of them. Messages about changed data refresh
 * only the pane on screen.
 */
#include "ui/settings/VorgabenDaten.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/settings/VorgabenAPOSeite.h"
#include "ui/settings/VorgabenKennungSeite.h"
#include "ui/settings/VorgabenTextSeite.h"
#include "ui/settings/VorgabenWennDannSeite.h"
#include "ui/settings/VorgabenZeugnisSeite.h"
#include "ui/settings/VorgabenZusatzSeite.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QStackedWidget>
#include <QVBoxLayout>


namespace
{
// The save picture of each page.
const char* const kSpeicherbilder[] = {"TooltextSichern", "TooltextSichern",   "TooltextSichern",   "ToolWennDannSichern",
                                       "ToolAPOSichern",  "ToolKennungSichern", "ToolNotenSichern"};

// A line of the copied version list holds no tab or line break of its own.
QString Einzeilig(QString text)
{
    // A tab left in a cell would shift the columns of the pasted row and a line break would split
    // it. Each such character becomes one space, so "A", tab, "B" turns into "A B" with its length
    // unchanged.
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return text;
}
} // namespace

VorgabenDaten::VorgabenDaten()
    : Vorgabenrahmen(QStringLiteral("Vorgaben - Daten"),
                     QStringLiteral("Sollen die geänderten Vorgaben zu den Schülerdaten vor dem Schließen der Datei "
                                    "gesichert werden?"))
{
    // "Tooltext" and "ToolNoten" are the student window's too.
    BilderRegistrieren({
        {"Tooltext", "T", 0x7a8fa6},
        {"ToolWennDann", "?", 0x3a7bd5},
        {"ToolAPO", "§", 0xc4473a},
        {"ToolKennung", "ID", 0x6b5aa8},
        {"ToolNoten", "1+", 0x3aa55a},
    });
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                    Qt::WindowCloseButtonHint) &
                   ~Qt::WindowFullscreenButtonHint);
    zEintragen = true;
    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &VorgabenDaten::ToolbarWerkzeuge_Pressed);

    // The page panel lies 4 points below the toolbar and takes the rest of
    // the window's height.
    auto* inhalt = new QWidget(this);
    auto* anordnung = new QVBoxLayout(inhalt);
    anordnung->setContentsMargins(0, 4, 0, 0);
    anordnung->setSpacing(0);
    PagePanelEinstellungen = new QStackedWidget(inhalt);
    PagePanelEinstellungen->setObjectName(QStringLiteral("PagePanelEinstellungen"));
    anordnung->addWidget(PagePanelEinstellungen);
    setCentralWidget(inhalt);

    SeiteTexte = new VorgabenTextSeite(*this, PagePanelEinstellungen, VorgabenTextSeite::Art::Individuell);
    SeiteGlobal = new VorgabenTextSeite(*this, PagePanelEinstellungen, VorgabenTextSeite::Art::Global);
    SeiteZeugnis = new VorgabenZeugnisSeite(*this, PagePanelEinstellungen);
    SeiteWennDann = new VorgabenWennDannSeite(*this, PagePanelEinstellungen);
    SeiteAPO = new VorgabenAPOSeite(*this, PagePanelEinstellungen);
    SeiteKennung = new VorgabenKennungSeite(*this, PagePanelEinstellungen);
    SeiteZusatz = new VorgabenZusatzSeite(*this, PagePanelEinstellungen);
    // The order must follow the enum Seite, because the list is indexed with its values; the loop
    // below hands the same order on to the stack.
    zSeiten = {SeiteTexte,
               SeiteGlobal,
               SeiteZeugnis,
               SeiteWennDann,
               SeiteAPO,
               SeiteKennung,
               SeiteZusatz};
    for (VorgabenDatenSeite* seite : zSeiten)
        PagePanelEinstellungen->addWidget(seite);
    PagePanelEinstellungen->setCurrentIndex(0);
    // Connected only after the pages are in, since adding the first page to an empty stack already
    // emits currentChanged. The handler therefore does not run for page 0, and the constructor
    // initialises that page itself further down.
    connect(PagePanelEinstellungen, &QStackedWidget::currentChanged, this,
            [this](int seite) { PagePanelEinstellungen_PanelChanged(seite); });

    Menuebefehle::Binden(this, QStringLiteral("EditCopySpezial"), [this] { return _EditCopySpezial_Action(); });
    Menuebefehle::Binden(this, QStringLiteral("EditSelectAllSpezial"),
                         [this] { return _EditSelectAllSpezial_Action(); });
    // The menu bar being prepared while a list has the focus: only the version
    // list copies, through the window-handled item.
    Menuebefehle::BindeMenueEreignis(this, [this] {
        // The copy item needs at least one selected row, while selecting everything is possible
        // without a selection.
        if (SeiteAPO->APOListe->hasFocus()) {
            Menuebefehle::Freigeben(QStringLiteral("EditCopySpezial"), !SeiteAPO->APOListe->AusgewaehlteZeilen().isEmpty());
            Menuebefehle::Freigeben(QStringLiteral("EditSelectAllSpezial"), true);
        }
        if (SeiteKennung->ListboxKennung->hasFocus() || SeiteZusatz->ListBoxZusatzdaten->hasFocus() ||
            SeiteTexte->ListBox->hasFocus() || SeiteGlobal->ListBox->hasFocus() ||
            SeiteWennDann->ListboxWDBausteine->hasFocus() || SeiteWennDann->ListboxWDBedingungen->hasFocus())
            Menuebefehle::Freigeben(QStringLiteral("EditCopy"), false);
        // The identifier list shows the window-handled items too, but they
        // act on the version list only.
        if (SeiteKennung->ListboxKennung->hasFocus()) {
            Menuebefehle::Freigeben(QStringLiteral("EditCopySpezial"), false);
            Menuebefehle::Freigeben(QStringLiteral("EditSelectAllSpezial"), false);
        }
    });

    aktpanel = 0;
    EingabefeldAnlegen();
    ToolbarInit();
    zGeaendert = false;
    zAPOGeaendert = false;
    zAPODatei = KUVRADaten::APODaten;
    // front() is undefined on an empty container, so a missing rule file or one without versions
    // gives a null version here.
    zAktuelleAPO = zAPODatei && !zAPODatei->APO.empty() ? zAPODatei->APO.front() : nullptr;
    // Stands in for the page change that was not signalled: ToolbarInit() must have run, as it
    // sets zToolText, and zAPODatei is already filled by then.
    zSeiten.at(Texte)->Init();
    zToolText->setChecked(true);
    zEintragen = false;

    // The size hint is used because the toolbar has not been laid out yet. Equal minimum and
    // maximum widths fix the width at 765; only the height can change. With a toolbar 50 high the
    // window opens at 50 + 4 + 509 = 563 and can be drawn from 370 to 32050.
    const int toolbar = ToolbarWerkzeuge->sizeHint().height();
    setMinimumSize(kBreite, toolbar + 320);
    setMaximumSize(kBreite, toolbar + 32000);
    resize(kBreite, toolbar + 4 + kSeitenhoehe);
}

VorgabenDatenSeite* VorgabenDaten::SeiteZeigen(qint64 seite) const
{
    // Gives null for an index outside the list, so callers have to check the result.
    return seite >= 0 && seite < zSeiten.size() ? zSeiten.at(seite) : nullptr;
}

void VorgabenDaten::ToolbarInit()
{
    // Page order; the additional-grade pane has no help.
    KnoepfeAnlegen({{"ToolItemText", "Texte", "Tooltext", "vorgaben-texte"},
                    {"ToolItemGlobal", "Global", "Tooltext", "vorgaben-texte"},
                    {"ToolItemZeugnis", "Zeugnis", "Tooltext", "vorgaben-texte"},
                    {"ToolItemWennDann", "Wenn..Dann", "ToolWennDann", "vorgaben-wenn"},
                    {"ToolItemAPO", "APO-Versionen", "ToolAPO", "vorgaben-apo"},
                    {"ToolItemKennung", "Kennung", "ToolKennung", "vorgaben-kennung"},
                    {"ToolItemZusatz", "Zusatznoten", "ToolNoten", nullptr}},
                   "TooltextSichern");
    // The indices follow the table above and the enum, not the order on the toolbar, where Zusatz
    // stands before APO. Moving a row of the table alone would tie a button to the wrong pane.
    zToolText = zPaneKnoepfe.at(Texte);
    zToolGlobal = zPaneKnoepfe.at(Global);
    zToolZeugnis = zPaneKnoepfe.at(Zeugnis);
    zToolWennDann = zPaneKnoepfe.at(WennDann);
    zToolAPO = zPaneKnoepfe.at(APO);
    zToolKennung = zPaneKnoepfe.at(Kennung);
    zToolZusatz = zPaneKnoepfe.at(Zusatz);
    // Fixed spaces around the student panes' buttons, a flexible one before
    // "Hilfe".
    ToolbarWerkzeuge->VorHilfeEinfuegen({zToolText, zToolGlobal, zToolZeugnis, zToolWennDann, zToolZusatz, Abstand(),
                                         zToolAPO, zToolKennung, Abstand(), zToolSpeichern,
                                         ToolbarWerkzeuge->Dehnung()});
}

void VorgabenDaten::ToolbarToggle(const QString& name)
{
    const qint64 bleibt = PaneVon(name);
    for (qint64 seite = 0; seite < zPaneKnoepfe.size(); ++seite) {
        if (seite != bleibt)
            zPaneKnoepfe.at(seite)->setChecked(false);
    }
}

void VorgabenDaten::GeaendertAPO()
{
    Geaendert();
    zAPOGeaendert = true;
}

void VorgabenDaten::NichtGeaendert()
{
    Vorgabenrahmen::NichtGeaendert();
    // Dropped together with the general mark, so a pane that merely calls this on saving leaves no
    // mark of a new rule file behind.
    zAPOGeaendert = false;
}

void VorgabenDaten::ToolbarWerkzeuge_Pressed(QAction* item)
{
    if (!item)
        return;
    const qint64 seite = PaneVon(item->objectName());
    // Three cases follow. A button that is now unchecked belonged to the pane on screen and is
    // checked again. Otherwise, going from Texte to Global, both buttons are checked for a moment:
    // a successful save turns the page, and the page handler releases the old button; a refused
    // save unchecks the new one, and the old one has stayed checked.
    if (seite >= 0) {
        // The click has flipped the toggle already.
        if (!item->isChecked())
            item->setChecked(true);
        else if (Speichern(true))
            PagePanelEinstellungen->setCurrentIndex(int(seite));
        else
            item->setChecked(false);
        return;
    }
    if (item == zToolSpeichern)
        Speichern(false);
    else if (item == ToolbarWerkzeuge->ToolItemHilfe)
        HilfeZeigen();
}

void VorgabenDaten::PagePanelEinstellungen_PanelChanged(qint64 seite)
{
    // A stack without pages reports -1, which must not be used as an index into the tables below.
    if (seite < 0 || seite >= zPaneKnoepfe.size())
        return;
    // Ends an open cell entry while aktpanel still names the pane being left.
    ManuelleEingabeAus();
    // Starts again from the document's rule file, so one that was chosen but not saved is dropped
    // when the pane is shown. This has to happen before Init().
    if (seite == APO)
        zAPODatei = KUVRADaten::APODaten;
    SpeicherbildSetzen(kSpeicherbilder[seite]);
    ToolbarToggle(zPaneKnoepfe.at(seite)->objectName());
    aktpanel = seite;
    // Comes last, so that the pane finds aktpanel and the rule file already set.
    zSeiten.at(seite)->Init();
}

bool VorgabenDaten::Speichern(bool fragen)
{
    // An unchanged pane may be left without any question, and so may the window if aktpanel names
    // no page.
    if (!zGeaendert)
        return true;
    VorgabenDatenSeite* seite = SeiteZeigen(aktpanel);
    return seite ? seite->Speichern(fragen) : true;
}

void VorgabenDaten::ZeigeAPOauswahl()
{
    // Setting the index the stack already has emits no signal, so the handler is called directly
    // to fill the pane anew.
    if (PagePanelEinstellungen->currentIndex() == APO)
        PagePanelEinstellungen_PanelChanged(APO);
    // The pane being left asks to be saved first, as at a click on a pane
    // button: one that refuses ("Abbrechen", a faulty field) stays on screen
    // with its edits.
    else if (Speichern(true))
        PagePanelEinstellungen->setCurrentIndex(APO);
}

void VorgabenDaten::MSchuelerGeaendert(qint64, qint64)
{
    // Other panes need nothing here, because their Init() runs when they are next shown.
    if (aktpanel == APO)
        SeiteAPO->UpdateAPOliste(false);
    else if (aktpanel == Kennung)
        SeiteKennung->Init();
}

void VorgabenDaten::MSchuelerImportiert(const Menge&)
{
    // The zeros are mere placeholders, as the handler ignores both of its arguments.
    MSchuelerGeaendert(0, 0);
}

bool VorgabenDaten::_EditCopySpezial_Action()
{
    const Listeninhalt* liste = SeiteAPO->Inhalt;
    QString text;
    // Each selected row gives columns 0 and 2 with a tab between them and a line break after them,
    // the last row included. Cells "A" and "B" become "A", tab, "B", line break.
    for (qint64 zeile : SeiteAPO->APOListe->AusgewaehlteZeilen())
        text += Einzeilig(liste->Zelle(zeile, 0)) + u'\t' + Einzeilig(liste->Zelle(zeile, 2)) + u'\n';
    QGuiApplication::clipboard()->setText(text);
    return true;
}

bool VorgabenDaten::_EditSelectAllSpezial_Action()
{
    SeiteAPO->APOListe->selectAll();
    return true;
}

void VorgabenDaten::MWDBausteineImportiert()
{
    // Refills the pane at once only if it is on screen; a hidden one is initialised when it is
    // turned to.
    if (PagePanelEinstellungen->currentIndex() == WennDann)
        SeiteWennDann->InitWennDann();
}

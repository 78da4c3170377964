#include "ui/exams/Klausurfenster.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "exams/Klausurblock.h"
#include "exams/Klausurkalender.h"
#include "exams/Klausurplanung.h"
#include "exams/Klausurplanungen.h"
#include "print/Drucker.h"
#include "rules/APODatei.h"
#include "rules/Fach.h"
#include "settings/ProgrammEinstellungen.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/EinfacherKnopf.h"
#include "ui/controls/ICSSpeichernDialog.h"
#include "ui/controls/StyledTextfeld.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Kantenanker.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/exams/Editierknopf.h"
#include "ui/exams/Klausurkursliste.h"
#include "ui/exams/Klausurtexte.h"
#include "ui/exams/Kursbaum.h"
#include "ui/exams/TerminExport.h"
#include "ui/controls/Rechtschreibpruefung.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

namespace
{
template <class W>
W* Platz(W* w, int x, int y, int breite, int hoehe, const char* name)
{
    w->setGeometry(x, y, breite, hoehe);
    w->setObjectName(QLatin1String(name));
    return w;
}

QLabel* Beschriftung(QWidget* eltern, const QString& text, bool fett = false)
{
    auto* l = new QLabel(text, eltern);
    QFont f = Entwurf::Schrift(QStringLiteral("Arial"), 12);
    f.setBold(fett);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

// Empties a menu whose entry may be the one being chosen right now: the
// entries go only when control is back in the event loop.
void Leeren(QMenu* menue)
{
    for (QAction* a : menue->actions()) {
        menue->removeAction(a);
        a->deleteLater();
    }
}

QLineEdit* Namensfeld(QWidget* eltern)
{
    auto* e = new QLineEdit(eltern);
    e->setReadOnly(true);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    e->setPalette(p);
    return e;
}
} // namespace

Klausurfenster::Klausurfenster()
    : Nachrichtenfenster(QStringLiteral("Klausurplanung"))
    , zSteuerung(this)
{
    setWindowTitle(QStringLiteral("Klausurplanung"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    ControlsErzeugen();
    MenueWahl = [this](const QStringList& eintraege, const QPoint& punkt) { return Waehlen(eintraege, punkt); };
    LBKursListe->MenueWahl = [this](const QStringList& eintraege, const QPoint& punkt) {
        return MenueWahl(eintraege, punkt);
    };
    ToolbarInit();
    ToolAnpassen();
    BedienungAnpassen();
    HalbjahreFuellen();
    zSteuerung.UpdateKlausurplanung();
    zDrucker = std::make_unique<Drucker>();
    // Nothing of the two lists can be copied.
    Menuebefehle::BindeMenueEreignis(this, [this] {
        if (LBKursListe->hasFocus() || LBKlausurkurse->hasFocus())
            Menuebefehle::Freigeben(QStringLiteral("EditCopy"), false);
    });

    setFixedWidth(kBreite);
    setMaximumHeight(32000);
    resize(kBreite, kHoehe);
    show();
    // The sizes of the design are those of the content area: the menu bar and
    // the toolbar come on top.
    if (layout())
        layout()->activate();
    const int rand = height() - centralWidget()->height();
    setMinimumHeight(kMinHoehe + rand);
    resize(kBreite, kHoehe + rand);
}

Klausurfenster::~Klausurfenster() = default;

void Klausurfenster::ControlsErzeugen()
{
    auto* inhalt = new QWidget(this);
    inhalt->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(inhalt);
    inhalt->resize(kBreite, kHoehe);
    zAnker = new Kantenanker(this);

    zKursbaum = new Kursbaummodell(zSteuerung, this);
    LBKursListe = Platz(new Kursbaumansicht(zSteuerung, inhalt), 20, 120, 200, 397, "LBKursListe");
    LBKursListe->setModel(zKursbaum);
    LBKursListe->setItemDelegate(new KursbaumDelegat(LBKursListe));
    LBKursListe->setToolTip(QStringLiteral(
        "Grün unterlegte Kurse können in den aktuellen Klausurblock geschoben werden. Gelb unterlegte Kurse "
        "enthalten Schülerinnen oder Schüler, die zum vorgegebenen Termin keine weitere Klausur schreiben können."));
    zAnker->Binden(LBKursListe, Kantenanker::Links | Kantenanker::Oben | Kantenanker::Unten);

    LBKlausurkurse = Platz(new Klausurkursliste(zSteuerung, inhalt), 230, 96, 315, 225, "LBKlausurkurse");
    zKlausurkurse = new Klausurkursmodell(zSteuerung, LBKlausurkurse);
    LBKlausurkurse->SetzeModell(zKlausurkurse);
    LBKlausurkurse->SetzeSpaltenbreiten(QStringLiteral("25,290,0,0,0"));
    LBKlausurkurse->SetzeUeberschriftZeigen(false);
    LBKlausurkurse->SetzeGitter(false, false);
    LBKlausurkurse->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    LBKlausurkurse->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LBKlausurkurse->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    LBStundenplan = Platz(new Listenfeld(inhalt), 558, 96, 510, 225, "LBStundenplan");
    {
        QList<ListenSpalte> spalten(13);
        for (int i = 0; i < 13; ++i) {
            spalten[i].Ausrichtung = Qt::AlignCenter;
            spalten[i].Versteckt = i > 0 && i % 2 == 0;
        }
        zStundenplan = new Listeninhalt(spalten, LBStundenplan);
        LBStundenplan->SetzeModell(zStundenplan);
        LBStundenplan->SetzeSpaltenbreiten(QStringLiteral("30,80,0,80,0,80,0,80,0,80,0,80,0"));
    }
    LBStundenplan->SetzeZeichner(this);
    LBStundenplan->SetzeUeberschriftZeigen(false);
    LBStundenplan->SetzeGitter(true, true);
    LBStundenplan->SetzeZeilenhoehe(16);
    LBStundenplan->SetzeAuswahl(Listenfeld::Auswahl::Keine);
    LBStundenplan->setFont(Entwurf::KleineSystemschrift());
    LBStundenplan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LBStundenplan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LBStundenplan->setToolTip(
        QStringLiteral("Durch einen Mausklick auf die gewünschte Stelle im Stundenplan legen Sie fest, wann die "
                       "Klausur geschrieben werden soll. \nWählen Sie zuvor die passende Kalenderwoche!\nDurch "
                       "Mausklick können Sie die gesetzten Stunden auch wieder löschen.  "));

    LabelKurse = Platz(Beschriftung(inhalt, QStringLiteral("Kurse")), 24, 43, 100, 20, "LabelKurse");
    LabelKlausurblock =
        Platz(Beschriftung(inhalt, QStringLiteral("Klausurblock")), 237, 43, 100, 20, "LabelKlausurblock");
    LabelPlanung = Platz(Beschriftung(inhalt, QStringLiteral("Übersicht über die gesamte Klausurplanung"), true), 238,
                         327, 404, 24, "LabelPlanung");
    BevelFach = Platz(new QToolButton(inhalt), 20, 63, 200, 25, "BevelFach");
    BevelFach->setText(QStringLiteral("alle Fächer"));
    BevelFach->setToolTip(
        QStringLiteral("Wenn Sie die Klausuren nach Fächern planen wollen, können Sie hier die Fächer auswählen."));
    BevelFach->setPopupMode(QToolButton::InstantPopup);
    BevelFach->setMenu(new QMenu(BevelFach));
    Separator1 = Platz(new QFrame(inhalt), 0, 40, kBreite, 2, "Separator1");
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    zAnker->Binden(Separator1, Kantenanker::Links | Kantenanker::Rechts | Kantenanker::Oben);
    LabelTermin = Platz(Beschriftung(inhalt, QStringLiteral("Klausurtermin")), 564, 76, 100, 20, "LabelTermin");
    LabelWoche = Platz(Beschriftung(inhalt, QStringLiteral("Kalenderwoche")), 729, 63, 194, 20, "LabelWoche");
    LabelWoche->setAlignment(Qt::AlignCenter);

    TabPanelText = Platz(new QTabWidget(inhalt), 900, 352, 168, 191, "TabPanelText");
    auto* seite1 = new QWidget();
    auto* seite2 = new QWidget();
    TabPanelText->addTab(seite1, QStringLiteral("Übersicht"));
    TabPanelText->addTab(seite2, QStringLiteral("Kurse"));
    // The pages' controls stand at window positions less the panel's page origin.
    const auto aufSeite = [this](auto* w, int x, int y, int breite, int hoehe, const char* name) {
        const QPoint ursprung = QPoint(900, 352) + QPoint(4, TabPanelText->tabBar()->sizeHint().height() + 4);
        return Platz(w, x - ursprung.x(), y - ursprung.y(), breite, hoehe, name);
    };
    RadioKlausurplanung =
        aufSeite(new QRadioButton(QStringLiteral("Klausurplanung"), seite1), 910, 425, 135, 20, "RadioKlausurplanung");
    RadioKlausurblock =
        aufSeite(new QRadioButton(QStringLiteral("Klausurblock"), seite1), 910, 400, 135, 20, "RadioKlausurblock");
    RadioKlausurblock->setChecked(true);
    CheckKurse = aufSeite(new QCheckBox(QStringLiteral("betroffene Kurse"), seite1), 926, 463, 130, 27, "CheckKurse");
    CheckProblem = aufSeite(new QCheckBox(QStringLiteral("Problemschüler"), seite1), 926, 489, 130, 27, "CheckProblem");
    CheckProblem->hide();
    RadioPlanungBetroffen = aufSeite(new QRadioButton(QStringLiteral("Klausurplanung"), seite2), 910, 425, 135, 20,
                                     "RadioPlanungBetroffen");
    RadioBlockBetroffen =
        aufSeite(new QRadioButton(QStringLiteral("Klausurblock"), seite2), 910, 400, 135, 20, "RadioBlockBetroffen");
    RadioBlockBetroffen->setChecked(true);

    EditKlausurblock = Platz(Namensfeld(inhalt), 230, 63, 274, 25, "EditKlausurblock");
    Rechtschreibpruefung::Einrichten(EditKlausurblock);
    CheckNichtVerplant = Platz(new QCheckBox(QStringLiteral("nur nicht verplante Kurse"), inhalt), 20, 523, 198, 20,
                               "CheckNichtVerplant");
    CheckNichtVerplant->setChecked(true);
    zAnker->Binden(CheckNichtVerplant, Kantenanker::Links | Kantenanker::Unten);
    TextBox = Platz(new StyledTextfeld(inhalt), 232, 352, 660, 193, "TextBox");
    TextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TextBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextBox->setTabChangesFocus(true);
    zAnker->Binden(TextBox, Kantenanker::Links | Kantenanker::Oben | Kantenanker::Unten);
    EditPlanung = Platz(new Editierknopf(inhalt), 513, 3, 32, 32, "EditPlanung");
    EditBlock = Platz(new Editierknopf(inhalt), 513, 58, 32, 32, "EditBlock");
    popAktuellesSemester = Platz(new QComboBox(inhalt), 393, 14, 104, 20, "popAktuellesSemester");
    popAktuellesSemester->hide();
    EditKlausurPlanung = Platz(Namensfeld(inhalt), 20, 10, 366, 27, "EditKlausurPlanung");
    // The document keeps a limited number of bytes of the names.
    Bytegrenze::Setzen(*EditKlausurblock, Klausurblock::MaxBytesBezeichnung());
    Bytegrenze::Setzen(*EditKlausurPlanung, Klausurplanung::MaxBytesBezeichnung());
    ButZurueck = Platz(new EinfacherKnopf(inhalt), 960, 53, 32, 32, "ButZurueck");
    ButHeute = Platz(new EinfacherKnopf(inhalt), 998, 53, 32, 32, "ButHeute");
    ButVor = Platz(new EinfacherKnopf(inhalt), 1036, 53, 32, 32, "ButVor");
    ButZurueck->SetzeTyp(3);
    ButHeute->SetzeTyp(4);
    ButVor->SetzeTyp(5);
    CheckNachschreiber =
        Platz(new QCheckBox(QStringLiteral("Nachschreibtermin"), inhalt), 20, 96, 198, 20, "CheckNachschreiber");
    CheckNachschreiber->setChecked(true);

    // The focus follows the order of creation.
    const QList<QWidget*> reihe = {LBKursListe,          LBKlausurkurse,     LBStundenplan,      BevelFach,
                                   TabPanelText,         EditKlausurblock,   CheckNichtVerplant, TextBox,
                                   popAktuellesSemester, EditKlausurPlanung, CheckNachschreiber};
    for (qsizetype i = 1; i < reihe.size(); ++i)
        setTabOrder(reihe[i - 1], reihe[i]);

    // Wiring.
    connect(CheckNichtVerplant, &QCheckBox::toggled, this, [this](bool an) {
        zSteuerung.NurNichtVerplant = an;
        zSteuerung.UpdateKurslisteNeu();
    });
    connect(CheckNachschreiber, &QCheckBox::toggled, this, [this] { zSteuerung.UpdateKurslisteNeu(); });
    connect(ButZurueck, &EinfacherKnopf::Aktion, this, [this] { zSteuerung.WocheZurueck(); });
    connect(ButVor, &EinfacherKnopf::Aktion, this, [this] { zSteuerung.WocheVor(); });
    connect(ButHeute, &EinfacherKnopf::Aktion, this, [this] { zSteuerung.Heute(); });
    connect(EditPlanung, &Editierknopf::Aktion, this, &Klausurfenster::EditPlanung_Aktion);
    connect(EditBlock, &Editierknopf::Aktion, this, &Klausurfenster::EditBlock_Aktion);
    connect(TabPanelText, &QTabWidget::currentChanged, this, [this] { UpdateText(); });
    connect(RadioKlausurplanung, &QRadioButton::toggled, this, [this](bool an) {
        if (!an)
            return;
        CheckProblem->show();
        TextKlausurplanung();
    });
    connect(RadioKlausurblock, &QRadioButton::toggled, this, [this](bool an) {
        if (!an)
            return;
        CheckProblem->hide();
        TextKlausurblock();
    });
    for (QCheckBox* b : {CheckKurse, CheckProblem})
        connect(b, &QCheckBox::toggled, this, [this] { TextUebersicht(); });
    connect(RadioPlanungBetroffen, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            TextKlausurplanungListen();
    });
    connect(RadioBlockBetroffen, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            TextKlausurblockListen();
    });
}

void Klausurfenster::ToolbarInit()
{
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
    zToolPlanungen =
        ToolbarWerkzeuge->Knopf("ToolItemPlanungen", QStringLiteral("Planungen"), "ToolKlausurplan.png", false);
    zToolPlanungenNeu =
        ToolbarWerkzeuge->Knopf("ToolItemPlanungNeu", QStringLiteral("Neu"), "ToolKlausurplanNeu.png", false);
    zToolPlanungenLoeschen = ToolbarWerkzeuge->Knopf("ToolItemPlanungLoeschen", QStringLiteral("Löschen"),
                                                     "ToolKlausurplanLoeschen.png", false);
    zToolPlanungenDuplizieren = ToolbarWerkzeuge->Knopf("ToolItemPlanungDuplizieren", QStringLiteral("Duplizieren"),
                                                        "ToolKlausurplanDuplizieren.png", false);
    zToolBloecke = ToolbarWerkzeuge->Knopf("ToolItemBloecke", QStringLiteral("Blöcke"), "ToolKlausurBlock.png", false);
    zToolNeuerBlock =
        ToolbarWerkzeuge->Knopf("ToolItemNeuerBlock", QStringLiteral("Neuer Block"), "ToolKlausurBlockNeu.png", false);
    zToolBlockLoeschen = ToolbarWerkzeuge->Knopf("ToolItemBlockLoeschen", QStringLiteral("Block löschen"),
                                                 "ToolKlausurBlockLoeschen.png", false);
    zToolDrucken = ToolbarWerkzeuge->Knopf("ToolItemDrucken", QStringLiteral("Drucken"), "ToolDrucken.png", false);
    zToolDetails = ToolbarWerkzeuge->Knopf("ToolItemDetails", QStringLiteral("Detailplanung"),
                                           "ToolKlausurplanAendern.png", false);
    zToolExport =
        ToolbarWerkzeuge->Knopf("ToolItemExport", QStringLiteral("KalenderExport"), "ToolKlausurenExport.png", false);
    for (QAction* menue : {zToolPlanungen, zToolBloecke}) {
        auto* m = new QMenu(this);
        menue->setMenu(m);
        connect(m, &QMenu::triggered, this, [this, menue, m](QAction* eintrag) {
            ToolbarWerkzeuge_MenuItemSelected(menue, m->actions().indexOf(eintrag));
        });
    }
    ToolbarWerkzeuge->VorHilfeEinfuegen({zToolPlanungen, zToolPlanungenNeu, zToolPlanungenLoeschen,
                                         zToolPlanungenDuplizieren, ToolbarWerkzeuge->Trennstrich(), zToolBloecke,
                                         zToolNeuerBlock, zToolBlockLoeschen, ToolbarWerkzeuge->Trennstrich(),
                                         zToolDrucken, zToolDetails, zToolExport, ToolbarWerkzeuge->Dehnung()});
    for (QAction* menue : {zToolPlanungen, zToolBloecke})
        if (auto* b = qobject_cast<QToolButton*>(ToolbarWerkzeuge->widgetForAction(menue)))
            b->setPopupMode(QToolButton::InstantPopup);
    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &Klausurfenster::ToolbarWerkzeuge_Pressed);
}

void Klausurfenster::HalbjahreFuellen()
{
    popAktuellesSemester->clear();
    const auto& apo = KUVRADaten::APODaten;
    if (!apo)
        return;
    for (qint64 i = 1; i <= apo->HalbjahrMax(); ++i)
        popAktuellesSemester->addItem(apo->HalbjahrKuerzel(i));
    popAktuellesSemester->setCurrentIndex(int(KUVRADaten::AktuellesHalbjahr() - 1));
}

QString Klausurfenster::Waehlen(const QStringList& eintraege, const QPoint& punkt)
{
    if (eintraege.isEmpty())
        return {};
    QMenu menue(this);
    for (const QString& e : eintraege)
        menue.addAction(e);
    const QAction* wahl = menue.exec(punkt);
    return wahl ? wahl->text() : QString();
}

// --- Toolbar ---

void Klausurfenster::ToolAnpassen()
{
    const bool frei = !zSteuerung.Z.zBezeichnungAendern;
    const bool plan = frei && zSteuerung.Z.zAktuelleKlausurplanung;
    zToolPlanungen->setEnabled(frei);
    zToolPlanungenNeu->setEnabled(frei);
    for (QAction* a : {zToolPlanungenLoeschen, zToolPlanungenDuplizieren, zToolBloecke, zToolNeuerBlock,
                       zToolBlockLoeschen, zToolDrucken, zToolDetails, zToolExport})
        a->setEnabled(plan);
    PlanMenueNeu();
    BlockMenueNeu();
}

void Klausurfenster::BedienungAnpassen()
{
    const bool an = KUVRADaten::alleKlausurplanungen && KUVRADaten::alleKlausurplanungen->Aktuell >= 0;
    EditPlanung->setEnabled(an);
    EditBlock->setEnabled(an);
}

void Klausurfenster::WerkzeugeAnpassen()
{
    ToolAnpassen();
    BedienungAnpassen();
}

void Klausurfenster::AnzeigenEnablen(bool an)
{
    for (QWidget* w : std::initializer_list<QWidget*> {BevelFach, ButHeute, ButVor, ButZurueck, LBKlausurkurse,
                                                       LBKursListe, LBStundenplan, TextBox, TabPanelText, LabelKurse,
                                                       LabelKlausurblock, LabelPlanung, LabelTermin, LabelWoche})
        w->setEnabled(an);
    BlockMenueNeu();
}

void Klausurfenster::PlanMenueNeu()
{
    QMenu* m = zToolPlanungen->menu();
    Leeren(m);
    const auto& alle = *KUVRADaten::alleKlausurplanungen;
    if (alle.MaxPlanung() < 0) {
        EditKlausurPlanung->setText(QStringLiteral("keine Klausurplanungen vorhanden"));
        return;
    }
    for (qint64 i = 0; i <= alle.MaxPlanung(); ++i) {
        QAction* a = m->addAction(alle.Zeigen(i)->VollstaendigeBezeichnung());
        a->setCheckable(true);
        a->setChecked(i == alle.Aktuell);
    }
    if (zSteuerung.Z.zAktuelleKlausurplanung)
        EditKlausurPlanung->setText(zSteuerung.Z.zAktuelleKlausurplanung->VollstaendigeBezeichnung());
}

void Klausurfenster::BlockMenueNeu()
{
    QMenu* m = zToolBloecke->menu();
    Leeren(m);
    const KlausurplanungPtr& plan = zSteuerung.Z.zAktuelleKlausurplanung;
    if (!plan)
        return;
    for (qint64 i = 0; i <= plan->MaxKlausurblock(); ++i) {
        QAction* a = m->addAction(plan->ZeigeKlausurBlock(i)->Bezeichnung);
        a->setCheckable(true);
        a->setChecked(i == plan->Aktuell);
    }
    if (zSteuerung.Z.zAktuellerKlausurblock)
        EditKlausurblock->setText(zSteuerung.Z.zAktuellerKlausurblock->Bezeichnung);
}

void Klausurfenster::ToolbarWerkzeuge_Pressed(QAction* item)
{
    const QString name = item ? item->objectName() : QString();
    if (name == QLatin1String("ToolItemPlanungNeu")) {
        zSteuerung.NeuePlanung();
        BezeichnungAendern(true, true);
    } else if (name == QLatin1String("ToolItemPlanungLoeschen")) {
        zSteuerung.PlanungLoeschen();
    } else if (name == QLatin1String("ToolItemPlanungDuplizieren")) {
        zSteuerung.PlanungDuplizieren();
        BezeichnungAendern(false, true);
    } else if (name == QLatin1String("ToolItemNeuerBlock")) {
        zSteuerung.NeuerKlausurblock();
        BlockBezeichnungAendern(true);
    } else if (name == QLatin1String("ToolItemBlockLoeschen")) {
        zSteuerung.BlockLoeschen();
    } else if (name == QLatin1String("ToolItemExport")) {
        // The times are tested before the file is asked for.
        if (!zSteuerung.EingabeVollstaendig())
            Dialoge::Meldung(QStringLiteral("Die Zeitangaben fehlen oder sind fehlerhaft.\nMöglicherweise fehlen diese "
                                            "Zeitangaben bereits in den Programmeinstellungen."));
        else
            ICSExport();
    } else if (name == QLatin1String("ToolItemDrucken")) {
        Drucken();
    } else if (name == QLatin1String("ToolItemDetails")) {
        Detailplanung();
    } else if (name == QLatin1String("ToolItemHilfe")) {
        Hilfsmittel::ZeigeHilfe(QStringLiteral("klausuren"));
    }
}

void Klausurfenster::ToolbarWerkzeuge_MenuItemSelected(QAction* item, qint64 position)
{
    if (item == zToolPlanungen) {
        zSteuerung.PlanungWaehlen(position);
    } else if (item == zToolBloecke) {
        zSteuerung.BlockWaehlen(position);
        if (zSteuerung.Z.zAktuellerKlausurblock)
            EditKlausurblock->setText(zSteuerung.Z.zAktuellerKlausurblock->BezeichnungMitDatum());
    }
}

// --- Names ---

void Klausurfenster::BezeichnungAendern(bool halbjahrZeigen, bool editModus)
{
    const KlausurplanungPtr& plan = zSteuerung.Z.zAktuelleKlausurplanung;
    if (!plan)
        return;
    EditBlock->setEnabled(false);
    AnzeigenEnablen(false);
    zSteuerung.Z.zBezeichnungAendern = true;
    ToolAnpassen();
    popAktuellesSemester->setVisible(halbjahrZeigen);
    popAktuellesSemester->setCurrentIndex(int(plan->Semester - 1));
    EditKlausurPlanung->setText(plan->Bezeichnung);
    EditKlausurPlanung->selectAll();
    EditKlausurPlanung->setFocus();
    EditKlausurPlanung->setReadOnly(false);
    EditPlanung->setEnabled(true);
    EditPlanung->Edit(editModus);
}

void Klausurfenster::EditPlanung_Aktion(bool editModus)
{
    if (!editModus) {
        BezeichnungAendern(false, false);
        return;
    }
    const qint64 halbjahr = popAktuellesSemester->currentIndex() >= 0
        ? popAktuellesSemester->currentIndex() + 1
        : (zSteuerung.Z.zAktuelleKlausurplanung ? zSteuerung.Z.zAktuelleKlausurplanung->Semester : 0);
    if (!zSteuerung.PlanungBenennen(EditKlausurPlanung->text(), halbjahr))
        return;
    ToolAnpassen();
    EditKlausurPlanung->setText(zSteuerung.Z.zAktuelleKlausurplanung->VollstaendigeBezeichnung());
    EditKlausurPlanung->setReadOnly(true);
    popAktuellesSemester->hide();
    EditBlock->setEnabled(true);
    AnzeigenEnablen(true);
}

void Klausurfenster::BlockBezeichnungAendern(bool editModus)
{
    if (!zSteuerung.Z.zAktuellerKlausurblock)
        return;
    EditPlanung->setEnabled(false);
    EditKlausurblock->setText(zSteuerung.Z.zAktuellerKlausurblock->Bezeichnung);
    EditKlausurblock->setReadOnly(false);
    EditKlausurblock->setFocus();
    EditBlock->Edit(editModus);
    zSteuerung.Z.zBezeichnungAendern = true;
    ToolAnpassen();
    AnzeigenEnablen(false);
}

void Klausurfenster::EditBlock_Aktion(bool editModus)
{
    if (!editModus) {
        BlockBezeichnungAendern(false);
        return;
    }
    const QString name = zSteuerung.BlockBenennen(EditKlausurblock->text());
    EditKlausurblock->setText(name);
    EditKlausurblock->setReadOnly(true);
    EditPlanung->setEnabled(true);
    AnzeigenEnablen(true);
    ToolAnpassen();
}

void Klausurfenster::BevelFach_MenuSelected(const QString& text)
{
    BevelFach->setText(text);
    zSteuerung.Z.zFach = text == QStringLiteral("alle Fächer") ? QString() : text.section(QStringLiteral(" - "), 0, 0);
    zSteuerung.UpdateKurslisteNeu();
}

void Klausurfenster::BevelFachNeu()
{
    const KlausurplanungPtr& plan = zSteuerung.Z.zAktuelleKlausurplanung;
    if (!plan)
        return;
    QMenu* m = BevelFach->menu();
    Leeren(m);
    QAction* alle = m->addAction(QStringLiteral("alle Fächer"));
    alle->setCheckable(true);
    alle->setChecked(true);
    m->addSeparator();
    if (const auto& apo = KUVRADaten::APODaten) {
        const MengePtr erlaubt = apo->ErlaubteFaecherImHalbjahr(plan->Semester);
        for (qint64 i = 0; i <= apo->FaecherMax(); ++i) {
            const auto fach = apo->FachZeigen(i);
            if (fach && erlaubt && erlaubt->Enthalten(fach->Kuerzel))
                m->addAction(fach->Kuerzel + QStringLiteral(" - ") + fach->Bezeichnung);
        }
    }
    for (QAction* a : m->actions())
        if (!a->isSeparator())
            connect(a, &QAction::triggered, this, [this, a] { BevelFach_MenuSelected(a->text()); });
}

// --- Lists ---

void Klausurfenster::KurslisteAbbau()
{
    zKursbaum->Abbau();
}

void Klausurfenster::KurslisteNeu()
{
    zKursbaum->Neuaufbau();
    LBKursListe->AllesAufklappen();
}

void Klausurfenster::KurslisteVorhanden()
{
    zKursbaum->ZustaendeGeaendert();
}

void Klausurfenster::KlausurkurseNeu()
{
    zKlausurkurse->Fuellen();
}

void Klausurfenster::StundenplanNeu()
{
    const auto& raster = zSteuerung.Stundenplan();
    zStundenplan->Neuaufbau([&] {
        zStundenplan->AllesLoeschen();
        for (const auto& zeile : raster)
            zStundenplan->NeueZeile(QStringList(zeile.begin(), zeile.end()));
    });
    LabelWoche->setText(zSteuerung.WochenText());
}

void Klausurfenster::TextNeu()
{
    UpdateText();
}

void Klausurfenster::UpdateText()
{
    if (TabPanelText->currentIndex() == 0)
        TextUebersicht();
    else
        TextKurslisten();
}

void Klausurfenster::TextUebersicht()
{
    if (RadioKlausurplanung->isChecked())
        TextKlausurplanung();
    else
        TextKlausurblock();
}

void Klausurfenster::TextKurslisten()
{
    if (RadioPlanungBetroffen->isChecked())
        TextKlausurplanungListen();
    else
        TextKlausurblockListen();
}

void Klausurfenster::TextKlausurplanung()
{
    TextZeigen(QStringLiteral("Übersicht über die gesamte Klausurplanung"),
               Klausurtexte(zSteuerung.Z).TextKlausurplanung(CheckKurse->isChecked(), CheckProblem->isChecked()));
}

void Klausurfenster::TextKlausurblock()
{
    // The hidden "Problemschüler" keeps the value last given in the plan view.
    TextZeigen(QStringLiteral("Übersicht über den aktuellen Klausurblock"),
               Klausurtexte(zSteuerung.Z).TextKlausurblock(CheckKurse->isChecked(), CheckProblem->isChecked()));
}

void Klausurfenster::TextKlausurplanungListen()
{
    TextZeigen(QStringLiteral("Durch die Klausurplanung betroffene Kurse"),
               Klausurtexte(zSteuerung.Z).TextKlausurplanungListen());
}

void Klausurfenster::TextKlausurblockListen()
{
    TextZeigen(QStringLiteral("Durch den aktuellen Klausurblock betroffene Kurse"),
               Klausurtexte(zSteuerung.Z).TextKlausurblockListen());
}

void Klausurfenster::TextZeigen(const QString& titel, const TextMitStil& text)
{
    LabelPlanung->setText(titel);
    TextBox->Leeren();
    for (qint64 i = 0; i <= text.MaxRun(); ++i) {
        const Stilrun& r = text.ZeigeRun(i);
        TextBox->TextAnfuegen(r.Text, r.Schrift, r.Groesse, r.Fett, r.Kursiv, r.Unterstrichen, r.Farbe);
    }
    TextBox->verticalScrollBar()->setValue(0);
}

void Klausurfenster::ICSExport()
{
    const KlausurplanungPtr plan = zSteuerung.Z.zAktuelleKlausurplanung;
    if (!plan)
        return;
    // The stamp is the moment the export was started.
    const QDateTime jetzt = QDateTime::currentDateTimeUtc();
    const std::optional<QString> pfad = ICSSpeichernDialog(this).ShowModal();
    if (!pfad)
        return;
    QString fehler;
    const QString dokument = KUVRADaten::aktuelleDatei ? KUVRADaten::aktuelleDatei->Name() : QString();
    if (!Klausurkalender::Schreiben(*pfad, *plan, jetzt, dokument, fehler))
        Dialoge::Meldung(fehler);
}

void Klausurfenster::Detailplanung()
{
    if (const KlausurplanungPtr plan = zSteuerung.Z.zAktuelleKlausurplanung) {
        TerminExport details(this);
        details.ZeigeKlausurPlanung(plan);
    }
}

void Klausurfenster::Drucken()
{
    // Without a plan there is nothing to print, and no dialog is shown.
    if (!zSteuerung.Z.zAktuelleKlausurplanung)
        return;
    if (!zDrucker->DruckerEingestellt() || !zDrucker->DruckGraphikErmittelt())
        return;
    const Klausurtexte texte(zSteuerung.Z);
    const bool kurse = CheckKurse->isChecked();
    const bool problem = CheckProblem->isChecked();
    if (TabPanelText->currentIndex() == 0) {
        if (RadioKlausurplanung->isChecked())
            texte.DruckKlausurplanung(*zDrucker, kurse, problem);
        else
            texte.DruckKlausurblock(*zDrucker, kurse, problem);
    } else if (RadioPlanungBetroffen->isChecked()) {
        texte.DruckKlausurplanungListen(*zDrucker);
    } else {
        texte.DruckKlausurblockListen(*zDrucker);
    }
    zDrucker->Drucken();
}

bool Klausurfenster::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State)
{
    if (zeile >= zStundenplan->Zeilenzahl())
        return true;
    if (spalte == 0) {
        g.fillRect(rechteck, QColor(255, 255, 0));
        return true;
    }
    const auto& e = KUVRADaten::EinstellungProgramm;
    const qint64 erste = e ? e->PlanErsteStunde : 0;
    const qint64 letzte = e ? e->PlanLetzteStunde : 12;
    const qint64 letzterTag = e && !e->PlanBisFreitag ? 11 : 9;
    if (zeile >= 1 && (zeile < erste + 1 || zeile > letzte + 1 || spalte > letzterTag))
        g.fillRect(rechteck, QColor(239, 239, 239));
    const QString marke = zStundenplan->Zelle(zeile, spalte + 1);
    if (marke.contains(QLatin1Char('U')))
        g.fillRect(rechteck, QColor(170, 255, 170));
    if (marke.contains(QLatin1Char('X')))
        g.fillRect(rechteck, QColor(0, 127, 0));
    if (marke.contains(QLatin1Char('-')))
        g.fillRect(rechteck, QColor(255, 0, 0));
    const int b = rechteck.width();
    const int h = rechteck.height();
    g.save();
    g.translate(rechteck.topLeft());
    g.setPen(QPen(QColor(255, 0, 0), 3));
    const auto seiten = [&] {
        g.drawLine(0, 0, 0, h - 3);
        g.drawLine(b - 3, 0, b - 3, h - 3);
    };
    if (marke.contains(QLatin1String("K0"))) {
        g.drawLine(0, 0, b, 0);
        seiten();
    }
    if (marke.contains(QLatin1String("K1")))
        seiten();
    if (marke.contains(QLatin1String("K2"))) {
        g.drawLine(0, h - 3, b - 3, h - 3);
        seiten();
    }
    g.restore();
    if (zeile == 0 && !marke.isEmpty())
        g.fillRect(rechteck, QColor(255, 0, 0));
    return true;
}

bool Klausurfenster::CellPressed(qint64 zeile, qint64 spalte, const QPoint&)
{
    const QStringList namen = zSteuerung.RasterGedrueckt(zeile, spalte);
    if (!namen.isEmpty()) {
        const QString wahl = MenueWahl(namen, QCursor::pos());
        if (!wahl.isNull())
            zSteuerung.RasterBlockWaehlen(spalte, wahl);
    }
    return true;
}

// --- Messages ---

void Klausurfenster::MSchuelerGeaendert(qint64, qint64)
{
    zSteuerung.UpdateKurslisteNeu();
    zSteuerung.UpdateKlausurkurse();
    UpdateText();
}

void Klausurfenster::MSchuelerLoeschen(const Menge&)
{
    zSteuerung.UpdateKurslisteVorhanden();
    zSteuerung.UpdateKlausurkurse();
    UpdateText();
}

void Klausurfenster::MErlaubteFaecherGeaendert(const Menge& halbjahre)
{
    const KlausurplanungPtr& plan = zSteuerung.Z.zAktuelleKlausurplanung;
    if (plan && halbjahre.Enthalten(plan->Semester))
        zSteuerung.UpdateKlausurplanung();
}

void Klausurfenster::MListeSchuelerMengeGeaendert(const Menge&, qint64, qint64, qint64)
{
    zSteuerung.UpdateKurslisteNeu();
    zSteuerung.UpdateKlausurkurse();
    UpdateText();
}

void Klausurfenster::MSchuelerAPOGeaendert(const Menge&)
{
    zSteuerung.UpdateKurslisteNeu();
    zSteuerung.UpdateKlausurkurse();
    zSteuerung.UpdateStundenplan();
    UpdateText();
}

void Klausurfenster::MNeueHalbjahrBezeichnung()
{
    HalbjahreFuellen();
    popAktuellesSemester->setCurrentIndex(-1);
    PlanMenueNeu();
    if (zSteuerung.Z.zAktuelleKlausurplanung)
        EditKlausurPlanung->setText(zSteuerung.Z.zAktuelleKlausurplanung->VollstaendigeBezeichnung());
    UpdateText();
}

void Klausurfenster::MAPODateiGeaendert()
{
    zSteuerung.UpdateKlausurplanung(false);
}

void Klausurfenster::MErlaubteKurseGeloescht(const Menge&)
{
    if (zSteuerung.Z.zAktuelleKlausurplanung)
        zSteuerung.UpdateKlausurplanung();
}

// The affected courses of the text panel follow the timetable too.
void Klausurfenster::MPlanAnders()
{
    zSteuerung.UpdateStundenplan();
    UpdateText();
}

void Klausurfenster::MPlanImport()
{
    zSteuerung.UpdateStundenplan();
    UpdateText();
}

void Klausurfenster::MPlanVersionenAnders(qint64 halbjahr)
{
    const KlausurplanungPtr& plan = zSteuerung.Z.zAktuelleKlausurplanung;
    if (plan && plan->Semester == halbjahr) {
        zSteuerung.UpdateStundenplan();
        UpdateText();
    }
}

void Klausurfenster::MSchuelerImportiert(const Menge&)
{
    zSteuerung.UpdateKurslisteNeu();
    zSteuerung.UpdateKlausurkurse();
    UpdateText();
}

#include "ui/settings/StundenplanSeite.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "core/Dialoge.h"
#include "core/HilfsmittelDatum.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "settings/ProgrammEinstellungen.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/settings/VorgabenProgramm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>

#include <optional>

using namespace Entwurf;

namespace
{
QWidget* Wochengruppe(QWidget* eltern, QButtonGroup*& gruppe)
{
    auto* feld = new QWidget(eltern);
    gruppe = new QButtonGroup(feld);
    const QString texte[] = {QStringLiteral("gerade Kalenderwoche"), QStringLiteral("ungerade Kalenderwoche")};
    for (int i = 0; i < 2; ++i) {
        auto* knopf = new QRadioButton(texte[i], feld);
        knopf->setGeometry(0, i * 22, 229, 22);
        gruppe->addButton(knopf, i);
    }
    return feld;
}
} // namespace

StundenplanSeite::StundenplanSeite(VorgabenProgramm& fenster, QWidget* parent)
    : VorgabenSeite(fenster, parent)
{
    UeberschriftPlan = Platz(Beschriftung(this, QStringLiteral("Vorgaben zum Stundenplan"), Systemschrift(true)),
                             "UeberschriftPlan", {35, 20, 300, 20});
    UeberschriftTage =
        Platz(Beschriftung(this, QStringLiteral("Tage"), Systemschrift(true)), "UeberschriftTage", {36, 54, 60, 20});
    RadioTage << Platz(new QRadioButton(QStringLiteral("MONTAG - FREITAG"), this), "RadioTage0", {108, 52, 200, 22});
    UeberschriftZeiten = Platz(Beschriftung(this, QStringLiteral("Zeiten"), Systemschrift(true)), "UeberschriftZeiten",
                               {471, 54, 60, 20});
    RadioTage << Platz(new QRadioButton(QStringLiteral("MONTAG - SAMSTAG"), this), "RadioTage1", {108, 76, 200, 22});
    RadioTage.at(0)->setChecked(true);

    ListBoxPlanZeiten = Platz(new Listenfeld(this), "ListBoxPlanZeiten", {471, 80, 236, 286});
    ListBoxPlanZeiten->SetzeUeberschriftZeigen(true);
    ListBoxPlanZeiten->SetzeGitter(true, true);
    ListBoxPlanZeiten->SetzeZeilenhoehe(20);
    ListBoxPlanZeiten->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    ListBoxPlanZeiten->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxPlanZeiten->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
    PlanZeiten = new Listeninhalt({{QStringLiteral(" "), false, Qt::AlignCenter, ListenSpalte::Art::Ankreuzfeld},
                                   {QStringLiteral("Stunde"), false, Qt::AlignCenter, ListenSpalte::Art::Text},
                                   {QStringLiteral("von"), false, rechts, ListenSpalte::Art::Bearbeitbar},
                                   {QStringLiteral("bis"), false, rechts, ListenSpalte::Art::Bearbeitbar}},
                                  ListBoxPlanZeiten);
    ListBoxPlanZeiten->SetzeModell(PlanZeiten);
    ListBoxPlanZeiten->SetzeSpaltenbreiten(QStringLiteral("30,50,70,70"));
    ListBoxPlanZeiten->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int r = 0; r <= 12; ++r)
        PlanZeiten->NeueZeile({QString(), QString::number(r) + QLatin1Char('.'), QString(), QString()});
    zHaken.Gedrueckt = [this](qint64 zeile, qint64 spalte) { return ListBoxPlanZeiten_CellPressed(zeile, spalte); };
    zHaken.Taste = [this](qint64 zeile, qint64 spalte, const QKeyEvent& taste) {
        return ListBoxPlanZeiten_CellKeyDown(zeile, spalte, taste.key());
    };
    ListBoxPlanZeiten->SetzeZeichner(&zHaken);
    ListBoxPlanZeiten->viewport()->installEventFilter(this);
    // The editor of a time cell, so that a check sees the text being typed.
    zHaken.Geoeffnet = [this](qint64 zeile, qint64 spalte, QLineEdit& editor) {
        zEditor = &editor;
        zEditorZeile = zeile;
        zEditorSpalte = spalte;
    };

    UeberschriftVersionen = Platz(Beschriftung(this, QStringLiteral("Planversionen"), Systemschrift(true)),
                                  "UeberschriftVersionen", {35, 132, 112, 20});
    popAktuellesSemester = Platz(new QComboBox(this), "popAktuellesSemester", {108, 164, 133, 20});
    LabelPlanVersion = Platz(Beschriftung(this, QStringLiteral("kein Plan")), "LabelPlanVersion", {260, 164, 177, 20});
    LabelPlan1 = Platz(Beschriftung(this, QStringLiteral("Planversion 1")), "LabelPlan1", {108, 211, 117, 20});
    RadioGroup1 = Platz(Wochengruppe(this, Gruppe1), "RadioGroup1", {237, 211, 229, 45});
    LabelPlan2 = Platz(Beschriftung(this, QStringLiteral("Planversion 2")), "LabelPlan2", {108, 280, 117, 20});
    RadioGroup2 = Platz(Wochengruppe(this, Gruppe2), "RadioGroup2", {237, 280, 229, 45});
    Gruppe1->button(0)->setChecked(true);
    Gruppe2->button(1)->setChecked(true);

    setTabOrder(RadioTage.at(0), RadioTage.at(1));
    setTabOrder(RadioTage.at(1), ListBoxPlanZeiten);
    setTabOrder(ListBoxPlanZeiten, popAktuellesSemester);
    setTabOrder(popAktuellesSemester, Gruppe1->button(0));
    setTabOrder(Gruppe1->button(0), Gruppe2->button(0));

    // Handlers after the properties: building the pane runs none of them.
    for (QRadioButton* knopf : RadioTage) {
        knopf->installEventFilter(this);
        connect(knopf, &QRadioButton::toggled, this, [this](bool) {
            if (!Fenster.zEintragen)
                Fenster.Geaendert();
            zPlan.Freitag = RadioTage.at(0)->isChecked();
        });
    }
    connect(popAktuellesSemester, &QComboBox::currentIndexChanged, this, [this](int zeile) {
        if (zeile >= 0)
            ZeigePlanVersionen(zeile + 1);
    });
    connect(Gruppe1, &QButtonGroup::idClicked, this, [this](int item) { Wochen_Gewaehlt(true, item); });
    connect(Gruppe2, &QButtonGroup::idClicked, this, [this](int item) { Wochen_Gewaehlt(false, item); });
}

QString StundenplanSeite::Zelltext(qint64 zeile, qint64 spalte) const
{
    if (zEditor && zEditorZeile == zeile && zEditorSpalte == spalte)
        return zEditor->text();
    return PlanZeiten->Zelle(zeile, spalte);
}

void StundenplanSeite::Init()
{
    Fenster.SpeicherbildSetzen("ToolPlanSichern");
    Fenster.ToolbarToggle(QStringLiteral("ToolItemPlan"));
    Fenster.zEintragen = true;
    const auto& apo = KUVRADaten::APODaten;
    if (KUVRADaten::EinstellungProgramm && KUVRADaten::alleBlockungen && apo)
        zPlan = Stundenplanvorgaben::Aus(*KUVRADaten::EinstellungProgramm, *KUVRADaten::alleBlockungen, *apo);
    RadioTage.at(zPlan.Freitag ? 0 : 1)->setChecked(true);
    for (qint64 r = 0; r <= 12; ++r) {
        PlanZeiten->SetzeAngekreuzt(r, 0, zPlan.Gehalten(r));
        PlanZeiten->SetzeZelle(r, 2, zPlan.Von[r]);
        PlanZeiten->SetzeZelle(r, 3, zPlan.Bis[r]);
    }
    // The half-years' rows are made once, for the window's life.
    if (popAktuellesSemester->count() == 0 && apo) {
        const QSignalBlocker stumm(popAktuellesSemester);
        for (qint64 h = 1; h <= apo->HalbjahrMax(); ++h)
            popAktuellesSemester->addItem(apo->HalbjahrKuerzel(h));
        popAktuellesSemester->setCurrentIndex(-1);
    }
    const qint64 aktuell = KUVRADaten::EinstellungProgramm ? KUVRADaten::AktuellesHalbjahr() : 1;
    {
        const QSignalBlocker stumm(popAktuellesSemester);
        popAktuellesSemester->setCurrentIndex(int(aktuell - 1));
    }
    ZeigePlanVersionen(aktuell);
    Fenster.NichtGeaendert();
    Fenster.zEintragen = false;
}

void StundenplanSeite::ZeigePlanVersionen(qint64 h)
{
    if (h < 1 || h > 6)
        return;
    const qint64 n = zPlan.PlanVersionen[h];
    if (n < 0 || n > 2)
        return;
    LabelPlanVersion->setText(n == 0 ? QStringLiteral("kein Plan")
                                     : n == 1 ? QStringLiteral("ein Plan") : QStringLiteral("zwei Pläne"));
    for (QWidget* w : {static_cast<QWidget*>(LabelPlan1), static_cast<QWidget*>(LabelPlan2), RadioGroup1, RadioGroup2})
        w->setVisible(n == 2);
    if (n == 2) {
        const int item = zPlan.Plan1GeradeWochen[h] ? 0 : 1;
        if (Gruppe1->checkedId() != item) {
            Gruppe1->button(item)->setChecked(true);
            Gruppe2->button(1 - item)->setChecked(true);
            if (!Fenster.zEintragen)
                Fenster.Geaendert();
        }
    }
}

void StundenplanSeite::Wochen_Gewaehlt(bool gruppe1, int item)
{
    // The two groups always show opposite weeks.
    const int erste = gruppe1 ? item : 1 - item;
    Gruppe1->button(erste)->setChecked(true);
    Gruppe2->button(1 - erste)->setChecked(true);
    const qint64 h = popAktuellesSemester->currentIndex() + 1;
    if (h < 1 || h > 6 || zPlan.Plan1GeradeWochen[h] == (erste == 0))
        return; // the item already selected changes nothing
    zPlan.Plan1GeradeWochen[h] = erste == 0;
    if (!Fenster.zEintragen)
        Fenster.Geaendert();
}

void StundenplanSeite::MStundenplanGeaendert(qint64 h)
{
    if (Fenster.aktpanel != VorgabenProgramm::Plan || h < 1 || h > 6 || !KUVRADaten::alleBlockungen)
        return;
    const BlockungPtr b = KUVRADaten::alleBlockungen->AktuelleBlockung(h);
    zPlan.PlanVersionen[h] = b ? b->PlanVersionen : 0;
    zPlan.Plan1GeradeWochen[h] = b ? b->Plan1GeradeWochen : true;
    if (popAktuellesSemester->currentIndex() + 1 == h)
        ZeigePlanVersionen(h);
}

bool StundenplanSeite::EingabeKorrekt(qint64 zeile, qint64 spalte)
{
    if ((spalte != 2 && spalte != 3) || zeile < 0 || zeile > 12)
        return true;
    QString& angenommen = spalte == 2 ? zPlan.Von[zeile] : zPlan.Bis[zeile];
    const QString text = Zelltext(zeile, spalte).trimmed();
    // An empty cell is no time: a lesson may have none, and a time entered
    // can be removed again.
    if (!text.isEmpty() && !Hilfsmittel::ZeitKorrekt(text)) {
        Dialoge::Meldung(QStringLiteral("Stunde %1: ").arg(zeile) + Hilfsmittel::kZeitFalsch);
        PlanZeiten->SetzeZelle(zeile, spalte, angenommen);
        if (zEditor && zEditorZeile == zeile && zEditorSpalte == spalte)
            zEditor->setText(angenommen);
        return false;
    }
    PlanZeiten->SetzeZelle(zeile, spalte, text);
    if (text != angenommen) {
        angenommen = text;
        Fenster.Geaendert();
    }
    return true;
}

void StundenplanSeite::AktuelleZelleOeffnen()
{
    // Opened once the event that asks for it has ended (an editor may be closing).
    QTimer::singleShot(0, ListBoxPlanZeiten, [this] {
        if (zAktSpalte == 2 || zAktSpalte == 3)
            ListBoxPlanZeiten->ZelleBearbeiten(zAktZeile, zAktSpalte);
    });
}

bool StundenplanSeite::ListBoxPlanZeiten_CellPressed(qint64 zeile, qint64 spalte)
{
    if (EingabeKorrekt(zAktZeile, zAktSpalte)) {
        zAktZeile = zeile;
        zAktSpalte = spalte;
    }
    if (zAktSpalte == 2 || zAktSpalte == 3) {
        AktuelleZelleOeffnen();
        return true;
    }
    if (spalte == 1)
        return false;
    const auto [erste, letzte] = Stundenplanvorgaben::Klick(zPlan.ErsteStunde, zPlan.LetzteStunde, zeile);
    zPlan.ErsteStunde = erste;
    zPlan.LetzteStunde = letzte;
    for (qint64 r = 0; r <= 12; ++r)
        PlanZeiten->SetzeAngekreuzt(r, 0, zPlan.Gehalten(r));
    Fenster.Geaendert();
    return true;
}

bool StundenplanSeite::ListBoxPlanZeiten_CellKeyDown(qint64 zeile, qint64 spalte, int taste)
{
    const qint64 naechste = (zeile + 1) % 13;
    const qint64 vorige = (zeile + 12) % 13;
    std::optional<std::pair<qint64, qint64>> ziel;
    switch (taste) {
    case Qt::Key_Tab:
    case Qt::Key_Right:
        ziel = spalte == 2 ? std::pair {zeile, qint64(3)} : std::pair {naechste, qint64(2)};
        break;
    case Qt::Key_Left:
        ziel = spalte == 2 ? std::pair {vorige, qint64(3)} : std::pair {zeile, qint64(2)};
        break;
    case Qt::Key_Up:
        ziel = std::pair {vorige, spalte};
        break;
    case Qt::Key_Down:
        ziel = std::pair {naechste, spalte};
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        break;
    default:
        return false;
    }
    zAktZeile = zeile;
    zAktSpalte = spalte;
    if (!EingabeKorrekt(zeile, spalte)) {
        AktuelleZelleOeffnen();
        return true;
    }
    if (!ziel)
        return false; // Return on a good time: the list ends the edit
    zAktZeile = ziel->first;
    zAktSpalte = ziel->second;
    AktuelleZelleOeffnen();
    return true;
}

bool StundenplanSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == ListBoxPlanZeiten->viewport() && ereignis->type() == QEvent::Wheel)
        return true; // all 13 rows show: the list does not scroll
    if (ereignis->type() == QEvent::MouseButtonPress &&
        (objekt == RadioTage.value(0) || objekt == RadioTage.value(1)) && !EingabeKorrekt(zAktZeile, zAktSpalte)) {
        AktuelleZelleOeffnen();
        return true;
    }
    return VorgabenSeite::eventFilter(objekt, ereignis);
}

bool StundenplanSeite::Speichern(bool fragen)
{
    // A faulty time turns back to its cell and keeps the pane; while the
    // window closes, that cell keeps its last accepted time and the other
    // times typed are saved.
    if (!EingabeKorrekt(zAktZeile, zAktSpalte) && !Fenster.zSchliesst) {
        AktuelleZelleOeffnen();
        return false;
    }
    if (!Fenster.zGeaendert || !KUVRADaten::EinstellungProgramm || !KUVRADaten::alleBlockungen ||
        !KUVRADaten::APODaten)
        return true;
    // "Nein" drops the edits as well: the pane is loaded afresh next time.
    return Gesichert(
        zPlan.Speichern(*KUVRADaten::EinstellungProgramm, *KUVRADaten::alleBlockungen, *KUVRADaten::APODaten, fragen));
}

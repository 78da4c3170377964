#include "ui/overview/GesamtlisteEinstellen.h"

#include "blocking/Blockungen.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "ui/overview/Gesamtliste.h"

#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

namespace
{
bool AktuelleBlockung(qint64 halbjahr)
{
    return KUVRADaten::alleBlockungen && KUVRADaten::alleBlockungen->AktuellVorhanden(halbjahr);
}

GesamtlisteEinstellungen Vorgabe()
{
    return KUVRADaten::EinstellungGesamtliste ? *KUVRADaten::EinstellungGesamtliste
                                              : GesamtlisteEinstellungen(KUVRADaten::AktuellesHalbjahr());
}

// Places given in the dialog's own coordinates, also inside a group: the
// control is moved by the origin of its parent group.
template <class W>
W* Platz(W* w, const char* name, QPoint ursprung, int x, int y, int breite, int hoehe)
{
    w->setObjectName(QLatin1String(name));
    w->setGeometry(x - ursprung.x(), y - ursprung.y(), breite, hoehe);
    return w;
}

const QStringList& Groessen()
{
    static const QStringList groessen {"7", "9", "11", "12", "13", "14", "15", "18", "21", "24"};
    return groessen;
}
} // namespace

GesamtlisteEinstellen::GesamtlisteEinstellen()
    : zEinstellung(Vorgabe())
{
    Aufbauen();
    Eintragen();
}

GesamtlisteEinstellen::GesamtlisteEinstellen(const GesamtlisteEinstellungen& einstellung, Gesamtliste* fenster)
    : zFenster(fenster)
    , zEinstellung(einstellung)
{
    Aufbauen();
    Eintragen();
}

void GesamtlisteEinstellen::Aufbauen()
{
    setWindowTitle(QStringLiteral("Gesamtliste - Einstellen"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(423, 492);
    // The layout's sizes are screen points of 1/72 inch, one pixel each.
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    setFont(arial);
    const QPoint o(0, 0);

    auto* orga =
        Platz(new QGroupBox(QStringLiteral("Organisationsdaten"), this), "GroupOrganisation", o, 15, 185, 155, 84);
    const QPoint po = orga->pos();
    zCheckBlocknummern =
        Platz(new QCheckBox(QStringLiteral("mit Blocknummer"), orga), "CheckBlocknummern", po, 24, 240, 140, 20);
    zCheckKursnummern =
        Platz(new QCheckBox(QStringLiteral("mit Kursnummer"), orga), "CheckKursnummern", po, 24, 210, 140, 20);
    setTabOrder(zCheckBlocknummern, zCheckKursnummern);

    auto* leistung = Platz(new QGroupBox(QStringLiteral("Leistungsdaten"), this), "GroupLeistung", o, 15, 18, 155, 140);
    const QPoint pl = leistung->pos();
    zCheckNoten = Platz(new QCheckBox(QStringLiteral("mit Noten"), leistung), "CheckNoten", pl, 24, 40, 140, 20);
    zGroupNoten = Platz(new QGroupBox(leistung), "GroupNoten", pl, 47, 65, 96, 50);
    const QPoint pn = zGroupNoten->pos() + pl;
    zRadioNoten = Platz(new QRadioButton(QStringLiteral("Noten"), zGroupNoten), "RadioNoten", pn, 56, 70, 80, 20);
    zRadioPunkte = Platz(new QRadioButton(QStringLiteral("Punkte"), zGroupNoten), "RadioPunkte", pn, 56, 93, 80, 20);
    zRadioNoten->setChecked(true);
    zCheckMarkierungen =
        Platz(new QCheckBox(QStringLiteral("mit Markierungen"), leistung), "CheckMarkierungen", pl, 24, 131, 140, 20);

    zPagePanel = Platz(new QStackedWidget(this), "PagePanelHalbjahre", o, 196, 3, 222, 222);
    const QPoint pp = zPagePanel->pos();
    for (int seite = 0; seite < 2; ++seite) {
        auto* flaeche = new QWidget(zPagePanel);
        zPagePanel->addWidget(flaeche);
        auto* gruppe =
            Platz(new QGroupBox(seite == 0 ? QStringLiteral("Halbjahr") : QStringLiteral("Halbjahre"), flaeche),
                  seite == 0 ? "GroupRadio" : "GroupCheck", pp, 217, 18, 190, 200);
        const QPoint pg = gruppe->pos() + pp;
        for (int i = 0; i < 6; ++i) {
            const QString text = QString::number(i + 1);
            const int y = 43 + 30 * i;
            if (seite == 0) {
                zRadioSemester[i] = Platz(new QRadioButton(text, gruppe), "RadioSemester", pg, 227, y, 170, 20);
                zRadioSemester[i]->setProperty("Index", i);
                connect(zRadioSemester[i], &QRadioButton::toggled, this,
                        [this, i](bool an) { RadioSemester_ValueChanged(i, an); });
            } else {
                zCheckHalbjahr[i] = Platz(new QCheckBox(text, gruppe), "CheckHalbjahr", pg, 227, y, 170, 20);
                zCheckHalbjahr[i]->setProperty("Index", i);
                connect(zCheckHalbjahr[i], &QCheckBox::toggled, this,
                        [this, i](bool an) { CheckHalbjahr_ValueChanged(i, an); });
            }
        }
    }
    // No half-year is selected at creation: the radio buttons start free.
    zPagePanel->setCurrentIndex(0);

    zPushCancel = Platz(new QPushButton(QStringLiteral("Abbrechen"), this), "PushCancel", o, 217, 452, 87, 20);
    zPushAnzeigen = Platz(new QPushButton(QStringLiteral("Anzeigen"), this), "PushAnzeigen", o, 316, 452, 87, 20);
    zPushAnzeigen->setToolTip(QStringLiteral("Darstellung der Gesamtliste mit den gewählten Einstellungen"));
    zPushAnzeigen->setDefault(true);
    zPushAnzeigen->setAutoDefault(true);
    zPushCancel->setAutoDefault(false);
    zPushSpeichern = Platz(new QPushButton(QStringLiteral("Speichern"), this), "PushSpeichern", o, 15, 452, 87, 20);
    zPushSpeichern->setToolTip(QStringLiteral("Speichern der Einstellungen als Standardeinstellung für Gesamtlisten"));
    zPushSpeichern->setAutoDefault(false);

    auto* sortierung = Platz(new QGroupBox(QStringLiteral("Sortierung"), this), "GroupSortierung", o, 20, 299, 155, 84);
    const QPoint ps = sortierung->pos();
    zRadioFaecher =
        Platz(new QRadioButton(QStringLiteral("nach Fächern"), sortierung), "RadioFaecher", ps, 29, 324, 140, 20);
    zRadioBloecke =
        Platz(new QRadioButton(QStringLiteral("nach Blöcken"), sortierung), "RadioBloecke", ps, 29, 354, 140, 20);
    zRadioFaecher->setChecked(true);

    auto* schrift = Platz(new QGroupBox(QStringLiteral("Schrift"), this), "GroupSchrift", o, 217, 233, 190, 109);
    const QPoint pf = schrift->pos();
    Platz(new QLabel(QStringLiteral("Größe"), schrift), "StaticSchriftgroesse", pf, 242, 303, 54, 20);
    zBevelSchriftArt = Platz(new QToolButton(schrift), "BevelSchriftArt", pf, 237, 260, 150, 22);
    zBevelSchriftGroesse = Platz(new QToolButton(schrift), "BevelSchriftGroesse", pf, 327, 303, 60, 22);
    for (QToolButton* knopf : {zBevelSchriftArt, zBevelSchriftGroesse}) {
        knopf->setFont(QFont());
        knopf->setPopupMode(QToolButton::InstantPopup);
        knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
        knopf->setMenu(new QMenu(knopf));
    }
    // One item per installed font, in the order the system lists them.
    for (const QString& familie : QFontDatabase::families())
        zBevelSchriftArt->menu()->addAction(familie)->setCheckable(true);
    for (const QString& groesse : Groessen())
        zBevelSchriftGroesse->menu()->addAction(groesse)->setCheckable(true);
    connect(zBevelSchriftArt->menu(), &QMenu::triggered, this, [this](QAction* a) { SchriftArtWaehlen(a->text()); });
    connect(zBevelSchriftGroesse->menu(), &QMenu::triggered, this,
            [this](QAction* a) { SchriftGroesseWaehlen(a->text()); });

    auto* linien = Platz(new QGroupBox(QStringLiteral("Linien"), this), "GroupBox1", o, 217, 346, 186, 89);
    const QPoint pli = linien->pos();
    zCheckHorizontal =
        Platz(new QCheckBox(QStringLiteral("horizontale Linien"), linien), "CheckHorizontal", pli, 227, 373, 138, 20);
    zCheckHorizontal->setFont(QFont());
    zCheckVertikal =
        Platz(new QCheckBox(QStringLiteral("vertikale Linien"), linien), "CheckVertikal", pli, 227, 400, 138, 20);

    const auto schalter = [this](QAbstractButton* knopf, auto wirkung) {
        connect(knopf, &QAbstractButton::toggled, this, [this, wirkung](bool an) {
            if (!zInit)
                wirkung(an);
        });
    };
    schalter(zCheckNoten, [this](bool an) {
        zEinstellung.MitLeistung = an;
        zGroupNoten->setEnabled(an);
        HalbjahreAnzeigen();
    });
    schalter(zRadioNoten, [this](bool an) {
        if (an)
            zEinstellung.MitNoten = true;
    });
    schalter(zRadioPunkte, [this](bool an) {
        if (an)
            zEinstellung.MitNoten = false;
    });
    schalter(zCheckMarkierungen, [this](bool an) { zEinstellung.MitMarkierungen = an; });
    schalter(zCheckKursnummern, [this](bool an) {
        zEinstellung.MitKursnummern = an;
        HalbjahreAnzeigen();
    });
    schalter(zCheckBlocknummern, [this](bool an) {
        zEinstellung.MitBlocknummern = an;
        HalbjahreAnzeigen();
    });
    schalter(zRadioFaecher, [this](bool an) {
        if (!an)
            return;
        zEinstellung.NachBloecken = false;
        HalbjahreAnzeigen();
    });
    schalter(zRadioBloecke, [this](bool an) {
        if (!an)
            return;
        zEinstellung.NachBloecken = true;
        HalbjahreAnzeigen();
    });
    schalter(zCheckHorizontal, [this](bool an) { zEinstellung.horizontal = an; });
    schalter(zCheckVertikal, [this](bool an) { zEinstellung.vertikal = an; });

    connect(zPushCancel, &QPushButton::clicked, this, &GesamtlisteEinstellen::PushCancel_Pressed);
    connect(zPushAnzeigen, &QPushButton::clicked, this, &GesamtlisteEinstellen::PushAnzeigen_Pressed);
    connect(zPushSpeichern, &QPushButton::clicked, this, &GesamtlisteEinstellen::PushSpeichern_Pressed);
}

QRadioButton* GesamtlisteEinstellen::RadioSemester(qint64 i) const
{
    return i >= 0 && i < 6 ? zRadioSemester[size_t(i)] : nullptr;
}

QCheckBox* GesamtlisteEinstellen::CheckHalbjahr(qint64 i) const
{
    return i >= 0 && i < 6 ? zCheckHalbjahr[size_t(i)] : nullptr;
}

void GesamtlisteEinstellen::Haekchen(QMenu* menue, const QString& text)
{
    for (QAction* a : menue->actions())
        a->setChecked(a->text() == text);
}

void GesamtlisteEinstellen::Eintragen()
{
    zInit = true;
    const qint64 aktuell = KUVRADaten::AktuellesHalbjahr();
    const qint64 anzahl = KUVRADaten::APODaten ? qMin<qint64>(KUVRADaten::APODaten->HalbjahrMax(), 6) : 0;
    for (qint64 i = 1; i <= anzahl; ++i) {
        QString text = KUVRADaten::APODaten->HalbjahrKuerzel(i);
        if (i == aktuell)
            text += QStringLiteral(" (aktuellesHalbjahr)");
        zCheckHalbjahr[size_t(i - 1)]->setText(text);
        zRadioSemester[size_t(i - 1)]->setText(text);
    }
    zCheckNoten->setChecked(zEinstellung.MitLeistung);
    (zEinstellung.MitNoten ? zRadioNoten : zRadioPunkte)->setChecked(true);
    zCheckMarkierungen->setChecked(zEinstellung.MitMarkierungen);
    zGroupNoten->setEnabled(zEinstellung.MitLeistung);
    zCheckKursnummern->setChecked(zEinstellung.MitKursnummern);
    zCheckBlocknummern->setChecked(zEinstellung.MitBlocknummern);
    (zEinstellung.NachBloecken ? zRadioBloecke : zRadioFaecher)->setChecked(true);
    if (zBevelSchriftArt->text() != zEinstellung.SchriftArt) {
        zBevelSchriftArt->setText(zEinstellung.SchriftArt);
        Haekchen(zBevelSchriftArt->menu(), zEinstellung.SchriftArt);
    }
    const QString groesse = QString::number(zEinstellung.Schriftgroesse);
    if (zBevelSchriftGroesse->text() != groesse) {
        zBevelSchriftGroesse->setText(groesse);
        Haekchen(zBevelSchriftGroesse->menu(), groesse);
    }
    zCheckHorizontal->setChecked(zEinstellung.horizontal);
    zCheckVertikal->setChecked(zEinstellung.vertikal);
    HalbjahreAnzeigen();
    zInit = false;
}

void GesamtlisteEinstellen::HalbjahreAnzeigen()
{
    const bool einHalbjahr = zEinstellung.MitBlocknummern || zEinstellung.MitKursnummern || zEinstellung.NachBloecken ||
        !zCheckNoten->isChecked();
    if (einHalbjahr) {
        if (QRadioButton* r = RadioSemester(zEinstellung.BlockHalbjahr - 1)) {
            const bool init = zInit;
            zInit = true;
            r->setChecked(true);
            zInit = init;
        }
        zPagePanel->setCurrentIndex(0);
        if (!zInit) {
            zEinstellung.Halbjahre->Leeren();
            zEinstellung.Halbjahre->Einfuegen(zEinstellung.BlockHalbjahr);
        }
        return;
    }
    const qint64 anzahl = KUVRADaten::APODaten ? qMin<qint64>(KUVRADaten::APODaten->HalbjahrMax(), 6) : 0;
    const bool init = zInit;
    zInit = true;
    for (qint64 i = 1; i <= anzahl; ++i)
        zCheckHalbjahr[size_t(i - 1)]->setChecked(zEinstellung.Halbjahre->Enthalten(i));
    zInit = init;
    zPagePanel->setCurrentIndex(1);
}

void GesamtlisteEinstellen::RadioSemester_ValueChanged(qint64 i, bool an)
{
    if (zInit || !an)
        return;
    zEinstellung.BlockHalbjahr = i + 1;
    zEinstellung.Halbjahre->Leeren();
    zEinstellung.Halbjahre->Einfuegen(i + 1);
}

void GesamtlisteEinstellen::CheckHalbjahr_ValueChanged(qint64 i, bool an)
{
    if (zInit)
        return;
    Menge& halbjahre = *zEinstellung.Halbjahre;
    if (an) {
        halbjahre.Einfuegen(i + 1);
        return;
    }
    if (halbjahre.Anzahl() > 1) {
        halbjahre.Entnehmen(i + 1);
        if (halbjahre.Anzahl() == 1)
            zEinstellung.BlockHalbjahr = halbjahre.Element(1).toLongLong();
        return;
    }
    // The last half-year stays chosen.
    zInit = true;
    zCheckHalbjahr[size_t(i)]->setChecked(true);
    zInit = false;
}

void GesamtlisteEinstellen::SchriftArtWaehlen(const QString& text)
{
    if (text == zBevelSchriftArt->text())
        return;
    zBevelSchriftArt->setText(text);
    zEinstellung.SchriftArt = text;
    Haekchen(zBevelSchriftArt->menu(), text);
}

void GesamtlisteEinstellen::SchriftGroesseWaehlen(const QString& text)
{
    if (text == zBevelSchriftGroesse->text())
        return;
    zBevelSchriftGroesse->setText(text);
    zEinstellung.Schriftgroesse = text.toLongLong();
    Haekchen(zBevelSchriftGroesse->menu(), text);
}

void GesamtlisteEinstellen::OrgaDatenAnpassen()
{
    zCheckKursnummern->setChecked(zEinstellung.MitKursnummern);
    zCheckBlocknummern->setChecked(zEinstellung.MitBlocknummern);
    zRadioFaecher->setChecked(!zEinstellung.NachBloecken);
    zRadioBloecke->setChecked(zEinstellung.NachBloecken);
    HalbjahreAnzeigen();
}

void GesamtlisteEinstellen::Uebergeben()
{
    if (zFenster) {
        zFenster->Einstellen(zEinstellung);
        Nachrichtenzentrum::FensterTitelAendern(zFenster->FensterIndex);
    } else {
        new Gesamtliste(zEinstellung);
    }
    accept();
}

void GesamtlisteEinstellen::PushAnzeigen_Pressed()
{
    if (!zEinstellung.OrgadatenMoeglich(&AktuelleBlockung)) {
        OrgaDatenAnpassen();
        return;
    }
    Uebergeben();
}

void GesamtlisteEinstellen::PushSpeichern_Pressed()
{
    if (!zEinstellung.OrgadatenMoeglich(&AktuelleBlockung)) {
        OrgaDatenAnpassen();
        return;
    }
    if (KUVRADaten::EinstellungGesamtliste)
        KUVRADaten::EinstellungGesamtliste->Laden(zEinstellung);
    KUVRADaten::DateiGeaendert();
    Uebergeben();
}

void GesamtlisteEinstellen::PushCancel_Pressed()
{
    reject();
}

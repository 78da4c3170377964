#include "ui/overview/Gesamtliste.h"
#include "ui/overview/GesamtlisteEinstellen.h"

#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "ui/overview/Gesamtliste_Intern.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace
{
Gesamtliste::Oeffner& AktuellerOeffner()
{
    static Gesamtliste::Oeffner oeffner;
    return oeffner;
}

QString Dokumentname()
{
    return KUVRADaten::aktuelleDatei ? KUVRADaten::aktuelleDatei->Name() : QString();
}

void Kopfliste(Listenfeld* liste)
{
    liste->SetzeUeberschriftZeigen(false);
    liste->SetzeZeilenhoehe(15);
    liste->SetzeAuswahl(Listenfeld::Auswahl::Keine);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    liste->setFocusPolicy(Qt::NoFocus);
    liste->setShowGrid(true);
}
} // namespace

void Gesamtliste::SetzeOeffner(Oeffner oeffner)
{
    AktuellerOeffner() = std::move(oeffner);
}

void Gesamtliste::Oeffnen(Ziel ziel, qint64 position)
{
    if (AktuellerOeffner())
        AktuellerOeffner()(ziel, position);
    else
        Dialoge::Meldung(QStringLiteral("Diese Funktion ist noch nicht verfügbar."));
}

Gesamtliste::Gesamtliste()
    : Gesamtliste(KUVRADaten::EinstellungGesamtliste ? *KUVRADaten::EinstellungGesamtliste
                                                     : GesamtlisteEinstellungen(KUVRADaten::AktuellesHalbjahr()))
{
}

// The title is set before the base registers the window, so that its
// Window-menu entry carries it.
Gesamtliste::Gesamtliste(const GesamtlisteEinstellungen& einstellung)
    : Nachrichtenfenster([&einstellung] {
        GesamtlisteInhalt titel;
        titel.Einstellung = einstellung;
        return titel.Titel(Dokumentname());
    }())
{
    zInhalt.Einstellung = einstellung;
    bSchuelerLoeschen = false;
    Steuerelemente();
    AddMenuHandlers();
    DatenHolen();
    ErmittleBlockungsdaten();
    FensterEinrichten();
    show();
    UpdateFenster();
}

Gesamtliste::~Gesamtliste()
{
    // The lists let go of the models and hooks before these go.
    for (Listenfeld* liste : {zListe, zUeberschrift1, zUeberschrift2}) {
        liste->SetzeZeichner(nullptr);
        liste->SetzeModell(nullptr);
    }
}

void Gesamtliste::Steuerelemente()
{
    setMinimumSize(150, 64);
    resize(700, 642);
    zFlaeche = new QWidget(this);
    setCentralWidget(zFlaeche);

    zUeberschrift1 = new Listenfeld(zFlaeche);
    zListe = new Listenfeld(zFlaeche);
    zScrollBarX = new QScrollBar(Qt::Horizontal, zFlaeche);
    zBevelEinstellen = new QPushButton(QStringLiteral("Einstellen"), zFlaeche);
    zUeberschrift2 = new Listenfeld(zFlaeche);
    zUeberschrift1->setObjectName(QStringLiteral("Ueberschrift1"));
    zListe->setObjectName(QStringLiteral("Liste"));
    zScrollBarX->setObjectName(QStringLiteral("ScrollBarX"));
    zBevelEinstellen->setObjectName(QStringLiteral("BevelEinstellen"));
    zUeberschrift2->setObjectName(QStringLiteral("Ueberschrift2"));

    zZeichner = std::make_unique<GesamtlistenZeichner>(*this, false);
    zKopfZeichner = std::make_unique<GesamtlistenZeichner>(*this, true);
    Kopfliste(zUeberschrift1);
    Kopfliste(zUeberschrift2);
    zUeberschrift1->SetzeZeichner(zKopfZeichner.get());
    zUeberschrift2->SetzeZeichner(zKopfZeichner.get());

    zListe->SetzeUeberschriftZeigen(false);
    zListe->SetzeZeichner(zZeichner.get());
    zListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Selected rows show only the window's own green: the view's row
    // highlight, drawn before the cells, stays transparent.
    QPalette farben = zListe->palette();
    for (QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        farben.setColor(gruppe, QPalette::Highlight, Qt::transparent);
    zListe->setPalette(farben);
    zListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zListe->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    zListe->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    zListe->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    zListe->installEventFilter(this);
    zListe->viewport()->installEventFilter(this);
    connect(zListe, &Listenfeld::DoppelKlick, this, [this](qint64, qint64) { DoppelKlick(); });
    // The row's context menu opens the student and the forecast windows,
    // for desktops that take the double-click with Alt for themselves.
    zListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(zListe, &QWidget::customContextMenuRequested, this, &Gesamtliste::ZeilenMenue);

    zScrollBarX->setRange(0, 100);
    zScrollBarX->setSingleStep(10);
    zScrollBarX->setPageStep(50);
    zScrollBarX->setTracking(false);
    connect(zScrollBarX, &QScrollBar::valueChanged, this, &Gesamtliste::Rollen);
    zBevelEinstellen->setFocusPolicy(Qt::NoFocus);
    connect(zBevelEinstellen, &QPushButton::clicked, this, &Gesamtliste::BevelEinstellen_Pressed);

    for (QWidget* w :
         {static_cast<QWidget*>(zUeberschrift1), static_cast<QWidget*>(zListe), static_cast<QWidget*>(zScrollBarX),
          static_cast<QWidget*>(zBevelEinstellen), static_cast<QWidget*>(zUeberschrift2)})
        w->setVisible(false);
    Anordnen();
}

void Gesamtliste::Anordnen()
{
    if (!zFlaeche)
        return;
    const int b = zFlaeche->width();
    const int h = zFlaeche->height();
    zUeberschrift1->setGeometry(0, 0, b, 20);
    zUeberschrift2->setGeometry(0, 19, b, 20);
    zListe->setGeometry(0, 38, b, std::max(0, h - 38 - 16));
    zBevelEinstellen->setGeometry(0, h - 16, 75, 16);
    zScrollBarX->setGeometry(76, h - 16, std::max(0, b - 76 - 16), 16);
}

void Gesamtliste::resizeEvent(QResizeEvent* ereignis)
{
    Nachrichtenfenster::resizeEvent(ereignis);
    Anordnen();
    KopfBreitenAnwenden();
    RollbalkenEinstellen();
}

// --- refresh cycle ----------------------------------------------------------

void Gesamtliste::Einstellen(const GesamtlisteEinstellungen& einstellung)
{
    zInhalt.Einstellung.Laden(einstellung);
    TitelEintragen();
    DatenHolen();
    ErmittleBlockungsdaten();
    FensterEinrichten();
    UpdateFenster();
}

void Gesamtliste::TitelEintragen()
{
    setWindowTitle(zInhalt.Titel(Dokumentname()));
}

void Gesamtliste::DatenHolen()
{
    zInhalt.DatenHolen();
}

void Gesamtliste::ErmittleBlockungsdaten()
{
    zInhalt.ErmittleBlockungsdaten();
}

void Gesamtliste::FensterEinrichten()
{
    zInhalt.FensterEinrichten();
    const QFont schrift = zInhalt.Schrift();
    zListe->setFont(schrift);
    // A new model only for another number of columns, so that a new layout
    // alone keeps the rows and their selection; the list lets go of the old
    // model before it goes.
    if (!zModell || zModell->Spaltenzahl() != zInhalt.Datenspalten + 1) {
        auto modell = std::make_unique<GesamtlistenModell>(zInhalt, zInhalt.Datenspalten + 1);
        modell->ZeilenUebernehmen();
        zListe->SetzeModell(modell.get());
        zModell = std::move(modell);
    }
    zListe->SetzeSpaltenbreiten(zInhalt.Spaltenbreiten);
    zListe->SetzeZeilenhoehe(static_cast<int>(zInhalt.Reihenhoehe));
    const GesamtlisteEinstellungen& e = zInhalt.Einstellung;
    zListe->SetzeGitter(e.horizontal, e.vertikal);
    FensterMasse();
}

void Gesamtliste::ZeichneUeberschrift()
{
    const GesamtlisteEinstellungen& e = zInhalt.Einstellung;
    QFont schrift(e.SchriftArt);
    schrift.setPixelSize(11);
    const auto mitte = Qt::AlignCenter;
    QList<ListenSpalte> oben;
    QList<ListenSpalte> unten;
    QStringList textOben;
    QStringList textUnten;
    QStringList breitenOben;
    QStringList breitenUnten;
    const QString erste = QString::number(zInhalt.zBreiteErsteSpalte);
    const QString spalte = QString::number(zInhalt.zSpaltenbreite);
    oben.append({QString(), false, mitte});
    unten.append({QString(), false, mitte});
    textOben << QString();
    textUnten << QStringLiteral("Name");
    breitenOben << erste;
    breitenUnten << erste;
    if (e.Halbjahre->Leer()) {
        // Both header lists are one column as wide as the name column.
    } else if (!e.NachBloecken) {
        unten.append({QString(), false, mitte});
        textUnten << QStringLiteral("Kurse");
        breitenUnten << QStringLiteral("*");
    } else {
        // Without a blocking the block view shows as for one without
        // part-blockings.
        const Blockung* b = zInhalt.zBlockung.get();
        const qint64 max = b ? b->TeilBlockungMax() : -1;
        for (qint64 p = 0; p <= max; ++p) {
            const TeilblockungPtr teil = b->TeilBlockungZeigen(p);
            oben.append({QString(), false, mitte});
            textOben << teil->Bezeichnung;
            breitenOben << QString::number(teil->Blockzahl * zInhalt.zSpaltenbreite);
            for (qint64 l = 1; l <= teil->Blockzahl; ++l) {
                unten.append({QString(), false, mitte});
                textUnten << teil->BlockBezeichnung(l);
                breitenUnten << spalte;
            }
        }
        for (qint64 u = 0; u < zInhalt.zAnzahlUngeblockteFaecher; ++u) {
            unten.append({QString(), false, mitte});
            textUnten << QString();
            breitenUnten << spalte;
        }
        if (zInhalt.zAnzahlUngeblockteFaecher > 0) {
            oben.append({QString(), false, mitte});
            textOben << QStringLiteral("nicht geblockt");
        }
        breitenOben << QStringLiteral("*");
        breitenUnten << QStringLiteral("*");
        // The rest of the width, so the last real column keeps its width.
        oben.append({QString(), false, mitte});
        textOben << QString();
        unten.append({QString(), false, mitte});
        textUnten << QString();
    }
    auto kopf1 = std::make_unique<Listeninhalt>(oben);
    auto kopf2 = std::make_unique<Listeninhalt>(unten);
    kopf1->NeueZeile(textOben);
    kopf2->NeueZeile(textUnten);
    zUeberschrift1->setFont(schrift);
    zUeberschrift2->setFont(schrift);
    zUeberschrift1->SetzeModell(kopf1.get());
    zUeberschrift2->SetzeModell(kopf2.get());
    zKopf1 = std::move(kopf1);
    zKopf2 = std::move(kopf2);
    zBreitenOben = breitenOben;
    zBreitenUnten = breitenUnten;
    KopfBreitenAnwenden();
}

// The last header column ("*") takes the rest of the list's width, and at
// least the rest of the visible width, so that the headers scroll sideways
// with the list and a centred heading stays over its columns.
void Gesamtliste::KopfBreitenAnwenden()
{
    const auto anwenden = [this](Listenfeld* liste, QStringList breiten) {
        qint64 fest = 0;
        for (const QString& b : breiten)
            fest += b.toLongLong();
        const qint64 rest =
            std::max<qint64>(zInhalt.zBreitederListe - 16 - fest, qint64(liste->viewport()->width()) - fest);
        for (QString& b : breiten) {
            if (b == QLatin1String("*"))
                b = QString::number(std::max<qint64>(0, rest));
        }
        liste->SetzeSpaltenbreiten(breiten.join(QStringLiteral(", ")));
    };
    anwenden(zUeberschrift1, zBreitenOben);
    anwenden(zUeberschrift2, zBreitenUnten);
}

void Gesamtliste::UpdateFenster()
{
    ZeichneUeberschrift();
    zModell->ZeilenUebernehmen();
    zListe->setVisible(true);
    zUeberschrift1->setVisible(zInhalt.Einstellung.NachBloecken);
    zUeberschrift2->setVisible(true);
    zBevelEinstellen->setVisible(true);
    zScrollBarX->setVisible(true);
    Rollen(zScrollBarX->value());
    zListe->setFocus();
}

// The window is as large as its content: every column, every student row
// with both headers and the bottom bar, and never narrower than its own menu
// bar, whose menus would otherwise fold behind the bar's extension button. A
// new or small document still shows room for a few rows. The frame (its
// title bar too) stays within the available area of the window's screen: a
// window that would reach past its edges is made smaller and, where needed,
// moved back onto the area.
void Gesamtliste::FensterMasse()
{
    constexpr qint64 kMindestZeilen = 10;
    const qint64 n = KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->AnzahlSchueler() : 0;
    QMenuBar* leiste = menuBar();
    const QSize menue = leiste->sizeHint();
    const qint64 unten = 20 + 20 + 16 + 2 + 2 * zListe->frameWidth() + menue.height();
    const qint64 maxBreite = std::max<qint64>({minimumWidth(), zInhalt.zBreitederListe, menue.width()});
    const qint64 maxHoehe =
        std::max<qint64>(minimumHeight(), std::max(n, kMindestZeilen) * zInhalt.Reihenhoehe + unten);
    setMaximumSize(static_cast<int>(std::min<qint64>(maxBreite, 32000)),
                   static_cast<int>(std::min<qint64>(maxHoehe, 32000)));

    const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1600, 1000);
    // The frame as the window system draws it; before the window is shown
    // it is not known yet, so the room of a common title bar and border is
    // kept free.
    QMargins rahmen(0, 0, 0, 0);
    if (isVisible()) {
        const QRect aussen = frameGeometry();
        const QRect innen = geometry();
        rahmen = QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                          aussen.bottom() - innen.bottom());
    } else {
        const int titel = std::max(32, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
        rahmen = QMargins(4, titel, 4, 4);
    }
    const qint64 freiBreite = frei.width() - rahmen.left() - rahmen.right();
    const qint64 freiHoehe = frei.height() - rahmen.top() - rahmen.bottom();
    const int breite = static_cast<int>(std::max<qint64>(minimumWidth(), std::min(maxBreite, freiBreite)));
    const int hoehe = static_cast<int>(std::max<qint64>(minimumHeight(), std::min(maxHoehe, freiHoehe)));
    resize(breite, hoehe);

    // A window placed already keeps its place as far as it fits; one the
    // window system is still to place is put at the area's top left corner
    // only when it fills the area, so that it cannot be placed past an edge.
    const int aussenBreite = breite + rahmen.left() + rahmen.right();
    const int aussenHoehe = hoehe + rahmen.top() + rahmen.bottom();
    if (isVisible() || testAttribute(Qt::WA_Moved)) {
        const QPoint ecke = frameGeometry().topLeft();
        const int x = std::max(frei.left(), std::min(ecke.x(), frei.right() + 1 - aussenBreite));
        const int y = std::max(frei.top(), std::min(ecke.y(), frei.bottom() + 1 - aussenHoehe));
        if (QPoint(x, y) != ecke)
            move(x, y);
    } else if (aussenBreite >= frei.width() || aussenHoehe >= frei.height()) {
        move(frei.topLeft());
    }
}

void Gesamtliste::RollbalkenEinstellen()
{
    if (!zScrollBarX)
        return;
    const int maximum = std::max<int>(0, static_cast<int>(zInhalt.zBreitederListe) - width());
    zScrollBarX->blockSignals(true);
    zScrollBarX->setRange(0, maximum);
    zScrollBarX->setValue(0);
    zScrollBarX->setSingleStep(std::max(1, maximum / 10));
    zScrollBarX->setPageStep(std::max(1, maximum / 4));
    zScrollBarX->blockSignals(false);
    Rollen(0);
}

void Gesamtliste::Rollen(int wert)
{
    for (Listenfeld* liste : {zListe, zUeberschrift1, zUeberschrift2})
        liste->horizontalScrollBar()->setValue(wert);
}

void Gesamtliste::ZeileNeuZeichnen(qint64 zeile)
{
    if (zeile >= 0 && zeile < zModell->Zeilenzahl())
        zModell->ZeileGeaendert(zeile);
}

void Gesamtliste::AllesNeuZeichnen()
{
    zModell->AllesGeaendert();
    zListe->viewport()->update();
}

void Gesamtliste::BevelEinstellen_Pressed()
{
    GesamtlisteEinstellen dialog(zInhalt.Einstellung, this);
    dialog.exec();
}

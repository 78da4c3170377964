// The course-path and admission panels: controls, rows, painting, the
// separator lines and the statistics. The presses, the in-grid entry and the
// subject button are in LaufbahnTafel_Werkzeuge.cpp.

#include "ui/student/LaufbahnTafel.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "student/KursStatistikDaten.h"
#include "student/Schueler.h"
#include "student/StundenstatistikDaten.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/student/LaufbahnEingabefeld.h"
#include "ui/student/LaufbahnListe.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace
{
constexpr int kZeilenhoehe = 20;
constexpr int kRasterLinks = 41;
constexpr int kRasterOben = 80;
constexpr int kFachbreite = 240;
constexpr int kHalbjahrbreite = 70;

// The grid's table: every text empty, the course-path position in the
// hidden column 7 of the admission grid.
class LaufbahnModell : public ListenModell
{
public:
    LaufbahnModell(const LaufbahnRasterSteuerung& steuerung, QObject* parent)
        : ListenModell(Spalten(steuerung.Spaltenzahl()), parent)
        , zSteuerung(steuerung)
    {
    }

    qint64 Zeilenzahl() const override { return zSteuerung.Zeilenzahl(); }
    QString Text(qint64 zeile, qint64 spalte) const override
    {
        if (spalte == 7 && zSteuerung.Position(zeile) >= 0)
            return QString::number(zSteuerung.Position(zeile));
        return QString();
    }

private:
    static QList<ListenSpalte> Spalten(qint64 anzahl)
    {
        QList<ListenSpalte> spalten;
        for (qint64 i = 0; i < anzahl; ++i)
            spalten.append({QString(), i == 7, Qt::AlignLeft | Qt::AlignVCenter});
        return spalten;
    }

    const LaufbahnRasterSteuerung& zSteuerung;
};

QFrame* Linie(QWidget* eltern, bool waagerecht)
{
    auto* linie = new QFrame(eltern);
    linie->setFrameShape(waagerecht ? QFrame::HLine : QFrame::VLine);
    // The 1-point vertical lines are drawn plain: a sunken line that thin
    // would hide the grid's own line beneath it.
    linie->setFrameShadow(waagerecht ? QFrame::Sunken : QFrame::Plain);
    if (!waagerecht) {
        QPalette p = linie->palette();
        p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
        linie->setPalette(p);
    }
    linie->setAttribute(Qt::WA_TransparentForMouseEvents);
    return linie;
}

// A header button that only carries its caption: a press neither changes
// its look nor does anything.
QPushButton* Kopfknopf(QWidget* eltern, const QString& text)
{
    QPushButton* knopf = Entwurf::Knopf(eltern, text);
    knopf->setAttribute(Qt::WA_TransparentForMouseEvents);
    return knopf;
}

QLineEdit* Anzeigefeld(QWidget* eltern, bool fett, const QFont& schrift)
{
    QLineEdit* feld = Entwurf::Textfeld(eltern);
    QFont f = schrift;
    f.setBold(fett);
    feld->setFont(f);
    feld->setReadOnly(true);
    feld->setFocusPolicy(Qt::NoFocus);
    feld->setAlignment(Qt::AlignCenter);
    return feld;
}

// A small statistics list that selects nothing and never sorts.
Listenfeld* Statistikliste(QWidget* eltern)
{
    auto* liste = new Listenfeld(eltern);
    liste->SetzeAuswahl(Listenfeld::Auswahl::Keine);
    liste->setFocusPolicy(Qt::NoFocus);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->horizontalHeader()->setSectionsClickable(false);
    liste->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return liste;
}

// The rows of a statistics list; the number columns centred where asked.
Listeninhalt* Statistikinhalt(Listenfeld* liste, const QStringList& ueberschriften, bool zentriert)
{
    QList<ListenSpalte> spalten;
    for (qsizetype i = 0; i < ueberschriften.size(); ++i) {
        ListenSpalte s;
        s.Ueberschrift = ueberschriften.at(i);
        if (zentriert && i > 0)
            s.Ausrichtung = Qt::AlignCenter;
        spalten.append(s);
    }
    auto* inhalt = new Listeninhalt(spalten, liste);
    liste->SetzeModell(inhalt);
    return inhalt;
}
} // namespace

LaufbahnTafel::LaufbahnTafel(Art art, QPoint ursprung, QWidget* parent)
    : QWidget(parent)
    , zSteuerung(art)
    , zUrsprung(ursprung)
{
    Aufbauen();
    if (art == Art::Zulassung)
        StatistikAufbauen();
    HalbjahreBeschriften();
    UpdateLines();
}

LaufbahnTafel::~LaufbahnTafel() = default;

Listenfeld* LaufbahnTafel::Liste() const
{
    return zListe;
}

QLineEdit* LaufbahnTafel::EingabeFeld() const
{
    return zEingabe;
}

void LaufbahnTafel::Aufbauen()
{
    const bool laufbahn = zSteuerung.Raster() == Art::Laufbahn;
    const auto platzieren = [this](QWidget* w, const char* name, int x, int y, int breite, int hoehe) {
        w->setObjectName(QLatin1String(name));
        w->setGeometry(QRect(Platz(x, y), QSize(breite, hoehe)));
    };

    zBevFach = new QToolButton(this);
    zBevFach->setText(QStringLiteral("Fach"));
    zBevFach->setFont(Entwurf::Systemschrift());
    zBevFach->setFocusPolicy(Qt::NoFocus);
    zBevFach->setPopupMode(QToolButton::MenuButtonPopup);
    zBevFach->setContextMenuPolicy(Qt::CustomContextMenu);
    platzieren(zBevFach, laufbahn ? "BevFach" : "BevZulFach", kRasterLinks, 56, kFachbreite, 22);
    for (int i = 1; i <= 6; ++i) {
        QPushButton* knopf = Kopfknopf(this, QStringLiteral("Namenlos"));
        platzieren(knopf, laufbahn ? "BevHalbjahr" : "BevZulHalbjahr",
                   kRasterLinks + kFachbreite + kHalbjahrbreite * (i - 1), 56, kHalbjahrbreite, 22);
        knopf->setProperty("Index", i);
        zBevHalbjahr.append(knopf);
    }

    zListe = new LaufbahnListe(this);
    zModell = new LaufbahnModell(zSteuerung, zListe);
    zListe->SetzeModell(zModell);
    zListe->SetzeZeichner(this);
    zListe->SetzeUeberschriftZeigen(false);
    zListe->SetzeZeilenhoehe(kZeilenhoehe);
    zListe->SetzeAuswahl(Listenfeld::Auswahl::Keine);
    // The last column takes what the border leaves of its 70 points.
    zListe->SetzeSpaltenbreiten(laufbahn ? QStringLiteral("240,70,70,70,70,70,*")
                                         : QStringLiteral("240,70,70,70,70,70,*,0"));
    zListe->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows beyond the grid's height are reached with the wheel.
    zListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zListe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zListe->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 12));
    zListe->setFocusPolicy(Qt::ClickFocus);
    platzieren(zListe, laufbahn ? "Laufbahnliste" : "ZulassungListe", kRasterLinks, kRasterOben, 660,
               laufbahn ? 420 : 360);
    zListe->Kontextmenue = [this](qint64 zeile, qint64 spalte, const QPoint& global) {
        Kontextmenue(zeile, spalte, global);
    };
    zListe->MausBewegt = [this](const QPoint& punkt) { MausBewegt(punkt); };
    zListe->MausVerlassen = [this] { window()->unsetCursor(); };
    connect(zListe->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { UpdateLines(); });

    for (int i = 1; i <= 3; ++i) {
        QFrame* linie = Linie(this, true);
        platzieren(linie, laufbahn ? "LBSeparator" : "ZuSeparator", 40, kRasterOben, 660, 2);
        linie->setProperty("Index", i);
        zSeparator.append(linie);
    }

    zEingabe = new LaufbahnEingabefeld(zListe);
    zEingabe->setObjectName(QStringLiteral("EingabeFeld"));
    zEingabe->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 12));
    zEingabe->TabGedrueckt = [this](bool rueckwaerts) { Tab(rueckwaerts); };
    zEingabe->ReturnGedrueckt = [this] { ManuelleEingabeAus(); };
    zEingabe->FokusVerloren = [this] {
        // A press on the grid ends the entry itself, once.
        if (QApplication::focusWidget() != zListe)
            ManuelleEingabeAus();
    };

    connect(zBevFach, &QToolButton::clicked, this, [this] { BevFach_Pressed(); });
    connect(zBevFach, &QWidget::customContextMenuRequested, this, [this](const QPoint& punkt) {
        QMenu menue(this);
        for (const QString& eintrag : zSteuerung.FachMenue())
            menue.addAction(eintrag);
        if (QAction* wahl = menue.exec(zBevFach->mapToGlobal(punkt)))
            FachAusMenue(wahl->text());
    });
    // The arrow of the button shows the same list.
    auto* pfeil = new QMenu(zBevFach);
    connect(pfeil, &QMenu::aboutToShow, this, [this, pfeil] {
        pfeil->clear();
        for (const QString& eintrag : zSteuerung.FachMenue())
            pfeil->addAction(eintrag);
    });
    connect(pfeil, &QMenu::triggered, this, [this](QAction* wahl) { FachAusMenue(wahl->text()); });
    zBevFach->setMenu(pfeil);

    if (!laufbahn)
        return;
    QLabel* stunden = Entwurf::Beschriftung(this, QStringLiteral("Wochenstunden"));
    platzieren(stunden, "StaticStunden", 41, 505, 110, 22);
    zEditStundenAlle = Anzeigefeld(this, true, Entwurf::Systemschrift());
    zEditStundenAlle->setText(QStringLiteral("102"));
    platzieren(zEditStundenAlle, "EditStundenAlle", 160, 505, 120, 22);
    for (int k = 1; k <= 3; ++k) {
        QLineEdit* feld = Anzeigefeld(this, false, Entwurf::Systemschrift());
        feld->setText(QStringLiteral("34"));
        feld->setProperty("Index", k);
        platzieren(feld, "EditStunden", 281 + 140 * (k - 1), 505, 139, 22);
        zEditStunden.append(feld);
    }
}

void LaufbahnTafel::StatistikAufbauen()
{
    const auto platzieren = [this](QWidget* w, const char* name, int x, int y, int breite, int hoehe) {
        w->setObjectName(QLatin1String(name));
        w->setGeometry(QRect(Platz(x, y), QSize(breite, hoehe)));
    };
    const QFont arial = Entwurf::Schrift(QStringLiteral("Arial"), 12);
    zBevHalbjahr.at(4)->setText(QStringLiteral("LK"));
    zBevHalbjahr.at(5)->setText(QStringLiteral("GK"));
    platzieren(Linie(this, false), "LKSeparator", 561, 79, 1, 361);
    platzieren(Linie(this, false), "GKSeparator", 631, 79, 1, 361);

    QLabel* anzahl = Entwurf::Beschriftung(this, QStringLiteral("Anzahl der anrechenbaren Kurse"), arial);
    anzahl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platzieren(anzahl, "StaticAnzahl", 41, 443, 230, 20);

    zListKurszahl = Statistikliste(this);
    zKurszahl = Statistikinhalt(zListKurszahl, {QString(), QString(), QString(), QString()}, false);
    zListKurszahl->SetzeSpaltenbreiten(QStringLiteral("70,70,70,70"));
    zListKurszahl->setFont(arial);
    zListKurszahl->SetzeUeberschriftZeigen(false);
    zListKurszahl->SetzeZeilenhoehe(20);
    zListKurszahl->SetzeGitter(true, true);
    zKurszahl->NeueZeile({QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("10"), QStringLiteral("10")});
    platzieren(zListKurszahl, "ListKurszahl", 281, 443, 280, 20);

    zListKursstatistik = Statistikliste(this);
    zKursstatistik = Statistikinhalt(zListKursstatistik,
                                     {QStringLiteral(" "), QStringLiteral("Anzahl"), QStringLiteral("gewertet"),
                                      QStringLiteral("Defizite"), QStringLiteral("Punkte")},
                                     true);
    zListKursstatistik->SetzeSpaltenbreiten(QStringLiteral("100,70,70,70,*"));
    zListKursstatistik->setFont(Entwurf::KleineSystemschrift());
    zListKursstatistik->horizontalHeader()->setFont(Entwurf::KleineSystemschrift());
    zListKursstatistik->horizontalHeader()->setFixedHeight(18);
    zListKursstatistik->SetzeUeberschriftZeigen(true);
    zListKursstatistik->SetzeZeilenhoehe(18);
    zListKursstatistik->SetzeGitter(true, true);
    zKursstatistik->NeueZeile({QStringLiteral("Leistungskurse")});
    zKursstatistik->NeueZeile({QStringLiteral("Grundkurse")});
    platzieren(zListKursstatistik, "ListKursstatistik", 182, 474, 379, 60);

    QLabel* block = Entwurf::Beschriftung(this, QStringLiteral("Ergebnis der Qualifikationsphase (Block I)"), arial);
    block->setWordWrap(true);
    block->setAlignment(Qt::AlignCenter);
    platzieren(block, "StaticBlockI", 583, 448, 114, 52);
    zEditBlockI = Anzeigefeld(this, true, arial);
    zEditBlockI->setText(QStringLiteral("256"));
    platzieren(zEditBlockI, "EditBlockI", 585, 509, 107, 25);
}

void LaufbahnTafel::HalbjahreBeschriften()
{
    const auto& apo = KUVRADaten::APODaten;
    if (!apo)
        return;
    const bool laufbahn = zSteuerung.Raster() == Art::Laufbahn;
    for (qint64 i = 1; i <= (laufbahn ? 6 : 4); ++i)
        zBevHalbjahr.at(i - 1)->setText(apo->HalbjahrKuerzel(laufbahn ? i : i + 2));
}

void LaufbahnTafel::Zeigen(Schueler& schueler)
{
    // The same copy shown again (a message of another window changed it):
    // an entry being typed stays open where its cell still takes one.
    const bool offen = zSteuerung.Schuelerdaten() == &schueler && zEingabe->isVisible();
    const std::pair<qint64, qint64> zelle {zEingabe->aktRow, zEingabe->aktColumn};
    const QString text = zEingabe->text();
    const bool neu = zEingabe->Neu;
    EingabeVerwerfen();
    // The rows change with the copy: inside the table's reset.
    zModell->Neuaufbau([&] { zSteuerung.SetzeSchueler(&schueler); });
    if (offen && zSteuerung.Eingabeort(zelle.first, zelle.second) == zelle) {
        ManuelleEingabeAn(zelle.first, zelle.second);
        zEingabe->setText(text);
        zEingabe->Neu = neu;
    }
    UpdateLines();
    if (zSteuerung.Raster() == Art::Laufbahn)
        ZeigeStundenStatistik();
    else
        ZeigeKursStatistik();
}

void LaufbahnTafel::Neuzeichnen()
{
    zListe->viewport()->update();
}

void LaufbahnTafel::UpdateListe()
{
    zModell->Neuaufbau([this] { zSteuerung.Neuaufbau(); });
}

void LaufbahnTafel::ZeileNeuzeichnen(qint64 zeile)
{
    zModell->ZeileGeaendert(zeile);
    zListe->viewport()->update();
}

void LaufbahnTafel::UpdateLines()
{
    const std::array<qint64, 3> zeilen = zSteuerung.Trennzeilen();
    // A grid scrolled with the wheel takes its lines along; a line above or
    // below the visible rows is hidden.
    const qint64 verschoben = zListe->verticalScrollBar()->value();
    const int hoehe = zListe->height();
    for (int i = 0; i < 3; ++i) {
        const qint64 versatz = (zeilen[size_t(i)] - verschoben) * kZeilenhoehe;
        QFrame* linie = zSeparator.at(i);
        linie->move(linie->x(), Platz(0, kRasterOben).y() + int(versatz));
        linie->setVisible(versatz >= 0 && versatz <= hoehe);
        linie->raise();
    }
}

qint64 LaufbahnTafel::Linienhoehe(qint64 index) const
{
    return zSeparator.at(index - 1)->y() + zUrsprung.y();
}

void LaufbahnTafel::ZeigeStundenStatistik()
{
    const Schueler* s = zSteuerung.Schuelerdaten();
    if (!s || !s->StundenStatistik || zEditStunden.isEmpty())
        return;
    const StundenstatistikDaten& st = *s->StundenStatistik;
    zEditStunden.at(0)->setText(LaufbahnRasterSteuerung::Stundentext(st.StundenEPH));
    zEditStunden.at(1)->setText(LaufbahnRasterSteuerung::Stundentext(st.StundenQ1));
    zEditStunden.at(2)->setText(LaufbahnRasterSteuerung::Stundentext(st.StundenQ2));
    zEditStundenAlle->setText(LaufbahnRasterSteuerung::Stundentext(st.StundenAlle));
}

void LaufbahnTafel::ZeigeKursStatistik()
{
    Schueler* s = zSteuerung.Schuelerdaten();
    if (!s || !zKursstatistik)
        return;
    s->BerechneKursStatistik();
    if (!s->KursStatistik)
        return;
    const KursStatistikDaten& k = *s->KursStatistik;
    const auto zelle = [this](qint64 zeile, qint64 spalte, qint64 wert) {
        zKursstatistik->SetzeZelle(zeile, spalte, QString::number(wert));
    };
    zelle(0, 1, k.LKAnzahl);
    zelle(1, 1, k.GKAnzahl);
    zelle(0, 2, k.LKWertung);
    zelle(1, 2, k.GKWertung);
    zelle(0, 3, k.LKDefizite);
    zelle(1, 3, k.GKDefizite);
    for (qint64 i = 1; i <= 4; ++i)
        zKurszahl->SetzeZelle(0, i - 1, QString::number(k.Kurse[size_t(i)]));
    zelle(0, 4, k.LKPunktSumme);
    zelle(1, 4, k.GKPunktSumme);
    zEditBlockI->setText(QString::number(k.Block1Summe));
}

QString LaufbahnTafel::Stundentext(qint64 index) const
{
    if (zEditStunden.isEmpty())
        return QString();
    return index == 0 ? zEditStundenAlle->text() : zEditStunden.at(index - 1)->text();
}

QString LaufbahnTafel::Kurszahltext(qint64 index) const
{
    return zKurszahl ? zKurszahl->Zelle(0, index - 1) : QString();
}

QString LaufbahnTafel::Statistiktext(qint64 zeile, qint64 spalte) const
{
    return zKursstatistik ? zKursstatistik->Zelle(zeile, spalte) : QString();
}

QString LaufbahnTafel::BlockItext() const
{
    return zEditBlockI ? zEditBlockI->text() : QString();
}

// --- Painting ---

bool LaufbahnTafel::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State)
{
    const LaufbahnZelle zelle = zSteuerung.Zelle(zeile, spalte);
    const bool gefuellt = zelle.Typ == LaufbahnZelle::Art::Fach || zelle.Typ == LaufbahnZelle::Art::Kurs;
    g.fillRect(rechteck, gefuellt ? zelle.Fuellung : QColor(255, 255, 255));
    // Vertical grid lines only.
    g.setPen(QColor(0xc0, 0xc0, 0xc0));
    g.drawLine(rechteck.topRight(), rechteck.bottomRight());
    return true;
}

bool LaufbahnTafel::PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State)
{
    const LaufbahnZelle zelle = zSteuerung.Zelle(zeile, spalte);
    const int grundlinie = rechteck.top() + 14;
    const int links = rechteck.left();
    QFont schrift = zListe->font();
    switch (zelle.Typ) {
    case LaufbahnZelle::Art::Leer: break;
    case LaufbahnZelle::Art::Fach:
        // The symbol in plain type, the texts in the subject's style, all black.
        g.setPen(QColor(0, 0, 0));
        g.setFont(schrift);
        g.drawText(links + 5, grundlinie, zelle.Zeichen);
        schrift.setBold(zelle.fett);
        schrift.setItalic(zelle.kursiv);
        schrift.setUnderline(zelle.unterstrichen);
        g.setFont(schrift);
        g.drawText(links + 25, grundlinie, zelle.Text);
        g.drawText(links + 65, grundlinie, zelle.Name);
        break;
    case LaufbahnZelle::Art::Kurs: {
        g.setPen(zelle.Textfarbe);
        schrift.setBold(zelle.fett);
        schrift.setItalic(zelle.kursiv);
        schrift.setUnderline(zelle.unterstrichen);
        g.setFont(schrift);
        g.drawText(links + 10, grundlinie, zelle.Zeichen);
        // The value starts at the same place with or without a symbol.
        const int x = int(10 + QFontMetricsF(schrift).horizontalAdvance(QStringLiteral("W ")));
        g.drawText(links + x, grundlinie, zelle.Text);
        break;
    }
    case LaufbahnZelle::Art::Summe: {
        g.setPen(QColor(0, 0, 0));
        g.setFont(schrift);
        const int breite = QFontMetrics(schrift).horizontalAdvance(zelle.Text);
        g.drawText(links + (rechteck.width() - breite) / 2, grundlinie, zelle.Text);
        break;
    }
    }
    return true;
}

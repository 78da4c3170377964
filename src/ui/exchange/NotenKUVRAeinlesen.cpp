#include "ui/exchange/NotenKUVRAeinlesen.h"

#include "core/Hilfsmittel.h"
#include "core/MengeText.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/exchange/Importbilder.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QResizeEvent>

#include <algorithm>

namespace
{
void BildRegistrieren()
{
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    // A sheet with a green arrow coming in from the left.
    Bildressourcen::Registrieren(QStringLiteral("ToolNotenErgebnis"),
                                 [] { return Importbilder::BlattMitPfeil(11, 2, QColor(0x2e7d32), QColor(0x4caf50)); });
}

bool Ist(const QString& text, const char* wert)
{
    return text == QLatin1String(wert);
}
} // namespace

NotenKUVRAeinlesen::NotenKUVRAeinlesen(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Noten einlesen"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    BildRegistrieren();
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
    zToolEinlesen =
        ToolbarWerkzeuge->Knopf("ToolItemEinlesen", QStringLiteral("Daten einlesen"), "ToolNotenErgebnis", false);
    zToolEinlesen->setEnabled(false);
    ToolbarWerkzeuge->VorHilfeEinfuegen({zToolEinlesen, ToolbarWerkzeuge->Dehnung()});

    auto* mitte = new QWidget(this);
    mitte->setFont(Entwurf::Systemschrift());
    setCentralWidget(mitte);

    EinleseFortschritt = new QProgressBar(mitte);
    EinleseFortschritt->setObjectName(QStringLiteral("EinleseFortschritt"));
    EinleseFortschritt->setGeometry(0, 4, 710, 6);
    EinleseFortschritt->setTextVisible(false);
    EinleseFortschritt->setRange(0, 100);
    EinleseFortschritt->hide();

    GroupBox1 = new QGroupBox(mitte);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(25, 10, 405, 72);
    RadioHalbjahr = new QRadioButton(QStringLiteral("Notenlisten für das Halbjahr"), GroupBox1);
    RadioHalbjahr->setObjectName(QStringLiteral("RadioHalbjahr"));
    RadioHalbjahr->setGeometry(17, 11, 236, 20);
    RadioHalbjahr->setChecked(true);
    popAktuellesSemester = new QComboBox(GroupBox1);
    popAktuellesSemester->setObjectName(QStringLiteral("popAktuellesSemester"));
    popAktuellesSemester->setGeometry(271, 10, 104, 24);
    RadioAbitur = new QRadioButton(QStringLiteral("Notenlisten für das Abitur"), GroupBox1);
    RadioAbitur->setObjectName(QStringLiteral("RadioAbitur"));
    RadioAbitur->setGeometry(17, 37, 213, 20);

    Importliste = new Listenfeld(mitte);
    Importliste->setObjectName(QStringLiteral("Importliste"));
    // "letzte Änderung" takes the 150 points that the list's frame leaves.
    const QString breiten = QStringLiteral("50,175,50,175,60,0,0,*,0,0");
    Zeilen = Entwurf::Spalten(Importliste,
                              {QStringLiteral("Kürzel"), QStringLiteral("Fach"), QStringLiteral("Kurs"),
                               QStringLiteral("Lehrer"), QStringLiteral("Halbjahr"), QString(), QString(),
                               QStringLiteral("letzte Änderung"), QString(), QString()},
                              breiten);
    Importliste->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 13));
    Importliste->SetzeUeberschriftZeigen(true);
    Importliste->SetzeZeilenhoehe(18);
    Importliste->SetzeGitter(true, true);
    Importliste->SetzeAuswahl(Listenfeld::Auswahl::Mehrfach);
    Importliste->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Importliste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Importliste->SetzeZeichner(this);
    Importliste->setGeometry(25, 103, 660, 411);

    // 710 by 534 without the toolbar; the list grows with the window's height.
    const int leiste = ToolbarWerkzeuge->sizeHint().height();
    resize(710, 534 + leiste);
    setMinimumSize(710, 64);
    setMaximumSize(710, 32000);

    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &NotenKUVRAeinlesen::ToolbarWerkzeuge_Pressed);
    connect(Importliste, &Listenfeld::AuswahlGeaendert, this, &NotenKUVRAeinlesen::Importliste_SelectionChanged);
    connect(Importliste, &Listenfeld::UeberschriftGedrueckt, this, &NotenKUVRAeinlesen::Importliste_HeaderPressed);
    connect(RadioHalbjahr, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            RadioHalbjahr_ValueChanged();
    });
    connect(RadioAbitur, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            RadioAbitur_ValueChanged();
    });
    zAbitur = false;
    popAktuellesSemester_Opening();
    connect(popAktuellesSemester, &QComboBox::currentIndexChanged, this,
            &NotenKUVRAeinlesen::popAktuellesSemester_SelectionChanged);
}

NotenKUVRAeinlesen::~NotenKUVRAeinlesen() = default;

void NotenKUVRAeinlesen::resizeEvent(QResizeEvent* ereignis)
{
    QMainWindow::resizeEvent(ereignis);
    if (Importliste && centralWidget())
        Importliste->setGeometry(25, 103, 660, qMax(0, centralWidget()->height() - 103 - 20));
}

void NotenKUVRAeinlesen::popAktuellesSemester_Opening()
{
    if (KUVRADaten::APODaten)
        for (qint64 i = 1; i <= KUVRADaten::APODaten->HalbjahrMax(); ++i)
            popAktuellesSemester->addItem(KUVRADaten::APODaten->HalbjahrKuerzel(i));
    // A current half-year outside the rule file's selects the nearest one.
    const qint64 aktuell = KUVRADaten::AktuellesHalbjahr();
    if (popAktuellesSemester->count() > 0)
        popAktuellesSemester->setCurrentIndex(int(std::clamp<qint64>(aktuell, 1, popAktuellesSemester->count()) - 1));
    zHalbjahr = popAktuellesSemester->currentIndex() + 1;
    UpdateImportListe();
}

void NotenKUVRAeinlesen::popAktuellesSemester_SelectionChanged()
{
    zHalbjahr = popAktuellesSemester->currentIndex() + 1;
    UpdateImportListe();
}

void NotenKUVRAeinlesen::RadioHalbjahr_ValueChanged()
{
    popAktuellesSemester->setEnabled(true);
    zHalbjahr = popAktuellesSemester->currentIndex() + 1;
    zAbitur = false;
    UpdateImportListe();
}

void NotenKUVRAeinlesen::RadioAbitur_ValueChanged()
{
    popAktuellesSemester->setEnabled(false);
    zHalbjahr = 6;
    zAbitur = true;
    UpdateImportListe();
}

void NotenKUVRAeinlesen::ZeilenSetzen(const QList<QStringList>& zeilen)
{
    Zeilen->AllesLoeschen();
    for (const QStringList& zeile : zeilen)
        Zeilen->NeueZeile(zeile);
}

void NotenKUVRAeinlesen::UpdateImportListe()
{
    Zeilen->AllesLoeschen();
    zSortSpalte = -1;
    zImport.zAbitur = zAbitur;
    zImport.zHalbjahr = zHalbjahr;
    if (!QDir(NotenImport::Ordner()).exists()) {
        Dialoge::Meldung(QStringLiteral("Der KUVRANoten Import-Ordner konnte nicht gefunden werden."));
        Importliste_SelectionChanged();
        return;
    }
    ZeilenSetzen(zImport.DateienAuflisten());
    DopplungenFinden();
    Importliste_SelectionChanged();
}

void NotenKUVRAeinlesen::DopplungenFinden()
{
    const qint64 n = Zeilen->Zeilenzahl();
    for (qint64 i = 0; i < n; ++i) {
        const QString schluessel =
            Zeilen->Zelle(i, NotenImport::SpalteKuerzel) + Zeilen->Zelle(i, NotenImport::SpalteKurs);
        for (qint64 j = i + 1; j < n; ++j)
            if (MengeText::Gleich(schluessel,
                                  Zeilen->Zelle(j, NotenImport::SpalteKuerzel) +
                                      Zeilen->Zelle(j, NotenImport::SpalteKurs))) {
                Zeilen->SetzeZelle(i, NotenImport::SpalteDoppelt, QStringLiteral("1"));
                Zeilen->SetzeZelle(j, NotenImport::SpalteDoppelt, QStringLiteral("1"));
            }
    }
}

void NotenKUVRAeinlesen::Importliste_SelectionChanged()
{
    zToolEinlesen->setEnabled(!Importliste->AusgewaehlteZeilen().isEmpty());
}

void NotenKUVRAeinlesen::Importliste_HeaderPressed(qint64 spalte)
{
    zAbsteigend = spalte == zSortSpalte ? !zAbsteigend : false;
    zSortSpalte = spalte;
    // The selection goes with its rows: the files stay selected by name.
    QStringList ausgewaehlt;
    QList<QStringList> zeilen;
    for (qint64 i = 0; i < Zeilen->Zeilenzahl(); ++i) {
        QStringList zeile;
        for (qint64 s = 0; s < NotenImport::Spaltenzahl; ++s)
            zeile << Zeilen->Zelle(i, s);
        zeilen << zeile;
        if (Importliste->ZeileAusgewaehlt(i))
            ausgewaehlt << zeile.at(NotenImport::SpalteDateiname);
    }
    const bool zeit = spalte == NotenImport::SpalteAenderung;
    std::stable_sort(zeilen.begin(), zeilen.end(), [&](const QStringList& a, const QStringList& b) {
        const QStringList& x = zAbsteigend ? b : a;
        const QStringList& y = zAbsteigend ? a : b;
        if (zeit)
            return x.at(NotenImport::SpalteAenderungSekunden).toLongLong() <
                y.at(NotenImport::SpalteAenderungSekunden).toLongLong();
        return x.at(int(spalte)).localeAwareCompare(y.at(int(spalte))) < 0;
    });
    ZeilenSetzen(zeilen);
    Importliste->AuswahlAufheben();
    for (qint64 i = 0; i < zeilen.size(); ++i)
        if (ausgewaehlt.contains(zeilen.at(i).at(NotenImport::SpalteDateiname)))
            Importliste->ZeileAuswaehlen(i);
    Importliste_SelectionChanged();
}

void NotenKUVRAeinlesen::DatenEinlesen()
{
    if (!Nachrichtenzentrum::MessageNotenImportMoeglich() &&
        !Modales::JaNein(QStringLiteral("Notenimport"), QStringLiteral("Sollen die Noten jetzt importiert werden?"),
                         QStringLiteral("Vor dem Notenimport werden alle Schülerfenster geschlossen. Bei jedem "
                                        "Schülerfenster mit geänderten Daten werden Sie gefragt, ob diese "
                                        "gesichert werden sollen; bleibt eines geöffnet, wird der Notenimport "
                                        "nicht gestartet.")))
        return;
    // A student window that stays open has said why; nothing is read.
    if (!Nachrichtenzentrum::MessageNotenImportGeplant())
        return;
    const qint64 letzte = Zeilen->Zeilenzahl() - 1;
    EinleseFortschritt->setRange(0, int(qMax<qint64>(letzte, 0)));
    EinleseFortschritt->setValue(0);
    EinleseFortschritt->show();
    EinleseFortschritt->repaint();
    qint64 uebernommen = 0;
    zImport.UebernommeneEintraege = 0;
    zImport.GeaenderteSchueler.Leeren();
    for (qint64 i = 0; i <= letzte; ++i) {
        if (!Importliste->ZeileAusgewaehlt(i))
            continue;
        EinleseFortschritt->setValue(int(i));
        EinleseFortschritt->repaint();
        if (zImport.NotenEinlesen(Zeilen->Zelle(i, NotenImport::SpalteDateiname))) {
            Zeilen->SetzeZelle(i, NotenImport::SpalteImportiert, QStringLiteral("1"));
            ++uebernommen;
        }
    }
    EinleseFortschritt->hide();
    // The entries the grade systems did not take, in one warning for the run.
    zImport.NichtUebernommeneMelden();
    Importliste->viewport()->update();
    if (uebernommen == 0)
        return;
    // Lists that entered nothing (every entry empty) changed no student: the
    // document stays as it was, and nobody derives anything again.
    if (!zImport.GeaenderteSchueler.Leer()) {
        if (zAbitur)
            Nachrichtenzentrum::MessageAbiturNotenWurdenImportiert();
        else
            Nachrichtenzentrum::MessageNotenWurdenImportiert(zHalbjahr, zImport.GeaenderteSchueler);
        KUVRADaten::DateiGeaendert();
    }
    // How many entries came in, also when the warning before named every
    // one of a list as not taken.
    Dialoge::Meldung(NotenImport::Uebernahmetext(uebernommen, zImport.UebernommeneEintraege));
}

void NotenKUVRAeinlesen::ToolbarWerkzeuge_Pressed(QAction* item)
{
    if (item == nullptr)
        return;
    const QString name = item->objectName();
    if (name.compare(QLatin1String("ToolItemEinlesen"), Qt::CaseInsensitive) == 0)
        DatenEinlesen();
    else if (name.compare(QLatin1String("ToolItemHilfe"), Qt::CaseInsensitive) == 0)
        Hilfsmittel::ZeigeHilfe(QStringLiteral("noteneinlesen"));
}

bool NotenKUVRAeinlesen::PaintCellText(QPainter& g, qint64 zeile, qint64, const QRect&, QStyle::State)
{
    const bool importiert = Ist(Zeilen->Zelle(zeile, NotenImport::SpalteImportiert), "1");
    const bool doppelt = Ist(Zeilen->Zelle(zeile, NotenImport::SpalteDoppelt), "1");
    if (doppelt)
        g.setPen(importiert ? QColor(255, 170, 170) : QColor(255, 0, 0));
    else
        g.setPen(importiert ? QColor(170, 170, 170) : QColor(0, 0, 0));
    return false;
}

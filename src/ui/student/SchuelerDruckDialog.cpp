#include "ui/student/SchuelerDruckDialog.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "print/Drucker.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Menuebefehle.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>

namespace
{
const QString kGewaehlt = QStringLiteral(" Schüler ausgewählt ");

qint64 Zahl(const QTreeWidgetItem* zeile, int spalte)
{
    return zeile->text(spalte).toLongLong();
}
} // namespace

SchuelerDruckDialog::SchuelerDruckDialog(const QString& titel)
    : Nachrichtenfenster(titel)
{
    setWindowTitle(titel);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);
    auto* mitte = new QWidget(this);
    mitte->setFixedSize(382, 586);
    mitte->setFont(Entwurf::Systemschrift());

    zSDAListe = new Listenfeld(mitte);
    zSDAListe->setObjectName(QStringLiteral("SDAListe"));
    zSDAListe->setGeometry(16, 26, 169, 497);
    zSchueler = Entwurf::Spalten(zSDAListe, {QString(), QString()}, QStringLiteral("0,100%"));
    zSDAListe->SetzeUeberschriftZeigen(false);
    // Rows as high as the course tree's, so that both lists read alike.
    zSDAListe->SetzeZeilenhoehe(16);
    zSDAListe->SetzeGitter(false, false);
    zSDAListe->SetzeAuswahl(Listenfeld::Auswahl::Mehrfach);
    zSDAListe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zSDAListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zSDAListe->SetzeZeichner(this);
    zSDAListe->viewport()->installEventFilter(this);

    zLBKursListe = new QTreeWidget(mitte);
    zLBKursListe->setObjectName(QStringLiteral("LBKursListe"));
    zLBKursListe->setGeometry(197, 26, 163, 497);
    zLBKursListe->setColumnCount(6);
    zLBKursListe->setHeaderHidden(true);
    for (int spalte = Teil; spalte <= Kurs; ++spalte)
        zLBKursListe->setColumnHidden(spalte, true);
    zLBKursListe->setSelectionMode(QAbstractItemView::SingleSelection);
    zLBKursListe->setExpandsOnDoubleClick(false);
    zLBKursListe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zLBKursListe->setAttribute(Qt::WA_MacShowFocusRect, false);

    zSTSchuelerzahl = new QLabel(QStringLiteral("0") + kGewaehlt, mitte);
    zSTSchuelerzahl->setObjectName(QStringLiteral("STSchuelerzahl"));
    zSTSchuelerzahl->setGeometry(16, 527, 169, 20);
    zSTSchuelerzahl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    zSDAcancel = Entwurf::Knopf(mitte, QStringLiteral("Abbrechen"));
    zSDAcancel->setObjectName(QStringLiteral("SDAcancel"));
    zSDAcancel->setGeometry(146, 552, 100, 20);
    zSDAok = Entwurf::Knopf(mitte, QStringLiteral("OK"));
    zSDAok->setObjectName(QStringLiteral("SDAok"));
    zSDAok->setGeometry(260, 552, 100, 20);
    zSDAok->setDefault(true);
    setCentralWidget(mitte);
    setTabOrder(zSDAok, zSDAcancel);
    setTabOrder(zSDAcancel, zSDAListe);
    setTabOrder(zSDAListe, zLBKursListe);

    // A main window has no default button of its own: Return presses "OK".
    for (const int taste : {int(Qt::Key_Return), int(Qt::Key_Enter)})
        connect(new QShortcut(QKeySequence(taste), this), &QShortcut::activated, zSDAok, &QPushButton::click);
    connect(zSDAok, &QPushButton::clicked, this, &SchuelerDruckDialog::SDAok_Pressed);
    connect(zSDAcancel, &QPushButton::clicked, this, &QWidget::close);
    connect(zSDAListe, &Listenfeld::AuswahlGeaendert, this, &SchuelerDruckDialog::SDAListe_SelectionChanged);
    connect(zLBKursListe, &QTreeWidget::itemSelectionChanged, this, &SchuelerDruckDialog::LBKursListe_SelectionChanged);
    connect(zLBKursListe, &QTreeWidget::itemExpanded, this, &SchuelerDruckDialog::LBKursListe_RowExpanded);
    connect(zLBKursListe, &QTreeWidget::itemCollapsed, this, &SchuelerDruckDialog::LBKursListe_RowCollapsed);
    connect(zLBKursListe, &QTreeWidget::itemDoubleClicked, this, &SchuelerDruckDialog::LBKursListe_DoublePressed);
    Menuebefehle::Binden(this, QStringLiteral("AblageSchliessen"), [this] { return AblageSchliessen(); });
    Menuebefehle::BindeMenueEreignis(this, [this] { MenueEinstellen(); });
    adjustSize();
    setFixedSize(size());
}

SchuelerDruckDialog::~SchuelerDruckDialog() = default;

void SchuelerDruckDialog::Fuellen()
{
    zBlockung = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->Aktuell() : nullptr;
    ErzeugeSchuelerListe();
    zMengeSchueler = KUVRADaten::alleSchueler ? *KUVRADaten::alleSchueler->Schuelermenge() : Menge();
    SchuelerMengeAnzeigen(zMengeSchueler);
    ErzeugeKursliste();
}

void SchuelerDruckDialog::BlockungNeuLesen()
{
    zBlockung = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->Aktuell() : nullptr;
    ErzeugeKursliste();
}

void SchuelerDruckDialog::ErzeugeSchuelerListe()
{
    zSchueler->AllesLoeschen();
    if (!KUVRADaten::alleSchueler)
        return;
    const Schuelerliste& liste = *KUVRADaten::alleSchueler;
    for (qint64 p = 1; p <= liste.AnzahlSchueler(); ++p)
        zSchueler->NeueZeile({QString::number(liste.SchuelerID(p)), liste.LiefereSchuelerName(p)});
}

void SchuelerDruckDialog::ErzeugeKursliste()
{
    zLBKursListe->clear();
    if (!zBlockung) {
        Dialoge::Meldung(
            QStringLiteral("Es können keine Kurse ausgewählt werden, weil keine aktuelle Blockung existiert."));
        return;
    }
    QFont fett = zLBKursListe->font();
    fett.setBold(true);
    for (qint64 n = 0; n <= zBlockung->TeilBlockungMax(); ++n) {
        auto* zeile = new QTreeWidgetItem(zLBKursListe);
        zeile->setText(Titel, zBlockung->TeilBlockungZeigen(n)->Bezeichnung);
        zeile->setFont(Titel, fett);
        zeile->setText(Teil, QString::number(n));
        zeile->setText(Art, QStringLiteral("0"));
        zeile->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    // From the last to the first, so that each part-blocking shows its course
    // groups when the dialog opens.
    for (int n = zLBKursListe->topLevelItemCount() - 1; n >= 0; --n)
        zLBKursListe->topLevelItem(n)->setExpanded(true);
}

void SchuelerDruckDialog::LBKursListe_RowExpanded(QTreeWidgetItem* zeile)
{
    if (!zBlockung || zeile->childCount() > 0)
        return;
    const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(Zahl(zeile, Teil));
    if (!teil)
        return;
    if (zeile->text(Art) == QLatin1String("0")) {
        qint64 neu = 0;
        for (qint64 j = 0; j <= teil->KursgruppenMax(); ++j) {
            const KursgruppePtr gruppe = teil->KursgruppeZeigen(j);
            const qint64 k = gruppe->Kurszahl();
            if (k < 1)
                continue;
            auto* kind = new QTreeWidgetItem(zeile);
            kind->setText(Titel, gruppe->Fach + QLatin1Char(' ') + gruppe->KursArt);
            kind->setText(Teil, zeile->text(Teil));
            kind->setText(Art, QStringLiteral("1"));
            kind->setText(Anzahl, QString::number(k));
            kind->setText(Gruppe, QString::number(j));
            kind->setChildIndicatorPolicy(k > 1 ? QTreeWidgetItem::ShowIndicator : QTreeWidgetItem::DontShowIndicator);
            ++neu;
        }
        zeile->setText(Anzahl, QString::number(neu));
    } else if (zeile->text(Art) == QLatin1String("1")) {
        const KursgruppePtr gruppe = teil->KursgruppeZeigen(Zahl(zeile, Gruppe));
        if (!gruppe)
            return;
        for (qint64 i = 1; i <= gruppe->Kurszahl(); ++i) {
            auto* kind = new QTreeWidgetItem(zeile);
            kind->setText(Titel, gruppe->Fach + QLatin1Char(' ') + QString::number(i));
            kind->setText(Teil, zeile->text(Teil));
            kind->setText(Art, QStringLiteral("2"));
            kind->setText(Gruppe, zeile->text(Gruppe));
            kind->setText(Kurs, QString::number(i));
        }
    }
}

void SchuelerDruckDialog::LBKursListe_RowCollapsed(QTreeWidgetItem* zeile)
{
    // The rows are made again from the blocking at the next expansion.
    const QList<QTreeWidgetItem*> kinder = zeile->takeChildren();
    qDeleteAll(kinder);
}

void SchuelerDruckDialog::LBKursListe_DoublePressed()
{
    const QList<QTreeWidgetItem*> auswahl = zLBKursListe->selectedItems();
    if (auswahl.isEmpty())
        return;
    QTreeWidgetItem* zeile = auswahl.first();
    if (zeile->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator)
        zeile->setExpanded(!zeile->isExpanded());
}

void SchuelerDruckDialog::LBKursListe_SelectionChanged()
{
    const QList<QTreeWidgetItem*> auswahl = zLBKursListe->selectedItems();
    if (auswahl.isEmpty() || !zBlockung)
        return;
    const QTreeWidgetItem* zeile = auswahl.first();
    const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(Zahl(zeile, Teil));
    if (!teil)
        return;
    zMengeSchueler.Leeren();
    const QString art = zeile->text(Art);
    if (art == QLatin1String("0")) {
        for (qint64 j = 0; j <= teil->KursgruppenMax(); ++j)
            zMengeSchueler.MengeEinfuegen(*teil->KursgruppeZeigen(j)->FachSchueler);
    } else if (const KursgruppePtr gruppe = teil->KursgruppeZeigen(Zahl(zeile, Gruppe))) {
        if (art == QLatin1String("1"))
            zMengeSchueler.MengeEinfuegen(*gruppe->FachSchueler);
        else if (const KursDatenPtr kurs = gruppe->ZeigeKurs(Zahl(zeile, Kurs)))
            zMengeSchueler.MengeEinfuegen(*kurs->Schueler);
    }
    SchuelerMengeAnzeigen(zMengeSchueler);
}

void SchuelerDruckDialog::SchuelerMengeAnzeigen(const Menge& menge)
{
    zAnzeigen = true;
    QItemSelection auswahl;
    ListenModell* modell = zSDAListe->Modell();
    for (qint64 r = 0; r < zSchueler->Zeilenzahl(); ++r) {
        if (menge.Enthalten(zSchueler->Zelle(r, 0))) {
            const QModelIndex links = modell->index(int(r), 0);
            auswahl.select(links, links.siblingAtColumn(modell->columnCount() - 1));
        }
    }
    zSDAListe->selectionModel()->select(auswahl, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    zSTSchuelerzahl->setText(QString::number(menge.Anzahl()) + kGewaehlt);
    zAnzeigen = false;
    zSDAListe->viewport()->update();
}

void SchuelerDruckDialog::SchuelerMengeEinlesen(Menge& menge)
{
    menge.Leeren();
    for (const qint64 r : zSDAListe->AusgewaehlteZeilen())
        menge.Einfuegen(zSchueler->Zelle(r, 0));
    zSTSchuelerzahl->setText(QString::number(menge.Anzahl()) + kGewaehlt);
}

void SchuelerDruckDialog::DeselektiereKursliste()
{
    zLBKursListe->clearSelection();
    zLBKursListe->viewport()->update();
}

void SchuelerDruckDialog::SDAListe_SelectionChanged()
{
    if (!zAnzeigen) {
        SchuelerMengeEinlesen(zMengeSchueler);
        DeselektiereKursliste();
    }
    zSDAListe->viewport()->update();
}

bool SchuelerDruckDialog::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A press in the student list always ends a choice made in the tree.
    if (objekt == zSDAListe->viewport() && ereignis->type() == QEvent::MouseButtonPress)
        DeselektiereKursliste();
    return Nachrichtenfenster::eventFilter(objekt, ereignis);
}

bool SchuelerDruckDialog::PaintCellBackground(QPainter& g, qint64 zeile, qint64, const QRect& rechteck, QStyle::State)
{
    if (zeile < zSchueler->Zeilenzahl() && zSDAListe->ZeileAusgewaehlt(zeile))
        g.fillRect(rechteck, QColor(0x00, 0xC8, 0x00));
    return true;
}

bool SchuelerDruckDialog::PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State)
{
    g.setPen(Qt::black);
    return false;
}

void SchuelerDruckDialog::MenueEinstellen()
{
    QWidget* fokus = QApplication::focusWidget();
    if (fokus == zSDAListe || fokus == zLBKursListe)
        Menuebefehle::Freigeben(QStringLiteral("EditCopy"), false);
}

void SchuelerDruckDialog::SDAok_Pressed()
{
    // Every press is a job of its own: a cancelled dialog prints nothing and
    // the choice stays as it is.
    Drucker drucker;
    if (!drucker.DruckerEingestellt() || !drucker.DruckGraphikErmittelt())
        return;
    const qint64 anzahl = zMengeSchueler.Anzahl();
    qint64 gedruckt = 0;
    for (const qint64 r : zSDAListe->AusgewaehlteZeilen()) {
        DruckeSchueler(drucker, zSchueler->Zelle(r, 0).toLongLong());
        ++gedruckt;
        if (gedruckt < anzahl)
            drucker.NaechsteSeite();
    }
    drucker.Drucken();
}

#include "ui/student/PruefenSeite.h"

#include "core/Dialoge.h"

#include "core/Menge.h"
#include "print/Drucker.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefungen.h"
#include "student/Basisdaten.h"
#include "student/Pruefstand.h"
#include "student/Schueler.h"
#include "ui/controls/Bearbeitensperre.h"
#include "ui/controls/Prueftextfeld.h"
#include "ui/student/SchuelerPruefergebnis.h"
#include "ui/student/Seitenplatz.h"

#include <QCheckBox>
#include <QFont>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace
{
// The hidden columns of a row: member names and identifiers.
constexpr int SpalteNamen = 1;
constexpr int SpalteIDs = 2;

QFont Arial12()
{
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(12);
    return schrift;
}

// A checked list row shows its green background also while it is
// selected: the colour tells the results, and it wins over the highlight.
class GeprueftDelegat : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QVariant hinten = index.data(Qt::BackgroundRole);
        if (!hinten.canConvert<QBrush>() || hinten.value<QBrush>().style() == Qt::NoBrush) {
            QStyledItemDelegate::paint(maler, option, index);
            return;
        }
        QStyleOptionViewItem ohneAuswahl = option;
        ohneAuswahl.state &= ~QStyle::State_Selected;
        maler->fillRect(option.rect, hinten.value<QBrush>());
        QStyledItemDelegate::paint(maler, ohneAuswahl, index);
    }
};

QList<QTreeWidgetItem*> AlleZeilen(QTreeWidget* baum)
{
    QList<QTreeWidgetItem*> zeilen;
    for (QTreeWidgetItemIterator it(baum); *it; ++it)
        zeilen.append(*it);
    return zeilen;
}
} // namespace

const QColor PruefenSeite::GeprueftFarbe = QColor::fromRgb(0, 200, 0);

PruefenSeite::PruefenSeite(const bool& initLaeuft, QWidget* parent)
    : SchuelerSeite(QStringLiteral("Prüfen"), initLaeuft, parent)
{
    using Seitenplatz::Setzen;
    zErgebnisse = Setzen(new Prueftextfeld(this), "Pruefergebnisse", 41, 60, 519, 431);
    zErgebnisse->setFont(Arial12());
    zErgebnisse->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zErgebnisse->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    zAuswahl = Setzen(new QTreeWidget(this), "PruefungsAuswahl", 575, 60, 193, 431);
    zAuswahl->setFont(Arial12());
    zAuswahl->setColumnCount(3);
    zAuswahl->setHeaderHidden(true);
    zAuswahl->setColumnHidden(SpalteNamen, true);
    zAuswahl->setColumnHidden(SpalteIDs, true);
    zAuswahl->header()->setStretchLastSection(false);
    zAuswahl->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    zAuswahl->setSelectionMode(QAbstractItemView::ExtendedSelection);
    zAuswahl->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    zAuswahl->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zAuswahl->setDragEnabled(false);
    zAuswahl->setExpandsOnDoubleClick(false);
    zAuswahl->setItemDelegate(new GeprueftDelegat(zAuswahl));
    Bearbeitensperre::Einrichten(zAuswahl);

    zStart = Setzen(new QPushButton(QStringLiteral("Prüfen"), this), "butPruefungStart", 575, 504, 193, 24);
    zStart->setAutoDefault(false);
    zMitWarnung =
        Setzen(new QCheckBox(QStringLiteral("Hinweise zeigen"), this), "CheckBoxMitWarnung", 40, 504, 139, 20);
    zMitWarnung->setFont(Arial12());
    zMitWarnung->setChecked(true);
    zPrueffenster =
        Setzen(new QPushButton(QStringLiteral("Prüffenster öffnen"), this), "BevelPrueffenster", 390, 504, 170, 22);
    zPrueffenster->setCheckable(true);
    zPrueffenster->setFocusPolicy(Qt::NoFocus);
    zPrueffenster->setAutoDefault(false);

    setTabOrder(zErgebnisse, zAuswahl);
    setTabOrder(zAuswahl, zStart);
    setTabOrder(zStart, zMitWarnung);

    // The list selects before it reports the press: the selection rule runs again then.
    connect(zAuswahl, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* zeile) {
        zAktiveZeile = zeile;
        SelectionChanged();
    });
    connect(zAuswahl, &QTreeWidget::itemSelectionChanged, this, &PruefenSeite::SelectionChanged);
    connect(zAuswahl, &QTreeWidget::itemSelectionChanged, this, &PruefenSeite::StartAnpassen);
    connect(zAuswahl, &QTreeWidget::itemDoubleClicked, this, &PruefenSeite::DoublePressed);
    connect(zAuswahl, &QTreeWidget::itemExpanded, this, &PruefenSeite::RowExpanded);
    connect(zAuswahl, &QTreeWidget::itemCollapsed, this, &PruefenSeite::RowCollapsed);
    connect(zStart, &QPushButton::clicked, this, [this] { AuswahlPruefen(); });
    connect(zMitWarnung, &QCheckBox::toggled, this, [this] { UpdatePruefErgebnisse(); });
    connect(zPrueffenster, &QPushButton::clicked, this,
            [this](bool gedrueckt) { emit PrueffensterGedrueckt(gedrueckt); });
}

void PruefenSeite::Zeigen(Schueler& schueler)
{
    zSchueler = &schueler;
    UpdatePruefungsauswahl();
    UpdatePruefErgebnisse();
}

bool PruefenSeite::IstGruppe(const QTreeWidgetItem* zeile) const
{
    return zeile != nullptr && !zeile->text(SpalteNamen).isEmpty();
}

void PruefenSeite::UpdatePruefungsauswahl()
{
    // The user's choice of lists outlives a rebuild for the same student (a
    // change of the course path clears the results, not the choice); another
    // student comes up with the lists he was checked against.
    QSet<QString> behalten;
    const qint64 schueler = zSchueler ? zSchueler->internID : -1;
    if (schueler == zAuswahlVon)
        for (QTreeWidgetItem* zeile : AlleZeilen(zAuswahl))
            if (zeile->isSelected())
                behalten.insert(zeile->text(SpalteIDs));
    zAuswahlVon = schueler;
    zBaut = true;
    zAktiveZeile = nullptr;
    zAuswahl->clear();
    const auto apo = zSchueler ? zSchueler->AktuelleAPO() : nullptr;
    if (apo) {
        QString gruppe;
        QString namen;
        QString ids;
        QTreeWidgetItem* letzte = nullptr;
        for (qint64 i = 0; i <= apo->PruefListenMax(); ++i) {
            const auto liste = apo->PrueflistenZeigen(i);
            if (!liste || !liste->Anzeigen)
                continue;
            const QString id = QString::number(liste->Id);
            const qsizetype strich = liste->Bezeichnung.indexOf(QLatin1Char('/'));
            if (strich < 0) {
                letzte = new QTreeWidgetItem(zAuswahl, {liste->Bezeichnung, QString(), id});
                // An ungrouped list between grouped ones begins a new group after it.
                gruppe.clear();
                continue;
            }
            const QString name = liste->Bezeichnung.left(strich);
            const QString mitglied = liste->Bezeichnung.mid(strich + 1).section(QLatin1Char('/'), 0, 0);
            if (letzte == nullptr || name != gruppe || !IstGruppe(letzte)) {
                gruppe = name;
                namen = mitglied + QLatin1Char(',');
                ids = id;
                letzte = new QTreeWidgetItem(zAuswahl, {name, namen, ids});
                letzte->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
            } else {
                ids += QLatin1Char(',') + id;
                namen += mitglied + QLatin1Char(',');
                letzte->setText(SpalteIDs, ids);
                letzte->setText(SpalteNamen, namen);
            }
        }
        for (int i = zAuswahl->topLevelItemCount() - 1; i >= 0; --i)
            if (IstGruppe(zAuswahl->topLevelItem(i)))
                zAuswahl->topLevelItem(i)->setExpanded(true);
        const Menge* geprueft = zSchueler->Basis->GeprueftMenge.get();
        for (QTreeWidgetItem* zeile : AlleZeilen(zAuswahl)) {
            const QString ids = zeile->text(SpalteIDs);
            zeile->setSelected((geprueft && geprueft->Enthalten(ids)) || behalten.contains(ids));
        }
    }
    Einfaerben();
    zBaut = false;
    StartAnpassen();
}

void PruefenSeite::StartAnpassen()
{
    // "Prüfen" checks the selected lists: without one it has nothing to do.
    zStart->setEnabled(!zAuswahl->selectedItems().isEmpty());
}

void PruefenSeite::RowExpanded(QTreeWidgetItem* zeile)
{
    if (!IstGruppe(zeile) || zeile->childCount() > 0)
        return;
    const QStringList namen = zeile->text(SpalteNamen).split(QLatin1Char(','));
    const QStringList ids = zeile->text(SpalteIDs).split(QLatin1Char(','));
    // The field after the final comma of the names is empty.
    for (qsizetype i = 0; i + 1 < namen.size(); ++i)
        new QTreeWidgetItem(zeile, {namen.at(i), QString(), ids.value(i)});
    Einfaerben();
}

void PruefenSeite::RowCollapsed(QTreeWidgetItem* zeile)
{
    if (!IstGruppe(zeile))
        return;
    // The member rows go with the collapse; the next expansion adds them anew.
    const QList<QTreeWidgetItem*> kinder = zeile->takeChildren();
    for (QTreeWidgetItem* kind : kinder) {
        if (kind == zAktiveZeile)
            zAktiveZeile = nullptr;
        delete kind;
    }
}

void PruefenSeite::SelectionChanged()
{
    if (zBaut || InitLaeuft())
        return;
    // A click never leaves a group row selected.
    if (IstGruppe(zAktiveZeile) && zAktiveZeile->isSelected()) {
        const QSignalBlocker sperre(zAuswahl);
        zAktiveZeile->setSelected(false);
    }
}

void PruefenSeite::DoublePressed(QTreeWidgetItem* zeile)
{
    if (zeile == nullptr)
        return;
    zAktiveZeile = zeile;
    if (IstGruppe(zeile)) {
        zeile->setExpanded(!zeile->isExpanded());
        return;
    }
    Menge listen;
    listen.Einfuegen(zeile->text(SpalteIDs));
    Pruefen(listen);
}

bool PruefenSeite::AuswahlPruefen()
{
    Menge listen;
    for (QTreeWidgetItem* zeile : AlleZeilen(zAuswahl))
        if (zeile->isSelected())
            listen.Einfuegen(zeile->text(SpalteIDs));
    if (listen.Leer())
        return false;
    Pruefen(listen);
    return true;
}

void PruefenSeite::Pruefen(const Menge& listen)
{
    const auto apo = zSchueler ? zSchueler->AktuelleAPO() : nullptr;
    if (!apo || listen.Leer())
        return;
    try {
        const Pruefliste haupt(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, listen, *apo);
        Pruefstand::PruefenOhneAenderungsvermerk(*zSchueler, haupt, true);
    } catch (const std::exception& fehler) {
        // Damaged rule data: the check ends with the reason, the results
        // shown stay those of the last check that ran.
        Dialoge::Meldung(QStringLiteral("Die Prüfung konnte nicht durchgeführt werden: ") +
                         QString::fromUtf8(fehler.what()));
        return;
    }
    UpdatePruefErgebnisse();
    // The tree keeps its selection and expansion; the rows take their new colours.
    Einfaerben();
    emit PruefungGelaufen();
}

void PruefenSeite::Einfaerben()
{
    const Menge* geprueft = zSchueler ? zSchueler->Basis->GeprueftMenge.get() : nullptr;
    for (QTreeWidgetItem* zeile : AlleZeilen(zAuswahl)) {
        const bool farbig = !IstGruppe(zeile) && geprueft && geprueft->Enthalten(zeile->text(SpalteIDs));
        for (int spalte = 0; spalte < zAuswahl->columnCount(); ++spalte)
            zeile->setBackground(spalte, farbig ? QBrush(GeprueftFarbe) : QBrush());
    }
}

void PruefenSeite::UpdatePruefErgebnisse()
{
    zErgebnisse->Leeren();
    if (zSchueler)
        SchuelerPruefergebnis::Anzeigen(*zErgebnisse,
                                        SchuelerPruefergebnis::Ermitteln(*zSchueler, zMitWarnung->isChecked()), 3);
    zErgebnisse->moveCursor(QTextCursor::Start);
    zErgebnisse->verticalScrollBar()->setValue(0);
    zAuswahl->setFocus();
}

void PruefenSeite::PrueffensterZustand(bool offen)
{
    zPrueffenster->setChecked(offen);
    zPrueffenster->setText(offen ? QStringLiteral("Prüffenster schließen") : QStringLiteral("Prüffenster öffnen"));
}

void PruefenSeite::Drucken(Drucker& drucker, Schueler& schueler)
{
    const QString arial = QStringLiteral("Arial");
    const QColor schwarz = QColor::fromRgb(0, 0, 0);
    drucker.DruckTextStarten();
    drucker.DruckTextAnfuegen(QStringLiteral("Prüfergebnisse von ") + schueler.Name(), arial, 14, false, false, false,
                              schwarz, 1);
    drucker.Zeilenvorschub(14);
    for (const SchuelerPruefergebnis::Liste& liste :
         SchuelerPruefergebnis::Ermitteln(schueler, zMitWarnung->isChecked())) {
        drucker.DruckTextAnfuegen(liste.name, arial, 12, true, false, false, schwarz, 1);
        drucker.Zeilenvorschub(3);
        for (const QString& meldung : liste.meldungen) {
            const QColor farbe =
                Pruefungen::IstWarnung(meldung) ? QColor::fromRgb(0, 127, 0) : QColor::fromRgb(190, 0, 0);
            for (const QString& zeile : meldung.mid(2).split(QLatin1Char('\n')))
                drucker.DruckTextAnfuegen(zeile, arial, 10, false, false, false, farbe, 1);
            drucker.Zeilenvorschub(3);
        }
        drucker.Zeilenvorschub(10);
    }
}

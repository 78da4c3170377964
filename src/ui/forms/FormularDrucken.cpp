#include "ui/forms/FormularDrucken.h"

#include "core/Dialoge.h"
#include "core/Modales.h"
#include "core/Programmordner.h"
#include "forms/Auswahlliste.h"
#include "forms/Formular.h"
#include "forms/FormularDruckdatei.h"
#include "print/FormularDrucker.h"
#include "print/MalerFlaeche.h"
#include "ui/forms/FormularDruckauftrag.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>

#include <cmath>
#include <exception>

namespace
{
QString& GesetzterOrdner()
{
    static QString ordner;
    return ordner;
}

FormularDrucken::Auswahlquelle& Quelle()
{
    static FormularDrucken::Auswahlquelle quelle;
    return quelle;
}

bool IstFormulardatei(const QFileInfo& info)
{
    return info.isFile() && info.suffix().compare(QLatin1String("kvf"), Qt::CaseInsensitive) == 0;
}

QString Keine()
{
    return QStringLiteral("Es wurden keine Schülerinnen oder Schüler für den Druck ausgewählt!");
}
} // namespace

QString FormularDrucken::FormularOrdner()
{
    if (!GesetzterOrdner().isEmpty())
        return GesetzterOrdner();
    return Programmordner::Schreibordner(Programmordner::Formulare);
}

void FormularDrucken::SetzeFormularOrdner(const QString& ordner)
{
    GesetzterOrdner() = ordner;
}

void FormularDrucken::SetzeAuswahlquelle(Auswahlquelle quelle)
{
    Quelle() = std::move(quelle);
}

qint64 FormularDrucken::PassendeVergroesserung(qint64 leinwandBreite, qint64 bildBreite)
{
    if (bildBreite <= 0 || leinwandBreite >= bildBreite)
        return 100;
    const float z = static_cast<float>(leinwandBreite) * 100.0F / static_cast<float>(bildBreite);
    return static_cast<qint64>(std::lround(z));
}

FormularDrucken::FormularDrucken()
    : DruckSchueler(std::make_shared<Auswahlliste>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Formular drucken"));
    // A title bar without buttons: the window is left with "Beenden".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(900, 522);

    FormularListe = new QTreeWidget(this);
    FormularListe->setGeometry(20, 20, 300, 426);
    FormularListe->setColumnCount(1);
    FormularListe->setRootIsDecorated(false);
    FormularListe->setSelectionMode(QAbstractItemView::SingleSelection);
    FormularListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FormularListe->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FormularListe->header()->setSectionsClickable(true);
    FormularListe->header()->setStretchLastSection(true);

    meinCanvas = new FormularVorschauflaeche(*this);
    meinCanvas->setGeometry(330, 20, 550, 450);

    // How many students "Druckauswahl" chose, under the list; the number of
    // forms of a course selection takes a second line.
    LabelAuswahl = new QLabel(this);
    LabelAuswahl->setGeometry(20, 448, 300, 32);
    LabelAuswahl->setWordWrap(true);
    AuswahlZeigen();

    PushAuswahl = new QPushButton(QStringLiteral("Druckauswahl"), this);
    PushAuswahl->setGeometry(20, 482, 140, 20);
    PushAuswahl->setAutoDefault(false);
    PushDrucken = new QPushButton(QStringLiteral("Drucken"), this);
    PushDrucken->setGeometry(180, 482, 140, 20);
    PushDrucken->setDefault(true);
    PushDrucken->setEnabled(false);
    PushAbbrechen = new QPushButton(QStringLiteral("Beenden"), this);
    PushAbbrechen->setGeometry(780, 482, 100, 20);
    PushAbbrechen->setAutoDefault(false);

    ZoomSlider = new QSlider(Qt::Horizontal, this);
    ZoomSlider->setGeometry(330, 473, 425, 32);
    ZoomSlider->setRange(10, 300);
    ZoomSlider->setValue(100);
    ZoomSlider->setSingleStep(5);
    ZoomSlider->setPageStep(20);
    ZoomSlider->setTickPosition(QSlider::NoTicks);
    ZoomSlider->setTracking(true);

    setTabOrder(FormularListe, PushDrucken);
    setTabOrder(PushDrucken, PushAuswahl);
    setTabOrder(PushAuswahl, PushAbbrechen);
    setTabOrder(PushAbbrechen, ZoomSlider);

    Druckfeld.Dokument().setDefaultFont(QFont(QStringLiteral("Arial"), 10));

    FormulareAnzeigen();

    connect(FormularListe, &QTreeWidget::itemSelectionChanged, this, &FormularDrucken::AuswahlGeaendert);
    connect(ZoomSlider, &QSlider::valueChanged, this, [this](int wert) {
        zoom = wert;
        UpdateBild();
    });
    connect(PushAuswahl, &QPushButton::clicked, this, &FormularDrucken::DruckauswahlHolen);
    connect(PushDrucken, &QPushButton::clicked, this, &FormularDrucken::AuswahlDrucken);
    // Escape rejects the dialog too: both close it.
    connect(PushAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

FormularDrucken::~FormularDrucken() = default;

void FormularDrucken::FormulareAnzeigen()
{
    FormularListe->setSortingEnabled(false);
    FormularListe->clear();
    const QDir ordner(FormularOrdner());
    if (ordner.exists()) {
        const QFileInfoList eintraege = ordner.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo& info : eintraege)
            if (IstFormulardatei(info))
                new QTreeWidgetItem(FormularListe, QStringList {info.fileName()});
        PushDrucken->setEnabled(true);
        FormularListe->setHeaderLabels({QStringLiteral("Formulare")});
    } else {
        FormularListe->setHeaderLabels({QStringLiteral("Kein Formular-Ordner vorhanden")});
        PushDrucken->setEnabled(false);
    }
    FormularListe->setSortingEnabled(true);
    FormularListe->sortByColumn(0, Qt::AscendingOrder);
}

void FormularDrucken::AuswahlGeaendert()
{
    const QList<QTreeWidgetItem*> gewaehlt = FormularListe->selectedItems();
    zAktuelleZeile = gewaehlt.isEmpty() ? -1 : FormularListe->indexOfTopLevelItem(gewaehlt.front());
    PushDrucken->setEnabled(zAktuelleZeile >= 0);
    VorschauZeigen();
}

void FormularDrucken::VorschauZeigen()
{
    zVorschauBild = QImage();
    if (zAktuelleZeile < 0) {
        meinCanvas->update();
        return;
    }
    QTreeWidgetItem* zeile = FormularListe->topLevelItem(static_cast<int>(zAktuelleZeile));
    QFile datei(QDir(FormularOrdner()).filePath(zeile ? zeile->text(0) : QString()));
    if (!zeile || !datei.exists()) {
        zFehler = true;
        zFehlerString = QStringLiteral("Das Formular wurde nicht gefunden.");
    } else if (datei.size() > FormularDruckdatei::MaxBytes || !datei.open(QIODevice::ReadOnly)) {
        zFehler = true;
        zFehlerString = QStringLiteral("Das Formular kann nicht gelesen werden.");
    } else {
        const FormularDruckdatei::Vorschau v = FormularDruckdatei::VorschauLesen(datei.readAll());
        if (v.Meldung.isEmpty()) {
            // Bytes that are no JPEG picture leave the canvas grey.
            zVorschauBild = QImage::fromData(v.Jpeg, "JPEG");
            zFehler = false;
        } else {
            zFehler = true;
            zFehlerString = v.Meldung;
        }
    }
    Einstellen();
    meinCanvas->update();
}

void FormularDrucken::Einstellen()
{
    breite = zVorschauBild.isNull() ? 0 : zVorschauBild.width();
    hoehe = zVorschauBild.isNull() ? 0 : zVorschauBild.height();
    xVerschiebung = 0;
    yVerschiebung = 0;
    zoom = zVorschauBild.isNull() ? 100 : PassendeVergroesserung(meinCanvas->width(), breite);
    ZoomSlider->setValue(static_cast<int>(zoom));
    // The slider holds its range.
    zoom = ZoomSlider->value();
    UpdateBild();
}

void FormularDrucken::UpdateBild()
{
    const double w = static_cast<double>(breite) / 100.0 * static_cast<double>(zoom);
    const double h = static_cast<double>(hoehe) / 100.0 * static_cast<double>(zoom);
    Posx = static_cast<qint64>(std::trunc((meinCanvas->width() - w) / 2.0));
    Posy = static_cast<qint64>(std::trunc((meinCanvas->height() - h) / 2.0));
    meinCanvas->update();
}

void FormularDrucken::Zeichnen(QPainter& maler)
{
    maler.fillRect(meinCanvas->rect(), QColor(170, 170, 170));
    if (zFehler) {
        maler.setPen(Qt::black);
        QFont schrift(QStringLiteral("Arial"));
        schrift.setPointSize(12);
        maler.setFont(schrift);
        maler.drawText(QPointF(20, 30), zFehlerString);
        return;
    }
    if (zVorschauBild.isNull())
        return;
    const double w = static_cast<double>(breite) / 100.0 * static_cast<double>(zoom);
    const double h = static_cast<double>(hoehe) / 100.0 * static_cast<double>(zoom);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(QRectF(static_cast<double>(Posx + xVerschiebung), static_cast<double>(Posy + yVerschiebung), w, h),
                    zVorschauBild);
}

void FormularDrucken::MausGedrueckt(qint64 x, qint64 y)
{
    xMaus = x;
    yMaus = y;
    meinCanvas->setCursor(Qt::ClosedHandCursor);
}

void FormularDrucken::MausBewegt(qint64 x, qint64 y, bool losgelassen)
{
    xVerschiebung += x - xMaus;
    yVerschiebung += y - yMaus;
    xMaus = x;
    yMaus = y;
    if (losgelassen)
        meinCanvas->setCursor(Qt::ArrowCursor);
    meinCanvas->update();
}

void FormularDrucken::DruckauswahlHolen()
{
    std::shared_ptr<Auswahlliste> neu = Quelle() ? Quelle()() : nullptr;
    DruckSchueler = neu ? std::move(neu) : std::make_shared<Auswahlliste>();
    AuswahlZeigen();
}

void FormularDrucken::AuswahlZeigen()
{
    LabelAuswahl->setText(Anzahltext(DruckSchueler->AnzahlSchueler(), DruckSchueler->AnzahlFormulare()));
}

QString FormularDrucken::Anzahltext(qint64 anzahl, qint64 formulare)
{
    if (anzahl == 0)
        return QStringLiteral("Keine Schülerinnen und Schüler ausgewählt");
    const QString wer = anzahl == 1 ? QStringLiteral("1 Schülerin oder Schüler ausgewählt")
                                    : QStringLiteral("%1 Schülerinnen und Schüler ausgewählt").arg(anzahl);
    if (formulare <= anzahl)
        return wer;
    return wer + QStringLiteral(": %1 Formulare, eines je Kurs").arg(formulare);
}

void FormularDrucken::AuswahlDrucken()
{
    if (DruckSchueler->Leer()) {
        Dialoge::Meldung(Keine());
        return;
    }
    const QDir ordner(FormularOrdner());
    for (int i = 0; i < FormularListe->topLevelItemCount(); ++i) {
        QTreeWidgetItem* zeile = FormularListe->topLevelItem(i);
        if (zeile->isSelected())
            Drucken(ordner.filePath(zeile->text(0)));
    }
}

void FormularDrucken::Drucken(const QString& pfad)
{
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.exists() || datei.size() > FormularDruckdatei::MaxBytes || !datei.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = datei.readAll();
    datei.close();
    const QString name = QFileInfo(pfad).fileName();
    QString meldung;
    bool neuer = false;
    std::unique_ptr<Formular> formular = FormularDruckdatei::Lesen(bytes, name, meldung, neuer);
    if (!formular) {
        Dialoge::Meldung(meldung);
        return;
    }
    aktuellesFormular = std::move(formular);
    // Refused before any dialog, so that no empty job is started.
    if (const QString hindernis = FormularDrucker::Hindernis(*aktuellesFormular, name); !hindernis.isEmpty()) {
        Dialoge::Meldung(hindernis);
        return;
    }
    aktuellesFormular->AlleBausteineSuchen();
    if (aktuellesFormular->TextbausteineNeueVorhanden() &&
        !Modales::JaNein(QStringLiteral("Neue Textbausteine"), QStringLiteral("Soll das Formular gedruckt werden?"),
                         QStringLiteral("Im Formular befinden sich neue Textbausteine, die im Druck nicht "
                                        "erscheinen werden.")))
        return;
    FormularDrucker drucker(Druckfeld);
    if (!drucker.DruckerEingestellt() || !drucker.DruckGraphikErmittelt())
        return;
    try {
        if (!drucker.DruckBeginnen(*aktuellesFormular, *DruckSchueler, name, meldung)) {
            Dialoge::Meldung(meldung);
            drucker.Drucken();
            return;
        }
    } catch (const std::exception& fehler) {
        Dialoge::Meldung(QStringLiteral("Das Formular »%1« konnte nicht gedruckt werden. %2")
                             .arg(name, QString::fromUtf8(fehler.what())));
        return;
    }
    // A cancelled or failed print hands on no part of it: the printer drops
    // the job where it can, and a PDF file being written is removed.
    const bool fertig = DruckLaufen(drucker, name) == Auftrag::Ende::Fertig;
    if (!fertig) {
        if (auto* flaeche = dynamic_cast<MalerFlaeche*>(drucker.ZeigeDruckGrafik()))
            flaeche->Verwerfen();
    }
    drucker.Drucken();
    // One notice for the whole run, once the job is out: every student's
    // text that did not fit its field.
    if (fertig)
        drucker.NichtGanzMelden(name);
}

Auftrag::Ende FormularDrucken::DruckLaufen(FormularDrucker& drucker, const QString& name)
{
    // One sheet per slice, so the window paints and takes "Abbrechen" while
    // a large selection prints. The progress window holds the input of this
    // one: nothing closes it during the run.
    FormularDruckauftrag auftrag(drucker);
    QProgressDialog fortschritt(QStringLiteral("Das Formular »%1« wird gedruckt …").arg(name),
                                QStringLiteral("Abbrechen"), 0, static_cast<int>(drucker.Blaetter()), this);
    fortschritt.setObjectName(QStringLiteral("Formulardruckfortschritt"));
    fortschritt.setWindowTitle(QStringLiteral("Formular drucken"));
    fortschritt.setWindowModality(Qt::WindowModal);
    fortschritt.setAutoClose(false);
    fortschritt.setAutoReset(false);
    fortschritt.setMinimumDuration(300);
    QEventLoop warten;
    connect(&auftrag, &Auftrag::Fortschritt, &fortschritt,
            [&fortschritt](qint64 stand) { fortschritt.setValue(static_cast<int>(stand)); });
    connect(&fortschritt, &QProgressDialog::canceled, &auftrag, &Auftrag::Abbrechen);
    connect(&auftrag, &Auftrag::Fertig, &warten, &QEventLoop::quit);
    auftrag.Starten();
    if (!auftrag.Beendet())
        warten.exec();
    fortschritt.reset();
    if (auftrag.Ergebnis() == Auftrag::Ende::Fehler)
        Dialoge::Meldung(QStringLiteral("Das Formular »%1« konnte nicht gedruckt werden. %2")
                             .arg(name, auftrag.Fehlertext()));
    return auftrag.Ergebnis();
}

FormularVorschauflaeche::FormularVorschauflaeche(FormularDrucken& fenster)
    : QWidget(&fenster)
    , zFenster(fenster)
{
    setFocusPolicy(Qt::NoFocus);
}

void FormularVorschauflaeche::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    zFenster.Zeichnen(maler);
}

void FormularVorschauflaeche::mousePressEvent(QMouseEvent* ereignis)
{
    zFenster.MausGedrueckt(ereignis->position().toPoint().x(), ereignis->position().toPoint().y());
    ereignis->accept();
}

void FormularVorschauflaeche::mouseMoveEvent(QMouseEvent* ereignis)
{
    if (!(ereignis->buttons() & Qt::LeftButton))
        return;
    zFenster.MausBewegt(ereignis->position().toPoint().x(), ereignis->position().toPoint().y(), false);
}

void FormularVorschauflaeche::mouseReleaseEvent(QMouseEvent* ereignis)
{
    zFenster.MausBewegt(ereignis->position().toPoint().x(), ereignis->position().toPoint().y(), true);
}

#include "ui/student/WinBildBearbeitung.h"

#include "core/Bildleser.h"
#include "core/Dateitypen.h"
#include "core/Dialoge.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "ui/core/Entwurf.h"
#include "ui/student/DatenSeite.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QUrl>

#include <cmath>

namespace
{
// Pictures beyond these sizes are not read: they would take hundreds of
// megabytes and no photo needs them.
constexpr qint64 kMaxSeite = 10000;
constexpr qint64 kMaxBildpunkte = 50'000'000;

// The first item of a drag as a local file, or an empty text.
QString ErsteDatei(const QMimeData* daten)
{
    if (!daten || !daten->hasUrls() || daten->urls().isEmpty())
        return QString();
    const QUrl url = daten->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}
} // namespace

// The editing area: draws the picture behind the frame, moves it with the
// mouse and takes dropped pictures.
class Bearbeitungsflaeche : public QWidget
{
public:
    explicit Bearbeitungsflaeche(WinBildBearbeitung* editor)
        : QWidget(editor)
        , zEditor(editor)
    {
        setAcceptDrops(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!zEditor->dasBild.isNull())
            p.drawImage(zEditor->Bildrechteck(), zEditor->dasBild, QRectF(zEditor->dasBild.rect()));
        // Outlines cover their given width and height exactly.
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::white);
        p.drawRect(WinBildBearbeitung::RahmenLinks - 1, WinBildBearbeitung::RahmenOben - 1,
                   WinBildBearbeitung::FotoBreite + 1, WinBildBearbeitung::FotoHoehe + 1);
        p.setPen(Qt::black);
        p.drawRect(WinBildBearbeitung::RahmenLinks, WinBildBearbeitung::RahmenOben, WinBildBearbeitung::FotoBreite - 1,
                   WinBildBearbeitung::FotoHoehe - 1);
        p.drawRect(0, 0, width() - 1, height() - 1);
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        zZiehen = true;
        zMaus = e->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (zZiehen)
            Nachziehen(e->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (!zZiehen)
            return;
        Nachziehen(e->position().toPoint());
        zZiehen = false;
        setCursor(Qt::ArrowCursor);
    }

    void dragEnterEvent(QDragEnterEvent* e) override { WinBildBearbeitung::Annehmen(e); }
    void dragMoveEvent(QDragMoveEvent* e) override { WinBildBearbeitung::Annehmen(e); }
    void dropEvent(QDropEvent* e) override
    {
        if (WinBildBearbeitung::Annehmen(e))
            zEditor->BildFallenlassen(e->mimeData());
    }

private:
    void Nachziehen(QPoint punkt)
    {
        const QPoint d = punkt - zMaus;
        zMaus = punkt;
        zEditor->Verschieben(d.x(), d.y());
    }

    WinBildBearbeitung* zEditor;
    QPoint zMaus;
    bool zZiehen = false;
};

WinBildBearbeitung::WinBildBearbeitung(const QImage& bild, Schueler& schueler, DatenSeite* seite)
    : QWidget(seite, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , dasBild(bild)
    , derSchueler(&schueler)
    , zSeite(seite)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("WinBildBearbeitung"));
    Aufbauen();
    Einstellen();
    TitelAendern();
    show();
    setFocus();
}

WinBildBearbeitung::~WinBildBearbeitung() = default;

void WinBildBearbeitung::Aufbauen()
{
    setFixedSize(288, 365);
    // The window itself takes the keys: arrows move the picture, Return is
    // "OK" and Escape "Abbrechen".
    setFocusPolicy(Qt::StrongFocus);

    zCanvas = new Bearbeitungsflaeche(this);
    zCanvas->setObjectName(QStringLiteral("BearbeitungsCanvas"));
    zCanvas->setGeometry(35, 11, Breite, Hoehe);

    zSlider = new QSlider(Qt::Horizontal, this);
    zSlider->setObjectName(QStringLiteral("ZoomSlider"));
    zSlider->setGeometry(35, 277, 168, 18);
    zSlider->setRange(int(ZoomMin), int(ZoomMax));
    zSlider->setValue(100);
    zSlider->setSingleStep(5);
    zSlider->setPageStep(20);
    zSlider->setTracking(true);
    zSlider->setFocusPolicy(Qt::NoFocus);
    connect(zSlider, &QSlider::valueChanged, this, &WinBildBearbeitung::ZoomSlider_ValueChanged);

    zStaticZoom = Entwurf::Beschriftung(this, QStringLiteral("100%"), Entwurf::Schrift(QStringLiteral("Arial"), 12));
    zStaticZoom->setObjectName(QStringLiteral("StaticZoom"));
    zStaticZoom->setGeometry(215, 272, 40, 20);
    zStaticZoom->setAlignment(Qt::AlignCenter);
    zStaticZoom->installEventFilter(this);

    zEditZoom = Entwurf::Textfeld(this);
    zEditZoom->setObjectName(QStringLiteral("EditZoom"));
    zEditZoom->setGeometry(215, 278, 40, 20);
    zEditZoom->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 12));
    zEditZoom->hide();
    zEditZoom->installEventFilter(this);

    auto* linie = new QFrame(this);
    linie->setObjectName(QStringLiteral("Separator1"));
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    linie->setGeometry(0, 311, 290, 4);

    zWaehlen = Entwurf::Knopf(this, QStringLiteral("Wählen..."));
    zWaehlen->setObjectName(QStringLiteral("PushWaehlen"));
    zWaehlen->setGeometry(10, 326, 85, 20);
    connect(zWaehlen, &QPushButton::clicked, this, &WinBildBearbeitung::BildWaehlen);

    zAbbrechen = Entwurf::Knopf(this, QStringLiteral("Abbrechen"));
    zAbbrechen->setObjectName(QStringLiteral("PushAbbrechen"));
    zAbbrechen->setGeometry(101, 325, 85, 20);
    connect(zAbbrechen, &QPushButton::clicked, this, &WinBildBearbeitung::Abbrechen);

    zOk = Entwurf::Knopf(this, QStringLiteral("OK"));
    zOk->setObjectName(QStringLiteral("PushOk"));
    zOk->setGeometry(192, 325, 85, 20);
    zOk->setDefault(true);
    connect(zOk, &QPushButton::clicked, this, &WinBildBearbeitung::BildSpeichern);
}

qint64 WinBildBearbeitung::StartZoom(qint64 breite)
{
    if (breite <= 220)
        return 100;
    // Single precision, as the zoom always was computed.
    const float q = 200.0f / float(breite);
    const float r = q * 10.0f;
    const qint64 zoom = qint64(float(std::round(r)) * 10.0f);
    // Beyond 4,000 pixels the nearest multiple of ten is 0 %: the picture
    // would vanish. The slider's least zoom keeps it visible.
    return std::max(zoom, ZoomMin);
}

bool WinBildBearbeitung::JPEGDatei(const QString& pfad)
{
    const DateitypPtr jpeg = GraphikTypen::ImageJpeg();
    return jpeg && !pfad.isEmpty() && jpeg->Passt(pfad);
}

bool WinBildBearbeitung::Annehmbar(const QMimeData* daten)
{
    if (!daten)
        return false;
    return daten->hasImage() || JPEGDatei(ErsteDatei(daten));
}

bool WinBildBearbeitung::Annehmen(QDropEvent* ereignis)
{
    if (!Annehmbar(ereignis->mimeData()))
        return false;
    ereignis->acceptProposedAction();
    return true;
}

bool WinBildBearbeitung::BildLesen(const QString& pfad, QImage& bild, QString& fehler)
{
    const QString name = QFileInfo(pfad).fileName();
    QSize zuGross;
    const QImage gelesen = Bildleser::JPEGLesen(pfad, kMaxSeite, kMaxBildpunkte, true, zuGross);
    if (zuGross.isValid()) {
        fehler = QStringLiteral("Das Bild in der Datei „%1“ ist mit %2 × %3 Bildpunkten zu groß.")
                     .arg(name)
                     .arg(zuGross.width())
                     .arg(zuGross.height());
        return false;
    }
    if (gelesen.isNull()) {
        fehler = QStringLiteral("Die Datei „%1“ enthält kein lesbares Bild.").arg(name);
        return false;
    }
    bild = gelesen;
    return true;
}

void WinBildBearbeitung::Einstellen()
{
    breite = dasBild.isNull() ? 0 : dasBild.width();
    hoehe = dasBild.isNull() ? 0 : dasBild.height();
    xVerschiebung = 0;
    yVerschiebung = 0;
    Zoom = StartZoom(breite);
    UpdateZoom();
    UpdateBild();
}

void WinBildBearbeitung::UpdateZoom()
{
    zStaticZoom->setText(QString::number(Zoom) + QLatin1Char('%'));
    zSlider->setValue(int(Zoom));
}

void WinBildBearbeitung::UpdateBild()
{
    xPos = qint64((Breite - double(breite) * double(Zoom) / 100.0) / 2.0);
    yPos = qint64((Hoehe - double(hoehe) * double(Zoom) / 100.0) / 2.0);
    zCanvas->update();
}

QRectF WinBildBearbeitung::Bildrechteck() const
{
    return QRectF(double(xPos + xVerschiebung), double(yPos + yVerschiebung), double(breite) * double(Zoom) / 100.0,
                  double(hoehe) * double(Zoom) / 100.0);
}

void WinBildBearbeitung::ZoomSlider_ValueChanged(int wert)
{
    Zoom = wert;
    UpdateBild();
    zStaticZoom->setText(QString::number(Zoom) + QLatin1Char('%'));
}

void WinBildBearbeitung::StaticZoom_MouseDown()
{
    zEditZoom->setText(QString::number(Zoom));
    zEditZoom->selectAll();
    // The field stands over the label, which would show above its edge.
    zStaticZoom->hide();
    zEditZoom->show();
    zEditZoom->raise();
    zEditZoom->setFocus();
}

void WinBildBearbeitung::EingabeZoomEditfield()
{
    QString text = zEditZoom->text();
    const qsizetype prozent = text.indexOf(QLatin1Char('%'));
    if (prozent >= 0)
        text.remove(prozent, 1);
    bool ok = false;
    const qint64 wert = text.trimmed().toLongLong(&ok);
    // A text that is no whole number keeps the zoom; the slider's range
    // bounds a typed one.
    if (ok)
        Zoom = std::clamp(wert, ZoomMin, ZoomMax);
    zEditZoom->hide();
    zStaticZoom->show();
    setFocus();
    UpdateZoom();
    UpdateBild();
}

void WinBildBearbeitung::Verschieben(qint64 dx, qint64 dy)
{
    xVerschiebung += dx;
    yVerschiebung += dy;
    UpdateBild();
}

void WinBildBearbeitung::NeuesBild(const QImage& bild)
{
    dasBild = bild;
    Einstellen();
}

void WinBildBearbeitung::BildFallenlassen(const QMimeData* daten)
{
    if (daten->hasImage()) {
        const QImage bild = qvariant_cast<QImage>(daten->imageData());
        if (!bild.isNull())
            NeuesBild(bild);
    }
    const QString pfad = ErsteDatei(daten);
    if (!JPEGDatei(pfad))
        return;
    QImage bild;
    QString fehler;
    if (BildLesen(pfad, bild, fehler))
        NeuesBild(bild);
    else
        Dialoge::Meldung(fehler);
}

void WinBildBearbeitung::BildWaehlen()
{
    DateiAnfrage anfrage;
    anfrage.Titel = QStringLiteral("Bild wählen");
    anfrage.Nachricht = QStringLiteral("Bitte wählen Sie ein Bild aus.");
    anfrage.Filter = Dateitypen::Filter({GraphikTypen::ImageJpeg()});
    QString pfad;
    if (!Dialoge::DateiOeffnen(anfrage, pfad) || pfad.isEmpty())
        return;
    QImage bild;
    QString fehler;
    if (BildLesen(pfad, bild, fehler))
        NeuesBild(bild);
    else
        Dialoge::Meldung(fehler);
}

void WinBildBearbeitung::BildSpeichern()
{
    // Without a picture there is nothing to frame: the photo stays as it is.
    if (!dasBild.isNull() && derSchueler) {
        QImage foto(FotoBreite, FotoHoehe, QImage::Format_RGB32);
        foto.fill(Qt::white);
        {
            QPainter p(&foto);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(Bildrechteck().translated(-RahmenLinks, -RahmenOben), dasBild, QRectF(dasBild.rect()));
        }
        derSchueler->Basis->Bild = foto;
        derSchueler->GeaendertBasis();
    }
    Beenden();
}

void WinBildBearbeitung::Abbrechen()
{
    Beenden();
}

void WinBildBearbeitung::Verwerfen()
{
    Beenden();
}

void WinBildBearbeitung::Beenden()
{
    // The tab hears of it in closeEvent, just before the window goes.
    close();
}

void WinBildBearbeitung::TitelAendern()
{
    const QString name = derSchueler ? derSchueler->Name() : QString();
    setWindowTitle(name.isEmpty() ? QStringLiteral("Bild") : QStringLiteral("Bild: ") + name);
}

void WinBildBearbeitung::keyPressEvent(QKeyEvent* ereignis)
{
    const qint64 schritt = ereignis->modifiers().testFlag(Qt::ShiftModifier) ? 5 : 1;
    switch (ereignis->key()) {
    case Qt::Key_Left: Verschieben(-schritt, 0); return;
    case Qt::Key_Right: Verschieben(schritt, 0); return;
    case Qt::Key_Up: Verschieben(0, -schritt); return;
    case Qt::Key_Down: Verschieben(0, schritt); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: BildSpeichern(); return;
    case Qt::Key_Escape: Abbrechen(); return;
    default: QWidget::keyPressEvent(ereignis);
    }
}

void WinBildBearbeitung::closeEvent(QCloseEvent* ereignis)
{
    // Every end passes here: "OK", "Abbrechen", the student window, and the
    // desktop's close command (there is no close button), which counts as
    // "Abbrechen".
    if (!zBeendet) {
        zBeendet = true;
        if (zSeite)
            zSeite->BildBearbeitet();
    }
    ereignis->accept();
}

bool WinBildBearbeitung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == zStaticZoom && ereignis->type() == QEvent::MouseButtonPress) {
        StaticZoom_MouseDown();
        return true;
    }
    if (objekt == zEditZoom && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Tab) {
            EingabeZoomEditfield();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

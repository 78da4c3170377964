#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>

class DatenSeite;
class QDropEvent;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QSlider;
class Schueler;

// The photo editor: a picture zoomed and moved behind a fixed frame of
// 120 × 160 pixels; "OK" stores what the frame encloses as the student's
// photo. It works on the student window's working copy and tells the tab
// "Daten" when it ends (BildBearbeitet), after "OK" and after "Abbrechen".
// It is a window of its own beside the student window, not modal, without
// a close button.
class WinBildBearbeitung : public QWidget
{
    Q_OBJECT
public:
    // Starts from the picture (a null image: none) for the working copy;
    // shows itself at once.
    WinBildBearbeitung(const QImage& bild, Schueler& schueler, DatenSeite* seite);
    ~WinBildBearbeitung() override;

    // The area of the frame, 220 × 260 points.
    static constexpr int Breite = 220;
    static constexpr int Hoehe = 260;
    // The frame's place in the area and the photo's size.
    static constexpr int RahmenLinks = 50;
    static constexpr int RahmenOben = 50;
    static constexpr int FotoBreite = 120;
    static constexpr int FotoHoehe = 160;

    // The zoom a new picture of that width starts with: 100 % up to 220
    // pixels, else the multiple of ten nearest to a width of 200 pixels,
    // never below the slider's 10 %.
    static qint64 StartZoom(qint64 breite);
    // The zoom range of the slider and of a typed zoom.
    static constexpr qint64 ZoomMin = 10;
    static constexpr qint64 ZoomMax = 300;

    // Reads a picture file through a reader with limits; false with a German
    // message in fehler when it is no readable picture or too large.
    static bool BildLesen(const QString& pfad, QImage& bild, QString& fehler);
    // Whether a file may be dropped: a local file of the JPEG file type.
    static bool JPEGDatei(const QString& pfad);
    // Whether a drag carries a picture or a JPEG file.
    static bool Annehmbar(const QMimeData* daten);
    // For the drag and drop handlers of a picture target: accepts the proposed
    // action where Annehmbar allows the data; whether it did.
    static bool Annehmen(QDropEvent* ereignis);

    void Einstellen();
    void UpdateZoom();
    void UpdateBild();
    void EingabeZoomEditfield();
    void BildWaehlen();
    void BildSpeichern();
    void Abbrechen();
    void TitelAendern();
    // Ends without storing, as the student window does when it closes or
    // moves on.
    void Verwerfen();

    // The picture as a drop on the editing area delivers it.
    void BildFallenlassen(const QMimeData* daten);

    QWidget* BearbeitungsCanvas() const { return zCanvas; }
    QSlider* ZoomSlider() const { return zSlider; }
    QLabel* StaticZoom() const { return zStaticZoom; }
    QLineEdit* EditZoom() const { return zEditZoom; }
    QPushButton* PushWaehlen() const { return zWaehlen; }
    QPushButton* PushAbbrechen() const { return zAbbrechen; }
    QPushButton* PushOk() const { return zOk; }
    Schueler* BearbeiteterSchueler() const { return derSchueler; }

    // Centred place of the zoomed picture, the picture's size in pixels, the
    // zoom in percent and the user's shift, in points of the editing area.
    qint64 xPos = 0;
    qint64 yPos = 0;
    qint64 breite = 0;
    qint64 hoehe = 0;
    QImage dasBild;
    qint64 Zoom = 100;
    qint64 xVerschiebung = 0;
    qint64 yVerschiebung = 0;

    // The picture's rectangle in the editing area as it is drawn.
    QRectF Bildrechteck() const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    friend class Bearbeitungsflaeche;
    void Aufbauen();
    // Closes the editor; closing tells the tab once that it ended.
    void Beenden();
    void NeuesBild(const QImage& bild);
    void StaticZoom_MouseDown();
    void ZoomSlider_ValueChanged(int wert);
    void Verschieben(qint64 dx, qint64 dy);

    Schueler* derSchueler;
    QPointer<DatenSeite> zSeite;
    QWidget* zCanvas = nullptr;
    QSlider* zSlider = nullptr;
    QLabel* zStaticZoom = nullptr;
    QLineEdit* zEditZoom = nullptr;
    QPushButton* zWaehlen = nullptr;
    QPushButton* zAbbrechen = nullptr;
    QPushButton* zOk = nullptr;
    bool zBeendet = false;
};

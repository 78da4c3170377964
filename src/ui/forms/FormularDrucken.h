#pragma once

#include "core/Auftrag.h"
#include "forms/Formularfeld.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class Auswahlliste;
class Formular;
class FormularDrucker;
class QLabel;
class QPainter;
class QPushButton;
class QSlider;
class QTreeWidget;
class FormularVorschauflaeche;

// "Formular drucken": the form files of the folder "Formulare" with the
// preview stored in the chosen one, the students to print for and the print
// of the chosen form. A plain modal window, open once at a time
// (Einzelfenster<FormularDrucken>); it deletes itself when closed and is
// left only with "Beenden".
class FormularDrucken : public QDialog
{
    Q_OBJECT
public:
    FormularDrucken();
    ~FormularDrucken() override;

    // The folder "Formulare" beside the program; a test may point it
    // elsewhere (an empty text restores the folder beside the program).
    static QString FormularOrdner();
    static void SetzeFormularOrdner(const QString& ordner);
    // Where "Druckauswahl" takes the print selection from: the student
    // selection dialog, installed by the application. Without a source the
    // selection stays empty.
    using Auswahlquelle = std::function<std::shared_ptr<Auswahlliste>()>;
    static void SetzeAuswahlquelle(Auswahlquelle quelle);

    // The zoom in percent that fits a picture of that width into the canvas:
    // 100 unless the canvas is narrower, then canvas × 100 / picture, rounded.
    static qint64 PassendeVergroesserung(qint64 leinwandBreite, qint64 bildBreite);

    // The line under the form list after "Druckauswahl": how many students
    // are chosen, and how many forms their print fills when that is more
    // (a student in several chosen courses gets one per course).
    static QString Anzahltext(qint64 anzahl, qint64 formulare = 0);

    // Reads the form list again.
    void FormulareAnzeigen();
    // Reads the preview of the chosen form file and shows it.
    void VorschauZeigen();
    // Reads the form from the file and prints it for the print selection.
    void Drucken(const QString& pfad);

    // For the tests and the canvas.
    QTreeWidget* Liste() const { return FormularListe; }
    QPushButton* DruckenKnopf() const { return PushDrucken; }
    QPushButton* AuswahlKnopf() const { return PushAuswahl; }
    QLabel* AuswahlZeile() const { return LabelAuswahl; }
    QPushButton* BeendenKnopf() const { return PushAbbrechen; }
    QSlider* Zoomregler() const { return ZoomSlider; }
    FormularVorschauflaeche* Leinwand() const { return meinCanvas; }
    bool Fehler() const { return zFehler; }
    QString FehlerText() const { return zFehlerString; }
    const QImage& Vorschaubild() const { return zVorschauBild; }
    qint64 Zoom() const { return zoom; }
    const Auswahlliste& Druckauswahl() const { return *DruckSchueler; }
    // The centred left and top of the preview before the drag offset.
    qint64 BildLinks() const { return Posx; }
    qint64 BildOben() const { return Posy; }
    qint64 VerschiebungX() const { return xVerschiebung; }
    qint64 VerschiebungY() const { return yVerschiebung; }

private:
    friend class FormularVorschauflaeche;

    void AuswahlGeaendert();
    void AuswahlDrucken();
    void DruckauswahlHolen();
    void AuswahlZeigen();
    void UpdateBild();
    void Einstellen();
    void Zeichnen(QPainter& maler);
    void MausGedrueckt(qint64 x, qint64 y);
    void MausBewegt(qint64 x, qint64 y, bool losgelassen);
    // Prints the sheets of the run begun as a job with its progress window;
    // a failed run is reported. Returns how the run ended.
    Auftrag::Ende DruckLaufen(FormularDrucker& drucker, const QString& name);

    QTreeWidget* FormularListe = nullptr;
    FormularVorschauflaeche* meinCanvas = nullptr;
    QPushButton* PushDrucken = nullptr;
    QPushButton* PushAuswahl = nullptr;
    QPushButton* PushAbbrechen = nullptr;
    QLabel* LabelAuswahl = nullptr;
    QSlider* ZoomSlider = nullptr;
    // The hidden field the form printer lays styled text into.
    Formularfeld Druckfeld;

    std::unique_ptr<Formular> aktuellesFormular;
    std::shared_ptr<Auswahlliste> DruckSchueler;
    qint64 zAktuelleZeile = -1;
    bool zFehler = true;
    QImage zVorschauBild;
    QString zFehlerString;
    qint64 zoom = 100;
    qint64 Posx = 0;
    qint64 Posy = 0;
    qint64 hoehe = 0;
    qint64 breite = 0;
    qint64 xVerschiebung = 0;
    qint64 yVerschiebung = 0;
    qint64 xMaus = 0;
    qint64 yMaus = 0;
};

// The preview canvas of the form print window: grey, the message or the
// scaled picture, moved with the mouse.
class FormularVorschauflaeche : public QWidget
{
    Q_OBJECT
public:
    explicit FormularVorschauflaeche(FormularDrucken& fenster);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    FormularDrucken& zFenster;
};

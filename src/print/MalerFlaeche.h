#pragma once

#include "print/DruckFlaeche.h"

#include <QFont>
#include <QString>

#include <memory>

class QPrinter;

// The print surface on a Qt painter: the painter of a print job on a printer,
// or a caller's painter over a picture (the preview). Fonts are set in pixels
// of the device, that is in its units; texts are drawn on their baseline.
class MalerFlaeche : public DruckFlaeche
{
public:
    // Starts a print job on the printer. A job that prints into a PDF file
    // lets Qt write the PDF into memory; when the job ends the bytes replace
    // the file through Dateiersatz, so a failed write (a full disk) leaves an
    // earlier file as it was and is reported with its cause. Returns nullptr
    // after a German message when the job cannot be started.
    static std::unique_ptr<MalerFlaeche> FuerDrucker(QPrinter& drucker);

    // Draws with the caller's painter; the surface neither owns nor ends it.
    // One page only, no page range.
    explicit MalerFlaeche(QPainter& maler);

    // Ends the job if it is still open.
    ~MalerFlaeche() override;
    MalerFlaeche(const MalerFlaeche&) = delete;
    MalerFlaeche& operator=(const MalerFlaeche&) = delete;

    // Ends the print job: the printer hands it on, a PDF file is saved in
    // place. A failure is reported with a German message (for a PDF with its
    // cause); the result tells whether the job was completed. Later calls do
    // nothing and return true.
    bool Abschliessen();
    // Drops the print job instead: the printer is asked to abort it, a PDF
    // being written in memory is dropped and an earlier file of the name
    // stays as it was. Nothing is reported; later calls do nothing.
    void Verwerfen();

    void FarbeSetzen(const QColor& farbe) override;
    void SchriftnameSetzen(const QString& name) override;
    void SchriftgroesseSetzen(qint64 einheiten) override;
    void StilSetzen(bool fett, bool kursiv, bool unterstrichen) override;
    void StiftbreiteSetzen(double breite) override;

    void TextZeichnen(const QString& text, double x, double y) override;
    void TextZeichnenGekuerzt(const QString& text, double x, double y, double breite) override;
    void LinieZeichnen(double x1, double y1, double x2, double y2) override;
    void RechteckZeichnen(double x, double y, double breite, double hoehe) override;
    void RechteckFuellen(double x, double y, double breite, double hoehe) override;
    void BildZeichnen(const QImage& bild, double x, double y, double breite, double hoehe) override;

    double TextBreite(const QString& text) const override;
    double TextHoehe() const override;
    double FontAscent() const override;

    void NaechsteSeite() override;
    qint64 ErsteSeite() const override;
    qint64 LetzteSeite() const override;

    QPainter* Maler() override { return zMaler; }

private:
    MalerFlaeche(QPrinter& drucker, std::unique_ptr<QPainter> maler, const QString& ziel, int speicher);

    void SchriftAnwenden();

    QPrinter* zDrucker = nullptr;
    std::unique_ptr<QPainter> zEigenerMaler;
    QPainter* zMaler = nullptr;
    // The PDF file the user chose and the file in memory the job writes
    // (-1 for a job on a printer).
    QString zZiel;
    int zSpeicher = -1;
    bool zAbgeschlossen = false;

    QColor zFarbe = Qt::black;
    QFont zSchrift;
    double zStiftbreite = 0.2;
};

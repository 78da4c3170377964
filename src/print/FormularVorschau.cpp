#include "print/FormularVorschau.h"

#include "forms/Formular.h"
#include "forms/FormularBereich.h"
#include "forms/FormularDruckziel.h"
#include "forms/FormularSeite.h"
#include "forms/Formularfeld.h"
#include "print/FormularDrucker.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <exception>

namespace
{
void Zeichnen(Formular& formular, FormularDruckziel& ziel)
{
    FormularSeite& seite = formular.AktuelleSeite();
    FormularBereich& kopf = seite.Kopf();
    FormularBereich& daten = seite.Daten();
    FormularBereich& fuss = seite.Fuss();
    for (FormularBereich* bereich : {&kopf, &daten, &fuss})
        bereich->ErzeugeSortierteListe();
    kopf.Drucken(ziel, &formular);
    // No student's data goes into a file that may be passed on: the data
    // area is drawn as for an empty student list, with no student.
    daten.Drucken(ziel, &formular);
    fuss.Drucken(ziel, &formular);
    for (FormularBereich* bereich : {&kopf, &daten, &fuss})
        bereich->OriginalWiederherstellen();
}
} // namespace

namespace FormularVorschau
{
QByteArray Jpeg(Formular& formular)
{
    const FormularSetup& setup = formular.ZeigeFormularSetup();
    const int breite = static_cast<int>(std::clamp<qint64>(setup.SeitenBreite, 1, 4000));
    const int hoehe = static_cast<int>(std::clamp<qint64>(setup.SeitenHoehe, 1, 6000));
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        Formularfeld feld;
        FormularDrucker drucker(feld);
        drucker.VorschauVorbereiten(maler);
        FormularDruckziel ziel(&maler, 72, 72, 0, 0);
        try {
            Zeichnen(formular, ziel);
        } catch (const std::exception&) {
            // A page that cannot be drawn leaves the file without a preview
            // rather than unsaved.
            return QByteArray();
        }
    }
    const QImage halb =
        bild.scaled(std::max(1, breite / 2), std::max(1, hoehe / 2), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "JPEG");
    schreiber.setQuality(100);
    if (!schreiber.write(halb))
        return QByteArray();
    return jpeg;
}
} // namespace FormularVorschau

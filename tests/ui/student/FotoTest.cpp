#include "DatenFixtur.h"

#include "ui/student/WinBildBearbeitung.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QUrl>

namespace
{
// The student's photo as the canvas draws it.
QImage Gezeichnet(DatenSeite* d)
{
    return d->SchuelerFoto()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Red or blue up to what JPEG coding changes.
bool Rot(QRgb p)
{
    return qRed(p) > 240 && qBlue(p) < 15 && qGreen(p) < 15;
}
bool Blau(QRgb p)
{
    return qBlue(p) > 240 && qRed(p) < 15 && qGreen(p) < 15;
}

bool Gleich(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}
} // namespace

TEST_F(DatenTest, FotoWirdGestauchtGezeichnetOderKeinBild)
{
    VieleSchueler(2);
    KUVRADaten::alleSchueler->Zeigen(1)->Basis->Bild = Zweifarbig(240, 240);
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    DatenSeite* d = f->Daten();
    EXPECT_EQ(d->SchuelerFoto()->size(), QSize(120, 160));
    const QImage foto = Gezeichnet(d);
    // The halves keep to the canvas's halves: squeezed, not cut.
    EXPECT_TRUE(Rot(foto.pixel(2, 2)));
    EXPECT_TRUE(Rot(foto.pixel(2, 157)));
    EXPECT_TRUE(Blau(foto.pixel(117, 157)));
    EXPECT_TRUE(Blau(foto.pixel(117, 2)));

    f->zToolVor->trigger();
    const QImage leer = Gezeichnet(d);
    // A frame along the edges and the placeholder text inside.
    for (const QPoint p : {QPoint(0, 0), QPoint(119, 0), QPoint(0, 159), QPoint(119, 159), QPoint(60, 0)})
        EXPECT_EQ(qGray(leer.pixel(p)), 0) << p.x() << "," << p.y();
    EXPECT_NE(qGray(leer.pixel(60, 120)), 0);
    bool schrift = false;
    for (int x = 30; x < 90; ++x)
        schrift = schrift || qGray(leer.pixel(x, 66)) < 128;
    EXPECT_TRUE(schrift);
}

TEST_F(DatenTest, RadiergummiEntferntDasFotoOhneFrage)
{
    VieleSchueler(2);
    KUVRADaten::alleSchueler->Zeigen(1)->Basis->Bild = Zweifarbig(120, 160);
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    DatenSeite* d = f->Daten();
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    // The text tool leaves the photo alone.
    QTest::mouseClick(d->SchuelerFoto(), Qt::LeftButton);
    EXPECT_FALSE(f->Steuerung().derSchueler->Basis->Bild.isNull());
    f->zToolLoeschen->trigger();
    QEnterEvent hinein(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(d->SchuelerFoto(), &hinein);
    EXPECT_EQ(d->SchuelerFoto()->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseClick(d->SchuelerFoto(), Qt::LeftButton);
    EXPECT_TRUE(f->Steuerung().derSchueler->Basis->Bild.isNull());
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    EXPECT_TRUE(f->zToolText->isChecked());
    EXPECT_EQ(f->Steuerung().zAktuellesTool, SchuelerfensterSteuerung::Text);
    QApplication::sendEvent(d->SchuelerFoto(), &hinein);
    EXPECT_NE(d->SchuelerFoto()->cursor().shape(), Qt::BitmapCursor);

    // Erasing where there is no photo still marks the personal data.
    f->zToolVor->trigger();
    ASSERT_TRUE(f->Steuerung().derSchueler->Basis->Bild.isNull());
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    f->zToolLoeschen->trigger();
    QTest::mouseClick(d->SchuelerFoto(), Qt::LeftButton);
    EXPECT_TRUE(f->zToolSichern->isEnabled());
}

TEST_F(DatenTest, StartzoomNachBildbreite)
{
    const std::pair<qint64, qint64> faelle[] = {{0, 100},  {120, 100}, {220, 100}, {221, 90},  {330, 60},
                                                {400, 50}, {2500, 10}, {4000, 10}, {4001, 10}, {5000, 10}};
    for (const auto& [breite, zoom] : faelle)
        EXPECT_EQ(WinBildBearbeitung::StartZoom(breite), zoom) << breite;
}

TEST_F(DatenTest, EditorSpeichertDenRahmenausschnitt)
{
    VieleSchueler(1);
    const QImage passend = Verlauf(120, 160);
    KUVRADaten::alleSchueler->Zeigen(1)->Basis->Bild = passend;
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    DatenSeite* d = f->Daten();
    // The copy's photo has passed through JPEG once; the editor starts from it.
    const QImage start = f->Steuerung().derSchueler->Basis->Bild;
    QTest::mouseDClick(d->SchuelerFoto(), Qt::LeftButton);
    QPointer<WinBildBearbeitung> e = d->zBildBearbeitung();
    ASSERT_FALSE(e.isNull());
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Bild: Name01, Vorname"));
    EXPECT_EQ(e->size(), QSize(288, 365));
    EXPECT_EQ(e->Zoom, 100);
    EXPECT_EQ(e->ZoomSlider()->value(), 100);
    EXPECT_EQ(e->StaticZoom()->text(), QStringLiteral("100%"));
    EXPECT_EQ(QPoint(int(e->xPos), int(e->yPos)), QPoint(50, 50));
    // A second double click opens no second editor.
    QTest::mouseDClick(d->SchuelerFoto(), Qt::LeftButton);
    EXPECT_EQ(d->zBildBearbeitung(), e.data());
    e->PushOk()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(e.isNull());
    EXPECT_EQ(d->zBildBearbeitung(), nullptr);
    const QImage gespeichert = f->Steuerung().derSchueler->Basis->Bild;
    EXPECT_EQ(gespeichert.size(), QSize(120, 160));
    EXPECT_EQ(gespeichert.depth(), 32);
    EXPECT_TRUE(Gleich(gespeichert, start));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
}

TEST_F(DatenTest, EditorVerschiebtMitMausUndPfeiltasten)
{
    VieleSchueler(1);
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    Schueler& s = *f->Steuerung().derSchueler;
    const QImage bild = Verlauf(200, 200);
    auto* e = new WinBildBearbeitung(bild, s, f->Daten());
    EXPECT_EQ(e->Zoom, 100);
    // A drag of 10 points to the right, in two moves.
    QWidget* flaeche = e->BearbeitungsCanvas();
    QTest::mousePress(flaeche, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(flaeche, QPoint(104, 100));
    QTest::mouseRelease(flaeche, Qt::LeftButton, {}, QPoint(110, 100));
    EXPECT_EQ(e->xVerschiebung, 10);
    EXPECT_EQ(e->yVerschiebung, 0);
    e->BildSpeichern();
    const QImage foto = s.Basis->Bild;
    ASSERT_EQ(foto.size(), QSize(120, 160));
    // Centred, the frame's left edge shows column 40 of the picture; shifted
    // right by 10 it shows column 30.
    EXPECT_EQ(foto.pixel(0, 0), bild.pixel(30, 20));
    EXPECT_EQ(foto.pixel(119, 159), bild.pixel(149, 179));

    e = new WinBildBearbeitung(bild, s, f->Daten());
    QTest::keyClick(e, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(e->xVerschiebung, 5);
    QTest::keyClick(e, Qt::Key_Left);
    EXPECT_EQ(e->xVerschiebung, 4);
    QTest::keyClick(e, Qt::Key_Down);
    QTest::keyClick(e, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(e->yVerschiebung, -4);

    // A typed zoom takes effect with Return and keeps the shift.
    QTest::mouseClick(e->StaticZoom(), Qt::LeftButton);
    ASSERT_TRUE(e->EditZoom()->isVisible());
    EXPECT_EQ(e->EditZoom()->text(), QStringLiteral("100"));
    QTest::keyClicks(e->EditZoom(), QStringLiteral("150%"));
    EXPECT_EQ(e->Zoom, 100);
    QTest::keyClick(e->EditZoom(), Qt::Key_Return);
    EXPECT_FALSE(e->EditZoom()->isVisible());
    EXPECT_EQ(e->Zoom, 150);
    EXPECT_EQ(e->ZoomSlider()->value(), 150);
    EXPECT_EQ(e->StaticZoom()->text(), QStringLiteral("150%"));
    EXPECT_EQ(e->xVerschiebung, 4);
    EXPECT_EQ(e->yVerschiebung, -4);
    // A zoom beyond the slider's range is brought into it; a text that is
    // no number keeps the zoom.
    QTest::mouseClick(e->StaticZoom(), Qt::LeftButton);
    QTest::keyClicks(e->EditZoom(), QStringLiteral("900"));
    QTest::keyClick(e->EditZoom(), Qt::Key_Tab);
    EXPECT_EQ(e->Zoom, 300);
    QTest::mouseClick(e->StaticZoom(), Qt::LeftButton);
    QTest::keyClicks(e->EditZoom(), QStringLiteral("abc"));
    QTest::keyClick(e->EditZoom(), Qt::Key_Enter);
    EXPECT_EQ(e->Zoom, 300);
    e->ZoomSlider()->setValue(40);
    EXPECT_EQ(e->Zoom, 40);
    EXPECT_EQ(e->StaticZoom()->text(), QStringLiteral("40%"));
    e->Abbrechen();
}

TEST_F(DatenTest, GrosseBilderOeffnenSichtbarUndAbbrechenLaesstDasFoto)
{
    VieleSchueler(1);
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    Schueler& s = *f->Steuerung().derSchueler;
    QImage breit(5000, 40, QImage::Format_RGB32);
    breit.fill(Qt::green);
    auto* e = new WinBildBearbeitung(breit, s, f->Daten());
    EXPECT_GT(e->Zoom, 0);
    EXPECT_GT(e->Bildrechteck().width(), 0.0);
    EXPECT_EQ(e->ZoomSlider()->value(), e->Zoom);
    // "Abbrechen" leaves the photo and the copy as they were.
    e->PushAbbrechen()->click();
    EXPECT_TRUE(s.Basis->Bild.isNull());
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    EXPECT_EQ(f->Daten()->zBildBearbeitung(), nullptr);

    // "OK" without any picture stores nothing.
    QTest::mouseDClick(f->Daten()->SchuelerFoto(), Qt::LeftButton);
    ASSERT_NE(f->Daten()->zBildBearbeitung(), nullptr);
    f->Daten()->zBildBearbeitung()->PushOk()->click();
    EXPECT_TRUE(s.Basis->Bild.isNull());
    EXPECT_FALSE(f->zToolSichern->isEnabled());

    // The editor's title follows the name while it is open.
    QTest::mouseDClick(f->Daten()->SchuelerFoto(), Qt::LeftButton);
    Eintippen(f->Daten()->EditRufname(), QStringLiteral("Uwe"));
    EXPECT_EQ(f->Daten()->zBildBearbeitung()->windowTitle(), QStringLiteral("Bild: Name01, Uwe"));
    // Moving to another student ends it unstored.
    QPointer<WinBildBearbeitung> offen = f->Daten()->zBildBearbeitung();
    f->zToolVor->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(offen.isNull());
    EXPECT_EQ(f->Daten()->zBildBearbeitung(), nullptr);
}

TEST_F(DatenTest, FallengelasseneDateienUndBilder)
{
    VieleSchueler(1);
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    DatenSeite* d = f->Daten();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());

    // A file of the JPEG type that holds no picture is refused with a message.
    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.jpg"));
    {
        QFile datei(kaputt);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("kein Bild");
    }
    QMimeData kaputteDatei;
    kaputteDatei.setUrls({QUrl::fromLocalFile(kaputt)});
    Fallenlassen(d->SchuelerFoto(), &kaputteDatei);
    EXPECT_EQ(d->zBildBearbeitung(), nullptr);
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen[0], QStringLiteral("Die Datei „kaputt.jpg“ enthält kein lesbares Bild."));

    // A file named as JPEG is read as JPEG alone: a picture of another format
    // is refused, also 26 bytes of GIF whose frame claims 770 × 38,912
    // pixels. A JPEG beyond 10,000 pixels a side is refused by its size.
    QByteArray png;
    {
        QBuffer puffer(&png);
        ASSERT_TRUE(puffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(Zweifarbig(40, 30).save(&puffer, "PNG"));
    }
    QByteArray breitesJPEG;
    {
        QImage breit(10001, 8, QImage::Format_RGB32);
        breit.fill(Qt::green);
        QBuffer puffer(&breitesJPEG);
        ASSERT_TRUE(puffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(breit.save(&puffer, "JPEG"));
    }
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* meldung;
    } fremde[] = {
        {"png.jpg", png, "Die Datei „png.jpg“ enthält kein lesbares Bild."},
        {"gif.jpg",
         QByteArrayLiteral("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                           "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b"),
         "Die Datei „gif.jpg“ enthält kein lesbares Bild."},
        {"riesig.jpg",
         QByteArrayLiteral("GIF89a\x00\x00\x00\x00\x00\x00\x00"
                           "\x2c\x00\x00\x00\x00\x02\x03\x00\x98\x00\x02\x00\x3b"),
         "Die Datei „riesig.jpg“ enthält kein lesbares Bild."},
        {"breit.jpg", breitesJPEG, "Das Bild in der Datei „breit.jpg“ ist mit 10001 × 8 Bildpunkten zu groß."},
    };
    for (const auto& fall : fremde) {
        rec->Meldungen.clear();
        const QString pfad = ordner.filePath(QString::fromUtf8(fall.name));
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(fall.bytes), fall.bytes.size());
        datei.close();
        QMimeData fallen;
        fallen.setUrls({QUrl::fromLocalFile(pfad)});
        Fallenlassen(d->SchuelerFoto(), &fallen);
        EXPECT_EQ(d->zBildBearbeitung(), nullptr) << fall.name;
        EXPECT_EQ(rec->Meldungen, QStringList {QString::fromUtf8(fall.meldung)}) << fall.name;
    }
    rec->Meldungen.clear();

    // Other files are not taken at all.
    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(ordner.filePath(QStringLiteral("a.txt")))});
    QDragEnterEvent hinein(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d->SchuelerFoto(), &hinein);
    EXPECT_FALSE(hinein.isAccepted());

    // An item with a picture and a JPEG file opens one editor, on the file's picture.
    const QString jpeg = ordner.filePath(QStringLiteral("foto.JPG"));
    ASSERT_TRUE(Zweifarbig(300, 100).save(jpeg, "JPEG", 100));
    QMimeData beides;
    beides.setImageData(Zweifarbig(50, 50));
    beides.setUrls({QUrl::fromLocalFile(jpeg)});
    Fallenlassen(d->SchuelerFoto(), &beides);
    WinBildBearbeitung* e = d->zBildBearbeitung();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->breite, 300);
    EXPECT_EQ(e->Zoom, 70);
    // A drop while the editor is open does nothing.
    QMimeData bild;
    bild.setImageData(Zweifarbig(60, 60));
    Fallenlassen(d->SchuelerFoto(), &bild);
    EXPECT_EQ(d->zBildBearbeitung(), e);
    EXPECT_EQ(e->breite, 300);
    // A picture dropped on the editing area replaces the one edited.
    Fallenlassen(e->BearbeitungsCanvas(), &bild);
    EXPECT_EQ(e->breite, 60);
    // So does a chosen file; a cancelled choice changes nothing.
    e->PushWaehlen()->click();
    EXPECT_EQ(e->breite, 60);
    ASSERT_EQ(rec->DateiAnfragen.size(), 1);
    EXPECT_EQ(rec->DateiAnfragen[0].Filter, Dateitypen::Filter({GraphikTypen::ImageJpeg()}));
    rec->DateiAntworten = {jpeg};
    e->PushWaehlen()->click();
    EXPECT_EQ(e->breite, 300);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    e->Abbrechen();
}

TEST_F(DatenTest, GeburtstagUndFotoWerdenGesichertUndWiedergezeigt)
{
    VieleSchueler(2);
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    Eintippen(f->Daten()->EditGeburtsdatum(), QStringLiteral("3.4.2008"));
    QImage png;
    ASSERT_TRUE(png.loadFromData(
        [] {
            QByteArray daten;
            QBuffer puffer(&daten);
            puffer.open(QIODevice::WriteOnly);
            Zweifarbig(120, 160).save(&puffer, "PNG");
            return daten;
        }(),
        "PNG"));
    QMimeData bild;
    bild.setImageData(png);
    Fallenlassen(f->Daten()->SchuelerFoto(), &bild);
    WinBildBearbeitung* e = f->Daten()->zBildBearbeitung();
    ASSERT_NE(e, nullptr);
    // Framed one point further right: the first column is the new photo's fill.
    QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(f->Daten()->zBildBearbeitung(), nullptr);
    ASSERT_TRUE(f->zToolSichern->isEnabled());
    f->zToolSichern->trigger();
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    f->FensterSchliessen(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rec->Anfragen.isEmpty());

    const auto gespeichert = KUVRADaten::alleSchueler->Zeigen(1);
    EXPECT_EQ(gespeichert->Basis->Geburtstag, QStringLiteral("03.04.2008"));
    ASSERT_EQ(gespeichert->Basis->Bild.size(), QSize(120, 160));
    Schuelerfenster* g = Offen(1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Daten()->EditGeburtsdatum()->text(), QStringLiteral("03.04.2008"));
    const QImage foto = Gezeichnet(g->Daten());
    EXPECT_TRUE(Rot(foto.pixel(10, 80)));
    EXPECT_TRUE(Blau(foto.pixel(110, 80)));
    EXPECT_GT(qGreen(gespeichert->Basis->Bild.pixel(0, 80)), 200);
}

TEST_F(DatenTest, SchliessenDesFenstersSchliesstDenEditor)
{
    VieleSchueler(1);
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    QTest::mouseDClick(f->Daten()->SchuelerFoto(), Qt::LeftButton);
    QPointer<WinBildBearbeitung> e = f->Daten()->zBildBearbeitung();
    ASSERT_FALSE(e.isNull());
    EXPECT_TRUE(e->isVisible());
    f->FensterSchliessen(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(e.isNull());
}

#pragma once

#include "SchuelerfensterFixtur.h"

#include "core/Dateitypen.h"
#include "ui/student/DatenSeite.h"
#include "ui/student/Schuelerfenster.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

// The student window on its tab "Daten", active, so that the focus moves
// as a user moves it; the file types are registered for the photo's drops.
class DatenTest : public SchuelerfensterTest
{
protected:
    void SetUp() override
    {
        SchuelerfensterTest::SetUp();
        Dateitypen::Zuruecksetzen();
        _InitFileTypes();
    }
    void TearDown() override
    {
        SchuelerfensterTest::TearDown();
        Dateitypen::Zuruecksetzen();
    }

    // Opens the window on the position (0: a new student) and makes it the
    // active window.
    static Schuelerfenster* Offen(qint64 position)
    {
        Schuelerfenster* f = Schuelerfenster::Oeffnen(position);
        if (!f)
            return nullptr;
        f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Daten);
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return f;
    }

    // Types the text into the field as its only content and leaves it with Tab.
    static void Eintippen(QLineEdit* feld, const QString& text, bool verlassen = true)
    {
        feld->setFocus();
        feld->selectAll();
        if (text.isEmpty())
            QTest::keyClick(feld, Qt::Key_Delete);
        else
            QTest::keyClicks(feld, text);
        if (verlassen)
            QTest::keyClick(feld, Qt::Key_Tab);
    }

    // A picture of two halves: red on the left, blue on the right.
    static QImage Zweifarbig(int breite, int hoehe)
    {
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                bild.setPixel(x, y, x < breite / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        return bild;
    }

    // A picture whose every pixel differs from its neighbours: column x,
    // row y have the colour (x, y, x + y).
    static QImage Verlauf(int breite, int hoehe)
    {
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                bild.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        return bild;
    }

    // Drops the data on the widget as the desktop would.
    static void Fallenlassen(QWidget* ziel, QMimeData* daten)
    {
        const QPointF mitte(ziel->width() / 2.0, ziel->height() / 2.0);
        QDragEnterEvent hinein(mitte.toPoint(), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &hinein);
        ASSERT_TRUE(hinein.isAccepted());
        QDropEvent fallen(mitte, Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &fallen);
    }

    static qint64 StudentMitGeburtstag(const QString& geburtstag)
    {
        Dazu(QStringLiteral("Albers"), 1, QStringLiteral("K1"));
        auto s = KUVRADaten::alleSchueler->Zeigen(1);
        s->Basis->Geburtstag = geburtstag;
        return 1;
    }
};

#include "print/FormularBeispiel.h"
#include "student/SchuelerFixtur.h"
#include "support/DialogRecorder.h"
#include "support/KleinerDatentraeger.h"
#include "support/OffeneFenster.h"

#include "core/Nachrichtenzentrum.h"
#include "forms/Formular.h"
#include "core/Datenstrom.h"
#include "forms/FormularBereich.h"
#include "forms/FormularDruckdatei.h"
#include "forms/FormularSeite.h"
#include "forms/Rechteck.h"
#include "forms/Textrechteck.h"
#include "forms/Trenner.h"
#include "ui/controls/Aufklappliste.h"
#include "ui/core/Menuebefehle.h"
#include "ui/forms/Formularbefehle.h"
#include "ui/forms/Formularfenster.h"
#include "ui/forms/FormulartextDialog.h"
#include "settings/Textdaten.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "placeholders/FormularBausteine.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QLabel>
#include <QToolButton>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

// The form designer window, opened through the command of "Ablage ›
// Formulare": its frame, its page picture, the canvas over it, zoom and page
// format.
namespace
{
const QColor kRot(0xFF, 0, 0);

int gWahlen = 0;
QPageLayout gLayout;

bool Wahl(QPageLayout& layout)
{
    ++gWahlen;
    layout = gLayout;
    return true;
}

QPageLayout Layout(QPageSize::PageSizeId groesse)
{
    return QPageLayout(QPageSize(groesse), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), QPageLayout::Point);
}

class FormularfensterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Nachrichtenzentrum::Init();
        Formularbefehle::Binden();
        gWahlen = 0;
        Formularfenster::SetzeSeitenformatWahl(&Wahl);
    }

    void TearDown() override
    {
        Formularfenster::SetzeSeitenformatWahl(nullptr);
        Nachrichtenzentrum::RegistrierteFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new designer through the menu command, its canvas 804 × 584 as in
    // a window of 1100 × 600 below its toolbar.
    Formularfenster* Oeffnen()
    {
        Formularfenster* fenster = NeuesFenster<Formularfenster>(QStringLiteral("AblageFormular"));
        if (fenster)
            Leinwand(*fenster, 584);
        return fenster;
    }

    static void Leinwand(Formularfenster& fenster, int hoehe)
    {
        // Menu bar and toolbar take what they need above the canvas.
        for (int i = 0; i < 2; ++i) {
            fenster.resize(1100, fenster.height() - fenster.Ebene()->height() + hoehe);
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(fenster.Ebene()->size(), QSize(804, hoehe));
    }

    static QImage Bild(Formularfenster& fenster) { return fenster.Ebene()->grab().toImage(); }

    DialogRecorderGuard Rec;
};
} // namespace

TEST_F(FormularfensterTest, EinNeuesFensterZeigtEinLeeresFormularAufA4)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Formular: Neues Formular"));
    EXPECT_EQ(fenster->FensterTitel(), QStringLiteral("Formular: Neues Formular"));
    ASSERT_EQ(fenster->SteuerElemente().size(), 3U);
    EXPECT_EQ(fenster->AktuellesFormular()->ZeigeFormularSetup().SeitenHoehe, 842);
    EXPECT_EQ(fenster->KopfTrenner().Position, 168);
    EXPECT_EQ(fenster->DatenTrenner().Position, 336);
    EXPECT_EQ(fenster->Fusstrenner().Position, 673);
    EXPECT_EQ(fenster->KopfTrenner().caption, QStringLiteral("Kopf"));
    EXPECT_EQ(fenster->Fusstrenner().caption, QStringLiteral("Fuß"));
    EXPECT_EQ(fenster->AktuellerBereich(), &fenster->AktuellesFormular()->AktuelleSeite().Daten());
    EXPECT_EQ(fenster->SeitenButton()->text(), QStringLiteral("Seite 1"));
    EXPECT_TRUE(fenster->LabelSchuelerzahl()->text().endsWith(QStringLiteral(" Schüler*innen ausgewählt ")));
    EXPECT_FALSE(fenster->AktuellesFormular()->Geaendert);

    // The picture: grey margin, white paper from (30, 30) with its black
    // border, the grey frame of the printable area and the separators.
    const QImage& bild = fenster->Buffer();
    EXPECT_EQ(bild.size(), QSize(4000, 6000));
    EXPECT_EQ(bild.pixelColor(10, 10), QColor(0xAA, 0xAA, 0xAA));
    EXPECT_EQ(bild.pixelColor(30 + 595, 100), QColor(Qt::black));
    EXPECT_EQ(bild.pixelColor(30 + 596, 100), QColor(0xAA, 0xAA, 0xAA));
    EXPECT_EQ(bild.pixelColor(300, 30 + 100), QColor(Qt::white));
    const FormularSetup& setup = fenster->AktuellesFormular()->ZeigeFormularSetup();
    EXPECT_EQ(bild.pixelColor(static_cast<int>(setup.RandLinks + 30), 100), QColor(0xAA, 0xAA, 0xAA));

    // A second command opens a second window with a form of its own.
    Formularfenster* zweites = Oeffnen();
    ASSERT_NE(zweites, nullptr);
    EXPECT_NE(zweites, fenster);
    EXPECT_NE(zweites->AktuellesFormular(), fenster->AktuellesFormular());

    // The whole window renders into a picture.
    const QImage ganz = fenster->grab().toImage();
    EXPECT_EQ(ganz.size(), fenster->size());
    EXPECT_EQ(ganz.pixelColor(fenster->Ebene()->mapTo(fenster, QPoint(5, 5))), QColor(0xAA, 0xAA, 0xAA));
    EXPECT_EQ(ganz.pixelColor(fenster->Ebene()->mapTo(fenster, QPoint(100, 100))), QColor(Qt::white));
}

TEST_F(FormularfensterTest, DieSchliessfrageKommtNurNachEinerAenderung)
{
    QPointer<Formularfenster> fenster = Oeffnen();
    ASSERT_FALSE(fenster.isNull());
    fenster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
    EXPECT_TRUE(Rec->Anfragen.isEmpty());

    // "Nein" closes and loses the change; "Ja" offers the save dialog and
    // closes once the file is written; "Abbrechen" (Escape's answer) and a
    // save dialog left without a file keep the window with its change.
    QTemporaryDir ordner;
    struct Fall
    {
        DialogKnopf antwort;
        bool mitDatei;
        bool geschlossen;
    };
    const Fall faelle[] = {
        {DialogKnopf::Standard, true, true},
        {DialogKnopf::Standard, false, false},
        {DialogKnopf::Alternativ, false, true},
        {DialogKnopf::Abbrechen, false, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(static_cast<int>(fall.antwort)) + (fall.mitDatei ? " mit Datei" : ""));
        Rec->Anfragen.clear();
        Rec->SpeicherAnfragen.clear();
        const QString pfad = ordner.filePath(QStringLiteral("Sicherung.kvf"));
        QFile::remove(pfad);
        QPointer<Formularfenster> geaendert = Oeffnen();
        ASSERT_FALSE(geaendert.isNull());
        geaendert->UpdateZeichenebene(true, true);
        Rec->Antworten = {fall.antwort};
        Rec->SpeicherAntworten.clear();
        if (fall.mitDatei)
            Rec->SpeicherAntworten.push_back(pfad);
        geaendert->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(Rec->Anfragen.size(), 1);
        EXPECT_EQ(Rec->Anfragen[0].Titel, QStringLiteral("Sichern"));
        EXPECT_EQ(Rec->Anfragen[0].Nachricht,
                  QStringLiteral("Soll das Formular vor dem Schließen des Fensters gesichert werden?"));
        EXPECT_EQ(Rec->Anfragen[0].StandardKnopf, QStringLiteral("Ja"));
        EXPECT_EQ(Rec->Anfragen[0].AlternativKnopf, QStringLiteral("Nein"));
        EXPECT_EQ(Rec->Anfragen[0].AbbrechenKnopf, QStringLiteral("Abbrechen"));
        EXPECT_EQ(geaendert.isNull(), fall.geschlossen);
        EXPECT_EQ(Rec->SpeicherAnfragen.size(), fall.antwort == DialogKnopf::Standard ? 1 : 0);
        EXPECT_EQ(QFileInfo::exists(pfad), fall.mitDatei);
        if (!geaendert.isNull()) {
            EXPECT_TRUE(geaendert->isVisible());
            EXPECT_TRUE(geaendert->AktuellesFormular()->Geaendert);
            EXPECT_EQ(geaendert->windowTitle(), QStringLiteral("Formular: Neues Formular"));
            geaendert->AktuellesFormular()->Geaendert = false;
            geaendert->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(FormularfensterTest, DieHoeheFolgtDerSeiteInnerhalbDesBildschirms)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    fenster->move(fenster->x(), 0);
    fenster->FensterEinstellen();
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    const int seite = 842 + 60 + 16 + fenster->ToolbarEdit()->sizeHint().height();
    EXPECT_EQ(fenster->height(), std::max(64, std::min(seite, frei.y() + frei.height() - fenster->y())));
}

TEST_F(FormularfensterTest, DieZeichenbefehleSetzenDenSeitenrandHinzu)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    fenster->ZeichneGefuelltesRechteck(0, 0, 30, 30, kRot);
    const QImage& bild = fenster->Buffer();
    EXPECT_EQ(bild.pixelColor(30, 30), kRot);
    EXPECT_NE(bild.pixelColor(29, 30), kRot);
    EXPECT_NE(bild.pixelColor(30, 29), kRot);

    // The canvas shows the picture scaled and shifted, without rebuilding it.
    struct Fall
    {
        qint64 Stufe;
        int Scroll;
        QPoint Rot;
        QPoint NichtRot;
    };
    for (const Fall& fall :
         {Fall {100, 0, {30, 30}, {29, 30}}, Fall {200, 0, {60, 60}, {59, 60}}, Fall {100, 50, {9, 30}, {10, 30}}}) {
        fenster->Zoom(fall.Stufe);
        fenster->ScrollBarX()->setMaximum(1000);
        fenster->ScrollBarX()->setValue(fall.Scroll);
        const QImage leinwand = Bild(*fenster);
        EXPECT_EQ(leinwand.pixelColor(fall.Rot), kRot) << fall.Stufe << " " << fall.Scroll;
        EXPECT_NE(leinwand.pixelColor(fall.NichtRot), kRot) << fall.Stufe << " " << fall.Scroll;
    }

    // The ring is 8 points across, centred on the point.
    fenster->ZeichneGefuelltesRechteck(100, 100, 20, 20, Qt::white);
    fenster->ZeichneAnker(110, 110, Qt::black, 2, 2);
    EXPECT_EQ(bild.pixelColor(140, 136), QColor(Qt::black));
    EXPECT_EQ(bild.pixelColor(140, 140), QColor(Qt::white));
    EXPECT_EQ(bild.pixelColor(140, 146), QColor(Qt::white));
}

TEST_F(FormularfensterTest, TextImRechteckRichtetSichAusUndWirdGekuerzt)
{
    struct Fall
    {
        qint64 Breite, Text, Ausrichtung, Versatz;
    };
    for (const Fall& fall : {Fall {100, 40, 1, 2}, Fall {100, 40, 2, 30}, Fall {100, 40, 3, 58}, Fall {100, 97, 1, 2},
                             Fall {100, 97, 2, 2}, Fall {100, 97, 3, 2}, Fall {100, 96, 2, 2}, Fall {100, 96, 3, 2},
                             Fall {100, 40, 0, 0}, Fall {100, 41, 2, 29}})
        EXPECT_EQ(Formularfenster::TextVersatz(fall.Breite, fall.Text, fall.Ausrichtung), fall.Versatz)
            << fall.Text << " " << fall.Ausrichtung;

    // A text too long for the box ends 2 points inside its right edge.
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    fenster->ZeichneGefuelltesRechteck(100, 100, 200, 30, Qt::white);
    fenster->ZeichneTextinRechteck(100, 100, 100, 30, QString(40, QLatin1Char('W')), Qt::black, QStringLiteral("Arial"),
                                   12, true, false, false, 3);
    const QImage& bild = fenster->Buffer();
    int links = 10000;
    int rechts = -1;
    for (int y = 130; y < 160; ++y)
        for (int x = 128; x < 330; ++x)
            if (bild.pixelColor(x, y).lightness() < 128) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    EXPECT_GE(links, 132);
    EXPECT_LE(links, 136);
    EXPECT_LE(rechts, 130 + 98);

    // Bold lasts into the next plain text.
    fenster->ZeichneText(0, 0, QStringLiteral("x"), Qt::black, QStringLiteral("Arial"), 9);
    EXPECT_TRUE(fenster->Maler()->font().bold());
}

TEST_F(FormularfensterTest, RollbalkenUndRadBleibenInIhrenGrenzen)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    QScrollBar* y = fenster->ScrollBarY();
    QScrollBar* x = fenster->ScrollBarX();
    EXPECT_EQ(y->maximum(), 318);
    EXPECT_EQ(y->singleStep(), 31);
    EXPECT_EQ(y->pageStep(), 79);
    EXPECT_EQ(x->maximum(), 0);
    EXPECT_EQ(x->singleStep(), 0);

    const qint64 vorher = fenster->Neuaufbauten();
    const auto rad = [&](int delta) {
        const QPointF mitte(100, 100);
        QWheelEvent ereignis(mitte, fenster->Ebene()->mapToGlobal(mitte), QPoint(0, delta), QPoint(0, delta),
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(fenster->Ebene(), &ereignis);
    };
    rad(-100);
    EXPECT_EQ(y->value(), 100);
    EXPECT_EQ(fenster->ScrollY, 100);
    rad(-10000);
    EXPECT_EQ(y->value(), 318);
    rad(10000);
    EXPECT_EQ(y->value(), 0);
    EXPECT_EQ(fenster->Neuaufbauten(), vorher);
    EXPECT_FALSE(fenster->AktuellesFormular()->Geaendert);

    // The pointer maps back to page points, cut toward zero.
    fenster->Zoom(200);
    y->setValue(100);
    EXPECT_EQ(fenster->SeitenX(60), 0);
    EXPECT_EQ(fenster->SeitenY(0), 20);
    EXPECT_EQ(fenster->SeitenX(59), 0);
    EXPECT_EQ(fenster->SeitenX(57), -1);
}

TEST_F(FormularfensterTest, ZoomstufenUndGanzeSeite)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    QScrollBar* y = fenster->ScrollBarY();
    fenster->Zoom(200);
    EXPECT_DOUBLE_EQ(fenster->Faktor(), 2.0);
    EXPECT_EQ(y->maximum(), (842 + 60) * 2 - 584);
    y->setValue(400);
    // The old offset times the new factor, then the new range limits it.
    fenster->Zoom(100);
    EXPECT_EQ(y->value(), 318);
    y->setValue(100);
    fenster->Zoom(300);
    EXPECT_EQ(y->value(), 300);

    Leinwand(*fenster, 760);
    fenster->Zoom(0);
    EXPECT_DOUBLE_EQ(fenster->Faktor(), 700.0 / 842.0);
    EXPECT_EQ(y->value(), 0);
    EXPECT_EQ(y->maximum(), 0);
    EXPECT_EQ(fenster->ScrollBarX()->maximum(), 0);
    EXPECT_FALSE(fenster->AktuellesFormular()->Geaendert);

    // A page without height keeps the zoom and asks for a page format.
    fenster->Zoom(100);
    fenster->AktuellesFormular()->ZeigeFormularSetup().SeitenHoehe = 0;
    gLayout = Layout(QPageSize::A4);
    fenster->Zoom(0);
    EXPECT_EQ(gWahlen, 1);
    EXPECT_DOUBLE_EQ(fenster->Faktor(), 1.0);
    EXPECT_EQ(fenster->AktuellesFormular()->ZeigeFormularSetup().SeitenHoehe, 842);
}

TEST_F(FormularfensterTest, EinKleineresSeitenformatFragtVorher)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    Formular& formular = *fenster->AktuellesFormular();

    // Larger: no question.
    gLayout = Layout(QPageSize::A3);
    fenster->SeitenformatAendern();
    EXPECT_TRUE(Rec->Anfragen.isEmpty());
    EXPECT_EQ(formular.ZeigeFormularSetup().SeitenHoehe, 1191);
    EXPECT_EQ(fenster->KopfTrenner().Position, formular.AktuelleSeite().Kopf().Unten);
    EXPECT_EQ(fenster->Fusstrenner().Position, formular.AktuelleSeite().Fuss().Oben);
    EXPECT_TRUE(formular.Geaendert);
    EXPECT_EQ(fenster->ScrollBarY()->maximum(), 1191 + 60 - 584);

    // Smaller: "Nein" (the default) keeps everything.
    formular.Geaendert = false;
    gLayout = Layout(QPageSize::A5);
    Rec->Antworten.push_back(DialogKnopf::Standard);
    fenster->SeitenformatAendern();
    ASSERT_EQ(Rec->Anfragen.size(), 1);
    EXPECT_EQ(Rec->Anfragen[0].Titel, QStringLiteral("Seite verkleinern?"));
    EXPECT_EQ(formular.ZeigeFormularSetup().SeitenHoehe, 1191);
    EXPECT_FALSE(formular.Geaendert);

    // "Ja" takes it; the borders scale with the height.
    const qint64 kopf = formular.AktuelleSeite().Kopf().Unten;
    Rec->Antworten.push_back(DialogKnopf::Alternativ);
    fenster->SeitenformatAendern();
    EXPECT_EQ(formular.ZeigeFormularSetup().SeitenHoehe, 595);
    EXPECT_EQ(formular.AktuelleSeite().Kopf().Unten,
              static_cast<qint64>(static_cast<double>(kopf) * static_cast<double>(static_cast<float>(595.0 / 1191.0))));
    EXPECT_EQ(fenster->KopfTrenner().Position, formular.AktuelleSeite().Kopf().Unten);
    EXPECT_TRUE(formular.Geaendert);
}

TEST_F(FormularfensterTest, GummibandUndZiehenMitDerMaus)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    FormularBereich& daten = fenster->AktuellesFormular()->AktuelleSeite().Daten();
    daten.ObjektNeu(std::make_unique<Rechteck>(50, 200, 100, 40, fenster));
    fenster->UpdateZeichenebene(true, false);
    QWidget* ebene = fenster->Ebene();
    // Page points (40, 190) to (160, 250) on the canvas at zoom 1.
    QTest::mousePress(ebene, Qt::LeftButton, Qt::NoModifier, QPoint(70, 220));
    QMouseEvent zug(QEvent::MouseMove, QPointF(190, 280), ebene->mapToGlobal(QPointF(190, 280)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ebene, &zug);
    EXPECT_EQ(fenster->Buffer().pixelColor(70, 250), kRot);
    QTest::mouseRelease(ebene, Qt::LeftButton, Qt::NoModifier, QPoint(190, 280));
    Rechteck* objekt = daten.LiefereNeuesAktuellesObjekt();
    ASSERT_NE(objekt, nullptr);
    EXPECT_TRUE(objekt->Aktiv);
    EXPECT_EQ(daten.ObjektRahmen.Links, 50);
    EXPECT_EQ(daten.ObjektRahmen.Unten, 240);
    EXPECT_NE(fenster->Buffer().pixelColor(70, 250), kRot);
    EXPECT_FALSE(fenster->AktuellesFormular()->Geaendert);
    // KUVRA_FORMULARFENSTER_WARTEN=5000 keeps the window with its selected
    // object on screen to look at.
    if (const int warten = qEnvironmentVariableIntValue("KUVRA_FORMULARFENSTER_WARTEN"); warten > 0)
        QTest::qWait(warten);

    // A press on the object and a drag by (10, 5) move it once dropped.
    QTest::mousePress(ebene, Qt::LeftButton, Qt::NoModifier, QPoint(120, 250));
    QMouseEvent schritt(QEvent::MouseMove, QPointF(130, 255), ebene->mapToGlobal(QPointF(130, 255)), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ebene, &schritt);
    EXPECT_EQ(objekt->HPos, 50);
    QTest::mouseRelease(ebene, Qt::LeftButton, Qt::NoModifier, QPoint(130, 255));
    EXPECT_EQ(objekt->HPos, 60);
    EXPECT_EQ(objekt->VPos, 205);
    EXPECT_TRUE(fenster->AktuellesFormular()->Geaendert);
}

TEST_F(FormularfensterTest, EinTextrechteckSchreibtSeinenTextInDasSeitenbild)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    FormularBereich& kopf = fenster->AktuellesFormular()->AktuelleSeite().Kopf();
    auto text = std::make_unique<Textrechteck>(100, 50, 200, 40, fenster);
    text->ZeigeStilText().TextAnfuegen(QStringLiteral("<Kurs> Zeugnis"), QStringLiteral("Arial"), 14, true, false,
                                       false, Qt::black);
    kopf.ObjektNeu(std::move(text));
    fenster->UpdateZeichenebene(true, false);
    // Dark pixels within the box (page 100..300 × 50..90, so picture
    // 130..330 × 80..120), none left of it and its handles on the same rows.
    const QImage& bild = fenster->Buffer();
    int innen = 0;
    int davor = 0;
    for (int y = 82; y < 118; ++y) {
        for (int x = 132; x < 328; ++x)
            innen += bild.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        for (int x = 40; x < 120; ++x)
            davor += bild.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    }
    EXPECT_GT(innen, 50);
    EXPECT_EQ(davor, 0);
    // The primitives after it draw from the picture's origin again.
    fenster->ZeichneGefuelltesRechteck(0, 0, 1, 1, kRot);
    EXPECT_EQ(bild.pixelColor(30, 30), kRot);
}

namespace
{
QAction* Befehl(Formularfenster& fenster, const QString& text)
{
    for (QAction* a : fenster.ToolbarEdit()->actions())
        if (a->text() == text)
            return a;
    ADD_FAILURE() << text.toStdString();
    return nullptr;
}

QString Ordner(const QString& name)
{
    QDir(QStringLiteral("/tmp/formdatei/tests/") + name).removeRecursively();
    QDir().mkpath(QStringLiteral("/tmp/formdatei/tests/") + name);
    return QStringLiteral("/tmp/formdatei/tests/") + name;
}

QByteArray Inhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void Schreibe(const QString& pfad, const QByteArray& bytes)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(bytes);
}

// The file with another version number in front.
QByteArray MitVersion(QByteArray bytes, qint16 version)
{
    bytes[0] = static_cast<char>((version >> 8) & 0xFF);
    bytes[1] = static_cast<char>(version & 0xFF);
    return bytes;
}
} // namespace

TEST_F(FormularfensterTest, SpeichernSchreibtVersionVorschauUndKoerperDieWiederGelesenWerden)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    fenster->AktuellesFormular()->AktuelleSeite().Daten().ObjektNeu(
        std::make_unique<Rechteck>(50, 200, 100, 40, fenster));
    fenster->UpdateZeichenebene(true, true);
    const QString pfad = Ordner(QStringLiteral("speichern")) + QStringLiteral("/Zeugnis.kvf");
    Rec->SpeicherAntworten.push_back(pfad);
    Befehl(*fenster, QStringLiteral("Speichern"))->trigger();
    ASSERT_EQ(Rec->SpeicherAnfragen.size(), 1);
    EXPECT_EQ(Rec->SpeicherAnfragen[0].VorgeschlagenerName, QStringLiteral("Neues Formular.kvf"));
    EXPECT_TRUE(Rec->Meldungen.isEmpty());
    EXPECT_FALSE(fenster->AktuellesFormular()->Geaendert);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Formular: Zeugnis"));

    const QByteArray bytes = Inhalt(pfad);
    Datenstrom strom(bytes);
    EXPECT_EQ(strom.LeseInt16(), 13);
    const qint64 n = strom.LeseInt32();
    ASSERT_GT(n, 0);
    ASSERT_LE(n, strom.Rest());
    QByteArray jpeg = bytes.mid(6, static_cast<int>(n));
    QBuffer puffer(&jpeg);
    QImageReader leser(&puffer);
    EXPECT_EQ(leser.format(), QByteArray("jpeg"));
    const QImage vorschau = leser.read();
    EXPECT_EQ(vorschau.size(), QSize(297, 421));
    // The preview shows the page as printed: white paper, the black frame
    // of the rectangle at page (50, 200) at half size.
    EXPECT_GT(vorschau.pixelColor(10, 10).lightness(), 240);

    QString meldung;
    bool neuer = false;
    std::unique_ptr<Formular> gelesen = FormularDruckdatei::Lesen(bytes, QStringLiteral("Zeugnis.kvf"), meldung, neuer);
    ASSERT_NE(gelesen, nullptr) << meldung.toStdString();
    EXPECT_EQ(gelesen->AktuelleSeite().Daten().AnzahlObjekte(), 1);
    EXPECT_EQ(FormularDruckdatei::Schreiben(*gelesen, jpeg), bytes);

    // The file opens in a second designer, which takes its name.
    Formularfenster* zweites = Oeffnen();
    ASSERT_NE(zweites, nullptr);
    Rec->DateiAntworten.push_back(pfad);
    Befehl(*zweites, QStringLiteral("Öffnen"))->trigger();
    EXPECT_EQ(zweites->windowTitle(), QStringLiteral("Formular: Zeugnis"));
    EXPECT_EQ(zweites->AktuellesFormular()->AktuelleSeite().Daten().AnzahlObjekte(), 1);
    EXPECT_FALSE(zweites->AktuellesFormular()->Geaendert);
    EXPECT_EQ(zweites->AktuellerBereich(), &zweites->AktuellesFormular()->AktuelleSeite().Daten());
    EXPECT_EQ(zweites->KopfTrenner().Position, zweites->AktuellesFormular()->AktuelleSeite().Kopf().Unten);
    EXPECT_EQ(zweites->DatenTrenner().Position, zweites->AktuellesFormular()->AktuelleSeite().Daten().Unten);

    // Saving an unchanged form through the close question writes nothing.
    Rec->SpeicherAnfragen.clear();
    EXPECT_TRUE(zweites->Speichern(false));
    EXPECT_TRUE(Rec->SpeicherAnfragen.isEmpty());
}

// On a full disk the save says so, keeps the form file there before byte for
// byte and the form changed: a form is smaller than any write buffer, so
// its bytes must reach the disk before the save reports anything.
TEST_F(FormularfensterTest, SpeichernAufVollemDatentraegerBehaeltDieAlteDatei)
{
    QTemporaryDir ordner;
    KleinerDatentraeger datentraeger(ordner.filePath(QStringLiteral("klein")));
    if (!datentraeger.Gemountet())
        GTEST_SKIP() << "tmpfs lässt sich nicht einhängen: " << datentraeger.Fehler().toStdString();
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    const QString pfad = ordner.filePath(QStringLiteral("klein/Zeugnis.kvf"));
    ASSERT_TRUE(fenster->SpeichernNach(pfad));
    const QByteArray vorher = Inhalt(pfad);
    ASSERT_FALSE(vorher.isEmpty());
    ASSERT_TRUE(KleinerDatentraeger::Fuellen(ordner.filePath(QStringLiteral("klein/fueller"))));

    fenster->AktuellesFormular()->AktuelleSeite().Daten().ObjektNeu(
        std::make_unique<Rechteck>(50, 200, 100, 40, fenster));
    fenster->AktuellesFormular()->Geaendert = true;
    Rec->SpeicherAntworten.push_back(pfad);
    Befehl(*fenster, QStringLiteral("Speichern"))->trigger();
    EXPECT_EQ(Rec->Meldungen,
              QStringList {QStringLiteral("Beim Speichern des Formulars ist ein Fehler aufgetreten!\n\n"
                                          "(Auf dem Datenträger ist nicht genügend Platz frei.)")});
    EXPECT_EQ(Inhalt(pfad), vorher);
    EXPECT_TRUE(fenster->AktuellesFormular()->Geaendert);
    EXPECT_EQ(QDir(ordner.filePath(QStringLiteral("klein"))).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(FormularfensterTest, OeffnenPrueftDieVersion)
{
    Formularfenster* quelle = Oeffnen();
    ASSERT_NE(quelle, nullptr);
    const QString ordner = Ordner(QStringLiteral("version"));
    ASSERT_TRUE(quelle->SpeichernNach(ordner + QStringLiteral("/Quelle.kvf")));
    const QByteArray bytes = Inhalt(ordner + QStringLiteral("/Quelle.kvf"));

    struct Fall
    {
        qint16 Version;
        std::deque<DialogKnopf> Antworten;
        bool Gelesen;
        bool Frage;
        const char* Meldung;
    };
    const Fall faelle[] = {
        {12, {DialogKnopf::Standard}, true, true, nullptr},
        {12, {DialogKnopf::Alternativ}, false, true, nullptr},
        {14, {}, false, false,
         "Das Formular ist von einer neueren Version, die dieses Programm nicht verarbeiten kann! Verwenden Sie die "
         "aktuelle Version von KUVRA."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Version);
        const QString pfad = ordner + QStringLiteral("/V") + QString::number(fall.Version) + QStringLiteral(".kvf");
        Schreibe(pfad, MitVersion(bytes, fall.Version));
        Formularfenster* fenster = Oeffnen();
        ASSERT_NE(fenster, nullptr);
        Formular* vorher = fenster->AktuellesFormular();
        Rec->Anfragen.clear();
        Rec->Meldungen.clear();
        Rec->Antworten = fall.Antworten;
        Rec->DateiAntworten.push_back(pfad);
        Befehl(*fenster, QStringLiteral("Öffnen"))->trigger();
        EXPECT_EQ(fenster->AktuellesFormular() != vorher, fall.Gelesen);
        ASSERT_EQ(Rec->Anfragen.size(), fall.Frage ? 1 : 0);
        if (fall.Frage) {
            EXPECT_EQ(Rec->Anfragen[0].Titel, QStringLiteral("FormularVersion"));
            EXPECT_EQ(Rec->Anfragen[0].Nachricht,
                      QStringLiteral("Soll das Formular in die neuere Version konvertiert werden?"));
        }
        EXPECT_EQ(Rec->Meldungen, fall.Meldung ? QStringList{QString::fromUtf8(fall.Meldung)} : QStringList());
        // A converted form counts as changed, so closing asks to save it.
        EXPECT_EQ(fenster->AktuellesFormular()->Geaendert, fall.Gelesen);
        EXPECT_EQ(fenster->windowTitle(),
                  fall.Gelesen ? QStringLiteral("Formular: V12") : QStringLiteral("Formular: Neues Formular"));
    }
}

TEST_F(FormularfensterTest, EinFormularOhneSeitenhoeheVerlangtEinSeitenformat)
{
    Formularfenster* quelle = Oeffnen();
    ASSERT_NE(quelle, nullptr);
    quelle->AktuellesFormular()->ZeigeFormularSetup().SeitenHoehe = 0;
    const QString pfad = Ordner(QStringLiteral("hoehe")) + QStringLiteral("/Flach.kvf");
    ASSERT_TRUE(quelle->SpeichernNach(pfad));

    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    gLayout = Layout(QPageSize::A5);
    gWahlen = 0;
    Rec->DateiAntworten.push_back(pfad);
    Befehl(*fenster, QStringLiteral("Öffnen"))->trigger();
    EXPECT_EQ(Rec->Meldungen,
              QStringList{QStringLiteral("Das Seitenformat des Formulars muss überprüft bzw. neu festgelegt werden.")});
    EXPECT_EQ(gWahlen, 1);
    EXPECT_EQ(fenster->AktuellesFormular()->ZeigeFormularSetup().SeitenHoehe, 595);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Formular: Flach"));
}

TEST_F(FormularfensterTest, OeffnenUndNeuFragenVorDemSpeichernDialog)
{
    Formularfenster* quelle = Oeffnen();
    ASSERT_NE(quelle, nullptr);
    const QString ordner = Ordner(QStringLiteral("fragen"));
    const QString gewuenscht = ordner + QStringLiteral("/Gewuenscht.kvf");
    ASSERT_TRUE(quelle->SpeichernNach(gewuenscht));
    const QByteArray inhalt = Inhalt(gewuenscht);
    gLayout = Layout(QPageSize::A4);

    struct Fall
    {
        const char* befehl;
        DialogKnopf antwort;
        bool gespeichert; // the save dialog came and wrote the changed form
        bool ersetzt;     // the command went on
    };
    const Fall faelle[] = {
        {"Öffnen", DialogKnopf::Abbrechen, false, false}, {"Öffnen", DialogKnopf::Alternativ, false, true},
        {"Öffnen", DialogKnopf::Standard, true, true},    {"Neu", DialogKnopf::Abbrechen, false, false},
        {"Neu", DialogKnopf::Alternativ, false, true},    {"Neu", DialogKnopf::Standard, true, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.befehl) + " " + std::to_string(static_cast<int>(fall.antwort)));
        Formularfenster* fenster = Oeffnen();
        ASSERT_NE(fenster, nullptr);
        fenster->UpdateZeichenebene(true, true);
        Formular* vorher = fenster->AktuellesFormular();
        const QString sicherung = ordner + QStringLiteral("/Sicherung.kvf");
        QFile::remove(sicherung);
        Rec->Anfragen.clear();
        Rec->SpeicherAnfragen.clear();
        Rec->DateiAnfragen.clear();
        Rec->Antworten = {fall.antwort};
        Rec->SpeicherAntworten = {sicherung};
        Rec->DateiAntworten = {gewuenscht};
        Befehl(*fenster, QString::fromUtf8(fall.befehl))->trigger();

        // The question comes first, with its three buttons.
        ASSERT_EQ(Rec->Anfragen.size(), 1);
        EXPECT_EQ(Rec->Anfragen[0].Titel, QStringLiteral("Sichern"));
        EXPECT_EQ(Rec->Anfragen[0].Nachricht, QStringLiteral("Soll das Formular gesichert werden?"));
        EXPECT_EQ(Rec->Anfragen[0].StandardKnopf, QStringLiteral("Ja"));
        EXPECT_EQ(Rec->Anfragen[0].AlternativKnopf, QStringLiteral("Nein"));
        EXPECT_EQ(Rec->Anfragen[0].AbbrechenKnopf, QStringLiteral("Abbrechen"));
        EXPECT_EQ(Rec->SpeicherAnfragen.size(), fall.gespeichert ? 1 : 0);
        EXPECT_EQ(QFileInfo::exists(sicherung), fall.gespeichert);
        EXPECT_EQ(fenster->AktuellesFormular() != vorher, fall.ersetzt);
        EXPECT_EQ(Rec->DateiAnfragen.size(), fall.ersetzt && QString::fromUtf8(fall.befehl) == u"Öffnen" ? 1 : 0);
        // The form to be opened is never written over.
        EXPECT_EQ(Inhalt(gewuenscht), inhalt);
        fenster->AktuellesFormular()->Geaendert = false;
    }

    // A save dialog left without a file keeps the changed form.
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    fenster->UpdateZeichenebene(true, true);
    Formular* vorher = fenster->AktuellesFormular();
    Rec->Antworten = {DialogKnopf::Standard};
    Rec->SpeicherAntworten.clear();
    Rec->DateiAntworten = {gewuenscht};
    Befehl(*fenster, QStringLiteral("Öffnen"))->trigger();
    EXPECT_EQ(fenster->AktuellesFormular(), vorher);
    EXPECT_TRUE(vorher->Geaendert);
    vorher->Geaendert = false;

    // An unchanged form asks nothing. Its selected object leaves the panels
    // with it: the form opened shows none selected.
    FormularBereich& daten = vorher->AktuelleSeite().Daten();
    daten.ObjektNeu(std::make_unique<Rechteck>(50, 200, 100, 40, fenster));
    fenster->UpdateZeichenebene(true, false);
    vorher->Geaendert = false;
    QTest::mouseClick(fenster->Ebene(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 250));
    ASSERT_GT(fenster->ListBoxEigenschaftenMutter->Zeilen().Anzahl(), 0);
    Rec->Anfragen.clear();
    Rec->DateiAntworten = {gewuenscht};
    Befehl(*fenster, QStringLiteral("Öffnen"))->trigger();
    EXPECT_TRUE(Rec->Anfragen.isEmpty());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Formular: Gewuenscht"));
    EXPECT_EQ(fenster->ListBoxEigenschaftenMutter->Zeilen().Anzahl(), 0);
}

TEST_F(FormularfensterTest, EinZuLangerTextNenntBeimSpeichernSeinenTextbereich)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    FormularBereich& daten = fenster->AktuellesFormular()->AktuelleSeite().Daten();
    auto text = std::make_unique<Textrechteck>(20, 200, 300, 40, fenster);
    text->ZeigeStilText().TextAnfuegen(QString(40000, QLatin1Char('x')), QStringLiteral("Arial"), 12, false, false,
                                       false, Qt::black);
    daten.ObjektNeu(std::move(text));
    fenster->UpdateZeichenebene(true, true);
    const QString pfad = Ordner(QStringLiteral("lang")) + QStringLiteral("/Lang.kvf");
    Rec->SpeicherAntworten.push_back(pfad);
    Befehl(*fenster, QStringLiteral("Speichern"))->trigger();
    ASSERT_EQ(Rec->Meldungen.size(), 1);
    EXPECT_TRUE(Rec->Meldungen[0].startsWith(QStringLiteral("Der Text im Textbereich »")))
        << qPrintable(Rec->Meldungen[0]);
    EXPECT_TRUE(Rec->Meldungen[0].contains(QStringLiteral("höchstens 32.767 Bytes"))) << qPrintable(Rec->Meldungen[0]);
    EXPECT_FALSE(QFileInfo::exists(pfad));
    EXPECT_TRUE(fenster->AktuellesFormular()->Geaendert);
    // Nothing was written: the window keeps its name.
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Formular: Neues Formular"));
}

TEST_F(FormularfensterTest, NeuNimmtDasGewaehlteSeitenformat)
{
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    Formular* alt = fenster->AktuellesFormular();
    gLayout = Layout(QPageSize::A5);
    Befehl(*fenster, QStringLiteral("Neu"))->trigger();
    EXPECT_NE(fenster->AktuellesFormular(), alt);
    EXPECT_EQ(fenster->AktuellesFormular()->ZeigeFormularSetup().SeitenHoehe, 595);
    EXPECT_EQ(fenster->KopfTrenner().Position, 119);
    EXPECT_EQ(fenster->DatenTrenner().Position, 238);
    EXPECT_EQ(fenster->Fusstrenner().Position, 476);
    EXPECT_FALSE(fenster->AktuellesFormular()->Geaendert);
    EXPECT_TRUE(Rec->SpeicherAnfragen.isEmpty());
}

TEST_F(FormularfensterTest, EinFehlgeschlagenesSpeichernLaesstDieAlteDateiUndDasFenster)
{
    // A folder left locked by an interrupted run is unlocked first.
    const auto entsperren = [](const QString& ordner) {
        if (QFileInfo::exists(ordner)) {
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), ordner});
            QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    };
    entsperren(QStringLiteral("/tmp/formdatei/tests/gesperrt"));
    const QString ordner = Ordner(QStringLiteral("gesperrt"));
    const QString pfad = ordner + QStringLiteral("/Alt.kvf");
    const QByteArray alt("alter Inhalt");
    Schreibe(pfad, alt);
    QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root ignores the mode bits; the immutable flag stops it too.
    bool gesperrt = !QFile(ordner + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
    if (!gesperrt) {
        QFile::remove(ordner + QStringLiteral("/probe"));
        gesperrt = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), ordner}) == 0 &&
                   !QFile(ordner + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
    }
    if (!gesperrt) {
        entsperren(ordner);
        GTEST_SKIP() << "no way to make a read-only folder here";
    }

    QPointer<Formularfenster> fenster = Oeffnen();
    ASSERT_FALSE(fenster.isNull());
    fenster->UpdateZeichenebene(true, true);
    Rec->Antworten.push_back(DialogKnopf::Standard);
    Rec->SpeicherAntworten.push_back(pfad);
    fenster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    entsperren(ordner);
    // The message names the cause as the system gave it.
    ASSERT_EQ(Rec->Meldungen.size(), 1);
    EXPECT_TRUE(Rec->Meldungen.at(0).startsWith(
        QStringLiteral("Beim Speichern des Formulars ist ein Fehler aufgetreten!\n\n(")))
        << Rec->Meldungen.at(0).toStdString();
    EXPECT_EQ(Inhalt(pfad), alt);
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files), QStringList{QStringLiteral("Alt.kvf")});
    ASSERT_FALSE(fenster.isNull());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(fenster->AktuellesFormular()->Geaendert);
}

TEST_F(FormularfensterTest, EineAbgebrocheneZuordnungLaesstDasVorigeFormular)
{
    Schuelerumgebung umgebung;
    Formular form(595, 842, nullptr);
    form.AktVersion = 13;
    auto t = std::make_unique<Textrechteck>(20, 200, 300, 40, nullptr);
    t->ZeigeStilText().TextAnfuegen(QStringLiteral("<T:Laufbahnhinweis> <T:Neu>"), QStringLiteral("Arial"), 12, false,
                                    false, false, Qt::black);
    form.Seiten[0]->Daten().ObjektNeu(std::move(t));
    form.TextbausteineZeigen()->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Laufbahnhinweis"), QStringLiteral("x")));
    // The file comes from a document with a module "Neu" that this one
    // lacks: the mapping is asked for.
    const TextdatenPtr dokument = KUVRADaten::Basistexte;
    KUVRADaten::Basistexte = dokument->Clone();
    KUVRADaten::Basistexte->Anfuegen(
        std::make_shared<TextBaustein>(KUVRADaten::Basistexte->neueID, QStringLiteral("Neu"), QStringLiteral("y")));
    const QString pfad = Ordner(QStringLiteral("zuordnung")) + QStringLiteral("/Kopien.kvf");
    const QByteArray bytes = FormularDruckdatei::Schreiben(form, QByteArray());
    KUVRADaten::Basistexte = dokument;
    ASSERT_FALSE(bytes.isEmpty());
    Schreibe(pfad, bytes);

    for (const char* knopf : {"PushButtonAbbrechen", "PushButtonOK"}) {
        SCOPED_TRACE(knopf);
        Formularfenster* fenster = Oeffnen();
        ASSERT_NE(fenster, nullptr);
        Formular* vorher = fenster->AktuellesFormular();
        FormularBereich* bereich = fenster->AktuellerBereich();
        Rec->DateiAntworten.push_back(pfad);
        bool gezeigt = false;
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<FormulartextDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            gezeigt = true;
            d->findChild<QPushButton*>(QString::fromLatin1(knopf))->click();
        });
        Befehl(*fenster, QStringLiteral("Öffnen"))->trigger();
        EXPECT_TRUE(gezeigt);
        const bool weiter = QString::fromLatin1(knopf) == QStringLiteral("PushButtonOK");
        EXPECT_EQ(fenster->AktuellesFormular() != vorher, weiter);
        EXPECT_EQ(fenster->windowTitle(), weiter ? QStringLiteral("Formular: Kopien") : QStringLiteral("Formular: Neues Formular"));
        if (!weiter) {
            EXPECT_EQ(fenster->AktuellerBereich(), bereich);
        }
        EXPECT_EQ(fenster->AktuellerBereich(), &fenster->AktuellesFormular()->AktuelleSeite().Daten());
        fenster->AktuellesFormular()->Geaendert = false;
    }
}

TEST_F(FormularfensterTest, SindAlleBausteineZugeordnetOeffnetSichKeineZuordnung)
{
    Schuelerumgebung umgebung;
    Formular form(595, 842, nullptr);
    form.AktVersion = 13;
    auto t = std::make_unique<Textrechteck>(20, 200, 300, 40, nullptr);
    t->ZeigeStilText().TextAnfuegen(QStringLiteral("<T:laufbahnhinweis>"), QStringLiteral("Arial"), 12, false, false,
                                    false, Qt::black);
    form.Seiten[0]->Daten().ObjektNeu(std::move(t));
    // The placeholder's name differs from the document's module in letter
    // case only.
    form.TextbausteineZeigen()->Anfuegen(
        std::make_shared<TextBaustein>(1, QStringLiteral("laufbahnhinweis"), QStringLiteral("x")));
    const QString pfad = Ordner(QStringLiteral("gepaart")) + QStringLiteral("/Gepaart.kvf");
    Schreibe(pfad, FormularDruckdatei::Schreiben(form, QByteArray()));
    const qint64 module = KUVRADaten::Basistexte->MaxBausteine();

    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    Rec->DateiAntworten.push_back(pfad);
    bool gezeigt = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = dynamic_cast<FormulartextDialog*>(QApplication::activeModalWidget())) {
            gezeigt = true;
            d->findChild<QPushButton*>(QStringLiteral("PushButtonOK"))->click();
        }
    });
    Befehl(*fenster, QStringLiteral("Öffnen"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Formular: Gepaart"));
    EXPECT_EQ(KUVRADaten::Basistexte->MaxBausteine(), module);
    auto* text = dynamic_cast<Textrechteck*>(fenster->AktuellesFormular()->AktuelleSeite().Daten().Objekt(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->ZeigeStilText().ZeigeText(), QStringLiteral("<T:laufbahnhinweis>"));
    EXPECT_FALSE(fenster->AktuellesFormular()->Geaendert);
}

TEST_F(FormularfensterTest, DieVorschauZeigtKeineDatenEinesSchuelers)
{
    FormularBausteine::ErzeugeBausteine();
    Formularfenster* fenster = Oeffnen();
    ASSERT_NE(fenster, nullptr);
    FormularBereich& daten = fenster->AktuellesFormular()->AktuelleSeite().Daten();
    FormularBeispiel::Text(daten, 40, daten.Oben + 20, QStringLiteral("<Name>"));
    const SchuelerlistePtr alt = KUVRADaten::alleSchueler;
    KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
    const QByteArray leer = fenster->VorschauSpeichern();
    KUVRADaten::alleSchueler->Ersetzen(0, std::make_shared<FormularBeispiel::Druckschueler>(1, QStringLiteral("Albers")));
    const QByteArray mitSchueler = fenster->VorschauSpeichern();
    KUVRADaten::alleSchueler = alt;
    ASSERT_FALSE(leer.isEmpty());
    // The document's first student changes nothing in the picture that goes
    // into a file others may get.
    EXPECT_EQ(mitSchueler, leer);
}

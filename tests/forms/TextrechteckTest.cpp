#include "Aufzeichner.h"

#include "core/Datenstrom.h"
#include "forms/FormularDruckziel.h"
#include "forms/FormularSeite.h"
#include "forms/Textrechteck.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{
std::unique_ptr<Textrechteck> Beispiel()
{
    auto objekt = std::make_unique<Textrechteck>(40, 200, 300, 60, nullptr);
    objekt->Farbe = QColor(0, 0, 200);
    objekt->ObjektNummer = 7;
    TextMitStil& text = objekt->ZeigeStilText();
    text.TextAnfuegen(QStringLiteral("Zeugnis für <Kurs>\n"), QStringLiteral("Liberation Sans"), 14, true, false, false,
                      Qt::black);
    text.TextAnfuegen(QStringLiteral("Grüße, 5 €"), QStringLiteral("Liberation Serif"), 10, false, true, true,
                      QColor(200, 0, 0));
    text.SetzeAusrichtung(0, Absatzausrichtung::Zentriert);
    return objekt;
}

void ErwarteGleicherText(const TextMitStil& a, const TextMitStil& b)
{
    ASSERT_EQ(a.MaxRun(), b.MaxRun());
    for (qint64 i = 0; i <= a.MaxRun(); ++i)
        EXPECT_EQ(a.ZeigeRun(i), b.ZeigeRun(i)) << i;
    for (qint64 i = 0; i < a.AnzahlAbsaetze(); ++i)
        EXPECT_EQ(a.ZeigeAusrichtung(i), b.ZeigeAusrichtung(i)) << i;
}
} // namespace

TEST(Textrechteck, SatzImFormularLiestSichZurueck)
{
    auto seite = FormularSeite::ErsteSeite(595, 842, nullptr);
    seite->Daten().ObjektNeu(Beispiel());
    QByteArray bytes;
    Datenstrom schreiben(&bytes);
    ASSERT_TRUE(seite->Speichern(schreiben)) << qPrintable(schreiben.Fehlermeldung());
    Datenstrom lesen(bytes);
    FormularSeite gelesen(13, lesen, nullptr);
    ASSERT_TRUE(lesen.Ok()) << qPrintable(lesen.Fehlermeldung());
    ASSERT_EQ(gelesen.Daten().AnzahlObjekte(), 1);
    const auto* objekt = dynamic_cast<const Textrechteck*>(gelesen.Daten().Objekt(0));
    ASSERT_NE(objekt, nullptr);
    EXPECT_EQ(objekt->HPos, 40);
    EXPECT_EQ(objekt->Breite, 300);
    EXPECT_EQ(objekt->Farbe, QColor(0, 0, 200));
    EXPECT_EQ(objekt->ObjektNummer, 7);
    ErwarteGleicherText(objekt->ZeigeStilText(), Beispiel()->ZeigeStilText());
}

TEST(Textrechteck, ZuLangerTextLaesstDasSpeichernMitMeldungScheitern)
{
    Textrechteck objekt(0, 0, 100, 100, nullptr);
    objekt.ZeigeStilText().TextAnfuegen(QStringLiteral("Bemerkung ") + QString(12000, QChar(0x20AC)),
                                        QStringLiteral("Arial"), 12, false, false, false, Qt::black);
    QByteArray bytes;
    Datenstrom strom(&bytes);
    EXPECT_FALSE(objekt.Speichern(strom));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_TRUE(strom.Fehlermeldung().startsWith(QStringLiteral("Der Text im Textbereich »Bemerkung €€€")))
        << qPrintable(strom.Fehlermeldung());
}

TEST(Textrechteck, KopieIstUnabhaengig)
{
    const auto quelle = Beispiel();
    auto kopie = quelle->Clone();
    auto* text = dynamic_cast<Textrechteck*>(kopie.get());
    ASSERT_NE(text, nullptr);
    ErwarteGleicherText(text->ZeigeStilText(), quelle->ZeigeStilText());
    EXPECT_EQ(text->ObjektNummer, 7);
    text->ZeigeStilText().TextAnfuegen(QStringLiteral("neu"), QString(), 12, false, false, false, Qt::black);
    EXPECT_EQ(quelle->ZeigeStilText().MaxRun(), 1);
}

TEST(Textrechteck, KopfUndFussErlaubenNurDatumUndSchule)
{
    const std::pair<const char*, bool> faelle[] = {
        {"ohne Platzhalter", true},  {"<Datum>, <Schule>", true},   {"<Schule> <Name>", false},
        {"<Datum> <G:Gruß>", false}, {"<Datum> und <offen", false}, {"", true},
    };
    for (const auto& [text, erlaubt] : faelle) {
        Textrechteck objekt(0, 0, 100, 20, nullptr);
        objekt.ZeigeStilText().TextAnfuegen(QString::fromUtf8(text), QString(), 12, false, false, false, Qt::black);
        EXPECT_EQ(objekt.KopfFussMoeglich(), erlaubt) << text;
    }
}

TEST(Textrechteck, DruckenFuelltEineKopieUndBehaeltDiePlatzhalter)
{
    auto objekt = Beispiel();
    QImage blatt(600, 600, QImage::Format_RGB32);
    blatt.fill(Qt::white);
    {
        QPainter maler(&blatt);
        FormularDruckziel drucker(&maler, 144, 144, 20, 150);
        objekt->Drucken(drucker, 0, nullptr, 1, nullptr);
    }
    EXPECT_EQ(objekt->ZeigeStilText().ZeigeText(), QStringLiteral("Zeugnis für <Kurs>\nGrüße, 5 €"));
    // Text was drawn inside the box (2 units per point from the margins).
    const QRect kasten(2 * (40 - 20), 2 * (200 - 150), 2 * 300, 2 * 60);
    qint64 dunkel = 0;
    for (int y = kasten.top() + 2; y < kasten.bottom() - 2; ++y)
        for (int x = kasten.left() + 2; x < std::min(kasten.right() - 2, blatt.width()); ++x)
            dunkel += qGray(blatt.pixel(x, y)) < 128;
    EXPECT_GT(dunkel, 50);
}

TEST(Textrechteck, BearbeitenFuelltDenInhaltsbaumUndOeffnetAufWunschDenEditor)
{
    struct Fall
    {
        bool daten;
        bool direkt;
        QStringList aufrufe;
    };
    const Fall faelle[] = {
        {true, false,
         {QStringLiteral("InhalteZeigen 1,2,17,9,10,18,24,6,7,8,28"), QStringLiteral("EditModus 1")}},
        {false, false, {QStringLiteral("InhalteZeigen 11,7"), QStringLiteral("EditModus 1")}},
        {true, true,
         {QStringLiteral("InhalteZeigen 1,2,17,9,10,18,24,6,7,8,28"), QStringLiteral("EditModus 1,3"),
          QStringLiteral("TextEditieren")}},
    };
    for (const Fall& fall : faelle) {
        AufzeichnendeLeinwand leinwand;
        Textrechteck text(10, 20, 100, 40, &leinwand);
        text.Bearbeiten(fall.daten, fall.direkt);
        EXPECT_EQ(leinwand.Aufrufe, fall.aufrufe) << fall.daten << fall.direkt;
    }
    // A placeholder from the content tree goes to the canvas's editor.
    AufzeichnendeLeinwand leinwand;
    Textrechteck text(10, 20, 100, 40, &leinwand);
    text.BausteinEintragen(QStringLiteral("<Name>"));
    EXPECT_EQ(leinwand.Aufrufe, QStringList {QStringLiteral("TextEinfuegen <Name>")});
    // Without a canvas nothing is called.
    Textrechteck ohne(10, 20, 100, 40, nullptr);
    ohne.Bearbeiten(true, true);
    ohne.BausteinEintragen(QStringLiteral("<Name>"));
}

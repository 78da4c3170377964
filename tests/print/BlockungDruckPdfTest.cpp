// A blocking's overview printed to PDF and read back with poppler.
#include "support/PdfLeser.h"
#include "DruckFixtur.h"

#include "blocking/Blockung.h"
#include "core/HilfsmittelDatum.h"
#include "document/FrischeDokumentdaten.h"
#include "print/BlockungsDrucker.h"

#include <QDateTime>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{
const auto& Poppler = PdfLeser::Ausgabe;

class BlockungDruckPdfTest : public DruckFixtur
{
protected:
    void SetUp() override
    {
        DruckFixtur::SetUp();
        ASSERT_TRUE(ordner.isValid());
        FrischeDokumentdaten(ordner);
        KUVRADaten::aktuelleDatei->DateiName = QStringLiteral("Abitur 2029.kvd");
        pdf = ordner.filePath(QStringLiteral("Blockung.pdf"));
        Dialoge->Malen = true;
        Dialoge->Einrichten = [](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setResolution(300);
            p.setPageSize(QPageSize(QPageSize::A4));
        };
        Dialoge->Auswaehlen = [this](QPrinter& p) { p.setOutputFileName(pdf); };
    }
    void TearDown() override
    {
        KUVRADaten::Zuruecksetzen();
        DruckFixtur::TearDown();
    }

    void Drucken(Blockung& b)
    {
        Drucker drucker;
        Starten(drucker);
        BlockungsDrucker druck(drucker);
        b.DruckenUebersicht(druck);
        drucker.Drucken();
    }
    int Seiten() const
    {
        const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
        const qsizetype i = info.indexOf(QStringLiteral("Pages:"));
        return i < 0 ? -1 : info.mid(i + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    }
    QString Text(int seite) const
    {
        return Poppler(QStringLiteral("pdftotext"),
                       {QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"), QString::number(seite), pdf,
                        QStringLiteral("-")});
    }

    QTemporaryDir ordner;
    QString pdf;
};
} // namespace

TEST_F(BlockungDruckPdfTest, OhneTeilblockungenEineSeiteMitDemKopf)
{
    Blockung b(QStringLiteral("Erste"), 1);
    Drucken(b);
    EXPECT_EQ(Seiten(), 1);
    // The two blanks before "Stand" and "Seite" are drawn (the recording
    // test counts them); pdftotext gives every run of blanks as one.
    const QString text = Text(1);
    const QString datum = Hilfsmittel::ErzeugeStringAusDateTime(QDateTime::currentDateTime());
    EXPECT_TRUE(text.contains(QStringLiteral("Abitur 2029.kvd - Übersicht - Blockung Erste - "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("- Stand ") + datum + QStringLiteral(" Seite 1"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Block ")));
}

TEST_F(BlockungDruckPdfTest, KurseUndSeitenumbruch)
{
    auto teil = std::make_shared<Teilblockung>(QStringLiteral("Grundkurse"), 1, 2);
    // Enough groups to pass the break line; no course changes.
    for (int i = 0; i < 40; ++i) {
        auto g = std::make_shared<Kursgruppe>(QStringLiteral("F%1").arg(i), QString());
        g->KursArt = QStringLiteral("GK");
        g->AendereKurszahl(2);
        g->ZeigeKurs(1)->Bloecke->Einfuegen(1);
        teil->Kursgruppenliste->Anfuegen(g);
    }
    teil->BlockungVorbereiten();
    Blockung b(QStringLiteral("Zweite"), 1);
    b.TeilBlockungAnfuegen(teil);
    Drucken(b);

    ASSERT_GE(Seiten(), 2);
    const QString erste = Text(1);
    EXPECT_TRUE(erste.contains(QStringLiteral("Grundkurse")));
    EXPECT_TRUE(erste.contains(QStringLiteral("Block 1: (0)")));
    EXPECT_TRUE(erste.contains(QStringLiteral("F0GK1")));
    EXPECT_TRUE(erste.contains(QStringLiteral("0 (0w/0m) | 0 x Klausur")));
    EXPECT_FALSE(erste.contains(QStringLiteral("Umwahlen")));
    EXPECT_TRUE(Text(2).contains(QStringLiteral(" Seite 2")));
}

#include "LaufbahnFixtur.h"
#include "support/PdfLeser.h"

#include "core/Nachrichtenzentrum.h"
#include "document/Schuelerliste.h"
#include "print/Aufzeichnung.h"
#include "print/Drucker.h"
#include "student/Basisdaten.h"
#include "ui/core/Menuebefehle.h"
#include "ui/student/LaufbahnDruck.h"
#include "ui/student/Schuelerfenster.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTemporaryDir>

// The printouts of the course-path and admission tabs, recorded call by call
// and, through the window's print command, as PDF read back by pdftotext.

namespace
{
class LaufbahnDruckTest : public LaufbahnFixtur
{
protected:
    LaufbahnDruckTest()
    {
        schueler->Basis->Name = QStringLiteral("Albers");
        schueler->Basis->Vornamen = QStringLiteral("Anna");
        dialoge = TestDruckDialoge::Installieren();
        Nachrichtenzentrum::Init();
    }
    ~LaufbahnDruckTest() override
    {
        Nachrichtenzentrum::AlleFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Nachrichtenzentrum::Init();
        TestDruckDialoge::Entfernen();
    }

    // Prints on a recording page printer and answers what it drew.
    QList<Aufruf> Drucken(bool zulassung)
    {
        Drucker drucker;
        EXPECT_TRUE(drucker.DruckerEingestellt() && drucker.DruckGraphikErmittelt());
        if (zulassung)
            LaufbahnDruck::DruckeZulassung(drucker, *schueler);
        else
            LaufbahnDruck::DruckeLaufbahn(drucker, *schueler);
        return dialoge->Aufgezeichnet->Aufrufe;
    }
    static QStringList Texte(const QList<Aufruf>& aufrufe)
    {
        QStringList texte;
        for (const Aufruf& a : aufrufe)
            if (a.art == Aufruf::Text || a.art == Aufruf::TextGekuerzt)
                texte << a.text;
        return texte;
    }
    static const Aufruf* Text(const QList<Aufruf>& aufrufe, const QString& text)
    {
        for (const Aufruf& a : aufrufe)
            if ((a.art == Aufruf::Text || a.art == Aufruf::TextGekuerzt) && a.text == text)
                return &a;
        return nullptr;
    }

    std::shared_ptr<TestDruckDialoge> dialoge;
};
} // namespace

TEST_F(LaufbahnDruckTest, LaufbahnOhneFaecherDruckeKopfZeileUndStunden)
{
    schueler->Laufbahn = std::make_shared<LaufbahnDaten>();
    schueler->BerechneStundenStatistik();
    const QList<Aufruf> aufrufe = Drucken(false);
    EXPECT_EQ(Texte(aufrufe),
              (QStringList {"Laufbahndaten von Albers, Anna", "Fach", "H1", "H2", "H3", "H4", "H5", "H6",
                            "Stunden:", "0,0", "0,0", "0,0", "0,0"}));
    // Three rules across the grid: its top, below the header, below the hours.
    int waagerecht = 0;
    for (const Aufruf& a : aufrufe)
        if (a.art == Aufruf::Linie && a.y == a.y2)
            ++waagerecht;
    EXPECT_EQ(waagerecht, 3);
    const Aufruf* fach = Text(aufrufe, QStringLiteral("Fach"));
    const Aufruf* stunden = Text(aufrufe, QStringLiteral("Stunden:"));
    ASSERT_TRUE(fach && stunden);
    // 300 dpi: rows of 125 units; the hour row follows the header row.
    EXPECT_GT(stunden->y, fach->y + 100);
    EXPECT_LT(stunden->y, fach->y + 150);
    EXPECT_TRUE(stunden->fett);
    EXPECT_FALSE(Text(aufrufe, QStringLiteral("Laufbahndaten von Albers, Anna"))->kursiv);
}

TEST_F(LaufbahnDruckTest, ZellenWieAufDemBildschirm)
{
    KursVon(0, 3)->Markierung->Setzen(QStringLiteral("0,5,7"));
    schueler->BerechneStundenStatistik();
    const QList<Aufruf> aufrufe = Drucken(false);
    // One fill: the course with colour-bringing markings, one unit inside
    // its borders; white displays leave every other cell unfilled.
    QList<Aufruf> fuellungen;
    for (const Aufruf& a : aufrufe)
        if (a.art == Aufruf::Fuellung)
            fuellungen << a;
    ASSERT_EQ(fuellungen.size(), 1);
    EXPECT_EQ(fuellungen[0].farbe, QColor(0, 0, 255));
    EXPECT_EQ(fuellungen[0].x2, 166 - 2) << "a half-year column of 40 points less the inset";
    // Symbol, blank and value in brackets; bold of 5 and italic of 7 together.
    const Aufruf* kurs = Text(aufrufe, QStringLiteral("(s 10)"));
    ASSERT_NE(kurs, nullptr);
    EXPECT_TRUE(kurs->fett && kurs->kursiv);
    EXPECT_EQ(Texte(aufrufe).count(QStringLiteral(" 08")), 2) << "an empty symbol keeps its blank";
    // E holds 3 points in half-year 1: red only with the deficit display on.
    EXPECT_EQ(Text(aufrufe, QStringLiteral(" 03"))->farbe, QColor(255, 0, 0));
    EXPECT_EQ(Text(aufrufe, QStringLiteral("Deutsch"))->farbe, QColor(0, 0, 0));
    KUVRADaten::EinstellungProgramm->KursDefizitAnzeigen = false;
    dialoge->Aufgezeichnet->Aufrufe.clear();
    EXPECT_EQ(Text(Drucken(false), QStringLiteral(" 03"))->farbe, QColor(0, 0, 0));
    // SP has no course in half-years 5 and 6: its four, and D's in 5.
    EXPECT_EQ(Texte(aufrufe).count(QStringLiteral(" 12")), 5);
}

TEST_F(LaufbahnDruckTest, ZulassungOhneFaecherDerEinfuehrungsphase)
{
    Fach_("PH", {"10", "10", nullptr, nullptr, nullptr, nullptr});
    const QList<Aufruf> aufrufe = Drucken(true);
    const QStringList texte = Texte(aufrufe);
    EXPECT_EQ(texte.value(0), QStringLiteral("Zulassungsdaten von Albers, Anna"));
    EXPECT_TRUE(texte.contains(QStringLiteral("Mathematik")));
    EXPECT_FALSE(texte.contains(QStringLiteral("Physik"))) << "courses in half-years 1 and 2 only";
    EXPECT_TRUE(texte.contains(QStringLiteral("Sport")));
    EXPECT_TRUE(texte.contains(QStringLiteral("LK")) && texte.contains(QStringLiteral("GK")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Anzahl der anrechenbaren Kurse: ")));
    // Without formulas every count is 0, printed as "0".
    const qsizetype anzahl = texte.indexOf(QStringLiteral("Anzahl der anrechenbaren Kurse: "));
    EXPECT_EQ(texte.mid(anzahl + 1, 4), (QStringList {"0", "0", "0", "0"}));
    // The hours of the two years are computed for the printout: 14 and 11.
    const qsizetype stunden = texte.indexOf(QStringLiteral("Stunden: "));
    EXPECT_EQ(texte.mid(stunden + 1, 2), (QStringList {"14,0", "11,0"}));
    EXPECT_EQ(texte.mid(stunden + 3, 5), (QStringList {"Anzahl", "gewertet", "Defizite", "Punkte", "Leistungskurse"}));
    const Aufruf* ergebnis = Text(aufrufe, QStringLiteral("Ergebnis der Qualifikationsphase (Block I):  0"));
    ASSERT_NE(ergebnis, nullptr) << "two blanks after the colon";
    EXPECT_TRUE(ergebnis->fett);
    // No course of half-years 1 and 2 is printed.
    EXPECT_FALSE(texte.contains(QStringLiteral(" 09"))) << "D in half-year 2";
    EXPECT_FALSE(texte.contains(QStringLiteral(" 03"))) << "E in half-year 1";
}

TEST_F(LaufbahnDruckTest, DruckbefehlDerBeidenSeitenAlsPdf)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    dialoge->Malen = true;
    QString pdf;
    dialoge->Auswaehlen = [&pdf](QPrinter& p) { p.setOutputFileName(pdf); };
    schueler->internID = 1;
    schueler->GeaendertReset();
    KUVRADaten::alleSchueler->Ersetzen(0, schueler);
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);

    pdf = ordner.filePath(QStringLiteral("Laufbahn.pdf"));
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Laufbahn);
    Menuebefehle::Ausfuehren(QStringLiteral("AblageDrucken"), f);
    EXPECT_EQ(PdfLeser::Seitenzahl(pdf), 1);
    const QString laufbahn = PdfLeser::SeitenText(pdf, 1);
    EXPECT_TRUE(laufbahn.contains(QStringLiteral("Laufbahndaten von Albers, Anna"))) << laufbahn.toStdString();
    EXPECT_TRUE(laufbahn.contains(QStringLiteral("Mathematik")));
    EXPECT_TRUE(laufbahn.contains(QStringLiteral("37,0")));

    pdf = ordner.filePath(QStringLiteral("Zulassung.pdf"));
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Zulassung);
    Menuebefehle::Ausfuehren(QStringLiteral("AblageDrucken"), f);
    const QString zulassung = PdfLeser::SeitenText(pdf, 1);
    EXPECT_TRUE(zulassung.contains(QStringLiteral("Zulassungsdaten von Albers, Anna"))) << zulassung.toStdString();
    EXPECT_TRUE(zulassung.contains(QStringLiteral("Ergebnis der Qualifikationsphase (Block I):")));
    EXPECT_TRUE(zulassung.contains(QStringLiteral("Grundkurse")));
    EXPECT_FALSE(f->zToolSichern->isEnabled()) << "printing changes nothing";
}

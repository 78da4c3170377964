#include "print/Aufzeichnung.h"
#include "support/PdfLeser.h"
#include "ui/student/RegeldateiFixtur.h"

#include "core/Menge.h"
#include "print/Drucker.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "ui/core/Menuebefehle.h"
#include "ui/forecast/Prognosefenster.h"
#include "ui/student/LaufbahnTafelOeffner.h"

#include <QLocale>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

// The forecast sheets of "Laufbahn", "Zulassung" and "Prüfen", printed by the
// window's print command to PDF and read back by pdftotext.

namespace
{
using P = Prognosefenster;

class PrognoseDruckTest : public RegeldateiFixtur
{
protected:
    void SetUp() override
    {
        RegeldateiFixtur::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        druck = TestDruckDialoge::Installieren();
        druck->Malen = true;
        druck->Auswaehlen = [this](QPrinter& p) { p.setOutputFileName(pdf); };
        ASSERT_TRUE(ordner.isValid());
    }
    void TearDown() override
    {
        TestDruckDialoge::Entfernen();
        RegeldateiFixtur::TearDown();
        QLocale::setDefault(QLocale::c());
    }

    // Prints the tab through the menu command into a file of that name.
    QString Drucken(Prognosefenster& f, qint64 seite, const char* name)
    {
        f.Panel()->setCurrentIndex(int(seite));
        pdf = ordner.filePath(QLatin1String(name));
        Menuebefehle::Ausfuehren(QStringLiteral("AblageDrucken"), &f);
        return pdf;
    }

    std::shared_ptr<TestDruckDialoge> druck;
    QTemporaryDir ordner;
    QString pdf;
};
} // namespace

TEST_F(PrognoseDruckTest, LaufbahnUndZulassungDruckenDieKopie)
{
    Eintragen(1, QStringLiteral("Albers"));
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    Schueler& s = *f->derSchueler;
    // A subject without any course, and one taken only in half-years 1 and 2.
    const FachDatenPtr ohne = s.Laufbahn->FachdatenZeigen(s.Laufbahn->FachdatenMax());
    const FachDatenPtr frueh = s.Laufbahn->FachdatenZeigen(0);
    for (qint64 h = 1; h <= 6; ++h) {
        ohne->KursZeigen(h)->vorhanden = false;
        frueh->KursZeigen(h)->vorhanden = h <= 2;
    }
    const QString ohneName = KUVRADaten::APODaten->FachNameVonKuerzel(ohne->Fachkuerzel);
    const QString fruehName = KUVRADaten::APODaten->FachNameVonKuerzel(frueh->Fachkuerzel);

    const QString laufbahn = PdfLeser::SeitenText(Drucken(*f, P::Laufbahn, "Laufbahn.pdf"), 1);
    EXPECT_TRUE(laufbahn.contains(QStringLiteral("Laufbahnprognose für Albers, Vorname"))) << laufbahn.toStdString();
    EXPECT_TRUE(laufbahn.contains(ohneName));
    EXPECT_TRUE(laufbahn.contains(fruehName));
    EXPECT_TRUE(laufbahn.contains(QStringLiteral("Stunden:")));

    const QString zulassung = PdfLeser::SeitenText(Drucken(*f, P::Zulassung, "Zulassung.pdf"), 1);
    EXPECT_TRUE(zulassung.contains(QStringLiteral("Zulassungsprognose für Albers, Vorname")))
        << zulassung.toStdString();
    EXPECT_FALSE(zulassung.contains(fruehName));
    EXPECT_FALSE(zulassung.contains(ohneName));
    EXPECT_TRUE(zulassung.contains(QStringLiteral("Ergebnis der Qualifikationsphase (Block I):")));
    EXPECT_TRUE(zulassung.contains(QStringLiteral("Anzahl der anrechenbaren Kurse:")));
    EXPECT_EQ(druck->Seitendialoge, 2);
}

TEST_F(PrognoseDruckTest, PruefergebnisseLaufenAufDieNaechsteSeiteUndAbiturDrucktNichts)
{
    // A student with an empty course path fails nearly every check.
    SchuelerPtr leer = Regelschueler::Neu(1);
    leer->Laufbahn = std::make_shared<LaufbahnDaten>();
    leer->Basis->Name = QStringLiteral("Dahl");
    leer->Basis->Rufname = QStringLiteral("Lea");
    leer->GeaendertReset();
    KUVRADaten::alleSchueler->Ersetzen(0, leer);
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(P::Pruefen);
    QTreeWidget* baum = f->PruefenTab()->PruefungsAuswahl();
    for (int i = 0; i < baum->topLevelItemCount(); ++i)
        baum->topLevelItem(i)->setSelected(true);
    ASSERT_TRUE(f->PruefenTab()->AuswahlPruefen());

    const QString datei = Drucken(*f, P::Pruefen, "Pruefen.pdf");
    EXPECT_GE(PdfLeser::Seitenzahl(datei), 2);
    const QString erste = PdfLeser::SeitenText(datei, 1);
    EXPECT_TRUE(erste.contains(QStringLiteral("Prognose - Prüfergebnisse von Dahl, Lea"))) << erste.toStdString();
    EXPECT_FALSE(PdfLeser::SeitenText(datei, 2).trimmed().isEmpty());

    // "Abitur" prints nothing and asks nothing; a cancelled page setup neither.
    const int vorher = druck->Seitendialoge;
    f->Panel()->setCurrentIndex(P::Abitur);
    f->Drucken();
    EXPECT_EQ(druck->Seitendialoge, vorher);
    EXPECT_FALSE(f->zToolDrucken->isEnabled());
    druck->SeiteBestaetigen = false;
    f->Panel()->setCurrentIndex(P::Laufbahn);
    f->Drucken();
    EXPECT_EQ(druck->Druckdialoge, vorher);
    EXPECT_TRUE(dialoge->Meldungen.isEmpty());
}

/*
 * Covers the way from a form's measurements to its printed sheets. FormularMasse works out the
 * pitch between student blocks and how many fit on a sheet; FormularDrucker uses a form, a
 * selection of groups and both dialogs to print them. The fixture supplies nine students through
 * the shared KUVRADaten list, which the groups refer to by id. Most runs are checked by the
 * recorded calls, the last one by the text of a real PDF.
 */
#include "DruckFixtur.h"
#include "FormularBeispiel.h"

#include "support/PdfLeser.h"

#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "forms/Auswahlliste.h"
#include "forms/Formularfeld.h"
#include "placeholders/FormularBausteine.h"
#include "print/FormularDrucker.h"
#include "student/Schueler.h"

#include <QTemporaryDir>

// The layout figures of a form's print run and the run itself, recorded and
// printed to PDF.
namespace
{
// One layout case: five measurements of the form, followed by the figures expected from them.
struct Masse
{
    qint64 kopfUnten, datenUnten, fussOben, randOben, druckHoehe;
    qint64 teilung;
    double grenze;
    qint64 extra, proBlatt;
    bool druckbar;
};

// The pitch is data bottom - header bottom - 2, so 300 - 150 - 2 = 148. The limit is the smaller
// of footer top and top margin + printable height. Extra blocks are (limit - data bottom) / pitch,
// cut towards zero: (760 - 300) / 148 gives 3, and with the first block 4 per sheet. The cut
// matters for 100/800: -40 / 698 becomes 0 and still leaves one block, where rounding down would
// leave none.
TEST(FormularMasse, FigurenDerErstenSeite)
{
    const Masse faelle[] = {
        {150, 300, 760, 30, 780, 148, 760, 3, 4, true},
        // The printable area ends above the footer.
        {150, 300, 800, 30, 700, 148, 730, 2, 3, true},
        // Room for the first block only; a data area reaching past the limit
        // still has its one block.
        {150, 600, 760, 30, 780, 448, 760, 0, 1, true},
        {100, 800, 760, 30, 780, 698, 760, 0, 1, true},
        // A deep data area under a short page: no block fits.
        {250, 300, 100, 30, 780, 48, 100, -4, -3, false},
        // No pitch: the data area ends at or just below the header.
        {150, 152, 760, 30, 780, 0, 760, 0, 0, false},
        {150, 151, 760, 30, 780, -1, 760, 0, 0, false},
        {300, 150, 760, 30, 780, -152, 760, 0, 0, false},
    };
    for (const Masse& f : faelle) {
        const FormularMasse m =
            FormularMasse::Berechnen(f.kopfUnten, f.datenUnten, f.fussOben, f.randOben, f.druckHoehe);
        SCOPED_TRACE(testing::Message() << f.kopfUnten << "/" << f.datenUnten << "/" << f.fussOben);
        EXPECT_EQ(m.Teilung, f.teilung);
        EXPECT_DOUBLE_EQ(m.Grenze, f.grenze);
        EXPECT_EQ(m.Druckbar(), f.druckbar);
        // With a pitch of zero or less the block counts have no meaning, so the zeros in those
        // rows are not compared.
        if (f.teilung > 0) {
            EXPECT_EQ(m.Extra, f.extra);
            EXPECT_EQ(m.ProBlatt, f.proBlatt);
        }
    }
    // The overload taking a form must read the same measurements as the first row above. Block v
    // is shifted by (v - 1) × pitch, and the number of sheets is rounded up: 5 students at 4 per
    // sheet need 2.
    const FormularMasse m = FormularMasse::Berechnen(*FormularBeispiel::Neu());
    EXPECT_EQ(m.ProBlatt, 4);
    EXPECT_EQ((std::vector<qint64> {m.Versatz(1), m.Versatz(2), m.Versatz(3), m.Versatz(4)}),
              (std::vector<qint64> {0, 148, 296, 444}));
    const std::pair<qint64, qint64> blaetter[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 2}, {9, 3}};
    for (const auto& [schueler, anzahl] : blaetter)
        EXPECT_EQ(m.Blaetter(schueler), anzahl) << schueler;
}

// An empty list gives an empty group, not a null pointer.
MengePtr Gruppe(std::initializer_list<qint64> ids)
{
    auto menge = std::make_shared<Menge>();
    for (qint64 id : ids)
        menge->Einfuegen(id);
    return menge;
}

// The student list is global, so it is replaced for each test and put back afterwards; otherwise
// these students would leak into other tests.
class FormularDruckerTest : public DruckFixtur
{
protected:
    void SetUp() override
    {
        DruckFixtur::SetUp();
        zAlteSchueler = KUVRADaten::alleSchueler;
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        // Id and name share the number, so students 1 to 7 in order can be recognised by their
        // running number in the PDF.
        for (qint64 id = 1; id <= 9; ++id) {
            KUVRADaten::alleSchueler->Ersetzen(
                0, std::make_shared<FormularBeispiel::Druckschueler>(id, QStringLiteral("Name%1").arg(id)));
        }
        FormularBausteine::ErzeugeBausteine();
    }
    void TearDown() override
    {
        KUVRADaten::alleSchueler = zAlteSchueler;
        DruckFixtur::TearDown();
    }

    // Runs the form for the selection through both dialogs and ends the job.
    bool Drucken(Formular& formular, const Auswahlliste& auswahl, QString& meldung)
    {
        // EXPECT is used because ASSERT cannot return from a function with a result. The job is
        // ended even when the form was refused, and a PDF is complete before the caller reads it.
        FormularDrucker drucker(zFeld);
        EXPECT_TRUE(drucker.DruckerEingestellt());
        EXPECT_TRUE(drucker.DruckGraphikErmittelt());
        const bool ok = drucker.FormularDrucken(formular, auswahl, QStringLiteral("Zeugnis.kvf"), meldung);
        drucker.Drucken();
        return ok;
    }

    Formularfeld zFeld;
    SchuelerlistePtr zAlteSchueler;
};

// Empty groups cost no sheet and no page change. The two changes are the one within the group of
// seven and the one before the group of two.
TEST_F(FormularDruckerTest, BlaetterSeitenUndWeisseFuellungenFolgenDenGruppen)
{
    auto formular = FormularBeispiel::Neu();
    Auswahlliste auswahl;
    auswahl.NeueMenge(QStringLiteral("M-LK1"), Gruppe({1, 2, 3, 4, 5, 6, 7}));
    auswahl.NeueMenge(QStringLiteral("leer"), Gruppe({}));
    auswahl.NeueMenge(QStringLiteral("D-GK2"), Gruppe({8, 9}));
    auswahl.NeueMenge(QStringLiteral("zuletzt leer"), Gruppe({}));
    QString meldung;
    ASSERT_TRUE(Drucken(*formular, auswahl, meldung));
    // Two sheets for seven, one for two; no page after the last group.
    EXPECT_EQ(Aufgezeichnet().Nur(Aufruf::Seite).size(), 2);
    const QList<Aufruf> fuellungen = Aufgezeichnet().Nur(Aufruf::Fuellung);
    // One fill for each of the 7 + 2 students.
    ASSERT_EQ(fuellungen.size(), 9);
    // 300 dpi: the fill of block v begins at header bottom + v × pitch.
    const auto einheiten = [](double punkte) { return std::floor(300.0 / 72.0 * punkte); };
    // The fill starts where block v ends and blanks the rest below it. For v = 1 that is 150 + 148
    // - 30 = 268 points, or 1116 units; the top margin is subtracted because printing starts at
    // the printable area.
    for (int v = 1; v <= 4; ++v) {
        EXPECT_EQ(fuellungen[v - 1].y, einheiten(150 + v * 148 - 30)) << v;
        EXPECT_EQ(fuellungen[v - 1].farbe, QColor(255, 255, 255));
        EXPECT_EQ(fuellungen[v - 1].x2, einheiten(535));
        EXPECT_EQ(fuellungen[v - 1].y2, einheiten(842 + 30 - 150 - v * 148)) << v;
    }
    // The fifth student is the first block of the second sheet, so the positions start over.
    EXPECT_EQ(fuellungen[4].y, fuellungen[0].y);
    // Even a group without students becomes the current course, though it prints nothing.
    EXPECT_EQ(formular->AktuellerDruckKurs, QStringLiteral("zuletzt leer"));
    EXPECT_EQ(formular->AktuelleSeitenNummer, 1);
}

// Five students need two sheets, and each sheet prints both form pages: four pages with three
// changes between them. The form is left on its second page, as the run does not reset the number.
TEST_F(FormularDruckerTest, ZweiSeitigeFormulareOhneFuellungUndLetzteSeiteBleibtAktuell)
{
    auto formular = FormularBeispiel::Neu(2);
    Auswahlliste auswahl;
    auswahl.NeueMenge(QString(), Gruppe({1, 2, 3, 4, 5}));
    QString meldung;
    ASSERT_TRUE(Drucken(*formular, auswahl, meldung));
    // Sheet 1: pages 1 and 2; sheet 2: pages 1 and 2.
    EXPECT_EQ(Aufgezeichnet().Nur(Aufruf::Seite).size(), 3);
    EXPECT_TRUE(Aufgezeichnet().Nur(Aufruf::Fuellung).isEmpty());
    EXPECT_EQ(formular->AktuelleSeitenNummer, 2);
}

// An empty selection counts as success with nothing to do. A data area ending 2 below the header
// has pitch 0 and is refused with a message naming the file, before anything is drawn.
TEST_F(FormularDruckerTest, OhneGruppenOderOhneTeilungWirdNichtsGedruckt)
{
    auto formular = FormularBeispiel::Neu();
    QString meldung;
    EXPECT_TRUE(Drucken(*formular, Auswahlliste(), meldung));
    EXPECT_TRUE(Aufgezeichnet().Aufrufe.isEmpty());

    Aufgezeichnet().Aufrufe.clear();
    auto flach = FormularBeispiel::Neu(1, 150, 152);
    Auswahlliste auswahl;
    auswahl.NeueMenge(QString(), Gruppe({1}));
    EXPECT_FALSE(Drucken(*flach, auswahl, meldung));
    EXPECT_TRUE(meldung.contains(QStringLiteral("»Zeugnis.kvf«"))) << qPrintable(meldung);
    EXPECT_TRUE(meldung.contains(QStringLiteral("kann nicht gedruckt werden"))) << qPrintable(meldung);
    EXPECT_TRUE(Aufgezeichnet().Aufrufe.isEmpty());
}

TEST_F(FormularDruckerTest, PdfZeigtKursUndLaufendeNummernJeBlatt)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("Formular.pdf"));
    // The target must be set before Drucken, which runs the dialogs.
    Dialoge->FormularAufPdf(pdf);
    auto formular = FormularBeispiel::Neu();
    Auswahlliste auswahl;
    auswahl.NeueMenge(QStringLiteral("M-LK1"), Gruppe({1, 2, 3, 4, 5, 6, 7}));
    QString meldung;
    ASSERT_TRUE(Drucken(*formular, auswahl, meldung)) << qPrintable(meldung);
    ASSERT_EQ(PdfLeser::Seitenzahl(pdf), 2);
    const QString erste = PdfLeser::SeitenText(pdf, 1);
    const QString zweite = PdfLeser::SeitenText(pdf, 2);
    EXPECT_TRUE(erste.contains(QStringLiteral("Kopf M-LK1 Seite 1"))) << qPrintable(erste);
    // The running number goes on across sheets: the second starts with 5, not 1. QString::arg
    // fills both %1 with the same number.
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(erste.contains(QStringLiteral("Block %1 Name%1").arg(n))) << n << qPrintable(erste);
    for (int n = 5; n <= 7; ++n)
        EXPECT_TRUE(zweite.contains(QStringLiteral("Block %1 Name%1").arg(n))) << n << qPrintable(zweite);
    EXPECT_FALSE(zweite.contains(QStringLiteral("Block 4"))) << qPrintable(zweite);
    EXPECT_FALSE(zweite.contains(QStringLiteral("Block 8"))) << qPrintable(zweite);
    EXPECT_TRUE(zweite.contains(QStringLiteral("Fuß"))) << qPrintable(zweite);
}
} // namespace

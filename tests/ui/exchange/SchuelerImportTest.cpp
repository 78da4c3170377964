#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "core/Datenstrom.h"
#include "core/Dateitypen.h"
#include "core/Hilfsmittel.h"
#include "core/TextKodierung.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/APOTestdaten.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/NotenFixtur.h"
#include "settings/ProgrammEinstellungen.h"
#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "settings/ZusatzNote.h"
#include "settings/ZusatzNoten.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Fremdsprachen.h"
#include "student/Geschlechter.h"
#include "student/Kurs.h"
#include "student/KursZusatzNote.h"
#include "student/KursZusatzNoten.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SchuelerTextdaten.h"
#include "student/SprachKurs.h"
#include "core/Nachrichtenzentrum.h"
#include "exchange/ImportFilter.h"
#include "support/DialogRecorder.h"
#include "support/Feldgrenze.h"
#include "support/Meldungsfenster.h"
#include "support/Schliessdatei.h"
#include "support/Schliessfragen.h"
#include "support/VolleSchuelerliste.h"
#include "support/Wiederoeffnen.h"
#include "ui/controls/TextCodierer.h"
#include "ui/core/ListenModell.h"
#include "ui/core/QtDialoge.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/Nachrichtenfenster.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/exchange/ProblemKennungSchuelerImport.h"
#include "ui/exchange/SchuelerImport.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QTextEdit>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <tuple>

namespace
{
class OffeneDatei : public Datei
{
public:
    bool Geoeffnet() const override { return true; }
};

QList<SchuelerImport*> Fenster()
{
    QList<SchuelerImport*> fenster;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<SchuelerImport*>(w))
            fenster << f;
    return fenster;
}

// What a drag from the data box carried, seen instead of starting it.
struct Gezogen
{
    QString Roh;
    QString Text;
    QPoint Griff;
    QSize Bild;
    int Anzahl = 0;
};
Gezogen gezogen;

void Mitschreiben(QDrag& ziehen)
{
    gezogen.Roh = QString::fromUtf8(ziehen.mimeData()->data(SchuelerImport::Ziehtyp()));
    gezogen.Text = ziehen.mimeData()->text();
    gezogen.Griff = ziehen.hotSpot();
    gezogen.Bild = ziehen.pixmap().size();
    ++gezogen.Anzahl;
}

QColor Hintergrund(const QLineEdit* feld)
{
    return feld->palette().color(QPalette::Base);
}
} // namespace

class SchuelerImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        KUVRADaten::aktuelleDatei = std::make_shared<OffeneDatei>();
        TextTypen::_Initialize();
        Austauschbefehle::Binden();
    }
    void TearDown() override
    {
        for (SchuelerImport* f : Fenster())
            f->FensterSchliessen(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Fenster().isEmpty());
        SchuelerImport::SetzeZiehstart(nullptr);
        ProblemKennungSchuelerImport::SetzeFrage({});
        Nachrichtenfenster::SetzeAnwendungWirdBeendet(false);
        KUVRADaten::Zuruecksetzen();
    }

    // The window that the menu command opens.
    SchuelerImport* Oeffnen()
    {
        const QList<SchuelerImport*> vorher = Fenster();
        EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("ImportCSV")), std::optional<bool>(true));
        for (SchuelerImport* f : Fenster())
            if (!vorher.contains(f)) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
                return f;
            }
        ADD_FAILURE() << "no new window";
        return nullptr;
    }

    QString Ablegen(const QByteArray& inhalt, const QString& name = QStringLiteral("schueler.csv"))
    {
        const QString pfad = zOrdner.filePath(name);
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        return pfad;
    }
    // Opens a file through the toolbar's open command and its dialog.
    void Laden(SchuelerImport* f, const QByteArray& inhalt)
    {
        rec->DateiAntworten.push_back(Ablegen(inhalt));
        f->zToolOeffnen->trigger();
    }
    static QStringList Spalte(SchuelerImport* f, qint64 spalte)
    {
        QStringList werte;
        for (qint64 z = 0; z < f->zDatenboxInhalt->Zeilenzahl(); ++z)
            werte << f->zDatenboxInhalt->Zelle(z, spalte);
        return werte;
    }

    QTemporaryDir zOrdner;
    DialogRecorderGuard rec;
};

TEST_F(SchuelerImportTest, TheMenuCommandOpensANewWindowEachTime)
{
    SchuelerImport* erstes = Oeffnen();
    SchuelerImport* zweites = Oeffnen();
    ASSERT_TRUE(erstes && zweites);
    EXPECT_NE(erstes, zweites);
    EXPECT_EQ(Fenster().size(), 2);
    EXPECT_EQ(zweites->windowTitle(), QStringLiteral("Import"));
    EXPECT_EQ(zweites->zInhalt->size(), QSize(925, 631));
    EXPECT_EQ(zweites->minimumSize(), zweites->maximumSize()) << "not resizable";
    EXPECT_FALSE(zweites->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // Without an open document there is nothing to import into.
    KUVRADaten::aktuelleDatei.reset();
    EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("ImportCSV")), std::optional<bool>(true));
    EXPECT_EQ(Fenster().size(), 2);
}

TEST_F(SchuelerImportTest, TheStateAtStart)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->ProgressBalken->isVisible());
    EXPECT_TRUE(f->ImportPanel->isVisible());
    EXPECT_FALSE(f->GroupBoxFilter->isVisible());
    ASSERT_EQ(f->ImportPanel->count(), 4);
    EXPECT_EQ(f->ImportPanel->tabText(f->ImportPanel->currentIndex()), QStringLiteral("Basisdaten"));
    EXPECT_EQ(f->ImportPanel->tabText(1), QStringLiteral("Fremdsprachen"));
    EXPECT_EQ(f->ImportPanel->tabText(2), QStringLiteral("Leistungsdaten"));
    EXPECT_EQ(f->ImportPanel->tabText(3), QStringLiteral("Texte"));
    EXPECT_EQ(f->LabelSchuelerzahl->text(), QStringLiteral("0 Datensätze"));
    EXPECT_EQ(f->Zeichen->checkedId(), 0);
    EXPECT_TRUE(f->RadioKomplett->isChecked());
    for (QCheckBox* c : {f->CheckHeader, f->CheckErsterDatensatz, f->CheckBoxNeueNichtImportieren})
        EXPECT_FALSE(c->isChecked()) << c->text().toStdString();
    EXPECT_TRUE(f->CheckBoxNeueNichtImportieren->isEnabled());
    EXPECT_EQ(f->Datenbox->columnWidth(0), 0) << "the heading column is hidden";
    EXPECT_EQ(f->zDatenboxInhalt->Zeilenzahl(), 0);
    EXPECT_EQ(f->PopupEncoding->currentText(), QStringLiteral("UTF8"));

    const QColor rot(255, 0, 0);
    EXPECT_EQ(Hintergrund(f->EditName), rot);
    EXPECT_EQ(Hintergrund(f->EditVorname), rot);
    EXPECT_EQ(Hintergrund(f->EditGeburtsdatum), rot);
    EXPECT_EQ(Hintergrund(f->EditKennung), QColor(255, 255, 255));
    EXPECT_FALSE(f->BevelPlus->isEnabled());
    EXPECT_FALSE(f->BevelMinus->isEnabled());
    for (QPushButton* b : {f->BevelFilterNeu, f->BevelFilterKopie, f->BevelFilterLoeschen})
        EXPECT_TRUE(b->isEnabled());
    for (QButtonGroup* satz : {f->SekIFach, f->SpracheVon, f->SpracheBis, f->SpracheNote})
        EXPECT_EQ(satz->buttons().size(), 6);
    EXPECT_EQ(f->SpracheVon->button(3)->text(), QStringLiteral("von"));

    const ToolbarVorlage* t = f->ToolbarWerkzeuge;
    const QStringList namen {"ToolItemOeffnen", "", "ToolItemImport", "", "ToolItemFilter", "ToolItemFilterSichern",
                             "",                "ToolItemVoriger", "ToolItemNaechster", "", "ToolItemHilfe"};
    ASSERT_EQ(t->Count(), namen.size());
    for (int i = 0; i < namen.size(); ++i)
        EXPECT_EQ(t->ButtonAt(i)->objectName(), namen[i]) << i;
    EXPECT_TRUE(f->zToolOeffnen->isEnabled());
    EXPECT_TRUE(f->zToolFilter->isEnabled());
    EXPECT_TRUE(f->zToolFilter->isCheckable());
    EXPECT_FALSE(f->zToolFilter->isChecked());
    for (QAction* a : {f->zToolImport, f->zToolFilterSpeichern, f->zToolZurueck, f->zToolVor})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

TEST_F(SchuelerImportTest, OpeningAFileAndSteppingThroughItsRecords)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Laden(f, "Name;Vorname\r\nMeier;Anna\nSchulz;Ben");
    ASSERT_EQ(rec->DateiAnfragen.size(), 1);
    for (const char* endung : {"*.csv", "*.dat", "*.txt"})
        EXPECT_TRUE(rec->DateiAnfragen[0].Filter.contains(QLatin1String(endung))) << endung;
    EXPECT_EQ(f->LabelSchuelerzahl->text(), QStringLiteral("3 Datensätze"));
    EXPECT_EQ(Spalte(f, 0), (QStringList {"Name", "Vorname"}));
    EXPECT_EQ(Spalte(f, 1), (QStringList {"Name", "Vorname"}));
    EXPECT_FALSE(f->zToolZurueck->isEnabled());
    EXPECT_TRUE(f->zToolVor->isEnabled());
    EXPECT_TRUE(f->zToolImport->isEnabled());

    f->zToolVor->trigger();
    f->zToolVor->trigger();
    EXPECT_EQ(f->zImport.zAktDatensatz, 2);
    EXPECT_EQ(Spalte(f, 1), (QStringList {"Schulz", "Ben"}));
    EXPECT_FALSE(f->zToolVor->isEnabled());
    EXPECT_TRUE(f->zToolZurueck->isEnabled());
    f->zToolZurueck->trigger();
    EXPECT_EQ(Spalte(f, 1), (QStringList {"Meier", "Anna"}));

    f->CheckErsterDatensatz->setChecked(true);
    EXPECT_EQ(f->LabelSchuelerzahl->text(), QStringLiteral("2 Datensätze"));

    // Another file unticks the options and starts on its first line.
    Laden(f, "Name;Vorname\nMeier;Anna\nSchulz;Ben");
    EXPECT_FALSE(f->CheckErsterDatensatz->isChecked());
    EXPECT_EQ(f->zImport.zAktDatensatz, 0);
    EXPECT_EQ(f->LabelSchuelerzahl->text(), QStringLiteral("3 Datensätze"));

    // The heading shown: line 1 becomes the record, and line 0 is out of reach.
    f->CheckHeader->setChecked(true);
    EXPECT_EQ(f->zImport.zAktDatensatz, 1);
    EXPECT_EQ(Spalte(f, 1), (QStringList {"Meier", "Anna"}));
    EXPECT_EQ(f->Datenbox->columnWidth(0), f->Datenbox->columnWidth(1));
    EXPECT_GT(f->Datenbox->columnWidth(0), 0);
    EXPECT_FALSE(f->zToolZurueck->isEnabled());
    f->zToolVor->trigger();
    f->zToolZurueck->trigger();
    EXPECT_EQ(f->zImport.zAktDatensatz, 1);
    EXPECT_FALSE(f->zToolZurueck->isEnabled());
    f->CheckHeader->setChecked(false);
    EXPECT_EQ(f->zImport.zAktDatensatz, 1) << "the cursor stays";
    EXPECT_EQ(f->Datenbox->columnWidth(0), 0);
    EXPECT_TRUE(f->zToolZurueck->isEnabled());

    // An empty file: no record, nothing to step to.
    Laden(f, "");
    EXPECT_EQ(f->LabelSchuelerzahl->text(), QStringLiteral("0 Datensätze"));
    EXPECT_EQ(f->zImport.zAktDatensatz, -1);
    EXPECT_FALSE(f->zToolZurueck->isEnabled());
    EXPECT_FALSE(f->zToolVor->isEnabled());
    EXPECT_EQ(f->zDatenboxInhalt->Zeilenzahl(), 0);
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join(QLatin1Char('|')).toStdString();
}

TEST_F(SchuelerImportTest, AFileThatCannotBeReadLeavesThePreviousOne)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Laden(f, "a;b\nc;d");
    f->zToolVor->trigger();
    const QString fehlt = zOrdner.filePath(QStringLiteral("fehlt.csv"));
    rec->DateiAntworten.push_back(fehlt);
    f->zToolOeffnen->trigger();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen[0].contains(fehlt)) << rec->Meldungen[0].toStdString();
    EXPECT_EQ(f->LabelSchuelerzahl->text(), QStringLiteral("2 Datensätze"));
    EXPECT_EQ(f->zImport.zAktDatensatz, 1);
    EXPECT_EQ(f->zImport.zErsteZeile, QStringLiteral("a;b"));
    EXPECT_EQ(Spalte(f, 1), (QStringList {"c", "d"}));

    // A cancelled dialog changes nothing either.
    f->zToolOeffnen->trigger();
    EXPECT_EQ(f->zImport.zAktDatensatz, 1);
    EXPECT_EQ(rec->Meldungen.size(), 1);
}

// A first line that is no text in the chosen encoding: the message, and the
// file loaded all the same; a fitting encoding reads the record anew.
TEST_F(SchuelerImportTest, AnEncodingThatDoesNotFitTheFirstLine)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    f->PopupEncoding->setCurrentIndex(f->PopupEncoding->findText(QStringLiteral("ASCII")));
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << "without a file only the option changes";
    // The encoding offered instead is declined.
    rec->Antworten = {DialogKnopf::Alternativ};
    Laden(f, QStringLiteral("Müller;Jörg\nA;B").toUtf8());
    const QString ungeeignet = QStringLiteral("Die Daten sind für die gewählte Textcodierung ungeeignet: Zeile %1 ist "
                                              "kein Text in der Textcodierung „%2“.");
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Nachricht, ungeeignet.arg(1).arg(QStringLiteral("ASCII")));
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    EXPECT_EQ(f->zImport.zEncoding, TextEncoding::ASCII);
    EXPECT_EQ(f->LabelSchuelerzahl->text(), QStringLiteral("2 Datensätze"));
    EXPECT_EQ(f->zDatenboxInhalt->Zeilenzahl(), 2);
    EXPECT_TRUE(f->zToolImport->isEnabled());

    rec->Meldungen.clear();
    f->PopupEncoding->setCurrentIndex(f->PopupEncoding->findText(QStringLiteral("UTF8")));
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    EXPECT_EQ(Spalte(f, 1), (QStringList {"Müller", "Jörg"}));
    EXPECT_NE(Spalte(f, 0), Spalte(f, 1)) << "the headings keep their first reading";

    f->PopupEncoding->setCurrentIndex(f->PopupEncoding->findText(QStringLiteral("UTF16LE")));
    EXPECT_EQ(rec->Meldungen, QStringList {ungeeignet.arg(1).arg(QStringLiteral("UTF16LE"))});
    EXPECT_EQ(f->zImport.zEncoding, TextEncoding::UTF16LE) << "the encoding stays chosen";
}

TEST_F(SchuelerImportTest, ASeparatorChangeSplitsTheLinesAnew)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Laden(f, "a,b;c\nx,y;z");
    f->zToolVor->trigger();
    EXPECT_EQ(Spalte(f, 1), (QStringList {"x,y", "z"}));
    f->Zeichen->button(1)->click();
    EXPECT_EQ(f->zImport.Trennzeichen, QStringLiteral(","));
    EXPECT_EQ(Spalte(f, 0), (QStringList {"a", "b;c"}));
    EXPECT_EQ(Spalte(f, 1), (QStringList {"x", "y;z"}));
    EXPECT_EQ(f->zImport.zAktDatensatz, 1);
    f->Zeichen->button(2)->click();
    EXPECT_EQ(f->zImport.Trennzeichen, QStringLiteral("\t"));
    EXPECT_EQ(f->Zeichen->checkedId(), 2);
    f->Zeichen->button(3)->click();
    EXPECT_EQ(f->zImport.Trennzeichen, QStringLiteral("|"));
}

TEST_F(SchuelerImportTest, APressOnARowStartsADragOfItsColumn)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Laden(f, "a;b;c;d;e;f");
    SchuelerImport::SetzeZiehstart(&Mitschreiben);
    gezogen = {};
    for (qint64 spalte : {1, 0}) {
        const QRect zelle = f->Datenbox->ZellRechteck(4, spalte);
        if (zelle.isEmpty())
            continue; // the hidden heading column takes no press
        QTest::mousePress(f->Datenbox->viewport(), Qt::LeftButton, {}, zelle.center());
        EXPECT_EQ(gezogen.Roh, QStringLiteral("<4>"));
        EXPECT_EQ(gezogen.Text, QStringLiteral("<4>"));
        // The invisible drag item lies 30 left of the mouse and half a row above it.
        EXPECT_EQ(gezogen.Griff, QPoint(30, 8));
        EXPECT_EQ(gezogen.Bild, QSize(60, 15));
    }
    EXPECT_EQ(gezogen.Anzahl, 1);
    EXPECT_TRUE(f->Datenbox->AusgewaehlteZeilen().isEmpty()) << "the row does not become selected";
    f->CheckHeader->setChecked(true);
    QTest::mousePress(f->Datenbox->viewport(), Qt::LeftButton, {}, f->Datenbox->ZellRechteck(2, 0).center());
    EXPECT_EQ(gezogen.Roh, QStringLiteral("<2>"));

    EXPECT_EQ(SchuelerImport::Ziehrechteck(QPoint(200, 100), 15), QRect(170, 92, 60, 15));
    EXPECT_EQ(SchuelerImport::Ziehrechteck(QPoint(10, 5), 15), QRect(-20, -2, 60, 15));
}

TEST_F(SchuelerImportTest, TheKeyColoursItsFieldsAndGuardsTheImport)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    const QColor rot(255, 0, 0), weiss(255, 255, 255);
    f->RadioKennung->click();
    EXPECT_EQ(Hintergrund(f->EditKennung), rot);
    for (QLineEdit* e : {f->EditName, f->EditVorname, f->EditGeburtsdatum})
        EXPECT_EQ(Hintergrund(e), weiss);

    Laden(f, "Name;Vorname");
    f->zToolImport->trigger();
    EXPECT_EQ(rec->Meldungen, QStringList {QStringLiteral("Die Schlüsselwerte sind nicht vollständig eingetragen.")});
    EXPECT_EQ(f->zSchluessel, 1);

    f->CheckBoxNeueNichtImportieren->setChecked(true);
    f->RadioOhne->click();
    EXPECT_FALSE(f->CheckBoxNeueNichtImportieren->isEnabled());
    EXPECT_FALSE(f->CheckBoxNeueNichtImportieren->isChecked());
    EXPECT_EQ(Hintergrund(f->EditKennung), weiss);
    rec->Meldungen.clear();
    f->zToolImport->trigger();
    ASSERT_TRUE(QTest::qWaitFor([f] { return !f->zImportLaeuft; }));
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << "no key needs no field";
    EXPECT_EQ(f->zSchluessel, 0);

    f->RadioName->click();
    EXPECT_TRUE(f->CheckBoxNeueNichtImportieren->isEnabled());
    EXPECT_FALSE(f->CheckBoxNeueNichtImportieren->isChecked());
    EXPECT_EQ(Hintergrund(f->EditName), rot);
    EXPECT_EQ(Hintergrund(f->EditGeburtsdatum), weiss);

    // A mapped field stays yellow under every key.
    f->zImport.zZuordnung[SchuelerImportZustand::kZielVorname] = 1;
    for (QRadioButton* r : {f->RadioKomplett, f->RadioKennung, f->RadioOhne, f->RadioName}) {
        r->click();
        EXPECT_EQ(Hintergrund(f->EditVorname), QColor(255, 255, 0)) << r->text().toStdString();
    }
}

TEST_F(SchuelerImportTest, TheFilterToggleSwapsThePagesForTheConverters)
{
    auto konverter = std::make_shared<Transfertabelle>();
    konverter->Bezeichnung = QStringLiteral("Noten");
    KUVRADaten::KonverterImport->Anfuegen(konverter);
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    f->ImportPanel->setCurrentIndex(2);
    f->zToolFilter->trigger();
    EXPECT_TRUE(f->zToolFilter->isChecked());
    EXPECT_TRUE(f->GroupBoxFilter->isVisible());
    EXPECT_FALSE(f->ImportPanel->isVisible());
    ASSERT_EQ(f->zKonverterInhalt->Zeilenzahl(), 1);
    EXPECT_EQ(f->zKonverterInhalt->Zelle(0, 0), QStringLiteral("Noten"));
    f->zToolFilter->trigger();
    EXPECT_FALSE(f->GroupBoxFilter->isVisible());
    EXPECT_TRUE(f->ImportPanel->isVisible());
    EXPECT_EQ(f->ImportPanel->currentIndex(), 2) << "on the page it showed before";
    EXPECT_TRUE(rec->Anfragen.isEmpty()) << "nothing changed, nothing asked";
}

namespace
{
// Types into a cell of the converter rows table through its editor and ends
// with the given key (Tab moves on, Return ends the editing).
void Tippen(SchuelerImport* f, qint64 zeile, qint64 spalte, const QString& text, Qt::Key ende)
{
    const QModelIndex zelle = f->ListboxTabelle->model()->index(int(zeile), int(spalte));
    // A Tab before has opened the editor already.
    if (!f->ListboxTabelle->indexWidget(zelle)) {
        ASSERT_TRUE(f->ListboxTabelle->ZelleBearbeiten(zeile, spalte));
    }
    auto* editor = qobject_cast<QLineEdit*>(f->ListboxTabelle->indexWidget(zelle));
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, ende);
    QCoreApplication::processEvents();
}

QStringList Zeile(const SchuelerImport* f, qint64 zeile)
{
    QStringList zellen;
    for (qint64 s = 0; s < f->zTabelleInhalt->Spaltenzahl(); ++s)
        zellen << f->zTabelleInhalt->Text(zeile, s);
    return zellen;
}

QStringList Namen(const SchuelerImport* f)
{
    QStringList namen;
    for (qint64 z = 0; z < f->zKonverterInhalt->Zeilenzahl(); ++z)
        namen << f->zKonverterInhalt->Zelle(z, 0);
    return namen;
}
} // namespace

TEST_F(SchuelerImportTest, TheConverterAreaEditsAWorkingCopy)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    f->zToolFilter->trigger();
    EXPECT_FALSE(f->BevelPlus->isEnabled());
    f->BevelFilterNeu->click();
    f->BevelFilterNeu->click();
    EXPECT_EQ(Namen(f), QStringList({"Neuer Konverter", "Neuer Konverter"}));
    EXPECT_EQ(f->ListBoxKonverter->AusgewaehlteZeile(), 1);
    EXPECT_TRUE(f->BevelPlus->isEnabled());
    EXPECT_FALSE(f->BevelMinus->isEnabled());
    EXPECT_TRUE(f->zToolFilterSpeichern->isEnabled());
    EXPECT_EQ(Zeile(f, 0), QStringList({"Eingabe", "Ergebnis"}));
    EXPECT_EQ(f->ListboxTabelle->width(), 160);

    // A row typed into the entry row, Tab moving the editor; the copy takes it.
    Tippen(f, 1, 0, QStringLiteral("1"), Qt::Key_Tab);
    ASSERT_EQ(f->zTabelleInhalt->Zeilenzahl(), 3) << "a filled entry row gets a new one";
    Tippen(f, 1, 1, QStringLiteral("sehr gut"), Qt::Key_Return);
    EXPECT_EQ(f->zTabelleInhalt->Zeilenzahl(), 3);
    f->BevelFilterKopie->click();
    EXPECT_EQ(Namen(f).last(), QStringLiteral("Neuer Konverter Kopie"));
    EXPECT_EQ(f->ListBoxKonverter->AusgewaehlteZeile(), 2);
    EXPECT_EQ(Zeile(f, 1), QStringList({"1", "sehr gut"}));

    // "+" and "-" around the result column.
    f->BevelPlus->click();
    EXPECT_EQ(Zeile(f, 0), QStringList({"Eingabe", "", "Ergebnis"}));
    EXPECT_EQ(Zeile(f, 1), QStringList({"1", "", "sehr gut"}));
    EXPECT_EQ(f->ListboxTabelle->width(), 240);
    EXPECT_TRUE(f->BevelMinus->isEnabled());
    Tippen(f, 1, 1, QStringLiteral("x"), Qt::Key_Return);
    f->BevelMinus->click();
    EXPECT_EQ(Zeile(f, 1), QStringList({"1", "sehr gut"})) << "the last input column's values go";
    EXPECT_FALSE(f->BevelMinus->isEnabled());

    // Only the rows between the heading and the entry row are dragged; a row
    // dropped above the heading stays below it.
    ListenModell* m = f->zTabelleInhalt;
    EXPECT_FALSE(m->flags(m->index(0, 0)).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_TRUE(m->flags(m->index(1, 0)).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_FALSE(m->flags(m->index(2, 0)).testFlag(Qt::ItemIsDragEnabled));
    std::unique_ptr<QMimeData> zeile1(m->mimeData({m->index(1, 0)}));
    m->dropMimeData(zeile1.get(), Qt::CopyAction, 0, 0, {});
    EXPECT_EQ(Zeile(f, 0), QStringList({"Eingabe", "Ergebnis"}));
    EXPECT_EQ(Zeile(f, 1), QStringList({"1", "sehr gut"}));

    // Stored without a question; deleting with nothing selected removes
    // nothing but offers storing again.
    f->zToolFilterSpeichern->trigger();
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_FALSE(f->zToolFilterSpeichern->isEnabled());
    ASSERT_EQ(KUVRADaten::KonverterImport->MaxTabellen(), 2);
    EXPECT_EQ(KUVRADaten::KonverterImport->ZeigeTabelle(2)->ZeigeReihe(1), QStringLiteral("1*sehr gut"));
    f->ListBoxKonverter->AuswahlAufheben();
    f->BevelFilterLoeschen->click();
    EXPECT_EQ(Namen(f).size(), 3);
    EXPECT_TRUE(f->zToolFilterSpeichern->isEnabled());

    // Releasing "Filter" asks; "Nein" leaves the document's converters.
    f->ListBoxKonverter->ZeileAuswaehlen(0);
    f->BevelFilterLoeschen->click();
    EXPECT_EQ(Namen(f).size(), 2);
    rec->Antworten.push_back(DialogKnopf::Alternativ); // "Nein"
    f->zToolFilter->trigger();
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Filter speichern?"));
    EXPECT_EQ(rec->Anfragen[0].Nachricht, QStringLiteral("Sollen die Änderungen der Filter gespeichert werden?"));
    EXPECT_FALSE(f->zToolFilterSpeichern->isEnabled());
    f->zToolFilter->trigger();
    EXPECT_EQ(Namen(f).size(), 3);

    // The stored converters are read back as written, byte for byte.
    QByteArray bytes;
    {
        Datenstrom schreiben(&bytes);
        ASSERT_TRUE(KUVRADaten::KonverterImport->Speichern(schreiben));
    }
    Datenstrom lesen(bytes);
    const Transfertabellen gelesen(lesen);
    ASSERT_EQ(gelesen.MaxTabellen(), 2);
    EXPECT_EQ(gelesen.ZeigeTabelle(2)->ZeigeReihe(1), QStringLiteral("1*sehr gut"));
    QByteArray wieder;
    {
        Datenstrom schreiben(&wieder);
        ASSERT_TRUE(gelesen.Speichern(schreiben));
    }
    EXPECT_EQ(wieder, bytes);
}

// The document keeps 255 bytes of a converter's name and of each row, its
// cells joined by "*": a cell's editor takes what the row leaves of it, the
// name's editor 255 bytes, each refusing more and saying why; "+" is refused
// while a row has no byte left for another star, and a copy's name gives way
// to its " Kopie". The stored converters read back what was shown.
TEST_F(SchuelerImportTest, ConverterTextsTakeAtMostWhatTheDocumentStores)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    f->zToolFilter->trigger();
    f->BevelFilterNeu->click();
    const struct
    {
        qint64 zeile, spalte, bytes;
        QStringList zellen;
    } faelle[] = {
        {0, 1, 247, {QStringLiteral("Eingabe"), Gefuellt(247)}},
        {1, 0, 254, {Gefuellt(254), QString()}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        ASSERT_TRUE(f->ListboxTabelle->ZelleBearbeiten(fall.zeile, fall.spalte));
        auto* editor = qobject_cast<QLineEdit*>(
            f->ListboxTabelle->indexWidget(f->ListboxTabelle->model()->index(int(fall.zeile), int(fall.spalte))));
        ASSERT_TRUE(editor);
        EXPECT_TRUE(NimmtHoechstens(*editor, fall.bytes));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(Zeile(f, fall.zeile), fall.zellen);
    }
    rec->Meldungen.clear();
    f->BevelPlus->click();
    EXPECT_EQ(rec->Meldungen, QStringList {ImportFilter::KeinPlatzFuerSpalte()});
    EXPECT_EQ(f->zTabelleInhalt->Spaltenzahl(), 2);

    ASSERT_TRUE(f->ListBoxKonverter->ZelleBearbeiten(0, 0));
    auto* name = qobject_cast<QLineEdit*>(f->ListBoxKonverter->indexWidget(f->ListBoxKonverter->model()->index(0, 0)));
    ASSERT_TRUE(name);
    EXPECT_TRUE(NimmtHoechstens(*name, 255));
    QTest::keyClick(name, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Namen(f), QStringList {Gefuellt(255)});
    f->ListBoxKonverter->ZeileAuswaehlen(0);
    f->BevelFilterKopie->click();
    EXPECT_EQ(Namen(f), (QStringList {Gefuellt(255), Gefuellt(255).left(249) + QStringLiteral(" Kopie")}));

    f->zToolFilterSpeichern->trigger();
    QByteArray bytes;
    {
        Datenstrom schreiben(&bytes);
        ASSERT_TRUE(KUVRADaten::KonverterImport->Speichern(schreiben));
    }
    Datenstrom lesen(bytes);
    const Transfertabellen gelesen(lesen);
    ASSERT_TRUE(lesen.Ok());
    ASSERT_EQ(gelesen.MaxTabellen(), 1);
    for (qint64 i = 0; i <= 1; ++i) {
        const TransfertabellePtr t = gelesen.ZeigeTabelle(i);
        EXPECT_EQ(t->Bezeichnung, Namen(f).at(i));
        EXPECT_EQ(t->ZeigeUeberschrift(), QStringLiteral("Eingabe*") + Gefuellt(247));
        ASSERT_EQ(t->ReihenAnzahl, 1);
        EXPECT_EQ(t->ZeigeReihe(1), Gefuellt(254) + u'*');
    }
}

TEST_F(SchuelerImportTest, ClosingWithUnsavedConvertersAsksFirst)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    QPointer<SchuelerImport> offen(f);
    f->zFilterGeaendert = true;
    rec->Antworten.push_back(DialogKnopf::Standard); // "Nein"
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(offen);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Filter speichern?"));
    EXPECT_EQ(rec->Anfragen[0].Nachricht,
              QStringLiteral("Sie haben die Änderungen der Filter nicht gespeichert.\nSoll das Fenster dennoch "
                             "geschlossen werden?"));
    EXPECT_EQ(rec->Anfragen[0].StandardKnopf, QStringLiteral("Nein"));

    // Closing the document asks its own question; "Ja" lets it close. The
    // converters stay marked until the window has closed, which then asks
    // nothing more.
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    EXPECT_TRUE(f->MFensterGesichert());
    EXPECT_TRUE(f->zFilterGeaendert);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(offen);
    EXPECT_EQ(rec->Anfragen.size(), 2);
}

// Escape on "Filter speichern?" (the real message box) as "Filter" is
// released: the converters stay shown with the working copy and its mark,
// and the document's converters are untouched.
TEST_F(SchuelerImportTest, EscapeWhenReleasingFilterKeepsTheConverters)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    f->zToolFilter->trigger();
    f->BevelFilterNeu->click();
    const qint64 konverter = KUVRADaten::KonverterImport->MaxTabellen();
    {
        Meldungsfenster meldungen;
        meldungen.TasteSpaeter(QStringLiteral("Sollen die Änderungen der Filter gespeichert werden?"), Qt::Key_Escape);
        f->zToolFilter->trigger();
        ASSERT_EQ(meldungen.Texte,
                  QStringList {QStringLiteral("Sollen die Änderungen der Filter gespeichert werden?")});
        EXPECT_EQ(meldungen.Knoepfe.at(0).size(), 3);
        EXPECT_TRUE(meldungen.Knoepfe.at(0).contains(QStringLiteral("Abbrechen")));
    }
    EXPECT_TRUE(f->zToolFilter->isChecked());
    EXPECT_TRUE(f->GroupBoxFilter->isVisible());
    EXPECT_FALSE(f->ImportPanel->isVisible());
    EXPECT_TRUE(f->zFilterGeaendert);
    EXPECT_TRUE(f->zToolFilterSpeichern->isEnabled());
    EXPECT_EQ(Namen(f), QStringList {QStringLiteral("Neuer Konverter")});
    EXPECT_EQ(KUVRADaten::KonverterImport->MaxTabellen(), konverter);
}

// Escape on the window's question before the document closes stops the
// closing; "Ja" (close anyway) drops the converters only when the document
// really closes: a quit stopped at "Datei sichern?" leaves them marked, and
// a closing that goes through closes the window without asking again.
TEST_F(SchuelerImportTest, TheDocumentsClosingDropsTheConvertersOnlyOnceItHappens)
{
    KUVRADaten::aktuelleDatei = std::make_shared<Schliessdatei>();
    QPointer<SchuelerImport> f = Oeffnen();
    ASSERT_TRUE(f);
    f->zToolFilter->trigger();
    f->BevelFilterNeu->click();
    KUVRADaten::DateiGeaendert();
    const auto behalten = [&f] {
        EXPECT_TRUE(f->zFilterGeaendert);
        EXPECT_TRUE(f->zToolFilterSpeichern->isEnabled());
        EXPECT_EQ(Namen(f), QStringList {QStringLiteral("Neuer Konverter")});
    };
    AbgebrochenesBeendenBehaeltDieArbeit(QStringLiteral("Sie haben die Änderungen der Filter nicht gesichert.\nSoll "
                                                        "die Datei dennoch geschlossen werden?"),
                                         QStringLiteral("Ja"), behalten);

    // Another file opened: "Ja", "Nein" at "Datei sichern?", and the window
    // closes without its own question.
    DialogRecorderGuard danach;
    danach->Antworten = {DialogKnopf::Alternativ, DialogKnopf::Alternativ};
    EXPECT_TRUE(KUVRADaten::DateiGeschlossen());
    Nachrichtenzentrum::AlleFensterSchliessen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    ASSERT_EQ(danach->Anfragen.size(), 2);
    EXPECT_EQ(danach->Anfragen.at(0).Titel, QStringLiteral("Filter speichern?"));
    EXPECT_EQ(danach->Anfragen.at(1).Titel, QStringLiteral("Datei sichern?"));
}

TEST_F(SchuelerImportTest, HelpOpensTheImportTopic)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    QList<QUrl> geoeffnet;
    Hilfsmittel::SetzeAdressOeffner([&geoeffnet](const QUrl& url) {
        geoeffnet.append(url);
        return true;
    });
    ASSERT_TRUE(Hilfsmittel::SetzeHilfeBasisadresse(QStringLiteral("https://hilfe.example/kuvra/")));
    f->ToolbarWerkzeuge->ToolItemHilfe->trigger();
    Hilfsmittel::SetzeAdressOeffner({});
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet[0].toString(), QStringLiteral("https://hilfe.example/kuvra/import-csv.html"));
}

// A drag of the data box's kind (or of another) let go over a control.
void Fallenlassen(QWidget* ziel, const QString& nutzlast, const QPoint& punkt = QPoint(5, 5),
             const QString& typ = SchuelerImport::Ziehtyp())
{
    QMimeData daten;
    daten.setData(typ, nutzlast.toUtf8());
    daten.setText(nutzlast);
    QDragEnterEvent hinein(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &hinein);
    QDropEvent ablage(QPointF(punkt), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ablage);
}

TEST_F(SchuelerImportTest, ColumnsDroppedOnTheBasicDataTargets)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Laden(f, QStringLiteral("Name;Vorname;Geburt;Ort;Geschlecht\nMeier;Anna;1.2.2008;Münster;w\n"
                            "Özdemir;Aylin;3.4.2007;Köln;m")
                 .toUtf8());
    f->zToolVor->trigger();
    Fallenlassen(f->EditName, QStringLiteral("<0>"));
    EXPECT_EQ(f->EditName->text(), QStringLiteral("Meier"));
    EXPECT_EQ(f->zImport.zZuordnung[SchuelerImportZustand::kZielName], 0);
    EXPECT_EQ(Hintergrund(f->EditName), QColor(255, 255, 0));
    Fallenlassen(f->EditGeburtsdatum, QStringLiteral("<2>"));
    EXPECT_EQ(f->EditGeburtsdatum->text(), QStringLiteral("01.02.2008"));
    Fallenlassen(f->EditOrt, QStringLiteral("<9>"));
    EXPECT_EQ(f->zImport.zZuordnung[SchuelerImportZustand::kZielOrt], -1) << "no such row";
    Fallenlassen(f->EditOrt, QStringLiteral("<3>"), {}, QStringLiteral("text/plain"));
    EXPECT_EQ(f->zImport.zZuordnung[SchuelerImportZustand::kZielOrt], -1) << "another drag type";
    EXPECT_TRUE(f->EditOrt->text().isEmpty());
    Fallenlassen(f->EditOrt, QStringLiteral("<3>"));
    Fallenlassen(f->butGeschlecht, QStringLiteral("<4>"));
    EXPECT_EQ(f->butGeschlecht->text(), QStringLiteral("weiblich"));
    EXPECT_FALSE(f->butGeschlecht->icon().isNull());
    Fallenlassen(f->Rectangle1, QStringLiteral("ohne"));
    EXPECT_EQ(f->Rectangle1->palette().color(QPalette::Window), QColor(239, 239, 239));

    // The next record shows its values in the mapped targets; the family
    // name takes the focus.
    QTest::keyClicks(f->EditStrasse, QStringLiteral("Weg 10"));
    f->zToolVor->trigger();
    EXPECT_EQ(f->EditName->text(), QStringLiteral("Özdemir"));
    EXPECT_EQ(f->EditGeburtsdatum->text(), QStringLiteral("3.4.2007")) << "shown as the file writes it";
    EXPECT_EQ(f->EditOrt->text(), QStringLiteral("Köln"));
    EXPECT_EQ(f->butGeschlecht->text(), QStringLiteral("männlich"));
    EXPECT_EQ(f->EditStrasse->text(), QStringLiteral("Weg 10"));
    EXPECT_EQ(f->zImport.ZielText(SchuelerImportZustand::kZielStrasse), QStringLiteral("Weg 10"));
    EXPECT_EQ(QApplication::focusWidget(), f->EditName);

    // Typing into a mapped key field removes its mapping before the key.
    QTest::keyClick(f->EditName, Qt::Key_X);
    EXPECT_EQ(f->EditName->text(), QStringLiteral("x"));
    EXPECT_EQ(f->zImport.zZuordnung[SchuelerImportZustand::kZielName], -1);
    EXPECT_EQ(Hintergrund(f->EditName), QColor(255, 0, 0));
    QTest::keyClick(f->EditOrt, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(f->zImport.zZuordnung[SchuelerImportZustand::kZielOrt], 3) << "copying keeps the mapping";
    QTest::keyClick(f->EditOrt, Qt::Key_Less);
    EXPECT_EQ(f->EditOrt->text(), QStringLiteral("Köln"));
    EXPECT_EQ(f->zImport.zZuordnung[SchuelerImportZustand::kZielOrt], 3);
    QTest::keyClick(f->EditOrt, Qt::Key_Y);
    EXPECT_EQ(f->EditOrt->text(), QStringLiteral("y"));
    EXPECT_EQ(Hintergrund(f->EditOrt), QColor(255, 255, 255));

    // The gender menu checks the gender shown.
    f->butGeschlecht->menu()->aboutToShow();
    QStringList angekreuzt;
    for (QAction* a : f->butGeschlecht->menu()->actions())
        if (a->isChecked())
            angekreuzt << a->text();
    EXPECT_EQ(angekreuzt, QStringList {QStringLiteral("männlich")});
    EXPECT_EQ(f->butGeschlecht->menu()->actions().size(), 4);
}

TEST_F(SchuelerImportTest, LanguageButtonsAndTextModules)
{
    auto texte = std::make_shared<Textdaten>();
    texte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Bemerkung"), QString()));
    texte->Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("AG"), QString()));
    KUVRADaten::Basistexte = texte;
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Laden(f, "Fach;von;AG\nE;5;Schach");
    f->zToolVor->trigger();
    QPushButton* von = f->Sprachknopf(SchuelerImportZustand::SatzVon, 2);
    Fallenlassen(von, QStringLiteral("<1>"));
    EXPECT_EQ(von->text(), QStringLiteral("Klasse 5"));
    EXPECT_EQ(f->zImport.zZuordnung[18], 1);
    EXPECT_FALSE(von->icon().isNull());
    ASSERT_TRUE(von->menu());
    EXPECT_EQ(von->menu()->actions().size(), 10);
    // An Option-press removes the mapping and opens no menu.
    QTest::mousePress(von, Qt::LeftButton, Qt::AltModifier, von->rect().center());
    EXPECT_EQ(von->text(), QStringLiteral("von"));
    EXPECT_EQ(f->zImport.zZuordnung[18], -1);
    EXPECT_TRUE(von->icon().isNull());
    EXPECT_FALSE(von->menu()->isVisible());

    ASSERT_EQ(f->zBausteinInhalt->Zeilenzahl(), 2);
    EXPECT_EQ(f->zBausteinInhalt->Zelle(1, 0), QStringLiteral("AG"));
    Fallenlassen(f->ListBoxBausteine->viewport(), QStringLiteral("<2>"),
            f->ListBoxBausteine->ZellRechteck(1, 0).center());
    EXPECT_EQ(f->zBausteinInhalt->Zelle(1, 1), QStringLiteral("Schach"));
    EXPECT_EQ(f->zImport.zBausteine[1].Spalte, 2);
    Fallenlassen(f->ListBoxBausteine->viewport(), QStringLiteral("<2>"), QPoint(5, 300));
    EXPECT_EQ(f->zImport.zBausteine[0].Spalte, -1) << "below the last row nothing happens";

    // A renamed module keeps its row's mapping.
    texte->ZeigeBaustein(1)->Bezeichnung = QStringLiteral("Arbeitsgemeinschaft");
    f->MBasisTexteGeaendert();
    EXPECT_EQ(f->zBausteinInhalt->Zelle(1, 0), QStringLiteral("Arbeitsgemeinschaft"));
    EXPECT_EQ(f->zBausteinInhalt->Zelle(1, 1), QStringLiteral("Schach"));

    QTest::mousePress(f->ListBoxBausteine->viewport(), Qt::LeftButton, Qt::AltModifier,
                      f->ListBoxBausteine->ZellRechteck(1, 1).center());
    EXPECT_EQ(f->zImport.zBausteine[1].Spalte, -1);
    EXPECT_EQ(f->zBausteinInhalt->Zelle(1, 1), QString());
    Fallenlassen(f->ListBoxBausteine->viewport(), QStringLiteral("<2>"),
            f->ListBoxBausteine->ZellRechteck(1, 0).center());

    // Another file clears the text modules' mappings; the language mapping
    // stays in force, and its mark with it.
    Fallenlassen(von, QStringLiteral("<1>"));
    Laden(f, "Fach;von;AG\nL;6;Chor");
    EXPECT_EQ(f->zImport.zBausteine[1].Spalte, -1);
    EXPECT_FALSE(von->icon().isNull());
    EXPECT_EQ(f->zImport.zZuordnung[18], 1) << "the language mapping stays";
}

TEST_F(SchuelerImportTest, ThePerformanceDataGrid)
{
    auto konverter = std::make_shared<Transfertabelle>();
    konverter->Bezeichnung = QStringLiteral("Kursart");
    konverter->zDaten = {QStringLiteral("Art*Ergebnis")};
    konverter->ZeileAnhaengen(QStringLiteral("LK*L"));
    KUVRADaten::KonverterImport->Anfuegen(konverter);
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Listenfeld* raster = f->ListboxLeistungsdaten;
    EXPECT_EQ(f->zLeistungInhalt->Zeilenzahl(), 15);
    EXPECT_EQ(f->zLeistungInhalt->Spaltenzahl(), 9);
    EXPECT_EQ(f->zLeistungInhalt->SpalteBeschreibung(8).Ueberschrift, QStringLiteral("Hinweis"));
    Laden(f, "HJ;Fach;Art\nEF.1;D;LK");
    f->zToolVor->trigger();
    f->ImportPanel->setCurrentIndex(2);
    Fallenlassen(raster->viewport(), QStringLiteral("<1>"), raster->ZellRechteck(9, 1).center());
    EXPECT_EQ(f->zImport.zLeistungsdaten.zReiheMax, 9);
    EXPECT_EQ(f->zLeistungInhalt->Zelle(9, 1), QStringLiteral("D"));

    // A converter on "Kursart" brings its input column, which a drop maps.
    f->zImport.zLeistungsdaten.FilterWaehlen(QStringLiteral("Kursart"), 4);
    f->ZieleAnzeigen();
    ASSERT_EQ(f->zLeistungInhalt->Spaltenzahl(), 10);
    EXPECT_EQ(f->zLeistungInhalt->Zelle(0, 4), QStringLiteral("Kursart"));
    Fallenlassen(raster->viewport(), QStringLiteral("<2>"), raster->ZellRechteck(0, 5).center());
    EXPECT_EQ(f->zLeistungInhalt->Zelle(0, 4), QStringLiteral("L"));
    QTest::mouseDClick(raster->viewport(), Qt::LeftButton, {}, raster->ZellRechteck(3, 4).center());
    EXPECT_EQ(f->zImport.zLeistungsdaten.Art(4), QStringLiteral("filter"));
    EXPECT_EQ(raster->columnWidth(5), 0) << "the input column is hidden";

    // An Option-press removes a cell's mapping.
    QTest::mousePress(raster->viewport(), Qt::LeftButton, Qt::AltModifier, raster->ZellRechteck(9, 1).center());
    EXPECT_EQ(f->zLeistungInhalt->Zelle(9, 1), QString());
    EXPECT_EQ(f->zImport.zLeistungsdaten.zReiheMax, 9);
}

TEST_F(SchuelerImportTest, TheRegulationVersionAndHalfYearsFollowTheRuleFile)
{
    const auto regeldatei = [](qint64 erste) {
        auto datei = NotenFixtur::Standard();
        for (size_t h = 0; h < datei->zHalbjahre.size(); ++h) {
            datei->zHalbjahre[h]->Kuerzel = QStringLiteral("H%1").arg(h);
            datei->zHalbjahre[h]->erlaubteFaecher = std::make_shared<Menge>();
        }
        for (qint64 v : {erste, erste + 1}) {
            auto apo = std::make_shared<APOGost>();
            apo->APOName = QStringLiteral("APO %1").arg(v);
            apo->APOVersion = v;
            apo->APOFremdsprachenFort = std::make_shared<Menge>();
            datei->APO.push_back(apo);
        }
        return datei;
    };
    KUVRADaten::APODaten = regeldatei(10);
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->popAktuelleAPO->count(), 2);
    EXPECT_EQ(f->popAktuelleAPO->currentText(), QStringLiteral("APO 10"));
    f->popAktuelleAPO->setCurrentIndex(1);
    EXPECT_EQ(f->zImport.zAktuelleAPOVersion, 11);
    KUVRADaten::APODaten = regeldatei(20);
    f->MAPODateiGeaendert();
    EXPECT_EQ(f->popAktuelleAPO->currentIndex(), 0);
    EXPECT_EQ(f->popAktuelleAPO->currentText(), QStringLiteral("APO 20"));
    EXPECT_EQ(f->zImport.zAktuelleAPOVersion, 20);

    // A typed half-year is tested when the field is left, and again when the
    // abbreviations change.
    f->ImportPanel->setCurrentIndex(0);
    f->EditEintrittHalbjahr->setFocus();
    QTest::keyClicks(f->EditEintrittHalbjahr, QStringLiteral("h3"));
    f->EditName->setFocus();
    EXPECT_EQ(f->EditEintrittHalbjahr->text(), QStringLiteral("h3"));
    KUVRADaten::APODaten->zHalbjahre[3]->Kuerzel = QStringLiteral("Q1.1");
    f->MNeueHalbjahrBezeichnung();
    EXPECT_EQ(f->EditEintrittHalbjahr->text(), QString());
    KUVRADaten::APODaten.reset();
}

// For a look by hand under a real X server:
// KUVRA_FENSTER_ANSICHT=/tmp/import QT_QPA_PLATFORM=xcb build/tests/test_ui_exchange --gtest_filter='*Ansicht*'
// keeps a picture of the screen with the window on each of its pages and in
// the converter area.
TEST_F(SchuelerImportTest, Ansicht)
{
    const QString ziel = qEnvironmentVariable("KUVRA_FENSTER_ANSICHT");
    if (ziel.isEmpty())
        GTEST_SKIP() << "KUVRA_FENSTER_ANSICHT is not set";
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    f->move(20, 20);
    Laden(f, QStringLiteral("Name;Vornamen;Geburtsdatum;SchildKennung;Ort\nMeier;Anna Lena;01.02.2008;4711;Münster\n"
                            "Özdemir;Aylin;03.04.2007;4712;Köln")
                 .toUtf8());
    f->CheckHeader->setChecked(true);
    for (const auto& [feld, spalte] : std::initializer_list<std::pair<QWidget*, int>> {
             {f->EditName, 0}, {f->EditVorname, 1}, {f->EditGeburtsdatum, 2}, {f->EditKennung, 3}, {f->EditOrt, 4}})
        Fallenlassen(feld, QStringLiteral("<%1>").arg(spalte));
    Fallenlassen(f->Sprachknopf(SchuelerImportZustand::SatzVon, 1), QStringLiteral("<3>"));
    Fallenlassen(f->ListboxLeistungsdaten->viewport(), QStringLiteral("<4>"),
                 f->ListboxLeistungsdaten->ZellRechteck(2, 1).center());
    const auto bild = [&](const QString& name) {
        QTest::qWait(300);
        EXPECT_TRUE(f->screen()->grabWindow(0).save(ziel + QLatin1Char('-') + name + QStringLiteral(".png")));
    };
    for (int seite = 0; seite < f->ImportPanel->count(); ++seite) {
        f->ImportPanel->setCurrentIndex(seite);
        bild(QStringLiteral("seite%1").arg(seite + 1));
    }
    f->RadioKennung->click();
    f->zToolFilter->trigger();
    f->BevelFilterNeu->click();
    f->BevelPlus->click();
    for (const auto& [zeile, spalte, text] : std::initializer_list<std::tuple<int, int, const char*>> {
             {0, 1, "Stufe"}, {1, 0, "LK"}, {1, 1, "Q1"}, {1, 2, "L"}, {2, 0, "???"}, {2, 2, "G"}})
        Tippen(f, zeile, spalte, QString::fromUtf8(text), Qt::Key_Return);
    bild(QStringLiteral("filter"));
}

namespace
{
// Waits for the window's run to end.
bool LaufEnde(SchuelerImport* f)
{
    return QTest::qWaitFor([f] { return f->zLauf && f->zLauf->Beendet(); }, 60000);
}

// A loaded rule file with one regulation version, as every document has.
void Regeln()
{
    auto datei = NotenFixtur::Standard();
    auto apo = std::make_shared<APOGost>();
    apo->APOName = QStringLiteral("APO");
    apo->APOVersion = 27;
    apo->APOFremdsprachenFort = std::make_shared<Menge>();
    datei->APO.push_back(apo);
    KUVRADaten::APODaten = datei;
}

// The same with German offered in the half-years 1 to 6 (EF.1 to Q2.2).
void RegelnMitDeutsch()
{
    Regeln();
    APODatei& datei = *KUVRADaten::APODaten;
    datei.FachAnfuegen(std::make_shared<Fach>(QStringLiteral("Deutsch"), QStringLiteral("D"), 5, 3));
    const QStringList kuerzel {"SI", "EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2", "Abi"};
    for (size_t h = 0; h < datei.zHalbjahre.size(); ++h) {
        datei.zHalbjahre[h]->Kuerzel = kuerzel.value(qsizetype(h));
        datei.zHalbjahre[h]->erlaubteFaecher = std::make_shared<Menge>(h == 0 || h == 7 ? "" : "D");
    }
    datei.APO.front()->APOFaecher = std::make_shared<Menge>(QStringLiteral("D"));
}

std::shared_ptr<Schueler> Vorhanden(const QString& name, const QString& vornamen, const QString& kennung,
                                    qint64 geschlecht)
{
    auto s = std::make_shared<Schueler>();
    s->Basis->Name = name;
    s->Basis->Vornamen = vornamen;
    s->Basis->Geschlecht = geschlecht;
    s->SchildKennung = kennung;
    KUVRADaten::alleSchueler->Ersetzen(0, s);
    return s;
}
} // namespace

TEST_F(SchuelerImportTest, TheImportRunEntersEveryRecordAndCountsIt)
{
    Regeln();
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    QByteArray inhalt("Name;Vornamen;Geburtsdatum");
    for (int i = 1; i <= 200; ++i)
        inhalt += QStringLiteral("\nSchüler%1;Vorname;01.02.2008").arg(i, 3, 10, QLatin1Char('0')).toUtf8();
    Laden(f, inhalt);
    f->zToolVor->trigger();
    Fallenlassen(f->EditName, QStringLiteral("<0>"));
    Fallenlassen(f->EditVorname, QStringLiteral("<1>"));
    Fallenlassen(f->EditGeburtsdatum, QStringLiteral("<2>"));
    f->CheckErsterDatensatz->setChecked(true);

    QList<int> werte;
    QObject::connect(f->ProgressBalken, &QProgressBar::valueChanged, [&](int wert) { werte << wert; });
    f->zToolImport->trigger();
    ASSERT_TRUE(f->zLauf);
    QStringList texte;
    QObject::connect(f->zLauf.get(), &SchuelerImportLauf::Gezaehlt, [&] { texte << f->LabelSchuelerzahl->text(); });
    EXPECT_TRUE(f->ProgressBalken->isVisible());
    EXPECT_EQ(f->ProgressBalken->maximum(), 200);
    EXPECT_EQ(f->ProgressBalken->value(), 1);
    // While it runs, nothing may change the lines or the key under it.
    EXPECT_FALSE(f->zToolImport->isEnabled());
    EXPECT_FALSE(f->zToolOeffnen->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*> {f->GroupBoxTrenner, f->PopupEncoding, f->GroupBoxSchluessel,
                                                       f->CheckErsterDatensatz, f->CheckBoxNeueNichtImportieren})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    ASSERT_TRUE(LaufEnde(f));
    ASSERT_EQ(texte.size(), 200);
    EXPECT_EQ(texte.first(), QStringLiteral("1 von 200 Datensätzen importiert"));
    EXPECT_EQ(texte.last(), QStringLiteral("200 von 200 Datensätzen importiert"));
    EXPECT_EQ(f->LabelSchuelerzahl->text(), QStringLiteral("200 von 200 Datensätzen importiert"));
    ASSERT_FALSE(werte.isEmpty());
    EXPECT_EQ(werte.last(), 200);
    EXPECT_FALSE(f->ProgressBalken->isVisible());
    EXPECT_TRUE(f->zToolImport->isEnabled());
    EXPECT_TRUE(f->zToolOeffnen->isEnabled());
    EXPECT_TRUE(f->GroupBoxSchluessel->isEnabled());
    EXPECT_TRUE(f->CheckBoxNeueNichtImportieren->isEnabled());
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 200);
    EXPECT_EQ(f->zLauf->ImportMenge().Anzahl(), 200);
    // The last line is the current record.
    EXPECT_EQ(f->zImport.zAktDatensatz, 200);
    EXPECT_EQ(f->EditName->text(), QStringLiteral("Schüler200"));
    EXPECT_FALSE(f->zToolVor->isEnabled());
    EXPECT_TRUE(f->zToolZurueck->isEnabled());

    // A second run finds the students of the first by their key.
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 200);
    EXPECT_EQ(f->zLauf->ImportMenge().Anzahl(), 200);
    EXPECT_EQ(rec->Meldungen, QStringList());
}

TEST_F(SchuelerImportTest, IdentifierConflictsAreAskedWithTheDialog)
{
    Regeln();
    Vorhanden(QStringLiteral("Meier"), QStringLiteral("Anna"), QStringLiteral("K1"), 0);
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Laden(f, "Name;Vornamen;Geburtsdatum;Kennung;Geschlecht\nNeu;Nina;01.01.2008;K1;w\nNeu;Nora;02.01.2008;k1;w");
    f->zToolVor->trigger();
    for (const auto& [feld, spalte] : std::initializer_list<std::pair<QWidget*, int>> {
             {f->EditName, 0}, {f->EditVorname, 1}, {f->EditGeburtsdatum, 2}, {f->EditKennung, 3},
             {f->butGeschlecht, 4}})
        Fallenlassen(feld, QStringLiteral("<%1>").arg(spalte));
    f->CheckErsterDatensatz->setChecked(true);

    // Option 2 with "nicht mehr fragen": the second record is dropped unasked.
    QStringList gefragt;
    ProblemKennungSchuelerImport::SetzeFrage([&](ProblemKennungSchuelerImport& dialog) {
        gefragt << dialog.RadioLoesung(2)->text();
        // The record in hand is on the pages while the question is open.
        EXPECT_EQ(f->EditVorname->text(), QStringLiteral("Nina"));
        EXPECT_TRUE(f->ProgressBalken->isVisible());
        dialog.RadioLoesung(2)->click();
        dialog.CheckBoxFragen->click();
        dialog.OkButton->click();
    });
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    EXPECT_EQ(gefragt, QStringList {QStringLiteral("Die neue Schülerin wird nicht importiert.")});
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 1);

    // A new run asks again; "Ok" untouched imports without identifier and
    // does not keep the answer.
    gefragt.clear();
    ProblemKennungSchuelerImport::SetzeFrage([&](ProblemKennungSchuelerImport& dialog) {
        gefragt << dialog.LabelName->text();
        dialog.OkButton->click();
    });
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    EXPECT_EQ(gefragt.size(), 2);
    ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
    for (qint64 i = 1; i <= 3; ++i) {
        const std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->Zeigen(i);
        EXPECT_EQ(s->SchildKennung, s->Basis->Name == QLatin1String("Meier") ? QStringLiteral("K1") : QString());
    }
}

TEST_F(SchuelerImportTest, ClosingTheWindowStopsItsRun)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Laden(f, "A;a\nB;b\nC;c");
    f->RadioOhne->click();
    f->zToolImport->trigger();
    ASSERT_TRUE(f->zLauf && f->zLauf->Laeuft());
    QPointer<SchuelerImport> fenster(f);
    f->AblageSchliessen();
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 0) << "no record after the window closed";
}

TEST_F(SchuelerImportTest, ARunWithNothingToEnterEndsAtOnce)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Laden(f, "Name;Vornamen");
    f->RadioOhne->click();
    f->CheckErsterDatensatz->setChecked(true);
    f->zToolImport->trigger();
    EXPECT_FALSE(f->ProgressBalken->isVisible());
    EXPECT_TRUE(f->zToolImport->isEnabled());
    EXPECT_TRUE(f->zToolOeffnen->isEnabled());
    EXPECT_FALSE(f->zLauf->Laeuft());
    EXPECT_EQ(f->LabelSchuelerzahl->text(), QStringLiteral("0 Datensätze"));
    QTest::qWait(20);
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 0);
}

// For a look by hand under a real X server:
// KUVRA_FENSTER_ANSICHT=/tmp/import QT_QPA_PLATFORM=xcb build/tests/test_ui_exchange --gtest_filter='*AnsichtLauf*'
// keeps a picture of the screen while the run asks about an identifier.
TEST_F(SchuelerImportTest, AnsichtLauf)
{
    const QString ziel = qEnvironmentVariable("KUVRA_FENSTER_ANSICHT");
    if (ziel.isEmpty())
        GTEST_SKIP() << "KUVRA_FENSTER_ANSICHT is not set";
    Regeln();
    Vorhanden(QStringLiteral("Meier"), QStringLiteral("Anna"), QStringLiteral("K1"), 0);
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    f->move(20, 20);
    QByteArray inhalt("Name;Vornamen;Geburtsdatum;Kennung;Geschlecht\nNeu;Nina;01.01.2008;K1;w");
    for (int i = 1; i <= 20; ++i)
        inhalt += QStringLiteral("\nSchüler%1;Vorname;01.02.2008;;m").arg(i).toUtf8();
    // A key that cannot be read and a gender that is none: the count names
    // the record not imported, the warning both.
    inhalt +=
        QStringLiteral("\nKrüger;Kai;31.02.2009;;m\nLang;Lea;2009-11-23;;x\nMaier;Mia;01.01.2009;;Mädchen").toUtf8();
    Laden(f, inhalt);
    f->zToolVor->trigger();
    for (const auto& [feld, spalte] : std::initializer_list<std::pair<QWidget*, int>> {
             {f->EditName, 0}, {f->EditVorname, 1}, {f->EditGeburtsdatum, 2}, {f->EditKennung, 3},
             {f->butGeschlecht, 4}})
        Fallenlassen(feld, QStringLiteral("<%1>").arg(spalte));
    f->CheckErsterDatensatz->setChecked(true);
    ProblemKennungSchuelerImport::SetzeFrage([&](ProblemKennungSchuelerImport& dialog) {
        dialog.move(300, 200);
        dialog.show();
        QTest::qWait(400);
        EXPECT_TRUE(f->screen()->grabWindow(0).save(ziel + QStringLiteral("-konflikt.png")));
        dialog.OkButton->click();
    });
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    QTest::qWait(300);
    EXPECT_TRUE(f->screen()->grabWindow(0).save(ziel + QStringLiteral("-ende.png")));
    // The warning after the run as the program shows it.
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    QTimer::singleShot(600, f, [f, ziel] {
        EXPECT_TRUE(f->screen()->grabWindow(0).save(ziel + QStringLiteral("-warnung.png")));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QDialog*>(w); box && box->isVisible())
                box->accept();
    });
    QtDialoge().WarnungMitZusatz(rec->ZusatzWarnungen[0].Warnung, rec->ZusatzWarnungen[0].Zusatz);
}

// A file whose first line is plain ASCII and whose later lines are in
// Windows-1252: every line is tested when it is opened; the first that is no
// UTF-8 is named, Windows-1252 is offered and, taken, reads the file.
TEST_F(SchuelerImportTest, EveryLineIsTestedForTheEncodingWhenAFileIsOpened)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    const QByteArray inhalt = TextKodierung::KonvertiereEncoding(
        QStringLiteral("Name;Ort\nMeier;Bonn\nHoffmann-Weiß-Öztürk;Bünde"), TextEncoding::WindowsANSI);
    // "Nein": the file stays in UTF-8, and says so.
    rec->Antworten = {DialogKnopf::Alternativ};
    Laden(f, inhalt);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Nachricht,
              QStringLiteral("Die Daten sind für die gewählte Textcodierung ungeeignet: Zeile 3 ist kein Text in der "
                             "Textcodierung „UTF8“."));
    EXPECT_EQ(rec->Anfragen[0].Erklaerung,
              QStringLiteral("In der Textcodierung „WindowsANSI“ sind alle Zeilen Text. Soll sie gewählt werden?"));
    EXPECT_EQ(f->PopupEncoding->currentText(), QStringLiteral("UTF8"));
    // "Ja": the chooser takes Windows-1252, and every record reads right.
    rec->Anfragen.clear();
    Laden(f, inhalt);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(f->PopupEncoding->currentText(), QStringLiteral("WindowsANSI"));
    EXPECT_EQ(f->zImport.zEncoding, TextEncoding::WindowsANSI);
    f->zToolVor->trigger();
    f->zToolVor->trigger();
    EXPECT_EQ(Spalte(f, 1), (QStringList {"Hoffmann-Weiß-Öztürk", "Bünde"}));
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join(QLatin1Char('|')).toStdString();

    // A later change of the encoding names the first line that does not fit.
    f->PopupEncoding->setCurrentIndex(f->PopupEncoding->findText(QStringLiteral("ASCII")));
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Die Daten sind für die gewählte Textcodierung ungeeignet: "
                                          "Zeile 3 ist kein Text in der Textcodierung „ASCII“.")});
}

// The window keeps the previous file's encoding: a UTF-8 file opened under
// Windows-1252 is asked about before it goes in garbled, and a binary file is
// no text and is not taken.
TEST_F(SchuelerImportTest, AUtf8FileUnderAnotherEncodingIsAskedAboutAndABinaryFileIsRefused)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    // "Ja" to Windows-1252 for the first file: the chooser keeps it.
    Laden(f, TextKodierung::KonvertiereEncoding(QStringLiteral("Name;Ort\nWeiß;Bünde"), TextEncoding::WindowsANSI));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    ASSERT_EQ(f->PopupEncoding->currentText(), QStringLiteral("WindowsANSI"));

    const QByteArray utf8 = QStringLiteral("Name;Ort\nMeier;Bonn\nKrüger;Lüdenscheid").toUtf8();
    const QString frage = QStringLiteral("Die Daten sind in der Textcodierung „UTF8“ geschrieben: in der Textcodierung "
                                         "„WindowsANSI“ würden ihre Umlaute und anderen Zeichen außerhalb von ASCII "
                                         "verfälscht (zuerst in Zeile 3).");
    // "Nein": read as Windows-1252, on the user's word.
    rec->Anfragen.clear();
    rec->Antworten = {DialogKnopf::Alternativ};
    Laden(f, utf8);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Nachricht, frage);
    EXPECT_EQ(rec->Anfragen[0].Erklaerung, QStringLiteral("Soll die Textcodierung „UTF8“ gewählt werden?"));
    EXPECT_EQ(f->PopupEncoding->currentText(), QStringLiteral("WindowsANSI"));
    // "Ja": UTF-8, and the umlauts read right.
    rec->Anfragen.clear();
    Laden(f, utf8);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(f->PopupEncoding->currentText(), QStringLiteral("UTF8"));
    EXPECT_EQ(f->zImport.zEncoding, TextEncoding::UTF8);
    f->zToolVor->trigger();
    f->zToolVor->trigger();
    EXPECT_EQ(Spalte(f, 1), (QStringList {"Krüger", "Lüdenscheid"}));
    // Choosing Windows-1252 for it by hand is asked about as well; "Ja" takes UTF-8 back.
    rec->Anfragen.clear();
    f->PopupEncoding->setCurrentIndex(f->PopupEncoding->findText(QStringLiteral("WindowsANSI")));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Nachricht, frage);
    EXPECT_EQ(f->PopupEncoding->currentText(), QStringLiteral("UTF8"));
    EXPECT_EQ(f->zImport.zEncoding, TextEncoding::UTF8);
    EXPECT_EQ(Spalte(f, 1), (QStringList {"Krüger", "Lüdenscheid"}));
    EXPECT_TRUE(rec->Meldungen.isEmpty());

    // A PDF in either encoding: told, not taken; the previous file stays.
    rec->Anfragen.clear();
    const QByteArray pdf = QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\nstream\n") +
        QByteArray("x\x9C\x03\x00\x01\x1B\x7F\xE9\x10\x05", 10) + QByteArray("\nendstream\n");
    for (const char* kodierung : {"UTF8", "WindowsANSI"}) {
        // "Nein" keeps Windows-1252 chosen for the UTF-8 file.
        rec->Antworten = {DialogKnopf::Alternativ};
        f->PopupEncoding->setCurrentIndex(f->PopupEncoding->findText(QString::fromUtf8(kodierung)));
        ASSERT_EQ(f->PopupEncoding->currentText(), QString::fromUtf8(kodierung));
        rec->Meldungen.clear();
        rec->Anfragen.clear();
        rec->Antworten.clear();
        Laden(f, pdf);
        EXPECT_EQ(rec->Meldungen, QStringList {QStringLiteral("Die Datei ist keine Textdatei: Zeile 5 enthält "
                                                              "Steuerzeichen. Sie wird nicht importiert.")})
            << kodierung;
        EXPECT_TRUE(rec->Anfragen.isEmpty()) << kodierung;
        EXPECT_EQ(f->LabelSchuelerzahl->text(), QStringLiteral("3 Datensätze")) << kodierung;
        EXPECT_EQ(f->zImport.Datei().Zeile(1), QByteArray("Meier;Bonn")) << kodierung;
    }
}

// A document holds at most 32,767 students: an import whose new students
// would pass that is refused before it begins, naming the limit; updates of
// students already there do not count.
TEST_F(SchuelerImportTest, AnImportPastTheDocumentsLimitIsRefusedBeforeItBegins)
{
    Regeln();
    SchuelerlisteFuellen(Schuelerliste::kHoechstzahl - 3);
    Vorhanden(QStringLiteral("Meier"), QStringLiteral("Anna"), QString(), 1);
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Laden(f, "Name;Vornamen\nMeier;Anna\nNeu;Nina\nneu;NINA\nNeu;Nora");
    f->zToolVor->trigger();
    Fallenlassen(f->EditName, QStringLiteral("<0>"));
    Fallenlassen(f->EditVorname, QStringLiteral("<1>"));
    f->CheckErsterDatensatz->setChecked(true);
    // Without a key all four records are new students: two places are left.
    f->RadioOhne->click();
    f->zToolImport->trigger();
    EXPECT_EQ(rec->Meldungen,
              QStringList {"Der Import wurde nicht begonnen: er würde mehr neue Schülerinnen und Schüler anlegen, als "
                           "das Dokument noch aufnehmen kann (noch 2). Ein Dokument kann höchstens 32.767 "
                           "Schülerinnen und Schüler aufnehmen."});
    EXPECT_FALSE(f->zLauf->Laeuft());
    EXPECT_FALSE(f->ProgressBalken->isVisible());
    EXPECT_TRUE(f->zToolImport->isEnabled());
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), Schuelerliste::kHoechstzahl - 2);
    // By name, Meier is an update and "neu, NINA" the student of "Neu, Nina":
    // two new ones, which fit.
    rec->Meldungen.clear();
    f->RadioName->click();
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    EXPECT_EQ(f->zLauf->Ergebnis(), Auftrag::Ende::Fertig);
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), Schuelerliste::kHoechstzahl);
    // The full document takes the same file again: only updates.
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    EXPECT_EQ(f->zLauf->Ergebnis(), Auftrag::Ende::Fertig);
    EXPECT_EQ(rec->Meldungen, QStringList());
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), Schuelerliste::kHoechstzahl);
}

namespace
{
// The students of the document by their names, each name once.
std::shared_ptr<Schueler> MitNamen(const QString& name)
{
    const qint64 p = KUVRADaten::alleSchueler->LiefereNummerbyNamenSchluessel(name, QString());
    return p > 0 ? KUVRADaten::alleSchueler->Zeigen(p) : nullptr;
}

// Closes the import windows, as before the document is saved and opened again.
void FensterSchliessen()
{
    for (SchuelerImport* f : Fenster())
        f->FensterSchliessen(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The box after a run in which one record's texts were cut.
const QString kEinerGekuerzt =
    QStringLiteral("Ein Datensatz hatte Texte, die länger sind, als das Dokument speichern kann (höchstens "
                   "255 Bytes je Feld, 32767 für die Notizen und die Texte). Sie wurden gekürzt:");
} // namespace

// Texts longer than the document keeps are cut as they enter, and the box
// after the run names the records and the fields.
TEST_F(SchuelerImportTest, TextsLongerThanTheDocumentKeepsAreNamedAfterTheRun)
{
    Regeln();
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    const QString lang = QString(200, QChar(u'ö'));
    Laden(f, (QStringLiteral("Name;Ort\nKurz;Bonn\nLang;") + lang).toUtf8());
    f->zToolVor->trigger();
    Fallenlassen(f->EditName, QStringLiteral("<0>"));
    Fallenlassen(f->EditOrt, QStringLiteral("<1>"));
    f->CheckErsterDatensatz->setChecked(true);
    f->RadioOhne->click();
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Warnung, kEinerGekuerzt);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz, QStringLiteral("Zeile 3: Ort"));
    const std::shared_ptr<Schueler> s = MitNamen(QStringLiteral("Lang"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Basis->Ort, QString(127, QChar(u'ö')));
}

// A remark of the performance rows longer than the document keeps of a
// course's remark is cut as it enters, at a whole character, and the box
// after the run names it with the subject and half-year of its course; the
// student record keeps the cut remark as it is written and read again.
TEST_F(SchuelerImportTest, ARemarkLongerThanTheDocumentKeepsIsNamedWithItsCourseAfterTheRun)
{
    RegelnMitDeutsch();
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    const QString lang = QString(130, QChar(u'ü'));
    Laden(f, (QStringLiteral("Name;HJ;Fach;Hinweis\nKurz;3;D;gut\nLang;3;D;") + lang).toUtf8());
    f->zToolVor->trigger();
    Fallenlassen(f->EditName, QStringLiteral("<0>"));
    f->ImportPanel->setCurrentIndex(2);
    Listenfeld* raster = f->ListboxLeistungsdaten;
    for (const auto& [spalte, quelle] : {std::pair {0, 1}, {1, 2}, {8, 3}})
        Fallenlassen(raster->viewport(), QStringLiteral("<%1>").arg(quelle), raster->ZellRechteck(0, spalte).center());
    ASSERT_EQ(f->zImport.zLeistungsdaten.zReiheMax, 0);
    f->CheckErsterDatensatz->setChecked(true);
    f->RadioOhne->click();
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Warnung, kEinerGekuerzt);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz, QStringLiteral("Zeile 3: Hinweis (D, Q1.1)"));
    const std::shared_ptr<Schueler> s = MitNamen(QStringLiteral("Lang"));
    ASSERT_TRUE(s);
    const QString gekuerzt(127, QChar(u'ü'));
    EXPECT_EQ(s->LiefereKurs(QStringLiteral("D"), 3)->ZusatzInfo, gekuerzt);
    QByteArray bytes;
    Datenstrom schreiben(&bytes);
    ASSERT_TRUE(s->Speichern(schreiben, false));
    Datenstrom lesen(bytes);
    const Schueler wieder(lesen, Datei::kVersion);
    ASSERT_TRUE(lesen.Ok()) << lesen.Fehlermeldung().toStdString();
    EXPECT_EQ(wieder.LiefereKurs(QStringLiteral("D"), 3)->ZusatzInfo, gekuerzt);
}

// The text of a mapped text module longer than the document keeps of a
// student's text is cut as it enters, at a whole character, and the box after
// the run names it with its module under limits that name the texts; the
// document saved and opened again keeps the cut text as the run left it, and
// a text that fits whole.
TEST_F(SchuelerImportTest, ATextModuleLongerThanTheDocumentKeepsIsNamedAfterTheRunAndKeptAsCut)
{
    KUVRADaten::APODaten = APOTestdaten::Lesen(APOTestdaten::Quelle());
    ASSERT_TRUE(KUVRADaten::APODaten);
    auto texte = std::make_shared<Textdaten>();
    texte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Praktikum"), QString()));
    KUVRADaten::Basistexte = texte;
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    // 16384 umlauts are 32768 bytes, one character more than the document keeps.
    const QString lang(16384, QChar(u'ü'));
    Laden(f, (QStringLiteral("Name;Praktikum\nKurz;Bäckerei\nLang;") + lang).toUtf8());
    f->zToolVor->trigger();
    Fallenlassen(f->EditName, QStringLiteral("<0>"));
    f->ImportPanel->setCurrentIndex(3);
    Fallenlassen(f->ListBoxBausteine->viewport(), QStringLiteral("<1>"),
                 f->ListBoxBausteine->ZellRechteck(0, 0).center());
    ASSERT_EQ(f->zImport.zBausteine[0].Spalte, 1);
    f->CheckErsterDatensatz->setChecked(true);
    f->RadioOhne->click();
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Warnung, kEinerGekuerzt);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz, QStringLiteral("Zeile 3: Text »Praktikum«"));
    const QString gekuerzt(16383, QChar(u'ü'));
    ASSERT_TRUE(MitNamen(QStringLiteral("Lang")));
    EXPECT_EQ(MitNamen(QStringLiteral("Lang"))->TextBausteine->ZeigeBaustein(0)->derText, gekuerzt);

    FensterSchliessen();
    QTemporaryDir ordner;
    ASSERT_TRUE(SichernUndWiederOeffnen(ordner, APOTestdaten::Bytes(APOTestdaten::Quelle())));
    KUVRADaten::SetzeAPOOrdner(QString());
    for (const auto& [name, text] : {std::pair {QStringLiteral("Lang"), gekuerzt},
                                     std::pair {QStringLiteral("Kurz"), QStringLiteral("Bäckerei")}}) {
        const std::shared_ptr<Schueler> s = MitNamen(name);
        ASSERT_TRUE(s && s->TextBausteine && s->TextBausteine->ZeigeBaustein(0)) << name.toStdString();
        EXPECT_TRUE(s->TextBausteine->ZeigeBaustein(0)->Vorhanden) << name.toStdString();
        EXPECT_EQ(s->TextBausteine->ZeigeBaustein(0)->derText, text) << name.toStdString();
    }
}

// A grade or an additional grade of the performance rows is points where it
// is digits (the upper stage's grades, as the program shows and exports
// them) and a grade's abbreviation otherwise; one that the half-year's grade
// system does not have (a word, a long text) is not entered; the box after
// the run lists it in the line of its record with its column, subject and
// half-year, and the document saved and opened again keeps the grades that
// were entered and nothing of the others.
TEST_F(SchuelerImportTest, GradesThatAreNoneOfTheHalfYearsGradeSystemAreListedAfterTheRunAndNotKept)
{
    KUVRADaten::APODaten = APOTestdaten::Lesen(APOTestdaten::Quelle());
    ASSERT_TRUE(KUVRADaten::APODaten);
    KUVRADaten::BasisZusatzNoten->Anfuegen(
        std::make_shared<ZusatzNote>(QStringLiteral("Z1"), QStringLiteral("Klausur")));
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    const QString lang(300, QLatin1Char('n'));
    Laden(f,
          (QStringLiteral("Name;HJ;Fach;Note;Klausur\nGut;1;D;1+;00\nPunkte;1;D;15;1+\nText;2;D;sehr gut;") + lang)
              .toUtf8());
    f->zToolVor->trigger();
    Fallenlassen(f->EditName, QStringLiteral("<0>"));
    f->ImportPanel->setCurrentIndex(2);
    Listenfeld* raster = f->ListboxLeistungsdaten;
    ASSERT_EQ(f->zLeistungInhalt->SpalteBeschreibung(8).Ueberschrift, QStringLiteral("Klausur"));
    for (const auto& [spalte, quelle] : {std::pair {0, 1}, {1, 2}, {3, 3}, {8, 4}})
        Fallenlassen(raster->viewport(), QStringLiteral("<%1>").arg(quelle), raster->ZellRechteck(0, spalte).center());
    f->CheckErsterDatensatz->setChecked(true);
    f->RadioOhne->click();
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3) << "every record is imported";
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Warnung,
              QStringLiteral("3 von 3 Datensätzen importiert. Von einem Datensatz wurde nicht alles übernommen; was "
                             "nicht übernommen wurde, nennt seine Zeile:"));
    const QString keine =
        QStringLiteral(" ist keine Note dieses Halbjahres (1+ bis 6 oder 00 bis 15 Punkte) und wurde nicht übernommen");
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz,
              QStringLiteral("Zeile 4: Note »sehr gut« (D, EF.2)") + keine + QStringLiteral("; Klausur »") +
                  QString(40, QLatin1Char('n')) + QStringLiteral("…« (D, EF.2)") + keine);

    FensterSchliessen();
    QTemporaryDir ordner;
    ASSERT_TRUE(SichernUndWiederOeffnen(ordner, APOTestdaten::Bytes(APOTestdaten::Quelle())));
    KUVRADaten::SetzeAPOOrdner(QString());
    const struct
    {
        const char* name;
        qint64 halbjahr;
        const char* note;
        const char* klausur;
    } faelle[] = {{"Gut", 1, "1+", "6"}, {"Punkte", 1, "1+", "1+"}, {"Text", 2, "", ""}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::shared_ptr<Schueler> s = MitNamen(QString::fromUtf8(fall.name));
        ASSERT_TRUE(s);
        const KursPtr kurs = s->LiefereKurs(QStringLiteral("D"), fall.halbjahr);
        ASSERT_TRUE(kurs && kurs->ZusatzNoten && kurs->ZusatzNoten->ZeigeZusatzNote(0));
        EXPECT_TRUE(kurs->vorhanden);
        EXPECT_EQ(kurs->Note, QLatin1String(fall.note));
        EXPECT_EQ(kurs->ZusatzNoten->ZeigeZusatzNote(0)->Note, QLatin1String(fall.klausur));
    }
}

// A lower-stage grade of a language row that the lower stage's grade system
// does not have (a tendency, a word) is not entered: the language comes
// without it, the box after the run lists it in the line of its record with
// its language, and the document saved and opened again keeps the language
// of every student and only the grade that was entered.
TEST_F(SchuelerImportTest, LanguageGradesThatAreNoneOfTheLowerStageAreListedAfterTheRunAndNotKept)
{
    // The small rule file with the grades of the shipped one in the lower
    // secondary stage, 1 to 6 without tendencies, and French continued from
    // there, as the shipped one has it.
    APOTestdaten::Json quelle = APOTestdaten::Quelle();
    APOTestdaten::Json noten = APOTestdaten::Json::array();
    const char* namen[] = {"sehr gut", "gut", "befriedigend", "ausreichend", "mangelhaft", "ungenügend"};
    for (int n = 1; n <= 6; ++n)
        noten.push_back(APOTestdaten::Json {
            {"Kuerzel", std::to_string(n)}, {"Bezeichnung", namen[n - 1]}, {"Punkte", ""}, {"AlsWert", n}});
    quelle["Notensysteme"][0]["Noten"] = noten;
    for (APOTestdaten::Json& gruppe : quelle["Versionen"][0]["BasisFachgruppen"]) {
        if (gruppe["Bezeichnung"] == "Fremdsprache fortgeführt")
            gruppe["Faecher"] = {"E", "F"};
        if (gruppe["Bezeichnung"] == "Fremdsprache neu")
            gruppe["Faecher"] = APOTestdaten::Json::array();
    }
    KUVRADaten::APODaten = APOTestdaten::Lesen(quelle);
    ASSERT_TRUE(KUVRADaten::APODaten);
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Laden(f, "Name;Sprache;ab;Note\nZwei;F;6;2\nTendenz;F;6;2-\nWort;F;6;gut");
    f->zToolVor->trigger();
    Fallenlassen(f->EditName, QStringLiteral("<0>"));
    using Z = SchuelerImportZustand;
    Fallenlassen(f->Sprachknopf(Z::SatzFach, 1), QStringLiteral("<1>"));
    Fallenlassen(f->Sprachknopf(Z::SatzVon, 1), QStringLiteral("<2>"));
    Fallenlassen(f->Sprachknopf(Z::SatzNote, 1), QStringLiteral("<3>"));
    EXPECT_EQ(f->Sprachknopf(Z::SatzFach, 1)->text(), QStringLiteral("F - Französisch"));
    EXPECT_EQ(f->Sprachknopf(Z::SatzNote, 1)->text(), QStringLiteral("2"));
    f->CheckErsterDatensatz->setChecked(true);
    f->RadioOhne->click();
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3) << "every record is imported";
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Warnung,
              QStringLiteral("3 von 3 Datensätzen importiert. Von 2 Datensätzen wurde nicht alles übernommen; was "
                             "nicht übernommen wurde, nennt ihre Zeile:"));
    const QString keine = QStringLiteral(" (F, Sek I) ist keine Note der Sekundarstufe I (1 bis 6) und wurde nicht "
                                         "übernommen");
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz,
              QStringLiteral("Zeile 3: Note »2-«") + keine + QStringLiteral("\nZeile 4: Note »gut«") + keine);

    FensterSchliessen();
    QTemporaryDir ordner;
    ASSERT_TRUE(SichernUndWiederOeffnen(ordner, APOTestdaten::Bytes(quelle)));
    KUVRADaten::SetzeAPOOrdner(QString());
    for (const auto& [name, note] : {std::pair {"Zwei", "2"}, {"Tendenz", ""}, {"Wort", ""}}) {
        SCOPED_TRACE(name);
        const std::shared_ptr<Schueler> s = MitNamen(QString::fromUtf8(name));
        ASSERT_TRUE(s && s->Basis->Sprachen);
        const SprachKursPtr franzoesisch = s->Basis->Sprachen->FindeSprache(QStringLiteral("F"));
        ASSERT_TRUE(franzoesisch);
        EXPECT_EQ(franzoesisch->SIVon, 6);
        EXPECT_EQ(franzoesisch->SINote(), QLatin1String(note));
    }
}

// A gender value that names none gives a new student "ohne Angabe" and is
// named after the run; quoted fields lose their quotes, a quoted birth date is a date, and a line break inside
// quotes stays in its field.
TEST_F(SchuelerImportTest, QuotedFieldsAndAGenderThatNamesNone)
{
    Regeln();
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Laden(f,
          QStringLiteral("\"Name\";\"Vornamen\";\"Geburtsdatum\";\"Geschlecht\";\"Merkmal\"\r\n"
                         "\"Müller\";\"Anna \"\"Anni\"\"\";\"01.02.2008\";\"?\";\"erste\r\nzweite\"\r\n"
                         "Schulz;Ben;\"03.04.2007\";m;\"a;b\"")
              .toUtf8());
    EXPECT_EQ(f->LabelSchuelerzahl->text(), QStringLiteral("3 Datensätze"));
    EXPECT_EQ(Spalte(f, 0), (QStringList {"Name", "Vornamen", "Geburtsdatum", "Geschlecht", "Merkmal"}));
    f->zToolVor->trigger();
    for (const auto& [feld, spalte] : std::initializer_list<std::pair<QWidget*, int>> {{f->EditName, 0},
                                                                                       {f->EditVorname, 1},
                                                                                       {f->EditGeburtsdatum, 2},
                                                                                       {f->butGeschlecht, 3},
                                                                                       {f->EditMerkmal->viewport(), 4}})
        Fallenlassen(feld, QStringLiteral("<%1>").arg(spalte));
    EXPECT_EQ(f->EditGeburtsdatum->text(), QStringLiteral("01.02.2008")) << "a quoted date is a date";
    // The heading "Geschlecht" names no gender: the button shows "ohne
    // Angabe", whole beside its mark.
    f->zToolZurueck->trigger();
    EXPECT_EQ(f->butGeschlecht->text(), QStringLiteral("ohne Angabe"));
    EXPECT_FALSE(f->butGeschlecht->icon().isNull());
    EXPECT_LE(f->butGeschlecht->sizeHint().width(), f->butGeschlecht->width());
    f->zToolVor->trigger();
    f->CheckErsterDatensatz->setChecked(true);
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 2);
    const std::shared_ptr<Schueler> mueller = KUVRADaten::alleSchueler->Zeigen(1);
    EXPECT_EQ(mueller->Basis->Name, QStringLiteral("Müller"));
    EXPECT_EQ(mueller->Basis->Vornamen, QStringLiteral("Anna \"Anni\""));
    EXPECT_EQ(mueller->Basis->Geburtstag, QStringLiteral("01.02.2008"));
    EXPECT_EQ(mueller->Basis->Geschlecht, qint64 {3}) << "ohne Angabe";
    EXPECT_EQ(mueller->Basis->Merkmal, QStringLiteral("erste\r\nzweite"));
    const std::shared_ptr<Schueler> schulz = KUVRADaten::alleSchueler->Zeigen(2);
    EXPECT_EQ(schulz->Basis->Geschlecht, qint64 {0});
    EXPECT_EQ(schulz->Basis->Merkmal, QStringLiteral("a;b"));
    // The cell that names no gender is named.
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz,
              QStringLiteral("Zeile 2: Geschlecht »?« ist kein Geschlecht (m, w, d, o oder ihr Name) und wurde nicht "
                             "übernommen"));
}

// A file without a gender column gives its new students no gender, in a
// second file too; a gender picked from the button's menu is taken as typed
// texts are. The window shows no gender from the start.
TEST_F(SchuelerImportTest, WithoutAGenderColumnNewStudentsHaveNoGender)
{
    Regeln();
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->butGeschlecht->text(), QStringLiteral("ohne Angabe")) << "before a file is opened";
    for (const char* gewaehlt : {"", "männlich", ""}) {
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        Laden(f, "Name;Vornamen\nMeier;Anna\nSchulz;Ben");
        f->zToolVor->trigger();
        Fallenlassen(f->EditName, QStringLiteral("<0>"));
        Fallenlassen(f->EditVorname, QStringLiteral("<1>"));
        EXPECT_EQ(f->butGeschlecht->text(), QStringLiteral("ohne Angabe"));
        if (*gewaehlt) {
            f->butGeschlecht->menu()->aboutToShow();
            for (QAction* a : f->butGeschlecht->menu()->actions())
                if (a->text() == QString::fromUtf8(gewaehlt))
                    a->trigger();
        }
        f->RadioOhne->click();
        f->CheckErsterDatensatz->setChecked(true);
        f->zToolImport->trigger();
        ASSERT_TRUE(LaufEnde(f));
        ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 2);
        for (qint64 i = 1; i <= 2; ++i)
            EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(i)->Basis->Geschlecht,
                      *gewaehlt ? qint64 {Geschlechter::maennlich} : qint64 {Geschlechter::ohneAngabe})
                << gewaehlt;
    }
}

// Rows short of the mapped fields or with a date that is none are imported
// (the date that is none left out) and listed after the run, naming the
// field, in a window whose text can be copied.
TEST_F(SchuelerImportTest, RowsThatDoNotFitTheMappingAreListedAfterTheRun)
{
    Regeln();
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    QByteArray inhalt("Name;Vornamen;Geburtsdatum;Ort;Eintritt");
    inhalt += "\nMeier;Anna;01.02.2008;\"Bonn\nNord\";01.08.2023";
    inhalt += "\nKaputt;Zeile;31.02.2010";
    inhalt += "\nSchulz;Ben;30.02.2007;Köln;01.08.2023";
    Laden(f, inhalt);
    f->zToolVor->trigger();
    for (const auto& [feld, spalte] : std::initializer_list<std::pair<QWidget*, int>> {{f->EditName, 0},
                                                                                       {f->EditVorname, 1},
                                                                                       {f->EditGeburtsdatum, 2},
                                                                                       {f->EditOrt, 3},
                                                                                       {f->EditEintrittDatum, 4}})
        Fallenlassen(feld, QStringLiteral("<%1>").arg(spalte));
    f->CheckErsterDatensatz->setChecked(true);
    f->RadioOhne->click();
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3) << "every record is imported";
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Warnung,
              QStringLiteral("3 von 3 Datensätzen importiert. Von 2 Datensätzen wurde nicht alles übernommen; was "
                             "nicht übernommen wurde, nennt ihre Zeile:"));
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz,
              QStringLiteral("Zeile 4: 3 von 5 Feldern; Geburtsdatum »31.02.2010« ist kein Datum und wurde nicht "
                             "übernommen\n"
                             "Zeile 5: Geburtsdatum »30.02.2007« ist kein Datum und wurde nicht übernommen"))
        << "lines of the file: the quoted line break before them counts";
    const qint64 schulz =
        KUVRADaten::alleSchueler->LiefereNummerbyNamenSchluessel(QStringLiteral("Schulz"), QStringLiteral("Ben"));
    ASSERT_GT(schulz, 0);
    EXPECT_TRUE(KUVRADaten::alleSchueler->Zeigen(schulz)->Basis->Geburtstag.isEmpty());

    // A single one is told in the singular; the mapping stays for the next file.
    rec->ZusatzWarnungen.clear();
    Laden(f, "Name;Vornamen;Geburtsdatum;Ort;Eintritt\nKrause;Kai;01.02.2008;Bonn");
    f->CheckErsterDatensatz->setChecked(true);
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Warnung,
              QStringLiteral("1 von 1 Datensätzen importiert. Von einem Datensatz wurde nicht alles übernommen; was "
                             "nicht übernommen wurde, nennt seine Zeile:"));
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz, QStringLiteral("Zeile 2: 4 von 5 Feldern"));
}

// Closing the window during a run stops it and says how far it came.
TEST_F(SchuelerImportTest, ClosingDuringARunSaysHowManyRecordsWereImported)
{
    QByteArray inhalt;
    for (int i = 1; i <= 50; ++i)
        inhalt += QStringLiteral("Name%1;Vorname\n").arg(i).toUtf8();
    const struct
    {
        int scheiben;
        qint64 schueler;
        const char* meldung;
    } faelle[] = {
        {3, 3, "3 von 50 Datensätzen wurden importiert; der Import wurde abgebrochen."},
        {1, 4, "1 von 50 Datensätzen wurde importiert; der Import wurde abgebrochen."},
    };
    for (const auto& fall : faelle) {
        rec->Meldungen.clear();
        SchuelerImport* f = Oeffnen();
        ASSERT_TRUE(f);
        Laden(f, inhalt);
        f->RadioOhne->click();
        Fallenlassen(f->EditName, QStringLiteral("<0>"));
        f->zToolImport->trigger();
        ASSERT_TRUE(f->zLauf && f->zLauf->Laeuft());
        for (int i = 0; i < fall.scheiben; ++i)
            ASSERT_TRUE(f->zLauf->NaechsteScheibe());
        f->AblageSchliessen();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !rec->Meldungen.isEmpty(); }, 2000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), fall.schueler);
        EXPECT_EQ(rec->Meldungen, QStringList {QString::fromUtf8(fall.meldung)});
    }
}

// A second file in the same window: the mapping stays in force, the targets
// show it and the new file's first record at once.
TEST_F(SchuelerImportTest, ASecondFileShowsTheMappingAndItsFirstRecordAtOnce)
{
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Laden(f, "Name;Rufname;Sprache\nMeier;Anni;E");
    f->zToolVor->trigger();
    Fallenlassen(f->EditName, QStringLiteral("<0>"));
    Fallenlassen(f->EditRufname, QStringLiteral("<1>"));
    Fallenlassen(f->Sprachknopf(SchuelerImportZustand::SatzFach, 1), QStringLiteral("<2>"));
    EXPECT_EQ(f->EditRufname->text(), QStringLiteral("Anni"));

    Laden(f, "Schulz;Benni;F\nKrause;Kai;L");
    const QColor gelb(255, 255, 0);
    EXPECT_EQ(Hintergrund(f->EditName), gelb);
    EXPECT_EQ(Hintergrund(f->EditRufname), gelb);
    EXPECT_EQ(f->EditName->text(), QStringLiteral("Schulz"));
    EXPECT_EQ(f->EditRufname->text(), QStringLiteral("Benni"));
    EXPECT_FALSE(f->Sprachknopf(SchuelerImportZustand::SatzFach, 1)->icon().isNull()) << "the language keeps its mark";
    EXPECT_EQ(Hintergrund(f->EditOrt), QColor(255, 255, 255)) << "an unmapped target stays white";
}

// A course label of the performance rows puts the student into that course of
// the half-year's active blocking; a later import naming another course of
// the same subject moves her there, out of the first course and its block,
// and a label of a course of a subject she does not take places her nowhere
// and is named in her record's line. The document saved and opened again
// holds her in the second course and its block only.
TEST_F(SchuelerImportTest, AReimportedCourseLabelReplacesTheOldCourseAndOneNotTakenIsNamed)
{
    KUVRADaten::APODaten = APOTestdaten::Lesen(APOTestdaten::Quelle());
    ASSERT_TRUE(KUVRADaten::APODaten);
    // EF.1 in four blocks: German in D-GK1 (block 2) and D-GK2 (block 3),
    // English in E-GK1 (block 4).
    auto blockung = std::make_shared<Blockung>(QStringLiteral("EF.1"), 1);
    blockung->Aktuell = true;
    auto teil = std::make_shared<Teilblockung>(QStringLiteral("Grundkurse"), 1, 4);
    for (const auto& [fach, bloecke] : {std::pair {"D", QStringList {"2", "3"}}, {"E", QStringList {"4"}}}) {
        auto gruppe = std::make_shared<Kursgruppe>(QLatin1String(fach), QStringLiteral("GK"), QString(), QString(),
                                                   std::make_shared<Menge>(QStringLiteral("1")), 1,
                                                   std::make_shared<Menge>(), teil->Blockzahl);
        for (const QString& block : bloecke) {
            auto kurs = std::make_shared<KursDaten>(1, gruppe->Fach);
            kurs->Bloecke->Setzen(block);
            gruppe->KursAnfuegen(kurs);
        }
        teil->Kursgruppenliste->Anfuegen(gruppe);
    }
    blockung->TeilBlockungAnfuegen(teil);
    KUVRADaten::alleBlockungen->Anfuegen(blockung);

    // Where she sits: the courses by label, the blocks by number.
    const auto platz = [] {
        const BlockungPtr aktuell = KUVRADaten::alleBlockungen->AktuelleBlockung(1);
        const qint64 p =
            KUVRADaten::alleSchueler->LiefereNummerbyNamenSchluessel(QStringLiteral("Albers"), QStringLiteral("Anna"));
        const std::shared_ptr<Schueler> albers = p > 0 ? KUVRADaten::alleSchueler->Zeigen(p) : nullptr;
        if (!aktuell || !albers)
            return QStringLiteral("no blocking or no student");
        aktuell->SammleAlleKurse();
        QStringList kurse;
        for (const char* kurs : {"D-GK1", "D-GK2", "E-GK1"})
            if (const KursDatenPtr k = aktuell->LiefereKursDatenZurBezeichnung(QLatin1String(kurs));
                k && k->Schueler->Enthalten(albers->internID))
                kurse << QLatin1String(kurs);
        const TeilblockungPtr t = aktuell->TeilBlockungZeigen(0);
        for (qint64 b = 1; t && b <= t->Blockzahl; ++b)
            if (t->SchuelerImBlock(b)->Enthalten(albers->internID))
                kurse << QStringLiteral("Block %1").arg(b);
        return kurse.join(QStringLiteral(", "));
    };

    // Two performance rows, each Halbjahr, Fach and Kurs; the student by name
    // and first names.
    const auto importieren = [this](const QByteArray& inhalt) {
        SchuelerImport* f = Oeffnen();
        ASSERT_TRUE(f);
        Laden(f, inhalt);
        f->zToolVor->trigger();
        Fallenlassen(f->EditName, QStringLiteral("<0>"));
        Fallenlassen(f->EditVorname, QStringLiteral("<1>"));
        f->ImportPanel->setCurrentIndex(2);
        Listenfeld* raster = f->ListboxLeistungsdaten;
        for (const auto& [reihe, spalte, quelle] :
             {std::tuple {0, 0, 2}, {0, 1, 3}, {0, 7, 4}, {1, 0, 2}, {1, 1, 5}, {1, 7, 6}})
            Fallenlassen(raster->viewport(), QStringLiteral("<%1>").arg(quelle),
                         raster->ZellRechteck(reihe, spalte).center());
        ASSERT_EQ(f->zImport.zLeistungsdaten.zReiheMax, 1);
        f->CheckErsterDatensatz->setChecked(true);
        f->RadioName->click();
        f->zToolImport->trigger();
        ASSERT_TRUE(LaufEnde(f));
        FensterSchliessen();
    };
    ASSERT_NO_FATAL_FAILURE(importieren("Name;Vorname;HJ;Fach;Kurs;Fach;Kurs\nAlbers;Anna;1;D;D-GK1;;"));
    EXPECT_TRUE(rec->ZusatzWarnungen.isEmpty());
    EXPECT_EQ(platz(), QStringLiteral("D-GK1, Block 2"));
    ASSERT_NO_FATAL_FAILURE(importieren("Name;Vorname;HJ;Fach;Kurs;Fach;Kurs\nAlbers;Anna;1;D;D-GK2;M;E-GK1"));
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz,
              QStringLiteral("Zeile 2: Kurs »E-GK1« (E, EF.1) ist kein Kurs des Faches »M« seiner Zeile und wurde "
                             "nicht übernommen"));
    EXPECT_EQ(platz(), QStringLiteral("D-GK2, Block 3"));

    QTemporaryDir ordner;
    ASSERT_TRUE(SichernUndWiederOeffnen(ordner, APOTestdaten::Bytes(APOTestdaten::Quelle())));
    KUVRADaten::SetzeAPOOrdner(QString());
    EXPECT_EQ(platz(), QStringLiteral("D-GK2, Block 3"));
}

namespace
{
// The student of that name and the first names "Kim".
std::shared_ptr<Schueler> Kim(const QString& name)
{
    const qint64 p = KUVRADaten::alleSchueler->LiefereNummerbyNamenSchluessel(name, QStringLiteral("Kim"));
    return p > 0 ? KUVRADaten::alleSchueler->Zeigen(p) : nullptr;
}

// A file of the heading and one line per name, each line the name, "Kim"
// and the fields.
QByteArray Dateiinhalt(const QString& kopf, const QList<std::pair<QString, QString>>& zeilen)
{
    QString text = kopf;
    for (const auto& [name, felder] : zeilen)
        text += QLatin1Char('\n') + name + QStringLiteral(";Kim;") + felder;
    return text.toUtf8();
}
} // namespace

// A teacher's file of grades read through the window: a column of signs
// takes "1" as very good beside "2+", a column of points takes it as 1
// point beside "07", a column of only 1 to 6 is read as the settings show
// the phase's grades and the box after the run says so, and a mixed column
// names the numbers that could be either. The document saved and opened
// again holds what the run entered.
TEST_F(SchuelerImportTest, AGradeColumnOfSignsPointsOrBothIsReadOneWay)
{
    // The upper stage's grades "1+" (15 points) to "6" (00).
    APOTestdaten::Json quelle = APOTestdaten::Quelle();
    APOTestdaten::Json noten = APOTestdaten::Json::array();
    const char* const zeichen[] = {"1+", "1",  "1-", "2+", "2",  "2-", "3+", "3",
                                   "3-", "4+", "4",  "4-", "5+", "5",  "5-", "6"};
    for (int i = 0; i < 16; ++i)
        noten.push_back(APOTestdaten::Json {{"Kuerzel", zeichen[i]},
                                            {"Bezeichnung", zeichen[i]},
                                            {"Punkte", QStringLiteral("%1").arg(15 - i, 2, 10, QLatin1Char('0')).toStdString()},
                                            {"AlsWert", 15 - i}});
    quelle["Notensysteme"][1]["Noten"] = noten;
    KUVRADaten::APODaten = APOTestdaten::Lesen(quelle);
    ASSERT_TRUE(KUVRADaten::APODaten);
    KUVRADaten::EinstellungProgramm->PunkteEZeigen = false;
    const struct
    {
        const char* fall;
        QStringList noten;
        QStringList gespeichert;
        const char* warnung; // nullptr: no box
        QStringList zusatz;
    } faelle[] = {
        {"signs", {"2+", "3-", "1"}, {"2+", "3-", "1"}, nullptr, {}},
        {"points", {"07", "12", "1"}, {"3-", "2+", "5-"}, nullptr, {}},
        {"neither, as the settings show grades", {"1", "5", "3"}, {"1", "5", "3"},
         "3 von 3 Datensätzen importiert. Wie Notenspalten gelesen wurden, die nicht zeigen, ob sie Punkte oder "
         "Noten enthalten, steht unten:",
         {"Spalte 5 »Note« (Note) hat in der Einführungsphase nur Zahlen, die Punkte wie Noten sein können, und "
          "wurde, wie die Einstellung »Leistungen anzeigen« es sagt, als Noten gelesen"}},
        {"both", {"2+", "07", "1"}, {"2+", "3-", ""},
         "3 von 3 Datensätzen importiert. Von einem Datensatz wurde nicht alles übernommen; was nicht übernommen "
         "wurde, nennt seine Zeile:",
         {"Zeile 4: Note »1« (D, EF.1) ist als Punktzahl wie als Note zu lesen, und die Spalte hat Punkte und Noten "
          "und wurde nicht übernommen"}},
    };
    const QStringList namen {"Albers", "Bergmann", "Celik"};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        rec->ZusatzWarnungen.clear();
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        QList<std::pair<QString, QString>> zeilen;
        for (qsizetype i = 0; i < namen.size(); ++i)
            zeilen.append({namen[i], QStringLiteral("1;D;") + fall.noten[i]});
        SchuelerImport* f = Oeffnen();
        ASSERT_TRUE(f);
        Laden(f, Dateiinhalt(QStringLiteral("Name;Vornamen;HJ;Fach;Note"), zeilen));
        f->zToolVor->trigger();
        Fallenlassen(f->EditName, QStringLiteral("<0>"));
        Fallenlassen(f->EditVorname, QStringLiteral("<1>"));
        f->ImportPanel->setCurrentIndex(2);
        Listenfeld* raster = f->ListboxLeistungsdaten;
        for (const auto& [spalte, quelle] : {std::pair {0, 2}, {1, 3}, {3, 4}})
            Fallenlassen(raster->viewport(), QStringLiteral("<%1>").arg(quelle),
                         raster->ZellRechteck(0, spalte).center());
        f->RadioName->click();
        f->CheckErsterDatensatz->setChecked(true);
        f->zToolImport->trigger();
        ASSERT_TRUE(LaufEnde(f));
        if (!fall.warnung) {
            EXPECT_TRUE(rec->ZusatzWarnungen.isEmpty()) << rec->ZusatzWarnungen.value(0).Zusatz.toStdString();
        } else {
            ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
            EXPECT_EQ(rec->ZusatzWarnungen[0].Warnung, QString::fromUtf8(fall.warnung));
            EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz.split(QLatin1Char('\n')), fall.zusatz);
        }
        FensterSchliessen();
        QTemporaryDir ordner;
        ASSERT_TRUE(SichernUndWiederOeffnen(ordner, APOTestdaten::Bytes(quelle)));
        KUVRADaten::SetzeAPOOrdner(QString());
        for (qsizetype i = 0; i < namen.size(); ++i) {
            const std::shared_ptr<Schueler> s = Kim(namen[i]);
            ASSERT_TRUE(s) << i;
            const KursPtr kurs = s->LiefereKurs(QStringLiteral("D"), 1);
            ASSERT_TRUE(kurs) << i;
            EXPECT_EQ(kurs->Note, fall.gespeichert[i]) << i;
        }
        KUVRADaten::EinstellungProgramm->PunkteEZeigen = false;
    }
}

// Hours of absence that a cell does not give as whole hours a course stores
// (what spreadsheets hold for "no entry", a fraction in either notation, a
// negative number, beyond the bound), unexcused hours above the course's
// hours, whether both come from the file or the hours are the stored ones,
// and hours below the unexcused ones: the course keeps what it held, the
// count of the records stays whole, and the box after the run names each
// cell by its line, column and text. The document saved and opened again
// keeps the stored hours, and the hours that were taken.
TEST_F(SchuelerImportTest, HoursThatAreNoneKeepTheStoredOnesAndAreNamedAfterTheRun)
{
    const APOTestdaten::Json quelle = APOTestdaten::Quelle();
    KUVRADaten::APODaten = APOTestdaten::Lesen(quelle);
    ASSERT_TRUE(KUVRADaten::APODaten);
    const char* keine = "keine Stundenzahl (0 bis 32767 Stunden)";
    const struct
    {
        const char* name;
        const char* fehl;
        const char* unent;
        qint64 fehlDanach;
        qint64 unentDanach;
        const char* feld; // nullptr: nothing named
        const char* text;
        const char* grund;
    } faelle[] = {
        {"Albers", "-", "", 12, 2, "Fehlstd", "-", keine},
        {"Arnold", "abc", "", 12, 2, "Fehlstd", "abc", keine},
        {"Celik", "k.A.", "", 12, 2, "Fehlstd", "k.A.", keine},
        {"Demir", "12,5", "", 12, 2, "Fehlstd", "12,5", keine},
        {"Ernst", "7.9", "", 12, 2, "Fehlstd", "7.9", keine},
        {"Fuchs", "-3", "", 12, 2, "Fehlstd", "-3", keine},
        {"Graf", "32768", "", 12, 2, "Fehlstd", "32768", keine},
        {"Haas", "5", "9", 5, 2, "Fehl(unent)", "9", "mehr als die Fehlstunden des Kurses (5)"},
        {"Iske", "", "13", 12, 2, "Fehl(unent)", "13", "mehr als die Fehlstunden des Kurses (12)"},
        {"Jung", "1", "", 12, 2, "Fehlstd", "1", "weniger als die unentschuldigten Fehlstunden des Kurses (2)"},
        {"Klein", " 20 ", "3", 20, 3, nullptr, nullptr, nullptr},
        {"Lang", "", "", 12, 2, nullptr, nullptr, nullptr},
        {"Maas", "0", "0", 0, 0, nullptr, nullptr, nullptr},
        {"Nowak", "32767", "k.A.", 32767, 2, "Fehl(unent)", "k.A.", keine},
    };
    const QString kopf = QStringLiteral("Name;Vornamen;HJ;Fach;Fehl;Unent");
    QList<std::pair<QString, QString>> vorher;
    QList<std::pair<QString, QString>> zeilen;
    QStringList genannt;
    for (const auto& fall : faelle) {
        vorher.append({QString::fromUtf8(fall.name), QStringLiteral("1;D;12;2")});
        zeilen.append({QString::fromUtf8(fall.name),
                       QStringLiteral("1;D;%1;%2").arg(QString::fromUtf8(fall.fehl), QString::fromUtf8(fall.unent))});
        if (fall.feld)
            genannt << QStringLiteral("Zeile %1: %2 »%3« (D, EF.1) ist %4 und wurde nicht übernommen")
                           .arg(zeilen.size() + 1)
                           .arg(QString::fromUtf8(fall.feld), QString::fromUtf8(fall.text),
                                QString::fromUtf8(fall.grund));
    }

    // German of EF.1 with 12 hours, 2 of them unexcused, for everyone.
    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Laden(f, Dateiinhalt(kopf, vorher));
    f->zToolVor->trigger();
    Fallenlassen(f->EditName, QStringLiteral("<0>"));
    Fallenlassen(f->EditVorname, QStringLiteral("<1>"));
    // The grid's cells are mapped anew for each file.
    f->ImportPanel->setCurrentIndex(2);
    Listenfeld* raster = f->ListboxLeistungsdaten;
    const auto RasterZuordnen = [&] {
        for (const auto& [spalte, quelle] : {std::pair {0, 2}, {1, 3}, {5, 4}, {6, 5}})
            Fallenlassen(raster->viewport(), QStringLiteral("<%1>").arg(quelle),
                         raster->ZellRechteck(0, spalte).center());
    };
    RasterZuordnen();
    f->RadioName->click();
    f->CheckErsterDatensatz->setChecked(true);
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    ASSERT_TRUE(rec->ZusatzWarnungen.isEmpty());
    ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), qint64(std::size(faelle)));
    ASSERT_EQ(Kim(QStringLiteral("Albers"))->LiefereKurs(QStringLiteral("D"), 1)->Fehl, 12);

    Laden(f, Dateiinhalt(kopf, zeilen));
    f->zToolVor->trigger();
    RasterZuordnen();
    f->CheckErsterDatensatz->setChecked(true);
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    EXPECT_EQ(f->LabelSchuelerzahl->text(), QStringLiteral("14 von 14 Datensätzen importiert"));
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), qint64(std::size(faelle))) << "only updates";
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Warnung,
              QStringLiteral("14 von 14 Datensätzen importiert. Von %1 Datensätzen wurde nicht alles übernommen; was "
                             "nicht übernommen wurde, nennt ihre Zeile:")
                  .arg(genannt.size()));
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz.split(QLatin1Char('\n')), genannt);

    FensterSchliessen();
    QTemporaryDir ordner;
    ASSERT_TRUE(SichernUndWiederOeffnen(ordner, APOTestdaten::Bytes(quelle)));
    KUVRADaten::SetzeAPOOrdner(QString());
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::shared_ptr<Schueler> s = Kim(QString::fromUtf8(fall.name));
        ASSERT_TRUE(s);
        const KursPtr kurs = s->LiefereKurs(QStringLiteral("D"), 1);
        ASSERT_TRUE(kurs && kurs->vorhanden);
        EXPECT_EQ(kurs->Fehl, fall.fehlDanach);
        EXPECT_EQ(kurs->UnentFehl, fall.unentDanach);
    }
}

// Every other column that reads a value, each with a cell that reads as
// none in a record of its own: a birth date and an entry date that are no
// dates, a half-year of entry that is none, lower-stage classes outside 1 to
// 10, a lower-stage grade and a course grade of no grade system, a subject
// marking that is none, a performance row's half-year that is none, whose
// other values go into no other half-year, and a gender that names none.
// Each keeps the stored
// value, and the box after the run names it in its record's line; the
// document saved and opened again holds for every student what the first
// import entered.
TEST_F(SchuelerImportTest, CellsThatReadAsNoneKeepTheStoredValuesAndAreNamedAfterTheRun)
{
    APOTestdaten::Json quelle = APOTestdaten::Quelle();
    // Markings 3 and 4 are subject markings (the Abitur subjects).
    for (APOTestdaten::Json& m : quelle["Versionen"][0]["Markierungen"])
        if (m["ID"] == 3 || m["ID"] == 4)
            m["FachMarkierung"] = true;
    KUVRADaten::APODaten = APOTestdaten::Lesen(quelle);
    ASSERT_TRUE(KUVRADaten::APODaten);
    // The row whose half-year is none would have gone into EF.2.
    KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 2;
    const QString kopf =
        QStringLiteral("Name;Vornamen;Geburtsdatum;Eintritt;Jahrgang;Sprache;von;bis;SNote;HJ;Fach;Abiturfach;Note;"
                       "Fehl;Geschlecht");
    const QStringList gut {"01.02.2008", "01.08.2023", "EF.2", "E", "6", "9", "1", "1", "D", "", "1+", "4", "w"};
    const struct
    {
        const char* name;
        qint64 feld; // position in gut
        const char* text;
        const char* genannt;
    } faelle[] = {
        {"Albers", 0, "31.02.2008", "Geburtsdatum »31.02.2008« ist kein Datum und wurde nicht übernommen"},
        {"Arnold", 1, "bald", "Eintrittsdatum »bald« ist kein Datum und wurde nicht übernommen"},
        {"Celik", 2, "Q3", "Jahrgang »Q3« ist kein Halbjahr (EF.1 bis EF.2) und wurde nicht übernommen"},
        {"Demir", 4, "sechs", "von Klasse »sechs« (E, Sek I) ist keine Klasse (1 bis 10) und wurde nicht übernommen"},
        {"Ernst", 5, "12", "bis Klasse »12« (E, Sek I) ist keine Klasse (1 bis 10) und wurde nicht übernommen"},
        {"Fuchs", 6, "2",
         "Note »2« (E, Sek I) ist keine Note der Sekundarstufe I (1 bis 1) und wurde nicht übernommen"},
        {"Graf", 7, "k.A.",
         "Halbjahr »k.A.« (D) ist kein Halbjahr (1 bis 2) und wurde mit Fach »D«, Note »6«, Fehlstd »7« nicht "
         "übernommen"},
        {"Haas", 9, "LK",
         "Abiturfach »LK« (D) ist keine Nummer einer Fachmarkierung (3 bis 4) und wurde nicht übernommen"},
        {"Iske", 10, "sehr gut",
         "Note »sehr gut« (D, EF.1) ist keine Note dieses Halbjahres (1+ bis 6) und wurde nicht übernommen"},
        {"Jung", 12, "?", "Geschlecht »?« ist kein Geschlecht (m, w, d, o oder ihr Name) und wurde nicht übernommen"},
        // Only begins with the letter of a gender.
        {"Kraus", 12, "Mädchen",
         "Geschlecht »Mädchen« ist kein Geschlecht (m, w, d, o oder ihr Name) und wurde nicht übernommen"},
    };
    QList<std::pair<QString, QString>> vorher;
    QList<std::pair<QString, QString>> zeilen;
    QStringList genannt;
    for (const auto& fall : faelle) {
        vorher.append({QString::fromUtf8(fall.name), gut.join(QLatin1Char(';'))});
        QStringList felder = gut;
        felder[fall.feld] = QString::fromUtf8(fall.text);
        // The row whose half-year is none brings other values too.
        if (fall.feld == 7) {
            felder[10] = QStringLiteral("6");
            felder[11] = QStringLiteral("7");
        }
        zeilen.append({QString::fromUtf8(fall.name), felder.join(QLatin1Char(';'))});
        genannt << QStringLiteral("Zeile %1: %2").arg(zeilen.size() + 1).arg(QString::fromUtf8(fall.genannt));
    }

    SchuelerImport* f = Oeffnen();
    ASSERT_TRUE(f);
    Laden(f, Dateiinhalt(kopf, vorher));
    f->zToolVor->trigger();
    using Z = SchuelerImportZustand;
    for (const auto& [feld, spalte] :
         std::initializer_list<std::pair<QWidget*, int>> {{f->EditName, 0},
                                                          {f->EditVorname, 1},
                                                          {f->EditGeburtsdatum, 2},
                                                          {f->EditEintrittDatum, 3},
                                                          {f->EditEintrittHalbjahr, 4},
                                                          {f->Sprachknopf(Z::SatzFach, 1), 5},
                                                          {f->Sprachknopf(Z::SatzVon, 1), 6},
                                                          {f->Sprachknopf(Z::SatzBis, 1), 7},
                                                          {f->Sprachknopf(Z::SatzNote, 1), 8},
                                                          {f->butGeschlecht, 14}})
        Fallenlassen(feld, QStringLiteral("<%1>").arg(spalte));
    ASSERT_EQ(f->EditEintrittHalbjahr->text(), QStringLiteral("EF.2"));
    ASSERT_EQ(f->Sprachknopf(Z::SatzNote, 1)->text(), QStringLiteral("1"));
    // The grid's cells are mapped anew for each file.
    f->ImportPanel->setCurrentIndex(2);
    Listenfeld* raster = f->ListboxLeistungsdaten;
    const auto RasterZuordnen = [&] {
        for (const auto& [spalte, quelle] : {std::pair {0, 9}, {1, 10}, {2, 11}, {3, 12}, {5, 13}})
            Fallenlassen(raster->viewport(), QStringLiteral("<%1>").arg(quelle),
                         raster->ZellRechteck(0, spalte).center());
    };
    RasterZuordnen();
    f->RadioName->click();
    f->CheckErsterDatensatz->setChecked(true);
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    ASSERT_TRUE(rec->ZusatzWarnungen.isEmpty());

    Laden(f, Dateiinhalt(kopf, zeilen));
    f->zToolVor->trigger();
    RasterZuordnen();
    f->CheckErsterDatensatz->setChecked(true);
    f->zToolImport->trigger();
    ASSERT_TRUE(LaufEnde(f));
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), qint64(std::size(faelle))) << "only updates";
    ASSERT_EQ(rec->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(rec->ZusatzWarnungen[0].Zusatz.split(QLatin1Char('\n')), genannt);

    FensterSchliessen();
    QTemporaryDir ordner;
    ASSERT_TRUE(SichernUndWiederOeffnen(ordner, APOTestdaten::Bytes(quelle)));
    KUVRADaten::SetzeAPOOrdner(QString());
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::shared_ptr<Schueler> s = Kim(QString::fromUtf8(fall.name));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->Basis->Geburtstag, QStringLiteral("01.02.2008"));
        EXPECT_EQ(s->Basis->SekIIEintritt, QStringLiteral("01.08.2023"));
        EXPECT_EQ(s->Basis->SekIIEintrittJahrgang, 2);
        EXPECT_EQ(s->Basis->Geschlecht, qint64 {Geschlechter::weiblich});
        const SprachKursPtr englisch =
            s->Basis->Sprachen ? s->Basis->Sprachen->FindeSprache(QStringLiteral("E")) : nullptr;
        ASSERT_TRUE(englisch);
        EXPECT_EQ(englisch->SIVon, 6);
        EXPECT_EQ(englisch->SIBis, 9);
        EXPECT_EQ(englisch->SINote(), QStringLiteral("1"));
        const FachDatenPtr deutsch = s->Laufbahn->FindeFachdaten(QStringLiteral("D"));
        ASSERT_TRUE(deutsch);
        EXPECT_TRUE(deutsch->Fachmarkierung->Leer());
        const KursPtr ef1 = deutsch->KursZeigen(1);
        ASSERT_TRUE(ef1 && ef1->vorhanden);
        EXPECT_EQ(ef1->Note, QStringLiteral("1+"));
        EXPECT_EQ(ef1->Fehl, 4);
        const KursPtr ef2 = deutsch->KursZeigen(2);
        EXPECT_TRUE(!ef2 || !ef2->vorhanden) << "nothing went into the current half-year";
    }
}

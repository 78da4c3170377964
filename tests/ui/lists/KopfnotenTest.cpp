// Head grades typed into a year-group list on the sample school's Albers, as
// a teacher types a year group's head grades: a number or a word is stored
// and shown as the word, any other text is refused with its reason while the
// stored grade comes back, an emptied entry shows the default in italics;
// saved and opened again the grade is there, and a report-card form prints
// it instead of the document's default.

#include "Schreiberfixtur.h"

#include "forms/Auswahlliste.h"
#include "forms/Formular.h"
#include "forms/FormularSeite.h"
#include "forms/Formularfeld.h"
#include "print/Aufzeichnung.h"
#include "print/FormularBeispiel.h"
#include "print/FormularDrucker.h"
#include "settings/ZeugnisEinstellungen.h"
#include "support/PdfLeser.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

namespace
{
const QStringList kKopfnotenspalten = {"Name", "Leistungsbereitschaft-3", "Sozialverhalten-3"};
constexpr int kLeistung = 2;
constexpr int kSozial = 3;

class Kopfnoten : public ListenUeberSchuelerfenster
{
protected:
    void SetUp() override
    {
        ListenUeberSchuelerfenster::SetUp();
        Tabellendaten vorlagen;
        vorlagen.GLEinfuegen(Vorlage(QStringLiteral("Kopfnoten"), kKopfnotenspalten, false));
        ASSERT_TRUE(vorlagen.Speichern());
    }

    // The year-group list on the template "Kopfnoten", chosen in "Jahrgangslisten".
    static Jahrgangsfenster* Kopfnotenliste()
    {
        const auto vorher = Offen<Jahrgangsfenster>();
        Menuebefehle::Ausfuehren(QStringLiteral("DatenJahrgangslisten"));
        const auto auswahl = Offen<Jahrgangslistenauswahl>();
        if (auswahl.size() != 1) {
            ADD_FAILURE() << "no choice of year-group lists";
            return nullptr;
        }
        QListWidget& liste = *auswahl.front()->Liste();
        const QList<QListWidgetItem*> treffer = liste.findItems(QStringLiteral("Kopfnoten"), Qt::MatchExactly);
        if (treffer.size() != 1) {
            ADD_FAILURE() << "no template Kopfnoten";
            return nullptr;
        }
        QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, liste.visualItemRect(treffer.front()).center());
        QTest::mouseClick(auswahl.front()->OK(), Qt::LeftButton);
        for (Jahrgangsfenster* f : Offen<Jahrgangsfenster>())
            if (!vorher.contains(f))
                return f;
        ADD_FAILURE() << "no year-group list opened";
        return nullptr;
    }

    int Zeile(Jahrgangsfenster& f) const
    {
        for (int r = 0; r < f.Tabelle()->rowCount(); ++r)
            if (Jahrgangstabelle::SchuelerID(*f.Tabelle(), r) == id)
                return r;
        return -1;
    }
    QTableWidgetItem* Zelle(Jahrgangsfenster& f, int spalte) const { return f.Tabelle()->item(Zeile(f), spalte); }

    // Opens Albers's cell of the column, replaces its text by the typed one
    // (the empty text by deleting) and presses Return.
    void Eingeben(Jahrgangsfenster& f, int spalte, const QString& text) const
    {
        f.activateWindow();
        f.Eingabe()->AktiviereEditZelle(Zeile(f), spalte);
        QLineEdit* editor = f.Eingabe()->Editor();
        ASSERT_NE(editor, nullptr) << "no editor opened";
        editor->selectAll();
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Backspace);
        else
            QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Albers's report card printed to PDF with a form that gives her head
    // grade of Q1.1; the text of the page.
    QString ZeugnisText() const
    {
        const QString pdf = ordner.filePath(QStringLiteral("Kopfnote.pdf"));
        const auto dialoge = TestDruckDialoge::Installieren();
        dialoge->FormularAufPdf(pdf);
        auto formular = FormularBeispiel::Neu();
        FormularBeispiel::Text(formular->Seiten[0]->Daten(), 40, 200,
                               QStringLiteral("Leistungsbereitschaft: <Leistungsbereitschaft-3>"));
        auto menge = std::make_shared<Menge>();
        menge->Einfuegen(id);
        Auswahlliste auswahl;
        auswahl.NeueMenge(QString(), menge);
        Formularfeld feld;
        QString meldung;
        {
            FormularDrucker drucker(feld);
            EXPECT_TRUE(drucker.DruckerEingestellt());
            EXPECT_TRUE(drucker.DruckGraphikErmittelt());
            EXPECT_TRUE(drucker.FormularDrucken(*formular, auswahl, QStringLiteral("Zeugnis.kvf"), meldung))
                << meldung.toStdString();
            drucker.Drucken();
        }
        TestDruckDialoge::Entfernen();
        EXPECT_EQ(PdfLeser::Seitenzahl(pdf), 1);
        return PdfLeser::SeitenText(pdf, 1);
    }
};
} // namespace

// KUVRA_FENSTER_ANSICHT=/tmp/kopfnote (under a real X server) keeps a picture
// of the screen with the refused cell and its reason ("/tmp/kopfnote.png").
TEST_F(Kopfnoten, EineGetippteKopfnoteWirdGespeichertGezeigtUndGedruckt)
{
    Oeffnen();
    // The document's defaults: "gut" and "befriedigend"; Albers holds
    // "befriedigend" and "gut" as her window's report-card tab sets them.
    KUVRADaten::EinstellungZeugnis->DefaultLeistung = QStringLiteral("2");
    KUVRADaten::EinstellungZeugnis->DefaultSozialverhalten = QStringLiteral("3");
    Gespeichert().Zeugnis->LeistungSpeichern(QStringLiteral("befriedigend"), 3);
    Gespeichert().Zeugnis->SozialverhaltenSpeichern(QStringLiteral("gut"), 3);
    Jahrgangsfenster* f = Kopfnotenliste();
    ASSERT_NE(f, nullptr);
    ASSERT_GE(Zeile(*f), 0);
    EXPECT_EQ(Zelle(*f, kLeistung)->text(), QStringLiteral("befriedigend"));

    // The number: stored as the grade, shown as its word.
    Eingeben(*f, kLeistung, QStringLiteral("1"));
    EXPECT_EQ(aufnahme->Signaltoene, 0);
    EXPECT_EQ(f->Eingabe()->Editor(), nullptr);
    EXPECT_EQ(Gespeichert().Zeugnis->LeistungLiefern(3), QStringLiteral("sehr gut"));
    EXPECT_EQ(Zelle(*f, kLeistung)->text(), QStringLiteral("sehr gut"));
    EXPECT_FALSE(Zelle(*f, kLeistung)->font().italic());
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);

    // No head grade: refused, the stored grade comes back and the editor says why.
    Eingeben(*f, kLeistung, QStringLiteral("sehr gut!"));
    EXPECT_EQ(aufnahme->Signaltoene, 1);
    QLineEdit* editor = f->Eingabe()->Editor();
    ASSERT_NE(editor, nullptr) << "the editor stays on the refused cell";
    EXPECT_EQ(f->Tabelle()->currentIndex(), f->Tabelle()->model()->index(Zeile(*f), kLeistung));
    EXPECT_EQ(editor->text(), QStringLiteral("sehr gut"));
    EXPECT_EQ(editor->toolTip(),
              QStringLiteral("„sehr gut!“ ist keine Kopfnote: möglich sind sehr gut (1), gut (2), "
                             "befriedigend (3) und unbefriedigend (4)."));
    EXPECT_EQ(Gespeichert().Zeugnis->LeistungLiefern(3), QStringLiteral("sehr gut"));
    if (const QString ziel = qEnvironmentVariable("KUVRA_FENSTER_ANSICHT"); !ziel.isEmpty()) {
        QTest::qWait(500);
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(ziel + QStringLiteral(".png")));
    }
    // Return on the restored grade takes it as it is.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(aufnahme->Signaltoene, 1);
    EXPECT_EQ(f->Eingabe()->Editor(), nullptr);
    EXPECT_EQ(Zelle(*f, kLeistung)->text(), QStringLiteral("sehr gut"));

    // An emptied entry shows the default, in italics; a refused text on it
    // empties the editor, and Return leaves the entry empty.
    Eingeben(*f, kSozial, QString());
    EXPECT_EQ(Gespeichert().Zeugnis->SozialverhaltenLiefern(3), QString());
    EXPECT_EQ(Zelle(*f, kSozial)->text(), QStringLiteral("befriedigend"));
    EXPECT_TRUE(Zelle(*f, kSozial)->font().italic());
    Eingeben(*f, kSozial, QStringLiteral("mangelhaft"));
    EXPECT_EQ(aufnahme->Signaltoene, 2);
    editor = f->Eingabe()->Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QString());
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->Eingabe()->Editor(), nullptr);
    EXPECT_EQ(Gespeichert().Zeugnis->Sozialverhalten[2], QString());
    EXPECT_EQ(Zelle(*f, kSozial)->text(), QStringLiteral("befriedigend"));
    EXPECT_TRUE(Zelle(*f, kSozial)->font().italic());

    // Saved and opened again, the list shows the grade and the form prints it.
    KUVRADaten::DateiSpeichern();
    ASSERT_FALSE(KUVRADaten::aktuelleDatei->Geaendert) << aufnahme->Meldungen.join('\n').toStdString();
    Oeffnen();
    EXPECT_EQ(Gespeichert().Zeugnis->LeistungLiefern(3), QStringLiteral("sehr gut"));
    EXPECT_EQ(Gespeichert().Zeugnis->SozialverhaltenLiefern(3), QString());
    f = Kopfnotenliste();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Zelle(*f, kLeistung)->text(), QStringLiteral("sehr gut"));
    EXPECT_EQ(Zelle(*f, kSozial)->text(), QStringLiteral("befriedigend"));
    const QString zeugnis = ZeugnisText();
    EXPECT_TRUE(zeugnis.contains(QStringLiteral("Leistungsbereitschaft: sehr gut"))) << zeugnis.toStdString();
    EXPECT_TRUE(aufnahme->Meldungen.isEmpty()) << aufnahme->Meldungen.join('\n').toStdString();
}

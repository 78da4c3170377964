// A new student typed into "Schüler › Neu" on the sample school and not
// stored, while something closes every student window: the CSV import at
// its end, the grade import at its start, another document opened, the quit.
// Where the window's store is refused (the identifier another student
// carries, no identifier and "Nein") the window stays open with what was
// typed, nothing of it is stored anywhere, and what closed the windows says
// what it did; only the answer that says it drops the student drops him.
// Every question is answered through the real message box.

#include "BeispielschuleNoten.h"
#include "CSVImportBedienung.h"

#include "core/DialogVertretung.h"
#include "core/Nachrichtenzentrum.h"
#include "document/BasisEinstellungen.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/NotenImport.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"
#include "student/Basisdaten.h"
#include "student/Kurs.h"
#include "student/Schueler.h"
#include "support/DialogRecorder.h"
#include "support/Wiederoeffnen.h"
#include "support/Meldungsfenster.h"
#include "support/OffeneFenster.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/Nachrichtenfenster.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/exchange/NotenKUVRAeinlesen.h"
#include "ui/student/DatenSeite.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/Schuelerfensterbefehle.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

namespace
{

const QString kKennung = QStringLiteral("K-4711");
const QString kNotenFrage = QStringLiteral("Sollen die Noten jetzt importiert werden?");
const QString kFrage = QStringLiteral("Die geänderten Daten von Neumann, Kim wurden noch nicht gesichert.");
const QString kKennungFrage = QStringLiteral("Sollen die Daten des Schülers gesichert werden?");
const QString kErklaerung = kKennungFrage +
    QStringLiteral(" „Nein“ schließt das Schülerfenster und verwirft die Änderungen. „Abbrechen“ lässt es mit den "
                   "Änderungen geöffnet.");
const QString kOffen =
    QStringLiteral("Das Schülerfenster von Neumann, Kim bleibt mit den nicht gesicherten Änderungen geöffnet.");
const QString kNichtGestartet = QStringLiteral(" Der Notenimport wird nicht gestartet.");
const QString kDateiFrage = QStringLiteral("Die geänderten Daten von Neumann, Kim wurden noch nicht gesichert.\nSoll "
                                           "die Datei dennoch geschlossen werden?");

// The sample school's Q1 with the grade import's folder; Albers carries the
// identifier K-4711, and Albers's German course of Q1.1 has a teacher's
// result file waiting in the folder.
class NichtGesichertBleibtOffen : public BeispielschuleNoten
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BeispielschuleNoten::SetUp());
        Albers().SchildKennung = kKennung;
        vorher = Liste().AnzahlSchueler();
        const KursPtr deutsch = Albers().LiefereKurs(QStringLiteral("D"), 3);
        ASSERT_NE(deutsch, nullptr);
        alteNote = deutsch->Note;
        neueNote = KUVRADaten::APODaten->NotensystemVonHalbjahr(3)->WertToKuerzel(3);
        ASSERT_NE(alteNote, neueNote);
        ASSERT_NO_FATAL_FAILURE(DeutschlisteAblegen(neueNote));
    }

    // The refusal of the identifier Albers carries.
    QString Doppelt() const
    {
        return QStringLiteral("Die Kennungen von Neumann, Kim und %1 sind identisch! Sie müssen eine andere Kennung "
                              "vergeben.")
            .arg(Albers().Name());
    }

    // "Schüler › Neu" with the name, first names and identifier typed into
    // its "Daten" tab.
    static QPointer<Schuelerfenster> NeuGetippt(const QString& kennung)
    {
        const QList<Schuelerfenster*> vorher = Offen<Schuelerfenster>();
        EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("DatenEingeben")), std::optional<bool>(true));
        QPointer<Schuelerfenster> neu;
        for (Schuelerfenster* f : Offen<Schuelerfenster>())
            if (!vorher.contains(f))
                neu = f;
        if (!neu) {
            ADD_FAILURE() << "no new-student window";
            return neu;
        }
        neu->activateWindow();
        DatenSeite& daten = *neu->Daten();
        for (const auto& [feld, text] :
             {std::pair {daten.EditName(), QStringLiteral("Neumann")},
              std::pair {daten.EditVorname(), QStringLiteral("Kim")}, std::pair {daten.EditKennung(), kennung}}) {
            feld->setFocus();
            QTest::keyClicks(feld, text);
        }
        EXPECT_TRUE(neu->zToolSichern->isEnabled());
        return neu;
    }

    // The window is open with all that was typed, still to be stored, and
    // no student of its name is stored.
    static void GetipptUndNichtGespeichert(const QPointer<Schuelerfenster>& f, const QString& kennung)
    {
        ASSERT_TRUE(f) << "the window stays open";
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->Daten()->EditName()->text(), QStringLiteral("Neumann"));
        EXPECT_EQ(f->Daten()->EditVorname()->text(), QStringLiteral("Kim"));
        EXPECT_EQ(f->Daten()->EditKennung()->text(), kennung);
        EXPECT_TRUE(f->Daten()->EditKennung()->isEnabled()) << "a new student's identifier stays editable";
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Schüler: Neumann, Kim"));
        EXPECT_TRUE(f->zToolSichern->isEnabled()) << "the edits are still to be stored";
        EXPECT_TRUE(f->Steuerung().IstNeu());
        EXPECT_EQ(Liste().LiefereNummerbyNamenSchluessel(QStringLiteral("Neumann"), QStringLiteral("Kim")), 0);
    }

    // The students who carry the identifier.
    static qint64 MitKennung(const QString& kennung)
    {
        qint64 n = 0;
        for (qint64 p = 1; p <= Liste().AnzahlSchueler(); ++p)
            n += Liste().Zeigen(p)->SchildKennung == kennung ? 1 : 0;
        return n;
    }

    // The CSV import's window on a file that gives Bergmann a street and
    // brings a new student Ohm, Ida, ready to import.
    QPointer<SchuelerImport> CSVBereit()
    {
        const auto b = Liste().LiefereSchuelerbyID(bergmann);
        DialogRecorderGuard vorab;
        QPointer<SchuelerImport> import = CSVImportBedienung::Bereit(
            *vorab, ordner.filePath(QStringLiteral("import.csv")),
            QStringLiteral("Name;Vornamen;Geburtsdatum;Strasse\n%1;%2;%3;Am Markt 3\nOhm;Ida;03.04.2008;Ringweg 9\n")
                .arg(b->Basis->Name, b->Basis->Vornamen, b->Basis->Geburtstag));
        EXPECT_TRUE(vorab->Anfragen.isEmpty()) << vorab->Anfragen.front().Nachricht.toStdString();
        EXPECT_TRUE(vorab->Meldungen.isEmpty()) << vorab->Meldungen.join('\n').toStdString();
        return import;
    }

    // What the CSV import said it did: Bergmann's street and the new Ohm.
    void CSVImportiert() const
    {
        EXPECT_EQ(Liste().LiefereSchuelerbyID(bergmann)->Basis->Strasse, QStringLiteral("Am Markt 3"));
        EXPECT_GT(Liste().LiefereNummerbyNamenSchluessel(QStringLiteral("Ohm"), QStringLiteral("Ida")), 0);
    }

    // Nothing of the grade file reached Albers, and the file is not marked
    // read.
    void NichtsEingelesen(const NotenKUVRAeinlesen& f) const
    {
        EXPECT_EQ(Albers().LiefereKurs(QStringLiteral("D"), 3)->Note, alteNote);
        EXPECT_NE(f.Zeilen->Zelle(0, NotenImport::SpalteImportiert), QStringLiteral("1"));
    }

    qint64 vorher = 0;
    QString alteNote;
    QString neueNote;
};
} // namespace

// The identifier Albers carries: "Ja" to storing is refused at the CSV
// import's end, which goes on without the window, and at the grade import's
// start, which does not begin; opening another document and the quit stop
// at the window's question. Given an identifier of his own, the window
// stores Neumann with all that was typed, beside the student the import
// brought, and the grade import then reads the file.
TEST_F(NichtGesichertBleibtOffen, EineDoppelteKennungLaesstDasFensterOffen)
{
    QPointer<Schuelerfenster> f = NeuGetippt(kKennung);
    ASSERT_TRUE(f);
    const qint64 vorgemerkt = f->Steuerung().derSchueler->internID;

    {
        SCOPED_TRACE("the CSV import's end");
        const QPointer<SchuelerImport> import = CSVBereit();
        ASSERT_TRUE(import);
        Meldungsfenster meldungen;
        meldungen.KnopfSpaeter(kFrage, QStringLiteral("Ja"));
        meldungen.KnopfSpaeter(Doppelt(), QStringLiteral("OK"));
        meldungen.KnopfSpaeter(kOffen, QStringLiteral("OK"));
        CSVImportBedienung::Importieren(*import);
        EXPECT_EQ(meldungen.Texte, QStringList({kFrage, Doppelt(), kOffen}));
        ASSERT_FALSE(meldungen.Knoepfe.isEmpty());
        // "Nein" drops the edits, so "Abbrechen" is there; the order is the
        // platform's.
        QStringList knoepfe = meldungen.Knoepfe.front();
        knoepfe.sort();
        EXPECT_EQ(knoepfe, QStringList({"Abbrechen", "Ja", "Nein"}));
        EXPECT_EQ(meldungen.Erklaerungen.front(), kErklaerung);
        ASSERT_NO_FATAL_FAILURE(GetipptUndNichtGespeichert(f, kKennung));
        CSVImportiert();
        EXPECT_EQ(Liste().AnzahlSchueler(), vorher + 1);
        EXPECT_EQ(MitKennung(kKennung), 1) << "Albers alone";
        // The import's new student has a number of his own.
        EXPECT_EQ(f->Steuerung().derSchueler->internID, vorgemerkt);
        EXPECT_NE(
            Liste().SchuelerID(Liste().LiefereNummerbyNamenSchluessel(QStringLiteral("Ohm"), QStringLiteral("Ida"))),
            vorgemerkt);
        import->FensterSchliessen(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    NotenKUVRAeinlesen* noten = nullptr;
    {
        SCOPED_TRACE("the grade import's start");
        Meldungsfenster meldungen;
        meldungen.KnopfSpaeter(kNotenFrage, QStringLiteral("Ja"));
        meldungen.KnopfSpaeter(kFrage, QStringLiteral("Ja"));
        meldungen.KnopfSpaeter(Doppelt(), QStringLiteral("OK"));
        meldungen.KnopfSpaeter(kOffen + kNichtGestartet, QStringLiteral("OK"));
        noten = NotenEinlesen();
        ASSERT_NE(noten, nullptr);
        EXPECT_EQ(meldungen.Texte, QStringList({kNotenFrage, kFrage, Doppelt(), kOffen + kNichtGestartet}));
        ASSERT_EQ(meldungen.Erklaerungen.size(), 4);
        EXPECT_EQ(meldungen.Erklaerungen.at(0),
                  QStringLiteral("Vor dem Notenimport werden alle Schülerfenster geschlossen. Bei jedem "
                                 "Schülerfenster mit geänderten Daten werden Sie gefragt, ob diese gesichert werden "
                                 "sollen; bleibt eines geöffnet, wird der Notenimport nicht gestartet."));
        EXPECT_EQ(meldungen.Erklaerungen.at(1),
                  kErklaerung + QStringLiteral(" Der Notenimport wird dann nicht gestartet."));
        ASSERT_NO_FATAL_FAILURE(GetipptUndNichtGespeichert(f, kKennung));
        NichtsEingelesen(*noten);
        noten->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        SCOPED_TRACE("another document opened");
        const QString andere = ordner.filePath(QStringLiteral("Andere.kvd"));
        ASSERT_TRUE(QFile::copy(pfad, andere));
        const DateiPtr datei = KUVRADaten::aktuelleDatei;
        Meldungsfenster meldungen;
        meldungen.KnopfSpaeter(kDateiFrage, QStringLiteral("Nein"));
        KUVRADaten::DateiOeffnen(andere);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(meldungen.Texte, QStringList {kDateiFrage});
        EXPECT_EQ(KUVRADaten::aktuelleDatei, datei);
        EXPECT_TRUE(datei->Geoeffnet());
        ASSERT_NO_FATAL_FAILURE(GetipptUndNichtGespeichert(f, kKennung));
    }
    {
        SCOPED_TRACE("the quit");
        Nachrichtenfenster::SetzeAnwendungWirdBeendet(true);
        Meldungsfenster meldungen;
        meldungen.TasteSpaeter(kDateiFrage, Qt::Key_Escape);
        EXPECT_FALSE(KUVRADaten::DateiGeschlossen());
        Nachrichtenfenster::SetzeAnwendungWirdBeendet(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(meldungen.Texte, QStringList {kDateiFrage});
        EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet());
        ASSERT_NO_FATAL_FAILURE(GetipptUndNichtGespeichert(f, kKennung));
    }

    // An identifier of his own: Neumann is stored with all that was typed.
    DialogRecorderGuard danach;
    f->activateWindow();
    f->Daten()->EditKennung()->setFocus();
    f->Daten()->EditKennung()->selectAll();
    QTest::keyClicks(f->Daten()->EditKennung(), QStringLiteral("K-4712"));
    f->zToolSichern->trigger();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    const qint64 p = Liste().LiefereNummerbyNamenSchluessel(QStringLiteral("Neumann"), QStringLiteral("Kim"));
    ASSERT_GT(p, 0);
    EXPECT_EQ(Liste().Zeigen(p)->SchildKennung, QStringLiteral("K-4712"));
    EXPECT_EQ(Liste().AnzahlSchueler(), vorher + 2);
    EXPECT_EQ(Liste().Schuelermenge()->Anzahl(), Liste().AnzahlSchueler()) << "a number carried twice";
    EXPECT_TRUE(danach->Meldungen.isEmpty()) << danach->Meldungen.join('\n').toStdString();
    EXPECT_TRUE(danach->Anfragen.isEmpty()) << danach->Anfragen.front().Nachricht.toStdString();

    // With every window stored, the grade import reads the file.
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(f.isNull());
    noten = NotenEinlesen();
    ASSERT_NE(noten, nullptr);
    EXPECT_EQ(Albers().LiefereKurs(QStringLiteral("D"), 3)->Note, neueNote);
    EXPECT_EQ(danach->Meldungen, QStringList {"Aus einer Notenliste wurde ein Eintrag übernommen."});
}

// A new student without an identifier: the answers at the CSV import's end
// and at the grade import's start, each through the real message box. Only
// "Nein" to storing, which says that it drops the edits, closes the window
// without them; "Ja" to storing without an identifier stores him.
TEST_F(NichtGesichertBleibtOffen, OhneKennungSchliesstNurDasVerwerfenDasFenster)
{
    enum class Weg { CSV, Noten };
    enum class Ende { Offen, Verworfen, Gespeichert };
    struct Fall
    {
        const char* name;
        Weg weg;
        // The answers after the grade import's own question, by button;
        // empty for Escape.
        QStringList antworten;
        QStringList texte;
        Ende ende;
    };
    const QString fehlt = kKennungFrage;
    const Fall faelle[] = {
        {"CSV import, Ja, then Nein to storing without one",
         Weg::CSV,
         {"Ja", "Nein", "OK"},
         {kFrage, fehlt, kOffen},
         Ende::Offen},
        {"grade import, Ja, then Nein to storing without one",
         Weg::Noten,
         {"Ja", "Nein", "OK"},
         {kNotenFrage, kFrage, fehlt, kOffen + kNichtGestartet},
         Ende::Offen},
        {"grade import, Escape", Weg::Noten, {}, {kNotenFrage, kFrage}, Ende::Offen},
        {"CSV import, Escape", Weg::CSV, {}, {kFrage}, Ende::Offen},
        {"CSV import, Nein", Weg::CSV, {"Nein"}, {kFrage}, Ende::Verworfen},
        {"CSV import, Ja, then Ja to storing without one", Weg::CSV, {"Ja", "Ja"}, {kFrage, fehlt}, Ende::Gespeichert},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QPointer<Schuelerfenster> f = NeuGetippt(QString());
        ASSERT_TRUE(f);
        const qint64 anzahl = Liste().AnzahlSchueler();
        const QPointer<SchuelerImport> import = fall.weg == Weg::CSV ? CSVBereit() : nullptr;
        NotenKUVRAeinlesen* noten = nullptr;
        {
            Meldungsfenster meldungen;
            // Each answer for the box of the case's text at its place.
            const qsizetype erste = fall.weg == Weg::Noten ? 1 : 0;
            if (fall.weg == Weg::Noten)
                meldungen.KnopfSpaeter(kNotenFrage, QStringLiteral("Ja"));
            if (fall.antworten.isEmpty())
                meldungen.TasteSpaeter(fall.texte.value(erste), Qt::Key_Escape);
            for (qsizetype i = 0; i < fall.antworten.size(); ++i)
                meldungen.KnopfSpaeter(fall.texte.value(erste + i), fall.antworten.at(i));
            if (fall.weg == Weg::CSV) {
                ASSERT_TRUE(import);
                CSVImportBedienung::Importieren(*import);
                CSVImportiert();
            } else {
                noten = NotenEinlesen();
                ASSERT_NE(noten, nullptr);
                NichtsEingelesen(*noten);
            }
            EXPECT_EQ(meldungen.Texte, fall.texte);
        }
        // What is asked after the answers is recorded.
        DialogRecorderGuard danach;
        const qint64 neu = fall.weg == Weg::CSV ? 1 : 0;
        switch (fall.ende) {
        case Ende::Offen:
            ASSERT_NO_FATAL_FAILURE(GetipptUndNichtGespeichert(f, QString()));
            EXPECT_EQ(Liste().AnzahlSchueler(), anzahl + neu);
            break;
        case Ende::Verworfen:
            EXPECT_TRUE(f.isNull());
            EXPECT_EQ(Liste().LiefereNummerbyNamenSchluessel(QStringLiteral("Neumann"), QStringLiteral("Kim")), 0);
            EXPECT_EQ(Liste().AnzahlSchueler(), anzahl + neu);
            break;
        case Ende::Gespeichert: {
            EXPECT_TRUE(f.isNull());
            const qint64 p = Liste().LiefereNummerbyNamenSchluessel(QStringLiteral("Neumann"), QStringLiteral("Kim"));
            ASSERT_GT(p, 0);
            EXPECT_TRUE(Liste().Zeigen(p)->SchildKennung.isEmpty());
            EXPECT_EQ(Liste().AnzahlSchueler(), anzahl + neu + 1);
            break;
        }
        }
        if (import)
            import->FensterSchliessen(true);
        if (noten)
            noten->close();
        AlleFensterZu();
        // Each case on the document as the sample wrote it.
        KUVRADaten::aktuelleDatei->Geaendert = false;
        KUVRADaten::DateiOeffnen(pfad);
        ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet());
    }
}

// The questions and notices of the grade import's start and the CSV import's
// end over a window whose identifier Albers carries, on a real screen, each
// grabbed before it is answered:
// KUVRA_FENSTER_ANSICHT=/tmp/offen QT_QPA_PLATFORM=xcb build/tests/test_ui_exchange --gtest_filter='*BleibtOffen*Ansicht*'
TEST_F(NichtGesichertBleibtOffen, Ansicht)
{
    const QString ziel = qEnvironmentVariable("KUVRA_FENSTER_ANSICHT");
    if (ziel.isEmpty())
        GTEST_SKIP() << "KUVRA_FENSTER_ANSICHT is not set";
    QPointer<Schuelerfenster> f = NeuGetippt(kKennung);
    ASSERT_TRUE(f);
    f->move(20, 20);
    // Each box shown: grabbed, then answered with the next caption.
    QStringList antworten;
    int bild = 0;
    QTimer wache;
    wache.setInterval(300);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr || !box->isVisible() || antworten.isEmpty())
                continue;
            EXPECT_TRUE(box->screen()->grabWindow(0).save(QStringLiteral("%1-%2.png").arg(ziel).arg(++bild)));
            const QString knopf = antworten.takeFirst();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == knopf)
                    b->click();
            return;
        }
    });
    wache.start();
    const DialogVertretung echt(std::make_shared<QtDialoge>());
    antworten = {"Ja", "Ja", "OK", "OK"};
    NotenKUVRAeinlesen* noten = NotenEinlesen();
    ASSERT_NE(noten, nullptr);
    noten->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QPointer<SchuelerImport> import = CSVBereit();
    ASSERT_TRUE(import);
    antworten = {"Ja", "OK", "OK"};
    CSVImportBedienung::Importieren(*import);
    EXPECT_TRUE(antworten.isEmpty());
    EXPECT_EQ(bild, 7);
    import->FensterSchliessen(true);
}

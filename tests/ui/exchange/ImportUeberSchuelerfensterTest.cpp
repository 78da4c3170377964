// Three imports, each over an open student window of the student it writes
// while the window holds an edit typed into its "Daten" tab: the window asks
// through the real message box, and the record stored afterwards keeps what
// the import wrote, and the window's edit where the answer stores it;
// Escape keeps the window open with its edit.

#include "exchange/LiteFixtur.h"

#include "CSVImportBedienung.h"

#include "core/Dateitypen.h"
#include "document/Dateiextern.h"
#include "rules/Markierung.h"
#include "settings/Transfertabellen.h"
#include "settings/WennDannDaten.h"
#include "support/Meldungsfenster.h"
#include "support/Schuelertexte.h"
#include "support/OffeneFenster.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/exchange/KUVRAImport.h"
#include "ui/exchange/SchuelerImport.h"
#include "ui/exchange/SchuelerKUVRAeinlesen.h"
#include "ui/student/DatenSeite.h"
#include "ui/student/KurseSeite.h"
#include "ui/student/LaufbahnSeite.h"
#include "ui/student/LaufbahnTafel.h"
#include "ui/student/SprachKnopf.h"
#include "ui/student/SprachenSeite.h"
#include "ui/student/Zellenmodell.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/Schuelerfensterbefehle.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QRadioButton>
#include <QTest>

#include <map>

namespace
{
class OffeneDatei : public Datei
{
public:
    bool Geoeffnet() const override { return true; }
};

class OffenesNachbardokument : public Dateiextern
{
public:
    bool Geoeffnet() const override { return true; }
    QString Name() const override { return QStringLiteral("Nachbar.kvd"); }
};

const QString kBleibt = QStringLiteral("Inzwischen wurden die Daten auch an anderer Stelle gesichert; was dort "
                                       "geändert wurde, bleibt erhalten.");

QString Ueberschreibt(const char* felder)
{
    return QStringLiteral("Inzwischen wurden die Daten auch an anderer Stelle gesichert. „Ja“ überschreibt die dort "
                          "gesicherten Angaben bei: %1. Alles andere dort Geänderte bleibt erhalten.")
        .arg(QString::fromUtf8(felder));
}

// The answer to the student window's question.
enum class Antwort { Ja, Nein, Escape };

void Beantworten(Meldungsfenster& meldungen, const QString& frage, Antwort antwort)
{
    switch (antwort) {
    case Antwort::Ja: meldungen.KnopfSpaeter(frage, QStringLiteral("Ja")); break;
    case Antwort::Nein: meldungen.KnopfSpaeter(frage, QStringLiteral("Nein")); break;
    case Antwort::Escape: meldungen.TasteSpaeter(frage, Qt::Key_Escape); break;
    }
}

// A case of an import over a window: the field typed into and its text, the
// answer to the window's question and the hint the question carries.
struct Tippfall
{
    const char* name;
    const char* feld;
    const char* text;
    Antwort antwort;
    QString hinweis;
    // The other document's record is a namesake of another GUID that
    // differs in nothing else.
    bool namensvetter = false;
};

// The personal data by the names the student window gives them.
using Personalien = std::map<QString, QString>;

Personalien PersonalienVon(const Schueler& s)
{
    const Basisdaten& b = *s.Basis;
    return {{QStringLiteral("Name"), b.Name},
            {QStringLiteral("Vornamen"), b.Vornamen},
            {QStringLiteral("Rufname"), b.Rufname},
            {QStringLiteral("Straße"), b.Strasse},
            {QStringLiteral("PLZ"), b.PLZ},
            {QStringLiteral("Ort"), b.Ort},
            {QStringLiteral("Geburtsdatum"), b.Geburtstag},
            {QStringLiteral("Notizen"), b.Merkmal},
            {QStringLiteral("SchildKennung"), s.SchildKennung}};
}

QWidget* Editor(const DatenSeite& daten, const QString& feld)
{
    if (feld == QLatin1String("Vornamen"))
        return daten.EditVorname();
    if (feld == QStringLiteral("Straße"))
        return daten.EditStrasse();
    if (feld == QLatin1String("Ort"))
        return daten.EditOrt();
    if (feld == QLatin1String("Notizen"))
        return daten.EditMerkmal();
    return nullptr;
}

// The light edition's rule file with chemistry beside German in every
// half-year of the upper stage, and a grade system of points for each.
class ImportUeberSchuelerfenster : public LiteTest
{
protected:
    void SetUp() override
    {
        LiteTest::SetUp();
        KUVRADaten::aktuelleDatei = std::make_shared<OffeneDatei>();
        APODatei& apo = *KUVRADaten::APODaten;
        apo.FachAnfuegen(std::make_shared<Fach>(QStringLiteral("Chemie"), QStringLiteral("CH"), 5, 3));
        for (qint64 h = 1; h <= HMax; ++h)
            apo.zHalbjahre[size_t(h)]->erlaubteFaecher->Einfuegen(QStringLiteral("CH"));
        apo.APO[0]->APOFaecher = std::make_shared<Menge>(QStringLiteral(",D,E,CH,"));
        Roh r;
        r.I16(1).P(QStringLiteral("Punkte")).I16(15);
        for (qint64 p = 15; p >= 0; --p) {
            const QString kuerzel = QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0'));
            r.P(kuerzel).P(kuerzel + QStringLiteral(" Punkte")).P(kuerzel).I16(p);
        }
        Datenstrom strom(r.b);
        const auto punkte = std::make_shared<Notensystem>(strom);
        ASSERT_TRUE(strom.Ok());
        for (const auto& hj : apo.zHalbjahre)
            hj->dasNotensystem = punkte;
        TextTypen::_Initialize();
        Menuebefehle::AnwendungsbindungenLoeschen();
        Austauschbefehle::Binden();
    }
    void TearDown() override
    {
        AlleFensterZu();
        Menuebefehle::AnwendungsbindungenLoeschen();
        LiteTest::TearDown();
    }

    // A student with personal data of every kind, a graded German course in
    // EF.1 and no changes pending, entered into the open document; its
    // position.
    static qint64 Eintragen(qint64 id, const QString& name, const QString& guid)
    {
        KUVRADaten::alleSchueler->Ersetzen(0, Person(id, name, guid));
        return KUVRADaten::alleSchueler->LiefereNummerbyID(id);
    }
    // The student of one case, of its own name and GUID ("Wahl101",
    // "GUIDWAHL101"), entered anew, with a copy of him as entered.
    struct Fallschueler
    {
        QString guid;
        QString name;
        qint64 position = 0;
        std::shared_ptr<Schueler> vorher;
    };
    static Fallschueler NeuerFall(const QString& art, qint64 id)
    {
        Fallschueler f;
        f.guid = QStringLiteral("GUID%1%2").arg(art.toUpper()).arg(id);
        f.name = art + QString::number(id);
        f.position = Eintragen(id, f.name, f.guid);
        f.vorher = KUVRADaten::alleSchueler->Zeigen(f.position)->Clone();
        return f;
    }
    static std::shared_ptr<Schueler> Person(qint64 id, const QString& name, const QString& guid)
    {
        auto s = std::make_shared<Schueler>(guid);
        s->internID = id;
        s->SchildKennung = QStringLiteral("K%1").arg(id);
        Basisdaten& b = *s->Basis;
        b.Name = name;
        b.Vornamen = b.Rufname = QStringLiteral("Kim");
        b.Strasse = QStringLiteral("Hauptstr. 1");
        b.PLZ = QStringLiteral("45127");
        b.Ort = QStringLiteral("Essen");
        b.Geburtstag = QStringLiteral("01.02.2008");
        b.Merkmal = QStringLiteral("Notiz");
        b.APOVersion = 4;
        Benoten(*s, QStringLiteral("D"), 1, QStringLiteral("12"));
        s->GeaendertReset();
        return s;
    }
    // A course of the subject in half-year h with the grade.
    static void Benoten(Schueler& s, const QString& fach, qint64 h, const QString& note)
    {
        FachDatenPtr daten = s.Laufbahn->FindeFachdaten(fach);
        if (!daten) {
            daten = std::make_shared<FachDaten>(fach, std::make_shared<Menge>());
            s.Laufbahn->FachdatenAnfuegen(daten);
        }
        auto kurs = std::make_shared<::Kurs>();
        kurs->Note = note;
        daten->KursEintragen(h, kurs);
    }
    // The course path as "CH:3=11;D:1=12,2=10": each subject with its
    // half-years taken and their grades.
    static QString Belegung(const Schueler& s)
    {
        QStringList faecher;
        for (qint64 i = 0; i <= s.Laufbahn->FachdatenMax(); ++i) {
            const FachDatenPtr f = s.Laufbahn->FachdatenZeigen(i);
            QStringList kurse;
            for (qint64 h = 1; h <= HMax; ++h)
                if (f->KursVorhanden(h))
                    kurse << QStringLiteral("%1=%2").arg(h).arg(f->KursZeigen(h)->Note);
            faecher << f->Fachkuerzel + QLatin1Char(':') + kurse.join(QLatin1Char(','));
        }
        faecher.sort();
        return faecher.join(QLatin1Char(';'));
    }

    // The student window on the position with the text typed into the field
    // of its "Daten" tab: an unsaved edit.
    static QPointer<Schuelerfenster> OeffnenUndTippen(qint64 position, const QString& feld, const QString& text)
    {
        QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
        EXPECT_TRUE(f);
        if (!f)
            return f;
        f->activateWindow();
        QWidget* editor = Editor(*f->Daten(), feld);
        if (editor == nullptr) {
            ADD_FAILURE() << "no field " << feld.toStdString();
            return f;
        }
        if (auto* zeile = qobject_cast<QLineEdit*>(editor))
            zeile->selectAll();
        else if (auto* notizen = qobject_cast<QPlainTextEdit*>(editor))
            notizen->selectAll();
        QTest::keyClicks(editor, text);
        EXPECT_TRUE(f->zToolSichern->isEnabled()) << "the edit is pending";
        return f;
    }

    // What the stored record is to hold: the record before the import with
    // the import's fields, and the typed field where the answer ("Ja")
    // stores the window's edits.
    static Personalien Erwartet(Personalien vorher, const Personalien& importiert, Antwort antwort, const QString& feld,
                                const QString& text)
    {
        for (const auto& [name, wert] : importiert)
            vorher[name] = wert;
        if (antwort == Antwort::Ja)
            vorher[feld] = text;
        return vorher;
    }

    // After the window's question: Escape ("Abbrechen") keeps the window
    // open with the typed text in its field, the other answers close it.
    static void Geschlossen(QPointer<Schuelerfenster>& fenster, Antwort antwort, const QString& feld,
                            const QString& text)
    {
        if (antwort != Antwort::Escape) {
            EXPECT_TRUE(fenster.isNull());
            return;
        }
        ASSERT_TRUE(fenster) << "the window stays with its edit";
        EXPECT_TRUE(fenster->zToolSichern->isEnabled());
        QWidget* editor = Editor(*fenster->Daten(), feld);
        ASSERT_NE(editor, nullptr);
        if (auto* zeile = qobject_cast<QLineEdit*>(editor)) {
            EXPECT_EQ(zeile->text(), text);
        } else if (auto* notizen = qobject_cast<QPlainTextEdit*>(editor)) {
            EXPECT_EQ(notizen->toPlainText(), text);
        }
        fenster->FensterSchliessen(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QString Frage(const QString& name, const QString& hinweis)
    {
        return QStringLiteral("Die geänderten Daten von %1 wurden noch nicht gesichert. ").arg(name) + hinweis;
    }

    // A document to import from, holding the student, and its other parts
    // empty.
    static std::shared_ptr<OffenesNachbardokument> Nachbardokument(const SchuelerPtr& schueler)
    {
        auto andere = std::make_shared<OffenesNachbardokument>();
        andere->meineBasisZusatzNoten = std::make_shared<ZusatzNoten>();
        andere->meinKonverterImport = std::make_shared<Transfertabellen>();
        andere->meinKonverterExport = std::make_shared<Transfertabellen>();
        andere->meineWDBausteine = std::make_shared<WennDannDaten>();
        andere->meineSchueler->Ersetzen(0, schueler);
        return andere;
    }

    // The document import's command on the document, its first student
    // chosen and imported: the window the import goes on in.
    static void Importieren(const std::shared_ptr<OffenesNachbardokument>& andere, KUVRAImport*& import)
    {
        ASSERT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("ImportKUVRA")).value_or(false));
        import = Einzelfenster<KUVRAImport>::Vorhanden();
        ASSERT_NE(import, nullptr);
        import->andereDatei = andere;
        ASSERT_TRUE(import->Uebernehmen());
        import->ListBoxAndereSchueler->ZeileAuswaehlen(0);
        import->zToolImport->trigger();
    }

    // The same for a student of the same identifier, "ersetzen" chosen on
    // the identifier's page; its "OK" is the caller's.
    static void ErsetzenWaehlen(const std::shared_ptr<OffenesNachbardokument>& andere, KUVRAImport*& import)
    {
        ASSERT_NO_FATAL_FAILURE(Importieren(andere, import));
        ASSERT_EQ(import->PagePanelProbleme->currentIndex(), 2) << "the GUID's page";
        import->RadioGULoesung->button(2)->click();
    }
};
} // namespace

// A choice file of the light edition read with "Daten einlesen": the
// languages and the course path are the file's, the file is marked read,
// and the notes typed into the window stay where the answer stores them.
TEST_F(ImportUeberSchuelerfenster, DieWahlDateiUndDieNotizenDesFenstersBleiben)
{
    struct Fall
    {
        const char* name;
        Antwort antwort;
    };
    const Fall faelle[] = {
        {"Ja", Antwort::Ja},
        {"Escape", Antwort::Escape},
        {"Nein", Antwort::Nein},
    };
    const QString notizen = QStringLiteral("Wahl besprochen");
    qint64 id = 100;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // What is shown before the import runs (the file dialog, the
        // listing's messages) is recorded.
        DialogRecorderGuard vorab;
        // Each case in a folder and on a student of its own.
        ++id;
        const Fallschueler schueler = NeuerFall(QStringLiteral("Wahl"), id);
        const QString& guid = schueler.guid;
        const QString& name = schueler.name;
        const qint64 position = schueler.position;
        const auto& vorher = schueler.vorher;
        const QString fallordner = Pfad(name);
        ASSERT_TRUE(QDir().mkpath(fallordner));
        WahlImport::SetzeOrdner(fallordner);
        Kvw wahl;
        wahl.GUID = guid;
        wahl.Sprachen = {QStringLiteral("E")};
        wahl.Faecher = {{QStringLiteral("D"), HMax, {1, 2, 3}}, {QStringLiteral("CH"), HMax, {3, 4}}};
        const QString datei = QDir(fallordner).filePath(QStringLiteral("wahl.kvw"));
        ASSERT_TRUE(Schreibe(datei, wahl.Bytes()));

        QPointer<Schuelerfenster> fenster = OeffnenUndTippen(position, QStringLiteral("Notizen"), notizen);
        ASSERT_TRUE(fenster);
        ASSERT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("KUVRAliteEinlesen")).value_or(false));
        auto* einlesen = Einzelfenster<SchuelerKUVRAeinlesen>::Vorhanden();
        ASSERT_NE(einlesen, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(einlesen));
        ASSERT_EQ(einlesen->Importliste->Modell()->Zeilenzahl(), 1);
        einlesen->Importliste->ZeileAuswaehlen(0);
        {
            Meldungsfenster meldungen;
            // The student's graded course: the import asks before it reads.
            meldungen.KnopfSpaeter(QStringLiteral("Sollen die neuen Daten für %1, Kim eingelesen werden?").arg(name),
                                   QStringLiteral("Ja"));
            Beantworten(meldungen, Frage(name + QStringLiteral(", Kim"), kBleibt), fall.antwort);
            meldungen.KnopfSpaeter(QStringLiteral("Die Daten einer Schülerin bzw. eines Schülers wurden eingelesen."),
                                   QStringLiteral("OK"));
            einlesen->zToolEinlesen->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(
                meldungen.Texte,
                QStringList({QStringLiteral("Sollen die neuen Daten für %1, Kim eingelesen werden?").arg(name),
                             Frage(name + QStringLiteral(", Kim"), kBleibt),
                             QStringLiteral("Die Daten einer Schülerin bzw. eines Schülers wurden eingelesen.")}));
        }
        Geschlossen(fenster, fall.antwort, QStringLiteral("Notizen"), notizen);
        const auto gespeichert = KUVRADaten::alleSchueler->ZeigenbyID(id);
        ASSERT_NE(gespeichert, nullptr);
        EXPECT_EQ(PersonalienVon(*gespeichert),
                  Erwartet(PersonalienVon(*vorher), {}, fall.antwort, QStringLiteral("Notizen"), notizen));
        // The choice's subjects; German keeps the grade of EF.1.
        EXPECT_EQ(Belegung(*gespeichert), QStringLiteral("CH:3=10,4=10;D:1=12,2=10,3=10"));
        ASSERT_NE(gespeichert->Basis->Sprachen, nullptr);
        EXPECT_EQ(gespeichert->Basis->Sprachen->Anzahl(), 1);
        EXPECT_NE(gespeichert->Basis->Sprachen->FindeSprache(QStringLiteral("E")), nullptr);
        // The file and the window's row are marked read.
        Leser kopf(Lies(datei));
        EXPECT_EQ(kopf.I16(), WahlDatei::Formatversion);
        EXPECT_TRUE(kopf.Bool());
        EXPECT_EQ(einlesen->Importliste->Modell()->Text(0, WahlImport::SpalteGelesen), QStringLiteral("1"));
        EXPECT_TRUE(vorab->Meldungen.isEmpty()) << vorab->Meldungen.join(QLatin1Char('|')).toStdString();
        einlesen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The document import replaces the student of the same GUID with the other
// document's: its chemistry grade of Q1.1 and its town stay over the
// window's answer, unless the window typed a town of its own and stores it.
TEST_F(ImportUeberSchuelerfenster, DasErsetzenBehaeltNoteUndOrtDesAnderenDokuments)
{
    const Tippfall faelle[] = {
        {"Ja", "Vornamen", "Kira", Antwort::Ja, kBleibt},
        {"Escape", "Vornamen", "Kira", Antwort::Escape, kBleibt},
        {"Nein", "Vornamen", "Kira", Antwort::Nein, kBleibt},
        {"Ja over the same field", "Ort", "Aachen", Antwort::Ja, Ueberschreibt("Ort")},
        {"Nein over the same field", "Ort", "Aachen", Antwort::Nein, Ueberschreibt("Ort")},
        // The window's copy alone is what Ja stores, with the GUID of the
        // record that replaced the student.
        {"a namesake of another GUID, Ja", "Vornamen", "Kira", Antwort::Ja, kBleibt, true},
    };
    qint64 id = 200;
    for (const Tippfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // What is shown before the import runs (the file dialog, the
        // listing's messages) is recorded.
        DialogRecorderGuard vorab;
        ++id;
        const Fallschueler schueler = NeuerFall(QStringLiteral("Ersetzt"), id);
        const QString& guid = schueler.guid;
        const QString& name = schueler.name;
        const qint64 position = schueler.position;
        const auto& vorher = schueler.vorher;
        const qint64 anzahl = KUVRADaten::alleSchueler->AnzahlSchueler();
        // The other document's record of the student: another town, and
        // chemistry in Q1.1 in place of German.
        const QString importiert = fall.namensvetter ? guid + QStringLiteral("ANDERS") : guid;
        auto quelle = Person(id, name, importiert);
        if (!fall.namensvetter) {
            quelle->Basis->Ort = QStringLiteral("Bonn");
            quelle->Laufbahn->FachdatenLoeschen(0);
            Benoten(*quelle, QStringLiteral("CH"), 3, QStringLiteral("11"));
        }
        const auto andere = Nachbardokument(quelle);

        const QString feld = QString::fromUtf8(fall.feld);
        const QString text = QString::fromUtf8(fall.text);
        QPointer<Schuelerfenster> fenster = OeffnenUndTippen(position, feld, text);
        ASSERT_TRUE(fenster);
        KUVRAImport* import = nullptr;
        ASSERT_NO_FATAL_FAILURE(ErsetzenWaehlen(andere, import));
        {
            Meldungsfenster meldungen;
            Beantworten(meldungen, Frage(name + QStringLiteral(", Kim"), fall.hinweis), fall.antwort);
            import->OkButtonKennung1->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(meldungen.Texte, QStringList {Frage(name + QStringLiteral(", Kim"), fall.hinweis)});
        }
        Geschlossen(fenster, fall.antwort, feld, text);
        EXPECT_TRUE(import->TextErgebnis->text().endsWith(
            QStringLiteral("0 neu aufgenommen, 1 ersetzt (%1, Kim), 0 nicht importiert.\n").arg(name)))
            << import->TextErgebnis->text().toStdString();
        EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), anzahl);
        const auto gespeichert = KUVRADaten::alleSchueler->ZeigenbyID(id);
        ASSERT_NE(gespeichert, nullptr);
        EXPECT_EQ(gespeichert->GUID, importiert);
        const Personalien importierteFelder =
            fall.namensvetter ? Personalien {} : Personalien {{QStringLiteral("Ort"), QStringLiteral("Bonn")}};
        EXPECT_EQ(PersonalienVon(*gespeichert),
                  Erwartet(PersonalienVon(*vorher), importierteFelder, fall.antwort, feld, text));
        EXPECT_EQ(Belegung(*gespeichert), fall.namensvetter ? Belegung(*vorher) : QStringLiteral("CH:3=11"));
        EXPECT_TRUE(vorab->Meldungen.isEmpty()) << vorab->Meldungen.join(QLatin1Char('|')).toStdString();
    }
}

// The CSV import finds the student by name, first names and birth date and
// enters the file's street and town; the window's notes, or its own street,
// stay where the answer stores them.
TEST_F(ImportUeberSchuelerfenster, DerCSVImportBehaeltStrasseUndOrtDerDatei)
{
    const Tippfall faelle[] = {
        {"Ja", "Notizen", "Neu notiert", Antwort::Ja, kBleibt},
        {"Nein", "Notizen", "Neu notiert", Antwort::Nein, kBleibt},
        {"Escape over the same field", "Straße", "Ringweg 9", Antwort::Escape, Ueberschreibt("Straße")},
        {"Nein over the same field", "Straße", "Ringweg 9", Antwort::Nein, Ueberschreibt("Straße")},
    };
    QTemporaryDir dateien;
    ASSERT_TRUE(dateien.isValid());
    qint64 id = 300;
    for (const Tippfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // What is shown before the import runs (the file dialog, the
        // listing's messages) is recorded.
        DialogRecorderGuard vorab;
        ++id;
        const Fallschueler schueler = NeuerFall(QStringLiteral("Csv"), id);
        const QString& name = schueler.name;
        const qint64 position = schueler.position;
        const auto& vorher = schueler.vorher;
        const qint64 anzahl = KUVRADaten::alleSchueler->AnzahlSchueler();
        const QString feld = QString::fromUtf8(fall.feld);
        const QString text = QString::fromUtf8(fall.text);
        QPointer<Schuelerfenster> fenster = OeffnenUndTippen(position, feld, text);
        ASSERT_TRUE(fenster);

        const QPointer<SchuelerImport> import = CSVImportBedienung::Bereit(
            *vorab, dateien.filePath(name + QStringLiteral(".csv")),
            QStringLiteral("Name;Vornamen;Geburtsdatum;Strasse;Ort\n%1;Kim;01.02.2008;Am Markt 3;Bonn\n").arg(name));
        ASSERT_TRUE(import);
        {
            Meldungsfenster meldungen;
            Beantworten(meldungen, Frage(name + QStringLiteral(", Kim"), fall.hinweis), fall.antwort);
            import->zToolImport->trigger();
            ASSERT_TRUE(QTest::qWaitFor([&import] { return import->zLauf && import->zLauf->Beendet(); }, 60000));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(meldungen.Texte, QStringList {Frage(name + QStringLiteral(", Kim"), fall.hinweis)});
        }
        Geschlossen(fenster, fall.antwort, feld, text);
        EXPECT_EQ(import->zLauf->ImportMenge().Ausgeben(), QStringLiteral(",%1,").arg(id));
        EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), anzahl);
        const auto gespeichert = KUVRADaten::alleSchueler->ZeigenbyID(id);
        ASSERT_NE(gespeichert, nullptr);
        EXPECT_EQ(PersonalienVon(*gespeichert),
                  Erwartet(PersonalienVon(*vorher),
                           {{QStringLiteral("Straße"), QStringLiteral("Am Markt 3")},
                            {QStringLiteral("Ort"), QStringLiteral("Bonn")}},
                           fall.antwort, feld, text));
        EXPECT_EQ(Belegung(*gespeichert), QStringLiteral("D:1=12"));
        EXPECT_TRUE(vorab->Meldungen.isEmpty()) << vorab->Meldungen.join(QLatin1Char('|')).toStdString();
        import->FensterSchliessen(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A new-student window holds a typed student while an import adds a student
// the document did not hold: each gets a number of his own, so that the
// window's save stores a student beside the imported one and a later save
// in either's window never turns him into the other.
TEST_F(ImportUeberSchuelerfenster, EinImportNebenEinemNeuenSchuelerfensterGibtJedemEineEigeneNummer)
{
    enum class Import { CSV, Dokument };
    QTemporaryDir dateien;
    ASSERT_TRUE(dateien.isValid());
    for (const Import art : {Import::CSV, Import::Dokument}) {
        SCOPED_TRACE(art == Import::CSV ? "CSV" : "KUVRA-Daten");
        DialogRecorderGuard vorab;
        const qint64 anzahl = KUVRADaten::alleSchueler->AnzahlSchueler();
        const QString importiert = art == Import::CSV ? QStringLiteral("Importcsv") : QStringLiteral("Importdok");
        const QString getippt = art == Import::CSV ? QStringLiteral("Neucsv") : QStringLiteral("Neudok");

        // "Schüler › Neu", typed into and not stored.
        const QList<QWidget*> fenster = QApplication::topLevelWidgets();
        ASSERT_TRUE(Schuelerfensterbefehle::DatenEingeben());
        QPointer<Schuelerfenster> neu;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Schuelerfenster*>(w); f && !fenster.contains(w))
                neu = f;
        ASSERT_TRUE(neu);
        neu->activateWindow();
        for (const auto& [feld, text] : {std::pair {neu->Daten()->EditName(), getippt},
                                         std::pair {neu->Daten()->EditVorname(), QStringLiteral("Kim")},
                                         std::pair {neu->Daten()->EditKennung(), getippt + QStringLiteral("-K")}}) {
            feld->setFocus();
            QTest::keyClicks(feld, text);
        }
        ASSERT_TRUE(neu->zToolSichern->isEnabled());

        if (art == Import::CSV) {
            // The CSV import's new student; the import closes every student
            // window at its end, and this one asks to store: "Ja".
            const QPointer<SchuelerImport> import = CSVImportBedienung::Bereit(
                *vorab, dateien.filePath(QStringLiteral("neu.csv")),
                QStringLiteral("Name;Vornamen;Geburtsdatum\n%1;Ida;03.04.2008\n").arg(importiert));
            ASSERT_TRUE(import);
            {
                Meldungsfenster meldungen;
                meldungen.KnopfSpaeter(
                    QStringLiteral("Die geänderten Daten von %1, Kim wurden noch nicht gesichert.").arg(getippt),
                    QStringLiteral("Ja"));
                import->zToolImport->trigger();
                ASSERT_TRUE(QTest::qWaitFor([&import] { return import->zLauf && import->zLauf->Beendet(); }, 60000));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_EQ(meldungen.Texte.size(), 1);
            }
            EXPECT_TRUE(neu.isNull());
            import->FensterSchliessen(true);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            // The document import's new student: the window stays open, asks
            // nothing, and then stores its own.
            KUVRAImport* import = nullptr;
            ASSERT_NO_FATAL_FAILURE(
                Importieren(Nachbardokument(Person(1, importiert, QStringLiteral("GUIDIMPORTDOK"))), import));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(import->TextErgebnis->text().contains(QStringLiteral("1 neu aufgenommen")))
                << import->TextErgebnis->text().toStdString();
            ASSERT_TRUE(neu) << "the new-student window is none of the imported students";
            EXPECT_EQ(neu->Steuerung().derSchueler->Basis->Name, getippt);
            EXPECT_TRUE(neu->zToolSichern->isEnabled());
            neu->zToolSichern->trigger();
            import->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(vorab->Anfragen.isEmpty()) << vorab->Anfragen.front().Nachricht.toStdString();

        // Both students, each with a number of his own.
        const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
        EXPECT_EQ(liste->AnzahlSchueler(), anzahl + 2);
        EXPECT_EQ(liste->Schuelermenge()->Anzahl(), liste->AnzahlSchueler()) << "a number carried twice";
        const qint64 pNeu = liste->LiefereNummerbyNamenSchluessel(getippt, QStringLiteral("Kim"));
        const qint64 pImport = liste->LiefereNummerbyNamenSchluessel(
            importiert, art == Import::CSV ? QStringLiteral("Ida") : QStringLiteral("Kim"));
        ASSERT_GT(pNeu, 0);
        ASSERT_GT(pImport, 0);
        // The imported student's window stores a street into him alone.
        QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(pImport);
        ASSERT_TRUE(f);
        f->activateWindow();
        f->Daten()->EditStrasse()->setFocus();
        f->Daten()->EditStrasse()->selectAll();
        QTest::keyClicks(f->Daten()->EditStrasse(), QStringLiteral("Ringstr. 5"));
        f->zToolSichern->trigger();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Steuerung().derSchueler->Basis->Name, importiert);
        EXPECT_EQ(liste->AnzahlSchueler(), anzahl + 2);
        const auto gespeicherterNeuer =
            liste->Zeigen(liste->LiefereNummerbyNamenSchluessel(getippt, QStringLiteral("Kim")));
        EXPECT_EQ(gespeicherterNeuer->SchildKennung, getippt + QStringLiteral("-K"));
        EXPECT_NE(gespeicherterNeuer->Basis->Strasse, QStringLiteral("Ringstr. 5"));
        AlleFensterZu();
    }
}

// A blank typed after the name in the student window is stored with it; the
// CSV import reads the stored name as it reads a key cell, without the
// blanks around it, so the next file of the school finds the student under
// each key, and the record stores the name without the blank.
TEST_F(ImportUeberSchuelerfenster, EinGetipptesLeerzeichenHinterDemNamenMachtDenSchuelerNichtZweimal)
{
    QTemporaryDir dateien;
    ASSERT_TRUE(dateien.isValid());
    const qint64 position = Eintragen(301, QStringLiteral("Meier"), QStringLiteral("GUIDMEIER301"));
    {
        QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
        ASSERT_TRUE(f);
        f->activateWindow();
        QLineEdit* name = f->Daten()->EditName();
        name->setFocus();
        name->end(false);
        QTest::keyClick(name, Qt::Key_Space);
        f->zToolSichern->trigger();
        AlleFensterZu();
    }
    ASSERT_EQ(KUVRADaten::alleSchueler->ZeigenbyID(301)->Basis->Name, QStringLiteral("Meier "));
    const qint64 anzahl = KUVRADaten::alleSchueler->AnzahlSchueler();
    int lauf = 0;
    for (QRadioButton* SchuelerImport::*schluessel : {&SchuelerImport::RadioKomplett, &SchuelerImport::RadioName}) {
        SCOPED_TRACE(lauf);
        DialogRecorderGuard vorab;
        const QPointer<SchuelerImport> import = CSVImportBedienung::Bereit(
            *vorab, dateien.filePath(QStringLiteral("meier%1.csv").arg(lauf)),
            QStringLiteral("Name;Vornamen;Geburtsdatum;Strasse\nMeier;Kim;1.2.2008;Weg %1\n").arg(lauf));
        ASSERT_TRUE(import);
        (import->*schluessel)->setChecked(true);
        CSVImportBedienung::Importieren(*import);
        EXPECT_EQ(import->zLauf->Maengel(), QStringList());
        EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), anzahl);
        const auto meier = KUVRADaten::alleSchueler->ZeigenbyID(301);
        ASSERT_TRUE(meier);
        EXPECT_EQ(meier->Basis->Strasse, QStringLiteral("Weg %1").arg(lauf));
        EXPECT_EQ(meier->Basis->Name, QStringLiteral("Meier"));
        import->FensterSchliessen(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Stored with the blank again for the next key.
        meier->Basis->Name = QStringLiteral("Meier ");
        KUVRADaten::alleSchueler->NamenGeaendert();
        ++lauf;
    }
}

namespace
{
using S = SchuelerfensterSteuerung;

// The fixture's document with Spanish (S) as a language of the lower stage
// that the regulation version lets a student continue, and the marking of a
// basic course (0, "GK") on every course of the upper stage, which the
// course-path grid gives a subject it adds and the document import keeps.
class ImportUeberSprachen : public ImportUeberSchuelerfenster
{
protected:
    void SetUp() override
    {
        ImportUeberSchuelerfenster::SetUp();
        APODatei& apo = *KUVRADaten::APODaten;
        apo.FachAnfuegen(std::make_shared<Fach>(QStringLiteral("Spanisch"), QStringLiteral("S"), 5, 3));
        apo.zHalbjahre.front()->erlaubteFaecher->Einfuegen(QStringLiteral("S"));
        apo.APO[0]->APOFremdsprachenFort = std::make_shared<Menge>(QStringLiteral(",S,"));
        auto gk = std::make_shared<Markierung>();
        gk->ID = 0;
        gk->Bezeichnung = QStringLiteral("GK");
        gk->Sichtbar = true;
        gk->Faecher->Setzen(QStringLiteral("D,E,CH"));
        gk->Halbjahre->Setzen(QStringLiteral("1,2,3,4,5"));
        apo.APO[0]->MarkierungAnfuegen(gk);
        apo.AlleMarkierungenEinlesen();
    }
};
} // namespace

// The window gives Spanish to the first free row from class 8; the CSV
// import, its language columns let go over the first language row, updates
// the student with "S;6;9;02" (the fixture's grades are points). The
// import's question names the classes and is answered "Abbrechen"; the
// window's "Sichern" names them again, and "Ja" stores the window's classes,
// "Nein" the file's; the file's grade stays, which the window never touched.
TEST_F(ImportUeberSprachen, EinKonfliktMitDemCSVImportBleibtNachAbbrechen)
{
    QTemporaryDir dateien;
    ASSERT_TRUE(dateien.isValid());
    const QString genannt = Ueberschreibt("Fremdsprache S: von, bis");
    qint64 id = 400;
    for (const auto& [antwort, von, bis] : {std::tuple {"Ja", 8, 8}, std::tuple {"Nein", 6, 9}}) {
        SCOPED_TRACE(antwort);
        DialogRecorderGuard vorab;
        ++id;
        const Fallschueler schueler = NeuerFall(QStringLiteral("Sprache"), id);
        QPointer<Schuelerfenster> fenster = Schuelerfenster::Oeffnen(schueler.position);
        ASSERT_TRUE(fenster);
        Schuelertexte::AusSprachmenue(*fenster, &SprachenSeite::SekIFach, 1, QStringLiteral("S - Spanisch"));
        Schuelertexte::AusSprachmenue(*fenster, &SprachenSeite::SpracheVon, 1, QStringLiteral("Klasse 8"));
        ASSERT_TRUE(fenster->zToolSichern->isEnabled());

        // The file repeats the stored street and town beside the language.
        const QPointer<SchuelerImport> import =
            CSVImportBedienung::Bereit(*vorab, dateien.filePath(schueler.name + QStringLiteral(".csv")),
                                       QStringLiteral("Name;Vornamen;Geburtsdatum;Strasse;Ort;Sprache;von;bis;Note\n"
                                                      "%1;Kim;01.02.2008;Hauptstr. 1;Essen;S;6;9;02\n")
                                           .arg(schueler.name));
        ASSERT_TRUE(import);
        using Z = SchuelerImportZustand;
        for (const auto& [satz, spalte] : {std::pair {Z::SatzFach, 5}, std::pair {Z::SatzVon, 6},
                                           std::pair {Z::SatzBis, 7}, std::pair {Z::SatzNote, 8}})
            CSVImportBedienung::Zuordnen(import->Sprachknopf(satz, 1), spalte);
        {
            Meldungsfenster meldungen;
            meldungen.KnopfSpaeter(Frage(schueler.name + QStringLiteral(", Kim"), genannt),
                                   QStringLiteral("Abbrechen"));
            CSVImportBedienung::Importieren(*import);
            EXPECT_EQ(meldungen.Texte, QStringList {Frage(schueler.name + QStringLiteral(", Kim"), genannt)});
        }
        ASSERT_TRUE(fenster) << "the window stays with its edit";
        const auto zwischen = KUVRADaten::alleSchueler->ZeigenbyID(id);
        const QString ger = Schuelertexte::Sprache(*zwischen, QStringLiteral("S")).section(QLatin1Char(' '), 4);
        EXPECT_EQ(Schuelertexte::Sprache(*zwischen, QStringLiteral("S")),
                  QStringLiteral("S von=6 bis=9 Note=02 ") + ger)
            << "the file's Spanish";
        EXPECT_EQ(Schuelertexte::Sprache(*fenster->Steuerung().derSchueler, QStringLiteral("S")),
                  QStringLiteral("S von=8 bis=8 Note=02 ") + ger)
            << "the window keeps its classes and takes the grade it left alone";
        {
            Meldungsfenster meldungen;
            meldungen.KnopfSpaeter(genannt, QString::fromUtf8(antwort));
            fenster->zToolSichern->trigger();
            QCoreApplication::processEvents();
            EXPECT_EQ(meldungen.Texte, QStringList {genannt}) << "the clash is asked again";
        }
        const auto gespeichert = KUVRADaten::alleSchueler->ZeigenbyID(id);
        ASSERT_NE(gespeichert, nullptr);
        EXPECT_EQ(Schuelertexte::Sprache(*gespeichert, QStringLiteral("S")),
                  QStringLiteral("S von=%1 bis=%2 Note=02 ").arg(von).arg(bis) + ger);
        EXPECT_EQ(gespeichert->Basis->Sprachen->Anzahl(), 1);
        EXPECT_EQ(PersonalienVon(*gespeichert), PersonalienVon(*schueler.vorher));
        EXPECT_EQ(Belegung(*gespeichert), QStringLiteral("D:1=12"));
        EXPECT_TRUE(vorab->Meldungen.isEmpty()) << vorab->Meldungen.join(QLatin1Char('|')).toStdString();
        fenster->FensterSchliessen(true);
        import->FensterSchliessen(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The window adds chemistry from the course-path grid's "Fach" menu and
// types a remark into its course of Q1.1; the document import replaces the
// student with the other document's record, in which she has chemistry with
// a grade of Q1.1. Nothing was changed by both: the import's question names
// nothing, and after "Abbrechen" the window's "Sichern" asks nothing and
// stores the remark beside the other document's grade.
TEST_F(ImportUeberSprachen, DasErsetzenUndDerFensterhinweisImSelbenNeuenFach)
{
    DialogRecorderGuard vorab;
    const Fallschueler schueler = NeuerFall(QStringLiteral("Chemie"), 500);
    auto quelle = Person(500, schueler.name, schueler.guid);
    {
        // Chemistry as the grid enters it, graded in Q1.1.
        const APODatei& apo = *KUVRADaten::APODaten;
        auto ch = std::make_shared<FachDaten>(QStringLiteral("CH"), std::make_shared<Menge>());
        for (qint64 h = 1; h <= apo.HalbjahrMax(); ++h) {
            auto kurs = std::make_shared<::Kurs>();
            kurs->vorhanden = apo.FachHalbjahrMoeglich(h, QStringLiteral("CH"));
            kurs->Markierung->Setzen(QStringLiteral("0"));
            if (h == 3)
                kurs->Note = QStringLiteral("11");
            ch->KursEintragen(h, kurs);
        }
        quelle->Laufbahn->FachdatenAnfuegen(ch);
        quelle->GeaendertReset();
    }
    QStringList erwartet = Schuelertexte::Zeile(*quelle, QStringLiteral("CH"));
    const auto andere = Nachbardokument(quelle);

    QPointer<Schuelerfenster> fenster = Schuelerfenster::Oeffnen(schueler.position);
    ASSERT_TRUE(fenster);
    fenster->activateWindow();
    fenster->Panel()->setCurrentIndex(S::Laufbahn);
    LaufbahnTafel* tafel = static_cast<LaufbahnSeite*>(fenster->Seite(S::Laufbahn))->Tafel();
    QMenu* menue = tafel->FachKnopf()->menu();
    menue->popup(tafel->FachKnopf()->mapToGlobal(QPoint(0, tafel->FachKnopf()->height())));
    ASSERT_TRUE(QTest::qWaitFor([menue] { return menue->isVisible(); }));
    for (QAction* a : menue->actions())
        if (a->text() == QStringLiteral("CH - Chemie"))
            QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(a).center());
    ASSERT_FALSE(menue->isVisible());
    ASSERT_TRUE(fenster->Steuerung().derSchueler->Laufbahn->FachSchonGewaehlt(QStringLiteral("CH")));
    // The remark in the last column of the courses tab, Q1.1, chemistry's row.
    fenster->Panel()->setCurrentIndex(S::Kurse);
    auto* kurse = qobject_cast<KurseSeite*>(fenster->Seite(S::Kurse));
    kurse->PopupSemester()->setCurrentIndex(2);
    Listenfeld* liste = kurse->Kursdatenliste();
    const qint64 hinweise = liste->Modell()->Spaltenzahl() - 1;
    ASSERT_EQ(liste->Modell()->SpalteBeschreibung(hinweise).Ueberschrift, QStringLiteral("Hinweise"));
    ASSERT_EQ(liste->Modell()->Zeilenzahl(), 1) << "chemistry alone has a course in Q1.1";
    ASSERT_TRUE(liste->ZelleBearbeiten(0, hinweise));
    QLineEdit* editor = Seitenlayout::OffenerEditor(*liste);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("Referat"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(fenster->Steuerung().derSchueler->LiefereKurs(QStringLiteral("CH"), 3)->ZusatzInfo,
              QStringLiteral("Referat"));

    KUVRAImport* import = nullptr;
    ASSERT_NO_FATAL_FAILURE(ErsetzenWaehlen(andere, import));
    {
        Meldungsfenster meldungen;
        meldungen.KnopfSpaeter(Frage(schueler.name + QStringLiteral(", Kim"), kBleibt), QStringLiteral("Abbrechen"));
        import->OkButtonKennung1->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(meldungen.Texte, QStringList {Frage(schueler.name + QStringLiteral(", Kim"), kBleibt)});
    }
    ASSERT_TRUE(fenster) << "the window stays with its edit";
    ASSERT_EQ(Schuelertexte::Zeile(*KUVRADaten::alleSchueler->ZeigenbyID(500), QStringLiteral("CH")), erwartet)
        << "the other document's chemistry";
    {
        Meldungsfenster keine;
        fenster->zToolSichern->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(keine.Texte.isEmpty()) << keine.Texte.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_FALSE(fenster->zToolSichern->isEnabled());
    const auto gespeichert = KUVRADaten::alleSchueler->ZeigenbyID(500);
    ASSERT_NE(gespeichert, nullptr);
    erwartet[3].replace(QStringLiteral("Hinweise="), QStringLiteral("Hinweise=Referat"));
    EXPECT_EQ(Schuelertexte::Zeile(*gespeichert, QStringLiteral("CH")), erwartet);
    EXPECT_EQ(Belegung(*gespeichert), QStringLiteral("CH:1=,2=,3=11,4=,5=;D:1=12"));
    EXPECT_EQ(PersonalienVon(*gespeichert), PersonalienVon(*schueler.vorher));
    EXPECT_TRUE(vorab->Meldungen.isEmpty()) << vorab->Meldungen.join(QLatin1Char('|')).toStdString();
    import->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

#include "Beispielschule.h"
#include "PlanKlausurFixtur.h"
#include "RegeldateiFixtur.h"
#include "support/Meldungsfenster.h"
#include "support/OffeneFenster.h"
#include "support/Schuelertexte.h"
#include "support/Wiederoeffnen.h"

#include "rules/Markierung.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SchuelerTextdaten.h"
#include "ui/student/DatenSeite.h"
#include "ui/student/TexteSeite.h"
#include "ui/student/LaufbahnSeite.h"
#include "ui/student/LaufbahnTafel.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/Teilblockung.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "student/AbiturFach.h"
#include "student/Basisdaten.h"
#include "student/Fremdsprachen.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/SprachKurs.h"
#include "ui/core/Menuebefehle.h"
#include "ui/controls/Prueftextfeld.h"
#include "ui/core/Listenfeld.h"
#include "ui/student/KurseSeite.h"
#include "ui/student/PruefFensterEinzel.h"
#include "ui/student/PruefenSeite.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/Zellenmodell.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// The tabs of the student window together: what one tab changes in the
// working copy reaches the other tabs and the coupled check window.
class Zusammenspiel : public RegeldateiFixtur
{
protected:
    using S = SchuelerfensterSteuerung;

    Schuelerfenster* Oeffnen()
    {
        Schuelerfenster* f = Schuelerfenster::Oeffnen(Eintragen(0, QStringLiteral("Arslan")));
        EXPECT_NE(f, nullptr);
        return f;
    }
    template <class T>
    static T* Seite(Schuelerfenster* f, qint64 t)
    {
        f->Panel()->setCurrentIndex(int(t));
        return qobject_cast<T*>(f->Seite(t));
    }
    // Checks the list "Laufbahn" on the checking tab and opens the check window.
    static PruefFensterEinzel* LaufbahnPruefen(Schuelerfenster* f)
    {
        auto* seite = Seite<PruefenSeite>(f, S::Pruefen);
        QTreeWidget* baum = seite->PruefungsAuswahl();
        baum->clearSelection();
        baum->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(seite->ButPruefungStart(), Qt::LeftButton);
        seite->BevelPrueffenster()->click();
        return f->zPrueffenster;
    }
    // The failures a fresh check of the list gives for the copy as it is now.
    static QString FrischGeprueft(const Schueler& s, qint64 liste)
    {
        const auto kopie = s.Clone();
        Menge listen;
        listen.Einfuegen(liste);
        kopie->Pruefen(
            Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, listen, *kopie->AktuelleAPO()),
            true);
        return Sortiert(*kopie->Basis->Fehlermenge);
    }
    static QString Sortiert(const Menge& menge)
    {
        QStringList teile = menge.Ausgeben().split(QLatin1Char(','), Qt::SkipEmptyParts);
        std::sort(teile.begin(), teile.end());
        return teile.join(QLatin1Char(','));
    }
    // The lines of a result text without the blank ones.
    static QStringList Zeilen(const QString& text)
    {
        QStringList zeilen;
        for (const QString& z : text.split(QLatin1Char('\n')))
            if (!z.trimmed().isEmpty())
                zeilen << z.trimmed();
        return zeilen;
    }
    static void Tippen(Listenfeld* liste, qint64 zeile, qint64 spalte, const QString& text)
    {
        ASSERT_TRUE(liste->ZelleBearbeiten(zeile, spalte));
        QLineEdit* editor = Seitenlayout::OffenerEditor(*liste);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
};

TEST_F(Zusammenspiel, EineNoteDesKursreitersErreichtPruefreiterUndPrueffenster)
{
    Schuelerfenster* f = Oeffnen();
    PruefFensterEinzel* p = LaufbahnPruefen(f);
    ASSERT_NE(p, nullptr);
    Schueler& kopie = *f->Steuerung().derSchueler;
    const QString vorher = Sortiert(*kopie.Basis->Fehlermenge);
    ASSERT_EQ(vorher, FrischGeprueft(kopie, 1));

    auto* kurse = Seite<KurseSeite>(f, S::Kurse);
    kurse->PopupSemester()->setCurrentIndex(2);
    for (qint64 zeile = 0; zeile < kurse->Kursdatenliste()->Modell()->Zeilenzahl(); ++zeile)
        Tippen(kurse->Kursdatenliste(), zeile, 0, QStringLiteral("6"));
    const QString nachher = FrischGeprueft(kopie, 1);
    ASSERT_NE(nachher, vorher);
    // The check window has checked the changed copy again ...
    EXPECT_EQ(Sortiert(*kopie.Basis->Fehlermenge), nachher);
    EXPECT_TRUE(kopie.Basis->GeprueftMenge->Enthalten(1));
    // ... and the checking tab shows the same results.
    auto* pruefen = Seite<PruefenSeite>(f, S::Pruefen);
    const QString tab = pruefen->Pruefergebnisse()->toPlainText();
    EXPECT_TRUE(tab.contains(QStringLiteral("Deutsch muss von EF.1 bis Q2.2 durchgehend belegt werden")))
        << tab.toStdString();
    EXPECT_EQ(Zeilen(tab), Zeilen(p->TextFeld()->toPlainText()));
}

// The exam-plan guard asked by the real course-path grid of the window.
class ZusammenspielKlausur : public PlanKlausurTest
{ };

TEST_F(ZusammenspielKlausur, DasRasterFragtDenWaechterUndNimmtDieMarkierungZurueck)
{
    const auto version = KUVRADaten::APODaten->APO.front();
    auto schriftlich = std::make_shared<Markierung>();
    schriftlich->ID = 5;
    schriftlich->Bezeichnung = QStringLiteral("schriftlich");
    schriftlich->Sichtbar = true;
    schriftlich->manuell = true;
    schriftlich->Faecher->Setzen(QStringLiteral("M,D,E,PH"));
    schriftlich->Halbjahre->Setzen(QStringLiteral("1,2,3,4,5,6"));
    version->MarkierungAnfuegen(schriftlich);
    KUVRADaten::APODaten->AlleMarkierungenEinlesen();
    const QStringList faecher = {"M", "D", "E", "PH"};
    for (const QString& fach : faecher)
        Gruppe(fach, QStringLiteral("GK"), {",1,"});
    for (const QString& fach : faecher)
        Fach(1, fach, fach != QLatin1String("PH"));
    const KlausurplanungPtr plan = Plan(QStringLiteral("Klausuren"));
    for (qint64 g = 0; g < faecher.size(); ++g)
        Block(*plan, QStringLiteral("B%1").arg(g + 1), NaechsteWoche(int(g)), 1, 2, {g});

    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Laufbahn);
    f->ToolSetzen(SchuelerfensterSteuerung::Markieren);
    LaufbahnTafel* tafel = static_cast<LaufbahnSeite*>(f->Seite(SchuelerfensterSteuerung::Laufbahn))->Tafel();
    tafel->Menuewahl = [](const QList<MenueEintrag>&) { return std::optional<QString>(QStringLiteral("schriftlich")); };
    const qint64 zeile = 3;
    ASSERT_EQ(tafel->Steuerung().Fach(zeile)->Fachkuerzel, QStringLiteral("PH"));
    const KursPtr ph = f->Steuerung().derSchueler->Laufbahn->FindeFachdaten(QStringLiteral("PH"))->KursZeigen(halbjahr);
    const QString vorher = ph->Markierung->Ausgeben();
    QTest::mouseClick(tafel->Liste()->viewport(), Qt::LeftButton, {},
                      tafel->Liste()->ZellRechteck(zeile, halbjahr).center());
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Für H1 existiert eine Klausurplanung. Durch die Änderung der "
                                          "Kurseigenschaften müsste der Schüler vier Klausuren in einer "
                                          "Woche schreiben.")});
    const KursPtr nachher =
        f->Steuerung().derSchueler->Laufbahn->FindeFachdaten(QStringLiteral("PH"))->KursZeigen(halbjahr);
    EXPECT_EQ(nachher->Markierung->Ausgeben(), vorher);
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    EXPECT_FALSE(f->Steuerung().derSchueler->Geaendert());
}

TEST_F(Zusammenspiel, EinOffenerTextGehtMitWennEinAnderesFensterDenSchuelerSichert)
{
    auto module = std::make_shared<Textdaten>();
    module->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Gutachten"), QStringLiteral("Standard")));
    KUVRADaten::Basistexte = module;
    const qint64 position = Eintragen(0, QStringLiteral("Arslan"));
    QPointer<Schuelerfenster> a = Schuelerfenster::Oeffnen(position);
    QPointer<Schuelerfenster> b = Schuelerfenster::Oeffnen(position);
    ASSERT_TRUE(a && b);
    auto* texte = Seite<TexteSeite>(b, S::Texte);
    texte->ListBoxBausteine->topLevelItem(0)->setCheckState(1, Qt::Unchecked);
    b->Steuerung().derSchueler->GeaendertReset();
    texte->ManuelleTextEingabeAn(0, 2);
    QTest::keyClicks(texte->TextEingabe, QStringLiteral("Gut"));
    ASSERT_TRUE(b->zToolSichern->isEnabled());

    // Another window stores the student: the open text is part of the edits
    // the question offers to store, and "Ja" stores it.
    a->Daten()->EditVorname()->setText(QStringLiteral("Ayla"));
    a->Sichern();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(b.isNull());
    ASSERT_EQ(dialoge->Anfragen.size(), 1);
    const auto gespeichert = KUVRADaten::alleSchueler->Zeigen(position);
    EXPECT_TRUE(gespeichert->TextBausteine->ZeigeBaustein(0)->Vorhanden);
    EXPECT_EQ(gespeichert->TextBausteine->ZeigeBaustein(0)->derText, QStringLiteral("Gut"));
}

TEST_F(Zusammenspiel, ZweiFensterEinesSchuelersUndDasZweiteSichertAufDieFrage)
{
    const qint64 position = Eintragen(0, QStringLiteral("Arslan"));
    QPointer<Schuelerfenster> a = Schuelerfenster::Oeffnen(position);
    QPointer<Schuelerfenster> b = Schuelerfenster::Oeffnen(position);
    ASSERT_TRUE(a && b);
    b->Daten()->EditVorname()->setText(QStringLiteral("Berta"));
    a->Daten()->EditName()->setText(QStringLiteral("Arslanova"));
    // "Sichern" in the first window; the second asks and stores on "Ja".
    a->Sichern();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One question, for the second window only: the first window's own save
    // is never offered for saving again, and it does not store its copy back
    // over the one just stored on "Ja".
    ASSERT_EQ(dialoge->Anfragen.size(), 1);
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 1);
    // "Ja" stores the second window's change on top of the first one's.
    const auto gespeichert = KUVRADaten::alleSchueler->Zeigen(1);
    EXPECT_EQ(gespeichert->Basis->Name, QStringLiteral("Arslanova"));
    EXPECT_EQ(gespeichert->Basis->Vornamen, QStringLiteral("Berta"));
    // Neither window keeps a copy other than the stored one.
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(a.isNull());
}

// Two windows of one student, each with edits typed into its fields: the
// first stores with its "Sichern", the second asks, and its answer decides
// over its own edits only; what the first stored stays unless both changed
// the same field and the answer is "Ja".
TEST_F(Zusammenspiel, ZweiFensterEinesSchuelersBehaltenBeideAenderungen)
{
    struct Fall
    {
        const char* name;
        const char* ortB; // the second window's town; nullptr: none typed
        Qt::Key taste;    // the answer by key, or Qt::Key_unknown for the button
        const char* knopf;
        const char* vornamen;
        const char* ort;
        const char* hinweis;
    };
    const char* bleibt = "Inzwischen wurden die Daten auch an anderer Stelle gesichert; was dort geändert wurde, "
                         "bleibt erhalten.";
    const char* ueberschreibt = "Inzwischen wurden die Daten auch an anderer Stelle gesichert. „Ja“ überschreibt "
                                "die dort gesicherten Angaben bei: Ort. Alles andere dort Geänderte bleibt erhalten.";
    const Fall faelle[] = {
        {"Ja", nullptr, Qt::Key_unknown, "Ja", "Berta", "Essen", bleibt},
        {"Return", nullptr, Qt::Key_Return, nullptr, "Berta", "Essen", bleibt},
        // "Abbrechen": the second window stays with its edit, stored nowhere.
        {"Escape", nullptr, Qt::Key_Escape, nullptr, "Vorname", "Essen", bleibt},
        {"Nein", nullptr, Qt::Key_unknown, "Nein", "Vorname", "Essen", bleibt},
        {"Ja over the same field", "Aachen", Qt::Key_unknown, "Ja", "Berta", "Aachen", ueberschreibt},
        {"Nein over the same field", "Aachen", Qt::Key_unknown, "Nein", "Vorname", "Essen", ueberschreibt},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case on a student of its own.
        const qint64 position = Eintragen(0, QStringLiteral("Arslan"));
        const qint64 id = KUVRADaten::alleSchueler->SchuelerID(position);
        const qint64 anzahl = KUVRADaten::alleSchueler->AnzahlSchueler();
        KUVRADaten::alleSchueler->Zeigen(position)->Basis->Vornamen = QStringLiteral("Vorname");
        QPointer<Schuelerfenster> a = Schuelerfenster::Oeffnen(position);
        QPointer<Schuelerfenster> b = Schuelerfenster::Oeffnen(position);
        ASSERT_TRUE(a && b);
        b->activateWindow();
        b->Daten()->EditVorname()->selectAll();
        QTest::keyClicks(b->Daten()->EditVorname(), QStringLiteral("Berta"));
        if (fall.ortB) {
            b->Daten()->EditOrt()->selectAll();
            QTest::keyClicks(b->Daten()->EditOrt(), QString::fromUtf8(fall.ortB));
        }
        a->activateWindow();
        a->Daten()->EditOrt()->selectAll();
        QTest::keyClicks(a->Daten()->EditOrt(), QStringLiteral("Essen"));
        {
            Meldungsfenster meldungen;
            const QString frage = QStringLiteral("Die geänderten Daten von Arslan, Lea wurden noch nicht gesichert. ") +
                QString::fromUtf8(fall.hinweis);
            if (fall.knopf)
                meldungen.KnopfSpaeter(frage, QString::fromUtf8(fall.knopf));
            else
                meldungen.TasteSpaeter(frage, fall.taste);
            a->zToolSichern->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(meldungen.Texte.size(), 1);
            EXPECT_EQ(meldungen.Texte.at(0), frage);
        }
        ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), anzahl);
        const auto gespeichert = KUVRADaten::alleSchueler->ZeigenbyID(id);
        ASSERT_NE(gespeichert, nullptr);
        EXPECT_EQ(gespeichert->Basis->Name, QStringLiteral("Arslan"));
        EXPECT_EQ(gespeichert->Basis->Vornamen, QString::fromUtf8(fall.vornamen));
        EXPECT_EQ(gespeichert->Basis->Ort, QString::fromUtf8(fall.ort));
        EXPECT_EQ(gespeichert->Basis->Rufname, QStringLiteral("Lea"));
        EXPECT_FALSE(gespeichert->Geaendert());
        // The second window closes, unless it was kept; the first one stays
        // with what it stored, unless the second one's "Ja" stored the
        // student after it.
        const bool behalten = fall.taste == Qt::Key_Escape;
        EXPECT_EQ(b.isNull(), !behalten);
        if (behalten && b) {
            EXPECT_EQ(b->Daten()->EditVorname()->text(), QStringLiteral("Berta"));
            EXPECT_EQ(b->Daten()->EditOrt()->text(), QStringLiteral("Essen")) << "what the first window stored";
            EXPECT_TRUE(b->zToolSichern->isEnabled());
            b->FensterSchliessen(true);
        }
        const bool zweitesGesichert = QString::fromUtf8(fall.vornamen) == QStringLiteral("Berta");
        EXPECT_EQ(a.isNull(), zweitesGesichert);
        if (a)
            a->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A window's own "Sichern" that finds the student stored anew (a writer that
// sent no message) merges too, and the window stays open on the merged
// record: its fields show what the other writer stored beside its own edit.
TEST_F(Zusammenspiel, EinSichernDasZusammenfuehrtZeigtDenGespeichertenStand)
{
    const qint64 position = Eintragen(0, QStringLiteral("Arslan"));
    QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
    ASSERT_TRUE(f);
    f->activateWindow();
    f->Daten()->EditOrt()->selectAll();
    QTest::keyClicks(f->Daten()->EditOrt(), QStringLiteral("Essen"));
    KUVRADaten::alleSchueler->Zeigen(position)->Basis->Vornamen = QStringLiteral("Berta");
    f->zToolSichern->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(dialoge->Anfragen.isEmpty());
    const auto gespeichert = KUVRADaten::alleSchueler->Zeigen(position);
    EXPECT_EQ(gespeichert->Basis->Vornamen, QStringLiteral("Berta"));
    EXPECT_EQ(gespeichert->Basis->Ort, QStringLiteral("Essen"));
    EXPECT_EQ(f->Daten()->EditVorname()->text(), QStringLiteral("Berta"));
    EXPECT_EQ(f->Daten()->EditOrt()->text(), QStringLiteral("Essen"));
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    EXPECT_FALSE(f->Steuerung().UngesicherteAenderungen());
    // The window goes on from the merged record: another save has nothing to store.
    EXPECT_FALSE(f->Steuerung().Sichern());
}

TEST_F(Zusammenspiel, VerborgeneReiterLesenNachDemWechselKeineAufgegebeneKopie)
{
    Eintragen(0, QStringLiteral("Arslan"));
    Eintragen(1, QStringLiteral("Berg"));
    Schuelerfenster* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    for (qint64 t : {S::Laufbahn, S::Zulassung, S::Fehlstd, S::Sprachen})
        f->Panel()->setCurrentIndex(int(t));
    f->Panel()->setCurrentIndex(S::Daten);
    const std::weak_ptr<Schueler> erste = f->Steuerung().derSchueler;
    // An unchanged copy is given up when the window moves on; the tabs not
    // shown still show it until they are chosen again, and the grids of
    // those tabs are laid out (a picture of the window, as a drag takes it)
    // without reading a copy that no longer exists.
    f->Naechster();
    ASSERT_EQ(f->windowTitle(), QStringLiteral("Schüler: Berg, Lea"));
    EXPECT_FALSE(erste.expired());
    const QPixmap bild = f->grab();
    EXPECT_FALSE(bild.isNull());
    // Once every tab has shown the new copy, the old one is gone.
    for (int t = 0; t < S::Seitenzahl; ++t)
        f->Panel()->setCurrentIndex(t);
    EXPECT_TRUE(erste.expired());
}

TEST_F(Zusammenspiel, EineAndereRegelversionAufDemDatenreiterSchliesstDasPrueffenster)
{
    auto zweite = std::make_shared<APOGost>();
    zweite->APOVersion = 2;
    zweite->APOName = QStringLiteral("Zweite Version");
    KUVRADaten::APODaten->APO.push_back(zweite);
    Schuelerfenster* f = Oeffnen();
    ASSERT_NE(LaufbahnPruefen(f), nullptr);
    auto* pruefen = qobject_cast<PruefenSeite*>(f->Seite(S::Pruefen));
    ASSERT_TRUE(pruefen->BevelPrueffenster()->isChecked());

    // The check window's lists belong to the version it was opened in: a
    // new version chosen on "Daten" closes it, as a new version from
    // elsewhere does.
    f->Panel()->setCurrentIndex(S::Daten);
    f->Daten()->popAktuelleAPO()->setCurrentIndex(1);
    EXPECT_EQ(f->Steuerung().derSchueler->Basis->APOVersion, 2);
    EXPECT_TRUE(f->zPrueffenster.isNull());
    EXPECT_FALSE(pruefen->BevelPrueffenster()->isChecked());
    EXPECT_EQ(pruefen->BevelPrueffenster()->text(), QStringLiteral("Prüffenster öffnen"));
}

// Every message the window answers, for its student where it names one.
static void AlleNachrichten(qint64 id)
{
    Menge schueler;
    schueler.Einfuegen(id);
    Menge halbjahre;
    halbjahre.Einfuegen(KUVRADaten::AktuellesHalbjahr());
    auto fach = std::make_shared<AbiturFach>(1);
    fach->Kuerzel = QStringLiteral("M");
    auto kurs = std::make_shared<Kurs>();
    kurs->Fehl = 4;
    kurs->UnentFehl = 2;
    Nachrichtenzentrum::MessageNeuesHalbjahr();
    Nachrichtenzentrum::MessageBlockungGeaendert(halbjahre);
    Nachrichtenzentrum::MessageListeFachNoteGeaendert(id, QStringLiteral("D"), 1, QStringLiteral("2"));
    Nachrichtenzentrum::MessageListeSchuelerMengeGeaendert(schueler, 1, 1, 1);
    Nachrichtenzentrum::MessageDarstellungenGeaendert();
    Nachrichtenzentrum::MessageBasisTexteGeaendert();
    Nachrichtenzentrum::MessageListeSchuelerTextGeaendert(QStringLiteral("Gutachten"), id, QStringLiteral("t"));
    Nachrichtenzentrum::MessageListeBasisDatenGeaendert(id, QStringLiteral("Ort"), QStringLiteral("Bonn"));
    Nachrichtenzentrum::MessageListeAbiturdatenGeaendert(id, QStringLiteral("schriftliche Punkte"), fach);
    Nachrichtenzentrum::MessageZeugnisVorgabenGeaendert();
    Nachrichtenzentrum::MessageSchuelerAPOGeaendert(schueler);
    Nachrichtenzentrum::MessageListeKursFehlGeaendert(id, QStringLiteral("D"), 1, kurs);
    Nachrichtenzentrum::MessageDefizitAnzeigeGeaendert();
    Nachrichtenzentrum::MessageNeueHalbjahrBezeichnung();
    Nachrichtenzentrum::MessageFremdsprachenGeaendert(true);
    Nachrichtenzentrum::MessageNeueKennungen();
    Nachrichtenzentrum::MessageListeLernleistungGeaendert(id, QStringLiteral("10"));
    Nachrichtenzentrum::MessageListeZeugnisDatenGeaendert(id);
    Nachrichtenzentrum::MessageLehrerGeaendert(QStringLiteral("A"), QStringLiteral("B"));
    Nachrichtenzentrum::MessageKurslehrerGeaendert();
    Nachrichtenzentrum::MessageKlausurplanungGeaendert();
    Nachrichtenzentrum::MessageStundenzahlGeaendert();
    Nachrichtenzentrum::MessageLeistungsAnzeigeGeaendert();
    Nachrichtenzentrum::MessageErlaubteFaecherGeaendert(halbjahre);
    Nachrichtenzentrum::MessageErlaubteKurseGeloescht(Menge(QStringLiteral("PH")));
    Nachrichtenzentrum::MessagePlanAnders();
    Nachrichtenzentrum::MessagePlanImport();
    Nachrichtenzentrum::MessagePlanVersionenAnders(KUVRADaten::AktuellesHalbjahr());
    Nachrichtenzentrum::MessageZusatzdatenGeaendert();
    Nachrichtenzentrum::MessageFehlStundenImportiert();
    Nachrichtenzentrum::MessageImportSchuelerID();
    Nachrichtenzentrum::MessageAPODateiGeaendert();
}

TEST_F(Zusammenspiel, JederReiterEinesGelistetenUndEinesNeuenSchuelersDrucktUndNimmtDieNachrichten)
{
    auto druck = TestDruckDialoge::Installieren();
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    auto blockung = std::make_shared<Blockung>(QStringLiteral("Planung"), h);
    blockung->Aktuell = true;
    blockung->TeilBlockungAnfuegen(std::make_shared<Teilblockung>(QStringLiteral("Q1"), h, 3));
    KUVRADaten::alleBlockungen->Anfuegen(blockung);
    Eintragen(0, QStringLiteral("Arslan"));
    Eintragen(1, QStringLiteral("Berg"));
    for (qint64 position : {qint64(1), qint64(0)}) {
        // The messages reach a window whose other tabs were never shown.
        QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
        ASSERT_FALSE(f.isNull());
        AlleNachrichten(f->Steuerung().derSchueler->internID);
        for (int t = 0; t < S::Seitenzahl; ++t) {
            f->Panel()->setCurrentIndex(t);
            ASSERT_EQ(f->Panel()->currentIndex(), t);
            Menuebefehle::Ausfuehren(QStringLiteral("AblageDrucken"), f);
            AlleNachrichten(f->Steuerung().derSchueler->internID);
            ASSERT_FALSE(f.isNull());
        }
        f->Steuerung().derSchueler->GeaendertReset();
        f->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The tabs that print have printed.
    EXPECT_GE(druck->Aufgezeichnet->Aufrufe.size(), 1);
    TestDruckDialoge::Entfernen();
}

// Two windows of Albers on the sample school, whose languages were never
// derived from her course path (the overall first class 0 beside the lower
// stage's start, no end, no grades copied): window A edits so that every
// field stays as it was while the language is derived (a class chosen and
// chosen back, a grade typed and typed back), window B stores beside it.
// A's closing question names nothing; "Ja" stores what "Abbrechen" followed
// by "Sichern" stores, byte for byte in the saved document, and the
// language as window A showed it, beside what B stored.
class ZweiFensterDerBeispielschule : public ::testing::Test
{
protected:
    using S = SchuelerfensterSteuerung;

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        pfad = ordner.filePath(Beispielschule::DateiQ1);
        ASSERT_EQ(Beispielschule::Schreiben(pfad, QStringLiteral(KUVRA_APO_AUSGABE), true), QString());
    }
    void TearDown() override
    {
        AlleFensterZu();
        DokumentSchliessen();
    }

    // The sample opened afresh; Albers's position.
    qint64 Oeffnen()
    {
        AlleFensterZu();
        EXPECT_TRUE(DokumentOeffnen(pfad, QStringLiteral(KUVRA_APO_AUSGABE)));
        for (qint64 p = 1; p <= KUVRADaten::alleSchueler->AnzahlSchueler(); ++p)
            if (KUVRADaten::alleSchueler->Zeigen(p)->Basis->Name == QLatin1String("Albers"))
                return p;
        ADD_FAILURE() << "no Albers";
        return 0;
    }
    // The open document saved to a file of its own, its bytes.
    QByteArray Gesichert(const QString& name) const
    {
        const QString ziel = ordner.filePath(name);
        EXPECT_TRUE(KUVRADaten::aktuelleDatei->SchreibeNach(ziel, false, QStringLiteral("Fehler beim Sichern")));
        QFile datei(ziel);
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        return datei.readAll();
    }

    static qint64 Sprachzeile(const Schueler& s, const char* fach)
    {
        for (qint64 i = 1; i <= s.Basis->Sprachen->Anzahl(); ++i)
            if (s.Basis->Sprachen->ZeigeSprache(i)->Fach == QLatin1String(fach))
                return i;
        return 0;
    }
    // The class chosen from the menu of the language's "von" button, and
    // then the class it began in chosen again.
    static void KlasseUndZurueck(Schuelerfenster& f, const char* fach, qint64 klasse)
    {
        const Schueler& s = *f.Steuerung().derSchueler;
        const qint64 zeile = Sprachzeile(s, fach);
        ASSERT_GT(zeile, 0) << fach;
        const qint64 von = s.Basis->Sprachen->ZeigeSprache(zeile)->SIVon;
        ASSERT_GT(von, 0);
        Schuelertexte::AusSprachmenue(f, &SprachenSeite::SpracheVon, zeile, QStringLiteral("Klasse %1").arg(klasse));
        Schuelertexte::AusSprachmenue(f, &SprachenSeite::SpracheVon, zeile, QStringLiteral("Klasse %1").arg(von));
    }
    // A level that the rule file does not give, chosen with Control and the
    // GeR button, which the tab marks as chosen by hand.
    static void StufeVonHand(Schuelerfenster& f, const char* fach, const QString& stufe)
    {
        const qint64 zeile = Sprachzeile(*f.Steuerung().derSchueler, fach);
        Schuelertexte::AusSprachmenue(f, &SprachenSeite::GeR, zeile, stufe, Qt::ControlModifier);
        const SprachKursPtr k = f.Steuerung().derSchueler->Basis->Sprachen->ZeigeSprache(zeile);
        ASSERT_TRUE(k->manuell && k->GeR == stufe) << k->GeR.toStdString();
    }
    // The grade of the subject's course in half-year h typed into the
    // courses tab.
    static void Note(Schuelerfenster& f, const char* fach, qint64 h, const QString& text)
    {
        ASSERT_NO_FATAL_FAILURE(Schuelertexte::ImKursreiter(f, h, 0, text, QString::fromLatin1(fach)));
        const KursPtr kurs = f.Steuerung().derSchueler->LiefereKurs(QString::fromLatin1(fach), h);
        ASSERT_TRUE(kurs && kurs->Note == text) << (kurs ? kurs->Note.toStdString() : std::string("no course"));
    }
    // The same, a grade typed first and the one it had typed back.
    static void NoteUndZurueck(Schuelerfenster& f, const char* fach, qint64 h)
    {
        const KursPtr kurs = f.Steuerung().derSchueler->LiefereKurs(QString::fromLatin1(fach), h);
        ASSERT_NE(kurs, nullptr);
        const QString note = kurs->Note;
        ASSERT_FALSE(note.isEmpty());
        Note(f, fach, h, note == QLatin1String("5") ? QStringLiteral("4") : QStringLiteral("5"));
        Note(f, fach, h, note);
        ASSERT_EQ(kurs->Note, note);
    }
    static void Ort(Schuelerfenster& f, const QString& ort)
    {
        f.activateWindow();
        f.Panel()->setCurrentIndex(S::Daten);
        f.Daten()->EditOrt()->setFocus();
        f.Daten()->EditOrt()->selectAll();
        QTest::keyClicks(f.Daten()->EditOrt(), ort);
    }
    // What a record holds of the language beyond the fields a user sets:
    // the overall first class, and the last one with the grades it copies.
    static QString Beginn(const Schueler& s, const char* fach)
    {
        const SprachKursPtr k = s.Basis->Sprachen->FindeSprache(QString::fromLatin1(fach));
        return k ? QString::number(k->Von) : QString();
    }
    static QString Verlauf(const Schueler& s, const char* fach)
    {
        const SprachKursPtr k = s.Basis->Sprachen->FindeSprache(QString::fromLatin1(fach));
        return k ? QStringLiteral("bis %1: %2").arg(k->Bis).arg(k->Noten.join(u'/')) : QString();
    }

    QTemporaryDir ordner;
    QString pfad;
    DialogRecorderGuard rec;
};

TEST_F(ZweiFensterDerBeispielschule, DieAbgeleitetenTeileEinerSpracheSindNachJaUndNachSichernDieselben)
{
    struct Fall
    {
        const char* name;
        // The language A derives, and B's edits of the same record.
        const char* sprache;
        std::function<void(Schuelerfenster&)> fensterA;
        std::function<void(Schuelerfenster&)> fensterB;
        // What the stored language holds of what A derived: its overall
        // first class, and its end with the grades it copies, where B left
        // them alone; what deriving the stored record gives, where not.
        bool beginnVonA;
        bool verlaufVonA;
        // The level the stored language holds, where B chose it by hand.
        QString stufeVonB = {};
    };
    const Fall faelle[] = {
        {"French's class chosen back beside B's town", "F", [](Schuelerfenster& a) { KlasseUndZurueck(a, "F", 8); },
         [](Schuelerfenster& b) { Ort(b, QStringLiteral("Essen")); }, true, true},
        {"English's grade typed back beside B's level chosen by hand", "E",
         [](Schuelerfenster& a) { NoteUndZurueck(a, "E", 3); },
         [](Schuelerfenster& b) {
             // The GeR button is active once the language has a range.
             KlasseUndZurueck(b, "E", 6);
             StufeVonHand(b, "E", QStringLiteral("A1"));
         },
         false, true, QStringLiteral("A1")},
        {"French's level chosen by hand after a class chosen back, beside B's grade of French", "F",
         [](Schuelerfenster& a) {
             KlasseUndZurueck(a, "F", 8);
             StufeVonHand(a, "F", QStringLiteral("A1"));
         },
         [](Schuelerfenster& b) {
             const KursPtr kurs = b.Steuerung().derSchueler->LiefereKurs(QStringLiteral("F"), 3);
             ASSERT_NE(kurs, nullptr);
             Note(b, "F", 3, kurs->Note == QLatin1String("3") ? QStringLiteral("4") : QStringLiteral("3"));
         },
         true, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::map<QString, QByteArray> dateien;
        for (const QString& antwort : {QStringLiteral("Ja"), QStringLiteral("Abbrechen")}) {
            SCOPED_TRACE(antwort.toStdString());
            const qint64 position = Oeffnen();
            ASSERT_GT(position, 0);
            {
                const SprachKursPtr vorher = KUVRADaten::alleSchueler->Zeigen(position)->Basis->Sprachen->FindeSprache(
                    QString::fromLatin1(fall.sprache));
                ASSERT_NE(vorher, nullptr);
                ASSERT_EQ(vorher->Von, 0) << "never derived";
            }
            QPointer<Schuelerfenster> a = Schuelerfenster::Oeffnen(position);
            QPointer<Schuelerfenster> b = Schuelerfenster::Oeffnen(position);
            ASSERT_TRUE(a && b);
            ASSERT_NO_FATAL_FAILURE(fall.fensterA(*a));
            const QString beginnA = Beginn(*a->Steuerung().derSchueler, fall.sprache);
            const QString verlaufA = Verlauf(*a->Steuerung().derSchueler, fall.sprache);
            ASSERT_TRUE(a->zToolSichern->isEnabled());
            ASSERT_NO_FATAL_FAILURE(fall.fensterB(*b));
            {
                // B's store asks A's closing question.
                Meldungsfenster meldungen;
                meldungen.KnopfSpaeter(
                    QStringLiteral("Die geänderten Daten von %1 wurden noch nicht gesichert. ")
                            .arg(a->Steuerung().derSchueler->Name()) +
                        QStringLiteral("Inzwischen wurden die Daten auch an anderer Stelle gesichert; was dort "
                                       "geändert wurde, bleibt erhalten."),
                    antwort);
                b->zToolSichern->trigger();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                ASSERT_EQ(meldungen.Texte.size(), 1);
                EXPECT_FALSE(meldungen.Texte.front().contains(QStringLiteral("überschreibt")))
                    << "the question names nothing: " << meldungen.Texte.front().toStdString();
            }
            if (antwort == QLatin1String("Abbrechen")) {
                ASSERT_TRUE(a) << "the window stays with its edits";
                Meldungsfenster meldungen;
                a->zToolSichern->trigger();
                QCoreApplication::processEvents();
                EXPECT_EQ(meldungen.Texte, QStringList()) << "nothing clashes";
            } else {
                EXPECT_TRUE(a.isNull());
            }
            const auto gespeichert = KUVRADaten::alleSchueler->Zeigen(position);
            const SchuelerPtr abgeleitet = gespeichert->Clone();
            if (!fall.beginnVonA) {
                const SprachKursPtr k = abgeleitet->Basis->Sprachen->FindeSprache(QString::fromLatin1(fall.sprache));
                k->Von = k->SIVon;
            }
            if (!fall.verlaufVonA)
                abgeleitet->ErmittleFremdsprachen(QString::fromLatin1(fall.sprache));
            EXPECT_EQ(Beginn(*gespeichert, fall.sprache),
                      fall.beginnVonA ? beginnA : Beginn(*abgeleitet, fall.sprache));
            EXPECT_EQ(Verlauf(*gespeichert, fall.sprache),
                      fall.verlaufVonA ? verlaufA : Verlauf(*abgeleitet, fall.sprache));
            if (!fall.stufeVonB.isEmpty()) {
                const SprachKursPtr k = gespeichert->Basis->Sprachen->FindeSprache(QString::fromLatin1(fall.sprache));
                EXPECT_TRUE(k->manuell && k->GeR == fall.stufeVonB) << "B's level: " << k->GeR.toStdString();
            }
            dateien[antwort] = Gesichert(antwort + QStringLiteral(".kvd"));
            AlleFensterZu();
        }
        EXPECT_TRUE(dateien[QStringLiteral("Ja")] == dateien[QStringLiteral("Abbrechen")])
            << "\"Ja\" and \"Abbrechen\" followed by \"Sichern\" store one document";
    }
}

#include "AppFixtur.h"

#include "core/Nachrichtenzentrum.h"
#include "document/FrischeDokumentdaten.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "ui/controls/Prueftextfeld.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Listenfeld.h"
#include "ui/student/AbiturSeite.h"
#include "ui/student/DatenSeite.h"
#include "ui/student/Kursinhalt.h"
#include "ui/student/LaufbahnEingabefeld.h"
#include "ui/student/LaufbahnSeite.h"
#include "ui/student/LaufbahnTafel.h"
#include "ui/student/PruefenSeite.h"
#include "ui/student/SprachKnopf.h"
#include "ui/student/SprachenSeite.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/settings/VorgabenProgramm.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace
{
using S = SchuelerfensterSteuerung;

// A new document on the shipped rule file of 2027, made through "Ablage ›
// Neu", and the student windows of "Schüler › Neu" on it: what a teacher who
// enters a student by hand meets.
class Handeingabe : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        App().SetzeZustandsquelle({});
        FrischeDokumentdaten(zOrdner);
        App().initialisiert = true;
        App().DocumentOpened(QString());
        Rec->SpeicherAntworten = {zOrdner.filePath(QStringLiteral("Schule"))};
        Rec->DateiAntworten = {QStringLiteral(KUVRA_APO_AUSGABE "/Abitur2027.apo")};
        App().Befehl(QStringLiteral("AblageNeu"));
        ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet()) << Rec->Meldungen.join("\n").toStdString();
        // A new document opens the settings window on its subject offer too.
        QCoreApplication::processEvents();
        if (VorgabenProgramm* vorgaben = Einzelfenster<VorgabenProgramm>::Vorhanden())
            vorgaben->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void TearDown() override
    {
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        BasisEinstellungen::Init();
        AppTest::TearDown();
    }

    // "Schüler › Neu": the window it opens.
    Schuelerfenster* NeuerSchueler()
    {
        const qint64 vorher = Nachrichtenzentrum::AnzahlFenster();
        App().Befehl(QStringLiteral("DatenEingeben"));
        EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), vorher + 1);
        return dynamic_cast<Schuelerfenster*>(Nachrichtenzentrum::Fenster(vorher));
    }

    template <class T>
    static T* Reiter(Schuelerfenster* f, qint64 t)
    {
        f->Panel()->setCurrentIndex(int(t));
        return qobject_cast<T*>(f->Seite(t));
    }

    static void Klick(LaufbahnTafel& t, qint64 zeile, qint64 spalte, Qt::KeyboardModifiers tasten = {})
    {
        QTest::mouseClick(t.Liste()->viewport(), Qt::LeftButton, tasten,
                          t.Liste()->ZellRechteck(zeile, spalte).center());
    }

    // The grid row of the subject.
    static qint64 Zeile(LaufbahnTafel& t, const QString& kuerzel)
    {
        for (qint64 r = 0; r + 1 < t.Liste()->model()->rowCount(); ++r)
            if (const FachDatenPtr f = t.Steuerung().Fach(r); f && f->Fachkuerzel == kuerzel)
                return r;
        ADD_FAILURE() << kuerzel.toStdString();
        return 0;
    }

    // A press on the button and the item of the menu it opens.
    static void Waehlen(SprachKnopf* knopf, const QString& text)
    {
        QTest::mouseClick(knopf, Qt::LeftButton);
        ASSERT_TRUE(knopf->MenueOffen()) << text.toStdString();
        knopf->Menue()->hide();
        for (QAction* a : knopf->Menue()->actions())
            if (a->text() == text) {
                a->trigger();
                return;
            }
        ADD_FAILURE() << text.toStdString();
    }

    static void Waehlen(QTreeWidget* baum, const QString& liste)
    {
        const QList<QTreeWidgetItem*> zeilen = baum->findItems(liste, Qt::MatchExactly);
        ASSERT_EQ(zeilen.size(), 1) << liste.toStdString();
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(zeilen.front()).center());
    }

    QTemporaryDir zOrdner;
};
} // namespace

TEST_F(Handeingabe, EinUnberuehrtesNeuesSchuelerfensterIstUnveraendert)
{
    Schuelerfenster* f = NeuerSchueler();
    ASSERT_NE(f, nullptr);
    // A look at the tabs changes nothing either.
    for (qint64 t : {S::Laufbahn, S::Zulassung, S::Abitur, S::Pruefen, S::Daten})
        f->Panel()->setCurrentIndex(int(t));
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Rec->Anfragen.isEmpty()) << Rec->Anfragen.value(0).Nachricht.toStdString();
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), 1) << "only the overall list is left";
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 0);
}

// Name, subjects, points and the four Abitur subjects typed and chosen in the
// student window, the examination grades on the Abitur tab, the admission
// checked on the checking tab: the Abitur tab reaches the final grade.
TEST_F(Handeingabe, EinVonHandEingegebenerSchuelerErreichtDieEndnote)
{
    Schuelerfenster* f = NeuerSchueler();
    ASSERT_NE(f, nullptr);
    QTest::keyClicks(f->Daten()->EditName(), QStringLiteral("Albers"));
    QTest::keyClicks(f->Daten()->EditKennung(), QStringLiteral("4711"));

    // The subjects, typed into the grid's last row.
    auto* t = Reiter<LaufbahnSeite>(f, S::Laufbahn)->Tafel();
    ASSERT_NE(t, nullptr);
    f->zToolText->trigger();
    const QStringList faecher = {"D", "E", "F", "KU", "GE", "SW", "KR", "M", "BI", "PH", "SP"};
    QLineEdit* feld = t->EingabeFeld();
    for (const QString& fach : faecher) {
        Klick(*t, t->Liste()->model()->rowCount() - 1, 1);
        QTest::keyClicks(feld, fach.toLower());
        QTest::keyClick(feld, Qt::Key_Return);
    }
    const SchuelerPtr kopie = f->Steuerung().derSchueler;
    ASSERT_EQ(kopie->Laufbahn->FachdatenMax() + 1, faecher.size()) << Rec->Meldungen.join("\n").toStdString();

    // Every course 11 points, typed as the grid shows them, Tab to the next.
    qint64 kurse = 0;
    for (qint64 i = 0; i <= kopie->Laufbahn->FachdatenMax(); ++i)
        for (qint64 h = 1; h <= 6; ++h)
            kurse += kopie->Laufbahn->FachdatenZeigen(i)->KursVorhanden(h) ? 1 : 0;
    Klick(*t, 0, 1);
    for (qint64 k = 0; k < kurse; ++k) {
        ASSERT_TRUE(feld->isVisible());
        QTest::keyClicks(feld, QStringLiteral("11"));
        QTest::keyClick(feld, Qt::Key_Tab);
    }
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(Rec->Signaltoene, 0);
    EXPECT_EQ(kopie->Laufbahn->FindeFachdaten(QStringLiteral("M"))->KursZeigen(3)->Note, QStringLiteral("2"));
    EXPECT_EQ(t->Steuerung().Zelle(Zeile(*t, QStringLiteral("M")), 3).Text, QStringLiteral("11"));

    // The Abitur subjects from the subject's marking menu. The new document
    // offers its advanced courses at once.
    f->zToolMarkieren->trigger();
    const QList<std::pair<QString, QString>> abiturfaecher = {{"M", "1. Abiturfach (Leistungskurs)"},
                                                              {"E", "2. Abiturfach (Leistungskurs)"},
                                                              {"BI", "3. Abiturfach (schriftlich)"},
                                                              {"GE", "4. Abiturfach (mündlich)"}};
    for (const auto& [fach, markierung] : abiturfaecher) {
        QStringList angeboten;
        // A named copy: some compilers do not let a lambda capture a structured binding.
        const QString gewaehlt = markierung;
        t->Menuewahl = [&](const QList<MenueEintrag>& eintraege) -> std::optional<QString> {
            for (const MenueEintrag& e : eintraege)
                angeboten << e.Text;
            return gewaehlt;
        };
        Klick(*t, Zeile(*t, fach), 0);
        EXPECT_TRUE(angeboten.contains(markierung)) << fach.toStdString() << ": " << angeboten.join(", ").toStdString();
        EXPECT_TRUE(kopie->Laufbahn->FindeFachdaten(fach)->KursZeigen(4)->Markierung->Enthalten(
            markierung.left(1).toLongLong()))
            << fach.toStdString();
    }
    t->Menuewahl = nullptr;
    // The course-content box of an advanced course names it.
    Klick(*t, Zeile(*t, QStringLiteral("M")), 3, Qt::ControlModifier);
    ASSERT_NE(t->OffenerKursinhalt(), nullptr);
    const QStringList inhalt = t->OffenerKursinhalt()->Markierungen();
    EXPECT_EQ(inhalt.value(0), QStringLiteral("1. Abiturfach (Leistungskurs)")) << inhalt.join(", ").toStdString();
    EXPECT_FALSE(inhalt.contains(QStringLiteral("Grundkurs")));
    t->OffenerKursinhalt()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The lower school's languages: English from class 5, French from 7.
    auto* sprachen = Reiter<SprachenSeite>(f, S::Sprachen);
    ASSERT_NE(sprachen, nullptr);
    for (const auto& [fach, von] : {std::pair {"E - ", "Klasse 5"}, std::pair {"F - ", "Klasse 7"}}) {
        qint64 zeile = 0;
        for (qint64 i = 1; i <= SprachenSeite::Zeilen; ++i)
            if (sprachen->SekIFach(i)->text().startsWith(QLatin1String(fach)))
                zeile = i;
        ASSERT_GT(zeile, 0) << fach;
        Waehlen(sprachen->SpracheVon(zeile), QString::fromUtf8(von));
        Waehlen(sprachen->SpracheBis(zeile), QStringLiteral("Klasse 10"));
    }

    // The Abitur tab knows the four subjects; the examination grades typed.
    auto* abitur = Reiter<AbiturSeite>(f, S::Abitur);
    ASSERT_NE(abitur, nullptr);
    const QStringList namen = {"Mathematik", "Englisch", "Biologie", "Geschichte"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(abitur->AbiFach[size_t(i)]->text(), namen[i]);
    EXPECT_EQ(abitur->AbiSchnitt[0]->text(), kopie->Abitur->LiefereAbiturfach(1)->NoteDurchschnitt);
    EXPECT_FALSE(abitur->AbiSchnitt[0]->text().isEmpty());
    f->zToolText->trigger();
    for (int i = 0; i < 3; ++i)
        QTest::keyClicks(abitur->AbiNoteSchriftlich[size_t(i)], QStringLiteral("2"));
    QTest::keyClicks(abitur->AbiNoteMuendlich[3], QStringLiteral("2"));
    EXPECT_EQ(abitur->AbiSumme->text(), QStringLiteral("220"));
    // Before the admission check there is no Block I, and no verdict.
    EXPECT_EQ(abitur->QualiSumme->text(), QStringLiteral("0"));
    const QString vorher = abitur->PruefPrognose->toPlainText();
    EXPECT_FALSE(vorher.contains(QStringLiteral("bestanden!"))) << vorher.toStdString();
    EXPECT_TRUE(vorher.contains(QStringLiteral("Zulassung ist aber noch nicht geprüft"))) << vorher.toStdString();

    // The checking tab: "Prüfen" waits for a list; the admission checked.
    auto* pruefen = Reiter<PruefenSeite>(f, S::Pruefen);
    ASSERT_NE(pruefen, nullptr);
    EXPECT_FALSE(pruefen->ButPruefungStart()->isEnabled());
    Waehlen(pruefen->PruefungsAuswahl(), QStringLiteral("Zulassung"));
    ASSERT_TRUE(pruefen->ButPruefungStart()->isEnabled());
    QTest::mouseClick(pruefen->ButPruefungStart(), Qt::LeftButton);
    EXPECT_TRUE(kopie->Basis->GeprueftMenge->Enthalten(QStringLiteral("8")));

    // A grade changed on the course path clears the results, not the choice:
    // "Prüfen" checks the admission again.
    Reiter<LaufbahnSeite>(f, S::Laufbahn);
    f->zToolText->trigger();
    Klick(*t, Zeile(*t, QStringLiteral("D")), 6);
    ASSERT_TRUE(feld->isVisible());
    QTest::keyClicks(feld, QStringLiteral("12"));
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_FALSE(kopie->Basis->GeprueftMenge->Enthalten(QStringLiteral("8")));
    Reiter<PruefenSeite>(f, S::Pruefen);
    const QList<QTreeWidgetItem*> gewaehlt = pruefen->PruefungsAuswahl()->selectedItems();
    ASSERT_EQ(gewaehlt.size(), 1);
    EXPECT_EQ(gewaehlt.front()->text(0), QStringLiteral("Zulassung"));
    ASSERT_TRUE(pruefen->ButPruefungStart()->isEnabled());
    QTest::mouseClick(pruefen->ButPruefungStart(), Qt::LeftButton);
    EXPECT_TRUE(kopie->Basis->GeprueftMenge->Enthalten(QStringLiteral("8")));

    // Block I, the total and the final grade.
    Reiter<AbiturSeite>(f, S::Abitur);
    EXPECT_GT(abitur->QualiSumme->text().toLongLong(), 200) << abitur->QualiSumme->text().toStdString();
    EXPECT_EQ(abitur->GesamtSumme->text().toLongLong(),
              abitur->QualiSumme->text().toLongLong() + abitur->AbiSumme->text().toLongLong());
    EXPECT_FALSE(abitur->Note->text().isEmpty());
    EXPECT_TRUE(abitur->PruefPrognose->toPlainText().contains(QStringLiteral("Die Abiturprüfung ist bestanden!")))
        << abitur->PruefPrognose->toPlainText().toStdString();
    if (qEnvironmentVariableIsSet("KUVRA_ABITUR_ANSICHT"))
        f->grab().save(qEnvironmentVariable("KUVRA_ABITUR_ANSICHT"));

    // Stored, the student keeps his Abitur subjects.
    f->zToolSichern->trigger();
    ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 1);
    const SchuelerPtr gespeichert = KUVRADaten::alleSchueler->Zeigen(1);
    EXPECT_EQ(gespeichert->Abitur->LiefereAbiturfach(1)->Kuerzel, QStringLiteral("M"));
    EXPECT_EQ(gespeichert->Abitur->LiefereAbiturfach(4)->Kuerzel, QStringLiteral("GE"));
}

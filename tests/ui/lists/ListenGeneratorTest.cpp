#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "lists/Tabellendaten.h"
#include "placeholders/FormularBausteine.h"
#include "support/DialogRecorder.h"
#include "support/Nachrichtenprotokoll.h"
#include "ui/controls/Aufklappliste.h"
#include "ui/controls/AufklapplisteEinzel.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/lists/ListenGenerator.h"
#include "ui/lists/ListenGeneratorBefehle.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
void Druecken(QWidget* ziel, QEvent::Type art, QPoint p, Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    const Qt::MouseButtons knoepfe = art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(art, p, ziel->mapToGlobal(p), Qt::LeftButton, knoepfe, tasten);
    QApplication::sendEvent(ziel, &e);
}

void Klick(Listenfeld* liste, qint64 zeile, qint64 spalte, Qt::KeyboardModifiers tasten = Qt::NoModifier,
           int x = -1)
{
    const QRect r = liste->ZellRechteck(zeile, spalte);
    ASSERT_FALSE(r.isEmpty()) << zeile << "," << spalte;
    const QPoint p(x < 0 ? r.center().x() : r.left() + x, r.center().y());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten, p);
}

QStringList Namen(Listenfeld* liste, qint64 spalte)
{
    QStringList namen;
    for (qint64 z = 0; z < liste->Modell()->Zeilenzahl(); ++z)
        namen << liste->Modell()->Text(z, spalte);
    return namen;
}

// Types into the open in-place editor of a list and ends the edit.
void Tippen(Listenfeld* liste, const QString& text)
{
    QCoreApplication::processEvents();
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : liste->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

class ListenGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        ordner = tmp.filePath(QStringLiteral("Listen"));
        Tabellendaten::SetzeListenOrdner(ordner);
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        FormularBausteine::ErzeugeBausteine();
        Menuebefehle::AnwendungsbindungenLoeschen();
        ListenGeneratorBefehle::Binden();
    }
    void TearDown() override
    {
        if (ListenGenerator* f = ListenGenerator::Vorhanden())
            f->FensterSchliessen(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Menuebefehle::AnwendungsbindungenLoeschen();
        Tabellendaten::SetzeListenOrdner(QString());
        KUVRADaten::Zuruecksetzen();
    }

    // The folder with three course lists ("Abitur" the standard one) and one
    // overall list of four columns "A" to "D", 40 pixels wide.
    void Vorlagen()
    {
        if (QFileInfo::exists(ordner))
            return;
        QDir().mkpath(ordner);
        for (const char* name : {"Neue Kursliste", "neue kursliste1", "Abitur"}) {
            EinfacheTabelle t(QLatin1String(name), 2);
            t.Aktuell = QLatin1String(name) == QLatin1String("Abitur");
            t.Geaendert();
            ASSERT_TRUE(t.DatenSpeichernKL(ordner));
        }
        EinfacheTabelle g(QStringLiteral("Jahrgang"), 4);
        for (qint64 i = 0; i < 4; ++i) {
            g.Spalte(i)->Breite = 40;
            g.Spalte(i)->Ueberschrift = QString(QChar(char16_t(u'A' + i)));
        }
        g.Geaendert();
        ASSERT_TRUE(g.DatenSpeichernGL(ordner));
    }

    ListenGenerator* Oeffnen()
    {
        EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("AblageListen")), std::optional<bool>(true));
        ListenGenerator* f = ListenGenerator::Vorhanden();
        EXPECT_NE(f, nullptr);
        return f;
    }

    // Closes the window as its close button does.
    bool Schliessen(ListenGenerator* f)
    {
        QPointer<ListenGenerator> w(f);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }

    // Shows the overall list "Jahrgang".
    ListenGenerator* Jahrgang()
    {
        Vorlagen();
        ListenGenerator* f = Oeffnen();
        f->TabPanelListen->setCurrentIndex(1);
        f->Gesamtlisten->ZeileAuswaehlen(0);
        return f;
    }

    QStringList Ueberschriften(const ListenGenerator& f) const
    {
        QStringList h;
        for (const EinfacheSpaltePtr& s : f.zTabelle->Spalten())
            h << s->Ueberschrift;
        return h;
    }

    QTemporaryDir tmp;
    QString ordner;
    DialogRecorderGuard rec;
};

TEST_F(ListenGeneratorTest, DerMenuebefehlOeffnetEinFensterMitLeeremRechtenTeil)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Listen-Editor "));
    EXPECT_EQ(f->Inhalt->size(), QSize(900, 572));
    EXPECT_EQ(f->maximumSize(), QSize(3200, 32000));
    EXPECT_EQ(f->TabPanelListen->currentIndex(), 0);
    EXPECT_EQ(f->TabPanelListen->tabText(0), QStringLiteral("Kurslisten"));
    EXPECT_EQ(f->TabPanelListen->tabText(1), QStringLiteral("Jahrgangslisten"));
    EXPECT_EQ(Namen(f->Kurslisten, 1), (QStringList {"Abitur", "Neue Kursliste", "neue kursliste1"}));
    EXPECT_EQ(Namen(f->Gesamtlisten, 0), QStringList {"Jahrgang"});
    EXPECT_TRUE(f->zToolNeu->isEnabled());
    for (QAction* k : {f->zToolDuplizieren, f->zToolLoeschen, f->zToolZeigen, f->zToolSichern})
        EXPECT_FALSE(k->isEnabled()) << k->text().toStdString();
    EXPECT_TRUE(f->MusterTabelle->isHidden());
    EXPECT_TRUE(f->EditUeberschrift->isHidden());
    EXPECT_TRUE(f->MarkAktuelleSpalte->isHidden());
    EXPECT_TRUE(f->ScrollBarX->isHidden());
    EXPECT_TRUE(f->ListBoxTabelle->isHidden());
    EXPECT_FALSE(f->ListBoxEigenschaftenMutter->isEnabled());
    EXPECT_TRUE(rec->Meldungen.isEmpty());

    // A second command brings the same window, edits intact.
    f->Kurslisten->ZeileAuswaehlen(0);
    f->zTabelle->Geaendert();
    EXPECT_EQ(Oeffnen(), f);
    EXPECT_TRUE(f->zTabellen->IstGeaendert());
}

TEST_F(ListenGeneratorTest, OhneListenordnerWirdErAngelegt)
{
    ListenGenerator* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(rec->Meldungen.contains(QStringLiteral(
        "Der Listenordner konnte nicht gefunden werden. KUVRA wird einen neuen Listenordner anlegen.")));
    EXPECT_TRUE(QFileInfo(ordner).isDir());
    ASSERT_TRUE(Schliessen(f));
    rec->Meldungen.clear();
    Oeffnen();
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

TEST_F(ListenGeneratorTest, NeuUndDuplizierenGebenFreieNamen)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolNeu), Qt::LeftButton);
    ASSERT_NE(f->zTabelle, nullptr);
    EXPECT_EQ(f->zTabelle->Name, QStringLiteral("Neue Kursliste2"));
    EXPECT_EQ(f->zTabelle->SpaltenAnzahl(), 3);
    EXPECT_TRUE(f->zTabelle->IstGeaendert());
    EXPECT_EQ(f->Kurslisten->Modell()->Text(f->Kurslisten->AusgewaehlteZeile(), 1), QStringLiteral("Neue Kursliste2"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    EXPECT_TRUE(f->zToolDuplizieren->isEnabled());
    EXPECT_FALSE(f->MusterTabelle->isHidden());

    for (const char* erwartet : {"Abitur Kopie", "Abitur Kopie1"}) {
        f->Kurslisten->ZeileAuswaehlen(0);
        ASSERT_EQ(f->zTabelle->Name, QStringLiteral("Abitur"));
        QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolDuplizieren), Qt::LeftButton);
        EXPECT_EQ(f->zTabelle->Name, QLatin1String(erwartet));
        EXPECT_FALSE(f->zTabelle->Aktuell);
    }
    // "Neu" on the other tab makes an overall list.
    f->TabPanelListen->setCurrentIndex(1);
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolNeu), Qt::LeftButton);
    EXPECT_EQ(f->zTabelle->Name, QStringLiteral("Neue Gesamtliste"));
    EXPECT_EQ(f->zTabellen->GLMaxTabellen(), 1);
}

TEST_F(ListenGeneratorTest, UmbenennenHaengtNurBeiFremdemNamenEineZahlAn)
{
    struct Fall
    {
        const char* alt;
        const char* getippt;
        const char* neu;
    };
    for (const Fall& fall : {Fall {"Neue Kursliste", "neue KURSLISTE", "neue KURSLISTE"},
                             Fall {"Neue Kursliste", "ABITUR", "ABITUR1"}, Fall {"Abitur", "Jahrgang", "Jahrgang"}}) {
        Vorlagen();
        ListenGenerator* f = Oeffnen();
        const qint64 zeile = Namen(f->Kurslisten, 1).indexOf(QLatin1String(fall.alt));
        Klick(f->Kurslisten, zeile, 1);
        ASSERT_EQ(f->zTabelle->Name, QLatin1String(fall.alt));
        Klick(f->Kurslisten, zeile, 1); // the selected row's name opens for editing
        Tippen(f->Kurslisten, QLatin1String(fall.getippt));
        EXPECT_EQ(f->zTabelle->Name, QLatin1String(fall.neu)) << fall.getippt;
        EXPECT_TRUE(f->zTabelle->IstGeaendert());
        EXPECT_TRUE(f->zToolSichern->isEnabled());
        // The row keeps the typed text until the list is rebuilt.
        EXPECT_EQ(f->Kurslisten->Modell()->Text(zeile, 1), QLatin1String(fall.getippt));
        f->zTabellen->NichtGeaendert();
        ASSERT_TRUE(Schliessen(f));
    }
}

TEST_F(ListenGeneratorTest, DieStandardmarkeUndDasLoeschen)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    Klick(f->Kurslisten, 1, 0); // "Neue Kursliste"
    EXPECT_TRUE(f->zTabellen->ZeigeKursliste(1)->Aktuell);
    EXPECT_FALSE(f->zTabellen->ZeigeKursliste(0)->Aktuell);
    EXPECT_TRUE(f->zTabellen->ZeigeKursliste(0)->IstGeaendert());
    EXPECT_TRUE(f->zTabellen->ZeigeKursliste(1)->IstGeaendert());
    EXPECT_FALSE(f->zTabellen->ZeigeKursliste(2)->IstGeaendert());
    EXPECT_EQ(f->Kurslisten->AusgewaehlteZeile(), 1); // the click goes on to select the row
    f->zTabellen->NichtGeaendert();
    Klick(f->Kurslisten, 1, 0);
    EXPECT_FALSE(f->zTabellen->IstGeaendert());

    // The standard template is refused, with nothing current afterwards.
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolLoeschen), Qt::LeftButton);
    EXPECT_EQ(rec->Meldungen,
              QStringList {"Diese Tabelle kann nicht gelöscht werden, da es sich um die Standardvorlage handelt."});
    EXPECT_EQ(f->zTabelle, nullptr);
    EXPECT_FALSE(f->zToolLoeschen->isEnabled());
    EXPECT_EQ(f->zTabellen->KLMaxTabellen(), 2);

    // Another one goes with its file at once.
    f->Kurslisten->ZeileAuswaehlen(0);
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolLoeschen), Qt::LeftButton);
    EXPECT_EQ(Namen(f->Kurslisten, 1), (QStringList {"Neue Kursliste", "neue kursliste1"}));
    EXPECT_FALSE(QFile::exists(ordner + QStringLiteral("/Abitur.kkl")));

    // "Zeigen" is not there yet.
    f->Kurslisten->ZeileAuswaehlen(0);
    rec->Meldungen.clear();
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolZeigen), Qt::LeftButton);
    EXPECT_EQ(rec->Meldungen, QStringList {"Diese Funktion ist noch nicht verfügbar."});
}

TEST_F(ListenGeneratorTest, DerReiterwechselBehaeltDieGewaehlteVorlage)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    f->Kurslisten->ZeileAuswaehlen(2);
    const EinfacheTabellePtr kurs = f->zTabelle;
    f->TabPanelListen->setCurrentIndex(1);
    EXPECT_EQ(f->zTabelle, nullptr);
    EXPECT_FALSE(f->zToolLoeschen->isEnabled());
    f->TabPanelListen->setCurrentIndex(0);
    EXPECT_EQ(f->zTabelle, kurs);
    EXPECT_TRUE(f->zIstKursliste);
}

TEST_F(ListenGeneratorTest, SchliessenFragtNurNachAenderungen)
{
    Vorlagen();
    Protokoll log;
    Protokollfenster beobachter(QStringLiteral("Auswahl"), log);

    // Unchanged: no question, no message.
    ASSERT_TRUE(Schliessen(Oeffnen()));
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_TRUE(log.Eintraege.isEmpty());

    // "Nein": no file changes; the next window shows the files' state.
    ListenGenerator* f = Oeffnen();
    f->Kurslisten->ZeileAuswaehlen(0);
    f->EditUeberschrift->setText(QStringLiteral("Verworfen"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    ASSERT_TRUE(Schliessen(f));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Titel, QStringLiteral("Sichern"));
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht, QStringLiteral("Sollen die Änderungen an den Listenvorlagen gesichert werden?"));
    EXPECT_TRUE(log.Eintraege.isEmpty());
    f = Oeffnen();
    EXPECT_EQ(f->zTabellen->ZeigeKursliste(0)->TabellenUeberschrift, QString());

    // "Ja": written, and every window hears of it before the editor goes.
    f->Kurslisten->ZeileAuswaehlen(0);
    f->EditUeberschrift->setText(QStringLiteral("Gesichert"));
    beobachter.Bei = [&log](const QString&) {
        log.Schreiben(ListenGenerator::Vorhanden() ? QStringLiteral("offen") : QStringLiteral("zu"));
    };
    rec->Antworten.push_back(DialogKnopf::Standard);
    ASSERT_TRUE(Schliessen(f));
    EXPECT_TRUE(log.Eintraege.contains(QStringLiteral("offen")));
    EXPECT_EQ(Tabellendaten().ZeigeKursliste(0)->TabellenUeberschrift, QStringLiteral("Gesichert"));
}

TEST_F(ListenGeneratorTest, EinMisslungenesSichernLaesstDasFensterOffen)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    f->Kurslisten->ZeileAuswaehlen(0);
    f->EditUeberschrift->setText(QStringLiteral("Neu"));
    ASSERT_TRUE(QDir(ordner).removeRecursively());
    rec->Antworten.push_back(DialogKnopf::Standard);
    EXPECT_FALSE(Schliessen(f));
    EXPECT_EQ(ListenGenerator::Vorhanden(), f);
    EXPECT_TRUE(f->zTabelle->IstGeaendert());
    EXPECT_FALSE(rec->Meldungen.isEmpty());
    EXPECT_TRUE(f->zToolSichern->isEnabled());
}

TEST_F(ListenGeneratorTest, TabelleneigenschaftenNehmenNurPositiveZahlen)
{
    struct Fall
    {
        int zeile;
        const char* text;
        qint64 groesse;
        qint64 hoehe;
    };
    // Start: size 12, row height 16.
    for (const Fall& fall : {Fall {1, "8", 8, 16}, Fall {1, "20", 20, 20}, Fall {2, "10", 10, 10},
                             Fall {1, "0", 12, 16}, Fall {1, "-3", 12, 16}, Fall {2, "abc", 12, 16},
                             Fall {1, "12,5", 12, 16}, Fall {2, "17.9", 12, 17}}) {
        ListenGenerator* f = Jahrgang();
        Klick(f->ListBoxTabelle, fall.zeile, 1);
        Tippen(f->ListBoxTabelle, QLatin1String(fall.text));
        EXPECT_EQ(f->zTabelle->Schriftgroesse, fall.groesse) << fall.text;
        EXPECT_EQ(f->zTabelle->ReihenHoehe, fall.hoehe) << fall.text;
        EXPECT_EQ(f->TabellenInhalt()->Zelle(1, 1), QString::number(fall.groesse));
        EXPECT_EQ(f->TabellenInhalt()->Zelle(2, 1), QString::number(fall.hoehe));
        EXPECT_EQ(f->MusterTabelle->height(), std::min<qint64>(4 * fall.hoehe + 2, 160));
        f->zTabellen->NichtGeaendert();
        ASSERT_TRUE(Schliessen(f));
    }
}

TEST_F(ListenGeneratorTest, SpalteneigenschaftenUndMenues)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    f->Kurslisten->ZeileAuswaehlen(0);
    EXPECT_EQ(f->SpaltenInhalt()->Zeilenzahl(), 7);
    EXPECT_EQ(f->ListBoxSpalte->height(), 7 * 18 + 2);
    EXPECT_EQ(f->ListBoxEigenschaftenMutter->Zeilen().Anzahl(), 2 + 6 + 7);

    Klick(f->ListBoxSpalte, 1, 1);
    Tippen(f->ListBoxSpalte, QStringLiteral("5"));
    EXPECT_EQ(f->zTabelle->Spalte(0)->Breite, 10);

    const EinfacheSpaltePtr s = f->zTabelle->Spalte(0);
    Klick(f->ListBoxSpalte, 3, 1); // Fett
    Klick(f->ListBoxSpalte, 4, 1); // Kursiv
    EXPECT_TRUE(s->Fett && s->Kursiv);
    Klick(f->ListBoxSpalte, 6, 1); // Markierung clears the styles
    EXPECT_TRUE(s->Markierung);
    EXPECT_FALSE(s->Fett || s->Kursiv);
    EXPECT_EQ(f->SpaltenInhalt()->Zelle(3, 2), QStringLiteral("0"));
    Klick(f->ListBoxSpalte, 5, 1); // Unterstrichen clears the mark
    EXPECT_TRUE(s->Unterstrichen);
    EXPECT_FALSE(s->Markierung);

    QList<MenueEintrag> angeboten;
    f->MenueWahl = [&angeboten](const QList<MenueEintrag>& e, const QPoint&) -> std::optional<QString> {
        angeboten = e;
        return QStringLiteral("rechts");
    };
    Klick(f->ListBoxSpalte, 2, 1);
    EXPECT_EQ(angeboten, (QList<MenueEintrag> {MenueEintrag::Punkt("links", true), MenueEintrag::Punkt("zentriert"),
                                               MenueEintrag::Punkt("rechts")}));
    EXPECT_EQ(s->Ausrichtung, 3);
    EXPECT_EQ(f->SpaltenInhalt()->Zelle(2, 1), QStringLiteral("rechts"));
    f->MenueWahl = [](const QList<MenueEintrag>&, const QPoint&) { return std::optional<QString>(); };
    Klick(f->ListBoxTabelle, 0, 1);
    EXPECT_EQ(f->zTabelle->Schriftart, QStringLiteral("Arial"));

    // The content is cleared only with Option held.
    s->KursInfo = QStringLiteral("<Name>");
    f->ListeSpalteEintragen();
    Klick(f->ListBoxSpalte, 0, 1);
    EXPECT_EQ(s->KursInfo, QStringLiteral("<Name>"));
    Klick(f->ListBoxSpalte, 0, 1, Qt::AltModifier);
    EXPECT_EQ(s->KursInfo, QString());

    // An overall list has no "Markierung" row.
    f->TabPanelListen->setCurrentIndex(1);
    f->Gesamtlisten->ZeileAuswaehlen(0);
    EXPECT_EQ(f->SpaltenInhalt()->Zeilenzahl(), 6);
}

TEST_F(ListenGeneratorTest, InhaltsbaumSchreibtCodesMitHalbjahr)
{
    ListenGenerator* f = Jahrgang();
    Listeninhalt* fehl = f->InhaltslistenInhalt(16);
    ASSERT_NE(fehl, nullptr);
    auto zeileVon = [fehl](const char* nummer) {
        for (qint64 z = 0; z < fehl->Zeilenzahl(); ++z)
            if (fehl->Zelle(z, 1) == QLatin1String(nummer))
                return z;
        return qint64(-1);
    };
    // Open the section "Fehlstunden" with a click on its heading.
    const AufklappZeilen& z = f->ListBoxInhalteMutter->Zeilen();
    qint64 kopf = -1;
    for (qint64 i = 0; i < z.Anzahl(); ++i)
        if (z.Zeile(i).Schluessel == QLatin1String("16"))
            kopf = i;
    ASSERT_GE(kopf, 0);
    Klick(f->ListBoxInhalteMutter, kopf, 1);
    ASSERT_TRUE(f->Inhaltsliste(16)->isVisible());
    EXPECT_TRUE(f->zOrdnerInhalteOffen.Enthalten(16));

    // Without a current column nothing is written, not even a choice.
    f->zTabelle->AktuelleSpalte = -1;
    Klick(f->Inhaltsliste(16), zeileVon("998"), 0, Qt::NoModifier, 130);
    Klick(f->Inhaltsliste(16), zeileVon("11"), 0);
    EXPECT_EQ(f->zSemester, 0);
    EXPECT_FALSE(f->zTabellen->IstGeaendert());

    f->zTabelle->AktuelleSpalte = 1;
    Klick(f->Inhaltsliste(16), zeileVon("11"), 0);
    EXPECT_EQ(f->zTabelle->Spalte(1)->KursInfo, QStringLiteral("<Summe Fehlstd-0>"));
    EXPECT_EQ(f->SpaltenInhalt()->Zelle(0, 1), QStringLiteral("<Summe Fehlstd-0>"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    Klick(f->Inhaltsliste(16), zeileVon("998"), 0, Qt::NoModifier, 130); // cell 3 of 7
    EXPECT_EQ(f->zSemester, 3);
    Klick(f->Inhaltsliste(16), zeileVon("11"), 0);
    EXPECT_EQ(f->zTabelle->Spalte(1)->KursInfo, QStringLiteral("<Summe Fehlstd-3>"));
    Klick(f->Inhaltsliste(16), zeileVon("98"), 0);
    EXPECT_EQ(f->zTabelle->Spalte(1)->KursInfo, QStringLiteral("<ManuellWahl Fehlstd>"));
}

TEST_F(ListenGeneratorTest, AuswahlzellenWerdenVonRechtsGemessen)
{
    ListenGenerator* f = Jahrgang();
    struct Fall
    {
        qint64 x;
        bool gewaehlt;
        qint64 fhr;
    };
    for (const Fall& fall : {Fall {2, false, 0}, Fall {3, true, 0}, Fall {88, true, 0}, Fall {89, true, 1},
                             Fall {260, true, 2}}) {
        f->zFHRSemester = 0;
        EXPECT_EQ(f->FHRWahl(fall.x, 260), fall.gewaehlt) << fall.x;
        EXPECT_EQ(f->zFHRSemester, fall.fhr) << fall.x;
    }
    EXPECT_FALSE(f->AbiFachWahl(0, 260));
    EXPECT_TRUE(f->AbiFachWahl(1, 260));
    EXPECT_EQ(f->zAbifach, 1);
    EXPECT_FALSE(f->Semesterwahl(1, 260, true));
    EXPECT_TRUE(f->Semesterwahl(2, 260, true));
}

TEST_F(ListenGeneratorTest, MustertabelleZeigtVierZeilenInDenBreitenDerVorlage)
{
    ListenGenerator* f = Jahrgang();
    EXPECT_FALSE(f->MusterTabelle->isHidden());
    EXPECT_EQ(f->MusterTabelle->Modell()->Zeilenzahl(), 4);
    EXPECT_EQ(f->MusterTabelle->Modell()->Spaltenzahl(), 4);
    EXPECT_EQ(f->MusterTabelle->width(), 160);
    EXPECT_EQ(f->MusterTabelle->height(), 4 * 16 + 2);
    EXPECT_EQ(f->MusterTabelle->columnWidth(2), 40);
    EXPECT_EQ(f->MusterTabelle->Modell()->Text(0, 1), QStringLiteral("B"));
    EXPECT_EQ(f->MarkAktuelleSpalte->geometry(), QRect(f->MusterTabelle->x(), 40, 40, 5));
    EXPECT_TRUE(f->ScrollBarX->isHidden());

    // Wider than the pane: the scroll bar shows the rest.
    Klick(f->ListBoxTabelle, 3, 1);
    Tippen(f->ListBoxTabelle, QStringLiteral("10"));
    EXPECT_EQ(f->zTabelle->Gesamtbreite(), 160 + 6 * 100);
    EXPECT_EQ(f->MusterTabelle->width(), 568);
    EXPECT_FALSE(f->ScrollBarX->isHidden());
    EXPECT_EQ(f->ScrollBarX->maximum(), 760 - 568);
    EXPECT_EQ(f->ScrollBarX->y(), f->MusterTabelle->y() + f->MusterTabelle->height());
    f->ScrollBarX->setValue(100);
    EXPECT_EQ(f->MusterTabelle->horizontalScrollBar()->value(), 100);
}

TEST_F(ListenGeneratorTest, SpaltenrandZiehenAbZweiPunktenAbstand)
{
    struct Fall
    {
        int x;
        bool zieht;
    };
    for (const Fall& fall : {Fall {38, true}, Fall {42, true}, Fall {43, false}, Fall {37, false}}) {
        ListenGenerator* f = Jahrgang();
        QWidget* v = f->MusterTabelle->viewport();
        Druecken(v, QEvent::MouseButtonPress, QPoint(fall.x, 5));
        Druecken(v, QEvent::MouseMove, QPoint(fall.x - 50, 5));
        Druecken(v, QEvent::MouseButtonRelease, QPoint(fall.x - 50, 5));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : v, Qt::Key_Escape);
        EXPECT_EQ(f->zTabelle->Spalte(0)->Breite, fall.zieht ? 10 : 40) << fall.x;
        // The dragged border's column does not become current; a cell press does.
        EXPECT_EQ(f->zTabelle->AktuelleSpalte, fall.zieht || fall.x < 40 ? 0 : 1) << fall.x;
        if (fall.zieht) {
            EXPECT_EQ(f->MusterTabelle->columnWidth(0), 10);
            EXPECT_EQ(f->MusterTabelle->width(), 130);
            EXPECT_TRUE(f->zToolSichern->isEnabled());
        }
        f->zTabellen->NichtGeaendert();
        ASSERT_TRUE(Schliessen(f));
    }
}

TEST_F(ListenGeneratorTest, SpaltenVerschiebenLoeschenUndUeberschrift)
{
    struct Fall
    {
        qint64 von;
        int x;
        QStringList folge;
        qint64 aktuell;
    };
    for (const Fall& fall : {Fall {0, 140, {"B", "C", "D", "A"}, 3}, Fall {3, 20, {"D", "A", "B", "C"}, 0},
                             Fall {1, 60, {"A", "B", "C", "D"}, 1}, Fall {1, 80, {"A", "B", "C", "D"}, 0},
                             Fall {1, 170, {"A", "B", "C", "D"}, 0}}) {
        ListenGenerator* f = Jahrgang();
        qint64 gezogen = -1;
        f->SpalteZiehen = [&gezogen](qint64 s) { gezogen = s; };
        Klick(f->MusterTabelle, 1, fall.von);
        EXPECT_EQ(gezogen, fall.von);
        f->zTabelle->AktuelleSpalte = 0;
        QMimeData daten;
        daten.setData(QLatin1String(ListenGenerator::kMimeSpalten), QByteArray::number(fall.von));
        QDragEnterEvent hinein(QPoint(fall.x, 30), Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f->MusterTabelle->viewport(), &hinein);
        QDropEvent fallen(QPointF(fall.x, 30), Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f->MusterTabelle->viewport(), &fallen);
        EXPECT_EQ(Ueberschriften(*f), fall.folge) << fall.von << "->" << fall.x;
        EXPECT_EQ(f->zTabelle->AktuelleSpalte, fall.aktuell) << fall.von << "->" << fall.x;
        f->zTabellen->NichtGeaendert();
        ASSERT_TRUE(Schliessen(f));
    }

    ListenGenerator* f = Jahrgang();
    f->SpalteZiehen = [](qint64) { };
    // Option on a column that is not current only makes it current.
    Klick(f->MusterTabelle, 1, 2, Qt::AltModifier);
    EXPECT_EQ(f->zTabelle->SpaltenAnzahl(), 4);
    EXPECT_EQ(f->zTabelle->AktuelleSpalte, 2);
    Klick(f->MusterTabelle, 1, 2, Qt::AltModifier);
    EXPECT_EQ(Ueberschriften(*f), (QStringList {"A", "B", "D"}));
    EXPECT_EQ(f->zTabelle->AktuelleSpalte, 0);
    EXPECT_EQ(f->TabellenInhalt()->Zelle(3, 1), QStringLiteral("3"));

    // A heading edited in place enables saving.
    f->zTabellen->NichtGeaendert();
    f->ToolAnpassen();
    Klick(f->MusterTabelle, 0, 1);
    Tippen(f->MusterTabelle, QStringLiteral("Neu"));
    EXPECT_EQ(f->zTabelle->Spalte(1)->Ueberschrift, QStringLiteral("Neu"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());

    // The window's own writing of the heading field marks nothing.
    f->zTabellen->NichtGeaendert();
    f->zTabelle->TabellenUeberschrift = QStringLiteral("Kopf");
    f->UpdateUeberschrift();
    EXPECT_EQ(f->EditUeberschrift->text(), QStringLiteral("Kopf"));
    EXPECT_FALSE(f->zTabellen->IstGeaendert());
}

TEST_F(ListenGeneratorTest, DerTeilerBleibtZwischenDenGrenzen)
{
    ListenGenerator* f = Jahrgang();
    f->resize(1200, f->height());
    ASSERT_EQ(f->Inhalt->width(), 1200);
    auto ziehen = [f](int von, int nach) {
        f->Event_MouseDown(von, 100);
        f->Event_MouseDrag(nach);
    };
    ziehen(303, 203);
    EXPECT_EQ(f->Teiler->x(), 300);
    f->Event_MouseDrag(803);
    EXPECT_EQ(f->Teiler->x(), 600);
    f->Event_MouseDrag(653); // the reference moved with the pointer
    EXPECT_EQ(f->Teiler->x(), 450);
    f->Event_MouseUp();
    EXPECT_EQ(f->minimumWidth(), 1050);
    EXPECT_EQ(f->GroupBoxEigenschaften->x(), 462);
    EXPECT_EQ(f->zMaxBreite, 1200 - 450 - 32);
    // A press beside the divider is not taken.
    EXPECT_FALSE(f->Event_MouseDown(450, 100));
}
TEST_F(ListenGeneratorTest, DasSchliessenDerDateiFragtEinmal)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    f->Kurslisten->ZeileAuswaehlen(0);
    f->EditUeberschrift->setText(QStringLiteral("Verworfen"));
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    EXPECT_TRUE(f->MFensterGesichert());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht,
              QStringLiteral("Sollen die Änderungen an den Listenvorlagen vor dem Schließen der Datei gesichert werden?"));
    // The window's own closing that follows asks nothing more.
    ASSERT_TRUE(Schliessen(f));
    EXPECT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(Tabellendaten().ZeigeKursliste(0)->TabellenUeberschrift, QString());
}

TEST_F(ListenGeneratorTest, NeueTextbausteineErscheinenImInhaltsbaum)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    EXPECT_EQ(f->InhaltslistenInhalt(6)->Zeilenzahl(), KUVRADaten::Basistexte->MaxBausteine() + 1);
    KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Gruß"), QStringLiteral("x")));
    f->MBasisTexteGeaendert();
    const qint64 z = f->InhaltslistenInhalt(6)->Zeilenzahl() - 1;
    EXPECT_EQ(f->InhaltslistenInhalt(6)->Zelle(z, 0), QStringLiteral("Gruß"));
    f->Kurslisten->ZeileAuswaehlen(0);
    EXPECT_EQ(f->InhaltsCode(6, z), QStringLiteral("<T:Gruß>"));
}
TEST_F(ListenGeneratorTest, KopierenIstInDenVorlagenlistenAus)
{
    Vorlagen();
    ListenGenerator* f = Oeffnen();
    QAction kopieren(QStringLiteral("Kopieren"));
    Menuebefehle::SetzeEintragssuche([&kopieren](const QString& name) {
        return name == QLatin1String("EditCopy") ? &kopieren : nullptr;
    });
    f->EditUeberschrift->setFocus();
    Menuebefehle::FensterMenueEreignis(f);
    EXPECT_TRUE(kopieren.isEnabled());
    f->Kurslisten->setFocus();
    Menuebefehle::FensterMenueEreignis(f);
    EXPECT_FALSE(kopieren.isEnabled());
    Menuebefehle::SetzeEintragssuche(nullptr);
}
} // namespace

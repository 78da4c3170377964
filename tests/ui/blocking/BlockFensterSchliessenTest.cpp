// The blocking window's save questions, answered on the real message boxes:
// closing the window with Strg+W, closing the document or quitting, and the
// questions before something is removed, whose default is "Nein".

#include "ui/blocking/BlockFenster.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "core/Nachrichtenzentrum.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "support/DialogRecorder.h"
#include "support/Meldungsfenster.h"
#include "support/Schliessdatei.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/KursgruppenlistenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Nachrichtenfenster.h"
#include "ui/core/Seitenpanel.h"

#include <QAction>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace
{
const QString kFensterFrage = QStringLiteral(
    "Sollen die geänderten Blockungsdaten vor dem Schließen des Organisationsfensters gesichert werden?");
const QString kDateiFensterFrage =
    QStringLiteral("Sollen die geänderten Blockungsdaten vor dem Schließen der Datei gesichert werden?");
const QString kDokumentFrage = QStringLiteral("Soll die aktuell geöffnete Datei gesichert werden?");
// The buttons of a save question, in alphabetical order.
const QStringList kDreiKnoepfe = {QStringLiteral("Abbrechen"), QStringLiteral("Ja"), QStringLiteral("Nein")};

class BlockFensterSchliessenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::SetzeAPOOrdner(QStringLiteral(KUVRA_APO_AUSGABE));
        BasisEinstellungen::AktuelleAPOKennung = 129;
        KUVRADaten::Init();
        ASSERT_TRUE(KUVRADaten::APOLaden());
        KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
    }
    void TearDown() override
    {
        Nachrichtenfenster::SetzeAnwendungWirdBeendet(false);
        if (!f.isNull()) {
            f->FensterSchliessen(true);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
    }

    // A current blocking "B" of half-year 3 with one part-blocking of four
    // blocks and a group "M GK" of two courses, the first one in block 2,
    // and a second part-blocking "Zweite".
    static void Dokument()
    {
        auto b = std::make_shared<Blockung>(QStringLiteral("B"), 3);
        b->Aktuell = true;
        auto t = std::make_shared<Teilblockung>(QStringLiteral("Schiene"), 3, 4);
        auto g = std::make_shared<Kursgruppe>(QStringLiteral("M"), QString());
        g->KursArt = QStringLiteral("GK");
        g->KursAnfuegen(std::make_shared<KursDaten>());
        g->KursAnfuegen(std::make_shared<KursDaten>());
        t->Kursgruppenliste->Anfuegen(g);
        g->ZeigeKurs(1)->Bloecke->Einfuegen(2);
        t->KursInBlockEintragen(*g->ZeigeKurs(1), 2);
        b->TeilBlockungAnfuegen(t);
        b->TeilBlockungAnfuegen(std::make_shared<Teilblockung>(QStringLiteral("Zweite"), 3, 1));
        KUVRADaten::alleBlockungen->Anfuegen(b);
    }
    // A fresh document and a fresh window on it.
    void Neu()
    {
        if (!f.isNull()) {
            f->FensterSchliessen(true);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        KUVRADaten::aktuelleDatei = std::make_shared<Schliessdatei>();
        KUVRADaten::alleBlockungen = std::make_shared<Blockungen>();
        Dokument();
        f = new BlockFenster();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    }
    // The fresh window changed: "Neu" on the overview page adds a blocking to
    // the window's copies.
    void OeffnenUndAendern()
    {
        Neu();
        QTest::mouseClick(f->ButtonBlockungNeu(), Qt::LeftButton);
        ASSERT_TRUE(f->ToolSichern()->isEnabled());
        ASSERT_EQ(f->Steuerung().zAlleBlockungen->MaxBlockung(), 1);
    }
    // Strg+W, as the user closes the window (the platform's close keys).
    void StrgW()
    {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        QTest::keySequence(f, QKeySequence(QKeySequence::Close));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Row z of the courses page's list, the group "M GK" opened: 0 the
    // group, 1 its first course.
    void KurszeileWaehlen(qint64 z)
    {
        if (f->Panel()->SelectedPanelIndex() != 1) {
            f->Panel()->SetzeSelectedPanelIndex(1);
            f->Kursgruppenliste()->Aufklappen(0);
        }
        f->ListBoxKurse()->AuswahlAufheben();
        f->ListBoxKurse()->ZeileAuswaehlen(z);
    }
    // A click on block n of the courses page's block grid.
    void BlockDruecken(qint64 n)
    {
        Listenfeld* raster = f->ListBoxBloecke();
        QTest::mouseClick(raster->viewport(), Qt::LeftButton, {}, raster->ZellRechteck(0, n - 1).center());
    }
    static qint64 BlockungenImDokument() { return KUVRADaten::alleBlockungen->MaxBlockung() + 1; }
    // The window is open and still holds its unsaved new blocking.
    void HaeltSeineArbeit() const
    {
        ASSERT_FALSE(f.isNull());
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->Steuerung().zGeaendertAllgemein);
        EXPECT_TRUE(f->ToolSichern()->isEnabled());
        EXPECT_EQ(f->Steuerung().zAlleBlockungen->MaxBlockung(), 1);
        EXPECT_FALSE(f->VerwerfenZugesagt());
    }

    // The one question shown was frage with two buttons, and the window is
    // as opened: both part-blockings, the group with its two courses, the
    // first one in block 2, no lock, nothing to save.
    void NichtsEntfernt(const QString& frage) const
    {
        ASSERT_EQ(m.Texte, QStringList {frage});
        EXPECT_EQ(m.Knoepfe.last().size(), 2);
        const BlockSteuerung& s = f->Steuerung();
        EXPECT_FALSE(s.zGeaendertAllgemein);
        EXPECT_FALSE(f->ToolSichern()->isEnabled());
        ASSERT_EQ(s.zBlockung->TeilBlockungMax(), 1);
        const Teilblockung& t = *s.zBlockung->TeilBlockungZeigen(0);
        ASSERT_EQ(t.KursgruppenMax(), 0);
        const KursgruppePtr g = t.KursgruppeZeigen(0);
        ASSERT_EQ(g->Kurszahl(), 2);
        EXPECT_TRUE(g->ZeigeKurs(1)->Bloecke->Enthalten(2));
        EXPECT_FALSE(g->ZeigeKurs(1)->IstBlockGesperrt(2));
        EXPECT_FALSE(g->ZeigeKurs(2)->IstBlockGesperrt(2));
    }

    // The closing of every window after the document closed: no window may
    // ask any more. A question that comes all the same is recorded and
    // answered "Ja" instead of waiting for a hand.
    void FensterSchliessenOhneFrage()
    {
        DialogRecorderGuard rec;
        Nachrichtenzentrum::AlleFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull());
        EXPECT_TRUE(rec->Anfragen.isEmpty()) << rec->Anfragen.value(0).Nachricht.toStdString();
    }
    // The captions of box i, in alphabetical order.
    QStringList Knoepfe(qint64 i) const
    {
        QStringList knoepfe = m.Knoepfe.value(i);
        knoepfe.sort();
        return knoepfe;
    }

    QPointer<BlockFenster> f;
    Meldungsfenster m;
};

// Strg+W on a changed window asks "Ja", "Nein", "Abbrechen": "Ja" takes the
// blocking into the document and closes, "Nein" closes without it, Escape
// keeps the window with its work.
TEST_F(BlockFensterSchliessenTest, StrgWFragtUndJaSichertUndSchliesst)
{
    const struct Fall
    {
        const char* name;
        std::function<void(Meldungsfenster&)> antwort;
        bool geschlossen;
        qint64 imDokument;
    } faelle[] = {
        {"Ja", [](Meldungsfenster& m) { m.KnopfSpaeter(kFensterFrage, QStringLiteral("Ja")); }, true, 2},
        {"Nein", [](Meldungsfenster& m) { m.KnopfSpaeter(kFensterFrage, QStringLiteral("Nein")); }, true, 1},
        {"Escape", [](Meldungsfenster& m) { m.TasteSpaeter(kFensterFrage, Qt::Key_Escape); }, false, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        m.Texte.clear();
        m.Knoepfe.clear();
        OeffnenUndAendern();
        fall.antwort(m);
        StrgW();
        ASSERT_EQ(m.Texte, QStringList {kFensterFrage});
        EXPECT_EQ(Knoepfe(0), kDreiKnoepfe);
        EXPECT_EQ(f.isNull(), fall.geschlossen);
        EXPECT_EQ(BlockungenImDokument(), fall.imDokument);
        EXPECT_EQ(KUVRADaten::aktuelleDatei->Geaendert, fall.imDokument == 2);
        if (!fall.geschlossen) {
            HaeltSeineArbeit();
            // Asked again, the window still asks.
            m.KnopfSpaeter(kFensterFrage, QStringLiteral("Ja"));
            StrgW();
            EXPECT_TRUE(f.isNull());
            EXPECT_EQ(m.Texte.size(), 2);
            EXPECT_EQ(BlockungenImDokument(), 2);
        }
    }
}

// Quitting with a changed window: "Ja" takes the blocking into the document,
// marks the window saved and lets the quit go on to the document's own
// question; the windows then close without another question.
TEST_F(BlockFensterSchliessenTest, BeendenMitJaGehtWeiterZurFrageDerDatei)
{
    OeffnenUndAendern();
    Nachrichtenfenster::SetzeAnwendungWirdBeendet(true);
    m.KnopfSpaeter(kDateiFensterFrage, QStringLiteral("Ja"));
    m.KnopfSpaeter(kDokumentFrage, QStringLiteral("Nein"));
    EXPECT_TRUE(KUVRADaten::DateiGeschlossen());
    EXPECT_EQ(m.Texte, (QStringList {kDateiFensterFrage, kDokumentFrage}));
    EXPECT_EQ(Knoepfe(0), kDreiKnoepfe);
    EXPECT_EQ(BlockungenImDokument(), 2);
    ASSERT_FALSE(f.isNull());
    EXPECT_FALSE(f->Steuerung().zGeaendertAllgemein);
    EXPECT_FALSE(f->ToolSichern()->isEnabled());
    FensterSchliessenOhneFrage();
    EXPECT_EQ(m.Texte.size(), 2);
}

// The window's question before the document closes (quit, open, new):
// Escape stops the closing before the document is asked; "Nein" lets the
// work go only when the closing goes through, so the document's "Abbrechen"
// leaves the window with its work and changed mark; a closing that goes
// through after "Nein" closes the window without a second question.
TEST_F(BlockFensterSchliessenTest, NeinGiltErstWennDieDateiWirklichSchliesst)
{
    const struct Fall
    {
        const char* name;
        bool beenden;
        std::function<void(Meldungsfenster&)> antworten;
        bool geschlossen;
        QStringList texte;
    } faelle[] = {
        {"Escape",
         true,
         [](Meldungsfenster& m) { m.TasteSpaeter(kDateiFensterFrage, Qt::Key_Escape); },
         false,
         {kDateiFensterFrage}},
        {"Nein, Abbrechen beim Beenden",
         true,
         [](Meldungsfenster& m) {
             m.KnopfSpaeter(kDateiFensterFrage, QStringLiteral("Nein"));
             m.KnopfSpaeter(kDokumentFrage, QStringLiteral("Abbrechen"));
         },
         false,
         {kDateiFensterFrage, kDokumentFrage}},
        {"Nein, Abbrechen beim Öffnen",
         false,
         [](Meldungsfenster& m) {
             m.KnopfSpaeter(kDateiFensterFrage, QStringLiteral("Nein"));
             m.TasteSpaeter(kDokumentFrage, Qt::Key_Escape);
         },
         false,
         {kDateiFensterFrage, kDokumentFrage}},
        {"Nein, Nein beim Öffnen",
         false,
         [](Meldungsfenster& m) {
             m.KnopfSpaeter(kDateiFensterFrage, QStringLiteral("Nein"));
             m.KnopfSpaeter(kDokumentFrage, QStringLiteral("Nein"));
         },
         true,
         {kDateiFensterFrage, kDokumentFrage}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        m.Texte.clear();
        OeffnenUndAendern();
        KUVRADaten::DateiGeaendert();
        Nachrichtenfenster::SetzeAnwendungWirdBeendet(fall.beenden);
        fall.antworten(m);
        EXPECT_EQ(KUVRADaten::DateiGeschlossen(), fall.geschlossen);
        EXPECT_EQ(m.Texte, fall.texte);
        EXPECT_EQ(BlockungenImDokument(), 1);
        if (!fall.geschlossen) {
            HaeltSeineArbeit();
            EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
            Nachrichtenfenster::SetzeAnwendungWirdBeendet(false);
            continue;
        }
        EXPECT_TRUE(f->VerwerfenZugesagt());
        FensterSchliessenOhneFrage();
        EXPECT_EQ(m.Texte, fall.texte);
        EXPECT_EQ(BlockungenImDokument(), 1);
        Nachrichtenfenster::SetzeAnwendungWirdBeendet(false);
    }
}

// Return on a question that would remove something answers "Nein": nothing
// is removed and the window stays unchanged.
TEST_F(BlockFensterSchliessenTest, ReturnBeimEntfernenEntferntNichts)
{
    const struct Fall
    {
        const char* name;
        std::function<void()> tun;
        QString frage;
    } faelle[] = {
        {"Teilblockung löschen",
         [this] {
             f->Panel()->SetzeSelectedPanelIndex(0);
             QTest::mouseClick(f->ButtonTeilBlockungLoeschen(), Qt::LeftButton);
         },
         QStringLiteral("Soll die Teilblockung \"Schiene\" wirklich gelöscht werden?")},
        {"Kursgruppen löschen",
         [this] {
             KurszeileWaehlen(0);
             QTest::mouseClick(f->ButtonKurseLoeschen(), Qt::LeftButton);
         },
         QStringLiteral("Sollen die ausgewählten Kursgruppen bzw. Kurse gelöscht werden?")},
        {"Sperrung eines Kurses",
         [this] {
             KurszeileWaehlen(1);
             BlockDruecken(2);
         },
         QStringLiteral("Soll der Kurs aus dem Block entfernt werden?")},
        {"Sperrung einer Kursgruppe",
         [this] {
             KurszeileWaehlen(0);
             BlockDruecken(2);
         },
         QStringLiteral("Sollen diese Kurse aus dem Block entfernt werden?")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Neu();
        m.Texte.clear();
        m.TasteSpaeter(fall.frage, Qt::Key_Return);
        fall.tun();
        NichtsEntfernt(fall.frage);
    }
}
} // namespace

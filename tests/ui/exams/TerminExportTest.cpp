// "Detailplanung" offscreen: the table of a plan's exam courses, its time
// rule, the derived duration and end, the key navigation, the colours, saving
// by row position and the closing question.

#include "ui/exams/Klausurfixtur.h"
#include "support/Feldgrenze.h"

#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/exams/Klausurbefehle.h"
#include "ui/exams/Klausurfenster.h"
#include "ui/exams/TerminExport.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>

namespace
{
const QDate kDienstag(2025, 3, 4);
const QString kZeitFalsch = QStringLiteral("Geben Sie eine korrekte Zeit im Format hh:mm ein.");
const QString kUnvollstaendig = QStringLiteral("Die Zeitangaben fehlen oder sind fehlerhaft.\nMöglicherweise fehlen "
                                               "diese Zeitangaben bereits in den Programmeinstellungen.");
} // namespace

class TerminExportTest : public Klausurdokument
{
protected:
    void SetUp() override
    {
        Klausurdokument::SetUp();
        // "Mathe" on Tuesday in lessons 3 to 4 (11:00 to 12:45) with D 1 and
        // M 1, "Englisch" on Wednesday in lesson 1 (09:00 to 09:45) with E 1
        // and PH 1; the undated "Block A" comes last with D 2.
        mathe = DatierterBlock(QStringLiteral("Mathe"), kDienstag, 3, 4, {{0, 0, 1}, {0, 2, 1}});
        englisch = DatierterBlock(QStringLiteral("Englisch"), kDienstag.addDays(1), 1, 1, {{0, 1, 1}, {0, 4, 1}});
        offen = plan->ZeigeKlausurBlock(2);
        offen->Einfuegen(std::make_shared<Klausurkurs>(3, 0, 0, 2, blockung));
        for (qint64 i = 0; i <= plan->MaxKlausurblock(); ++i)
            for (const KlausurkursPtr& k : plan->ZeigeKlausurBlock(i)->zKurs)
                k->Summary = QStringLiteral("Titel %1").arg(k->KursgruppeNr * 10 + k->KursNr);
        d = std::make_unique<TerminExport>();
        d->Fuellen(plan);
        d->show();
    }
    void TearDown() override
    {
        d.reset();
        Klausurdokument::TearDown();
    }

    QStringList Zeile(qint64 r) const
    {
        QStringList z;
        for (qint64 c = 0; c < 6; ++c)
            z << d->zInhalt->Zelle(r, c);
        return z;
    }
    QLineEdit* Editor() const
    {
        return qobject_cast<QLineEdit*>(d->ListBoxTermine->indexWidget(d->ListBoxTermine->currentIndex()));
    }
    // Opens the cell, types the text and leaves it with the key.
    void Eingeben(qint64 r, qint64 c, const QString& text, Qt::Key taste = Qt::Key_Tab)
    {
        ASSERT_TRUE(d->CellPressed(r, c, {}));
        QLineEdit* e = Editor();
        ASSERT_TRUE(e);
        e->selectAll();
        QTest::keyClicks(e, text);
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClick(e, taste);
        // Return commits through a queued call.
        QCoreApplication::processEvents();
    }
    std::pair<qint64, qint64> Aktuell() const { return {d->zAktZeile, d->zAktSpalte}; }

    KlausurblockPtr mathe, englisch, offen;
    std::unique_ptr<TerminExport> d;
};

TEST_F(TerminExportTest, EineZeileJeKlausurkursInDerOrdnungDerPlanung)
{
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Abitur ()"));
    EXPECT_EQ(d->width(), TerminExport::kBreite);
    ASSERT_EQ(d->zInhalt->Zeilenzahl(), 5);
    EXPECT_EQ(Zeile(0), (QStringList {"04.03.2025", "11:00", "12:45", "Titel 1", "105", ""}));
    EXPECT_EQ(Zeile(1), (QStringList {"04.03.2025", "11:00", "12:45", "Titel 21", "105", ""}));
    EXPECT_EQ(Zeile(2), (QStringList {"05.03.2025", "09:00", "09:45", "Titel 11", "45", ""}));
    EXPECT_EQ(Zeile(3), (QStringList {"05.03.2025", "09:00", "09:45", "Titel 41", "45", ""}));
    EXPECT_EQ(Zeile(4), (QStringList {"", "", "", "Titel 2", "0", ""}));
    EXPECT_EQ(d->zInhalt->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Bezeichnung"));
    EXPECT_FALSE(d->zToolSpeichern->isEnabled());
    EXPECT_EQ(d->ToolbarWerkzeuge->ButtonAt(0), d->zToolSpeichern);
    EXPECT_EQ(d->ToolbarWerkzeuge->ButtonAt(2), d->ToolbarWerkzeuge->ToolItemHilfe);
}

TEST_F(TerminExportTest, ZeitKorrekt)
{
    for (const char* gut : {"08:00", "00:00", "23:59", "24:00"})
        EXPECT_TRUE(TerminExport::ZeitKorrekt(QString::fromUtf8(gut))) << gut;
    for (const char* schlecht :
         {"8:00", "08:5", "08:00:00", "08.00", "0800 ", "24:01", "25:00", "12:60", "-1:00", "ab:cd", "", "+1:00"})
        EXPECT_FALSE(TerminExport::ZeitKorrekt(QString::fromUtf8(schlecht))) << schlecht;
}

TEST_F(TerminExportTest, VonBisUndDauerBleibenStimmig)
{
    struct Fall
    {
        qint64 spalte;
        const char* text;
        const char* von;
        const char* bis;
        const char* dauer;
    };
    // Row 0 starts from 11:00 to 12:45 (105).
    for (const Fall& f :
         {Fall {1, "08:00", "08:00", "12:45", "285"}, Fall {2, "09:30", "08:00", "09:30", "90"},
          Fall {2, "07:30", "08:00", "07:30", "-30"}, Fall {2, "", "08:00", "", "0"},
          Fall {4, "45", "08:00", "08:45", "45"}, Fall {1, "23:30", "23:30", "08:45", "-885"},
          Fall {4, "60", "23:30", "24:30", "60"}, Fall {1, "", "", "24:30", "0"}, Fall {4, "45", "", "", "45"}}) {
        SCOPED_TRACE(testing::Message() << f.spalte << " " << f.text);
        Eingeben(0, f.spalte, QString::fromUtf8(f.text), Qt::Key_Return);
        EXPECT_EQ(Zeile(0).mid(1, 4), (QStringList {f.von, f.bis, "Titel 1", f.dauer}));
    }
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    EXPECT_TRUE(d->zToolSpeichern->isEnabled());
    EXPECT_TRUE(d->IstGeaendert());
}

TEST_F(TerminExportTest, TastenFuehrenDurchDieBearbeitbarenZellen)
{
    struct Fall
    {
        qint64 zeile, spalte;
        Qt::Key taste;
        qint64 nachZeile, nachSpalte;
    };
    for (const Fall& f :
         {Fall {4, 5, Qt::Key_Tab, 0, 1}, Fall {0, 1, Qt::Key_Up, 4, 1}, Fall {0, 2, Qt::Key_Tab, 0, 4},
          Fall {0, 4, Qt::Key_Left, 0, 2}, Fall {0, 1, Qt::Key_Left, 4, 5}, Fall {4, 2, Qt::Key_Down, 0, 2},
          Fall {1, 4, Qt::Key_Right, 1, 5}, Fall {2, 5, Qt::Key_Right, 3, 1}}) {
        SCOPED_TRACE(testing::Message() << f.zeile << "," << f.spalte << " " << f.taste);
        ASSERT_TRUE(d->CellPressed(f.zeile, f.spalte, {}));
        ASSERT_TRUE(Editor());
        QTest::keyClick(Editor(), f.taste);
        EXPECT_EQ(Aktuell(), std::make_pair(f.nachZeile, f.nachSpalte));
        const QModelIndex offen = d->ListBoxTermine->currentIndex();
        EXPECT_EQ(offen.row(), f.nachZeile);
        EXPECT_EQ(d->zInhalt->Spalte(offen.column()), f.nachSpalte);
        EXPECT_TRUE(Editor());
    }
    // Pressing "Datum" or "Bezeichnung" opens nothing; passing through the
    // cells changes none of them.
    EXPECT_FALSE(d->CellPressed(1, 3, {}));
    EXPECT_FALSE(d->CellPressed(1, 0, {}));
    EXPECT_FALSE(d->IstGeaendert());
    EXPECT_EQ(Zeile(0), (QStringList {"04.03.2025", "11:00", "12:45", "Titel 1", "105", ""}));
    EXPECT_EQ(Zeile(4), (QStringList {"", "", "", "Titel 2", "0", ""}));
}

TEST_F(TerminExportTest, EineFalscheZeitHaeltDenEditorInIhrerZelle)
{
    Eingeben(1, 1, QStringLiteral("8:00"));
    ASSERT_EQ(rec->Meldungen, QStringList {kZeitFalsch});
    EXPECT_EQ(Aktuell(), std::make_pair(qint64(1), qint64(1)));
    ASSERT_TRUE(Editor());
    EXPECT_EQ(Editor()->text(), QStringLiteral("8:00"));
    for (Qt::Key taste : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Return})
        QTest::keyClick(Editor(), taste);
    EXPECT_EQ(rec->Meldungen.size(), 4);
    // A press elsewhere comes back to the cell; so does the save.
    EXPECT_TRUE(d->CellPressed(3, 5, {}));
    EXPECT_EQ(Aktuell(), std::make_pair(qint64(1), qint64(1)));
    EXPECT_EQ(rec->Meldungen.size(), 5);
    d->Speichern();
    EXPECT_EQ(rec->Meldungen.size(), 6);
    EXPECT_EQ(mathe->Zeigen(1)->KlausurVon, QStringLiteral("11:00"));
    // Leaving "Raum" or "Dauer" never asks.
    ASSERT_TRUE(Editor());
    Editor()->setText(QStringLiteral("08:00"));
    QTest::keyClick(Editor(), Qt::Key_Tab);
    EXPECT_EQ(Aktuell(), std::make_pair(qint64(1), qint64(2)));
    Eingeben(1, 5, QStringLiteral("8:00 Aula"));
    Eingeben(1, 4, QStringLiteral("x"));
    EXPECT_EQ(rec->Meldungen.size(), 6);
}

TEST_F(TerminExportTest, SpeichernSchreibtNachPositionUndNurWennAlleZeitenStimmen)
{
    for (qint64 r = 0; r < 5; ++r)
        Eingeben(r, 5, QStringLiteral("R%1").arg(r));
    // Row 4 (the undated block) has no times yet: nothing is written.
    Klausurhoerer hoerer;
    d->Speichern();
    EXPECT_EQ(rec->Meldungen, QStringList {kUnvollstaendig});
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(mathe->Zeigen(0)->Raum.isEmpty());
    EXPECT_FALSE(Geaendert());
    EXPECT_TRUE(d->zToolSpeichern->isEnabled());

    Eingeben(4, 1, QStringLiteral("10:00"));
    Eingeben(4, 2, QStringLiteral("11:00"));
    Eingeben(2, 1, QStringLiteral("08:15"));
    d->Speichern();
    EXPECT_EQ(rec->Meldungen.size(), 1);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(Geaendert());
    EXPECT_EQ(hoerer.Meldungen, 0);
    EXPECT_TRUE(rec->Anfragen.isEmpty()) << "no closing question after a save";
    EXPECT_EQ(mathe->Zeigen(0)->Raum, QStringLiteral("R0"));
    EXPECT_EQ(mathe->Zeigen(1)->Raum, QStringLiteral("R1"));
    EXPECT_EQ(englisch->Zeigen(0)->Raum, QStringLiteral("R2"));
    EXPECT_EQ(englisch->Zeigen(0)->KlausurVon, QStringLiteral("08:15"));
    EXPECT_EQ(englisch->Zeigen(0)->Dauer, 90);
    EXPECT_EQ(englisch->Zeigen(1)->Raum, QStringLiteral("R3"));
    EXPECT_EQ(englisch->Zeigen(1)->KlausurVon, QStringLiteral("09:00"));
    // The undated block keeps its title and nothing else.
    const Klausurkurs& o = *offen->Zeigen(0);
    EXPECT_EQ(o.Summary, QStringLiteral("Titel 2"));
    EXPECT_TRUE(o.KlausurVon.isEmpty() && o.KlausurBis.isEmpty() && o.Raum.isEmpty());
    EXPECT_EQ(o.Dauer, 0);
}

// The document keeps 255 bytes of an exam's room: its cell refuses more where
// it is typed or pasted and says why, and the room saved is whole.
TEST_F(TerminExportTest, DerRaumNimmtHoechstens255Bytes)
{
    ASSERT_TRUE(d->CellPressed(0, 5, {}));
    ASSERT_TRUE(Editor());
    EXPECT_TRUE(NimmtHoechstens(*Editor(), 255));
    QTest::keyClick(Editor(), Qt::Key_Tab);
    Eingeben(4, 1, QStringLiteral("10:00"));
    Eingeben(4, 2, QStringLiteral("11:00"));
    d->Speichern();
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
    EXPECT_EQ(mathe->Zeigen(0)->Raum, Gefuellt(255));
}

TEST_F(TerminExportTest, SchliessenMitAenderungenFragtErst)
{
    EXPECT_EQ(d->Zelltext(0, 5), QString());
    Eingeben(0, 5, QStringLiteral("Aula"));
    // "Nein" keeps the dialog and its edits, "Ja" drops them.
    rec->Antworten.push_back(DialogKnopf::Standard);
    d->close();
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Fenster schließen?"));
    EXPECT_EQ(
        rec->Anfragen[0].Nachricht,
        QStringLiteral("Sie haben die Änderungen nicht gespeichert.\nSoll das Fenster dennoch geschlossen werden?"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->zInhalt->Zelle(0, 5), QStringLiteral("Aula"));
    rec->Antworten.push_back(DialogKnopf::Alternativ);
    QTest::keyClick(d->ListBoxTermine, Qt::Key_Escape);
    EXPECT_EQ(rec->Anfragen.size(), 2);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(mathe->Zeigen(0)->Raum.isEmpty());
    EXPECT_FALSE(Geaendert());
}

TEST_F(TerminExportTest, AbweichendeZeitenSindGelbUndDieAuffrischungFuelltLeereZellen)
{
    EXPECT_FALSE(d->Abweichend(0, 1));
    EXPECT_FALSE(d->Abweichend(0, 2));
    EXPECT_FALSE(d->Abweichend(0, 5));
    // The undated block's rows compare with lesson 0 (08:00 to 08:45).
    EXPECT_TRUE(d->Abweichend(4, 1));
    Eingeben(0, 1, QStringLiteral("11:05"));
    Eingeben(1, 2, QString());
    EXPECT_TRUE(d->Abweichend(0, 1));
    EXPECT_TRUE(d->Abweichend(1, 2));
    QImage bild(60, 24, QImage::Format_RGB32);
    bild.fill(Qt::black);
    {
        QPainter g(&bild);
        EXPECT_FALSE(d->PaintCellBackground(g, 0, 1, QRect(0, 0, 30, 24), {}));
        EXPECT_FALSE(d->PaintCellBackground(g, 0, 2, QRect(30, 0, 30, 24), {}));
    }
    EXPECT_EQ(bild.pixelColor(10, 10), QColor(255, 255, 0));
    EXPECT_EQ(bild.pixelColor(40, 10), QColor(255, 255, 255));

    // New lesson times: the courses' stored times follow them; only the
    // empty cells of dated blocks take them.
    Eingeben(2, 2, QString());
    Eingeben(4, 1, QString());
    KUVRADaten::EinstellungProgramm->PlanBis[1] = QStringLiteral("10:00");
    KUVRADaten::EinstellungProgramm->PlanBis[4] = QStringLiteral("13:00");
    KUVRADaten::EinstellungProgramm->PlanVon[0] = QStringLiteral("07:00");
    Nachrichtenzentrum::MessagePlanAnders();
    EXPECT_EQ(mathe->Zeigen(1)->KlausurBis, QStringLiteral("13:00"));
    EXPECT_EQ(Zeile(0).mid(1, 2), (QStringList {"11:05", "12:45"}));
    EXPECT_TRUE(d->Abweichend(0, 2));
    EXPECT_EQ(Zeile(1).mid(1, 2), (QStringList {"11:00", "13:00"}));
    EXPECT_EQ(Zeile(2).mid(1, 2), (QStringList {"09:00", "10:00"}));
    EXPECT_EQ(Zeile(4).mid(1, 2), (QStringList {"", ""}));
    EXPECT_TRUE(d->IstGeaendert());
}

TEST_F(TerminExportTest, DieDetailplanungOeffnetSichAusDemKlausurfenster)
{
    d.reset();
    Klausurbefehle::Binden();
    ASSERT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("OrgaKlausurplanung"), nullptr).value_or(false));
    Klausurfenster* f = Einzelfenster<Klausurfenster>::Vorhanden();
    ASSERT_TRUE(f);
    QString titel;
    qint64 zeilen = -1;
    QTimer::singleShot(0, [&] {
        if (auto* details = qobject_cast<TerminExport*>(QApplication::activeModalWidget())) {
            titel = details->windowTitle();
            zeilen = details->zInhalt->Zeilenzahl();
            details->close();
        }
    });
    f->zToolDetails->trigger();
    EXPECT_EQ(titel, QStringLiteral("Abitur ()"));
    EXPECT_EQ(zeilen, 5);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    f->FensterSchliessen(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

#include "Vorgabenfixtur.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "ui/settings/Stundenplanvorgaben.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/settings/StundenplanSeite.h"
#include "ui/settings/VorgabenProgramm.h"
#include "ui/settings/Vorgabenbefehle.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

TEST(Stundenplanvorgaben, KlickAufDenHakenHaeltDenBereichLueckenlos)
{
    struct Fall
    {
        qint64 erste, letzte, zeile, neuErste, neuLetzte;
    };
    const Fall faelle[] = {
        {1, 8, 5, 1, 4},   // a held lesson ends the range before it
        {1, 4, 10, 1, 10}, // one not held extends the range to it
        {0, 6, 0, 1, 6},   // lesson 0 switches the first lesson
        {1, 6, 1, 1, 0},   // no lesson left
        {1, 0, 0, 0, 0},   // then lesson 0 alone
        {0, 12, 12, 0, 11},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.erste << "-" << f.letzte << " click " << f.zeile);
        EXPECT_EQ(Stundenplanvorgaben::Klick(f.erste, f.letzte, f.zeile), std::make_pair(f.neuErste, f.neuLetzte));
    }
}

TEST_F(Vorgabendokument, StundenplanSpeichernMeldetPlanVorDenVersionen)
{
    Aufbauen(4);
    ProgrammEinstellungen& e = *KUVRADaten::EinstellungProgramm;
    Blockungen& b = *KUVRADaten::alleBlockungen;
    auto blockung = std::make_shared<Blockung>(QStringLiteral("B"), 2);
    blockung->Aktuell = true;
    blockung->PlanVersionen = 2;
    b.Anfuegen(blockung);
    const APODatei& apo = *KUVRADaten::APODaten;

    Stundenplanvorgaben v = Stundenplanvorgaben::Aus(e, b, apo);
    EXPECT_EQ(v.PlanVersionen[2], 2);
    EXPECT_EQ(v.PlanVersionen[1], 0);
    EXPECT_FALSE(v.TageOderBereichAnders(e));
    EXPECT_FALSE(v.ZeitenNeu(e));
    v.Von[3] = QStringLiteral("09:40");
    EXPECT_TRUE(v.ZeitenNeu(e));
    v.Plan1GeradeWochen[2] = false;

    rec->Antworten = {DialogKnopf::Alternativ};
    EXPECT_EQ(v.Speichern(e, b, apo, true), Sicherung::Verworfen);
    EXPECT_TRUE(e.PlanVon[3].isEmpty());
    EXPECT_TRUE(blockung->Plan1GeradeWochen);
    EXPECT_TRUE(Nachrichten().isEmpty());

    EXPECT_EQ(v.Speichern(e, b, apo, false), Sicherung::Geschrieben);
    EXPECT_EQ(e.PlanVon[3], "09:40");
    EXPECT_FALSE(blockung->Plan1GeradeWochen);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Nachrichten(), QStringList({"MPlanAnders()", "MPlanVersionenAnders(2)"}));
}

namespace
{
class StundenplanfensterTest : public Vorgabendokument
{
protected:
    void SetUp() override
    {
        Vorgabendokument::SetUp();
        Vorgabenbefehle::Binden();
    }
    void TearDown() override
    {
        FensterOhneFrageSchliessen<VorgabenProgramm>();
        Vorgabendokument::TearDown();
    }
    static StundenplanSeite* Oeffnen(VorgabenProgramm*& f)
    {
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("BearbeitenVorgaben")).has_value());
        f = Einzelfenster<VorgabenProgramm>::Vorhanden();
        if (!f)
            return nullptr;
        f->show();
        auto* taste = qobject_cast<QToolButton*>(f->ToolbarWerkzeuge->widgetForAction(f->zToolPlan));
        QTest::mouseClick(taste, Qt::LeftButton);
        QCoreApplication::processEvents();
        return f->SeitePlan;
    }
    static void Zellklick(Listenfeld* liste, qint64 zeile, qint64 spalte)
    {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(zeile, spalte).center());
        QCoreApplication::processEvents();
    }
};
} // namespace

TEST_F(StundenplanfensterTest, ZeitenBereichUndPlanversionen)
{
    auto blockung = std::make_shared<Blockung>(QStringLiteral("B"), 2);
    blockung->Aktuell = true;
    blockung->PlanVersionen = 2;
    blockung->Plan1GeradeWochen = false;
    KUVRADaten::alleBlockungen->Anfuegen(blockung);
    KUVRADaten::EinstellungProgramm->PlanErsteStunde = 1;
    KUVRADaten::EinstellungProgramm->PlanLetzteStunde = 8;
    VorgabenProgramm* f = nullptr;
    StundenplanSeite* s = Oeffnen(f);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->RadioTage.at(0)->isChecked());
    EXPECT_EQ(s->PlanZeiten->Zelle(12, 1), "12.");
    // Half-year 1 has no active blocking; half-year 2 two versions, version 1 odd weeks.
    EXPECT_EQ(s->LabelPlanVersion->text(), "kein Plan");
    EXPECT_TRUE(s->RadioGroup1->isHidden());
    s->popAktuellesSemester->setCurrentIndex(1);
    EXPECT_EQ(s->LabelPlanVersion->text(), "zwei Pläne");
    EXPECT_FALSE(s->RadioGroup1->isHidden());
    EXPECT_EQ(s->Gruppe1->checkedId(), 1);
    EXPECT_EQ(s->Gruppe2->checkedId(), 0);
    // Showing another week assignment counts as a change, as a click would.
    EXPECT_TRUE(f->zGeaendert);

    // The tick of lesson 5 ends the range at 4.
    Zellklick(s->ListBoxPlanZeiten, 5, 0);
    EXPECT_TRUE(s->PlanZeiten->Angekreuzt(4, 0));
    EXPECT_FALSE(s->PlanZeiten->Angekreuzt(5, 0));
    EXPECT_EQ(s->zPlan.LetzteStunde, 4);

    // A faulty time is refused when the cell is left; a good one taken.
    Zellklick(s->ListBoxPlanZeiten, 0, 2);
    ASSERT_TRUE(s->OffenerEditor());
    QTest::keyClicks(s->OffenerEditor(), QStringLiteral("7:45"));
    Zellklick(s->ListBoxPlanZeiten, 3, 3);
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen.at(0), "Stunde 0: Geben Sie eine korrekte Zeit im Format hh:mm ein.");
    EXPECT_EQ(s->zAktZeile, 0);
    ASSERT_TRUE(s->OffenerEditor());
    s->OffenerEditor()->setText(QStringLiteral("07:45"));
    QTest::keyClick(s->OffenerEditor(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(s->zPlan.Von[0], "07:45");
    EXPECT_EQ(s->zAktSpalte, 3);
    ASSERT_TRUE(s->OffenerEditor());
    s->OffenerEditor()->setText(QStringLiteral("08:30"));

    // Version 1 to the even weeks; the toolbar's save writes it all.
    s->Gruppe2->button(1)->click();
    EXPECT_EQ(s->Gruppe1->checkedId(), 0);
    auto* sichern = qobject_cast<QToolButton*>(f->ToolbarWerkzeuge->widgetForAction(f->zToolSpeichern));
    ASSERT_TRUE(sichern->isEnabled());
    QTest::mouseClick(sichern, Qt::LeftButton);
    EXPECT_EQ(rec->Meldungen.size(), 1) << rec->Meldungen.join(' ').toStdString();
    const ProgrammEinstellungen& e = *KUVRADaten::EinstellungProgramm;
    EXPECT_EQ(e.PlanVon[0], "07:45");
    EXPECT_EQ(e.PlanBis[0], "08:30");
    EXPECT_EQ(e.PlanLetzteStunde, 4);
    EXPECT_TRUE(blockung->Plan1GeradeWochen);
    EXPECT_EQ(Nachrichten(), QStringList({"MPlanAnders()", "MPlanVersionenAnders(2)"}));
}

TEST_F(StundenplanfensterTest, LeereZeitenSindKeineZeitUndSchliessenBehaeltDieGetippten)
{
    KUVRADaten::EinstellungProgramm->PlanVon[2] = QStringLiteral("09:40");
    VorgabenProgramm* f = nullptr;
    StundenplanSeite* s = Oeffnen(f);
    ASSERT_TRUE(s);
    // Tab from the last time lands in an empty row; moving on from there is
    // no error, and the stored time of lesson 2 can be removed.
    Zellklick(s->ListBoxPlanZeiten, 12, 3);
    ASSERT_TRUE(s->OffenerEditor());
    QTest::keyClick(s->OffenerEditor(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(s->zAktZeile, 0);
    Zellklick(s->ListBoxPlanZeiten, 2, 2);
    Zellklick(s->ListBoxPlanZeiten, 4, 2);
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join(' ').toStdString();
    Zellklick(s->ListBoxPlanZeiten, 2, 2);
    ASSERT_TRUE(s->OffenerEditor());
    EXPECT_EQ(s->OffenerEditor()->text(), "09:40");
    s->OffenerEditor()->clear();
    QTest::keyClick(s->OffenerEditor(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(s->zPlan.Von[2].isEmpty());
    EXPECT_TRUE(f->zGeaendert);

    // Lesson 5 gets its times; lesson 7 a faulty one, left open as the
    // window closes: the message names the lesson, the good times are kept.
    Zellklick(s->ListBoxPlanZeiten, 5, 2);
    ASSERT_TRUE(s->OffenerEditor());
    QTest::keyClicks(s->OffenerEditor(), QStringLiteral("11:20"));
    QTest::keyClick(s->OffenerEditor(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_TRUE(s->OffenerEditor());
    QTest::keyClicks(s->OffenerEditor(), QStringLiteral("12:05"));
    Zellklick(s->ListBoxPlanZeiten, 7, 2);
    ASSERT_TRUE(s->OffenerEditor());
    QTest::keyClicks(s->OffenerEditor(), QStringLiteral("25:99"));
    rec->Antworten = {DialogKnopf::Standard};
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rec->Meldungen, QStringList {"Stunde 7: Geben Sie eine korrekte Zeit im Format hh:mm ein."});
    const ProgrammEinstellungen& e = *KUVRADaten::EinstellungProgramm;
    EXPECT_TRUE(e.PlanVon[2].isEmpty());
    EXPECT_EQ(e.PlanVon[5], "11:20");
    EXPECT_EQ(e.PlanBis[5], "12:05");
    EXPECT_TRUE(e.PlanVon[7].isEmpty());
    EXPECT_EQ(Einzelfenster<VorgabenProgramm>::Vorhanden(), nullptr);
}

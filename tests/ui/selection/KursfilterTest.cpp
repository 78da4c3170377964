/*
 * Checks how a marking set on the dialog's course page narrows the groups it returns, and how a
 * marking is picked from the popup menu. The first test builds students, their course markings and
 * a current blocking by hand, then drives the dialog through its controls; the chosen courses land
 * in the list handed to ErmittleAuswahl. The blocking has to be registered before the dialog is
 * created, because the dialog fills its course trees from it.
 */
#include "ui/selection/SchuelerAuswahlDialog.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "forms/Auswahlliste.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/controls/Regelwerk.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{
std::string Text(const MengePtr& m)
{
    return m ? m->Ausgeben().toStdString() : std::string("<none>");
}
} // namespace

TEST(SchuelerAuswahlKurse, MarkierungsfilterLaesstNurDieKursteilnehmerMitDerMarkierung)
{
    Regelwerk::Fixture regeln({QStringLiteral("D"), QStringLiteral("M")});
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    // Students 1 to 3 in D, 1 and 3 with marking 3 on their D course.
    for (qint64 id : {1, 2, 3}) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = QStringLiteral("S%1").arg(id);
        s->internID = id;
        for (const QString& fach : {QStringLiteral("D"), QStringLiteral("M")}) {
            auto f = std::make_shared<FachDaten>(6);
            f->Fachkuerzel = fach;
            f->KursZeigen(h)->vorhanden = true;
            if (id != 2 && fach == QStringLiteral("D"))
                f->KursZeigen(h)->Markierung->Einfuegen(3);
            s->Laufbahn->FachdatenAnfuegen(f);
        }
        // Position 0 adds the student instead of replacing one, so the loop leaves three.
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }
    auto blockung = std::make_shared<Blockung>(QStringLiteral("Plan"), h);
    blockung->Aktuell = true;
    auto teil = std::make_shared<Teilblockung>(QStringLiteral("GK"), h, 2);
    for (const QString& fach : {QStringLiteral("D"), QStringLiteral("M")}) {
        auto g = std::make_shared<Kursgruppe>();
        g->Fach = fach;
        g->KursArt = QStringLiteral("GK");
        auto k = std::make_shared<KursDaten>(2, fach);
        // The set is in reverse order, so the expected ",1,3," shows that a group follows the
        // student list and not the course's own order.
        k->Schueler = std::make_shared<Menge>(QStringLiteral(",3,2,1,"));
        g->KursAnfuegen(k);
        teil->Kursgruppenliste->Anfuegen(g);
    }
    blockung->TeilBlockungAnfuegen(teil);
    KUVRADaten::alleBlockungen->Anfuegen(blockung);

    auto liste = std::make_shared<Auswahlliste>();
    SchuelerAuswahlDialog d;
    d.ErmittleAuswahl(liste);
    d.TabPanel1()->setCurrentIndex(1);
    d.ListBoxMarkierung()->MarkEintragen(QStringLiteral("[3]"));
    ASSERT_EQ(d.ListBoxMarkierung()->MarkString(), QStringLiteral("[3]"));
    // The rows chosen below are course groups, not single courses. With one course in each, they
    // yield one result per subject.
    QTreeWidgetItem* teilzeile = d.LBKursListe(2)->topLevelItem(0);
    teilzeile->child(0)->setSelected(true);
    teilzeile->child(1)->setSelected(true);
    d.KurswahlOK()->click();
    // Maxzahl is the highest index, so 1 stands for two groups. M stays in the result as a group
    // with an empty set, although the filter leaves nobody in it.
    ASSERT_EQ(liste->Maxzahl(), 1);
    EXPECT_EQ(liste->ZeigeKursBeschreibung(0), QStringLiteral("D 1 GK"));
    EXPECT_EQ(Text(liste->ZeigeMenge(0)), ",1,3,") << "only marking 3, in list order";
    EXPECT_EQ(liste->ZeigeKursBeschreibung(1), QStringLiteral("M 1 GK"));
    EXPECT_EQ(Text(liste->ZeigeMenge(1)), ",") << "no M course carries marking 3";
}

TEST(SchuelerAuswahlKurse, MarkierungAusDemMenue)
{
    Regelwerk::Fixture regeln({QStringLiteral("D")});
    SchuelerAuswahlDialog d;
    d.show();
    d.TabPanel1()->setCurrentIndex(1);
    MarkierungenListbox* liste = d.ListBoxMarkierung();
    QStringList angeboten;
    // The click further down does not return while the menu is open, so this handler must be
    // queued before it.
    QTimer::singleShot(0, [&angeboten] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menue, nullptr);
        for (QAction* a : menue->actions()) {
            angeboten << a->text();
            if (a->text() == QStringLiteral("Abi3"))
                a->trigger();
        }
        // Triggering an action from code does not close the popup; left open, it would keep the
        // click from returning.
        menue->close();
    });
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(0, 1).center());
    EXPECT_TRUE(angeboten.contains(QStringLiteral("Abi3"))) << angeboten.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(liste->MarkString(), QStringLiteral("[3]"));
}

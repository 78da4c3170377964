#include "ui/controls/Regelwerk.h"
#include "support/OffeneFenster.h"

#include "core/Nachrichtenzentrum.h"
#include "forms/Formular.h"
#include "forms/FormularBereich.h"
#include "forms/FormularSeite.h"
#include "forms/Tabelle.h"
#include "forms/Tabellenraster.h"
#include "forms/Textrechteck.h"
#include "ui/controls/AuswahlListbox.h"
#include "ui/controls/MarkierungenListbox.h"
#include "ui/core/Menuebefehle.h"
#include "ui/forms/Eigenschaftsliste.h"
#include "ui/forms/Formularbefehle.h"
#include "ui/forms/Formularfenster.h"
#include "ui/forms/Halbjahresraster.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPageLayout>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include <gtest/gtest.h>

// The shares of the designer working together as a teacher meets them: an
// object made by the toolbar enters its editing mode, whose panels and
// content tree follow, on a window opened through "Ablage › Formulare".
namespace
{
QPageLayout gLayout;

bool Wahl(QPageLayout& layout)
{
    layout = gLayout;
    return true;
}

class FormularZusammenspielTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Nachrichtenzentrum::Init();
        Formularbefehle::Binden();
        Formularfenster::SetzeSeitenformatWahl(&Wahl);
    }

    void TearDown() override
    {
        Formularfenster::SetzeSeitenformatWahl(nullptr);
        Nachrichtenzentrum::RegistrierteFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Formularfenster* Oeffnen() { return NeuesFenster<Formularfenster>(QStringLiteral("AblageFormular")); }

    // Presses a toolbar button as a user can: only when it is enabled.
    static bool Druecken(Formularfenster& fenster, const char* name)
    {
        for (QAction* a : fenster.ToolbarEdit()->actions()) {
            if (a->objectName() == QLatin1String(name) && a->isEnabled()) {
                a->trigger();
                return true;
            }
        }
        return false;
    }

    static Rechteck* Einziges(Formularfenster& fenster)
    {
        FormularBereich& daten = fenster.AktuellesFormular()->AktuelleSeite().Daten();
        return daten.FormularObjekte.size() == 1 ? daten.FormularObjekte.front().get() : nullptr;
    }

    Regelwerk::Fixture regeln {{"D", "E", "M"}};
};

TEST_F(FormularZusammenspielTest, EineNeueTabelleZeigtIhreGruppenUndNimmtEineKursmarkierung)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Druecken(*f, "ToolItemTabelle"));
    auto* tabelle = dynamic_cast<Tabelle*>(Einziges(*f));
    ASSERT_NE(tabelle, nullptr);
    // The new table is the object in editing, with the table's groups.
    EXPECT_EQ(f->zTabelle, tabelle);
    for (qint64 gruppe : {1, 4, 5, 6, 7, 8, 11})
        EXPECT_TRUE(f->zPropMenge.Enthalten(gruppe)) << gruppe;
    EXPECT_EQ(f->zPropMenge.Anzahl(), 7);

    // The marking menu of the course-marking list: the chosen marking goes
    // into the table's row filter and a new row pair follows. The menu offers
    // the markings of the filter's half-years.
    tabelle->meinRaster->Halbjahre->Setzen(QStringLiteral("1,2"));
    QString angeboten;
    f->MarkMenueWahl = [&angeboten](QMenu& menue) -> QAction* {
        for (QAction* a : menue.actions()) {
            if (!a->isSeparator() && a->isEnabled()) {
                angeboten = a->text();
                return a;
            }
        }
        return nullptr;
    };
    MarkierungenListbox& liste = *f->ListBoxMarkierung;
    liste.ZeileAuswaehlen(0);
    QMetaObject::invokeMethod(&liste, "MenueOeffnen");
    ASSERT_FALSE(angeboten.isEmpty());
    EXPECT_EQ(tabelle->meinRaster->MarkString, liste.MarkString());
    EXPECT_FALSE(tabelle->meinRaster->MarkString.isEmpty());
    EXPECT_EQ(liste.model()->rowCount(), 4);

    // Nothing chosen leaves the filter as it was.
    const QString vorher = tabelle->meinRaster->MarkString;
    f->MarkMenueWahl = [](QMenu&) -> QAction* { return nullptr; };
    QMetaObject::invokeMethod(&liste, "MenueOeffnen");
    EXPECT_EQ(tabelle->meinRaster->MarkString, vorher);

    // Deleting the table leaves every editing mode: the panels are empty.
    ASSERT_TRUE(Druecken(*f, "ToolItemLoeschen"));
    EXPECT_EQ(Einziges(*f), nullptr);
    EXPECT_EQ(f->zTabelle, nullptr);
    EXPECT_FALSE(f->ListBoxTabelle->isVisible());
}

TEST_F(FormularZusammenspielTest, DerReiterBausteineNimmtNurEinEinzigesObjektMitPlatzhaltern)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    QTabWidget* reiter = f->TabPanelWerkzeuge();

    // A plain rectangle takes no placeholders: the tab goes back.
    ASSERT_TRUE(Druecken(*f, "ToolItemRechteck"));
    reiter->setCurrentIndex(1);
    EXPECT_EQ(reiter->currentIndex(), 0);
    ASSERT_TRUE(Druecken(*f, "ToolItemLoeschen"));

    // A text object does, and opens its text for them.
    ASSERT_TRUE(Druecken(*f, "ToolItemTextRechteck"));
    auto* text = dynamic_cast<Textrechteck*>(Einziges(*f));
    ASSERT_NE(text, nullptr);
    reiter->setCurrentIndex(1);
    EXPECT_EQ(reiter->currentIndex(), 1);
    EXPECT_TRUE(f->TextfeldOffen());
    EXPECT_EQ(f->zTextRechteck, text);

    // At another zoom than 100 % too.
    f->TextfeldSchliessen();
    reiter->setCurrentIndex(0);
    f->Zoom(200);
    reiter->setCurrentIndex(1);
    EXPECT_EQ(reiter->currentIndex(), 1);
    EXPECT_TRUE(f->TextfeldOffen());
}
} // namespace

namespace
{
TEST_F(FormularZusammenspielTest, EineNeueRegeldateiUndNeueHalbjahrsnamenErreichenDiePanele)
{
    Formularfenster* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    for (qint64 h = 1; h <= 6; ++h)
        regeln.apo->zHalbjahre[size_t(h)]->Kuerzel = QStringLiteral("H") + QString::number(h);
    Nachrichtenzentrum::MessageNeueHalbjahrBezeichnung();
    EXPECT_EQ(f->ListBoxEigenschaftenHalbjahre->Text(0, 2), QStringLiteral("H1"));
    EXPECT_EQ(f->ListBoxEigenschaftenHalbjahre->Text(1, 6), QStringLiteral("H6"));

    // Another rule file: the subject list offers its subjects.
    const qint64 vorher = f->ListBoxFaecher->model()->rowCount() * f->ListBoxFaecher->model()->columnCount();
    for (const char* k : {"Ph", "Ch", "Bi", "Ek", "Ge", "Sw", "Ku"}) {
        auto neu = std::make_shared<Fach>();
        neu->Kuerzel = QString::fromUtf8(k);
        regeln.apo->FachAnfuegen(neu);
    }
    Nachrichtenzentrum::MessageAPODateiGeaendert();
    EXPECT_GT(f->ListBoxFaecher->model()->rowCount() * f->ListBoxFaecher->model()->columnCount(), vorher);
    EXPECT_EQ(f->zAktuelleAPO, regeln.version);
}
} // namespace

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "core/Datenstrom.h"
#include "document/KUVRADaten.h"
#include "document/Lehreranpassung.h"
#include "document/Lehrerliste.h"
#include "support/DialogRecorder.h"
#include "support/Feldgrenze.h"
#include "ui/teachers/LehrerAnpassenFenster.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{
// An old document's blockings: the courses carry teacher texts.
class LehrerAnpassungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        b1 = Blockung({"Meier", "", "Schulz"});
        b2 = Blockung({"MEIER", ""});
    }
    void TearDown() override
    {
        Lehreranpassung::Setzen(nullptr);
        KUVRADaten::Zuruecksetzen();
    }
    static BlockungPtr Blockung(const QStringList& texte)
    {
        auto b = std::make_shared<::Blockung>(QStringLiteral("Plan"), 1);
        b->TeilBlockungAnfuegen(std::make_shared<Teilblockung>(QStringLiteral("Schiene"), 1, 2));
        auto g = std::make_shared<Kursgruppe>(QStringLiteral("D"), QString());
        for (const QString& t : texte) {
            auto k = std::make_shared<KursDaten>();
            k->SetzeLehrerKuerzel(t);
            g->KursAnfuegen(k);
        }
        b->TeilBlockungZeigen(0)->Kursgruppenliste->Anfuegen(g);
        KUVRADaten::alleBlockungen->Anfuegen(b);
        return b;
    }
    static QStringList Kurse(const BlockungPtr& b)
    {
        QStringList k;
        const KursgruppePtr g = b->TeilBlockungZeigen(0)->KursgruppeZeigen(0);
        for (qint64 i = 1; i <= g->Kurszahl(); ++i)
            k << g->ZeigeKurs(i)->LiefereLehrerKuerzel();
        return k;
    }
    void Waehlen(LehrerAnpassenFenster& f, int zeile)
    {
        f.ListBoxLehrer->clearSelection();
        f.ListBoxLehrer->topLevelItem(zeile)->setSelected(true);
    }
    void Setzen(LehrerAnpassenFenster& f, int zeile, const QString& kurz, const QString& name)
    {
        Waehlen(f, zeile);
        f.EditKuerzel->setText(kurz);
        f.EditName->setText(name);
        QTest::mouseClick(f.PushAendern, Qt::LeftButton);
    }

    BlockungPtr b1;
    BlockungPtr b2;
    DialogRecorderGuard rec;
};

TEST_F(LehrerAnpassungTest, RowsFirstSpellingWinsCaseIgnored)
{
    LehrerAnpassung a;
    a.DatenEintragen(*KUVRADaten::alleBlockungen);
    ASSERT_EQ(a.Zeilen.size(), 3);
    EXPECT_EQ(a.Zeilen[0].Text, QStringLiteral("Meier"));
    EXPECT_EQ(a.Zeilen[0].Name, QStringLiteral("Meier"));
    EXPECT_EQ(a.Zeilen[1].Text, QString());
    EXPECT_EQ(a.Zeilen[2].Text, QStringLiteral("Schulz"));
    EXPECT_TRUE(a.LeereKuerzel());
    // Abbreviations are compared exactly: mü beside MÜ, and " MÜ " beside MÜ.
    EXPECT_EQ(a.Aendern(0, QStringLiteral("MÜ"), QStringLiteral("Meier")), QString());
    EXPECT_EQ(a.Aendern(0, QStringLiteral("MÜ"), QStringLiteral("Meier")), QString());
    EXPECT_EQ(a.Aendern(1, QStringLiteral("MÜ"), QString()), QStringLiteral("Das Kürzel existiert bereits."));
    EXPECT_EQ(a.Aendern(1, QStringLiteral("mü"), QString()), QString());
    EXPECT_EQ(a.Aendern(2, QStringLiteral(" MÜ "), QString()), QString());
    EXPECT_EQ(a.Aendern(2, QStringLiteral("  "), QString()), QStringLiteral("Das Kürzel darf nicht leer sein."));
    EXPECT_EQ(a.Zeilen[2].Kurz, QStringLiteral(" MÜ "));
}

// The teachers' fields of the document keep 255 bytes: the dialog's fields
// refuse more and say why.
TEST_F(LehrerAnpassungTest, FieldsTakeAtMost255Bytes)
{
    LehrerAnpassenFenster f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    Waehlen(f, 0);
    EXPECT_TRUE(NimmtHoechstens(*f.EditKuerzel, 255));
    EXPECT_TRUE(NimmtHoechstens(*f.EditName, 255));
    QTest::mouseClick(f.PushAendern, Qt::LeftButton);
    EXPECT_EQ(f.ListBoxLehrer->topLevelItem(0)->text(1), Gefuellt(255));
    EXPECT_EQ(f.ListBoxLehrer->topLevelItem(0)->text(2), Gefuellt(255));
}

TEST_F(LehrerAnpassungTest, DialogCorrectsCoursesAndCreatesTeachers)
{
    LehrerAnpassenFenster f;
    ASSERT_EQ(f.ListBoxLehrer->topLevelItemCount(), 3);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Lehrerdaten"));

    // "Ändern" without a row beeps.
    QTest::mouseClick(f.PushAendern, Qt::LeftButton);
    EXPECT_EQ(rec->Signaltoene, 1);

    Setzen(f, 0, QStringLiteral("ME"), QStringLiteral("Meier"));
    Setzen(f, 2, QString(), QStringLiteral("x"));
    Setzen(f, 2, QStringLiteral("ME"), QStringLiteral("x"));
    EXPECT_EQ(rec->Meldungen,
              (QStringList {QStringLiteral("Das Kürzel darf nicht leer sein."),
                            QStringLiteral("Das Kürzel existiert bereits.")}));
    Setzen(f, 2, QStringLiteral("SZ"), QStringLiteral("Schulz"));

    // The row of the empty text still has no abbreviation: refused.
    rec->Meldungen.clear();
    QTest::mouseClick(f.PushSchliessen, Qt::LeftButton);
    EXPECT_EQ(rec->Meldungen, QStringList {QStringLiteral("Kürzel dürfen nicht leer sein!")});
    EXPECT_TRUE(KUVRADaten::alleLehrer->AnzahlLehrer() == 0);

    Waehlen(f, 1);
    QTest::mouseClick(f.PushLoeschen, Qt::LeftButton);
    ASSERT_EQ(f.ListBoxLehrer->topLevelItemCount(), 2);
    QTest::mouseClick(f.PushSchliessen, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Kurse(b1), (QStringList {QStringLiteral("ME"), QString(), QStringLiteral("SZ")}));
    EXPECT_EQ(Kurse(b2), (QStringList {QStringLiteral("ME"), QString()}));
    ASSERT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 2);
    EXPECT_EQ(KUVRADaten::alleLehrer->Zeigen(1)->Kurz, QStringLiteral("ME"));
    EXPECT_EQ(KUVRADaten::alleLehrer->Zeigen(2)->Name, QStringLiteral("Schulz"));
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
}

TEST_F(LehrerAnpassungTest, CancelAsksAndChangesNothing)
{
    LehrerAnpassenFenster f;
    f.show();
    rec->Antworten.push_back(DialogKnopf::Standard); // "Nein": stays open
    QTest::mouseClick(f.PushAbbrechen, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    rec->Antworten.push_back(DialogKnopf::Alternativ); // "Ja"
    QTest::mouseClick(f.PushAbbrechen, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(rec->Anfragen.size(), 2);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Lehrerdaten?"));
    EXPECT_EQ(Kurse(b2), (QStringList {QStringLiteral("MEIER"), QString()}));
    EXPECT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 0);
}

// The teacher section's reader runs the correction for documents before
// version 10 only, and reads nothing of theirs.
TEST_F(LehrerAnpassungTest, ReaderRunsTheCorrectionBeforeVersion10)
{
    int aufrufe = 0;
    Lehreranpassung::Setzen([&] { ++aufrufe; });
    QByteArray daten;
    {
        Datenstrom schreiben(&daten);
        Lehrerliste l;
        l.Einfuegen(std::make_shared<Lehrer>(QStringLiteral("AB"), QStringLiteral("Meier")));
        ASSERT_TRUE(l.Speichern(schreiben, false));
    }
    Lehrerliste alt;
    Datenstrom lesen9(daten);
    alt.Laden(lesen9, 9);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(alt.AnzahlLehrer(), 0);
    Lehrerliste neu;
    Datenstrom lesen10(daten);
    neu.Laden(lesen10, 10);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(neu.AnzahlLehrer(), 1);
}
} // namespace

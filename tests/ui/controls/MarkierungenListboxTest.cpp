#include "ui/controls/BedingungenListbox.h"
#include "ui/controls/ListenTextfeld.h"
#include "ui/controls/MarkierungenListbox.h"

#include "Regelwerk.h"

#include "ui/core/ListenModell.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const MarkZeile& z, std::ostream* os)
{
    *os << "{" << z.Verknuepfung.toStdString() << "|" << z.Markierung.toStdString() << "}";
}

namespace
{
using Z = QList<MarkZeile>;

MarkZeile R(const char* verknuepfung, const char* markierung)
{
    return {QString::fromUtf8(verknuepfung), QString::fromUtf8(markierung)};
}
} // namespace

TEST(MarkierungsText, TexteDerFormZuZeilenUndZurueck)
{
    Regelwerk::Fixture regeln;
    struct Fall
    {
        const char* text;
        Z zeilen;
    };
    const QList<Fall> faelle {
        {"", Z {R("", "")}},
        {"[1]", Z {R("", "LK1"), R("und", ""), R("oder", ""), R("", "")}},
        {"[1,*3][10]",
         Z {R("", "LK1"), R("und", "nicht Abi3"), R("und", ""), R("oder", ""), R("", "Zusatzkurs"), R("und", ""),
            R("oder", ""), R("", "")}},
        {"[*0]", Z {R("", "nicht GK"), R("und", ""), R("oder", ""), R("", "")}},
        {"[5,6,20]",
         Z {R("", "Facharbeit"), R("und", "Vertiefung"), R("und", "Unsichtbar"), R("und", ""), R("oder", ""),
            R("", "")}},
    };
    for (const Fall& f : faelle) {
        const QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(MarkierungsText::Zeilen(text), f.zeilen) << f.text;
        EXPECT_EQ(MarkierungsText::Text(f.zeilen), text) << f.text;
    }
}

TEST(MarkierungsText, FremdeTexteEndenImmer)
{
    Regelwerk::Fixture regeln;
    struct Fall
    {
        const char* text;
        const char* zurueck;
    };
    // Every step takes at least one character, so each of these ends.
    for (const Fall& f :
         {Fall {"[[[", ""}, Fall {"]]", ""}, Fall {"a,b", ""}, Fall {"[1,*", "[1]"}, Fall {"[1", "[1]"},
          Fall {"***", ""}, Fall {"[*]", ""}, Fall {"[99,1]", "[1]"}, Fall {"[1]]]", "[1]"}, Fall {"x1y", "[1]"},
          Fall {"[1][]", "[1]"}, Fall {"[99999999999999999999999]", ""}, Fall {"[1;3]", "[1,3]"}})
        EXPECT_EQ(MarkierungsText::Text(MarkierungsText::Zeilen(QString::fromUtf8(f.text))),
                  QString::fromUtf8(f.zurueck))
            << f.text;
    EXPECT_EQ(MarkierungsText::Zeilen(QStringLiteral("]]")), Z {R("", "")});
    KUVRADaten::Zuruecksetzen();
    EXPECT_EQ(MarkierungsText::Zeilen(QStringLiteral("[1]")), Z {R("", "")});
}

class MarkierungenListboxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        liste.resize(270, 200);
        liste.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
    }

    QPoint Zelle(qint64 zeile, qint64 spalte) { return liste.ZellRechteck(zeile, spalte).center(); }

    Regelwerk::Fixture regeln;
    MarkierungenListbox liste;
};

TEST_F(MarkierungenListboxTest, BeginntMitEinerLeerenZeile)
{
    EXPECT_EQ(liste.Zeilen(), Z {R("", "")});
    EXPECT_EQ(liste.MarkString(), QString());
    liste.MarkEintragen(QStringLiteral("[1,*3][10]"));
    EXPECT_EQ(liste.Zeilen().size(), 8);
    EXPECT_EQ(liste.MarkString(), QStringLiteral("[1,*3][10]"));
    liste.Init();
    EXPECT_EQ(liste.Zeilen(), Z {R("", "")});
}

TEST_F(MarkierungenListboxTest, MenueImMarkierungsfeldSchliesstDieGruppeUndOeffnetDieNaechste)
{
    QSignalSpy menue(&liste, &MarkierungenListbox::MenueOeffnen);
    // The owner enters the chosen caption, as a window does on MenueOeffnen.
    QString wahl = QStringLiteral("LK1");
    QObject::connect(&liste, &MarkierungenListbox::MenueOeffnen, &liste, [&] { liste.MarkierungEintragen(wahl); });
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Zelle(0, 1));
    ASSERT_EQ(menue.count(), 1);
    EXPECT_EQ(liste.Zeilen(), (Z {R("", "LK1"), R("und", ""), R("oder", ""), R("", "")}));
    EXPECT_EQ(liste.MarkString(), QStringLiteral("[1]"));
    // A further marking of the group: one "und" slot after it.
    wahl = QStringLiteral("nicht Abi3");
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Zelle(1, 1));
    EXPECT_EQ(liste.MarkString(), QStringLiteral("[1,*3]"));
    EXPECT_EQ(liste.Zeilen().size(), 5);
    // Replacing a marking adds no row.
    wahl = QStringLiteral("LK2");
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Zelle(0, 1));
    EXPECT_EQ(liste.MarkString(), QStringLiteral("[2,*3]"));
    EXPECT_EQ(liste.Zeilen().size(), 5);
    EXPECT_EQ(menue.count(), 3);
    // Neither an "oder" row nor a connective cell opens the menu.
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Zelle(3, 1));
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Zelle(0, 0));
    EXPECT_EQ(menue.count(), 3);
}

TEST_F(MarkierungenListboxTest, AltOderKontextmenueLeertDieListeUndMeldetAnpassen)
{
    QSignalSpy anpassen(&liste, &MarkierungenListbox::Anpassen);
    QSignalSpy menue(&liste, &MarkierungenListbox::MenueOeffnen);
    liste.MarkEintragen(QStringLiteral("[1][3]"));
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, Qt::AltModifier, Zelle(2, 0));
    EXPECT_EQ(liste.Zeilen(), Z {R("", "")});
    EXPECT_EQ(anpassen.count(), 1);
    EXPECT_EQ(menue.count(), 0);
    // Below the rows too.
    liste.MarkEintragen(QStringLiteral("[1]"));
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, Qt::AltModifier, QPoint(20, 190));
    EXPECT_EQ(liste.Zeilen(), Z {R("", "")});
    EXPECT_EQ(anpassen.count(), 2);
    liste.MarkEintragen(QStringLiteral("[1]"));
    EXPECT_EQ(liste.LeerenAktion()->text(), QStringLiteral("Liste leeren"));
    EXPECT_EQ(liste.contextMenuPolicy(), Qt::ActionsContextMenu);
    liste.LeerenAktion()->trigger();
    EXPECT_EQ(liste.MarkString(), QString());
    EXPECT_EQ(anpassen.count(), 3);
}

TEST_F(MarkierungenListboxTest, GelbeMarkierungsfelderUndKeinRad)
{
    liste.MarkEintragen(QStringLiteral("[1][3][5][6][10][11][2][20]"));
    QApplication::processEvents();
    ASSERT_GT(liste.verticalScrollBar()->maximum(), 0);
    QImage bild(liste.viewport()->size(), QImage::Format_RGB32);
    liste.viewport()->render(&bild);
    const auto farbe = [&](qint64 z, qint64 s) {
        return bild.pixelColor(liste.ZellRechteck(z, s).topLeft() + QPoint(2, 2));
    };
    EXPECT_EQ(farbe(0, 1), QColor::fromRgb(0xFFFF00));
    EXPECT_EQ(farbe(1, 1), QColor::fromRgb(0xFFFF00));
    EXPECT_EQ(farbe(0, 0), QColor(Qt::white));
    EXPECT_EQ(farbe(2, 1), QColor(Qt::white)); // "oder"
    QWheelEvent rad(QPointF(20, 20), liste.mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -120), Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(liste.viewport(), &rad);
    EXPECT_EQ(liste.verticalScrollBar()->value(), 0);
}

TEST(BedingungenListbox, FarbenNachGewaehltemBereich)
{
    BedingungenListbox liste;
    Listeninhalt& inhalt = *liste.Inhalt();
    // Block 1 with two conditions, "oder", block 2 with one.
    inhalt.NeueZeile({"", "", "Bedingung A", "1", "1"});
    inhalt.NeueZeile({"", "und", "Bedingung B", "1", "2"});
    inhalt.NeueZeile({"", "oder", "", "", ""});
    inhalt.NeueZeile({"", "", "Bedingung C", "2", "1"});
    const auto bild = [&liste] {
        QStringList zeilen;
        for (qint64 z = 0; z < 4; ++z) {
            QString zeile;
            for (qint64 s = 0; s < 3; ++s) {
                const QColor c = liste.Hintergrund(z, s);
                zeile += c == QColor::fromRgb(0x00C800) ? 'G' : c == QColor::fromRgb(0xFFFF00) ? 'Y' : 'W';
            }
            zeilen << zeile;
        }
        return zeilen.join(' ');
    };
    liste.aktZeile = 1;
    liste.aktBedingungsBlock = 1;
    liste.aktBedingung = 2;
    EXPECT_EQ(bild(), QStringLiteral("YYY YYG YWW YYY"));
    liste.nurBlock = true;
    EXPECT_EQ(bild(), QStringLiteral("YGG YGG YWW YYY"));
    liste.nurBlock = false;
    liste.alle = true;
    EXPECT_EQ(bild(), QStringLiteral("GGG GGG GWW GGG"));
    EXPECT_EQ(liste.Modell()->columnCount(), 3);
}

TEST(ListenTextfeld, LiegtUeberDerZelleUndKenntSie)
{
    BedingungenListbox liste;
    liste.resize(300, 200);
    liste.Inhalt()->NeueZeile({"", "", "lang", "1", "1"});
    liste.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
    ListenTextfeld feld;
    ASSERT_TRUE(feld.Ueberlegen(liste, 0, 2, QStringLiteral("lang")));
    EXPECT_EQ(feld.geometry(), liste.ZellRechteck(0, 2));
    EXPECT_EQ(feld.parentWidget(), liste.viewport());
    EXPECT_EQ(feld.aktRow, 0);
    EXPECT_EQ(feld.aktColumn, 2);
    EXPECT_EQ(feld.toPlainText(), QStringLiteral("lang"));
    // A hidden column has no cell to lie over.
    ListenTextfeld versteckt;
    EXPECT_FALSE(versteckt.Ueberlegen(liste, 0, 3, QString()));
    EXPECT_EQ(versteckt.aktRow, -1);
    feld.setParent(nullptr);
}

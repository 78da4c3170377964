#include "Jahrgangsfixtur.h"
#include "support/Feldgrenze.h"

#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SchuelerTextdaten.h"
#include "student/Zeugnisdaten.h"

#include <functional>

namespace
{
class Jahrgangstasten : public Jahrgangsfixtur
{
protected:
    void SetUp() override
    {
        Jahrgangsfixtur::SetUp();
        // Row 0 has no special learning achievement: its first editable cell
        // is the birth date; rows 1 and 2 have both editable cells.
        Vorlage({QStringLiteral("Name"), QStringLiteral("Lernleistung Punkte"), QStringLiteral("Geburtsdatum")});
        Neu(QStringLiteral("Abel"), 10);
        Neu(QStringLiteral("Berg"), 11)->Abitur->mitLernleistung = true;
        Neu(QStringLiteral("Claus"), 12)->Abitur->mitLernleistung = true;
        f = Zeigen();
        ASSERT_NE(f, nullptr);
        f->activateWindow();
    }

    // Opens the cell, presses the key in its editor, answers where the editor is.
    QPoint Taste(int zeile, int spalte, Qt::Key taste)
    {
        f->Eingabe()->AktiviereEditZelle(zeile, spalte);
        QLineEdit* editor = f->Eingabe()->Editor();
        if (!editor)
            return {-2, -2};
        QTest::keyClick(editor, taste);
        QCoreApplication::processEvents(); // Return closes the editor once the key is handled
        return OffeneZelle(*f);
    }

    Jahrgangsfenster* f = nullptr;
};

TEST_F(Jahrgangstasten, TabUndPfeileGehenUeberDieOffenenZellen)
{
    const struct
    {
        int zeile, spalte;
        Qt::Key taste;
        QPoint ziel; // column, row
    } faelle[] = {
        {1, 2, Qt::Key_Tab, {3, 1}},
        // The last editable cell of the last row: the column of the row's
        // first editable cell, in the next row where it is editable (not
        // row 0, which has no learning achievement).
        {2, 3, Qt::Key_Tab, {2, 1}},
        {0, 3, Qt::Key_Tab, {3, 1}},
        {2, 3, Qt::Key_Down, {3, 0}},
        {2, 2, Qt::Key_Down, {2, 1}},
        {0, 3, Qt::Key_Up, {3, 2}},
        // Left and right stay in the row, wrapping within it.
        {1, 2, Qt::Key_Left, {3, 1}},
        {1, 3, Qt::Key_Right, {2, 1}},
        {0, 3, Qt::Key_Left, {3, 0}},
        {0, 3, Qt::Key_Right, {3, 0}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Taste(fall.zeile, fall.spalte, fall.taste), fall.ziel)
            << fall.zeile << "," << fall.spalte << " key " << fall.taste;
    // Return stores and closes the editor.
    EXPECT_EQ(Taste(1, 3, Qt::Key_Return), QPoint(-1, -1));
    EXPECT_EQ(rec->Signaltoene, 0);
}

TEST_F(Jahrgangstasten, EinAbgelehnterWertBehaeltDenEditor)
{
    DruckListe& t = *f->Tabelle();
    const auto abel = KUVRADaten::alleSchueler->Zeigen(1);
    int toene = 0;
    for (const Qt::Key taste : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
        f->Eingabe()->AktiviereEditZelle(0, 3);
        QLineEdit* editor = f->Eingabe()->Editor();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("31.2.2001"));
        QTest::keyClick(editor, taste);
        QCoreApplication::processEvents();
        EXPECT_EQ(rec->Signaltoene, ++toene) << taste;
        EXPECT_EQ(OffeneZelle(*f), QPoint(3, 0)) << taste;
        EXPECT_EQ(f->Eingabe()->Editor(), editor) << taste;
        EXPECT_EQ(editor->text(), QStringLiteral("29.02.2000")) << taste;
    }
    // A click elsewhere is dropped as well.
    QLineEdit* editor = f->Eingabe()->Editor();
    QTest::keyClicks(editor, QStringLiteral("x"));
    Klicken(t, 2, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(rec->Signaltoene, ++toene);
    EXPECT_EQ(OffeneZelle(*f), QPoint(3, 0));
    EXPECT_EQ(abel->Basis->Geburtstag, QStringLiteral("29.02.2000"));
    // A good value goes in on the click, which then opens the clicked cell.
    editor->setText(QString());
    QTest::keyClicks(editor, QStringLiteral("3.4.2001"));
    Klicken(t, 2, 3);
    EXPECT_EQ(abel->Basis->Geburtstag, QStringLiteral("03.04.2001"));
    EXPECT_EQ(t.item(0, 3)->text(), QStringLiteral("03.04.2001"));
    EXPECT_EQ(OffeneZelle(*f), QPoint(3, 2));
    EXPECT_EQ(rec->Signaltoene, toene);
}

TEST_F(Jahrgangstasten, KlickOeffnetNurZellenDieDerSchuelerErlaubt)
{
    DruckListe& t = *f->Tabelle();
    Klicken(t, 0, 2); // learning achievement of a student without one
    EXPECT_EQ(OffeneZelle(*f), QPoint(-1, -1));
    EXPECT_EQ(f->Eingabe()->AusgewaehlteZeilen(), QList<int> {0});
    Klicken(t, 0, 1); // the name is never edited here
    EXPECT_EQ(OffeneZelle(*f), QPoint(-1, -1));
    Klicken(t, 1, 2);
    EXPECT_EQ(OffeneZelle(*f), QPoint(2, 1));
    EXPECT_EQ(f->Eingabe()->activeRow, 1);
    EXPECT_EQ(f->Eingabe()->activeColumn, 2);
}

TEST_F(Jahrgangstasten, OhneOffeneZelleBewegenDiePfeileDieEineAuswahl)
{
    DruckListe& t = *f->Tabelle();
    Klicken(t, 0, 1);
    QTest::keyClick(&t, Qt::Key_Up);
    EXPECT_EQ(f->Eingabe()->AusgewaehlteZeilen(), QList<int> {0}) << "nothing above row 0";
    QTest::keyClick(&t, Qt::Key_Down);
    QTest::keyClick(&t, Qt::Key_Down);
    EXPECT_EQ(f->Eingabe()->AusgewaehlteZeilen(), QList<int> {2});
    QTest::keyClick(&t, Qt::Key_Down);
    EXPECT_EQ(f->Eingabe()->AusgewaehlteZeilen(), QList<int> {2}) << "nothing below the last row";
    Klicken(t, 0, 1, Qt::ControlModifier);
    QTest::keyClick(&t, Qt::Key_Down);
    EXPECT_EQ(f->Eingabe()->AusgewaehlteZeilen(), (QList<int> {0, 2})) << "two rows: the key does nothing";
    EXPECT_EQ(OffeneZelle(*f), QPoint(-1, -1));
}

// A text pasted or typed into a cell stops at what the document keeps of its
// field: the editor refuses more and says why, and what it took is stored
// whole, never cut at saving.
TEST_F(Jahrgangsfixtur, EineZelleNimmtHoechstensWasDasDokumentSpeichert)
{
    auto texte = std::make_shared<Textdaten>();
    texte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Lob"), QStringLiteral("Vorgabe")));
    KUVRADaten::Basistexte = texte;
    const struct
    {
        const char* code;
        qint64 bytes;
        std::function<QString(const Schueler&)> wert;
    } faelle[] = {
        {"Geburtsort", 255, [](const Schueler& s) { return s.Basis->Geburtsort; }},
        {"Ort", 255, [](const Schueler& s) { return s.Basis->Ort; }},
        {"Straße", 255, [](const Schueler& s) { return s.Basis->Strasse; }},
        {"Postleitzahl", 255, [](const Schueler& s) { return s.Basis->PLZ; }},
        {"Konfession", 255, [](const Schueler& s) { return s.Basis->Konfession; }},
        {"Notizen", 32767, [](const Schueler& s) { return s.Basis->Merkmal; }},
        {"Bemerkungen-1", 32767, [](const Schueler& s) { return s.Zeugnis->BemerkungenLiefern(1); }},
        {"T:Lob", 32767, [](const Schueler& s) { return s.TextBausteine->ZeigeBaustein(0)->derText; }},
    };
    QStringList codes {QStringLiteral("Name")};
    for (const auto& fall : faelle)
        codes << QString::fromUtf8(fall.code);
    Vorlage(codes);
    const std::shared_ptr<Schueler> s = Neu(QStringLiteral("Abel"), 10);
    s->TextBausteine = std::make_shared<SchuelerTextdaten>();
    while (s->TextBausteine->MaxBausteine() >= 0)
        s->TextBausteine->Loeschen(0);
    s->TextBausteine->Anfuegen(std::make_shared<SchuelerTextBaustein>(1, true, QString()));
    Jahrgangsfenster* f = Zeigen();
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    for (int i = 0; i < int(std::size(faelle)); ++i) {
        SCOPED_TRACE(faelle[i].code);
        f->Eingabe()->AktiviereEditZelle(0, i + 2);
        QLineEdit* editor = f->Eingabe()->Editor();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(NimmtHoechstens(*editor, faelle[i].bytes));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(faelle[i].wert(*s), Gefuellt(faelle[i].bytes));
    }
    EXPECT_EQ(rec->Signaltoene, 0);
}
} // namespace

#include "DatenFixtur.h"

#include "support/Rechtschreibwellen.h"
#include "ui/controls/RechtschreibHervorhebung.h"
#include "ui/controls/Rechtschreibpruefung.h"
#include "ui/controls/Rechtschreibung.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <set>

namespace
{
class RechtschreibungSeitenTest : public DatenTest
{
protected:
    void SetUp() override
    {
        if (!WoerterbuchInstalliert())
            GTEST_SKIP() << "kein deutsches Wörterbuch installiert (hunspell-de-de)";
        DatenTest::SetUp();
        Rechtschreibung::Setzen(std::make_unique<Rechtschreibung>(QStringList {QStringLiteral("/usr/share/hunspell")},
                                                                  QStringLiteral("de_DE"),
                                                                  zOrdner.filePath(QStringLiteral("Wörter.txt"))));
    }
    void TearDown() override
    {
        DatenTest::TearDown();
        Rechtschreibung::Setzen(nullptr);
    }
    QTemporaryDir zOrdner;
};
} // namespace

TEST_F(RechtschreibungSeitenTest, NotizenZeigenDenFehlerUndSeineVorschlaege)
{
    VieleSchueler(2);
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    DatenSeite* d = f->Daten();
    QPlainTextEdit* notizen = d->EditMerkmal();
    notizen->setFocus();
    QTest::keyClicks(notizen, QStringLiteral("Hat ein Refearat gehalten."));
    EXPECT_EQ(Rechtschreibwellen(notizen->document()->firstBlock()), QStringList {QStringLiteral("Refearat")});

    QTextCursor cursor(notizen->document());
    cursor.setPosition(10);
    const QPoint stelle = notizen->cursorRect(cursor).center();
    QContextMenuEvent klick(QContextMenuEvent::Mouse, stelle, notizen->viewport()->mapToGlobal(stelle));
    QApplication::sendEvent(notizen->viewport(), &klick);
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menue, nullptr);
    ASSERT_FALSE(menue->actions().isEmpty());
    EXPECT_EQ(menue->actions().first()->text(), QStringLiteral("Referat"));
    menue->actions().first()->trigger();
    menue->close();
    EXPECT_EQ(f->Steuerung().derSchueler->Basis->Merkmal, QStringLiteral("Hat ein Referat gehalten."));

    // A name field is no text for the spell check: no wave under a name.
    Eintippen(d->EditRufname(), QStringLiteral("Shculer"));
    EXPECT_EQ(Rechtschreibpruefung::Von(d->EditRufname()), nullptr);
}

TEST_F(RechtschreibungSeitenTest, NurDieTextbereicheDerBemerkungenWerdenGeprueft)
{
    VieleSchueler(1);
    Schuelerfenster* f = Offen(1);
    ASSERT_NE(f, nullptr);
    std::multiset<QString> geprueft;
    for (QWidget* feld : f->findChildren<QWidget*>())
        if (Rechtschreibpruefung::Von(feld))
            geprueft.insert(feld->objectName());
    std::multiset<QString> erwartet {QStringLiteral("EditMerkmal"), QStringLiteral("TextAreaFeststellung"),
                                     QStringLiteral("TextKlausuren"), QStringLiteral("TextEingabeFeld")};
    for (int n = 0; n < 6; ++n)
        for (const char* name : {"KNterrichtsveranstaltungen", "KNBemerkungen", "KNAusserunterricht"})
            erwartet.insert(QString::fromLatin1(name));
    QStringList gefunden;
    for (const QString& name : geprueft)
        gefunden << name;
    EXPECT_EQ(geprueft, erwartet) << gefunden.join(QLatin1Char(',')).toStdString();
}

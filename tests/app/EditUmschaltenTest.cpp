#include "AppFixtur.h"

#include "ui/core/Menuebefehle.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace
{
const QStringList Paare {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"};

// A list that switches the edit menu while it has the focus, as the overall
// list does, and binds copy, delete and select-all.
class Listenfenster : public Dokumentfenster
{
public:
    Listenfenster()
        : Dokumentfenster(QStringLiteral("Gesamtliste"))
    {
        auto* mitte = new QWidget(this);
        auto* anordnung = new QVBoxLayout(mitte);
        Liste = new QListWidget(mitte);
        Liste->addItems({QStringLiteral("Adam"), QStringLiteral("Berta")});
        Feld = new QLineEdit(QStringLiteral("Text"), mitte);
        anordnung->addWidget(Liste);
        anordnung->addWidget(Feld);
        setCentralWidget(mitte);
        Liste->installEventFilter(this);
        for (const char* name : {"EditCopySpezial", "EditClearSpezial", "EditSelectAllSpezial"})
            Menuebefehle::Binden(this, QLatin1String(name), [this, name] {
                Gewaehlt.append(QLatin1String(name));
                return true;
            });
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == Liste && ereignis->type() == QEvent::FocusIn)
            Menuebefehle::EditUmschalten(true);
        else if (objekt == Liste && ereignis->type() == QEvent::FocusOut)
            Menuebefehle::EditUmschalten(false);
        return Dokumentfenster::eventFilter(objekt, ereignis);
    }

    QListWidget* Liste = nullptr;
    QLineEdit* Feld = nullptr;
    QStringList Gewaehlt;
};
} // namespace

class EditUmschaltenTest : public AppTest
{ };

TEST_F(EditUmschaltenTest, UmschaltenTauschtJedesPaarBeiGleicherBeschriftung)
{
    App().EditUmschalten(true);
    for (const QString& einfach : Paare) {
        QAction* plain = Eintrag(einfach);
        QAction* spezial = Eintrag(einfach + QStringLiteral("Spezial"));
        EXPECT_FALSE(plain->isVisible()) << einfach.toStdString();
        EXPECT_TRUE(spezial->isVisible()) << einfach.toStdString();
        EXPECT_EQ(spezial->text(), plain->text());
        EXPECT_EQ(spezial->shortcut(), plain->shortcut());
    }
    App().EditUmschalten(false);
    for (const QString& einfach : Paare) {
        EXPECT_TRUE(Eintrag(einfach)->isVisible()) << einfach.toStdString();
        EXPECT_FALSE(Eintrag(einfach + QStringLiteral("Spezial"))->isVisible()) << einfach.toStdString();
    }
}

TEST_F(EditUmschaltenTest, DerFokusInDerListeZeigtDieVariantenUndNurDieGebundenenSindWaehlbar)
{
    Listenfenster fenster;
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));

    fenster.Liste->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(fenster.Liste->hasFocus());
    App().MenueAktualisieren();
    for (const QString& einfach : Paare)
        EXPECT_TRUE(Eintrag(einfach + QStringLiteral("Spezial"))->isVisible()) << einfach.toStdString();
    EXPECT_TRUE(Aktiv(QStringLiteral("EditCopySpezial")));
    EXPECT_TRUE(Aktiv(QStringLiteral("EditClearSpezial")));
    EXPECT_TRUE(Aktiv(QStringLiteral("EditSelectAllSpezial")));
    // Nothing handles cut and paste in this window.
    EXPECT_FALSE(Aktiv(QStringLiteral("EditCutSpezial")));
    EXPECT_FALSE(Aktiv(QStringLiteral("EditPasteSpezial")));

    // "Alles auswählen" by its shortcut runs the window's own handler.
    QTest::keyClick(fenster.Liste, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(fenster.Gewaehlt, QStringList {"EditSelectAllSpezial"});

    // Into the text field: the plain items again, the field's own select-all.
    fenster.Feld->setFocus();
    QApplication::processEvents();
    for (const QString& einfach : Paare) {
        EXPECT_TRUE(Eintrag(einfach)->isVisible()) << einfach.toStdString();
        EXPECT_FALSE(Eintrag(einfach + QStringLiteral("Spezial"))->isVisible()) << einfach.toStdString();
    }
    fenster.Feld->deselect();
    QTest::keyClick(fenster.Feld, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(fenster.Feld->selectedText(), QStringLiteral("Text"));
    EXPECT_EQ(fenster.Gewaehlt, QStringList {"EditSelectAllSpezial"});
}

/*
 * Drives the if-then pane of the settings window through its real buttons, fields, menus, lists
 * and drag operations, and checks the outcome on three levels: the rows shown, the pane's current
 * module and the saved modules in KUVRADaten::WDBausteine. A test hands its modules to Zeigen,
 * which puts them in the document, opens the window and returns the pane. Edits stay in the pane,
 * with zGeaendert set on the window, until Speichern clicks the toolbar's save action. Messages
 * and questions go to the recorder rec, so a test can read them and prepare the answers. Small
 * helpers turn list rows into strings and click into the category lists.
 */
#include "Vorgabenfixtur.h"

#include "core/Nachrichtenzentrum.h"

#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "settings/WennDannBaustein.h"
#include "settings/WennDannBedingung.h"
#include "settings/WennDannDaten.h"
#include "support/Modalschleife.h"
#include "support/Wiederoeffnen.h"
#include "ui/controls/AufklapplisteEinzel.h"
#include "ui/controls/EinfacherKnopf.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/core/ZiehbaresListenModell.h"
#include "ui/settings/VorgabenDaten.h"
#include "ui/settings/VorgabenWennDannSeite.h"
#include "ui/settings/Vorgabenbefehle.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace
{
// Builds one condition from content, operator, value and then-text, in that order. Whatever is
// left out stays empty, which lets a test watch the pane fill in a default operator.
WennDannBedingungPtr B(const QString& inhalt, const QString& vergleicher = {}, const QString& wert = {},
                       const QString& dann = {})
{
    auto b = std::make_shared<WennDannBedingung>(inhalt);
    b->Vergleicher = vergleicher;
    b->Wert = wert;
    b->DannString = dann;
    return b;
}

// Builds a module by taking over the list of conditions. The type is stored as given and not
// derived from the conditions, so a test about mixed types has to pass one that suits its
// contents.
WennDannBausteinPtr Modul(const QString& name, QList<WennDannBedingungPtr> bedingungen, const QString& typ = {})
{
    auto m = std::make_shared<WennDannBaustein>();
    m->Bezeichnung = name;
    m->WDBedingungen = std::move(bedingungen);
    m->InhaltTyp = typ;
    return m;
}

// Fixture that owns the route from a list of modules to an open if-then pane. Each test body
// begins with Zeigen and stops if it returns null.
class VorgabenWennDannTest : public Vorgabendokument
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the commands are bound, because Zeigen opens the
        // window through the command name DatenVorgaben and not by constructing it.
        Vorgabendokument::SetUp();
        Vorgabenbefehle::Binden();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the window goes before the base fixture takes down what it set up.
        // Tests may end with unsaved edits, so it is closed without the question about saving.
        FensterOhneFrageSchliessen<VorgabenDaten>();
        Vorgabendokument::TearDown();
    }

    // The modules given (last one first in the document), then the window
    // opened on the if-then pane.
    VorgabenWennDannSeite* Zeigen(const QList<WennDannBausteinPtr>& module)
    {
        // Einfuegen puts a module in front of those already there, so the loop runs backwards to
        // keep the caller's order. For {A, B} it inserts B, then A, and A ends at index 0.
        auto daten = std::make_shared<WennDannDaten>();
        for (qsizetype i = module.size() - 1; i >= 0; --i)
            daten->Einfuegen(module.at(i));
        // The document's modules are replaced before the window opens, so the pane fills itself
        // from them.
        KUVRADaten::WDBausteine = daten;
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // pointer. Failures here are therefore non-fatal, and the callers check the result with
        // ASSERT_TRUE.
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("DatenVorgaben")).has_value());
        f = Einzelfenster<VorgabenDaten>::Vorhanden();
        if (!f)
            return nullptr;
        f->show();
        // Clicks the button that the toolbar made for the action, so the page changes by the same
        // path as for a user.
        QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolWennDann), Qt::LeftButton);
        EXPECT_EQ(f->PagePanelEinstellungen->currentIndex(), VorgabenDaten::WennDann);
        return f->SeiteWennDann;
    }
    // Turns each row into one string with its cells joined by a bar, so a whole list can be
    // compared at once. A single-column row "Neu" stays "Neu"; a condition row becomes "DANN|T".
    static QStringList Zeilen(Listenfeld* liste)
    {
        QStringList z;
        ListenModell* m = liste->Modell();
        for (qint64 i = 0; i < m->Zeilenzahl(); ++i) {
            QStringList zelle;
            for (qint64 s = 0; s < m->Spaltenzahl(); ++s)
                zelle << m->Text(i, s);
            z << zelle.join(u'|');
        }
        return z;
    }
    // Being static, it cannot reach the member f, so the window is passed in.
    static void Speichern(VorgabenDaten* f)
    {
        QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolSpeichern), Qt::LeftButton);
    }

    // Set by each call of Zeigen and valid until that window is closed. A test that closes the
    // window must call Zeigen again before using it.
    VorgabenDaten* f = nullptr;
};
} // namespace

TEST_F(VorgabenWennDannTest, NeuAufLeererListe)
{
    VorgabenWennDannSeite* s = Zeigen({});
    ASSERT_TRUE(s);
    EXPECT_TRUE(Zeilen(s->ListboxWDBausteine).isEmpty());
    EXPECT_FALSE(s->BevelWennLoeschen->isEnabled());
    EXPECT_FALSE(s->EditSonst->isEnabled());
    EXPECT_FALSE(s->CheckSonst->isChecked());
    // With no module to select, the current index is -1.
    EXPECT_EQ(s->zAktWDNummer, -1);

    s->BevelWennNeu->click();
    EXPECT_EQ(Zeilen(s->ListboxWDBausteine), QStringList({"Neu"}));
    EXPECT_EQ(s->ListboxWDBausteine->AusgewaehlteZeile(), 0);
    // A new module brings one empty condition with it, and a condition always takes two rows. The
    // WENN row keeps both separators even when content, operator and value are empty.
    EXPECT_EQ(Zeilen(s->ListboxWDBedingungen), QStringList({"WENN|  *    *  ", "DANN|"}));
    EXPECT_EQ(s->ListboxWDBedingungen->AusgewaehlteZeile(), 0);
    EXPECT_FALSE(s->CheckSonst->isChecked());
    EXPECT_TRUE(s->BevelWennLoeschen->isEnabled());
    // A fresh condition shows only the empty content field.
    EXPECT_TRUE(s->EditInhalt->isVisible());
    EXPECT_FALSE(s->EditDann->isVisible());
    EXPECT_FALSE(s->BevelVergleicher->isVisible());
    EXPECT_TRUE(f->zGeaendert);

    // A second new module gets the same name. Creating one does not refuse a duplicate, whereas
    // renaming does.
    s->BevelWennNeu->click();
    Speichern(f);
    // MaxBausteine is the highest index and not the number of modules: two modules give 1, one
    // gives 0.
    ASSERT_EQ(KUVRADaten::WDBausteine->MaxBausteine(), 1);
    EXPECT_EQ(KUVRADaten::WDBausteine->Bezeichnung(0), "Neu");
    EXPECT_EQ(KUVRADaten::WDBausteine->Bezeichnung(1), "Neu");
    // Saving also announces the change to the rest of the program, and only after it does the
    // window count as unchanged.
    EXPECT_TRUE(Nachrichten().contains(QStringLiteral("MWDBausteineGeaendert()")));
    EXPECT_FALSE(f->zGeaendert);
}

TEST_F(VorgabenWennDannTest, DreiBedingungenSechsZeilen)
{
    VorgabenWennDannSeite* s =
        Zeigen({Modul(QStringLiteral("Anrede"),
                      {B(QStringLiteral("<Name>"), QStringLiteral("enthält"), QStringLiteral("M"), QStringLiteral("T")),
                       B(QStringLiteral("<Postleitzahl>")), B(QStringLiteral("<volljährig>"), {}, {}, QStringLiteral("V"))},
                      QStringLiteral("PERSON"))});
    ASSERT_TRUE(s);
    // Condition i occupies rows 2*i (WENN) and 2*i+1 (DANN), so three conditions give rows 0 to 5.
    // The row numbers used below follow from this.
    EXPECT_EQ(Zeilen(s->ListboxWDBedingungen),
              QStringList({"WENN|<Name>  *  enthält  *  M", "DANN|T", "WENN|<Postleitzahl>  *    *  ", "DANN|",
                           "WENN|<volljährig>  *    *  ", "DANN|V"}));
    auto* modell = static_cast<ZiehbaresListenModell*>(s->ListboxWDBedingungen->Modell());
    (void)modell;
    EXPECT_EQ(s->EditInhalt->text(), "<Name>");
    EXPECT_EQ(s->BevelVergleicher->text(), "enthält");
    EXPECT_EQ(s->EditWert->text(), "M");
    EXPECT_FALSE(f->zGeaendert);

    // The DANN row of the second condition: its pair is current; the default
    // operator is filled in without marking the window changed.
    s->ListboxWDBedingungen->ZeileAuswaehlen(3);
    // Row 3 is the DANN row of condition 1. The selection moves up to that pair's WENN row, 2, and
    // 3 / 2 gives the condition index 1.
    EXPECT_EQ(s->ListboxWDBedingungen->AusgewaehlteZeile(), 2);
    EXPECT_EQ(s->zAktBedingung, 1);
    EXPECT_EQ(s->EditInhalt->text(), "<Postleitzahl>");
    EXPECT_EQ(s->BevelVergleicher->text(), "=");
    EXPECT_FALSE(f->zGeaendert);
    // Joins the texts of all ticked entries, so a result of exactly "=" also shows that no second
    // operator is ticked.
    const auto haken = [s] {
        QString h;
        for (QAction* a : s->BevelVergleicher->menu()->actions())
            if (a->isChecked())
                h += a->text();
        return h;
    };
    EXPECT_EQ(haken(), "=");
    for (QAction* a : s->BevelVergleicher->menu()->actions())
        if (a->text() == "<")
            a->trigger();
    EXPECT_EQ(s->BevelVergleicher->text(), "<");
    EXPECT_EQ(haken(), "<");
    EXPECT_EQ(Zeilen(s->ListboxWDBedingungen).at(2), "WENN|<Postleitzahl>  *  <  *  ");
    EXPECT_TRUE(f->zGeaendert);
    s->ListboxWDBedingungen->ZeileAuswaehlen(0);
    s->ListboxWDBedingungen->ZeileAuswaehlen(2);
    EXPECT_EQ(s->BevelVergleicher->text(), "<");
    EXPECT_EQ(haken(), "=");

    // No menu and no value: only the content and the then-text.
    s->ListboxWDBedingungen->ZeileAuswaehlen(4);
    EXPECT_FALSE(s->BevelVergleicher->isVisible());
    EXPECT_FALSE(s->EditWert->isVisible());
    EXPECT_TRUE(s->EditDann->isVisible());
    // Typing a then-text rewrites the DANN row at once.
    QTest::keyClicks(s->EditDann, QStringLiteral("X"));
    // Row 5 is 2*2+1, the DANN row of the third condition; the typed X lands behind the existing
    // V.
    EXPECT_EQ(Zeilen(s->ListboxWDBedingungen).at(5), "DANN|VX");

    // The first condition dragged below the third, by its DANN row.
    s->ListboxWDBedingungen->ZeileAuswaehlen(0);
    // mimeData hands ownership to the caller, hence the unique_ptr. Only the index of row 1 is
    // passed, yet the whole pair has to move.
    std::unique_ptr<QMimeData> daten(modell->mimeData({modell->index(1, 0)}));
    // Row -1 with an invalid parent is a drop on no particular row, which puts the condition at
    // the end. It goes from index 0 to 2, so its WENN row is now 4, and the selection follows it.
    modell->dropMimeData(daten.get(), Qt::CopyAction, -1, 0, {});
    EXPECT_EQ(Zeilen(s->ListboxWDBedingungen).at(4), "WENN|<Name>  *  enthält  *  M");
    EXPECT_EQ(s->ListboxWDBedingungen->AusgewaehlteZeile(), 4);
    EXPECT_EQ(s->zAktBedingung, 2);
}

TEST_F(VorgabenWennDannTest, EineArtJeBaustein)
{
    // The same choice of content is made on a module with two conditions and on one with a single
    // condition. Only the single one may change the module's type, since no other condition is
    // left to disagree with it.
    struct Fall
    {
        int bedingungen;
        bool angenommen;
    };
    for (const Fall fall : {Fall{2, false}, Fall{1, true}}) {
        SCOPED_TRACE(fall.bedingungen);
        QList<WennDannBedingungPtr> b{B(QStringLiteral("<Name>"), QStringLiteral("="), QStringLiteral("A"))};
        if (fall.bedingungen == 2)
            b.append(B(QStringLiteral("<Vorname>"), QStringLiteral("="), QStringLiteral("B"), QStringLiteral("D")));
        VorgabenWennDannSeite* s = Zeigen({Modul(QStringLiteral("M"), b, QStringLiteral("PERSON"))});
        ASSERT_TRUE(s);
        // Selects the WENN row of the last condition: 2 * (2 - 1) = 2 for two conditions, 2 * (1 -
        // 1) = 0 for one.
        s->ListboxWDBedingungen->ZeileAuswaehlen(2 * (fall.bedingungen - 1));
        // The recorder lives across both rounds, so earlier messages are dropped before the step
        // under test.
        rec->Meldungen.clear();
        s->InhaltGewaehlt(QStringLiteral("<P:Laufbahn>"));
        const WennDannBausteinPtr m = s->zAktWDBaustein;
        if (fall.angenommen) {
            EXPECT_TRUE(rec->Meldungen.isEmpty());
            EXPECT_EQ(m->InhaltTyp, "PRUEF");
            EXPECT_EQ(s->EditInhalt->text(), "<P:Laufbahn>");
            // The operator "=" is not kept when the type changes; the new content brings its own.
            EXPECT_EQ(m->WDBedingungen.last()->Vergleicher, "korrekt");
        } else {
            // A refusal does more than leave things alone: the selected condition loses its
            // content and its then-text "D", while the module keeps the type PERSON. That is why
            // the window counts as changed in both cases.
            EXPECT_EQ(rec->Meldungen,
                      QStringList({"Die Bedingungen müssen vom gleichen Typ sein.\n\n"
                                   "Personaldaten, Laufbahndaten oder Prüfergebnisse."}));
            EXPECT_EQ(m->InhaltTyp, "PERSON");
            EXPECT_TRUE(s->EditInhalt->text().isEmpty());
            EXPECT_FALSE(s->EditDann->isVisible());
            EXPECT_TRUE(m->WDBedingungen.last()->Inhalt.isEmpty());
            EXPECT_TRUE(m->WDBedingungen.last()->DannString.isEmpty());
            EXPECT_EQ(Zeilen(s->ListboxWDBedingungen).mid(2), QStringList({"WENN|  *    *  ", "DANN|"}));
        }
        EXPECT_TRUE(f->zGeaendert);
        // With the flag cleared, closing has no unsaved change to ask about.
        f->zGeaendert = false;
        f->close();
        // Deferred deletions are carried out here explicitly, so the old window is gone before the
        // next round calls Zeigen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VorgabenWennDannTest, BedingungenNeuUndLoeschen)
{
    VorgabenWennDannSeite* s = Zeigen({Modul(QStringLiteral("M"), {B(QStringLiteral("<Name>"))})});
    ASSERT_TRUE(s);
    // Deleting the only condition is refused with a message and changes nothing, so a module never
    // drops to zero conditions this way.
    s->ButWDLoeschen->Aktion();
    EXPECT_EQ(rec->Meldungen, QStringList({"Wenigstens eine Bedingung muss erhalten bleiben!"}));
    EXPECT_FALSE(f->zGeaendert);
    s->ButWDNeu->Aktion();
    // Two conditions take four rows, and the new one is selected at its WENN row, 2.
    EXPECT_EQ(Zeilen(s->ListboxWDBedingungen).size(), 4);
    EXPECT_EQ(s->ListboxWDBedingungen->AusgewaehlteZeile(), 2);
    EXPECT_TRUE(s->EditInhalt->text().isEmpty());
    s->ButWDLoeschen->Aktion();
    // The condition was built without an operator; "enthält" is the default filled in for <Name>.
    // The default depends on the content, as <Postleitzahl> gets "=" in
    // DreiBedingungenSechsZeilen.
    EXPECT_EQ(Zeilen(s->ListboxWDBedingungen), QStringList({"WENN|<Name>  *  enthält  *  ", "DANN|"}));
    EXPECT_EQ(s->zAktBedingung, 0);
}

TEST_F(VorgabenWennDannTest, UmbenennenLeerOderDoppelt)
{
    VorgabenWennDannSeite* s = Zeigen({Modul(QStringLiteral("Anrede"), {B({})}), Modul(QStringLiteral("Gruss"), {B({})})});
    ASSERT_TRUE(s);
    // Writes the name into the first row's cell and calls the cell handler directly, without an
    // editor. The event loop then runs once so that queued work is done before the checks.
    const auto umbenennen = [&](const QString& name) {
        rec->Meldungen.clear();
        ListenModell* m = s->ListboxWDBausteine->Modell();
        m->setData(m->index(0, 0), name);
        s->ListboxWDBausteine_CellAction(0);
        QCoreApplication::processEvents();
    };
    struct Fall
    {
        const char* name;
        // Null means that the name is accepted without a message.
        const char* meldung;
        const char* danach;
    };
    // The rows build on each other, as each starts from the name the previous one left. "GRUSS"
    // clashes with "Gruss" because case is ignored, while a leading space makes a different name.
    // " gruss" differs only in case from the module's own " Gruss", which shows that a module does
    // not clash with itself.
    const Fall faelle[] = {
        {"", "Die Bezeichner dürfen nicht leer sein.", "Anrede"},
        {"GRUSS", "Ein Baustein mit diesem Namen existiert bereits.", "Anrede"},
        {" Gruss", nullptr, " Gruss"},
        {" gruss", nullptr, " gruss"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        umbenennen(QString::fromUtf8(fall.name));
        EXPECT_EQ(rec->Meldungen, fall.meldung ? QStringList({QString::fromUtf8(fall.meldung)}) : QStringList());
        EXPECT_EQ(s->zAktWDBaustein->Bezeichnung, QString::fromUtf8(fall.danach));
        EXPECT_EQ(Zeilen(s->ListboxWDBausteine).first(), QString::fromUtf8(fall.danach));
        // The flag is not reset between rounds, so the refused names must stand before the
        // accepted ones in the table.
        EXPECT_EQ(f->zGeaendert, fall.meldung == nullptr);
    }
}

TEST_F(VorgabenWennDannTest, AbgelehnterNameImEditorMeldetEinmalUndOeffnetWieder)
{
    // Typed into the cell's editor and ended with Return; the message comes
    // as a real one would, taking the focus and running its event loop.
    VorgabenWennDannSeite* s = Zeigen({Modul(QStringLiteral("Anrede"), {B({})}), Modul(QStringLiteral("Gruss"), {B({})})});
    ASSERT_TRUE(s);
    Listenfeld* liste = s->ListboxWDBausteine;
    liste->ZeileAuswaehlen(0);
    // One duplicate and one empty name, the two grounds for refusal. Both rounds start from
    // "Anrede", since a refused name is put back.
    for (const char* name : {"GRUSS", ""}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(liste->ZelleBearbeiten(0, 0));
        auto* editor = qobject_cast<QLineEdit*>(liste->indexWidget(liste->currentIndex()));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        // The old text is removed by a key press of its own, because for the empty name keyClicks
        // types nothing.
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, QString::fromUtf8(name));
        rec->Meldungen.clear();
        // Runs while the message is up. The editor loses the focus at that moment, which could end
        // the edit a second time and repeat the message, hence the check for exactly one.
        rec->WaehrendDesDialogs = &Modalschleife;
        QTest::keyClick(editor, Qt::Key_Return);
        Abwarten();
        rec->WaehrendDesDialogs = nullptr;
        EXPECT_EQ(rec->Meldungen.size(), 1) << "told once";
        EXPECT_EQ(Zeilen(liste).first(), QStringLiteral("Anrede"));
        EXPECT_EQ(s->zAktWDBaustein->Bezeichnung, QStringLiteral("Anrede"));
        EXPECT_NE(liste->indexWidget(liste->Modell()->index(0, 0)), nullptr) << "the name is open again";
        // Ends the reopened edit, so that the next round opens an editor of its own and none is
        // left at the end.
        liste->BearbeitungAbschliessen();
    }
    EXPECT_FALSE(f->zGeaendert);
}

TEST_F(VorgabenWennDannTest, DannTextHoechstens255Bytes)
{
    VorgabenWennDannSeite* s = Zeigen({Modul(QStringLiteral("M"), {B(QStringLiteral("<Name>"))})});
    ASSERT_TRUE(s);
    // Types 300 characters into each field and expects 255 to stay. An x is one byte in UTF-8, so
    // characters and bytes agree here.
    for (QLineEdit* feld : {s->EditDann, s->EditWert}) {
        feld->setFocus();
        QTest::keyClicks(feld, QString(300, u'x'));
        EXPECT_EQ(feld->text().size(), 255);
    }
    // The limit holds for the stored text as well as for what the field shows.
    EXPECT_EQ(s->zAktWDBaustein->WDBedingungen.first()->DannString.size(), 255);
}

TEST_F(VorgabenWennDannTest, SonstUndReihenfolgeGesichert)
{
    VorgabenWennDannSeite* s = Zeigen({Modul(QStringLiteral("A"), {B({})}), Modul(QStringLiteral("B"), {B({})})});
    ASSERT_TRUE(s);
    s->CheckSonst->click();
    EXPECT_TRUE(s->EditSonst->isEnabled());
    QTest::keyClicks(s->EditSonst, QStringLiteral("sonst"));
    EXPECT_EQ(s->zAktWDBaustein->SonstString, "sonst");
    auto* modell = static_cast<ZiehbaresListenModell*>(s->ListboxWDBausteine->Modell());
    std::unique_ptr<QMimeData> daten(modell->mimeData({modell->index(0, 0)}));
    // Dropping A on no row moves it behind B, and the current index follows the module from 0 to
    // 1.
    modell->dropMimeData(daten.get(), Qt::CopyAction, -1, 0, {});
    EXPECT_EQ(Zeilen(s->ListboxWDBausteine), QStringList({"B", "A"}));
    EXPECT_EQ(s->zAktWDNummer, 1);
    // The document still has A in front: reordering touches only the pane's own list until it is
    // saved.
    EXPECT_EQ(KUVRADaten::WDBausteine->Bezeichnung(0), "A");

    // "Nein" keeps the document's modules.
    rec->Antworten = {DialogKnopf::Alternativ};
    // Leaving the page with unsaved changes brings up the question, which the prepared answer
    // settles.
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolText), Qt::LeftButton);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.first().Nachricht, "Sollen die Änderungen der bedingten Bausteine gespeichert werden?");
    EXPECT_EQ(KUVRADaten::WDBausteine->Bezeichnung(0), "A");
    QTest::mouseClick(f->ToolbarWerkzeuge->widgetForAction(f->zToolWennDann), Qt::LeftButton);
    // After the refusal the pane shows the document's order again, so both the drag and the
    // else-text are dropped.
    EXPECT_EQ(Zeilen(s->ListboxWDBausteine), QStringList({"A", "B"}));

    // Again, saved this time; switching the else-text off discards it.
    s->CheckSonst->click();
    QTest::keyClicks(s->EditSonst, QStringLiteral("weg"));
    // Off and on again: the text typed before must not come back with the tick.
    s->CheckSonst->click();
    s->CheckSonst->click();
    EXPECT_TRUE(s->EditSonst->text().isEmpty());
    // Leaves A with the tick set but no text, and gives B a text, so that the two can be told
    // apart after saving.
    s->ListboxWDBausteine->ZeileAuswaehlen(1);
    s->CheckSonst->click();
    QTest::keyClicks(s->EditSonst, QStringLiteral("sonst"));
    // The model pointer was fetched before the pane was reloaded, so this relies on the list
    // keeping the same model object and only refilling it.
    daten.reset(modell->mimeData({modell->index(0, 0)}));
    modell->dropMimeData(daten.get(), Qt::CopyAction, -1, 0, {});
    Speichern(f);
    EXPECT_EQ(KUVRADaten::WDBausteine->Bezeichnung(0), "B");
    EXPECT_EQ(KUVRADaten::WDBausteine->ZeigeBaustein(0)->SonstString, "sonst");
    // The flag and the text are saved separately: B has both, A keeps its flag with an empty text.
    EXPECT_TRUE(KUVRADaten::WDBausteine->ZeigeBaustein(0)->bSonst);
    EXPECT_TRUE(KUVRADaten::WDBausteine->ZeigeBaustein(1)->bSonst);
    EXPECT_TRUE(KUVRADaten::WDBausteine->ZeigeBaustein(1)->SonstString.isEmpty());
}

TEST_F(VorgabenWennDannTest, ImportFuelltDenBereichNeu)
{
    VorgabenWennDannSeite* s = Zeigen({Modul(QStringLiteral("A"), {B({})})});
    ASSERT_TRUE(s);
    // An unsaved module that exists only in the pane and has to vanish with the import.
    s->BevelWennNeu->click();
    KUVRADaten::WDBausteine->Importieren(Modul(QStringLiteral("Importiert"), {B({})}));
    // The import changes the document alone; this message makes the pane reload from it. The
    // result is A and the imported module, with nothing left to save.
    Nachrichtenzentrum::MessageWDBausteineImportiert();
    EXPECT_EQ(Zeilen(s->ListboxWDBausteine).size(), 2);
    EXPECT_FALSE(Zeilen(s->ListboxWDBausteine).contains(QStringLiteral("Neu")));
    EXPECT_FALSE(f->zGeaendert);
}

namespace
{
// The row of a category list whose number column holds nummer, or whose
// name is name.
qint64 Zeile(VorgabenWennDannSeite* s, qint64 rubrik, const QString& spalte1, const QString& name = {})
{
    Listeninhalt* z = s->Inhaltszeilen(rubrik);
    for (qint64 i = 0; i < z->Zeilenzahl(); ++i) {
        // Column 0 holds the name and column 1 the number. An empty search text is skipped, as it
        // would otherwise match every row whose cell is empty. The first match wins, and -1 means
        // none.
        if ((!spalte1.isEmpty() && z->Zelle(i, 1) == spalte1) || (!name.isEmpty() && z->Zelle(i, 0) == name))
            return i;
    }
    return -1;
}
// Opens the heading of category rubrik in the accordion.
void Oeffnen(VorgabenWennDannSeite* s, qint64 rubrik)
{
    // Headings are found by the category number in column 3 and not by position, because the
    // accordion shows different categories depending on the field being filled.
    const AufklapplisteEinzel* a = s->ListBoxInhalteMutter;
    for (qint64 r = 0; r < a->Modell()->Zeilenzahl(); ++r) {
        if (a->Modell()->Text(r, 3) == QString::number(rubrik)) {
            s->ListBoxInhalteMutter->Aufklappen(r);
            return;
        }
    }
    ADD_FAILURE() << "no heading " << rubrik;
}
// Clicks a cell of an opened category list, in its middle unless x is given in viewport
// coordinates. The list must be visible, so Oeffnen comes first. A failed ASSERT_TRUE leaves only
// this helper, and the calling test goes on.
void Klicken(VorgabenWennDannSeite* s, qint64 rubrik, qint64 zeile, int x = -1)
{
    Listenfeld* l = s->Inhaltsliste(rubrik);
    ASSERT_TRUE(l->isVisible()) << rubrik;
    const QRect r = l->ZellRechteck(zeile, 0);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(x < 0 ? r.center().x() : x, r.center().y()));
}
} // namespace

TEST_F(VorgabenWennDannTest, InhaltswahlBautCodes)
{
    VorgabenWennDannSeite* s = Zeigen({Modul(QStringLiteral("M"), {B(QStringLiteral("<Name>"))})});
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->EditDann->isVisible());
    // The condition categories at first, the text categories with the
    // then-field focused.
    EXPECT_EQ(s->ListBoxInhalteMutter->Modell()->Zeilenzahl(), 4);
    s->EditDann->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(s->zDannGewaehlt);
    EXPECT_EQ(s->ListBoxInhalteMutter->Modell()->Zeilenzahl(), 9);

    // The second of the four cells of the "997" row, then "schriftliche Note".
    Oeffnen(s, 9);
    const qint64 wahl = Zeile(s, 9, QStringLiteral("997"));
    ASSERT_GE(wahl, 0);
    const int breite = s->Inhaltsliste(9)->viewport()->width();
    // Aims at the middle of the second of four cells: at a width of 400 this is 100 + 50 = 150,
    // inside 100 to 199. The choice is remembered as 2 and ends up in the code as "A2".
    Klicken(s, 9, wahl, breite / 4 + breite / 8);
    EXPECT_EQ(s->zWahl.Abifach, 2);
    const qint64 note = Zeile(s, 9, {}, QStringLiteral("schriftliche Note"));
    ASSERT_GE(note, 0);
    // The click goes to a position in the viewport, so the row has to be scrolled into view first.
    s->Inhaltsliste(9)->scrollTo(s->Inhaltsliste(9)->model()->index(int(note), 0));
    Klicken(s, 9, note);
    EXPECT_EQ(s->EditDann->text(), "<schriftliche Note-A2>");
    EXPECT_EQ(s->zAktWDBaustein->WDBedingungen.first()->DannString, "<schriftliche Note-A2>");
    EXPECT_EQ(s->ListBoxInhalteMutter->Modell()->Zeilenzahl(), 4); // the condition categories are back
    EXPECT_TRUE(f->zGeaendert);

    // "akt" in a "998" row, then "Summe Fehlstd"; the third half-year.
    s->EditSonst->setEnabled(true);
    s->CheckSonst->click();
    // The row has seven cells, and b / 14 is half a cell: at a width of 700, cell 3 is hit at 300
    // + 50 = 350. The cell number itself becomes the ending of the code, with 0 for "akt".
    for (const auto& [zelle, code] : {std::pair{0, "<Summe Fehlstd-0>"}, std::pair{3, "<Summe Fehlstd-3>"}}) {
        s->EditSonst->clear();
        // Choosing a content ends the selection of a target field. Going to another field and back
        // makes sure that EditSonst really receives the focus again in each round.
        s->EditDann->setFocus();
        s->EditSonst->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(s->zSonstGewaehlt);
        Oeffnen(s, 16);
        const int b = s->Inhaltsliste(16)->viewport()->width();
        Klicken(s, 16, Zeile(s, 16, QStringLiteral("998")), zelle * (b / 7) + b / 14);
        EXPECT_EQ(s->zWahl.Semester, zelle);
        Klicken(s, 16, Zeile(s, 16, {}, QStringLiteral("Summe Fehlstd")));
        EXPECT_EQ(s->EditSonst->text(), code);
    }

    // With no target field the content replaces the current condition.
    Oeffnen(s, 30);
    // The choice just made for EditSonst has released that field, so this one goes to the
    // condition.
    Klicken(s, 30, Zeile(s, 30, {}, QStringLiteral("Postleitzahl")));
    EXPECT_EQ(s->zAktWDBaustein->WDBedingungen.first()->Inhalt, "<Postleitzahl>");
    EXPECT_EQ(s->EditInhalt->text(), "<Postleitzahl>");
}

// A condition keeps its content in 255 bytes: a check list whose code would
// take more is refused as the fields refuse a typed text, and the condition
// keeps what it had; a code of 255 bytes is taken, saved and read back whole.
TEST_F(VorgabenWennDannTest, EinInhaltNimmtHoechstensWasDasDokumentSpeichert)
{
    const std::shared_ptr<Pruefliste> liste = KUVRADaten::APODaten->APO.front()->PrueflistenZeigen(0);
    ASSERT_NE(liste, nullptr);
    // The code adds "<P:" and ">", four bytes in all, so 252 + 4 = 256 is one byte too many.
    liste->Bezeichnung = QString(252, u'p');
    VorgabenWennDannSeite* s = Zeigen({Modul(QStringLiteral("M"), {B(QStringLiteral("<Postleitzahl>"))})});
    ASSERT_TRUE(s);
    s->EditInhalt->setFocus();
    QCoreApplication::processEvents();
    Oeffnen(s, 8);
    // Looked up by the list's number, which stays the same while the test changes its name.
    const qint64 zeile = Zeile(s, 8, QString::number(liste->Id));
    ASSERT_GE(zeile, 0);
    Klicken(s, 8, zeile);
    EXPECT_EQ(s->zAktWDBaustein->WDBedingungen.first()->Inhalt, QStringLiteral("<Postleitzahl>"));
    EXPECT_EQ(s->EditInhalt->text(), QStringLiteral("<Postleitzahl>"));
    EXPECT_EQ(s->EditInhalt->toolTip(),
              QStringLiteral("Das Feld nimmt höchstens 255 Bytes auf (Umlaute und ß zählen zwei)."));
    EXPECT_FALSE(f->zGeaendert);

    // Now 251 + 4 = 255, exactly the limit. The heading is not opened again, so the click has to
    // use the name as it is now.
    liste->Bezeichnung.chop(1);
    const QString code = QStringLiteral("<P:") + liste->Bezeichnung + u'>';
    ASSERT_EQ(code.toUtf8().size(), 255);
    Klicken(s, 8, zeile);
    EXPECT_EQ(s->EditInhalt->text(), code);
    Speichern(f);
    // The window is closed before the document is written and opened again, so what is checked
    // afterwards comes from the file and not from the pane.
    FensterOhneFrageSchliessen<VorgabenDaten>();
    QTemporaryDir ordner;
    ASSERT_TRUE(SichernUndWiederOeffnen(ordner, APOTestdaten::Bytes(Regelquelle(2))));
    KUVRADaten::SetzeAPOOrdner(QString());
    // Highest index 0, so exactly one module came back.
    ASSERT_EQ(KUVRADaten::WDBausteine->MaxBausteine(), 0);
    EXPECT_EQ(KUVRADaten::WDBausteine->ZeigeBaustein(0)->WDBedingungen.first()->Inhalt, code);
}

#include "LaufbahnFixtur.h"
#include "support/Stundentexte.h"
#include "support/Tastatur.h"

#include "core/Nachrichtenzentrum.h"
#include "document/Schuelerliste.h"
#include "settings/ZusatzNoten.h"
#include "student/KursZusatzNoten.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/student/Kursinhalt.h"
#include "ui/student/LaufbahnSeite.h"
#include "ui/student/LaufbahnTafel.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/ZulassungSeite.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

// The course-content box: its fields and their tests, the marking rows, the
// layout of its lower part and what it reports when it closes.

namespace
{
class KursinhaltTest : public LaufbahnFixtur
{
protected:
    KursinhaltTest()
    {
        Dokumentumgebung::SetzeArten({QStringLiteral("M1"), QStringLiteral("M2")});
        // The courses take the document's kinds of additional grades.
        for (qint64 p = 0; p <= schueler->Laufbahn->FachdatenMax(); ++p)
            for (qint64 h = 1; h <= 6; ++h)
                KursVon(p, h)->ZusatzNoten = std::make_shared<KursZusatzNoten>();
        Nachrichtenzentrum::Init();
    }
    ~KursinhaltTest() override
    {
        Nachrichtenzentrum::AlleFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Nachrichtenzentrum::Init();
    }

    // A box on a course, not shown.
    std::unique_ptr<Kursinhalt> Box(qint64 position, qint64 h)
    {
        auto box = std::make_unique<Kursinhalt>(*schueler, FachAn(position), h, QPoint(100, 50));
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        return box;
    }
};
} // namespace

TEST_F(KursinhaltTest, ZeigtDenKursUndSeineMarkierungen)
{
    KursVon(0, 3)->Markierung->Setzen(QStringLiteral("0,5,7"));
    KursVon(0, 3)->Fehl = 6;
    KursVon(0, 3)->UnentFehl = 2;
    KursVon(0, 3)->ZusatzInfo = QStringLiteral("Referat");
    KursVon(0, 3)->ZusatzNoten->ZeigeZusatzNote(1)->Note = QStringLiteral("2");
    auto box = Box(0, 3);
    EXPECT_EQ(box->LabelFach()->text(), QStringLiteral("H3 - Deutsch"));
    EXPECT_EQ(box->TextFieldNote()->text(), QStringLiteral("2-"));
    EXPECT_EQ(box->TextFieldFehl()->text(), QStringLiteral("6"));
    EXPECT_EQ(box->TextFieldUFehl()->text(), QStringLiteral("2"));
    EXPECT_EQ(box->TextAreaZusatzText()->toPlainText(), QStringLiteral("Referat"));
    // "Grundkurs" for a subject without subject markings; marking 0 is not
    // set by hand and never listed.
    EXPECT_EQ(box->Markierungen(), (QStringList {"Grundkurs", "schriftlich", "Zusatz"}));
    EXPECT_EQ(box->ListboxZusatzNoten()->Modell()->Text(0, 0), QStringLiteral("Art M1"));
    EXPECT_EQ(box->ListboxZusatzNoten()->Modell()->Text(1, 1), QStringLiteral("2"));
    // Three marking rows (bottom 98) and two kinds (40 points): the worked
    // layout of the lower part.
    EXPECT_EQ(box->LabelZusatznoten()->y(), 122);
    EXPECT_EQ(box->LabelZusatzText()->y(), 172);
    EXPECT_EQ(box->TextAreaZusatzText()->y(), 172);
    EXPECT_EQ(box->height(), 229);
    EXPECT_EQ(box->width(), 390);

    // Only the first subject marking is named.
    FachAn(2)->Fachmarkierung->Setzen(QStringLiteral("2,1"));
    EXPECT_EQ(Box(2, 3)->Markierungen().value(0), QStringLiteral("LK2"));
}

TEST_F(KursinhaltTest, OhneArtenWeitererNotenRueckenDieHinweiseAuf)
{
    Dokumentumgebung::SetzeArten({});
    auto box = Box(1, 1);
    EXPECT_EQ(box->ListboxZusatzNoten()->height(), 0);
    EXPECT_EQ(box->LabelZusatzText()->y(), box->LabelZusatznoten()->y() + 30);
    EXPECT_EQ(box->LabelZusatznoten()->y(), 122) << "one marking row ends at 58, the fields at 112";
}

TEST_F(KursinhaltTest, FelderPruefenIhreWerte)
{
    KursVon(0, 2)->Fehl = 5;
    KursVon(0, 2)->UnentFehl = 3;
    struct Fall
    {
        const char* name;
        int feld; // 0 grade, 1 absences, 2 unexcused
        const char* text;
        bool angenommen;
    };
    const Fall faelle[] = {
        {"leere Note", 0, "", true},
        {"unbekannte Note", 0, "xx", false},
        {"Fehlstunden gleich den unentschuldigten", 1, "3", true},
        {"eine weniger", 1, "2", false},
        {"keine Zahl", 1, "drei", false},
        {"unentschuldigte gleich den Fehlstunden", 2, "5", true},
        {"eine mehr", 2, "6", false},
        // Hours are 0 to 32767, as every input of them takes them.
        {"negativ, doch unter den Fehlstunden", 2, "-1", false},
        {"an der Grenze", 1, "32767", true},
        {"über der Grenze", 1, "32768", false},
    };
    for (const Fall& f : faelle) {
        KursVon(0, 2)->Note = QStringLiteral("3+");
        KursVon(0, 2)->Fehl = 5;
        KursVon(0, 2)->UnentFehl = 3;
        auto box = Box(0, 2);
        QLineEdit* feld = f.feld == 0 ? box->TextFieldNote()
            : f.feld == 1             ? box->TextFieldFehl()
                                      : box->TextFieldUFehl();
        const QString vorher = feld->text();
        const int toene = rec->Signaltoene;
        feld->setText(QString::fromUtf8(f.text));
        EXPECT_EQ(box->FeldVerlassen(feld), f.angenommen) << f.name;
        EXPECT_EQ(rec->Signaltoene, toene + (f.angenommen ? 0 : 1)) << f.name;
        if (f.angenommen) {
            const QString gespeichert = f.feld == 0 ? KursVon(0, 2)->Note
                : f.feld == 1                       ? QString::number(KursVon(0, 2)->Fehl)
                                                    : QString::number(KursVon(0, 2)->UnentFehl);
            EXPECT_EQ(gespeichert, QString::fromUtf8(f.text)) << f.name;
        } else {
            EXPECT_EQ(feld->text(), vorher) << f.name << ": the stored value back";
        }
    }
    // An empty grade is black; a deficit is red while it is typed.
    auto box = Box(0, 2);
    box->TextFieldNote()->setText(QStringLiteral("5"));
    EXPECT_EQ(box->TextFieldNote()->palette().color(QPalette::Text), QColor(255, 0, 0));
    box->TextFieldNote()->setText(QString());
    EXPECT_EQ(box->TextFieldNote()->palette().color(QPalette::Text), QColor(0, 0, 0));
}

TEST_F(KursinhaltTest, MeldetBeimSchliessenWasSichGeaendertHat)
{
    // No change: nothing reported.
    {
        auto box = Box(0, 2);
        QSignalSpy geschlossen(box.get(), &Kursinhalt::Geschlossen);
        box->close();
        EXPECT_EQ(geschlossen.count(), 0);
        EXPECT_FALSE(schueler->Geaendert());
    }
    // Refused hours change nothing either: the field shows the stored hours
    // again.
    {
        auto box = Box(0, 2);
        QSignalSpy geschlossen(box.get(), &Kursinhalt::Geschlossen);
        const qint64 vorher = KursVon(0, 2)->Fehl;
        box->TextFieldFehl()->setText(QStringLiteral("12,5"));
        EXPECT_FALSE(box->FeldVerlassen(box->TextFieldFehl()));
        box->close();
        EXPECT_EQ(geschlossen.count(), 0);
        EXPECT_EQ(KursVon(0, 2)->Fehl, vorher);
        EXPECT_FALSE(schueler->Geaendert());
    }
    // A refused grade still reports a grade change: restoring changed the text.
    {
        auto box = Box(0, 2);
        QSignalSpy geschlossen(box.get(), &Kursinhalt::Geschlossen);
        box->TextFieldNote()->setText(QStringLiteral("xx"));
        box->FeldVerlassen(box->TextFieldNote());
        box->close();
        ASSERT_EQ(geschlossen.count(), 1);
        EXPECT_TRUE(geschlossen.at(0).at(0).toBool());
        EXPECT_EQ(KursVon(0, 2)->Note, QStringLiteral("3+"));
        EXPECT_TRUE(schueler->zGeaendertLaufbahn);
    }
    // Notes alone; the field with the focus is stored when the box closes.
    schueler->GeaendertReset();
    {
        auto box = Box(0, 2);
        QSignalSpy geschlossen(box.get(), &Kursinhalt::Geschlossen);
        box->TextAreaZusatzText()->setFocus();
        box->TextAreaZusatzText()->setPlainText(QStringLiteral("fehlt oft"));
        box->close();
        ASSERT_EQ(geschlossen.count(), 1);
        EXPECT_FALSE(geschlossen.at(0).at(0).toBool());
        EXPECT_EQ(KursVon(0, 2)->ZusatzInfo, QStringLiteral("fehlt oft"));
        box->close();
        EXPECT_EQ(geschlossen.count(), 1) << "reported once";
    }
}

// The notes take what the document keeps of them, 255 bytes: of a paste the
// beginning that fits, a character typed beyond is refused with the beep and
// the reason; what the box shows is what the course keeps.
TEST_F(KursinhaltTest, HinweiseNehmenHoechstens255BytesAuf)
{
    auto box = Box(0, 2);
    box->show();
    QTextEdit* hinweise = box->TextAreaZusatzText();
    hinweise->setFocus();
    QApplication::clipboard()->setText(QString(100, QLatin1Char('a')) + QString(100, QChar(u'ü')));
    QTest::keyClick(hinweise, Qt::Key_V, Qt::ControlModifier);
    const QString behalten = QString(100, QLatin1Char('a')) + QString(77, QChar(u'ü'));
    EXPECT_EQ(hinweise->toPlainText(), behalten);
    EXPECT_EQ(rec->Signaltoene, 1);
    Tippen(hinweise, QStringLiteral("ö"));
    EXPECT_EQ(hinweise->toPlainText(), behalten);
    EXPECT_EQ(rec->Signaltoene, 2);
    EXPECT_EQ(hinweise->toolTip(),
              QStringLiteral("Das Feld nimmt höchstens 255 Bytes auf (Umlaute und ß zählen zwei)."));
    box->close();
    EXPECT_EQ(KursVon(0, 2)->ZusatzInfo, behalten);
}

TEST_F(KursinhaltTest, WeitereNotenNurAusDemNotensystem)
{
    auto box = Box(0, 2);
    Listenfeld* liste = box->ListboxZusatzNoten();
    auto* inhalt = static_cast<Listeninhalt*>(liste->Modell());
    // A click edits the grade of a kind, never the kind's name.
    box->show();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(0, 0).center());
    EXPECT_EQ(liste->viewport()->findChildren<QLineEdit*>().size(), 0);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ZellRechteck(0, 1).center());
    EXPECT_EQ(liste->viewport()->findChildren<QLineEdit*>().size(), 1);
    // An edit still open when the box closes is kept.
    {
        auto offen = Box(0, 3);
        offen->show();
        Listenfeld* l = offen->ListboxZusatzNoten();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->ZellRechteck(1, 1).center());
        auto* editor = l->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(QStringLiteral("2+"));
        QSignalSpy geschlossen(offen.get(), &Kursinhalt::Geschlossen);
        offen->close();
        EXPECT_EQ(KursVon(0, 3)->ZusatzNoten->ZeigeZusatzNote(1)->Note, QStringLiteral("2+"));
        EXPECT_EQ(geschlossen.count(), 1);
    }
    inhalt->SetzeZelle(0, 1, QStringLiteral("1-"));
    box->ZusatzNoteBearbeitet(0);
    EXPECT_EQ(KursVon(0, 2)->ZusatzNoten->ZeigeZusatzNote(0)->Note, QStringLiteral("1-"));
    EXPECT_TRUE(schueler->zGeaendertZusatz);
    inhalt->SetzeZelle(0, 1, QStringLiteral("9"));
    box->ZusatzNoteBearbeitet(0);
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_EQ(inhalt->Zelle(0, 1), QStringLiteral("1-"));
    EXPECT_EQ(KursVon(0, 2)->ZusatzNoten->ZeigeZusatzNote(0)->Note, QStringLiteral("1-"));
}

// Control-click a course, change the grade, click away: the grid and the
// statistics follow and "Sichern" is enabled.
TEST_F(KursinhaltTest, RundgangUeberDenKursinhalt)
{
    schueler->internID = 1;
    schueler->GeaendertReset();
    KUVRADaten::alleSchueler->Ersetzen(0, schueler);
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Zulassung);
    auto* tafel = static_cast<ZulassungSeite*>(f->Seite(SchuelerfensterSteuerung::Zulassung))->Tafel();
    const SchuelerPtr kopie = f->Steuerung().derSchueler;
    QTest::mouseClick(tafel->Liste()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      tafel->Liste()->ZellRechteck(1, 2).center());
    Kursinhalt* box = tafel->OffenerKursinhalt();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->LabelFach()->text(), QStringLiteral("H4 - Englisch"));
    EXPECT_EQ(box->pos(),
              tafel->Liste()->viewport()->mapToGlobal(tafel->Liste()->ZellRechteck(1, 2).topRight()) + QPoint(1, 0));
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    const QString vorher = tafel->Steuerung().Zelle(1, 2).Text;
    box->TextFieldNote()->setFocus();
    box->TextFieldNote()->setText(QStringLiteral("1+"));
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tafel->OffenerKursinhalt(), nullptr);
    EXPECT_EQ(kopie->Laufbahn->FachdatenZeigen(1)->KursZeigen(4)->Note, QStringLiteral("1+"));
    EXPECT_NE(tafel->Steuerung().Zelle(1, 2).Text, vorher);
    EXPECT_EQ(tafel->Steuerung().Zelle(1, 2).Text, QStringLiteral("15"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    // A Control-press on the subject column or the LK column opens nothing.
    QTest::mouseClick(tafel->Liste()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      tafel->Liste()->ZellRechteck(1, 5).center());
    EXPECT_EQ(tafel->OffenerKursinhalt(), nullptr);
}

// Control-click a course on the admission grid, type hours into the box's
// absences, Tab: the box reads the whole text as the cells do. Hours are
// taken; a text that is no hours ("12,5" too, never taken as 125) beeps, the
// course keeps its hours, and the field shows them again, keeps the focus
// and says why. A text still in the field when the box closes is read
// alike, what it refuses said over the grid; and the window's "Sichern"
// closes an open box first, storing nothing while its field refuses.
TEST_F(KursinhaltTest, LiestGetippteStundenGanzWennEinFeldVerlassenWird)
{
    schueler->internID = 1;
    KursVon(1, 4)->UnentFehl = 0;
    schueler->GeaendertReset();
    KUVRADaten::alleSchueler->Ersetzen(0, schueler);
    auto* f = Schuelerfenster::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Zulassung);
    auto* tafel = static_cast<ZulassungSeite*>(f->Seite(SchuelerfensterSteuerung::Zulassung))->Tafel();
    const SchuelerPtr kopie = f->Steuerung().derSchueler;
    // English in H4, as the box's title says.
    const auto kurs = [&] { return kopie->Laufbahn->FachdatenZeigen(1)->KursZeigen(4); };
    // The window system is done with the box before (its hiding takes the
    // activation away, which closes any box open then).
    const auto oeffnen = [&] {
        QCoreApplication::processEvents();
        QTest::mouseClick(tafel->Liste()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          tafel->Liste()->ZellRechteck(1, 2).center());
        return tafel->OffenerKursinhalt();
    };
    const auto tippen = StundenTippen;
    const auto tipp = SichtbarerTipp;

    for (const Stundentext& fall : kStundentexte) {
        SCOPED_TRACE(fall.text);
        QPointer<Kursinhalt> box = oeffnen();
        ASSERT_TRUE(box);
        ASSERT_EQ(box->LabelFach()->text(), QStringLiteral("H4 - Englisch"));
        const qint64 vorher = kurs()->Fehl;
        const int toene = rec->Signaltoene;
        QLineEdit* fehl = box->TextFieldFehl();
        tippen(fehl, fall.text);
        QTest::keyClick(fehl, Qt::Key_Tab);
        if (fall.stunden) {
            EXPECT_EQ(kurs()->Fehl, *fall.stunden);
            EXPECT_EQ(fehl->text(), QString::number(*fall.stunden));
            EXPECT_EQ(rec->Signaltoene, toene);
            EXPECT_TRUE(box->TextFieldUFehl()->hasFocus());
        } else {
            EXPECT_EQ(kurs()->Fehl, vorher);
            EXPECT_EQ(fehl->text(), QString::number(vorher));
            EXPECT_EQ(rec->Signaltoene, toene + 1);
            EXPECT_TRUE(fehl->hasFocus()) << "the refused field keeps the focus";
            EXPECT_EQ(fehl->toolTip(), Stundengrund(fall.text));
            ASSERT_TRUE(QTest::qWaitFor([&] { return tipp() == Stundengrund(fall.text); })) << "the reason is shown";
        }
        ASSERT_TRUE(box);
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(box);
    }
    const qint64 genommen = kurs()->Fehl;
    ASSERT_EQ(genommen, 2) << "the hours taken come first";
    EXPECT_TRUE(f->zToolSichern->isEnabled());

    // Escape closes the box: the field with the focus is read as it is left.
    const auto schliessen = [&](const char* text) {
        Kursinhalt* box = oeffnen();
        ASSERT_NE(box, nullptr);
        tippen(box->TextFieldFehl(), text);
        QToolTip::hideText();
        QTest::keyClick(box->TextFieldFehl(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(tafel->OffenerKursinhalt(), nullptr) << "the box closed";
    };
    int toene = rec->Signaltoene;
    ASSERT_NO_FATAL_FAILURE(schliessen("12,5"));
    EXPECT_EQ(kurs()->Fehl, genommen);
    EXPECT_EQ(rec->Signaltoene, toene + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tipp() == Stundengrund("12,5"); })) << "said over the grid";
    ASSERT_NO_FATAL_FAILURE(schliessen("9"));
    EXPECT_EQ(kurs()->Fehl, 9);

    // "Sichern" with the box still open and "12,5" in its field: nothing is
    // stored, and "Sichern" goes on being offered; a second "Sichern" stores
    // the 9 hours taken before.
    const auto gespeichert = [] {
        return KUVRADaten::alleSchueler->Zeigen(1)->Laufbahn->FachdatenZeigen(1)->KursZeigen(4);
    };
    const qint64 vorher = gespeichert()->Fehl;
    ASSERT_NE(vorher, 9);
    Kursinhalt* box = oeffnen();
    ASSERT_NE(box, nullptr);
    tippen(box->TextFieldFehl(), "12,5");
    toene = rec->Signaltoene;
    ASSERT_TRUE(f->zToolSichern->isEnabled());
    f->zToolSichern->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tafel->OffenerKursinhalt(), nullptr) << "the box closed";
    EXPECT_EQ(rec->Signaltoene, toene + 1);
    EXPECT_EQ(gespeichert()->Fehl, vorher) << "nothing stored";
    EXPECT_EQ(kurs()->Fehl, 9);
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    f->zToolSichern->trigger();
    EXPECT_EQ(gespeichert()->Fehl, 9);
    EXPECT_FALSE(f->zToolSichern->isEnabled());
}

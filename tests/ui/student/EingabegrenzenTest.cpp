// What a user types, pastes or drops into the report-card texts, the texts
// tab and the learning achievement's grade is kept or refused while it is
// entered (of a paste or a drop the text areas keep the beginning that
// fits): what the control shows is what the saved document gives back.
// Each page is worked through the student window as a user does, saved with
// "Sichern", the document written and opened again, and the reopened window
// compared with what the first one showed.

#include "RegeldateiFixtur.h"

#include "document/Datei.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "settings/ZeugnisEinstellungen.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Schueler.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SchuelerTextdaten.h"
#include "student/Zeugnisdaten.h"
#include "rules/Notensystem.h"
#include "ui/student/AbiturSeite.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/TexteSeite.h"
#include "ui/student/ZeugnisSeite.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <vector>

namespace
{
using S = SchuelerfensterSteuerung;
constexpr qint64 kGrenze = 32767;

QString Mal(const char* zeichen, qsizetype n)
{
    return QString::fromUtf8(zeichen).repeated(n);
}

qint64 Bytes(const QString& text)
{
    return text.toUtf8().size();
}

// A short form of a long text for failure messages.
std::string Kurz(const QString& text)
{
    return QStringLiteral("%1 bytes, ending »%2«").arg(Bytes(text)).arg(text.right(12)).toStdString();
}

// How a case puts its input in.
enum class Art { Tippen, Einfuegen, Abwerfen };

// Types the text key by key ('\b' the Backspace key), pastes it from the
// clipboard with Ctrl+V, or drops it on the editor's viewport, as the
// desktop delivers a drop.
void Eingeben(QWidget* feld, Art art, const QString& text)
{
    switch (art) {
    case Art::Tippen:
        for (const QChar c : text) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(feld, Qt::Key_Backspace);
            else
                QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        break;
    case Art::Einfuegen:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        break;
    case Art::Abwerfen: {
        auto* ziel = qobject_cast<QPlainTextEdit*>(feld);
        ASSERT_NE(ziel, nullptr);
        QMimeData daten;
        daten.setText(text);
        const QPoint mitte = ziel->viewport()->rect().center();
        QDragEnterEvent rein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(ziel->viewport(), &rein);
        ASSERT_TRUE(rein.isAccepted());
        QDropEvent ab(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(ziel->viewport(), &ab);
        break;
    }
    }
}
} // namespace

// The shipped rule file, one typical student "Arslan", the report-card
// default "Keine." for the remarks and ten text modules; the document is
// written into a folder of the test and opened from there again.
class Eingabegrenzen : public RegeldateiFixtur
{
protected:
    void SetUp() override
    {
        RegeldateiFixtur::SetUp();
        ASSERT_TRUE(zOrdner.isValid());
        KUVRADaten::EinstellungZeugnis->DefaultBemerkungen = QStringLiteral("Keine.");
        auto module = std::make_shared<Textdaten>();
        for (qint64 i = 1; i <= 10; ++i)
            module->Anfuegen(
                std::make_shared<TextBaustein>(i, QStringLiteral("Baustein %1").arg(i), QStringLiteral("Standard")));
        KUVRADaten::Basistexte = module;
        Eintragen(0, QStringLiteral("Arslan"));
    }

    // The stored record of the student.
    static Schueler& Gespeichert() { return *KUVRADaten::alleSchueler->Zeigen(Position()); }
    static qint64 Position()
    {
        for (qint64 p = 1; p <= KUVRADaten::alleSchueler->AnzahlSchueler(); ++p)
            if (KUVRADaten::alleSchueler->Zeigen(p)->Basis->Name == QLatin1String("Arslan"))
                return p;
        ADD_FAILURE() << "Arslan is not in the student list";
        return 1;
    }

    // The student's window on the tab, the active window.
    static Schuelerfenster* Fenster(qint64 seite)
    {
        Schuelerfenster* f = Schuelerfenster::Oeffnen(Position());
        if (!f)
            return nullptr;
        f->Panel()->setCurrentIndex(int(seite));
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return f;
    }

    // "Sichern" in the window, the window closed, the document written into
    // the test's folder and opened from there into a fresh document.
    void SichernUndWiederOeffnen(Schuelerfenster* f)
    {
        ASSERT_TRUE(f->zToolSichern->isEnabled());
        f->zToolSichern->trigger();
        ASSERT_FALSE(f->zToolSichern->isEnabled());
        AlleFensterZu();
        const QString pfad = zOrdner.filePath(QStringLiteral("Jahrgang.kvd"));
        ASSERT_TRUE(KUVRADaten::aktuelleDatei->SchreibeNach(pfad, false, QStringLiteral("Fehler")))
            << dialoge->Meldungen.join('\n').toStdString();
        KUVRADaten::aktuelleDatei->Geaendert = false;
        KUVRADaten::DateiOeffnen(pfad);
        ASSERT_TRUE(KUVRADaten::aktuelleDatei->Geoeffnet()) << dialoge->Meldungen.join('\n').toStdString();
    }

    QTemporaryDir zOrdner;
};

TEST_F(Eingabegrenzen, ZeugnistexteHaltenIhreGrenzeBeimTippenEinfuegenUndAbwerfen)
{
    // One area of one half-year per case, each with its own text of the
    // record or (none) the default in italics: "Keine." for the remarks, a
    // default as long as the limit for the classes.
    using Bereiche = std::array<QPlainTextEdit*, ZeugnisSeite::Halbjahre> ZeugnisSeite::*;
    struct Fall
    {
        const char* name;
        Bereiche bereich;
        QString (Zeugnisdaten::*liefern)(qint64) const;
        void (Zeugnisdaten::*speichern)(const QString&, qint64);
        qint64 halbjahr;
        QString eigen;
        // The caret before the input: -1 at the end, -2 everything selected.
        int stelle;
        Art art;
        QString eingabe;
        QString gezeigt;
        int toene;
        // The default still stands, in italics and unstored.
        bool kursiv = false;
        // Where the caret stands after the input; -1: at the end.
        int danach = -1;
    };
    const QString vorgabe = QStringLiteral("Keine.");
    const QString volleVorgabe = Mal("u", kGrenze);
    KUVRADaten::EinstellungZeugnis->DefaultUnterricht = volleVorgabe;
    const QString getippt = Mal("a", kGrenze - 2) + QStringLiteral("bc");
    const QString eingefuegt = Mal("ü", (kGrenze - 1) / 2) + QStringLiteral("e");
    const QString mitte = QStringLiteral("Schülervertretung und Chor");
    const std::vector<Fall> faelle = {
        // The refused inputs first: none of them marks the copy changed.
        {"a letter typed past the limit", &ZeugnisSeite::KNterrichtsveranstaltungen,
         &Zeugnisdaten::UnterrichtsveranstaltungLiefern, &Zeugnisdaten::UnterrichtsveranstaltungSpeichern, 2,
         Mal("a", kGrenze), -1, Art::Tippen, QStringLiteral("x"), Mal("a", kGrenze), 1},
        {"an umlaut typed where one byte is left", &ZeugnisSeite::KNAusserunterricht,
         &Zeugnisdaten::AusserunterrichtLiefern, &Zeugnisdaten::AusserunterrichtSpeichern, 3, Mal("a", kGrenze - 1), -1,
         Art::Tippen, QStringLiteral("ä"), Mal("a", kGrenze - 1), 1},
        {"pasted onto a default that fills the limit", &ZeugnisSeite::KNterrichtsveranstaltungen,
         &Zeugnisdaten::UnterrichtsveranstaltungLiefern, &Zeugnisdaten::UnterrichtsveranstaltungSpeichern, 3, QString(),
         -1, Art::Einfuegen, QStringLiteral("AG"), volleVorgabe, 1, true},
        {"typed up to the limit", &ZeugnisSeite::KNBemerkungen, &Zeugnisdaten::BemerkungenLiefern,
         &Zeugnisdaten::BemerkungenSpeichern, 1, Mal("a", kGrenze - 2), -1, Art::Tippen, QStringLiteral("bc"), getippt,
         0},
        // The edited default is the half-year's own text, as typing makes it.
        {"40 KB pasted onto the default", &ZeugnisSeite::KNBemerkungen, &Zeugnisdaten::BemerkungenLiefern,
         &Zeugnisdaten::BemerkungenSpeichern, 4, QString(), -1, Art::Einfuegen, Mal("x", 40000),
         vorgabe + Mal("x", kGrenze - vorgabe.size()), 1},
        {"pasted over a selection up to the limit", &ZeugnisSeite::KNterrichtsveranstaltungen,
         &Zeugnisdaten::UnterrichtsveranstaltungLiefern, &Zeugnisdaten::UnterrichtsveranstaltungSpeichern, 5,
         QStringLiteral("AG Chor"), -2, Art::Einfuegen, eingefuegt, eingefuegt, 0},
        {"pasted inside a text past the limit", &ZeugnisSeite::KNAusserunterricht,
         &Zeugnisdaten::AusserunterrichtLiefern, &Zeugnisdaten::AusserunterrichtSpeichern, 6, mitte, 17, Art::Einfuegen,
         Mal("x", kGrenze), mitte.left(17) + Mal("x", kGrenze - Bytes(mitte)) + mitte.mid(17), 1, false,
         int(17 + kGrenze - Bytes(mitte))},
        {"a text dropped past the limit", &ZeugnisSeite::KNBemerkungen, &Zeugnisdaten::BemerkungenLiefern,
         &Zeugnisdaten::BemerkungenSpeichern, 2, QStringLiteral("AG"), -1, Art::Abwerfen, Mal("ö", kGrenze),
         QStringLiteral("AG") + Mal("ö", (kGrenze - 2) / 2), 1},
        // As an import may leave it: the letter is refused, Backspace
        // shortens it, not trapped.
        {"a text too long from elsewhere shortened", &ZeugnisSeite::KNAusserunterricht,
         &Zeugnisdaten::AusserunterrichtLiefern, &Zeugnisdaten::AusserunterrichtSpeichern, 1,
         Mal("a", kGrenze + 1) + QStringLiteral("b"), -1, Art::Tippen, QStringLiteral("x\b\b"), Mal("a", kGrenze), 1},
    };
    for (const Fall& fall : faelle)
        (Gespeichert().Zeugnis.get()->*fall.speichern)(fall.eigen, fall.halbjahr);
    Gespeichert().GeaendertReset();

    Schuelerfenster* f = Fenster(S::Zeugnis);
    ASSERT_NE(f, nullptr);
    auto* seite = qobject_cast<ZeugnisSeite*>(f->Seite(S::Zeugnis));
    ASSERT_NE(seite, nullptr);
    std::vector<QString> gezeigt;
    bool sichern = false;
    ASSERT_FALSE(f->zToolSichern->isEnabled());
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        seite->HalbjahrPanel->setCurrentIndex(int(fall.halbjahr - 1));
        QPlainTextEdit* bereich = (seite->*fall.bereich).at(size_t(fall.halbjahr - 1));
        bereich->setFocus();
        if (fall.stelle == -2) {
            bereich->selectAll();
        } else {
            QTextCursor c = bereich->textCursor();
            c.setPosition(fall.stelle < 0 ? int(bereich->toPlainText().size()) : fall.stelle);
            bereich->setTextCursor(c);
        }
        const int toene = dialoge->Signaltoene;
        Eingeben(bereich, fall.art, fall.eingabe);
        const QString text = bereich->toPlainText();
        EXPECT_TRUE(text == fall.gezeigt) << Kurz(text) << " instead of " << Kurz(fall.gezeigt);
        EXPECT_LE(Bytes(text), kGrenze);
        EXPECT_EQ(dialoge->Signaltoene - toene, fall.toene);
        EXPECT_EQ(bereich->font().italic(), fall.kursiv);
        EXPECT_EQ(bereich->textCursor().position(), fall.danach < 0 ? int(text.size()) : fall.danach);
        // A refused input is no edit; an input that kept something is one.
        EXPECT_EQ(f->zToolSichern->isEnabled(), sichern || text != (fall.kursiv ? text : fall.eigen));
        sichern = f->zToolSichern->isEnabled();
        // The copy holds what the area shows; the default is never stored.
        const QString kopie = (f->Steuerung().derSchueler->Zeugnis.get()->*fall.liefern)(fall.halbjahr);
        EXPECT_TRUE(kopie == (bereich->font().italic() ? QString() : text)) << Kurz(kopie);
        gezeigt.push_back(text);
    }

    ASSERT_NO_FATAL_FAILURE(SichernUndWiederOeffnen(f));
    f = Fenster(S::Zeugnis);
    ASSERT_NE(f, nullptr);
    seite = qobject_cast<ZeugnisSeite*>(f->Seite(S::Zeugnis));
    for (size_t i = 0; i < faelle.size(); ++i) {
        const Fall& fall = faelle[i];
        SCOPED_TRACE(fall.name);
        const QString wieder = (seite->*fall.bereich).at(size_t(fall.halbjahr - 1))->toPlainText();
        EXPECT_TRUE(wieder == gezeigt[i]) << Kurz(wieder) << " came back for " << Kurz(gezeigt[i]);
    }
}

TEST_F(Eingabegrenzen, EigeneTexteHaltenIhreGrenzeBeimTippenEinfuegenUndAbwerfen)
{
    // One module row per case, each with an own text of the student.
    struct Fall
    {
        const char* name;
        QString eigen;
        bool alles; // the whole text selected, as the editor opens; else the caret at the end
        Art art;
        QString eingabe;
        QString gezeigt;
        int toene;
    };
    const QString klammern = Mal("a", kGrenze - 7) + QStringLiteral("1234567");
    const QString eingefuegt = Mal("ß", (kGrenze - 1) / 2) + QStringLiteral("x");
    const std::vector<Fall> faelle = {
        {"typed up to the limit", Mal("a", kGrenze - 1), false, Art::Tippen, QStringLiteral("b"),
         Mal("a", kGrenze - 1) + QStringLiteral("b"), 0},
        {"a letter typed past the limit", Mal("a", kGrenze), false, Art::Tippen, QStringLiteral("b"), Mal("a", kGrenze),
         1},
        {"40 KB pasted with Ctrl+V", QStringLiteral("Praktikum bei"), false, Art::Einfuegen, Mal("x", 40000),
         QStringLiteral("Praktikum bei") + Mal("x", kGrenze - 13), 1},
        {"pasted where nothing fits", Mal("a", kGrenze), false, Art::Einfuegen, QStringLiteral("xyz"),
         Mal("a", kGrenze), 1},
        {"pasted over the whole text up to the limit", QStringLiteral("alt"), true, Art::Einfuegen, eingefuegt,
         eingefuegt, 0},
        {"angle brackets do not count", Mal("a", kGrenze - 7), false, Art::Einfuegen, QStringLiteral("<1234567>"),
         klammern, 0},
        {"a text dropped past the limit", Mal("a", kGrenze - 7), false, Art::Abwerfen, QStringLiteral("12345678"),
         klammern, 1},
        {"angle brackets of a drop do not count", Mal("a", kGrenze - 7), false, Art::Abwerfen,
         QStringLiteral("<1234567>"), klammern, 0},
        // As an import may leave it: a letter is refused, the text shortened
        // key by key, not trapped.
        {"a text too long from elsewhere shortened", Mal("a", kGrenze + 1) + QStringLiteral("b"), false, Art::Tippen,
         QStringLiteral("x\b\b"), Mal("a", kGrenze), 1},
    };
    for (size_t r = 0; r < faelle.size(); ++r) {
        SchuelerTextBaustein& eintrag = *Gespeichert().TextBausteine->ZeigeBaustein(qint64(r));
        eintrag.Vorhanden = true;
        eintrag.derText = faelle[r].eigen;
    }
    Gespeichert().GeaendertReset();

    Schuelerfenster* f = Fenster(S::Texte);
    ASSERT_NE(f, nullptr);
    auto* seite = qobject_cast<TexteSeite*>(f->Seite(S::Texte));
    ASSERT_NE(seite, nullptr);
    QTreeWidget* liste = seite->ListBoxBausteine;
    TextEingabeFeld* editor = seite->TextEingabe;
    std::vector<QString> gezeigt;
    for (size_t r = 0; r < faelle.size(); ++r) {
        const Fall& fall = faelle[r];
        SCOPED_TRACE(fall.name);
        // A press on the text opens the editor over its row.
        const QRect zelle = liste->visualRect(liste->model()->index(int(r), 2));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zelle.center());
        ASSERT_TRUE(editor->isVisible());
        ASSERT_EQ(seite->AktuelleBausteinNr(), qint64(r));
        if (!fall.alles)
            editor->moveCursor(QTextCursor::End);
        QSignalSpy offen(seite, &TexteSeite::TextGeaendert);
        const int toene = dialoge->Signaltoene;
        Eingeben(editor, fall.art, fall.eingabe);
        const QString text = editor->toPlainText();
        EXPECT_TRUE(text == fall.gezeigt) << Kurz(text) << " instead of " << Kurz(fall.gezeigt);
        EXPECT_EQ(dialoge->Signaltoene - toene, fall.toene);
        EXPECT_EQ(editor->textCursor().position(), int(text.size()));
        // A refused input is no edit: nothing waits to be stored; an input
        // of which the editor kept something is one.
        EXPECT_EQ(offen.size(), text == fall.eigen ? 0 : 1);
        // Tab ends the edit: the copy and the row hold what the editor showed.
        QTest::keyClick(editor, Qt::Key_Tab);
        ASSERT_FALSE(editor->isVisible());
        const QString kopie = f->Steuerung().derSchueler->TextBausteine->ZeigeBaustein(qint64(r))->derText;
        EXPECT_TRUE(kopie == text) << Kurz(kopie) << " for " << Kurz(text);
        EXPECT_TRUE(liste->topLevelItem(int(r))->text(2) == text);
        gezeigt.push_back(text);
    }

    ASSERT_NO_FATAL_FAILURE(SichernUndWiederOeffnen(f));
    f = Fenster(S::Texte);
    ASSERT_NE(f, nullptr);
    seite = qobject_cast<TexteSeite*>(f->Seite(S::Texte));
    for (size_t r = 0; r < faelle.size(); ++r) {
        SCOPED_TRACE(faelle[r].name);
        const QString wieder = seite->ListBoxBausteine->topLevelItem(int(r))->text(2);
        EXPECT_TRUE(wieder == gezeigt[r]) << Kurz(wieder) << " came back for " << Kurz(gezeigt[r]);
    }
}

TEST_F(Eingabegrenzen, DieNoteDerLernleistungIstEineNoteDesAbiturs)
{
    const std::shared_ptr<Notensystem> system = AbiturFach::AbiturNotensystem();
    const QString gut = system->WertToKuerzel(11);
    const QString sehrGut = system->WertToKuerzel(14);
    ASSERT_FALSE(gut.isEmpty());
    ASSERT_FALSE(sehrGut.isEmpty());
    Schuelerfenster* f = Fenster(S::Abitur);
    ASSERT_NE(f, nullptr);
    auto* seite = qobject_cast<AbiturSeite*>(f->Seite(S::Abitur));
    ASSERT_NE(seite, nullptr);
    QTest::mouseClick(seite->LLCheck, Qt::LeftButton);
    ASSERT_TRUE(f->Steuerung().derSchueler->Abitur->mitLernleistung);
    QLineEdit* feld = seite->LLNote;
    ASSERT_TRUE(feld->isEnabled());

    // One input after the other into the field, whose text is replaced
    // (everything selected) or added to (the caret at the end).
    struct Schritt
    {
        const char* name;
        bool alles;
        Art art;
        QString eingabe;
        QString gezeigt;
        int toene;
        // The start of the reason the field gives; none: no reason.
        QString grund;
    };
    const QString keine = QStringLiteral("“ ist keine Note des Abiturs (");
    const QString lang = Mal("ä", 150);
    const std::vector<Schritt> schritte = {
        {"a grade typed", true, Art::Tippen, gut, gut, 0, QString()},
        {"a letter typed after it", false, Art::Tippen, QStringLiteral("x"), gut, 1,
         QStringLiteral("„") + gut + QStringLiteral("x") + keine},
        {"300 bytes pasted over it", true, Art::Einfuegen, lang, gut, 1, QStringLiteral("„") + lang + keine},
        {"a word pasted over it", true, Art::Einfuegen, QStringLiteral("gut"), gut, 1, QStringLiteral("„gut") + keine},
        {"another grade pasted over it", true, Art::Einfuegen, sehrGut, sehrGut, 0, QString()},
    };
    for (const Schritt& schritt : schritte) {
        SCOPED_TRACE(schritt.name);
        feld->setFocus();
        if (schritt.alles)
            feld->selectAll();
        else
            feld->end(false);
        const int toene = dialoge->Signaltoene;
        Eingeben(feld, schritt.art, schritt.eingabe);
        EXPECT_EQ(feld->text(), schritt.gezeigt);
        EXPECT_EQ(f->Steuerung().derSchueler->Abitur->NoteLernleistung, schritt.gezeigt);
        EXPECT_EQ(dialoge->Signaltoene - toene, schritt.toene);
        if (schritt.grund.isEmpty())
            EXPECT_TRUE(feld->toolTip().isEmpty()) << feld->toolTip().toStdString();
        else
            EXPECT_TRUE(feld->toolTip().startsWith(schritt.grund)) << feld->toolTip().left(60).toStdString();
    }
    const QString punkte = seite->LLPunkte->text();
    EXPECT_EQ(punkte, system->KuerzelToPunkte(sehrGut));

    ASSERT_NO_FATAL_FAILURE(SichernUndWiederOeffnen(f));
    f = Fenster(S::Abitur);
    ASSERT_NE(f, nullptr);
    seite = qobject_cast<AbiturSeite*>(f->Seite(S::Abitur));
    EXPECT_TRUE(seite->LLCheck->isChecked());
    EXPECT_EQ(seite->LLNote->text(), sehrGut);
    EXPECT_EQ(seite->LLPunkte->text(), punkte);
}

// KUVRA_TEXTBEREICH_ANSICHT=folder build/tests/test_ui_student
// --gtest_filter=*Eingabegrenzen.Ansicht, under a real X server, keeps
// pictures of the report-card tab (a default in italics, an own text, a
// paste refused at the limit with its reason) and of the texts tab's editor
// after a drop at the limit, for a look by hand.
TEST_F(Eingabegrenzen, Ansicht)
{
    const QString ordner = qEnvironmentVariable("KUVRA_TEXTBEREICH_ANSICHT");
    if (ordner.isEmpty())
        GTEST_SKIP() << "only by hand";
    const QString satz = QStringLiteral("Sie hat in der Schülervertretung mitgearbeitet. ");
    QString voll = satz.repeated(kGrenze / Bytes(satz));
    voll += Mal("a", kGrenze - Bytes(voll));
    Gespeichert().Zeugnis->UnterrichtsveranstaltungSpeichern(QStringLiteral("AG Chor, AG Theater"), 1);
    Gespeichert().Zeugnis->AusserunterrichtSpeichern(voll, 1);
    SchuelerTextBaustein& eintrag = *Gespeichert().TextBausteine->ZeigeBaustein(1);
    eintrag.Vorhanden = true;
    eintrag.derText = Mal("a", kGrenze - 30) + QStringLiteral(" Ende");
    Gespeichert().GeaendertReset();

    Schuelerfenster* f = Fenster(S::Zeugnis);
    ASSERT_NE(f, nullptr);
    auto* zeugnis = qobject_cast<ZeugnisSeite*>(f->Seite(S::Zeugnis));
    zeugnis->HalbjahrPanel->setCurrentIndex(0);
    QPlainTextEdit* bereich = zeugnis->KNAusserunterricht.at(0);
    bereich->setFocus();
    bereich->moveCursor(QTextCursor::End);
    Eingeben(bereich, Art::Einfuegen, QStringLiteral(" Sie leitete die AG Robotik."));
    QTest::qWait(800);
    QGuiApplication::primaryScreen()->grabWindow(0).save(ordner + QStringLiteral("/zeugnis.png"));

    f->Panel()->setCurrentIndex(int(S::Texte));
    auto* texte = qobject_cast<TexteSeite*>(f->Seite(S::Texte));
    QTreeWidget* liste = texte->ListBoxBausteine;
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(1, 2)).center());
    texte->TextEingabe->moveCursor(QTextCursor::End);
    Eingeben(texte->TextEingabe, Art::Abwerfen, QStringLiteral("<Praktikum> bei der Stadtbibliothek"));
    QTest::qWait(800);
    QGuiApplication::primaryScreen()->grabWindow(0).save(ordner + QStringLiteral("/texte.png"));
}

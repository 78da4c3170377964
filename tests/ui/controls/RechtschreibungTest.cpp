#include "core/Dialoge.h"
#include "support/DialogRecorder.h"
#include "support/Rechtschreibwellen.h"
#include "ui/controls/RechtschreibHervorhebung.h"
#include "ui/controls/Rechtschreibpruefung.h"
#include "ui/controls/Rechtschreibung.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace
{
const QStringList Systemordner = {QStringLiteral("/usr/share/hunspell")};

// The words of a text the checker marks as wrong.
QStringList FalscheWoerter(const QString& text, Rechtschreibung& pruefer)
{
    QStringList woerter;
    for (const auto& stelle : RechtschreibHervorhebung::Fehler(text, pruefer))
        woerter << text.mid(stelle.Anfang, stelle.Laenge);
    return woerter;
}

bool HatRot(const QImage& bild)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor farbe = bild.pixelColor(x, y);
            if (farbe.red() > 200 && farbe.red() - farbe.green() > 60 && farbe.red() - farbe.blue() > 60)
                return true;
        }
    return false;
}

class RechtschreibungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!WoerterbuchInstalliert())
            GTEST_SKIP() << "kein deutsches Wörterbuch installiert (hunspell-de-de)";
        ASSERT_TRUE(zOrdner.isValid());
        Dialoge::Setzen(zRecorder);
        Neu(QStringLiteral("de_DE"));
    }
    void TearDown() override
    {
        Rechtschreibung::Setzen(nullptr);
        Dialoge::Setzen(nullptr);
    }

    Rechtschreibung& Neu(const QString& name, const QStringList& ordner = Systemordner)
    {
        Rechtschreibung::Setzen(std::make_unique<Rechtschreibung>(ordner, name, Wortliste()));
        return Rechtschreibung::Programm();
    }
    QString Wortliste() const { return zOrdner.filePath(QStringLiteral("Daten/Eigene Wörter.txt")); }

    QTemporaryDir zOrdner;
    std::shared_ptr<DialogRecorder> zRecorder = std::make_shared<DialogRecorder>();
};
} // namespace

TEST_F(RechtschreibungTest, WoerterDerTabelle)
{
    struct Fall
    {
        const char* Wort;
        bool Richtig;
    };
    const Fall faelle[] = {
        {"Prüfung", true},    {"Maß", true},           {"Grüße", true},           {"Schule", true},
        {"Der", true},        {"Schulleitung", true},  {"Abiturprüfung", true},   {"Zeugniskonferenz", true},
        {"Prüfnug", false},   {"Schuhle", false},      {"Grüsse", false},         {"teilnahme", false},
        // Not judged: abbreviations (capitals after the first letter), words
        // with digits, single letters.
        {"GeR", true},        {"SoWi", true},          {"LK", true},            {"Q1", true},              {"5a", true},
        {"x", true},
    };
    Rechtschreibung& pruefer = Rechtschreibung::Programm();
    ASSERT_TRUE(pruefer.Aktiv());
    for (const Fall& fall : faelle)
        EXPECT_EQ(pruefer.IstRichtig(QString::fromUtf8(fall.Wort)), fall.Richtig) << fall.Wort;
}

TEST_F(RechtschreibungTest, PlatzhalterBindestricheUndApostropheImText)
{
    Rechtschreibung& pruefer = Rechtschreibung::Programm();
    EXPECT_EQ(FalscheWoerter(QStringLiteral("<Nmae> hat im LK-Fach in Q1 das GeR-Niveau B2 erreicht."), pruefer),
              QStringList());
    EXPECT_EQ(FalscheWoerter(QStringLiteral("Der Shcüler hält sein Refearat; Anna-Marias Beitrag war gut."), pruefer),
              (QStringList {QStringLiteral("Shcüler"), QStringLiteral("Refearat")}));
    // A lone "<" is no placeholder: the word after it is checked.
    EXPECT_EQ(FalscheWoerter(QStringLiteral("3 < 4 Shcüler"), pruefer), QStringList {QStringLiteral("Shcüler")});
    const QStringList vorschlaege = pruefer.Vorschlaege(QStringLiteral("Refearat"));
    EXPECT_LE(vorschlaege.size(), 5);
    EXPECT_TRUE(vorschlaege.contains(QStringLiteral("Referat"))) << vorschlaege.join(QLatin1Char(',')).toStdString();
}

TEST_F(RechtschreibungTest, EinAnderesWoerterbuchDerEinstellung)
{
    if (!WoerterbuchInstalliert("de_CH"))
        GTEST_SKIP() << "kein Schweizer Wörterbuch installiert";
    Rechtschreibung& schweiz = Neu(QStringLiteral("de_CH"));
    EXPECT_TRUE(schweiz.IstRichtig(QStringLiteral("Grüsse")));
    EXPECT_TRUE(schweiz.Woerterbuchdatei().endsWith(QStringLiteral("de_CH.aff")));
}

TEST_F(RechtschreibungTest, WoerterbuchInIsoLatin1)
{
    // A dictionary in the older encoding: the words reach Hunspell in it
    // and its suggestions come back as text.
    QTemporaryDir ordner;
    QFile aff(ordner.filePath(QStringLiteral("de_XX.aff")));
    ASSERT_TRUE(aff.open(QIODevice::WriteOnly));
    aff.write("SET ISO8859-1\nTRY üßaeiounrfgP\n");
    aff.close();
    QFile dic(ordner.filePath(QStringLiteral("de_XX.dic")));
    ASSERT_TRUE(dic.open(QIODevice::WriteOnly));
    dic.write(QStringLiteral("3\nPrüfung\nMaß\nGrüße\n").toLatin1());
    dic.close();

    Rechtschreibung& pruefer = Neu(QStringLiteral("de_XX"), {ordner.path()});
    ASSERT_TRUE(pruefer.Aktiv());
    EXPECT_TRUE(pruefer.IstRichtig(QStringLiteral("Prüfung")));
    EXPECT_TRUE(pruefer.IstRichtig(QStringLiteral("Maß")));
    EXPECT_TRUE(pruefer.IstRichtig(QStringLiteral("Grüße")));
    EXPECT_FALSE(pruefer.IstRichtig(QStringLiteral("Prufung")));
    // A character the encoding lacks cannot be in the dictionary.
    EXPECT_FALSE(pruefer.IstRichtig(QStringLiteral("Prüfung€")));
    EXPECT_EQ(pruefer.Vorschlaege(QStringLiteral("Prufung")), QStringList {QStringLiteral("Prüfung")});
}

TEST_F(RechtschreibungTest, EigeneWoerterBleibenIgnorierteNurImLauf)
{
    Rechtschreibung& pruefer = Rechtschreibung::Programm();
    ASSERT_FALSE(pruefer.IstRichtig(QStringLiteral("Kuvraheft")));
    ASSERT_FALSE(pruefer.IstRichtig(QStringLiteral("Kuvramappe")));
    QString ursache;
    ASSERT_TRUE(pruefer.Hinzufuegen(QStringLiteral("Kuvraheft"), ursache)) << ursache.toStdString();
    pruefer.Ignorieren(QStringLiteral("Kuvramappe"));
    EXPECT_TRUE(pruefer.IstRichtig(QStringLiteral("Kuvraheft")));
    EXPECT_TRUE(pruefer.IstRichtig(QStringLiteral("Kuvramappe")));

    QFile liste(Wortliste());
    ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(liste.readAll()), QStringLiteral("Kuvraheft\n"));

    // The next start reads the list; what was ignored is checked again.
    Rechtschreibung& danach = Neu(QStringLiteral("de_DE"));
    EXPECT_TRUE(danach.IstRichtig(QStringLiteral("Kuvraheft")));
    EXPECT_FALSE(danach.IstRichtig(QStringLiteral("Kuvramappe")));
}

TEST_F(RechtschreibungTest, OhneWoerterbuchIstAllesRichtigUndNichtsUnterstrichen)
{
    for (const QString& name : {QStringLiteral("xx_XX"), QStringLiteral("../hunspell/de_DE"), QString()}) {
        Rechtschreibung& pruefer = Neu(name);
        EXPECT_FALSE(pruefer.Aktiv()) << name.toStdString();
        EXPECT_TRUE(pruefer.IstRichtig(QStringLiteral("Shcüler")));
        EXPECT_TRUE(pruefer.Vorschlaege(QStringLiteral("Shcüler")).isEmpty());
    }
    QPlainTextEdit feld;
    Rechtschreibpruefung::Einrichten(&feld);
    QTest::keyClicks(&feld, QStringLiteral("Der Shculer"));
    EXPECT_EQ(feld.toPlainText(), QStringLiteral("Der Shculer"));
    EXPECT_EQ(Rechtschreibwellen(feld.document()->firstBlock()), QStringList());
    // The context menu is the field's own, headed by a disabled line that
    // says why nothing is checked; the field's tooltip says the same, and a
    // tooltip of the field's own stays.
    const QString hinweis = Rechtschreibpruefung::OhneWoerterbuchHinweis();
    EXPECT_TRUE(hinweis.startsWith(QStringLiteral("Keine Rechtschreibprüfung: Das Wörterbuch »de_DE« wurde nicht gefunden")))
        << hinweis.toStdString();
    std::unique_ptr<QMenu> menue(Rechtschreibpruefung::Von(&feld)->Kontextmenue(QPoint(5, 5)));
    ASSERT_GE(menue->actions().size(), 3);
    EXPECT_EQ(menue->actions().constFirst()->text(), hinweis);
    EXPECT_FALSE(menue->actions().constFirst()->isEnabled());
    for (QAction* aktion : menue->actions())
        EXPECT_NE(aktion->text(), QStringLiteral("Ignorieren"));
    EXPECT_EQ(feld.toolTip(), hinweis);
    QLineEdit eigenerTipp;
    eigenerTipp.setToolTip(QStringLiteral("Bemerkung"));
    Rechtschreibpruefung::Einrichten(&eigenerTipp);
    EXPECT_EQ(eigenerTipp.toolTip(), QStringLiteral("Bemerkung"));

    // With a dictionary the hint is gone.
    Neu(QStringLiteral("de_DE"));
    EXPECT_TRUE(Rechtschreibpruefung::OhneWoerterbuchHinweis().isEmpty());
}

TEST_F(RechtschreibungTest, TextbereichUnterstreichtUndBietetVorschlaegeImKontextmenue)
{
    QTextEdit feld;
    feld.resize(400, 120);
    Rechtschreibpruefung::Einrichten(&feld);
    feld.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feld));
    feld.setFocus();
    QTest::keyClicks(&feld, QStringLiteral("Sein Refearat war gut."));
    EXPECT_EQ(Rechtschreibwellen(feld.document()->firstBlock()), QStringList {QStringLiteral("Refearat")});

    // A right-click on the word, as the desktop sends it.
    QTextCursor cursor(feld.document());
    cursor.setPosition(7);
    const QPoint stelle = feld.cursorRect(cursor).center();
    QContextMenuEvent klick(QContextMenuEvent::Mouse, stelle, feld.viewport()->mapToGlobal(stelle));
    QApplication::sendEvent(feld.viewport(), &klick);
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menue, nullptr);
    QStringList texte;
    for (QAction* aktion : menue->actions())
        texte << aktion->text();
    ASSERT_FALSE(texte.isEmpty());
    EXPECT_EQ(texte.first(), QStringLiteral("Referat")) << texte.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Ignorieren")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Zum Wörterbuch hinzufügen")));
    // The field's own entries stay below.
    EXPECT_GT(texte.size(), 8);
    menue->actions().first()->trigger();
    menue->close();
    EXPECT_EQ(feld.toPlainText(), QStringLiteral("Sein Referat war gut."));
    EXPECT_EQ(Rechtschreibwellen(feld.document()->firstBlock()), QStringList());
    // The replacement is one step of the field's undo.
    feld.undo();
    EXPECT_EQ(feld.toPlainText(), QStringLiteral("Sein Refearat war gut."));

    // "Ignorieren" takes the wave from every area at once.
    QPlainTextEdit zweites;
    Rechtschreibpruefung::Einrichten(&zweites);
    zweites.setPlainText(QStringLiteral("Refearat"));
    ASSERT_EQ(Rechtschreibwellen(zweites.document()->firstBlock()), QStringList {QStringLiteral("Refearat")});
    std::unique_ptr<QMenu> zweitesMenue(Rechtschreibpruefung::Von(&feld)->Kontextmenue(stelle));
    for (QAction* aktion : zweitesMenue->actions())
        if (aktion->text() == QStringLiteral("Ignorieren"))
            aktion->trigger();
    EXPECT_EQ(Rechtschreibwellen(feld.document()->firstBlock()), QStringList());
    EXPECT_EQ(Rechtschreibwellen(zweites.document()->firstBlock()), QStringList());
}

TEST_F(RechtschreibungTest, WoerterbuchNichtSchreibbarWirdGemeldet)
{
    // The word list's folder is a file: the list cannot be written.
    QFile sperre(zOrdner.filePath(QStringLiteral("Daten")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    QPlainTextEdit feld;
    Rechtschreibpruefung::Einrichten(&feld);
    feld.setPlainText(QStringLiteral("Refearat"));
    feld.resize(300, 80);
    std::unique_ptr<QMenu> menue(Rechtschreibpruefung::Von(&feld)->Kontextmenue(QPoint(4, 4)));
    for (QAction* aktion : menue->actions())
        if (aktion->text() == QStringLiteral("Zum Wörterbuch hinzufügen"))
            aktion->trigger();
    ASSERT_EQ(zRecorder->Meldungen.size(), 1);
    EXPECT_TRUE(zRecorder->Meldungen.first().startsWith(QStringLiteral("Das Wort »Refearat« konnte nicht")));
    // In this run the word is taken all the same.
    EXPECT_EQ(Rechtschreibwellen(feld.document()->firstBlock()), QStringList());
}

// A word list that was not read (too large to be a list typed by hand, or
// not a file at all) is never replaced by the words of this run: a word added
// goes to the end of what is there, and the user is told once why the list's
// words are not taken.
TEST_F(RechtschreibungTest, NichtGeleseneWortlisteWirdNichtUeberschrieben)
{
    QByteArray gross;
    for (int i = 0; gross.size() <= 4 * 1024 * 1024; ++i)
        gross += "Kuvrawort" + QByteArray::number(i) + '\n';
    gross += "Kuvraletzt"; // without a line break at the end
    const struct
    {
        const char* Fall;
        bool Ordner;
        const char* Grund;
    } faelle[] = {
        {"zu groß", false, "Sie ist größer als 4 MB."},
        {"Ordner", true, "An ihrer Stelle liegt ein Ordner."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        QDir(Wortliste()).removeRecursively();
        QFile::remove(Wortliste());
        ASSERT_TRUE(QDir().mkpath(fall.Ordner ? Wortliste() : QFileInfo(Wortliste()).absolutePath()));
        if (!fall.Ordner) {
            QFile liste(Wortliste());
            ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
            ASSERT_EQ(liste.write(gross), gross.size());
        }
        Neu(QStringLiteral("de_DE"));
        zRecorder->Meldungen.clear();
        QPlainTextEdit feld;
        Rechtschreibpruefung::Einrichten(&feld);
        feld.resize(300, 80);
        for (const QString& text : {QStringLiteral("Refearat"), QStringLiteral("Klausr")}) {
            feld.setPlainText(text);
            std::unique_ptr<QMenu> menue(Rechtschreibpruefung::Von(&feld)->Kontextmenue(QPoint(4, 4)));
            for (QAction* aktion : menue->actions())
                if (aktion->text() == QStringLiteral("Zum Wörterbuch hinzufügen"))
                    aktion->trigger();
            // In this run the word is taken all the same.
            EXPECT_EQ(Rechtschreibwellen(feld.document()->firstBlock()), QStringList());
        }
        ASSERT_GE(zRecorder->Meldungen.size(), 1) << "nichts gemeldet";
        const QString erste = zRecorder->Meldungen.first();
        EXPECT_TRUE(erste.contains(QStringLiteral("„%1“ wurde nicht gelesen. %2").arg(Wortliste(), fall.Grund)))
            << erste.toStdString();
        if (fall.Ordner) {
            // Nothing can be added to a folder: each word is reported.
            EXPECT_EQ(zRecorder->Meldungen.size(), 2);
            EXPECT_TRUE(erste.startsWith(QStringLiteral("Das Wort »Refearat« konnte nicht"))) << erste.toStdString();
            EXPECT_TRUE(QFileInfo(Wortliste()).isDir());
        } else {
            EXPECT_EQ(zRecorder->Meldungen.size(), 1) << zRecorder->Meldungen.join(u'\n').toStdString();
            QFile liste(Wortliste());
            ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
            EXPECT_EQ(liste.readAll(), gross + "\nRefearat\nKlausr\n");
        }
    }
}

// The word list is the user's text file: a word added through the context
// menu goes to its end, and every byte it had stays (blank lines, repeated
// words, a missing last line break, an encoding other than UTF-8). A list
// that is not UTF-8 is not taken (its umlauts would turn into replacement
// characters), and the user is told so once.
TEST_F(RechtschreibungTest, WortlisteBehaeltBeimHinzufuegenJedesByte)
{
    const struct
    {
        const char* Fall;
        QByteArray Liste;
        bool Gelesen;
    } faelle[] = {
        {"UTF-8", QStringLiteral("Müller\n\nStraße\nMüller\n  \nKuvrawort").toUtf8(), true},
        {"Latin-1", QStringLiteral("Müller\n\nStraße\nMüller\n  \nKuvrawort\n").toLatin1(), false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Wortliste()).absolutePath()));
        {
            QFile liste(Wortliste());
            ASSERT_TRUE(liste.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(liste.write(fall.Liste), fall.Liste.size());
        }
        Rechtschreibung& pruefer = Neu(QStringLiteral("de_DE"));
        EXPECT_EQ(pruefer.IstRichtig(QStringLiteral("Kuvrawort")), fall.Gelesen);
        zRecorder->Meldungen.clear();
        QPlainTextEdit feld;
        Rechtschreibpruefung::Einrichten(&feld);
        feld.resize(300, 80);
        for (const QString& text : {QStringLiteral("Refearat"), QStringLiteral("Klausr")}) {
            feld.setPlainText(text);
            std::unique_ptr<QMenu> menue(Rechtschreibpruefung::Von(&feld)->Kontextmenue(QPoint(4, 4)));
            for (QAction* aktion : menue->actions())
                if (aktion->text() == QStringLiteral("Zum Wörterbuch hinzufügen"))
                    aktion->trigger();
            EXPECT_EQ(Rechtschreibwellen(feld.document()->firstBlock()), QStringList());
        }
        QFile liste(Wortliste());
        ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
        const QByteArray ende = fall.Liste.endsWith('\n') ? QByteArray() : QByteArray("\n");
        EXPECT_EQ(liste.readAll(), fall.Liste + ende + "Refearat\nKlausr\n");
        if (fall.Gelesen) {
            EXPECT_TRUE(zRecorder->Meldungen.isEmpty()) << zRecorder->Meldungen.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(zRecorder->Meldungen.size(), 1) << zRecorder->Meldungen.join(u'\n').toStdString();
            EXPECT_TRUE(zRecorder->Meldungen.first().contains(
                QStringLiteral("„%1“ wurde nicht gelesen. Sie ist nicht in UTF-8 gespeichert.").arg(Wortliste())))
                << zRecorder->Meldungen.first().toStdString();
        }
    }
}

// A list whose last bytes are a cut UTF-8 sequence (a Latin-1 umlaut at the
// very end, a character cut off) is not in UTF-8, as a list with any other
// invalid byte: none of its words is taken, now or after a word was added
// behind it, and the user is told so. A valid list ending in a whole
// character is read before and after.
TEST_F(RechtschreibungTest, EinAbgeschnittenesZeichenAmEndeIstNichtUTF8)
{
    const struct
    {
        const char* Fall;
        QByteArray Liste;
        QStringList Woerter; // empty: not read
    } faelle[] = {
        {"ein Byte", QByteArray("\xca"), {}},
        {"ein Wort und ein halbes Zeichen", QByteArray("Kuv\xc3"), {}},
        {"Latin-1 ohne letzten Zeilenumbruch", QStringLiteral("Schule\nGruß").toLatin1(), {}},
        {"zwei von drei Bytes nach dem Zeilenumbruch", QByteArray("Kuvrawort\n\xe2\x82"), {}},
        {"UTF-8 ohne letzten Zeilenumbruch",
         QStringLiteral("Schule\nGruß").toUtf8(),
         {QStringLiteral("Schule"), QStringLiteral("Gruß")}},
        {"UTF-8 mit drei Bytes am Ende",
         QStringLiteral("Kuvrawort\nKuvra€").toUtf8(),
         {QStringLiteral("Kuvrawort"), QStringLiteral("Kuvra€")}},
    };
    const QString meldung =
        QStringLiteral("„%1“ wurde nicht gelesen. Sie ist nicht in UTF-8 gespeichert.").arg(Wortliste());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Wortliste()).absolutePath()));
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        {
            QFile liste(Wortliste());
            ASSERT_TRUE(liste.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(liste.write(fall.Liste), fall.Liste.size());
        }
        const bool gelesen = !fall.Woerter.isEmpty();
        Rechtschreibung& pruefer = Neu(QStringLiteral("de_DE"));
        EXPECT_EQ(pruefer.EigeneWoerter(), fall.Woerter);
        // What a cut last character left of the last word is no word.
        EXPECT_FALSE(pruefer.IstRichtig(QStringLiteral("Gru")));
        EXPECT_FALSE(pruefer.IstRichtig(QStringLiteral("Kuv")));
        EXPECT_EQ(pruefer.IstRichtig(QStringLiteral("Kuvrawort")), fall.Woerter.contains(QStringLiteral("Kuvrawort")));
        QString ursache;
        ASSERT_TRUE(pruefer.Hinzufuegen(QStringLiteral("Kuvraheft"), ursache)) << ursache.toStdString();
        const QString hinweis = pruefer.HinweisNehmen();
        if (gelesen)
            EXPECT_TRUE(hinweis.isEmpty()) << hinweis.toStdString();
        else
            EXPECT_TRUE(hinweis.contains(meldung)) << hinweis.toStdString();

        // The next start reads the list as this one did.
        const QStringList danach = gelesen ? fall.Woerter + QStringList {QStringLiteral("Kuvraheft")} : QStringList();
        Rechtschreibung& wieder = Neu(QStringLiteral("de_DE"));
        EXPECT_EQ(wieder.EigeneWoerter(), danach);
        EXPECT_EQ(wieder.HinweisNehmen().isEmpty(), gelesen);
    }
}

TEST_F(RechtschreibungTest, EinzeiligesFeldWirdBeimVerlassenMarkiert)
{
    QWidget fenster;
    auto* feld = new QLineEdit(&fenster);
    auto* danach = new QLineEdit(&fenster);
    feld->setGeometry(0, 0, 300, 25);
    danach->setGeometry(0, 30, 300, 25);
    Rechtschreibpruefung::Einrichten(feld);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    feld->setFocus();
    QTest::keyClicks(feld, QStringLiteral("Klausurblok Mathematik"));
    EXPECT_FALSE(HatRot(feld->grab().toImage())) << "markiert, solange getippt wird";
    danach->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(HatRot(feld->grab().toImage()));
    EXPECT_EQ(feld->text(), QStringLiteral("Klausurblok Mathematik"));

    // Read-only, as the exam window shows a block's name, it is marked too.
    feld->setReadOnly(true);
    feld->setText(QStringLiteral("Mathematik"));
    EXPECT_FALSE(HatRot(feld->grab().toImage()));
    feld->setText(QStringLiteral("Klausurblok"));
    EXPECT_TRUE(HatRot(feld->grab().toImage()));

    std::unique_ptr<QMenu> menue(Rechtschreibpruefung::Von(feld)->Kontextmenue(QPoint(10, 12)));
    ASSERT_FALSE(menue->actions().isEmpty());
    EXPECT_EQ(menue->actions().first()->text(), QStringLiteral("Klausurblock"));
    // A read-only field offers no replacement.
    EXPECT_FALSE(menue->actions().first()->isEnabled());
    feld->setReadOnly(false);
    std::unique_ptr<QMenu> bearbeitbar(Rechtschreibpruefung::Von(feld)->Kontextmenue(QPoint(10, 12)));
    bearbeitbar->actions().first()->trigger();
    EXPECT_EQ(feld->text(), QStringLiteral("Klausurblock"));
}

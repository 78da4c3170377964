/*
 * Drives a read-only listing widget and its styled base field through their public calls and reads
 * the result back from the QTextDocument they fill. Each listing call appends one or more lines. A
 * test then walks the blocks to check text, character format and the identifier attached to a
 * block. Block numbers follow the order of the calls, so a heading occupies blocks 0 and 1 and a
 * name written next is block 2. The tests for copying, clicking and rendering check that the
 * identifier reaches the outside through the click signal and not through clipboard text or
 * pixels.
 */
#include "ui/controls/Prueftextfeld.h"
#include "ui/controls/StyledTextfeld.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace
{
// A stretch of text in one character format. It holds values rather than a fragment iterator, so a
// list of runs can be compared after the walk over the document has ended.
struct Lauf
{
    QString Text;
    QTextCharFormat Format;
};

// The style runs of the document, block by block (line ends as "\n").
QList<Lauf> Laeufe(const QTextDocument& doc)
{
    QList<Lauf> laeufe;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // An empty block has no fragments and so adds no run of its own. "Rot schlicht\n" in two
        // styles gives "Rot", " schlicht" and "\n"; the empty block behind the line end gives
        // nothing.
        for (auto it = b.begin(); !it.atEnd(); ++it)
            laeufe.append({it.fragment().text(), it.fragment().charFormat()});
        // The last block has no line end behind it. Leaving it out keeps the joined runs equal to
        // toPlainText().
        if (b.next().isValid())
            laeufe.append({QStringLiteral("\n"), b.charFormat()});
    }
    return laeufe;
}

// Returns the first run whose text matches exactly, or nullptr. The pointer leads into the list
// passed in, so that list must be a named variable that outlives it and stays unchanged; a
// temporary would leave it dangling.
const Lauf* LaufMit(const QList<Lauf>& laeufe, const QString& text)
{
    for (const Lauf& l : laeufe)
        if (l.Text == text)
            return &l;
    return nullptr;
}
} // namespace

TEST(Prueftextfeld, IstSchreibgeschuetzt)
{
    Prueftextfeld feld;
    EXPECT_TRUE(feld.isReadOnly());
}

// The letter in front picks the colour and is cut off together with the blank: "W Hinweis" shows
// "Hinweis" in green, and a small "w" counts like the capital. Input too short to hold a text, ""
// or "X", still writes its line end, so the field then holds just "\n".
TEST(Prueftextfeld, MeldungenNachArtGefaerbtOhneKennzeichen)
{
    struct Fall
    {
        const char* meldung;
        const char* sichtbar;
        QRgb farbe;
    };
    for (const Fall& f : {Fall {"W Hinweis", "Hinweis", 0x007F00}, Fall {"F Fehler", "Fehler", 0xBE0000},
                          Fall {"w klein", "klein", 0x007F00}, Fall {"", "", 0xBE0000}, Fall {"X", "", 0xBE0000}}) {
        Prueftextfeld feld;
        feld.FehlerAnzeigen(QString::fromUtf8(f.meldung));
        EXPECT_EQ(feld.toPlainText(), QString::fromUtf8(f.sichtbar) + QLatin1Char('\n')) << f.meldung;
        const QList<Lauf> laeufe = Laeufe(*feld.document());
        // A run never has empty text, so the two cases without visible text find none here and are
        // checked by their plain text alone.
        if (const Lauf* l = LaufMit(laeufe, QString::fromUtf8(f.sichtbar))) {
            // rgb() carries an opaque alpha byte, 0xFF007F00 for the green; the mask removes it so
            // that the table can list plain colour values.
            EXPECT_EQ(l->Format.foreground().color().rgb() & 0xFFFFFF, f.farbe) << f.meldung;
            EXPECT_EQ(l->Format.fontPointSize(), 12);
            EXPECT_NE(l->Format.fontWeight(), QFont::Bold);
        }
    }
}

// The heading call writes two lines, the title and a narrow spacer; each message adds one. The
// three calls thus give blocks 0 to 3, which the test steps through in order.
TEST(Prueftextfeld, UeberschriftAbsatzUndZweiMeldungen)
{
    Prueftextfeld feld;
    feld.PruefungAnzeigen(QStringLiteral("Laufbahnprüfung"));
    feld.FehlerAnzeigen(QStringLiteral("W Hinweis eins"));
    feld.FehlerAnzeigen(QStringLiteral("F Fehler zwei"));
    EXPECT_EQ(feld.toPlainText(), QStringLiteral("Laufbahnprüfung\n \nHinweis eins\nFehler zwei\n"));
    QTextBlock b = feld.document()->begin();
    const QTextCharFormat kopf = b.begin().fragment().charFormat();
    EXPECT_EQ(kopf.fontWeight(), QFont::Bold);
    EXPECT_EQ(kopf.fontPointSize(), 12);
    EXPECT_EQ(kopf.foreground().color(), QColor(Qt::black));
    b = b.next();
    // The spacer holds a blank instead of being empty: a block without text has no fragment from
    // which the 3 point size could be read.
    EXPECT_EQ(b.text(), QStringLiteral(" "));
    EXPECT_EQ(b.begin().fragment().charFormat().fontPointSize(), 3);
    b = b.next();
    EXPECT_EQ(b.begin().fragment().charFormat().foreground().color(), QColor::fromRgb(0x007F00));
    b = b.next();
    EXPECT_EQ(b.begin().fragment().charFormat().foreground().color(), QColor::fromRgb(0xBE0000));
}

// The input "Muster, Erika(17)" is split: the name goes into the text behind a bullet, and the 17
// is kept with the block, where Kennung reads it back.
TEST(Prueftextfeld, NamenszeileTraegtDieKennungNurInDenBlockdaten)
{
    Prueftextfeld feld;
    feld.PruefungAnzeigen(QStringLiteral("Liste"));
    feld.NamenAnzeigen(QStringLiteral("Muster, Erika(17)"));
    feld.FehlerAnzeigen(QStringLiteral("F Fehlt"));
    EXPECT_EQ(feld.toPlainText(), QStringLiteral("Liste\n \n• Muster, Erika\nFehlt\n"));
    EXPECT_FALSE(feld.toPlainText().contains(QStringLiteral("17")));

    const QTextBlock name = feld.document()->findBlockByNumber(2);
    EXPECT_EQ(name.text(), QStringLiteral("• Muster, Erika"));
    EXPECT_EQ(Prueftextfeld::Kennung(name), QStringLiteral("17"));
    const QTextCharFormat format = name.begin().fragment().charFormat();
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_EQ(format.fontPointSize(), 12);
    EXPECT_EQ(format.foreground().color(), QColor(Qt::black));
    // No other line carries an identifier.
    for (int i : {0, 1, 3})
        EXPECT_FALSE(Prueftextfeld::Kennung(feld.document()->findBlockByNumber(i)).has_value()) << i;
    // Nothing in the text is hidden by colour or size.
    for (const Lauf& l : Laeufe(*feld.document())) {
        EXPECT_NE(l.Format.foreground().color(), QColor(Qt::white)) << l.Text.toStdString();
        EXPECT_NE(l.Format.fontPointSize(), 1) << l.Text.toStdString();
    }
}

// A listing built in one edit block holds the same text, styles and
// identifiers as one written call by call. Built into an empty field it is
// shown from its start, in a document of its own that replaces the field's
// (no document is left behind); built behind text the field holds it leaves
// the insertion point behind it, where the next call goes on. Written apart
// (Prueftextaufbau) it leaves the field's text alone until it is shown.
TEST(Prueftextfeld, AufbauInEinemSchrittGleichtDemZeilenweisen)
{
    // Generic, so that the field and the separate Prueftextaufbau receive exactly the same calls.
    // The name holds two pairs of brackets: "Name1 (Kurs), Kim(1)" must yield the identifier "1"
    // from the last pair, not "Kurs".
    const auto schreiben = [](auto& ziel) {
        for (int i = 1; i <= 3; ++i) {
            ziel.NamenAnzeigen(QStringLiteral("Name%1 (Kurs), Kim(%1)").arg(i));
            ziel.Absatz();
            ziel.FehlerAnzeigen(QStringLiteral("W Hinweis %1").arg(i));
            ziel.Absatz();
            ziel.FehlerAnzeigen(QStringLiteral("F Fehler %1").arg(i));
            ziel.Zeilenvorschub();
        }
    };
    enum class Art { LeeresFeld, HinterText, Abseits };
    for (const Art art : {Art::LeeresFeld, Art::HinterText, Art::Abseits}) {
        SCOPED_TRACE(static_cast<int>(art));
        const bool hinterText = art == Art::HinterText;
        Prueftextfeld einzeln;
        Prueftextfeld aufbau;
        // The second round starts from a field that already shows a listing, so replacing old
        // content is covered as well as filling a new field.
        for (int durchgang = 1; durchgang <= 2; ++durchgang) {
            einzeln.Leeren();
            // In the separate case the old listing must stay, since the check before AufbauZeigen
            // needs to see it untouched.
            if (art != Art::Abseits)
                aufbau.Leeren();
            if (hinterText) {
                einzeln.PruefungAnzeigen(QStringLiteral("Liste"));
                aufbau.PruefungAnzeigen(QStringLiteral("Liste"));
            }
            schreiben(einzeln);
            if (art == Art::Abseits) {
                Prueftextaufbau abseits(aufbau);
                schreiben(abseits);
                EXPECT_EQ(abseits.Dokument().toPlainText(), einzeln.toPlainText());
                // Before the first showing the field is empty. In the second round it still holds
                // the first listing, whose text equals the one just written because both rounds
                // make the same calls.
                EXPECT_EQ(aufbau.toPlainText(), durchgang == 1 ? QString() : einzeln.toPlainText());
                // The built text is handed over by move; abseits must not be used after this.
                aufbau.AufbauZeigen(std::move(abseits));
            } else {
                aufbau.AufbauBeginnen();
                schreiben(aufbau);
                aufbau.AufbauBeenden();
            }
        }
        ASSERT_EQ(aufbau.toPlainText(), einzeln.toPlainText());
        const QList<Lauf> a = Laeufe(*aufbau.document());
        const QList<Lauf> e = Laeufe(*einzeln.document());
        // Stops the test on unequal lengths, because the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(a.size(), e.size());
        for (qsizetype i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].Text, e[i].Text);
            EXPECT_EQ(a[i].Format, e[i].Format) << a[i].Text.toStdString();
        }
        for (int b = 0; b < einzeln.document()->blockCount(); ++b) {
            EXPECT_EQ(Prueftextfeld::Kennung(aufbau.document()->findBlockByNumber(b)),
                      Prueftextfeld::Kennung(einzeln.document()->findBlockByNumber(b)))
                << b;
        }
        // Behind a heading the first name is block 2, after title and spacer; otherwise it is
        // block 0.
        EXPECT_EQ(Prueftextfeld::Kennung(aufbau.document()->findBlockByNumber(hinterText ? 2 : 0)),
                  QStringLiteral("1"));
        // A replacing document starts with its own default font, so the field's font has to be
        // carried over to it.
        EXPECT_EQ(aufbau.document()->defaultFont(), einzeln.document()->defaultFont());
        EXPECT_TRUE(aufbau.isReadOnly());
        EXPECT_EQ(aufbau.findChildren<QTextDocument*>().size(), 1);
        if (hinterText) {
            EXPECT_EQ(aufbau.textCursor().position(), einzeln.textCursor().position());
        } else {
            EXPECT_EQ(aufbau.textCursor().position(), 0);
            // Brings the insertion point behind the listing, where the other case already has it,
            // so that the following message lands at the end.
            aufbau.moveCursor(QTextCursor::End);
        }
        aufbau.FehlerAnzeigen(QStringLiteral("F Danach"));
        EXPECT_TRUE(aufbau.toPlainText().endsWith(QStringLiteral("Danach\n")));
        // Nothing typed, nothing to undo.
        EXPECT_FALSE(aufbau.document()->isUndoAvailable());
    }
}

TEST(Prueftextfeld, KopierenNimmtDieKennungNichtMit)
{
    Prueftextfeld feld;
    feld.NamenAnzeigen(QStringLiteral("Muster, Erika(17)"));
    feld.selectAll();
    feld.copy();
    // trimmed() removes the line break that ends the name line and was selected with it.
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), QStringLiteral("• Muster, Erika"));
}

TEST(Prueftextfeld, KlickAufDieNamenszeileMeldetDenSchueler)
{
    Prueftextfeld feld;
    feld.resize(400, 300);
    feld.PruefungAnzeigen(QStringLiteral("Liste"));
    feld.NamenAnzeigen(QStringLiteral("Muster, Erika(17)"));
    feld.FehlerAnzeigen(QStringLiteral("F Fehlt"));
    feld.show();
    // The clicks below aim at positions taken from the layout, so the window has to be on screen
    // at its final size first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feld));
    QSignalSpy spy(&feld, &Prueftextfeld::SchuelerAngeklickt);
    // cursorRect answers in viewport coordinates, which is why the mouse events go to the viewport
    // and not to the field. Ten pixels to the right of the line start lies within the text.
    const QRect name = feld.cursorRect(QTextCursor(feld.document()->findBlockByNumber(2)));
    QTest::mouseClick(feld.viewport(), Qt::LeftButton, {}, name.center() + QPoint(10, 0));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("17"));
    const QRect meldung = feld.cursorRect(QTextCursor(feld.document()->findBlockByNumber(3)));
    QTest::mouseClick(feld.viewport(), Qt::LeftButton, {}, meldung.center() + QPoint(10, 0));
    // The count is cumulative: still 1 means that the click on the message line, which has no
    // identifier, sent nothing.
    EXPECT_EQ(spy.count(), 1);
    // Selecting text by a drag that ends on the name line opens no student.
    QTest::mousePress(feld.viewport(), Qt::LeftButton, {}, meldung.center() + QPoint(30, 0));
    QTest::mouseMove(feld.viewport(), name.center() + QPoint(10, 0));
    // The release is at the very point whose click was reported above, so what keeps the signal
    // back is the drag and its selection.
    QTest::mouseRelease(feld.viewport(), Qt::LeftButton, {}, name.center() + QPoint(10, 0));
    EXPECT_TRUE(feld.textCursor().hasSelection());
    EXPECT_EQ(spy.count(), 1);
}

// Compares two renderings pixel by pixel, one of a name with an identifier and one of the same
// name without. Palette and size must be the same for both fields, or the pictures would differ
// for other reasons.
TEST(Prueftextfeld, AufDunklerPaletteZeigtSichKeineKennung)
{
    QPalette dunkel;
    for (auto rolle : {QPalette::Base, QPalette::Window})
        dunkel.setColor(rolle, QColor::fromRgb(0x202020));
    dunkel.setColor(QPalette::Text, QColor::fromRgb(0xE0E0E0));
    Prueftextfeld feld;
    feld.setPalette(dunkel);
    feld.resize(300, 80);
    feld.NamenAnzeigen(QStringLiteral("A(12345678)"));
    // Rendered, the line holds the bullet and one letter; a hidden identifier
    // in light colour would add far more light pixels on the dark ground.
    QImage bild(feld.size(), QImage::Format_RGB32);
    feld.render(&bild);
    Prueftextfeld vergleich;
    vergleich.setPalette(dunkel);
    vergleich.resize(300, 80);
    vergleich.NamenAnzeigen(QStringLiteral("A"));
    QImage ohne(vergleich.size(), QImage::Format_RGB32);
    vergleich.render(&ohne);
    EXPECT_EQ(bild, ohne);
    // Shows that the identifier was taken in, so the equal pictures do not come from it having
    // been lost.
    EXPECT_EQ(Prueftextfeld::Kennung(feld.document()->firstBlock()), QStringLiteral("12345678"));
}

TEST(Prueftextfeld, LeerenEntferntAllesMitDenKennungen)
{
    Prueftextfeld feld;
    QFont schrift = feld.font();
    // A size set by the test itself, so that a fresh document falling back to the application's
    // font would be noticed.
    schrift.setPointSize(17);
    feld.setFont(schrift);
    for (int durchgang = 1; durchgang <= 2; ++durchgang) {
        feld.NamenAnzeigen(QStringLiteral("A(1)"));
        feld.Leeren();
        EXPECT_TRUE(feld.toPlainText().isEmpty());
        // A cleared document still has one empty block, so firstBlock() is valid and could carry
        // an old identifier.
        EXPECT_FALSE(Prueftextfeld::Kennung(feld.document()->firstBlock()).has_value());
        // The empty listing keeps the field's font, and the field holds no
        // document besides the one it shows.
        EXPECT_EQ(feld.document()->defaultFont().pointSize(), 17);
        EXPECT_EQ(feld.findChildren<QTextDocument*>().size(), 1);
        feld.Zeilenvorschub();
        EXPECT_EQ(feld.toPlainText(), QStringLiteral("\n"));
        feld.Leeren();
    }
}

// The three flags of TextAnfuegen are bold, italic and underline in that order, as the two runs
// show: true, false, false gives bold, and false, true, true gives italic underlined text.
TEST(StyledTextfeld, LaeufeInIhremStilAmEnde)
{
    StyledTextfeld feld;
    feld.TextAnfuegen(QStringLiteral("alt"), QStringLiteral("Arial"), 10, false, false, false,
                      QColor::fromRgb(0x000000));
    // Takes away "alt", so the final text also shows that later runs do not follow remains of
    // earlier ones.
    feld.Leeren();
    feld.TextAnfuegen(QStringLiteral("Rot"), QStringLiteral("Arial"), 14, true, false, false,
                      QColor::fromRgb(0xFF0000));
    // The insertion point does not matter: runs are appended.
    QTextCursor c = feld.textCursor();
    c.movePosition(QTextCursor::Start);
    feld.setTextCursor(c);
    feld.TextAnfuegen(QStringLiteral(" schlicht\n"), QStringLiteral("Liberation Serif"), 9, false, true, true,
                      QColor::fromRgb(0x000000));
    EXPECT_EQ(feld.toPlainText(), QStringLiteral("Rot schlicht\n"));
    const QList<Lauf> laeufe = Laeufe(*feld.document());
    const Lauf* rot = LaufMit(laeufe, QStringLiteral("Rot"));
    // Searched without its "\n": the line end splits the block and is not part of the fragment.
    const Lauf* schlicht = LaufMit(laeufe, QStringLiteral(" schlicht"));
    // Both pointers are dereferenced below, so a missing run has to end the test here.
    ASSERT_TRUE(rot && schlicht);
    EXPECT_EQ(rot->Format.fontWeight(), QFont::Bold);
    EXPECT_EQ(rot->Format.fontPointSize(), 14);
    EXPECT_EQ(rot->Format.foreground().color(), QColor::fromRgb(0xFF0000));
    EXPECT_EQ(rot->Format.fontFamilies().toStringList(), QStringList {QStringLiteral("Arial")});
    EXPECT_NE(schlicht->Format.fontWeight(), QFont::Bold);
    EXPECT_TRUE(schlicht->Format.fontItalic());
    EXPECT_TRUE(schlicht->Format.fontUnderline());
    EXPECT_EQ(schlicht->Format.fontPointSize(), 9);
}

#include "ui/controls/Bytegrenze.h"

#include "support/DialogRecorder.h"
#include "support/Tastatur.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

#include <gtest/gtest.h>

namespace
{
const QString kGrund = QStringLiteral("Das Feld nimmt höchstens 6 Bytes auf (Umlaute und ß zählen zwei).");

// A shown field of at most 6 bytes holding vorher, the cursor at its end.
struct Feld
{
    explicit Feld(const QString& vorher)
    {
        feld.setValidator(new Bytegrenze(6, &feld));
        feld.setText(vorher);
        feld.show();
        feld.setFocus();
        feld.end(false);
    }
    QLineEdit feld;
};
} // namespace

// What is typed or pasted is taken while its UTF-8 form fits: an umlaut
// counts two bytes, and a paste that would pass the limit is refused whole.
TEST(Bytegrenze, TippenUndEinfuegenBisZurGrenze)
{
    struct Fall
    {
        const char* vorher;
        const char* eingabe;
        bool einfuegen;
        const char* danach;
    };
    const Fall faelle[] = {
        {"abcd", "e", false, "abcde"},  {"abcd", "ef", false, "abcdef"}, {"abcdef", "g", false, "abcdef"},
        {"abcde", "ü", false, "abcde"}, {"ääa", "b", false, "ääab"},     {"", "Straße", false, "Straß"},
        {"ab", "cdef", true, "abcdef"}, {"ab", "cdefg", true, "ab"},     {"", "Müller", true, ""},
        {"", "Müll", true, "Müll"},
    };
    for (const Fall& fall : faelle) {
        Feld f(QString::fromUtf8(fall.vorher));
        if (fall.einfuegen) {
            QApplication::clipboard()->setText(QString::fromUtf8(fall.eingabe));
            QTest::keyClick(&f.feld, Qt::Key_V, Qt::ControlModifier);
        } else {
            Tippen(&f.feld, QString::fromUtf8(fall.eingabe));
        }
        EXPECT_EQ(f.feld.text(), QString::fromUtf8(fall.danach)) << fall.vorher << " + " << fall.eingabe;
        const bool abgelehnt = f.feld.text() != QString::fromUtf8(fall.vorher) + QString::fromUtf8(fall.eingabe);
        EXPECT_EQ(f.feld.toolTip(), abgelehnt ? kGrund : QString()) << fall.vorher << " + " << fall.eingabe;
    }
}

// The field says why it refused: the reason is its tooltip at once, and it
// shows below the field once the refused key is up (a tip hides at the next
// key event, the release among them).
TEST(Bytegrenze, DerGrundZeigtSichNachDerAbgelehntenTaste)
{
    Feld f(QStringLiteral("abcdef"));
    QToolTip::hideText();
    QTest::keyClick(&f.feld, Qt::Key_X);
    EXPECT_EQ(f.feld.text(), QStringLiteral("abcdef"));
    EXPECT_EQ(f.feld.toolTip(), kGrund);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible() && QToolTip::text() == kGrund; }))
        << QToolTip::text().toStdString();
    QToolTip::hideText();
}

namespace
{
// A shown text area of at most 6 bytes holding vorher, the cursor at
// position stelle (the end when -1); the beeps are counted.
template <class Bereich>
struct KleinerBereich
{
    explicit KleinerBereich(const QString& vorher, int stelle = -1)
    {
        Bytegrenze::Setzen(bereich, 6);
        bereich.setPlainText(vorher);
        bereich.show();
        bereich.setFocus();
        QTextCursor c = bereich.textCursor();
        c.setPosition(stelle < 0 ? int(vorher.size()) : stelle);
        bereich.setTextCursor(c);
    }
    QString Text() const { return bereich.toPlainText(); }
    DialogRecorderGuard rec;
    Bereich bereich;
};

struct Bereichsfall
{
    const char* vorher;
    int stelle;
    int markiert; // characters selected behind the cursor
    const char* eingabe;
    bool einfuegen;
    const char* danach;
    int cursor;
};

// Typed characters are taken while the text fits and refused beyond; of a
// pasted text the area keeps the beginning that fits, where it was pasted,
// with the cursor behind it; a line break counts one byte.
const Bereichsfall kBereichsfaelle[] = {
    {"abcd", -1, 0, "e", false, "abcde", 5},    {"abcde", -1, 0, "ü", false, "abcde", 5},
    {"ääa", -1, 0, "b", false, "ääab", 4},      {"", -1, 0, "Straße", false, "Straß", 5},
    {"abcdef", 2, 2, "ü", false, "abüef", 3},   {"abcd", 2, 0, "ü", false, "abücd", 3},
    {"abcde", 5, 0, "\n", false, "abcde\n", 6}, {"ab", -1, 0, "cdef", true, "abcdef", 6},
    {"ab", -1, 0, "cdefg", true, "abcdef", 6},  {"", -1, 0, "Müller", true, "Mülle", 5},
    {"abcd", 2, 0, "XYZ", true, "abXYcd", 4},   {"abcdef", 0, 6, "Grüße", true, "Grüß", 4},
    {"abcd", 1, 0, "ßßß", true, "aßbcd", 2},
};

template <class Bereich>
void BereichsfaelleDurchgehen()
{
    const QString grund = QStringLiteral("Das Feld nimmt höchstens 6 Bytes auf (Umlaute und ß zählen zwei).");
    for (const Bereichsfall& fall : kBereichsfaelle) {
        SCOPED_TRACE(std::string(fall.vorher) + " + " + fall.eingabe);
        KleinerBereich<Bereich> t(QString::fromUtf8(fall.vorher), fall.stelle);
        if (fall.markiert > 0) {
            QTextCursor c = t.bereich.textCursor();
            c.setPosition(c.position() + fall.markiert, QTextCursor::KeepAnchor);
            t.bereich.setTextCursor(c);
        }
        const QString eingabe = QString::fromUtf8(fall.eingabe);
        QSignalSpy aenderungen(&t.bereich, &Bereich::textChanged);
        if (fall.einfuegen) {
            QApplication::clipboard()->setText(eingabe);
            QTest::keyClick(&t.bereich, Qt::Key_V, Qt::ControlModifier);
        } else if (eingabe == QLatin1String("\n")) {
            QTest::keyClick(&t.bereich, Qt::Key_Return);
        } else {
            Tippen(&t.bereich, eingabe);
        }
        EXPECT_EQ(t.Text(), QString::fromUtf8(fall.danach));
        EXPECT_EQ(t.bereich.textCursor().position(), fall.cursor);
        QString erwartet = QString::fromUtf8(fall.vorher);
        erwartet.replace(fall.stelle < 0 ? erwartet.size() : fall.stelle, fall.markiert, eingabe);
        const bool abgelehnt = t.Text() != erwartet;
        EXPECT_EQ(t.bereich.toolTip(), abgelehnt ? grund : QString());
        EXPECT_EQ(t.rec->Signaltoene > 0, abgelehnt);
        // A refused key never reaches the text: nothing reports a change.
        if (!fall.einfuegen && t.Text() == QString::fromUtf8(fall.vorher)) {
            EXPECT_EQ(aenderungen.count(), 0);
        }
    }
}
} // namespace

TEST(Bytegrenze, TextbereichNimmtBisZurGrenze)
{
    BereichsfaelleDurchgehen<QPlainTextEdit>();
}

TEST(Bytegrenze, FormatierterTextbereichNimmtBisZurGrenze)
{
    BereichsfaelleDurchgehen<QTextEdit>();
}

// The cut is one step with the paste: undoing it brings back the text as it
// was before, and redoing it gives the text that fits.
TEST(Bytegrenze, RueckgaengigNimmtDasEingefuegteGanzZurueck)
{
    KleinerBereich<QPlainTextEdit> t(QStringLiteral("ab"));
    QApplication::clipboard()->setText(QStringLiteral("cdefgh"));
    QTest::keyClick(&t.bereich, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(t.Text(), QStringLiteral("abcdef"));
    QTest::keyClick(&t.bereich, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(t.Text(), QStringLiteral("ab"));
    QTest::keyClick(&t.bereich, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(t.Text(), QStringLiteral("abcdef"));
    Tippen(&t.bereich, QStringLiteral("x"));
    EXPECT_EQ(t.Text(), QStringLiteral("abcdef"));
}

// A text the program puts into a hidden area is held to the limit as well,
// without a beep.
TEST(Bytegrenze, EinVerborgenerTextbereichKuerztStill)
{
    DialogRecorderGuard rec;
    QPlainTextEdit bereich;
    Bytegrenze::Setzen(bereich, 6);
    bereich.setPlainText(QStringLiteral("abcdefgh"));
    EXPECT_EQ(bereich.toPlainText(), QStringLiteral("abcdef"));
    EXPECT_EQ(rec->Signaltoene, 0);
    EXPECT_TRUE(bereich.toolTip().isEmpty());
}

namespace
{
// A shown text area of at most 6 bytes whose owner put in a text that came
// in longer (from an import, say); the owner counts the texts it is given.
template <class Bereich>
struct UeberlangerBereich
{
    explicit UeberlangerBereich(const QString& vorher, int stelle, int markiert)
    {
        Bytegrenze::Setzen(bereich, 6, {[this] { return fuellt; }, [this] { genommen << bereich.toPlainText(); }});
        fuellt = true;
        bereich.setPlainText(vorher);
        fuellt = false;
        genommen.clear();
        bereich.show();
        bereich.setFocus();
        QTextCursor c = bereich.textCursor();
        c.setPosition(stelle < 0 ? int(vorher.size()) : stelle);
        c.setPosition(c.position() + markiert, QTextCursor::KeepAnchor);
        bereich.setTextCursor(c);
    }
    DialogRecorderGuard rec;
    Bereich bereich;
    bool fuellt = false;
    QStringList genommen;
};

// An input on an over-long text: the Backspace key ('\b'), typed
// characters, or (einfuegen) a paste.
struct Ueberlangfall
{
    const char* vorher;
    int stelle;
    int markiert;
    const char* eingabe;
    bool einfuegen;
    const char* danach;
    int toene;
};

// The owner's text stands whole; deleting from it is kept, and nothing is
// added until it fits the limit: a typed character is refused, of a paste
// only what fits with the rest stays.
const Ueberlangfall kUeberlangfaelle[] = {
    {"abcdefgh", -1, 0, "\b", false, "abcdefg", 0}, {"abcdefgh", -1, 0, "\b\b\bxy", false, "abcdex", 1},
    {"abcdefgh", -1, 0, "x", false, "abcdefgh", 1}, {"abcdefgh", 2, 3, "x", false, "abxfgh", 0},
    {"abcdefgh", 2, 2, "ü", false, "abcdefgh", 1},  {"abcdefgh", -1, 0, "xyz", true, "abcdefgh", 1},
    {"abcdefgh", 0, 1, "xy", true, "bcdefgh", 1},   {"abcdefgh", 0, 3, "Grüße", true, "Gdefgh", 1},
    {"abcdefgh", 0, 8, "Grüße", true, "Grüß", 1},
};

template <class Bereich>
void UeberlangfaelleDurchgehen()
{
    for (const Ueberlangfall& fall : kUeberlangfaelle) {
        SCOPED_TRACE(std::string(fall.vorher) + " + " + fall.eingabe);
        UeberlangerBereich<Bereich> t(QString::fromUtf8(fall.vorher), fall.stelle, fall.markiert);
        ASSERT_EQ(t.bereich.toPlainText(), QString::fromUtf8(fall.vorher)) << "the owner's text stands whole";
        const QString eingabe = QString::fromUtf8(fall.eingabe);
        if (fall.einfuegen) {
            QApplication::clipboard()->setText(eingabe);
            QTest::keyClick(&t.bereich, Qt::Key_V, Qt::ControlModifier);
        } else {
            for (const QChar c : eingabe) {
                if (c == QLatin1Char('\b'))
                    QTest::keyClick(&t.bereich, Qt::Key_Backspace);
                else
                    Tippen(&t.bereich, QString(c));
            }
        }
        const QString text = t.bereich.toPlainText();
        EXPECT_EQ(text, QString::fromUtf8(fall.danach));
        EXPECT_EQ(t.rec->Signaltoene, fall.toene);
        // The owner is given each text the area keeps, never one longer than
        // the limit or the text before it, and nothing for an input that
        // kept nothing.
        if (text == QString::fromUtf8(fall.vorher)) {
            EXPECT_TRUE(t.genommen.isEmpty()) << t.genommen.join(u'|').toStdString();
        } else {
            ASSERT_FALSE(t.genommen.isEmpty());
            EXPECT_EQ(t.genommen.constLast(), text);
        }
        qint64 laenger = QString::fromUtf8(fall.vorher).toUtf8().size();
        for (const QString& genommen : t.genommen) {
            EXPECT_LE(genommen.toUtf8().size(), laenger) << genommen.toStdString();
            laenger = std::max<qint64>(6, genommen.toUtf8().size());
        }
    }
}
} // namespace

TEST(Bytegrenze, EinUeberlangerTextLaesstSichNurKuerzen)
{
    UeberlangfaelleDurchgehen<QPlainTextEdit>();
}

TEST(Bytegrenze, EinUeberlangerFormatierterTextLaesstSichNurKuerzen)
{
    UeberlangfaelleDurchgehen<QTextEdit>();
}

// The owner hears of a paste only once it is cut to what fits: it never
// sees the longer text, and a paste of which nothing fits is no change.
TEST(Bytegrenze, DerBesitzerSiehtNurWasDerBereichBehaelt)
{
    DialogRecorderGuard rec;
    QPlainTextEdit bereich;
    QStringList genommen;
    Bytegrenze::Setzen(bereich, 6, {{}, [&] { genommen << bereich.toPlainText(); }});
    QSignalSpy geaendert(&bereich, &QPlainTextEdit::textChanged);
    bereich.show();
    bereich.setFocus();
    QApplication::clipboard()->setText(QStringLiteral("abcdefgh"));
    QTest::keyClick(&bereich, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(bereich.toPlainText(), QStringLiteral("abcdef"));
    EXPECT_EQ(genommen, QStringList {QStringLiteral("abcdef")});
    // The area's own signal came with the longer text first.
    EXPECT_GE(geaendert.count(), 2);

    QTest::keyClick(&bereich, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(bereich.toPlainText(), QStringLiteral("abcdef"));
    EXPECT_EQ(genommen.size(), 1) << "nothing of the second paste fits";
    EXPECT_EQ(rec->Signaltoene, 2);

    QTest::keyClick(&bereich, Qt::Key_Backspace);
    EXPECT_EQ(genommen.constLast(), QStringLiteral("abcde"));
}

namespace
{
// A read-only area at the limit: a typed key is the area's own (it types
// nothing there), so the limit neither beeps nor says why.
template <class Bereich>
void SchreibgeschuetztDurchgehen()
{
    KleinerBereich<Bereich> t(QStringLiteral("abcdef"));
    t.bereich.setReadOnly(true);
    Tippen(&t.bereich, QStringLiteral("x"));
    EXPECT_EQ(t.Text(), QStringLiteral("abcdef"));
    EXPECT_EQ(t.rec->Signaltoene, 0);
    EXPECT_TRUE(t.bereich.toolTip().isEmpty()) << t.bereich.toolTip().toStdString();
}
} // namespace

TEST(Bytegrenze, EinSchreibgeschuetzterTextbereichLehntNichtsAb)
{
    SchreibgeschuetztDurchgehen<QPlainTextEdit>();
    SchreibgeschuetztDurchgehen<QTextEdit>();
}

// A pasted table gives the document positions that its plain text has not:
// the cut cannot name the pasted part there, and the text before the paste
// comes back whole, without the text pasted ahead of the table.
TEST(Bytegrenze, EineEingefuegteTabelleBringtDenTextDavorZurueck)
{
    KleinerBereich<QTextEdit> t(QStringLiteral("ab"));
    auto* daten = new QMimeData;
    daten->setHtml(QStringLiteral("x<table><tr><td>c</td><td>d</td><td>e</td></tr></table>"));
    QApplication::clipboard()->setMimeData(daten);
    QTest::keyClick(&t.bereich, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(t.Text(), QStringLiteral("ab"));
    EXPECT_EQ(t.rec->Signaltoene, 1);
}

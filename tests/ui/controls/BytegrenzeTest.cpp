#include "ui/controls/Bytegrenze.h"

#include "support/Tastatur.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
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

#pragma once

#include <QLatin1String>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QToolTip>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <optional>

// Texts typed as hours of absence and what every input of hours takes of
// them, the cells of the lists and of the student window, the course box and
// the hand-kept sums alike: the whole hours, or nothing (refused with the
// reason, the old value kept). A point is the decimal separator and the
// fraction is dropped; a comma makes no number. The hours taken come first.
struct Stundentext
{
    const char* text;
    std::optional<qint64> stunden;
};
inline constexpr Stundentext kStundentexte[] = {
    {"32767", 32767},
    {"0", 0},
    {"2.7", 2},
    {"abc", std::nullopt},
    {"12,5", std::nullopt},
    {"-3", std::nullopt},
    {"40000", std::nullopt},
    {"32768", std::nullopt},
    {"1000000", std::nullopt},
};

// What an input of hours says when it refuses the text.
inline QString Stundengrund(const char* text)
{
    return QStringLiteral("„%1“ ist keine Stundenzahl (0 bis 32767 Stunden).").arg(QLatin1String(text));
}

// Types a text over what the field holds, key by key: no key is refused on
// the way.
inline void StundenTippen(QLineEdit* feld, const char* text)
{
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, QLatin1String(text));
    EXPECT_EQ(feld->text(), QLatin1String(text)) << "no key is refused";
}

// The tip shown, empty without one.
inline QString SichtbarerTipp()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

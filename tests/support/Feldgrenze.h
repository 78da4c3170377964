#pragma once

#include "support/Tastatur.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// Whether a shown line edit takes at most bytes UTF-8 bytes where they are
// typed or pasted, and says why it refuses more: a paste one byte too long
// (its last character an umlaut) leaves the text as it was and puts the
// reason into the tooltip; a paste of bytes - 1 letters is taken, an umlaut
// typed after it is refused, and a letter is taken. The field then holds
// Gefuellt(bytes).
inline QString Gefuellt(qint64 bytes)
{
    return QString(bytes - 1, QLatin1Char('a')) + QLatin1Char('b');
}

inline ::testing::AssertionResult NimmtHoechstens(QLineEdit& feld, qint64 bytes)
{
    const QString grund =
        QStringLiteral("Das Feld nimmt höchstens %1 Bytes auf (Umlaute und ß zählen zwei).").arg(bytes);
    const auto einfuegen = [&feld](const QString& text) {
        feld.setFocus();
        feld.selectAll();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
    };
    const QString vorher = feld.text();
    einfuegen(QString(bytes - 1, QLatin1Char('a')) + QChar(u'ü'));
    if (feld.text() != vorher)
        return ::testing::AssertionFailure()
            << "a paste of " << bytes + 1 << " bytes was taken: " << feld.text().toUtf8().size() << " bytes";
    if (feld.toolTip() != grund)
        return ::testing::AssertionFailure() << "the refusal says \"" << feld.toolTip().toStdString() << "\"";
    const QString voll(bytes - 1, QLatin1Char('a'));
    einfuegen(voll);
    if (feld.text() != voll)
        return ::testing::AssertionFailure() << "a paste of " << bytes - 1 << " bytes was not taken";
    feld.end(false);
    Tippen(&feld, QStringLiteral("ü"));
    if (feld.text() != voll)
        return ::testing::AssertionFailure() << "an umlaut typed past the limit was taken";
    Tippen(&feld, QStringLiteral("b"));
    if (feld.text() != Gefuellt(bytes))
        return ::testing::AssertionFailure() << "the last byte typed was not taken";
    return ::testing::AssertionSuccess();
}

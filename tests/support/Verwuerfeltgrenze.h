#pragma once

#include "core/Feldgrenzen.h"
#include "document/Security.h"
#include "support/Tastatur.h"
#include "ui/controls/Chiffregrenze.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// The longest text of plain letters whose scrambled form fits bytes: the
// scrambler makes the later letters of a text two bytes wide.
inline QString LaengsteVerwuerfelt(qint64 bytes)
{
    QString text;
    while (Feldgrenzen::Passt(Security::Instanz().Chiffre(text + u'a'), bytes))
        text += u'a';
    return text;
}

// Whether a shown line edit takes at most what fits bytes UTF-8 bytes once
// scrambled, and says why it refuses more: a paste one letter longer than
// fits leaves the text as it was and puts the reason into the tooltip; the
// longest paste that fits is taken, and a letter typed after it is refused.
// With getrimmt, blanks around the text are not counted. The field then
// holds LaengsteVerwuerfelt(bytes), with those blanks.
inline ::testing::AssertionResult NimmtVerwuerfeltHoechstens(QLineEdit& feld, qint64 bytes, bool getrimmt = false)
{
    const auto einfuegen = [&feld](const QString& text) {
        feld.setFocus();
        feld.selectAll();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
    };
    const QString voll = LaengsteVerwuerfelt(bytes);
    if (voll.toUtf8().size() >= bytes)
        return ::testing::AssertionFailure() << "the plain text fits as it is: no test of the scrambled form";
    const QString vorher = feld.text();
    einfuegen(voll + u'a');
    if (feld.text() != vorher)
        return ::testing::AssertionFailure() << "a paste that does not fit scrambled was taken";
    if (feld.toolTip() != Chiffregrenze::Meldung(bytes))
        return ::testing::AssertionFailure() << "the refusal says \"" << feld.toolTip().toStdString() << "\"";
    const QString rand = getrimmt ? QStringLiteral(" ") : QString();
    einfuegen(rand + voll + rand);
    if (feld.text() != rand + voll + rand)
        return ::testing::AssertionFailure() << "the longest text that fits scrambled was not taken";
    feld.setCursorPosition(int(rand.size() + voll.size()));
    Tippen(&feld, QStringLiteral("a"));
    if (feld.text() != rand + voll + rand)
        return ::testing::AssertionFailure() << "a letter typed past the limit was taken";
    return ::testing::AssertionSuccess();
}
